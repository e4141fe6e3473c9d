#pragma once
// The wall-friction group the retaining and basement wall windows share:
// the box Text1 (δ, degrees) and the options OptDelta(0) "Alto" (2φ/3),
// OptDelta(1) "Bajo" (φ/3) and OptDelta(2) "Otro..." (typed), with φ the
// backfill angle TxtAngulo.
#include <optional>
#include <string_view>

#include "core/formulario.h"

namespace zv {

// δ (whole degrees, truncated towards zero) for option `opcion` of a
// backfill angle typed as `angulo`; nothing for "Otro...". The angle is
// read as every box is (LeeNumero): "30.5" is 30.5 whatever the locale, and
// an empty or non-numeric text is 0; an angle no box admits gives 0.
std::optional<int> DeltaDeOpcion(int opcion, std::string_view angulo);

// The option selected (0..2), 0 when none is.
int OpcionDelta(const Formulario& f);

// The Click of OptDelta(i): "Alto" and "Bajo" write their δ into the
// disabled Text1; "Otro..." keeps its value and enables it where the
// window's check reads δ (`lee_delta`): a wall whose thrust has no wall
// friction keeps the box disabled, its figure stored with the element.
// While a stored element loads (Cargando) only the enabled state is set:
// the stored δ stands, whatever the order of the file.
void OptDelta_Click(Formulario& f, int i, bool lee_delta);

// The Change of TxtAngulo: δ follows the angle under "Alto" or "Bajo";
// under "Otro..." and while loading Text1 keeps its value.
void TxtAngulo_Change(Formulario& f);

}  // namespace zv
