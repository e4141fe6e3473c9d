#pragma once
// Beams shared by the tests of the beam check (not part of the library).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "concrete/viga_entrada.h"
#include "concrete/viga_textos.h"
#include "core/mensajes.h"
#include "tests/support/mensajes_marcados.h"

namespace zv::prueba {

// Simple span between 30 x 30 columns: L = 5 m, one uniform load of 2 t/m,
// 30 x 50 section, HA-25, B 500 S, intense control, 25 mm cover, stirrups
// 1 o 8 at 15 / 20 / 15, top 2 o 12 + 2 o 12 over each support, bottom
// 3 o 16 + 2 o 12.
inline EntradaViga VigaSimple() {
  EntradaViga e;
  e.luz = 5.0;
  e.long_izq = e.long_der = 1.1;
  e.long_carga1 = e.long_carga2 = 2.0;
  e.luz_forjado_izq = e.luz_forjado_der = 5.0;
  e.ancho = 30;
  e.canto = 50;
  e.pilar_canto_izq = e.pilar_canto_der = 30;
  e.pilar_ancho_izq = e.pilar_ancho_der = 30;
  e.extremo_izq = e.extremo_der = kExtremoLibre;
  e.tramos_carga = 1;
  e.q1 = 2.0;
  for (auto& g : e.barras) g = {2, 12, false};
  e.barras[kSupContinua] = {2, 12, true};
  e.barras[1] = {2, 12, true};
  e.barras[4] = {2, 12, true};
  e.barras[kInfContinua] = {3, 16, true};
  e.barras[kInfRefuerzo] = {2, 12, true};
  e.barras[kInfVoladizoIzq] = e.barras[kInfVoladizoDer] = {2, 12, true};
  e.cercos = {ZonaCercos{1, 8, 15}, ZonaCercos{1, 8, 20}, ZonaCercos{1, 8, 15}};
  e.fck = 2500;
  e.fyk = 50000;
  e.control = 2;
  e.indice_recub = 2;
  e.exposicion_general = 0;
  e.exposicion_especifica = 0;
  e.particion = 0;
  return e;
}

// Both ends continuous between neighbours of 6.00, L 6.00, 120 x 30, q 60
// kN/m typed in SI, top
// 4 o 16 with 6 o 25 over each support, bottom 10 o 16 (VigaSimple's
// materials, cover and columns).
inline EntradaViga VigaAnchaContinua() {
  EntradaViga e = VigaSimple();
  e.luz = 6.0;
  e.ancho = 120;
  e.canto = 30;
  e.extremo_izq = e.extremo_der = kExtremoContinuo;
  e.long_izq = e.long_der = 6.0;  // the neighbours as long as the span
  e.q1 = 60.0;
  for (auto& g : e.barras) g.activa = false;
  e.barras[kSupContinua] = {4, 16, true};
  e.barras[1] = {6, 25, true};
  e.barras[4] = {6, 25, true};
  e.barras[kInfContinua] = {10, 16, true};
  return e;
}

// The same beam with its 60 kN/m in two stretches of 3.00 and a point
// load P (kN) between them, at mid-span.
inline EntradaViga VigaAnchaConPuntual(double P) {
  EntradaViga e = VigaAnchaContinua();
  e.tramos_carga = 2;
  e.long_carga1 = 3.0;
  e.q2 = 60.0;
  e.P1 = P;
  return e;
}

// The check's result as the window shows it: the numbers as the check gives
// them, the refusal, the warnings and the result boxes as the window layer
// writes them, with the messages and separator in force when it is made.
struct ResultadoMostrado : ResultadoViga {
  std::string rechazo, titulo_rechazo;
  std::vector<std::string> avisos;
  std::string TxtRes1, TxtRes2, TxtRes3, TxtRes4;
  std::array<std::string, 9> TxLv{};

