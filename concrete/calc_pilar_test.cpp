#include "concrete/calc_pilar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "concrete/frm_pil_horm.h"
#include "concrete/listado_pilares.h"
#include "concrete/pilar_prueba.h"
#include "core/cota_pilar.h"
#include "core/ehe_interaccion.h"
#include "core/globales.h"
#include "core/mensajes.h"

namespace zv {
namespace {

class CalcPilar : public testing::Test {
 protected:
  prueba::PaqueteMsgPrueba msg_;
  std::string sep_ = SepDecimal;
  CalcPilar() { SepDecimal = ","; }
  ~CalcPilar() override { SepDecimal = sep_; }
};

TEST_F(CalcPilar, HandWorkedColumns) {
  // (a) EHE-98: Nc = 0.85 * 0.09 * 1666.67 = 127.5 t (the block's 0.85,
  // art. 39.5), cN = (127.5 + 32.974)/62.85 = 2.55; K 45, omega 0.21983, beta' 0.35333. The accidental eccentricity
  // in each direction in turn (EHE art. 42.2.1): (2, 0) needs 0.21675 at
  // 1.93, 0.22390 at 1.94 -> 1.94; (2, 0.02 * 62.85 = 1.257) stays about h
  // (2/0.3 > 1.257/0.3), nu' 0.419 -> beta 0.9: M = 2 + 0.9 * 1.257 =
  // 3.1313; at 1.71 mu = 0.11899, nu = 0.71649, (0.11899 - 0.55 * 0.71649 *
  // 0.13351)/(0.88 * 0.35333) = 0.21348 <= 0.21983; at 1.72 mu = 0.11969,
  // nu = 0.72068: 0.22007 > 0.21983 -> 1.72 governs (the old single pair
  // gave 1.94). That was the simplified interaction; by strain compatibility (EHE art. 42.1, the faces' bars at their depths)
  // (an independent integration of the parabola-rectangle at 0.85·fcd)
  // the pair (2, 1.257) reads 1.711. lambda = 3/sqrt(0.09/12) = 34.64 < 35.
  ResultadoPilar r = Calc_Pilar(prueba::PilarA(), 1998, 0.0f);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_DOUBLE_EQ(r.CoefFcd, 0.85);
  EXPECT_NEAR(r.CapHormigon, 127.5, 1e-3);
  EXPECT_NEAR(r.CapArmaduraTotal, 32.974, 1e-3);
  EXPECT_NEAR(r.CoefGlobal, 1.711, 0.005);
  EXPECT_NEAR(r.MomentoCalculo, 3.1313, 1e-4);
  EXPECT_EQ(r.par_esviada, 1);
  EXPECT_DOUBLE_EQ(r.EsbeltezMecanica, 34.64);
  EXPECT_DOUBLE_EQ(r.EsbeltezLimite, 35.0);
  EXPECT_EQ(r.indice_esviada, 3);
  TextosResultadoPilar t = TextosResultado(r);
  EXPECT_EQ(t.TxtRes1, "1,71");
  EXPECT_EQ(t.TxtRes2, "2,55");
  EXPECT_EQ(t.TxtRes3, Msg(294));
  EXPECT_EQ(TextosAvisosPilar(r), (std::vector{Msg(419) + "34,64 < 35,00" + Msg(420)}));

  // (b) (a) under EHE-08 with M2 1: nu0 = 62.85/150 = 0.419 -> item 3
  // ("0.9"). Pair (2, 1): M = 2 + 0.9 * 1 = 2.9 -> 2.07 (search with 1.0);
  // pair (2, max(1, 1.257)): M = 2 + 0.9 * 1.257 = 3.1313: at 2.01 mu =
  // 0.13986, nu = 0.84219, (0.13986 - 0.55 * 0.84219 * 0.15781)/(0.88 *
  // 0.35333) = 0.21473 <= 0.21983; at 2.02: 0.22207 > 0.21983 -> 2.02.
  // lambda inf of that bending (about h, e2 = 3.1313/62.85 = 0.04982, the
  // other end's moment unknown: e1 = e2): 35 * sqrt((0.2/0.419)(1 + 0.24 *
  // 0.3/0.04982)) = 37.81 (the double curvature -0.5 read 76.83).
  EntradaPilar b = prueba::PilarA();
  b.Md2 = 1;
  r = Calc_Pilar(b, 2008, 0.0f);
  EXPECT_EQ(r.indice_esviada, 3);
  EXPECT_NEAR(r.MomentoCalculo, 3.1313, 1e-4);
  EXPECT_EQ(TextosResultado(r).TxtRes1, "1,95");  // Strain compatibility (EHE art. 42.1, the faces' bars at their depths): 1.95
  EXPECT_NEAR(r.EsbeltezLimite, 37.81, 5e-3);

  // (c) circular, EHE-08: Md1 = sqrt(16 + 9) = 5; Nc = pi * 0.09/4 * 1666.67
  // = 117.81, cN = (117.81 + 49.46)/62.85 = 2.66. Strain compatibility (the
  // six bars on a radius of 0.106): with a bar on the compressed side,
  // pivot B, -2.118 per mil at the other face (neutral axis 0.1869 m):
  // bars 8.244 + 2 * 6.770 - 2 * 1.213 - 5.204 = 14.155 t, concrete 59.577
  // t at 3.594 t*m; N 73.73 = 1.173 * 62.85 (M 5.866 = 1.173 * 5); the ring
  // turned a little further holds 1.172 at first order (the circle
  // formula's pi/2 on all the bars gave 1.57).
  // lambda = 3/(0.30/4) = 40; with e1 = e2 (the other end's moment
  // unknown) lambda inf = 35 * sqrt((0.2/0.5335)(1 + 0.24 * 0.30/0.07955))
  // = 29.58 (-0.5 read 66.24, "short"): slender. ea with beta 2 (the ring),
  // ic = 0.075, ee = e2 = 0.07955: 1.24 * 0.00605 * (0.3 + 1.591)/(0.3 +
  // 0.7955) * 9/(50 * 0.075) = 0.007502 * 1.7261 * 2.4 = 0.03108 m; M = 5 +
  // 62.85 * 0.03108 = 6.953 t*m, the ring's boundary at 0.89: Msg 39.
  r = Calc_Pilar(prueba::PilarC(), 2008, 0.0f);
  EXPECT_NEAR(r.ExcentricidadAdicional[0], 0.03108, 1e-5);
  EXPECT_NEAR(r.Md1, 6.953, 1e-3);
  t = TextosResultado(r);
  EXPECT_EQ(t.TxtRes2, "2,66");
  EXPECT_EQ(t.TxtRes1, "0,89");
  EXPECT_EQ(TextosAvisosPilar(r),
            (std::vector{Msg(419) + "40,00: Entre 29,58" + Msg(421), Msg(39)}));
}

// Size and spacing warnings (EHE and NCSE-02), single-precision limits.
TEST_F(CalcPilar, DetailingWarnings) {
  struct Caso {
    const char* nombre;
    double lado, sep;
    float ac;
    std::vector<AvisoPilar> esperados;
  } casos[] = {
      {"22 cm, 0.14 g", 0.22, 0.12, 0.14f,
       {AvisoPilar::DimensionEHE, AvisoPilar::DimensionSismo25}},
      // NCSE-02's classes hold from their lower bound: at exactly 0.16 g a
      // 28 cm column is below the 30 cm of ac >= 0.16 g (it passed as a
      // 0.12 g work), and bars 0.16 apart exceed its 15 cm; at exactly
      // 0.12 g a 24 cm column is below 25 cm (EHE's 25 cm too) and bars
      // 0.21 apart exceed 20 cm.
      {"28 cm, 0.16 g", 0.28, 0.16, 0.16f,
       {AvisoPilar::DimensionSismo30, AvisoPilar::SeparacionSismo15}},
      {"24 cm, 0.12 g", 0.24, 0.21, 0.12f,
       {AvisoPilar::DimensionEHE, AvisoPilar::DimensionSismo25, AvisoPilar::SeparacionSismo20}},
      // Just below each bound the milder class (or none) applies.
      {"28 cm, 0.159 g", 0.28, 0.16, 0.159f, {}},
      {"25 cm, 0.119 g", 0.25, 0.21, 0.119f, {}},
      {"28 cm, 0.20 g", 0.28, 0.12, 0.20f, {AvisoPilar::DimensionSismo30}},
      {"bars 0.30 apart", 0.30, 0.30, 0.0f, {}},
      {"bars 0.31, 0.14 g", 0.30, 0.31, 0.14f,
       {AvisoPilar::SeparacionEHE, AvisoPilar::SeparacionSismo20}},
      {"bars 0.16, 0.17 g", 0.30, 0.16, 0.17f, {AvisoPilar::SeparacionSismo15}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntradaPilar e = prueba::PilarA();
    e.ancho = e.canto = c.lado;
    e.separacion_barras = c.sep;
    const ResultadoPilar r = Calc_Pilar(e, 1998, c.ac);
    ASSERT_TRUE(r.calculado);
    // The detailing warnings come first; slenderness and capacity follow.
    std::vector<AvisoPilar> antes;
    for (AvisoPilar a : r.avisos)
      if (a < AvisoPilar::CuantiaMinimaAxil) antes.push_back(a);
    EXPECT_EQ(antes, c.esperados);
  }
  EntradaPilar e = prueba::PilarA();
  e.ancho = e.canto = 0.22;
  const auto textos = TextosAvisosPilar(Calc_Pilar(e, 1998, 0.14f));
  EXPECT_EQ(textos[0], Msg(1410) + " 25 cm (EHE)");
  EXPECT_EQ(textos[1], Msg(1410) + " 25 cm (NCSE-02; ac >= 0,12g)");
}

TEST_F(CalcPilar, SteelAmountsTiesAndCoefficients) {
  // 6 mm ties with a 25 mm bar: 6 < 25/4; spacing 15 cm with a 10 mm bar
  // passes (15 <= 1.5 * 10).
  EntradaPilar e = prueba::PilarA();
  e.diam_barra_max = 25, e.diam_barra_min = 10;
  ResultadoPilar r = Calc_Pilar(e, 1998, 0);
  EXPECT_EQ(TextosResultado(r).TxtRes3, Msg(27));
  EXPECT_EQ(r.avisos.front(), AvisoPilar::DiametroCercos);
  e.diam_cercos = 8, e.sep_cercos = 15.5;  // 15.5 > 15
  r = Calc_Pilar(e, 1998, 0);
  EXPECT_EQ(r.avisos.front(), AvisoPilar::SeparacionCercos);

  // A moment the section cannot carry at the first factor: at 0.10, mu =
  // 0.1 * 100/45 = 0.2222, nu = 0.0419, omega_req = (0.2222 - 0.55 * 0.0419
  // * 0.8081)/0.35333 = 0.576 > 0.21983: "0,10" and the warning.
  e = prueba::PilarA();
  e.Md1 = 100;
  r = Calc_Pilar(e, 1998, 0);
  EXPECT_EQ(TextosResultado(r).TxtRes1, "0,04");  // strain compatibility: 0.04
  EXPECT_EQ(r.avisos, (std::vector{AvisoPilar::EsbeltezInferior, AvisoPilar::GlobalInsuficiente}));
  EXPECT_EQ(TextoAvisoPilar(r.avisos.back(), r), Msg(39));
  // No steel: U' = 0 below 0.1 N and below 0.004 Ac fyd.
  e = prueba::PilarA();
  e.cap_armadura = {0, 0, 0, 0};
  r = Calc_Pilar(e, 1998, 0);
  EXPECT_EQ(r.avisos[0], AvisoPilar::CuantiaMinimaAxil);
  EXPECT_EQ(r.avisos[1], AvisoPilar::CuantiaMinimaGeometrica);
  // cN exactly 10: 50 x 50 at fcd 1000 gives Nc 250 (EHE-08), U 50, N 30.
  e = prueba::PilarA();
  e.ancho = e.canto = 0.5;
  e.Fcd = 1000;
  e.cap_armadura = {25, 25, 0, 0};
  e.Nd = 30;
  r = Calc_Pilar(e, 2008, 0);
  EXPECT_DOUBLE_EQ(r.CoefAxil, 10.0);
  EXPECT_EQ(TextosResultado(r).TxtRes2, ">10");
  // Steel above the concrete's capacity: U = 300 > Ac fcd = 250 (art.
  // 42.3.3 takes fcd, without EHE-98's 0.85: 260 passes it, 212.5 would not).
  e.cap_armadura = {150, 150, 0, 0};
  EXPECT_TRUE(Calc_Pilar(e, 1998, 0).cuantia_excesiva);
  e.cap_armadura = {120, 120, 0, 0};
  EXPECT_FALSE(Calc_Pilar(e, 1998, 0).cuantia_excesiva);
  // No axial force: ">10", no division, the EHE-08 limit 100.
  e = prueba::PilarA();
  e.Nd = 0;
  r = Calc_Pilar(e, 2008, 0);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(TextosResultado(r).TxtRes2, ">10");
  EXPECT_DOUBLE_EQ(r.EsbeltezLimite, 100.0);
  // Tiny moments never fail up to 4: ">4".
  e = prueba::PilarA();
  e.Nd = 1, e.Md1 = 0;
  EXPECT_EQ(TextosResultado(Calc_Pilar(e, 1998, 0)).TxtRes1, ">4");
}

TEST_F(CalcPilar, BiaxialCoefficientItem) {
  // Fix(10 nu0 + 0.5) - 1, nu0 capped at 1.2 and the item clamped to the list.
  EXPECT_EQ(IndiceEsviada(0.42f), 3);
  EXPECT_EQ(IndiceEsviada(2.0f), 11);
  EXPECT_EQ(IndiceEsviada(0.03f), 0);
  EXPECT_EQ(IndiceEsviada(-0.5f), 0);
  // Moments by magnitude: a typed -2 / -1 acts as 2 / 1 (case (b) above:
  // 2 + 0.9 * 1.257 = 3.1313).
  EntradaPilar e = prueba::PilarA();
  e.Md1 = -2, e.Md2 = -1;
  EXPECT_NEAR(Calc_Pilar(e, 2008, 0).MomentoCalculo, 3.1313, 1e-4);
}

TEST_F(CalcPilar, Refusals) {
  struct Caso {
    const char* nombre;
    void (*aplica)(EntradaPilar&);
    int msg;  // 0: the durability text
  } casos[] = {
      {"NO", [](EntradaPilar& e) { e.indice_recub = 9; }, 0},
      {"tension", [](EntradaPilar& e) { e.Nd = -1; }, 1657},
      {"length", [](EntradaPilar& e) { e.longitud = 0; }, 1658},
      {"size", [](EntradaPilar& e) { e.canto = 0; }, 1659},
      {"cover", [](EntradaPilar& e) { e.recub = 0.15; }, 1660},
      {"huge", [](EntradaPilar& e) { e.Md2 = 1e9; }, 1656},
      {"negative bars", [](EntradaPilar& e) { e.cap_armadura[2] = -1; }, 1656},
  };
  for (const Caso& c : casos)
    for (int ehe : {1998, 2008}) {
      SCOPED_TRACE(testing::Message() << c.nombre << " " << ehe);
      EntradaPilar e = prueba::PilarA();
      c.aplica(e);
      const ResultadoPilar r = Calc_Pilar(e, ehe, 0);
      EXPECT_FALSE(r.calculado);
      EXPECT_EQ(r.rechazo, c.msg ? Msg(c.msg) : std::string("Hormigón incompatible por durabilidad"));
    }
}

// Every numeric input swept over odd values: a result or a refusal, never
// inf or NaN.
TEST_F(CalcPilar, NoNaNSweep) {
  const double valores[] = {-1, 0, 1e-9, 0.01, 0.3, 50, 1e5};
  for (bool circular : {false, true})
    for (int campo = 0; campo < 14; ++campo)
      for (double v : valores) {
        EntradaPilar e = circular ? prueba::PilarC() : prueba::PilarA();
        double* campos[] = {&e.ancho, &e.canto, &e.recub, &e.cap_armadura[0], &e.cap_armadura[3],
                            &e.separacion_barras, &e.diam_barra_max, &e.diam_cercos,
                            &e.sep_cercos, &e.longitud, &e.Nd, &e.Md1, &e.Md2, &e.Fcd};
        *campos[campo] = v;
        const ResultadoPilar r = Calc_Pilar(e, 2008, 0.2f);
        if (!r.calculado) continue;
        for (double x : {r.CapHormigon, r.CapArmaduraTotal, r.CoefAxil, r.Md1, r.MomentoCalculo,
                         r.CoefGlobal, r.EsbeltezMecanica, r.EsbeltezLimite})
          EXPECT_TRUE(std::isfinite(x)) << campo << " " << v;
      }
}

// An existing column of measured strengths, either face in tension: 30 x 30,
// fck 17.5, fyk 220 MPa (fcd 1750/1.5 = 1166.67, fyd 22000/1.15 = 19130.4
// t/m2), cover 30, ties o6 (d' = 0.030 + 0.006 + 0.008 = 0.044), 3.10 m,
// face 1 3o16 (3 * 2.0106e-4 * 19130.4 = 11.539 t), face 2 2o8 (2 * 0.5027e-4
// * 19130.4 = 1.923 t), N 20, M 4.
// Nc = 0.09 * 1166.67 = 105, K = 31.5, delta = 0.5 - 0.044/0.3 = 0.35333.
// The weaker face: omega = 2 * 1.923/105 = 0.03663. At 0.42: mu = 0.05333,
// nu = 0.08, omega_r = (0.05333 - 0.55 * 0.08 * 0.92)/0.35333 = 0.03637 <=
// 0.03663; at 0.43: mu = 0.05460, nu = 0.08190, (0.05460 - 0.04136)/0.35333
// = 0.03748 > 0.03663: 0.43 for the pair (4, 0). The accidental
// eccentricity across b with M 4 kept (EHE art. 42.2.1): (4, 0.02 * 20 =
// 0.4), still about h, nu' = 20/105 = 0.1905 -> beta 0.6 + 0.905 * 0.1 =
// 0.6905 between the rows: M = 4 + 0.6905 * 0.4 = 4.2762; at 0.34: mu =
// 0.04616, nu = 0.06476, (0.04616 - 0.55 * 0.06476 * 0.93524)/0.35333 =
// 0.03635 <= 0.03663; at 0.35: mu = 0.04751, nu = 0.06667, (0.04751 -
// 0.03422)/0.35333 = 0.03762 > 0.03663: 0.35 and Msg 39 (the single pair
// gave 0.43). By strain compatibility with each face's bars at their place
// (d' 0.044, fcd 1166.67), face 1 compressed, the weaker sense: at 0.31, N
// 6.2, pivot A (10 per mil at face 2's bars, neutral axis 0.0415 m), Mu
// 1.3365 >= 0.31 * 4.2762 = 1.3256; at 0.32, N 6.4, Mu 1.3591 < 1.3684:
// 0.315, "0,32". The weaker face on both faces (an older rule) read 0.307
// (at 0.31, Mu 1.319 < 1.326): low as it is, it is no lower bound (see
// AStrongerCompressedFaceIsNoStrongerSection). Face 1 alone held to 1.50.
// Face 2 bare: 0.10 (omega_r 0.0069 > 0 at once).
EntradaPilar PilarCarasDesiguales() {
  EntradaPilar e = prueba::PilarA();
  e.Fck = 1750, e.Fyk = 22000, e.Fcd = 1750.0 / 1.5, e.Fyd = 22000.0 / 1.15;
  const double a8 = 3.14159265358979 * 0.004 * 0.004;
  e.cap_armadura = {3 * prueba::kArea16 * e.Fyd, 2 * a8 * e.Fyd, 0, 0};
  e.num_barras = {0, 3, 2, 0, 0};
  e.diam_barra_min = 8;
  e.sep_cercos = 10;
  e.longitud = 3.10;
  e.Nd = 20, e.Md1 = 4, e.Md2 = 0;
  return e;
}

TEST_F(CalcPilar, CapacityFromEachFaceAtItsPlace) {
  EntradaPilar e = PilarCarasDesiguales();
  ResultadoPilar r = Calc_Pilar(e, 2008, 0);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_NEAR(r.CuantiaDisponible, 0.03663, 5e-5);
  EXPECT_NEAR(r.CoefGlobal, 0.315, 0.003);  // strain compatibility
  EXPECT_EQ(r.avisos.back(), AvisoPilar::GlobalInsuficiente);
  // The faces swapped: the same column, the same factor.
  std::swap(e.cap_armadura[0], e.cap_armadura[1]);
  EXPECT_NEAR(Calc_Pilar(e, 2008, 0).CoefGlobal, 0.315, 0.003);
  // A bare face 1: e = 4.2762/20 = 0.214 m lies beyond the half depth
  // 0.15, yet the bars of face 2, in tension, and the concrete at the
  // other face form a couple (the simplified search's first step read
  // 0.10, the weaker face standing for both 0). Pivot B, 3.5 per mil at
  // the bare face: at 0.13, N 2.6, neutral axis 0.0371 m, Mu 0.5758 >=
  // 0.13 * 4.2762 = 0.5559; at 0.14, N 2.8, Mu 0.5974 < 0.5987: 0.139.
  e.cap_armadura[0] = 0;
  EXPECT_NEAR(Calc_Pilar(e, 2008, 0).CoefGlobal, 0.139, 0.002);
  // The axial capacity keeps each face's own bars: (105 + 13.462)/20 = 5.92.
  EXPECT_EQ(TextosResultado(r).TxtRes2, "5,92");
  // The listing gives the faces apart.
  const std::vector<LineaListadoPilar> L = Listado_pilares(PilarCarasDesiguales(), r, {}, 2008, 1);
  const auto fila =
      std::find_if(L.begin(), L.end(), [](const auto& l) { return l.texto == Msg(430); });
  ASSERT_NE(fila, L.end());
  EXPECT_EQ(fila->texto2, Msg(333) + "11,54 + 1,92 t.");
}

// A circle by strain compatibility: D 30, 6o16 (8.2435 t each at fyd 41000),
// d' 0.044 (bars on a radius of 0.106), HA-25 (fcd 1666.67), N 40, M 7. The
// bending formula of the circle credited 1.57 times the bars' ratio (1.41).
// The boundary point, a bar on the compressed side: pivot B, 3.5 per mil at
// the compressed face, -4.093 per mil at the other (neutral axis 0.1383 m
// deep). Bars at y = 0.106, 0.053 (x2), -0.053 (x2), -0.106: strains 2.386,
// 1.045, -1.638, -2.979 per mil (Es 2e7, yield at 2.05): forces 8.244,
// 4.202 (x2), -6.586 (x2), -8.244 t: N -4.769, M 1.748 + 0.445 + 0.698 =
// 2.891 t*m. Concrete segment (parabola-rectangle integrated over the
// circle's strips): 40.252 t at 3.318 t*m. Together 35.48 t, 6.21 t*m,
// which is 0.887 * (40, 7). Rings turned up to half a bar spacing hold a
// little more (to 0.896): the weakest, 0.89 with Msg 39, governs. At 2.00
// m the column is short: lambda 2/0.075 = 26.67 < 35 * sqrt((0.2/0.33953)(1
// + 0.24 * 0.3/0.175)) = 31.90.
TEST_F(CalcPilar, CircleByStrainCompatibility) {
  EntradaPilar e = prueba::PilarC();
  e.num_barras = {6, 0, 0, 0, 0};
  e.longitud = 2.0;
  e.Nd = 40, e.Md1 = 7, e.Md2 = 0;
  ResultadoPilar r = Calc_Pilar(e, 2008, 0);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_NEAR(r.CoefGlobal, 0.887, 0.005);
  EXPECT_EQ(r.avisos.back(), AvisoPilar::GlobalInsuficiente);
  // The boundary point reached is a strain state of the section.
  const SeccionInteraccion s = SeccionCircularBarras(0.30, 2500.0 / 1.5, 1.0, 41000, 6,
                                                     prueba::kArea16 * 41000, 0.106, 0.0);
  EXPECT_NEAR(FactorCargaInteraccion(s, 40, 7), 0.887, 0.005);
  // Pure compression: 0.0707 m2 * 1666.67 + 6 * 8.2435 (2 per mil * Es =
  // 40000 t/m2 < 41000: 0.9756 of each bar) = 117.81 + 48.25 = 166.06.
  const EsfuerzosInteraccion c = EsfuerzosDeformacion(s, 0.002, 0.002);
  EXPECT_NEAR(c.N, 117.81 + 6 * prueba::kArea16 * 40000, 0.2);
  EXPECT_NEAR(c.M, 0.0, 1e-6);
  // Capacities without the bars' count: the fewest a circle may have.
  e.num_barras = {};
  EXPECT_NEAR(Calc_Pilar(e, 2008, 0).CoefGlobal, r.CoefGlobal, 1e-9);
}

// Biaxial bending reduced onto the side it loads the more. Edge column
// 25 x 50, 3o16 on each 25 cm face (24.730 t), HA-25, fyd 41000, d' 0.044,
// N 50, Md1 8 (across h), Md2 7 (across b) t*m: 7/0.25 = 28 > 8/0.5 = 16, so
// about b: nu' = 50/(0.125 * 1666.67) = 0.24 -> beta between the rows 0.2
// (0.7) and 0.3 (0.8): 0.74; M = 7 + 0.74 * 8 * 0.25/0.5 = 9.96; Nc =
// 208.33; the side faces hold the two corner bars: 16.487 t a face, omega =
// 2 * 16.487/208.33 = 0.15828. By strain compatibility (depth 0.25, width
// 0.50, d' 0.044): at 0.58, N 29, Mu 5.799 >= 0.58 * 9.96 = 5.777; at 0.59,
// N 29.5, Mu 5.838 < 5.876: 0.584 (onto h, M = 8 + 0.74 * 7 * 0.5/0.25 =
// 18.36 on the weaker faces, 0.81; about h, the old rule: 1.25). The main
// faces' middle bars stand on the axis of that bending (8.2435 t each),
// which the reinforcement factor counts: credited there, an independent
// integration of the parabola-rectangle reads 0.746, "0,75" and Msg 39.
// Typed 50 x 25 (2o16 a face, one side bar 8.2435 t, Md1 7, Md2 8) it is
// the same column, the side bars on the axis: 0.75.
TEST_F(CalcPilar, BiaxialReducedOntoTheGoverningSide) {
  EntradaPilar e = prueba::PilarA();
  e.ancho = 0.25, e.canto = 0.50;
  e.cap_armadura = {3 * prueba::kArea16 * 41000, 3 * prueba::kArea16 * 41000, 0, 0};
  e.num_barras = {0, 3, 3, 0, 0};
  // Short at 2.00 m: lambda 2/(0.25/sqrt 12) = 27.71 < 35 * sqrt((0.2/0.24)(1
  // + 0.24 * 0.25/0.1992)) = 36.45 across b, 13.86 across h.
  e.longitud = 2.0;
  e.Nd = 50, e.Md1 = 8, e.Md2 = 7;
  ResultadoPilar r = Calc_Pilar(e, 2008, 0);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_TRUE(r.reducida_al_ancho);
  EXPECT_NEAR(r.MomentoCalculo, 9.96, 1e-4);
  EXPECT_NEAR(r.CuantiaDisponible, 0.15828, 5e-5);
  EXPECT_EQ(TextosResultado(r).TxtRes1, "0,75");  // strain compatibility
  EXPECT_EQ(r.avisos.back(), AvisoPilar::GlobalInsuficiente);

  EntradaPilar g = e;
  g.ancho = 0.50, g.canto = 0.25;
  g.cap_armadura = {2 * prueba::kArea16 * 41000, 2 * prueba::kArea16 * 41000,
                    prueba::kArea16 * 41000, 0};
  g.num_barras = {0, 2, 2, 1, 0};
  g.Md1 = 7, g.Md2 = 8;
  const ResultadoPilar q = Calc_Pilar(g, 2008, 0);
  EXPECT_FALSE(q.reducida_al_ancho);
  EXPECT_NEAR(q.MomentoCalculo, 9.96, 1e-4);
  EXPECT_EQ(TextosResultado(q).TxtRes1, "0,75");
  // Either sign of either moment.
  for (double s1 : {1.0, -1.0})
    for (double s2 : {1.0, -1.0}) {
      EntradaPilar x = e;
      x.Md1 *= s1, x.Md2 *= s2;
      EXPECT_EQ(TextosResultado(Calc_Pilar(x, 2008, 0)).TxtRes1, "0,75") << s1 << " " << s2;
    }
}

// A column with no typed moment is checked about its thinner side too:
// the 25 x 50 column above with N 200, Md1 = Md2 = 0, 3.00 m. Minimum
// eccentricities 0.50/20 = 0.025 about h (5 t*m) and 0.02 about b (4 t*m).
// Across b the design eccentricity is the accidental one alone, e1/e2 = 1:
// nu = 200/208.33 = 0.96, lambda inf = 35 * sqrt((0.2/0.96)(1 + 0.24 *
// 0.25/0.02)) = 31.95 <= lambda = 3/(0.25/sqrt 12) = 41.57: the approximate
// method's ea (EHE-08 43.5.1) with beta 1.5 (four corner bars bend, the two
// middle bars on the axis: (d - d')^2/(4 is^2) = 1/(4/6)), eps_y = 41000/2e7
// = 0.00205, eps 0.004, ee = e2 = 0.02: 1.18 * 0.00605 * (0.25 + 0.4)/(0.25
// + 0.2) * 9/(50 * 0.072169) = 0.007139 * 1.4444 * 2.4942 = 0.02572 m.
// About b, M = 200 * (0.02 + 0.02572) = 9.144, K 52.083, Nc 208.33, beta'
// 0.324, the corner bars' omega 0.15828. At 0.80: mu = 0.14045, nu = 0.768
// (factor 0.88): (0.14045 - 0.55 * 0.768 * 0.232)/(0.88 * 0.324) = 0.14890
// <= 0.15828; at 0.81: mu = 0.14221, nu = 0.7776: (0.14221 - 0.09922)/0.28512
// = 0.16516 > 0.15828: 0.81 with Msg 39 (without ea 0.99; about h alone
// 1.15). By strain compatibility with the corner bars alone 0.76; with the
// two middle bars on the axis as well, where beta counts them, an
// independent integration of the parabola-rectangle reads 0.787: "0,79".
// Given by capacities only (no bar counts) and bent about b (the case above
// with Md1 8, Md2 7, one side bar of 8.2435 t): each main face still has a
// bar in each corner (EHE art. 54), of the smallest diameter typed, o16
// (8.2435 t, below half the face's 24.73): the side layer 8.2435 x 3 =
// 24.73 t, omega = 2 x 24.73/208.33 = 0.23741, the face's third bar at its
// middle: the side set bar mode rates with 3o16 a face. The side bar of
// unknown count stands at its face's middle, where the one bar a face
// stands: the capacities describe bar mode's section, and read its 0.905
// (the side bar left out read 0.79; the side bar alone 0.35).
TEST_F(CalcPilar, MinimumEccentricityAboutEitherSide) {
  EntradaPilar e = prueba::PilarA();
  e.ancho = 0.25, e.canto = 0.50;
  e.cap_armadura = {3 * prueba::kArea16 * 41000, 3 * prueba::kArea16 * 41000, 0, 0};
  e.num_barras = {0, 3, 3, 0, 0};
  e.Nd = 200, e.Md1 = 0, e.Md2 = 0;
  ResultadoPilar r = Calc_Pilar(e, 2008, 0);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_TRUE(r.reducida_al_ancho);
  EXPECT_NEAR(r.ExcentricidadAdicional[1], 0.02572, 1e-5);
  EXPECT_DOUBLE_EQ(r.ExcentricidadAdicional[0], 0.0);  // lambda 20.8 < 38.5 across h
  EXPECT_NEAR(r.MomentoCalculo, 9.144, 1e-3);
  EXPECT_EQ(TextosResultado(r).TxtRes1, "0,79");  // strain compatibility
  EXPECT_EQ(r.avisos.back(), AvisoPilar::GlobalInsuficiente);

  e.Nd = 50, e.Md1 = 8, e.Md2 = 7;
  e.longitud = 2.0;  // short (lambda 27.71 < 36.45 across b)
  e.cap_armadura[2] = prueba::kArea16 * 41000;
  e.num_barras = {0, 3, 3, 1, 0};
  const ResultadoPilar barras = Calc_Pilar(e, 2008, 0);
  e.num_barras = {};
  r = Calc_Pilar(e, 2008, 0);
  ASSERT_TRUE(r.calculado && barras.calculado) << r.rechazo;
  EXPECT_TRUE(r.reducida_al_ancho);
  EXPECT_NEAR(r.CuantiaDisponible, 0.23741, 5e-5);
  EXPECT_NEAR(r.CoefGlobal, barras.CoefGlobal, 1e-6);
  EXPECT_EQ(TextosResultado(r).TxtRes1, "0,90");
}

// Ties that do not exist never pass: no ties fail with their own warning
// whatever their spacing; a spacing of 0 for ties that exist is refused.
TEST_F(CalcPilar, TiesThatDoNotExist) {
  EntradaPilar e = prueba::PilarA();
  e.sin_cercos = true;
  e.sep_cercos = 0;
  ResultadoPilar r = Calc_Pilar(e, 2008, 0);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_FALSE(r.cercos_cumplen);
  EXPECT_EQ(TextosResultado(r).TxtRes3, Msg(27));
  EXPECT_EQ(TextoAvisoPilar(r.avisos.front(), r), Msg(1596));
  e.sin_cercos = false;
  e.sep_cercos = 0;
  r = Calc_Pilar(e, 2008, 0);
  EXPECT_FALSE(r.calculado);
  EXPECT_EQ(r.rechazo, Msg(1688));
}

// Adjacent bars: 45 x 45, 2o20 a face, ties o6, cover 30: a = 3.0 + 0.6 +
// 1.0 = 4.6 cm, 45 - 9.2 = 35.8 cm both ways (the bar count gave 19.5);
// three bars a face 17.9 across b, h still 35.8; one side bar halves it to
// 17.9; one bar a face spans b - 2a. 30 x 30 with 2o16 and o6: a 4.4, 21.2
// cm: the NCSE-02 20 cm line at 0.14 g, not the 30 cm one.
TEST_F(CalcPilar, SpacingOfAdjacentBars) {
  EXPECT_NEAR(SeparacionBarrasPilar(0.45, 0.45, 0.046, 2, 0), 0.358, 1e-12);
  EXPECT_NEAR(SeparacionBarrasPilar(0.45, 0.45, 0.046, 3, 0), 0.358, 1e-12);
  EXPECT_NEAR(SeparacionBarrasPilar(0.45, 0.45, 0.046, 3, 1), 0.179, 1e-12);
  EXPECT_NEAR(SeparacionBarrasPilar(0.45, 0.25, 0.046, 1, 0), 0.358, 1e-12);
  EXPECT_TRUE(std::isinf(SeparacionBarrasPilar(0.45, 0.45, 0.046, 0, 0)));
  EntradaPilar e = prueba::PilarA();
  e.separacion_barras = SeparacionBarrasPilar(0.30, 0.30, 0.044, 2, 0);
  const ResultadoPilar r = Calc_Pilar(e, 1998, 0.14f);
  EXPECT_EQ(r.avisos.front(), AvisoPilar::SeparacionSismo20);
  EXPECT_EQ(r.avisos.size(), 2u);  // and the slenderness line
}

// The accidental eccentricity in each direction, one at a time, the other
// moment kept (EHE art. 42.2.1). b 30, h 60, 4o20 on each main face (4 *
// 3.1416e-4 * 41000 = 51.522 t), 1o12 on each side face (4.637 t), ties o8,
// cover 30 (d' = 0.030 + 0.008 + 0.010 = 0.048), HA-25 (fcd 1666.67), 2.00
// m, N 300, M2 0. Nc = 0.18 * 1666.67 = 300, nu' = 1.0, beyond the list's
// peak -> beta 0.9; e_min(h) N = 0.03 * 300 = 9, e_min(b) N = 0.02 * 300 =
// 6. The side faces with one corner bar of each main face: 12.881 + 12.881
// + 4.637 = 30.398 t a face (omega 0.20265); d' 0.048. By strain
// compatibility (EHE art. 42.1, the faces' bars at their depths, the
// parabola-rectangle at fcd, bars at +-41000):
// - M1 11.9: (11.9, 0) about h on the main faces -> 1.15; (11.9, 6): 6/0.3
//   = 20 > 11.9/0.6 = 19.83, about b, M = 6 + 0.9 * 11.9 * 0.3/0.6 =
//   11.355 (depth 0.30, width 0.60): at 0.88, N 264, Mu 10.020 >= 0.88 *
//   11.355 = 9.992; at 0.89, N 267, Mu 9.754 < 10.106: 0.881 (onto h, M =
//   11.9 + 0.9 * 6 * 0.6/0.3 = 22.7, 0.899).
// - M1 12.1: (12.1, 6) loads h the more (20.17 > 20). A pair of two
//   moments bends both face sets (the weaker, the side faces) and is
//   reduced onto both sides, the worse governing. Onto h M = 12.1 + 0.9 * 6
//   * 0.6/0.3 = 22.9: at 0.89 Mu 20.948 >= 20.381, at 0.90 20.361 < 20.610:
//   0.897. Onto b M = 6 + 0.9 * 12.1 * 0.3/0.6 = 11.445: at 0.87, N 261,
//   Mu 10.279 >= 9.957; at 0.88 10.020 < 10.072: 0.879, which governs (a
//   little below 11.9's: more moment, a lower coefficient).
// - M1 20: (20, 6) onto h M = 20 + 0.9 * 6 * 2 = 30.8: at 0.81, N 243, Mu
//   25.228 >= 24.948; at 0.82 24.732 < 25.256: 0.814. Onto b M = 6 + 0.9 *
//   20 * 0.5 = 15.0: at 0.79, N 237, Mu 12.137 >= 11.850; at 0.80, N 240,
//   11.925 < 12.000: 0.798, which governs: "0,80".
// Those reductions onto b left out the main faces' middle bars (2o20 a
// face, 12.881 t each, at 0.034 either side of the axis across b), which
// the reinforcement factor counts: with them an independent integration of
// the parabola-rectangle reads 0.982 at 11.9, 0.979 at 12.1 ("0,98", still
// a little lower with more moment) and 0.876 at 20 ("0,88").
// Both directions are short: across b lambda = 2/(0.3/sqrt 12) = 23.09
// below its limit (e1/e2 = 1, e2 the pair's reduction onto b: at 12.1
// 11.445/300 = 0.03815, 35 * sqrt(0.2 * (1 + 0.24 * 0.3/0.03815)) = 26.60;
// at 20 0.05, 24.45); across h 11.55.
TEST_F(CalcPilar, AccidentalEccentricityEachDirectionInTurn) {
  EntradaPilar e = prueba::Pilar30x60();
  e.Nd = 300;
  struct Caso {
    double M1;
    const char* coef;
    bool al_ancho;
    double M;
    bool falla;
  } casos[] = {{11.9, "0,98", true, 11.355, true},
               {12.1, "0,98", true, 11.445, true},
               {20.0, "0,88", true, 15.0, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.M1);
    e.Md1 = c.M1;
    const ResultadoPilar r = Calc_Pilar(e, 2008, 0);
    ASSERT_TRUE(r.calculado) << r.rechazo;
    EXPECT_EQ(TextosResultado(r).TxtRes1, c.coef);
    EXPECT_EQ(r.par_esviada, 1);
    EXPECT_EQ(r.reducida_al_ancho, c.al_ancho);
    EXPECT_NEAR(r.MomentoCalculo, c.M, 1e-9);
    EXPECT_NEAR(r.Md2, 6.0, 1e-6);
    EXPECT_EQ(r.avisos.back() == AvisoPilar::GlobalInsuficiente, c.falla);
    EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), AvisoPilar::EsbeltezInferior), 1);
    EXPECT_EQ(r.ExcentricidadAdicional, (std::array<double, 2>{0, 0}));
  }
}

