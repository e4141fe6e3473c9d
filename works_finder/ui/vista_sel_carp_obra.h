#pragma once
// The works-folder dialog: shows the current works folder and a folder tree
// to pick the new one. Its answer is empty when cancelled or closed.
#include <QDialog>
#include <string>

class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

namespace zv {

class TextosVentana;

class FrmSelCarpObra : public QDialog {
  Q_OBJECT
 public:
  FrmSelCarpObra(const std::string& actual, const TextosVentana& textos,
                 QWidget* parent = nullptr);
  // The folder selected in the tree (what "Aceptar" would answer).
  std::string RutaSeleccionada() const;
  void Selecciona(const std::string& carpeta);
  // After exec(): the chosen folder, empty when cancelled.
  const std::string& CarpetaElegida() const { return elegida_; }

 private:
  QFileSystemModel* modelo_;
  QTreeView* dire_;
  std::string elegida_;
};

}  // namespace zv
