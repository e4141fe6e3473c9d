#pragma once
// The stitching bars of the interface-shear window's joint drawing: up to
// five lines across the joint from the left edge of the body, as many as
// fit one every 1/n of its width with n = 100 / spacing (halves to even,
// 2 to 5), the last on the right edge when it falls there, each leaning at
// the bars' angle to the joint and upright above 89 degrees.
//   auto l = LineasCosido(left, ancho, alto, separacion, angulo);
//   if (l) for (int i = 0; i < 5; ++i) { (*l)[i].visible, (*l)[i].x1, (*l)[i].x2 }
#include <array>
#include <optional>

namespace zv {

struct LineaCosido {
  bool visible = false;
  double x1 = 0, x2 = 0;  // bottom and top ends, in the drawing's units
};

// `left`, `ancho`: the body the bars cross; `alto`: the height the lines
// span; `separacion` (cm) and `angulo` (degrees) as the boxes read. Nothing
// when they give no drawing (no number, a spacing or an angle not above
// zero): the last drawing stays.
std::optional<std::array<LineaCosido, 5>> LineasCosido(double left, double ancho, double alto,
                                                       std::optional<double> separacion,
                                                       std::optional<double> angulo);

}  // namespace zv
