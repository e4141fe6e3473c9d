#pragma once
// The soil-type presets of the slope window, also offered by the basement
// and anchored wall windows (same items, same values): what choosing each
// writes into the density, cohesion and friction-angle boxes.
#include <array>
#include <optional>
#include <string>

namespace zv::talud {

struct TipoTerrenoTalud {
  const char* nombre;      // the list item (Windows-1252 text of the pack is in LngForms)
  int densidad;            // kg/m3
  double cohesion_tecnica; // t/m2
  double cohesion_si;      // kN/m2
  int angulo;              // internal friction angle, degrees
};

// Index 0 ("Definir datos...") writes nothing; indices 1..10 are soils.
inline constexpr int kTiposTerrenoTalud = 11;
const std::array<TipoTerrenoTalud, kTiposTerrenoTalud>& TiposTerrenoTalud();

// The texts a preset writes, in the work's unit system (1 technical, any
// other value SI): density and angle as whole numbers, the cohesion "0"
// when nil, else in the user's number format ("7,5"). Nothing for index 0
// and any index outside 1..10.
struct TextosTerrenoTalud {
  std::string densidad, cohesion, angulo;
};
std::optional<TextosTerrenoTalud> TextosTipoTerreno(int indice, int sistema_unidades);

}  // namespace zv::talud
