// The beam-section bending window on its model: the skeleton's rules (size
// boxes, layers, stirrup sketch, listing pane), Calculate with its refusals,
// the files it writes and the reload of a stored check. Messages read "#n#".
#include "section_checker/frm_secc_flx_vig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "controls/picker_barras.h"
#include "controls/pickers.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/globales.h"
#include "core/numeros.h"
#include "core/seccion_globales.h"
#include "listing/linea_rtf.h"
#include "section_checker/elementos_talmor.h"
#include "section_checker/entorno_talmor_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

using FrmSeccFlxVigTest = prueba::VentanaTalmorPrueba<FrmSeccFlxVig>;

TEST_F(FrmSeccFlxVigTest, SizeRulesOfTheCrossSection) {
  auto w = Abre();
  Formulario& f = *w;
  // A T keeps its flange: a web of 80 under a flange of 70 becomes 65.
  f["CmbSeccion"].UsuarioElige(1);
  EXPECT_TRUE(f("txtCota", 1).Visible());
  f("txtCota", 0).UsuarioEscribe("80");
  EXPECT_EQ(f("txtCota", 0).Text(), "65");
  // A rectangle is never cut: its hidden flange widens to 85.
  f["CmbSeccion"].UsuarioElige(0);
  EXPECT_FALSE(f("txtCota", 1).Visible());
  f("txtCota", 0).UsuarioEscribe("80");
  EXPECT_EQ(f("txtCota", 0).Text(), "80");
  EXPECT_EQ(f("txtCota", 1).Text(), "85");
  // A flange below 10 is taken as 10.
  f("txtCota", 0).UsuarioEscribe("3");
  f("txtCota", 1).UsuarioEscribe("5");
  EXPECT_EQ(f("txtCota", 1).Text(), "10");
  // A flange thicker than the depth: h − 5.
  f("txtCota", 3).UsuarioEscribe("60");
  EXPECT_EQ(f("txtCota", 3).Text(), "45");
}

TEST_F(FrmSeccFlxVigTest, OverhangKeepsItsPointInACommaLocale) {
  SepDecimal = ",";
  auto w = Abre();
  Formulario& f = *w;
  f("txtCota", 0).UsuarioEscribe("30");
  f("txtCota", 1).UsuarioEscribe("70");
  EXPECT_EQ(f("txtCota", 2).Text(), "20.0");
  // Web 30 of 70: p = 42.86 %, left = 2012 − 13·42.86 = 1455, width 26·42.86 = 1114.
  EXPECT_EQ(f["Shape4"].Left(), 1455);
  EXPECT_EQ(f["Shape4"].Width(), 1114);
}

TEST_F(FrmSeccFlxVigTest, LayerBoxesShowAndHideTheirGroups) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_FALSE(f("ChCapa", 1).Visible());
  f("ChCapa", 0).UsuarioPulsa();  // "Capa 2"
  EXPECT_TRUE(f("UCArVig", 2).Visible());
  EXPECT_FALSE(f("UCArVig", 3).Visible());
  EXPECT_TRUE(f("ChCapa", 1).Visible());
  EXPECT_TRUE(f["Shape5"].Visible());
  f("ChCapa", 1).UsuarioPulsa();  // "Capa 3" greys "Capa 2"
  EXPECT_FALSE(f("ChCapa", 0).Enabled());
  EXPECT_TRUE(f["Shape7"].Visible());
  f("ChCapa", 1).UsuarioPulsa();
  EXPECT_TRUE(f("ChCapa", 0).Enabled());
  f("ChCapa", 0).UsuarioPulsa();
  EXPECT_FALSE(f("ChCapa", 1).Visible());
  // "Superior" off hides the top pickers, "+" and bar line; back on, the
  // second group shows only while its "+" is still ticked.
  f("ChMas1", 3).UsuarioPulsa();
  EXPECT_TRUE(f("UCArVig", 11).Visible());
  f["ChCapaS"].UsuarioPulsa();
  EXPECT_FALSE(f("UCArVig", 10).Visible());
  EXPECT_FALSE(f("UCArVig", 11).Visible());
  EXPECT_FALSE(f("ChMas1", 3).Visible());
  EXPECT_FALSE(f["Shape6"].Visible());
  f["ChCapaS"].UsuarioPulsa();
  EXPECT_TRUE(f("UCArVig", 11).Visible());
  f("ChMas1", 0).UsuarioPulsa();
  EXPECT_TRUE(f("UCArVig", 1).Visible());
}

