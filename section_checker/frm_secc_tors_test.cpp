// The torsion window on its model: its start state, the combination with
// shear and its untick order, Calculate alone and combined (boxes, warnings,
// files), the refusals that write nothing, the inner stirrup outline, and a
// stored check that comes back and recomputes headless.
#include "section_checker/frm_secc_tors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "controls/picker_barras.h"
#include "controls/pickers.h"
#include "core/ejecuta_elemento.h"
#include "core/globales.h"
#include "listing/linea_rtf.h"
#include "section_checker/elementos_talmor.h"
#include "section_checker/entorno_talmor_prueba.h"
#include "tests/support/caja_no_leida.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

class FrmSeccTorsTest : public prueba::VentanaTalmorPrueba<FrmSeccTors> {};

TEST_F(FrmSeccTorsTest, StartValuesTorsionAlone) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f.Caption(), "Cálculo de secciones a Torsión");
  EXPECT_EQ(f["txtTitulo"].Text(), "Sección Torsión 01");
  EXPECT_EQ(f["CmbRecub"].Text(), "25");
  EXPECT_EQ(f["CmbHorm"].Text(), "Idem gral.");
  EXPECT_EQ(f["CmbAcero"].Text(), "Idem gral.");
  EXPECT_EQ(f["txtTorsor"].Text(), "16");
  EXPECT_EQ(f("UCArCer", 0).Prop("Separacion"), "10");
  EXPECT_EQ(f("UCArVig", 6).Prop("NumBarras"), "4");
  EXPECT_EQ(f("UCArVig", 6).Prop("Diametro"), "10");
  EXPECT_EQ(f["ChkTorsorCortante"].Value(), 0);
  // Torsion alone: the shear's inputs, results and layers hidden.
  for (const char* n : {"txtCortante1", "txtCortante2", "TxtVcu", "txtRo", "chkBarrasIncl"})
    EXPECT_FALSE(f[n].Visible()) << n;
  EXPECT_FALSE(f("UCArVig", 0).Visible());
  EXPECT_FALSE(f("UCArVig", 10).Visible());
  EXPECT_FALSE(f("ChCapa", 0).Visible());
  EXPECT_FALSE(f["ShpCercoInt"].Visible());
}

// Ticking shows the shears, their results, the first layer, the opposite face, "Capa 2" and the
// inclined-bar box; unticking clears every box it showed, the third layer before the second, so
// "Capa 2" is enabled again and every layer picker and the inclined bars are hidden.
TEST_F(FrmSeccTorsTest, CombinationWithShearAndItsUntickOrder) {
  auto w = Abre();
  Formulario& f = *w;
  f["ChkTorsorCortante"].UsuarioPulsa();
  for (const char* n : {"txtCortante1", "txtCortante2", "TxtVcu", "TxtVsu", "txtVd", "txtRo", "txtChi",
                        "chkBarrasIncl"})
    EXPECT_TRUE(f[n].Visible()) << n;
  EXPECT_TRUE(f("UCArVig", 0).Visible());
  EXPECT_TRUE(f("UCArVig", 10).Visible());
  EXPECT_TRUE(f("ChCapa", 0).Visible());
  EXPECT_FALSE(f("ChCapa", 1).Visible());
  EXPECT_FALSE(f("UCArCer", 1).Visible());

  f("ChCapa", 0).UsuarioPulsa();
  f("ChCapa", 1).UsuarioPulsa();
  EXPECT_FALSE(f("ChCapa", 0).Enabled());
  for (int i = 0; i < 4; ++i) f("ChMas1", i).UsuarioPulsa();
  f["chkBarrasIncl"].UsuarioPulsa();
  EXPECT_TRUE(f("UCArCer", 1).Visible());
  EXPECT_TRUE(f("LinBarIn", 0).Visible());
  EXPECT_TRUE(f("UCArVig", 5).Visible());

  f["ChkTorsorCortante"].UsuarioPulsa();
  for (const char* n : {"chkBarrasIncl"}) EXPECT_EQ(f[n].Value(), 0);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(f("ChCapa", i).Value(), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f("ChMas1", i).Value(), 0);
  EXPECT_TRUE(f("ChCapa", 0).Enabled());
  for (int i : {0, 1, 2, 3, 4, 5, 10, 11}) EXPECT_FALSE(f("UCArVig", i).Visible()) << i;
  EXPECT_FALSE(f("UCArCer", 1).Visible());
  EXPECT_FALSE(f("LinBarIn", 0).Visible());
  EXPECT_FALSE(f["txtCortante1"].Visible());

  // Ticked again: only what the combination itself shows.
  f["ChkTorsorCortante"].UsuarioPulsa();
  EXPECT_TRUE(f("UCArVig", 0).Visible());
  EXPECT_FALSE(f("UCArVig", 2).Visible());
  EXPECT_FALSE(f("ChCapa", 1).Visible());
  EXPECT_FALSE(f("UCArCer", 1).Visible());
}

