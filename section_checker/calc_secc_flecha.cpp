#include "section_checker/calc_secc_flecha.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/esquema_viga.h"
#include "core/app_error.h"
#include "core/cte_combinacion.h"
#include "core/datos_generales.h"
#include "core/ventana_elemento.h"
#include "core/datos_planta.h"
#include "core/ehe_servicio.h"
#include "core/flecha.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/peritaje.h"
#include "core/vano_isostatico.h"
#include "core/veredicto.h"
#include "listing/kit_listado.h"
#include "section_checker/coef_tiempo_talmor.h"
#include "section_checker/flecha_talmor.h"
#include "section_checker/tramos_carga_talmor.h"

namespace zv {

namespace {

constexpr int kFlechaRecubNo = 9;
constexpr int kFlechaMsgLuzMinima = 1920;  // span under 1 cm
constexpr double kFlechaRecubMm[] = {15, 20, 25, 30, 35, 40, 45, 50, 55};
constexpr const char* kFlechaFuente = "CalcSeccFlecha";

ResultadoSeccFlecha FlechaRechazo(int msg) {
  ResultadoSeccFlecha r;
  r.rechazo = Aviso{msg, {}};
  return r;
}

bool FlechaOpcionesValidas(const EntradaSeccFlecha& e) {
  if (e.indice_tramos < 0 || e.indice_tramos > 2) return false;
  for (int s : {e.estado_izq, e.estado_der})
    if (s < 0 || s > 2) return false;
  if (e.indice_part < 0 || e.indice_part > 2) return false;
  if (e.indice_cat < 0 || e.indice_cat > 6) return false;
  if (e.indice_recub < 0 || e.indice_recub > kFlechaRecubNo) return false;
  if (e.indice_horm < 0 || e.indice_horm > 9) return false;
  if (e.indice_horm == 0 && (e.ti_hor_gral < 0 || e.ti_hor_gral > 8)) return false;
  if (e.indice_acero < 0 || e.indice_acero > 2) return false;
  return e.indice_acero != 0 || (e.ti_ace_gral >= 0 && e.ti_ace_gral <= 1);
}

bool FlechaFinitos(const EntradaSeccFlecha& e) {
  std::vector<double> v = {e.luz, e.a1, e.a2, e.vuelo_izq, e.vuelo_der, e.mom_izq, e.mom_der,
                           e.b, e.h, e.coef_arido, e.coef_beta};
  v.insert(v.end(), e.q.begin(), e.q.end());
  v.insert(v.end(), e.pil.begin(), e.pil.end());
  v.insert(v.end(), e.carga_hist.begin(), e.carga_hist.end());
  v.insert(v.end(), e.dia.begin(), e.dia.end());
  return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
}

bool FlechaMedidaNegativa(const EntradaSeccFlecha& e) {
  std::vector<double> v = {e.luz, e.a1, e.a2, e.vuelo_izq, e.vuelo_der, e.b, e.h};
  v.insert(v.end(), e.pil.begin(), e.pil.end());
  return std::any_of(v.begin(), v.end(), [](double x) { return x < 0.0; });
}

bool FlechaCargaNegativa(const EntradaSeccFlecha& e) {
  if (e.mom_izq < 0.0 || e.mom_der < 0.0) return true;
  for (double q : e.q)
    if (q < 0.0) return true;
  for (double q : e.carga_hist)
    if (q < 0.0) return true;
  return false;
}

// Branson's equivalent inertia (EHE art. 50.2.2.2), never above the gross
// one; no moment leaves the section uncracked.
double FlechaBranson(double Mcr, double M, double Ib, double Icr) {
  if (!(M > 0.0)) return Ib;
  const double c = std::pow(Mcr / M, 3.0);
  if (!std::isfinite(c)) return Ib;
  return std::min(c * Ib + (1.0 - c) * Icr, Ib);
}

struct FlechaHistoria {
  double pp, tab, conc, sobr, W;
  std::array<double, 4> xi;
  double psi1, psi2;
  double k3;
};

// Active deflection: what the partitions see once they are built, with the
// self weight creeping from their day on, the partitions and the live load
// with their instantaneous part, and the other permanent loads counting
// theirs only when applied after the partitions (EHE art. 50.2.2.3). The
// partitions' integrity takes the live load at its characteristic value
// (CTE DB SE 4.3.3.1(1), characteristic combination): its quasi-permanent
// part psi2 Q creeps, the rest (1 - psi2) Q acts at once, not only the
// frequent surplus (psi1 - psi2) Q.
// Each share is a fraction of a deflection under the whole load: the
// permanent ones of fG, the live load's of fQ (a span beside a cantilever:
// the cantilever's live load may be absent while the span carries its own,
// so it relieves fG only).
double FlechaActivaDe(double fG, double fQ, double lambda, const FlechaHistoria& h) {
  const double perm = lambda * (2.0 - h.xi[1]) * h.pp + (1.0 + lambda * (2.0 - h.xi[1])) * h.tab +
                      (h.k3 + lambda * (2.0 - h.xi[2])) * h.conc;
  const double uso = FactorUsoFlechaActiva(h.psi2, lambda * (2.0 - h.xi[3])) * h.sobr;
  return (fG * perm + fQ * uso) / h.W;
}

// The permanent loads with psi times the live load.
double FlechaPermanentes(double fG, double fQ, const FlechaHistoria& h, double psi) {
  return (fG * (h.tab + h.pp + h.conc) + fQ * psi * h.sobr) / h.W;
}

// The comfort deflection (CTE DB SE 4.3.3.1(2)): the short-duration actions
// alone, the live load Q, or the frequent whole G + psi1 Q where that is
// larger.
double FlechaConfortDe(double fG, double fQ, const FlechaHistoria& h) {
  return std::max(FlechaPermanentes(fG, fQ, h, h.psi1), fQ * h.sobr / h.W);
}

// EHE-08 limit L/d of a cantilever (K 0.4). Its compression steel enters
// as (s/12) sqrt(rho'/rho), which stays below the clause's sqrt(rho'/rho0)
// whenever rho > rho0: the cantilever's limit is not raised by it.
double FlechaEsbeltezVuelo(double rho, double rho2, double Fck, double Fyk) {
  const double s = std::sqrt(Fck / 100.0), rho0 = 0.001 * s;
  bool separadas = false;
  if (rho <= rho0 || rho2 == 0.0) return EsbeltezFormula(0.4, rho, 0.0, Fck, Fyk, separadas);
  return 0.4 * (11.0 + 1.5 * s * rho0 / (rho - rho2) + s / 12.0 * std::sqrt(rho2 / rho)) * 50000.0 /
         Fyk;
}

double FlechaAreaGrupo(const GrupoBarrasFlecha& g) { return AreaBarras(g.num, g.diametro, 1.0f); }

// The whole ratio in the suite's box form; Msg(81) with no deflection or a
// ratio of ten million or more, as the listing prints it.
std::string FlechaRelacion(double L, double f) {
  if (SinFlecha(f, L)) return Msg(81);
  return TextoRelacionFlecha(RelacionFlechaEntera(L / f));
}

// A deflection box in centimetres (its caption gives the unit): a lifted
// one is no negative length, its size and the direction in words.
std::string FlechaCm(double f) {
  return FormatoDec2(100.0 * std::fabs(f)) + (f < 0.0 ? Msg(2760) : "");
}

}  // namespace

bool CajaLeidaSeccFlecha(const Formulario& f, const Control& c) {
  // A cantilever's deflection is worked on the span's section, as every
  // beam check takes it at the root.
  if (SeccionVoladizoViga(c)) return false;
  // The self weight's stage keeps its own fixed load and day.
  if ((c.Name() == "TextCarga" || c.Name() == "TextDia") && c.Index() == 0) return false;
  // A cantilever's root takes its own moment: the end's moment box is
  // hidden and nothing to the check.
  if (c.Name() == "TxtQ" && (c.Index() == 7 || c.Index() == 8) &&
      f.C(c.Index() == 7 ? "ChVigIzq" : "ChVigDer").Value() == 2)
    return false;
  return CajaLeidaEsquemaViga(f, c);
}

std::optional<RechazoSeccFlecha> NegativosSeccFlecha(Formulario& f) {
  // Hidden boxes the check reads too (a column kept from an earlier state
  // is stored with the element and read); a stretch or a cantilever the
  // options leave out is not read.
  for (const char* nombre : {"TxCota", "TextDviga", "txtPil"})
    for (Control* c : f.Array(nombre))
      if (CajaLeidaSeccFlecha(f, *c) && LeeNumeroSiCabe(c->Text()).value_or(0) < 0)
        return RechazoSeccFlecha{Msg(1870) + RotuloCaja(*c) + "\r" + Msg(1995), Msg(9)};
  return std::nullopt;
}

EntradaSeccFlecha LeeEntradaSeccFlecha(Formulario& f, int ti_hor_gral, int ti_ace_gral, int ehe,
                                       int sistema_unidades, double coef_arido,
                                       double coef_beta) {
  // What the load option and the end states leave out is nothing to the
  // check, whatever its hidden box still holds.
  const auto numero = [&f](std::string_view nombre, int i) {
    const Control& c = f(nombre, i);
    return CajaLeidaSeccFlecha(f, c) ? LeeNumero(std::string_view(c.Text())) : 0.0;
  };
  // A damaged picker reads -1, which the check refuses.
  const auto entero = [](const Control& c, const char* prop) {
    const auto v = LeeNumeroSiCabe(c.Prop(prop));
    if (!v || !(*v >= -1e6 && *v <= 1e6)) return -1;
    return static_cast<int>(std::nearbyint(*v));
  };
  EntradaSeccFlecha e;
  e.luz = numero("TxCota", 1);
  e.a1 = numero("TxCota", 2);
  e.a2 = numero("TxCota", 3);
  e.vuelo_izq = numero("TxCota", 0);
  e.vuelo_der = numero("TxCota", 4);
  e.indice_tramos = f["CmTramos"].ListIndex();
  // The loads through their unit factor (LbQSI, "10": kN to t); a factor
  // that reads 0 leaves a value the check refuses as not a number.
  const bool si = sistema_unidades != 1;
  for (int i = 0; i < 7; ++i) {
    double v = numero("TxtQ", i);
    if (si) {
      const double factor = LeeNumero(std::string_view(f("LbQSI", i).Caption()));
      v = factor != 0.0 ? v / factor : std::nan("");
    }
    e.q[static_cast<std::size_t>(i)] = v;
  }
  // The end moments are read as typed: m*kN in SI, m*t otherwise.
  const double factor_momento = si ? 10.0 : 1.0;
  e.mom_izq = numero("TxtQ", 7) / factor_momento;
  e.mom_der = numero("TxtQ", 8) / factor_momento;
  e.estado_izq = f["ChVigIzq"].Value();
  e.estado_der = f["ChVigDer"].Value();
  e.b = numero("TextDviga", 0);
  e.h = numero("TextDviga", 1);
  for (int i = 0; i < 8; ++i) e.pil[static_cast<std::size_t>(i)] = numero("txtPil", i);
  for (int i = 0; i <= 10; ++i) {
    const Control& p = f("UCArVig", i);
    e.barras[static_cast<std::size_t>(i)] = {entero(p, "NumBarras"), entero(p, "Diametro")};
  }
  e.marcada.fill(false);
  for (int i : {1, 2, 3, 4, 5, 6, 8}) e.marcada[static_cast<std::size_t>(i)] = CapaMarcada(f, i);
  for (int i = 0; i < 3; ++i) {
    const Control& c = f("UCArCer", i);
    e.cercos[static_cast<std::size_t>(i)] = {entero(c, "NumBarras"), entero(c, "Diametro")};
  }
  e.indice_part = f["cmbPart"].ListIndex();
  e.indice_cat = f["CmbCatUso"].ListIndex();
  e.indice_recub = f["CmbRecub"].ListIndex();
  e.indice_horm = f["CmbHorm"].ListIndex();
  e.indice_acero = f["CmbAcero"].ListIndex();
  // The self weight's stage keeps its fixed load and day (the input's
  // own), whatever a damaged file left in its locked boxes.
  for (int i = 1; i < 4; ++i) {
    e.carga_hist[static_cast<std::size_t>(i)] = numero("TextCarga", i);
    e.dia[static_cast<std::size_t>(i)] = numero("TextDia", i);
  }
  e.ti_hor_gral = ti_hor_gral;
  e.ti_ace_gral = ti_ace_gral;
  e.ehe = ehe;
  e.coef_arido = coef_arido;
  e.coef_beta = coef_beta;
  return e;
}

EntradaSeccFlecha LeeEntradaSeccFlecha(Formulario& f) {
  return LeeEntradaSeccFlecha(f, TiHorGral, TiAceGral, EHE, SistemaUnidades, CoefArido, CoefBeta);
}

ResultadoSeccFlecha CalcSeccFlecha(const EntradaSeccFlecha& e) {
  if (!FlechaOpcionesValidas(e)) return FlechaRechazo(1761);
  if (!FlechaFinitos(e)) return FlechaRechazo(1716);
  if (FlechaMedidaNegativa(e)) return FlechaRechazo(7);
  // A section without cover has no durability (EHE art. 37.2.4).
  if (e.indice_recub == kFlechaRecubNo) return FlechaRechazo(1871);
  if (!(e.luz > 0.0)) return FlechaRechazo(1680);
  // A span under a centimetre is no beam: refused as below its minimum.
  if (e.luz < 0.01) return FlechaRechazo(kFlechaMsgLuzMinima);
  if (!(e.b > 0.0) || !(e.h > 0.0)) return FlechaRechazo(1681);
  if (FlechaCargaNegativa(e)) return FlechaRechazo(1693);
  for (double d : e.dia)
    if (d < 0.0) return FlechaRechazo(1760);
  const double W = e.carga_hist[0] + e.carga_hist[1] + e.carga_hist[2] + e.carga_hist[3];
  if (!(W > 0.0)) return FlechaRechazo(1762);
  const int n = e.indice_tramos + 1;
  if (n == 2 && e.a1 > e.luz) return FlechaRechazo(1683);
  if (n == 3 && e.a1 + e.a2 > e.luz) return FlechaRechazo(1683);
  if ((e.estado_izq == 2 && !(e.vuelo_izq > 0.0)) || (e.estado_der == 2 && !(e.vuelo_der > 0.0)))
    return FlechaRechazo(1685);
  for (const GrupoBarrasFlecha& g : e.barras)
    if (g.num < 0 || g.diametro < 0) return FlechaRechazo(1697);
  for (const GrupoBarrasFlecha& g : e.cercos)
    if (g.num < 0 || g.diametro < 0) return FlechaRechazo(1697);

  ResultadoSeccFlecha r;
  r.ehe = e.ehe;
  // Materials. The modulus follows the check's own grade in every run
  // (EHE art. 39.6, Ec = 8500 fcm^(1/3) N/mm2 with fcm = fck + 8), a factor
  // of 0 (never set by the concrete data) counting as 1.
  const int ih = e.indice_horm == 0 ? e.ti_hor_gral : e.indice_horm - 1;
  const int ia = e.indice_acero == 0 ? e.ti_ace_gral : e.indice_acero - 1;
  r.Fck = FckHormigon(ih);
  r.Fyk = FykAcero(ia);
  r.Fyd = r.Fyk / 1.15;
  const double arido = e.coef_arido == 0.0 ? 1.0 : e.coef_arido;
  const double beta = e.coef_beta == 0.0 ? 1.0 : e.coef_beta;
  const ModuloFlecha modulo = ModuloDeformacionFlecha(r.Fck, beta * arido);
  r.E = modulo.E;
  if (!(r.E > 0.0)) return FlechaRechazo(1697);

  // Section and mechanical cover: the end stirrups and the largest ticked
  // extra top bar over a support (the middle stirrups do not reach the
  // supports' sections).
  r.b = e.b / 100.0;
  r.h = e.h / 100.0;
  r.recub_nominal = kFlechaRecubMm[e.indice_recub] / 1000.0;
  const double ds = std::max(e.cercos[0].diametro, e.cercos[2].diametro) / 1000.0;
  int dt = 0;
  for (int i = 1; i <= 6; ++i)
    if (e.marcada[static_cast<std::size_t>(i)])
      dt = std::max(dt, e.barras[static_cast<std::size_t>(i)].diametro);
  r.recub = r.recub_nominal + ds + dt / 2000.0;
  // The span's sections bend its bottom bars: their depth is to those bars'
  // centroid (EHE art. 42.1), not to a top bar's.
  {
    double A = 0.0, Ar = 0.0;
    for (int i : {7, 8}) {
      if (i == 8 && !e.marcada[8]) continue;
      const double a = FlechaAreaGrupo(e.barras[static_cast<std::size_t>(i)]);
      A += a;
      Ar += a * e.barras[static_cast<std::size_t>(i)].diametro / 2000.0;
    }
    r.recub_vano = r.recub_nominal + ds + (A > 0.0 ? Ar / A : 0.0);
  }
  r.d = r.h - r.recub_vano;

  // Bar forces As*fyd.
  const auto fuerza = [&](int i) { return FlechaAreaGrupo(e.barras[static_cast<std::size_t>(i)]) * r.Fyd; };
  const auto marcada = [&](int i) { return e.marcada[static_cast<std::size_t>(i)]; };
  r.F_sup_corrida = fuerza(0);
  for (int i = 1; i <= 3; ++i)
    if (marcada(i)) r.F_sup_izq += fuerza(i);
  for (int i = 4; i <= 6; ++i)
    if (marcada(i)) r.F_sup_der += fuerza(i);
  r.F_inf_corrida = fuerza(7);
  r.F_inf_refuerzo = marcada(8) ? fuerza(8) : 0.0;
  r.F_inf_vuelo_izq = fuerza(9);
  r.F_inf_vuelo_der = fuerza(10);
  if (!(r.F_inf_corrida + r.F_inf_refuerzo > 0.0)) return FlechaRechazo(1687);
  if (!(r.F_sup_corrida + r.F_sup_izq > 0.0) || !(r.F_sup_corrida + r.F_sup_der > 0.0))
    return FlechaRechazo(1686);
  if (!(r.d > 0.0)) return FlechaRechazo(1682);

  // Load stretches and the simply supported moment.
  r.L = e.luz;
  r.tramos = n;
  r.long_tramo1 = e.a1;
  r.long_tramo2 = e.a2;
  r.P1 = e.q[0];
  r.q1 = e.q[1];
  r.q2 = e.q[2];
  r.q3 = e.q[3];
  r.P2 = e.q[4];
  talmor::CargasVano cv;
  cv.tramos = n;
  cv.luz = e.luz;
  cv.a1 = e.a1;
  cv.a2 = n == 3 ? e.a2 : 0.0;
  cv.q1 = r.q1;
  cv.q2 = r.q2;
  cv.q3 = r.q3;
  cv.P1 = n > 1 ? r.P1 : 0.0;
  cv.P2 = n > 2 ? r.P2 : 0.0;
  const talmor::MomentoVano mv = talmor::MomentoIsostatico(cv);
  if (!mv.valido) return FlechaRechazo(1683);
  r.M0 = mv.M0;
  r.q_eq = mv.q_eq;
  r.carga_vuelo_izq = mv.carga_vuelo_izq;
  r.carga_vuelo_der = mv.carga_vuelo_der;

  // Ends: a cantilever carries the distributed load of the stretch next to
  // it and sets the end moment to its root moment; an end in state 0 keeps
  // the moment as typed.
  r.estado_izq = e.estado_izq;
  r.estado_der = e.estado_der;
  r.vuelo_izq = e.estado_izq == 0 ? 0.0 : e.vuelo_izq;
  r.vuelo_der = e.estado_der == 0 ? 0.0 : e.vuelo_der;
  r.carga_punta_izq = e.q[5];
  r.carga_punta_der = e.q[6];
  const double mv_izq = e.estado_izq == 2 ? r.carga_vuelo_izq * r.vuelo_izq * r.vuelo_izq / 2.0 +
                                                r.carga_punta_izq * r.vuelo_izq
                                          : 0.0;
  const double mv_der = e.estado_der == 2 ? r.carga_vuelo_der * r.vuelo_der * r.vuelo_der / 2.0 +
                                                r.carga_punta_der * r.vuelo_der
                                          : 0.0;
  r.mom_apoyo_izq = e.estado_izq == 2 ? mv_izq : e.mom_izq;
  r.mom_apoyo_der = e.estado_der == 2 ? mv_der : e.mom_der;
  // What an end surely holds the span by: a cantilever's root by its line
  // load alone, the tip load being of unknown nature and possibly absent
  // (CTE DB SE table 4.1: a favourable action of unknown nature counts 0);
  // a typed moment as typed.
  const auto alivio = [&](int estado, double carga, double Lv, double M) {
    return estado == 2 ? carga * Lv * Lv / 2.0 : M;
  };
  const double alivio_izq = alivio(e.estado_izq, r.carga_vuelo_izq, r.vuelo_izq, e.mom_izq);
  const double alivio_der = alivio(e.estado_der, r.carga_vuelo_der, r.vuelo_der, e.mom_der);

  // Span type and the limit span-to-effective-depth ratio (EHE-98 table
  // 50.2.2.1; EHE-08 art. 50.2.2.1 with the factor K of the continuous ends).
  const int continuos = (e.estado_izq == 1 ? 1 : 0) + (e.estado_der == 1 ? 1 : 0);
  r.tipo_tramo = 1 + continuos;
  r.K = FactorEsbeltez(continuos);
  const double bd = r.b * r.d;
  r.rho = (r.F_inf_corrida + r.F_inf_refuerzo) / (r.Fyd * bd);
  bool separadas = false;
  r.esbeltez_lim = e.ehe == 1998 ? EsbeltezTabla(r.tipo_tramo, r.rho, r.Fyk)
                                 : EsbeltezFormula(r.K, r.rho, 0.0, r.Fck, r.Fyk, separadas);

  // Load history: proportions of the four stages, their time factors and
  // the combination factors of the use category (CTE DB SE table 4.2).
  FlechaHistoria hist{};
  hist.pp = e.carga_hist[0];
  hist.tab = e.carga_hist[1];
  hist.conc = e.carga_hist[2];
  hist.sobr = e.carga_hist[3];
  hist.W = W;
  try {
    for (int i = 0; i < 4; ++i)
      hist.xi[static_cast<std::size_t>(i)] =
          talmor::CoefTiempoFlecha(e.dia[static_cast<std::size_t>(i)], kFlechaFuente);
  } catch (const AppError&) {
    return FlechaRechazo(1760);
  }
  const CoefPsi psi = CoefPsiUso(static_cast<char>('A' + e.indice_cat));
  hist.psi1 = psi.psi1;
  hist.psi2 = psi.psi2;
  hist.k3 = e.dia[2] >= e.dia[1] ? 1.0 : 0.0;
  r.xi = hist.xi;
  r.psi1 = hist.psi1;
  r.psi2 = hist.psi2;
  r.W = W;
  r.indice_part = e.indice_part;
  // Active-deflection limits of CTE DB SE 4.3.3.1: ordinary partitions,
  // brittle ones, none.
  constexpr double kDivisorActiva[3] = {400.0, 500.0, 300.0};
  r.lim_activa = r.L / kDivisorActiva[e.indice_part];

  try {
    // The cracked sections take the deflection's own modulus.
    talmor::SeccionRect sec{r.b, r.h, r.recub, r.Fck};
    sec.n = modulo.n;
    sec.ehe = e.ehe;
    // The span's section: the bottom bars in tension at their centroid, the
    // continuous top bars compressed at their own cover.
    talmor::SeccionRect sec_vano = sec;
    sec_vano.r = r.recub_nominal + ds + e.barras[0].diametro / 2000.0;
    sec_vano.d_traccion = r.d;
    r.Ib = r.b * r.h * r.h * r.h / 12.0;
    // Mid-span: the moment left by the end moments, never below 0.4 M0; a
    // tip load, which may be absent, lowers it (and so the cracking) not
    // at all, nor does a cantilever's use share: the span cracks most with
    // its own load on and the cantilever's use load off (CTE DB SE 4.2.2,
    // a favourable variable action at 0), so a root lowers it by its
    // permanent share alone. The deflections' permanent shares keep the
    // whole line load's root: they are weighted by that share already.
    const double permanente = (hist.pp + hist.tab + hist.conc) / W;
    const auto fisura = [&](int estado, double alivio) {
      return estado == 2 ? permanente * alivio : alivio;
    };
    r.Ma = r.M0 - (fisura(e.estado_izq, alivio_izq) + fisura(e.estado_der, alivio_der)) / 2.0;
    if (r.Ma < 8.0 * r.M0 / 20.0) r.Ma = 8.0 * r.M0 / 20.0;
    const double As_inf = (r.F_inf_corrida + r.F_inf_refuerzo) / r.Fyd;
    const double As_sup = r.F_sup_corrida / r.Fyd;
    const talmor::ResultadoFlecha c = talmor::CalcFlecha(sec_vano, As_inf, As_sup, r.Ma, 0.0, kFlechaFuente);
    r.Icr = c.Icr;
    r.Mcr = c.Mcr;
    r.Iec = FlechaBranson(c.Mcr, r.Ma, r.Ib, c.Icr);
    // Supports, whatever the span type; no moment counts as 0.001 m*t.
    const auto apoyo = [&](double F_sup, double M) {
      if (M == 0.0) M = 0.001;
      const talmor::ResultadoFlecha a = talmor::CalcFlecha(
          sec, (r.F_sup_corrida + F_sup) / r.Fyd, r.F_inf_corrida / r.Fyd, M, 0.0, kFlechaFuente);
      return FlechaBranson(a.Mcr, M, r.Ib, a.Icr);
    };
    r.Ie1 = apoyo(r.F_sup_izq, r.mom_apoyo_izq);
    r.Ie2 = apoyo(r.F_sup_der, r.mom_apoyo_der);
    if (r.tipo_tramo == 1) r.Ie = r.Iec;
    else if (r.tipo_tramo == 2) r.Ie = 0.75 * r.Iec + 0.25 * (e.estado_der == 1 ? r.Ie2 : r.Ie1);
    else r.Ie = 0.50 * r.Iec + 0.25 * (r.Ie1 + r.Ie2);

    // The span pushed down, where it sags most (unequal end moments move
    // it off mid-span, towards the end that holds less:
    // FlechaVanoMomentosExtremos), never below the span with both ends
    // fixed. A cantilever relieves the permanent shares by its line
    // load's root moment and the use shares by nothing: its use load may be
    // absent while the span is loaded (CTE DB SE 4.2.2, a favourable
    // variable action at 0), and so may its tip load, whatever its nature
    // (CTE DB SE table 4.1). A typed end moment relieves the permanent
    // shares as typed; a typed continuity moment (every span loaded) only
    // half the use share: with the use load where it harms, on alternate
    // spans (CTE DB SE 4.3.3.1(1)), the three-moment equation halves this
    // span's support moments (0.0395 against 0.0789 q L2 for five equal
    // spans, 0.05 / 0.10 for three, 0.0625 / 0.125 for two).
    const double L = r.L, L2 = L * L, L4 = L2 * L2, EI = r.E * r.Ie;
    // The simply supported span's moment law under its stretches: its end
    // rotations turn a cantilever's root back.
    struct Tramo {
      double x0, x1, q;
    };
    std::vector<Tramo> tramos;
    std::vector<std::pair<double, double>> puntuales;
    if (cv.tramos == 1) {
      tramos = {{0.0, L, cv.q1}};
    } else if (cv.tramos == 2) {
      tramos = {{0.0, cv.a1, cv.q1}, {cv.a1, L, cv.q2}};
      puntuales = {{cv.a1, cv.P1}};
    } else {
      tramos = {{0.0, cv.a1, cv.q1}, {cv.a1, cv.a1 + cv.a2, cv.q2}, {cv.a1 + cv.a2, L, cv.q3}};
      puntuales = {{cv.a1, cv.P1}, {cv.a1 + cv.a2, cv.P2}};
    }
    // The point loads' nature is never asked: they may be absent (CTE DB SE
    // table 4.1), and a downward one neither holds a lifted span down nor
    // turns a cantilever's root back (`seguro`: the line loads and the
    // upward point loads alone).
    const auto momento_de = [&](bool seguro) {
      return [&tramos, &puntuales, L, seguro](double x) {
        double RA = 0.0, m = 0.0;
        for (const Tramo& t : tramos) {
          RA += t.q * (t.x1 - t.x0) * (L - (t.x0 + t.x1) / 2.0) / L;
          if (x > t.x0) {
            const double x1 = std::min(x, t.x1);
            m -= t.q * (x1 - t.x0) * (x - (t.x0 + x1) / 2.0);
          }
        }
        for (const auto& [xp, Pt] : puntuales) {
          const double P = seguro ? std::min(Pt, 0.0) : Pt;
          RA += P * (L - xp) / L;
          if (x > xp) m -= P * (x - xp);
        }
        return RA * x + m;
      };
    };
    const auto momento = momento_de(false), momento_seguro = momento_de(true);
    const double isostatica = 5.0 * r.q_eq * L4 / (384.0 * EI);
    const double empotrada = r.q_eq * L4 / (384.0 * EI);
    const auto alivio_uso = [&](int estado, double M) {
      return estado == 2 ? 0.0 : estado == 1 ? M / 2.0 : M;
    };
    const double uso_izq = alivio_uso(e.estado_izq, e.mom_izq);
    const double uso_der = alivio_uso(e.estado_der, e.mom_der);
    const double wL2 = r.q_eq * L2;
    // Pushed down, the span's loads bend it by their true line too: the
    // uniform load of the same simple moment understates loads towards the
    // ends (two point loads near the supports by up to a sixth), so the
    // larger of the two readings stands.
    constexpr int n = 1000, fino = 4;
    const std::vector<double> propia = LineaElasticaVanoSimpleEI(L, momento, n * fino);
    const auto empujado = [&](double Mi, double Md) {
      return FlechaVanoEmpujadoLineaPropia(
          std::max(FlechaVanoMomentosExtremos(isostatica, wL2, Mi, Md), empotrada), propia, n, Mi,
          Md, L, EI);
    };
    r.f_inst_perm = empujado(alivio_izq, alivio_der);
    r.f_inst_uso = empujado(uso_izq, uso_der);
    const double fG = r.f_inst_perm, fQ = r.f_inst_uso;
    // The whole load's: each load's share of its own deflection.
    r.f_inst = (fG * (hist.pp + hist.tab + hist.conc) + fQ * hist.sobr) / W;

    // Long-term deflections: the factor 2 is the time factor at the end of
    // the service life (EHE art. 50.2.2.3).
    r.lambda0 = 1.0 / (1.0 + 50.0 * (As_sup / bd));
    r.f_act = FlechaActivaDe(fG, fQ, r.lambda0, hist);
    r.f_inf = (1.0 + 2.0 * r.lambda0) * FlechaPermanentes(fG, fQ, hist, hist.psi1);
    r.f_cp = (1.0 + 2.0 * r.lambda0) * FlechaPermanentes(fG, fQ, hist, hist.psi2);
    r.f_frec = FlechaConfortDe(fG, fQ, hist);

    const double giro_izq = GiroApoyoVanoEI(L, momento, true);
    const double giro_der = GiroApoyoVanoEI(L, momento, false);
    const double seguro_izq = GiroApoyoVanoEI(L, momento_seguro, true);
    const double seguro_der = GiroApoyoVanoEI(L, momento_seguro, false);
    const double EI_vano = r.E * r.Ie;

    // A cantilever lifts the span: its root with the tip load on it holds
    // the span's permanent shares, and its use share, on the cantilever
    // with the span bare, lifts the span's use shares (CTE DB SE 4.3.3.1,
    // where most unfavourable). A root's moment lifts the span most nearer
    // its own end, where the span's load bends it less than at mid-span:
    // judged along the span, the span's own loads by what they truly bend
    // (LineaElasticaVanoSimpleEI), each figure where it rises most, and
    // taken where it outweighs the span pushed down. No fixed-ended floor
    // holds a lifted span. An end moment M lifts the simple span by M L2
    // s (1 - s)(2 - s)/(6 E I) from its own end.
    if (e.estado_izq == 2 || e.estado_der == 2) {
      const double perm_izq = e.estado_izq == 2 ? mv_izq : e.mom_izq;
      const double perm_der = e.estado_der == 2 ? mv_der : e.mom_der;
      const double sube_izq = e.estado_izq == 2 ? mv_izq : uso_izq;
      const double sube_der = e.estado_der == 2 ? mv_der : uso_der;
      const std::vector<double> propia_sube = LineaElasticaVanoSimpleEI(L, momento_seguro, n * fino);
      double act = 0.0, inf = 0.0, cp = 0.0, frec = 0.0;
      for (int j = 1; j < n; ++j) {
        const double s = static_cast<double>(j) / n;
        const double gG = (propia_sube[static_cast<std::size_t>(j * fino)] -
                           ElevacionMomentosExtremosEI(s, perm_izq, perm_der, L)) / EI;
        const double gQ = -ElevacionMomentosExtremosEI(s, sube_izq, sube_der, L) / EI;
        const double a = FlechaActivaDe(gG, gQ, r.lambda0, hist);
        const double t = (1.0 + 2.0 * r.lambda0) * FlechaPermanentes(gG, gQ, hist, hist.psi1);
        if (a < act) act = a, r.sube_act_G = gG, r.sube_act_Q = gQ;
        if (t < inf) inf = t, r.sube_inf_G = gG, r.sube_inf_Q = gQ;
        cp = std::min(cp, (1.0 + 2.0 * r.lambda0) * FlechaPermanentes(gG, gQ, hist, hist.psi2));
        frec = std::min({frec, FlechaPermanentes(gG, gQ, hist, hist.psi1), gQ * hist.sobr / W});
      }
      r.f_act = FlechaPuntaMayor(r.f_act, act);
      r.f_inf = FlechaPuntaMayor(r.f_inf, inf);
      r.f_cp = FlechaPuntaMayor(r.f_cp, cp);
      r.f_frec = FlechaPuntaMayor(r.f_frec, frec);
    }

    // Cantilevers, each on its own values.
    const auto vuelo = [&](double Lv, double qv, double Pv, double Mv, double F_sup, double F_inf_v,
                           bool izquierda) {
      VueloSeccFlecha v;
      v.L = Lv;
      v.q = qv;
      v.P = Pv;
      v.M = Mv;
      // The root bends the top bars: their depth, not the span's.
      v.d = r.h - r.recub;
      const double bd = r.b * v.d;
      const double As1 = (r.F_sup_corrida + F_sup) / r.Fyd, As2 = F_inf_v / r.Fyd;
      // EHE-08 reads the ratios over b*d as for the span; the compression
      // ratio of the limit is that of the span's continuous bottom bars,
      // which run through the root section where the limit is judged (the
      // cantilever's own bottom bars stop at the support). Compression steel
      // not below the tension steel is left out, on the safe side, and so
      // are bars at or below the limit block's neutral axis, which are not
      // compressed (as the least depth of the beams and slabs reads them).
      const double rho = As1 / bd, rho2 = r.F_inf_corrida / r.Fyd / bd;
      SeccionRectangular raiz;
      raiz.h = static_cast<float>(r.h);
      raiz.r = static_cast<float>(r.recub);
      raiz.fyd = static_cast<float>(r.Fyd);
      const bool comprimidas = ComprimidaEnBloqueLimite(raiz, r.recub_vano) && rho2 < rho;
      v.esbeltez_lim = e.ehe == 1998 ? EsbeltezTabla(6, rho, r.Fyk)
                                     : FlechaEsbeltezVuelo(rho, comprimidas ? rho2 : 0.0, r.Fck, r.Fyk);
      v.Ib = r.Ib;
      const talmor::ResultadoFlecha cv2 = talmor::CalcFlecha(sec, As1, As2, Mv, 0.0, kFlechaFuente);
      v.Icr = cv2.Icr;
      v.Ie = FlechaBranson(cv2.Mcr, Mv, v.Ib, cv2.Icr);
      // Its own bending as if clamped, plus its root's turn: the root is the
      // span's support, turned by the cantilever's moment (and by a moment
      // at a free far end) and back by the span's loads, of which only the
      // permanent shares relieve (the use load may be off the span). A
      // continuous far end holds the span between simple and fixed, the
      // worse bound taken (GiroRaizVoladizoEI), at the span's stiffness; a
      // moment typed there (never negative) turns the root as at a plain
      // end, M_otro·L/6, in the simple bound: a hogging far end turns it
      // more than the free one, and the larger of that and the fixed bound
      // is taken.
      const int otro = izquierda ? e.estado_der : e.estado_izq;
      const bool continuo = otro == 1;
      const double M_otro = izquierda ? r.mom_apoyo_der : r.mom_apoyo_izq;
      const double cerca = izquierda ? giro_izq : giro_der, lejos = izquierda ? giro_der : giro_izq;
      const double propia = Lv * Lv * Lv * (qv * Lv / 8.0 + Pv / 3.0) / (r.E * v.Ie);
      // Dropping, the span turns its root back by its sure loads alone.
      const double cerca_seguro = izquierda ? seguro_izq : seguro_der,
                   lejos_seguro = izquierda ? seguro_der : seguro_izq;
      const double fG =
          propia + Lv * GiroRaizVoladizoEI(Lv, qv, Pv, L, M_otro, cerca_seguro, lejos_seguro,
                                           continuo) / EI_vano;
      // With the span bare the typed far moment (every span loaded) says
      // nothing of the neighbour's load, which hogs a continuous far
      // support too (MomentoContinuoVanoDescargado, the neighbour as long as
      // the span): the larger of the two turns the root.
      const double M_bare =
          continuo ? std::max(M_otro, MomentoContinuoVanoDescargado(L, L, r.q_eq,
                                                                    qv * Lv * Lv / 2.0 + Pv * Lv,
                                                                    false))
                   : M_otro;
      const double fQ =
          propia + Lv * GiroRaizVoladizoEI(Lv, qv, Pv, L, M_bare, 0.0, 0.0, continuo) / EI_vano;
      v.f_inst = (fG * (hist.pp + hist.tab + hist.conc) + fQ * hist.sobr) / W;
      v.rho2 = cv2.rho2;
      v.lambda = 1.0 / (1.0 + 50.0 * v.rho2);
      v.f_act = FlechaActivaDe(fG, fQ, v.lambda, hist);
      v.f_cp = (1.0 + 2.0 * v.lambda) * FlechaPermanentes(fG, fQ, hist, hist.psi2);
      v.f_frec = FlechaConfortDe(fG, fQ, hist);
      // The use load on the span and off the cantilever lifts the tip (CTE
      // DB SE 4.3.3.1, where most unfavourable): beside a free far end or a
      // far cantilever its statics, beside a continuous one the beam's
      // (below); each deflection takes the arrangement of larger magnitude.
      // The tips' downward loads absent under the rise (SubidaPuntaVoladizoEI).
      const bool lejos_vuelo = otro == 2;
      const SubidaPuntaCotas sp = SubidaPuntaVoladizoEI(
          Lv, qv, Pv, L, M_otro,
          lejos_vuelo ? (izquierda ? r.carga_punta_der : r.carga_punta_izq) : 0.0,
          lejos_vuelo ? (izquierda ? r.vuelo_der : r.vuelo_izq) : 0.0, cerca, lejos, continuo);
      const double propia_sube = sp.propia / (r.E * v.Ie);
      const GiroRaizCotas g = sp.giro, u = sp.uso;
      std::vector<std::pair<double, double>> giros = {{g.simple, u.simple},
                                                      {g.empotrado, u.empotrado}};
      // Beside a continuous far end free and clamped are no bounds: every
      // load standing, the typed moment there turns the root (the simple
      // bound with it); the use load on the span alone, the beam of 2 to 5
      // spans as long as this one, the neighbour bare and the spans beyond
      // placed as that support hogs least (GiroRaizSubidaLejanoContinuoEI),
      // each figure the beam where it rises most.
      if (continuo) {
        giros.clear();
        for (const GiroRaizSubida& b : GiroRaizSubidaLejanoContinuoEI(
                 Lv, qv, std::min(Pv, 0.0), L, 0.0, r.q_eq, cerca, lejos))
          giros.emplace_back(g.simple, Lv * b.uso);
      }
      double act = 0.0, cp = 0.0, frec = 0.0;
      for (const auto& [giro, uso] : giros) {
        const double gG = propia_sube + Lv * giro / EI_vano, gQ = uso / EI_vano;
        act = std::min(act, FlechaActivaDe(gG, gQ, v.lambda, hist));
        cp = std::min(cp, (1.0 + 2.0 * v.lambda) * FlechaPermanentes(gG, gQ, hist, hist.psi2));
        frec = std::min({frec, FlechaPermanentes(gG, gQ, hist, hist.psi1), gQ * hist.sobr / W});
      }
      v.f_act = FlechaPuntaMayor(v.f_act, act);
      v.f_cp = FlechaPuntaMayor(v.f_cp, cp);
      v.f_frec = FlechaPuntaMayor(v.f_frec, frec);
      return v;
    };
    if (e.estado_izq == 2)
      r.vuelo_izq_res = vuelo(r.vuelo_izq, r.carga_vuelo_izq, r.carga_punta_izq, mv_izq,
                              r.F_sup_izq, r.F_inf_vuelo_izq, true);
    if (e.estado_der == 2)
      r.vuelo_der_res = vuelo(r.vuelo_der, r.carga_vuelo_der, r.carga_punta_der, mv_der,
                              r.F_sup_der, r.F_inf_vuelo_der, false);
  } catch (const AppError&) {
    return FlechaRechazo(1697);
  }

  // Nothing unreadable leaves the check.
  std::vector<double> salida = {r.E, r.esbeltez_lim, r.Ib, r.Icr, r.Ie, r.f_inst, r.lambda0,
                                r.f_act, r.f_inf, r.f_cp, r.f_frec};
  for (const auto* v : {&r.vuelo_izq_res, &r.vuelo_der_res})
    if (*v) salida.insert(salida.end(), {(*v)->esbeltez_lim, (*v)->Ie, (*v)->f_inst, (*v)->f_act,
                                         (*v)->f_cp, (*v)->f_frec});
  if (!std::all_of(salida.begin(), salida.end(), [](double x) { return std::isfinite(x); }))
    return FlechaRechazo(1697);
  if (!(r.esbeltez_lim > 0.0)) return FlechaRechazo(1697);
  JuzgaSeccFlecha(r);
  r.calculado = true;
  return r;
}

void JuzgaSeccFlecha(ResultadoSeccFlecha& r) {
  // Each from one comparison of the unrounded values, for the listing, the
  // warnings and the verdicts alike.
  r.fallos = {};
  r.avisos.clear();
  const bool tabiques = r.indice_part < 2;
  r.fallos = FallosFlechaVano(r.f_act, r.lim_activa, r.f_frec, r.f_cp, r.f_inf, r.L, tabiques, r.ehe);
  r.cumple_ehe = !r.fallos.activa && !r.fallos.total && !r.fallos.un_cm;
  r.cumple_cte = !r.fallos.activa && !r.fallos.confort && !r.fallos.apariencia;
  const auto avisa = [&r](const FallosFlecha& x, double zona) {
    if (x.activa) r.avisos.push_back({944, {zona}});
    if (x.confort) r.avisos.push_back({1114, {zona}});
    if (x.apariencia) r.avisos.push_back({942, {zona}});
    if (x.total) r.avisos.push_back({kFlechaMsgTotal, {zona}});
    if (x.un_cm) r.avisos.push_back({945, {zona}});
  };
  avisa(r.fallos, 0);
  for (int k : {1, 2}) {
    auto& v = k == 1 ? r.vuelo_izq_res : r.vuelo_der_res;
    if (!v) continue;
    // A cantilever is measured with twice its length (CTE DB SE 4.3.3.1),
    // its active limit by the partitions as the span's; comfort and
    // appearance hold whatever the partitions. A tip that rises fails as
    // one that drops.
    const double Lr = 2.0 * v->L;
    v->fallos = FallosFlechaPunta(v->f_act, Lr * r.lim_activa / r.L, v->f_frec, v->f_cp, Lr,
                                  tabiques);
    avisa(v->fallos, k);
    // A failing tip fails the verdicts as the span's lines do.
    if (v->fallos.activa || v->fallos.un_cm) r.cumple_ehe = false;
    if (v->fallos.activa || v->fallos.confort || v->fallos.apariencia) r.cumple_cte = false;
  }
}

TextosSeccFlecha TextosResultadoSeccFlecha(const ResultadoSeccFlecha& r) {
  TextosSeccFlecha t;
  if (!r.calculado) return t;
  t.TxtRes1 = FlechaRelacion(r.L, r.f_act);
  t.TxtRes2 = FlechaRelacion(r.L, r.f_inf);
  t.TxtRes3 = FormatoDec2(100.0 * r.L / r.esbeltez_lim);
  t.txtIb = FormatoEntero(1e8 * r.Ib);
  t.txtIf = FormatoEntero(1e8 * r.Icr);
  t.TxtIe = FormatoEntero(1e8 * r.Ie);
  // Each box shows the figure its line compares: the comfort deflection
  // and the appearance one, so that box, line and verdict agree.
  t.Text1 = FlechaCm(r.f_frec);
  t.Text2 = FlechaCm(r.f_cp);
  t.Text3 = FlechaCm(r.f_inf);
  t.Text4 = FlechaCm(r.f_act);
  return t;
}

void EscribeResultadoSeccFlecha(Formulario& f, const ResultadoSeccFlecha& r) {
  const TextosSeccFlecha t = TextosResultadoSeccFlecha(r);
  f["TxtRes1"].FijaText(t.TxtRes1);
  f["TxtRes2"].FijaText(t.TxtRes2);
  f["TxtRes3"].FijaText(t.TxtRes3);
  f["txtIb"].FijaText(t.txtIb);
  f["txtIf"].FijaText(t.txtIf);
  f["TxtIe"].FijaText(t.TxtIe);
  f["Text1"].FijaText(t.Text1);
  f["Text2"].FijaText(t.Text2);
  f["Text3"].FijaText(t.Text3);
  f["Text4"].FijaText(t.Text4);
}

std::string TextoRechazoSeccFlecha(const Aviso& rechazo) {
  // Every text by its literal number, so that Talmor's message file is
  // known to hold each one.
  switch (rechazo.msg) {
    case 7: return Msg(7) + "\r" + Msg(8);
    case 1680: return Msg(1680);
    case 1681: return Msg(1681);
    case 1682: return Msg(1682);
    case 1683: return Msg(1683);
    case 1685: return Msg(1685);
    case 1686: return Msg(1686);
    case 1687: return Msg(1687);
    case 1693: return Msg(1693);
    case 1697: return Msg(1697);
    case 1716: return Msg(1716);
    case 1760: return Msg(1760);
    case 1761: return Msg(1761);
    case 1762: return Msg(1762);
    case 1871: return Msg(1871);
    default: return Msg(rechazo.msg);
  }
}

std::string TextoAvisoSeccFlecha(const Aviso& a) {
  std::string t;
  // Every text by its literal number (Talmor's message file holds each).
  switch (a.msg) {
    case 942: t = Msg(942); break;
    case 944: t = Msg(944); break;
    case 945: t = Msg(945); break;
    case 1114: t = Msg(1114); break;
    case kFlechaMsgTotal: t = Msg(1967); break;
    default: t = Msg(a.msg); break;
  }
  const double zona = a.valores.empty() ? 0.0 : a.valores[0];
  if (zona == 1.0) t += " - " + Msg(920);
  if (zona == 2.0) t += " - " + Msg(921);
  return t;
}

std::string TituloRechazoSeccFlecha(const Aviso& rechazo) {
  return rechazo.msg == 1871 ? Msg(29) : Msg(9);
}

std::vector<std::string> SubenConMomentoDadoSeccFlecha(const EntradaSeccFlecha& e,
                                                       const ResultadoSeccFlecha& r, bool izq) {
  if (!r.calculado || (izq ? e.estado_izq : e.estado_der) == 2 ||
      !((izq ? e.mom_izq : e.mom_der) > 0.0))
    return {};
  const double L4 = std::pow(r.L, 4);
  const double empotrada = r.E * r.Ie > 0.0 ? r.q_eq * L4 / (384.0 * r.E * r.Ie) : 0.0;
  const bool sobre_suelo = r.f_inst_perm > empotrada * (1.0 + 1e-9) ||
                           r.f_inst_uso > empotrada * (1.0 + 1e-9);
  const bool vano_mas_rigido = r.Ma > std::max(0.4 * r.M0, r.Mcr);
  if (!sobre_suelo && !vano_mas_rigido) return {};
  std::vector<std::string> s;
  if (r.f_act > 0.0) s.push_back("TxtRes1");
  if (r.f_inf > 0.0) s.push_back("TxtRes2");
  return s;
}

std::vector<std::string> SubenConCargaEtapaSeccFlecha(const EntradaSeccFlecha& e,
                                                      const ResultadoSeccFlecha& r, int etapa) {
  if (!r.calculado || etapa < 1 || etapa > 3) return {};
  // The stage's own factor: the same deflections with its load alone.
  FlechaHistoria sola{};
  (etapa == 1 ? sola.tab : etapa == 2 ? sola.conc : sola.sobr) = 1.0;
  sola.W = 1.0;
  sola.xi = r.xi;
  sola.psi1 = r.psi1;
  sola.psi2 = r.psi2;
  sola.k3 = e.dia[2] >= e.dia[1] ? 1.0 : 0.0;
  const double fG = r.f_inst_perm, fQ = r.f_inst_uso;
  std::vector<std::string> s;
  if ((r.f_act > 0.0 && FlechaActivaDe(fG, fQ, r.lambda0, sola) < r.f_act) ||
      (r.f_act < 0.0 && FlechaActivaDe(r.sube_act_G, r.sube_act_Q, r.lambda0, sola) > r.f_act))
    s.push_back("TxtRes1");
  const auto largo = [&](double G, double Q) {
    return (1.0 + 2.0 * r.lambda0) * FlechaPermanentes(G, Q, sola, sola.psi1);
  };
  if ((r.f_inf > 0.0 && largo(fG, fQ) < r.f_inf) ||
      (r.f_inf < 0.0 && largo(r.sube_inf_G, r.sube_inf_Q) > r.f_inf))
    s.push_back("TxtRes2");
  return s;
}

}  // namespace zv
