// The continuous beam's deflection: the span's and each cantilever's.
#include "concrete/calc_viga.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "concrete/viga_barras.h"
#include "concrete/viga_pasos.h"
#include "concrete/viga_reg_leyes.h"
#include "core/app_error.h"
#include "core/cota_continuidad.h"
#include "core/cota_flecha_fisurada.h"
#include "core/cte_combinacion.h"
#include "core/ehe_armado_minimo.h"
#include "core/ehe_servicio.h"
#include "core/flecha.h"
#include "core/ley_vano_simple.h"
#include "core/materiales.h"
#include "core/numeros.h"
#include "core/peritaje.h"
#include "core/vano_isostatico.h"

namespace zv {

namespace {
const char* const kFuenteFlecha = "Calc_viga";
}  // namespace

// Effective second moment of area, EHE art. 50.2.2.2: the gross one while
// the service moment stays below the cracking moment.
struct Inercias {
  double Ib = 0, If = 0, Ie = 0, rho2 = 0;
};

Inercias InerciaEfectiva(const SeccionFlecha& s, double As, double As2, double Ma) {
  const ResultadoFlecha f = CalcFlecha(s, 1, As, As2, Ma, 0.0, kFuenteFlecha);
  Inercias i{f.Ib, f.If, f.Ib, f.rho2};
  if (Ma > f.Mf) {
    const double c = std::pow(f.Mf / Ma, 3);
    i.Ie = std::min(f.Ib, c * f.Ib + (1.0 - c) * f.If);
  }
  return i;
}

void PasosViga::Flecha() {
  SeccionFlecha s =
      ConModulo({static_cast<float>(r.AnchoSeccion), static_cast<float>(r.CantoSeccion),
                 static_cast<float>(r.Recub), static_cast<float>(r.Fck)},
                modulo);
  s.ehe = ehe;
  // Each section's compressed bars at their own depth d' (EHE art. 42.1):
  // the span's the continuous top ones.
  s.r_comp = static_cast<float>(RecubCompVano);
  const double Fyd = r.Fyd, E = r.ModuloHormigon, L = r.LuzViga;
  // The typed loads' simple moment: the design law's point loads stand at
  // their own factor, so it is not the design one over gamma.
  const double M0 = MomMaxIsoTipico > 0.0 ? MomMaxIsoTipico : r.MomMaxIso / gamma;
  r.MomIsoServicio = M0;

  // Service end moments: a continuous end's under the typed loads.
  const auto servicio = [&](int estado, double Mext, double Mcont) {
    return estado == kExtremoContinuo && !e.momentos_dados ? Mcont : Mext;
  };
  // A hogging end counts no more than its top bars carry in service; a
  // sagging one (hogging negative) adds to the span's deflection and is
  // no relief to cap.
  const auto tope = [&](double Ms, double Mu) {
    return Ms > 0.0 && !(Mu > gamma * Ms) ? Mu / gamma : Ms;
  };
  // A support's section with its top bars' cover, its compressed bottom
  // ones at theirs (the continuous ones at a support, a cantilever's own
  // at its root).
  const auto cara = [&](double recub, double recub_comp) {
    SeccionFlecha sc = s;
    sc.r = static_cast<float>(recub);
    sc.r_comp = static_cast<float>(recub_comp);
    return sc;
  };
  // A continuous support cracks under the moment it carries in service
  // (EHE art. 50.2.2.2, Ma the largest applied moment), the one the
  // continuity asks of it, not its strength over gamma: taking Mu/gamma let
  // a support with fewer top bars read uncracked and one bar fewer pass a
  // deflection that failed. The relief keeps the Mu/gamma cap (`tope`): a
  // support holds no more than its bars carry.
  // A sagging end (hogging negative) bends its bottom bars in tension, the
  // top ones compressed: the span's section, cracked as far as |Ms| asks.
  // Without bottom bars through the support, past cracking its plain
  // section keeps only the uncracked share of Ib (EHE art. 50.2.2.2 with
  // If = 0).
  const auto apoyo = [&](double Fsup, double Ms, double recub) {
    if (Ms < 0.0) {
      const double Asup = (Fsup + r.FuerzaArmSup) / Fyd;
      if (r.FuerzaArmInf > 0.0) {
        SeccionFlecha sp = s;
        sp.r_comp = static_cast<float>(recub);
        return InerciaEfectiva(sp, r.FuerzaArmInf / Fyd, Asup, -Ms).Ie;
      }
      const ResultadoFlecha f = CalcFlecha(s, 1, Asup, 0.0, -Ms, 0.0, kFuenteFlecha);
      return -Ms > f.Mf ? std::pow(f.Mf / -Ms, 3) * f.Ib : f.Ib;
    }
    const double Ma = Ms > 0.0 ? Ms : 0.001;
    return InerciaEfectiva(cara(recub, RecubCompApoyo), (Fsup + r.FuerzaArmSup) / Fyd,
                           r.FuerzaArmInf / Fyd, Ma)
        .Ie;
  };
  const bool contI = e.extremo_izq == kExtremoContinuo, contD = e.extremo_der == kExtremoContinuo;
  // The span's equivalent inertia from its own section's Ic and each
  // continuous support's.
  const auto equivalente_con = [&](double Ic, double I1, double I2) {
    if (contI && contD) return 0.5 * Ic + 0.25 * (I1 + I2);
    if (contI || contD) return 0.75 * Ic + 0.25 * (contD ? I2 : I1);
    return Ic;
  };
  // The span's service moment under end moments M1, M2 (hogging positive,
  // as it relieves the span's isostatic one).
  const auto momento_vano = [&](double M1, double M2) {
    return std::max(M0 - (M1 + M2) / 2.0, 0.4 * M0);
  };
  // Of the given pair and the others a share may stand under (a downward
  // tip load left out, kept, or at any value between), the one that pushes
  // the span down most: a tip that lifts its own span may be absent, and
  // one on another span's cantilever pushes this one down through the next
  // support. Each pair is judged with the inertia `Ie` gives it (the
  // relief it gives the span's cracking and the support's): its deflection
  // coefficient, never below the fixed-ended one, over E Ie. A tip at part
  // of its value may crack a support more than at either end of its range
  // while the root's relief stays capped: the fractions are searched too,
  // on a grid and then about its best point.
  const auto peor = [&](bool uso, std::array<double, 2> m,
                        const std::vector<std::array<double, 2>>& otros,
                        const std::function<double(const std::array<double, 2>&)>& Ie) {
    if (otros.empty() && !(ms_puntas && n_puntas > 0)) return m;
    const auto baja = [&](const std::array<double, 2>& x) {
      const double k = std::max(FlechaVanoMomentosExtremos(1.0, 8.0 * M0, tope(x[0], r.MomUltIzq),
                                                           tope(x[1], r.MomUltDer)),
                                0.2);
      return k / Ie(x);
    };
    double k = baja(m);
    const auto prueba = [&](const std::array<double, 2>& x) {
      if (const double kx = baja(x); kx > k) k = kx, m = x;
    };
    for (const auto& x : otros) prueba(x);
    if (!ms_puntas || n_puntas < 1) return m;
    const auto en = [&](double a, double b) { return baja(ms_puntas(uso, a, b)); };
    // The grid (every corner on it), then each fraction in turn by golden
    // section about the best point, the step halving each round.
    const int pasos = n_puntas == 1 ? 40 : 12;
    double fa = 0.0, fb = 0.0, kf = -1.0;
    for (int i = 0; i <= pasos; ++i)
      for (int j = 0; j <= (n_puntas == 2 ? pasos : 0); ++j)
        if (const double kx = en(static_cast<double>(i) / pasos, static_cast<double>(j) / pasos);
            kx > kf)
          kf = kx, fa = static_cast<double>(i) / pasos, fb = static_cast<double>(j) / pasos;
    double paso = 1.0 / pasos;
    for (int ronda = 0; ronda < (n_puntas == 2 ? 4 : 1); ++ronda, paso /= 2.0)
      for (int eje = 0; eje < n_puntas; ++eje) {
        double& t = eje == 0 ? fa : fb;
        const auto f = [&](double u) { return eje == 0 ? en(u, fb) : en(fa, u); };
        double lo = std::max(0.0, t - paso), hi = std::min(1.0, t + paso);
        constexpr double g = 0.6180339887498949;
        double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo), f1 = f(x1), f2 = f(x2);
        for (int it = 0; it < 40; ++it) {
          if (f1 < f2)
            lo = x1, x1 = x2, f1 = f2, x2 = lo + g * (hi - lo), f2 = f(x2);
          else
            hi = x2, x2 = x1, f2 = f1, x1 = hi - g * (hi - lo), f1 = f(x1);
        }
        const double u = f1 > f2 ? x1 : x2;
        if (const double ku = std::max(f1, f2); ku > kf) kf = ku, t = u;
      }
    prueba(ms_puntas(uso, fa, fb));
    return m;
  };
  const double As_vano = (r.FuerzaRefInf + r.FuerzaArmInf) / Fyd, As2_vano = r.FuerzaArmSup / Fyd;
  // The span's and each support's inertia under a pair.
  const auto inercias = [&](const std::array<double, 2>& x) {
    return std::array<double, 3>{
        InerciaEfectiva(s, As_vano, As2_vano,
                        momento_vano(tope(x[0], r.MomUltIzq), tope(x[1], r.MomUltDer)))
            .Ie,
        apoyo(r.FuerzaRefIzq, x[0], RecubSupIzq), apoyo(r.FuerzaRefDer, x[1], RecubSupDer)};
  };
  const std::array<double, 2> ms = peor(false, {MsIzq, MsDer}, ms_pares, [&](const auto& x) {
    const auto i = inercias(x);
    return equivalente_con(i[0], i[1], i[2]);
  });
  const double MsI = ms_extremos ? ms[0] : servicio(e.extremo_izq, r.MomExtIzq, MsContIzq);
  const double MsD = ms_extremos ? ms[1] : servicio(e.extremo_der, r.MomExtDer, MsContDer);
  double M1 = tope(MsI, r.MomUltIzq), M2 = tope(MsD, r.MomUltDer);
  // Under service loads no continuous support has yielded: it relieves the
  // span by its elastic moment, the three-moment statics of the beam it may
  // belong to, the spans beyond the known neighbours the worst of 2 to 5 in
  // all (MomentosFlechaVanoContinuo), the neighbours as long as the span
  // and as typed, the worse of both: every span loaded for the permanent
  // shares (3/38 q L2 at both supports of an interior span, q L2/10 beside
  // an end span), the use load on the span and on alternate spans for the
  // use shares (3/76, q L2/20), where it deflects the span most (CTE DB SE
  // 4.3.3.1). The ultimate rule's w L2/9 is a design moment for the
  // support, no service relief: with the use load not patterned it
  // relieved the use shares more than any beam of 2 to 5 spans does. Each
  // end capped as above, each beam judged as capped; the lift's not, the
  // cap being a design figure below what the support carries in service. A cantilever at the
  // other end carries its root's moment over to the continuous support
  // and lowers its hogging under the permanent shares (q L2/10 - M/3.75
  // in three equal spans), as the span's end takes that root whole there.
  const double wL2 = 8.0 * M0;  // the typed equivalent load times L2
  // The span's isostatic load turns each support by int M (L - x) dx / L
  // (left) and int M x dx / L (right) over E I (t m2, unfactored).
  const auto giros = [&](const auto& M) {
    double izq = 0.0, der = 0.0;
    for (size_t k = 1; k < r.estaciones.size(); ++k) {
      const auto [j0, x0] = r.estaciones[k - 1];
      const auto [j1, x1] = r.estaciones[k];
      const double m0 = M[j0], m1 = M[j1], dx = x1 - x0;
      izq += dx * (m0 * (L - x0) + m1 * (L - x1)) / (2.0 * L);
      der += dx * (m0 * x0 + m1 * x1) / (2.0 * L);
    }
    return std::pair{izq, der};
  };
  const auto [giroIzq, giroDer] = giros(MomIsoTipico);
  // Its sure loads alone: its point loads, their nature never asked, may
  // be absent.
  const auto [seguroIzq, seguroDer] = giros(MomIsoLineal);
  double M1uso = M1, M2uso = M2;
  // The lift's permanent shares take the beam whose continuous support
  // hogs most, every span loaded, its elastic moment uncapped: an upward
  // deflection fails by its size, the beam that pushes the span down most
  // lifts it least, and Mu/gamma is below what the support really carries.
  double M1sube = M1, M2sube = M2;
  // A cantilever's root relieves the span pushed down only by its sure
  // part: a downward tip load's nature is never asked and it may be absent
  // while the span is loaded (CTE DB SE 4.2.2, a favourable action at 0),
  // so there the root is its line load's alone (the beam's bending takes
  // it so too). An upward tip sags the root and stays whole. Where the
  // root lifts the span or the tip bends its own cantilever, the tip adds
  // and is counted whole.
  const auto raiz_segura = [&](double M, double q, double l, double P) {
    return std::min(M, MomentoRaizVoladizo(q, l, P, 0.0, 1.0));
  };
  const double M1seg = e.extremo_izq == kExtremoVoladizo
                           ? raiz_segura(M1, r.CargaVolIzq, r.LuzVigaIzq, r.PuntualIzq)
                           : M1;
  const double M2seg = e.extremo_der == kExtremoVoladizo
                           ? raiz_segura(M2, r.CargaVolDer, r.LuzVigaDer, r.PuntualDer)
                           : M2;
  if ((contI || contD) && !e.momentos_dados && !ms_extremos && wL2 > 0.0) {
    double s_sube = -std::numeric_limits<double>::infinity();
    const double w = wL2 / (L * L);
    // The roots carried over to a continuous support: the lift's whole,
    // the span pushed down by its sure part (the root without the tip
    // hogs the far support more, but relieves its own end less, by more).
    ExtremosFlechaContinua x, xseg;
    if (e.extremo_izq == kExtremoVoladizo) x.raiz_izq = M1 / w, xseg.raiz_izq = M1seg / w;
    if (e.extremo_der == kExtremoVoladizo) x.raiz_der = M2 / w, xseg.raiz_der = M2seg / w;
    x.tope_izq = xseg.tope_izq = r.MomUltIzq / gamma / w;
    x.tope_der = xseg.tope_der = r.MomUltDer / gamma / w;
    double k_perm = -1.0, k_uso = -1.0, s_perm = 0.0, s_uso = 0.0;
    // The lift's beam takes the span's loads by their true end rotations:
    // stretches heavy at a continuous support turn it, hog it and lift the
    // span beside a cantilever more than their uniform equivalent (3.8 %
    // in a hand case), and the tip beyond drops more. Its sure loads only,
    // as the lifted span's own line and the tip's turn back take them: a
    // point load standing in the span deflects it down all along and turns
    // the tip's root back more than its hog of the far support turns it
    // on, so absent it lifts the span and drops the tip most (its standing
    // hog set against its absent line overstated a heavy one's lift by a
    // quarter). The neighbours stay under the whole load's equivalent.
    ExtremosFlechaContinua xsube = x;
    if (e.tramos_carga != 1) {
      xsube.giro_propio_izq = seguroIzq / w - L * L * L / 24.0;
      xsube.giro_propio_der = seguroDer / w - L * L * L / 24.0;
    }
    for (const auto& [Li, Ld] : {std::pair{0.0, 0.0}, std::pair{e.long_izq, e.long_der}}) {
      const double La_i = contI ? Li : 0.0, La_d = contD ? Ld : 0.0;
      const MomentosFlechaContinua m =
          MomentosFlechaVanoContinuo(L, contI, contD, La_i, La_d, false, false, false, x);
      const MomentosFlechaContinua msube =
          e.tramos_carga == 1
              ? m
              : MomentosFlechaVanoContinuo(L, contI, contD, La_i, La_d, false, false, false, xsube);
      const MomentosFlechaContinua mseg =
          M1seg == M1 && M2seg == M2
              ? m
              : MomentosFlechaVanoContinuo(L, contI, contD, La_i, La_d, false, false, false, xseg);
      const auto par = [&](double izq, double der) {
        return std::pair{contI ? w * izq : M1seg, contD ? w * der : M2seg};
      };
      const auto [pI, pD] = par(mseg.permanente_izq, mseg.permanente_der);
      const auto [uI, uD] = par(mseg.uso_izq, mseg.uso_der);
      if (PeorFlechaContinua(CoefFlechaMomentosExtremos(pI / wL2, pD / wL2), pI + pD, k_perm,
                             s_perm)) {
        if (contI) M1 = pI;
        if (contD) M2 = pD;
      }
      if (PeorFlechaContinua(CoefFlechaMomentosExtremos(uI / wL2, uD / wL2), uI + uD, k_uso,
                             s_uso))
        M1uso = uI, M2uso = uD;
      const auto [sI, sD] = std::pair{contI ? w * msube.permanente_sube_izq : M1,
                                      contD ? w * msube.permanente_sube_der : M2};
      if (sI + sD > s_sube) s_sube = sI + sD, M1sube = sI, M2sube = sD;
    }
  }

