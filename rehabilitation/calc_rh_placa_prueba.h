#pragma once
// The hand-worked existing-slab panels of the rehabilitation slab tests.
//
// Common: EHE-08, measured fck 17.5 N/mm2 (Fck 1750 t/m2), fyk 220 N/mm2
// (Fyk 22000), the panel's factors gc 1.5, gs 1.15, gG 1.35, gQ 1.5, cover
// "30" (RecubNominal 0.030; the largest picker 14 mm, Recub 0.037), spans
// 6.00 x 6.00, enclosure 800 kg/m (0.8 t/m). Floor: self weight 0.30,
// permanent 0.10, partitions 0.10, live 0.20 t/m2; the existing slab windows
// take the partitions as variable load:
//   CargaPerm = 0.40, CargaVar = 0.30, q = 1.35*0.40 + 1.5*0.30 = 0.99 t/m2,
//   gamma = 0.99 / 0.70 = 1.4142857; Fcd = 1750/1.5 = 1166.667,
//   Fyd = 22000/1.15 = 19130.43 t/m2; M0x = M0y = 0.99*6*6^2/8 = 26.73 t*m.
// Waffle (a): centre column, rib 10 at 70 cm, former 25, topping 5 (h 30),
// mesh 5 mm at 20 cm, the window's default bars per rib: column bands
// 2 d12 / 2 d12 / 2 d14, central bands 2 d10 / 2 d10 / 2 d14 (the extra
// groups unticked).
// Solid (b): corner column, h 20 cm, cantilevers 1.20 in X and Y, the
// window's default bars per metre: column bands 6 d12 / 6 d12 / 6 d14,
// central bands 6 d10 / 6 d10 / 6 d14.
#include <utility>

#include "concrete/placa_entrada.h"
#include "concrete/placa_prueba.h"
#include "rehabilitation/calc_rh_placa.h"

namespace zv::rh_placa_prueba {

// The new-design panels' work and floor, with the measured strengths and
// the cover of the largest picker (14 mm).
inline placa::ContextoPlaca ContextoRh() {
  placa::ContextoPlaca c = placa::paneles::ContextoBase();
  c.Fck = 1750;
  c.Fyk = 22000;
  c.recub = 0.037;
  return c;
}

inline placa::ParBarras Par(double num, double d, double num2, double d2) {
  return {{num, d}, {num2, d2}, false};
}

// Top 1, top 2 and bottom of a column and of a central band.
inline void BarrasPorDefecto(placa::EntradaPlaca& p, double n, double n_extra, double inf_extra) {
  const placa::BarrasBanda columna{Par(n, 12, n_extra, 12), Par(n, 12, n_extra, 12),
                                   Par(n, 14, inf_extra, 8), std::nullopt};
  const placa::BarrasBanda central{Par(n, 10, n_extra, n == 2 ? 12 : 10),
                                   Par(n, 10, n_extra, n == 2 ? 12 : 10),
                                   Par(n, 14, inf_extra, 8), std::nullopt};
  p.bandas[placa::kSoportesX] = columna;
  p.bandas[placa::kSoportesY] = columna;
  p.bandas[placa::kCentralX] = central;
  p.bandas[placa::kCentralY] = central;
}

inline EntradaRhPlaca FactoresPanel(placa::EntradaPlaca p) {
  EntradaRhPlaca e;
  e.placa = std::move(p);
  e.gammaC = 1.5;
  e.gammaS = 1.15;
  e.gammaG = 1.35;
  e.gammaQ = 1.5;
  e.unidades = 1;
  return e;
}

inline EntradaRhPlaca ReticularA() {
  placa::EntradaPlaca p;
  p.tipo = placa::TipoPlaca::Reticular;
  p.posicion = placa::kCentro;
  p.tipo_tabiqueria = placa::kTabiques;
  p.ancho_nervio = 10;
  p.intereje = 70;
  p.capa = 5;
  p.canto = 30;
  p.malla_diametro = 5;
  p.malla_separacion = 20;
  p.luz_x = 6;
  p.luz_y = 6;
  BarrasPorDefecto(p, 2, 1, 1);
  p.ctx = ContextoRh();
  return FactoresPanel(p);
}

inline EntradaRhPlaca MacizaB() {
  placa::EntradaPlaca p;
  p.tipo = placa::TipoPlaca::Maciza;
  p.posicion = placa::kEsquina;
  p.canto = 20;
  p.luz_x = 6;
  p.luz_y = 6;
  p.voladizo_x = 1.2;
  p.voladizo_y = 1.2;
  BarrasPorDefecto(p, 6, 3, 6);
  p.ctx = ContextoRh();
  return FactoresPanel(p);
}

// An interior solid panel lx x ly, h 20, cover 30, fck 21, fyk 500, every
// top group 10 d12 and every bottom group 4 d12 per metre, floor G 0.55
// (self weight 0.50 + 0.05), Q 0.18, the partitions none; the cover is the
// caller's.
inline EntradaRhPlaca MacizaInterior(double lx, double ly) {
  placa::EntradaPlaca p;
  p.tipo = placa::TipoPlaca::Maciza;
  p.posicion = placa::kCentro;
  p.canto = 20;
  p.luz_x = lx;
  p.luz_y = ly;
  p.bandas.fill({Par(10, 12, 0, 0), Par(10, 12, 0, 0), Par(4, 12, 0, 0), std::nullopt});
  p.ctx = placa::paneles::ContextoBase();
  p.ctx.Fck = 2100;
  p.ctx.Fyk = 50000;
  p.ctx.planta.peso_propio = 0.50;
  p.ctx.planta.concargas = 0.05;
  p.ctx.planta.tabiqueria = 0;
  p.ctx.planta.sobrecarga = 0.18;
  EntradaRhPlaca e = FactoresPanel(p);
  e.tabiqueria_variable = false;
  return e;
}

}  // namespace zv::rh_placa_prueba
