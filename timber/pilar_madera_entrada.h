#pragma once
// The check of one timber column (CTE DB SE-M 6.3.2, CTE DB SI annex E):
// what it takes from the timber column window and everything it gives back
// to the window and the listing. Plain numbers; no window, no language pack
// and no global state.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/aviso.h"
#include "core/madera.h"

namespace zv {

struct EntradaPilarMadera {
  bool circular = false;
  double ancho = 0;          // b, or the diameter D of a circular column (m)
  double canto = 0;          // h (m); not read for a circular column
  int clase_resistente = 0;  // resolved class 1..24 (C14 .. GL36)
  int clase_servicio = 1;    // 1..3
  double longitud = 0;       // column length L (m)
  double beta_x = 1, beta_y = 1;
  // Design forces, technical units: axial (compression positive) and the
  // moments about x and y.
  double Nd = 0, Md1 = 0, Md2 = 0;  // t, t*m, t*m
  // Loads per m2 of the floors the column carries (the take-down's G, Q).
  double G = 0, Q = 0;
  double tiempo_fuego = 0;  // required fire resistance (min)
  bool vivienda = true;     // use "Vivienda y oficina": psi_fi 0.5, else 0.7
  // The faces that burn (CmbCarasFuego): a circular column burns all round.
  int caras_fuego = 0;      // kCarasFuegoCuatro .. kCarasFuegoUna
};

// The faces of a rectangular column that burn, in the list's order.
inline constexpr int kCarasFuegoCuatro = 0;
inline constexpr int kCarasFuegoTres = 1;
inline constexpr int kCarasFuegoOpuestas = 2;
inline constexpr int kCarasFuegoContiguas = 3;
inline constexpr int kCarasFuegoUna = 4;

// Warnings and refusals are message numbers for the window and the listing.
inline constexpr int kAvisoEsbeltezMadera = 790;   // slenderness above 170
inline constexpr int kAvisoConsumidaMadera = 792;  // fire: no section left
inline constexpr int kAvisoEsbeltezFuegoMadera =
    793;                                           // fire: reduced section slenderness above 170
inline constexpr int kAvisoGlobalMadera = 794;     // global coefficient below 1
inline constexpr int kAvisoAxilMadera = 795;       // axial coefficient below 1
inline constexpr int kAvisoFuegoMadera = 796;      // fire coefficient below 1
inline constexpr int kTextoConsumidaMadera = 786;  // "Sección consumida", the fire box

struct ResultadoPilarMadera {
  bool calculado = false;
  Aviso rechazo;

  std::string nombre_clase;
  double Fc0k = 0, E005 = 0, VelocidadCarbon = 0;  // N/mm2, kN/mm2, mm/min
  double Kmod = 0;
  double ResCompresionDiseno = 0;  // f_c,0,d (t/m2)
  double GammaG = 1.35, GammaQ = 1.5, CoefMayPonderado = 0;

  double AreaPilar = 0, InerciaMayor = 0, InerciaMenor = 0;  // m2, m4
  double LuzViga = 0;                                        // L (m)
  // The larger of the two planes' slenderness, its relative slenderness and
  // kc; each plane's own below (x: bending by Md1, about the h side).
  double Esbeltez = 0, EsbeltezRel = 0, BetaC = 0, Kc = 0;
  double EsbeltezX = 0, EsbeltezY = 0, KcX = 0, KcY = 0;
  double AxilResistente = 0;         // f_c,0,d A (t)
  std::optional<double> CoefAxil;    // none for Nd = 0
  double ResFlexionDiseno = 0;       // f_m,d (t/m2)
  double TensionFlexion = 0;         // sigma_c + both bending stresses (t/m2)
  // The two expressions of compression with bending (CTE DB SE-M 6.3.2.3):
  // sigma_c/(kc,x f_c,0,d) + sigma_m,x/f_m,d + km sigma_m,y/f_m,d and the
  // one of the other plane.
  double SumaX = 0, SumaY = 0;
  // Lateral buckling of strong-axis bending (CTE DB SE-M 6.3.3.3) where it
  // gives CoefGlobal: its kcrit; 1 where it does not govern.
  double KcritVuelco = 1;
  std::optional<double> CoefGlobal;  // 1 / the larger sum, or the lateral buckling's load factor; none for no force
  // The persistent combination each coefficient comes from (index of
  // combinaciones); the fire check takes the whole load's run.
  std::array<CombinacionMadera, 2> combinaciones{};
  int CombinacionGlobal = 0, CombinacionAxil = 0;

  // Fire on the faces that burn: the reduced section b - n_b d_ef by h -
  // n_h d_ef of the arrangement (the worse of its two orientations), the
  // shift of its centroid (m) where one face of a pair burns, and the
  // moment N_fi e it adds (t m).
  double psi_fi = 0, k0 = 0, d_ef = 0;     // d_ef in m
  double ancho_fi = 0, canto_fi = 0;       // reduced b, h (or D) in m
  double AreaFuego = 0, AreaPortante = 0;  // A_fi = A_p (m2)
  double ExcentricidadFuego = 0, MomentoExcentricidadFuego = 0;
  bool consumida = false;
  double k_fi = 0, eta_fi = 0;
  double EsbeltezFuego = 0, KcFuego = 0;
  double ResFuego = 0;              // kc,fi f_c,fi (t/m2)
  double ResFlexionFuego = 0;       // f_m,fi (t/m2)
  double TensionFuego = 0;          // compression, t/m2; 0 for a consumed section
  double TensionFlexionFuego = 0;   // both moments' bending stresses, t/m2

  std::optional<double> CoefFuego;  // 0 for a consumed section; none for no force

  std::vector<Aviso> avisos;  // in the order found
};

}  // namespace zv