// Defaults with "Idem gral." = HA-25, B-500-S (calc_torsion_test.cpp has the hand values): he 6.6 cm,
// Ae 1016 cm2, ue 133.6 cm, Tu 40.22 / 40.84 / 19.10 kN*m, coefficients 2.51, 2.55, 1.19, no
// warning; the hidden shear boxes keep what they held.
TEST_F(FrmSeccTorsTest, CalculateTorsionAloneInACommaLocale) {
  SepDecimal = ",";
  auto w = Abre();
  Formulario& f = *w;
  f["TxtVcu"].FijaText("sin tocar");
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(f["txtHe"].Text(), "6,6");
  EXPECT_EQ(f["txtAe"].Text(), "1016");
  EXPECT_EQ(f["txtPe"].Text(), "133,6");
  EXPECT_EQ(f["txtTors1"].Text(), "40,22");
  EXPECT_EQ(f["txtTors2"].Text(), "40,84");
  EXPECT_EQ(f["txtTors3"].Text(), "19,1");
  EXPECT_EQ(f["TxtRes1"].Text(), "2,51");
  EXPECT_EQ(f["TxtRes2"].Text(), "2,55");
  EXPECT_EQ(f["TxtRes3"].Text(), "1,19");
  EXPECT_EQ(f["TxtVcu"].Text(), "sin tocar");
  EXPECT_TRUE(Avisos().empty());
  EXPECT_EQ(Ficheros(), (std::vector<std::string>{"Sección Torsión 01.lST.rtf", "Sección Torsión 01.~ST"}));
  EXPECT_EQ(f["List1"].Text(), "Sección Torsión 01");
  EXPECT_NE(f["RichTextBox1"].Text().find("#84#"), std::string::npos);
}

// Combined (160 and 140 kN, 4 O 25): rho 1.44 %, xi 1.663, Vcu 74.89, Vsu (both legs) 164.49, 239.38
// kN; C1 1.99 (the load factor on both actions), C2 1.27 with the shear per leg (calc_torsion_test.cpp), no warning, C3 1.19.
TEST_F(FrmSeccTorsTest, CalculateCombinedWithShear) {
  SepDecimal = ",";
  auto w = Abre();
  Formulario& f = *w;
  f["ChkTorsorCortante"].UsuarioPulsa();
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(f["txtRo"].Text(), "1,44 %");
  EXPECT_EQ(f["txtChi"].Text(), "1,663");
  EXPECT_EQ(f["TxtVcu"].Text(), "74,89");
  EXPECT_EQ(f["TxtVsu"].Text(), "164,49");
  EXPECT_EQ(f["txtVd"].Text(), "239,38");
  EXPECT_EQ(f["TxtRes1"].Text(), "1,99");
  EXPECT_EQ(f["TxtRes2"].Text(), "1,27");
  EXPECT_EQ(f["TxtRes3"].Text(), "1,19");
  EXPECT_TRUE(Avisos().empty());
  EXPECT_EQ(f["RichTextBox1"].Text().find("#1446#"), std::string::npos);
}

// With the shear ticked the coefficient is the factor on torsion and shear together that reaches
// the curve (Td/Tu1)^beta + (Vd/Vu1)^beta = 1, beta = 2 (1 - 0.066/0.30) = 1.56, Tu1 40.22 kN*m,
// Vu1 = 0.30 * 16667 * 0.30 * 0.4545 = 681.75 kN, Td 16 (calc_torsion_test.cpp):
//   unticked:  Tu1/Td = 40.216/16 = 2.51;
//   Vd1 0:     the same 2.51 (the sum was inverted whole: 4.21, safer than the torsion alone);
//   Vd1 160:   (0.23744 + (160/681.75)^1.56 = 0.10423)^(-1/1.56) = 0.34167^(-0.641) = 1.99;
//   Vd1 300:   (0.23744 + 0.27788)^(-0.641) = 1.53.
// Both editions take the same clause; ticking never reads safer than the torsion alone.
TEST_F(FrmSeccTorsTest, TorsionWithShearIsALoadFactorOnBoth) {
  SepDecimal = ",";
  const auto ehe = EHE;
  for (int edicion : {1998, 2008}) {
    EHE = edicion;
    struct Caso {
      bool cortante;
      const char* Vd1;
      const char* coef;
    };
    for (const Caso c : {Caso{false, "160", "2,51"}, Caso{true, "0", "2,51"}, Caso{true, "160", "1,99"},
                         Caso{true, "300", "1,53"}}) {
      auto w = Abre();
      Formulario& f = *w;
      if (c.cortante) f["ChkTorsorCortante"].UsuarioPulsa();
      f["txtCortante1"].FijaText(c.Vd1);
      f["CmdCalcular"].UsuarioPulsa();
      EXPECT_EQ(f["TxtRes1"].Text(), c.coef) << "EHE " << edicion << " Vd1 " << c.Vd1;
    }
  }
  EHE = ehe;
}

