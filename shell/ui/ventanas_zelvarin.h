#pragma once
// Every window of the main program, registered with its controller: the
// start-up and main windows, and each element window whose owner has built
// it. An element window joins by one line in RegistraVentanasZelvarin:
//   app.Registra("HVIG", [] { return std::make_unique<FrmVigHorm>(); });
//   app.RegistraVista("HVIG", VistaQtDe<VistaVigHorm, FrmVigHorm>());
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
