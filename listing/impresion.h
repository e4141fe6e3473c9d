#pragma once
// The program's current printer, which every printing of the program uses
// (listings, help pages) once the user has picked it.
#include <string>

namespace zv {

// True when the user closed the printer choice with Accept.
extern bool ImpresoraElegida;

// Device name of the current printer; empty until the user picks one, which
// means the system's default printer.
extern std::string ImpresoraActual;

// A port as the printer choice shows it: without its final colon ("LPT1:"
// shows as "LPT1").
std::string PuertoVisible(const std::string& puerto);

}  // namespace zv
