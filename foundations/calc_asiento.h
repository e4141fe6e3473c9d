#pragma once
// The settlement of a rectangular footing: the mean pressure on the
// footing reduced for eccentricity, the influence depth and the settlement
// under its centre, elastic (Steinbrenner's corner solution, four quarters)
// for coarse granular soil, preconsolidated clay and rock, or Burland and
// Burbridge from the SPT counts for fine granular soil. And the rock-mass
// modulus of the window's rock frame. Pure.
#include <optional>

#include "foundations/asiento_entrada.h"

namespace zv::asiento {

// Why an input cannot be computed (the window's message for each).
enum class RechazoAsiento {
  TipoSinCalculo,  // normally consolidated clay, or no soil type
  Carga,           // N <= 0, or a reduced side <= 0
  Profundidad,     // D < 0 or D >= the strata total
  Elastico,        // E <= 0 or nu outside 0..0.5 in a stratum between the foundation level and the influence depth
  Spt,             // an SPT count <= 0 in a stratum under the footing
};
std::optional<RechazoAsiento> ValidaAsiento(const EntradaAsiento& e);

// The vertical stress increase under the centre of a b × l quarter
// rectangle's common corner, four quarters, at depth z (q at z = 0).
double IncrementoTensionCentro(double q, double b, double l, double z);

// Steinbrenner's factor of a b × l quarter rectangle's corner at depth z
// below the loaded level, (1 − ν²) F1 + (1 − ν − 2ν²) F2: 0 at z = 0.
double FactorSteinbrenner(double b, double l, double z, double nu);

// The influence depth below the ground surface (m) of the elastic methods:
// where the stress added under the centre falls below a tenth of the
// effective overburden (submerged below the water table), searched from the
// foundation level down in steps of 0.1 m; the strata total when never.
double ProfundidadInfluenciaElastica(const EntradaAsiento& e, double q, double b, double l);

// Calc_Asiento, for an input ValidaAsiento accepts.
ResultadoAsiento Calc_Asiento(const EntradaAsiento& e);

// The rock frame: α = √(qu / 100 000), at most 1, by the intact strength
// qu (kN/m²), and the rock-mass modulus E = 10^((RMR − 10)/40) · α · 10⁶
// kN/m², rounded to a whole number; nothing when qu is not positive or E
// not a finite number.
double AlfaRoca(double qu);
std::optional<double> ModuloRoca(double rmr, double qu);

}  // namespace zv::asiento
