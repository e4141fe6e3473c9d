/*
 * Formats a steel column check for the window and the listing. The coefficient helpers produce the
 * box texts, and the listing reuses them, so box and line match. Listado_pilares builds the
 * sequence heading, data, forces as typed, then either the warnings alone for an unchecked column
 * or the strength figures, coefficients and warnings, ending with "FinD". Warning numbers become
 * texts through TextoMensajePilarMet.
 */
#include "steel/listado_pilar_met.h"

#include "controls/catalogo_perfiles.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "listing/linea_rtf.h"

namespace zv::acero {

// Each named case returns what the default would, Msg(n), so the output does not depend on which
// branch is taken.
std::string TextoMensajePilarMet(int n) {
  // Literal numbers, so that the pack's check finds every text used.
  switch (n) {
    case 38: return Msg(38);
    case 39: return Msg(39);
    case 1192: return Msg(1192);
    case 1273: return Msg(1273);
    case 2200: return Msg(2200);
    case 1697: return Msg(1697);
    case 1912: return Msg(1912);
    case 2026: return Msg(2026);
    case 2985: return Msg(2985);
    default: return Msg(n);
  }
}

std::string TextoCoefAxilPilarMet(const ResultadoPilarMet& r) {
  if (r.sin_comprobar) return {};
  // A missing coefficient, or one of 10 or more, prints ">10", so 12.3 shows ">10" while 9.99 is
  // formatted.
  if (!r.CoefAxil || *r.CoefAxil >= 10.0) return ">10";
  return TextoCoefSeguridad(*r.CoefAxil);
}

std::string TextoCoefGlobalPilarMet(const ResultadoPilarMet& r) {
  if (r.sin_comprobar) return {};
  // A missing coefficient, or one above 4, prints ">4"; exactly 4.0 is still formatted as a
  // figure.
  if (!r.CoefGlobal || *r.CoefGlobal > 4.0) return ">4";
  return TextoCoefSeguridad(*r.CoefGlobal);
}

std::string TextoCoefPresillaPilarMet(const ResultadoPilarMet& r) {
  // Has no unchecked guard; the listing calls it only for a checked, battened column.
  return TextoCoefSeguridad(r.CoefPresilla);
}

std::vector<listado::Linea> Listado_pilares(const EntradaPilarMet& e, const ResultadoPilarMet& r,
                                            const TextosVentanaPilarMet& t, int unidades) {
  // An uncalculated result yields no lines at all.
  if (!r.calculado) return {};
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  listado::Lineas L;
  L("Cabe");
  L("Tit1", Msg(110));
  L("Tit2", Msg(111) + TextoRtf(t.titulo));
  L("Tit3", Msg(48));
  L("Tex1", Msg(49), TextoRtf(t.planta));
  L("Tex1", Msg(51), NombreAcero(e.grado_acero));

  L("Tit3", Msg(112));
  L("Tex1", Msg(113), listado::Metros(r.LuzCalculo));
  // A typed series lists a fixed text, the depth as typed in cm, and its plate with Fyk. A
  // catalogue profile lists the picker's number, series and size.
  if (SerieTecleada(t.perfil)) {
    L("Tex1", Msg(114), Msg(882));
    L("Tex1", Msg(881), TextoRtf(t.canto) + " cm.");
    listado::ChapaTecleada(L, u, e.chapa_perfil_mm, r.Fyk);
  } else {
    L("Tex1", Msg(114), TextoRtf(t.num + " " + t.perfil + "-" + t.tamano));
  }
  // Battened columns add the batten plate, as thickness by depth in mm, and its spacing in cm.
  if (r.presillas) {
    L("Tex1", Msg(1470));
    L("Tex1", Msg(1471),
      listado::E0(e.espesor_chapa_mm) + " x " + listado::E0(e.canto_presilla_mm) + " mm.");
    L("Tex1", Msg(1472), listado::E0(e.separacion_presillas_cm) + " cm.");
  }
  // The width is read back from the window's text and reprinted with two decimals.
  L("Tex1", Msg(115), listado::D2(LeeNumero(std::string_view(t.ancho))) + " cm.");
  L("Tex1", Msg(116), FormatoCientifico(r.AreaSeccion) + " " + u.M2);
  L("Tex1", Msg(117), listado::Inercia(r.InerciaX));
  L("Tex1", Msg(118), listado::Inercia(r.InerciaY));
  const std::string posiciones[3] = {Msg(119), Msg(120), Msg(121)};
  // A position outside 0 to 2 falls back to the first text.
  L("Tex1", Msg(122), posiciones[t.posicion >= 0 && t.posicion <= 2 ? t.posicion : 0]);

  // The forces as the user typed them.
  L("Tit3", Msg(123));
  // The forces are echoed from the window's text, unconverted, followed only by the unit's name.
  L("Tex1", Msg(124), TextoRtf(t.N) + " " + u.Fuerza);
  L("Tex1", Msg(1917), TextoRtf(t.Mx) + " " + u.Momento);
  L("Tex1", Msg(1918), TextoRtf(t.My) + " " + u.Momento);

  // An unchecked column lists its warnings and nothing more.
  if (r.sin_comprobar) {
    L("Tit3", Msg(29));
    for (const Aviso& a : r.avisos) L("Tex1", TextoMensajePilarMet(a.msg));
    L("FinD");
    return L.v;
  }

  L("Tit3", Msg(127));
  L("Tex1", Msg(1916), u.Fuerzas(r.AxilPlastico));
  L("Tex1", Msg(129), TextoCoefAxilPilarMet(r));
  // Cut, not rounded: a value just under a limit never prints as the limit.
  L("Tex1", Msg(130), listado::T2(r.EsbeltezMax));
  L("Tex1", Msg(1136), listado::D2(r.ReduccionPandeoX) + " ; " + listado::D2(r.ReduccionPandeoY));
  // The bending stress is scaled by the unit system's factor and printed with no decimals.
  L("Tex1", Msg(131), listado::E0(u.FactTension * r.TensionFlexion) + " " + u.Tension);
  if (r.pandeo_lateral) {
    L("Tex1", Msg(1638), u.Momentos(r.MomentoCritico));
    L("Tex1", Msg(1639), listado::D2(r.ReduccionLateral));
  }
  // The expressions the member takes: (6.52), or for a member prone to
  // torsional buckling the expression that replaces it.
  if (r.Interaccion1 > 0 || r.Interaccion2 > 0)
    L("Tex1", r.pandeo_lateral ? Msg(1857) : Msg(1945),
      listado::D2(r.Interaccion1) + " ; " + listado::D2(r.Interaccion2));
  // The boxes' texts: box and line never differ.
  L("Tex1", Msg(132), TextoCoefGlobalPilarMet(r));
  if (r.presillas) L("Tex1", Msg(1473), TextoCoefPresillaPilarMet(r));

  L("Tit3", Msg(29));
  if (r.avisos.empty()) L("Tex1", Msg(84));
  for (const Aviso& a : r.avisos) L("Tex1", TextoMensajePilarMet(a.msg));
  L("FinD");
  return L.v;
}

}  // namespace zv::acero