TEST_F(FrmSeccFlxVigTest, StirrupSketch) {
  auto w = Abre();
  Formulario& f = *w;
  Control& cercos = f("UCArCer", 0);
  const auto visibles = [&f](const char* n, int hasta) {
    std::vector<int> v;
    for (int i = 0; i < hasta; ++i)
      if (f(n, i).Visible()) v.push_back(i);
    return v;
  };
  // The user's choices in the picker (code that sets its properties raises nothing).
  const auto cuenta = [&cercos](int i) { ActuaPicker<UCNumDiamSep>(cercos, [i](UCNumDiamSep& p) { p.EligeNum(i); }); };
  const auto separa = [&cercos](const char* s) {
    ActuaPicker<UCNumDiamSep>(cercos, [s](UCNumDiamSep& p) { p.FijaSeparacion(s); });
  };
  cuenta(2);  // 3 stirrups
  EXPECT_EQ(visibles("LnCerco", 6), (std::vector<int>{1, 2, 3, 4}));
  cuenta(0);
  EXPECT_TRUE(visibles("LnCerco", 6).empty());
  // h 50, s 15: k = round(1.3·50/15 = 4.33) = 4: lines at ¼, ½, ¾ and the end.
  separa("15");
  const Control& viga = f["Shape3"];
  EXPECT_EQ(visibles("LnCer", 9), (std::vector<int>{0, 1, 2, 3}));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f("LnCer", i).Left(), viga.Left() + (i + 1) * viga.Width() / 4);
  // s 5: k = 13, nine lines at ninths.
  separa("5");
  EXPECT_EQ(visibles("LnCer", 9).size(), 9u);
  EXPECT_EQ(f("LnCer", 8).Left(), viga.Left() + viga.Width());
  // A spacing of 0 or no number, or a depth of 0, keeps the drawing.
  separa("0");
  f("txtCota", 4).UsuarioEscribe("0");
  f("txtCota", 4).UsuarioEscribe("x");
  EXPECT_EQ(visibles("LnCer", 9).size(), 9u);
}

TEST_F(FrmSeccFlxVigTest, ListingToggleAndTitleFilter) {
  auto w = Abre();
  Formulario& f = *w;
  f["Listado1"].UsuarioPulsa();
  EXPECT_FALSE(f["Frm1"].Visible());
  EXPECT_TRUE(f["RichTextBox1"].Visible());
  EXPECT_FALSE(f["CmdCalcular"].Enabled());
  f["Listado1"].UsuarioPulsa();
  EXPECT_TRUE(f["Frm1"].Visible());
  EXPECT_TRUE(f["CmdCalcular"].Enabled());
  f["txtTitulo"].UsuarioEscribe("");
  f["txtTitulo"].UsuarioTeclea("a/b");
  EXPECT_EQ(f["txtTitulo"].Text(), "ab");
}

TEST_F(FrmSeccFlxVigTest, AxialSignFollowsTheOptionsAndLocksTheSectionType) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f("optAxil", 0).Value(), 0);
  EXPECT_EQ(f("optAxil", 1).Value(), 0);
  f["CmbSeccion"].UsuarioElige(1);
  f["txtAxil"].UsuarioEscribe("500");
  EXPECT_EQ(f("optAxil", 0).Value(), 1);
  EXPECT_EQ(f["CmbSeccion"].ListIndex(), 0);
  EXPECT_FALSE(f["CmbSeccion"].Enabled());
  EXPECT_FALSE(f("txtCota", 1).Visible());
  f("optAxil", 1).UsuarioPulsa();
  EXPECT_EQ(f["txtAxil"].Text(), "-500");
  f("optAxil", 0).UsuarioPulsa();
  EXPECT_EQ(f["txtAxil"].Text(), "500");
  f["txtAxil"].UsuarioEscribe("0");
  EXPECT_TRUE(f["CmbSeccion"].Enabled());
}

