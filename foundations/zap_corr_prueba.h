#pragma once
// The hand strip footings of the strip-footing tests: HA-25, B-400-S,
// normal control, cover 50 mm, allowable soil stress 25 t/m2 (2.5 kg/cm2),
// weighted load factor 1.5, EHE-98, technical units, a concrete wall 30 cm
// thick, N 40 t and M 0 per metre, 8Ø12 along and 5Ø12 across, unless a
// case says otherwise.
#include "foundations/zap_corr_entrada.h"

namespace zv::zap_corr::prueba_zap_corr {

inline EntradaZapCorr Base() {
  EntradaZapCorr e;
  e.tipo_muro = TipoMuro::Hormigon;
  e.ehe = 1998;
  e.unidades = 1;
  e.control = 1;
  e.coef_may = 1.5;
  e.Fck = 2500;
  e.Fcd = 2500 / 1.5;
  e.Fyk = 40000;
  e.Fyd = 40000 / 1.15;
  e.SigAdm = 25;
  e.recub = 0.05;
  e.a = 0.3;
  e.N = 40;
  e.M = 0;
  e.longitudinal = {8, 12};
  e.transversal = {5, 12};
  return e;
}

// The defaults: 150 x 50, rigid.
inline EntradaZapCorr Rigida() {
  EntradaZapCorr e = Base();
  e.B = 1.5;
  e.h = 0.5;
  return e;
}

// 250 x 40, flexible.
inline EntradaZapCorr Flexible() {
  EntradaZapCorr e = Base();
  e.B = 2.5;
  e.h = 0.4;
  return e;
}

// The defaults with M 12 m·t: the soil's resultant beyond the kern.
inline EntradaZapCorr Triangular() {
  EntradaZapCorr e = Rigida();
  e.M = 12;
  return e;
}

}  // namespace zv::zap_corr::prueba_zap_corr
