#pragma once
// The data lines every footing and pile-cap listing opens with: the heading
// Msg(48), the nominal cover, fck, fyk and, where the listing asks for it
// (EHE-98 works), the control level, or under EHE-08 the load factors.
#include "listing/kit_listado.h"

namespace zv {

struct DatosCimentacion {
  double recub = 0;        // nominal cover, m
  double Fck = 0, Fyk = 0; // t/m2
  int control = 0;         // 0 reduced, 1 normal, 2 intense
  bool con_control = false;
  bool tecnico = true;     // technical units: fyk as stored; SI: the grade (400, 500)
  // Under EHE-08 the control level is no choice of the work: the line
  // gives the load factors the check took (those of CoefMayoracion(control)).
  int ehe = 1998;
};
void DatosGeneralesCimentacion(listado::Lineas& L, const listado::Unidades& u,
                               const DatosCimentacion& d);

}  // namespace zv
