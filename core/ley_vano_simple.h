#pragma once

#include <utility>
#include <vector>

namespace zv {

// A simple span's sagging moment under line-load stretches and point
// loads, by statics alone: the left reaction's moment less the loads' to
// the left of x. The self-check's sound figures build on it, never on a
// check's own load steps, so that a fault there stays visible.
struct TramoCargaVano {
  double x0, x1, q;  // m, m, t/m
};

class LeyVanoSimple {
 public:
  LeyVanoSimple(double L, std::vector<TramoCargaVano> tramos,
                std::vector<std::pair<double, double>> puntos)
      : tramos_(std::move(tramos)), puntos_(std::move(puntos)) {
    for (const TramoCargaVano& t : tramos_)
      RA_ += t.q * (t.x1 - t.x0) * (L - 0.5 * (t.x0 + t.x1)) / L;
    for (const auto& [x, P] : puntos_) RA_ += P * (L - x) / L;
  }

  double operator()(double x) const {
    double m = RA_ * x;
    for (const TramoCargaVano& t : tramos_) {
      const double fin = x < t.x1 ? x : t.x1;
      if (fin > t.x0) m -= t.q * (fin - t.x0) * (x - 0.5 * (t.x0 + fin));
    }
    for (const auto& [xp, P] : puntos_)
      if (xp < x) m -= P * (x - xp);
    return m;
  }

  // The shear just right of x (upward left of the section positive): a
  // point load standing at x counts as passed.
  double Cortante(double x) const {
    double v = RA_;
    for (const TramoCargaVano& t : tramos_) {
      const double fin = x < t.x1 ? x : t.x1;
      if (fin > t.x0) v -= t.q * (fin - t.x0);
    }
    for (const auto& [xp, P] : puntos_)
      if (xp <= x) v -= P;
    return v;
  }

 private:
  std::vector<TramoCargaVano> tramos_;
  std::vector<std::pair<double, double>> puntos_;
  double RA_ = 0.0;
};

}  // namespace zv
