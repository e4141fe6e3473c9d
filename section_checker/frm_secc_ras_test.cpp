// The interface-shear window on its model: its start state and the boxes
// its lists and the old concrete fill, Calculate without and with stitching
// bars (boxes, warnings, files), the angle box and the bar drawing, the
// refusals that write nothing, and a stored check that comes back and
// recomputes headless.
#include "section_checker/frm_secc_ras.h"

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
#include "section_checker/talmor.h"
#include "tests/support/caja_no_leida.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

class FrmSeccRasTest : public prueba::VentanaTalmorPrueba<FrmSeccRas> {
 protected:
  static void Separacion(Formulario& f, const std::string& s) {
    ActuaPicker<UCNumDiamSep>(f("UCArCer", 0), [&s](UCNumDiamSep& x) { x.FijaSeparacion(s); });
  }
  static int BarrasDibujadas(Formulario& f) {
    int n = 0;
    for (int j = 0; j < 5; ++j) n += f("LinBarIn", j).Visible() ? 1 : 0;
    return n;
  }
};

TEST_F(FrmSeccRasTest, StartValues) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f.Caption(), "Cálculo de secciones sometidas a esfuerzo rasante");
  EXPECT_EQ(f["txtTitulo"].Text(), "Sección Rasante 01");
  EXPECT_EQ(f["CmbRug"].Text(), "Alta");
  EXPECT_EQ(f["txtBeta"].Text(), "0.4");
  EXPECT_EQ(f["CmbHorm"].Text(), "HA-25");
  EXPECT_EQ(f["CmbAcero"].Text(), "B-500-S");
  // The design tensile strength the concrete list wrote: 0.21 * 17.5^(2/3) / 1.5 = 0.94.
  EXPECT_EQ(f["txtHorm"].Text(), "0.94");
  EXPECT_EQ(f["txtRoz"].Text(), "0");
  EXPECT_EQ(f["txtPerimetro"].Text(), "30");
  EXPECT_EQ(f["txtSigma"].Text(), "0");
  EXPECT_EQ(f["txtCortante1"].Text(), "160");
  EXPECT_EQ(f["ChkBarras"].Value(), 0);
  EXPECT_EQ(f("UCArCer", 0).Prop("Separacion"), "10");
  EXPECT_EQ(f["txtAngBarr"].Text(), "90");
  for (const char* n : {"txtAngBarr", "lblAngulo", "LblCercos", "CmbRecub", "chkBarrasIncl", "txtSepCapas"})
    EXPECT_FALSE(f[n].Visible()) << n;
  EXPECT_FALSE(f("UCArCer", 0).Visible());
  EXPECT_FALSE(f("txtCota", 0).Visible());
  EXPECT_FALSE(f("UCArVig", 0).Visible());
  EXPECT_EQ(BarrasDibujadas(f), 0);
}

// The roughness list writes beta; the old concrete typed shows the mean tensile strength
// 0.30 * 17.5^(2/3) = 2.02, a concrete chosen the design one 0.94 again.
TEST_F(FrmSeccRasTest, RoughnessAndTensileStrengthBoxes) {
  SepDecimal = ",";
  auto w = Abre();
  Formulario& f = *w;
  f["CmbRug"].UsuarioElige(0);
  EXPECT_EQ(f["txtBeta"].Text(), "0,8");
  f["CmbRug"].UsuarioElige(2);
  EXPECT_EQ(f["txtBeta"].Text(), "0,2");
  // The box opens as "17,5" in this locale: a different text of the same strength.
  f["txtHorm1"].UsuarioEscribe("17.5");
  EXPECT_EQ(f["txtHorm"].Text(), "2,02");
  f["CmbHorm"].UsuarioElige(5);
  EXPECT_EQ(f["txtHorm"].Text(), "0,94");
}

// Defaults (calc_rasante_test.cpp has the hand values): 0.94, friction 0, 411.44 / 0 / 411.44 kN/m2,
// coefficient 2.57, no warning box; Msg(84) in the listing.
TEST_F(FrmSeccRasTest, CalculateTheDefaultsInACommaLocale) {
  SepDecimal = ",";
  auto w = Abre();
  Formulario& f = *w;
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(f["txtHorm"].Text(), "0,94");
  EXPECT_EQ(f["txtRoz"].Text(), "0");
  EXPECT_EQ(f("txtRas", 0).Text(), "411,44");
  EXPECT_EQ(f("txtRas", 1).Text(), "0");
  EXPECT_EQ(f("txtRas", 2).Text(), "411,44");
  EXPECT_EQ(f["txtRes1"].Text(), "2,57");
  EXPECT_EQ(ui_->Cuenta(Tipo::Avisos), 0);
  EXPECT_EQ(Ficheros(), (std::vector<std::string>{"Sección Rasante 01.lSR.rtf", "Sección Rasante 01.~SR"}));
  EXPECT_EQ(f["List1"].Text(), "Sección Rasante 01");
  EXPECT_NE(f["RichTextBox1"].Text().find("#84#"), std::string::npos);
}

