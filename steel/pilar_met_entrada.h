#pragma once
// The check of one rolled-steel column (CTE DB SE-A 6.3): what it takes from
// the steel column window and everything it gives back to the window and
// the listing. Plain numbers and the curve letters the user typed; no
// window, no language pack and no global state.
#include <optional>
#include <string>
#include <vector>

#include "core/aviso.h"

namespace zv::acero {

// How two profiles side by side are joined (the window's OptUnion).
inline constexpr int kUnionSinUnion = -1;  // none chosen (a damaged file): nothing added
inline constexpr int kUnionSoldados = 0;   // welded along their length
inline constexpr int kUnionPresillas = 1;  // battens
inline constexpr int kUnionChapa = 2;      // two welded cover plates

struct EntradaPilarMet {
  // The profile or the pair as the picker gives it: the actual depth (mm),
  // area (cm2), second moments (cm4) and overall width (cm).
  double canto_mm = 0;
  double area_cm2 = 0;
  double ix_cm4 = 0;
  double iy_cm4 = 0;
  double ancho_cm = 0;
  int num_perfiles = 1;
  // Built-up section: one profile takes two lateral plates; two profiles
  // take what their union adds.
  bool compuesto = false;
  int union_perfiles = kUnionSoldados;
  double espesor_lateral_mm = 0;    // lateral plates of one profile
  double espesor_chapa_mm = 0;      // cover plates, or battens
  double canto_presilla_mm = 0;     // batten depth
  double ancho_chapa_cm = 0;        // cover-plate width, or the batten dimension a
  double separacion_presillas_cm = 0;
  double area_cordon_cm2 = 0;       // one chord of a battened pair
  double iy_cordon_cm4 = 0;

  // The plates of a single rolled I or H profile (IPN, IPE, HEA, HEB, HEM),
  // cm, for its lateral-torsional buckling; 0 for any other section, which
  // is taken as not prone to it (closed, built-up or typed by the user).
  double ala_cm = 0, esp_ala_cm = 0, esp_alma_cm = 0, radio_cm = 0;
  // The thicker plate (flange or web) of the rolled profile of any series,
  // mm, for its steel's yield strength; for a section typed by the user the
  // thickest plate typed with it, 0 where none was (the thin band).
  double chapa_perfil_mm = 0;

  double longitud = 0;              // column length L, m
  double beta_x = 1, beta_y = 1;    // buckling-length factors
  std::string curva_x = "b", curva_y = "c";  // "a0", "a", "b", "c", "d"
  // Design forces, technical units: axial (compression positive) and the
  // moments about the strong X and the weak Y axis.
  double Nd = 0, Md1 = 0, Md2 = 0;  // t, m t, m t
  int clase = 1;                    // section class 1..4, as shown in the window
  int grado_acero = 4;              // 0 A37 .. 6 S 450
};

// Warnings and refusals are message numbers for the window and the listing.
inline constexpr int kAvisoClase4Pilar = 2200;     // class 4: not checked (effective section)
inline constexpr int kAvisoEsbeltezPilar = 1192;   // relative slenderness 2 or more
inline constexpr int kAvisoAxilPilar = 38;         // axial coefficient below 1
inline constexpr int kAvisoGlobalPilar = 39;       // global coefficient below 1
inline constexpr int kAvisoPresillaPilar = 2026;  // batten coefficient below 1
inline constexpr int kRechazoDatosPilar = 1273;    // section, length, curve or plates not valid
inline constexpr int kRechazoValorPilar = 1697;    // a number too large or not a number
inline constexpr int kRechazoTraccionPilar = 1912; // a negative (tensile) axial force

struct ResultadoPilarMet {
  bool calculado = false;
  Aviso rechazo;
  // A class 4 section: its section and data only, no coefficient (the
  // effective section it needs is not formed), and warning 2200.
  bool sin_comprobar = false;

  double Fyk = 0, Fyd = 0;  // t/m2
  // Section with its plates (m, m2, m4) and the overall outline the moduli
  // are taken on.
  double CantoSeccion = 0, AreaSeccion = 0, InerciaX = 0, InerciaY = 0;
  double CantoExterior = 0, AnchoExterior = 0;
  double LuzCalculo = 0;
  double Nd = 0, Md1 = 0, Md2 = 0;

  double AxilPlastico = 0;                 // A fyd, t
  std::optional<double> CoefAxil;          // none for Nd = 0
  double RadioX = 0, RadioY = 0;           // m
  double ModuloX = 0, ModuloY = 0;         // m3
  double EsbeltezX = 0, EsbeltezY = 0, EsbeltezMax = 0;
  double EsbeltezRelX = 0, EsbeltezRelY = 0;
  double ReduccionPandeoX = 1, ReduccionPandeoY = 1, ReduccionPandeo = 1;
  double TensionFlexion = 0;               // t/m2
  // Compression with bending by the interaction of CTE DB SE-A 6.3.4.2 with
  // uniform moments (cm = 1, C1 = 1): the two expressions' left-hand sides.
  // A single open I or H profile is prone to torsional buckling: it buckles
  // laterally over LongitudLateral (the length, or beta_y times it for a top
  // free to move) and its second expression is the one of members prone to
  // torsional buckling (with kyLT) in place of (6.52); chi_LT = 1 otherwise.
  bool pandeo_lateral = false;
  double LongitudLateral = 0;              // m
  double MomentoCritico = 0;               // Mcr, m t
  double EsbeltezRelLateral = 0, ReduccionLateral = 1;
  double ky = 1, kz = 1, kyLT = 1;
  double Interaccion1 = 0, Interaccion2 = 0;
  // The smaller of fyd over the stress and 1 over the larger expression.
  std::optional<double> CoefGlobal;        // none for a zero stress

  // Battens of a battened pair.
  bool presillas = false;
  double CortantePresilla = 0, MomentoPresilla = 0, TensionPresilla = 0;
  double CoefPresilla = 0;

  std::vector<Aviso> avisos;  // in the order found
};

}  // namespace zv::acero
