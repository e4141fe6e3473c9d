#include "core/elementos_ventana.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/ajustes.h"
#include "core/app_error.h"
#include "core/datos_generales.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/nombres.h"
#include "core/papelera_obra.h"
#include "core/tipos_elemento.h"
#include "tests/support/carpeta_temporal.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using prueba::CarpetaTemporal;
using Tipo = Interaccion_Registro::Tipo;
using Lista = std::vector<std::string>;

// A beam window with the skeleton every element window follows: a click on
// a title loads it while Cargando is set.
struct Viga {
  Formulario f{"frmVigHorm"};
  Lista cambios;  // TxtQ changes, with whether Cargando was set
  Viga() {
    f.Crea("TextBox", "txtTitulo");
    for (int i = 0; i < 3; ++i) f.Crea("TextBox", "TxtQ", i);
    f.Crea("UCNumDiamSep", "UCArCer", 0);
    f.Crea("ListBox", "List1");
    f.Crea("RichTextBox", "RichTextBox1");
    f.On("List1", Evento::Click, [this](Control& l) {
      MarcaCargando carga;
      std::string t = l.List(l.ListIndex());
      CargaElemento(f, t);
    });
    f.On("TxtQ", Evento::Change, [this](Control& c) {
      cambios.push_back(c.NombreCompleto() + (Cargando ? " cargando" : ""));
    });
  }
  Lista Items() { return f["List1"].Items(); }
};

class ElementosVentanaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RellenaTiposExt();
    previa_ = CarpetaObra;
    CarpetaObra = dir.ruta();
    papelera_ = InstalaPapelera([this](const std::string& ruta) {
      enviados.push_back(fs::path(ruta).filename().string());
      if (!papelera_funciona) return false;
      fs::remove(ruta);
      return true;
    });
    captura_ = InstalaSaveImage([this](const std::string& ruta, Formulario& w) {
      capturas.push_back(fs::path(ruta).filename().string() + " " + w.Nombre());
    });
  }
  void TearDown() override {
    CarpetaObra = previa_;
    InstalaPapelera(papelera_);
    InstalaSaveImage(captura_);
  }

  CarpetaTemporal dir;
  AjustesMemoriaInstalados ajustes;
  GrabadoraInstalada rec;
  Lista enviados, capturas;
  bool papelera_funciona = true;
  std::string previa_;
  FuncionPapelera papelera_;
  FuncionCaptura captura_;
};

TEST_F(ElementosVentanaTest, ListsListingsSortedAndSelectsTheExactTitle) {
  for (const char* n : {"V10.LHJ", "V2.lhj", "V1.lHJ", "Muro.lHK", "V3.~HJ", "V1.lHJ.bak"})
    dir.Crea(n, "x");
  fs::create_directory(dir / "Carpeta.lHJ");
  Viga v;
  struct Caso {
    std::optional<std::string> titulo;
    int indice;
  };
  const Caso casos[] = {{std::nullopt, -1}, {"V1", 0}, {"V10", 1}, {"v10", -1}, {"V3", -1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo.value_or("(none)"));
    RellenaLista(dir.ruta(), "lHJ", v.f["List1"], c.titulo);
    EXPECT_EQ(v.Items(), (Lista{"V1", "V10", "V2"}));
    EXPECT_EQ(v.f["List1"].ListIndex(), c.indice);
  }
  CarpetaTemporal vacia;
  RellenaLista(vacia.ruta(), "lHJ", v.f["List1"], "V1");
  EXPECT_TRUE(v.Items().empty());
  EXPECT_EQ(v.f["List1"].ListIndex(), -1);
}

