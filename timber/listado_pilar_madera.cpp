#include "timber/listado_pilar_madera.h"

#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "listing/linea_rtf.h"
#include "timber/viga_madera_textos.h"

namespace zv {

std::string TextoCoefGlobalPilarMadera(const ResultadoPilarMadera& r) {
  if (!r.CoefGlobal || *r.CoefGlobal > 4.0) return ">4";
  return TextoCoefSeguridad(*r.CoefGlobal);
}

std::string TextoCoefAxilPilarMadera(const ResultadoPilarMadera& r) {
  if (!r.CoefAxil || *r.CoefAxil >= 10.0) return ">10";
  return TextoCoefSeguridad(*r.CoefAxil);
}

std::string TextoCoefFuegoPilarMadera(const ResultadoPilarMadera& r) {
  if (r.consumida) return Msg(786);
  if (!r.CoefFuego || *r.CoefFuego > 4.0) return ">4";
  return TextoCoefSeguridad(*r.CoefFuego);
}

std::string TextoMensajePilarMadera(int n) {
  // Literal numbers, so that the pack's check finds every text used.
  switch (n) {
    case 176:
      return Msg(176);
    case 790:
      return Msg(790);
    case 792:
      return Msg(792);
    case 793:
      return Msg(793);
    case 794:
      return Msg(794);
    case 795:
      return Msg(795);
    case 796:
      return Msg(796);
    case 1656:
      return Msg(1656);
    case 1658:
      return Msg(1658);
    case 1659:
      return Msg(1659);
    case 1684:
      return Msg(1684);
    case 1815:
      return Msg(1815);
    case 1816:
      return Msg(1816);
    case 1817:
      return Msg(1817);
    default:
      return Msg(n);
  }
}

std::vector<listado::Linea> ListadoPilarMadera(const EntradaPilarMadera& e,
                                               const ResultadoPilarMadera& r,
                                               const TextosVentanaPilarMadera& t, int unidades) {
  if (!r.calculado) return {};
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  listado::Lineas L;
  L("Cabe");
  L("Tit1", Msg(827));
  L("Tit2", Msg(111) + TextoRtf(t.titulo));
  L("Tit3", Msg(48));
  L("Tex1", Msg(49), TextoRtf(t.planta));
  L("Tex1", Msg(798), TextoRtf(t.clase_resistente));
  L("Tex1", Msg(799), TextoRtf(t.clase_servicio));
  L("Tex1", Msg(52), Msg(53) + FormatoDec2(r.GammaG) + Msg(54) + FormatoDec2(r.GammaQ));

  L("Tit3", Msg(112));
  L("Tex1", Msg(113), listado::Metros(r.LuzViga));
  if (e.circular)
    L("Tex1", Msg(829), listado::Metros(e.ancho));
  else
    L("Tex1", Msg(828),
      Msg(801) + listado::Corto(Redondea(100.0 * e.ancho)) + Msg(802) +
          listado::Corto(Redondea(100.0 * e.canto)) + Msg(825));
  L("Tex1", Msg(116), FormatoCientifico(r.AreaPilar) + " " + u.M2);
  L("Tex1", Msg(117), listado::Inercia(r.InerciaMayor));
  L("Tex1", Msg(118), listado::Inercia(r.InerciaMenor));
  const std::string posiciones[3] = {Msg(119), Msg(120), Msg(121)};
  L("Tex1", Msg(122), posiciones[t.posicion >= 0 && t.posicion <= 2 ? t.posicion : 0]);

  // The forces as the user typed them, in the work's units.
  L("Tit3", Msg(123));
  L("Tex1", Msg(124), TextoRtf(t.N) + " " + u.Fuerza);
  L("Tex1", Msg(125), TextoRtf(t.Mx) + " " + u.Momento);
  L("Tex1", Msg(126), TextoRtf(t.My) + " " + u.Momento);

  L("Tit3", Msg(127));
  L("Tex1", Msg(1916), u.Fuerzas(r.AxilResistente));
  L("Tex1", Msg(129), TextoCoefAxilPilarMadera(r));
  L("Tex1", Msg(1958), TextoCombinacionMadera(r.combinaciones[r.CombinacionAxil]));
  L("Tex1", Msg(130), FormatoDec2(Redondea(r.Esbeltez, 2)));
  // Stresses with the work's separator, as every other figure.
  L("Tex1", Msg(131), FormatoDec2(u.FactTension * r.TensionFlexion) + " " + u.Tension);
  L("Tex1", Msg(1962), FormatoDec2(u.FactTension * r.ResFlexionDiseno) + " " + u.Tension);
  L("Tex1", Msg(1963), FormatoDec2(r.SumaX) + " / " + FormatoDec2(r.SumaY));
  // Lateral buckling's load factor where it governs the global coefficient.
  if (r.KcritVuelco < 1.0) L("Tex1", Msg(2294), FormatoDec2(r.KcritVuelco));
  L("Tex1", Msg(132), TextoCoefGlobalPilarMadera(r));
  L("Tex1", Msg(1958), TextoCombinacionMadera(r.combinaciones[r.CombinacionGlobal]));

  L("Tit3", Msg(830));
  // The faces that burn and the section they leave.
  if (!e.circular) {
    const std::string caras = e.caras_fuego == kCarasFuegoTres       ? Msg(2205)
                              : e.caras_fuego == kCarasFuegoOpuestas ? Msg(2206)
                              : e.caras_fuego == kCarasFuegoContiguas ? Msg(2207)
                              : e.caras_fuego == kCarasFuegoUna       ? Msg(2208)
                                                                      : Msg(2204);
    L("Tex1", Msg(2202), caras);
  }
  if (!r.consumida && !e.circular)
    L("Tex1", Msg(2209),
      Msg(801) + FormatoDec2(Redondea(100.0 * r.ancho_fi, 2)) + Msg(802) +
          FormatoDec2(Redondea(100.0 * r.canto_fi, 2)) + Msg(825));
  if (r.MomentoExcentricidadFuego > 0)
    L("Tex1", Msg(2203), u.Momentos(r.MomentoExcentricidadFuego));
  if (r.TensionFuego > 0 || r.TensionFlexionFuego > 0) {
    L("Tex1", Msg(831), FormatoDec2(Redondea(r.EsbeltezFuego, 2)));
    L("Tex1", Msg(131), FormatoDec2(u.FactTension * r.TensionFuego) + " " + u.Tension);
    L("Tex1", Msg(1637), FormatoDec2(u.FactTension * r.TensionFlexionFuego) + " " + u.Tension);
  }
  L("Tex1", Msg(132), TextoCoefFuegoPilarMadera(r));

  L("Tit3", Msg(29));
  if (r.avisos.empty()) L("Tex1", Msg(84));
  for (const Aviso& a : r.avisos) L("Tex1", TextoMensajePilarMadera(a.msg));
  L("FinD");
  return L.v;
}

}  // namespace zv
