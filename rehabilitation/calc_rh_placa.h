#pragma once
// The check of one panel of an existing two-way slab round a column: a
// waffle slab (per rib) or a solid slab (per metre of strip). It is the
// new-design panel check (concrete/calc_placa.h) with what an existing slab
// gives in its place: the measured strengths with the reduced factors of the
// safety-coefficient panel, and the reinforcement as bars or as the forces
// As fyd the engineer measured. A pure function of its input.
//
//   EntradaRhPlaca e;  e.placa = placa::LeeEntradaPlaca(f, tipo, ctx);
//   e.gammaC = panel.GammaC(); ...
//   placa::ResultadoPlaca r = CalcForjRet(e);   // or calcForjLosa_rh(e)
//   if (!r.calculado) { /* refuse with r.rechazo */ }
#include <array>
#include <string>

#include "concrete/calc_placa.h"
#include "concrete/placa_entrada.h"

namespace zv {

struct EntradaRhPlaca {
  // The panel as the window gives it; `placa.ctx.Fck` and `Fyk` the
  // measured strengths (typed MPa x 100, t/m2); its control level is not
  // read and its bands' `fuerzas` are set here.
  placa::EntradaPlaca placa;
  // "Dar cuantías": per band (placa::Banda order) the capacities typed in the
  // even txArmVig boxes of top 1, top 2 and bottom, in t (technical units)
  // or kN (SI) per rib of a waffle slab or per metre of a solid slab.
  bool por_fuerzas = false;
  std::array<std::array<double, 3>, 4> fuerzas{};
  // The panel's factors as it left them (PanelCoef::GammaC() ...).
  double gammaC = 1.5, gammaS = 1.15, gammaG = 1.5, gammaQ = 1.6;
  int unidades = 1;  // the work's unit system: 1 technical, else SI
  // The partitions (the snow on the roof) as variable load on every level;
  // false: as permanent load below the roof (the solid slab's window).
  bool tabiqueria_variable = true;
};

// The existing waffle slab (per rib) and the existing solid slab (per
// metre): the input's `placa.tipo` is set by the entry. Refuses, with
// nothing computed, any input the check cannot work on.
placa::ResultadoPlaca CalcForjRet(const EntradaRhPlaca& e);
placa::ResultadoPlaca calcForjLosa_rh(const EntradaRhPlaca& e);

// The panel check's input of an existing slab: factors, given forces (the
// typed capacity over 10 in SI), the Y cantilever's bar length on the
// column band's boxes and the names of the error window.
placa::EntradaPlaca EntradaPlacaRh(const EntradaRhPlaca& e, placa::TipoPlaca tipo);

// The band capacity check of one band of an existing waffle slab (per rib)
// or solid slab (per metre): the panel's band check under its own name.
placa::CapacidadBanda CalcForj2_rh(const SeccionRectangular& seccion, double AnchoApoyo,
                                   double AnchoVano, int IndiceBanda, double F1, double F2,
                                   double F3, double MdApoyo1, double MdVano, double MdApoyo2);
placa::CapacidadBanda CalcForj3(const SeccionRectangular& seccion, double AnchoApoyo,
                                double AnchoVano, int IndiceBanda, double F1, double F2,
                                double F3, double MdApoyo1, double MdVano, double MdApoyo2);

}  // namespace zv
