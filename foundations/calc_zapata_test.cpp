// The isolated-footing checks against hand calculations (EHE art. 58 for
// footings, art. 44.2.3.2 for shear). pi = 3.14159265358979; 8Ø12 =
// 9.0478e-4 m2; B-400-S Fyd = 40000/1.15 = 34782.61 t/m2; HA-25 Fcd =
// 1666.67 t/m2.
#include "foundations/calc_zapata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/peritaje.h"
#include "foundations/listado_zapatas.h"
#include "foundations/zapata_prueba.h"

namespace zv::zapata {
namespace {

using namespace prueba_zapata;

std::vector<int> Numeros(const ResultadoZapata& r) {
  std::vector<int> v;
  for (const Aviso& a : r.avisos) v.push_back(a.msg);
  return v;
}

double Valor(const ResultadoZapata& r, int msg) {
  for (const Aviso& a : r.avisos)
    if (a.msg == msg && !a.valores.empty()) return a.valores[0];
  return -1;
}

// A centred footing's ties against the statics, case (a) with Mx 6 m·t:
// along X design V = 60 t, e = 6/40 = 0.15 (inside a/6 = 0.25), p = 40 -
// 32 (x - 0.75) t/m (64 at the loaded edge, 40 at the axis); R = 0.75 · 52
// = 39 t, moment about the axis 64 · 0.75² / 2 - 32 · 0.75³ / 6 = 15.75
// t·m; tie (15.75 - 0.075 · 39) / (0.85 · 0.45) = 33.53 t. Along Y,
// centred: 30 · (0.375 - 0.075) / 0.3825 = 23.53 t. The centred figure
// along X (the moment left out) breaches it.
TEST(ZapataCentrada, TiesNotBelowThePlanePressuresStatics) {
  EntradaZapata e = CasoA();
  e.Mx = 6;
  const ResultadoZapata r = CalcZapata(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.Td_x, 33.529, 0.001);
  EXPECT_NEAR(r.Td_y, 23.529, 0.001);
  EXPECT_FALSE(TirantesZapata(e, r).has_value());
  ResultadoZapata f = r;
  f.Td_x = 23.529;
  EXPECT_TRUE(TirantesZapata(e, f).has_value());
}

TEST(ZapataCentrada, RigidHandCaseBothEditions) {
  EntradaZapata e = CasoA();
  ResultadoZapata r = CalcZapCentral(e);
  ASSERT_TRUE(r.calculado);
  // W = 40 + 1.5*1.5*0.5*2.3 = 42.5875; sigma = W/2.25 = 18.928; 25/18.928 = 1.3208.
  EXPECT_NEAR(r.CargaTotalZapata, 42.5875, 1e-9);
  EXPECT_NEAR(r.SigTerreno, 18.928, 1e-3);
  EXPECT_NEAR(r.coef_terreno, 1.3208, 1e-4);
  // No moments: the second case governs (b, a); h 0.50 >= (1.5 - 0.3)/4 = 0.30, rigid.
  EXPECT_TRUE(r.rigida);
  // 8Ø12 * 34782.61 = 31.471 t.
  EXPECT_NEAR(r.TraccionArmZap1, 31.471, 1e-3);
  // EHE-98: R1 = 60/2 = 30, x1 = 1.5/4 = 0.375; Td = 30/(0.85*0.45)*(0.375 - 0.075) = 23.529.
  EXPECT_NEAR(r.Td_x, 23.529, 1e-3);
  EXPECT_NEAR(r.Td_y, 23.529, 1e-3);
  // 31.471/23.529 = 1.3375.
  EXPECT_NEAR(r.CoefZapata, 1.3375, 1e-4);
  // Minimum 0.002*1.5*0.5*34782.61 = 52.174 t: 31.471/52.174 = 60.32 %.
  EXPECT_EQ(Numeros(r), (std::vector<int>{531, 532}));
  EXPECT_NEAR(Valor(r, 531), 60.32, 1e-9);
  EXPECT_NEAR(Valor(r, 532), 60.32, 1e-9);

  // EHE-08: q = 60/1.5 = 40 t/m, its moment about 0.675 m from the edge
  // 40*0.675^2/2 = 9.1125; Td = 9.1125/0.3825 = 23.824; 31.471/23.824 = 1.321;
  // the minimum halves to 26.09 t: no warning.
  e.ehe = 2008;
  r = CalcZapCentral(e);
  EXPECT_NEAR(r.TraccionDiseno, 23.824, 1e-3);
  EXPECT_NEAR(r.CoefZapata, 1.3210, 1e-4);
  EXPECT_TRUE(r.avisos.empty());
}

// The same footing described from its other side: sides, column sides,
// moments and bar sets swapped give the same coefficients. Rigid, EHE-98,
// 150x150x50, column 53x30, N 40 t (Nd 60), d 0.45, "X:" 8Ø14 and "Y:"
// 8Ø12: along a the column 0.53 and the set spread over b, 8Ø12 = 31.471
// t, Td = 30/(0.85*0.45)*(0.375 - 0.25*0.53) = 78.431*0.2425 = 19.020,
// 31.471/19.020 = 1.6547; along b the column 0.30 and 8Ø14 = 1.23150e-3 *
// 34782.61 = 42.835 t against 78.431*0.300 = 23.529: 1.8205. The smaller
// governs both ways.
TEST(ZapataCentrada, MirroredFootingReadsTheSame) {
  EntradaZapata e = CasoA();
  e.a0 = 0.53;
  e.b0 = 0.30;
  e.armX = {8, 14};
  e.armY = {8, 12};
  struct Caso {
    EntradaZapata e;
    double coef_zapata;
  };
  EntradaZapata flexible = CasoB();
  flexible.My = 4;
  for (const auto& [c, coef] : {Caso{e, 1.6547}, Caso{flexible, -1}}) {
    EntradaZapata m = c;
    std::swap(m.a, m.b);
    std::swap(m.a0, m.b0);
    std::swap(m.Mx, m.My);
    std::swap(m.armX, m.armY);
    const ResultadoZapata r = CalcZapCentral(c), rm = CalcZapCentral(m);
    ASSERT_TRUE(r.calculado && rm.calculado);
    if (coef > 0) {
      EXPECT_NEAR(r.CoefZapata, coef, 1e-4);
    }
    EXPECT_NEAR(rm.CoefZapata, r.CoefZapata, 1e-9);
    EXPECT_NEAR(rm.coef_terreno, r.coef_terreno, 1e-9);
    EXPECT_EQ(rm.rigida, r.rigida);
  }
}

// More N under a kept column moment: the hand footing (a) with Mx 12 m·t.
// Soil, W = N + 2.5875: N 20 gives e = 12/22.5875 = 0.5313 > a/4 = 0.375,
// sigma = 22.5875/((1.5 - 1.0625) x 1.5) = 34.422, 25/34.422 = 0.7263; N 22
// gives e 0.4881, 24.5875/((1.5 - 0.9761) x 1.5) = 31.288, 0.7990: safer.
// N 40: e 0.2818 < a/4, 42.5875/((1.5 - 0.5635) x 1.5) = 30.318, 0.8246;
// N 44: e 0.2576, 46.5875/((1.5 - 0.5152) x 1.5) = 31.536, 0.7927: less
// safe. The tie (rigid, EHE-98): with e_d = 12/20 = 0.6 > a/3 the whole
// block stands on one side of the axis, R1 = Nd 30 at e_d, so Td = (Md -
// 0.25 a0 Nd)/(0.85 d) = (18 - 0.075 x 30)/0.3825 = 41.176, 31.471/41.176 =
// 0.7643; N 22: (18 - 0.075 x 33)/0.3825 = 40.588, 0.7754: the column's
// own width carries more of the moment. Stepped from N 17 to 120 neither
// coefficient rises unless the window's condition for it held before the
// step: the soil's 1/u + 1/v > 3, the bars' design block's moment over
// their own stretch falling with N.
TEST(ZapataCentrada, MoreAxialForceEasesOnlyWhereStaticsSays) {
  EntradaZapata e = CasoA();
  e.Mx = 12;
  const auto Con = [&](double N) {
    e.N = N;
    return CalcZapCentral(e);
  };
  struct Caso {
    double N, coef_terreno, coef_zapata;
  } casos[] = {{20, 0.72628, 0.76430}, {22, 0.79903, 0.77540}, {40, 0.82459, -1},
               {44, 0.79273, -1}};
  for (const Caso& c : casos) {
    const ResultadoZapata r = Con(c.N);
    ASSERT_TRUE(r.calculado) << c.N;
    EXPECT_NEAR(r.coef_terreno, c.coef_terreno, 1e-4) << c.N;
    if (c.coef_zapata > 0) {
      EXPECT_NEAR(r.CoefZapata, c.coef_zapata, 1e-4) << c.N;
    }
  }
  for (EntradaZapata base : {CasoA(), CasoB()}) {
    e = base;
    for (const auto& [Mx, My] : {std::pair{12.0, 0.0}, std::pair{8.0, 6.0}}) {
      e.Mx = Mx;
      e.My = My;
      const double peso = e.a * e.b * e.h * kPesoHormigonZapata;
      std::optional<ResultadoZapata> antes;
      double N0 = 0;
      for (double N = 17; N <= 120; N += 0.5) {
        const ResultadoZapata r = Con(N);
        if (!r.calculado) continue;
        if (antes) {
          SCOPED_TRACE(::testing::Message() << e.a << " Mx " << Mx << " My " << My << " N " << N0
                                            << " -> " << N);
          if (!PresionEquivalenteBajaConLaCarga(N0 + peso, e.a, e.b, Mx, My)) {
            EXPECT_LE(r.coef_terreno, antes->coef_terreno + 1e-12);
          }
          EntradaZapata e0 = e;
          e0.N = N0;
          if (!BarrasCentradaBajanConLaCarga(e0)) {
            EXPECT_LE(r.CoefZapata, antes->CoefZapata + 1e-12);
          }
        }
        antes = r;
        N0 = N;
      }
    }
  }
}

// The bars' rise with N is right only where the design block's moment
// over their own stretch falls with it; the peak falling (e_d beyond a/4)
// does not decide it. The hand footing (a), rigid, EHE-98 (d 0.45, 8Ø12 at
// fyd: T = 9.04779e-4 x 34782.61 = 31.4706): the tie is the moment of the
// block over 0..0.75 about 0.675 (a0/4 off the axis) over 0.85 d = 0.3825.
// N 40, Mx 16.2: Nd 60, Md 24.3, e_d 0.405 > a/4 = 0.375, the peak falls
// with N; contact 3 (0.75 - 0.405) = 1.035, peak 115.94, past 0.675 t =
// 0.285 at 31.93, force 4.549 at 0.17: 60 (0.675 - 0.345) + 0.773 =
// 20.573, Td 53.785, 31.4706/53.785 = 0.5851. N 60 (Nd 90, e_d 0.27):
// contact 1.44, peak 125, t 0.69 at 59.90, force 20.664 at 0.305: 17.55 +
// 6.303 = 23.853, Td 62.361, 0.5047: the bars read less safe, and the rise
// is not allowed. N 40, Mx 24: e_d 0.6, the contact 0.45 within the half:
// 36 - 60 x 0.075 = 31.5, Td 82.353, 0.3821; N 60 (e_d 0.4, contact 1.05,
// peak 171.43, past 0.75 t 0.3 at 48.98, force 7.347 at 0.85): 90 (0.675
// - 0.35) + 7.347 x 0.175 = 30.536, Td 79.833, 0.3942: both fall, the rise
// is right.
TEST(ZapataCentrada, BarsEaseWithMoreAxialForceOnlyWhereTheirStretchsMomentFalls) {
  struct Caso {
    double Mx;
    bool pico_baja, barras_bajan;
    double coef_40, coef_60;
  } casos[] = {{16.2, true, false, 0.5851, 0.5047}, {24, true, true, 0.3821, 0.3942}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Mx);
    EntradaZapata e = CasoA();
    e.Mx = c.Mx;
    EXPECT_EQ(PicoBajaConLaCarga(e.N, e.a, e.Mx), c.pico_baja);
    EXPECT_EQ(BarrasCentradaBajanConLaCarga(e), c.barras_bajan);
    const ResultadoZapata r40 = CalcZapCentral(e);
    e.N = 60;
    const ResultadoZapata r60 = CalcZapCentral(e);
    ASSERT_TRUE(r40.calculado && r60.calculado);
    ASSERT_TRUE(r40.rigida);
    EXPECT_NEAR(r40.CoefZapata, c.coef_40, 2e-4);
    EXPECT_NEAR(r60.CoefZapata, c.coef_60, 2e-4);
  }
  // At an edge the centred block's statics says nothing.
  EntradaZapata e = CasoA();
  e.Mx = 24;
  e.posicion = Posicion::Borde;
  EXPECT_FALSE(BarrasCentradaBajanConLaCarga(e));
}

// A footing 1 cm thinner weighs 1.5 x 1.5 x 0.01 x 2.3 = 0.05175 t less
// on the soil. Without a moment that eases it: (a) at h 0.49, W =
// 42.53575, 42.53575/2.25 = 18.9048, 25/18.9048 = 1.32242 against 1.32081.
// Under Mx 12 with N 20 (e beyond a/4) the lighter load shrinks the
// equivalent base faster: W = 22.53575, e = 0.53249, 22.53575/((1.5 -
// 1.06497) x 1.5) = 34.5355, 0.72389 against 0.72628. The footing's bars
// never read safer thinner (ZapataUmbral below).
TEST(ZapataCentrada, AThinnerFootingEasesTheSoilOnlyBelowAQuarter) {
  struct Caso {
    double N, Mx, coef_050, coef_049;
    bool baja_con_la_carga;
  } casos[] = {{40, 0, 1.32081, 1.32242, false}, {20, 12, 0.72628, 0.72389, true}};
  for (const Caso& c : casos) {
    EntradaZapata e = CasoA();
    e.N = c.N;
    e.Mx = c.Mx;
    const ResultadoZapata r50 = CalcZapCentral(e);
    e.h = 0.49;
    const ResultadoZapata r49 = CalcZapCentral(e);
    ASSERT_TRUE(r50.calculado && r49.calculado);
    EXPECT_NEAR(r50.coef_terreno, c.coef_050, 1e-5) << c.Mx;
    EXPECT_NEAR(r49.coef_terreno, c.coef_049, 1e-5) << c.Mx;
    EXPECT_LE(r49.CoefZapata, r50.CoefZapata + 1e-12) << c.Mx;
    EXPECT_EQ(PresionEquivalenteBajaConLaCarga(r50.CargaTotalZapata, 1.5, 1.5, c.Mx, 0),
              c.baja_con_la_carga);
  }
}

TEST(ZapataCentrada, FlexibleHandCase) {
  const ResultadoZapata r = CalcZapCentral(CasoB());
  ASSERT_TRUE(r.calculado);
  // W = 60 + 2.4*2*0.4*2.3 = 64.416; e_x = 6/64.416 = 0.09315 shortens a
  // however small: a' = 2.4 - 0.1863 = 2.2137, sigma = 64.416/(2.2137*2) =
  // 14.549; 20/14.549 = 1.3746.
  EXPECT_NEAR(r.LadoEfectivoX, 2.21371, 1e-5);
  EXPECT_NEAR(r.SigTerreno, 14.549, 1e-3);
  EXPECT_NEAR(r.coef_terreno, 1.3746, 1e-4);
  // X governs (0.0931/2.4 > 0); 0.40 < (2.4 - 0.3)/4 = 0.525: flexible, Fyd
  // kept 50000/1.15 = 43478.26.
  EXPECT_FALSE(r.rigida);
  EXPECT_DOUBLE_EQ(r.LadoZapata1, 2.4);
  EXPECT_NEAR(r.Fyd, 43478.26, 1e-2);
  // Nd 90, Md 9: q(edge) = 90/2.4 + 6*9/2.4^2 = 46.875 t/m, slope 12*9/2.4^3 = 7.8125;
  // Ls = 1.05 + 0.045 = 1.095: Md = 46.875*1.095^2/2 - 7.8125*1.095^3/6 = 26.39.
  EXPECT_NEAR(r.Md_x, 26.39, 5e-3);
  // 10Ø12 * 43478.26 = 49.173 t over b = 2: y = 49.173/(2*1666.67) = 0.014752,
  // Mu = 49.173*(0.35 - 0.007376) = 16.848; 16.848/26.39 = 0.638.
  EXPECT_NEAR(r.Mu_x, 16.848, 5e-3);
  // The tie the strut-and-tie model asks (EHE-08, about 1.2 - 0.075 = 1.125
  // m from the loaded edge): 46.875*1.125^2/2 - 7.8125*1.125^3/6 = 29.663 -
  // 1.854 = 27.809 m·t over 0.85*0.35 = 0.2975: 93.48 t; 10Ø12 at 40000 =
  // 1.13097e-3*40000 = 45.239 t: 45.239/93.48 = 0.4839 governs the flexural
  // 0.638. Y: 45*0.925^2/2 = 19.252, 64.71 t against 12Ø16 at 40000 = 96.51 t.
  EXPECT_NEAR(r.Td_x, 93.48, 5e-3);
  EXPECT_NEAR(r.Td_y, 64.71, 5e-3);
  EXPECT_NEAR(r.CoefZapata, 0.4839, 1e-3);
  // V1 = 46.875*1.05 - 7.8125*1.05^2/2 = 44.91; V2 = 46.875*0.70 - 7.8125*0.49/2 = 30.90.
  EXPECT_NEAR(r.V1_x, 44.91, 5e-3);
  EXPECT_NEAR(r.CortanteZapX, 30.90, 5e-3);
  // xi = 1 + sqrt(0.2/0.35) = 1.7559; rho = 1.131e-3/(2*0.4) = 0.001414:
  // 0.12*1.7559*(3.534)^(1/3)*2*0.35*100 = 22.47 raised to
  // 0.05*1.7559^1.5*5*2*0.35*100 = 40.72.
  EXPECT_NEAR(r.CortanteResZapX, 40.72, 5e-3);
  // Y: 90/2 = 45 t/m, V2 = 45*(0.85 - 0.35) = 22.5 against 48.86.
  EXPECT_NEAR(r.CortanteZapY, 22.5, 1e-9);
  EXPECT_NEAR(r.CortanteResZapY, 48.86, 5e-3);
  EXPECT_EQ(Numeros(r), (std::vector<int>{506}));
}

TEST(ZapataCentrada, BeyondTheKernRigid) {
  EntradaZapata e = CasoA();
  for (auto [Mx, My] : {std::pair{12.0, 0.0}, std::pair{-12.0, 0.0}, std::pair{0.0, 12.0}}) {
    SCOPED_TRACE(Mx - My);
    e.Mx = Mx;
    e.My = My;
    e.ehe = 1998;
    ResultadoZapata r = CalcZapCentral(e);
    ASSERT_TRUE(r.calculado);
    // e = 12/42.5875 = 0.2818 > 0.075: side 1.5 - 0.5635 = 0.9365;
    // sigma = 42.5875/(0.9365*1.5) = 30.32; 25/30.32 = 0.8246.
    EXPECT_NEAR(r.SigTerreno, 30.32, 5e-3);
    EXPECT_NEAR(r.coef_terreno, 0.8246, 1e-4);
    EXPECT_TRUE(r.rigida);
    // e_d = 18/60 = 0.30 > 0.25: triangle over 1.35 m, peak 88.89 t/m;
    // R1 = 88.89*0.75 - 65.84*0.75^2/2 = 48.15, x1 = 20.37/48.15 = 0.4231;
    // Td = 48.15*(0.4231 - 0.075)/0.3825 = 43.82; 31.471/43.82 = 0.718.
    const double Td_m = Mx != 0 ? r.Td_x : r.Td_y, Td_o = Mx != 0 ? r.Td_y : r.Td_x;
    EXPECT_NEAR(Td_m, 43.82, 5e-3);
    EXPECT_NEAR(Td_o, 23.529, 1e-3);
    EXPECT_NEAR(r.CoefZapata, 0.7182, 1e-3);
    EXPECT_EQ(Numeros(r), (std::vector<int>{531, 532, 505, 506}));
    // EHE-08: the block's moment about 0.675 m from the loaded edge,
    // 88.89*0.675^2/2 - 65.84*0.675^3/6 = 20.25 - 3.375 = 16.875; /0.3825 =
    // 44.12; 31.471/44.12 = 0.713.
    e.ehe = 2008;
    r = CalcZapCentral(e);
    EXPECT_NEAR(std::max(r.Td_x, r.Td_y), 44.12, 5e-3);
    EXPECT_NEAR(std::min(r.Td_x, r.Td_y), 23.824, 1e-3);
    EXPECT_NEAR(r.CoefZapata, 0.7133, 1e-3);
    EXPECT_EQ(Numeros(r), (std::vector<int>{505, 506}));
  }
  // N 20 with Mx 16: Nd 30, Md 24, 2*24 = 48 >= 30*1.5 = 45, refused; Mx 14: 42 < 45.
  e = CasoA();
  e.N = 20;
  e.Mx = 16;
  EXPECT_EQ(CalcZapCentral(e).rechazo.msg, kRechazoExcentricidad);
  e.Mx = 14;
  EXPECT_TRUE(CalcZapCentral(e).calculado);
}

TEST(ZapataCentrada, BeyondTheKernFlexible) {
  EntradaZapata e = CasoB();
  e.Mx = -30;
  ResultadoZapata r = CalcZapCentral(e);
  ASSERT_TRUE(r.calculado);
  // e = 30/64.416 = 0.4657: side 2.4 - 0.9314 = 1.4686; sigma = 64.416/2.9372 = 21.93.
  EXPECT_NEAR(r.SigTerreno, 21.93, 5e-3);
  // e_d = 45/90 = 0.5 > 0.4: triangle over 2.10 m, peak 42.86 t/m2 (85.71 t/m);
  // Md = 2*(20.51*1.095^2/2 + 22.35*1.095^2/3) = 42.46; 16.848/42.46 = 0.397.
  EXPECT_NEAR(r.Md_x, 42.46, 5e-3);
  // The tie: 85.714*(1.125^2/2 - 1.125^3/(6*2.1)) = 85.714*0.51981 = 44.555
  // m·t about 1.125 m from the loaded edge, /0.2975 = 149.76 t; 45.239/149.76
  // = 0.3021 governs the flexural 16.848/42.46 = 0.397.
  EXPECT_NEAR(r.Td_x, 149.76, 5e-2);
  EXPECT_NEAR(r.CoefZapata, 0.3021, 1e-3);
  // V1 = 2*1.05*(21.43 + 42.86)/2 = 67.50; V2 = 2*0.70*(28.57 + 42.86)/2 = 50.00 > 40.72.
  EXPECT_NEAR(r.V1_x, 67.50, 5e-3);
  EXPECT_NEAR(r.CortanteZapX, 50.00, 5e-3);
  EXPECT_EQ(Numeros(r), (std::vector<int>{501, 505, 506}));
  // Mx -54: e_d 0.9, triangle 0.9 m, peak 200 t/m; the face (1.05) and the
  // bending section (1.095) beyond the toe: V1 = 90, Md = 90*(1.095 - 0.30) = 71.55;
  // V2 = 200*0.70 - (200/0.9)*0.70^2/2 = 85.56.
  e.Mx = -54;
  r = CalcZapCentral(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.V1_x, 90, 1e-9);
  EXPECT_NEAR(r.Md_x, 71.55, 1e-9);
  EXPECT_NEAR(r.CortanteZapX, 85.56, 5e-3);
}

// A flexible centred footing punches like a slab (EHE art. 46.3): EHE-08,
// HA-30, B-500-S, cover 50, 300 x 300 x 35 (d 0.30), column 30 x 30, N 110
// t at the weighted factor 1.3994, 16Ø20 each way.
TEST(ZapataCentrada, FlexiblePunchingByTheColumn) {
  EntradaZapata e = CasoA();
  e.ehe = 2008;
  e.coef_may = 1.3994;
  e.Fck = 3000;
  e.Fcd = 2000;
  e.Fyk = 50000;
  e.Fyd = 50000 / 1.15;
  e.a = e.b = 3.0;
  e.h = 0.35;
  e.N = 110;
  e.armX = e.armY = {16, 20};
  ResultadoZapata r = CalcZapCentral(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_FALSE(r.rigida);  // 0.35 < (3.00 - 0.30)/4
  // Nd = 1.3994 x 110 = 153.93 t, 17.104 t/m2 on 9 m2. At 2d = 0.60 from
  // the faces: u1 = 4 x 0.30 + 2 pi 0.60 = 4.970 m; inside 0.09 + 4 x 0.30 x
  // 0.60 + pi 0.60^2 = 1.941 m2. No moment, beta 1: Fsd = 153.93 - 17.104 x
  // 1.941 = 120.74 t, tau_sd = 120.74/(4.970 x 0.30) = 80.98 t/m2 (0.810
  // N/mm2). rho_l = 50.27e-4/(3.00 x 0.30) = 0.005585, xi = 1.8165: 0.12 x
  // 1.8165 x (16.76)^(1/3) = 0.558 N/mm2, below the EHE-08 least 0.05 x
  // 1.8165^1.5 x 30^0.5 = 0.670: 0.670/0.810 = 0.83. The tie (EHE-08,
  // about 1.50 - 0.075 = 1.425 m from the edge): 153.93/3.00 = 51.311 t/m,
  // 51.311 x 1.425^2/2 = 52.097 m·t over 0.85 x 0.30 = 0.255: 204.30 t
  // against 16Ø20 at 400 N/mm2, 50.265e-4 x 40000 = 201.06 t: 0.984, the
  // bars' own warning beside the punching's.
  EXPECT_TRUE(r.punzonamiento);
  EXPECT_NEAR(r.u1_punz, 4.970, 1e-3);
  EXPECT_NEAR(r.Fsd_punz, 120.74, 0.01);
  EXPECT_NEAR(r.tau_sd_punz, 80.98, 0.01);
  EXPECT_NEAR(r.tau_rd_punz, 67.05, 0.01);
  EXPECT_NEAR(r.coef_punz, 0.828, 0.001);
  EXPECT_NEAR(r.CoefZapata, 0.828, 0.001);
  EXPECT_EQ(TextosResultadoZapata(r)[1], "0,83");
  EXPECT_NEAR(r.Td_x, 204.30, 0.01);
  EXPECT_NEAR(r.capacidad_coef, 201.06, 0.01);
  // The punching warns with its own message, the short tie with the bars'.
  EXPECT_EQ(Numeros(r), (std::vector<int>{kAvisoPunzonamiento, kAvisoZapata}));

  // A moment transferred takes beta 1.15: Mx 5 m·t keeps the punching
  // force's soil deduction on the mean pressure, 1.15 x 120.74 = 138.85 t.
  e.Mx = 5;
  r = CalcZapCentral(e);
  EXPECT_NEAR(r.Fsd_punz, 138.85, 0.01);

  // Beyond the kern the base lifts and the part of the perimeter's zone
  // that does not bear takes no reaction: Mx 110 m·t, e_d = 153.93/153.93
  // = 1.00 > 0.50: the triangle over 3 (1.50 - 1.00) = 1.50 m, qe = 2 x
  // 153.93/1.50 = 205.25 t/m, 68.415 (1 - t/1.5) t/m2 over b = 3.00. The
  // zone spans t = 0.75 .. 2.25 and bears on 0.75 .. 1.50: along the
  // column's 1.35 .. 1.50 width 1.50: 68.415 x 1.5 x (0.15 - (1.5^2 -
  // 1.35^2)/3) = 0.770 t; the rounded end 0.75 .. 1.35, width 0.30 + 2
  // sqrt(0.36 - (1.35 - t)^2): by quadrature 14.131 t. Reaction 14.901 t,
  // not the mean 17.104 x 1.941 = 33.198: Fsd = 1.15 x (153.93 - 14.90) =
  // 159.89 t (138.85 spread over the lifted part), tau_sd = 159.89/(4.970
  // x 0.30) = 107.24 t/m2.
  e.Mx = 110;
  r = CalcZapCentral(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.Fsd_punz, 159.89, 0.01);
  EXPECT_NEAR(r.tau_sd_punz, 107.24, 0.01);
  // The same moment about the other side mirrors it.
  e.Mx = 0, e.My = 110;
  EXPECT_NEAR(CalcZapCentral(e).Fsd_punz, 159.89, 0.01);

  // A perimeter that leaves the footing is not checked: 300 x 100 x 35,
  // flexible by its long overhang (1.35 > 2 x 0.35), but 0.30 + 4 x 0.30 =
  // 1.50 > 1.00 across.
  e = CasoA();
  e.a = 3.0;
  e.b = 1.0;
  e.h = 0.35;
  e.N = 30;
  r = CalcZapCentral(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_FALSE(r.rigida);
  EXPECT_FALSE(r.punzonamiento);
}

TEST(ZapataCentrada, KernEdgeSameByBothLaws) {
  // (a) with Mx 10: Nd 60, Md 15, e_d 0.25 = 1.5/6; (b) with Mx -24: Nd 90, Md 36, e_d 0.4 = 2.4/6.
  struct Caso {
    double lado, Nd, Md, pilar, d;
  };
  // The linear block at e_d = side/6 and the triangle a hair beyond it
  // (over 3 (side/2 - e_d) = side) carry the same forces.
  for (const Caso& c : {Caso{1.5, 60, 15, 0.3, 0.45}, Caso{2.4, 90, 36, 0.3, 0.35}}) {
    const EsfuerzosDireccion l = EsfuerzosCentrada(BloqueDiseno(c.lado, c.Nd, c.Md), c.lado, c.pilar, c.d);
    const EsfuerzosDireccion t = EsfuerzosCentrada(BloqueDiseno(c.lado, c.Nd, c.Md * (1 + 1e-12)),
                                                   c.lado, c.pilar, c.d);
    EXPECT_NEAR(l.Td98, t.Td98, 1e-8);
    EXPECT_NEAR(l.Td08, t.Td08, 1e-8);
    EXPECT_NEAR(l.Md, t.Md, 1e-8);
    EXPECT_NEAR(l.V1, t.V1, 1e-8);
    EXPECT_NEAR(l.V2, t.V2, 1e-8);
  }
  // Through the check: R1 = 30 + 1.5*15/1.5 = 45, x1 = 0.375*(30 + 20)/45 = 0.41667,
  // Td = 45/0.3825*(0.41667 - 0.075) = 40.196.
  EntradaZapata e = CasoA();
  e.Mx = 10;
  EXPECT_NEAR(CalcZapCentral(e).Td_x, 40.196, 1e-3);
}

// Footing (a) by hand with the moment on either face, of either sign, at
// the kern's edge and between it and a quarter, both editions. Service W =
// 42.5875 t; design Nd = 60 t, e_d = M/40; tie lever 0.85 d = 0.3825 m; bars
// 8Ø12 = 31.4706 t.
// e = B/6 (M 10): soil ex = 10/42.5875 = 0.23481, side 1.5 - 0.46962 =
// 1.03038, sigma = 42.5875/(1.03038 1.5) = 27.5546, 25/27.5546 = 0.90729.
// Block 80 t/m at the loaded edge to 0 at the far one (slope 53.333):
// EHE-98 R1 = 80 0.75 - 53.333 0.75²/2 = 45, moment about the axis 80
// 0.75²/2 - 53.333 0.75³/6 = 18.75, Td = (18.75 - 0.075 45)/0.3825 = 40.196;
// EHE-08 moment about 0.675: 80 0.675²/2 - 53.333 0.675³/6 = 18.225 -
// 2.73375 = 15.49125, Td = 40.500. Centred other way: 30 0.3/0.3825 =
// 23.529 (EHE-98), 40 0.675²/2/0.3825 = 23.824 (EHE-08).
// e = 0.28 (M 11.2), past B/6 = 0.25 and below B/4 = 0.375: soil ex =
// 0.26299, side 0.97402, sigma = 29.1488, 25/29.1488 = 0.85767. Triangle
// over 3 (0.75 - 0.28) = 1.41 m, peak 120/1.41 = 85.106 t/m, slope 60.359:
// EHE-98 R1 = 85.106 0.75 - 60.359 0.28125 = 46.854, moment 85.106 0.28125
// - 60.359 0.0703125 = 19.692, Td = (19.692 - 3.514)/0.3825 = 42.296;
// EHE-08 85.106 0.2278125 - 60.359 0.0512578 = 16.294, Td = 42.600.
TEST(ZapataCentrada, KernEdgeAndBeyondOnEitherFaceAndSignByHand) {
  struct Caso {
    double Mx, My;
    int ehe;
    double coef_terreno, Td_m, Td_o;
  };
  const Caso casos[] = {
      {10, 0, 1998, 0.90729, 40.196, 23.529},    {0, -10, 1998, 0.90729, 40.196, 23.529},
      {-10, 0, 2008, 0.90729, 40.500, 23.824},   {0, 10, 2008, 0.90729, 40.500, 23.824},
      {-11.2, 0, 1998, 0.85767, 42.296, 23.529}, {0, 11.2, 1998, 0.85767, 42.296, 23.529},
      {11.2, 0, 2008, 0.85767, 42.600, 23.824},  {0, -11.2, 2008, 0.85767, 42.600, 23.824},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.Mx << " " << c.My << " " << c.ehe);
    EntradaZapata e = CasoA();
    e.Mx = c.Mx;
    e.My = c.My;
    e.ehe = c.ehe;
    const ResultadoZapata r = CalcZapCentral(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.coef_terreno, c.coef_terreno, 1e-5);
    EXPECT_TRUE(r.rigida);  // h 0.50 >= (1.5 - 0.3)/4
    const double Td_m = c.Mx != 0 ? r.Td_x : r.Td_y, Td_o = c.Mx != 0 ? r.Td_y : r.Td_x;
    EXPECT_NEAR(Td_m, c.Td_m, 1e-3);
    EXPECT_NEAR(Td_o, c.Td_o, 1e-3);
    EXPECT_NEAR(r.CoefZapata, 31.4706 / c.Td_m, 1e-4);
    const std::vector<int> n = Numeros(r);
    EXPECT_NE(std::find(n.begin(), n.end(), kAvisoTerreno), n.end());
    EXPECT_NE(std::find(n.begin(), n.end(), kAvisoZapata), n.end());
  }
}

TEST(ZapataCentrada, EccentricityCountsFromZero) {
  // EHE-08, 20 t/m2, Mx = My = 3.19, just under a twentieth: W = 42.5875,
  // e = 3.19/42.5875 = 0.07491 m, a' = b' = 1.5 - 0.14981 = 1.35019,
  // sigma = 42.5875/1.35019^2 = 23.361; 20/23.361 = 0.856 with Msg 505
  // (the whole side kept below a/20 showed 1.06 and jumped to 0.86 at 3.20).
  EntradaZapata e = CasoA();
  e.ehe = 2008;
  e.SigAdm = 20;
  e.Mx = e.My = 3.19;
  ResultadoZapata r = CalcZapCentral(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.LadoEfectivoX, 1.35019, 1e-5);
  EXPECT_NEAR(r.LadoEfectivoY, 1.35019, 1e-5);
  EXPECT_NEAR(r.SigTerreno, 23.361, 1e-3);
  EXPECT_EQ(TextosResultadoZapata(r)[0], "0,86");
  EXPECT_NE(std::find(r.avisos.begin(), r.avisos.end(), Aviso{kAvisoTerreno, {}}), r.avisos.end());
  // Either sign, and no jump across a twentieth: 3.20 gives 0.86 too.
  e.Mx = e.My = -3.19;
  EXPECT_NEAR(CalcZapCentral(e).SigTerreno, 23.361, 1e-3);
  e.Mx = e.My = 3.20;
  EXPECT_EQ(TextosResultadoZapata(CalcZapCentral(e))[0], "0,86");
}

// EHE art. 58.2: a footing is rigid when its largest overhang is at most
// 2h, whichever direction the moments make govern.
TEST(ZapataCentrada, RigidOnlyWhenBothOverhangsAreShort) {
  // 300 x 100 x 40, column 30 x 30, N 40 t, no moments, "X:" 20Ø12, "Y:"
  // 7Ø20: the X overhang 1.35 m > 2h = 0.80, so flexible both ways (Y alone,
  // 0.35 m, showed it rigid). Nd = 60, sigma_d = 60/3 = 20 t/m2: V2,x = 20 x
  // 1.0 x (1.35 - 0.35) = 20.0 t. rho = min(2.262e-3/(3 x 0.4), 2.199e-3/
  // (1 x 0.4)) = 0.001885; Vu2,x = 0.12 x 1.7559 x (0.1885 x 25)^(1/3) x
  // 100 x 1.0 x 0.35 = 0.12 x 1.7559 x 1.6766 x 35 = 12.36 < 20.0: Msg 501.
  EntradaZapata e = CasoA();
  e.a = 3.0;
  e.b = 1.0;
  e.h = 0.4;
  e.armX = {20, 12};
  e.armY = {7, 20};
  ResultadoZapata r = CalcZapCentral(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_FALSE(r.rigida);
  EXPECT_NEAR(r.CortanteZapX, 20.0, 1e-9);
  EXPECT_NEAR(r.CortanteResZapX, 12.364, 2e-3);
  // X bends at 1.35 + 0.045 = 1.395: 20 x 1.395^2/2 = 19.46 m·t; 7Ø20 =
  // 76.49 t, y = 76.49/(0.85 x 1666.67 x 1.0) = 0.05399, Mu = 76.49 x (0.35
  // - 0.02700) = 24.71: 1.27. 20Ø12 = 78.68 t below 0.002 x 3.0 x 0.4 x
  // 34783 = 83.48 (94.25 %): Msg 532.
  EXPECT_NEAR(r.Md_x, 19.460, 1e-3);
  EXPECT_NEAR(r.Mu_x, 24.71, 5e-3);
  // The tie (EHE-98): R1 = 30 t at x1 = 0.75, 30*(0.75 - 0.075)/(0.85*0.35)
  // = 68.07 t against 76.49 t: 1.124 governs the flexural 1.27.
  EXPECT_NEAR(r.Td_x, 68.07, 5e-3);
  EXPECT_NEAR(r.CoefZapata, 1.124, 2e-3);
  EXPECT_EQ(Numeros(r), (std::vector<int>{501, 532}));
  // Turned a quarter (100 x 300), the Y overhang decides the same way.
  std::swap(e.a, e.b);
  std::swap(e.armX, e.armY);
  r = CalcZapCentral(e);
  EXPECT_FALSE(r.rigida);
  EXPECT_NEAR(r.CortanteZapY, 20.0, 1e-9);
  // h = 0.675 = 2.7/4 is rigid again.
  e.h = 0.675;
  EXPECT_TRUE(CalcZapCentral(e).rigida);
}

TEST(ZapataCentrada, EdgeCasesOfTheCheck) {
  // h = (1.5 - 0.3)/4 = 0.30 is rigid.
  EntradaZapata e = CasoA();
  e.h = 0.3;
  EXPECT_TRUE(CalcZapCentral(e).rigida);
  // B-500-S (Fyd 50000/1.15 = 43478.26): 40000 in a rigid footing, kept in
  // a flexible one.
  e = CasoA();
  e.Fyk = 50000;
  e.Fyd = 50000 / 1.15;
  EXPECT_DOUBLE_EQ(CalcZapCentral(e).Fyd, 40000);
  e.h = 0.29;
  EXPECT_NEAR(CalcZapCentral(e).Fyd, 43478.26, 1e-2);
  // Minimum ratio with 4Ø12 (4.5239e-4 m2) over 1.5 x 0.5: 0.002 -> 30.16 %,
  // EHE-08 0.001 -> 60.32 %; B-500-S 0.0018 -> 33.51 %, EHE-08 0.0009 -> 67.02 %.
  struct Caso {
    int ehe;
    double Fyk, pct;
  };
  for (const Caso& c : {Caso{1998, 40000, 30.16}, Caso{2008, 40000, 60.32},
                        Caso{1998, 50000, 33.51}, Caso{2008, 50000, 67.02}}) {
    e = CasoA();
    e.ehe = c.ehe;
    e.Fyk = c.Fyk;
    e.Fyd = c.Fyk / 1.15;
    e.armX = e.armY = {4, 12};
    const ResultadoZapata r = CalcZapCentral(e);
    EXPECT_NEAR(Valor(r, 531), c.pct, 1e-9) << c.ehe << " " << c.Fyk;
  }
  // A soil coefficient of exactly 1 raises nothing.
  e = CasoA();
  e.ehe = 2008;
  e.SigAdm = CalcZapCentral(e).SigTerreno;
  const ResultadoZapata r = CalcZapCentral(e);
  EXPECT_DOUBLE_EQ(r.coef_terreno, 1.0);
  EXPECT_TRUE(r.avisos.empty());
  // A picker with no number: no bars, its minimum warning at 0 % and a footing
  // coefficient of 0.
  e = CasoA();
  e.armX = {0, 0};
  EXPECT_EQ(Numeros(CalcZapCentral(e)), (std::vector<int>{531, 532, 506}));
  EXPECT_EQ(Valor(CalcZapCentral(e), 532), 0);
  EXPECT_EQ(CalcZapCentral(e).CoefZapata, 0);
  // A rigid footing with too little steel raises no shear warning.
  e = CasoA();
  e.N = 400;
  e.armX = e.armY = {1, 6};
  EXPECT_EQ(Numeros(CalcZapCentral(e)), (std::vector<int>{531, 532, 505, 506}));
}

TEST(ZapataBorde, HandCase) {
  EntradaZapata e = CasoC();
  ResultadoZapata r = CalcZapBorde(e);
  ASSERT_TRUE(r.calculado);
  // e = 6 - 0.55 + 0.15 = 5.60; R = 40*6/5.6 = 42.857; W = R + 1.1*2.2*0.5*2.3 = 45.640;
  // sigma = 45.640/2.42 = 18.860; 25/18.860 = 1.3256.
  EXPECT_NEAR(r.R, 42.857, 1e-3);
  EXPECT_NEAR(r.coef_terreno, 1.3256, 1e-4);
  {
    // An admissible 18.80 t/m2 under sigma = 45.640143/2.42 = 18.859563:
    // 0.99684 exceeds the admissible pressure and warns (505) as the
    // centred footing's comparison does (the rounded comparison let it
    // pass); its box reads 0.99, never the rounded 1.
    EntradaZapata x = CasoC();
    x.SigAdm = 18.80;
    const ResultadoZapata rx = CalcZapBorde(x);
    EXPECT_NEAR(rx.coef_terreno, 0.99684, 1e-5);
    EXPECT_EQ(TextosResultadoZapata(rx)[0], "0,99");
    EXPECT_EQ(std::count(rx.avisos.begin(), rx.avisos.end(), Aviso{kAvisoTerreno, {}}), 1);
  }
  // Hold-down: R - N = 2.857 <= 40*0.7 + 2.783: no 1224.
  // Vd = (60*0.4 - 0)/5.6 = 4.2857; Mv = 4.2857*5.05 = 21.643.
  EXPECT_NEAR(r.CortanteViga, 4.2857, 1e-4);
  EXPECT_NEAR(r.MomentoViga, 21.643, 1e-3);
  // 3Ø16 = 20.980 t: y = 20.980/(0.4*0.85*1666.67) = 0.03702, Mu = 20.980*(0.35 - 0.01851) =
  // 6.955; 6.955/21.643 = 0.3213.
  EXPECT_NEAR(r.Mu_v, 6.955, 1e-3);
  EXPECT_NEAR(r.kf, 0.3213, 1e-3);
  // Over d = 0.35: rho = 6.032e-4/(0.40*0.35) = 0.004309, xi = 1 + (200/350)^0.5 = 1.7559:
  // Vcu = 10*1.7559*(10.77)^(1/3)*0.14 = 5.429 (over h 5.769); two legs Ø8 = 3.4967 t:
  // Vsu = 90*0.35*3.4967/20 = 5.507; (5.429 + 5.507)/4.2857 = 2.552.
  EXPECT_NEAR(r.Vcu, 5.429, 1e-3);
  EXPECT_NEAR(r.Vsu, 5.507, 1e-3);
  EXPECT_NEAR(r.kv, 2.552, 1e-3);
  // Rigid across the beam: 0.50 >= (2.2 - 0.4)/4 = 0.45, the overhang from the beam. Td = 1.5*42.857/2/(0.85*0.45)
  // * (0.55 - 0.10) = 32.143/0.3825*0.45 = 37.815; 10Ø12 = 39.338 t: 1.0403.
  EXPECT_TRUE(r.rigida);
  EXPECT_NEAR(r.TraccionDiseno, 37.815, 1e-3);
  EXPECT_NEAR(r.CoefZapata, 1.0403, 1e-4);
  // 6Ø12 against 0.002*2.2*0.50 (the whole depth): 6.786e-4/2.2e-3 = 30.84 %
  // (over d 34.27 %).
  EXPECT_EQ(Numeros(r), (std::vector<int>{531, 540}));
  EXPECT_NEAR(Valor(r, 531), 30.84, 1e-9);
  EXPECT_FALSE(r.aplastamiento_viga);

  // Web crushing of a 30 x 30 beam: 0.3*1666.67*0.3*0.3 = 45 t against
  // Vd = 750*0.4/5.6 = 53.6 t (N 500) flags the box; 30 t (N 280) does not.
  e.vigaX.b = e.vigaX.h = 0.3;
  e.N = 500;
  EXPECT_TRUE(CalcZapBorde(e).aplastamiento_viga);
  e.N = 280;
  EXPECT_FALSE(CalcZapBorde(e).aplastamiento_viga);
  e = CasoC();
  // bv 0.40 raises no 1222, 0.39 does.
  e.vigaX.b = 0.39;
  EXPECT_EQ(Numeros(CalcZapBorde(e)).front(), kAvisoAnchoViga);

  // Tie beam: Mriostra = (21.643 - 6.955)/1.5 = 9.792 (listed); the pull
  // it gives is T = 6.9547/(1.5 x 5.05) = 0.9181 of R - N = 2.857, so the
  // soil takes W' = 40 + 0.9181 + 2.783 = 43.701 at e = 5.6 (2.857 -
  // 0.9181)/43.701 = 0.2485: a_eff = 1.1 - 0.4969 = 0.6031, sigma =
  // 43.701/(0.6031 x 2.2) = 32.94; V = 1.5 x 0.9181 = 1.3772; the box
  // shows 1 and 941 is raised.
  e = CasoC();
  e.riostra = true;
  r = CalcZapBorde(e);
  EXPECT_NEAR(r.MomentoRiostra, 9.792, 1e-3);
  EXPECT_NEAR(r.TiroRiostra, 0.9181, 1e-3);
  EXPECT_NEAR(r.e_riostra, 0.2485, 1e-3);
  EXPECT_NEAR(r.SigTerreno, 32.94, 5e-3);
  EXPECT_NEAR(r.CortanteViga, 1.3772, 1e-3);
  EXPECT_EQ(TextosResultadoZapata(r)[2], "1");
  EXPECT_EQ(Numeros(r), (std::vector<int>{531, 505, 941}));
  // A beam stronger than needed passes nothing (0.40 x 0.60, 6Ø20: Mu about 33 m·t).
  e.vigaX.h = 0.6;
  e.vigaX.traccion = {6, 20};
  r = CalcZapBorde(e);
  EXPECT_EQ(r.MomentoRiostra, 0);
  EXPECT_NEAR(r.SigTerreno, 18.860, 1e-3);
}

TEST(ZapataBorde, BeamShearOfEitherSign) {
  // Mx = N (L - e) = 40 x 0.4 = 16: R = N, the soil centred on its own;
  // the beam still pulls 1.5 x 2.85714 - 16/5.6 = 1.42857 with N factored
  // and pushes 2.85714 - 1.5 x 16/5.6 = -1.42857 with the moment factored:
  // Mv 7.2143 each way, 3Ø16 6.955 (0.9641) and 2Ø12 2.699 (0.3741);
  // shears (5.429 + 5.507)/1.42857 = 7.655 and (3.915 + 5.507)/1.42857 =
  // 6.595.
  EntradaZapata e = CasoC();
  e.Mx = 40 * (6 - (6 - 1.1 / 2 + 0.3 / 2));
  ResultadoZapata r = CalcZapBorde(e);
  EXPECT_NEAR(r.kf, 0.3741, 1e-3);
  EXPECT_NEAR(r.kv, 6.595, 1e-2);
  // The soil and footing keep their own figures: W = 40 + 2.783 = 42.783,
  // sigma = 42.783/2.42 = 17.679, 25/17.679 = 1.4141 -> "1,41" (or "1.41").
  const auto t = TextosResultadoZapata(r);
  EXPECT_DOUBLE_EQ(LeeNumero(std::string_view(t[0])), 1.41);
  // Mx 48: R = (240 - 48)/5.6 = 34.286 pushes; with N unfactored, the
  // moment factored: (16 - 72)/5.6 = -10.0 (factoring both gave -8.571),
  // Mv = -10.0 x 5.05 = -50.5: the 2Ø12 layer (7.868 t) pulls: Mu =
  // 7.868*(0.35 - 0.00694) = 2.699, kf = 0.05345; rho = 2.262e-4/(0.40*0.35)
  // = 0.001616: Vcu = 10*1.7559*(4.039)^(1/3)*0.14 = 3.915; kv = (3.915 +
  // 5.507)/10.0 = 0.9422.
  e.Mx = 48;
  r = CalcZapBorde(e);
  EXPECT_NEAR(r.CortanteViga, -10.0, 1e-4);
  EXPECT_NEAR(r.kf, 0.05345, 1e-4);
  EXPECT_NEAR(r.kv, 0.9422, 1e-3);
}

// What acts in favour of a beam's force counts at 1.0 (the window has one N
// and one Mx, taken as permanent): a pull towards the neighbour takes N
// factored and a moment that relieves it (Mx > 0) not; a push takes the
// moment factored and N not, and a moment between N (L - ecc) and gamma N
// (L - ecc) leaves both, each on its own layer. Edge (c): gamma 1.5, ecc
// 5.60, lever 5.05, N (L - ecc)/ecc = 40 x 0.4/5.6 = 2.85714; 3Ø16 pulled
// Mu 6.955, 2Ø12 pulled Mu 2.699; stirrups Vsu 5.507, Vcu 5.429 (3Ø16) and
// 3.915 (2Ø12).
//  - Mx +8: pull 1.5 x 2.85714 - 8/5.6 = 2.85714 (push 2.85714 - 1.5 x
//    8/5.6 = 0.714, none); Mv 14.4286, kf 6.955/14.4286 = 0.4820 (factoring
//    the moment read 1.5 x 1.42857 x 5.05 = 10.82, 0.64);
//  - Mx -8: pull 4.28571 + 1.5 x 8/5.6 = 6.42857, Mv 32.464, kf 0.2142;
//  - Mx 14: pull 4.28571 - 2.5 = 1.78571 (Mv 9.0179, kf 0.7712, kv (5.429
//    + 5.507)/1.78571 = 6.124), push 2.85714 - 3.75 = -0.89286 (Mv -4.5089,
//    2Ø12: kf 2.699/4.5089 = 0.5986, kv (3.915 + 5.507)/0.89286 = 10.55):
//    the push bends it most, the pull shears it most; both factored read
//    R - N = 0.357, Mv 2.705, kf 2.57;
//  - Mx 48: no pull (4.28571 - 8.57143 < 0), push 2.85714 - 12.85714 =
//    -10.0, Mv -50.5, kf 2.699/50.5 = 0.05345, kv 9.422/10 = 0.9422 (541);
//  - Mx +8 with the tie beam: it takes a design pull of Mu_v/5.05 = 1.37723
//    of 2.85714, the share 0.48203 of the service R - N = 1.42857: T =
//    0.68862; W' = 40 + 0.68862 + 2.7830 = 43.4716, e' = 5.6 x 0.73995 /
//    43.4716 = 0.09532; its shear 1.37723.
TEST(ZapataBorde, WhatActsInFavourCountsUnfactored) {
  struct Caso {
    double Mx;
    bool riostra;
    double V, M, kf, kv, T, e;  // kv, T, e: < 0 not checked
  } casos[] = {
      {8, false, 2.85714, 14.4286, 0.4820, -1, -1, -1},
      {-8, false, 6.42857, 32.464, 0.2142, -1, -1, -1},
      {14, false, 1.78571, -4.5089, 0.5986, 6.124, -1, -1},
      {48, false, -10.0, -50.5, 0.05345, 0.9422, -1, -1},
      {8, true, 1.37723, 14.4286, 1, -1, 0.68862, 0.09532},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "Mx " << c.Mx << (c.riostra ? " tie beam" : ""));
    EntradaZapata e = CasoC();
    e.Mx = c.Mx;
    e.riostra = c.riostra;
    const ResultadoZapata r = CalcZapBorde(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.CortanteViga, c.V, 2e-3 * std::fabs(c.V));
    EXPECT_NEAR(r.MomentoViga, c.M, 2e-3 * std::fabs(c.M));
    EXPECT_NEAR(r.kf, c.kf, 2e-3 * c.kf);
    if (c.kv > 0) {
      EXPECT_NEAR(r.kv, c.kv, 2e-3 * c.kv);
    }
    if (c.T > 0) {
      EXPECT_NEAR(r.TiroRiostra, c.T, 2e-3 * c.T);
      EXPECT_NEAR(r.e_riostra, c.e, 2e-3 * c.e);
    }
    EXPECT_FALSE(RiostrasZapata(e, r).has_value()) << *RiostrasZapata(e, r);
  }
}

// Footing (c) by hand with a moment of either sign, both editions (the
// edge footing's tie has one form): ecc = 6 - 0.55 + 0.15 = 5.6 m, weight
// 1.1 2.2 0.5 2.3 = 2.783 t, rigid (0.50 >= (2.2 - 0.40)/4 = 0.45), bars
// "X:" 10Ø12 = 39.338 t. The footing's design reaction is the column's
// factored load with the beam's design pull: (1.5 N L - k Mx)/ecc, a
// relieving moment (Mx > 0) at k = 1.0, an adverse one at 1.5.
//  Mx -4: R = 244/5.6 = 43.571, W = 46.354, sigma = 46.354/2.42 = 19.155,
//   25/19.155 = 1.30516; Rd = (360 + 6)/5.6 = 65.357, Td = 32.679 (0.55 -
//   0.10)/(0.85 0.45) = 38.445, 39.338/38.445 = 1.0232; pull (24 + 6)/5.6
//   = 5.3571 on 5.05 m: 27.054 m·t.
//  Mx 4: R = 236/5.6 = 42.143, W = 44.926, sigma = 18.564, 1.34666; Rd =
//   (360 - 4)/5.6 = 63.571 (factoring the relief gave 63.214), Td = 31.786
//   0.45/0.3825 = 37.395, 39.338/37.395 = 1.0520; pull (24 - 4)/5.6 =
//   3.5714: 18.036 m·t.
TEST(ZapataBorde, EitherSignBothEditionsByHand) {
  struct Caso {
    double Mx;
    int ehe;
    double coef_terreno, Td, coef, Mv;
  };
  const Caso casos[] = {
      {-4, 1998, 1.30516, 38.445, 1.0232, 27.054},
      {-4, 2008, 1.30516, 38.445, 1.0232, 27.054},
      {4, 1998, 1.34666, 37.395, 1.0520, 18.036},
      {4, 2008, 1.34666, 37.395, 1.0520, 18.036},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "Mx " << c.Mx << " EHE " << c.ehe);
    EntradaZapata e = CasoC();
    e.Mx = c.Mx;
    e.ehe = c.ehe;
    const ResultadoZapata r = CalcZapBorde(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_TRUE(r.rigida);
    EXPECT_NEAR(r.coef_terreno, c.coef_terreno, 1e-5);
    EXPECT_NEAR(r.TraccionDiseno, c.Td, 1e-3);
    EXPECT_NEAR(r.CoefZapata, c.coef, 1e-4);
    EXPECT_NEAR(r.MomentoViga, c.Mv, 1e-3);
  }
}

// The footing is designed for gamma R; the beam takes what that reaction
// leaves beyond the factored column load, the moment factored with it.
TEST(ZapataBorde, BeamFromTheFactoredReaction) {
  // Mx -40, beam 6Ø20: R = (40 x 6 + 40)/5.6 = 50 t, Vd = 1.5 x 50 - 1.5 x
  // 40 = 15.00 t (the unfactored moment gave 11.43), Mv = 15 x (5.6 - 0.55) =
  // 75.75 m·t. rho = 1.885e-3/(0.40 x 0.35) = 0.013464: Vcu = 10 x 1.7559 x
  // (33.66)^(1/3) x 0.14 = 7.937; Vsu = 5.507: kv = 13.444/15.00 = 0.896, Msg 541.
  EntradaZapata e = CasoC();
  e.Mx = -40;
  e.vigaX.traccion = {6, 20};
  ResultadoZapata r = CalcZapBorde(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.R, 50.0, 1e-9);
  EXPECT_NEAR(r.CortanteViga, 15.0, 1e-9);
  EXPECT_NEAR(r.MomentoViga, 75.75, 1e-9);
  EXPECT_NEAR(r.Vcu, 7.937, 1e-3);
  EXPECT_NEAR(r.kv, 0.8963, 1e-3);
  EXPECT_EQ(TextosResultadoZapata(r)[3], "0,9");
  EXPECT_EQ(Numeros(r).back(), kAvisoCortanteViga);

  // The tie-beam option with Mx -10: R = 250/5.6 = 44.643, Vd = 1.5 x 4.643 =
  // 6.964, Mv = 6.964 x 5.05 = 35.17; 6Ø20 over 40 x 40: T = 67.21 t, y =
  // 67.21/(0.85 x 1666.67 x 0.4) = 0.1186, Mu_v about 67.21 x (0.35 -
  // 0.0593) = 19.5; M' = (35.17 - 19.5)/1.5 = 10.4. The beam delivers the
  // pull its Mu_v allows on its lever: T = 19.5/(1.5 x 5.05) = 2.57 of R - N
  // = 4.643; W' = 40 + 2.57 + 2.783 = 45.36 at e = 5.6 (4.643 - 2.57)/45.36
  // = 0.256; its shear is 1.5 T = Mu_v / 5.05 = 3.86.
  e.Mx = -10;
  e.riostra = true;
  r = CalcZapBorde(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.MomentoViga, 35.170, 1e-3);
  EXPECT_NEAR(r.MomResViga, 19.5, 0.5);
  EXPECT_NEAR(r.MomentoRiostra, (35.170 - r.MomResViga) / 1.5, 1e-3);
  EXPECT_NEAR(r.e_riostra, 0.256, 0.01);
  EXPECT_NEAR(r.CortanteViga, r.MomResViga / 5.05, 1e-9);
  EXPECT_NEAR(r.CortanteViga, 3.86, 0.1);
}

// The edge footing with a tie beam that cannot centre the load: the soil
// takes the column, the pull the beam can give and the footing's weight
// where they stand. HA-25, B-400-S (fyd 40000/1.15 = 34783 t/m2), cover 50,
// column 30 x 30, Mx 0, neighbour 60 t at L 5.00, beam 40 x 40 3Ø16 / 2Ø12,
// stirrups Ø8 at 20; footing 1.50 x 2.80, sigma_adm 40 t/m2; EHE-98, gamma
// 1.533. ecc = 5.00 - 0.75 + 0.15 = 4.40; R = 70 x 5/4.40 = 79.545; Mv =
// 1.533 x 9.545 x 3.65 = 53.41. 3Ø16: T = 20.980, y = 0.0370, Mu_v = 6.955;
// T = 6.955/(1.533 x 3.65) = 1.243 t of R - N = 9.545.
//   h 0.65: weight 1.5 x 2.8 x 0.65 x 2.3 = 6.279; W' = 70 + 1.243 + 6.279 =
//     77.522; e = 4.40 x 8.302/77.522 = 0.4712; sigma = 77.522/((1.50 -
//     0.9425) 2.80) = 49.66; 40/49.66 = 0.81 (it read 1.04).
//   h 0.45: weight 4.347; W' = 75.590; e = 0.4833; sigma = 50.61: 0.79.
//   2Ø6 (5.655e-5 m2, T 1.967 t, y 0.00347, Mu_v 0.685): T = 0.685/(1.533 x
//     3.65) = 0.1224; W' = 76.401; e = 4.40 x 9.423/76.401 = 0.5427; sigma =
//     76.401/(0.4146 x 2.80) = 65.81: 0.61 (it read 0.91).
// SI, EHE-08 (k = 1): N 500 kN, Mx 40 m kN, 1.40 x 2.60 x 0.45, L 4.50,
// gamma 1.40, sigma_adm 0.25 N/mm2 (25 t/m2): ecc 3.95, R = (50 x 4.5 -
// 4)/3.95 = 55.949 t; 3Ø16: y = 21.505/(1666.67 x 0.4) = 0.0323, Mu_v =
// 21.505 (0.35 - 0.0161) = 7.180; T = 7.180/(1.40 x 3.25) = 1.578 t; weight
// 3.767; W' = 55.345; e = 3.95 x 4.371/55.345 = 0.312; sigma = 55.345/(0.776
// x 2.60) = 27.43 t/m2 (274 kN/m2): 0.91 (it read 1.01).
// Tolerance 0.02: with B-400-S held at 40000 Mu_v is 2.4 % lower, T too.
// The edge footing of the tie-beam cases: 1.50 x 2.80 x 0.65, column 30 x
// 30, N 70 t, neighbour 60 t at L 5.00, beam 40 x 40 (VigaC), bottom 12Ø16
// / 15Ø20, sigma_adm 40 t/m2, EHE-98 normal control (gamma 1.533), the
// tie-beam option ticked.
EntradaZapata BordeConRiostra() {
  EntradaZapata e = Base();
  e.posicion = Posicion::Borde;
  e.control = 1;
  e.coef_may = 1.533;
  e.SigAdm = 40;
  e.a = 1.5;
  e.b = 2.8;
  e.h = 0.65;
  e.a0 = e.b0 = 0.3;
  e.N = 70;
  e.N0 = 60;
  e.vigaX = VigaC(5.0);
  e.armX = {12, 16};
  e.armY = {15, 20};
  e.riostra = true;
  return e;
}

TEST(ZapataBorde, TieBeamPullAndTheSoilByStatics) {
  struct Caso {
    const char* que;
    double N, Mx, L, a, b, h, g, sigma_adm, nbar, dbar;
    int ehe;
    double T, e, coef, Rd;
    double a_d = 0;  // the design block's width; 0: the service one
  } casos[] = {
      // The footing across the beam: Rd = gamma N + the design pull the
      // beam's bars take, 1.533 x 70 + 6.9547/3.65 = 109.215 (h either),
      // + 0.6850/3.65 with 2Ø6 = 107.498. With no moment the design loads
      // are the service ones times gamma: the same eccentricity.
      {"h 65", 70, 0, 5.0, 1.5, 2.8, 0.65, 1.533, 40, 3, 16, 1998, 1.243, 0.4712, 0.81, 109.215},
      {"h 45", 70, 0, 5.0, 1.5, 2.8, 0.45, 1.533, 40, 3, 16, 1998, 1.243, 0.4833, 0.79, 109.215},
      {"2Ø6", 70, 0, 5.0, 1.5, 2.8, 0.65, 1.533, 40, 2, 6, 1998, 0.1224, 0.5427, 0.61, 107.498},
      // SI: the beam's design pull (1.40 x 27.5 - 4)/3.95 = 8.7342 (the
      // moment, in favour, unfactored), Mv 28.386 against Mu_v 7.016: the
      // share 0.24716 of R - N = 5.9494, T = 1.4705; W' = 50 + 1.4705 +
      // 3.7674 = 55.238, e = 3.95 x 4.4789/55.238 = 0.3203, sigma =
      // 55.238/(0.7594 x 2.60) = 27.975: 0.89. The footing across it: Rd
      // = 1.40 x 50 + 7.0130/3.25 = 72.158 (Mu_v = 20.980 (0.35 - 20.980/
      // (2 x 1666.67 x 0.4)) = 7.0130; the relief factored, 1.40 (50 +
      // 1.4705) = 72.059). It bears on the design block: the beam leaves
      // 3.95 (8.7342 - 2.1578) = 25.977 t·m on 72.158 + 1.40 x 3.7674 =
      // 77.432, e_d 0.33547, a_d = 1.4 - 0.67094 = 0.72906 (service 0.7594).
      {"SI EHE-08", 50, 4, 4.5, 1.4, 2.6, 0.45, 1.40, 25, 3, 16, 2008, 1.4705, 0.3203, 0.89,
       72.158, 0.72906},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaZapata e = BordeConRiostra();
    e.ehe = c.ehe;
    e.coef_may = c.g;
    e.SigAdm = c.sigma_adm;
    e.a = c.a;
    e.b = c.b;
    e.h = c.h;
    e.N = c.N;
    e.Mx = c.Mx;
    e.vigaX = VigaC(c.L);
    e.vigaX.traccion = {c.nbar, c.dbar};
    const ResultadoZapata r = CalcZapBorde(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.TiroRiostra, c.T, 0.01);
    EXPECT_NEAR(r.e_riostra, c.e, 0.003);
    EXPECT_NEAR(r.coef_terreno, c.coef, 0.02);
    EXPECT_LT(r.coef_terreno, 1);
    const std::vector<int> n = Numeros(r);
    EXPECT_EQ(std::count(n.begin(), n.end(), kAvisoTerreno), 1);
    EXPECT_EQ(std::count(n.begin(), n.end(), kAvisoRiostra), 1);
    // The footing across the beam takes Rd on the bearing width.
    const double ancho = c.a_d > 0 ? c.a_d : c.a - 2 * r.e_riostra;
    EXPECT_NEAR(r.sigma_d, c.Rd / (ancho * c.b), (c.a_d > 0 ? 2e-4 : 2e-5) * r.sigma_d);
  }
}

// The footing across a tie beam takes, by the statics of footing and
// beam, the column's factored load and the pull the beam delivers in the
// arrangement that loads the footing most: N at gamma, a moment that
// relieves it (Mx > 0) at 1.0, one that adds at gamma, no more pull than
// the beam's bars bend under. BordeConRiostra (g 1.533, ecc 4.40, lever
// 3.65, N (L - ecc) = 70 x 0.6 = 42): the pull V = (1.533 x 42 - k Mx) /
// 4.4, 1.533 x 42 = 64.386. Rigid (0.65 >= (2.8 - 0.4)/4 = 0.60): Td =
// (Rd/2)(2.8/4 - 0.4/4)/(0.85 x 0.60) = Rd x 0.3/0.51; "X:" 12Ø16 =
// 2.41274e-3 x 34782.61 = 83.9215 t.
// Beam 40 x 90, 6Ø20 top (T 65.5637 t, y = 65.5637/(0.85 x 1666.67 x 0.4)
// = 0.11570, Mu = 65.5637 (0.85 - 0.05785) = 51.936 t·m, 14.229 t on the
// lever), 2Ø12 bottom:
//  - Mx 20: V = 44.386/4.4 = 10.0877 (M 36.82, taken whole); Rd = 107.31 +
//    10.0877 = 117.398, Td 69.057, 83.9215/69.057 = 1.2152 (the relief at
//    gamma read 1.533 (70 + 5.0) = 114.975, 1.2408);
//  - Mx 50, a service push R - N = (42 - 50)/4.4 = -1.818 that the design
//    arrangement turns into a pull 14.386/4.4 = 3.2695: Rd = 110.580, Td
//    65.047, 1.2902 (factoring the push's share of R - N read about 106.67,
//    1.337);
//  - Mx -10, adding at gamma: V = 79.716/4.4 = 18.117, more than 14.229:
//    Rd = 121.539, Td 71.494, 1.1738 (as before).
// The 40 x 40 beam (3Ø16 top, Mu 20.980 (0.35 - 0.01851) = 6.9547, 1.9054
// t) with Mx 20: Rd = 109.215, Td 64.244, 1.3063 (the factored service
// share 5.0 x 6.9547/(10.0877 x 3.65) = 0.9444 read 108.758, 1.3118). It
// bears on the design block: 4.4 (10.0877 - 1.9054) = 36.002 t·m on
// 109.215 + 1.533 x 6.279 = 118.841, e_d 0.30295, 1.5 - 0.60589 = 0.89411
// wide. The strong beam hands on all of Mx 20's pull: the whole 1.50.
// Mx -10's 18.117 it bends to 14.229: 4.4 x 3.888/(121.539 + 9.626) =
// 0.13043, 1.23914 wide (the service loads times gamma: the same). Mx 50
// pushes in service, -1.818 by 2Ø12 (T 7.8677, Mu = 7.8677 (0.85 -
// 0.00694) = 6.6329 of the design push's (42 - 76.65)/4.4 = -7.875 x 3.65
// = 28.744: 0.23076, -0.4196): W 75.859, e = 4.4 x 1.3986/75.859 =
// 0.08112, 1.33775 wide, narrower than its design blocks (pull 3.2695
// whole: 1.50; push at gamma -2.787, -1.8172 handed on: 1.4258). The
// push's own arrangement, N and the weight at 1.0, leaves 7.875 - 1.8172
// = 6.0578 t on 70 - 1.8172 + 6.279 = 74.4618: e3 = 4.4 x 6.0578/74.4618
// = 0.35796, 0.78408 wide, 68.1828/(0.78408 x 2.8) = 31.057 t/m2 above
// the service block's 110.580/(1.33775 x 2.8) = 29.522: it bears the
// pressure, the tie keeping Rd.
TEST(ZapataBorde, TieBeamFootingTakesTheBeamsDesignPull) {
  struct Caso {
    const char* que;
    double Mx;
    bool fuerte;
    double Rd, Td, coef, ancho;
    double sigma_empuje = 0;  // the push's block's pressure where it governs
  } casos[] = {
      {"Mx 20", 20, true, 117.398, 69.057, 1.2152, 1.5},
      {"Mx 50, service push, design pull", 50, true, 110.580, 65.047, 1.2902, 1.33775, 31.057},
      {"Mx -10", -10, true, 121.539, 71.494, 1.1738, 1.23914},
      {"Mx 20, the beam's bars short", 20, false, 109.215, 64.244, 1.3063, 0.89411},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaZapata e = BordeConRiostra();
    e.Mx = c.Mx;
    if (c.fuerte) {
      e.vigaX.h = 0.9;
      e.vigaX.traccion = {6, 20};
    }
    const ResultadoZapata r = CalcZapBorde(e);
    ASSERT_TRUE(r.calculado);
    ASSERT_TRUE(r.rigida);
    if (c.sigma_empuje > 0)
      EXPECT_NEAR(r.sigma_d, c.sigma_empuje, 2e-4 * c.sigma_empuje);
    else
      EXPECT_NEAR(r.sigma_d * c.ancho * e.b, c.Rd, 5e-5 * c.Rd);
    EXPECT_NEAR(r.TraccionDiseno, c.Td, 2e-5 * c.Td);
    EXPECT_NEAR(r.CoefZapata, c.coef, 1e-4);
    EXPECT_FALSE(RiostrasZapata(e, r).has_value()) << *RiostrasZapata(e, r);
  }
}

// With a tie beam the footing's bars along the beam stay unchecked: the
// statics shows they need none. Cut the footing (BordeConRiostra) at EHE
// art. 58.4.2.1.1's section 0.15 a0 inside the column's face, x_s = 0.85 ·
// 0.30 = 0.255 m from the outer edge; to its inner side the soil's block
// pushes up g (N + T) / a' per metre over a' - x_s and the tie's pull T
// holds down on the lever to the neighbour, a + (ecc - a/2) - x_s = 1.50 +
// 3.65 - 0.255 = 4.895 m, so the bottom bars along the beam take
//   M = g (N + T) (a' - x_s)^2 / (2 a') - g T 4.895,
// a' = a - 2 e', e' = ecc (R - N - T) / (N + T + weight), ecc 4.40, weight
// 1.5 · 2.8 · 0.65 · 2.3 = 6.279 t; worst with no tie at all (T = 0):
//  - Mx 0: R - N = 70 · 5 / 4.4 - 70 = 9.545, e' = 4.4 · 9.545 / 76.279 =
//    0.5506, a' = 0.3988, M = 1.533 · 70 · 0.1438^2 / 0.7976 = 2.78 t·m;
//  - Mx 20 against the pull: R - N = 330 / 4.4 - 70 = 5.0, e' = 0.2884, a' =
//    0.9232, M = 107.31 · 0.6682^2 / 1.8463 = 25.95 t·m;
//  - Mx 30, a lever Mx/N of 0.43 m: R - N = 2.727, e' = 0.1573, a' = 1.1854,
//    M = 107.31 · 0.9304^2 / 2.3707 = 39.18 t·m;
//  - Mx -10 towards the pull: R - N = 11.818, at T = 0 a' = 0.137 stops
//    short of x_s (M = 0), and any tie's hold-down turns M negative.
// Bars at the minimum the window warns below (EHE-98 slabs, B 400: 0.0018 ·
// 2.80 · 0.65 = 32.76 cm2) pull 32.76e-4 · 34783 = 113.95 t; the 0.85 fcd
// block over 2.80 m is 113.95 / 3966.7 = 0.0287 m deep, so Mu = 113.95 ·
// (0.60 - 0.0144) = 66.73 t·m, 1.7 times the worst row.
TEST(ZapataBorde, TieBeamFootingBarsAlongTheBeamNeedNoCheck) {
  constexpr double kMinimo = 0.0018, kXs = 0.255, kPeso = 6.279;
  SeccionRectangular s;
  s.b = 2.8F;
  s.h = 0.65F;
  s.r = 0.05F;
  s.fcd = 2500.0F / 1.5F;
  s.k = 0.85F;
  s.fyd = 40000.0F / 1.15F;
  const double Mu = Peritaje(s, kMinimo * 2.8 * 0.65 * s.fyd, 0.0, "test").Mu;
  EXPECT_NEAR(Mu, 66.73, 0.7);
  const struct {
    double Mx, peor;
  } casos[] = {{0, 2.78}, {20, 25.95}, {30, 39.18}, {-10, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Mx);
    EntradaZapata e = BordeConRiostra();
    e.Mx = c.Mx;
    const double g = e.coef_may, ecc = 4.4, R_N = (e.N * 5 - c.Mx) / ecc - e.N;
    const auto apoyo = [&](double T) { return e.a - 2 * ecc * (R_N - T) / (e.N + T + kPeso); };
    const auto M = [&](double T) {
      const double a_ef = apoyo(T), vuelo = std::max(0.0, a_ef - kXs);
      return g * (e.N + T) * vuelo * vuelo / (2 * a_ef) - g * T * 4.895;
    };
    // The window's tie takes a share of R - N and leaves the rest to the
    // soil's block by the same statics, so the sweep over every share
    // covers it.
    const ResultadoZapata r = CalcZapBorde(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_GE(r.TiroRiostra, 0);
    EXPECT_LE(r.TiroRiostra, R_N + 1e-9);
    EXPECT_NEAR(r.LadoEfectivoX, apoyo(r.TiroRiostra), 1e-6);
    double peor = -1e9;
    for (int i = 0; i <= 100; ++i)
      if (const double T = R_N * i / 100; apoyo(T) > 0) peor = std::max(peor, M(T));
    EXPECT_LE(peor, c.peor + 0.05);
    EXPECT_GT(Mu, 1.5 * peor);
  }
}

// Inside the footing the tie beam's pull keeps bending it along the beam
// with the top (traction) bars of the beam, run through the footing's
// depth (40 wide, max(h, 0.40) deep, d = that - 0.05), pulled. The design
// loads of the pull, from the inner edge's side at a section x from the
// outer edge: the pull Vd held down at the neighbour, c = L + a0/2 = 5.15
// m out; the footing's weight g·peso/a per metre over (x, a); the soil's
// block Wd/a_d over (x, a_d), Wd = gN + Vd + g·peso, a_d = a - 2 e_d, e_d
// = (gN (a - a0)/2 - Mxd - Vd ecc)/Wd (Mxd = Mx at 1.0 where it relieves,
// at g where it adds; ecc 4.40). M(x) = Vd (c - x) + gw (a - x)^2/2 - q
// (a_d - x)^2/2 is largest at a_d - x = (Vd + gw (a - a_d))/(q - gw),
// no nearer the outer edge than the column's face a0.
// BordeConRiostra (g 1.533, N 70, 3Ø16 T = 20.980 t, Mu_v 6.955 at d
// 0.35): Vd = 6.955/3.65 = 1.9054.
//  - h 0.65: peso 6.279, gw 6.417, Wd = 107.31 + 1.905 + 9.626 = 118.84,
//    e_d = (107.31 · 0.6 - 1.905 · 4.4)/118.84 = 0.4712, a_d = 0.5575, q =
//    213.16; a_d - x = (1.905 + 6.417 · 0.9425)/206.74 = 0.0385, x =
//    0.5191: M = 1.905 · 4.6309 + 6.417 · 0.9809^2/2 - 213.16 ·
//    0.0385^2/2 = 8.824 + 3.087 - 0.158 = 11.75 t·m (the inner edge's 6.95
//    plus the pull's longer lever and the weight beyond the block), d
//    0.60: Mu = 20.980 (0.60 - 0.0370/2) = 12.20: 1.04, the box's 1.
//  - h 0.45: peso 4.347, Wd 115.88, e_d 0.4833, a_d 0.5334, q 217.23;
//    a_d - x = (1.905 + 4.443 · 0.9666)/212.79 = 0.0291: M = 1.905 · 4.6457
//    + 4.443 · 0.9957^2/2 - 217.23 · 0.0291^2/2 = 8.851 + 2.202 - 0.092 =
//    10.96; d 0.40: Mu = 20.980 (0.40 - 0.0185) = 8.004: 0.73.
//  - h 0.45 with 2Ø16 (T 13.987, Mu_v 4.723, Vd 1.2939): Wd 115.27, e_d
//    0.5092, a_d 0.4816, q 239.33, x 0.4569: M = 8.42; Mu = 13.987 (0.40 -
//    0.01234) = 5.42: 0.64.
//  - h 0.65, Mx -10 towards the pull (Mxd -15.33): e_d = (64.386 + 15.33 -
//    8.384)/118.84 = 0.6002, a_d 0.2995 inside the column: at its face x
//    0.30, M = 1.905 · 4.85 + 6.417 · 1.2^2/2 = 9.241 + 4.620 = 13.86: 0.88.
//  - h 0.40, Mx 50 (the footing's 20Ø20 along the beam): the service
//    force pushes, (42 - 50)/4.4 = -1.818, but the pull's arrangement
//    pulls (64.386 - 50)/4.4 = 3.2695, delivered 1.9054: peso 3.864, gw
//    3.949, Wd = 113.234 + 1.905 = 115.139, e_d = (64.386 - 50 - 8.384)/
//    115.139 = 0.05213, a_d 1.39574, q 82.493; a_d - x = (1.905 + 3.949 ·
//    0.10426)/78.544 = 0.02950, x 1.36624: M = 1.9054 · 3.78376 + 3.949 ·
//    0.13376^2/2 - 82.493 · 0.02950^2/2 = 7.2096 + 0.0353 - 0.0359 = 7.209
//    t·m; d 0.35: 6.955/7.209 = 0.965. The push itself (-0.7395, Mxd
//    76.65, N at 1.0; e_d -0.4294 leaves the face unsupported): 10.5 +
//    2.576 · 0.09/2 - 76.65 = -66.03 t·m against 20Ø20 (T 218.55, Mu =
//    218.55 (0.35 - 218.55/(2 · 3966.67)) = 70.47): 1.07. Checked in the
//    service sense only, the footing read 1.
TEST(ZapataBorde, TieBeamTopBarsCarryTheMomentInsideTheFooting) {
  struct Caso {
    const char* que;
    double h, Mx, nbar, M, Mu, kf;
  } casos[] = {
      {"h 65", 0.65, 0, 3, 11.75, 12.20, 1},
      {"h 45", 0.45, 0, 3, 10.96, 8.004, 0.73},
      {"h 45, 2Ø16", 0.45, 0, 2, 8.42, 5.42, 0.64},
      {"Mx -10", 0.65, -10, 3, 13.86, 12.20, 0.88},
      {"h 40, Mx 50, a service push", 0.40, 50, 3, 7.209, 6.955, 0.965},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaZapata e = BordeConRiostra();
    e.h = c.h;
    e.Mx = c.Mx;
    e.vigaX.traccion.n = c.nbar;
    e.armY = {20, 20};
    const ResultadoZapata r = CalcZapBorde(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.MomentoRiostraZapata, c.M, 0.01 * c.M);
    EXPECT_NEAR(r.MuRiostraZapata, c.Mu, 0.01 * c.Mu);
    EXPECT_NEAR(r.kf, c.kf, 0.01);
    const std::vector<int> n = Numeros(r);
    EXPECT_EQ(std::count(n.begin(), n.end(), kAvisoRiostraZapata), c.kf < 1 ? 1 : 0);
  }
}

// A column's moment beyond N (a - a0)/2 = 42 t·m makes the tie beam push
// (BordeConRiostra): inside the footing the bottom is in tension, taken by
// the footing's own bars along the beam over its whole width (2.8 x 0.65,
// d 0.60), under the push's loads: N and the weight at 1.0, Mx at g. The
// push the beam delivers: its bottom 2Ø12 (T = 2.2619e-4 · 34783 = 7.868
// t, d 0.35, 0.85 fcd = 1416.67) take 7.868 (0.35 - 7.868 / (2 · 1416.67
// · 0.4)) = 2.699 t·m on the lever 3.65: Vd = -0.7395 t (the whole push
// (42 - 1.533 · 60)/4.4 = -11.36 t bends it 41.5 t·m).
//  - Mx 60 (Mxd 91.98): Wd = 70 + 6.279 - 0.7395 = 75.540, e_d = (42 -
//    91.98 + 0.7395 · 4.4)/75.540 = -0.6186 (inwards), the block 0.2629
//    against the inner edge. From the column's side M(x) = 70 (x - 0.15) +
//    4.186 x^2/2 - 91.98 rises from the column's face to the block, so the
//    worst is at the face: 10.5 + 0.188 - 91.98 = -81.29 t·m.
//  - 15Ø20 (T = 4.7124e-3 · 34783 = 163.91 t): Mu = 163.91 (0.60 -
//    163.91 / (2 · 1416.67 · 2.8)) = 94.96 t·m: 1.17, the box's 1.
//  - 8Ø16 (T = 1.6085e-3 · 34783 = 55.948 t): Mu = 55.948 (0.60 - 0.00705)
//    = 33.17 t·m: 0.408.
//  - Mx 50 (Mxd 76.65): e_d = (42 - 76.65 + 3.254)/75.540 = -0.4156, the
//    block 0.6687 from 0.8313, inside which the column's side still rises:
//    at the face 10.5 + 0.188 - 76.65 = -65.96 t·m; 8Ø16: 0.503.
//  - Mx 35 (Mxd 53.655): the service force pulls, R - N = (42 - 35)/4.4 =
//    1.591, but the push's arrangement pushes (42 - 53.655)/4.4 = -2.649,
//    delivered -0.7395: Wd = 75.540, e_d = (42 - 53.655 + 3.2537)/75.540 =
//    -0.11122, the block 1.27756 from 0.22243, q = 59.128 t/m; from the
//    inner edge M(x) = -0.7395 (5.15 - x) + (4.186 - 59.128)(1.5 - x)^2/2
//    rises from the face: -3.5865 - 54.942 x 1.44/2 = -43.14 t·m; 8Ø16:
//    33.17/43.14 = 0.769. The pull's own (1.9054 t, Mxd 35 at 1.0, N at
//    g) reaches 8.12 t·m against 12.20, 1.50: checked in its sense only,
//    the footing read 1.
TEST(ZapataBorde, TieBeamPushBendsTheFootingOnItsBottomBarsAlongTheBeam) {
  struct Caso {
    const char* que;
    double Mx, nbar, dbar, M, Mu, kf;
  } casos[] = {
      {"Mx 60, 15Ø20", 60, 15, 20, -81.29, 94.96, 1},
      {"Mx 60, 8Ø16", 60, 8, 16, -81.29, 33.17, 0.408},
      {"Mx 50, 8Ø16", 50, 8, 16, -65.96, 33.17, 0.503},
      {"Mx 35, a service pull, 8Ø16", 35, 8, 16, -43.14, 33.17, 0.769},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaZapata e = BordeConRiostra();
    e.Mx = c.Mx;
    e.armY = {c.nbar, c.dbar};
    const ResultadoZapata r = CalcZapBorde(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.MomentoRiostraZapata, c.M, 0.01 * std::fabs(c.M));
    EXPECT_NEAR(r.MuRiostraZapata, c.Mu, 0.01 * c.Mu);
    EXPECT_NEAR(r.kf, c.kf, 0.01);
    const std::vector<int> n = Numeros(r);
    EXPECT_EQ(std::count(n.begin(), n.end(), kAvisoRiostraZapataEmpuje), c.kf < 1 ? 1 : 0);
    EXPECT_EQ(std::count(n.begin(), n.end(), kAvisoRiostraZapata), 0);
  }
  // CasoC with a tie beam and Mx 30: the push's loads (N at 1.0, Mxd 45,
  // the bottom 2Ø12's push 2.699 / 5.05 = -0.5345 t, Wd = 40 + 2.783 -
  // 0.534 = 42.249) put e_d = (16 - 45 + 0.5345 · 5.6)/42.249 = -0.6156
  // beyond a/2 = 0.55: no soil block balances them, refused as the
  // service resultant beyond the edge is.
  EntradaZapata e = CasoC();
  e.riostra = true;
  e.Mx = 30;
  const ResultadoZapata r = CalcZapBorde(e);
  EXPECT_FALSE(r.calculado);
  EXPECT_EQ(r.rechazo.msg, kRechazoExcentricidad);
}

// A centring beam's push bends the footing along it inside too, the
// bottom in tension, on the footing's own bars along the beam over its
// whole width (CasoC: 2.2 x 0.50, d 0.45, 0.85 fcd over 2.2 = 3116.67
// t/m), under the push's loads: N and the weight at 1.0, Mx at g. The
// whole push (40 x 0.4 - 1.5 Mx)/5.6 balances those loads with the soil
// uniform over a = 1.1 (e_d = (16 - 1.5 Mx - 5.6 V)/Wd = 0), so from the
// inner edge M(x) = V (6.15 - x) - (Wd/1.1 - 2.783/1.1)(1.1 - x)^2/2 rises
// from the column's face x = 0.30:
//  - Mx 14: V = (16 - 21)/5.6 = -0.89286, Wd = 42.783 - 0.893 = 41.890, q -
//    w = 38.082 - 2.530 = 35.552: M = -0.89286 x 5.85 - 35.552 x 0.64/2 =
//    -5.2232 - 11.3766 = -16.600 t·m. 4Ø10 (T = 3.1416e-4 x 34782.61 =
//    10.927, Mu = 10.927 (0.45 - 10.927/(2 x 3116.67)) = 4.898): 0.2951,
//    below the beam's own push at the inner edge (2Ø12 2.699/4.509 =
//    0.5986); 8Ø16 (T 55.948, Mu = 55.948 (0.45 - 0.008976) = 24.675):
//    1.486, the beam's 0.5986 decides and the footing's bars do not warn.
//  - Mx 30: V = (16 - 45)/5.6 = -5.1786, Wd 37.604, q - w = 31.656: M =
//    -30.295 - 10.130 = -40.425 t·m; 6Ø12 (T 23.603, Mu = 23.603 (0.45 -
//    0.003787) = 10.532): 0.2605, the beam's 2.699/26.152 = 0.1032
//    decides, and both warn.
//  - Mx 14, B 500 S: the footing rigid (0.50 >= (2.2 - 0.4)/4 = 0.45), its
//    bars as ties at 400 N/mm2: 4Ø10 T = 3.1416e-4 x 40000 = 12.566, Mu =
//    12.566 (0.45 - 12.566/6233.33) = 5.6295: 0.3391 (at 43478 it read
//    6.1166, 0.3685); the beam's 2Ø12 at 43478, T 9.834, Mu = 9.834 (0.35 -
//    9.834/1133.33) = 3.3566 on 4.509: 0.7444.
TEST(ZapataBorde, CentringBeamPushBendsTheFootingOnItsBottomBarsAlongTheBeam) {
  struct Caso {
    const char* que;
    double Mx, nbar, dbar, M, Mu, kf;
    bool corto;
    double fyk = 40000;
  } casos[] = {
      {"Mx 14, 4Ø10", 14, 4, 10, -16.600, 4.898, 0.2951, true},
      {"Mx 14, 8Ø16", 14, 8, 16, -16.600, 24.675, 0.5986, false},
      {"Mx 30, 6Ø12", 30, 6, 12, -40.425, 10.532, 0.1032, true},
      {"Mx 14, 4Ø10, B 500 S", 14, 4, 10, -16.600, 5.6295, 0.3391, true, 50000},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaZapata e = CasoC();
    e.Fyk = c.fyk;
    e.Fyd = c.fyk / 1.15;
    e.Mx = c.Mx;
    e.armY = {c.nbar, c.dbar};
    const ResultadoZapata r = CalcZapBorde(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.MomentoRiostraZapata, c.M, 0.002 * std::fabs(c.M));
    EXPECT_NEAR(r.MuRiostraZapata, c.Mu, 0.002 * c.Mu);
    EXPECT_NEAR(r.kf, c.kf, 0.002 * c.kf);
    const std::vector<int> n = Numeros(r);
    EXPECT_EQ(std::count(n.begin(), n.end(), kAvisoVigaEmpujaZapata), c.corto ? 1 : 0);
    EXPECT_FALSE(RiostrasZapata(e, r).has_value()) << *RiostrasZapata(e, r);
  }
}

// Whether the push governs the beam's bending box (CasoC, 4Ø10 / 6Ø12
// along the beam):
//  - Mx 11: the pull (24 - 11)/5.6 = 2.3214 bends the beam by 2.3214 x
//    5.05 = 11.723 against 3Ø16's 6.955 (0.593). The push (16 - 16.5)/5.6
//    = -0.0893 leaves the soil uniform (e_d = (16 - 16.5 + 0.5)/Wd = 0),
//    Wd 42.694, q - w = 38.813 - 2.530: inside M = -0.0893 x 5.85 - 36.283
//    x 0.32 = -12.133 against 6Ø12's 10.532: 0.868. The pull governs
//    though a push exists.
//  - Mx 14 with 4Ø10: the push inside, 4.898/16.600 = 0.2951, governs.
//  - Mx 0: no push.
TEST(ZapataBorde, PushGovernsTheBeamsBendingOnlyWhereItHoldsTheLeastCoefficient) {
  const struct {
    double Mx, nbar, dbar;
    bool empuje, gobierna;
  } casos[] = {{11, 6, 12, true, false}, {14, 4, 10, true, true}, {0, 6, 12, false, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Mx);
    EntradaZapata e = CasoC();
    e.Mx = c.Mx;
    e.armY = {c.nbar, c.dbar};
    const ResultadoZapata r = CalcZapBorde(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(r.MomentoRiostraZapata < 0, c.empuje);
    EXPECT_EQ(EmpujeGobiernaFlexionViga(r), c.gobierna);
  }
}

EntradaZapata ConCanto(EntradaZapata e, double h) {
  e.h = h;
  return e;
}

// A centring beam's pull bends the footing along it inside too, on the
// beam's top bars over the deeper of the footing and the beam (CasoC, g
// 1.5, 3Ø16 T 20.980: Mu = 20.980 (d - 20.980 / (2 · 1416.67 · 0.4)) =
// 20.980 (d - 0.01851)). The whole pull Vd = 1.5 (40 · 6 / 5.6 - 40) =
// 4.2857 t leaves the soil uniform over a = 1.1: Wd = 1.5 (40 + peso) +
// 4.2857, q - w = (1.5 · 40 + 4.2857)/1.1 = 58.442 t/m whatever h. From
// the inner edge M(x) = Vd (c - x) - (q - w)(a - x)^2/2, c = 6.15, largest
// at a - x = 4.2857/58.442 = 0.0733: 4.2857 · 5.1233 - 58.442 · 0.0733^2
// / 2 = 21.957 - 0.157 = 21.800 t·m, against 4.2857 · 5.05 = 21.643 at
// the inner edge.
//  - h 0.40, no deeper than the beam: d 0.35 both, Mu 6.955: the inside
//    decides, 6.955/21.800 = 0.319 (the edge's 0.321).
//  - h 0.50: inside d 0.45, Mu 9.053: 0.415, the edge's 0.321 decides.
// At a corner each beam's pull bends the footing along it inside too
// (CasoD, g 1.5, R = 25 / (5.4/6 + 4.4/5 - 1) = 32.051, the net reaction
// g R = 48.077 t spread over the side 1.5: 32.051 t/m; beams' top 3Ø16
// over the deeper of footing and beam, cover 0.03: Mu = 20.980 (d -
// 0.01851)). Cut t in from the inner edge: M = V (brazo + t) - 32.051
// t^2/2, largest at t = V / 32.051:
//  - beam Y: V = 1.5 (32.051 · 0.9 - 25) = 5.7692, brazo 3.65, the edge's
//    21.058; t 0.180: 21.058 + 1.0385 - 0.5192 = 21.577 t·m;
//  - beam X: V = 1.5 (32.051 · 0.88 - 25) = 4.8077, brazo 4.65, the edge's
//    22.356; t 0.150: 22.356 + 0.7212 - 0.3606 = 22.716 t·m.
// h 0.40 (d 0.37 both, Mu 7.374): inside decides, Y 7.374 / 21.577 =
// 0.3418 (edge 0.3502), X 7.374 / 22.716 = 0.3246 (edge 0.3299). h 0.50
// (d 0.47 inside, Mu 9.472): 0.439 and 0.424, the edges decide.
TEST(ZapataBorde, CentringAndCornerBeamsTopBarsCarryTheMomentInsideTheFooting) {
  using R = ResultadoZapata;
  const struct {
    const char* que;
    EntradaZapata e;
    double R::*M;
    double R::*kf;
    double Mhand, kfhand;
  } casos[] = {
      {"edge, h 0.40", ConCanto(CasoC(), 0.40), &R::MomentoViga, &R::kf, 21.800, 0.319},
      {"edge, h 0.50", ConCanto(CasoC(), 0.50), &R::MomentoViga, &R::kf, 21.643, 0.321},
      {"corner X, h 0.40", ConCanto(CasoD(), 0.40), &R::MomentoVigaX, &R::kf, 22.716, 0.3246},
      {"corner Y, h 0.40", ConCanto(CasoD(), 0.40), &R::MomentoViga, &R::kfy, 21.577, 0.3418},
      {"corner X, h 0.50", ConCanto(CasoD(), 0.50), &R::MomentoVigaX, &R::kf, 22.356, 0.3299},
      {"corner Y, h 0.50", ConCanto(CasoD(), 0.50), &R::MomentoViga, &R::kfy, 21.058, 0.3502},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    const ResultadoZapata r = CalcZapata(c.e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.*c.M, c.Mhand, 0.002 * c.Mhand);
    EXPECT_NEAR(r.*c.kf, c.kfhand, 0.0007);
  }
}

// Each beam's pull against what its bars take by the code's figures (40 x
// 40, 3Ø16 B 400 S pulled: T = 6.0319e-4 · 40000/1.15 = 20.980 t; its
// block at fcd = 1666.67 over 0.4 m takes 20.980² / (2 · 1666.67 · 0.4) =
// 0.330 t·m off T·d):
//  - the tie beam above, d 0.35: Mu <= 20.980 · 0.35 - 0.330 = 7.013 t·m,
//    lever 5.00 - 1.50 + 0.15 = 3.65 m, so a pull of at most 7.013 / (1.533
//    · 3.65) = 1.253 t; the window's 1.243 keeps it, the whole R - N = 70 ·
//    5 / 4.40 - 70 = 9.545 t breaches it;
//  - the centring beam of (c), d 0.35: P = R - N = 40 · 6 / 5.60 - 40 =
//    2.857 t over 6 - 1.1 + 0.15 = 5.05 m, 1.5 · 2.857 · 5.05 = 21.643 t·m:
//    a coefficient of at most 7.013 / 21.643 = 0.324 (0.40 breaches);
//  - the corner (d), fixed cover 0.03 (d 0.37, Mu <= 7.763 - 0.330 = 7.433):
//    R = 25 / (5.4/6 + 4.4/5 - 1) = 32.051, the pull along Y 32.051 · 0.9 -
//    25 = 3.846 t over 5 - 1.5 + 0.15 = 3.65 m, 21.057 t·m: at most 0.353
//    (0.40 breaches).
TEST(ZapataBorde, EachBeamsPullWithinWhatItsBarsTake) {
  struct Caso {
    const char* que;
    EntradaZapata e;
    std::function<void(ResultadoZapata&)> forja;
  };
  const Caso casos[] = {
      {"tie beam, the whole R - N", BordeConRiostra(),
       [](ResultadoZapata& r) {
         EXPECT_NEAR(r.TiroRiostra, 1.243, 0.002);
         r.TiroRiostra = 70 * 5 / 4.4 - 70;
       }},
      // Flexible (h 0.45: v 1.20 > 0.90), Mx 20, "X:" 8Ø12 (T 31.475 at
      // 34783): the beam takes at most about 7.013/3.65 = 1.921 of the
      // design pull 10.0877, leaving e_d >= 4.4 x 8.166/115.90 = 0.3100; the
      // least Rd 107.31 + 1.905 = 109.2 on 1.5 - 0.620 = 0.880 x 2.8: 44.3
      // t/m2, Md >= 44.3 x 1.5 x 1.26^2/2 = 52.8 t·m against at most 31.475
      // (0.40 - 31.475/(2 x 1666.67 x 1.5)) = 12.39: 0.2347 (+0.5 %:
      // 0.2359). The window takes 31.475 (0.40 - 31.475/(2 x 0.85 x 1666.67
      // x 1.5)) = 12.355 against 44.394 x 1.5 x 0.7938 = 52.860: 0.2337.
      // The design pressure on the service block (38.018) read 12.355/
      // 45.268 = 0.2729.
      {"tie beam, a flexible footing's design pressure on the service block",
       [] {
         EntradaZapata e = BordeConRiostra();
         e.h = 0.45;
         e.Mx = 20;
         e.armX = {8, 12};
         return e;
       }(),
       [](ResultadoZapata& r) {
         EXPECT_LT(r.CoefZapata, 0.2359);
         r.CoefZapata = 0.2729;
       }},
      {"tie beam, a hair above what its bars take", BordeConRiostra(),
       [](ResultadoZapata& r) { r.TiroRiostra = 1.253 * 1.01; }},
      {"centring beam", CasoC(),
       [](ResultadoZapata& r) {
         EXPECT_LT(r.kf, 0.324);
         r.kf = 0.40;
       }},
      // No deeper than the beam (h 0.40): inside, 21.800 t·m (the pull's
      // longer lever, as the window's test above) against 7.013: at most
      // 0.3217, below the inner edge's 0.324.
      {"centring beam, the footing no deeper than the beam", ConCanto(CasoC(), 0.40),
       [](ResultadoZapata& r) {
         EXPECT_LT(r.kf, 0.3217);
         r.kf = 0.3235;
       }},
      // Mx 14: the push -0.89286 t (N unfactored, the moment factored)
      // bends 2Ø12 pulled (T 7.868, Mu <= 7.868 · 0.35 - 7.868² / (2 ·
      // 1666.67 · 0.4) = 2.707) by 4.509 t·m: at most 0.6005, whatever
      // the beam's own R - N = 0.357 would allow (2.59).
      {"centring beam pushed and pulled",
       [] {
         EntradaZapata e = CasoC();
         e.Mx = 14;
         return e;
       }(),
       [](ResultadoZapata& r) {
         EXPECT_LT(r.kf, 0.6005);
         r.kf = 0.62;
       }},
      // Pushed (Mx 60, the footing's 8Ø16 along the beam): from the
      // column's side at its face 70 · 0.15 + 4.186 · 0.3^2/2 - 1.533 · 60
      // = -81.29 t·m, whatever the push; the bars by the code's figures
      // (T 55.948, fcd 1666.67 over 2.8) at most 55.948 (0.60 - 55.948 /
      // (2 · 1666.67 · 2.8)) = 33.23 t·m: at most 0.409.
      {"tie beam pushed, the footing's bottom bars",
       [] {
         EntradaZapata e = BordeConRiostra();
         e.Mx = 60;
         e.armY = {8, 16};
         return e;
       }(),
       [](ResultadoZapata& r) {
         EXPECT_LT(r.kf, 0.409);
         r.kf = 0.45;
       }},
      // The footing across a tie beam (40 x 90, 6Ø20: by the code's
      // figures it takes at least 65.564 (0.85 - 65.564 / (2 · 566.67)) =
      // 51.936 t·m, 14.229 t on 3.65 m), Mx 20: the pull (64.386 - 20) /
      // 4.4 = 10.088 t whole, Rd = 107.31 + 10.088 = 117.398, tie 117.398 ·
      // 0.3 / 0.51 = 69.057 t against 12Ø16 at 34782.61, 83.921 t: at most
      // 1.2152; the relief factored (1.533 (70 + 5.0)) read 1.2408.
      {"tie beam, the relief counted at 1.0 in the footing's reaction",
       [] {
         EntradaZapata e = BordeConRiostra();
         e.Mx = 20;
         e.vigaX.h = 0.9;
         e.vigaX.traccion = {6, 20};
         return e;
       }(),
       [](ResultadoZapata& r) {
         EXPECT_LT(r.CoefZapata, 1.2153);
         r.CoefZapata = 1.2408;
       }},
      // Mx 35 pulls at service ((42 - 35) / 4.4 = 1.59 t) but the push's
      // arrangement pushes (42 - 53.655) / 4.4 = -2.649 t, of which the
      // beam's 2Ø12 deliver 7.868 (0.35 - 7.868 / 1133.33) / 3.65 = 0.7395
      // t: inside the footing -43.14 t·m (the window's test above) on the
      // footing's 8Ø16 along the beam, by the code's figures at most
      // 55.948 · 0.60 - 55.948² / (2 · 1666.67 · 2.8) = 33.233 t·m: at
      // most 0.770, whichever sense the service force takes.
      {"tie beam pulled at service, pushed by design",
       [] {
         EntradaZapata e = BordeConRiostra();
         e.Mx = 35;
         e.armY = {8, 16};
         return e;
       }(),
       [](ResultadoZapata& r) {
         EXPECT_LT(r.kf, 0.770);
         r.kf = 0.80;
       }},
      // A centring beam's push (CasoC, Mx 14: -0.89286 t) inside the
      // footing, -16.600 t·m (the window's test above), on the footing's
      // 4Ø10 along the beam: at most 10.927 · 0.45 - 10.927² / (2 · 1666.67
      // · 2.2) = 4.901 t·m, 0.2952, below the beam's own 0.5986.
      {"centring beam pushed, the footing's bottom bars",
       [] {
         EntradaZapata e = CasoC();
         e.Mx = 14;
         e.armY = {4, 10};
         return e;
       }(),
       [](ResultadoZapata& r) {
         EXPECT_LT(r.kf, 0.2953);
         r.kf = 0.5986;
       }},
      {"corner, beam Y", CasoD(),
       [](ResultadoZapata& r) {
         EXPECT_LT(r.kfy, 0.353);
         r.kfy = 0.40;
       }},
      // No deeper than the beam (h 0.40, d 0.37, Mu <= 7.433): inside
      // 21.577 t·m (the test above), at most 0.3445, below the inner
      // edge's 0.353.
      {"corner, beam Y, the footing no deeper than the beam", ConCanto(CasoD(), 0.40),
       [](ResultadoZapata& r) {
         EXPECT_LT(r.kfy, 0.3445);
         r.kfy = 0.3475;
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ResultadoZapata r = CalcZapata(c.e);
    ASSERT_TRUE(r.calculado);
    EXPECT_FALSE(RiostrasZapata(c.e, r).has_value()) << *RiostrasZapata(c.e, r);
    c.forja(r);
    EXPECT_TRUE(RiostrasZapata(c.e, r).has_value());
  }
}

// The tie beam's bars stepped up (beam 40 x 90, nØ20) until Mu_v reaches
// Mv = 53.41 m t: the soil's coefficient never falls and e reaches 0, where
// the footing takes today's centred W/(a b) = (79.545 + 6.279)/4.20 = 20.43
// t/m2.
TEST(ZapataBorde, StrongerTieBeamNeverWorsensTheSoil) {
  EntradaZapata e = BordeConRiostra();
  e.vigaX.h = 0.9;
  double antes = 0;
  ResultadoZapata r;
  for (int n = 1; n <= 14; ++n) {
    e.vigaX.traccion = {static_cast<double>(n), 20};
    r = CalcZapBorde(e);
    ASSERT_TRUE(r.calculado) << n;
    EXPECT_GE(r.coef_terreno, antes - 1e-12) << n;
    antes = r.coef_terreno;
  }
  EXPECT_GE(r.Mu_v, r.MomentoViga);
  EXPECT_EQ(r.e_riostra, 0);
  EXPECT_NEAR(r.SigTerreno, 20.434, 1e-3);
}

// The edge footings of the beam checks: EHE-98, HA-25, B-500-S (fyd 43478,
// the rigid tie 40000), cover 50 mm, the weighted factor 1.533 of the
// work they were tried in, no tie beam.
EntradaZapata BordeB500() {
  EntradaZapata e = Base();
  e.posicion = Posicion::Borde;
  e.coef_may = 1.533;
  e.Fyk = 50000;
  e.Fyd = 50000 / 1.15;
  e.N0 = 100;
  return e;
}

// A column wider than its beam: the footing's overhang is measured from the
// beam, as its tie and its flexible moment measure it. 150 x 300 x 50,
// column 40 x 100, beam 40 x 70 (6Ø25 / 3Ø16, two legs Ø10 at 15), L 5.00,
// N 80 t, "X:" 18Ø16, "Y:" 14Ø16.
TEST(ZapataBorde, RigidityByTheBeamsWidth) {
  EntradaZapata e = BordeB500();
  e.a = 1.5;
  e.b = 3.0;
  e.h = 0.5;
  e.a0 = 0.4;
  e.b0 = 1.0;
  e.N = 80;
  e.vigaX.b = 0.4;
  e.vigaX.h = 0.7;
  e.vigaX.L = 5;
  e.vigaX.traccion = {6, 25};
  e.vigaX.compresion = {3, 16};
  e.vigaX.cercos = {2, 10, 15};
  e.armX = {18, 16};
  e.armY = {14, 16};
  const ResultadoZapata r = CalcZapBorde(e);
  ASSERT_TRUE(r.calculado);
  // (3.00 - 0.40)/4 = 0.65 > 0.50: flexible (by the column, (3.00 - 1.00)/4
  // = 0.50, it was "Rígida" at 1.27 with no shear check).
  EXPECT_FALSE(r.rigida);
  // ecc = 5 - 0.75 + 0.20 = 4.45, R = 400/4.45 = 89.888; q = 1.533 x
  // 89.888/3.00 = 45.93 t/m along b; v = 1.30, d = 0.45: V2 = 45.93 x 0.85 =
  // 39.04 t. rho = 18 x 2.0106e-4/(1.50 x 0.45) = 0.005362, xi = 1 +
  // (200/450)^0.5 = 1.6667: Vu2 = 12 x 1.6667 x (13.40)^(1/3) x 1.50 x 0.45 =
  // 32.06 t: 32.06/39.04 = 0.82 with Msg 501, below the bending's (about 1.5).
  EXPECT_NEAR(r.CortanteZapY, 39.04, 0.02);
  EXPECT_NEAR(r.CortanteResZapY, 32.06, 0.02);
  EXPECT_NEAR(r.CoefZapata, 0.821, 0.003);
  EXPECT_EQ(TextosResultadoZapata(r)[1], "0,82");
  // The shear warns with its own message, not the bars'.
  EXPECT_EQ(Numeros(r), std::vector<int>{kAvisoCortanteZapata});
}

// The beam's shear over d = hv - cover and the footing's minimum over the
// whole depth. 150 x 300 x 70, column 40 x 40, beam 40 x 40 (4Ø20 / 2Ø12,
// two legs Ø6 at 25), L 2.50, N 23.7 t, "X:" 16Ø12, "Y:" 20Ø16.
TEST(ZapataBorde, BeamShearOverDAndMinimumOverH) {
  EntradaZapata e = BordeB500();
  e.a = 1.5;
  e.b = 3.0;
  e.h = 0.7;
  e.a0 = e.b0 = 0.4;
  e.N = 23.7;
  e.vigaX.b = e.vigaX.h = 0.4;
  e.vigaX.L = 2.5;
  e.vigaX.traccion = {4, 20};
  e.vigaX.compresion = {2, 12};
  e.vigaX.cercos = {2, 6, 25};
  e.armX = {16, 12};
  e.armY = {20, 16};
  const ResultadoZapata r = CalcZapBorde(e);
  ASSERT_TRUE(r.calculado);
  // ecc = 2.50 - 0.75 + 0.20 = 1.95, R = 59.25/1.95 = 30.385; Vd = 1.533 x
  // 6.685 = 10.25 t. Over d = 0.35: rho = 12.566e-4/(0.40 x 0.35) = 0.008976,
  // xi = 1.7559: Vcu = 10 x 1.7559 x (22.44)^(1/3) x 0.14 = 6.93; two legs
  // Ø6 at 400 N/mm2: 0.5655e-4 x 40000 = 2.262 t, Vsu = 0.9 x 0.35 x
  // 2.262/0.25 = 2.850: 9.783/10.247 = 0.955 with Msg 541 (over h "1").
  EXPECT_NEAR(r.CortanteViga, 10.247, 0.002);
  EXPECT_NEAR(r.Vcu, 6.933, 0.002);
  EXPECT_NEAR(r.Vsu, 2.850, 0.002);
  EXPECT_NEAR(r.kv, 0.955, 0.002);
  EXPECT_EQ(TextosResultadoZapata(r)[3], "0,95");
  // Rigid (0.70 >= 2.60/4): 16Ø12 = 18.096e-4 x 40000 = 72.38 t against
  // 0.0018 x 1.50 x 0.70 x 40000 = 75.60 t: 95.74 % and Msg 532 (over d
  // 0.65 the minimum was 70.20 t and nothing warned). "Y:" 20Ø16 = 160.85 t
  // against 0.0018 x 3.00 x 0.70 x 40000 = 151.20 t.
  EXPECT_TRUE(r.rigida);
  EXPECT_EQ(Numeros(r), (std::vector<int>{kAvisoMinimoY, kAvisoCortanteViga}));
  EXPECT_NEAR(Valor(r, kAvisoMinimoY), 95.74, 1e-9);
}

// A flexible edge footing with a tie beam: the peak pressure over the
// contact width a - 2e' acts on the strip the bars of the whole width a
// serve.
TEST(ZapataBorde, FlexibleTieBeamFootingOverItsWidth) {
  // EHE-08, gamma 1.3994; 140 x 260 x 45, column 30 x 30, N 50 t, Mx 4 m·t,
  // N0 60 t, L 4.50; beam 40 x 40, 3Ø16 / 2Ø12, two legs Ø8 at 18; "X:"
  // 9Ø12, "Y:" 7Ø12. e = 4.5 - 0.7 + 0.15 = 3.95, R = (225 - 4)/3.95 =
  // 55.949, W = 55.949 + 1.4 x 2.6 x 0.45 x 2.3 = 59.717. Beam: its design
  // pull (1.3994 x 50 x 0.55 - 4)/3.95 = 8.7300 (the moment, in favour,
  // unfactored), Mv = 8.7300 x 3.25 = 28.372; Mu_v = 20.980 x (0.35 -
  // 0.0157) = 7.013: it takes the share 0.24718 of R - N = 5.9494, T =
  // 1.4706; W' = 50 + 1.4706 + 3.7674 = 55.238 at e = 3.95 (5.9494 -
  // 1.4706)/55.238 = 0.3203, a - 2e = 0.7594. The footing across the beam
  // takes the column's factored load and the design pull the beam's bars
  // take, Mu_v/3.25 = 2.1579: Rd = 69.970 + 2.1579 = 72.128 (the relief
  // factored in 1.3994 x 51.4706 read 72.028). Under those design loads the
  // beam leaves the footing 3.95 (8.7300 - 2.1579) = 25.960 t·m about its
  // centre, on 72.128 + 1.3994 x 3.7674 = 77.400: e_d = 0.33540, a_d =
  // 1.4 - 0.67080 = 0.72921, narrower than the service 0.7594 (Mx at gamma:
  // (38.4835 - 5.5976)/3.95 = 8.3256, e_d 0.3148, wider). sigma_d = 72.128/
  // (0.72921 x 2.6) = 38.043 (on the service width it read 36.531). Ls =
  // 1.10 + 0.06 = 1.16: Md = 38.043 x 1.40 x 1.16^2/2 = 35.834; 9Ø12 =
  // 35.40 t, y = 35.40/(1666.67 x 1.4) = 0.01517, Mu = 35.40 x (0.40 -
  // 0.00759) = 13.89: 0.39. V2 = 38.043 x 1.40 x 0.70 = 37.283 > Vu2 = 0.05
  // x 1.7071^1.5 x 5 x 1.4 x 0.40 x 100 = 31.23: Msg 501 (over a - 2e the
  // footing showed 0.97 and no warning).
  EntradaZapata e = CasoC();
  e.ehe = 2008;
  e.coef_may = 1.3994;
  e.a = 1.4;
  e.b = 2.6;
  e.h = 0.45;
  e.N = 50;
  e.Mx = 4;
  e.N0 = 60;
  e.vigaX = VigaC(4.5);
  e.vigaX.cercos.sep = 18;
  e.armX = {9, 12};
  e.armY = {7, 12};
  e.riostra = true;
  const ResultadoZapata r = CalcZapBorde(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_FALSE(r.rigida);
  EXPECT_NEAR(r.e_riostra, 0.3203, 2e-3);
  EXPECT_NEAR(r.sigma_d, 38.043, 0.01);
  EXPECT_NEAR(r.Md_y, 35.834, 0.01);
  EXPECT_NEAR(r.CortanteZapY, 37.283, 0.01);
  EXPECT_NEAR(r.CortanteResZapY, 31.226, 2e-3);
  EXPECT_EQ(TextosResultadoZapata(r)[1], "0,39");
  const std::vector<int> n = Numeros(r);
  EXPECT_NE(std::find(n.begin(), n.end(), kAvisoCortanteZapata), n.end());
}

// A tie beam whose bars fall short leaves the footing the moment ecc (V -
// Vd) of the design force V it cannot hand on: a relieving Mx counts at
// 1.0 in V and so leaves more of it than the service pull does, and the
// soil's block under the design loads is narrower than the service one.
// BordeConRiostra at h 0.45 (flexible: 0.45 < (2.8 - 0.4)/4 = 0.60), weight
// 1.5 x 2.8 x 0.45 x 2.3 = 4.347, ecc 4.40, 3Ø16 Mu_v = 20.980 (0.35 -
// 20.980/(2 x 0.85 x 1666.67 x 0.4)) = 6.9546, Vd = 6.9546/3.65 = 1.9054,
// Rd = 1.533 x 70 + 1.9054 = 109.215; V = (107.31 x 0.60 - Mx)/4.40:
//  - Mx 10: V 12.3605, e_d = 4.40 (12.3605 - 1.9054)/(109.215 + 6.664) =
//    0.39698, a_d = 0.70603, sigma_d = 109.215/(0.70603 x 2.8) = 55.246
//    (service: R = 340/4.4 = 77.273, T = 7.2727 x 1.9054/12.3605 = 1.1211,
//    W 75.468, e 0.35866, a 0.78269: it read 49.84);
//  - Mx 20: V 10.0877, e_d 0.31069, a_d 0.87862, sigma_d 44.394 (service a
//    1.02599: 38.02);
//  - Mx 30: V 7.8150, e_d 0.22439, a_d 1.05122, sigma_d 37.105 (31.00).
// Mx at gamma leaves less (Mx 20: V 7.665, e_d 0.2187). The bars across the
// beam bend under q = sigma_d x 1.5 over Ls = 1.20 + 0.06 = 1.26: Md =
// q 1.26^2/2 (Mx 20: 66.591 x 0.7938 = 52.860).
TEST(ZapataBorde, FlexibleTieBeamFootingBearsOnTheDesignBlock) {
  const struct {
    double Mx, sigma_d, Md;
  } casos[] = {{10, 55.246, 65.782}, {20, 44.394, 52.860}, {30, 37.105, 44.181}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Mx);
    EntradaZapata e = BordeConRiostra();
    e.h = 0.45;
    e.Mx = c.Mx;
    const ResultadoZapata r = CalcZapBorde(e);
    ASSERT_TRUE(r.calculado);
    ASSERT_FALSE(r.rigida);
    EXPECT_NEAR(r.sigma_d, c.sigma_d, 2e-4 * c.sigma_d);
    EXPECT_NEAR(r.Md_y, c.Md, 2e-4 * c.Md);
  }
}

// A tie beam whose bottom bars cannot hand on the whole push leaves the
// footing the most where N counts at 1.0 and the moment at gamma: that
// push's block (the weight at 1.0 too) is the narrowest, and its pressure
// the highest, long before the footing and column overturn. 2.00 x 2.00,
// column 40 x 40, N 20 t, L 5.00, gamma 1.6, EHE-98; beam 40 x 60 (d
// 0.55), top 3Ø16, bottom 4Ø16. ecc = 5 - 1 + 0.2 = 4.2, lever 3.2, N (L
// - ecc) = 16. The bottom 4Ø16: T = 8.0425e-4 x 34782.6 = 27.974 t, y =
// 27.974/(0.85 x 1666.67 x 0.4) = 0.049366, Mu = 27.974 (0.55 - 0.024683)
// = 14.695 t·m: a push of 14.695/3.2 = 4.5922 t at most. The push's
// arrangement V3 = (16 - 1.6 Mx)/4.2; the footing keeps 4.2 (|V3| -
// 4.5922) about its centre on N - 4.5922 + weight, and bears N - 4.5922 =
// 15.4078 on a - 2 e3. h 0.50 (rigid, 0.50 >= (2 - 0.4)/4), weight 4.6:
//  - Mx 20: V3 = -3.8095, delivered whole: 16.19/4 = 4.05, below the
//    pull's arrangement (1.6 x 16 - 20)/4.2 = 1.3333, taken whole by the
//    top bars (Mu 20.980 (0.55 - 0.018512) = 11.151, 3.48 t): 33.333/4 =
//    8.3333 on the whole footing;
//  - Mx 30: V3 = -7.6190, e3 = 4.2 x 3.0268/20.0078 = 0.63538, a3 =
//    0.72924: 15.4078/1.45847 = 10.564 (the service block: R - N =
//    -3.3333, the beam's share 14.695/24.381 = 0.60273, T = -2.0091, W
//    22.591, e = 4.2 x 1.3242/22.591 = 0.24619: 30.952/(1.50762 x 2) =
//    10.265);
//  - Mx 32: V3 = -8.3810, e3 = 4.2 x 3.7887/20.0078 = 0.79532, a3 =
//    0.40936: 15.4078/0.81872 = 18.819 (it read the service block's
//    30.476/(1.35743 x 2) = 11.226);
//  - h 0.35 (flexible), weight 3.22, Mx 32: e3 = 15.9126/18.6278 =
//    0.85424, a3 = 0.29152: 15.4078/0.58304 = 26.426 (it read 11.584);
//    the bars across bend over Ls = 0.80 + 0.06 = 0.86: Md = 26.426 x 2 x
//    0.86^2/2 = 19.545 t·m;
//  - Mx 36: V3 = -9.9048, e3 = 4.2 x 5.3125/20.0078 = 1.1152 > 1: those
//    loads overturn the footing and column; Mx 45 (the push 13.333 t) the
//    more.
// The harness's figure for the flexible one (FiguraZapataBajoEmpuje) takes
// the most the bars take, a block of fcd without the 0.85 and no lever
// loss to the compressed bars: the beam's bottom bars 27.974 x 0.55 -
// 27.974^2/(2 x 1666.67 x 0.4) = 15.3856 - 0.5869 = 14.7987 t·m, a push of
// 4.6246 t handed on; R = 15.3754, W = 18.5954, a3 = 2 - 8.4 x (8.3810 -
// 4.6246)/18.5954 = 0.30316, Md = 15.3754/(0.30316 x 2) x 2 x 0.86^2/2 =
// 18.755 t·m; the bars across, 10Ø16 = 2.0106e-3 x 34782.6 = 69.935 t,
// 69.935 x 0.30 - 69.935^2/(2 x 1666.67 x 2.0) = 20.980 - 0.7336 = 20.247
// t·m: 20.247/18.755 = 1.0795. A rigid footing has none.
TEST(ZapataBorde, TieBeamShortOfThePushBearsOnTheUnfactoredLoadBlock) {
  const struct {
    const char* que;
    double h, Mx, sigma_d, Md;
    bool empuje;    // the push's block bears the highest pressure
    double figura;  // the harness's sound figure; 0: none
  } casos[] = {
      {"Mx 20, the push delivered whole", 0.5, 20, 8.3333, 0, false, 0},
      {"Mx 30", 0.5, 30, 10.564, 0, true, 0},
      {"Mx 32", 0.5, 32, 18.819, 0, true, 0},
      {"Mx 32, flexible", 0.35, 32, 26.426, 19.545, true, 1.0795},
      {"Mx 36, overturns", 0.5, 36, 0, 0, false, 0},
      {"Mx 45, overturns", 0.5, 45, 0, 0, false, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaZapata e = Base();
    e.posicion = Posicion::Borde;
    e.coef_may = 1.6;
    e.a = e.b = 2.0;
    e.h = c.h;
    e.a0 = e.b0 = 0.4;
    e.N = 20;
    e.N0 = 40;
    e.Mx = c.Mx;
    e.vigaX = VigaC(5.0);
    e.vigaX.h = 0.6;
    e.vigaX.compresion = {4, 16};
    e.armX = e.armY = {10, 16};
    e.riostra = true;
    const ResultadoZapata r = CalcZapBorde(e);
    if (c.sigma_d == 0) {
      EXPECT_FALSE(r.calculado);
      EXPECT_EQ(r.rechazo.msg, kRechazoExcentricidad);
      continue;
    }
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(r.rigida, c.Md == 0);
    EXPECT_NEAR(r.sigma_d, c.sigma_d, 5e-4 * c.sigma_d);
    EXPECT_EQ(r.presion_empuje, c.empuje);
    if (c.Md > 0) {
      EXPECT_NEAR(r.Md_y, c.Md, 5e-4 * c.Md);
    }
    // The harness's bound across the beam, from the code's figures, holds
    // the footing's coefficient to that block too.
    EXPECT_FALSE(RiostrasZapata(e, r).has_value()) << *RiostrasZapata(e, r);
    const std::optional<double> figura = FiguraZapataBajoEmpuje(e);
    ASSERT_EQ(figura.has_value(), c.figura > 0);
    if (figura) {
      EXPECT_NEAR(*figura, c.figura, 2e-4 * c.figura);
    }
  }
}

// The bound across an edge beam holds a flexible footing's coefficient to
// its shear without stirrups too. 2.00 x 2.00 x 0.35 (d 0.30, v = (2.0 -
// 0.4)/2 = 0.80 > 2h), the tie beam of the push case, N 20, Mx 20, gamma
// 1.6: the pull (1.6 x 16 - 20)/4.2 = 1.3333 t, taken whole, Rd = 32 +
// 1.3333 = 33.333 on the whole footing (the push -3.8095 is delivered
// whole: 16.19 t), 8.3333 t/m2; at d from the beam's face V2 = 8.3333 x
// 2.0 x (0.80 - 0.30) = 8.3333 t. 20Ø16 across (4.0212e-3 m2, rho =
// 4.0212e-3/(2.0 x 0.30) = 6.702e-3): xi = 1 + (200/300)^0.5 = 1.8165,
// (100 x 6.702e-3 x 25)^(1/3) = 16.755^(1/3) = 2.5589, Vcu = 0.12 x 1.8165
// x 2.5589 x 100 x 2.0 x 0.30 = 33.468 t: 4.016. EHE-08's floor 0.05 x
// 1.8165^1.5 x 25^0.5 x 100 x 0.60 = 36.724 t: 4.407. Its tie (33.333/2 x
// (0.50 - 0.10)/(0.85 x 0.30) = 26.144 t against 139.87 t, 5.35) and
// bending (139.87 (0.30 - 0.02098) = 39.03 t·m against 8.3333 x 2.0 x
// 0.86^2/2 = 6.163, 6.33) hold more: a coefficient above the shear's is
// caught by the shear alone.
TEST(ZapataBorde, FlexibleFootingAcrossTheBeamWithinItsShear) {
  const struct {
    const char* que;
    int ehe;
    double coef;  // 0: the window's own
    bool fuera;
  } casos[] = {
      {"EHE-98, the window's", 1998, 0, false},
      {"EHE-98, above 4.016", 1998, 4.10, true},
      {"EHE-08 with its floor, the window's", 2008, 0, false},
      {"EHE-08, above 4.407", 2008, 4.46, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaZapata e = Base();
    e.posicion = Posicion::Borde;
    e.ehe = c.ehe;
    e.coef_may = 1.6;
    e.a = e.b = 2.0;
    e.h = 0.35;
    e.a0 = e.b0 = 0.4;
    e.N = 20;
    e.N0 = 40;
    e.Mx = 20;
    e.vigaX = VigaC(5.0);
    e.vigaX.h = 0.6;
    e.vigaX.compresion = {4, 16};
    e.armX = {20, 16};
    e.armY = {10, 16};
    e.riostra = true;
    ResultadoZapata r = CalcZapBorde(e);
    ASSERT_TRUE(r.calculado);
    ASSERT_FALSE(r.rigida);
    EXPECT_NEAR(r.CoefZapata, c.ehe == 1998 ? 4.016 : 4.407, 2e-3);
    if (c.coef > 0) r.CoefZapata = c.coef;
    const std::optional<std::string> m = RiostrasZapata(e, r);
    EXPECT_EQ(m.has_value(), c.fuera) << m.value_or("");
    if (m) {
      EXPECT_NE(m->find("shear"), std::string::npos) << *m;
    }
  }
}

// The corner's beams lift their neighbours: 160 x 160 x 65, column 30 x
// 30, N 30 t, Lx 6.00, Ly 5.00, beams 40 x 70 (5Ø25 / 2Ø12, legs Ø8 at 20),
// 11Ø16 each way, permanent share 0.7.
TEST(ZapataEsquina, NeighboursHoldTheBeamsDown) {
  EntradaZapata e = CasoD();
  e.a = e.b = 1.6;
  e.h = 0.65;
  e.a0 = e.b0 = 0.3;
  e.N = 30;
  for (Viga* v : {&e.vigaX, &e.vigaY}) {
    v->h = 0.7;
    v->traccion = {5, 25};
  }
  e.armX = e.armY = {11, 16};
  // The column's axis 0.15 in from the corner: the footing's centre 0.65
  // from it each way, ex = 6.00 - 0.65 = 5.35, ey = 4.35: R = 30/(0.89167
  // + 0.87 - 1) = 39.387 t; the beam along X pulls R ey/Ly - N = R 0.65/6
  // = 4.267 t, the one along Y R 0.65/5 = 5.120 t.
  struct Caso {
    double N0x, N0y;
    std::vector<double> lados;  // the beams Msg 1224 names
  } casos[] = {
      {40, 40, {}},           // 28 t hold each: none
      {2, 2, {kVigaX, kVigaY}},  // 1.4 t against 4.267 and 5.120: both
      {0, 0, {kVigaX, kVigaY}},
      {6.5, 7.0, {kVigaY}},   // 4.55 >= 4.267 holds; 4.90 < 5.120 does not
  };
  for (const Caso& c : casos) {
    e.N0 = c.N0x;
    e.N0y = c.N0y;
    const ResultadoZapata r = CalcZapEsquina(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.TiroVecinoX, 4.267, 1e-3);
    EXPECT_NEAR(r.TiroVecinoY, 5.120, 1e-3);
    std::vector<double> lados;
    for (const Aviso& a : r.avisos)
      if (a.msg == kAvisoVecinoLevanta) lados.push_back(a.valores.at(0));
    EXPECT_EQ(lados, c.lados) << c.N0x;
  }
  e.N0 = e.N0y = 2;
  const auto t = TextosAvisosZapata(CalcZapEsquina(e));
  EXPECT_EQ(t.at(0), Msg(kAvisoVecinoLevanta) + " (x-x')");
  EXPECT_EQ(t.at(1), Msg(kAvisoVecinoLevanta) + " (y-y')");
}

TEST(ZapataEsquina, HandCase) {
  EntradaZapata e = CasoD();
  ResultadoZapata r = CalcZapEsquina(e);
  ASSERT_TRUE(r.calculado);
  // The column's axis 0.15 in from the corner, the footing's centre 0.60
  // from it each way: ex = 6.00 - 0.60 = 5.40, ey = 5.00 - 0.60 = 4.40:
  // R = 25/(0.90 + 0.88 - 1) = 32.051; W = 32.051 + 2.25 x 0.5 x 2.3 =
  // 34.639; sigma = 15.395; 25/15.395 = 1.6239.
  EXPECT_NEAR(r.R, 32.0513, 1e-3);
  EXPECT_NEAR(r.coef_terreno, 1.6239, 1e-4);
  // sigma_d = 1.5*32.051/2.25 = 21.368; Md = 21.368*2.25/4.8*1.5 = 15.024;
  // Td = 15.024/(0.9*0.45) = 37.096; 31.471/37.096 = 0.8484.
  EXPECT_NEAR(r.sigma_d, 21.368, 1e-3);
  EXPECT_NEAR(r.MomentoZapata, 15.024, 1e-3);
  EXPECT_NEAR(r.TraccionDiseno, 37.096, 1e-3);
  EXPECT_NEAR(r.CoefZapata, 0.8484, 1e-4);
  // Shear at d: 21.368*1.5*(1.5 - 0.3 - 0.45) = 24.038 against
  // 0.12*1.6667*(0.0012064*2500)^(1/3)*1.5*0.45*100 = 19.50.
  EXPECT_NEAR(r.CortanteZapX, 24.038, 1e-3);
  EXPECT_NEAR(r.CortanteResZapX, 19.50, 5e-3);
  // Vx = (32.051*0.88 - 25)*1.5 = 4.808 on the lever from the neighbour to
  // the footing's inner edge, 6.00 - 1.50 + 0.15 = 4.65: Mx = 22.356;
  // Vy = (32.051*0.90 - 25)*1.5 = 5.769, 5.00 - 1.35 = 3.65: My = 21.058.
  EXPECT_NEAR(r.CortanteVigaX, 4.808, 1e-3);
  EXPECT_NEAR(r.MomentoVigaX, 22.356, 1e-3);
  EXPECT_NEAR(r.CortanteViga, 5.769, 1e-3);
  EXPECT_NEAR(r.MomentoViga, 21.058, 1e-3);
  // Cover 0.03: Mu = 20.980*(0.37 - 0.01851) = 7.374; 7.374/22.356 = 0.3298,
  // 7.374/21.058 = 0.3502; over d = 0.37: rho = 6.032e-4/(0.40*0.37) = 0.004076,
  // xi = 1 + (200/370)^0.5 = 1.7352, Vcu = 10*1.7352*(10.19)^(1/3)*0.148 = 5.567;
  // Vsu = 90*0.37*3.4967/20 = 5.822: (5.567 + 5.822)/4.808 = 2.369, /5.769 =
  // 1.974.
  EXPECT_EQ(TextosResultadoZapata(r),
            (std::array<std::string, 6>{"1,62", "0,85", "0,33", "2,37", "0,35", "1,97"}));
  EXPECT_EQ(Numeros(r), (std::vector<int>{501, 531, 532, 506, 540}));

  // A square footing takes Lmax = Lmin = a and the column side along a:
  // a0 0.5: ex = 5.50, R = 25/(0.91667 + 0.88 - 1) = 31.381, sigma_d =
  // 20.921, 20.921*1.5*(1.5 - 0.5 - 0.45) = 17.259. b0 0.5 instead: ey =
  // 4.50, R = 25/0.80 = 31.25, sigma_d = 20.833, 20.833*1.5*0.75 = 23.438.
  e.a0 = 0.5;
  EXPECT_NEAR(CalcZapEsquina(e).CortanteZapX, 17.259, 1e-3);
  e.a0 = 0.3;
  e.b0 = 0.5;
  EXPECT_NEAR(CalcZapEsquina(e).CortanteZapX, 23.438, 1e-3);
  // Beam widths: 0.40 none; 0.39 on the Y beam names it.
  e.vigaY.b = 0.39;
  r = CalcZapEsquina(e);
  EXPECT_EQ(r.avisos.front(), (Aviso{kAvisoAnchoViga, {kVigaY}}));
}

TEST(ZapataRechazo, EachRefusalNamesItsCause) {
  struct Caso {
    const char* que;
    EntradaZapata e;
    int msg;
  };
  std::vector<Caso> casos;
  auto Con = [](EntradaZapata e, auto f) {
    f(e);
    return e;
  };
  for (const EntradaZapata& base : {CasoA(), CasoC(), CasoD()}) {
    casos.push_back({"N 0", Con(base, [](EntradaZapata& e) { e.N = 0; }), kRechazoAxil});
    casos.push_back({"N < 0", Con(base, [](EntradaZapata& e) { e.N = -5; }), kRechazoAxil});
    casos.push_back({"a0 = a", Con(base, [](EntradaZapata& e) { e.a0 = e.a; }), kRechazoVuelo});
    casos.push_back({"b0 > b", Con(base, [](EntradaZapata& e) { e.b0 = e.b + 1; }), kRechazoVuelo});
    casos.push_back({"h = cover", Con(base, [](EntradaZapata& e) { e.h = e.recub; }),
                     kRechazoDimensiones});
    casos.push_back({"NaN", Con(base, [](EntradaZapata& e) { e.Mx = std::nan(""); }),
                     kRechazoDimensiones});
  }
  casos.push_back({"My -16 on N 20", Con(CasoA(), [](EntradaZapata& e) {
                     e.N = 20;
                     e.My = -16;
                   }),
                   kRechazoExcentricidad});
  // Edge: L = a - a0/2 = 0.95 leaves e - a/2 = 0.
  casos.push_back({"edge L", Con(CasoC(), [](EntradaZapata& e) { e.vigaX.L = 0.95; }),
                   kRechazoVecino});
  casos.push_back({"edge s", Con(CasoC(), [](EntradaZapata& e) { e.vigaX.cercos.sep = 0; }),
                   kRechazoSeparacion});
  // R = (40*6 - 300)/5.6 < 0.
  casos.push_back({"edge R", Con(CasoC(), [](EntradaZapata& e) { e.Mx = 300; }),
                   kRechazoReaccion});
  // Tie beam under a large moment: e' about (e - a/2)/1.5 = 3.4 m, a - 2e' < 0.
  casos.push_back({"edge e'", Con(CasoC(), [](EntradaZapata& e) {
                     e.riostra = true;
                     e.Mx = -1000;
                   }),
                   kRechazoExcentricidad});
  casos.push_back({"corner Lx", Con(CasoD(), [](EntradaZapata& e) { e.vigaX.L = 1.5; }),
                   kRechazoEsquina});
  casos.push_back({"corner Ly", Con(CasoD(), [](EntradaZapata& e) { e.vigaY.L = 1.0; }),
                   kRechazoEsquina});
  casos.push_back({"corner s", Con(CasoD(), [](EntradaZapata& e) { e.vigaY.cercos.sep = -1; }),
                   kRechazoSeparacion});
  for (const Caso& c : casos) {
    const ResultadoZapata r = CalcZapata(c.e);
    EXPECT_FALSE(r.calculado) << c.que;
    EXPECT_EQ(r.rechazo.msg, c.msg) << c.que;
    EXPECT_TRUE(ListadoZapatas(c.e, r, "x").empty()) << c.que;
  }
  // Just inside each limit it is calculated.
  EntradaZapata e = CasoC();
  e.vigaX.L = 0.96;
  EXPECT_TRUE(CalcZapata(e).calculado);
  e = CasoD();
  e.vigaX.L = 1.51;
  EXPECT_TRUE(CalcZapata(e).calculado);
}

// Every value of the input at 0, negative and 1e6, for the three
// positions: a refusal or finite numbers, never an exception.
TEST(ZapataBarrido, ZerosNegativesAndHugeValues) {
  for (const EntradaZapata& base : {CasoA(), CasoB(), CasoC(), CasoD()}) {
    EntradaZapata m = base;
    std::vector<double*> campos{&m.a, &m.b, &m.h, &m.a0, &m.b0, &m.N, &m.Mx, &m.My, &m.N0,
                                &m.coef_may, &m.cuota_permanente, &m.Fck, &m.Fyk, &m.Fcd,
                                &m.Fyd, &m.SigAdm, &m.recub, &m.armX.n, &m.armX.diam,
                                &m.armY.n, &m.armY.diam};
    for (Viga* v : {&m.vigaX, &m.vigaY})
      for (double* p : {&v->b, &v->h, &v->L, &v->traccion.n, &v->traccion.diam,
                        &v->compresion.n, &v->compresion.diam, &v->cercos.ramas,
                        &v->cercos.diam, &v->cercos.sep})
        campos.push_back(p);
    for (std::size_t i = 0; i < campos.size(); ++i) {
      for (double valor : {0.0, -1.0, -1e6, 1e6}) {
        m = base;
        *campos[i] = valor;
        for (bool riostra : {false, true}) {
          m.riostra = riostra;
          ResultadoZapata r;
          ASSERT_NO_THROW(r = CalcZapata(m)) << i << " " << valor;
          if (!r.calculado) {
            EXPECT_NE(r.rechazo.msg, 0) << i << " " << valor;
            continue;
          }
          for (double x : {r.SigTerreno, r.coef_terreno, r.CoefZapata, r.kf, r.kv, r.kfy, r.kvy})
            EXPECT_TRUE(std::isfinite(x)) << i << " " << valor;
          ASSERT_NO_THROW(ListadoZapatas(m, r, "t")) << i << " " << valor;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zv::zapata

namespace zv::zapata {
namespace {

// A footing one step thinner than the rigid limit (overhang 2h) must not
// pass where the thicker one fails: the coefficient never rises as h
// shrinks across it, in either edition, with B-400-S and with B-500-S
// (whose tie is held to 400 N/mm2). At the limit itself: 1.5 x 1.5, column
// 0.30, Nd 60, h 0.30 (d 0.25), EHE-98: Td = 30 x 0.30/(0.85 x 0.25) =
// 42.35 t, 8Ø12 at 34783 = 31.47 t: 0.743. The step below (h 0.295) used
// to read 0.92 by the section at S1 alone.
TEST(ZapataUmbral, ThinnerThanTheRigidLimitNeverPassesMore) {
  for (int ehe : {1998, 2008})
    for (double fyk : {40000.0, 50000.0})
      for (bool borde : {false, true}) {
        EntradaZapata e = borde ? CasoC() : CasoA();
        e.ehe = ehe;
        e.Fyk = fyk;
        e.Fyd = fyk / 1.15;
        double anterior = 1e9;
        for (double h = 0.60; h > 0.199; h -= 0.005) {
          SCOPED_TRACE(::testing::Message() << ehe << " " << fyk << " " << borde << " h " << h);
          e.h = h;
          const ResultadoZapata r = CalcZapata(e);
          ASSERT_TRUE(r.calculado);
          EXPECT_LE(r.CoefZapata, anterior + 1e-9);
          anterior = r.CoefZapata;
        }
      }
  EntradaZapata e = CasoA();
  e.h = 0.30;
  ResultadoZapata r = CalcZapCentral(e);
  EXPECT_TRUE(r.rigida);
  EXPECT_NEAR(r.CoefZapata, 0.7431, 1e-3);
  e.h = 0.295;
  r = CalcZapCentral(e);
  EXPECT_FALSE(r.rigida);
  // d 0.245: 30 x 0.30/(0.85 x 0.245) = 43.22 t; 31.47/43.22 = 0.7281.
  EXPECT_NEAR(r.CoefZapata, 0.7281, 1e-3);
}

}  // namespace
}  // namespace zv::zapata
