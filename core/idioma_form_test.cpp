#include "core/idioma_form.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/ajustes.h"
#include "core/carpetas.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// A program folder of its own with in-memory settings; Msg restored after.
class Packs : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zv_packs_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    antes_carpeta_ = CarpetaPrograma();
    FijaCarpetaPrograma(dir_.string());
    for (int i = 0; i <= MsgMax; ++i) msg_[i] = Msg(i);
  }
  void TearDown() override {
    for (int i = 0; i <= MsgMax; ++i) Msg(i) = msg_[i];
    FijaCarpetaPrograma(antes_carpeta_);
    fs::remove_all(dir_);
  }
  void Pack(const std::string& lengua, const std::string& fichero,
            const std::vector<std::string>& lineas) {
    fs::create_directories(dir_ / "lng" / lengua);
    EscribeLineasCp1252((dir_ / "lng" / lengua / fichero).string(), lineas);
  }
  AjustesMemoriaInstalados ajustes_;
  fs::path dir_;
  std::string antes_carpeta_;
  std::string msg_[MsgMax + 1];
};

// The test window: every kind the file's vocabulary names.
struct Ventana {
  Formulario f{"frmPrueba"};
  std::vector<std::string> cambios;
  Ventana() {
    f.FijaCaption("Prueba");
    f.Crea("Label", "Label1").FijaCaption("Etiqueta");
    f.Crea("TextBox", "txtTitulo").FijaText("Viga");
    for (int i = 0; i <= 2; ++i) f.Crea("TextBox", "TxtQ", i).FijaText("0");
    f.Crea("ComboBox", "CmbAmb").FijaLista({"I ", "IIa", "IIb"});
    f.Crea("ComboBox", "CmbRecub").FijaLista({"15", "20"}).FijaTag("nolngpack");
    f.Crea("ListBox", "List1").FijaLista({"uno"});
    f.Crea("CheckBox", "ChVigIzq").FijaValue(2).FijaCaption("Viga izq.");
    f.Crea("OptionButton", "Op", 0).FijaCaption("A");
    f.Crea("OptionButton", "Op", 1).FijaCaption("B");
    f.Crea("UCNumDiamSep", "UCArCer", 0).FijaProp("NumBarras", "1");
    f.Crea("CommandButton", "CmdAceptar").FijaCaption("OK");
    f.Crea("UCButton", "CmdCalcular").FijaCaption("Calc");
    f.Crea("UCframe", "UCframe1").FijaCaption("Marco");
    f.Crea("Frame", "Frame1").FijaCaption("Grupo");
    f.Crea("Menu", "mnuArchivo").FijaCaption("File");
    f.Crea("DirListBox", "Dir1");
    f.Crea("ListView", "LV1").FijaColumnas({"c1", "c2"});
    f.Crea("TabStrip", "TS1").FijaPestanas({"t1", "t2"});
    f.Crea("RichTextBox", "RichTextBox1");
    f.On("TxtQ", Evento::Change, [this](Control& c) { cambios.push_back(c.NombreCompleto()); });
  }
};

TEST_F(Packs, LanguageWindowSectionFirstHeaderWinsAndOtherSectionsAreNeverApplied) {
  Pack("Español", "LngForms.txt",
       {"comentario libre entre secciones", "frmOtra [Form]", ".Caption\tOtra",
        "Label1 [Label]\t.Caption\tNo", "", "frmidioma [Form]", ".Caption\tCaja distinta", "",
        "frmIdioma [Form]", ".Caption\tElegir idioma", "Label1 [Label]\t.Caption\tIdiomas:",
        "Cmdacepta [UCButton]\t.Caption\tAceptar", "Cmdcancela [UCButton]\t.Caption\tCancelar", "",
        "frmIdioma [Form]", ".Caption\tSegunda", ""});
  Formulario f("frmIdioma");
  f.Crea("Label", "Label1");
  f.Crea("ListBox", "List1");
  f.Crea("UCButton", "Cmdacepta");
  f.Crea("UCButton", "Cmdcancela");
  EXPECT_EQ(CargaIdiomaForm(f), 0);
  EXPECT_EQ(f.Caption(), "Elegir idioma");
  EXPECT_EQ(f["Label1"].Caption(), "Idiomas:");
  EXPECT_EQ(f["Cmdacepta"].Caption(), "Aceptar");
  EXPECT_EQ(f["Cmdcancela"].Caption(), "Cancelar");
}

