#pragma once
// The listing of a settlement estimate ("<title>.lZ1"): the strata as
// typed, the method, the reduced footing and its loads, the pressure, the
// influence depth, the settlement and the warnings; and what the window
// shows of a result.
#include <array>
#include <string>
#include <vector>

#include "foundations/asiento_entrada.h"
#include "listing/kit_listado.h"

namespace zv::asiento {

// What the listing prints besides the result: the loads as technical
// values (t, m·t) that the work's factors turn into its units, and the
// strata boxes as the user typed them.
struct TextosListadoAsiento {
  std::string titulo;
  int unidades = 1;  // 1 technical, any other value SI
  double N = 0, Mx = 0, My = 0;  // t, m·t, as typed
  int tipo = kGranularGrueso;
  int estratos = 1;
  std::string metodo;  // the method list's text
  bool freatico = false;
  double nivel_freatico = 0;  // m below the ground surface
  struct Fila {
    std::string espesor, modulo, poisson, densidad, spt;
  };
  std::array<Fila, kEstratosAsiento> filas;
};

// TxtRes1(0) and TxtRes1(1): the pressure rounded to a whole number and the
// settlement to two decimals, in the user's shortest form.
std::string TextoTensionAsiento(const ResultadoAsiento& r);
std::string TextoAsiento(const ResultadoAsiento& r);
// Msg(1349) once per loose stratum under the footing.
std::vector<std::string> TextosAvisosAsiento(const ResultadoAsiento& r);

// Every line, from "Cabe" to "FinD".
std::vector<listado::Linea> ListadoAsiento(const TextosListadoAsiento& t, const ResultadoAsiento& r);

}  // namespace zv::asiento