  // A cantilever holds the span's sagging down only by what always stays
  // on it, its line load's permanent share: its use load may be off while
  // the span is loaded, and so may a downward tip load, whose nature is
  // never asked. The span's service moment (the effective inertia's) and
  // its crack width take that.
  double M1f = M1, M2f = M2;
  if (voladizo_con_giro && !e.momentos_dados) {
    const double perm = (o.peso_propio + o.tabiqueria + o.concargas) / (r.CargaPerm + r.CargaVar);
    // An upward tip load pushes the span down and stays whole.
    const auto queda = [&](double M, double q, double l, double P) {
      return std::min(M, MomentoRaizVoladizo(q * perm, l, P, 0.0, 1.0));
    };
    if (e.extremo_izq == kExtremoVoladizo)
      M1f = queda(M1, r.CargaVolIzq, r.LuzVigaIzq, r.PuntualIzq);
    if (e.extremo_der == kExtremoVoladizo)
      M2f = queda(M2, r.CargaVolDer, r.LuzVigaDer, r.PuntualDer);
  }
  r.MomServVano = momento_vano(M1f, M2f);
  // The effective inertia is referred to mid-span (EHE art. 50.2.2.2), but
  // between unequal end moments the span cracks most where its service
  // sagging moment is largest: the isostatic law less the line between the
  // end moments, wherever it peaks.
  r.MomServFisura = r.MomServVano;
  for (const auto& [j, x] : r.estaciones)
    r.MomServFisura =
        std::max(r.MomServFisura, MomIsoTipico[j] - M1f * (1.0 - x / L) - M2f * x / L);
  const Inercias c = InerciaEfectiva(s, As_vano, As2_vano, r.MomServVano);
  r.InerciaBruta = c.Ib;
  r.InerciaFisurada = c.If;
  const double Ie1 = apoyo(r.FuerzaRefIzq, MsI, RecubSupIzq);
  const double Ie2 = apoyo(r.FuerzaRefDer, MsD, RecubSupDer);
  const auto equivalente = [&](double I1, double I2) {
    return equivalente_con(c.Ie, I1, I2);
  };
  r.InerciaEquivalente = equivalente(Ie1, Ie2);
  // Only a continuous support whose relief is not the moment it cracks
  // under has another inertia (the typed moments, and a support's given
  // service moments, are both).
  const auto alivio = [&](bool cont, double Ie, double Fsup, double Ms, double M, double recub) {
    return cont && M != Ms ? apoyo(Fsup, M, recub) : Ie;
  };
  r.InerciaEquivalenteAlivio =
      equivalente(alivio(contI, Ie1, r.FuerzaRefIzq, MsI, M1, RecubSupIzq),
                  alivio(contD, Ie2, r.FuerzaRefDer, MsD, M2, RecubSupDer));