// The same column across the change of side of the pair (M1/0.6 = 0.02 N/0.3
// at M1 = 0.04 N: 11.2 t*m at N 280, 12.8 at 320): M1 from 11.0 to 13.0 by
// 0.05 t*m at N 280 ... 320 (nu' 0.93 ... 1.07, beta the peak's 0.9). Each
// reduction's coefficient falls as M1 grows, and the worse of the two is
// taken whichever side the moments load the more: the coefficient never
// rises with the moment.
TEST_F(CalcPilar, BiaxialPairNeverGainsAcrossTheChangeOfSide) {
  EntradaPilar e = prueba::Pilar30x60();
  for (double N : {280.0, 290.0, 300.0, 310.0, 320.0}) {
    e.Nd = N;
    double anterior = 5.0;
    bool lados[2] = {false, false};
    for (int i = 0; i <= 40; ++i) {
      e.Md1 = 11.0 + 0.05 * i;
      SCOPED_TRACE(testing::Message() << "N " << N << " M1 " << e.Md1);
      const ResultadoPilar r = Calc_Pilar(e, 2008, 0);
      ASSERT_TRUE(r.calculado) << r.rechazo;
      EXPECT_LE(r.CoefGlobal, anterior + 1e-9);
      anterior = r.CoefGlobal;
      // The moments load b the more below the switch, h above it.
      lados[e.Md1 / 0.6 > 0.02 * N / 0.3 ? 1 : 0] = true;
    }
    EXPECT_TRUE(lados[0] && lados[1]);
  }
}

