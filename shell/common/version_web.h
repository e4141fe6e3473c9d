#pragma once
// The version text of the update server and its comparison with the
// program's version. Four lines, each "label value": the product word
// "Zelvarin" (case counts), the major version, the minor version (two
// digits: 16 is .16) and the installer's address.
#include <optional>
#include <string>
#include <string_view>

#include "shell/common/estado_programa.h"  // ActualizacionPendiente

namespace zv {


struct VersionWeb {
  int mayor = 0;
  int menor = 0;
  std::string instalador;  // second word of the fourth line, as given
  // major + minor/100 with two decimals and a point: "4.16", "4.02".
  std::string Texto() const;
};

// Removes one CR at the start and one at the end.
std::string LimpiaCh13(std::string texto);

// Reads a version text (Windows-1252 bytes). Lines end with LF or CR LF;
// blank lines are skipped wherever they stand. Nothing when the first line's
// second word is not the product word (palabra: "Zelvarin", "Talmor"), or
// when a version is not a whole number in a plausible range.
std::optional<VersionWeb> LeeVersionWeb(std::string_view bytes,
                                        const std::string& palabra = "Zelvarin");

// Newer when its major is greater, or equal with a greater minor (the
// program's revision plays no part).
bool EsMasNueva(const VersionWeb& v, int mayor, int menor);

// The address of the version text from the lines of "InfoVer": line 1, or
// line 2 in testing mode. Empty (no check) when that line is missing or is
// not an http or https address.
std::string DireccionInfoVer(const std::string& ruta_infover, bool modo_pruebas);

// True for an absolute http:// or https:// address with a host and no
// blanks or control characters.
bool EsDireccionWeb(std::string_view s);

}  // namespace zv
