#include "core/fichero_elemento.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/app_error.h"
#include "core/errores.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/saltos_linea.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using prueba::CarpetaTemporal;
using Tipo = Interaccion_Registro::Tipo;

std::string FixtureElemento(const char* nombre) { return prueba::LeeFixture("core", nombre); }

// The window of the fixture: a title, one member of a load array, a bar
// picker, and controls that are never stored. Handlers note what fired and
// whether Cargando was set then.
struct VentanaViga {
  Formulario f{"frmVigHorm"};
  std::vector<std::string> disparos;
  VentanaViga() {
    f.Crea("Label", "Label1").FijaCaption("Título");
    f.Crea("TextBox", "txtTitulo");
    f.Crea("TextBox", "TxtQ", 3);
    f.Crea("UCNumDiamSep", "UCArCer", 0);
    f.Crea("ListBox", "List1");
    f.Crea("RichTextBox", "RichTextBox1");
    auto nota = [this](Control& c) {
      disparos.push_back(c.NombreCompleto() + (Cargando ? " cargando" : ""));
    };
    f.On("txtTitulo", Evento::Change, nota);
    f.On("TxtQ", Evento::Change, nota);
    f.On("UCArCer", Evento::Cambio, nota);
  }
  void Rellena() {
    f["txtTitulo"].FijaText("Viga 1");
    f("TxtQ", 3).FijaText("2.5");
    f("UCArCer", 0)
        .FijaProp("NumBarras", "2")
        .FijaProp("Diametro", "8")
        .FijaProp("Separacion", "15");
    disparos.clear();
  }
};

TEST(FicheroElementoTest, WritesTheFixtureByteForByte) {
  CarpetaTemporal dir;
  VentanaViga v;
  v.Rellena();
  FormGrabaFile2(v.f, dir / "Viga 1.~HJ");
  EXPECT_EQ(LeeArchivo(dir / "Viga 1.~HJ"), FixtureElemento("elemento.~hj"));
  EXPECT_EQ(IndiceControl(v.f("TxtQ", 3)), "3");
  EXPECT_EQ(IndiceControl(v.f["txtTitulo"]), "-1");
}

TEST(FicheroElementoTest, ReadsTheFixtureWithAnyLineEndsFiringHandlersWhileLoading) {
  GrabadoraInstalada rec;
  const std::string crlf = FixtureElemento("elemento.~hj");
  for (const auto& c : prueba::CopiasConSaltos(crlf, {"viga 1.~hj", "VIGA 1.~HJ", "Viga 1.~Hj"})) {
    SCOPED_TRACE(c.nombre);
    CarpetaTemporal dir;
    dir.Crea(c.nombre, c.bytes);
    VentanaViga v;
    VersionFichElem = 0;
    {
      MarcaCargando carga;
      EXPECT_TRUE(FormLeeFile2(v.f, dir / "Viga 1.~HJ"));
    }
    EXPECT_FLOAT_EQ(VersionFichElem, 4.03f);
    EXPECT_EQ(v.f["txtTitulo"].Text(), "Viga 1");
    EXPECT_EQ(v.f("TxtQ", 3).Text(), "2.5");
    EXPECT_EQ(v.f("UCArCer", 0).Prop("Separacion"), "15");
    const std::vector<std::string> esperado = {"txtTitulo cargando", "TxtQ(3) cargando",
                                               "UCArCer(0) cargando", "UCArCer(0) cargando",
                                               "UCArCer(0) cargando"};
    EXPECT_EQ(v.disparos, esperado);
  }
  EXPECT_TRUE(rec->registros().empty());
}

// A check box or a text box that older files lack (kValorSinLinea): a
// file without its line leaves it at the value such a file stands for,
// whatever the window held; a file with the line sets it; a refused file
// changes nothing.
TEST(FicheroElementoTest, ABoxOlderFilesLackTakesTheirValue) {
  GrabadoraInstalada rec;
  CarpetaTemporal dir;
  const std::string cabecera = "Zelvarin 4\t4.03\r\n";
  const std::string titulo = "txtTitulo [TextBox]\t.Text\tViga 1\r\n";
  dir.Crea("antiguo.~HJ", cabecera + titulo);
  dir.Crea("nuevo.~HJ", cabecera + titulo + "ChNuevo [CheckBox]\t.Value\t1\r\n" +
                            "txNuevo [TextBox]\t.Text\t7\r\n");
  dir.Crea("ajeno.~HJ", "Otro 1\t1.00\r\n" + titulo);
  Formulario f{"frmVigHorm"};
  f.Crea("TextBox", "txtTitulo");
  f.Crea("CheckBox", "ChNuevo").FijaValue(1);
  f["ChNuevo"].GuardaPropiedad(kValorSinLinea, "0");
  f.Crea("TextBox", "txNuevo").FijaText("5");
  f["txNuevo"].GuardaPropiedad(kValorSinLinea, "0");
  MarcaCargando carga;
  struct {
    const char* fichero;
    bool leido;
    int valor;
    const char* texto;
  } casos[] = {{"antiguo.~HJ", true, 0, "0"}, {"nuevo.~HJ", true, 1, "7"},
               {"ajeno.~HJ", false, 1, "7"},  {"antiguo.~HJ", true, 0, "0"},
               {"ajeno.~HJ", false, 0, "0"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fichero);
    EXPECT_EQ(FormLeeFile2(f, dir / c.fichero), c.leido);
    EXPECT_EQ(f["ChNuevo"].Value(), c.valor);
    EXPECT_EQ(f["txNuevo"].Text(), c.texto);
  }
}

