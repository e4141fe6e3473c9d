#include "section_checker/listado_cortante.h"

#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"
#include "section_checker/listado_secc_fis.h"

namespace zv::talmor {

std::vector<listado::Linea> LineasListadoCortante(const std::string& titulo, const EntradaCortante& e,
                                                  const ResultadoCortante& r, const TextosCortante& t,
                                                  const std::string& txtCortante1,
                                                  const std::string& txtCortante2, int sistema_unidades) {
  const listado::Unidades u = listado::UnidadesDeSistema(sistema_unidades);
  listado::Lineas L;
  L("Cabe");
  L("Tit1", Msg(1421));
  L("Tit2", Msg(1425) + TextoRtf(titulo));
  MaterialesSeccionTalmor(L, r.r, e.fck, e.fyk, sistema_unidades);
  L("Tit3", Msg(1456));
  L("Tex1", Msg(470), FormatoDec2(r.b) + Msg(57));
  L("Tex1", Msg(471), FormatoDec2(r.h) + Msg(57));
  L("Tex1", Msg(kListMsgCaraOpuesta), Msg(333) + FormatoDec2(u.FactFuerza * r.F_opuesta) + " " + u.Fuerza);
  // The first layer alone, as the section's main tension bars.
  L("Tex1", Msg(kListMsgTraccionCapa1), Msg(333) + FormatoDec2(u.FactFuerza * r.F1) + " " + u.Fuerza);
  L("Tit3", Msg(1472));
  L("Tex1", Msg(1436), TextoRtf(txtCortante1) + " kN");
  L("Tex1", Msg(1437), TextoRtf(txtCortante2) + " kN");
  L("Tit3", Msg(1473));
  L("Tex1", Msg(349), t.TxtVcu + " kN");
  L("Tex1", Msg(350), t.TxtVsu + " kN");
  L("Tex1", Msg(351), t.txtVd + " kN");
  L("Tex1", Msg(74), CoefListadoTalmor(t.TxtRes1) + "   " + Msg(1448));
  L("Tex1", Msg(74), CoefListadoTalmor(t.TxtRes2) + "   " + Msg(1449));
  // The least transverse reinforcement, only when it fails: A fyd / s against its minimum.
  if (r.cuantia_transversal < r.cuantia_minima)
    L("Tex1", Msg(1978),
      FormatoDec2(u.FactFuerza * r.cuantia_transversal) + " < " + FormatoDec2(u.FactFuerza * r.cuantia_minima) +
          " " + u.Fuerza + "/m   " + Msg(943));
  L("Tit3", Msg(29));
  if (r.avisos.empty()) L("Tex1", Msg(84));
  for (const Aviso& a : r.avisos) L("Tex1", TextoAvisoCortante(a));
  L("FinD");
  return L.v;
}

}  // namespace zv::talmor
