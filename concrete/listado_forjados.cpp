#include "concrete/listado_forjados.h"

#include <cmath>

#include "concrete/calc_forjado.h"
#include "concrete/forjado_textos.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "listing/linea_rtf.h"

namespace zv::forjado {

namespace {

using listado::D2;
using listado::E0;
using listado::Metros;

// A floor's coefficient in its shortest form to hundredths, with the
// work's separator and the zero before it; a failing one never reads 1
// (TextoCoefSeguridad on the unrounded ratio).
std::string ListForjCoefTexto(double c) {
  return TextoCoefSeguridad(c, [](double v) { return listado::Local(Redondea(v, 2)); });
}

// Resisting over acting moment; a section that is not hogging (or not
// sagging) under its design moment has no ratio.
std::string ListForjCoef(double Mu, double Md) {
  if (Md <= 0.0) return "     Coef= -";
  const double c = Mu / Md;
  return "     Coef=" + std::string(c >= 0.0 ? " " : "") + ListForjCoefTexto(c);
}

// Each ticked cantilever's tip: its root's equivalent inertia, the active
// and quasi-permanent deflections with their ratios to twice the
// cantilever, the length the check compares them with, and the check's
// own comparisons.
void ListForjVoladizos(listado::Lineas& L, const ResultadoForjado& r) {
  const FlechaVoladizoForjado* v[2] = {&r.FlechaVueloIzq, &r.FlechaVueloDer};
  const double vuelo[2] = {r.VueloIzq, r.VueloDer};
  bool alguno = false;
  for (int i = 0; i < 2; ++i) {
    if (!v[i]->hay) continue;
    alguno = true;
    L("Tex1", Msg(486 + i));
    L("Tex1", Msg(78), Msg(361) + listado::Inercia(v[i]->Ie));
    L("Tex1", Msg(490), listado::Flecha(v[i]->activa, 2.0 * vuelo[i]));
    L("Tex1", Msg(1131), listado::Flecha(v[i]->casi_permanente, 2.0 * vuelo[i]));
    if (v[i]->activa_excede) L("Tex1", Msg(944), Msg(943));
    if (v[i]->casi_excede) L("Tex1", Msg(942), Msg(943));
  }
  if (alguno) L("Tex1", Msg(2183));
}

// A crack width equal to its limit passes, as in the check.
std::string ListForjFisura(double w, double limite) {
  return D2(w) + (w > limite ? Msg(931) : Msg(930));
}

// General data shared by both floor listings: floor, partitions, cover,
// exposure, materials.
void ListForjGenerales(listado::Lineas& L, const listado::Unidades& u, const TextosVentanaForjado& t,
                       double Fck, double Fyk, int ehe) {
  L("Tex1", Msg(306), TextoRtf(t.planta));
  L("Tex1", Msg(309), TextoRtf(t.tabiqueria));
  L("Tex1", Msg(307), E0(1000.0 * t.recub_nominal) + " " + Msg(425));
  std::string ambiente = TextoRtf(t.ambiente_general);
  if (t.indice_ambiente_especifico > 0) ambiente += " + " + TextoRtf(t.ambiente_especifico);
  L("Tex1", Msg(1234), ambiente);
  L("Tex1", Msg(310), E0(u.FactTension * Fck) + " " + u.Tension);
  L("Tex1", Msg(311), E0(u.FactTension * Fyk) + " " + u.Tension);
  if (ehe == 2008) L("Tex1", Msg(1235), TextoRtf(t.cemento));
  else L("Tex1", Msg(312), NombreControl(t.control));
}

// The depth-limit label: EHE-98 with B 400 S has its own; a measured
// steel takes the B 400 S rows by its strength.
std::string ListForjEtiquetaEsbeltez(double Fyk, int ehe, bool medido) {
  if ((medido ? AceroMedidoB400S(Fyk) : EsB400S(Fyk)) && ehe == 1998) return Msg(366);
  return Msg(493) + listado::Corto(ehe) + ":";
}

}  // namespace

std::vector<listado::Linea> Listado_ForjUnid(const EntradaForjado& e, const ResultadoForjado& r,
                                             const TextosVentanaForjado& t, int unidades) {
  listado::Lineas L;
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);

