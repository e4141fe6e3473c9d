#pragma once
// The force a column brings into its drop panel: the chosen level's loads
// over the tributary area of the column (half of each span round it, the
// whole of a cantilever), plus the factored enclosure on the free edges of
// an edge or corner column, raised to the continuous slab's reaction each
// way, and the unbalanced moments of the end spans. A pure function;
// the drop-panel window calls it whenever the floor, a span, the enclosure
// or the position changes, and before it calculates.
#include "core/datos_planta.h"

namespace zv::punz {

struct EntradaCargasAbaco {
  int posicion = 1;  // 1 centre, 2 edge, 3 corner
  // Spans (m): at an edge LuzX1 is the cantilever, at a corner LuzX1 (in
  // X) and LuzY2 (in Y).
  double LuzX1 = 0, LuzX2 = 0, LuzY1 = 0, LuzY2 = 0;
  double GammaG = 0, GammaQ = 0;
  double cerramiento = 0;  // enclosure line load on the free edges, unfactored (t/m)
  DatosPlanta planta;      // the level the drop panel belongs to
};

struct CargasAbaco {
  // The level's loads (t/m2): the partitions always count as variable,
  // and only this level counts (no sum over the floors above).
  double CargaPerm = 0, CargaVar = 0;
  double w = 0;                 // factored surface load (t/m2)
  double CargaCerramiento = 0;  // enclosure carried by the column, unfactored (t)
  double qx = 0, qy = 0;        // strip loads of the end spans (t/m)
  double Md1 = 0, Md2 = 0;      // unbalanced moments X and Y (t*m)
  double area = 0;              // tributary area (m2)
  double NdTributario = 0;      // w area + GammaG CargaCerramiento (t)
  // The continuous slab's reaction over that share each way
  // (CoefReaccionPilarLosa), and whether the far supports fixed govern.
  double kX = 1, kY = 1;
  bool empotrado = false;
  double Nd = 0;                // column force: NdTributario max(kX, kY) (t)
};

CargasAbaco CalCargasAbaco(const EntradaCargasAbaco& e);

}  // namespace zv::punz
