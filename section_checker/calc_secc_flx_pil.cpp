#include "section_checker/calc_secc_flx_pil.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/compresion.h"
#include "core/ehe_interaccion.h"
#include "core/flexion_esviada.h"
#include "section_checker/calc_secc_flx_vig.h"

namespace zv {

namespace {

constexpr double kPilSeccPi = 3.14159265358979323846;

void PilDiametro(ResultadoSeccFlxPil& r, int d) {
  if (d <= 0) return;
  r.diam_max = std::max(r.diam_max, d);
  r.diam_min = std::min(r.diam_min, d);
}

// A rectangular group's own mechanical cover: nominal cover, tie and its
// own half bar; `recub` (the largest bending bar's) where it has none.
double RecubGrupoSecc(const EntradaSeccFlxPil& e, const GrupoBarrasSecc& g, double recub) {
  return g.diametro > 0 ? e.recub_nominal + (e.diametro_cercos + g.diametro / 2.0) / 1000 : recub;
}

}  // namespace

ResultadoSeccFlxPil CalculaSeccFlxPil(const EntradaSeccFlxPil& e) {
  ResultadoSeccFlxPil r;
  const auto rechaza = [&r](int m) {
    r.rechazo = m;
    return r;
  };
  if (e.sin_recubrimiento) return rechaza(kPilRechazoDurabilidad);
  if (e.circular ? !(e.D > 0) : !(e.b > 0 && e.h > 0)) return rechaza(kPilRechazoDimension);
  // A column without ties has no spacing to give: it fails its ties instead.
  if (!e.sin_cercos && !(e.separacion_cercos > 0)) return rechaza(kPilRechazoCercos);
  // The circle is checked in compression only, as the window states it.
  if (e.circular && e.Nd < 0) return rechaza(kPilRechazoTraccionCirc);

  r.coef_fcd = e.ehe == 1998 ? 0.85 : 1.0;
  r.fcd = e.fck / 1.5;
  // Compression steel works at most at 400 N/mm2 (40000 t/m2).
  r.fyd = std::min(e.fyk / 1.15, kFydCompresionMax);
  const auto capacidad = [&r](const GrupoBarrasSecc& g) { return CapacidadGrupoSecc(g, r.fyd); };

  // Mechanical cover from the ties and the largest bending bar.
  int diam_flexion = 0;
  if (e.circular) diam_flexion = e.circulo.diametro;
  else {
    diam_flexion = std::max(e.cara1.diametro, e.cara2.diametro);
    if (e.con_adicionales) diam_flexion = std::max(diam_flexion, e.adicionales.diametro);
  }
  r.recub = e.recub_nominal + (e.diametro_cercos + diam_flexion / 2.0) / 1000;
  if (e.circular && !(r.recub / e.D < 0.40)) return rechaza(kPilRechazoRecubCirc);
  if (!e.circular && !(2 * r.recub < e.h)) return rechaza(kPilRechazoRecubRect);

  // B2–B6: areas, minimum size, tie diameters, capacities, limits.
  r.Ac = e.circular ? kPilSeccPi * e.D * e.D / 4 : e.h * e.b;
  // The concrete's share of the squash load takes the stress block's
  // plateau, 0.85·fcd under EHE-98 (art. 39.5); the steel limits of art.
  // 42.3.3 keep Ac·fcd.
  r.CapHormigon = r.coef_fcd * r.Ac * r.fcd;
  const double lado = e.circular ? e.D : std::min(e.b, e.h);
  if (lado < 0.25) r.avisos.push_back(1358);
  if (e.circular) {
    PilDiametro(r, e.circulo.diametro);
    r.CapArm[0] = capacidad(e.circulo);
    r.Us = r.CapArm[0];
  } else {
    PilDiametro(r, e.cara1.diametro);
    PilDiametro(r, e.cara2.diametro);
    if (e.con_laterales) {
      PilDiametro(r, e.laterales.diametro);
      r.CapArm[2] = capacidad(e.laterales);
    }
    if (e.con_adicionales) {
      PilDiametro(r, e.adicionales.diametro);
      r.CapArm[3] = capacidad(e.adicionales);
    }
    r.CapArm[0] = capacidad(e.cara1);
    r.CapArm[1] = capacidad(e.cara2);
    r.Us = 2 * (r.CapArm[2] + r.CapArm[3]) + r.CapArm[1] + r.CapArm[0];
  }
  // EHE art. 42.3.3: 0.1·Nd ≤ As·fyd ≤ Ac·fcd; art. 42.3.5: 4 ‰ of Ac.
  if (r.Us < 0.1 * e.Nd) r.avisos.push_back(414);
  if (r.Us > r.Ac * r.fcd) r.avisos.push_back(415);
  if (r.Us < 0.004 * r.Ac * r.fyd) r.avisos.push_back(416);

  // B7: design moment (minimum eccentricity, EHE art. 42.2.1) and search.
  // The reinforcement is symmetric, so a moment of either sign bends the
  // section alike: its magnitude enters the raise and the combination.
  const double N = e.Nd;
  double M1 = std::abs(e.Md1);
  const double M2 = std::abs(e.Md2);
  float g = 0.10f;
  if (e.circular) {
    if (M2 != 0) M1 = std::sqrt(M1 * M1 + M2 * M2);
    M1 = std::max(M1, N * ExcentricidadMinima(e.D));
    r.Md1 = M1;
    r.MomentoCalculo = M1;
    // Strain compatibility (EHE art. 42.1) with each bar at its place on
    // the ring through the bars' axes and the weakest orientation of the
    // ring, as the main program's circular column: a table fitted to one
    // stress block and to the bars spread as a thin tube claimed more than
    // the squash load.
    r.omega_a = r.Us * (kPilSeccPi / 2) / (r.Ac * r.fcd);
    const double gc = FactorCargaCircular(e.D, r.fcd, r.coef_fcd, r.fyd, e.circulo.n, r.Us,
                                          e.D / 2 - r.recub, N, M1);
    if (!(gc >= 0)) return rechaza(kPilRechazoNumero);
    g = gc > 4.0 ? 4.01f : static_cast<float>(gc);
  } else {
    // EHE art. 42.2.1: the minimum eccentricity in one direction at a time,
    // the other moment kept; each pair reduced onto the side it loads the
    // more, a pair of two moments onto both sides, and the reduction of the
    // lower load factor governs (the first on a tie), as the columns of the
    // main program check it.
    const MomentoDireccion dir_h = MomentosConMinima(N, M1, e.h);
    const MomentoDireccion dir_b = MomentosConMinima(N, M2, e.b);
    const std::vector<ReduccionPar> reducciones =
        ReduccionesParesEsviada(N, dir_h, dir_b, e.h, e.b, r.fcd);
    // A section bent about b must hold its cover within b as well.
    for (const ReduccionPar& rp : reducciones)
      if (rp.f.al_ancho && !(2 * r.recub < e.b)) return rechaza(kPilRechazoRecubRect);
    const double Uc = e.h * e.b * r.fcd;
    // The main faces (the weaker stands for both, side bars do not bend),
    // or the side faces with their intermediate bars and one corner bar of
    // each main face; a pair of two moments bends both sets and takes the
    // weaker, as the main program's columns rate it.
    // Each group at its own depth: nominal cover, tie and its own half bar.
    const std::array<GrupoBarrasSecc, 4> barras = {e.cara1, e.cara2, e.laterales, e.adicionales};
    std::array<CapaFlexion, 4> grupos;
    for (int i = 0; i < 4; ++i) grupos[i] = {r.CapArm[i], RecubGrupoSecc(e, barras[i], r.recub)};
    // By strain compatibility (EHE art. 42.1), as the main program's
    // columns: the simplified interaction's concrete term is fitted to the
    // 0.85·fcd block and overstates EHE-08's full fcd.
    const auto factor = [&](const FlexionReducida& f, const CapaFlexion& c) {
      return FactorCargaCapa(f, c, r.fcd, r.coef_fcd, r.fyd, N);
    };
    const auto capa = [&](const FlexionReducida& f) {
      return CapaParPilar(f, grupos, e.cara1.n, e.cara2.n, e.con_laterales ? e.laterales.n : 0,
                          e.con_adicionales ? e.adicionales.n : 0, r.recub,
                          [&](const CapaFlexion& c) { return factor(f, c); });
    };
    const ReduccionGobernante gob = ReduccionGobernanteEsviada(
        reducciones, [&](const FlexionReducida& f) { return factor(f, capa(f)); });
    if (!(gob.coef >= 0)) return rechaza(kPilRechazoNumero);
    const FlexionReducida& f = gob.r.f;
    r.coef_reduccion = gob.coef;
    // A pair of two moments also by the section itself, both at once, as
    // the main program's columns: the lower governs.
    ArmadoEsviada armado;
    armado.b = e.b, armado.h = e.h, armado.grupos = grupos, armado.recub = r.recub;
    armado.n1 = e.cara1.n, armado.n2 = e.cara2.n;
    armado.n_laterales = e.con_laterales ? e.laterales.n : 0;
    armado.n_adicionales = e.con_adicionales ? e.adicionales.n : 0;
    r.coef_esviada_seccion = FactorCargaParesEsviada(
        SeccionEsviadaPilar(armado, r.fcd, r.coef_fcd, r.fyd), N, dir_h, dir_b);
    const double gr = std::min(gob.coef, r.coef_esviada_seccion);
    g = gr > 4.0 ? 4.01f : static_cast<float>(gr);
    r.reducida_al_ancho = f.al_ancho;
    r.Md1 = f.Mg;
    r.momento_elevado = f.Mg > (f.al_ancho ? M2 : M1);
    r.MomentoCalculo = f.M;
    r.indice_esviada = f.indice_esviada;
    const CapaFlexion c = capa(f);
    r.omega_a = 2.0 * c.capacidad / Uc;
    r.recub_capa = c.recub;
    r.barras_capa = c.barras;
  }
  r.gamma = g;
  r.gamma_supera = g > 4.0f;

  // B8: axial safety factor; under tension the concrete carries nothing.
  r.CapArmAxil = r.CapArm[2] + r.CapArm[3] + r.CapArm[1] + r.CapArm[0];
  if (N > 0) r.coef_axil = (r.CapHormigon + r.CapArmAxil) / N;
  else if (N < 0) r.coef_axil = r.CapArmAxil / -N;
  r.axil_supera = N == 0 || r.coef_axil >= 10;
  if (N != 0 && r.coef_axil < 1) r.avisos.push_back(38);
  if (!r.gamma_supera && r.gamma < 1) r.avisos.push_back(39);

  // B9: ties and bar spacing (EHE art. 42.3.1), by the main program's
  // column rule. Without ties the compressed bars are not held against
  // buckling: the ties fail whatever their diameter and spacing.
  if (e.sin_cercos) {
    r.cercos_cumplen = false;
    r.avisos.push_back(kPilAvisoSinCercos);
  } else {
    const ComprobacionCercosPilar c = CompruebaCercosPilar(
        e.diametro_cercos, e.separacion_cercos, r.diam_max, r.diam_min, lado);
    r.cercos_cumplen = c.cumplen();
    if (!c.diametro) r.avisos.push_back(417);
    if (!c.quince_diametros) r.avisos.push_back(418);
    r.limite_cercos_cm = c.limite_cm;
    if (c.limite_cm > 0.0) r.avisos.push_back(kPilAvisoSeparacionCercos);
  }
  // Adjacent longitudinal bars at their axes, cover, tie and half the
  // largest bending bar in from each face.
  if (e.circular) {
    r.separacion_barras = SeparacionBarrasCirculo(e.D, e.recub_nominal, e.circulo.n);
  } else {
    const int nb = std::min(e.cara1.n, e.cara2.n);
    r.separacion_barras = SeparacionBarrasPilar(
        e.b, e.h, r.recub, nb > 0 ? nb + (e.con_adicionales ? e.adicionales.n : 0) : 0,
        e.con_laterales ? e.laterales.n : 0);
  }
  if (static_cast<float>(r.separacion_barras) > static_cast<float>(kSeparacionMaximaBarrasPilar))
    r.avisos.push_back(kPilAvisoSeparacionBarras);
  for (double v : {r.MomentoCalculo, r.omega_a, r.coef_axil, r.Us})
    if (!std::isfinite(v)) return rechaza(kPilRechazoNumero);
  return r;
}

PilarCota CotaDeSeccFlxPil(const EntradaSeccFlxPil& e, const ResultadoSeccFlxPil& r) {
  PilarCota p;
  p.circular = e.circular;
  p.b = e.circular ? e.D : e.b;
  p.h = e.circular ? e.D : e.h;
  p.recub = r.recub;
  p.ehe = e.ehe;
  const double N = e.Nd;
  p.N = N;
  if (e.circular) {
    p.anillo = r.CapArm[0];
    p.n_anillo = e.circulo.n;
  } else {
    p.cara1 = r.CapArm[0], p.cara2 = r.CapArm[1], p.lateral = r.CapArm[2];
    p.adicional = r.CapArm[3];
    p.n1 = e.cara1.n, p.n2 = e.cara2.n;
    p.n_lateral = e.con_laterales ? e.laterales.n : 0;
    p.n_adicional = e.con_adicionales ? e.adicionales.n : 0;
    const GrupoBarrasSecc* barras[4] = {&e.cara1, &e.cara2, &e.laterales, &e.adicionales};
    for (int i = 0; i < 4; ++i) p.recub_grupos[i] = RecubGrupoSecc(e, *barras[i], r.recub);
  }
  // The named grades' code figures, the bars' areas at the code's fyd.
  MaterialCota m;
  m.fck = e.grado_hormigon >= 0 ? FckGradoCota(e.grado_hormigon) : e.fck;
  m.fyk = e.grado_acero >= 0 ? FykGradoCota(e.grado_acero) : e.fyk;
  MaterialesCotaPilar(p, m, r.fyd);
  p.fck_ventana = e.fck, p.fyk_ventana = e.fyk, p.fcd_ventana = r.fcd, p.fyd_ventana = r.fyd;
  // A section: the design moments with the minimum eccentricity only.
  MomentosCotaPilar(p, e.Md1, e.Md2, 0.0);
  p.coef = r.gamma;
  p.coef_axil = N != 0 ? r.coef_axil : 0.0;
  return p;
}

SeccionInteraccion SeccionCalificadaSeccFlxPil(const EntradaSeccFlxPil& e,
                                               const ResultadoSeccFlxPil& r) {
  // The governing reduction's rectangle and face layers, as rated.
  const double Uc = e.h * e.b * r.fcd;
  const double canto = r.reducida_al_ancho ? e.b : e.h;
  const double ancho = r.reducida_al_ancho ? e.h : e.b;
  SeccionInteraccion s = SeccionRectangularCaras(ancho, canto, r.recub_capa, r.fcd, r.coef_fcd,
                                                 r.fyd, r.omega_a * Uc / 2);
  if (!r.barras_capa.empty()) s.barras = r.barras_capa;
  GiraAlSentidoDebil(s, e.Nd, r.MomentoCalculo);
  return s;
}

bool SeccFlxPilBajoElEquilibrio(const EntradaSeccFlxPil& e, const ResultadoSeccFlxPil& r) {
  if (r.rechazo != 0 || !(e.Nd > 0.0)) return false;
  SeccionInteraccion s;
  if (e.circular) {
    const int n = std::max(e.circulo.n, 0);
    s = SeccionCircularBarras(e.D, r.fcd, r.coef_fcd, r.fyd, n, n > 0 ? r.Us / n : 0.0,
                              e.D / 2 - r.recub, 0.0);
  } else {
    s = SeccionCalificadaSeccFlxPil(e, r);
  }
  const std::optional<double> equilibrio = AxilEquilibrio(s);
  return equilibrio && std::min(static_cast<double>(r.gamma), 4.0) * e.Nd <= *equilibrio;
}

}  // namespace zv