  L("Cabe");
  L("Tit1", Msg(304));
  L("Tit2", Msg(305) + TextoRtf(t.titulo));
  L("Tit3", Msg(48));
  ListForjGenerales(L, u, t, e.fck, e.fyk, e.ehe);
  CuerpoForjUnid(L, e, r, t, unidades);

  L("Tit3", Msg(29));
  if (r.avisos.empty())
    L("Tex1", Msg(84));
  else
    for (const std::string& a : TextosAvisosForjado(r.avisos)) L("Tex1", a);
  L("FinD");
  return L.v;
}

void CuerpoForjUnid(listado::Lineas& L, const EntradaForjado& dada, const ResultadoForjado& r,
                    const TextosVentanaForjado& t, int unidades) {
  // The options the check read, not the ones the data sheet hides.
  const EntradaForjado e = EntradaSegunFicha(dada);
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  const bool placa = e.tipo_forjado == kAlveolar;
  const std::string W = Msg(placa ? 332 : 331);
  const std::string T = Msg(placa ? 341 : 340);
  const auto QF = [&u](double v) { return u.Fuerzas(v); };
  const auto QM = [&u](double v) { return u.Momentos(v); };
  const TextosResultadoForjado res = TextosResultadoForj(r);

  L("Tit3", Msg(313));
  L("Tex1", Msg(314), TextoRtf(t.tipo_forjado));
  L("Tex1", Msg(69), TextoRtf(t.tramo));
  if (e.tipo_tramo == 3) L("Tex1", Msg(315), Metros(e.luz_adyacente_izq));
  if (e.tipo_tramo == 5) L("Tex1", Msg(316), Metros(e.luz_adyacente_der));
  L("Tex1", Msg(317), Metros(r.L));
  L("Tex1", Msg(318), Metros(r.wL));
  L("Tex1", Msg(319), Metros(r.wR));
  L("Tex1", Msg(320), Metros(r.h) + "   (" + TextoRtf(t.capa_bloque) + "+" +
                          TextoRtf(t.capa_compresion) + ")");
  L("Tex1", Msg(placa ? 322 : 321), Metros(r.b));
  if (!placa) L("Tex1", Msg(323), Metros(r.bw));
  L("Tex1", Msg(placa ? 325 : 324), u.Lineal(r.G));
  L("Tex1", Msg(placa ? 327 : 326), u.Lineal(r.Q));
  if (r.P != 0.0) {
    L("Tex1", Msg(328), QF(e.P));
    L("Tex1", Msg(329), Metros(e.pos_carga));
  }
  L("Tex1", Msg(330) + W, Msg(333) + QF(r.TL));
  L("Tex1", Msg(334) + W, Msg(333) + QF(r.TR));
  if (e.ficha) {
    // The sheet's per-metre capacity times the joist spacing.
    L("Tex1", Msg(2042) + W, QM(r.MuVano));
  } else if (e.positivo_barras) {
    L("Tex1", Msg(335), Msg(333) + QF(r.TB));
    // Given by its forces, what of it the supports count.
    if (e.fuerzas_dadas) L("Tex1", Msg(2285), Msg(333) + QF(e.fuerza_inferior_continua));
  } else {
    // As typed, brought to m*t as the check brings it (m*kg, or m*kN in SI).
    const double M = e.momento_dado / 1000.0 * (e.sistema_si ? 100.0 : 1.0);
    L("Tex1", Msg(338) + W, QM(M) + Msg(e.por_metro ? 336 : 337));
  }

  L("Tit3", Msg(339) + T);
  L("Tex1", Msg(1400), QM(r.MdApoyoIzq));
  L("Tex1", Msg(1401), QM(r.MdApoyoDer));
  // The span's real largest moment with the end moments it can count on.
  L("Tex1", Msg(1402), QM(r.MdVanoMax));
  L("Tex1", Msg(342), QM(r.MuApoyoIzq) + ListForjCoef(r.MuApoyoIzq, r.MdApoyoIzq));
  L("Tex1", Msg(343), QM(r.MuApoyoDer) + ListForjCoef(r.MuApoyoDer, r.MdApoyoDer));
  L("Tex1", Msg(344), QM(r.MuVano) + ListForjCoef(r.MuVano, r.MdVanoMax));
  L("Tex1", Msg(650), res.TxtRes1);
  L("Tex1", Msg(478), ListForjCoefTexto(r.CoefFlexionGlobal));

  L("Tit3", Msg(345) + T);
  L("Tex1", Msg(346), QF(r.VdCara));
  L("Tex1", Msg(347), QF(r.VdCanto));
  if (e.cortante_armadura) {
    L("Tex1", Msg(348), QF(r.Vu1));
    L("Tex1", Msg(1948), QF(r.VcuIzq));
    L("Tex1", Msg(1949), QF(r.VcuDer));
    // The last side worked out: the right support's, with its bent-up bars.
    L("Tex1", Msg(350), QF(r.Vsu + r.VsuInclDer));
  } else {
    L("Tex1", Msg(e.ficha ? 2043 : 351), QF(r.VuVigueta));
  }
  L("Tex1", Msg(74), res.TxtRes2);
  if (!placa && e.ficha) {
    L("Tit3", Msg(922) + Msg(340));
    L("Tex1", Msg(346), QF(r.VdCara));
    L("Tex1", Msg(923), QF(r.RasanteVu));
    L("Tex1", Msg(74), ListForjCoefTexto(r.CoefRasante));
  }

  L("Tit3", Msg(352));
  if (e.tipo_forjado != kArmado) {
    L("Tex1", Msg(353), Msg(354));
    L("Tex1", " ", Msg(355));
  }
  L("Tex1", Msg(356),
    r.CantoExento ? Msg(357) + D2(r.Delta1) + Msg(358) + D2(r.Delta2) : Msg(1327));
  if (e.tipo_forjado == kArmado || e.ficha) {
    L("Tex1", Msg(78), Msg(359) + listado::Inercia(r.InerciaBruta));
    L("Tex1", " ", Msg(360) + listado::Inercia(r.InerciaFisurada));
    L("Tex1", " ", Msg(361) + listado::Inercia(r.InerciaEfectiva));
    L("Tex1", Msg(362), listado::Flecha(r.FlechaInstTotal, r.L));
    L("Tex1", Msg(363), listado::Flecha(r.FlechaTotal, r.L));
    L("Tex1", Msg(364), listado::Flecha(r.FlechaActiva, r.L));
    // The check's own comparisons, on the unrounded values.
    L("Tex1", Msg(1131), listado::Flecha(r.FlechaCasiPermanente, r.L));
    if (r.flecha_diferida_excede) L("Tex1", Msg(942), Msg(943));
    if (r.flecha_total_excede) L("Tex1", Msg(kAvisoFlechaTotal), Msg(943));
    ListForjVoladizos(L, r);
  }
  L("Tex1", Msg(365), D2(std::trunc(100.0 * r.Delta1 * r.Delta2 * r.L / r.h) / 100.0));
  // The check's own comparison: a depth equal to the minimum is enough.
  L("Tex1", ListForjEtiquetaEsbeltez(e.fyk, e.ehe, e.acero_medido),
    E0(r.C) + Msg(r.hmin <= r.h ? 367 : 368));

  // Without the bars no crack width was worked out.
  if (!e.fisuracion) return;
  L("Tit3", Msg(924));
  std::string ambiente = TextoRtf(t.ambiente_general);
  if (t.indice_ambiente_especifico > 0) ambiente += "+" + TextoRtf(t.ambiente_especifico);
  L("Tex1", Msg(925), ambiente);
  L("Tex1", Msg(926), D2(r.AberturaMaxima));
  if (!e.ficha) L("Tex1", Msg(927), ListForjFisura(r.AberturaVano, r.AberturaMaxima));
  L("Tex1", Msg(928), ListForjFisura(r.AberturaApoyoIzq, r.AberturaMaxima));
  L("Tex1", Msg(929), ListForjFisura(r.AberturaApoyoDer, r.AberturaMaxima));
}