// The slenderness limit of the plane of bending (EHE-08 art. 43.1.2). Edge
// column 25 x 50, 3o16 on each 25 cm face, HA-25, B 500 S, N 50 t (500
// kN), Md1 8, Md2 7 t*m (80, 70 kN*m), 6.96 m: lambda = 6.96/(0.25/sqrt 12)
// = 96.44. Both pairs reduce about b (7/0.25 = 28 > 8/0.5 = 16): nu' = 0.24
// -> beta 0.74 (0.7 + 0.4 * (0.8 - 0.7)), M = 7 + 0.74 * 8 * 0.25/0.5 =
// 9.96, e2 = 9.96/50 = 0.1992, e1 = e2 (the other end's moment unknown):
// with the side b of that bending lambda inf = 35 * sqrt((0.2/0.24)(1 + 0.24
// * 0.25/0.1992)) = 35 * sqrt(0.8333 * 1.30120) = 36.45. Typed 50 x 25
// with the moments swapped the same line. The approximate method then adds
// across b ea = (1 + 0.12 * 1.5)(0.00205 + 0.004)(0.25 + 20 * 0.14)/(0.25 +
// 10 * 0.14) * 6.96^2/(50 * 0.072169) = 0.007139 * 1.8485 * 13.424 = 0.1772
// m (ee = e2 = 7/50 = 0.14; beta 1.5, four of six bars at the bending
// faces).
TEST_F(CalcPilar, SlendernessLimitOfThePlaneOfBending) {
  EntradaPilar e = prueba::PilarA();
  e.ancho = 0.25, e.canto = 0.50;
  e.cap_armadura = {3 * prueba::kArea16 * 41000, 3 * prueba::kArea16 * 41000, 0, 0};
  e.num_barras = {0, 3, 3, 0, 0};
  e.longitud = 6.96;
  e.Nd = 50, e.Md1 = 8, e.Md2 = 7;
  EntradaPilar g = e;
  g.ancho = 0.50, g.canto = 0.25;
  g.cap_armadura = {2 * prueba::kArea16 * 41000, 2 * prueba::kArea16 * 41000,
                    prueba::kArea16 * 41000, 0};
  g.num_barras = {0, 2, 2, 1, 0};
  g.Md1 = 7, g.Md2 = 8;
  const ResultadoPilar r = Calc_Pilar(e, 2008, 0), q = Calc_Pilar(g, 2008, 0);
  ASSERT_TRUE(r.calculado && q.calculado);
  const std::string linea = Msg(419) + "96,44: Entre 36,45" + Msg(421);
  for (const ResultadoPilar* x : {&r, &q}) {
    EXPECT_DOUBLE_EQ(x->EsbeltezMecanica, 96.44);
    EXPECT_NEAR(x->EsbeltezLimite, 36.45, 5e-3);
    EXPECT_EQ(std::count(x->avisos.begin(), x->avisos.end(), AvisoPilar::EsbeltezIntermedia), 1);
    const auto t = TextosAvisosPilar(*x);
    EXPECT_NE(std::find(t.begin(), t.end(), linea), t.end());
  }
  EXPECT_NEAR(r.ExcentricidadAdicional[1], 0.1772, 1e-4);
  EXPECT_NEAR(q.ExcentricidadAdicional[0], 0.1772, 1e-4);
  EXPECT_EQ(TextosResultado(r).TxtRes1, TextosResultado(q).TxtRes1);
}

