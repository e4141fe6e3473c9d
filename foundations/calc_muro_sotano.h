#pragma once
// The basement wall (Calc_MuroSotano): a reinforced-concrete wall over one
// to four basement levels, held by the slabs and standing on a strip
// footing, as a strip 1 m wide continuous over its slabs under the earth
// pressure at rest (K0 = 1 - sin phi) and the surcharge, both factored by
// gamma_c; the footing's eccentric load gives the base moment, optionally
// capped at the base capacity. Then the sections and the minimum steel of
// every level, the soil pressure and the footing.
//
//   EntradaMuroSotano e;  // from the window
//   ResultadoMuroSotano r = Calc_MuroSotano(e);
//   if (r.singular) { /* refuse with Msg(779) */ }
#include "foundations/muro_sotano_entrada.h"

namespace zv::muro_sotano {

inline constexpr const char* kFuenteMuroSotano = "Calc_MuroSotano";

// Spans of the levels in use (the rest 0): support 1 the base, support
// k + 1 the mid-plane of the slab at the top of level k; the fourth span
// takes the whole of its slab. Without a crowning slab (two levels or
// more) the top slab does not exist and counts 0.
VectorMuro LucesMuroSotano(const EntradaMuroSotano& e);

// The whole calculation. Raises AppError (kFuenteMuroSotano) for a level
// count outside 1..4 (Msg 1550), a dimension of a level in use or of the
// footing that is not positive (1551), negative loads or soil data or an
// angle of 90 degrees or more (1552), no effective depth in the footing
// (1553) or a design strength that is not positive (1554).
ResultadoMuroSotano Calc_MuroSotano(const EntradaMuroSotano& e);

}  // namespace zv::muro_sotano
