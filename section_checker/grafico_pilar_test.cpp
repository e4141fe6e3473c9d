// The interaction diagram's model against the drawing rules by hand. The
// drawing extent of the 8490 x 4110 box is W' 7890 by H' 3510, margins 300
// and 200; a point (ν, μ) lies at X = ν/1.8·8190 + 300 and
// Y = 3710 − k·μ/0.6·3510 (k 1, or 1.5 for a circle).
#include "section_checker/grafico_pilar.h"

#include "core/globales.h"
#include "section_checker/calc_secc_flx_pil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zv {
namespace {

// The default rectangle of the window: 30 x 30 cm, Recub 0.0455 m, HA-25
// (fcd 1666.67 t/m2), fyd 41000, N 80 t, M 17.5 t·m, ω_s 80.5/150.
DatosGraficoPilar GrafRectangulo() {
  DatosGraficoPilar d;
  d.b = d.h = 0.30;
  d.recub = 0.0455;
  d.fcd = 2500 / 1.5;
  d.fyd = 41000;
  d.Ac = 0.09;
  d.Nd = 80;
  d.MomentoCalculo = 17.5;
  d.omega_s = 80.5 / 150;
  return d;
}

DatosGraficoPilar GrafCirculo() {
  DatosGraficoPilar d = GrafRectangulo();
  d.circular = true;
  d.D = 0.30;
  d.recub = 0.039;
  d.Ac = 3.14159265358979 * 0.09 / 4;
  d.omega_s = 27.82 / 117.81;
  d.barras_circulo = 6;
  return d;
}

double GrafX(double nu) { return nu / 1.8 * 8190 + 300; }
double GrafY(double mu, double k = 1) { return 3710 - k * mu / 0.6 * 3510; }

TEST(GraficoPilar, GridAndLabelsByShape) {
  // The work's separator, whatever an earlier test left.
  struct Separador {
    std::string antes = SepDecimal;
    Separador() { SepDecimal = "."; }
    ~Separador() { SepDecimal = antes; }
  } separador;
  struct Caso {
    bool circular;
    int ny;
    const char* arriba;  // the top ordinate label: 0.05·ny
  };
  for (const Caso& c : {Caso{false, 12, "0.6"}, Caso{true, 8, "0.4"}}) {
    SCOPED_TRACE(c.circular);
    const GraficoPilar g = CalculaGraficoPilar(c.circular ? GrafCirculo() : GrafRectangulo());
    ASSERT_TRUE(g.valido);
    EXPECT_EQ(g.nx, 18);
    EXPECT_EQ(g.ny, c.ny);
    ASSERT_EQ(g.cuadricula.size(), static_cast<std::size_t>(19 + c.ny + 1));
    // Vertical 18: X = 7890 + 300, from 200 to 3725; the last horizontal at 3710.
    EXPECT_DOUBLE_EQ(g.cuadricula[18].x1, 8190);
    EXPECT_DOUBLE_EQ(g.cuadricula[18].y2, 3725);
    EXPECT_DOUBLE_EQ(g.cuadricula.back().y1, 3710);
    ASSERT_EQ(g.ordenadas.size(), static_cast<std::size_t>(c.ny + 1));
    // The work's separator and a zero before it, as every box (once " .05", " 1.8").
    EXPECT_EQ(g.ordenadas[0].texto, "0");
    EXPECT_EQ(g.ordenadas[1].texto, "0.05");
    EXPECT_EQ(g.ordenadas.back().texto, c.arriba);
    // Label j at 3500 − j/ny·3510 + 60: the top one at 50.
    EXPECT_EQ(g.ordenadas.back().top, 50);
    EXPECT_EQ(g.abscisas[3].texto, "0.3");
    EXPECT_EQ(g.abscisas[18].texto, "1.8");
    EXPECT_EQ(g.abscisas[18].left, 7890 + 200);
    EXPECT_EQ(g.curvas.size(), 12u);
  }
}

TEST(GraficoPilar, RectangularCurves) {
  const GraficoPilar g = CalculaGraficoPilar(GrafRectangulo());
  ASSERT_TRUE(g.valido);
  // δ = 0.0455/0.30 = 0.15167, 1 − 2δ = 0.69667: ω = 0 starts at μ 0 and
  // each 0.1 of ω lifts the start by 0.05·0.69667 = 0.034833.
  const double c = 1 - 2 * 0.0455 / 0.30;
  for (int k = 0; k <= 10; ++k) {
    ASSERT_FALSE(g.curvas[static_cast<std::size_t>(k)].empty());
    const SegmentoGrafico& s = g.curvas[static_cast<std::size_t>(k)].front();
    EXPECT_NEAR(s.x1, 300, 1e-9);
    EXPECT_NEAR(s.y1, GrafY(0.05 * k * c), 1e-6) << k;
  }
  // ω = 0 ends where ν passes 1: its last segment starts at ν ≈ 1.00
  // (ν summed in single precision: 0.99999934), X = 4850.
  EXPECT_NEAR(g.curvas[0].back().x1, GrafX(1.0), 0.5);
  EXPECT_LT(g.curvas[0].size(), 180u);
  // ω = 1 runs to the right side: no segment starts at X ≥ 8190
  // (ν ≥ 1.7341), the last starts within one step of it.
  const auto& alta = g.curvas[10];
  for (const SegmentoGrafico& s : alta) EXPECT_LT(s.x1, 8190);
  EXPECT_GT(alta.back().x1, 8190 - 0.01 / 1.8 * 8190 - 1e-6);
  // Both faces yield below η_lim: k = 0.8/(1 + 41000/70000) = 0.50450,
  // η_lim = 0.84833·0.50450 = 0.42798; at ν = 0.2 with ω = 0.5:
  // μ = 0.1·0.8 + 0.5·0.69667/2 = 0.25417.
  const SegmentoGrafico& medio = g.curvas[5][20];
  EXPECT_NEAR(medio.x1, GrafX(0.2), 0.01);
  EXPECT_NEAR(medio.y1, GrafY(0.25417), 0.1);
  // The red curve is the section's own ratio 0.53667: its start
  // 0.53667·0.69667/2 = 0.18694.
  EXPECT_NEAR(g.curvas[11].front().y1, GrafY(0.18694), 0.1);
  // The design point ν = 80/150 = 0.53333, μ = 17.5/(1666.67·0.30·0.09) = 0.38889.
  EXPECT_NEAR(g.punto_x, GrafX(0.53333), 0.1);
  EXPECT_NEAR(g.punto_y, GrafY(0.38889), 0.1);
}

TEST(GraficoPilar, CircularCurvesAreEnlarged) {
  const GraficoPilar g = CalculaGraficoPilar(GrafCirculo());
  ASSERT_TRUE(g.valido);
  // The boundary the check rates by (strain compatibility, EHE art. 42.1):
  // ω = 0.5 on a ring of 6 bars at 0.111 m, EHE-08, the weaker of a bar on
  // the axis and one midway; an independent integration of the circle
  // gives μ = M/(Ac·fcd·D) 0.15403 at ν 0 and 0.17525 at ν 0.1 (the old
  // table's fit read 0.15915 and 0.17317).
  const SegmentoGrafico& s = g.curvas[5].front();
  EXPECT_NEAR(s.x1, 300, 1e-9);
  EXPECT_NEAR(s.y1, GrafY(0.15403, 1.5), 1.0);
  EXPECT_NEAR(s.x2, GrafX(0.1), 0.01);
  EXPECT_NEAR(s.y2, GrafY(0.17525, 1.5), 1.0);
  EXPECT_LE(g.curvas[5].size(), 17u);
  // A segment that ends below the grid's bottom (Y > 3850, a negative μ)
  // is not shown.
  for (const auto& curva : g.curvas)
    for (const SegmentoGrafico& x : curva) EXPECT_LE(x.y2, 3850);
  // Design point: ν = 80/117.81 = 0.67906, μ = 17.5/(1666.67·0.070686·0.30) = 0.49515.
  EXPECT_NEAR(g.punto_x, GrafX(0.67906), 0.2);
  EXPECT_NEAR(g.punto_y, GrafY(0.49515, 1.5), 0.2);
}

TEST(GraficoPilar, PointBeyondTheAxesAndUnusableInputs) {
  DatosGraficoPilar d = GrafRectangulo();
  d.Nd = 1e4;
  d.MomentoCalculo = -50;
  GraficoPilar g = CalculaGraficoPilar(d);
  ASSERT_TRUE(g.valido);
  EXPECT_GT(g.punto_x, 8490);  // ν = 66.7, far right
  EXPECT_GT(g.punto_y, 4110);  // a negative μ, below
  // Nothing drawn for what would divide by zero or is no number.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (auto cambia : {+[](DatosGraficoPilar& x) { x.h = 0; }, +[](DatosGraficoPilar& x) { x.fcd = 0; },
                      +[](DatosGraficoPilar& x) { x.fyd = 0; }, +[](DatosGraficoPilar& x) { x.Ac = 0; },
                      +[](DatosGraficoPilar& x) { x.b = -1; }}) {
    DatosGraficoPilar x = GrafRectangulo();
    cambia(x);
    EXPECT_FALSE(CalculaGraficoPilar(x).valido);
  }
  DatosGraficoPilar x = GrafRectangulo();
  x.omega_s = nan;
  EXPECT_FALSE(CalculaGraficoPilar(x).valido);
  DatosGraficoPilar c = GrafCirculo();
  c.D = 0;
  EXPECT_FALSE(CalculaGraficoPilar(c).valido);
}

