// The main window on its model: works list, choosing a work, contents,
// description, screen check, menus and the dispatcher's cycle.
#include "shell/menu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/ajustes.h"
#include "core/idioma_form.h"
#include "core/mensajes.h"
#include "core/rutas.h"
#include "core/tipos_elemento.h"
#include "listing/linea_rtf.h"
#include "shell/common/aplicacion.h"
#include "shell/entorno_prueba_shell.h"
#include "shell/items_menu.h"
#include "shell/splash.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using prueba::EntornoShell;

class MenuPrincipal : public EntornoShell {
 protected:
  MenuPrincipal() {
    app_.Registra("Menu", [this] { return std::make_unique<Menu>(app_); });
  }
  Menu& Abre() { return AbreEn(app_); }
  // A main window of its own controller, for tables of cases.
  static Menu& AbreEn(Aplicacion& a) {
    a.Registra("Menu", [&a] { return std::make_unique<Menu>(a); });
    a.Muestra("Menu");
    Menu* m = a.Ventana<Menu>("Menu");
    EXPECT_NE(m, nullptr);
    return *m;
  }
  // Registers a stand-in element window for a code.
  void RegistraElemento(const std::string& codigo) {
    app_.Registra(codigo, [this] {
      auto f = std::make_unique<Formulario>("frmPrueba");
      f->Crea("TextBox", "txtTitulo");
      f->OnForm(Evento::Load, [this] { ++cargas_elemento_; });
      return f;
    });
  }
  static int Elige(Menu& m, const std::string& obra) {
    Control& l = m.C("List1");
    for (int i = 0; i < l.ListCount(); ++i)
      if (l.List(i) == obra) {
        l.UsuarioElige(i);
        return i;
      }
    ADD_FAILURE() << obra << " not listed";
    return -1;
  }
  std::string Descr(const std::string& obra) { return Lee(Obra(obra) + "/DESCR.~CE"); }

  Aplicacion app_;
  int cargas_elemento_ = 0;
};

TEST_F(MenuPrincipal, ListsOnlyVisibleSubFoldersHoldingADescription) {
  CreaObra("Casa");
  CreaObra("almacen", "", "descr.~ce");
  CreaObra(".oculta");
  fs::create_directories(Obra("Sin descripcion"));
  Escribe(Obras() + "/descr.~ce", "");  // the works folder itself is no work
  fs::create_directories(Obra("Carpeta/descr.~ce"));  // a folder of that name is no file
  fs::create_symlink(Obra("no existe"), Obra("enlace roto"));
  fs::create_symlink(Obra("bucle"), Obra("bucle"));
  Menu& m = Abre();
  EXPECT_EQ(m.C("List1").Items(), (std::vector<std::string>{"almacen", "Casa"}));
  EXPECT_EQ(m.C("List1").ListIndex(), -1);
  EXPECT_EQ(m.Caption(), Msg(136));
  EXPECT_EQ(Errores(), 0);
}

TEST_F(MenuPrincipal, ChoosingAWorkReadsItsBuildingDataOrRefusesIt) {
  struct Caso {
    const char* version;  // "" = no building-data file
    bool abierta;
    int aviso_1750;
  };
  const Caso casos[] = {{"", true, 0}, {"4.03", true, 0}, {"3.5", true, 0},
                        {"3.4", false, 1}, {"9.99", false, 0}};
  UnidadesDefecto = 1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.version);
    ui_->Limpia();
    fs::remove_all(Obra("Casa"));
    CreaObra("Casa", "Viviendas");
    if (*c.version) DatosVersion(Obra("Casa"), c.version);
    SistemaUnidades = 0;
    Aplicacion a;
    Menu& m = AbreEn(a);
    Elige(m, "Casa");
    EXPECT_EQ(m.C("List1").ListIndex() >= 0, c.abierta);
    EXPECT_EQ(m.C("Hormigon").Visible(), c.abierta);
    EXPECT_EQ(m.C("descr").Enabled(), c.abierta);
    EXPECT_EQ(Mensajes(Msg(1750)), c.aviso_1750);
    if (c.abierta) {
      EXPECT_EQ(m.Caption(), "   " + AcortaRuta(Obra("Casa"), 70));
      EXPECT_EQ(m.C("descr").Text(), "Viviendas");
      EXPECT_EQ(CarpetaObra, Obra("Casa"));
    } else {
      EXPECT_EQ(m.Caption(), Msg(136));
      EXPECT_EQ(CarpetaObra, Obras() + "/");
    }
    if (!*c.version) {
      EXPECT_EQ(SistemaUnidades, 1) << "defaults take UnidadesDefecto";
    }
  }
}

