#pragma once
// The system-information part of the error report: system, processor,
// memory and the disk that holds the report folder.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

struct DatosSistema {
  std::string so;            // "Debian GNU/Linux 12 (bookworm)"
  std::string version;       // kernel major.minor: "6.1"
  std::string build;         // kernel release
  std::string csd;           // kernel version text
  std::string cpu;           // model name
  std::optional<long> ncpu;
  std::optional<std::uint64_t> mem_total_kb, mem_libre_kb, swap_total_kb, swap_libre_kb;
  std::string tipo_disco;    // "Disco duro", "Disco de red", "Disco RAM", "CD-ROM" or ""
  std::optional<std::int64_t> serie;
  std::string sistema_archivos;
  std::optional<std::uint64_t> libre_kb;
};

// The report text: four sections, each opened by CR LF, 12 hyphens and
// CR LF; items separated by CR LF. A figure not known is left empty.
std::string TextoInfoSistema(const DatosSistema& d);

// What the machine says now; carpeta is the report folder (its nearest
// existing ancestor is looked at when it does not exist yet).
DatosSistema LeeDatosSistema(const std::string& carpeta);

std::string InfoSistema(const std::string& carpeta);

// Helpers over the texts of the system files, exposed for tests.
std::string NombreSistema(std::string_view os_release);    // PRETTY_NAME, unquoted
std::string ModeloCpu(std::string_view cpuinfo);           // first "model name"
std::optional<std::uint64_t> CampoMeminfo(std::string_view meminfo, std::string_view campo);
std::string VersionNucleo(std::string_view release);       // "6.1.0-18-amd64" -> "6.1"
// Mount point and file-system type of the mount holding ruta (an absolute,
// resolved path): the longest mount point that is a prefix of it.
struct Montaje {
  std::string punto;
  std::string tipo;
};
std::optional<Montaje> MontajeDe(std::string_view mounts, const std::string& ruta);
std::string TipoDisco(const std::string& tipo_fs);
// At least four digits, thousands grouped with sep: 5 -> "0.005".
std::string FormatoMiles(std::uint64_t v, char sep);

}  // namespace zv
