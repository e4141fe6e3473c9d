#include "foundations/calc_capacidad_pilote.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/cte_cimentacion.h"
#include "foundations/tipos_pilote.h"

namespace zv::pilotes {

namespace capacidad {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kGammaAgua = 10;  // kN/m3
// Upper ends of the values the frame admits: beyond them no ground is
// described, and the results would leave single precision.
constexpr double kMaxEspesor = 1000;  // m
constexpr double kMaxResistencia = 1e7;  // kN/m2
constexpr double kMaxGolpes = 1e4;
constexpr double kMaxGamma = 1000;  // kN/m3
constexpr double kMaxMm = 1e6;
constexpr double kMaxD = 1e5;  // cm

bool Entre(double v, double minimo, double maximo) { return v >= minimo && v <= maximo; }

// What the method reads must be a value it models; what it does not read
// (hidden boxes) is not refused.
std::optional<CajaRechazada> Rechazo(const EntradaCapacidad& e) {
  const bool spt = e.metodo == kMetodoSpt;
  const auto fila = [&](int i) -> std::optional<CajaRechazada> {
    const FilaTerreno& r = e.filas[static_cast<size_t>(i)];
    const bool estrato = i < kFilaPunta;
    if (estrato && !(r.espesor > 0 && r.espesor <= kMaxEspesor)) return CajaRechazada{"txtEspesor", i};
    if (spt) {
      if (!Entre(r.spt, 0, kMaxGolpes)) return CajaRechazada{"txtSPT", i};
      return std::nullopt;
    }
    if (estrato && !Entre(r.gamma, 10, kMaxGamma)) return CajaRechazada{"txtDens", i};
    if (!Entre(r.cohesion, 0, kMaxResistencia)) return CajaRechazada{"txtCohesion", i};
    // 90 degrees divides by zero in Nq and tan phi.
    if (!(r.rozamiento >= 0 && r.rozamiento < 90)) return CajaRechazada{"txtRozam", i};
    return std::nullopt;
  };
  for (int i = 0; i < e.estratos; ++i)
    if (auto r = fila(i)) return r;
  if (auto r = fila(kFilaPunta)) return r;
  if (!(e.D > 0 && e.D <= kMaxD)) return CajaRechazada{"txtD", -1};
  if (e.freatico && !Entre(e.nf, 0, kMaxGolpes)) return CajaRechazada{"TxtNF", -1};
  if (e.roca) {
    if (!Entre(e.qu, 0, kMaxResistencia)) return CajaRechazada{"txtQu", -1};
    if (!Entre(e.a, 0, kMaxMm)) return CajaRechazada{"txtAp", -1};
    if (!(e.s > 0 && e.s <= kMaxMm)) return CajaRechazada{"txtS", -1};
    if (!Entre(e.Le, 0, kMaxEspesor)) return CajaRechazada{"txtLe", -1};
  }
  return std::nullopt;
}

double Rad(double grados) { return grados * kPi / 180; }

// The mean reduction of vertical stress over a stratum from z0 to z1 by the
// pore pressure under the water table zw: gamma_w / e * integral of
// max(0, z - zw) dz. CTE DB-SE-C Annex F.2 takes the shaft friction from
// the effective vertical stress at each depth; over the stratum its mean
// is the total stress less this mean pore pressure.
double AguaEstrato(double z0, double z1, double zw) {
  const double e = z1 - z0;
  if (zw <= z0) return kGammaAgua * ((z0 + z1) / 2 - zw);
  if (zw < z1) return kGammaAgua * (z1 - zw) * (z1 - zw) / (2 * e);
  return 0;
}

// The shaft friction a pile may count on at any depth, kN/m2 (CTE DB-SE-C
// Annex F.2.1).
constexpr double kTauMaxGranular = 120;

// The integral over a length h of min(cap, tau) where tau runs linearly from
// ta to tb: the cap holds depth by depth, so a stratum that crosses it
// counts its upper part at its own stress and the rest at the cap, not its
// mean stress capped as a whole. kN/m.
double IntegralTopada(double ta, double tb, double h, double tope) {
  if (!(h > 0)) return 0;
  if (ta <= tope && tb <= tope) return (ta + tb) / 2 * h;
  if (ta >= tope && tb >= tope) return tope * h;
  // One end on each side: the depth where tau meets the cap splits the length.
  const double t = (tope - ta) / (tb - ta) * h;
  return ta <= tope ? (ta + tope) / 2 * t + tope * (h - t) : tope * t + (tope + tb) / 2 * (h - t);
}

struct Factores {
  double fp, Kf, f;
};
// Tip factor, shaft pressure factor and shaft friction factor by pile type:
// driven (CPI-2, CPI-3) or bored, and the lost casing of CPI-5.
Factores FactoresTipo(int tipo) {
  switch (tipo) {
    case 0: return {3, 1, 0.9};
    case 1: return {3, 1, 0.8};
    case 3: return {3, 0.75, 0.8};
    default: return {2.5, 0.75, 1};
  }
}

void Spt(const EntradaCapacidad& e, ResultadoCapacidad& r) {
  const auto N = [&](int i) { return std::min(e.filas[static_cast<size_t>(i)].spt, 50.0); };
  const double alfa = e.tipo == 0 || e.tipo == 1 ? 0.4 : 0.2;
  r.qp = alfa * N(kFilaPunta) * 1000;
  double suma = 0;
  for (int i = 0; i < e.estratos; ++i) suma += e.filas[static_cast<size_t>(i)].espesor * 2.5 * N(i);
  r.tau = suma / r.L;
  if (e.tipo == 1 || e.tipo == 3) r.tau *= 0.8;
}

void Analitico(const EntradaCapacidad& e, ResultadoCapacidad& r) {
  const auto& punta = e.filas[kFilaPunta];
  if (e.suelo == kFinoCorto) {
    r.F = 2;
    r.qp = 9 * punta.cohesion;
    double suma = 0;
    for (int i = 0; i < e.estratos; ++i) {
      const FilaTerreno& s = e.filas[static_cast<size_t>(i)];
      suma += s.espesor * std::min(100.0, 100 * s.cohesion / (100 + s.cohesion));
    }
    r.tau = std::min(100.0, suma / r.L);
    return;
  }
  if (e.suelo != kGranular && e.suelo != kFinoLargo) return;
  const Factores k = FactoresTipo(e.tipo);
  const double zw = e.freatico ? e.nf : r.L;
  for (int i = 0; i < e.estratos; ++i) {
    const FilaTerreno& s = e.filas[static_cast<size_t>(i)];
    r.sigma_v += s.gamma * s.espesor;
  }
  const double agua_punta = zw < r.L ? kGammaAgua * (r.L - zw) : 0;
  // An angle near 90 degrees overflows Nq: the cap holds, never 0 x inf.
  const double efectiva = r.sigma_v - agua_punta;
  r.qp = efectiva > 0 ? std::min(20000.0, efectiva * k.fp * Nq(Rad(punta.rozamiento))) : 0;
  double suma = 0;
  double encima = 0;  // the weight of the strata above this one, kN/m2
  for (int i = 0; i < e.estratos; ++i) {
    const auto j = static_cast<size_t>(i);
    const FilaTerreno& s = e.filas[j];
    const double z0 = r.z[j] - s.espesor / 2, z1 = z0 + s.espesor;
    // The mean vertical stress over the stratum: everything above it and
    // half of its own weight, less the mean pore pressure over it.
    r.sigma[j] = encima + s.gamma * s.espesor / 2 - AguaEstrato(z0, z1, zw);
    // The friction runs linearly with the effective stress, kinked where
    // the water table crosses the stratum; the cap applies at each depth.
    const double c = std::tan(Rad(s.rozamiento)) * k.f * k.Kf;
    const auto tau = [&](double z) {
      return c * (encima + s.gamma * (z - z0) - kGammaAgua * std::max(0.0, z - zw));
    };
    const double zk = std::clamp(zw, z0, z1);
    suma += IntegralTopada(tau(z0), tau(zk), zk - z0, kTauMaxGranular) +
            IntegralTopada(tau(zk), tau(z1), z1 - zk, kTauMaxGranular);
    encima += s.gamma * s.espesor;
  }
  r.tau = suma / r.L;
}

// Sound rock at the tip (CTE DB-SE-C): the allowable pressure Ksp qu with
// a/s at most 0.02 and s/D between 0.05 and 2, times the socket factor
// 1 + 0.4 Le/D, taken at most 3.
void Roca(const EntradaCapacidad& e, ResultadoCapacidad& r) {
  const double Dm = e.D / 100;
  const double a_s = std::min(e.a / e.s, 0.02);
  const double s_B = std::clamp(e.s / (1000 * Dm), 0.05, 2.0);
  r.roca = true;
  r.ksp = Ksp(a_s, s_B);
  r.qp = std::min(1 + 0.4 * e.Le / Dm, 3.0) * r.ksp * e.qu;
  r.qd = r.qp / r.F;
}

}  // namespace
}  // namespace capacidad

