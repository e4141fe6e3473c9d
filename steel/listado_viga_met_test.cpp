#include "steel/listado_viga_met.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/carpeta_temporal.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "steel/calc_viga_met.h"
#include "steel/viga_met_prueba.h"
#include "tests/support/mensajes_marcados.h"

namespace zv::acero {
namespace {

using prueba::PlantaVigaMet;
using prueba::VigaMetDefecto;
using L = LineaListadoMet;

// Every message n reads "M<n>" while it lives, so the goldens show which
// message stands on each line without the language pack.
struct MensajesM : prueba::MensajesMarcados {
  MensajesM() : MensajesMarcados("M") {}
};

const std::string kM2 = "m" + Superindice("2");
const std::string kMt = "m\xC2\xB7t";
const std::string kMkN = "m\xC2\xB7kN";

class ListadoVigaMet : public ::testing::Test {
 protected:
  ListadoVigaMet() : sep_(SepDecimal) {}
  ~ListadoVigaMet() override { SepDecimal = sep_; }
  std::string sep_;
};

// Case A of the check, technical units, decimal comma. Numbers by hand in
// the check's test; deflections cut to the thousandth of a cm:
//   active (the whole use load) 0.018212 m -> 1.821 cm -> "1,82",
//   5.5 / 0.0182121 = 301.996 -> (1/ 301)
//   frequent 0.026490 -> 2.649 -> "2,65", 207.6; quasi-permanent 0.024835
//   -> 2.483 -> "2,48", 221.5; all three above their limits.
//   Mel = 3.24167e-4 * 26190.48 = 8.49; Vrd = 1.36648e-3 * 15121.18 = 20.66 t
TEST_F(ListadoVigaMet, CaseALinesTechnicalComma) {
  MensajesM m;
  SepDecimal = ",";
  const EntradaVigaMet e = VigaMetDefecto();
  const ResultadoVigaMet r = CalcVigaMet(e, PlantaVigaMet());
  const TextosVentanaVigaMet t{"Viga {A}\\1", "Planta 1", "Tabiques", "IPE", "1", "240", "24", "12"};
  const std::vector<L> esperado = {
      {"Cabe", "", ""},
      {"Tit1", "M85", ""},
      {"Tit2", "M47Viga \\{A\\}\\\\1", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M49", "Planta 1"},
      {"Tex1", "M309", "Tabiques"},
      {"Tex1", "M51", "S 275"},
      {"Tit3", "M87", ""},
      {"Tex1", "M88", "5,50M57"},
      {"Tex1", "M114", "1 IPE-240"},
      {"Tex1", "M115", "12,00 cm."},
      {"Tex1", "M116", "3,91 e-03 " + kM2},
      {"Tex1", "M117", "3890 cm4"},  // the IPE 240's catalogue Ix, Iy in cm4
      {"Tex1", "M118", "284 cm4"},
      {"Tex1", "M90", "2100,00 kg/m"},
      {"Tex1", "M69", "M18"},
      {"Tit3", "M104", ""},
      {"Tex1", "M105", "11,04 " + kMt},
      {"Tex1", "M1132", "8,49 " + kMt},
      {"Tex1", "M74", "0,77"},
      {"Tit3", "M106", ""},
      {"Tex1", "M76", "7,59 t."},
      {"Tex1", "M1133", "20,66 t."},
      {"Tex1", "M74", "2,72"},
      {"Tit3", "M107", ""},
      {"Tex1", "M108", "M1093890 cm4"},
      {"Tex1", "M490", "1,82M83(1/ 301)"},
      {"Tex1", "M1130", "2,65M83(1/ 207)"},
      {"Tex1", "M1131", "2,48M83(1/ 221)"},
      {"Tex1", "M944", "M943"},
      {"Tex1", "M1114", "M943"},
      {"Tex1", "M942", "M943"},
      {"Tit3", "M29", ""},
      {"Tex1", "M24", ""},
      {"Tex1", "M26", ""},
      {"FinD", "", ""},
  };
  EXPECT_EQ(Listado_vigas(e, r, t, 1), esperado);
}

// Case B of the check (left cantilever 1.10 m with 4 t, right continuous,
// IPE 300), technical units, decimal point. No warnings.
//   Mel = 5.57333e-4 * 26190.48 = 14.60; the cantilever's design moment,
//   its tip load (nature not asked) at 1.5, 1.3905405 * 1.2705 + 1.5 * 4.4
//   = 8.366682 -> "8.37", coefficient 14.5968 / 8.366682 = 1.7446 -> "1.74"
//   Vrd = 0.0071 (0.3 - 0.0214) * 15121.18 = 29.91 t; root 1.3905405 * 2.31
//   + 1.5 * 4 = 9.212148 -> "9.21"; 29.9106 / 9.212148 = 3.2469 -> "3.25"
//   span: active 0.0023715 -> "0.24" (1/ 2319); frequent 0.0039885 * 0.64 /
//   0.74 = 0.0034495 -> "0.34" (1/ 1594); quasi-permanent 0.0032339 -> "0.32"
//   (1/ 1700); cantilever 1.1 m: 0.00073122 -> 0.073 -> "0.07" (1/ 1504),
//   0.0010636 -> "0.11" (1/ 1034), 0.00099711 -> 0.099 -> "0.10" (1/ 1103)
TEST_F(ListadoVigaMet, CaseBLinesTechnicalPointWithCantilever) {
  MensajesM m;
  SepDecimal = ".";
  EntradaVigaMet e = VigaMetDefecto();
  e.canto_mm = 300, e.area_cm2 = 53.8, e.ix_cm4 = 8360, e.iy_cm4 = 604;
  e.esp_ala_cm = 1.07, e.esp_alma_cm = 0.71;
  e.extremo_izq = kExtremoVoladizo;
  e.extremo_der = kExtremoContinuo;
  e.P_voladizo_izq = 4.0;
  const ResultadoVigaMet r = CalcVigaMet(e, PlantaVigaMet());
  const TextosVentanaVigaMet t{"B", "Planta 1", "Tabiques", "IPE", "1", "300", "30", "15"};
  const std::vector<L> esperado = {
      {"Cabe", "", ""},
      {"Tit1", "M85", ""},
      {"Tit2", "M47B", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M49", "Planta 1"},
      {"Tex1", "M309", "Tabiques"},
      {"Tex1", "M51", "S 275"},
      {"Tit3", "M87", ""},
      {"Tex1", "M88", "5.50M57"},
      {"Tex1", "M114", "1 IPE-300"},
      {"Tex1", "M115", "15.00 cm."},
      {"Tex1", "M116", "5.38 e-03 " + kM2},
      {"Tex1", "M117", "8360 cm4"},  // the IPE 300's catalogue Ix, Iy in cm4
      {"Tex1", "M118", "604 cm4"},
      {"Tex1", "M90", "2100.00 kg/m"},
      {"Tex1", "M69", "M66"},
      {"Tex1", "M98", "1.10M57"},
      {"Tex1", "M99", "2100.00 kg/m"},
      {"Tex1", "M100", "4.00 t."},
      {"Tit3", "M104", ""},
      {"Tex1", "M105", "8.37 " + kMt},
      {"Tex1", "M1132", "14.60 " + kMt},
      {"Tex1", "M74", "1.74"},
      {"Tex1", "M1134", "8.37 " + kMt},
      {"Tex1", "M74", "1.74"},
      {"Tit3", "M106", ""},
      {"Tex1", "M76", "9.21 t."},
      {"Tex1", "M1133", "29.91 t."},
      {"Tex1", "M74", "3.25"},
      {"Tit3", "M107", ""},
      {"Tex1", "M108", "M1098360 cm4"},
      // The span (calc_viga_met_test, case B: fG 0.0064850 with the tip
      // absent, the root its line load's 1.2705; fQ 0.0108554, each the
      // largest deflection of its end moments), the use load on the span
      // and off the cantilever and the neighbour governing each share:
      // active 0.0050371, frequent 0.0064850 x 0.54/0.74 + 0.5 x 0.0108554
      // x 0.2/0.74 = 0.0047323 + 0.0014669 = 0.0061992, quasi-permanent
      // 0.0047323 + 0.3 x 0.0029339 = 0.0056125 (the lift's, the root's
      // 5.6705 with the tip and the support's 2.1 x 5.5^2/16 - 5.6705/4 =
      // 2.5527 with the neighbour loaded, -8.2232 x 0.0010769 x 0.2/0.74 =
      // -0.0023934 in the use share, smaller): 0.504, 0.620, 0.561 cm
      // printed to two decimals; 5.5/0.0050371 = 1091.9, 5.5/0.0061992 =
      // 887.2, 5.5/0.0056125 = 979.96 (the tip's relief read 0.39 (1/
      // 1415), 0.36 (1/ 1523), 0.30 (1/ 1819)).
      {"Tex1", "M490", "0.50M83(1/ 1091)"},
      {"Tex1", "M1130", "0.62M83(1/ 887)"},
      {"Tex1", "M1131", "0.56M83(1/ 979)"},
      // The tip with its root's rotation, over twice the cantilever (see
      // CaseBCantileverMomentIsFactoredForDesign): active 0.0016459 (2.2/
      // 0.0016459 = 1336.6), frequent 0.0000409 (53784), quasi-permanent
      // -0.00037766 (-5825.3).
      {"Tit3", "M920", ""},
      // The tip with its root's turn (calc_viga_met_test, case B), each
      // figure the larger in magnitude of the use load on the cantilever
      // and on the span. Dropping, beside the continuous end the root turns
      // as the continuous beam does, EI fG 4.158266 and EI fQ 16.168461:
      // active 0.0032573, frequent (0.54 x 4.158266 + 0.1 x
      // 16.168461)/0.74/1755.6 = 0.0029730, quasi-permanent 0.0024751.
      // Rising, the 4 t tip (its nature not asked) absent, the root turned
      // as the continuous beam of three spans turns it: fG -7.003278, fQ
      // -12.810875 per EI, active -0.0032660, frequent (0.54 fG + 0.1
      // fQ)/0.74/1755.6 = -0.0038971, quasi-permanent (0.54 fG + 0.06
      // fQ)/0.74/1755.6 = -0.0035026, each the larger: over twice the
      // cantilever's length 2.2/0.0032660 = 673.6, 2.2/0.0038971 = 564.5,
      // 2.2/0.0035026 = 628.1; a rise prints its size and "hacia arriba"
      // (M2590). A free far end read 0.49 (1/ 450), 0.67 (1/ 330), 0.62 (1/
      // 356) and failed the beam.
      {"Tex1", "M490", "0.33M2590(1/ 673)"},
      {"Tex1", "M1130", "0.39M2590(1/ 564)"},
      {"Tex1", "M1131", "0.35M2590(1/ 628)"},
      // Every figure within its limit: the beam passes.
      {"Tit3", "M29", ""},
      {"Tex1", "M84", ""},
      {"FinD", "", ""},
  };
  EXPECT_EQ(Listado_vigas(e, r, t, 1), esperado);
}

// Three stretches in an SI work, user section text: L 6, a = b = c = 2,
// q 2.1 / 1.2 / 1.5 t/m, P1 = P2 = 1 t. The laws over the line loads'
// gamma 1.3905405, the point loads (nature not asked) at 1.5 standing in
// them as 1.5 / gamma = 1.0787172 each:
//   R = (2.1*2*5 + 1.2*2*3 + 1.5*2 + 1.0787172 (4 + 2)) / 6 = (31.2 +
//   6.472303) / 6 = 6.278717 t
//   largest moment where 6.278717 - 4.2 - 1.0787172 - 1.2 (x - 2) = 0,
//   x = 2.8333: 6.278717*2.8333 - 4.2*1.8333 - 1.0787172*0.8333 -
//   0.6*0.8333^2 = 17.789699 - 7.7 - 0.898931 - 0.416667 = 8.774101
//   Md = 8.774101 * 1.3905405 = 12.200744 -> 122.01 m kN (the point loads
//   at the weighted factor gave 119.82); Mel 84.90 m kN: 84.90 / 122.007 =
//   0.696 -> "0,70" (Msg 24)
//   V = (6.278717 - 2.1 * 0.15) gamma = 8.29279 t -> 82.93 kN; Vrd 206.63
//   kN, 2.49
//   the deflections take the loads as typed (R 6.2, M0 8.61667), by their
//   true line: M(x) = 6.2 x less each stretch's and point load's share,
//   the deflection at x by virtual work (the integral of M m_x / EI, EI
//   816.9), largest at x 2.97: 0.0402984 m (the uniform load of the same
//   M0 read 5/384 * 8 * 8.61667 / 36 * 6^4 / 816.9 = 0.039552: it
//   understates the heavier end stretch); active 0.0402984 x 0.44 / 0.74
//   = 0.0239612 -> "2,40" (6/0.0239612 = 250.4: 1/ 250), frequent
//   0.0402984 x 0.864861 = 0.0348526 -> "3,49" (172.2: 1/ 172),
//   quasi-permanent 0.0402984 x 0.810806 = 0.0326741 -> "3,27" (183.6: 1/
//   183): all above L/400 = 0.015, L/350, L/300.
TEST_F(ListadoVigaMet, ThreeStretchesInSIWithAUserSection) {
  MensajesM m;
  SepDecimal = ",";
  EntradaVigaMet e = VigaMetDefecto();
  e.luz = 6.0;
  e.tramos_carga = 3;
  const ResultadoVigaMet r = CalcVigaMet(e, PlantaVigaMet());
  const TextosVentanaVigaMet t{"C", "Planta 1", "Tabiques", "otro", "1", "240", "24,5", "12"};
  const std::vector<L> esperado = {
      {"Cabe", "", ""},
      {"Tit1", "M85", ""},
      {"Tit2", "M47C", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M49", "Planta 1"},
      {"Tex1", "M309", "Tabiques"},
      {"Tex1", "M51", "S 275"},
      {"Tit3", "M87", ""},
      {"Tex1", "M88", "6,00M57"},
      {"Tex1", "M89", "M882"},
      {"Tex1", "M881", "24,5 cm."},
      // No thickest plate typed: the thin band assumed, S 275's 275 N/mm2.
      {"Tex1", "M3162", "M3163"},
      {"Tex1", "M3164", "275 N/mm" + Superindice("2")},
      {"Tex1", "M115", "12,00 cm."},
      {"Tex1", "M116", "3,91 e-03 " + kM2},
      {"Tex1", "M117", "3890 cm4"},  // the IPE 240's catalogue Ix, Iy in cm4
      {"Tex1", "M118", "284 cm4"},
      {"Tex1", "M91", "2,00M57"},
      {"Tex1", "M92", "21,00 kN/m"},
      {"Tex1", "M93", "10,00 kN"},
      {"Tex1", "M95", "2,00M57"},
      {"Tex1", "M94", "12,00 kN/m"},
      {"Tex1", "M96", "10,00 kN"},
      {"Tex1", "M97", "15,00 kN/m"},
      {"Tex1", "M69", "M18"},
      {"Tit3", "M104", ""},
      {"Tex1", "M105", "122,01 " + kMkN},
      {"Tex1", "M1132", "84,90 " + kMkN},
      {"Tex1", "M74", "0,70"},
      {"Tit3", "M106", ""},
      {"Tex1", "M76", "82,93 kN"},
      {"Tex1", "M1133", "206,63 kN"},
      {"Tex1", "M74", "2,49"},
      {"Tit3", "M107", ""},
      {"Tex1", "M108", "M1093890 cm4"},
      {"Tex1", "M490", "2,40M83(1/ 250)"},
      {"Tex1", "M1130", "3,49M83(1/ 172)"},
      {"Tex1", "M1131", "3,27M83(1/ 183)"},
      {"Tex1", "M944", "M943"},
      {"Tex1", "M1114", "M943"},
      {"Tex1", "M942", "M943"},
      {"Tit3", "M29", ""},
      {"Tex1", "M24", ""},
      {"Tex1", "M26", ""},
      {"FinD", "", ""},
  };
  EXPECT_EQ(Listado_vigas(e, r, t, 0), esperado);
}

// The deflection block alone: ratio texts and the strict limits.
// The hogging span of the check's lateral-buckling hand case (IPE 270, left
// cantilever 1.00 with 7 t, span 6.00, C1 1.81164 from its whole diagram):
// Mcr 11.590 -> "11,59", chi_LT 0.61555 -> "0,62", Mb,Rd 7.8028 -> "7,80",
// between Mel and the coefficient, which is Mb,Rd / Md = 7.8028 /
// 10.534625 = 0.7407 -> "0,74" (the tip load at 1.5).
TEST_F(ListadoVigaMet, LateralBucklingLinesBeforeTheCoefficient) {
  MensajesM m;
  SepDecimal = ",";
  EntradaVigaMet e = VigaMetDefecto();
  e.canto_mm = 270, e.area_cm2 = 45.9, e.ix_cm4 = 5790, e.iy_cm4 = 420;
  e.esp_ala_cm = 1.02, e.esp_alma_cm = 0.66, e.ala_cm = 13.5, e.radio_cm = 1.5;
  e.luz = 6.0, e.q1 = 0.05;
  e.extremo_izq = kExtremoVoladizo, e.extremo_der = kExtremoLibre;
  e.luz_izq = 1.0, e.P_voladizo_izq = 7.0;
  DatosPlanta o = PlantaVigaMet();
  o.cubierta = true;
  o.peso_propio = 0.15, o.concargas = 0.08, o.sobrecarga = 0.07, o.tabiqueria = 0;
  const ResultadoVigaMet r = CalcVigaMet(e, o);
  ASSERT_TRUE(r.calculado);
  const TextosVentanaVigaMet t{"V", "Cubierta", "Ninguna", "IPE", "1", "270", "27", "13,5"};
  const std::vector<L> v = Listado_vigas(e, r, t, 1);
  const auto i = std::find_if(v.begin(), v.end(), [](const L& l) { return l.texto == "M1132"; });
  ASSERT_NE(i, v.end());
  ASSERT_LT(i + 4, v.end());
  EXPECT_EQ(*(i + 1), (L{"Tex1", "M1638", "11,59 " + kMt}));
  EXPECT_EQ(*(i + 2), (L{"Tex1", "M1639", "0,62"}));
  EXPECT_EQ(*(i + 3), (L{"Tex1", "M1877", "7,80 " + kMt}));
  EXPECT_EQ(*(i + 4), (L{"Tex1", "M74", "0,74"}));
}

// The support whose shear passes half the web's plastic shear prints its
// reduced resistance after Mel, and the cantilever's own coefficient is
// taken on it (calc_viga_met_test, SupportBendingWithItsShearHasNoStep):
// P 12.97 (at 1.5): Mv = 7.2920 -> "7,29"; root 8.015611 -> "8,02", 7.2920 /
// 8.015611 = 0.9097 -> "0,91".
TEST_F(ListadoVigaMet, SupportResistanceWithItsShear) {
  MensajesM m;
  SepDecimal = ",";
  EntradaVigaMet e = VigaMetDefecto();
  e.luz = 2.0;
  e.extremo_izq = kExtremoVoladizo;
  e.luz_izq = 0.4;
  e.P_voladizo_izq = 12.97;
  const ResultadoVigaMet r = CalcVigaMet(e, PlantaVigaMet());
  ASSERT_TRUE(r.calculado);
  const TextosVentanaVigaMet t{"V", "Planta 1", "Tabiques", "IPE", "1", "240", "30", "30"};
  const std::vector<L> v = Listado_vigas(e, r, t, 1);
  const auto i = std::find_if(v.begin(), v.end(), [](const L& l) { return l.texto == "M1132"; });
  ASSERT_NE(i, v.end());
  ASSERT_LT(i + 4, v.end());
  EXPECT_EQ(*(i + 1), (L{"Tex1", "M2080", "7,29 " + kMt}));
  EXPECT_EQ(*(i + 2), (L{"Tex1", "M74", "0,91"}));
  EXPECT_EQ(*(i + 3), (L{"Tex1", "M1134", "8,02 " + kMt}));
  EXPECT_EQ(*(i + 4), (L{"Tex1", "M74", "0,91"}));
  EXPECT_EQ(std::count_if(v.begin(), v.end(), [](const L& l) { return l.texto == "M2081"; }), 0);
}

// The span's section under a heavy point load (calc_viga_met_test,
// SpanPointLoadBendingWithItsShear): P 16.7 t (at 1.5, 25.05) at 0.40 of a
// 2.00 m simple span. The left support's face shear is the load's short
// side's, so its resistance is listed too (no moment there asks nothing of
// it), Mv 7.42395 -> "7,42"; then the section at "0,40 m", its moment 8.016
// -> "8,02", Mv 7.42395 -> "7,42", and the coefficient 7.42395 / 8.016 =
// 0.9261 -> "0,93".
TEST_F(ListadoVigaMet, SpanSectionWithItsShear) {
  MensajesM m;
  SepDecimal = ",";
  EntradaVigaMet e = VigaMetDefecto();
  e.luz = 2.0;
  e.q1 = e.q2 = 0.0;
  e.tramos_carga = 2;
  e.long_tramo1 = 0.4;
  e.P1 = 16.7;
  const ResultadoVigaMet r = CalcVigaMet(e, PlantaVigaMet());
  ASSERT_TRUE(r.calculado);
  const TextosVentanaVigaMet t{"V", "Planta 1", "Tabiques", "IPE", "1", "240", "30", "30"};
  const std::vector<L> v = Listado_vigas(e, r, t, 1);
  const auto i = std::find_if(v.begin(), v.end(), [](const L& l) { return l.texto == "M1132"; });
  ASSERT_NE(i, v.end());
  ASSERT_LT(i + 5, v.end());
  EXPECT_EQ(*(i + 1), (L{"Tex1", "M2080", "7,42 " + kMt}));
  EXPECT_EQ(*(i + 2), (L{"Tex1", "M2071", "0,40M57"}));
  EXPECT_EQ(*(i + 3), (L{"Tex1", "M2072", "8,02 " + kMt}));
  EXPECT_EQ(*(i + 4), (L{"Tex1", "M2073", "7,42 " + kMt}));
  EXPECT_EQ(*(i + 5), (L{"Tex1", "M74", "0,93"}));
  // The warning from the same comparison.
  EXPECT_NE(std::find(v.begin(), v.end(), L{"Tex1", "M24", ""}), v.end());
}

TEST_F(ListadoVigaMet, DeflectionBlockRatiosAndLimits) {
  MensajesM m;
  SepDecimal = ",";
  struct Caso {
    double L, f;
    const char* texto;
  };
  const Caso casos[] = {
      {4.476, 0.01, "1,00M83(1/ 447)"},     // 447.6 is cut, blank kept
      {1.0, 5e-8, "0,00M83M81"},            // ratio 2e7: no ratio
      {1.0, 0.0, "0,00M83M81"},             // no deflection at all
      {3.5, -0.01, "1,00M2590(1/ 350)"},    // upward: its size, "hacia arriba"
      {2.0, 0.0123456, "1,23M83(1/ 162)"},  // 1.23456 cm cut to 1.234
  };
  for (const auto& c : casos) {
    std::vector<L> v;
    BloqueFlechasMet(v, c.L, {0, c.f, c.f, c.f}, 1.0);
    ASSERT_GE(v.size(), 3u);
    EXPECT_EQ(v[0], (L{"Tex1", "M490", c.texto})) << c.L << " " << c.f;
  }

  // Within each limit by a hair: no line; beyond it by a hair: its line
  // alone (L 3.5, the active one against L/350 here).
  const double Ls = 3.5;
  const double dentro = 1.0 - 1e-12, fuera = 1.0 + 1e-12;
  FlechasMet f{0, Ls / 350.0 * dentro, Ls / 300.0 * dentro, Ls / 350.0 * dentro};
  std::vector<L> v;
  BloqueFlechasMet(v, Ls, f, 350.0);
  EXPECT_EQ(v.size(), 3u);
  f.activa = Ls / 350.0 * fuera;
  f.frecuente = Ls / 350.0 * fuera;
  f.casi_permanente = Ls / 300.0 * fuera;
  v.clear();
  BloqueFlechasMet(v, Ls, f, 350.0);
  ASSERT_EQ(v.size(), 6u);
  EXPECT_EQ(v[3], (L{"Tex1", "M944", "M943"}));
  EXPECT_EQ(v[4], (L{"Tex1", "M1114", "M943"}));
  EXPECT_EQ(v[5], (L{"Tex1", "M942", "M943"}));
}

// A cantilever without length or load: its moment is 0 and its
// coefficient ">100", its deflections have no ratio; rows 22-24, 31, 32, 42
// and 43 of the right end.
TEST_F(ListadoVigaMet, ZeroCantileverHasDefinedTexts) {
  MensajesM m;
  SepDecimal = ",";
  EntradaVigaMet e = VigaMetDefecto();
  e.extremo_der = kExtremoVoladizo;
  e.luz_der = 0.0;
  e.P_voladizo_der = 0.0;
  const ResultadoVigaMet r = CalcVigaMet(e, PlantaVigaMet());
  ASSERT_TRUE(r.calculado);
  const auto v = Listado_vigas(e, r, {"D", "", "", "IPE", "1", "240", "24", "12"}, 1);
  const auto tiene = [&](const L& l) { return std::find(v.begin(), v.end(), l) != v.end(); };
  EXPECT_TRUE(tiene({"Tex1", "M101", "0,00M57"}));
  EXPECT_TRUE(tiene({"Tex1", "M1135", "0,00 " + kMt}));
  EXPECT_TRUE(tiene({"Tex1", "M74", ">100"}));
  EXPECT_TRUE(tiene({"Tit3", "M921", ""}));
  EXPECT_TRUE(tiene({"Tex1", "M490", "0,00M83M81"}));
  EXPECT_FALSE(tiene({"Tit3", "M920", ""}));
}

// A section without web data: the shear resistance prints 0 and the
// coefficient line says the shear was not checked.
TEST_F(ListadoVigaMet, SectionWithoutWebPrintsNoShearCheck) {
  MensajesM m;
  SepDecimal = ",";
  EntradaVigaMet e = VigaMetDefecto();
  e.esp_ala_cm = e.esp_alma_cm = 0.0;
  const ResultadoVigaMet r = CalcVigaMet(e, PlantaVigaMet());
  const auto v = Listado_vigas(e, r, {"E", "", "", "otro", "1", "", "24", "12"}, 1);
  const auto i = std::find(v.begin(), v.end(), L{"Tex1", "M76", "7,59 t."});
  ASSERT_NE(i, v.end());
  EXPECT_EQ(*(i + 1), (L{"Tex1", "M1133", "0,00 t."}));
  EXPECT_EQ(*(i + 2), (L{"Tex1", "M74", "M1778"}));
  EXPECT_NE(std::find(v.begin(), v.end(), L{"Tex1", "M1779", ""}), v.end());
}

// The file: named by the title with "LJ", Windows-1252 with CR LF, the
// shipped pack's texts escaped; a refused check writes nothing.
TEST_F(ListadoVigaMet, FileBytesWithTheShippedPack) {
  CargaMensajes();
  SepDecimal = ",";
  prueba::CarpetaTemporal dir;
  const EntradaVigaMet e = VigaMetDefecto();
  const ResultadoVigaMet r = CalcVigaMet(e, PlantaVigaMet());
  const TextosVentanaVigaMet t{"Viga Acero. Pilar 01-02", "Planta 1", "Tabiques", "IPE", "1", "240",
                               "24", "12"};
  ASSERT_TRUE(GrabaListadoVigaMet(dir.ruta(), e, r, t, 1));
  const std::string ruta = dir / "Viga Acero. Pilar 01-02.lLJ";
  std::ifstream in(ruta, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string bytes = ss.str();
  EXPECT_NE(bytes.find("\\f0\\b0\\cf3\\fs20 \\tab Carga uniforme q:\\tab 2100,00 kg/m\\par\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("\\tab Flecha activa:\\tab 1,82 cm  (1/ 301)\\par\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\\tab Momento de c\\'e1lculo:\\tab 11,04 m\\'b7t\\par\r\n"),
            std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - 3), "}\r\n");

  // Refused: the older listing stays as it was.
  EntradaVigaMet cero = e;
  cero.luz = 0;
  EXPECT_FALSE(GrabaListadoVigaMet(dir.ruta(), cero, CalcVigaMet(cero, PlantaVigaMet()), t, 1));
  std::ifstream de_nuevo(ruta, std::ios::binary);
  std::stringstream ss2;
  ss2 << de_nuevo.rdbuf();
  EXPECT_EQ(ss2.str(), bytes);
}

}  // namespace
}  // namespace zv::acero
