/*
 * Builds the listing lines of a checked strip footing and the texts its window shows for a result.
 * TextosResultadoZapCorr formats the soil and footing coefficients, and TextoAvisoZapCorr formats
 * each warning. ListadoZapCorr puts these together with the input data in a fixed order, from
 * "Cabe" to "FinD". GrabaListadoZapCorr writes those lines to disk. Every entry point returns
 * empty or false when r.calculado is false.
 */
#include "foundations/listado_zap_corr.h"

#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "foundations/listado_cimentacion.h"
#include "listing/linea_rtf.h"

namespace zv::zap_corr {

namespace {

// Count, diameter and capacity of a bar set: "8Ø12" & Msg(515) & "32,26 t.".
std::string TextoBarras(const Barras& b, double T, const listado::Unidades& u) {
  return listado::E0(b.n) + "\xC3\x98" + listado::E0(b.diam) + Msg(515) + u.Fuerzas(T);
}

// The number's text to two decimals ("1,04", "1,1"); ">100" above 100.
std::string TextoCoefPropio(double c) { return FormatoLibreUsuario(Redondea(c, 2)); }
// TextoCoefSeguridad wraps the two-decimal formatter, so the tests expect a huge coefficient to
// read ">100" and a failing 0.998 to read "0,99" rather than the rounded "1".
std::string TextoCoef(double c) { return TextoCoefSeguridad(c, TextoCoefPropio); }

}  // namespace

std::array<std::string, 2> TextosResultadoZapCorr(const ResultadoZapCorr& r) {
  // A refused check yields two empty strings, which leaves both boxes blank.
  if (!r.calculado) return {};
  return {TextoCoef(r.coef_terreno), TextoCoef(r.coef_zapata)};
}

std::string TextoAvisoZapCorr(const Aviso& a) {
  // Minimum-reinforcement warnings carry their percentage in valores[0], printed after the message
  // and closed by "% )": with a comma separator, 56.55 gives "<msg>56,55% )". Without a value,
  // only the message is printed.
  if ((a.msg == kAvisoMinimoT || a.msg == kAvisoMinimoL) && !a.valores.empty())
    return Msg(a.msg) + FormatoLibreUsuario(a.valores[0]) + "% )";
  return Msg(a.msg);
}

std::vector<std::string> TextosAvisosZapCorr(const ResultadoZapCorr& r) {
  std::vector<std::string> v;
  for (const Aviso& a : r.avisos) v.push_back(TextoAvisoZapCorr(a));
  return v;
}

std::vector<listado::Linea> ListadoZapCorr(const EntradaZapCorr& e, const ResultadoZapCorr& r,
                                           const std::string& titulo,
                                           const std::string& tipo_muro) {
  if (!r.calculado) return {};
  const listado::Unidades u = listado::UnidadesDeSistema(e.unidades);
  const std::array<std::string, 2> res = TextosResultadoZapCorr(r);
  listado::Lineas L;

  L("Cabe");
  L("Tit1", Msg(507));
  L("Tit2", Msg(508) + TextoRtf(titulo));
  // The true flag and the unit and edition values select which general-data lines are written
  // under the shared foundation heading.
  DatosGeneralesCimentacion(L, u, {e.recub, e.Fck, e.Fyk, e.control, true, e.unidades == 1, e.ehe});
  L("Tex1", Msg(509), u.Tensiones(e.SigAdm));

  L("Tit3", Msg(510));
  L("Tex1", Msg(1341), tipo_muro);
  L("Tex1", Msg(1337), listado::Metros(e.a));
  L("Tex1", Msg(512), listado::Metros(e.B));
  L("Tex1", Msg(513), listado::Metros(e.h));
  // Each bar set is printed with its own capacity: longitudinal with TL, transversal with TT (the
  // tests' 5Ø12 gives 19,67 t).
  L("Tex1", Msg(516), TextoBarras(e.longitudinal, r.TL, u));
  L("Tex1", Msg(514), TextoBarras(e.transversal, r.TT, u));

  L("Tit3", Msg(517));
  L("Tex1", Msg(518), u.Fuerzas(e.N));
  L("Tex1", Msg(519), u.Fuerzas(r.Ntot));
  L("Tex1", Msg(520), u.Momentos(e.M));
  // The equivalent width of the pressure, B - 2|e|, in metres.
  L("Tex1", Msg(1111), FormatoDec2(r.ancho_reducido) + " m");
  // r.triangular picks which of the two pressure-distribution notes follows the soil stress.
  L("Tex1", Msg(521), u.Tensiones(r.sigma_ref) + " (" + Msg(r.triangular ? 497 : 496) + ")");
  L("Tex1", Msg(74), res[0]);

  L("Tit3", Msg(522));
  L("Tex1", Msg(523), Msg(r.rigida ? 498 : 500));
  // A rigid footing compares Td with TT. A flexible one prints its moment first, compares Td with
  // TT_tirante instead, and adds shear Vd last.
  if (r.rigida) {
    L("Tex1", Msg(524), u.Fuerzas(r.Td) + Msg(525) + u.Fuerzas(r.TT));
    L("Tex1", Msg(526), res[1]);
  } else {
    L("Tex1", Msg(527), u.Momentos(r.Mds));
    L("Tex1", Msg(524), u.Fuerzas(r.Td) + Msg(525) + u.Fuerzas(r.TT_tirante));
    L("Tex1", Msg(526), res[1]);
    L("Tex1", Msg(528), u.Fuerzas(r.Vd));
  }

  L("Tit3", Msg(29));
  // The no-warnings message appears only when the list is empty, so the loop below never
  // duplicates it.
  if (r.avisos.empty()) L("Tex1", Msg(84), "");
  for (const std::string& t : TextosAvisosZapCorr(r)) L("Tex1", t, "");
  L("FinD");
  return L.v;
}

bool GrabaListadoZapCorr(const std::string& carpeta_obra, const std::string& titulo,
                         const std::string& tipo_muro, const EntradaZapCorr& e,
                         const ResultadoZapCorr& r) {
  if (!r.calculado) return false;
  // The "ZC" tag gives, per the tests, "<titulo>.lZC" in the work folder.
  return listado::GrabaLineas(RutaListado(carpeta_obra, titulo, "ZC"),
                              ListadoZapCorr(e, r, titulo, tipo_muro));
}

}  // namespace zv::zap_corr
