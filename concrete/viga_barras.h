#pragma once
// Routines every beam check shares: the update, station by station, of the
// abscissae that bound the zone where each bar group is needed. The basic
// anchorage length of a bar is the code clause's (core/ehe_anclaje.h).
#include <array>
#include <utility>
#include <vector>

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
// a sagging moment below the continuous bottom bars' resistance bounds the
// extra bottom bars (7, 8): the last such station of the left half, the
// first of the right half (A[8] starts at L).
// All comparisons are strict: the middle station and M = 0 change nothing.
void Longitudes_Barras(double x, double M, double L, const MomentosBarras& R,
                       AbscisasBarras& A);

// A span's design moment law at its stations: (x from the left axis in m,
// M in t*m, sagging positive), in increasing x.
using LeyMomentos = std::vector<std::pair<double, double>>;

// The law of a span under a factored isostatic law minus straight-line
// support moments: M(x) = factor*Miso(x) - [ML (1 - x/L) + MR x/L], ML and
// MR hogging positive (t*m); `iso` holds (x, Miso) unfactored.
LeyMomentos LeyDisenoVano(const LeyMomentos& iso, double factor, double ML, double MR, double L);

// Where the top groups are needed by a span's design law: the left
// support's groups k = 1..3 over the run of stations from the left support
// where the hogging exceeds the bars below them (R[k-1]), A[k] where the
// law falls to R[k-1], on the chord between the last station of the run
// and the first past it (the first station when there is no run); the
// right support's k = 4..6 likewise over the run from the right support
// above R[k] (the last station when there is none, the first station when
// it spans the whole law). Read alike from both ends, a beam and its
// mirror image get the same abscissae. A run goes as far as the hogging does, past mid-span too. The
// continuous and existing beams call it with their design law, the regular
// beams with their frame's.
void AbscisasBarrasSuperiores(const LeyMomentos& ley, const MomentosBarras& R,
                              AbscisasBarras& A);

// The same over several arrangements of the loads: each top group reaches
// as far as the furthest of their runs.
void AbscisasBarrasSuperiores(const std::vector<LeyMomentos>& leyes, const MomentosBarras& R,
                              AbscisasBarras& A);

}  // namespace zv
