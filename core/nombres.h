#pragma once
// File names matched without regard to case. Works copied from Windows
// carry names such as "DATOS.~CE" or "Viga 1.LHJ" that the program asks for
// in another case; on Linux the names differ, so every lookup, write,
// replace and trash of a work file finds the existing spelling first. When
// two names differ only in case, readers and writers both take the first in
// case-insensitive order (ties by byte order), so they agree on one file.
// Case folding covers ASCII and the letters of Windows-1252 (á/Á, ñ/Ñ, Š/š,
// Œ/œ, Ž/ž, ÿ/Ÿ); names are UTF-8.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// The name with its letters folded to lower case (for comparison only).
std::string MinusculasNombre(std::string_view nombre);

// True when a file or folder of that name is in carpeta, letters compared
// without regard to case (works travel to Windows, where "obra_01" and
// "Obra_01" are one folder). Hidden entries (a leading dot) do not count.
bool ExisteEnCarpeta(const std::string& carpeta, const std::string& nombre);

// Case-insensitive order, ties broken by byte order: a strict total order.
bool MenorSinMayusculas(std::string_view a, std::string_view b);
// Wildcard match ignoring case: '*' any run of characters, '?' one character.
bool CoincideSinMayusculas(std::string_view nombre, std::string_view patron);

// Full path of the regular file in carpeta whose name equals nombre ignoring
// case, or nullopt (also when carpeta cannot be read).
std::optional<std::string> BuscaSinMayusculas(const std::string& carpeta, std::string_view nombre);
// The path to write nombre in carpeta: the existing spelling when a file
// matches ignoring case, else carpeta/nombre. A name that is empty, "." or
// "..", or holds "/" or NUL raises AppError 75.
std::string RutaParaEscribir(const std::string& carpeta, std::string_view nombre);
// Names of the regular files of carpeta matching patron ignoring case,
// sorted by MenorSinMayusculas. Empty when carpeta cannot be read.
std::vector<std::string> ListaSinMayusculas(const std::string& carpeta, std::string_view patron);

// Atomic write of a work file under its existing spelling (see
// RutaParaEscribir); returns the path written. Errors as EscribeArchivoAtomico.
std::string EscribeEnCarpeta(const std::string& carpeta, std::string_view nombre,
                             std::string_view bytes);

}  // namespace zv
