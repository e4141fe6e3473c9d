// Opens every window of the main program in turn on the display it runs on,
// saves a picture of the screen with each one in front, and says whether
// the window lies wholly inside the screen's available area. For a look at
// the desktop behaviour under Xvfb and a window manager (not for CI):
//   tools/capturas_xvfb.sh [build-dir] [output folder]
// Works in the works folder "$HOME/Obras", on a work "Capturas" with the
// default building data; ZEL_CAPTURAS_PLANTAS="16,4" gives it 16 floors and
// 4 basements (a tall work's elevations), ZEL_CAPTURAS_VENTANAS="MURF,DAGE"
// takes only those windows, and ZEL_CAPTURAS_CALCULA=1 presses each element
// window's CALCULAR before its picture (ZEL_AUTO_ANSWER=1 answers the
// questions). Exit status 1 when some window runs off screen.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "concrete/elementos_hormigon.h"
#include "controls/ui/enlace_dibujados.h"
#include "controls/ui/vista_pickers.h"
#include "core/ajustes.h"
#include "core/archivo_obra.h"
#include "core/datos_generales.h"
#include "core/mensajes.h"
#include "core/ui/interaccion_qt.h"
#include "core/ui/fuente_interfaz.h"
#include "core/ui/traduccion_qt.h"
#include "core/ui/vista_formulario.h"
#include "listing/ui/enlace_panel_rtf.h"
#include "platform/arranque.h"
#include "shell/common/aplicacion.h"
#include "shell/common/ui/vista_qt.h"
#include "shell/ui/ventanas_zelvarin.h"
#include "foundations/elementos_cimentacion.h"
#include "rehabilitation/elementos_rehabilitacion.h"
#include "masonry/elementos_fabrica.h"
#include "steel/elementos_acero.h"
#include "timber/elementos_madera.h"

namespace {

void Espera(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  QApplication qapp(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s <carpeta de salida>\n", argv[0]);
    return 2;
  }
  const std::string salida = argv[1];
  fs::create_directories(salida);
  QApplication::setApplicationName("Zelvarin");
  zv::IniciaCarpetas();
  zv::InstalaInteraccionQt("Zelvarin4");
  zv::InstalaTraduccionesQt();
  zv::InstalaFuenteInterfaz();
  zv::RegistraControlesDibujados();
  zv::RegistraVistasPickers();
  zv::RegistraPanelRtf();
  zv::CargaMensajes();  // the start-up window does it in the program

  const std::string obras = QDir::homePath().toStdString() + "/Obras";
  fs::create_directories(obras + "/Capturas");
  zv::SaveSetting("Zelvarin4", "Obra", "Directorio", obras);
  zv::SaveSetting("Zelvarin4", "Obra", "Nombre", "Capturas");
  zv::SaveSetting("Zelvarin4", "Preferencias", "Aviso", "No");
  zv::CarpetaObra = obras + "/Capturas";
  zv::Datos = zv::DatosPorDefecto(0);
  if (const QByteArray p = qgetenv("ZEL_CAPTURAS_PLANTAS"); !p.isEmpty()) {
    const QList<QByteArray> n = p.split(',');
    zv::Datos.Nplan = static_cast<std::int16_t>(n.value(0).toInt());
    zv::Datos.Nsot = static_cast<std::int16_t>(n.value(1).toInt());
  }
  std::string texto = "Obra de las capturas";
  zv::ArchivoObra("DATOS.~CE", "G", texto);
  texto = "Obra de las capturas";
  zv::ArchivoObra("DESCR.~CE", "G", texto);

  int fuera = 0;
  {
    zv::Aplicacion z;
    zv::InstalaPlataformaQt(z);
    zv::InstalaPlataformaZelvarin();
    zv::RegistraVentanasZelvarin(z, "", QDir::currentPath().toStdString());
    zv::Aplicacion::Ocupada viva(z);  // no window closing ends the run
    std::vector<std::string> claves = {"Menu", "DAGE", "ACCI", "frmHormigon", "SistUnid",
                                       "frmFabrica"};
    for (const auto* lista : {&zv::ElementosHormigon(), &zv::ElementosAcero(), &zv::ElementosMadera(),
                              &zv::ElementosFabrica(), &zv::ElementosCimentacion(),
                              &zv::ElementosRehabilitacion()})
      for (const auto& d : *lista) claves.push_back(d.codigo);
    const QList<QByteArray> solo = qgetenv("ZEL_CAPTURAS_VENTANAS").split(',');
    for (const std::string& clave : claves) {
      if (!z.Registrada(clave)) continue;
      if (!solo.value(0).isEmpty() && !solo.contains(QByteArray::fromStdString(clave))) continue;
      zv::Formulario* f = z.Muestra(clave);
      Espera(800);
      if (f && qgetenv("ZEL_CAPTURAS_CALCULA") == "1" && f->Existe("CmdCalcular")) {
        (*f)["CmdCalcular"].UsuarioPulsa();
        Espera(500);
      }
      QWidget* w = f ? zv::VistaDe(*f) : nullptr;
      if (!w) {
        std::printf("%-12s sin ventana\n", clave.c_str());
        continue;
      }
      w = w->window();
      const QRect marco = w->frameGeometry();
      const QRect util = w->screen()->availableGeometry();
      const bool dentro = util.contains(marco);
      if (!dentro) ++fuera;
      w->screen()->grabWindow(0).save(QString::fromStdString(salida + "/" + clave + ".png"));
      std::printf("%-12s %4dx%-4d en (%d,%d) %s\n", clave.c_str(), marco.width(), marco.height(),
                  marco.x(), marco.y(), dentro ? "dentro de la pantalla" : "FUERA DE LA PANTALLA");
      z.Descarga(clave);
      Espera(200);
    }
  }
  return fuera ? 1 : 0;
}
