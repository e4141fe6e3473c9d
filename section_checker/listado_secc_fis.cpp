#include "section_checker/listado_secc_fis.h"

#include <algorithm>

#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"

namespace zv {

void MaterialesSeccionTalmor(listado::Lineas& L, double recub, double fck, double fyk,
                             int sistema_unidades) {
  const listado::Unidades u = listado::UnidadesDeSistema(sistema_unidades);
  L("Tit3", Msg(48));
  L("Tex1", Msg(307), FormatoEntero(recub * 1000.0) + " " + Msg(425));
  L("Tex1", Msg(310), FormatoDec1(fck * u.FactTension) + " " + u.Tension);
  L("Tex1", Msg(311), FormatoEntero(u.FactTension * fyk) + " " + u.Tension);
}

std::string CoefListadoTalmor(const std::string& caja) { return TextoRtf(caja); }

std::string MomentoKNmTalmor(const std::string& caja) {
  return TextoRtf(caja) + " " + listado::UnidadesDeSistema(0).Momento;
}

std::vector<listado::Linea> LineasListadoSeccFis(const ResultadoSeccFis& r,
                                                 const std::string& titulo,
                                                 const std::string& txt_mf,
                                                 const std::string& txt_axil,
                                                 int sistema_unidades) {
  if (!r.calculado) return {};
  const listado::Unidades u = listado::UnidadesDeSistema(sistema_unidades);
  const TextosSeccFis t = TextosResultadoSeccFis(r);

  listado::Lineas L;
  L("Cabe");
  L("Tit1", Msg(1455));
  L("Tit2", Msg(47) + TextoRtf(titulo));
  MaterialesSeccionTalmor(L, r.RecubNominal, r.Fck, r.Fyk, sistema_unidades);
  L("Tit3", Msg(1456));
  L("Tex1", Msg(470), FormatoDec2(r.AnchoSeccion) + Msg(57));
  L("Tex1", Msg(471), FormatoDec2(r.CantoSeccion) + Msg(57));
  L("Tex1", Msg(474), Msg(333) + FormatoDec2(u.FactFuerza * r.U) + " " + u.Fuerza);
  L("Tex1", Msg(1426), Msg(333) + FormatoDec2(u.FactFuerza * r.U_compresion) + " " + u.Fuerza);
  L("Tit3", Msg(1472));
  L("Tex1", Msg(1474), MomentoKNmTalmor(txt_mf));
  L("Tex1", Msg(1475), TextoRtf(txt_axil) + " kN");
  L("Tit3", Msg(1473));
  // The ratio of the unrounded widths, from the verdict's own comparison:
  // a width just above its limit shows the limit in its box, and the boxes'
  // ratio listed that failing check at 100 %. A failing one reads at most
  // 99.99 %. A width that shows as 0 (no moment, or below 0.005 mm) has no
  // ratio and simply passes.
  std::string relacion = Msg(294);
  if (LeeNumero(std::string_view(t.txtWk)) > 0.0 && r.wk > 0.0f) {
    double p = 100.0 * r.wmax / r.wk;
    if (!FisuraAdmisible(r.wk, r.wmax)) p = std::min(p, 99.99);
    relacion = FormatoDec2(p) + " %";
  }
  L("Tex1", Msg(kListMsgRelacionFisura), relacion);
  L("Tit3", Msg(29));
  if (t.avisos.empty()) L("Tex1", Msg(84));
  for (const std::string& a : t.avisos) L("Tex1", a);
  L("FinD");
  return L.v;
}

}  // namespace zv
