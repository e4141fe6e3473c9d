#include "timber/listado_viga_reg_madera.h"

#include <algorithm>
#include <cmath>

#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"
#include "timber/listado_viga_madera.h"
#include "timber/viga_madera_textos.h"

namespace zv {

std::vector<listado::Linea> ListadoVigaRegMadera(const EntradaVigaRegMadera& e,
                                                 const ResultadoVigaRegMadera& r,
                                                 const TextosVentanaVigaRegMadera& t,
                                                 int unidades) {
  listado::Lineas L;
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  CabeceraListadoMadera(L, 819, t.titulo, t.planta, t.particion, t.clase_servicio, r.base);
  L("Tit3", Msg(87));
  L("Tex1", Msg(88), listado::Metros(e.luz));
  L("Tex1", Msg(821),
    Msg(801) + TextoCmMadera(e.ancho) + Msg(802) + TextoCmMadera(e.canto) + " " + Msg(803));
  // The load as typed: an empty box prints 0 though the check took 1e-8.
  L("Tex1", Msg(90), u.Lineal(e.q));
  static constexpr int kTramo[] = {18, 66, 67, 68};
  L("Tex1", Msg(69), Msg(kTramo[std::clamp(r.TipoTramo, 1, 4) - 1]));
  if (e.extremo_izq == kRegMaderaExtremoVoladizo) {
    L("Tex1", Msg(98), listado::Metros(r.VueloIzq));
    L("Tex1", Msg(99), u.Lineal(r.CargaExtIzq));
    L("Tex1", Msg(100), u.Fuerzas(r.PuntualVueloIzq));
  }
  if (e.extremo_der == kRegMaderaExtremoVoladizo) {
    L("Tex1", Msg(101), listado::Metros(r.VueloDer));
    L("Tex1", Msg(102), u.Lineal(r.CargaExtDer));
    L("Tex1", Msg(103), u.Fuerzas(r.PuntualVueloDer));
  }
  // Each cantilever's tip, its active deflection against twice its length
  // as the check compares it (FlechasPuntaMadera), upward with its sign.
  const auto puntas = [&] {
    if (e.extremo_izq == kRegMaderaExtremoVoladizo && r.VueloIzq > 0)
      L("Tex1", Msg(920), TextoFlechaMadera(r.FlechaPuntaIzq.activa, 2 * r.VueloIzq));
    if (e.extremo_der == kRegMaderaExtremoVoladizo && r.VueloDer > 0)
      L("Tex1", Msg(921), TextoFlechaMadera(r.FlechaPuntaDer.activa, 2 * r.VueloDer));
  };
  ResultadosListadoVigaMadera(L, u, r, e.luz, e.tiempo_fuego, puntas);
  CierreListadoMadera(L, r.avisos);
  return L.v;
}

bool GrabaListadoVigaRegMadera(const std::string& ruta, const EntradaVigaRegMadera& e,
                               const ResultadoVigaRegMadera& r,
                               const TextosVentanaVigaRegMadera& t, int unidades) {
  if (!r.calculado) return false;
  return listado::GrabaLineas(ruta, ListadoVigaRegMadera(e, r, t, unidades));
}

}  // namespace zv
