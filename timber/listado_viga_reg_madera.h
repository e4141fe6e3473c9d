#pragma once
// The listing of a checked regular timber beam ("<title>.lMR"): data, the
// design forces from the frame, bending, shear, deflections, fire and
// warnings, as builder lines, and the file written from them.
#include <string>
#include <vector>

#include "listing/kit_listado.h"
#include "timber/calc_viga_reg_madera.h"

namespace zv {

// What the listing prints of the window as the user sees it. User and pack
// texts; the listing makes them safe as RTF.
struct TextosVentanaVigaRegMadera {
  std::string titulo;
  std::string planta;          // the floor entry
  std::string particion;       // "Tabiques", "Tab. frágil", "Ninguna"
  std::string clase_servicio;  // the service-class entry at the resolved index
};

// Every line, from "Cabe" to "FinD", of a completed check. The strength
// class prints by its resolved index, so "Idem gral." never shows; the
// line load as typed (0 for an empty box).
std::vector<listado::Linea> ListadoVigaRegMadera(const EntradaVigaRegMadera& e,
                                                 const ResultadoVigaRegMadera& r,
                                                 const TextosVentanaVigaRegMadera& t,
                                                 int unidades);

// Writes `ruta` at once (atomic replace); a refused check writes nothing.
// True only when written.
bool GrabaListadoVigaRegMadera(const std::string& ruta, const EntradaVigaRegMadera& e,
                               const ResultadoVigaRegMadera& r,
                               const TextosVentanaVigaRegMadera& t, int unidades);

}  // namespace zv
