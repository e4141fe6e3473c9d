#include "concrete/forjado_textos.h"

#include <cmath>

#include "concrete/calc_forjado_situ.h"
#include "concrete/viga_textos.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"

namespace zv::forjado {

std::string TextoAvisoForjado(const Aviso& a) {
  // The rib check's literal warnings, in Spanish whatever the pack.
  switch (a.msg) {
    case kAvisoCasoIzq1: return "Cuantía inferior a la mínima: Armado refuerzo izquierdo. Caso 1";
    case kAvisoCasoIzq2: return "Cuantía inferior a la mínima: Armado refuerzo izquierdo. Caso 2";
    case kAvisoCasoDer1: return "Cuantía inferior a la mínima: Armado refuerzo derecho. Caso 1";
    case kAvisoCasoDer2: return "Cuantía inferior a la mínima: Armado refuerzo derecho. Caso 2";
    case kAvisoCasoInf1: return "Cuantía inferior a la mínima: Armado inferior de nervio. Caso 1";
    case kAvisoCasoInf2: return "Cuantía inferior a la mínima: Armado inferior de nervio. Caso 2";
    case kAvisoCompresionOblicua: return "Agotamiento por compresión oblicua de cortante";
    case kAvisoCercosMinimos:
      // The in-situ rib names its end.
      if (!a.valores.empty())
        return Msg(a.msg) + " (" +
               Msg(a.valores[0] == 0 ? kMsgApoyoIzquierdo : kMsgApoyoDerecho) + ")";
      return Msg(a.msg);
    default: return Msg(a.msg);
  }
}

std::vector<std::string> TextosAvisosForjado(const std::vector<Aviso>& avisos) {
  std::vector<std::string> t;
  for (const auto& a : avisos) t.push_back(TextoAvisoForjado(a));
  return t;
}

std::string TextoRechazoForjado(const Aviso& rechazo) {
  if (rechazo.msg == kRechazoHaciaArriba && !rechazo.valores.empty())
    return Msg(rechazo.msg) + "TxtQ(" + std::to_string(static_cast<int>(rechazo.valores[0])) + ")";
  if (rechazo.msg == kRechazoMomentoDesmesurado) return Msg(rechazo.msg) + "TxtQ(3)";
  if (rechazo.msg == kRechazoFichaRigidez) return Msg(rechazo.msg) + "TXFrig";
  const bool con_valor = rechazo.msg >= kRechazoLuz && rechazo.msg <= kRechazoFicha &&
                         rechazo.msg != kRechazoInferior && !rechazo.valores.empty();
  if (!con_valor) return Msg(rechazo.msg);
  return Msg(rechazo.msg) + " " + FormatoLibreUsuario(rechazo.valores[0]);
}

std::string TituloRechazoForjado(const Aviso& rechazo) {
  return rechazo.msg == kRechazoDurabilidad ? Msg(29) : Msg(9);
}

TextosResultadoForjado TextosResultadoForj(const ResultadoForjado& r) {
  TextosResultadoForjado t;
  if (!r.calculado) return t;
  // Through the suite's ">100" rule: stirrups at a spacing next to
  // nothing once gave a shear coefficient of 2.5e301, every digit shown.
  t.TxtRes1 = TextoCoefSeguridad(r.CoefFlexion);
  t.TxtRes2 = TextoCoefSeguridad(r.CoefCortante);
  if (r.con_flecha)
    // The beam's rules: Msg(81) for none or a negligible one, "1/ <1"
    // for one beyond the span.
    t.TxtRes3 = r.FlechaActiva == 0.0 ? "0" : TextoFlecha(r.L, r.FlechaActiva);
  t.TxtRes4 = Msg(r.canto_suficiente ? 28 : 27);
  // The lengths are already cut to whole centimetres.
  for (int i = 0; i < 4; ++i) t.TxLv[i] = FormatoLibreUsuario(r.TxLv[i]);
  return t;
}

TextosResultadoForjado TextosResultadoForjSitu(const ResultadoForjado& r) {
  TextosResultadoForjado t = TextosResultadoForj(r);
  if (r.calculado) t.TxtRes4 = Msg(r.canto_suficiente ? 463 : 464);
  return t;
}

}  // namespace zv::forjado
