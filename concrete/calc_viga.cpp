#include "concrete/calc_viga.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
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

namespace {

const char* const kFuente = "Calc_viga";
const char* const kFuentePeritaje = "Peritaje - Calc_viga";

// Largest magnitude any typed number may have: far beyond any building, and
// small enough that fourth powers of lengths and loads stay finite.
constexpr double kMaximo = 1e6;

// Truncation toward zero, as the coefficient and length rules are written.
double Fix(double v) { return std::trunc(v); }

// --- validation -------------------------------------------------------------


bool Valido(double v) { return std::isfinite(v) && std::fabs(v) <= kMaximo; }

std::optional<Aviso> Refusa(int msg) { return Aviso{msg, {}}; }

// Everything the check would divide by, or take outside its meaning, is
// refused here, before anything is computed.
}  // namespace

std::optional<Aviso> ValidaEntradaViga(const EntradaViga& e, const DatosPlanta& o, int ehe,
                                       int unidades, const FuerzasDadas* fuerzas) {
  if ((ehe != 1998 && ehe != 2008) || (unidades != kSistemaSI && unidades != kSistemaTecnico) ||
      e.tramos_carga < 1 || e.tramos_carga > 3 || e.extremo_izq < 0 || e.extremo_izq > 2 ||
      e.extremo_der < 0 || e.extremo_der > 2 || e.control < 0 || e.control > 2 ||
      e.indice_recub < 0 || e.indice_recub > 9 || e.exposicion_general < 0 ||
      e.exposicion_general > 6 || e.exposicion_especifica < 0 || e.exposicion_especifica > 6 ||
      e.particion < 0 || e.particion > 2)
    return Refusa(1696);

  // Geometry, bars and stirrups: never negative.
  std::vector<double> medidas = {e.luz,           e.long_izq,        e.long_der,
                                 e.long_carga1,   e.long_carga2,     e.luz_forjado_izq,
                                 e.luz_forjado_der, e.ancho,          e.canto,
                                 e.pilar_canto_izq, e.pilar_canto_der, e.pilar_ancho_izq,
                                 e.pilar_ancho_der};
  for (const auto& g : e.barras) {
    medidas.push_back(g.num);
    medidas.push_back(g.diametro);
  }
  for (const auto& z : e.cercos) {
    medidas.push_back(z.num);
    medidas.push_back(z.diametro);
    medidas.push_back(z.separacion);
  }
  const std::vector<double> cargas = {e.P1, e.q1, e.q2, e.q3, e.P2, e.P_voladizo_izq,
                                      e.P_voladizo_der};
  std::vector<double> todos = medidas;
  todos.insert(todos.end(), cargas.begin(), cargas.end());
  for (double v : {e.M_apoyo_izq, e.M_apoyo_der, e.fck, e.fyk, o.peso_propio, o.concargas,
                   o.sobrecarga, o.tabiqueria, o.coef_arido, o.coef_beta})
    todos.push_back(v);
  for (size_t i = 1; i < o.escalones.size(); ++i) todos.push_back(o.escalones[i]);
  for (double v : todos)
    if (!Valido(v)) return Refusa(1697);
  for (double v : medidas)
    if (v < 0.0) return Refusa(7)  /* with message 8 after it */;
  for (double v : cargas)
    if (v < 0.0) return Refusa(1693);

  if (!(e.luz > 0.0)) return Refusa(1680);
  if (!(e.ancho > 0.0) || !(e.canto > 0.0)) return Refusa(1681);
  if (!(e.fck > 0.0) || !(e.fyk > 0.0)) return Refusa(1691);
  if ((e.tramos_carga == 2 && e.long_carga1 > e.luz) ||
      (e.tramos_carga == 3 && e.long_carga1 + e.long_carga2 > e.luz))
    return Refusa(1683);
  if (o.peso_propio < 0.0 || o.concargas < 0.0 || o.sobrecarga < 0.0 || o.tabiqueria < 0.0 ||
      !(o.peso_propio + o.concargas + o.sobrecarga + o.tabiqueria > 0.0))
    return Refusa(1684);
  static const std::string kCategorias = "ABCDEFG";
  if (o.categoria_uso.size() != 1 || kCategorias.find(o.categoria_uso[0]) == std::string::npos)
    return Refusa(1690);
  if ((e.extremo_izq == kExtremoVoladizo && !(e.long_izq > 0.0)) ||
      (e.extremo_der == kExtremoVoladizo && !(e.long_der > 0.0)))
    return Refusa(1685);
  const auto fuerza = [&](int i) {
    return fuerzas ? fuerzas->grupo[i] : e.barras[i].num * e.barras[i].diametro;
  };
  const auto extra = [&](int i) { return e.barras[i].activa ? fuerza(i) : 0.0; };
  if (!(fuerza(kSupContinua) + extra(1) + extra(2) + extra(3) > 0.0) ||
      !(fuerza(kSupContinua) + extra(4) + extra(5) + extra(6) > 0.0))
    return Refusa(1686);
  const double inf_extra = fuerzas ? fuerzas->inf_extra : 0.0;
  if (!(fuerza(kInfContinua) + extra(kInfRefuerzo) + inf_extra > 0.0)) return Refusa(1687);
  for (const auto& z : e.cercos)
    if (!(z.separacion > 0.0)) return Refusa(1688);
  if (e.flexion_transversal && !(e.luz_forjado_izq + e.luz_forjado_der > 0.0))
    return Refusa(1689);
  // "NO": EHE-08 admits no cover for the exposure and cement, so nothing is
  // computed; EHE-98 has no such rule and works with a nominal cover of 0.
  if (e.indice_recub == 9 && ehe == 2008) return Refusa(1871);
  return std::nullopt;
}

double PasosViga::Distribuida(double v) const { return v == 0.0 ? kCargaNula : Carga(v); }
double PasosViga::Fuerza(int i) const {
  if (fuerzas) return fuerzas->grupo[static_cast<size_t>(i)];
  return AreaBarras(e.barras[i].num, e.barras[i].diametro, static_cast<float>(r.Fyd));
}
double PasosViga::Peritaje_(double T, double C) const {
  return Peritaje(sec, T, C, fuente_peritaje ? fuente_peritaje : kFuentePeritaje).Mu;
}
double PasosViga::Peritaje_(double T, double C, double recub) const {
  return PeritajeCara(T, C, recub).Mu;
}
ResultadoPeritaje PasosViga::PeritajeCara(double T, double C, double recub,
                                          double recub_comp) const {
  SeccionRectangular s = sec;
  s.r = static_cast<float>(recub);
  s.r_comp = static_cast<float>(recub_comp);
  return Peritaje(s, T, C, fuente_peritaje ? fuente_peritaje : kFuentePeritaje);
}

double PasosViga::MomentoUltimoVano() const {
  return PeritajeCara(r.FuerzaArmInf + r.FuerzaRefInf, r.FuerzaArmSup, r.Recub, RecubCompVano).Mu;
}

void PasosViga::Materiales() {
  const auto& e = this->e;
  r.Fck = e.fck;
  r.Fyk = e.fyk;
  if (dados) {
    r.GammaG = dados->gammaG;
    r.GammaQ = dados->gammaQ;
  } else {
    const Mayoracion m = CoefMayoracion(e.control);
    r.GammaG = m.gammaG;
    r.GammaQ = m.gammaQ;
  }
  const PermanenteVariable pv = CargasPermanenteVariable(o);
  r.CargaPerm = pv.perm;
  r.CargaVar = pv.var;
  gamma = r.CoefMayPonderado =
      (r.GammaQ * r.CargaVar + r.GammaG * r.CargaPerm) / (r.CargaVar + r.CargaPerm);
  if (dados) {
    r.Fcd = e.fck / dados->gammaC;
    r.Fyd = e.fyk / dados->gammaS;
  } else {
    const ResistenciasCalculo rc = ResistenciasDeCalculo(e.fck, e.fyk, e.control);
    r.Fcd = rc.fcd;
    r.Fyd = rc.fyd;
  }
  r.CoefFcd = ehe == 1998 ? 0.85 : 1.0;

  // The modulus follows the beam's own grade at every calculation (EHE art.
  // 39.6: E = 8500 fcm^(1/3) N/mm2, with the aggregate and age factors).
  const double beta = o.coef_beta == 0.0 ? 1.0 : o.coef_beta;
  const double arido = o.coef_arido == 0.0 ? 1.0 : o.coef_arido;
  modulo = ModuloDeformacionFlecha(e.fck, beta * arido);
  r.ModuloHormigon = modulo.E;

  const CoefPsi psi = CoefPsiUso(o.categoria_uso[0]);
  r.Psi0 = psi.psi0, r.Psi1 = psi.psi1, r.Psi2 = psi.psi2;
  r.escalones = o.escalones;
  r.escalones[5] = 100.0 * r.Psi2;
  r.escalones[6] = 100.0 * (r.Psi1 - r.Psi2);

  r.FlechaLimite = e.luz / (e.particion == 0 ? 400.0 : e.particion == 1 ? 500.0 : 300.0);

  // Section, with the mechanical cover to the centroid of the outer bars.
  r.AnchoSeccion = e.ancho / 100.0;
  r.CantoSeccion = e.canto / 100.0;
  r.CantoPilIzq = e.pilar_canto_izq / 100.0;
  r.CantoPilDer = e.pilar_canto_der / 100.0;
  r.RecubNominal = RecubNominalViga(e.indice_recub);
  double dmax = 0.0;
  for (int i = 1; i <= 6; ++i)
    if (e.barras[i].activa) dmax = std::max(dmax, e.barras[i].diametro / 1000.0);
  const double dc = std::max(e.cercos[0].diametro, e.cercos[2].diametro) / 1000.0;
  r.Recub = dados ? dados->recub : r.RecubNominal + dc + dmax / 2.0;
  RecubSupIzq = RecubSupDer = r.Recub;

  // Bar forces As fyd.
  r.FuerzaArmSup = Fuerza(kSupContinua);
  for (int i = 1; i <= 6; ++i) r.FuerzaArmViga[i] = e.barras[i].activa ? Fuerza(i) : 0.0;
  r.FuerzaRefIzq = r.FuerzaArmViga[1] + r.FuerzaArmViga[2] + r.FuerzaArmViga[3];
  r.FuerzaRefDer = r.FuerzaArmViga[4] + r.FuerzaArmViga[5] + r.FuerzaArmViga[6];
  r.FuerzaArmInf = Fuerza(kInfContinua);
  r.FuerzaRefInf = e.barras[kInfRefuerzo].activa ? Fuerza(kInfRefuerzo) : 0.0;
  if (fuerzas) r.FuerzaRefInf += fuerzas->inf_extra;
  r.FuerzaArmInfVolIzq = Fuerza(kInfVoladizoIzq);
  r.FuerzaArmInfVolDer = Fuerza(kInfVoladizoDer);
  const auto cerco = [&](int z) {
    if (fuerzas) return fuerzas->cercos[static_cast<size_t>(z)];
    return 2.0 * AreaBarras(e.cercos[z].num, e.cercos[z].diametro, static_cast<float>(r.Fyd));
  };
  r.FuerzaCercosIzq = cerco(0);
  r.FuerzaCercosVano = cerco(1);
  r.FuerzaCercosDer = cerco(2);
  r.SepCercosIzq = e.cercos[0].separacion;
  r.SepCercosVano = e.cercos[1].separacion;
  r.SepCercosDer = e.cercos[2].separacion;

  // Each face's mechanical cover to the centroid of its own bars, one
  // layer inside the stirrups: the span's sections take the bottom bars',
  // each support the top bars over it (EHE art. 42.1: d to the tension
  // bars' centroid). A face's depth is never longer than its bars allow:
  // one cover from the largest top bar gave the span a depth its bottom
  // bars do not have, and unticking a top group raised it. An existing
  // beam given by its bars takes the same rule; one given by its
  // capacities keeps the caller's cover (no bars to place).
  if (caras_propias) {
    const auto cara = [&](std::initializer_list<int> grupos, const GrupoBarras* extra,
                          double F_extra) {
      double F = 0.0, Fr = 0.0;
      for (int i : grupos) {
        if (!e.barras[i].activa) continue;
        const double f = Fuerza(i);
        F += f;
        Fr += f * e.barras[i].diametro / 2000.0;
      }
      if (extra && extra->activa && F_extra > 0.0) {
        F += F_extra;
        Fr += F_extra * extra->diametro / 2000.0;
      }
      return r.RecubNominal + dc + (F > 0.0 ? Fr / F : 0.0);
    };
    // An existing beam's second extra bottom group lies with the others.
    r.Recub = cara({kInfContinua, kInfRefuerzo}, inf_extra_barras,
                   fuerzas ? fuerzas->inf_extra : 0.0);
    RecubSupIzq = cara({kSupContinua, 1, 2, 3}, nullptr, 0.0);
    RecubSupDer = cara({kSupContinua, 4, 5, 6}, nullptr, 0.0);
    // The compressed bars' own depth d' (EHE art. 42.1, lever arm d - d'
    // of their force): larger top bars lie deeper than the bottom ones the
    // span's d is taken to, and the lever arm of h - 2r overrated the span.
    RecubCompVano = cara({kSupContinua}, nullptr, 0.0);
    RecubCompApoyo = cara({kInfContinua}, nullptr, 0.0);
  }
  d = r.CantoUtil = r.CantoSeccion - r.Recub;
  dSupIzq = r.CantoSeccion - RecubSupIzq;
  dSupDer = r.CantoSeccion - RecubSupDer;
  // The shear at an end works with the depth of the bars in tension there:
  // the bottom ones at a simple end that carries no moment, or a sagging
  // typed one (hogging positive).
  const auto traccion_arriba = [&](int estado, double M) {
    return estado != kExtremoLibre || (e.momentos_dados && M > 0.0);
  };
  // At a simple end only the continuous bottom bars reach the shear
  // section: the span's additional bars stop short of it, so neither their
  // depth nor their area belongs to it (EHE art. 44.2.3.2.2: d and rho_l to
  // the tension bars anchored beyond the section). The span's centroid,
  // pulled down by thinner additional bars, gave the end a depth it does not
  // have, and one continuous bar fewer deepened it.
  const double dInfApoyo = caras_propias ? r.CantoSeccion - RecubCompApoyo : d;
  const bool arriba_izq = traccion_arriba(e.extremo_izq, e.M_apoyo_izq);
  const bool arriba_der = traccion_arriba(e.extremo_der, e.M_apoyo_der);
  dCorteIzq = arriba_izq ? dSupIzq : dInfApoyo;
  dCorteDer = arriba_der ? dSupDer : dInfApoyo;
  FTraccionCorteIzq = arriba_izq ? r.FuerzaArmSup + r.FuerzaRefIzq : r.FuerzaArmInf;
  FTraccionCorteDer = arriba_der ? r.FuerzaArmSup + r.FuerzaRefDer : r.FuerzaArmInf;
  sec = {static_cast<float>(r.AnchoSeccion), static_cast<float>(r.CantoSeccion),
         static_cast<float>(r.Recub),        static_cast<float>(r.Fcd),
         static_cast<float>(r.CoefFcd),      static_cast<float>(r.Fyd)};
}

