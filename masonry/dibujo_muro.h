#pragma once
// The small sketches of the load-bearing wall window, made of shape and line
// controls (controls/formas_dibujo.h) in twips of their pictures: the pier in
// plan between its two optional openings and the bracing walls, the four
// details of the node at the head of the wall, and the floor spans.
//   DeclaraPlantaMuro(f);               // each right after its picture, so
//   DeclaraNudoMuro(f, n);              // that the picture's boxes lie on top
//   DeclaraTramosMuro(f, i);
//   DibujaPlantaMuro(f, true, false);   // after a Click of CheckS / CheckI
#include "core/formulario.h"

namespace zv {

// Plan (PctPlanta, drawn in "PlantaDib"): the bracing walls at y 200 and
// 2000, the pier's ends at the openings' edges y 700 and 1500, the wall
// between x 1000 and 1200.
inline constexpr int kPlantaArrS = 200, kPlantaArrI = 2000;
inline constexpr int kPlantaHuecoS = 700, kPlantaHuecoI = 1500;
inline constexpr int kPlantaCotaHuecos = 850;   // x of the openings' and pier's dimension line
inline constexpr int kPlantaCotaCarga = 1350;   // x of the loaded width's (dashed) line
inline constexpr int kPlantaCotaArr = 2450;     // x of the bracing distance's line

void DeclaraPlantaMuro(Formulario& f);
void DeclaraNudoMuro(Formulario& f, int n);
void DeclaraTramosMuro(Formulario& f, int i);

// The wall shape ends at the opening's edge on a side with an opening and at
// the bracing wall on a side without; each opening's dimension line and box
// show only with the opening; the pier's with either; the loaded width runs
// from the middle of each opening (or the pier's end) and the boxes sit on
// the middle of their lines.
void DibujaPlantaMuro(Formulario& f, bool superior, bool inferior);

}  // namespace zv