TEST_F(FrmSeccFlxVigTest, CalculateTheDefaultsInACommaLocale) {
  SepDecimal = ",";
  auto w = Abre();
  Formulario& f = *w;
  f["CmdCalcular"].UsuarioPulsa();
  // Hand results in calc_secc_flx_vig_test.cpp: domain 3, x 0.2245, T = 106.71 t against
  // U1 = 116.06 t: 0.919, the top bars at 400 N/mm2, 9.048 t against U2 = 3.80 t: 2.381;
  // the section by strain compatibility Mu 38.35 t·m over 40: 0.959.
  EXPECT_EQ(f["txtDominio"].Text(), "3");
  EXPECT_EQ(f("txtCota", 5).Text(), "0,225");
  EXPECT_EQ(f["TxtRes1"].Text(), "0,96");
  EXPECT_EQ(f["TxtRes2"].Text(), "0,92");
  EXPECT_EQ(f["TxtRes3"].Text(), "2,38");
  EXPECT_EQ(f["txtU1"].Text(), "116,06");
  EXPECT_EQ(f["txtU2"].Text(), "3,8");
  EXPECT_EQ(f["txtDuctilidad"].Text(), "No dúctil");
  EXPECT_EQ(f["txtRedistr"].Text(), "0 %");
  const Interaccion_Registro* avisos = UltimosAvisos();
  ASSERT_NE(avisos, nullptr);
  EXPECT_EQ(avisos->avisos, (std::vector<std::string>{"#1453##1451#"}));
  EXPECT_EQ(Ficheros(), (std::vector<std::string>{"Sección Viga Flexión 01.lSV.rtf",
                                                  "Sección Viga Flexión 01.~SV"}));
  // The list refilled with the new check selected, its listing in the pane.
  EXPECT_EQ(f["List1"].Text(), "Sección Viga Flexión 01");
  EXPECT_NE(f["RichTextBox1"].Text().find("#1420#"), std::string::npos);
  // The stress sketch: block g = 0.22452/0.50·1500 = 673.6 → 674 twips.
  EXPECT_EQ(f["Shape11"].Height(), 674);
}

// A coefficient just under 1 fails in its boxes, its listing and its
// warning. The defaults' section (30 x 50, 5Ø25 at d = 0.4545, T = 5 pi
// 0.0125^2 x 434.78 N/mm2 = 1067.12 kN, 2Ø12 at d' = 0.039 compressed at no
// more than 400 N/mm2) takes 383.45 kN·m by strain compatibility (an
// independent integration of the parabola-rectangle, calc_secc_flx_vig_test.cpp),
// so 384 kN·m gives 383.45/384 = 0.9986: "0,99", never "1" (383 kN·m
// passes, 1.001). The tension bars' own share, the EHE-08 block at fcd below
// Mlim = 384.2 kN·m: 0.30 x 16666.7 x y x (0.4545 - y/2) = 384, y = (227.25 -
// sqrt(227.25^2 - 1000 x 38.4))/500 = 0.22434 m, U1 = 1121.7 kN,
// 1067.12/1121.7 = 0.951 with its warning; no top-bar demand.
TEST_F(FrmSeccFlxVigTest, ACoefficientJustUnderOneFailsInBoxListingAndWarning) {
  SepDecimal = ",";
  auto w = Abre();
  Formulario& f = *w;
  f["txtMf"].UsuarioEscribe("384");
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(f["TxtRes1"].Text(), "0,99");
  EXPECT_EQ(f["TxtRes2"].Text(), "0,95");
  const Interaccion_Registro* avisos = UltimosAvisos();
  ASSERT_NE(avisos, nullptr);
  EXPECT_EQ(avisos->avisos, (std::vector<std::string>{"#1453##1451#"}));
  const std::string listado = f["RichTextBox1"].Text();
  EXPECT_NE(listado.find("0,99"), std::string::npos);
  EXPECT_EQ(listado.find("1.00"), std::string::npos);
  EXPECT_EQ(listado.find("1,00"), std::string::npos);
}

