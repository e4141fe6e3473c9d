#include "shell/common/ui/paginas_rtf.h"

#include <QEventLoop>
#include <QPointer>
#include <QShortcut>
#include <filesystem>
#include <system_error>

#include "core/app_error.h"
#include "core/carpetas.h"
#include "core/ficheros.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/ui/vista_formulario.h"
#include "listing/linea_rtf.h"
#include "listing/ui/panel_rtf.h"
#include "shell/common/ayuda_temas.h"

namespace zv {

namespace {
class Caja : public QObject {
 public:
  Caja(QObject* dueno, std::unique_ptr<Formulario> m) : QObject(dueno), m_(std::move(m)) {}

 private:
  std::unique_ptr<Formulario> m_;
};
}  // namespace

void ConservaModelo(QObject* dueno, std::unique_ptr<Formulario> modelo) {
  new Caja(dueno, std::move(modelo));
}

void CierraConEscape(QWidget* ventana) {
  auto* atajo = new QShortcut(QKeySequence(Qt::Key_Escape), ventana);
  QObject::connect(atajo, &QShortcut::activated, ventana, [ventana] { ventana->close(); });
}

void MuestraModal(VistaFormulario& vista) {
  QPointer<VistaFormulario> v(&vista);
  QEventLoop bucle;
  QObject::connect(&vista, &VistaFormulario::descargado, &bucle, &QEventLoop::quit);
  QObject::connect(&vista, &QObject::destroyed, &bucle, &QEventLoop::quit);
  vista.setWindowModality(Qt::ApplicationModal);
  vista.show();
  if (v && v->Modelo().Cargado()) bucle.exec();
}

bool CargaDocumento(PanelRtf& panel, const std::string& ruta) {
  if (!ExisteArchivo(ruta)) {
    panel.MuestraTexto(QString::fromStdString(TextoSinDocumento(ruta)));
    return false;
  }
  std::error_code ec;
  const auto tam = std::filesystem::file_size(ruta, ec);
  if (ec || tam > kMaxDocumentoAyuda) {
    panel.MuestraTexto(QString::fromStdString("\r\n" + Msg(1791) + "\r\n" + ruta));
    return false;
  }
  return panel.Carga(ruta);
}

bool GuardaEnDatosUsuario(const PanelRtf& panel, const std::string& origen,
                          const std::string& nombre) {
  const std::string carpeta = CarpetaDatosUsuario();
  std::error_code ec;
  std::filesystem::create_directories(carpeta, ec);
  const std::string ruta = carpeta + "/" + nombre + ".rtf";
  std::string bytes;
  if (!origen.empty()) {
    try {
      bytes = LeeArchivo(origen, kMaxDocumentoAyuda);
    } catch (const AppError&) {
      bytes.clear();
    }
  }
  if (bytes.empty()) bytes = panel.Rtf();
  if (!GrabaArchivoConAviso(ruta, bytes)) return false;
  Mensaje(Msg(1790) + "\r\n" + ruta, "Zelvarin 4", Icono::Informacion);
  return true;
}

}  // namespace zv
