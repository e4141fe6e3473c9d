#include "rehabilitation/panel_coef.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ficheros.h"
#include "core/formulario.h"
#include "core/globales.h"
#include "core/interaccion_recorder.h"
#include "rehabilitation/panel_coef_prueba.h"
#include "tests/support/listado_marcado.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

using prueba::FrmPruebaCoef;

// What the panel shows, '#' standing for the user's separator.
struct Vista {
  std::vector<std::string> coef;  // lblCoefAj(0..9)
  std::string gfc, gfs, gfc1, gfs1;
};

// The panel's model on the test host, once per decimal separator.
class PanelCoefTest : public ::testing::TestWithParam<const char*> {
 protected:
  PanelCoefTest() : obra({.sep_decimal = GetParam()}) { w.Abre(); }
  std::string S(std::string s) const {
    for (auto& c : s)
      if (c == '#') c = GetParam()[0];
    return s;
  }
  void Espera(const Vista& v) {
    for (int i = 0; i <= 9; ++i)
      EXPECT_EQ(w("lblCoefAj", i).Caption(), S(v.coef[static_cast<std::size_t>(i)])) << i;
    EXPECT_EQ(w["txGfc"].Caption(), S(v.gfc));
    EXPECT_EQ(w["txGfs"].Caption(), S(v.gfs));
    EXPECT_EQ(w["txGfc1"].Caption(), S(v.gfc1));
    EXPECT_EQ(w["txGfs1"].Caption(), S(v.gfs1));
  }
  // The last option of every group.
  void UltimasOpciones() {
    for (const char* n : {"optRevCalc", "optInvMat", "optRevEjec", "optProbFallo", "optProbAcc",
                          "optSegSobr", "optColabResto"})
      w(n, 1).UsuarioPulsa();
    w("optAviso", 2).UsuarioPulsa();
  }

  prueba::ObraDePrueba obra;
  FrmPruebaCoef w;
  PanelCoef& p = w.panel;
};

// After the window opens. S = 0 + 0.3 + 0.3 + 0.2 + 0.4 + 0.1 + 0.1 + 0 + 0
// = 1.4; FactorReduccion = 1 - 1.4/100 = 0.986; EHE-08 basic factors 1.35
// and 1.5; corrected 1.35 x 0.986 = 1.3311 (1.33) and 1.5 x 0.986 = 1.479
// (1.48).
TEST_P(PanelCoefTest, LoadDefaults) {
  EXPECT_EQ(w["CmbNorma"].ListIndex(), 2);
  EXPECT_EQ(w["CmbSeguridad"].ListIndex(), 0);
  EXPECT_FALSE(w["cmbControl"].Visible());
  EXPECT_FALSE(w["lblControl"].Visible());
  EXPECT_FALSE(w["FrmCoef"].Visible());
  EXPECT_EQ(w["chkValLimite"].Value(), 0);
  Espera({{"0", "0#3", "0#3", "0#2", "0#4", "0#1", "0#1", "0", "0", "1#4"},
          "1#35",
          "1#5",
          "1#33",
          "1#48"});
  EXPECT_FLOAT_EQ(p.CoefAj(9), 1.4f);
  EXPECT_FLOAT_EQ(p.FactorReduccion(), 0.986f);
  EXPECT_FLOAT_EQ(p.GammaG(), 1.3311f);
  EXPECT_FLOAT_EQ(p.GammaQ(), 1.479f);
  EXPECT_FLOAT_EQ(p.GammaC(), 1.5f);
  EXPECT_FLOAT_EQ(p.GammaS(), 1.15f);
  EXPECT_EQ(w["txGc"].Text(), S("1#5"));
  EXPECT_EQ(w["txGa"].Text(), S("1#15"));
  EXPECT_FALSE(p.Determinista());
}

