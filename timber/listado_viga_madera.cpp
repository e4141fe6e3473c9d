#include "timber/listado_viga_madera.h"

#include <cmath>

#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"
#include "timber/viga_madera_textos.h"

namespace zv {

void CabeceraListadoMadera(listado::Lineas& L, int titulo_msg, const std::string& titulo,
                           const std::string& planta, const std::string& particion,
                           const std::string& clase_servicio, const BaseMadera& b) {
  L("Cabe");
  L("Tit1", Msg(titulo_msg));
  L("Tit2", Msg(47) + TextoRtf(titulo));
  L("Tit3", Msg(48));
  L("Tex1", Msg(49), TextoRtf(planta));
  L("Tex1", Msg(309), TextoRtf(particion));
  L("Tex1", Msg(798), b.nombre_clase);
  L("Tex1", Msg(799), TextoRtf(clase_servicio));
  L("Tex1", Msg(52), Msg(53) + listado::D2(b.GammaG) + Msg(54) + listado::D2(b.GammaQ));
}

void CierreListadoMadera(listado::Lineas& L, const std::vector<Aviso>& avisos) {
  L("Tit3", Msg(29));
  if (avisos.empty()) L("Tex1", Msg(84));
  for (const auto& a : TextosAvisosMadera(avisos)) L("Tex1", a);
  L("FinD");
}

std::vector<listado::Linea> ListadoVigaMadera(const EntradaVigaMadera& e,
                                              const ResultadoVigaMadera& r,
                                              const TextosVentanaVigaMadera& t, int unidades) {
  listado::Lineas L;
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  CabeceraListadoMadera(L, 819, t.titulo, t.planta, t.particion, t.clase_servicio, r.base);
  L("Tex1", Msg(820), TextoRtf(t.carga_compartida));
  L("Tit3", Msg(87));
  L("Tex1", Msg(88), listado::Metros(e.luz));
  L("Tex1", Msg(821),
    Msg(801) + TextoCmMadera(e.ancho) + Msg(802) + TextoCmMadera(e.canto) + " " + Msg(803));
  // The loads as typed: an empty box prints 0 though the check took 1e-8.
  switch (e.tramos_carga) {
    case 1:
      L("Tex1", Msg(90), u.Lineal(e.q1));
      break;
    case 2:
      L("Tex1", Msg(91), listado::Metros(e.long_carga1));
      L("Tex1", Msg(92), u.Lineal(e.q1));
      L("Tex1", Msg(93), u.Fuerzas(e.P1));
      L("Tex1", Msg(94), u.Lineal(e.q2));
      break;
    default:
      L("Tex1", Msg(91), listado::Metros(e.long_carga1));
      L("Tex1", Msg(92), u.Lineal(e.q1));
      L("Tex1", Msg(93), u.Fuerzas(e.P1));
      L("Tex1", Msg(95), listado::Metros(e.long_carga2));
      L("Tex1", Msg(94), u.Lineal(e.q2));
      L("Tex1", Msg(96), u.Fuerzas(e.P2));
      L("Tex1", Msg(97), u.Lineal(e.q3));
  }
  L("Tex1", Msg(69), TextoRtf(t.tramo));
  // The cantilevers actually checked: an end in the cantilever state.
  if (!e.momentos_dados && e.extremo_izq == kMaderaExtremoVoladizo) {
    L("Tex1", Msg(98), listado::Metros(r.VueloIzq));
    L("Tex1", Msg(99), u.Lineal(r.CargaExtIzq));
    L("Tex1", Msg(100), u.Fuerzas(e.P_vuelo_izq));
  }
  if (!e.momentos_dados && e.extremo_der == kMaderaExtremoVoladizo) {
    L("Tex1", Msg(101), listado::Metros(r.VueloDer));
    L("Tex1", Msg(102), u.Lineal(r.CargaExtDer));
    L("Tex1", Msg(103), u.Fuerzas(e.P_vuelo_der));
  }
  // Each cantilever's tip, its active deflection against twice its length
  // as the check compares it (FlechasPuntaMadera), upward with its sign.
  const auto puntas = [&] {
    if (!e.momentos_dados && e.extremo_izq == kMaderaExtremoVoladizo)
      L("Tex1", Msg(920), TextoFlechaMadera(r.FlechaPuntaIzq.activa, 2 * r.VueloIzq));
    if (!e.momentos_dados && e.extremo_der == kMaderaExtremoVoladizo)
      L("Tex1", Msg(921), TextoFlechaMadera(r.FlechaPuntaDer.activa, 2 * r.VueloDer));
  };
  ResultadosListadoVigaMadera(L, u, r, e.luz, e.tiempo_fuego, puntas);
  CierreListadoMadera(L, r.avisos);
  return L.v;
}

bool GrabaListadoVigaMadera(const std::string& carpeta_obra, const EntradaVigaMadera& e,
                            const ResultadoVigaMadera& r,
                            const TextosVentanaVigaMadera& t, int unidades) {
  if (!r.calculado) return false;
  const std::string ruta = RutaListado(carpeta_obra, t.titulo, "MB");
  return listado::GrabaLineas(ruta, ListadoVigaMadera(e, r, t, unidades));
}

}  // namespace zv
