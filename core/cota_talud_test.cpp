// The slope's bound: a circle search by Bishop's simplified method, of
// its own, checked against the classical figures of slip circles, derives
// every row of the bound's table again; and the bound itself.
#include "core/cota_talud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

constexpr double kPiCirculo = 3.14159265358979;
constexpr int kRebanadas = 48;
// A circle no search keeps: a slice whose base the method cannot carry.
constexpr double kSinCirculo = 1e9;

struct PerfilTalud {
  double tanb = 0, ancho = 0, tanf = 0, lambda = 0;
  // The ground: the lower level to the toe at x = 0, the face, the upper
  // level 1 from the crest at x = ancho.
  double Suelo(double x) const {
    if (x <= 0) return 0;
    if (x >= ancho) return 1;
    return x * tanb;
  }
};

// Bishop's simplified factor of the circle (xc, yc, R) over the mass
// between its exit xa and its entry xb: F = Σ (c b + W tan φ)/mα over
// Σ W sin α, mα = cos α + sin α tan φ / F, by iteration from F = 1.
double FactorCirculo(const PerfilTalud& p, double xc, double yc, double R, double xa, double xb) {
  const double b = (xb - xa) / kRebanadas;
  double W[kRebanadas], sen[kRebanadas], coseno[kRebanadas];
  double motor = 0;
  for (int i = 0; i < kRebanadas; ++i) {
    const double x = xa + (i + 0.5) * b;
    const double dx = x - xc;
    if (std::fabs(dx) >= R) return kSinCirculo;
    const double h = p.Suelo(x) - (yc - std::sqrt(R * R - dx * dx));
    // An arc above the ground between its ends is no single slide.
    if (h < -1e-9) return kSinCirculo;
    W[i] = std::max(h, 0.0) * b;
    sen[i] = dx / R;
    coseno[i] = std::sqrt(1 - sen[i] * sen[i]);
    motor += W[i] * sen[i];
  }
  if (!(motor > 1e-12)) return kSinCirculo;
  double F = 1;
  for (int it = 0; it < 60; ++it) {
    double resiste = 0;
    for (int i = 0; i < kRebanadas; ++i) {
      const double m = coseno[i] + sen[i] * p.tanf / F;
      // Where mα nears 0 the method's normal force runs away.
      if (m < 0.2) return kSinCirculo;
      resiste += (p.lambda * b + W[i] * p.tanf) / m;
    }
    const double nuevo = resiste / motor;
    const bool hecho = std::fabs(nuevo - F) < 1e-10 * F;
    F = nuevo;
    if (hecho) break;
  }
  return F;
}

// The circle through the exit (xa, ground) and the entry (xb, ground)
// whose arc between them subtends twice `th`, its centre above the chord.
double FactorPorPuntos(const PerfilTalud& p, double xa, double xb, double th) {
  const double ya = p.Suelo(xa), yb = p.Suelo(xb);
  const double dx = xb - xa, dy = yb - ya, L = std::hypot(dx, dy);
  if (!(L > 1e-6) || !(th > 0.01) || !(th < kPiCirculo / 2)) return kSinCirculo;
  const double R = L / 2 / std::sin(th), d = L / 2 / std::tan(th);
  const double xc = (xa + xb) / 2 - dy / L * d, yc = (ya + yb) / 2 + dx / L * d;
  // The lower arc alone, both ends below the centre, so that the slices
  // cover the whole mass.
  if (ya > yc || yb > yc) return kSinCirculo;
  return FactorCirculo(p, xc, yc, R, xa, xb);
}

// The least factor F (c and tan phi both divided by it) of the slip
// circles of a slope of angle `beta` (degrees, up to 90), height 1 and unit
// weight 1, friction `phi` (degrees) and cohesion `lambda` = c/(γH): the
// circles through an exit on the lower ground or the face and an entry on
// the face or the upper ground, on a grid refined by halving steps.
double FactorBishopTalud(double beta, double phi, double lambda) {
  PerfilTalud p;
  p.tanb = beta >= 90 ? 1e12 : std::tan(beta * kPiCirculo / 180);
  p.ancho = beta >= 90 ? 0 : 1 / p.tanb;
  p.tanf = std::tan(phi * kPiCirculo / 180);
  p.lambda = lambda;
  // Exits from three heights before the toe to 0.8 of the face's run,
  // entries up to four heights behind the crest, arcs of 10 to 170 degrees.
  const int na = 24, nb = 30, nt = 16;
  const double amin = -3, bmax = p.ancho + 4;
  double mejor = kSinCirculo, ba = 0, bb = 0, bt = 0;
  for (int i = 0; i < na; ++i) {
    const double xa = amin + (0.8 * p.ancho - amin) * i / (na - 1);
    const double desde = std::max(xa, 0.0);
    for (int j = 0; j < nb; ++j) {
      const double xb = desde + (bmax - desde) * (j + 1) / nb;
      for (int k = 0; k < nt; ++k) {
        const double th = (5 + 80.0 * k / (nt - 1)) * kPiCirculo / 180;
        const double F = FactorPorPuntos(p, xa, xb, th);
        if (F < mejor) mejor = F, ba = xa, bb = xb, bt = th;
      }
    }
  }
  // From the grid's best circle, steps along each parameter, halved when
  // none lowers the factor.
  double da = 0.1 * (p.ancho + 3), db = 0.1 * (p.ancho + 4), dt = 5 * kPiCirculo / 180;
  for (int it = 0; it < 200 && (da > 1e-4 || dt > 1e-5); ++it) {
    bool baja = false;
    const double pasos[6][3] = {{da, 0, 0}, {-da, 0, 0}, {0, db, 0}, {0, -db, 0}, {0, 0, dt}, {0, 0, -dt}};
    for (const auto& s : pasos) {
      const double xa = ba + s[0], xb = bb + s[1], th = bt + s[2];
      if (!(xb > xa)) continue;
      const double F = FactorPorPuntos(p, xa, xb, th);
      if (F < mejor) mejor = F, ba = xa, bb = xb, bt = th, baja = true;
    }
    if (!baja) da /= 2, db /= 2, dt /= 2;
  }
  return mejor;
}

}  // namespace

