#include "foundations/calc_suelo.h"

#include <algorithm>
#include <cmath>

namespace zv::suelo {

namespace {

constexpr double kPi = 3.14159265358979;

constexpr int kAvisoCohesion = 1221, kAvisoGranular = 1030;
constexpr int kAvisoTalud1 = 1174, kAvisoTalud2 = 1175;
constexpr int kAvisoAnchoServicio = 1345;

}  // namespace

double Radianes(double grados) { return grados * kPi / 180; }

double NqPrima(double phi) {
  const double p = Radianes(phi);
  const double c = std::cos(kPi / 4 + p / 2);
  return std::exp((9.42477796076937 / 2 - p) * std::tan(p)) / (2 * c * c);
}

double NcPrima(double phi) {
  if (phi == 0) return 9.42477796076937 / 2 + 1;
  return (NqPrima(phi) - 1) / std::tan(Radianes(phi));
}

FactoresHundimiento FactoresFormaSuelo(double largo, double ancho, double phi) {
  // Annex F takes B* <= L*: the shorter side is the width whichever box
  // holds it, so that no factor turns negative.
  const double B = std::min(std::abs(largo), std::abs(ancho));
  const double L = std::max(std::abs(largo), std::abs(ancho));
  if (largo == 0 || L >= 5 * B) return {};
  return FactoresForma(B / L, Radianes(phi));
}

Profundidad FactoresProfundidadSuelo(double D, double ancho_ef, double densidad, double phi) {
  Profundidad p;
  p.q0 = D * densidad / 100;
  if (D >= 2) {
    // A vanishing width takes the limit of atan(D/B') for B' -> 0.
    const double a = ancho_ef > 0 ? std::atan(D / ancho_ef) : kPi / 2;
    const FactoresHundimiento f =
        FactoresProfundidad(a, Radianes(phi), NqPrima(phi), NcPrima(phi));
    p.dc = f.c;
    p.dq = f.q;
  }
  return p;
}

Inclinacion FactoresInclinacionSuelo(double V, double Hx, double Hy, double phi) {
  const float v = static_cast<float>(V);
  if (!(v > 0)) return {FalloInclinacion::VerticalNoPositiva, {}};
  const double hx = std::abs(Hx), hy = std::abs(Hy);
  if (hx == 0 && hy == 0) return {};
  const double nq = NqPrima(phi);
  if (!(nq > 1)) return {FalloInclinacion::TeclearFactores, {}};
  return {FalloInclinacion::Ninguno, FactoresInclinacion(hy / v, hx / v, nq)};
}

FactoresHundimiento FactoresTaludSuelo(double beta, double phi) {
  if (!(beta > 5)) return {};
  return FactoresTalud(Radianes(beta), Radianes(phi));
}

// A number beyond reading (NaN) is left to the box's range.
bool PhiAdmitido(double phi) { return !(phi < 0 || phi > kPhiMaxSuelo); }

int RechazoSuelo(const EntradaSuelo& e) {
  if (e.ancho_ef <= 0) return 1622;
  if (e.B <= 0) return 1623;
  if (e.largo < 0) return 1624;
  // The effective width is the footing's, less what an eccentric load
  // takes away: never more (a circle's width is its diameter). The rock
  // method shows no width to compare with.
  if (!e.roca && e.ancho_ef > (e.circular ? e.largo : e.B)) return kAnchoEfectivoMayor;
  if (e.densidad <= 0) return 1625;
  if (!e.roca) {
    if (e.c < 0) return 1626;
    if (!PhiAdmitido(e.phi)) return 1627;
  }
  if (e.D < 0) return 1628;
  if (e.roca) {
    if (e.sep <= 0) return 1629;
    if (e.qu <= 0) return 1666;
    if (e.apertura < 0) return 1667;
  }
  return 0;
}

float Calc_TensServicio(double D, double B, double sadm, double N, std::vector<int>& avisos) {
  if (B > 5) avisos.push_back(kAvisoAnchoServicio);
  const double Fd = std::min(1 + D / (3 * B), 1.3);
  double q;
  if (B < 1.2) {
    q = 12 * N * Fd * sadm / 25;
  } else {
    const double k = (B + 0.3) / B;
    q = 8 * N * k * k * Fd * sadm / 25;
  }
  return static_cast<float>(q);
}

ResultadoSuelo Calc_Suelo(const EntradaSuelo& e) {
  ResultadoSuelo r;
  const double phi = Radianes(e.phi);
  const double gamma = e.densidad / 100;
  if (e.servicio && e.c >= 8) {
    r.avisos.push_back(kAvisoCohesion);
    r.avisos.push_back(kAvisoGranular);
  }
  r.Nq = Nq(phi);
  r.Nc = Nc(phi);
  r.Ng = Ngamma(phi);
  if (Radianes(e.beta) > phi / 2) {
    r.avisos.push_back(kAvisoTalud1);
    r.avisos.push_back(kAvisoTalud2);
  }
  r.qh = e.c * r.Nc * e.d.c * e.s.c * e.i.c * e.t.c + e.q0 * r.Nq * e.d.q * e.s.q * e.i.q * e.t.q +
         0.5 * e.ancho_ef * gamma * r.Ng * e.d.g * e.s.g * e.i.g * e.t.g;
  r.qadm = r.qh / 3;
  if (e.servicio) {
    r.con_servicio = true;
    r.serv = Calc_TensServicio(e.D, e.B, e.sadm, e.N, r.avisos);
  }
  return r;
}

ResultadoSuelo Calc_Roca(const EntradaSuelo& e) {
  ResultadoSuelo r;
  r.roca = true;
  // The clause holds for a/s up to 0.02 and s/B' from 0.05 to 2 (s in mm).
  const double r1 = std::min(static_cast<double>(static_cast<float>(e.apertura)) / e.sep, 0.02);
  const double r2 = std::clamp(e.sep / e.ancho_ef / 1000, 0.05, 2.0);
  r.ksp = Ksp(r1, r2);
  r.qd = r.ksp * e.qu;
  return r;
}

CalculoSuelo CalculaSuelo(const EntradaSuelo& e) {
  CalculoSuelo k;
  k.rechazo = RechazoSuelo(e);
  if (k.rechazo != 0) return k;
  k.r = e.roca ? Calc_Roca(e) : Calc_Suelo(e);
  std::vector<int> descartados;  // this run's warning belongs to no calculation
  k.r.tens_serv = Calc_TensServicio(e.D, e.B, e.sadm, e.N, descartados);
  const ResultadoSuelo& r = k.r;
  const bool finito = std::isfinite(r.Nc) && std::isfinite(r.Nq) && std::isfinite(r.Ng) &&
                      std::isfinite(r.qh) && std::isfinite(r.qadm) && std::isfinite(r.serv) &&
                      std::isfinite(r.ksp) && std::isfinite(r.qd) && std::isfinite(r.tens_serv);
  if (!finito) k.rechazo = kNoFinito;
  return k;
}

}  // namespace zv::suelo
