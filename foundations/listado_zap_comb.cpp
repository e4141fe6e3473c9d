#include "foundations/listado_zap_comb.h"

#include <cmath>

#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "foundations/listado_cimentacion.h"
#include "listing/linea_rtf.h"

namespace zv::zap_comb {

namespace {

// Count, diameter and capacity of a bar set: "8Ø12" & Msg(515) & "32,26 t.".
std::string TextoBarras(const Barras& b, double T, const listado::Unidades& u) {
  return listado::E0(b.n) + "\xC3\x98" + listado::E0(b.diam) + Msg(515) + u.Fuerzas(T);
}

}  // namespace

std::array<std::string, 5> TextosResultadoZapComb(const ResultadoZapComb& r) {
  std::array<std::string, 5> t;
  if (!r.calculado) return t;
  // Every coefficient through the suite's ">100" rule, in the window's
  // own two-decimal form below it.
  const auto coef = [](double c) { return TextoCoefSeguridad(c, listado::R2); };
  t[0] = coef(r.coef_terreno);
  t[1] = r.Ttop > 0 ? coef(r.coef_sup) : Msg(kTextoSinSuperior);
  t[2] = coef(r.coef_inf);
  t[3] = coef(r.coef_p1);
  t[4] = coef(r.coef_p2);
  return t;
}

std::string TextoAvisoZapComb(const Aviso& a) {
  if ((a.msg == kAvisoMinimoLong || a.msg == kAvisoMinimoTrans) && !a.valores.empty()) {
    std::string t = Msg(a.msg) + FormatoLibreUsuario(a.valores[0]) + "% )";
    if (a.msg == kAvisoMinimoTrans && a.valores.size() > 1)
      t += a.valores[1] == kBandaP2 ? " (P2)" : " (P1)";
    return t;
  }
  return Msg(a.msg);
}

std::vector<std::string> TextosAvisosZapComb(const ResultadoZapComb& r) {
  std::vector<std::string> v;
  for (const Aviso& a : r.avisos) v.push_back(TextoAvisoZapComb(a));
  return v;
}

std::vector<listado::Linea> ListadoZapComb(const EntradaZapComb& e, const ResultadoZapComb& r,
                                           const std::string& titulo) {
  if (!r.calculado) return {};
  const listado::Unidades u = listado::UnidadesDeSistema(e.unidades);
  const std::array<std::string, 5> res = TextosResultadoZapComb(r);
  const auto& barras = e.barras;
  listado::Lineas L;

  L("Cabe");
  L("Tit1", Msg(543));
  L("Tit2", Msg(508) + TextoRtf(titulo));
  DatosGeneralesCimentacion(L, u, {e.recub, e.Fck, e.Fyk, e.control, true, e.unidades == 1, e.ehe});
  L("Tex1", Msg(509), u.Tensiones(e.SigAdm));

  L("Tit3", Msg(510));
  L("Tex1", Msg(511),
    listado::D2(e.L) + " m." + "( " + listado::D2(r.x1) + "+" + listado::D2(r.l) + "+" +
        listado::D2(r.r2) + " )");
  L("Tex1", Msg(512), listado::Metros(e.B));
  L("Tex1", Msg(513), listado::Metros(e.h));
  L("Tex1", Msg(544), TextoBarras(barras[3], r.Cap[3], u));
  if (e.arm_sup) L("Tex1", Msg(546), TextoBarras(barras[2], r.Cap[2], u));
  L("Tex1", Msg(545) + "(P1)", TextoBarras(barras[0], r.Cap[0], u));
  L("Tex1", Msg(545) + "(P2)", TextoBarras(barras[1], r.Cap[1], u));
  L("Tex1", Msg(98), listado::Metros(e.c1));
  L("Tex1", Msg(548), listado::Metros(e.s));
  L("Tex1", Msg(101), listado::Metros(e.c2));
  L("Tex1", Msg(549), listado::Metros(e.a1));
  L("Tex1", Msg(550), listado::Metros(e.b1));
  L("Tex1", Msg(551), listado::Metros(e.a2));
  L("Tex1", Msg(552), listado::Metros(e.b2));

  L("Tit3", Msg(517));
  // Each column's load cut, not rounded, to hundredths.
  L("Tex1", Msg(553),
    u.Fuerzas(r.N) + "( " + listado::T2(e.N1 * u.FactFuerza) + "+" +
        listado::T2(e.N2 * u.FactFuerza) + " )");
  L("Tex1", Msg(519), u.Fuerzas(r.Ntot));
  L("Tex1", Msg(520), u.Momentos(r.M));
  // The distribution from the moments over the load; their sum's sign only
  // says the side, so its magnitude is compared.
  const int reparto = r.M == 0 ? 554 : std::fabs(r.M) / r.Ntot <= e.L / 6 ? 496 : 497;
  L("Tex1", Msg(521), u.Tensiones(r.sigma) + " (" + Msg(reparto) + ")");
  L("Tex1", Msg(74), res[0]);

  L("Tit3", Msg(522));
  if (r.Cap[0] < r.Cap[1] / 3) L("Tex1", Msg(556));
  if (r.rigida) {
    L("Tex1", Msg(523), Msg(498));
    L("Tex1", Msg(557), u.Fuerzas(r.Tbot) + Msg(525) + u.Fuerzas(r.Cap[3]));
    const bool superior = r.Ttop > 0;
    L("Tex1", Msg(558),
      superior ? u.Fuerzas(r.Ttop) + Msg(525) + u.Fuerzas(r.Cap[2]) : Msg(559));
    L("Tex1", Msg(560), res[2]);
    L("Tex1", Msg(561), superior ? res[1] : Msg(559));
  } else {
    L("Tex1", Msg(523), Msg(500));
    L("Tex1", Msg(557), u.Fuerzas(r.Tbot_tirante) + Msg(525) + u.Fuerzas(r.Cap_tirante));
    L("Tex1", Msg(562), u.Momentos(r.Mt1));
    L("Tex1", Msg(563), u.Momentos(r.Mt2));
    L("Tex1", Msg(526), res[2]);
    // The shear the strengths were checked against: the largest of the
    // cantilevers' and the span's.
    L("Tex1", Msg(528), u.Fuerzas(r.Vd));
    // The span's top bars, as the rigid footing lists them.
    const bool superior = r.Ttop > 0;
    L("Tex1", Msg(558),
      superior ? u.Fuerzas(r.Ttop) + Msg(525) + u.Fuerzas(r.Cap[2]) : Msg(559));
    L("Tex1", Msg(561), superior ? res[1] : Msg(559));
  }
  // Each transverse band's tie and coefficient, as its box shows it.
  L("Tex1", Msg(2053), u.Fuerzas(r.Tt1) + Msg(525) + u.Fuerzas(r.Cap[0]));
  L("Tex1", Msg(2055), res[3]);
  L("Tex1", Msg(2054), u.Fuerzas(r.Tt2) + Msg(525) + u.Fuerzas(r.Cap[1]));
  L("Tex1", Msg(2056), res[4]);

  L("Tit3", Msg(29));
  if (r.avisos.empty()) L("Tex1", Msg(84));
  for (const std::string& t : TextosAvisosZapComb(r)) L("Tex1", t);
  L("FinD");
  return L.v;
}

bool GrabaListadoZapComb(const std::string& carpeta_obra, const std::string& titulo,
                         const EntradaZapComb& e, const ResultadoZapComb& r) {
  if (!r.calculado) return false;
  return listado::GrabaLineas(RutaListado(carpeta_obra, titulo, "ZB"),
                              ListadoZapComb(e, r, titulo));
}

}  // namespace zv::zap_comb
