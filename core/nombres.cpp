#include "core/nombres.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/app_error.h"
#include "core/cp1252.h"
#include "core/ficheros.h"
#include "core/rutas.h"

namespace fs = std::filesystem;

namespace zv {

namespace {
char32_t Minuscula(char32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 32;
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;  // À..Þ but ×
  switch (cp) {
    case 0x0160:
      return 0x0161;  // Š
    case 0x0152:
      return 0x0153;  // Œ
    case 0x017D:
      return 0x017E;  // Ž
    case 0x0178:
      return 0x00FF;  // Ÿ
    default:
      return cp;
  }
}

std::u32string CodigosPlegados(std::string_view s) {
  std::u32string out;
  size_t pos = 0;
  while (pos < s.size()) out.push_back(Minuscula(SiguienteCodigo(s, pos)));
  return out;
}

// Regular files of carpeta (following links), by name.
template <class F>
void RecorreArchivos(const std::string& carpeta, F&& f) {
  std::error_code ec;
  fs::directory_iterator it(carpeta.empty() ? "." : carpeta, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code ec2;
    if (it->is_regular_file(ec2)) f(it->path().filename().string());
  }
}
}  // namespace

std::string MinusculasNombre(std::string_view nombre) {
  std::string out;
  out.reserve(nombre.size());
  size_t pos = 0;
  while (pos < nombre.size()) {
    size_t antes = pos;
    char32_t cp = SiguienteCodigo(nombre, pos);
    // A stray byte that is not UTF-8 stays as it is, so that it never
    // equals a real character.
    if (pos - antes == 1 && cp >= 0x80)
      out.push_back(nombre[antes]);
    else
      AnadeUtf8(out, Minuscula(cp));
  }
  return out;
}

bool MenorSinMayusculas(std::string_view a, std::string_view b) {
  std::string fa = MinusculasNombre(a), fb = MinusculasNombre(b);
  if (fa != fb) return fa < fb;
  return a < b;
}

bool CoincideSinMayusculas(std::string_view nombre, std::string_view patron) {
  const std::u32string n = CodigosPlegados(nombre), p = CodigosPlegados(patron);
  // Greedy match with one backtrack point: linear for the patterns in use,
  // never exponential.
  size_t i = 0, j = 0, estrella = std::u32string::npos, desde = 0;
  while (i < n.size()) {
    if (j < p.size() && (p[j] == U'?' || p[j] == n[i])) {
      ++i;
      ++j;
    } else if (j < p.size() && p[j] == U'*') {
      estrella = j++;
      desde = i;
    } else if (estrella != std::u32string::npos) {
      j = estrella + 1;
      i = ++desde;
    } else {
      return false;
    }
  }
  while (j < p.size() && p[j] == U'*') ++j;
  return j == p.size();
}

std::optional<std::string> BuscaSinMayusculas(const std::string& carpeta, std::string_view nombre) {
  if (nombre.empty()) return std::nullopt;
  const std::string buscado = MinusculasNombre(nombre);
  std::optional<std::string> mejor;
  bool exacto = false;
  RecorreArchivos(carpeta, [&](const std::string& n) {
    if (exacto) return;
    if (n == nombre) {
      // Two files whose names differ only in case are two files: the one
      // asked for by its own spelling is never taken for the other.
      mejor = n;
      exacto = true;
    } else if (MinusculasNombre(n) == buscado && (!mejor || n < *mejor)) {
      mejor = n;
    }
  });
  if (!mejor) return std::nullopt;
  return UneRuta(carpeta, *mejor);
}

std::optional<std::string> BuscaDeTitulo(const std::string& carpeta, std::string_view titulo,
                                         std::string_view resto, std::string_view resto_datos,
                                         std::string_view resto_listado) {
  const std::string nombre = std::string(titulo) + std::string(resto);
  const std::string buscado = MinusculasNombre(nombre);
  // The files that tell an element by its own spelling: its data file and,
  // where asked, its listing.
  struct Testigo {
    std::string nombre, buscado;
    bool propio = false, de_otro = false;
  };
  std::vector<Testigo> testigos;
  for (std::string_view r : {resto_datos, resto_listado}) {
    if (r.empty()) continue;
    Testigo t;
    t.nombre = std::string(titulo) + std::string(r);
    t.buscado = MinusculasNombre(t.nombre);
    testigos.push_back(std::move(t));
  }
  std::optional<std::string> mejor;
  bool exacto = false;
  RecorreArchivos(carpeta, [&](const std::string& n) {
    if (n == nombre)
      exacto = true;
    else if (MinusculasNombre(n) == buscado && (!mejor || n < *mejor))
      mejor = n;
    for (Testigo& t : testigos) {
      if (n == t.nombre)
        t.propio = true;
      else if (MinusculasNombre(n) == t.buscado)
        t.de_otro = true;
    }
  });
  if (exacto) return UneRuta(carpeta, nombre);
  if (!mejor) return std::nullopt;
  // Another element's title differs from this one only in case: a file of
  // the other spelling is that element's, so only this title's own
  // spelling is this element's.
  for (const Testigo& t : testigos)
    if (t.propio && t.de_otro) return std::nullopt;
  return UneRuta(carpeta, *mejor);
}

bool ExisteEnCarpeta(const std::string& carpeta, const std::string& nombre) {
  if (nombre.empty()) return false;
  const std::string buscado = MinusculasNombre(nombre);
  std::error_code ec;
  fs::directory_iterator it(carpeta, ec);
  if (ec) {
    // An unreadable folder cannot be searched; the exact name still can.
    return fs::exists(fs::symlink_status(UneRuta(carpeta, nombre), ec));
  }
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::string n = it->path().filename().string();
    if (!n.empty() && n[0] != '.' && MinusculasNombre(n) == buscado) return true;
  }
  return false;
}

std::string RutaParaEscribir(const std::string& carpeta, std::string_view nombre) {
  // A name that could leave its folder never reaches the disk, whatever the
  // caller checked before.
  if (nombre.empty() || nombre == "." || nombre == ".." ||
      nombre.find('/') != std::string_view::npos || nombre.find('\0') != std::string_view::npos)
    throw AppError(err::PathAccess, "Nombre de archivo no v\xC3\xA1lido: " + std::string(nombre),
                   "RutaParaEscribir");
  if (auto existente = BuscaSinMayusculas(carpeta, nombre)) return *existente;
  return UneRuta(carpeta, nombre);
}

std::vector<std::string> ListaSinMayusculas(const std::string& carpeta, std::string_view patron) {
  std::vector<std::string> nombres;
  RecorreArchivos(carpeta, [&](const std::string& n) {
    if (CoincideSinMayusculas(n, patron)) nombres.push_back(n);
  });
  std::sort(nombres.begin(), nombres.end(),
            [](const std::string& a, const std::string& b) { return MenorSinMayusculas(a, b); });
  return nombres;
}

std::string EscribeEnCarpeta(const std::string& carpeta, std::string_view nombre,
                             std::string_view bytes) {
  std::string ruta = RutaParaEscribir(carpeta, nombre);
  EscribeArchivoAtomico(ruta, bytes);
  return ruta;
}

}  // namespace zv
