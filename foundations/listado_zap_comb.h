#pragma once
// The listing of a checked combined footing ("<title>.lZB") from its own
// result, and what the combined-footing window shows of a result: the five
// coefficient boxes and the warnings' texts.
#include <array>
#include <string>
#include <vector>

#include "foundations/zap_comb_entrada.h"
#include "listing/kit_listado.h"

namespace zv::zap_comb {

// TxtRes1(0..4): soil, top longitudinal, bottom longitudinal, band under
// P1, band under P2, each rounded half up to hundredths and written as the
// number's text; the top box says Msg(1531) when no top bars are needed.
// All empty for a refused check.
std::array<std::string, 5> TextosResultadoZapComb(const ResultadoZapComb& r);
std::string TextoAvisoZapComb(const Aviso& a);
std::vector<std::string> TextosAvisosZapComb(const ResultadoZapComb& r);

// Every line, from "Cabe" to "FinD", of a completed check; nothing for a
// refused one. `titulo` is user text, made safe as RTF here.
std::vector<listado::Linea> ListadoZapComb(const EntradaZapComb& e, const ResultadoZapComb& r,
                                           const std::string& titulo);
// Writes that listing as "<carpeta_obra>/<titulo>.lZB" at once; a refused
// check writes nothing. True when written.
bool GrabaListadoZapComb(const std::string& carpeta_obra, const std::string& titulo,
                         const EntradaZapComb& e, const ResultadoZapComb& r);

}  // namespace zv::zap_comb
