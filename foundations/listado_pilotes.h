#pragma once
// The listing of a checked pile cap ("<title>.lZI") from its own result,
// and what the pile window shows of a result: the five result boxes and the
// warnings' texts.
#include <array>
#include <string>
#include <vector>

#include "foundations/pilotes_entrada.h"
#include "listing/kit_listado.h"

namespace zv::pilotes {

// A coefficient as the boxes show it: Fix(100 x + 0.5) / 100 in the
// number's own text with the user's separator (1.2345 "1,23", 2.5 "2,5").
std::string TextoCoeficiente(double x);

// TxtRes1(0..4): piles, cap, best types, excluded types, tie beams; empty
// for a refused check and where a flexible cap computes nothing.
std::array<std::string, 5> TextosResultadoPilotes(const EntradaPilotes& e,
                                                  const ResultadoPilotes& r);
std::vector<std::string> TextosAvisosPilotes(const ResultadoPilotes& r);

// Every line, from "Cabe" to "FinD", of a completed check; nothing for a
// refused one. `titulo` is user text, made safe as RTF here.
std::vector<listado::Linea> ListadoPilotes(const EntradaPilotes& e, const ResultadoPilotes& r,
                                           const std::string& titulo);
// Writes that listing as "<carpeta_obra>/<titulo>.lZI" at once; a refused
// check writes nothing. True when written.
bool GrabaListadoPilotes(const std::string& carpeta_obra, const std::string& titulo,
                         const EntradaPilotes& e, const ResultadoPilotes& r);

}  // namespace zv::pilotes
