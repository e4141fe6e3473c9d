#pragma once
// What the timber beam window shows of a completed check: the coefficient
// and deflection boxes, and the warning texts. Language pack and the user's
// decimal separator are applied here, never in the check.
#include <string>
#include <vector>

#include "core/madera.h"
#include "core/mensajes.h"
#include "core/veredicto.h"
#include "timber/viga_madera_entrada.h"

namespace zv {

// The classic number-to-text form of the listings' ratios, sizes and times:
// a blank before a number that is not negative, '.' always, no zero before
// the point (0.5 -> " .5", 20 -> " 20", -1 -> "-1").
std::string TextoPlano(double v);

// A section size (m) in whole centimetres, half away from zero, on the
// single-precision size the window held, in the plain form (" 20").
std::string TextoCmMadera(double m);
// A deflection in a listing: centimetres cut to the thousandth with two
// decimals and Msg(83), then "(1/ n)" with the span ratio cut to a whole
// number, or Msg(81) when there is none or it is negligible.
std::string TextoFlechaMadera(double flecha, double luz);

// A safety coefficient: two decimals, or ">100" when there is no stress or
// it is above 100 (TextoCoefSeguridad).
std::string TextoCoefMadera(const std::optional<double>& coef);

// A persistent combination as the listings name it: "1.35 G + 1.50 Q;
// kmod 0.80" or "1.35 G; kmod 0.60".
std::string TextoCombinacionMadera(const CombinacionMadera& c);

struct TextosResultadoVigaMadera {
  std::string TxtRes1, TxtRes2, TxtRes3, TxtRes4, txtResF1, txtResF2;
};
// TxtRes3 is "1/ 770", or Msg(81) when there is no active deflection or
// the ratio reaches ten million. Beam and floor fill their boxes from the
// same result fields.
template <class Resultado>
TextosResultadoVigaMadera TextosResultadoMadera(const Resultado& r) {
  TextosResultadoVigaMadera t;
  t.TxtRes1 = TextoCoefMadera(r.CoefFlexion);
  t.TxtRes2 = TextoCoefMadera(r.CoefCortante);
  if (r.fuego.consumida) {
    t.txtResF1 = t.txtResF2 = Msg(786);
  } else {
    t.txtResF1 = TextoCoefMadera(r.fuego.coef_flexion);
    t.txtResF2 = TextoCoefMadera(r.fuego.coef_cortante);
  }
  t.TxtRes3 = TextoRelacionFlecha(r.FlechaActiva == 0 ? std::nullopt
                                                      : std::optional<double>(r.RelacionFlecha));
  t.TxtRes4 = r.FlechaNoCumple ? Msg(27) : Msg(28);
  return t;
}
TextosResultadoVigaMadera TextosResultadoViga(const ResultadoVigaMadera& r);

std::vector<std::string> TextosAvisosMadera(const std::vector<Aviso>& avisos);

}  // namespace zv