  // The span's own typed loads' elastic line times E I, simply supported,
  // at n fino + 1 stations: a lifted span is judged along its length by
  // what they truly bend. Lifted (`sube`), the point loads, their nature
  // never asked and the window refusing an upward one, may be absent (CTE
  // DB SE table 4.1): they would only sag it and hold it down, so the line
  // loads' alone (the continuity's lifting moment keeps their equivalent
  // load, which only lifts the span more).
  constexpr int n = 1000, fino = 4;
  const auto linea_propia = [&](bool sube = false) {
    std::vector<std::pair<double, double>> ley;  // (x, typed isostatic moment)
    for (const auto& [j, x] : r.estaciones)
      ley.emplace_back(x, sube ? MomIsoLineal[j] : MomIsoTipico[j]);
    std::sort(ley.begin(), ley.end());
    const auto m_vano = [&](double x) {
      if (ley.empty()) return 0.0;
      const auto k = std::lower_bound(ley.begin(), ley.end(), x,
                                      [](const auto& a, double b) { return a.first < b; });
      if (k == ley.begin()) return k->second;
      if (k == ley.end()) return ley.back().second;
      const auto& [x0, m0] = *(k - 1);
      const auto& [x1, m1] = *k;
      return x1 > x0 ? m0 + (m1 - m0) * (x - x0) / (x1 - x0) : m1;
    };
    return LineaElasticaVanoSimpleEI(L, m_vano, n * fino);
  };

  const double Ie = r.InerciaEquivalente;
  r.InerciaEquivalenteUso = Ie;
  const double qs = 8.0 * M0 / (L * L);
  const double empotrada = qs * std::pow(L, 4) / (384.0 * E * Ie);
  // Unequal end moments move the largest deflection off mid-span, towards
  // the end that holds less (FlechaVanoMomentosExtremos); never stiffer
  // than fixed at both ends. Pushed down, the span's loads bend it by their
  // true line too: the uniform load of the same simple moment understates
  // loads towards the ends (two point loads near the supports by up to a
  // sixth), so the larger of the two readings stands.
  const std::vector<double> propia_empuje = linea_propia();
  const auto flecha_extremos = [&](double Mi, double Md) {
    return FlechaVanoEmpujadoLineaPropia(
        std::max(FlechaVanoMomentosExtremos(5.0 * empotrada, wL2, Mi, Md), empotrada),
        propia_empuje, n, Mi, Md, L, E * Ie);
  };
  r.FlechaElastica = flecha_extremos(M1, M2);
  r.MomFlechaIzq = M1, r.MomFlechaDer = M2;
  r.MomFlechaSubeIzq = M1sube, r.MomFlechaSubeDer = M2sube;
  r.FlechaElasticaUso = flecha_extremos(M1uso, M2uso);

  // Long-term factor, EHE art. 50.2.2.3: lambda = xi / (1 + 50 rho'), with
  // the compression steel of the mid-span section.
  const double T = r.CargaPerm + r.CargaVar;
  const auto& es = r.escalones;
  const double sP = o.peso_propio / T, sT = o.tabiqueria / T, sC = o.concargas / T;
  const double sQ = o.sobrecarga * es[5] / 100.0 / T, sF = o.sobrecarga * es[6] / 100.0 / T;
  const double k3 = es[3] >= es[2] ? 1.0 : 0.0;
  struct Partes {
    double activa, total, apariencia, confort;
  };
  // The active term takes the whole use load (the partitions' integrity is
  // checked under the characteristic combination), not its frequent share.
  const double sU = o.sobrecarga / T, psi2 = es[5] / 100.0;
  const auto reparte = [&](double delta, double lam) {
    return Partes{delta * (lam * (2.0 - es[8]) * sP + (1.0 + lam * (2.0 - es[8])) * sT +
                           (k3 + lam * (2.0 - es[9])) * sC +
                           FactorUsoFlechaActiva(psi2, lam * (2.0 - es[10])) * sU),
                  (1.0 + 2.0 * lam) * delta * (sP + sT + sC + sQ + sF),
                  (1.0 + 2.0 * lam) * delta * (sP + sT + sC + sQ),
                  delta * (sP + sT + sC + sQ + sF)};
  };
  // The permanent loads' part of a deflection: what a relief may count on,
  // the use load being possibly absent.
  const auto reparte_permanente = [&](double delta, double lam) {
    return Partes{delta * (lam * (2.0 - es[8]) * sP + (1.0 + lam * (2.0 - es[8])) * sT +
                           (k3 + lam * (2.0 - es[9])) * sC),
                  (1.0 + 2.0 * lam) * delta * (sP + sT + sC),
                  (1.0 + 2.0 * lam) * delta * (sP + sT + sC), delta * (sP + sT + sC)};
  };
  // A deeper section creeps more (rho' = As'/(b d) falls): where the
  // stirrups' diameter is not known, the deepest the bars can stand at.
  const auto rho_diferida = [&](double rho2, double recub) {
    if (!(cerco_diferida > 0.0)) return rho2;
    const double dc = std::max(e.cercos[0].diametro, e.cercos[2].diametro) / 1000.0;
    const double canto_util = r.CantoSeccion - recub;
    return rho2 * canto_util / (canto_util + std::max(0.0, dc - cerco_diferida / 1000.0));
  };
  // The permanent shares of one deflection and the use shares of another.
  const auto combina = [&](double permanente, double uso, double lam) {
    if (uso == permanente) return reparte(permanente, lam);
    const Partes pg = reparte_permanente(permanente, lam), pt = reparte(uso, lam),
                 pq = reparte_permanente(uso, lam);
    return Partes{pg.activa + pt.activa - pq.activa, pg.total + pt.total - pq.total,
                  pg.apariencia + pt.apariencia - pq.apariencia,
                  pg.confort + pt.confort - pq.confort};
  };
  r.CoefFlechaDiferida = 1.0 / (1.0 + 50.0 * rho_diferida(c.rho2, r.Recub));
  Partes p = combina(r.FlechaElastica, r.FlechaElasticaUso, r.CoefFlechaDiferida);

