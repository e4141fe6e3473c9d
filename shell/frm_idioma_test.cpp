/*
 * Tests language packs and the language change, using a temporary program folder. It checks which
 * packs are offered, a full switch that re-texts a form named Menu, a window with nothing complete
 * to offer, and a missing "lng" folder.
 */
#include "shell/frm_idioma.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/ajustes.h"
#include "core/carpetas.h"
#include "core/idioma_form.h"
#include "core/mensajes.h"
#include "shell/entorno_obras_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class IdiomaTest : public prueba::EntornoObras {
 protected:
  // Points the program folder into the temporary folder. The destructor restores it and reloads
  // the messages so later tests read the earlier language.
  IdiomaTest() : programa_antes_(CarpetaPrograma()) { FijaCarpetaPrograma(tmp_ / "programa"); }
  ~IdiomaTest() override {
    FijaCarpetaPrograma(programa_antes_);
    CargaMensajes();
  }
  std::string Lng() { return tmp_ / "programa" + "/lng"; }
  // An empty argument leaves that file out, which is how the half packs are made.
  void Pack(const std::string& nombre, const std::string& msg1, const std::string& formas) {
    if (!msg1.empty()) Escribe(Lng() + "/" + nombre + "/MsgZelva.txt", msg1 + "\r\n");
    if (!formas.empty()) Escribe(Lng() + "/" + nombre + "/LngForms.txt", formas);
  }
  // The part of the main window whose texts the language changes.
  Formulario menu_{"Menu"};
  std::vector<std::string> hechos_;
  // Each step records itself. The selection step records Msg(1), showing which language's messages
  // were loaded by the time it ran.
  AccionesIdioma Acciones() {
    return {[this] { hechos_.push_back("guarda"); },
            [this] { hechos_.push_back("seleccion " + Msg(1)); },
            [this] {
              CargaIdiomaForm(menu_, false);
              hechos_.push_back("textos");
            }};
  }

 private:
  std::string programa_antes_;
};

TEST_F(IdiomaTest, SoloPaquetesCompletosPorNombre) {
  // Makes two complete packs, one with messages only, one with form texts only, and a plain file.
  // Only the two complete packs are listed, sorted without regard to case.
  Pack("beta", "b", "x\r\n");
  Pack("Alfa", "a", "x\r\n");
  Pack("Solo", "s", "");
  Pack("Formas", "", "x\r\n");
  Escribe(Lng() + "/Zeta", "no es carpeta");
  EXPECT_EQ(IdiomasDisponibles(Lng()), (std::vector<std::string>{"Alfa", "beta"}));
  EXPECT_TRUE(IdiomasDisponibles(tmp_ / "no existe").empty());
}

TEST_F(IdiomaTest, OtroIdiomaCambiaLosTextosDelMenu) {
  // "Prueba" has sections for both the language window and Menu, while "Español" has one only for
  // Menu.
  Pack("Español", "Planta",
       "Menu [Form]\r\n.Caption\tObras\r\nLabel1 [Label]\t.Caption\tObras:\r\n\r\n");
  Pack("Prueba", "Floor",
       "frmIdioma [Form]\r\n.Caption\tLanguage\r\nLabel1 [Label]\t.Caption\tLanguages:\r\n\r\n"
       "Menu [Form]\r\n.Caption\tWorks\r\nLabel1 [Label]\t.Caption\tWorks:\r\n\r\n");
  menu_.Crea("Label", "Label1").FijaCaption("Obras");
  CargaMensajes();
  EXPECT_EQ(Msg(1), "Planta");

  CambiaIdioma(
      [this] {
        FrmIdioma f;
        f.Carga();
        EXPECT_EQ(f.Caption(), "Elegir idioma ");  // the current pack has no section
        const Control& l = f["List1"];
        EXPECT_EQ(l.Items(), (std::vector<std::string>{"Español", "Prueba"}));
        EXPECT_EQ(l.ListIndex(), 0);  // the current language
        f["List1"].UsuarioElige(1);
        f["Cmdacepta"].UsuarioPulsa();
        EXPECT_FALSE(f.Cargado());
        hechos_.push_back("ventana");
      },
      Acciones());
  // The stored language, the messages and the Menu texts now all come from "Prueba".
  EXPECT_EQ(LenguajeActual(), "Prueba");
  EXPECT_EQ(Msg(1), "Floor");
  EXPECT_EQ(menu_.Caption(), "Works");
  EXPECT_EQ(menu_["Label1"].Caption(), "Works:");
  // The steps ran in this order: save, the window, the selection (already in the new language),
  // then the texts.
  EXPECT_EQ(hechos_, (std::vector<std::string>{"guarda", "ventana", "seleccion Floor", "textos"}));

  // The window itself now opens in the new language.
  FrmIdioma g;
  // A new window reads the stored language: its title comes from the new pack and the list selects
  // "Prueba".
  g.Carga();
  EXPECT_EQ(g.Caption(), "Language");
  EXPECT_EQ(g["List1"].ListIndex(), 1);
}

TEST_F(IdiomaTest, SinPaqueteCompletoAceptarNoHaceNadaYCancelarRecarga) {
  // The current language has its messages but no window texts: not offered,
  // yet the messages still reload from it after the window.
  Pack("Español", "Planta", "");
  // Changed so that the later "seleccion Planta" proves the messages were reloaded after the
  // window.
  Msg(1) = "cambiado";
  CambiaIdioma(
      [this] {
        FrmIdioma f;
        f.Carga();
        EXPECT_EQ(f["List1"].ListCount(), 0);
        // With an empty list, Accept is ignored and the window stays open.
        f["Cmdacepta"].UsuarioPulsa();
        EXPECT_TRUE(f.Cargado());
        f["Cmdcancela"].UsuarioPulsa();
        EXPECT_FALSE(f.Cargado());
        EXPECT_FALSE(f.Elegido());
      },
      Acciones());
  // Nothing was stored as the language setting.
  EXPECT_EQ(Ajustes().Lee("Zelvarin4", "Preferencias", "Lenguaje"), std::nullopt);
  // No "ventana" entry appears because this window never records one; the other steps still run in
  // order.
  EXPECT_EQ(hechos_, (std::vector<std::string>{"guarda", "seleccion Planta", "textos"}));
  EXPECT_TRUE(Cajas().empty());
}

// Without an "lng" folder, the list is empty and one box names the missing path. Accept does
// nothing and Cancel closes.
TEST_F(IdiomaTest, SinCarpetaDeIdiomas) {
  FrmIdioma f;
  f.Carga();
  EXPECT_EQ(f["List1"].ListCount(), 0);
  ASSERT_EQ(Cajas().size(), 1u);
  EXPECT_EQ(Cajas()[0], Msg(1896) + "\r\n" + Lng());
  f["Cmdacepta"].UsuarioPulsa();
  EXPECT_TRUE(f.Cargado());
  f["Cmdcancela"].UsuarioPulsa();
  EXPECT_FALSE(f.Cargado());
}

}  // namespace
}  // namespace zv
