#include "listing/listado_general.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/app_error.h"
#include "core/cp1252.h"
#include "core/ficheros.h"
#include "core/mensajes.h"
#include "core/nombres.h"
#include "core/rutas.h"
#include "core/tipos_elemento.h"
#include "listing/linea_rtf.h"

namespace zv {

namespace {

constexpr std::string_view kCabeceraPropia = "{\\rtf1\\ansi\\ansicpg1252";
constexpr char kTresPar[] = "\\par\\par\\par";
// Far above any listing of ours, far below what would stall the window.
constexpr std::size_t kMaxListado = 16u << 20;

std::string Mayusculas(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

bool AlfaNum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The last n bytes (the suffix is ASCII), or the whole text when shorter.
std::string_view Cola(std::string_view s, size_t n) {
  return s.size() <= n ? s : s.substr(s.size() - n);
}
std::string_view SinCola(std::string_view s, size_t n) {
  return s.size() <= n ? std::string_view() : s.substr(0, s.size() - n);
}

std::string NombreMostrado(std::string_view titulo) {
  if (MinusculasNombre(titulo) == "descripcion") return Msg(883);
  if (MinusculasNombre(titulo) == "datos") return Msg(179);
  return std::string(titulo);
}

std::string_view Mostrado(std::string_view entrada) {
  return entrada.size() <= 4 ? std::string_view() : entrada.substr(4);
}
std::string_view SufijoEntrada(std::string_view entrada) { return entrada.substr(0, 2); }

// Braces of an RTF text: a listing we can splice keeps its document group
// open from its first brace to its end and closes no more than it opens,
// so that it can neither end the general listing early nor swallow what
// follows it. \bin data would hide braces from this count: a listing of
// ours holds none, and a file with it is refused as damaged.
struct Llaves {
  int profundidad = 0;
  bool roto = false;
  void Cuenta(std::string_view linea) {
    for (size_t i = 0; i < linea.size() && !roto; ++i) {
      const char c = linea[i];
      if (c == '\\') {
        if (linea.compare(i + 1, 3, "bin") == 0) roto = true;
        ++i;  // an escaped brace or backslash counts as text
      } else if (c == '{') {
        ++profundidad;
      } else if (c == '}') {
        if (--profundidad < 1) roto = true;
      }
    }
  }
};

// What the folder says of each file before it is read, from one opening
// of it: its size (0 when it cannot be seen) and whether it is something
// other than a plain file. Opening a pipe put in a listing's place would
// wait for a writer for ever, and the window with it.
struct VistaArchivo {
  size_t tamano = 0;
  bool especial = false;
};
std::vector<VistaArchivo> MiraArchivos(const std::string& carpeta,
                                       const std::vector<std::string>& archivos) {
  std::vector<VistaArchivo> r(archivos.size());
  const int dir = ::open(carpeta.empty() ? "." : carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return r;
  for (size_t i = 0; i < archivos.size(); ++i) {
    struct stat st {};
    if (::fstatat(dir, archivos[i].c_str(), &st, 0) != 0) continue;
    if (S_ISREG(st.st_mode))
      r[i].tamano = st.st_size > 0 ? std::min(static_cast<size_t>(st.st_size), kMaxListado) : 0;
    else
      r[i].especial = !S_ISDIR(st.st_mode);
  }
  ::close(dir);
  return r;
}

// A listing as the general listing takes it, read in one pass of memchr
// over its bytes: at a large work's thousands of listings, splitting each
// into lines and walking every byte of every line took longer than
// reading them. Only for a file whose every line ends in CR LF (ours
// always do); any other is taken line by line, as before.
struct PiezaListado {
  enum Estado { Vale, Vacio, NoEsListado } estado = Vale;
  std::string_view segunda;  // its second line, the type heading
  size_t linea1 = 0, linea2 = 0;  // where its second and third lines start
  // The "}" lines after the first, with their CR LF: the document's end,
  // left out of the general listing.
  std::vector<std::pair<size_t, size_t>> fines;
  bool sin_salto_final = false;  // its last line has no CR LF
};

// Whether every line of d ends in CR LF (the last may end the file).
bool SoloCrLf(std::string_view d) {
  const char* const e = d.data() + d.size();
  size_t cr = 0, lf = 0;
  for (const char* p = d.data(); (p = static_cast<const char*>(std::memchr(p, '\r', e - p)));
       ++p, ++cr)
    if (p + 1 == e || p[1] != '\n') return false;
  for (const char* p = d.data(); (p = static_cast<const char*>(std::memchr(p, '\n', e - p)));
       ++p)
    ++lf;
  return cr == lf;
}

// The backslashes right before position i: an odd run escapes what is at i
// (a run never crosses a line end, which is no backslash).
bool Escapado(std::string_view d, size_t i) {
  size_t n = 0;
  while (i > n && d[i - n - 1] == '\\') ++n;
  return n % 2 == 1;
}

// What Llaves and the line walk of the general listing decide, for a file
// of CR LF lines: the same braces counted (none on the "}" lines after the
// first), the same \bin refused, the same lines kept.
std::optional<PiezaListado> LeePieza(std::string_view d) {
  PiezaListado r;
  if (d.empty() || !SoloCrLf(d)) return std::nullopt;
  const size_t fin0 = std::min(d.find('\r'), d.size());
  if (d.substr(0, fin0).compare(0, kCabeceraPropia.size(), kCabeceraPropia) != 0) {
    r.estado = PiezaListado::NoEsListado;
    return r;
  }
  // The lines after the first.
  r.linea1 = std::min(fin0 + 2, d.size());
  const bool hay_linea1 = fin0 < d.size();
  const size_t fin1 = hay_linea1 ? std::min(d.find('\r', r.linea1), d.size()) : d.size();
  r.segunda = hay_linea1 ? d.substr(r.linea1, fin1 - r.linea1) : std::string_view();
  r.linea2 = std::min(fin1 + 2, d.size());
  size_t lineas = 1;
  for (const char* p = d.data(), *e = p + d.size();
       (p = static_cast<const char*>(std::memchr(p, '\n', e - p))) && p + 1 < e; ++p)
    ++lineas;
  // A file ending in CR LF has no empty line after it.
  r.sin_salto_final = d.back() != '\n';
  // \bin data would hide braces from the count.
  for (size_t p = d.find("\\bin"); p != std::string_view::npos; p = d.find("\\bin", p + 1))
    if (!Escapado(d, p)) {
      r.estado = PiezaListado::NoEsListado;
      return r;
    }
  // The braces in order: the document's group open from the first brace to
  // the end, closing no more than it opens.
  int profundidad = 0;
  const char* const b = d.data();
  const char* const e = b + d.size();
  const char* abre = static_cast<const char*>(std::memchr(b, '{', d.size()));
  const char* cierra = static_cast<const char*>(std::memchr(b, '}', d.size()));
  while (abre || cierra) {
    const bool es_abre = abre && (!cierra || abre < cierra);
    const char* p = es_abre ? abre : cierra;
    const size_t i = static_cast<size_t>(p - b);
    if (!Escapado(d, i)) {
      if (es_abre) {
        ++profundidad;
      } else if (i >= r.linea1 && d[i - 1] == '\n' && (p + 1 == e || p[1] == '\r')) {
        r.fines.push_back({i, std::min(i + 3, d.size())});  // a "}" line
      } else if (--profundidad < 1) {
        r.estado = PiezaListado::NoEsListado;
        return r;
      }
    }
    if (es_abre)
      abre = static_cast<const char*>(std::memchr(p + 1, '{', e - p - 1));
    else
      cierra = static_cast<const char*>(std::memchr(p + 1, '}', e - p - 1));
  }
  if (profundidad != 1) {
    r.estado = PiezaListado::NoEsListado;
    return r;
  }
  if (lineas - 1 == r.fines.size()) r.estado = PiezaListado::Vacio;
  return r;
}

// Appends d from `desde` on, less its "}" lines, each line ending CR LF.
void AnadePieza(std::string& destino, std::string_view d, const PiezaListado& p, size_t desde) {
  size_t en = desde;
  for (const auto& [a, b] : p.fines) {
    if (b <= en) continue;
    destino.append(d.data() + en, a - en);
    en = b;
  }
  if (en < d.size()) {
    destino.append(d.data() + en, d.size() - en);
    if (p.sin_salto_final) destino += "\r\n";
  }
}

}  // namespace

std::string disk2lista(std::string_view archivo) {
  return Mayusculas(Cola(archivo, 2)) + ": " + NombreMostrado(SinCola(archivo, 4));
}

std::string lista2disk(std::string_view entrada) {
  std::string nombre(Mostrado(entrada));
  if (nombre == Msg(883))
    nombre = "Descripcion";
  else if (nombre == Msg(179))
    nombre = "Datos";
  return nombre + ".l" + std::string(SufijoEntrada(entrada));
}

std::string lista2diskC(std::string_view entrada) {
  return std::string(Mostrado(entrada)) + ".~" + std::string(SufijoEntrada(entrada));
}

std::string lista2diskB(std::string_view entrada) {
  return std::string(Mostrado(entrada)) + ".bmp";
}

bool EsNombreListado(std::string_view n) {
  return n.size() >= 5 && n[n.size() - 4] == '.' &&
         (n[n.size() - 3] == 'l' || n[n.size() - 3] == 'L') && AlfaNum(n[n.size() - 2]) &&
         AlfaNum(n[n.size() - 1]);
}

std::vector<std::string> ArchivosListado(const std::string& carpeta) {
  return LeeCarpetaListados(carpeta).listados;
}

CarpetaListados LeeCarpetaListados(const std::string& carpeta) {
  CarpetaListados r;
  const std::string general = MinusculasNombre(kListadoGeneral);
  const std::string txt = MinusculasNombre("listado.txt");
  // Each name folded once: a sort comparing folded names folds every name
  // at every comparison.
  std::vector<std::pair<std::string, std::string>> claves;
  std::error_code ec;
  std::filesystem::directory_iterator it(carpeta.empty() ? "." : carpeta, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    std::error_code ec2;
    if (!it->is_regular_file(ec2)) continue;
    std::string n = it->path().filename().string();
    // A listing's name ends in ASCII ".l??", so it matches "*.l??" ignoring
    // case as ListaSinMayusculas would.
    if (EsNombreListado(n)) {
      std::string clave = MinusculasNombre(n);
      claves.emplace_back(std::move(clave), std::move(n));
      continue;
    }
    if (n.size() != general.size() && n.size() != txt.size()) continue;
    const std::string clave = MinusculasNombre(n);
    const bool es_general = clave == general;
    std::string* real = es_general ? &r.general : clave == txt ? &r.general_txt : nullptr;
    if (!real) continue;
    // The exact name first, as BuscaSinMayusculas takes it.
    const std::string_view propio = es_general ? kListadoGeneral : "listado.txt";
    if (*real == propio) continue;
    if (n == propio || real->empty() || n < *real) *real = std::move(n);
  }
  std::sort(claves.begin(), claves.end());
  r.listados.reserve(claves.size());
  for (auto& c : claves) r.listados.push_back(std::move(c.second));
  return r;
}

ListadoGeneral ComponeListadoGeneral(const std::string& carpeta,
                                     const std::vector<std::string>& archivos, int ehe,
                                     const std::string& fecha,
                                     const std::atomic<bool>* cancelar) {
  ListadoGeneral r;
  ListadoRtf l;
  l.Linea("Tit1", "Programa: Zelvarin 4")
      .Linea("Tit3", Msg(239))
      .Linea("Tit2", Msg(240))
      .Linea("Tit3", Msg(241))
      .Linea("Tit3", Msg(242))
      .Texto("\\par")
      .Linea("Tit2", Msg(1321))
      .Linea("Tit3", ehe == 1998 ? "EHE-98" : "EHE-08")
      .Linea("Tit3", Msg(1313))
      .Linea("Tit3", Msg(1314))
      .Linea("Tit3", Msg(1315))
      .Linea("Tit3", Msg(1316))
      .Linea("Tit3", Msg(1317))
      .Linea("Tit3", Msg(1318))
      .Linea("Tit3", Msg(1319))
      .Linea("Tit3", Msg(1320))
      .Texto("\\par")
      .Linea("Tit3", Msg(243) + " " + fecha)
      .Texto(kTresPar);

  // The listings go in as they are on disk, already Windows-1252 and
  // CR LF: at a large work's thousands of them, converting every line to
  // UTF-8 and back took longer than reading them.
  // Reserved at once at the listings' whole size: grown as it fills, the
  // string of a large work's tens of megabytes was copied again and again.
  // (Each listing gains its closing paragraphs; the end page is short.)
  const std::vector<VistaArchivo> vistas = MiraArchivos(carpeta, archivos);
  size_t total = 0;
  for (const VistaArchivo& v : vistas) total += v.tamano;
  r.bytes = l.Bytes();
  r.bytes.reserve(r.bytes.size() + total + 16 * archivos.size() + 4096);
  std::string sufijo_anterior, segunda_anterior;
  std::vector<std::string_view> lineas;
  for (size_t k = 0; k < archivos.size(); ++k) {
    const std::string& archivo = archivos[k];
    if (cancelar && cancelar->load(std::memory_order_relaxed)) {
      r.cancelado = true;
      return r;
    }
    if (vistas[k].especial) {
      r.omitidos.push_back({archivo, Omision::Ilegible});
      continue;
    }
    std::string datos;
    try {
      datos = LeeArchivo(UneRuta(carpeta, archivo), kMaxListado);
    } catch (const AppError& e) {
      r.omitidos.push_back({archivo, e.number() == err::FileNotFound ? Omision::Desaparecido
                                                                     : Omision::Ilegible});
      continue;
    }
    if (const std::optional<PiezaListado> pieza = LeePieza(datos)) {
      if (pieza->estado != PiezaListado::Vale) {
        r.omitidos.push_back({archivo, pieza->estado == PiezaListado::Vacio ? Omision::Vacio
                                                                          : Omision::NoEsListado});
        continue;
      }
      const std::string sufijo = Mayusculas(Cola(archivo, 2));
      const bool misma_serie = sufijo == sufijo_anterior && pieza->segunda != "}" &&
                               !pieza->segunda.empty() && pieza->segunda == segunda_anterior;
      sufijo_anterior = sufijo;
      segunda_anterior = std::string(pieza->segunda);
      AnadePieza(r.bytes, datos, *pieza, misma_serie ? pieza->linea2 : pieza->linea1);
      r.bytes += kTresPar;
      r.bytes += "\r\n";
      continue;
    }
    DivideLineas(datos, lineas);
    if (lineas.empty()) {
      r.omitidos.push_back({archivo, Omision::Vacio});
      continue;
    }
    if (lineas[0].compare(0, kCabeceraPropia.size(), kCabeceraPropia) != 0) {
      r.omitidos.push_back({archivo, Omision::NoEsListado});
      continue;
    }
    Llaves llaves;
    size_t en_cuerpo = 0;
    for (size_t i = 0; i < lineas.size(); ++i) {
      if (i > 0 && lineas[i] == "}") continue;
      llaves.Cuenta(lineas[i]);
      if (i > 0) ++en_cuerpo;
    }
    if (llaves.roto || llaves.profundidad != 1) {
      r.omitidos.push_back({archivo, Omision::NoEsListado});
      continue;
    }
    if (en_cuerpo == 0) {
      r.omitidos.push_back({archivo, Omision::Vacio});
      continue;
    }
    // A run of listings of one type shows the type's heading (the second
    // line of most listings) once. Some kinds open with the element's own
    // title instead (the settlement's "Datos generales: <title>"), so only
    // a second line equal to the one before it is a repeated heading:
    // dropping any other would merge two elements' data under one title.
    const std::string sufijo = Mayusculas(Cola(archivo, 2));
    const std::string_view segunda = lineas.size() > 1 ? lineas[1] : std::string_view();
    const bool misma_serie = sufijo == sufijo_anterior && segunda != "}" && !segunda.empty() &&
                             segunda == segunda_anterior;
    sufijo_anterior = sufijo;
    segunda_anterior = std::string(segunda);
    for (size_t i = misma_serie ? 2 : 1; i < lineas.size(); ++i) {
      if (lineas[i] == "}") continue;
      r.bytes += lineas[i];
      r.bytes += "\r\n";
    }
    r.bytes += kTresPar;
    r.bytes += "\r\n";
  }

  const size_t cabeza = l.Bytes().size();
  l.Linea("Tex1", Msg(244) + " " + fecha)
      .Texto(kTresPar)
      .Linea("Tex1", Msg(245))
      .Texto(std::string(kTresPar) + "}");
  r.bytes += l.Bytes().substr(cabeza);
  return r;
}

std::string FechaHoy() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char b[32];
  std::snprintf(b, sizeof b, "%02d-%02d-%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
  return b;
}

std::string LeyendaSufijos() {
  std::string t = Msg(235);
  std::set<std::string> vistos;
  for (std::size_t i = 0; i < TiposExt.size(); ++i) {
    // The section checker keeps its checks in works of its own.
    if (TiposExt[i].empty() || TiposForm[i].rfind("FRMSECC", 0) == 0) continue;
    if (!vistos.insert(TiposExt[i]).second) continue;
    t += "\r\n" + TiposExt[i] + ": " + TiposNombre[i];
  }
  return t + "\r\n";
}

}  // namespace zv