  // The end moments' lift of the simple span at station j of n: M L2 s (1 -
  // s)(2 - s)/(6 E I) from its own end, M L2 s (1 - s2)/(6 E I) from the
  // other.
  const auto levanta = [&](int j, double Mi, double Md) {
    return ElevacionMomentosExtremosEI(static_cast<double>(j) / n, Mi, Md, L) / (E * Ie);
  };
  const bool volI = e.extremo_izq == kExtremoVoladizo, volD = e.extremo_der == kExtremoVoladizo;
  if (voladizo_con_giro && !e.momentos_dados && (volI || volD)) {
    // A cantilever relieves the span only by what always stands on it:
    // the permanent shares of its line load, taken like the span's loads
    // at the floor's mix (EHE art. 12.1, CTE DB SE 4.2.2: a favourable
    // action at 0). A downward tip load, its nature never asked, relieves
    // nothing (taken as sure, a heavier tip read a smaller deflection); it
    // stays whole where the root lifts the span. An upward tip load pushes
    // the span down and stays whole. The use share stands where it is most unfavourable (CTE DB
    // SE 4.3.3.1), each arrangement with its sign: on the span with the
    // cantilevers' use share off, which pushes it down, or on the
    // cantilevers (line and tip) with the span off, which lifts it; each
    // deflection takes the one of larger magnitude.
    const double lam = r.CoefFlechaDiferida, perm = sP + sT + sC;
    const double EIe = E * Ie;
    // The lifting arrangement's end moments (t m): the span under
    // its continuous ends, the cantilevers' lift, their statics whole (a
    // root that cannot carry it fails in bending, which its coefficient
    // says; the lift is an adding action there), and an upward tip's push.
    // The roots' relief of the span pushed down is capped by what the
    // support carries (a relief is never counted beyond it).
    // Each end's moment, [0] the left: a continuous end's lifting one
    // (base), a root's lift (sube) and an upward tip's push (empuja).
    double base_M[2] = {0.0, 0.0}, sube_M[2] = {0.0, 0.0}, empuja_M[2] = {0.0, 0.0};
    // Each end's moment (hogging positive, [0] the left one) of the span
    // pushed down: its permanent shares' (a cantilever's line load's root,
    // no more than the root carries, and an upward tip's push), its use
    // shares' (an upward tip's push alone) and the whole load's elastic
    // one (the line's root's permanent share).
    double Mp[2] = {0.0, 0.0}, Mu[2] = {0.0, 0.0}, Me[2] = {0.0, 0.0};
    double raiz_sube[2] = {0.0, 0.0};  // each root's lifting moment
    const auto extremo = [&](int lado, bool vol, double M, double Muso, double Msube, double Ms,
                             double q, double l, double P) {
      if (!vol) {
        base_M[lado] = Msube;
        Mp[lado] = Me[lado] = M, Mu[lado] = Muso;
        return;
      }
      const double Mq = q * l * l / 2.0, MP = P * l, Mt = Mq + MP;
      if (!(Mt > 0.0)) return;
      const double baja = std::max(MP, 0.0) / Mt;  // a downward tip's part of the moment
      raiz_sube[lado] = std::max(M, Ms) * (Mq / Mt + baja);
      sube_M[lado] = raiz_sube[lado];
      const double empuje = M * std::min(MP, 0.0) / Mt;  // an upward tip's push
      const double linea = MP > 0.0 ? std::min(M, Mq) : M * Mq / Mt;
      empuja_M[lado] = empuje;
      Mp[lado] = linea + empuje;
      Mu[lado] = empuje;
      Me[lado] = linea * perm + empuje;
    };
    extremo(0, volI, M1, M1uso, M1sube, MsI, r.CargaVolIzq, r.LuzVigaIzq, r.PuntualIzq);
    extremo(1, volD, M2, M2uso, M2sube, MsD, r.CargaVolDer, r.LuzVigaDer, r.PuntualDer);
    // A continuous far end lifts the span too: the use load on the
    // cantilever and on the neighbour beyond that support, off the span,
    // hogs it by the neighbour's load less the root's carry-over
    // (MomentoContinuoVanoDescargado, the neighbour as long as the span and
    // as typed, under the span's equivalent load, the larger), as the steel
    // and timber beams take it; the use shares alone, the permanent ones
    // standing under every span loaded.
    double sube_uso_M[2] = {0.0, 0.0};
    if (((volI && contD) || (volD && contI)) && wL2 > 0.0) {
      const double La_tipo = volI ? e.long_der : e.long_izq;
      double Mc = -std::numeric_limits<double>::infinity();
      for (const double La : {L, La_tipo})
        if (La > 0.0)
          Mc = std::max(Mc, MomentoContinuoVanoDescargado(L, La, wL2 / (L * L),
                                                          raiz_sube[volI ? 0 : 1], false));
      sube_uso_M[volI ? 1 : 0] = Mc;
    }
    // The span pushed down, read where it sags most (unequal end moments
    // move it off the middle, FlechaVanoMomentosExtremos): its permanent
    // shares under the continuous end's every-span moment and the
    // cantilevers' relief, its use shares under the patterned one with the
    // cantilevers' use load off.
    const double simple = 5.0 * empotrada;
    const double baja_perm = FlechaVanoMomentosExtremos(simple, wL2, Mp[0], Mp[1]);
    const double baja_uso = FlechaVanoMomentosExtremos(simple, wL2, Mu[0], Mu[1]);
    const Partes pb = combina(baja_perm, baja_uso, lam), pe = reparte(empotrada, lam);
    // Up: the span's permanent shares lifted by the cantilevers', its use
    // shares by the cantilevers' and by a continuous far end's. Judged
    // where the active deflection rises most (a root's moment lifts the
    // span most nearer its own end, where the span's load bends it less
    // than at mid-span), the span's own loads, which relieve there, by what
    // they truly bend (LineaElasticaVanoSimpleEI): their uniform equivalent
    // overstated a central point load's relief by a quarter. An end moment
    // M lifts the simple span by M L2 s (1 - s)(2 - s)/(6 E I) from its own
    // end.
    const std::vector<double> propia = linea_propia(true);
    Partes arriba{};
    for (int j = 1; j < n; ++j) {
      const auto en = [&](const double (&M)[2]) { return levanta(j, M[0], M[1]); };
      const double base = propia[static_cast<size_t>(j * fino)] / EIe - en(base_M);
      const double sube = en(sube_M), empuja = en(empuja_M), sube_uso = en(sube_uso_M);
      const Partes pbp = reparte_permanente(base - empuja, lam), ps = reparte(sube, lam),
                   psp = reparte_permanente(sube, lam), pcu = reparte(sube_uso, lam),
                   pcp = reparte_permanente(sube_uso, lam);
      const auto up = [&](double Partes::*c) {
        return (pbp.*c - psp.*c) - (ps.*c - psp.*c + pcu.*c - pcp.*c);
      };
      const Partes f{up(&Partes::activa), up(&Partes::total), up(&Partes::apariencia),
                     up(&Partes::confort)};
      if (j == 1 || f.activa < arriba.activa) arriba = f;
    }
    // Down: the whole span less the permanent relief, never stiffer than
    // fixed at both ends.
    p = {FlechaPuntaMayor(std::max(pb.activa, pe.activa), arriba.activa),
         FlechaPuntaMayor(std::max(pb.total, pe.total), arriba.total),
         FlechaPuntaMayor(std::max(pb.apariencia, pe.apariencia), arriba.apariencia),
         FlechaPuntaMayor(std::max(pb.confort, pe.confort), arriba.confort)};
    r.FlechaElastica = flecha_extremos(Me[0], Me[1]);
    r.FlechaElasticaUso = std::max(baja_uso, empotrada);
  } else if (e.momentos_dados && !ms_extremos) {
    // Typed end moments are every span's continuity; the use load deflects
    // this span most on it alone, its neighbours bare, where a hogging
    // support falls to about half. The permanent shares keep the whole
    // relief, the use share half of a hogging one.
    r.FlechaElasticaUso = flecha_extremos(MomentoTipadoParaUso(M1), MomentoTipadoParaUso(M2));
    p = combina(r.FlechaElastica, r.FlechaElasticaUso, r.CoefFlechaDiferida);
  } else if (ms_extremos && ms_uso) {
    // The permanent shares of the given end moments' deflection, the
    // live-load shares of the one whose cantilevers carry no line load.
    const double lam = r.CoefFlechaDiferida;
    // The use share and the lift work on a beam the loads have cracked:
    // each section at its least inertia over the whole load's pairs and
    // the use runs' (each tip in or out; a crack does not close when a
    // load goes, and over a tip's range a section's moment is largest in
    // size at one end, so a heavier tip or fewer bars never crack it less).
    // Borrowing the inertia of the pair chosen for the permanent shares, a
    // heavier tip or fewer top bars that moved that choice to a support
    // cracking less stiffened the use share and the lift.
    std::array<double, 3> fisura = inercias({MsIzq, MsDer});
    const auto agrieta = [&](const std::array<double, 2>& x) {
      const auto i = inercias(x);
      for (size_t j = 0; j < 3; ++j) fisura[j] = std::min(fisura[j], i[j]);
    };
    for (const auto* pares : {&ms_pares, &ms_pares_uso})
      for (const auto& x : *pares) agrieta(x);
    agrieta({MsIzqUso, MsDerUso});
    // Never stiffer than the beam the permanent shares read (its span's
    // service moment may stand lowered by a cantilever's sure relief).
    const double Ie_agrietada = std::min(equivalente_con(fisura[0], fisura[1], fisura[2]), Ie);
    const std::array<double, 2> uso = peor(true, {MsIzqUso, MsDerUso}, ms_pares_uso,
                                           [&](const auto&) { return Ie_agrietada; });
    r.InerciaEquivalenteUso = Ie_agrietada;
    r.FlechaElasticaUso = flecha_extremos(tope(uso[0], r.MomUltIzq), tope(uso[1], r.MomUltDer)) *
                          Ie / Ie_agrietada;
    p = combina(r.FlechaElastica, r.FlechaElasticaUso, lam);
    if (ms_sube) {
      // The use share on the cantilevers with the span bare lifts it by
      // their roots' moments, and beside a long neighbour the neighbours'
      // load lifts it too (ms_sube_otros: at each station the run that
      // lifts most); each share takes the arrangement of larger
      // magnitude with its sign (CTE DB SE 4.3.3.1). Lifted, the permanent
      // shares stand under the whole load's end moments uncapped, a root's
      // its statics: a cap or the fixed-ended floor is a relief's bound,
      // and here the relief is what lifts (capped, the lift read 21 %
      // short). Each figure is judged where it rises most along the span,
      // a root lifting it most nearer its own end.
      const double EIe = E * Ie_agrietada, a_Ie = Ie / Ie_agrietada;
      const std::vector<double> propia = linea_propia(true);
      Partes arriba{};
      for (int j = 1; j < n; ++j) {
        double lp = levanta(j, MsIzqSubePerm, MsDerSubePerm);
        for (const auto& m : ms_sube_perm_otros) lp = std::max(lp, levanta(j, m[0], m[1]));
        const double fp = propia[static_cast<size_t>(j * fino)] / EIe - lp * a_Ie;
        double fs = -levanta(j, MsIzqSube, MsDerSube);
        for (const auto& m : ms_sube_otros) fs = std::min(fs, -levanta(j, m[0], m[1]));
        fs *= a_Ie;
        const Partes pp = reparte_permanente(fp, lam), ps = reparte(fs, lam),
                     psp = reparte_permanente(fs, lam);
        const Partes f{pp.activa + ps.activa - psp.activa, pp.total + ps.total - psp.total,
                       pp.apariencia + ps.apariencia - psp.apariencia,
                       pp.confort + ps.confort - psp.confort};
        if (j == 1) arriba = f;
        arriba = {std::min(arriba.activa, f.activa), std::min(arriba.total, f.total),
                  std::min(arriba.apariencia, f.apariencia), std::min(arriba.confort, f.confort)};
      }
      p = {FlechaPuntaMayor(p.activa, arriba.activa), FlechaPuntaMayor(p.total, arriba.total),
           FlechaPuntaMayor(p.apariencia, arriba.apariencia),
           FlechaPuntaMayor(p.confort, arriba.confort)};
    }
  }
  // A span its neighbours' hogging lifts at mid-span under every span
  // loaded (a long neighbour), no cantilever: the lift and the use share's
  // sag stand at different places, and the pushed-down figure, never below
  // the fixed-ended one, dropped the lift. The beam that lifts it most is
  // judged along the span, both shares' lines at each station, the largest
  // active deflection in size kept (an upward one fails by its size), and
  // each figure takes it where it outweighs the span pushed down. Lifted,
  // the use share stands where it lifts the span most (CTE DB SE 4.3.3.1):
  // the span bare, the neighbours (as long as the span and as typed)
  // loaded in the pattern of 2 to 5 spans that lifts it most; left on the
  // span, as the span pushed down takes it, it sagged the span and hid
  // half the lift or more.
  // The span's own loads by their true line, its point loads absent: they
  // may be (their nature is never asked), and standing they sag it and
  // hold the lift down; the uniform equivalent's line held it down by them
  // (12 % in a hand case), and a heavy one kept a span that lifts from
  // being judged lifted at all. A uniform load is its own equivalent.
  const bool vecinos = !e.momentos_dados && !ms_extremos && !volI && !volD && (contI || contD) &&
                       wL2 > 0.0;
  const std::vector<double> propia_vecinos =
      vecinos && e.tramos_carga != 1 ? linea_propia(true) : std::vector<double>{};
  const bool levantado =
      propia_vecinos.empty()
          ? !(1.0 - 4.8 * (M1sube + M2sube) / wL2 > 0.0)
          : !(propia_vecinos[static_cast<size_t>(n / 2 * fino)] -
                  ElevacionMomentosExtremosEI(0.5, M1sube, M2sube, L) >
              0.0);
  if (vecinos && levantado) {
    const double escala = wL2 * L * L / (E * Ie);
    std::vector<std::pair<double, double>> usos;
    for (const auto& [Li, Ld] : {std::pair{0.0, 0.0}, std::pair{e.long_izq, e.long_der}})
      for (const auto& u :
           MomentosUsoVanoDescargado(L, contI, contD, contI ? Li : 0.0, contD ? Ld : 0.0))
        usos.push_back(u);
    const std::vector<double>& propia = propia_vecinos;
    Partes arriba{};
    bool primero = true;
    for (int j = 1; j < n; ++j) {
      const double x = static_cast<double>(j) / n;
      const double perm =
          propia.empty()
              ? FlechaVanoMomentosExtremosEn(x, M1sube / wL2, M2sube / wL2) * escala
              : (propia[static_cast<size_t>(j * fino)] -
                 ElevacionMomentosExtremosEI(x, M1sube, M2sube, L)) /
                    (E * Ie);
      for (const auto& [ui, ud] : usos) {
        // Per unit load: the moments over L2 give the lift in w L4/(E I).
        const double uso = -ElevacionMomentosExtremosEI(x, ui / (L * L), ud / (L * L), 1.0) * escala;
        const Partes f = combina(perm, uso, r.CoefFlechaDiferida);
        if (primero || std::fabs(f.activa) > std::fabs(arriba.activa)) arriba = f, primero = false;
      }
    }
    p = {FlechaPuntaMayor(p.activa, arriba.activa), FlechaPuntaMayor(p.total, arriba.total),
         FlechaPuntaMayor(p.apariencia, arriba.apariencia),
         FlechaPuntaMayor(p.confort, arriba.confort)};
  }
  r.FlechaActiva = p.activa;
  r.FlechaTotal = p.total;
  r.FlechaApariencia = p.apariencia;
  r.FlechaConfort = p.confort;

