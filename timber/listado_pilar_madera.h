#pragma once
// The listing of a checked timber column ("<title>.lMC"): data, section,
// design forces as typed, axial and buckling results, fire and warnings, as
// builder lines; and the texts of its three coefficients as the window
// shows them.
#include <string>
#include <vector>

#include "listing/kit_listado.h"
#include "timber/pilar_madera_entrada.h"

namespace zv {

// What the listing prints of the window as the user sees it. User and pack
// texts; the listing makes them safe as RTF.
struct TextosVentanaPilarMadera {
  std::string titulo;
  std::string planta;            // the floor entry
  std::string clase_resistente;  // the class entry at the resolved index ("C24")
  std::string clase_servicio;    // the service-class entry at the resolved index
  int posicion = 0;              // 0 centre, 1 edge, 2 corner
  std::string N, Mx, My;         // the force boxes as typed
};

// The coefficients as the window shows them: global and fire with two
// decimals up to 4 (">4" above, and for no stress), axial below 10 (">10"
// from 10 and for no axial force); a consumed fire section Msg(786).
std::string TextoCoefGlobalPilarMadera(const ResultadoPilarMadera& r);
std::string TextoCoefAxilPilarMadera(const ResultadoPilarMadera& r);
std::string TextoCoefFuegoPilarMadera(const ResultadoPilarMadera& r);
// Text of one of the check's messages (warnings and refusals).
std::string TextoMensajePilarMadera(int n);

// Every line from "Cabe" to "FinD" of a completed check, in the units of
// `unidades` (1 technical, 0 SI). Nothing for a refused check.
std::vector<listado::Linea> ListadoPilarMadera(const EntradaPilarMadera& e,
                                               const ResultadoPilarMadera& r,
                                               const TextosVentanaPilarMadera& t, int unidades);

}  // namespace zv
