#pragma once
// Characteristic values of the timber strength classes and the factors for
// load duration and service class used by the timber checks.
// Strengths in N/mm2, moduli in kN/mm2, density in kg/m3, charring rate in
// mm/min.
#include <array>
#include <optional>
#include <string>

namespace zv {

struct ClaseMadera {
  const char* nombre;
  float fmk;            // bending strength
  float fvk;            // shear strength
  float fc0k;           // compression parallel to the grain
  float E005;           // fifth-percentile modulus
  float E0mean;         // mean modulus
  float densidad;       // density
  float carbonizacion;  // charring rate of the reduced section in fire
};

// Row 1..24 (the combo's first class has index 1): C14..C50, D18..D70,
// GL24h..GL36h. An invalid index shows Msg(176) and raises AppError 9.
const ClaseMadera& ClaseResistMadera(int indice);
void ClaseResistMadera(int indice, float& fmk, float& fvk, float& fc0k, float& E005, float& E0mean,
                       float& densidad, float& carbonizacion);

// Cracks leave a solid or glued laminated member this share of its width
// to carry shear, b_ef = kcr b (CTE DB SE-M 6.1.8); the classes' fv,k are
// the ones revised together with it.
inline constexpr double kKcrMadera = 0.67;
// The design shear stress (t/m2) of a rectangular b x h section (m) under
// the shear V (t): 1.5 V / (kcr b h). Every timber shear check takes it, in
// fire on the residual section.
double TensionCortanteMadera(double V, double b, double h);

// E I (t m2) of a rectangular b x h section (m) of the class in row
// `indice` about its strong axis: the mean modulus (kN/mm2, 1e5 t/m2 each)
// times b h3/12. What the sound deflection models rebuild from the typed
// boxes takes.
double RigidezMaderaRectangular(int indice, double b, double h);

// Lateral-torsional buckling of a bent member whose compressed face nothing
// holds sideways (CTE DB SE-M 6.3.3.2). The class table holds no shear
// modulus: the critical stress is the clause's form for a solid rectangular
// section, 0.78 b2 E0,05 / (h lef) (N/mm2; b, h, lef in m, E0,05 as the
// table gives it in kN/mm2), which is pi sqrt(E0,05 Iz G0,05 Itor)/(lef Wy)
// with Itor = h b3/3 and E/G = 16.
double TensionCriticaVuelcoMadera(double b, double h, double lef, double E005);
// kcrit of the relative slenderness lambda_rel,m = sqrt(fm,k / sigma_m,crit):
// 1 up to 0.75, 1.56 - 0.75 lambda up to 1.4, 1/lambda2 beyond.
double KcritVuelcoMadera(double lambda_rel);
// How a bent stretch is held and loaded (the table of lef/l beside the
// clause): a span between fork supports under a constant moment (1.0), a
// uniform load (0.9) or a point load at its middle (0.8); a cantilever
// under a uniform load (0.5) or a load at its tip (0.8). A load on the
// compressed face adds 2 h to lef.
enum class CargaVuelcoMadera { VanoMomentoConstante, VanoUniforme, VanoPuntualCentro,
                               VoladizoUniforme, VoladizoPuntaExtremo };
double LongitudVuelcoMadera(CargaVuelcoMadera caso, double l, double h, bool carga_comprimida);
// The whole check's figures for a b x h section of class `indice` over lef
// (m): sigma_m,crit (N/mm2), lambda_rel,m and kcrit.
struct VuelcoMadera {
  double lef = 0, tension_critica = 0, esbeltez = 0, kcrit = 1;
};
VuelcoMadera VuelcoRectangularMadera(int indice, double b, double h, double lef);

struct CoefsMadera {
  float k1;  // strength modification for load duration and moisture (kmod)
  float k2;  // deformation (creep) factor for the deflection checks
};
// Service class 1..3; duration by its first letter in either case,
// "P" permanent or "V" variable. A bad duration shows Msg(177) and raises
// AppError 9; a bad service class raises AppError 9.
CoefsMadera CoefMadera(int clase_servicio, const std::string& duracion);
void CoefMadera(int clase_servicio, const std::string& duracion, float& k1, float& k2);

// The persistent combinations a timber member is checked in (CTE DB SE
// 4.2.2), each with kmod of its shortest-duration action (CTE DB SE-M
// 2.2.3): the whole load with the variable action's kmod, and the permanent
// loads alone with the permanent loads' kmod, which governs a heavy member
// with a light use load.
struct CombinacionMadera {
  bool solo_permanente = false;
  double gamma_G = 1.35, gamma_Q = 1.5;  // factors of G and Q in the combination
  double gamma = 0;  // design load of the combination over the characteristic G + Q
  double kmod = 0;
};
// [0] 1.35 G + 1.5 Q with kmod "V"; [1] 1.35 G with kmod "P". G and Q are
// the characteristic loads in any one unit, G + Q > 0 (gamma 0 otherwise).
std::array<CombinacionMadera, 2> CombinacionesMadera(int clase_servicio, double G, double Q);
// Whether the coefficient a of one combination governs over b of another:
// the smaller does; a check without stress (none) never governs, and of two
// equal ones the first kept stays.
inline bool CoefMaderaGobierna(const std::optional<double>& a, const std::optional<double>& b) {
  return a && (!b || *a < *b);
}

}  // namespace zv