// Cases decided by hand:
//  - two stirrup sets: Tu2 keeps one leg of one stirrup (40.84), Vsu doubles (4 legs: 2 * 164.49 =
//    328.98), and the inner stirrup outline shows;
//  - B-400-S: fyd = 40000/1.15 = 34783 below the cap; Tu2 = 2 * 0.101556 * pi 0.004^2 34783 / 0.10
//    = 3.5512 t*m -> 35.51; Tu3 = 2 * 0.101556 * 4 pi 0.005^2 34783 / 1.336 = 1.6613 -> 16.61;
//  - 6 O 25 in the first layer: rho = 117.81 / 40000 / (0.30 * 0.4545) = 0.0216, shown and used as 2 %;
//  - a 15 x 20 cm section: A/u = 0.03 / 0.70 = 4.29 cm < 2 * (2.5 + 0.8) = 6.6 cm, so he = 6.6 cm and
//    Ae = (0.20 - 0.066)(0.15 - 0.066) = 0.011256 m2 -> 113 cm2.
TEST_F(FrmSeccTorsTest, DecidedCases) {
  SepDecimal = ",";
  {
    auto w = Abre();
    Formulario& f = *w;
    f["ChkTorsorCortante"].UsuarioPulsa();
    // The user's choice in the picker (code that sets its properties raises nothing).
    ActuaPicker<UCNumDiamSep>(f("UCArCer", 0), [](UCNumDiamSep& x) { x.EligeNum(1); });
    EXPECT_TRUE(f["ShpCercoInt"].Visible());
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(f("LnCerco", i).Visible());
    f["CmdCalcular"].UsuarioPulsa();
    EXPECT_EQ(f["txtTors2"].Text(), "40,84");
    EXPECT_EQ(f["TxtVsu"].Text(), "328,98");
    ActuaPicker<UCNumDiamSep>(f("UCArCer", 0), [](UCNumDiamSep& x) { x.EligeNum(0); });
    EXPECT_FALSE(f["ShpCercoInt"].Visible());
  }
  {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbAcero"].UsuarioElige(1);
    f["CmdCalcular"].UsuarioPulsa();
    EXPECT_EQ(f["txtTors2"].Text(), "35,51");
    EXPECT_EQ(f["txtTors3"].Text(), "16,61");
  }
  {
    auto w = Abre();
    Formulario& f = *w;
    f["ChkTorsorCortante"].UsuarioPulsa();
    f("UCArVig", 0).FijaProp("NumBarras", "6");
    f["CmdCalcular"].UsuarioPulsa();
    EXPECT_EQ(f["txtRo"].Text(), "2 %");
  }
  {
    auto w = Abre();
    Formulario& f = *w;
    f("txtCota", 0).UsuarioEscribe("15");
    f("txtCota", 4).UsuarioEscribe("20");
    f["CmdCalcular"].UsuarioPulsa();
    EXPECT_EQ(f["txtHe"].Text(), "6,6");
    EXPECT_EQ(f["txtAe"].Text(), "113");
  }
}

// A box the options leave out (the shear's inputs and its result rows with
// torsion alone, the flange of a rectangle, the overhang echo, the
// inclined bars' angle, which torsion only draws) is no input: whatever a
// stored check or an earlier option left there, never a refusal, never a
// result.
TEST_F(FrmSeccTorsTest, EveryBoxTheOptionsLeaveOutIsNeverRefusedNorRead) {
  for (bool cortante : {false, true})
    for (bool inclinadas : {false, true}) {
      if (inclinadas && !cortante) continue;
      SCOPED_TRACE(testing::Message() << "shear " << cortante << ", inclined bars " << inclinadas);
      prueba::CajasNoLeidasNoCambianNada<FrmSeccTors>(
          [this] { return Abre(); },
          [&](FrmSeccTors& f) {
            f["txtTitulo"].FijaText("oculta");
            if (cortante) f["ChkTorsorCortante"].UsuarioPulsa();
            if (inclinadas) f["chkBarrasIncl"].UsuarioPulsa();
          },
          *ui_);
    }
}