namespace {
// The continuity moments over this span's continuous supports (left,
// right; 0 where the end is not continuous) that the three-moment statics
// of the spans the beam knows gives at least, all under w
// (MomentosContinuidadMinimos). Beside a cantilever, or without a
// neighbour's length, none.
std::pair<double, double> MomentosContinuidadEstatica(const EntradaViga& e, double L, double w) {
  const bool contI = e.extremo_izq == kExtremoContinuo, contD = e.extremo_der == kExtremoContinuo;
  if ((!contI && !contD) || e.extremo_izq == kExtremoVoladizo ||
      e.extremo_der == kExtremoVoladizo || (contI && !(e.long_izq > 0.0)) ||
      (contD && !(e.long_der > 0.0)) || !(w > 0.0))
    return {0.0, 0.0};
  return MomentosContinuidadMinimos(L, contI ? e.long_izq : 0.0, contD ? e.long_der : 0.0, w);
}
}  // namespace

void PasosViga::FactoresPuntuales() {
  gP = FactorAccionSinNaturaleza(r.GammaG, r.GammaQ);
  kP = gP / gamma;
}

void PasosViga::Voladizos(double cI, double cD) {
  const auto uno = [&](int estado, double l, double q, double P, double c, double dc, double& M,
                       double& V, double& Vcanto, double& Md, double& Vd, double& Vcantod) {
    M = V = Vcanto = Md = Vd = Vcantod = 0.0;
    if (estado != kExtremoVoladizo) return;
    const ValoresVoladizo w = Voladizo(l, q, P, c, dc);
    M = w.momento;
    V = w.cortante_cara;
    // A short cantilever with no tip load has no web demand at all: the
    // tiny load of an empty box keeps its coefficient defined (>100).
    Vcanto = std::max(w.cortante_canto, kCargaNula);
    // The tip load adds at gP; lifting, it relieves the root and counts as
    // the permanent load it would be at 1.00 (EHE art. 12.1, favourable).
    const ValoresVoladizo linea = Voladizo(l, q, 0.0, c, dc);
    const double fP = P >= 0.0 ? gP : 1.0;
    Md = gamma * linea.momento + fP * P * l;
    Vd = gamma * linea.cortante_cara + fP * P;
    Vcantod = std::max(gamma * linea.cortante_canto + fP * P, gamma * kCargaNula);
  };
  uno(e.extremo_izq, r.LuzVigaIzq, r.CargaVolIzq, r.PuntualIzq, cI, dCorteIzq, r.MomVolIzq,
      r.CortVolIzq, r.CortVolCantoIzq, r.MomVolDisIzq, r.CortVolDisIzq, r.CortVolCantoDisIzq);
  uno(e.extremo_der, r.LuzVigaDer, r.CargaVolDer, r.PuntualDer, cD, dCorteDer, r.MomVolDer,
      r.CortVolDer, r.CortVolCantoDer, r.MomVolDisDer, r.CortVolDisDer, r.CortVolCantoDisDer);
}

void PasosViga::ModeloCargas() {
  const double L = r.LuzViga = e.luz;
  const double cI = r.CantoPilIzq, cD = r.CantoPilDer;
  const double eI = dCorteIzq + cI / 2.0, eD = dCorteDer + cD / 2.0;
  FactoresPuntuales();
  // Stations x = x0 + k*step exactly, k = 0..n, indices j0 + k.
  const auto barre = [&](int j0, int n, double x0, double largo, auto momento) {
    for (int k = 0; k <= n; ++k) {
      const double x = x0 + k * largo / n;
      r.MomIsoViga[j0 + k] = momento(x);
      r.estaciones.emplace_back(j0 + k, x);
    }
  };
  const auto maximo = [&]() {
    double m = 0.0;
    for (const auto& [j, x] : r.estaciones) m = std::max(m, r.MomIsoViga[j]);
    return m;
  };

  // The simply supported span with its point loads times k: its law,
  // reactions and shears at the faces and at d from them.
  double qIzq = 0, qDer = 0;
  const auto isostatico = [&](double k) {
    const double P1 = k * Carga(e.P1), P2 = k * Carga(e.P2);
    r.MomIsoViga.fill(0.0);
    r.estaciones.clear();
    if (e.tramos_carga == 1) {
      const double q = Distribuida(e.q1);
      qIzq = qDer = q;
      r.LongTramo1 = e.long_carga1;
      r.LongTramo2 = e.long_carga2;
      r.RA = r.RB = q * L / 2.0;
      r.MomMaxIso = q * L * L / 8.0;
      r.CortApoyoIzq = r.RA - q * cI / 2.0;
      r.CortApoyoDer = r.RB - q * cD / 2.0;
      r.CortCantoIzq = r.RA - q * eI;
      r.CortCantoDer = r.RB - q * eD;
      barre(0, 300, 0.0, L, [&](double x) { return r.RA * x - q * x * x / 2.0; });
    } else if (e.tramos_carga == 2) {
      const double q1 = Distribuida(e.q1), q2 = Distribuida(e.q2);
      const double a = r.LongTramo1 = e.long_carga1;
      const double b = r.LongTramo2 = L - a;
      qIzq = q1;
      qDer = q2;
      r.RA = (q1 * a * (a / 2.0 + b) + q2 * b * b / 2.0 + P1 * b) / L;
      r.RB = q1 * a + q2 * b + P1 - r.RA;
      if (a > 0.0) barre(0, 150, 0.0, a, [&](double x) { return r.RA * x - q1 * x * x / 2.0; });
      if (a < L)
        barre(150, 150, a, b, [&](double x) {
          return r.RA * x - q1 * a * (x - a / 2.0) - P1 * (x - a) - q2 * (x - a) * (x - a) / 2.0;
        });
      r.MomMaxIso = maximo();
      r.CortApoyoIzq = r.RA - q1 * cI / 2.0;
      r.CortApoyoDer = r.RB - q2 * cD / 2.0;
      r.CortCantoIzq = a > eI ? r.RA - q1 * eI : r.RA - q1 * a - P1 - q2 * (eI - a);
      r.CortCantoDer = b > eD ? r.RB - q2 * eD : r.RB - q2 * b - P1 - q1 * (eD - b);
    } else {
      const double q1 = Distribuida(e.q1), q2 = Distribuida(e.q2), q3 = Distribuida(e.q3);
      const double a = r.LongTramo1 = e.long_carga1;
      const double b = r.LongTramo2 = e.long_carga2;
      const double c = r.LongTramo3 = L - a - b;
      qIzq = q1;
      qDer = q3;
      r.RA = (q1 * a * (L - a / 2.0) + q2 * b * (b / 2.0 + c) + q3 * c * c / 2.0 + P1 * (b + c) +
              P2 * c) / L;
      r.RB = q1 * a + q2 * b + q3 * c + P1 + P2 - r.RA;
      if (a > 0.0) barre(0, 100, 0.0, a, [&](double x) { return r.RA * x - q1 * x * x / 2.0; });
      if (b > 0.0)
        barre(100, 100, a, b, [&](double x) {
          return r.RA * x - q1 * a * (x - a / 2.0) - P1 * (x - a) - q2 * (x - a) * (x - a) / 2.0;
        });
      if (c > 0.0)
        barre(200, 100, a + b, c, [&](double x) {
          const double xp = L - x;
          return r.RB * xp - q3 * xp * xp / 2.0;
        });
      r.MomMaxIso = maximo();
      r.CortApoyoIzq = r.RA - q1 * cI / 2.0;
      r.CortApoyoDer = r.RB - q3 * cD / 2.0;
      r.CortCantoIzq = a > eI ? r.RA - q1 * eI : r.RA - q1 * a - P1 - q2 * (eI - a);
      r.CortCantoDer = c > eD ? r.RB - q3 * eD : r.RB - q3 * c - P2 - q2 * (eD - c);
    }
  };
  // The typed loads for the service figures; then the law whose gamma
  // times is the design one, left in the result for every ultimate check.
  isostatico(0.0);
  const double M0lineal = r.MomMaxIso;
  MomIsoLineal = r.MomIsoViga;
  isostatico(1.0);
  MomIsoTipico = r.MomIsoViga;
  MomMaxIsoTipico = r.MomMaxIso;
  isostatico(kP);
  CuotaLineal = r.MomMaxIso > 0.0 ? std::min(M0lineal / r.MomMaxIso, 1.0) : 1.0;
  r.CargaExtIzq = r.CargaVolIzq = qIzq;
  r.CargaExtDer = r.CargaVolDer = qDer;
  r.PuntualIzq = Carga(e.P_voladizo_izq);
  r.PuntualDer = Carga(e.P_voladizo_der);
  r.LuzVigaIzq = e.long_izq;
  r.LuzVigaDer = e.long_der;

  r.CortApoyoMax = std::max(r.CortApoyoIzq, r.CortApoyoDer) * gamma;
  r.MomMaxIso *= gamma;
  r.CortApoyoIzq *= gamma;
  r.CortApoyoDer *= gamma;

  const bool contI = e.extremo_izq == kExtremoContinuo, contD = e.extremo_der == kExtremoContinuo;
  r.TipoTramo = contI ? (contD ? 4 : 3) : (contD ? 2 : 1);
  if (e.extremo_izq == kExtremoLibre) r.LuzVigaIzq = 0.0;
  if (e.extremo_der == kExtremoLibre) r.LuzVigaDer = 0.0;
  r.CargaEquiv = 8.0 * r.MomMaxIso / (L * L);

  // What an end puts over its support; a cantilever's shears as the
  // regular beam's (Voladizo: its web checked at min(d, l - c/2) from the
  // face).
  // A continuous end's moment: w L2/9 of the span's equivalent load, never
  // below the three-moment statics of the spans the beam knows under that
  // load: a longer neighbour hogs the support more than the formula's
  // equal spans (7.5 m beside 5 m: at least 3.63 w against 2.78 w). In
  // service, the same under the typed loads' equivalent load.
  const auto continuo = [&](double w) {
    const std::pair<double, double> estatica = MomentosContinuidadEstatica(e, L, w);
    return std::pair{contI ? std::max(w * L * L / 9.0, estatica.first) : 0.0,
                     contD ? std::max(w * L * L / 9.0, estatica.second) : 0.0};
  };
  const auto [McI, McD] = continuo(r.CargaEquiv);
  std::tie(MsContIzq, MsContDer) = continuo(8.0 * MomMaxIsoTipico / (L * L));
  Voladizos(cI, cD);
  r.MomExtIzq = e.extremo_izq == kExtremoContinuo  ? McI
                : e.extremo_izq == kExtremoVoladizo ? r.MomVolIzq
                                                    : 0.0;
  r.MomExtDer = e.extremo_der == kExtremoContinuo  ? McD
                : e.extremo_der == kExtremoVoladizo ? r.MomVolDer
                                                    : 0.0;
}

