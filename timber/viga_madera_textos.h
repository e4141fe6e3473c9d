#pragma once
// What the timber beam window shows of a completed check: the coefficient
// and deflection boxes, and the warning texts. Language pack and the user's
// decimal separator are applied here, never in the check.
#include <string>
#include <vector>

#include "timber/viga_madera_entrada.h"

namespace zv {

// The classic number-to-text form of the listings' ratios, sizes and times:
// a blank before a number that is not negative, '.' always, no zero before
// the point (0.5 -> " .5", 20 -> " 20", -1 -> "-1").
std::string TextoPlano(double v);

// A safety coefficient: two decimals, or ">100" when there is no stress.
std::string TextoCoefMadera(const std::optional<double>& coef);

struct TextosResultadoVigaMadera {
  std::string TxtRes1, TxtRes2, TxtRes3, TxtRes4, txtResF1, txtResF2;
};
// TxtRes3 is "1/ 770", or Msg(81) when there is no active deflection.
TextosResultadoVigaMadera TextosResultadoViga(const ResultadoVigaMadera& r);

std::vector<std::string> TextosAvisosMadera(const std::vector<Aviso>& avisos);

}  // namespace zv
