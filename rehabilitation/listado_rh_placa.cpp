#include "rehabilitation/listado_rh_placa.h"

#include "concrete/listado_placa.h"
#include "core/app_error.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"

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

// TO GO THROUGH THE SLAB LISTING FRAME: the heading, general data, warnings
// and closing below are that frame's rows for these two slabs (titles
// Msg(369) and Msg(1096), whole-number fck, no panel block, Msg(84) when
// there is no warning); the lead replaces them with the frame's call.
bool GrabaListadoRhPlaca(const std::string& ruta, placa::TipoPlaca tipo,
                         const EntradaRhPlaca& e, const placa::ResultadoPlaca& r,
                         const placa::TextosVentanaPlaca& t) {
  if (!r.calculado) return false;
  const bool ret = tipo == placa::TipoPlaca::Reticular;
  const placa::ContextoPlaca& c = e.placa.ctx;
  const listado::Unidades u = listado::UnidadesDeSistema(e.unidades);
  listado::Lineas L;
  L("Cabe");
  L("Tit1", Msg(ret ? 369 : 1096));
  L("Tit2", Msg(305) + TextoRtf(t.titulo));
  const std::vector<listado::Linea> filas = {
      {"Tex1", Msg(309), TextoRtf(t.particion)},
      {"Tex1", Msg(307), FormatoEntero(c.recub_nominal * 1000.0) + " " + Msg(425)},
      {"Tex1", Msg(1234),
       listado::TextoExposicion(t.ambiente_general, t.ambiente_especifico,
                                t.indice_ambiente_especifico > 0)}};
  listado::DatosGeneralesMedidos(L, u, Msg(306), t.planta, filas, c.Fck, c.Fyk,
                                 listado::FckListado::Entero);
  const std::vector<listado::Linea> cuerpo = rh_placa_listado::Cuerpo(tipo, e, r, t);
  L.v.insert(L.v.end(), cuerpo.begin(), cuerpo.end());
  L("Tit3", Msg(29));
  if (r.avisos.empty()) L("Tex1", Msg(84));
  for (const std::string& a : placa::TextosAvisosPlaca(r)) L("Tex1", a);
  L("FinD");
  return listado::GrabaLineas(ruta, L.v);
}

}  // namespace zv
