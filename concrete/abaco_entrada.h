#pragma once
// A drop panel as its window hands it to the checks: the column loads'
// input (floor, spans, enclosure, factors), the punching check's input
// (everything but the column force, which the loads give), what the
// listing prints besides, and the texts of the window. Plain values: the
// calculation and the listing read no window and no global.
#include <array>
#include <optional>
#include <string>

#include "concrete/calc_punzonamiento.h"
#include "concrete/cargas_abaco.h"

namespace zv::punz {

// What the listing prints of the window as the user sees it. All are user
// or pack texts: the listing makes them safe as RTF.
struct TextosVentanaAbaco {
  std::string titulo;
  std::string planta;
  std::string ambiente_general;
  std::string ambiente_especifico;
  int indice_ambiente_especifico = 0;  // 0: nothing appended
  std::string cemento;                 // EHE-08 only
  std::string tipo_caseton;            // cmbTipoFor
  std::string canto_caseton, capa;     // txtForj(2), txtForj(3) as typed
};

struct EntradaAbaco {
  EntradaCargasAbaco cargas;  // the column loads (CalCargasAbaco)
  EntradaPunz punz;           // the punching check; Nd, loads and factors come from `cargas`
  // Listing only.
  double Fyk = 0;            // t/m2
  int control = 2;           // 0 reduced, 1 normal, 2 intense
  double recub_nominal = 0;  // m
  // Top bars of the drop panel (montaje, refuerzo) and the bottom bars of a
  // rib (basic, added), areas in m2 already zero where unticked.
  std::array<double, 2> arm_x{}, arm_y{};
  std::array<double, 2> nervio_x{}, nervio_y{};
  TextosVentanaAbaco textos;
  int unidades = 1;  // the work's unit system
};

struct ResultadoAbaco {
  CargasAbaco cargas;
  ResultadoPunz punz;
};

// The column loads, then the punching check with them. A refusal of the
// check leaves punz.calculado false and punz.rechazo set; arithmetic that
// would give inf or NaN raises AppError.
ResultadoAbaco CalculaAbaco(const EntradaAbaco& e);

// The sound bounds of the result (the self-check harness's,
// core/cota_punzonamiento.h) from the inputs alone: the column force not
// below the continuous slab's strip reaction; with ribs, the ribs leaving
// the panel's faces (counted from the faces' own lengths, each at its
// face's design shear) carrying no less than that force less the panel's
// own load; the punching steel's share not above what its rows give one
// crack. What breaches one by more than 0.5 %, or nothing.
std::optional<std::string> CotasAbaco(const EntradaAbaco& e, const ResultadoAbaco& r);

}  // namespace zv::punz
