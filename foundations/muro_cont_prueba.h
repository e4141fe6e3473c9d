#pragma once
// The hand-calculated walls of the retaining wall tests: the cantilever case
// and the worked gravity wall, as the check and listing tests share them.
#include "foundations/muro_cont_entrada.h"

namespace zv::muro_cont::prueba {

// The cantilever hand case: H 2.20, e1 0.30, e2 0.35, heel 0.60,
// toe 0.55 (B 1.50), hz 0.50, soil 0.40 over the toe, q 0.3, N 5, γ 1.8,
// φ = φc = 30°, foundation soil 1.8 t/m3, c 1.0, σadm 25, 6Ø12 everywhere, HA-25, B 400 S, normal
// control, EHE-98, cover 50 mm; the key 0.50 deep (the window's default).
inline EntradaHormigon Mensula(double beta = 0) {
  EntradaHormigon e;
  e.H = 2.2;
  e.e1 = 0.3;
  e.e2 = 0.35;
  e.beta = beta;
  e.talon = 0.6;
  e.puntera = 0.55;
  e.B = 1.5;
  e.hz = 0.5;
  e.suelo = 0.4;
  e.tacon = 0.5;
  e.N = 5;
  e.q = 0.3;
  e.gamma = 1.8;
  e.phi = 30;
  e.phi_c = 30;
  e.gamma_c = 1.8;
  e.c = 1;
  e.sigma_adm = 25;
  e.Fck = 2500;
  e.Fyk = 40000;
  e.control = 1;
  e.ehe = 1998;
  e.recubrimiento = 0.05;
  e.muro.fill({6, 12});
  e.zapata.fill({6, 12});
  return e;
}

// The worked gravity wall: H1 2.10, H2 1.10, t 0.60, B 1.60, b 0, β 0, γ 1.8,
// φ 30°, δ 20° ("Alto"), γf 2.2, N 0, q 1, φc 30° (1.8 t/m3), c 0, σadm 25, f 900,
// γM 1.70, with mortar, no passive thrust.
inline EntradaFabrica Gravedad() {
  EntradaFabrica e;
  e.H1 = 2.1;
  e.H2 = 1.1;
  e.s = 0.4;
  e.t = 0.6;
  e.B = 1.6;
  e.b = 0;
  e.beta = 0;
  e.gamma = 1.8;
  e.phi = 30;
  e.delta = 20;
  e.gamma_f = 2.2;
  e.f = 900;
  e.gamma_m = 1.7;
  e.N = 0;
  e.q = 1;
  e.phi_c = 30;
  e.gamma_c = 1.8;
  e.c = 0;
  e.sigma_adm = 25;
  e.mortero = true;
  return e;
}

}  // namespace zv::muro_cont::prueba
