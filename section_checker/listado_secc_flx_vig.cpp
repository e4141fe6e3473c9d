/*
 * Builds the texts of a beam-section bending check and its listing lines. TextosAvisosSeccFlxVig
 * makes one string per warning; Listado_SeccFlxVig writes the lines from "Cabe" to "FinD" from the
 * input dimensions, the result capacities and the window's text boxes. It calls the warnings
 * function for its last group, so the box and the listing show the same texts.
 */
#include "section_checker/listado_secc_flx_vig.h"

#include <string_view>

#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"
#include "section_checker/listado_secc_fis.h"
#include "listing/kit_listado.h"

namespace zv {

std::vector<std::string> TextosAvisosSeccFlxVig(const ResultadoSeccFlxVig& r) {
  std::vector<std::string> v;
  for (const AvisoSecc& a : r.avisos) {
    std::string t = Msg(a.mensaje);
    // A zero second message adds nothing; a nonzero one is joined with no space, as in
    // "M1453M1452".
    if (a.mensaje2) t += Msg(a.mensaje2);
    // The share of the minimum reached, with the work's separator
    // ("( 0,44% )").
    if (a.porcentaje >= 0) t += "( " + listado::Local(a.porcentaje) + "% )";
    v.push_back(t);
  }
  return v;
}

std::vector<listado::Linea> Listado_SeccFlxVig(const EntradaSeccFlxVig& e,
                                               const ResultadoSeccFlxVig& r,
                                               const TextosSeccFlxVig& t) {
  listado::Lineas L;
  // The section checker works in SI units.
  const listado::Unidades u = listado::UnidadesDeSistema(0);
  // A coefficient box as the window shows it: the listing never reads a
  // pass where the box reads a failure.
  const auto coef = [](const std::string& caja) { return TextoRtf(caja); };
  L("Cabe");
  L("Tit1", Msg(1420));
  L("Tit2", Msg(1425) + TextoRtf(t.titulo));
  MaterialesSeccionTalmor(L, e.c, e.fck, e.fyk, 0);
  L("Tit3", Msg(87));
  L("Tex1", Msg(470), FormatoDec2(e.b) + Msg(57));
  L("Tex1", Msg(471), FormatoDec2(e.h) + Msg(57));
  L("Tex1", Msg(474), Msg(333) + FormatoDec2(u.FactFuerza * r.T) + " " + u.Fuerza);
  L("Tex1", Msg(1426), Msg(333) + FormatoDec2(u.FactFuerza * r.Ftop) + " " + u.Fuerza);
  L("Tit3", Msg(1471));
  L("Tex1", Msg(1432), MomentoKNmTalmor(t.txtMf));
  L("Tex1", Msg(1433), TextoRtf(t.txtAxil) + " kN");
  L("Tit3", Msg(1473));
  // Each coefficient is listed as its box string, only escaped, so a box holding Msg(294) is
  // listed as is.
  L("Tex1", Msg(478), coef(t.TxtRes1));
  L("Tex1", Msg(74), coef(t.TxtRes2) + "   " + Msg(1451));
  L("Tex1", Msg(74), coef(t.TxtRes3) + "   " + Msg(1452));
  L("Tit3", Msg(1478));
  L("Tex1", Msg(1479), TextoRtf(t.txtDuctilidad));
  L("Tex1", Msg(1480), TextoRtf(t.txtRedistr));
  L("Tit3", Msg(29));
  const std::vector<std::string> avisos = TextosAvisosSeccFlxVig(r);
  // With no warning, a single Msg(84) line keeps the group from being empty.
  if (avisos.empty()) L("Tex1", Msg(84), "");
  for (const std::string& a : avisos) L("Tex1", a, "");
  L("FinD");
  return L.v;
}

}  // namespace zv
