#include "section_checker/listado_torsion.h"

#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"
#include "section_checker/listado_secc_fis.h"

namespace zv::talmor {

std::vector<listado::Linea> LineasListadoTorsion(const std::string& titulo, const EntradaTorsion& e,
                                                 const ResultadoTorsion& r, const TextosTorsion& t,
                                                 const std::string& txtTorsor,
                                                 const std::string& txtCortante1,
                                                 const std::string& txtCortante2, int sistema_unidades) {
  const listado::Unidades u = listado::UnidadesDeSistema(sistema_unidades);
  const bool cortante = e.con_cortante;
  listado::Lineas L;
  L("Cabe");
  L("Tit1", Msg(1421));
  L("Tit2", Msg(1425) + TextoRtf(titulo));
  L("Tit3", Msg(48));
  L("Tex1", Msg(307), FormatoEntero(r.r * 1000.0) + " " + Msg(425));
  L("Tex1", Msg(310), FormatoDec1(u.FactTension * e.fck) + " " + u.Tension);
  L("Tex1", Msg(311), FormatoEntero(u.FactTension * e.fyk) + " " + u.Tension);
  L("Tit3", Msg(1456));
  L("Tex1", Msg(470), FormatoDec2(r.b) + Msg(57));
  L("Tex1", Msg(471), FormatoDec2(r.h) + Msg(57));
  // Listed also without the shear: the pickers keep their last values.
  L("Tex1", Msg(kListMsgCaraOpuesta), Msg(333) + FormatoDec2(u.FactFuerza * r.F_opuesta) + " " + u.Fuerza);
  L("Tex1", Msg(kListMsgTraccionCapa1), Msg(333) + FormatoDec2(u.FactFuerza * r.F1) + " " + u.Fuerza);
  L("Tit3", Msg(1472));
  L("Tex1", Msg(1434), MomentoKNmTalmor(txtTorsor));
  if (cortante) {
    L("Tex1", Msg(1436), TextoRtf(txtCortante1) + " kN");
    L("Tex1", Msg(1437), TextoRtf(txtCortante2) + " kN");
  }
  L("Tit3", Msg(1473));
  L("Tex1", Msg(1442), MomentoKNmTalmor(t.txtTors1));
  L("Tex1", Msg(1443), MomentoKNmTalmor(t.txtTors2));
  L("Tex1", Msg(1444), MomentoKNmTalmor(t.txtTors3));
  if (cortante) {
    L("Tex1", Msg(349), t.TxtVcu + " kN");
    L("Tex1", Msg(350), t.TxtVsu + " kN");
    L("Tex1", Msg(351), t.txtVd + " kN");
  }
  L("Tex1", Msg(74), CoefListadoTalmor(t.TxtRes1) + "   " + Msg(1448));
  L("Tex1", Msg(74), CoefListadoTalmor(t.TxtRes2) + "   " + Msg(1449));
  L("Tex1", Msg(74), CoefListadoTalmor(t.TxtRes3) + "   " + Msg(1450));
  // The stirrups' rules, each line only when it fails.
  if (e.cercos_sep > r.sep_max)
    L("Tex1", Msg(1968), FormatoDec2(e.cercos_sep) + " > " + FormatoDec2(r.sep_max) + " cm   " + Msg(943));
  if (cortante && r.cuantia_transversal < r.cuantia_minima)
    L("Tex1", Msg(1978),
      FormatoDec2(u.FactFuerza * r.cuantia_transversal) + " < " + FormatoDec2(u.FactFuerza * r.cuantia_minima) +
          " " + u.Fuerza + "/m   " + Msg(943));
  L("Tit3", Msg(29));
  if (r.avisos.empty()) L("Tex1", Msg(84));
  for (const Aviso& a : r.avisos) L("Tex1", TextoAvisoTorsion(a));
  L("FinD");
  return L.v;
}

}  // namespace zv::talmor
