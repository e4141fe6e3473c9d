#include "steel/cota_pilar_met.h"

#include <algorithm>
#include <cmath>

#include "core/materiales.h"
#include "core/numeros.h"
#include "steel/ventana_acero.h"

namespace zv::acero {

namespace {

constexpr double kCotaPilarMetPi = 3.14159265358979;
// The structural steel's modulus, 210 000 N/mm2 (CTE DB SE-A 4.2), in t/m2:
// written here and not read from the core's constant the check uses, so a
// wrong core figure shows against the bound.
constexpr double kCotaPilarMetE = 2.1e7;

// Imperfection factor of the buckling curve (CTE DB SE-A table 6.3).
std::optional<double> AlfaCurvaCota(const std::string& curva) {
  if (curva == "a0") return 0.13;
  if (curva == "a") return 0.21;
  if (curva == "b") return 0.34;
  if (curva == "c") return 0.49;
  if (curva == "d") return 0.76;
  return std::nullopt;
}

}  // namespace

std::optional<double> FactorCotaPilarMet(const EntradaPilarMet& e) {
  if (e.compuesto || e.clase > 3 || e.Nd < 0) return std::nullopt;
  const auto fy = FyTablaCota(e.grado_acero, e.chapa_perfil_mm);
  const auto ax = AlfaCurvaCota(e.curva_x), ay = AlfaCurvaCota(e.curva_y);
  if (!fy || !ax || !ay || !(e.area_cm2 > 0) || !(e.ix_cm4 > 0) || !(e.iy_cm4 > 0) ||
      !(e.canto_mm > 0) || !(e.ancho_cm > 0))
    return std::nullopt;
  const double fyd = *fy / 1.05;
  const double A = e.area_cm2 * 1e-4, Ix = e.ix_cm4 * 1e-8, Iy = e.iy_cm4 * 1e-8;
  const double lambda1 = kCotaPilarMetPi * std::sqrt(kCotaPilarMetE / *fy);
  const auto chi = [&](double beta, double I, double alfa) {
    const double l = beta * e.longitud / std::sqrt(I / A) / lambda1;
    const double phi = 0.5 * (1.0 + alfa * (l - 0.2) + l * l);
    return std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - l * l)));
  };
  const double ny = e.Nd / (chi(e.beta_x, Ix, *ax) * A * fyd);
  const double nz = e.Nd / (chi(e.beta_y, Iy, *ay) * A * fyd);
  double my = 0, mz = 0;
  if (e.clase == 3) {
    my = std::fabs(e.Md1) / (2.0 * Ix / (e.canto_mm / 1000.0) * fyd);
    mz = std::fabs(e.Md2) / (2.0 * Iy / (e.ancho_cm / 100.0) * fyd);
  }
  const double peor = std::max(ny + my + mz, nz + mz);
  if (!(peor > 0) || !std::isfinite(peor)) return std::nullopt;
  return 1.0 / peor;
}

std::optional<std::string> CotaPilarMet(const EntradaPilarMet& e, const ResultadoPilarMet& r) {
  if (!r.calculado || r.sin_comprobar || !r.CoefGlobal) return std::nullopt;
  const std::optional<double> f = FactorCotaPilarMet(e);
  if (!f || *r.CoefGlobal <= 1.005 * *f) return std::nullopt;
  return "N " + FormatoDec2Punto(e.Nd) + " t, Mx " + FormatoDec2Punto(e.Md1) + " t·m, My " +
         FormatoDec2Punto(e.Md2) + " t·m, L " + FormatoDec2Punto(e.longitud) +
         " m: global coefficient " + FormatoDec2Punto(*r.CoefGlobal) +
         " above the code's buckling " + FormatoDec2Punto(*f);
}

}  // namespace zv::acero
