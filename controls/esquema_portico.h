#pragma once
// The plan scheme of the regular-beam windows (concrete, timber,
// rehabilitation): a small plan of a regular grid in which the user picks
// one of nine beams, types the portal spans and the slab spans and chooses
// how many of each the building has. From the host window's scheme boxes
// the pass corrects a choice the counts make impossible, tells the drawing
// what to show, hands the chosen span, the cantilevers and the slab spans
// to the beam elevation, and derives the unfactored loads of the chosen beam
// from the floor's area load and the perimeter enclosure by tributary
// widths, a continuous slab's lines never below the slab's statics. A pure
// function of what the host reads; the host writes the result into its
// controls and paints the plan from it.
#include <array>
#include <string>

namespace zv {

struct EntradaEsquemaPortico {
  int opcion = 0;          // optViga(k) ticked, 0..8 (-1 none)
  int lista_portico = 0;   // cmbTrPort: ">3", "3", "2", "1" (-1 none)
  int lista_forjado = 0;   // cmbTrForj: ">2", "2", "1" (-1 none)
  // txtCotHz: 0 left cantilever, 1..4 portal spans, 5 right cantilever;
  // txtCotVert: 0 slab cantilever strip, 1..3 slab spans (m, as typed).
  std::array<std::string, 6> cot_hz{"1.10", "6.00", "6.00", "6.00", "6.00", "1.10"};
  std::array<std::string, 4> cot_vert{"1.00", "5.00", "5.00", "5.00"};
  double carga_perm = 0, carga_var = 0;  // area loads of the chosen floor (t/m2)
  double cerramiento = 0;                // perimeter enclosure (kg/m, technical)
  bool cargando = false;                 // a window being filled keeps its load boxes
};

// Row and column of a beam choice (1..3 each).
inline int ColumnaOpcionViga(int k) { return k % 3 + 1; }
inline int FilaOpcionViga(int k) { return (k + 3) / 3; }

struct ResultadoEsquemaPortico {
  // False when a list has no chosen item: nothing past the choice's colours.
  bool completo = false;
  int opcion = 0, columna = 1, fila = 1;  // after the corrections
  int n = 4, m = 3;                       // portal and slab spans as drawn
  // Drawing: the portal goes on beyond the last span (n = 4: the right
  // slab edge dotted, no right cantilever box), the three cantilevers shown.
  bool portico_continua = true;
  bool vuelo_izq = false, vuelo_der = false, vuelo_vert = false;
  // Left edges / top of the two covering panels and the slab's left edge
  // (twips inside the scheme's frame).
  int panel_derecho_x = 0, panel_inferior_y = 0, borde_forjado_x = 0;
  // What the beam elevation receives: TxCota(0), (1), (4) as typed, (5),
  // (6) the slab spans on either side as plain number text; the end boxes
  // (0 free, 1 a span continues, 2 cantilever).
  std::string TxCota0, TxCota1, TxCota4, TxCota5, TxCota6;
  int ChVigIzq = 0, ChVigDer = 0;
  // The loads, when derived (not while the window is being filled): K the
  // line load (t/m), G the enclosure's point load (t). Where a divisor of
  // the tributary rule is 0 (a slab span of 0, no area load) the value is 0.
  bool cargas = false;
  float K = 0, G = 0;
};

ResultadoEsquemaPortico ActualizaEsquema(const EntradaEsquemaPortico& e);

// Positions of the drawing (twips): the right panel's left edge for 1..4
// portal spans, the bottom panel's top for 1..3 slab spans, and the slab's
// left edge with and without a left cantilever.
inline constexpr std::array<int, 4> kEsquemaPanelDerecho{1830, 2625, 3405, 3885};
inline constexpr std::array<int, 3> kEsquemaPanelInferior{1455, 2145, 2490};
inline constexpr int kEsquemaBordeConVuelo = 555, kEsquemaBordeSinVuelo = 840;

}  // namespace zv
