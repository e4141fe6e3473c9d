#include "core/flecha.h"

#include <algorithm>
#include <cmath>

#include "core/datos_generales.h"
#include "core/ehe_servicio.h"
#include "core/mensajes.h"
#include "core/seccion_globales.h"
#include "core/validacion.h"

namespace zv {

namespace {

constexpr double kEs = kModuloArmaduras;

void ExigeTipo(bool valido, const std::string& fuente) {
  if (!valido) throw AppError(err::InvalidProperty, Msg(1633), fuente);
}

float CantoUtilDe(const SeccionFlecha& s, const std::string& fuente) {
  ExigePositivo(s.h, fuente);
  float d = s.h - s.r;
  if (!(d > 0.0f)) throw AppError(err::InvalidProperty, Msg(1634), fuente);
  return d;
}

// The cracking moment's strength differs by edition (ResistenciaTraccionFlecha).
void ExigeEdicion(const SeccionFlecha& s, const std::string& fuente) {
  if (s.ehe != 1998 && s.ehe != 2008) throw AppError(err::InvalidProperty, {}, fuente);
}

void ExigeAla(const SeccionFlecha& s, const std::string& fuente) {
  ExigePositivo(s.bw, fuente);
  ExigePositivo(s.bf, fuente);
  ExigePositivo(s.hf, fuente);
  if (!(s.hf < s.h)) throw AppError(err::InvalidProperty, {}, fuente);
}

// Second moment of area of a T-section about the centroid of the section
// made of the concrete and nAs at the tension steel; I_alma is the web's own
// term. ybar receives the centroid's height above the tension face.
double InerciaT(const SeccionFlecha& s, double I_alma, float nAs, float& ybar) {
  const double h = s.h, hf = s.hf, bw = s.bw, bf = s.bf, r = s.r;
  const double alma = h - hf;
  ybar = static_cast<float>((bw * alma * alma / 2.0 + (h - hf / 2.0) * hf * bf + nAs * r) /
                            (alma * bw + hf * bf + nAs));
  const double y = ybar;
  return I_alma + (y - alma / 2.0) * (y - alma / 2.0) * alma * bw + hf * hf * hf * bf / 12.0 +
         (y - (h - hf / 2.0)) * (y - (h - hf / 2.0)) * hf * bf + (y - r) * (y - r) * nAs;
}

}  // namespace

ResultadoFlecha CalcFlecha(const SeccionFlecha& s, int tipo, double As, double As2, double Ma,
                           double sm, const std::string& fuente) {
  ExigeTipo(tipo == 1 || tipo == 2 || tipo == 3, fuente);
  const bool seccion_t = tipo != 1;
  ResultadoFlecha res;
  res.tipo = seccion_t ? 2 : 1;
  res.d = CantoUtilDe(s, fuente);
  // The compressed bars' depth d' from the compressed face: their own
  // cover where their layer is given, else the one cover of both.
  ExigeNoNegativo(s.r_comp, fuente);
  const double d = res.d, h = s.h, dc = s.r_comp > 0.0f ? s.r_comp : s.r;
  ExigePositivo(As, fuente);
  ExigeNoNegativo(As2, fuente);
  ExigeNoNegativo(sm, fuente);
  ExigePositivo(s.fck, fuente);
  // The crack width's sigma_sr takes the clause's own tensile strength: one
  // left unset would fall back on the deflection's larger one and narrow the
  // width.
  if (sm > 0.0 && !(s.fct_fisura > 0.0f)) throw AppError(err::InvalidProperty, {}, fuente);
  ExigeEdicion(s, fuente);

  // Without the caller's ratio (a crack width) the modulus takes the cube
  // root of fck alone; a deflection passes its own (ModuloDeformacionFlecha).
  const double f = s.fck / 100.0;
  res.Ec = static_cast<float>(8500.0 * std::cbrt(f) * 100.0);
  res.fct = static_cast<float>(ResistenciaTraccionFlecha(s.fck, h, s.ehe));
  res.n = s.n > 0.0f ? s.n : static_cast<float>(kEs / res.Ec);
  const double n = res.n;

  double ancho;
  if (seccion_t) {
    ExigeAla(s, fuente);
    ancho = s.bf;
    const float nAs = static_cast<float>(n * As);
    const double alma = h - s.hf;
    // The reinforcement counts with n As; the compression steel not at all.
    res.Ib = InerciaT(s, s.bw * alma * alma * alma / 12.0, nAs, res.ybar);
  } else {
    ExigePositivo(s.b, fuente);
    ancho = s.b;
    res.Ib = s.b * h * h * h / 12.0;
  }
  res.rho1 = As / (ancho * d);
  res.rho2 = As2 / (ancho * d);
  const double rho1 = res.rho1, rho2 = res.rho2;

  if (seccion_t) {
    const float delta = static_cast<float>(s.hf / d);
    // A flange as deep as the effective depth holds the axis whatever the steel.
    if (delta >= 1.0f ||
        n * rho1 <= (delta * delta + 2.0 * n * rho2 * (delta - dc / d)) / (2.0 * (1.0 - delta)))
      res.tipo = 3;
  }

  // The moment that brings the gross section's tension face to a strength.
  const auto momento_fisuracion = [&](double fct) {
    if (res.tipo == 1) return 2.0 * fct * res.Ib / h;
    const double yt = std::max<double>(res.ybar, h - res.ybar);
    return fct * res.Ib / yt;
  };
  res.Mf = momento_fisuracion(res.fct);
  res.Mf_fisura = s.fct_fisura > 0.0f ? momento_fisuracion(s.fct_fisura) : res.Mf;

  if (res.tipo == 2) {
    // Axis in the web: root of xi^2 + 2 A xi - B = 0 from the first moments
    // of the flange, the web below it and the steel about the axis.
    const double delta = static_cast<float>(s.hf / d);
    const double rel = static_cast<double>(s.bf) / s.bw;
    const double psi = (rel - 1.0) * delta;
    const double A = psi + n * (rho1 + rho2) * rel;
    const double B = psi * delta + 2.0 * n * (rho1 + rho2 * dc / d) * rel;
    res.x = d * (-A + std::sqrt(A * A + B));
    const double x = res.x, hf = s.hf, bf = s.bf, bw = s.bw;
    res.If = hf * bf * (hf * hf / 12.0 + (x - hf / 2.0) * (x - hf / 2.0)) +
             bw * (x - hf) * (x - hf) * (x - hf) / 3.0 + n * As * (d - x) * (d - x) +
             n * As2 * (x - dc) * (x - dc);
  } else {
    const double c = Divide(rho2, rho1, fuente);
    const double m = n * rho1 * (1.0 + c);
    res.x = d * m *
            (std::sqrt(1.0 +
                       2.0 * (1.0 + rho2 * dc / (rho1 * d)) / (n * rho1 * (1.0 + c) * (1.0 + c))) -
             1.0);
    const double x = res.x;
    res.If = n * As * (d - x) * (d - x / 3.0) + n * As2 * (x - dc) * (x / 3.0 - dc);
  }
  Finite(res.x, fuente.c_str());
  Finite(res.If, fuente.c_str());

  const double x = res.x, If = res.If;
  const double brazo = Divide(d - x, x, fuente);
  res.sigma_s = n * static_cast<float>(Divide(Ma * x, If, fuente)) * brazo;
  res.sigma_sr = n * static_cast<float>(Divide(res.Mf_fisura * x, If, fuente)) * brazo;

  // Mean steel strain with tension stiffening, never below 0.4 sigma_s / Es.
  // A moment too small for the single-precision stress (a load of 1e-300)
  // strains the steel no more than none.
  float esm = 0.0f;
  if (res.sigma_s != 0.0) {
    const double cociente = Divide(res.sigma_sr, res.sigma_s, fuente);
    esm = static_cast<float>((res.sigma_s / kEs) * (1.0 - 0.5 * cociente * cociente));
    const double minimo = 0.4 * res.sigma_s / kEs;
    if (esm < minimo) esm = static_cast<float>(minimo);
  }
  res.wk = Finite(1.7 * sm * esm * 1000.0, fuente.c_str());
  return res;
}

InerciasNegativoT InerciasNegativoSeccionT(const SeccionFlecha& s, double As, double r_sup,
                                          double As2, double r_inf,
                                          const std::string& fuente) {
  ExigePositivo(s.h, fuente);
  ExigePositivo(s.fck, fuente);
  ExigeAla(s, fuente);
  ExigeNoNegativo(As, fuente);
  ExigeNoNegativo(As2, fuente);
  ExigeEdicion(s, fuente);
  const double h = s.h, hf = s.hf, bf = s.bf, bw = s.bw;
  if (!(r_sup >= 0.0 && r_sup < h && r_inf >= 0.0 && r_inf < h))
    throw AppError(err::InvalidProperty, Msg(1634), fuente);
  const double f = s.fck / 100.0;
  const double Ec = 8500.0 * std::cbrt(f) * 100.0;
  const double n = s.n > 0.0f ? s.n : kEs / Ec;
  const double fct = ResistenciaTraccionFlecha(s.fck, h, s.ehe);
  InerciasNegativoT r;
  // Depths from the flange's face.
  const double alma = h - hf;
  const double A[4] = {bf * hf, bw * alma, (n - 1.0) * As, (n - 1.0) * As2};
  const double y[4] = {hf / 2.0, hf + alma / 2.0, r_sup, h - r_inf};
  double area = 0, momento = 0;
  for (int i = 0; i < 4; ++i) area += A[i], momento += A[i] * y[i];
  const double yc = momento / area;
  r.Ib = bf * hf * hf * hf / 12.0 + bw * alma * alma * alma / 12.0;
  for (int i = 0; i < 4; ++i) r.Ib += A[i] * (y[i] - yc) * (y[i] - yc);
  r.Mf = Divide(fct * r.Ib, yc, fuente);
  // Cracked: the web compressed from its end, x from there; the top bars at
  // d, the bottom ones at r_inf.
  const double d = h - r_sup;
  const double nA = n * (As + As2);
  const double x = (-nA + std::sqrt(nA * nA + 2.0 * bw * n * (As * d + As2 * r_inf))) / bw;
  r.If = bw * x * x * x / 3.0 + n * As * (d - x) * (d - x) + n * As2 * (x - r_inf) * (x - r_inf);
  Finite(r.If, fuente.c_str());
  Finite(r.Ib, fuente.c_str());
  return r;
}

void CalcFlecha(int& tipo, double As, double As2, double& rho1, double& rho2, double Ma, double& x,
                double& If, double& Mf, double& sigma_s, double& sigma_sr, double sm, double& wk,
                const std::string& fuente) {
  ResultadoFlecha r = CalcFlecha(SeccionFlechaActual(), tipo, As, As2, Ma, sm, fuente);
  tipo = r.tipo;
  rho1 = r.rho1;
  rho2 = r.rho2;
  x = r.x;
  If = r.If;
  Mf = r.Mf;
  sigma_s = r.sigma_s;
  sigma_sr = r.sigma_sr;
  wk = r.wk;
  CantoUtil = r.d;
  InerciaBruta = r.Ib;
}

double InerciaSeccion(const SeccionFlecha& s, int tipo, double I_alma, const std::string& fuente) {
  ExigeTipo(tipo == 1 || tipo == 2, fuente);
  if (tipo == 1) {
    ExigePositivo(s.b, fuente);
    ExigePositivo(s.h, fuente);
    return static_cast<double>(s.h) * s.h * s.h * s.b / 12.0;
  }
  ExigePositivo(s.h, fuente);
  ExigeAla(s, fuente);
  float ybar;
  return InerciaT(s, I_alma, 0.0f, ybar);
}

void InerciaSeccion(int tipo, double& I, const std::string& fuente) {
  const SeccionFlecha s = SeccionFlechaActual();
  double nuevo = InerciaSeccion(s, tipo, I, fuente);
  CantoUtil = s.h - s.r;
  I = nuevo;
}

SeccionFlecha SeccionFlechaActual() {
  SeccionFlecha s{AnchoSeccion, CantoSeccion, Recub, Fck, AnchoNervio, CantoAla, AnchoAla};
  s.fct_fisura = static_cast<float>(ResistenciaTraccionFisura(Fck, CantoSeccion, EHE));
  s.ehe = EHE;
  return s;
}

ModuloFlecha ModuloDeformacionFlecha(double fck, double factor) {
  ModuloFlecha m;
  m.E = 850000.0 * (factor == 0.0 ? 1.0 : factor) * std::cbrt(fck / 100.0 + 8.0);
  m.n = m.E > 0.0 ? static_cast<float>(kEs / m.E) : 0.0f;
  return m;
}

SeccionFlecha ConModulo(SeccionFlecha s, const ModuloFlecha& m) {
  s.n = m.n;
  return s;
}

double InerciaBranson(double Ib, double If, double Mf, double Ma) {
  if (Ma <= 0.0) return Ib;
  // Under the cracking moment the section is whole: (Mf/Ma)^3 above 1 would
  // extrapolate the formula, and where the cracked section's inertia
  // (much steel in a slender web) exceeds the gross one it runs negative.
  const double r3 = std::min(1.0, std::pow(Mf / Ma, 3.0));
  return std::min(Ib, Ib * r3 + If * (1.0 - r3));
}

}  // namespace zv