// Stitching bars, 1 O 8 every 10 cm across 30 cm at 90 degrees (hand values in calc_rasante_test.cpp):
// q = pi 0.004^2 * 40000 / (0.10 * 0.30) = 0.670206 N/mm2; "Alta" at 160 -> mu 0.45,
// 411.44 / 271.43 / 682.87, 4.27; at 1100 -> 0.75, 0 / 452.39 / 452.39, 0.41 and Msg(1460);
// "Muy alta" at 160 -> 0.6, 822.88 and 361.91; a typed beta of 0.5 -> 0.45;
// old concrete 30 against HA-25 works with 25: 1.0 * 0.4 * 1.19698 = 478.79 without bars.
TEST_F(FrmSeccRasTest, CalculateWithStitchingBars) {
  SepDecimal = ",";
  struct Caso {
    const char* que;
    void (*prepara)(Formulario&);
    const char *roz, *c, *s, *total, *coef;
    std::vector<std::string> avisos;
  };
  const Caso casos[] = {
      {"Alta 160", [](Formulario&) {}, "0,45", "411,44", "271,43", "682,87", "4,27", {}},
      {"Alta 1100", [](Formulario& f) { f["txtCortante1"].UsuarioEscribe("1100"); }, "0,75", "0", "452,39",
       "452,39", "0,41", {"#1460#"}},
      {"Muy alta 160", [](Formulario& f) { f["CmbRug"].UsuarioElige(0); }, "0,6", "822,88", "361,91",
       "1184,79", "7,40", {}},  // 1.184791/0.16 = 7.4049: two decimals
      {"typed beta", [](Formulario& f) { f["txtBeta"].UsuarioEscribe("0,5"); }, "0,45", "514,3", "271,43",
       "785,73", "4,91", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ui_->Limpia();
    auto w = Abre();
    Formulario& f = *w;
    f["ChkBarras"].UsuarioPulsa();
    c.prepara(f);
    f["CmdCalcular"].UsuarioPulsa();
    EXPECT_EQ(f["txtRoz"].Text(), c.roz);
    EXPECT_EQ(f("txtRas", 0).Text(), c.c);
    EXPECT_EQ(f("txtRas", 1).Text(), c.s);
    EXPECT_EQ(f("txtRas", 2).Text(), c.total);
    EXPECT_EQ(f["txtRes1"].Text(), c.coef);
    EXPECT_EQ(Avisos(), c.avisos);
  }
  auto w = Abre();
  (*w)["txtHorm1"].UsuarioEscribe("30");
  (*w)["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ((*w)("txtRas", 0).Text(), "478,79");
}

// The stitching steel counts only while ticked: every 20 cm (rho 0.00084) ticked drops the steel with
// Msg(503) & " < 0.001 )"; unticked the same picker adds nothing. The decided cap: 2 O 16 every
// 10 cm, "Muy alta", 2000 kN/m2 across, 300 kN/m2 -> 822.88 + 4095.29 (0.9 * 5.36165 * 0.6 +
// 0.6 * 2, As fyd = 2 pi 0.008^2 * 40000 = 16.0850 t) capped at 0.25 * 17.5 / 1.5 -> 2916.67,
// 9.72, the steel box before the cap.
TEST_F(FrmSeccRasTest, StitchingRatioAndCrushingLimit) {
  SepDecimal = ",";
  {
    auto w = Abre();
    Formulario& f = *w;
    Separacion(f, "20");
    f["CmdCalcular"].UsuarioPulsa();
    EXPECT_EQ(ui_->Cuenta(Tipo::Avisos), 0);
    f["ChkBarras"].UsuarioPulsa();
    f["CmdCalcular"].UsuarioPulsa();
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"#503# < 0.001 )"}));
    EXPECT_EQ(f("txtRas", 1).Text(), "0");
  }
  {
    // Below the least ratio with 2000 kN/m2 across and tau_d 1200: the joint without stitching,
    // 0.4 * 1.09 * 0.94367 = 411.44 kN/m2, 0.411440 / 1.2 = 0.34, no friction, method Msg 1461.
    ui_->Limpia();
    auto w = Abre();
    Formulario& f = *w;
    f["ChkBarras"].UsuarioPulsa();
    Separacion(f, "20");
    f["txtSigma"].UsuarioEscribe("2000");
    f["txtCortante1"].UsuarioEscribe("1200");
    f["CmdCalcular"].UsuarioPulsa();
    EXPECT_EQ(f["txtRoz"].Text(), "0");
    EXPECT_EQ(f("txtRas", 2).Text(), "411,44");
    EXPECT_EQ(f["txtRes1"].Text(), "0,34");
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"#503# < 0.001 )", "#1460#"}));
    EXPECT_NE(f["RichTextBox1"].Text().find("#1461#"), std::string::npos);
  }
  {
    auto w = Abre();
    Formulario& f = *w;
    f["ChkBarras"].UsuarioPulsa();
    f("UCArCer", 0).FijaProp("NumBarras", "2");
    f("UCArCer", 0).FijaProp("Diametro", "16");
    f["CmbRug"].UsuarioElige(0);
    f["txtSigma"].UsuarioEscribe("2000");
    f["txtCortante1"].UsuarioEscribe("300");
    f["CmdCalcular"].UsuarioPulsa();
    EXPECT_EQ(f("txtRas", 0).Text(), "822,88");
    EXPECT_EQ(f("txtRas", 1).Text(), "4095,29");
    EXPECT_EQ(f("txtRas", 2).Text(), "2916,67");
    EXPECT_EQ(f["txtRes1"].Text(), "9,72");
  }
}