TEST_F(MenuPrincipal, ContentsListGroupsFilesByElementType) {
  CreaObra("Casa", "x");
  DatosVersion(Obra("Casa"), "4.03");
  Escribe(Obra("Casa") + "/Viga 1.~HJ", "");
  Escribe(Obra("Casa") + "/Viga 1.lHJ", "");       // a listing: not shown
  Escribe(Obra("Casa") + "/Descripcion.lCE", "");  // idem
  Escribe(Obra("Casa") + "/Acciones.~CK", "");
  Menu& m = Abre();
  Elige(m, "Casa");
  // Row 1 is the work's own files, with the actions (row 2, same name) under
  // the same heading, row 16 the continuous concrete beam.
  EXPECT_EQ(m.C("Outlin").Items(),
            (std::vector<std::string>{TiposNombre[1], " · " + Msg(178), " · " + Msg(179),
                                      " · Acciones", TiposNombre[16], " · Viga 1"}));
  EXPECT_FALSE(m.C("tachado").Visible());
}

TEST_F(MenuPrincipal, SmallScreensAreWarnedOnEveryLoad) {
  struct Caso {
    int ancho, alto;
    bool aviso;
  };
  for (const Caso& c : {Caso{1024, 576, true}, Caso{1024, 600, false}, Caso{800, 600, false},
                        Caso{799, 1200, true}}) {
    SCOPED_TRACE(std::to_string(c.ancho) + "x" + std::to_string(c.alto));
    ui_->Limpia();
    Menu::FijaTamanoPantalla([c] { return std::pair{c.ancho, c.alto}; });
    Aplicacion a;
    AbreEn(a);
    const std::string texto =
        Msg(137) + std::to_string(c.ancho) + "x" + std::to_string(c.alto) + Msg(138);
    ASSERT_EQ(Mensajes(texto), c.aviso ? 1 : 0);
    if (c.aviso) {
      EXPECT_EQ(ui_->registros()[0].titulo, Msg(139));
      EXPECT_EQ(ui_->registros()[0].icono, Icono::Critico);
    }
  }
}

TEST_F(MenuPrincipal, DescriptionListingHasHeaderTitlesOneLinePerTextLineAndEnd) {
  CreaObra("Casa", "Viviendas {A}\r\nCalle \\ 3\r\nÚltima");
  CreaObra("Vacia");
  Menu& m = Abre();
  m.DescripcionRtf(Obra("Casa"));
  ListadoRtf esperado;
  esperado.Linea("Tit1", Msg(145)).Linea("Tit2", Msg(146));
  // User text is escaped: braces and backslashes are literal characters.
  for (const char* t : {"Viviendas \\{A\\}", "Calle \\\\ 3", "Última"})
    esperado.Linea("Tex1", t);
  esperado.Cierra();
  EXPECT_EQ(Lee(Obra("Casa") + "/Descripcion.lCE"), esperado.Bytes());

  m.DescripcionRtf(Obra("Vacia"));
  ListadoRtf vacio;
  vacio.Linea("Tit1", Msg(145)).Linea("Tit2", Msg(146)).Cierra();
  EXPECT_EQ(Lee(Obra("Vacia") + "/Descripcion.lCE"), vacio.Bytes());
}

TEST_F(MenuPrincipal, HintGivesWayToTheFirstTypedCharacter) {
  CreaObra("Vacia");
  CreaObra("Dice no", "No");
  Menu& m = Abre();
  Elige(m, "Dice no");
  EXPECT_EQ(m.C("descr").Text(), "No");  // a description, not the hint
  EXPECT_FALSE(m.MuestraPista());

  Elige(m, "Vacia");
  EXPECT_TRUE(m.MuestraPista());
  EXPECT_EQ(m.C("descr").Text(), Msg(140));
  EXPECT_EQ(m.C("descr").ForeColor(), m.C("List1").BackColor());
  m.GuardaDescr();  // leaving without typing writes nothing
  EXPECT_EQ(Descr("Vacia"), "");
  EXPECT_FALSE(fs::exists(Obra("Vacia") + "/Descripcion.lCE"));

  m.C("descr").UsuarioTeclea("Nave");
  EXPECT_EQ(m.C("descr").Text(), "Nave");
  EXPECT_FALSE(m.MuestraPista());
  EXPECT_TRUE(m.DescripcionCambiada());
  m.C("descr").SetFocus();
  m.C("List1").SetFocus();  // leaving the box saves
  EXPECT_EQ(Descr("Vacia"), "Nave\r\n");
  EXPECT_TRUE(fs::exists(Obra("Vacia") + "/Descripcion.lCE"));
}