  // Dropping a tip, the span turns its root back by its sure loads alone
  // (seguroIzq, seguroDer).
  const double n_particion = e.particion == 0 ? 400.0 : e.particion == 1 ? 500.0 : 300.0;

  // Cantilever tips, with the cantilever's own root section.
  const auto voladizo = [&](double Fref, double Finf_vol, double Ma, double Md, double Lc,
                            double qc, double P, double recub, double recub_comp, double Mlejos,
                            double Mlejos_sube, double giro_cerca,
                            double giro_lejos, double seguro_cerca, double seguro_lejos,
                            bool lejano_coaccionado,
                            std::optional<GiroRaizContinuo> giro_continuo,
                            const std::vector<GiroRaizSubida>& subida_continua,
                            std::optional<double> giro_uso, std::optional<double> giro_total,
                            std::optional<double> giro_baja,
                            std::optional<double> giro_baja_todo,
                            ResultadoViga::FlechaVoladizo& v,
                            double& esbeltez) {
    v.CantoUtil = r.CantoSeccion - recub;
    // The root's ratio is the steel its design moment needs (EHE art.
    // 50.2.2.1), as the span's.
    if (ehe == 1998)
      esbeltez = EsbeltezTabla(
          6, CuantiasCara(Md, recub, RecubCompApoyo, r.AnchoSeccion * v.CantoUtil).rho, r.Fyk);
    // A block with its own modulus takes its own modular ratio for the
    // neutral axis and the cracked inertia.
    const SeccionFlecha sv = modulo_voladizo.E > 0.0
                                 ? ConModulo(cara(recub, recub_comp), modulo_voladizo)
                                 : cara(recub, recub_comp);
    const Inercias iv = InerciaEfectiva(sv, (Fref + r.FuerzaArmSup) / Fyd, Finf_vol / Fyd, Ma);
    v.InerciaBruta = iv.Ib;
    v.InerciaFis = iv.If;
    v.InerciaEq = iv.Ie;
    const double Ev = modulo_voladizo.E > 0.0 ? modulo_voladizo.E : E;
    const double lam = 1.0 / (1.0 + 50.0 * rho_diferida(iv.rho2, recub));
    const double propia = Lc * Lc * Lc * (qc * Lc / 8.0 + P / 3.0) / (Ev * iv.Ie);
    // Under the rise a downward tip load, its nature never asked, may be
    // absent (a favourable action at 0, CTE DB SE table 4.1): present, it
    // would hold the tip down, and a heavier tip read a smaller rise. An
    // upward one adds to the rise and stays whole.
    const double P_sube = std::min(P, 0.0);
    const double propia_sube = Lc * Lc * Lc * (qc * Lc / 8.0 + P_sube / 3.0) / (Ev * iv.Ie);
    // By statics of the whole beam: the root turns under the cantilever's
    // moment (and a far cantilever's), both unfavourable, and back under the
    // span's load, of which only the permanent loads relieve the tip.
    const double EIv = E * r.InerciaEquivalente;
    // A continuous far end turns the root as the continuous beam does.
    const double giro_carga =
        giro_continuo ? giro_continuo->descargado
                      : GiroRaizVoladizoEI(Lc, qc, P, L, Mlejos, 0.0, 0.0, lejano_coaccionado);
    const double giro_neto = giro_continuo ? giro_continuo->cargado
                                           : GiroRaizVoladizoEI(Lc, qc, P, L, Mlejos, seguro_cerca,
                                                                seguro_lejos, lejano_coaccionado);
    const double carga = propia + Lc * giro_carga / EIv;
    const double alivio = Lc * (giro_carga - giro_neto) / EIv;
    v.FlechaElastica = carga - alivio;
    const Partes pc = reparte(carga, lam), pa = reparte_permanente(alivio, lam);
    v.FlechaActiva = pc.activa - pa.activa;
    v.FlechaTotal = pc.total - pa.total;
    v.FlechaApariencia = pc.apariencia - pa.apariencia;
    v.FlechaConfort = pc.confort - pa.confort;
    // The use load on the span and off the cantilever lifts the tip (CTE
    // DB SE 4.3.3.1, where most unfavourable): the permanent shares `pg` as
    // they stand and the use shares of `uso`, the tip's rise under the
    // span's whole load with that arrangement; each deflection takes the
    // arrangement of larger magnitude.
    const auto sube_en = [&](const Partes& pg, double uso) {
      const Partes pt = reparte(uso, lam), pq = reparte_permanente(uso, lam);
      return Partes{pg.activa + pt.activa - pq.activa, pg.total + pt.total - pq.total,
                    pg.apariencia + pt.apariencia - pq.apariencia,
                    pg.confort + pt.confort - pq.confort};
    };
    const auto con_subida = [&](const Partes& s) {
      v.FlechaActiva = FlechaPuntaMayor(v.FlechaActiva, s.activa);
      v.FlechaTotal = FlechaPuntaMayor(v.FlechaTotal, s.total);
      v.FlechaApariencia = FlechaPuntaMayor(v.FlechaApariencia, s.apariencia);
      v.FlechaConfort = FlechaPuntaMayor(v.FlechaConfort, s.confort);
    };
    if (raiz_con_pilar) {
      // The column holds the root between free to turn and clamped, and
      // the tip moves linearly with that restraint: each share takes the
      // larger of the two on its own, the permanent shares net of the
      // span's relief, the use shares with the root's whole turn (the
      // permanent shares' lift never offsets the use shares' turn).
      const Partes pe = reparte(propia, lam), pep = reparte_permanente(propia, lam),
                   pn = reparte_permanente(carga - alivio, lam);
      // The use shares drop the tip with the use load where the frame turns
      // the root most, its real columns and its loaded neighbours: the
      // free root under the cantilever's own moment is no bound there (a
      // loaded neighbour hogs the far support and turns the root further).
      // The frame carried the use share alone, CargaVar / (CargaPerm +
      // CargaVar) of the whole load, with the beam's gross E I; a softer
      // beam turns the joint no more than in proportion (as the rise).
      const double carga_uso =
          giro_baja && r.CargaVar > 0.0
              ? propia + Lc * *giro_baja * std::max(1.0, EI_giro_uso / EIv) *
                             (r.CargaPerm + r.CargaVar) / r.CargaVar
              : carga;
      const Partes pcu = reparte(carga_uso, lam), pcp = reparte_permanente(carga_uso, lam);
      Partes pg{std::max(pn.activa, pep.activa), std::max(pn.total, pep.total),
                std::max(pn.apariencia, pep.apariencia), std::max(pn.confort, pep.confort)};
      v.FlechaElastica = std::max(v.FlechaElastica, propia);
      // The permanent loads stand on every beam: beside a loaded neighbour
      // that hogs the far support, and with slender columns, the frame
      // turns the root past both bounds net of the span's relief (on pins,
      // two bays, the clamped bound read a turn back where the frame drops
      // the tip). Their shares take the whole load's turn from the frame
      // too, the softer beam's bound as the use share's.
      if (giro_baja_todo) {
        const double todo =
            propia + Lc * std::max(0.0, *giro_baja_todo) * std::max(1.0, EI_giro_uso / EIv);
        const Partes pf = reparte_permanente(todo, lam);
        pg = {std::max(pg.activa, pf.activa), std::max(pg.total, pf.total),
              std::max(pg.apariencia, pf.apariencia), std::max(pg.confort, pf.confort)};
        v.FlechaElastica = std::max(v.FlechaElastica, todo);
      }
      v.FlechaActiva = pg.activa + std::max(pcu.activa - pcp.activa, pe.activa - pep.activa);
      v.FlechaTotal = pg.total + std::max(pcu.total - pcp.total, pe.total - pep.total);
      v.FlechaApariencia = pg.apariencia + std::max(pcu.apariencia - pcp.apariencia,
                                                    pe.apariencia - pep.apariencia);
      v.FlechaConfort = pg.confort + std::max(pcu.confort - pcp.confort, pe.confort - pep.confort);
      // The rise takes the root's turn under the use load from the frame
      // itself, with its real columns: neither bound of the column's
      // restraint serves (free to turn lifts an ordinary frame's tip by
      // centimetres, clamped not at all). The frame turned it with the
      // beam's gross E I; the tip works with the cracked E Ie. Against the
      // same column a softer beam turns the joint no more than in
      // proportion: with the span's fixed-end moment M shared by the beam's
      // stiffness kb and the column's kc, theta = M/(kb + kc), and a beam
      // softened to kb' = a kb (a <= 1) gives M/(a kb + kc) <= M/(a kb +
      // a kc) = theta/a. The bound theta EI/(E Ie) is then safe; a beam
      // stiffer than the frame's turns less, and keeps theta.
      if (giro_uso && r.CargaVar > 0.0) {
        const double escala = std::max(1.0, EI_giro_uso / (Ev * r.InerciaEquivalente));
        // The frame carried the use share alone; the shares split the
        // span's whole load, of which it is CargaVar / (CargaPerm + CargaVar).
        const double uso = Lc * *giro_uso * escala * (r.CargaPerm + r.CargaVar) / r.CargaVar;
        // Under the rise the permanent loads stand with the same columns:
        // the fully loaded frame's turn of the root (its permanent shares),
        // not the larger of the two bounds that the pushed-down tip takes,
        // which would hold the tip down by more than the frame does. A
        // turn that lifts takes the softened beam's bound as the use turn
        // does; one that drops keeps the frame's own, the smaller drop.
        const double giro = giro_total.value_or(0.0);
        const Partes pgm =
            reparte_permanente(propia_sube + Lc * giro * (giro < 0.0 ? escala : 1.0), lam);
        con_subida(sube_en(pgm, uso));
      }
    }
    if (voladizo_con_giro) {
      // The use load on the span and off the cantilever lifts the tip (CTE
      // DB SE 4.3.3.1, where most unfavourable): the permanent shares as
      // they stand and the use shares of the span's turn alone, at each
      // bound of a restrained far end; each deflection takes the
      // arrangement of larger magnitude.
      const auto en = [&](double giro, double uso) {
        return sube_en(reparte_permanente(propia_sube + Lc * giro / EIv, lam), uso / EIv);
      };
      const auto menor = [](const Partes& a, const Partes& b) {
        return Partes{std::min(a.activa, b.activa), std::min(a.total, b.total),
                      std::min(a.apariencia, b.apariencia), std::min(a.confort, b.confort)};
      };
      if (!subida_continua.empty()) {
        // A continuous far end: each beam's own turns, the beam where each
        // figure rises most.
        std::optional<Partes> s;
        for (const GiroRaizSubida& b : subida_continua) {
          const Partes sb = en(b.todos, Lc * b.uso);
          s = s ? menor(*s, sb) : sb;
        }
        con_subida(*s);
      } else {
        const GiroRaizCotas g = GiroRaizVoladizoCotasEI(Lc, qc, P_sube, L, Mlejos_sube,
                                                        giro_cerca, giro_lejos, lejano_coaccionado);
        const GiroRaizCotas u =
            ElevacionPuntaVoladizoEI(Lc, giro_cerca, giro_lejos, lejano_coaccionado);
        con_subida(menor(en(g.simple, u.simple), en(g.empotrado, u.empotrado)));
      }
    }
    // CTE DB SE 4.3.3.1 measures a cantilever with twice its length.
    v.LongReferencia = 2.0 * Lc;
    v.LimiteActiva = 2.0 * Lc / n_particion;
  };
  // The far end is restrained by the next span or, in a frame, by its
  // column; a cantilever there passes its moment only through a free end.
  const auto coaccionado = [&](int otro) {
    return otro == kExtremoContinuo || (raiz_con_pilar && otro != kExtremoVoladizo);
  };
  // A far cantilever's root moment without its downward tip load, which
  // under the rise may be absent (its hogging turns this root to drop
  // this tip).
  const auto sin_punta = [](double M, double P, double l) { return M - std::max(P, 0.0) * l; };
  // Beside a continuous far end the root turns as the continuous beam turns
  // it, neither free nor clamped (GiroRaizVoladizoLejanoContinuoEI): every
  // span loaded, the far support's elastic moment of the beam that hogs it
  // most with the root carried over (the lift's pair); the span bare, the
  // cantilever and the neighbour (as long as the span, or as typed) loaded,
  // the most that support then hogs. Typed moments are that support's
  // moment with every span loaded (characteristic, uncapped: a larger one
  // drops the tip more); with the span bare the beam's statics as above,
  // or the typed moment where larger (it may stand for a longer or stiffer
  // neighbour than the statics know): the typed moment is no clamp, nor
  // its absence a free end. A frame's column at the far end keeps the
  // restraint's bounds.
  const auto continuo_lejos = [&](int otro, double M_lejos, double M_dado, double La, double Lc,
                                  double qc, double P,
                                  double giro_cerca) -> std::optional<GiroRaizContinuo> {
    if (otro != kExtremoContinuo || raiz_con_pilar || !(wL2 > 0.0)) return std::nullopt;
    if (e.momentos_dados) M_lejos = M_dado;
    const double w = wL2 / (L * L), M = qc * Lc * Lc / 2.0 + P * Lc;
    double descargado = -std::numeric_limits<double>::infinity();
    for (const double la : {L, La > 0.0 ? La : L})
      descargado = std::max(descargado, MomentoContinuoVanoDescargado(L, la, w, M, false));
    if (e.momentos_dados) descargado = std::max(descargado, M_dado);
    return GiroRaizVoladizoLejanoContinuoEI(Lc, qc, P, L, M_lejos, descargado, giro_cerca);
  };
  // Under the rise the same far end turns the root as the continuous beam
  // does with the span loaded and the cantilever's use load off
  // (GiroRaizSubidaLejanoContinuoEI): every load standing, and the use
  // load on the span and on the spans beyond a bare neighbour placed as
  // that support hogs least, which may leave it sagging and turn the root
  // back past a free far end's turn. The neighbour as long as the span and
  // as typed, 2 to 5 spans. Typed moments give the support's moment with
  // every load standing; its use pattern is the beam's statics.
  const auto subida_lejos = [&](int otro, double M_lejos, double La, double Lc, double qc,
                                double P, double giro_cerca, double giro_lejos) {
    std::vector<GiroRaizSubida> v;
    if (otro != kExtremoContinuo || raiz_con_pilar || !(wL2 > 0.0)) return v;
    const double w = wL2 / (L * L), P_sube = std::min(P, 0.0);
    for (const double la : {L, La > 0.0 ? La : L}) {
      if (la == L && !v.empty()) continue;
      for (GiroRaizSubida b :
           GiroRaizSubidaLejanoContinuoEI(Lc, qc, P_sube, L, la, w, giro_cerca, giro_lejos)) {
        if (e.momentos_dados)
          b.todos = GiroRaizVoladizoCotasEI(Lc, qc, P_sube, L, M_lejos, giro_cerca, 0.0, false)
                        .simple;
        v.push_back(b);
      }
    }
    return v;
  };
  if (volI)
    voladizo(r.FuerzaRefIzq, r.FuerzaArmInfVolIzq, r.MomVolIzq, r.MomVolDisIzq, r.LuzVigaIzq,
             r.CargaVolIzq, r.PuntualIzq, RecubSupIzq, RecubCompVolIzq, volD ? r.MomVolDer : 0.0,
             volD ? sin_punta(r.MomVolDer, r.PuntualDer, r.LuzVigaDer) : 0.0, giroIzq, giroDer,
             seguroIzq, seguroDer, coaccionado(e.extremo_der),
             continuo_lejos(e.extremo_der, M2sube, r.MomExtDer, e.long_der, r.LuzVigaIzq,
                            r.CargaVolIzq, r.PuntualIzq, seguroIzq),
             subida_lejos(e.extremo_der, M2sube, e.long_der, r.LuzVigaIzq, r.CargaVolIzq,
                          r.PuntualIzq, giroIzq, giroDer),
             giro_uso_raiz ? std::optional<double>((*giro_uso_raiz)[0]) : std::nullopt,
             giro_total_raiz ? std::optional<double>((*giro_total_raiz)[0]) : std::nullopt,
             giro_baja_uso_raiz ? std::optional<double>((*giro_baja_uso_raiz)[0]) : std::nullopt,
             giro_baja_todo_raiz ? std::optional<double>((*giro_baja_todo_raiz)[0]) : std::nullopt,
             r.VolIzq,
             r.EsbeltezLimVolIzq);
  if (volD)
    voladizo(r.FuerzaRefDer, r.FuerzaArmInfVolDer, r.MomVolDer, r.MomVolDisDer, r.LuzVigaDer,
             r.CargaVolDer, r.PuntualDer, RecubSupDer, RecubCompVolDer, volI ? r.MomVolIzq : 0.0,
             volI ? sin_punta(r.MomVolIzq, r.PuntualIzq, r.LuzVigaIzq) : 0.0, giroDer, giroIzq,
             seguroDer, seguroIzq, coaccionado(e.extremo_izq),
             continuo_lejos(e.extremo_izq, M1sube, r.MomExtIzq, e.long_izq, r.LuzVigaDer,
                            r.CargaVolDer, r.PuntualDer, seguroDer),
             subida_lejos(e.extremo_izq, M1sube, e.long_izq, r.LuzVigaDer, r.CargaVolDer,
                          r.PuntualDer, giroDer, giroIzq),
             giro_uso_raiz ? std::optional<double>((*giro_uso_raiz)[1]) : std::nullopt,
             giro_total_raiz ? std::optional<double>((*giro_total_raiz)[1]) : std::nullopt,
             giro_baja_uso_raiz ? std::optional<double>((*giro_baja_uso_raiz)[1]) : std::nullopt,
             giro_baja_todo_raiz ? std::optional<double>((*giro_baja_todo_raiz)[1]) : std::nullopt,
             r.VolDer,
             r.EsbeltezLimVolDer);
}

