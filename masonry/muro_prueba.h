#pragma once
// The hand walls of the wall check's and listing's tests.
#include "masonry/muro_entrada.h"

namespace zv::prueba_muro {

// The window's boxes after it opens, and the common inputs: fk 68 kg/cm2,
// γM 1.70 (fd = 68·10/1.7 = 400 t/m2), density 1500, category A, bracing
// head and base only, Lb 6.00, k = 2.60/1.55 = 1.677419.
inline EntradaMuro Comun() {
  EntradaMuro e;
  e.cota = {0.80, 1.55, 1.30, 2.60, 20, 25, 32, 25, 24, 24, 6,    25,   32,
            28,   4,    25,   32,   4.90, 4.80, 5.10, 2.80, 2.80, 6.00, 1.30, 0.80};
  e.fk = 68;
  e.unidades = 1;
  e.gamma_m = 1.70;
  e.densidad = 1500;
  e.cat_ejec = 0;
  e.arriostramiento = 0;
  return e;
}

// Top storey under a roof of G 0.40 / Q 0.10 t/m2, no snow: q = 1.35·0.40 +
// 1.5·0.10 = 0.69.
inline EntradaMuro Cubierta(int tramo) {
  EntradaMuro e = Comun();
  e.planta = 0;
  e.tramo = tramo;
  e.carga_perm = e.carga_perm_planta = 0.40;
  e.carga_var = e.carga_var_planta = 0.10;
  return e;
}

// An edge top wall (tramo 0 isolated, 1 under a continuous floor): roof G
// 0.45 / Q 0.40 (q 1.2075), t 24 bearing 20, fk 13.4 kg/cm2 (fd 78.8235).
inline EntradaMuro CubiertaBorde(int tramo) {
  EntradaMuro e = Cubierta(tramo);
  e.fk = 13.4;
  e.carga_perm = e.carga_perm_planta = 0.45;
  e.carga_var = e.carga_var_planta = 0.40;
  e.cota[4] = 20;
  e.cota[6] = 24;
  return e;
}

// Case 3: interior top wall, L1 = L2 = 5.00, t 24, hf 25, h1 2.80.
inline EntradaMuro Caso3() {
  EntradaMuro e = Cubierta(3);
  e.cota[18] = e.cota[19] = 5.00;
  e.cota[8] = 24;
  return e;
}

// Case 2: second storey, edge wall, isolated span L1 4.90; elevation rows
// 0/1 = 24/32 cm; floor 1: G = 0.35 + 0.15 + 0.10 = 0.60, Q 0.20, so
// q = 1.35·0.60 + 1.5·0.20 = 1.11; carried in all G 1.00, Q 0.30, so
// qa = 1.35 + 0.45 − 1.11 = 0.69.
inline EntradaMuro Caso2() {
  EntradaMuro e = Comun();
  e.planta = 1;
  e.tramo = 0;
  e.cota[9] = 24;
  e.cota[12] = 32;
  e.alturas = {2.80};
  e.espesores = {24};
  e.carga_perm = 1.00;
  e.carga_var = 0.30;
  e.carga_perm_planta = 0.60;
  e.carga_var_planta = 0.20;
  return e;
}

}  // namespace zv::prueba_muro
