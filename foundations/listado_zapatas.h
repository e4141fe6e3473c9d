#pragma once
// The listing of a checked isolated footing ("<title>.lZA") from its own
// result, for the three positions, and what the footing window shows of a
// result: the six coefficient boxes and the warnings' texts.
#include <array>
#include <string>
#include <vector>

#include "foundations/zapata_entrada.h"
#include "listing/kit_listado.h"

namespace zv::zapata {

// TxtRes1(0..5): soil, footing, beam X bending and shear, beam Y bending
// and shear; empty where the position has no box. Centred "0.00"; edge
// rounded to hundredths; corner rounded half up; both as the number's text.
std::array<std::string, 6> TextosResultadoZapata(const ResultadoZapata& r);
std::string TextoAvisoZapata(const Aviso& a);
std::vector<std::string> TextosAvisosZapata(const ResultadoZapata& r);

// The edge tie beam's lines inside the footing: its design moment there
// and what its top bars take.
inline constexpr int kMsgMomentoRiostraZapata = 3181;
inline constexpr int kMsgMuRiostraZapata = 3182;
inline constexpr int kMsgMuRiostraZapataInferior = 3301;
// A centring beam's push inside the footing and what the footing's bottom
// bars along it take.
inline constexpr int kMsgMomentoEmpujeVigaZapata = 3321;
inline constexpr int kMsgMuEmpujeVigaZapata = 3322;

// Every line, from "Cabe" to "FinD", of a completed check; nothing for a
// refused one. `titulo` is user text, made safe as RTF here. Moments of the
// centred footing print as typed.
std::vector<listado::Linea> ListadoZapatas(const EntradaZapata& e, const ResultadoZapata& r,
                                           const std::string& titulo);
// Writes that listing as "<carpeta_obra>/<titulo>.lZA" at once; a refused
// check writes nothing. True when written.
bool GrabaListadoZapatas(const std::string& carpeta_obra, const std::string& titulo,
                         const EntradaZapata& e, const ResultadoZapata& r);

}  // namespace zv::zapata
