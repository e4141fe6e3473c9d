#pragma once
// The span and support machinery of a wall continuous over its slabs,
// shared by the basement and the anchored wall: load terms of spans under
// a pressure varying linearly between their supports, the cantilever above
// the last slab, the support moments of the strip and its span moments.
// Supports 1..5 from the base (index 0..4); span k runs from support k to
// k + 1. Hogging moments are negative. Single precision, units m, t, m*t.
#include <array>
#include <utility>
#include <vector>

#include "foundations/tres_momentos.h"

namespace zv::muro_sotano {

// A span of length L under a pressure p_bajo at its lower support and
// p_alto at its upper one (t/m2 on a strip 1 m wide: t/m).
struct CargaVano {
  float L = 0;
  float p_bajo = 0;
  float p_alto = 0;
};

// Largest moment of the span simply supported, the maxima of the
// triangular and of the uniform part added: L^2 (p_bajo - p_alto)/(9 sqrt 3)
// + L^2 p_alto / 8.
float MomentoIsostatico(const CargaVano& v);

// Right-hand side of the three-moment equation of the support between the
// span below and the span above: -(Lb^3 (7 tb/60 + ub/4) + La^3 (ua/4 +
// 2 ta/15)), t the triangular part (p_bajo - p_alto) and u the uniform part
// (p_alto) of each span; the triangle's peak is at the far end of the span
// below (7/60) and at the support of the span above (8/60).
float TerminoCargaApoyo(const CargaVano& abajo, const CargaVano& arriba);

// Moment at the root of a cantilever of height hc under p_top at its free
// end and p_root at its root: hc^2 p_top/2 + hc^2 (p_root - p_top)/6.
float MomentoVoladizo(float hc, float p_top, float p_root);

struct ApoyosMuro {
  EstadoGauss estado = EstadoGauss::Resuelto;
  std::array<float, 5> M{};  // supports 1..5; those no row sets stay 0
};

// Support moments of the strip with n equation rows (1..4): the base
// carries -Mbase (the moment applied by the footing), support n + 1 the
// top's -Mcant (the cantilever's root, or the crest moment at a crowning
// slab; with n = 4 support 5, a known moment in support 4's equation),
// rows 2..n their load terms rhs[s - 1].
// With n = 1 no system is solved. Raises AppError ("GaussGen") on overflow.
ApoyosMuro MomentosApoyo(const VectorMuro& L, int n, float Mbase, const VectorMuro& rhs,
                         float Mcant);

// The extreme moments of a span under its pressure between its support
// moments M_bajo (at the lower support) and M_alto: M(z) = M_bajo + V z −
// p_bajo z²/2 − (p_alto − p_bajo) z³/(6L), V from M(L) = M_alto; its
// extremes where the shear vanishes. `maximo` the largest sagging one (0
// when it hogs throughout), `minimo` the largest hogging one strictly
// between the supports (0 when none is below both ends).
struct ExtremosVano {
  float maximo = 0, minimo = 0;
};
ExtremosVano MomentosVano(const CargaVano& v, float M_bajo, float M_alto);

// A span of length L under a pressure linear between breakpoints (an
// apparent-pressure envelope whose corners fall within it): x from the
// lower support, 0 = x[0] < ... < x.back() = L, p the pressure there (t/m).
struct CargaVanoQuebrada {
  double L = 0;
  std::vector<double> x, p;
};

// The span k of a wall whose spans are L (from the base), under the
// pressure `diagrama` (depth below the wall's top, ordinate; linear between
// the points, the last ordinate held below the last point) times `factor`.
CargaVanoQuebrada CargaDeDiagrama(const VectorMuro& L, int k,
                                  const std::vector<std::pair<double, double>>& diagrama,
                                  double factor);

// The pressure of `diagrama` at depth z (its ordinates, linear between them).
double OrdenadaDiagrama(const std::vector<std::pair<double, double>>& diagrama, double z);

// The three-moment equation's load term of the span at its upper end
// (`alto`) or its lower one: 6/L ∫ Ms(x)·x dx or 6/L ∫ Ms(x)·(L − x) dx, Ms
// the simply supported moment; w L³/4 for a uniform w (TerminoCargaApoyo's
// parts, with their sign).
double TerminoVanoQuebrado(const CargaVanoQuebrada& v, bool alto);

// The span's extreme moments between its support moments, as MomentosVano
// gives them, the span taken piece by piece between its breakpoints.
ExtremosVano MomentosVanoQuebrado(const CargaVanoQuebrada& v, double M_bajo, double M_alto);

// The total load of the span (its support reactions' sum, t).
double CargaTotalVano(const CargaVanoQuebrada& v);

}  // namespace zv::muro_sotano