void PasosViga::CapacidadesApoyos() {
  const auto apoyo = [&](double T, double recub, double& Mu, bool& limite) {
    const ResultadoPeritaje p = PeritajeCara(T, r.FuerzaArmInf, recub, RecubCompApoyo);
    Mu = p.Mu;
    limite = p.bloque_limite;
  };
  apoyo(r.FuerzaArmSup + r.FuerzaRefIzq, RecubSupIzq, MuIzq, r.BloqueLimiteIzq);
  apoyo(r.FuerzaArmSup + r.FuerzaRefDer, RecubSupDer, MuDer, r.BloqueLimiteDer);
}

void PasosViga::MomentosPositivosApoyos(double MdIzq, double MdDer) {
  // EHE art. 42.1: d to the centroid of the bars in tension. The span's
  // additional bottom bars stop short of the support and lend it nothing.
  const double recub = caras_propias ? RecubCompApoyo : r.Recub;
  const auto apoyo = [&](double Md, double C, double recub_comp, double& M, double& Mu,
                         double& coef, int aviso) {
    M = Mu = coef = 0.0;
    if (!(Md > 0.0)) return;
    M = Md;
    Mu = PeritajeCara(r.FuerzaArmInf, C, recub, recub_comp).Mu;
    coef = Mu / Md;
    if (Mu < Md) Avisa(aviso);
  };
  apoyo(MdIzq, r.FuerzaArmSup + r.FuerzaRefIzq, RecubSupIzq, r.MomPosIzq, r.MomUltPosIzq,
        r.CoefFlexPosIzq, 2283);
  apoyo(MdDer, r.FuerzaArmSup + r.FuerzaRefDer, RecubSupDer, r.MomPosDer, r.MomUltPosDer,
        r.CoefFlexPosDer, 2284);
}

void PasosViga::Flexion() {
  CapacidadesApoyos();
  // The column carries the parabola of the load over its own depth.
  r.MomUltIzq = MuIzq + gamma * r.CargaExtIzq * r.CantoPilIzq * r.CantoPilIzq / 8.0;
  r.MomUltDer = MuDer + gamma * r.CargaExtDer * r.CantoPilDer * r.CantoPilDer / 8.0;
  r.MomUltVano = MomentoUltimoVano();

  if (e.extremo_izq == kExtremoVoladizo) {
    r.CoefVolIzq = MuIzq / r.MomVolDisIzq;
    if (MuIzq < r.MomVolDisIzq) Avisa(439);
  }
  if (e.extremo_der == kExtremoVoladizo) {
    r.CoefVolDer = MuDer / r.MomVolDisDer;
    if (MuDer < r.MomVolDisDer) Avisa(440);
  }

  if (e.momentos_dados) {
    r.MomExtIzq = Carga(e.M_apoyo_izq);
    r.MomExtDer = Carga(e.M_apoyo_der);
    // The typed moments are characteristic: the span's design law is the
    // isostatic one under the design load between gamma times each of them,
    // and its largest sagging value governs, wherever it lies.
    std::vector<std::pair<double, double>> ley;
    ley.reserve(r.estaciones.size());
    for (const auto& [j, x] : r.estaciones) ley.emplace_back(x, gamma * r.MomIsoViga[j]);
    const double Mv =
        MomentoMaximoLey(r.LuzViga, ley, gamma * r.MomExtIzq, gamma * r.MomExtDer);
    r.MomVanoDado = Mv;
    // A typed sagging moment (negative) puts the bottom bars in tension over
    // the support: the top bars' capacity belongs to the other face.
    if (gamma * r.MomExtIzq > r.MomUltIzq) Avisa(870);
    if (gamma * r.MomExtDer > r.MomUltDer) Avisa(871);
    MomentosPositivosApoyos(-gamma * r.MomExtIzq, -gamma * r.MomExtDer);
    if (Mv > r.MomUltVano) Avisa(872);
  }
}

// With the support moments typed, no support lends the span more than the
// moment typed over it: the beam's coefficient is the least of the span's
// capacity over its largest design sagging moment and each support's
// capacity over gamma times its typed moment (none for a typed 0), the same
// comparisons as warnings 870 to 872.
void PasosViga::CoefMomentosDados() {
  struct Cociente {
    int cual;
    double capacidad, demanda;
  };
  std::vector<Cociente> cocientes;
  if (r.MomVanoDado > 0.0) cocientes.push_back({1, r.MomUltVano, r.MomVanoDado});
  // A sagging support by its bottom bars (MomentosPositivosApoyos).
  const auto apoyo = [&](int cual, double M, double Mu, double MuPos) {
    if (M > 0.0) cocientes.push_back({cual, Mu, gamma * M});
    if (M < 0.0) cocientes.push_back({cual, MuPos, -gamma * M});
  };
  apoyo(2, r.MomExtIzq, r.MomUltIzq, r.MomUltPosIzq);
  apoyo(3, r.MomExtDer, r.MomUltDer, r.MomUltPosDer);
  if (cocientes.empty()) cocientes.push_back({1, r.MomUltVano, 1e-8});
  const Cociente* rige = &cocientes.front();
  for (const Cociente& c : cocientes)
    if (c.capacidad / c.demanda < rige->capacidad / rige->demanda) rige = &c;
  r.CoefDadoRige = rige->cual;
  r.CapacidadDadoRige = rige->capacidad;
  r.DemandaDadoRige = rige->demanda;
  r.CoefFlexion = RedondeaCoef(rige->capacidad / rige->demanda);
}

void PasosViga::FlexionTransversal() {
  if (!e.flexion_transversal) return;
  const double l1 = e.luz_forjado_izq, l2 = e.luz_forjado_der;
  const double k = 2.0 * std::max(l1, l2) / (l1 + l2);
  const double b = r.AnchoSeccion, h = r.CantoSeccion;
  // The wide beam spreads the support's design reaction R across its width
  // to the column: the cantilevered flanges either side of it, b - bc wide
  // in all, carry k R (b - bc)^2/(8 b) (t m). The stirrups within d + c/2
  // of the column's axis resist it: n = (100 d + 50 c)/s stations, each
  // with its stirrups' one top leg in tension (both legs count only in
  // shear).
  const auto comprueba = [&](double reaccion, double ancho_pilar_cm, double c, double sep,
                             double Fcerco, double recub, double& Mt, double& Mu) {
    const double bc = ancho_pilar_cm / 100.0;
    Mt = k * std::fabs(reaccion) * (b - bc) * (b - bc) / (8.0 * b);
    const double n = (100.0 * (h - recub) + 50.0 * c) / sep;
    const double Fe = n * Fcerco / 2.0;
    Mu = Peritaje_(Fe, Fe, recub);
    return Mu < Mt;
  };
  if (comprueba(gamma * r.RA + r.CortMomIzq, e.pilar_ancho_izq, r.CantoPilIzq, r.SepCercosIzq,
                r.FuerzaCercosIzq, RecubSupIzq, r.MomTransIzq, r.MomResTransIzq)) {
    r.LbFlexTrans = true;
    Avisa(911);
  }
  if (comprueba(gamma * r.RB + r.CortMomDer, e.pilar_ancho_der, r.CantoPilDer, r.SepCercosDer,
                r.FuerzaCercosDer, RecubSupDer, r.MomTransDer, r.MomResTransDer)) {
    r.LbFlexTrans = true;
    Avisa(912);
  }
}