TEST_F(Packs, EveryKindTakesItsTexts) {
  Pack("Español", "LngForms.txt",
       {"frmPrueba [Form]  texto tras la cabecera",
        ".Caption\tVentana",
        "\tLabel1 [Label]\t\t.Caption\tPlanta",  // indented, runs of TABs
        "\t.Tooltip\tAyuda etiqueta",            // continuation line
        "\t.Text\tsin efecto",
        "txtTitulo [TextBox]\t.Text\tViga 1",
        ".Tooltip\tTítulo",
        ".Caption\tsin efecto",
        "TxtQ(2) [TextBox]\t.Text\t2,5",
        "CmbAmb [ComboBox] /3\t.L0\tI",
        ".x2\tIIb-",
        ".Tooltip\tExposición",
        "List1 [ListBox] /1\t.L0\tprimero",
        "ChVigIzq [CheckBox]\t.Caption\tContinúa",
        "Op(1) [OptionButton]\t.Caption\tOpción B",
        "CmdAceptar [CommandButton]\t.Caption\tAceptar",
        "CmdCalcular [UCButton]\t.Caption\tCALCULAR",
        ".Tooltip\tCalcula",
        "UCframe1 [UCframe]\t.Caption\tDatos iniciales",
        "Frame1 [Frame]\t.Tooltip\tMarco",
        "mnuArchivo [Menu]\t.Tooltip\tArchivo",
        "Dir1 [DirListBox]\t.Caption\tCarpetas",
        "LV1 [ListView] /2\t.C1\tNombre",
        ".C2\tTamaño",
        "TS1 [TabStrip] /2\t.v2\tSegunda",
        ".t1\tPrimera pestaña",
        ".x1\tsin efecto",
        "UCArCer(0) [UCNumDiamSep]\t.NumBarras\t9",  // a kind with no texts
        "RichTextBox1 [RichTextBox]\t.Text\tListado",
        "",
        "Label1 [Label]\t.Caption\ttarde"});
  Ventana v;
  EXPECT_EQ(CargaIdiomaForm(v.f), 0);
  Formulario& f = v.f;
  EXPECT_EQ(f.Caption(), "Ventana");
  EXPECT_EQ(f["Label1"].Caption(), "Planta");
  EXPECT_EQ(f["Label1"].ToolTipText(), "Ayuda etiqueta");
  EXPECT_EQ(f["txtTitulo"].Text(), "Viga 1");
  EXPECT_EQ(f["txtTitulo"].ToolTipText(), "Título");
  EXPECT_EQ(f("TxtQ", 2).Text(), "2,5");
  EXPECT_EQ(v.cambios, std::vector<std::string>{"TxtQ(2)"});  // texts fire Change
  EXPECT_EQ(f["CmbAmb"].Items(), (std::vector<std::string>{"I", "IIa", "IIb-"}));
  EXPECT_EQ(f["CmbAmb"].ToolTipText(), "Exposición");
  EXPECT_EQ(f["List1"].List(0), "primero");
  EXPECT_EQ(f["ChVigIzq"].Caption(), "Continúa");
  EXPECT_EQ(f["ChVigIzq"].Value(), 2);
  EXPECT_EQ(f("Op", 1).Caption(), "Opción B");
  EXPECT_EQ(f["CmdAceptar"].Caption(), "Aceptar");
  EXPECT_EQ(f["CmdCalcular"].Caption(), "CALCULAR");
  EXPECT_EQ(f["CmdCalcular"].ToolTipText(), "Calcula");
  EXPECT_EQ(f["UCframe1"].Caption(), "Datos iniciales");
  EXPECT_EQ(f["Frame1"].ToolTipText(), "Marco");
  EXPECT_EQ(f["mnuArchivo"].Caption(), "Archivo");
  EXPECT_EQ(f["Dir1"].ToolTipText(), "Carpetas");
  EXPECT_EQ(f["LV1"].Columna(1), "Nombre");
  EXPECT_EQ(f["LV1"].Columna(2), "Tamaño");
  EXPECT_EQ(f["TS1"].PestanaCaption(1), "t1");
  EXPECT_EQ(f["TS1"].PestanaCaption(2), "Segunda");
  EXPECT_EQ(f["TS1"].PestanaToolTip(1), "Primera pestaña");
  EXPECT_EQ(f("UCArCer", 0).Prop("NumBarras"), "1");
  EXPECT_EQ(f["RichTextBox1"].Text(), "Listado");
}

