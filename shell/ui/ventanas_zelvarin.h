#pragma once
// Every window of the main program, registered with its controller: the
// start-up and main windows, and every element window of the element
// libraries' lists: an element joins by its line in its library's list
// (concrete/elementos_hormigon.cpp); a new element library by one line in
// RegistraVentanasZelvarin:
//   RegistraElementos(app, ElementosHormigon(), RegistraVistasHormigon);
// Its menu item is enabled from then on.
#include <string>

#include "shell/common/aplicacion.h"

namespace zv {

// argumento: the command-line argument ("" for none); cwd: the folder it
// is read against.
void RegistraVentanasZelvarin(Aplicacion& app, const std::string& argumento,
                              const std::string& cwd);

// The screen size and the locale's decimal separator, from Qt.
void InstalaPlataformaZelvarin();

}  // namespace zv
