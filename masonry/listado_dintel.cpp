/*
 * Turns a lintel's input, its check result and the window's texts into listing lines. Those lines
 * run from the "Cabe" header to "FinD" and cover the materials of the lintel's type, the opening
 * and masonry data, that type's design values and coefficients, and the warnings. ListadoDintel
 * builds them through the Lineas builder, with unit conversions taken from the Unidades of
 * e.unidades. GrabaListadoDintel writes them to the path from RutaListadoDintel, but only for a
 * completed check.
 */
#include "masonry/listado_dintel.h"

#include <cmath>

#include "controls/catalogo_perfiles.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "listing/linea_rtf.h"
#include "masonry/calc_dintel.h"

namespace zv {

namespace {

// The lintel lists its control level under either edition: the materials
// heading of the concrete elements prints it for any edition but 2008.
constexpr int kEdicionConControl = 1998;

// Whole centimetres of a residual fire dimension. The tables hold the
// charring rate in single precision (0.8 is 0.80000001), which leaves 24.5 cm
// a hair under the half: the millionths are dropped before rounding.
std::string CmEnteros(double m) { return listado::Local(Redondea(Redondea(100.0 * m, 6))); }

}  // namespace

// Each section is appended in a fixed order, and the type's switch picks which result fields
// print, so a line added here shifts every later index the tests compare.
std::vector<listado::Linea> ListadoDintel(const EntradaDintel& e, const ResultadoDintel& r,
                                          const TextosVentanaDintel& t) {
  // A check that did not complete yields an empty vector rather than a partial listing.
  if (!r.calculado) return {};
  const listado::Unidades u = listado::UnidadesDeSistema(e.unidades);
  const auto Fuerza = [&](double v) { return u.Fuerzas(v); };
  const auto Momento = [&](double v) { return u.Momentos(v); };
  // These print through E0, which rounds to whole units: the tests show 8335.91 t/m2 listing as
  // 834 kg/cm2 and a 1.67437 t reaction as "2 t.".
  const auto Tension = [&](double v) { return listado::E0(v * u.FactTension) + " " + u.Tension; };
  const auto FuerzaEntera = [&](double v) { return listado::E0(v * u.FactFuerza) + " " + u.Fuerza; };
  // Capacities carry message 333 before the force, as in "M3337#87 t." for 2Ø12 at 34782.61 giving
  // 7.86764.
  const auto Capacidad = [&](double v) { return Msg(333) + Fuerza(v); };
  listado::Lineas L;
  // The shear of one end of a concrete lintel under its sub-heading; the
  // end coefficient in the lintel's short form, a failure never reading 1.
  const auto Extremo = [&](int titulo, double V, double Vd, double Vcu, double Vsu, double c) {
    L("Tex1", Msg(titulo), " ");
    L("Tex1", Msg(480), Fuerza(V));
    L("Tex1", Msg(481), Fuerza(Vd));
    L("Tex1", Msg(482), Fuerza(Vcu));
    L("Tex1", Msg(483), Fuerza(Vsu));
    // The coefficient goes through TextoCoefSeguridad with R2, so a ratio such as 1.236 lists as
    // 1.24 and 2 lists as "2".
    L("Tex1", Msg(484), TextoCoefSeguridad(c, &listado::R2));
  };

  L("Cabe");
  L("Tit1", Msg(1078));
  L("Tit2", Msg(1079) + TextoRtf(t.titulo));
  L("Tit3", Msg(48));
  // In this switch the default branch prints the resistance and service classes, which is the
  // branch the timber lintel takes.
  switch (e.tipo) {
    case kDintelHormigon:
      listado::Materiales(L, u, e.Fck, e.Fyk, kEdicionConControl, e.nivel_control, {},
                          listado::FckListado::Entero);
      break;
    case kDintelFabricaArmada:
      L("Tex1", Msg(311), listado::E0(e.Fyk * u.FactTension) + " " +
                              u.Tension);
      L("Tex1", Msg(312), NombreControl(e.nivel_control));
      break;
    case kDintelAcero:
      L("Tex1", Msg(51), NombreAcero(e.grado_acero));
      break;
    default:
      L("Tex1", Msg(798), TextoRtf(t.clase_resistente));
      L("Tex1", Msg(799), TextoRtf(t.clase_servicio));
      break;
  }
  if (e.tipo == kDintelHormigon || e.tipo == kDintelFabricaArmada)
    L("Tex1", Msg(307), listado::E0(e.recub_nominal * 1000.0) + " " + Msg(425));
  if (e.tipo == kDintelHormigon)
    L("Tex1", Msg(52), Msg(53) + listado::D2(e.gamma_g) + Msg(54) + listado::D2(e.gamma_q));

  L("Tit3", Msg(1080));
  L("Tex1", Msg(1081), listado::Metros(r.L));
  L("Tex1", Msg(1082), listado::Metros(r.a));
  L("Tex1", Msg(1083), TextoRtf(t.cota3) + Msg(57));
  // The floor's height and its two loads are listed only when the floor box is ticked; they print
  // after the masonry height, through u.Lineal.
  if (t.forjado) {
    L("Tex1", Msg(1084), TextoRtf(t.cota2) + Msg(57));
    L("Tex1", Msg(1085), u.Lineal(t.q_forjado_perm));
    L("Tex1", Msg(1086), u.Lineal(t.q_forjado_var));
  }
  L("Tex1", Msg(1087), TextoRtf(t.espesor) + " cm.");
  L("Tex1", Msg(1088), TextoRtf(t.densidad) + " kg/m3.");
  // fk always prints with one decimal, so 33 kg/cm2 lists as "33#0".
  L("Tex1", Msg(909), FormatoDec1(r.FkFabrica * u.FactTension) + " " + u.Tension);
  L("Tex1", Msg(1089), TextoRtf(t.coef_min));
  if (e.tipo == kDintelHormigon || e.tipo == kDintelMadera) {
    L("Tex1", Msg(470), listado::Metros(e.ancho));
    L("Tex1", Msg(471), listado::Metros(e.canto));
  }

  switch (e.tipo) {
    case kDintelHormigon:
      // The top capacities add the top bars to each end's own reference force, while the bottom
      // one adds the bottom bars to the single bottom reference.
      L("Tex1", Msg(472), Capacidad(e.FuerzaRefSupIzq + e.FuerzaArmSup));
      L("Tex1", Msg(473), Capacidad(e.FuerzaRefSupDer + e.FuerzaArmSup));
      L("Tex1", Msg(474), Capacidad(e.FuerzaRefInf + e.FuerzaArmInf));
      L("Tit3", Msg(104));
      L("Tex1", Msg(342), Momento(r.MomResApoyoIzq));
      L("Tex1", Msg(343), Momento(r.MomResApoyoDer));
      L("Tex1", Msg(344), Momento(r.MomResVano));
      L("Tex1", Msg(478), r.TxtRes1[0]);
      L("Tit3", Msg(106));
      L("Tex1", Msg(348), Fuerza(r.CortanteBielas));
      Extremo(479, r.CortanteIzq, r.CortanteCantoIzq, r.VcuIzq, r.VsuIzq, r.CoefCortanteIzq);
      // The stirrup flags are read out of index order: [0] prints after the left end, [2] after
      // the right, and [1] prints last, tagged with message 1763.
      if (r.cercos_bajo_minimo[0]) L("Tex1", Msg(1978));
      Extremo(485, r.CortanteDer, r.CortanteCantoDer, r.VcuDer, r.VsuDer, r.CoefCortanteDer);
      if (r.cercos_bajo_minimo[2]) L("Tex1", Msg(1978));
      if (r.cercos_bajo_minimo[1]) L("Tex1", Msg(1978) + " (" + Msg(1763) + ")");
      L("Tex1", Msg(488), r.TxtRes1[1]);
      L("Tex1", Msg(1095), FuerzaEntera(r.ReaccionApoyo));
      L("Tex1", Msg(1093), r.TxtRes1[2]);
      break;
    case kDintelAcero:
      // For a user-defined series the section and its typed depth are listed along with the plate
      // data. Otherwise one line joins count, series and size, e.g. "2 IPE-120".
      if (SerieTecleada(t.perfil_serie)) {
        L("Tex1", Msg(89), Msg(882));
        L("Tex1", Msg(881), TextoRtf(t.perfil_canto) + " cm.");
        listado::ChapaTecleada(L, u, e.chapa_tecleada_mm, e.Fyk);
      } else {
        L("Tex1", Msg(114),
          TextoRtf(t.perfil_num + " " + t.perfil_serie + "-" + t.perfil_tamano));
      }
      // The bearing width is in metres; 0.128 prints as "12#80 cm.".
      L("Tex1", Msg(115), listado::D2(r.AnchoApoyo * 100) + " cm.");
      L("Tex1", Msg(116), FormatoCientifico(r.AreaDintel) + " " + u.M2);
      L("Tex1", Msg(117), listado::Inercia(r.InerciaDintelX));
      L("Tex1", Msg(118), listado::Inercia(r.InerciaDintelY));
      L("Tit3", Msg(104));
      L("Tex1", Msg(1090), Momento(r.MomentoVano));
      L("Tex1", Msg(105), Momento(r.MomentoResistente));
      L("Tex1", Msg(73), Tension(r.TensionFlexion));
      L("Tex1", Msg(74), r.TxtRes1[0]);
      L("Tit3", Msg(106));
      L("Tex1", Msg(1091), Fuerza(r.CortanteResistente));
      L("Tex1", Msg(76), Fuerza(r.CortanteCalculo));
      L("Tex1", Msg(74), r.TxtRes1[1]);
      L("Tex1", Msg(1095), FuerzaEntera(r.ReaccionApoyo));
      L("Tex1", Msg(1093), r.TxtRes1[2]);
      break;
    case kDintelMadera: {
      // When the section burns through, the fire moment, shear and stress lines are skipped, but
      // the fire coefficient texts still print.
      const bool fuego = !r.fuego_consumida;
      L("Tex1", Msg(1765), Msg(r.madera_solo_permanente ? 1768 : 1858));
      L("Tit3", Msg(104));
      L("Tex1", Msg(1340), Momento(r.MomentoVano));
      L("Tex1", Msg(73),
        Tension(r.madera_solo_permanente ? r.TensionFlexionPerm : r.TensionFlexion));
      L("Tex1", Msg(74), r.TxtRes1[0]);
      L("Tit3", Msg(106));
      L("Tex1", Msg(76), Fuerza(r.CortanteCalculo));
      L("Tex1", Msg(73),
        Tension(r.madera_solo_permanente ? r.TensionCortantePerm : r.TensionCortante));
      L("Tex1", Msg(74), r.TxtRes1[1]);
      L("Tit3", Msg(822));
      L("Tex1", Msg(823), listado::Local(r.TiempoFuego) + Msg(813));
      // Residual width and depth go through CmEnteros, so 0.13 and 0.245 m print as 13 and 25 cm.
      L("Tex1", Msg(824),
        Msg(801) + CmEnteros(r.AnchoFuego) + Msg(802) + CmEnteros(r.CantoFuego) + Msg(825));
      L("Tit3", Msg(815));
      if (fuego) {
        // The fire moment scales the cold one by EtaFuego over the major load factor, e.g.
        // 0.970766/1.35 = 0.719086.
        L("Tex1", Msg(826), Momento(r.EtaFuego * r.MomentoVano / r.CoefMayPonderadoFuego));
        L("Tex1", Msg(73), Tension(r.TensionFuego));
      }
      L("Tex1", Msg(74), r.txtResF1);
      L("Tit3", Msg(817));
      if (fuego) {
        L("Tex1", Msg(818), Fuerza(r.EtaFuego * r.CortanteCalculo / r.CoefMayPonderadoFuego));
        L("Tex1", Msg(73), Tension(r.TensionTangFuego));
      }
      L("Tex1", Msg(74), r.txtResF2);
      L("Tex1", Msg(1095), FuerzaEntera(r.ReaccionApoyo));
      L("Tex1", Msg(1093), r.TxtRes1[2]);
      break;
    }
    // The default branch covers reinforced masonry. The tension in the bars is the span moment
    // over the lever arm, e.g. 0.992909/1.50 = 0.66194, which lists whole as "1 t.".
    default:
      L("Tit3", Msg(104));
      L("Tex1", Msg(105), Momento(r.MomentoVano));
      L("Tex1", Msg(1092), listado::Metros(r.BrazoFabrica));
      L("Tex1", Msg(1094), FuerzaEntera(r.MomentoVano / r.BrazoFabrica));
      L("Tex1", Msg(474), Capacidad(e.FuerzaRefInf + e.FuerzaArmInf));
      L("Tex1", Msg(74), r.TxtRes1[0]);
      L("Tex1", Msg(1338), Momento(r.MomentoMaxFabrica));
      L("Tex1", Msg(1093), r.TxtRes1[2]);
      L("Tit3", Msg(106));
      L("Tex1", Msg(480), Fuerza(r.CortanteCalculo));
      // The masonry shear strength goes through u.Tensiones rather than the local Tension lambda,
      // so it keeps decimals: "1#50".
      L("Tex1", Msg(3096), u.Tensiones(r.FvkFabrica));
      L("Tex1", Msg(3170), listado::Metros(r.CantoUtil));
      L("Tex1", Msg(3097), Fuerza(r.CortanteResistente));
      L("Tex1", Msg(74), r.TxtRes1[1]);
      break;
  }

  L("Tit3", Msg(29));
  const std::vector<std::string> avisos = TextosAvisosDintel(r);
  for (const auto& a : avisos) L("Tex1", a);
  // With no warnings, message 84 keeps the section from being empty.
  if (avisos.empty()) L("Tex1", Msg(84));
  L("FinD");
  return L.v;
}

std::string RutaListadoDintel(const std::string& carpeta_obra, const std::string& titulo) {
  // The "MI" suffix gives "<title>.lMI", and a title with periods keeps them, e.g. "Dintel
  // 1.5.lMI".
  return RutaListado(carpeta_obra, titulo, "MI");
}

bool GrabaListadoDintel(const std::string& carpeta_obra, const EntradaDintel& e,
                        const ResultadoDintel& r, const TextosVentanaDintel& t) {
  // This is tested before building the lines so that an incomplete check returns false and leaves
  // no file behind.
  if (!r.calculado) return false;
  return listado::GrabaLineas(RutaListadoDintel(carpeta_obra, t.titulo), ListadoDintel(e, r, t));
}

}  // namespace zv
