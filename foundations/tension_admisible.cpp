#include "foundations/tension_admisible.h"

#include "core/datos_generales.h"
#include "core/unidades.h"

namespace zv {

void Check1_Click(Formulario& f, std::int16_t caja) {
  f.C("TxtQ", caja).FijaEnabled(TensionDeCajaLeida(f));
}

bool TensionDeCajaLeida(const Formulario& f) { return f.C("Check1").Value() != 1; }

double TensionAdmisibleTerreno(Formulario& f, std::int16_t caja) {
  if (!TensionDeCajaLeida(f)) return TensAdmTerr;
  return LeeCarga(f, caja) * 10.0;
}

}  // namespace zv