// A text box older files lack where one older box stood for it too
// (kCopiaSinLinea): a file without its line gives it the older box's stored
// text, whatever the window held; a file with both lines keeps each its own.
TEST(FicheroElementoTest, ABoxOlderFilesLackTakesTheOlderBoxsText) {
  GrabadoraInstalada rec;
  CarpetaTemporal dir;
  const std::string cabecera = "Zelvarin 4\t4.03\r\n";
  const std::string viejo = "txViejo [TextBox]\t.Text\t20\r\n";
  dir.Crea("antiguo.~HJ", cabecera + viejo);
  dir.Crea("nuevo.~HJ", cabecera + viejo + "txNuevo [TextBox]\t.Text\t12\r\n");
  Formulario f{"frmVigHorm"};
  f.Crea("TextBox", "txViejo").FijaText("16");
  f.Crea("TextBox", "txNuevo").FijaText("16");
  f["txNuevo"].GuardaPropiedad(kCopiaSinLinea, "txViejo");
  MarcaCargando carga;
  struct {
    const char* fichero;
    const char* viejo;
    const char* nuevo;
  } casos[] = {{"antiguo.~HJ", "20", "20"}, {"nuevo.~HJ", "20", "12"}, {"antiguo.~HJ", "20", "20"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fichero);
    EXPECT_TRUE(FormLeeFile2(f, dir / c.fichero));
    EXPECT_EQ(f["txViejo"].Text(), c.viejo);
    EXPECT_EQ(f["txNuevo"].Text(), c.nuevo);
  }
}

TEST(FicheroElementoTest, ProfilePickerStoresItsSeriesKeys) {
  CarpetaTemporal dir;
  Formulario f("frmVigMet");
  f.Crea("UCPerfil", "UCPerf1");
  f.Crea("UCPerfil", "UCPerf2");
  f.Crea("UCPerfil", "UCPerf3");
  f["UCPerf3"].FijaProp("Num", "1").FijaProp("Perfil", "HEB [S355]").FijaProp("Tamano", "160");
  f["UCPerf1"]
      .FijaProp("Num", "1")
      .FijaProp("Perfil", "IPE")
      .FijaProp("Ancho", "0")
      .FijaProp("Tamano", "200");
  f["UCPerf2"]
      .FijaProp("Num", "2")
      .FijaProp("Perfil", "otro")
      .FijaProp("Ancho", "10")
      .FijaProp("Canto", "20,5")
      .FijaProp("Area", "31.2")
      .FijaProp("Ix", "2140")
      .FijaProp("Iy", "")
      .FijaProp("Tamano", "200");
  FormGrabaFile2(f, dir / "P.~AV");
  const std::vector<std::string> lineas = {
      "Zelvarin 4\t4.03",
      "UCPerf1 [UCPerfil]\t.Num\t1",
      "\t.Perfil\tIPE",
      "\t.Ancho\t0",
      "\t.Tamano\t200",
      "UCPerf2 [UCPerfil]\t.Num\t2",
      "\t.Perfil\totro",
      "\t.Ancho\t10",
      "\t.Canto\t20.5",  // a number with a comma is stored with the point
      "\t.Area\t31.2",
      "\t.Ix\t2140",
      "\t.Iy\t",  // an empty box is stored as it is, not a failed write
      "UCPerf3 [UCPerfil]\t.Num\t1",
      "\t.Perfil\tHEB [S355]",
      "\t.Ancho\t",
      "\t.Tamano\t160",
  };
  EXPECT_EQ(LeeLineasCp1252(dir / "P.~AV"), lineas);

  Formulario g("frmVigMet");
  g.Crea("UCPerfil", "UCPerf1");
  g.Crea("UCPerfil", "UCPerf2");
  g.Crea("UCPerfil", "UCPerf3");
  EXPECT_TRUE(FormLeeFile2(g, dir / "P.~AV"));
  EXPECT_EQ(g["UCPerf1"].Prop("Tamano"), "200");
  EXPECT_EQ(g["UCPerf1"].Prop("Canto"), "");
  EXPECT_EQ(g["UCPerf2"].Prop("Canto"), "20.5");
  EXPECT_EQ(g["UCPerf2"].Prop("Tamano"), "");
  // A '[' in a continuation line's value does not start another control.
  EXPECT_EQ(g["UCPerf3"].Prop("Perfil"), "HEB [S355]");
  EXPECT_EQ(g["UCPerf3"].Prop("Tamano"), "160");
}

