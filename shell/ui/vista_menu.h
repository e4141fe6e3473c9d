#pragma once
// The main window on screen: the menu bar, the folder tree of the works
// folder, the works list, the description and the contents of the chosen
// work. The folder tree shows directories only, without hidden ones, from
// the model's root; choosing a folder sets the model's Dire.
#include <QMenu>
#include <map>
#include <string>

#include "core/ui/vista_formulario.h"
#include "shell/menu.h"

class QFileSystemModel;
class QTreeView;

namespace zv {

class VistaMenu : public VistaFormulario {
  Q_OBJECT
 public:
  explicit VistaMenu(Menu& m, QWidget* parent = nullptr);
  QTreeView* Arbol() const { return arbol_; }
  QMenu* MenuDe(const std::string& nombre) const;

 protected:
  void ControlCambiado(Control& c, Aspecto a) override;

 private:
  void ReflejaCarpeta();
  void CarpetaElegida(const QModelIndex& i);
  Menu& menu_;
  QTreeView* arbol_;
  QFileSystemModel* sistema_;
  std::map<std::string, QMenu*> menus_;  // lower-case name -> menu of the bar
  bool reflejando_ = false;
};

}  // namespace zv
