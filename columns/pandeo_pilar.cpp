#include "columns/pandeo_pilar.h"

#include <cfloat>
#include <cmath>

namespace zv {

namespace {

// A beam that does not exist at the position, and a missing storey above,
// get a length whose stiffness vanishes beside any real member.
constexpr double kPandeoLongitudNula = 1e7;
// A timber column with no storey below stands on a base: a vanishing length
// there makes its restraint factor almost 0 (the base restrains nothing).
constexpr double kPandeoBaseMadera = 1e-7;

bool PandeoPositivo(double v) { return std::isfinite(v) && v > 0.0; }
bool PandeoNoNegativo(double v) { return std::isfinite(v) && v >= 0.0; }

// The spans as the formulas take them, and whether the beams that exist at
// the position have a length (a zero span would divide by zero).
struct PandeoLuces {
  double L1x, L2x, L1y, L2y;
  bool x_valida, y_valida;
};

PandeoLuces PandeoLucesDe(const EntradaPandeo& e) {
  PandeoLuces l{e.LuzX1, e.LuzX2, e.LuzY1, e.LuzY2, false, false};
  switch (e.posicion) {
    case PosicionPilar::Centro:
      l.x_valida = PandeoPositivo(l.L1x) && PandeoPositivo(l.L2x);
      l.y_valida = PandeoPositivo(l.L1y) && PandeoPositivo(l.L2y);
      break;
    case PosicionPilar::Borde:
      l.x_valida = PandeoPositivo(l.L2x);
      l.y_valida = PandeoPositivo(l.L1y) && PandeoPositivo(l.L2y);
      l.L1x = kPandeoLongitudNula;
      break;
    case PosicionPilar::Esquina:
      l.x_valida = PandeoPositivo(l.L2x);
      l.y_valida = PandeoPositivo(l.L1y);
      l.L1x = kPandeoLongitudNula;
      l.L2y = kPandeoLongitudNula;
      break;
  }
  return l;
}

std::optional<float> PandeoSingle(double beta) {
  if (!std::isfinite(beta) || std::fabs(beta) > FLT_MAX) return std::nullopt;
  return static_cast<float>(beta);
}

// Beta of one direction from the end factors t (top) and u (bottom).
std::optional<float> PandeoBetaMadera(double t, double u, bool arriostrado, bool& mecanismo) {
  if (!std::isfinite(t) || !std::isfinite(u)) return std::nullopt;
  const double s = t + u, p = t * u;
  if (arriostrado) return PandeoSingle((3.0 - 1.6 * s + 0.84 * p) / (3.0 - s + 0.28 * p));
  // Neither end restrained and free to sway.
  if (s == 0.0) {
    mecanismo = true;
    return kBetaMecanismo;
  }
  const double den = s + 5.5 * p;
  if (!(den > 0.0)) return std::nullopt;
  return PandeoSingle(std::sqrt((1.6 + 2.4 * s + 1.1 * p) / den));
}

std::optional<float> PandeoBetaAcero(double t, double u, bool arriostrado, bool& mecanismo) {
  if (!std::isfinite(t) || !std::isfinite(u)) return std::nullopt;
  const double s = t + u, p = t * u;
  if (arriostrado)
    return PandeoSingle((1.0 + 0.145 * s - 0.265 * p) / (2.0 - 0.364 * s - 0.247 * p));
  // Both ends free to rotate and free to sway: the unbraced denominator is 0.
  if (t == 1.0 && u == 1.0) {
    mecanismo = true;
    return kBetaMecanismo;
  }
  const double num = 1.0 - 0.2 * s - 0.12 * p, den = 1.0 - 0.8 * s + 0.6 * p;
  if (!(den > 0.0) || num < 0.0) return std::nullopt;
  return PandeoSingle(std::sqrt(num / den));
}

}  // namespace

BetaPandeo CalBetaPandeoMadera(const EntradaPandeo& e) {
  BetaPandeo r;
  const PandeoLuces l = PandeoLucesDe(e);
  const double Hc = e.altura_pilar;
  const bool comun = PandeoPositivo(Hc) && PandeoNoNegativo(e.altura_superior) &&
                     PandeoNoNegativo(e.altura_inferior);
  const double Hs = e.altura_superior == 0.0 ? kPandeoLongitudNula : e.altura_superior;
  const double Hi = e.altura_inferior == 0.0 ? kPandeoBaseMadera : e.altura_inferior;
  // Restraint factor k of an end: the beams' share of the joint's 1/L
  // (1 fully restrained, 0 free to rotate; a hinge is 0).
  const auto k = [&](double Ha, double La, double Lb) {
    const double vigas = 1.0 / La + 1.0 / Lb;
    return vigas / (1.0 / Hc + 1.0 / Ha + vigas);
  };
  if (comun && l.x_valida) {
    const double t = e.rotula_sup ? 0.0 : k(Hs, l.L1x, l.L2x);
    const double u = e.rotula_inf ? 0.0 : k(Hi, l.L1x, l.L2x);
    r.BetaX = PandeoBetaMadera(t, u, e.arriostrado_x, r.mecanismo_x);
  }
  if (comun && l.y_valida) {
    const double t = e.rotula_sup ? 0.0 : k(Hs, l.L1y, l.L2y);
    const double u = e.rotula_inf ? 0.0 : k(Hi, l.L1y, l.L2y);
    r.BetaY = PandeoBetaMadera(t, u, e.arriostrado_y, r.mecanismo_y);
  }
  return r;
}

BetaPandeo CalBetaPandeoAcero(const EntradaPandeo& e) {
  BetaPandeo r;
  const PandeoLuces l = PandeoLucesDe(e);
  const double Hc = e.altura_pilar;
  bool comun = PandeoPositivo(Hc) && PandeoNoNegativo(e.altura_superior) &&
               PandeoNoNegativo(e.altura_inferior);
  // A beam of no inertia restrains nothing; a negative one is no section.
  for (double I : e.Ix_vigas) comun = comun && PandeoNoNegativo(I);
  const double Hs = e.altura_superior == 0.0 ? kPandeoLongitudNula : e.altura_superior;
  const double Hi = e.altura_inferior == 0.0 ? kPandeoLongitudNula : e.altura_inferior;
  const auto& Iv = e.Ix_vigas;
  // Distribution factor eta of an end: the columns' share of the joint's
  // I/L (0 fully restrained, 1 free to rotate; a hinge is 1).
  const auto eta = [&](double I, double Ha, double Ib0, double La, double Ib1, double Lb) {
    const double pilares = I / Hc + I / Ha;
    return pilares / (pilares + Ib0 / La + Ib1 / Lb);
  };
  if (comun && l.x_valida && PandeoPositivo(e.Ix)) {
    const double t = e.rotula_sup ? 1.0 : eta(e.Ix, Hs, Iv[0], l.L1x, Iv[1], l.L2x);
    const double u = e.rotula_inf ? 1.0 : eta(e.Ix, Hi, Iv[2], l.L1x, Iv[3], l.L2x);
    r.BetaX = PandeoBetaAcero(t, u, e.arriostrado_x, r.mecanismo_x);
  }
  if (comun && l.y_valida && PandeoPositivo(e.Iy)) {
    const double t = e.rotula_sup ? 1.0 : eta(e.Iy, Hs, Iv[0], l.L1y, Iv[1], l.L2y);
    const double u = e.rotula_inf ? 1.0 : eta(e.Iy, Hi, Iv[2], l.L1y, Iv[3], l.L2y);
    r.BetaY = PandeoBetaAcero(t, u, e.arriostrado_y, r.mecanismo_y);
  }
  return r;
}

}  // namespace zv