// B 500 S held at its code figure, 500 N/mm2 (EHE-08, 30 x 50, cover 25,
// stirrups Ø8, HA-25, 4 Ø20 bottom, no top bars, Mf 221 kN·m): d = 0.50 -
// 0.025 - 0.008 - 0.010 = 0.457; fyd = 500/1.15 = 434.8 N/mm2, T = 1256.6
// mm2 x 434.8 = 546.4 kN; y = 546.4/(0.30 x 16 667) = 0.1093 m; Mu = 546.4 x
// (0.457 - 0.0546) = 219.8 kN·m, so 221 kN·m gives 0.995: "0,99" and the
// warning (at 510 N/mm2, T 557.3 kN and Mu 224.1 read 1.01, a pass). The
// listing prints the grade it used.
TEST_F(FrmSeccFlxVigTest, SteelAtItsCodeFigureFailsJustUnderOne) {
  SepDecimal = ",";
  auto w = Abre();
  Formulario& f = *w;
  f["txtAxil"].UsuarioEscribe("0");
  f("UCArVig", 0).FijaProp("NumBarras", "4");
  f("UCArVig", 0).FijaProp("Diametro", "20");
  if (f["ChCapaS"].Value() != 0) f["ChCapaS"].UsuarioPulsa();
  ASSERT_EQ(f["ChCapaS"].Value(), 0);
  f["txtMf"].UsuarioEscribe("221");
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(f["TxtRes1"].Text(), "0,99");
  EXPECT_EQ(f["TxtRes2"].Text(), "0,99");
  const Interaccion_Registro* avisos = UltimosAvisos();
  ASSERT_NE(avisos, nullptr);
  EXPECT_EQ(avisos->avisos.front(), "#1453##1451#");
  const std::string listado = f["RichTextBox1"].Text();
  EXPECT_NE(listado.find("500 N/mm"), std::string::npos);
  EXPECT_EQ(listado.find("510 N/mm"), std::string::npos);
  EXPECT_EQ(listado.find("1,00"), std::string::npos);
}

TEST_F(FrmSeccFlxVigTest, NoDemandShowsTheNoDemandTextAndNoWarning) {
  auto w = Abre();
  Formulario& f = *w;
  f["txtMf"].UsuarioEscribe("100");
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(f["txtDominio"].Text(), "2");
  // T 106.71 t against U1 = 500 x 0.0464 = 23.18 t (calc_secc_flx_vig_test.cpp): 4.604,
  // with two decimals as every coefficient.
  EXPECT_EQ(f["TxtRes2"].Text(), "4.60");
  EXPECT_EQ(f["TxtRes3"].Text(), "#294#");
  EXPECT_EQ(UltimosAvisos(), nullptr);
}

