// The main window's help, reminder and works-finder commands on screen
// (offscreen).
#include "shell/ui/enlaces_zelvarin.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <fstream>

#include "core/ajustes.h"
#include "core/carpetas.h"
#include "core/datos_generales.h"
#include "core/ui/modal_test.h"
#include "platform/ajustes_ini.h"
#include "shell/common/ui/vista_help.h"
#include "shell/common/ui/instrucc.h"
#include "shell/common/ui/vista_qt.h"
#include "shell/entorno_prueba_shell.h"
#include "shell/ui/ventanas_zelvarin.h"
#include "shell/ui/vista_menu.h"
#include "shell/ui/vista_splash.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using prueba::EntornoShell;

bool Espera(const std::function<bool()>& hecho, int ms = 10000) {
  QElapsedTimer t;
  t.start();
  while (!hecho() && t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ProcesaPendientesQt();
  }
  return hecho();
}

VistaMenu* MenuVisible() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* v = dynamic_cast<VistaMenu*>(w); v && v->isVisible()) return v;
  return nullptr;
}

class Enlaces : public EntornoShell {
 protected:
  Enlaces() { SaveSetting("Zelvarin4", "Obra", "Directorio", Obras()); }
  // The next test's modal windows must not meet this program's ending.
  ~Enlaces() override { Termina(); }
  // Ends the program: a program that ended asked the application to exit,
  // which would end every modal loop at once; a short main loop clears
  // that request.
  void Termina() {
    app_.reset();
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
  // A fresh program: start-up window, then a click; the main window loads.
  VistaMenu* Arranca() {
    Termina();
    app_ = std::make_unique<Aplicacion>();
    FinDelPrograma = false;
    RegistraVistasPrograma();  // as the program does at start
    InstalaPlataformaQt(*app_);
    RegistraVentanasZelvarin(*app_, "", tmp_.ruta());
    app_->Muestra("Splash");
    Formulario* s = app_->Ventana("Splash");
    auto* splash = s ? dynamic_cast<VistaSplash*>(VistaDe(*s)) : nullptr;
    if (!splash) return nullptr;
    QTest::mouseClick(splash, Qt::LeftButton);
    ProcesaPendientesQt();
    return MenuVisible();
  }
  std::unique_ptr<Aplicacion> app_;
};

// The works finder's settings file and program folder, for one test.
class EntornoBuscador {
 public:
  EntornoBuscador(const std::string& config, const std::string& programa)
      : ini_(config), antes_(InstalaAjustes(&ini_)), programa_(CarpetaPrograma()) {
    qputenv("ZEL_CONFIG_DIR", QByteArray::fromStdString(config));
    FijaCarpetaPrograma(programa);
  }
  ~EntornoBuscador() {
    FijaCarpetaPrograma(programa_);
    qunsetenv("ZEL_CONFIG_DIR");
    InstalaAjustes(antes_);
  }
  EntornoBuscador(const EntornoBuscador&) = delete;
  EntornoBuscador& operator=(const EntornoBuscador&) = delete;
  AjustesIni& Ini() { return ini_; }

