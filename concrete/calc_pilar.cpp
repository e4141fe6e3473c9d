#include "concrete/calc_pilar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/compresion.h"
#include "core/ehe_interaccion.h"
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
                          e.Fck / 1000.0, e.Fyk / 1000.0, e.Fcd / 1000.0, e.Fyd / 1000.0};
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

}  // namespace

double SeparacionBarrasPilar(double b, double h, double a, int nb, int n3) {
  if (nb <= 0) return std::numeric_limits<double>::infinity();
  const double ancho = nb == 1 ? b - 2.0 * a : (b - 2.0 * a) / (nb - 1);
  const double canto = (h - 2.0 * a) / (std::max(n3, 0) + 1);
  return std::max(ancho, canto);
}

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

  // Gross section and radius of gyration.
  double Ac, i;
  if (e.circular) {
    Ac = kPilarPi * D * D / 4.0;
    i = D / 4.0;
  } else {
    Ac = double(b) * h;
    i = std::min(std::sqrt(double(h) * h / 12.0), std::sqrt(double(b) * b / 12.0));
  }
  r.CapHormigon = Ac * fcd;
  const double lambda = r.LongitudCalculo / i;
  r.CapArmaduraTotal = U[0] + U[1] + U[2] + U[3];
  r.cuantia_excesiva = r.CapArmaduraTotal > r.CapHormigon;
  if (const auto cN = CoeficienteAxil(r.CapHormigon, r.CapArmaduraTotal, N)) {
    r.coef_axil_calculado = true;
    r.CoefAxil = *cN;
  }

  // Minimum size (EHE art. 54; NCSE-02 art. 4.5.2 in seismic zones); a
  // circular column has no depth, its diameter is tested.
  const auto menor = [&](float limite) { return b < limite || (h > 0.0f && h < limite); };
  if (menor(0.25f)) av.push_back(AvisoPilar::DimensionEHE);
  if (ac_sismo > 0.16f) {
    if (menor(0.30f)) av.push_back(AvisoPilar::DimensionSismo30);
  } else if (ac_sismo > 0.12f) {
    if (menor(0.25f)) av.push_back(AvisoPilar::DimensionSismo25);
  }
  // Spacing of the longitudinal bars.
  const float sep = static_cast<float>(e.separacion_barras);
  if (e.avisa_separacion) {
    if (sep > 0.30f) av.push_back(AvisoPilar::SeparacionEHE);
    if (ac_sismo > 0.16f) {
      if (sep > 0.15f) av.push_back(AvisoPilar::SeparacionSismo15);
    } else if (ac_sismo > 0.12f) {
      if (sep > 0.20f) av.push_back(AvisoPilar::SeparacionSismo20);
    }
  }
  // Amounts of steel (EHE art. 42.3.3): the lateral groups stand on both
  // faces here.
  const double Up = U[0] + U[1] + 2.0 * (U[2] + U[3]);
  if (Up < 0.1 * N) av.push_back(AvisoPilar::CuantiaMinimaAxil);
  if (Up > Ac * fcd) av.push_back(AvisoPilar::CuantiaMaxima);
  if (Up < 0.004 * Ac * fyd) av.push_back(AvisoPilar::CuantiaMinimaGeometrica);

  // Design moment, by magnitude (symmetric reinforcement), not below the
  // minimum eccentricity.
  double M1 = std::fabs(e.Md1);
  const double M2 = std::fabs(e.Md2);
  const double Nc = e.circular ? kPilarPi * D * D / 4.0 * fcd : double(h) * b * fcd;
  if (e.circular) {
    if (M2 != 0.0) M1 = std::sqrt(M1 * M1 + M2 * M2);
    M1 = std::max(M1, ExcentricidadMinima(D) * N);
    r.Md1 = static_cast<float>(M1);
    r.MomentoCalculo = M1;
    // Each bar at its place on the ring through the bars' axes, the
    // weakest orientation of the ring governing.
    const int n = e.num_barras[0] > 0 ? e.num_barras[0] : kPilarBarrasCirculoMin;
    const double g = FactorCargaCircular(D, fcd, r.CoefFcd, fyd, n, U[0], D / 2.0 - e.recub, N, M1);
    r.CoefGlobal = g > 4.0 ? 4.01 : g;
  } else {
    // Biaxial bending reduced onto the side the moments load the more, each
    // moment raised to its minimum eccentricity first.
    const double hh = h, bb = b;
    const FlexionReducida f = ReduceFlexionEsviada(N, M1, M2, hh, bb, fcd);
    const bool al_ancho = f.al_ancho;
    r.reducida_al_ancho = al_ancho;
    const double canto = f.canto, ancho = f.ancho;
    r.Md1 = static_cast<float>(al_ancho ? M1 : f.Mg);
    r.indice_esviada = f.indice_esviada;
    const double M = f.M;
    r.MomentoCalculo = M;
    // The faces that bend: the main faces (each with its additional bars),
    // or the side faces, each with its own bars and one corner bar of each
    // main face. Either way the weaker face stands for both. Where the bar
    // counts are unknown (an existing column given by its capacities) no
    // corner bar is counted: a whole main face is no corner.
    double omega;
    if (al_ancho) {
      const int n1 = e.num_barras[1], n2 = e.num_barras[2];
      const double esquinas = n1 > 0 && n2 > 0 ? U[0] / n1 + U[1] / n2 : 0.0;
      omega = CuantiaDisponibleCaras(esquinas + U[2], esquinas + U[2], 0.0, Nc);
    } else {
      omega = CuantiaDisponibleCaras(U[0], U[1], U[3], Nc);
    }
    r.CuantiaDisponible = omega;
    const double K = canto * canto * ancho * fcd;
    const double beta_p = 0.5 - static_cast<float>(e.recub) / canto;
    r.CoefGlobal = CoefGlobalCompresion(M, N, K, Nc, omega, beta_p, r.CoefFcd);
  }
  const double M = r.MomentoCalculo;
  const double hb = e.circular ? D : double(h);

  // Ties (EHE art. 42.3.1): at least a quarter of the largest bar, at most
  // 15 times the smallest apart.
  // A column without ties fails them whatever their spacing says.
  if (e.sin_cercos) {
    r.cercos_cumplen = false;
    av.push_back(AvisoPilar::SinCercos);
  } else {
    if (e.diam_cercos < e.diam_barra_max / 4.0) {
      r.cercos_cumplen = false;
      av.push_back(AvisoPilar::DiametroCercos);
    }
    if (static_cast<float>(e.sep_cercos) > 1.5 * e.diam_barra_min) {
      r.cercos_cumplen = false;
      av.push_back(AvisoPilar::SeparacionCercos);
    }
  }

  // Slenderness class (EHE art. 43.1.2). With no axial force there is no
  // eccentricity: the limit is the formula's own as nu tends to 0.
  r.EsbeltezMecanica = Redondea(lambda, e.esbeltez_entera ? 0 : 2);
  const double nu_d = N / Nc;
  const double e2 = N > 0.0 ? M / N : 0.0;
  r.EsbeltezLimite = EsbeltezLimiteInferior(nu_d, hb, -e2 / 2.0, e2, ehe);
  if (r.EsbeltezMecanica < r.EsbeltezLimite)
    av.push_back(AvisoPilar::EsbeltezInferior);
  else if (r.EsbeltezMecanica < 100.0)
    av.push_back(AvisoPilar::EsbeltezIntermedia);
  else if (r.EsbeltezMecanica < 200.0)
    av.push_back(AvisoPilar::EsbeltezAlta);
  else
    av.push_back(AvisoPilar::EsbeltezExcesiva);

  if (r.coef_axil_calculado && r.CoefAxil < 1.0) av.push_back(AvisoPilar::AxilInsuficiente);
  if (r.CoefGlobal < 1.0) av.push_back(AvisoPilar::GlobalInsuficiente);
  return r;
}

}  // namespace zv
