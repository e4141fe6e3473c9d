#pragma once
// Sketches made of the window's own shape and line controls: the controls
// of kind "Shape" (a rectangle: left, top, width, height) and "Line" (from
// (Left, Top) to (Left + Width, Top + Height)) inside one container of
// kind "LienzoFormas", in twips of that container. A sketch model moves and
// shows them; the one painter (controls/ui/lienzo_formas.h) draws them.
//   Shape: BackColor fill (none when the property "Relleno" is "No"),
//          ForeColor border, and the hatch of the property "FillStyle"
//          (Primitiva::FillStyle; none when absent). Line: ForeColor, dashed when "BorderStyle"
//          is "2". "BorderWidth" thickens either.
//   The container's property "Escala" (percent, default 100) scales the
//   drawing, for a sketch drawn in design twips larger than its place.
#include <string>
#include <vector>

#include "controls/esquema_viga.h"
#include "core/formulario.h"

namespace zv {

// The visible shapes and lines of `lienzo`, in creation order, in twips of
// the container before its scale.
std::vector<Primitiva> PrimitivasDeFormas(const Formulario& f, const std::string& lienzo);

// Creates a shape or a line inside `lienzo` (geometry in twips).
Control& CreaForma(Formulario& f, const std::string& nombre, int indice, const std::string& lienzo,
                   int left, int top, int ancho, int alto, std::uint32_t borde = 0,
                   std::uint32_t relleno = 0xFFFFFF);
Control& CreaLinea(Formulario& f, const std::string& nombre, int indice, const std::string& lienzo,
                   int x1, int y1, int x2, int y2, std::uint32_t color = 0);
// Moves a line's ends.
void FijaLinea(Control& c, int x1, int y1, int x2, int y2);

}  // namespace zv