// The line names the worse class of the two directions. 25 x 50, 3o16 a
// main face (24.73 t), d' 0.044, N 50, Md1 20 (across h), Md2 0, 5.00 m;
// nu' = 50/208.33 = 0.24 -> beta 0.74 between the rows. Across b the design
// eccentricity is the accidental one: lambda = 5/(0.25/sqrt 12) = 69.28; the
// first-order pair (20, 1.0) reduced onto b gives M = 1 + 0.74 * 20 *
// 0.25/0.5 = 8.4, e2 = 0.168: 35 * sqrt((0.2/0.24)(1 + 0.24 * 0.25/0.168)) =
// 37.22, slender, so
// ea = 1.18 * 0.00605 * (0.25 + 0.4)/(0.25 + 0.2) * 25/(50 * 0.072169) =
// 0.07144 m (beta 1.5; ee = 0.02). The pair (20, 50 * (0.02 + 0.07144) =
// 4.572), both face sets bending: the side faces' 8.2435 + 8.2435 = 16.487
// t each (omega 0.15827). Onto h M = 20 + 0.74 * 4.572 * 0.5/0.25 = 26.767;
// by strain compatibility (depth 0.50, width 0.25, d' 0.044) at 0.42, N 21,
// Mu 11.362 >= 0.42 * 26.767 = 11.242; at 0.43, N 21.5, Mu 11.458 < 11.510:
// 0.427. Onto b M = 4.572 + 0.74 * 20 * 0.5 = 11.972 (depth 0.25): at 0.43
// Mu 5.193 >= 5.148, at 0.44 5.235 < 5.268: 0.436. The reduction onto h
// governs, though across h lambda 34.64 is short: the line reads across b.
// Those ratings left out the main faces' middle bars (8.2435 t each),
// which beta across b counts; with them on the axis an independent
// integration of the parabola-rectangle reads 0.584 onto h: "0,58".
TEST_F(CalcPilar, TheWorseSlendernessClassIsNamed) {
  EntradaPilar e = prueba::PilarA();
  e.ancho = 0.25, e.canto = 0.50;
  e.cap_armadura = {3 * prueba::kArea16 * 41000, 3 * prueba::kArea16 * 41000, 0, 0};
  e.num_barras = {0, 3, 3, 0, 0};
  e.longitud = 5.0;
  e.Nd = 50, e.Md1 = 20, e.Md2 = 0;
  const ResultadoPilar r = Calc_Pilar(e, 2008, 0);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_FALSE(r.reducida_al_ancho);
  EXPECT_NEAR(r.MomentoCalculo, 26.767, 1e-3);
  EXPECT_EQ(TextosResultado(r).TxtRes1, "0,58");  // strain compatibility
  EXPECT_NEAR(r.ExcentricidadAdicional[1], 0.07144, 1e-5);
  EXPECT_TRUE(r.esbeltez_al_ancho);
  EXPECT_DOUBLE_EQ(r.EsbeltezMecanica, 69.28);
  EXPECT_NEAR(r.EsbeltezLimite, 37.22, 5e-3);
  EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), AvisoPilar::EsbeltezIntermedia), 1);
}

// The lower slenderness limit takes C by where the bars stand (EHE-08 art.
// 43.1.2: 0.24 on the two faces that bend, 0.20 equal on all four, 0.16 on
// the faces along the bending plane). 30 x 30, HA-25 (fcd 1666.67), fyd
// 41000, N 75 t, no moment, 3.90 m: nu = 75 / (0.09 x 1666.67) = 0.5, e2 =
// e_min = 0.02 both ways, e1 = e2, lambda = 3.90 / (0.3 / sqrt 12) = 45.03.
// - Two o16 a main face, nothing on the sides (beta 1): the limit with the
//   four-face 0.20 (0.24 is not taken), 35 x sqrt(0.2 / 0.5 x (1 + 0.24 x
//   0.3 / 0.02)) = 35 x sqrt(0.4 x 4.6) = 47.48: short both ways.
// - Two o12 a main face (the corners) and three o20 on each side face:
//   bent across h the side faces carry the bars, beta = 1 / ((4 x 1.131e-4
//   + 6 x 3.1416e-4 / 6) / (4 x 1.131e-4 + 6 x 3.1416e-4)) = 2.3374e-3 /
//   7.6659e-4 = 3.049, the side-face class: 35 x sqrt(0.16 / 0.5 x 4.6) =
//   35 x 1.21326 = 42.46 <= 45.03, slender across h, ea = (1 + 0.12 x
//   3.049)(0.00205 + 0.004)(0.3 + 0.4)/(0.3 + 0.2) x 3.9^2 / (50 x
//   0.0866025) = 1.36589 x 0.00605 x 1.4 x 3.51259 = 0.04064 m. (With C
//   0.20 for every layout it read 47.48 and called the column short, no
//   ea: the design moment 75 x 0.02 = 1.5 t*m where the clause asks 75 x
//   0.06064 = 4.548.) Across b those bars bend on their own faces: short.
// The sound bound rebuilds it from the typed fyk (eps_y 50000 / 1.15 / 2e7
// = 0.0021739): 1.36589 x 0.0061739 x 1.4 x 3.51259 = 0.04147 m across h
// for the side-face bars; for the bending-face bars it keeps the clause's
// largest C, 35 x sqrt(0.24 / 0.5 x 4.6) = 52.01: short.
TEST_F(CalcPilar, SlendernessLimitByWhereTheBarsStand) {
  const double a12 = prueba::kArea16 * 144.0 / 256.0, a20 = prueba::kArea16 * 400.0 / 256.0;
  struct Caso {
    const char* que;
    std::array<double, 4> cap;
    std::array<int, 5> barras;
    double limite, ea_h, ea_cota;
  };
  const Caso casos[] = {
      {"bars on the bending faces", {2 * prueba::kArea16 * 41000, 2 * prueba::kArea16 * 41000, 0, 0},
       {0, 2, 2, 0, 0}, 47.476, 0.0, 0.0},
      {"bars along the bending plane", {2 * a12 * 41000, 2 * a12 * 41000, 3 * a20 * 41000, 0},
       {0, 2, 2, 3, 0}, 42.464, 0.04064, 0.04147},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaPilar e = prueba::PilarA();
    e.cap_armadura = c.cap;
    e.num_barras = c.barras;
    e.longitud = 3.90;
    e.Nd = 75, e.Md1 = 0, e.Md2 = 0;
    const ResultadoPilar r = Calc_Pilar(e, 2008, 0);
    ASSERT_TRUE(r.calculado) << r.rechazo;
    EXPECT_DOUBLE_EQ(r.EsbeltezMecanica, 45.03);
    EXPECT_NEAR(r.EsbeltezLimite, c.limite, 5e-3);
    EXPECT_NEAR(r.ExcentricidadAdicional[0], c.ea_h, 1e-5);
    EXPECT_DOUBLE_EQ(r.ExcentricidadAdicional[1], 0.0);
    EXPECT_NEAR(ExcentricidadAdicionalCota(CotaDePilar(e, r, 2008), 0, 0, 3.90), c.ea_cota, 1e-5);
  }
}

// Tie spacing by every limit of EHE art. 42.3.1: 15 times the thinnest bar,
// the smaller side and 30 cm. 30 x 30 with 3o25 a face (15 * 25 mm = 37.5
// cm), ties o8 at 35 cm: above min(30, 30) = 30 cm, warned once. 25 x 25
// with o20 bars (15 * 20 = 30 cm) at 28 cm, or o25 bars at 35 cm: above
// min(25, 30) = 25 cm, once, naming 25. 30 cm exactly passes.
TEST_F(CalcPilar, TieSpacingByEveryLimit) {
  struct Caso {
    double lado, diam, sep;
    std::vector<AvisoPilar> avisos;
  } casos[] = {
      {0.30, 25, 35, {AvisoPilar::SeparacionCercos30}},
      {0.25, 20, 28, {AvisoPilar::SeparacionCercosLado}},
      {0.25, 25, 35, {AvisoPilar::SeparacionCercosLado}},
      {0.30, 25, 30, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sep);
    EntradaPilar e = prueba::PilarA();
    e.ancho = e.canto = c.lado;
    e.diam_barra_max = e.diam_barra_min = c.diam;
    e.diam_cercos = 8;
    e.sep_cercos = c.sep;
    const ResultadoPilar r = Calc_Pilar(e, 2008, 0);
    ASSERT_TRUE(r.calculado) << r.rechazo;
    std::vector<AvisoPilar> cercos;
    for (AvisoPilar a : r.avisos)
      if (a >= AvisoPilar::DiametroCercos && a <= AvisoPilar::SinCercos) cercos.push_back(a);
    EXPECT_EQ(cercos, c.avisos);
    EXPECT_EQ(TextosResultado(r).TxtRes3, c.avisos.empty() ? Msg(294) : Msg(27));
    if (!c.avisos.empty()) {
      EXPECT_EQ(TextoAvisoPilar(c.avisos.front(), r),
                Msg(1617) + " " + (c.lado == 0.30 ? "30" : "25,00") + " cm");
    }
  }
  EXPECT_EQ(TextoAvisoPilar(AvisoPilar::SeparacionCercos30, ResultadoPilar{}), Msg(1617) + " 30 cm");
}

// A pair of two moments bends both face sets: it is rated with the weaker
// whichever side it reduces onto, so more axial force never turns it onto a
// stronger set. EHE-98, HA-20 (fcd 1333.33), B 400 S (fyd 41000/1.15 =
// 35652), 30 x 30, 2.00 m (short), face 1 3o16 (21.505 t), face 2 2o8
// (3.584 t), ties o6 at 10, d' 0.044, Md1 1.80. Nc 120, K 36, beta' 0.35333.
// Main faces omega = 2 * 3.584/120 = 0.05974; side faces (one corner bar of
// each face) 2 * (7.168 + 1.792)/120 = 0.14934.
// - Nd 89.9 (e_min N = 1.798 < 1.80): pair (1.80, 1.798) about h, nu' 0.749
//   beyond the list's peak -> beta 0.9, M = 1.80 + 0.9 * 1.798 = 3.4182. By
//   strain compatibility (each main face at its place, d' 0.044; block
//   0.85 * 1333.33 = 1133.33), the weaker sense face 2 compressed: face 1's
//   extra steel moves the plastic centre towards it, away from the
//   compressed face. At 0.88, N 79.11, Mu 3.032 >= 0.88 * 3.4182 = 3.008;
//   at 0.89, N 80.01, Mu 2.955 < 3.042: 0.882, "0,88" with Msg 39 (the
//   weaker face on both faces read 0.886, "0,89": at 0.88 Mu 3.076).
// - Nd 90.1 (1.802 > 1.80): pair (1.80, 1.802) about b, M = 1.802 + 0.9 *
//   1.80 = 3.422; on the side faces it read far more; on the main faces,
//   face 2 compressed, 0.880, "0,88" with Msg 39.
TEST_F(CalcPilar, BiaxialPairOnTheWeakerFaces) {
  EntradaPilar e = prueba::PilarA();
  const double fyd = 41000 / 1.15, a8 = 3.14159265358979 * 0.004 * 0.004;
  e.cap_armadura = {3 * prueba::kArea16 * fyd, 2 * a8 * fyd, 0, 0};
  e.num_barras = {0, 3, 2, 0, 0};
  e.Fck = 2000, e.Fyk = 41000, e.Fcd = 2000 / 1.5, e.Fyd = fyd;
  e.diam_barra_max = 16, e.diam_barra_min = 8;
  e.sep_cercos = 10;
  e.longitud = 2.0;
  e.Md1 = 1.80;
  for (const auto& [N, coef] : {std::pair{89.9, "0,88"}, std::pair{90.1, "0,88"}}) {
    e.Nd = N;
    const ResultadoPilar r = Calc_Pilar(e, 1998, 0.0f);
    ASSERT_TRUE(r.calculado) << r.rechazo;
    EXPECT_EQ(TextosResultado(r).TxtRes1, coef) << N;  // strain compatibility
    EXPECT_NEAR(r.CuantiaDisponible, 0.05974, 5e-5) << N;
    EXPECT_EQ(r.avisos.back(), AvisoPilar::GlobalInsuficiente) << N;
  }
  double anterior = 10.0;
  for (int i = 850; i <= 950; ++i) {  // 85.0 to 95.0 t by 0.1
    e.Nd = i / 10.0;
    const double g = Calc_Pilar(e, 1998, 0.0f).CoefGlobal;
    EXPECT_LE(g, anterior) << e.Nd;
    anterior = g;
  }
}

// A thinner or weaker section never reads safer in biaxial bending, whatever
// its reduced axial force nu' = N/(h b fcd) does to beta. PilarEsviado (30 x
// 30, 3o20 a main face, the side faces' corner bars 25.133 t, d' 0.046, N
// 66, M 8 and 8, short), EHE-08, the pair of the two moments rated on the
// weaker (side) faces:
// - 30 x 30, HA-25: nu' = 66/150 = 0.44, past the list's peak: beta 0.9, M
//   = 8 + 0.9 * 8 = 15.2 onto either side. Strain compatibility (fcd 1666.67,
//   bars at +-40000): at 0.63, N 41.58, Mu 9.665 >= 0.63 * 15.2 = 9.576; at
//   0.64, N 42.24, Mu 9.715 < 9.728: 0.639, "0,64".
// - b 29: nu' = 66/145 = 0.455, beta 0.9; onto h (depth 0.30) M = 8 + 0.9 *
//   8 * 0.30/0.29 = 15.448: 0.619; onto b (depth 0.29) M = 8 + 0.9 * 8 *
//   0.29/0.30 = 14.96: at 0.60, N 39.6, Mu 9.062 >= 8.976; at 0.61, N 40.26,
//   9.111 < 9.126: 0.609, "0,61".
// - HA-20 (fcd 1333.33): nu' = 66/120 = 0.55, beta 0.9, M 15.2: at 0.60, N
//   39.6, Mu 9.153 >= 9.120; at 0.61 9.184 < 9.272: 0.603, "0,60".
// The list read row by row gave 0.9, 0.8 and 0.7 (0.639 -> 0.658 and 0.691:
// both weaker sections read safer); its rows drawn between, 0.86, 0.845 and
// 0.75, still let HA-20 read 0.667 above HA-25's 0.659.
// Those ratings left out the main faces' middle bars (12.566 t each on the
// axis of the bending across b), which the reinforcement factor counts;
// with them the side faces hold (an independent integration of the
// parabola-rectangle) 0.674, 0.646 and 0.616: "0,67", "0,65", "0,62", in
// the same order.
TEST_F(CalcPilar, BiaxialThinnerOrWeakerSectionNeverReadsSafer) {
  struct Caso {
    const char* que;
    double ancho, Fck, coef;
    const char* caja;
  } casos[] = {{"30 x 30 HA-25", 0.30, 2500, 0.674, "0,67"},
               {"b 29", 0.29, 2500, 0.646, "0,65"},
               {"HA-20", 0.30, 2000, 0.616, "0,62"}};
  double base = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaPilar e = prueba::PilarEsviado();
    e.ancho = c.ancho;
    e.Fck = c.Fck, e.Fcd = c.Fck / 1.5;
    const ResultadoPilar r = Calc_Pilar(e, 2008, 0);
    ASSERT_TRUE(r.calculado) << r.rechazo;
    EXPECT_NEAR(r.CoefGlobal, c.coef, 0.003);
    EXPECT_EQ(TextosResultado(r).TxtRes1, c.caja);
    EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), AvisoPilar::EsbeltezInferior), 1);
    if (base == 0) base = r.CoefGlobal;
    EXPECT_LT(r.CoefGlobal, base + 1e-12);
  }
}