namespace {

// Slip circles whose least factor is known by hand: the undrained vertical
// cut's toe circle, Ns = 0.261 (N = 3.83, Taylor), F = 0.3·3.83 = 1.149;
// an undrained 45° slope over deep ground fails on a base circle, Ns =
// 0.181 (N = 5.52), F = 0.2·5.52 = 1.104 (the search reaches 3 heights
// deep, so it may only read high); without cohesion the least circle is
// the shallowest, F → tan φ/tan β = tan 35°/tan 30° = 0.7002/0.5774 =
// 1.2128 from above; and the drained slope 10°, φ 10°, c/(γH) = 5/(18·10)
// = 1/36 that another search put at 1.460.
TEST(CotaTalud, TheCircleSearchMeetsTheClassicalFigures) {
  struct Caso {
    double beta, phi, lambda, F, tolerancia;
  } casos[] = {
      {90, 0, 0.3, 1.149, 0.005},
      {60, 0, 0.3, 0.3 * 5.24, 0.01},  // Taylor's toe circle at 60°: N = 5.24
      {45, 0, 0.2, 1.104, 0.01},
      {30, 35, 1e-5, 1.2128, 0.01},
      {10, 10, 1.0 / 36, 1.460, 0.01},
  };
  for (const Caso& c : casos) {
    const double F = FactorBishopTalud(c.beta, c.phi, c.lambda);
    EXPECT_NEAR(F / c.F, 1, c.tolerancia) << c.beta << " " << c.phi << " " << c.lambda << ": " << F;
  }
}

TEST(CotaTalud, EveryRowIsTheCircleSearchsFactor) {
  for (const FactorCirculoTalud& f : TablaCirculosTalud())
    EXPECT_NEAR(FactorBishopTalud(f.beta, f.phi, f.lambda), f.F, 1e-4)
        << f.beta << " " << f.phi << " " << f.lambda;
}

// A slope is held by the least factor of the rows as steep or flatter with
// as much friction and cohesion or more, 5 % above it.
TEST(CotaTalud, AChartAboveTheCirclesBreaches) {
  // The drained 10° slope, φ 10°, c/(γH) = 1/36: the row's 1.4533; a
  // chart read in N toward the "200" cell gives 1.665 (1.11 × 1.5), 15 %
  // above, and read in Ns 1.3098.
  EXPECT_TRUE(CotaTalud(10, 10, 1.0 / 36, 1.665));
  EXPECT_FALSE(CotaTalud(10, 10, 1.0 / 36, 1.3098));
  EXPECT_FALSE(CotaTalud(10, 10, 1.0 / 36, 1.05 * 1.4533 - 1e-6));
  // 12°, φ 12°, c/(γH) 0.05 meets the rows 10° with φ 15° or more and λ
  // 1/18 or more: the least of them is 10°, φ 15°, 1/18, 2.3575.
  EXPECT_FALSE(CotaTalud(12, 12, 0.05, 1.05 * 2.3575 - 1e-6));
  EXPECT_TRUE(CotaTalud(12, 12, 0.05, 1.05 * 2.3575 + 1e-6));
  // A vertical face by the 75° rows (φ 20°, 1/3: the row's own factor).
  const auto fila = std::find_if(TablaCirculosTalud().begin(), TablaCirculosTalud().end(),
                                 [](const FactorCirculoTalud& f) {
                                   return f.beta == 75 && f.phi == 20 && f.lambda == 1.0 / 3;
                                 });
  ASSERT_NE(fila, TablaCirculosTalud().end());
  EXPECT_TRUE(CotaTalud(90, 20, 1.0 / 3, 1.06 * fila->F));
  // Flatter than every row, more friction or more cohesion than any: no
  // bound.
  EXPECT_FALSE(CotaTalud(5, 10, 0.1, 100));
  EXPECT_FALSE(CotaTalud(30, 35, 0.1, 100));
  EXPECT_FALSE(CotaTalud(30, 20, 0.5, 100));
}

}  // namespace
}  // namespace zv