TEST_F(FrmSeccFlxVigTest, RefusalsWriteNothing) {
  struct Caso {
    const char* que;
    void (*prepara)(Formulario&);
    std::string mensaje;
  };
  const Caso casos[] = {
      {"cover NO", [](Formulario& f) { f["CmbRecub"].UsuarioElige(9); }, "#1871#"},
      {"width 0", [](Formulario& f) { f("txtCota", 0).UsuarioEscribe("0"); }, "#1980#"},
      {"negative moment", [](Formulario& f) { f["txtMf"].UsuarioEscribe("-5"); }, "#1985#"},
      {"no load", [](Formulario& f) { f["txtMf"].UsuarioEscribe("0"); }, "#1986#"},
      {"pasted title", [](Formulario& f) { f["txtTitulo"].UsuarioEscribe("a/b"); }, ""},
      {"depth beyond range", [](Formulario& f) { f("txtCota", 4).UsuarioEscribe("1e30"); }, "#1940#"},
      {"depth no box holds", [](Formulario& f) { f("txtCota", 4).UsuarioEscribe("1e300"); }, "#1568#"},
      {"depth no number", [](Formulario& f) { f("txtCota", 4).UsuarioEscribe("4O"); }, "#1567#"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ui_->Limpia();
    auto w = Abre();
    c.prepara(*w);
    (*w)["CmdCalcular"].UsuarioPulsa();
    EXPECT_TRUE(Ficheros().empty());
    EXPECT_EQ((*w)["TxtRes1"].Text(), "");
    ASSERT_EQ(ui_->Cuenta(Tipo::MsgBox), 1);
    if (!c.mensaje.empty()) {
      EXPECT_EQ(ui_->registros()[0].texto.rfind(c.mensaje, 0), 0u);
    }
  }
}

TEST_F(FrmSeccFlxVigTest, NoToTheOverwriteQuestionChangesNothing) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmdCalcular"].UsuarioPulsa();
  const std::string listado = Lee(Calculos() + "/Sección Viga Flexión 01.lSV.rtf");
  f["txtMf"].UsuarioEscribe("100");
  ui_->Limpia();
  ui_->Responde(Boton::No);
  f["CmdCalcular"].UsuarioPulsa();
  ASSERT_EQ(ui_->Cuenta(Tipo::MsgBox), 1);
  EXPECT_EQ(ui_->registros()[0].texto.rfind("#10#", 0), 0u);
  EXPECT_EQ(ui_->Cuenta(Tipo::Avisos), 0);
  EXPECT_EQ(f["TxtRes1"].Text(), "0.96");
  EXPECT_EQ(Lee(Calculos() + "/Sección Viga Flexión 01.lSV.rtf"), listado);
}

TEST_F(FrmSeccFlxVigTest, StoredCheckComesBackAndRecomputesHeadless) {
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].UsuarioEscribe("T1");
    f["CmbSeccion"].UsuarioElige(1);
    f("txtCota", 3).UsuarioEscribe("12");
    f("ChCapa", 0).UsuarioPulsa();
    f["txtMf"].UsuarioEscribe("100");
    f["CmdCalcular"].UsuarioPulsa();
  }
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f["CmbSeccion"].ListIndex(), 0);
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(f["CmbSeccion"].ListIndex(), 1);
  EXPECT_TRUE(f("txtCota", 3).Visible());
  EXPECT_EQ(f("txtCota", 3).Text(), "12");
  EXPECT_EQ(f["txtMf"].Text(), "100");
  EXPECT_TRUE(f("UCArVig", 2).Visible());
  EXPECT_NE(f["RichTextBox1"].Text().find("#1420#"), std::string::npos);
  EXPECT_EQ(f["List1"].ToolTipText(), "");

  const std::string ruta = Calculos() + "/T1.lSV.rtf";
  const std::string antes = Lee(ruta);
  const EjecucionElemento r = EjecutaElemento(ElementosTalmor(), Calculos(), "T1");
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(Lee(ruta), antes);

  // A stored check whose listing has gone loads with an empty pane.
  fs::remove(ruta);
  auto w2 = Abre();
  (*w2)["List1"].UsuarioElige(0);
  EXPECT_EQ((*w2)["txtMf"].Text(), "100");
  EXPECT_EQ((*w2)["RichTextBox1"].Text(), "");
}

// Below 1 % the redistribution shows a zero before the separator, as every
// box (once " .14 %"). Layer 1 of 4 Ø25 on a 30 x 49.5 section:
// T = 4·π·0.0125²·43478.26 = 85.369 t, ω = 85.369/(0.30·0.495·1666.67) =
// 85.369/247.5 = 0.34493; top 2 Ø12: ω' = 9.8346/247.5 = 0.039736;
// Δ = 0.30519; 56 − 181.25·0.30519 = 0.684 → "0.68 %".
TEST_F(FrmSeccFlxVigTest, RedistributionBelowOnePercentInThePlainNumberForm) {
  auto w = Abre();
  Formulario& f = *w;
  f("UCArVig", 0).FijaProp("NumBarras", "4");
  f("txtCota", 4).UsuarioEscribe("49.5");
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(f["txtRedistr"].Text(), "0.68 %");
}

