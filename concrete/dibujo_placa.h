#pragma once
// The line drawings of the two-way slab windows: the three plans of the
// column position (PctFRPlan), the plan key (Picture3), the two rib
// sections (PtFor) and the four band elevations (PctViga). Plain
// primitives in the picture's own twips; a Qt widget paints them, the
// window's boxes stand on top.
#include <vector>

namespace zv::placa {

enum DibujoPlacaId {
  kDibujoPlanCentro = 0,   // PctFRPlan(0)
  kDibujoPlanBorde = 1,    // PctFRPlan(1)
  kDibujoPlanEsquina = 2,  // PctFRPlan(2)
  kDibujoClave = 3,        // the plan key: the three positions in a floor
  kDibujoSeccionRecuperable = 4,  // PtFor(0): tapered ribs, open voids
  kDibujoSeccionPerdido = 5,      // PtFor(1): straight ribs over lost blocks
  kDibujoBandaSoportes = 6,       // a column band between two columns
  kDibujoBandaCentral = 7,        // a central band between two column bands
};

struct TrazoPlaca {
  enum Tipo { Linea, Rectangulo } tipo = Linea;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // twips from the picture's top left
  bool relleno = false;                // concrete cut or a column (grey)
  bool discontinua = false;            // a band limit or a neighbouring panel
};

// The strokes of drawing `dibujo` in a box of ancho x alto twips; nothing
// for any other number. Every stroke lies inside the box.
std::vector<TrazoPlaca> DibujoPlaca(int dibujo, int ancho, int alto);

// Where the span boxes stand on a plan (fractions of the plan's width and
// height, their top left): span X, span Y, cantilever X, cantilever Y.
struct SitioCaja {
  double x = 0, y = 0;
};
SitioCaja SitioCajaPlan(int caja);  // 0 span X, 1 span Y, 2 cantilever X, 3 cantilever Y

// Half the width of the column bands a plan draws (a fraction of the plan's
// width): a quarter of its shorter drawn span, as the check takes them.
double AnchoBandaPlan(int posicion);

}  // namespace zv::placa
