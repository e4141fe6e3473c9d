/*
 * Turns a structural element's results into the lines of its RTF listing: the number formatters
 * (D2, E0, R2, T2, Corto, Local) give the texts, the line writers add entries to a Lineas
 * collector in the order they are called, and GrabaLineas hands the collected lines to a
 * ListadoRtf to be written. Units come as a Unidades value built by UnidadesDeSistema, whose
 * factors scale values held in tonnes and metres into the work's unit system.
 */
#include "listing/kit_listado.h"

#include <cmath>

#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "listing/linea_rtf.h"

namespace zv::listado {

std::string D2(double v) { return FormatoDec2(v); }
std::string E0(double v) { return FormatoEntero(v); }
std::string R2(double v) { return FormatoLibreUsuario(std::trunc(100.0 * v + 0.5) / 100.0); }
// Truncates toward zero: 20.559 gives trunc(2055.9)/100 = 20.55 and "20,55".
std::string T2(double v) { return D2(std::trunc(100.0 * v) / 100.0); }
std::string Metros(double v) { return D2(v) + Msg(57); }

std::string Corto(double v) {
  std::string s = FormatoLibre(v);
  // Only a text that starts with "0." loses its zero, so 0.85 becomes ".85" while 10.5 keeps its
  // digits.
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  return (v >= 0.0 ? " " : "") + s;
}

std::string Local(double v) { return FormatoLibreUsuario(v); }

std::string Flecha(double f, double luz) {
  // f is in metres, so 100000 f / 1000 is centimetres cut to thousandths: 0.01234 m gives 1.234
  // and prints "1,23".
  if (SinFlecha(f, luz)) return D2(std::trunc(100000.0 * f) / 1000.0) + Msg(83) + Msg(81);
  // A lifted tip is no negative length: its size, the direction in words,
  // and the ratio a reader compares with a limit.
  const bool arriba = f < 0.0;
  std::string s =
      D2(std::trunc(100000.0 * std::fabs(f)) / 1000.0) + (arriba ? Msg(2590) : Msg(83));
  // A deflection beyond its span fails any limit: "(1/ <1)", never "(1/ 0)".
  const double rel = luz / std::fabs(f);
  // With 5.47 m and 0.01234 m, rel is 443.27, truncated to 443 and printed "(1/ 443)"; Corto's
  // leading blank gives the space after the slash.
  s += rel < 1.0 ? "(1/ <1)" : "(1/" + Corto(std::trunc(rel)) + ")";
  return s;
}

std::string Inercia(double m4) {
  // Whole cm4 as the section boxes take them; below 100 cm4 (a small
  // profile's minor axis, a lintel's) a whole figure would keep one or two
  // digits, so two decimals as the catalogues give them.
  const double cm4 = m4 * 100000000.0;
  // 7.2e-7 m4 is 72 cm4 and prints "72,00 cm4"; 8.333e-6 m4 is 833.3 cm4 and prints "833 cm4".
  return (std::fabs(cm4) < 100.0 ? D2(cm4) : E0(cm4)) + " cm4";
}

void Inercias(Lineas& L, double bruta, double fisurada, double equivalente) {
  L("Tex1", Msg(489), Msg(359) + "    " + Inercia(bruta));
  L("Tex1", " ", Msg(360) + Inercia(fisurada));
  L("Tex1", " ", Msg(361) + "    " + Inercia(equivalente));
}

// Values are held in t/m: 1.25 in SI is 1.25 x 10 and prints "12,50 kN/m".
std::string Unidades::Lineal(double v) const { return D2(v * FactCargaLin) + " " + CargaLin; }
std::string Unidades::Fuerzas(double v) const { return D2(v * FactFuerza) + " " + Fuerza; }
std::string Unidades::Momentos(double v) const { return D2(v * FactMomento) + " " + Momento; }
std::string Unidades::Tensiones(double v) const { return D2(v * FactTension) + " " + Tension; }

void ChapaTecleada(Lineas& L, const Unidades& u, double chapa_mm, double Fyk) {
  if (chapa_mm > 0.0) {
    // The bounds are inclusive, so 16 mm takes the first band and 16.5 mm the second.
    const char* banda = chapa_mm <= 16.0   ? "e <= 16 mm"
                        : chapa_mm <= 40.0 ? "16 < e <= 40 mm"
                                           : "40 < e <= 63 mm";
    L("Tex1", Msg(3162), FormatoLibreUsuario(chapa_mm) + " mm (" + banda + ")");
  } else {
    L("Tex1", Msg(3162), Msg(3163));
  }
  // fyk is converted like every other stress, whether or not a plate was typed.
  L("Tex1", Msg(3164), E0(Fyk * u.FactTension) + " " + u.Tension);
}

// Any code but 1 gives SI. The stress factors turn t/m2 into the unit: 25 t/m2 is 2.5 kg/cm2 or
// 0.25 N/mm2.
Unidades UnidadesDeSistema(int sistema_unidades) {
  Unidades u;
  const std::string m2 = "m" + Superindice("2");
  u.M2 = m2;
  u.M3 = "m" + Superindice("3");
  u.M4 = "m" + Superindice("4");
  // One tonne-force is taken as exactly 10 kN throughout the suite.
  const bool tec = sistema_unidades == 1;
  u.CargaSup = (tec ? "kg/" : "kN/") + m2;
  u.FactCargaSup = tec ? 1000 : 10;
  u.CargaLin = tec ? "kg/m" : "kN/m";
  u.FactCargaLin = tec ? 1000 : 10;
  u.Fuerza = tec ? "t." : "kN";
  u.FactFuerza = tec ? 1 : 10;
  u.Tension = (tec ? "kg/cm" : "N/mm") + Superindice("2");
  u.FactTension = tec ? 0.1f : 0.01f;
  u.Momento = tec ? "m\xC2\xB7t" : "m\xC2\xB7kN";
  u.FactMomento = tec ? 1 : 10;
  return u;
}

void Materiales(Lineas& L, const Unidades& u, double Fck, double Fyk, int ehe, int control,
                const std::string& cemento, FckListado fck) {
  const double f = Fck * u.FactTension;
  L("Tex1", Msg(310),
    (fck == FckListado::Entero ? E0(f) : FormatoDec1(f)) + " " + u.Tension);
  L("Tex1", Msg(311), E0(Fyk * u.FactTension) + " " + u.Tension);
  // Under EHE-08 the cement line takes the place of the control level line, never both.
  if (ehe == 2008) L("Tex1", Msg(1235), TextoRtf(cemento));
  else L("Tex1", Msg(312), NombreControl(control));
}

std::string TextoExposicion(const std::string& general, const std::string& especifica,
                            bool con_especifica) {
  // Both texts go through TextoRtf, so user characters cannot break the RTF.
  std::string t = TextoRtf(general);
  if (con_especifica) t += " + " + TextoRtf(especifica);
  return t;
}

void Exposicion(Lineas& L, const std::string& general, const std::string& especifica,
                bool con_especifica) {
  L("Tex1", Msg(1234), TextoExposicion(general, especifica, con_especifica));
}

void DatosGeneralesMedidos(Lineas& L, const Unidades& u, const std::string& etiqueta_planta,
                           const std::string& planta, const std::vector<Linea>& filas, double Fck,
                           double Fyk, FckListado fck) {
  // Order of lines: heading, floor, the caller's rows unchanged, then fck and fyk.
  L("Tit3", Msg(48));
  L("Tex1", etiqueta_planta, TextoRtf(planta));
  for (const Linea& l : filas) L(l.tipo, l.texto, l.texto2);
  const double f = Fck * u.FactTension;
  L("Tex1", Msg(310), (fck == FckListado::Entero ? E0(f) : FormatoDec1(f)) + " " + u.Tension);
  L("Tex1", Msg(311), E0(Fyk * u.FactTension) + " " + u.Tension);
}

bool GrabaLineas(const std::string& ruta, const std::vector<Linea>& lineas) {
  ListadoRtf listado;  // opens with the header line
  for (const auto& l : lineas)
    if (l.tipo != "Cabe") listado.Linea(l.tipo, l.texto, l.texto2);
  return listado.GrabaConAviso(ruta);
}

}  // namespace zv::listado
