#include "core/ehe_torsion.h"

#include <algorithm>
#include <cmath>

namespace zv {

double EspesorEficazTorsion(double b, double h, double c) {
  // The wall's middle line must pass through the longitudinal bars: a wall
  // thinner than 2c would put it outside them and overstate Ae.
  return std::max(std::min(b * h / (2.0 * (b + h)), kTopeParedTorsion), 2.0 * c);
}

SeccionHuecaEficaz SeccionEficazTorsion(double b, double h, double c) {
  SeccionHuecaEficaz s;
  s.he = EspesorEficazTorsion(b, h, c);
  s.Ae = (h - s.he) * (b - s.he);
  s.ue = 2.0 * ((h - s.he) + (b - s.he));
  return s;
}

double TorsorAgotamientoHormigon(double Fcd, double Ae, double he) { return 0.36 * Fcd * Ae * he; }

bool ParedTorsionAdmisible(double b, double h, double c) { return 2.0 * c <= b * h / (2.0 * (b + h)); }

BielasTorsion BielasParedTorsion(double Fcd, double b, double h, double c, double Td, double Vd,
                                 double Vu1) {
  const auto lee = [&](const SeccionHuecaEficaz& s) {
    const double Tu1 = TorsorAgotamientoHormigon(Fcd, s.Ae, s.he);
    return BielasTorsion{Tu1, CoefTorsionCortante(Td, Tu1, Vd, Vu1, s.he, b)};
  };
  const BielasTorsion barras = lee(SeccionEficazTorsion(b, h, c));
  if (ParedTorsionAdmisible(b, h, c)) return barras;
  const BielasTorsion delgada = lee(SeccionEficazTorsion(b, h, 0.0));
  return {std::min(barras.Tu1, delgada.Tu1), std::min(barras.C, delgada.C)};
}

double TorsorCercos(double Ae, double Frama, double sep_cm) { return 2.0 * Ae * Frama / (sep_cm / 100.0); }

double TorsorLongitudinal(double Ae, double Flong, double ue) { return 2.0 * Ae * Flong / ue; }

double SeparacionMaxCercosTorsion(double ue) { return 100.0 * ue / 8.0; }

double CoefTorsionCortante(double Td, double Tu1, double Vd, double Vu1, double he, double b) {
  const double beta = 2.0 * (1.0 - he / b);
  // Both actions grown by k meet the curve where k^beta times the sum is 1:
  // the factor the suite gives every check, equal to Tu1/Td without shear,
  // so that ticking a shear of zero reads as the torsion alone.
  const double suma = std::pow(Td / Tu1, beta) + std::pow(Vd / Vu1, beta);
  return std::pow(suma, -1.0 / beta);
}

}  // namespace zv
