#include "core/version.h"

namespace zv {
static std::string Dos(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }
std::string VersionFichero() { return std::to_string(VersionMayor) + "." + Dos(VersionMenor); }
std::string VersionCompleta() { return VersionFichero() + std::to_string(VersionRevision); }
double VersionNumero() { return VersionMayor + VersionMenor / 100.0; }
}  // namespace zv
