#pragma once
// The element-type table: for each kind of file a work holds, its display
// name, its 2-letter file suffix (data file "<title>.~<ext>", listing
// "<title>.l<ext>") and the upper-case name of the window that edits it.
#include <array>
#include <string>
#include <string_view>

#include "core/formulario.h"

namespace zv {

inline constexpr int NumTiposElemento = 57;

extern std::array<std::string, NumTiposElemento> TiposNombre;
extern std::array<std::string, NumTiposElemento> TiposExt;
extern std::array<std::string, NumTiposElemento> TiposForm;

// Empties and refills the three arrays, the display names from the current
// Msg (call again after CargaMensajes when the language changes).
void RellenaTiposExt();

// The suffix of a window's type, looked up by its name in upper case. A
// window without a row is a fault of the program: Msg(180) in a critical box
// and the program ends (TerminaPrograma).
std::string ExtDeForm(std::string_view nombre_ventana);
std::string ExtDeForm(const Formulario& f);

}  // namespace zv
