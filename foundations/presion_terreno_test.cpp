#include "foundations/presion_terreno.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "core/app_error.h"

namespace zv {
namespace {

// A 2 x 2 base; sigma = V/((2 - 2 Mx/V)(2 - 2 My/V)) at V and at 1.1 V.
TEST(PresionTerreno, EquivalenteBajaConLaCargaSoloDondeLaBaseCrece) {
  struct Caso {
    double V, Mx, My;
    bool baja;
    double sigma, sigma_mas;
  } casos[] = {
      // e 0.3 < a/4: 20/(1.4 x 2) = 7.1429; 22/((2 - 12/22) x 2) = 7.5625.
      {20, 6, 0, false, 7.142857, 7.5625},
      // e 0.6 > a/4: 10/(0.8 x 2) = 6.25; 11/((2 - 12/11) x 2) = 6.05.
      {10, 6, 0, true, 6.25, 6.05},
      // e = a/4, the minimum: 12/(1 x 2) = 6; 13.2/((2 - 12/13.2) x 2) = 6.05.
      {12, 6, 0, false, 6, 6.05},
      // Both 0.2 (u = v = 0.8, 1/u + 1/v = 2.5): 10/1.6^2 = 3.90625;
      // 11/(2 - 4/11)^2 = 4.10802.
      {10, 2, 2, false, 3.90625, 4.108025},
      // Both 0.4, neither beyond a/4 (u = v = 0.6, 3.33 > 3): 10/1.2^2 =
      // 6.94444; 11/(2 - 8/11)^2 = 6.79082.
      {10, 4, 4, true, 6.944444, 6.790816},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.V << " " << c.Mx << " " << c.My);
    EXPECT_EQ(PresionEquivalenteBajaConLaCarga(c.V, 2, 2, c.Mx, c.My), c.baja);
    EXPECT_EQ(PresionEquivalenteBajaConLaCarga(c.V, 2, 2, -c.Mx, c.My), c.baja);
    EXPECT_NEAR(PresionBaseEquivalente(c.V, 2, 2, c.Mx, c.My).sigma, c.sigma, 1e-5);
    EXPECT_NEAR(PresionBaseEquivalente(1.1 * c.V, 2, 2, c.Mx, c.My).sigma, c.sigma_mas, 1e-5);
  }
  // A base that does not bear has no such rise.
  EXPECT_FALSE(PresionEquivalenteBajaConLaCarga(5, 2, 2, 6, 0));
  EXPECT_FALSE(PresionEquivalenteBajaConLaCarga(0, 2, 2, 6, 0));
}

// The peak at the loaded edge of a base B 2 under V with the moment M kept.
TEST(PresionTerreno, PicoBajaConLaCargaMasAllaDeUnCuarto) {
  struct Caso {
    double V, M;
    bool baja;
    double pico, pico_mas;  // at V and at 1.1 V
  } casos[] = {
      // Within the middle third (e 0.3): 20/2 + 6 x 6/4 = 19; 22/2 + 9 = 20.
      {20, 6, false, 19, 20},
      // e 0.6: 2 x 10/(3 x 0.4) = 16.667; e 0.5455: 22/(3 x 0.4545) = 16.133.
      {10, 6, true, 16.666667, 16.133333},
      // e = B/4 exactly: 24/(3 x 0.5) = 16; 26.4/(3 x 0.5455) = 16.133.
      {12, 6, false, 16, 16.133333},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.V << " " << c.M);
    EXPECT_EQ(PicoBajaConLaCarga(c.V, 2, c.M), c.baja);
    EXPECT_EQ(PicoBajaConLaCarga(c.V, 2, -c.M), c.baja);
    for (const auto& [V, pico] : {std::pair{c.V, c.pico}, std::pair{1.1 * c.V, c.pico_mas}}) {
      const LeyPresion l = LeyPresionBase(V, 2, 1 - c.M / V);
      EXPECT_NEAR(PresionEnBase(l, 0), pico, 1e-5);
    }
  }
}

