#include "core/flexion_esviada.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/cota_pilar.h"

namespace zv {
namespace {

// 30 x 30 cm, HA-25 (fcd 1666.67 t/m2), a bar of 32 at each corner (8.042
// cm2 x 40000 = 32.17 t), its axis 30 + 8 + 16 = 54 mm in from each face:
// at x, y = +-0.096 m.
ArmadoEsviada EsquinasDe32() {
  ArmadoEsviada a;
  a.b = a.h = 0.30;
  a.grupos = {CapaFlexion{64.34, 0.054}, CapaFlexion{64.34, 0.054}, CapaFlexion{},
              CapaFlexion{}};
  a.n1 = a.n2 = 2;
  a.recub = 0.054;
  return a;
}

constexpr double kFcd = 2500.0 / 1.5;

// Points of the surface worked by hand.
// - Pure compression, EHE-98 block 0.85 fcd: 2 ‰ everywhere, the bars at
//   2e7 x 0.002 = 40000: Nu = 0.85 x 1666.67 x 0.09 + 4 x 32.17 = 127.50 +
//   128.68 = 256.18 t; N 100 alone: 2.5618.
// - Pure bending across h, EHE-08 (fc 1666.67): faces of 64.34 t at d'
//   0.054. Bottom yields (-64.34); x from C + Fs' = 64.34 with C = 0.8095 x
//   0.30 x x x 1666.67 = 404.75 x and the top bars at 0.0035 (x - 0.054)/x:
//   x = 0.0767: C 31.04, top 1.0355 ‰ (0.5178 x 64.34 = 33.31), 31.04 +
//   33.31 = 64.35. Mu = 31.04 x (0.15 - 0.416 x 0.0767) + (33.31 + 64.34)
//   x 0.096 = 3.666 + 9.374 = 13.04 t·m: M 10 alone gives 1.304; the square
//   turned, the same across b.
// - Both moments at once, EHE-98, N 18, M 8.82 each way: the section's
//   diagonal takes the two tension-side corners yielded (2 x 32.17 x 0.136
//   = 8.74 m·t about the diagonal) and the compressed corner, whose bar and
//   a small concrete triangle give about 2.3 more: 11.0 m·t < the load's
//   sqrt(2) x 8.82 = 12.47: below 1. A fibre model of its own (every
//   neutral-axis angle, the load factor radial) gives 0.983; the reduction
//   to one direction (beta 0.62 at nu 0.12) read 1.02.
TEST(FlexionEsviada, HandWorkedPointsOfTheSurface) {
  struct Caso {
    const char* que;
    double alfa, N, Mh, Mb, g, tol;
  };
  for (const Caso c : {Caso{"compression", 0.85, 100, 0, 0, 2.5618, 0.003},
                       Caso{"bending across h", 1.0, 0, 10, 0, 1.304, 0.01},
                       Caso{"bending across b", 1.0, 0, 0, 10, 1.304, 0.01},
                       Caso{"diagonal", 0.85, 18, 8.82, 8.82, 0.983, 0.005}}) {
    SCOPED_TRACE(c.que);
    const SeccionEsviada s = SeccionEsviadaPilar(EsquinasDe32(), kFcd, c.alfa, 40000);
    EXPECT_NEAR(FactorCargaEsviada(s, c.N, c.Mh, c.Mb), c.g, c.tol);
  }
}

// The pairs of EHE art. 42.2.1 with both moments; a pair of one moment is
// the one-direction rating's, and a load with neither is left to it.
// N 18, M 8.82 each way: e_min N = 0.02 x 18 = 0.36 below both, so both
// pairs are (8.82, 8.82): 0.983 as above. With M2 0 the first pair (8.82,
// 0) has one moment, the second (8.82 kept, 0.36) two: its factor alone.
// With no axial force there is no minimum eccentricity: no pair has two.
// The bound's fibre model agrees within its strips.
TEST(FlexionEsviada, PairsAndTheBoundsModel) {
  const SeccionEsviada s = SeccionEsviadaPilar(EsquinasDe32(), kFcd, 0.85, 40000);
  const MomentoDireccion m = MomentosConMinima(18, 8.82, 0.30);
  EXPECT_NEAR(FactorCargaParesEsviada(s, 18, m, m), 0.983, 0.005);
  EXPECT_DOUBLE_EQ(FactorCargaParesEsviada(s, 18, m, MomentosConMinima(18, 0, 0.30)),
                   FactorCargaEsviada(s, 18, 8.82, 0.36));
  EXPECT_GE(FactorCargaParesEsviada(s, 0, MomentosConMinima(0, 8.82, 0.30),
                                    MomentosConMinima(0, 0, 0.30)),
            1e29);
  PilarCota p;
  p.b = p.h = 0.30;
  p.recub = 0.054;
  p.fcd = kFcd;
  p.fyd = 40000;
  p.ehe = 1998;
  p.cara1 = p.cara2 = 64.34;
  p.n1 = p.n2 = 2;
  p.N = 18;
  EXPECT_NEAR(FactorCargaEsviadaCota(p, 8.82, 8.82), 0.983, 0.01);
}

// Bars spread along the faces bend less about the diagonal than the same
// steel at the corners; a count not known, with no corner bar credited,
// stands at its face's middle and bends least.
TEST(FlexionEsviada, WhereTheBarsStand) {
  ArmadoEsviada esquinas = EsquinasDe32();
  ArmadoEsviada repartidas = esquinas;
  repartidas.n1 = repartidas.n2 = 4;
  ArmadoEsviada sin_cuenta = esquinas;
  sin_cuenta.n1 = sin_cuenta.n2 = 0;
  const auto g = [](const ArmadoEsviada& a) {
    return FactorCargaEsviada(SeccionEsviadaPilar(a, kFcd, 0.85, 40000), 18, 8.82, 8.82);
  };
  EXPECT_LT(g(repartidas), g(esquinas));
  EXPECT_LT(g(sin_cuenta), g(esquinas));
  // No load: nothing to rate.
  EXPECT_GE(FactorCargaEsviada(SeccionEsviadaPilar(esquinas, kFcd, 0.85, 40000), 0, 0, 0), 1e29);
}

// A column given by its capacities: 30 x 30, HA-17.5 (fcd 1166.67 t/m2),
// fyd 19130 t/m2, each main face 11.54 t (3o16: pi x 0.016^2 / 4 x 19130
// = 3.846 t a bar), the smallest bar typed 16, bars 40 mm in from the
// faces (ax = ay = 0.11). The section has a bar of at least 16 at each
// corner: 3.846 at x = +-0.11 on each main face, and the rest, 11.54 -
// 2 x 3.846 = 3.848, where it bends least about b, at the face's middle -
// the very section of three bars a face, so the two modes read the same
// for every pair (N 50, M 3 / 1.5: both moments at once). A smallest bar
// beyond half the face (25: 9.39 > 5.77) is two bars of 5.77: a face of
// two. With no corner known the whole face stands at its middle, and
// the section then reads below the one with corners.
TEST(FlexionEsviada, ACountNotKnownKeepsItsCorners) {
  ArmadoEsviada barras;
  barras.b = barras.h = 0.30;
  barras.grupos = {CapaFlexion{11.54, 0.04}, CapaFlexion{11.54, 0.04}, CapaFlexion{},
                   CapaFlexion{}};
  barras.recub = 0.04;
  barras.n1 = barras.n2 = 3;
  ArmadoEsviada cuantias = barras;
  cuantias.n1 = cuantias.n2 = 0;
  cuantias.esquina = 3.1415926536 * 0.016 * 0.016 / 4.0 * 19130;
  const double fcd = 175.0 / 1.5 * 10.0;
  const SeccionEsviada s = SeccionEsviadaPilar(cuantias, fcd, 1.0, 19130);
  double en_esquina = 0, en_medio = 0;
  for (const BarraEsviada& b : s.barras) {
    if (std::fabs(std::fabs(b.x) - 0.11) < 1e-9) en_esquina += b.capacidad;
    if (std::fabs(b.x) < 1e-9) en_medio += b.capacidad;
  }
  EXPECT_NEAR(en_esquina, 4 * 3.846, 0.002);
  EXPECT_NEAR(en_medio, 2 * 3.848, 0.002);
  const auto g = [&](const ArmadoEsviada& a) {
    return FactorCargaEsviada(SeccionEsviadaPilar(a, fcd, 1.0, 19130), 50, 3, 1.5);
  };
  EXPECT_NEAR(g(cuantias), g(barras), 1e-4);  // 3.8463 against 11.54 / 3
  ArmadoEsviada dos = barras;
  dos.n1 = dos.n2 = 2;
  // Corners of half the face (5.77) are its two bars; a face of 11.54
  // cannot hold two o25 (2 x 9.391): one bar at its middle, no corner.
  ArmadoEsviada mitad = cuantias;
  mitad.esquina = 11.54 / 2.0;
  EXPECT_NEAR(g(mitad), g(dos), 1e-9);
  ArmadoEsviada gruesa = cuantias;
  gruesa.esquina = 3.1415926536 * 0.025 * 0.025 / 4.0 * 19130;
  ArmadoEsviada sin_esquina = cuantias;
  sin_esquina.esquina = 0;
  EXPECT_NEAR(g(gruesa), g(sin_esquina), 1e-9);
  EXPECT_LT(g(sin_esquina), g(cuantias));
}

}  // namespace
}  // namespace zv
