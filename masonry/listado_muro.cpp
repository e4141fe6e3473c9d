#include "masonry/listado_muro.h"

#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "listing/linea_rtf.h"

namespace zv {

namespace {

std::string Coeficiente(double c) { return c > 0 ? TextoCoefSeguridad(c) : Msg(579); }

}  // namespace

TextosResultadoMuro TextosDeResultadoMuro(const ResultadoMuro& r) {
  return {Coeficiente(r.coef_centro), Coeficiente(r.coef_extremo)};
}

std::vector<std::string> TextosAvisosMuro(const ResultadoMuro& r) {
  std::vector<std::string> v;
  for (const auto& a : r.avisos) v.push_back(Msg(a.msg));
  return v;
}

std::string TextoEsbeltezMuro(const ResultadoMuro& r) {
  return Msg(1183) + listado::Corto(r.esbeltez) + "\r" + Msg(1184);
}

std::vector<listado::Linea> ListadoMuro(const EntradaMuro& e, const ResultadoMuro& r,
                                        const TextosVentanaMuro& t, int unidades) {
  if (!r.calculado) return {};
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  const TextosResultadoMuro res = TextosDeResultadoMuro(r);
  const auto Tension = [&](double v) { return listado::D2(v * u.FactTension) + " " + u.Tension; };
  const auto Libre = [](double v) { return listado::Local(v) + Msg(57); };
  const bool planta = r.caso == kNudoPlantaBorde || r.caso == kNudoPlantaInterior;
  listado::Lineas L;

  L("Cabe");
  L("Tit1", Msg(626));
  L("Tit2", Msg(627) + TextoRtf(t.titulo));
  L("Tit3", Msg(48));
  L("Tex1", Msg(49), TextoRtf(t.planta));
  L("Tex1", Msg(1100), Tension(r.fd * r.gamma_m));
  L("Tex1", Msg(884), TextoRtf(t.densidad) + " kg/" + u.M3);
  L("Tex1", Msg(1269), TextoRtf(t.cat_control));
  L("Tex1", Msg(1270), TextoRtf(t.cat_ejec));
  L("Tex1", Msg(1101), listado::D2(r.gamma_m));
  L("Tex1", Msg(1186), Tension(r.fd));

  L("Tit3", Msg(630));
  L("Tex1", Msg(631), Msg(631 + r.caso));
  // The offset of node 2 takes the node 3 label: message 307 is the concrete
  // cover of the other checks.
  if (r.caso == kNudoCubiertaBorde) L("Tex1", Msg(636), Libre(e.cota[4] / 100));
  if (r.caso == kNudoPlantaBorde) L("Tex1", Msg(885), Libre(e.cota[10] / 100));
  if (r.caso == kNudoPlantaInterior) L("Tex1", Msg(885), Libre(e.cota[14] / 100));
  // A ratio of loads: no unit.
  L("Tex1", Msg(637), listado::D2(r.k));
  if (planta) {
    L("Tex1", Msg(638), listado::Metros(r.t2));
    L("Tex1", Msg(639), listado::Metros(r.h2 - r.hf));
  }
  L("Tex1", Msg(640), listado::Metros(r.t));
  L("Tex1", Msg(641), listado::Metros(r.h1 - r.hf));

  L("Tit3", Msg(313));
  L("Tex1", Msg(642), listado::Metros(r.hf));
  L("Tex1", Msg(643), listado::Metros(r.L1));
  if (e.tramo >= 2) L("Tex1", Msg(644), listado::Metros(r.L2));
  L("Tex1", Msg(645), listado::D2(r.q * u.FactCargaSup) + " " + u.CargaSup);
  L("Tex1", Msg(646), u.Lineal(r.Nd));
  if (planta) L("Tex1", Msg(2035), u.Lineal(r.Nw));
  const bool interior = r.caso == kNudoPlantaInterior || r.caso == kNudoCubiertaInterior;
  const bool borde_continuo = !interior && e.tramo == 1;
  if (interior)
    L("Tex1", Msg(1997), Msg(r.reaccion_sigue ? 2075 : r.reaccion_dos_vanos ? 2034 : 1618));
  if (borde_continuo)
    L("Tex1", Msg(1997), Msg(2420) + " " + std::to_string(r.vanos_borde) + " " + Msg(2421));
  if (borde_continuo) L("Tex1", Msg(2423), u.Lineal(r.R));
  // The use load's arrangement that gave the node moment and the
  // coefficients below; an isolated edge span always carries it, and the
  // floors above carry theirs unless leaving it off governs. Off the edge's
  // next span it is off every even span of the continuous floor.
  const auto Uso = [&](int uso) {
    return Msg(borde_continuo && uso == kUsoVano1 ? 2422 : 2066 + uso);
  };
  if (interior || borde_continuo) L("Tex1", Msg(2065), Uso(r.uso));
  if (r.superiores_sin_uso) L("Tex1", Msg(2069));
  L("Tex1", Msg(647), u.Momentos(r.M0));
  if (planta) {
    // The node as a sub-frame, member by member (per radian and metre of
    // wall), so that the head and foot moments below can be followed.
    L("Tex1", Msg(2432), u.Momentos(r.K1));
    L("Tex1", Msg(2433), u.Momentos(r.K2));
    L("Tex1", Msg(2434), u.Momentos(r.K3));
    if (r.caso == kNudoPlantaInterior) L("Tex1", Msg(2435), u.Momentos(r.K4));
    const double suma_cabeza = r.K1 + r.K2 + r.K3 + r.K4, suma_pie = 2 * r.K1 + r.K3 + r.K4;
    L("Tex1", Msg(2436),
      listado::D2(suma_cabeza > 0 ? r.K1 / suma_cabeza : 0) + "; " + listado::D2(r.k_m_cabeza));
    L("Tex1", Msg(2437),
      listado::D2(suma_pie > 0 ? r.K1 / suma_pie : 0) + "; " + listado::D2(r.k_m_pie));
    L("Tex1", Msg(2131), u.Momentos(r.M1));
    L("Tex1", Msg(2132), u.Momentos(r.M2));
  }

  L("Tit3", Msg(1178));
  L("Tex1", Msg(1179), listado::Metros(r.Lb));
  L("Tex1", Msg(1180), listado::D2(r.rho) + " (" + Msg(1181) + listado::Corto(r.i) + ")");
  L("Tex1", Msg(1182), listado::Metros(r.hd));
  L("Tex1", Msg(1102), u.Lineal(r.NRd1));
  L("Tex1", Msg(1103), u.Lineal(r.NRd2));
  L("Tex1", Msg(1670), listado::D2(r.ea * 100) + " cm");
  // Mid-height may be governed by another arrangement than the node's.
  if (r.uso_centro != r.uso || r.superiores_sin_uso_centro != r.superiores_sin_uso) {
    if (interior || borde_continuo) L("Tex1", Msg(2065), Uso(r.uso_centro));
    if (r.superiores_sin_uso_centro) L("Tex1", Msg(2069));
  }
  L("Tex1", Msg(1671), u.Lineal(r.Nm));
  L("Tex1", Msg(1104), u.Lineal(r.NRdc));
  L("Tex1", Msg(649), res.centro);
  L("Tex1", Msg(650), res.extremo);

  L("Tit3", Msg(29));
  const std::vector<std::string> avisos = TextosAvisosMuro(r);
  for (const auto& a : avisos) L("Tex1", a);
  if (avisos.empty()) L("Tex1", Msg(84));
  L("FinD");
  return L.v;
}

}  // namespace zv
