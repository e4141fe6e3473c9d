#pragma once
// The shear check of a rectangular reinforced-concrete section (EHE 1998 or
// 2008): web crushing against the oblique-compression shear, concrete and
// stirrup shares against the oblique-tension shear, the largest stirrup
// spacing and the transverse distance between legs. Struts at 45 degrees;
// inclined bars count like stirrups at their own spacing whatever their
// angle (sin a + cos a >= 1 between 30 and 90 degrees: on the safe side).
// A pure function of its arguments:
//
//   talmor::EntradaCortante e;               // from the window
//   talmor::ResultadoCortante r = talmor::CalcCortante(e);
//   if (!r.calculado) { /* refuse with TextoRechazoCortante(r.rechazo) */ }
#include <optional>
#include <string>
#include <vector>

#include "core/aviso.h"
#include "section_checker/capas_traccion.h"

namespace zv::talmor {

// A bar group of a picker: count and diameter (mm).
struct GrupoBarras {
  double n = 0;
  double diametro = 0;
};

// A layer: its first group, and the second one when `mas` is ticked.
struct CapaBarras {
  GrupoBarras g1;
  bool mas = false;
  GrupoBarras g2;
};

struct EntradaCortante {
  double fck = 2500;   // t/m2
  double fyk = 50000;  // t/m2
  int ehe = 2008;      // 1998 or 2008
  double ancho = 30;   // b, cm
  double canto = 50;   // h, cm
  bool recub_no = false;  // cover "NO" chosen
  double recub = 25;      // geometric cover, mm
  CapaBarras capa1{{4, 25}, false, {2, 12}};
  bool capa2_activa = false;
  CapaBarras capa2{{2, 12}, false, {2, 12}};
  bool capa3_activa = false;  // counts only with layer 2
  CapaBarras capa3{{2, 12}, false, {2, 12}};
  double sep_capas = 20;      // clear separation of the layers, mm
  CapaBarras opuesta{{2, 12}, false, {2, 12}};  // bars of the opposite face
  double cercos_n = 1;       // two-leg stirrup sets, 1 to 4
  double cercos_diam = 8;    // mm
  double cercos_sep = 15;    // cm
  bool inclinadas = false;
  GrupoBarras incl{1, 16};
  double incl_sep = 50;      // cm
  double Vd1 = 160;          // oblique-compression design shear, kN
  double Vd2 = 140;          // oblique-tension design shear, kN
};

// Refusals (message, and nothing computed).
inline constexpr int kCortRechazoAncho = 1782;       // b <= 0
inline constexpr int kCortRechazoCanto = 1783;       // d = h - r' <= 0
inline constexpr int kCortRechazoCortante = 1784;    // a design shear <= 0
inline constexpr int kCortRechazoSepCercos = 1785;   // stirrup spacing <= 0
inline constexpr int kCortRechazoSepIncl = 1786;     // inclined bars with spacing <= 0
inline constexpr int kCortRechazoNumCercos = 1787;   // stirrup sets not 1 to 4
inline constexpr int kCortRechazoBarras = 1788;      // a negative bar count or diameter
inline constexpr int kCortRechazoRango = 1789;       // numbers too large for a finite result
inline constexpr int kCortRechazoDurabilidad = 1843;  // cover "NO": the suite's durability text

// Warnings, in the only order they can come.
inline constexpr int kCortAvisoSeparacion = 1476;  // valores[0]: smax, cm
inline constexpr int kCortAvisoRamas = 1477;
inline constexpr int kCortAvisoCompresion = 1439;
inline constexpr int kCortAvisoTraccion = 1440;
inline constexpr int kCortAvisoMinimaTransversal = 1978;  // EHE art. 44.2.3.4.1

struct ResultadoCortante {
  bool calculado = false;
  Aviso rechazo;
  double fyd = 0, fcd = 0;   // t/m2, fyd capped at 40000
  double b = 0, h = 0, r = 0;  // m: width, depth, geometric cover
  double recub_mec = 0;      // r' = r + phi_t + phi_l/2, m
  double d = 0;              // effective depth to the tension layers' centroid, m
  double F_opuesta = 0;      // As fyd of the opposite face, t (listing only)
  double F1 = 0;             // As fyd of the first layer, t (listing only)
  double Ft = 0;             // As fyd of all tension layers, t
  double Vu1 = 0;            // web crushing, t
  double smax = 0;           // largest stirrup spacing, cm
  double dist_ramas = 0;     // transverse distance between legs, m
  double rho = 0;            // geometric ratio, capped at 0.02
  double xi = 0;             // depth factor (EHE-08: at most 2)
  double Vcu = 0, Vsu = 0;   // t
  double cuantia_transversal = 0;  // sum of A fyd / s of stirrups and inclined bars, t/m
  double cuantia_minima = 0;       // its least value (CuantiaMinimaTransversal), t/m
  double c1 = 0, c2 = 0;     // safety coefficients, unrounded
  std::vector<Aviso> avisos;
};

ResultadoCortante CalcCortante(const EntradaCortante& e);

// The self-check's bound on both coefficients, from the clause's own
// figures rebuilt from the input (never from CalcCortante's routines):
// Vu1 = 0.30 fcd b d; Vcu = 0.10 xi (100 rho fck)^(1/3) b d with xi = 1 +
// sqrt(200/d), at most 2 under EHE-08, rho <= 0.02; Vsu = 0.9 d A90 fy_alfa,d
// / s with fy_alfa,d <= 400 N/mm2, inclined bars at their least factor
// sin a + cos a = 1 (their angle is not typed). d lies between the depth
// of the shallowest counted layer and layer 1's own, and every figure grows
// with d: each coefficient stays within those two within 0.5 %. Returns
// the breach, or nothing.
std::optional<std::string> CotaCortante(const EntradaCortante& e, const ResultadoCortante& r);

// As fyd of a layer (t): its first group, and the second while ticked.
double FuerzaCapa(const CapaBarras& c, double fyd);
// Mechanical cover r' = r + phi_t + phi_l/2 (m) from the geometric cover
// (mm), the stirrup diameter (mm) and the thicker bar of the first layer.
double RecubMecanico(double recub_mm, double cercos_diam, const CapaBarras& capa1);
// The tension layers as the bending check places them (CantosCapasTraccion):
// layer 1 at h - r', the others below it at the clear separation (mm);
// layer 3 only with layer 2. Forces As fyd in t, depths in m.
CantosTraccion CantosCortante(double h, double recub_mec, double sep_capas_mm, const CapaBarras& capa1,
                              bool capa2_activa, const CapaBarras& capa2, bool capa3_activa,
                              const CapaBarras& capa3, double fyd);
// A negative count or diameter in a layer (its second group while ticked).
bool CapaNegativa(const CapaBarras& c);

// The result boxes: rounded half away from zero, the user's decimal
// separator and no trailing zeros; txtRo in the plain point form with a
// leading blank and " %".
struct TextosCortante {
  std::string txtRo, txtChi, TxtVcu, TxtVsu, txtVd, TxtRes1, TxtRes2;
};
TextosCortante TextosResultadoCortante(const ResultadoCortante& r);

// The text of a warning or a refusal from Talmor's message table.
std::string TextoAvisoCortante(const Aviso& a);
std::string TextoRechazoCortante(const Aviso& a);

}  // namespace zv::talmor