void PasosViga::MinimosArmadura(bool apoyoIzq, bool apoyoDer) {
  const double b = r.AnchoSeccion, h = r.CantoSeccion;
  const double supIzq = r.FuerzaArmSup + r.FuerzaRefIzq, supDer = r.FuerzaArmSup + r.FuerzaRefDer;
  const double inf = r.FuerzaArmInf + r.FuerzaRefInf;
  const double Fmin = CapacidadMinimaMecanica(b, h, r.Fcd);
  if (supIzq < Fmin && apoyoIzq) Avisa(441, {Cuantia(supIzq, Fmin)});
  if (supDer < Fmin && apoyoDer) Avisa(442, {Cuantia(supDer, Fmin)});
  if (inf < Fmin) Avisa(443, {Cuantia(inf, Fmin)});
  // A share of the span's bottom bars must reach the supports (EHE art.
  // 42.3.1 detailing): a quarter with both ends continuous, a third otherwise.
  const int n = r.TipoTramo == 4 ? 4 : 3;
  if (r.FuerzaArmInf < inf / n) Avisa(444, {static_cast<double>(n)});
  const double rho =
      dados ? CuantiaGeometricaMinimaVigaMedida(r.Fyk) : CuantiaGeometricaMinimaViga(r.Fyk);
  const double Fgeo = rho * b * h * r.Fyd;
  if (supIzq < Fgeo && apoyoIzq) Avisa(446, {Cuantia(supIzq, Fgeo)});
  if (supDer < Fgeo && apoyoDer) Avisa(447, {Cuantia(supDer, Fgeo)});
  if (inf < Fgeo) Avisa(448, {Cuantia(inf, Fgeo)});
}

void PasosViga::Minimos() {
  MinimosArmadura(r.CantoPilIzq != 0.0 || r.MomExtIzq != 0.0,
                  r.CantoPilDer != 0.0 || r.MomExtDer != 0.0);

  if (!e.momentos_dados) {
    // A cantilever's moment is a service value; a continuous end's is factored.
    const double mI = e.extremo_izq == kExtremoVoladizo ? r.MomVolDisIzq : r.MomExtIzq;
    const double mD = e.extremo_der == kExtremoVoladizo ? r.MomVolDisDer : r.MomExtDer;
    if (mI > r.MomUltIzq) Avisa(449);
    if (mD > r.MomUltDer) Avisa(450);
  }

  if (r.MomExtIzq == 0.0 && r.CantoPilIzq == 0.0) r.MomUltIzq = 0.0;
  if (r.MomExtDer == 0.0 && r.CantoPilDer == 0.0) r.MomUltDer = 0.0;
  // A cantilever with no column beneath its support fixes the moment
  // there by statics: the span can count on no more of it than the
  // cantilever's permanent share and its tip load (a facade load,
  // permanent) give at factor 1.00; live load on it does not relieve. A
  // column takes the difference, and the support its capacity.
  const double permanente = r.CargaPerm / (r.CargaPerm + r.CargaVar);
  const auto apoyo = [&](int estado, double c, double Mu, double q, double l, double P) {
    if (estado != kExtremoVoladizo || c != 0.0 || e.momentos_dados) return Mu;
    return std::min(Mu, MomentoRaizVoladizo(permanente * q, l, P, 1.0, gP));
  };
  r.MomApoyoIzq = apoyo(e.extremo_izq, r.CantoPilIzq, r.MomUltIzq, r.CargaVolIzq, r.LuzVigaIzq,
                        r.PuntualIzq);
  r.MomApoyoDer = apoyo(e.extremo_der, r.CantoPilDer, r.MomUltDer, r.CargaVolDer, r.LuzVigaDer,
                        r.PuntualDer);
  if (r.MomMaxIso == 0.0) r.MomMaxIso = 1e-8;
  if (e.momentos_dados) {
    CoefMomentosDados();
    return;
  }
  r.CoefFlexion = RedondeaCoef(CoefMecanismo(r.MomApoyoIzq, r.MomApoyoDer));
}

double PasosViga::CoefMecanismo(double MuIzq, double MuDer) const {
  // A hinge wherever the span's law puts it: with two different support
  // capacities (or beside a point load) the span's largest moment lies off
  // mid-span, and the mean of the ends against M0 overstates the span.
  std::vector<std::pair<double, double>> ley;
  ley.reserve(r.estaciones.size());
  bool cargada = false;
  for (const auto& [j, x] : r.estaciones) {
    ley.emplace_back(x, gamma * r.MomIsoViga[j]);
    cargada = cargada || ley.back().second > 0.0;
  }
  if (!cargada) return ((MuIzq + MuDer) / 2.0 + r.MomUltVano) / r.MomMaxIso;
  return CoefMecanismoVano(r.LuzViga, ley, r.MomUltVano, MuIzq, MuDer).Coef;
}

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
  const auto diseno = [&](int estado, double Mext, double Mvol, double Mdado, double Mu) {
    double M = 0.0;
    if (e.momentos_dados) M = gamma * Mdado;
    else if (estado == kExtremoContinuo) M = Mext;  // built factored
    else if (estado == kExtremoVoladizo) M = Mvol;  // its design value
    return std::min(M, Mu);
  };
  const bool voladizo = !e.momentos_dados && (e.extremo_izq == kExtremoVoladizo ||
                                               e.extremo_der == kExtremoVoladizo);
  const double factor = voladizo ? r.CargaPerm / (r.CargaPerm + r.CargaVar) : gamma;
  const double ML = diseno(e.extremo_izq, r.MomExtIzq, r.MomVolDisIzq, Carga(e.M_apoyo_izq),
                           r.MomUltIzq);
  const double MR = diseno(e.extremo_der, r.MomExtDer, r.MomVolDisDer, Carga(e.M_apoyo_der),
                           r.MomUltDer);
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
  // down, so the hogging reaches further into the span. Three equal spans,
  // the neighbours' loads taken as this span's; the permanent load with one
  // factor on every span, 1.00 (favourable where the hogging ends) and
  // gamma_G; each support never above its capacity. The point loads' share
  // of the equivalent load, their nature not asked, goes with the use load
  // on the loaded neighbours at gP (it hogs the support), never split by
  // the floor's mix; on this span each point load is taken absent and
  // present at gP, whichever reaches further (absent its sagging no longer
  // pulls the hogging back; present it hogs the support more).
  const bool contI = e.extremo_izq == kExtremoContinuo, contD = e.extremo_der == kExtremoContinuo;
  const bool puntuales =
      (e.tramos_carga >= 2 && e.P1 != 0.0) || (e.tramos_carga == 3 && e.P2 != 0.0);
  if (!e.momentos_dados && (contI || contD) && (r.CargaVar > 0.0 || puntuales) && L > 0.0) {
    const double permanente = r.CargaPerm / (r.CargaPerm + r.CargaVar);
    double M0 = 0.0;
    for (const auto& [x, M] : iso) M0 = std::max(M0, M);
    const double w = 8.0 * M0 / (L * L);  // the span's equivalent uniform load, over gamma
    const double wl = CuotaLineal * w;    // its line loads' share
    const double wp = gamma * std::max(w - wl, 0.0);  // its point loads' share at gP
    const int propio = contI && contD ? 1 : (contI ? 2 : 0);
    for (const double fG : {1.0, r.GammaG}) {
      const double g = fG * permanente * wl, q = r.GammaQ * (1.0 - permanente) * wl + wp;
      for (const bool con_puntuales : {false, true}) {
        if (con_puntuales && !puntuales) continue;
        const double w_propio = g + (con_puntuales ? wp : 0.0);
        const MomentosApoyoPatron m =
            MomentosApoyoSobrecargaPatron({L, L, L}, propio, w_propio, g, q);
        LeyMomentos propia = lineal;
        for (size_t k = 0; k < propia.size(); ++k)
          propia[k].second =
              fG * permanente * lineal[k].second + (con_puntuales ? gP * puntual[k].second : 0.0);
        // The use load beside one support only, or beside both.
        const std::pair<double, double> apoyos[3] = {
            {m.izq, m.der_con_izq}, {m.izq_con_der, m.der}, {m.izq_todos, m.der_todos}};
        for (const auto& [MI, MD] : apoyos)
          leyes.push_back(
              LeyDisenoVano(propia, 1.0, std::min(MI, r.MomUltIzq), std::min(MD, r.MomUltDer), L));
      }
    }
  }
  AbscisasBarrasSuperiores(leyes, R, A);
}

void PasosViga::CortanteMomentos() {
  // A typed moment keeps its sign (hogging positive): a sagging end moment
  // unloads its own support and loads the other one, V = R + (M_R - M_L)/L.
  const auto diseno = [&](int estado, double Mext, double Mvol) {
    if (e.momentos_dados) return gamma * Mext;
    if (estado == kExtremoContinuo) return Mext;  // built factored
    if (estado == kExtremoVoladizo) return Mvol;  // its design value
    return 0.0;
  };
  // As relief a cantilever gives only what the bending check lets the span
  // count on: its permanent share and its tip load at factor 1.00; live
  // load on it may be absent while the span is loaded. A typed moment is
  // characteristic: the other end is sure to carry it at 1.00.
  const double permanente = r.CargaPerm / (r.CargaPerm + r.CargaVar);
  const auto alivio = [&](int estado, double Mext, double Mdis, double q, double l, double P) {
    if (e.momentos_dados) return MomentoSeguroOtroExtremo(Mext, Mdis);
    if (estado != kExtremoVoladizo) return Mdis;
    return std::min(Mdis, MomentoRaizVoladizo(permanente * q, l, P, 1.0, gP));
  };
  const double MI = diseno(e.extremo_izq, r.MomExtIzq, r.MomVolDisIzq);
  const double MD = diseno(e.extremo_der, r.MomExtDer, r.MomVolDisDer);
  const double MIalivio =
      alivio(e.extremo_izq, r.MomExtIzq, MI, r.CargaVolIzq, r.LuzVigaIzq, r.PuntualIzq);
  const double MDalivio =
      alivio(e.extremo_der, r.MomExtDer, MD, r.CargaVolDer, r.LuzVigaDer, r.PuntualDer);
  // Between two continuous supports the use load on this span and beyond
  // one support, off beyond the other, shears that support most: its own
  // moment rises and the other's falls (FactoresCortanteVanoContinuo). The
  // line loads' share of the support moments splits as the floor's design
  // loads; the point loads' share, their nature not asked, stands with the
  // use load: split by the floor's mix it left the pattern as the floor's
  // permanent load grew, and the shear fell.
  FactoresCortanteContinuo f;
  if (!e.momentos_dados && e.extremo_izq == kExtremoContinuo &&
      e.extremo_der == kExtremoContinuo) {
    const double perm = r.GammaG * r.CargaPerm, var = r.GammaQ * r.CargaVar;
    const CargaVecinos c = CargaVecinosEquivalente(1.0, CuotaLineal, perm / (perm + var));
    f = FactoresCortanteVanoContinuo(r.LuzViga, c.g, c.q);
  }
  r.CortMomIzq = CortanteMomentosApoyo(f.propio * MI, f.otro * MDalivio, r.LuzViga);
  r.CortMomDer = CortanteMomentosApoyo(f.propio * MD, f.otro * MIalivio, r.LuzViga);
}

