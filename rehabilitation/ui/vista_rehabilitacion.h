#pragma once
// The widget kinds the rehabilitation windows draw (the concrete ones: drawn
// controls, pickers, the beam sketch), registered once before any of their
// views opens.

namespace zv {

// Idempotent.
void RegistraVistasRehabilitacion();

}  // namespace zv
