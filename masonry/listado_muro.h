#pragma once
// The listing of a checked load-bearing masonry wall ("<title>.lMF"): the
// masonry, the node at the head of the wall, geometry and loads, the
// slenderness, the three capacities, the two coefficients and the warnings,
// as builder lines. Also what the wall window shows of a result.
#include <string>
#include <vector>

#include "listing/kit_listado.h"
#include "masonry/muro_entrada.h"

namespace zv {

// The two result boxes: the coefficient with two decimals when above 0,
// Msg(579) otherwise.
struct TextosResultadoMuro {
  std::string centro, extremo;  // TxtRes1, TxtRes2
};
TextosResultadoMuro TextosDeResultadoMuro(const ResultadoMuro& r);
// The warnings' texts in the order found.
std::vector<std::string> TextosAvisosMuro(const ResultadoMuro& r);
// The slenderness box: Msg(1183), hd/t in short text, a carriage return and
// Msg(1184); its title is Msg(1185).
std::string TextoEsbeltezMuro(const ResultadoMuro& r);

// What the listing prints of the window as the user sees it (user and pack
// texts, made safe as RTF here).
struct TextosVentanaMuro {
  std::string titulo;
  std::string planta;          // the chosen entry of the storey list
  std::string densidad;        // the density box as typed
  std::string cat_control, cat_ejec;  // the chosen entries of the two lists
};

// Every line, from "Cabe" to "FinD", of a completed check; nothing for a
// refused one.
std::vector<listado::Linea> ListadoMuro(const EntradaMuro& e, const ResultadoMuro& r,
                                        const TextosVentanaMuro& t, int unidades);

}  // namespace zv
