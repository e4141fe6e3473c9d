#pragma once
// The hand-worked slab panels of the two-way slab tests.
//
// Panel (a): waffle slab, EHE-08, HA-25 (fck 2500 t/m2), B 500 S (fyk 50000),
// intense control (gG 1.35, gQ 1.5), cover "30" (0.030 m; every picker 2
// bars of 12 mm, so Recub = 0.030 + 0.006 = 0.036 m), partitions
// "Tabiques", centre column, Lx = Ly = 6.00 m, rib 10 cm at 70 cm, former
// 25 cm, topping 5 cm (h = 30 cm), mesh 5 mm at 20 cm; G 0.50 t/m2 (self
// weight 0.30, permanent 0.10, partitions 0.10) and Q 0.20 t/m2.
//   q = 1.35 * 0.50 + 1.5 * 0.20 = 0.975 t/m2; gamma = 0.975 / 0.70 = 1.392857
//   M0x = 0.975 * 6 * 6^2 / 8 = 26.325 t*m; n = 3 / 0.70 = 4.2857 ribs
//   fyd = 50000 / 1.15 = 43478.26 t/m2; 2 d12 = 2 pi 0.006^2 = 2.261947e-4 m2
//   F = 2.261947e-4 * 43478.26 = 9.834553 t
// Panel (b): (a) at a corner column, cantilevers 0.50 m in X and Y,
// enclosure 800 kg/m (0.8 t/m).
// Panel (c): solid slab, edge column, h = 20 cm, B 400 S (fyk 40000),
// HA-25, cover "30", 5 bars of 10 mm per metre in every group (Recub =
// 0.030 + 0.005 = 0.035 m), cantilever X 1.20 m, enclosure 0.8 t/m.
#include "concrete/placa_entrada.h"

namespace zv::placa::paneles {

inline void TodasLasBarras(EntradaPlaca& e, double num, double diametro) {
  for (BarrasBanda& b : e.bandas)
    for (ParBarras* p : {&b.apoyo1, &b.apoyo2, &b.inferior}) {
      p->base = {num, diametro};
      p->anadido = {num, diametro};
      p->con_anadido = false;
    }
}

inline ContextoPlaca ContextoBase() {
  ContextoPlaca c;
  c.ehe = 2008;
  c.Fck = 2500;
  c.Fyk = 50000;
  c.control = 2;
  c.indice_recub = 3;
  c.recub_nominal = 0.030;
  c.recub = 0.036;
  c.carga_cerramiento = 0.8;
  c.planta.peso_propio = 0.30;
  c.planta.concargas = 0.10;
  c.planta.tabiqueria = 0.10;
  c.planta.sobrecarga = 0.20;
  c.planta.categoria_uso = "A";
  // Ages 7, 28, 90, 180 days; quasi-permanent 30 %, frequent 20 %;
  // time factors 0.7, 1.0, 1.4, 1.6.
  c.planta.escalones = {0, 7, 28, 90, 180, 30, 20, 0.7, 1.0, 1.4, 1.6};
  return c;
}

inline EntradaPlaca PanelA() {
  EntradaPlaca e;
  e.tipo = TipoPlaca::Reticular;
  e.posicion = kCentro;
  e.tipo_tabiqueria = kTabiques;
  e.ancho_nervio = 10;
  e.intereje = 70;
  e.capa = 5;
  e.canto = 30;
  e.malla_diametro = 5;
  e.malla_separacion = 20;
  e.luz_x = 6;
  e.luz_y = 6;
  TodasLasBarras(e, 2, 12);
  e.ctx = ContextoBase();
  return e;
}

inline EntradaPlaca PanelB() {
  EntradaPlaca e = PanelA();
  e.posicion = kEsquina;
  e.voladizo_x = 0.5;
  e.voladizo_y = 0.5;
  return e;
}

inline EntradaPlaca PanelC() {
  EntradaPlaca e;
  e.tipo = TipoPlaca::Maciza;
  e.posicion = kBorde;
  e.canto = 20;
  e.luz_x = 6;
  e.luz_y = 6;
  e.voladizo_x = 1.2;
  TodasLasBarras(e, 5, 10);
  e.ctx = ContextoBase();
  e.ctx.Fyk = 40000;
  e.ctx.recub = 0.035;
  return e;
}

// Solid slab at an edge, h 25, EHE-98, normal control (1.5/1.6), HA-25,
// B 400 S, cover 30, G 0.54 / Q 0.20 (q = 1.13 t/m2), enclosure 0.8 t/m,
// 6.00 x 6.00, cantilever 1.80; 10 d16 per metre on top, 8 d12 below
// (Recub 0.030 + 0.016 + 0.008 = 0.054, d = 0.196).
inline EntradaPlaca PanelMacizaVoladizoLargo() {
  EntradaPlaca e = PanelC();
  e.canto = 25;
  e.ctx.ehe = 1998;
  e.ctx.control = 1;
  e.ctx.planta.peso_propio = 0.34;  // G 0.34 + 0.10 + 0.10 = 0.54
  e.voladizo_x = 1.8;
  for (BarrasBanda& b : e.bandas) {
    b.apoyo1.base = b.apoyo2.base = {10, 16};
    b.inferior.base = {8, 12};
  }
  e.ctx.recub = 0.054;
  return e;
}

}  // namespace zv::placa::paneles
