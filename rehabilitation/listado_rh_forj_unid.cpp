/*
 * Builds and saves the printed listing for checking a single floor joist. The rehabilitation input
 * is first turned into a floor input. A common frame is built from the window texts, the materials
 * and the check's warnings. That frame then goes to the shared rehabilitation listing builder,
 * which calls back for the joist body. Saving happens only when the check produced a result.
 */
#include "rehabilitation/listado_rh_forj_unid.h"

#include "rehabilitation/listado_rh_forjados.h"

namespace zv {

std::vector<listado::Linea> Listado_Rh_ForjUnid(const EntradaRhForjUnid& e,
                                                const forjado::ResultadoForjado& r,
                                                const forjado::TextosVentanaForjado& t,
                                                const Formulario& panel, int unidades) {
  const forjado::EntradaForjado f = EntradaForjadoRh(e, unidades);
  const MarcoRhForjado m = MarcoForjadoUnidRh(TipoListadoRh::ForjUnid, t, e.recub_nominal, f.fck,
                                              f.fyk, unidades, r.avisos);
  // The callback ignores the unit set it is handed and prints the body with the caller's unit
  // system. Because the panel is passed, its coefficient rows follow the body.
  return ListadoRhForjado(m, &panel, [&](listado::Lineas& L, const listado::Unidades&) {
    forjado::CuerpoForjUnid(L, f, r, t, unidades);
  });
}

bool GrabaListadoRhForjUnid(const std::string& ruta, const EntradaRhForjUnid& e,
                            const forjado::ResultadoForjado& r,
                            const forjado::TextosVentanaForjado& t, const Formulario& panel,
                            int unidades) {
  // If the result was never calculated, nothing is listed or written and false is returned.
  if (!r.calculado) return false;
  return listado::GrabaLineas(ruta, Listado_Rh_ForjUnid(e, r, t, panel, unidades));
}

}  // namespace zv