// Torsion alone still lists the hidden first layer and opposite face with their last values: 6 O 25
// set while combined, then unticked -> 6 pi 0.0125^2 40000 = 117.810 t -> 1178.10 kN; the opposite
// face 2 pi 0.006^2 40000 = 9.048 t -> 90.48 kN.
TEST_F(FrmSeccTorsTest, TorsionAloneListsTheHiddenPickers) {
  SepDecimal = ",";
  auto w = Abre();
  Formulario& f = *w;
  f["ChkTorsorCortante"].UsuarioPulsa();
  f("UCArVig", 0).FijaProp("NumBarras", "6");
  f["ChkTorsorCortante"].UsuarioPulsa();
  f["CmdCalcular"].UsuarioPulsa();
  const std::string listado = Lee(Calculos() + "/Sección Torsión 01.lST.rtf");
  EXPECT_NE(listado.find("1178,10 kN"), std::string::npos);
  EXPECT_NE(listado.find("90,48 kN"), std::string::npos);
}

TEST_F(FrmSeccTorsTest, RefusalsWriteNothing) {
  struct Caso {
    const char* que;
    void (*prepara)(Formulario&);
    std::string mensaje;
  };
  const Caso casos[] = {
      {"cover NO", [](Formulario& f) { f["CmbRecub"].UsuarioElige(9); }, "#1843#"},
      {"moment 0", [](Formulario& f) { f["txtTorsor"].UsuarioEscribe("0"); }, "#1826#"},
      {"stirrup spacing 0", [](Formulario& f) { f("UCArCer", 0).FijaProp("Separacion", "0"); }, "#1785#"},
      {"width 0", [](Formulario& f) { f("txtCota", 0).UsuarioEscribe("0"); }, "#1782#"},
      {"negative shear combined",
       [](Formulario& f) {
         f["ChkTorsorCortante"].UsuarioPulsa();
         f["txtCortante2"].UsuarioEscribe("-5");
       },
       "#1829#"},
      {"pasted title", [](Formulario& f) { f["txtTitulo"].UsuarioEscribe("a/b"); }, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ui_->Limpia();
    auto w = Abre();
    c.prepara(*w);
    (*w)["CmdCalcular"].UsuarioPulsa();
    EXPECT_TRUE(Ficheros().empty());
    EXPECT_EQ((*w)["txtHe"].Text(), "");
    ASSERT_EQ(ui_->Cuenta(Tipo::MsgBox), 1);
    if (!c.mensaje.empty()) {
      EXPECT_EQ(ui_->registros()[0].texto.rfind(c.mensaje, 0), 0u);
    }
  }
}

// The combined mode comes back with the stored check, and the runner recomputes it into the same
// listing.
TEST_F(FrmSeccTorsTest, StoredCheckComesBackAndRecomputesHeadless) {
  {
    auto w = Abre();
    Formulario& f = *w;
    f["ChkTorsorCortante"].UsuarioPulsa();
    f("ChCapa", 0).UsuarioPulsa();
    f("ChMas1", 0).UsuarioPulsa();
    f("ChMas1", 3).UsuarioPulsa();
    f["chkBarrasIncl"].UsuarioPulsa();
    f["txtTorsor"].UsuarioEscribe("12.5");
    f["CmdCalcular"].UsuarioPulsa();
  }
  auto w = Abre();
  Formulario& f = *w;
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(f["ChkTorsorCortante"].Value(), 1);
  EXPECT_TRUE(f["txtCortante1"].Visible());
  EXPECT_TRUE(f("UCArVig", 2).Visible());
  // Boxes the file sets before the combination's: their groups and the inclined bars show too.
  EXPECT_TRUE(f("UCArVig", 1).Visible());
  EXPECT_TRUE(f("UCArVig", 11).Visible());
  EXPECT_TRUE(f("UCArCer", 1).Visible());
  EXPECT_TRUE(f("LinBarIn", 0).Visible());
  EXPECT_EQ(f["txtTorsor"].Text(), "12.5");
  EXPECT_FALSE(f["RichTextBox1"].Text().empty());

  const std::string ruta = Calculos() + "/Sección Torsión 01.lST.rtf";
  const std::string antes = Lee(ruta);
  ASSERT_FALSE(antes.empty());
  fs::remove(ruta);
  const EjecucionElemento r = EjecutaElemento(ElementosTalmor(), Calculos(), "Sección Torsión 01");
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(Lee(ruta), antes);
}

// Stored checks with a moment of 0 or a stirrup spacing of 0: the runner refuses them with their
// text and writes nothing.
TEST_F(FrmSeccTorsTest, DamagedStoredChecksAreRefused) {
  {
    auto w = Abre();
    (*w)["CmdCalcular"].UsuarioPulsa();
  }
  const std::string dat = Calculos() + "/Sección Torsión 01.~ST";
  const std::string lst = Calculos() + "/Sección Torsión 01.lST.rtf";
  const std::string original = Lee(dat);
  struct Caso {
    const char *que, *de, *a, *mensaje;
  } casos[] = {
      {"moment 0", "txtTorsor [TextBox]\t.Text\t16", "txtTorsor [TextBox]\t.Text\t0", "#1826#"},
      {"spacing 0", "\t.Separacion\t10", "\t.Separacion\t0", "#1785#"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    std::string s = original;
    const auto p = s.find(c.de);
    ASSERT_NE(p, std::string::npos);
    s.replace(p, std::string(c.de).size(), c.a);
    Escribe(dat, s);
    fs::remove(lst);
    const EjecucionElemento r = EjecutaElemento(ElementosTalmor(), Calculos(), "Sección Torsión 01");
    EXPECT_FALSE(r.calculado);
    EXPECT_FALSE(fs::exists(lst));
    EXPECT_EQ(Lee(dat), Utf8ACp1252(s));
    bool visto = false;
    for (const std::string& m : r.mensajes) visto = visto || m.rfind(c.mensaje, 0) == 0;
    EXPECT_TRUE(visto);
  }
}

// Zeros, negatives and extremes over every numeric input, combined mode: a finite result or a
// refusal, never an error box, and the sketches stay drawable.
TEST_F(FrmSeccTorsTest, SweepOfNumbersGivesResultsOrRefusals) {
  const char* valores[] = {"0", "-1", "1e-9", "1e9", "1e300", "abc"};
  struct Entrada {
    const char* nombre;
    int indice;
    const char* prop;  // nullptr: the box's text
  } entradas[] = {{"txtCota", 0, nullptr},        {"txtCota", 4, nullptr},   {"txtTorsor", -1, nullptr},
                  {"txtCortante1", -1, nullptr},  {"txtCortante2", -1, nullptr},
                  {"UCArCer", 0, "NumBarras"},    {"UCArCer", 0, "Diametro"}, {"UCArCer", 0, "Separacion"},
                  {"UCArVig", 6, "NumBarras"},    {"UCArVig", 6, "Diametro"}, {"UCArVig", 0, "NumBarras"},
                  {"UCArVig", 0, "Diametro"},     {"txtAngBarr", -1, nullptr}, {"UCArCer", 1, "Separacion"}};
  for (const Entrada& x : entradas)
    for (const char* v : valores) {
      SCOPED_TRACE(std::string(x.nombre) + " " + (x.prop ? x.prop : "") + " = " + v);
      ui_->Limpia();
      auto w = Abre();
      Formulario& f = *w;
      f["ChkTorsorCortante"].UsuarioPulsa();
      f["chkBarrasIncl"].UsuarioPulsa();
      Control& c = f(x.nombre, x.indice);
      // A typed spacing redraws the sketch; counts and diameters come as a data file sets them.
      if (x.prop && std::string(x.prop) == "Separacion")
        ActuaPicker<UCNumDiamSep>(c, [v](UCNumDiamSep& p) { p.FijaSeparacion(v); });
      else if (x.prop)
        c.FijaProp(x.prop, v);
      else
        c.UsuarioEscribe(v);
      f["CmdCalcular"].UsuarioPulsa();
      EXPECT_EQ(ui_->Cuenta(Tipo::Error), 0);
      const std::string coef = f["TxtRes1"].Text();
      if (coef.empty()) {
        EXPECT_GE(ui_->Cuenta(Tipo::MsgBox), 1);
      } else {
        for (const char* n : {"txtHe", "txtTors1", "txtTors2", "txtTors3", "TxtVcu", "TxtVsu", "TxtRes1",
                              "TxtRes2", "TxtRes3"}) {
          const std::string t = f[n].Text();
          EXPECT_EQ(t.find("inf"), std::string::npos) << n;
          EXPECT_EQ(t.find("nan"), std::string::npos) << n;
        }
      }
    }
}

}  // namespace
}  // namespace zv
