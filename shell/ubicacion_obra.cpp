#include "shell/ubicacion_obra.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/ajustes.h"
#include "core/carpetas.h"
#include "core/errores.h"
#include "core/ficheros.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/rutas.h"
#include "core/version.h"

namespace zv {

namespace {

namespace fs = std::filesystem;

constexpr const char* kApp = "Zelvarin4";

std::string Normal(const std::string& ruta) {
  std::string r = fs::path(ruta).lexically_normal().string();
  while (r.size() > 1 && r.back() == '/') r.pop_back();
  return r;
}

// The program folder holds the installed, read-only data: works never go
// there, whatever the settings or the command line say.
bool EsCarpetaPrograma(const std::string& ruta) {
  return !CarpetaPrograma().empty() && Normal(ruta) == Normal(CarpetaPrograma());
}

bool CarpetaUtil(const std::string& ruta) {
  return !ruta.empty() && ruta[0] == '/' && ExisteCarpeta(ruta) && !EsCarpetaPrograma(ruta);
}

// The documents folder, else the home folder: where works go when the user
// declines the default folder or it cannot be made.
std::string CarpetaDeReserva() {
  if (CarpetaUtil(CarpetaDocumentos)) return Normal(CarpetaDocumentos);
  const char* home = std::getenv("HOME");
  if (home && CarpetaUtil(home)) return Normal(home);
  return "/";
}

// A stored or given work name must name a sub-folder, never a path.
bool NombreDeObraValido(const std::string& nombre) {
  return !nombre.empty() && !ValidaNombreArchivo(nombre).has_value();
}

std::string CarpetaObraDe(const std::string& directorio, const std::string& nombre) {
  return AnadeBarraFinal(directorio) + nombre;
}

std::string EligeCarpetaObras() {
  const std::string defecto = CarpetaObrasPorDefecto();
  if (ExisteCarpeta(defecto)) return defecto;
  const std::string texto =
      Msg(1293) + "\r\n\r\n" + Msg(1294) + defecto + "'?\r\n" + Msg(1295) + "\r\n";
  if (UI().MsgBox(texto, Botones::YesNo, Icono::Pregunta, NombreProducto) != Boton::Yes)
    return CarpetaDeReserva();
  std::error_code ec;
  // One level only: a documents folder that has gone is not recreated.
  fs::create_directory(defecto, ec);
  if (ec || !ExisteCarpeta(defecto)) {
    UI().MsgBox(Msg(1751) + "\r\n" + defecto + "\r\n" + ec.message(), Botones::Ok,
                Icono::Exclamacion, NombreProducto);
    return CarpetaDeReserva();
  }
  return defecto;
}

}  // namespace

std::string CarpetaObrasPorDefecto() {
  return UneRuta(Normal(CarpetaDocumentos.empty() ? CarpetaDeReserva() : CarpetaDocumentos),
                 Msg(1292) + " " + NombreProducto);
}

void UbicacionObra(std::string_view archivo, std::string_view modo, std::string_view) {
  std::string a(archivo);
  for (char& c : a) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  if (a != "NOMBRE.DAT") return;
  const char m = modo.empty() ? ' ' : modo[0];
  if (m == 'G' || m == 'g') {
    SaveSetting(kApp, "Obra", "Directorio", DirectorioActual);
    SaveSetting(kApp, "Obra", "Nombre", NombreObra);
    // The classic number-to-text form: a leading blank before a
    // non-negative number; LeeNumero reads it back.
    SaveSetting(kApp, "Preferencias", "Unidades", UnidadesDefecto == 1 ? " 1" : " 0");
    return;
  }
  if (m != 'L' && m != 'l') return;

  DiscoActual.clear();
  NombreObra.clear();
  CarpetaObra.clear();
  UnidadesDefecto = 0;
  DirectorioActual = GetSetting(kApp, "Obra", "Directorio");
  if (!CarpetaUtil(DirectorioActual)) DirectorioActual.clear();
  if (DirectorioActual.empty()) {
    DirectorioActual = EligeCarpetaObras();
    // Ended while the question was open: the closed box is no answer.
    if (TerminacionPedida()) return;
    SaveSetting(kApp, "Obra", "Directorio", DirectorioActual);
  }
  DirectorioActual = Normal(DirectorioActual);
  DiscoActual = "/";
  NombreObra = GetSetting(kApp, "Obra", "Nombre");
  if (!NombreObra.empty() &&
      (!NombreDeObraValido(NombreObra) || !ExisteCarpeta(UneRuta(DirectorioActual, NombreObra))))
    NombreObra.clear();
  CarpetaObra = CarpetaObraDe(DirectorioActual, NombreObra);
  const double u = LeeNumero(std::string_view(GetSetting(kApp, "Preferencias", "Unidades", "0")));
  UnidadesDefecto = u == 1 ? 1 : 0;
}

void AplicaArgumento(const std::string& argumento, const std::string& cwd) {
  if (argumento.empty()) return;
  const std::string ruta =
      Normal(argumento[0] == '/' ? argumento : UneRuta(cwd.empty() ? "/" : cwd, argumento));
  const std::string carpeta_obra = CarpetaDeRuta(ruta);
  const std::string directorio = CarpetaDeRuta(carpeta_obra);
  const std::string nombre = NombreDeRuta(carpeta_obra);
  if (!CarpetaUtil(directorio)) return;
  DirectorioActual = directorio;
  DiscoActual = "/";
  NombreObra = NombreDeObraValido(nombre) && ExisteCarpeta(carpeta_obra) ? nombre : "";
  CarpetaObra = CarpetaObraDe(DirectorioActual, NombreObra);
}

}  // namespace zv
