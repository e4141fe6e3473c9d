#pragma once
// The settlement check's input and result: one rectangular shallow footing
// on up to five strata above a firm layer. SI units: kN, m·kN, m, kN/m²,
// kN/m³; the settlement in mm.
#include <array>
#include <vector>

namespace zv::asiento {

inline constexpr int kEstratosAsiento = 5;

// Soil types of the window's list, by index.
enum TipoSuelo : int {
  kGranularGrueso = 0,
  kGranularFino = 1,          // Burland and Burbridge from the SPT counts
  kArcillaPreconsolidada = 2,
  kArcillaNormal = 3,         // oedometric: no settlement is computed
  kRoca = 4,
};

struct EstratoAsiento {
  double espesor = 0;  // m
  double E = 0;        // Young's modulus, kN/m²
  double nu = 0;       // Poisson's ratio
  double gamma = 0;    // unit weight, kN/m³
  double spt = 0;      // SPT blow count
};

struct EntradaAsiento {
  double A = 0, B0 = 0;  // footing sides along X and Y, m
  double D = 0;          // foundation depth below the ground surface, m
  double N = 0;          // vertical load, kN
  double Mx = 0, My = 0; // moments giving the eccentricities along X and Y, m·kN
  int tipo = kGranularGrueso;
  int estratos = 1;      // 1..5
  std::array<EstratoAsiento, kEstratosAsiento> e{};
  bool freatico = false;     // a water table is given
  double nivel_freatico = 0; // its depth below the ground surface, m
};

struct ResultadoAsiento {
  double ex = 0, ey = 0;  // eccentricities, m (from |Mx|, |My|)
  double q = 0;           // mean pressure on the reduced footing, kN/m²
  double L = 0, B = 0;    // long and short reduced sides, m
  double zI = 0;          // influence depth, m
  double Hs = 0;          // compressible thickness below the footing (Burland-Burbridge), m
  double fs = 0, fl = 0;  // shape and thickness factors (Burland-Burbridge)
  double Nmedio = 0;      // mean blow count (Burland-Burbridge)
  double Ic = 0;          // compressibility index (Burland-Burbridge)
  double s = 0;           // settlement, mm
  // Strata (0-based) under the footing with fewer than 7 blows: Msg(1349) each.
  std::vector<int> spt_bajos;
};

}  // namespace zv::asiento