// Each case: section body after the header line; the code returned; what
// holds afterwards.
TEST_F(Packs, BadLinesStopTheSectionThereAndKeepWhatWasApplied) {
  struct Caso {
    const char* que;
    std::vector<std::string> seccion;
    int codigo;
    std::function<void(Formulario&)> comprueba;
  };
  const std::vector<Caso> casos = {
      {"nolngpack combo skipped, the rest applies",
       {".Caption\tV", "CmbRecub [ComboBox] /2\t.L0\tXX", ".L1\tYY", ".Tooltip\tno",
        "Label1 [Label]\t.Caption\tdespués"},
       0,
       [](Formulario& f) {
         EXPECT_EQ(f["CmbRecub"].Items(), (std::vector<std::string>{"15", "20"}));
         EXPECT_EQ(f["CmbRecub"].ToolTipText(), "");
         EXPECT_EQ(f["Label1"].Caption(), "después");
       }},
      {"unknown control",
       {".Caption\tV", "Label1 [Label]\t.Caption\tantes", "LabelX [Label]\t.Caption\tx",
        "CmdAceptar [CommandButton]\t.Caption\tno"},
       9,
       [](Formulario& f) {
         EXPECT_EQ(f.Caption(), "V");
         EXPECT_EQ(f["Label1"].Caption(), "antes");
         EXPECT_EQ(f["CmdAceptar"].Caption(), "OK");
       }},
      {"missing array member", {"", "TxtQ(7) [TextBox]\t.Text\t1"}, 340, nullptr},
      {"count 0 or none: items kept, tool tip applied",
       {".Caption\tV", "CmbAmb [ComboBox] /0\t.L0\tX", ".Tooltip\tT1", "List1 [ListBox]\t.L0\tY",
        "List1 [ListBox] /x\t.L0\tZ", ".Tooltip\tT2"},
       0,
       [](Formulario& f) {
         EXPECT_EQ(f["CmbAmb"].List(0), "I ");
         EXPECT_EQ(f["CmbAmb"].ToolTipText(), "T1");
         EXPECT_EQ(f["List1"].List(0), "uno");
         EXPECT_EQ(f["List1"].ToolTipText(), "T2");
       }},
      {"empty caption line, then the section goes on",
       {"", "Label1 [Label]\t.Caption\tsigue"},
       0,
       [](Formulario& f) {
         EXPECT_EQ(f.Caption(), "Prueba");
         EXPECT_EQ(f["Label1"].Caption(), "sigue");
       }},
      {"caption line of another key is a no-op, never a control line",
       {"Label1 [Label]\t.Caption\tno", "\t\t", "Label1 [Label]\t.Caption\tfuera"},
       0,
       [](Formulario& f) {
         EXPECT_EQ(f.Caption(), "Prueba");
         EXPECT_EQ(f["Label1"].Caption(), "Etiqueta");
       }},
      {"continuation before any control line",
       {".Caption\tV", ".Caption\tnada"},
       0,
       [](Formulario& f) { EXPECT_EQ(f["Label1"].Caption(), "Etiqueta"); }},
      {"descriptor without a kind",
       {".Caption\tV", "Label1\t.Caption\tx [y]"},
       5,
       [](Formulario& f) { EXPECT_EQ(f["Label1"].Caption(), "Etiqueta"); }},
      {"kind field of one character", {".Caption\tV", "Label1 [\t.Caption\tx"}, 5, nullptr},
      {"continuation whose value holds a bracket",
       {".Caption\tV", "Label1 [Label]\t.Caption\ta", ".Tooltip\t[b]",
        "CmdAceptar [CommandButton]\t.Caption\tno"},
       5,
       [](Formulario& f) {
         EXPECT_EQ(f["Label1"].Caption(), "a");
         EXPECT_EQ(f["Label1"].ToolTipText(), "");
         EXPECT_EQ(f["CmdAceptar"].Caption(), "OK");
       }},
      {"non-numeric index", {"", "TxtQ(a) [TextBox]\t.Text\t1"}, 13, nullptr},
      {"index without closing text", {"", "TxtQ( [TextBox]\t.Text\t1"}, 13, nullptr},
      {"index too large for a whole number",
       {"", "TxtQ(999999999) [TextBox]\t.Text\t1"},
       6,
       nullptr},
      {"item number beyond the list",
       {"", "CmbAmb [ComboBox] /1\t.L0\tuno", ".L3\tx", ".Tooltip\tno"},
       381,
       [](Formulario& f) {
         EXPECT_EQ(f["CmbAmb"].List(0), "uno");
         EXPECT_EQ(f["CmbAmb"].ToolTipText(), "");
       }},
      {"tab 0 of a tab strip", {"", "TS1 [TabStrip] /1\t.v0\tx"}, 381, nullptr},
      {"a caption on a control that takes none",
       {"", "txtTitulo [Label]\t.Caption\tx"},
       438,
       [](Formulario& f) { EXPECT_EQ(f["txtTitulo"].Text(), "Viga"); }},
      {"array member named without its index", {"", "TxtQ [TextBox]\t.Text\t1"}, 343, nullptr},
  };
  for (const auto& caso : casos) {
    std::vector<std::string> lineas = {"frmPrueba [Form]"};
    lineas.insert(lineas.end(), caso.seccion.begin(), caso.seccion.end());
    Pack("Español", "LngForms.txt", lineas);
    Ventana v;
    EXPECT_EQ(CargaIdiomaForm(v.f), caso.codigo) << caso.que;
    if (caso.comprueba) caso.comprueba(v.f);
  }
}