void PasosViga::LimitesFlechaVano() {
  r.FallosVano = FallosFlechaVano(r.FlechaActiva, r.FlechaLimite, r.FlechaConfort,
                                  r.FlechaApariencia, r.FlechaTotal, r.LuzViga,
                                  e.particion < 2, ehe);
  const FallosFlecha& f = r.FallosVano;
  if (f.confort) Avisa(1959, {1114});
  if (f.apariencia) Avisa(1959, {942});
  if (f.total) Avisa(1959, {1967});
  if (f.un_cm) Avisa(1959, {945});
}

std::optional<std::string> CotaFlechaContinuaViga(const EntradaViga& e, const ResultadoViga& r,
                                                  int unidades) {
  const bool izq = e.extremo_izq == kExtremoContinuo, der = e.extremo_der == kExtremoContinuo;
  if (!r.calculado || e.momentos_dados || e.tramos_carga != 1 || !(e.q1 > 0.0) ||
      e.extremo_izq == kExtremoVoladizo || e.extremo_der == kExtremoVoladizo || (!izq && !der))
    return std::nullopt;
  // The window's deflections as coefficients of its typed load, k q L4 /
  // (384 E Ie), with its own stiffness: what is bounded is the relief its
  // continuous supports give, not the section's cracking.
  const double q = e.q1 / (unidades == kSistemaSI ? 10.0 : 1.0), L = r.LuzViga;
  const double EI = r.ModuloHormigon * r.InerciaEquivalente;
  if (!(L > 0.0) || !(EI > 0.0)) return std::nullopt;
  const double a_k = 384.0 * EI / (q * std::pow(L, 4));
  return CotaFlechaContinua(
      CotaFlechaDosACincoVanos(L, izq, der, 0.0, 0.0, true, true), a_k * r.FlechaElastica,
      a_k * r.FlechaElasticaUso,
      "span " + FormatoDec2Punto(L) + " m, " + (izq && der ? "interior" : "end"));
}