// The code editions and control levels. With the default options and a
// base value of 9 (the older editions, "Semiprobabilista"): S = 9 + 1.4 =
// 10.4 and FactorReduccion = 0.896.
//   EHE-98 Normal: 1.5 / 1.6; 1.5 x 0.896 = 1.344 (1.34), 1.6 x 0.896 =
//     1.4336 (1.43).
//   EH-73 a EH-91 Normal: 1.6 / 1.6, both corrected 1.43; Reducido: 1.8 /
//     1.8, 1.8 x 0.896 = 1.6128 (1.61).
//   EHE-98 Reducido: 1.7 / 1.8; 1.7 x 0.896 = 1.5232 (1.52), 1.61.
//   Back to EHE-08 (whatever level): 1.35 / 1.5, S 1.4 again.
TEST_P(PanelCoefTest, CodeEditionAndControlLevel) {
  const std::vector<std::string> con_base = {"9",   "0#3", "0#3", "0#2", "0#4",
                                             "0#1", "0#1", "0",   "0",   "10#4"};
  w["CmbNorma"].UsuarioElige(1);
  EXPECT_TRUE(w["cmbControl"].Visible());
  EXPECT_TRUE(w["lblControl"].Visible());
  EXPECT_EQ(w["cmbControl"].ListIndex(), 1);
  Espera({con_base, "1#5", "1#6", "1#34", "1#43"});
  EXPECT_FLOAT_EQ(p.FactorReduccion(), 0.896f);
  w["cmbControl"].UsuarioElige(2);
  Espera({con_base, "1#7", "1#8", "1#52", "1#61"});

  w["CmbNorma"].UsuarioElige(0);
  EXPECT_EQ(w["cmbControl"].ListIndex(), 1);  // a new edition puts the level at "Normal"
  Espera({con_base, "1#6", "1#6", "1#43", "1#43"});
  w["cmbControl"].UsuarioElige(2);
  Espera({con_base, "1#8", "1#8", "1#61", "1#61"});
  w["cmbControl"].UsuarioElige(0);
  Espera({con_base, "1#5", "1#5", "1#34", "1#34"});  // 1.5 x 0.896 = 1.344

  w["CmbNorma"].UsuarioElige(2);
  EXPECT_FALSE(w["cmbControl"].Visible());
  EXPECT_FALSE(w["lblControl"].Visible());
  Espera({{"0", "0#3", "0#3", "0#2", "0#4", "0#1", "0#1", "0", "0", "1#4"},
          "1#35",
          "1#5",
          "1#33",
          "1#48"});
  // Clicking a basic factor recomputes it, and nothing moves.
  w["txGfc"].UsuarioPulsa();
  EXPECT_FLOAT_EQ(p.GammaG(), 1.3311f);
}

// "Determinista" with the last option of every group, under both older
// editions: S = 12 + 1.3 + 1.3 + 0.7 + 0.6 + 0.6 + 0.6 + 1.1 + 0.7 = 18.9,
// FactorReduccion = 0.811. "Ninguna" and "Despreciable" give 0 under both
// types: with EHE-08, "Determinista" and option (0) everywhere S = 0 + 0.4
// + 0.4 + 0.3 + 0.5 + 0.2 + 0.2 + 0 + 0 = 2, factor 0.98, corrected
// 1.35 x 0.98 = 1.323 (1.32) and 1.5 x 0.98 = 1.47.
TEST_P(PanelCoefTest, InformationTypeAndOptions) {
  w["CmbSeguridad"].UsuarioElige(1);
  EXPECT_TRUE(p.Determinista());
  Espera({{"0", "0#4", "0#4", "0#3", "0#5", "0#2", "0#2", "0", "0", "2"},
          "1#35",
          "1#5",
          "1#32",
          "1#47"});
  EXPECT_FLOAT_EQ(p.FactorReduccion(), 0.98f);
  for (const int norma : {1, 0}) {
    SCOPED_TRACE(norma);
    w["CmbNorma"].UsuarioElige(norma);
    UltimasOpciones();
    // EHE-98 Normal: 1.5 x 0.811 = 1.2165 (1.22), 1.6 x 0.811 = 1.2976
    // (1.3); EH-73 a EH-91 Normal: 1.6 / 1.6, both 1.3.
    Espera({{"12", "1#3", "1#3", "0#7", "0#6", "0#6", "0#6", "1#1", "0#7", "18#9"},
            norma == 1 ? "1#5" : "1#6",
            "1#6",
            norma == 1 ? "1#22" : "1#3",
            "1#3"});
    EXPECT_FLOAT_EQ(p.FactorReduccion(), 0.811f);
    EXPECT_EQ(p.PosicionAviso(), 2);
  }
  // "Semiprobabilista" with the same options: 9 + 1 + 1 + 0.5 + 0.5 + 0.5 +
  // 0.5 + 0.8 + 0.5 = 14.3.
  w["CmbSeguridad"].UsuarioElige(0);
  EXPECT_EQ(w("lblCoefAj", 9).Caption(), S("14#3"));
  EXPECT_EQ(w("lblCoefAj", 7).Caption(), S("0#8"));
  w("optAviso", 1).UsuarioPulsa();
  EXPECT_EQ(w("lblCoefAj", 7).Caption(), S("0#4"));
  w("optAviso", 0).UsuarioPulsa();
  w("optColabResto", 0).UsuarioPulsa();
  EXPECT_EQ(w("lblCoefAj", 7).Caption(), "0");
  EXPECT_EQ(w("lblCoefAj", 8).Caption(), "0");
}

