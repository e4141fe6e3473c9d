#include "foundations/calc_zap_comb.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/app_error.h"
#include "core/ehe_armado_minimo.h"
#include "core/ehe_cortante.h"
#include "core/materiales.h"
#include "core/numeros.h"
#include "foundations/cimentacion_comun.h"

namespace zv::zap_comb {

namespace {

// Foundation concrete, t/m3.
constexpr double kPesoHormigon = 2.3;
using cimentacion::kFydTirante;
// The characteristic length of the beam on elastic soil takes the fixed
// concrete modulus and subgrade modulus the footing checks have always used
// (t/m2, t/m3), whatever the window's subgrade-modulus box says.
constexpr double kModuloHormigon = 2500000.0;
constexpr double kBalasto = 4000.0;
// A gap wider than 1.7 Le, or a cantilever longer than Le, makes the footing
// flexible.
constexpr double kVanoRigido = 1.7;
// Typed dimensions that put the eccentricity exactly at L/20 keep the whole
// length: a rounding of the binary arithmetic is no eccentricity.
constexpr double kHolgura = 1e-9;

using cimentacion::Coef;

double Area(const Barras& b) {
  return AreaBarras(std::max(0.0, b.n), std::max(0.0, b.diam), 1.0f);
}

using cimentacion::Finitos;
using cimentacion::Positivos;

Aviso Rechazo(const EntradaZapComb& e) {
  bool barras = true;
  for (const Barras& b : e.barras) barras = barras && Finitos({b.n, b.diam});
  if (!barras || !Finitos({e.N1, e.N2, e.M1, e.M2, e.s, e.SigAdm, e.recub}) ||
      !Positivos({e.a1, e.b1, e.a2, e.b2, e.c1, e.c2, e.h, e.L, e.B, e.h - e.recub, e.coef_may,
                  e.Fck, e.Fyk, e.Fcd, e.Fyd}) ||
      e.s < 0 || e.recub < 0 || e.SigAdm < 0)
    return {kRechazoDimensiones, {}};
  if (e.N1 < 0 || e.N2 < 0 || !(e.N1 + e.N2 > 0)) return {kRechazoCargas, {}};
  if (std::fabs(e.L - (e.c1 + e.a1 + e.s + e.a2 + e.c2)) > kToleranciaLargo)
    return {kRechazoLargo, {}};
  return {};
}

void AvisoMinimo(ResultadoZapComb& r, int msg, double T, double Tmin, std::vector<double> extra) {
  if (!(T < Tmin)) return;
  extra.insert(extra.begin(), Redondea(100 * T / Tmin, 2));
  r.avisos.push_back({msg, extra});
}

// The rigid footing's tie between the columns (EHE art. 58.4.1.1): each
// column load goes down to the soil on its side of the midpoint between
// the axes; `x` is the axis from its end, `a` the column side.
void Tirante(const EntradaZapComb& e, double Nd, double x, double a, double l, double d,
             double& F, double& T) {
  const double base = l / 2 + x;
  if (e.ehe == 1998) {
    F = Nd * x / base;
    T = F / (0.85 * d) * (x / 2 - 0.25 * a);
  } else {
    F = Nd * (x - 0.25 * a) / base;
    T = F / (0.85 * d) * (x - 0.25 * a) / 2;
  }
}

// The shear between the columns one effective depth from the inner face
// of a column; a section at or beyond the other column's axis is not
// between them.
double CortanteVano(double Nd, double qB, double vuelo, double a, double d, double hasta_eje) {
  if (d >= hasta_eje) return 0;
  return std::max(0.0, Nd - qB * (vuelo + a + d));
}

ResultadoZapComb Calcula(const EntradaZapComb& e) {
  ResultadoZapComb r;
  if (Aviso a = Rechazo(e); a.msg) {
    r.rechazo = a;
    return r;
  }
  const double g = e.coef_may, B = e.B, h = e.h, L = e.L;
  const double d = r.d = h - e.recub;
  r.x1 = e.c1 + e.a1 / 2;
  r.x2 = e.c1 + e.a1 + e.s + e.a2 / 2;
  r.r2 = L - r.x2;
  r.l = r.x2 - r.x1;
  r.N = e.N1 + e.N2;
  r.M = e.M1 + e.M2;

  // Soil: the service resultant, uniform over the bearing length once it
  // strays more than L/20 from the centre.
  r.xR = (e.N1 * r.x1 + e.N2 * r.x2 - e.M1 - e.M2) / r.N;
  r.e = std::fabs(L / 2 - r.xR);
  if (!(2 * r.e < L)) {
    r.rechazo = {kRechazoExcentricidad, {}};
    return r;
  }
  r.L_apoyo = r.e > L / 20 + kHolgura ? L - 2 * r.e : L;
  r.Ntot = r.N + kPesoHormigon * L * B * h;
  r.sigma = r.Ntot / r.L_apoyo / B;
  r.coef_terreno = e.SigAdm / r.sigma;

  // Rigid or flexible: the beam on elastic soil's characteristic length.
  const double I = B * h * h * h / 12;
  r.Le = std::pow(kModuloHormigon * I / (kBalasto * B), 0.25);
  r.rigida = !(e.c1 > r.Le || e.c2 > r.Le || e.s > kVanoRigido * r.Le);
  r.Fyd = r.rigida ? std::min(e.Fyd, kFydTirante) : e.Fyd;

  // The design pressure over the bearing length, spread on the plan: on
  // the side of the resultant the cantilever carries that pressure, not the
  // mean over the whole length.
  r.q = g * r.N / (r.L_apoyo * B);
  const double qB = r.q * B;
  const double N1d = g * e.N1, N2d = g * e.N2;

  if (r.rigida) {
    Tirante(e, N1d, r.x1, e.a1, r.l, d, r.F1, r.T1);
    Tirante(e, N2d, r.r2, e.a2, r.l, d, r.F2, r.T2);
  } else {
    const double k1 = e.c1 + 0.15 * e.a1, k2 = e.c2 + 0.15 * e.a2;
    r.Mc1 = qB / 2 * k1 * k1;
    r.Mc2 = qB / 2 * k2 * k2;
    r.T1 = r.Mc1 / 0.9 / h;
    r.T2 = r.Mc2 / 0.9 / h;
    r.V1 = qB * k1;
    r.V2 = qB * k2;
    r.Vs1 = CortanteVano(N1d, qB, e.c1, e.a1, d, e.s + e.a2 / 2);
    r.Vs2 = CortanteVano(N2d, qB, e.c2, e.a2, d, e.s + e.a1 / 2);
    r.Vd = std::max({r.V1, r.V2, r.Vs1, r.Vs2});
    // EHE art. 44.2.3.2.1 with the bottom bars' ratio, and the web
    // crushing of art. 44.2.3.1, on the whole width.
    r.Vu2 = CortanteSinCercos(B, d, e.Fck, Area(e.barras[3]) / (B * h), e.ehe);
    r.Vu1 = CortanteAgotamientoAlma(e.Fcd, B, d);
    if (r.Vu2 < r.Vd) r.avisos.push_back({kAvisoCortante, {}});
    if (r.Vu1 < r.Vd) r.avisos.push_back({kAvisoCompresion, {}});
  }
  r.Tbot = std::max(r.T1, r.T2);

  // The span between the column axes as a beam with both cantilevers'
  // moments at its ends, rigid and flexible alike.
  r.Ma1 = qB * r.x1 * r.x1 / 2;
  r.Ma2 = qB * r.r2 * r.r2 / 2;
  r.Msp = qB * r.l * r.l / 8 - (r.Ma1 + r.Ma2) / 2;
  r.Ttop = r.Msp / 0.9 / h;

  // Transverse bands: each reaches d beyond the column faces, or half the
  // gap on the inner side when the gap is narrower than 2d.
  const bool separados = e.s > 2 * d;
  r.W1 = separados ? e.a1 + 2 * d : e.a1 + d + e.s / 2;
  r.W2 = separados ? e.a2 + 2 * d : e.a2 + d + e.s / 2;
  const double t1 = 0.15 * e.b1 + (B - e.b1) / 2, t2 = 0.15 * e.b2 + (B - e.b2) / 2;
  r.Mt1 = t1 * t1 * r.W1 * (N1d / (B * r.W1)) / 2;
  r.Mt2 = t2 * t2 * r.W2 * (N2d / (B * r.W2)) / 2;
  r.Tt1 = r.Mt1 / 0.9 / d;
  r.Tt2 = r.Mt2 / 0.9 / d;

  for (std::size_t k = 0; k < 4; ++k) r.Cap[k] = Area(e.barras[k]) * r.Fyd;
  if (!e.arm_sup) r.Cap[2] = 0;

  r.coef_inf = Coef(r.Cap[3], r.Tbot);
  r.coef_sup = Coef(r.Cap[2], r.Ttop);
  r.coef_p1 = Coef(r.Cap[0], r.Tt1);
  r.coef_p2 = Coef(r.Cap[1], r.Tt2);
  if (r.Ttop > 0 && r.Cap[2] == 0) r.avisos.push_back({kAvisoSinSuperior, {}});

  // Minimum steel: the footing ratio, halved for footings under EHE-08.
  const double rho = CuantiaMinimaLosa(e.Fyk) * (e.ehe == 2008 ? 0.5 : 1.0);
  AvisoMinimo(r, kAvisoMinimoLong, r.Cap[3], r.Fyd * rho * h * B, {});
  AvisoMinimo(r, kAvisoMinimoTrans, r.Cap[0], r.Fyd * rho * h * (e.a1 + 2 * h), {kBandaP1});
  AvisoMinimo(r, kAvisoMinimoTrans, r.Cap[1], r.Fyd * rho * h * (e.a2 + 2 * h), {kBandaP2});
  if (r.coef_terreno < 1) r.avisos.push_back({kAvisoTerreno, {}});
  if (r.coef_inf < 1) r.avisos.push_back({kAvisoInferior, {}});

  // Every number handed on is finite; a result that is not is refused
  // rather than shown.
  if (!Finitos({r.sigma, r.coef_terreno, r.Le, r.q, r.Tbot, r.Ttop, r.Msp, r.Vd, r.Vu1, r.Vu2,
                r.Mt1, r.Mt2, r.Tt1, r.Tt2, r.Cap[0], r.Cap[1], r.Cap[2], r.Cap[3], r.coef_inf,
                r.coef_sup, r.coef_p1, r.coef_p2, r.F1, r.F2, r.Mc1, r.Mc2})) {
    ResultadoZapComb f;
    f.rechazo = {kRechazoDimensiones, {}};
    return f;
  }
  r.calculado = true;
  return r;
}

}  // namespace

ResultadoZapComb Calc_Zap_comb(const EntradaZapComb& e) {
  // A value beyond what the core routines hold (a bar diameter the bar
  // routines overflow on) refuses the footing instead of reaching the error
  // window.
  try {
    return Calcula(e);
  } catch (const AppError&) {
    ResultadoZapComb r;
    r.rechazo = {kRechazoDimensiones, {}};
    return r;
  }
}

}  // namespace zv::zap_comb
