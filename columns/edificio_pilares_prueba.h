#pragma once
// The building and the message pack shared by the tests of the column
// take-down and of the column windows built on it (not part of the
// library).
#include <gtest/gtest.h>

#include <string>

#include "core/datos_generales.h"
#include "core/formulario.h"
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

// A column window just opened: a span retyped (another value, then its
// own) proposes the forces the window opened with.
inline void EdicionProponeLoMismo(Formulario& f) {
  const std::string N = f("TxtQ", 3).Text(), M1 = f("TxtQ", 1).Text(), M2 = f("TxtQ", 2).Text();
  const std::string luz = f("LePil", 0).Text();
  f("LePil", 0).UsuarioEscribe("6");
  f("LePil", 0).UsuarioEscribe(luz);
  EXPECT_EQ(f("TxtQ", 3).Text(), N);
  EXPECT_EQ(f("TxtQ", 1).Text(), M1);
  EXPECT_EQ(f("TxtQ", 2).Text(), M2);
}

// Messages read "M<n>" while it lives.
struct PaqueteMsgPrueba : MensajesMarcados {
  PaqueteMsgPrueba() : MensajesMarcados("M") {}
};

}  // namespace zv::prueba
