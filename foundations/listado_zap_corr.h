#pragma once
// The listing of a checked strip footing ("<title>.lZC") from its own
// result, and what the strip-footing window shows of a result: the two
// coefficient boxes and the warnings' texts.
#include <array>
#include <string>
#include <vector>

#include "foundations/zap_corr_entrada.h"
#include "listing/kit_listado.h"

namespace zv::zap_corr {

// TxtRes1(0..1): soil and footing coefficients rounded to hundredths, as
// the number's text with the user's separator ("0,9", "1,48"); empty for a
// refused check.
std::array<std::string, 2> TextosResultadoZapCorr(const ResultadoZapCorr& r);
std::string TextoAvisoZapCorr(const Aviso& a);
std::vector<std::string> TextosAvisosZapCorr(const ResultadoZapCorr& r);

// Every line, from "Cabe" to "FinD", of a completed check; nothing for a
// refused one. `titulo` is user text, made safe as RTF here; `tipo_muro` is
// the caption of the chosen wall type as the window shows it.
std::vector<listado::Linea> ListadoZapCorr(const EntradaZapCorr& e, const ResultadoZapCorr& r,
                                           const std::string& titulo,
                                           const std::string& tipo_muro);
// Writes that listing as "<carpeta_obra>/<titulo>.lZC" at once; a refused
// check writes nothing. True when written.
bool GrabaListadoZapCorr(const std::string& carpeta_obra, const std::string& titulo,
                         const std::string& tipo_muro, const EntradaZapCorr& e,
                         const ResultadoZapCorr& r);

}  // namespace zv::zap_corr
