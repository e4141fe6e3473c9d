#include "section_checker/listado_secc_flx_pil.h"

#include <cmath>
#include <string_view>

#include "core/compresion.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "listing/linea_rtf.h"
#include "section_checker/listado_secc_fis.h"

namespace zv {

namespace {

// Every text the check can show, by its literal number, so that Talmor's
// message file is known to hold each one.
std::string PilTexto(int msg) {
  switch (msg) {
    case 27: return Msg(27);
    case 38: return Msg(38);
    case 39: return Msg(39);
    case 294: return Msg(294);
    case 414: return Msg(414);
    case 415: return Msg(415);
    case 416: return Msg(416);
    case 417: return Msg(417);
    case 418: return Msg(418);
    case 1358: return Msg(1358) + " 25 cm (EHE)";
    case 1596: return Msg(1596);
    case 1359: return Msg(1359) + " 30 cm (EHE)";
    case 1617: return Msg(1617);
    case 1871: return Msg(1871);
    case 1988: return Msg(1988);
    case 1989: return Msg(1989);
    case 1990: return Msg(1990);
    case 1991: return Msg(1991);
    case 1992: return Msg(1992);
    case 1993: return Msg(1993);
    default: return Msg(msg);
  }
}

// The tie spacing limit as the main program's columns name it: the
// smaller side with its decimals, or the clause's 30 cm.
std::string TextoLimiteCercos(double cm) {
  return cm < 100.0 * kSeparacionMaximaBarrasPilar ? FormatoDec2(cm) + " cm" : "30 cm";
}

}  // namespace

TextosSeccFlxPil TextosResultadoSeccFlxPil(const ResultadoSeccFlxPil& r) {
  TextosSeccFlxPil t;
  // γ is the single-precision factor of the search: it shows as the
  // hundredth it stopped at; a failing one never reads 1.
  t.TxtRes1 = r.gamma_supera ? ">4" : TextoCoefSeguridad(r.gamma);
  t.txtRes2 = r.axil_supera ? ">10" : TextoCoefSeguridad(r.coef_axil);
  t.TxtRes3 = r.cercos_cumplen ? PilTexto(294) : PilTexto(27);
  for (int a : r.avisos)
    t.avisos.push_back(a == kPilAvisoSeparacionCercos
                           ? PilTexto(a) + " " + TextoLimiteCercos(r.limite_cercos_cm)
                           : PilTexto(a));
  return t;
}

std::string TextoRechazoSeccFlxPil(int msg) { return PilTexto(msg); }

std::string TituloRechazoSeccFlxPil(int msg) { return msg == 1871 ? Msg(29) : Msg(9); }

std::vector<listado::Linea> Listado_SeccFlxPil(const EntradaSeccFlxPil& e,
                                               const ResultadoSeccFlxPil& r,
                                               const TextosListadoSeccFlxPil& t,
                                               int sistema_unidades) {
  if (r.rechazo != 0) return {};
  const listado::Unidades u = listado::UnidadesDeSistema(sistema_unidades);
  const auto fuerza = [&u](double v) { return FormatoDec2(v * u.FactFuerza) + " " + u.Fuerza; };
  const auto tecleado = [](const std::string& s) { return FormatoDec2(LeeNumero(std::string_view(s))); };

  listado::Lineas L;
  L("Cabe");
  L("Tit1", Msg(424));
  L("Tit2", Msg(111) + TextoRtf(t.titulo));
  MaterialesSeccionTalmor(L, e.recub_nominal, e.fck, e.fyk, sistema_unidades);
  L("Tit3", Msg(112));
  if (!e.circular) {
    L("Tex1", Msg(426), Msg(427));
    L("Tex1", Msg(428), FormatoDec2(e.b) + Msg(57));
    L("Tex1", Msg(429), FormatoDec2(e.h) + Msg(57));
    L("Tex1", Msg(430), Msg(333) + fuerza(r.CapArm[0] + r.CapArm[1]));
    L("Tex1", Msg(431), Msg(333) + fuerza(r.CapArm[2] + r.CapArm[3]));
  } else {
    L("Tex1", Msg(426), Msg(432));
    L("Tex1", Msg(433), FormatoDec2(e.D) + Msg(57));
    L("Tex1", Msg(434), Msg(333) + fuerza(r.CapArm[0]));
  }
  L("Tit3", Msg(123));
  L("Tex1", Msg(124), tecleado(t.txtN) + " " + u.Fuerza);
  L("Tex1", Msg(125), tecleado(t.txtM1) + " " + u.Momento);
  L("Tex1", Msg(126), tecleado(t.txtM2) + " " + u.Momento);
  // A circle lists its resultant always; a rectangle the governing pair's
  // moment only when the minimum eccentricity raised the typed one of its
  // direction (compared in the check's own units, so that a typed moment is
  // never listed as raised by the rounding of a unit change) to another
  // figure at the hundredths shown.
  const std::string figura = FormatoDec2(r.Md1 * u.FactMomento);
  const std::string momento = figura + " " + u.Momento;
  const std::string& su_tecleado = r.reducida_al_ancho ? t.txtM2 : t.txtM1;
  if (e.circular) L("Tex1", Msg(436), momento);
  else if (r.momento_elevado &&
           figura != FormatoDec2(std::fabs(LeeNumero(std::string_view(su_tecleado)))))
    L("Tex1", Msg(435), momento);
  L("Tit3", Msg(127));
  L("Tex1", Msg(128), fuerza(r.CapHormigon) + " + " + fuerza(r.CapArmAxil));
  L("Tex1", Msg(437), t.txtRes2);
  L("Tex1", Msg(438), t.TxtRes1);
  L("Tit3", Msg(29));
  const TextosSeccFlxPil x = TextosResultadoSeccFlxPil(r);
  if (x.avisos.empty()) L("Tex1", Msg(84));
  for (const std::string& a : x.avisos) L("Tex1", a);
  L("FinD");
  return L.v;
}

}  // namespace zv
