#pragma once
// The listing of a checked rolled-steel beam ("<title>.lLJ"): data, results,
// deflections and warnings, as a sequence of builder lines, and the file
// written from it. Named in the steel namespace: other modules have their
// own beam listings.
#include <optional>
#include <string>
#include <vector>

#include "listing/kit_listado.h"
#include "steel/viga_met_entrada.h"

namespace zv::acero {

// What the listing prints of the window as the user sees it: the title, the
// chosen floor and partition texts and the profile picker's texts. All are
// user or pack texts: the listing makes them safe as RTF.
struct TextosVentanaVigaMet {
  std::string titulo;
  std::string planta;
  std::string particion;
  std::string perfil;  // series: "IPE" .. or "otro"/"xxx" for a typed section
  std::string num;     // "1" or "2"
  std::string tamano;
  std::string canto;   // depth of a typed section, cm
  std::string ancho;   // overall width, cm
};

using LineaListadoMet = listado::Linea;

// The deflection block of a span or a cantilever of length L (m): the
// active, frequent and quasi-permanent deflections in cm with their ratio to
// L, then a line for each one beyond its limit, as the verdict compares it
// (FlechaExcede: the active one against L/n_activa, then L/350 and L/300).
// A zero deflection, or one so small that L is ten million times larger,
// has no ratio but Msg(81).
// The steel joist listing writes its deflections with it too.
void BloqueFlechasMet(std::vector<LineaListadoMet>& lineas, double L, const FlechasMet& f,
                      double n_activa);

// The bending block's lines of a section whose shear cuts its resistance
// (CTE DB SE-A 6.2.8): each support whose resistance with its shear is
// below `Mref`, the section's plain one, and the span's section beside a
// point load (or at its largest moment) when it has one: its abscissa, its
// design moment and its resistance with its shear. The steel joist
// listing writes them too.
struct SeccionVanoConCortante {
  double abscisa = 0, momento = 0, resistente = 0;
};
void LineasFlexionConCortante(listado::Lineas& L, const listado::Unidades& u, double Mref,
                              double M_izq, double M_der,
                              const std::optional<SeccionVanoConCortante>& vano);
// That section of a beam's or a joist's result.
template <class Resultado>
std::optional<SeccionVanoConCortante> SeccionVanoDe(const Resultado& r) {
  if (!r.vano_con_cortante) return std::nullopt;
  return SeccionVanoConCortante{r.AbscisaCortanteVano, r.MomentoSeccionCortante,
                                r.MomentoCortanteVano};
}

// Every line of the listing of a completed check, from "Cabe" to "FinD",
// in the units of `unidades` (the work's unit system: 1 technical, 0 SI),
// so that the printed units match the loads' conversion. Numbers use the
// user's decimal separator. Nothing for a refused check.
std::vector<LineaListadoMet> Listado_vigas(const EntradaVigaMet& e, const ResultadoVigaMet& r,
                                           const TextosVentanaVigaMet& t, int unidades);

// Writes "<carpeta>/<title>.lLJ" at once (atomic replace). A refused check
// writes nothing and leaves an older listing as it was. A failed write asks
// Retry/Cancel; true only when the file was written. A title that cannot be
// a file name raises AppError 52.
bool GrabaListadoVigaMet(const std::string& carpeta_obra, const EntradaVigaMet& e,
                         const ResultadoVigaMet& r, const TextosVentanaVigaMet& t, int unidades);

}  // namespace zv::acero
