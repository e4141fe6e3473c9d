#include "foundations/tipos_terreno_muro.h"

#include "core/numeros.h"

namespace zv::muro_cont {

const std::array<TipoRelleno, kTiposRelleno>& TiposRelleno() {
  static const std::array<TipoRelleno, kTiposRelleno> t{{
      {"Definir datos...", 0, 0},
      {"Grava", 1700, 40},
      {"Arena", 1500, 30},
      {"Cascote ladrillo", 1300, 35},
      {"Tierra vegetal", 1700, 25},
      {"Terrapl\xC3\xA9n", 1700, 30},
      {"Pedrapl\xC3\xA9n", 1800, 40},
      {"Idem Terreno", 0, 0},
  }};
  return t;
}

const std::array<TipoTerrenoCimentacion, kTiposTerrenoCimentacion>& TiposTerrenoCimentacion() {
  static const std::array<TipoTerrenoCimentacion, kTiposTerrenoCimentacion> t{{
      {"Definir datos...", 0, 0, 0, 0},
      {"Arenas", 1800, 0, 0, 32},
      {"Arena limosa", 1800, 0, 0, 30},
      {"Limos", 1900, 10, 100, 25},
      {"Arcilla blanda", 2000, 2.5, 25, 20},
      {"Arcilla dura", 2100, 20, 200, 20},
      {"Roca meteorizada", 2200, 40, 400, 40},
      {"Roca sana", 2600, 80, 800, 40},
  }};
  return t;
}

std::optional<TextosTerreno> TextosRelleno(int indice) {
  if (indice < 1 || indice >= kRellenoIdemTerreno) return std::nullopt;
  const TipoRelleno& r = TiposRelleno()[static_cast<size_t>(indice)];
  return TextosTerreno{FormatoEntero(r.densidad), "0", FormatoEntero(r.angulo)};
}

std::optional<TextosTerreno> TextosTerrenoCimentacion(int indice, int sistema_unidades) {
  if (indice < 1 || indice >= kTiposTerrenoCimentacion) return std::nullopt;
  const TipoTerrenoCimentacion& t = TiposTerrenoCimentacion()[static_cast<size_t>(indice)];
  const double c = sistema_unidades == 1 ? t.cohesion_tecnica : t.cohesion_si;
  return TextosTerreno{FormatoEntero(t.densidad), FormatoLibreUsuario(c), FormatoEntero(t.angulo)};
}

}  // namespace zv::muro_cont