TEST_F(MenuPrincipal, AnEditIsSavedIntoTheWorkItWasLoadedFrom) {
  CreaObra("Primera", "Uno");
  CreaObra("Segunda", "Dos");
  Menu& m = Abre();
  Elige(m, "Primera");
  m.C("descr").UsuarioEscribe("Uno\nrevisada");
  // No focus change first: choosing another work must still save the edit.
  Elige(m, "Segunda");
  EXPECT_EQ(Descr("Primera"), "Uno\r\nrevisada\r\n");
  EXPECT_EQ(Descr("Segunda"), "Dos");
  EXPECT_EQ(m.C("descr").Text(), "Dos");
  EXPECT_FALSE(m.DescripcionCambiada());
}

TEST_F(MenuPrincipal, ItemsWithoutAWindowOrCommandAreDisabled) {
  CreaObra("Casa");
  RegistraElemento("HVIG");
  RegistraElemento("TALU");
  Menu::RegistraExtension([](Menu& m) { m.On("Nueva", Evento::Click, [] {}); });
  Menu& m = Abre();
  EXPECT_FALSE(m.C("Hormigon").Visible());
  EXPECT_FALSE(m.C("VigasH").Enabled());  // needs a work
  EXPECT_TRUE(m.C("Taludes").Enabled());
  EXPECT_FALSE(m.C("mnuEscal").Enabled());
  EXPECT_TRUE(m.C("Nueva").Enabled());
  EXPECT_FALSE(m.C("Copi").Enabled());
  EXPECT_FALSE(m.C("Busca").Enabled());
  EXPECT_FALSE(m.C("mnuHormig").Enabled());
  EXPECT_TRUE(m.C("Salir").Enabled());
  EXPECT_FALSE(m.C("mnuBasas").Visible());
  EXPECT_FALSE(m.C("mnuDatosProy").Visible());
  Elige(m, "Casa");
  EXPECT_TRUE(m.C("Hormigon").Visible());
  EXPECT_TRUE(m.C("VigasH").Enabled());
  EXPECT_FALSE(m.C("PilaresH").Enabled());
  EXPECT_FALSE(m.C("Copi").Enabled());
  EXPECT_FALSE(m.C("mnuDatosProy").Visible());
  EXPECT_FALSE(m.C("Sistema_Unidades").Enabled());
}

TEST_F(MenuPrincipal, ElementItemReplacesTheMainWindowAndClosingBringsItBack) {
  CreaObra("Casa", "Antes");
  RegistraElemento("HVIG");
  Menu& m = Abre();
  Elige(m, "Casa");
  m.C("descr").UsuarioEscribe("Después");
  m.C("VigasH").UsuarioPulsa();

  EXPECT_EQ(Descr("Casa"), Utf8ACp1252("Después\r\n"));
  EXPECT_EQ(GetSetting("Zelvarin4", "Obra", "Nombre"), "Casa");
  EXPECT_EQ(GetSetting("Zelvarin4", "Obra", "Directorio"), Obras());
  EXPECT_EQ(TemaAyuda, "HVIG");
  EXPECT_EQ(CodigoElemento, "");
  EXPECT_FALSE(FinDelPrograma);
  EXPECT_EQ(app_.Ventana("Menu"), nullptr);
  Formulario* elemento = app_.Ventana("HVIG");
  ASSERT_NE(elemento, nullptr);
  EXPECT_TRUE(elemento->Visible());
  EXPECT_EQ(cargas_elemento_, 1);
  app_.ProcesaPendientes();
  EXPECT_FALSE(app_.Terminada());

  elemento->Descarga();
  app_.ProcesaPendientes();
  Menu* nuevo = app_.Ventana<Menu>("Menu");
  ASSERT_NE(nuevo, nullptr);
  EXPECT_TRUE(nuevo->Visible());
  EXPECT_EQ(nuevo->C("List1").Text(), "Casa");
  EXPECT_EQ(nuevo->C("descr").Text(), "Después");
  EXPECT_TRUE(nuevo->C("Hormigon").Visible());

  // The code was used up: closing now ends the program, after saving.
  nuevo->C("descr").UsuarioEscribe("Final");
  nuevo->C("Salir").UsuarioPulsa();
  EXPECT_TRUE(FinDelPrograma);
  EXPECT_EQ(Descr("Casa"), "Final\r\n");
  app_.ProcesaPendientes();
  EXPECT_TRUE(app_.Terminada());
  EXPECT_EQ(cargas_elemento_, 1);
}

