/*
 * Builds the deflection check's listing as a list of lines, then writes it. The materials and span
 * data come first, then the loads for the one, two or three stretches and the state of each end.
 * After that come the span's inertias, deflections and slenderness with its failure lines and
 * verdicts, and then a block for each cantilever that has a result. The warnings close the
 * listing. A result that was not calculated yields no lines at all.
 */
#include "section_checker/listado_secc_flecha.h"

#include <cmath>

#include "core/datos_generales.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"

namespace zv {

namespace {

// L/d cut to hundredths, so that a slenderness just over its limit never
// prints as the limit.
std::string ListFlechaEsbeltez(double L, double d) {
  // Example: L 5.5 m, d 0.356 m gives 1544.94 hundredths, truncated to 1544, so the line prints
  // 15.44 rather than rounding up to 15.45.
  return FormatoDec2(std::trunc(100.0 * L / d) / 100.0);
}

// The limit slenderness line: EHE-98 with B 400 S has its own label; any
// other case names the edition.
void ListFlechaLimite(listado::Lineas& L, const ResultadoSeccFlecha& r, double lim, double luz,
                      double d) {
  // Any edition other than 1998 is labelled 2008.
  const std::string rotulo = (EsB400S(r.Fyk) && r.ehe == 1998)
                                 ? Msg(492)
                                 : Msg(493) + (r.ehe == 1998 ? " 1998" : " 2008") + ":";
  // The verdict compares the uncut ratio luz/d, so the printed truncated figure never decides it.
  L("Tex1", rotulo, FormatoDec2(lim) + (luz / d <= lim ? Msg(494) : Msg(495)));
}

// A cantilever's block reuses the span's layout with its own length, but it has no long-term line
// and no verdict summaries. Its 1 cm failure prints Msg(943), whereas the span's prints Msg(1216).
void ListFlechaVuelo(listado::Lineas& L, const ResultadoSeccFlecha& r, const VueloSeccFlecha& v,
                     int msg_titulo) {
  const double Lc = v.L;
  L("Tit3", Msg(msg_titulo));
  listado::Inercias(L, v.Ib, v.Icr, v.Ie);
  L("Tex1", Msg(490), listado::Flecha(v.f_act, Lc));
  L("Tex1", Msg(1130), listado::Flecha(v.f_frec, Lc));
  L("Tex1", Msg(1131), listado::Flecha(v.f_cp, Lc));
  L("Tex1", Msg(491), ListFlechaEsbeltez(Lc, v.d));
  ListFlechaLimite(L, r, v.esbeltez_lim, Lc, v.d);
  if (v.fallos.activa) L("Tex1", Msg(944), Msg(943));
  if (v.fallos.confort) L("Tex1", Msg(1114), Msg(943));
  if (v.fallos.apariencia) L("Tex1", Msg(942), Msg(943));
  if (v.fallos.un_cm) L("Tex1", Msg(945), Msg(943));
}

}  // namespace

std::vector<listado::Linea> LineasListadoSeccFlecha(const ResultadoSeccFlecha& r,
                                                    const std::string& titulo,
                                                    const std::string& texto_part,
                                                    int sistema_unidades) {
  if (!r.calculado) return {};
  const listado::Unidades u = listado::UnidadesDeSistema(sistema_unidades);
  listado::Lineas L;
  L("Cabe");
  L("Tit1", Msg(469));
  L("Tit2", Msg(47) + TextoRtf(titulo));
  L("Tit3", Msg(48));
  L("Tex1", Msg(309), TextoRtf(texto_part));
  // The cover is held in metres and printed as whole millimetres: 0.030 prints as "30".
  L("Tex1", Msg(307), FormatoEntero(1000.0 * r.recub_nominal) + " " + Msg(425));
  L("Tex1", Msg(310), FormatoDec1(u.FactTension * r.Fck) + " " + u.Tension);
  // The stored t/m2 value is scaled by the unit factor: 50000 prints as 500 in SI and as 5000 in
  // technical units.
  L("Tex1", Msg(311), FormatoEntero(u.FactTension * r.Fyk) + " " + u.Tension);
  L("Tit3", Msg(87));
  L("Tex1", Msg(88), listado::Metros(r.L));
  L("Tex1", Msg(470), listado::Metros(r.b));
  L("Tex1", Msg(471), listado::Metros(r.h));
  // Each support's top capacity adds that side's extra bars to the running ones; the bottom adds
  // the reinforcement to the running bars.
  L("Tex1", Msg(472), Msg(333) + u.Fuerzas(r.F_sup_corrida + r.F_sup_izq));
  L("Tex1", Msg(473), Msg(333) + u.Fuerzas(r.F_sup_corrida + r.F_sup_der));
  L("Tex1", Msg(474), Msg(333) + u.Fuerzas(r.F_inf_corrida + r.F_inf_refuerzo));

  // With three stretches, the second length (Msg 95) is printed before q2, and P2 and q3 follow
  // q2.
  if (r.tramos == 1) {
    L("Tex1", Msg(90), u.Lineal(r.q1));
  } else {
    L("Tex1", Msg(91), listado::Metros(r.long_tramo1));
    L("Tex1", Msg(92), u.Lineal(r.q1));
    L("Tex1", Msg(93), u.Fuerzas(r.P1));
    if (r.tramos == 3) L("Tex1", Msg(95), listado::Metros(r.long_tramo2));
    L("Tex1", Msg(94), u.Lineal(r.q2));
    if (r.tramos == 3) {
      L("Tex1", Msg(96), u.Fuerzas(r.P2));
      L("Tex1", Msg(97), u.Lineal(r.q3));
    }
  }

  // Only state 1 counts as an adjoining beam. Both ends adjoining gives Msg(68), left only
  // Msg(67), right only Msg(66), and neither Msg(18).
  const bool izq = r.estado_izq == 1, der = r.estado_der == 1;
  L("Tex1", Msg(69), izq && der ? Msg(68) : izq ? Msg(67) : der ? Msg(66) : Msg(18));
  if (r.estado_izq == 2) {
    L("Tex1", Msg(98), listado::Metros(r.vuelo_izq));
    L("Tex1", Msg(99), u.Lineal(r.carga_vuelo_izq));
    L("Tex1", Msg(100), u.Fuerzas(r.carga_punta_izq));
  }
  if (r.estado_der == 2) {
    L("Tex1", Msg(101), listado::Metros(r.vuelo_der));
    L("Tex1", Msg(102), u.Lineal(r.carga_vuelo_der));
    L("Tex1", Msg(103), u.Fuerzas(r.carga_punta_der));
  }
  L("Tit3", Msg(107));

  const double Lv = r.L;
  listado::Inercias(L, r.Ib, r.Icr, r.Ie);
  L("Tex1", Msg(490), listado::Flecha(r.f_act, Lv));
  L("Tex1", Msg(1130), listado::Flecha(r.f_frec, Lv));
  L("Tex1", Msg(1131), listado::Flecha(r.f_cp, Lv));
  L("Tex1", Msg(363), listado::Flecha(r.f_inf, Lv));
  L("Tex1", Msg(491), ListFlechaEsbeltez(Lv, r.d));
  ListFlechaLimite(L, r, r.esbeltez_lim, Lv, r.d);
  // Active deflection against the partitions' limit, then the comfort
  // (L/350) and appearance (L/300) limits of CTE DB SE 4.3.3.
  if (r.fallos.activa) L("Tex1", Msg(944), Msg(943));
  if (r.fallos.confort) L("Tex1", Msg(1114), Msg(943));
  if (r.fallos.apariencia) L("Tex1", Msg(942), Msg(943));
  // The long-term limit of EHE art. 50.1, which the EHE verdict reads.
  if (r.fallos.total) L("Tex1", Msg(1967), Msg(943));
  L("Tex1", r.cumple_ehe ? Msg(1322) : Msg(1323), "");
  L("Tex1", r.cumple_cte ? Msg(1324) : Msg(1325), "");
  // This uses the same uncut comparison as the limit line, so Msg(1326) appears exactly when that
  // line shows Msg(494).
  if (Lv / r.d <= r.esbeltez_lim) L("Tex1", Msg(1326), "");
  // The span's 1 cm rule is listed after the verdicts, with its own text Msg(1216).
  if (r.fallos.un_cm) L("Tex1", Msg(945), Msg(1216));

  if (r.vuelo_izq_res) ListFlechaVuelo(L, r, *r.vuelo_izq_res, 920);
  if (r.vuelo_der_res) ListFlechaVuelo(L, r, *r.vuelo_der_res, 921);

  // The warnings box's texts, from the same failing lines.
  L("Tit3", Msg(29));
  if (r.avisos.empty()) L("Tex1", Msg(84), "");
  for (const Aviso& a : r.avisos) L("Tex1", TextoAvisoSeccFlecha(a), "");
  L("FinD");
  return L.v;
}

// The title and partition are taken from the window's boxes and the units from the global system;
// the result is whatever GrabaLineas returns.
bool GrabaListadoSeccFlecha(Formulario& f, const std::string& ruta, const ResultadoSeccFlecha& r) {
  return listado::GrabaLineas(
      ruta, LineasListadoSeccFlecha(r, f["txtTitulo"].Text(), f["cmbPart"].Text(), SistemaUnidades));
}

}  // namespace zv