TEST_F(Packs, HeaderOnTheLastLineAppliesNothingAndIsNotReported) {
  GrabadoraInstalada ui;
  Pack("Español", "LngForms.txt", {"frmOtra [Form]", ".Caption\tX", "", "frmPrueba [Form]"});
  Ventana v;
  EXPECT_NE(CargaIdiomaForm(v.f, true), 0);
  EXPECT_EQ(v.f.Caption(), "Prueba");
  EXPECT_TRUE(ui->registros().empty());
}

TEST_F(Packs, ErrorsAreShownOnlyWhenAsked) {
  GrabadoraInstalada ui;
  Ventana v;
  EXPECT_EQ(CargaIdiomaForm(v.f, true), 0);  // no pack at all
  ASSERT_EQ(ui->registros().size(), 1u);
  EXPECT_EQ(ui->registros()[0].texto, "Cant find Language Pack");
  EXPECT_EQ(ui->registros()[0].titulo, "Load Language");
  EXPECT_EQ(ui->registros()[0].icono, Icono::Critico);

  Pack("Español", "LngForms.txt", {"frmPrueba [Form]", "", "LabelX [Label]\t.Caption\tx"});
  ui->Limpia();
  EXPECT_EQ(CargaIdiomaForm(v.f, false), 9);
  EXPECT_TRUE(ui->registros().empty());
  EXPECT_EQ(CargaIdiomaForm(v.f, true), 9);
  ASSERT_EQ(ui->registros().size(), 1u);
  EXPECT_EQ(ui->registros()[0].texto.rfind("Error loading Language File\r\n", 0), 0u);
  EXPECT_NE(ui->registros()[0].texto.find("LabelX"), std::string::npos);
}

