#pragma once
// The information window "Normativa y Unidades": the concrete code edition
// of the work, the CTE documents in force, the work's unit set and a table
// of unit equivalences. Nothing in it is edited or written.
#include <memory>

#include "core/formulario.h"

namespace zv {

// The window model with its design texts (the language pack may replace
// them) and its handlers: loading applies the pack, shows the unit pair of
// the work's system and the code edition; Aceptar unloads it.
std::unique_ptr<Formulario> CreaSistUnid();

}  // namespace zv
