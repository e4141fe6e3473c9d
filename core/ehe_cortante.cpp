/*
 * EHE shear and punching clauses in m, t/m2 and t, each choosing its edition by `ehe`. XiCanto
 * feeds every concrete term. The concrete terms cap rho at kCuantiaCortanteMax and take the cube
 * root of rho*Fck. The stirrup terms cap the steel at kFyCercosMax through CortanteCercos, which
 * CortanteBarrasInclinadas and ResistenciaCortante reuse. Some clauses test for 2008 and others
 * for 1998.
 */
#include "core/ehe_cortante.h"

#include <algorithm>
#include <cmath>

#include "core/ehe_servicio.h"

namespace zv {

double XiCanto(double d, int ehe) {
  // d is in m, so 0.2/d equals 200/d with d in mm. For example, d 0.36 gives 1.745. d must be
  // positive.
  const double xi = 1.0 + std::sqrt(0.2 / d);
  return ehe == 2008 ? std::min(xi, 2.0) : xi;
}

double CortanteAgotamientoAlma(double Fcd, double b, double d) { return 0.3 * Fcd * b * d; }

double CortanteSinCercos(double b, double d, double Fck, double rho, int ehe, double gc) {
  const double xi = XiCanto(d, ehe);
  // 100 rho fck with fck = Fck/100 N/mm2 is rho*Fck; x100 turns N/mm2 into t/m2.
  const double Vu2 =
      100.0 * 0.18 / gc * xi * std::cbrt(std::min(rho, kCuantiaCortanteMax) * Fck) * b * d;
  if (ehe != 2008) return Vu2;
  return std::max(Vu2, CortanteMinimoSinCercos(b, d, Fck, gc));
}

double CortanteMinimoSinCercos(double b, double d, double Fck, double gc) {
  return 100.0 * 0.075 / gc * std::pow(XiCanto(d, 2008), 1.5) * std::sqrt(Fck / 100.0) * b * d;
}

double CortanteHormigon(double b, double d, double Fck, double rho, int ehe, double gc) {
  return 100.0 * 0.15 / gc * XiCanto(d, ehe) *
         std::cbrt(std::min(rho, kCuantiaCortanteMax) * Fck) * b * d;
}

double TensionPunzonamiento(double d, double Fck, double rho, int ehe) {
  return 100.0 * 0.12 * XiCanto(d, ehe) * std::cbrt(std::min(rho, kCuantiaCortanteMax) * Fck);
}

double TensionMinimaPunzonamiento(double d, double Fck, int ehe) {
  return 100.0 * 0.05 * std::pow(XiCanto(d, ehe), 1.5) * std::sqrt(Fck / 100.0);
}

PunzonamientoArmado ResistenciaPunzonamientoArmado(double tau_rd, double u1, double d, double F,
                                                   double s, int n, int ehe) {
  PunzonamientoArmado p;
  p.Vcu = (ehe == 2008 ? 0.75 : 1.0 / 1.2) * tau_rd * u1 * d;
  // With no rows, or a spacing that is zero, negative or NaN, Vsu and perimetros stay 0 and only
  // the concrete share is returned.
  if (n <= 0 || !(s > 0.0)) return p;
  const double k = ehe == 2008 ? 1.5 : 0.9;
  // Under EHE-08, with d 0.30 and s 0.20, this gives 1.5*0.30/0.20 = 2.25. With n 3, 2.25 rows are
  // credited, fraction kept.
  p.perimetros = std::min(k * d / s, static_cast<double>(n));
  p.Vsu = p.perimetros * F;
  return p;
}

double CortanteAxil(double sigma_cd, double Fcd, double b, double d) {
  constexpr double kSigmaCortanteMax = 1200.0;  // 12 N/mm2
  // For example, fcd 1666.67 with sigma 800 takes 0.30 fcd = 500. A negative sigma passes through
  // unchanged.
  const double sigma = std::min({sigma_cd, 0.30 * Fcd, kSigmaCortanteMax});
  return 0.15 * sigma * b * d;
}

double CuantiaMinimaTransversal(double b0, double Fck, double Fcd, int ehe) {
  if (ehe == 2008) {
    return ResistenciaTraccionMedia(Fck, ehe) * b0 / 7.5;
  }
  return 0.02 * Fcd * b0;
}

double FactorCohesionJunta(double fck, int ehe) {
  // fck here is in N/mm2, unlike the t/m2 Fck of the other clauses. fck 25 gives 1.0 and fck 50
  // gives 0.7.
  return ehe == 1998 ? 1.0 : 1.30 - 0.30 * fck / 25.0;
}

double CuantiaMinimaCosido(double fyd, int ehe) { return ehe == 1998 ? 0.38 / fyd : 0.001; }

bool CercosBajoMinimo(double Fcercos, double Fyd, double sep_cm, double b0, double Fck,
                      double Fcd, int ehe) {
  // Scales the force to the capped steel stress, then divides by the spacing in m, giving t per
  // metre, the minimum's unit.
  const double por_metro = Fcercos * std::min(Fyd, kFyCercosMax) / Fyd / (sep_cm / 100.0);
  return por_metro < CuantiaMinimaTransversal(b0, Fck, Fcd, ehe);
}

double CortanteCercos(double d, double Fcercos, double Fyd, double sep_cm) {
  const double Fcerco = Fcercos * std::min(Fyd, kFyCercosMax) / Fyd;
  return 100.0 * 0.9 * d * Fcerco / sep_cm;
}

double CortanteBarrasInclinadas(double d, double F, double Fyd, double sep_cm,
                                double angulo_grados) {
  return CortanteCercos(d, F, Fyd, sep_cm) / std::tan(angulo_grados * 3.14159265358979 / 180.0);
}

CortanteSeccion ResistenciaCortante(double b, double d, double Fck, double Fyd, int ehe,
                                    double Ftraccion, double Fcercos, double sep_cm, double gc) {
  CortanteSeccion c;
  c.Vcu = CortanteHormigon(b, d, Fck, Ftraccion / Fyd / (b * d), ehe, gc);
  c.Vsu = CortanteCercos(d, Fcercos, Fyd, sep_cm);
  return c;
}

double SeparacionMaxCercos(double V, double Vu1, double d, int ehe) {
  if (V < Vu1 / 5.0) return std::min(ehe == 1998 ? 80.0 * d : 75.0 * d, 30.0);
  if (V <= 2.0 * Vu1 / 3.0) return std::min(60.0 * d, 30.0);
  return std::min(30.0 * d, 20.0);
}

bool RamasDemasiadoSeparadas(double dist, double d) { return dist > d || dist > 0.5; }

}  // namespace zv
