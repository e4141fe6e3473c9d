#pragma once
// The check of one timber beam span (CTE DB SE-M, fire by CTE DB SI annex E):
// bending and shear at the ultimate limit state, the active deflection
// against the limit of the partitions carried, and the reduced section in
// fire. A pure function of its arguments.
#include "timber/viga_madera_entrada.h"

namespace zv {

// Refuses, with a message number and nothing computed, any input the check
// cannot work on (1680 span, 1681 section, 1684 floor loads, 1690 use letter,
// 176 strength class, 1816 fire time, 1817 service class, 1818 lengths and
// load blocks, 1819 a value that is not a usable number); otherwise checks.
ResultadoVigaMadera calcVigaMadera(const EntradaVigaMadera& e, const DatosPlanta& obra);

}  // namespace zv
