#pragma once
// The hand lintels of the lintel check's and listing's tests, as the lintel
// window hands them over. Common inputs: opening 2.50 m, bearing 0.20 m,
// masonry 2.4 m above, wall 24 cm of 1900 kg/m3, fk 33 kg/cm2, γM 1.70
// (fd = 330/1.7 = 194.1176 t/m2), no floor, q = 0; g from the window's load
// routine: the band min(0.6·2.70, 2.4) = 1.62 m, 0.24·1.62·1.9 = 0.73872 t/m,
// plus the lintel's own weight.
#include <cmath>

#include "core/materiales.h"
#include "masonry/dintel_entrada.h"

namespace zv::prueba_dintel {

inline constexpr double kBanda = 0.73872;  // t/m

inline EntradaDintel Comun(int tipo) {
  EntradaDintel e;
  e.tipo = tipo;
  e.luz = 2.50;
  e.entrega = 0.20;
  e.altura_forjado = 1.20;
  e.altura_fabrica = 2.4;
  e.fk = 33;
  e.unidades = 1;
  e.gamma_m = 1.70;
  e.espesor_muro = 24;
  e.nivel_control = 2;
  e.ehe = 2008;
  e.carga_var = 0;
  e.gamma_g = 1.35;
  e.gamma_q = 1.5;
  e.coef_may_ponderado = 1.35;  // q = 0
  return e;
}

// Concrete 24×30, HA-25, B 400 S, intense control (fcd 2500/1.5, fyd
// 40000/1.15 = 34782.61), cover 30 mm, 2Ø12 top and bottom (As fyd =
// 2·π·0.006²·34782.61 = 7.86764 t), 1Ø8 @ 20 two-legged (2·π·0.004²·
// 34782.61 = 3.49673 t); g = 0.73872 + 2.5·0.24·0.30 = 0.91872.
inline EntradaDintel Hormigon() {
  EntradaDintel e = Comun(kDintelHormigon);
  e.carga_perm = kBanda + 2.5 * 0.24 * 0.30;
  e.Fck = 2500;
  e.Fyk = 40000;
  e.Fcd = 2500 / 1.5;
  e.Fyd = 40000 / 1.15;
  e.ancho = 0.24;
  e.canto = 0.30;
  e.recub = e.recub_nominal = 0.030;
  const float fyd = static_cast<float>(e.Fyd);
  e.FuerzaArmSup = AreaBarras(2, 12, fyd);
  e.FuerzaArmInf = AreaBarras(2, 12, fyd);
  e.FuerzaCercosIzq = e.FuerzaCercosCen = e.FuerzaCercosDer = 2 * AreaBarras(1, 8, fyd);
  e.SepCercosIzq = e.SepCercosCen = e.SepCercosDer = 20;
  return e;
}

// 2 IPE 120 (A 26.40 cm2, Ix 636.00 cm4, Iy 55.4 cm4, width 20.0 cm, depth
// 12.0 cm, flanges 6.4 cm: 12.8 cm bear on the masonry), S 275 (fy 27500
// t/m2); g = 0.73872 + 7.85·26.40/10000 = 0.759444.
inline EntradaDintel Acero() {
  EntradaDintel e = Comun(kDintelAcero);
  e.carga_perm = kBanda + 7.85 * 26.40 / 10000;
  e.grado_acero = 4;  // "S 275"
  e.Fyk = FyAceroEstructural(e.grado_acero);
  e.ancho = 0.20;
  e.ancho_apoyo = 2 * 0.064;
  e.canto = 0.12;
  e.area_perfil = 26.40;
  e.inercia_x = 636.00;
  e.inercia_y = 55.4;
  return e;
}

// Timber 24×30 C24 (class 6), service class 1, 60 min, "viv. y ofic.";
// g = 0.73872 + 0.7·0.24·0.30 = 0.78912.
inline EntradaDintel Madera() {
  EntradaDintel e = Comun(kDintelMadera);
  e.carga_perm = kBanda + 0.7 * 0.24 * 0.30;
  e.ancho = 0.24;
  e.canto = 0.30;
  e.clase_resistente = 6;
  e.clase_servicio = 1;
  e.tiempo_fuego = 60;
  e.uso_publico = false;
  return e;
}

// Reinforced masonry under the same wall: 2Ø12 bottom bars, B 400 S intense,
// the masonry course as self weight 0.24·0.15·1.9 = 0.0684.
inline EntradaDintel FabricaArmada() {
  EntradaDintel e = Comun(kDintelFabricaArmada);
  e.carga_perm = kBanda + 0.24 * 0.15 * 1.9;
  e.Fyk = 40000;
  e.Fyd = 40000 / 1.15;
  e.recub = e.recub_nominal = 0.030;
  e.FuerzaArmInf = AreaBarras(2, 12, static_cast<float>(e.Fyd));
  return e;
}

}  // namespace zv::prueba_dintel