void CuerpoForjSitu(listado::Lineas& L, const EntradaForjadoSitu& e,
                    const ResultadoForjadoSitu& r, const TextosVentanaForjado& t, int unidades) {
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  const auto QF = [&u](double v) { return u.Fuerzas(v); };
  const auto QM = [&u](double v) { return u.Momentos(v); };
  const TextosResultadoForjado res = TextosResultadoForjSitu(r);
  static const double kDenominador[3] = {400.0, 500.0, 300.0};
  const double D = kDenominador[e.particiones];
  L("Tex1", Msg(50), "1/" + E0(D));

  L("Tit3", Msg(313));
  L("Tex1", Msg(314), "Armado de viguetas in situ");
  L("Tex1", Msg(69), TextoRtf(t.tramo));
  if (e.tipo_tramo == 3) L("Tex1", Msg(315), Metros(e.luz_adyacente_izq));
  if (e.tipo_tramo == 5) L("Tex1", Msg(316), Metros(e.luz_adyacente_der));
  L("Tex1", Msg(317), Metros(r.L));
  L("Tex1", Msg(318), Metros(r.wL));
  L("Tex1", Msg(319), Metros(r.wR));
  L("Tex1", Msg(320), Metros(r.h) + "   (" + TextoRtf(t.capa_bloque) + "+" +
                          TextoRtf(t.capa_compresion) + ")");
  L("Tex1", Msg(321), Metros(r.b));
  L("Tex1", Msg(323), Metros(r.bw));
  L("Tex1", Msg(324), u.Lineal(r.G));
  L("Tex1", Msg(326), u.Lineal(r.Q));
  if (r.P != 0.0) {
    L("Tex1", Msg(328), QF(e.P));
    L("Tex1", Msg(329), Metros(e.pos_carga));
  }
  L("Tex1", Msg(330) + Msg(331), Msg(333) + QF(r.TL));
  L("Tex1", Msg(334) + Msg(331), Msg(333) + QF(r.TR));
  L("Tex1", Msg(335), Msg(333) + QF(r.TB));
  if (e.fuerzas_dadas) L("Tex1", Msg(2285), Msg(333) + QF(e.fuerza_inferior_continua));

  L("Tit3", Msg(339) + Msg(340));
  L("Tex1", Msg(1400), QM(r.MdApoyoIzq));
  L("Tex1", Msg(1401), QM(r.MdApoyoDer));
  L("Tex1", Msg(1402), QM(r.MdVanoMax));
  L("Tex1", Msg(342), QM(r.MuApoyoIzq) + ListForjCoef(r.MuApoyoIzq, r.MdApoyoIzq));
  L("Tex1", Msg(343), QM(r.MuApoyoDer) + ListForjCoef(r.MuApoyoDer, r.MdApoyoDer));
  L("Tex1", Msg(344), QM(r.MuVano) + ListForjCoef(r.MuVano, r.MdVanoMax));
  L("Tex1", Msg(650), res.TxtRes1);
  L("Tex1", Msg(478), ListForjCoefTexto(r.CoefFlexionGlobal));

  L("Tit3", Msg(345) + Msg(340));
  // The lengths of this calculation, whatever the reinforcement chosen.
  L("Tex1", "Long. armado extr. izq. de la vigueta: ",
    E0(std::trunc(100.0 * r.LongCortante[0])) + " cm");
  L("Tex1", "Long. armado extr. der. de la vigueta: ",
    E0(std::trunc(100.0 * r.LongCortante[1])) + " cm");
  L("Tex1", Msg(346), QF(r.VdCara));
  L("Tex1", Msg(347), QF(r.VdCanto));
  L("Tex1", Msg(348), QF(r.Vu1));
  // Each support's concrete share with its own bars.
  L("Tex1", Msg(1948), QF(r.VcuIzq));
  L("Tex1", Msg(1949), QF(r.VcuDer));
  L("Tex1", Msg(350), QF(r.Vsu));
  // Each cantilever root against its end's Vcu + Vsu.
  if (r.VueloIzq > 0)
    L("Tex1", Msg(2133),
      QF(r.VdRaizIzq) + (r.CoefCortanteRaizIzq
                             ? "     Coef= " + ListForjCoefTexto(*r.CoefCortanteRaizIzq)
                             : std::string("     Coef= -")));
  if (r.VueloDer > 0)
    L("Tex1", Msg(2134),
      QF(r.VdRaizDer) + (r.CoefCortanteRaizDer
                             ? "     Coef= " + ListForjCoefTexto(*r.CoefCortanteRaizDer)
                             : std::string("     Coef= -")));
  L("Tex1", Msg(74), res.TxtRes2);

  L("Tit3", Msg(352));
  L("Tex1", Msg(78), Msg(359) + listado::Inercia(r.InerciaBruta));
  L("Tex1", " ", Msg(360) + listado::Inercia(r.InerciaFisurada));
  L("Tex1", " ", Msg(361) + listado::Inercia(r.InerciaEfectiva));
  L("Tex1", Msg(490), listado::Flecha(r.FlechaActiva, r.L));
  L("Tex1", Msg(1130), listado::Flecha(r.FlechaInstantanea, r.L));
  L("Tex1", Msg(1131), listado::Flecha(r.FlechaTotal, r.L));
  L("Tex1", Msg(491), listado::T2(r.Esbeltez));
  // The check's own comparison of L/d with the limit: equal passes.
  const bool b400s = e.acero_medido ? AceroMedidoB400S(e.fyk) : EsB400S(e.fyk);
  L("Tex1", Msg(b400s ? 492 : 493),
    D2(r.EsbeltezLimite) + Msg(r.esbeltez_excede ? 495 : 494));
  // The check's own comparisons, which warn and reach TxtRes4.
  if (r.flecha_excede) L("Tex1", Msg(944), Msg(943));
  if (r.flecha_confort_excede) L("Tex1", Msg(1114), Msg(943));
  if (r.flecha_diferida_excede) L("Tex1", Msg(942), Msg(943));
  if (r.flecha_total_excede) L("Tex1", Msg(kAvisoFlechaTotal), Msg(943));
  if (r.flecha_un_cm_excede) L("Tex1", Msg(945), Msg(943));
  ListForjVoladizos(L, r);

  // Crack widths only where the bars were given.
  if (!e.fisuracion) return;
  L("Tit3", Msg(924));
  std::string amb = TextoRtf(t.ambiente_general);
  if (t.indice_ambiente_especifico > 0) amb += "+" + TextoRtf(t.ambiente_especifico);
  L("Tex1", Msg(925), amb);
  L("Tex1", Msg(926), D2(r.AberturaMaxima));
  L("Tex1", Msg(927), ListForjFisura(r.AberturaVano, r.AberturaMaxima));
  L("Tex1", Msg(928), ListForjFisura(r.AberturaApoyoIzq, r.AberturaMaxima));
  L("Tex1", Msg(929), ListForjFisura(r.AberturaApoyoDer, r.AberturaMaxima));
}

