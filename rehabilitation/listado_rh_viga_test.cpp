#include "rehabilitation/listado_rh_viga.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/globales.h"
#include "concrete/listado_vigas_partes.h"
#include "listing/lector_rtf.h"
#include "rehabilitation/calc_rh_viga_prueba.h"
#include "rehabilitation/panel_coef_prueba.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/listado_marcado.h"
#include "tests/support/obra_prueba.h"
#include "tests/support/pack_espanol.h"

namespace zv {
namespace {

using listado::Linea;
using prueba::FrmPruebaCoef;
using prueba::PlantaVivienda;

TextosVentanaViga Textos() {
  TextosVentanaViga t;
  t.titulo = "Viga {1}";
  t.planta = "Planta 1";
  t.particion = "Tabiques";
  t.ambiente_general = "I ";
  t.ambiente_especifico = "   ";
  return t;
}

// The panel's block with "No usar reducciones" ticked under EHE-08 (the
// panel's defaults: 1.5, 1.15, 1.35, 1.5), as its own tests write it.
std::vector<Linea> PanelMarcado() {
  return {{"Tit3", "Reducci\xC3\xB3n aceptable de la capacidad resistente (%)", ""},
          {"Tex1", "TIPO DE INFORMACI\xC3\x93N", "Semiprobabilista"},
          {"Tex1", "No usar reducciones", " "},
          {"Tit3", "Coeficientes de seguridad a utilizar", ""},
          {"Tex1", "Normativa a aplicar", "EHE-08"},
          {"Tex1", "Minoraci\xC3\xB3n del hormig\xC3\xB3n", "1#5"},
          {"Tex1", "Minoraci\xC3\xB3n del acero", "1#15"},
          {"Tex1", "Coeficientes b\xC3\xA1sicos de mayoraci\xC3\xB3n", " "},
          {"Tex1", "Cargas permanentes", "1#35"},
          {"Tex1", "Cargas variables", "1#5"},
          {"Tex1", "Coeficientes de mayoraci\xC3\xB3n corregidos", " "},
          {"Tex1", "Cargas permanentes", "1#35"},
          {"Tex1", "Cargas variables", "1#5"}};
}

class ListadoRhViga : public prueba::ListadoMarcadoPrueba {
 protected:
  ListadoRhViga() : obra({.sep_decimal = GetParam()}) { w.Abre(); }
  // The panel ticked, its factors into the beam as the window hands them.
  EntradaRhViga ConPanel(EntradaRhViga e) {
    e.gammaC = w.panel.GammaC();
    e.gammaS = w.panel.GammaS();
    e.gammaG = w.panel.GammaG();
    e.gammaQ = w.panel.GammaQ();
    return e;
  }
  std::vector<Linea> Lista(const EntradaRhViga& e, int ehe, int unidades) {
    r = Calc_Rh_viga(e, PlantaVivienda(), ehe, unidades);
    EXPECT_TRUE(r.calculado);
    return Listado_Rh_viga(e, r, Textos(), w, ehe, unidades);
  }
  prueba::ObraDePrueba obra;
  FrmPruebaCoef w;
  ResultadoRhViga r;
};

// Beam (a), bars, EHE-08, technical units, panel ticked. Hand values from
// the check's test, each face at its own bars (span d 0.454, supports
// 0.456): capacities 8.0643 / 21.5049 t, resisting moments 3.6279 /
// 9.3008 m*t, coefficient 2.976; Vu1 = 0.3*1666.67*0.3*0.454 = 68.10 t;
// face shear 1.39*(2.5 - 0.15) = 3.2665, at d 2.6354, Vcu 3.6421, Vsu
// 9.7632, 5.087 -> "5.09"; active deflection 1.14894e-3 m = 0.115 cm,
// 5/1.14894e-3 = 4351; L/d = 5/0.454 = 11.01; EHE-08 limit on the steel
// the span's design moment needs over b d (EHE art. 50.2.2.1): both ends
// simple, Md = 1.39*1*25/8 = 4.34375, y = 0.454 - sqrt(0.206116 -
// 2*4.34375/500) = 0.0195567, T = 9.77834, rho = 9.77834/(35652.17*0.3*
// 0.454) = 0.0020137 <= rho0 0.005: 11 + 7.5*2.482950 + 16*1.482950^1.5 =
// 58.51628, * 500/410 (the formula's B 500 S over the measured 410 N/mm2)
// = 71.36131 (the bars placed, rho 0.0044287, read 24.645); exposure I:
// 0.40 mm.
TEST_P(ListadoRhViga, VigaSimpleConBarras) {
  w["chkValLimite"].UsuarioPulsa();
  const listado::Unidades u = listado::UnidadesDeSistema(kSistemaTecnico);
  const std::string t = " t.", m = " " + u.Momento;
  std::vector<Linea> esperado = {
      {"Cabe", "", ""},
      {"Tit1", "M469", ""},
      {"Tit2", "M47Viga \\{1\\}", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M49", "Planta 1"},
      {"Tex1", "M309", "Tabiques"},
      {"Tex1", "M307", "30 M425"},
      {"Tex1", "M1234", "I "},
      {"Tex1", "M310", "250#0 " + u.Tension},
      {"Tex1", "M311", "4100 " + u.Tension},
      {"Tit3", "M87", ""},
      {"Tex1", "M88", "5#00M57"},
      {"Tex1", "M470", "0#30M57"},
      {"Tex1", "M471", "0#50M57"},
      {"Tex1", "M472", "M3338#06" + t},
      {"Tex1", "M473", "M3338#06" + t},
      {"Tex1", "M474", "M33321#50" + t},
      {"Tex1", "M90", "1000#00 kg/m"},
      {"Tex1", "M69", "M18"},
      {"Tit3", "M104", ""},
      {"Tex1", "M342", "3#63" + m},
      {"Tex1", "M343", "3#63" + m},
      {"Tex1", "M344", "9#30" + m},
      {"Tex1", "M478", "2#98"},
      {"Tit3", "M106", ""},
      {"Tex1", "M348", "68#10" + t},
      {"Tex1", "M479", " "},
      // Each simple end: Vcu with the bottom 3 o 16 in tension there (d
      // 0.454, rho 0.0044287) 5.0503, (5.0503 + 9.7632)/2.6354 = 5.621.
      {"Tex1", "M480", "3#27" + t},
      {"Tex1", "M481", "2#64" + t},
      {"Tex1", "M482", "5#05" + t},
      {"Tex1", "M483", "9#76" + t},
      {"Tex1", "M484", "5#62"},
      {"Tex1", "M485", " "},
      {"Tex1", "M480", "3#27" + t},
      {"Tex1", "M481", "2#64" + t},
      {"Tex1", "M482", "5#05" + t},
      {"Tex1", "M483", "9#76" + t},
      {"Tex1", "M484", "5#62"},
      // The middle zone at L/4: 1.39*(2.5 - 1.25) = 1.7375 t; Vcu with the
      // bottom 3 o 16 (rho 0.0044287, xi 1.66372) 5.0498, Vsu 9.7632:
      // 14.8130/1.7375 = 8.526.
      {"Tex1", "M119", " "},
      {"Tex1", "M1909", "1#74" + t},
      {"Tex1", "M482", "5#05" + t},
      {"Tex1", "M483", "9#76" + t},
      {"Tex1", "M484", "8#53"},
      {"Tex1", "M488", "5#62"},
      {"Tit3", "M107", ""},
      {"Tex1", "M489", "*"},
      {"Tex1", " ", "*"},
      {"Tex1", " ", "*"},
      // 1.27629e-3 m by hand (calc_rh_viga_test.cpp), 5/1.27629e-3 = 3917.6
      {"Tex1", "M490", "0#13M83(1/ 3917)"},
      {"Tex1", "M1130", "*"},
      {"Tex1", "M1131", "*"},
      {"Tex1", "M363", "*"},
      {"Tex1", "M491", "11#01"},
      {"Tex1", "M493 2008:", "71#36M494"},
      {"Tex1", "M1322", ""},
      {"Tex1", "M1324", ""},
      {"Tex1", "M1326", ""},
      {"Tit3", "M924", ""},
      {"Tex1", "M925", "I "},
      {"Tex1", "M926", "0#40"},
      {"Tex1", "M1113", "*"},
      {"Tex1", "M928", "*"},
      {"Tex1", "M929", "*"},
  };
  for (const Linea& l : PanelMarcado()) esperado.push_back(l);
  for (const Linea& l : std::vector<Linea>{{"Tit3", "M29", ""},
                                           {"Tex1", "M441    ( 80#64% )", ""},
                                           {"Tex1", "M442( 80#64% )", ""},
                                           {"Tex1", "M446( 45#69% )", ""},
                                           {"Tex1", "M447( 45#69% )", ""},
                                           {"FinD", "", ""}})
    esperado.push_back(l);
  ComparaLineas(Lista(ConPanel(prueba::RhVigaA()), 2008, kSistemaTecnico), esperado);
}

// Beam (b), capacities in SI under EHE-98: loads and capacities print as
// typed in kN, the measured 220 N/mm2 takes the B 400 S label (Msg(492)),
// no cracking section; the panel unticked writes its ten reduction rows.
TEST_P(ListadoRhViga, VigaContinuaConCuantias) {
  const listado::Unidades u = listado::UnidadesDeSistema(kSistemaSI);
  const std::vector<Linea> v = Lista(ConPanel(prueba::RhVigaB()), 1998, kSistemaSI);
  EXPECT_EQ(Valor(v, "M310"), S("17#5 " + u.Tension));
  EXPECT_EQ(Valor(v, "M311"), "220 " + u.Tension);
  EXPECT_EQ(Valor(v, "M472"), S("M333150#00 kN"));
  EXPECT_EQ(Valor(v, "M474"), S("M333200#00 kN"));
  EXPECT_EQ(Valor(v, "M90"), S("20#00 kN/m"));
  EXPECT_EQ(Valor(v, "M69"), "M68");
  EXPECT_TRUE(Tiene(v, "M492"));
  EXPECT_FALSE(Tiene(v, "M924"));
  EXPECT_FALSE(Tiene(v, "M475"));
  EXPECT_FALSE(Tiene(v, "M477"));
  EXPECT_FALSE(Tiene(v, "M1225"));
  EXPECT_TRUE(Tiene(v, "Valor de Base"));
  EXPECT_TRUE(Tiene(v, "VALOR L\xC3\x8DMITE TOTAL"));
  // The warnings close the listing in the check's order, 1390 last.
  ASSERT_GE(v.size(), 3u);
  EXPECT_EQ(v[v.size() - 2].texto, "M1390");
  EXPECT_EQ(v.back().tipo, "FinD");
  // A measured B 400 S too; a B 500 S never takes the B 400 S label,
  // EHE-08 neither.
  EntradaRhViga e = ConPanel(prueba::RhVigaB());
  e.viga.fyk = 41000;
  EXPECT_TRUE(Tiene(Lista(e, 1998, kSistemaSI), "M492"));
  e.viga.fyk = 51000;
  EXPECT_FALSE(Tiene(Lista(e, 1998, kSistemaSI), "M492"));
  EXPECT_FALSE(Tiene(Lista(ConPanel(prueba::RhVigaB()), 2008, kSistemaSI), "M492"));
}

// Beam (c): the left cantilever's data, coefficients (the root's
// 14.9205/4.59563 = 3.25, the span's 1.759 -> 1.76, calc_rh_viga_test),
// shear block with the factored shears, the line load at 1.39 and the tip
// load, its nature not asked, at the larger 1.5 (1.39*1.5*(1.5 - 0.15) +
// 1.5*1 = 4.3148 t at the face, 1.39*1.5*(1.5 - 0.604) + 1.5*1 = 3.3682 t
// at d) and deflection block; the transverse bending block; no right
// cantilever block.
TEST_P(ListadoRhViga, VoladizoYFlexionTransversal) {
  w["chkValLimite"].UsuarioPulsa();
  const std::vector<Linea> v = Lista(ConPanel(prueba::RhVigaC()), 2008, kSistemaTecnico);
  EXPECT_EQ(Valor(v, "M69"), "M66");
  EXPECT_EQ(Valor(v, "M98"), S("1#50M57"));
  EXPECT_EQ(Valor(v, "M99"), S("1500#00 kg/m"));
  EXPECT_EQ(Valor(v, "M100"), S("1#00 t."));
  EXPECT_FALSE(Tiene(v, "M101"));
  EXPECT_EQ(Valor(v, "M475"), S("3#25"));
  EXPECT_EQ(Valor(v, "M477"), S("1#76"));
  EXPECT_EQ(Valor(v, "M478"), S("1#76"));
  EXPECT_EQ(Valor(v, "M1226"), " ");
  EXPECT_TRUE(Tiene(v, "M1225"));
  EXPECT_TRUE(Tiene(v, "M486"));
  EXPECT_FALSE(Tiene(v, "M487"));
  EXPECT_TRUE(Tiene(v, "M920"));
  EXPECT_FALSE(Tiene(v, "M921"));
  size_t i = 0;
  while (i < v.size() && v[i].texto != "M486") ++i;
  ASSERT_LT(i + 3, v.size());
  EXPECT_EQ(v[i + 1].texto2, S("4#31 t."));
  EXPECT_EQ(v[i + 2].texto2, S("3#37 t."));
}

// Coefficients to hundredths in their shortest form; 1, 4 or 7 load lines
// by the load pattern; a deflection of 0.0105 m on 5.50 m prints 1.05 cm
// and 5.5/0.0105 = 523.8 -> "(1/ 523)"; none prints Msg(81).
TEST_P(ListadoRhViga, FormasDeLosValores) {
  EXPECT_EQ(listado::R2(1.004), "1");
  EXPECT_EQ(listado::R2(2.346), S("2#35"));
  EXPECT_EQ(listado::R2(2.296), S("2#3"));
  EXPECT_EQ(listado::Flecha(0.0105, 5.5), S("1#05M83(1/ 523)"));
  EXPECT_EQ(listado::Flecha(0.0, 5.5), S("0#00M83M81"));
  for (const auto& [tramos, lineas] : {std::pair{1, 1}, {2, 4}, {3, 7}}) {
    EntradaRhViga e = ConPanel(prueba::RhVigaA());
    e.viga.tramos_carga = tramos;
    e.viga.long_carga1 = e.viga.long_carga2 = 2.0;
    int n = 0;
    for (const Linea& l : Lista(e, 2008, kSistemaTecnico))
      for (int m = 90; m <= 97; ++m)
        if (l.texto == "M" + std::to_string(m)) ++n;
    EXPECT_EQ(n, lineas) << tramos;
  }
}

// A beam with nothing to warn about: Msg(29) then Msg(84), then the end.
TEST_P(ListadoRhViga, SinAvisos) {
  EntradaRhViga e = ConPanel(prueba::RhVigaA());
  // Point supports: no support moment and no column, so the top bars'
  // minimums do not apply (the span's 21.50 t is above 10 and 17.65 t).
  e.viga.pilar_canto_izq = e.viga.pilar_canto_der = 0;
  const std::vector<Linea> v = Lista(e, 2008, kSistemaTecnico);
  ASSERT_TRUE(r.avisos.empty());
  ASSERT_GE(v.size(), 3u);
  EXPECT_EQ(v[v.size() - 3].texto, "M29");
  EXPECT_EQ(v[v.size() - 2].texto, "M84");
  EXPECT_EQ(v.back().tipo, "FinD");
}

INSTANTIATE_TEST_SUITE_P(Separadores, ListadoRhViga, ::testing::Values(",", "."));

// Beam (c) with the Spanish pack and a decimal comma, byte for byte; the
// pane's reader takes every line. A refused beam writes nothing. Its shear
// as calc_rh_viga_test works it, the stirrups and bent-up bars at the 40000
// cap: Vsu 10.9539 + 6.5723 = 17.53 at the left (23.0849/7.19066 = 3.21),
// 10.9712 + 6.5827 = 17.55 at the right, whose support moment, the
// cantilever's sure 1.2375 carried over (its tip load, its nature not
// asked, may be absent), adds 2.07621 t (calc_rh_viga_test): face 1.39 x
// 4.775 + 1.5 + 2.07621 = 10.21346 -> 10.21, at d 9.26537 -> 9.27,
// 22.6784/9.26537 = 2.448 -> 2.45; 8.22 in the middle, 1.39 x 2.75 + 1.5 +
// 2.07621 = 7.39871 -> 7.40, 13.2658/7.39871 = 1.793 -> 1.79, the beam's
// (the tip at 1.00 read 9.90, 8.95, 2.53, 7.09 and 1.87); the cantilever's root
// shares the left support's 23.0849 t against its design web shear, the
// tip load at 1.5: 23.0849/3.3682 = 6.85. The
// slenderness limits for the measured 510 N/mm2 take 500/510 where they
// took 510/510: the span's 26.27 (26.28 unrounded) * 0.98039 = 25.76, the
// cantilever's 14.72 * 0.98039 = 14.43.
// The span's deflection: the right support relieves it by its elastic
// service moment, an end span of the worst of 2 to 5 spans under the typed
// loads' equivalent w = 8 M0/L^2 = 8 x 10/36 = 2.22222 t/m (M0 = 6 x 3 - 3
// x 2 - 1 x 1 - 2 x 1 x 0.5 = 10): every span loaded q L^2/10 = 8.0, the
// use load on alternate spans q L^2/20 = 4.0, where w L^2/9 = 8.889 held to
// the support's capacity over gamma stood for both. Less relief: the
// span's service moment rises, its inertia falls (158990 -> 144673 cm4)
// and every deflection grows, each read where the span sags most, off the
// middle between the cantilever's root and the continuous end (active
// 0.38 -> 0.54 cm, comfort 0.24 -> 0.33, appearance 0.60 -> 0.80, total
// 0.67 -> 0.90); the cantilever's tip, lifted by the softer span's turn,
// 0.66 -> 0.73 cm up; the span's crack 0.20 -> 0.22 mm at its larger
// sagging moment. The cantilever's root, 1.5 x 1.5^2/2 + 1 x 1.5 = 3.1875
// t m, carries over to the continuous support with every span loaded and
// lowers it to 8.0 - 3.1875/3.75 = 7.15 (three equal spans): less relief
// again, the inertia 144673 -> 128804 cm4, active 0.54 -> 0.66 cm,
// comfort 0.33 -> 0.41, appearance 0.80 -> 1.00, total 0.90 -> 1.12; the
// tip 0.73 -> 0.82 cm up, beyond 2a/400 = 0.75 cm, so its active limit
// fails (its line and warning); the span's crack 0.22 -> 0.24 mm.
// With the bars' n = 2.0e7/(850000 x 33^(1/3)) = 7.33567 (200000 N/mm2,
// 7.70245 at 2.1e7) the span's cracked section, 3 o 16 (6.03186e-4) at d
// 0.454 over 2 o 16 (4.02124e-4) at 0.046: rho1 4.42868e-3, rho2
// 2.95245e-3, x = 0.454 x 0.0541455 (sqrt(24.6595) - 1) = 0.097488, If =
// n As (d - x)(d - x/3) + n As2 (x - r)(x/3 - r) = 6.64915e-4 -
// 0.02051e-4 = 6.62864e-4: "66286" (69124 before); the softer supports
// and span lower the equivalent 128804 -> 126618 cm4, active 0.66 -> 0.67
// cm, appearance 1.00 -> 1.02, total 1.12 -> 1.14, the tip 0.82 -> 0.84
// cm up; the cracks, each at its smaller n and larger strain sigma/Es,
// 0.24 -> 0.25, 0.44 -> 0.46 and 0.48 -> 0.50 mm.
// The 1 t tip load, its nature not asked, relieves the span by nothing:
// the cantilever holds it back by its line load's root alone, 1.5 x
// 1.5^2/2 = 1.6875 t m (its permanent share 0.55/0.75 of it, 1.2375, in the
// span's service moment, where 3.1875 x 0.733333 = 2.3375 stood), carried
// over to the continuous support: 8.0 - 1.6875/3.75 = 7.55 (two spans
// 10 - 0.421875, four 8.571429 - 0.452009, five 8.421053 - 0.452183 hog
// more). The span's service moment 10 - (1.2375 + 7.55)/2 = 5.60625
// (5.25625 before), Mf = 2 x 282.146 x 0.003125/0.5 = 3.526825: (Mf/Ma)^3
// = 0.248961, Iec = 0.248961 x 312500 + 0.751039 x 66286 = 127583.7, the
// support's Ie2 unchanged (84484, from 126618 = 0.75 x 140662.6 + 0.25
// Ie2): Ie = 0.75 x 127583.7 + 0.25 x 84484 = 116809 cm4 (EI = 2726400 x
// 116809e-8 = 3184.69 t m2). Each share where the span sags most, in w L^4/
// (384 E I) = 80 x 36/384/3184.69 = 0.00235501: the permanent shares under
// 1.6875 and 7.55, mL 0.0210938, mR 0.094375, k 2.255001 (s 0.455), the use
// shares under the alternate spans' 4.0 alone, k 3.808308; lambda = 1/(1 +
// 50 x 4.02124e-4/(0.3 x 0.454)) = 0.871367; shares sP 0.4, sT 0.133333, sC
// 0.2, sU 0.266667 (sQ 0.08, sF 0.053333): active 0.00531057 x (0.871367 x
// 0.4 + 1.871367 x 0.333333) + 0.00896863 x (1 + 0.3 x 0.8 x 0.871367) x
// 0.266667 = 0.0080554 -> "0,81 cm (1/ 744)"; comfort 0.00531057 x
// 0.733333 + 0.00896863 x 0.133333 = 0.0050902 -> "0,51 (1/ 1178)";
// appearance 2.742733 x (0.0038944 + 0.00896863 x 0.08) = 0.0126492 ->
// "1,26 (1/ 474)"; total 2.742733 x 0.0050902 = 0.0139611 -> "1,40 (1/
// 429)" (the same chain with the old 3.1875 and 7.15, Ie 126618, reads the
// old 0,67/0,41/1,02/1,14 cm). The cantilever's tip rises by its root's
// turn through the span's EI, 1/1.08397 of before (126618/116809), less
// its own bending (unchanged): 0.84 -> 0.91, 0.52 -> 0.56, 1.35 -> 1.47 cm
// up. The span's crack at its largest service sagging, 6 x - 1.5 x 2 (x -
// 1) - (x - 2) - (x - 2)^2 less 1.2375 (1 - x/6) + 7.55 x/6, at x =
// 2.473958: 9.723281 - 0.727247 - 3.113061 = 5.882973 (before, at x =
// 2.598958, 9.839167 - 1.324988 - 3.097091 = 5.417087): sigma_s by that
// ratio 1.086003, its strain's factor 1 - 0.5 (3.526825/Ma)^2 from 0.788061
// to 0.820301: w x 1.130435, 0.254482 (before, unrounded) -> 0.287675:
// 0.25 -> 0.29 mm.
// Each compressed layer at its own depth d': the right support's top 2 o
// 16 + 2 o 12 (cover 0.038 + 7.28 mm = 0.04528, d 0.45472) over the bottom
// 3 o 16 at 0.046 (not 0.04528): x 0.097308, If 6.92574e-4 against
// 6.92903e-4, 32.9 cm4 less; cracked under w L^2/9 = 8.889, (3.526825/
// 8.889)^3 = 0.06246, Ie2 falls 0.93754 x 32.9 = 30.8 and the equivalent
// a quarter of it, 126618 -> 126610 cm4 (no deflection line moves). The
// cantilever's root, 4 o 16 at d 0.454 over its own bottom 2 o 12 at
// 0.044 (not 0.046): x 0.112564, If 8.38204e-4 m4, "83820" (83776).
// With both: the span's Ie = 0.75 x 127583.7 + 0.25 x (84484.2 - 30.8) =
// 116801.1 cm4 ("116801"), every span line x 116809/116801.1: appearance
// 0.0126492 -> 0.0126501, "1,27 (1/ 474)" (the others keep their digits).
// The left tip lifted by the span's use load: its 1 t tip load, its
// nature never asked, may be absent then, and present it holds the tip
// down, so the rise's permanent shares take it at 0 (E 2726404, the root
// uncracked, E I 8520.01; the span's E Ie 3184.47; Lc 1.5, L 6.00): own
// 1.5^3*(1.5*1.5/8)/8520.01 = 1.11410e-4 (2.43453e-4 with the tip), the
// root's line moment 1.6875 alone at the simple bound, 1.6875*6/3 -
// 19.6665 = -16.2915 (-13.2915 with the tip's 1.5 t m): the elastic
// permanent rise grows by 1.32043e-4 + 1.5*3/3184.47 = 1.54515e-3. Its
// shares (lambda 0.923329; sP 0.4, sT 0.13333, sC 0.2): active x (0.36933
// + 0.25644 + 0.38467 = 1.01044) = 1.5613e-3, 0.91 -> 1.07 cm (3/0.0106592
// = 281.4), now past 1 cm; comfort x 0.73333 = 1.1331e-3, 0.56 -> 0.68 cm;
// appearance x 2.846658*0.73333 = 3.2255e-3, 1.47 -> 1.79 cm.
// The continuous right end then turns the root as a beam of 2 to 5 equal
// 6.00 spans does, neither free nor clamped (three-moment equation,
// hogging positive, M_A + 4 M_B + M_C = the loads' 6 theta/L): the span's
// own load by its simple rotation, 6 x 19.6667/6 = 19.6667 (int M dx/2
// of 6x - 0.75x2 over 2, 2x + 5 - (x-2)2 over 2 to 4: (10 + 19.3333 +
// 10)/2), each other span by w L2/4 = 20 (w = 8 x 10/36 = 2.2222), the
// root's 1.6875 (tip load absent) as M_A. Every span loaded: two spans
// M_B = (19.6667 + 20 - 1.6875)/4 = 9.494792, three (19.6667 + 10 -
// 1.6875)/3.75 = 7.461111, four (19.6667 + 12 - 1.6875)/3.733333 =
// 8.030134, five (19.6667 + 11.428571 - 1.6875)/3.732143 = 7.879585; the
// root's E I theta = 1.6875 x 2 + M_B - 19.6667: -6.796875, -8.830556,
// -8.261533, -8.412081. The span alone, the neighbour bare and the spans
// beyond loaded as B hogs least (the third, the third and fifth): 19.6667/4
// = 4.916667, (19.6667 - 5)/3.75 = 3.911111, (19.6667 - 4)/3.733333 =
// 4.196429, (19.6667 - 4.285714)/3.732143 = 4.121212; E I theta = M_B -
// 19.6667: -14.75, -15.755556, -15.470238, -15.545455. Three spans lift
// most: permanent 1.11410e-4 + 1.5 x -8.830556/3184.47 = -4.048099e-3, use
// 1.5 x -15.755556/3184.47 = -7.421434e-3; active 1.01044 x -4.048099e-3 +
// 0.325760 ((1 + 0.3 x 0.8 x 0.923329) x 0.266667) x -7.421434e-3 =
// -4.090362e-3 - 2.417606e-3 = -6.507968e-3 (two spans -5.386e-3, four
// -6.193e-3, five -6.277e-3): "0,65 cm hacia arriba (1/ 460)" (3/0.0065080
// = 460.97), within 2 x 1.5/400 = 0.75 cm and 1 cm (the failing active
// and 1 cm lines and their warnings go, and the EHE's limits pass);
// comfort 0.73333 x -4.048099e-3 + 0.13333 x -7.421434e-3 = -2.968593e-3 -
// 0.989500e-3 = -3.958093e-3, "0,40 (1/ 757)" (757.9); appearance
// 2.846658 x (-2.968593e-3 + 0.08 x -7.421434e-3) = 2.846658 x
// -3.562308e-3 = -1.014067e-2, "1,01 (1/ 295)" (295.8), still past 2 x
// 1.5/300 = 1.00 cm: its line and warning stay.
TEST(ListadoRhVigaFichero, ByteAByteConElPackEspanol) {
  prueba::ObraDePrueba obra({.sep_decimal = ","});
  FrmPruebaCoef w;
  w.Abre();
  w["chkValLimite"].UsuarioPulsa();
  prueba::PackEspanol pack;
  prueba::CarpetaTemporal dir;
  EntradaRhViga e = prueba::RhVigaC();
  e.gammaC = w.panel.GammaC();
  e.gammaS = w.panel.GammaS();
  e.gammaG = w.panel.GammaG();
  e.gammaQ = w.panel.GammaQ();
  const ResultadoRhViga r = Calc_Rh_viga(e, PlantaVivienda(), 2008, kSistemaTecnico);
  TextosVentanaViga t = Textos();
  t.titulo = "Rehab. Viga Hormig\xC3\xB3n. P 01-02";
  const std::string ruta = dir / "viga.lEJ";
  ASSERT_TRUE(GrabaListadoRhViga(ruta, e, r, t, w, 2008, kSistemaTecnico));
  std::ifstream a(ruta, std::ios::binary);
  const std::string escrito((std::istreambuf_iterator<char>(a)), {});
  std::ifstream g(std::string(ZEL_SOURCE_DIR) + "/rehabilitation/testdata/rh_viga_c.lEJ",
                  std::ios::binary);
  const std::string golden((std::istreambuf_iterator<char>(g)), {});
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(escrito, golden);
  const DocumentoRtf doc = LeeRtf(escrito);
  EXPECT_TRUE(doc.es_rtf);
  EXPECT_TRUE(doc.omitido.empty());

  EntradaRhViga mala = e;
  mala.viga.luz = 0;
  const ResultadoRhViga rm = Calc_Rh_viga(mala, PlantaVivienda(), 2008, kSistemaTecnico);
  EXPECT_FALSE(GrabaListadoRhViga(dir / "mala.lEJ", mala, rm, t, w, 2008, kSistemaTecnico));
  EXPECT_FALSE(std::filesystem::exists(dir / "mala.lEJ"));
}

}  // namespace
}  // namespace zv