TEST(FicheroElementoTest, RefusedFirstLines) {
  GrabadoraInstalada rec;
  CarpetaTemporal dir;
  const std::string cuerpo = "txtTitulo [TextBox]\t.Text\tOtra\r\n";
  struct Caso {
    std::string bytes;
    bool aceptado;
    float version;
  };
  const Caso casos[] = {
      {"Zelvarin 4\t4.04\r\n" + cuerpo, false, 4.04f},
      {"Zelvarin 9\t9.00\r\n" + cuerpo, false, 9.0f},
      {"Otro 4\t4.03\r\n" + cuerpo, false, 4.03f},
      {"", false, 0.0f},
      // A version no float holds is a damaged header, not the error window.
      {"Zelvarin 4\t1e39\r\n" + cuerpo, false, 0.0f},
      {"Zelvarin 4\t1e400\r\n" + cuerpo, false, 0.0f},
      {std::string("\x00\x01\xFF[\t\x80\r\x00", 8) + cuerpo, false, 0.0f},
      {"Zelvarin 3\t3,50\r\n" + cuerpo, true, 3.5f},  // older files load; callers convert them
      {"Zelvarin 4\t4.03\r\n" + cuerpo, true, 4.03f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.bytes.substr(0, 12));
    dir.Crea("V.~HJ", c.bytes);
    VentanaViga v;
    v.Rellena();
    rec->Limpia();
    EXPECT_EQ(FormLeeFile2(v.f, dir / "V.~HJ"), c.aceptado);
    EXPECT_FLOAT_EQ(VersionFichElem, c.version);
    EXPECT_EQ(v.f["txtTitulo"].Text(), c.aceptado ? "Otra" : "Viga 1");
    if (c.aceptado) {
      EXPECT_TRUE(rec->registros().empty());
    } else {
      ASSERT_EQ(rec->registros().size(), 1u);
      EXPECT_EQ(rec->registros()[0].texto, Msg(1355));
      EXPECT_EQ(rec->registros()[0].titulo, Msg(34));
      EXPECT_EQ(rec->registros()[0].icono, Icono::Exclamacion);
    }
  }
  // A file that is not there, cannot be read or is far too large: a
  // message, nothing applied, and never the error window (whose other
  // answer ends the program).
  fs::create_directory(dir / "Carpeta.~HJ");
  dir.Crea("Enorme.~HJ", "Zelvarin 4\t4.03\r\n" + std::string(9u << 20, 'x'));
  for (const char* n : {"Ninguno.~HJ", "Carpeta.~HJ", "Enorme.~HJ"}) {
    SCOPED_TRACE(n);
    rec->Limpia();
    VentanaViga v;
    v.Rellena();
    EXPECT_FALSE(FormLeeFile2(v.f, dir / n));
    EXPECT_EQ(v.f["txtTitulo"].Text(), "Viga 1");
    ASSERT_EQ(rec->registros().size(), 1u);
    EXPECT_EQ(rec->registros()[0].tipo, Tipo::MsgBox);
    EXPECT_EQ(rec->registros()[0].texto.rfind(Msg(1704), 0), 0u);
  }
}

