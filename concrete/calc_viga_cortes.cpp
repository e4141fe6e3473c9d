// The continuous beam's bar cut-off: where each bar group is needed and
// how long it is with its anchorage and the diagram's shift.
#include "concrete/calc_viga.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "concrete/viga_barras.h"
#include "concrete/viga_pasos.h"
#include "concrete/viga_reg_leyes.h"
#include "core/app_error.h"
#include "core/cota_continuidad.h"
#include "core/cte_combinacion.h"
#include "core/ehe_armado_minimo.h"
#include "core/ehe_servicio.h"
#include "core/flecha.h"
#include "core/materiales.h"
#include "core/numeros.h"
#include "core/peritaje.h"
#include "core/vano_isostatico.h"

namespace zv {

void PasosViga::CorteBarras() {
  const double F0 = r.FuerzaArmSup, FI = r.FuerzaRefIzq, FD = r.FuerzaRefDer;
  const double Finf = r.FuerzaArmInf, Fref = r.FuerzaRefInf;
  const auto& FA = r.FuerzaArmViga;
  auto& R = r.MomResBarras;
  R[0] = std::max(r.MomUltIzq * F0 / (F0 + FI), r.MomUltDer * F0 / (F0 + FD));
  R[1] = r.MomUltIzq * (F0 + FA[1]) / (F0 + FI);
  R[2] = r.MomUltIzq * (F0 + FA[1] + FA[2]) / (F0 + FI);
  R[3] = 0.0;
  R[4] = R[0];
  R[5] = r.MomUltDer * (F0 + FA[4]) / (F0 + FD);
  R[6] = r.MomUltDer * (F0 + FA[4] + FA[5]) / (F0 + FD);
  R[7] = r.MomUltVano * Finf / (Finf + Fref);

  const double L = r.LuzViga;
  auto& A = r.AbscBarras;
  A = {0.0, 0.0, 0.0, 0.0, L, L, L, 0.0, L};
  // The bottom extra bars by the diagram scaled to the bending coefficient.
  LeyMomentos iso;
  iso.reserve(r.estaciones.size());
  for (const auto& [j, x] : r.estaciones) {
    iso.emplace_back(x, r.MomIsoViga[j]);
    const double M = r.CoefFlexion * gamma * r.MomIsoViga[j] -
                     (r.MomApoyoIzq + (r.MomApoyoDer - r.MomApoyoIzq) * x / L);
    Longitudes_Barras(x, M, L, R, A);
  }
  if (!cortes_por_ley) return;
  // The top bars by the design-load diagram: each support's design moment,
  // never above its capacity, and the span under its design load; beside a
  // cantilever the span carries its permanent share only, at 1.00 (its use
  // load may be absent), so the hogging reaches furthest.
  const bool voladizo = !e.momentos_dados && (e.extremo_izq == kExtremoVoladizo ||
                                               e.extremo_der == kExtremoVoladizo);
  const double factor = voladizo ? r.CargaPerm / (r.CargaPerm + r.CargaVar) : gamma;
  const double ML = MomentoDisenoExtremo(e.extremo_izq, r.MomExtIzq, r.MomVolDisIzq,
                                         Carga(e.M_apoyo_izq), r.MomUltIzq);
  const double MR = MomentoDisenoExtremo(e.extremo_der, r.MomExtDer, r.MomVolDisDer,
                                         Carga(e.M_apoyo_der), r.MomUltDer);
  // The line loads' law alone and the point loads' (typed): a point load's
  // nature is not asked, so where it may be a use load it may be absent.
  LeyMomentos lineal, puntual;
  lineal.reserve(r.estaciones.size());
  puntual.reserve(r.estaciones.size());
  for (const auto& [j, x] : r.estaciones) {
    lineal.emplace_back(x, MomIsoLineal[j]);
    puntual.emplace_back(x, MomIsoTipico[j] - MomIsoLineal[j]);
  }
  // The span's permanent share alone carries no point load (absent, the
  // hogging reaches furthest); under its design load they stand at gP.
  std::vector<LeyMomentos> leyes{LeyDisenoVano(voladizo ? lineal : iso, factor, ML, MR, L)};
  // Beside a continuous support the use load may stand on the neighbours
  // and be off this span (EHE art. 13, CTE DB SE 4.2.2): the support still
  // hogs with the neighbours' use load while the span no longer pulls it
  // down, so the hogging reaches further into the span. Beyond the
  // neighbours the beam is not known: 2 to 5 spans in all (3 to 5 between
  // two continuous supports), each neighbour repeated beyond
  // (ApoyosVanosDesconocidos), every placing of the use load on them; the
  // permanent load with one factor on every span, 1.00 (favourable where
  // the hogging ends) and gamma_G. Each support takes its moment in each
  // of those beams and placings, never above its capacity, beside the
  // other's in the same one (both largest at once is no placing). The point
  // loads' share of the equivalent load, their nature not asked, goes with
  // the use load on the loaded neighbours at gP (it hogs the support),
  // never split by the floor's mix; on this span each point load is taken
  // absent and present at gP, whichever reaches further (absent its
  // sagging no longer pulls the hogging back; present it hogs the support
  // more).
  const bool contI = e.extremo_izq == kExtremoContinuo, contD = e.extremo_der == kExtremoContinuo;
  const bool puntuales =
      (e.tramos_carga >= 2 && e.P1 != 0.0) || (e.tramos_carga == 3 && e.P2 != 0.0);
  if (!e.momentos_dados && (contI || contD) && (r.CargaVar > 0.0 || puntuales) && L > 0.0) {
    const double permanente = r.CargaPerm / (r.CargaPerm + r.CargaVar);
    for (const double fG : {1.0, r.GammaG}) {
      const auto [g, q] = VecinosSinUsoEnVano(fG);
      for (const bool con_puntuales : {false, true}) {
        if (con_puntuales && !puntuales) continue;
        LeyMomentos propia = lineal;
        for (size_t k = 0; k < propia.size(); ++k)
          propia[k].second =
              fG * permanente * lineal[k].second + (con_puntuales ? gP * puntual[k].second : 0.0);
        for (const auto& [MI, MD] : ParesApoyosVanosDesconocidos(propia, g, q))
          leyes.push_back(
              LeyDisenoVano(propia, 1.0, std::min(MI, r.MomUltIzq), std::min(MD, r.MomUltDer), L));
      }
    }
  }
  AbscisasBarrasSuperiores(leyes, R, A);
}

void PasosViga::LongitudesBarras() {
  // Shift of the moment diagram, EHE art. 44.2.3.4.2 with the simplified
  // truss: 0.9 d, less where the concrete carries part of the shear, never
  // below 0.45 d.
  // Each side's bars shift by that side's own shear and concrete share: the
  // groups over a support and the bottom bars' end near it lie where that
  // support's shear acts, and the same beam told from its other end gives
  // the same lengths.
  const auto decalaje = [&](double Vd, double Vcu) {
    return Vd > Vcu ? 0.9 * d * (1.0 - 0.5 * (Vd - Vcu) / Vd) : 0.9 * d;
  };
  r.DecalajeIzq = decalaje(r.CortApoyoIzq, r.CortHormIzq);
  r.DecalajeDer = decalaje(r.CortApoyoDer, r.CortHormDer);
  r.Decalaje = std::min(r.DecalajeIzq, r.DecalajeDer);
  const double L = r.LuzViga;
  const auto& A = r.AbscBarras;
  for (int i = 1; i <= 6; ++i) {
    const double x = i < 4 ? A[i] : L - A[i];
    const double lb = anclajes(e.barras[i].diametro / 10.0, 2, r.Fck, r.Fyk);
    r.LongBarras[i] = x + lb / 100.0 + (i < 4 ? r.DecalajeIzq : r.DecalajeDer);
  }
  const double lb = anclajes(e.barras[kInfRefuerzo].diametro / 10.0, 1, r.Fck, r.Fyk);
  r.LongBarras[7] = std::max(0.0, A[7] - lb / 100.0 - r.DecalajeIzq);
  r.LongBarras[8] = std::max(0.0, (L - A[8]) - lb / 100.0 - r.DecalajeDer);
  if (r.Fck < 2500.0) Avisa(1694);
}

std::optional<std::string> CotaVanosDesconocidosViga(const EntradaViga& e,
                                                     const ResultadoViga& r) {
  // A span continuous at one end (the other free) or at both, its load one
  // uniform line load: the statics of the 2 to 5 spans the beam may have
  // (3 to 5 between two continuous supports; the neighbours as typed and as
  // long as the span, repeated beyond, far ends simple, the use load on or
  // off each other span) from the design load r.CargaEquiv split as the
  // floor's mix.
  const bool contI = e.extremo_izq == kExtremoContinuo, contD = e.extremo_der == kExtremoContinuo;
  if (e.momentos_dados || !(contI || contD) || e.tramos_carga != 1 ||
      e.extremo_izq == kExtremoVoladizo || e.extremo_der == kExtremoVoladizo)
    return std::nullopt;
  const double L = r.LuzViga, w = r.CargaEquiv;
  const double perm = r.GammaG * r.CargaPerm, var = r.GammaQ * r.CargaVar;
  if (!(L > 0.0) || !(w > 0.0) || !(perm + var > 0.0)) return std::nullopt;
  const double g = w * perm / (perm + var), q = w * var / (perm + var);
  const double Li = contI && e.long_izq > 0.0 ? e.long_izq : L;
  const double Ld = contD && e.long_der > 0.0 ? e.long_der : L;
  const std::pair<double, double> vecinos[2] = {{L, L}, {Li, Ld}};
  const auto cifra = [](double x) { return FormatoDec2Punto(x); };
  // The supports' moments and the shears they add: the span wholly loaded,
  // by the slope-deflection sweep kept apart from the check's own.
  double MI = 0.0, MD = 0.0, VI = 0.0, VD = 0.0;
  for (const auto& [a, b] : vecinos) {
    const EnvolventeContinua s = CotaApoyosDosACincoVanos(
        L, contI, contD, a, b, [&](double x) { return w * x * (L - x) / 2.0; }, w * L / 2.0,
        w * L / 2.0, g, q);
    if (!s.valida) return std::nullopt;
    MI = std::max(MI, s.MI), MD = std::max(MD, s.MD);
    VI = std::max(VI, s.VI - w * L / 2.0), VD = std::max(VD, s.VD - w * L / 2.0);
  }
  const struct {
    bool continuo;
    const char* lado;
    double M, V, Mext, Vmom;
  } apoyos[2] = {{contI, "left", MI, VI, r.MomExtIzq, r.CortMomIzq},
                 {contD, "right", MD, VD, r.MomExtDer, r.CortMomDer}};
  for (const auto& a : apoyos) {
    if (!a.continuo) continue;
    if (a.Mext < 0.995 * a.M)
      return std::string(a.lado) + " continuous support's moment " + cifra(a.Mext) +
             " t·m below the 2 to 5 spans' " + cifra(a.M) + " t·m";
    if (a.Vmom < 0.995 * a.V)
      return std::string(a.lado) + " continuous support's shear from its moment " +
             cifra(a.Vmom) + " t below the 2 to 5 spans' " + cifra(a.V) + " t";
  }
  // The first top group at each continuous support: the span under its
  // permanent share at 1.00, the use load on the other spans; each
  // support's moment never above its capacity, beside the other's in the
  // same beam and placing; the group runs from its support until the
  // hogging falls to what the continuous bars carry, plus its anchorage
  // and that side's shift of the diagram.
  const double g1 = r.GammaG > 0.0 ? g / r.GammaG : g;
  const double R0 = r.MomResBarras[0];
  CargaVanoPropia propia;
  propia.giro_izq = propia.giro_der = g1 * L * L * L / 24.0;
  propia.RI = propia.RD = g1 * L / 2.0;
  for (const bool izq : {true, false}) {
    if (!(izq ? contI : contD)) continue;
    // Only a group the beam has, with a diameter to anchor: an unticked
    // group carries nothing and lists no length, and the continuous bars
    // then stand for the support's whole capacity (their share Mu F0/F0
    // may fall a unit of the last place below Mu, no reach at all).
    const GrupoBarras& primero = e.barras[izq ? 1 : 4];
    if (!primero.activa || !(primero.diametro > 0.0)) continue;
    double alcance = 0.0;
    for (const auto& [a, b] : vecinos)
      for (const auto& [ML, MR] :
           MomentosApoyosVanosDesconocidos(L, contI, contD, a, b, propia, g1, q)) {
        // Hogging at s from this support.
        const double Mp = std::min(izq ? ML : MR, izq ? r.MomUltIzq : r.MomUltDer);
        const double Mo = std::min(izq ? MR : ML, izq ? r.MomUltDer : r.MomUltIzq);
        const auto hogging = [&](double s) {
          return Mp * (1.0 - s / L) + Mo * s / L - g1 * s * (L - s) / 2.0;
        };
        if (!(hogging(0.0) > R0)) continue;
        // The first crossing: a step of L/1000, then halving within it.
        double x0 = 0.0, x1 = L;
        for (int k = 1; k <= 1000; ++k)
          if (!(hogging(L * k / 1000.0) > R0)) {
            x0 = L * (k - 1) / 1000.0, x1 = L * k / 1000.0;
            break;
          }
        if (hogging(x1) > R0) x0 = L;
        for (int k = 0; k < 60 && x0 < L; ++k) {
          const double m = 0.5 * (x0 + x1);
          (hogging(m) > R0 ? x0 : x1) = m;
        }
        alcance = std::max(alcance, x0);
      }
    if (!(alcance > 0.0)) continue;
    const int grupo = izq ? 1 : 4;
    const double lb = anclajes(primero.diametro / 10.0, 2, r.Fck, r.Fyk) / 100.0;
    const double minimo = alcance + lb + (izq ? r.DecalajeIzq : r.DecalajeDer);
    const double largo = r.LongBarras[static_cast<size_t>(grupo)];
    if (largo < minimo - 0.005)
      return "top group " + std::to_string(grupo) + " " + cifra(largo) +
             " m short of the 2 to 5 spans' reach " + cifra(alcance) +
             " m + anchorage and shift = " + cifra(minimo) + " m";
  }
  return std::nullopt;
}

}  // namespace zv
