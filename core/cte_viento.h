#pragma once
// Wind pressure after CTE DB SE-AE 3.3 and annex D: the basic pressure of
// the zone, the exposure coefficient at a height and the local pressure
// coefficient of a facade panel. Shared by the actions window (the
// building's envelope) and the enclosure window (one panel). Pure
// functions; kN/m2, m.
#include <optional>

#include "core/datos_generales.h"

namespace zv {

// Basic pressure qb (kN/m2) of wind zone A, B, C (0..2), DB SE-AE annex D,
// figure D.1; 0 outside the list.
double PresionBasicaViento(int zona);

// Exposure coefficient ce(z) = F (F + 7k), F = k ln(max(z, Z)/L) (DB SE-AE
// D.2, table D.2) of roughness class I..V (entorno 0..4) at height z (m);
// below Z the profile is taken constant. 0 outside the list.
double CoefExposicionViento(int entorno, double z);

// |cpe| of a vertical wall at the windward corner (DB SE-AE annex D.3,
// table D.3, zone A): cpe,1 = -1.4 for 1 m2 or less, cpe,10 = -1.2 for 10
// m2 or more, on log10 of the area in between. A facade panel does not
// know whether it stands at a corner: zone A stands for any.
double CoefPresionLocalCerramiento(double area);

// The global envelope's least coefficient (DB SE-AE table 3.5: cp is never
// below 0.7, |cs| never above it): dividing a stored envelope pressure by
// it never gives less than qb·ce.
inline constexpr double kCoefGlobalVientoMinimo = 0.7;

// The pressure (kN/m2) an enclosure panel above the ground takes where the
// work's wind was never calculated: DB SE-AE's least local pressure on any
// panel, one of 1 m2 or less at the lowest height in zone A and roughness
// V, qb 0.42 x ce 1.234 x |cpe,1| 1.4 = 0.725, rounded up.
inline constexpr double kPresionVientoSinCalcular = 0.75;

// The local pressure (kN/m2) on an enclosure panel of area `area` (m2)
// whose top stands `k` storeys above the ground (1..Nplan) of the work `d`:
// qb·ce(z)·|cpe| at the panel's top, from the work's wind zone and
// roughness; a work that stored only the envelope PresVientoP (calculated
// before they were kept) takes qb·ce from it over kCoefGlobalVientoMinimo.
// Empty where the work's wind was never calculated or k is no storey.
std::optional<double> PresionVientoCerramiento(const DatosGenerales& d, int k, double area);

}  // namespace zv
