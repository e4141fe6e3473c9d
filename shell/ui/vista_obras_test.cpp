// The works windows on screen: typed into and clicked as a user does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "controls/ui/enlace_dibujados.h"
#include "core/ajustes.h"
#include "core/carpetas.h"
#include "core/cp1252.h"
#include "core/datos_generales.h"
#include "core/idioma_form.h"
#include "core/mensajes.h"
#include "core/ui/modal_test.h"
#include "shell/entorno_obras_prueba.h"
#include "shell/ui/menu_obras.h"
#include "shell/ui/vista_borra_est.h"
#include "shell/ui/vista_copiar_obra.h"
#include "shell/ui/vista_idioma.h"
#include "shell/ui/vista_nueva_est.h"
#include "tests/support/teclado_qt.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// Looks up a descendant by object name. When none matches, the test records a failure naming it
// and the null pointer is still returned.
template <class W>
W* Hijo(QWidget* w, const char* nombre) {
  W* h = w->findChild<W*>(nombre);
  EXPECT_NE(h, nullptr) << nombre;
  return h;
}

using prueba::Clic;
using prueba::Teclea;

// Points the works window at the fixture's works folder and logs each refresca and selecciona call
// in hechos_, so tests can check which callbacks ran and in what order.
class VistaObrasTest : public prueba::EntornoObras {
 protected:
  VistaObrasTest() {
    RegistraControlesDibujados();
    ventana_.carpeta = Obras();
    ventana_.refresca = [this] { hechos_.push_back("refresca"); };
    ventana_.selecciona = [this](const std::string& n) {
      hechos_.push_back("selecciona " + n);
      // What the main window does on opening a work without building data.
      Datos = DatosPorDefecto(UnidadesDefecto);
    };
  }
  VentanaObras ventana_;
  std::vector<std::string> hechos_;
};

// An existing Obra_01 makes the window propose Obra_02, selected so that typing replaces it, and
// the '?' typed is dropped from the name. The radio choices made in the window are what set the
// unit-system and code-year globals once it is accepted.
TEST_F(VistaObrasTest, NuevaObraTecnicaConEhe98) {
  SistemaUnidades = 0;
  UnidadesDefecto = 0;
  EHE = 2008;
  CreaObra("Obra_01");
  AlAparecer<VistaNuevaEst>([](VistaNuevaEst* v) {
    auto* nombre = Hijo<QLineEdit>(v, "Nuev");
    EXPECT_EQ(nombre->selectedText().toStdString(), "Obra_02");
    Teclea(nombre, "Casa?1");  // replaces the selected proposal
    EXPECT_EQ(nombre->text().toStdString(), "Casa1");
    Hijo<QRadioButton>(v, "OpSistema(1)")->click();
    Hijo<QRadioButton>(v, "OpEHE(0)")->click();
    Teclea(Hijo<QLineEdit>(v, "Text1"), "Vivienda");
    Hijo<QPushButton>(v, "si")->click();
  });
  // AlAparecer's callback runs while the window is open modally, so NuevaObra returns only after
  // the click on si.
  EXPECT_EQ(NuevaObra(ventana_, false), "Casa1");
  const std::string obra = Obra("Casa1");
  // The description file holds the typed text after Msg(204) and the other four message headings,
  // each line ended by CRLF and stored in the Windows-1252 encoding.
  EXPECT_EQ(Lee(obra + "/DESCR.~CE"),
            Utf8ACp1252(Msg(204) + "Vivienda\r\n" + Msg(205) + "\r\n" + Msg(206) + "\r\n" +
                        Msg(207) + "\r\n" + Msg(208) + "\r\n"));
  EXPECT_TRUE(fs::is_regular_file(obra + "/Descripcion.lCE"));
  EXPECT_EQ(hechos_, (std::vector<std::string>{"refresca", "selecciona Casa1"}));
  EXPECT_EQ(SistemaUnidades, 1);
  EXPECT_EQ(UnidadesDefecto, 1);
  EXPECT_EQ(EHE, 1998);
}

// Choices made before cancelling leave the globals as they were, create no folder and call neither
// callback.
TEST_F(VistaObrasTest, CancelarLaNuevaObra) {
  SistemaUnidades = 1;
  UnidadesDefecto = 1;
  EHE = 1998;
  AlAparecer<VistaNuevaEst>([](VistaNuevaEst* v) {
    Hijo<QRadioButton>(v, "OpSistema(0)")->click();
    Hijo<QRadioButton>(v, "OpEHE(1)")->click();
    Hijo<QPushButton>(v, "cancelar")->click();
  });
  EXPECT_EQ(NuevaObra(ventana_, false), std::nullopt);
  EXPECT_TRUE(hechos_.empty());
  EXPECT_TRUE(fs::is_empty(Obras()));
  EXPECT_EQ(SistemaUnidades, 1);
  EXPECT_EQ(UnidadesDefecto, 1);
  EXPECT_EQ(EHE, 1998);
}

