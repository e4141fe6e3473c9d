#pragma once
// The texts of a checked concrete column: its warnings, its three result
// boxes and the lines of its listing ("<title>.lHP"). The check gives
// numbers; the texts come from the language pack with the user's decimal
// separator.
#include <string>
#include <vector>

#include "concrete/pilar_entrada.h"
#include "listing/kit_listado.h"

namespace zv {

// One warning as the warnings box and the listing show it.
std::string TextoAvisoPilar(AvisoPilar a, const ResultadoPilar& r);
std::vector<std::string> TextosAvisosPilar(const ResultadoPilar& r);

// The result boxes: TxtRes1 the load factor (">4" when nothing failed up
// to 4), TxtRes2 the axial coefficient (">10" from 10 on, or with no axial
// force), TxtRes3 the tie verdict.
struct TextosResultadoPilar {
  std::string TxtRes1, TxtRes2, TxtRes3;
};
TextosResultadoPilar TextosResultado(const ResultadoPilar& r);

// What the listing prints of the window as the user sees it. All are user
// or pack texts: the listing makes them safe as RTF.
struct TextosVentanaPilar {
  std::string titulo;
  std::string planta;
  std::string ambiente_general;
  std::string ambiente_especifico;
  int indice_ambiente_especifico = 0;  // 0: none, nothing appended
  std::string cemento;                 // EHE-08
  int posicion = 0;                    // 0 centre, 1 edge, 2 corner
  std::string TxtQ1, TxtQ2, TxtQ3;     // the load boxes as typed (work's units)
  // The factored weight of the columns carried (t) in the take-down's
  // axial force for this column as the window stands; 0: none listed.
  double peso_pilares = 0;
};

using LineaListadoPilar = listado::Linea;

// Every line of the listing of a completed check, from "Cabe" to "FinD",
// in the units of `unidades` (the work's unit system). Written with
// listado::GrabaLineas.
std::vector<LineaListadoPilar> Listado_pilares(const EntradaPilar& e, const ResultadoPilar& r,
                                               const TextosVentanaPilar& t, int ehe,
                                               int unidades);

// The listing's parts, which the existing column's listing shares:
// "Cabe", "Tit1" and the title; the cover and exposure rows of the general
// data; the column (length, section, position), the forces, the capacities
// and coefficients; the warnings and "FinD".
namespace listado_pilar {
void Cabecera(listado::Lineas& L, const TextosVentanaPilar& t);
std::vector<listado::Linea> FilasRecubYExposicion(const EntradaPilar& e,
                                                  const TextosVentanaPilar& t);
void Cuerpo(listado::Lineas& L, const EntradaPilar& e, const ResultadoPilar& r,
            const TextosVentanaPilar& t, int unidades);
void AvisosYFin(listado::Lineas& L, const ResultadoPilar& r);
}  // namespace listado_pilar

}  // namespace zv