// EHE art. 43.1.2 admits the approximate method below lambda 100 and no
// column above 200: from lambda 100 on the additional eccentricity is kept
// and the column fails with Msg 39 whatever its load factor. Column (a), 30
// x 30, 2o16 a face, HA-25, B 500 S, N 62.85, Md1 2 (typed, above e_min N =
// 1.257): nu = 0.419, e2 = 2/62.85 = 0.03182 = ee (e1 = e2).
// - 8.00 m (lambda 8/0.086603 = 92.38), EHE-08: ea across h (beta 1) = 1.12
//   * 0.00605 * (0.3 + 0.6364)/(0.3 + 0.3182) * 64/(50 * 0.086603) = 0.006776
//   * 1.5147 * 14.780 = 0.1517 m, across b (ee 0.02, lambda inf 51.86) =
//   0.006776 * 1.4 * 14.780 = 0.1402 m; the pair (2 + 62.85 * 0.1517,
//   1.257 + 62.85 * 0.1402) = (11.534, 10.069) about h, M = 11.534 + 0.9 *
//   10.069 = 20.597, omega 0.21983, K 45: at 0.30 mu 0.13731, nu 0.1257:
//   (0.13731 - 0.55 * 0.1257 * 0.8743)/0.35333 = 0.21752 <= 0.21983; at 0.31
//   (0.14189 - 0.55 * 0.12989 * 0.87011)/0.35333 = 0.22565: 0.31, Msg 39.
// - 9.00 m (lambda 103.92): ea 0.1920 / 0.1775, (14.067, 12.410), M =
//   25.236: at 0.23 (0.12899 - 0.55 * 0.09637 * 0.90363)/0.35333 = 0.22950 >
//   0.21983: 0.23 with Msg 422 and Msg 39 (dropping ea read 2.02).
// A light column, N 5, Md1 0.2, at 9.00 m holds more than 3 times its load
// and still fails: the box reads "No cumple".
TEST_F(CalcPilar, NoPassAtSlenderness100OrMore) {
  struct Tipo {
    const char* que;
    EntradaPilar e;
  };
  EntradaPilar biaxial = prueba::PilarA();
  biaxial.Md2 = 1.5;
  const Tipo tipos[] = {{"rectangle", prueba::PilarA()}, {"biaxial", biaxial},
                        {"circle", prueba::PilarC()}};
  for (int ehe : {1998, 2008})
    for (const Tipo& t : tipos) {
      SCOPED_TRACE(std::string(t.que) + " " + std::to_string(ehe));
      EntradaPilar e = t.e;
      double anterior = 10.0;
      for (int i = 28; i <= 84; ++i) {  // 7.00 to 21.00 m by 0.25
        e.longitud = i / 4.0;
        const ResultadoPilar r = Calc_Pilar(e, ehe, 0.0f);
        ASSERT_TRUE(r.calculado) << r.rechazo;
        EXPECT_LE(r.CoefGlobal, anterior) << e.longitud;
        anterior = r.CoefGlobal;
        if (r.EsbeltezMecanica >= 100.0) {
          EXPECT_GT(r.ExcentricidadAdicional[0], 0.0) << e.longitud;
          EXPECT_EQ(r.avisos.back(), AvisoPilar::GlobalInsuficiente) << e.longitud;
          const std::string caja = TextosResultado(r).TxtRes1;
          EXPECT_TRUE(caja == Msg(295) || r.CoefGlobal < 1.0) << e.longitud << " " << caja;
        }
      }
    }
  for (int ehe : {1998, 2008}) {
    EntradaPilar e = prueba::PilarA();
    e.longitud = 8.0;
    ResultadoPilar r = Calc_Pilar(e, ehe, 0.0f);
    if (ehe == 2008) {
      EXPECT_NEAR(r.ExcentricidadAdicional[0], 0.1517, 1e-4);
      EXPECT_NEAR(r.ExcentricidadAdicional[1], 0.1402, 1e-4);
    }
    // Strain compatibility: EHE-98 0.31, EHE-08 0.28; at 9.00 m 0.23, 0.21.
    EXPECT_EQ(TextosResultado(r).TxtRes1, ehe == 1998 ? "0,31" : "0,28");
    e.longitud = 9.0;
    r = Calc_Pilar(e, ehe, 0.0f);
    EXPECT_EQ(TextosResultado(r).TxtRes1, ehe == 1998 ? "0,23" : "0,21");
    const auto avisos = TextosAvisosPilar(r);
    EXPECT_NE(std::find(avisos.begin(), avisos.end(), Msg(419) + "103,92" + Msg(422)),
              avisos.end());
    EXPECT_EQ(avisos.back(), Msg(39));
    e.Nd = 5, e.Md1 = 0.2;
    r = Calc_Pilar(e, ehe, 0.0f);
    EXPECT_GT(r.CoefGlobal, 3.0);
    EXPECT_EQ(TextosResultado(r).TxtRes1, Msg(295));
    EXPECT_EQ(r.avisos.back(), AvisoPilar::GlobalInsuficiente);
    const std::vector<LineaListadoPilar> L = Listado_pilares(e, r, {}, ehe, 1);
    EXPECT_NE(std::find(L.begin(), L.end(), LineaListadoPilar{"Tex1", Msg(438), Msg(295)}),
              L.end());
  }
}

// A work whose seismic action was never calculated (AcSismo -1) says so.
// 30 x 50, cover 25, ties o6, 3o20 on each 50 cm side (the corner bars
// and one side bar): a = 2.5 + 0.6 + 1.0 = 4.1 cm, bars (50 - 8.2)/2 = 20.9
// cm apart along h and 30 - 8.2 = 21.8 across b: at 0.20 g the NCSE-02 15
// cm warning; at -1 the new warning and no NCSE-02 line.
TEST_F(CalcPilar, SeismicActionNeverCalculated) {
  EntradaPilar e = prueba::PilarA();
  e.ancho = 0.30, e.canto = 0.50;
  e.separacion_barras = SeparacionBarrasPilar(0.30, 0.50, 0.041, 2, 1);
  EXPECT_NEAR(e.separacion_barras, 0.218, 1e-12);
  ResultadoPilar r = Calc_Pilar(e, 2008, 0.20f);
  EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), AvisoPilar::SeparacionSismo15), 1);
  EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), AvisoPilar::SismoSinCalcular), 0);
  r = Calc_Pilar(e, 2008, -1.0f);
  EXPECT_EQ(r.avisos.front(), AvisoPilar::SismoSinCalcular);
  EXPECT_EQ(TextoAvisoPilar(r.avisos.front(), r), Msg(1766));
  EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), AvisoPilar::SeparacionSismo15), 0);
  EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), AvisoPilar::SeparacionEHE), 0);
}

// The axial coefficient takes the concrete at the stress block's plateau,
// 0.85·fcd under EHE-98 (art. 39.5): PilarA (30 × 30, 2Ø16 a face, steel at
// the cap held here, 41000 t/m2: 32.97 t; at 40000 32.17) under N 170 t, no
// moment.
//   EHE-98: (0.85·150 + 32.97)/170 = 0.944 (at 40000 0.939), Msg 38
//   EHE-08: (150 + 32.97)/170 = 1.076 (at 40000 1.072)
TEST_F(CalcPilar, AxialCoefficientTakesTheBlockFactor) {
  for (const auto& [ehe, coef, avisa] :
       {std::tuple{1998, 0.944, true}, std::tuple{2008, 1.076, false}}) {
    SCOPED_TRACE(ehe);
    EntradaPilar e = prueba::PilarA();
    e.Nd = 170, e.Md1 = 0;
    const ResultadoPilar r = Calc_Pilar(e, ehe, 0.0f);
    ASSERT_TRUE(r.calculado) << r.rechazo;
    EXPECT_NEAR(r.CapHormigon, ehe == 1998 ? 127.5 : 150.0, 1e-3);
    EXPECT_NEAR(r.CoefAxil, coef, 0.02);
    EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), AvisoPilar::AxilInsuficiente),
              avisa ? 1 : 0);
  }
}

// A typed moment at or below e_min·N keeps its second-order part: EHE art.
// 43.5 adds ea to the eccentricity each slender direction has, so the pair
// that keeps the typed moment takes M + N·ea (Md1 0: the accidental
// eccentricity alone, in its own pair). PilarA at 6.00 m: lambda = 6/(0.30/
// sqrt 12) = 69.28, N 62.85, e_min·N = 1.257, Md2 0, beta 1, ee = e2 = 0.02
// (the raised moment), (h + 20 ee)/(h + 10 ee) = 0.70/0.50:
//   EHE-98: ea = 1.12·(0.00205 + 0.0035)·1.4·36/(50·0.086603) = 0.07236 m,
//     N·ea = 4.548: Md1 1.25 gives the pair (1.25 + 4.548, 1.257 + 4.548) =
//     (5.80, 5.80), which the simplified interaction rated at 0.68, strain
//     compatibility (EHE art. 42.1) at 0.705.
//   EHE-08: ea = 1.12·(0.00205 + 0.004)·1.4·36/4.3301 = 0.07886, N·ea =
//     4.956: (6.21, 6.21), rated 0.75 by the simplified interaction, lower
//     by strain compatibility.
// Stepped 0 → 2.00 the coefficient never rises (the old rule read 1.29 /
// 1.11 at 1.25, then 0.75 / 0.68 at 1.26).
TEST_F(CalcPilar, SmallTypedMomentKeepsItsSecondOrderPart) {
  struct Edicion {
    int ehe;
    double Nea, limite;
  } ediciones[] = {{1998, 4.548, 0.71}, {2008, 4.956, 0.76}};
  for (const Edicion& ed : ediciones) {
    double anterior = 10.0;
    for (double M : {0.0, 0.50, 1.00, 1.25, 1.26, 2.00}) {
      SCOPED_TRACE(testing::Message() << ed.ehe << " Md1 " << M);
      EntradaPilar e = prueba::PilarA();
      e.longitud = 6.0;
      e.Md1 = M, e.Md2 = 0;
      const ResultadoPilar r = Calc_Pilar(e, ed.ehe, 0.0f);
      ASSERT_TRUE(r.calculado) << r.rechazo;
      EXPECT_LE(r.CoefGlobal, anterior);
      anterior = r.CoefGlobal;
      if (M == 1.25) {
        EXPECT_NEAR(r.ExcentricidadAdicional[0] * 62.85, ed.Nea, 0.005);
        EXPECT_NEAR(r.Md1, std::max(1.25, 1.257) + ed.Nea, 0.01);
        EXPECT_NEAR(r.Md2, 1.257 + ed.Nea, 0.01);
        EXPECT_LE(r.CoefGlobal, ed.limite);
        EXPECT_EQ(r.avisos.back(), AvisoPilar::GlobalInsuficiente);
      }
    }
  }
}

// Column (a) at 6.00 m with a moment just above e_min·N = 0.02 x 62.85 =
// 1.257 t·m typed in either direction and of either sign, under both
// editions: the typed direction keeps its second-order part in both pairs,
// the other takes e_min·N with its own, and the four read alike (the
// section is square, beta 1 both ways: each direction's bars on its two
// faces). By the approximate method, i_c = 0.30/sqrt 12 = 0.0866025,
// l0^2/(50 i_c) = 36/4.330127 = 8.313843, eps_y = 41000/2e7 = 0.00205:
//   typed, e2 = 1.26/62.85 = 0.0200477, (0.30 + 20 e2)/(0.30 + 10 e2) =
//   0.700955/0.500477 = 1.400570;
//   EHE-08 (eps_y + 0.004): N ea = 62.85 x 1.12 x 0.00605 x 1.400570 x
//   8.313843 = 4.9589; EHE-98 (eps_y + 0.0035): 62.85 x 1.12 x 0.00555 x
//   1.400570 x 8.313843 = 4.5491;
//   the other direction, e2 = 0.02, ratio 0.70/0.50 = 1.4: EHE-08 4.9569,
//   EHE-98 4.5473.
// The governing pair: the typed 1.26 + N ea with the other's 1.257 + N ea.
TEST_F(CalcPilar, ATypedMomentOfEitherSignOrDirectionKeepsItsSecondOrderPart) {
  struct Edicion {
    int ehe;
    double Nea_tecleado, Nea_otro;
  } ediciones[] = {{2008, 4.9589, 4.9569}, {1998, 4.5491, 4.5473}};
  for (const Edicion& ed : ediciones) {
    double coef = -1;
    for (int dir : {0, 1})
      for (double signo : {1.0, -1.0}) {
        SCOPED_TRACE(testing::Message() << ed.ehe << " direction " << dir << " sign " << signo);
        EntradaPilar e = prueba::PilarA();
        e.longitud = 6.0;
        e.Md1 = dir == 0 ? 1.26 * signo : 0;
        e.Md2 = dir == 1 ? 1.26 * signo : 0;
        const ResultadoPilar r = Calc_Pilar(e, ed.ehe, 0.0f);
        ASSERT_TRUE(r.calculado) << r.rechazo;
        EXPECT_NEAR(r.ExcentricidadAdicional[dir] * 62.85, ed.Nea_tecleado, 0.002);
        EXPECT_NEAR(r.ExcentricidadAdicional[1 - dir] * 62.85, ed.Nea_otro, 0.002);
        const double tecleado = dir == 0 ? r.Md1 : r.Md2, otro = dir == 0 ? r.Md2 : r.Md1;
        EXPECT_NEAR(tecleado, 1.26 + ed.Nea_tecleado, 0.003);
        EXPECT_NEAR(otro, 1.257 + ed.Nea_otro, 0.003);
        if (coef < 0) coef = r.CoefGlobal;
        EXPECT_NEAR(r.CoefGlobal, coef, 1e-9);
      }
  }
}

