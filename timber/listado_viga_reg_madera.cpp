#include "timber/listado_viga_reg_madera.h"

#include <algorithm>
#include <cmath>

#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"
#include "timber/viga_madera_textos.h"

namespace zv {

std::vector<listado::Linea> ListadoVigaRegMadera(const EntradaVigaRegMadera& e,
                                                 const ResultadoVigaRegMadera& r,
                                                 const TextosVentanaVigaRegMadera& t,
                                                 int unidades) {
  listado::Lineas L;
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  const BaseMadera& b = r.base;
  const TextosResultadoVigaMadera res = TextosResultadoMadera(r);
  const auto tension = [&](double s) { return listado::E0(s * u.FactTension) + " " + u.Tension; };

  L("Cabe");
  L("Tit1", Msg(819));
  L("Tit2", Msg(47) + TextoRtf(t.titulo));
  L("Tit3", Msg(48));
  L("Tex1", Msg(49), TextoRtf(t.planta));
  L("Tex1", Msg(309), TextoRtf(t.particion));
  L("Tex1", Msg(798), b.nombre_clase);
  L("Tex1", Msg(799), TextoRtf(t.clase_servicio));
  L("Tex1", Msg(52), Msg(53) + listado::D2(b.GammaG) + Msg(54) + listado::D2(b.GammaQ));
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
  L("Tit3", Msg(104));
  L("Tex1", Msg(1340), u.Momentos(r.MomentoDiseno));
  L("Tex1", Msg(73), tension(r.TensionFlexion));
  L("Tex1", Msg(74), res.TxtRes1);
  L("Tit3", Msg(106));
  L("Tex1", Msg(76), u.Fuerzas(r.CortanteDiseno));
  L("Tex1", Msg(73), tension(r.TensionCortante));
  L("Tex1", Msg(74), res.TxtRes2);
  L("Tit3", Msg(107));
  L("Tex1", Msg(108), Msg(109) + FormatoCientifico(r.InerciaFlexion) + " " + u.M4);
  L("Tex1", Msg(804), tension(b.clase.E0mean * 100000.0));
  // The characteristic deflection split into its permanent and use shares.
  const double GQ = b.CargaPerm + b.CargaVar;
  const double dG = r.FlechaCarga * b.CargaPerm / GQ, dQ = r.FlechaCarga * b.CargaVar / GQ;
  L("Tex1", Msg(805),
    listado::D2(Redondea(100 * dG, 3)) + Msg(806) + listado::D2(Redondea(100 * dQ, 3)) + Msg(807));
  L("Tex1", Msg(808), listado::D2(Redondea(b.KdefPermanente, 2)));
  L("Tex1", Msg(490), TextoFlechaMadera(r.FlechaActiva, e.luz));
  L("Tex1", Msg(1130), TextoFlechaMadera(r.FlechaInstantanea, e.luz));
  L("Tex1", Msg(1131), TextoFlechaMadera(r.FlechaFinal, e.luz));
  // Limits as the single-precision quotients the verdict was given with.
  const float luz = static_cast<float>(e.luz);
  if (r.FlechaActiva > luz / static_cast<float>(b.LimiteFlecha)) L("Tex1", Msg(944), Msg(943));
  if (r.FlechaInstantanea > luz / 350.0f) L("Tex1", Msg(1114), Msg(943));
  if (r.FlechaFinal > luz / 300.0f) L("Tex1", Msg(942), Msg(943));

  const FuegoMadera& f = r.fuego;
  L("Tit3", Msg(822));
  L("Tex1", Msg(823), TextoPlano(e.tiempo_fuego) + Msg(813));
  L("Tex1", Msg(824),
    Msg(801) + TextoCmMadera(f.ancho_fi) + Msg(802) + TextoCmMadera(f.canto_fi) + Msg(825));
  L("Tit3", Msg(815));
  if (!f.consumida) {
    L("Tex1", Msg(826), u.Momentos(f.M_fi));
    L("Tex1", Msg(73), tension(f.TensionFuego));
  }
  L("Tex1", Msg(74), res.txtResF1);
  L("Tit3", Msg(817));
  if (!f.consumida) {
    L("Tex1", Msg(818), u.Fuerzas(f.V_fi));
    L("Tex1", Msg(73), tension(f.TensionCortanteFuego));
  }
  L("Tex1", Msg(74), res.txtResF2);
  L("Tit3", Msg(29));
  if (r.avisos.empty()) L("Tex1", Msg(84));
  for (const auto& a : TextosAvisosMadera(r.avisos)) L("Tex1", a);
  L("FinD");
  return L.v;
}

bool GrabaListadoVigaRegMadera(const std::string& ruta, const EntradaVigaRegMadera& e,
                               const ResultadoVigaRegMadera& r,
                               const TextosVentanaVigaRegMadera& t, int unidades) {
  if (!r.calculado) return false;
  return listado::GrabaLineas(ruta, ListadoVigaRegMadera(e, r, t, unidades));
}

}  // namespace zv
