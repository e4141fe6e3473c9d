// The isolated-footing listing for the hand footings of the check's tests
// (calc_zapata_test.cpp carries the arithmetic); message n reads "M<n>" and
// '#' in an expected text stands for the user's separator.
#include "foundations/listado_zapatas.h"

#include <gtest/gtest.h>

#include <regex>

#include <fstream>
#include <iterator>

#include "core/cp1252.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "foundations/calc_zapata.h"
#include "foundations/zapata_prueba.h"
#include "listing/linea_rtf.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/listado_marcado.h"
#include "tests/support/mensajes_marcados.h"
#include "tests/support/textos_pack.h"

namespace zv::zapata {
namespace {

using Ln = listado::Linea;
using namespace prueba_zapata;

const std::string kKg = "kg/cm" + Superindice("2");
const std::string kMt = "m\xC2\xB7t";
const std::string kPhi = "\xC3\x98";

class ZapataListado : public prueba::ListadoMarcadoPrueba {
 protected:
  static std::vector<Ln> Listado(const EntradaZapata& e) {
    const ResultadoZapata r = CalcZapata(e);
    EXPECT_TRUE(r.calculado);
    return ListadoZapatas(e, r, "Zapata 01");
  }
};

TEST_P(ZapataListado, CentredRigid) {
  // W 42.5875 -> 42.59; sigma 18.928 t/m2 -> 1.89 kg/cm2; Td 23.529 against 8Ø12 at
  // 40000/1.15 = 34782.61: 31.471, 1.3375.
  // In a comma work no figure of the listing carries a point.
  if (SepDecimal == ",") {
    for (const auto& l : Listado(CasoA())) {
      EXPECT_FALSE(std::regex_search(l.texto2, std::regex(R"([0-9 ]\.[0-9])"))) << l.texto << l.texto2;
    }
  }
  EXPECT_EQ(Listado(CasoA()), Esperado({
      {"Cabe", "", ""},
      {"Tit1", "M564", ""},
      {"Tit2", "M508Zapata 01", ""},
      {"Tit2", "M566M371", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M307", "50 M425"},
      {"Tex1", "M310", "250 " + kKg},
      {"Tex1", "M311", "4000 " + kKg},
      {"Tex1", "M312", "M170"},
      {"Tex1", "M509", "2#50 " + kKg},
      {"Tit3", "M510", ""},
      {"Tex1", "M511", "1#50M57"},
      {"Tex1", "M512", "1#50M57"},
      {"Tex1", "M513", "0#50M57"},
      {"Tex1", "M514", "8" + kPhi + "12M51531#47 t."},
      {"Tex1", "M516", "8" + kPhi + "12M51531#47 t."},
      {"Tit3", "M517", ""},
      {"Tex1", "M518", "40#00 t."},
      {"Tex1", "M519", "42#59 t."},
      {"Tex1", "Momento x sobre la zapata: ", "0#00 " + kMt + "    Exc. x = 0#00M57"},
      {"Tex1", "Momento y sobre la zapata: ", "0#00 " + kMt + "    Exc. y = 0#00M57"},
      {"Tex1", "M1112", "1#50 x 1#50 m"},
      {"Tex1", "M521", "1#89 " + kKg + " (M554)"},
      {"Tex1", "M74", "1#32"},
      {"Tit3", "M522", ""},
      {"Tex1", "M523", "M498"},
      {"Tex1", "M524", "23#53 t.M52531#47 t."},
      {"Tex1", "M526", "1#34"},
      {"Tit3", "M29", ""},
      {"Tex1", "M53160#32% )", ""},
      {"Tex1", "M53260#32% )", ""},
      {"FinD", "", ""},
  }));
}

TEST_P(ZapataListado, CentredFlexible) {
  // W 64.416; Mx -6: e = -0.0931, a' = 2.2137; sigma 14.549 -> 1.45, 20/14.549 =
  // 1.37; Md 26.39 (0.64), the tie 93.48 t against 10Ø12 at 40000 =
  // 1.13097e-3 x 40000 = 45.24 t governs: 45.24/93.48 = 0.48; V2 30.90 / 22.50;
  // Vu2 40.72 / 48.86; at 50000/1.15 = 43478.26: 12Ø16 = 2.41274e-3 x
  // 43478.26 = 104.90 t, 10Ø12 = 49.17 t; EHE-08: no control line, fyk 5000.
  EXPECT_EQ(Listado(CasoB()), Esperado({
      {"Cabe", "", ""},
      {"Tit1", "M564", ""},
      {"Tit2", "M508Zapata 01", ""},
      {"Tit2", "M566M371", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M307", "50 M425"},
      {"Tex1", "M310", "250 " + kKg},
      {"Tex1", "M311", "5000 " + kKg},
      {"Tex1", "M509", "2#00 " + kKg},
      {"Tit3", "M510", ""},
      {"Tex1", "M511", "2#40M57"},
      {"Tex1", "M512", "2#00M57"},
      {"Tex1", "M513", "0#40M57"},
      {"Tex1", "M514", "10" + kPhi + "12M51549#17 t."},
      {"Tex1", "M516", "12" + kPhi + "16M515104#90 t."},
      {"Tit3", "M517", ""},
      {"Tex1", "M518", "60#00 t."},
      {"Tex1", "M519", "64#42 t."},
      {"Tex1", "Momento x sobre la zapata: ", "-6#00 " + kMt + "    Exc. x = -0#09M57"},
      {"Tex1", "Momento y sobre la zapata: ", "0#00 " + kMt + "    Exc. y = 0#00M57"},
      {"Tex1", "M1112", "2#21 x 2#00 m"},
      {"Tex1", "M521", "1#45 " + kKg + " (M554)"},
      {"Tex1", "M74", "1#37"},
      {"Tit3", "M522", ""},
      {"Tex1", "M523", "M500"},
      {"Tex1", "M568", "26#39 " + kMt},
      {"Tex1", "M524", "93#48 t.M52545#24 t."},
      {"Tex1", "M526", "0#48"},
      {"Tex1", "M528", "30#90 t.    x-x'"},
      {"Tex1", " ", "22#50 t.    y-y'"},
      {"Tex1", "Cortante resistido: ", "40#72 t.    x-x'"},
      {"Tex1", " ", "48#86 t.    y-y'"},
      // Punching at 2d = 0.70: u1 = 1.20 + 2 pi 0.70 = 5.598, inside 0.09 +
      // 4 x 0.35 x 0.60 + pi 0.49 = 2.469 m2; beta 1.15 (moment): Fsd = 1.15
      // x 90 x (1 - 2.469/4.80) = 50.25 t, tau_sd = 50.25/(5.598 x 0.35) =
      // 25.65 t/m2 -> 2.56; rho_l = (0.002872 x 0.001616)^0.5 = 0.002154:
      // 0.12 x 1.7559 x 5.386^(1/3) = 0.369 N/mm2 below the least 0.05 x
      // 1.7559^1.5 x 5 = 0.582 -> 5.82 kg/cm2.
      {"Tex1", "Tensión de punzonamiento a 2d del pilar: ", "2#56 " + kKg},
      {"Tex1", "Tensión resistente a punzonamiento: ", "5#82 " + kKg},
      {"Tit3", "M29", ""},
      {"Tex1", "M506", ""},
      {"FinD", "", ""},
  }));
}

TEST_P(ZapataListado, EdgeRigidWithItsBeam) {
  // W 45.640; sigma 18.860 -> 1.89; Td 37.815 against 10Ø12 39.34 (1.0403); beam
  // 21.64 / 4.29 against 6.955 (0.321) and 5.429 + 5.507 (2.552) (calc_zapata_test).
  EXPECT_EQ(Listado(CasoC()), Esperado({
      {"Cabe", "", ""},
      {"Tit1", "M564", ""},
      {"Tit2", "M508Zapata 01", ""},
      {"Tit2", "M566M565", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M307", "50 M425"},
      {"Tex1", "M310", "250 " + kKg},
      {"Tex1", "M311", "4000 " + kKg},
      {"Tex1", "M312", "M170"},
      {"Tex1", "M509", "2#50 " + kKg},
      {"Tit3", "M510", ""},
      {"Tex1", "M511", "1#10M57"},
      {"Tex1", "M512", "2#20M57"},
      {"Tex1", "M513", "0#50M57"},
      {"Tex1", "M514", "6" + kPhi + "12M51523#60 t."},
      {"Tex1", "M516", "10" + kPhi + "12M51539#34 t."},
      {"Tit3", "M517", ""},
      {"Tex1", "M518", "40#00 t."},
      {"Tex1", "M519", "45#64 t."},
      {"Tex1", "M521", "1#89 " + kKg + " (M554)"},
      {"Tex1", "M74", "1#33"},
      {"Tit3", "M522", ""},
      {"Tex1", "M523", "M498"},
      {"Tex1", "M524", "37#82 t.M52539#34 t."},
      {"Tex1", "M526", "1#04"},
      {"Tit3", "M569", ""},
      {"Tex1", "M570", "21#64 " + kMt},
      {"Tex1", "M526", "0#32"},
      {"Tex1", "M76", "4#29 t."},
      {"Tex1", "M526", "2#55"},  // beam shear over d (calc_zapata_test: 2.552)
      {"Tit3", "M29", ""},
      {"Tex1", "M53130#84% )", ""},  // over h: 6.786e-4/(0.002 x 2.2 x 0.50)
      {"Tex1", "M540", ""},
      {"FinD", "", ""},
  }));
}

TEST_P(ZapataListado, CornerWithBothBeams) {
  // The column's axis 0.15 in from the corner: R 32.051, W 34.639; sigma
  // 15.395 -> 1.54; Td 37.10 against the weaker 8Ø12, 31.47 t: 0.848; the
  // beams 0.3298 / 2.369 and 0.3502 / 1.974 (calc_zapata_test).
  EXPECT_EQ(Listado(CasoD()), Esperado({
      {"Cabe", "", ""},
      {"Tit1", "M564", ""},
      {"Tit2", "M508Zapata 01", ""},
      {"Tit2", "M566M373", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M307", "50 M425"},
      {"Tex1", "M310", "250 " + kKg},
      {"Tex1", "M311", "4000 " + kKg},
      {"Tex1", "M312", "M170"},
      {"Tex1", "M509", "2#50 " + kKg},
      {"Tit3", "M510", ""},
      {"Tex1", "M511", "1#50M57"},
      {"Tex1", "M512", "1#50M57"},
      {"Tex1", "M513", "0#50M57"},
      {"Tex1", "M514", "8" + kPhi + "12M51531#47 t."},
      {"Tex1", "M516", "8" + kPhi + "12M51531#47 t."},
      {"Tit3", "M517", ""},
      {"Tex1", "M518", "25#00 t."},
      {"Tex1", "M519", "34#64 t."},
      {"Tex1", "M521", "1#54 " + kKg + " (M554)"},
      {"Tex1", "M74", "1#62"},
      {"Tit3", "M522", ""},
      {"Tex1", "M524", "37#10 t.M52531#47 t."},
      {"Tex1", "M526", "0#85"},
      {"Tex1", "M528", "24#04 t.    x-x'"},
      {"Tex1", "Cortante resistido: ", "19#50 t.    x-x'"},
      {"Tit3", "M569", ""},
      {"Tex1", "M570", "22#36 " + kMt},
      {"Tex1", "M526", "0#33"},
      {"Tex1", "M76", "4#81 t."},
      {"Tex1", "M526", "2#37"},  // beams' shear over d = 0.37
      // Each beam's pull on its neighbour: 32.051 x 1.20/12 = 3.21 and
      // 32.051 x 1.20/10 = 3.85, below 40 x 0.7 = 28.
      {"Tex1", "Tracción sobre el pilar vecino: ", "3#21 t."},
      {"Tit3", "M571", ""},
      {"Tex1", "M570", "21#06 " + kMt},
      {"Tex1", "M526", "0#35"},
      {"Tex1", "M76", "5#77 t."},
      {"Tex1", "M526", "1#97"},
      {"Tex1", "Tracción sobre el pilar vecino: ", "3#85 t."},
      {"Tit3", "M29", ""},
      {"Tex1", "M501", ""},
      {"Tex1", "M53160#32% )", ""},
      {"Tex1", "M53260#32% )", ""},
      {"Tex1", "M506", ""},
      {"Tex1", "M540", ""},
      {"FinD", "", ""},
  }));
}

TEST_P(ZapataListado, LinesThatDependOnTheWork) {
  // B-400-S, 40000 t/m2: 4000 kg/cm2 technical, 400 N/mm2 SI; EHE-08 has no
  // control line.
  EntradaZapata e = CasoA();
  e.unidades = 0;
  std::vector<Ln> v = Listado(e);
  EXPECT_EQ(Valor(v, "M311"), "400 N/mm" + Superindice("2"));
  EXPECT_EQ(Valor(v, "M518"), S("400#00 kN"));
  EXPECT_TRUE(Tiene(v, "M312"));
  e.ehe = 2008;
  EXPECT_FALSE(Tiene(Listado(e), "M312"));
  // Mx 2 on a total load of 50: the eccentricity 0.04 with a point.
  e = CasoA();
  e.N = 50 - 1.5 * 1.5 * 0.5 * 2.3;
  e.Mx = 2;
  EXPECT_EQ(Valor(Listado(e), "Momento x sobre la zapata: "),
            S("2#00 ") + kMt + S("    Exc. x = 0#04M57"));
  // h 0.30, column 0.30: side 1.40 gives (1.40 - 0.30)/4 = 0.275 <= 0.30, rigid;
  // 1.60 gives 0.325, flexible with its four shear lines.
  e = CasoA();
  e.h = 0.3;
  e.a = e.b = 1.4;
  v = Listado(e);
  EXPECT_EQ(Valor(v, "M523"), "M498");
  EXPECT_TRUE(Tiene(v, "M524"));
  EXPECT_FALSE(Tiene(v, "M568"));
  e.a = e.b = 1.6;
  v = Listado(e);
  EXPECT_EQ(Valor(v, "M523"), "M500");
  // A flexible footing lists the strut-and-tie tie beside its moment: its
  // coefficient takes the worse of the two.
  EXPECT_TRUE(Tiene(v, "M524") && Tiene(v, "M568") && Tiene(v, "M528") &&
              Tiene(v, "Cortante resistido: "));
  // No warnings: the single line M84.
  e = CasoA();
  e.ehe = 2008;
  v = Listado(e);
  ASSERT_GE(v.size(), 3u);
  EXPECT_EQ(v[v.size() - 3], (Ln{"Tit3", "M29", ""}));
  EXPECT_EQ(v[v.size() - 2], (Ln{"Tex1", "M84", ""}));
}

TEST_P(ZapataListado, EdgeTieBeamPressureNoteAndFlexibleLines) {
  // The note from the eccentricity e on the soil against a/6, built on a
  // result: 1.2/6 both sides.
  EntradaZapata e = CasoC();
  e.riostra = true;
  ResultadoZapata r = CalcZapBorde(e);
  ASSERT_TRUE(r.calculado);
  // The pull the tie beam gives, T = 6.9547/(1.5 x 5.05) = 0.92 t, and e =
  // 5.6 (2.857 - 0.918)/43.701 = 0.25 m, each on its line.
  EXPECT_EQ(Valor(ListadoZapatas(e, r, "t"), "M2152"), S("0#92 t."));
  EXPECT_EQ(Valor(ListadoZapatas(e, r, "t"), "M2153"), S("0#25M57"));
  r.LadoZapata1 = 1.2;
  auto Nota = [&](double ex) {
    r.e_riostra = ex;
    const std::string s = Valor(ListadoZapatas(e, r, "t"), "M521");
    return s.substr(s.find('(') + 1);
  };
  EXPECT_EQ(Nota(0.1999), "M496)");
  EXPECT_EQ(Nota(0.2001), "M497)");
  // The tie beam's line prints its ultimate moment 6.955; the box 1.
  r = CalcZapBorde(e);
  std::vector<Ln> v = ListadoZapatas(e, r, "t");
  EXPECT_EQ(Valor(v, "M570"), S("6#95 ") + kMt);
  // Inside the footing (the rule of calc_zapata_test's top-bar case): Vd
  // = 6.955/5.05 = 1.3772, Wd = 60 + 1.377 + 1.5 · 2.783 = 65.55, e_d =
  // (60 · 0.4 - 1.377 · 5.6)/65.55 = 0.2485, a_d = 0.6031, q = 108.70, gw
  // 3.795; a_d - x = (1.377 + 3.795 · 0.4969)/104.90 = 0.0311, x = 0.5720:
  // M = 1.377 · 5.578 + 3.795 · 0.5280^2/2 - 108.70 · 0.0311^2/2 = 7.682 +
  // 0.529 - 0.053 = 8.16; 3Ø16 at d 0.45: 20.980 (0.45 - 0.0185) = 9.05.
  EXPECT_EQ(Valor(v, "M" + std::to_string(kMsgMomentoRiostraZapata)), S("8#16 ") + kMt);
  EXPECT_EQ(Valor(v, "M" + std::to_string(kMsgMuRiostraZapata)), S("9#05 ") + kMt);
  // Pushed (Mx 20, the push's Mxd 30 against N (a - a0)/2 = 16 t·m): its
  // bottom tension at the column's face, 40 · 0.15 + (2.783 / 1.1) · 0.3^2
  // / 2 - 30 = -23.89 t·m, shown by its size with the footing's bottom
  // bars along the beam, 6Ø12 over 2.2 (T 23.603, d 0.45): 23.603 (0.45 -
  // 23.603 / (2 · 1416.67 · 2.2)) = 10.53, in place of the top bars' line.
  e = CasoC();
  e.riostra = true;
  e.Mx = 20;
  r = CalcZapBorde(e);
  ASSERT_TRUE(r.calculado);
  v = ListadoZapatas(e, r, "t");
  EXPECT_EQ(Valor(v, "M" + std::to_string(kMsgMomentoRiostraZapata)), S("23#89 ") + kMt);
  EXPECT_EQ(Valor(v, "M" + std::to_string(kMsgMuRiostraZapataInferior)), S("10#53 ") + kMt);
  EXPECT_FALSE(Tiene(v, "M" + std::to_string(kMsgMuRiostraZapata)));
  // A centring beam's push (Mx 14: (16 - 21)/5.6 = -0.893 t, the soil
  // uniform under its loads) bends the footing at the column's face by
  // -0.893 · 5.85 - (41.890/1.1 - 2.783/1.1) · 0.8^2/2 = -16.60 t·m on its
  // 4Ø10 along the beam: 10.927 (0.45 - 10.927 / (2 · 1416.67 · 2.2)) =
  // 4.90 t·m, on its own lines, not the tie beam's.
  e = CasoC();
  e.Mx = 14;
  e.armY = {4, 10};
  r = CalcZapBorde(e);
  ASSERT_TRUE(r.calculado);
  v = ListadoZapatas(e, r, "t");
  EXPECT_EQ(Valor(v, "M" + std::to_string(kMsgMomentoEmpujeVigaZapata)), S("16#60 ") + kMt);
  EXPECT_EQ(Valor(v, "M" + std::to_string(kMsgMuEmpujeVigaZapata)), S("4#90 ") + kMt);
  EXPECT_FALSE(Tiene(v, "M" + std::to_string(kMsgMomentoRiostraZapata)));
  // A flexible edge footing (h 0.40 < (2.2 - 0.3)/4): one shear and one
  // resisted-shear line, both y-y'.
  e = CasoC();
  e.h = 0.4;
  r = CalcZapBorde(e);
  ASSERT_FALSE(r.rigida);
  v = ListadoZapatas(e, r, "t");
  EXPECT_EQ(Valor(v, "M513"), S("0#40M57"));
  EXPECT_EQ(Valor(v, "M523"), "M500");
  int shear = 0;
  for (const Ln& l : v)
    if (l.texto == "M528" || l.texto == "Cortante resistido: ") {
      ++shear;
      EXPECT_EQ(l.texto2.substr(l.texto2.size() - 8), "    y-y'");
    }
  EXPECT_EQ(shear, 2);
  EXPECT_FALSE(Tiene(v, " "));
}

INSTANTIATE_TEST_SUITE_P(Separadores, ZapataListado, ::testing::Values(",", "."));

// The corner footing written through the builder with the Spanish pack,
// against the same lines typed by hand in Spanish.
TEST(ZapataListadoFichero, CornerByteForByteWithTheSpanishPack) {
  prueba::MensajesMarcados guarda("M");
  const std::vector<std::string> pack = prueba::LineasPackEspanol();
  for (std::size_t n = 1; n <= pack.size() && n <= static_cast<std::size_t>(MsgMax); ++n)
    Msg(static_cast<int>(n)) = Cp1252AUtf8(pack[n - 1]);
  const std::string sep = SepDecimal;
  SepDecimal = ",";
  const EntradaZapata e = CasoD();
  const std::vector<Ln> v = ListadoZapatas(e, CalcZapata(e), "Zapata 01");
  SepDecimal = sep;
  const std::string kg = "kg/cm" + Superindice("2");
  const std::vector<Ln> esperado{
      {"Cabe", "", ""},
      {"Tit1", "COMPROBACIÓN DE ZAPATA AISLADA", ""},
      {"Tit2", "Cimentación: Zapata 01", ""},
      {"Tit2", "Situación: Pilar de esquina", ""},
      {"Tit3", "Datos generales", ""},
      {"Tex1", "Recubrimiento nominal:", "50 mm"},
      {"Tex1", "Resistencia del hormigón (fck):", "250 " + kg},
      {"Tex1", "Límite elástico del acero (fyk):", "4000 " + kg},
      {"Tex1", "Nivel de control de ejecución:", Msg(170)},
      {"Tex1", "Tensión admisible del terreno: ", "2,50 " + kg},
      {"Tit3", "Geometría de la cimentación", ""},
      {"Tex1", "Largo: ", "1,50 m"},
      {"Tex1", "Ancho: ", "1,50 m"},
      {"Tex1", "Canto: ", "0,50 m"},
      {"Tex1", "Armadura Y (transversal en zapata corrida): ",
       "8" + kPhi + "12, capacidad mecánica: 31,47 t."},
      {"Tex1", "Armadura X (longitudinal en zapata corrida): ",
       "8" + kPhi + "12, capacidad mecánica: 31,47 t."},
      {"Tit3", "Cargas y tensión sobre el terreno", ""},
      {"Tex1", "Carga vertical: ", "25,00 t."},
      {"Tex1", "Carga total con el peso de la cimentación: ", "34,64 t."},
      {"Tex1", "Tensión sobre el terreno: ", "1,54 " + kg + " (reparto uniforme)"},
      {"Tex1", "Coeficiente de seguridad:", "1,62"},
      {"Tit3", "Comprobación de la zapata", ""},
      {"Tex1", "Tracción de cálculo: ", "37,10 t.  ;  capacidad de la armadura: 31,47 t."},
      {"Tex1", "Coeficiente de seguridad: ", "0,85"},
      {"Tex1", "Cortante de cálculo a un canto de la cara: ", "24,04 t.    x-x'"},
      {"Tex1", "Cortante resistido: ", "19,50 t.    x-x'"},
      {"Tit3", "Viga centradora X", ""},
      {"Tex1", "Momento de cálculo: ", "22,36 " + kMt},
      {"Tex1", "Coeficiente de seguridad: ", "0,33"},
      {"Tex1", "Cortante de cálculo:", "4,81 t."},
      // The beams' shear over d = 0.37 (CasoD's hand case): 2.369 and 1.974.
      {"Tex1", "Coeficiente de seguridad: ", "2,37"},
      {"Tex1", "Tracción sobre el pilar vecino: ", "3,21 t."},
      {"Tit3", "Viga centradora Y", ""},
      {"Tex1", "Momento de cálculo: ", "21,06 " + kMt},
      {"Tex1", "Coeficiente de seguridad: ", "0,35"},
      {"Tex1", "Cortante de cálculo:", "5,77 t."},
      {"Tex1", "Coeficiente de seguridad: ", "1,97"},
      {"Tex1", "Tracción sobre el pilar vecino: ", "3,85 t."},
      {"Tit3", "Avisos", ""},
      {"Tex1",
       "El cortante de la zapata supera su resistencia sin armadura de cortante: aumente el "
       "canto.",
       ""},
      {"Tex1", "Cuantía de la armadura inferior x-x' menor que la mínima (60,32% )", ""},
      {"Tex1", "Cuantía de la armadura inferior y-y' menor que la mínima (60,32% )", ""},
      {"Tex1", "La armadura inferior de la zapata es insuficiente.", ""},
      {"Tex1", "La armadura longitudinal de la viga centradora es insuficiente.", ""},
      {"FinD", "", ""},
  };
  EXPECT_EQ(v, esperado);
  prueba::CarpetaTemporal dir;
  ASSERT_TRUE(listado::GrabaLineas(dir / "a.lZA", v));
  ASSERT_TRUE(listado::GrabaLineas(dir / "b.lZA", esperado));
  const std::string sa = dir.Lee("a.lZA"), sb = dir.Lee("b.lZA");
  EXPECT_FALSE(sa.empty());
  EXPECT_EQ(sa, sb);
  // The element's own file: "<title>.lZA" in the work folder, the same bytes.
  ASSERT_TRUE(GrabaListadoZapatas(dir.ruta(), "Zapata 01", e, CalcZapata(e)));
  EXPECT_EQ(dir.Lee("Zapata 01.lZA").size(), sa.size());
  EntradaZapata n = e;
  n.N = 0;
  EXPECT_FALSE(GrabaListadoZapatas(dir.ruta(), "Zapata 02", n, CalcZapata(n)));
}

}  // namespace
}  // namespace zv::zapata