// The slenderness is classed unrounded and shown with 2 decimals: under
// EHE-98 (lambda inf 35) 3.0309 m gives 3.0309·sqrt(12)/0.30 = 34.998, short
// though shown 35,00; 3.0312 m gives 35.001, slender.
TEST_F(CalcPilar, SlendernessClassedUnrounded) {
  for (const auto& [L, aviso] : {std::pair{3.0309, AvisoPilar::EsbeltezInferior},
                                 std::pair{3.0312, AvisoPilar::EsbeltezIntermedia}}) {
    SCOPED_TRACE(L);
    EntradaPilar e = prueba::PilarA();
    e.longitud = L;
    const ResultadoPilar r = Calc_Pilar(e, 1998, 0.0f);
    ASSERT_TRUE(r.calculado) << r.rechazo;
    EXPECT_DOUBLE_EQ(r.EsbeltezMecanica, 35.0);
    EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), aviso), 1);
    EXPECT_EQ(r.ExcentricidadAdicional[0] > 0, aviso == AvisoPilar::EsbeltezIntermedia);
  }
}

// The columns rate each reduced pair by strain compatibility (EHE art.
// 42.1): a grid of ν 0.2–1.0 and 2Ø12…2Ø25 a face on PilarA (short, e 5
// cm, EHE-98 and EHE-08) never reads above the strain-compatibility factor
// of its first pair, the faces' bars at their depths. The simplified
// interaction's concrete term, fitted to the 0.85·fcd block, stood 10–25 %
// above it under EHE-08.
TEST_F(CalcPilar, RectangleNeverAboveStrainCompatibility) {
  for (int ehe : {1998, 2008})
    for (int diam : {12, 16, 20, 25})
      for (double nu : {0.2, 0.4, 0.6, 0.8, 1.0}) {
        SCOPED_TRACE(testing::Message() << ehe << " 2Ø" << diam << " ν" << nu);
        EntradaPilar e = prueba::PilarA();
        e.longitud = 2.0;
        const double cara = 2 * 3.14159265358979 * diam * diam / 4e6 * 41000;
        e.cap_armadura = {cara, cara, 0, 0};
        e.diam_barra_max = e.diam_barra_min = diam;
        e.recub = 0.030 + 0.006 + diam / 2000.0;
        e.Nd = nu * 150;
        e.Md1 = 0.05 * e.Nd;
        const ResultadoPilar r = Calc_Pilar(e, ehe, 0.0f);
        ASSERT_TRUE(r.calculado) << r.rechazo;
        SeccionInteraccion s;
        s.ancho = s.canto = 0.30;
        s.fcd = e.Fcd;
        s.alfa = ehe == 1998 ? 0.85 : 1.0;
        s.fyd = 41000;
        s.barras = {{0.15 - e.recub, cara}, {e.recub - 0.15, cara}};
        EXPECT_LE(r.CoefGlobal, FactorCargaInteraccion(s, e.Nd, e.Md1) + 0.01);
      }
}

// A main face of one bar has it at its middle: bent across b it stands on
// the axis, no corner of the side faces. Column (a), 30 x 30, face 1 2o16,
// face 2 1o16 (8.2435 t a bar), N 62.85, no typed moment, 6.00 m (lambda
// 6/0.086603 = 69.28 above 35 * sqrt((0.2/0.419)(1 + 0.24 * 0.3/0.02)) =
// 51.86 either way: slender in both planes).
// - Across b the side faces bend with face 1's two corner bars, one each:
//   omega = 2 * 8.2435/150 = 0.10991 (counting face 2's bar as a corner of
//   both side faces gave 0.21983, a bar twice); across h the weaker face
//   2 * 8.2435/150 = 0.10991 as well.
// - beta across b: the two corner bars at the faces (16.487 t), face 2's bar
//   on the axis: is^2 = 16.487/24.730 (d - d')^2/4, beta = 1.5 (the bar
//   counted twice as a corner left -8.24 t between them: beta 0.81, below
//   the code's least, 1); across h the bars stand on the two bending faces:
//   beta 1.
// - ea across b (EHE-08 art. 43.5.1, ee = e_min = 0.02, eps_y 0.00205, eps
//   0.004): 1.18 * 0.00605 * (0.3 + 0.4)/(0.3 + 0.2) * 36/(50 * 0.086603) =
//   0.007139 * 1.4 * 8.3138 = 0.08310 m; across h, 1.12 * ...: 0.07887 m.
//   The same omega and the larger ea: the pair across b governs.
TEST_F(CalcPilar, AFaceOfOneBarHasNoCorner) {
  EntradaPilar e = prueba::PilarA();
  e.cap_armadura = {2 * prueba::kArea16 * 41000, prueba::kArea16 * 41000, 0, 0};
  e.num_barras = {0, 2, 1, 0, 0};
  e.longitud = 6.0;
  e.Md1 = 0;
  const ResultadoPilar r = Calc_Pilar(e, 2008, 0);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_NEAR(r.FactorArmado[1], 1.5, 1e-9);
  EXPECT_NEAR(r.FactorArmado[0], 1.0, 1e-9);
  EXPECT_NEAR(r.ExcentricidadAdicional[1], 0.08310, 5e-5);
  EXPECT_NEAR(r.ExcentricidadAdicional[0], 0.07887, 5e-5);
  EXPECT_TRUE(r.reducida_al_ancho);
  EXPECT_NEAR(r.CuantiaDisponible, 0.10991, 5e-5);
}

// More axial force raises the load factor exactly while the failure lies
// below the balance point of the section rated: under a fixed moment the
// factor is Mu(gN)/M. Column (a), 2o16 a face (16.487 t a layer at fyd
// 41000, yield 2.05 per mil), d 0.256, short at 2.00 m, Md1 4: x_lim =
// 0.0035/0.00555 * 0.256 = 0.16144, the block 0.80952 * 0.16144 * 0.30 *
// 1666.67 = 65.35 t, the compressed bars at 3.5 (0.16144 - 0.044)/0.16144 =
// 2.55 per mil, yielded, cancel the tension bars: balance at 65.35 t. N 20
// fails far below it (the factor rises with 5 % more N); N 150 fails above
// (it falls): the harness's condition for the declared rise.
TEST_F(CalcPilar, MoreAxialForceRaisesTheFactorOnlyBelowTheBalancePoint) {
  EntradaPilar e = prueba::PilarA();
  e.longitud = 2.0;
  e.Md1 = 4;
  for (double N : {20.0, 150.0}) {
    SCOPED_TRACE(N);
    e.Nd = N;
    const ResultadoPilar r = Calc_Pilar(e, 2008, 0);
    EntradaPilar m = e;
    m.Nd = 1.05 * N;
    const ResultadoPilar s = Calc_Pilar(m, 2008, 0);
    ASSERT_TRUE(r.calculado && s.calculado);
    const bool bajo = r.CoefGlobal * N < 65.35;
    EXPECT_EQ(PilarBajoElEquilibrio(e, r), bajo);
    EXPECT_EQ(bajo, N < 100);
    if (bajo) {
      EXPECT_GT(s.CoefGlobal, r.CoefGlobal);
    } else {
      EXPECT_LT(s.CoefGlobal, r.CoefGlobal);
    }
  }
}

// A column with a bar at each corner and none between, turned a quarter
// round (b and h, the two moments change places), is the same column and
// reads the same, short or slender: 26 x 30, 2o16 a face, N 96, Md1 1.9,
// Md2 3.9, at 2.90 m and 6.00 m (slender about b, beta 1 both ways: four
// corner bars, nothing between).
TEST_F(CalcPilar, ACornerBarColumnTurnedReadsTheSame) {
  for (double l : {2.9, 6.0}) {
    SCOPED_TRACE(l);
    EntradaPilar e = prueba::PilarA();
    e.ancho = 0.26, e.canto = 0.30;
    e.longitud = l;
    e.Nd = 96, e.Md1 = 1.9, e.Md2 = 3.9;
    EntradaPilar g = e;
    std::swap(g.ancho, g.canto);
    std::swap(g.Md1, g.Md2);
    const ResultadoPilar r = Calc_Pilar(e, 2008, 0), q = Calc_Pilar(g, 2008, 0);
    ASSERT_TRUE(r.calculado && q.calculado);
    EXPECT_NEAR(q.CoefGlobal, r.CoefGlobal, 1e-9);
    EXPECT_EQ(TextosResultado(q).TxtRes1, TextosResultado(r).TxtRes1);
    EXPECT_NEAR(q.ExcentricidadAdicional[0], r.ExcentricidadAdicional[1], 1e-12);
    EXPECT_NEAR(q.FactorArmado[0], 1.0, 1e-12);
    EXPECT_NEAR(q.FactorArmado[1], 1.0, 1e-12);
  }
}


// The approximate method's yield strain is the steel's own (EHE art.
// 43.5.1: eps_y = fyd/Es, fyd = fyk/gamma_s), not the 400 N/mm2 the bars
// are rated at. Column (a) at 4.50 m, B 500 S rated at 40000 (2o16 a face,
// 16.085 t), N 62.85, M1 2, EHE-08: lambda 4.5/0.086603 = 51.96 above the
// limit 37.81 (nu 0.419, e2 3.1313/62.85 = 0.049822 of the pair reduced
// onto h: 35 * sqrt(0.47733 * 2.44514)). ea across h: ee = 2/62.85 =
// 0.031822, (0.3 + 0.63644)/(0.3 + 0.31822) = 1.514734, l0^2/(50 ic) =
// 20.25/4.330127 = 4.676537, beta 1 (bars at the faces):
// - fyd 50000/1.15 = 43478.26: eps_y 0.0021739, 1.12 * 0.0061739 *
//   1.514734 * 4.676537 = 0.048982 m;
// - at the 40000 cap (eps_y 0.002, as read before): 1.12 * 0.006 * ... =
//   0.047603 m, 2.8 % short.
TEST_F(CalcPilar, YieldStrainOfTheSteelsOwnDesignStrength) {
  EntradaPilar e = prueba::PilarA();
  e.Fyd = 40000;
  e.cap_armadura = {2 * prueba::kArea16 * 40000, 2 * prueba::kArea16 * 40000, 0, 0};
  e.longitud = 4.5;
  const struct {
    double fyd_acero, ea;
  } casos[] = {{50000 / 1.15, 0.048982}, {0, 0.047603}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fyd_acero);
    e.FydAcero = c.fyd_acero;
    const ResultadoPilar r = Calc_Pilar(e, 2008, 0);
    ASSERT_TRUE(r.calculado) << r.rechazo;
    EXPECT_NEAR(r.EsbeltezLimite, 37.81, 0.01);
    EXPECT_NEAR(r.FactorArmado[0], 1.0, 1e-12);
    EXPECT_NEAR(r.ExcentricidadAdicional[0], c.ea, 2e-6);
  }
}

// Each bar group at its own depth: thinning the bars of the stronger main
// face, which the rating credits no further than the weaker one, never
// moves the credited layer out. 30 x 30, HA-25, fyd 41000, cover 30, ties
// o6, face 2 2o16 (16.487 t), 1o12 on each side face (4.637 t), N 26.26,
// M1 1.14, M2 1.26, 3.00 m, EHE-08; face 1 2o20 (25.761 t) -> 2o16.
// - Before: d' of the largest bar 0.030 + 0.006 + 0.010 = 0.046, which
//   every layer took (the main faces' 16.487 t at 0.046; 2o16 on face 1
//   moved it to 0.044: 3.65 -> 3.66). Now the weaker face 2 at its own
//   0.044 (face 1's 25.761 * 0.104 = 2.679 t·m above 16.487 * 0.106 =
//   1.748), and after the thinning a tie of two faces at 0.044: 0.044.
// - The side faces: one corner bar of each main face and the side bar,
//   before (12.880 * 0.046 + 8.244 * 0.044 + 4.637 * 0.042)/25.761 =
//   1.14994/25.761 = 0.04464, after (2 * 8.244 * 0.044 + 4.637 * 0.042)/21.124 = 0.04356:
//   out by 1 mm with 4.637 t less, no stronger.
TEST_F(CalcPilar, AThinnerBarOfTheStrongerFaceNeverReadsSafer) {
  const double a20 = 3.14159265358979 * 0.01 * 0.01 * 41000;
  const double a16 = prueba::kArea16 * 41000;
  const double a12 = 3.14159265358979 * 0.006 * 0.006 * 41000;
  EntradaPilar e = prueba::PilarA();
  e.cap_armadura = {2 * a20, 2 * a16, a12, 0};
  e.num_barras = {0, 2, 2, 1, 0};
  e.diam_grupos = {20, 16, 12, 0};
  e.diam_barra_max = 20, e.diam_barra_min = 12;
  e.recub = 0.046;
  e.Nd = 26.26, e.Md1 = 1.14, e.Md2 = 1.26;
  EntradaPilar m = e;
  m.cap_armadura[0] = 2 * a16;
  m.diam_grupos[0] = 16;
  m.diam_barra_max = 16;
  m.recub = 0.044;
  const ResultadoPilar r = Calc_Pilar(e, 2008, 0), q = Calc_Pilar(m, 2008, 0);
  ASSERT_TRUE(r.calculado && q.calculado);
  EXPECT_LE(q.CoefGlobal, r.CoefGlobal);
  // The main faces' layer at 0.044 both; the side faces' centres by hand.
  const FlexionReducida fh = ReduceParSobre(26.26, 1.14, 1.26, 0.30, 0.30, e.Fcd, false);
  const std::array<CapaFlexion, 4> antes = {CapaFlexion{2 * a20, 0.046}, {2 * a16, 0.044},
                                            {a12, 0.042}, {0, 0.046}};
  std::array<CapaFlexion, 4> despues = antes;
  despues[0] = {2 * a16, 0.044};
  // A tie of factors keeps the main faces for a pair of two moments.
  const auto empate = [](const CapaFlexion&) { return 0.0; };
  EXPECT_NEAR(CapaParPilar(fh, antes, 2, 2, 1, 0, 0.046, empate).recub, 0.044, 1e-12);
  EXPECT_NEAR(CapaParPilar(fh, despues, 2, 2, 1, 0, 0.044, empate).recub, 0.044, 1e-12);
  FlexionReducida fb = fh;
  fb.Mo = 0, fb.al_ancho = true;
  EXPECT_NEAR(CapaParPilar(fb, antes, 2, 2, 1, 0, 0.046, empate).recub, 0.04464, 5e-6);
  EXPECT_NEAR(CapaParPilar(fb, despues, 2, 2, 1, 0, 0.044, empate).recub, 0.04356, 5e-6);
}

// n bars of d mm at the existing column's fyd 35468 t/m2 (As·fyd, t).
double CapacidadExistente(int n, int d) { return n * 3.14159265358979 * d * d / 4e6 * 35468; }

