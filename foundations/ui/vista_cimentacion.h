#pragma once
// The widget kinds the foundation windows draw (walls, footings, piles,
// soil), registered once before any of their views opens.

namespace zv {

// Idempotent.
void RegistraVistasCimentacion();

}  // namespace zv
