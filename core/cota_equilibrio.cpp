#include "core/cota_equilibrio.h"

#include <algorithm>
#include <cmath>

#include "core/numeros.h"

namespace zv {

namespace {
constexpr double kCotaEquilibrioHolgura = 0.005;
}  // namespace

std::optional<std::string> CotaEquilibrio(const std::vector<FuerzaVertical>& cargas, double Mx,
                                          double My,
                                          const std::vector<FuerzaVertical>& reacciones) {
  double V = 0, Vabs = 0, R = 0, Mcx = Mx, Mcy = My, Mrx = 0, Mry = 0, extension = 0;
  for (const FuerzaVertical& c : cargas) {
    V += c.F, Vabs += std::fabs(c.F);
    Mcx += c.F * c.x, Mcy += c.F * c.y;
    extension = std::max({extension, std::fabs(c.x), std::fabs(c.y)});
  }
  for (const FuerzaVertical& r : reacciones) {
    R += r.F;
    Mrx += r.F * r.x, Mry += r.F * r.y;
    extension = std::max({extension, std::fabs(r.x), std::fabs(r.y)});
  }
  const auto cifra = [](double x) { return std::isfinite(x) ? FormatoDec2Punto(x) : "no number"; };
  if (!std::isfinite(R + Mrx + Mry)) return std::string("reactions that are no number");
  if (std::fabs(R - V) > kCotaEquilibrioHolgura * Vabs + 1e-9)
    return "reactions " + cifra(R) + " t against loads " + cifra(V) + " t";
  const double tolerancia =
      kCotaEquilibrioHolgura * (Vabs * extension + std::fabs(Mx) + std::fabs(My)) + 1e-9;
  if (std::fabs(Mrx - Mcx) > tolerancia)
    return "moment of the reactions (F·x) " + cifra(Mrx) + " t·m against the loads' " + cifra(Mcx) +
           " t·m";
  if (std::fabs(Mry - Mcy) > tolerancia)
    return "moment of the reactions (F·y) " + cifra(Mry) + " t·m against the loads' " + cifra(Mcy) +
           " t·m";
  return std::nullopt;
}

std::vector<double> ReaccionesGrupoRigido(const std::vector<FuerzaVertical>& pilotes, double V,
                                          double Mx, double My) {
  const double n = static_cast<double>(pilotes.size());
  if (pilotes.empty()) return {};
  double xc = 0, yc = 0;
  for (const FuerzaVertical& p : pilotes) xc += p.x / n, yc += p.y / n;
  double Ixx = 0, Iyy = 0;
  for (const FuerzaVertical& p : pilotes)
    Ixx += (p.x - xc) * (p.x - xc), Iyy += (p.y - yc) * (p.y - yc);
  // About the group's centroid: the load at the origin adds its offset's
  // couple.
  const double mx = Mx - V * xc, my = My - V * yc;
  std::vector<double> r;
  for (const FuerzaVertical& p : pilotes)
    r.push_back(V / n + (Ixx > 0 ? mx * (p.x - xc) / Ixx : 0.0) +
                (Iyy > 0 ? my * (p.y - yc) / Iyy : 0.0));
  return r;
}

}  // namespace zv
