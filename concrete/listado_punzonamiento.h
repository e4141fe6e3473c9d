#pragma once
// The texts of a checked drop panel: its warnings, its result boxes and
// the lines of its listing ("<title>.lHV"). The checks give numbers; the
// texts come from the language pack.
#include <string>
#include <vector>

#include "concrete/abaco_entrada.h"
#include "listing/kit_listado.h"

namespace zv::punz {

// The warnings in the order the check raised them (301, 302, 303, 285, 946,
// 947), as the box and the listing show them.
std::vector<std::string> TextosAvisosPunz(const ResultadoPunz& r);

// The result boxes: two decimals with the user's separator; a coefficient
// with no demand reads ">100"; the rib box is empty for a solid slab.
struct TextosResultadoAbaco {
  std::string TxtRes1, TxtRes2, TxtRes3;
};
TextosResultadoAbaco TextosResultadoPunz(const EntradaAbaco& e, const ResultadoAbaco& r);

// Every line of the listing of a completed check, from "Cabe" to "FinD",
// in the work's unit system (e.unidades). A refused check has no listing:
// the result must be calculated.
std::vector<listado::Linea> Listado_Punzonamiento(const EntradaAbaco& e, const ResultadoAbaco& r);

}  // namespace zv::punz
