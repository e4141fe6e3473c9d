#include "foundations/listado_asiento.h"

#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"

namespace zv::asiento {

namespace {

constexpr int kMsgCargaVerticalAsiento = 1591;

// A thickness as typed, with two decimals.
std::string EspesorListado(const std::string& t) {
  return FormatoDec2(LeeNumeroSiCabe(t).value_or(0));
}

}  // namespace

std::string TextoTensionAsiento(const ResultadoAsiento& r) {
  return FormatoLibreUsuario(Redondea(r.q, 0));
}

std::string TextoAsiento(const ResultadoAsiento& r) { return FormatoLibreUsuario(Redondea(r.s, 2)); }

std::vector<std::string> TextosAvisosAsiento(const ResultadoAsiento& r) {
  return std::vector<std::string>(r.spt_bajos.size(), Msg(1349));
}

std::vector<listado::Linea> ListadoAsiento(const TextosListadoAsiento& t, const ResultadoAsiento& r) {
  const listado::Unidades u = listado::UnidadesDeSistema(t.unidades);
  listado::Lineas L;
  L("Cabe");
  L("Tit2", Msg(48) + ": " + TextoRtf(t.titulo));
  L("Tit3", Msg(1147));
  L("Tex1", Msg(1350), FormatoEntero(t.estratos));
  for (int i = 1; i <= t.estratos; ++i) {
    const auto& f = t.filas[static_cast<size_t>(i - 1)];
    std::string v = "h = " + EspesorListado(f.espesor);
    if (t.tipo == kGranularFino)
      v += "   SPT = " + TextoRtf(f.spt);
    else
      v += "   MY = " + TextoRtf(f.modulo) + "   Nu = " + TextoRtf(f.poisson) +
           "   P.Esp. = " + TextoRtf(f.densidad);
    L("Tex1", Msg(1351) + " " + std::to_string(i) + ":", v);
  }
  L("Tex1", Msg(1195), TextoRtf(t.metodo));
  if (t.freatico) L("Tex1", Msg(1951), listado::Metros(t.nivel_freatico));
  L("Tit3", Msg(510));
  L("Tex1", Msg(511), listado::Metros(r.L));
  L("Tex1", Msg(512), listado::Metros(r.B));
  // The footing's own weight is not added: the load is N as typed.
  L("Tex1", Msg(kMsgCargaVerticalAsiento), listado::D2(t.N * u.FactFuerza) + " " + u.Fuerza);
  L("Tex1", Msg(520) + " (x-x')", listado::D2(t.Mx * u.FactMomento) + " " + u.Momento);
  L("Tex1", Msg(520) + " (y-y')", listado::D2(t.My * u.FactMomento) + " " + u.Momento);
  L("Tit3", Msg(1352));
  // The pressure is worked out in kN/m²; the factor takes t/m².
  L("Tex1", Msg(521), listado::D2(r.q / 10 * u.FactTension) + " " + u.Tension);
  L("Tex1", Msg(1354), listado::Metros(r.zI));
  L("Tex1", Msg(1353), listado::D2(r.s) + " mm");
  L("Tit3", Msg(29));
  const auto avisos = TextosAvisosAsiento(r);
  for (const auto& a : avisos) L("Tex1", a);
  if (avisos.empty()) L("Tex1", Msg(84));
  L("FinD");
  return L.v;
}

}  // namespace zv::asiento
