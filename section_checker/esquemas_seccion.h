#pragma once
// The two sketches every section-check window of Talmor shows, as models of
// shape and line controls in twips (painted by controls/ui/lienzo_formas.h):
//  - EsquemaSeccionViga: the cross-section (web Shape4, stirrup outline
//    Shape9, inner stirrup legs LnCerco(0..5), flange Shape1/Shape2/Shape12,
//    dimension lines LnH(...)) following the size boxes txtCota(0..4);
//  - EsquemaCercosViga: the elevation (Shape3, bar lines of the top and
//    bottom layers, stirrup lines LnCer(0..8)) following the stirrup picker.
// Names and positions are parameters, so the bending, cracking, shear and
// torsion windows declare the same models with their own names:
//   EsquemaSeccionViga seccion({"PctSeccion", 120, 600});
//   seccion.Declara(f);                         // after txtCota(0..4) exist
//   seccion.Dibuja(f);                          // from the boxes
#include <optional>
#include <string>

#include "core/formulario.h"

namespace zv {

struct PosicionSeccionViga {
  std::string lienzo = "PctSeccion";  // the LienzoFormas control holding the sketch
  int left = 120, top = 480, ancho = 4100, alto = 3100;  // its place in the frame
  std::string marco = "Frm1";
  // The web's axis and its depth as drawn: the web is 26·p wide for a web
  // that is p % of the flange.
  int eje = 2012, web_top = 735, web_alto = 1695;
};

class EsquemaSeccionViga {
 public:
  explicit EsquemaSeccionViga(PosicionSeccionViga p = {}) : p_(std::move(p)) {}
  // The canvas, the shapes and the size boxes txtCota(0..4) with their
  // admitted ranges (cm) and captions.
  void Declara(Formulario& f);
  // Shows or hides the T-section parts (flange shapes, boxes 1..3, flange
  // dimension lines).
  void MuestraAla(Formulario& f, bool en_t);
  // txtCota Change: the width and flange rules and the drawing. A depth or
  // width that is not a number keeps the last drawing.
  void Cambia(Formulario& f, bool en_t);
  const PosicionSeccionViga& Posicion() const { return p_; }

 private:
  PosicionSeccionViga p_;
};

struct PosicionCercosViga {
  std::string lienzo = "PctAlzado";
  int left = 4320, top = 480, ancho = 2700, alto = 3100;
  std::string marco = "Frm1";
  int viga_left = 200, viga_top = 435, viga_ancho = 2295, viga_alto = 1695;  // Shape3
  // Bar lines: top layer, layer 1, layer 2, layer 3.
  std::string barras[4] = {"Shape6", "Shape8", "Shape5", "Shape7"};
  int indices[4] = {-1, -1, -1, -1};
  // The tension layers along the top edge and the opposite face along the
  // bottom (the shear and torsion windows draw a support region so).
  bool capas_arriba = false;
  // The five inclined-bar lines LinBarIn(0..4), hidden until drawn.
  bool inclinadas = false;
};

class EsquemaCercosViga {
 public:
  explicit EsquemaCercosViga(PosicionCercosViga p = {}) : p_(std::move(p)) {}
  void Declara(Formulario& f);
  // UCArCer_Cambio: the inner legs of the cross-section (LnCerco) for n
  // stirrups, and the stirrup lines of the elevation for spacing s (cm) on
  // depth h (cm). A spacing or depth that is not a positive number keeps
  // the last drawing of the lines.
  void Dibuja(Formulario& f, double n, std::optional<double> s, std::optional<double> h);
  // The bar line of layer k (0 top, 1..3 bottom).
  Control& Barras(Formulario& f, int k) const;
  // The inclined bars LinBarIn(0..4) at spacing s (cm) on depth h (cm),
  // rising to the right at alfa degrees from the bottom of the stirrup
  // lines to their top: min(m, 5) bars from the left edge, m = 1.3 h/s
  // (halves to even, at least 2). A spacing, depth or angle that is no
  // number or gives no finite drawing keeps the last drawing.
  void DibujaInclinadas(Formulario& f, std::optional<double> s, std::optional<double> h,
                        std::optional<double> alfa);
  void OcultaInclinadas(Formulario& f);

 private:
  PosicionCercosViga p_;
};

}  // namespace zv
