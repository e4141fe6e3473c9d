#pragma once
// Routines every beam check shares: the update, station by station, of the
// abscissae that bound the zone where each bar group is needed. The basic
// anchorage length of a bar is the code clause's (core/ehe_anclaje.h).
#include <array>

#include "core/ehe_anclaje.h"

namespace zv {

// Resisting moments of the successive top and bottom bar combinations
// (entries 0..7) and the abscissae of the bar zones (entries 1..8).
using MomentosBarras = std::array<double, 8>;
using AbscisasBarras = std::array<double, 9>;

// One station of the span, x from the left column axis, M sagging positive:
// on the left half a hogging moment above the resistance of the bars below
// group k (k = 1..3) records x as the end of that group's zone; on the right
// half a hogging moment still below it records x as the start (k = 4..6);
// a sagging moment below the continuous bottom bars' resistance in the left
// half, or above it in the right half, bounds the extra bottom bars (7, 8).
// All comparisons are strict: the middle station and M = 0 change nothing.
void Longitudes_Barras(double x, double M, double L, const MomentosBarras& R,
                       AbscisasBarras& A);

}  // namespace zv
