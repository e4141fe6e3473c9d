#include "concrete/viga_textos.h"

#include <cmath>

#include "concrete/calc_viga.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "listing/kit_listado.h"

namespace zv {

namespace {

// The number form of warning texts: a blank in place of the sign of a value
// of 0 or more, the work's separator and the zero before it.
std::string TextoValorAviso(double v) { return (v >= 0.0 ? " " : "") + FormatoLibreUsuario(v); }

// The share reached, already truncated to 0.01 %, to hundredths: " 57,11".
std::string TextoPorcentaje(const std::string& mensaje, const std::string& apertura,
                            double porcentaje) {
  return mensaje + apertura + (porcentaje >= 0.0 ? " " : "") + FormatoDec2(porcentaje) + "% )";
}

double ValorAviso(const Aviso& a, size_t i) { return i < a.valores.size() ? a.valores[i] : 0.0; }

}  // namespace

std::string TextoAvisoViga(const Aviso& a) {
  switch (a.msg) {
    case 451: case 453: case 454:
      return Msg(a.msg) + TextoValorAviso(ValorAviso(a, 0)) + Msg(452);
    case 441:
      return TextoPorcentaje(Msg(441), "    (", ValorAviso(a, 0));
    case 442: case 443: case 446: case 447: case 448:
      return TextoPorcentaje(Msg(a.msg), "(", ValorAviso(a, 0));
    case 2250: case 2251:
      return TextoPorcentaje(Msg(a.msg), " (", ValorAviso(a, 0));
    case 444:
      return Msg(444) + std::to_string(static_cast<int>(ValorAviso(a, 0))) + Msg(445);
    case 1927: case 1928: case 1959:
      // The cantilever's failing line: comfort, appearance or 1 cm.
      return Msg(a.msg) + ": " + Msg(static_cast<int>(ValorAviso(a, 0)));
    case 1978: {
      // The stirrup zone: left end, middle, right end.
      const int z = static_cast<int>(ValorAviso(a, 0));
      return Msg(1978) + ": " + Msg(z == 0 ? 479 : z == 1 ? 119 : 485);
    }
    default:
      return Msg(a.msg);
  }
}

std::vector<std::string> TextosAvisosViga(const std::vector<Aviso>& avisos) {
  std::vector<std::string> t;
  t.reserve(avisos.size());
  for (const Aviso& a : avisos) t.push_back(TextoAvisoViga(a));
  return t;
}

std::string TextoRechazoViga(const Aviso& rechazo) {
  if (rechazo.msg == 7) return Msg(7) + "\r" + Msg(8);
  return Msg(rechazo.msg);
}

std::string TituloRechazoViga(const Aviso& rechazo) {
  return rechazo.msg == 1871 || rechazo.msg == 1599 ? Msg(29) : Msg(9);
}

TextosResultadoViga TextosResultado(const ResultadoViga& r) {
  TextosResultadoViga t;
  if (!r.calculado) return t;
  t.TxtRes1 = TextoCoefSeguridad(r.CoefFlexion);
  t.TxtRes2 = TextoCoefSeguridad(r.CoefCortante);
  t.TxtRes3 = TextoFlecha(r.LuzViga, r.FlechaActiva);
  const bool fisura = r.FisuraVanoExcede || r.FisuraIzqExcede || r.FisuraDerExcede;
  // The serviceability verdict: a failing cantilever tip or span deflection
  // reaches it too, and it says which check fails, so that no one adds bars
  // against a crack width that passes.
  const bool flecha = r.FlechaVoladizoFalla || r.FallosVano.alguno();
  t.TxtRes4 = Msg(fisura && flecha ? kVeredictoFisuraYFlecha
                  : fisura         ? kVeredictoFisura
                  : flecha         ? kVeredictoFlecha
                                   : 962);
  for (int i = 1; i <= 8; ++i) t.TxLv[i] = TextoLongitud(r.LongBarras[i]);
  return t;
}

std::string TextoCuantia(const std::string& mensaje, const std::string& apertura, double F,
                         double Fmin) {
  return TextoPorcentaje(mensaje, apertura, Cuantia(F, Fmin));
}

std::string TextoLongitud(double metros) {
  // A length box holds four characters: a bar of ten metres or more reads
  // to the decimetre (of a hundred, to the metre), rounded up, so that a
  // least length is never shown shorter than it is.
  if (metros >= 100.0) return FormatoLibreUsuario(std::ceil(metros - 1e-9));
  if (metros >= 10.0) return FormatoLibreUsuario(std::ceil(10.0 * metros - 1e-9) / 10.0);
  return FormatoLibreUsuario(std::trunc(100.0 * metros + 0.5) / 100.0);
}

std::string TextoFlecha(double L, double flecha_activa) {
  // The suite's rules (Msg(81) for none or a ratio of ten million up, the
  // failing form below 1); the beam's own "1/n" between them.
  const double n = flecha_activa == 0.0 ? 0.0 : std::trunc(L / flecha_activa);
  if (flecha_activa == 0.0 || !(std::fabs(n) < 10000000.0) || std::fabs(n) < 1.0)
    return TextoRelacionFlecha(flecha_activa == 0.0 ? std::nullopt
                                                    : std::optional<double>(L / flecha_activa));
  // A lifted span by its size, as the shared form reads it.
  return "1/" + FormatoLibre(std::fabs(n));
}

}  // namespace zv
