#include "platform/info_sistema.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

#include "core/ficheros.h"
#include "core/globales.h"

namespace zv {

namespace {

std::string_view Recorta(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The text of a /proc or /etc file; empty when it cannot be read.
std::string Archivo(const char* ruta) {
  try {
    return LeeArchivo(ruta, 4u << 20);
  } catch (const std::exception&) {
    return {};
  }
}

// /proc/self/mounts writes blanks and backslashes in paths as octal escapes.
std::string SinEscapes(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '3') {
      int v = 0;
      bool ok = true;
      for (size_t k = 1; k <= 3; ++k) {
        char c = s[i + k];
        if (c < '0' || c > '7') ok = false;
        v = v * 8 + (c - '0');
      }
      if (ok) {
        out += static_cast<char>(v);
        i += 3;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

std::vector<std::string_view> Campos(std::string_view linea) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < linea.size()) {
    while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t')) ++i;
    size_t j = i;
    while (j < linea.size() && linea[j] != ' ' && linea[j] != '\t') ++j;
    if (j > i) out.push_back(linea.substr(i, j - i));
    i = j;
  }
  return out;
}

bool Contiene(const std::string& ruta, const std::string& punto) {
  if (punto == "/") return !ruta.empty() && ruta.front() == '/';
  return ruta.compare(0, punto.size(), punto) == 0 &&
         (ruta.size() == punto.size() || ruta[punto.size()] == '/');
}

// The folder itself, or its nearest ancestor that exists, resolved.
std::string CarpetaExistente(std::string c) {
  for (;;) {
    if (char* r = ::realpath(c.c_str(), nullptr)) {
      std::string s(r);
      std::free(r);
      return s;
    }
    auto p = c.find_last_of('/');
    if (p == std::string::npos || c == "/") return "/";
    c = p == 0 ? "/" : c.substr(0, p);
  }
}

template <class T>
std::string Opcional(const std::optional<T>& v) {
  return v ? std::to_string(*v) : std::string();
}

}  // namespace

std::string FormatoMiles(std::uint64_t v, char sep) {
  std::string d = std::to_string(v);
  if (d.size() < 4) d.insert(0, 4 - d.size(), '0');
  std::string out;
  for (size_t i = 0; i < d.size(); ++i) {
    if (i > 0 && (d.size() - i) % 3 == 0) out += sep;
    out += d[i];
  }
  return out;
}

std::string NombreSistema(std::string_view os_release) {
  for (const std::string& l : DivideLineas(os_release)) {
    std::string_view s = Recorta(l);
    if (s.rfind("PRETTY_NAME=", 0) != 0) continue;
    s.remove_prefix(12);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
      s = s.substr(1, s.size() - 2);
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '\\' && i + 1 < s.size()) ++i;
      out += s[i];
    }
    return out;
  }
  return {};
}

std::string ModeloCpu(std::string_view cpuinfo) {
  for (const std::string& l : DivideLineas(cpuinfo)) {
    auto dp = l.find(':');
    if (dp == std::string::npos) continue;
    if (Recorta(std::string_view(l).substr(0, dp)) == "model name")
      return std::string(Recorta(std::string_view(l).substr(dp + 1)));
  }
  return {};
}

std::optional<std::uint64_t> CampoMeminfo(std::string_view meminfo, std::string_view campo) {
  for (const std::string& l : DivideLineas(meminfo)) {
    auto dp = l.find(':');
    if (dp == std::string::npos || std::string_view(l).substr(0, dp) != campo) continue;
    std::string_view v = Recorta(std::string_view(l).substr(dp + 1));
    std::uint64_t n = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || p == v.data()) return std::nullopt;
    std::string_view unidad = Recorta(std::string_view(p, static_cast<size_t>(v.data() + v.size() - p)));
    if (!unidad.empty() && unidad != "kB") return std::nullopt;
    return n;
  }
  return std::nullopt;
}

std::string VersionNucleo(std::string_view release) {
  size_t i = 0;
  int puntos = 0;
  while (i < release.size()) {
    char c = release[i];
    if (c == '.') {
      if (++puntos == 2) break;
    } else if (c < '0' || c > '9') {
      break;
    }
    ++i;
  }
  std::string_view v = release.substr(0, i);
  if (v.empty() || v.back() == '.' || v.find('.') == std::string_view::npos) return {};
  return std::string(v);
}

