#include "concrete/listado_mens_corta.h"

#include <cmath>
#include <string_view>

#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "listing/linea_rtf.h"

namespace zv {

namespace {

using listado::D2;

// A tie force (t) in the work's force unit, two decimals: box and line.
std::string FuerzaMensula(double v, const listado::Unidades& u) { return D2(u.FactFuerza * v); }

}  // namespace

std::vector<std::string> TextosAvisosMensula(const ResultadoMensula& r) {
  std::vector<std::string> v;
  for (AvisoMensula a : r.avisos) {
    switch (a) {
      case AvisoMensula::CantoExtremo: v.push_back(Msg(673)); break;
      case AvisoMensula::Bielas: v.push_back(Msg(674)); break;
      case AvisoMensula::Principal: v.push_back(Msg(675)); break;
      case AvisoMensula::Cercos: v.push_back(Msg(676)); break;
      case AvisoMensula::Cuelgue: v.push_back(Msg(1191)); break;
    }
  }
  return v;
}

TextosResultadoMensula TextosResultado(const EntradaMensula& e, const ResultadoMensula& r,
                                       int unidades) {
  TextosResultadoMensula t;
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  const bool viga = e.caso == CasoMensula::VigaEmbrochalada;
  t.TxArmado = FuerzaMensula(r.T1d, u);
  t.TxCercos = FuerzaMensula(r.T2d, u);
  if (viga) t.txCuelgue = FuerzaMensula(r.T3d, u);
  t.TxtRes1[0] = TextoCoefSeguridad(r.coef_bielas);
  t.TxtRes1[1] = TextoCoefSeguridad(r.coef_principal);
  t.TxtRes1[2] = TextoCoefSeguridad(r.coef_cercos);
  if (viga) t.TxtRes1[3] = TextoCoefSeguridad(r.coef_cuelgue);
  if (r.cot_limitada) t.TextCtg = FormatoLibreUsuario(r.cot_texto);
  return t;
}

std::vector<listado::Linea> Listado_MensCorta(const EntradaMensula& e, const ResultadoMensula& r,
                                              const TextosVentanaMensula& t, int ehe,
                                              int unidades) {
  listado::Lineas L;
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  const int caso = static_cast<int>(e.caso);
  const auto metros = [](double v) { return listado::Metros(v); };
  const auto capacidad = [&u](double A) { return Msg(333) + D2(u.FactFuerza * A) + " " + u.Fuerza; };
  const TextosResultadoMensula res = TextosResultado(e, r, unidades);
  // The boxes' texts, each with its unit.
  const auto fuerza = [&u](const std::string& caja) { return caja + " " + u.Fuerza; };
  const auto caja = [](const std::string& texto) { return D2(LeeNumero(std::string_view(texto))); };

  L("Cabe");
  L("Tit1", Msg(677));
  L("Tit2", Msg(678) + TextoRtf(t.titulo));
  L("Tit3", Msg(48));
  L("Tex1", Msg(307), FormatoEntero(e.recub_nominal * 1000.0) + " " + Msg(425));
  std::string ambiente = TextoRtf(t.ambiente_general);
  if (t.indice_ambiente_especifico > 0) ambiente += " + " + TextoRtf(t.ambiente_especifico);
  L("Tex1", Msg(1234), ambiente);
  listado::Materiales(L, u, e.Fck, e.Fyk, ehe, e.control, t.cemento,
                      listado::FckListado::Entero);

  L("Tit3", Msg(679));
  L("Tex1", Msg(1342), TextoRtf(t.caso));
  L("Tex1", Msg(1343), TextoRtf(t.hormigonado));
  L("Tex1", Msg(680), metros(r.luz_calculo));
  L("Tex1", Msg(681), metros(r.ancho));
  L("Tex1", Msg(682), metros(r.canto));
  if (caso != 1) L("Tex1", Msg(683), metros(e.h1));
  if (caso == 0) {
    L("Tex1", Msg(935), metros(e.b1));
    L("Tex1", Msg(936), metros(e.c));
  }
  if (caso == 1) {
    L("Tex1", Msg(937), metros(e.b1));
    L("Tex1", Msg(938), metros(e.h1));
  }
  if (caso == 2 || caso == 3) {
    L("Tex1", Msg(428), metros(e.b1));
    L("Tex1", Msg(429), metros(e.c));
  }
  L("Tex1", Msg(684), capacidad(r.A1));
  L("Tex1", Msg(685), capacidad(r.A2));
  if (caso == 1) L("Tex1", Msg(939), capacidad(r.A3));

  L("Tit3", Msg(686));
  // The loads as typed, already in the work's units.
  L("Tex1", Msg(687), caja(t.TxtQ0) + " " + u.Fuerza);
  L("Tex1", Msg(688), caja(t.TxtQ1) + " " + u.Fuerza);
  L("Tex1", Msg(932), caja(t.TxtQ2) + " " + u.Momento);
  // The cotangent the check used, as its box shows it after the check.
  L("Tex1", Msg(689), r.cot_limitada ? D2(r.cot_texto) : caja(t.TextCtg));

  L("Tit3", Msg(690));
  L("Tex1", Msg(691), res.TxtRes1[0]);
  L("Tex1", Msg(692), fuerza(res.TxArmado));
  L("Tex1", Msg(693), res.TxtRes1[1]);
  if (caso == 1) {
    L("Tex1", Msg(2460), D2(std::atan2(r.e, r.d1) * 180.0 / std::acos(-1.0)) + " º");
    L("Tex1", Msg(933), fuerza(res.txCuelgue));
    L("Tex1", Msg(934), res.TxtRes1[3]);
  }
  L("Tex1", Msg(694), fuerza(res.TxCercos));
  L("Tex1", Msg(695), res.TxtRes1[2]);

  L("Tit3", Msg(29));
  if (r.avisos.empty())
    L("Tex1", Msg(84));
  else
    for (const std::string& a : TextosAvisosMensula(r)) L("Tex1", a);
  L("FinD");
  return L.v;
}

}  // namespace zv