// The settlement window's item stays hidden, yet its code opens it.
TEST_F(MenuPrincipal, TheHiddenSettlementCodeOpensItsWindow) {
  CreaObra("Casa", "Texto");
  RegistraElemento("TASI");
  Menu& m = Abre();
  Elige(m, "Casa");
  EXPECT_FALSE(m.C("mnuAsientos").Visible());
  EXPECT_FALSE(EsCodigoElemento("TASI"));
  EXPECT_TRUE(DespachaCodigoElemento("TASI"));
  EXPECT_FALSE(DespachaCodigoElemento("tasi"));
  EXPECT_FALSE(DespachaCodigoElemento("ZVFL"));
  CodigoElemento = "TASI";
  m.Descarga();
  EXPECT_FALSE(FinDelPrograma);
  EXPECT_EQ(TemaAyuda, "TASI");
  EXPECT_NE(app_.Ventana("TASI"), nullptr);
  EXPECT_EQ(cargas_elemento_, 1);
}

TEST_F(MenuPrincipal, UnloadWithoutAWorkOrAfterTheEndSavesAccordingly) {
  CreaObra("Casa", "Texto");
  {
    Menu& m = Abre();
    CodigoElemento = "hvig";  // codes are exact: a wrong case is no code
    RegistraElemento("HVIG");
    m.Descarga();
    EXPECT_TRUE(FinDelPrograma);
    EXPECT_EQ(TemaAyuda, "hvig");
    EXPECT_EQ(GetSetting("Zelvarin4", "Obra", "Directorio"), Obras());
    EXPECT_EQ(GetSetting("Zelvarin4", "Obra", "Nombre", "<nada>"), "");
    EXPECT_EQ(cargas_elemento_, 0);
  }
  app_.ProcesaPendientes();
  (*ajustes_).Limpia();
  Aplicacion otra;
  // The ending flag set (an installer started): nothing is saved.
  AbreEn(otra).Descarga();
  EXPECT_EQ(GetSetting("Zelvarin4", "Obra", "Directorio", "<nada>"), "<nada>");
}

TEST_F(MenuPrincipal, VanishingFoldersRefreshTheListWithAMessage) {
  CreaObra("Casa", "Texto");
  CreaObra("Otra", "Dos");
  Menu& m = Abre();
  Elige(m, "Casa");
  m.C("descr").UsuarioEscribe("Cambio");
  fs::remove_all(Obras());
  // The whole works folder has gone: the edited work's description cannot
  // be saved, and the work clicked has gone too; one message each.
  Elige(m, "Otra");
  EXPECT_EQ(Mensajes(Msg(1754)), 1);
  EXPECT_EQ(Mensajes(Msg(1752)), 1);
  EXPECT_EQ(ui_->registros().size(), 2u);
  EXPECT_TRUE(m.C("List1").Items().empty());

  ui_->Limpia();
  m.C("Dire").UsuarioEscribe(tmp_ / "no existe");
  EXPECT_EQ(Mensajes(Msg(1753)), 1);
  EXPECT_TRUE(m.C("List1").Items().empty());
  EXPECT_EQ(m.Caption(), Msg(136));
  EXPECT_EQ(Errores(), 0);
}

TEST_F(MenuPrincipal, LanguagePackSectionsApplyWholeToBothWindows) {
  Menu& m = Abre();
  // A line that does not fit its control stops the section there: every
  // line must apply.
  EXPECT_EQ(CargaIdiomaForm(m, false), 0);
  EXPECT_EQ(m.C("Hormigon").Caption(), " Hormigón ");
  EXPECT_EQ(m.C("Label6").Caption(), "Descripción");
  Splash s(app_);
  EXPECT_EQ(CargaIdiomaForm(s, false), 0);
  EXPECT_EQ(s.Caption(), "Zelvarin 4");
}

}  // namespace
}  // namespace zv
