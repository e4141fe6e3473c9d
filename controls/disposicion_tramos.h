#pragma once
// The load layout of the beam sketch as numbers: where the load segments,
// their captions, value boxes, point loads and dimension marks stand along
// the span outline, and how high each load block is. Plain arithmetic on
// twips, kept apart from the controls so that a window can test its layout
// without building one; EsquemaViga applies it to its controls.
#include <array>

namespace zv {

// What the layout reads: the chosen number of segments, the typed lengths
// (metres, signs ignored) and the outline's left edge and width in twips.
struct EntradaTramos {
  int tramos = 1;
  double luz = 0, tramo1 = 0, tramo2 = 0;
  double x1 = 0, x0 = 0;
  // Widths of the captions q1=, q2=, q3= (index 1..3): the value box follows
  // its caption.
  std::array<double, 4> ancho_rotulo{};
  // The deep beam's rule: the typed lengths stand (a hidden box counts as
  // it holds), a third stretch starts at 0, and every stretch under 0.12 of
  // the running total is drawn at 0.12 of a total that grows with it.
  bool regla_pared = false;
  // Otherwise a segment shorter than this share of the span is drawn at it
  // (a tenth; the regular timber beam's sketch keeps 0.18 so that its
  // captions fit between the frame's result boxes).
  double fraccion_minima = 0.1;
};

// Positions as the classic single-precision twips: computed in double,
// stored without rounding. Index i of the arrays is segment i (1..3), or
// boundary i - 1 for the point loads and dimension marks (2, 3).
struct DisposicionTramos {
  // False when the span is 0, negative or unreadable: nothing is to change.
  bool aplicable = false;
  int tramos = 1;
  float x2 = 0, x3 = 0, x4 = 0;
  std::array<float, 4> bloque_izq{}, bloque_ancho{};
  std::array<float, 4> rotulo_izq{}, valor_izq{};
  std::array<float, 4> puntual_izq{}, cota_izq{};
  // Dimension line LnH(i) and tick LnO(i) of boundaries 2, 3.
  std::array<float, 4> linea_x1{}, linea_x2{}, oblicua_x1{}, oblicua_x2{};
  // Elements of index i shown (2, 3); the tick at the span's left end.
  std::array<bool, 4> visible{};
  bool oblicua_inicio = false;
};

DisposicionTramos DisponeTramos(const EntradaTramos& e);

// Heights of the blocks q1..q3 (index 1..3) in a band of height alto whose
// base line is base: the largest load fills the band, a zero one is flat.
struct AlturasBloques {
  std::array<float, 4> alto{}, arriba{};
};
AlturasBloques EscalaBloques(double q1, double q2, double q3, double base, double alto);

}  // namespace zv