// A strip footing's half block, B 1.5 with a wall 0.30: the EHE-98 tie
// takes the moment over 0..0.75 about 0.675, the EHE-08 one over 0..0.675
// about 0.675. The slope by the moment's own figures at V and 1.5 V.
TEST(PresionTerreno, MomentoTramoBajaConLaCargaNoLoDecideElPico) {
  struct Caso {
    double V, M, c;
    bool baja;
    double antes, despues;  // the moment at V and at 1.5 V
  } casos[] = {
      // e 0.6 > B/3: contact 3 (0.75 - 0.6) = 0.45 within c; the moment is
      // M - V (0.75 - 0.675) = 36 - 60 x 0.075 = 31.5. At 90 (e 0.4,
      // contact 1.05, peak 180/1.05 = 171.43): the whole block's 90 (0.675
      // - 0.35) = 29.25 plus the part past 0.75 (t 0.3, pressure 48.98 at
      // 0.75, force 7.347 at 0.85): 29.25 + 7.347 x 0.175 = 30.536. Falls.
      {60, 36, 0.75, true, 31.5, 30.536},
      // e 0.405, beyond B/4 = 0.375 (the peak falls) but short of the
      // switch: contact 1.035, peak 115.94, t 0.285, pressure 31.93 there,
      // force 4.549 at 0.17 past 0.675: 60 (0.675 - 0.345) + 0.773 =
      // 20.573. At 90 (e 0.27, contact 1.44, peak 125, t 0.69, 59.90 at
      // 0.75, force 20.664 at 0.305): 17.55 + 6.303 = 23.853. Rises.
      {60, 24.3, 0.75, false, 20.573, 23.853},
      // Within the middle third (e 0.1): slope (0.675 x 0.75 - 0.75^2/2)/1.5
      // > 0. 60/1.5 = 40 plus the moment's part 12 x 6/1.5^3 (0.75 - x) =
      // 21.333 (0.75 - x): the uniform 40 x (0.675 x 0.75 - 0.75^2/2) = 9,
      // the triangle 21.333 x 0.75^2/2 = 6 at 0.25, 6 x 0.425 = 2.55: 11.55;
      // at 90 the uniform 60 gives 13.5: 16.05.
      {60, 6, 0.75, false, 11.55, 16.05},
      // EHE-08's section: e 0.6, the contact 0.45 within 0.675, the same
      // 31.5; at 90 the 29.25 plus the part past 0.675 (t 0.375, 171.43 x
      // 0.375/1.05 = 61.22 there, force 11.48 at 0.125): 30.685. Falls.
      {60, 36, 0.675, true, 31.5, 30.685},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.V << " " << c.M << " " << c.c);
    EXPECT_EQ(MomentoTramoBajaConLaCarga(c.V, 1.5, c.M, c.c, 0.675), c.baja);
    EXPECT_EQ(MomentoTramoBajaConLaCarga(c.V, 1.5, -c.M, c.c, 0.675), c.baja);
    EXPECT_EQ(c.despues < c.antes, c.baja);
  }
  // No law: nothing falls.
  EXPECT_FALSE(MomentoTramoBajaConLaCarga(0, 1.5, 1, 0.75, 0.675));
  EXPECT_FALSE(MomentoTramoBajaConLaCarga(10, 1.5, 8, 0.75, 0.675));
}

// A load added off the centre moves the moment too: B 3, the stretch
// 0..0.575 from the loaded edge about its end, V 90 stepped to 105 with
// the added 15 at `brazo` towards the loaded edge (M + 15 brazo).
// Middle third, M 40.5 (e 0.45): p = 30 + 18 (1.5 - y) = 57 - 18 y,
// 57 x 0.575^2/2 - 18 x 0.575^3/6 = 9.4228 - 0.5703 = 8.8525. Brazo -0.35:
// M 35.25, p = 35 + 15.667 (1.5 - y) = 58.5 - 15.667 y: 9.6708 - 0.4964 =
// 9.1744, rises (the end's peak 57 -> 58.5: within L/6 of the centre).
// Brazo -1.05 from M 19.5 (p = 43 - 8.667 y: 7.1084 - 0.2746 = 6.8338):
// M 3.75, p = 37.5 - 1.667 y: 6.1992 - 0.0528 = 6.1464, falls.
// Triangle, M 72 (e 0.8): contact 3 x 0.7 = 2.1, peak 180/2.1 = 85.714,
// slope 40.816: 14.1696 - 1.2933 = 12.8764. Brazo -0.35: M 66.75, e
// 0.6357, contact 2.5929, peak 80.992, slope 31.237: 13.3890 - 0.9897 =
// 12.3992, falls; brazo +0.3 (nearer the centre than the resultant): M
// 76.5, e 0.7286, contact 2.3143, peak 90.741, slope 39.209: 15.0007 -
// 1.2423 = 13.7583, rises.
TEST(PresionTerreno, MomentoTramoConLaCargaDeOtroPilar) {
  struct Caso {
    double M, brazo;
    bool baja;
    double antes, despues;
  } casos[] = {
      {40.5, -0.35, false, 8.8525, 9.1744},
      {19.5, -1.05, true, 6.8338, 6.1464},
      {72, -0.35, true, 12.8764, 12.3992},
      {72, 0.3, false, 12.8764, 13.7583},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.M << " " << c.brazo);
    EXPECT_EQ(MomentoTramoBajaConLaCarga(90, 3, c.M, 0.575, 0.575, c.brazo), c.baja);
    EXPECT_EQ(c.despues < c.antes, c.baja);
    // The law's own moment, its figures at V and after the step.
    const auto momento = [](double V, double M) {
      const LeyPresion l = LeyPresionBase(V, 3, 1.5 - M / V);
      return CargaEnTramo(l, 0, 0.575, 0.575).momento;
    };
    EXPECT_NEAR(momento(90, c.M), c.antes, 2e-4);
    EXPECT_NEAR(momento(105, c.M + 15 * c.brazo), c.despues, 2e-4);
  }
}

