#include "rehabilitation/listado_rh_forj_situ.h"

#include "rehabilitation/listado_rh_forjados.h"

namespace zv {

std::vector<listado::Linea> Listado_Rh_ForjSitu(const EntradaRhForjSitu& e,
                                                const forjado::ResultadoForjadoSitu& r,
                                                const forjado::TextosVentanaForjado& t,
                                                const Formulario& panel, int unidades) {
  const forjado::EntradaForjadoSitu f = EntradaForjadoSituRh(e, unidades);
  const MarcoRhForjado m = MarcoForjadoUnidRh(TipoListadoRh::ForjSitu, t, e.recub_nominal, f.fck,
                                              f.fyk, unidades, r.avisos);
  return ListadoRhForjado(m, &panel, [&](listado::Lineas& L, const listado::Unidades&) {
    forjado::CuerpoForjSitu(L, f, r, t, unidades);
  });
}

bool GrabaListadoRhForjSitu(const std::string& ruta, const EntradaRhForjSitu& e,
                            const forjado::ResultadoForjadoSitu& r,
                            const forjado::TextosVentanaForjado& t, const Formulario& panel,
                            int unidades) {
  if (!r.calculado) return false;
  return listado::GrabaLineas(ruta, Listado_Rh_ForjSitu(e, r, t, panel, unidades));
}

}  // namespace zv
