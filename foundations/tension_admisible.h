#pragma once
// The "Idem general" tick the wall, footing and pile windows share: with it
// the work's allowable soil stress holds, without it the window's own box.
#include <cstdint>

#include "core/formulario.h"

namespace zv {

// The Click of `Check1`: the stress box TxtQ(caja) is enabled exactly when
// the tick is off. Writes no value, so a stored element loads as saved.
void Check1_Click(Formulario& f, std::int16_t caja);

// The allowable soil stress (t/m2) a check takes: the work's `TensAdmTerr`
// when `Check1` is ticked, else the box TxtQ(caja) read in technical units
// (kg/cm2, or its SI equivalent through its factor) times 10.
double TensionAdmisibleTerreno(Formulario& f, std::int16_t caja);

// Whether a check reads the stress box: only with the tick off, so that
// what the disabled box holds is neither refused nor read.
bool TensionDeCajaLeida(const Formulario& f);

}  // namespace zv
