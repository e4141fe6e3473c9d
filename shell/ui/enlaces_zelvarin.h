#pragma once
// The main window's help, links, about and works-finder commands, and the
// update check and guide windows the shell opens by key. They live on the
// Qt side because they open other windows and programs; the main window
// only sees them as Click handlers and registered keys.
#include "shell/common/aplicacion.h"

namespace zv {

// Registers "Instrucc" and "frmActualizaViaWeb" with app and adds the main
// window's extension that attaches the commands.
void RegistraEnlacesZelvarin(Aplicacion& app);

}  // namespace zv
