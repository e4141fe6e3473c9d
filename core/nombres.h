#pragma once
// File names matched without regard to case. Works copied from Windows
// carry names such as "DATOS.~CE" or "Viga 1.LHJ" that the program asks for
// in another case; on Linux the names differ, so every lookup, write,
// replace and trash of a work file finds the existing spelling. A name
// present in its own spelling is always that file: two elements whose
// titles differ only in case ("Viga", "VIGA") are two elements. Only a name
// absent in its own spelling falls back to another spelling, the first in
// byte order, so readers and writers agree on one file.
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

// Full path of the regular file in carpeta named nombre: that very name when
// it exists, else the first (in byte order) whose name equals nombre ignoring
// case, or nullopt (also when carpeta cannot be read).
std::optional<std::string> BuscaSinMayusculas(const std::string& carpeta, std::string_view nombre);
// A file of an element, titulo + resto (its listing, its picture, its data
// file), the element's data file being titulo + resto_datos and its listing
// titulo + resto_listado (when given). As BuscaSinMayusculas, except that a
// file of another spelling is never taken when that spelling is another
// element's: when the data file, or the listing, is there in the title's own
// spelling and in that other spelling too (two elements whose titles differ
// only in case; one may have lost its other file).
std::optional<std::string> BuscaDeTitulo(const std::string& carpeta, std::string_view titulo,
                                         std::string_view resto, std::string_view resto_datos,
                                         std::string_view resto_listado = {});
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
