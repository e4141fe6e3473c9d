#pragma once
// The zone map pickers of the actions window: the wind zone map and the
// winter climatic zone map with its list of provincial capitals. A click on
// a province painted in a zone's colour chooses that zone; a click
// elsewhere changes nothing. The choice goes back only on Aceptar.
#include <QDialog>
#include <QImage>
#include <optional>
#include <vector>

#include "building/frm_accio.h"
#include "building/mapa_zonas.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace zv {

class ImagenPulsable;

class FrmMapaZonas : public QDialog {
  Q_OBJECT
 public:
  ImagenPulsable* Mapa() const { return mapa_; }
  QComboBox* Zonas() const { return zonas_; }
  QPushButton* Acepta() const { return acepta_; }
  const QImage& Gemelo() const { return gemelo_; }
  // What a press on the map at p does.
  void PulsaEn(QPoint p);

 protected:
  FrmMapaZonas(TipoMapa t, int ancho, int alto, QWidget* padre);
  virtual void ZonaElegida(int zona) = 0;
  TipoMapa tipo_;
  ImagenPulsable* mapa_ = nullptr;
  QComboBox* zonas_ = nullptr;
  QPushButton* acepta_ = nullptr;
  QImage gemelo_;
};

// "Mapa eólico CTE"; the list index of the zone (0 A, 1 B, 2 C).
class FrmECV : public FrmMapaZonas {
  Q_OBJECT
 public:
  FrmECV(int zona, QWidget* padre = nullptr);
  int Zona() const;

 protected:
  void ZonaElegida(int zona) override;
};

// "Mapa CTE nieve": zone list index and altitude.
class FrmECGn : public FrmMapaZonas {
  Q_OBJECT
 public:
  FrmECGn(int zona, float altitud, QWidget* padre = nullptr);
  QListWidget* Capitales() const { return capitales_; }
  QLabel* Altitud() const { return lbAltitud_; }
  QLabel* ZonaTexto() const { return lbZona_; }
  EleccionNieve Eleccion() const;

 protected:
  void ZonaElegida(int zona) override;

 private:
  QListWidget* capitales_ = nullptr;
  QLabel* lbAltitud_ = nullptr;
  QLabel* lbZona_ = nullptr;
  float altitud_;
};

std::optional<int> MuestraMapaViento(int zona, QWidget* padre);
std::optional<EleccionNieve> MuestraMapaNieve(int zona, float altitud, QWidget* padre);

// The province outlines, read once; an empty set (and one message) when
// the file cannot be read: the pickers then offer their lists alone.
const std::vector<ProvinciaMapa>& ProvinciasMapa();

}  // namespace zv
