#include "concrete/calc_pilar.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/compresion.h"
#include "core/ehe_interaccion.h"
#include "core/flexion_esviada.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"

namespace zv {

namespace {

constexpr double kPilarPi = 3.14159265358979;
// Largest magnitude any number may have: far beyond any column.
constexpr double kPilarMaximo = 1e6;
const char* const kPilarDurabilidad = "Hormigón incompatible por durabilidad";

bool PilarValido(double v) { return std::isfinite(v) && std::fabs(v) <= kPilarMaximo; }

std::optional<std::string> PilarRefusa(const EntradaPilar& e, int ehe) {
  // No cover is admissible for the exposure: nothing is computed from it,
  // under either edition.
  if (e.indice_recub == 9) return std::string(kPilarDurabilidad);
  const double todos[] = {e.ancho, e.canto, e.recub_nominal, e.recub, e.cap_armadura[0],
                          e.cap_armadura[1], e.cap_armadura[2], e.cap_armadura[3],
                          e.separacion_barras, e.diam_barra_max, e.diam_barra_min,
                          e.diam_cercos, e.sep_cercos, e.longitud, e.Nd, e.Md1, e.Md2,
                          e.Fck / 1000.0, e.Fyk / 1000.0, e.Fcd / 1000.0, e.Fyd / 1000.0,
                          e.FydAcero / 1000.0};
  for (double v : todos)
    if (!PilarValido(v)) return Msg(1656);
  const double medidas[] = {e.recub_nominal, e.recub, e.cap_armadura[0], e.cap_armadura[1],
                            e.cap_armadura[2], e.cap_armadura[3], e.separacion_barras,
                            e.diam_barra_max, e.diam_barra_min, e.diam_cercos, e.sep_cercos};
  if ((ehe != 1998 && ehe != 2008) || e.indice_recub < 0 || e.indice_recub > 9 ||
      e.control < 0 || e.control > 2)
    return Msg(1656);
  for (double v : medidas)
    if (v < 0.0) return Msg(1656);
  if (!(e.Fcd > 0.0) || !(e.Fyd > 0.0)) return Msg(1656);
  // Ties that exist stand at some spacing (the window names its box).
  if (!e.sin_cercos && !(e.sep_cercos > 0.0)) return Msg(1688);
  // The interaction, the axial coefficient and the slenderness limit are
  // those of a column in compression.
  if (e.Nd < 0.0) return Msg(1657);
  if (!(e.longitud > 0.0)) return Msg(1658);
  if (!(e.ancho > 0.0) || (!e.circular && !(e.canto > 0.0))) return Msg(1659);
  // Bending may be taken about either side of a rectangle.
  const double h = e.circular ? e.ancho : std::min(e.ancho, e.canto);
  if (!(e.recub < h / 2.0)) return Msg(1660);
  return std::nullopt;
}

// A rectangular group's mechanical cover: d' (the largest bar's) moved out
// by half the difference of its own bar; d' where its bars are not known.
double RecubGrupo(const EntradaPilar& e, int g) {
  const double d = e.diam_grupos[g];
  return d > 0.0 && d <= e.diam_barra_max ? e.recub - (e.diam_barra_max - d) / 2000.0 : e.recub;
}

}  // namespace

ResultadoPilar Calc_Pilar(const EntradaPilar& e, int ehe, float ac_sismo) {
  ResultadoPilar r;
  if (auto t = PilarRefusa(e, ehe)) {
    r.rechazo = *t;
    r.titulo_rechazo = e.indice_recub == 9 ? Msg(29) : Msg(9);
    return r;
  }
  r.calculado = true;
  auto& av = r.avisos;
  // Section values are single precision, as the window keeps them.
  const float b = static_cast<float>(e.ancho);
  const float h = e.circular ? -1.0f : static_cast<float>(e.canto);
  const double D = b;
  const double fcd = e.Fcd, fyd = e.Fyd, N = e.Nd;
  const auto& U = e.cap_armadura;
  r.CoefFcd = ehe == 1998 ? 0.85 : 1.0;
  r.LongitudCalculo = static_cast<float>(e.longitud);

  // Gross section.
  const double Ac = e.circular ? kPilarPi * D * D / 4.0 : double(b) * h;
  // The concrete's share of the squash load takes the stress block's
  // plateau, 0.85·fcd under EHE-98 (art. 39.5); the steel limit of art.
  // 42.3.3 keeps Ac·fcd.
  r.CapHormigon = r.CoefFcd * Ac * fcd;
  r.CapArmaduraTotal = U[0] + U[1] + U[2] + U[3];
  r.cuantia_excesiva = r.CapArmaduraTotal > Ac * fcd;
  if (const auto cN = CoeficienteAxil(r.CapHormigon, r.CapArmaduraTotal, N)) {
    r.coef_axil_calculado = true;
    r.CoefAxil = *cN;
  }

  // Minimum size (EHE art. 54; NCSE-02 art. 4.5.2 in seismic zones); a
  // circular column has no depth, its diameter is tested. NCSE-02's classes
  // hold from their lower bound up (ac >= 0.12 g, ac >= 0.16 g): a work at
  // exactly 0.16 g is in the stricter class.
  const auto menor = [&](float limite) { return b < limite || (h > 0.0f && h < limite); };
  // A work whose actions were never calculated keeps -1: NCSE-02's rules
  // cannot be applied, and the engineer must know they were not.
  if (ac_sismo < 0.0f) av.push_back(AvisoPilar::SismoSinCalcular);
  if (menor(0.25f)) av.push_back(AvisoPilar::DimensionEHE);
  if (ac_sismo >= 0.16f) {
    if (menor(0.30f)) av.push_back(AvisoPilar::DimensionSismo30);
  } else if (ac_sismo >= 0.12f) {
    if (menor(0.25f)) av.push_back(AvisoPilar::DimensionSismo25);
  }
  // Spacing of the longitudinal bars.
  const float sep = static_cast<float>(e.separacion_barras);
  // With capacities typed the bars are not known: their spacing rules
  // cannot be applied, and the engineer must know they were not.
  if (!e.avisa_separacion) av.push_back(AvisoPilar::SeparacionSinComprobar);
  if (e.avisa_separacion) {
    if (sep > static_cast<float>(kSeparacionMaximaBarrasPilar))
      av.push_back(AvisoPilar::SeparacionEHE);
    if (ac_sismo >= 0.16f) {
      if (sep > 0.15f) av.push_back(AvisoPilar::SeparacionSismo15);
    } else if (ac_sismo >= 0.12f) {
      if (sep > 0.20f) av.push_back(AvisoPilar::SeparacionSismo20);
    }
  }
  // Amounts of steel (EHE art. 42.3.3): the lateral groups stand on both
  // faces here.
  const double Up = U[0] + U[1] + 2.0 * (U[2] + U[3]);
  if (Up < 0.1 * N) av.push_back(AvisoPilar::CuantiaMinimaAxil);
  if (Up > Ac * fcd) av.push_back(AvisoPilar::CuantiaMaxima);
  if (Up < 0.004 * Ac * fyd) av.push_back(AvisoPilar::CuantiaMinimaGeometrica);

  // Design moments, by magnitude (symmetric reinforcement). Each direction
  // j (0: M1 bending across h, 1: M2 across b; a circle has one) has its own
  // slenderness and lower limit (EHE art. 43.1.2); where the column is
  // slender in it, the approximate method's additional eccentricity (EHE-08
  // art. 43.5.1, EHE-98 art. 43.5.2) is added to that direction's design
  // eccentricity before the pairs of EHE art. 42.2.1 are formed.
  const double Nc = e.circular ? kPilarPi * D * D / 4.0 * fcd : double(h) * b * fcd;
  const double nu_d = N / Nc;
  const int ndir = e.circular ? 1 : 2;
  const double lados[2] = {e.circular ? D : double(h), double(b)};
  const double Mtecleado[2] = {
      e.circular ? std::hypot(e.Md1, e.Md2) : std::fabs(e.Md1), std::fabs(e.Md2)};
  // The reinforcement factor of each direction: a circle's ring (is² =
  // r²/2) gives 2; a rectangle from where its bars stand.
  double beta[2] = {2.0, 1.0};
  if (!e.circular) {
    const int n1 = e.num_barras[1], n2 = e.num_barras[2];
    // The side faces' steel of unknown count on the axis, as their strength
    // takes it (CapaParPilar): the least radius of gyration any layout of it
    // gives. Spread evenly it read a beta of 1.84 where one bar a face reads
    // 3.17, and a 10 % higher load factor than the same bars.
    beta[0] = FactorArmadoPandeo(U[0] + U[1] + 2.0 * U[3], 2.0 * U[2],
                                 e.num_barras[3] > 0 ? e.num_barras[3] : 1);
    const bool por_capacidades = n1 == 0 && n2 == 0 && U[0] + U[1] > 0.0;
    if ((n1 > 0 && n2 > 0) || por_capacidades) {
      // Bent across b the side faces bend with the main faces' corner bars;
      // every other bar of a main face (a face of one bar has it at its
      // middle) stands between them at its place. Given by capacities each
      // main face still has its corners of the smallest bar typed, as its
      // strength reads them (EHE art. 54); where the rest stands is not
      // known, and bars between the corners never lie further out than
      // they do: it is taken on the axis, the least radius of gyration the
      // typed steel allows, so no layout of those bars reads a larger
      // eccentricity.
      const double esquina = kPilarPi * e.diam_barra_min * e.diam_barra_min / 4e6 * fyd;
      const double e1 = 2.0 * EsquinaLateral(U[0], n1, esquina),
                   e2 = 2.0 * EsquinaLateral(U[1], n2, esquina);
      const auto entre = [&](int n) { return por_capacidades ? 1 : BarrasEntreEsquinasCara(n); };
      beta[1] = FactorArmadoPandeo(2.0 * U[2] + e1 + e2,
                                   {{U[0] - e1, entre(n1)},
                                    {U[1] - e2, entre(n2)},
                                    {2.0 * U[3], por_capacidades ? 1 : e.num_barras[4]}});
    } else {
      beta[1] = FactorArmadoPandeo(2.0 * U[2], U[0] + U[1] + 2.0 * U[3], 0);
    }
  }
  r.ParametroFluencia = ParametroFluencia(ehe);
  // The yield strain of the steel's own design strength: the 400 N/mm2
  // its compressed bars are held to (EHE art. 40.3) is a limit of the
  // section's stresses, not of the strain at which B 500 S yields, and
  // taken here it lowered the additional eccentricity by about 3 %.
  const double eps_y = (e.FydAcero > 0.0 ? e.FydAcero : fyd) / kModuloArmaduras;
  double lam_clase[2] = {0, 0}, linf[2] = {100, 100};
  bool sin_momento[2] = {true, true};
  MomentoDireccion dir[2];
  for (int j = 0; j < ndir; ++j) {
    const double ic = e.circular ? D / 4.0 : lados[j] / std::sqrt(12.0);
    // Classed unrounded (EHE art. 43.1.2): a slenderness rounded down to a
    // whole number, or to 2 decimals, called a slender column short.
    lam_clase[j] = r.LongitudCalculo / ic;
    sin_momento[j] = Mtecleado[j] == 0.0;
    dir[j] = MomentosConMinima(N, Mtecleado[j], lados[j]);
  }
  // The lower limit with the eccentricities of the bending that governs in
  // each direction at first order: the reduced moment where a pair is
  // reduced onto it (a pair of two moments onto both sides, as it is
  // rated), the direction's own moment otherwise.
  double e2_limite[2] = {0, 0};
  if (N > 0.0) {
    for (int j = 0; j < ndir; ++j) e2_limite[j] = dir[j].con_minima / N;
    if (!e.circular) {
      bool reducido[2] = {false, false};
      for (const ReduccionPar& rp : ReduccionesParesEsviada(N, dir[0], dir[1], h, b, fcd)) {
        const int j = rp.f.al_ancho ? 1 : 0;
        e2_limite[j] = reducido[j] ? std::max(e2_limite[j], rp.f.M / N) : rp.f.M / N;
        reducido[j] = true;
      }
    }
  }
  // The window knows one moment per direction, not the other end's: the
  // end eccentricities are taken equal (e1/e2 = 1, the least favourable,
  // EHE-08 art. 43.1.2; EHE art. 43.5's equivalent eccentricity is then
  // e2), typed moment or not, so that more moment never makes a column
  // shorter. The approximate method's ea is kept at lambda 100 and beyond:
  // dropping it there would let a longer column pass; such a column fails
  // anyway (below).
  for (int j = 0; j < ndir; ++j) {
    const double e2 = e2_limite[j];
    // A circle's bars stand on its ring whichever way it bends: the
    // four-face 0.20.
    linf[j] = EsbeltezLimiteInferior(nu_d, lados[j], e2, e2, ehe,
                                     e.circular ? 0.20 : CoefArmadoEsbeltez(beta[j]));
    if (N > 0.0 && lam_clase[j] >= linf[j]) {
      const double ic = e.circular ? D / 4.0 : lados[j] / std::sqrt(12.0);
      const double e2d = dir[j].con_minima / N;
      const double ee = ExcentricidadEquivalente(e2d, e2d);
      r.ExcentricidadAdicional[j] = ExcentricidadAdicional(
          beta[j], eps_y, r.ParametroFluencia, lados[j], ee, r.LongitudCalculo, ic);
      r.FactorArmado[j] = beta[j];
      dir[j].con_minima += N * r.ExcentricidadAdicional[j];
      // EHE art. 43.5 adds ea to the eccentricity the direction has: a
      // typed moment, however small beside e_min·N, carries its
      // second-order part into the pair that keeps it; a direction with no
      // moment has only the accidental eccentricity, in its own pair.
      if (!sin_momento[j]) dir[j].mantenido = Mtecleado[j] + N * r.ExcentricidadAdicional[j];
    }
  }

  int dir_esbeltez = 0;
  if (e.circular) {
    const double M1 = dir[0].con_minima;
    r.Md1 = static_cast<float>(M1);
    r.MomentoCalculo = M1;
    // Each bar at its place on the ring through the bars' axes, the
    // weakest orientation of the ring governing.
    const int n = e.num_barras[0] > 0 ? e.num_barras[0] : kPilarBarrasCirculoMin;
    const double g = FactorCargaCircular(D, fcd, r.CoefFcd, fyd, n, U[0], D / 2.0 - e.recub, N, M1);
    r.CoefGlobal = g > 4.0 ? 4.01 : g;
  } else {
    // Each pair reduced onto the side its moments load the more, a pair of
    // two moments onto both sides; the reduction of the lower load factor
    // governs (the first on a tie).
    const double hh = h, bb = b;
    // The faces that bend: the main faces (each with its additional bars),
    // or the side faces, each with its own bars and one corner bar of each
    // main face; a pair of two moments bends both sets and takes the
    // weaker. Where the bar counts are unknown (an existing column given by
    // its capacities) each main face still has its corner bars (EHE art.
    // 54), of the smallest diameter typed: a whole main face is no corner.
    // Each group at its own depth: nominal cover, tie and its own half bar
    // (d' is that of the largest bar); a corner bar stands in from the side
    // face as far as from its main face.
    const std::array<CapaFlexion, 4> grupos = {CapaFlexion{U[0], RecubGrupo(e, 0)},
                                               CapaFlexion{U[1], RecubGrupo(e, 1)},
                                               CapaFlexion{U[2], RecubGrupo(e, 2)},
                                               CapaFlexion{U[3], RecubGrupo(e, 3)}};
    // Each reduced pair by strain compatibility (EHE art. 42.1): the
    // simplified interaction's concrete term is fitted to the 0.85·fcd
    // block and overstates a section under EHE-08's full fcd.
    const auto factor = [&](const FlexionReducida& f, const CapaFlexion& c) {
      return FactorCargaCapa(f, c, fcd, r.CoefFcd, fyd, N);
    };
    // The side set bar mode rates with such corners, so both modes agree.
    const double esquina = kPilarPi * e.diam_barra_min * e.diam_barra_min / 4e6 * fyd;
    const auto capa = [&](const FlexionReducida& f) {
      return CapaParPilar(f, grupos, e.num_barras[1], e.num_barras[2], e.num_barras[3],
                          e.num_barras[4], e.recub,
                          [&](const CapaFlexion& c) { return factor(f, c); }, esquina);
    };
    const ReduccionGobernante g =
        ReduccionGobernanteEsviada(ReduccionesParesEsviada(N, dir[0], dir[1], hh, bb, fcd),
                                   [&](const FlexionReducida& f) { return factor(f, capa(f)); });
    const FlexionReducida& f = g.r.f;
    const int p = g.r.par;
    r.CoefGlobal = g.coef;
    r.CoefReduccion = g.coef;
    // The reduction's β knows nothing of where the bars stand: a pair of
    // two moments is also rated by the section itself, both moments at
    // once, and the lower governs.
    ArmadoEsviada armado;
    armado.b = bb, armado.h = hh, armado.grupos = grupos, armado.recub = e.recub;
    armado.n1 = e.num_barras[1], armado.n2 = e.num_barras[2];
    armado.n_laterales = e.num_barras[3], armado.n_adicionales = e.num_barras[4];
    armado.esquina = esquina;
    r.CoefEsviadaSeccion = FactorCargaParesEsviada(
        SeccionEsviadaPilar(armado, fcd, r.CoefFcd, fyd), N, dir[0], dir[1]);
    if (r.CoefEsviadaSeccion < r.CoefGlobal)
      r.CoefGlobal = r.CoefEsviadaSeccion > 4.0 ? 4.01 : r.CoefEsviadaSeccion;
    r.par_esviada = p;
    r.reducida_al_ancho = f.al_ancho;
    r.Md1 = static_cast<float>(p == 0 ? dir[0].con_minima : dir[0].mantenido);
    r.Md2 = static_cast<float>(p == 1 ? dir[1].con_minima : dir[1].mantenido);
    r.indice_esviada = f.indice_esviada;
    r.MomentoCalculo = f.M;
    const CapaFlexion c = capa(f);
    r.CuantiaDisponible = 2.0 * c.capacidad / Nc;
    r.RecubCapa = c.recub;
    r.BarrasCapa = c.barras;
    // The slenderness of the governing bending is named, unless the other
    // direction falls in a worse class: the line never reads "short" where
    // a direction needs second-order effects.
    const auto clase = [&](int j) {
      return lam_clase[j] < linf[j] ? 0 : lam_clase[j] < 100.0 ? 1 : lam_clase[j] < 200.0 ? 2 : 3;
    };
    dir_esbeltez = r.reducida_al_ancho ? 1 : 0;
    if (clase(1 - dir_esbeltez) > clase(dir_esbeltez)) dir_esbeltez = 1 - dir_esbeltez;
  }

  // Ties (EHE art. 42.3.1). A column without ties fails them whatever
  // their spacing says.
  r.LadoMenorCm = 100.0 * (e.circular ? D : std::min(double(b), double(h)));
  if (e.sin_cercos) {
    r.cercos_cumplen = false;
    av.push_back(AvisoPilar::SinCercos);
  } else {
    const ComprobacionCercosPilar c = CompruebaCercosPilar(
        e.diam_cercos, e.sep_cercos, e.diam_barra_max, e.diam_barra_min, r.LadoMenorCm / 100.0);
    r.cercos_cumplen = c.cumplen();
    if (!c.diametro) av.push_back(AvisoPilar::DiametroCercos);
    if (!c.quince_diametros) av.push_back(AvisoPilar::SeparacionCercos);
    if (c.limite_cm > 0.0)
      av.push_back(c.limite_cm < 100.0 * kSeparacionMaximaBarrasPilar
                       ? AvisoPilar::SeparacionCercosLado
                       : AvisoPilar::SeparacionCercos30);
  }

  // Slenderness class (EHE art. 43.1.2) of the direction named. With no
  // axial force there is no eccentricity: the limit is the formula's own as
  // nu tends to 0.
  const double lam = lam_clase[dir_esbeltez];
  r.EsbeltezMecanica = Redondea(lam, e.esbeltez_entera ? 0 : 2);
  r.EsbeltezLimite = linf[dir_esbeltez];
  r.esbeltez_al_ancho = dir_esbeltez == 1;
  if (lam < r.EsbeltezLimite)
    av.push_back(AvisoPilar::EsbeltezInferior);
  else if (lam < 100.0)
    av.push_back(AvisoPilar::EsbeltezIntermedia);
  else if (lam < 200.0)
    av.push_back(AvisoPilar::EsbeltezAlta);
  else
    av.push_back(AvisoPilar::EsbeltezExcesiva);

  // EHE art. 43.1.2 admits the approximate method below lambda 100 and no
  // column above 200: from 100 on, in any direction, the check cannot show
  // the column sound, whatever its load factor.
  for (int j = 0; j < ndir; ++j)
    if (lam_clase[j] >= 100.0) r.esbeltez_sin_metodo = true;
  if (r.coef_axil_calculado && r.CoefAxil < 1.0) av.push_back(AvisoPilar::AxilInsuficiente);
  if (r.CoefGlobal < 1.0 || r.esbeltez_sin_metodo) av.push_back(AvisoPilar::GlobalInsuficiente);
  return r;
}

PilarCota CotaDePilar(const EntradaPilar& e, const ResultadoPilar& r, int ehe) {
  PilarCota p;
  p.circular = e.circular;
  p.b = e.ancho;
  p.h = e.circular ? e.ancho : e.canto;
  p.recub = e.recub;
  p.ehe = ehe;
  const auto& U = e.cap_armadura;
  const auto& n = e.num_barras;
  if (e.circular) {
    p.anillo = U[0];
    p.n_anillo = n[0] > 0 ? n[0] : kPilarBarrasCirculoMin;
  } else {
    p.cara1 = U[0], p.cara2 = U[1], p.lateral = U[2], p.adicional = U[3];
    p.n1 = n[1], p.n2 = n[2], p.n_lateral = n[3], p.n_adicional = n[4];
    for (int g = 0; g < 4; ++g) p.recub_grupos[g] = RecubGrupo(e, g);
  }
  // The named grades' code figures, the bars' areas at the code's fyd.
  MaterialCota m;
  m.fck = e.grado_hormigon >= 0 ? FckGradoCota(e.grado_hormigon) : e.Fck;
  m.fyk = e.grado_acero >= 0 ? FykGradoCota(e.grado_acero) : e.Fyk;
  m.gamma_c = e.gamma_c, m.gamma_s = e.gamma_s;
  m.control_reducido = e.control == 0;
  MaterialesCotaPilar(p, m, e.Fyd);
  p.fck_ventana = e.Fck, p.fyk_ventana = e.Fyk, p.fcd_ventana = e.Fcd, p.fyd_ventana = e.Fyd;
  p.fyd_acero_ventana = e.FydAcero;
  p.N = e.Nd;
  // The design moments from the typed boxes by the clauses, not the
  // window's eccentricities.
  MomentosCotaPilar(p, e.Md1, e.Md2, e.longitud);
  p.coef = r.CoefGlobal;
  p.coef_axil = r.coef_axil_calculado ? r.CoefAxil : 0.0;
  return p;
}

bool PilarBajoElEquilibrio(const EntradaPilar& e, const ResultadoPilar& r) {
  if (!r.calculado || !(e.Nd > 0.0)) return false;
  const double fcd = e.Fcd, fyd = e.Fyd;
  SeccionInteraccion s;
  if (e.circular) {
    const int n = e.num_barras[0] > 0 ? e.num_barras[0] : kPilarBarrasCirculoMin;
    s = SeccionCircularBarras(e.ancho, fcd, r.CoefFcd, fyd, n, e.cap_armadura[0] / n,
                              e.ancho / 2.0 - e.recub, 0.0);
  } else {
    // The governing reduction's rectangle and face layers, as rated.
    const double Nc = e.ancho * e.canto * fcd;
    const double canto = r.reducida_al_ancho ? e.ancho : e.canto;
    const double ancho = r.reducida_al_ancho ? e.canto : e.ancho;
    s = SeccionRectangularCaras(ancho, canto, r.RecubCapa, fcd, r.CoefFcd, fyd,
                                r.CuantiaDisponible * Nc / 2.0);
    if (!r.BarrasCapa.empty()) s.barras = r.BarrasCapa;
    GiraAlSentidoDebil(s, e.Nd, r.MomentoCalculo);
  }
  const std::optional<double> equilibrio = AxilEquilibrio(s);
  return equilibrio && std::min(r.CoefGlobal, 4.0) * e.Nd <= *equilibrio;
}

}  // namespace zv
