// The wall listing for the hand walls of the check's tests
// (calc_muro_test.cpp carries the arithmetic of the coefficients); the
// pack's message n reads "M<n>"; '#' in an expected text stands for the
// user's separator.
#include "masonry/listado_muro.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "masonry/calc_muro.h"
#include "masonry/muro_prueba.h"
#include "tests/support/listado_marcado.h"

namespace zv {
namespace {

using Ln = listado::Linea;

using namespace prueba_muro;

// SI: 6.8 N/mm2 is the same 68 kg/cm2.
EntradaMuro Caso3En(int unidades) {
  EntradaMuro e = Caso3();
  e.unidades = unidades;
  if (unidades != 1) e.fk = 6.8;
  return e;
}

const TextosVentanaMuro kTextos{"Muro 03", "Planta 2", "1500", " I", " A"};

using ListadoMuroPrueba = prueba::ListadoMarcadoPrueba;

TEST_P(ListadoMuroPrueba, InteriorTopWallBothUnitSystems) {
  struct Caso {
    int unidades;
    // fk, fd, q, Nd, NRd1 = NRd2, Nm, NRdc
    const char *fk, *fd, *q, *Nd, *NRd, *Nm, *NRdc;
  };
  // Technical: t/m2 · 0.1 to kg/cm2, t/m · 1000 to kg/m, t/m2 · 1000 to kg/m2.
  // SI: t/m2 · 0.01 to N/mm2, t/m · 10 to kN/m, t/m2 · 10 to kN/m2.
  // Mid-height: Nm = Nd + Nown/2 = 7.23387 + 1.3608·k/2 (1.14132) = 8.37519
  // t/m; em = 0.012 (ea 0.0056 below 0.05 t): NRdc = 0.24·(1 − 0.1 −
  // 0.0535938)·400 = 81.255 t/m, 81.255/8.37519 = 9.70; ends 86.40/(7.23387 +
  // 2.28263) = 9.08.
  for (const Caso& c :
       {Caso{1, "68#00", "40#00", "690#00", "7233#87", "86400#00", "8375#19", "81255#00"},
        Caso{0, "6#80", "4#00", "6#90", "72#34", "864#00", "83#75", "812#55"}}) {
    const EntradaMuro e = Caso3En(c.unidades);
    const ResultadoMuro r = CalcMuro(e);
    ASSERT_TRUE(r.calculado);
    const listado::Unidades u = listado::UnidadesDeSistema(c.unidades);
    const std::vector<Ln> esperado = Esperado({
        {"Cabe", "", ""},
        {"Tit1", "M626", ""},
        {"Tit2", "M627Muro 03", ""},
        {"Tit3", "M48", ""},
        {"Tex1", "M49", "Planta 2"},
        {"Tex1", "M1100", std::string(c.fk) + " " + u.Tension},
        {"Tex1", "M884", "1500 kg/" + u.M3},
        {"Tex1", "M1269", " I"},
        {"Tex1", "M1270", " A"},
        {"Tex1", "M1101", "1#70"},
        {"Tex1", "M1186", std::string(c.fd) + " " + u.Tension},
        {"Tit3", "M630", ""},
        {"Tex1", "M631", "M634"},
        {"Tex1", "M637", "1#68"},  // k = 2.60/1.55, a ratio: no unit
        {"Tex1", "M640", "0#24M57"},
        {"Tex1", "M641", "2#55M57"},           // 2.80 − 0.25
        {"Tit3", "M313", ""},
        {"Tex1", "M642", "0#25M57"},
        {"Tex1", "M643", "5#00M57"},
        {"Tex1", "M644", "5#00M57"},           // an interior wall lists L2
        {"Tex1", "M645", std::string(c.q) + " " + u.CargaSup},
        {"Tex1", "M646", std::string(c.Nd) + " " + u.CargaLin},
        {"Tex1", "M1997", "M2034"},            // two spans' interior reaction
        {"Tex1", "M2065", "M2066"},            // the use load on both spans
        {"Tex1", "M647", "0#00 " + u.Momento},
        {"Tit3", "M1178", ""},
        {"Tex1", "M1179", "6#00M57"},
        {"Tex1", "M1180", "0#75 (M1181 2)"},
        {"Tex1", "M1182", "2#10M57"},          // 0.75 · 2.80
        {"Tex1", "M1102", std::string(c.NRd) + " " + u.CargaLin},
        {"Tex1", "M1103", std::string(c.NRd) + " " + u.CargaLin},
        {"Tex1", "M1670", "0#56 cm"},          // 2.80/500
        {"Tex1", "M1671", std::string(c.Nm) + " " + u.CargaLin},
        {"Tex1", "M1104", std::string(c.NRdc) + " " + u.CargaLin},
        {"Tex1", "M649", "9#70"},
        {"Tex1", "M650", "9#08"},
        {"Tit3", "M29", ""},
        {"Tex1", "M84", ""},
        {"FinD", "", ""},
    });
    EXPECT_EQ(ListadoMuro(e, r, kTextos, c.unidades), esperado) << c.unidades;
    // In a comma work no figure of the listing carries a point.
    if (SepDecimal == ",") {
      for (const auto& l : ListadoMuro(e, r, kTextos, c.unidades)) {
        EXPECT_FALSE(std::regex_search(l.texto2, std::regex(R"([0-9 ]\.[0-9])"))) << l.texto << l.texto2;
      }
    }
  }
}

TEST_P(ListadoMuroPrueba, EdgeWallOfALowerStorey) {
  const EntradaMuro e = Caso2();
  const ResultadoMuro r = CalcMuro(e);
  ASSERT_TRUE(r.calculado);
  const listado::Unidades u = listado::UnidadesDeSistema(1);
  const std::vector<Ln> v = ListadoMuro(e, r, kTextos, 1);
  const std::vector<Ln> esperado = Esperado({
      {"Tit3", "M630", ""},
      {"Tex1", "M631", "M633"},
      {"Tex1", "M885", "0#06M57"},             // offset 6 cm, all its digits
      {"Tex1", "M637", "1#68"},
      {"Tex1", "M638", "0#24M57"},
      {"Tex1", "M639", "2#55M57"},
      {"Tex1", "M640", "0#32M57"},
      {"Tex1", "M641", "2#55M57"},
      {"Tit3", "M313", ""},
      {"Tex1", "M642", "0#25M57"},
      {"Tex1", "M643", "4#90M57"},             // an edge wall: no L2
      {"Tex1", "M645", "1110#00 " + u.CargaSup},
      // 0.69·4.90·k/2 + Nw; Nw = 1.35·0.24·2.80·1.5·k = 2.28263 on a line of
      // its own (k = 2.60/1.55 = 1.677419).
      // The ends are governed by the floors above without their use load:
      // 0.54·4.90·k/2 + Nw; Nw = 1.35·0.24·2.80·1.5·k = 2.28263 on a line of
      // its own (k = 2.60/1.55 = 1.677419).
      {"Tex1", "M646", "4501#86 " + u.CargaLin},
      {"Tex1", "M2035", "2282#63 " + u.CargaLin},
      {"Tex1", "M2069", ""},
      // The node as a sub-frame (CalcMuro's EdgeWallOfALowerStoreyThroughTheNode):
      // M0 = 1.11·4.90²/8·k; K1 = 4·408000·0.32³/12/2.80 = 1591.589, K2
      // (t 0.24) 671.451, K3 = 3·2726404·0.25³/12·k/4.90 = 3645.825; the
      // head's share 1591.589/5908.865 = 0.2694 and k_m 3645.825/2263.040 =
      // 1.611; the foot's 1591.589/6829.002 = 0.2331 and 3645.825/3183.177 =
      // 1.145; M1 0.898968 at the head, M2 0.929468 at the foot.
      {"Tex1", "M647", "5#59 " + u.Momento},
      {"Tex1", "M2432", "1591#59 " + u.Momento},
      {"Tex1", "M2433", "671#45 " + u.Momento},
      {"Tex1", "M2434", "3645#83 " + u.Momento},
      {"Tex1", "M2436", "0#27; 1#61"},
      {"Tex1", "M2437", "0#23; 1#15"},
      {"Tex1", "M2131", "0#90 " + u.Momento},
      {"Tex1", "M2132", "0#93 " + u.Momento},
      {"Tit3", "M1178", ""},
      {"Tex1", "M1179", "6#00M57"},
      {"Tex1", "M1180", "1#00 (M1181 1)"},     // e1 ≥ t/4: i = 1
      {"Tex1", "M1182", "2#80M57"},
      // e1 = 0.099184 + 0.0056: 0.32·(1 − 2·0.104784/0.32)·400 = 44.1725;
      // e2 = 0.076770 + 0.0056: 0.32·(1 − 2·(0.082370 + 0.06)/0.32)·400 =
      // 14.1036.
      {"Tex1", "M1102", "44172#45 " + u.CargaLin},
      {"Tex1", "M1103", "14103#65 " + u.CargaLin},
      {"Tex1", "M1670", "0#56 cm"},
      // Mid-height with the floors above loaded: N + Nown/2 = 9.68005 +
      // 1.8144·k/2 = 11.2018; em 0.016: NRdc = 0.32·(1 − 2·(0.016 +
      // 0.008575)/0.32)·400 = 108.34: 9.67; the ends 14.1036/12.10711 = 1.16.
      {"Tex1", "M1671", "11201#81 " + u.CargaLin},
      {"Tex1", "M1104", "108340#00 " + u.CargaLin},
      {"Tex1", "M649", "9#67"},
      {"Tex1", "M650", "1#16"},
      {"Tit3", "M29", ""},
      {"Tex1", "M84", ""},
      {"FinD", "", ""},
  });
  ASSERT_EQ(v.size(), 11 + esperado.size());
  EXPECT_EQ(std::vector<Ln>(v.begin() + 11, v.end()), esperado);
}

TEST_P(ListadoMuroPrueba, FailedEndsListTheirWarnings) {
  // Top edge wall, a 20 on t 32: Φ2 < 0 shows M579 in the end box and
  // lists M624; the bearing line gives 20/100 in all its digits.
  const EntradaMuro e = Cubierta(0);
  const ResultadoMuro r = CalcMuro(e);
  ASSERT_TRUE(r.calculado);
  const std::vector<Ln> v = ListadoMuro(e, r, kTextos, 1);
  EXPECT_EQ(prueba::ListadoMarcadoPrueba::Valor(v, "M631"), "M632");
  EXPECT_EQ(prueba::ListadoMarcadoPrueba::Valor(v, "M636"), S("0#2M57"));
  EXPECT_EQ(prueba::ListadoMarcadoPrueba::Valor(v, "M650"), "M579");
  EXPECT_EQ(prueba::ListadoMarcadoPrueba::Valor(v, "M649"), S("21#72"));
  EXPECT_FALSE(prueba::ListadoMarcadoPrueba::Tiene(v, "M644"));
  const std::vector<Ln> fin(v.end() - 3, v.end());
  EXPECT_EQ(fin, (std::vector<Ln>{{"Tit3", "M29", ""}, {"Tex1", "M624", ""}, {"FinD", "", ""}}));
}

TEST_P(ListadoMuroPrueba, SlendernessBoxAndListing) {
  // Interior top wall, t 10 cm, h1 3.6036: hd/t = 0.75·3.6036/0.10 = 27.027.
  EntradaMuro e = Caso3();
  e.cota[8] = 10;
  e.cota[21] = 3.6036;
  const ResultadoMuro r = CalcMuro(e);
  ASSERT_TRUE(r.inadmisible);
  EXPECT_EQ(TextoEsbeltezMuro(r), "M1183 27.027\rM1184");
  const std::vector<Ln> v = ListadoMuro(e, r, kTextos, 1);
  const std::vector<Ln> fin(v.end() - 4, v.end());
  EXPECT_EQ(fin, (std::vector<Ln>{{"Tit3", "M29", ""}, {"Tex1", "M1105", ""},
                                  {"Tex1", "M1185", ""}, {"FinD", "", ""}}));
  EXPECT_TRUE(ListadoMuro(e, CalcMuro(EntradaMuro{}), kTextos, 1).empty());
}

// The reaction's line names the rule that governed: the two-span floor
// (5.00 / 5.00, both far ends free) or a far end held by the floor going on
// (6.00 / 2.00, the short span's far end fixed: 7.11 q against 6.33 q).
TEST_P(ListadoMuroPrueba, InteriorReactionNamesTheGoverningBound) {
  for (const auto& [L2, msg] : {std::pair{5.0, "M2034"}, std::pair{2.0, "M2075"}}) {
    EntradaMuro e = Caso3En(1);
    e.cota[18] = L2 == 5.0 ? 5.0 : 6.0;
    e.cota[19] = L2;
    const ResultadoMuro r = CalcMuro(e);
    ASSERT_TRUE(r.calculado);
    int vistas = 0;
    for (const auto& l : ListadoMuro(e, r, kTextos, 1))
      if (l.texto == "M1997") {
        EXPECT_EQ(l.texto2, msg);
        ++vistas;
      }
    EXPECT_EQ(vistas, 1) << L2;
  }
}

// The listing names the use load's arrangement that governed: the floor's
// on the second span only, 5.00 / 5.00 under a slender floor (hf 15, fk
// 150; CalcMuro's UseLoadOnOneSpanWhereItIsUnfavourable), the roof above
// with no use load to leave off (no 2069); an edge wall lists no 2065.
TEST_P(ListadoMuroPrueba, InteriorWallNamesTheUseLoadArrangement) {
  EntradaMuro e = Caso2();
  e.tramo = 2;
  e.fk = 150;
  e.cota[13] = e.cota[16] = 24;
  e.cota[14] = 0;
  e.cota[15] = 15;
  e.cota[18] = e.cota[19] = 5.00;
  e.carga_perm_planta = 0.20;
  e.carga_var_planta = 0.50;
  e.carga_perm = 0.60;
  e.carga_var = 0.50;
  const ResultadoMuro r = CalcMuro(e);
  ASSERT_TRUE(r.calculado);
  std::vector<std::pair<std::string, std::string>> vistas;
  for (const auto& l : ListadoMuro(e, r, kTextos, 1))
    if (l.texto == "M2065" || l.texto == "M2069") vistas.emplace_back(l.texto, l.texto2);
  // The node's (first span only, the end span), then mid-height's (both
  // spans, the most N) ahead of its axial force.
  EXPECT_EQ(vistas, (std::vector<std::pair<std::string, std::string>>{{"M2065", "M2067"},
                                                                      {"M2065", "M2066"}}));
  // An isolated edge span always carries its use load: no 2065.
  for (const auto& l : ListadoMuro(Caso2(), CalcMuro(Caso2()), kTextos, 1))
    EXPECT_NE(l.texto, "M2065");

  // The other way round: the node governed by the floors above without
  // their use load (2069 after the floor's reaction) and mid-height by them
  // loaded, which its block does not restate (CalcMuro's
  // FloorsAboveWithoutTheirUseLoadOnAnEdgeWall). An edge wall: no 2065.
  EntradaMuro b = Caso2();
  b.carga_perm = 1.00;
  b.carga_var = 0.60;
  std::vector<std::string> orden;
  for (const auto& l : ListadoMuro(b, CalcMuro(b), kTextos, 1))
    if (l.texto == "M2065" || l.texto == "M2069" || l.texto == "M647" || l.texto == "M1671")
      orden.push_back(l.texto);
  EXPECT_EQ(orden, (std::vector<std::string>{"M2069", "M647", "M1671"}));

  // An edge wall under a continuous floor names its reaction's statics, the
  // spans that govern and the arrangement: the use load on the odd spans
  // (CalcMuro's EdgeWallOfAContinuousFloorTakesTheWorstOfTwoToFiveSpans:
  // three spans, 4216.53 kg/m).
  const EntradaMuro c = CubiertaBorde(1);
  vistas.clear();
  for (const auto& l : ListadoMuro(c, CalcMuro(c), kTextos, 1))
    if (l.texto == "M1997" || l.texto == "M2423" || l.texto == "M2065")
      vistas.emplace_back(l.texto, l.texto2);
  EXPECT_EQ(vistas, (std::vector<std::pair<std::string, std::string>>{
                        {"M1997", "M2420 3 M2421"},
                        {"M2423", S("4216#53 ") + listado::UnidadesDeSistema(1).CargaLin},
                        {"M2065", "M2422"}}));
}

INSTANTIATE_TEST_SUITE_P(Separadores, ListadoMuroPrueba, ::testing::Values(",", "."));

}  // namespace
}  // namespace zv
