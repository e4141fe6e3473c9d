#include "concrete/dibujo_placa.h"

#include <algorithm>

namespace zv::placa {

namespace {

// Builds in fractions of the box, so one drawing serves any size.
struct LienzoPlaca {
  int w, h;
  std::vector<TrazoPlaca> v;
  int X(double f) const { return std::clamp(static_cast<int>(f * w), 0, w); }
  int Y(double f) const { return std::clamp(static_cast<int>(f * h), 0, h); }
  void Linea(double x1, double y1, double x2, double y2, bool discontinua = false) {
    v.push_back({TrazoPlaca::Linea, X(x1), Y(y1), X(x2), Y(y2), false, discontinua});
  }
  void Rect(double x1, double y1, double x2, double y2, bool relleno = false) {
    v.push_back({TrazoPlaca::Rectangulo, X(x1), Y(y1), X(x2), Y(y2), relleno, false});
  }
  void Pilar(double x, double y) { Rect(x - 0.03, y - 0.04, x + 0.03, y + 0.04, true); }
  // A dimension line with its end ticks.
  void CotaH(double x1, double x2, double y) {
    Linea(x1, y, x2, y);
    Linea(x1, y - 0.03, x1, y + 0.03);
    Linea(x2, y - 0.03, x2, y + 0.03);
  }
  void CotaV(double x, double y1, double y2) {
    Linea(x, y1, x, y2);
    Linea(x - 0.02, y1, x + 0.02, y1);
    Linea(x - 0.02, y2, x + 0.02, y2);
  }
};

// Where the plan puts the checked column and its neighbours' lines.
struct EjesPlan {
  double cx, cy, x0, y0;
};
EjesPlan EjesDelPlan(int posicion) {
  const bool borde = posicion >= 1, esquina = posicion == 2;
  return {borde ? 0.62 : 0.72, esquina ? 0.55 : 0.7, 0.22, 0.12};
}

}  // namespace

double AnchoBandaPlan(int posicion) {
  const EjesPlan e = EjesDelPlan(posicion);
  return 0.25 * std::min(e.cx - e.x0, e.cy - e.y0);
}

namespace {

// The plan: the checked column at (cx, cy), its neighbours one span to the
// left and above; at an edge the slab ends a cantilever to the right of the
// column, at a corner also below it. The dimension lines lead to the boxes.
void PlanPlaca(LienzoPlaca& l, int posicion) {
  const bool borde = posicion >= 1, esquina = posicion == 2;
  const EjesPlan ejes = EjesDelPlan(posicion);
  const double cx = ejes.cx, cy = ejes.cy;
  const double x0 = ejes.x0, y0 = ejes.y0;  // the neighbouring column lines
  const double fin_x = borde ? 0.82 : 0.95, fin_y = esquina ? 0.72 : 0.88;
  // Slab outline: free edges solid, continuing edges dashed.
  l.Linea(0.16, 0.06, fin_x, 0.06, true);
  l.Linea(0.16, 0.06, 0.16, fin_y, true);
  l.Linea(fin_x, 0.06, fin_x, fin_y, !borde);
  l.Linea(0.16, fin_y, fin_x, fin_y, !esquina);
  // Column lines and the columns on them.
  for (double x : {x0, cx}) l.Linea(x, 0.06, x, fin_y, true);
  for (double y : {y0, cy}) l.Linea(0.16, y, fin_x, y, true);
  for (double x : {x0, cx})
    for (double y : {y0, cy}) l.Pilar(x, y);
  // The checked panel round the column: half a span each side.
  const double px1 = (x0 + cx) / 2, py1 = (y0 + cy) / 2;
  const double px2 = borde ? fin_x : std::min(0.95, cx + (cx - x0) / 2);
  const double py2 = esquina ? fin_y : std::min(fin_y, cy + (cy - y0) / 2);
  l.Rect(px1, py1, px2, py2);
  // The column bands' limits in it: a quarter of the shorter drawn span
  // each side of the column lines (EHE art. 22.4.3).
  const double banda = AnchoBandaPlan(posicion);
  for (double x : {cx - banda, cx + banda})
    if (x > px1 && x < px2) l.Linea(x, py1, x, py2, true);
  for (double y : {cy - banda, cy + banda})
    if (y > py1 && y < py2) l.Linea(px1, y, px2, y, true);
  const SitioCaja sx = SitioCajaPlan(0), sy = SitioCajaPlan(1);
  l.CotaH(x0, cx, sx.y - 0.03);
  l.CotaV(sy.x + 0.2, y0, cy);
  if (borde) l.CotaH(cx, fin_x, SitioCajaPlan(2).y - 0.03);
  if (esquina) l.CotaV(0.9, cy, fin_y);
}

// The key: a floor of 3 x 3 panels with a column of each position marked.
void ClavePlaca(LienzoPlaca& l) {
  l.Rect(0.05, 0.05, 0.95, 0.95);
  for (double f : {0.35, 0.65}) {
    l.Linea(f, 0.05, f, 0.95, true);
    l.Linea(0.05, f, 0.95, f, true);
  }
  l.Pilar(0.35, 0.35);   // centre
  l.Pilar(0.95 - 0.03, 0.65);  // edge
  l.Pilar(0.95 - 0.03, 0.95 - 0.04);  // corner
}

// A rib section: the topping across, two ribs, the voids between.
void SeccionPlaca(LienzoPlaca& l, bool recuperable) {
  l.Rect(0.02, 0.15, 0.98, 0.32, true);
  for (double c : {0.2, 0.8}) {
    if (recuperable) {
      // Tapered ribs of an open void (the mould comes out).
      l.Linea(c - 0.08, 0.32, c - 0.05, 0.85);
      l.Linea(c + 0.08, 0.32, c + 0.05, 0.85);
      l.Linea(c - 0.05, 0.85, c + 0.05, 0.85);
    } else {
      l.Rect(c - 0.05, 0.32, c + 0.05, 0.85, true);
    }
  }
  // Lost blocks fill the voids.
  if (!recuperable) l.Rect(0.25, 0.32, 0.75, 0.85);
  l.CotaH(0.15, 0.25, 0.93);
  l.CotaH(0.2, 0.8, 0.06);
}

// A band in elevation: the slab strip between two supports, the top bars
// over the supports and the bottom bars along the span are the window's
// own lines.
void BandaPlaca(LienzoPlaca& l, bool soportes) {
  l.Rect(0.01, 0.33, 0.99, 0.72);
  if (soportes) {
    l.Rect(0.01, 0.72, 0.07, 0.98, true);
    l.Rect(0.93, 0.72, 0.99, 0.98, true);
  } else {
    // A central band rests on the column bands on either side.
    l.Linea(0.04, 0.72, 0.04, 0.98, true);
    l.Linea(0.96, 0.72, 0.96, 0.98, true);
  }
}

}  // namespace

SitioCaja SitioCajaPlan(int caja) {
  switch (caja) {
    case 0:
      return {0.36, 0.9};
    case 1:
      return {0.0, 0.42};
    case 2:
      return {0.6, 0.9};
    case 3:
      return {0.8, 0.6};
    default:
      return {};
  }
}

std::vector<TrazoPlaca> DibujoPlaca(int dibujo, int ancho, int alto) {
  if (ancho <= 0 || alto <= 0) return {};
  LienzoPlaca l{ancho, alto, {}};
  switch (dibujo) {
    case kDibujoPlanCentro:
    case kDibujoPlanBorde:
    case kDibujoPlanEsquina:
      PlanPlaca(l, dibujo);
      break;
    case kDibujoClave:
      ClavePlaca(l);
      break;
    case kDibujoSeccionRecuperable:
    case kDibujoSeccionPerdido:
      SeccionPlaca(l, dibujo == kDibujoSeccionRecuperable);
      break;
    case kDibujoBandaSoportes:
    case kDibujoBandaCentral:
      BandaPlaca(l, dibujo == kDibujoBandaSoportes);
      break;
    default:
      return {};
  }
  return l.v;
}

}  // namespace zv::placa
