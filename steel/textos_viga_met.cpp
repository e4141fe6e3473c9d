#include "steel/textos_viga_met.h"

#include <cmath>

#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"

namespace zv::acero {

std::string TextoMensajeVigaMet(int n) {
  // Literal numbers, so that the pack's check finds every text used.
  switch (n) {
    case 7: return Msg(7);
    case 24: return Msg(24);
    case 25: return Msg(25);
    case 26: return Msg(26);
    case 1460: return Msg(1460);
    case 1693: return Msg(1693);
    case 1461: return Msg(1461);
    case 1462: return Msg(1462);
    case 1680: return Msg(1680);
    case 1683: return Msg(1683);
    case 1684: return Msg(1684);
    case 1690: return Msg(1690);
    case 1697: return Msg(1697);
    case 1779: return Msg(1779);
    case 1780: return Msg(1780);
    case 1781: return Msg(1781);
    case 1915: return Msg(1915);
    case 2272: return Msg(2272);
    case 2985: return Msg(2985);
    default: return Msg(n);
  }
}

std::string TextoCoefVigaMet(const std::optional<double>& coef) { return TextoCoefSeguridad(coef); }

ResultadosVigaMet TextosResultadoVigaMet(const ResultadoVigaMet& r) {
  return TextosResultadoMet(r);
}

std::vector<std::string> TextosAvisosVigaMet(const ResultadoVigaMet& r) {
  return TextosAvisosMet(r.avisos);
}

std::vector<std::string> TextosAvisosMet(const std::vector<Aviso>& avisos) {
  std::vector<std::string> v;
  for (const Aviso& a : avisos) v.push_back(TextoMensajeVigaMet(a.msg));
  return v;
}

std::string TextoRechazoVigaMet(const ResultadoVigaMet& r) {
  if (r.calculado || r.rechazo.msg == 0) return {};
  std::string t = TextoMensajeVigaMet(r.rechazo.msg);
  if (r.rechazo.msg == kRechazoMedidaNegativa) t += "\r" + Msg(8);
  return t;
}

}  // namespace zv::acero