TEST(PresionTerreno, TrapecioTrianguloYFuera) {
  struct Caso {
    double V, B, e;
    bool fuera, triangular;
    double sigma;
  } casos[] = {
      // centred: 12 / 2 = 6
      {12, 2, 0, false, false, 6},
      // e = B/6 = 1/3: (12/2)(1 + 3(1/3)/2) = 6 * 1.5 = 9 = 1.5 V/B
      {12, 2, 1.0 / 3, false, false, 9},
      // just above B/6: 12 / (2 - 2(1/3 + 1e-9)) = 9.0000000135, no jump
      {12, 2, 1.0 / 3 + 1e-9, false, true, 12 / (2 - 2 * (1.0 / 3 + 1e-9))},
      // e = 0.6: 12 / (2 - 1.2) = 15
      {12, 2, 0.6, false, true, 15},
      // the other edge loaded: the magnitude counts
      {12, 2, -0.6, false, true, 15},
      // e = B/2 and beyond: outside
      {12, 2, 1.0, true, false, 0},
      {12, 2, 1.5, true, false, 0},
  };
  for (const Caso& c : casos) {
    const PresionTerreno p = PresionReferenciaTerreno(c.V, c.B, c.e);
    EXPECT_EQ(p.fuera, c.fuera) << c.e;
    EXPECT_EQ(p.triangular, c.triangular) << c.e;
    EXPECT_NEAR(p.sigma, c.sigma, 1e-9) << c.e;
  }
  EXPECT_NEAR(PresionReferenciaTerreno(12, 2, 1.0 / 3 + 1e-9).sigma, 9.0, 1e-7);
}

TEST(PresionTerreno, BaseSinAnchoOValoresNoFinitos) {
  EXPECT_THROW(PresionReferenciaTerreno(10, 0, 0), AppError);
  EXPECT_THROW(PresionReferenciaTerreno(10, -1, 0), AppError);
  EXPECT_THROW(PresionReferenciaTerreno(NAN, 1, 0), AppError);
  EXPECT_THROW(PresionReferenciaTerreno(10, 1, INFINITY), AppError);
}

// The pressure a footing's cantilevers are designed from. V 12 on B 2:
// resultant at 1.2 from x = 0 (e 0.2 ≤ B/6): σ = 6(1 + 12·0.2(x − 1)/4) =
// 6(1 + 0.6(x − 1)): 2.4 at x 0, 9.6 at x 2; on 1.5..2 the force 0.5(7.8 +
// 9.6)/2 = 4.35 and its moment about 1.5: 0.25(7.8/6 + 9.6/3) = 1.125.
// Resultant at 1.6 (e 0.6 > B/6): the triangle over 3(1 − 0.6) = 1.2 from
// x = 2, peak 2·12/1.2 = 20, nothing up to x 0.8; at 1.5 20(1 − 0.5/1.2)
// = 11.6667: on 1.5..2 the force 0.5(11.6667 + 20)/2 = 7.91667 and the
// moment about 1.5 0.25(11.6667/6 + 20/3) = 2.15278; the whole triangle
// carries V = 12 with its centroid at 1.6. Beyond an edge: no law.
TEST(LeyPresion, LinealTrianguloYFuera) {
  const LeyPresion l = LeyPresionBase(12, 2, 1.2);
  EXPECT_FALSE(l.fuera);
  EXPECT_NEAR(PresionEnBase(l, 0), 2.4, 1e-12);
  EXPECT_NEAR(PresionEnBase(l, 2), 9.6, 1e-12);
  const CargaTramo c = CargaEnTramo(l, 1.5, 2, 1.5);
  EXPECT_NEAR(c.fuerza, 4.35, 1e-12);
  EXPECT_NEAR(c.momento, 1.125, 1e-12);
  const LeyPresion t = LeyPresionBase(12, 2, 1.6);
  EXPECT_NEAR(PresionEnBase(t, 2), 20, 1e-12);
  EXPECT_NEAR(PresionEnBase(t, 0.8), 0, 1e-12);
  EXPECT_NEAR(PresionEnBase(t, 1.5), 11.666666666667, 1e-9);
  const CargaTramo todo = CargaEnTramo(t, 0, 2, 0);
  EXPECT_NEAR(todo.fuerza, 12, 1e-12);
  EXPECT_NEAR(todo.momento / todo.fuerza, 1.6, 1e-12);
  const CargaTramo punta = CargaEnTramo(t, 1.5, 2, 1.5);
  EXPECT_NEAR(punta.fuerza, 7.916666666667, 1e-9);
  EXPECT_NEAR(punta.momento, 2.152777777778, 1e-9);
  // The other edge loaded: the mirror image.
  const LeyPresion m = LeyPresionBase(12, 2, 0.4);
  EXPECT_NEAR(PresionEnBase(m, 0), 20, 1e-12);
  EXPECT_NEAR(CargaEnTramo(m, 0, 0.5, 0.5).momento, 2.152777777778, 1e-9);
  for (double xr : {0.0, 2.0, -1.0, 3.0}) EXPECT_TRUE(LeyPresionBase(12, 2, xr).fuera) << xr;
  EXPECT_TRUE(LeyPresionBase(0, 2, 1).fuera);
  EXPECT_EQ(CargaEnTramo(LeyPresionBase(12, 2, 2.5), 0, 2, 0).fuerza, 0);
}

}  // namespace
}  // namespace zv
