// The soil bearing calculation against hand values of CTE DB-SE-C Annex F,
// the rock method and the SPT service pressure.
#include "foundations/calc_suelo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/numeros.h"

namespace zv::suelo {
namespace {

// A factor as the window shows it: two decimals.
double D2(double v) { return Redondea(v, 2); }

// The window's defaults: c 6, phi 30, density 1800, q0 14, B' 2, D 0.8, B 2,
// sc 1.20, sq 1.87, sg 0.70, the other factors 1.
EntradaSuelo Defectos() {
  EntradaSuelo e;
  e.q0 = 14;
  e.ancho_ef = 2;
  e.densidad = 1800;
  e.c = 6;
  e.phi = 30;
  e.largo = 2;
  e.s = {1.20, 1.87, 0.70};
  e.qu = 20000;
  e.sep = 300;
  e.apertura = 5;
  e.D = 0.8;
  e.B = 2;
  e.N = 20;
  e.sadm = 25;
  return e;
}

TEST(SueloFactores, ShapeTakesTheShorterSideAsTheWidth) {
  // phi 30: r 1 gives 1.2, 1 + 1.5 tan 30 = 1.87, 0.7; r 2/3: 1.13, 1 + 1.5 0.577 0.667 = 1.58,
  // 0.8; r 0.25: 1.05, 1 + 1.5 0.577 0.25 = 1.22, 1 - 0.075 = 0.925 -> 0.93;
  // r 0.2 (5 widths, no cut-off): 1.04, 1 + 1.5 0.577 0.2 = 1.17, 0.94; r 0.02:
  // 1.004, 1.017, 0.994 -> 1.00, 1.02, 0.99.
  struct Caso {
    double L, B, sc, sq, sg;
  };
  const Caso casos[] = {
      {2, 2, 1.20, 1.87, 0.70},  {3, 2, 1.13, 1.58, 0.80},  {10, 2, 1.04, 1.17, 0.94},
      {100, 2, 1.00, 1.02, 0.99},
      {0, 2, 1, 1, 1},           {0.5, 2, 1.05, 1.22, 0.93}, {2, 0.5, 1.05, 1.22, 0.93},
      {9.99, 2, 1.04, 1.17, 0.94},
  };
  for (const Caso& c : casos) {
    const FactoresHundimiento f = FactoresFormaSuelo(c.L, c.B, 30);
    EXPECT_DOUBLE_EQ(D2(f.c), c.sc) << c.L << " x " << c.B;
    EXPECT_DOUBLE_EQ(D2(f.q), c.sq) << c.L << " x " << c.B;
    EXPECT_DOUBLE_EQ(D2(f.g), c.sg) << c.L << " x " << c.B;
  }
}

TEST(SueloFactores, DepthFromTheEmbedmentBeyondTwoMetres) {
  // N'q(30) = e^((3pi/2 - pi/6) tan 30)/(2 cos^2 60) = 22.456, N'c = 21.456/0.57735 = 37.162.
  EXPECT_NEAR(NqPrima(30), 22.456, 5e-4);
  EXPECT_NEAR(NcPrima(30), 37.162, 5e-4);
  // phi 0: N'q 1 and N'c its limit 3 pi/2 + 1 = 5.712.
  EXPECT_NEAR(NqPrima(0), 1, 1e-12);
  EXPECT_NEAR(NcPrima(0), 5.712, 5e-4);
  struct Caso {
    double D, densidad, q0, dc, dq;
  };
  // B' 2, the embedment beyond 2 m: D 2 none, 1.00; D 3: atan(1/2) = 0.4636, dc 1 +
  // 0.34 0.4636 = 1.16, dq 1 + 2 (22.456/37.162) 0.25 0.4636 = 1.14; D 4: atan 1 =
  // 0.785: 1.27, 1.24. q0 = D density/100: 0.8 18 = 14.4, 1.99 18 = 35.82.
  const Caso casos[] = {
      {0.8, 1800, 14.4, 1, 1},  {1.99, 1800, 35.82, 1, 1}, {2, 1800, 36, 1, 1},
      {3, 1800, 54, 1.16, 1.14}, {4, 1800, 72, 1.27, 1.24}, {0.8, 1900, 15.2, 1, 1},
  };
  for (const Caso& c : casos) {
    const Profundidad p = FactoresProfundidadSuelo(c.D, 2, c.densidad, 30);
    EXPECT_NEAR(p.q0, c.q0, 1e-9) << c.D;
    EXPECT_DOUBLE_EQ(D2(p.dc), c.dc) << c.D;
    EXPECT_DOUBLE_EQ(D2(p.dq), c.dq) << c.D;
  }
  // phi 0, D 4, B' 2: dq 1 + 2 (1/5.712) 1 0.785 = 1.275.
  EXPECT_NEAR(FactoresProfundidadSuelo(4, 2, 1800, 0).dq, 1.275, 1e-3);
  // B' 0 takes atan's limit pi/2: dc 1 + 0.34 1.5708 = 1.534.
  EXPECT_NEAR(FactoresProfundidadSuelo(3, 0, 1800, 30).dc, 1.534, 1e-3);
}

TEST(SueloFactores, InclinationAsAnnexF) {
  struct Caso {
    double V, Hx, Hy, phi, ic, iq, ig;
  };
  // H/V 0.1 both, phi 30: iq 0.93^3 0.9 = 0.72, ig 0.9^3 0.9 = 0.66,
  // ic (22.456 0.7239 - 1)/21.456 = 0.71. phi 25 (N'q 12.72): Hx only, 0.1: iq = ig = 0.90,
  // ic (12.72 0.9 - 1)/11.72 = 0.89; Hy only: iq 0.93^3 = 0.80, ig 0.9^3 = 0.73,
  // ic (12.72 0.8044 - 1)/11.72 = 0.79.
  const Caso casos[] = {
      {250, 0, 0, 30, 1, 1, 1},
      {250, 25, 25, 30, 0.71, 0.72, 0.66},
      {250, -25, -25, 30, 0.71, 0.72, 0.66},
      {400, 40, 0, 25, 0.89, 0.90, 0.90},
      {400, 0, 40, 25, 0.79, 0.80, 0.73},
      {250, 0, 0, 0, 1, 1, 1},
  };
  for (const Caso& c : casos) {
    const Inclinacion i = FactoresInclinacionSuelo(c.V, c.Hx, c.Hy, c.phi, 6, 4);
    ASSERT_EQ(i.fallo, FalloInclinacion::Ninguno) << c.V << " " << c.Hx << " " << c.Hy;
    EXPECT_DOUBLE_EQ(D2(i.f.c), c.ic) << c.V << " " << c.Hx << " " << c.Hy;
    EXPECT_DOUBLE_EQ(D2(i.f.q), c.iq) << c.V << " " << c.Hx << " " << c.Hy;
    EXPECT_DOUBLE_EQ(D2(i.f.g), c.ig) << c.V << " " << c.Hx << " " << c.Hy;
  }
  EXPECT_EQ(FactoresInclinacionSuelo(0, 25, 0, 30, 6, 4).fallo, FalloInclinacion::VerticalNoPositiva);
  EXPECT_EQ(FactoresInclinacionSuelo(-1, 0, 0, 30, 6, 4).fallo, FalloInclinacion::VerticalNoPositiva);
  // Below single precision's smallest number V is 0.
  EXPECT_EQ(FactoresInclinacionSuelo(1e-50, 0, 0, 30, 6, 4).fallo,
            FalloInclinacion::VerticalNoPositiva);
}

// phi = 0: ic = 0.5 (1 + sqrt(1 - H/(A' c))) on the effective area, H the
// forces' magnitude; iq, ig by the clause's brackets, as with friction.
// c 50, V 250, A' = 2 x 3 = 6, A' c = 300.
TEST(SueloFactores, UndrainedInclinationOnTheEffectiveArea) {
  struct Caso {
    const char* nombre;
    double Hx, Hy, area, ic, iq, ig;
  };
  const Caso casos[] = {
      // H/(A'c) = 150/300 = 0.5: ic = 0.5 (1 + 0.70711) = 0.85355; tan dL 0.6:
      // iq = ig = 1 - 0.6 = 0.40.
      {"Hx 150", 150, 0, 6, 0.853553, 0.40, 0.40},
      // Along the width, tan dB 0.6: iq = (1 - 0.42)^3 = 0.195112, ig = 0.4^3 = 0.064.
      {"Hy 150", 0, 150, 6, 0.853553, 0.195112, 0.064},
      // H = sqrt(2) 100 = 141.42: 1 - 0.47140 = 0.52860, sqrt 0.72705, ic 0.863523;
      // iq = (1 - 0.28)^3 (1 - 0.4) = 0.223949, ig = 0.6^3 0.6 = 0.1296.
      {"Hx = Hy = 100", 100, 100, 6, 0.863523, 0.223949, 0.1296},
      // At and beyond A' c the base slides: the formula's end, 0.5.
      {"Hx 300", 300, 0, 6, 0.5, 0, 0},
      {"Hx 400", 400, 0, 6, 0.5, 0, 0},
      // A strip's metre, A' = 2: 150/100 beyond: 0.5.
      {"strip", 150, 0, 2, 0.5, 0.40, 0.40},
      // A circle of diameter 2, B' 2: A' = pi = 3.1416, 150/157.08 = 0.95493:
      // sqrt 0.045070 = 0.21230, ic 0.60615.
      {"circle", 150, 0, AreaEfectivaSuelo(2, 2, true), 0.606148, 0.40, 0.40},
  };
  for (const Caso& c : casos) {
    const Inclinacion i = FactoresInclinacionSuelo(250, c.Hx, c.Hy, 0, 50, c.area);
    ASSERT_EQ(i.fallo, FalloInclinacion::Ninguno) << c.nombre;
    EXPECT_NEAR(i.f.c, c.ic, 1e-6) << c.nombre;
    EXPECT_NEAR(i.f.q, c.iq, 1e-6) << c.nombre;
    EXPECT_NEAR(i.f.g, c.ig, 1e-6) << c.nombre;
  }
  EXPECT_NEAR(AreaEfectivaSuelo(2, 3, false), 6, 1e-12);
  EXPECT_NEAR(AreaEfectivaSuelo(2, 0, false), 2, 1e-12);  // "Inf.": per metre
  EXPECT_NEAR(AreaEfectivaSuelo(2, 2, true), 3.14159265, 1e-8);
  // No cohesion: nothing holds the force, ic 0.5 (and the c term is 0).
  EXPECT_NEAR(FactoresInclinacionSuelo(250, 10, 0, 0, 0, 6).f.c, 0.5, 1e-12);
  // No horizontal force: all 1.
  EXPECT_NEAR(FactoresInclinacionSuelo(250, 0, 0, 0, 50, 6).f.c, 1, 1e-12);
}

// A footing on undrained clay (c 50, density 2000: q0 = 2.2 x 20 = 44),
// 3 x 2, B' 2, D 2.2 with its window's factors dc 1.28, dq 1.29, sc 1.13,
// sq 1, sg 0.80, V 250, Hx 150: ic 0.85, iq = ig = 0.40 as the boxes show
// them. qh = 50 5.14 1.28 1.13 0.85 + 44 1.29 0.40 = 315.966 + 22.704 =
// 338.670, qadm 112.89 ("113"; with the boxes at 1.00, 428.485 and 142.83:
// "143", the force dropped). Hx 300 = A' c: the sliding warning.
TEST(SueloCalculo, UndrainedFootingUnderAHorizontalForce) {
  EntradaSuelo e;
  e.q0 = 44, e.ancho_ef = 2, e.densidad = 2000, e.c = 50, e.phi = 0, e.largo = 3;
  e.d = {1.28, 1.29, 1}, e.s = {1.13, 1, 0.80}, e.i = {0.85, 0.40, 0.40};
  e.V = 250, e.Hx = 150;
  e.D = 2.2, e.B = 2, e.N = 20, e.sadm = 25;
  CalculoSuelo k = CalculaSuelo(e);
  ASSERT_EQ(k.rechazo, 0);
  EXPECT_NEAR(k.r.qh, 338.67008, 1e-6);
  EXPECT_NEAR(k.r.qadm, 112.890027, 1e-5);
  EXPECT_TRUE(k.r.avisos.empty());
  // The force reaches A' c = 300: ic 0.50, iq = ig = 0.
  e.Hx = 300, e.i = {0.50, 0, 0};
  k = CalculaSuelo(e);
  ASSERT_EQ(k.rechazo, 0);
  EXPECT_NEAR(k.r.qadm, 50 * 5.14 * 1.28 * 1.13 * 0.5 / 3, 1e-9);
  EXPECT_EQ(k.r.avisos, std::vector<int>{2320});
  // Hy 299.9 along the width: H < A' c, no warning.
  e.Hx = 0, e.Hy = 299.9;
  EXPECT_TRUE(CalculaSuelo(e).r.avisos.empty());
  // The three factors left at 1 with a force: refused, nothing calculated;
  // any one calculated, or no force, or friction, calculates.
  e.Hy = 0, e.Hx = 150, e.i = {1, 1, 1};
  EXPECT_EQ(CalculaSuelo(e).rechazo, kInclinacionSinCalcular);
  e.Hx = 0, e.Hy = -150;
  EXPECT_EQ(CalculaSuelo(e).rechazo, kInclinacionSinCalcular);
  e.i = {1, 0.4, 1};
  EXPECT_EQ(CalculaSuelo(e).rechazo, 0);
  e.i = {1, 1, 1}, e.Hy = 0;
  EXPECT_EQ(CalculaSuelo(e).rechazo, 0);
  e.Hx = 150, e.phi = 1;
  EXPECT_EQ(CalculaSuelo(e).rechazo, 0);
  // Sound rock shows no forces: never refused for them.
  e.phi = 0, e.roca = true, e.qu = 20000, e.sep = 300, e.apertura = 5;
  EXPECT_EQ(CalculaSuelo(e).rechazo, 0);
}

TEST(SueloFactores, GroundSlopeFromTheFirstDegree) {
  // phi 30, tan 0.57735: tc = e^(-2 beta tan phi), tq = tg = 1 - sin 2 beta.
  // beta 2 (0.034907 rad): e^(-0.040307) = 0.96049, 1 - sin 4 = 0.93024;
  // beta 3: e^(-0.060460) = 0.94133, 1 - sin 6 = 0.89547;
  // beta 4.99 / 5 / 5.01: e^(-0.100567 / -0.100767 / -0.100968) = 0.90433 /
  // 0.90414 / 0.90396, 1 - sin 9.98 / 10 / 10.02 = 0.82670 / 0.82635 / 0.82601;
  // beta 6: e^(-0.120920) = 0.88610, 1 - sin 12 = 0.79209; beta 10:
  // e^(-0.201533) = 0.81748, 1 - sin 20 = 0.65798.
  struct Caso {
    double beta, tc, tq;
  };
  const Caso casos[] = {{0, 1, 1},
                        {2, 0.96049, 0.93024},
                        {3, 0.94133, 0.89547},
                        {4.99, 0.90433, 0.82670},
                        {5, 0.90414, 0.82635},
                        {5.01, 0.90396, 0.82601},
                        {6, 0.88610, 0.79209},
                        {10, 0.81748, 0.65798}};
  for (const Caso& c : casos) {
    const FactoresHundimiento t = FactoresTaludSuelo(c.beta, 30);
    EXPECT_NEAR(t.c, c.tc, 5e-5) << c.beta;
    EXPECT_NEAR(t.q, c.tq, 5e-5) << c.beta;
    EXPECT_NEAR(t.g, c.tq, 5e-5) << c.beta;
  }
}

TEST(SueloCalculo, BearingPressureOfTheDefaults) {
  // qh = 6 30.140 1.2 + 14 18.401 1.87 + 0.5 2 18 15.070 0.7 = 217.01 + 481.74 + 189.88 = 888.63.
  const CalculoSuelo k = CalculaSuelo(Defectos());
  ASSERT_EQ(k.rechazo, 0);
  EXPECT_NEAR(k.r.Nq, 18.401, 5e-4);
  EXPECT_NEAR(k.r.Nc, 30.140, 5e-4);
  EXPECT_NEAR(k.r.Ng, 15.070, 5e-4);
  EXPECT_NEAR(k.r.qh, 888.63, 5e-3);
  EXPECT_NEAR(k.r.qadm, 296.21, 5e-3);
  EXPECT_FALSE(k.r.con_servicio);
  EXPECT_TRUE(k.r.avisos.empty());
  // With ic 0.71, iq 0.72, ig 0.66: 154.08 + 346.85 + 125.32 = 626.25, qadm 208.75.
  EntradaSuelo e = Defectos();
  e.i = {0.71, 0.72, 0.66};
  EXPECT_NEAR(CalculaSuelo(e).r.qh, 626.25, 5e-3);
  // phi 0: Nq 1, Nc 5.14, Ng 0: 6 5.14 1.2 + 14 1 1.87 = 37.008 + 26.18 = 63.188.
  e = Defectos();
  e.phi = 0;
  const CalculoSuelo k0 = CalculaSuelo(e);
  EXPECT_DOUBLE_EQ(k0.r.Nc, 5.14);
  EXPECT_NEAR(k0.r.Nq, 1, 1e-12);
  EXPECT_NEAR(k0.r.Ng, 0, 1e-12);
  EXPECT_NEAR(k0.r.qh, 63.188, 1e-9);
}

TEST(SueloCalculo, WarningsOfCohesionAndSlope) {
  struct Caso {
    bool servicio;
    double c, beta;
    std::vector<int> avisos;
  };
  const Caso casos[] = {
      {true, 8, 0, {1221, 1030}},  {true, 6, 0, {}},  {false, 8, 0, {}},
      {false, 6, 15, {}},          {false, 6, 15.01, {1174, 1175}},
      {true, 8, 16, {1221, 1030, 1174, 1175}},
  };
  for (const Caso& c : casos) {
    EntradaSuelo e = Defectos();
    e.servicio = c.servicio;
    e.c = c.c;
    e.beta = c.beta;
    EXPECT_EQ(CalculaSuelo(e).r.avisos, c.avisos) << c.servicio << " " << c.c << " " << c.beta;
  }
}

// Each rule the window switches at, just below and just above: the
// factors from their groups as the window writes them (unrounded), the
// allowable pressure qh/3 and the service pressure must agree within the
// step's own share (1 %). Defaults unless a case says otherwise (c 6, phi
// 30, density 1800, B' = B = 2, L 2, D 0.8, V 250, no horizontal force).
// Depth 1.99 -> 2.00: q0 35.82 -> 36; with the factors from the first
// centimetre below 2 m dc = 1 + 0.34 atan(0.01/2) = 1.0017, the pressure
// moves by the overburden's 0.5 %, where the switch to the full atan(1)
// would add 27 % to the cohesion term.
// Length 9.99 -> 10.00 with B 2 (5 B): r 0.2002 -> 0.2, sq 1.1734 ->
// 1.1732, where dropping to 1 would take 15 % off the overburden term.
// Service width 1.19 -> 1.20 (N 20, D 0.8, 25 mm): 12 N Fd 25/25 with Fd
// 1 + 0.8/3.57 = 1.2241: 293.78, at 1.20 8 N (1.5/1.2)^2 = 12.5 N (Fd
// 1.2222): 305.56, 4 % above; the lesser of the two, 12 N Fd = 293.33.
// Slope 4.99 -> 5.00 and phi 0 -> 0.01 (Nc 5.14 against (Nq - 1)/tan phi
// = 5.1423) move by their own small shares.
// Friction 0 -> 0.01 under Hx 30 (V 250) on c 50: A' c = 4 x 50 = 200,
// the undrained ic = 0.5 (1 + sqrt(1 - 30/200)) = 0.961, iq = 1 - 0.12 =
// 0.88; the drained (N'q iq - 1)/(N'q - 1) with N'q = 1.0003 is far below 0
// (held at 0): the cohesion's 50 x 5.14 x 1.2 x 0.961 = 296.4 of qh would
// vanish for a hundredth of a degree of friction, which can only add
// strength.
TEST(SueloCalculo, PressuresContinuousAcrossEveryThreshold) {
  struct Lado {
    double D, L, B, beta, phi, Hx = 0, c = 6;
  };
  struct Caso {
    const char* que;
    Lado bajo, alto;
  } casos[] = {
      {"depth 2 m", {1.99, 2, 2, 0, 30}, {2.0, 2, 2, 0, 30}},
      {"length 5 B", {0.8, 9.99, 2, 0, 30}, {0.8, 10, 2, 0, 30}},
      {"service width 1.2 m", {0.8, 2, 1.19, 0, 30}, {0.8, 2, 1.2, 0, 30}},
      {"slope 5 degrees", {0.8, 2, 2, 4.99, 30}, {0.8, 2, 2, 5, 30}},
      {"friction 0", {0.8, 2, 2, 0, 0}, {0.8, 2, 2, 0, 0.01}},
      {"friction 0 under a horizontal force", {0.8, 2, 2, 0, 0, 30, 50}, {0.8, 2, 2, 0, 0.01, 30, 50}},
  };
  const auto Corre = [](const Lado& l) {
    EntradaSuelo e = Defectos();
    e.servicio = true;
    e.phi = l.phi;
    e.D = l.D;
    e.largo = l.L;
    e.B = l.B;
    e.ancho_ef = std::min(e.ancho_ef, l.B);
    e.beta = l.beta;
    e.V = 250;
    e.Hx = l.Hx;
    e.c = l.c;
    e.i = FactoresInclinacionSuelo(e.V, e.Hx, 0, l.phi, l.c,
                                   AreaEfectivaSuelo(e.ancho_ef, e.largo, e.circular))
              .f;
    const Profundidad p = FactoresProfundidadSuelo(l.D, e.ancho_ef, e.densidad, l.phi);
    e.q0 = p.q0;
    e.d = {p.dc, p.dq, 1};
    e.s = FactoresFormaSuelo(l.L, l.B, l.phi);
    e.t = FactoresTaludSuelo(l.beta, l.phi);
    const CalculoSuelo k = CalculaSuelo(e);
    EXPECT_EQ(k.rechazo, 0);
    return k.r;
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const ResultadoSuelo a = Corre(c.bajo), b = Corre(c.alto);
    EXPECT_NEAR(b.qadm, a.qadm, 0.01 * a.qadm);
    EXPECT_NEAR(b.serv, a.serv, 0.01 * a.serv);
  }
}

TEST(SueloCalculo, ServicePressureFromTheSpt) {
  // N 20, sadm 25. B 2, D 0.8: Fd 1 + 0.8/6 = 1.1333, 8 20 (2.3/2)^2 1.1333 = 239.81;
  // B 1: Fd 1.2667, 12 20 1.2667 = 304; B 1.2: Fd 1.2222, the lesser of 12 and 8 1.5625 =
  // 12.5: 12 20 1.2222 = 293.33; B 1.5: 8 1.44 = 11.52 < 12, Fd 1.1778: 11.52 20 1.1778 =
  // 271.36; D 3, B 2: Fd 1.5 capped at 1.3: 160 1.3225 1.3 = 275.08;
  // B 6: Fd 1.0444, 160 1.1025 1.0444 = 184.24 and Msg(1345).
  struct Caso {
    double B, D, q;
    std::vector<int> avisos;
  };
  const Caso casos[] = {
      {2, 0.8, 239.81, {}}, {1, 0.8, 304, {}}, {1.2, 0.8, 293.33, {}}, {1.5, 0.8, 271.36, {}},
      {2, 3, 275.08, {}},   {6, 0.8, 184.24, {1345}},
  };
  for (const Caso& c : casos) {
    std::vector<int> avisos;
    EXPECT_NEAR(Calc_TensServicio(c.D, c.B, 25, 20, avisos), c.q, 5e-3) << c.B << " " << c.D;
    EXPECT_EQ(avisos, c.avisos) << c.B;
    EntradaSuelo e = Defectos();
    e.servicio = true;
    e.B = c.B;
    e.ancho_ef = std::min(e.ancho_ef, c.B);  // never wider than the footing
    e.D = c.D;
    const CalculoSuelo k = CalculaSuelo(e);
    EXPECT_EQ(k.r.avisos, c.avisos) << c.B;
    EXPECT_NEAR(k.r.serv, c.q, 5e-3) << c.B;
    EXPECT_NEAR(k.r.tens_serv, c.q, 5e-3) << c.B;
  }
  // Unticked, the run after the calculation still gives txtTaServ and no warning.
  EntradaSuelo e = Defectos();
  e.B = 6;
  const CalculoSuelo k = CalculaSuelo(e);
  EXPECT_TRUE(k.r.avisos.empty());
  EXPECT_NEAR(k.r.tens_serv, 184.24, 5e-3);
}

TEST(SueloCalculo, SoundRock) {
  // r1 = a/s <= 0.02, r2 = s/B'/1000 in [0.05, 2], Ksp = (3 + r2)/(10 sqrt(1 + 300 r1)), qd = Ksp qu.
  struct Caso {
    double a, s, ksp, qd;
  };
  const Caso casos[] = {
      {5, 300, 0.12860, 2571.96},   // r1 0.01667, r2 0.15: 3.15/(10 sqrt 6)
      {10, 300, 0.11906, 2381.18},  // r1 0.0333 capped at 0.02: 3.15/(10 sqrt 7)
      {5, 50, 0.11528, 2305.58},    // r2 0.025 raised to 0.05, r1 0.1 capped: 3.05/(10 sqrt 7)
      {5, 5000, 0.43853, 8770.58},  // r2 2.5 capped at 2, r1 0.001: 5/(10 sqrt 1.3)
  };
  for (const Caso& c : casos) {
    EntradaSuelo e = Defectos();
    e.roca = true;
    e.apertura = c.a;
    e.sep = c.s;
    const CalculoSuelo k = CalculaSuelo(e);
    ASSERT_EQ(k.rechazo, 0);
    EXPECT_TRUE(k.r.roca);
    EXPECT_NEAR(k.r.ksp, c.ksp, 5e-6) << c.a << " " << c.s;
    EXPECT_NEAR(k.r.qd, c.qd, 5e-3) << c.a << " " << c.s;
    EXPECT_TRUE(k.r.avisos.empty());
  }
}

// Rock hides the SPT count and the allowed settlement: the service run
// reads neither there (txtTaServ holds 0), where N 20 gave 8·20·k²·Fd·25/25
// and N 10 half that, from boxes the user cannot see.
TEST(SueloCalculo, RockReadsNoHiddenServiceBox) {
  EntradaSuelo e = Defectos();
  e.roca = true;
  const float antes = CalculaSuelo(e).r.tens_serv;
  e.N = 10;
  e.sadm = 50;
  EXPECT_EQ(CalculaSuelo(e).r.tens_serv, antes);
  EXPECT_EQ(antes, 0);
}

// A load inclined 1 in 1 along the length (Hx = V, tan δL = 1): l = 1 − 1 = 0, so
// iq = 0.7³·0 = 0, iγ = 0 and ic = max(0, (N'q·0 − 1)/(N'q − 1)) = 0:
// qh = 0, nothing is allowable, and the window says so. The same soil
// with every factor 1 bears 296.21 (BearingPressureOfTheDefaults) and does not warn.
TEST(SueloCalculo, InclinationLeavingNoBearingWarns) {
  EntradaSuelo e = Defectos();
  e.i = FactoresInclinacionSuelo(100, 100, 0, e.phi, e.c, 4).f;  // Hx = V
  ASSERT_EQ(e.i.c, 0);
  ASSERT_EQ(e.i.q, 0);
  ASSERT_EQ(e.i.g, 0);
  const CalculoSuelo k = CalculaSuelo(e);
  ASSERT_EQ(k.rechazo, 0);
  EXPECT_EQ(k.r.qadm, 0);
  EXPECT_EQ(k.r.avisos, std::vector<int>{2567});
  EXPECT_TRUE(CalculaSuelo(Defectos()).r.avisos.empty());
}

TEST(SueloCalculo, Refusals) {
  struct Caso {
    const char* nombre;
    void (*cambia)(EntradaSuelo&);
    int msg;
  };
  const Caso casos[] = {
      {"B' 0", [](EntradaSuelo& e) { e.ancho_ef = 0; }, 1622},
      {"B 0", [](EntradaSuelo& e) { e.B = 0; }, 1623},
      {"B -1", [](EntradaSuelo& e) { e.B = -1; }, 1623},
      {"L -1", [](EntradaSuelo& e) { e.largo = -1; }, 1624},
      {"L 0 (Inf.)", [](EntradaSuelo& e) { e.largo = 0; }, 0},
      {"density 0", [](EntradaSuelo& e) { e.densidad = 0; }, 1625},
      {"c -1", [](EntradaSuelo& e) { e.c = -1; }, 1626},
      {"phi -1", [](EntradaSuelo& e) { e.phi = -1; }, 1627},
      {"phi 90", [](EntradaSuelo& e) { e.phi = 90; }, 1627},
      {"phi 50", [](EntradaSuelo& e) { e.phi = 50; }, 0},
      {"phi 50.01", [](EntradaSuelo& e) { e.phi = 50.01; }, 1627},
      {"phi 89", [](EntradaSuelo& e) { e.phi = 89; }, 1627},
      {"phi 89.99: no finite Nq", [](EntradaSuelo& e) { e.phi = 89.99; }, 1627},
      {"B' 2.01 on B 2", [](EntradaSuelo& e) { e.ancho_ef = 2.01; }, kAnchoEfectivoMayor},
      {"B' 1 on B 2", [](EntradaSuelo& e) { e.ancho_ef = 1; }, 0},
      {"circle: B' 2 on a diameter of 1.5", [](EntradaSuelo& e) { e.circular = true, e.largo = 1.5; },
       kAnchoEfectivoMayor},
      {"circle: B' 2 on a diameter of 2, B 1 hidden",
       [](EntradaSuelo& e) { e.circular = true, e.B = 1; }, 0},
      {"rock: B' 3 on B 2 (no width shown)", [](EntradaSuelo& e) { e.roca = true, e.ancho_ef = 3; }, 0},
      {"D -0.1", [](EntradaSuelo& e) { e.D = -0.1; }, 1628},
      {"rock s 0", [](EntradaSuelo& e) { e.roca = true, e.sep = 0; }, 1629},
      {"rock qu 0", [](EntradaSuelo& e) { e.roca = true, e.qu = 0; }, 1666},
      {"rock a -1", [](EntradaSuelo& e) { e.roca = true, e.apertura = -1; }, 1667},
      {"rock a 0", [](EntradaSuelo& e) { e.roca = true, e.apertura = 0; }, 0},
      {"rock c -1, phi 95 (unused)", [](EntradaSuelo& e) { e.roca = true, e.c = -1, e.phi = 95; }, 0},
      {"rock B 0, L -1, D -0.1 (unused)",
       [](EntradaSuelo& e) { e.roca = true, e.B = 0, e.largo = -1, e.D = -0.1; }, 0},
  };
  for (const Caso& c : casos) {
    EntradaSuelo e = Defectos();
    c.cambia(e);
    EXPECT_EQ(CalculaSuelo(e).rechazo, c.msg) << c.nombre;
  }
}

}  // namespace
}  // namespace zv::suelo
