#pragma once
// The program version, held once: file headers write "4.03", the error
// report "4.030", the splash and the update check read the parts.
#include <string>

namespace zv {
inline constexpr int VersionMayor = 4;
inline constexpr int VersionMenor = 3;
inline constexpr int VersionRevision = 0;
inline constexpr const char* NombreProducto = "Zelvarin 4";
// major + minor/100 with two decimals: "4.03".
std::string VersionFichero();
// major "." minor (two digits) revision: "4.030".
std::string VersionCompleta();
// The version as the number stored in file headers (4.03).
double VersionNumero();
}  // namespace zv
