#pragma once
// Wind action on a multi-storey building after CTE DB SE-AE 3.3 and annex D:
// basic pressure of the zone, exposure coefficient at the top of every storey
// above ground, pressure and suction coefficients from the slenderness, for
// the wind across the width (X-X) and across the length (Y-Y).
#include <string>
#include <vector>

#include "building/acciones_comun.h"

namespace zv {

struct CoefsEolicos {
  float cp = 0;  // pressure coefficient
  float cs = 0;  // suction coefficient (negative)
};

// Coefficients of a building of slenderness e = height / plan dimension.
CoefsEolicos CoefEolicos(double e);

// What the window passes in: the list indices of its combos and the numbers
// it read from its boxes with LeeNumero, and the building data.
struct DatosViento {
  int zona = -1;        // wind zone list index: 0 A, 1 B, 2 C
  int entorno = -1;     // roughness class list index: 0..4 for classes I..V
  double altura = 0;    // building height H, m
  double anchura = 0;   // plan dimension across X-X, m
  double longitud = 0;  // plan dimension across Y-Y, m
  int nplan = 0;        // floors above ground
  // Storey heights counted from the roof down (storey k lies under level k);
  // entries 0 .. nplan - 1 are read.
  std::vector<float> alturas;
};

struct DireccionViento {
  double esbeltez = 0;
  CoefsEolicos coefs;
  std::string txtEsb, txtPres, txtSuc;  // the three result boxes
};

struct ResultadoViento {
  Rechazo rechazo;   // when set nothing below holds a result
  int zona = -1;     // ZonaViento
  int aspereza = 0;  // AsperezaEntorno, roughness class 1..5
  DireccionViento x, y;
  // Largest absolute pressure or suction at the top of storey j above
  // ground, kN/m2, for j = 1 .. nplan (entry 0 unused).
  std::vector<float> presVientoP;
  // The local pressure of enclosures at the same storey tops (DB SE-AE
  // annex D, zone A), kN/m2: panels of 10 m2 or more, and of 1 m2 or less.
  struct PresionLocal {
    float cpe10 = 0, cpe1 = 0;
  };
  std::vector<PresionLocal> presVientoLocalP;
  std::string tabla;  // both per-storey tables, CR LF between lines
};

ResultadoViento CalculaViento(const DatosViento& d);

}  // namespace zv
