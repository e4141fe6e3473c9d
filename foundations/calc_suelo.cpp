#include "foundations/calc_suelo.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/numeros.h"

namespace zv::suelo {

namespace {

constexpr double kPi = 3.14159265358979;
// The depth of ground over the base that earns no depth factor (m).
constexpr double kProfundidadSinFactor = 2;

constexpr int kAvisoCohesion = 1221, kAvisoGranular = 1030;
constexpr int kAvisoTalud1 = 1174, kAvisoTalud2 = 1175;
constexpr int kAvisoAnchoServicio = 1345;
constexpr int kAvisoDeslizamiento = 2320;
constexpr int kAvisoSinCapacidad = 2567;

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
  // holds it, so that no factor turns negative. The factors run to 1 as
  // the length grows: a strip from a cut-off at 5 widths would drop sq by
  // 1.5 tan phi / 5 at once.
  const double B = std::min(std::abs(largo), std::abs(ancho));
  const double L = std::max(std::abs(largo), std::abs(ancho));
  if (largo == 0 || !(L > 0)) return {};
  return FactoresForma(B / L, Radianes(phi));
}

Profundidad FactoresProfundidadSuelo(double D, double ancho_ef, double densidad, double phi) {
  Profundidad p;
  p.q0 = D * densidad / 100;
  // The first 2 m of ground over the base may be dug away: they give no
  // depth factor, and only the embedment beyond them does, so that the
  // factors leave 1 at 2 m instead of jumping to their full atan(D/B').
  const double D_ef = D - kProfundidadSinFactor;
  if (D_ef > 0) {
    // A vanishing width takes the limit of atan(D/B') for B' -> 0.
    const double a = ancho_ef > 0 ? std::atan(D_ef / ancho_ef) : kPi / 2;
    const FactoresHundimiento f =
        FactoresProfundidad(a, Radianes(phi), NqPrima(phi), NcPrima(phi));
    p.dc = f.c;
    p.dq = f.q;
  }
  return p;
}

Inclinacion FactoresInclinacionSuelo(double V, double Hx, double Hy, double phi, double c,
                                     double area) {
  const float v = static_cast<float>(V);
  if (!(v > 0)) return {FalloInclinacion::VerticalNoPositiva, {}};
  const double hx = std::abs(Hx), hy = std::abs(Hy);
  if (hx == 0 && hy == 0) return {};
  Inclinacion i{FalloInclinacion::Ninguno, FactoresInclinacion(hy / v, hx / v, NqPrima(phi))};
  // N'q is 1 at phi = 0, where (N'q iq - 1)/(N'q - 1) has no value: the
  // cohesion's factor is then the undrained one. Just above it the drained
  // form runs to minus infinity (held at 0) and would take the cohesion's
  // whole term away for a hundredth of a degree of friction, which only
  // adds strength: the undrained factor is its floor while the cohesion
  // alone holds the force (beyond, undrained, the base slides and the
  // formula's end 0.5 is no bearing to lend).
  const double H = FuerzaHorizontalSuelo(Hx, Hy);
  const double sin_drenaje = FactorInclinacionSinDrenaje(H, area, c);
  if (phi == 0)
    i.f.c = sin_drenaje;
  else if (c > 0 && H < area * c)
    i.f.c = std::max(i.f.c, sin_drenaje);
  return i;
}

double AreaEfectivaSuelo(double ancho_ef, double largo, bool circular) {
  if (circular) return ancho_ef * largo * kPi / 4;
  if (largo == 0) return ancho_ef;
  return ancho_ef * largo;
}

double FuerzaHorizontalSuelo(double Hx, double Hy) { return std::hypot(Hx, Hy); }

FactoresHundimiento FactoresTaludSuelo(double beta, double phi) {
  // The factors leave 1 as the ground leaves level: at 5 degrees and phi 30
  // tq is already 0.83, so no threshold holds them at 1.
  if (!(beta > 0)) return {};
  return FactoresTalud(Radianes(beta), Radianes(phi));
}

// A number beyond reading (NaN) is left to the box's range.
bool PhiAdmitido(double phi) { return !(phi < 0 || phi > kPhiMaxSuelo); }

int RechazoSuelo(const EntradaSuelo& e) {
  if (e.ancho_ef <= 0) return 1622;
  // The rock method reads neither the footing's sizes nor its depth: their
  // boxes hide with the bearing groups.
  if (!e.roca) {
    if (e.B <= 0) return 1623;
    if (e.largo < 0) return 1624;
    // The effective width is the footing's, less what an eccentric load
    // takes away: never more (a circle's width is its diameter).
    if (e.ancho_ef > (e.circular ? e.largo : e.B)) return kAnchoEfectivoMayor;
  }
  if (e.densidad <= 0) return 1625;
  if (!e.roca) {
    if (e.c < 0) return 1626;
    if (!PhiAdmitido(e.phi)) return 1627;
    // The window once left these factors to the user at phi = 0: a stored
    // element whose three still read 1 would bear as if no force pushed.
    if (e.phi == 0 && FuerzaHorizontalSuelo(e.Hx, e.Hy) > 0 && e.i.c == 1 && e.i.q == 1 &&
        e.i.g == 1)
      return kInclinacionSinCalcular;
  }
  if (!e.roca && e.D < 0) return 1628;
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
  // The narrow footing's 12 N and the wide one's 8 N ((B + 0.3)/B)^2 meet
  // at 12.5 N at 1.2 m, not at 12 N: the lesser of the two carries the
  // pressure across without a 4 % step (the wide one's from 1.34 m on).
  const double k = (B + 0.3) / B;
  const double q = std::min(12.0, 8 * k * k) * N * Fd * sadm / 25;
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
  // Undrained, the base holds at most A' c against sliding.
  if (e.phi == 0) {
    const double H = FuerzaHorizontalSuelo(e.Hx, e.Hy);
    if (H > 0 && H >= AreaEfectivaSuelo(e.ancho_ef, e.largo, e.circular) * e.c)
      r.avisos.push_back(kAvisoDeslizamiento);
  }
  if (Radianes(e.beta) > phi / 2) {
    r.avisos.push_back(kAvisoTalud1);
    r.avisos.push_back(kAvisoTalud2);
  }
  r.qh = e.c * r.Nc * e.d.c * e.s.c * e.i.c * e.t.c + e.q0 * r.Nq * e.d.q * e.s.q * e.i.q * e.t.q +
         0.5 * e.ancho_ef * gamma * r.Ng * e.d.g * e.s.g * e.i.g * e.t.g;
  r.qadm = r.qh / 3;
  // A load (or a ground) leaning so far that its factors leave less than
  // 1 kN/m2 of allowable pressure: the box reads 0, the ground carries
  // nothing, and that is no pass.
  if (r.qadm < 1) r.avisos.push_back(kAvisoSinCapacidad);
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
  // Rock hides the SPT count and the allowed settlement: no service run
  // reads them there.
  if (!e.roca) k.r.tens_serv = Calc_TensServicio(e.D, e.B, e.sadm, e.N, descartados);
  const ResultadoSuelo& r = k.r;
  const bool finito = std::isfinite(r.Nc) && std::isfinite(r.Nq) && std::isfinite(r.Ng) &&
                      std::isfinite(r.qh) && std::isfinite(r.qadm) && std::isfinite(r.serv) &&
                      std::isfinite(r.ksp) && std::isfinite(r.qd) && std::isfinite(r.tens_serv);
  if (!finito) k.rechazo = kNoFinito;
  return k;
}

std::optional<std::string> CotaHundimientoSuelo(const EntradaSuelo& e, const ResultadoSuelo& r) {
  if (e.roca || r.roca) return std::nullopt;
  // The bearing factors as the clause writes them, Nq = e^(pi tan phi)
  // tan^2(pi/4 + phi/2), and the limit pi + 2 of Nc at phi = 0.
  constexpr double pi = std::numbers::pi;
  const double phi = e.phi * pi / 180, t = std::tan(phi), k = std::tan(pi / 4 + phi / 2);
  const double Nq = std::exp(pi * t) * k * k;
  const double Nc = phi > 0 ? (Nq - 1) / t : pi + 2;
  const double Ng = 1.5 * (Nq - 1) * t;
  const double gamma = e.densidad / 100;
  const double qh = e.c * Nc * e.d.c * e.s.c * e.i.c * e.t.c +
                    e.q0 * Nq * e.d.q * e.s.q * e.i.q * e.t.q +
                    0.5 * e.ancho_ef * gamma * Ng * e.d.g * e.s.g * e.i.g * e.t.g;
  const double qadm = qh / 3;
  if (std::fabs(r.qadm - qadm) <= 0.005 * std::fabs(qadm) + 1e-9) return std::nullopt;
  return "allowable pressure " + FormatoDec2Punto(r.qadm) +
         " kN/m2 against the bearing formula's qh/3 = " + FormatoDec2Punto(qadm) +
         " (Nc " + FormatoDec2Punto(Nc) + ", Nq " + FormatoDec2Punto(Nq) + ", Ngamma " +
         FormatoDec2Punto(Ng) + ")";
}

}  // namespace zv::suelo