  ResultadoMostrado() = default;
  ResultadoMostrado(const ResultadoViga& r)  // NOLINT: shown as it comes
      : ResultadoViga(r), avisos(TextosAvisosViga(r.avisos)) {
    if (!r.calculado) {
      rechazo = TextoRechazoViga(r.rechazo);
      titulo_rechazo = TituloRechazoViga(r.rechazo);
    }
    const TextosResultadoViga t = TextosResultado(r);
    TxtRes1 = t.TxtRes1, TxtRes2 = t.TxtRes2, TxtRes3 = t.TxtRes3, TxtRes4 = t.TxtRes4;
    TxLv = t.TxLv;
  }
};

// Floor of a dwelling: 0.30 self weight, 0.15 other permanent, 0.10
// partitions, 0.20 use (t/m2), category A; ages 28, 90, 90, 180 days with
// time coefficients 0.7, 1.0, 1.0, 1.2.
inline DatosPlanta PlantaVivienda() {
  DatosPlanta o;
  o.peso_propio = 0.30;
  o.concargas = 0.15;
  o.tabiqueria = 0.10;
  o.sobrecarga = 0.20;
  o.categoria_uso = "A";
  o.escalones = {0, 28, 90, 90, 180, 0, 0, 0.7, 1.0, 1.0, 1.2};
  return o;
}


// A category E floor of 0.90 t/m2, a share `uso` of it use load.
inline DatosPlanta PlantaReparto(double uso) {
  DatosPlanta o = PlantaVivienda();
  o.peso_propio = 0.90 * (1.0 - uso), o.concargas = 0.0, o.tabiqueria = 0.0;
  o.sobrecarga = 0.90 * uso;
  o.categoria_uso = "E";
  return o;
}

// The same beam described from its other end: every left datum with its
// right one, the extra top groups over each support (1..3 against 4..6),
// the cantilevers' bottom bars and the end stirrup zones; a load in three
// segments keeps its lengths, so it mirrors onto itself only with equal
// outer segments (its outer loads and point loads then swap).
inline EntradaViga VigaEspejada(EntradaViga e) {
  std::swap(e.long_izq, e.long_der);
  std::swap(e.luz_forjado_izq, e.luz_forjado_der);
  std::swap(e.pilar_canto_izq, e.pilar_canto_der);
  std::swap(e.pilar_ancho_izq, e.pilar_ancho_der);
  std::swap(e.extremo_izq, e.extremo_der);
  std::swap(e.P_voladizo_izq, e.P_voladizo_der);
  std::swap(e.M_apoyo_izq, e.M_apoyo_der);
  if (e.tramos_carga == 3) {
    std::swap(e.q1, e.q3);
    std::swap(e.P1, e.P2);
  }
  for (int g = 1; g <= 3; ++g) std::swap(e.barras[g], e.barras[g + 3]);
  std::swap(e.barras[kInfVoladizoIzq], e.barras[kInfVoladizoDer]);
  std::swap(e.cercos[0], e.cercos[2]);
  return e;
}

// A beam's check against its mirror's: the same coefficients, deflection
// and span figures, each end's against the other's. The right end's shear
// coefficient is kept to three decimals, the left one's whole: compared as
// the beam's shear takes them.
inline void ComparaEspejo(const ResultadoViga& a, const ResultadoViga& b,
                          double (*redondea)(double)) {
  EXPECT_DOUBLE_EQ(a.CoefFlexion, b.CoefFlexion);
  EXPECT_DOUBLE_EQ(a.CoefCortante, b.CoefCortante);
  EXPECT_DOUBLE_EQ(redondea(a.CoefCortIzq), redondea(b.CoefCortDer));
  EXPECT_DOUBLE_EQ(redondea(a.CoefCortDer), redondea(b.CoefCortIzq));
  EXPECT_NEAR(a.MomUltIzq, b.MomUltDer, 1e-9);
  EXPECT_NEAR(a.MomUltVano, b.MomUltVano, 1e-9);
  EXPECT_NEAR(a.FlechaActiva, b.FlechaActiva, 1e-9);
  EXPECT_NEAR(a.AberturaApoyoIzq, b.AberturaApoyoDer, 1e-6);
  EXPECT_NEAR(a.AberturaVano, b.AberturaVano, 1e-6);
  // Every bar as long as its mirror's, the shift by its own support.
  for (int g = 1; g <= 3; ++g) EXPECT_NEAR(a.LongBarras[g], b.LongBarras[g + 3], 1e-9) << g;
  EXPECT_NEAR(a.LongBarras[7], b.LongBarras[8], 1e-9);
}

}  // namespace zv::prueba
