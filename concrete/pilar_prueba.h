#pragma once
// The building and the message pack shared by the tests of the column
// take-down and check (not part of the library).
#include <array>
#include <string>

#include "concrete/pilar_entrada.h"
#include "core/datos_generales.h"
#include "core/mensajes.h"
#include "tests/support/mensajes_marcados.h"

namespace zv::prueba {

// The hand-worked building: three storeys above ground and one basement,
// storeys of 3.00 m, facade enclosure 0.285 t/m2, HA-25, B 500 S, normal
// control (gammaG 1.5, gammaQ 1.6). Roof: self weight 0.30, other permanent
// 0.15, snow 0.04, live 0.10; floors 1..3: 0.30, 0.15, partitions 0.10,
// live 0.20 (t/m2). Basements 1 and 2 (the second counts only where a test
// sets Nsot 2): 0.40, 0.20, 0.05, live 0.50.
//   roof  P(0) = 0.30 + 0.15 = 0.45, V(0) = 0.10 + 0.04 = 0.14
//   floor P = 0.30 + 0.15 + 0.10 = 0.55, V = 0.20
//   basement P = 0.65, V = 0.50
inline DatosGenerales EdificioPilares() {
  DatosGenerales d;
  d.Nplan = 3;
  d.Nsot = 1;
  d.PproP[0] = 0.30f, d.ConcP[0] = 0.15f, d.StabP[0] = 0.04f, d.SobrP[0] = 0.10f;
  for (int i = 1; i <= 3; ++i)
    d.PproP[i] = 0.30f, d.ConcP[i] = 0.15f, d.StabP[i] = 0.10f, d.SobrP[i] = 0.20f;
  for (int j = 1; j <= 2; ++j)
    d.PproS[j] = 0.40f, d.ConcS[j] = 0.20f, d.StabS[j] = 0.05f, d.SobrS[j] = 0.50f;
  for (int i = 0; i <= 4; ++i) d.Alturas[i] = 3.0f;
  d.Cerramiento[7] = 0.285f;
  d.TiHorGral = 3;  // HA-25
  d.TiAceGral = 1;  // B 500 S
  d.ControlGral = 1;
  d.EHE = 1998;
  d.SistemaUnidades = 1;
  return d;
}

// One 16 mm bar (m2).
inline constexpr double kArea16 = 3.14159265358979 * 0.008 * 0.008;

// Column (a): 30 x 30, 2 o 16 on each face of the larger moment, ties o 6 at
// 15 cm, cover 30 mm (d' = 0.030 + 0.006 + 0.008 = 0.044 m), HA-25, B 500 S
// normal control (fcd 2500/1.5 = 1666.67, fyd 41000 capped), 3.00 m long,
// N 62.85 t, M1 2 t*m, M2 0; bars (0.30 - 0.06)/2 = 0.12 m apart.
// U1 = U2 = 2 * 2.0106e-4 * 41000 = 16.487 t.
inline EntradaPilar PilarA() {
  EntradaPilar e;
  e.ancho = e.canto = 0.30;
  e.recub_nominal = 0.030;
  e.recub = 0.044;
  e.indice_recub = 3;
  e.cap_armadura = {2 * kArea16 * 41000, 2 * kArea16 * 41000, 0, 0};
  e.separacion_barras = 0.12;
  e.diam_barra_max = e.diam_barra_min = 16;
  e.diam_cercos = 6;
  e.sep_cercos = 15;
  e.longitud = 3.0;
  e.Nd = 62.85, e.Md1 = 2, e.Md2 = 0;
  e.Fck = 2500, e.Fyk = 51000, e.Fcd = 2500.0f / 1.5f, e.Fyd = 41000;
  e.control = 1;
  return e;
}

// Column (c): circular, D 30, 6 o 16 (U1 = 49.461 t), the same ties and
// cover, bars (0.30 - 0.06) * pi/6 = 0.1257 m apart, M1 4, M2 3.
inline EntradaPilar PilarC() {
  EntradaPilar e = PilarA();
  e.circular = true;
  e.canto = -1;
  e.cap_armadura = {6 * kArea16 * 41000, 0, 0, 0};
  e.separacion_barras = 0.24 * 3.14159265358979 / 6;
  e.Md1 = 4, e.Md2 = 3;
  return e;
}

// Messages read "M<n>" while it lives.
struct PaqueteMsgPrueba : MensajesMarcados {
  PaqueteMsgPrueba() : MensajesMarcados("M") {}
};

}  // namespace zv::prueba
