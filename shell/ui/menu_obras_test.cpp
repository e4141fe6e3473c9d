// The works, language and preference commands on the program's main window.
#include "shell/ui/menu_obras.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "building/datos_gen.h"
#include "controls/ui/enlace_dibujados.h"
#include "core/papelera_obra.h"
#include "core/ui/modal_test.h"
#include "shell/common/aplicacion.h"
#include "shell/entorno_prueba_shell.h"
#include "shell/ui/vista_borra_est.h"
#include "shell/ui/vista_copiar_obra.h"
#include "shell/ui/vista_nueva_est.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class MenuObras : public prueba::EntornoShell {
 protected:
  MenuObras() {
    RegistraControlesDibujados();
    RegistraComandosObras();
    app_.Registra("Menu", [this] { return std::make_unique<Menu>(app_); });
    fs::create_directories(tmp_ / "papelera");
    papelera_antes_ = InstalaPapelera([this](const std::string& ruta) {
      std::error_code ec;
      fs::rename(ruta, tmp_ / "papelera" + "/" + fs::path(ruta).filename().string(), ec);
      return !ec;
    });
  }
  ~MenuObras() override { InstalaPapelera(papelera_antes_); }
  Menu& Abre() { return AbreEn(app_); }
  static Menu& AbreEn(Aplicacion& a) {
    a.Registra("Menu", [&a] { return std::make_unique<Menu>(a); });
    a.Muestra("Menu");
    Menu* m = a.Ventana<Menu>("Menu");
    if (!m) throw std::runtime_error("no main window");
    return *m;
  }
  static void Pulsa(QWidget* v, const char* boton) {
    auto* b = v->findChild<QPushButton*>(boton);
    ASSERT_NE(b, nullptr) << boton;
    b->click();
  }
  Aplicacion app_;
  FuncionPapelera papelera_antes_;
};

TEST_F(MenuObras, PreferenciasTrasReabrirLaVentana) {
  Menu* m = &Abre();
  EXPECT_EQ(m->C("VerCarp").Value(), 0);
  EXPECT_FALSE(m->C("Dire").Visible());
  EXPECT_FALSE(m->C("CapturaPantallasPNG").Enabled());
  m->C("VerCarp").UsuarioPulsa();
  m->C("SiempreVisible").UsuarioPulsa();
  m->C("CapturaPantallas").UsuarioPulsa();
  m->C("CapturaPantallasJPG").UsuarioPulsa();
  EXPECT_TRUE(m->C("Dire").Visible());
  EXPECT_TRUE(EnPrimerPlano);
  EnPrimerPlano = false;

  // A main window loaded afresh (as after an element window).
  Aplicacion otra;
  m = &AbreEn(otra);
  EXPECT_EQ(m->C("VerCarp").Value(), 1);
  EXPECT_TRUE(m->C("Dire").Visible());
  EXPECT_EQ(m->C("SiempreVisible").Value(), 1);
  EXPECT_TRUE(EnPrimerPlano);
  EXPECT_EQ(m->C("CapturaPantallasJPG").Value(), 1);
  EXPECT_TRUE(m->C("CapturaPantallasPNG").Enabled());
}

TEST_F(MenuObras, NuevaObraAbreSusDatosDeEdificio) {
  int datos = 0;
  app_.Registra("DAGE", [&] {
    auto f = std::make_unique<Formulario>("DatosGen");
    f->OnForm(Evento::Load, [&] { ++datos; });
    return f;
  });
  CreaObra("Casa");
  Menu& m = Abre();
  AlAparecer<VistaNuevaEst>([](VistaNuevaEst* v) {
    v->findChild<QRadioButton*>("OpSistema(1)")->click();
    v->findChild<QRadioButton*>("OpEHE(0)")->click();
    Pulsa(v, "si");
  });
  m.C("Nueva").UsuarioPulsa();
  app_.ProcesaPendientes();
  EXPECT_TRUE(ObraNueva);
  EXPECT_EQ(datos, 1);
  EXPECT_EQ(NombreObra, "Obra_01");  // saved as the open work when the main window left
  EXPECT_EQ(SistemaUnidades, 1);
  EXPECT_EQ(EHE, 1998);
  EXPECT_TRUE(fs::exists(Obra("Obra_01") + "/Descripcion.lCE"));
  ObraNueva = false;
}

TEST_F(MenuObras, CopiarYBorrarDesdeLaLista) {
  CreaObra("Casa");
  Menu& m = Abre();
  m.C("List1").UsuarioElige(0);
  AlAparecer<VistaCopiar>([](VistaCopiar* v) {
    v->findChild<QLineEdit*>("Nuev")->setText("Casa 2");
    v->findChild<QLineEdit*>("Nuev")->textEdited("Casa 2");
    Pulsa(v, "si");
  });
  m.C("Copi").UsuarioPulsa();
  EXPECT_EQ(m.C("List1").Items(), (std::vector<std::string>{"Casa", "Casa 2"}));
  EXPECT_EQ(m.C("List1").Text(), "Casa 2");

  AlAparecer<VistaBorraEst>([](VistaBorraEst* v) { Pulsa(v, "si"); });
  m.C("Eliminar").UsuarioPulsa();
  EXPECT_EQ(m.C("List1").Items(), std::vector<std::string>{"Casa"});
  EXPECT_EQ(m.C("List1").ListIndex(), -1);
  EXPECT_FALSE(fs::exists(Obra("Casa 2")));
  EXPECT_TRUE(fs::exists(tmp_ / "papelera/Casa 2/DESCR.~CE"));
}

// Menu commands do not take focus from the description box, so its lost-focus
// save never runs before them: the commands save the edit themselves.
TEST_F(MenuObras, CopiarYBorrarGuardanAntesLaDescripcionEditada) {
  CreaObra("Casa", "Vieja");
  Menu& m = Abre();
  m.C("List1").UsuarioElige(0);
  m.C("descr").UsuarioEscribe("Nueva");
  AlAparecer<VistaCopiar>([](VistaCopiar* v) {
    v->findChild<QLineEdit*>("Nuev")->setText("Casa 2");
    v->findChild<QLineEdit*>("Nuev")->textEdited("Casa 2");
    Pulsa(v, "si");
  });
  m.C("Copi").UsuarioPulsa();
  EXPECT_EQ(Lee(Obra("Casa") + "/DESCR.~CE"), "Nueva\r\n");
  EXPECT_EQ(Lee(Obra("Casa 2") + "/DESCR.~CE"), "Nueva\r\n");

  // Deleting the work being edited: its edit goes to the trash with it, and
  // no "folder has gone" box follows.
  SeleccionaEnLista(m.C("List1"), "Casa 2");
  m.C("descr").UsuarioEscribe("Otra");
  AlAparecer<VistaBorraEst>([](VistaBorraEst* v) { Pulsa(v, "si"); });
  m.C("Eliminar").UsuarioPulsa();
  EXPECT_EQ(Lee(tmp_ / "papelera/Casa 2/DESCR.~CE"), "Otra\r\n");
  EXPECT_FALSE(m.DescripcionCambiada());
}

}  // namespace
}  // namespace zv
