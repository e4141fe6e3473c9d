// A stand-in for the suite's other programs in tests:
//   hijo_prueba sale N          exits with status N
//   hijo_prueba revienta        dies of a signal
//   hijo_prueba busca DIR       writes "Obra"/"Directorio" = DIR (the works
//                               finder's hand-over) and exits
//   hijo_prueba comprueba MS    starts the silent update check (InfoVer of
//                               ZEL_PROGRAM_DIR) and quits after MS ms
#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/ajustes.h"
#include "core/carpetas.h"
#include "platform/ajustes_ini.h"
#include "shell/common/ui/vista_actualiza.h"

int main(int argc, char** argv) {
  const std::string modo = argc > 1 ? argv[1] : "";
  const std::string arg = argc > 2 ? argv[2] : "";
  if (modo == "sale") return std::atoi(arg.c_str());
  if (modo == "revienta") {
    std::signal(SIGSEGV, SIG_DFL);
    std::raise(SIGSEGV);
    return 0;
  }
  if (modo == "busca") {
    zv::InstalaAjustesIni();
    return zv::SaveSetting("Zelvarin4", "Obra", "Directorio", arg) ? 0 : 1;
  }
  if (modo == "comprueba") {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (const char* p = std::getenv("ZEL_PROGRAM_DIR")) zv::FijaCarpetaPrograma(p);
    QApplication app(argc, argv);
    auto* w = zv::ComprobarVersion(true, false);
    QTimer::singleShot(std::atoi(arg.c_str()), &app, [&app, w] {
      // Tells the test that the program ends now, and whether the check was
      // still waiting for the server.
      std::printf("salgo %d\n", w && w->Comprobando() ? 1 : 0);
      std::fflush(stdout);
      app.quit();
    });
    return app.exec();
  }
  return 64;
}
