#include "core/peritaje.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/compresion.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/seccion_globales.h"
#include "core/validacion.h"

namespace zv {

namespace {

constexpr double kEpsCu = 0.0035;   // ultimate concrete strain

// Effective depth; a cover that reaches the depth leaves no section.
float CantoUtilDe(const SeccionRectangular& s, const std::string& fuente) {
  float d = s.h - s.r;
  if (!(d > 0.0f)) throw AppError(err::InvalidProperty, Msg(1634), fuente);
  return d;
}

// fyd enters no division, but a zero one is a strength never set.
void ExigeResistencia(float fyd, const std::string& fuente) {
  if (!(fyd > 0.0f) || !std::isfinite(fyd)) throw AppError(err::InvalidProperty, {}, fuente);
}

}  // namespace

float RecubComprimida(const SeccionRectangular& s) {
  return s.r_comp > 0.0f ? s.r_comp : s.r;
}

double LimiteBloque(const SeccionRectangular& s) {
  float d = s.h - s.r;
  return 0.8 * d / (s.fyd / kEpsCu / kModuloArmaduras + 1.0);
}

bool ComprimidaEnBloqueLimite(const SeccionRectangular& s, double d_prima) {
  return d_prima < LimiteBloque(s) / 0.8;
}

ResultadoPeritaje Peritaje(const SeccionRectangular& s, double T, double C,
                           const std::string& fuente) {
  const float q = s.b * s.k * s.fcd;  // block force per metre of depth
  ExigePositivo(q, fuente);
  ExigeResistencia(s.fyd, fuente);
  const float d = CantoUtilDe(s, fuente);
  // The compressed bars act at their own face's depth d', which may lie
  // deeper than the tension bars' cover: their lever arm is d - d'.
  const double r_comp = RecubComprimida(s);
  const double brazo_aceros = static_cast<double>(s.h) - s.r - r_comp;
  const double ylim = LimiteBloque(s);

  ResultadoPeritaje res;
  // A block depth beyond a float is an overflow, never an infinite depth
  // passed on to the lever arm.
  res.y = CSng(Divide(T, q, fuente));
  res.z = res.y < ylim ? d - res.y / 2.0f : static_cast<float>(d - ylim / 2.0);

  // Within the limit depth the plain block holds the tension by itself.
  if (res.y < ylim) {
    res.Mu = Finite(T * res.z, fuente.c_str());
    return res;
  }
  // Beyond it the compression steel keeps the block at ylim. It is
  // mobilised C' in [0, min(C, T)]: a compressed bar carries at most its
  // force and never more than the tension, so the block never gets a
  // negative depth. Each such equilibrium, the block y = (T - C') / q held
  // at ylim (where the tension steel then stops short of its force), is a
  // lower bound; with N = T - C' the moment about the tension steel has
  // dMu/dC' = y - d', so the best block is y = d', or ylim when ylim < d'.
  // Bars at or below the limit block's neutral axis are not compressed at
  // all: they lend no compression force.
  // C comes as As·fyd, but a compressed bar reaches no more than its own
  // cap, however strong its grade (EHE art. 40.3).
  const double C_fyc = s.fyd > kFydCompresionMax ? C * (kFydCompresionMax / s.fyd) : C;
  const double C_max = ComprimidaEnBloqueLimite(s, r_comp) ? std::max(0.0, std::min(C_fyc, T)) : 0.0;
  const double C_usada = std::clamp(T - q * std::min(r_comp, ylim), 0.0, C_max);
  const double Nc = std::min(T - C_usada, q * ylim);
  const double Mu_equilibrio = Nc * (d - Nc / (2.0 * q)) + C_usada * brazo_aceros;
  // The compression steel restores the limit block's lever arm, no more: a
  // shallower block would put the bars near the neutral axis, short of the
  // strain the full force needs (EHE art. 42, plane sections), and a deeper
  // one is not ductile. The same cap makes Mu continuous where T/q reaches
  // ylim and leaves it independent of fcd once the steel suffices, so a
  // weaker concrete never reads more.
  const double Mu_tope = T * (d - ylim / 2.0);
  res.Mu = Finite(std::min(Mu_equilibrio, Mu_tope), fuente.c_str());
  res.bloque_limite = T - C_max >= q * ylim && Mu_equilibrio <= Mu_tope;
  return res;
}

void Peritaje(double T, double C, double& Mu, const std::string& fuente) {
  ResultadoPeritaje r = Peritaje(SeccionActual(), T, C, fuente);
  ProfBloque = r.y;
  BrazoPalanca = r.z;
  Mu = r.Mu;
}

FuerzasNecesarias ArmaduraNecesaria(const SeccionRectangular& s, double Md,
                                    const std::string& fuente) {
  FuerzasNecesarias f;
  if (!(Md > 0.0)) return f;
  const double q = static_cast<double>(s.b) * s.k * s.fcd;
  ExigePositivo(q, fuente);
  const double d = CantoUtilDe(s, fuente);
  const double ylim = LimiteBloque(s);
  const double Mlim = q * ylim * (d - ylim / 2.0);
  if (Md <= Mlim) {
    f.T = Finite(q * (d - std::sqrt(std::max(d * d - 2.0 * Md / q, 0.0))), fuente.c_str());
    return f;
  }
  const double r_comp = RecubComprimida(s);
  const double brazo = d - r_comp;
  // Bars at or below the limit block's neutral axis, as Peritaje rates
  // them, are not compressed: they lend no force, and a thin section whose
  // compressed face's bars lie there (or at or beyond the tension steel,
  // with no lever) carries the moment with no steel.
  if (!(brazo > 0.0) || !ComprimidaEnBloqueLimite(s, r_comp)) {
    f.T = std::numeric_limits<double>::infinity();
    return f;
  }
  // The force the compressed bars must lend; they lend it at no more than
  // kFydCompresionMax (EHE art. 40.3), so it is returned as the As'·fyd of
  // the bars that lend it, as Peritaje takes C: read at fyd as their
  // force it left a B 500 S section 8 % short of the bars it needs.
  const double C = Finite(Divide(Md - Mlim, brazo, fuente), fuente.c_str());
  f.C = s.fyd > kFydCompresionMax ? C * (s.fyd / kFydCompresionMax) : C;
  f.T = q * ylim + C;
  return f;
}

ResultadoMomServ MomServ(const SeccionRectangular& s, double M, const std::string& fuente) {
  ExigePositivo(s.b, fuente);
  ExigePositivo(s.fcd, fuente);
  ExigeResistencia(s.fyd, fuente);
  const float d = CantoUtilDe(s, fuente);
  const double ylim = LimiteBloque(s);

  ResultadoMomServ res;
  res.Mlim = (0.85 * s.fcd * s.b * ylim) * (d - ylim / 2.0);
  if (M > res.Mlim) {
    res.sobre_limite = true;
    res.y = static_cast<float>(ylim);
  } else {
    // Smaller root of 0.425 fcd b y^2 - 0.85 fcd b d y + M = 0; for
    // M <= Mlim the discriminant is not negative.
    const double a = 0.425 * s.fcd * s.b;
    const double p = -0.85 * s.fcd * s.b * d;
    const double disc = p * p - 4.0 * a * M;
    res.y = CSng(Divide(-p - std::sqrt(std::max(Finite(disc, fuente.c_str()), 0.0)), 2.0 * a,
                        fuente));
  }
  res.z = d - res.y / 2.0f;
  return res;
}

ResultadoMomServ MomServ(double M, const std::string& fuente) {
  ResultadoMomServ r = MomServ(SeccionActual(), M, fuente);
  ProfBloque = r.y;
  BrazoPalanca = r.z;
  return r;
}

SeccionRectangular SeccionActual() {
  return {AnchoSeccion, CantoSeccion, Recub, Fcd, CoefFcd, Fyd};
}

}  // namespace zv
