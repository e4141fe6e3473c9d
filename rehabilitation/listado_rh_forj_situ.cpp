#include "rehabilitation/listado_rh_forj_situ.h"

#include "concrete/forjado_textos.h"
#include "rehabilitation/listado_rh_forjados.h"

namespace zv {

std::vector<listado::Linea> Listado_Rh_ForjSitu(const EntradaRhForjSitu& e,
                                                const forjado::ResultadoForjadoSitu& r,
                                                const forjado::TextosVentanaForjado& t,
                                                const Formulario& panel, int unidades) {
  const forjado::EntradaForjadoSitu f = EntradaForjadoSituRh(e, unidades);
  MarcoRhForjado m;
  m.listado = TipoListadoRh::ForjSitu;
  m.titulo = t.titulo;
  m.planta = t.planta;
  m.tabiqueria = t.tabiqueria;
  m.ambiente_general = t.ambiente_general;
  m.ambiente_especifico = t.ambiente_especifico;
  m.indice_ambiente_especifico = t.indice_ambiente_especifico;
  m.recub_nominal = e.recub_nominal;
  m.Fck = f.fck;
  m.Fyk = f.fyk;
  m.unidades = unidades;
  m.avisos = forjado::TextosAvisosForjado(r.avisos);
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