// A stored element cut off anywhere in its last three lines (a copy to a
// full stick, a sync client, a crash) is refused as damaged, whichever
// program wrote it: a cut value ("4" of "40") must not load as a whole one,
// nor the controls after it keep the window's own values. A cut right after
// a CR LF leaves whole lines only and loads as an older file does; a cut
// between the CR and the LF is a cut. The file stays as it was.
TEST(FicheroElementoTest, ADataFileCutInsideItsLastLinesIsRefused) {
  GrabadoraInstalada rec;
  const std::pair<const char*, const char*> fixtures[] = {{"steel", "avig.~LJ"},
                                                          {"section_checker", "sfle.~SF"}};
  for (const auto& [carpeta, nombre] : fixtures) {
    const std::string entero = prueba::LeeFixture(carpeta, nombre);
    ASSERT_EQ(entero.substr(entero.size() - 2), "\r\n");
    // The start of the third line from the end.
    std::size_t desde = entero.size() - 2;
    for (int saltos = 0; saltos < 3; --desde)
      if (entero[desde - 1] == '\n') ++saltos;
    ++desde;
    ASSERT_EQ(entero.substr(desde - 2, 2), "\r\n");
    int aceptados = 0;
    for (std::size_t n = desde; n <= entero.size(); ++n) {
      SCOPED_TRACE(std::string(nombre) + " cut at byte " + std::to_string(n));
      const std::string cortado = entero.substr(0, n);
      const bool tras_crlf = cortado.ends_with("\r\n");
      CarpetaTemporal dir;
      dir.Crea(nombre, cortado);
      Formulario f{"frmPrueba"};
      f.Crea("TextBox", "txtTitulo").FijaText("sin cargar");
      f.Crea("ComboBox", "cmbPart");
      for (const char* e : {"a", "b", "c", "d"}) f["cmbPart"].AddItem(e);
      f["cmbPart"].FijaListIndex(1);
      rec->Limpia();
      bool leido;
      {
        MarcaCargando carga;
        leido = FormLeeFile2(f, dir / nombre);
      }
      EXPECT_EQ(leido, tras_crlf);
      EXPECT_EQ(dir.Lee(nombre), cortado);
      if (tras_crlf) {
        ++aceptados;
        EXPECT_TRUE(rec->registros().empty());
        EXPECT_EQ(f["txtTitulo"].Text(), std::string(nombre).substr(0, 4));
      } else {
        EXPECT_EQ(f["txtTitulo"].Text(), "sin cargar");
        EXPECT_EQ(f["cmbPart"].ListIndex(), 1);
        ASSERT_EQ(rec->registros().size(), 1u);
        EXPECT_EQ(rec->registros()[0].texto, Msg(1355));
      }
    }
    EXPECT_EQ(aceptados, 4);  // the three cuts between lines and the whole file
  }
}

TEST(FicheroElementoTest, WhatCannotBeAppliedIsSkippedAndNamedOnce) {
  GrabadoraInstalada rec;
  CarpetaTemporal dir;
  Formulario f("frmForjado");
  f.Crea("TextBox", "txtTitulo");
  f.Crea("TextBox", "TxtQ", 0);
  f.Crea("ComboBox", "CmbPlanta").FijaLista({"Cubierta", "Planta 1"});
  f.Crea("ComboBox", "CmbTipo").FijaLista({"a", "b", "c"}).FijaListIndex(1);
  f.Crea("CheckBox", "ChkPeso");
  f.Crea("OptionButton", "OptA").FijaValue(1);
  f.Crea("OptionButton", "OptB");
  f.Crea("UCNumDiamSep2", "UCArRh", 0);
  dir.Crea("F.~FU",
           "Zelvarin 4\t4.03\r\n"
           "\t.Text\tbefore any header\r\n"
           "txtTitulo [TextBox]\t.Text\tForjado [P1]\r\n"
           "TxtViejo [TextBox]\t.Text\tgone from the window\r\n"
           "TxtQ(7) [TextBox]\t.Text\t3\r\n"
           "TxtQ(99999) [TextBox]\t.Text\t4\r\n"
           "TxtQ(1e400) [TextBox]\t.Text\t5\r\n"
           "TxtQ(0) [TextBox]\t.Text\t\r\n"
           "CmbPlanta [ComboBox]\t.ListIndex\t9\r\n"
           "CmbTipo [ComboBox]\t.ListIndex\t-1\r\n"
           "ChkPeso [CheckBox]\t.Value\t2\r\n"
           "OptB [OptionButton]\t.Value\tTRUE\r\n"
           "UCArRh(0) [UCNumDiamSep2]\t.NumBarras\t4\r\n"
           "\t.Diametro\t12\r\n"
           "\t.Separacion\t20\r\n"
           "\t.Color\trojo\r\n");
  f("TxtQ", 0).FijaText("x");
  f["CmbPlanta"].FijaListIndex(1);  // skipped below: its choice is cleared
  EXPECT_TRUE(FormLeeFile2(f, dir / "F.~FU"));
  EXPECT_EQ(f["txtTitulo"].Text(), "Forjado [P1]");
  EXPECT_EQ(f("TxtQ", 0).Text(), "");
  EXPECT_EQ(f["CmbPlanta"].ListIndex(), -1);
  EXPECT_EQ(f["CmbTipo"].ListIndex(), -1);
  EXPECT_EQ(f["ChkPeso"].Value(), 2);
  EXPECT_EQ(f["OptB"].Value(), 1);
  EXPECT_EQ(f["OptA"].Value(), 0);
  EXPECT_EQ(f("UCArRh", 0).Prop("Diametro"), "12");
  EXPECT_EQ(f("UCArRh", 0).Prop("Color"), "");
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, Msg(1700) + "\rTxtQ(7), TxtQ(99999), TxtQ(1e400), CmbPlanta");
  EXPECT_EQ(rec->Cuenta(Tipo::Error), 0);

  // A text with a TAB or a line break is stored on its line; the
  // rehabilitation picker is stored like the others.
  f["txtTitulo"].FijaText("a\tb\r\nc");
  FormGrabaFile2(f, dir / "F.~FU");
  const auto lineas = LeeLineasCp1252(dir / "F.~FU");
  EXPECT_EQ(lineas[1], "txtTitulo [TextBox]\t.Text\ta b  c");
  EXPECT_EQ(lineas[2], "TxtQ(0) [TextBox]\t.Text\t");
  EXPECT_EQ(lineas[8], "UCArRh(0) [UCNumDiamSep2]\t.NumBarras\t4");
  EXPECT_EQ(lineas.size(), 11u);

  // Unwritable target: raised to the caller.
  fs::create_directory(dir / "G.~FU");
  EXPECT_THROW(FormGrabaFile2(f, dir / "G.~FU"), AppError);
}

