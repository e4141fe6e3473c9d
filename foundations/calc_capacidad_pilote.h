#pragma once
// The allowable service load of one pile from the ground it crosses (CTE
// DB-SE-C Annex F.2): up to five strata along the shaft and the stratum at
// the tip, characterised by SPT blow counts or by soil parameters, on a
// soil or a rock tip, with the water table; capped by the concrete stress
// limit of the pile type. Pure function of its input; kN, m, degrees.
//
//   pilotes::EntradaCapacidad e;   // the soil frame of the pile window
//   pilotes::ResultadoCapacidad r = pilotes::Calc_Capacidad(e);
//   if (!r.rechazo) ...r.Q, r.Qp, r.Qf (kN)
#include <array>
#include <optional>

namespace zv::pilotes {

inline constexpr int kEstratosPilote = 5;  // strata along the shaft
inline constexpr int kFilaPunta = 5;       // row of the tip stratum

struct FilaTerreno {
  double espesor = 0;     // m (row 5: not read)
  double cohesion = 0;    // kN/m2
  double rozamiento = 0;  // angle of internal friction, degrees
  double spt = 0;         // blow count
  double gamma = 0;       // unit weight, kN/m3 (row 5: not read)
};

// CmbCaract: 1 the blow counts, any other the analytical method.
inline constexpr int kMetodoSpt = 1;
// cmbSuelo of the analytical method.
enum SueloPilote { kGranular = 0, kFinoLargo = 1, kFinoCorto = 2 };

struct EntradaCapacidad {
  int estratos = 1;  // strata crossed, 1..5
  std::array<FilaTerreno, 6> filas{};
  int metodo = 0;
  int suelo = kGranular;  // another index (none chosen): no resistance
  bool roca = true;       // CmbApoyo "Roca"; false "Suelo"
  bool freatico = true;   // ChNF
  double nf = 10;         // water depth below the top of the first stratum, m
  double qu = 20000;      // intact rock strength, kN/m2
  double a = 5, s = 300;  // joint opening and spacing, mm
  double Le = 1.2;        // socket length in the rock, m
  double D = 30;          // pile diameter, cm
  int tipo = 4;           // CmbTipos (0 CPI-2 .. 6 CPI-8, -1 none)
  int fuste = 0;          // cmbPil(5), -1 none
  double longitud = 12;   // the frame's pile length, m
};

// The box a refusal names: the control and its index (-1 a plain one).
struct CajaRechazada {
  const char* nombre;
  int indice;
};

struct ResultadoCapacidad {
  // A value the check does not model (a thickness, D or s of 0 or less, an
  // angle outside 0..90, a unit weight below 10, a negative or unreadable
  // value): nothing computed.
  std::optional<CajaRechazada> rechazo;
  // The pile length differs from the strata total by more than 1 mm.
  bool longitud_distinta = false;
  double L = 0;                // strata total, m
  std::array<double, 6> z{};   // mid-depth of each stratum, m
  double F = 3;                // safety factor
  double qp = 0;               // tip resistance, kN/m2
  double tau = 0;              // mean shaft resistance, kN/m2
  std::array<double, 5> sigma{};  // analytical: effective stress of each stratum, kN/m2
  double sigma_v = 0;          // analytical: vertical stress at the tip, kN/m2
  bool roca = false;           // ksp and qd hold
  double ksp = 0, qd = 0;      // rock socket factor; allowable tip pressure qp/F, kN/m2
  double Qterreno = 0;         // allowable load from the ground, kN
  double sigma_c = 0;          // concrete stress limit of the type, t/m2
  double Qestructural = 0;     // pi D2/4000 sigma_c, kN (D in cm)
  double Q = 0;                // the smaller of the two, kN
  double Qp = 0, Qf = 0;       // tip and shaft shares of the ground load, kN
};

ResultadoCapacidad Calc_Capacidad(const EntradaCapacidad& e);

}  // namespace zv::pilotes
