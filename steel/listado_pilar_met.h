#pragma once
// The listing of a checked steel column ("<title>.lLP"): data, section,
// design forces, results and warnings, as builder lines (the steel beam's
// listing shape). Named in the steel namespace: the concrete column has
// its own listing.
#include <string>
#include <vector>

#include "listing/kit_listado.h"
#include "steel/pilar_met_entrada.h"

namespace zv::acero {

// What the listing prints of the window as the user sees it: the title,
// the chosen floor, the profile picker's texts, the position in plan (0
// centre, 1 edge, 2 corner) and the design forces as typed (in the units
// the window shows). User texts are made safe as RTF here.
struct TextosVentanaPilarMet {
  std::string titulo;
  std::string planta;
  std::string perfil;  // series, or "otro"/"xxx" for a typed section
  std::string num;
  std::string tamano;
  std::string canto;   // cm
  std::string ancho;   // cm
  int posicion = 0;
  std::string N, Mx, My;
};

// Text of one of the check's messages (warnings and refusals).
std::string TextoMensajePilarMet(int n);

// The axial coefficient as the window shows it: two decimals below 10,
// ">10" from 10 up and for no axial force.
std::string TextoCoefAxilPilarMet(const ResultadoPilarMet& r);
// The global coefficient as the window shows it: two decimals up to 4,
// ">4" above it and for a zero stress. The listing prints both as the
// boxes do, a failing one never reading 1 (TextoCoefSeguridad).
std::string TextoCoefGlobalPilarMet(const ResultadoPilarMet& r);
// The battens' coefficient as its box and listing line show it.
std::string TextoCoefPresillaPilarMet(const ResultadoPilarMet& r);

// Every line from "Cabe" to "FinD" of a completed check, in the units of
// `unidades` (1 technical, 0 SI). Nothing for a refused check.
std::vector<listado::Linea> Listado_pilares(const EntradaPilarMet& e, const ResultadoPilarMet& r,
                                            const TextosVentanaPilarMet& t, int unidades);

}  // namespace zv::acero