TEST_F(ElementosVentanaTest, SaveThenPickRoundTripsTheWindow) {
  Viga v;
  v.f["txtTitulo"].FijaText("V1");
  v.f("TxtQ", 0).FijaText("2,5");
  v.f("TxtQ", 2).FijaText("0.8");
  v.f("UCArCer", 0)
      .FijaProp("NumBarras", "3")
      .FijaProp("Diametro", "12")
      .FijaProp("Separacion", "20");
  dir.Crea("V1.lHJ", "{\\rtf1 Viga V1\\par}");  // the calculation's listing
  EXPECT_TRUE(GrabaElemento(v.f));
  ASSERT_TRUE(ExisteArchivo(dir / "V1.~HJ"));
  EXPECT_TRUE(capturas.empty());  // no capture unless asked for

  Viga w;
  RellenaLista(dir.ruta(), "lHJ", w.f["List1"], "V1");
  EXPECT_EQ(w.f["txtTitulo"].Text(), "V1");
  EXPECT_EQ(w.f("TxtQ", 0).Text(), "2,5");
  EXPECT_EQ(w.f("TxtQ", 1).Text(), "");
  EXPECT_EQ(w.f("UCArCer", 0).Prop("Diametro"), "12");
  EXPECT_EQ(w.f["RichTextBox1"].Text(), "{\\rtf1 Viga V1\\par}");
  EXPECT_EQ(w.f["RichTextBox1"].Prop("FileName"), dir / "V1.lHJ");
  EXPECT_EQ(w.cambios, (Lista{"TxtQ(0) cargando", "TxtQ(2) cargando"}));
  EXPECT_FALSE(Cargando);
  EXPECT_TRUE(rec->registros().empty());

  // A target that cannot be written: Retry/Cancel (unattended: Cancel),
  // the other element is untouched and no picture is taken.
  const std::string antes = LeeArchivo(dir / "V1.~HJ");
  fs::create_directory(dir / "V2.~HJ");
  SaveSetting("Zelvarin4", "Preferencias", "CapturaPantallas", "Si");
  w.f["txtTitulo"].FijaText("V2");
  EXPECT_FALSE(GrabaElemento(w.f));
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].botones, Botones::RetryCancel);
  EXPECT_TRUE(capturas.empty());
  EXPECT_EQ(LeeArchivo(dir / "V1.~HJ"), antes);
}

TEST_F(ElementosVentanaTest, CaptureOnlyWhenThePreferenceIsExactlySi) {
  Viga v;
  v.f["txtTitulo"].FijaText("V1");
  dir.Crea("v1.~hj", "viejo");  // copied from Windows: rewritten in place
  for (const char* valor : {"No", "si", "SI", "Si "}) {
    SaveSetting("Zelvarin4", "Preferencias", "CapturaPantallas", valor);
    EXPECT_TRUE(GrabaElemento(v.f));
  }
  EXPECT_TRUE(capturas.empty());
  SaveSetting("Zelvarin4", "Preferencias", "CapturaPantallas", "Si");
  EXPECT_TRUE(GrabaElemento(v.f));
  EXPECT_EQ(capturas, (Lista{"v1.~hj frmVigHorm"}));
  EXPECT_EQ(ListaSinMayusculas(dir.ruta(), "*"), (Lista{"v1.~hj"}));
  EXPECT_NE(LeeArchivo(dir / "v1.~hj"), "viejo");
}

TEST_F(ElementosVentanaTest, TitlesThatCannotBeFileNamesAreRefusedWhenSaving) {
  CarpetaTemporal raiz;
  CarpetaObra = raiz / "obra";
  fs::create_directory(CarpetaObra);
  Viga v;
  for (const char* t : {"../x", "a/b", "", "..", " V1", "V1.", "a:b", "V\"1", "a\tb"}) {
    SCOPED_TRACE(t);
    rec->Limpia();
    v.f["txtTitulo"].FijaText(t);
    EXPECT_FALSE(GrabaElemento(v.f));
    ASSERT_EQ(rec->registros().size(), 1u);
    EXPECT_EQ(rec->registros()[0].titulo, Msg(1703));
  }
  EXPECT_TRUE(ListaSinMayusculas(CarpetaObra, "*").empty());
  EXPECT_EQ(ListaSinMayusculas(raiz.ruta(), "*"), Lista{});
  // Loading such a title finds nothing outside the work either.
  raiz.Crea("x.~HJ", "Zelvarin 4\t4.03\r\ntxtTitulo [TextBox]\t.Text\tfuera\r\n");
  std::string t = "../x";
  CargaElemento(v.f, t);
  EXPECT_EQ(t, "");
  EXPECT_EQ(v.f["txtTitulo"].Text(), "a\tb");
}

