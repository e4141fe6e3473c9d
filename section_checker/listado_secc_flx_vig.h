#pragma once
// The texts of a beam-section bending check: its warnings as the box and
// the listing show them, and the lines of its listing "<title>.lSV.rtf".
// The check gives numbers; the texts come from Talmor's message file.
#include <string>
#include <vector>

#include "listing/kit_listado.h"
#include "section_checker/secc_flx_vig_entrada.h"

namespace zv {

std::vector<std::string> TextosAvisosSeccFlxVig(const ResultadoSeccFlxVig& r);

// The window's boxes as the calculation left them (the listing restates
// them, it never recomputes), and its title. User texts: escaped here.
struct TextosSeccFlxVig {
  std::string titulo;
  std::string txtMf, txtAxil;            // the loads as typed
  std::string TxtRes1, TxtRes2, TxtRes3; // coefficients, or Msg(294)
  std::string txtDuctilidad, txtRedistr;
};

// Every line of the listing, from "Cabe" to "FinD", in SI units.
std::vector<listado::Linea> Listado_SeccFlxVig(const EntradaSeccFlxVig& e,
                                               const ResultadoSeccFlxVig& r,
                                               const TextosSeccFlxVig& t);

}  // namespace zv