TEST(FicheroElementoTest, OlderCommaSeparatedPair) {
  GrabadoraInstalada rec;
  CarpetaTemporal dir;
  auto crea = [](Formulario& f) {
    f.Crea("TextBox", "TxtQ", 0);
    f.Crea("TextBox", "TxtQ", 1);
    f.Crea("ComboBox", "cmbTipo").FijaLista({"a", "b", "c"});
    f.Crea("CheckBox", "Check1");
    f.Crea("OptionButton", "Opt1");
    f.Crea("Label", "Label1");
    f.Crea("UCPerfil", "UCPerf");
  };
  Formulario f("Fabrica");
  crea(f);
  f("TxtQ", 0).FijaText("200");
  f("TxtQ", 1).FijaText("Bloque \"H\", 20");
  f["cmbTipo"].FijaListIndex(2);
  f["Check1"].FijaValue(1);
  f["UCPerf"]
      .FijaProp("Num", "1")
      .FijaProp("Perfil", "HEB")
      .FijaProp("Tamano", "160")
      .FijaProp("Ancho", "0");
  FormGrabaFile(f, dir / "Fabrica.dat");
  const std::vector<std::string> lineas = {
      "\"TxtQ\",\"200\"", "\"TxtQ\",\"Bloque ''H'', 20\"",         "\"cmbTipo\",2", "\"Check1\",1",
      "\"Opt1\",#FALSE#", "\"UCPerf\",\"1\",\"HEB\",\"160\",\"0\""};
  EXPECT_EQ(LeeLineasCp1252(dir / "Fabrica.dat"), lineas);

  Formulario g("Fabrica");
  crea(g);
  EXPECT_TRUE(FormLeeFile(g, dir / "FABRICA.DAT"));
  EXPECT_EQ(g("TxtQ", 1).Text(), "Bloque ''H'', 20");
  EXPECT_EQ(g["cmbTipo"].ListIndex(), 2);
  EXPECT_EQ(g["UCPerf"].Prop("Tamano"), "160");
  EXPECT_TRUE(rec->registros().empty());

  // Another window's file, or a short one: one message, nothing applied.
  const std::string otros[] = {"\"TxtQ\",\"1\"\r\n\"TxtA\",\"2\"\r\n\"cmbTipo\",1\r\n",
                               "\"TxtQ\",\"1\"\r\n\"TxtQ\",\"2\"\r\n\"cmbTipo\",1\r\n"};
  for (const std::string& bytes : otros) {
    dir.Crea("Fabrica.dat", bytes);
    rec->Limpia();
    Formulario h("Fabrica");
    crea(h);
    h("TxtQ", 0).FijaText("sin cambio");
    EXPECT_FALSE(FormLeeFile(h, dir / "Fabrica.dat"));
    EXPECT_EQ(h("TxtQ", 0).Text(), "sin cambio");
    EXPECT_EQ(h["cmbTipo"].ListIndex(), -1);
    ASSERT_EQ(rec->registros().size(), 1u);
    EXPECT_EQ(rec->registros()[0].tipo, Tipo::MsgBox);
  }
}

}  // namespace
}  // namespace zv