TEST_F(ElementosVentanaTest, LoadingWithAFileMissing) {
  Viga v;
  v.f("TxtQ", 0).FijaText("7");
  v.f["RichTextBox1"].FijaText("anterior");
  // A title whose data file is gone: nothing changes.
  std::string t = "V9";
  CargaElemento(v.f, t);
  EXPECT_EQ(t, "");
  EXPECT_EQ(v.f("TxtQ", 0).Text(), "7");
  EXPECT_EQ(v.f["RichTextBox1"].Text(), "anterior");
  // A data file whose listing is gone: the inputs load, the pane is empty.
  dir.Crea("V8.~HJ", "Zelvarin 4\t4.03\r\nTxtQ(0) [TextBox]\t.Text\t3\r\n");
  t = "V8";
  CargaElemento(v.f, t);
  EXPECT_EQ(t, "V8");
  EXPECT_EQ(v.f("TxtQ", 0).Text(), "3");
  EXPECT_EQ(v.f["RichTextBox1"].Text(), "");
  EXPECT_EQ(v.f["RichTextBox1"].Prop("FileName"), "");
  EXPECT_TRUE(rec->registros().empty());
}

TEST_F(ElementosVentanaTest, Deleting) {
  auto prepara = [&] {
    for (const char* n : {"V1.lHJ", "V1.~HJ", "V1.~HJ.png", "V2.lHJ", "V2.~HJ"}) dir.Crea(n, "x");
    dir.Crea("V3.~HJ", "x");  // data file without listing
  };
  struct Caso {
    const char* que;
    std::string titulo;
    std::vector<Boton> respuestas;
    bool papelera;
    Lista enviados;
    Lista quedan_listados;
  };
  const Caso casos[] = {
      {"nothing selected", "", {}, true, {}, {"V1", "V2"}},
      {"no listing", "V3", {}, true, {}, {"V1", "V2"}},
      {"answer No", "V1", {Boton::No}, true, {}, {"V1", "V2"}},
      {"answer Yes", "V1", {Boton::Yes}, true, {"V1.lHJ", "V1.~HJ"}, {"V2"}},
      {"trash fails", "V1", {Boton::Yes}, false, {"V1.lHJ"}, {"V1", "V2"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    prepara();
    Viga v;
    RellenaLista(dir.ruta(), "lHJ", v.f["List1"]);
    rec->Limpia();
    enviados.clear();
    papelera_funciona = c.papelera;
    for (Boton b : c.respuestas) rec->Responde(b);
    BorraElemento(v.f, c.titulo);
    EXPECT_EQ(enviados, c.enviados);
    EXPECT_EQ(v.Items(), c.quedan_listados);
    EXPECT_TRUE(ExisteArchivo(dir / "V1.~HJ.png"));
    const auto& r = rec->registros();
    if (c.titulo.empty()) {
      EXPECT_TRUE(r.empty());
    } else if (c.titulo == "V3") {
      ASSERT_EQ(r.size(), 1u);
      EXPECT_EQ(r[0].texto, Msg(172));
      EXPECT_EQ(r[0].titulo, Msg(165));
      EXPECT_TRUE(ExisteArchivo(dir / "V3.~HJ"));
    } else {
      ASSERT_GE(r.size(), 1u);
      EXPECT_EQ(r[0].texto, Msg(173) + "V1?");
      EXPECT_EQ(r[0].titulo, Msg(174));
      EXPECT_EQ(r[0].botones, Botones::YesNo);
      EXPECT_EQ(r.size(), c.papelera ? 1u : 2u);  // a failed trash is reported
    }
  }
}

// Two beams whose titles differ only in case, one of which has lost its
// data file: "Borrar" on it sends its listing alone, never the data file of
// the other, which still has its listing. A single element whose files a
// copy from Windows spelt differently still goes whole.
TEST_F(ElementosVentanaTest, DeletingOneOfTwoCaseTwinsLeavesTheOthersDataFile) {
  struct Caso {
    Lista archivos;
    std::string titulo;
    Lista enviados, quedan;
  };
  const Caso casos[] = {
      {{"Viga.lHJ", "VIGA.lHJ", "VIGA.~HJ"}, "Viga", {"Viga.lHJ"}, {"VIGA.lHJ", "VIGA.~HJ"}},
      {{"Viga.lHJ", "VIGA.lHJ", "VIGA.~HJ"}, "VIGA", {"VIGA.lHJ", "VIGA.~HJ"}, {"Viga.lHJ"}},
      {{"Viga.lHJ", "Viga.~HJ", "VIGA.lHJ"}, "VIGA", {"VIGA.lHJ"}, {"Viga.lHJ", "Viga.~HJ"}},
      {{"Viga.lHJ", "VIGA.~HJ"}, "Viga", {"Viga.lHJ", "VIGA.~HJ"}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo + " of " + ::testing::PrintToString(c.archivos));
    for (const std::string& n : dir.Nombres()) fs::remove(dir / n);
    for (const std::string& n : c.archivos) dir.Crea(n, n);
    Viga v;
    RellenaLista(dir.ruta(), "lHJ", v.f["List1"]);
    enviados.clear();
    rec->Responde(Boton::Yes);
    BorraElemento(v.f, c.titulo);
    EXPECT_EQ(enviados, c.enviados);
    EXPECT_EQ(dir.Nombres(), c.quedan);
    for (const std::string& n : c.quedan) EXPECT_EQ(dir.Lee(n), n);
  }
}

TEST(RellenaPlantasTest, FloorList) {
  const std::string previos[] = {Msg(1), Msg(2), Msg(3), Msg(17)};
  Msg(1) = "Planta";
  Msg(2) = "Planta baja";
  Msg(3) = "S\xC3\xB3tano ";
  Msg(17) = "Cubierta";
  const DatosGenerales guardado = Datos;
  struct Caso {
    int nplan, nsot, primero;
    Lista entradas;
  };
  const Caso casos[] = {
      {3,
       2,
       0,
       {"Cubierta", "Planta 2", "Planta 1", "Planta baja", "S\xC3\xB3tano -1", "S\xC3\xB3tano -2"}},
      {3, 2, 1, {"Planta 2", "Planta 1", "Planta baja", "S\xC3\xB3tano -1", "S\xC3\xB3tano -2"}},
      {2, 0, 0, {"Cubierta", "Planta 1", "Planta baja"}},
      {0, 0, 0, {"Cubierta"}},  // the roof entry comes first even without floors
      {0, 1, 0, {"Cubierta", "S\xC3\xB3tano -1"}},
      {1, 0, 1, {"Planta baja"}},
      {1, 0, 2, {}},
  };
  for (const Caso& c : casos) {
    Datos.Nplan = static_cast<std::int16_t>(c.nplan);
    Datos.Nsot = static_cast<std::int16_t>(c.nsot);
    Formulario f("frmVigHorm");
    f.Crea("ComboBox", "CmbPlanta").FijaLista({"previa"});  // not cleared
    RellenaPlantas(f, c.primero);
    Lista esperado = {"previa"};
    esperado.insert(esperado.end(), c.entradas.begin(), c.entradas.end());
    EXPECT_EQ(f["CmbPlanta"].Items(), esperado) << c.nplan << " " << c.nsot << " " << c.primero;
  }
  Datos.Nplan = 19;
  Datos.Nsot = 5;
  Formulario f("frmPilHorm");
  f.Crea("ComboBox", "CmbPlanta");
  RellenaPlantas(f, 1);
  ASSERT_EQ(f["CmbPlanta"].ListCount(), 24);
  EXPECT_EQ(f["CmbPlanta"].List(0), "Planta 18");
  EXPECT_EQ(f["CmbPlanta"].List(23), "S\xC3\xB3tano -5");
  Datos = guardado;
  Msg(1) = previos[0];
  Msg(2) = previos[1];
  Msg(3) = previos[2];
  Msg(17) = previos[3];
}

}  // namespace
}  // namespace zv