// "No usar reducciones": ten zeros and the factor 1 (corrected = basic);
// option and code choices keep them so; unticking brings the percentages
// back; an information-type choice unticks it and applies the reductions.
TEST_P(PanelCoefTest, NoReductionsBox) {
  w["chkValLimite"].UsuarioPulsa();
  const Vista cero = {
      {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, "1#35", "1#5", "1#35", "1#5"};
  Espera(cero);
  EXPECT_FLOAT_EQ(p.FactorReduccion(), 1.0f);
  EXPECT_FLOAT_EQ(p.GammaG(), 1.35f);
  EXPECT_FLOAT_EQ(p.GammaQ(), 1.5f);
  w("optRevCalc", 1).UsuarioPulsa();
  Espera(cero);
  w["CmbNorma"].UsuarioElige(1);  // EHE-98 Normal: 1.5 / 1.6 unreduced
  Espera({cero.coef, "1#5", "1#6", "1#5", "1#6"});
  EXPECT_EQ(w["chkValLimite"].Value(), 1);
  // Unticked: 9 + 1 + 0.3 + 0.2 + 0.4 + 0.1 + 0.1 = 11.1, factor 0.889;
  // 1.5 x 0.889 = 1.3335 (1.33), 1.6 x 0.889 = 1.4224 (1.42).
  w["chkValLimite"].UsuarioPulsa();
  Espera({{"9", "1", "0#3", "0#2", "0#4", "0#1", "0#1", "0", "0", "11#1"},
          "1#5",
          "1#6",
          "1#33",
          "1#42"});
  w["chkValLimite"].UsuarioPulsa();
  // "Determinista": 12 + 1.3 + 0.4 + 0.3 + 0.5 + 0.2 + 0.2 = 14.9, factor
  // 0.851; 1.5 x 0.851 = 1.2765 (1.28), 1.6 x 0.851 = 1.3616 (1.36).
  w["CmbSeguridad"].UsuarioElige(1);
  EXPECT_EQ(w["chkValLimite"].Value(), 0);
  Espera({{"12", "1#3", "0#4", "0#3", "0#5", "0#2", "0#2", "0", "0", "14#9"},
          "1#5",
          "1#6",
          "1#28",
          "1#36"});
  EXPECT_FLOAT_EQ(p.FactorReduccion(), 0.851f);
}

// The material factors follow every keystroke, with a comma or a point; an
// empty or non-numeric text reads 0 and shows 0 at the next recomputation.
TEST_P(PanelCoefTest, MaterialFactorsAsTyped) {
  for (const char* t : {"1,4", "1.4"}) {
    w["txGc"].UsuarioEscribe(t);
    EXPECT_FLOAT_EQ(p.GammaC(), 1.4f) << t;
  }
  w["txGa"].UsuarioEscribe("1.234");
  EXPECT_FLOAT_EQ(p.GammaS(), 1.234f);
  w["UCBaceptar"].UsuarioPulsa();
  EXPECT_EQ(w["txGc"].Text(), S("1#4"));
  EXPECT_EQ(w["txGa"].Text(), S("1#23"));
  EXPECT_FLOAT_EQ(p.GammaS(), 1.23f);
  for (const char* t : {"", "abc", "1e400"}) {
    w["txGc"].UsuarioEscribe(t);
    EXPECT_EQ(p.GammaC(), 0.0f) << t;
    w["txGfc"].UsuarioPulsa();
    EXPECT_EQ(w["txGc"].Text(), "0") << t;
  }
}

// ACEPTAR runs the host's accept hook in place of A and B (the column
// window's take-down): the typed factor is not yet rounded into its box.
TEST_P(PanelCoefTest, AcceptHookReplacesTheDefaultStep) {
  int llamadas = 0;
  p.FijaAlAceptar([&] { ++llamadas; });
  w["UCBcoef"].UsuarioPulsa();
  w["txGc"].UsuarioEscribe("1.234");
  w["UCBaceptar"].UsuarioPulsa();
  EXPECT_EQ(llamadas, 1);
  EXPECT_EQ(w["txGc"].Text(), "1.234");
  EXPECT_FALSE(w["FrmCoef"].Visible());
  EXPECT_TRUE(w["CmdCalcular"].Enabled());
  EXPECT_TRUE(w["Listado1"].Enabled());
}

// A damaged file: a list with no choice leaves labels and factors as they
// stand; an option group with none on keeps its last position.
TEST_P(PanelCoefTest, NoChoiceLeavesThePanelAsItStands) {
  // 1.4 + 0.8 = 2.2, factor 0.978; 1.35 x 0.978 = 1.3203 (1.32).
  w("optAviso", 2).UsuarioPulsa();
  const float g = p.GammaG(), f = p.FactorReduccion();
  {
    MarcaCargando cargando;
    w("optAviso", 2).FijaValue(0);
    w["CmbNorma"].FijaListIndex(-1);
  }
  w.panel.Restaura();
  EXPECT_EQ(w("lblCoefAj", 9).Caption(), S("2#2"));
  EXPECT_EQ(p.GammaG(), g);
  EXPECT_EQ(p.FactorReduccion(), f);
  {
    MarcaCargando cargando;
    w["CmbNorma"].FijaListIndex(1);
    w["cmbControl"].FijaListIndex(-1);
  }
  w.panel.Restaura();  // A runs (the kept position 2 stands), B keeps the factors
  EXPECT_EQ(w("lblCoefAj", 9).Caption(), S("11#2"));
  EXPECT_EQ(w("lblCoefAj", 7).Caption(), S("0#8"));
  EXPECT_EQ(p.GammaG(), g);
  EXPECT_EQ(w["txGfc1"].Caption(), S("1#32"));
}

INSTANTIATE_TEST_SUITE_P(Separadores, PanelCoefTest, ::testing::Values(",", "."));

// --- on the host window: restore, round trip, the factor check ---

class PanelCoefHostTest : public ::testing::Test {
 protected:
  bool Calcula(FrmPruebaCoef& w) {
    w("TxLado", 0).FijaText("4");
    w("TxLado", 1).FijaText("3");
    obra.rec->Limpia();
    return w.Calcula();
  }
  struct Foto {
    std::vector<std::string> textos;
    float g = 0, q = 0, c = 0, s = 0, f = 0;
    bool operator==(const Foto&) const = default;
  };
  static Foto Fotografia(FrmPruebaCoef& w) {
    Foto r;
    for (const auto& c : w.Controles()) {
      const Control& k = *c;
      if (k.Container().empty() && k.Name() != "FrmCoef") continue;
      r.textos.push_back(k.NombreCompleto() + "=" + k.Caption() + "|" + k.Text() + "|" +
                         std::to_string(k.ListIndex()) + "|" + std::to_string(k.Value()) + "|" +
                         (k.Visible() ? "v" : "h"));
    }
    r.g = w.panel.GammaG(), r.q = w.panel.GammaQ(), r.c = w.panel.GammaC();
    r.s = w.panel.GammaS(), r.f = w.panel.FactorReduccion();
    return r;
  }
  std::string Listado() { return LeeArchivo(obra.dir / "Panel 1.lHZ"); }

  prueba::ObraDePrueba obra{{.sep_decimal = ",", .mensajes_marcados = true}};
};

// "EHE-98", "Reducido", "Determinista" with "No usar reducciones" ticked
// comes back exactly so (a restored code does not put the level back at
// "Normal", a restored type does not untick the box); and a state with
// options unlike the defaults gives the same labels, texts and factors.
TEST_F(PanelCoefHostTest, StoredChoicesComeBackUnchanged) {
  const std::vector<std::function<void(FrmPruebaCoef&)>> estados = {
      [](FrmPruebaCoef& w) {
        w["CmbNorma"].UsuarioElige(1);
        w["cmbControl"].UsuarioElige(2);
        w["CmbSeguridad"].UsuarioElige(1);
        w["chkValLimite"].UsuarioPulsa();
        w["txGc"].UsuarioEscribe("1,35");
      },
      [](FrmPruebaCoef& w) {
        w["CmbNorma"].UsuarioElige(0);
        w["cmbControl"].UsuarioElige(0);
        w("optInvMat", 1).UsuarioPulsa();
        w("optAviso", 1).UsuarioPulsa();
        w("optColabResto", 1).UsuarioPulsa();
        w["txGa"].UsuarioEscribe("1.05");
        w["UCBcoef"].UsuarioPulsa();
        w["UCBaceptar"].UsuarioPulsa();
      }};
  for (std::size_t k = 0; k < estados.size(); ++k) {
    SCOPED_TRACE(k);
    Foto antes;
    {
      FrmPruebaCoef w;
      w.Abre();
      estados[k](w);
      ASSERT_TRUE(Calcula(w));
      antes = Fotografia(w);
    }
    FrmPruebaCoef w;
    w.Abre();
    w["List1"].UsuarioElige(0);
    EXPECT_EQ(Fotografia(w), antes);
    if (k == 0) {
      EXPECT_EQ(w["CmbNorma"].ListIndex(), 1);
      EXPECT_EQ(w["cmbControl"].ListIndex(), 2);
      EXPECT_TRUE(w["cmbControl"].Visible());
      EXPECT_EQ(w["CmbSeguridad"].ListIndex(), 1);
      EXPECT_EQ(w["chkValLimite"].Value(), 1);
      EXPECT_EQ(w["txGfc1"].Caption(), "1,7");  // unreduced 1.7 / 1.8
      EXPECT_EQ(w["txGfs1"].Caption(), "1,8");
      EXPECT_FLOAT_EQ(w.panel.GammaC(), 1.35f);
    }
    // Picked again after other choices: the stored ones win.
    w["CmbNorma"].UsuarioElige(2);
    w["List1"].FijaListIndex(-1);
    w["List1"].UsuarioElige(0);
    EXPECT_EQ(Fotografia(w), antes);
    std::filesystem::remove_all(obra.dir / "Panel 1.lHZ");
    std::filesystem::remove_all(obra.dir / "Panel 1.~HZ");
  }
}

// A damaged data file: a code edition off the list and no warning option
// on. The loader names the list in its one warning; the panel keeps what it
// showed (A and B leave labels and factors as they stand) and Calculate
// refuses the list before the overwrite question, writing nothing.
TEST_F(PanelCoefHostTest, DamagedStoredChoicesAreNamedAndRefused) {
  std::string datos;
  {
    FrmPruebaCoef w;
    w.Abre();
    w["CmbNorma"].UsuarioElige(1);
    w("optAviso", 2).UsuarioPulsa();
    ASSERT_TRUE(Calcula(w));
    datos = LeeArchivo(obra.dir / "Panel 1.~HZ");
  }
  const std::string listado = Listado();
  for (const auto& [de, a] :
       {std::pair<std::string, std::string>{"CmbNorma [ComboBox]\t.ListIndex\t1",
                                            "CmbNorma [ComboBox]\t.ListIndex\t7"},
        {"optAviso(2) [OptionButton]\t.Value\tTrue",
         "optAviso(2) [OptionButton]\t.Value\tFalse"}}) {
    SCOPED_TRACE(a);
    std::string b = datos;
    ASSERT_NE(b.find(de), std::string::npos) << b;
    b.replace(b.find(de), de.size(), a);
    obra.dir.Crea("Panel 1.~HZ", b);
    FrmPruebaCoef w;
    w.Abre();
    const std::string total = w("lblCoefAj", 9).Caption();
    const float g = w.panel.GammaG();
    obra.rec->Limpia();
    w["List1"].UsuarioElige(0);
    if (a.find("CmbNorma") != std::string::npos) {
      ASSERT_EQ(obra.rec->registros().size(), 1u);
      EXPECT_EQ(obra.rec->registros()[0].texto, "#1700\rCmbNorma");
      EXPECT_EQ(w("lblCoefAj", 9).Caption(), total);  // 1,4 as the window opened
      EXPECT_EQ(w.panel.GammaG(), g);
      obra.rec->Limpia();
      EXPECT_FALSE(w.Calcula());
      ASSERT_EQ(obra.rec->registros().size(), 1u);
      EXPECT_EQ(obra.rec->registros()[0].texto, "#1906CmbNorma\r#1995");
      EXPECT_EQ(Listado(), listado);
    } else {
      // No option on: the window's kept position (0 when it opens) stands:
      // 9 + 1.4 = 10.4.
      EXPECT_EQ(w("lblCoefAj", 9).Caption(), "10,4");
    }
  }
}

// A work under EHE-98 leaves the panel's level to the panel: hidden under
// its own "EHE-08" (the work's rule would show it and put it at a fourth
// item the panel's list does not have).
TEST_F(PanelCoefHostTest, WorkEditionDoesNotShowThePanelsLevel) {
  prueba::Restaura<std::int16_t> ehe(EHE, 1998);
  FrmPruebaCoef w;
  w.Abre();
  EXPECT_EQ(w["CmbNorma"].ListIndex(), 2);
  EXPECT_FALSE(w["cmbControl"].Visible());
  EXPECT_FALSE(w["lblControl"].Visible());
}

// A material factor not greater than 0 (or no number) is refused by the
// boxes' range before the overwrite question, naming the caption; nothing
// is written. "1,35" passes.
TEST_F(PanelCoefHostTest, MaterialFactorOutsideItsRangeIsRefused) {
  FrmPruebaCoef w;
  w.Abre();
  ASSERT_TRUE(Calcula(w));
  const std::string antes = Listado();
  struct Caso {
    const char *caja, *texto, *rotulo, *rechazo;
  };
  // Read while the panel is closed: a text with no number is refused as
  // such, naming the factor.
  for (const Caso& c :
       {Caso{"txGc", "0", "Minoración del hormigón", "\r#1941"},
        Caso{"txGc", "-1", "Minoración del hormigón", "\r#1941"},
        Caso{"txGc", "abc", "Minoración del hormigón", "\r#1995"},
        Caso{"txGa", "0", "Minoración del acero", "\r#1941"},
        // Below 1 a factor would credit more than the characteristic strength.
        Caso{"txGc", "0,15", "Minoración del hormigón", "\r#1941"},
        Caso{"txGa", "0,5", "Minoración del acero", "\r#1941"},
        Caso{"txGa", "0,99", "Minoración del acero", "\r#1941"}}) {
    SCOPED_TRACE(std::string(c.caja) + " " + c.texto);
    w["txGc"].FijaText("1,5");
    w["txGa"].FijaText("1,15");
    w[c.caja].FijaText(c.texto);
    EXPECT_FALSE(Calcula(w));
    ASSERT_EQ(obra.rec->registros().size(), 1u);
    const bool sin_numero = std::string(c.rechazo) == "\r#1995";
    const std::string caja = (sin_numero ? "#1567" : "#1940") + std::string(c.rotulo);
    EXPECT_EQ(obra.rec->registros()[0].texto.rfind(caja + c.rechazo, 0), 0u)
        << obra.rec->registros()[0].texto;
    EXPECT_EQ(Listado(), antes);
  }
  w["txGc"].FijaText("1,35");
  w["txGa"].FijaText("1,15");
  EXPECT_TRUE(Calcula(w));
  w["txGc"].FijaText("1");
  w["txGa"].FijaText("1");
  EXPECT_TRUE(Calcula(w));
}

// --- the listing block, written by hand from the panel's rows ---

class ListadoPanelCoefTest : public prueba::ListadoMarcadoPrueba {
 protected:
  std::vector<listado::Linea> Bloque(FrmPruebaCoef& w) {
    listado::Lineas L;
    ListadoPanelCoef(L, w);
    return L.v;
  }
  std::vector<listado::Linea> Marcadas(std::vector<listado::Linea> v) const {
    for (auto& l : v) l.texto2 = S(l.texto2);
    return v;
  }
  prueba::ObraDePrueba obra;
};

// Ticked, EHE-08: one reduction row and no control-level row.
TEST_P(ListadoPanelCoefTest, TickedUnderEhe08) {
  FrmPruebaCoef w;
  w.Abre();
  w["chkValLimite"].UsuarioPulsa();
  EXPECT_EQ(Bloque(w), Marcadas({{"Tit3", "Reducción aceptable de la capacidad resistente (%)", ""},
                                 {"Tex1", "TIPO DE INFORMACIÓN", "Semiprobabilista"},
                                 {"Tex1", "No usar reducciones", " "},
                                 {"Tit3", "Coeficientes de seguridad a utilizar", ""},
                                 {"Tex1", "Normativa a aplicar", "EHE-08"},
                                 {"Tex1", "Minoración del hormigón", "1#5"},
                                 {"Tex1", "Minoración del acero", "1#15"},
                                 {"Tex1", "Coeficientes básicos de mayoración", " "},
                                 {"Tex1", "Cargas permanentes", "1#35"},
                                 {"Tex1", "Cargas variables", "1#5"},
                                 {"Tex1", "Coeficientes de mayoración corregidos", " "},
                                 {"Tex1", "Cargas permanentes", "1#35"},
                                 {"Tex1", "Cargas variables", "1#5"}}));
}

// Unticked, EHE-98 "Reducido": ten reduction rows ending with the total
// (9 + 1.4 = 10.4), the control-level row, basic 1.7 / 1.8 and corrected
// 1.7 x 0.896 = 1.5232 (1.52), 1.8 x 0.896 = 1.6128 (1.61).
TEST_P(ListadoPanelCoefTest, UntickedUnderEhe98) {
  FrmPruebaCoef w;
  w.Abre();
  w["CmbNorma"].UsuarioElige(1);
  w["cmbControl"].UsuarioElige(2);
  EXPECT_EQ(Bloque(w), Marcadas({{"Tit3", "Reducción aceptable de la capacidad resistente (%)", ""},
                                 {"Tex1", "TIPO DE INFORMACIÓN", "Semiprobabilista"},
                                 {"Tex1", "Valor de Base", "9"},
                                 {"Tex1", "Revisión del cálculo estructural", "0#3"},
                                 {"Tex1", "Investigación de los materiales", "0#3"},
                                 {"Tex1", "Revisión de la ejecución", "0#2"},
                                 {"Tex1", "Importancia del fallo de la pieza", "0#4"},
                                 {"Tex1", "Probabilidad de ocurrencia de acciones", "0#1"},
                                 {"Tex1", "Seguridad a sobrecargas", "0#1"},
                                 {"Tex1", "Capacidad de aviso", "0"},
                                 {"Tex1", "Colaboraciones fiables de partes no estructurales", "0"},
                                 {"Tex1", "VALOR LÍMITE TOTAL", "10#4"},
                                 {"Tit3", "Coeficientes de seguridad a utilizar", ""},
                                 {"Tex1", "Normativa a aplicar", "EHE-98"},
                                 {"Tex1", "M312", "Reducido"},
                                 {"Tex1", "Minoración del hormigón", "1#5"},
                                 {"Tex1", "Minoración del acero", "1#15"},
                                 {"Tex1", "Coeficientes básicos de mayoración", " "},
                                 {"Tex1", "Cargas permanentes", "1#7"},
                                 {"Tex1", "Cargas variables", "1#8"},
                                 {"Tex1", "Coeficientes de mayoración corregidos", " "},
                                 {"Tex1", "Cargas permanentes", "1#52"},
                                 {"Tex1", "Cargas variables", "1#61"}}));
}

// The captions are read when the block is written, and escaped as user text.
TEST_P(ListadoPanelCoefTest, RelabelledCaptionsAreEscaped) {
  FrmPruebaCoef w;
  w.Abre();
  w["LbTipoInf"].FijaCaption("Tipo {a}");
  w["txGa"].FijaText("1\\2");
  const auto v = Bloque(w);
  EXPECT_EQ(v[1].texto, "Tipo \\{a\\}");
  EXPECT_EQ(Valor(v, "Minoraci\xC3\xB3n del acero"), "1\\\\2");
}

INSTANTIATE_TEST_SUITE_P(Separadores, ListadoPanelCoefTest, ::testing::Values(",", "."));

}  // namespace
}  // namespace zv
