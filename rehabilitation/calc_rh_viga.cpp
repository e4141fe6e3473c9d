#include "rehabilitation/calc_rh_viga.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "concrete/calc_viga.h"
#include "concrete/viga_pasos.h"
#include "core/app_error.h"
#include "core/cota_equilibrio.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "rehabilitation/calc_rh_pilar.h"

namespace zv {

namespace {

const char* const kFuenteRh = "Calc_Rh_viga";
const char* const kFuentePeritajeRh = "Peritaje_Rh - Calc_viga";
// Largest magnitude of a typed number, as the beam check's.
constexpr double kRhMaximo = 1e6;
// Bent-up bars count between 45 and 90 degrees to the axis: the range EHE
// admits for shear reinforcement (art. 44.2.3.4.1), where the method's
// 1/tan(alpha) stays below sin(alpha) + cos(alpha).
constexpr double kAnguloMin = 45.0, kAnguloMax = 90.0;

// The window's groups as the beam's: 0..8 keep their index, the left
// cantilever's bars take the beam's left cantilever group and the right
// one's the right; the second extra bottom layer has no beam group.
int GrupoViga(int g) {
  return g == kRhVoladizoIzq ? kInfVoladizoIzq : g == kRhVoladizoDer ? kInfVoladizoDer : g;
}

bool RhValido(double v) { return std::isfinite(v) && std::fabs(v) <= kRhMaximo; }

std::optional<Aviso> RhValidaTrasViga(const EntradaRhViga& e) {
  if (e.inclinadas) {
    if (!(e.sep_incl[0] > 0.0) || !(e.sep_incl[1] > 0.0)) return Aviso{1786, {}};
    if (!(e.angulo >= kAnguloMin && e.angulo <= kAnguloMax)) return Aviso{1924, {}};
  }
  // No cover is admissible for the exposure under either edition: an
  // existing beam without cover is not checked.
  if (e.viga.indice_recub == 9) return Aviso{1599, {}};
  return std::nullopt;
}

// A stirrup zone's diameter (mm): given by capacities, the one the zone's
// capacity stands for as one stirrup of two legs.
double DiametroCercoRh(const EntradaRhViga& e, size_t z, int unidades) {
  if (!e.por_fuerzas) return e.viga.cercos[z].diametro;
  return DiametroCercoDeCapacidades({e.fuerza_cercos[z] / 2.0}, unidades, e.viga.fyk / e.gammaS);
}

// Bar lengths are shown to the centimetre, half up.
double RhRedondea2(double v) { return std::trunc(100.0 * v + 0.5) / 100.0; }

}  // namespace

double RecubMecanicoRh(const EntradaRhViga& e, int unidades) {
  const double nominal = RecubNominalViga(e.viga.indice_recub);
  // Given by capacities, the bars are those the window shows beside them,
  // inside the stirrup the end zones' capacities stand for (both legs of
  // one stirrup): never a hidden picker's, never a fixed allowance.
  double dmax = 0.0;
  for (size_t g = 1; g <= 6; ++g)
    if (e.grupos[g].activa)
      dmax = std::max(dmax, (e.por_fuerzas ? e.diametros_fuerzas[g] : e.grupos[g].diametro) /
                                1000.0);
  const double dc =
      std::max(DiametroCercoRh(e, 0, unidades), DiametroCercoRh(e, 2, unidades)) / 1000.0;
  return nominal + dc + dmax / 2.0;
}

ArmadoRhViga ArmadoDeRhViga(const EntradaRhViga& e, int unidades) {
  const double uf = unidades == kSistemaSI ? 10.0 : 1.0;
  const float fyd = static_cast<float>(e.viga.fyk / e.gammaS);

  ArmadoRhViga a;
  EntradaViga& viga = a.viga;
  viga = e.viga;
  FuerzasDadas& f = a.fuerzas;
  const auto fuerza = [&](int g) {
    const GrupoBarras& b = e.grupos[static_cast<size_t>(g)];
    return e.por_fuerzas ? e.fuerzas[static_cast<size_t>(g)] / uf
                         : AreaBarras(b.num, b.diametro, fyd);
  };
  for (int g = 0; g < kRhGrupos; ++g) {
    if (g == kRhInfExtra2) continue;
    const size_t k = static_cast<size_t>(GrupoViga(g));
    viga.barras[k] = e.grupos[static_cast<size_t>(g)];
    // The capacities carry the steel: a group's bars are only the diameter
    // shown beside it, which its anchorage takes.
    if (e.por_fuerzas)
      viga.barras[k].num = 0, viga.barras[k].diametro = e.diametros_fuerzas[static_cast<size_t>(g)];
    const bool con_tick = (g >= 1 && g <= 6) || g == kInfRefuerzo;
    if (!con_tick) viga.barras[k].activa = true;
    f.grupo[k] = fuerza(g);
  }
  a.inf_extra = e.grupos[kRhInfExtra2];
  if (e.por_fuerzas) a.inf_extra.num = 0, a.inf_extra.diametro = e.diametros_fuerzas[kRhInfExtra2];
  if (e.grupos[kRhInfExtra2].activa) f.inf_extra = fuerza(kRhInfExtra2);
  for (size_t z = 0; z < 3; ++z) {
    f.cercos[z] = e.por_fuerzas ? e.fuerza_cercos[z] / uf
                                : 2.0 * AreaBarras(viga.cercos[z].num, viga.cercos[z].diametro, fyd);
    // Each face's bars stand inside the stirrup the zone's capacity stands
    // for (one stirrup, two legs), never the hidden picker's.
    if (e.por_fuerzas)
      viga.cercos[z].num = 1,
      viga.cercos[z].diametro = DiametroCercoRh(e, z, unidades);
  }
  BarrasInclinadas& bi = a.inclinadas;
  const auto incl = [&](size_t j) {
    return e.por_fuerzas ? e.fuerza_incl[j] / uf
                         : AreaBarras(e.barras_incl[j].num, e.barras_incl[j].diametro, fyd);
  };
  bi.FIzq = incl(0);
  bi.FDer = incl(1);
  bi.SepIzq = e.sep_incl[0];
  bi.SepDer = e.sep_incl[1];
  bi.angulo = e.angulo;
  return a;
}

MaterialesDados MaterialesDeRhViga(const EntradaRhViga& e, int unidades) {
  MaterialesDados m;
  m.gammaC = e.gammaC;
  m.gammaS = e.gammaS;
  m.gammaG = e.gammaG;
  m.gammaQ = e.gammaQ;
  m.recub = RecubMecanicoRh(e, unidades);
  return m;
}

std::optional<Aviso> RechazoPropioRhViga(const EntradaRhViga& e) {
  std::vector<double> v = {e.angulo, e.gammaC, e.gammaS, e.gammaG, e.gammaQ};
  for (const auto& g : e.grupos) v.insert(v.end(), {g.num, g.diametro});
  for (const auto& g : e.barras_incl) v.insert(v.end(), {g.num, g.diametro});
  std::vector<double> fuerzas(e.fuerzas.begin(), e.fuerzas.end());
  fuerzas.insert(fuerzas.end(), e.fuerza_cercos.begin(), e.fuerza_cercos.end());
  fuerzas.insert(fuerzas.end(), e.fuerza_incl.begin(), e.fuerza_incl.end());
  v.insert(v.end(), fuerzas.begin(), fuerzas.end());
  v.insert(v.end(), e.sep_incl.begin(), e.sep_incl.end());
  for (double x : v)
    if (!RhValido(x)) return Aviso{1697, {}};
  if (!(e.gammaC > 0.0) || !(e.gammaS > 0.0) || !(e.gammaG > 0.0) || !(e.gammaQ > 0.0))
    return Aviso{1925, {}};
  for (const auto& g : e.grupos)
    if (g.num < 0.0 || g.diametro < 0.0) return Aviso{7, {}};
  for (const auto& g : e.barras_incl)
    if (g.num < 0.0 || g.diametro < 0.0) return Aviso{7, {}};
  for (double f : fuerzas)
    if (f < 0.0) return Aviso{7, {}};
  return std::nullopt;
}

ResultadoRhViga Calc_Rh_viga(const EntradaRhViga& e, const DatosPlanta& obra, int ehe,
                             int unidades) {
  ResultadoRhViga r;
  if (auto rechazo = RechazoPropioRhViga(e)) {
    r.rechazo = *rechazo;
    return r;
  }
  // Before the beam's own rules, whose text names a cement: an existing
  // beam has none.
  if (e.viga.indice_recub == 9) {
    r.rechazo = Aviso{1599, {}};
    return r;
  }
  const double uf = unidades == kSistemaSI ? 10.0 : 1.0;
  const ArmadoRhViga armado = ArmadoDeRhViga(e, unidades);
  const EntradaViga& viga = armado.viga;
  const FuerzasDadas& f = armado.fuerzas;
  const BarrasInclinadas& bi = armado.inclinadas;

  if (auto rechazo = ValidaEntradaViga(viga, obra, ehe, unidades, &f)) {
    r.rechazo = *rechazo;
    return r;
  }
  if (auto rechazo = RhValidaTrasViga(e)) {
    r.rechazo = *rechazo;
    return r;
  }

  const MaterialesDados m = MaterialesDeRhViga(e, unidades);
  PasosViga p{viga, obra, ehe, uf, r};
  p.dados = &m;
  p.fuerzas = &f;
  p.inclinadas = e.inclinadas ? &bi : nullptr;
  p.fuente_peritaje = kFuentePeritajeRh;
  p.fisuracion = !e.por_fuerzas;
  // Each face at its own bars' depth: given by capacities, at the
  // diameters shown beside them.
  p.caras_propias = true;
  p.inf_extra_barras = &armado.inf_extra;
  p.voladizo_con_giro = true;
  p.cortes_por_ley = true;
  p.cerco_diferida = CercoDiferidaRh(e);
  if (auto rechazo = p.Calcula()) {
    const Aviso a = *rechazo;
    r = ResultadoRhViga{};
    r.rechazo = a;
    return r;
  }
  for (double& l : r.LongBarras) l = RhRedondea2(l);
  const std::array<bool, 9> sin = LongitudesSinDiametroRh(e);
  if (std::find(sin.begin(), sin.end(), true) != sin.end())
    r.avisos.push_back(Aviso{kAvisoLongitudSinDiametro, {}});

  const int continuos = (viga.extremo_izq == kExtremoContinuo) +
                        (viga.extremo_der == kExtremoContinuo);
  r.TipoApoyos = 1 + continuos;
  r.KEsbeltez = continuos == 0 ? 1.0 : continuos == 1 ? 1.3 : 1.5;
  r.CortInclIzq = p.VsuInclIzq;
  r.CortInclDer = p.VsuInclDer;
  r.sin_fisuracion = e.por_fuerzas;
  for (double v : {r.CortInclIzq, r.CortInclDer}) Finite(v, kFuenteRh);
  for (double v : r.LongBarras) Finite(v, kFuenteRh);
  r.calculado = true;
  return r;
}

double CercoDiferidaRh(const EntradaRhViga& e) { return e.por_fuerzas ? kCercoMinimoRh : 0.0; }

std::array<bool, 9> LongitudesSinDiametroRh(const EntradaRhViga& e) {
  std::array<bool, 9> sin{};
  if (!e.por_fuerzas) return sin;
  const auto falta = [&](int g) {
    const size_t k = static_cast<size_t>(g);
    return e.grupos[k].activa && !(e.diametros_fuerzas[k] > 0.0);
  };
  for (int g = 1; g <= 6; ++g) sin[static_cast<size_t>(g)] = falta(g);
  sin[7] = sin[8] = falta(kInfRefuerzo);
  return sin;
}

TextosResultadoViga TextosResultadoRh(const ResultadoRhViga& r) {
  return TextosResultadoRh(r, r.sin_fisuracion);
}

TextosResultadoViga TextosResultadoRh(const ResultadoViga& r, bool sin_fisuracion) {
  TextosResultadoViga t = TextosResultado(r);
  // Given by capacities, the beam has no bars to check cracking with (the
  // warning says so): the verdict is the deflection's alone, "No cumple
  // (flecha)" when it fails, never a crack failure that was not checked.
  if (r.calculado && sin_fisuracion)
    t.TxtRes4 = Msg(r.FlechaVoladizoFalla || r.FallosVano.alguno() ? kVeredictoFlecha : 1391);
  return t;
}

std::vector<std::string> TextosAvisosRh(const ResultadoRhViga& r) {
  return TextosAvisosViga(r.avisos);
}

std::optional<std::string> CotaVanosDesconocidosRhViga(const EntradaRhViga& e,
                                                       const ResultadoViga& r, int unidades) {
  // The groups as the check takes them: given by capacities, each group's
  // bars are the diameter shown beside it (0 where its box is hidden or
  // left empty, and then no length is listed), never the hidden picker.
  return CotaVanosDesconocidosViga(ArmadoDeRhViga(e, unidades).viga, r);
}

std::optional<std::string> CotaApoyosBloqueLimiteRhViga(const EntradaRhViga& e,
                                                        const ResultadoViga& r, int ehe) {
  if (e.por_fuerzas || !(e.gammaS > 0.0) || !(e.gammaC > 0.0)) return std::nullopt;
  const double fyd = e.viga.fyk / e.gammaS, fc = (ehe == 1998 ? 0.85 : 1.0) * e.viga.fck / e.gammaC;
  const double b = e.viga.ancho / 100.0, h = e.viga.canto / 100.0;
  double cerco = 1e9;
  for (const ZonaCercos& z : e.viga.cercos) cerco = std::min(cerco, z.num > 0 ? z.diametro : 0.0);
  const double recub = RecubNominalCotaViga(e.viga.indice_recub);
  const double dentro = recub + cerco / 1000.0;
  const GrupoBarras& inf = e.grupos[kInfContinua];
  const double As_comp = AreaBarras(inf.num, inf.diametro, 1.0f);
  const double d_prima = dentro + inf.diametro / 2000.0;
  const double gamma = std::max({r.CoefMayPonderado, e.gammaG, e.gammaQ});
  const struct {
    const char* lado;
    int primero;
    double Mu, q, c;
  } apoyos[] = {{"left", 1, r.MomUltIzq, r.CargaExtIzq, r.CantoPilIzq},
                {"right", 4, r.MomUltDer, r.CargaExtDer, r.CantoPilDer}};
  for (const auto& a : apoyos) {
    if (!(a.Mu > 0.0)) continue;
    double T = 0.0, diam = 1e9;
    for (int g : {kSupContinua, a.primero, a.primero + 1, a.primero + 2}) {
      const GrupoBarras& x = e.grupos[static_cast<size_t>(g)];
      if ((g != kSupContinua && !x.activa) || !(x.num > 0)) continue;
      T += AreaBarras(x.num, x.diametro, static_cast<float>(fyd));
      diam = std::min(diam, static_cast<double>(x.diametro));
    }
    if (!(T > 0.0)) continue;
    const double d = h - dentro - diam / 2000.0;
    const double cota = MomentoBloqueLimiteCota(b, d, d_prima, T, As_comp, fyd, fc) +
                        gamma * std::fabs(a.q) * a.c * a.c / 8.0;
    if (a.Mu <= 1.005 * cota + 1e-6) continue;
    return std::string(a.lado) + " support's capacity " + FormatoDec2Punto(a.Mu) +
           " t·m above the limit block's " + FormatoDec2Punto(cota) + " t·m (T " +
           FormatoDec2Punto(T) + " t at d " + FormatoDec2Punto(d) + " m, A's at 400 N/mm2 at d' " +
           FormatoDec2Punto(d_prima) + " m)";
  }
  // The span's section: the bottom bars in tension (the continuous ones and
  // the ticked extra layers) at the least depth their bars allow, the top
  // continuous ones compressed at theirs.
  if (r.MomUltVano > 0.0) {
    double T = 0.0, diam = 1e9;
    for (int g : {kInfContinua, kInfRefuerzo, kRhInfExtra2}) {
      const GrupoBarras& x = e.grupos[static_cast<size_t>(g)];
      if ((g != kInfContinua && !x.activa) || !(x.num > 0)) continue;
      T += AreaBarras(x.num, x.diametro, static_cast<float>(fyd));
      diam = std::min(diam, static_cast<double>(x.diametro));
    }
    const GrupoBarras& sup = e.grupos[kSupContinua];
    const double As_sup = sup.num > 0 ? AreaBarras(sup.num, sup.diametro, 1.0f) : 0.0;
    const double d_sup = dentro + sup.diametro / 2000.0;
    if (T > 0.0) {
      const double d = h - dentro - diam / 2000.0;
      const double cota = MomentoBloqueLimiteCota(b, d, d_sup, T, As_sup, fyd, fc);
      if (r.MomUltVano > 1.005 * cota + 1e-6)
        return "span's capacity " + FormatoDec2Punto(r.MomUltVano) +
               " t·m above the limit block's " + FormatoDec2Punto(cota) + " t·m (T " +
               FormatoDec2Punto(T) + " t at d " + FormatoDec2Punto(d) +
               " m, A's at 400 N/mm2 at d' " + FormatoDec2Punto(d_sup) + " m)";
    }
  }
  return std::nullopt;
}

std::optional<double> FiguraFlechaFisuradaRhViga(const EntradaRhViga& e, int unidades) {
  const double k = unidades == kSistemaSI ? 10.0 : 1.0;
  if (!(e.gammaS > 0.0)) return std::nullopt;
  const double fyd = e.viga.fyk / e.gammaS;
  // A group's steel area (m2) and diameter (m) as the window gives it:
  // its bars, or its capacity As fyd over the measured fyd with the
  // diameter shown beside it.
  const auto area = [&](int g) {
    const size_t i = static_cast<size_t>(g);
    return e.por_fuerzas ? (fyd > 0.0 ? e.fuerzas[i] / k / fyd : 0.0)
                         : AreaBarras(e.grupos[i].num, e.grupos[i].diametro, 1.0f);
  };
  const auto diametro = [&](int g) {
    const size_t i = static_cast<size_t>(g);
    return (e.por_fuerzas ? e.diametros_fuerzas[i] : e.grupos[i].diametro) / 1000.0;
  };
  AceroFiguraViga a;
  a.As = area(kInfContinua);
  for (int g : {kInfRefuerzo, kRhInfExtra2})
    if (e.grupos[static_cast<size_t>(g)].activa) a.As += area(g);
  a.As_comp = area(kSupContinua);
  a.diam_inf = diametro(kInfContinua);
  a.diam_sup = diametro(kSupContinua);
  // The stirrup the bars stand inside: the thinnest zone's; none where the
  // capacities give no diameter (the deepest the bars can stand at).
  if (!e.por_fuerzas) {
    double cerco = 1e9;
    for (const ZonaCercos& z : e.viga.cercos) cerco = std::min(cerco, z.num > 0 ? z.diametro : 0.0);
    a.cerco = cerco / 1000.0;
  }
  return FiguraFlechaFisuradaViga(e.viga, a, unidades);
}

}  // namespace zv
