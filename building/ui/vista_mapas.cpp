#include "building/ui/vista_mapas.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "building/nieve.h"
#include "building/ui/mapa_zonas_qt.h"
#include "core/app_error.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/ui/idioma_qt.h"
#include "core/ui/conversion_qt.h"

namespace zv {

namespace {


QColor Claro(std::uint32_t c) {
  if (c == kSinZona) return {};
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A number as the classic signed text shows it: a blank before a value
// that is not negative.
QString ConSigno(double v) {
  const std::string t = FormatoEntero(v);
  return Q(v >= 0 ? " " + t : t);
}

}  // namespace

const std::vector<ProvinciaMapa>& ProvinciasMapa() {
  static const std::vector<ProvinciaMapa> p = [] {
    try {
      return LeeMapaProvincias(RutaMapaProvincias());
    } catch (const AppError&) {
      UI().MsgBox(Msg(1830) + "\r\n" + RutaMapaProvincias(), Botones::Ok, Icono::Exclamacion,
                  Msg(134));
      return std::vector<ProvinciaMapa>{};
    }
  }();
  return p;
}

FrmMapaZonas::FrmMapaZonas(TipoMapa t, int ancho, int alto, QWidget* padre)
    : QDialog(padre), tipo_(t) {
  setModal(true);
  mapa_ = new ImagenPulsable(this);
  mapa_->setObjectName(t == TipoMapa::Viento ? "MapaViento" : "MapaNieve");
  const auto& p = ProvinciasMapa();
  gemelo_ = DibujaGemelo(p, t, ancho, alto);
  mapa_->setPixmap(QPixmap::fromImage(DibujaMapa(
      p, [t](const ProvinciaMapa& pr) { return Claro(ColorProvincia(t, pr)); }, ancho, alto)));
  mapa_->setFixedSize(ancho, alto);
  connect(mapa_, &ImagenPulsable::pulsada, this, &FrmMapaZonas::PulsaEn);
  zonas_ = new QComboBox(this);
  acepta_ = new QPushButton("Aceptar", this);
  acepta_->setObjectName("Acepta");
  connect(acepta_, &QPushButton::clicked, this, &QDialog::accept);
}

void FrmMapaZonas::PulsaEn(QPoint p) {
  const std::uint32_t c = ColorEn(gemelo_, p.x(), p.y());
  if (c == kProvinciaIndecisa) {
    ZonaElegida(-1);
    return;
  }
  const int z = ZonaDeColor(tipo_, c);
  // A stray click outside the coloured zones keeps the zone already chosen.
  if ((tipo_ == TipoMapa::Viento && z < 0) || (tipo_ == TipoMapa::Nieve && z <= 0)) return;
  ZonaElegida(z);
}

FrmECV::FrmECV(int zona, QWidget* padre) : FrmMapaZonas(TipoMapa::Viento, 520, 343, padre) {
  setWindowTitle("Mapa eólico CTE");
  zonas_->setObjectName("cmbZonEol");
  zonas_->addItems({"A ", "B ", "C "});
  zonas_->setCurrentIndex(zona >= 0 && zona < 3 ? zona : -1);
  auto* v = new QVBoxLayout(this);
  v->addWidget(Rotulo("Mapa de Zonas Eólicas", "Label1", this));
  v->addWidget(mapa_);
  v->addWidget(new QLabel(kCreditoMapa, this));
  auto* h = new QHBoxLayout;
  h->addWidget(Rotulo("Zona eólica seleccionada:", "Label2", this));
  h->addWidget(zonas_);
  h->addStretch();
  h->addWidget(acepta_);
  v->addLayout(h);
  AplicaIdiomaQt(*this, "frmECV");
}

int FrmECV::Zona() const { return zonas_->currentIndex(); }

void FrmECV::ZonaElegida(int zona) { zonas_->setCurrentIndex(zona); }

FrmECGn::FrmECGn(int zona, float altitud, QWidget* padre)
    : FrmMapaZonas(TipoMapa::Nieve, 520, 323, padre), altitud_(altitud) {
  setWindowTitle("Mapa CTE nieve");
  zonas_->setObjectName("cmbZonNie");
  for (int z = 1; z <= 7; ++z) zonas_->addItem("Zona " + QString::number(z));
  zonas_->setCurrentIndex(zona >= 0 && zona < 7 ? zona : -1);
  lbZona_ = new QLabel(this);
  lbZona_->setObjectName("LbZonaNieve");
  if (zona >= 0 && zona < 7) lbZona_->setText(ConSigno(zona + 1));
  lbAltitud_ = new QLabel(ConSigno(altitud), this);
  lbAltitud_->setObjectName("LbAltitud");
  capitales_ = new QListWidget(this);
  capitales_->setObjectName("RichTextBox1");
  QFont fija("Lucida Console");
  fija.setStyleHint(QFont::Monospace);
  fija.setPointSizeF(8.5);
  capitales_->setFont(fija);
  for (const std::string& l : ListaCapitalesNieve()) capitales_->addItem(Q(l));
  connect(capitales_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
    lbAltitud_->setText(Q(AltitudLineaCapital(it->text().toStdString())));
  });

  auto* v = new QVBoxLayout(this);
  auto* h = new QHBoxLayout;
  auto* izq = new QVBoxLayout;
  izq->addWidget(Rotulo("Mapa de Zonas Climáticas", "Label1", this));
  izq->addWidget(mapa_);
  izq->addWidget(new QLabel(kCreditoMapa, this));
  h->addLayout(izq);
  auto* der = new QVBoxLayout;
  der->addWidget(Rotulo("CAPITAL                    ALTITUD (m.)", "Label2", this));
  der->addWidget(capitales_);
  der->addWidget(Rotulo("(M - capital a nivel del mar)", "Label3", this));
  h->addLayout(der);
  v->addLayout(h);
  auto* abajo = new QHBoxLayout;
  abajo->addWidget(Rotulo("Zona invierno seleccionada:", "Label4", this));
  abajo->addWidget(zonas_);
  abajo->addWidget(lbZona_);
  abajo->addWidget(Rotulo("Altitud seleccionada:", "Label5", this));
  abajo->addWidget(lbAltitud_);
  abajo->addStretch();
  abajo->addWidget(acepta_);
  v->addLayout(abajo);
  AplicaIdiomaQt(*this, "frmECGn");
}

void FrmECGn::ZonaElegida(int zona) {
  zonas_->setCurrentIndex(zona - 1);
  lbZona_->setText(ConSigno(zona));
}

EleccionNieve FrmECGn::Eleccion() const {
  EleccionNieve e;
  e.zona = zonas_->currentIndex();
  const std::string alt = lbAltitud_->text().toStdString();
  e.altitud = alt.empty() ? altitud_ : CSng(LeeNumero(std::string_view(alt)));
  return e;
}

std::optional<int> MuestraMapaViento(int zona, QWidget* padre) {
  FrmECV w(zona, padre);
  if (w.exec() != QDialog::Accepted) return std::nullopt;
  return w.Zona();
}

std::optional<EleccionNieve> MuestraMapaNieve(int zona, float altitud, QWidget* padre) {
  FrmECGn w(zona, altitud, padre);
  if (w.exec() != QDialog::Accepted) return std::nullopt;
  return w.Eleccion();
}

}  // namespace zv
