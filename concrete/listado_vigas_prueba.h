#pragma once
// The four hand-worked beams of the check's tests with the window texts
// their listings print (not part of the library).
#include <string>

#include "concrete/calc_viga.h"
#include "concrete/listado_vigas.h"
#include "concrete/viga_prueba.h"
#include "core/ficheros.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "tests/support/pack_espanol.h"

namespace zv::prueba {

struct Viga {
  EntradaViga e;
  DatosPlanta o;
  int ehe;
  int unidades;
  ResultadoViga r;
};

inline const TextosVentanaViga kTextos{"J\xC3\xA1" "cena {P1}", "Planta 1\xC2\xAA", "Tabiques", "I", "",
                                "CEM II"};

// (a) of the check's tests: simple span, EHE-08, technical units.
inline Viga VigaA() { return {VigaSimple(), PlantaVivienda(), 2008, kSistemaTecnico, {}}; }

// (b) both ends continuous, EHE-98, B 400 S, normal control, IIa, fragile
// partitions.
inline Viga VigaB() {
  EntradaViga e = VigaSimple();
  e.luz = 6.0;
  e.long_izq = e.long_der = 5.0;
  e.q1 = 3.5;
  e.ancho = 25;
  e.canto = 45;
  e.pilar_canto_izq = e.pilar_canto_der = 35;
  e.extremo_izq = e.extremo_der = kExtremoContinuo;
  e.fck = 3000;
  e.fyk = 40000;
  e.control = 1;
  e.indice_recub = 3;
  e.exposicion_general = 1;
  e.particion = 1;
  e.barras[0] = {2, 12, true};
  e.barras[1] = {2, 16, true};
  e.barras[2] = {1, 16, true};
  e.barras[4] = {2, 16, true};
  e.barras[7] = {2, 16, true};
  e.barras[8] = {2, 16, true};
  e.cercos = {ZonaCercos{1, 8, 10}, ZonaCercos{1, 8, 25}, ZonaCercos{1, 8, 20}};
  DatosPlanta o = PlantaVivienda();
  o.peso_propio = 0.35;
  o.concargas = 0.15;
  o.tabiqueria = 0.10;
  o.sobrecarga = 0.50;
  o.categoria_uso = "C";
  o.escalones = {0, 28, 60, 30, 120, 0, 0, 0.7, 0.9, 0.7, 1.1};
  return {e, o, 1998, kSistemaTecnico, {}};
}

// (c) left cantilever, right end continuous, transverse bending, EHE-98,
// SI units (loads typed in kN), IIb + Qa, no partitions.
inline Viga VigaC() {
  EntradaViga e = VigaSimple();
  e.luz = 5.5;
  e.extremo_izq = kExtremoVoladizo;
  e.long_izq = 1.5;
  e.P_voladizo_izq = 20.0;
  e.extremo_der = kExtremoContinuo;
  e.long_der = 6.0;
  e.q1 = 25.0;
  e.ancho = 60;
  e.canto = 40;
  e.flexion_transversal = true;
  e.luz_forjado_izq = 4.0;
  e.luz_forjado_der = 6.0;
  e.indice_recub = 4;
  e.exposicion_general = 2;
  e.exposicion_especifica = 1;
  e.particion = 2;
  e.barras[0] = {4, 12, true};
  e.barras[1] = {3, 16, true};
  e.barras[4] = {2, 16, true};
  e.barras[7] = {4, 12, true};
  e.barras[8] = {2, 12, false};
  e.barras[9] = {2, 10, true};
  e.cercos = {ZonaCercos{2, 6, 20}, ZonaCercos{2, 6, 25}, ZonaCercos{2, 8, 15}};
  DatosPlanta o = PlantaVivienda();
  o.peso_propio = 0.40;
  o.concargas = 0.12;
  o.tabiqueria = 0.08;
  o.sobrecarga = 0.30;
  o.categoria_uso = "B";
  o.escalones = {0, 28, 90, 180, 365, 0, 0, 0.7, 1.0, 1.2, 1.4};
  return {e, o, 1998, kSistemaSI, {}};
}

// (d) given support moments, EHE-08, IIIa.
inline Viga VigaD() {
  EntradaViga e = VigaSimple();
  e.luz = 6.0;
  e.q1 = 3.0;
  e.ancho = 30;
  e.canto = 55;
  e.pilar_canto_izq = 0;
  e.pilar_canto_der = 40;
  e.extremo_izq = e.extremo_der = kExtremoLibre;
  e.momentos_dados = true;
  e.M_apoyo_izq = 9.0;
  e.M_apoyo_der = 7.0;
  e.fck = 3000;
  e.exposicion_general = 3;
  e.barras[0] = {2, 10, true};
  e.barras[1] = {2, 16, true};
  e.barras[2] = {2, 12, true};
  e.barras[4] = {2, 12, true};
  e.barras[7] = {2, 12, true};
  e.barras[8] = {3, 16, true};
  e.cercos = {ZonaCercos{1, 8, 15}, ZonaCercos{1, 8, 25}, ZonaCercos{1, 8, 15}};
  return {e, PlantaVivienda(), 2008, kSistemaTecnico, {}};
}

}  // namespace zv::prueba
