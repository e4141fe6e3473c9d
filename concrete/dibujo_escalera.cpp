#include "concrete/dibujo_escalera.h"

#include <algorithm>

namespace zv {

namespace {

using EscTrazos = std::vector<TrazoEscalera>;

void EscLosa(EscTrazos& v, std::initializer_list<std::pair<int, int>> puntos) {
  const std::pair<int, int>* ant = nullptr;
  for (const auto& p : puntos) {
    if (ant) v.push_back({ant->first, ant->second, p.first, p.second, true});
    ant = &p;
  }
}

// A wall hatch at an end: a vertical line and three ticks behind it.
void EscMuro(EscTrazos& v, int x, int y, int lado) {
  v.push_back({x, y - 300, x, y + 300, false});
  for (int k = -1; k <= 1; ++k) v.push_back({x, y + 200 * k, x + lado * 150, y + 200 * k - 120, false});
}

}  // namespace

std::vector<TrazoEscalera> DibujoEscalera(const std::string& dibujo, int ancho, int alto) {
  EscTrazos v;
  if (dibujo == "1") {
    EscLosa(v, {{700, 900}, {1900, 900}, {4000, 2700}, {5000, 2700}});
    EscMuro(v, 700, 900, -1);
    EscMuro(v, 5000, 2700, 1);
  } else if (dibujo == "2") {
    EscLosa(v, {{700, 700}, {1700, 700}, {3700, 1700}, {4880, 1700}});
    EscLosa(v, {{3700, 1700}, {1700, 2700}, {700, 2700}});
    EscMuro(v, 700, 700, -1);
    EscMuro(v, 700, 2700, -1);
  } else if (dibujo == "3") {
    EscLosa(v, {{700, 1000}, {5000, 2600}});
    EscMuro(v, 700, 1000, -1);
    EscMuro(v, 5000, 2600, 1);
  } else if (dibujo == "4") {
    EscLosa(v, {{700, 700}, {2300, 1700}, {3400, 1700}, {5000, 2700}});
    EscMuro(v, 700, 700, -1);
    EscMuro(v, 5000, 2700, 1);
  } else if (dibujo == "apoyo0") {
    // A pin: a triangle on its base line.
    const int cx = ancho / 2, top = alto / 4, base = alto * 3 / 4;
    v.push_back({cx, top, cx - ancho / 3, base, false});
    v.push_back({cx, top, cx + ancho / 3, base, false});
    v.push_back({cx - ancho / 3, base, cx + ancho / 3, base, false});
    v.push_back({ancho / 8, base + 60, ancho * 7 / 8, base + 60, false});
  } else if (dibujo == "apoyo1" || dibujo == "apoyo2") {
    // Continuity carries on as a slab; a fixed end is a hatched wall.
    const int cy = alto / 2;
    v.push_back({0, cy, ancho / 2, cy, true});
    if (dibujo == "apoyo1") {
      v.push_back({ancho / 2, cy, ancho - 30, cy, false});
    } else {
      v.push_back({ancho / 2, alto / 6, ancho / 2, alto * 5 / 6, false});
      for (int k = 0; k < 4; ++k) {
        const int y = alto / 6 + k * alto / 6;
        v.push_back({ancho / 2, y, std::min(ancho - 30, ancho / 2 + 120), y + 120, false});
      }
    }
  } else if (dibujo == "libre") {
    v.push_back({0, alto / 2, ancho / 2, alto / 2, true});
  } else if (dibujo == "colgado") {
    v.push_back({ancho / 2, 0, ancho / 2, alto, false});
  }
  for (TrazoEscalera& t : v) {
    t.x1 = std::clamp(t.x1, 0, ancho);
    t.x2 = std::clamp(t.x2, 0, ancho);
    t.y1 = std::clamp(t.y1, 0, alto);
    t.y2 = std::clamp(t.y2, 0, alto);
  }
  return v;
}

}  // namespace zv
