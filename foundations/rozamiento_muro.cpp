#include "foundations/rozamiento_muro.h"

#include <cmath>

#include "core/numeros.h"

namespace zv {

std::optional<int> DeltaDeOpcion(int opcion, std::string_view angulo) {
  if (opcion == 2) return std::nullopt;
  const double phi = LeeNumeroSiCabe(angulo).value_or(0);
  const double d = std::trunc(opcion == 1 ? phi / 3 : 2 * phi / 3);
  // Beyond any angle the box admits (its range refuses it at Calculate).
  if (!(std::fabs(d) <= 1e6)) return 0;
  return static_cast<int>(d);
}

int OpcionDelta(const Formulario& f) {
  for (int i = 0; i < 3; ++i)
    if (f.Existe("OptDelta", i) && f.C("OptDelta", i).Value() != 0) return i;
  return 0;
}

void OptDelta_Click(Formulario& f, int i, bool lee_delta) {
  Control& delta = f["Text1"];
  delta.FijaEnabled(i == 2 && lee_delta);
  if (Cargando) return;
  if (const auto d = DeltaDeOpcion(i, f["TxtAngulo"].Text())) delta.FijaText(FormatoEntero(*d));
}

void TxtAngulo_Change(Formulario& f) {
  if (Cargando || !f.Existe("Text1")) return;
  if (const auto d = DeltaDeOpcion(OpcionDelta(f), f["TxtAngulo"].Text()))
    f["Text1"].FijaText(FormatoEntero(*d));
}

}  // namespace zv
