#include "steel/listado_pilar_met.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/globales.h"
#include "listing/linea_rtf.h"
#include "steel/calc_pilar_met.h"
#include "tests/support/mensajes_marcados.h"

namespace zv::acero {
namespace {

using L = listado::Linea;

// Every message n reads "M<n>" while it lives.
struct MensajesPilarM : prueba::MensajesMarcados {
  MensajesPilarM() : MensajesMarcados("M") {}
};

class ListadoPilarMet : public ::testing::Test {
 protected:
  ListadoPilarMet() : sep_(SepDecimal) {}
  ~ListadoPilarMet() override { SepDecimal = sep_; }
  std::string sep_;
  MensajesPilarM m_;
};

// The user section of the check's hand case (steel/calc_pilar_met_test.cpp):
// A 78.1 cm2, Ix 5696, Iy 2003 cm4, 20 x 20 cm, S 275, L 3.10, Nd 40 t,
// Mx 2, My 0.5 m t.
EntradaPilarMet PilarListadoCaso() {
  EntradaPilarMet e;
  e.canto_mm = 200, e.area_cm2 = 78.1, e.ix_cm4 = 5696, e.iy_cm4 = 2003, e.ancho_cm = 20;
  e.grado_acero = 4;
  e.curva_x = "b", e.curva_y = "c";
  e.longitud = 3.10;
  e.Nd = 40, e.Md1 = 2, e.Md2 = 0.5;
  return e;
}

// Technical units, decimal comma. From the hand case: N_pl = 26190.48 x
// 0.00781 = 204.548 t; axial 5.1137; lambda_max 61.213 -> cut "61,21";
// chi 0.9188 ; 0.7215; sigma 13105.8 t/m2 x 0.1 = 1310.6 -> "1311" kg/cm2;
// global 1.9984 -> "2,00", as its box reads it.
TEST_F(ListadoPilarMet, UserSectionLines) {
  SepDecimal = ",";
  const EntradaPilarMet e = PilarListadoCaso();
  const ResultadoPilarMet r = CalcPilarMet(e);
  ASSERT_TRUE(r.calculado);
  const TextosVentanaPilarMet t{"Pilar {1}", "Planta 2", "otro", "1", "240", "20", "20", 0,
                                "40", "2", "0,5"};
  const std::string m2 = "m" + Superindice("2");
  const std::vector<L> esperado = {
      {"Cabe", "", ""},
      {"Tit1", "M110", ""},
      {"Tit2", "M111Pilar \\{1\\}", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M49", "Planta 2"},
      {"Tex1", "M51", "S 275"},
      {"Tit3", "M112", ""},
      {"Tex1", "M113", "3,10M57"},
      {"Tex1", "M114", "M882"},
      {"Tex1", "M881", "20 cm."},
      // No thickest plate typed: the thin band assumed, S 275's 275 N/mm2
      // = 2750 kg/cm2.
      {"Tex1", "M3162", "M3163"},
      {"Tex1", "M3164", "2750 kg/cm" + Superindice("2")},
      {"Tex1", "M115", "20,00 cm."},
      {"Tex1", "M116", "7,81 e-03 " + m2},
      {"Tex1", "M117", "5696 cm4"},  // the HEB 200's Ix, Iy as given, in cm4
      {"Tex1", "M118", "2003 cm4"},
      {"Tex1", "M122", "M119"},
      {"Tit3", "M123", ""},
      {"Tex1", "M124", "40 t."},
      {"Tex1", "M1917", "2 m\xC2\xB7t"},
      {"Tex1", "M1918", "0,5 m\xC2\xB7t"},
      {"Tit3", "M127", ""},
      {"Tex1", "M1916", "204,55 t."},
      {"Tex1", "M129", "5,11"},
      {"Tex1", "M130", "61,21"},
      {"Tex1", "M1136", "0,92 ; 0,72"},
      {"Tex1", "M131", "1311 kg/cm" + Superindice("2")},
      // (6.51) 0.2128 + 1.0464 x 0.13406 + 0.6 x 1.2196 x 0.09531 = 0.42,
      // (6.52) 0.2710 + 0.6 x 1.0464 x 0.13406 + 1.2196 x 0.09531 = 0.47.
      {"Tex1", "M1945", "0,42 ; 0,47"},
      {"Tex1", "M132", "2,00"},
      {"Tit3", "M29", ""},
      {"Tex1", "M84", ""},
      {"FinD", "", ""},
  };
  EXPECT_EQ(Listado_pilares(e, r, t, 1), esperado);
}

// A battened pair at a corner, SI units, decimal point: the batten lines in
// whole numbers (10.4 x 149.6 mm -> "10 x 150 mm.", 50 cm), the batten
// coefficient after the global one, Msg(121) for the corner; typed texts
// escaped.
TEST_F(ListadoPilarMet, BattenedPairAtACorner) {
  SepDecimal = ".";
  EntradaPilarMet e = PilarListadoCaso();
  e.num_perfiles = 2;
  e.area_cm2 = 100, e.ix_cm4 = 20000, e.iy_cm4 = 10000, e.ancho_cm = 30;
  e.compuesto = true;
  e.union_perfiles = kUnionPresillas;
  e.espesor_chapa_mm = 10.4, e.canto_presilla_mm = 149.6;
  e.ancho_chapa_cm = 20, e.separacion_presillas_cm = 50;
  e.area_cordon_cm2 = 50, e.iy_cordon_cm4 = 200;
  const ResultadoPilarMet r = CalcPilarMet(e);
  ASSERT_TRUE(r.calculado);
  const TextosVentanaPilarMet t{"P", "Planta 1", "UPN", "2", "200", "20", "30", 2,
                                "400\\", "20", "5"};
  const std::vector<L> v = Listado_pilares(e, r, t, 0);
  auto linea = [&](const std::string& texto) {
    return std::find_if(v.begin(), v.end(), [&](const L& l) { return l.texto == texto; });
  };
  ASSERT_NE(linea("M1470"), v.end());
  EXPECT_EQ(linea("M1470") - linea("M114"), 1);
  EXPECT_EQ(*linea("M1471"), (L{"Tex1", "M1471", "10 x 150 mm."}));
  EXPECT_EQ(*linea("M1472"), (L{"Tex1", "M1472", "50 cm."}));
  EXPECT_EQ(linea("M1473") - linea("M132"), 1);
  EXPECT_EQ(linea("M1473")->texto2, TextoCoefPresillaPilarMet(r));
  EXPECT_EQ(linea("M122")->texto2, "M121");
  EXPECT_EQ(linea("M124")->texto2, "400\\\\ kN");
  EXPECT_EQ(*linea("M114"), (L{"Tex1", "M114", "2 UPN-200"}));

  // The same pair welded lists like a single profile: no batten line.
  e.union_perfiles = kUnionSoldados;
  const std::vector<L> w = Listado_pilares(e, CalcPilarMet(e), t, 0);
  for (const char* n : {"M1470", "M1471", "M1472", "M1473"})
    EXPECT_TRUE(std::none_of(w.begin(), w.end(), [&](const L& l) { return l.texto == n; })) << n;
}

TEST_F(ListadoPilarMet, CoefficientTextsAndWarnings) {
  SepDecimal = ",";
  EntradaPilarMet e = PilarListadoCaso();
  e.Nd = e.Md1 = e.Md2 = 0;
  ResultadoPilarMet r = CalcPilarMet(e);
  EXPECT_EQ(TextoCoefAxilPilarMet(r), ">10");
  EXPECT_EQ(TextoCoefGlobalPilarMet(r), ">4");
  const auto v = Listado_pilares(e, r, {}, 1);
  EXPECT_TRUE(std::any_of(v.begin(), v.end(),
                          [](const L& l) { return l.texto == "M132" && l.texto2 == ">4"; }));
  // Class 4: the data, then only its warning; no coefficient line.
  e = PilarListadoCaso();
  e.clase = 4;
  e.Md1 = 10;
  r = CalcPilarMet(e);
  const auto w = Listado_pilares(e, r, {}, 1);
  ASSERT_GE(w.size(), 4u);
  EXPECT_EQ(w[w.size() - 3].texto, "M29");
  EXPECT_EQ(w[w.size() - 2].texto, "M2200");
  for (const char* n : {"M127", "M129", "M132", "M39"})
    EXPECT_TRUE(std::none_of(w.begin(), w.end(), [&](const L& l) { return l.texto == n; })) << n;
}

// An axial coefficient just under 1 fails in the box, on the listing line
// and in the warnings: the hand case's section holds N_pl = 204.548 t, so
// Nd = 205.37 t gives 204.548 / 205.37 = 0.9960, which two decimals would
// round to "1,00". The global coefficient's line is its box's text.
TEST_F(ListadoPilarMet, AFailingAxialCoefficientNeverReadsOne) {
  SepDecimal = ",";
  EntradaPilarMet e = PilarListadoCaso();
  e.Nd = 205.37, e.Md1 = e.Md2 = 0;
  const ResultadoPilarMet r = CalcPilarMet(e);
  ASSERT_TRUE(r.calculado);
  ASSERT_TRUE(r.CoefAxil);
  EXPECT_NEAR(*r.CoefAxil, 0.9960, 0.0005);
  EXPECT_EQ(TextoCoefAxilPilarMet(r), "0,99");
  const auto v = Listado_pilares(e, r, {}, 1);
  const auto linea = [&](const char* m) {
    return std::find_if(v.begin(), v.end(), [&](const L& l) { return l.texto == m; });
  };
  ASSERT_NE(linea("M129"), v.end());
  EXPECT_EQ(linea("M129")->texto2, "0,99");
  ASSERT_NE(linea("M132"), v.end());
  EXPECT_EQ(linea("M132")->texto2, TextoCoefGlobalPilarMet(r));
  EXPECT_TRUE(std::any_of(r.avisos.begin(), r.avisos.end(),
                          [](const Aviso& a) { return a.msg == kAvisoAxilPilar; }));
}

// A member prone to torsional buckling lists Mcr, chi_LT and its own pair
// of expressions under their own label: the IPE 400 of the check's hand
// case (L 6.00, Nd 34 t, Mx 12 m t): Mcr 23.01 m t, chi_LT 0.4518 -> "0,45",
// (6.51) 0.9653 and the torsional expression 1.2964 -> "0,97 ; 1,30";
// global 1 / 1.2964 = 0.7714 -> cut "0,77".
TEST_F(ListadoPilarMet, MemberProneToTorsionalBucklingListsItsExpression) {
  SepDecimal = ",";
  EntradaPilarMet e;
  e.canto_mm = 400, e.area_cm2 = 84.5, e.ix_cm4 = 23130, e.iy_cm4 = 1318, e.ancho_cm = 18;
  e.ala_cm = 18, e.esp_ala_cm = 1.35, e.esp_alma_cm = 0.86, e.radio_cm = 2.1;
  e.curva_x = "a", e.curva_y = "b";
  e.longitud = 6.0, e.Nd = 34, e.Md1 = 12;
  const ResultadoPilarMet r = CalcPilarMet(e);
  ASSERT_TRUE(r.calculado);
  const std::vector<L> v = Listado_pilares(e, r, {}, 1);
  auto linea = [&](const std::string& texto) {
    return std::find_if(v.begin(), v.end(), [&](const L& l) { return l.texto == texto; });
  };
  ASSERT_NE(linea("M1857"), v.end());
  EXPECT_EQ(linea("M1857")->texto2, "0,97 ; 1,30");
  EXPECT_EQ(linea("M1945"), v.end());
  EXPECT_EQ(linea("M1639")->texto2, "0,45");
  EXPECT_EQ(linea("M132")->texto2, "0,77");
  EXPECT_EQ(linea("M39") - linea("M29"), 1);
}

}  // namespace
}  // namespace zv::acero
