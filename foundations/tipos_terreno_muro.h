#pragma once
// The soil presets of the retaining wall window: the backfill behind the
// wall (also the basement wall window's) and the soil under its footing.
// What choosing each writes into the density, friction-angle and cohesion
// boxes.
#include <array>
#include <optional>
#include <string>

namespace zv::muro_cont {

// Backfill: index 0 ("Definir datos...") writes nothing, 1..6 a fill of nil
// cohesion, 7 ("Idem Terreno") copies the foundation soil's boxes.
struct TipoRelleno {
  const char* nombre;  // the list item
  int densidad;        // kg/m3
  int angulo;          // internal friction angle, degrees
};
inline constexpr int kTiposRelleno = 8;
inline constexpr int kRellenoIdemTerreno = 7;
const std::array<TipoRelleno, kTiposRelleno>& TiposRelleno();

// Foundation soil: index 0 ("Definir datos...") writes nothing.
struct TipoTerrenoCimentacion {
  const char* nombre;
  int densidad;             // kg/m3
  double cohesion_tecnica;  // t/m2
  double cohesion_si;       // kN/m2
  int angulo;               // degrees
};
inline constexpr int kTiposTerrenoCimentacion = 8;
const std::array<TipoTerrenoCimentacion, kTiposTerrenoCimentacion>& TiposTerrenoCimentacion();

// The texts a preset writes, in the work's unit system (1 technical, any
// other SI): density and angle whole, the cohesion as a plain number in the
// user's format. Nothing for index 0, "Idem Terreno" and indices outside the
// table.
struct TextosTerreno {
  std::string densidad, cohesion, angulo;
};
std::optional<TextosTerreno> TextosRelleno(int indice);
std::optional<TextosTerreno> TextosTerrenoCimentacion(int indice, int sistema_unidades);

}  // namespace zv::muro_cont
