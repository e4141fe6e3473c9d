#pragma once
// The frames the regular beams' hand cases share. The one-level frame:
// spans of 5.00 m on timber's rigid pin supports (so that statics or the
// three-moment equation gives it by hand), 30 x 30 columns, storeys of
// 3.00 m and q 3 t/m. Each case sets the rest: the span list, the left
// cantilever, the beam's section and modulus.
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

// A concrete frame (HA-25: E = 6000*sqrt(25)*100 = 3e6 t/m2): spans of
// 6.00 m, 30 x 40 beams, 30 x 30 columns, storeys of 3.00 m, q 2 t/m.
inline EntradaPortico PorticoMarco(int lista, int nplan, int nsot = 0) {
  EntradaPortico e;
  e.lista_tramos = lista;
  e.cotas = {0, 6, 6, 6, 6, 0};
  e.q = 2;
  e.ancho_viga = 30;
  e.canto_viga = 40;
  e.pilares = {30, 30, 30, 30, 30, 30, 30, 30};
  e.E = 3e6;
  e.Nplan = nplan;
  e.Nsot = nsot;
  for (float& h : e.alturas) h = 3;
  return e;
}

}  // namespace zv::prueba
