#pragma once
// The update window: fetches the short version text whose address is line 1
// of the program folder's "InfoVer" (line 2 in testing mode), compares the
// version it announces with the program's and, when it is newer, offers to
// open the installer's address in the browser. Nothing else is downloaded
// and nothing downloaded is run. Loaded hidden at start-up it makes the
// silent check and unloads itself, leaving ActualizacionPendiente set when a
// newer version exists.
#include <QByteArray>
#include <QPointer>
#include <string>

#include "core/ui/vista_formulario.h"
#include "shell/common/aplicacion.h"
#include "shell/common/version_web.h"

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace zv {

// Bounds of the fetch: the version text is four short lines.
inline constexpr int kEsperaVersionMs = 15000;
inline constexpr qint64 kMaxTextoVersion = 64 * 1024;

// What the window compares with and where it reads "InfoVer"; the section
// checker sets its own at start, tests change it.
struct ConfigActualiza {
  int mayor;
  int menor;
  std::string info_ver;  // empty: <program folder>/InfoVer
  int espera_ms = kEsperaVersionMs;
  std::string palabra = "Zelvarin";  // the product word of the version text
  std::string titulo = "Zelvarin";   // heading Label9 and the boxes' title
};
ConfigActualiza& ConfiguracionActualiza();

class FrmActualizaViaWeb : public VistaFormulario {
  Q_OBJECT
 public:
  // oculta: the silent check (never shown unless asked later).
  FrmActualizaViaWeb(bool oculta, bool modo_pruebas, QWidget* parent = nullptr);
  ~FrmActualizaViaWeb() override;

  bool Oculta() const { return oculta_; }
  // Shows a window that was loaded hidden (the failed silent check keeps
  // its result; no new check).
  void Muestra();
  bool Comprobando() const { return !respuesta_.isNull(); }
  const std::string& DireccionVersion() const { return direccion_; }
  const std::string& DireccionInstalador() const { return instalador_; }

 signals:
  // The check has ended (result in LbResultado).
  void comprobado();

 private:
  void Descarga();
  void Terminada();
  void ChequeaNuevaVersion(const QByteArray& bytes, bool ok);
  void UCBdescargar_Click();
  void Corta();

  bool oculta_;
  std::string direccion_;
  std::string instalador_;
  QNetworkAccessManager* red_;
  QPointer<QNetworkReply> respuesta_;
  QTimer* reloj_;
  QByteArray recibido_;
  bool excedido_ = false;
  bool terminando_ = false;
};

// The entry point. oculta: the start-up check (when "BuscaVersion" is on),
// loaded hidden; otherwise the window shows modeless (on top when encima) —
// the one a failed silent check left loaded, if any, else a new one that
// checks at once. Returns the window (it deletes itself when closed).
FrmActualizaViaWeb* ComprobarVersion(bool oculta, bool modo_pruebas, QWidget* padre = nullptr,
                                     bool encima = false);

// The controller's window "frmActualizaViaWeb": loaded hidden by the
// start-up window it is the silent check; shown by the main window because
// that check found a newer version, it checks again in view. siempre_encima:
// on top whatever the always-on-top preference (the section checker's).
VentanaCreada CreaVentanaActualiza(bool siempre_encima = false);

}  // namespace zv