TEST_F(VistaObrasTest, CopiarYBorrar) {
  const std::string obra = CreaObra("Casa");
  Escribe(obra + "/Viga.~HJ", "v");
  // The copy window proposes the source's own name, selected; Enter in the name box confirms as si
  // would.
  AlAparecer<VistaCopiar>([](VistaCopiar* v) {
    auto* nombre = Hijo<QLineEdit>(v, "Nuev");
    EXPECT_EQ(nombre->selectedText().toStdString(), "Casa");
    Teclea(nombre, "Copia");
    QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(nombre, &intro);  // Enter copies
  });
  EXPECT_EQ(CopiaObra(ventana_, "Casa", false), "Copia");
  EXPECT_EQ(Lee(Obra("Copia") + "/Viga.~HJ"), "v");
  EXPECT_EQ(hechos_, (std::vector<std::string>{"refresca", "selecciona Copia"}));

  hechos_.clear();
  // Deleting moves the folder, contents intact, into the trash; the list is refreshed but nothing
  // is selected.
  AlAparecer<VistaBorraEst>([](VistaBorraEst* v) { Hijo<QPushButton>(v, "si")->click(); });
  EXPECT_TRUE(BorraObra(ventana_, "Casa", false));
  EXPECT_FALSE(fs::exists(obra));
  EXPECT_EQ(Lee(EnPapelera("Casa") + "/Viga.~HJ"), "v");
  EXPECT_EQ(hechos_, std::vector<std::string>{"refresca"});
}

// A temporary program folder holds two languages: the real Español files and a Prueba set whose
// messages and form texts are written here.
TEST_F(VistaObrasTest, ElegirOtroIdioma) {
  const std::string antes = CarpetaPrograma();
  const std::string lng = tmp_ / "programa" + "/lng";
  fs::create_directories(lng + "/Español");
  fs::copy(antes + "/lng/Español/MsgZelva.txt", lng + "/Español/");
  fs::copy(antes + "/lng/Español/LngForms.txt", lng + "/Español/");
  Escribe(lng + "/Prueba/MsgZelva.txt", "Floor\r\n");
  Escribe(lng + "/Prueba/LngForms.txt",
          "Menu [Form]\r\n.Caption\tWorks\r\nLabel1 [Label]\t.Caption\tWorks:\r\n\r\n");
  FijaCarpetaPrograma(tmp_ / "programa");
  Formulario menu("Menu");
  menu.Crea("Label", "Label1").FijaCaption("Obras");
  AlAparecer<VistaIdioma>([](VistaIdioma* v) {
    auto* lista = Hijo<QListWidget>(v, "List1");
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->currentRow(), 0);
    // A click on the second language, then Accept.
    Clic(lista->viewport(), lista->visualItemRect(lista->item(1)).center());
    Clic(v->findChild<QWidget*>("Cmdacepta"));
  });
  // The third member reloads the menu form's captions in the chosen language.
  EligeIdioma({nullptr, nullptr, [&] { CargaIdiomaForm(menu, false); }}, false);
  FijaCarpetaPrograma(antes);
  EXPECT_EQ(LenguajeActual(), "Prueba");
  EXPECT_EQ(Msg(1), "Floor");
  EXPECT_EQ(menu["Label1"].Caption(), "Works:");
  // Reloads the messages from the restored program folder so later tests do not see the Prueba
  // texts.
  CargaMensajes();
}

// EnlazaMenuObras binds each named menu item to the works commands; the lambdas supply the chosen
// work and collect the created ones.
TEST_F(VistaObrasTest, ComandosDelMenu) {
  Formulario menu("Menu");
  for (const char* i : {"Nueva", "Copi", "Eliminar", "Idioma", "Sistema_Unidades"})
    menu.Crea("Menu", i);
  for (const char* i : ItemsPreferencias) menu.Crea("Menu", i);
  std::string elegida;
  std::vector<std::string> creadas;
  bool encima = false;
  EnlaceMenuObras e;
  e.ventana = [this] { return ventana_; };
  e.obra_elegida = [&] { return elegida; };
  e.obra_creada = [&](const std::string& n) { creadas.push_back(n); };
  e.preferencias.en_primer_plano = &encima;
  EnlazaMenuObras(menu, e);

  // Copy and delete need a chosen work.
  menu["Copi"].UsuarioPulsa();
  menu["Eliminar"].UsuarioPulsa();
  EXPECT_TRUE(hechos_.empty());

  AlAparecer<VistaNuevaEst>([](VistaNuevaEst* v) { Hijo<QPushButton>(v, "si")->click(); });
  // With the works folder empty the proposed name is Obra_01, which reaches obra_creada.
  menu["Nueva"].UsuarioPulsa();
  EXPECT_EQ(creadas, std::vector<std::string>{"Obra_01"});

  elegida = "Obra_01";
  AlAparecer<VistaBorraEst>([](VistaBorraEst* v) { Hijo<QPushButton>(v, "si")->click(); });
  menu["Eliminar"].UsuarioPulsa();
  EXPECT_FALSE(fs::exists(Obra("Obra_01")));

  // The preference items answer too.
  menu["VerCarp"].UsuarioPulsa();
  // The VerCarp preference item stores Si under Preferencias/VerCarpetas in the Zelvarin4
  // settings.
  EXPECT_EQ(GetSetting("Zelvarin4", "Preferencias", "VerCarpetas"), "Si");
}

}  // namespace
}  // namespace zv
