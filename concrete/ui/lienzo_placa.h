#pragma once
// The Qt side of the two-way slab windows' pictures: a widget for the model
// controls of kind "DibujoPlaca" (plans, key, rib sections, bands) that
// paints the drawing named by their "Dibujo" property.
namespace zv {

// Registers the factory of the kind "DibujoPlaca". Idempotent.
void RegistraLienzoPlaca();

}  // namespace zv