// The angle box holds whole degrees from 30 to 90 with a leading blank; the bars: spacings 20, 25
// and 50 cm draw 5, 5 (the last on the right edge) and 3; above 89 degrees upright, at 45 rising
// over the drawing's height; a spacing of 0 keeps the last drawing.
TEST_F(FrmSeccRasTest, AngleBoxAndStitchingBarDrawing) {
  auto w = Abre();
  Formulario& f = *w;
  f["ChkBarras"].UsuarioPulsa();
  for (auto [texto, caja] : {std::pair{"25", " 30"}, {"95", " 90"}, {"45.4", " 45"}}) {
    f["txtAngBarr"].UsuarioEscribe(texto);
    EXPECT_EQ(f["txtAngBarr"].UsuarioKeyPress(13), 0);
    EXPECT_EQ(f["txtAngBarr"].Text(), caja) << texto;
  }
  const Control& cuerpo = f["Shape3"];
  const int L = cuerpo.Left(), W = cuerpo.Width();
  for (auto [sep, barras] : {std::pair{"20", 5}, {"25", 5}, {"50", 3}}) {
    Separacion(f, sep);
    EXPECT_EQ(BarrasDibujadas(f), barras) << sep;
  }
  EXPECT_EQ(f("LinBarIn", 2).Left(), L + W);  // 50 cm: the third on the right edge
  // 45 degrees: the bar leans one height to the right.
  const Control& b = f("LinBarIn", 1);
  EXPECT_EQ(b.Width(), std::abs(f("LnCer", 0).Height()));
  f["txtAngBarr"].UsuarioEscribe("90");
  f["txtAngBarr"].Dispara(Evento::LostFocus);
  EXPECT_EQ(f("LinBarIn", 1).Width(), 0);
  Separacion(f, "0");
  EXPECT_EQ(BarrasDibujadas(f), 3);
  f["ChkBarras"].UsuarioPulsa();
  EXPECT_EQ(BarrasDibujadas(f), 0);
  EXPECT_FALSE(f("UCArCer", 0).Visible());
}

// The section frame's boxes a joint never reads (sizes, layer spacing,
// overhang echo) and the stitching bars' angle without stitching bars are
// no input: whatever a stored check or an earlier option left there, never
// a refusal, never a result.
TEST_F(FrmSeccRasTest, EveryBoxTheOptionsLeaveOutIsNeverRefusedNorRead) {
  for (bool barras : {false, true}) {
    SCOPED_TRACE(testing::Message() << "stitching bars " << barras);
    prueba::CajasNoLeidasNoCambianNada<FrmSeccRas>(
        [this] { return Abre(); },
        [&](FrmSeccRas& f) {
          f["txtTitulo"].FijaText("oculta");
          if (barras) f["ChkBarras"].UsuarioPulsa();
        },
        *ui_);
  }
}

