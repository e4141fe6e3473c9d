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
// more) the top slab does not exist and counts 0. An overflow raises
// AppError named `fuente`.
VectorMuro LucesMuroSotano(const EntradaMuroSotano& e, const char* fuente = kFuenteMuroSotano);

// The earth pressure coefficient at rest, K0 = 1 - sin phi (Jaky), of a
// friction angle in degrees, single precision.
float CoefReposo(double angulo, const char* fuente = kFuenteMuroSotano);

// What tells one wall's errors from another's: the name its AppErrors are
// raised under and their messages, for a level count outside 1..4, a
// dimension of a level in use or of the footing that is not positive
// (a negative overhang included), negative loads or soil data or an angle
// of 90 degrees or more, no effective depth in the footing, and a design
// strength that is not positive.
struct MensajesMuro {
  const char* fuente;
  int niveles, dimension, dato, canto, material;
};
inline constexpr MensajesMuro kMensajesMuroSotano{kFuenteMuroSotano, 1550, 1551, 1552, 1553,
                                                  1554};

// The refusals of CalculaMuroContinuo, alone: for a caller that checks the
// wall before what it adds to it.
void ValidaMuroContinuo(const EntradaMuroSotano& e, const MensajesMuro& m);

// The wall continuous over its slabs on its strip footing, the whole
// calculation of the basement wall, which the anchored wall shares (no
// heel: talon 0). Raises AppError with `m`'s name and messages.
ResultadoMuroSotano CalculaMuroContinuo(const EntradaMuroSotano& e, const MensajesMuro& m);

// The basement wall: CalculaMuroContinuo with kMensajesMuroSotano (Msg
// 1550..1554 from kFuenteMuroSotano).
ResultadoMuroSotano Calc_MuroSotano(const EntradaMuroSotano& e);

}  // namespace zv::muro_sotano