void PasosViga::Cortante() {
  const double b = r.AnchoSeccion;
  r.CortApoyoIzq += r.CortMomIzq;
  r.CortApoyoDer += r.CortMomDer;
  r.CortApoyoMax = std::max(r.CortApoyoIzq, r.CortApoyoDer);
  const double dI = dCorteIzq, dD = dCorteDer;
  const double Vu1I = CortanteAgotamientoAlma(r.Fcd, b, dI);
  const double Vu1D = CortanteAgotamientoAlma(r.Fcd, b, dD);
  const double Vu1 = r.CortUltCompresion = std::min(Vu1I, Vu1D);

  const double smaxI = SeparacionMaxCercos(r.CortApoyoIzq, Vu1I, dI, ehe);
  if (r.SepCercosIzq > smaxI) Avisa(451, {smaxI});
  const double smaxD = SeparacionMaxCercos(r.CortApoyoDer, Vu1D, dD, ehe);
  if (r.SepCercosDer > smaxD) Avisa(453, {smaxD});
  // The continuous beam checks its middle zone's spacing with that zone's
  // own shear (CortanteVano); the regular beam keeps the band of no shear.
  if (!zona_central) {
    const double smaxV = SeparacionMaxCercos(0.0, Vu1, d, ehe);
    if (r.SepCercosVano > smaxV) Avisa(454, {smaxV});
  }

  // Web crushing, EHE art. 44.2.3.1; a cantilever's shear is a service value.
  if (r.CortApoyoIzq > Vu1I) {
    r.txtCort0 = true;
    Avisa(455);
  }
  if (r.CortApoyoDer > Vu1D) {
    r.txtCort1 = true;
    Avisa(456);
  }
  if (e.extremo_izq == kExtremoVoladizo && r.CortVolDisIzq > Vu1I) {
    r.txtCort0 = true;
    Avisa(457);
  }
  if (e.extremo_der == kExtremoVoladizo && r.CortVolDisDer > Vu1D) {
    r.txtCort1 = true;
    Avisa(458);
  }

  r.CortCantoIzq = gamma * r.CortCantoIzq + r.CortMomIzq;
  r.CortCantoDer = gamma * r.CortCantoDer + r.CortMomDer;
  // An existing beam's concrete share takes its panel's partial factor.
  const double gc = dados ? dados->gammaC : 1.5;
  CortanteSeccion izq = ResistenciaCortante(b, dI, r.Fck, r.Fyd, ehe, FTraccionCorteIzq,
                                            r.FuerzaCercosIzq, r.SepCercosIzq, gc);
  CortanteSeccion der = ResistenciaCortante(b, dD, r.Fck, r.Fyd, ehe, FTraccionCorteDer,
                                            r.FuerzaCercosDer, r.SepCercosDer, gc);
  if (inclinadas) {
    // Bent-up bars as the existing beam's method has them.
    VsuInclIzq = CortanteBarrasInclinadas(dI, inclinadas->FIzq, r.Fyd, inclinadas->SepIzq,
                                          inclinadas->angulo);
    VsuInclDer = CortanteBarrasInclinadas(dD, inclinadas->FDer, r.Fyd, inclinadas->SepDer,
                                          inclinadas->angulo);
    izq.Vsu += VsuInclIzq;
    der.Vsu += VsuInclDer;
  }
  r.CortHormIzq = izq.Vcu;
  r.CortCercosIzq = izq.Vsu;
  r.CoefCortIzq = (izq.Vsu + izq.Vcu) / r.CortCantoIzq;
  r.CortHormDer = r.CortUltHormigon = der.Vcu;
  r.CortCercosDer = r.CortUltCercos = der.Vsu;
  r.CoefCortDer = RedondeaCoef((der.Vsu + der.Vcu) / r.CortCantoDer);
  r.CoefCortante = CombinaCortante(RedondeaCoef(r.CoefCortIzq), r.CoefCortDer, r.avisos);

  if (e.extremo_izq == kExtremoVoladizo) {
    r.CoefCortVolIzq = RedondeaCoef((r.CortCercosIzq + r.CortHormIzq) / r.CortVolCantoDisIzq);
    if (r.CoefCortVolIzq < r.CoefCortante) {
      r.CoefCortante = r.CoefCortVolIzq;
      Avisa(461);
    }
  }
  if (e.extremo_der == kExtremoVoladizo) {
    r.CoefCortVolDer = RedondeaCoef((r.CortCercosDer + r.CortHormDer) / r.CortVolCantoDisDer);
    if (r.CoefCortVolDer < r.CoefCortante) {
      r.CoefCortante = r.CoefCortVolDer;
      Avisa(462);
    }
  }
}

void PasosViga::CortanteVano() {
  const double L = r.LuzViga, b = r.AnchoSeccion;
  // The span's load left of x (t), over gamma as the span's law (its point
  // loads times kP); `con_puntual` false leaves out a point load standing
  // exactly at x (its left side).
  const double a = r.LongTramo1, bb = r.LongTramo2;
  const auto izquierda = [&](double x, bool con_puntual) {
    const auto antes = [&](double xp) { return con_puntual ? x >= xp : x > xp; };
    double W = 0.0;
    if (e.tramos_carga == 1) {
      W = Distribuida(e.q1) * x;
    } else if (e.tramos_carga == 2) {
      W = Distribuida(e.q1) * std::min(x, a) + Distribuida(e.q2) * std::max(0.0, x - a);
      if (antes(a)) W += kP * Carga(e.P1);
    } else {
      W = Distribuida(e.q1) * std::min(x, a) + Distribuida(e.q2) * std::clamp(x - a, 0.0, bb) +
          Distribuida(e.q3) * std::max(0.0, x - a - bb);
      if (antes(a)) W += kP * Carga(e.P1);
      if (antes(a + bb)) W += kP * Carga(e.P2);
    }
    return W;
  };
  // The shear's magnitude just right of x: from the left reaction where it
  // is positive, from the right one where it is negative. Each end's
  // reaction may be the largest of several arrangements (a frame's
  // envelope), so neither end's is derived from the other's; with one
  // arrangement both give |RA - W(x)|.
  const double W = izquierda(L, true);
  const auto cortante = [&](double x, bool con_puntual) {
    const double Wx = izquierda(x, con_puntual);
    return std::max(r.RA - Wx, Wx - (W - r.RB));
  };
  // The middle zone runs from L/4 to 3L/4: its largest shear lies at an end
  // of it or beside a point load within it (the law is linear between).
  std::vector<double> puntos = {L / 4.0, 3.0 * L / 4.0};
  if (e.tramos_carga >= 2) puntos.push_back(a);
  if (e.tramos_carga == 3) puntos.push_back(a + bb);
  double Vmax = 0.0;
  for (double x : puntos) {
    if (x < L / 4.0 || x > 3.0 * L / 4.0) continue;
    Vmax = std::max({Vmax, cortante(x, false), cortante(x, true)});
  }
  // The support moments add their difference over the span, never relieve.
  r.CortVano = gamma * Vmax + std::max(r.CortMomIzq, r.CortMomDer);
  const double gc = dados ? dados->gammaC : 1.5;
  // The span's tension bars are the bottom ones.
  const CortanteSeccion v =
      ResistenciaCortante(b, d, r.Fck, r.Fyd, ehe, r.FuerzaArmInf + r.FuerzaRefInf,
                          r.FuerzaCercosVano, r.SepCercosVano, gc);
  r.CortHormVano = v.Vcu;
  r.CortCercosVano = v.Vsu;
  r.CoefCortVano = RedondeaCoef((v.Vcu + v.Vsu) / r.CortVano);
  if (r.CoefCortVano < r.CoefCortante) r.CoefCortante = r.CoefCortVano;
  const double smaxV = SeparacionMaxCercos(r.CortVano, r.CortUltCompresion, d, ehe);
  if (r.SepCercosVano > smaxV) Avisa(454, {smaxV});
  CercosMinimos();
}

void PasosViga::CercosMinimos() {
  // The least transverse reinforcement, zone by zone (0 left, 1 middle,
  // 2 right), EHE art. 44.2.3.4.1.
  const double F[3] = {r.FuerzaCercosIzq, r.FuerzaCercosVano, r.FuerzaCercosDer};
  const double sep[3] = {r.SepCercosIzq, r.SepCercosVano, r.SepCercosDer};
  for (int z = 0; z < 3; ++z)
    if (CercosBajoMinimo(F[z], r.Fyd, sep[z], r.AnchoSeccion, r.Fck, r.Fcd, ehe))
      Avisa(1978, {static_cast<double>(z)});
}

void PasosViga::LongitudesBarras() {
  // Shift of the moment diagram, EHE art. 44.2.3.4.2 with the simplified
  // truss: 0.9 d, less where the concrete carries part of the shear, never
  // below 0.45 d.
  const double Vd = r.CortApoyoMax, Vcu = r.CortUltHormigon;
  r.Decalaje = Vd > Vcu ? 0.9 * d * (1.0 - 0.5 * (Vd - Vcu) / Vd) : 0.9 * d;
  const double a = r.Decalaje, L = r.LuzViga;
  const auto& A = r.AbscBarras;
  for (int i = 1; i <= 6; ++i) {
    const double x = i < 4 ? A[i] : L - A[i];
    const double lb = anclajes(e.barras[i].diametro / 10.0, 2, r.Fck, r.Fyk);
    r.LongBarras[i] = x + lb / 100.0 + a;
  }
  const double lb = anclajes(e.barras[kInfRefuerzo].diametro / 10.0, 1, r.Fck, r.Fyk);
  r.LongBarras[7] = std::max(0.0, A[7] - lb / 100.0 - a);
  r.LongBarras[8] = std::max(0.0, (L - A[8]) - lb / 100.0 - a);
  if (r.Fck < 2500.0) Avisa(1694);
}

void PasosViga::Esbeltez() {
  const double b = r.AnchoSeccion, h = r.CantoSeccion, Fyd = r.Fyd;
  const int continuos = (e.extremo_izq == kExtremoContinuo) + (e.extremo_der == kExtremoContinuo);
  // The ratios are over b d (EHE art. 50.2.2.1); an existing beam given by
  // its capacities, with one cover for every face, keeps b h.
  const double bh = caras_propias ? b * d : b * h;
  const double rho = (r.FuerzaRefInf + r.FuerzaArmInf) / (Fyd * bh);
  const double rho2 = r.FuerzaArmSup / (Fyd * bh);
  if (ehe == 1998) {
    r.EsbeltezLimite = EsbeltezTabla(1 + continuos, rho, r.Fyk);
    return;  // the cantilevers' limits come with their deflections
  }
  // Each use of the formula that had to separate the ratios says so.
  const auto formula = [&](double K, double rho_t, double rho_c) {
    bool separadas = false;
    const double v = EsbeltezFormula(K, rho_t, rho_c, r.Fck, r.Fyk, separadas);
    if (separadas) Avisa(1415);
    return v;
  };
  r.EsbeltezLimite = formula(FactorEsbeltez(continuos), rho, rho2);
  const double bhI = caras_propias ? b * dSupIzq : b * h;
  const double bhD = caras_propias ? b * dSupDer : b * h;
  // A cantilever's K is 0.4 (EHE-08 table 50.2.2.1.a).
  if (e.extremo_izq == kExtremoVoladizo)
    r.EsbeltezLimVolIzq = formula(0.4, (r.FuerzaRefIzq + r.FuerzaArmSup) / (Fyd * bhI),
                                  r.FuerzaArmInf / (Fyd * bhI));
  if (e.extremo_der == kExtremoVoladizo)
    r.EsbeltezLimVolDer = formula(0.4, (r.FuerzaRefDer + r.FuerzaArmSup) / (Fyd * bhD),
                                  r.FuerzaArmInf / (Fyd * bhD));
}

// Effective second moment of area, EHE art. 50.2.2.2: the gross one while
// the service moment stays below the cracking moment.
struct Inercias {
  double Ib = 0, If = 0, Ie = 0, rho2 = 0;
};

