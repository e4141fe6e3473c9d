/*
 * Builds the listing of an existing column: the new-design column's heading, body and closing,
 * with the general data carrying the measured strengths and the safety-coefficient panel's block
 * between the body and the warnings. The writer saves the listing only for a completed check.
 */
#include "rehabilitation/listado_rh_pilar.h"

#include "core/mensajes.h"
#include "listing/kit_listado.h"
#include "rehabilitation/panel_coef.h"

namespace zv {

std::vector<LineaListadoPilar> Listado_Rh_pilares(const EntradaPilar& e, const ResultadoPilar& r,
                                                  const TextosVentanaPilar& t,
                                                  const Formulario& panel, int unidades) {
  listado::Lineas L;
  listado_pilar::Cabecera(L, t);
  listado::DatosGeneralesMedidos(L, listado::UnidadesDeSistema(unidades), Msg(49), t.planta,
                                 listado_pilar::FilasRecubYExposicion(e, t), e.Fck, e.Fyk);
  listado_pilar::Cuerpo(L, e, r, t, unidades);
  ListadoPanelCoef(L, panel);
  listado_pilar::AvisosYFin(L, r);
  return L.v;
}

bool GrabaListadoRhPilar(const std::string& ruta, const EntradaPilar& e, const ResultadoPilar& r,
                         const TextosVentanaPilar& t, const Formulario& panel, int unidades) {
  // A refused check returns false before any file is touched.
  if (!r.calculado) return false;
  return listado::GrabaLineas(ruta, Listado_Rh_pilares(e, r, t, panel, unidades));
}

}  // namespace zv
