#pragma once
// The texts of a beam check for the window and the listing: the refusal and
// the warnings from their message numbers and values, and the result boxes
// from the result's numbers. Here the language pack and the user's decimal
// separator are read; the check itself reads neither.
#include <array>
#include <string>
#include <vector>

#include "concrete/viga_entrada.h"
#include "core/aviso.h"

namespace zv {

// A warning's text. The stirrup-spacing warnings (451, 453, 454) insert the
// largest spacing between their text and message 452; the minimum
// reinforcement warnings (441..443, 446..448) the share reached "( n% )";
// 444 the fraction of bars that must reach the supports before message 445.
// Numbers with the work's separator and the zero before it; the share to
// hundredths (0.5 gives " 0,50" under a comma), new-design and existing alike.
std::string TextoAvisoViga(const Aviso& a);
std::vector<std::string> TextosAvisosViga(const std::vector<Aviso>& avisos);

// The refusal's text (message 7 goes on with message 8 on a new line) and
// its box title: Msg(29) for the cover "NO" (1871), Msg(9) otherwise.
std::string TextoRechazoViga(const Aviso& rechazo);
std::string TituloRechazoViga(const Aviso& rechazo);

// The serviceability verdict's texts when it fails (TxtRes4, "Fisuración /
// flecha"): by the deflection, by the crack width, by both.
inline constexpr int kVeredictoFlecha = 2440, kVeredictoFisura = 2441,
                     kVeredictoFisuraYFlecha = 2442;

// The result boxes: bending and shear coefficients to hundredths (">100"
// above 100), the active deflection as "1/n", the serviceability verdict
// naming what fails, the bar lengths (1..8).
struct TextosResultadoViga {
  std::string TxtRes1, TxtRes2, TxtRes3, TxtRes4;
  std::array<std::string, 9> TxLv{};
};
TextosResultadoViga TextosResultado(const ResultadoViga& r);

// A minimum-reinforcement text: the message with the share of the minimum
// reached, truncated to 0.01 %.
std::string TextoCuantia(const std::string& mensaje, const std::string& apertura, double F,
                         double Fmin);

// The text of a bar length (m, to the centimetre, no trailing zeros) and of
// the active deflection ("1/n" of the span; Msg(81) when there is none or
// the ratio reaches ten million, "1/ <1" below 1: TextoRelacionFlecha).
std::string TextoLongitud(double metros);
std::string TextoFlecha(double L, double flecha_activa);

}  // namespace zv
