#pragma once
// "Mapa NCSE-02": the municipality list of the seismic code with its jump
// list of communities and provinces, and a hazard map drawn from the list
// itself. A click on a municipality's line shows its ab/g; Aceptar hands
// ab/g and K back together, and only for a municipality line.
#include <QDialog>
#include <optional>

#include "building/frm_accio.h"
#include "building/municipios_sismo.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zv {

class FrmNCSE02 : public QDialog {
  Q_OBJECT
 public:
  explicit FrmNCSE02(ListaMunicipios lista, QWidget* padre = nullptr);
  QComboBox* Provincias() const { return prov_; }
  QPlainTextEdit* Lista() const { return lista_; }
  QLabel* Abg() const { return lbabg_; }
  QPushButton* Acepta() const { return acepta_; }
  // What a click on line l of the list does.
  void PulsaLinea(int l);
  std::optional<EleccionMunicipio> Eleccion() const;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  ListaMunicipios datos_;
  SeleccionMunicipio seleccion_;
  QComboBox* prov_ = nullptr;
  QPlainTextEdit* lista_ = nullptr;
  QLabel* lbabg_ = nullptr;
  QPushButton* acepta_ = nullptr;
};

// Opens the picker; nothing when it was closed without accepting or the
// list cannot be read (the user is told, Msg(1729)).
std::optional<EleccionMunicipio> MuestraMunicipios(QWidget* padre);

}  // namespace zv
