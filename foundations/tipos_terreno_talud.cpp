/*
 * Holds the slope window's soil presets in one table, built on first use, and turns a chosen row
 * into the three texts its boxes receive, taking one of the two cohesion columns by the work's
 * unit system.
 */
#include "foundations/tipos_terreno_talud.h"

#include "core/unidades.h"

namespace zv::talud {

// Row order is the list order, so a row's index is the same list index the window passes to
// TextosTipoTerreno.
const std::array<TipoTerrenoTalud, kTiposTerrenoTalud>& TiposTerrenoTalud() {
  // Typical values of each soil for a first estimate; the boxes stay
  // editable for the soil study's own figures.
  static const std::array<TipoTerrenoTalud, kTiposTerrenoTalud> tabla{{
      {"Definir datos...", 0, 0, 0, 0},
      {"Arena", 1700, 0, 0, 30},
      {"Arena limosa", 1900, 0, 0, 30},
      {"Arcilla arenosa blanda", 1700, 2, 20, 20},
      {"Arcilla arenosa dura", 1800, 7.5, 75, 20},
      {"Limos", 1800, 2, 20, 25},
      {"Arcillas blandas", 1800, 1.5, 15, 20},
      {"Arcillas duras", 2100, 2.5, 25, 20},
      {"Marga r\xC3\xADgida", 2300, 25, 250, 20},
      {"Roca meteorizada", 2200, 2, 20, 40},
      {"Roca sana", 2600, 8, 80, 40},
  }};
  return tabla;
}

std::optional<TextosTerrenoTalud> TextosTipoTerreno(int indice, int sistema_unidades) {
  if (indice < 1 || indice >= kTiposTerrenoTalud) return std::nullopt;
  const TipoTerrenoTalud& t = TiposTerrenoTalud()[static_cast<std::size_t>(indice)];
  const double c = sistema_unidades != 0 ? t.cohesion_tecnica : t.cohesion_si;
  // A nil cohesion is written as a literal "0" instead of going through TextoGeneral; for example
  // Arena (index 1) gives "1700", "0" and "30".
  return TextosTerrenoTalud{std::to_string(t.densidad), c == 0 ? "0" : TextoGeneral(c),
                            std::to_string(t.angulo)};
}

}  // namespace zv::talud
