#include "timber/viga_madera_textos.h"

#include <cmath>

#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "listing/kit_listado.h"

namespace zv {

std::string TextoPlano(double v) {
  std::string s = FormatoLibre(v);
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  return v >= 0 ? " " + s : s;
}

std::string TextoCmMadera(double m) {
  return TextoPlano(Redondea(static_cast<float>(m) * 100.0f));
}

std::string TextoFlechaMadera(double flecha, double luz) {
  std::string s = listado::D2(std::trunc(flecha * 100000.0) / 1000.0) + Msg(83);
  const double q = flecha == 0 ? 0 : luz / flecha;
  // A lift far below any limit reads as none, as a drop does.
  if (flecha == 0 || std::fabs(q) >= 10000000.0) return s + Msg(81);
  // Beyond its span: fails any limit, never "(1/ 0)".
  if (std::fabs(q) < 1.0) return s + (q < 0 ? "(1/-<1)" : "(1/ <1)");
  return s + "(1/" + TextoPlano(RelacionFlechaEntera(q)) + ")";
}

std::string TextoCombinacionMadera(const CombinacionMadera& c) {
  std::string t = listado::D2(c.gamma_G) + " G";
  if (!c.solo_permanente) t += " + " + listado::D2(c.gamma_Q) + " Q";
  return t + "; kmod " + listado::D2(c.kmod);
}

std::string TextoCoefMadera(const std::optional<double>& coef) { return TextoCoefSeguridad(coef); }

TextosResultadoVigaMadera TextosResultadoViga(const ResultadoVigaMadera& r) {
  return TextosResultadoMadera(r);
}

std::vector<std::string> TextosAvisosMadera(const std::vector<Aviso>& avisos) {
  std::vector<std::string> v;
  for (const auto& a : avisos) v.push_back(Msg(a.msg));
  return v;
}

}  // namespace zv
