#pragma once
// The schematic vertical section of the building in the building-data
// window: a two-bay frame with one row of five load boxes per level, the
// level names at the left and a storey-height chain with one height box per
// storey. Positions are twips in the drawing area "Geom" (origin top left,
// y downwards), computed in single precision as the window was designed.
//
// Row controls are grown on demand and never destroyed while the window is
// open: a hidden row keeps its texts, so lowering a count and raising it
// again brings back what was typed.
#include <cstdint>
#include <string>
#include <vector>

#include "core/formulario.h"

namespace zv {

// Height of the drawing area and the design geometry the layout relies on.
inline constexpr float AltoGeom = 7755;
inline constexpr float AnchoGeom = 5985;
inline constexpr float IzqPortico = 1560;    // L: left column
inline constexpr float AnchoPortico = 3450;  // R = L + width

// One straight line of the sketch (twips of the drawing area). Colours are
// classic values (red in the lowest byte).
struct LineaBoceto {
  float x1, y1, x2, y2;
  std::uint32_t color;
  int ancho;  // pen width in pixels
};

struct SeccionEdificio {
  int NumPlantas = 0;  // F, floors above ground (1..16)
  int NumSotanos = 0;  // B, basements (0..4)
  int NumAlturas = 0;  // N = F + B, storeys
  float H = 0;         // row height
  float Y0 = 0;        // roof line
  // Beams, columns and ground line first, the dimension chain last (in front).
  std::vector<LineaBoceto> lineas;
};

// Row height for n storeys: fewer storeys get taller rows so that the boxes
// of a low building are not crowded at the top of the area.
float AlturaFila(int n);
// Roof line: the n storeys and the 150-high stubs centred below an 800 band.
float CotaCubierta(int n, float alto_area = AltoGeom);

// Name of level j (1..F+B) for F floors above ground: floors Msg(1) and
// F - j, the ground floor Msg(2), basements Msg(3) and the negative number.
std::string NombreNivel(int j, int plantas);

// Lays out the grid for the counts selected in cmbGeom(0) and cmbGeom(1):
// creates the missing row controls, hides those not needed, places, colours
// and names the rest, and recomputes the sketch lines.
void Seccion(Formulario& f, SeccionEdificio& s);

// Row-array names, in column order (self weight, permanent, live, partitions
// or snow, use category).
inline constexpr const char* kFilasPlanta[5] = {"TxtPProP", "TxtConcP", "TxtSobrP", "TxtSTabP",
                                                "TxtCUsoP"};
inline constexpr const char* kFilasSotano[5] = {"TxtPProS", "TxtConcS", "TxtSobrS", "TxtSTabS",
                                                "TxtCUsoS"};

}  // namespace zv
