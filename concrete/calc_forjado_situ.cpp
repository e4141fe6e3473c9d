#include "concrete/calc_forjado_situ.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "concrete/calc_forjado.h"
#include "concrete/calc_placa.h"
#include "concrete/forjado_pasos.h"
#include "core/app_error.h"
#include "core/cte_combinacion.h"
#include "core/ehe_anclaje.h"
#include "core/ehe_cortante.h"
#include "core/ehe_servicio.h"
#include "core/flecha.h"
#include "core/materiales.h"
#include "core/peritaje.h"

namespace zv::forjado {

namespace {

const char* const kSituFuente = "CalcForj1Situ";
const char* const kSituFuentePeritaje = "Peritaje - Calculo_Forjados";

double SituDivide(double num, double den) {
  if (den == 0.0 || !std::isfinite(num / den))
    throw AppError(err::DivisionByZero, DescripcionError(err::DivisionByZero), kSituFuente);
  return num / den;
}

double SituFuerzaGrupo(const GrupoBarras& g, double fyd) {
  return g.activo ? AreaBarras(g.num, g.diametro, static_cast<float>(fyd)) : 0.0;
}

// A rib's faces at the depth of their own bars: the bottom ones inside
// the shear reinforcement, the top ones resting on it.
struct CarasNervio {
  double inferior = 0, izq = 0, der = 0;  // m
};
CarasNervio CarasDeNervio(const EntradaForjadoSitu& e) {
  const double estribo =
      e.cercos == kSinCercos ? 0.0 : std::max(e.cercos_izq.diametro, e.cercos_der.diametro);
  GrupoBarras inf0 = e.inferior[0];
  inf0.activo = true;
  return {RecubrimientoCara(e.recub_nominal, estribo, {inf0, e.inferior[1]}),
          RecubrimientoCara(e.recub_nominal, 0.0, {e.sup_izq[0], e.sup_izq[1]}),
          RecubrimientoCara(e.recub_nominal, 0.0, {e.sup_der[0], e.sup_der[1]})};
}

}  // namespace

Aviso ValidaForjadoSitu(const EntradaForjadoSitu& e) {
  if (Aviso base = ValidaBaseForjado(e, kRechazoNervio); base.msg != 0) return base;
  for (double v : {e.fuerza_cercos_extremo[0], e.fuerza_cercos_extremo[1], e.cercos_izq.num, e.cercos_izq.diametro, e.cercos_der.num,
                   e.cercos_der.diametro, e.sep_cercos_izq, e.sep_cercos_der, e.coef_arido,
                   e.coef_beta})
    if (!std::isfinite(v) || std::fabs(v) > 1e9) return Aviso{kRechazoValor, {0}};
  // The building's concrete-property factors multiply the modulus.
  if (!(e.coef_arido > 0) || !(e.coef_beta > 0)) return Aviso{kRechazoValor, {0}};
  if (e.cercos < kSinCercos || e.cercos > kCercos90 || e.particiones < 0 || e.particiones > 2 ||
      e.tipo_tramo < 1 || e.tipo_tramo > 6)
    return Aviso{kRechazoOpcion, {}};
  if (e.cercos > kSinCercos) {
    if (e.sep_cercos_izq <= 0) return Aviso{kRechazoCercos, {e.sep_cercos_izq}};
    if (e.sep_cercos_der <= 0) return Aviso{kRechazoCercos, {e.sep_cercos_der}};
  }
  {
    // Each face's cover, as the base refuses the one cover: a number, not
    // below zero, within the depth, and the sections at d from both faces
    // inside the span.
    if (!std::isfinite(e.recub_nominal) || e.recub_nominal < 0)
      return Aviso{kRechazoValor, {e.recub_nominal}};
    const CarasNervio c = CarasDeNervio(e);
    for (double r : {c.inferior, c.izq, c.der})
      if (e.canto <= 100.0 * r + 1e-9) return Aviso{kRechazoCanto, {e.canto}};
    const double dmax = e.canto / 100.0 - std::min({c.inferior, c.izq, c.der});
    const double apoyos = e.apoyo_izq / 200.0 + e.apoyo_der / 200.0 + 2.0 * dmax;
    if (apoyos >= e.luz) return Aviso{kRechazoApoyos, {apoyos}};
  }
  double T = AreaBarras(e.inferior[0].num, e.inferior[0].diametro, 1.0f);
  if (e.inferior[1].activo) T += AreaBarras(e.inferior[1].num, e.inferior[1].diametro, 1.0f);
  if (e.fuerzas_dadas) T = e.fuerza_inferior;
  if (!(T > 0)) return Aviso{kRechazoInferiorNervio, {}};
  if (e.fuerzas_dadas && !ContinuaDentroDeInferior(e))
    return Aviso{kRechazoValor, {e.fuerza_inferior_continua}};
  if (!UsoForjadoValido(e.uso)) return Aviso{kRechazoUso, {}};
  return {};
}

ResultadoForjadoSitu CalcForjadoSitu(const EntradaForjadoSitu& e) {
  ResultadoForjadoSitu r;
  r.rechazo = ValidaForjadoSitu(e);
  if (r.rechazo.msg != 0) return r;
  auto avisa = [&r](int n) { r.avisos.push_back(Aviso{n, {}}); };
  const int tt = e.tipo_tramo;
  const double fck = e.fck, fcd = e.fcd, fyd = e.fyd, gm = e.coef_may_ponderado;

  // Modulus of this calculation, never the building's global
  // (EHE art. 39.6 with the concrete-properties factors).
  const double beta = e.coef_beta == 0 ? 1.0 : e.coef_beta;
  const double arido = e.coef_arido == 0 ? 1.0 : e.coef_arido;
  const ModuloFlecha modulo = ModuloDeformacionFlecha(fck, beta * arido);
  r.Modulo = modulo.E;
  r.CoefFcd = e.ehe == 1998 ? 0.85 : 1.0;
  // Quasi-permanent and frequent shares of the live load in this
  // calculation's copy of the load stages.
  const CoefPsi psi = CoefPsiUso(e.uso[0]);
  r.Psi0 = psi.psi0, r.Psi1 = psi.psi1, r.Psi2 = psi.psi2;
  r.escalones = EscalonesPorUso(e.escalones, e.uso);
  const auto& es = r.escalones;

  // Section and span.
  r.bw = e.ancho_vigueta / 100.0;
  r.b = e.intereje / 100.0;
  r.h = e.canto / 100.0;
  r.h0 = e.capa / 100.0;
  // Each face at the depth of its own bars (EHE art. 42.1): the span's
  // sections to the bottom bars, which lie inside the shear reinforcement,
  // each support's to its top bars, which rest on it. One cover from the
  // top bars gave the span a depth its bottom bars do not have, and a
  // thicker top bar took it away. A rib given by its forces comes with
  // the bars that stand for its groups, as the window shows them.
  const CarasNervio caras = CarasDeNervio(e);
  const double rc = caras.inferior, rcIzq = caras.izq, rcDer = caras.der;
  r.d = r.h - rc;
  r.dApoyoIzq = r.h - rcIzq;
  r.dApoyoDer = r.h - rcDer;
  r.L = e.luz;
  r.a = e.pos_carga;
  r.wL = e.apoyo_izq / 100.0;
  r.wR = e.apoyo_der / 100.0;
  const double b0 = r.bw, bf = r.b, h = r.h, d = r.d, L = r.L, a = r.a;
  static const double kLimite[3] = {400.0, 500.0, 300.0};
  r.FlechaAdmisible = L / kLimite[e.particiones];

  // Topping mesh: 50 h0 t/m across, half of it along the ribs.
  const double R = 50.0 * e.capa / 100.0;
  for (int m = 0; m < 2; ++m) r.FuerzaMalla[m] = FuerzaMalla(e.mallas[m], fyd);
  r.malla_visible[0] = r.FuerzaMalla[0] < R / 2.0;
  r.malla_visible[1] = r.FuerzaMalla[1] < R;

  // Bars and minimum ratios of the web (EHE art. 42.3): mechanical
  // 0.08 Ac fcd, geometric rho_min Ac fyd; each test on its own.
  const bool b400s = e.acero_medido ? AceroMedidoB400S(e.fyk) : EsB400S(e.fyk);
  r.rho_min = b400s ? 0.004 : 0.003;
  const double Ac = b0 * h;
  const double cuantia_mec = 0.08 * Ac * fcd, cuantia_geo = r.rho_min * Ac * fyd;
  r.DiamIzq = e.sup_izq[0].diametro, r.DiamDer = e.sup_der[0].diametro;
  // A ticked group's force: its bars, or the force given for it.
  for (size_t i = 0; i < 2; ++i) {
    r.TL += e.fuerzas_dadas ? (e.sup_izq[i].activo ? e.fuerza_sup_izq[i] : 0.0)
                            : SituFuerzaGrupo(e.sup_izq[i], fyd);
    r.TR += e.fuerzas_dadas ? (e.sup_der[i].activo ? e.fuerza_sup_der[i] : 0.0)
                            : SituFuerzaGrupo(e.sup_der[i], fyd);
  }
  if (e.sup_izq[1].activo) r.DiamIzq = std::max(r.DiamIzq, e.sup_izq[1].diametro);
  if (e.sup_der[1].activo) r.DiamDer = std::max(r.DiamDer, e.sup_der[1].diametro);
  if (tt > 2) {
    if (r.TL < cuantia_mec) avisa(kAvisoCasoIzq1);
    if (r.TL < cuantia_geo) avisa(kAvisoCasoIzq2);
  }
  if (tt > 1 && tt < 6) {
    if (r.TR < cuantia_mec) avisa(kAvisoCasoDer1);
    if (r.TR < cuantia_geo) avisa(kAvisoCasoDer2);
  }
  GrupoBarras inf0 = e.inferior[0];
  inf0.activo = true;
  r.CapArmaduraInf = e.fuerzas_dadas
                         ? e.fuerza_inferior
                         : SituFuerzaGrupo(inf0, fyd) + SituFuerzaGrupo(e.inferior[1], fyd);
  r.DiamInf = inf0.diametro;
  if (e.inferior[1].activo) r.DiamInf = std::max(r.DiamInf, e.inferior[1].diametro);
  if (r.CapArmaduraInf < cuantia_mec) avisa(kAvisoCasoInf1);
  if (r.CapArmaduraInf < cuantia_geo) avisa(kAvisoCasoInf2);
  r.TB = r.CapArmaduraInf;

  // Shear reinforcement: index 1 counts half of the picker's force.
  const double mitad = e.cercos == kCercosMitad ? 0.5 : 1.0;
  double AL = 0, AR = 0, sL = 10, sR = 10;
  if (e.cercos != kSinCercos) {
    AL = mitad * (e.fuerzas_dadas ? e.fuerza_cercos_extremo[0]
                                  : AreaBarras(e.cercos_izq.num, e.cercos_izq.diametro,
                                               static_cast<float>(fyd)));
    AR = mitad * (e.fuerzas_dadas ? e.fuerza_cercos_extremo[1]
                                  : AreaBarras(e.cercos_der.num, e.cercos_der.diametro,
                                               static_cast<float>(fyd)));
    sL = e.sep_cercos_izq, sR = e.sep_cercos_der;
    r.alfa = e.cercos == kCelosia60 ? std::numbers::pi / 3.0 : std::numbers::pi / 2.0;
  }
  r.FuerzaCercos = AR;
  const double inclinacion = std::sin(r.alfa) + std::cos(r.alfa);

  r.G = e.ppro + e.conc;
  r.Q = e.sobr + e.stab;
  r.q = r.G * e.gamma_g + r.Q * e.gamma_q;
  // The point loads' nature is not asked: each at the larger partial
  // factor, never at the line loads' weighted one, which fell as the
  // permanent line load grew and read a heavier floor safer.
  const double gP = FactorAccionSinNaturaleza(e.gamma_g, e.gamma_q);
  r.P = gP * e.P;
  const double q = r.q, P = r.P;

  const VoladizosForjado vol =
      CalculaVoladizos(tt, e.voladizo_izq, e.long_voladizo_izq, e.P_voladizo_izq, e.voladizo_der,
                       e.long_voladizo_der, e.P_voladizo_der, r.G, q, gP);
  r.VueloIzq = vol.VueloIzq, r.VueloDer = vol.VueloDer;
  // The neighbours carry the span's equivalent load (VecinosForjado).
  const CargaVecinos vecinos = VecinosForjado(r, e.gamma_g, e.gamma_q);
  MomentosForjado mom = MomentosPorTramo(tt, q, P, L, a, e.luz_adyacente_izq,
                                         e.luz_adyacente_der, vol.ML0, vol.MR0,
                                         vecinos.g + vecinos.q);
  // The same law in service for the deflection: the line loads over their
  // weighted factor gm, the point load as typed. Its design value is at
  // the larger factor, so over gm it grew as the use load's share fell.
  // The cantilevers' roots hold their own loads' moments, unfactored
  // (MomentoRaizServicio), as the joist floor's.
  // A tip load only where it harms (RaicesServicioVano).
  const RaicesServicio raices = RaicesServicioVano(e, vol.VueloIzq, vol.VueloDer);
  const MomentosForjado servicio =
      MomentosPorTramo(tt, q / gm, e.P, L, a, e.luz_adyacente_izq, e.luz_adyacente_der,
                       raices.izq_sube.Total(), raices.der_sube.Total());
  // A cantilever's root is its support's hogging section: the support
  // carries the root's design moment, not a share of the span's.
  if (vol.VueloIzq > 0) mom.MdApoyoIzq = vol.MdVueloIzq;
  if (vol.VueloDer > 0) mom.MdApoyoDer = vol.MdVueloDer;
  r.a1 = mom.a1;
  r.M0 = mom.M0, r.Miso = mom.Miso, r.MdVano = mom.MdVano;
  r.MdApoyoIzq = mom.MdApoyoIzq, r.MdApoyoDer = mom.MdApoyoDer;
  r.mcL = mom.mcL, r.mcR = mom.mcR;

  // Section capacities, each at its own face's cover: the solid zone gives
  // the support the flange width.
  // A support's compressed bars are the bottom ones, at their own depth
  // rc (EHE art. 42.1: lever arm d - d'), not at the top bars' cover.
  auto seccion = [&](double ancho, double recub) {
    return SeccionRectangular{static_cast<float>(ancho), static_cast<float>(h),
                              static_cast<float>(recub), static_cast<float>(fcd),
                              static_cast<float>(r.CoefFcd), static_cast<float>(fyd),
                              static_cast<float>(rc)};
  };
  auto peritaje = [&](double ancho, double recub, double T, double C) {
    return Peritaje(seccion(ancho, recub), T, C, kSituFuentePeritaje).Mu;
  };
  const double LmL = e.macizado_izq ? e.long_macizado_izq / 100.0 : 0.0;
  const double LmR = e.macizado_der ? e.long_macizado_der / 100.0 : 0.0;
  const CapacidadApoyoForjado apoyo_izq = CapacidadApoyo(
      seccion(b0, rcIzq), e.macizado_izq, bf, vol.VueloIzq > 0, r.TL, r.TB, kSituFuentePeritaje);
  const CapacidadApoyoForjado apoyo_der = CapacidadApoyo(
      seccion(b0, rcDer), e.macizado_der, bf, vol.VueloDer > 0, r.TR, r.TB, kSituFuentePeritaje);
  r.MuNervioIzq = apoyo_izq.MuNervio, r.MuApoyoIzq = apoyo_izq.MuApoyo;
  r.MuNervioDer = apoyo_der.MuNervio, r.MuApoyoDer = apoyo_der.MuApoyo;
  r.BloqueLimiteIzq = apoyo_izq.bloque_limite, r.BloqueLimiteDer = apoyo_der.bloque_limite;
  r.MuVano = peritaje(bf, rc, r.TB, 0.0);

  r.MdVueloIzq = vol.MdVueloIzq, r.VvL = vol.VvL;
  r.MdVueloDer = vol.MdVueloDer, r.VvR = vol.VvR;
  if (vol.VueloIzq > 0 && r.MuNervioIzq < r.MdVueloIzq) avisa(439);
  if (vol.VueloDer > 0 && r.MuNervioDer < r.MdVueloDer) avisa(440);
  if (r.MuApoyoIzq < r.MdApoyoIzq) avisa(283);
  if (r.MuApoyoDer < r.MdApoyoDer) avisa(284);
  if (r.MuVano < 0.5 * (e.vano_contra_aislado ? r.Miso : r.MdVano)) avisa(919);

  FlexionForjado fl = CoeficienteFlexion(mom, r.MuApoyoIzq, r.MuApoyoDer, r.MuVano,
                                         r.MuNervioIzq, r.MuNervioDer, vol);
  r.TipoTramo = tt, r.L1 = e.luz_adyacente_izq, r.L2 = e.luz_adyacente_der;
  r.gVecino = vecinos.g, r.qVecino = vecinos.q;
  ContinuidadParaCortante(fl, mom, r.wL, r.wR, EstaticaForjado(r));
  r.mL = fl.mL, r.mR = fl.mR;
  r.CoefFlexion = fl.Coef, r.CoefFlexionGlobal = fl.Global, r.MdVanoMax = fl.MdVano;
  r.CoefApoyoIzq = fl.ApoyoIzq, r.CoefApoyoDer = fl.ApoyoDer;

  // Each end's shear section at the depth of the bars whose ratio it
  // takes, its top bars, to the thickest ticked over it
  // (RecubrimientoCortanteCara); an end without them at the span's, never
  // deeper: fewer bars of a group never move the section off the face.
  const double dvIzq =
      r.h - RecubrimientoCortanteCara(e.recub_nominal, 0.0, {e.sup_izq[0], e.sup_izq[1]});
  const double dvDer =
      r.h - RecubrimientoCortanteCara(e.recub_nominal, 0.0, {e.sup_der[0], e.sup_der[1]});
  const double dL = r.TL > 0 ? dvIzq : std::min(d, dvIzq);
  const double dR = r.TR > 0 ? dvDer : std::min(d, dvDer);
  r.CortanteAlCantoInferior = (!(r.TL > 0) && d <= dvIzq) || (!(r.TR > 0) && d <= dvDer);
  const CortantesForjado cor =
      CortantesApoyos(L, a, P, q, r.wL, r.wR, dL, dR, MomentosParaCortante(tt, fl, vol));
  if (const auto caja = CargaHaciaArriba(mom, vol, cor, P)) {
    ResultadoForjadoSitu x;
    x.rechazo = Aviso{kRechazoHaciaArriba, {static_cast<double>(*caja)}};
    return x;
  }
  // A long neighbour's hogging carried over: the other support may sag,
  // which the rib's continuous bottom bars must carry (the first group;
  // the second may stop short of it), and the span's shear may keep one
  // sign along it, reversed at an end whose section then takes its size.
  const InversionApoyosForjado inv = InversionApoyos(r, dL, dR);
  const double T_continua =
      e.fuerzas_dadas ? e.fuerza_inferior_continua : SituFuerzaGrupo(inf0, fyd);
  CompruebaPositivoApoyos(inv, peritaje(bf, rc, T_continua, 0.0), r);
  const double VdL = std::max(cor.VdL, inv.VdIzq), VdR = std::max(cor.VdR, inv.VdDer);
  r.VdCaraIzq = std::max(cor.VfL, inv.VfIzq), r.VdCaraDer = std::max(cor.VfR, inv.VfDer);
  r.VdCara = std::max(r.VdCaraIzq, r.VdCaraDer);
  r.VdCantoIzq = VdL, r.VdCantoDer = VdR;
  r.VdCanto = std::max({VdL, VdR, r.VvL, r.VvR});

  // Web crushing (EHE art. 44.2.3.1).
  r.Vu1 = CortanteAgotamientoAlma(fcd, b0, std::min(dL, dR));
  if (r.VdCara > r.Vu1 || r.VdCanto > r.Vu1) avisa(kAvisoCompresionOblicua);

  // Each half: concrete share (EHE art. 44.2.3.2.2, xi <= 2 under EHE-08)
  // plus the reinforcement at no more than 400 N/mm2; without
  // reinforcement, the web's own capacity (art. 44.2.3.2.1, with Vmin
  // under EHE-08), with the concrete's own partial factor (an existing
  // rib's).
  r.xi = XiCanto(dL, e.ehe);
  r.Vmin = CortanteMinimoSinCercos(b0, dL, fck, e.gamma_c);
  const double rhoL = r.TL / fyd / (b0 * dL), rhoR = r.TR / fyd / (b0 * dR);
  auto mitad_cortante = [&](double dc, double rho, double A, double s, double& Vcu,
                            double& Vsu) {
    if (e.cercos == kSinCercos) {
      Vcu = CortanteSinCercos(b0, dc, fck, rho, e.ehe, e.gamma_c);
      Vsu = 0;
    } else {
      Vcu = CortanteHormigon(b0, dc, fck, rho, e.ehe, e.gamma_c);
      Vsu = CortanteCercos(dc, A, fyd, s) * inclinacion;
    }
  };
  mitad_cortante(dL, rhoL, AL, sL, r.VcuIzq, r.VsuIzq);
  mitad_cortante(dR, rhoR, AR, sR, r.VcuDer, r.VsuDer);
  // The reversed shear (CoefCortanteExtremo): the continuous bottom bars in
  // tension, at their own depth d, with each end's own reinforcement.
  const double rhoInv = T_continua / fyd / (b0 * d);
  double VsuInvL = 0, VsuInvR = 0;
  mitad_cortante(d, rhoInv, AL, sL, r.VcuInvertido, VsuInvL);
  mitad_cortante(d, rhoInv, AR, sR, r.VcuInvertido, VsuInvR);
  const double capInvL = r.VcuInvertido + VsuInvL, capInvR = r.VcuInvertido + VsuInvR;
  // The least transverse reinforcement of the web at each end (EHE art.
  // 44.2.3.4.1): sum(A fyd/sin alpha)/s, the lattice's diagonals by their
  // slope.
  if (e.cercos != kSinCercos) {
    const double A[2] = {AL, AR}, s[2] = {sL, sR};
    for (int i = 0; i < 2; ++i)
      if (CercosBajoMinimo(A[i] / std::sin(r.alfa), fyd, s[i], b0, fck, fcd, e.ehe))
        r.avisos.push_back(Aviso{kAvisoCercosMinimos, {static_cast<double>(i)}});
  }
  r.CoefCortanteIzq = CoefCortanteExtremo(r.VsuIzq + r.VcuIzq, cor.VdL, capInvL, inv.VdIzq);
  r.CoefCortanteDer = CoefCortanteExtremo(r.VsuDer + r.VcuDer, cor.VdR, capInvR, inv.VdDer);
  r.LbCort[0] = r.VsuIzq <= 0 && (cor.VdL > r.VcuIzq || inv.VdIzq > r.VcuInvertido);
  r.LbCort[1] = r.VsuDer <= 0 && (cor.VdR > r.VcuDer || inv.VdDer > r.VcuInvertido);
  // VdL + VdR = P2 + q (L - xL - xR) > 0 on a valid span: one half has one.
  if (!r.CoefCortanteIzq && !r.CoefCortanteDer)
    throw AppError(err::Internal, "Cortante de calculo nulo en ambos apoyos", kSituFuente);
  r.CoefCortante = std::min(r.CoefCortanteIzq.value_or(*r.CoefCortanteDer),
                            r.CoefCortanteDer.value_or(*r.CoefCortanteIzq));
  r.Vcu = r.VcuDer, r.Vsu = r.VsuDer;

  // Lengths from each support where the shear exceeds what the web takes
  // without reinforcement, each end with its own tension bars.
  const double Vc0L = CortanteSinCercos(b0, dL, fck, rhoL, e.ehe, e.gamma_c);
  const double Vc0R = CortanteSinCercos(b0, dR, fck, rhoR, e.ehe, e.gamma_c);
  const double xL = L / 2.0 - SituDivide(Vc0L - cor.P2 * (L - a) / L - cor.dML, q);
  const double xR = L / 2.0 - SituDivide(Vc0R - cor.P2 * a / L + cor.dMR, q);
  // A shear that keeps one sign along the span (a long neighbour) needs
  // the stirrups where its reversed size exceeds the web too.
  const double Vc0Inv = CortanteSinCercos(b0, d, fck, rhoInv, e.ehe, e.gamma_c);
  const auto xi = LongitudesCortanteInvertido(inv, L, r.wL, r.wR, Vc0L, Vc0R, Vc0Inv, Vc0Inv);
  // A shear above the web all along needs the stirrups over the span, no further.
  r.LongCortante[0] = std::min(L, std::max({0.0, xL, xi[0]}));
  r.LongCortante[1] = std::min(L, std::max({0.0, xR, xi[1]}));

  // Re-check at the end of the solid zones: the joist's first section
  // (CortantePrimeraSeccionVigueta) with the capacity of the section at d,
  // the same rib with the same bars and reinforcement.
  if (r.CoefCortante < 1.0 && (r.VdCara > r.Vu1 || r.VdCanto > r.Vu1) &&
      r.VdCara - q * LmL < r.Vu1 && r.VdCanto - q * LmR < r.Vu1)
    avisa(913);
  // Each end with its own bars' ratio and its own shear reinforcement.
  const double restoL = PrimeraSeccionConInversion(cor.VdL, inv.VdIzq, q, r.gVecino, dL, LmL);
  const double restoR = PrimeraSeccionConInversion(cor.VdR, inv.VdDer, q, r.gVecino, dR, LmR);
  r.dCortanteIzq = dL, r.dCortanteDer = dR, r.LongMacizadoIzq = LmL, r.LongMacizadoDer = LmR;
  r.VdPrimeraIzq = restoL, r.VdPrimeraDer = restoR;
  const double capL = r.VcuIzq + r.VsuIzq, capR = r.VcuDer + r.VsuDer;
  // Each sign against its own capacity there, as at d.
  const double eqL =
      CortanteEquivalentePrimeraSeccion(capL, cor.VdL, q, capInvL, inv.VdIzq, r.gVecino, dL, LmL);
  const double eqR =
      CortanteEquivalentePrimeraSeccion(capR, cor.VdR, q, capInvR, inv.VdDer, r.gVecino, dR, LmR);
  const MacizadoForjado mz = RecompruebaMacizados(eqL, capL, LmL, eqR, capR, LmR);
  if (mz.avisaL) avisa(914);
  if (mz.avisaR) avisa(915);
  if (e.macizado_por_extremo) {
    // An end without a solid zone keeps the ratio of its section at d:
    // the coefficient rises only when both ends have a zone that passes.
    if (mz.avisaL && mz.avisaR) {
      // A remaining shear <= 0 sets no limit.
      const double inf = std::numeric_limits<double>::infinity();
      const double rs = std::min(eqL > 0 ? capL / eqL : inf, eqR > 0 ? capR / eqR : inf);
      MacizadoForjado ambos = mz;
      ambos.rs = rs < inf ? std::optional<double>(rs) : std::nullopt;
      r.CoefCortante = CoefCortanteConMacizados(r.CoefCortante, ambos);
    }
  } else {
    r.CoefCortante = CoefCortanteConMacizados(r.CoefCortante, mz);
  }

  // A cantilever's root shears its support's web as the span does: the
  // root's shear at min(d, l − w/2) from the face (the load within d
  // reaching the support by a strut, EHE art. 44.2.2) against that end's
  // Vcu + Vsu with the root's top bars in tension. The solid zones relieve
  // the span's sections only.
  const auto Raiz = [&](double vuelo, double Vv, double w, double dr, double cap, double& Vd,
                        std::optional<double>& coef) {
    if (!(vuelo > 0)) return;
    Vd = Vv - q * std::min(w / 2.0 + dr, vuelo);
    if (Vd > 0) coef = cap / Vd;
    if (coef && *coef < r.CoefCortante) r.CoefCortante = *coef;
  };
  Raiz(vol.VueloIzq, vol.VvL, r.wL, dL, r.VcuIzq + r.VsuIzq, r.VdRaizIzq, r.CoefCortanteRaizIzq);
  Raiz(vol.VueloDer, vol.VvR, r.wR, dR, r.VcuDer + r.VsuDer, r.VdRaizDer, r.CoefCortanteRaizDer);
  {
    const auto rige = [&r](double cap, double V) {
      return V > 0 && std::fabs(cap / V - r.CoefCortante) <= 1e-9 * r.CoefCortante;
    };
    const auto rige_extremo = [&r](const std::optional<double>& c) {
      return c && std::fabs(*c - r.CoefCortante) <= 1e-9 * r.CoefCortante;
    };
    r.CortanteRigeApoyoIzq = rige_extremo(r.CoefCortanteIzq) || rige(capL, eqL);
    r.CortanteRigeApoyoDer = rige_extremo(r.CoefCortanteDer) || rige(capR, eqR);
    r.CortanteRigeIzq = r.CortanteRigeApoyoIzq || rige(capL, r.VdRaizIzq);
    r.CortanteRigeDer = r.CortanteRigeApoyoDer || rige(capR, r.VdRaizDer);
    // Without reinforcement EHE-08's Vmin may carry the end, whatever its
    // bars (CortanteSinCercos takes the larger).
    const auto sin_cuantia = [&](double T, double rho, double dc, double Vcu) {
      if (!(T > 0)) return false;
      if (rho >= kCuantiaCortanteMax) return true;
      return e.cercos == kSinCercos && e.ehe == 2008 &&
             Vcu <= CortanteMinimoSinCercos(b0, dc, fck, e.gamma_c) * (1 + 1e-12);
    };
    r.CortanteSinCuantiaIzq = sin_cuantia(r.TL, rhoL, dL, r.VcuIzq);
    r.CortanteSinCuantiaDer = sin_cuantia(r.TR, rhoR, dR, r.VcuDer);
  }

  // Span kind: cantilevers counted, continuity not.
  // The cantilevers the span situation admits: an end box it hides (a
  // continuing end) holds whatever a stored element left there.
  r.K = 1 + (vol.VueloIzq > 0 ? 1 : 0) + (vol.VueloDer > 0 ? 1 : 0);

  // Limit span/depth ratio (EHE art. 50.2.2.1), compared as L/d.
  // Rows 1..3 of the table by the number of cantilevers; rho, over the
  // web's whole depth, of the steel the span's design moment needs.
  r.ClaseAcero = EsB400S(e.fyk) ? 1 : 2;
  r.rho = CuantiasNecesariasEsbeltez(seccion(bf, rc), r.MdVanoMax, b0 * h, kSituFuentePeritaje).rho;
  r.EsbeltezLimite = EsbeltezTabla(r.K, r.rho, e.fyk);
  r.C = r.EsbeltezLimite;
  r.Esbeltez = L / d;
  r.hmin = L / r.C;

  // The supports' crack widths in service take the end moments they can
  // carry over gm.
  const double E = r.Modulo;
  // A cantilever's root is statics in service already: its whole line load
  // over gm (as the span's crack takes its own) and the tip where it adds,
  // never over gm once more, nor at the span's relief (which leaves the tip
  // out).
  const auto raiz_servicio = [&](double vuelo, double P_punta, double Mu) {
    return std::min(Mu / gm, MomentoRaizVoladizo(q / gm, vuelo, P_punta, 1.0, 0.0));
  };
  r.mLs = vol.VueloIzq > 0 ? raiz_servicio(vol.VueloIzq, e.P_voladizo_izq, r.MuApoyoIzq)
                           : std::min(r.MuApoyoIzq, r.mcL) / gm;
  r.mRs = vol.VueloDer > 0 ? raiz_servicio(vol.VueloDer, e.P_voladizo_der, r.MuApoyoDer)
                           : std::min(r.MuApoyoDer, r.mcR) / gm;
  // Deflection: the end moments the supports hold in service, and the
  // span's service moment with them, never below 0.4 M0 (the beam's rule).
  const ExtremosServicio ms =
      MomentosExtremosServicio(e, tt, L, raices.izq, raices.der, r.MuApoyoIzq, r.MuApoyoDer);
  r.CoefFlechaPermanente = ms.CoefPermanente, r.CoefFlechaUso = ms.CoefUso;
  const double M0s = MomentoIsostaticoServicio(e, L, r.a1, servicio.M0);
  r.Ma = std::max(M0s - (ms.mL + ms.mR) / 2.0, 0.4 * M0s);
  const double As = r.TB / fyd;
  SeccionFlecha rect{static_cast<float>(b0), static_cast<float>(h), static_cast<float>(rc),
                     static_cast<float>(fck), static_cast<float>(b0),
                     static_cast<float>(r.h0), static_cast<float>(bf)};
  rect.ehe = e.ehe;
  const auto cf = CalcFlecha(ConModulo(rect, modulo), 1, As, 0.0, r.Ma, 0.0, kSituFuente);
  r.InerciaBruta = cf.Ib, r.InerciaFisurada = cf.If;
  r.InerciaEfectiva = InerciaBranson(cf.Ib, cf.If, cf.Mf, r.Ma);
  r.IeC = r.InerciaEfectiva;
  const double EI = E * r.InerciaEfectiva;
  if (!(EI > 0)) throw AppError(err::DivisionByZero, DescripcionError(err::DivisionByZero), kSituFuente);
  // Each figure in the joist where it is worst, every load of it in that one.
  MemoriaFlechasVigas memoria;
  const auto mayor = [&](const std::function<double(const FlechasCarga&)>& figura) {
    return FlechaForjadoJuzgada(e, tt, L, r.a1, EI, raices, r.MuApoyoIzq, r.MuApoyoDer, true,
                                figura, &memoria);
  };
  r.FlechaInstTotal = mayor([](const FlechasCarga& x) { return x.Total(); });
  r.FlechaPesoPropio = mayor([](const FlechasCarga& x) { return x.ppro; });
  r.con_flecha = true;
  const double lambda = 1.0 / (1.0 + 50.0 * cf.rho2);
  r.mu = lambda;
  r.FlechaActiva = mayor([&](const FlechasCarga& x) { return FlechaActivaForjado(x, lambda, es); });
  // Quasi-permanent and long-term: each load with its creep from its age.
  r.FlechaTotal =
      mayor([&](const FlechasCarga& x) { return FlechaCasiPermanenteForjado(x, lambda, es); });
  r.FlechaCasiPermanente = r.FlechaTotal;
  // A floor that rises is measured as one that drops (the partitions crack
  // either way).
  r.flecha_diferida_excede = std::fabs(r.FlechaTotal) > L / 300.0;
  if (e.ehe == 2008) {
    r.FlechaTotalLimite = std::min(L / 250.0, L / 500.0 + 0.01);
    r.flecha_total_excede = std::fabs(r.FlechaTotal) > r.FlechaTotalLimite;
  }
  r.FlechaInstantanea =
      mayor([&](const FlechasCarga& x) { return FlechaFrecuenteForjado(x, es); });
  r.FlechaLimite = r.FlechaAdmisible;
  // Each cantilever's tip, its root at the top bars' own depth and the
  // rib's bottom bars compressed.
  SeccionRaizForjado raiz{ConModulo(rect, modulo), E, 0.0, 0.0, As, rc};
  const auto punta = [&](double vuelo, double P, double T, double r_sup, double vuelo_otro,
                         double P_otro, bool izquierda) {
    raiz.As_sup = T / fyd, raiz.r_sup = r_sup;
    return FlechaPuntaForjado(e, vuelo, P, L, raiz, EI, vuelo_otro, P_otro, tt != 1,
                              2.0 * vuelo / kLimite[e.particiones], es, kSituFuente, izquierda);
  };
  // The root's top bars at the thickest one ticked over it, the shear's
  // section (dvIzq, dvDer): a rib given by its capacities knows no thinner
  // bar than the one shown beside them, so the same steel as bars stood at
  // their centroid, a stiffer root and another tip (0.05 % apart).
  r.FlechaVueloIzq =
      punta(vol.VueloIzq, e.P_voladizo_izq, r.TL, h - dvIzq, vol.VueloDer, e.P_voladizo_der, true);
  r.FlechaVueloDer = punta(vol.VueloDer, e.P_voladizo_der, r.TR, h - dvDer, vol.VueloIzq,
                           e.P_voladizo_izq, false);

  double (*corta)(double) = e.longitudes_decimales ? placa::TruncaCentimetros : CortaCm;
  r.TxLv = LongitudesNegativos(tt, L, r.wL, r.wR, corta);
  // A cantilever makes the span hog beyond the usual cut: its top bars run
  // past the span's hogging (EHE art. 69.5.1.2's position II anchorage).
  auto lb = [&](double diam_mm) { return anclajes(diam_mm / 10.0, 2, e.fck, e.fyk) / 100.0; };
  auto primera = [&](const GrupoBarras& g, double dada) {
    return e.fuerzas_dadas ? (g.activo ? dada : 0.0) : SituFuerzaGrupo(g, fyd);
  };
  const auto extremo = [&](int k, const auto& sup, double fuerza_dada, double w, double recub) {
    const double Mu1 = peritaje(b0, recub, primera(sup[0], fuerza_dada), r.TB);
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
    const std::array<double, 2> Mu1 = {peritaje(b0, rcIzq, primera(e.sup_izq[0], e.fuerza_sup_izq[0]), r.TB),
                           peritaje(b0, rcDer, primera(e.sup_der[0], e.fuerza_sup_der[0]), r.TB)};
    AlargaNegativosContinuos(r, e, tt, h, {rcIzq, rcDer}, Mu1, lb);
  }

  r.flecha_excede = std::fabs(r.FlechaActiva) > r.FlechaAdmisible;
  r.esbeltez_excede = r.Esbeltez > r.C;  // equal passes
  r.flecha_confort_excede = std::fabs(r.FlechaInstantanea) > L / 350.0;
  r.flecha_un_cm_excede = e.particiones < 2 && std::fabs(r.FlechaActiva) > 0.01;
  r.canto_suficiente = !(r.flecha_excede && r.esbeltez_excede) && !r.flecha_diferida_excede &&
                       !r.flecha_total_excede && !r.flecha_confort_excede &&
                       !r.flecha_un_cm_excede && !r.FlechaVueloIzq.Excede() &&
                       !r.FlechaVueloDer.Excede();
  if (r.CoefFlexion < 1) avisa(40);
  if (r.CoefCortante < 1) avisa(41);
  if (r.flecha_excede) avisa(291);
  if (r.esbeltez_excede) avisa(292);
  if (r.flecha_excede && r.esbeltez_excede) avisa(293);
  if (r.flecha_diferida_excede || r.flecha_total_excede) avisa(kAvisoFlechaTotal);
  if (r.flecha_confort_excede) avisa(1114);
  if (r.flecha_un_cm_excede) avisa(945);
  if (r.FlechaVueloIzq.Excede()) avisa(kAvisoFlechaVueloIzq);
  if (r.FlechaVueloDer.Excede()) avisa(kAvisoFlechaVueloDer);

  // Crack widths (EHE art. 49.2.4) on the T-section, with the largest bars.
  r.AberturaMaxima = AberturaAdmisible(e.amb_general, e.amb_especifico);
  const auto te = [&](double recub) {
    SeccionFlecha t{static_cast<float>(b0),  static_cast<float>(h),
                    static_cast<float>(recub), static_cast<float>(fck),
                    static_cast<float>(b0),  static_cast<float>(r.h0),
                    static_cast<float>(bf)};
    t.ehe = e.ehe;
    return t;
  };
  if (e.fisuracion) {
    const double MsL = e.abertura_apoyo_servicio ? r.mLs : r.MuApoyoIzq / gm;
    const double MsR = e.abertura_apoyo_servicio ? r.mRs : r.MuApoyoDer / gm;
    r.AberturaVano = AberturaVanoForjado(te(rc), h, rc, b0, b0, As, r.DiamInf, r.Ma, e.ehe,
                                         kSituFuente);
    r.AberturaApoyoIzq = AberturaApoyoForjado(te(rcIzq), rcIzq, b0, b0, r.TL / fyd, r.DiamIzq,
                                              r.h0 + 0.01, MsL, e.ehe, kSituFuente);
    r.AberturaApoyoDer = AberturaApoyoForjado(te(rcDer), rcDer, b0, b0, r.TR / fyd, r.DiamDer,
                                              r.h0, MsR, e.ehe, kSituFuente);
  }
  if (r.AberturaVano > r.AberturaMaxima) avisa(916);
  if (r.AberturaApoyoIzq > r.AberturaMaxima) avisa(917);
  if (r.AberturaApoyoDer > r.AberturaMaxima) avisa(918);
  if (!e.fisuracion) avisa(kAvisoSinFisuracion);

  for (double v : {r.CoefFlexion, r.CoefCortante, r.FlechaActiva, r.FlechaTotal,
                   r.FlechaInstantanea, r.AberturaVano, r.AberturaApoyoIzq, r.AberturaApoyoDer,
                   r.InerciaEfectiva, r.LongCortante[0], r.LongCortante[1]})
    if (!std::isfinite(v))
      throw AppError(err::Overflow, DescripcionError(err::Overflow), kSituFuente);
  r.calculado = true;
  return r;
}

}  // namespace zv::forjado
