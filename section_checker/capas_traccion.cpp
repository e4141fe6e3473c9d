#include "section_checker/capas_traccion.h"

namespace zv {

CantosTraccion CantosCapasTraccion(double d1, double s, const CapaTraccion (&capas)[3]) {
  CantosTraccion c;
  bool activa[3] = {true, capas[1].activa, capas[1].activa && capas[2].activa};
  double phi_prev = capas[0].phi;
  c.capas_d[0] = d1;
  double suma = 0;
  for (int i = 0; i < 3; ++i) {
    if (!activa[i]) continue;
    c.F[i] = capas[i].F;
    if (i > 0) {
      c.capas_d[i] = c.capas_d[i - 1] - (phi_prev / 2 + s + capas[i].phi / 2);
      phi_prev = capas[i].phi;
    }
    c.T += c.F[i];
    suma += c.F[i] * c.capas_d[i];
  }
  c.d = c.T > 0 ? suma / c.T : d1;
  return c;
}

}  // namespace zv