std::optional<std::string> CotaSubidaViga(const EntradaViga& e, const ResultadoViga& r,
                                          int unidades) {
  const bool volI = e.extremo_izq == kExtremoVoladizo, volD = e.extremo_der == kExtremoVoladizo;
  const bool contI = e.extremo_izq == kExtremoContinuo, contD = e.extremo_der == kExtremoContinuo;
  if (!r.calculado || e.momentos_dados || e.tramos_carga != 1 || !(e.q1 > 0.0) ||
      !((volI && contD) || (volD && contI)))
    return std::nullopt;
  // The typed line load alone (any other load of the span only hogs the
  // support more) and the cantilever's whole service root (its cap only
  // lowers the root's carry-over relief), every span loaded, solved by the
  // joints' rotations apart from the window's three-moment sweep, the
  // neighbour as long as the span and as typed. The root is the typed
  // cantilever's statics, q c2/2 + P c, never the window's figure.
  const double k = unidades == kSistemaSI ? 10.0 : 1.0;
  const double q = e.q1 / k, L = r.LuzViga;
  if (!(L > 0.0)) return std::nullopt;
  const double c = volI ? e.long_izq : e.long_der;
  const double P = (volI ? e.P_voladizo_izq : e.P_voladizo_der) / k;
  const double raiz = q * c * c / 2.0 + P * c;
  return CotaSubidaApoyoVoladizo(L, contI, contD, {L, contI ? e.long_izq : e.long_der}, q, raiz,
                                 contI ? r.MomFlechaSubeIzq : r.MomFlechaSubeDer);
}

