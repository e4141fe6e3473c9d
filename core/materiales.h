#pragma once
// Material values and partial factors picked from the combo boxes of the
// concrete and steel windows, and the steel area of bar groups and layers.
// Strengths are in t/m2 (1000 t/m2 stands for 10 N/mm2).
#include <optional>
#include <string>

#include "core/interaccion.h"

namespace zv {

// fck of the concrete grade by combo index 0..8 (1000 .. 5000 t/m2),
// kGradosHormigon grades. An invalid index shows Msg(166) and raises
// AppError 9: a zero fck must never reach a calculation.
inline constexpr int kGradosHormigon = 9;
int FckHormigon(int indice);
// fyk of the reinforcing steel by combo index: 0 -> 40000, 1 -> 50000.
// An invalid index shows Msg(167) and raises AppError 9.
int FykAcero(int indice);
// Whether a stored fyk is the B 400 S steel (40000); anything else is B 500 S
// (EHE art. 31.2, table 31.2.a), fyk in t/m2.
bool EsB400S(double fyk);
// Whether the B 400 S rows of the code's tables (minimum ratios, the
// slenderness label) apply to the measured fyk of an existing structure's
// steel: below 420 N/mm2 (42000 t/m2), between the two catalogue grades'
// yield strengths. The catalogue grades keep EsB400S.
bool AceroMedidoB400S(double fyk);
// fy of the structural steel grade by combo index 0..6, and its name
// ("A37" .. "S 450"). An invalid index raises AppError 9.
float FyAceroEstructural(int indice);
std::string NombreAcero(int indice);
// fy of that grade in a section whose thickest plate is t mm (CTE DB SE-A
// table 4.1): the grade's figure up to 16 mm, 10 N/mm2 less over 16 up to
// 40 and 20 less over 40 up to 63 (S 450: 20 and 40 less); the old grades
// A37, A42 and A52 fall by the same steps. A rolled I or H profile's
// thickest plate is its flange. t of 0 stands for plates not known (a
// section typed by its area and inertias): the grade's figure. Beyond
// 63 mm the table gives no figure: nullopt. An invalid index raises
// AppError 9.
std::optional<float> FyAceroEspesor(int indice, double t_mm);
// The refusal of a section with a plate past the table's 63 mm.
inline constexpr int kRechazoEspesorAcero = 2985;
// The bending stress of a rolled steel profile as the steel checks compare
// and list it: above 0.05 t/m2 cut (not rounded) to hundredths; a smaller
// one is kept as it is.
double TensionPerfilCortada(double sigma);

// The moduli of elasticity of the two steels, in t/m2 (100 t/m2 the N/mm2).
// Reinforcing bars take 200000 N/mm2 (EHE art. 38.4) in every strain, modular
// ratio and crack width; the rolled sections, plates and lintels of
// structural steel take 210000 N/mm2 (CTE DB SE-A 4.2). The bars' figure is
// the lower: taking the other for them would stiffen a cracked section,
// deepen the limit block and narrow the cracks, all on the unsafe side.
inline constexpr double kModuloArmaduras = 2.0e7;
inline constexpr double kModuloAceroEstructural = 2.1e7;

// Partial load factors of a level of execution control.
struct Mayoracion {
  float gammaG;  // permanent loads
  float gammaQ;  // variable loads
};
// Level 0 reduced, 1 normal, 2 intense. An invalid level shows Msg(164) and
// raises AppError 9, so that no factors of an earlier choice are carried on.
Mayoracion CoefMayoracion(int nivel);
void CoefMayoracion(int nivel, float& gammaG, float& gammaQ);
// Design strengths of a concrete element (t/m2): fcd = fck/1.5 and
// fyd = fyk/1.15 (EHE art. 15.3, gamma_c 1.5, gamma_s 1.15); under reduced
// control (level 0) fcd is capped at 10 N/mm2 (never above fck/1.5, which an
// HA-10 would exceed) and fyd takes three quarters.
struct ResistenciasCalculo {
  float fcd;
  float fyd;
};
ResistenciasCalculo ResistenciasDeCalculo(double fck, double fyk, int nivel);
// Name of the level for listings: Msg(168) .. Msg(170); AppError 9 otherwise.
std::string NombreControl(int nivel);

// Steel of n bars of diameter d (mm) times factor: an area in m2 with
// factor 1, a force in t with factor Fyd.
double AreaBarras(double n, double diametro_mm, float factor);
// Steel of a layer per metre: bars of diameter d (mm) at spacing s (cm).
// Spacing and diameter are used as given (a 4.5 mm mesh wire is not 4 mm, a
// 12.5 cm spacing is not 12). A spacing <= 0 raises AppError 11.
double AreaBarrasMetro(double diametro_mm, double separacion_cm, float factor);
// The same from the texts of the bar pickers (decimal comma or point). The
// count and the diameter of a bar group are whole numbers (nearest, half to
// even); an empty or non-numeric spacing reads as 0 and so raises error 11.
double AreaBarras(const std::string& num_barras, const std::string& diametro, float factor);
double AreaBarrasMetro(const std::string& diametro, const std::string& separacion, float factor);

// Shows texto in a stop box titled Msg(165) and raises AppError 9 from
// fuente with the same text: an invalid choice stops the calculation.
[[noreturn]] void AvisoIndiceNoValido(const std::string& texto, const std::string& fuente,
                                      Icono icono = Icono::Critico);

}  // namespace zv
