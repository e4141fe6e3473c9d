/*
 * Runs one version check per window, from fetch to verdict. The constructor lays out the bound
 * controls, wires the model's events and, in Form_Load, reads the address and calls Descarga.
 * Descarga issues a capped GET whose finished signal leads to Terminada; Terminada reports how the
 * fetch went and hands the bytes to ChequeaNuevaVersion, which parses, compares, sets LbResultado
 * and emits comprobado. Corta cancels a fetch on unload, destruction or program quit. Cargada
 * keeps a guarded pointer to the newest window, which ComprobarVersion reuses.
 */
#include "shell/common/ui/vista_actualiza.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QVBoxLayout>

#include "core/carpetas.h"
#include "core/errores.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/ui/pon_encima.h"
#include "core/version.h"
#include "shell/common/ui/otros_programas.h"
#include "shell/common/ui/paginas_rtf.h"
#include "shell/common/ui/vista_qt.h"
#include "shell/common/ventanas_ayuda.h"
#include "shell/common/version_web.h"

namespace zv {

// One function-local instance is created on first call, and each window reads it when it loads and
// when it checks, so changes made before a window is built apply to its check.
ConfigActualiza& ConfiguracionActualiza() {
  static ConfigActualiza c{VersionMayor, VersionMenor, {}, kEsperaVersionMs, "Zelvarin",
                           "Zelvarin"};
  return c;
}

namespace {
// The QPointer turns null when the window is deleted, so ComprobarVersion builds a new window
// after a silent check has gone.
QPointer<FrmActualizaViaWeb>& Cargada() {
  static QPointer<FrmActualizaViaWeb> w;
  return w;
}
// Formats through VersionWeb so the program's version reads like the server's: the tests expect
// mayor 4, menor 2 to show "4.02".
std::string TextoVersion(int mayor, int menor) { return VersionWeb{mayor, menor, {}}.Texto(); }
}  // namespace

FrmActualizaViaWeb::FrmActualizaViaWeb(bool oculta, bool modo_pruebas, QWidget* parent)
    : VistaFormulario(*new ActualizaModelo(ConfiguracionActualiza().titulo), parent),
      oculta_(oculta),
      red_(new QNetworkAccessManager(this)),
      reloj_(new QTimer(this)) {
  // The model is allocated in the initializer list so the base can bind to it; ConservaModelo then
  // keeps it alive until after this destructor has run.
  ConservaModelo(this, std::unique_ptr<Formulario>(&Modelo()));
  setWindowFlag(Qt::Dialog);
  CierraConEscape(this);
  auto* v = new QVBoxLayout(this);
  {
    auto* cabeza = qobject_cast<QLabel*>(Enlaza("Label9"));
    QFont fu = cabeza->font();
    fu.setBold(true);
    fu.setPointSize(fu.pointSize() * 2);
    cabeza->setFont(fu);
    v->addWidget(cabeza);
  }
  auto* g = new QGridLayout;
  g->addWidget(Enlaza("Label1"), 0, 0);
  g->addWidget(Enlaza("Lbversion"), 0, 1);
  g->addWidget(Enlaza("Label3"), 1, 0);
  g->addWidget(Enlaza("LbversionWeb"), 1, 1);
  v->addLayout(g);
  for (const char* n : {"LbResultado", "LbInfo1", "LbInfo2"}) {
    auto* l = qobject_cast<QLabel*>(Enlaza(n));
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(l);
  }
  auto* b = new QHBoxLayout;
  b->addStretch();
  b->addWidget(Enlaza("UCBdescargar"));
  b->addWidget(Enlaza("CmdSalir"));
  v->addLayout(b);
  // With plain text format, captions that come from the server, such as the installer address,
  // show as typed rather than as markup.
  for (QLabel* l : findChildren<QLabel*>()) l->setTextFormat(Qt::PlainText);

  Formulario& f = Modelo();
  f.On("CmdSalir", Evento::Click, [&f] { f.Descarga(); });
  f.On("UCBdescargar", Evento::Click, [this] { UCBdescargar_Click(); });
  f.OnForm(Evento::Unload, [this] { Corta(); });
  reloj_->setSingleShot(true);
  connect(reloj_, &QTimer::timeout, this, [this] {
    // Aborting makes the reply finish with an error, so Terminada reports the fetch as failed with
    // 1287.
    if (respuesta_) respuesta_->abort();
  });
  // A program that ends does not wait for a server that never answers.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
    // Set before Corta, so a reply that still reaches Terminada is only deleted and the model is
    // not touched.
    terminando_ = true;
    Corta();
  });

  Protege("frmActualizaViaWeb_Form_Load", [&] {
    f.Carga();
    const ConfigActualiza& c = ConfiguracionActualiza();
    direccion_ = DireccionInfoVer(c.info_ver.empty() ? CarpetaPrograma() + "/InfoVer" : c.info_ver,
                                  modo_pruebas);
    instalador_.clear();
    f.C("Lbversion").FijaCaption(TextoVersion(c.mayor, c.menor));
    f.C("LbResultado").FijaCaption("");
    if (direccion_.empty()) {
      f.C("LbResultado").FijaCaption(Msg(1287));
      // Deferred to the event loop, so ComprobarVersion has already shown the window (or not) and
      // isVisible tells a silent check apart; a caller that connects to comprobado after
      // construction still receives the signal.
      QTimer::singleShot(0, this, [this] {
        // With no address there is nothing to check later either: a hidden
        // check goes, a shown window says why.
        if (oculta_ && !isVisible()) {
          emit comprobado();
          Modelo().Descarga();
          deleteLater();
          return;
        }
        ChequeaNuevaVersion({}, false);
      });
      return;
    }
    Descarga();
  });
  // Set last, so Cargada only ever points to a fully built window.
  Cargada() = this;
}