std::optional<Montaje> MontajeDe(std::string_view mounts, const std::string& ruta) {
  std::optional<Montaje> mejor;
  for (const std::string& l : DivideLineas(mounts)) {
    auto c = Campos(l);
    if (c.size() < 3) continue;
    std::string punto = SinEscapes(c[1]);
    if (!Contiene(ruta, punto)) continue;
    // Later lines stack over earlier ones at the same mount point.
    if (!mejor || punto.size() >= mejor->punto.size()) mejor = Montaje{punto, std::string(c[2])};
  }
  return mejor;
}

std::string TipoDisco(const std::string& t) {
  static const char* const red[] = {"nfs", "nfs4", "cifs", "smb", "smbfs", "smb3", "9p"};
  static const char* const ram[] = {"tmpfs", "ramfs"};
  static const char* const cd[] = {"iso9660", "udf"};
  static const char* const local[] = {"ext2", "ext3", "ext4", "xfs", "btrfs", "vfat", "exfat",
                                      "ntfs", "ntfs3", "fuseblk", "f2fs", "zfs", "jfs",
                                      "reiserfs", "hfsplus", "msdos", "bcachefs"};
  for (const char* n : red)
    if (t == n) return "Disco de red";
  for (const char* n : ram)
    if (t == n) return "Disco RAM";
  for (const char* n : cd)
    if (t == n) return "CD-ROM";
  for (const char* n : local)
    if (t == n) return "Disco duro";
  return {};
}

DatosSistema LeeDatosSistema(const std::string& carpeta) {
  DatosSistema d;
  d.so = NombreSistema(Archivo("/etc/os-release"));
  if (d.so.empty()) d.so = NombreSistema(Archivo("/usr/lib/os-release"));
  utsname u{};
  if (::uname(&u) == 0) {
    if (d.so.empty()) d.so = u.sysname;
    d.version = VersionNucleo(u.release);
    d.build = u.release;
    d.csd = u.version;
  }
  d.cpu = ModeloCpu(Archivo("/proc/cpuinfo"));
  if (long n = ::sysconf(_SC_NPROCESSORS_ONLN); n > 0) d.ncpu = n;
  const std::string mem = Archivo("/proc/meminfo");
  d.mem_total_kb = CampoMeminfo(mem, "MemTotal");
  d.mem_libre_kb = CampoMeminfo(mem, "MemAvailable");
  d.swap_total_kb = CampoMeminfo(mem, "SwapTotal");
  d.swap_libre_kb = CampoMeminfo(mem, "SwapFree");

  const std::string ruta = CarpetaExistente(carpeta.empty() ? "/" : carpeta);
  if (auto m = MontajeDe(Archivo("/proc/self/mounts"), ruta)) {
    d.sistema_archivos = m->tipo;
    d.tipo_disco = TipoDisco(m->tipo);
  }
  struct statvfs sv {};
  if (::statvfs(ruta.c_str(), &sv) == 0) {
    d.serie = static_cast<std::int64_t>(sv.f_fsid);
    d.libre_kb = static_cast<std::uint64_t>(sv.f_bavail) * sv.f_frsize / 1024u;
  }
  return d;
}

std::string TextoInfoSistema(const DatosSistema& d) {
  const char miles = SepDecimal == "," ? '.' : ',';
  auto kb = [miles](const std::optional<std::uint64_t>& v) {
    return v ? FormatoMiles(*v, miles) : std::string();
  };
  const std::string sep = "\r\n------------\r\n";
  std::string t;
  t += sep;
  t += d.so + "  v" + d.version + "\r\n";
  t += "Build: " + d.build + "\r\n";
  t += "CSDver: " + d.csd;
  t += sep;
  t += "Tipo CPU: " + d.cpu + "\r\n";
  // The count keeps the sign position the report always had.
  t += "Nº de CPUs: " + (d.ncpu ? " " + std::to_string(*d.ncpu) : std::string());
  t += sep;
  t += "Mem.Física Total : " + kb(d.mem_total_kb) + " Kb\r\n";
  t += "Mem.Física Libre : " + kb(d.mem_libre_kb) + " Kb\r\n";
  t += "Mem.Virtual Total: " + kb(d.swap_total_kb) + " Kb\r\n";
  t += "Mem.Virtual Libre: " + kb(d.swap_libre_kb) + " Kb";
  t += sep;
  t += "Tipo: " + d.tipo_disco + "\r\n";
  t += "Numero serie: " + Opcional(d.serie) + "\r\n";
  t += "Etiqueta: \r\n";
  t += "Tipo: " + d.sistema_archivos + "\r\n";
  t += "Libre: " + kb(d.libre_kb) + " Kb";
  return t;
}

std::string InfoSistema(const std::string& carpeta) {
  return TextoInfoSistema(LeeDatosSistema(carpeta));
}

}  // namespace zv