// The existing column below: 30 x 30, 3o20 on each main face, 1o12 on each
// side face and added to each main face, fcd 1359.6, d' 0.053, M1 2.01.
EntradaPilar PilarBarrasEntreCaras() {
  EntradaPilar e = prueba::PilarA();
  e.recub = 0.053;
  e.cap_armadura = {CapacidadExistente(3, 20), CapacidadExistente(3, 20), CapacidadExistente(1, 12),
                    CapacidadExistente(1, 12)};
  e.num_barras = {0, 3, 3, 1, 1};
  e.diam_grupos = {20, 20, 12, 12};
  e.diam_barra_max = 20, e.diam_barra_min = 12;
  // Measured strengths at the code's partial factors: fck 1359.6 · 1.5,
  // fyk 35468 · 1.15.
  e.Fck = 1359.6 * 1.5, e.Fyk = 35468 * 1.15;
  e.Fcd = 1359.6, e.Fyd = 35468;
  e.Md1 = 2.01;
  return e;
}

// The existing column of 30 x 30, 3o20 on each main face, 1o12 on each
// side face and 1o12 added to each main face (fcd 1359.6, fyd 35468, d'
// 0.053, the o12 at 0.049), N 83.39, M1 2.01, 3.00 m, EHE-08. One o20 a
// bar (pi * 0.01^2 * 35468) = 11.1426 t, one o12 4.0113 t.
// - beta across b (EHE art. 43.5.1): the side faces bend with 2 * 4.0113 +
//   4 corner o20 = 52.593 t at the faces, the main faces' middle bars and
//   their added o12 (2 * 11.1426 + 2 * 4.0113 = 30.308 t) on the axis:
//   beta = 82.901/52.593 = 1.5763; face 1 with 2o20: 71.758/52.593 = 1.3644.
//   Across h: 82.901/74.879 = 1.1071 (face 1 2o20: 71.758/63.736 = 1.1259).
// - ea across b: ee = e_min = 0.02, (eps_y + eps) = 0.0017734 + 0.004, (0.3
//   + 0.4)/(0.3 + 0.2) = 1.4, l0^2/(50 ic) = 9/(50 * 0.086603) = 2.07846:
//   0.0057734 * 1.4 * 2.07846 = 0.0168 times 1 + 0.12 beta: 1.18916 ->
//   0.019978 m, 1.16373 -> 0.019551 m. Across h (ee = 2.01/83.39 = 0.024104:
//   (0.3 + 0.48208)/(0.3 + 0.24104) = 1.44551): 1.13286 * 0.0057734 * 1.44551
//   * 2.07846 = 0.019651 m (face 1 2o20: 1.13511 -> 0.019690).
// - The pair with the accidental eccentricity across b keeps M1: (2.01 +
//   83.39 * 0.019651, 1.6678 + 83.39 * 0.019978) = (3.6487, 3.3338) onto h,
//   nu' 0.6815 beyond the peak, 0.9: M = 3.6487 + 0.9 * 3.3338 = 6.6491;
//   face 1 2o20: 3.6519 + 0.9 * (1.6678 + 1.6304) = 6.6202.
// - Rated with the side faces (their corner o20 and o12 at the faces,
//   26.2965 t a face) the middle bars were never credited, while beta
//   counted them: 1.113 -> 1.116 with face 1's middle bar gone. Each set
//   now bends with the bars between its faces at their places. By an
//   independent integration of the parabola-rectangle (600 strips): before,
//   the side faces, 26.2965 t at 0.0524 from each face and 30.308 t on the
//   axis, 1.199 (the main faces, 3o20 + o12 a face, 37.439 t, with the side
//   o12 on the axis, 1.299); after, the main faces each at its place, face
//   1 2o20 + o12 = 26.2965 t, face 2 3o20 + o12 = 37.439 t, and the side
//   o12 (8.023 t) on the axis, face 1 compressed (the weaker sense): at
//   1.15, N 95.90, Mu 7.642 >= 1.15 * 6.6202 = 7.613; at 1.16, N 96.73, Mu
//   7.589 < 7.679: 1.152 (face 1 standing for both read 1.144; the side
//   faces with 19.165 t on the axis 1.175).
TEST_F(CalcPilar, ABarBetweenTheFacesIsCreditedWhereItsBetaCounts) {
  EntradaPilar e = PilarBarrasEntreCaras();
  e.Nd = 83.39;
  EntradaPilar m = e;
  m.cap_armadura[0] = CapacidadExistente(2, 20);
  m.num_barras[1] = 2;
  struct Caso {
    const EntradaPilar* e;
    double beta_b, beta_h, ea_b, ea_h, M, coef;
    const char* caja;
  } casos[] = {{&e, 1.5763, 1.1071, 0.019978, 0.019651, 6.6491, 1.199, "1,20"},
               {&m, 1.3644, 1.1259, 0.019551, 0.019690, 6.6202, 1.152, "1,15"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caja);
    const ResultadoPilar r = Calc_Pilar(*c.e, 2008, 0);
    ASSERT_TRUE(r.calculado) << r.rechazo;
    EXPECT_NEAR(r.FactorArmado[1], c.beta_b, 1e-4);
    EXPECT_NEAR(r.FactorArmado[0], c.beta_h, 1e-4);
    EXPECT_NEAR(r.ExcentricidadAdicional[1], c.ea_b, 2e-6);
    EXPECT_NEAR(r.ExcentricidadAdicional[0], c.ea_h, 2e-6);
    EXPECT_NEAR(r.MomentoCalculo, c.M, 2e-4);
    EXPECT_NEAR(r.CoefGlobal, c.coef, 0.003);
    EXPECT_EQ(TextosResultado(r).TxtRes1, c.caja);
  }
}

// One bar fewer or thinner anywhere never reads safer where the failure
// lies away from the balance point: the column above (1.199), each main
// face 4 -> 3 -> 2 bars (the other at 3o20), each face's o20 down to o16
// and o12, the side and added o12 down to o10 and o8, at N 83.39 and 120,
// 3.00 and 4.50 m, with M2 0 and 1, under both editions.
TEST_F(CalcPilar, FewerOrThinnerBarsOfAnyFaceNeverReadSafer) {
  const EntradaPilar base = PilarBarrasEntreCaras();
  struct Paso {
    int grupo;
    std::vector<std::pair<int, int>> barras;  // count, diameter
  } pasos[] = {{0, {{4, 20}, {3, 20}, {2, 20}}}, {1, {{4, 20}, {3, 20}, {2, 20}}},
               {0, {{3, 20}, {3, 16}, {3, 12}}}, {1, {{3, 20}, {3, 16}, {3, 12}}},
               {2, {{1, 12}, {1, 10}, {1, 8}}},  {3, {{1, 12}, {1, 10}, {1, 8}}},
               {2, {{2, 12}, {1, 12}}},          {3, {{2, 12}, {1, 12}}}};
  for (int ehe : {1998, 2008})
    for (double N : {83.39, 120.0})
      for (double l : {3.0, 4.5})
        for (double M2 : {0.0, 1.0})
          for (const Paso& p : pasos) {
            double anterior = 1e9;
            for (const auto& [n, d] : p.barras) {
              SCOPED_TRACE(testing::Message()
                           << "EHE-" << ehe << " N " << N << " l " << l << " M2 " << M2 << " group "
                           << p.grupo << " " << n << "o" << d);
              EntradaPilar e = base;
              e.Nd = N, e.longitud = l, e.Md2 = M2;
              e.cap_armadura[p.grupo] = CapacidadExistente(n, d);
              e.num_barras[p.grupo + 1] = n;
              e.diam_grupos[p.grupo] = d;
              e.diam_barra_min = std::min(12, d);
              const ResultadoPilar r = Calc_Pilar(e, ehe, 0);
              ASSERT_TRUE(r.calculado) << r.rechazo;
              EXPECT_LE(r.CoefGlobal, anterior + 1e-9);
              anterior = r.CoefGlobal;
            }
          }
}

// Near the balance point a bar on the axis is near the neutral axis of the
// rated failure and adds almost nothing, while EHE art. 43.5.1's beta,
// which depends only on where the bars stand, still counts it: without it
// the additional eccentricity is smaller, and the load factor may rise a
// little. That rise is the clause's, never the section's: the moment the
// section takes at its failure, g * M, does not grow. The column above at
// N 20, 4.50 m, EHE-98: face 1 3o20 -> 2o20 lowers beta across b 1.5763 ->
// 1.3644 and ea across b 0.04106 -> 0.04018 m, M 3.8092 -> 3.7995; the
// side faces rate both (26.2965 t a face at 0.0976 from the axis), their
// axis losing 11.14 t of 30.31 t, and an independent integration of the
// parabola-rectangle reads 2.327 -> 2.336: g * M 8.864 -> 8.875, within
// 0.2 % (the main faces, after, 2.340).
TEST_F(CalcPilar, ABarOnTheAxisNearTheBalancePointAddsNothing) {
  EntradaPilar e = PilarBarrasEntreCaras();
  e.Nd = 20, e.longitud = 4.5;
  EntradaPilar m = e;
  m.cap_armadura[0] = CapacidadExistente(2, 20);
  m.num_barras[1] = 2;
  const ResultadoPilar r = Calc_Pilar(e, 1998, 0), q = Calc_Pilar(m, 1998, 0);
  ASSERT_TRUE(r.calculado && q.calculado);
  EXPECT_NEAR(r.FactorArmado[1], 1.5763, 1e-4);
  EXPECT_NEAR(q.FactorArmado[1], 1.3644, 1e-4);
  EXPECT_LT(q.MomentoCalculo, r.MomentoCalculo);
  EXPECT_NEAR(r.CoefGlobal, 2.327, 0.003);
  EXPECT_NEAR(q.CoefGlobal, 2.336, 0.003);
  // The section is no stronger: its failure moment within 0.2 %.
  EXPECT_LT(q.CoefGlobal * q.MomentoCalculo, 1.002 * r.CoefGlobal * r.MomentoCalculo);
}


// A main face of one bar has no corner bar: the side set holds only the
// two bars at their faces' middles, and a pair of two moments rated on it
// for the reduction onto h read plain concrete. Onto b it bends with those
// bars where they stand, onto h with the main faces alone. 30 x 30, HA-25
// (fcd 1666.67), B 500 S held at 40000, 1o25 a face (4.9087e-4 x 40000 =
// 19.635 t), d' 0.030 + 0.006 + 0.0125 = 0.0485, L 2.00, N 50, Md1 4: read
// 1.08 where strain compatibility of the section, biaxial, gives 1.83;
// now at least 1.00 and within the section's capacity bent each way alone.
TEST_F(CalcPilar, OneBarFaceRatedWithTheBarsItHas) {
  EntradaPilar e = prueba::PilarA();
  e.Fyd = 40000;
  const double U = 3.14159265358979 * 0.0125 * 0.0125 * e.Fyd;
  e.cap_armadura = {U, U, 0, 0};
  e.num_barras = {0, 1, 1, 0, 0};
  e.recub = 0.0485;
  e.diam_barra_max = e.diam_barra_min = 25;
  e.longitud = 2.0, e.Nd = 50, e.Md1 = 4, e.Md2 = 0;
  const ResultadoPilar r = Calc_Pilar(e, 2008, 0);
  ASSERT_TRUE(r.calculado);
  EXPECT_GE(r.CoefGlobal, 1.0);
  EXPECT_LE(r.CoefGlobal, 1.83);
  PilarCota p;
  p.b = p.h = 0.30, p.recub = 0.0485, p.fcd = e.Fcd, p.fyd = e.Fyd, p.ehe = 2008;
  p.cara1 = p.cara2 = U, p.n1 = p.n2 = 1;
  p.N = 50, p.M1 = r.Md1, p.M2 = r.Md2, p.coef = r.CoefGlobal;
  EXPECT_LE(r.CoefGlobal, FactorCargaPilarCota(p));
}

// A main face much stronger than the other, compressed, is no stronger
// section: 30 x 30, HA-25 (fcd 1666.67), B 400 S (fyd 34782.6), EHE-98
// (block 0.85 fcd), cover 25, ties o6, face 1 2o16 (2 * 2.0106e-4 *
// 34782.6 = 13.987 t) at d' 0.025 + 0.006 + 0.008 = 0.039, face 2 2o6 (2 *
// 0.2827e-4 * 34782.6 = 1.967 t) at its own 0.034, 8.75 m, N 20.23, no
// moment typed.
// - ea (EHE-98 art. 43.5.2), beta 1 (the bars at the faces), ee = e_min =
//   0.02: (1 + 0.12) * (34782.6/2e7 + 0.0035) * (0.3 + 0.4)/(0.3 + 0.2) *
//   8.75^2/(50 * 0.086603) = 1.12 * 0.0052391 * 1.4 * 17.6813 = 0.145252
//   m; M = 20.23 * (0.02 + 0.145252) = 3.3430 each way, the square's faces
//   across b (a corner o16 and o6 on each) far stronger.
// - By strain compatibility, face 1 compressed: at 0.66, N 13.352, Mu
//   2.2138 >= 0.66 * 3.3430 = 2.2064; at 0.67, N 13.554, Mu 2.2372 <
//   2.2398: 0.669 (face 2 compressed far more). Its o16 take over force the
//   concrete carried at a longer lever. The weaker face on both faces read
//   0.682 (at 0.68 Mu 2.2753 >= 2.2733; at 0.69 2.2986 < 2.3067), 2 % above
//   the section's own capacity.
TEST_F(CalcPilar, AStrongerCompressedFaceIsNoStrongerSection) {
  EntradaPilar e = prueba::PilarA();
  e.recub_nominal = 0.025;
  e.recub = 0.039;
  e.Fck = 2500, e.Fyk = 40000, e.Fcd = 2500.0 / 1.5, e.Fyd = 40000.0 / 1.15;
  const double a16 = 3.14159265358979 * 0.008 * 0.008, a6 = 3.14159265358979 * 0.003 * 0.003;
  e.cap_armadura = {2 * a16 * e.Fyd, 2 * a6 * e.Fyd, 0, 0};
  e.num_barras = {0, 2, 2, 0, 0};
  e.diam_barra_max = 16, e.diam_barra_min = 6;
  e.diam_grupos = {16, 6, 0, 0};
  e.longitud = 8.75;
  e.Nd = 20.23, e.Md1 = 0, e.Md2 = 0;
  for (bool girada : {false, true}) {
    SCOPED_TRACE(girada);
    EntradaPilar c = e;
    if (girada) {
      std::swap(c.cap_armadura[0], c.cap_armadura[1]);
      std::swap(c.diam_grupos[0], c.diam_grupos[1]);
    }
    const ResultadoPilar r = Calc_Pilar(c, 1998, 0);
    ASSERT_TRUE(r.calculado) << r.rechazo;
    EXPECT_NEAR(r.ExcentricidadAdicional[0], 0.145252, 2e-6);
    EXPECT_NEAR(r.MomentoCalculo, 3.3430, 2e-4);
    EXPECT_NEAR(r.CoefGlobal, 0.669, 0.003);
    EXPECT_EQ(TextosResultado(r).TxtRes1, "0,67");
    EXPECT_EQ(r.avisos.back(), AvisoPilar::GlobalInsuficiente);
    // Within the section's strain-compatibility capacity.
    EXPECT_FALSE(CotaPilar(CotaDePilar(c, r, 1998)));
  }
  // The reason the self-check lets a thinner stronger face read safer: face
  // 1 thinned to 2o6, the section symmetric (d' 0.025 + 0.006 + 0.003 =
  // 0.034, the same ea: beta 1, ee e_min) reads 0.682 (at 0.68, N 13.756,
  // Mu 2.2753 >= 0.68 * 3.3430 = 2.2733; at 0.69, N 13.959, Mu 2.2986 <
  // 2.3067), above the 0.669 of 2o16.
  EXPECT_TRUE(CaraFuertePilar(e.cap_armadura[0], e.cap_armadura[1], 0));
  e.cap_armadura[0] = e.cap_armadura[1];
  e.diam_barra_max = 6, e.recub = 0.034;
  e.diam_grupos = {6, 6, 0, 0};
  const ResultadoPilar r = Calc_Pilar(e, 1998, 0);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_NEAR(r.CoefGlobal, 0.682, 0.003);
  EXPECT_FALSE(CaraFuertePilar(e.cap_armadura[0], e.cap_armadura[1], 0));
}

