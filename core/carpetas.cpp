#include "core/carpetas.h"

namespace zv {
namespace {
std::string g_programa;
std::string g_datos;
}  // namespace
const std::string& CarpetaPrograma() { return g_programa; }
void FijaCarpetaPrograma(std::string c) { g_programa = std::move(c); }
const std::string& CarpetaDatosUsuario() { return g_datos; }
void FijaCarpetaDatosUsuario(std::string c) { g_datos = std::move(c); }
}  // namespace zv
