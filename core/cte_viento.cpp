#include "core/cte_viento.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zv {

namespace {

// DB SE-AE table D.2: k, L (m) and Z (m) of the roughness classes I..V.
struct ClaseAsperezaViento {
  float k, l, z;
};
constexpr ClaseAsperezaViento kAsperezaViento[5] = {{0.156f, 0.003f, 1.0f},
                                                    {0.17f, 0.01f, 1.0f},
                                                    {0.19f, 0.05f, 2.0f},
                                                    {0.22f, 0.3f, 5.0f},
                                                    {0.24f, 1.0f, 10.0f}};
constexpr float kPresionBasicaViento[3] = {0.42f, 0.45f, 0.52f};

}  // namespace

double PresionBasicaViento(int zona) { return zona >= 0 && zona <= 2 ? kPresionBasicaViento[zona] : 0.0; }

double CoefExposicionViento(int entorno, double z) {
  if (entorno < 0 || entorno > 4 || !std::isfinite(z)) return 0.0;
  const ClaseAsperezaViento& c = kAsperezaViento[entorno];
  const double f = c.k * std::log(std::max(z, static_cast<double>(c.z)) / static_cast<double>(c.l));
  return f * (f + 7.0f * c.k);
}

double CoefPresionLocalCerramiento(double area) {
  if (!(area > 1.0)) return 1.4;
  if (area >= 10.0) return 1.2;
  return 1.4 - 0.2 * std::log10(area);
}

std::optional<double> PresionVientoCerramiento(const DatosGenerales& d, int k, double area) {
  if (k < 1 || k > d.Nplan || k > MaxPlantas) return std::nullopt;
  // The panel's top: the storeys from the ground up to the k-th.
  double z = 0;
  for (int s = d.Nplan - k; s <= d.Nplan - 1; ++s) z += d.Alturas[static_cast<std::size_t>(s)];
  double q;
  if (d.ZonaVientoObra >= 0 && d.EntornoVientoObra >= 0) {
    q = PresionBasicaViento(d.ZonaVientoObra) * CoefExposicionViento(d.EntornoVientoObra, z);
  } else if (d.PresVientoP[static_cast<std::size_t>(k)] > 0.0f) {
    q = d.PresVientoP[static_cast<std::size_t>(k)] / kCoefGlobalVientoMinimo;
  } else {
    return std::nullopt;
  }
  if (!(q > 0.0) || !std::isfinite(q)) return std::nullopt;
  return q * CoefPresionLocalCerramiento(area);
}

}  // namespace zv
