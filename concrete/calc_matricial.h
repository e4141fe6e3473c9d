#pragma once
// Linear-elastic plane frame by the direct stiffness method: the frame the
// stair check models (a flight, its landings and supports) and any other
// frame within the limits below. Three degrees of freedom per node (x, y,
// rotation), Euler-Bernoulli bars with axial stiffness, banded symmetric
// stiffness solved by Gaussian elimination without pivoting.
//
// Every table is single precision and every count 16-bit, as the frame
// files hold them, so that a model read from its file and one built in
// memory solve alike. The solver keeps nothing between calls and shows
// nothing: the outcome is a value, and the caller tells the user.
//
// Units: m, t, t/m along the bar, m·t, rad; E in kp/cm², A in cm², I in cm⁴.
#include <array>
#include <cstdint>
#include <vector>

namespace zv {

// A restraint value that leaves its degree of freedom free; 0 fixes it, any
// other value prescribes that displacement.
inline constexpr float kMatricialLibre = 1234.0f;
inline constexpr int kMatricialMaxMateriales = 7;
inline constexpr int kMatricialSecciones = 11;
// Error source of an invalid model or model file.
inline constexpr const char* kFuenteMatricial = "Matricial - Calc_matricial";

// The model in the caller's convention: y loads and displacements positive
// downward, moments and rotations positive clockwise (the solver turns them
// to y up and counter-clockwise itself). The counts NN, NB and NM are the
// sizes of the node tables, of the bar tables and of `materiales`.
struct ModeloMatricial {
  // Section kind code, E (kp/cm²), width (cm), A (cm²), I (cm⁴). Kind and
  // width change no result.
  std::vector<std::array<float, 5>> materiales;
  // Node i, node j, material number (whole numbers; material 0 makes the
  // bar inactive: no stiffness, loads or results).
  std::vector<std::array<float, 3>> barras;
  std::vector<std::array<float, 2>> nudos;       // x, y (m), y up
  std::vector<std::array<float, 3>> coacciones;  // x, y, rotation
  std::vector<std::array<float, 3>> cargas_nudos;  // Fx, Fy (t), M (m·t)
  // q1 (t/m) over [0, a]; a (m); P1 (t) at a; q2 over [a, a + b]; b (m);
  // P2 at a + b; q3 over [a + b, L]. Vertical, per metre of bar.
  std::vector<std::array<float, 7>> cargas_barras;

  int NN() const { return static_cast<int>(nudos.size()); }
  int NB() const { return static_cast<int>(barras.size()); }
  int NM() const { return static_cast<int>(materiales.size()); }
  // Material 0 (rounded to the nearest whole number) leaves the bar out.
  bool BarraActiva(int barra) const;  // barra from 0
};

// One section of a bar: N (t, tension positive), V (t), M (m·t, sagging
// positive for a bar drawn with node i on the left; V = -dM/dx).
using EsfuerzoSeccion = std::array<float, 3>;

// Results in the solver's convention (y up, counter-clockwise positive);
// nothing is turned back to the caller's convention.
struct ResultadosMatricial {
  std::int16_t ancho_banda = 0;  // bw = 3·(m + 1), m the half band in nodes
  std::vector<std::array<float, 2>> extremos_rigidos;  // per bar, always 0
  std::vector<std::array<float, 3>> desplazamientos;   // per node: m, m, rad
  // Per bar, sections at 0, L/10, ..., L from node i; inactive bars all 0.
  std::vector<std::array<EsfuerzoSeccion, kMatricialSecciones>> esfuerzos;
  // Per node: load minus the bars' resisting forces; at a support the
  // negative of the reaction.
  std::vector<std::array<float, 3>> desequilibradas;
};

enum class SalidaMatricial {
  Resuelto,
  Singular,        // a pivot below the single-precision tolerance: a mechanism
  Desbordamiento,  // a value left the single-precision range on the way
};

// Raises AppError (source kFuenteMatricial) for a model the solver cannot
// take: tables of different sizes, a value that is not finite, more than 7
// materials, a material number outside 0..7, a node number outside 1..NN,
// an active bar whose node j is not above its node i or whose length is 0,
// 3·NN or the band width beyond 32767, or a band too large to hold.
void ValidaModeloMatricial(const ModeloMatricial& m);

// Validates (AppError) and solves. `r` is filled only on Resuelto; on
// Singular or Desbordamiento it is left empty, never with a NaN or inf.
SalidaMatricial CalculaMatricial(const ModeloMatricial& m, ResultadosMatricial& r);

// Tells the user why a solve gave no results: Msg(867) (critical, the
// program's title) for a mechanism, Msg(868) (critical, "Calc_matricial")
// for an overflow; nothing on Resuelto. Returns whether there are results.
bool AvisaSalidaMatricial(SalidaMatricial s);

}  // namespace zv