FrmActualizaViaWeb::~FrmActualizaViaWeb() { Corta(); }

void FrmActualizaViaWeb::Corta() {
  reloj_->stop();
  if (respuesta_) {
    QNetworkReply* r = respuesta_;
    respuesta_ = nullptr;
    // Disconnecting before the abort keeps the abort's finished signal away from Terminada;
    // deleteLater is used because this may run inside one of the reply's own signals.
    r->disconnect(this);
    r->abort();
    r->deleteLater();
  }
}

void FrmActualizaViaWeb::Descarga() {
  QNetworkRequest req(QUrl(QString::fromStdString(direccion_), QUrl::StrictMode));
  req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  const int espera = ConfiguracionActualiza().espera_ms;
  req.setTransferTimeout(espera);
  recibido_.clear();
  excedido_ = false;
  respuesta_ = red_->get(req);
  // Qt's buffer holds one byte more than a version text may be, and reading that extra byte is how
  // an oversized body is spotted.
  respuesta_->setReadBufferSize(kMaxTextoVersion + 1);
  connect(respuesta_, &QNetworkReply::readyRead, this, [this] {
    if (!respuesta_) return;
    // Reads only the room left: with 65,000 bytes held it reads at most 65537 - 65000 = 537, and a
    // total of 65537 marks excedido_ and aborts.
    recibido_ += respuesta_->read(kMaxTextoVersion + 1 - recibido_.size());
    if (recibido_.size() > kMaxTextoVersion) {
      excedido_ = true;
      respuesta_->abort();
    }
  });
  connect(respuesta_, &QNetworkReply::finished, this, [this] { Terminada(); });
  // The whole fetch, not only each silence, is bounded: a server that
  // trickles a byte now and then must not keep the check alive.
  reloj_->start(espera);
}

void FrmActualizaViaWeb::Terminada() {
  reloj_->stop();
  QNetworkReply* r = respuesta_;
  // Clearing respuesta_ first makes Comprobando false and silences the readyRead lambda; a null
  // reply here means Corta already took it.
  respuesta_ = nullptr;
  if (!r) return;
  r->deleteLater();
  if (terminando_) return;
  // Bytes not yet read through readyRead are read here, within the same cap.
  if (!excedido_ && r->error() == QNetworkReply::NoError)
    recibido_ += r->read(kMaxTextoVersion + 1 - recibido_.size());
  if (recibido_.size() > kMaxTextoVersion) excedido_ = true;
  const bool ok = r->error() == QNetworkReply::NoError && !excedido_;
  Formulario& f = Modelo();
  if (ok) {
    f.C("LbInfo1").FijaCaption(std::to_string(recibido_.size()) + Msg(1284));
    f.C("LbInfo2").FijaCaption(Msg(1285));
  } else {
    f.C("LbInfo2").FijaCaption(Msg(1286));
  }
  Protege("frmActualizaViaWeb_ChequeaNuevaVersion", [&] {
    // An oversized body ends the check with 1290 and is never parsed.
    if (excedido_) {
      // More than a version text can be: not a version text.
      f.C("LbResultado").FijaCaption(Msg(1290));
      emit comprobado();
      return;
    }
    ChequeaNuevaVersion(recibido_, ok);
  });
}

