#include "foundations/listado_talud.h"

#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"

namespace zv::talud {

std::string TextoResultadoTalud(const ResultadoTalud& r) { return FormatoDec2(r.F); }

std::vector<std::string> TextosAvisosTalud(const ResultadoTalud& r) {
  if (r.insuficiente) return {Msg(1155)};
  return {};
}

std::vector<listado::Linea> ListadoTalud(const EntradaTalud& e, const ResultadoTalud& r,
                                         const std::string& titulo, int unidades) {
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  const std::string drenaje = e.drenado ? Msg(1154) : Msg(1153);
  listado::Lineas L;
  L("Cabe");
  L("Tit1", Msg(1141));
  L("Tit2", Msg(1142) + TextoRtf(titulo));
  L("Tit3", Msg(1143));
  L("Tex1", Msg(1144), listado::Metros(e.H));
  if (e.estrato) L("Tex1", Msg(1145), listado::Metros(e.Dh));
  L("Tex1", Msg(1146), listado::D2(e.q * u.FactCargaSup) + " " + u.CargaSup);
  L("Tex1", Msg(1150), listado::D2(e.beta) + " \xC2\xBA");
  L("Tex1", Msg(1152), drenaje);
  L("Tit3", Msg(1147));
  L("Tex1", Msg(1148), listado::D2(e.gamma * 1000) + " kg/m3");
  L("Tex1", Msg(1149), FormatoDec1(e.c * u.FactCargaSup) + " " + u.CargaSup);
  L("Tex1", Msg(1151), listado::D2(e.phi) + " \xC2\xBA (" + drenaje + ") ");
  L("Tit3", Msg(29));
  const std::vector<std::string> avisos = TextosAvisosTalud(r);
  for (const auto& a : avisos) L("Tex1", a);
  if (avisos.empty()) L("Tex1", Msg(84));
  L("FinD");
  return L.v;
}

}  // namespace zv::talud