// A stored check whose cover list has no choice is refused before the
// overwrite question, as a cover of 0 mm it is not: the listing stays.
TEST_F(FrmSeccFlxVigTest, CoverWithNoChoiceIsRefusedBeforeTheQuestion) {
  auto w = Abre();
  RecubrimientoSinEleccionSeRechaza(*w, Calculos() + "/Sección Viga Flexión 01.lSV.rtf");
}

// A T section never takes an axial force: its cases balance the moment alone. A stored T (b 25,
// B 80, hf 8, h 55, cover 25, 5 O 25 + 3 O 25, top 2 O 16, 650 m·kN, EHE-98) whose data file sets
// the section after a tension of 1000 kN showed 1.54 "Cumple" for the T with the force dropped
// (0.85 by strain compatibility). Loaded, the force's rule runs once more: "Rectangular", greyed,
// and the run is the rectangle's; a T put back by code with the force is refused naming the box,
// nothing written.
TEST_F(FrmSeccFlxVigTest, TSectionNeverTakesAnAxialForce) {
  const auto ehe = EHE;
  EHE = 1998;
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].UsuarioEscribe("T1");
    f["CmbSeccion"].UsuarioElige(1);
    f("txtCota", 4).UsuarioEscribe("55");
    f("txtCota", 1).UsuarioEscribe("80");
    f("txtCota", 0).UsuarioEscribe("25");
    f("txtCota", 3).UsuarioEscribe("8");
    f("ChCapa", 0).UsuarioPulsa();
    f("UCArVig", 2).FijaProp("NumBarras", "3");
    f("UCArVig", 2).FijaProp("Diametro", "25");
    f("UCArVig", 10).FijaProp("Diametro", "16");
    f["txtMf"].UsuarioEscribe("650");
    f["CmdCalcular"].UsuarioPulsa();
    ASSERT_FALSE(f["TxtRes1"].Text().empty());
  }
  const std::string datos = Calculos() + "/T1.~SV";
  std::string t = Lee(datos);
  const std::string seccion = "CmbSeccion [ComboBox]\t.ListIndex\t1\r\n";
  const auto p = t.find(seccion);
  ASSERT_NE(p, std::string::npos);
  t.erase(p, seccion.size());
  const std::string axil = "txtAxil [TextBox]\t.Text\t0\r\n";
  const auto q = t.find(axil);
  ASSERT_NE(q, std::string::npos);
  t.replace(q, axil.size(), "txtAxil [TextBox]\t.Text\t1000\r\n" + seccion);
  Escribe(datos, t);

  auto w = Abre();
  Formulario& f = *w;
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(f["txtAxil"].Text(), "1000");
  EXPECT_EQ(f["CmbSeccion"].ListIndex(), 0);
  EXPECT_FALSE(f["CmbSeccion"].Enabled());
  ui_->Limpia();
  ui_->Responde(Boton::Yes);
  f["CmdCalcular"].UsuarioPulsa();
  ASSERT_FALSE(f["TxtRes1"].Text().empty());
  EXPECT_NE(f["TxtRes1"].Text(), "1.54");

  const std::string listado = Lee(Calculos() + "/T1.lSV.rtf");
  f["CmbSeccion"].FijaListIndex(1);
  ui_->Limpia();
  f["CmdCalcular"].UsuarioPulsa();
  ASSERT_EQ(ui_->Cuenta(Tipo::MsgBox), 1);
  EXPECT_EQ(ui_->registros()[0].texto, "#1970#txtAxil");
  EXPECT_EQ(Lee(Calculos() + "/T1.lSV.rtf"), listado);
  EHE = ehe;
}

