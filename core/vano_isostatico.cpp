#include "core/vano_isostatico.h"

#include <algorithm>
#include <cmath>

namespace zv {

double MomentoMaximoVano(double L, const std::function<double(double)>& m, double ML, double MR,
                         std::initializer_list<double> quiebros, double* abscisa) {
  // A span of no length is only its end: the sagging left there is the
  // lesser of the two hogging moments, negated.
  if (!(L > 0.0)) {
    if (abscisa) *abscisa = 0.0;
    return std::max(-ML, -MR);
  }
  const auto f = [&](double x) { return m(x) - ML * (1.0 - x / L) - MR * x / L; };
  constexpr int kEstaciones = 400;
  double mejor = f(0.0), xm = 0.0;
  const auto mira = [&](double x) {
    if (!(x >= 0.0 && x <= L)) return;
    const double v = f(x);
    if (v > mejor) mejor = v, xm = x;
  };
  for (int j = 1; j <= kEstaciones; ++j) mira(L * j / kEstaciones);
  for (double x : quiebros) mira(x);
  // Golden-section search on either side of the best station: the law is
  // concave there unless a kink sits in between, which was looked at.
  const double h = L / kEstaciones;
  for (double lado : {-1.0, 1.0}) {
    double a = xm, b = xm + lado * h;
    if (b < 0.0) b = 0.0;
    if (b > L) b = L;
    constexpr double r = 0.6180339887498949;
    for (int k = 0; k < 40; ++k) {
      const double c = b - r * (b - a), d = a + r * (b - a);
      if (f(c) > f(d)) b = d; else a = c;
    }
    mira((a + b) / 2.0);
  }
  if (abscisa) *abscisa = xm;
  return mejor;
}

}  // namespace zv
