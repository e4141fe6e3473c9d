#include "foundations/calc_muro_anclado.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "controls/pickers.h"
#include "core/app_error.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"

namespace zv::muro_anclado {

namespace {

constexpr double kPiAnclado = 3.14159265358979323846;
// Peck's (1969) lower bound on the coefficient of soft to medium clays.
constexpr double kKMinArcillas = 0.3;
constexpr double kKFisuradas = 0.4;

[[noreturn]] void RechazaAnclado(const std::string& texto) {
  throw AppError(err::InvalidProperty, texto, kFuenteMuroAnclado);
}

bool NoNegativoAnclado(double v) { return v >= 0.0 && std::isfinite(v); }

void ValidaAnclado(const EntradaMuroAnclado& e) {
  muro_sotano::ValidaMuroContinuo(MuroDeAnclado(e), kMensajesMuroAnclado);
  if (!NoNegativoAnclado(e.cohesion)) RechazaAnclado(Msg(1804));
  const int caso = static_cast<int>(e.caso);
  if (e.terreno < 0 || e.terreno > 10 || caso < -1 || caso > 3) RechazaAnclado(Msg(1809));
  for (int k = 0; k < e.muro.niveles; ++k) {
    const Anclaje& a = e.anclaje[k];
    if (!NoNegativoAnclado(a.T) || !(a.separacion > 0.0 && std::isfinite(a.separacion)) ||
        !(a.angulo >= 0.0 && a.angulo < 90.0))
      RechazaAnclado(Msg(1807) + " " + std::to_string(k + 1));
  }
}

}  // namespace

double OrdenadaTerzaghiPeck(CasoTerzaghi caso, double K, double gamma, double q, double H,
                            double z) {
  const double pico = K * gamma * H;
  double p = 0;
  switch (caso) {
    case CasoTerzaghi::Arenas:
      p = K * gamma * 2.0 / 3.0 * H;
      break;
    case CasoTerzaghi::ArcillasBaseFirme:
    case CasoTerzaghi::ArcillasBaseBlanda:
      p = z < 0.25 * H ? pico * z / (0.25 * H) : pico;
      break;
    case CasoTerzaghi::ArcillasFisuradas:
      p = z < 0.25 * H   ? pico * z / (0.25 * H)
          : z > 0.75 * H ? pico * (H - z) / (0.25 * H)
                         : pico;
      break;
    case CasoTerzaghi::Ninguno:
      break;
  }
  return p + K * q;
}

double IntegralEnvolvente(CasoTerzaghi caso, double K, double gamma, double q, double H,
                          double z1, double z2) {
  // Piecewise linear between its corners at H/4 and 3H/4: trapezoids.
  double cortes[4] = {z1, 0.25 * H, 0.75 * H, z2};
  double suma = 0, a = z1;
  for (int i = 1; i < 4; ++i) {
    const double b = i < 3 ? std::min(std::max(cortes[i], z1), z2) : z2;
    if (b > a) {
      suma += (OrdenadaTerzaghiPeck(caso, K, gamma, q, H, a) +
               OrdenadaTerzaghiPeck(caso, K, gamma, q, H, b)) /
              2.0 * (b - a);
      a = b;
    }
  }
  return suma;
}

muro_sotano::EntradaMuroSotano MuroDeAnclado(const EntradaMuroAnclado& e) {
  muro_sotano::EntradaMuroSotano m = e.muro;
  m.talon = 0.0;
  m.puntera = m.B - m.nivel[0].E;
  return m;
}

bool DiagramaValido(const EntradaMuroAnclado& e) {
  if (e.empuje == Empuje::Reposo) return true;
  if (e.caso == CasoTerzaghi::Arenas) return TerrenoGranular(e.terreno);
  if (e.caso == CasoTerzaghi::Ninguno) return false;
  return e.cohesion > 0.0 && !TerrenoGranular(e.terreno);
}

double CoefTerzaghiPeck(CasoTerzaghi caso, double K0, double c, double H, double gamma) {
  switch (caso) {
    case CasoTerzaghi::Arenas:
      return K0;
    case CasoTerzaghi::ArcillasFisuradas:
      return kKFisuradas;
    case CasoTerzaghi::ArcillasBaseFirme:
    case CasoTerzaghi::ArcillasBaseBlanda: {
      const double Hg = H * gamma;
      if (!(Hg > 0.0)) RechazaAnclado(Msg(1808));
      const double m = caso == CasoTerzaghi::ArcillasBaseFirme || 6.0 * c > Hg ? 1.0 : 0.4;
      // A ratio beyond the double range gives -inf: the floor holds.
      return std::max(1.0 - m * 4.0 * c / Hg, kKMinArcillas);
    }
    case CasoTerzaghi::Ninguno:
      break;
  }
  RechazaAnclado(Msg(1809));
}

ResultadoMuroAnclado calc_MuroAnclado(const EntradaMuroAnclado& e) {
  ValidaAnclado(e);
  ResultadoMuroAnclado r;
  const int ns = e.muro.niveles;
  r.niveles = ns;
  if (!DiagramaValido(e)) {
    r.rechazo = 1346;
    return r;
  }

  // The anchors under the unfactored pressure, over the spans of the wall.
  const muro_sotano::EntradaMuroSotano m = MuroDeAnclado(e);
  const muro_sotano::VectorMuro L = muro_sotano::LucesMuroSotano(m, kFuenteMuroAnclado);
  for (int k = 0; k < ns; ++k) r.H += L[k];
  r.K0 = muro_sotano::CoefReposo(m.angulo, kFuenteMuroAnclado);
  const double gamma = m.densidad, q = m.q;
  if (e.empuje == Empuje::Reposo) {
    r.K = r.K0;
    // Depth of support j below the ground; the top of the wall at 0.
    double D = r.H;
    for (int j = 0; j < 5; ++j) {
      if (j > 0) D = j < ns ? D - L[j - 1] : 0.0;
      r.p[j] = Finite((D * gamma + q) * r.K, kFuenteMuroAnclado);
    }
  } else {
    r.K = CoefTerzaghiPeck(e.caso, r.K0, e.cohesion, r.H, gamma);
    // Each level's mean ordinate of the chosen envelope over its span.
    double D = r.H;  // depth of the level's lower support
    for (int k = 0; k < ns; ++k) {
      const double fondo = D, techo = std::max(D - L[k], 0.0);
      D = techo;
      r.p[k] = L[k] > 0 ? Finite(IntegralEnvolvente(e.caso, r.K, gamma, q, r.H, techo, fondo) /
                                     L[k],
                                 kFuenteMuroAnclado)
                        : 0.0;
    }
  }
  std::vector<std::string> avisos;
  for (int k = 0; k < ns; ++k) {
    const Anclaje& a = e.anclaje[k];
    AnclajeNivel& n = r.anclaje[k];
    const double s = a.separacion / 100.0;
    // At rest the mean of the level's trapezoid; Terzaghi-Peck the mean of
    // its envelope over the level.
    const double p = e.empuje == Empuje::Reposo ? (r.p[k] + r.p[k + 1]) / 2.0 : r.p[k];
    n.F_horizontal = Finite(p * s * L[k], kFuenteMuroAnclado);
    n.F = Divide(n.F_horizontal, std::cos(a.angulo * kPiAnclado / 180.0), kFuenteMuroAnclado);
    n.coef = n.F > 0.0 ? Divide(a.T, n.F, kFuenteMuroAnclado) : 1000.0;
    r.coef_anclajes = std::min(r.coef_anclajes, n.coef);
    n.color = n.coef >= 1.0 ? kColorCumple : kColorNoCumple;
    if (n.coef < 1.0) avisos.push_back(Msg(910) + " " + std::to_string(k + 1));
  }

  // Anchors inclined into the ground pull the wall down: Σ F sin α / s per
  // metre, characteristic, onto the soil and the footing.
  muro_sotano::EntradaMuroSotano m_anclado = m;
  for (int k = 0; k < ns; ++k) {
    const Anclaje& a = e.anclaje[k];
    r.V_anclajes += r.anclaje[k].F * std::sin(a.angulo * kPiAnclado / 180.0) /
                    (a.separacion / 100.0);
  }
  r.V_anclajes = Finite(r.V_anclajes, kFuenteMuroAnclado);
  m_anclado.V_anclajes = r.V_anclajes;
  // Every pressure above carries K q over its level, which pulls K q L tan
  // alpha per metre of wall: the pull without the surcharge.
  double V_q = 0;
  for (int k = 0; k < ns; ++k)
    V_q += r.K * q * L[k] * std::tan(e.anclaje[k].angulo * kPiAnclado / 180.0);
  m_anclado.V_anclajes_sin_q = std::max(0.0, r.V_anclajes - Finite(V_q, kFuenteMuroAnclado));
  // The wall between the anchor rows takes the envelope its anchors take
  // (its corners at H/4 and 3H/4), with and without the surcharge's share.
  if (e.empuje == Empuje::TerzaghiPeck) {
    std::vector<double> z = {0.0, 0.25 * r.H, r.H};
    if (e.caso == CasoTerzaghi::ArcillasFisuradas) z.insert(z.end() - 1, 0.75 * r.H);
    for (const double zi : z) {
      m_anclado.envolvente.emplace_back(zi, OrdenadaTerzaghiPeck(e.caso, r.K, gamma, q, r.H, zi));
      m_anclado.envolvente_sin_q.emplace_back(
          zi, OrdenadaTerzaghiPeck(e.caso, r.K, gamma, 0.0, r.H, zi));
    }
  }
  r.muro = muro_sotano::CalculaMuroContinuo(m_anclado, kMensajesMuroAnclado);
  if (r.muro.singular) {
    r.rechazo = 779;
    return r;
  }
  r.TxtRes1 = {r.muro.TxtRes1[0], r.muro.TxtRes1[1], r.muro.TxtRes1[2],
               TextoCoefSeguridad(r.coef_anclajes)};
  r.avisos = std::move(avisos);
  r.avisos.insert(r.avisos.end(), r.muro.avisos.begin(), r.muro.avisos.end());
  return r;
}

}  // namespace zv::muro_anclado
