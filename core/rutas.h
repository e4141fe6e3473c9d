#pragma once
// Path and field helpers. Paths use "/" as the folder separator; names are
// UTF-8. Each helper keeps exact edge rules because callers build work paths
// and captions from them.
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// The path with "/" appended unless it already ends in "/"; "" gives "/".
std::string AnadeBarraFinal(std::string_view ruta);
// carpeta + "/" + nombre, or nombre alone when carpeta is empty (an empty
// folder must not turn a name into a path at the root).
std::string UneRuta(std::string_view carpeta, std::string_view nombre);
// The part before the last "/"; "" when there is no "/" or the last
// "/" is the first character. "a/b/" gives "a/b".
std::string CarpetaDeRuta(std::string_view ruta);
// The part after the last "/"; "" when there is no "/", when the last "/"
// is the first character, or when the path ends in "/".
std::string NombreDeRuta(std::string_view ruta);
// A caption form of at most about n characters: longer paths become their
// first 3 characters, "..." and the tail from the first "/" at or after
// character position length - n + 6 (from 1); with no "/" there, the first 3
// characters and "..." only. Characters, not bytes, are counted.
std::string AcortaRuta(std::string_view ruta, int n);
// Field n (from 1) of texto: fields are the non-empty pieces between
// separators (a run of separators counts as one; leading and trailing ones
// are ignored). Fewer than n fields, or n < 1: "".
void ExtraeCampo(int n, std::string_view texto, std::string& campo, char separador);
std::string ExtraeCampo(int n, std::string_view texto, char separador);

// Checks a name a user gives that becomes a file or folder name (element
// titles, work names, copy names). Returns why it is refused (Spanish text
// for the user), or nullopt when it is acceptable here and on Windows, where
// works travel.
std::optional<std::string> ValidaNombreArchivo(std::string_view nombre);

}  // namespace zv
