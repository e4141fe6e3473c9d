#pragma once
// Seismic action after NCSE-02 by its simplified method of equivalent static
// forces: soil amplification, design acceleration, fundamental period,
// modes, floor weights, mode shapes, distribution factors, forces per mode
// and the combined storey shears and level forces.
#include <array>
#include <string>
#include <vector>

#include "building/acciones_comun.h"

namespace zv {

// Structure types of the seismic block (list order).
enum TipoEstructuraSismo : int {
  kHormigon = 0,
  kAcero = 1,
  kFabrica = 2,
  kHormigonPantalla = 3,
  kAceroPantalla = 4
};

// Soil coefficient C of the soil types I..IV (NCSE-02 2.4); index 4 of the
// soil list is "not uniform" (strata).
float CoefSueloTipo(int tipo);

// Damping Omega (%) and response coefficient beta of NCSE-02 Table 3.1.
struct BetaResultado {
  int amortiguamiento = 0;  // 4, 5 or 6; 0 when no structure type is chosen
  float beta = 1;           // 0: the ductility is not allowed for the type
};
BetaResultado BetaSismo(int estructura, int compartimentacion, int ductilidad);

// Strata of a soil that is not uniform, over the top 30 m.
struct EstratosSismo {
  int numero = 1;                   // 1..5
  std::array<int, 5> tipo{};        // soil list index per stratum, -1 none
  std::array<double, 5> espesor{};  // m, as read with LeeNumero
};
struct ResultadoEstratos {
  Rechazo rechazo;
  float ultimoEspesor = 0;  // thickness the last stratum takes
  std::string txtUltimo;    // its box text (" 20")
  float c = 0;              // thickness-weighted mean C
  std::string txtC;         // FormatoDec2(C)
};
// The last stratum takes what the others leave of 30 m. Refused: a stratum
// without a soil type, a negative thickness above the last, or upper strata
// that already reach 30 m.
ResultadoEstratos CoefSueloSismo(const EstratosSismo& e);

// Per level loads of the building data (t/m2), level k counted from the
// roof (k = 0).
struct CargasNivelSismo {
  float ppro = 0, conc = 0, sobr = 0, stab = 0;
  std::string uso;  // use category letter
};
// One row of the masses grid as typed: area m2, facade length m, singular
// loads kN.
struct FilaMasasSismo {
  std::string superficie, longitud, singulares;
};

// Share of the live load that takes part in the seismic mass by use
// category (NCSE-02 3.2).
float FraccionSobrecargaSismo(const std::string& uso);

struct DatosSismo {
  // Numbers read with LeeNumero from the block's boxes.
  float ro = 0, c = 0, k = 0, ab = 0;
  int suelo = -1;          // soil list index; 4 = not uniform
  EstratosSismo estratos;  // checked when the soil is not uniform
  int estructura = -1, compartimentacion = -1, ductilidad = -1;  // list indices
  double altura = 0;    // building height H (height box of the wind block)
  double planta = 0;    // plan dimension L (width box of the wind block)
  double pantalla = 0;  // plan dimension B of the shear walls
  // Building data: floors above ground, storey heights (storey k under
  // level k), per level loads and the enclosure weight Cerramiento(7), t/m2.
  int nplan = 0;
  std::vector<float> alturas;
  std::vector<CargasNivelSismo> cargas;
  float cerramiento = 0;
  // Masses grid rows 0 .. nplan - 1 (row k is level k).
  std::vector<FilaMasasSismo> masas;
};

struct NivelSismo {  // level i = 1 (first floor) .. n (roof)
  float z = 0;       // height above the ground floor, m
  double peso = 0;   // t
  std::array<double, 4> phi{}, eta{}, fuerza{}, cortante{};  // modes 1..3
  double cortanteComb = 0, fuerzaComb = 0;
};

struct ResultadoSismo {
  Rechazo rechazo;  // when set nothing below holds a result
  float ro = 0, c = 0, k = 0, ab = 0;
  float s = 0, tb = 0, tf = 0, ac = 0;
  int modos = 0;
  int amortiguamiento = 0;
  float nu = 0, beta = 0;  // beta = nu / mu, the one the forces use
  std::array<float, 4> alfa{};
  std::string txtS, txtTf, txtAc, txtModo;
  std::vector<NivelSismo> niveles;  // index i = 1..n; 0 unused
  std::string tabla;                // both tables, CR LF between lines
};

ResultadoSismo CalculaSismo(const DatosSismo& d);

}  // namespace zv
