#pragma once
// The pile types CPI-2 to CPI-8 (NTE-CPI): their rating for a described
// site, the concrete stress each admits, and the pile load the diameter
// table proposes.
#include <array>

#include "foundations/pilotes_entrada.h"

namespace zv::pilotes {

// Score of each site row (1..21, index 0..20) for each type CPI-2..CPI-8;
// -1000 excludes the type.
inline constexpr double kExcluido = -1000;
extern const std::array<std::array<double, 7>, 21> kPuntuacionTipos;

// Sum of the four rows of the site for each type, the best score (from 0),
// the best and excluded types as the window's boxes show them. An index out
// of its combo's range counts as its first item.
Valoracion ValoraTipos(const Sitio& s);

// Allowable mean concrete stress of a pile of the type (CmbTipos index),
// t/m2: CPI-2, CPI-3 0.3 fck; CPI-4, CPI-5 600; CPI-6 500; CPI-7, CPI-8 0.
double TensionAdmisibleTipo(int tipo, double Fck);

// The concrete stress limit sigma_c of a pile of the type (CmbTipos index)
// with the shaft soil `fuste` (cmbPil(5) index, -1 none), t/m2: the limit
// the diameter table and the soil frame's structural load both take.
double TensionHormigonPilote(int tipo, int fuste);

// The diameter table's proposal: `diam` the CmbDiam index (8 "otro"), n the
// piles, `fuste` the cmbPil(5) index (-1 none). Q = min(T(D, n) / n,
// pi D2/40000 sigma_c) in t; 0 for "otro".
double CargaPropuestaPilote(int diam, int n, int tipo, int fuste);
// The diameter of a CmbDiam index 0..7, cm; 0 otherwise.
double DiametroTabla(int diam);

}  // namespace zv::pilotes
