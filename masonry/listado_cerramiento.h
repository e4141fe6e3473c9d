#pragma once
// The listing of a checked enclosure panel ("<title>.lMH"): the masonry's
// flexural strengths, the thickness and the four edges, the method, the
// design and resisting moments, the two coefficients and the warnings, as
// builder lines. Also what the enclosure wall window shows of a result.
#include <string>
#include <vector>

#include "listing/kit_listado.h"
#include "masonry/cerramiento_entrada.h"

namespace zv {

// The result boxes: each coefficient with two decimals, ">10" from 10 up;
// the verdict Msg(28) ("SÍ") or Msg(27) ("NO").
struct TextosResultadoCerramiento {
  std::string paralela, perpendicular, valido;  // TxtRes1, TxtRes2, TxtRes3
};
TextosResultadoCerramiento TextosDeResultadoCerramiento(const ResultadoCerramiento& r);
// The warnings' texts in the order found.
std::vector<std::string> TextosAvisosCerramiento(const ResultadoCerramiento& r);
// The text of a refusal's box (without its title, Msg(9)).
std::string TextoRechazoCerramiento(const ResultadoCerramiento& r);

// What the listing prints of the window as the user sees it (user and pack
// texts, made safe as RTF here).
struct TextosVentanaCerramiento {
  std::string titulo;
  std::string planta;  // the chosen entry of the floor list
};

// Every line, from "Cabe" to "FinD", of a completed check; nothing for a
// refused one.
std::vector<listado::Linea> ListadoCerramiento(const EntradaCerramiento& e,
                                               const ResultadoCerramiento& r,
                                               const TextosVentanaCerramiento& t, int unidades);

}  // namespace zv
