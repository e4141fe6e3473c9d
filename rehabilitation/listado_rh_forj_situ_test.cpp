#include "rehabilitation/listado_rh_forj_situ.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "concrete/viga_entrada.h"
#include "listing/lector_rtf.h"
#include "rehabilitation/calc_rh_forj_situ_prueba.h"
#include "rehabilitation/panel_coef_prueba.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/listado_marcado.h"
#include "tests/support/obra_prueba.h"
#include "tests/support/pack_espanol.h"

namespace zv::rh_listado_forj_situ_test {
namespace {

using forjado::ResultadoForjadoSitu;
using listado::Linea;

forjado::TextosVentanaForjado Textos() {
  forjado::TextosVentanaForjado t;
  t.titulo = "Nervio {1}";
  t.planta = "Planta 1";
  t.tabiqueria = "Tabiques";
  t.ambiente_general = "I";
  t.ambiente_especifico = "Qa";  // index 0: not printed
  t.recub_nominal = 0.025;
  t.tramo = "Interior";
  t.capa_bloque = "15";
  t.capa_compresion = "5";
  return t;
}

class ListadoRhForjSitu : public prueba::ListadoMarcadoPrueba {
 protected:
  ListadoRhForjSitu() : obra({.sep_decimal = GetParam()}) { w.Abre(); }
  std::vector<Linea> Lista(const EntradaRhForjSitu& e, int unidades,
                           const forjado::TextosVentanaForjado& t = Textos()) {
    r = Calc_Rh_ForjSitu(e, unidades);
    EXPECT_TRUE(r.calculado);
    return Listado_Rh_ForjSitu(e, r, t, w, unidades);
  }
  // The body only: from the deflection limit to the row before the panel.
  std::vector<Linea> Cuerpo(const std::vector<Linea>& v) const {
    size_t i = 0, j = 0;
    while (i < v.size() && v[i].texto != "M50") ++i;
    const std::string panel = Panel().front().texto;
    while (j < v.size() && v[j].texto != panel) ++j;
    return {v.begin() + static_cast<long>(i), v.begin() + static_cast<long>(j)};
  }
  std::vector<Linea> Panel() const {
    listado::Lineas L;
    ListadoPanelCoef(L, w);
    return L.v;
  }
  prueba::ObraDePrueba obra;
  prueba::FrmPruebaCoef w;
  ResultadoForjadoSitu r;
};

// Rib (a), technical units: the numbers of the check's hand calculation
// (forces 2 pi 0.006^2 x 43478.26 = 9.83 t and 13.39 t; moments q L^2/16 =
// 1.45 m*t, Mu 1.42 at the supports' d 0.169 and 2.09 at the span's d
// 0.162, coefficients 1.42024/1.45294 = .98 and 2.09173/(2.90588 -
// 1.42024) = 1.41; global (2.09173 + 1.42024)/2.90588 = 1.21; each end's
// own support's moment 2.64263 at the worst of 3 to 5 spans of 6.00 (four,
// see RhForjSituTextos) against the other's 1.05300 in that arrangement
// adds 0.26494: faces 0.64575 x 2.85 + 0.26494 = 2.11 t, at d 1.73125 +
// 0.26494 = 2.00 t, Vu1 0.3 x 1666.67 x 0.12 x 0.169 = 10.14 t, Vcu 1.23
// t, Vsu 0.9 x 0.169 x pi 0.003^2 x 40000 x 100/15 = 1.15 t, (1.22994 +
// 1.14681)/1.99619 = 1.19; lengths 3 - (1.47592 - 0.26494)/0.64575 = 112
// cm), fck 25 = 250.0
// kg/cm2, fyk 500 = 5000.
// L/d = 6/0.162 = 37.037 -> 37.03 > 14 (measured 500: Msg(493)).
// Deflections as the check leaves them; the active one is over 6/400 and
// 1 cm, the frequent over 6/350, the total over 6/300: rows 47-50.
TEST_P(ListadoRhForjSitu, NervioInteriorConCercos) {
  const listado::Unidades u = listado::UnidadesDeSistema(kSistemaTecnico);
  const std::string t = " t.", m = " " + u.Momento;
  const std::vector<Linea> v = Lista(prueba::RhForjSituA(), kSistemaTecnico);
  ASSERT_GT(r.FlechaActiva, 0.015);
  ASSERT_GT(r.FlechaInstantanea, 6.0 / 350);
  ASSERT_GT(r.FlechaTotal, 0.02);
  std::vector<Linea> esperado = {
      {"Cabe", "", ""},
      {"Tit1", "Comprobación de forjados de viguetas in situ (EHE)", ""},
      {"Tit2", "Forjado:  Nervio \\{1\\}", ""},
      {"Tit3", "Datos generales", ""},
      {"Tex1", "M49", "Planta 1"},
      {"Tex1", "M309", "Tabiques"},
      {"Tex1", "M307", "25 M425"},
      {"Tex1", "M1234", "I"},
      {"Tex1", "M310", "250#0 " + u.Tension},
      {"Tex1", "M311", "5000 " + u.Tension},
      {"Tex1", "M50", "1/400"},
      {"Tit3", "M313", ""},
      {"Tex1", "M314", "Armado de viguetas in situ"},
      {"Tex1", "M69", "Interior"},
      {"Tex1", "M317", "6#00M57"},
      {"Tex1", "M318", "0#30M57"},
      {"Tex1", "M319", "0#30M57"},
      {"Tex1", "M320", "0#20M57   (15+5)"},
      {"Tex1", "M321", "0#70M57"},
      {"Tex1", "M323", "0#12M57"},
      {"Tex1", "M324", "245#00 kg/m"},
      {"Tex1", "M326", "210#00 kg/m"},
      {"Tex1", "M330M331", "M3339#83" + t},
      {"Tex1", "M334M331", "M3339#83" + t},
      {"Tex1", "M335", "M33313#39" + t},
      {"Tit3", "M339M340", ""},
      {"Tex1", "M1400", "1#45" + m},
      {"Tex1", "M1401", "1#45" + m},
      // The span's real largest moment with both supports' 1.42 credited:
      // q L^2/8 - 1.42 = 0.64575 x 36/8 - 1.42 = 1.49 (the redistributed
      // q L^2/16 printed 1.45), 2.19/1.49 = 1.47.
      {"Tex1", "M1402", "1#49" + m},
      {"Tex1", "M342", "1#42" + m + "     Coef= 0#98"},
      {"Tex1", "M343", "1#42" + m + "     Coef= 0#98"},
      {"Tex1", "M344", "2#09" + m + "     Coef= 1#41"},
      {"Tex1", "M650", "0#98"},
      {"Tex1", "M478", "1#21"},
      {"Tit3", "M345M340", ""},
      {"Tex1", "Long. armado extr. izq. de la vigueta: ", "112 cm"},
      {"Tex1", "Long. armado extr. der. de la vigueta: ", "112 cm"},
      {"Tex1", "M346", "2#11" + t},
      {"Tex1", "M347", "2#00" + t},
      {"Tex1", "M348", "10#14" + t},
      {"Tex1", "M1948", "1#23" + t},
      {"Tex1", "M1949", "1#23" + t},
      {"Tex1", "M350", "1#15" + t},
      {"Tex1", "M74", "1#19"},
      {"Tit3", "M352", ""},
      {"Tex1", "M78", "*"},
      {"Tex1", " ", "*"},
      {"Tex1", " ", "*"},
      {"Tex1", "M490", "*"},
      {"Tex1", "M1130", "*"},
      {"Tex1", "M1131", "*"},
      {"Tex1", "M491", "37#03"},
      {"Tex1", "M493", "16#24M495"},  // the span's steel (RhForjSituTextos): 16.2404
      {"Tex1", "M944", "M943"},
      {"Tex1", "M1114", "M943"},
      {"Tex1", "M942", "M943"},
      // EHE-08: the long-term total also above min(L/250, L/500 + 1 cm).
      {"Tex1", "M1952", "M943"},
      {"Tex1", "M945", "M943"},
      {"Tit3", "M924", ""},
      {"Tex1", "M925", "I"},
      {"Tex1", "M926", "0#40"},
      {"Tex1", "M927", "*"},
      {"Tex1", "M928", "*"},
      {"Tex1", "M929", "*"},
  };
  for (const Linea& l : Panel()) esperado.push_back(l);
  for (const Linea& l : std::vector<Linea>{{"Tit3", "M29", ""},
                                           {"Tex1", "M283", ""},
                                           {"Tex1", "M284", ""},
                                           {"Tex1", "M40", ""},
                                           {"Tex1", "M291", ""},
                                           {"Tex1", "M292", ""},
                                           {"Tex1", "M293", ""},
                                           {"Tex1", "M1952", ""},
                                           // The comfort and 1 cm lines above.
                                           {"Tex1", "M1114", ""},
                                           {"Tex1", "M945", ""},
                                           {"FinD", "", ""}})
    esperado.push_back(l);
  ComparaLineas(v, esperado);
}

// Rib (b) in SI: forces as typed (60, 100, 140 kN), loads 2.45/2.10 kN/m,
// moments x 10 (0.28061 -> 2.81, 1.12244 -> 11.22, Mu 9.02/13.77/22.61
// m*kN, 9.015/2.8061 = 3.21, 13.775/11.2244 = 1.23, 22.61/11.2244 = 2.01),
// shears x 10 (the right end's, with its own support's three-moment
// moment 1.63456 against the root's sure 0.148225, see RhForjSituTextos:
// face 0.64575 x 2.1 + 0.330297 = 1.686372, at d 1.577237, Vu1 0.3 x
// 1333.33 x 0.12 x 0.169 = 8.112 t, Vcu 1.48415, Vsu 0: 0.94), lengths 17
// and 46 cm; fyk 400 measured, the B 400 S grade: Msg(492), row 2 of the
// table in its B 400 S column, 23; the cantilever relieves the span by its
// permanent load at the favourable factor 1.00, the tip load (its nature
// unknown) not at all (0.148225, global 1.75008); the active deflection
// passes 4.5/400 (Msg(291), (293)) and the total 4.5/300; no cracking
// section; Msg(1390) last.
TEST_P(ListadoRhForjSitu, PrimerVanoConVoladizoYCapacidadesEnSI) {
  const listado::Unidades u = listado::UnidadesDeSistema(kSistemaSI);
  forjado::TextosVentanaForjado tx = Textos();
  tx.tramo = "Extremo";
  const std::vector<Linea> v = Lista(prueba::RhForjSituB(), kSistemaSI, tx);
  ASSERT_GT(r.FlechaActiva, 4.5 / 400);
  ASSERT_LT(r.FlechaInstantanea, 4.5 / 350);
  ASSERT_GT(r.FlechaTotal, 4.5 / 250);
  const std::string kN = " kN", m = " " + u.Momento;
  const std::vector<Linea> esperado = {
      {"Tex1", "M50", "1/400"},
      {"Tit3", "M313", ""},
      {"Tex1", "M314", "Armado de viguetas in situ"},
      {"Tex1", "M69", "Extremo"},
      {"Tex1", "M317", "4#50M57"},
      {"Tex1", "M318", "0#30M57"},
      {"Tex1", "M319", "0#30M57"},
      {"Tex1", "M320", "0#20M57   (15+5)"},
      {"Tex1", "M321", "0#70M57"},
      {"Tex1", "M323", "0#12M57"},
      {"Tex1", "M324", "2#45 kN/m"},
      {"Tex1", "M326", "2#10 kN/m"},
      {"Tex1", "M330M331", "M33360#00" + kN},
      {"Tex1", "M334M331", "M333100#00" + kN},
      {"Tex1", "M335", "M333140#00" + kN},
      {"Tex1", "M2285", "M33370#00" + kN},
      {"Tit3", "M339M340", ""},
      // The left support line: the cantilever root's design moment 0.72068
      // t*m, the tip load at the larger load factor 1.5 (a quarter of the
      // span's before, 2.81 kN*m); 9.02/7.21 = 1.25.
      {"Tex1", "M1400", "7#21" + m},
      {"Tex1", "M1401", "11#22" + m},
      // The span's largest moment with the ends' 0.148225 and 1.08970
      // credited at each section: 1.049484 t*m at x = 1.93 (9.25 kN*m with
      // the tip relieving; q L^2/11.65 gave 11.22 kN*m); 22.61/10.49484 =
      // 2.15; the global ratio least at x = 2.06, 1.75 (see
      // RhForjSituTextos).
      {"Tex1", "M1402", "10#49" + m},
      {"Tex1", "M342", "9#02" + m + "     Coef= 1#25"},
      {"Tex1", "M343", "13#77" + m + "     Coef= 1#23"},
      {"Tex1", "M344", "22#61" + m + "     Coef= 2#15"},
      {"Tex1", "M650", "1#23"},
      {"Tex1", "M478", "1#75"},
      {"Tit3", "M345M340", ""},
      // The left end with its own bars' 1.28262 (not the right's 1.48415):
      // 2.25 - (1.28262 + 0.05956)/0.64575 = 0.1715 (see RhForjSituTextos).
      {"Tex1", "Long. armado extr. izq. de la vigueta: ", "17 cm"},
      // The shears with the end moments (see RhForjSituTextos): right face
      // 0.64575 x 2.1 + 0.330297 = 1.686372 t, at d 1.577237 t, 0.94;
      // 2.25 - (1.48415 - 0.330297)/0.64575 = 0.4632.
      {"Tex1", "Long. armado extr. der. de la vigueta: ", "46 cm"},
      {"Tex1", "M346", "16#86" + kN},
      {"Tex1", "M347", "15#77" + kN},
      {"Tex1", "M348", "81#12" + kN},
      {"Tex1", "M1948", "12#83" + kN},
      {"Tex1", "M1949", "14#84" + kN},
      {"Tex1", "M350", "0#00" + kN},
      // The cantilever's root at min(d, l - w/2) = 0.169 from the face:
      // 1.5 x 0.2 + 0.64575 x (1.10 - 0.15 - 0.169) = 0.80433 t, the
      // left end's 1.28262 over it: 1.59.
      {"Tex1", "M2133", "8#04" + kN + "     Coef= 1#59"},
      {"Tex1", "M74", "0#94"},
      {"Tit3", "M352", ""},
      {"Tex1", "M78", "*"},
      {"Tex1", " ", "*"},
      {"Tex1", " ", "*"},
      {"Tex1", "M490", "*"},
      {"Tex1", "M1130", "*"},
      {"Tex1", "M1131", "*"},
      // 4.5/0.169 = 26.627, cut.
      {"Tex1", "M491", "26#62"},
      {"Tex1", "M492", "27#96M494"},  // the span's steel (RhForjSituTextos): 27.9595
      {"Tex1", "M944", "M943"},
      {"Tex1", "M942", "M943"},
      // EHE-08's long-term total above min(4.5/250, 4.5/500 + 0.01) = 1.80
      // cm: every span figure is linear in 1/E I, and the span's E I falls
      // from 122.674 to 119.078 with the bars' n 7.74863 (RhForjSituTextos),
      // so the quasi-permanent one grows by 1.030194; it read under 1.76 cm
      // at 2.1e7 (no line) and now 1.81 (1/ 249). The clause's limit, crossed
      // by the softer cracked rib, not a formatting matter.
      {"Tex1", "M1952", "M943"},
      {"Tex1", "M945", "M943"},
      {"Tex1", "M486", ""},
      {"Tex1", "M78", "*"},
      // The left cantilever's tip (see RhForjSituTextos), lifted -1.093092
      // and -1.076241 cm by hand (the span's stiffness at its service moment
      // without the tip load's relief, the tip load absent under the rise,
      // the root turned as the three-span joist turns it): 2.2/0.01093092 =
      // 201.26, 2.2/0.01076241 = 204.42, cut, sizes "hacia arriba"
      // (M2590); the active one beyond 2 x 1.10/400 = 0.55 cm and the
      // quasi-permanent beyond 2 x 1.10/300 = 0.733 cm fail.
      {"Tex1", "M490", "1#09M2590(1/ 201)"},
      {"Tex1", "M1131", "1#08M2590(1/ 204)"},
      {"Tex1", "M944", "M943"},
      {"Tex1", "M942", "M943"},
      {"Tex1", "M2183", ""},
  };
  ComparaLineas(Cuerpo(v), esperado);
  EXPECT_EQ(Valor(v, "M311"), "400 " + u.Tension);
  // The long-term deflection above L/300 (M942) and the active one above
  // 1 cm (M945) warn too. The failing shear warns first (M41). The depth
  // passes its limit: no M292 nor M293.
  ASSERT_GE(v.size(), 8u);
  EXPECT_EQ(std::vector<Linea>(v.end() - 8, v.end()), (std::vector<Linea>{{"Tit3", "M29", ""},
                                                                          {"Tex1", "M41", ""},
                                                                          {"Tex1", "M291", ""},
                                                                          {"Tex1", "M1952", ""},
                                                                          {"Tex1", "M945", ""},
                                                                          {"Tex1", "M1927", ""},
                                                                          {"Tex1", "M1390", ""},
                                                                          {"FinD", "", ""}}));
}

// The deflection limit by partitions, with the same N in row 47, which an
// active deflection equal to L/N does not trigger; row 50 only below index
// 2. Rows 5 and 6 by span situation.
TEST_P(ListadoRhForjSitu, LimiteDeFlechaYVanosAdyacentes) {
  struct Caso {
    int particiones;
    double N;
    const char* fila1;
  };
  for (const Caso c : {Caso{0, 400, "1/400"}, Caso{1, 500, "1/500"}, Caso{2, 300, "1/300"}}) {
    EntradaRhForjSitu e = prueba::RhForjSituA();
    e.forjado.particiones = c.particiones;
    ResultadoForjadoSitu res = Calc_Rh_ForjSitu(e, kSistemaTecnico);
    // The check's limit is L/N; its lines print the check's own flags.
    EXPECT_DOUBLE_EQ(res.FlechaAdmisible, res.L / c.N) << c.N;
    std::vector<Linea> v = Listado_Rh_ForjSitu(e, res, Textos(), w, kSistemaTecnico);
    EXPECT_EQ(Valor(v, "M50"), c.fila1);
    EXPECT_EQ(Tiene(v, "M944"), res.flecha_excede) << c.N;
    EXPECT_EQ(Tiene(v, "M945"), res.flecha_un_cm_excede) << c.N;
    // The active 4.22 cm of this rib is beyond 1 cm: the line only under
    // partitions.
    EXPECT_EQ(res.flecha_un_cm_excede, c.particiones < 2) << c.N;
    res.flecha_excede = !res.flecha_excede;
    v = Listado_Rh_ForjSitu(e, res, Textos(), w, kSistemaTecnico);
    EXPECT_EQ(Tiene(v, "M944"), res.flecha_excede) << c.N;
  }
  EntradaRhForjSitu e = prueba::RhForjSituA();
  e.forjado.luz_adyacente_izq = 4.0, e.forjado.luz_adyacente_der = 5.0;
  for (int tramo : {1, 2, 3, 4, 5, 6}) {
    e.forjado.tipo_tramo = tramo;
    const std::vector<Linea> v = Lista(e, kSistemaTecnico);
    EXPECT_EQ(Valor(v, "M315"), tramo == 3 ? S("4#00M57") : "(none)") << tramo;
    EXPECT_EQ(Valor(v, "M316"), tramo == 5 ? S("5#00M57") : "(none)") << tramo;
  }
}

// What the listing only formats: a coefficient of 0.854; a deflection of
// 0.01234 on 5.50 m; a ratio of 10^7 or more; a ratio equal to its limit.
TEST_P(ListadoRhForjSitu, FormatosDeCoeficientesFlechasYEsbeltez) {
  const EntradaRhForjSitu e = prueba::RhForjSituA();
  ResultadoForjadoSitu res = Calc_Rh_ForjSitu(e, kSistemaTecnico);
  res.MuApoyoIzq = 0.854, res.MdApoyoIzq = 1.0;
  res.L = 5.5, res.FlechaActiva = 0.01234, res.FlechaTotal = 5.5e-7;
  res.Esbeltez = res.EsbeltezLimite, res.esbeltez_excede = false;
  const listado::Unidades tec = listado::UnidadesDeSistema(kSistemaTecnico);
  const std::vector<Linea> v = Listado_Rh_ForjSitu(e, res, Textos(), w, kSistemaTecnico);
  EXPECT_EQ(Valor(v, "M342"), S("0#85 " + tec.Momento + "     Coef= 0#85"));
  // trunc(1234)/1000 = 1.234 cm; trunc(5.5/0.01234) = 445.
  EXPECT_EQ(Valor(v, "M490"), S("1#23M83(1/ 445)"));
  // 5.5/5.5e-7 = 10^7.
  EXPECT_EQ(Valor(v, "M1131"), S("0#00M83M81"));
  EXPECT_EQ(Valor(v, "M493"), S("16#24M494"));
}

INSTANTIATE_TEST_SUITE_P(Separadores, ListadoRhForjSitu, ::testing::Values(",", "."));

// Rib (a) with the Spanish pack and a decimal comma, byte for byte; the
// pane's reader takes every line. A refused rib writes nothing. The span at
// its bottom bars' d 0.162: Mu 2.09 (NervioInteriorConCercos), the cracked
// inertia of the 0.12 web with the bars' n = 2000000/(85000 33^(1/3)) =
// 7.33567 (200000 N/mm2) and As = 3.0788e-4: x = 0.061505, 0.12 x^3/3 + n
// As (0.162 - x)^2 = 3.2116e-5 (3.324e-5 at n 7.7025, 2.1e7; 3.538e-5 at
// 0.169); L/d = 6/0.162 = 37.03. The gross 8e-5 weighs (Mf/Ma)^3 =
// (3.407 - 3.324)/(8 - 3.324) = 0.01775 as before (Mf and Ma keep): Ie =
// 3.2116e-5 + 0.01775 x 4.7884e-5 = 3.2966e-5 ("3297"); E I 2726380 x
// 3.2966e-5 = 89.878, every deflection below is linear in 1/E I and so
// grows by 92.888/89.878 = 1.03349: active 5.99 -> 6.19 cm, instantaneous
// 2.88 -> 2.97, quasi-permanent 5.84 -> 6.03 (the listing's, cut). The
// figures below are those at 2.1e7:
// Its deflections, an interior span (E I 2726380 x 3.407e-5 = 92.888 t
// m2; per t/m 5 x 6^4/(384 x 92.888) = 0.181669 m, 36/(16 x 92.888) =
// 0.024223 m per t m of end moment), each support held in service at its
// capacity over 1.5, c = 0.9476 t m (0.947 by the listing's 1.42), the
// use 0.21 at 3/76 x 36 = 1.421053 per t/m (alternate spans, the middle of
// five), the permanent 0.245 by the beam each figure finds worst, each
// support's whole above c scaled to it. The second of four spans (3/28
// and 1/14 x 36 = 3.857143 and 2.571429 per t/m): left 0.945 + 0.298421 =
// 1.243421, scaled by 0.762091 to a permanent 2.939495 and a use 1.082972
// per t/m; right 0.63 + 0.298421 = 0.928421 within c. Per t/m permanent
// 0.181669 - 0.024223 x 5.510924 = 0.048178 at mid-span, 0.048207 at s
// 0.509, the largest; use 0.181669 - 0.024223 x 2.504025 = 0.121014,
// 0.121028 at s 0.496. Active (lambda 1) (1.3 x 0.175 + 2.2 x 0.07) x
// 0.048207 + (2.3 x 0.07 + 1.3 x 0.14) x 0.121028 = 0.018391 + 0.041513 =
// 5.99 cm, where three spans read 5.93, the second of five 5.92 and the
// middle of five, the whole's pick, 5.91: the more a beam's permanent
// load hogs a capped support, the less of c the use load keeps, and the
// use load creeps more (2.3 and 1.3 against 1.3 and 2.2 per load);
// instantaneous 0.245 x 0.048207 + (0.07 + 0.5 x 0.14) x 0.121028 = 2.88
// cm (the middle of five 2.86); quasi-permanent, the middle of five still
// its worst (each support 2.707420 and 1.353710 per t/m, 0.952614 of the
// whole 0.994737): per t/m 0.181669 - 0.024223 x 2 x 2.707420 = 0.050506
// and 0.181669 - 0.024223 x 2 x 1.353710 = 0.116087, 2.5 x 0.175 x
// 0.050506 + 2.3 x 0.07 x 0.116087 + 2.2 x 0.07 x 0.050506 + 0.6 x 0.14 x
// 0.116087 = 5.83 cm, the listing's 5.84 with c unrounded (6.76 with
// every load at q L2/12).
TEST(ListadoRhForjSituFichero, ByteAByteConElPackEspanol) {
  prueba::ObraDePrueba obra({.sep_decimal = ","});
  prueba::FrmPruebaCoef w;
  w.Abre();
  prueba::PackEspanol pack;
  prueba::CarpetaTemporal dir;
  const EntradaRhForjSitu e = prueba::RhForjSituA();
  const ResultadoForjadoSitu r = Calc_Rh_ForjSitu(e, kSistemaTecnico);
  forjado::TextosVentanaForjado t = Textos();
  t.titulo = "Rehab. Forjado in Situ 01";
  const std::string ruta = dir / "nervio.lES";
  ASSERT_TRUE(GrabaListadoRhForjSitu(ruta, e, r, t, w, kSistemaTecnico));
  std::ifstream a(ruta, std::ios::binary);
  const std::string escrito((std::istreambuf_iterator<char>(a)), {});
  std::ifstream g(std::string(ZEL_SOURCE_DIR) + "/rehabilitation/testdata/rh_forj_situ_a.lES",
                  std::ios::binary);
  const std::string golden((std::istreambuf_iterator<char>(g)), {});
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(escrito, golden);
  const DocumentoRtf doc = LeeRtf(escrito);
  EXPECT_TRUE(doc.es_rtf);
  EXPECT_TRUE(doc.omitido.empty());

  EntradaRhForjSitu mala = e;
  mala.forjado.luz = 0;
  const ResultadoForjadoSitu rm = Calc_Rh_ForjSitu(mala, kSistemaTecnico);
  EXPECT_FALSE(GrabaListadoRhForjSitu(dir / "mala.lES", mala, rm, t, w, kSistemaTecnico));
  EXPECT_FALSE(std::filesystem::exists(dir / "mala.lES"));
}

}  // namespace
}  // namespace zv::rh_listado_forj_situ_test
