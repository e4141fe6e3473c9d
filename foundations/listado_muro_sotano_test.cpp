#include "foundations/listado_muro_sotano.h"

#include <gtest/gtest.h>

#include "foundations/calc_muro_sotano.h"
#include "foundations/muro_sotano_prueba.h"
#include "tests/support/listado_marcado.h"

namespace zv::muro_sotano {
namespace {

using listado::Linea;

class MuroSotanoListado : public prueba::ListadoMarcadoPrueba {};

// Case A in technical units: the values of the hand case, two decimals.
TEST_P(MuroSotanoListado, CasoACompleto) {
  const EntradaMuroSotano e = ComunMuroSotano(2);
  const ResultadoMuroSotano r = Calc_MuroSotano(e);
  const listado::Unidades u = listado::UnidadesDeSistema(1);
  const std::string t = " " + u.Fuerza, m = " " + u.Momento, s = " " + u.Tension;
  const std::string F = "M33319#67" + t;  // 5 O12 As fyd = 5.6549e-4 34782.61 = 19.6691 t
  std::vector<Linea> esperado = {
      {"Cabe", "", ""},
      {"Tit1", "M767", ""},
      {"Tit2", "M627MS-1", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M307", "50 M425"},
      {"Tex1", "M310", "250" + s},
      {"Tex1", "M311", "4000" + s},
      {"Tex1", "M312", "M169"},
      {"Tex1", "M509", "2#00" + s},
      {"Tex1", "M768", "2"},
      {"Tex1", "M769", "   "},
      // Level 1: Mspan 3.33239 (where the shear vanishes), Mcap 19.6691
      // (0.25 - 0.006942) = 4.7807, base 0, coefficients 4.7807/3.33239 =
      // 1.4346 / 4.7807/3.32918 = 1.4360.
      {"Tit3", "M770 1", ""},
      {"Tex1", "M771", "2#60M57"},
      {"Tex1", "M772", "0#30M57"},
      {"Tex1", "M732", F},
      {"Tex1", "M733", F},
      {"Tex1", "M773", "3#33" + m},
      {"Tex1", "M774", "4#78" + m},
      {"Tex1", "M775", "0#00" + m},
      {"Tex1", "M776", "4#78" + m},
      {"Tex1", "M777", "1#43"},
      {"Tex1", "M778", "1#44"},
      // Level 2: Mspan 0.45552, M(2) -3.32918, 4.7807/0.45552 = 10.495 / 1.4360.
      {"Tit3", "M770 2", ""},
      {"Tex1", "M771", "2#60M57"},
      {"Tex1", "M772", "0#30M57"},
      {"Tex1", "M732", F},
      {"Tex1", "M733", F},
      {"Tex1", "M773", "0#46" + m},
      {"Tex1", "M774", "4#78" + m},
      {"Tex1", "M775", "-3#33" + m},
      {"Tex1", "M776", "4#78" + m},
      {"Tex1", "M777", "10#50"},
      {"Tex1", "M778", "1#44"},
      {"Tit3", "M510", ""},
      {"Tex1", "M512", "1#50M57"},
      {"Tex1", "M513", "0#50M57"},
      {"Tex1", "M514", "5\xC3\x98" "12M51519#67" + t},
      {"Tex1", "M516", "5\xC3\x98" "12M51519#67" + t},
      {"Tit3", "M517", ""},
      {"Tex1", "M518", "10#00" + t},
      // The heel's fill and surcharge (1.5 5.65 + 0.3) 0.6 = 5.265; the
      // total 15.9625 + 5.265 = 21.2275.
      {"Tex1", "M1973", "5#27" + t},
      {"Tex1", "M519", "21#23" + t},
      {"Tex1", "M520", "0#00" + m},
      // 17.3107 t/m2 = 1.73 kg/cm2; 20/17.3107 = 1.16.
      {"Tex1", "M521", "1#73" + s + " (M496)"},
      {"Tex1", "M74", "1#16"},
      {"Tit3", "M522", ""},
      // FminZap = 0.002 1.5 0.43 34782.61 = 44.87 > 19.67.
      {"Tex1", "M555", ""},
      {"Tex1", "M523", "M498"},
      // The model split at the wall's axis (muro_sotano_test, case A), the
      // surcharge on the heel at 0: the toe's side 11.7968 at
      // 3.96615/11.7968 = 0.33621, tie 8.4306; the heel's 19.1192 at
      // 7.62735/19.1192 = 0.39894 with the heel's 8.136 at 0.45, tie 8.5976.
      {"Tex1", "M2057",
       "P: R = 11#80" + t + " (0#34M57), W = 0#00" + t + " (0#00M57), T = 8#43" + t +
           "; T: R = 19#12" + t + " (0#40M57), W = 8#14" + t + " (0#45M57), T = 8#60" + t},
      {"Tex1", "M524", "8#60" + t + "M525" + "19#67" + t},
      {"Tex1", "M526", "2#29"},  // 19.6691/8.5976 = 2.2878
      {"Tit3", "M29", ""},
      // The mechanical minimum 0.04 1666.667 0.3 = 20 t on either face
      // against 19.6691: 98.34 %.
      {"Tex1", "M759 1M760", ""},
      {"Tex1", "M7611#44M7621#43", ""},
      {"Tex1", "M763    (98#34% )", ""},
      {"Tex1", "M764    (98#34% )", ""},
      {"Tex1", "M712 (94#24% )", ""},
      {"Tex1", "M713      (94#24% )", ""},
      {"Tex1", "M759 2M760", ""},
      {"Tex1", "M7611#44M76210#50", ""},
      {"Tex1", "M763    (98#34% )", ""},
      {"Tex1", "M764    (98#34% )", ""},
      {"Tex1", "M712 (94#24% )", ""},
      {"Tex1", "M713      (94#24% )", ""},
      // The footing's failing line above reaches the warnings too.
      {"Tex1", "M555", ""},
      {"FinD", "", ""},
  };
  for (Linea& l : esperado) {
    l.texto = S(l.texto);
    l.texto2 = S(l.texto2);
  }
  EXPECT_EQ(Listado_MuroSotano(e, r, "MS-1", 1), esperado);
}

// Case B with plastification: capped base moment, triangular soil block.
TEST_P(MuroSotanoListado, CasoBPlastificado) {
  EntradaMuroSotano e = ComunMuroSotano(2);
  e.talon = 0;
  e.puntera = 1.2;
  e.plastificacion = true;
  const ResultadoMuroSotano r = Calc_MuroSotano(e);
  const std::vector<Linea> v = Listado_MuroSotano(e, r, "MS-1", 1);
  const listado::Unidades u = listado::UnidadesDeSistema(1);
  // M(1) = -4.78073; Mbase 3.18715 against the wall's loads 14.2375 at
  // 0.60 from the centre: e = (8.5425 - 3.18715)/15.9625 = 0.33550, sigma
  // 15.9625/(1.5 - 0.67099) = 19.255 t/m2 = 1.93 kg/cm2, 20/19.255 =
  // 1.039; Td 19.501 (the toe's side of the wall's axis under
  // the base's capacity with its axial force, muro_sotano_test case B);
  // footing 19.67/19.501 = 1.009; level 1 coefficients 3.618 / 1.000.
  EXPECT_EQ(Valor(v, "M775"), S("-4#78 ") + u.Momento);
  EXPECT_EQ(Valor(v, "M520"), S("3#19 ") + u.Momento);
  EXPECT_EQ(Valor(v, "M521"), S("1#93 ") + u.Tension + " (M497)");
  EXPECT_EQ(Valor(v, "M74"), S("1#04"));
  // The base's capacity under its axial force, Md = 1.6 x 7.6811/1.5 = 8.19.
  EXPECT_EQ(Valor(v, "M2280"), S("8#19 ") + u.Momento);
  EXPECT_EQ(Valor(v, "M524"), S("19#50 ") + u.Fuerza + "M525" + S("19#67 ") + u.Fuerza);
  EXPECT_EQ(Valor(v, "M526"), S("1#01"));
  EXPECT_EQ(Valor(v, "M777"), S("3#62"));
  EXPECT_EQ(Valor(v, "M778"), S("1#00"));
}

// Case C: a flexible footing lists its moment, the strut-and-tie model it
// is held to, its tie and coefficient and its shear; VuB 9.77 and VuA
// 115.0 exceed Vz 6.46 (at d from the heel's face): no shear line. The
// heel's load, the fill's 1.6·1.5·5.65·0.85 (the surcharge, which would
// ease it, at 0), makes the heel govern: Mz 3.87171, bending 1.05; Vz
// 6.48; the tie 22.854 (muro_sotano_test case C) against 19.67: 0.861 and
// Msg 506.
TEST_P(MuroSotanoListado, CasoCFlexible) {
  EntradaMuroSotano e = ComunMuroSotano(2);
  e.talon = e.puntera = 0.85;
  e.B = 2.0;
  e.Hz = 0.3;
  const ResultadoMuroSotano r = Calc_MuroSotano(e);
  const std::vector<Linea> v = Listado_MuroSotano(e, r, "MS-1", 1);
  const listado::Unidades u = listado::UnidadesDeSistema(1);
  EXPECT_EQ(Valor(v, "M523"), "M500");
  EXPECT_EQ(Valor(v, "M527"), S("3#87 ") + u.Momento);
  EXPECT_EQ(Valor(v, "M526"), S("0#86"));
  EXPECT_EQ(Valor(v, "M528"), S("6#48 ") + u.Fuerza);
  EXPECT_EQ(Valor(v, "M524"), S("22#85 ") + u.Fuerza + "M525" + S("19#67 ") + u.Fuerza);
  EXPECT_TRUE(Tiene(v, "M2057"));
  EXPECT_TRUE(Tiene(v, "M506"));
  EXPECT_FALSE(Tiene(v, "M501"));
  EXPECT_FALSE(Tiene(v, "M502"));
  // A thin footing whose shear exceeds both strengths lists both lines:
  // heel = toe = 300 on Hz 30 cm.
  e.talon = e.puntera = 3.0;
  e.B = 6.3;
  e.N = 200;
  const ResultadoMuroSotano r2 = Calc_MuroSotano(e);
  ASSERT_GT(r2.Vz, r2.VuA);
  const std::vector<Linea> v2 = Listado_MuroSotano(e, r2, "MS-1", 1);
  EXPECT_TRUE(Tiene(v2, "M501"));
  EXPECT_TRUE(Tiene(v2, "M502"));
}

TEST_P(MuroSotanoListado, EHE08SIYCoeficientesGrandes) {
  EntradaMuroSotano e = ComunMuroSotano(2);
  e.ehe = 2008;
  const ResultadoMuroSotano r0 = Calc_MuroSotano(e);
  ResultadoMuroSotano r = r0;
  r.nivel[1].coef_vano = 100.0;
  r.nivel[1].coef_apoyo = 100.004;
  const std::vector<Linea> v = Listado_MuroSotano(e, r, "MS-1", 2);
  const listado::Unidades u = listado::UnidadesDeSistema(2);
  EXPECT_FALSE(Tiene(v, "M312"));
  EXPECT_EQ(Valor(v, "M311"), "400 " + u.Tension);
  EXPECT_EQ(Valor(v, "M310"), "25 " + u.Tension);
  std::vector<std::string> coefs;
  for (const Linea& l : v)
    if (l.texto == "M777" || l.texto == "M778") coefs.push_back(l.texto2);
  ASSERT_EQ(coefs.size(), 4u);
  EXPECT_EQ(coefs[2], S("100#00"));
  EXPECT_EQ(coefs[3], ">100");
  // EHE-08 halves the footing minimum: 0.001 1.5 0.43 34782.61 = 22.43 >
  // 19.67 still warns.
  EXPECT_TRUE(Tiene(v, "M555"));
}

INSTANTIATE_TEST_SUITE_P(Separadores, MuroSotanoListado, ::testing::Values(".", ","));

}  // namespace
}  // namespace zv::muro_sotano