void FrmActualizaViaWeb::ChequeaNuevaVersion(const QByteArray& bytes, bool ok) {
  Formulario& f = Modelo();
  if (!ok) {
    // A hidden window stays loaded, so that showing it later tells why.
    f.C("LbResultado").FijaCaption(Msg(1287));
    emit comprobado();
    return;
  }
  f.C("LbResultado").FijaCaption("").FijaVisible(true);
  const ConfigActualiza& c = ConfiguracionActualiza();
  // The product word must match c.palabra as written; in the tests "ZELVARIN" is refused with
  // 1290.
  const auto v = LeeVersionWeb(std::string_view(bytes.constData(), bytes.size()), c.palabra);
  if (!v) {
    f.C("LbResultado").FijaCaption(Msg(1290));
  } else {
    f.C("LbversionWeb").FijaCaption(v->Texto());
    // In the tests, server 4.16 counts as newer than 4.15 and 3.99, but not than 4.16 or 5.0.
    if (EsMasNueva(*v, c.mayor, c.menor)) {
      f.C("LbResultado").FijaCaption(Msg(1288));
      instalador_ = v->instalador;
      f.C("UCBdescargar").FijaVisible(true);
      if (oculta_) ActualizacionPendiente = true;
    } else {
      f.C("LbResultado").FijaCaption(Msg(1289));
    }
  }
  emit comprobado();
  // Only a hidden window that was never shown unloads and deletes itself; a shown one keeps its
  // result.
  if (oculta_ && !isVisible()) {
    f.Descarga();
    deleteLater();
  }
}

void FrmActualizaViaWeb::UCBdescargar_Click() {
  Formulario& f = Modelo();
  if (!EsDireccionWeb(instalador_)) {
    Mensaje(Msg(1792) + "\r\n" + instalador_, ConfiguracionActualiza().titulo,
            Icono::Exclamacion);
    return;
  }
  f.C("LbInfo1").FijaCaption(Msg(1793)).FijaVisible(true);
  f.C("LbInfo2").FijaCaption(instalador_).FijaVisible(true);
  AbreArchivo(instalador_);
}

void FrmActualizaViaWeb::Muestra() {
  // Once the window is shown, a check that ends later neither deletes the window nor sets
  // ActualizacionPendiente.
  oculta_ = false;
  show();
}

FrmActualizaViaWeb* ComprobarVersion(bool oculta, bool modo_pruebas, QWidget* padre, bool encima) {
  FrmActualizaViaWeb* w = Cargada();
  if (oculta) {
    // Without a parent: the main window that starts it is unloaded and
    // rebuilt while the check runs. One silent check at a time.
    return w ? w : new FrmActualizaViaWeb(true, modo_pruebas, nullptr);
  }
  if (!w) w = new FrmActualizaViaWeb(false, modo_pruebas, padre);
  // Closing deletes the window, which also turns Cargada null.
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->Muestra();
  PonEncima(encima, w);
  return w;
}

namespace {
class VistaActualizaEncima : public VistaQt {
 public:
  using VistaQt::VistaQt;
  // Ignores the preference it is given and always asks for on top.
  void PonEncima(bool) override { VistaQt::PonEncima(true); }
};
}  // namespace

VentanaCreada CreaVentanaActualiza(bool siempre_encima) {
  // Loaded hidden unless a silent check has already found a newer version; in that case it is the
  // visible re-check.
  auto* v = new FrmActualizaViaWeb(!ActualizacionPendiente, ModoPruebas);
  VentanaCreada r;
  r.modelo = &v->Modelo();
  if (siempre_encima)
    r.vista = std::make_unique<VistaActualizaEncima>(v);
  else
    r.vista = std::make_unique<VistaQt>(v);
  return r;
}

}  // namespace zv
