#pragma once
// Buckling-length factors beta of a timber or steel column about its X and Y
// axes, from the restraint that the beams and the columns above and below
// give at its two ends (alignment-chart formulas: timber by the restraint
// factor k of the beams' share, steel by the distribution factor eta of the
// columns' share). Pure functions of their input.
#include <array>
#include <optional>

namespace zv {

// Where the column stands in plan. An edge column has its facade along Y
// with the cantilever LuzX1 beyond it; a corner column has facades along X
// and Y with the cantilevers LuzX1 and LuzY2.
enum class PosicionPilar { Centro = 0, Borde = 1, Esquina = 2 };

// The value of beta that marks a mechanism (no buckling length).
inline constexpr float kBetaMecanismo = 9999.0f;

struct EntradaPandeo {
  PosicionPilar posicion = PosicionPilar::Centro;
  // Beam spans (m): X beams LuzX1, LuzX2; Y beams LuzY1, LuzY2. The ones
  // that do not exist at the position (the cantilevers) are not read.
  float LuzX1 = 0, LuzX2 = 0, LuzY1 = 0, LuzY2 = 0;
  double altura_pilar = 0;     // Hc, column length (m)
  double altura_superior = 0;  // Hs, storey above (m); 0 = none
  double altura_inferior = 0;  // Hi, storey below (m); 0 = none
  bool rotula_sup = false;     // hinged top end
  bool rotula_inf = false;     // hinged bottom end
  bool arriostrado_x = false;  // braced against sway in X
  bool arriostrado_y = false;
  // Steel only (cm4): the column's Ix and Iy, and the Ix of the beams at
  // the top end (0, 1) and at the bottom end (2, 3), used in both directions.
  double Ix = 0, Iy = 0;
  std::array<double, 4> Ix_vigas{};
};

struct BetaPandeo {
  // Empty: the inputs leave the factor undefined (a beam span, the column
  // length or, for steel, the column's second moment not above 0; a
  // negative storey or beam inertia). kBetaMecanismo: a mechanism.
  std::optional<float> BetaX, BetaY;
  bool mecanismo_x = false, mecanismo_y = false;
};

// Timber: every member taken with the same stiffness per length (1/L). A
// missing storey below is a base that gives no restraint (Hi = 1e-7 m).
BetaPandeo CalBetaPandeoMadera(const EntradaPandeo& e);
// Steel: member stiffness I/L (column Ix or Iy, beam Ix). A missing storey
// below is no column there (Hi = 1e7 m).
BetaPandeo CalBetaPandeoAcero(const EntradaPandeo& e);

}  // namespace zv
