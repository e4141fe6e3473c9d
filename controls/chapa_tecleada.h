#pragma once
// The thickest plate typed with a section of the user's own in the steel
// profile picker (its typed mode, where the host reads it: UCPerfil's
// "Espesor" setting): the steel's yield strength falls with it (CTE DB
// SE-A table 4.1), and area and inertias alone do not tell it. Every
// window that checks a steel profile by its grade reads it here, so that
// an empty box means the same thin band in all of them.
#include <optional>

#include "core/formulario.h"
#include "core/ventana_elemento.h"

namespace zv {

// Whether the picker holds a section of the user's own (SerieTecleada).
bool SeccionTecleada(const Control& perfil);

// The plate (mm): 0 where the box is empty (the thin band, as every file
// from before the box reads) or the section is a catalogue one, whose own
// plates count. A window reads it only after RechazoChapaTecleada let it
// through.
double ChapaTecleadaMm(const Control& perfil);
// The refusal of that box, named by Msg(3160): a text that is no number,
// a thickness not above 0, or one past 63 mm, where the table of yield
// strengths ends (Msg 3161). Nothing for a catalogue section or an empty
// box.
std::optional<VentanaElemento::Rechazo> RechazoChapaTecleada(const Control& perfil);

}  // namespace zv
