#pragma once
// The listings of the soil bearing window ("<title>.lCS"): the soil listing
// (bearing formula, its factors, the service block while ticked, results
// and warnings) and the rock listing. Both print the window's boxes: as
// typed, or read and written with two decimals.
#include <map>
#include <string>
#include <vector>

#include "listing/kit_listado.h"

namespace zv::suelo {

// The window's box texts by control name (txtTitulo, Text3, txtNc, ...).
using CajasSuelo = std::map<std::string, std::string>;
// The boxes the listings read, by name.
const std::vector<std::string>& CajasDelListado();

std::vector<listado::Linea> ListadoSuelo(const CajasSuelo& c, bool servicio,
                                         const std::vector<std::string>& avisos);
std::vector<listado::Linea> ListadoRoca(const CajasSuelo& c);

}  // namespace zv::suelo
