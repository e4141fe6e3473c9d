#include "shell/obras_admin.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

#include "core/app_error.h"
#include "core/ficheros.h"
#include "core/mensajes.h"
#include "core/nombres.h"
#include "core/rutas.h"
#include "listing/linea_rtf.h"

namespace zv {

namespace fs = std::filesystem;

void SiguienteNombre(std::string& nombre) {
  const size_t n = nombre.size();
  auto digito = [](char c) { return c >= '0' && c <= '9'; };
  if (n >= 3 && nombre[n - 3] == '_' && digito(nombre[n - 2]) && digito(nombre[n - 1])) {
    const int k = (nombre[n - 2] - '0') * 10 + (nombre[n - 1] - '0') + 1;
    const std::string base = nombre.substr(0, n - 3);
    if (k < 100)
      nombre = base + "_" + static_cast<char>('0' + k / 10) + static_cast<char>('0' + k % 10);
    else
      nombre = base + "__00";
    return;
  }
  nombre += "_00";
}

void NombreUnico(const std::string& carpeta, std::string& nombre) {
  while (ExisteEnCarpeta(carpeta, nombre)) SiguienteNombre(nombre);
}

std::string RutaObra(const std::string& carpeta_obras, const std::string& nombre) {
  return AnadeBarraFinal(carpeta_obras) + nombre;
}

std::string TextoDescripcion(const std::string& proyecto, const std::string& promotor,
                             const std::string& arquitecto, const std::string& situacion,
                             const std::string& descripcion) {
  return Msg(204) + proyecto + "\r\n" + Msg(205) + promotor + "\r\n" + Msg(206) + arquitecto +
         "\r\n" + Msg(207) + situacion + "\r\n" + Msg(208) + descripcion;
}

void PonIconoCarpeta(const std::string& carpeta, const std::string& icono) noexcept {
  try {
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(icono, ec)) ||
        NombreDeRuta(icono).rfind('.', 0) == 0)
      return;
    EscribeArchivoAtomico(UneRuta(carpeta, ".MiIcono.png"), LeeArchivo(icono, 4u << 20));
    EscribeArchivoAtomico(UneRuta(carpeta, ".directory"),
                          "[Desktop Entry]\r\nIcon=./.MiIcono.png\r\n");
  } catch (...) {
    // A work without its icon is still a complete work.
  }
}

std::optional<std::string> CopiaCarpetaObra(const std::string& origen,
                                            const std::string& carpeta_obras,
                                            const std::string& nombre) {
  const std::string temporal = RutaObra(carpeta_obras, "." + nombre + ".tmp");
  const std::string destino = RutaObra(carpeta_obras, nombre);
  std::error_code ec;
  // A leftover of a copy that was cut off is ours (hidden, our name).
  fs::remove_all(temporal, ec);
  if (!fs::create_directory(temporal, ec) || ec)
    return temporal + ": " + (ec ? ec.message() : std::string("ya existe"));
  auto falla = [&](const std::string& motivo) -> std::optional<std::string> {
    std::error_code e2;
    fs::remove_all(temporal, e2);
    return motivo;
  };
  fs::directory_iterator it(origen, ec);
  if (ec) return falla(origen + ": " + ec.message());
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return falla(origen + ": " + ec.message());
    const std::string n = it->path().filename().string();
    if (n.empty() || n[0] == '.') continue;
    const std::string ruta = it->path().string();
    struct stat st {};
    if (::lstat(ruta.c_str(), &st) != 0) return falla(ruta + ": " + std::strerror(errno));
    if (S_ISLNK(st.st_mode)) {
      // An element file kept as a link (to a shared folder) is a file to the
      // user: the copy takes its bytes under the link's name. Left out, the
      // element would be missing from the copy without a word.
      if (::stat(ruta.c_str(), &st) != 0) {
        const int e = errno;
        std::error_code e2;
        const std::string objetivo = fs::read_symlink(it->path(), e2).string();
        return falla(ruta + " -> " + objetivo + ": " + std::strerror(e));
      }
    }
    // Folders, pipes and devices are no work file.
    if (!S_ISREG(st.st_mode)) continue;
    // Our own read/write loop: a full disk then says so, not "Input/output error".
    if (const int r = CopiaArchivoBytes(ruta, (fs::path(temporal) / n).string()))
      return falla(ruta + ": " + std::strerror(r));
  }
  // Another window may have taken the name meanwhile: never replace a work.
  if (ExisteEnCarpeta(carpeta_obras, nombre)) return falla(destino + ": ya existe");
  fs::rename(temporal, destino, ec);
  if (ec) return falla(destino + ": " + ec.message());
  return std::nullopt;
}

}  // namespace zv
