#pragma once
// The plan sketch of the isolated-footing window: four footings in a two by
// two grid (upper left the corner footing, lower left the edge footing,
// lower right the centred one, upper right a fourth), their columns, the
// centring beams and the dimension lines of the beams' lengths, in twips of
// the sketch. The outline of a footing follows the proportion of its two
// sides; the rule is a pure function of the design outline.
#include <array>
#include <optional>

#include "core/formulario.h"

namespace zv::zapata {

struct Contorno {
  int left = 0, width = 0, top = 0, height = 0;
};

// The design outlines of ShZap(0..3): corner, fourth, edge, centred.
const std::array<Contorno, 4>& ContornosDiseno();

// The outline of a footing with sides `lado_x` by `lado_y` drawn from its
// design outline: square while the sides differ by less than 5 %, else 140
// twips longer in its longer direction and 140 shorter in the other. The
// side weights (a, b, c, d) say how the step s (70, 0 or -70 twips) moves
// left, width, top and height: left - a s, width + (a + b) s, top + c s,
// height - (c + d) s. Nothing unless both sides are above 0.
struct PesosContorno {
  int a = 0, b = 0, c = 0, d = 0;
};
std::optional<Contorno> ContornoZapata(const Contorno& diseno, PesosContorno pesos, double lado_x,
                                       double lado_y);

// Which outline and which pair of TxDimZap boxes a side box i (0..5)
// belongs to: 0, 1 the centred footing, ShZap(3), weights (1, 1, 1, 1);
// 2, 3 the edge footing, ShZap(2), (0, 2, 1, 1), its left side kept; 4, 5
// the corner footing, ShZap(0), (0, 2, 0, 2), its left and top sides kept.
struct LadosContorno {
  int caja_x = 0, caja_y = 0, forma = 0;
  PesosContorno pesos;
};
std::optional<LadosContorno> LadosDeCaja(int i);

// The shapes, lines and option captions of the sketch inside the
// LienzoFormas `lienzo`: ShZap(0..3), Shpi(0..3), ShVigCen(0..7),
// LnCota(0..9) and the axis sign.
void DeclaraPlanoZapatas(Formulario& f, const std::string& lienzo);

// Lays the beams' dimension lines for a position (1 edge, 2 corner): the
// edge footing's beam along X takes LnCota(0..4) below the plan; the
// corner's beams along X and Y take LnCota(0..4) above it and LnCota(5..9)
// on its left.
void SituaCotasPlano(Formulario& f, int posicion);

}  // namespace zv::zapata