double RecubNominalCotaViga(int indice) {
  constexpr double kRecubCota[] = {15, 20, 25, 30, 35, 40, 45, 50, 55, 0};
  return kRecubCota[std::clamp(indice, 0, 9)] / 1000.0;
}

std::optional<double> FiguraFlechaFisuradaViga(const EntradaViga& e, const AceroFiguraViga& a,
                                               int unidades) {
  const double k = unidades == kSistemaSI ? 10.0 : 1.0;
  const double recub = RecubNominalCotaViga(e.indice_recub) + a.cerco;
  SeccionFisuradaCota s;
  s.b = e.ancho / 100.0;
  s.h = e.canto / 100.0;
  s.d = s.h - recub - a.diam_inf / 2.0;
  s.d_prima = recub + a.diam_sup / 2.0;
  s.As = a.As;
  s.As_comp = a.As_comp;
  s.fck = e.fck;
  const double L = e.luz;
  if (!(L > 0.0)) return std::nullopt;
  std::vector<TramoCargaVano> tramos;
  std::vector<std::pair<double, double>> puntos;
  if (e.tramos_carga == 1) {
    tramos.push_back({0.0, L, e.q1 / k});
  } else if (e.tramos_carga == 2) {
    tramos = {{0.0, e.long_carga1, e.q1 / k}, {e.long_carga1, L, e.q2 / k}};
    puntos = {{e.long_carga1, e.P1 / k}};
  } else {
    const double ab = e.long_carga1 + e.long_carga2;
    tramos = {{0.0, e.long_carga1, e.q1 / k}, {e.long_carga1, ab, e.q2 / k}, {ab, L, e.q3 / k}};
    puntos = {{e.long_carga1, e.P1 / k}, {ab, e.P2 / k}};
  }
  const LeyVanoSimple ley(L, tramos, puntos);
  double M0 = 0.0;
  for (int j = 0; j <= 400; ++j) M0 = std::max(M0, ley(L * j / 400.0));
  return FiguraFlechaFisuradaCota(s, M0, L);
}

std::optional<double> FiguraFlechaFisuradaViga(const EntradaViga& e, int unidades) {
  AceroFiguraViga a;
  const GrupoBarras &inf = e.barras[kInfContinua], &ref = e.barras[kInfRefuerzo],
                    &sup = e.barras[kSupContinua];
  a.As = AreaBarras(inf.num, inf.diametro, 1.0f);
  if (ref.activa) a.As += AreaBarras(ref.num, ref.diametro, 1.0f);
  a.As_comp = AreaBarras(sup.num, sup.diametro, 1.0f);
  a.diam_inf = inf.diametro / 1000.0;
  a.diam_sup = sup.diametro / 1000.0;
  double cerco = 1e9;
  for (const ZonaCercos& z : e.cercos) cerco = std::min(cerco, z.num > 0 ? z.diametro : 0.0);
  a.cerco = cerco / 1000.0;
  return FiguraFlechaFisuradaViga(e, a, unidades);
}

}  // namespace zv
