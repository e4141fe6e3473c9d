#pragma once
// Talmor's help book: one Spanish book, "Secc.rtf" beside the program,
// whatever the language setting, with a topic per section check and its
// start page; the help window's one menu "Secciones HA" reaches every check.
#include <string>
#include <vector>

#include "shell/common/ayuda_temas.h"

namespace zv {

// Topic codes of "Secc.rtf", in book order: the start page, then the checks.
const std::vector<std::string>& TemasSecciones();

// TomaDatos of Talmor: a code of the book gives base "Secc" and
// <program folder>/Secc.rtf; any other code gives no row, and the path
// <program folder>/.rtf, which no file answers. The title is always
// "Secciones HA".
DatosTema TomaDatosTemaTalmor(const std::string& tema);

// The help window as Talmor shows it: caption "Ayuda Secciones Hormigón
// Armado", no save button, no language pack.
ConfigAyuda AyudaTalmor();

}  // namespace zv