Inercias InerciaEfectiva(const SeccionFlecha& s, double As, double As2, double Ma) {
  const ResultadoFlecha f = CalcFlecha(s, 1, As, As2, Ma, 0.0, kFuente);
  Inercias i{f.Ib, f.If, f.Ib, f.rho2};
  if (Ma > f.Mf) {
    const double c = std::pow(f.Mf / Ma, 3);
    i.Ie = std::min(f.Ib, c * f.Ib + (1.0 - c) * f.If);
  }
  return i;
}

void PasosViga::Flecha() {
  const SeccionFlecha s =
      ConModulo({static_cast<float>(r.AnchoSeccion), static_cast<float>(r.CantoSeccion),
                 static_cast<float>(r.Recub), static_cast<float>(r.Fck)},
                modulo);
  const double Fyd = r.Fyd, E = r.ModuloHormigon, L = r.LuzViga;
  // The typed loads' simple moment: the design law's point loads stand at
  // their own factor, so it is not the design one over gamma.
  const double M0 = MomMaxIsoTipico > 0.0 ? MomMaxIsoTipico : r.MomMaxIso / gamma;

  // Service end moments: a continuous end's under the typed loads.
  const auto servicio = [&](int estado, double Mext, double Mcont) {
    return estado == kExtremoContinuo && !e.momentos_dados ? Mcont : Mext;
  };
  const double MsI = ms_extremos ? MsIzq : servicio(e.extremo_izq, r.MomExtIzq, MsContIzq);
  const double MsD = ms_extremos ? MsDer : servicio(e.extremo_der, r.MomExtDer, MsContDer);
  // A hogging end counts no more than its top bars carry in service; a
  // sagging one (hogging negative) adds to the span's deflection and is
  // no relief to cap.
  const auto tope = [&](double Ms, double Mu) {
    return Ms > 0.0 && !(Mu > gamma * Ms) ? Mu / gamma : Ms;
  };
  const double M1 = tope(MsI, r.MomUltIzq);
  const double M2 = tope(MsD, r.MomUltDer);

  // A cantilever holds the span's sagging down only by what always stays
  // on it, its permanent share and its tip load: its use load may be off
  // while the span is loaded. The span's service moment (the effective
  // inertia's) and its crack width take that.
  double M1f = M1, M2f = M2;
  if (voladizo_con_giro && !e.momentos_dados) {
    const double perm = (o.peso_propio + o.tabiqueria + o.concargas) / (r.CargaPerm + r.CargaVar);
    // A downward tip load is of the floor's mix, its use share possibly
    // absent too; an upward one pushes the span down and stays whole.
    const auto queda = [&](double M, double q, double l, double P) {
      return std::min(M, q * l * l / 2.0 * perm + P * l * (P > 0.0 ? perm : 1.0));
    };
    if (e.extremo_izq == kExtremoVoladizo)
      M1f = queda(M1, r.CargaVolIzq, r.LuzVigaIzq, r.PuntualIzq);
    if (e.extremo_der == kExtremoVoladizo)
      M2f = queda(M2, r.CargaVolDer, r.LuzVigaDer, r.PuntualDer);
  }
  r.MomServVano = std::max(M0 - (M1f + M2f) / 2.0, 0.4 * M0);
  // The effective inertia is referred to mid-span (EHE art. 50.2.2.2), but
  // between unequal end moments the span cracks most where its service
  // sagging moment is largest: the isostatic law less the line between the
  // end moments, wherever it peaks.
  r.MomServFisura = r.MomServVano;
  for (const auto& [j, x] : r.estaciones)
    r.MomServFisura =
        std::max(r.MomServFisura, MomIsoTipico[j] - M1f * (1.0 - x / L) - M2f * x / L);
  const Inercias c = InerciaEfectiva(s, (r.FuerzaRefInf + r.FuerzaArmInf) / Fyd,
                                     r.FuerzaArmSup / Fyd, r.MomServVano);
  r.InerciaBruta = c.Ib;
  r.InerciaFisurada = c.If;
  // A support's section with its top bars' cover.
  const auto cara = [&](double recub) {
    SeccionFlecha sc = s;
    sc.r = static_cast<float>(recub);
    return sc;
  };
  // A continuous support cracks under the moment it carries in service
  // (EHE art. 50.2.2.2, Ma the largest applied moment), the one the
  // continuity asks of it, not its strength over gamma: taking Mu/gamma let
  // a support with fewer top bars read uncracked and one bar fewer pass a
  // deflection that failed. The relief above keeps the Mu/gamma cap: a
  // support holds no more than its bars carry.
  // A sagging end (hogging negative) bends its bottom bars in tension, the
  // top ones compressed: the span's section, cracked as far as |Ms| asks.
  // Without bottom bars through the support, past cracking its plain
  // section keeps only the uncracked share of Ib (EHE art. 50.2.2.2 with
  // If = 0).
  const auto apoyo = [&](double Fsup, double Ms, double recub) {
    if (Ms < 0.0) {
      const double Asup = (Fsup + r.FuerzaArmSup) / Fyd;
      if (r.FuerzaArmInf > 0.0) return InerciaEfectiva(s, r.FuerzaArmInf / Fyd, Asup, -Ms).Ie;
      const ResultadoFlecha f = CalcFlecha(s, 1, Asup, 0.0, -Ms, 0.0, kFuente);
      return -Ms > f.Mf ? std::pow(f.Mf / -Ms, 3) * f.Ib : f.Ib;
    }
    const double Ma = Ms > 0.0 ? Ms : 0.001;
    return InerciaEfectiva(cara(recub), (Fsup + r.FuerzaArmSup) / Fyd, r.FuerzaArmInf / Fyd, Ma)
        .Ie;
  };
  const double Ie1 = apoyo(r.FuerzaRefIzq, MsI, RecubSupIzq);
  const double Ie2 = apoyo(r.FuerzaRefDer, MsD, RecubSupDer);
  const bool contI = e.extremo_izq == kExtremoContinuo, contD = e.extremo_der == kExtremoContinuo;
  if (contI && contD)
    r.InerciaEquivalente = 0.5 * c.Ie + 0.25 * (Ie1 + Ie2);
  else if (contI || contD)
    r.InerciaEquivalente = 0.75 * c.Ie + 0.25 * (contD ? Ie2 : Ie1);
  else
    r.InerciaEquivalente = c.Ie;

  const double Ie = r.InerciaEquivalente;
  const double qs = 8.0 * M0 / (L * L);
  const double empotrada = qs * std::pow(L, 4) / (384.0 * E * Ie);
  r.FlechaElastica = std::max(5.0 * empotrada - (M1 + M2) * L * L / (16.0 * E * Ie), empotrada);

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
  const auto reparte = [&](double delta, double lam) {
    return Partes{delta * (lam * (2.0 - es[8]) * sP + (1.0 + lam * (2.0 - es[8])) * sT +
                           (k3 + lam * (2.0 - es[9])) * sC + (1.0 + lam * (2.0 - es[10])) * sQ + sF),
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
  r.CoefFlechaDiferida = 1.0 / (1.0 + 50.0 * c.rho2);
  Partes p = reparte(r.FlechaElastica, r.CoefFlechaDiferida);
  const bool volI = e.extremo_izq == kExtremoVoladizo, volD = e.extremo_der == kExtremoVoladizo;
  if (voladizo_con_giro && !e.momentos_dados && (volI || volD)) {
    // A cantilever relieves the span only by what always stands on it:
    // the permanent shares of its line load and of a downward tip load,
    // taken like the span's loads at the floor's mix (EHE art. 12.1, CTE
    // DB SE 4.2.2: a favourable variable action at 0). An upward tip load
    // pushes the span down and stays whole. Spread over every share, the
    // tip load's relief lowered the use shares by a use load that may be
    // absent. The use share stands where it is most unfavourable (CTE DB
    // SE 4.3.3.1), each arrangement with its sign: on the span with the
    // cantilevers' use share off, which pushes it down, or on the
    // cantilevers (line and tip) with the span off, which lifts it; each
    // deflection takes the one of larger magnitude.
    const double lam = r.CoefFlechaDiferida, perm = sP + sT + sC;
    const double EIe = E * Ie;
    double base = 5.0 * empotrada, elastica = 0.0;
    // Deflections under the whole load (m): the cantilevers' relief of the
    // span, their roots' moments capped by what the support carries (a
    // relief is never counted beyond it), and the lift, their statics whole
    // (a root that cannot carry it fails in bending, which its coefficient
    // says; the lift is an adding action there); an upward tip's push.
    double alivio = 0.0, sube = 0.0, empuja = 0.0;
    const auto extremo = [&](bool vol, double M, double Ms, double q, double l, double P) {
      const double giro = L * L / (16.0 * EIe);  // mid-span rise per t m of end moment
      if (!vol) {
        base -= M * giro;
        return;
      }
      const double Mq = q * l * l / 2.0, MP = P * l, Mt = Mq + MP;
      if (!(Mt > 0.0)) return;
      const double baja = std::max(MP, 0.0) / Mt;  // a downward tip's part of the moment
      alivio += M * giro * (Mq / Mt + baja);
      sube += std::max(M, Ms) * giro * (Mq / Mt + baja);
      empuja += M * giro * std::min(MP, 0.0) / Mt;
      elastica += M * giro * ((Mq / Mt + baja) * perm + std::min(MP, 0.0) / Mt);
    };
    extremo(volI, M1, MsI, r.CargaVolIzq, r.LuzVigaIzq, r.PuntualIzq);
    extremo(volD, M2, MsD, r.CargaVolDer, r.LuzVigaDer, r.PuntualDer);
    const Partes pb = reparte(base - empuja, lam), pe = reparte(empotrada, lam),
                 pbp = reparte_permanente(base - empuja, lam),
                 pa = reparte_permanente(alivio, lam), ps = reparte(sube, lam),
                 psp = reparte_permanente(sube, lam);
    // Down: the whole span less the permanent relief, never stiffer than
    // fixed at both ends. Up: the span's permanent shares lifted by the
    // cantilevers' and their use shares alone.
    const auto mayor = [](double baja, double perm_arriba, double uso_arriba) {
      return FlechaPuntaMayor(baja, perm_arriba - uso_arriba);
    };
    p = {mayor(std::max(pb.activa - pa.activa, pe.activa), pbp.activa - psp.activa,
               ps.activa - psp.activa),
         mayor(std::max(pb.total - pa.total, pe.total), pbp.total - psp.total,
               ps.total - psp.total),
         mayor(std::max(pb.apariencia - pa.apariencia, pe.apariencia),
               pbp.apariencia - psp.apariencia, ps.apariencia - psp.apariencia),
         mayor(std::max(pb.confort - pa.confort, pe.confort), pbp.confort - psp.confort,
               ps.confort - psp.confort)};
    r.FlechaElastica = std::max(base - elastica, empotrada);
  } else if (e.momentos_dados && !ms_extremos) {
    // Typed end moments are every span's continuity; the use load deflects
    // this span most on it alone, its neighbours bare, where a hogging
    // support falls to about half. The permanent shares keep the whole
    // relief, the use share half of a hogging one.
    const double lam = r.CoefFlechaDiferida;
    const double fu = std::max(5.0 * empotrada - (MomentoTipadoParaUso(M1) + MomentoTipadoParaUso(M2)) *
                                                     L * L / (16.0 * E * Ie),
                               empotrada);
    const Partes pg = reparte_permanente(r.FlechaElastica, lam), pt = reparte(fu, lam),
                 pq = reparte_permanente(fu, lam);
    p = {pg.activa + pt.activa - pq.activa, pg.total + pt.total - pq.total,
         pg.apariencia + pt.apariencia - pq.apariencia, pg.confort + pt.confort - pq.confort};
  } else if (ms_extremos && ms_uso) {
    // The permanent shares of the given end moments' deflection, the
    // live-load shares of the one whose cantilevers carry no line load.
    const double lam = r.CoefFlechaDiferida;
    const double M1u = tope(MsIzqUso, r.MomUltIzq);
    const double M2u = tope(MsDerUso, r.MomUltDer);
    const double fu = std::max(5.0 * empotrada - (M1u + M2u) * L * L / (16.0 * E * Ie), empotrada);
    const Partes pg = reparte_permanente(r.FlechaElastica, lam), pt = reparte(fu, lam),
                 pq = reparte_permanente(fu, lam);
    p = {pg.activa + pt.activa - pq.activa, pg.total + pt.total - pq.total,
         pg.apariencia + pt.apariencia - pq.apariencia, pg.confort + pt.confort - pq.confort};
    if (ms_sube) {
      // The use share on the cantilevers with the span bare lifts it by
      // their roots' moments, (M1 + M2) L^2/(16 E I); each share takes the
      // arrangement of larger magnitude with its sign (CTE DB SE 4.3.3.1).
      const double fs = -(MsIzqSube + MsDerSube) * L * L / (16.0 * E * Ie);
      const Partes ps = reparte(fs, lam), psp = reparte_permanente(fs, lam);
      p = {FlechaPuntaMayor(p.activa, pg.activa + ps.activa - psp.activa),
           FlechaPuntaMayor(p.total, pg.total + ps.total - psp.total),
           FlechaPuntaMayor(p.apariencia, pg.apariencia + ps.apariencia - psp.apariencia),
           FlechaPuntaMayor(p.confort, pg.confort + ps.confort - psp.confort)};
    }
  }
  r.FlechaActiva = p.activa;
  r.FlechaTotal = p.total;
  r.FlechaApariencia = p.apariencia;
  r.FlechaConfort = p.confort;

  // The span's isostatic load turns each support by int M (L - x) dx / L
  // (left) and int M x dx / L (right) over E I (t m2, unfactored).
  double giroIzq = 0.0, giroDer = 0.0;
  for (size_t k = 1; k < r.estaciones.size(); ++k) {
    const auto [j0, x0] = r.estaciones[k - 1];
    const auto [j1, x1] = r.estaciones[k];
    const double m0 = MomIsoTipico[j0], m1 = MomIsoTipico[j1], dx = x1 - x0;
    giroIzq += dx * (m0 * (L - x0) + m1 * (L - x1)) / (2.0 * L);
    giroDer += dx * (m0 * x0 + m1 * x1) / (2.0 * L);
  }
  const double n_particion = e.particion == 0 ? 400.0 : e.particion == 1 ? 500.0 : 300.0;

  // Cantilever tips, with the cantilever's own root section.
  const auto voladizo = [&](double Fref, double Finf_vol, double Ma, double Lc, double qc,
                            double P, double recub, double Mlejos, double giro_cerca,
                            double giro_lejos, bool lejano_coaccionado,
                            std::optional<double> giro_uso, std::optional<double> giro_total,
                            ResultadoViga::FlechaVoladizo& v,
                            double& esbeltez) {
    v.CantoUtil = r.CantoSeccion - recub;
    if (ehe == 1998)
      esbeltez = EsbeltezTabla(6, (Fref + r.FuerzaArmSup) / (Fyd * r.AnchoSeccion * v.CantoUtil),
                               r.Fyk);
    // A block with its own modulus takes its own modular ratio for the
    // neutral axis and the cracked inertia.
    const SeccionFlecha sv = modulo_voladizo.E > 0.0 ? ConModulo(cara(recub), modulo_voladizo)
                                                     : cara(recub);
    const Inercias iv = InerciaEfectiva(sv, (Fref + r.FuerzaArmSup) / Fyd, Finf_vol / Fyd, Ma);
    v.InerciaBruta = iv.Ib;
    v.InerciaFis = iv.If;
    v.InerciaEq = iv.Ie;
    const double Ev = modulo_voladizo.E > 0.0 ? modulo_voladizo.E : E;
    const double lam = 1.0 / (1.0 + 50.0 * iv.rho2);
    const double propia = Lc * Lc * Lc * (qc * Lc / 8.0 + P / 3.0) / (Ev * iv.Ie);
    // By statics of the whole beam: the root turns under the cantilever's
    // moment (and a far cantilever's), both unfavourable, and back under the
    // span's load, of which only the permanent loads relieve the tip.
    const double EIv = E * r.InerciaEquivalente;
    const double giro_carga =
        GiroRaizVoladizoEI(Lc, qc, P, L, Mlejos, 0.0, 0.0, lejano_coaccionado);
    const double giro_neto =
        GiroRaizVoladizoEI(Lc, qc, P, L, Mlejos, giro_cerca, giro_lejos, lejano_coaccionado);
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
                   pn = reparte_permanente(carga - alivio, lam),
                   pcp = reparte_permanente(carga, lam);
      const Partes pg{std::max(pn.activa, pep.activa), std::max(pn.total, pep.total),
                      std::max(pn.apariencia, pep.apariencia),
                      std::max(pn.confort, pep.confort)};
      v.FlechaElastica = std::max(v.FlechaElastica, propia);
      v.FlechaActiva = pg.activa + std::max(pc.activa - pcp.activa, pe.activa - pep.activa);
      v.FlechaTotal = pg.total + std::max(pc.total - pcp.total, pe.total - pep.total);
      v.FlechaApariencia =
          pg.apariencia + std::max(pc.apariencia - pcp.apariencia, pe.apariencia - pep.apariencia);
      v.FlechaConfort = pg.confort + std::max(pc.confort - pcp.confort, pe.confort - pep.confort);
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
            reparte_permanente(propia + Lc * giro * (giro < 0.0 ? escala : 1.0), lam);
        con_subida(sube_en(pgm, uso));
      }
    }
    if (voladizo_con_giro) {
      // The use load on the span and off the cantilever lifts the tip (CTE
      // DB SE 4.3.3.1, where most unfavourable): the permanent shares as
      // they stand and the use shares of the span's turn alone, at each
      // bound of a restrained far end; each deflection takes the
      // arrangement of larger magnitude.
      const GiroRaizCotas g = GiroRaizVoladizoCotasEI(Lc, qc, P, L, Mlejos, giro_cerca, giro_lejos,
                                                      lejano_coaccionado);
      const GiroRaizCotas u =
          ElevacionPuntaVoladizoEI(Lc, giro_cerca, giro_lejos, lejano_coaccionado);
      const auto en = [&](double giro, double uso) {
        return sube_en(reparte_permanente(propia + Lc * giro / EIv, lam), uso / EIv);
      };
      const Partes s1 = en(g.simple, u.simple), s2 = en(g.empotrado, u.empotrado);
      con_subida({std::min(s1.activa, s2.activa), std::min(s1.total, s2.total),
                  std::min(s1.apariencia, s2.apariencia), std::min(s1.confort, s2.confort)});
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
  if (volI)
    voladizo(r.FuerzaRefIzq, r.FuerzaArmInfVolIzq, r.MomVolIzq, r.LuzVigaIzq, r.CargaVolIzq,
             r.PuntualIzq, RecubSupIzq, volD ? r.MomVolDer : 0.0, giroIzq, giroDer,
             coaccionado(e.extremo_der),
             giro_uso_raiz ? std::optional<double>((*giro_uso_raiz)[0]) : std::nullopt,
             giro_total_raiz ? std::optional<double>((*giro_total_raiz)[0]) : std::nullopt, r.VolIzq,
             r.EsbeltezLimVolIzq);
  if (volD)
    voladizo(r.FuerzaRefDer, r.FuerzaArmInfVolDer, r.MomVolDer, r.LuzVigaDer, r.CargaVolDer,
             r.PuntualDer, RecubSupDer, volI ? r.MomVolIzq : 0.0, giroDer, giroIzq,
             coaccionado(e.extremo_izq),
             giro_uso_raiz ? std::optional<double>((*giro_uso_raiz)[1]) : std::nullopt,
             giro_total_raiz ? std::optional<double>((*giro_total_raiz)[1]) : std::nullopt, r.VolDer,
             r.EsbeltezLimVolDer);
}

void PasosViga::Resumen() {
  r.CoefFlexionVano = r.CoefFlexion;
  if (e.extremo_izq == kExtremoVoladizo) {
    if (r.CoefVolIzq < r.CoefFlexion) r.CoefFlexion = r.CoefVolIzq;
    if (r.CoefVolIzq < 1.0) Avisa(467);
  }
  if (e.extremo_der == kExtremoVoladizo) {
    if (r.CoefVolDer < r.CoefFlexion) r.CoefFlexion = r.CoefVolDer;
    if (r.CoefVolDer < 1.0) Avisa(468);
  }
  if (r.CoefFlexion < 1.0) Avisa(24);
  if (r.CoefCortante < 1.0) Avisa(25);
  if (std::fabs(r.FlechaActiva) > r.FlechaLimite) {
    Avisa(291);
    fallos_flecha = 1;
  }
  if (r.LuzViga / r.EsbeltezLimite > r.CantoUtil) {
    Avisa(292);
    ++fallos_flecha;
  }
  if (fallos_flecha == 2) Avisa(26);
  // A cantilever whose tip fails a limit says so in the warnings too, by
  // the listing's own comparisons: the active limit (1597, 1598), comfort
  // and appearance, and with partitions the 1 cm line (1927, 1928 with the
  // line's message).
  {
    const auto avisa = [&](const ResultadoViga::FlechaVoladizo& v, int activa, int otra) {
      const auto falla = [&](int msg, std::vector<double> valores = {}) {
        Avisa(msg, std::move(valores));
        r.FlechaVoladizoFalla = true;
      };
      const FallosFlecha f = FallosPuntaVoladizo(v, e.particion != 2);
      if (f.activa) falla(activa);
      if (f.confort) falla(otra, {1114});
      if (f.apariencia) falla(otra, {942});
      if (f.un_cm) falla(otra, {945});
    };
    if (e.extremo_izq == kExtremoVoladizo) avisa(r.VolIzq, 1597, 1927);
    if (e.extremo_der == kExtremoVoladizo) avisa(r.VolDer, 1598, 1928);
  }
}

void PasosViga::Fisuracion() {
  r.AberturaMax = AberturaMaxima(e.exposicion_general, e.exposicion_especifica);
  const double b = r.AnchoSeccion, h = r.CantoSeccion, Fyd = r.Fyd;
  const auto& B = e.barras;

  r.DiamMaxVano = B[kInfContinua].diametro;
  double nVano = B[kInfContinua].num;
  if (B[kInfRefuerzo].activa) {
    r.DiamMaxVano = std::max(r.DiamMaxVano, B[kInfRefuerzo].diametro);
    nVano += B[kInfRefuerzo].num;
  }
  if (inf_extra_barras && inf_extra_barras->activa) {
    r.DiamMaxVano = std::max(r.DiamMaxVano, inf_extra_barras->diametro);
    nVano += inf_extra_barras->num;
  }
  // Over a support the continuous top bars are in tension too: their
  // diameter counts, so that no support is left with a zero diameter.
  const auto apoyo = [&](int desde, double& phi) {
    phi = B[kSupContinua].diametro;
    double n = B[kSupContinua].num;
    for (int i = desde; i < desde + 3; ++i)
      if (B[i].activa) {
        phi = std::max(phi, B[i].diametro);
        n += B[i].num;
      }
    return n;
  };
  const double nIzq = apoyo(1, r.DiamMaxApoyoIzq);
  const double nDer = apoyo(4, r.DiamMaxApoyoDer);

  // Mean crack spacing, EHE art. 49.2.4: sm = 2c + 0.2s + 0.4 k1 phi Ac/As,
  // k1 = 0.125 in bending.
  const auto abertura = [&](double phi_mm, double n, bool vano, double As, double As2,
                            double Ma, double rc) {
    SeccionFlecha s{static_cast<float>(b), static_cast<float>(h), static_cast<float>(rc),
                    static_cast<float>(r.Fck)};
    s.fct_fisura = static_cast<float>(ResistenciaTraccionFisura(r.Fck, h, ehe));
    const double phi = phi_mm / 1000.0;
    // A single bar has no spacing; bars that do not fit side by side neither.
    const double sep = n > 1.0 ? std::max(0.0, (b - 2.0 * rc - phi) / (n - 1.0)) : 0.0;
    double Ac;
    if (vano)
      Ac = h / 2.0 >= 7.5 * phi ? (7.5 * phi + rc) * b : (h / 2.0) * b;
    else
      Ac = (7.5 * phi + rc) * (15.0 * phi + b - 2.0 * rc);
    if (b > h) Ac = (h / 4.0) * b;
    const double sm = std::max(0.0, 2.0 * rc + 0.2 * sep + 0.05 * phi * Ac / As);
    return static_cast<float>(CalcFlecha(s, 1, As, As2, Ma, sm, kFuente).wk);
  };
  r.AberturaVano = abertura(r.DiamMaxVano, nVano, true, (r.FuerzaRefInf + r.FuerzaArmInf) / Fyd,
                            r.FuerzaArmSup / Fyd, r.MomServFisura, r.Recub);
  r.AberturaApoyoIzq = abertura(r.DiamMaxApoyoIzq, nIzq, false,
                                (r.FuerzaRefIzq + r.FuerzaArmSup) / Fyd, r.FuerzaArmInf / Fyd,
                                r.MomUltIzq / gamma, RecubSupIzq);
  r.AberturaApoyoDer = abertura(r.DiamMaxApoyoDer, nDer, false,
                                (r.FuerzaRefDer + r.FuerzaArmSup) / Fyd, r.FuerzaArmInf / Fyd,
                                r.MomUltDer / gamma, RecubSupDer);
  // A width equal to the limit passes.
  r.FisuraVanoExcede = r.AberturaVano > r.AberturaMax;
  r.FisuraIzqExcede = r.AberturaApoyoIzq > r.AberturaMax;
  r.FisuraDerExcede = r.AberturaApoyoDer > r.AberturaMax;
  if (r.FisuraVanoExcede) {
    Avisa(916);
  }
  if (r.FisuraIzqExcede) {
    Avisa(917);
  }
  if (r.FisuraDerExcede) {
    Avisa(918);
  }
}

namespace {

// Every number the check leaves must be finite: a value that is not would be
// shown and listed as if it were a result.
void ExigeFinito(const ResultadoViga& r) {
  const double valores[] = {
      r.CoefMayPonderado, r.ModuloHormigon, r.MomMaxIso, r.CargaEquiv, r.RA, r.RB,
      r.CortApoyoIzq, r.CortApoyoDer, r.CortCantoIzq, r.CortCantoDer, r.MomExtIzq, r.MomExtDer,
      r.MomUltPosIzq, r.MomUltPosDer, r.CoefFlexPosIzq, r.CoefFlexPosDer,
      r.MomVolIzq, r.MomVolDer, r.CortVolIzq, r.CortVolDer, r.MomVolDisIzq, r.MomVolDisDer,
      r.CortVolDisIzq, r.CortVolDisDer, r.CortVolCantoDisIzq, r.CortVolCantoDisDer,
      r.MomUltIzq, r.MomUltDer, r.MomApoyoIzq, r.MomApoyoDer, r.CortMomIzq, r.CortMomDer,
      r.MomVanoDado,
      r.CapacidadDadoRige, r.DemandaDadoRige,
      r.MomUltVano, r.CoefVolIzq, r.CoefVolDer, r.CoefFlexion, r.CoefFlexionVano, r.Decalaje,
      r.CortUltCompresion, r.CortHormIzq, r.CortHormDer, r.CortCercosIzq, r.CortCercosDer,
      r.CoefCortIzq, r.CoefCortDer, r.CoefCortVolIzq, r.CoefCortVolDer, r.CoefCortante,
      r.CortVano, r.CortHormVano, r.CortCercosVano, r.CoefCortVano,
      r.MomTransIzq, r.MomTransDer, r.MomResTransIzq, r.MomResTransDer,
      r.EsbeltezLimite, r.EsbeltezLimVolIzq, r.EsbeltezLimVolDer, r.InerciaEquivalente,
      r.MomServVano, r.MomServFisura, r.FlechaElastica, r.FlechaActiva, r.FlechaTotal, r.FlechaApariencia,
      r.FlechaConfort, r.VolIzq.FlechaActiva, r.VolDer.FlechaActiva, r.VolIzq.FlechaTotal,
      r.VolDer.FlechaTotal, r.AberturaVano, r.AberturaApoyoIzq, r.AberturaApoyoDer};
  for (double v : valores) Finite(v, kFuente);
  for (double v : r.AbscBarras) Finite(v, kFuente);
  for (double v : r.MomResBarras) Finite(v, kFuente);
  for (double v : r.MomIsoViga) Finite(v, kFuente);
}

}  // namespace

FallosFlecha FallosPuntaVoladizo(const ResultadoViga::FlechaVoladizo& v, bool tabiques) {
  return FallosFlechaPunta(v.FlechaActiva, v.LimiteActiva, v.FlechaConfort, v.FlechaApariencia,
                           v.LongReferencia, tabiques);
}

double RecubNominalViga(int indice) {
  static const double kRecub[] = {15, 20, 25, 30, 35, 40, 45, 50, 55, 0};
  return kRecub[std::clamp(indice, 0, 9)] / 1000.0;
}

double RedondeaCoef(double v) {
  const double r = Fix(1000.0 * v + 0.5) / 1000.0;
  return v < 1.0 ? std::min(r, 0.999) : r;
}

double CombinaCortante(double coef_izq, double coef_der, std::vector<Aviso>& avisos) {
  if (coef_der < coef_izq && coef_der / coef_izq < 0.9) avisos.push_back({459, {}});
  if (coef_der >= coef_izq && coef_izq / coef_der < 0.9) avisos.push_back({460, {}});
  return std::min(coef_izq, coef_der);
}

double Cuantia(double F, double Fmin) { return PorcentajeDelMinimo(F, Fmin); }

bool RamasCercosSeparadas(const EntradaViga& e) {
  if (e.indice_recub < 0 || e.indice_recub > 9) return false;
  const double r = RecubNominalViga(e.indice_recub);
  const double b = e.ancho / 100.0, h = e.canto / 100.0;
  for (const auto& z : e.cercos) {
    const double n = z.num;
    if (2.0 * n - 1.0 <= 0.0) continue;
    const double s = (b - 2.0 * r) / (2.0 * n - 1.0);
    if (RamasDemasiadoSeparadas(s, h - r)) return true;
  }
  return false;
}

// Forces measured without their bars give no bar spacing nor diameter to
// work a crack width from: the user is told in its place.
void PasosViga::FisuracionOAviso() {
  if (fisuracion)
    Fisuracion();
  else
    Avisa(1390);
}

std::optional<Aviso> PasosViga::Calcula() {
  Materiales();
  if (!(r.CantoUtil > 0.0) || !(dSupIzq > 0.0) || !(dSupDer > 0.0)) return Aviso{1682, {}};
  ModeloCargas();
  // The shear check works one effective depth from each face: a span too
  // short for its depth has no such section under load. A span long enough
  // for both sections loses the shear there only to a load standing between
  // the face and d, which the user must be told instead.
  if (!(r.CortCantoIzq > 0.0) || !(r.CortCantoDer > 0.0)) {
    const double secciones = 2.0 * r.CantoUtil + (r.CantoPilIzq + r.CantoPilDer) / 2.0;
    return Aviso{r.LuzViga > secciones ? 1939 : 1692, {}};
  }
  if ((e.extremo_izq == kExtremoVoladizo && !(r.CortVolIzq > 0.0)) ||
      (e.extremo_der == kExtremoVoladizo && !(r.CortVolDer > 0.0)))
    return Aviso{1695, {}};
  Flexion();
  Minimos();
  CorteBarras();
  CortanteMomentos();
  // After the support moments' shears: the reaction the slab spreads.
  FlexionTransversal();
  zona_central = true;
  Cortante();
  CortanteVano();
  LongitudesBarras();
  Esbeltez();
  Flecha();
  Resumen();
  LimitesFlechaVano();
  FisuracionOAviso();
  ExigeFinito(r);
  return std::nullopt;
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

ResultadoViga Calc_viga(const EntradaViga& e, const DatosPlanta& obra, int ehe, int unidades) {
  ResultadoViga r;
  if (auto rechazo = ValidaEntradaViga(e, obra, ehe, unidades)) {
    r.rechazo = *rechazo;
    return r;
  }
  PasosViga v{e, obra, ehe, unidades == kSistemaSI ? 10.0 : 1.0, r};
  v.voladizo_con_giro = true;
  v.caras_propias = true;
  v.cortes_por_ley = true;
  if (auto rechazo = v.Calcula()) {
    r.rechazo = *rechazo;
    return r;
  }
  r.calculado = true;
  return r;
}

std::optional<std::string> CotaContinuidadViga(const EntradaViga& e, const ResultadoViga& r) {
  if (e.momentos_dados) return std::nullopt;
  const auto [izq, der] = MomentosContinuidadEstatica(e, r.LuzViga, r.CargaEquiv);
  const auto cifra = [](double x) { return FormatoDec2Punto(x); };
  const std::string vanos = "spans " + (izq > 0.0 ? cifra(e.long_izq) + " + " : std::string()) +
                            cifra(r.LuzViga) +
                            (der > 0.0 ? " + " + cifra(e.long_der) : std::string()) + " m under " +
                            cifra(r.CargaEquiv) + " t/m";
  if (r.MomExtIzq < 0.98 * izq)
    return vanos + ": left support's moment " + cifra(r.MomExtIzq) + " t·m below the statics' " +
           cifra(izq) + " t·m";
  if (r.MomExtDer < 0.98 * der)
    return vanos + ": right support's moment " + cifra(r.MomExtDer) + " t·m below the statics' " +
           cifra(der) + " t·m";
  return std::nullopt;
}

bool RigeApoyoConPilarMomentosDados(const ResultadoViga& r) {
  // A sagging support's capacity has no column term.
  return (r.CoefDadoRige == 2 && r.CantoPilIzq > 0.0 && r.MomExtIzq > 0.0) ||
         (r.CoefDadoRige == 3 && r.CantoPilDer > 0.0 && r.MomExtDer > 0.0);
}

}  // namespace zv
