#include "steel/calc_pilar_met.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "core/clase_acero.h"
#include "core/materiales.h"
#include "core/numeros.h"
#include "steel/calc_viga_met.h"

namespace zv::acero {

namespace {

// Largest magnitude any input may have: far beyond any building.
constexpr double kPilarMetMaximo = 1e6;
// Partial factor of the member's resistance to instability (CTE DB SE-A
// 2.3.3, gamma_M1).
constexpr double kPilarMetGammaM1 = 1.05;
// pi as the relative slenderness has always been computed with.
constexpr double kPilarMetPi = 3.14159265358979;

ResultadoPilarMet PilarMetRechazo(int n) {
  ResultadoPilarMet r;
  r.rechazo = {n, {}};
  return r;
}

bool PilarMetPresillas(const EntradaPilarMet& e) {
  return e.compuesto && e.num_perfiles == 2 && e.union_perfiles == kUnionPresillas;
}

// The grade's fy at the thickest plate the section counts: the profile's
// and the welded side or cover plates or the battens, whose check takes
// the same fyd.
std::optional<float> FyPilarMet(const EntradaPilarMet& e) {
  double t = e.chapa_perfil_mm;
  if (e.compuesto && e.num_perfiles == 1) t = std::max(t, e.espesor_lateral_mm);
  if (e.compuesto && e.num_perfiles == 2 &&
      (e.union_perfiles == kUnionChapa || e.union_perfiles == kUnionPresillas))
    t = std::max(t, e.espesor_chapa_mm);
  return FyAceroEspesor(e.grado_acero, t);
}

int PilarMetValida(const EntradaPilarMet& e) {
  if (e.grado_acero < 0 || e.grado_acero > 6 || e.num_perfiles < 1 || e.num_perfiles > 2 ||
      e.union_perfiles < kUnionSinUnion || e.union_perfiles > kUnionChapa || e.clase < 1 ||
      e.clase > 4)
    return kRechazoValorPilar;
  for (double v : {e.canto_mm, e.area_cm2, e.ix_cm4, e.iy_cm4, e.ancho_cm, e.chapa_perfil_mm,
                   e.espesor_lateral_mm,
                   e.espesor_chapa_mm, e.canto_presilla_mm, e.ancho_chapa_cm,
                   e.separacion_presillas_cm, e.area_cordon_cm2, e.iy_cordon_cm4, e.longitud,
                   e.beta_x, e.beta_y, e.Nd, e.Md1, e.Md2})
    if (!std::isfinite(v) || std::fabs(v) > kPilarMetMaximo) return kRechazoValorPilar;
  // Every divisor of the check, and sizes that cannot be negative.
  if (!(e.canto_mm > 0) || !(e.area_cm2 > 0) || !(e.ix_cm4 > 0) || !(e.iy_cm4 > 0) ||
      !(e.ancho_cm > 0) || !(e.longitud > 0) || e.beta_x < 0 || e.beta_y < 0)
    return kRechazoDatosPilar;
  if (!CurvaPandeoValida(e.curva_x) || !CurvaPandeoValida(e.curva_y)) return kRechazoDatosPilar;
  // The check is one of compression: a member in tension is not covered,
  // and its negative coefficients would read as a check.
  if (e.Nd < 0) return kRechazoTraccionPilar;
  if (e.chapa_perfil_mm < 0 || e.espesor_lateral_mm < 0 || e.espesor_chapa_mm < 0 || e.canto_presilla_mm < 0 ||
      e.ancho_chapa_cm < 0 || e.separacion_presillas_cm < 0)
    return kRechazoDatosPilar;
  if (PilarMetPresillas(e) &&
      (!(e.espesor_chapa_mm > 0) || !(e.canto_presilla_mm > 0) || !(e.ancho_chapa_cm > 0) ||
       !(e.separacion_presillas_cm > 0) || !(e.area_cordon_cm2 > 0) || !(e.iy_cordon_cm4 > 0)))
    return kRechazoDatosPilar;
  // A radius of gyration so small that the slenderness leaves single
  // precision (an inertia of 1e-300 cm4) is no column: refused rather than
  // carried to the buckling curve as an infinite slenderness.
  const auto esbelto = [&](double L_cm, double I, double A) {
    return !(L_cm / std::sqrt(I / A) <= std::numeric_limits<float>::max());
  };
  const double L_cm = 100.0 * e.longitud;
  if (esbelto(L_cm * e.beta_x, e.ix_cm4, e.area_cm2) ||
      esbelto(L_cm * e.beta_y, e.iy_cm4, e.area_cm2) ||
      (PilarMetPresillas(e) &&
       esbelto(e.separacion_presillas_cm, e.iy_cordon_cm4, e.area_cordon_cm2)))
    return kRechazoDatosPilar;
  if (!FyPilarMet(e)) return kRechazoEspesorAcero;
  return 0;
}

bool PilarMetFinito(std::initializer_list<double> v) {
  return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
}

// Compression with bending, CTE DB SE-A 6.3.4.2, with the interaction
// factors of table 6.13 by class and the window's one pair of moments taken
// as uniform (cm = cm,LT = 1; C1 = 1 for Mcr). Table 6.12's moduli: a class
// 1 or 2 rolled profile bends with Wpl about either axis, every other section
// with its elastic moduli. A member prone to torsional buckling (a single
// open I or H profile, the one with chi_LT) takes (6.51) and, in place of
// (6.52), the expression of members prone to it:
//   N/(chi_z A fyd) + k_yLT My/(chi_LT Wy fyd) + kz Mz/(Wz fyd) <= 1;
// any other section (6.51) and (6.52).
void PilarMetInteraccion(const EntradaPilarMet& e, ResultadoPilarMet& r) {
  const double M1 = std::fabs(e.Md1), M2 = std::fabs(e.Md2);
  if (e.Nd == 0.0 && M1 == 0.0 && M2 == 0.0) return;
  const double NcRd = r.AreaSeccion * r.Fyd;
  double Wy = r.ModuloX, Wz = r.ModuloY;
  r.pandeo_lateral = e.num_perfiles == 1 && !e.compuesto && e.ala_cm > 0 && e.esp_ala_cm > 0 &&
                     e.esp_alma_cm > 0;
  if (r.pandeo_lateral) {
    const double h = e.canto_mm / 10.0;
    if (e.clase <= 2) {
      const SeccionDobleT p = PropiedadesDobleT(h, e.ala_cm, e.esp_ala_cm, e.esp_alma_cm,
                                                e.radio_cm, e.iy_cm4);
      Wy = p.Wpl / 1e6;
      Wz = p.Wplz / 1e6;
    }
    // The compressed flange buckles sideways over the length its ends are
    // held: a top free to move (beta_y above 1, the weak-axis factor that
    // governs the flange's sideways movement) makes the column behave as a
    // held span of beta_y L; a cantilever under uniform moment as one of 2 L.
    r.LongitudLateral = e.beta_y > 1.0 ? e.longitud * e.beta_y : e.longitud;
    const PandeoLateral lt =
        PandeoLateralDobleT(h, e.ala_cm, e.esp_ala_cm, e.esp_alma_cm, e.radio_cm, e.iy_cm4,
                            r.LongitudLateral, 1.0, Wy, r.Fyk, kModuloAceroEstructural);
    r.MomentoCritico = lt.Mcr;
    r.EsbeltezRelLateral = lt.esbeltez_rel;
    r.ReduccionLateral = lt.chi;
  }
  const double ny = e.Nd / (r.ReduccionPandeoX * NcRd);
  const double nz = e.Nd / (r.ReduccionPandeoY * NcRd);
  const double lz = r.EsbeltezRelY;
  // cm,LT - 0.25 with cm,LT = 1.
  const double cmLT = 1.0 - 0.25;
  double ay = 0.6, az = 0.6, kyLT = 1.0;
  if (e.clase <= 2) {
    r.ky = std::min(1.0 + (r.EsbeltezRelX - 0.2) * ny, 1.0 + 0.8 * ny);
    r.kz = std::min(1.0 + (2.0 * lz - 0.6) * nz, 1.0 + 1.4 * nz);
    const double k1 = 1.0 - 0.1 * lz * nz / cmLT;
    kyLT = lz < 0.4 ? std::min(0.6 + lz, k1) : std::max(k1, 1.0 - 0.1 * nz / cmLT);
  } else {
    r.ky = std::min(1.0 + 0.6 * r.EsbeltezRelX * ny, 1.0 + 0.6 * ny);
    r.kz = std::min(1.0 + 0.6 * lz * nz, 1.0 + 0.6 * nz);
    kyLT = std::max(1.0 - 0.05 * lz * nz / cmLT, 1.0 - 0.05 * nz / cmLT);
    ay = 0.8, az = 1.0;
  }
  const double my = M1 / (Wy * r.Fyd), mz = M2 / (Wz * r.Fyd);
  r.Interaccion1 = ny + r.ky * my / r.ReduccionLateral + az * r.kz * mz;
  if (r.pandeo_lateral) {
    r.kyLT = kyLT;
    r.Interaccion2 = nz + kyLT * my / r.ReduccionLateral + r.kz * mz;
  } else {
    r.Interaccion2 = nz + ay * r.ky * my + r.kz * mz;
  }
  const double peor = std::max(r.Interaccion1, r.Interaccion2);
  if (peor > 0.0 && (!r.CoefGlobal || 1.0 / peor < *r.CoefGlobal)) r.CoefGlobal = 1.0 / peor;
}

}  // namespace

bool CurvaPandeoValida(const std::string& curva) {
  return curva == "a0" || curva == "a" || curva == "b" || curva == "c" || curva == "d";
}

ResultadoPilarMet CalcPilarMet(const EntradaPilarMet& e) {
  if (const int n = PilarMetValida(e)) return PilarMetRechazo(n);
  ResultadoPilarMet r;
  const double E = kModuloAceroEstructural;
  r.Fyk = *FyPilarMet(e);
  r.Fyd = static_cast<float>(r.Fyk / kPilarMetGammaM1);

  // Section in cm, then its plates, each about its own centroid moved to the
  // section's axes (Steiner): lateral plates of one profile stand against
  // its flange tips, cover plates of a pair on its flanges.
  const double h = e.canto_mm / 10.0;  // cm
  double A = e.area_cm2, Ix = e.ix_cm4, Iy = e.iy_cm4;
  double h_ext = h, b_ext = e.ancho_cm;
  if (e.compuesto && e.num_perfiles == 1) {
    const double t = e.espesor_lateral_mm / 10.0;
    const double b = e.ancho_cm;
    A += 2.0 * h * t;
    Ix += 2.0 * t * h * h * h / 12.0;
    Iy += 2.0 * h * t * (b / 2.0 + t / 2.0) * (b / 2.0 + t / 2.0);
    b_ext = b + 2.0 * t;
  } else if (e.compuesto && e.union_perfiles == kUnionChapa) {
    const double t = e.espesor_chapa_mm / 10.0;
    const double b = e.ancho_chapa_cm;
    A += 2.0 * b * t;
    Ix += 2.0 * b * t * (h / 2.0 + t / 2.0) * (h / 2.0 + t / 2.0);
    Iy += 2.0 * t * b * b * b / 12.0;
    h_ext = h + 2.0 * t;
  }
  r.CantoSeccion = h / 100.0;
  r.AreaSeccion = A / 1e4;
  r.InerciaX = Ix / 1e8;
  r.InerciaY = Iy / 1e8;
  r.CantoExterior = h_ext / 100.0;
  r.AnchoExterior = b_ext / 100.0;
  r.LuzCalculo = e.longitud;
  r.Nd = e.Nd, r.Md1 = e.Md1, r.Md2 = e.Md2;
  // A class 4 section buckles locally before its elastic modulus is
  // reached: its strength needs the effective section (CTE DB SE-A 5.2.5,
  // the web's effective width), which the column's data do not give. A
  // figure on the gross section and Wel could read as a pass the effective
  // section fails, so none is given.
  if (e.clase == 4) {
    r.sin_comprobar = true;
    r.avisos.push_back({kAvisoClase4Pilar, {}});
    if (!PilarMetFinito({r.AreaSeccion, r.InerciaX, r.InerciaY}))
      return PilarMetRechazo(kRechazoValorPilar);
    r.calculado = true;
    return r;
  }

  // Axial resistance of the section, without buckling.
  r.AxilPlastico = r.Fyd * r.AreaSeccion;
  if (e.Nd != 0.0) r.CoefAxil = r.AxilPlastico / e.Nd;

  r.RadioX = std::sqrt(r.InerciaX / r.AreaSeccion);
  r.RadioY = std::sqrt(r.InerciaY / r.AreaSeccion);
  r.ModuloX = 2.0 * r.InerciaX / r.CantoExterior;
  r.ModuloY = 2.0 * r.InerciaY / r.AnchoExterior;
  r.EsbeltezX = static_cast<float>(e.longitud * e.beta_x / r.RadioX);
  r.EsbeltezY = static_cast<float>(e.longitud * e.beta_y / r.RadioY);
  // A battened pair buckles about the free axis with its chords between
  // battens (CTE DB SE-A 6.3.2.4): lambda_y = sqrt(lambda_y^2 + (s/i1)^2).
  double s = 0.0;
  if (PilarMetPresillas(e)) {
    r.presillas = true;
    s = e.separacion_presillas_cm / 100.0;
    const double i1 = std::sqrt(e.iy_cordon_cm4 / e.area_cordon_cm2) / 100.0;
    r.EsbeltezY = std::sqrt(r.EsbeltezY * r.EsbeltezY + (s / i1) * (s / i1));
  }
  r.EsbeltezMax = std::max(r.EsbeltezX, r.EsbeltezY);

  // Relative slenderness and reduction factors with the characteristic
  // strength (CTE DB SE-A 6.3.2.1): lambda_rel = lambda / (pi sqrt(E / fy)).
  const double lambda1 = kPilarMetPi * std::sqrt(E / r.Fyk);
  r.EsbeltezRelX = r.EsbeltezX / lambda1;
  r.EsbeltezRelY = r.EsbeltezY / lambda1;
  r.ReduccionPandeoX = CoefPandeo(static_cast<float>(r.EsbeltezX), static_cast<float>(E),
                                  static_cast<float>(r.Fyk), e.curva_x);
  r.ReduccionPandeoY = CoefPandeo(static_cast<float>(r.EsbeltezY), static_cast<float>(E),
                                  static_cast<float>(r.Fyk), e.curva_y);
  r.ReduccionPandeo = std::min(r.ReduccionPandeoX, r.ReduccionPandeoY);

  // Compression and bending (CTE DB SE-A 6.3.4.2), as one stress against fyd.
  // The doubly symmetric section takes a moment of either sign alike.
  r.TensionFlexion = e.Nd / (r.ReduccionPandeo * r.AreaSeccion) + std::fabs(e.Md1) / r.ModuloX +
                     std::fabs(e.Md2) / r.ModuloY;
  if (r.TensionFlexion != 0.0) r.CoefGlobal = r.Fyd / r.TensionFlexion;
  PilarMetInteraccion(e, r);

  if (r.EsbeltezRelX >= 2.0 || r.EsbeltezRelY >= 2.0) r.avisos.push_back({kAvisoEsbeltezPilar, {}});
  if (r.CoefAxil && *r.CoefAxil < 1.0) r.avisos.push_back({kAvisoAxilPilar, {}});
  if (r.CoefGlobal && *r.CoefGlobal < 1.0) r.avisos.push_back({kAvisoGlobalPilar, {}});

  // Battens: the shear of the pair's initial bow (CTE DB SE-A 6.3.2.4),
  // the batten's moment and its bending stress, tb and hb in cm.
  if (r.presillas) {
    const double k = std::min(s / (20.0 * r.RadioY), 1.0);
    r.CortantePresilla = r.Fyd * r.AreaSeccion / (80.0 * k);
    r.MomentoPresilla = r.CortantePresilla * s / 4.0;
    const double R = e.ancho_chapa_cm * r.MomentoPresilla / 200.0;
    const double tb = e.espesor_chapa_mm / 10.0, hb = e.canto_presilla_mm / 10.0;
    r.TensionPresilla = 6000000.0 * R / (tb * hb * hb);
    r.CoefPresilla = r.Fyd / r.TensionPresilla;
    if (r.CoefPresilla < 1.0) r.avisos.push_back({kAvisoPresillaPilar, {}});
  }

  if (!PilarMetFinito({r.AreaSeccion, r.InerciaX, r.InerciaY, r.RadioX, r.RadioY, r.ModuloX,
                       r.ModuloY, r.EsbeltezX, r.EsbeltezY, r.ReduccionPandeo, r.TensionFlexion,
                       r.CoefAxil.value_or(0.0), r.CoefGlobal.value_or(0.0), r.CoefPresilla,
                       r.MomentoCritico, r.Interaccion1, r.Interaccion2}))
    return PilarMetRechazo(kRechazoValorPilar);
  r.calculado = true;
  return r;
}

}  // namespace zv::acero
