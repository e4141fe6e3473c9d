#include "foundations/listado_muro_anclado.h"

#include <gtest/gtest.h>

#include "foundations/calc_muro_anclado.h"
#include "foundations/muro_anclado_prueba.h"
#include "tests/support/listado_marcado.h"

namespace zv::muro_anclado {
namespace {

using listado::Linea;

class MuroAncladoListado : public prueba::ListadoMarcadoPrueba {
 protected:
  // Lines 12 to 27 of every level: from each "M770 k" up to the footing.
  static std::vector<Linea> Niveles(const std::vector<Linea>& v) {
    std::vector<Linea> n;
    bool dentro = false;
    for (const Linea& l : v) {
      if (l.texto == "M510") break;
      if (l.tipo == "Tit3" && l.texto.rfind("M770", 0) == 0) dentro = true;
      if (dentro) n.push_back(l);
    }
    return n;
  }
};

// The two-level wall at rest of the calculation's hand case, technical
// units: each level's block with its anchors.
TEST_P(MuroAncladoListado, NivelesConSusAnclajes) {
  const EntradaMuroAnclado e = ComunMuroAnclado(2);
  const ResultadoMuroAnclado r = calc_MuroAnclado(e);
  const std::vector<Linea> v = Listado_MuroAnclado(e, r, "MA-1", 1);
  const listado::Unidades u = listado::UnidadesDeSistema(1);
  const std::string t = " " + u.Fuerza, m = " " + u.Momento;
  const std::string F = "M33319#67" + t;  // 5 O12 As fyd = 5.6549e-4 34782.61 = 19.6691 t
  const std::vector<Linea> esperado = Esperado({
      // Level 1: anchors 36.3886 t along the anchor, cs 1.0992; Mspan
      // 0.59106 (where the shear vanishes), Mu 4.7807, M(1) -9.59907 (the
      // wall's loads with the anchors' pull at 0.30, muro_anclado_test);
      // coefficients 4.7807/0.59106 = 8.0884 / 4.7807/9.59907 = 0.4980.
      {"Tit3", "M770 1", ""},
      {"Tex1", "M771", "2#60M57"},
      {"Tex1", "M772", "0#30M57"},
      {"Tex1", "M1156", "40#00" + t},
      {"Tex1", "M1157", "25#00 \xC2\xBA"},
      {"Tex1", "M1158", "3#00M57"},
      {"Tex1", "M1159", "36#39" + t},
      {"Tex1", "M1160", "1#10"},
      {"Tex1", "M732", F},
      {"Tex1", "M733", F},
      {"Tex1", "M773", "0#59" + m},
      {"Tex1", "M774", "4#78" + m},
      {"Tex1", "M775", "-9#60" + m},
      {"Tex1", "M776", "4#78" + m},
      {"Tex1", "M777", "8#09"},
      {"Tex1", "M778", "0#50"},
      // Level 2: 13.9670 t, cs 2.8639; Mspan 1.48898, M(2) -1.61397;
      // 3.2108 / 2.9621.
      {"Tit3", "M770 2", ""},
      {"Tex1", "M771", "2#60M57"},
      {"Tex1", "M772", "0#30M57"},
      {"Tex1", "M1156", "40#00" + t},
      {"Tex1", "M1157", "25#00 \xC2\xBA"},
      {"Tex1", "M1158", "3#00M57"},
      {"Tex1", "M1159", "13#97" + t},
      {"Tex1", "M1160", "2#86"},
      {"Tex1", "M732", F},
      {"Tex1", "M733", F},
      {"Tex1", "M773", "1#49" + m},
      {"Tex1", "M774", "4#78" + m},
      {"Tex1", "M775", "-1#61" + m},
      {"Tex1", "M776", "4#78" + m},
      {"Tex1", "M777", "3#21"},
      {"Tex1", "M778", "2#96"},
  });
  EXPECT_EQ(Niveles(v), esperado);
  // The rest is the basement wall's: header, footing, soil, warnings.
  EXPECT_EQ(v[1], (Linea{"Tit1", "M767", ""}));
  EXPECT_EQ(v[2], (Linea{"Tit2", "M627MA-1", ""}));
  EXPECT_EQ(Valor(v, "M312"), "M169");
  EXPECT_EQ(Valor(v, "M768"), "2");
  EXPECT_EQ(Valor(v, "M512"), S("0#90M57"));
  // The anchors' pull (36.3887 + 13.9671) sin 25 / 3 = 7.09 t on its own
  // line, then the total 15.2725 + 7.0938 = 22.37 t; Mbase 6.39938; 24.8514
  // t/m2 = 2.49 kg/cm2; 25/24.85 = 1.01; Td 23.358 (the toe's side of the
  // wall's axis, muro_anclado_test), 19.67/23.358 = 0.84.
  EXPECT_FALSE(Tiene(v, "M1973"));
  EXPECT_EQ(Valor(v, "M1976"), S("7#09") + t);
  EXPECT_EQ(Valor(v, "M519"), S("22#37") + t);
  EXPECT_EQ(Valor(v, "M520"), S("6#40") + m);
  EXPECT_EQ(Valor(v, "M521"), S("2#49 ") + u.Tension + " (M496)");
  EXPECT_EQ(Valor(v, "M74"), S("1#01"));
  EXPECT_EQ(Valor(v, "M524"), S("23#36") + t + "M525" + S("19#67") + t);
  EXPECT_EQ(Valor(v, "M526"), S("0#84"));
  EXPECT_EQ(v.back(), (Linea{"FinD", "", ""}));
}

// One level without toe: no support moment (M1 = -Mfoot = 0, M2 = 0 under
// the head slab), ">100" on line 27; lines 12 to 27 once; the anchor's
// warning heads the list.
TEST_P(MuroAncladoListado, UnNivelSinMomentosDeApoyo) {
  EntradaMuroAnclado e = ComunMuroAnclado(1);
  e.muro.B = 0.3;
  e.anclaje[0].T = 10;  // 10 / 12.6302 = 0.79
  const ResultadoMuroAnclado r = calc_MuroAnclado(e);
  const std::vector<Linea> v = Listado_MuroAnclado(e, r, "MA-1", 1);
  const std::vector<Linea> n = Niveles(v);
  ASSERT_EQ(n.size(), 16u);
  EXPECT_EQ(n[0].texto, "M770 1");
  EXPECT_EQ(n[15], (Linea{"Tex1", "M778", ">100"}));
  EXPECT_EQ(Valor(v, "M1160"), S("0#79"));
  EXPECT_EQ(Valor(v, "M526"), ">100");
  bool aviso = false;
  for (size_t i = 0; i + 1 < v.size(); ++i)
    if (v[i].texto == "M29") aviso = v[i + 1].texto == "M910 1";
  EXPECT_TRUE(aviso);
}

// EHE-08 has no control line; SI units scale the anchor forces.
TEST_P(MuroAncladoListado, EHE08YSI) {
  EntradaMuroAnclado e = ComunMuroAnclado(2);
  e.muro.ehe = 2008;
  const ResultadoMuroAnclado r = calc_MuroAnclado(e);
  const std::vector<Linea> v = Listado_MuroAnclado(e, r, "MA-1", 2);
  const listado::Unidades u = listado::UnidadesDeSistema(2);
  EXPECT_FALSE(Tiene(v, "M312"));
  EXPECT_EQ(Valor(v, "M1156"), S("400#00 ") + u.Fuerza);
  EXPECT_EQ(Valor(v, "M1158"), S("3#00M57"));
}

INSTANTIATE_TEST_SUITE_P(Separadores, MuroAncladoListado, ::testing::Values(".", ","));

}  // namespace
}  // namespace zv::muro_anclado
