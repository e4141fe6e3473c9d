#pragma once
// The stair window's pictures as lines in the picture's own twips: the
// elevation of each layout (the slab's centre line, thick, and the level
// lines of its supports) and the small pictures of the support options.
#include <string>
#include <vector>

namespace zv {

struct TrazoEscalera {
  int x1, y1, x2, y2;
  bool losa;  // a slab segment (drawn thick), else a thin line
};

// dibujo: "1".."4" the layouts' elevations (a panel of 5700 x 6900
// twips, the drawing in its upper 3300); "apoyo0".."apoyo2" a pin,
// continuity, a fixed end; "libre" a free end; "colgado" the hanger.
// Anything else draws nothing. Every line lies inside ancho x alto.
std::vector<TrazoEscalera> DibujoEscalera(const std::string& dibujo, int ancho, int alto);

}  // namespace zv
