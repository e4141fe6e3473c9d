#pragma once
// The listing of a checked continuous beam ("<title>.lHJ"): data, results
// and warnings, as a sequence of builder lines, and the file written from it.
#include <string>
#include <vector>

#include "concrete/viga_entrada.h"
#include "listing/kit_listado.h"

namespace zv {

// What the listing prints of the beam window as the user sees it: the title
// and the texts of its combo boxes (the floor from the building data, the
// partitions, the exposure classes and, for EHE-08, the cement). All are
// user or pack texts: the listing makes them safe as RTF.
struct TextosVentanaViga {
  std::string titulo;
  std::string planta;
  std::string particion;
  std::string ambiente_general;
  std::string ambiente_especifico;  // printed only when a specific class is chosen
  std::string cemento;
};

using LineaListadoViga = listado::Linea;

// Every line of the listing of a completed check, from "Cabe" to "FinD".
// Prints the units of `unidades` (the work's unit system), so that they
// always match the loads' conversion, without touching the builder's global
// unit texts. Numbers use
// the user's decimal separator, except the concrete strength (always '.').
std::vector<LineaListadoViga> Listado_vigas(const EntradaViga& e, const DatosPlanta& obra,
                                            const ResultadoViga& r, const TextosVentanaViga& t,
                                            int ehe, int unidades);

// Writes "<carpeta>/<title>.lHJ" at once (atomic replace). A refused check
// writes nothing and leaves an older listing as it was. A failed write asks
// Retry/Cancel; true only when the file was written. A title that cannot be
// a file name raises AppError 52.
bool GrabaListadoViga(const std::string& carpeta_obra, const EntradaViga& e,
                      const DatosPlanta& obra, const ResultadoViga& r,
                      const TextosVentanaViga& t, int ehe, int unidades);

}  // namespace zv