// The red curve of a rectangle is the boundary of the section the check
// rated, so that the design point times the printed load factor lies on
// it: 30 x 30, cover 25, ties o8, HA-25, B 500 S (fyd 40000), EHE-08. The
// curve of two equal faces of omega_s (the weaker face's steel on both, no
// bars between) drawn before missed that point: a face of 2o10 against
// 2o25 rated in its weaker sense, the side faces' 2o12 between, the two
// moments reduced onto one side.
TEST(GraficoPilar, TheRatedPointTimesItsFactorLiesOnTheRedCurve) {
  struct Caso {
    const char* que;
    int n2, d2;
    double N, M1, M2;
    bool laterales;
  } casos[] = {{"faces 2o25 and 2o10, one moment", 2, 10, 60, 6, 0, false},
               {"faces 2o25 and 2o10, two moments, side bars", 2, 10, 90, 1.8, 1.0, true},
               {"faces 2o25 and 3o16, two moments, side bars", 3, 16, 40, 5, 3, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaSeccFlxPil e;
    e.b = e.h = 0.30;
    e.recub_nominal = 0.025;
    e.cara1 = {2, 25};
    e.cara2 = {c.n2, c.d2};
    e.laterales = {2, 12};
    e.con_laterales = c.laterales;
    e.diametro_cercos = 8;
    e.separacion_cercos = 15;
    e.fck = 2500, e.fyk = 50000;
    e.Nd = c.N, e.Md1 = c.M1, e.Md2 = c.M2;
    const ResultadoSeccFlxPil r = CalculaSeccFlxPil(e);
    ASSERT_EQ(r.rechazo, 0);
    ASSERT_LT(r.gamma, 4.0f);
    DatosGraficoPilar d = DatosGraficoSeccFlxPil(e, r);
    ASSERT_TRUE(d.seccion);
    const double nu = r.gamma * e.Nd / (r.fcd * r.Ac);
    const double mu = r.gamma * r.MomentoCalculo / (r.fcd * d.b * d.h * d.h);
    // The red curve's ordinate at the scaled point's abscissa.
    const auto ordenada = [&](const DatosGraficoPilar& x) {
      const GraficoPilar g = CalculaGraficoPilar(x);
      EXPECT_TRUE(g.valido);
      for (const SegmentoGrafico& t : g.curvas.back())
        if (t.x1 <= GrafX(nu) && GrafX(nu) <= t.x2)
          return t.y1 + (t.y2 - t.y1) * (GrafX(nu) - t.x1) / (t.x2 - t.x1);
      return std::numeric_limits<double>::quiet_NaN();
    };
    EXPECT_NEAR(ordenada(d), GrafY(mu), 1.0);
    d.seccion.reset();
    EXPECT_GT(std::fabs(ordenada(d) - GrafY(mu)), 20.0);
  }
}

}  // namespace
}  // namespace zv
