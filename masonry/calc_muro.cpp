#include "masonry/calc_muro.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/vano_isostatico.h"

namespace zv {

namespace {

// hd / t at the limit passes: the quotient of two decimals typed in the
// window may land a rounding step above 27.
constexpr double kEsbeltezMax = 27;
constexpr double kHolguraEsbeltez = 1e-9;

bool Finito(double v) { return std::isfinite(v); }

ResultadoMuro Rechazo(int msg) {
  ResultadoMuro r;
  r.rechazo.msg = msg;
  return r;
}

void AvisoUnaVez(ResultadoMuro& r, int msg) {
  for (const auto& a : r.avisos)
    if (a.msg == msg) return;
  r.avisos.push_back({msg, {}});
}

}  // namespace

double FactorArriostramiento(int i, int j, int m) {
  // Rows m = 0..5; columns (i, j) = (1,1), (2,1), (1,2), (2,2).
  static constexpr double tabla[6][4] = {
      {1.0, 0.75, 1.0, 0.75}, {0.9, 0.75, 0.5, 0.5},   {0.7, 0.7, 0.25, 0.25},
      {0.5, 0.6, 0.18, 0.18}, {0.4, 0.55, 0.14, 0.14}, {0.3, 0.5, 0.1, 0.1}};
  // ρ falls as m grows, so the last row is the conservative one beyond it.
  const int fila = std::clamp(m, 0, 5);
  const int col = (j == 2 ? 2 : 0) + (i == 2 ? 1 : 0);
  // A head less restrained never shortens the effective height: CTE DB
  // SE-F 5.2.3 takes rho3 = rho2 / (1 + (rho2 h / 3L)^2) from rho2 = 1.0
  // for a free head and 0.75 for a restrained one, and it grows with rho2
  // (at h = 3L: 0.50 against 0.48). The table's restrained head of a wall
  // held on one vertical edge reads 0.6, 0.55, 0.5 from m = 3 on, above
  // the free head's 0.5, 0.4, 0.3: a floor load that pushed e1 past t/4
  // would shorten the wall and raise its coefficient. The free head takes
  // the larger of the two.
  const double restringida = tabla[fila][(j == 2 ? 2 : 0) + 1];
  return i == 2 ? restringida : std::max(tabla[fila][col], restringida);
}

ResultadoMuro CalcMuro(const EntradaMuro& e) {
  for (double c : e.cota)
    if (!Finito(c)) return Rechazo(kRechazoMuroDimensiones);
  for (double v : {e.fk, e.gamma_m, e.densidad, e.carga_perm, e.carga_var, e.carga_perm_planta,
                   e.carga_var_planta})
    if (!Finito(v)) return Rechazo(kRechazoMuroDimensiones);
  if (e.gamma_m <= 0 || e.densidad < 0) return Rechazo(kRechazoMuroDimensiones);
  const int b = std::max(e.planta, 0);
  for (int s = 0; s < b; ++s) {
    const double alt = s < static_cast<int>(e.alturas.size()) ? e.alturas[s] : 0;
    const double esp = s < static_cast<int>(e.espesores.size()) ? e.espesores[s] : 0;
    if (!Finito(alt) || !Finito(esp) || esp < 0) return Rechazo(kRechazoMuroDimensiones);
  }

  ResultadoMuro r;
  const auto& c = e.cota;
  const bool borde = e.tramo <= 1;
  r.caso = b == 0 ? (borde ? kNudoCubiertaBorde : kNudoCubiertaInterior)
                  : (borde ? kNudoPlantaBorde : kNudoPlantaInterior);
  const double gamma = e.densidad;
  for (int s = 0; s < b; ++s) {
    const double alt = s < static_cast<int>(e.alturas.size()) ? e.alturas[s] : 0;
    const double esp = s < static_cast<int>(e.espesores.size()) ? e.espesores[s] : 0;
    r.Ww += esp / 100 * alt * gamma / 1000;
  }

  r.k = c[1] != 0 ? c[3] / c[1] : 0;
  // The masonry above comes down the pier with the floors it carries: the
  // loaded width's wall over the pier's width (the openings' heights above
  // are not known, so the whole wall of that width, the safe side). A
  // loaded width narrower than the pier leaves that wall standing on the
  // whole pier all the same: per metre of pier it never weighs less than
  // its own metre, whatever floor width it collects.
  const double k_fabrica = std::max(r.k, 1.0);
  r.Nw = 1.35 * r.Ww * k_fabrica;
  r.h2 = c[20];
  r.h1 = c[21];
  r.Lb = c[22];
  r.L1 = borde ? c[17] : c[18];
  r.L2 = c[19];
  r.q = 1.35 * e.carga_perm_planta + 1.5 * e.carga_var_planta;
  r.qa = 1.35 * e.carga_perm + 1.5 * e.carga_var - r.q;
  // Floor modulus with fck = 2500 t/m2: 8500 (fck + 8)^(1/3) in MPa-like
  // units, times 100 to t/m2 (EHE art. 39.6).
  r.Ec = 8500 * std::cbrt(2500.0 / 100 + 8) * 100;
  r.gamma_m = e.gamma_m;
  r.fd = e.fk * (e.unidades == 1 ? 10 : 100) / e.gamma_m;
  // E = 1000 fk (CTE DB SE-F 4.6.5), 0.6 of it for the long-term stiffness.
  r.Em = 0.6 * 1000 * r.fd * e.gamma_m;
  const bool continuo = e.tramo != 0;

  const bool planta = r.caso == kNudoPlantaBorde || r.caso == kNudoPlantaInterior;
  switch (r.caso) {
    case kNudoCubiertaBorde:
      r.t = c[6] / 100;
      r.a = c[4] / 100;
      r.d = r.t - r.a;
      r.hf = c[5] / 100;
      break;
    case kNudoPlantaBorde:
      r.t = c[12] / 100;
      r.t2 = c[9] / 100;
      r.d = c[10] / 100;
      r.hf = c[11] / 100;
      break;
    case kNudoCubiertaInterior:
      r.t = c[8] / 100;
      r.hf = c[7] / 100;
      break;
    default:
      r.t = c[16] / 100;
      r.t2 = c[13] / 100;
      r.d = c[14] / 100;
      r.hf = c[15] / 100;
      break;
  }
  // What the formulas divide by.
  const bool arriostrado = e.arriostramiento != 0;
  if (r.t <= 0 || r.h1 <= 0 || r.L1 <= 0 || (planta && r.h2 <= 0) ||
      (r.caso == kNudoPlantaInterior && r.L2 <= 0) || (arriostrado && r.Lb <= 0))
    return Rechazo(kRechazoMuroDimensiones);
  if (e.carga_perm + e.carga_var == 0) return Rechazo(kRechazoCargasCero);
  // A masonry wall is checked in compression only: an upward floor load
  // would turn a tension into a product of two negative numbers that reads
  // as a pass.
  if (e.carga_perm < 0 || e.carga_var < 0 || e.carga_perm_planta < 0 || e.carga_var_planta < 0 ||
      e.carga_perm_planta > e.carga_perm || e.carga_var_planta > e.carga_var)
    return Rechazo(kRechazoCargasNegativas);

  if (r.t < 0.115 || (planta && r.t2 < 0.115)) AvisoUnaVez(r, kAvisoMuroDelgado);
  if (r.caso == kNudoCubiertaBorde && r.a < 0.065) AvisoUnaVez(r, kAvisoMuroEntrega);
  if (r.caso == kNudoPlantaBorde && r.t - r.d < 0.065) AvisoUnaVez(r, kAvisoMuroEntrega);

  // The storey's own wall reaches the pier's foot over the same width.
  r.Nown = 1.35 * r.h1 * r.t * gamma / 1000 * k_fabrica;
  const double q = r.q, k = r.k;
  // An interior wall carries its floor by the statics of its two spans (the
  // three-moment equation, whatever their ratio), each side's share apart.
  // A span's far support is an edge wall (free) or, where the floor may go
  // on beyond it, anywhere between free and fixed; every share is linear in
  // that support's moment, so the worse bound governs. The first span of
  // "2" ends on an edge wall and the second may go on; both may in "3". Two
  // free far ends are the two-span floor (5/4 q L between equal spans); a
  // fixed one beyond a short span throws more on the wall (6.00 / 2.00:
  // 7.11 q against 6.33 q). The top storey's node takes its eccentricity
  // from the sides' imbalance, which a free far end makes the larger: it
  // takes the largest imbalance with the largest load, the envelope of the
  // bounds. w1, w2 are each span's factored load.
  struct Lados {
    double R = 0, desequilibrio = 0;
    bool sigue = false;
  };
  const auto DosVanos = [&](double w1, double w2) {
    Lados dos;
    for (const bool fijo_izq : {false, true})
      for (const bool fijo_der : {false, true}) {
        if (fijo_izq && e.tramo != 3) continue;
        const ReaccionesContinua c =
            ReaccionesVigaContinua({w1, w2}, {r.L1, r.L2}, 0.0, fijo_izq, fijo_der);
        if (c.n == 0) continue;
        const double lado1 = w1 * r.L1 / 2 + (c.M[1] - c.M[0]) / r.L1;
        const double lado2 = w2 * r.L2 / 2 + (c.M[1] - c.M[2]) / r.L2;
        if (lado1 + lado2 > 0)
          dos.desequilibrio =
              std::max(dos.desequilibrio, std::abs(lado2 - lado1) / (lado1 + lado2));
        if (lado1 + lado2 > dos.R) {
          dos.R = lado1 + lado2;
          dos.sigue = fijo_izq || fijo_der;
        }
      }
    return dos;
  };

  // The node of a lower storey as a sub-frame (CTE DB SE-F 5.2.2; the
  // node model of EN 1996-1-1 annex C): the walls above and below fixed at
  // their far ends, n = 4, each floor span n = 4 where it goes on and n = 3
  // where it ends on an edge wall, per metre of wall, the floor's k metres
  // on it. The floors' unbalanced fixed-end moment w L²/(4 (n − 1)) shares
  // out by n E I / l, and the share of a wall may drop by (1 − k_m/4), k_m
  // the floors' n E I / l over the walls', no more than 2 (EN 1996-1-1
  // C.2: each member with its own n). Taken without the n, an edge span's
  // n = 3 against the walls' 4 read k_m a third larger: the foot of a 32 cm
  // wall under an isolated 4.90 m span at 0.81 m·t/m where the sub-frame
  // gives 0.93.
  double k_m_cabeza = 0, k_m_pie = 0;
  int n_vano1 = 4;
  if (planta) {
    const double t = r.t;
    r.K1 = 4 * r.Em * t * t * t / 12 / r.h1;
    r.K2 = 4 * r.Em * r.t2 * r.t2 * r.t2 / 12 / r.h2;
    const bool extremo = (r.caso == kNudoPlantaBorde && e.tramo == 0) ||
                         (r.caso == kNudoPlantaInterior && e.tramo == 2);
    n_vano1 = extremo ? 3 : 4;
    const double EIf = r.Ec * r.hf * r.hf * r.hf / 12 * k;
    r.K3 = n_vano1 * EIf / r.L1;
    if (r.caso == kNudoPlantaInterior) r.K4 = 4 * EIf / r.L2;
    // The foot's node: the storey below is not described, so the wall
    // below is taken as the one checked and the floor there as the head's.
    k_m_cabeza = std::min((r.K3 + r.K4) / (r.K1 + r.K2), 2.0);
    k_m_pie = std::min((r.K3 + r.K4) / (2 * r.K1), 2.0);
    r.k_m_cabeza = k_m_cabeza;
    r.k_m_pie = k_m_pie;
  }
  // Accidental eccentricity by execution category (CTE DB SE-F 5.2.4).
  switch (e.cat_ejec) {
    case 0: r.ea = r.h1 / 500; break;
    case 1: r.ea = r.h1 / 450; break;
    case 2: r.ea = 0.02; break;
    default: r.ea = 0; break;
  }

  // The node and the wall under one arrangement of the use load: the head
  // floor's factored loads on each span (w1, w2) and that of the floors
  // above (wa). Gives the check without its warnings; a load that sums to
  // nothing leaves it uncalculated.
  const auto Comprueba = [&](double w1, double w2, double wa) {
    ResultadoMuro a = r;
    const bool interior = a.caso != kNudoCubiertaBorde && a.caso != kNudoPlantaBorde;
    const Lados dos = interior ? DosVanos(w1, w2) : Lados{};
    switch (a.caso) {
      case kNudoCubiertaBorde:
      case kNudoPlantaBorde:
        // The spans beyond the edge span of a continuous floor are not
        // typed: taken equal to it, 2 to 5 of them, the largest edge
        // reaction kept. R = w L/2 - M_B/L grows as M_B falls, and the
        // floor going on lowers M_B: two spans are not the edge's worst
        // (three, the use load on spans 1 and 3: 0.40 g + 0.45 q of w L
        // against 0.375 g + 0.4375 q). w2 stands on the even spans, so the
        // arrangement without it is the use load on the odd ones.
        if (continuo) {
          a.R = 0.0;
          for (int n = kVanosBordeMin; n <= kVanosBordeMax; ++n) {
            std::vector<double> cargas(static_cast<std::size_t>(n));
            for (int j = 0; j < n; ++j) cargas[static_cast<std::size_t>(j)] = j % 2 == 0 ? w1 : w2;
            const double R = k * ReaccionExtremoVanosIguales(cargas, a.L1);
            if (R > a.R) {
              a.R = R;
              a.vanos_borde = n;
            }
          }
        } else {
          a.R = w1 * a.L1 * k / 2;
        }
        a.Nd = a.caso == kNudoCubiertaBorde ? 0 : wa * a.L1 * k / 2 + a.Nw;
        break;
      case kNudoCubiertaInterior:
        a.Nd = k * dos.R;
        a.R = 0;
        a.reaccion_dos_vanos = true;
        a.reaccion_sigue = dos.sigue;
        break;
      default: {
        // The floors above span as the head floor does.
        a.R = k * dos.R;
        a.Nd = k * DosVanos(wa, wa).R + a.Nw;
        a.reaccion_dos_vanos = true;
        a.reaccion_sigue = dos.sigue;
        break;
      }
    }
    const double N = a.Nd + a.R;
    if (!(N > 0)) return a;

    const double t = a.t;
    if (planta) {
      // Each span's fixed-end moment at the node with its own load; the
      // second span's against the first's.
      a.M0 = -w1 * a.L1 * a.L1 / (4.0 * (n_vano1 - 1)) * k;
      if (a.caso == kNudoPlantaInterior) a.M0 += w2 * a.L2 * a.L2 / 12.0 * k;
      if (a.caso == kNudoPlantaBorde) a.M0 = -a.M0;
      a.M1 = a.M0 * a.K1 / (a.K1 + a.K2 + a.K3 + a.K4) * (1 - k_m_cabeza / 4);
      a.M2 = a.M0 * a.K1 / (2 * a.K1 + a.K3 + a.K4) * (1 - k_m_pie / 4);
      a.e_top = a.M1 / N;
      a.e_bot = a.M2 / (N + a.Nown);
    } else if (a.caso == kNudoCubiertaBorde) {
      a.e_top = t / 4 + (t - a.a) / 4;
      a.e_bot = a.e_top / 2;
    } else {
      a.e_top = dos.desequilibrio * t / 4;
      a.e_bot = a.e_top / 2;
    }

    // Ends: Φ = 1 − 2e/t with e at least 0.05 t; the part d of the thickness
    // that the floor or the wall above leaves uncovered adds at the foot.
    const double et = std::abs(a.e_top), eb = std::abs(a.e_bot);
    a.e1 = std::max(a.ea + et, 0.05 * t);
    a.e2 = std::max(a.ea + eb, 0.05 * t);
    const double fi1 = 1 - 2 * a.e1 / t;
    const double fi2 = 1 - 2 * (a.e2 + a.d) / t;
    a.NRd1 = t * fi1 * a.fd;
    a.NRd2 = t * fi2 * a.fd;
    a.coef_extremo = std::min(a.NRd1 / N, a.NRd2 / (N + a.Nown));

    // Head restraint: an edge wall whose floor bears on two thirds of it or
    // less, on 8.5 cm or less, or loads it at t/4 or more is taken as free.
    a.i = 2;
    if (borde && (a.t - a.d <= 2 * t / 3 || a.t - a.d <= 0.085 || a.e1 >= t / 4)) a.i = 1;
    if (e.arriostramiento == 0) {
      a.j = 1;
      a.m = 0;
    } else {
      const double cociente = a.h1 / a.Lb;
      a.m = cociente >= 6 ? 6 : static_cast<int>(std::floor(cociente));
      a.j = e.arriostramiento == 1 ? 1 : 2;
    }
    a.rho = FactorArriostramiento(a.i, a.j, a.m);
    a.hd = a.rho * a.h1;
    a.esbeltez = a.hd / t;
    if (a.esbeltez > kEsbeltezMax + kHolguraEsbeltez) {
      a.inadmisible = true;
    }

    // Mid-height: the node eccentricities' half difference with the
    // accidental eccentricity, at least 0.05 t, and the slenderness term
    // 0.00035 t (hd/t)^2 (CTE DB SE-F 5.2.4); the section carries the wall's
    // own weight above it, half the storey's.
    a.em = std::max(std::abs(a.e_top - a.e_bot) / 2 + a.ea, 0.05 * t);
    a.NRdc = t * (1 - 2 * (a.em + 0.00035 * t * a.esbeltez * a.esbeltez) / t) * a.fd;
    a.Nm = N + a.Nown / 2;
    a.coef_centro = a.NRdc / a.Nm;
    a.calculado = true;
    return a;
  };

  // The use load stands where it is unfavourable (CTE DB SE 4.2.2, EHE art.
  // 13; CTE DB SE-F 5.2): on one span only it leaves the other side with its
  // permanent load, so the sides' imbalance (the head's eccentricity, Φ and
  // the coefficient) grows while N falls. An interior wall is checked with
  // the use load on both spans, on the first only and on the second only.
  // An edge wall's span takes its full load: the use load off it lowers
  // the node moment and N alike, and e = M/N with them; under a continuous
  // floor the next span is checked with and without its use load (off it,
  // the edge carries 7/16 of it instead of 3/8). The floors
  // above come down the wall centred and are placed apart from the head
  // floor: with the node moment fixed the coefficient, e = M/N against the
  // capacity over N, rises with N and then falls, so its least over any
  // placement above is at the most N (their use load on) or the least (off);
  // a one-span placement above lies between. The lowest coefficient
  // governs, the first found on a tie.
  const double q_sin = q - 1.5 * e.carga_var_planta;
  const double qa_sin = r.qa - 1.5 * (e.carga_var - e.carga_var_planta);
  const int posiciones = borde ? (continuo ? kUsoVano1 + 1 : 1) : kUsoPosiciones;
  const bool con_superiores = planta;
  // The ends and mid-height are each governed by their own worse
  // arrangement: a box never shows a check passing that another placement
  // of the use load fails. The ends' arrangement gives the node (N, M0, the
  // eccentricities); mid-height's its own N, slenderness and capacity.
  ResultadoMuro extremo, centro;
  double R_borde = 0;
  int vanos_borde = 0;
  for (int pos = 0; pos < posiciones; ++pos)
    for (const bool sin_sup : {false, true}) {
      if (sin_sup && !con_superiores) continue;
      const double w1 = pos == kUsoVano2 ? q_sin : q;
      const double w2 = pos == kUsoVano1 ? q_sin : q;
      ResultadoMuro a = Comprueba(w1, w2, sin_sup ? qa_sin : r.qa);
      if (!a.calculado) {
        if (pos == kUsoAmbosVanos && !sin_sup) return Rechazo(kRechazoCargasCero);
        continue;
      }
      a.uso = a.uso_centro = pos;
      a.superiores_sin_uso = a.superiores_sin_uso_centro = sin_sup;
      if (a.R > R_borde) {
        R_borde = a.R;
        vanos_borde = a.vanos_borde;
      }
      if (!extremo.calculado || a.coef_extremo < extremo.coef_extremo) extremo = a;
      if (!centro.calculado || a.coef_centro < centro.coef_centro) centro = std::move(a);
    }
  ResultadoMuro& f = extremo;
  if (borde) {
    f.R_borde = R_borde;
    f.vanos_borde_max = vanos_borde;
  }
  f.uso_centro = centro.uso_centro;
  f.superiores_sin_uso_centro = centro.superiores_sin_uso_centro;
  f.i = centro.i;
  f.j = centro.j;
  f.m = centro.m;
  f.rho = centro.rho;
  f.hd = centro.hd;
  f.esbeltez = centro.esbeltez;
  f.inadmisible = centro.inadmisible;
  f.em = centro.em;
  f.NRdc = centro.NRdc;
  f.Nm = centro.Nm;
  f.coef_centro = centro.coef_centro;
  if (f.inadmisible) f.avisos.push_back({kAvisoMuroEsbeltez, {f.esbeltez}});
  if (!(f.coef_centro > 0)) f.avisos.push_back({kAvisoMuroCentroNulo, {}});
  if (f.coef_extremo < 1) f.avisos.push_back({kAvisoMuroExtremo, {}});
  if (f.coef_centro < 1) f.avisos.push_back({kAvisoMuroCentro, {}});
  return f;
}

}  // namespace zv
