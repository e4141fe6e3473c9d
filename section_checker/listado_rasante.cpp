#include "section_checker/listado_rasante.h"

#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"
#include "section_checker/listado_secc_fis.h"

namespace zv::talmor {

std::vector<listado::Linea> LineasListadoRasante(const std::string& titulo, const EntradaRasante& e,
                                                 const ResultadoRasante& r, const TextosRasante& t,
                                                 int sistema_unidades) {
  const listado::Unidades u = listado::UnidadesDeSistema(sistema_unidades);
  const std::string kN_m2 = " kN/m" + Superindice("2");
  listado::Lineas L;
  L("Cabe");
  L("Tit1", Msg(1454));
  L("Tit2", TextoRtf(titulo));
  L("Tit3", Msg(48));
  L("Tex1", Msg(1458), FormatoDec1(r.FckJunta * 100.0 * u.FactTension) + " " + u.Tension);
  L("Tex1", Msg(310), FormatoDec1(e.fck * u.FactTension) + " " + u.Tension);
  L("Tex1", Msg(1459), FormatoDec2(r.FctdJunta * u.FactTension) + " " + u.Tension);
  // The grade, not the stored strength: B-500-S lists 500 N/mm2 in SI.
  L("Tex1", Msg(311), FormatoEntero(u.FactTension * e.fyk) + " " + u.Tension);
  L("Tit3", Msg(1456));
  // The numbers the check read from the boxes (no locale conversion).
  L("Tex1", Msg(1457), FormatoDec2(e.perimetro / 100.0) + Msg(57));
  L("Tex1", Msg(1464), Msg(r.metodo));
  L("Tit3", Msg(1472));
  L("Tex1", Msg(1465), FormatoDec2(e.sigma) + kN_m2);
  L("Tex1", Msg(1466), FormatoDec2(e.tau) + kN_m2);
  if (e.barras)
    L("Tex1", Msg(1470), Msg(333) + FormatoDec2(r.FuerzaCosido * u.FactFuerza) + " " + u.Fuerza + " / " +
                             listado::Local(r.SepCosido * 100.0) + " cm");
  L("Tit3", Msg(1473));
  // The resistances are stresses: kN/m2, as the boxes read.
  L("Tex1", Msg(1467), FormatoDec2(LeeNumero(t.txtRas2)) + kN_m2);
  L("Tex1", Msg(1468), FormatoDec2(LeeNumero(t.txtRas0)) + kN_m2);
  if (e.barras) L("Tex1", Msg(1469), FormatoDec2(LeeNumero(t.txtRas1)) + kN_m2);
  L("Tex1", Msg(74), CoefListadoTalmor(t.txtRes1));
  L("Tit3", Msg(29));
  if (r.avisos.empty()) L("Tex1", Msg(84));
  for (const Aviso& a : r.avisos) L("Tex1", TextoAvisoRasante(a));
  L("FinD");
  return L.v;
}

}  // namespace zv::talmor
