#include "section_checker/flecha_talmor.h"

#include <cmath>

#include "core/app_error.h"
#include "core/datos_generales.h"
#include "core/ehe_servicio.h"
#include "core/materiales.h"
#include "core/seccion_globales.h"
#include "core/validacion.h"

namespace zv::talmor {

namespace {

// Mean strain with tension stiffening (EHE art. 49.2.4), never below
// 0.4 sigma_s/Es, and the characteristic width of mean spacing sm.
void AnchoFisura(ResultadoFlecha& res, double sm, const std::string& fuente) {
  const double q = Divide(res.sigma_sr, res.sigma_s, fuente);
  res.esm = static_cast<float>(res.sigma_s / kModuloArmaduras * (1.0 - 0.5 * q * q));
  const double minimo = 0.4 * res.sigma_s / kModuloArmaduras;
  if (res.esm < minimo) res.esm = static_cast<float>(minimo);
  res.wk = Finite(1000.0 * res.esm * 1.7 * sm, fuente.c_str());
}

}  // namespace

ResultadoFlecha CalcFlecha(const SeccionRect& s, double As1, double As2, double Ma, double sm,
                           const std::string& fuente) {
  ExigePositivo(s.b, fuente);
  ExigePositivo(s.h, fuente);
  ExigePositivo(s.fck, fuente);
  ExigePositivo(As1, fuente);
  ExigeNoNegativo(As2, fuente);
  // The checks pass the moment's absolute value; a negative one would give a
  // negative crack width that looks like a pass.
  ExigeNoNegativo(Ma, fuente);
  ExigeNoNegativo(sm, fuente);
  if (!std::isfinite(s.r)) throw AppError(err::InvalidProperty, {}, fuente);
  // A crack width with the deflection's strength in sigma_sr would be
  // another clause's width.
  if (sm > 0.0 && !(s.fct_fisura > 0.0)) throw AppError(err::InvalidProperty, {}, fuente);

  ResultadoFlecha res;
  if (!std::isfinite(s.d_traccion) || s.d_traccion < 0.0) throw AppError(err::InvalidProperty, {}, fuente);
  res.d = static_cast<float>(s.d_traccion > 0.0 ? s.d_traccion : s.h - s.r);
  ExigePositivo(res.d, fuente);
  const double b = s.b, h = s.h, r = s.r, d = res.d;
  res.rho1 = As1 / (b * d);
  res.rho2 = As2 / (b * d);
  const double f = s.fck / 100.0;  // N/mm2
  if (!std::isfinite(s.n) || s.n < 0.0) throw AppError(err::InvalidProperty, {}, fuente);
  res.Ec = s.n > 0.0 ? kModuloArmaduras / s.n : 8500.0 * std::cbrt(f) * 100.0;
  if (s.ehe != 1998 && s.ehe != 2008) throw AppError(err::InvalidProperty, {}, fuente);
  res.fct = ResistenciaTraccionFlecha(s.fck, h, s.ehe);
  res.n = s.n > 0.0 ? s.n : kModuloArmaduras / res.Ec;
  res.Ib = b * h * h * h / 12.0;

  res.Mcr = 2.0 * res.fct * res.Ib / h;

  // Cracked doubly reinforced rectangle, both steels at the cover r from
  // their faces.
  const double n = res.n, rho1 = res.rho1, rho2 = res.rho2;
  const double c = rho2 / rho1;
  res.x = n * rho1 * d * (1.0 + c) *
          (std::sqrt(1.0 + 2.0 * (1.0 + r * rho2 / (rho1 * d)) / (n * rho1 * (1.0 + c) * (1.0 + c))) -
           1.0);
  const double x = Finite(res.x, fuente.c_str());
  res.Icr = Finite(n * As1 * (d - x) * (d - x / 3.0) + n * As2 * (x - r) * (x / 3.0 - r),
                   fuente.c_str());

  const double brazo = Divide(d - x, x, fuente);
  res.sigma_s = n * static_cast<float>(Divide(Ma * x, res.Icr, fuente)) * brazo;
  const double Mcr_fisura = s.fct_fisura > 0.0 ? 2.0 * s.fct_fisura * res.Ib / h : res.Mcr;
  res.sigma_sr = n * static_cast<float>(Divide(Mcr_fisura * x, res.Icr, fuente)) * brazo;

  // A zero moment leaves no strain and no crack.
  if (Ma != 0.0) AnchoFisura(res, sm, fuente);
  Finite(res.sigma_s, fuente.c_str());
  Finite(res.sigma_sr, fuente.c_str());
  return res;
}

ResultadoFlecha CalcFisuraConAxil(const SeccionRect& s, double As1, double As2, double Ma,
                                  double Nc, double sm, const std::string& fuente) {
  ResultadoFlecha res = CalcFlecha(s, As1, As2, Ma, sm, fuente);
  ExigeNoNegativo(Nc, fuente);
  if (!std::isfinite(Nc)) throw AppError(err::InvalidProperty, {}, fuente);
  if (Nc == 0.0) return res;
  res.sigma_s = res.sigma_sr = 0.0;
  res.esm = 0.0f;
  res.wk = 0.0;
  // The gross section's tension face under the pair: none, no crack.
  const double b = s.b, h = s.h, r = s.r, d = res.d, n = res.n;
  const double traccion = Ma * h / (2.0 * res.Ib) - Nc / (b * h);
  if (!(traccion > 0.0)) return res;
  // The cracked section (no concrete below x) under N at e = Ma/Nc from
  // mid-depth: N = k F(x), M = k G(x), compression positive.
  const auto F = [&](double x) {
    return b * x * x / 2.0 + n * As2 * (x - r) + n * As1 * (x - d);
  };
  const auto G = [&](double x) {
    return b * x * x / 2.0 * (h / 2.0 - x / 3.0) + n * As2 * (x - r) * (h / 2.0 - r) +
           n * As1 * (x - d) * (h / 2.0 - d);
  };
  // From the bending axis (F = 0, where G/F is unbounded) down to the
  // tension face, G/F falls: past it no depth gives e, the tension steel is
  // not stretched and nothing cracks.
  double lo = 0.0, hi = h;
  for (int i = 0; i < 200; ++i) {
    const double m = 0.5 * (lo + hi);
    (F(m) < 0.0 ? lo : hi) = m;
  }
  const double e = Ma / Nc;
  hi = h;
  if (!(G(hi) - e * F(hi) < 0.0)) return res;
  for (int i = 0; i < 200; ++i) {
    const double m = 0.5 * (lo + hi);
    (G(m) - e * F(m) > 0.0 ? lo : hi) = m;
  }
  const double x = 0.5 * (lo + hi);
  const double k = Divide(Nc, F(x), fuente);
  const double sigma_s = Finite(n * k * (d - x), fuente.c_str());
  if (!(sigma_s > 0.0)) return res;
  res.x = x;
  res.sigma_s = sigma_s;
  // The pair scaled until the tension face reaches the cracking strength
  // stretches the steel in the same proportion.
  const double fct = s.fct_fisura > 0.0 ? s.fct_fisura : res.fct;
  res.sigma_sr = Finite(sigma_s * fct / traccion, fuente.c_str());
  AnchoFisura(res, sm, fuente);
  return res;
}

ResultadoFlecha CalcFlechaGlobales(double As1, double As2, double Ma, double sm,
                                   const std::string& fuente) {
  SeccionRect s{AnchoSeccion, CantoSeccion, Recub, Fck};
  s.ehe = EHE;
  const ResultadoFlecha r = CalcFlecha(s, As1, As2, Ma, sm, fuente);
  CantoUtil = r.d;
  InerciaBruta = r.Ib;
  return r;
}

}  // namespace zv::talmor
