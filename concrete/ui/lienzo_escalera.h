#pragma once
// The Qt side of the stair window's pictures: a widget for the model
// controls of kind "DibujoEscalera" (the layouts' sketch panels, which hold
// their boxes and pickers, and the support pictures) that paints the
// drawing named by their "Dibujo" property.
namespace zv {

// Registers the factory of the kind "DibujoEscalera". Idempotent.
void RegistraLienzoEscalera();

}  // namespace zv
