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

// The suite's one deflection text: a lifted tip says so in words.
std::string TextoFlechaMadera(double flecha, double luz) { return listado::Flecha(flecha, luz); }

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
