/*
 * Builds the existing waffle and solid slab listings by putting the new-design panel listing's
 * body inside the shared existing-slab frame. Cuerpo renders that body into its own line list from
 * the rehabilitation input converted by EntradaPlacaRh. ListadoRhPlaca fills the frame from the
 * window texts and the slab context, passes no panel and splices the body in from the callback.
 * CapacidadMecanica reads the four bands' three forces by a 1-based number.
 */
#include "rehabilitation/listado_rh_placa.h"

#include "concrete/listado_placa.h"
#include "core/app_error.h"
#include "core/mensajes.h"
#include "rehabilitation/listado_rh_forjados.h"

namespace zv {

namespace rh_placa_listado {
namespace {

std::vector<listado::Linea> Cuerpo(placa::TipoPlaca tipo, const EntradaRhPlaca& e,
                                   const placa::ResultadoPlaca& r,
                                   const placa::TextosVentanaPlaca& t) {
  listado::Lineas L;
  placa::CuerpoListadoPlaca(L, EntradaPlacaRh(e, tipo), r, t, e.unidades, true);
  return L.v;
}

}  // namespace
}  // namespace rh_placa_listado

double CapacidadMecanica(const placa::ResultadoPlaca& r, int i) {
  static constexpr placa::Banda kOrden[4] = {placa::kCentralX, placa::kSoportesX,
                                             placa::kCentralY, placa::kSoportesY};
  if (i < 1 || i > 12) throw AppError(err::Subscript, {}, "CapacidadMecanica");
  // Indices run in blocks of three per band. For example, i = 7 gives kOrden[(7-1)/3] = kOrden[2],
  // the middle Y strip, and position (7-1)%3 = 0, its F1. Any index outside 1..12 throws.
  const placa::ResultadoBanda& b = r.bandas[kOrden[(i - 1) / 3]];
  const int pos = (i - 1) % 3;
  return pos == 0 ? b.F1 : pos == 1 ? b.F2 : b.F3;
}

std::vector<listado::Linea> CuerpoListado_ForjRet(const EntradaRhPlaca& e,
                                                  const placa::ResultadoPlaca& r,
                                                  const placa::TextosVentanaPlaca& t) {
  return rh_placa_listado::Cuerpo(placa::TipoPlaca::Reticular, e, r, t);
}

std::vector<listado::Linea> CuerpoListado_Losa(const EntradaRhPlaca& e,
                                               const placa::ResultadoPlaca& r,
                                               const placa::TextosVentanaPlaca& t) {
  return rh_placa_listado::Cuerpo(placa::TipoPlaca::Maciza, e, r, t);
}

std::vector<listado::Linea> ListadoRhPlaca(placa::TipoPlaca tipo, const EntradaRhPlaca& e,
                                           const placa::ResultadoPlaca& r,
                                           const placa::TextosVentanaPlaca& t) {
  const placa::ContextoPlaca& c = e.placa.ctx;
  MarcoRhForjado m;
  // Any type other than Reticular is listed as a solid slab.
  m.listado = tipo == placa::TipoPlaca::Reticular ? TipoListadoRh::ForjRet : TipoListadoRh::Losa;
  m.titulo = t.titulo;
  m.planta = t.planta;
  m.tabiqueria = t.particion;
  m.ambiente_general = t.ambiente_general;
  m.ambiente_especifico = t.ambiente_especifico;
  m.indice_ambiente_especifico = t.indice_ambiente_especifico;
  m.recub_nominal = c.recub_nominal;
  m.Fck = c.Fck;
  m.Fyk = c.Fyk;
  m.unidades = e.unidades;
  m.avisos = placa::TextosAvisosPlaca(r);
  // The frame's unit texts are ignored because the body formats its own units from e.unidades.
  // nullptr is passed because these listings print no panel block.
  return ListadoRhForjado(m, nullptr, [&](listado::Lineas& L, const listado::Unidades&) {
    const std::vector<listado::Linea> cuerpo = rh_placa_listado::Cuerpo(tipo, e, r, t);
    L.v.insert(L.v.end(), cuerpo.begin(), cuerpo.end());
  });
}

bool GrabaListadoRhPlaca(const std::string& ruta, placa::TipoPlaca tipo,
                         const EntradaRhPlaca& e, const placa::ResultadoPlaca& r,
                         const placa::TextosVentanaPlaca& t) {
  if (!r.calculado) return false;
  return listado::GrabaLineas(ruta, ListadoRhPlaca(tipo, e, r, t));
}

}  // namespace zv
