#pragma once
// The normalised interaction diagram of the column-section window
// (pctGraf): the reduced axial force ν on the abscissa, the reduced moment
// μ on the ordinate, the curves of the mechanical ratios ω = 0, 0.1 … 1.0
// in blue, the section's own boundary in red and the design point. A model in
// twips of the graph box (origin top left), computed from the check's
// values; the window lays it onto its line, label and shape controls.
//   DatosGraficoPilar d{...};
//   const GraficoPilar g = CalculaGraficoPilar(d);   // empty when d is unusable
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ehe_interaccion.h"

namespace zv {

inline constexpr std::uint32_t kGrafAzul = 0xFF0000;  // RGB(0, 0, 255), stored BGR
inline constexpr std::uint32_t kGrafRojo = 0x0000FF;  // RGB(255, 0, 0)
inline constexpr int kGrafAncho = 8490, kGrafAlto = 4110;  // design size of pctGraf
inline constexpr int kGrafCurvas = 12;                     // 11 blue, the red one
inline constexpr int kGrafTramosRect = 180, kGrafTramosCirc = 17;

struct DatosGraficoPilar {
  bool circular = false;
  double b = 0, h = 0;  // rectangle (m)
  double D = 0;         // circle (m)
  double recub = 0;     // mechanical cover (m)
  double fcd = 0, fyd = 0;  // t/m2
  double Ac = 0;            // m2
  double Nd = 0, MomentoCalculo = 0;  // t, t·m
  double omega_s = 0;       // the section's own mechanical ratio
  // A circle's curves: the boundary by strain compatibility of its ring of
  // bars (at least one) at the stress block's factor, as the check rates it.
  int barras_circulo = 6;
  double coef_fcd = 1;
  // A rectangle's red curve: the section the check rated (its reduction's
  // depth h across width b, its set's bars at their places, turned to the
  // sense it found weaker), so that the design point scaled by the load
  // factor lies on it. Without it, the two equal faces of omega_s.
  std::optional<SeccionInteraccion> seccion;
};

struct SegmentoGrafico {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct RotuloGrafico {
  int left = 0, top = 0;
  std::string texto;
};

struct GraficoPilar {
  bool valido = false;  // false: nothing to draw (inputs that divide by zero)
  int nx = 0, ny = 0;
  std::vector<SegmentoGrafico> cuadricula;           // verticals, then horizontals
  std::vector<RotuloGrafico> abscisas, ordenadas;
  // kGrafCurvas curves: ω = 0 … 1.0, then ω_s; only the segments shown.
  std::vector<std::vector<SegmentoGrafico>> curvas;
  double punto_x = 0, punto_y = 0;  // the marker's top left corner
};

GraficoPilar CalculaGraficoPilar(const DatosGraficoPilar& d);

// The diagram's data of a column-section check: the marker and the red
// curve of the governing reduction (reduced about b, b is the depth it
// bends: μ = M/(fcd·h·b²)), the rectangle's red curve the section it rated.
struct EntradaSeccFlxPil;
struct ResultadoSeccFlxPil;
DatosGraficoPilar DatosGraficoSeccFlxPil(const EntradaSeccFlxPil& e, const ResultadoSeccFlxPil& r);

// The number text of the labels as every box writes one: the work's
// separator and a zero before it ("0,05", "1", "1,5").
std::string TextoNumeroGrafico(double v);

}  // namespace zv
