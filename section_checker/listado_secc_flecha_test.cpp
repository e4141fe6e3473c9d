#include "section_checker/listado_secc_flecha.h"

#include <gtest/gtest.h>

#include "core/globales.h"
#include "tests/support/mensajes_marcados.h"

namespace zv {
namespace {

using listado::Linea;

EntradaSeccFlecha ListFlechaBase() {
  EntradaSeccFlecha e;
  e.indice_horm = 4;   // HA-25
  e.indice_acero = 2;  // B-500-S
  e.ehe = 2008;
  return e;
}

class ListadoSeccFlechaPrueba : public ::testing::TestWithParam<char> {
 protected:
  void SetUp() override {
    sep_ = SepDecimal;
    SepDecimal.assign(1, GetParam());
  }
  void TearDown() override { SepDecimal = sep_; }
  std::string N(const std::string& s) const {
    std::string t = s;
    for (char& c : t)
      if (c == '#') c = GetParam();
    return t;
  }
  std::vector<Linea> Lista(const ResultadoSeccFlecha& r, int sistema = 0) {
    return LineasListadoSeccFlecha(r, "Viga 1", "Tabiques", sistema);
  }
  prueba::MensajesMarcados mensajes_{"M"};
  std::string sep_;
  const listado::Unidades si_ = listado::UnidadesDeSistema(0);
};

// The window's defaults (SI), worked by hand as in the check's test: top
// 4o12 over each support, As*fyd = 4.5239e-4 * 50000/1.15 = 19.6691 t =
// 196.69 kN; bottom 2o12 9.8346 t = 98.35 kN; Ib 0.30 x 0.40^3/12 =
// 1.60e-3 m4, the cracked sections with the deflection's own modulus and
// the bars' Es, n = 2e7/2726404 = 7.33567: Icr 1.67134e-4, Ie 5.62213e-4 m4
// (EHE-08's cracking moment 2.462365, the check's test has the steps),
// listed in cm4 as the window's boxes give them (160000, 16713, 56221 cm4;
// not "1,60 e-03 m4"); the typed continuity moments relieve the use share
// by half (the check's test: fG 0.64562, fQ 1.13900 cm); active, the live
// load at its characteristic value: 1.02028 cm -> "1.02", 550/1.02028 = 539.1;
// frequent 0.62505 -> "0.63", 879.9; quasi-permanent 1.58253 -> "1.58",
// 347.5; long-term 1.75544 -> "1.76", 313.3; L/d = 5.5/0.356 = 15.449 cut
// to 15.44; limit 81.16 >= 15.45. The quasi-permanent line stays under 5.5/300
// = 1.8333 and the long-term one under 5.5/250 = 2.2: both verdicts pass
// (1322, 1324) and "Avisos" holds Msg 84.
TEST_P(ListadoSeccFlechaPrueba, ValoresPorDefecto) {
  EntradaSeccFlecha e = ListFlechaBase();
  const ResultadoSeccFlecha r = CalcSeccFlecha(e);
  ASSERT_TRUE(r.calculado);
  const std::string mpa = si_.Tension;
  const std::vector<Linea> esperado = {
      {"Cabe", "", ""},
      {"Tit1", "M469", ""},
      {"Tit2", "M47Viga 1", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M309", "Tabiques"},
      {"Tex1", "M307", "30 M425"},
      {"Tex1", "M310", N("25#0 ") + mpa},
      {"Tex1", "M311", "500 " + mpa},
      {"Tit3", "M87", ""},
      {"Tex1", "M88", N("5#50M57")},
      {"Tex1", "M470", N("0#30M57")},
      {"Tex1", "M471", N("0#40M57")},
      {"Tex1", "M472", N("M333196#69 kN")},
      {"Tex1", "M473", N("M333196#69 kN")},
      {"Tex1", "M474", N("M33398#35 kN")},
      {"Tex1", "M90", N("21#00 kN/m")},
      {"Tex1", "M69", "M68"},
      {"Tit3", "M107", ""},
      {"Tex1", "M489", "M359    160000 cm4"},
      {"Tex1", " ", "M36016713 cm4"},
      {"Tex1", " ", "M361    56221 cm4"},
      {"Tex1", "M490", N("1#02M83(1/ 539)")},
      {"Tex1", "M1130", N("0#63M83(1/ 879)")},
      {"Tex1", "M1131", N("1#58M83(1/ 347)")},
      {"Tex1", "M363", N("1#76M83(1/ 313)")},
      {"Tex1", "M491", N("15#44")},
      {"Tex1", "M493 2008:", N("81#16M494")},
      {"Tex1", "M1322", ""},
      {"Tex1", "M1324", ""},
      {"Tex1", "M1326", ""},
      {"Tit3", "M29", ""},
      {"Tex1", "M84", ""},
      {"FinD", "", ""},
  };
  EXPECT_EQ(Lista(r), esperado);
}

// Cantilevers at both ends, 1.10 m on the left and 1.50 m on the right
// (q 2.1 t/m, P 4 t): no neighbouring span (type 1, K 1). Root moments
// 5.6705 and 8.3625 m*t take the end moments' place; the tip loads may be
// absent (a favourable action of unknown nature counts 0), so the span is
// held by the line loads' roots alone, 2.1 * 1.1^2/2 = 1.2705 and 2.1 *
// 1.5^2/2 = 2.3625; mid-span cracks with the cantilevers' use share off
// too (it may be absent), their permanent share 5.4/7.4 of the history:
// Ma = 7.940625 - 0.729730 * 1.8165 = 6.615071 (above 0.4 M0; the whole
// roots read 6.124125); EHE-08's cracking moment at h 400 mm, 2 * (1.2 *
// 0.30 * 25^(2/3) * 100) * 0.0016 / 0.4 = 2.462365, (2.462365 /
// 6.615071)^3 = 0.0515767; the cracked sections with the deflection's own
// modulus and the bars' Es, n = 2e7/2726404 = 7.33567: span Icr
// 1.67134e-4, Ie = Iec = 0.0515767 * 0.0016 + 0.9484233 * 1.67134e-4 =
// 2.41037e-4 m4 (24104 cm4; E Ie 657.1630).
// Pushed down: permanent shares under 1.2705 = 0.02 q L2 and 2.3625 =
// 0.037190 q L2 at the ends, where they sag most, 384 max_s [s (1 - 2 s2 +
// s3)/24 - (0.02 s (1 - s)(2 - s) + 0.037190 s (1 - s2))/6] = 3.628459 (s =
// 0.4926; mid-span 5 (1 - 4.8 * 0.057190) = 3.627438), 3.628459 * 2.1 *
// 5.5^4/384 = 18.15771 / E Ie = 2.76305 cm (above the fixed-end 5.00425 /
// E Ie); use shares unrelieved (the cantilevers' use load and tips may be
// absent) 25.02124 / E Ie = 3.80746 cm.
// Span (lambda 0.904244, W 7.4): active (fG 7.400144 + fQ 2.434037)/7.4 =
// 4.01546 cm (1/ 136), comfort (5.4 fG + 0.5*2 fQ)/7.4 = 2.53080 (1/ 217),
// quasi-permanent 2.808488 (5.4 fG + 0.6 fQ)/7.4 = 6.52971 (1/ 84),
// long-term 2.808488 (5.4 fG + 1.0 fQ)/7.4 = 7.10772 (1/ 77): each fails
// (L/400 1.375, L/350 1.571, L/300 1.833, L/250 2.2 cm). Lifted (the roots
// with their tips, the use share on the cantilevers and off the span),
// along the span the active figure rises at most 1.473 * 709.6089/657.1630
// = 1.591 cm, below the pushed-down one: the span is pushed down. Limit
// 1.0 [11 + 17.705 + 25.397] = 54.10.
// Cantilevers (As1 4o12, As2 2o12: Icr 3.05770e-4 m4 = 30577 cm4, lambda
// 0.904244), each tip its own bending plus its root's turn at the span's E
// Ie: the root moment by L/3 and the far cantilever's by L/6, back by the
// span's 2.1 * 5.5^3/24 = 14.557813 for the permanent shares only:
//  left, M 5.6705: (2.462365/5.6705)^3 = 0.081883, Ie = 0.081883 * 0.0016 +
//   0.918117 * 3.05770e-4 = 4.11745e-4 (41175 cm4), own 1.331 (2.1*1.1/8 +
//   4/3)/(E Ie) = 0.19232 cm; turn 10.395917 + 8.3625 * 5.5/6 = 18.061542:
//   fG = 0.19232 + 1.1 * 3.503729/657.1630 = 0.77880, fQ = 0.19232 + 1.1 *
//   18.061542/657.1630 = 3.21557 cm; active (7.400144 fG + 2.434037 fQ)/7.4
//   = 1.83649 (110/1.83649 = 59.9) > 2.2/400, comfort max(5.4 fG + fQ,
//   2 fQ)/7.4 = 1.00285 (109.7) > 2.2/350, quasi-permanent 2.808488 (5.4 fG
//   + 0.6 fQ)/7.4 = 2.32833 (47.2) > 2.2/300: three fail, and the active
//   one is above 1 cm;
//  right, M 8.3625: (2.462365/8.3625)^3 = 0.025530, Ie 3.38811e-4 (33881 cm4),
//   own 3.375 (2.1*1.5/8 + 4/3)/(E Ie) = 0.63101; turn 8.3625 * 5.5/3 +
//   5.6705 * 5.5/6 = 20.529208: fG = 0.63101 + 1.5 * 5.971395/657.1630 =
//   1.99400, fQ = 0.63101 + 1.5 * 20.529208/657.1630 = 5.31688; active
//   3.74289 (40.1) > 3.0/400 and > 1 cm, comfort 2.17358 (69.0) > 3.0/350,
//   quasi-permanent 5.29732 (28.3) > 3.0/300: all four fail;
//  each failing line warns, naming its cantilever, and the verdicts fail;
//  L/d 1.1/0.356 = 3.089 -> 3.08, 1.5/0.356 = 4.213 -> 4.21; limit (K 0.4,
//  rho 0.0042359 <= rho0) 0.4 [11 + 8.8529 + 1.2259] = 8.43.
// (The tips once relieved the span's every share and held Ma at 0.4 M0:
// Ie 83474 cm4 and an active 0.30 cm, 1/ 1849; the cantilevers' whole line
// roots off Ma then left Ie 26027 cm4 and an active 3.72 cm, 1/ 147.)
TEST_P(ListadoSeccFlechaPrueba, VoladizosEnAmbosExtremos) {
  EntradaSeccFlecha e = ListFlechaBase();
  e.estado_izq = e.estado_der = 2;
  e.vuelo_der = 1.5;
  const ResultadoSeccFlecha r = CalcSeccFlecha(e);
  ASSERT_TRUE(r.calculado);
  const std::vector<Linea> l = Lista(r);
  const std::vector<Linea> desde_apoyos = {
      {"Tex1", "M69", "M18"},
      {"Tex1", "M98", N("1#10M57")},
      {"Tex1", "M99", N("21#00 kN/m")},
      {"Tex1", "M100", N("40#00 kN")},
      {"Tex1", "M101", N("1#50M57")},
      {"Tex1", "M102", N("21#00 kN/m")},
      {"Tex1", "M103", N("40#00 kN")},
      {"Tit3", "M107", ""},
      {"Tex1", "M489", "M359    160000 cm4"},
      {"Tex1", " ", "M36016713 cm4"},
      {"Tex1", " ", "M361    24104 cm4"},
      {"Tex1", "M490", N("4#02M83(1/ 136)")},
      {"Tex1", "M1130", N("2#53M83(1/ 217)")},
      {"Tex1", "M1131", N("6#53M83(1/ 84)")},
      {"Tex1", "M363", N("7#11M83(1/ 77)")},
      {"Tex1", "M491", N("15#44")},
      {"Tex1", "M493 2008:", N("54#10M494")},
      {"Tex1", "M944", "M943"},
      {"Tex1", "M1114", "M943"},
      {"Tex1", "M942", "M943"},
      {"Tex1", "M1967", "M943"},
      {"Tex1", "M1323", ""},
      {"Tex1", "M1325", ""},
      {"Tex1", "M1326", ""},
      {"Tit3", "M920", ""},
      {"Tex1", "M489", "M359    160000 cm4"},
      {"Tex1", " ", "M36030577 cm4"},
      {"Tex1", " ", "M361    41175 cm4"},
      // The left tip rises further than it drops once its 4 t, of unknown
      // nature, is absent under the rise (calc_secc_flecha_test,
      // Voladizos: the roots 1.2705 and 2.3625 without their tips, gG =
      // own - 1.1 x 10.062938, gQ = -1.1 x 14.557813 over E Ie): it read
      // the drops 1.84 (1/ 59), 1.00 (1/ 109), 2.33 (1/ 47) with the tips
      // held as sure. The right tip's drop (3.74) stays the larger.
      {"Tex1", "M490", N("2#45M2590(1/ 44)")},
      {"Tex1", "M1130", N("1#53M2590(1/ 71)")},
      {"Tex1", "M1131", N("3#94M2590(1/ 27)")},
      {"Tex1", "M491", N("3#08")},
      {"Tex1", "M493 2008:", N("8#43M494")},
      {"Tex1", "M944", "M943"},
      {"Tex1", "M1114", "M943"},
      {"Tex1", "M942", "M943"},
      {"Tex1", "M945", "M943"},
      {"Tit3", "M921", ""},
      {"Tex1", "M489", "M359    160000 cm4"},
      {"Tex1", " ", "M36030577 cm4"},
      {"Tex1", " ", "M361    33881 cm4"},
      {"Tex1", "M490", N("3#74M83(1/ 40)")},
      {"Tex1", "M1130", N("2#17M83(1/ 69)")},
      {"Tex1", "M1131", N("5#30M83(1/ 28)")},
      {"Tex1", "M491", N("4#21")},
      {"Tex1", "M493 2008:", N("8#43M494")},
      {"Tex1", "M944", "M943"},
      {"Tex1", "M1114", "M943"},
      {"Tex1", "M942", "M943"},
      {"Tex1", "M945", "M943"},
      {"Tit3", "M29", ""},
      {"Tex1", "M944", ""},
      {"Tex1", "M1114", ""},
      {"Tex1", "M942", ""},
      {"Tex1", "M1967", ""},
      {"Tex1", "M944 - M920", ""},
      {"Tex1", "M1114 - M920", ""},
      {"Tex1", "M942 - M920", ""},
      {"Tex1", "M945 - M920", ""},
      {"Tex1", "M944 - M921", ""},
      {"Tex1", "M1114 - M921", ""},
      {"Tex1", "M942 - M921", ""},
      {"Tex1", "M945 - M921", ""},
      {"FinD", "", ""},
  };
  ASSERT_EQ(l.size(), 16 + desde_apoyos.size());
  EXPECT_EQ(std::vector<Linea>(l.begin() + 16, l.end()), desde_apoyos);
}

// The load paragraphs by the number of stretches.
TEST_P(ListadoSeccFlechaPrueba, TramosDeCarga) {
  EntradaSeccFlecha e = ListFlechaBase();
  e.indice_tramos = 1;
  std::vector<Linea> l = Lista(CalcSeccFlecha(e));
  // Two stretches: a1 2.00 m, q1 2.1, P1 1 t, q2 1.2 (SI x 10).
  const std::vector<Linea> dos = {{"Tex1", "M91", N("2#00M57")},
                                  {"Tex1", "M92", N("21#00 kN/m")},
                                  {"Tex1", "M93", N("10#00 kN")},
                                  {"Tex1", "M94", N("12#00 kN/m")},
                                  {"Tex1", "M69", "M68"}};
  EXPECT_EQ(std::vector<Linea>(l.begin() + 15, l.begin() + 20), dos);
  e.indice_tramos = 2;
  e.a2 = 1.5;
  l = Lista(CalcSeccFlecha(e));
  const std::vector<Linea> tres = {{"Tex1", "M91", N("2#00M57")},  {"Tex1", "M92", N("21#00 kN/m")},
                                   {"Tex1", "M93", N("10#00 kN")}, {"Tex1", "M95", N("1#50M57")},
                                   {"Tex1", "M94", N("12#00 kN/m")}, {"Tex1", "M96", N("10#00 kN")},
                                   {"Tex1", "M97", N("15#00 kN/m")}};
  EXPECT_EQ(std::vector<Linea>(l.begin() + 15, l.begin() + 22), tres);
}

std::string ListFlechaValor(const std::vector<Linea>& l, const std::string& rotulo, int n = 0) {
  for (const Linea& x : l)
    if (x.texto == rotulo && n-- == 0) return x.texto2;
  return "<none>";
}
bool ListFlechaTiene(const std::vector<Linea>& l, const std::string& rotulo) {
  return ListFlechaValor(l, rotulo) != "<none>";
}

// The number texts and verdict rules on chosen values.
TEST_P(ListadoSeccFlechaPrueba, TextosYVeredictos) {
  ResultadoSeccFlecha r = CalcSeccFlecha(ListFlechaBase());
  ASSERT_TRUE(r.calculado);
  // 0.015 m on 5 m: 1.50 cm and 5/0.015 = 333.3, cut.
  r.L = 5;
  r.f_act = 0.015;
  r.lim_activa = 5.0 / 400;
  r.f_cp = 0.0191;
  r.f_inf = 0.0203;
  JuzgaSeccFlecha(r);
  std::vector<Linea> l = Lista(r);
  EXPECT_EQ(ListFlechaValor(l, "M490"), N("1#50M83(1/ 333)"));
  EXPECT_TRUE(ListFlechaTiene(l, "M944"));
  EXPECT_TRUE(ListFlechaTiene(l, "M1323"));
  EXPECT_TRUE(ListFlechaTiene(l, "M1325"));
  EXPECT_FALSE(ListFlechaTiene(l, "M945"));  // EHE-08: no 1 cm rule
  // The failing lines also warn, under the listing's "Avisos": the active deflection, the
  // quasi-permanent 1.91 cm > 5/300 = 1.67 cm and the long-term 2.03 cm > 5/250 = 2.00 cm.
  EXPECT_EQ(l[l.size() - 5], (Linea{"Tit3", "M29", ""}));
  EXPECT_EQ(l[l.size() - 4], (Linea{"Tex1", "M944", ""}));
  EXPECT_EQ(l[l.size() - 3], (Linea{"Tex1", "M942", ""}));
  EXPECT_EQ(l[l.size() - 2], (Linea{"Tex1", "M1967", ""}));
  r.ehe = 1998;
  JuzgaSeccFlecha(r);
  l = Lista(r);
  EXPECT_EQ(ListFlechaValor(l, "M945"), "M1216");
  EXPECT_TRUE(ListFlechaTiene(l, "M493 1998:"));  // B-500-S under EHE-98
  EXPECT_EQ(l[l.size() - 2], (Linea{"Tex1", "M945", ""}));
  EXPECT_TRUE(ListFlechaTiene(l, "M1323"));
  r.indice_part = 2;  // no partitions: no 1 cm rule
  JuzgaSeccFlecha(r);
  EXPECT_FALSE(ListFlechaTiene(Lista(r), "M945"));
  // B-400-S, held as 40000 t/m2: 400 N/mm2.
  r.Fyk = 40000;
  l = Lista(r);
  EXPECT_TRUE(ListFlechaTiene(l, "M492"));
  EXPECT_EQ(ListFlechaValor(l, "M311"), "400 " + si_.Tension);
  // Technical units: 40000 * 0.1 = 4000 and 250.0 kg/cm2.
  const listado::Unidades tec = listado::UnidadesDeSistema(1);
  l = Lista(r, 1);
  EXPECT_EQ(ListFlechaValor(l, "M311"), "4000 " + tec.Tension);
  EXPECT_EQ(ListFlechaValor(l, "M310"), N("250#0 ") + tec.Tension);
  r.Fyk = 50000;
  EXPECT_EQ(ListFlechaValor(Lista(r, 1), "M311"), "5000 " + tec.Tension);

  // A deflection exactly at its limit is no failure, and the summaries read
  // the same comparisons: both pass (they once said "No cumple" beside no
  // failing line); a zero one and a negligible one print M81.
  r = CalcSeccFlecha(ListFlechaBase());
  r.f_act = r.lim_activa;
  r.f_cp = r.L / 300.0;
  r.f_frec = 0;
  r.f_inf = 1e-10;
  JuzgaSeccFlecha(r);
  l = Lista(r);
  EXPECT_FALSE(ListFlechaTiene(l, "M944"));
  EXPECT_FALSE(ListFlechaTiene(l, "M942"));
  EXPECT_TRUE(ListFlechaTiene(l, "M1322"));
  EXPECT_TRUE(ListFlechaTiene(l, "M1324"));
  EXPECT_TRUE(ListFlechaTiene(l, "M84"));
  EXPECT_EQ(ListFlechaValor(l, "M1130"), N("0#00M83M81"));
  EXPECT_EQ(ListFlechaValor(l, "M363"), N("0#00M83M81"));
  // A lifted line prints its size and "hacia arriba" (M2590), the ratio as
  // a reader compares it: -0.0043 m on 5.5 m: 0.43 cm, 5.5/0.0043 = 1279.1.
  r.f_frec = -0.0043;
  EXPECT_EQ(ListFlechaValor(Lista(r), "M1130"), N("0#43M2590(1/ 1279)"));
  // The long-term deflection past L/250 has its own failing line and warning, and the EHE
  // verdict follows it.
  r.f_inf = r.L / 250.0 * 1.001;
  JuzgaSeccFlecha(r);
  l = Lista(r);
  EXPECT_EQ(ListFlechaValor(l, "M1967"), "M943");
  EXPECT_TRUE(ListFlechaTiene(l, "M1323"));
  EXPECT_TRUE(ListFlechaTiene(l, "M1324"));
  EXPECT_EQ(l[l.size() - 2], (Linea{"Tex1", "M1967", ""}));

  // Adjoining beams by side.
  r.estado_izq = 0;
  EXPECT_EQ(ListFlechaValor(Lista(r), "M69"), "M66");
  r.estado_izq = 1;
  r.estado_der = 0;
  EXPECT_EQ(ListFlechaValor(Lista(r), "M69"), "M67");

  // User texts escaped; a refused check has no listing.
  l = LineasListadoSeccFlecha(r, "a{b}", "T\\x", 0);
  EXPECT_EQ(l[2].texto, "M47a\\{b\\}");
  EXPECT_EQ(l[4].texto2, "T\\\\x");
  EntradaSeccFlecha e = ListFlechaBase();
  e.luz = 0;
  EXPECT_TRUE(Lista(CalcSeccFlecha(e)).empty());
}

INSTANTIATE_TEST_SUITE_P(Separadores, ListadoSeccFlechaPrueba, ::testing::Values('.', ','));

}  // namespace
}  // namespace zv

#include <fstream>

#include "core/cp1252.h"
#include "core/ficheros.h"
#include "listing/lector_rtf.h"
#include "listing/linea_rtf.h"
#include "section_checker/listado_talmor_prueba.h"
#include "tests/support/carpeta_temporal.h"

namespace zv {
namespace {

// The defaults' listing with Talmor's own message file, byte for byte, in a
// comma locale; the pane reads every line of it.
TEST(ListadoSeccFlechaFichero, DefaultsByteForByteWithTalmorsTexts) {
  prueba::MensajesMarcados guarda;
  prueba::CargaTextosTalmor();
  const std::string sep = SepDecimal;
  SepDecimal = ",";
  IniciaRtf(0);
  prueba::CarpetaTemporal dir;
  const std::string ruta = dir / "Sección Flecha 01.lSF.rtf";
  EntradaSeccFlecha e = ListFlechaBase();
  ASSERT_TRUE(listado::GrabaLineas(
      ruta, LineasListadoSeccFlecha(CalcSeccFlecha(e), "Sección Flecha 01", "Tabiques", 0)));
  SepDecimal = sep;
  prueba::CompruebaListadoDorado(ruta, "seccion_flecha.lSF.rtf", 30);
}

}  // namespace
}  // namespace zv
