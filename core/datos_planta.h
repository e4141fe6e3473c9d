#pragma once
// What an element's check takes of the open work for the floor it stands on:
// the floor's loads and use, the building's load stages, and the factors of
// the concrete modulus that the concrete-properties window leaves. Plain
// values, so a calculation that receives them reads no global.
#include <array>
#include <string>

namespace zv {

// Factor of the aggregate on the modulus of elasticity (1 for quartzite) and
// of the age and hardening class (1 at 28 days), as the concrete-properties
// window last set them for the session (EHE art. 39.6).
extern float CoefArido;
extern float CoefBeta;

struct DatosPlanta {
  // Loads of the floor (t/m2).
  double peso_propio = 0;          // self weight
  double concargas = 0;            // other permanent loads
  double sobrecarga = 0;           // use load
  double tabiqueria = 0;           // partitions (snow on the roof)
  bool cubierta = false;           // the roof: its partition entry is snow, a variable load
  std::string categoria_uso;       // "A" .. "G"
  // Load stages (1..10; index 0 unused): ages in days of self weight,
  // partitions, other permanent and use loads, then (5) and (6) as a check
  // sets them, then the time-dependent coefficients of the four ages.
  std::array<double, 11> escalones{};
  // Factors of the concrete modulus; 0 reads as 1.
  double coef_arido = 1;
  double coef_beta = 1;
};

// The floor's permanent and variable loads (t/m2): on the roof the partition
// entry holds the snow, a variable load.
struct PermanenteVariable {
  double perm = 0;
  double var = 0;
};
PermanenteVariable CargasPermanenteVariable(const DatosPlanta& o);

// The floor with its loads replaced by a member's typed permanent load G and
// variable load Q (any one unit): G parted among the floor's permanent
// entries and Q among its variable ones (the use load, and the snow on the
// roof) in the floor's own proportions, so a deflection split by its
// entries is split by the typed loads. A floor with no permanent (variable)
// entry takes G as placed after the partitions (Q as the use load), the
// share that reaches them.
// `otras`, a load of unasked nature beside them, is parted as the floor's
// own loads are.
DatosPlanta PlantaConCargasTecleadas(const DatosPlanta& o, double G, double Q, double otras = 0);

// Level k of CmbPlanta in the open work (0 roof .. Nplan ground floor,
// Nplan+j basement j), with the load stages and the session's modulus
// factors. AppError 9 when k is not a level of the work.
DatosPlanta DatosDePlanta(int k);

}  // namespace zv