 private:
  AjustesIni ini_;
  AlmacenAjustes* antes_;
  std::string programa_;
};

TEST_F(Enlaces, ReminderShowsAtFirstStartUntilSwitchedOff) {
  struct {
    const char* aviso;  // nullptr: never stored (first start)
    bool recordatorio;
  } casos[] = {{nullptr, true}, {"No", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.aviso ? c.aviso : "(first start)");
    if (c.aviso) SaveSetting("Zelvarin4", "Preferencias", "Aviso", c.aviso);
    std::string pagina = "(none)";
    QPointer<QTimer> espera = AlAparecer<Instrucc>([&](Instrucc* w) {
      pagina = w->Modelo().Pagina();
      w->close();
    });
    QPointer<VistaMenu> menu = Arranca();
    ASSERT_NE(menu, nullptr);
    delete espera.data();
    EXPECT_EQ(pagina, c.recordatorio ? "prog" : "(none)");

    menu->close();
    ProcesaPendientesQt();
    EXPECT_TRUE(app_->Terminada());
  }
}

TEST_F(Enlaces, HelpItemOpensTheHelpOnTheGeneralTopic) {
  AlAparecer<Instrucc>([](Instrucc* w) { w->close(); });
  QPointer<VistaMenu> menu = Arranca();
  ASSERT_NE(menu, nullptr);
  std::string tema;
  AlAparecer<FrmHelp>([&](FrmHelp* w) {
    tema = w->Modelo().TemaActual();
    w->close();
  });
  ASSERT_TRUE(menu->Accion("HelpEstructura")->isEnabled());
  menu->Accion("HelpEstructura")->trigger();
  EXPECT_EQ(tema, "GRAL");
  menu->close();
  ProcesaPendientesQt();
}

// The works finder writes the works folder it chose into the shared
// settings and ends; the main window, hidden meanwhile without ending the
// program, comes back on that folder with the same work open.
TEST_F(Enlaces, WorksFinderChangesTheFolderAndTheSameWorkOpensAgain) {
  CreaObra("Casa", "La primera");
  const std::string otras = tmp_ / "Otras";
  Escribe(otras + "/Almacen/DESCR.~CE", "Nave");
  Escribe(otras + "/Casa/DESCR.~CE", "La segunda");
  Escribe(otras + "/Casa grande/DESCR.~CE", "Otra");

  // The program folder with the finder in it (the rest as the real one).
  const std::string programa = CarpetaPrograma();
  const std::string prog = tmp_ / "programa";
  fs::create_directories(prog);
  // The real finder is left out: the stand-in must not be written through
  // a link into the real program folder.
  for (const auto& e : fs::directory_iterator(programa))
    if (e.path().filename() != "vezari")
      fs::create_symlink(e.path(), fs::path(prog) / e.path().filename());
  {
    std::ofstream f(prog + "/vezari");
    f << "#!/bin/sh\nexec '" << ZEL_HIJO_PRUEBA << "' busca '" << otras << "'\n";
  }
  fs::permissions(prog + "/vezari", fs::perms::owner_all);
  EntornoBuscador entorno(tmp_ / "config", prog);
  SaveSetting("Zelvarin4", "Obra", "Directorio", Obras());
  SaveSetting("Zelvarin4", "Preferencias", "Aviso", "No");

  QPointer<VistaMenu> menu = Arranca();
  ASSERT_NE(menu, nullptr);
  auto* lista = qobject_cast<QListWidget*>(menu->Widget("List1"));
  ASSERT_NE(lista, nullptr);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  ASSERT_EQ(CarpetaObra, Obra("Casa"));
  // An edit not yet saved by leaving the box: the finder may move the work,
  // so the edit is saved before it runs.
  menu->Modelo().C("descr").UsuarioEscribe("La primera, revisada");

  menu->Accion("Busca")->trigger();
  // Hidden as the finder starts; once it has ended (a fast child may end
  // before the pending events are done) the menu shows again.
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(Lee(Obra("Casa") + "/DESCR.~CE"), "La primera, revisada\r\n");
  ProcesaPendientesQt();
  EXPECT_FALSE(app_->Terminada());
  // The finder is a child process: on a loaded machine it may take long to
  // start, so the wait is generous.
  const bool vuelto = Espera([&] { return menu && menu->isVisible(); }, 60000);
  ASSERT_TRUE(vuelto);
  EXPECT_EQ(entorno.Ini().Lee("Zelvarin4", "Obra", "Directorio").value_or(""), otras);
  EXPECT_EQ(menu->Modelo().C("Dire").Text(), otras);
  ASSERT_EQ(lista->count(), 3);
  ASSERT_NE(lista->currentItem(), nullptr);
  EXPECT_EQ(lista->currentItem()->text(), "Casa");
  EXPECT_EQ(CarpetaObra, otras + "/Casa");
  {
    auto* texto_w = qobject_cast<QTextEdit*>(menu->Widget("descr"));
    ASSERT_NE(texto_w, nullptr);
    EXPECT_EQ(texto_w->toPlainText(), "La segunda");
  }

  menu->close();
  ProcesaPendientesQt();
  EXPECT_TRUE(app_->Terminada());
}

}  // namespace
}  // namespace zv
