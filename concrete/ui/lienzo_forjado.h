#pragma once
// The Qt side of the one-way floor windows' drawings: a widget for the
// model control of kind "CroquisForjado" (FrmCroquis) that paints the
// elevation sketch's primitives and hosts its boxes, checks, options and
// pickers, which the window view places inside it by their geometry; and
// one for the kind "SeccionForjado" (PtFor) that paints the section of the
// floor type in its "Tipo" property.
namespace zv {

// Registers the factories of both kinds. Idempotent.
void RegistraLienzoForjado();

}  // namespace zv
