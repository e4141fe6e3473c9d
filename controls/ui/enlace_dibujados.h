#pragma once
// Binds the window model's "UCButton" and "UCframe" kinds to the drawn
// button and frame. The programs call this once at start, before their
// first window is built; tests call it too.
namespace zv {
void RegistraControlesDibujados();
}  // namespace zv
