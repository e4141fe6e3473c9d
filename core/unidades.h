#pragma once
// The unit system of a work on its windows. Every value inside the program
// is technical (t, m, t/m2, kg/cm2); a window designed in technical units is
// relabelled and, in an SI work, has its design values converted once when
// it opens. A load field TxtQ(i) carries its conversion factor in the
// caption of LbQSI(i): SI value = technical value x factor (gravity 10).
#include <cstdint>

#include "core/formulario.h"

namespace zv {

// Shows the unit labels lbST(i) (technical, unidades = 1) or lbSI(i) (any
// other value) and, in SI, converts the window's technical design values:
// the building-data window ("DatosGen") by field name, "NuevaEst" and
// "SistUnid" not at all, any other window every TxtQ(i) by its LbQSI(i).
// Call once per opening, while the fields hold technical values. Never
// reports: a member missing from an array is skipped, and a window without
// lbST is left as designed.
void CambiaUnidades(Formulario& f, std::int16_t unidades);

// The number in TxtQ(i), in technical units. AppError 11 when the field's
// factor reads as 0 in an SI work; a missing TxtQ(i) or LbQSI(i) raises too.
double LeeCarga(Formulario& f, std::int16_t i);

// Writes a technical value into TxtQ(i) in the work's system, times factor
// (to turn a stored quantity into the field's own, e.g. per metre of joist
// spacing), with 0, 1 or 2 decimals and the user's separator, or any other
// decimales in the free form with a point. AppError 11 as LeeCarga.
void EscribeCarga(Formulario& f, std::int16_t i, float valor, float factor = 1,
                  std::int16_t decimales = -1);

// The general number text of a value: up to 15 significant digits, the
// user's decimal separator, no fixed decimals (0,5; -0,5; 2,5; 8).
std::string TextoGeneral(double v);

}  // namespace zv
