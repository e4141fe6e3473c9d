/*
 * Turns the form's "Shape" and "Line" controls in one container into drawing primitives, and
 * creates or moves such controls. A line is stored as a box whose width and height may be
 * negative, so its second end is always Left + Width, Top + Height.
 */
#include "controls/formas_dibujo.h"

#include <algorithm>

namespace zv {

std::vector<Primitiva> PrimitivasDeFormas(const Formulario& f, const std::string& lienzo) {
  std::vector<Primitiva> r;
  for (const auto& cp : f.Controles()) {
    const Control& c = *cp;
    if (!c.Visible() || c.Container() != lienzo) continue;
    const std::string& grueso = c.Prop("BorderWidth");
    // An absent BorderWidth draws one unit thick, and zero, negative or non-numeric text is raised
    // to 1: "3" gives 3, while "-2" or "x" gives 1.
    const int grosor = grueso.empty() ? 1 : std::max(1, std::atoi(grueso.c_str()));
    if (c.Kind() == "Shape") {
      Primitiva p;
      p.tipo = Primitiva::Rectangulo;
      p.x1 = c.Left();
      p.y1 = c.Top();
      p.x2 = c.Left() + c.Width();
      p.y2 = c.Top() + c.Height();
      p.relleno = c.BackColor();
      p.borde = c.ForeColor();
      // Only the exact text "No" drops the fill; an empty or any other value fills.
      p.con_relleno = c.Prop("Relleno") != "No";
      p.grosor = grosor;
      if (const std::string& trama = c.Prop("FillStyle"); !trama.empty())
        p.FillStyle = std::atoi(trama.c_str());
      r.push_back(p);
    } else if (c.Kind() == "Line") {
      Primitiva p;
      p.tipo = Primitiva::Linea;
      p.x1 = c.Left();
      p.y1 = c.Top();
      p.x2 = c.Left() + c.Width();
      p.y2 = c.Top() + c.Height();
      p.borde = c.ForeColor();
      p.grosor = grosor;
      p.discontinua = c.Prop("BorderStyle") == "2";
      r.push_back(p);
    }
  }
  return r;
}

Control& CreaForma(Formulario& f, const std::string& nombre, int indice, const std::string& lienzo,
                   int left, int top, int ancho, int alto, std::uint32_t borde,
                   std::uint32_t relleno) {
  Control& c = f.CreaEn("Shape", nombre, indice, lienzo, {left, top, ancho, alto});
  c.FijaForeColor(borde);
  c.FijaBackColor(relleno);
  return c;
}

Control& CreaLinea(Formulario& f, const std::string& nombre, int indice, const std::string& lienzo,
                   int x1, int y1, int x2, int y2, std::uint32_t color) {
  // A line from (100, 50) to (40, 80) is stored at 100, 50 with width -60 and height 30, and
  // PrimitivasDeFormas gives back the same two ends.
  Control& c = f.CreaEn("Line", nombre, indice, lienzo, {x1, y1, x2 - x1, y2 - y1});
  c.FijaForeColor(color);
  return c;
}

void FijaLinea(Control& c, int x1, int y1, int x2, int y2) {
  c.FijaGeometria(x1, y1, x2 - x1, y2 - y1);
}

}  // namespace zv
