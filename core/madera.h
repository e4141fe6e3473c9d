#pragma once
// Characteristic values of the timber strength classes and the factors for
// load duration and service class used by the timber checks.
// Strengths in N/mm2, moduli in kN/mm2, density in kg/m3, charring rate in
// mm/min.
#include <string>

namespace zv {

struct ClaseMadera {
  const char* nombre;
  float fmk;            // bending strength
  float fvk;            // shear strength
  float fc0k;           // compression parallel to the grain
  float E005;           // fifth-percentile modulus
  float E0mean;         // mean modulus
  float densidad;       // density
  float carbonizacion;  // charring rate of the reduced section in fire
};

// Row 1..24 (the combo's first class has index 1): C14..C50, D18..D70,
// GL24h..GL36h. An invalid index shows Msg(176) and raises AppError 9.
const ClaseMadera& ClaseResistMadera(int indice);
void ClaseResistMadera(int indice, float& fmk, float& fvk, float& fc0k, float& E005, float& E0mean,
                       float& densidad, float& carbonizacion);

struct CoefsMadera {
  float k1;  // strength modification for load duration and moisture (kmod)
  float k2;  // deformation (creep) factor for the deflection checks
};
// Service class 1..3; duration by its first letter in either case,
// "P" permanent or "V" variable. A bad duration shows Msg(177) and raises
// AppError 9; a bad service class raises AppError 9.
CoefsMadera CoefMadera(int clase_servicio, const std::string& duracion);
void CoefMadera(int clase_servicio, const std::string& duracion, float& k1, float& k2);

}  // namespace zv
