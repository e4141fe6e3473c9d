#include "concrete/calc_forjado.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "core/app_error.h"
#include "core/cte_combinacion.h"
#include "core/ehe_anclaje.h"
#include "core/ehe_cortante.h"
#include "core/flecha.h"
#include "core/materiales.h"
#include "core/numeros.h"
#include "core/peritaje.h"
#include "core/vano_isostatico.h"

namespace zv::forjado {

namespace {

const char* const kForjFuente = "CalcForj1";
const char* const kForjFuentePeritaje = "Peritaje - Calculo_Forjados";

double ForjDivide(double num, double den) {
  if (den == 0.0 || !std::isfinite(num / den))
    throw AppError(err::DivisionByZero, DescripcionError(err::DivisionByZero), kForjFuente);
  return num / den;
}

double ForjFuerzaGrupo(const GrupoBarras& g, double fyd) {
  return g.activo ? AreaBarras(g.num, g.diametro, static_cast<float>(fyd)) : 0.0;
}

Aviso ForjRefusa(int msg, double valor) { return Aviso{msg, {valor}}; }

}  // namespace

double RelacionEsbeltez(int tipo_tramo, int tipo_forjado, int tipo_tabiqueria) {
  if (tipo_tramo < 1 || tipo_tramo > 6 || tipo_forjado < 1 || tipo_forjado > 3 ||
      tipo_tabiqueria < 1 || tipo_tabiqueria > 3)
    throw AppError(err::Subscript, DescripcionError(err::Subscript), kForjFuente);
  // Rows 1 isolated, 2 end span, 3 interior; 4 and 5 are interior spans and
  // 6 an end span.
  const int fila = tipo_tramo == 6 ? 2 : (tipo_tramo >= 4 ? 3 : tipo_tramo);
  static const double con[3][3] = {{17, 21, 24}, {19, 23, 26}, {36, 0, 0}};
  static const double sin[3][3] = {{20, 24, 27}, {22, 26, 29}, {45, 0, 0}};
  return tipo_tabiqueria == kSinTabiqueria ? sin[tipo_forjado - 1][fila - 1]
                                           : con[tipo_forjado - 1][fila - 1];
}

double FuerzaMalla(const Malla& m, double fyd) {
  return AreaBarrasMetro(m.diametro, m.separacion, static_cast<float>(fyd));
}

bool UsoForjadoValido(const std::string& uso) {
  return uso.size() == 1 && uso[0] >= 'A' && uso[0] <= 'G';
}

std::array<double, 11> EscalonesPorUso(const std::array<double, 11>& escalones,
                                       const std::string& uso) {
  // A floor with no floor chosen in the building (a work without building
  // data) keeps the building's own pair.
  if (uso.empty()) return escalones;
  const CoefPsi psi = CoefPsiUso(uso[0]);
  std::array<double, 11> es = escalones;
  es[5] = 100.0 * psi.psi2;
  es[6] = 100.0 * (psi.psi1 - psi.psi2);
  return es;
}

double MomentoContinuidadServicio(double mc, double Mu, double gm, double gamma_g,
                                  double gamma_q) {
  return std::min(ForjDivide(mc, gm), Mu / std::max(gamma_g, gamma_q));
}

double MomentoIsostaticoServicio(const EntradaForjado& e, double L, double a1, double M0s) {
  const double S = e.ppro + e.stab + e.conc + e.sobr;
  return std::max(M0s, S * L * L / 8.0 + e.P * a1 * (L - a1) / L);
}

MomentosCarga MomentoRaizServicio(const EntradaForjado& e, double vuelo, double P) {
  MomentosCarga m;
  if (!(vuelo > 0)) return m;
  m.ppro = e.ppro * vuelo * vuelo / 2.0;
  m.conc = e.conc * vuelo * vuelo / 2.0 + P * vuelo;
  return m;
}

RaicesServicio RaicesServicioVano(const EntradaForjado& e, double vuelo_izq, double vuelo_der) {
  const auto variable = [&](double vuelo) {
    MomentosCarga m;
    if (!(vuelo > 0)) return m;
    m.stab = e.stab * vuelo * vuelo / 2.0;
    m.sobr = e.sobr * vuelo * vuelo / 2.0;
    return m;
  };
  return {MomentoRaizServicio(e, vuelo_izq, std::min(e.P_voladizo_izq, 0.0)),
          MomentoRaizServicio(e, vuelo_der, std::min(e.P_voladizo_der, 0.0)),
          MomentoRaizServicio(e, vuelo_izq, std::max(e.P_voladizo_izq, 0.0)),
          MomentoRaizServicio(e, vuelo_der, std::max(e.P_voladizo_der, 0.0)),
          variable(vuelo_izq),
          variable(vuelo_der),
          vuelo_izq > 0 ? vuelo_izq * vuelo_izq / 2.0 : 0.0,
          vuelo_der > 0 ? vuelo_der * vuelo_der / 2.0 : 0.0};
}

ExtremosServicio MomentosExtremosServicio(const EntradaForjado& e, int tt, double L,
                                          const MomentosCarga& raizL, const MomentosCarga& raizR,
                                          double MuL, double MuR, bool sube,
                                          const JuicioFlecha* juicio) {
  const bool libre_izq = tt == 1 || tt == 2, libre_der = tt == 1 || tt == 6;
  // The lift takes the supports' elastic moments whole: the capacity over
  // the load factor is a design figure below what the support carries, so
  // in service it may hog up to its elastic moment, and the larger hogging
  // lifts the span more. The span pushed down keeps the cap, its safe side.
  if (sube) MuL = MuR = std::numeric_limits<double>::infinity();
  const double La_izq = tt == 3 ? e.luz_adyacente_izq : 0.0;
  const double La_der = tt == 5 ? e.luz_adyacente_der : 0.0;
  // t m per t/m of each arrangement (0 at a free end).
  const MomentosFlechaContinua u = MomentosFlechaVanoContinuo(L, !libre_izq, !libre_der, La_izq,
                                                              La_der, false, tt == 3, tt == 5);
  // Every permanent load at once, one beam for them all: the line loads on
  // every span, each cantilever's root with its tip load (carried over to
  // the continuous end, q L2/10 - M/3.75 over three equal spans) and the
  // span's point load on this span alone (a wall or a column standing on
  // it, booked with the finishes; its own statics, by its simple end
  // rotations), in the beam of 2 to 5 spans where the whole deflects the
  // span most (`sube`: lifts it most), or with `juicio` where the figure
  // it checks does. Each load then takes its own part of that beam's
  // moments: each picking its own worst beam summed to no beam's, and a
  // tip load without finishes took the difference of two beams' picks.
  const double W = e.ppro + e.conc;
  const double aP = std::clamp(e.pos_carga, 0.0, L);
  const auto leyP = [&](double s) {
    return s <= aP ? e.P * s * (L - aP) / L : e.P * aP * (L - s) / L;
  };
  ExtremosFlechaContinua cargas;
  cargas.carga = W;
  cargas.raiz_izq = libre_izq ? raizL.ppro + raizL.conc : 0.0;
  cargas.raiz_der = libre_der ? raizR.ppro + raizR.conc : 0.0;
  if (e.P != 0.0 && L > 0.0) {
    cargas.giro_propio_izq = GiroApoyoVanoEI(L, leyP, true);
    cargas.giro_propio_der = GiroApoyoVanoEI(L, leyP, false);
  }
  // A continuous end's root is the free end's, at the other end.
  const MomentosCarga& raiz_lejana_izq = raizR;
  const MomentosCarga& raiz_lejana_der = raizL;
  // Lifted by a cantilever's root, partitions and use stand where they
  // lift the span: on the cantilevers and off the span, a continuous end
  // holding only their roots carried over.
  const bool variable_en_voladizo = sube && (libre_izq || libre_der);
  struct Reparto {
    double ppro = 0, conc = 0, puntual = 0, linea = 0;  // linea: per t/m of line load
    double stab = 0, sobr = 0;                          // the far root's variable loads carried over
    double alivio_ppro = 0, alivio_conc = 0;  // the far root's relief within ppro, conc (<= 0)
  };
  const auto reparte = [&](double total, double traspaso, double propia, const MomentosCarga& r) {
    Reparto x;
    const double linea = total - (r.ppro + r.conc) * traspaso - propia;
    x.linea = W > 0.0 ? linea / W : 0.0;
    x.alivio_ppro = std::min(r.ppro * traspaso, 0.0);
    x.alivio_conc = std::min(r.conc * traspaso, 0.0);
    x.ppro = e.ppro * x.linea + r.ppro * traspaso;
    x.conc = e.conc * x.linea + r.conc * traspaso;
    x.stab = r.stab * traspaso;
    x.sobr = r.sobr * traspaso;
    x.puntual = propia;
    return x;
  };
  // The coefficients per unit of a line load over the whole floor, in that
  // beam: its root per t/m is the self-weight's.
  const auto por_unidad = [&](const Reparto& x) {
    return e.ppro > 0.0 ? x.ppro / e.ppro : x.linea;
  };
  const double L2 = L * L;
  // The service moments of one beam, its permanent pair `pI`, `pD` (the
  // roots at the free ends) and its parts.
  const auto extremos = [&](double pI, double pD, const MomentosFlechaContinua::Partes& partes) {
    const Reparto repL = reparte(pI, partes.traspaso_izq, partes.propia_izq, raiz_lejana_izq);
    const Reparto repR = reparte(pD, partes.traspaso_der, partes.propia_der, raiz_lejana_der);
    const double kL = W > 0.0 ? por_unidad(repL) : u.permanente_izq;
    const double kR = W > 0.0 ? por_unidad(repR) : u.permanente_der;
    ExtremosServicio x;
    // One continuous end: each load's share, then the whole up to what the
    // support carries. What it cannot carry is shed by the shares that hog
    // it, scaled alike; the far root's relief is no demand on the support
    // and stays whole (scaled with the rest, the relief shrank as the
    // support yielded, and the self-weight and finishes whose roots relieve
    // it kept more of the capped moment than their demand: their own
    // deflections read low). Returns the hogging shares' scale and, per t/m
    // of self-weight, its share.
    auto continuo = [&](const Reparto& p, double k, double uso, double Mu, MomentosCarga& m,
                        double& puntual, double& total, double& k_escalado) {
      m = variable_en_voladizo ? MomentosCarga{p.ppro, p.stab, p.conc, p.sobr}
                               : MomentosCarga{p.ppro, e.stab * uso, p.conc, e.sobr * uso};
      puntual = p.puntual;
      const double todo = m.Total() + puntual;
      const double tope =
          MomentoContinuidadServicio(todo, std::max(Mu, 0.0), 1.0, e.gamma_g, e.gamma_q);
      const double alivio = p.alivio_ppro + p.alivio_conc;
      const double escala = todo > tope && todo > 0.0 ? (tope - alivio) / (todo - alivio) : 1.0;
      m = {(m.ppro - p.alivio_ppro) * escala + p.alivio_ppro, m.stab * escala,
           (m.conc - p.alivio_conc) * escala + p.alivio_conc, m.sobr * escala};
      puntual *= escala;
      total = m.Total() + puntual;
      k_escalado = e.ppro > 0.0 ? m.ppro / e.ppro : k * escala;
      return escala;
    };
    double eL = 0.0, eR = 0.0, cL = 0.0, cR = 0.0;
    if (libre_izq)
      x.izq = raizL, x.mL = raizL.Total();
    else
      eL = continuo(repL, kL, u.uso_izq, MuL, x.izq, x.puntual_izq, x.mL, cL);
    if (libre_der)
      x.der = raizR, x.mR = raizR.Total();
    else
      eR = continuo(repR, kR, u.uso_der, MuR, x.der, x.puntual_der, x.mR, cR);
    if (L2 > 0.0 && (!libre_izq || !libre_der)) {
      x.CoefPermanente = CoefFlechaMomentosExtremos(cL / L2, cR / L2);
      x.CoefUso = CoefFlechaMomentosExtremos(eL * u.uso_izq / L2, eR * u.uso_der / L2);
    }
    return x;
  };
  if (juicio && L > 0.0) {
    // The figure scales as 1/EI: any stiffness judges the beams alike.
    cargas.figura = [&](double pI, double pD, const MomentosFlechaContinua::Partes& partes) {
      if (juicio->en_estaciones) return juicio->en_estaciones(extremos(pI, pD, partes));
      const std::array<double, 8> clave{pI,
                                        pD,
                                        partes.traspaso_izq,
                                        partes.traspaso_der,
                                        partes.propia_izq,
                                        partes.propia_der,
                                        MuL,
                                        MuR};
      if (juicio->memoria)
        for (const auto& [k, f] : juicio->memoria->vigas)
          if (k == clave) return juicio->figura(f);
      const FlechasCarga f =
          FlechasPorCarga(e, L, juicio->a1, 1.0, extremos(pI, pD, partes), juicio->tope_empotrado);
      if (juicio->memoria) juicio->memoria->vigas.emplace_back(clave, f);
      return juicio->figura(f);
    };
  }
  const MomentosFlechaContinua viga = MomentosFlechaVanoContinuo(
      L, !libre_izq, !libre_der, La_izq, La_der, false, tt == 3, tt == 5, cargas);
  return sube ? extremos(viga.permanente_sube_izq, viga.permanente_sube_der, viga.partes_sube)
              : extremos(viga.permanente_izq, viga.permanente_der, viga.partes);
}

FlechasCarga FlechasPorCarga(const EntradaForjado& e, double L, double a1, double EI,
                             const ExtremosServicio& m, bool tope_empotrado) {
  const double libre = 5.0 / 384.0 * std::pow(L, 4) / EI;  // per t/m
  const double fP = e.P * a1 * std::pow((L * L - a1 * a1) / 3.0, 1.5) / (3.0 * L * EI);
  // Each load's fixed-end moments, half their sum at one end, t m: the
  // point load's from its own end rotations, 2 (giro_a + giro_b)/L = P a1
  // (L - a1)/L at both ends (P L/4 at mid-span; P a1/4 read 0.5 of it at
  // a1 = L/5 and held the point load's own statics below its fixed ends).
  const double xq = L * L / 12.0, xP = e.P * a1 * (L - a1) / (2.0 * L);
  const double giro = L * L / (16.0 * EI);  // mid-span rise per t m of end moment
  // One load: w (t/m) with its end moments Mi, Md, and (the finishes) the
  // point load with its own, pi and pd; with the cap, each load's pair
  // never above its own fixed-end moments at both ends: one cap over both
  // let the line load take what the point load left unused and lift the
  // span, so that more finishes read a smaller deflection.
  const auto limita = [](double tope, double& a, double& b) {
    const double s = a + b;
    if (!(s > tope)) return;
    const double k = tope > 0.0 ? tope / s : 0.0;
    a *= k, b *= k;
  };
  auto flecha = [&](double w, double Mi, double Md, double P_simple, double x_P, double pi,
                    double pd) {
    if (tope_empotrado) {
      limita(2.0 * w * xq, Mi, Md);
      limita(2.0 * x_P, pi, pd);
    }
    const double simple = w * libre;
    const double uniforme = w > 0.0 ? FlechaVanoMomentosExtremos(simple, w * L * L, Mi, Md)
                                    : simple - giro * (Mi + Md);
    return uniforme + P_simple - giro * (pi + pd);
  };
  FlechasCarga f;
  f.ppro = flecha(e.ppro, m.izq.ppro, m.der.ppro, 0.0, 0.0, 0.0, 0.0);
  f.stab = flecha(e.stab, m.izq.stab, m.der.stab, 0.0, 0.0, 0.0, 0.0);
  f.conc = flecha(e.conc, m.izq.conc, m.der.conc, fP, xP, m.puntual_izq, m.puntual_der);
  f.sobr = flecha(e.sobr, m.izq.sobr, m.der.sobr, 0.0, 0.0, 0.0, 0.0);
  return f;
}

double FlechaForjadoJuzgada(const EntradaForjado& e, int tt, double L, double a1, double EI,
                            const RaicesServicio& raices, double MuL, double MuR,
                            bool tope_empotrado,
                            const std::function<double(const FlechasCarga&)>& figura,
                            MemoriaFlechasVigas* memoria) {
  const JuicioFlecha j{figura, a1, tope_empotrado, memoria};
  const double baja = figura(FlechasPorCarga(
      e, L, a1, EI,
      MomentosExtremosServicio(e, tt, L, raices.izq, raices.der, MuL, MuR, false, &j),
      tope_empotrado));
  const double W = e.ppro + e.conc, L2 = L * L;
  if (!(L > 0.0)) return baja;
  // A root lifts the span with the cantilever's own loads, a downward tip
  // at its value, and partitions and use on the cantilever and off the
  // span, where they lift it.
  const MomentosCarga raizL = raices.izq_sube + raices.variable_izq;
  const MomentosCarga raizR = raices.der_sube + raices.variable_der;
  const bool raiz_levanta = ((tt == 1 || tt == 2) && raizL.Total() > 0.0) ||
                            ((tt == 1 || tt == 6) && raizR.Total() > 0.0);
  if (!raiz_levanta && (tt == 1 || !(W > 0.0))) return baja;
  constexpr int kEstaciones = 1000;
  const double aP = std::clamp(e.pos_carga, 0.0, L);
  const std::vector<double> lineaP =
      e.P != 0.0 ? LineaElasticaVanoSimpleEI(
                       L,
                       [&](double x) {
                         return x <= aP ? e.P * x * (L - aP) / L : e.P * aP * (L - x) / L;
                       },
                       kEstaciones)
                 : std::vector<double>{};
  // Partitions and use stand where they lift the span most (CTE DB SE
  // 4.3.3.1): the span bare, the cantilevers and the neighbours loaded in
  // the pattern of 2 to 5 spans that lifts it most. Lifted by its own
  // cantilever, their load on the neighbours hogs the continuous end the
  // cantilever's carry-over lowered, and lifts the span further; left on
  // the span they sagged it and hid two thirds of a neighbours' lift.
  const bool libre_izq = tt == 1 || tt == 2, libre_der = tt == 1 || tt == 6;
  std::vector<std::pair<double, double>> usos = MomentosUsoVanoDescargado(
      L, !libre_izq, !libre_der, tt == 3 ? e.luz_adyacente_izq : 0.0,
      tt == 5 ? e.luz_adyacente_der : 0.0, false, tt == 3, tt == 5,
      libre_izq ? raices.unidad_izq : 0.0, libre_der ? raices.unidad_der : 0.0);
  if (usos.empty()) usos.emplace_back(0.0, 0.0);
  // The figure's least (most upward) station, each load by its own line
  // there with its own pair: the line per unit load and per unit end
  // moment at s (w L4/EI and M L2/EI), an end's hogging lifting the span.
  // The span's point load, of no known nature, counts where it lifts.
  const auto subida = [&](const ExtremosServicio& m) {
    double sube = std::numeric_limits<double>::infinity();
    for (int k = 1; k < kEstaciones; ++k) {
      const double s = static_cast<double>(k) / kEstaciones;
      const double y0 = FlechaVanoMomentosExtremosEn(s, 0.0, 0.0);
      const double yi = FlechaVanoMomentosExtremosEn(s, 1.0, 0.0) - y0;
      const double yd = FlechaVanoMomentosExtremosEn(s, 0.0, 1.0) - y0;
      const auto linea = [&](double w, double Mi, double Md) {
        return (w * L2 * L2 * y0 + L2 * (Mi * yi + Md * yd)) / EI;
      };
      FlechasCarga f;
      f.ppro = linea(e.ppro, m.izq.ppro, m.der.ppro);
      f.conc = linea(e.conc, m.izq.conc, m.der.conc);
      if (!lineaP.empty())
        f.conc += std::min(
            (lineaP[static_cast<size_t>(k)] + L2 * (m.puntual_izq * yi + m.puntual_der * yd)) / EI,
            0.0);
      for (const auto& [ui, ud] : usos) {
        f.stab = linea(0.0, e.stab * ui, e.stab * ud);
        f.sobr = linea(0.0, e.sobr * ui, e.sobr * ud);
        sube = std::min(sube, figura(f));
      }
    }
    return sube;
  };
  // The lift takes the supports' elastic moments, and no load's pair is
  // held to its fixed-end moments: that rule keeps a span pushed down from
  // reading below a fixed span's, and held a lifted one level. The joist
  // of 2 to 5 spans is the one whose figure rises most along the span.
  const JuicioFlecha js{figura, a1, false, nullptr, subida};
  const ExtremosServicio m = MomentosExtremosServicio(e, tt, L, raizL, raizR, MuL, MuR, true, &js);
  // A span its neighbours lift: the permanent loads' pair lifts it at mid-span.
  if (!raiz_levanta &&
      1.0 - 4.8 * (m.izq.ppro + m.izq.conc + m.der.ppro + m.der.conc) / (W * L2) > 0.0)
    return baja;
  return FlechaPuntaMayor(baja, std::min(subida(m), 0.0));
}

MomentosCarga MomentosRaizVoladizo(const EntradaForjado& e, double vuelo, double P) {
  MomentosCarga m;
  if (!(vuelo > 0)) return m;
  const double k = vuelo * vuelo / 2.0;
  m.ppro = e.ppro * k, m.stab = e.stab * k, m.conc = e.conc * k + P * vuelo, m.sobr = e.sobr * k;
  return m;
}

FlechasCarga FlechasPuntaVoladizo(const EntradaForjado& e, double vuelo, double P, double L,
                                  double EI_raiz, double EI_vano, const MomentosCarga& otro,
                                  bool lejano_continuo, bool uso_en_vano, int viga,
                                  double a_puntual) {
  const double c = vuelo;
  // The span's point load turns the root back by its simple rotations at
  // this end and the far one: P a b (L + b)/(6 L) and P a b (L + a)/(6 L),
  // a from this root. Only a downward one, and only under the rise.
  double giro_P_cerca = 0.0, giro_P_lejos = 0.0;
  if (uso_en_vano && a_puntual > 0.0 && a_puntual < L && e.P > 0.0) {
    const double a = a_puntual, b = L - a;
    giro_P_cerca = e.P * a * b * (L + b) / (6.0 * L);
    giro_P_lejos = e.P * a * b * (L + a) / (6.0 * L);
  }
  // Lifted beside a continuous far end, the root turns as the joist `viga`
  // turns it (GiroRaizSubidaLejanoContinuoEI, neighbours as long as the
  // span): each permanent load with every span loaded, each load placed
  // on the span alone with the spans beyond a bare neighbour loaded as
  // the far support hogs least. Free or clamped is no bound there.
  const auto subida = [&](double w, double Pc, double g, double giro_cerca_mas = 0.0,
                          double giro_lejos_mas = 0.0) -> std::optional<GiroRaizSubida> {
    if (!lejano_continuo || !uso_en_vano || viga < 0) return std::nullopt;
    const double giro_vano = g * L * L * L / 24.0;
    const std::vector<GiroRaizSubida> v = GiroRaizSubidaLejanoContinuoEI(
        c, w, Pc, L, 0.0, g, giro_vano + giro_cerca_mas, giro_vano + giro_lejos_mas);
    if (static_cast<size_t>(viga) >= v.size()) return std::nullopt;
    return v[static_cast<size_t>(viga)];
  };
  // One load: w on the cantilever (t/m), Pc at its tip, g on the span
  // turning the root back, M_otro at the far end.
  auto punta = [&](double w, double Pc, double g, double M_otro, double giro_cerca_mas = 0.0,
                   double giro_lejos_mas = 0.0) {
    const double propia = c * c * c * (c * w / 8.0 + Pc / 3.0);
    const double giro_vano = g * L * L * L / 24.0;
    if (const auto t = subida(w, Pc, g, giro_cerca_mas, giro_lejos_mas))
      return ForjDivide(propia, EI_raiz) + c * ForjDivide(t->todos, EI_vano);
    if (lejano_continuo && !uso_en_vano) {
      // Dropped, the root turns as the continuous joist turns it (neighbours
      // as long as the span): with the span loaded, the far support's elastic
      // moment of the joist of 2 to 5 spans that hogs it most, the root
      // carried over; with the span bare, the neighbour loaded.
      const double M = w * c * c / 2.0 + Pc * c;
      double M_lejos = MomentoContinuoVanoDescargado(L, L, w, M, false);
      if (g > 0.0) {
        ExtremosFlechaContinua x;
        x.raiz_izq = M / g;
        M_lejos = g * MomentosFlechaVanoContinuo(L, false, true, 0.0, 0.0, false, false, false, x)
                          .permanente_sube_der;
      }
      const GiroRaizContinuo t =
          GiroRaizVoladizoLejanoContinuoEI(c, w, Pc, L, M_lejos, M_lejos, giro_vano);
      return ForjDivide(propia, EI_raiz) + c * ForjDivide(t.cargado, EI_vano);
    }
    const double giro = GiroRaizVoladizoEI(c, w, Pc, L, M_otro, giro_vano + giro_cerca_mas,
                                           giro_vano + giro_lejos_mas, lejano_continuo);
    return ForjDivide(propia, EI_raiz) + c * ForjDivide(giro, EI_vano);
  };
  // A variable load on the span alone lifts the tip, the more at the
  // restraint's bound that turns the root the most.
  auto sube = [&](double g) {
    if (const auto t = subida(0.0, 0.0, g)) return c * ForjDivide(t->uso, EI_vano);
    const double giro_vano = g * L * L * L / 24.0;
    const GiroRaizCotas t = ElevacionPuntaVoladizoEI(c, giro_vano, giro_vano, lejano_continuo);
    return ForjDivide(std::min(t.simple, t.empotrado), EI_vano);
  };
  FlechasCarga f;
  f.ppro = punta(e.ppro, 0.0, e.ppro, otro.ppro);
  f.conc = punta(e.conc, P, e.conc, otro.conc, giro_P_cerca, giro_P_lejos);
  f.stab = uso_en_vano ? sube(e.stab) : punta(e.stab, 0.0, 0.0, otro.stab);
  f.sobr = uso_en_vano ? sube(e.sobr) : punta(e.sobr, 0.0, 0.0, otro.sobr);
  return f;
}

FlechaVoladizoForjado FlechaPuntaForjado(const EntradaForjado& e, double vuelo, double P,
                                         double L, const SeccionRaizForjado& raiz,
                                         double EI_vano, double vuelo_otro, double P_otro,
                                         bool lejano_continuo, double limite_activa,
                                         const std::array<double, 11>& es,
                                         const std::string& fuente, bool izquierda) {
  FlechaVoladizoForjado v;
  if (!(vuelo > 0)) return v;
  const double a_puntual = izquierda ? e.pos_carga : L - e.pos_carga;
  v.hay = true;
  const InerciasNegativoT s =
      InerciasNegativoSeccionT(raiz.sf, raiz.As_sup, raiz.r_sup, raiz.As_inf, raiz.r_inf, fuente);
  // The root cracks under the most it hogs: an upward tip load, its nature
  // not asked, may be absent (CTE DB SE table 4.1).
  const double Ms = MomentosRaizVoladizo(e, vuelo, std::max(P, 0.0)).Total();
  v.Ie = InerciaBranson(s.Ib, s.If, s.Mf, Ms);
  const double d = raiz.sf.h - raiz.r_sup;
  v.lambda = 1.0 / (1.0 + 50.0 * ForjDivide(raiz.As_inf, raiz.sf.bw * d));
  const double EI_raiz = raiz.E * v.Ie;
  const MomentosCarga otro = MomentosRaizVoladizo(e, vuelo_otro, P_otro);
  // The use load where it is most unfavourable (CTE DB SE 4.3.3.1): on the
  // cantilever and off the span, which drops the tip, or on the span and
  // off the cantilever, which lifts it; each figure the larger by size.
  const FlechasCarga baja =
      FlechasPuntaVoladizo(e, vuelo, P, L, EI_raiz, EI_vano, otro, lejano_continuo, false);
  // Under the drop an upward tip load may be absent too, this one's (it
  // holds its own tip up) or the far one's (it eases the far root that
  // turns this one down): the worse with them present and absent.
  const bool sube_alguna = P < 0.0 || (vuelo_otro > 0.0 && P_otro < 0.0);
  const FlechasCarga baja_sin =
      sube_alguna ? FlechasPuntaVoladizo(e, vuelo, std::max(P, 0.0), L, EI_raiz, EI_vano,
                                         MomentosRaizVoladizo(e, vuelo_otro, std::max(P_otro, 0.0)),
                                         lejano_continuo, false)
                  : baja;
  // Under the rise a downward tip load, its nature not asked, may be absent
  // (CTE DB SE table 4.1): present it would hold the tip down, this one by
  // its own bending and its root's turn, the far one by turning this root
  // to drop it. An upward one adds and stays whole.
  // Beside a continuous far end each joist of 2 to 5 spans lifts it by its
  // own turns, and each figure takes the joist where it rises most.
  double activa = std::numeric_limits<double>::infinity(), casi = activa;
  for (int viga = lejano_continuo ? 0 : -1; viga < (lejano_continuo ? 4 : 0); ++viga) {
    const FlechasCarga alza = FlechasPuntaVoladizo(
        e, vuelo, std::min(P, 0.0), L, EI_raiz, EI_vano,
        MomentosRaizVoladizo(e, vuelo_otro, std::min(P_otro, 0.0)), lejano_continuo, true, viga,
        a_puntual);
    activa = std::min(activa, FlechaActivaForjado(alza, v.lambda, es));
    casi = std::min(casi, FlechaCasiPermanenteForjado(alza, v.lambda, es));
  }
  v.activa = FlechaPuntaMayor(FlechaPuntaMayor(FlechaActivaForjado(baja, v.lambda, es),
                                               FlechaActivaForjado(baja_sin, v.lambda, es)),
                              activa);
  v.casi_permanente =
      FlechaPuntaMayor(FlechaPuntaMayor(FlechaCasiPermanenteForjado(baja, v.lambda, es),
                                        FlechaCasiPermanenteForjado(baja_sin, v.lambda, es)),
                       casi);
  v.limite_activa = limite_activa;
  v.limite_casi = 2.0 * vuelo / 300.0;
  v.activa_excede = std::fabs(v.activa) > v.limite_activa;
  v.casi_excede = std::fabs(v.casi_permanente) > v.limite_casi;
  // A permanent line load's own tip deflection per t/m, on the span, this
  // cantilever and the far one.
  EntradaForjado unidad = e;
  unidad.ppro = 1.0, unidad.conc = unidad.stab = unidad.sobr = 0.0;
  v.permanente_unitaria =
      FlechasPuntaVoladizo(unidad, vuelo, 0.0, L, EI_raiz, EI_vano,
                           MomentosRaizVoladizo(unidad, vuelo_otro, 0.0), lejano_continuo, false)
          .ppro;
  unidad.sobr = 1.0;
  v.sube_permanente_unitaria = v.sube_uso_unitaria = std::numeric_limits<double>::infinity();
  for (int viga = lejano_continuo ? 0 : -1; viga < (lejano_continuo ? 4 : 0); ++viga) {
    const FlechasCarga u =
        FlechasPuntaVoladizo(unidad, vuelo, 0.0, L, EI_raiz, EI_vano,
                             MomentosRaizVoladizo(unidad, vuelo_otro, 0.0), lejano_continuo, true,
                             viga);
    v.sube_permanente_unitaria = std::min(v.sube_permanente_unitaria, u.ppro);
    v.sube_uso_unitaria = std::min(v.sube_uso_unitaria, u.sobr);
  }
  if (a_puntual > 0.0 && a_puntual < L) {
    EntradaForjado t = e;
    t.ppro = t.conc = t.stab = t.sobr = 0.0, t.P = 1.0;
    v.sube_puntual_unitaria = std::numeric_limits<double>::infinity();
    for (int viga = lejano_continuo ? 0 : -1; viga < (lejano_continuo ? 4 : 0); ++viga)
      v.sube_puntual_unitaria =
          std::min(v.sube_puntual_unitaria,
                   FlechasPuntaVoladizo(t, vuelo, 0.0, L, EI_raiz, EI_vano, MomentosCarga{},
                                        lejano_continuo, true, viga, a_puntual)
                       .conc);
  }
  return v;
}

std::optional<std::string> CotaFichaDeBarras(const EntradaForjado& e, const ResultadoForjado& r) {
  if (!r.calculado || e.ficha || e.tipo_forjado != kArmado || !e.positivo_barras ||
      !e.cortante_armadura || e.fuerzas_dadas || e.tipo_tramo != 1 || !(r.Modulo > 0))
    return std::nullopt;
  // The sheet's figures are per metre of floor, kN and m: t x 10 over b.
  const double k = 10.0 / r.b;
  EntradaForjado f = e;
  f.ficha = true;
  f.txf_rig = r.InerciaBruta * r.Modulo * k;
  f.txf_rigfis = r.InerciaFisurada * r.Modulo * k;
  f.txf_mop = r.MomentoFisuracion * k;
  f.txf_mom_ult = r.MuVano * k;
  f.txf_cort3 = (r.VcuDer + r.Vsu) * k;
  f.txf_ras = f.txf_cort3;
  const ResultadoForjado s = CalcForjado(f);
  const std::string que = "span " + FormatoDec2Punto(r.L) + " m, E Ih " +
                          FormatoDec2Punto(f.txf_rig) + ", E Ifis " +
                          FormatoDec2Punto(f.txf_rigfis) + ", Mo' " + FormatoDec2Punto(f.txf_mop);
  if (!s.calculado)
    return que + ": the sheet of the bar run's own figures is refused (message " +
           std::to_string(s.rechazo.msg) + ")";
  if (std::fabs(s.FlechaActiva - r.FlechaActiva) > 0.005 * std::fabs(r.FlechaActiva) + 1e-7)
    return que + ": the sheet's active deflection " + FormatoDec2Punto(100.0 * s.FlechaActiva) +
           " cm against the bar run's " + FormatoDec2Punto(100.0 * r.FlechaActiva) + " cm";
  return std::nullopt;
}

namespace {

// The stiffest E Ie a span of the typed floor may have in service, for a
// sound lift: the modulus of EHE art. 39.6 at fcm = fck + 8 (times the
// typed concrete factor), Branson's inertia (EHE art. 50.2.2.2) of the
// typed section (web, spacing, topping, depth: the T-section, or with
// `tipo_seccion` 1 the web's rectangle the rib floor models its rib by)
// with its typed bottom bars at the service moment `Ma` of the bound's own
// statics, never less cracked than the window may read it. A continuous
// end may soften the span to no less than the web's gross inertia. A
// sheet gives its gross E Ih; bars the floor does not give leave the
// gross section.
double RigidezSubidaForjado(const EntradaForjado& e, double factor_modulo, double Ma,
                            int tipo_seccion) {
  const double bw = e.ancho_vigueta / 100.0, h = e.canto / 100.0;
  const double b = tipo_seccion == 1 ? bw : e.intereje / 100.0;
  if (e.ficha) return e.intereje / 100.0 * e.txf_rig / 10.0;
  const ModuloFlecha m = ModuloDeformacionFlecha(e.fck, factor_modulo);
  SeccionFlecha sf{static_cast<float>(b),  static_cast<float>(h),
                   static_cast<float>(e.recub), static_cast<float>(e.fck),
                   static_cast<float>(bw), static_cast<float>(e.capa / 100.0),
                   static_cast<float>(e.intereje / 100.0)};
  sf.ehe = e.ehe;
  double As = 0.0;
  if (e.fuerzas_dadas) {
    As = ForjDivide(e.fuerza_inferior, e.fyd);
  } else if (e.positivo_barras) {
    for (int i = 0; i < 3; ++i)
      if (i == 0 || e.inferior[i].activo)
        As += AreaBarras(e.inferior[i].num, e.inferior[i].diametro, 1.0f);
  } else {
    // A span given by its moment holds the steel that moment means: its
    // capacity is the typed moment at the weighted factor gm (the window's
    // own reading; the largest load factor where the floor gives none), and
    // a yielding section's lever stays above 0.75 d, d to the typed cover
    // (0.8 h where none is typed). Read bare, the bound would be a softer
    // joist than the one the typed moment gives; at the largest factor over
    // 0.6 h it was a stiffer one than any that moment means.
    const double kb = e.por_metro ? b : 1.0;
    const double gm =
        e.coef_may_ponderado > 0.0 ? e.coef_may_ponderado : std::max(e.gamma_g, e.gamma_q);
    const double Md = gm * kb * e.momento_dado / 1000.0 * (e.sistema_si ? 100.0 : 1.0);
    const double d = e.recub > 0.0 ? h - e.recub : 0.8 * h;
    // An existing floor's entry leaves fyd to its calculation: the new
    // design's partial factor, never below an existing one's, the more steel.
    const double fyd = e.fyd > 0.0 ? e.fyd : e.fyk / 1.15;
    if (fyd > 0.0 && d > 0.0) As = std::max(Md / (0.75 * d * fyd), 0.0);
  }
  constexpr double kAceroNulo = 1e-10;  // m2
  const auto c = CalcFlecha(ConModulo(sf, m), tipo_seccion == 1 ? 1 : 2, std::max(As, kAceroNulo), 0.0,
                            std::max(Ma, 0.0), 0.0, kForjFuente);
  const double Ie = As > kAceroNulo ? InerciaBranson(c.Ib, c.If, c.Mf, Ma) : c.Ib;
  const double Ialma = bw * h * h * h / 12.0;
  return m.E * (e.tipo_tramo == 1 ? Ie : std::max(Ie, Ialma));
}

// The span's service moment at mid-span, never above the true one: the
// typed line loads over the span less the mean of its ends, the roots
// (cantilevers vI, vD) with every load and downward tip, a continuous end
// at the most it may hold, the larger span's w L2/8 of the typed
// neighbours and itself (a support moment lies between its sides'
// fixed-end ones).
double MomentoServicioSubida(const EntradaForjado& e, double vI, double vD) {
  const double L = e.luz, S = e.ppro + e.conc + e.stab + e.sobr;
  const double Mraices = S * (vI * vI + vD * vD) / 2.0 + std::max(e.P_voladizo_izq, 0.0) * vI +
                         std::max(e.P_voladizo_der, 0.0) * vD;
  const double Lmax = std::max({L, e.luz_adyacente_izq, e.luz_adyacente_der});
  return S * L * L / 8.0 -
         (Mraices + (e.tipo_tramo == 1 ? 0.0 : S * Lmax * Lmax / 8.0)) / 2.0;
}

// The least E I a section of the typed floor may have in service: the
// modulus of fck alone (EHE art. 39.6 as the precast floor reads it, never
// above the rib's at fcm), times the typed factor where it lowers it, over
// the cracked inertia of the web's rectangle with the typed bars `As` (m2)
// at their least depth (the thickest cover the boxes allow, the bar, 12 mm
// of what may lie above it); no compression steel and no flange, which
// only stiffen it, and Branson's inertia never falls below the cracked
// one. 0 where no steel or depth is known.
double RigidezMinimaForjado(const EntradaForjado& e, double factor_modulo, double As,
                            double fi_mm) {
  const double bw = e.ancho_vigueta / 100.0, h = e.canto / 100.0;
  const double r = std::max(e.recub, e.recub_nominal + 0.012 + fi_mm / 1000.0);
  if (!(As > 0.0) || !(bw > 0.0) || !(h - r > 0.0)) return 0.0;
  SeccionFlecha sf{static_cast<float>(bw), static_cast<float>(h), static_cast<float>(r),
                   static_cast<float>(e.fck), static_cast<float>(bw), 0.0f, 0.0f};
  sf.ehe = e.ehe;
  const auto c = CalcFlecha(sf, 1, As, 0.0, 0.0, 0.0, kForjFuente);
  return std::min(1.0, factor_modulo) * c.Ec * c.If;
}

}  // namespace

std::optional<std::string> CotaFlechaPuntaVoladizoForjado(const EntradaForjado& e,
                                                          const ResultadoForjado& r,
                                                          double factor_modulo,
                                                          int tipo_seccion) {
  const int tt = e.tipo_tramo;
  const double L = e.luz;
  if (!r.calculado || e.ficha || e.tipo_forjado != kArmado || e.fuerzas_dadas ||
      !(tt == 1 || tt == 2 || tt == 6) || !(L > 0.0))
    return std::nullopt;
  const auto vuelo = [](bool hay, double v) { return hay ? std::max(v, 0.0) : 0.0; };
  const double vI = tt != 6 ? vuelo(e.voladizo_izq, e.long_voladizo_izq) : 0.0;
  const double vD = tt != 2 ? vuelo(e.voladizo_der, e.long_voladizo_der) : 0.0;
  if (!(vI > 0.0 || vD > 0.0)) return std::nullopt;
  // The span's stiffest E I lifts the tip least where the span turns the
  // root back; its least where the roots turn it on.
  const double EIv_max =
      RigidezSubidaForjado(e, factor_modulo, MomentoServicioSubida(e, vI, vD), tipo_seccion);
  double As_inf = 0.0, fi_inf = 0.0;
  if (e.positivo_barras)
    for (int i = 0; i < 3; ++i)
      if (i == 0 || e.inferior[i].activo) {
        As_inf += AreaBarras(e.inferior[i].num, e.inferior[i].diametro, 1.0f);
        fi_inf = std::max(fi_inf, e.inferior[i].diametro);
      }
  // A continuous end cracks the span's inertia to no less than 3/4 of its
  // mid-span's (the support's quarter at least none).
  const double EIv_min =
      (tt == 1 ? 1.0 : 0.75) * RigidezMinimaForjado(e, factor_modulo, As_inf, fi_inf);
  if (!(EIv_max > 0.0)) return std::nullopt;
  // The active weights with the use load's psi2 of the typed category.
  std::array<double, 11> es = e.escalones;
  if (!e.uso.empty()) es[5] = 100.0 * CoefPsiUso(e.uso[0]).psi2;
  for (bool izq : {true, false}) {
    const double c = izq ? vI : vD;
    const FlechaVoladizoForjado& v = izq ? r.FlechaVueloIzq : r.FlechaVueloDer;
    const GrupoBarras& sup = (izq ? e.sup_izq : e.sup_der)[0];
    if (!(c > 0.0) || !v.hay || !sup.activo || !(sup.num > 0) || !(sup.diametro > 0)) continue;
    // The root's least E I: its first layer of top bars alone, the web
    // compressed.
    const double EIr_min = RigidezMinimaForjado(
        e, factor_modulo, AreaBarras(sup.num, sup.diametro, 1.0f), sup.diametro);
    if (!(EIr_min > 0.0)) continue;
    // Under the rise: the permanent loads on the whole floor, the
    // partitions and the use load on the span alone, the span's downward
    // point load as typed; a downward tip load may be absent, an upward
    // one only lifts more.
    const double a = izq ? e.pos_carga : L - e.pos_carga;
    const bool en_vano = e.P > 0.0 && e.pos_carga > 0.0 && e.pos_carga < L;
    const SubidaPuntaUnitaria u =
        SubidaPuntaVoladizoUnitaria(tt, L, c, tt == 1 ? (izq ? vD : vI) : 0.0, a);
    FlechasCarga raiz, vano;
    raiz.ppro = e.ppro * u.raiz, raiz.conc = e.conc * u.raiz;
    vano.ppro = e.ppro * u.vano_permanente;
    vano.conc = e.conc * u.vano_permanente + (en_vano ? e.P * u.vano_puntual : 0.0);
    vano.stab = e.stab * u.vano_uso, vano.sobr = e.sobr * u.vano_uso;
    // The creep factor 1/(1 + 50 rho') of the root, its bottom bars
    // compressed: between their ratio at the root's least depth and 1; the
    // weights are linear in it, so the end that lifts least.
    const double d_raiz = e.canto / 100.0 - std::max(e.recub, e.recub_nominal + 0.012 +
                                                                  sup.diametro / 1000.0);
    const double lam_min =
        As_inf > 0.0 && d_raiz > 0.0
            ? 1.0 / (1.0 + 50.0 * As_inf / (e.ancho_vigueta / 100.0 * d_raiz))
            : 0.0;
    const auto cota = [&](const std::function<double(const FlechasCarga&, double)>& peso) {
      double f = -std::numeric_limits<double>::infinity();
      for (const double lam : {lam_min, 1.0}) {
        const double Fr = peso(raiz, lam), Fv = peso(vano, lam);
        if (Fv > 0.0 && !(EIv_min > 0.0)) return 0.0;
        f = std::max(f, Fr / EIr_min + Fv / (Fv < 0.0 ? EIv_max : EIv_min));
      }
      return f;
    };
    const double sube_activa = cota([&](const FlechasCarga& x, double lam) {
      return FlechaActivaForjado(x, lam, es);
    });
    const double sube_casi = cota([&](const FlechasCarga& x, double lam) {
      return FlechaCasiPermanenteForjado(x, lam, es);
    });
    for (const auto& [ventana, modelo, que] :
         {std::tuple{v.activa, sube_activa, "active"},
          std::tuple{v.casi_permanente, sube_casi, "quasi-permanent"}})
      if (modelo < 0.0 && std::fabs(ventana) < 0.995 * std::fabs(modelo))
        return std::string(izq ? "left" : "right") + " cantilever " + FormatoDec2Punto(c) +
               " m: its tip's " + que + " deflection " + FormatoDec2Punto(1000.0 * ventana) +
               " mm, smaller by size than its lift under the span's loads " +
               FormatoDec2Punto(1000.0 * modelo) + " mm (span " + FormatoDec2Punto(L) +
               " m, situation " + std::to_string(tt) + ")";
  }
  return std::nullopt;
}

std::optional<std::string> CotaSubidaVoladizosForjado(const EntradaForjado& e,
                                                      const ResultadoForjado& r,
                                                      double factor_modulo, int tipo_seccion) {
  const int tt = e.tipo_tramo;
  const double L = e.luz;
  const bool flecha = e.ficha || e.tipo_forjado == kArmado;
  if (!r.calculado || !flecha || !(tt == 1 || tt == 2 || tt == 6) || !(L > 0.0))
    return std::nullopt;
  const auto vuelo = [](bool hay, double v) { return hay ? std::max(v, 0.0) : 0.0; };
  const double vI = tt != 6 ? vuelo(e.voladizo_izq, e.long_voladizo_izq) : 0.0;
  const double vD = tt != 2 ? vuelo(e.voladizo_der, e.long_voladizo_der) : 0.0;
  if (!(vI > 0.0 || vD > 0.0)) return std::nullopt;
  const double L2 = L * L;
  const auto raices = [&](double w) { return w * (vI * vI + vD * vD) / 2.0; };
  const double EI =
      RigidezSubidaForjado(e, factor_modulo, MomentoServicioSubida(e, vI, vD), tipo_seccion);
  if (!(EI > 0.0)) return std::nullopt;
  // An end span's continuous end in the beam of two equal spans, the
  // three-moment equation with the root M0 at the free end: k w L2 - M0/4,
  // k 1/8 with the neighbour loaded as the span, 1/16 with the span bare.
  const auto con_apoyo = [&](double k, double w, double M0) {
    return M0 + (tt == 1 ? 0.0 : k * w * L2 - M0 / 4.0);
  };
  const auto medio = [&](double w_vano, double M) {
    return (5.0 * w_vano * L2 * L2 / 384.0 - M * L2 / 16.0) / EI;
  };
  FlechasCarga f;
  f.ppro = medio(e.ppro, con_apoyo(1.0 / 8.0, e.ppro, raices(e.ppro)));
  f.conc = medio(e.conc, con_apoyo(1.0 / 8.0, e.conc,
                                   raices(e.conc) + std::max(e.P_voladizo_izq, 0.0) * vI +
                                       std::max(e.P_voladizo_der, 0.0) * vD));
  f.stab = medio(0.0, con_apoyo(1.0 / 16.0, e.stab, raices(e.stab)));
  f.sobr = medio(0.0, con_apoyo(1.0 / 16.0, e.sobr, raices(e.sobr)));
  // The active weights (EHE art. 50.2.2.3, CTE DB SE 4.3.3.1) with the use
  // load's psi2 of the typed category, each load's creep lambda (2 - xi).
  // lambda = 1/(1 + 50 rho'): an isolated joist has no compressed bars at
  // its mid-span section (1); a continuous end's bottom bars are, so there
  // it may fall to their 1/(1 + 50 rho). The weights are linear in lambda:
  // the lift at the end of that range that lifts least.
  std::array<double, 11> es = e.escalones;
  if (!e.uso.empty()) {
    const CoefPsi psi = CoefPsiUso(e.uso[0]);
    es[5] = 100.0 * psi.psi2;
  }
  double lam_min = 1.0;
  if (tt != 1 && e.positivo_barras && !e.ficha && !e.fuerzas_dadas) {
    double As = 0.0;
    for (int i = 0; i < 3; ++i)
      if (i == 0 || e.inferior[i].activo)
        As += AreaBarras(e.inferior[i].num, e.inferior[i].diametro, 1.0f);
    lam_min = 1.0 / (1.0 + 50.0 * ForjDivide(As, e.ancho_vigueta / 100.0 *
                                                   (e.canto / 100.0 - e.recub)));
  } else if (tt != 1) {
    lam_min = 0.0;
  }
  const auto activa = [&](double lam) {
    const PesosFlechaActiva p = PesosFlechaActivaPlanta(f.ppro, f.stab, f.conc, f.sobr, es, lam, 1.0);
    return p.permanente + p.uso;
  };
  const double sube = std::max(activa(lam_min), activa(1.0));
  if (!(sube < 0.0) || std::fabs(r.FlechaActiva) >= 0.995 * std::fabs(sube)) return std::nullopt;
  return "span " + FormatoDec2Punto(L) + " m, cantilevers " + FormatoDec2Punto(vI) + " and " +
         FormatoDec2Punto(vD) + " m: active deflection " +
         FormatoDec2Punto(1000.0 * r.FlechaActiva) + " mm, smaller by size than the roots' lift at mid-span " +
         FormatoDec2Punto(1000.0 * sube) + " mm";
}

std::optional<double> CoefPuntasVoladizo(const ResultadoForjado& r) {
  std::optional<double> c;
  const auto razon = [](double limite, double f) {
    return f == 0.0 ? 1e9 : limite / std::fabs(f);
  };
  for (const FlechaVoladizoForjado* v : {&r.FlechaVueloIzq, &r.FlechaVueloDer}) {
    if (!v->hay) continue;
    const double k = std::min(razon(v->limite_activa, v->activa),
                              razon(v->limite_casi, v->casi_permanente));
    c = c ? std::min(*c, k) : k;
  }
  return c;
}

bool PuntaAlzada(const FlechaVoladizoForjado& v) {
  return v.hay && (v.permanente_unitaria < 0.0 || v.activa < 0.0 || v.casi_permanente < 0.0);
}

double FlechaActivaForjado(const FlechasCarga& f, double mu, const std::array<double, 11>& es) {
  // Each load's deflection weighted as the floor's active weights take its
  // share of a whole of one.
  const PesosFlechaActiva p = PesosFlechaActivaPlanta(f.ppro, f.stab, f.conc, f.sobr, es, mu, 1.0);
  return p.permanente + p.uso;
}

double FlechaCasiPermanenteForjado(const FlechasCarga& f, double mu,
                                   const std::array<double, 11>& es) {
  return (1 + mu * (2 - es[7])) * f.ppro + (1 + mu * (2 - es[8])) * f.stab +
         (1 + mu * (2 - es[9])) * f.conc + (1 + mu * (2 - es[10])) * f.sobr * es[5] / 100.0;
}

double FlechaFrecuenteForjado(const FlechasCarga& f, const std::array<double, 11>& es) {
  return f.ppro + f.stab + f.conc + f.sobr * (es[5] + es[6]) / 100.0;
}

Aviso ValidaBaseForjado(const EntradaForjado& e, int msg_seccion) {
  const std::vector<double> todos = {
      e.ancho_vigueta, e.intereje, e.capa, e.canto, e.mallas[0].diametro, e.mallas[0].separacion,
      e.mallas[1].diametro, e.mallas[1].separacion, e.luz, e.pos_carga, e.luz_adyacente_izq,
      e.luz_adyacente_der, e.apoyo_izq, e.apoyo_der, e.long_macizado_izq, e.long_macizado_der,
      e.long_voladizo_izq, e.long_voladizo_der, e.ppro, e.conc, e.sobr, e.stab, e.P,
      e.P_voladizo_izq, e.P_voladizo_der, e.momento_dado, e.cortante_dado, e.cercos.num,
      e.cercos.diametro, e.sep_cercos, e.txf_mom_ult, e.txf_cort3, e.txf_ras, e.txf_rig,
      e.txf_rigfis, e.txf_mop, e.txf_mo, e.txf_mo2, e.fck, e.fyk, e.fcd, e.fyd, e.gamma_c,
      e.gamma_g, e.gamma_q, e.coef_may_ponderado, e.recub, e.fuerza_sup_izq[0],
      e.fuerza_sup_izq[1], e.fuerza_sup_der[0], e.fuerza_sup_der[1], e.fuerza_inferior,
      e.fuerza_cercos, e.angulo_incl, e.fuerza_incl[0], e.fuerza_incl[1], e.sep_incl[0],
      e.sep_incl[1]};
  for (double v : todos)
    if (!std::isfinite(v) || std::fabs(v) > 1e9) return ForjRefusa(kRechazoValor, 0);
  for (const auto* gs : {&e.sup_izq, &e.sup_der})
    for (const auto& g : *gs)
      if (!std::isfinite(g.num) || !std::isfinite(g.diametro)) return ForjRefusa(kRechazoValor, 0);
  for (const auto& g : e.inferior)
    if (!std::isfinite(g.num) || !std::isfinite(g.diametro)) return ForjRefusa(kRechazoValor, 0);
  for (double v : e.escalones)
    if (!std::isfinite(v)) return ForjRefusa(kRechazoValor, 0);

  // The concrete has no cover for its exposure: no check at all, under
  // either edition.
  if (e.recub_no) return ForjRefusa(kRechazoDurabilidad, 0);
  if (e.fck <= 0) return ForjRefusa(kRechazoHormigon, e.fck);
  if (e.fcd <= 0) return ForjRefusa(kRechazoHormigon, e.fcd);
  if (e.luz <= 0) return ForjRefusa(kRechazoLuz, e.luz);
  if (std::fabs(e.pos_carga) > e.luz) return ForjRefusa(kRechazoLuz, e.pos_carga);
  if (e.fyd <= 0) return ForjRefusa(kRechazoValor, e.fyd);
  // Load factors are positive (one below zero would turn every demand),
  // and so is the cover to the bars' axis.
  for (double g : {e.gamma_c, e.gamma_g, e.gamma_q})
    if (!(g > 0)) return ForjRefusa(kRechazoValor, g);
  if (e.recub < 0) return ForjRefusa(kRechazoValor, e.recub);
  // Compared in cm, where both are typed, so 3.6 cm against 0.036 m is equal.
  if (e.canto <= 100.0 * e.recub + 1e-9) return ForjRefusa(kRechazoCanto, e.canto);
  if (e.ancho_vigueta <= 0) return ForjRefusa(msg_seccion, e.ancho_vigueta);
  if (e.intereje <= 0) return ForjRefusa(msg_seccion, e.intereje);
  if (e.capa <= 0 || e.capa >= e.canto) return ForjRefusa(msg_seccion, e.capa);
  const double d = e.canto / 100.0 - e.recub;
  const double apoyos = e.apoyo_izq / 200.0 + e.apoyo_der / 200.0 + 2.0 * d;
  if (apoyos >= e.luz) return ForjRefusa(kRechazoApoyos, apoyos);
  const double S = e.ppro + e.conc + e.sobr + e.stab;
  if (S <= 0) return ForjRefusa(kRechazoCargas, S);
  const double q = (e.sobr + e.stab) * e.gamma_q + (e.ppro + e.conc) * e.gamma_g;
  if (q <= 0) return ForjRefusa(kRechazoCargas, q);
  if (!(e.coef_may_ponderado > 0)) return ForjRefusa(kRechazoValor, e.coef_may_ponderado);
  for (const auto& m : e.mallas)
    if (m.separacion <= 0) return ForjRefusa(kRechazoMalla, m.separacion);
  return {};
}

EntradaForjado EntradaSegunFicha(const EntradaForjado& e) {
  EntradaForjado f = e;
  if (!f.ficha) return f;
  f.positivo_barras = false;
  f.cortante_armadura = false;
  f.inclinadas = false;
  f.por_metro = true;
  return f;
}

Aviso ValidaForjado(const EntradaForjado& dada) {
  const EntradaForjado e = EntradaSegunFicha(dada);
  if (Aviso base = ValidaBaseForjado(e, kRechazoSeccion); base.msg != 0) return base;
  if (e.cortante_armadura && e.sep_cercos <= 0) return ForjRefusa(kRechazoCercos, e.sep_cercos);
  // Bent-up bars: the method's 1/tan(alpha) holds between 45 and 90
  // degrees, the range EHE admits for shear reinforcement.
  if (e.cortante_armadura && e.inclinadas) {
    for (double s : e.sep_incl)
      if (!(s > 0)) return ForjRefusa(kRechazoSepInclinadas, s);
    if (!(e.angulo_incl >= 45.0 && e.angulo_incl <= 90.0))
      return ForjRefusa(kRechazoAnguloInclinadas, e.angulo_incl);
  }
  if (e.positivo_barras && e.fuerzas_dadas) {
    if (!(e.fuerza_inferior > 0)) return ForjRefusa(kRechazoInferior, 0);
    if (!ContinuaDentroDeInferior(e)) return ForjRefusa(kRechazoValor, e.fuerza_inferior_continua);
  } else if (e.positivo_barras) {
    double T = ForjFuerzaGrupo(e.inferior[0].activo ? e.inferior[0]
                                                    : GrupoBarras{true, e.inferior[0].num,
                                                                  e.inferior[0].diametro},
                               1.0);
    for (int i = 1; i < 3; ++i) T += ForjFuerzaGrupo(e.inferior[i], 1.0);
    if (T <= 0) return ForjRefusa(kRechazoInferior, 0);
  } else if (!e.ficha && e.momento_dado <= 0) {
    return ForjRefusa(kRechazoMomento, e.momento_dado);
  }
  if (!e.cortante_armadura && !e.ficha && e.cortante_dado <= 0)
    return ForjRefusa(kRechazoCortante, e.cortante_dado);
  if (e.ficha) {
    std::vector<double> usados = {e.txf_mom_ult, e.txf_cort3, e.txf_ras,
                                  e.txf_rig,     e.txf_rigfis, e.txf_mop};
    if (e.tipo_forjado != kArmado) {
      usados.push_back(e.txf_mo);
      usados.push_back(e.txf_mo2);
    }
    for (double v : usados)
      if (v <= 0) return ForjRefusa(kRechazoFicha, v);
  }
  if (!e.uso.empty() && !UsoForjadoValido(e.uso)) return Aviso{kRechazoUso, {}};
  return {};
}

ResultadoForjado CalcForjado(const EntradaForjado& dada) {
  ResultadoForjado r;
  const EntradaForjado e = EntradaSegunFicha(dada);
  r.rechazo = ValidaForjado(e);
  if (r.rechazo.msg != 0) return r;
  if (e.tipo_tramo < 1 || e.tipo_tramo > 6 || e.tipo_forjado < 1 || e.tipo_forjado > 3 ||
      e.tipo_tabiqueria < 1 || e.tipo_tabiqueria > 3)
    throw AppError(err::Subscript, DescripcionError(err::Subscript), kForjFuente);
  auto avisa = [&r](int n) { r.avisos.push_back(Aviso{n, {}}); };
  const int tt = e.tipo_tramo;
  const double fcd = e.fcd, fyd = e.fyd, gm = e.coef_may_ponderado;
  r.CoefFcd = e.ehe == 1998 ? 0.85 : 1.0;

  // Section and span.
  r.bw = e.ancho_vigueta / 100.0;
  r.b = e.intereje / 100.0;
  r.h = e.canto / 100.0;
  r.h0 = e.capa / 100.0;
  // Each face at the depth of its own bars (EHE art. 42.1): the span's
  // sections to the joist's bottom bars, each support's to its own top
  // bars. One cover to the largest top bar gave the span a depth its joist
  // does not have, and a thinner top bar, over either support, deepened
  // the span. A joist given by its moment (its bars unknown) takes the
  // cover as given to a 16 mm bar in either mode (a diameter typed for
  // capacities it does not read made it stiffer than the same bars); one
  // given by its forces comes with the bars that stand for its groups, the
  // diameters its window shows.
  double rc = e.recub, rcIzq = e.recub, rcDer = e.recub;
  if (e.recub_nominal > 0) {
    rcIzq = RecubrimientoCara(e.recub_nominal, 0.0, {e.sup_izq[0], e.sup_izq[1]});
    rcDer = RecubrimientoCara(e.recub_nominal, 0.0, {e.sup_der[0], e.sup_der[1]});
    GrupoBarras inf0 = e.inferior[0];
    inf0.activo = true;
    rc = e.positivo_barras
             ? RecubrimientoCara(e.recub_nominal, 0.0, {inf0, e.inferior[1], e.inferior[2]})
             : e.recub_nominal + kRecubBarraSupuesta;
  }
  r.d = r.h - rc;
  r.L = e.luz;
  r.a = e.pos_carga;
  r.wL = e.apoyo_izq / 100.0;
  r.wR = e.apoyo_der / 100.0;
  const double bw = r.bw, b = r.b, h = r.h, d = r.d, L = r.L, a = r.a;
  const double kb = e.por_metro ? b : 1.0;

  // Topping mesh: 50 h0 t/m across, half of it along the joists.
  const double R = 50.0 * e.capa / 100.0;
  for (int m = 0; m < 2; ++m) r.FuerzaMalla[m] = FuerzaMalla(e.mallas[m], fyd);
  r.malla_visible[0] = r.FuerzaMalla[0] < R / 2.0;
  r.malla_visible[1] = r.FuerzaMalla[1] < R;

  // Bars and minimum ratios (EHE art. 42.3: mechanical 0.04 fcd Ac per face
  // as the joist tables take it, 0.08 here on the web; geometric by steel).
  const bool b400s = e.acero_medido ? AceroMedidoB400S(e.fyk) : EsB400S(e.fyk);
  const double rho_min = b400s ? 0.004 : 0.003;
  // A group's force: its bars, or the force given for it.
  auto fuerza = [&](const GrupoBarras& g, double dada) {
    return e.fuerzas_dadas ? dada : ForjFuerzaGrupo(g, fyd);
  };
  const double cuantia_mec = 0.08 * bw * h * fcd;
  const double cuantia_geo = rho_min * bw * h * fyd;
  // A crack's phi is the thickest bar the face counts (EHE art. 49.2.4);
  // a face without counted bars keeps the field's 25.
  const auto mas_gruesa = [](double& diam, double nuevo, bool primera) {
    diam = primera ? nuevo : std::max(diam, nuevo);
  };
  bool primera = true;
  for (size_t i = 0; i < 2; ++i)
    if (const GrupoBarras& g = e.sup_izq[i]; g.activo) {
      r.TL += fuerza(g, e.fuerza_sup_izq[i]);
      mas_gruesa(r.DiamIzq, g.diametro, std::exchange(primera, false));
    }
  if (tt > 2) {
    if (r.TL < cuantia_mec) avisa(277);
    if (r.TL < cuantia_geo) avisa(278);
  }
  primera = true;
  for (size_t i = 0; i < 2; ++i)
    if (const GrupoBarras& g = e.sup_der[i]; g.activo) {
      r.TR += fuerza(g, e.fuerza_sup_der[i]);
      mas_gruesa(r.DiamDer, g.diametro, std::exchange(primera, false));
    }
  if (tt > 1 && tt < 6) {
    if (r.TR < cuantia_mec) avisa(279);
    if (r.TR < cuantia_geo) avisa(280);
  }
  if (e.positivo_barras) {
    primera = true;
    for (int i = 0; i < 3; ++i) {
      GrupoBarras g = e.inferior[i];
      if (i == 0) g.activo = true;
      if (!g.activo) continue;
      if (!e.fuerzas_dadas) r.CapArmaduraInf += ForjFuerzaGrupo(g, fyd);
      mas_gruesa(r.DiamInf, g.diametro, std::exchange(primera, false));
    }
    if (e.fuerzas_dadas) r.CapArmaduraInf = e.fuerza_inferior;
    if (r.CapArmaduraInf < cuantia_mec) avisa(281);
    if (r.CapArmaduraInf < cuantia_geo) avisa(282);
  }
  r.TB = r.CapArmaduraInf;
  r.FuerzaCercos = e.fuerzas_dadas
                       ? e.fuerza_cercos
                       : AreaBarras(e.cercos.num, e.cercos.diametro, static_cast<float>(fyd));
  r.alfa = e.celosia ? std::numbers::pi / 3.0 : std::numbers::pi / 2.0;
  r.G = e.ppro + e.conc;
  r.Q = e.sobr + e.stab;
  r.q = r.Q * e.gamma_q + r.G * e.gamma_g;
  // The point loads' nature is not asked: each at the larger partial
  // factor, never at the line loads' weighted one, which fell as the
  // permanent line load grew and read a heavier floor safer.
  const double gP = FactorAccionSinNaturaleza(e.gamma_g, e.gamma_q);
  r.P = gP * e.P;
  const double q = r.q, P = r.P, G = r.G;

  // Cantilevers only where the span has a free end, and the moments by
  // span situation.
  const VoladizosForjado vol =
      CalculaVoladizos(tt, e.voladizo_izq, e.long_voladizo_izq, e.P_voladizo_izq, e.voladizo_der,
                       e.long_voladizo_der, e.P_voladizo_der, G, q, gP);
  r.VueloIzq = vol.VueloIzq, r.VueloDer = vol.VueloDer;
  // The neighbours carry the span's equivalent load (VecinosForjado).
  const CargaVecinos vecinos = VecinosForjado(r, e.gamma_g, e.gamma_q);
  MomentosForjado mom = MomentosPorTramo(tt, q, P, L, a, e.luz_adyacente_izq,
                                         e.luz_adyacente_der, vol.ML0, vol.MR0,
                                         vecinos.g + vecinos.q);
  // The same law in service for the deflection: the line loads over their
  // weighted factor gm, the point load as typed. Its design value is at
  // the larger factor, so over gm it grew as the use load's share fell.
  // The cantilevers' roots hold their own loads' moments, unfactored: the
  // design relief ML0 is at the favourable factor already, and over gm it
  // grew as a heavier permanent load lowered gm.
  // A tip load only where it harms (RaicesServicioVano): the roots' own
  // sections crack under a downward one.
  const RaicesServicio raices = RaicesServicioVano(e, vol.VueloIzq, vol.VueloDer);
  const MomentosForjado servicio =
      MomentosPorTramo(tt, q / gm, e.P, L, a, e.luz_adyacente_izq, e.luz_adyacente_der,
                       raices.izq_sube.Total(), raices.der_sube.Total());
  // A cantilever's root is its support's hogging section: the support
  // carries the root's design moment, not a share of the span's.
  if (vol.VueloIzq > 0) mom.MdApoyoIzq = vol.MdVueloIzq;
  if (vol.VueloDer > 0) mom.MdApoyoDer = vol.MdVueloDer;
  const double a1 = mom.a1;
  r.a1 = a1;
  r.M0 = mom.M0, r.Miso = mom.Miso, r.MdVano = mom.MdVano;
  r.MdApoyoIzq = mom.MdApoyoIzq, r.MdApoyoDer = mom.MdApoyoDer;
  r.mcL = mom.mcL, r.mcR = mom.mcR;

  // Section capacities. With a typed span moment the bottom bars are
  // unknown, so the supports count no compression steel. A support's
  // compressed bars are the bottom ones, at their own depth rc (EHE art.
  // 42.1: lever arm d - d'), not at the top bars' cover.
  auto seccion = [&](double ancho, double recub) {
    return SeccionRectangular{static_cast<float>(ancho), static_cast<float>(h),
                              static_cast<float>(recub), static_cast<float>(fcd),
                              static_cast<float>(r.CoefFcd), static_cast<float>(fyd),
                              static_cast<float>(rc)};
  };
  auto peritaje = [&](double ancho, double recub, double T, double C) {
    return Peritaje(seccion(ancho, recub), T, C, kForjFuentePeritaje).Mu;
  };
  const double LmL = e.macizado_izq ? e.long_macizado_izq / 100.0 : 0.0;
  const double LmR = e.macizado_der ? e.long_macizado_der / 100.0 : 0.0;
  const CapacidadApoyoForjado apoyo_izq =
      CapacidadApoyo(seccion(bw, rcIzq), e.macizado_izq, b, vol.VueloIzq > 0, r.TL,
                     r.CapArmaduraInf, kForjFuentePeritaje);
  const CapacidadApoyoForjado apoyo_der =
      CapacidadApoyo(seccion(bw, rcDer), e.macizado_der, b, vol.VueloDer > 0, r.TR,
                     r.CapArmaduraInf, kForjFuentePeritaje);
  r.MuNervioIzq = apoyo_izq.MuNervio, r.MuApoyoIzq = apoyo_izq.MuApoyo;
  r.MuNervioDer = apoyo_der.MuNervio, r.MuApoyoDer = apoyo_der.MuApoyo;
  r.BloqueLimiteIzq = apoyo_izq.bloque_limite, r.BloqueLimiteDer = apoyo_der.bloque_limite;
  double ancho_seccion = bw;
  double fuerza_bloque = r.TB;  // bars known: the block balances their force
  if (e.positivo_barras) {
    ancho_seccion = b;
    r.MuVano = peritaje(b, rc, r.TB, 0.0);
  } else {
    if (e.ficha)
      r.MuVano = kb * e.txf_mom_ult / 10.0;
    else
      r.MuVano = gm * kb * e.momento_dado / 1000.0 * (e.sistema_si ? 100.0 : 1.0);
    // The compression the block of this concrete needs for that moment,
    // a section of the web: mu (1 + mu) bw d fcd.
    const double mu = ForjDivide(r.MuVano, fcd * bw * d * d);
    fuerza_bloque = mu * (1.0 + mu) * bw * d * fcd;
    // The bars are not known, only what they carry: the stiffness and the
    // shear share take the least bottom force that gives that moment, at the
    // whole effective depth. The block's force would grow as the concrete
    // weakens and credit the weaker joist more steel, a stiffer cracked
    // section and a larger shear share.
    r.TB = ForjDivide(r.MuVano, d);
    // A moment whose bottom steel would outgrow the whole web is no joist
    // of these sizes: a slip in the typed values.
    if (!(fuerza_bloque / fyd <= bw * h)) {
      ResultadoForjado x;
      x.rechazo = ForjRefusa(kRechazoMomentoDesmesurado, 0);
      return x;
    }
  }

  r.MdVueloIzq = vol.MdVueloIzq, r.VvL = vol.VvL;
  r.MdVueloDer = vol.MdVueloDer, r.VvR = vol.VvR;

  // A side without a cantilever has only the placeholder root moment.
  if (vol.VueloIzq > 0 && r.MuNervioIzq < r.MdVueloIzq) avisa(439);
  if (vol.VueloDer > 0 && r.MuNervioDer < r.MdVueloDer) avisa(440);
  if (r.MuApoyoIzq < r.MdApoyoIzq) avisa(283);
  if (r.MuApoyoDer < r.MdApoyoDer) avisa(284);
  if (r.MuVano < 0.5 * r.Miso) avisa(919);

  FlexionForjado fl = CoeficienteFlexion(mom, r.MuApoyoIzq, r.MuApoyoDer, r.MuVano,
                                         r.MuNervioIzq, r.MuNervioDer, vol);
  r.TipoTramo = tt, r.L1 = e.luz_adyacente_izq, r.L2 = e.luz_adyacente_der;
  r.gVecino = vecinos.g, r.qVecino = vecinos.q;
  ContinuidadParaCortante(fl, mom, r.wL, r.wR, EstaticaForjado(r));
  r.mL = fl.mL, r.mR = fl.mR;
  r.CoefFlexion = fl.Coef, r.CoefFlexionGlobal = fl.Global, r.MdVanoMax = fl.MdVano;
  r.CoefApoyoIzq = fl.ApoyoIzq, r.CoefApoyoDer = fl.ApoyoDer;

  // Design shears at the faces and one effective depth from them, each
  // end's section at the depth of its tension bars: the top bars over a
  // continuous end or a cantilever's root, the bottom bars at a simple end.
  // A support in hogging at the depth of the thickest top bar ticked over
  // it (RecubrimientoCortanteCara): fewer bars of a group never deepen it.
  const bool traccion_sup_izq = tt > 2 || vol.VueloIzq > 0;
  const bool traccion_sup_der = (tt > 1 && tt < 6) || vol.VueloDer > 0;
  double rvIzq = rcIzq, rvDer = rcDer;
  if (e.recub_nominal > 0) {
    rvIzq = RecubrimientoCortanteCara(e.recub_nominal, 0.0, {e.sup_izq[0], e.sup_izq[1]});
    rvDer = RecubrimientoCortanteCara(e.recub_nominal, 0.0, {e.sup_der[0], e.sup_der[1]});
  }
  const double dL = traccion_sup_izq ? h - rvIzq : d, dR = traccion_sup_der ? h - rvDer : d;
  const CortantesForjado cor =
      CortantesApoyos(L, a, P, q, r.wL, r.wR, dL, dR, MomentosParaCortante(tt, fl, vol));
  if (const auto caja = CargaHaciaArriba(mom, vol, cor, P)) {
    ResultadoForjado x;
    x.rechazo = Aviso{kRechazoHaciaArriba, {static_cast<double>(*caja)}};
    return x;
  }
  // A long neighbour's hogging carried over: the other support may sag,
  // which the joist's continuous bottom bars must carry (the first group,
  // the others may stop short of it), and the span's shear may keep one
  // sign along it, reversed at an end whose section then takes its size.
  const InversionApoyosForjado inv = InversionApoyos(r, dL, dR);
  // What runs over the supports: the first group, or the force given for
  // it. A joist given by its span moment or its sheet says nothing of what
  // crosses a support, and a precast joist's own steel stops there: nothing
  // (the span's capacity credited there let a sagging support pass on
  // steel that may not reach it).
  GrupoBarras g0 = e.inferior[0];
  g0.activo = true;
  const double T_continua = e.positivo_barras ? fuerza(g0, e.fuerza_inferior_continua) : 0.0;
  CompruebaPositivoApoyos(inv, e.positivo_barras ? peritaje(b, rc, T_continua, 0.0) : 0.0, r);
  r.VdCaraIzq = std::max(cor.VfL, inv.VfIzq), r.VdCaraDer = std::max(cor.VfR, inv.VfDer);
  r.VdCara = std::max(r.VdCaraIzq, r.VdCaraDer);
  r.VdCantoIzq = std::max(cor.VdL, inv.VdIzq), r.VdCantoDer = std::max(cor.VdR, inv.VdDer);
  const double VdApoyos = std::max(r.VdCantoIzq, r.VdCantoDer);
  const double VdVuelos = std::max(r.VvL, r.VvR);
  r.VdCanto = std::max(VdApoyos, VdVuelos);

  // Shear capacity, of the supports and of the cantilever roots apart: the
  // solid zones relieve only the former.
  double capL = 0, capR = 0, capInv = 0;
  if (e.cortante_armadura) {
    ancho_seccion = bw;
    r.Vu1 = CortanteAgotamientoAlma(fcd, bw, std::min(dL, dR));
    if (r.VdCara > r.Vu1 || r.VdCanto > r.Vu1) avisa(285);
    // EHE art. 44.2.3.2.2 with each support's tension bars: the top bars
    // over a continuous end or a cantilever's root, the bottom bars at a
    // simple end; the concrete's own partial factor (an existing floor's).
    auto vcu = [&](double T, double dc) {
      return CortanteHormigon(bw, dc, e.fck, T / fyd / (bw * dc), e.ehe, e.gamma_c);
    };
    r.VcuIzq = vcu(traccion_sup_izq ? r.TL : r.TB, dL);
    r.VcuDer = vcu(traccion_sup_der ? r.TR : r.TB, dR);
    r.Vcu = r.VcuDer;
    // A stirrup works at no more than 400 N/mm2 (EHE art. 44.2.3.2.2).
    auto vsu = [&](double dc) {
      return CortanteCercos(dc, r.FuerzaCercos, fyd, e.sep_cercos) *
             (std::sin(r.alfa) + std::cos(r.alfa));
    };
    const double VsuL = vsu(dL);
    r.Vsu = vsu(dR);
    // The least transverse reinforcement of the web (EHE art. 44.2.3.4.1):
    // sum(A fyd/sin alpha)/s, the lattice's diagonals by their slope.
    if (CercosBajoMinimo(r.FuerzaCercos / std::sin(r.alfa), fyd, e.sep_cercos, bw, e.fck, fcd,
                         e.ehe))
      avisa(kAvisoCercosMinimos);
    if (e.inclinadas) {
      r.VsuInclIzq =
          CortanteBarrasInclinadas(dL, e.fuerza_incl[0], fyd, e.sep_incl[0], e.angulo_incl);
      r.VsuInclDer =
          CortanteBarrasInclinadas(dR, e.fuerza_incl[1], fyd, e.sep_incl[1], e.angulo_incl);
    }
    capL = VsuL + r.VsuInclIzq + r.VcuIzq;
    capR = r.Vsu + r.VsuInclDer + r.VcuDer;
    // The reversed shear (CoefCortanteExtremo): the bottom bars in
    // tension, at their own depth, no bent-up bar.
    r.VcuInvertido = vcu(T_continua, d);
    capInv = vsu(d) + r.VcuInvertido;
  } else {
    r.VuVigueta = e.ficha ? kb * e.txf_cort3 / 10.0
                          : gm * kb * e.cortante_dado / 1000.0 * (e.sistema_si ? 100.0 : 1.0);
    capL = capR = capInv = r.VuVigueta;
  }
  // Both loads' shares at d are positive (upward loads were refused) and
  // the end moments' shears add up to no less than nothing, so the larger
  // support shear is; a side whose shear the end moments take away sets no
  // limit. A cantilever root is checked with its own support's capacity.
  if (!(VdApoyos > 0))
    throw AppError(err::DivisionByZero, DescripcionError(err::DivisionByZero), kForjFuente);
  const std::optional<double> coefL = CoefCortanteExtremo(capL, cor.VdL, capInv, inv.VdIzq);
  const std::optional<double> coefR = CoefCortanteExtremo(capR, cor.VdR, capInv, inv.VdDer);
  double coef_apoyos = std::min(coefL.value_or(*coefR), coefR.value_or(*coefL));
  std::optional<double> coef_vuelos;
  if (r.VvL > 0) coef_vuelos = capL / r.VvL;
  if (r.VvR > 0) coef_vuelos = std::min(capR / r.VvR, coef_vuelos.value_or(capR / r.VvR));
  r.CoefCortante = std::min(coef_apoyos, coef_vuelos.value_or(coef_apoyos));

  if (r.CoefCortante < 1.0 && e.cortante_armadura && (r.VdCara > r.Vu1 || r.VdCanto > r.Vu1) &&
      r.VdCara - q * LmL < r.Vu1 && r.VdCanto - q * LmR < r.Vu1)
    avisa(913);
  // Each side's joist at its first section (CortantePrimeraSeccionVigueta);
  // the coefficient rises only when both sides pass
  // (CoefCortanteConMacizados).
  const double restoL = PrimeraSeccionConInversion(cor.VdL, inv.VdIzq, q, r.gVecino, dL, LmL);
  const double restoR = PrimeraSeccionConInversion(cor.VdR, inv.VdDer, q, r.gVecino, dR, LmR);
  r.dCortanteIzq = dL, r.dCortanteDer = dR, r.LongMacizadoIzq = LmL, r.LongMacizadoDer = LmR;
  r.VdPrimeraIzq = restoL, r.VdPrimeraDer = restoR;
  // Each sign against its own capacity there, as at d.
  const double eqL =
      CortanteEquivalentePrimeraSeccion(capL, cor.VdL, q, capInv, inv.VdIzq, r.gVecino, dL, LmL);
  const double eqR =
      CortanteEquivalentePrimeraSeccion(capR, cor.VdR, q, capInv, inv.VdDer, r.gVecino, dR, LmR);
  const MacizadoForjado mz = RecompruebaMacizados(eqL, capL, LmL, eqR, capR, LmR);
  if (mz.avisaL) avisa(914);
  if (mz.avisaR) avisa(915);
  coef_apoyos = CoefCortanteConMacizados(coef_apoyos, mz);
  r.CoefCortante = std::min(coef_apoyos, coef_vuelos.value_or(coef_apoyos));

  {
    const auto rige = [&r](double cap, double V) {
      return V > 0 && std::fabs(cap / V - r.CoefCortante) <= 1e-9 * r.CoefCortante;
    };
    const auto rige_extremo = [&r](const std::optional<double>& c) {
      return c && std::fabs(*c - r.CoefCortante) <= 1e-9 * r.CoefCortante;
    };
    const bool zonas = mz.rs && *mz.rs > 0;
    r.CortanteRigeApoyoIzq = rige_extremo(coefL) || (zonas && rige(capL, eqL));
    r.CortanteRigeApoyoDer = rige_extremo(coefR) || (zonas && rige(capR, eqR));
    r.CortanteRigeIzq = r.CortanteRigeApoyoIzq || rige(capL, r.VvL);
    r.CortanteRigeDer = r.CortanteRigeApoyoDer || rige(capR, r.VvR);
    const auto sin_cuantia = [&](bool superior, double T, double dc) {
      return superior && (!e.cortante_armadura || T / fyd / (bw * dc) >= kCuantiaCortanteMax);
    };
    r.CortanteSinCuantiaIzq = sin_cuantia(traccion_sup_izq, r.TL, dL);
    r.CortanteSinCuantiaDer = sin_cuantia(traccion_sup_der, r.TR, dR);
  }

  if (e.ficha) {
    r.RasanteVu = kb * e.txf_ras / 10.0;
    r.CoefRasante = ForjDivide(r.RasanteVu, r.VdCanto);
  }

  // Limit depth, EHE art. 50.2.2.1: q in kN/m2 of floor, so the per-joist
  // load is spread over the spacing.
  const double S = e.ppro + e.conc + e.sobr + e.stab;
  r.Delta1 = std::sqrt(10.0 * S / (7.0 * b));
  r.Delta2 = std::pow(L / 6.0, 0.25);
  r.C = RelacionEsbeltez(tt, e.tipo_forjado, e.tipo_tabiqueria);
  if (r.C == 0.0)
    throw AppError(err::Internal, "Relación de esbeltez nula", kForjFuente);
  r.hmin = r.Delta1 * r.Delta2 * L / r.C;

  // A triangular block of depth 2 TB/(0.85 fcd b) beyond the topping.
  if (fuerza_bloque >= b * r.h0 * 0.85 * fcd / 2.0) avisa(e.tipo_forjado <= 2 ? 286 : 287);

  // Inertias. The live load's shares by the floor's use category.
  const std::array<double, 11> es = EscalonesPorUso(e.escalones, e.uso);
  r.k = ((es[6] + es[5]) * e.sobr / 100.0 + e.conc + e.ppro + e.stab) / S;
  // Branson's inertia at the whole service moment: the deflection below is
  // worked out under the whole service load, so its stiffness is too.
  // The supports' service moments, as the deflection takes them.
  const ExtremosServicio ms =
      MomentosExtremosServicio(e, tt, L, raices.izq, raices.der, r.MuApoyoIzq, r.MuApoyoDer);
  r.CoefFlechaPermanente = ms.CoefPermanente, r.CoefFlechaUso = ms.CoefUso;
  r.Ma = MomentoIsostaticoServicio(e, L, mom.a1, servicio.M0) - (ms.mL + ms.mR) / 2.0;
  // The crack widths keep the frequent share of it.
  const double Mfisura = r.k * r.Ma;
  r.Modulo = 8500.0 * 100.0 * std::cbrt(e.fck / 100.0);
  const double E = r.Modulo;
  SeccionFlecha sf{static_cast<float>(ancho_seccion), static_cast<float>(h),
                   static_cast<float>(rc), static_cast<float>(e.fck),
                   static_cast<float>(bw), static_cast<float>(r.h0),
                   static_cast<float>(b)};
  sf.ehe = e.ehe;
  // A joist given by its span moment: the bars that give it at the least
  // load factor. Those of gm times it credited more steel, a stiffer joist
  // and less creep, the larger the use load's share of the floor.
  const double TBservicio =
      !e.positivo_barras && !e.ficha ? r.TB * std::min(e.gamma_g, e.gamma_q) / gm : r.TB;
  const double TBs = TBservicio / fyd;
  if (e.ficha) {
    // The sheet's E Ih is the joist's whole stiffness: the T-section's own
    // terms are in it already. One above the typed section's gross
    // homogenised inertia is another joist's sheet, or a slip. That
    // section holds the bottom bars a reinforced joist shows in this mode,
    // and never less steel than the sheet's moment needs: the steel of the
    // moment alone, at the design strength, lay 5 % below a sheet of the
    // section's own stiffness and refused it.
    double As_seccion = TBs;
    if (e.tipo_forjado == kArmado && !e.fuerzas_dadas) {
      double T = 0;
      for (int i = 0; i < 3; ++i) {
        GrupoBarras g = e.inferior[i];
        if (i == 0) g.activo = true;
        T += ForjFuerzaGrupo(g, fyd);
      }
      As_seccion = std::max(As_seccion, T / fyd);
    }
    const double Ib = b * e.txf_rig / E / 10.0;
    if (Ib > 1.05 * CalcFlecha(sf, 2, As_seccion, 0.0, r.Ma, 0.0, kForjFuente).Ib) {
      ResultadoForjado x;
      x.rechazo = Aviso{kRechazoFichaRigidez, {}};
      return x;
    }
    const double If = b * e.txf_rigfis / E / 10.0;
    const double Mf = b * e.txf_mop / 10.0;
    const double Ie = InerciaBranson(Ib, If, Mf, r.Ma);
    r.IeC = r.IeL = r.IeR = Ie;
    r.InerciaBruta = Ib, r.InerciaFisurada = If, r.MomentoFisuracion = Mf;
  } else if (e.tipo_forjado == kArmado) {
    const auto c = CalcFlecha(sf, 2, TBs, 0.0, r.Ma, 0.0, kForjFuente);
    r.IeC = InerciaBranson(c.Ib, c.If, c.Mf, r.Ma);
    r.InerciaBruta = c.Ib, r.InerciaFisurada = c.If, r.MomentoFisuracion = c.Mf;
    const double Irib = bw * h * h * h / 12.0;
    // Each support cracks under its own service moment, the continuity
    // moment it takes until it yields: the moment its bars can carry is
    // what it sheds to the span, never a less cracked support. Branson at
    // the capped moment read a stiffer floor with fewer top bars. A
    // continuous end without top bars cracks through: the cracked section
    // of a vanishing steel area, never the rib's gross inertia.
    auto apoyo = [&](double T, double Map) {
      if (Map <= 0.0) return Irib;
      constexpr double kAceroNulo = 1e-10;  // m2
      const auto s = CalcFlecha(sf, 2, std::max(T / fyd, kAceroNulo), TBs, Map, 0.0, kForjFuente);
      const double If = s.If == 0.0 ? s.Ib : s.If;
      return std::min(Irib, InerciaBranson(s.Ib, If, s.Mf, Map));
    };
    // In service (the point load as typed): the design moment over gm
    // carried the point load's larger factor, and a larger use load's
    // share, raising gm, read a less cracked support.
    r.IeL = apoyo(r.TL, servicio.mcL);
    r.IeR = apoyo(r.TR, servicio.mcR);
  }
  const double rho = TBservicio / (d * bw * fyd);
  switch (tt) {
    case 1: r.InerciaEfectiva = r.IeC, r.mu = 1; break;
    case 2:
      r.InerciaEfectiva = 0.75 * r.IeC + 0.25 * r.IeL, r.mu = 0.85 + 0.15 / (1 + 50 * rho);
      break;
    case 6:
      r.InerciaEfectiva = 0.75 * r.IeC + 0.25 * r.IeR, r.mu = 0.85 + 0.15 / (1 + 50 * rho);
      break;
    default:
      r.InerciaEfectiva = 0.5 * r.IeC + 0.25 * r.IeL + 0.25 * r.IeR;
      r.mu = 0.7 + 0.3 / (1 + 100 * rho);
      break;
  }

  // Deflection (EHE art. 50.2.2.2).
  r.con_flecha = e.tipo_forjado == kArmado || e.ficha;
  // The active limit over a length Lx: the span, or twice a cantilever.
  const auto limite_activa = [&](double Lx) {
    switch (e.tipo_tabiqueria) {
      case kTabiques: return Lx / 400.0;
      case kMuros: return std::min(Lx / 500.0, Lx / 1000.0 + 0.005);
      // No partitions: the appearance limit of CTE DB SE 4.3.3.3.
      default: return Lx / 300.0;
    }
  };
  r.FlechaLimite = limite_activa(L);
  if (r.con_flecha) {
    const double EI = E * r.InerciaEfectiva;
    if (!(EI > 0))
      throw AppError(err::DivisionByZero, DescripcionError(err::DivisionByZero), kForjFuente);
    const double mu = r.mu;
    // Each figure in the joist where it is worst, every load of it in that one.
    MemoriaFlechasVigas memoria;
    const auto mayor = [&](const std::function<double(const FlechasCarga&)>& figura) {
      return FlechaForjadoJuzgada(e, tt, L, a1, EI, raices, r.MuApoyoIzq, r.MuApoyoDer, false,
                                  figura, &memoria);
    };
    r.FlechaInstTotal = mayor([](const FlechasCarga& x) { return x.Total(); });
    r.FlechaPesoPropio = mayor([](const FlechasCarga& x) { return x.ppro; });
    r.FlechaActiva = mayor([&](const FlechasCarga& x) { return FlechaActivaForjado(x, mu, es); });
    r.FlechaTotal =
        (2 * mu + 1) * mayor([&](const FlechasCarga& x) { return FlechaFrecuenteForjado(x, es); });
    r.FlechaCasiPermanente =
        mayor([&](const FlechasCarga& x) { return FlechaCasiPermanenteForjado(x, mu, es); });
    // A floor that rises is measured as one that drops (the partitions crack
    // either way).
    r.flecha_diferida_excede = std::fabs(r.FlechaCasiPermanente) > L / 300.0;
    if (e.ehe == 2008) {
      r.FlechaTotalLimite = std::min(L / 250.0, L / 500.0 + 0.01);
      r.flecha_total_excede = std::fabs(r.FlechaTotal) > r.FlechaTotalLimite;
    }
    // Each cantilever's tip, its root at the top bars' own depth and the
    // joist's bottom bars compressed.
    SeccionRaizForjado raiz{sf, E, 0.0, 0.0, TBs, rc};
    const auto punta = [&](double vuelo, double P, double T, double r_sup, double vuelo_otro,
                           double P_otro, bool izquierda) {
      raiz.As_sup = T / fyd, raiz.r_sup = r_sup;
      return FlechaPuntaForjado(e, vuelo, P, L, raiz, EI, vuelo_otro, P_otro, tt != 1,
                                limite_activa(2.0 * vuelo), es, kForjFuente, izquierda);
    };
    // The root's top bars at the thickest one ticked over it, the shear's
    // section (rvIzq, rvDer): a joist given by its forces knows no thinner
    // bar than the one shown beside them, so the same steel as bars stood
    // at their centroid, a stiffer root and another tip.
    r.FlechaVueloIzq = punta(vol.VueloIzq, e.P_voladizo_izq, r.TL, rvIzq, vol.VueloDer,
                             e.P_voladizo_der, true);
    r.FlechaVueloDer = punta(vol.VueloDer, e.P_voladizo_der, r.TR, rvDer, vol.VueloIzq,
                             e.P_voladizo_izq, false);
  }
  r.canto_suficiente = !(r.hmin > h || (r.con_flecha && r.FlechaInstTotal < 0) ||
                         r.flecha_diferida_excede || r.flecha_total_excede ||
                         r.FlechaVueloIzq.Excede() || r.FlechaVueloDer.Excede());
  if (L > 7 && e.tipo_forjado != kAlveolar) avisa(288), r.CantoExento = false;
  if (L > 12 && e.tipo_forjado == kAlveolar) avisa(289), r.CantoExento = false;
  // Live load per m2 of floor above 4 kN/m2.
  // Compared per m2 as typed, so 0.4 t/m2 itself is exempt.
  if ((e.sobr + e.stab) / b > 0.4 + 1e-9) avisa(290), r.CantoExento = false;

  // Top-bar lengths.
  r.TxLv = LongitudesNegativos(tt, L, r.wL, r.wR);
  // A cantilever makes the span hog beyond the usual cut: its top bars run
  // past the span's hogging (EHE art. 69.5.1.2's position II anchorage).
  auto lb = [&](double diam_mm) { return anclajes(diam_mm / 10.0, 2, e.fck, e.fyk) / 100.0; };
  const auto extremo = [&](int k, const auto& sup, double fuerza_dada, double w, double recub) {
    const double Mu1 = peritaje(bw, recub, fuerza(sup[0], fuerza_dada), r.CapArmaduraInf);
    const auto l = LongitudesConVoladizo(r, k == 0, {r.TxLv[k], r.TxLv[k + 1]}, w, h - recub, Mu1,
                                         lb(sup[0].diametro), lb(sup[1].diametro));
    // A second layer left off has no bars: its hidden picker's anchorage
    // lengthens nothing.
    r.TxLv[k] = l[0];
    if (sup[1].activo) r.TxLv[k + 1] = l[1];
  };
  if (vol.VueloIzq > 0) extremo(0, e.sup_izq, e.fuerza_sup_izq[0], r.wL, rcIzq);
  if (vol.VueloDer > 0) extremo(2, e.sup_der, e.fuerza_sup_der[0], r.wR, rcDer);
  // A continuous end's first layer runs past the patterned diagram's zero
  // (AlcanceNegativosContinuos), its second past where the first alone
  // carries the hogging, each by d and its anchorage.
  {
    const std::array<double, 2> Mu1 = {
        peritaje(bw, rcIzq, fuerza(e.sup_izq[0], e.fuerza_sup_izq[0]), r.CapArmaduraInf),
        peritaje(bw, rcDer, fuerza(e.sup_der[0], e.fuerza_sup_der[0]), r.CapArmaduraInf)};
    AlargaNegativosContinuos(r, e, tt, h, {rcIzq, rcDer}, Mu1, lb);
  }

  if (r.CoefFlexion < 1) avisa(40);
  if (r.CoefCortante < 1) avisa(41);
  const bool flecha_mal = r.con_flecha && std::fabs(r.FlechaActiva) > r.FlechaLimite;
  if (flecha_mal) avisa(291);
  if (r.hmin > h) avisa(292);
  if (flecha_mal && r.hmin > h) avisa(293);
  if (r.flecha_diferida_excede || r.flecha_total_excede) avisa(kAvisoFlechaTotal);
  if (r.FlechaVueloIzq.Excede()) avisa(kAvisoFlechaVueloIzq);
  if (r.FlechaVueloDer.Excede()) avisa(kAvisoFlechaVueloDer);

  // Crack widths (EHE art. 49.2.4).
  r.AberturaMaxima = AberturaAdmisible(e.amb_general, e.amb_especifico);
  if (e.tipo_forjado != kArmado) {
    r.pre = r.AberturaMaxima <= 0.2 ? 0.05 : 0.2;
    if (e.ficha) {
      const double Mo = b * e.txf_mo / 10.0, Mo2 = b * e.txf_mo2 / 10.0;
      r.vano_rechazado = (r.pre == 0.2 && Mfisura > Mo2) || (r.pre == 0.05 && Mfisura > Mo);
    }
  } else if (e.fisuracion) {
    r.AberturaVano = AberturaVanoForjado(sf, h, rc, bw, ancho_seccion, TBs, r.DiamInf, Mfisura,
                                         e.ehe, kForjFuente);
  }
  if (e.fisuracion) {
    // A support whose service moment is not hogging (a free end without a
    // cantilever) opens no crack over it, whatever bars it has. A
    // cantilever's root hogs under its tip load too, which the span's
    // relief r.mL leaves out.
    const auto negativo = [&](double Mu, double raiz, double m, double vuelo) {
      return vuelo > 0 ? std::min(std::max(Mu, 0.0), raiz) : m;
    };
    if (r.k * negativo(r.MuApoyoIzq, vol.ML0Fisura, r.mL, vol.VueloIzq) > 0)
      r.AberturaApoyoIzq = AberturaApoyoForjado(sf, rcIzq, bw, ancho_seccion, r.TL / fyd, r.DiamIzq,
                                                r.h0 + 0.01, r.MuApoyoIzq / gm, e.ehe, kForjFuente);
    if (r.k * negativo(r.MuApoyoDer, vol.MR0Fisura, r.mR, vol.VueloDer) > 0)
      r.AberturaApoyoDer = AberturaApoyoForjado(sf, rcDer, bw, ancho_seccion, r.TR / fyd, r.DiamDer,
                                                r.h0, r.MuApoyoDer / gm, e.ehe, kForjFuente);
  }
  if (r.vano_rechazado || r.AberturaVano > r.AberturaMaxima) avisa(916);
  if (r.vano_rechazado && r.pre == 0.2) avisa(950);
  if (r.vano_rechazado && r.pre == 0.05) avisa(951);
  if (r.AberturaApoyoIzq > r.AberturaMaxima) avisa(917);
  if (r.AberturaApoyoDer > r.AberturaMaxima) avisa(918);
  if (!e.fisuracion) avisa(kAvisoSinFisuracion);

  for (double v : {r.CoefFlexion, r.CoefCortante, r.hmin, r.FlechaActiva, r.FlechaTotal,
                   r.AberturaVano, r.AberturaApoyoIzq, r.AberturaApoyoDer, r.InerciaEfectiva})
    if (!std::isfinite(v))
      throw AppError(err::Overflow, DescripcionError(err::Overflow), kForjFuente);
  r.calculado = true;
  return r;
}

}  // namespace zv::forjado