// The reason a thinner stronger main face may read safer, in a pair of
// two moments above the balance point: the existing column above with face
// 1 2o12 (and its added o12) against face 2 4 -> 3 -> 2 o20, short (3.00
// m), N 83.39, M1 2.01, M2 1 (below e_min * N = 1.6678), EHE-98. The pair
// with the accidental eccentricity across b, (2.01, 1.6678) onto h, nu'
// 0.68 past the peak, 0.9: M = 2.01 + 0.9 * 1.6678 = 3.5110, rated with the
// main faces in their weaker sense, face 1 compressed: by an independent
// integration of the parabola-rectangle (face 2 at 0.053, face 1 and the
// added o12 at 0.049, the side o12 on the axis) 1.1316 -> 1.1335 ->
// 1.1359. The failure lies above the balance point, face 2's bars
// compressed on the far side: they draw the plastic centre away from the
// compressed face, and the section itself gains without them. Biaxial
// strain compatibility of the whole section, every bar at its place and
// both moments either way round, reads 1.2577 -> 1.2579 -> 1.2618.
TEST_F(CalcPilar, AThinnerStrongerFaceAboveTheBalancePointGainsAsTheSectionDoes) {
  EntradaPilar e = PilarBarrasEntreCaras();
  e.cap_armadura[0] = CapacidadExistente(2, 12);
  e.num_barras[1] = 2;
  e.diam_grupos[0] = 12;
  e.Nd = 83.39, e.Md1 = 2.01, e.Md2 = 1.0;
  const struct {
    int n2;
    double coef;
  } casos[] = {{4, 1.1316}, {3, 1.1335}, {2, 1.1359}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.n2);
    e.cap_armadura[1] = CapacidadExistente(c.n2, 20);
    e.num_barras[2] = c.n2;
    const ResultadoPilar r = Calc_Pilar(e, 1998, 0);
    ASSERT_TRUE(r.calculado) << r.rechazo;
    EXPECT_EQ(r.par_esviada, 1);
    EXPECT_FALSE(r.reducida_al_ancho);
    EXPECT_NEAR(r.MomentoCalculo, 3.5110, 2e-4);
    EXPECT_NEAR(r.CoefGlobal, c.coef, 0.0005);
    EXPECT_FALSE(PilarBajoElEquilibrio(e, r));
    EXPECT_TRUE(CaraFuertePilar(e.cap_armadura[0], e.cap_armadura[1], 1));
  }
}


// Why a slender column's main face may read safer without a bar between
// its corners: the existing column above with face 1 2o12 (and its added
// o12) against face 2 3o20 -> 2o20, 4.50 m, N 20, M1 2.01, M2 2, EHE-08.
// beta across b (EHE art. 43.5.1) as above: at the faces 2 * 4.0113 (the
// side o12) + 2 * 4.0113 (face 1's corners) + 2 * 11.1426 (face 2's) =
// 38.3304 t; on the axis face 2's middle o20 and the added o12, (n2 - 2) *
// 11.1426 + 2 * 4.0113: beta = 57.4956/38.3304 = 1.5000 -> 46.3530/38.3304
// = 1.2093. The additional eccentricity is proportional to (1 + 0.12 beta)
// with every other term the same: 1.14512/1.18 = 0.97044 of it. The
// approximate method reads the column safer, the section itself weaker;
// the window's reading stays within the section's strain-compatibility
// capacity either way, the condition under which the rise is declared.
TEST_F(CalcPilar, ASlenderFacesBarBetweenItsCornersCountsInBetaWhereItStands) {
  EntradaPilar e = PilarBarrasEntreCaras();
  e.cap_armadura[0] = CapacidadExistente(2, 12);
  e.num_barras[1] = 2;
  e.diam_grupos[0] = 12;
  e.longitud = 4.5;
  e.Nd = 20, e.Md1 = 2.01, e.Md2 = 2;
  const struct {
    int n2;
    double beta;
  } casos[] = {{3, 1.5000}, {2, 1.2093}};
  double ea[2] = {0, 0}, coef[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(casos[i].n2);
    e.cap_armadura[1] = CapacidadExistente(casos[i].n2, 20);
    e.num_barras[2] = casos[i].n2;
    const ResultadoPilar r = Calc_Pilar(e, 2008, 0);
    ASSERT_TRUE(r.calculado) << r.rechazo;
    EXPECT_NEAR(r.FactorArmado[1], casos[i].beta, 5e-4);
    ea[i] = r.ExcentricidadAdicional[1];
    coef[i] = r.CoefGlobal;
    EXPECT_GT(ea[i], 0.0);
    EXPECT_FALSE(CotaPilar(CotaDePilar(e, r, 2008)));
    // The condition holds while face 2 has a bar between its corners.
    EXPECT_EQ(BarraEntreEsquinasEsbeltaPilar(e, r, 1), casos[i].n2 > 2);
    EXPECT_FALSE(BarraEntreEsquinasEsbeltaPilar(e, r, 0));
  }
  EXPECT_NEAR(ea[1] / ea[0], 0.97044, 2e-5);
  EXPECT_GE(coef[1], coef[0]);
  // A short column has no additional eccentricity: no such rise.
  e.longitud = 1.0;
  e.cap_armadura[1] = CapacidadExistente(3, 20);
  e.num_barras[2] = 3;
  const ResultadoPilar corto = Calc_Pilar(e, 2008, 0);
  ASSERT_TRUE(corto.calculado);
  EXPECT_FALSE(BarraEntreEsquinasEsbeltaPilar(e, corto, 1));
}

// Given by capacities (no bar counts), bending across b still has each
// main face's corner bars, of the smallest diameter typed, at the extreme
// fibres; the rest of a face, its place unknown, is taken on the axis (no
// bar between the corners lies further out). beta = total / sum(F y²),
// y in units of (d - d')/2 (EHE art. 43.5.2). Column (a) slender at 5.63 m
// with M2 1, its faces' steel in o² units (fyd common): 2o16 = 512 a face.
// - faces 2o16, o min 16: corners 2 x 256 = 512 take each face whole:
//   beta = 1024/1024 = 1, as the bars (2 a face) read;
// - faces 3o16 (768), o min 12: corners 288, rest 480 on the axis: beta =
//   1536/(2 x 288) = 2.666667, above the bars' 1.5 (3o16: corners 512,
//   the middle bar on the axis: 1536/1024), never below any layout;
// - o min not typed (0): no corner known: the code's most spread
//   arrangement, beta 3.
TEST_F(CalcPilar, GivenByCapacitiesTheMainFacesKeepTheirCornersInBeta) {
  EntradaPilar e = prueba::PilarA();
  e.longitud = 5.63;
  e.Nd = 23.54, e.Md1 = 0.9, e.Md2 = 1.0;
  const double F16 = kArea16 * 41000;
  const struct {
    int n;            // bars a face given by bars; 0: by capacities
    double cara;      // each main face's capacity
    double dmin;      // smallest bar typed
    double beta;
  } casos[] = {{0, 2 * F16, 16, 1.0},        {2, 2 * F16, 16, 1.0},
               {0, 3 * F16, 12, 2.666667},   {3, 3 * F16, 16, 1.5},
               {0, 2 * F16, 0, 3.0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.n) + " " + std::to_string(c.dmin));
    EntradaPilar k = e;
    k.cap_armadura = {c.cara, c.cara, 0, 0};
    k.num_barras = {0, c.n, c.n, 0, 0};
    k.diam_barra_min = c.dmin;
    const ResultadoPilar r = Calc_Pilar(k, 2008, 0);
    ASSERT_TRUE(r.calculado) << r.rechazo;
    ASSERT_GT(r.ExcentricidadAdicional[1], 0.0);
    EXPECT_NEAR(r.FactorArmado[1], c.beta, 1e-5);
  }
}

// A main face given by a capacity below two of the smallest bar typed
// holds one bar at most, and a face of one bar has it at its middle, no
// corners: given by capacities it reads no more than its bars. Column (a),
// face 1 one o16 (256 in o² units), face 2 2o16 (512), o min 16, N 55.40,
// M1 2.118, M2 2.353 at 5.63 m: beta across b by the bars = (256 + 512) /
// 512 = 1.5 (face 2's corners alone off the axis); by capacities, face 1
// holds no two o16 (256 < 2 x 256): the same 1.5, not 768/768 = 1 with
// the one bar split into two corners.
TEST_F(CalcPilar, GivenByCapacitiesAFaceOfOneBarHasNoCorners) {
  EntradaPilar barras = prueba::PilarA();
  barras.longitud = 5.63;
  barras.Nd = 55.40, barras.Md1 = 2.118, barras.Md2 = 2.353;
  barras.cap_armadura = {kArea16 * 41000, 2 * kArea16 * 41000, 0, 0};
  barras.num_barras = {0, 1, 2, 0, 0};
  EntradaPilar capacidades = barras;
  capacidades.num_barras = {};
  const ResultadoPilar rb = Calc_Pilar(barras, 2008, 0);
  const ResultadoPilar rc = Calc_Pilar(capacidades, 2008, 0);
  ASSERT_TRUE(rb.calculado && rc.calculado);
  EXPECT_NEAR(rb.FactorArmado[1], 1.5, 1e-6);
  EXPECT_NEAR(rc.FactorArmado[1], 1.5, 1e-6);
  EXPECT_LE(rc.CoefGlobal, rb.CoefGlobal + 1e-9);
}

// Given by capacities, each side face's steel (its count unknown) stands
// on the axis in the reinforcement factor, the least radius of gyration
// any layout of it gives; its strength is that of the weakest layout of 1
// to 6 bars (compressed, steel on the axis carries more than spread). The
// capacities never read above the bars, and where the bars stand where
// the capacities take them (one a side face) they read the same. Column
// (a) with faces of 2o12 (each face its two corners, 2 x 144 = 288 in o²
// units, fyd common, o min 12) and each side face n o25 (625 a bar).
// - n = 1: the bar stands on the axis, so the capacities describe the
//   same section as the bars and read the same coefficient; beta across h
//   = (288 + 288 + 2 x 625)/(288 + 288) = 1826/576 = 3.170139 in both
//   (the side steel spread evenly, y² = 1/3, gave 1826/(576 + 1250/3) =
//   1.839 and a 10 % higher load factor by capacities at 6.00 m);
// - n = 2: the bars stand at +-1/3 (y² = 1/9): beta = (576 + 2500)/(576 +
//   2500/9) = 3.602811; by capacities on the axis 3076/576 = 5.340278,
//   never a higher coefficient than the bars'.
TEST_F(CalcPilar, GivenByCapacitiesTheSideFacesStandOnTheAxis) {
  const auto area = [](double d) { return 3.14159265358979 * d * d / 4e6; };
  const struct {
    int n;
    double lateral, cara2;  // the side bars' and face 2's diameters
    double L, N, M1, M2;
    double beta_barras, beta_capacidades;  // across h, 0 where short
  } casos[] = {{1, 25, 12, 3.0, 40, 0, 0, 0, 0},
               {1, 25, 12, 3.0, 40, 3, 0, 0, 0},
               {1, 25, 12, 3.0, 40, 0, 1.5, 0, 0},
               {1, 25, 12, 6.0, 40, 0, 0, 3.170139, 3.170139},
               {1, 25, 12, 6.0, 40, 0, 1.5, 3.170139, 3.170139},
               {2, 25, 12, 6.0, 40, 0, 0, 3.602811, 5.340278},
               {2, 25, 12, 3.0, 80, 2, 0, 0, 0},
               {3, 25, 12, 3.0, 120, 0, 1.5, 0, 0},
               // on the axis alone these read 0.5621 against 0.5587 and
               // 0.8515 against 0.8432
               {2, 12, 12, 6.0, 40, 3, 1.5, 0, 0},
               {3, 12, 25, 6.0, 40, 3, 0, 0, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.n << "o" << c.lateral << " face 2 o" << c.cara2 << " L "
                                    << c.L << " N " << c.N << " M " << c.M1 << "/" << c.M2);
    EntradaPilar barras = prueba::PilarA();
    barras.longitud = c.L;
    barras.Nd = c.N, barras.Md1 = c.M1, barras.Md2 = c.M2;
    barras.cap_armadura = {2 * area(12) * 41000, 2 * area(c.cara2) * 41000,
                           c.n * area(c.lateral) * 41000, 0};
    barras.num_barras = {0, 2, 2, c.n, 0};
    barras.diam_barra_max = std::max({12.0, c.lateral, c.cara2}), barras.diam_barra_min = 12;
    EntradaPilar capacidades = barras;
    capacidades.num_barras = {};
    const ResultadoPilar rb = Calc_Pilar(barras, 2008, 0);
    const ResultadoPilar rc = Calc_Pilar(capacidades, 2008, 0);
    ASSERT_TRUE(rb.calculado && rc.calculado);
    if (c.beta_barras > 0) {
      ASSERT_GT(rb.ExcentricidadAdicional[0], 0.0);
      EXPECT_NEAR(rb.FactorArmado[0], c.beta_barras, 1e-5);
      EXPECT_NEAR(rc.FactorArmado[0], c.beta_capacidades, 1e-5);
    }
    EXPECT_LE(rc.CoefGlobal, rb.CoefGlobal + 1e-9);
    if (c.n == 1) {
      EXPECT_NEAR(rc.CoefGlobal, rb.CoefGlobal, 1e-6);
    }
  }
}

}  // namespace
}  // namespace zv
