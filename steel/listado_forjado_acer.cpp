/*
 * Turns a checked steel floor joist or roof purlin into the builder lines of its listing, taking
 * the figures from the result, the profile and loads from the input, and the user's texts from the
 * window. The two text helpers wrap the shared metal beam formatting, so the listing prints the
 * same coefficient texts as the window's boxes. A result that was never calculated gives no lines.
 * An unchecked one lists its data and then only its warnings. A checked one adds the bending,
 * shear and deflection blocks before the warnings, and the listing always closes with "FinD".
 */
#include "steel/listado_forjado_acer.h"

#include <cmath>

#include "controls/catalogo_perfiles.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"
#include "steel/listado_viga_met.h"

namespace zv::acero {

ResultadosVigaMet TextosResultadoForjAcer(const ResultadoForjadoAcer& r) {
  // An unchecked result leaves every box empty rather than formatting figures the check never
  // computed.
  if (r.sin_comprobar) return {};
  return TextosResultadoMet(r);
}

std::vector<std::string> TextosAvisosForjAcer(const ResultadoForjadoAcer& r) {
  return TextosAvisosMet(r.avisos);
}

std::vector<listado::Linea> ListadoForjadoAcer(const EntradaForjadoAcer& e,
                                               const ResultadoForjadoAcer& r,
                                               const TextosVentanaForjAcer& t, int unidades) {
  // Not even "Cabe" is emitted, so a caller receives an empty vector.
  if (!r.calculado) return {};
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  const ResultadosVigaMet res = TextosResultadoForjAcer(r);
  listado::Lineas L;

  L("Cabe");
  L("Tit1", Msg(46));
  // TextoRtf escapes the user's title; "Forjado {1}" comes out as "Forjado \{1\}".
  L("Tit2", Msg(47) + TextoRtf(t.titulo));
  L("Tit3", Msg(48));
  L("Tex1", Msg(49), TextoRtf(t.planta));
  L("Tex1", Msg(309), TextoRtf(t.particion));
  L("Tex1", Msg(51), NombreAcero(e.grado_acero));

  L("Tit3", Msg(55));
  L("Tex1", Msg(56), listado::D2(e.luz) + Msg(57));
  L("Tex1", Msg(58), TextoRtf(t.num + " " + t.perfil + "-" + t.tamano));
  // A typed series also lists its plate and its Fyk.
  if (SerieTecleada(t.perfil))
    listado::ChapaTecleada(L, u, e.chapa_tecleada_mm, r.Fyk);
  L("Tex1", Msg(59), Msg(60) + TextoRtf(t.angulo));
  const int flexion[3] = {43, 44, 45};
  // FlexionLateral picks message 43, 44 or 45; a floor joist lists M45.
  L("Tex1", Msg(61), Msg(flexion[r.FlexionLateral]));
  // u.Lineal converts t/m to the chosen units: 0.378 lists as "378,00 kg/m" in technical units and
  // as "3,78 kN/m" in SI.
  L("Tex1", Msg(62), u.Lineal(e.G));
  L("Tex1", Msg(63), u.Lineal(e.Q));
  // The point load's position and size are listed only when P is positive.
  if (e.P > 0) {
    L("Tex1", Msg(64), listado::D2(e.distancia_carga) + Msg(57));
    L("Tex1", Msg(65), u.Fuerzas(e.P));
  }
  const int tipo = r.TipoTramo;
  // Tramo types 2, 3 and 4 map to messages 66, 67 and 68, and any other value lists Msg(18).
  L("Tex1", Msg(69), tipo == 2 ? Msg(66) : tipo == 3 ? Msg(67) : tipo == 4 ? Msg(68) : Msg(18));
  if (r.VueloIzq) {
    L("Tex1", Msg(98), listado::D2(r.LuzIzq) + Msg(57));
    L("Tex1", Msg(99), u.Lineal(r.CargaIzq));
    L("Tex1", Msg(100), u.Fuerzas(r.PuntualIzq));
  }
  if (r.VueloDer) {
    L("Tex1", Msg(101), listado::D2(r.LuzDer) + Msg(57));
    L("Tex1", Msg(102), u.Lineal(r.CargaDer));
    L("Tex1", Msg(103), u.Fuerzas(r.PuntualDer));
  }

  // An unchecked joist, such as a class 4 one, stops after its data, with no strength or
  // deflection figures.
  if (r.sin_comprobar) {
    L("Tit3", Msg(29));
    for (const std::string& a : TextosAvisosForjAcer(r)) L("Tex1", a);
    L("FinD");
    return L.v;
  }

  L("Tit3", Msg(70));
  L("Tex1", Msg(1913), u.Momentos(r.Md1));
  L("Tex1", Msg(1914), u.Momentos(r.Md2));
  // A class 2 profile resists with its plastic moduli (the weak axis of a
  // pair keeps its elastic one).
  L("Tex1", (r.ModuloPlastico ? Msg(1876) : Msg(1132)) + " (x-x') ", u.Momentos(r.ModuloX * r.Fyd));
  L("Tex1", (r.ModuloPlastico && r.NumPerfiles == 1 ? Msg(1876) : Msg(1132)) + " (y-y') ",
    u.Momentos(r.ModuloY * r.Fyd));
  // Against the x-x' resistance.
  LineasFlexionConCortante(L, u, r.ModuloX * r.Fyd, r.MomentoCortanteIzq, r.MomentoCortanteDer,
                           SeccionVanoDe(r));
  // The stretch whose lateral buckling governs (a purlin nothing holds
  // sideways, or where a joist hogs); the coefficient is the smallest of
  // the section's, Mb,Rd / Md1 and, bending biaxially, 1 over (6.51) and
  // over the expression of members prone to torsional buckling.
  if (r.pandeo_lateral) {
    L("Tex1", Msg(1638), u.Momentos(r.MomentoCritico));
    L("Tex1", Msg(1639), listado::D2(r.ReduccionLateral));
    L("Tex1", Msg(1877), u.Momentos(r.MomentoLateral));
    // When lateral bending is prevented, the two interaction lines are left out.
    if (r.FlexionLateral != kForjAcerLateralImpedida) {
      L("Tex1", Msg(1878), listado::D2(r.InteraccionLateral));
      L("Tex1", Msg(2201), listado::D2(r.InteraccionTorsion));
    }
  }
  L("Tex1", Msg(74), res.TxtRes1);

  L("Tit3", Msg(75));
  L("Tex1", Msg(76), u.Fuerzas(r.CortanteMax));
  // When shear was not checked, Av is zero and the resistance prints as zero. Otherwise Av·Fyd/√3
  // gives, for example, 0.005 × 0.1452 × 26190.48 / 1.732 = 10.98 t.
  const double Av = r.cortante_comprobado ? r.AreaCortante : 0.0;
  L("Tex1", Msg(1133), u.Fuerzas(Av * r.Fyd / std::sqrt(3.0)));
  L("Tex1", Msg(74), res.TxtRes2);

  // Deflections: the span against the partitions' limit, each cantilever
  // against L/400 of its own length, each under its own heading.
  L("Tit3", Msg(77));
  L("Tex1", Msg(78), Msg(79) + listado::Inercia(r.InerciaX));
  // Thirty-three blanks act as the label, so Iy prints on its own line below Ix.
  L("Tex1", std::string(33, ' '), Msg(80) + listado::Inercia(r.InerciaY));
  BloqueFlechasMet(L.v, e.luz, r.Flecha, r.LimiteFlechaActiva);
  if (r.VueloIzq) {
    L("Tit3", Msg(920));
    // Each cantilever's deflection block is given twice its length as the span, so a 1.1 m
    // cantilever passes 2.2.
    BloqueFlechasMet(L.v, 2.0 * r.LuzIzq, r.FlechaVueloIzq, r.LimiteFlechaActiva);
  }
  if (r.VueloDer) {
    L("Tit3", Msg(921));
    BloqueFlechasMet(L.v, 2.0 * r.LuzDer, r.FlechaVueloDer, r.LimiteFlechaActiva);
  }

  L("Tit3", Msg(29));
  // The "no warnings" line appears only when the list is empty, and then the loop below adds
  // nothing.
  if (r.avisos.empty()) L("Tex1", Msg(84));
  for (const std::string& a : TextosAvisosForjAcer(r)) L("Tex1", a);
  L("FinD");
  return L.v;
}

}  // namespace zv::acero
