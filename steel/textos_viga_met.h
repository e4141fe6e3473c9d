#pragma once
// The texts of a steel beam check's numbers, as the window's result boxes,
// its warnings box and the listing show them: the language pack's messages
// and the user's decimal separator.
#include <string>
#include <vector>

#include "core/mensajes.h"
#include "core/veredicto.h"
#include "steel/viga_met_entrada.h"

namespace zv::acero {

// Text of one of the check's messages (warnings and refusals; none of
// them inserts values).
std::string TextoMensajeVigaMet(int n);

// A safety coefficient with two decimals; ">100" when its stress is zero or
// it is above 100 (TextoCoefSeguridad).
std::string TextoCoefVigaMet(const std::optional<double>& coef);

// The four result boxes: bending and shear coefficients (the shear one
// "cortante no comprobado" for a section without web data), the active
// deflection ratio (Msg(81) when there is none or from ten million up) and
// the verdict of every deflection.
struct ResultadosVigaMet {
  std::string TxtRes1, TxtRes2, TxtRes3, TxtRes4;
};
ResultadosVigaMet TextosResultadoVigaMet(const ResultadoVigaMet& r);
// The same boxes of any steel check whose result carries these fields (the
// joist's too).
template <class Resultado>
ResultadosVigaMet TextosResultadoMet(const Resultado& r) {
  if (!r.calculado) return {};
  ResultadosVigaMet t;
  t.TxtRes1 = TextoCoefVigaMet(r.CoefFlexion);
  t.TxtRes2 = r.cortante_comprobado ? TextoCoefVigaMet(r.CoefCortante) : Msg(1778);
  t.TxtRes3 = TextoRelacionFlecha(r.RelacionFlechaActiva);
  t.TxtRes4 = r.FlechaCumple ? Msg(28) : Msg(27);
  return t;
}

// The warnings' texts in the order found, for the framework's warnings box
// (titled Msg(29)) and the listing.
std::vector<std::string> TextosAvisosVigaMet(const ResultadoVigaMet& r);
std::vector<std::string> TextosAvisosMet(const std::vector<Aviso>& avisos);
// The refusal's text: message 7 goes on with message 8 on a new line.
std::string TextoRechazoVigaMet(const ResultadoVigaMet& r);

}  // namespace zv::acero
