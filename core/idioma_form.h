#pragma once
// Window texts from the language pack's "LngForms.txt": one section per
// window, a header "<window> [Form]", the caption line, then control lines
// "<name>[(<index>)] [<Kind>] [/<count>]<TAB><key><TAB><value>" and their
// continuation lines "<key><TAB><value>", up to an empty line.
#include "core/formulario.h"

namespace zv {

// Applies the window's section to it. 0 when the file or the section is
// missing or the section was applied to its end; otherwise the error code of
// the line that stopped it (the lines before it stay applied). Controls
// tagged "nolngpack" are skipped and the section goes on. With
// mostrar_errores, a critical box titled "Load Language" reports the error.
int CargaIdiomaForm(Formulario& f, bool mostrar_errores = false);

}  // namespace zv
