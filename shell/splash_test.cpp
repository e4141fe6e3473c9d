// The start sequence and the about use of the start-up window.
#include "shell/splash.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/ajustes.h"
#include "core/carpetas.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "shell/common/aplicacion.h"
#include "shell/entorno_prueba_shell.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using prueba::EntornoShell;

class Arranque : public EntornoShell {
 protected:
  Arranque() {
    // The documents folder as the desktop reports it.
    setenv("XDG_CONFIG_HOME", (tmp_ / "config").c_str(), 1);
    fs::create_directories(tmp_ / "config");
    Escribe(tmp_ / "config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + tmp_ / "Documentos" + "\"\n");
    Splash::FijaSeparadorDelSistema([] { return std::string(","); });
  }
  ~Arranque() override {
    if (antes_xdg_)
      setenv("XDG_CONFIG_HOME", antes_xdg_->c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }
  void Registra(const std::string& argumento = {}) {
    app_.Registra("Splash", [this, argumento] {
      return std::make_unique<Splash>(app_, argumento, tmp_.ruta());
    });
    app_.Registra("Menu", [this] { return std::make_unique<Menu>(app_); });
  }
  Splash& Muestra() {
    app_.Muestra("Splash");
    Splash* s = app_.Ventana<Splash>("Splash");
    EXPECT_NE(s, nullptr);
    s->Form_Activate();  // the view activates it once shown
    return *s;
  }

  std::optional<std::string> antes_xdg_ = [] {
    const char* x = std::getenv("XDG_CONFIG_HOME");
    return x ? std::optional<std::string>(x) : std::nullopt;
  }();
  Aplicacion app_;
};

TEST_F(Arranque, FirstStartAsksForTheWorksFolderThenTheTimerOpensTheMainWindow) {
  Registra();
  FinDelPrograma = true;  // left over: start-up clears it
  SepDecimal = ".";
  Splash& s = Muestra();
  EXPECT_FALSE(FinDelPrograma);
  const std::string defecto = tmp_ / "Documentos" + "/" + Msg(1292) + " Zelvarin 4";
  ASSERT_EQ(Mensajes(Msg(1293)), 1);
  EXPECT_TRUE(fs::is_directory(defecto));
  EXPECT_EQ(GetSetting("Zelvarin4", "Obra", "Directorio"), defecto);
  EXPECT_EQ(s.C("Lbversion").Caption(), Msg(153) + "4.03");
  EXPECT_TRUE(s.C("Timer1").Enabled());
  EXPECT_EQ(s.C("Timer1").Prop("Interval"), "1500");
  EXPECT_EQ(SepDecimal, ",");
  EXPECT_EQ(app_.Ventana("Menu"), nullptr);

  s.Timer1_Timer();
  app_.ProcesaPendientes();
  EXPECT_EQ(app_.Ventana("Splash"), nullptr);
  Menu* m = app_.Ventana<Menu>("Menu");
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->Visible());
  EXPECT_EQ(m->Carpeta(), defecto);
  EXPECT_FALSE(app_.Terminada());
}

TEST_F(Arranque, CommandLineFileOpensItsWork) {
  CreaObra("Casa", "Viviendas");
  Registra(Obra("Casa") + "/Viga 1.~HJ");
  Muestra().Click();
  app_.ProcesaPendientes();
  Menu* m = app_.Ventana<Menu>("Menu");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Carpeta(), Obras());
  EXPECT_EQ(m->C("List1").Text(), "Casa");
  EXPECT_EQ(m->C("descr").Text(), "Viviendas");
}

TEST_F(Arranque, TestingModeMarkerMustBeAFile) {
  for (bool archivo : {false, true}) {
    SCOPED_TRACE(archivo);
    fs::remove_all(CarpetaDatosUsuario() + "/ModoDePruebas");
    if (archivo)
      Escribe(CarpetaDatosUsuario() + "/ModoDePruebas", "");
    else
      fs::create_directories(CarpetaDatosUsuario() + "/ModoDePruebas");
    Aplicacion a;
    a.Registra("Splash", [&a] { return std::make_unique<Splash>(a); });
    a.Muestra("Splash");
    EXPECT_EQ(ModoPruebas, archivo);
  }
}

TEST_F(Arranque, AboutUseDoesNotStartAgainAndClickBringsTheMainWindowBack) {
  fs::create_directories(tmp_ / "Documentos" + "/" + Msg(1292) + " Zelvarin 4");
  Registra();
  Muestra().Timer1_Timer();
  app_.ProcesaPendientes();
  Menu* m = app_.Ventana<Menu>("Menu");
  ASSERT_NE(m, nullptr);
  m->Hide();
  DirectorioActual = "/sin/tocar";
  ui_->Limpia();

  Splash& s = Muestra();
  EXPECT_TRUE(s.UsoAcercaDe());
  EXPECT_FALSE(s.C("Timer1").Enabled());
  EXPECT_EQ(DirectorioActual, "/sin/tocar");
  EXPECT_TRUE(ui_->registros().empty());
  s.Click();
  app_.ProcesaPendientes();
  EXPECT_EQ(app_.Ventana("Splash"), nullptr);
  EXPECT_EQ(app_.Ventana<Menu>("Menu"), m);  // the same window, shown again
  EXPECT_TRUE(m->Visible());
}

TEST_F(Arranque, HiddenUpdateCheckLoadsOnlyWhenWantedAndNeverKeepsTheProgramAlive) {
  fs::create_directories(tmp_ / "Documentos" + "/" + Msg(1292) + " Zelvarin 4");
  for (const char* preferencia : {"No", "Si"}) {
    SCOPED_TRACE(preferencia);
    SaveSetting("Zelvarin4", "Preferencias", "BuscaVersion", preferencia);
    Aplicacion a;
    int descargas = 0;
    a.Registra("Splash", [&a] { return std::make_unique<Splash>(a); });
    a.Registra("Menu", [&a] { return std::make_unique<Menu>(a); });
    a.Registra("frmActualizaViaWeb", [&descargas] {
      auto f = std::make_unique<Formulario>("frmActualizaViaWeb");
      f->OnForm(Evento::Unload, [&descargas] { ++descargas; });
      return f;
    });
    a.Muestra("Splash");
    a.Ventana<Splash>("Splash")->Click();
    a.ProcesaPendientes();
    Formulario* actualiza = a.Ventana("frmActualizaViaWeb");
    EXPECT_EQ(actualiza != nullptr, std::string(preferencia) == "Si");
    if (actualiza) {
      EXPECT_FALSE(actualiza->Visible());
    }
    a.Ventana("Menu")->Descarga();
    a.ProcesaPendientes();
    EXPECT_TRUE(a.Terminada());
    EXPECT_EQ(descargas, actualiza ? 1 : 0);
  }
}

}  // namespace
}  // namespace zv
