#pragma once
// The listings of the one-way floors: "<title>.lHU" of a precast-joist floor
// and "<title>.lHS" of a floor with ribs cast in place. The checks give
// numbers; the texts come from the language pack with the user's decimal
// separator, and what the user typed or picked comes in as the window shows
// it.
#include <string>
#include <vector>

#include "concrete/calc_forjado_situ.h"
#include "concrete/forjado_entrada.h"
#include "listing/kit_listado.h"

namespace zv::forjado {

// What a floor listing prints of its window. All are user or pack texts:
// the listing makes them safe as RTF.
struct TextosVentanaForjado {
  std::string titulo;
  std::string planta;                // CmbPlanta
  std::string tabiqueria;            // Combo1 (precast) or cmbPart (rib)
  std::string ambiente_general;      // CmbAmbGral
  std::string ambiente_especifico;   // CmbAmbEspec
  int indice_ambiente_especifico = 0;  // 0: none, nothing appended
  std::string cemento;               // EHE-08
  int control = 1;                   // execution control 0 reduced, 1 normal, 2 intense
  double recub_nominal = 0;          // m
  std::string tipo_forjado;          // cmbTipoFor
  std::string tramo;                 // lblTramo
  std::string capa_bloque, capa_compresion;  // txtForj(2), txtForj(3) as typed
};

// Every line of the listing of a completed precast-joist check, from
// "Cabe" to "FinD", in the units of `unidades` (1 technical, else SI).
std::vector<listado::Linea> Listado_ForjUnid(const EntradaForjado& e, const ResultadoForjado& r,
                                             const TextosVentanaForjado& t, int unidades);

// The rows of a precast-joist listing between the general data and the
// warnings: the floor, its bars, bending, shear, serviceability and crack
// widths. The existing floor's listing prints them too (its input marks
// the measured steel and the forces given without bars); both print the
// ratios "Coef=" with the work's separator and the zero before it.
void CuerpoForjUnid(listado::Lineas& L, const EntradaForjado& e, const ResultadoForjado& r,
                    const TextosVentanaForjado& t, int unidades);

// The rows of a rib listing between the general data and the warnings:
// the deflection limit, the floor, its bars, bending, shear,
// serviceability and, when the bars were given, the crack widths. The
// existing rib's listing prints them too.
void CuerpoForjSitu(listado::Lineas& L, const EntradaForjadoSitu& e,
                    const ResultadoForjadoSitu& r, const TextosVentanaForjado& t, int unidades);

// Every line of the listing of a completed rib check ("<title>.lHS").
std::vector<listado::Linea> Listado_ForjSitu(const EntradaForjadoSitu& e,
                                             const ResultadoForjadoSitu& r,
                                             const TextosVentanaForjado& t, int unidades);

}  // namespace zv::forjado