// A stored T with an axial force loads as the rectangle of its own web, whatever its hidden flange
// box holds: the file sets the T before the force, and the T's width rule (a web wider than the
// flange is cut to B - 5) once ran in that moment, so a flange of "abc" (read as 10) cut the web
// from 30 to 5 cm and Global fell 0.85 -> 0.04 with the box hidden. Window and runner alike.
//
// The rectangle 30 x 50 of the defaults (HA-25, B 500 S, EHE-08, cover 25, stirrup 8, layer 1
// 5 O 25, top 2 O 12) under M = 400 m·kN, N = -500 kN: d = 0.5 - 0.0455 = 0.4545, d' = 0.039,
// z = 0.4155; fcd = 1666.67, fyd = 43478.26; T = 5·pi·0.0125²·fyd = 106.712 t,
// Ftop = 2·pi·0.006²·fyd = 9.8346 t. The moment about the tension bars Ms = 40 + 0.2045·50 =
// 50.225 t·m above Mlim = (0.4545 - 0.22452/2)·0.3·1666.67·0.22452 = 38.420 (ylim = 0.494·d =
// 0.22452), e = 0.8 above eb: domain 3, x = ylim (box 0.225), U2 = (50.225 - 38.420)/0.4155 =
// 28.41 t, U1 = 0.3·1666.67·0.22452 + 28.41 - 50 = 112.26 + 28.41 - 50 = 90.67 t;
// Arm.tracción 106.712/90.67 = 1.18, Arm.Compr. (compressed bars at 400 N/mm²) 0.92·9.8346/28.41
// = 0.32. Global by plane sections (parabola-rectangle, 0.0035 at the top): the block
// 17/21·1666.67·0.3·x = 404.76·x at 0.416·x, the top bars at 40000 (strain above 2 ‰), the
// bottom ones elastic 2e7·0.0035·(d - x)/x: 404.76·x + 9.048 - 171.81·(0.4545 - x)/x = 50 gives
// 404.76·x² + 130.85·x - 78.086 = 0, x = 0.3064 (bottom strain 0.0035·0.1481/0.3064 = 1.69 ‰,
// below yield 2.17 ‰); about the centre Mu = 124.01·(0.25 - 0.1274) + 9.048·0.211 +
// 83.06·0.2045 = 15.20 + 1.91 + 16.99 = 34.09 t·m, Global 34.09/40 = 0.85. The flange the window
// drops lies wholly within the compressed depth (hf 0.10 < x): its concrete would only add.
TEST_F(FrmSeccFlxVigTest, AStoredTWithAnAxialForceIsItsWebsRectangleWhateverItsHiddenFlangeHolds) {
  const auto ehe = EHE;
  EHE = 2008;
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].UsuarioEscribe("T1");
    f["CmbSeccion"].UsuarioElige(1);
    f["CmdCalcular"].UsuarioPulsa();
    ASSERT_FALSE(f["TxtRes1"].Text().empty());
  }
  const std::string datos = Calculos() + "/T1.~SV", ruta = Calculos() + "/T1.lSV.rtf";
  std::string t = Lee(datos);
  const std::string axil = "txtAxil [TextBox]\t.Text\t0\r\n";
  const auto p_axil = t.find(axil);
  ASSERT_NE(p_axil, std::string::npos);
  t.replace(p_axil, axil.size(), "txtAxil [TextBox]\t.Text\t-500\r\n");
  const std::string ala = "txtCota(1) [TextBox]\t.Text\t70\r\n";
  const auto p_ala = t.find(ala);
  ASSERT_NE(p_ala, std::string::npos);
  std::string listado_70;
  for (const char* B : {"70", "abc", "", "-5", "10", "1e308"}) {
    SCOPED_TRACE(B);
    std::string c = t;
    c.replace(p_ala, ala.size(), std::string("txtCota(1) [TextBox]\t.Text\t") + B + "\r\n");
    Escribe(datos, c);
    ASSERT_TRUE(EjecutaElemento(ElementosTalmor(), Calculos(), "T1").calculado);
    const std::string listado_runner = Lee(ruta);
    Escribe(datos, c);
    auto w = Abre();
    Formulario& f = *w;
    f["List1"].UsuarioElige(0);
    EXPECT_EQ(f["CmbSeccion"].ListIndex(), 0);
    EXPECT_FALSE(f("txtCota", 1).Visible());
    EXPECT_EQ(f("txtCota", 0).Text(), "30");
    ui_->Limpia();
    ui_->Responde(Boton::Yes);
    f["CmdCalcular"].UsuarioPulsa();
    const char* cajas[][2] = {{"TxtRes1", "0.85"}, {"TxtRes2", "1.18"}, {"TxtRes3", "0.32"},
                              {"txtU1", "90.67"},  {"txtU2", "28.41"},  {"txtDominio", "3"}};
    for (const auto& [caja, texto] : cajas) EXPECT_EQ(f[caja].Text(), texto) << caja;
    EXPECT_EQ(f("txtCota", 5).Text(), "0.225");
    const std::string listado = Lee(ruta);
    EXPECT_EQ(listado_runner, listado);
    if (listado_70.empty()) listado_70 = listado;
    EXPECT_TRUE(listado == listado_70);
  }
  EHE = ehe;
}

