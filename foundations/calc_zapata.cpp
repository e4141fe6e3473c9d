#include "foundations/calc_zapata.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "core/app_error.h"
#include "core/cota_equilibrio.h"
#include "core/ehe_armado_minimo.h"
#include "core/ehe_cortante.h"
#include "core/materiales.h"
#include "core/numeros.h"
#include "core/peritaje.h"
#include "foundations/cimentacion_comun.h"
#include "foundations/presion_terreno.h"

namespace zv::zapata {

namespace {

const std::string kFuente = "Peritaje - Calculo_Zapata";
constexpr double kPesoHormigon = kPesoHormigonZapata;
// The corner footing's beams are checked with a fixed cover (m).
constexpr double kRecubVigaEsquina = 0.03;
using cimentacion::Coef;
using cimentacion::CoefTiranteFlexible;
using cimentacion::Finitos;
using cimentacion::kFydTirante;
// The beam size under which the beam warnings are raised, m.
constexpr double kLadoVigaMin = 0.4;

double Area(const Barras& b) { return AreaBarras(std::max(0.0, b.n), std::max(0.0, b.diam), 1.0f); }

double CoefFcdDe(int ehe) { return ehe == 1998 ? 0.85 : 1.0; }

// The footing minimum ratio, halved for footings under EHE-08.
double RhoMin(const EntradaZapata& e) {
  return CuantiaMinimaLosa(e.Fyk) * (e.ehe == 2008 ? 0.5 : 1.0);
}

using cimentacion::Positivos;

bool BarrasFinitas(const Barras& b) { return Finitos({b.n, b.diam}); }
bool VigaFinita(const Viga& v) {
  return Finitos({v.b, v.h, v.L, v.cercos.ramas, v.cercos.diam, v.cercos.sep}) &&
         BarrasFinitas(v.traccion) && BarrasFinitas(v.compresion);
}

// What every position needs: finite numbers, positive sizes and strengths,
// a cover that leaves an effective depth, and the column's load.
Aviso RechazoComun(const EntradaZapata& e) {
  if (!Finitos({e.N, e.Mx, e.My, e.N0, e.N0y, e.cuota_permanente, e.SigAdm, e.recub}) ||
      !BarrasFinitas(e.armX) || !BarrasFinitas(e.armY) ||
      !Positivos({e.a, e.b, e.h, e.a0, e.b0, e.h - e.recub, e.coef_may, e.Fck, e.Fyk, e.Fcd,
                  e.Fyd}) ||
      e.recub < 0 || e.SigAdm < 0)
    return {kRechazoDimensiones, {}};
  if (!(e.N > 0)) return {kRechazoAxil, {}};
  if (e.a0 >= e.a || e.b0 >= e.b) return {kRechazoVuelo, {}};
  return {};
}

Aviso RechazoViga(const Viga& v, double recub) {
  if (!VigaFinita(v) || !Positivos({v.b, v.h, v.L, v.h - recub})) return {kRechazoDimensiones, {}};
  if (!(v.cercos.sep > 0)) return {kRechazoSeparacion, {}};
  return {};
}

// A beam's bending capacity at the moment M (its sign says which layer
// pulls) and its shear strengths under V.
struct ChequeoViga {
  double Mu = 0, Vcu = 0, Vsu = 0;
  bool aplastamiento = false;
};

// A footing or beam section b x h with the bars at `recub` from the faces.
SeccionRectangular Seccion(const EntradaZapata& e, double b, double h, double recub, double fyd) {
  SeccionRectangular s;
  s.b = static_cast<float>(b);
  s.h = static_cast<float>(h);
  s.r = static_cast<float>(recub);
  s.fcd = static_cast<float>(e.Fcd);
  s.k = static_cast<float>(CoefFcdDe(e.ehe));
  s.fyd = static_cast<float>(fyd);
  return s;
}

double MuViga(const EntradaZapata& e, const Viga& v, double M, double recub) {
  const double Tv = Area(v.traccion) * e.Fyd, Cv = Area(v.compresion) * e.Fyd;
  const SeccionRectangular s = Seccion(e, v.b, v.h, recub, e.Fyd);
  return cimentacion::MuSegunSigno(s, Tv, Cv, M, kFuente);
}

ChequeoViga CortanteViga(const EntradaZapata& e, const Viga& v, double M, double V, double recub) {
  ChequeoViga c;
  const double Atr = M >= 0 ? Area(v.traccion) : Area(v.compresion);
  const double Tc = AreaBarras(std::max(0.0, v.cercos.ramas), std::max(0.0, v.cercos.diam),
                               static_cast<float>(e.Fyd));
  // Crushing, the concrete share, its bar ratio and size factor over the
  // effective depth (EHE art. 44.2.3.1 and 44.2.3.2.2): the total depth
  // overstates all three.
  const double d = v.h - recub;
  c.aplastamiento = std::fabs(V) > CortanteAgotamientoAlma(e.Fcd, v.b, d);
  c.Vcu = CortanteHormigon(v.b, d, e.Fck, Atr / (v.b * d), e.ehe);
  c.Vsu = CortanteCercos(d, Tc, e.Fyd, v.cercos.sep);
  return c;
}

void AvisoMinimo(ResultadoZapata& r, int msg, double T, double Tmin) {
  if (T < Tmin) r.avisos.push_back({msg, {Redondea(100 * T / Tmin, 2)}});
}

// Every number a result hands on is finite; a result that is not is
// refused rather than shown.
ResultadoZapata Cierra(ResultadoZapata r) {
  if (!Finitos({r.SigTerreno, r.CargaTotalZapata, r.coef_terreno, r.TraccionArmZap1,
                r.TraccionArmZap2, r.TraccionDiseno, r.Td_x, r.Td_y, r.MomentoZapata, r.Md_x,
                r.Md_y, r.Mu_x, r.Mu_y, r.V1_x, r.V1_y, r.CortanteZapX, r.CortanteZapY,
                r.CortanteResZapX, r.CortanteResZapY, r.CoefZapata, r.td_coef, r.capacidad_coef,
                r.R, r.sigma_d, r.MomentoViga, r.CortanteViga, r.MomentoVigaX, r.CortanteVigaX,
                r.MomentoRiostra, r.MomResViga, r.e_riostra, r.MomentoRiostraZapata,
                r.MuRiostraZapata, r.Mu_v, r.Vcu, r.Vsu, r.kf, r.kv,
                r.kfy, r.kvy, r.u1_punz, r.Fsd_punz, r.tau_sd_punz, r.tau_rd_punz,
                r.coef_punz, r.TiroVecinoX, r.TiroVecinoY})) {
    ResultadoZapata f;
    f.posicion = r.posicion;
    f.rechazo = {kRechazoDimensiones, {}};
    return f;
  }
  r.calculado = true;
  return r;
}

ResultadoZapata Rechazo(Posicion p, const Aviso& a) {
  ResultadoZapata r;
  r.posicion = p;
  r.rechazo = a;
  return r;
}

// Runs a check; a section the core routines refuse (a value beyond what
// they can hold) refuses the footing instead of reaching the error window.
template <class F>
ResultadoZapata Protegido(Posicion p, F&& f) {
  try {
    return f();
  } catch (const AppError&) {
    return Rechazo(p, {kRechazoDimensiones, {}});
  }
}

// Edge and corner: the soil load of the beams' statics on the whole plan.
void PlantaConVigas(const EntradaZapata& e, double R, double W, ResultadoZapata& r) {
  r.R = R;
  r.CargaTotalZapata = W;
  r.LadoZapata1 = r.LadoEfectivoX = e.a;
  r.LadoZapata2 = r.LadoEfectivoY = e.b;
  r.LadoPilar1 = e.a0;
  r.LadoPilar2 = e.b0;
}

void Comun(Posicion p, const EntradaZapata& e, ResultadoZapata& r) {
  r.posicion = p;
  r.SigAdm = e.SigAdm;
  r.AxilZapata = e.N;
  r.h = e.h;
  r.d = e.h - e.recub;
  r.arm1 = e.armX;
  r.arm2 = e.armY;
}

// A flexible footing punches like a slab (EHE art. 46): the critical
// perimeter 2d from the column faces, the design soil reaction inside it
// deducted from the column's load, beta 1.15 when a moment is transferred,
// rho_l the geometric mean of both bottom sets over d. A perimeter that
// leaves the footing has the whole load on the soil within it: no check.
// The soil's design reaction within the critical perimeter (the column
// grown by 2d, its corners rounded) from one direction's pressure block
// along `lado` (pressure q(t)/ancho, t from the loaded edge): a linear
// block gives the zone's area times the pressure under the column's
// centre; beyond the kern only the bearing length 3(lado/2 - e) presses,
// so the zone's part that lifts carries nothing.
double ReaccionDentroPerimetro(const BloquePresion& q, double lado, double ancho, double pilar,
                               double pilar_otro, double dos_d, double dentro) {
  const double c = lado / 2, t0 = c - pilar / 2 - dos_d, t1 = c + pilar / 2 + dos_d;
  const auto presion = [&](double t) { return t <= q.fin ? (q.qe - q.s * t) / ancho : 0.0; };
  if (q.fin >= t1) return presion(c) * dentro;
  const auto franja = [&](double t) {
    const double x = std::fabs(t - c) - pilar / 2;
    return pilar_otro + 2 * (x <= 0 ? dos_d : std::sqrt(std::max(0.0, dos_d * dos_d - x * x)));
  };
  const double fin = std::min(q.fin, t1);
  if (!(fin > t0)) return 0;
  // Simpson's rule over the bearing part of the zone.
  constexpr int n = 4000;
  const double h = (fin - t0) / n;
  double suma = 0;
  for (int i = 0; i <= n; ++i) {
    const double t = t0 + i * h;
    suma += (i == 0 || i == n ? 1 : i % 2 ? 4 : 2) * presion(t) * franja(t);
  }
  return suma * h / 3;
}

void Punzonamiento(const EntradaZapata& e, double Nd, double Mxd, double Myd, double A1,
                   double A2, ResultadoZapata& r) {
  const double d = r.d, dos_d = 2 * d;
  if (e.a0 + 2 * dos_d > e.a || e.b0 + 2 * dos_d > e.b) return;
  r.punzonamiento = true;
  r.u1_punz = 2 * (e.a0 + e.b0) + 2 * std::numbers::pi * dos_d;
  const double dentro =
      e.a0 * e.b0 + 2 * dos_d * (e.a0 + e.b0) + std::numbers::pi * dos_d * dos_d;
  const double beta = e.Mx != 0 || e.My != 0 ? 1.15 : 1.0;
  // The reaction deducted is the one the design pressure puts inside the
  // perimeter, each bending direction's block in turn, the smaller kept.
  const double reaccion = std::min(
      ReaccionDentroPerimetro(BloqueDiseno(e.a, Nd, Mxd), e.a, e.b, e.a0, e.b0, dos_d, dentro),
      ReaccionDentroPerimetro(BloqueDiseno(e.b, Nd, Myd), e.b, e.a, e.b0, e.a0, dos_d, dentro));
  r.Fsd_punz = beta * (Nd - reaccion);
  r.tau_sd_punz = r.Fsd_punz / (r.u1_punz * d);
  const double rho_l = std::sqrt(A1 / (e.a * d) * (A2 / (e.b * d)));
  r.tau_rd_punz = TensionPunzonamiento(d, e.Fck, rho_l, e.ehe);
  if (e.ehe == 2008)
    r.tau_rd_punz = std::max(r.tau_rd_punz, TensionMinimaPunzonamiento(d, e.Fck, e.ehe));
  r.coef_punz = Coef(r.tau_rd_punz, r.tau_sd_punz);
  r.CoefZapata = std::min(r.CoefZapata, r.coef_punz);
  if (r.tau_sd_punz > r.tau_rd_punz) r.avisos.push_back({kAvisoPunzonamiento, {}});
}

}  // namespace

double BloquePresion::Resultante(double t) const {
  const double u0 = ini, u1 = std::clamp(t, ini, std::max(ini, fin));
  return qe * (u1 - u0) - s * (u1 * u1 - u0 * u0) / 2;
}

double BloquePresion::Momento(double t) const {
  const double u0 = ini, u1 = std::clamp(t, ini, std::max(ini, fin));
  const double d1 = u1 - u0, d2 = (u1 * u1 - u0 * u0) / 2, d3 = (u1 * u1 * u1 - u0 * u0 * u0) / 3;
  return qe * (t * d1 - d2) - s * (t * d2 - d3);
}

double TiranteBiela(double R1, double M1, double pilar, double d) {
  if (!(R1 > 0)) return 0;
  return std::max(0.0, (M1 - 0.25 * pilar * R1) / (0.85 * d));
}

TiranteEje TiranteHastaEje(const BloquePresion& q, double eje, double pilar, double d) {
  TiranteEje t;
  t.R98 = q.Resultante(eje);
  t.Td98 = TiranteBiela(t.R98, q.Momento(eje), pilar, d);
  const double seccion = eje - pilar / 4;
  t.R08 = q.Resultante(seccion);
  t.Td08 = std::max(0.0, q.Momento(seccion)) / (0.85 * d);
  return t;
}

BloquePresion BloqueDeLey(const LeyPresion& ley) {
  const double Lc = LongitudContacto(ley);
  if (!(Lc > 0)) return {};
  // A triangle loading the far edge starts where the contact does.
  const double ini = ley.B - Lc > 0 && ley.xr > ley.B / 2 ? ley.B - Lc : 0, fin = ini + Lc;
  const double p0 = PresionEnBase(ley, ini), s = (p0 - PresionEnBase(ley, fin)) / Lc;
  return {p0 + s * ini, s, fin, ini};
}

BloquePresion BloqueDiseno(double lado, double Nd, double Md) {
  // The one pressure law of the footings and walls, from the loaded edge:
  // its peak there, its slope down to the end of the contact.
  return BloqueDeLey(LeyPresionBase(Nd, lado, lado / 2 - Md / Nd));
}

EsfuerzosDireccion EsfuerzosCentrada(const BloquePresion& q, double lado, double pilar, double d) {
  EsfuerzosDireccion f;
  const double mitad = lado / 2;
  // The half block up to the centre line, the column's axis.
  const TiranteEje t = TiranteHastaEje(q, mitad, pilar, d);
  f.Td98 = t.Td98;
  f.Td08 = t.Td08;
  const double v = (lado - pilar) / 2;
  f.Md = q.Momento(v + 0.15 * pilar);
  f.V1 = q.Resultante(v);
  f.V2 = q.Resultante(std::max(0.0, v - d));
  return f;
}

bool ZapataCentradaRigida(const EntradaZapata& e) {
  return e.h >= std::max(e.a - e.a0, e.b - e.b0) / 4;
}

bool BarrasCentradaBajanConLaCarga(const EntradaZapata& e) {
  if (e.posicion != Posicion::Centro) return false;
  const bool rigida = ZapataCentradaRigida(e);
  // e = M/N is the same figure at service and design loads.
  const auto Lado = [&](double lado, double pilar, double M) {
    const auto baja = [&](double c, double m) {
      return MomentoTramoBajaConLaCarga(e.N, lado, M, c, m);
    };
    const double eje = lado / 2 - pilar / 4;
    const bool tirante = e.ehe == 1998 ? baja(lado / 2, eje) : baja(eje, eje);
    if (rigida) return tirante;
    const double s = (lado - pilar) / 2 + 0.15 * pilar;
    return tirante && baja(s, s);
  };
  return Lado(e.a, e.a0, e.Mx) || Lado(e.b, e.b0, e.My);
}

ResultadoZapata CalcZapCentral(const EntradaZapata& e) {
  const Posicion p = Posicion::Centro;
  if (Aviso a = RechazoComun(e); a.msg) return Rechazo(p, a);
  const double g = e.coef_may;
  const double Nd = g * e.N, Mxd = g * std::fabs(e.Mx), Myd = g * std::fabs(e.My);
  // The design resultant must fall inside the footing (e_d < side/2); it
  // lies beyond the service one, so this also keeps 2e < side.
  if (2 * Mxd >= Nd * e.a || 2 * Myd >= Nd * e.b) return Rechazo(p, {kRechazoExcentricidad, {}});

  return Protegido(p, [&] {
    ResultadoZapata r;
    Comun(p, e, r);
    const double a = e.a, b = e.b, h = e.h, d = r.d;
    // Soil: the footing is symmetric about its column, so the moments
    // count by magnitude; every eccentricity shrinks the area to the
    // effective sides, from the first centimetre (a threshold would let the
    // coefficient jump where the moment grows by a hair).
    const double W = e.N + a * b * h * kPesoHormigon;
    const BaseEquivalente base = PresionBaseEquivalente(W, a, b, e.Mx, e.My);
    const double ex = base.ex, ey = base.ey;
    r.CargaTotalZapata = W;
    r.LadoEfectivoX = base.a;
    r.LadoEfectivoY = base.b;
    r.SigTerreno = base.sigma;
    r.coef_terreno = e.SigAdm / r.SigTerreno;

    const bool gobierna_x = ex / a > ey / b;
    r.LadoZapata1 = gobierna_x ? a : b;
    r.LadoZapata2 = gobierna_x ? b : a;
    r.LadoPilar1 = gobierna_x ? e.a0 : e.b0;
    r.LadoPilar2 = gobierna_x ? e.b0 : e.a0;
    // Whichever direction the moments favour.
    r.rigida = ZapataCentradaRigida(e);
    r.Fyd = r.rigida ? std::min(e.Fyd, kFydTirante) : e.Fyd;
    const double A1 = Area(e.armX), A2 = Area(e.armY);
    r.TraccionArmZap1 = A1 * r.Fyd;
    r.TraccionArmZap2 = A2 * r.Fyd;
    const double T1 = r.TraccionArmZap1, T2 = r.TraccionArmZap2;

    // X: side a, width b, carried by the bars spread over b (T2); Y: side
    // b, width a, the bars spread over a (T1).
    const EsfuerzosDireccion fx = EsfuerzosCentrada(BloqueDiseno(a, Nd, Mxd), a, e.a0, d);
    const EsfuerzosDireccion fy = EsfuerzosCentrada(BloqueDiseno(b, Nd, Myd), b, e.b0, d);
    if (r.rigida) {
      r.Td_x = e.ehe == 1998 ? fx.Td98 : fx.Td08;
      r.Td_y = e.ehe == 1998 ? fy.Td98 : fy.Td08;
      r.TraccionDiseno = std::max(r.Td_x, r.Td_y);
      const double cx = Coef(T2, r.Td_x), cy = Coef(T1, r.Td_y);
      r.CoefZapata = std::min(cx, cy);
      r.td_coef = cx <= cy ? r.Td_x : r.Td_y;
      r.capacidad_coef = cx <= cy ? T2 : T1;
    } else {
      r.Mu_x = Peritaje(Seccion(e, b, h, e.recub, r.Fyd), T2, 0.0, kFuente).Mu;
      r.Mu_y = Peritaje(Seccion(e, a, h, e.recub, r.Fyd), T1, 0.0, kFuente).Mu;
      r.Md_x = fx.Md;
      r.Md_y = fy.Md;
      r.MomentoZapata = std::max(r.Md_x, r.Md_y);
      r.CoefZapata = std::min(Coef(r.Mu_x, r.Md_x), Coef(r.Mu_y, r.Md_y));
      r.Td_x = e.ehe == 1998 ? fx.Td98 : fx.Td08;
      r.Td_y = e.ehe == 1998 ? fy.Td98 : fy.Td08;
      r.TraccionDiseno = std::max(r.Td_x, r.Td_y);
      const double tx = CoefTiranteFlexible(A2, e.Fyd, r.Td_x),
                   ty = CoefTiranteFlexible(A1, e.Fyd, r.Td_y);
      r.td_coef = tx <= ty ? r.Td_x : r.Td_y;
      r.capacidad_coef = (tx <= ty ? A2 : A1) * std::min(e.Fyd, kFydTirante);
      r.CoefZapata = std::min({r.CoefZapata, tx, ty});
      r.V1_x = fx.V1;
      r.V1_y = fy.V1;
      r.CortanteZapX = fx.V2;
      r.CortanteZapY = fy.V2;
      const double rho = std::min(A1 / (a * h), A2 / (b * h));
      r.Vu1_x = CortanteAgotamientoAlma(e.Fcd, b, d);
      r.Vu1_y = CortanteAgotamientoAlma(e.Fcd, a, d);
      r.CortanteResZapX = CortanteSinCercos(b, d, e.Fck, rho, e.ehe);
      r.CortanteResZapY = CortanteSinCercos(a, d, e.Fck, rho, e.ehe);
      if (r.CortanteResZapX < r.CortanteZapX || r.CortanteResZapY < r.CortanteZapY)
        r.avisos.push_back({kAvisoCortanteZapata, {}});
      if (r.Vu1_x < r.V1_x || r.Vu1_y < r.V1_y) r.avisos.push_back({kAvisoCompresionZapata, {}});
    }
    const double coef_flexion = r.CoefZapata;
    if (!r.rigida) Punzonamiento(e, Nd, Mxd, Myd, A1, A2, r);

    const double rho_min = RhoMin(e);
    AvisoMinimo(r, kAvisoMinimoX, T2, rho_min * b * h * r.Fyd);
    AvisoMinimo(r, kAvisoMinimoY, T1, rho_min * a * h * r.Fyd);
    if (r.coef_terreno < 1) r.avisos.push_back({kAvisoTerreno, {}});
    if (coef_flexion < 1) r.avisos.push_back({kAvisoZapata, {}});
    return Cierra(r);
  });
}

namespace {
// An edge beam's design forces (t): a pull towards the neighbour with the
// column's load factored and a moment that relieves it (Mx > 0) not, and
// a push with the moment factored and the load not (EHE art. 12.1: the
// window has one N and one Mx, taken as permanent, and what acts in
// favour counts at 1.0); either 0 where that sense does not arise.
// Factoring both alike let them cancel: a moment near N (L - ecc) read as
// a beam barely loaded, though each combination bends it its own way.
// neta is the pull's arrangement unclamped: the force that loads the
// footing most, a push where the moment outweighs the load's offset.
struct FuerzasViga {
  double tiro = 0, empuje = 0, neta = 0;
};
FuerzasViga FuerzasVigaBorde(const EntradaZapata& e) {
  const double L = e.vigaX.L, ecc = L - e.a / 2 + e.a0 / 2, g = e.coef_may;
  if (!(ecc > 0)) return {};
  const double palanca = e.N * (L - ecc);
  const double tira = (g * palanca - (e.Mx > 0 ? 1.0 : g) * e.Mx) / ecc;
  const double empuja = (palanca - (e.Mx > 0 ? g : 1.0) * e.Mx) / ecc;
  return {std::max(0.0, tira), std::min(0.0, empuja), tira};
}

// The design moment along an edge footing's beam inside the footing (t·m,
// top tension positive) under the beam's design force Vd, a pull (> 0) or
// a push (< 0), at its worst between the column's inner face and the
// footing's inner edge: the largest for a pull, the most negative for a
// push; NaN where the soil cannot balance those loads within the footing
// (a_d <= 0: they overturn it). The force's design loads: the column gN·N
// at a0/2 from the outer edge with its moment Mxd, the force held at the
// neighbour, c = L + a0/2 out, the footing's weight gN·peso spread over
// a, and the soil's uniform
// block under them over a_d = a - 2|e_d|, e_d from those same loads,
// against the outer edge where the resultant leaves the centre outwards
// and against the inner edge where it leaves inwards (a push the bars
// cannot deliver whole), so that either side of a section gives one
// moment. From the inner edge's side M(x) = Vd (c - x) + w (a - x)^2/2
// less the block's part beyond x: quadratic between the block's ends, so
// its worst is at a slope's zero or an end. The inner edge's Vd (c - a)
// alone misses the force's longer lever and, for a pull, the weight the
// footing hangs on the beam beyond the block.
double MomentoVigaEnZapata(const EntradaZapata& e, double Vd, double Mxd, double gN, double peso) {
  const double a = e.a, c = e.vigaX.L + e.a0 / 2, ecc = c - a / 2;
  const double Wd = gN * (e.N + peso) + Vd, w = gN * peso / a;
  const double ed = (gN * e.N * (a - e.a0) / 2 - Mxd - Vd * ecc) / Wd;
  const double ad = a - 2 * std::fabs(ed);
  if (!(Wd > 0) || !(ad > 0)) return std::numeric_limits<double>::quiet_NaN();
  const double s = ed >= 0 ? 0.0 : a - ad, f = s + ad, q = Wd / ad;
  const auto M = [&](double x) {
    const double l = std::max(0.0, f - std::max(x, s));
    return Vd * (c - x) + w * (a - x) * (a - x) / 2 - q * l * (f - l / 2 - x);
  };
  std::vector<double> xs{e.a0, a, s, f};
  if (q != w) xs.push_back((q * f - w * a - Vd) / (q - w));
  if (w > 0) {
    xs.push_back(a - (q * ad - Vd) / w);
    xs.push_back(a + Vd / w);
  }
  double peor = M(e.a0);
  for (const double x : xs) {
    if (!(x >= e.a0 && x <= a)) continue;
    peor = Vd > 0 ? std::max(peor, M(x)) : std::min(peor, M(x));
  }
  return peor;
}
}  // namespace

ResultadoZapata CalcZapBorde(const EntradaZapata& e) {
  const Posicion p = Posicion::Borde;
  if (Aviso a = RechazoComun(e); a.msg) return Rechazo(p, a);
  if (Aviso a = RechazoViga(e.vigaX, e.recub); a.msg) return Rechazo(p, a);
  const Viga& v = e.vigaX;
  const double a = e.a, b = e.b, h = e.h, L = v.L;
  // The neighbour must stand beyond the footing: otherwise the beam has no
  // lever (e - a/2 <= 0).
  if (L - a + e.a0 / 2 <= 0) return Rechazo(p, {kRechazoVecino, {}});
  const double ecc = L - a / 2 + e.a0 / 2;
  const double R = (e.N * L - e.Mx) / ecc;
  if (!(R > 0)) return Rechazo(p, {kRechazoReaccion, {}});

  return Protegido(p, [&]() -> ResultadoZapata {
    ResultadoZapata r;
    Comun(p, e, r);
    const double g = e.coef_may, d = r.d;
    const double peso = a * b * h * kPesoHormigon;
    const double brazo = ecc - a / 2;
    // The service pull a centring beam delivers, R - N, brings the soil's
    // reaction under the footing's centre.
    const double R_N = R - e.N;
    // Its design force of each sense bends it at the footing's inner edge,
    // on the lever ecc - a/2, each on its own layer.
    const FuerzasViga fv = FuerzasVigaBorde(e);
    struct Sentido {
      double V, M, Mu, kf, kv;
      ChequeoViga cv;
    };
    // Inside the footing the beam's design force Vd bends it along the
    // beam on a longer lever (MomentoVigaEnZapata), each sense under its own
    // arrangement: N and the weight factored for a pull, at 1.0 for a push,
    // the moment at 1.0 where it eases that sense and factored where it
    // adds. A pull stretches the beam's top bars, run through the deeper of
    // the footing and the beam; a push the bottom, where the footing's own
    // bars along the beam (the second set, over the whole width b) take it,
    // the beam's bottom bars, higher up, left aside. No moment: those loads
    // overturn the footing.
    struct Dentro {
      double M = 0, Mu = 0, k = 0;
    };
    // The footing's cantilevers stand out of the beam, not the column (the
    // tie and the flexible moment measure them so): a column wider than its
    // beam would make a flexible footing rigid and skip its shear. A rigid
    // footing's bars work as ties, at no more than 400 N/mm2 (EHE art.
    // 58.4.1.1), those along the beam under its push as well.
    const bool rigida = h >= (b - v.b) / 4;
    const double fyd_zapata = rigida ? std::min(e.Fyd, kFydTirante) : e.Fyd;
    const auto DentroZapata = [&](double Vd) -> std::optional<Dentro> {
      const bool tira = Vd > 0;
      const double Mxd = (tira == (e.Mx > 0) ? 1.0 : g) * e.Mx;
      const double M = MomentoVigaEnZapata(e, Vd, Mxd, tira ? g : 1.0, peso);
      if (!std::isfinite(M)) return std::nullopt;
      Viga dentro = v;
      dentro.h = std::max(h, v.h);
      const double Mu =
          tira ? MuViga(e, dentro, M, e.recub)
               : Peritaje(Seccion(e, b, h, e.recub, fyd_zapata), Area(e.armY) * fyd_zapata, 0.0,
                          kFuente)
                     .Mu;
      return Dentro{M, Mu, Coef(Mu, std::fabs(M))};
    };
    // A tie beam hands on no more force than its bars bend under.
    const auto entrega = [&](double V) {
      if (!e.riostra || V == 0) return V;
      const double M = V * brazo, Mu = MuViga(e, v, M, e.recub);
      return std::fabs(M) > Mu ? V * Mu / std::fabs(M) : V;
    };
    std::vector<Sentido> sentidos;
    for (double V : {fv.tiro, fv.empuje}) {
      if (V == 0) continue;
      Sentido s{V, V * brazo, 0, 0, 0, {}};
      s.Mu = MuViga(e, v, s.M, e.recub);
      sentidos.push_back(s);
    }
    if (sentidos.empty()) sentidos.push_back({0, 0, MuViga(e, v, 0, e.recub), 0, 0, {}});
    // The sense of the service pull: the one the soil sees and a tie beam
    // delivers as far as its bars allow.
    const Sentido& servicio = sentidos[R_N < 0 && sentidos.size() > 1 ? 1 : 0];
    const double parte = e.riostra && std::fabs(servicio.M) > servicio.Mu
                             ? servicio.Mu / std::fabs(servicio.M)
                             : 1.0;
    const double tiro = R_N * parte;
    for (Sentido& s : sentidos) {
      const double V = entrega(s.V);
      s.cv = CortanteViga(e, v, s.M, V, e.recub);
      s.V = V;
      s.kf = Coef(s.Mu, std::fabs(s.M));
      s.kv = Coef(s.cv.Vcu + s.cv.Vsu, std::fabs(V));
      // A centring beam's pull goes on bending the footing along it on
      // its top bars: where the footing is no deeper than the beam, the
      // longer lever inside outgrows the inner edge's moment, and the
      // beam shows the section that decides.
      if (!e.riostra && V > 0) {
        const std::optional<Dentro> di = DentroZapata(V);
        if (!di) return Rechazo(p, {kRechazoExcentricidad, {}});
        if (di->k < s.kf) {
          s.M = di->M;
          s.Mu = di->Mu;
          s.kf = di->k;
        }
      }
    }
    // Each sense the beam's design force takes bends the footing inside,
    // a tie beam's by the force its bars deliver, a centring beam's whole:
    // the sense the service force acts in and, where the design
    // arrangements reverse it, the other. A centring beam's pull stays
    // with the beam's own coefficient above; its push on the footing's
    // bars, and either sense of a tie beam's, shows here.
    std::optional<Dentro> peor_dentro;
    bool tira_corto = false, empuja_corto = false;
    for (const Sentido& s : sentidos) {
      if (s.V == 0 || (!e.riostra && s.V > 0)) continue;
      const std::optional<Dentro> di = DentroZapata(s.V);
      if (!di) return Rechazo(p, {kRechazoExcentricidad, {}});
      (s.V > 0 ? tira_corto : empuja_corto) |= di->Mu < std::fabs(di->M);
      if (!peor_dentro || di->k < peor_dentro->k) peor_dentro = di;
    }
    if (peor_dentro) {
      r.MomentoRiostraZapata = peor_dentro->M;
      r.MuRiostraZapata = peor_dentro->Mu;
    }
    const auto menor = [&](double Sentido::*k) {
      return *std::min_element(sentidos.begin(), sentidos.end(),
                               [k](const Sentido& x, const Sentido& y) { return x.*k < y.*k; });
    };
    const Sentido flexion = e.riostra ? servicio : menor(&Sentido::kf);
    const Sentido cortante = menor(&Sentido::kv);
    r.MomentoViga = flexion.M;
    r.Mu_v = flexion.Mu;
    r.kf = flexion.kf;
    const double kf_viga = flexion.kf;
    const double W = e.N + tiro + peso;
    PlantaConVigas(e, R, W, r);
    r.TiroRiostra = tiro;
    if (tiro > e.N0 * e.cuota_permanente + peso) r.avisos.push_back({kAvisoVecinoLevanta, {}});
    if (v.b < kLadoVigaMin) r.avisos.push_back({kAvisoAnchoViga, {}});
    if (v.h < kLadoVigaMin) r.avisos.push_back({kAvisoCantoViga, {}});
    double a_ef = a;
    if (e.riostra) {
      // The moment the tie beam cannot take stays with the footing: about
      // the footing's centre the column's offset leaves (R - N - T) ecc
      // (R ecc = N L - Mx), which a beam delivering all of R - N cancels.
      r.MomentoRiostra = std::max(0.0, std::fabs(servicio.M) - servicio.Mu) / g;
      r.MomResViga = std::min(std::fabs(servicio.M), servicio.Mu);
      r.kf = 1;
      r.e_riostra = std::fabs(ecc * (R_N - tiro) / W);
      a_ef = a - 2 * r.e_riostra;
      if (!(a_ef > 0)) return Rechazo(p, {kRechazoExcentricidad, {}});
      r.LadoEfectivoX = a_ef;
    }
    // The beam's coefficient is the footing's bars' inside where they take
    // less than the beam passes.
    if (peor_dentro) r.kf = std::min(r.kf, peor_dentro->k);
    r.SigTerreno = W / (a_ef * b);
    r.coef_terreno = e.SigAdm / r.SigTerreno;
    r.CortanteViga = cortante.V;
    r.aplastamiento_viga = std::any_of(sentidos.begin(), sentidos.end(),
                                       [](const Sentido& s) { return s.cv.aplastamiento; });
    r.Vcu = cortante.cv.Vcu;
    r.Vsu = cortante.cv.Vsu;
    r.kv = cortante.kv;

    // The footing works across the beam, its cantilevers along b, under
    // the factored net reaction (own weight left out): the column's load and
    // the beam's force in the arrangement that loads the footing most, N
    // factored and a moment that relieves it (Mx > 0) at 1.0, whichever
    // sense that force takes there (a service push may be a design pull). A
    // tie beam hands on no more of it than its bars bend under, as in its
    // own check. Factoring the tie's service share took the relief at
    // gamma: less than the column's load and the pull the beam is sized for.
    const double Rzap_d = g * e.N + entrega(fv.neta);
    // What the beam does not hand on stays with the footing as the moment
    // ecc (V - Vd) about its centre, on the design loads with the
    // footing's weight factored: the soil's block narrows to a - 2 e_d. A
    // relieving moment at 1.0 leaves the beam more it cannot deliver than
    // the service pull does, and one at gamma a longer push for the same
    // reaction: the narrower block of the two, and the service one, bears
    // the pressure. The push's own arrangement, N and the weight at 1.0 and
    // the moment at gamma, leaves the most push undelivered on the least
    // load: its block, the narrowest, may bear the highest pressure well
    // before those loads overturn the footing. A block of no width: those
    // loads overturn the footing.
    r.sigma_d = Rzap_d / (a_ef * b);
    struct Disposicion {
      double V, gN;
      bool empuje;
    };
    std::vector<Disposicion> disposiciones{{fv.neta, g, false}};
    if (e.Mx > 0) disposiciones.push_back({fv.neta + (1.0 - g) * e.Mx / ecc, g, false});
    if (fv.empuje < 0) disposiciones.push_back({fv.empuje, 1.0, true});
    for (const Disposicion& k : disposiciones) {
      if (!e.riostra) break;
      const double Vd = entrega(k.V), Rk = k.gN * e.N + Vd, Wk = Rk + k.gN * peso;
      if (!(Wk > 0)) return Rechazo(p, {kRechazoExcentricidad, {}});
      const double ed = ecc * (k.V - Vd) / Wk, ad = a - 2 * std::fabs(ed);
      if (!(ad > 0)) return Rechazo(p, {kRechazoExcentricidad, {}});
      const double sigma = Rk / (ad * b);
      if (sigma > r.sigma_d) r.presion_empuje = k.empuje;
      r.sigma_d = std::max(r.sigma_d, sigma);
    }
    r.rigida = rigida;
    r.Fyd = fyd_zapata;
    const double A1 = Area(e.armX), A2 = Area(e.armY);
    r.TraccionArmZap1 = A1 * r.Fyd;
    r.TraccionArmZap2 = A2 * r.Fyd;
    double coef_flexion = 0;
    if (r.rigida) {
      const double R1 = Rzap_d / 2, x1 = b / 4;
      r.TraccionDiseno = TiranteBiela(R1, R1 * x1, v.b, d);
      r.CoefZapata = coef_flexion = Coef(r.TraccionArmZap1, r.TraccionDiseno);
      r.td_coef = r.TraccionDiseno;
      r.capacidad_coef = r.TraccionArmZap1;
    } else {
      const double vuelo = std::max(0.0, (b - v.b) / 2), Ls = vuelo + 0.15 * v.b;
      // The bars spread over the whole width a, the pressure reaches its
      // peak sigma_d over the contact width a - 2e': the most loaded strip
      // decides, so the peak is taken over the width the bars serve.
      const double q = r.sigma_d * a;  // per metre along b
      r.MomentoZapata = r.Md_y = q * Ls * Ls / 2;
      r.V1_y = q * vuelo;
      r.CortanteZapY = q * std::max(0.0, vuelo - d);
      r.Mu_y = Peritaje(Seccion(e, a, h, e.recub, r.Fyd), r.TraccionArmZap1, 0.0, kFuente).Mu;
      const double R1 = Rzap_d / 2, x1 = b / 4;
      r.TraccionDiseno = r.td_coef = R1 / (0.85 * d) * (x1 - 0.25 * v.b);
      r.capacidad_coef = A1 * std::min(e.Fyd, kFydTirante);
      coef_flexion = std::min(Coef(r.Mu_y, r.Md_y),
                              CoefTiranteFlexible(A1, e.Fyd, r.TraccionDiseno));
      r.Vu1_y = CortanteAgotamientoAlma(e.Fcd, a, d);
      r.CortanteResZapY = CortanteSinCercos(a, d, e.Fck, A1 / (a * d), e.ehe);
      // A flexible footing without shear reinforcement fails by shear as
      // surely as by bending: the box shows the weaker of the two.
      r.CoefZapata = std::min(coef_flexion, Coef(r.CortanteResZapY, r.CortanteZapY));
      if (r.CortanteResZapY < r.CortanteZapY) r.avisos.push_back({kAvisoCortanteZapata, {}});
      if (r.Vu1_y < r.V1_y) r.avisos.push_back({kAvisoCompresionZapata, {}});
    }

    // The minimum ratio is of the whole section (EHE art. 42.3.5), as the
    // centred and corner footings take it.
    const double rho_min = RhoMin(e);
    AvisoMinimo(r, kAvisoMinimoX, r.TraccionArmZap2, rho_min * b * h * r.Fyd);
    AvisoMinimo(r, kAvisoMinimoY, r.TraccionArmZap1, rho_min * a * h * r.Fyd);
    // Unrounded, as the centred and corner footings compare: 0.997 fails
    // though its box shows 1.
    if (r.coef_terreno < 1) r.avisos.push_back({kAvisoTerreno, {}});
    if (coef_flexion < 1) r.avisos.push_back({kAvisoZapata, {}});
    if (e.riostra ? r.kf <= 1 : kf_viga <= 1)
      r.avisos.push_back({e.riostra ? kAvisoRiostra : kAvisoFlexionViga, {}});
    if (tira_corto) r.avisos.push_back({kAvisoRiostraZapata, {}});
    if (empuja_corto)
      r.avisos.push_back({e.riostra ? kAvisoRiostraZapataEmpuje : kAvisoVigaEmpujaZapata, {}});
    if (r.kv < 1) r.avisos.push_back({kAvisoCortanteViga, {}});
    return Cierra(r);
  });
}

ResultadoZapata CalcZapEsquina(const EntradaZapata& e) {
  const Posicion p = Posicion::Esquina;
  if (Aviso a = RechazoComun(e); a.msg) return Rechazo(p, a);
  for (const Viga* v : {&e.vigaX, &e.vigaY})
    if (Aviso a = RechazoViga(*v, kRecubVigaEsquina); a.msg) return Rechazo(p, a);
  const double a = e.a, b = e.b, h = e.h, Lx = e.vigaX.L, Ly = e.vigaY.L;
  // Each neighbour beyond the footing keeps ex/Lx + ey/Ly - 1 > 0.
  if (Lx <= a || Ly <= b) return Rechazo(p, {kRechazoEsquina, {}});

  return Protegido(p, [&]() -> ResultadoZapata {
    ResultadoZapata r;
    Comun(p, e, r);
    const double g = e.coef_may, d = r.d;
    for (const auto& [viga, lado] : {std::pair{&e.vigaX, kVigaX}, std::pair{&e.vigaY, kVigaY}}) {
      if (viga->b < kLadoVigaMin) r.avisos.push_back({kAvisoAnchoViga, {lado}});
      if (viga->h < kLadoVigaMin) r.avisos.push_back({kAvisoCantoViga, {lado}});
    }
    // The column's axis a0/2 and b0/2 in from the footing's corner, as the
    // edge footing stands its column; each beam's force from the moments
    // about the line through the other beam's neighbour. Taking the axis at
    // the corner itself moved the footing's centre a0/2 towards each
    // neighbour: a reaction that balanced another column than the one
    // typed.
    const double ex = Lx - a / 2 + e.a0 / 2, ey = Ly - b / 2 + e.b0 / 2;
    const double R = e.N / (ex / Lx + ey / Ly - 1);
    const double W = R + a * b * h * kPesoHormigon;
    PlantaConVigas(e, R, W, r);
    r.SigTerreno = W / (a * b);
    r.coef_terreno = e.SigAdm / r.SigTerreno;
    r.MomentoRiostra = e.Mx;
    // Each beam lifts its neighbour by what the corner's reaction leaves
    // beyond the column, R ey/Ly - N = R (a - a0)/(2 Lx) along X (and the
    // mirror along Y); only the neighbour's permanent load holds it down.
    r.TiroVecinoX = R * ey / Ly - e.N;
    r.TiroVecinoY = R * ex / Lx - e.N;
    if (r.TiroVecinoX > e.N0 * e.cuota_permanente) r.avisos.push_back({kAvisoVecinoLevanta, {kVigaX}});
    if (r.TiroVecinoY > e.N0y * e.cuota_permanente) r.avisos.push_back({kAvisoVecinoLevanta, {kVigaY}});

    // The footing bends both ways under the factored net reaction.
    const bool a_mayor = a >= b;
    const double Lmax = a_mayor ? a : b, Lmin = a_mayor ? b : a, c = a_mayor ? e.a0 : e.b0;
    r.sigma_d = g * R / (a * b);
    r.MomentoZapata = r.sigma_d * Lmax * Lmax / 4.8 * Lmin;
    r.TraccionDiseno = r.MomentoZapata / (0.9 * d);
    const double vuelo = std::max(0.0, Lmax - c);
    const double V1 = r.sigma_d * Lmin * vuelo, V2 = r.sigma_d * Lmin * std::max(0.0, vuelo - d);
    const double A1 = Area(e.armX), A2 = Area(e.armY);
    const double rho = std::min(A1 / (a * h), A2 / (b * h));
    const double Vu1 = CortanteAgotamientoAlma(e.Fcd, Lmin, d);
    const double Vu2 = CortanteSinCercos(Lmin, d, e.Fck, rho, e.ehe);
    (a_mayor ? r.V1_x : r.V1_y) = V1;
    (a_mayor ? r.CortanteZapX : r.CortanteZapY) = V2;
    (a_mayor ? r.Vu1_x : r.Vu1_y) = Vu1;
    (a_mayor ? r.CortanteResZapX : r.CortanteResZapY) = Vu2;
    if (Vu2 < V2) r.avisos.push_back({kAvisoCortanteZapata, {}});
    if (Vu1 < V1) r.avisos.push_back({kAvisoCompresionZapata, {}});

    // Beams.
    r.CortanteVigaX = (R * ey / Ly - e.N) * g;
    r.MomentoVigaX = r.CortanteVigaX * (ex - a / 2);
    r.CortanteViga = (R * ex / Lx - e.N) * g;
    r.MomentoViga = r.CortanteViga * (ey - b / 2);
    bool aplastamiento = false;
    const auto Comprueba = [&](const Viga& v, double M, double V, double& kf, double& kv) {
      const ChequeoViga cv = CortanteViga(e, v, M, V, kRecubVigaEsquina);
      aplastamiento = aplastamiento || cv.aplastamiento;
      kv = Coef(cv.Vcu + cv.Vsu, std::fabs(V));
      kf = Coef(MuViga(e, v, M, kRecubVigaEsquina), std::fabs(M));
    };
    Comprueba(e.vigaX, r.MomentoVigaX, r.CortanteVigaX, r.kf, r.kv);
    Comprueba(e.vigaY, r.MomentoViga, r.CortanteViga, r.kfy, r.kvy);
    // Each pull goes on bending the footing along its beam on the beam's
    // top bars: cut across the whole footing t in from its inner edge, the
    // pull on its lever plus t and the net reaction g R spread over the
    // side, M = V (brazo + t) - (g R / lado) t^2/2, largest at t = V lado /
    // (g R), no nearer the column than its face. Where the footing is no
    // deeper than the beam, that outgrows the inner edge's moment, and the
    // beam shows the section that decides.
    const auto Dentro = [&](const Viga& v, double lado, double pilar, double& M, double V,
                            double& kf) {
      if (!(V > 0) || !(g * R > 0)) return;
      const double t = std::min(V * lado / (g * R), lado - pilar);
      const double Mi = M + V * t - g * R / lado * t * t / 2;
      Viga dentro = v;
      dentro.h = std::max(h, v.h);
      const double k = Coef(MuViga(e, dentro, Mi, kRecubVigaEsquina), Mi);
      if (k < kf) {
        M = Mi;
        kf = k;
      }
    };
    Dentro(e.vigaX, a, e.a0, r.MomentoVigaX, r.CortanteVigaX, r.kf);
    Dentro(e.vigaY, b, e.b0, r.MomentoViga, r.CortanteViga, r.kfy);
    r.aplastamiento_viga = aplastamiento;

    r.Fyd = e.Fyd;
    r.TraccionArmZap1 = A1 * e.Fyd;
    r.TraccionArmZap2 = A2 * e.Fyd;
    // Both directions bend: the weaker set decides.
    r.capacidad_coef = std::min(r.TraccionArmZap1, r.TraccionArmZap2);
    r.td_coef = r.TraccionDiseno;
    r.CoefZapata = Coef(r.capacidad_coef, r.TraccionDiseno);

    const double rho_min = RhoMin(e);
    AvisoMinimo(r, kAvisoMinimoX, r.TraccionArmZap2, rho_min * b * h * e.Fyd);
    AvisoMinimo(r, kAvisoMinimoY, r.TraccionArmZap1, rho_min * a * h * e.Fyd);
    if (r.coef_terreno < 1) r.avisos.push_back({kAvisoTerreno, {}});
    if (r.CoefZapata < 1) r.avisos.push_back({kAvisoZapata, {}});
    if (r.kf < 1 || r.kfy < 1) r.avisos.push_back({kAvisoFlexionViga, {}});
    if (r.kv < 1 || r.kvy < 1) r.avisos.push_back({kAvisoCortanteViga, {}});
    return Cierra(r);
  });
}

ResultadoZapata CalcZapata(const EntradaZapata& e) {
  switch (e.posicion) {
    case Posicion::Borde:
      return CalcZapBorde(e);
    case Posicion::Esquina:
      return CalcZapEsquina(e);
    case Posicion::Centro:
      break;
  }
  return CalcZapCentral(e);
}

std::optional<std::string> EquilibrioZapata(const EntradaZapata& e, const ResultadoZapata& r) {
  const double peso = e.a * e.b * e.h * kPesoHormigon;
  switch (e.posicion) {
    case Posicion::Centro: {
      // About the footing's centre; the footing is symmetric about its
      // column, so each moment stands on the side its magnitude says, and
      // the effective area's centre is the soil's resultant.
      const double a1 = r.LadoEfectivoX, b1 = r.LadoEfectivoY;
      return CotaEquilibrio({{e.N, 0, 0}, {peso, 0, 0}}, std::fabs(e.Mx), std::fabs(e.My),
                            {{r.SigTerreno * a1 * b1, (e.a - a1) / 2, (e.b - b1) / 2}});
    }
    case Posicion::Borde: {
      // Along the beam from the neighbour's axis: the column at L, the
      // footing's centre at L - a/2 + a0/2, the neighbour holding the beam
      // down at 0. The soil's resultant leaves the centre towards the
      // column by what a tie beam cannot deliver (the effective width's
      // half loss), towards the neighbour where the column's moment
      // overturns the other way.
      const double L = e.vigaX.L, centro = L - e.a / 2 + e.a0 / 2;
      const double lado = r.R - e.N - r.TiroRiostra >= 0 ? 1.0 : -1.0;
      const double suelo = r.SigTerreno * r.LadoEfectivoX * e.b;
      return CotaEquilibrio({{e.N, L, 0}, {peso, centro, 0}, {r.TiroRiostra, 0, 0}}, -e.Mx, 0,
                            {{suelo, centro + lado * (e.a - r.LadoEfectivoX) / 2, 0}});
    }
    case Posicion::Esquina: {
      // The column's axis at the origin, a0/2 and b0/2 in from the
      // footing's corner; the neighbours along the beams at Lx and Ly.
      const double xc = e.a / 2 - e.a0 / 2, yc = e.b / 2 - e.b0 / 2;
      return CotaEquilibrio({{e.N, 0, 0},
                             {peso, xc, yc},
                             {r.TiroVecinoX, e.vigaX.L, 0},
                             {r.TiroVecinoY, 0, e.vigaY.L}},
                            0, 0, {{r.SigTerreno * e.a * e.b, xc, yc}});
    }
  }
  return std::nullopt;
}

std::optional<std::string> TirantesZapata(const EntradaZapata& e, const ResultadoZapata& r) {
  if (!r.calculado || e.posicion != Posicion::Centro || !(e.N > 0)) return std::nullopt;
  // Each direction from its loaded edge: the design resultant |M|/N inside
  // the centre line (the footing's weight loads no cantilever).
  const double V = e.coef_may * e.N, d = e.h - e.recub;
  struct Direccion {
    const char* que;
    double Td, lado, pilar, M;
  } direcciones[] = {{"tie along X", r.Td_x, e.a, e.a0, e.Mx}, {"tie along Y", r.Td_y, e.b, e.b0, e.My}};
  for (const Direccion& k : direcciones) {
    const LeyPlanaCota ley{k.lado, V, k.lado / 2 - std::fabs(k.M) / e.N};
    const double minimo = TiranteMinimoCota(ley, k.lado / 2, k.pilar, d);
    if (!(k.Td >= (1 - 0.005) * minimo - 1e-9))
      return std::string(k.que) + " " + FormatoDec2Punto(k.Td) + " t below the plane pressure's " +
             FormatoDec2Punto(minimo) + " t";
  }
  return std::nullopt;
}

namespace {
// An edge beam's coefficient within what takes its moment inside the
// footing, from the statics of the typed loads summed on the column's
// side of each section (the window sums the inner edge's): a centring
// beam's whole design force `P` (t; a pull > 0, a push < 0), a tie beam's
// the least one (over the lever `brazo`) its stretched layer delivers,
// by the grade's code figure, the control level's strengths and the 0.85
// fcd block in either edition, no deeper than d/2 (within every grade's
// limit block), gives a moment never above the window's; the most the bars take by the code's
// figures: under a pull the beam's top bars over the deeper of the footing and the beam, under a
// push the footing's bottom bars along the beam over its width. A pull's loads factor N and the
// weight, a push's the moment only.
std::optional<std::string> CotaRiostraDentro(const EntradaZapata& e, double coef, double P,
                                             double brazo, bool riostra) {
  const Viga& v = e.vigaX;
  const bool tira = P > 0;
  const double g = e.coef_may, a = e.a, a0 = e.a0, gN = tira ? g : 1.0;
  const bool reducido = e.control == 0;
  const double fyd = (EsB400S(e.Fyk) ? 40000.0 : 50000.0) / 1.15 * (reducido ? 0.75 : 1.0);
  const double fc = reducido ? std::min(1000.0, e.Fck / 1.5) : e.Fck / 1.5;
  const double dv = v.h - e.recub, qv = 0.85 * fc * v.b;
  if (!(dv > 0) || !(qv > 0) || P == 0 || !(brazo > 0)) return std::nullopt;
  const double Tv = std::min(Area(tira ? v.traccion : v.compresion) * fyd, qv * dv / 2);
  const double Vd =
      riostra ? P * std::min(1.0, Tv * (dv - Tv / (2 * qv)) / (std::fabs(P) * brazo)) : P;
  const double peso = a * e.b * e.h * kPesoHormigon;
  const double Mxd = (tira == (e.Mx > 0) ? 1.0 : g) * e.Mx;
  const double ecc = v.L + a0 / 2 - a / 2, Wd = gN * (e.N + peso) + Vd;
  const double e_d = (gN * e.N * (a - a0) / 2 - Mxd - Vd * ecc) / Wd;
  const double a_d = a - 2 * std::fabs(e_d), ini = e_d >= 0 ? 0.0 : a - a_d;
  // Loads the soil cannot balance leave no statics to hold it to.
  if (!(a_d > 0) || !(Wd > 0)) return std::nullopt;
  double M = 0;
  constexpr int kSecciones = 400;
  for (int i = 0; i <= kSecciones; ++i) {
    const double x = a0 + (a - a0) * i / kSecciones;
    const double apoyo = std::clamp(x - ini, 0.0, a_d);
    const double m = gN * e.N * (x - a0 / 2) + gN * peso / a * x * x / 2 -
                     Wd / a_d * apoyo * (x - ini - apoyo / 2) - Mxd;
    M = tira ? std::max(M, m) : std::min(M, m);
  }
  M = std::fabs(M);
  const double Mu =
      tira ? MomentoUltimoMaximoCota(v.b, std::max(e.h, v.h), e.recub, Area(v.traccion),
                                     Area(v.compresion), e.Fyk, e.Fck)
           : MomentoUltimoMaximoCota(e.b, e.h, e.recub, Area(e.armY), 0.0, e.Fyk, e.Fck);
  if (M > 0 && coef > Mu / M * (1 + 0.005) + 1e-9)
    return std::string(tira ? "beam's bending coefficient " : "beam's push: coefficient ") +
           FormatoDec2Punto(coef) +
           (tira ? " above its top bars' " : " above the footing's bottom bars' ") +
           FormatoDec2Punto(Mu / M) + " inside the footing (" + FormatoDec2Punto(Mu) +
           " t·m against " + FormatoDec2Punto(M) + " t·m from a force of " + FormatoDec2Punto(Vd) +
           " t)";
  return std::nullopt;
}

// A tie beam's push with N and the footing's weight at 1.0 and a
// relieving moment at gamma: what its bottom bars cannot hand on (the
// most they take by the code's figures, compressed bars too, over the
// lever L - a + a0/2) stays with the footing as ecc (V - Vd) about its
// centre, on N - Vd plus the weight: the soil bears N - Vd on a - 2 e3.
// The most the bars take leaves the widest block. Nothing without a tie
// beam's push; a block of no width where those loads overturn it.
struct BloqueCota {
  double R = 0, ancho = 0;
};
std::optional<BloqueCota> BloqueEmpujeCota(const EntradaZapata& e) {
  const Viga& v = e.vigaX;
  const double g = e.coef_may, L = v.L, ecc = L - e.a / 2 + e.a0 / 2, brazo = ecc - e.a / 2;
  if (!e.riostra || !(brazo > 0)) return std::nullopt;
  const double V = (e.N * (L - ecc) - (e.Mx > 0 ? g : 1.0) * e.Mx) / ecc;
  if (!(V < 0)) return std::nullopt;
  const double Vd = std::min(-V, MomentoUltimoMaximoCota(v.b, v.h, e.recub, Area(v.compresion),
                                                         Area(v.traccion), e.Fyk, e.Fck) /
                                     brazo);
  const double R = e.N - Vd, W = R + e.a * e.b * e.h * kPesoHormigon;
  return BloqueCota{R, W > 0 ? e.a - 2 * ecc * (-V - Vd) / W : 0.0};
}

// A flexible edge footing's cantilevers across its beam (v > 2h, the
// beam's width for the column's), bent over the cantilever plus 0.15 of
// the beam's width (EHE art. 58.4.2.1.1) by a block's R/(ancho b) over the
// width a; nothing where the footing is rigid.
std::optional<double> VueloFlexibleBajoVigaCota(const EntradaZapata& e) {
  const double vuelo = (e.b - e.vigaX.b) / 2;
  if (!(vuelo > 2 * e.h)) return std::nullopt;
  return vuelo + 0.15 * e.vigaX.b;
}
double MomentoBloqueBajoVigaCota(const EntradaZapata& e, double Ls, double R, double ancho) {
  return R / (ancho * e.b) * e.a * Ls * Ls / 2;
}
// The most the bars across the beam take, by the code's figures.
double MomentoBarrasBajoVigaCota(const EntradaZapata& e) {
  return MomentoUltimoMaximoCota(e.a, e.h, e.recub, Area(e.armX), 0, e.Fyk, e.Fck);
}

// The footing across an edge beam: its cantilevers along b carry, by the
// statics of the footing and the beam, the column's factored load and the
// beam's force in the arrangement that loads the footing most (N at
// gamma, the moment at 1.0 where it relieves, Mx > 0, at gamma where it
// adds), a tie beam's pull no more than the least its top bars take by the
// code's figures over its lever, a push whole. That reaction spread
// evenly across b, about the beam, gives the tie its least force
// (TiranteMinimoCota, the beam's width for the column's), and the bars
// "X:" take no more than their area at the grade's fyd, 400 N/mm2 at most
// in a tie (EHE art. 58.4.1.1). The coefficient above it by more than
// 0.5 %, or nothing.
std::optional<std::string> CotaZapataBajoViga(const EntradaZapata& e, double coef) {
  const Viga& v = e.vigaX;
  const double g = e.coef_may, L = v.L, ecc = L - e.a / 2 + e.a0 / 2, brazo = ecc - e.a / 2;
  const double d = e.h - e.recub;
  if (!(brazo > 0) || !(d > 0)) return std::nullopt;
  double V = (g * e.N * (L - ecc) - (e.Mx > 0 ? 1.0 : g) * e.Mx) / ecc;
  if (e.riostra && V > 0)
    V = std::min(V, MomentoUltimoMinimoCota(v.b, v.h, e.recub, Area(v.traccion), e.Fyk, e.Fck,
                                            e.control == 0) /
                        brazo);
  const double Rd = g * e.N + V;
  if (!(Rd > 0)) return std::nullopt;
  const double Td = TiranteMinimoCota(LeyPlanaCota{e.b, Rd, e.b / 2}, e.b / 2, v.b, d);
  const double T = Area(e.armX) * std::min((EsB400S(e.Fyk) ? 40000.0 : 50000.0) / 1.15, 40000.0);
  const auto cifra = [](double x) { return FormatoDec2Punto(x); };
  if (Td > 0 && coef > T / Td * (1 + 0.005) + 1e-9)
    return "footing across the beam: coefficient " + cifra(coef) + " above its bars' " +
           cifra(T / Td) + " (" + cifra(T) + " t against a tie of " + cifra(Td) +
           " t from a reaction of " + cifra(Rd) + " t)";
  // A flexible footing's cantilevers across the beam bend under Rd on the
  // soil's block: what a tie beam cannot hand on of the design pull stays
  // with the footing as the moment ecc (V - Vd) about its centre, on Rd
  // plus the factored weight, and narrows the block to a - 2 e_d. The most
  // the beam's bars take (by the code's figures, compressed bars too) over
  // its lever leaves the least of it; the bars across at the grade's fyd
  // over the block of the higher plateau take the most. Bent by that block
  // or the push's, whichever bends them more, they show no coefficient
  // above that ratio.
  const std::optional<double> Ls = VueloFlexibleBajoVigaCota(e);
  if (!Ls) return std::nullopt;
  const double vuelo = (e.b - v.b) / 2;
  const double V0 = (g * e.N * (L - ecc) - (e.Mx > 0 ? 1.0 : g) * e.Mx) / ecc;
  double ed = 0;
  if (e.riostra && V0 > 0) {
    const double Vmax = std::min(V0, MomentoUltimoMaximoCota(v.b, v.h, e.recub, Area(v.traccion),
                                                             Area(v.compresion), e.Fyk, e.Fck) /
                                         brazo);
    ed = ecc * (V0 - Vmax) / (g * e.N + Vmax + g * e.a * e.b * e.h * kPesoHormigon);
  }
  const double ancho = e.a - 2 * ed;
  if (!(ancho > 0)) return std::nullopt;
  double Md = MomentoBloqueBajoVigaCota(e, *Ls, Rd, ancho), R = Rd, B = ancho;
  if (const std::optional<BloqueCota> k = BloqueEmpujeCota(e)) {
    if (!(k->ancho > 0))
      return "footing across the beam: calculated though its push's loads overturn it (" +
             cifra(k->R) + " t on the soil, the block " + cifra(k->ancho) + " m wide)";
    const double Md3 = MomentoBloqueBajoVigaCota(e, *Ls, k->R, k->ancho);
    if (Md3 > Md) {
      Md = Md3;
      R = k->R;
      B = k->ancho;
    }
  }
  const double Mu = MomentoBarrasBajoVigaCota(e);
  if (Md > 0 && coef > Mu / Md * (1 + 0.005) + 1e-9)
    return "flexible footing across the beam: coefficient " + cifra(coef) + " above its bars' " +
           cifra(Mu / Md) + " (" + cifra(Mu) + " t·m against " + cifra(Md) + " t·m from " +
           cifra(R) + " t on a block " + cifra(B) + " m wide)";
  // Nor above its shear without stirrups (EHE art. 44.2.3.2.1, and 63 for
  // footings): the same block's pressure over the width a from d beyond
  // the beam's face to the edge, against 0.12 xi (100 rho fck)^(1/3) a d,
  // xi = 1 + (200/d)^(1/2) (d in mm; EHE-08's cap of 2 left off, to the
  // bound's side), rho of the bars across, 0.02 at most; under EHE-08 no
  // less than 0.05 xi^(3/2) fck^(1/2) a d (N/mm2 x 100 = t/m2).
  const double V2 = R / (B * e.b) * e.a * std::max(0.0, vuelo - d);
  const double xi = 1 + std::sqrt(0.2 / d), fck = e.Fck / 100;
  const double rho = std::min(Area(e.armX) / (e.a * d), 0.02);
  double Vcu = 100 * 0.12 * xi * std::cbrt(100 * rho * fck) * e.a * d;
  if (e.ehe == 2008) Vcu = std::max(Vcu, 100 * 0.05 * std::pow(xi, 1.5) * std::sqrt(fck) * e.a * d);
  if (!(V2 > 0) || !(coef > Vcu / V2 * (1 + 0.005) + 1e-9)) return std::nullopt;
  return "flexible footing across the beam: coefficient " + cifra(coef) + " above its shear's " +
         cifra(Vcu / V2) + " (" + cifra(Vcu) + " t without stirrups against " + cifra(V2) +
         " t at d from the beam's face)";
}
}  // namespace

std::optional<double> FiguraZapataBajoEmpuje(const EntradaZapata& e) {
  if (e.posicion != Posicion::Borde) return std::nullopt;
  const std::optional<double> Ls = VueloFlexibleBajoVigaCota(e);
  if (!Ls) return std::nullopt;
  const std::optional<BloqueCota> k = BloqueEmpujeCota(e);
  if (!k || !(k->ancho > 0) || !(k->R > 0)) return std::nullopt;
  return MomentoBarrasBajoVigaCota(e) / MomentoBloqueBajoVigaCota(e, *Ls, k->R, k->ancho);
}

bool EmpujeGobiernaFlexionViga(const ResultadoZapata& r) {
  return r.MomentoViga < 0 || (r.MomentoRiostraZapata < 0 &&
                               Coef(r.MuRiostraZapata, -r.MomentoRiostraZapata) <= r.kf);
}

std::optional<std::string> RiostrasZapata(const EntradaZapata& e, const ResultadoZapata& r) {
  if (!r.calculado || e.posicion == Posicion::Centro) return std::nullopt;
  const double g = e.coef_may;
  // The most the beam takes with the layer a force stretches: a pull
  // towards the neighbour lifts the beam's end there, so the traction bars
  // (the top layer over the footing) pull; a push the other layer.
  const auto Mu = [&](const Viga& v, double P, double recub) {
    const Barras& t = P >= 0 ? v.traccion : v.compresion;
    const Barras& c = P >= 0 ? v.compresion : v.traccion;
    return MomentoUltimoMaximoCota(v.b, v.h, recub, Area(t), Area(c), e.Fyk, e.Fck);
  };
  const auto cifra = [](double x) { return FormatoDec2Punto(x); };
  // Each beam's forces from the statics of the typed loads, never the
  // window's: at an edge the column's N on its offset L - ecc from the
  // footing's centre and its moment Mx, over ecc; the design pull with N
  // factored and Mx only where it adds (Mx < 0), the push with Mx
  // factored where it pushes (Mx > 0) and N not; at a corner R = N / (1 -
  // xc/Lx - yc/Ly) and each beam the share R xc/Lx, R yc/Ly it holds
  // down (xc, yc the footing's centre off the column's axis).
  struct Tramo {
    const char* que;
    const Viga& v;
    double servicio;             // the service pull (t)
    std::vector<double> diseno;  // its design forces of each sense (t)
    double brazo, recub, coef;
    double lado = 0, pilar = 0, reaccion = 0;  // a corner's side along it, column, R
  };
  std::vector<Tramo> tramos;
  if (e.posicion == Posicion::Borde) {
    const double L = e.vigaX.L, ecc = L - e.a / 2 + e.a0 / 2, p = e.N * (L - ecc);
    if (!(ecc > 0)) return std::nullopt;
    const double tira = (g * p - (e.Mx < 0 ? g : 1.0) * e.Mx) / ecc;
    const double empuja = (p - (e.Mx > 0 ? g : 1.0) * e.Mx) / ecc;
    std::vector<double> d;
    if (tira > 0) d.push_back(tira);
    if (empuja < 0) d.push_back(empuja);
    tramos.push_back({"beam", e.vigaX, (p - e.Mx) / ecc, d, ecc - e.a / 2, e.recub, r.kf});
    if (auto m = CotaZapataBajoViga(e, r.CoefZapata)) return m;
  } else {
    const double xc = (e.a - e.a0) / 2, yc = (e.b - e.b0) / 2;
    const double Lx = e.vigaX.L, Ly = e.vigaY.L, R = e.N / (1 - xc / Lx - yc / Ly);
    const double Tx = R * xc / Lx, Ty = R * yc / Ly;
    tramos.push_back({"beam X",
                      e.vigaX,
                      Tx,
                      {g * Tx},
                      Lx - e.a + e.a0 / 2,
                      kRecubVigaEsquina,
                      r.kf,
                      e.a,
                      e.a0,
                      R});
    tramos.push_back({"beam Y",
                      e.vigaY,
                      Ty,
                      {g * Ty},
                      Ly - e.b + e.b0 / 2,
                      kRecubVigaEsquina,
                      r.kfy,
                      e.b,
                      e.b0,
                      R});
  }
  for (const Tramo& t : tramos) {
    if (!(t.brazo > 0)) continue;
    for (const double P : t.diseno) {
      if (P == 0) continue;
      const double Mmax = Mu(t.v, P, t.recub), Md = std::fabs(P) * t.brazo;
      if (e.posicion == Posicion::Borde && e.riostra) {
        // A tie beam hands the footing the share of the service pull its
        // bars bend under, in the service pull's sense; inside the footing
        // each sense its design arrangements give bends it.
        const double tope = std::fabs(t.servicio) * std::min(1.0, Mmax / Md);
        if ((P > 0) == (t.servicio > 0) && std::fabs(r.TiroRiostra) > tope * (1 + 0.005) + 1e-9)
          return std::string("tie beam's pull ") + cifra(r.TiroRiostra) + " t above the " +
                 cifra(tope) + " t its bars take (" + cifra(Mmax) + " t·m against " + cifra(Md) +
                 " t·m from " + cifra(P) + " t on " + cifra(t.brazo) + " m)";
        if (auto m = CotaRiostraDentro(e, t.coef, P, t.brazo, true)) return m;
        continue;
      }
      if (t.coef > Mmax / Md * (1 + 0.005) + 1e-9)
        return std::string(t.que) + "'s bending coefficient " + cifra(t.coef) +
               " above its bars' " + cifra(Mmax / Md) + " (" + cifra(Mmax) + " t·m against " +
               cifra(Md) + " t·m)";
      // A centring beam's whole force bends the footing along it too.
      if (e.posicion == Posicion::Borde)
        if (auto m = CotaRiostraDentro(e, t.coef, P, t.brazo, false)) return m;
      // At a corner, cut across the whole footing s in from its inner
      // edge: the pull on its lever plus s against the net reaction g R
      // spread over the side, on the top bars over the deeper section.
      if (e.posicion == Posicion::Esquina && P > 0 && t.lado > t.pilar) {
        double Mi = 0;
        constexpr int kSecciones = 400;
        for (int i = 0; i <= kSecciones; ++i) {
          const double s = (t.lado - t.pilar) * i / kSecciones;
          Mi = std::max(Mi, P * (t.brazo + s) - g * t.reaccion / t.lado * s * s / 2);
        }
        const double Mui =
            MomentoUltimoMaximoCota(t.v.b, std::max(e.h, t.v.h), t.recub, Area(t.v.traccion),
                                    Area(t.v.compresion), e.Fyk, e.Fck);
        if (Mi > 0 && t.coef > Mui / Mi * (1 + 0.005) + 1e-9)
          return std::string(t.que) + "'s bending coefficient " + cifra(t.coef) +
                 " above its top bars' " + cifra(Mui / Mi) + " inside the footing (" + cifra(Mui) +
                 " t·m against " + cifra(Mi) + " t·m)";
      }
    }
  }
  return std::nullopt;
}

}  // namespace zv::zapata
