/*
 * Turns a checked enclosure panel's result into the texts of the window's result boxes and into
 * the listing's builder lines. ListadoCerramiento reuses TextosDeResultadoCerramiento and
 * TextosAvisosCerramiento, so the boxes and the listing show the same coefficients and warnings.
 * Tensions and moments are scaled by the Unidades chosen from the unit system passed in.
 */
#include "masonry/listado_cerramiento.h"

#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "listing/linea_rtf.h"

namespace zv {

namespace {

// A coefficient of 10 or more prints as ">10", so 10 and 12.2 both give ">10", while 9.994 keeps
// two decimals.
std::string TextoCoefCerr(double c) { return c >= 10 ? ">10" : TextoCoefSeguridad(c); }
// The edge message is 1206 plus the edge code.
int MsgBorde(int borde) { return 1206 + borde; }

}  // namespace

TextosResultadoCerramiento TextosDeResultadoCerramiento(const ResultadoCerramiento& r) {
  // With no vertical arch the parallel direction is no criterion: it shows
  // so, not as a 0.00 beside a "SÍ".
  return {r.solo_arco_horizontal ? Msg(kTextoSinArcoVertical) : TextoCoefCerr(r.SF1),
          TextoCoefCerr(r.SF2), Msg(r.valido ? 28 : 27)};
}

std::vector<std::string> TextosAvisosCerramiento(const ResultadoCerramiento& r) {
  std::vector<std::string> v;
  for (const auto& a : r.avisos) v.push_back(Msg(a.msg));
  return v;
}

std::string TextoRechazoCerramiento(const ResultadoCerramiento& r) {
  const int n = r.rechazo.msg;
  // This refusal joins its two messages with a bare "\r"; every other refusal uses "\r\n" before
  // Msg(8).
  if (n == kRechazoCerramientoNegativo) return Msg(7) + "\r" + Msg(8);
  return Msg(n) + "\r\n" + Msg(8);
}

std::vector<listado::Linea> ListadoCerramiento(const EntradaCerramiento& e,
                                               const ResultadoCerramiento& r,
                                               const TextosVentanaCerramiento& t, int unidades) {
  // A refused check gives an empty vector, not a partial listing.
  if (!r.calculado) return {};
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  const TextosResultadoCerramiento res = TextosDeResultadoCerramiento(r);
  // Scales by FactTension, then adds two decimals and the unit.
  const auto Tension = [&](double v) { return listado::D2(v * u.FactTension) + " " + u.Tension; };
  listado::Lineas L;

  L("Cabe");
  L("Tit1", Msg(1190));
  L("Tit2", Msg(627) + TextoRtf(t.titulo));
  L("Tit3", Msg(48));
  L("Tex1", Msg(49), TextoRtf(t.planta));
  L("Tex1", Msg(1193), Tension(e.fxk1));
  L("Tex1", Msg(1194), Tension(e.fxk2));
  L("Tex1", Msg(1101), listado::D2(e.gamma_m));
  L("Tex1", Msg(1212), Tension(r.fxd1));
  L("Tex1", Msg(1213), Tension(r.fxd2));
  // The characteristic and design compressive strengths only matter to the arching method.
  if (e.metodo == kMetodoArco) {
    L("Tex1", Msg(2428), Tension(e.fk));
    L("Tex1", Msg(1186), Tension(r.fd));
  }

  L("Tit3", Msg(630));
  L("Tex1", Msg(1087), listado::Metros(e.t));
  L("Tex1", Msg(1204), " ");
  L("Tex1", Msg(1205), Msg(MsgBorde(e.cabeza)));
  L("Tex1", Msg(1209), Msg(MsgBorde(e.base)));
  L("Tex1", Msg(1210), Msg(MsgBorde(e.izquierda)));
  L("Tex1", Msg(1211), Msg(MsgBorde(e.derecha)));
  L("Tex1", Msg(1195), Msg(e.metodo == kMetodoArco ? 1197 : 1196));
  L("Tex1", Msg(1198), u.Momentos(r.m));
  L("Tex1", Msg(1199), u.Momentos(r.m2));
  if (e.metodo == kMetodoArco) {
    // A free top has no crushing bound for MR1, so that row is left out.
    if (e.cabeza != kBordeLibre) L("Tex1", Msg(2429), u.Momentos(r.MR1_aplastamiento));
    L("Tex1", Msg(2430), u.Momentos(r.MR2_aplastamiento));
  }
  L("Tex1", Msg(1200), u.Momentos(r.MR1));
  L("Tex1", Msg(1201), u.Momentos(r.MR2));
  L("Tex1", Msg(1202), res.paralela);
  L("Tex1", Msg(1203), res.perpendicular);

  L("Tit3", Msg(29));
  const std::vector<std::string> avisos = TextosAvisosCerramiento(r);
  for (const auto& a : avisos) L("Tex1", a);
  // With no warnings the section still gets one line, Msg(84).
  if (avisos.empty()) L("Tex1", Msg(84));
  L("FinD");
  return L.v;
}

}  // namespace zv
