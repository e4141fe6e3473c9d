#include "foundations/listado_muro_anclado.h"

#include "core/mensajes.h"
#include "core/veredicto.h"
#include "foundations/calc_muro_anclado.h"
#include "foundations/listado_muro_sotano.h"

namespace zv::muro_anclado {

std::vector<listado::Linea> Listado_MuroAnclado(const EntradaMuroAnclado& e,
                                                const ResultadoMuroAnclado& r,
                                                const std::string& titulo, int unidades) {
  using listado::D2;
  const auto anclajes = [&e, &r](listado::Lineas& L, int k, const listado::Unidades& u) {
    const Anclaje& a = e.anclaje[k - 1];
    const AnclajeNivel& n = r.anclaje[k - 1];
    L("Tex1", Msg(1156), D2(a.T * u.FactFuerza) + " " + u.Fuerza);
    L("Tex1", Msg(1157), D2(a.angulo) + " \xC2\xBA");
    // The spacing is typed in cm; the line's unit is the metre.
    L("Tex1", Msg(1158), D2(a.separacion / 100.0) + Msg(57));
    L("Tex1", Msg(1159), D2(n.F * u.FactFuerza) + " " + u.Fuerza);
    L("Tex1", Msg(1160), TextoCoefSeguridad(n.coef));
  };
  return muro_sotano::ListadoMuroContinuo(MuroDeAnclado(e), r.muro, titulo, unidades, anclajes,
                                          r.avisos);
}

}  // namespace zv::muro_anclado
