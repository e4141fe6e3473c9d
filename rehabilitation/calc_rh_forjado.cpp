#include "rehabilitation/calc_rh_forjado.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "concrete/calc_forjado.h"
#include "concrete/viga_entrada.h"
#include "core/materiales.h"
#include "rehabilitation/calc_rh_pilar.h"

namespace zv {

namespace rh_forjado {
namespace {

// Largest magnitude of a typed number, as the floor check's.
constexpr double kMaximo = 1e9;

// What the checks refuse before the floor's own tests: numbers out of any
// meaning (`v`, the factors included), the panel's factors, and negative
// typed forces or bars (`no_negativos`).
Aviso ValidaNumeros(std::vector<double> v, const std::vector<double>& no_negativos,
                    double gammaC, double gammaS, double gammaG, double gammaQ) {
  v.insert(v.end(), no_negativos.begin(), no_negativos.end());
  v.insert(v.end(), {gammaC, gammaS, gammaG, gammaQ});
  for (double x : v)
    if (!std::isfinite(x) || std::fabs(x) > kMaximo) return Aviso{forjado::kRechazoValor, {}};
  if (!(gammaC > 0.0) || !(gammaS > 0.0) || !(gammaG > 0.0) || !(gammaQ > 0.0))
    return Aviso{1925, {}};
  for (double x : no_negativos)
    if (x < 0.0) return Aviso{7, {}};
  return {};
}

// A force whose steel would outgrow the whole section (b h, cm2 x cm2 in
// cm) at the measured strength is a slip in the typed values.
bool FuerzaExcesiva(const std::vector<double>& fuerzas, double fyd, double intereje,
                    double canto) {
  const double area = intereje * canto / 10000.0;
  for (double F : fuerzas)
    if (!(F / fyd <= area)) return true;
  return false;
}

Aviso ValidaPropios(const EntradaRhForjUnid& e) {
  std::vector<double> v = {e.angulo, e.recub_nominal, e.fuerza_inferior, e.fuerza_cercos,
                           e.sep_cercos_fuerzas};
  for (const auto* a : {&e.fuerza_sup_izq, &e.fuerza_sup_der, &e.sep_incl, &e.fuerza_incl,
                        &e.sep_incl_fuerzas})
    v.insert(v.end(), a->begin(), a->end());
  std::vector<double> no_negativos = {e.fuerza_inferior, e.fuerza_inferior_continua,
                                      e.fuerza_cercos, e.fuerza_sup_izq[0],
                                      e.fuerza_sup_izq[1], e.fuerza_sup_der[0],
                                      e.fuerza_sup_der[1], e.fuerza_incl[0], e.fuerza_incl[1],
                                      e.diam_inferior, e.diam_superior[0],
                                      e.diam_superior[1]};
  for (const auto& g : e.barras_incl) no_negativos.insert(no_negativos.end(), {g.num, g.diametro});
  const forjado::EntradaForjado& f = e.forjado;
  for (const auto* gs : {&f.sup_izq, &f.sup_der})
    for (const auto& g : *gs) no_negativos.insert(no_negativos.end(), {g.num, g.diametro});
  for (const auto& g : f.inferior) no_negativos.insert(no_negativos.end(), {g.num, g.diametro});
  no_negativos.insert(no_negativos.end(), {f.cercos.num, f.cercos.diametro});
  return ValidaNumeros(v, no_negativos, e.gammaC, e.gammaS, e.gammaG, e.gammaQ);
}

Aviso ValidaPropiosSitu(const EntradaRhForjSitu& e) {
  const std::vector<double> v = {e.recub_nominal, e.sep_cercos_fuerzas[0],
                                 e.sep_cercos_fuerzas[1]};
  std::vector<double> no_negativos = {e.fuerza_inferior, e.fuerza_inferior_continua};
  for (const auto* a : {&e.fuerza_sup_izq, &e.fuerza_sup_der, &e.fuerza_cercos})
    no_negativos.insert(no_negativos.end(), a->begin(), a->end());
  // Each mode its own boxes: the hidden ones are never refused.
  if (e.por_fuerzas) {
    no_negativos.insert(no_negativos.end(),
                        {e.diam_inferior, e.diam_superior[0], e.diam_superior[1]});
    return ValidaNumeros(v, no_negativos, e.gammaC, e.gammaS, e.gammaG, e.gammaQ);
  }
  no_negativos.insert(no_negativos.end(), e.diametros_sup.begin(), e.diametros_sup.end());
  const forjado::EntradaForjadoSitu& f = e.forjado;
  for (const auto* gs : {&f.sup_izq, &f.sup_der})
    for (const auto& g : *gs) no_negativos.insert(no_negativos.end(), {g.num, g.diametro});
  for (const auto& g : f.inferior) no_negativos.insert(no_negativos.end(), {g.num, g.diametro});
  for (const auto* g : {&f.cercos_izq, &f.cercos_der})
    no_negativos.insert(no_negativos.end(), {g->num, g->diametro});
  return ValidaNumeros(v, no_negativos, e.gammaC, e.gammaS, e.gammaG, e.gammaQ);
}

// What an existing floor takes in place of the catalogue's: the measured
// steel, the panel's factors, the design strengths and the weighted load
// factor of the joist's or rib's line loads, in `unidades`.
void AplicaPanelRh(forjado::EntradaForjado& f, int unidades, double gammaC, double gammaS,
                   double gammaG, double gammaQ) {
  f.sistema_si = unidades == kSistemaSI;
  f.acero_medido = true;
  f.gamma_c = gammaC;
  f.gamma_g = gammaG;
  f.gamma_q = gammaQ;
  f.fcd = f.fck / gammaC;
  f.fyd = f.fyk / gammaS;
  const double G = f.ppro + f.conc, Q = f.sobr + f.stab;
  f.coef_may_ponderado = G + Q != 0.0 ? (gammaQ * Q + gammaG * G) / (G + Q) : 0.0;
}

}  // namespace
}  // namespace rh_forjado

double RecubMecanicoRhForjUnid(const EntradaRhForjUnid& e) {
  if (e.por_fuerzas)
    return e.recub_nominal + std::max(e.diam_superior[0], e.diam_superior[1]) / 2000.0;
  double dmax = 0.0;
  // The layers counted, as the new-design floor window reads them: an
  // unticked layer's picker is hidden and sets no cover.
  for (const auto* gs : {&e.forjado.sup_izq, &e.forjado.sup_der})
    for (const auto& g : *gs)
      if (g.activo) dmax = std::max(dmax, g.diametro);
  return e.recub_nominal + dmax / 2000.0;
}

forjado::CarasTecleadasForjado CarasTecleadasRh(const forjado::EntradaForjado& e, bool por_fuerzas,
                                                double recub_nominal,
                                                const std::array<double, 2>& diam_superior,
                                                double diam_inferior, double estribo_mm) {
  forjado::CarasTecleadasForjado c = forjado::CarasTecleadas(e, estribo_mm);
  c.recub_nominal = recub_nominal;
  if (por_fuerzas)
    c.fi_sup_izq = diam_superior[0], c.fi_sup_der = diam_superior[1], c.fi_inf = diam_inferior;
  return c;
}

forjado::CantosMinimosForjado CantosMinimosTecleadosRh(const forjado::EntradaForjado& e,
                                                       bool por_fuerzas, double recub_nominal,
                                                       const std::array<bool, 2>& superior_dado,
                                                       const std::array<double, 2>& diam_superior,
                                                       double diam_inferior, double estribo_mm) {
  forjado::EntradaForjado f = e;
  f.recub_nominal = recub_nominal;
  if (por_fuerzas) {
    for (std::size_t k = 0; k < 2; ++k) {
      auto& sup = k == 0 ? f.sup_izq : f.sup_der;
      sup = {forjado::GrupoBarras{superior_dado[k], 1, diam_superior[k]}, forjado::GrupoBarras{}};
    }
    f.fuerzas_dadas = false;
    f.positivo_barras = diam_inferior > 0.0;
    f.inferior = {forjado::GrupoBarras{true, 1, diam_inferior}, forjado::GrupoBarras{},
                  forjado::GrupoBarras{}};
  }
  return forjado::CantosMinimosTecleados(f, estribo_mm);
}

forjado::EntradaForjado EntradaForjadoRh(const EntradaRhForjUnid& e, int unidades) {
  forjado::EntradaForjado f = e.forjado;
  const double uf = unidades == kSistemaSI ? 10.0 : 1.0;
  f.ficha = false;
  rh_forjado::AplicaPanelRh(f, unidades, e.gammaC, e.gammaS, e.gammaG, e.gammaQ);
  f.recub = RecubMecanicoRhForjUnid(e);
  // Each face of a joist given by its bars at its own bars' depth.
  f.recub_nominal = e.recub_nominal;
  f.fuerzas_dadas = e.por_fuerzas;
  f.fisuracion = !e.por_fuerzas;
  if (e.por_fuerzas) {
    for (size_t i = 0; i < 2; ++i) {
      f.fuerza_sup_izq[i] = e.fuerza_sup_izq[i] / uf;
      f.fuerza_sup_der[i] = e.fuerza_sup_der[i] / uf;
    }
    f.fuerza_inferior = e.fuerza_inferior / uf;
    f.fuerza_inferior_continua = e.fuerza_inferior_continua / uf;
    f.fuerza_cercos = e.fuerza_cercos / uf;
    f.sep_cercos = e.sep_cercos_fuerzas;
    // Each face at the bars the window shows, as the rib's.
    // Each support at its own top bar: a thicker bar over one support
    // deepens no other's cover.
    for (std::size_t k = 0; k < 2; ++k)
      for (forjado::GrupoBarras& g : k == 0 ? f.sup_izq : f.sup_der)
        g.num = 1, g.diametro = e.diam_superior[k];
    f.inferior[0] = forjado::GrupoBarras{true, 1, e.diam_inferior};
    for (std::size_t i = 1; i < f.inferior.size(); ++i) f.inferior[i] = forjado::GrupoBarras{};
  }
  f.inclinadas = e.inclinadas;
  // A strength that is no number is the floor check's refusal, not an
  // error of the bars' area.
  if (e.inclinadas && std::isfinite(f.fyd)) {
    f.angulo_incl = e.angulo;
    for (size_t i = 0; i < 2; ++i) {
      f.fuerza_incl[i] = e.por_fuerzas ? e.fuerza_incl[i] / uf
                                       : AreaBarras(e.barras_incl[i].num,
                                                    e.barras_incl[i].diametro,
                                                    static_cast<float>(f.fyd));
      f.sep_incl[i] = e.por_fuerzas ? e.sep_incl_fuerzas[i] : e.sep_incl[i];
    }
  }
  return f;
}

forjado::ResultadoForjado Calc_Rh_ForjUnid(const EntradaRhForjUnid& e, int unidades) {
  if (Aviso a = rh_forjado::ValidaPropios(e); a.msg != 0) {
    forjado::ResultadoForjado r;
    r.rechazo = a;
    return r;
  }
  const forjado::EntradaForjado f = EntradaForjadoRh(e, unidades);
  if (Aviso a = forjado::ValidaForjado(f); a.msg != 0) {
    forjado::ResultadoForjado r;
    r.rechazo = a;
    return r;
  }
  // A force whose steel would outgrow the whole section (b h) at the
  // measured strength is a slip in the typed values, as the floor check
  // takes a typed moment.
  if (e.por_fuerzas &&
      rh_forjado::FuerzaExcesiva({f.fuerza_sup_izq[0] + f.fuerza_sup_izq[1],
                                  f.fuerza_sup_der[0] + f.fuerza_sup_der[1], f.fuerza_inferior,
                                  f.fuerza_cercos, f.fuerza_incl[0], f.fuerza_incl[1]},
                                 f.fyd, f.intereje, f.canto)) {
    forjado::ResultadoForjado r;
    r.rechazo = Aviso{forjado::kRechazoValor, {}};
    return r;
  }
  return forjado::CalcForjado(f);
}

double RecubMecanicoRhForjSitu(const EntradaRhForjSitu& e) {
  double dmax = e.por_fuerzas ? std::max(e.diam_superior[0], e.diam_superior[1]) : 0.0;
  if (!e.por_fuerzas)
    for (double d : e.diametros_sup) dmax = std::max(dmax, d);
  return e.recub_nominal + dmax / 2000.0;
}

double DiametroCercoRhForjSitu(const EntradaRhForjSitu& e, int unidades) {
  if (e.forjado.cercos == forjado::kSinCercos) return 0.0;
  const double fyd = e.forjado.fyk / e.gammaS;
  return DiametroCercoDeCapacidades({e.fuerza_cercos[0], e.fuerza_cercos[1]}, unidades, fyd);
}

forjado::EntradaForjadoSitu EntradaForjadoSituRh(const EntradaRhForjSitu& e, int unidades) {
  forjado::EntradaForjadoSitu f = e.forjado;
  const double uf = unidades == kSistemaSI ? 10.0 : 1.0;
  rh_forjado::AplicaPanelRh(f, unidades, e.gammaC, e.gammaS, e.gammaG, e.gammaQ);
  f.recub = RecubMecanicoRhForjSitu(e);
  f.recub_nominal = e.recub_nominal;
  f.fuerzas_dadas = e.por_fuerzas;
  f.fisuracion = !e.por_fuerzas;
  f.inclinadas = false;
  f.vano_contra_aislado = true;
  f.macizado_por_extremo = true;
  f.abertura_apoyo_servicio = true;
  f.longitudes_decimales = true;
  if (e.por_fuerzas) {
    for (size_t i = 0; i < 2; ++i) {
      f.fuerza_sup_izq[i] = e.fuerza_sup_izq[i] / uf;
      f.fuerza_sup_der[i] = e.fuerza_sup_der[i] / uf;
      f.fuerza_cercos_extremo[i] = e.fuerza_cercos[i] / uf;
    }
    f.fuerza_inferior = e.fuerza_inferior / uf;
    f.fuerza_inferior_continua = e.fuerza_inferior_continua / uf;
    f.sep_cercos_izq = e.sep_cercos_fuerzas[0];
    f.sep_cercos_der = e.sep_cercos_fuerzas[1];
    // Each face at the bars the window shows (one bar stands for a group:
    // the forces carry their steel), never at a hidden picker's.
    // Each support at its own top bar: a thicker bar over one support
    // deepens no other's cover.
    for (std::size_t k = 0; k < 2; ++k)
      for (forjado::GrupoBarras& g : k == 0 ? f.sup_izq : f.sup_der)
        g.num = 1, g.diametro = e.diam_superior[k];
    f.inferior[0] = forjado::GrupoBarras{true, 1, e.diam_inferior};
    for (std::size_t i = 1; i < f.inferior.size(); ++i) f.inferior[i] = forjado::GrupoBarras{};
    const double estribo = DiametroCercoRhForjSitu(e, unidades);
    f.cercos_izq = f.cercos_der = forjado::GrupoBarras{true, 1, estribo};
  }
  return f;
}

forjado::ResultadoForjadoSitu Calc_Rh_ForjSitu(const EntradaRhForjSitu& e, int unidades) {
  forjado::ResultadoForjadoSitu r;
  if (Aviso a = rh_forjado::ValidaPropiosSitu(e); a.msg != 0) {
    r.rechazo = a;
    return r;
  }
  const forjado::EntradaForjadoSitu f = EntradaForjadoSituRh(e, unidades);
  if (Aviso a = forjado::ValidaForjadoSitu(f); a.msg != 0) {
    r.rechazo = a;
    return r;
  }
  if (e.por_fuerzas &&
      rh_forjado::FuerzaExcesiva({f.fuerza_sup_izq[0] + f.fuerza_sup_izq[1],
                                  f.fuerza_sup_der[0] + f.fuerza_sup_der[1], f.fuerza_inferior,
                                  f.fuerza_cercos_extremo[0], f.fuerza_cercos_extremo[1]},
                                 f.fyd, f.intereje, f.canto)) {
    r.rechazo = Aviso{forjado::kRechazoValor, {}};
    return r;
  }
  return forjado::CalcForjadoSitu(f);
}

}  // namespace zv