ResultadoCapacidad Calc_Capacidad(const EntradaCapacidad& e) {
  using namespace capacidad;
  ResultadoCapacidad r;
  if (e.estratos < 1 || e.estratos > kEstratosPilote) {
    r.rechazo = CajaRechazada{"CmbEstratos", -1};
    return r;
  }
  r.rechazo = Rechazo(e);
  if (r.rechazo) return r;
  for (int i = 0; i < e.estratos; ++i) {
    const double t = e.filas[static_cast<size_t>(i)].espesor;
    r.z[static_cast<size_t>(i)] = r.L + t / 2;
    r.L += t;
  }
  // Both are sums of typed decimals: equal within a millimetre.
  if (!(std::fabs(e.longitud - r.L) <= 0.001)) {
    r.longitud_distinta = true;
    return r;
  }
  if (e.metodo == kMetodoSpt) Spt(e, r);
  else Analitico(e, r);
  if (e.roca) Roca(e, r);
  const double Dm = e.D / 100;
  r.Qp = kPi * Dm * Dm / 4 * r.qp / r.F;
  r.Qf = kPi * Dm * r.L * r.tau / r.F;
  r.Qterreno = r.Qp + r.Qf;
  r.sigma_c = TensionHormigonPilote(e.tipo, e.fuste);
  r.Qestructural = kPi * e.D * e.D / 4000 * r.sigma_c;
  r.Q = std::min(r.Qterreno, r.Qestructural);
  return r;
}

}  // namespace zv::pilotes
