#pragma once
// The texts of the column-section check (result boxes, warnings, refusals)
// and the lines of its listing "<title>.lSP.rtf": materials, section and
// its reinforcement capacities, the actions as typed, the design moment,
// the axial capacity, the two safety factors and the warnings.
#include <string>
#include <vector>

#include "listing/kit_listado.h"
#include "section_checker/calc_secc_flx_pil.h"

namespace zv {

// The result boxes as shown: TxtRes1 the global factor (the first failing
// γ with two decimals, ">4" beyond the search), txtRes2 the axial factor
// (">10" from 10 up or without axial force), TxtRes3 the ties' verdict
// (Msg(294) / Msg(27)); the warnings in the order collected.
struct TextosSeccFlxPil {
  std::string TxtRes1, txtRes2, TxtRes3;
  std::vector<std::string> avisos;
};
TextosSeccFlxPil TextosResultadoSeccFlxPil(const ResultadoSeccFlxPil& r);
std::string TextoRechazoSeccFlxPil(int msg);
std::string TituloRechazoSeccFlxPil(int msg);

// What the listing prints as the window holds it: the title and the load
// boxes as typed (kN, kN·m), and the result boxes as shown.
struct TextosListadoSeccFlxPil {
  std::string titulo, txtN, txtM1, txtM2;
  std::string TxtRes1, txtRes2;
};

// `sistema_unidades` 1 is technical, anything else SI. A refused check has
// no listing (an empty result).
std::vector<listado::Linea> Listado_SeccFlxPil(const EntradaSeccFlxPil& e,
                                               const ResultadoSeccFlxPil& r,
                                               const TextosListadoSeccFlxPil& t,
                                               int sistema_unidades);

}  // namespace zv
