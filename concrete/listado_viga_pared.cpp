#include "concrete/listado_viga_pared.h"

#include <cmath>

#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "listing/linea_rtf.h"

namespace zv {

namespace {

using listado::D2;
using listado::R2;

// A coefficient of a box or of its listing line: a failing one never reads 1.
std::string CoefVigaPared(double c) { return TextoCoefSeguridad(c, &R2); }

}  // namespace

std::vector<std::string> TextosAvisosVigaPared(const ResultadoVigaPared& r) {
  std::vector<std::string> v;
  for (AvisoVigaPared a : r.avisos) {
    switch (a) {
      case AvisoVigaPared::Puntual1: v.push_back(Msg(843)); break;
      case AvisoVigaPared::Puntual2: v.push_back(Msg(844)); break;
      case AvisoVigaPared::BielaIzq: v.push_back(Msg(845)); break;
      case AvisoVigaPared::BielaDer: v.push_back(Msg(846)); break;
      case AvisoVigaPared::Malla1: v.push_back(Msg(847)); break;
      case AvisoVigaPared::Malla2: v.push_back(Msg(848)); break;
      case AvisoVigaPared::Bielas: v.push_back(Msg(674)); break;
      case AvisoVigaPared::Armaduras: v.push_back(Msg(675)); break;
      case AvisoVigaPared::Mallas: v.push_back(Msg(849)); break;
    }
  }
  return v;
}

TextosResultadoVigaPared TextosResultado(const ResultadoVigaPared& r) {
  return {CoefVigaPared(r.coef_bielas), CoefVigaPared(r.Carm), CoefVigaPared(r.Cmalla)};
}

std::vector<listado::Linea> Listado_VigaPared(const EntradaVigaPared& e,
                                              const ResultadoVigaPared& r,
                                              const TextosVentanaVigaPared& t, int ehe,
                                              int unidades) {
  listado::Lineas L;
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  const auto metros = [](double v) { return listado::Metros(v); };
  const auto fuerza = [&u](double v) { return u.Fuerzas(v); };
  const auto tension = [&u](double s) { return FormatoEntero(u.FactTension * s) + " " + u.Tension; };

  L("Cabe");
  L("Tit1", Msg(850));
  L("Tit2", Msg(47) + TextoRtf(t.titulo));
  L("Tit3", Msg(48));
  L("Tex1", Msg(49), TextoRtf(t.planta));
  L("Tex1", Msg(50), "1/" + TextoRtf(t.flecha));
  L("Tex1", Msg(307), FormatoEntero(e.recub_nominal * 1000.0) + " " + Msg(425));
  std::string ambiente = TextoRtf(t.ambiente_general);
  if (t.indice_ambiente_especifico > 0) ambiente += " + " + TextoRtf(t.ambiente_especifico);
  L("Tex1", Msg(1234), ambiente);
  listado::Materiales(L, u, e.Fck, e.Fyk, ehe, e.control, t.cemento,
                      listado::FckListado::Entero);

  L("Tit3", Msg(87));
  L("Tex1", Msg(88), metros(e.L));
  if (e.cont_izq) L("Tex1", Msg(851), metros(e.Lizq));
  if (e.cont_der) L("Tex1", Msg(852), metros(e.Lder));
  L("Tex1", Msg(470), metros(e.b));
  L("Tex1", Msg(471), metros(e.h));
  L("Tex1", Msg(474), Msg(333) + fuerza(r.Us));
  L("Tex1", Msg(853), Msg(333) + fuerza(r.Usizq));
  L("Tex1", Msg(854), Msg(333) + fuerza(r.Usder));
  L("Tex1", Msg(855), Msg(333) + fuerza(r.Um1));
  L("Tex1", Msg(856), Msg(333) + fuerza(r.Um2));
  // The loads as typed (unfactored), in the work's units.
  if (!e.puntual) {
    L("Tex1", Msg(90), u.Lineal(e.q1));
  } else {
    L("Tex1", Msg(91), metros(e.x));
    L("Tex1", Msg(92), u.Lineal(e.q1));
    L("Tex1", Msg(93), fuerza(e.P));
    L("Tex1", Msg(94), u.Lineal(e.q2));
  }
  const int tipo_tramo = e.cont_izq ? (e.cont_der ? 4 : 3) : (e.cont_der ? 2 : 1);
  const int situacion[5] = {0, 18, 66, 67, 68};
  L("Tex1", Msg(69), Msg(situacion[tipo_tramo]));

  L("Tit3", Msg(857));
  L("Tex1", Msg(1874), metros(r.z));
  L("Tex1", Msg(557), fuerza(r.Tvano));
  L("Tex1", Msg(858), CoefVigaPared(r.Us / r.Tvano));
  if (e.cont_izq) {
    L("Tex1", Msg(859), fuerza(r.Tizq));
    L("Tex1", Msg(860), CoefVigaPared(r.Usizq / r.Tizq));
  }
  if (e.cont_der) {
    L("Tex1", Msg(861), fuerza(r.Tder));
    L("Tex1", Msg(862), CoefVigaPared(r.Usder / r.Tder));
  }

  L("Tit3", Msg(863));
  // 70 fcd in single precision, as the strut coefficient of each support
  // rounded half up to hundredths.
  const float f70 = 70.0f * r.Fcd;
  const auto biela = [f70](double s) {
    return TextoCoefSeguridad(f70 / s / 100.0, [](double c) {
      return FormatoLibreUsuario(std::trunc(100.0 * c + 0.5) / 100.0);
    });
  };
  L("Tex1", Msg(2340), fuerza(r.reaccion_izq) + " / " + fuerza(r.reaccion_der));
  L("Tex1", Msg(864), tension(r.sigma_izq));
  L("Tex1", Msg(74), biela(r.sigma_izq));
  L("Tex1", Msg(865), tension(r.sigma_der));
  L("Tex1", Msg(74), biela(r.sigma_der));
  L("Tex1", Msg(866), CoefVigaPared(r.Cmalla));

  L("Tit3", Msg(29));
  if (r.avisos.empty())
    L("Tex1", Msg(84));
  else
    for (const std::string& a : TextosAvisosVigaPared(r)) L("Tex1", a);
  L("FinD");
  return L.v;
}

}  // namespace zv
