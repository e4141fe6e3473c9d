#include "platform/arranque.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QWindow>
#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

#include "core/carpetas.h"
#include "core/errores.h"
#include "core/papelera_obra.h"
#include "platform/ajustes_ini.h"
#include "platform/papelera.h"

namespace zv {

void IniciaCarpetas() {
  QByteArray p = qgetenv("ZEL_PROGRAM_DIR");
  FijaCarpetaPrograma(p.isEmpty() ? QCoreApplication::applicationDirPath().toStdString()
                                  : p.toStdString());
  FijaCarpetaDatosUsuario(CarpetaDatosUsuarioDelEntorno());
  InstalaAjustesIni();
  InstalaPapelera([](const std::string& ruta) { return EnviaPapelera(ruta); });
}

namespace {
int g_pipe[2] = {-1, -1};
void AlRecibir(int) {
  MarcaSenalTerminacion();
  char c = 1;
  // Only async-signal-safe work here: the event loop does the rest.
  [[maybe_unused]] auto r = ::write(g_pipe[1], &c, 1);
}
}  // namespace

void CierreConSenales(QCoreApplication& app) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0) return;
  auto* n = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, &app);
  QObject::connect(n, &QSocketNotifier::activated, &app, [] {
    char c;
    [[maybe_unused]] auto r = ::read(g_pipe[0], &c, 1);
    // A second request while the first is still being honoured (a window
    // that will not close, a question the desktop cannot answer) ends now.
    if (TerminacionPedida()) std::_Exit(0);
    PideTerminacion();
    if (auto* g = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
      for (QWindow* w : g->topLevelWindows()) w->close();
    }
    // Lost when no event loop runs yet (a question of the start-up
    // sequence): the programs look at TerminacionPedida before their loop.
    QCoreApplication::exit(0);
  });
  struct sigaction sa {};
  sa.sa_handler = AlRecibir;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

}  // namespace zv