TEST_F(Packs, LanguageIsReadFromTheSettingsOnEveryCall) {
  Pack("Español", "LngForms.txt", {"frmPrueba [Form]", ".Caption\tVentana", ""});
  Pack("English", "LngForms.txt", {"frmPrueba [Form]", ".Caption\tWindow", ""});
  Pack("Español", "MsgZelva.txt", {"uno", "dos"});
  Pack("English", "MsgZelva.txt", {"one"});
  Ventana v;
  CargaIdiomaForm(v.f);
  CargaMensajes();
  EXPECT_EQ(v.f.Caption(), "Ventana");
  EXPECT_EQ(Msg(1), "uno");
  SaveSetting("Zelvarin4", "Preferencias", "Lenguaje", "English");
  CargaIdiomaForm(v.f);
  CargaMensajes();
  EXPECT_EQ(v.f.Caption(), "Window");
  EXPECT_EQ(Msg(1), "one");
  EXPECT_EQ(Msg(2), "dos");  // the shorter file keeps the old language's later texts

  // A language name that would leave the packs opens nothing.
  fs::create_directories(dir_ / "lng");
  EscribeLineasCp1252((dir_ / "MsgZelva.txt").string(), {"fuera"});
  SaveSetting("Zelvarin4", "Preferencias", "Lenguaje", "..");
  CargaMensajes();
  EXPECT_EQ(Msg(1), "one");
  EXPECT_EQ(RutaIdioma("MsgZelva.txt"), "");
  SaveSetting("Zelvarin4", "Preferencias", "Lenguaje", "../lng/English");
  EXPECT_EQ(RutaIdioma("MsgZelva.txt"), "");
}

TEST_F(Packs, MessageFileBounds) {
  Msg(5) = "antes";
  Pack("Español", "MsgZelva.txt", {});
  CargaMensajes();
  EXPECT_EQ(Msg(5), "antes");  // empty file: nothing changes

  std::vector<std::string> largo;
  for (int k = 1; k <= MsgMax + 3; ++k) largo.push_back("m" + std::to_string(k));
  Pack("Español", "MsgZelva.txt", largo);
  CargaMensajes();
  EXPECT_EQ(Msg(0), msg_[0]);  // entry 0 is never filled
  EXPECT_EQ(Msg(1), "m1");
  EXPECT_EQ(Msg(MsgMax), "m" + std::to_string(MsgMax));
  EXPECT_THROW(Msg(MsgMax + 1), AppError);
  EXPECT_THROW(Msg(-1), AppError);

  Msg(7) = "asignado";  // an assignment stands until the next load
  EXPECT_EQ(Msg(7), "asignado");
  fs::remove(dir_ / "lng" / "Español" / "MsgZelva.txt");
  CargaMensajes();
  EXPECT_EQ(Msg(7), "asignado");  // missing file: unchanged
  Pack("Español", "MsgZelva.txt", largo);
  CargaMensajes();
  EXPECT_EQ(Msg(7), "m7");
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

TEST(PackEspanol, ShippedWindowTextsApply) {
  AjustesMemoriaInstalados ajustes;
  const std::string antes = CarpetaPrograma();
  FijaCarpetaPrograma(std::string(ZEL_SOURCE_DIR) + "/data");
  Formulario f("frmIdioma");
  f.Crea("Label", "Label1");
  f.Crea("UCButton", "Cmdacepta");
  f.Crea("UCButton", "Cmdcancela");
  EXPECT_EQ(CargaIdiomaForm(f), 0);
  FijaCarpetaPrograma(antes);
  EXPECT_EQ(f.Caption(), "Elegir idioma");
  EXPECT_EQ(f["Cmdcancela"].Caption(), "Cancelar");
}

}  // namespace
}  // namespace zv
