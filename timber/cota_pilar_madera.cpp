#include "timber/cota_pilar_madera.h"

#include <algorithm>
#include <cmath>

#include "core/madera.h"
#include "core/numeros.h"

namespace zv {

namespace {

constexpr double kCotaMaderaPi = 3.14159265358979;

// The factor lambda at which lambda (N, Mx, My) meets the interaction of one
// plane: the compression's term cuadratico squared (the section's own
// check) or linear (with buckling) and the bending's linear.
double FactorInteraccion(double compresion, double flexion, bool cuadratica) {
  if (cuadratica && compresion > 0) {
    // compresion^2 l^2 + flexion l - 1 = 0.
    const double a = compresion * compresion;
    return (-flexion + std::sqrt(flexion * flexion + 4.0 * a)) / (2.0 * a);
  }
  const double s = compresion + flexion;
  return s > 0 ? 1.0 / s : 1e300;
}

}  // namespace

std::optional<FactoresPilarMadera> FactoresCotaPilarMadera(const EntradaPilarMadera& e) {
  if (e.clase_resistente < 1 || e.clase_resistente > 24 || e.clase_servicio < 1 ||
      e.clase_servicio > 3 || !(e.ancho > 0) || (!e.circular && !(e.canto > 0)) ||
      !(e.longitud > 0) || e.G < 0 || e.Q < 0 || !(e.G + e.Q > 0) || e.Nd < 0)
    return std::nullopt;
  const ClaseMadera& c = ClaseResistMadera(e.clase_resistente);
  const bool laminada = c.nombre[0] == 'G';
  const double gamma_M = laminada ? 1.25 : 1.30;
  const double beta_c = laminada ? 0.1 : 0.2;

  // Section: x bends by Md1 over the depth h, y by Md2 over the width b.
  double A = 0, Wx = 0, Wy = 0, ix = 0, iy = 0, hx = 0, hy = 0;
  if (e.circular) {
    const double D = e.ancho;
    A = kCotaMaderaPi * D * D / 4.0;
    Wx = Wy = kCotaMaderaPi * D * D * D / 32.0;
    ix = iy = D / 4.0;
    hx = hy = D;
  } else {
    const double b = e.ancho, h = e.canto;
    A = b * h;
    Wx = b * h * h / 6.0;
    Wy = h * b * b / 6.0;
    ix = h / std::sqrt(12.0);
    iy = b / std::sqrt(12.0);
    hx = h;
    hy = b;
  }
  // kh (CTE DB SE-M 2.2.1.2): a shallow section bends stronger.
  const auto kh = [&](double canto_m) {
    const double mm = canto_m * 1000.0;
    if (laminada) return mm < 600.0 ? std::min(std::pow(600.0 / mm, 0.1), 1.1) : 1.0;
    return mm < 150.0 ? std::min(std::pow(150.0 / mm, 0.2), 1.3) : 1.0;
  };
  // kc (CTE DB SE-M 6.3.2.1) from the relative slenderness
  // lambda / pi sqrt(fc0k / E0,05), both in N/mm2.
  const auto lrel = [&](double beta, double i) {
    return beta * e.longitud / i / kCotaMaderaPi * std::sqrt(c.fc0k / (1000.0 * c.E005));
  };
  const double lx = lrel(e.beta_x, ix), ly = lrel(e.beta_y, iy);
  const auto kc = [&](double l) {
    if (l <= 0.3) return 1.0;
    const double k = 0.5 * (1.0 + beta_c * (l - 0.3) + l * l);
    return std::min(1.0, 1.0 / (k + std::sqrt(k * k - l * l)));
  };
  const bool robusta = lx <= 0.3 && ly <= 0.3;
  const double km = e.circular ? 1.0 : 0.7;

  const double Mx = std::fabs(e.Md1), My = std::fabs(e.Md2);
  const double G = 1.35 * e.G, Q = 1.5 * e.Q;
  struct Combinacion {
    const char* duracion;
    double parte;
  };
  FactoresPilarMadera f;
  for (const Combinacion& k : {Combinacion{"V", 1.0}, Combinacion{"P", G / (G + Q)}}) {
    if (!(k.parte > 0)) continue;
    // N/mm2 to t/m2 by 100.
    const double kmod = CoefMadera(e.clase_servicio, k.duracion).k1;
    const double fc0d = kmod * c.fc0k * 100.0 / gamma_M;
    const double fmd = kmod * c.fmk * 100.0 / gamma_M;
    const double sc = e.Nd * k.parte / A;
    const double rx = Mx * k.parte / Wx / (kh(hx) * fmd);
    const double ry = My * k.parte / Wy / (kh(hy) * fmd);
    if (sc == 0 && rx == 0 && ry == 0) continue;
    const double en_x = robusta ? FactorInteraccion(sc / fc0d, rx + km * ry, true)
                                : FactorInteraccion(sc / (kc(lx) * fc0d), rx + km * ry, false);
    const double en_y = robusta ? FactorInteraccion(sc / fc0d, km * rx + ry, true)
                                : FactorInteraccion(sc / (kc(ly) * fc0d), km * rx + ry, false);
    const double global = std::min(en_x, en_y);
    f.global = f.global ? std::min(*f.global, global) : global;
    if (sc > 0) {
      const double axil = fc0d / sc;
      f.axil = f.axil ? std::min(*f.axil, axil) : axil;
    }
  }
  return f;
}

std::optional<std::string> CotaPilarMadera(const EntradaPilarMadera& e,
                                           const ResultadoPilarMadera& r) {
  if (!r.calculado) return std::nullopt;
  const std::optional<FactoresPilarMadera> f = FactoresCotaPilarMadera(e);
  if (!f) return std::nullopt;
  const auto figuras = [&] {
    return "N " + FormatoDec2Punto(e.Nd) + " t, Mx " + FormatoDec2Punto(e.Md1) + " t·m, My " +
           FormatoDec2Punto(e.Md2) + " t·m, L " + FormatoDec2Punto(e.longitud) + " m: ";
  };
  if (r.CoefGlobal && f->global && *r.CoefGlobal > 1.005 * *f->global)
    return figuras() + "global coefficient " + FormatoDec2Punto(*r.CoefGlobal) +
           " above the code's buckling interaction's " + FormatoDec2Punto(*f->global);
  if (r.CoefAxil && f->axil && *r.CoefAxil > 1.005 * *f->axil)
    return figuras() + "axial coefficient " + FormatoDec2Punto(*r.CoefAxil) +
           " above the section's A·fc,0,d over N, " + FormatoDec2Punto(*f->axil);
  return std::nullopt;
}

}  // namespace zv
