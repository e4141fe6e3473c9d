#pragma once
// The listing of a checked timber beam ("<title>.lMB"): data, bending,
// shear, deflections, fire and warnings, as builder lines, and the file
// written from them.
#include <string>
#include <vector>

#include "listing/kit_listado.h"
#include "timber/viga_madera_entrada.h"

namespace zv {

// What the listing prints of the window as the user sees it. User and pack
// texts; the listing makes them safe as RTF.
struct TextosVentanaVigaMadera {
  std::string titulo;
  std::string planta;          // the floor entry
  std::string particion;       // "Tabiques", "Tab. frágil", "Ninguna"
  std::string clase_servicio;  // the service-class entry at the resolved index ("Clase 2")
  std::string carga_compartida;  // the load-sharing entry
  std::string tramo;           // caption of the span situation
};

// Every line, from "Cabe" to "FinD", of a completed check. The strength
// class prints by its resolved index, so "Idem gral." never shows.
std::vector<listado::Linea> ListadoVigaMadera(const EntradaVigaMadera& e,
                                              const ResultadoVigaMadera& r,
                                              const TextosVentanaVigaMadera& t, int unidades);

// Writes "<carpeta>/<title>.lMB" at once (atomic replace); a refused check
// writes nothing. True only when written. A title that cannot be a file name
// raises AppError 52.
bool GrabaListadoVigaMadera(const std::string& carpeta_obra, const EntradaVigaMadera& e,
                            const ResultadoVigaMadera& r,
                            const TextosVentanaVigaMadera& t, int unidades);

}  // namespace zv