TEST_F(FrmSeccFlxVigTest, DamagedStoredCheckIsRefusedAtCalculate) {
  {
    auto w = Abre();
    (*w)["txtTitulo"].UsuarioEscribe("D");
    (*w)["CmdCalcular"].UsuarioPulsa();
  }
  // A depth of 0, a stirrup spacing that is no number and a cover beyond
  // its list.
  const std::string datos = Calculos() + "/D.~SV";
  std::string t = Lee(datos);
  for (auto [de, a] : {std::pair<std::string, std::string>{"txtCota(4) [TextBox]\t.Text\t50",
                                                           "txtCota(4) [TextBox]\t.Text\t0"},
                       {"\t.Separacion\t15", "\t.Separacion\tx"},
                       {"CmbRecub [ComboBox]\t.ListIndex\t2", "CmbRecub [ComboBox]\t.ListIndex\t42"}}) {
    const auto p = t.find(de);
    ASSERT_NE(p, std::string::npos) << de;
    t.replace(p, de.size(), a);
  }
  Escribe(datos, t);
  auto w = Abre();
  Formulario& f = *w;
  f["List1"].UsuarioElige(0);
  ui_->Limpia();
  EXPECT_EQ(f("txtCota", 4).Text(), "0");
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(ui_->Cuenta(Tipo::Avisos), 0);
  ASSERT_EQ(ui_->Cuenta(Tipo::MsgBox), 1);
  // The lists and pickers the loader left with no choice come first.
  EXPECT_EQ(ui_->registros()[0].texto.rfind("#1906#", 0), 0u);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// Zeros, negatives, extremes and non-numbers in every numeric box: a
// refusal (nothing written) or results that are numbers or the no-demand
// text, and no error window.
TEST_F(FrmSeccFlxVigTest, SweepOfEveryNumericBox) {
  const char* valores[] = {"0", "-1", "0.001", "1e5", "1e300", "x"};
  auto w = Abre();
  std::vector<std::pair<std::string, int>> cajas;
  for (const Control* c : w->DeTipo("TextBox"))
    if (c->RangoAdmitido()) cajas.push_back({c->Name(), c->Index()});
  ASSERT_GE(cajas.size(), 7u);
  for (bool en_t : {false, true}) {
    for (const auto& [nombre, indice] : cajas) {
      for (const char* v : valores) {
        SCOPED_TRACE(nombre + "(" + std::to_string(indice) + ") = " + v);
        auto f = Abre();
        if (en_t) (*f)["CmbSeccion"].UsuarioElige(1);
        (*f)(nombre, indice).UsuarioEscribe(v);
        ui_->Limpia();
        const bool hecho = f->Calcula();
        EXPECT_EQ(ui_->Cuenta(Tipo::Error), 0);
        if (!hecho) continue;
        for (const char* r : {"TxtRes1", "TxtRes2", "TxtRes3", "txtU1", "txtU2"}) {
          const std::string t = (*f)[r].Text();
          EXPECT_TRUE(t == "#294#" || (LeeNumeroSiCabe(t) && t.find("inf") == std::string::npos &&
                                       t.find("nan") == std::string::npos))
              << r << " " << t;
        }
        for (const Control* l : f->DeTipo("Line"))
          EXPECT_LT(std::abs(l->Left()) + std::abs(l->Width()), 1000000) << l->NombreCompleto();
        Vacia();
      }
    }
  }
}

}  // namespace
}  // namespace zv
