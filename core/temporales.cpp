#include "core/temporales.h"

#include <filesystem>

namespace zv {

namespace fs = std::filesystem;

namespace {
bool Alfanumerico(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool TerminaEn(const std::string& s, const std::string& fin) {
  if (s.size() < fin.size()) return false;
  for (std::size_t i = 0; i < fin.size(); ++i) {
    char a = s[s.size() - fin.size() + i], b = fin[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}
}  // namespace

bool EsNombreArchivoObra(const std::string& nombre) {
  std::string n = nombre;
  if (TerminaEn(n, ".rtf")) n.resize(n.size() - 4);
  const auto punto = n.rfind('.');
  if (punto == std::string::npos || punto == 0) return false;
  const std::string ext = n.substr(punto + 1);
  if (ext.size() < 2 || ext.size() > 4) return false;
  if (ext[0] != '~' && ext[0] != 'l' && ext[0] != 'L') return false;
  for (std::size_t i = 1; i < ext.size(); ++i)
    if (!Alfanumerico(ext[i])) return false;
  // A data file's extension is "~" and two letters; a listing's "l" and one to three.
  return ext[0] == '~' ? ext.size() == 3 : true;
}

bool EsTemporalDeEscritura(const std::string& nombre) {
  // "." + <name> + ".zeltmp-" + six letters or digits (mkstemp).
  const std::string marca = kMarcaTemporal;
  if (nombre.size() < marca.size() + 6) return false;
  for (std::size_t i = nombre.size() - 6; i < nombre.size(); ++i)
    if (!Alfanumerico(nombre[i])) return false;
  // The short form of a name too long to be marked: the marker alone.
  if (nombre.size() == marca.size() + 6) return nombre.compare(0, marca.size(), marca) == 0;
  if (nombre.size() < 1 + 1 + marca.size() + 6 || nombre[0] != '.') return false;
  const std::size_t en_marca = nombre.size() - 6 - marca.size();
  if (nombre.compare(en_marca, marca.size(), marca) != 0) return false;
  return EsNombreArchivoObra(nombre.substr(1, en_marca - 1));
}

int BorraTemporalesHuerfanos(const std::string& carpeta, std::chrono::seconds edad) {
  int borrados = 0;
  std::error_code ec;
  const auto limite = fs::file_time_type::clock::now() - edad;
  for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    std::error_code e2;
    if (!it->is_regular_file(e2) || e2) continue;
    if (!EsTemporalDeEscritura(it->path().filename().string())) continue;
    const auto cuando = it->last_write_time(e2);
    if (e2 || cuando > limite) continue;
    if (fs::remove(it->path(), e2) && !e2) ++borrados;
  }
  return borrados;
}

}  // namespace zv
