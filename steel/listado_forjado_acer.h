#pragma once
// The listing of a checked steel floor joist or roof purlin
// ("<title>.lLQ"): data, biaxial bending, shear, the deflections of the span
// and of each cantilever, and the warnings, as builder lines, and the file
// written from them. Also what the joist window shows of a result.
#include <string>
#include <vector>

#include "listing/kit_listado.h"
#include "steel/forjado_acer_entrada.h"
#include "steel/textos_viga_met.h"

namespace zv::acero {

// The four result boxes of the joist window: coefficients (">100" with no
// stress, Msg(1778) when there is no web to check), the active deflection
// ("1/ 646", a lifted one by its size, Msg(81) with none) and the verdict.
ResultadosVigaMet TextosResultadoForjAcer(const ResultadoForjadoAcer& r);
// The warnings' texts in the order found.
std::vector<std::string> TextosAvisosForjAcer(const ResultadoForjadoAcer& r);

// What the listing prints of the window as the user sees it (user and pack
// texts, made safe as RTF here).
struct TextosVentanaForjAcer {
  std::string titulo;
  std::string planta;
  std::string particion;
  std::string num, perfil, tamano;  // the picker's texts, "1" "IPE" "160"
  std::string angulo;               // the slope box as typed
};

// Every line, from "Cabe" to "FinD", of a completed check; nothing for a
// refused one.
std::vector<listado::Linea> ListadoForjadoAcer(const EntradaForjadoAcer& e,
                                               const ResultadoForjadoAcer& r,
                                               const TextosVentanaForjAcer& t, int unidades);

}  // namespace zv::acero
