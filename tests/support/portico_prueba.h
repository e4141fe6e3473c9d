#pragma once
// The one-level frame the regular beams' hand cases share: spans of 5.00 m
// on timber's rigid pin supports (so that statics or the three-moment
// equation gives it by hand), 30 x 30 columns, storeys of 3.00 m and
// q 3 t/m. Each case sets the rest: the span list, the left cantilever,
// the beam's section and modulus.
#include "core/portico.h"

namespace zv::prueba {

inline EntradaPortico PorticoMaderaCincoMetros(int lista_tramos, double vuelo_izq, double ancho,
                                               double canto, double E) {
  EntradaPortico p;
  p.tipo = TipoVigaReg::Madera;
  p.lista_tramos = lista_tramos;
  p.cotas = {vuelo_izq, 5, 5, 5, 5, 0};
  p.q = 3;
  p.ancho_viga = ancho;
  p.canto_viga = canto;
  p.pilares = {30, 30, 30, 30, 30, 30, 30, 30};
  p.E = E;
  p.Nplan = 1;
  for (float& h : p.alturas) h = 3;
  return p;
}

}  // namespace zv::prueba
