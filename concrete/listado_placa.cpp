#include "concrete/listado_placa.h"

#include <utility>

#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "listing/linea_rtf.h"

namespace zv::placa {

void CuerpoListadoPlaca(listado::Lineas& L, const EntradaPlaca& e, const ResultadoPlaca& r,
                        const TextosVentanaPlaca& t, int unidades, bool acero_medido) {
  using listado::D2;
  const bool ret = e.tipo == TipoPlaca::Reticular;
  const ContextoPlaca& c = e.ctx;
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  // A solid slab is checked per metre of width.
  const std::string por_metro = ret ? "" : "/m";
  const auto fuerza = [&](double F) {
    return Msg(333) + D2(u.FactFuerza * F) + " " + u.Fuerza + por_metro;
  };
  // The flexure blocks give the whole panel's width (the band's moment per
  // metre times its width, against the panel's M0): no "/m" there.
  const auto momento = [&](double M) { return D2(u.FactMomento * M) + " " + u.Momento; };
  const auto metros = [](double v) { return D2(v) + Msg(57); };

  L("Tit3", Msg(313));
  L("Tex1", Msg(370), Msg(e.posicion == kBorde ? 372 : e.posicion == kEsquina ? 373 : 371));
  L("Tex1", Msg(314), ret ? TextoRtf(t.tipo_caseton) : Msg(1097));
  L("Tex1", Msg(374), metros(r.LuzPanelX));
  L("Tex1", Msg(375), metros(r.LuzPanelY));
  if (e.posicion != kCentro) L("Tex1", Msg(376), metros(r.LuzX1));
  if (e.posicion == kEsquina) L("Tex1", Msg(377), metros(r.LuzY1));
  if (ret) {
    L("Tex1", Msg(378), metros(r.AnchoNervio));
    L("Tex1", Msg(321), metros(r.AnchoAla));
    L("Tex1", Msg(320),
      metros(r.CantoSeccion) + "   (" + TextoRtf(t.canto_caseton) + "+" + TextoRtf(t.capa) + ")");
  } else {
    L("Tex1", Msg(320), metros(r.CantoSeccion));
  }
  // Which of the crossing meshes lies outside is not known: both
  // directions are checked at the inner one's depth.
  L("Tex1", Msg(2240), FormatoEntero(r.CantoUtil * 1000.0) + " " + Msg(425));

  L("Tit3", Msg(ret ? 379 : 1098));
  const struct {
    int titulo;
    Banda banda;
  } bloques[4] = {{380, kCentralX}, {383, kSoportesX}, {384, kCentralY}, {385, kSoportesY}};
  for (const auto& b : bloques) {
    const ResultadoBanda& rb = r.bandas[b.banda];
    L("Tex1", Msg(b.titulo), "");
    // The solid slab's support labels say "per metre"; 19 and 23 name span
    // situations in the one-way slab and frame windows.
    L("Tex1", Msg(ret ? 381 : 1867), fuerza(rb.F1));
    L("Tex1", Msg(ret ? 382 : 1868), fuerza(rb.F2));
    L("Tex1", Msg(ret ? 335 : 1099), fuerza(rb.F3));
  }

  const TextosResultadoPlaca res = TextosResultado(r);
  // A cantilever's root: its moment and the exterior support's quotient.
  const auto arranque = [&](double M, const std::optional<double>& coef) {
    if (!coef) return;
    L("Tex1", Msg(1608), momento(M));
    L("Tex1", Msg(1609), TextoCoefSeguridad(coef));
  };
  // The edge column line's band: its width and its sections' smallest
  // ratio, with its own bars against its own load.
  const auto borde = [&](const std::optional<BandaBorde>& bb, int titulo) {
    if (!bb) return;
    const ResultadoBanda& rb = bb->banda;
    double coef = 0;
    bool hay = false;
    for (const auto& [sin, v] : {std::pair{rb.sin_coef1, rb.coef1}, std::pair{rb.sin_coefv, rb.coefv},
                                 std::pair{rb.sin_coef2, rb.coef2}})
      if (!sin && (!hay || v < coef)) coef = v, hay = true;
    L("Tex1", Msg(titulo) + ":",
      metros(bb->ancho) + (hay ? "   " + Msg(74) + " " + TextoCoefSeguridad(coef) : ""));
  };
  L("Tit3", Msg(386));
  L("Tex1", Msg(342), momento(r.MuTotApoyo1X));
  L("Tex1", Msg(343), momento(r.MuTotApoyo2X));
  L("Tex1", Msg(344), momento(r.MuTotVanoX));
  arranque(r.MarranqueX, r.CoefArranqueX);
  borde(r.borde_x, 2045);
  L("Tex1", Msg(74), res.TxtRes1);
  L("Tit3", Msg(387));
  L("Tex1", Msg(342), momento(r.MuTotApoyo1Y));
  L("Tex1", Msg(343), momento(r.MuTotApoyo2Y));
  L("Tex1", Msg(344), momento(r.MuTotVanoY));
  arranque(r.MarranqueY, r.CoefArranqueY);
  borde(r.borde_y, 2044);
  L("Tex1", Msg(74), res.TxtRes2);

  L("Tit3", Msg(352));
  L("Tex1", Msg(78), Msg(359) + listado::Inercia(r.InerciaBruta) + por_metro);
  L("Tex1", " ", Msg(360) + listado::Inercia(r.InerciaFisurada) + por_metro);
  L("Tex1", Msg(362), TextoFlechaPlaca(r.FlechaInstantanea, r.LuzMenor));
  L("Tex1", Msg(363), TextoFlechaPlaca(r.FlechaTotal, r.LuzMenor));
  L("Tex1", Msg(364), TextoFlechaPlaca(r.FlechaActiva, r.LuzMenor));
  // Both span/depth ratios on the depth less the nominal cover, the depth
  // the minimum effective depths are compared with.
  const double util = r.CantoSeccion - c.recub_nominal;
  const auto etiqueta = [&](const char* dir) {
    // A measured steel below the B 500 S strength reads the B 400 S row.
    const bool b400 = acero_medido ? AceroMedidoB400S(c.Fyk) : EsB400S(c.Fyk);
    if (b400 && c.ehe == 1998) return Msg(366);
    return Msg(493) + " " + std::to_string(c.ehe) + dir;
  };
  // The check's own comparison of each way (the depth plus its cover),
  // which warns (300) and reaches the result box.
  const auto veredicto = [&](double luz, double dmin, bool excede) {
    return D2(luz / dmin) + (excede ? Msg(368) : Msg(367));
  };
  L("Tex1", Msg(390), D2(r.LuzPanelX / util));
  L("Tex1", etiqueta(" (x-x'):"), veredicto(r.LuzPanelX, r.CantoUtilMinX, r.canto_min_excede_x));
  L("Tex1", Msg(392), D2(r.LuzPanelY / util));
  L("Tex1", etiqueta(" (y-y'):"), veredicto(r.LuzPanelY, r.CantoUtilMinY, r.canto_min_excede_y));
}

std::vector<listado::Linea> ListadoPlaca(const EntradaPlaca& e, const ResultadoPlaca& r,
                                         const TextosVentanaPlaca& t, int unidades) {
  const bool ret = e.tipo == TipoPlaca::Reticular;
  const ContextoPlaca& c = e.ctx;
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  listado::Lineas L;

  L("Cabe");
  L("Tit1", Msg(ret ? 369 : 1096));
  L("Tit2", Msg(305) + TextoRtf(t.titulo));
  L("Tit3", Msg(48));
  L("Tex1", Msg(306), TextoRtf(t.planta));
  L("Tex1", Msg(309), TextoRtf(t.particion));
  L("Tex1", Msg(307), FormatoEntero(c.recub_nominal * 1000.0) + " " + Msg(425));
  listado::Exposicion(L, t.ambiente_general, t.ambiente_especifico,
                      t.indice_ambiente_especifico > 0);
  listado::Materiales(L, u, c.Fck, c.Fyk, c.ehe, c.control, t.cemento);

  CuerpoListadoPlaca(L, e, r, t, unidades);

  L("Tit3", Msg(29));
  if (r.avisos.empty()) L("Tex1", Msg(84));
  for (const std::string& a : TextosAvisosPlaca(r)) L("Tex1", a);
  L("FinD");
  return L.v;
}

bool GrabaListadoPlaca(const std::string& ruta, const EntradaPlaca& e, const ResultadoPlaca& r,
                       const TextosVentanaPlaca& t, int unidades) {
  if (!r.calculado) return false;
  return listado::GrabaLineas(ruta, ListadoPlaca(e, r, t, unidades));
}

}  // namespace zv::placa
