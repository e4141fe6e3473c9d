#include "concrete/calc_viga_pared.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "concrete/calc_mens_corta.h"
#include "core/cte_combinacion.h"
#include "core/materiales.h"

namespace zv {

namespace {

constexpr double kParedMaximo = 1e7;

bool ParedValido(double v) { return std::isfinite(v) && std::fabs(v) <= kParedMaximo; }

std::optional<int> ParedRefusa(const EntradaVigaPared& e) {
  // No cover is admissible for the exposure: nothing is computed from it,
  // under either edition.
  if (e.indice_recub == 9) return 1871;
  const double todos[] = {e.b, e.h, e.c1, e.c2, e.L, e.x, e.Lizq, e.Lder, e.q1, e.q2, e.P,
                          e.area_principal, e.area_izq, e.area_der, e.area_malla1,
                          e.area_malla2, e.recub_nominal, e.Fck / 1000.0, e.Fyk / 1000.0,
                          e.CargaPerm, e.CargaVar};
  for (double v : todos)
    if (!ParedValido(v)) return 1904;
  if (e.indice_recub < 0 || e.indice_recub > 9 || e.control < 0 || e.control > 2 ||
      !(e.Fck > 0) || !(e.Fyk > 0) || e.area_principal < 0 || e.area_izq < 0 || e.area_der < 0 ||
      e.area_malla1 < 0 || e.area_malla2 < 0 || e.Lizq < 0 || e.Lder < 0)
    return 1904;
  // The deep-beam ratio divides by the depth; the bearings by the width
  // and the column depths.
  if (!(e.b > 0) || !(e.h > 0)) return 1898;
  if (!(e.L > 0)) return 1899;
  if (!(e.c1 > 0) || !(e.c2 > 0)) return 1900;
  if (!(e.L - (e.c1 + e.c2) / 2 > 0)) return 1901;
  // The weighted load factor divides by the floor's loads.
  if (e.CargaPerm < 0 || e.CargaVar < 0 || !(e.CargaPerm + e.CargaVar > 0)) return 1684;
  if (e.q1 < 0 || e.q2 < 0 || e.P < 0) return 1902;
  if (e.puntual && (e.x < 0 || e.x > e.L)) return 1903;
  // Continuity over a neighbour of no span credits a support moment (and,
  // with it, a lighter span tie) that nothing can give.
  if ((e.cont_izq && !(e.Lizq > 0)) || (e.cont_der && !(e.Lder > 0))) return 1825;
  return std::nullopt;
}

}  // namespace

double LuzEfectivaVigaPared(double L, double c1, double c2) {
  return std::min(L, 1.15 * (L - (c1 + c2) / 2));
}

ResultadoVigaPared Calc_viga_pared(const EntradaVigaPared& e) {
  ResultadoVigaPared r;
  if (const auto m = ParedRefusa(e)) {
    r.mensaje_rechazo = *m;
    return r;
  }
  r.luz_libre = e.L - (e.c1 + e.c2) / 2;
  r.luz_efectiva = LuzEfectivaVigaPared(e.L, e.c1, e.c2);
  r.esbeltez = r.luz_efectiva / e.h;
  // A deep beam: Lef < 2 h, 2.5 h when continuous (EHE-08 art. 63, EHE-98 art. 62).
  const double limite = e.cont_izq || e.cont_der ? 2.5 : 2.0;
  if (r.esbeltez >= limite) {
    r.mensaje_rechazo = 780;
    r.cociente = r.esbeltez;
    return r;
  }
  r.calculado = true;

  const Mayoracion m = CoefMayoracion(e.control);
  r.GammaG = m.gammaG;
  r.GammaQ = m.gammaQ;
  r.gamma = (r.GammaQ * e.CargaVar + r.GammaG * e.CargaPerm) / (e.CargaVar + e.CargaPerm);
  r.Fcd = static_cast<float>(FcdMensula(e.Fck, e.control));
  r.Fyd = FydMensula(e.Fyk, e.control);
  // Ties work at fyd <= 400 N/mm2 (EHE art. 40.2 and the deep-beam article).
  r.fyd_tirante = std::min(r.Fyd, kFydTiranteMax);
  r.Us = e.area_principal * r.fyd_tirante;
  r.Usizq = e.cont_izq ? e.area_izq * r.fyd_tirante : 0.0;
  r.Usder = e.cont_der ? e.area_der * r.fyd_tirante : 0.0;
  r.Um1 = e.area_malla1 * r.fyd_tirante;
  r.Um2 = e.area_malla2 * r.fyd_tirante;

  if (e.P > 0) {
    r.avisos.push_back(AvisoVigaPared::Puntual1);
    r.avisos.push_back(AvisoVigaPared::Puntual2);
  }
  // Ultimate combination (EHE art. 13.2): the self weight at gammaG, the
  // typed (unfactored) line loads at the floor's weighted factor. The point
  // load, whose nature the window does not ask, at the larger factor
  // (FactorAccionSinNaturaleza): the weighted one falls as the floor's
  // permanent share grows, so a heavier floor read a lighter design point
  // load.
  r.q = static_cast<float>(std::max(e.q1, e.q2));
  const float gq = static_cast<float>(r.gamma * r.q);
  r.p = r.GammaG * 2.5 * e.b * e.h + gq;
  r.Pd = FactorAccionSinNaturaleza(r.GammaG, r.GammaQ) * e.P;
  const double L = e.L, x = e.x, p = r.p;

  // Ties of the deep-beam article (EHE-08 art. 63, EHE-98 art. 62): the
  // article's coefficients are moments over a lever arm, 0.12 p L2 over
  // 0.6 L simply supported; with continuity 0.08 p L2 in the span with one
  // continuous end, 0.045 p L2 with both, and 0.10 p L times the longer
  // span over a support, all over 0.5 L. A squat beam has no such arm: the
  // couple cannot be wider than the beam is deep, so the arm is also
  // limited to 0.2 (L + 2 h) simply supported and 0.2 (L + 1.5 h) with
  // continuity (the deep-beam arms for spans of one to two and a half
  // depths); the tie grows where it takes over.
  const bool continua = e.cont_izq || e.cont_der;
  const double z = continua ? std::min(0.5 * L, 0.2 * (L + 1.5 * e.h))
                            : std::min(0.6 * L, 0.2 * (L + 2.0 * e.h));
  r.z = static_cast<float>(z);
  if (!continua) r.Tvano = 0.12 * p * L * L / z;
  const double Mizq = e.cont_izq ? 0.10 * p * L * std::max(L, e.Lizq) : 0.0;
  const double Mder = e.cont_der ? 0.10 * p * L * std::max(L, e.Lder) : 0.0;
  if (e.cont_izq) {
    r.Tizq = Mizq / z;
    r.Tvano = 0.08 * p * L * L / z;
  }
  if (e.cont_der) {
    r.Tder = Mder / z;
    r.Tvano = 0.08 * p * L * L / z;
  }
  if (e.cont_izq && e.cont_der) r.Tvano = 0.045 * p * L * L / z;
  // The point load hangs on the farther support's strut; its moment
  // R (L - a) acts over the same lever arm.
  const float a = static_cast<float>(x > L - x ? x : L - x);
  const double R = r.Pd * a / L;
  r.Tvano += R * (L - a) / r.z;

  // Bearings: the reaction over the column depth and the beam width. A
  // continuous support carries the moment its own top tie is sized for
  // (T z), so its reaction is the statics of that moment: this span's
  // p L / 2 + R_P + (M_this - M_other) / L and the neighbour's
  // p L' / 2 + M / L', its far end unknown and taken simple. A simple
  // support keeps this span's half.
  const float Rizq = static_cast<float>(r.Pd * (L - x) / L);
  r.reaccion_izq = Rizq + p * L / 2;
  if (e.cont_izq) r.reaccion_izq += (Mizq - Mder) / L + p * e.Lizq / 2 + Mizq / e.Lizq;
  const float Rder = static_cast<float>(r.Pd * x / L);
  r.reaccion_der = Rder + p * L / 2;
  if (e.cont_der) r.reaccion_der += (Mder - Mizq) / L + p * e.Lder / 2 + Mder / e.Lder;
  // A support the other's larger moment lifts presses nothing on its column.
  r.sigma_izq = std::max(r.reaccion_izq, 0.0) / (e.b * e.c1);
  r.sigma_der = std::max(r.reaccion_der, 0.0) / (e.b * e.c2);
  const double f1cd = 0.7 * static_cast<double>(r.Fcd);
  if (f1cd / r.sigma_izq < 1) {
    r.biela_izq = true;
    r.avisos.push_back(AvisoVigaPared::BielaIzq);
  }
  if (f1cd / r.sigma_der < 1) {
    r.biela_der = true;
    r.avisos.push_back(AvisoVigaPared::BielaDer);
  }
  r.coef_bielas = f1cd / std::max(r.sigma_izq, r.sigma_der);

  r.Cvano = r.Us / r.Tvano;
  r.Cizq = e.cont_izq ? r.Usizq / r.Tizq : 1000.0;
  r.Cder = e.cont_der ? r.Usder / r.Tder : 1000.0;
  r.Carm = std::min({r.Cvano, r.Cizq, r.Cder});

  // Meshes: 0.001 b fcd per metre of each face; the second one also hangs
  // up a load applied at the bottom face (half of it per face).
  const double minima = 0.001 * e.b * r.Fcd;
  r.Cm1 = r.Um1 / minima;
  if (r.Cm1 < 1) r.avisos.push_back(AvisoVigaPared::Malla1);
  const float medio = static_cast<float>(gq / 2.0);
  r.Cm2 = e.colgada ? r.Um2 / (minima + medio) : r.Um2 / minima;
  if (r.Cm2 < 1) r.avisos.push_back(AvisoVigaPared::Malla2);
  r.Cmalla = std::min(r.Cm1, r.Cm2);

  if (r.coef_bielas < 1) r.avisos.push_back(AvisoVigaPared::Bielas);
  if (r.Carm < 1) r.avisos.push_back(AvisoVigaPared::Armaduras);
  if (r.Cmalla < 1) r.avisos.push_back(AvisoVigaPared::Mallas);
  return r;
}

}  // namespace zv