TEST_F(FrmSeccRasTest, RefusalsWriteNothing) {
  struct Caso {
    const char* que;
    void (*prepara)(Formulario&);
    std::string mensaje;
  };
  const Caso casos[] = {
      {"stress 0", [](Formulario& f) { f["txtCortante1"].UsuarioEscribe("0"); }, "#1673#"},
      // Letters are no number: the framework names the box first.
      {"width not a number", [](Formulario& f) { f["txtPerimetro"].UsuarioEscribe("abc"); }, "#1567#"},
      {"old concrete 0", [](Formulario& f) { f["txtHorm1"].UsuarioEscribe("0"); }, "#1675#"},
      // The roughness factors the code knows: 0.2 to 0.8 (EHE-08); a slip of 4 for 0.4, which
      // gave 1.76 at 1500 kN/m2 where the roughest joint gives 0.55, is refused naming the box.
      {"negative beta", [](Formulario& f) { f["txtBeta"].UsuarioEscribe("-0.5"); }, "#1940#Factor rugosidad"},
      {"beta 4", [](Formulario& f) { f["txtBeta"].UsuarioEscribe("4"); }, "#1940#Factor rugosidad"},
      {"beta 0.1", [](Formulario& f) { f["txtBeta"].UsuarioEscribe("0.1"); }, "#1940#Factor rugosidad"},
      {"bar spacing 0",
       [](Formulario& f) {
         f["ChkBarras"].UsuarioPulsa();
         Separacion(f, "0");
       },
       "#1677#"},
      {"tension across the joint", [](Formulario& f) { f["txtSigma"].UsuarioEscribe("-5"); }, ""},
      {"pasted title", [](Formulario& f) { f["txtTitulo"].UsuarioEscribe("a/b"); }, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ui_->Limpia();
    auto w = Abre();
    c.prepara(*w);
    (*w)["CmdCalcular"].UsuarioPulsa();
    EXPECT_TRUE(Ficheros().empty());
    EXPECT_EQ((*w)["txtRes1"].Text(), "");
    ASSERT_EQ(ui_->Cuenta(Tipo::MsgBox), 1);
    if (!c.mensaje.empty()) {
      EXPECT_EQ(ui_->registros()[0].texto.rfind(c.mensaje, 0), 0u);
    }
  }
}

// EHE-98 knows 0.2 and 0.4, and 0.5 for dovetailed joints: "Muy alta" (0.8) is refused naming the
// box, nothing written; 0.5 calculates (EHE-98 art. 47.2's cohesion beta fct,d: 0.5 * 0.943668 =
// 0.471834 -> 471.83 kN/m2 without bars).
TEST_F(FrmSeccRasTest, RoughnessFactorWithinEHE98) {
  SepDecimal = ",";
  const auto ehe = EHE;
  EHE = 1998;
  {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbRug"].UsuarioElige(0);
    f["CmdCalcular"].UsuarioPulsa();
    EXPECT_TRUE(Ficheros().empty());
    ASSERT_EQ(ui_->Cuenta(Tipo::MsgBox), 1);
    EXPECT_EQ(ui_->registros()[0].texto.rfind("#1940#Factor rugosidad", 0), 0u);
    EXPECT_NE(ui_->registros()[0].texto.find("0,5"), std::string::npos);
    f["txtBeta"].UsuarioEscribe("0,5");
    f["CmdCalcular"].UsuarioPulsa();
    EXPECT_EQ(f("txtRas", 0).Text(), "471,83");
  }
  EHE = ehe;
}

// Bars ticked at 60 degrees come back with the stored check, and the runner recomputes it into the
// same listing.
TEST_F(FrmSeccRasTest, StoredCheckComesBackAndRecomputesHeadless) {
  {
    auto w = Abre();
    Formulario& f = *w;
    f["ChkBarras"].UsuarioPulsa();
    f["txtAngBarr"].UsuarioEscribe("60");
    f["txtAngBarr"].Dispara(Evento::LostFocus);
    f["CmbRug"].UsuarioElige(2);
    f["txtBeta"].UsuarioEscribe("0.3");
    f["CmdCalcular"].UsuarioPulsa();
  }
  auto w = Abre();
  Formulario& f = *w;
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(f["ChkBarras"].Value(), 1);
  EXPECT_TRUE(f("UCArCer", 0).Visible());
  EXPECT_EQ(f["txtAngBarr"].Text(), " 60");
  EXPECT_EQ(f["CmbRug"].Text(), "Baja");
  // The typed factor, not the list's, comes back.
  EXPECT_EQ(f["txtBeta"].Text(), "0.3");
  EXPECT_EQ(BarrasDibujadas(f), 5);
  EXPECT_FALSE(f["RichTextBox1"].Text().empty());

  const std::string ruta = Calculos() + "/Sección Rasante 01.lSR.rtf";
  const std::string antes = Lee(ruta);
  ASSERT_FALSE(antes.empty());
  fs::remove(ruta);
  const EjecucionElemento r = EjecutaElemento(ElementosTalmor(), Calculos(), "Sección Rasante 01");
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(Lee(ruta), antes);
}

// Stored checks with a negative beta or a contact width that is not a number: refused with their
// text, nothing written.
TEST_F(FrmSeccRasTest, DamagedStoredChecksAreRefused) {
  {
    auto w = Abre();
    (*w)["CmdCalcular"].UsuarioPulsa();
  }
  const std::string dat = Calculos() + "/Sección Rasante 01.~SR";
  const std::string lst = Calculos() + "/Sección Rasante 01.lSR.rtf";
  const std::string original = Lee(dat);
  struct Caso {
    const char *que, *de, *a, *mensaje;
  } casos[] = {
      {"negative beta", "txtBeta [TextBox]\t.Text\t0.4", "txtBeta [TextBox]\t.Text\t-0.4", "#1940#"},
      {"width not a number", "txtPerimetro [TextBox]\t.Text\t30", "txtPerimetro [TextBox]\t.Text\tx",
       "#1567#"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    std::string s = original;
    const auto p = s.find(c.de);
    ASSERT_NE(p, std::string::npos);
    s.replace(p, std::string(c.de).size(), c.a);
    Escribe(dat, s);
    fs::remove(lst);
    const EjecucionElemento r = EjecutaElemento(ElementosTalmor(), Calculos(), "Sección Rasante 01");
    EXPECT_FALSE(r.calculado);
    EXPECT_FALSE(fs::exists(lst));
    bool visto = false;
    for (const std::string& m : r.mensajes) visto = visto || m.rfind(c.mensaje, 0) == 0;
    EXPECT_TRUE(visto);
  }
}

// Zeros, negatives and extremes over every numeric input, bars ticked: a finite result or a refusal,
// never an error box, and the drawing stays sane.
TEST_F(FrmSeccRasTest, SweepOfNumbersGivesResultsOrRefusals) {
  const char* valores[] = {"0", "-1", "1e-9", "1e9", "1e300", "abc"};
  struct Entrada {
    const char* nombre;
    const char* prop;
  } entradas[] = {{"txtHorm1", nullptr},  {"txtBeta", nullptr},      {"txtPerimetro", nullptr},
                  {"txtSigma", nullptr},  {"txtCortante1", nullptr}, {"txtAngBarr", nullptr},
                  {"UCArCer", "NumBarras"}, {"UCArCer", "Diametro"},   {"UCArCer", "Separacion"}};
  for (const Entrada& x : entradas)
    for (const char* v : valores) {
      SCOPED_TRACE(std::string(x.nombre) + " " + (x.prop ? x.prop : "") + " = " + v);
      ui_->Limpia();
      auto w = Abre();
      Formulario& f = *w;
      f["ChkBarras"].UsuarioPulsa();
      if (x.prop && std::string(x.prop) == "Separacion")
        Separacion(f, v);
      else if (x.prop)
        f("UCArCer", 0).FijaProp(x.prop, v);
      else
        f[x.nombre].UsuarioEscribe(v);
      f["CmdCalcular"].UsuarioPulsa();
      EXPECT_EQ(ui_->Cuenta(Tipo::Error), 0);
      if (f["txtRes1"].Text().empty()) {
        EXPECT_GE(ui_->Cuenta(Tipo::MsgBox), 1);
      } else {
        for (int i = 0; i < 3; ++i) {
          EXPECT_EQ(f("txtRas", i).Text().find("inf"), std::string::npos);
          EXPECT_EQ(f("txtRas", i).Text().find("nan"), std::string::npos);
        }
      }
    }
}

}  // namespace
}  // namespace zv
