/*
 * Reads the "EspMax" plate box of a steel profile picker whose "Perfil" series is a typed one.
 * ChapaTecleadaMm turns the box into a plate thickness, with 0 for anything unusable.
 * RechazoChapaTecleada returns the matching refusal: message text, caption Msg(9) and the box's
 * full name.
 */
#include "controls/chapa_tecleada.h"

#include <string>

#include "controls/catalogo_perfiles.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"

namespace zv {

bool SeccionTecleada(const Control& perfil) { return SerieTecleada(perfil.Prop("Perfil")); }

double ChapaTecleadaMm(const Control& perfil) {
  if (!SeccionTecleada(perfil)) return 0.0;
  const std::string& v = perfil.Prop("EspMax");
  // Text that is not numeric, or a number that does not fit, reads as 0 like an empty box.
  const auto t = EsTextoNumerico(v) ? LeeNumeroSiCabe(v) : std::nullopt;
  return t && *t > 0.0 ? *t : 0.0;
}

std::optional<VentanaElemento::Rechazo> RechazoChapaTecleada(const Control& perfil) {
  const std::string& v = perfil.Prop("EspMax");
  // A box holding only blanks counts as empty and is never refused.
  if (!SeccionTecleada(perfil) || v.find_first_not_of(' ') == std::string::npos)
    return std::nullopt;
  const std::string rotulo = Msg(3160);
  const std::string caja = perfil.NombreCompleto();
  const auto t = EsTextoNumerico(v) ? LeeNumeroSiCabe(v) : std::nullopt;
  // The message joins the reason, the box label and Msg(1995) with a carriage return between.
  if (!t) return VentanaElemento::Rechazo{Msg(1567) + rotulo + "\r" + Msg(1995), Msg(9), caja};
  if (!(*t > 0.0))
    return VentanaElemento::Rechazo{Msg(1569) + rotulo + "\r" + Msg(1995), Msg(9), caja};
  // The table's rows are the same for every grade: grade 0 asks only
  // whether the plate has one.
  if (!FyAceroEspesor(0, *t))
    return VentanaElemento::Rechazo{Msg(3161) + rotulo + "\r" + Msg(1995), Msg(9), caja};
  return std::nullopt;
}

}  // namespace zv