std::vector<listado::Linea> Listado_ForjSitu(const EntradaForjadoSitu& e,
                                             const ResultadoForjadoSitu& r,
                                             const TextosVentanaForjado& t, int unidades) {
  listado::Lineas L;
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  L("Cabe");
  L("Tit1", "Comprobación de forjados de viguetas in situ (EHE)");
  L("Tit2", "Forjado:  " + TextoRtf(t.titulo));
  L("Tit3", "Datos generales");
  L("Tex1", Msg(49), TextoRtf(t.planta));
  L("Tex1", Msg(309), TextoRtf(t.tabiqueria));
  L("Tex1", Msg(307), E0(1000.0 * t.recub_nominal) + " " + Msg(425));
  std::string ambiente = TextoRtf(t.ambiente_general);
  if (t.indice_ambiente_especifico > 0) ambiente += " + " + TextoRtf(t.ambiente_especifico);
  L("Tex1", Msg(1234), ambiente);
  L("Tex1", Msg(310), E0(u.FactTension * e.fck) + " " + u.Tension);
  L("Tex1", Msg(311), E0(u.FactTension * e.fyk) + " " + u.Tension);
  L("Tex1", Msg(312), NombreControl(t.control));
  if (e.ehe == 2008) L("Tex1", Msg(1235), TextoRtf(t.cemento));
  CuerpoForjSitu(L, e, r, t, unidades);
  L("Tit3", "Notas, diagnósticos y errores");
  if (r.avisos.empty())
    L("Tex1", "No existen incidencias reseñables");
  else
    for (const std::string& a : TextosAvisosForjado(r.avisos)) L("Tex1", a);
  L("FinD");
  return L.v;
}

}  // namespace zv::forjado
