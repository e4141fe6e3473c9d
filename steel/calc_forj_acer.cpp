#include "steel/calc_forj_acer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "core/clase_acero.h"
#include "core/cota_continuidad.h"
#include "core/cte_combinacion.h"
#include "core/materiales.h"
#include "core/numeros.h"
#include "core/vano_isostatico.h"
#include "core/veredicto.h"
#include "steel/calc_viga_met.h"

namespace zv::acero {

namespace {

// Largest magnitude any number of the input may have: far beyond any
// building, small enough that fourth powers of lengths stay finite.
constexpr double kForjAcerMaximo = 1e6;
constexpr double kForjAcerLuzMinima = 0.01;  // m
// Partial factors: permanent loads (CTE DB SE table 4.1) and steel (CTE DB
// SE-A 2.3.3, gamma_M0).
constexpr double kForjAcerGammaG = 1.35;
constexpr double kForjAcerGammaM0 = 1.05;

// The grade's fy at the joist's thicker plate (mm from the picker's cm),
// or at the one typed with a section of the user's own.
std::optional<float> FyForjAcer(const EntradaForjadoAcer& e) {
  return FyAceroEspesor(e.grado_acero, std::max(10.0 * std::max(e.esp_ala_cm, e.esp_alma_cm),
                                                e.chapa_tecleada_mm));
}

int ForjAcerValida(const EntradaForjadoAcer& e, const DatosPlanta& o) {
  if (e.situacion < -1 || e.situacion > 5 || e.flexion_lateral < -1 || e.flexion_lateral > 2 ||
      e.extremo_izq < 0 || e.extremo_izq > 2 || e.extremo_der < 0 || e.extremo_der > 2 ||
      e.particion < 0 || e.particion > 2 || e.grado_acero < 0 || e.grado_acero > 6 ||
      e.num_perfiles < 1 || e.num_perfiles > 2 || e.clase < 1 || e.clase > 4)
    return kRechazoOpcion;
  const std::initializer_list<double> medidas = {
      e.luz,      e.distancia_carga, e.vuelo_izq,   e.vuelo_der, e.separacion, e.pendiente,
      e.ancho_cm, e.canto_cm,        e.esp_ala_cm, e.esp_alma_cm, e.area_cm2,  e.ix_cm4,
      e.iy_cm4,   e.ala_cm,          e.radio_cm,   e.luz_adyacente_izq, e.luz_adyacente_der,
      e.chapa_tecleada_mm};
  const std::initializer_list<double> otros = {e.P,          e.G,          e.Q,
                                               e.P_vuelo_izq, e.P_vuelo_der, e.gamma_q,
                                               o.peso_propio, o.concargas, o.sobrecarga,
                                               o.tabiqueria};
  for (const auto* lista : {&medidas, &otros})
    for (double v : *lista)
      if (!std::isfinite(v) || std::fabs(v) > kForjAcerMaximo) return kRechazoValor;
  for (double v : medidas)
    if (v < 0.0) return kRechazoMedidaNegativa;
  // A span of less than a centimetre leaves powers of it that underflow.
  if (!(e.luz >= kForjAcerLuzMinima)) return kRechazoLuz;
  if (!(e.separacion > 0.0)) return kRechazoForjAcerSeparacion;
  if (!(e.pendiente < 90.0)) return kRechazoForjAcerPendiente;
  if (e.distancia_carga > e.luz) return kRechazoForjAcerPuntual;
  if (!(e.canto_cm > 0.0) || !(e.ancho_cm > 0.0) || !(e.area_cm2 > 0.0) || !(e.ix_cm4 > 0.0) ||
      !(e.iy_cm4 > 0.0))
    return kRechazoSeccion;
  if (!FyForjAcer(e)) return kRechazoEspesorAcero;
  if (!(e.gamma_q > 0.0)) return kRechazoOpcion;
  // Loads per joist and point loads are gravity loads: a negative one would
  // read as no stress.
  for (double v : {e.G, e.Q, e.P, e.P_vuelo_izq, e.P_vuelo_der})
    if (v < 0.0) return kRechazoCargaNegativa;
  // The weighted load factor divides by G + Q.
  if (!(e.G + e.Q != 0.0)) return kRechazoForjAcerCargas;
  // The deflection's shares are fractions of the floor's own total load.
  if (o.peso_propio < 0.0 || o.concargas < 0.0 || o.sobrecarga < 0.0 || o.tabiqueria < 0.0 ||
      !(o.peso_propio + o.concargas + o.sobrecarga + o.tabiqueria > 0.0))
    return kRechazoCargasPlanta;
  // An old work's "H" or empty letter has no combination factors.
  if (o.categoria_uso.size() != 1 || o.categoria_uso[0] < 'A' || o.categoria_uso[0] > 'G')
    return kRechazoCategoria;
  return 0;
}

// Partial factor of the member's resistance to instability (CTE DB SE-A
// 2.3.3, gamma_M1).
constexpr double kForjAcerGammaM1 = 1.05;

// Lateral-torsional buckling of a single rolled I or H purlin over the
// length Lb between the points that hold it sideways, under a moment
// diagram of factor C1 (CTE DB SE-A 6.3.3.2), and its biaxial bending
// without axial force, (6.51) with N = 0: cm My/(chi_LT Wy fyd) + alpha_z
// cm Mz/(Wz fyd) <= 1, table 6.12's moduli by class (Wpl for 1 and 2),
// alpha_z 0.6 (class 1, 2) or 1.0, cm by the diagram (table 6.14). A
// single open I or H profile is a member prone to torsional buckling: in
// place of (6.52) it takes k_yLT My/(chi_LT Wy fyd) + kz cm Mz/(Wz fyd) <= 1
// (DB SE-A 6.3.4.2), with N = 0 kz = 1 and k_yLT = 1 (its bound; below
// lambda_z 0.4 it may fall to 0.6 + lambda_z). Without the cm and the 0.6
// that (6.51) has, it governs a purlin bent about both axes. The smallest
// of Mb,Rd/Md1 and 1 over either expression over the stretches checked is
// kept.
void ForjAcerPandeoLateral(const EntradaForjadoAcer& e, ResultadoForjadoAcer& r, double Lb,
                           double C1, double cm, double Md1, double Md2) {
  if (e.num_perfiles != 1 || !(e.ala_cm > 0.0) || !(e.esp_ala_cm > 0.0) ||
      !(e.esp_alma_cm > 0.0) || !(Md1 > 0.0) || !(Lb > 0.0))
    return;
  const SeccionDobleT sec = PropiedadesDobleT(e.canto_cm, e.ala_cm, e.esp_ala_cm, e.esp_alma_cm,
                                              e.radio_cm, e.iy_cm4);
  const double Wy = ModuloFlexionClase(e.clase, 2.0 * r.InerciaX / r.CantoSeccion, sec.Wpl / 1e6);
  const double Wz = ModuloFlexionClase(e.clase, 2.0 * r.InerciaY / r.AnchoSeccion, sec.Wplz / 1e6);
  const double az = e.clase <= 2 ? 0.6 : 1.0;
  const PandeoLateral p = PandeoLateralDobleT(e.canto_cm, e.ala_cm, e.esp_ala_cm, e.esp_alma_cm,
                                              e.radio_cm, e.iy_cm4, Lb, C1, Wy, r.Fyk,
                                              kModuloAceroEstructural);
  const double fyd = r.Fyk / kForjAcerGammaM1;
  const double Mb = p.chi * Wy * fyd;
  const double interaccion = cm * Md1 / (p.chi * Wy * fyd) + az * cm * Md2 / (Wz * fyd);
  const double torsion = Md1 / (p.chi * Wy * fyd) + cm * Md2 / (Wz * fyd);
  const double coef = std::min({Mb / Md1, 1.0 / interaccion, 1.0 / torsion});
  if (r.CoefLateral && coef >= *r.CoefLateral) return;
  r.pandeo_lateral = true;
  r.CoefLateral = coef;
  r.LongitudLateral = Lb;
  r.C1Lateral = C1;
  r.MomentoCritico = p.Mcr;
  r.ReduccionLateral = p.chi;
  r.MomentoLateral = Mb;
  r.InteraccionLateral = interaccion;
  r.InteraccionTorsion = torsion;
}

// What the sure hogging `alivio` of a cantilever at the simple end of a
// class 1 end span takes off its plastic mechanism (CTE DB SE-A 5.4): the
// hinges at the continuous support and in the span carry the same moment,
// the largest over the sections of (m(x) - alivio s(x)) / (1 + c(x)), c
// and s the continuous and the simple end's shares of the line between the
// ends (x/L and 1 - x/L with the continuity at the right), with the relief
// and without it. A hinge at c carries only s/(1 + c) of the relief: a
// third at mid-span, nothing at the continuous support. `iso` is the span's
// design law as a simple span, `a` its kink.
double AlivioRotulaForjAcer(double L, const std::function<double(double)>& iso, double a,
                            bool continuo_der, double alivio) {
  const auto rotula = [&](double t) {
    // The law less a straight line is concave between kinks and 1 + c is
    // linear: the quotient has one peak there, which a fine sampling with
    // the kink finds to well below a thousandth.
    constexpr int n = 2000;
    double M = 0.0;
    for (int i = 0; i <= n + 1; ++i) {
      const double x = i <= n ? L * i / n : a;
      const double c = continuo_der ? x / L : 1.0 - x / L;
      M = std::max(M, (iso(x) - t * (1.0 - c)) / (1.0 + c));
    }
    return M;
  };
  return std::max(0.0, rotula(0.0) - rotula(alivio));
}

// The typed neighbour's length (m; 0: equal to the span): its box shows
// beside the second span (option 1, left) and the last but one (option 3,
// right) only, and a value a work file left in a hidden box describes
// nothing on this joist.
double VecinoTecleadoForjAcer(const EntradaForjadoAcer& e, bool izquierda) {
  return izquierda ? (e.situacion == 1 ? e.luz_adyacente_izq : 0.0)
                   : (e.situacion == 3 ? e.luz_adyacente_der : 0.0);
}

// The neighbours' design loads (t/m): the span's equivalent load, as the
// continuity's deflection takes it, its line share split as the floor's
// mix, gG G permanent, and its point load's share (at the larger factor,
// its nature not asked) with the use load, placed where it hurts
// (CargaVecinosEquivalente). On their line loads alone the neighbours
// hogged the shared support less than a span like this one does.
CargaVecinos VecinosForjAcer(const EntradaForjadoAcer& e, double gG, double gQ) {
  const double L = e.luz, a = e.distancia_carga;
  const double lineal = gG * e.G + gQ * e.Q;
  const double w =
      lineal + FactorAccionSinNaturaleza(gG, gQ) * 8.0 * e.P * a * (L - a) / (L * L * L);
  if (!(w > 0.0) || !(lineal > 0.0)) return {gG * e.G, gQ * e.Q};
  return CargaVecinosEquivalente(w, lineal / w, gG * e.G / lineal);
}

// The joist's three-moment statics over the spans it knows, the use load
// where it is most unfavourable (EnvolventeVanoContinuo): an interior span
// (`tipo` 4) between the typed neighbour (options 1 and 3) and a span equal
// to it; an end span (2, 3) of a joist of two spans or of more, which the
// window does not know, the worse of both (a third span mirroring the
// first); each support's moment and end shear the worst of the 2 to 5
// spans the joist beyond may have (EnvolventeVanoDosACinco). None for an
// isolated span or beside a cantilever. The span's own
// design law `iso` with the point load at a, its reactions RI and RD, the
// neighbours' design permanent and use loads gd, qd (t/m).
EnvolventeContinua EstaticaForjAcer(const EntradaForjadoAcer& e, int tipo,
                                    const std::function<double(double)>& iso, double RI,
                                    double RD, double gd, double qd) {
  const double L = e.luz;
  const bool vuelo = (tipo == 2 && e.extremo_izq == kForjAcerVoladizo) ||
                     (tipo == 3 && e.extremo_der == kForjAcerVoladizo);
  if (tipo == 1 || vuelo) return {};
  VanoContinuoCarga c;
  c.ley = iso;
  c.quiebros = {e.distancia_carga};
  c.RI = RI;
  c.RD = RD;
  c.g = gd;
  c.q = qd;
  const bool izq = tipo == 3 || tipo == 4, der = tipo == 2 || tipo == 4;
  return EnvolventeVanoDosACinco(
      c, L, izq, der, VecinoTecleadoForjAcer(e, true) > 0.0 ? VecinoTecleadoForjAcer(e, true) : L,
      VecinoTecleadoForjAcer(e, false) > 0.0 ? VecinoTecleadoForjAcer(e, false) : L);
}

// The continuous supports' elastic moments, unfactored (hogging positive):
// an interior span (`tipo` 4) qL2/10 at each support with the point load's
// fixed-end moments P a b2/L2 and P a2 b/L2; an end span qL2/8 at its
// continuous support with the propped span's P a b (L + a)/(2 L2), a from
// the simple end (the window does not know the number of spans). None at a
// simple end or for an isolated span.
std::pair<double, double> ApoyosElasticosForjAcer(int tipo, double q, double L, double P,
                                                  double a) {
  const double b = L - a;
  if (tipo == 4) {
    const double k = DivisorMomentoContinuidad(false, true);
    return {q * L * L / k + P * a * b * b / (L * L), q * L * L / k + P * a * a * b / (L * L)};
  }
  const double k = DivisorMomentoContinuidad(false, false);
  if (tipo == 2) return {0.0, q * L * L / k + P * a * b * (L + a) / (2.0 * L * L)};
  if (tipo == 3) return {q * L * L / k + P * b * a * (L + b) / (2.0 * L * L), 0.0};
  return {0.0, 0.0};
}

ResultadoForjadoAcer ForjAcerRechazo(int n) {
  ResultadoForjadoAcer r;
  r.rechazo = {n, {}};
  return r;
}

bool ForjAcerFinito(std::initializer_list<double> v) {
  return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
}

}  // namespace

ResultadoForjadoAcer CalcForjAcer(const EntradaForjadoAcer& e, const DatosPlanta& o) {
  if (const int n = ForjAcerValida(e, o)) return ForjAcerRechazo(n);
  ResultadoForjadoAcer r;
  const double E = kModuloAceroEstructural;
  const double L = e.luz, a = e.distancia_carga;

  // Materials, factors and the joist's loads.
  r.Fyk = *FyForjAcer(e);
  r.Fyd = static_cast<float>(r.Fyk / kForjAcerGammaM0);
  r.GammaG = kForjAcerGammaG;
  r.GammaQ = e.gamma_q;
  r.CargaPerm = e.G;
  r.CargaVar = e.Q;
  const double S = e.G + e.Q;
  // The weighted factor turns the unfactored line loads into design loads
  // (CTE DB SE 4.2.2). The point and tip loads, whose nature the window
  // does not ask, take the larger factor instead (FactorAccionSinNaturaleza):
  // the weighted one falls as the own weight grows, so more load read a
  // lighter design point load. The ultimate laws below are g times an
  // unfactored figure, so the point loads enter them scaled by kP, g kP P
  // being their design value; the deflections keep them as typed.
  const double g = r.CoefMayPonderado = (r.GammaQ * e.Q + r.GammaG * e.G) / S;
  const double gP = FactorAccionSinNaturaleza(r.GammaG, r.GammaQ);
  const double kP = gP / g;
  const double P = e.P * kP;
  const CoefPsi psi = CoefPsiUso(o.categoria_uso[0]);
  r.Psi0 = psi.psi0, r.Psi1 = psi.psi1, r.Psi2 = psi.psi2;
  r.Escalon5 = 100.0 * r.Psi2;
  r.Escalon6 = 100.0 * (r.Psi1 - r.Psi2);
  // Active-deflection limit by the partitions carried (CTE DB SE 4.3.3.1).
  r.LimiteFlechaActiva = LimiteActivaMet(e.particion);
  r.FlechaAdmisible = L / r.LimiteFlechaActiva;

  // Section.
  r.AnchoSeccion = e.ancho_cm / 100.0;
  r.CantoSeccion = e.canto_cm / 100.0;
  r.EspAla = e.esp_ala_cm / 100.0;
  r.EspAlma = e.esp_alma_cm / 100.0;
  r.InerciaX = e.ix_cm4 / 1e8;
  r.InerciaY = e.iy_cm4 / 1e8;
  r.NumPerfiles = e.num_perfiles;

  // A floor joist has no weak-axis bending; the slope in radians with the
  // program's constant.
  r.FlexionLateral = e.pendiente == 0.0 ? kForjAcerLateralImpedida : std::max(0, e.flexion_lateral);
  r.angulo = e.pendiente * 3.14159265358979 / 180.0;
  const double c = std::cos(r.angulo), s = std::sin(r.angulo);

  // Loads and the simply supported span: the point load by the statics of
  // the simple beam, P a (L - a)/L.
  const double q = r.CargaUniforme = e.G + e.Q;
  r.CargaIzq = r.CargaDer = q;
  r.MomentoPuntual = e.P * a * (L - a) / L;
  const double MP = P * a * (L - a) / L;
  const double M0 = r.MomentoPuntual + q * L * L / 8.0;
  r.CargaEquivalente = 8.0 * M0 / (L * L);

  // Cantilevers: only an end box holding one carries its length. A grey
  // box (continuity) hides the cantilever's length and tip-load boxes, so
  // they describe nothing on the joist: read on an end the span situation
  // leaves simple, they relieved the span by a cantilever that is not
  // there, and one the joist's deflection and shear never saw.
  r.PuntualIzq = e.P_vuelo_izq;
  r.PuntualDer = e.P_vuelo_der;
  r.LuzIzq = e.extremo_izq == kForjAcerVoladizo ? e.vuelo_izq : 0.0;
  r.LuzDer = e.extremo_der == kForjAcerVoladizo ? e.vuelo_der : 0.0;
  double MI = r.LuzIzq * r.LuzIzq * q / 2.0 + r.LuzIzq * kP * r.PuntualIzq;
  double MD = r.LuzDer * r.LuzDer * q / 2.0 + r.LuzDer * kP * r.PuntualDer;

  // Span type by the situation: 5 isolated, 0 continuous at the right, 4 at
  // the left, 1..3 at both; none chosen reads as an end span.
  switch (e.situacion) {
    case 5: r.TipoTramo = 1; break;
    case 4: r.TipoTramo = 3; break;
    case 1: case 2: case 3: r.TipoTramo = 4; break;
    default: r.TipoTramo = 2; break;
  }
  r.VueloIzq = e.extremo_izq == kForjAcerVoladizo;
  r.VueloDer = e.extremo_der == kForjAcerVoladizo;
  // A class 4 section buckles locally before its elastic modulus is
  // reached: its strength needs the effective section (CTE DB SE-A 5.2.5),
  // which the joist's data do not give. No figure on Wel may read as a pass.
  if (e.clase == 4) {
    r.sin_comprobar = true;
    r.avisos.push_back({kAvisoForjAcerClase4, {}});
    r.calculado = true;
    return r;
  }
  // Span moments by the coefficients of a continuous joist under uniform
  // load (qL2/11.65 at an end span, qL2/16 inside); the increment of the
  // continuous support's shear is the end span's moment over the span. An
  // end span's point load takes M_P L / (L + s), s its distance from the
  // simple support: the fixed-fixed half holds only between two restrained
  // ends. A cantilever relieves the span only with what is sure to be
  // there: its permanent share at the favourable factor 0.8, unfactored.
  // Neither the use load nor a downward tip load relieves: the window never
  // asks the tip's nature, and a variable favourable action counts at 0
  // (CTE DB SE table 4.1); an upward tip sags the span at its design value.
  // Those coefficients are plastic-hinge values: a plastic global analysis
  // needs class 1 sections (CTE DB SE-A 5.4); any other class takes elastic
  // support moments (ElasticoForjAcer).
  const double favorable = kGammaGFavorable * e.G / S;
  const auto alivio = [&](double cv, double P) {
    return MomentoRaizVoladizo(favorable * q, cv, P, 0.0, gP);
  };
  const double AI = alivio(r.LuzIzq, r.PuntualIzq), AD = alivio(r.LuzDer, r.PuntualDer);
  const auto iso = [&](double x) {
    const double mp = x <= a ? P * x * (L - a) / L : P * a * (L - x) / L;
    return g * (q * x * (L - x) / 2.0 + mp);
  };
  r.AnalisisElastico = e.clase >= 2;
  // The cantilevers' own root moments, unfactored, before the span type
  // decides which of them stand; and the continuous supports' elastic
  // moments, factored.
  const double MIv = MI, MDv = MD;
  double Mapoyos = 0.0;
  double Mvd = 0, dVI = 0, dVD = 0;
  // The hinge method's continuous-support moment, unfactored, where the
  // span type leaves it out of MI and MD (it equals the span's).
  double MapI = 0, MapD = 0;
  // The continuous supports' design moments, as a cantilever's support
  // shear sees the other end.
  double McontI = 0, McontD = 0;
  // The end moments (hogging positive, design) of the span's sagging law,
  // as its moment and its shear at the point load take them, and where the
  // law's largest moment stands (none for the coefficients of the hinges).
  double EL = 0, ER = 0;
  EnvolventeContinua estatica;
  const CargaVecinos vecinos = VecinosForjAcer(e, r.GammaG, r.GammaQ);
  const auto estatica_del_vano = [&] {
    return EstaticaForjAcer(e, r.TipoTramo, iso, g * ((L - a) * P / L + L * q / 2.0),
                            g * (P * a / L + L * q / 2.0), vecinos.g, vecinos.q);
  };
  std::optional<double> abscisa_vano;
  double xm = 0.0;
  if (r.TipoTramo == 1) {
    Mvd = MomentoMaximoVano(L, iso, AI, AD, {a}, &xm);
    EL = AI, ER = AD, abscisa_vano = xm;
  } else if (r.AnalisisElastico) {
    // Elastic support moments (ApoyosElasticosForjAcer); the span's sagging
    // moment by statics between them, a cantilever at a simple end
    // relieving as above.
    const std::pair<double, double> elasticos = ApoyosElasticosForjAcer(r.TipoTramo, q, L, P, a);
    const double Ml = elasticos.first, Mr = elasticos.second;
    if (r.TipoTramo == 4) {
      MI = MD = 0.0;
      Mvd = MomentoMaximoVano(L, iso, g * Ml, g * Mr, {a}, &xm);
      EL = g * Ml, ER = g * Mr;
    } else if (r.TipoTramo == 2) {
      MD = 0.0;
      Mvd = MomentoMaximoVano(L, iso, AI, g * Mr, {a}, &xm);
      EL = AI, ER = g * Mr;
    } else {
      MI = 0.0;
      Mvd = MomentoMaximoVano(L, iso, g * Ml, AD, {a}, &xm);
      EL = g * Ml, ER = AD;
    }
    abscisa_vano = xm;
    // The support moments as the continuous supports' hogging moments, and
    // the shear each adds to its own support: V = R + (M_own - M_other)/L.
    Mapoyos = g * std::max(Ml, Mr);
    MI = std::max(MI, Ml);
    MD = std::max(MD, Mr);
    // Between two continuous supports the use load on this span and beyond
    // one support, off beyond the other, shears that support most (CTE DB
    // SE 4.2.2; FactoresCortanteVanoContinuo, equal neighbouring spans), as
    // the beams take it.
    FactoresCortanteContinuo f;
    if (r.TipoTramo == 4)
      f = FactoresCortanteVanoContinuo(L, r.GammaG * e.G, r.GammaQ * e.Q);
    // The pattern moves the line load's moments only: the point load stands
    // on this span whatever the neighbours carry.
    const double Mq =
        r.TipoTramo == 4 ? q * L * L / DivisorMomentoContinuidad(e.clase == 1, true) : 0.0;
    dVI = CortanteMomentosApoyo(f.propio * Mq + (Ml - Mq), f.otro * Mq + (Mr - Mq), L);
    dVD = CortanteMomentosApoyo(f.propio * Mq + (Mr - Mq), f.otro * Mq + (Ml - Mq), L);
    McontI = g * Ml;
    McontD = g * Mr;
    // The elastic coefficients hold every span loaded and equal spans: the
    // use load beside a support hogs it more (7/60 qL2 for qL2/10), off the
    // neighbours the span sags more, a typed neighbour's length and a point
    // load's true rotations move both. The statics of the spans the window
    // knows where it gives more (CTE DB SE 4.2.2).
    estatica = estatica_del_vano();
    if (estatica.valida) {
      Mvd = std::max(Mvd, estatica.Mvano);
      MI = std::max(MI, estatica.MI / g);
      MD = std::max(MD, estatica.MD / g);
      Mapoyos = std::max({Mapoyos, estatica.MI, estatica.MD});
      McontI = std::max(McontI, estatica.MI);
      McontD = std::max(McontD, estatica.MD);
    }
  } else {
    switch (r.TipoTramo) {
      case 2:
      case 3: {
        const double s_simple = r.TipoTramo == 2 ? a : L - a;
        const double parte = MP * L / (L + s_simple);
        const double vuelo = r.TipoTramo == 2 ? MI : MD;
        const double A = r.TipoTramo == 2 ? AI : AD;
        // The end span keeps its own coefficient and a cantilever subtracts
        // only its relief: a short one leaves (almost) the end span's moment.
        // A third of the relief at most, and never more than the mechanism
        // gets of it (AlivioRotulaForjAcer): a point load near the
        // continuous support puts the span's hinge where the cantilever
        // barely reaches.
        const double extremo = parte + q * L * L / DivisorMomentoContinuidad(true, false);
        Mvd = g * extremo -
              (vuelo > 0.0 ? std::min(A / 3.0, AlivioRotulaForjAcer(L, iso, a, r.TipoTramo == 2, A))
                           : 0.0);
        // The hinge at the continuous support carries the span's moment.
        EL = r.TipoTramo == 2 ? AI : g * extremo;
        ER = r.TipoTramo == 2 ? g * extremo : AD;
        if (r.TipoTramo == 2) {
          dVD = CortanteMomentosApoyo(extremo, 0.0, L);
          McontD = g * extremo;
          MD = 0.0;
          MapD = extremo;
        } else {
          dVI = CortanteMomentosApoyo(extremo, 0.0, L);
          McontI = g * extremo;
          MI = 0.0;
          MapI = extremo;
        }
        break;
      }
      default: {
        Mvd = g * (MP / 2.0 + q * L * L / DivisorMomentoContinuidad(true, true));
        MapI = MapD = Mvd / g;
        // The hinges' coefficients hold between equal spans. The typed
        // neighbour of options 1 and 3 is the joist's end span, whose own
        // hinges need q La2/11.65 at the support it shares (its mechanism,
        // as its own check takes it): that support carries the larger of
        // the two, and the span's shear there grows by the difference over
        // L. The span keeps its hinge's sagging. A neighbour box left at 0
        // is an end span as long as this one, whose hinge still exceeds
        // the span's own (16/11.65). That span carries the equivalent load
        // of this one, its point load's share too (VecinosForjAcer).
        const double w_vecino = q + 8.0 * P * a * (L - a) / (L * L * L);
        const auto vecino = [&](double tecleada) {
          const double La = tecleada > 0.0 ? tecleada : L;
          return w_vecino * La * La / DivisorMomentoContinuidad(true, false);
        };
        if (e.situacion == 1) MapI = std::max(MapI, vecino(e.luz_adyacente_izq));
        if (e.situacion == 3) MapD = std::max(MapD, vecino(e.luz_adyacente_der));
        MI = MapI > Mvd / g ? MapI : 0.0;
        MD = MapD > Mvd / g ? MapD : 0.0;
        dVI = CortanteMomentosApoyo(MapI, MapD, L);
        dVD = CortanteMomentosApoyo(MapD, MapI, L);
        EL = ER = Mvd;
        break;
      }
    }
  }
  r.MomentoVano = Mvd;
  r.MomentoIzq = g * MI;
  r.MomentoDer = g * MD;
  double M = r.MomentoVano;
  if (r.MomentoIzq > M) M = r.MomentoIzq;
  if (r.MomentoDer > M) M = r.MomentoDer;
  r.MomentoDiseno = M;

  // Shears: the span's supports and each cantilever's root that the span
  // type keeps (a cantilever's root shear may exceed the span's).
  r.CortanteIzq = g * (dVI + (L - a) * P / L + L * q / 2.0);
  r.CortanteDer = g * (dVD + P * a / L + L * q / 2.0);
  // The statics that gives the support moments gives their shears too: a
  // typed neighbour's length and the spans beyond that the window does not
  // know move them as they move the moments.
  if (estatica.valida) {
    if (r.TipoTramo == 3 || r.TipoTramo == 4) r.CortanteIzq = std::max(r.CortanteIzq, estatica.VI);
    if (r.TipoTramo == 2 || r.TipoTramo == 4) r.CortanteDer = std::max(r.CortanteDer, estatica.VD);
  }
  const bool vueloI = e.extremo_izq == kForjAcerVoladizo && r.TipoTramo != 3 && r.TipoTramo != 4;
  const bool vueloD = e.extremo_der == kForjAcerVoladizo && r.TipoTramo != 2 && r.TipoTramo != 4;
  // A cantilever's moment shears the span at its support too: its design
  // moment against what the other end is sure to carry (a cantilever's
  // favourable share, a continuous support's moment).
  if (vueloI) r.CortanteIzq += CortanteMomentosApoyo(g * MIv, vueloD ? AD : McontD, L);
  if (vueloD) r.CortanteDer += CortanteMomentosApoyo(g * MDv, vueloI ? AI : McontI, L);
  if (vueloI) r.CortanteVoladizoIzq = g * q * r.LuzIzq + gP * r.PuntualIzq;
  if (vueloD) r.CortanteVoladizoDer = g * q * r.LuzDer + gP * r.PuntualDer;
  r.CortanteMax = std::max({std::fabs(r.CortanteIzq), std::fabs(r.CortanteDer),
                            std::fabs(r.CortanteVoladizoIzq), std::fabs(r.CortanteVoladizoDer)});

  // Biaxial bending (CTE DB SE-A 6.2.8, elastic): sag rods at thirds leave a
  // ninth of the span's weak-axis moment, the deck none. The rods stand in
  // the span only: a cantilever's root keeps sin(alpha) of its whole moment.
  const bool esviada = r.FlexionLateral != kForjAcerLateralImpedida;
  const double divisor = r.FlexionLateral == kForjAcerEsviadaTirantes ? 9.0 : 1.0;
  const double Mtramo = std::max(r.MomentoVano, Mapoyos);
  const bool raizI = r.TipoTramo == 1 || r.TipoTramo == 2;
  const bool raizD = r.TipoTramo == 1 || r.TipoTramo == 3;
  const double Mraiz[2] = {raizI ? g * MIv : 0.0, raizD ? g * MDv : 0.0};
  // The section's moduli by its class (CTE DB SE-A 6.2.6,
  // ModuloFlexionClase): a class 1 or 2 rolled profile its plastic ones
  // (class 1 with its hinges' moments, which the mechanism carries at Mpl;
  // the weak axis for a single profile only: a pair's depends on its
  // spacing), class 3 the elastic ones, and a section of the user's own,
  // whose plates are unknown, its elastic ones.
  r.ModuloX = 2.0 * r.InerciaX / r.CantoSeccion;
  r.ModuloY = 2.0 * r.InerciaY / r.AnchoSeccion;
  if (e.ala_cm > 0.0 && e.esp_ala_cm > 0.0 && e.esp_alma_cm > 0.0) {
    const SeccionDobleT p = PropiedadesDobleT(e.canto_cm, e.ala_cm, e.esp_ala_cm, e.esp_alma_cm,
                                              e.radio_cm, e.iy_cm4 / e.num_perfiles);
    r.ModuloX = ModuloFlexionClase(e.clase, r.ModuloX, e.num_perfiles * p.Wpl / 1e6);
    if (e.num_perfiles == 1) r.ModuloY = ModuloFlexionClase(e.clase, r.ModuloY, p.Wplz / 1e6);
    r.ModuloPlastico = r.ModuloX != 2.0 * r.InerciaX / r.CantoSeccion;
  }
  // The governing point: the span, or a cantilever's root, by the stress
  // sum; Md1 and Md2 are that point's.
  const auto tension = [&](double Mx, double My) { return Mx / r.ModuloX + My / r.ModuloY; };
  double sigma = tension(c * Mtramo, esviada ? s * Mtramo / divisor : 0.0);
  r.Md1 = c * Mtramo;
  r.Md2 = esviada ? s * Mtramo / divisor : 0.0;
  for (double Mr : Mraiz) {
    const double sr = tension(c * Mr, esviada ? s * Mr : 0.0);
    if (sr > sigma) {
      sigma = sr;
      r.Md1 = c * Mr;
      r.Md2 = esviada ? s * Mr : 0.0;
    }
  }
  r.TensionFlexion = TensionPerfilCortada(sigma);

  // Web shear (CTE DB SE-A 6.2.4) against fyd/sqrt(3); a section of the
  // user's own has no web data and is not checked in shear.
  r.AreaCortante = r.NumPerfiles * r.EspAlma * (r.CantoSeccion - 2.0 * r.EspAla);
  r.cortante_comprobado = r.AreaCortante > 0.0;
  if (r.cortante_comprobado) r.TensionCortante = r.CortanteMax / r.AreaCortante;
  if (r.TensionFlexion != 0.0) r.CoefFlexion = r.Fyd / r.TensionFlexion;
  if (r.cortante_comprobado && r.TensionCortante != 0.0)
    r.CoefCortante = r.Fyd / std::sqrt(3.0) / r.TensionCortante;
  // Bending with shear at each support (CTE DB SE-A 6.2.8), as the steel
  // beam's: the web's share of the strong-axis modulus (elastic
  // tw hw^3 / (6 h), plastic tw hw^2 / 4 per profile) counts (1 - rho)
  // times above half the web's plastic shear; the weak axis as the support
  // bends it (a root its whole sin share, a continuous support the span's
  // divisor). Below that shear the support's stress is the one above.
  {
    const double Wweb =
        ModuloAlma(r.NumPerfiles, r.CantoSeccion, r.EspAla, r.EspAlma, r.ModuloPlastico);
    const double Vpl = r.cortante_comprobado ? r.AreaCortante * r.Fyd / std::sqrt(3.0) : 0.0;
    const auto apoyo = [&](bool raiz, double Mvuelo, double Mcont, double Vvano, double Vvuelo,
                           double& Mv) {
      const double W = MomentoElasticoConCortante(
          r.ModuloX, Wweb, 1.0, std::max(std::fabs(Vvano), std::fabs(Vvuelo)), Vpl);
      Mv = W * r.Fyd;
      const double M = raiz ? Mvuelo : Mcont;
      if (!(W < r.ModuloX) || !(M > 0.0)) return;
      const double debil = esviada ? s * M / (raiz ? 1.0 : divisor) : 0.0;
      const double sv = c * M / std::max(W, 0.0) + debil / r.ModuloY;
      if (!(sv > 0.0)) return;
      const double coef = r.Fyd / sv;
      if (!r.CoefFlexion || coef < *r.CoefFlexion) r.CoefFlexion = coef;
    };
    // A class 1 interior span's supports take the hinge moment.
    apoyo(raizI, Mraiz[0], std::max(McontI, g * MapI), r.CortanteIzq, r.CortanteVoladizoIzq,
          r.MomentoCortanteIzq);
    apoyo(raizD, Mraiz[1], std::max(McontD, g * MapD), r.CortanteDer, r.CortanteVoladizoDer,
          r.MomentoCortanteDer);
    // In the span the moment peaks under the point load, where the shear
    // beside it may pass half of Vpl too (a heavy load near a support: P a
    // b / L with P b / L on its short side): the span's design law between
    // EL and ER there, with the larger shear of the load's two sides within
    // the span, and at the law's largest moment; the weak axis as the span
    // bends it. The section with the smallest coefficient is kept.
    const auto ley = [&](double x) { return iso(x) - EL * (1.0 - x / L) - ER * x / L; };
    const auto cortante = [&](double x, bool derecha) {
      const double vp = x < a || (x == a && !derecha) ? P * (L - a) / L : -P * a / L;
      return g * (q * (L / 2.0 - x) + vp) + (EL - ER) / L;
    };
    std::optional<double> coef_vano;
    for (std::optional<double> x : {std::optional<double>(a), abscisa_vano}) {
      if (!x || !(*x >= 0.0 && *x <= L)) continue;
      const double M = std::fabs(ley(*x));
      const double V = std::max(*x > 0.0 ? std::fabs(cortante(*x, false)) : 0.0,
                                *x < L ? std::fabs(cortante(*x, true)) : 0.0);
      const double W = MomentoElasticoConCortante(r.ModuloX, Wweb, 1.0, V, Vpl);
      if (!(W < r.ModuloX) || !(M > 0.0)) continue;
      const double debil = esviada ? s * M / divisor : 0.0;
      const double sv = c * M / std::max(W, 0.0) + debil / r.ModuloY;
      if (!(sv > 0.0)) continue;
      const double coef = r.Fyd / sv;
      if (coef_vano && coef >= *coef_vano) continue;
      coef_vano = coef;
      r.vano_con_cortante = true;
      r.AbscisaCortanteVano = *x;
      r.MomentoSeccionCortante = M;
      r.MomentoCortanteVano = std::max(W, 0.0) * r.Fyd;
      if (!r.CoefFlexion || coef < *r.CoefFlexion) r.CoefFlexion = coef;
    }
  }
  if (esviada) {
    // Nothing holds the purlin sideways: the span over L (C1 1.13, uniform
    // load) or between sag rods over L/3 (C1 1.0: the middle third's moment
    // is almost uniform); each cantilever over 2 a with C1 1 (its tip free).
    ForjAcerPandeoLateral(e, r, r.FlexionLateral == kForjAcerEsviada ? L : L / 3.0,
                          r.FlexionLateral == kForjAcerEsviada ? 1.13 : 1.0, 0.95, c * Mtramo,
                          s * Mtramo / divisor);
    if (raizI && r.LuzIzq > 0.0)
      ForjAcerPandeoLateral(e, r, 2.0 * r.LuzIzq, 1.0, 1.0, c * Mraiz[0], s * Mraiz[0]);
    if (raizD && r.LuzDer > 0.0)
      ForjAcerPandeoLateral(e, r, 2.0 * r.LuzDer, 1.0, 1.0, c * Mraiz[1], s * Mraiz[1]);
  } else {
    // The deck holds the top flange only: where the joist hogs (a
    // continuous support, a cantilever's root) the compressed bottom flange
    // is free. A span that hogs buckles over its whole length between the
    // forks at its supports (TramosFlectorNegativo), each cantilever over
    // 2 a with C1 1, as the steel beam's. An isolated span hogs by its
    // cantilevers alone, and its own load only relieves that: it is taken
    // at what is sure to be there, its permanent share at the favourable
    // 0.8, the use load and the point load (which may be absent) not at all
    // (CTE DB SE table 4.1); the cantilevers at their design values.
    // A continuous span buckles worst with the use load off it and on its
    // neighbours (CTE DB SE 4.2.2, the variable action where it is
    // unfavourable): its supports hog nearly as much while its own
    // sagging, which shortens the compressed stretch and raises C1, is
    // least. That arrangement takes the span at its sure share, as the
    // isolated span, and each continuous support at the larger of the
    // law's own design moment and its hogging by the three-moment statics
    // of the spans the window knows under that share (EstaticaForjAcer:
    // each support at its largest over the neighbours' use load); the
    // smaller coefficient of the two arrangements stands in each law.
    const auto alivio_vano = [&](double x) { return favorable * q * x * (L - x) / 2.0; };
    const std::function<double(double)> propia =
        r.TipoTramo == 1 ? std::function<double(double)>(alivio_vano)
                         : std::function<double(double)>(iso);
    const bool cI = r.TipoTramo == 3 || r.TipoTramo == 4;
    const bool cD = r.TipoTramo == 2 || r.TipoTramo == 4;
    const EnvolventeContinua vecinos_cargados =
        cI || cD ? EstaticaForjAcer(e, r.TipoTramo, alivio_vano, 0.0, 0.0, vecinos.g, vecinos.q)
                 : EnvolventeContinua{};
    const auto vano = [&](ResultadoForjadoAcer& d, double MnI, double MnD) {
      const auto pandea = [&](const std::function<double(double)>& ley_vano, double Mizq,
                              double Mder) {
        const auto ley = [&](double x) { return ley_vano(x) - Mizq * (1.0 - x / L) - Mder * x / L; };
        for (const TramoLateral& t : TramosFlectorNegativo(ley, L, Mizq, Mder))
          ForjAcerPandeoLateral(e, d, t.longitud, t.C1, 1.0, c * t.Md, 0.0);
      };
      pandea(propia, MnI, MnD);
      if (!(cI || cD)) return;
      const bool est = vecinos_cargados.valida;
      pandea(alivio_vano, cI && est ? std::max(MnI, vecinos_cargados.MI) : MnI,
             cD && est ? std::max(MnD, vecinos_cargados.MD) : MnD);
    };
    const ResultadoForjadoAcer antes = r;
    vano(r, g * std::max(MI, MapI), g * std::max(MD, MapD));
    // A class 1 span's hinge moments hold only once its supports have
    // turned plastic; until then it carries the elastic moments (as class 2
    // takes them), and while the buckling check of those passes no support
    // reaches Mpl: the better of the two laws stands, so that class 1 never
    // reads below class 2. Where the elastic law buckles before the design
    // load, a support gives way by buckling, not by a hinge that could
    // rotate: no redistribution, the elastic law stands.
    if (!r.AnalisisElastico && r.TipoTramo != 1) {
      const std::pair<double, double> el = ApoyosElasticosForjAcer(r.TipoTramo, q, L, P, a);
      const EnvolventeContinua est = estatica_del_vano();
      const double ElI = r.TipoTramo == 2 ? MI : std::max(el.first, est.valida ? est.MI / g : 0.0);
      const double ElD = r.TipoTramo == 3 ? MD : std::max(el.second, est.valida ? est.MD / g : 0.0);
      ResultadoForjadoAcer elastico = antes;
      vano(elastico, g * ElI, g * ElD);
      if (r.CoefLateral && (!elastico.CoefLateral || *elastico.CoefLateral > *r.CoefLateral ||
                            *elastico.CoefLateral < 1.0))
        r = elastico;
    }
    if (raizI && r.LuzIzq > 0.0)
      ForjAcerPandeoLateral(e, r, 2.0 * r.LuzIzq, 1.0, 1.0, c * Mraiz[0], 0.0);
    if (raizD && r.LuzDer > 0.0)
      ForjAcerPandeoLateral(e, r, 2.0 * r.LuzDer, 1.0, 1.0, c * Mraiz[1], 0.0);
  }
  if (r.CoefLateral && (!r.CoefFlexion || *r.CoefLateral < *r.CoefFlexion))
    r.CoefFlexion = r.CoefLateral;

  // Span deflection of the unfactored loads, the weak axis over L/3
  // between sag rods. A continuous span takes its permanent share with every
  // span loaded and its use load on alternate spans, the most unfavourable
  // place for it (CTE DB SE 4.3.3.1): one k for each, from the support
  // moments of the three-moment equation with the adjacent span the window
  // shows (L otherwise) and the spans beyond it the worst of 2 to 5 in all.
  const bool izq_continuo = r.TipoTramo == 3 || r.TipoTramo == 4;
  const bool der_continuo = r.TipoTramo == 2 || r.TipoTramo == 4;
  const double La_izq = VecinoTecleadoForjAcer(e, true), La_der = VecinoTecleadoForjAcer(e, false);
  const MomentosFlechaContinua m_flecha =
      MomentosFlechaVanoContinuo(L, izq_continuo, der_continuo, La_izq, La_der, false,
                                 e.situacion == 1, e.situacion == 3);
  const CoefFlechaContinua k = CoefFlechaDeMomentos(L, izq_continuo, der_continuo, m_flecha);
  r.CoefFlechaPermanente = k.permanente;
  r.CoefFlechaUso = k.uso;
  const double L4 = L * L * L * L;
  // The lift's continuity every span loaded (the beam of 2 to 5 spans whose
  // supports hog most), t m: with the span's point load standing, w times
  // the unit pair; absent, only this span loses its share, the neighbours'
  // loads being others, which stand and hog the supports. That beam's pair
  // with the span's own share of the point load's equivalent taken off (a
  // further load of its own, negative), the neighbours' kept.
  const double w_cont = r.CargaEquivalente, wP = w_cont - q;
  ExtremosFlechaContinua sin_puntual;
  sin_puntual.carga = w_cont;
  sin_puntual.giro_propio_izq = sin_puntual.giro_propio_der = -wP * L * L * L / 24.0;
  const MomentosFlechaContinua m_sin =
      wP > 0.0 && (izq_continuo || der_continuo)
          ? MomentosFlechaVanoContinuo(L, izq_continuo, der_continuo, La_izq, La_der, false,
                                       e.situacion == 1, e.situacion == 3, sin_puntual)
          : MomentosFlechaContinua{};
  const double cont_con[2] = {w_cont * m_flecha.permanente_sube_izq,
                              w_cont * m_flecha.permanente_sube_der};
  const double cont_sin[2] = {wP > 0.0 ? m_sin.permanente_sube_izq : cont_con[0],
                              wP > 0.0 ? m_sin.permanente_sube_der : cont_con[1]};
  const auto flecha = [&](double kf) {
    const double fx = kf / 384.0 * r.CargaEquivalente * L4 / (E * r.InerciaX);
    double fy = 0.0;
    if (r.FlexionLateral == kForjAcerEsviada)
      fy = kf / 384.0 * r.CargaEquivalente * L4 / (E * r.InerciaY);
    else if (r.FlexionLateral == kForjAcerEsviadaTirantes)
      fy = kf / 384.0 * r.CargaEquivalente * std::pow(L / 3.0, 4) / (E * r.InerciaY);
    return c * fx + s * fy;
  };
  // Each share is a fraction of the load, applied to the deflection under
  // the typed loads: in the span, the typed G and Q where they give more
  // than the floor's own proportions (a use load heavier than the floor's
  // share deflects as it is), the point load in the floor's; the spacing
  // never enters.
  r.Flecha = VigaMetReparteTecleada(flecha(k.permanente), flecha(k.uso), o, r.Escalon5,
                                    r.Escalon6, e.G, e.Q, r.CargaEquivalente - q);
  // A span its neighbours lift, every span loaded, with no cantilever: the
  // coefficient counts a sag only, so once the permanent share lifts the
  // span at mid-span it reads nothing and the use share's sag stood alone.
  // The use load then stands where it lifts the span most (CTE DB SE
  // 4.3.3.1): the span bare, its neighbours loaded in each pattern of 2 to
  // 5 spans that may lift it most; left on the span it sagged it and hid
  // most of the lift. The deflection is linear in the coefficient: judged
  // along the span, both shares' lines at each station, the station and
  // pattern of the largest active deflection against the figure above,
  // the larger in size standing (a lifted span cracks its partitions as
  // one pushed down).
  {
    const double mI = m_flecha.permanente_sube_izq / (L * L);
    const double mD = m_flecha.permanente_sube_der / (L * L);
    // The span's point load, its nature never asked, may be absent: the
    // span then keeps its line load alone (q/w of the equivalent load) and
    // the pair that keeps the neighbours' loads, and lifts further.
    const double k_sin = q / w_cont;
    const double sI = cont_sin[0] / (w_cont * L * L), sD = cont_sin[1] / (w_cont * L * L);
    if (r.TipoTramo != 1 && !r.VueloIzq && !r.VueloDer &&
        (1.0 - 4.8 * (mI + mD) <= 0.0 || k_sin - 4.8 * (sI + sD) <= 0.0)) {
      std::vector<std::pair<double, double>> usos = MomentosUsoVanoDescargado(
          L, izq_continuo, der_continuo, La_izq, La_der, false,
          e.situacion == 1, e.situacion == 3);
      if (usos.empty()) usos.emplace_back(0.0, 0.0);
      constexpr int n = 1000;
      FlechasMet sube;
      bool primera = true;
      for (int j = 1; j < n; ++j) {
        const double x = static_cast<double>(j) / n;
        const double y0 = FlechaVanoMomentosExtremosEn(x, 0.0, 0.0);
        const double fG = flecha(384.0 * FlechaVanoMomentosExtremosEn(x, mI, mD));
        const double fG_sin =
            flecha(384.0 * (FlechaVanoMomentosExtremosEn(x, sI, sD) - (1.0 - k_sin) * y0));
        for (const auto& [ui, ud] : usos) {
          const double yu = FlechaVanoMomentosExtremosEn(x, ui / (L * L), ud / (L * L)) - y0;
          for (const bool con : {true, false}) {
            if (!con && !(wP > 0.0)) continue;
            const FlechasMet f = VigaMetReparteTecleada(con ? fG : fG_sin, flecha(384.0 * yu), o,
                                                        r.Escalon5, r.Escalon6, e.G, e.Q,
                                                        con ? wP : 0.0);
            if (primera || std::abs(f.activa) > std::abs(sube.activa)) sube = f;
            primera = false;
          }
        }
      }
      r.Flecha = FlechasMetPunta(r.Flecha, sube, sube);
    }
  }
  // The arrangements that lift the span or load a cantilever carry tip
  // loads in other proportions to the line loads: the floor's shares.
  const auto reparte = [&](double fG, double fQ) {
    return VigaMetReparte(fG, fQ, o, r.Escalon5, r.Escalon6);
  };
  // A cantilever whose root is the span's simple support lifts the span:
  // the use share stands where it is most unfavourable (CTE DB SE 4.3.3.1),
  // on the span and off the cantilevers (the figure above, which takes no
  // relief of theirs at all, so it is never below the true drop) or on the
  // cantilevers and off the span. That one lifts the span by each root's
  // moment M (line and downward tip loads, unfactored) about each axis it
  // bends, and, beside a continuous far end, by that support's moment: the
  // neighbour (as long as the span: no option beside a cantilever shows
  // its box) loaded and this span not (MomentoContinuoVanoDescargado); the
  // permanent shares every load standing, the roots' moments
  // carried over to that support with the neighbour's load already in the
  // continuity. The sag rods hold the weak axis at thirds: a root reaches
  // the middle third only by its carry-over, which pushes it down, so no
  // lift is taken there. Each deflection takes the arrangement of larger
  // magnitude: a lifted span cracks its partitions as one pushed down.
  {
    const bool levantaI = r.VueloIzq && raizI, levantaD = r.VueloDer && raizD;
    if (levantaI || levantaD) {
      // The roots' moments, every load standing (an upward tip load too)
      // and with the use load's arrangement (an upward tip pushes the span
      // down, so it is off); each at its own end ([0] the left), the
      // continuous support's at the other.
      const auto raiz = [&](bool levanta, double cv, double Pv, bool solo_bajan) {
        return levanta ? cv * cv * q / 2.0 + cv * (solo_bajan ? std::max(Pv, 0.0) : Pv) : 0.0;
      };
      double perm[2] = {raiz(levantaI, r.LuzIzq, r.PuntualIzq, false),
                        raiz(levantaD, r.LuzDer, r.PuntualDer, false)};
      double uso[2] = {raiz(levantaI, r.LuzIzq, r.PuntualIzq, true),
                       raiz(levantaD, r.LuzDer, r.PuntualDer, true)};
      if (r.TipoTramo != 1) {
        const int k_cont = izq_continuo ? 0 : 1;
        const double vecino = izq_continuo ? La_izq : La_der;
        const double La = vecino > 0.0 ? vecino : L;
        perm[k_cont] += MomentoContinuoVanoDescargado(L, La, 0.0, perm[0] + perm[1], false);
        // The neighbour carries what the continuity gives every span, the
        // equivalent load of this span's own (its point load's share with
        // the line load): on the line load alone it hogged the support and
        // lifted the span less.
        uso[k_cont] +=
            MomentoContinuoVanoDescargado(L, La, r.CargaEquivalente, uso[0] + uso[1], false);
      }
      const double w = r.CargaEquivalente;
      // Lifted, the continuity every span loaded is the beam of 2 to 5
      // spans whose support hogs most (two spans beside an end span, q L2/8
      // against three spans' q L2/10), whose carry-over is the quarter
      // above: an upward deflection fails by its size, and the beam that
      // pushes the span down most lifts it least; with the point load
      // absent, the pair that keeps the neighbours' loads (cont_sin).
      // Judged where the active deflection rises most (a root's moment
      // lifts the span most nearer its own end, where the span's load bends
      // it less than at mid-span), the span's own loads, which relieve
      // there, by what they truly bend (LineaElasticaVanoSimpleEI): their
      // uniform equivalent overstated a central point load's relief by a
      // quarter. An end moment M lifts the simple span by M L2 s (1 - s)
      // (2 - s)/(6 E I) from its own end, about each axis it bends. Between
      // the sag rods the weak axis sags as its own span of L/3, nothing at
      // the rods, and no root reaches it.
      // The point load's nature is never asked: it may be absent (CTE DB SE
      // table 4.1), so at each station it counts, by its own line and its
      // share of the continuity's hogging, only where it lifts the span.
      constexpr int n = 1000, fino = 4;
      const std::vector<double> propia = LineaElasticaVanoSimpleEI(
          L, [&](double x) { return q * x * (L - x) / 2.0; }, n * fino);
      const std::vector<double> propia_P = LineaElasticaVanoSimpleEI(
          L,
          [&](double x) { return x <= a ? e.P * x * (L - a) / L : e.P * a * (L - x) / L; },
          n * fino);
      double flex = c / (E * r.InerciaX);
      if (r.FlexionLateral == kForjAcerEsviada) flex += s / (E * r.InerciaY);
      const double k_sube = CoefFlechaMomentosExtremos(m_flecha.permanente_sube_izq / (L * L),
                                                       m_flecha.permanente_sube_der / (L * L));
      const double tercio = r.FlexionLateral == kForjAcerEsviadaTirantes
                                ? s * k_sube / 384.0 * w * std::pow(L / 3.0, 4) / (E * r.InerciaY)
                                : 0.0;
      FlechasMet sube;
      for (int j = 1; j < n; ++j) {
        const double x = static_cast<double>(j) / n;
        const double li = x * (1 - x) * (2 - x) * L * L / 6.0 * flex;
        const double ld = x * (1 - x) * (1 + x) * L * L / 6.0 * flex;
        const double t = 3.0 * x - std::floor(3.0 * x);
        const double entre_tirantes = tercio * 16.0 / 5.0 * t * (1 - 2 * t * t + t * t * t);
        // The point load standing against absent: its own line, its share
        // between the rods and the continuity it adds.
        const double puntual = propia_P[static_cast<size_t>(j * fino)] * flex +
                               entre_tirantes * wP / w - (cont_con[0] - cont_sin[0]) * li -
                               (cont_con[1] - cont_sin[1]) * ld;
        const FlechasMet f =
            reparte(propia[static_cast<size_t>(j * fino)] * flex + entre_tirantes * q / w -
                        (perm[0] + cont_sin[0]) * li - (perm[1] + cont_sin[1]) * ld +
                        std::min(puntual, 0.0),
                    -uso[0] * li - uso[1] * ld);
        if (j == 1 || f.activa < sube.activa) sube = f;
      }
      r.Flecha = FlechasMetPunta(r.Flecha, sube, sube);
    }
  }
  if (r.Flecha.activa != 0.0) {
    const double rel = L / r.Flecha.activa;
    if (!std::isfinite(rel)) return ForjAcerRechazo(kRechazoValor);
    r.RelacionFlechaActiva = RelacionFlechaEntera(rel);
  }

  // Cantilever tips, unfactored, about each axis. Where the cantilever's
  // root is the span's simple support, the root turns under the cantilever's
  // moment and the tip drops by that turn too; the span's own load turns it
  // back, with every span loaded for the permanent shares; the use load
  // where it is most unfavourable (CTE DB SE 4.3.3.1): on the cantilever and
  // off the span, or on the span and off the cantilever, which lifts the
  // tip (FlechasMetPunta).
  // About the weak axis the sag rods stand in the span only: the root turns
  // over the first third, the rod beyond it held as a continuous support.
  const double MvI = r.LuzIzq * r.LuzIzq * q / 2.0 + r.LuzIzq * r.PuntualIzq;
  const double MvD = r.LuzDer * r.LuzDer * q / 2.0 + r.LuzDer * r.PuntualDer;
  // Under a tip's rise a downward tip load, its nature not asked, may be
  // absent (CTE DB SE table 4.1): present it would hold the tip down, this
  // one by its own bending and its root's turn, the far one by turning this
  // root to drop it.
  const double MvI_sube = r.LuzIzq * r.LuzIzq * q / 2.0 + r.LuzIzq * std::min(r.PuntualIzq, 0.0);
  const double MvD_sube = r.LuzDer * r.LuzDer * q / 2.0 + r.LuzDer * std::min(r.PuntualDer, 0.0);
  const auto vuelo = [&](bool izquierda, bool raiz, double cv, double P, double M_otro,
                         double M_otro_sube) {
    const bool aislado = r.TipoTramo == 1;
    const auto eje = [&](double w, double I, bool tirantes) {
      if (!raiz) return cv * cv * cv * (cv * q / 8.0 + P / 3.0) / (E * I);
      const double Lr = tirantes ? L / 3.0 : L;
      const bool continuo = !aislado || tirantes;
      const double giro = w * Lr * Lr * Lr / 24.0;
      if (!aislado && !tirantes) {
        // Dropped, the root turns as the continuous joist does, neither free
        // nor clamped at the far support: every span loaded, that support's
        // elastic moment of the beam that hogs it most (the lift's pair,
        // under the continuity's equivalent load) with the root carried
        // over; the span bare, the cantilever and the neighbour (as long as
        // the span, under the same load) loaded.
        const double M_raiz = cv * cv * q / 2.0 + cv * P;
        const double w_cont = r.CargaEquivalente;
        const double sube_lejos =
            izq_continuo ? m_flecha.permanente_sube_izq : m_flecha.permanente_sube_der;
        const GiroRaizContinuo t = GiroRaizVoladizoLejanoContinuoEI(
            cv, q, P, L,
            w_cont * sube_lejos + MomentoContinuoVanoDescargado(L, L, 0.0, M_raiz, false),
            MomentoContinuoVanoDescargado(L, L, w_cont, M_raiz, false), giro);
        return (cv * cv * cv * (cv * q / 8.0 + P / 3.0) + cv * (w > 0.0 ? t.cargado : t.descargado)) /
               (E * I);
      }
      return FlechaPuntaVoladizoEI(cv, q, P, Lr, aislado && !tirantes ? M_otro : 0.0, giro, giro,
                                   continuo) /
             (E * I);
    };
    const auto total = [&](double w) {
      const double vx = eje(w, r.InerciaX, false);
      const double vy = r.FlexionLateral == kForjAcerLateralImpedida
                            ? 0.0
                            : eje(w, r.InerciaY, r.FlexionLateral == kForjAcerEsviadaTirantes);
      return c * vx + s * vy;
    };
    // Lifting, at each bound: the permanent shares as loaded, the use share
    // of the span's turn alone.
    const auto eje_sube = [&](double I, bool tirantes, bool empotrado, bool uso) {
      const double P_sube = std::min(P, 0.0);
      const double propia = uso ? 0.0 : cv * cv * cv * (cv * q / 8.0 + P_sube / 3.0);
      if (!raiz) return propia / (E * I);
      const double Lr = tirantes ? L / 3.0 : L;
      const bool continuo = !aislado || tirantes;
      const double giro = q * Lr * Lr * Lr / 24.0;
      const GiroRaizCotas g =
          uso ? ElevacionPuntaVoladizoEI(cv, giro, giro, continuo)
              : GiroRaizVoladizoCotasEI(cv, q, P_sube, Lr,
                                        aislado && !tirantes ? M_otro_sube : 0.0, giro, giro,
                                        continuo);
      const double t = empotrado ? g.empotrado : g.simple;
      return (propia + (uso ? t : cv * t)) / (E * I);
    };
    const auto total_sube = [&](bool empotrado, bool uso) {
      const double vx = eje_sube(r.InerciaX, false, empotrado, uso);
      const double vy = r.FlexionLateral == kForjAcerLateralImpedida
                            ? 0.0
                            : eje_sube(r.InerciaY, r.FlexionLateral == kForjAcerEsviadaTirantes,
                                       empotrado, uso);
      return c * vx + s * vy;
    };
    const auto sube = [&](bool empotrado) {
      return reparte(total_sube(empotrado, false), total_sube(empotrado, true));
    };
    const FlechasMet baja = reparte(total(q), total(0.0));
    if (raiz && !aislado) {
      // Lifted beside the continuous far support neither bound holds: the
      // joist carries the root over at about a quarter, not the clamped
      // half, and with the neighbour bare the loaded spans beyond it may
      // leave that support sagging. The root turns as each beam of 2 to 5
      // spans turns it (the neighbours as long as the span under the
      // continuity's equivalent load), each figure where it rises most; the
      // span's point load, there with its use load, turns the root back by
      // its own rotation. About the weak axis between sag rods the first
      // third keeps its bounds.
      const auto ley = [&](double x) {
        return q * x * (L - x) / 2.0 +
               (x <= a ? e.P * x * (L - a) / L : e.P * a * (L - x) / L);
      };
      const double cerca = GiroApoyoVanoEI(L, ley, izquierda);
      const double lejos = GiroApoyoVanoEI(L, ley, !izquierda);
      const double P_sube = std::min(P, 0.0);
      const double propia = cv * cv * cv * (cv * q / 8.0 + P_sube / 3.0);
      const bool con_y = r.FlexionLateral != kForjAcerLateralImpedida;
      const bool tirantes = r.FlexionLateral == kForjAcerEsviadaTirantes;
      const double fy = 1.0 / (E * r.InerciaY), fx = 1.0 / (E * r.InerciaX);
      std::optional<FlechasMet> peor;
      const auto guarda = [&](const FlechasMet& f) {
        peor = peor ? FlechasMetPunta(FlechasMet{}, f, *peor) : f;
      };
      for (const GiroRaizSubida& t : GiroRaizSubidaLejanoContinuoEI(
               cv, q, P_sube, L, 0.0, r.CargaEquivalente, cerca, lejos, false)) {
        const double G = propia + cv * t.todos, Q = cv * t.uso;
        const double yG = con_y && !tirantes ? G * fy : 0.0, yQ = con_y && !tirantes ? Q * fy : 0.0;
        if (tirantes) {
          for (bool empotrado : {false, true})
            guarda(reparte(c * G * fx + s * eje_sube(r.InerciaY, true, empotrado, false),
                           c * Q * fx + s * eje_sube(r.InerciaY, true, empotrado, true)));
        } else {
          guarda(reparte(c * G * fx + s * yG, c * Q * fx + s * yQ));
        }
      }
      if (peor) return FlechasMetPunta(baja, *peor, *peor);
    }
    return FlechasMetPunta(baja, sube(false), sube(true));
  };
  if (r.VueloIzq)
    r.FlechaVueloIzq = vuelo(true, raizI, r.LuzIzq, r.PuntualIzq, r.VueloDer ? MvD : 0.0,
                             r.VueloDer ? MvD_sube : 0.0);
  if (r.VueloDer)
    r.FlechaVueloDer = vuelo(false, raizD, r.LuzDer, r.PuntualDer, r.VueloIzq ? MvI : 0.0,
                             r.VueloIzq ? MvI_sube : 0.0);

  // Limits (CTE DB SE 4.3.3.1): the active one by the partitions, L/350
  // and L/300, a cantilever measured with twice its length, as the steel
  // beam's.
  r.FlechaCumple =
      !(FlechasMetExceden(r.Flecha, L, r.LimiteFlechaActiva) ||
        (r.VueloIzq && FlechasMetExceden(r.FlechaVueloIzq, 2.0 * r.LuzIzq, r.LimiteFlechaActiva)) ||
        (r.VueloDer && FlechasMetExceden(r.FlechaVueloDer, 2.0 * r.LuzDer, r.LimiteFlechaActiva)));
  const bool activa_mal =
      FlechaExcede(r.Flecha.activa, L, r.LimiteFlechaActiva) ||
      (r.VueloIzq && FlechaExcede(r.FlechaVueloIzq.activa, 2.0 * r.LuzIzq, r.LimiteFlechaActiva)) ||
      (r.VueloDer && FlechaExcede(r.FlechaVueloDer.activa, 2.0 * r.LuzDer, r.LimiteFlechaActiva));

  if (r.CoefFlexion && *r.CoefFlexion < 1.0) r.avisos.push_back({kAvisoForjAcerFlexion, {}});
  if (r.CoefCortante && *r.CoefCortante < 1.0) r.avisos.push_back({kAvisoForjAcerCortante, {}});
  if (!r.cortante_comprobado) r.avisos.push_back({kAvisoSinAlma, {}});
  if (!r.FlechaCumple) r.avisos.push_back({kAvisoForjAcerFlechas, {}});
  if (activa_mal) r.avisos.push_back({kAvisoForjAcerActiva, {}});

  // Extreme but admitted inputs must never give inf or NaN: refuse instead.
  const auto fin = [](const FlechasMet& f) {
    return ForjAcerFinito({f.total, f.activa, f.casi_permanente, f.frecuente});
  };
  if (!ForjAcerFinito({r.MomentoDiseno, r.Md1, r.Md2, r.TensionFlexion, r.TensionCortante,
                       r.MomentoCritico, r.CoefLateral.value_or(0.0),
                       r.CortanteMax, r.RelacionFlechaActiva.value_or(0.0),
                       r.CoefFlexion.value_or(0.0), r.CoefCortante.value_or(0.0)}) ||
      !fin(r.Flecha) || !fin(r.FlechaVueloIzq) || !fin(r.FlechaVueloDer))
    return ForjAcerRechazo(kRechazoValor);
  r.calculado = true;
  return r;
}

std::optional<std::string> CotaContinuidadForjAcer(const EntradaForjadoAcer& e,
                                                   const ResultadoForjadoAcer& r) {
  // The span type by the typed option (5 alone, 4 the last, 1 to 3 with
  // both ends continuous, any other the first), and every factor from the
  // typed boxes, never the result's: 1.35 on the permanent load and the
  // typed use factor (CTE DB SE table 4.1), their weighted mix on the line
  // loads, the larger on the point load, whose nature is not asked.
  const int tipo = e.situacion == 5   ? 1
                   : e.situacion == 4 ? 3
                   : e.situacion >= 1 && e.situacion <= 3 ? 4
                                                          : 2;
  const double gG = 1.35, gQ = e.gamma_q, q = e.G + e.Q;
  if (!r.calculado || r.sin_comprobar || tipo == 1 || !(q > 0.0)) return std::nullopt;
  const double L = e.luz, a = e.distancia_carga, g = (gG * e.G + gQ * e.Q) / q;
  const double P = e.P * FactorAccionSinNaturaleza(gG, gQ) / g;
  const auto iso = [&](double x) {
    const double mp = x <= a ? P * x * (L - a) / L : P * a * (L - x) / L;
    return g * (q * x * (L - x) / 2.0 + mp);
  };
  const std::string que = "joist " + FormatoDec2Punto(L) + " m, span type " +
                          std::to_string(tipo) +
                          (e.clase >= 2 ? ", elastic" : ", plastic hinges");
  if (e.clase < 2) {
    // Class 1, plastic global analysis (CTE DB SE-A 5.4): the hinges at the
    // continuous supports and in the span carry the same moment, the
    // coefficients' admitted redistribution; the mechanism asks M_p (1 +
    // (1 - x/L) + x/L at continuous ends) >= m(x) at every section. A
    // cantilever at a simple end holds it with what is sure to be there,
    // its permanent share at the favourable 0.8, its tip load (its nature
    // not asked) not at all (CTE DB SE table 4.1): m(x) less that moment
    // times the end's share.
    const bool izq = tipo == 3 || tipo == 4, der = tipo == 2 || tipo == 4;
    const auto seguro = [&](bool continuo, int extremo, double vuelo, double Pv) {
      if (continuo || extremo != kForjAcerVoladizo) return 0.0;
      return MomentoRaizVoladizo(kGammaGFavorable * e.G, vuelo, Pv, 0.0,
                                 FactorAccionSinNaturaleza(gG, gQ));
    };
    const double tI = seguro(izq, e.extremo_izq, e.vuelo_izq, e.P_vuelo_izq);
    const double tD = seguro(der, e.extremo_der, e.vuelo_der, e.P_vuelo_der);
    double Mp = 0.0;
    constexpr int n = 400;
    for (int i = 0; i <= n + 1; ++i) {
      const double x = i <= n ? L * i / n : a;
      Mp = std::max(Mp, (iso(x) - tI * (1.0 - x / L) - tD * x / L) /
                            (1.0 + (izq ? 1.0 - x / L : 0.0) + (der ? x / L : 0.0)));
    }
    // An interior span beside the typed end span of options 1 and 3 (0:
    // one as long as the span): that span's own mechanism, its far end
    // simple, puts its hinges at the shared support and in its span at
    // (3 - 2 sqrt 2)/2 w La2 = w La2/11.657, w its design load from the
    // typed boxes: the line loads 1.35 G + gamma_q Q (CTE DB SE table 4.1)
    // and this span's point load spread as the load of the same simple
    // moment, at the larger factor. The support they share carries that
    // hinge wherever it is larger than this span's.
    if (tipo == 4 && (e.situacion == 1 || e.situacion == 3)) {
      const bool izq_vecino = e.situacion == 1;
      const double tecleada = izq_vecino ? e.luz_adyacente_izq : e.luz_adyacente_der;
      const double La = tecleada > 0.0 ? tecleada : L;
      const double w = g * q + P * g * 8.0 * a * (L - a) / (L * L * L);
      const double Mvecino = w * La * La * (3.0 - 2.0 * std::sqrt(2.0)) / 2.0;
      const double Mapoyo = std::max(izq_vecino ? r.MomentoIzq : r.MomentoDer, r.MomentoVano);
      if (Mapoyo < 0.995 * Mvecino)
        return que + ": the support shared with the " + FormatoDec2Punto(La) +
               " m end span carries " + FormatoDec2Punto(Mapoyo) + " t m, short of its hinge's " +
               FormatoDec2Punto(Mvecino) + " t m";
    }
    EnvolventeContinua mecanismo;
    mecanismo.valida = true;
    mecanismo.Mvano = Mp;
    return CotaVanoContinuo(mecanismo, {{}, {}, {}, {}, r.MomentoVano, {}}, que);
  }
  // The neighbours under the span's loads: 1.35 G, and the use load with
  // the point load spread as the load of the same simple moment, at the
  // larger factor, both placed where they hurt.
  const EnvolventeContinua estatica = EstaticaForjAcer(
      e, tipo, iso, g * ((L - a) * P / L + L * q / 2.0), g * (P * a / L + L * q / 2.0), gG * e.G,
      gQ * e.Q + P * g * 8.0 * a * (L - a) / (L * L * L));
  const bool izq = tipo == 3 || tipo == 4, der = tipo == 2 || tipo == 4;
  return CotaVanoContinuo(
      estatica,
      {izq ? std::optional<double>(r.MomentoIzq) : std::nullopt,
       der ? std::optional<double>(r.MomentoDer) : std::nullopt,
       izq ? std::optional<double>(r.CortanteIzq) : std::nullopt,
       der ? std::optional<double>(r.CortanteDer) : std::nullopt, r.MomentoVano, {}},
      que);
}

std::optional<std::string> CotaFlechaContinuaForjAcer(const EntradaForjadoAcer& e,
                                                      const ResultadoForjadoAcer& r) {
  if (!r.calculado || r.sin_comprobar) return std::nullopt;
  // The span options from the left: the first span, the second (its left
  // neighbour the end span, typed), an interior one, the last but one (its
  // right neighbour the end span, typed), the last, an isolated span.
  const int s = e.situacion < 0 ? 0 : e.situacion;
  if (s == 5) return std::nullopt;
  const bool izq = s >= 1, der = s <= 3;
  const double Li = s == 1 ? e.luz_adyacente_izq : 0.0;
  const double Ld = s == 3 ? e.luz_adyacente_der : 0.0;
  const CoefFlechaContinua k =
      CotaFlechaDosACincoVanos(e.luz, izq, der, Li, Ld, s != 1, s != 3);
  return CotaFlechaContinua(k, r.CoefFlechaPermanente, r.CoefFlechaUso,
                            "joist " + FormatoDec2Punto(e.luz) + " m, span option " +
                                std::to_string(s));
}

std::optional<std::string> CotaFlechaUsoForjAcer(const EntradaForjadoAcer& e,
                                                 const ResultadoForjadoAcer& r,
                                                 const DatosPlanta& o) {
  // A class 4 joist is not checked and shows no deflection to hold.
  if (!r.calculado || r.sin_comprobar || e.pendiente != 0 || !(r.InerciaX > 0))
    return std::nullopt;
  const double nieve = o.cubierta ? o.tabiqueria : 0.0;
  const double Qu = o.sobrecarga + nieve > 0 ? e.Q * o.sobrecarga / (o.sobrecarga + nieve) : e.Q;
  // The structural steel's modulus, 210 000 N/mm2 (CTE DB SE-A 4.2) in t/m2:
  // the bound's own, not the core's constant the check reads.
  constexpr double kE = 2.1e7;
  const double uso = r.CoefFlechaUso * Qu * std::pow(e.luz, 4) / (384.0 * kE * r.InerciaX);
  if (std::fabs(r.Flecha.activa) >= uso * (1 - 1e-6)) return std::nullopt;
  return "span " + FormatoDec2Punto(e.luz) + " m: active deflection " +
         std::to_string(r.Flecha.activa) + " m below the typed use load's " + std::to_string(uso);
}

std::optional<double> FiguraVanoVoladizosForjAcer(const EntradaForjadoAcer& e,
                                                  const DatosPlanta& o,
                                                  const ResultadoForjadoAcer& r) {
  const double L = e.luz;
  const double S = o.peso_propio + o.concargas + o.tabiqueria + o.sobrecarga;
  // A floor joist: a purlin on a slope bends about both axes.
  if (!r.calculado || r.sin_comprobar || e.pendiente != 0.0 || !(L > 0.0) || !(S > 0.0))
    return std::nullopt;
  // The span situation: 5 isolated, 4 continuous at the left, 1 to 3 at
  // both ends, any other at the right; a cantilever only at an end that is
  // not continuous and whose box holds one.
  const int sit = e.situacion;
  const bool cI = sit == 4 || (sit >= 1 && sit <= 3);
  const bool cD = sit != 4 && sit != 5;
  const bool vI = !cI && e.extremo_izq == kForjAcerVoladizo;
  const bool vD = !cD && e.extremo_der == kForjAcerVoladizo;
  if (!vI && !vD) return std::nullopt;
  const double a = std::clamp(e.distancia_carga, 0.0, L), q = e.G + e.Q, P = e.P;
  VanoVoladizosCota v;
  v.L = L;
  // The structural steel's E, 210 000 N/mm2 (CTE DB SE-A 4.2) in t/m2, the
  // figure's own and not the core's constant the check reads; the picker's
  // inertia is the whole section's.
  constexpr double kE = 2.1e7;
  v.EI = kE * e.ix_cm4 * 1e-8;
  v.ley = [=](double x) {
    return q * x * (L - x) / 2.0 + (x <= a ? P * x * (L - a) / L : P * a * (L - x) / L);
  };
  v.RI = q * L / 2.0 + P * (L - a) / L;
  v.RD = q * L / 2.0 + P * a / L;
  v.izq = cI, v.der = cD;
  // A hidden box's leftover is no neighbour: the options that show it.
  v.Li = sit == 1 ? e.luz_adyacente_izq : 0.0, v.Ld = sit == 3 ? e.luz_adyacente_der : 0.0;
  // Every span loaded, the neighbours under the span's uniform load of the
  // same simple moment (the continuity's model); the use load placed on
  // them the same load, its point load's share with the line load.
  v.w = q + 8.0 * P * a * (L - a) / (L * L * L);
  v.w_uso = v.w;
  // The point load's nature is not asked: in the lift a downward one may
  // be absent from the span. The neighbours' loads are others: standing,
  // they hog the continuous support and lift the span further.
  const double Ps = std::min(P, 0.0);
  v.ley_sube = [=](double x) {
    return q * x * (L - x) / 2.0 + (x <= a ? Ps * x * (L - a) / L : Ps * a * (L - x) / L);
  };
  v.RI_sube = q * L / 2.0 + Ps * (L - a) / L;
  v.RD_sube = q * L / 2.0 + Ps * a / L;
  v.w_sube = v.w;
  const auto raiz = [&](bool vuelo, double cv, double Pv, double& cargas, double& punta,
                        double& empuje) {
    if (!vuelo) return;
    cargas = q * cv * cv / 2.0;
    punta = std::max(Pv, 0.0) * cv;
    empuje = std::min(Pv, 0.0) * cv;
  };
  raiz(vI, e.vuelo_izq, e.P_vuelo_izq, v.raiz_cargas_izq, v.raiz_punta_izq, v.raiz_empuje_izq);
  raiz(vD, e.vuelo_der, e.P_vuelo_der, v.raiz_cargas_der, v.raiz_punta_der, v.raiz_empuje_der);
  // CTE DB SE 4.3.3.1: the active deflection follows the partitions.
  v.permanente = (o.concargas + o.tabiqueria) / S;
  v.uso = o.sobrecarga / S;
  return FiguraVanoVoladizos(v);
}

std::optional<std::string> CotaSubidaVanoVecinosForjAcer(const EntradaForjadoAcer& e,
                                                         const DatosPlanta& o,
                                                         const ResultadoForjadoAcer& r) {
  const double L = e.luz;
  const double S = o.peso_propio + o.concargas + o.tabiqueria + o.sobrecarga;
  if (!r.calculado || r.sin_comprobar || e.pendiente != 0.0 || !(L > 0.0) || !(S > 0.0))
    return std::nullopt;
  // The span options as in the continuity's bound: 0 the first span, 1 the
  // second (its typed left neighbour the end span), 2 interior, 3 the last
  // but one (its typed right neighbour the end span), 4 the last, 5 alone.
  const int sit = e.situacion < 0 ? 0 : e.situacion;
  if (sit == 5) return std::nullopt;
  const bool izq = sit >= 1, der = sit <= 3;
  // A cantilever stands only at an end that is not continuous: the span
  // beside one has its own sound figure.
  if ((!izq && e.extremo_izq == kForjAcerVoladizo) || (!der && e.extremo_der == kForjAcerVoladizo))
    return std::nullopt;
  const double Li = sit == 1 ? e.luz_adyacente_izq : 0.0;
  const double Ld = sit == 3 ? e.luz_adyacente_der : 0.0;
  // The structural steel's E, 210 000 N/mm2 (CTE DB SE-A 4.2) in t/m2: the
  // bound's own, not the core's constant the check reads.
  constexpr double kE = 2.1e7;
  const double EI = kE * e.ix_cm4 * 1e-8;
  const double w = e.G + e.Q;
  // The neighbours under the span's loads, its point load spread as the
  // load of the same simple moment; the span's point load, its nature not
  // asked, standing or absent (the neighbours' loads are others, and stand),
  // the more upward.
  const double a = std::clamp(e.distancia_carga, 0.0, L);
  const double w_vecinos = w + 8.0 * e.P * a * (L - a) / (L * L * L);
  // CTE DB SE 4.3.3.1: the active deflection follows the partitions, the
  // permanent shares after them and the use load whole.
  const double fp = (o.concargas + o.tabiqueria) / S, fu = o.sobrecarga / S;
  const auto activa = [&](double p, double u) { return fp * p + fu * u; };
  std::optional<double> sana =
      SubidaSanaVanoVecinos(L, izq, der, Li, Ld, sit != 1, sit != 3, EI, w, {}, w_vecinos, activa);
  if (e.P != 0.0) {
    const std::optional<double> con = SubidaSanaVanoVecinos(
        L, izq, der, Li, Ld, sit != 1, sit != 3, EI, w, {{a, e.P}}, w_vecinos, activa);
    if (con && (!sana || *con < *sana)) sana = con;
  }
  return CotaSubidaVanoVecinos(r.Flecha.activa, sana,
                               "joist " + FormatoDec2Punto(L) + " m, span option " +
                                   std::to_string(sit) + ", beside its neighbours");
}

std::optional<std::string> CotaSubidaPuntaForjAcer(const EntradaForjadoAcer& e,
                                                   const DatosPlanta& o,
                                                   const ResultadoForjadoAcer& r) {
  const double L = e.luz;
  const double S = o.peso_propio + o.concargas + o.tabiqueria + o.sobrecarga;
  if (!r.calculado || r.sin_comprobar || e.pendiente != 0.0 || !(L > 0.0) || !(S > 0.0))
    return std::nullopt;
  // The span options: 5 isolated, 4 continuous at the left, 1 to 3 at both
  // ends, any other at the right; a cantilever only at an end that is not
  // continuous, the other end then continuous.
  const int sit = e.situacion;
  if (sit == 5) return std::nullopt;
  const bool cI = sit == 4 || (sit >= 1 && sit <= 3), cD = sit != 4;
  // The structural steel's E, 210 000 N/mm2 (CTE DB SE-A 4.2) in t/m2, the
  // bound's own; the picker's inertia.
  constexpr double kE = 2.1e7;
  const double EI = kE * e.ix_cm4 * 1e-8;
  if (!(EI > 0.0)) return std::nullopt;
  const double a = std::clamp(e.distancia_carga, 0.0, L), q = e.G + e.Q, P = e.P;
  const auto ley = [=](double x) {
    return q * x * (L - x) / 2.0 + (x <= a ? P * x * (L - a) / L : P * a * (L - x) / L);
  };
  const double w = q + 8.0 * P * a * (L - a) / (L * L * L);
  const double fp = (o.concargas + o.tabiqueria) / S, fu = o.sobrecarga / S;
  for (bool izq : {true, false}) {
    const bool vuelo = izq ? !cI && e.extremo_izq == kForjAcerVoladizo
                           : !cD && e.extremo_der == kForjAcerVoladizo;
    if (!vuelo || !(izq ? cD : cI)) continue;
    const double c = izq ? e.vuelo_izq : e.vuelo_der;
    const double P_sube = std::min(izq ? e.P_vuelo_izq : e.P_vuelo_der, 0.0);
    if (!(c > 0.0)) continue;
    const double sana = SubidaSanaPuntaLejanoContinuo(
        c, q, P_sube, L, 0.0, w, GiroApoyoVanoEI(L, ley, izq), GiroApoyoVanoEI(L, ley, !izq), false,
        [&](double fG, double fQ) { return (fp * fG + fu * fQ) / EI; });
    const double activa = izq ? r.FlechaVueloIzq.activa : r.FlechaVueloDer.activa;
    if (sana < 0.0 && std::fabs(activa) < std::fabs(sana) * (1.0 - 1e-6))
      return std::string(izq ? "left" : "right") + " cantilever " + FormatoDec2Punto(c) +
             " m beside a continuous support: its tip's active deflection " +
             std::to_string(activa) + " m below the sound rise " + std::to_string(sana) +
             " m (span " + FormatoDec2Punto(L) + " m, span option " + std::to_string(sit) + ")";
  }
  return std::nullopt;
}

}  // namespace zv::acero
