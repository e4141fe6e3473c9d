#include "building/sismo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/ficheros.h"
#include "core/globales.h"
#include "core/mensajes.h"

namespace zv {
namespace {

// n storeys of 3 m, every level 100 m2 of 0.64 t/m2 (use A: 0.3 + 0.14 +
// 0.1 + 0.5 * 0.2), no facade, no singular loads: W = 64 t per level.
DatosSismo Edificio(int n, int estructura) {
  DatosSismo d;
  d.ro = 1;
  d.c = 1;
  d.k = 1;
  d.ab = 0.16f;
  d.suelo = 0;
  d.estructura = estructura;
  d.compartimentacion = 1;
  d.ductilidad = 1;
  d.nplan = n;
  d.altura = 3.0 * n;
  d.planta = 12;
  d.alturas.assign(static_cast<std::size_t>(n), 3.0f);
  d.cargas.assign(static_cast<std::size_t>(n), {0.3f, 0.14f, 0.2f, 0.1f, "A"});
  d.masas.assign(static_cast<std::size_t>(n), {"100", "0", "0"});
  d.cerramiento = 0.285f;
  return d;
}

TEST(CalculaSismo, OneStoreyByHand) {
  // Roof q = 0.25 + 0.2 + 0.04 + 0.5 * 0.1 = 0.54 t/m2 (use G: 0.5), 100 m2,
  // facade 40 m over half the 3 m storey at 0.285 t/m2, 100 kN singular:
  //   W = 54 + 40 * 1.5 * 0.285 + 100 / 10 = 81.1 t.
  // Soil II C = 1.3, ab 0.16, K 1, rho 1: rho ab = 0.16 in (0.1, 0.4):
  //   S = 1.3 / 1.25 + 3.33 (0.16 - 0.1)(1 - 1.04) = 1.04 - 0.007992 = 1.032008
  //   ac/g = 1.032008 * 0.16 = 0.165121; TB = 1 * 1.3 / 2.5 = 0.52
  // Concrete, one floor: T = 0.09 < TB -> alpha 2.5; partitioned: Omega 5,
  //   nu = 1, mu 2 -> beta 0.5. phi = sin(pi/2 * 3/3) = 1, eta = 1.
  //   F = 81.1 * 0.165121 * 2.5 * 0.5 = 16.7392 t -> 167,39 kN.
  SepDecimal = ",";
  DatosSismo d = Edificio(1, kHormigon);
  d.c = 1.3f;
  d.suelo = 1;
  d.compartimentacion = 0;
  d.altura = 3;
  d.cargas[0] = {0.25f, 0.2f, 0.1f, 0.04f, "G"};
  d.masas[0] = {"100", "40", "100"};
  const ResultadoSismo r = CalculaSismo(d);
  ASSERT_FALSE(r.rechazo) << r.rechazo.texto;
  EXPECT_NEAR(r.s, 1.032008f, 1e-6);
  EXPECT_NEAR(r.ac, 0.16512128f, 1e-6);
  EXPECT_NEAR(r.tb, 0.52f, 1e-6);
  EXPECT_NEAR(r.tf, 0.09f, 1e-6);
  EXPECT_EQ(r.modos, 1);
  EXPECT_EQ(r.txtModo, "  1  ");
  EXPECT_FLOAT_EQ(r.alfa[1], 2.5f);
  EXPECT_FLOAT_EQ(r.beta, 0.5f);
  EXPECT_EQ(r.txtS, "1,03");
  EXPECT_EQ(r.txtAc, "0,17");
  ASSERT_EQ(r.niveles.size(), 2u);
  EXPECT_NEAR(r.niveles[1].peso, 81.1, 1e-5);
  EXPECT_NEAR(r.niveles[1].fuerza[1], 16.73917, 2e-4);
  EXPECT_NEAR(r.niveles[1].fuerzaComb, 16.73917, 2e-4);
  const auto lineas = DivideLineas(r.tabla);
  ASSERT_EQ(lineas.size(), 11u);
  EXPECT_EQ(lineas[4], "     1\t3,00\t167,39\t0,00\t   0,00");
  EXPECT_EQ(lineas[10], "     1\t3,00\t811\t     \t167,39");
  EXPECT_NE(r.tabla.substr(r.tabla.size() - 2), "\r\n");
}

TEST(CalculaSismo, TwoModesSrssAtTheTopLevels) {
  // Steel, 7 floors: T = 0.11 * 7 = 0.77 in (0.75, 1.25] -> modes 1 and 2.
  // Soil I (C 1), ab 0.16, K 1: S = 0.8 + 3.33 * 0.06 * 0.2 = 0.83996,
  //   ac/g = 0.134394, TB = 0.4; T1 = 0.77 > TB: alpha1 = 2.5 * 0.4 / 0.77 =
  //   1.298701; T2 = 0.2567 < TB: alpha2 = 2.5. Open plan: Omega 4,
  //   nu = 1.25^0.4 = 1.093362, mu 2: beta = 0.546681.
  // z = 3i, H = 21: phi1 = sin(pi i / 14), phi2 = sin(3 pi i / 14); equal
  //   weights 64 t: sum phi1 = 4.937623, sum phi1^2 = 4; sum phi2 = 0.928918,
  //   sum phi2^2 = 4.
  //   level 7: phi 1, -1; eta 1.234406, -0.232229
  //            F = 64 * 0.134394 * alpha * 0.546681 * eta = 7.53806, -2.72992
  //   level 6: phi 0.974928, -0.781831; eta 1.203457, -0.181564
  //            F = 7.34907, -2.13434
  //   V(7) = 7.53806, -2.72992; V(6) = 14.88713, -4.86426
  //   Vc(7) = sqrt(7.53806^2 + 2.72992^2) = 8.01716
  //   Vc(6) = sqrt(14.88713^2 + 4.86426^2) = 15.66166
  //   Fc(7) = 8.01716; Fc(6) = 15.66166 - 8.01716 = 7.64450
  const ResultadoSismo r = CalculaSismo(Edificio(7, kAcero));
  ASSERT_FALSE(r.rechazo) << r.rechazo.texto;
  EXPECT_NEAR(r.tf, 0.77f, 1e-6);
  EXPECT_EQ(r.modos, 2);
  EXPECT_EQ(r.txtModo, " 1+2 ");
  EXPECT_NEAR(r.alfa[1], 1.298701f, 1e-6);
  EXPECT_NEAR(r.beta, 0.546681f, 1e-6);
  const auto& n7 = r.niveles[7];
  const auto& n6 = r.niveles[6];
  const double tol = 2e-4;
  EXPECT_NEAR(n7.eta[1], 1.234406, 1e-5);
  EXPECT_NEAR(n7.eta[2], -0.232229, 1e-5);
  EXPECT_NEAR(n7.cortante[1], 7.53806, tol);
  EXPECT_NEAR(n7.cortante[2], -2.72992, tol);
  EXPECT_NEAR(n6.cortante[1], 14.88713, tol);
  EXPECT_NEAR(n6.cortante[2], -4.86426, tol);
  EXPECT_NEAR(n7.cortanteComb, 8.01716, tol);
  EXPECT_NEAR(n6.cortanteComb, 15.66166, tol);
  EXPECT_NEAR(n7.fuerzaComb, 8.01716, tol);
  EXPECT_NEAR(n6.fuerzaComb, 7.64450, tol);
  EXPECT_EQ(n7.fuerza[3], 0.0);  // third mode not considered
}

TEST(CalculaSismo, AmplificationPeriodsAndModes) {
  // S: rho ab <= 0.1 -> C / 1.25; >= 0.4 -> 1; 0.25 with C 1.6:
  //   1.28 + 3.33 * 0.15 * (1 - 1.28) = 1.14014.
  struct CasoS {
    float ab, c, s;
  };
  for (const CasoS& c :
       {CasoS{0.1f, 1.3f, 1.04f}, CasoS{0.4f, 1.6f, 1.0f}, CasoS{0.25f, 1.6f, 1.14014f}}) {
    DatosSismo d = Edificio(3, kHormigon);
    d.ab = c.ab;
    d.c = c.c;
    EXPECT_NEAR(CalculaSismo(d).s, c.s, 1e-5) << c.ab;
  }
  // Periods of NCSE-02 3.7.2.1, 3 m storeys:
  //   masonry H 9, L 12: 0.06 * 9 * sqrt(9 / ((24 + 9) * 12)) = 0.081408
  //   concrete + walls n 5, H 15, B 5: 0.07 * 5 * sqrt(15 / 20) = 0.303109
  //   steel + walls: 0.085 * 5 * sqrt(0.75) = 0.368061
  struct CasoT {
    int estructura, n;
    double pantalla;
    float t;
    int modos;
  };
  const CasoT casos[] = {{kHormigon, 8, 0, 0.72f, 1},
                         {kHormigon, 9, 0, 0.81f, 2},
                         {kHormigon, 14, 0, 1.26f, 3},
                         {kAcero, 11, 0, 1.21f, 2},
                         {kAcero, 12, 0, 1.32f, 3},
                         {kFabrica, 3, 0, 0.081408f, 1},
                         {kHormigonPantalla, 5, 5, 0.303109f, 1},
                         {kAceroPantalla, 5, 5, 0.368061f, 1}};
  for (const auto& c : casos) {
    DatosSismo d = Edificio(c.n, c.estructura);
    d.pantalla = c.pantalla;
    const ResultadoSismo r = CalculaSismo(d);
    ASSERT_FALSE(r.rechazo) << c.estructura << " " << r.rechazo.texto;
    EXPECT_NEAR(r.tf, c.t, 2e-6) << c.estructura << " " << c.n;
    EXPECT_EQ(r.modos, c.modos) << c.estructura << " " << c.n;
  }
}

TEST(CalculaSismo, WeightsTakeFacadeHeightLiveShareAndKilonewtons) {
  // Two floors, storey under the roof 3 m (k 0), under floor 1 4 m (k 1);
  // facade 20 m at 0.3 t/m2.
  //   roof: 20 * 3/2 * 0.3 = 9 t
  //   floor 1: 20 * (4/2 + 3/2) * 0.3 = 21 t, + 50 kN / 10 = 5 t, + 10,5 m2 *
  //   q with use B: 0.2 + 0.1 + 0.05 + 0.6 * 0.3 = 0.53 -> 5.565 t: 31.565 t
  DatosSismo d = Edificio(2, kHormigon);
  d.alturas = {3, 4};
  d.cerramiento = 0.3f;
  d.cargas = {{0, 0, 0, 0, "G"}, {0.2f, 0.1f, 0.3f, 0.05f, "B"}};
  d.masas = {{"0", "20", "0"}, {"10,5", "20", "50"}};
  const ResultadoSismo r = CalculaSismo(d);
  ASSERT_FALSE(r.rechazo) << r.rechazo.texto;
  EXPECT_NEAR(r.niveles[2].peso, 9.0, 1e-5);
  EXPECT_NEAR(r.niveles[1].peso, 31.565, 1e-5);
  EXPECT_FLOAT_EQ(r.niveles[1].z, 4.0f);
  EXPECT_FLOAT_EQ(r.niveles[2].z, 7.0f);
}

TEST(FraccionSobrecargaSismo, ByUseCategory) {
  // NCSE-02 3.2: housing 0.5; offices, public, shops 0.6; stores (parking
  // taken alike) 1.0; roofs as housing.
  const std::pair<const char*, float> casos[] = {{"A", 0.5f}, {"B", 0.6f}, {"C", 0.6f},
                                                 {"D", 0.6f}, {"E", 1.0f}, {"F", 0.5f},
                                                 {"G", 0.5f}, {"e", 1.0f}};
  for (auto [uso, f] : casos) EXPECT_FLOAT_EQ(FraccionSobrecargaSismo(uso), f) << uso;
}

TEST(CalculaSismo, InvalidInputsAreRefusedWholly) {
  struct Caso {
    const char* que;
    void (*cambia)(DatosSismo&);
    int mensaje;
  };
  const Caso casos[] = {
      {"ab 0", [](DatosSismo& d) { d.ab = 0; }, 1737},
      {"K 0", [](DatosSismo& d) { d.k = 0; }, 1735},
      {"rho negative", [](DatosSismo& d) { d.ro = -1; }, 1736},
      {"C 0", [](DatosSismo& d) { d.c = 0; }, 1739},
      {"no structure", [](DatosSismo& d) { d.estructura = -1; }, 1733},
      {"no partitioning", [](DatosSismo& d) { d.compartimentacion = -1; }, 1734},
      {"no ductility", [](DatosSismo& d) { d.ductilidad = -1; }, 1734},
      {"masonry mu 3",
       [](DatosSismo& d) {
         d.estructura = kFabrica;
         d.ductilidad = 2;
       },
       999},
      {"H 0", [](DatosSismo& d) { d.altura = 0; }, 1722},
      {"masonry L 0",
       [](DatosSismo& d) {
         d.estructura = kFabrica;
         d.planta = 0;
       },
       1298},
      {"walls B + H 0",
       [](DatosSismo& d) {
         d.estructura = kAceroPantalla;
         d.pantalla = -d.altura;
       },
       1730},
      {"empty box", [](DatosSismo& d) { d.masas[0].superficie = ""; }, 1724},
      {"text box", [](DatosSismo& d) { d.masas[1].longitud = "12 m"; }, 1724},
      {"negative box", [](DatosSismo& d) { d.masas[2].singulares = "-5"; }, 1724},
      {"no weights",
       [](DatosSismo& d) {
         for (auto& m : d.masas) m.superficie = "0";
       },
       1731},
      {"no storey heights",
       [](DatosSismo& d) {
         for (auto& a : d.alturas) a = 0;
       },
       1731},
      {"strata reach 30 m",
       [](DatosSismo& d) {
         d.suelo = 4;
         d.estratos = {2, {0, 1}, {30, 5}};
       },
       1732},
      {"stratum without soil",
       [](DatosSismo& d) {
         d.suelo = 4;
         d.estratos = {2, {0, -1}, {10, 20}};
       },
       1738},
  };
  for (const auto& c : casos) {
    DatosSismo d = Edificio(3, kHormigon);
    c.cambia(d);
    const ResultadoSismo r = CalculaSismo(d);
    EXPECT_EQ(r.rechazo.mensaje, c.mensaje) << c.que;
    EXPECT_EQ(r.ac, 0.0f) << c.que;
    EXPECT_TRUE(r.tabla.empty()) << c.que;
  }
  // The grid error names the row as the grid does: the roof, or floor i.
  DatosSismo d = Edificio(3, kHormigon);
  d.masas[0].superficie = "";
  EXPECT_EQ(CalculaSismo(d).rechazo.texto, Msg(1724) + " " + Msg(1725));
  d = Edificio(3, kHormigon);
  d.masas[2].longitud = "x";
  EXPECT_EQ(CalculaSismo(d).rechazo.texto, Msg(1724) + " " + Msg(1726) + " 1");
}

TEST(CoefSueloSismo, LastStratumTakesTheRestOfThirtyMetres) {
  // 10 m type I + 10 m type III -> last 20 m: C = (10 * 1 + 20 * 1.6) / 30 = 1.4
  // one stratum of type III -> 30 m: C = 1.6
  // 5 m I + 10 m II + 15 m III = 30 m kept: C = (5 + 13 + 24) / 30 = 1.4
  SepDecimal = ",";
  struct Caso {
    EstratosSismo e;
    float ultimo;
    std::string txtUltimo, txtC;
  };
  const Caso casos[] = {{{2, {0, 2}, {10, 10}}, 20, " 20", "1,40"},
                        {{1, {2}, {0}}, 30, " 30", "1,60"},
                        {{3, {0, 1, 2}, {5, 10, 15}}, 15, " 15", "1,40"}};
  for (const auto& c : casos) {
    const ResultadoEstratos r = CoefSueloSismo(c.e);
    ASSERT_FALSE(r.rechazo);
    EXPECT_FLOAT_EQ(r.ultimoEspesor, c.ultimo);
    EXPECT_EQ(r.txtUltimo, c.txtUltimo);
    EXPECT_EQ(r.txtC, c.txtC);
  }
  EXPECT_EQ(CoefSueloSismo({3, {0, 0, 0}, {20, 10, 5}}).rechazo.mensaje, 1732);
  EXPECT_EQ(CoefSueloSismo({2, {0, 0}, {-1, 5}}).rechazo.mensaje, 1732);
}

TEST(BetaSismo, ResponseTableOfTheCode) {
  // NCSE-02 Table 3.1: beta = (5 / Omega)^0.4 / mu rounded; masonry forbids
  // mu 3 and 4.
  struct Caso {
    int estructura, compart, duct, omega;
    float beta;
  };
  const Caso casos[] = {{kHormigon, 0, 0, 5, 1.0f}, {kHormigon, 1, 1, 4, 0.55f},
                        {kAcero, 0, 3, 5, 0.25f},   {kAceroPantalla, 1, 2, 4, 0.36f},
                        {kFabrica, 0, 1, 6, 0.46f}, {kFabrica, 1, 3, 6, 0.0f},
                        {-1, 0, 0, 0, 1.0f}};
  for (const auto& c : casos) {
    const BetaResultado b = BetaSismo(c.estructura, c.compart, c.duct);
    EXPECT_EQ(b.amortiguamiento, c.omega) << c.estructura;
    EXPECT_FLOAT_EQ(b.beta, c.beta) << c.estructura;
  }
}

}  // namespace
}  // namespace zv
