#include "concrete/listado_pilares.h"

#include <cmath>

#include "core/mensajes.h"
#include "core/veredicto.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"

namespace zv {

namespace {

// A load factor the search never saw fail is shown as a bound.
constexpr double kListadoPilarCoefMax = 4.0;
constexpr double kListadoPilarAxilMax = 10.0;

using listado::D2;

}  // namespace

std::string TextoAvisoPilar(AvisoPilar a, const ResultadoPilar& r) {
  const std::string l = D2(r.EsbeltezMecanica);
  const std::string linf = D2(r.EsbeltezLimite);
  switch (a) {
    case AvisoPilar::SismoSinCalcular: return Msg(1766);
    case AvisoPilar::DimensionEHE: return Msg(1410) + " 25 cm (EHE)";
    case AvisoPilar::DimensionSismo30: return Msg(1410) + " 30 cm (NCSE-02; ac >= 0,16g)";
    case AvisoPilar::DimensionSismo25: return Msg(1410) + " 25 cm (NCSE-02; ac >= 0,12g)";
    case AvisoPilar::SeparacionEHE: return Msg(1359) + " 30 cm (EHE)";
    case AvisoPilar::SeparacionSismo15: return Msg(1359) + " 15 cm (NCSE-02; ac >= 0,16g)";
    case AvisoPilar::SeparacionSismo20: return Msg(1359) + " 20 cm (NCSE-02); ac >= 0,12g";
    case AvisoPilar::SeparacionSinComprobar: return Msg(1971);
    case AvisoPilar::CuantiaMinimaAxil: return Msg(414);
    case AvisoPilar::CuantiaMaxima: return Msg(415);
    case AvisoPilar::CuantiaMinimaGeometrica: return Msg(416);
    case AvisoPilar::DiametroCercos: return Msg(417);
    case AvisoPilar::SeparacionCercos: return Msg(418);
    case AvisoPilar::SeparacionCercosLado: return Msg(1617) + " " + D2(r.LadoMenorCm) + " cm";
    case AvisoPilar::SeparacionCercos30: return Msg(1617) + " 30 cm";
    case AvisoPilar::SinCercos: return Msg(1596);
    case AvisoPilar::EsbeltezInferior: return Msg(419) + l + " < " + linf + Msg(420);
    case AvisoPilar::EsbeltezIntermedia: return Msg(419) + l + ": Entre " + linf + Msg(421);
    case AvisoPilar::EsbeltezAlta: return Msg(419) + l + Msg(422);
    case AvisoPilar::EsbeltezExcesiva: return Msg(419) + l + Msg(423);
    case AvisoPilar::AxilInsuficiente: return Msg(38);
    case AvisoPilar::GlobalInsuficiente: return Msg(39);
  }
  return {};
}

std::vector<std::string> TextosAvisosPilar(const ResultadoPilar& r) {
  std::vector<std::string> v;
  for (AvisoPilar a : r.avisos) v.push_back(TextoAvisoPilar(a, r));
  return v;
}

TextosResultadoPilar TextosResultado(const ResultadoPilar& r) {
  TextosResultadoPilar t;
  // A failing coefficient never reads as a pass (TextoCoefSeguridad).
  // Beyond the approximate method a load factor of 1 or more proves
  // nothing: the box says the column fails.
  if (r.esbeltez_sin_metodo && !(r.CoefGlobal < 1.0))
    t.TxtRes1 = Msg(295);
  else
    t.TxtRes1 =
        r.CoefGlobal <= kListadoPilarCoefMax ? TextoCoefSeguridad(r.CoefGlobal, &D2) : ">4";
  t.TxtRes2 = r.coef_axil_calculado && r.CoefAxil < kListadoPilarAxilMax
                  ? TextoCoefSeguridad(r.CoefAxil, &D2)
                  : ">10";
  t.TxtRes3 = r.cercos_cumplen ? Msg(294) : Msg(27);
  return t;
}

namespace listado_pilar {

void Cabecera(listado::Lineas& L, const TextosVentanaPilar& t) {
  L("Cabe");
  L("Tit1", Msg(424));
  L("Tit2", Msg(111) + TextoRtf(t.titulo));
}

std::vector<listado::Linea> FilasRecubYExposicion(const EntradaPilar& e,
                                                  const TextosVentanaPilar& t) {
  listado::Lineas L;
  L("Tex1", Msg(307), FormatoEntero(e.recub_nominal * 1000.0) + " " + Msg(425));
  listado::Exposicion(L, t.ambiente_general, t.ambiente_especifico,
                      t.indice_ambiente_especifico > 0);
  return L.v;
}

void Cuerpo(listado::Lineas& L, const EntradaPilar& e, const ResultadoPilar& r,
            const TextosVentanaPilar& t, int unidades) {
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  const auto fuerza = [&u](double v) { return u.Fuerzas(v); };
  const auto momento = [&u](double v) { return u.Momentos(v); };
  const auto metros = [](double v) { return listado::Metros(v); };

  L("Tit3", Msg(112));
  L("Tex1", Msg(113), metros(r.LongitudCalculo));
  const auto& U = e.cap_armadura;
  if (!e.circular) {
    L("Tex1", Msg(426), Msg(427));
    L("Tex1", Msg(428), metros(e.ancho));
    L("Tex1", Msg(429), metros(e.canto));
    // Each main face apart: the weaker one sets the capacity.
    L("Tex1", Msg(430), Msg(333) + D2(u.FactFuerza * U[0]) + " + " + fuerza(U[1]));
    L("Tex1", Msg(431), Msg(333) + fuerza(U[2] + U[3]));
  } else {
    L("Tex1", Msg(426), Msg(432));
    L("Tex1", Msg(433), metros(e.ancho));
    L("Tex1", Msg(434), Msg(333) + fuerza(U[0]));
  }
  L("Tex1", Msg(122), t.posicion == 1 ? Msg(120) : t.posicion == 2 ? Msg(121) : Msg(119));

  L("Tit3", Msg(123));
  // The load boxes as typed, already in the work's units.
  const auto caja = [](const std::string& texto) { return D2(LeeNumero(std::string_view(texto))); };
  L("Tex1", Msg(124), caja(t.TxtQ3) + " " + u.Fuerza);
  // The moments keep their directions (either may be the larger): each is
  // named by the spans it comes from, and a rectangle says which faces
  // take it.
  L("Tex1", Msg(2180), caja(t.TxtQ1) + " " + u.Momento);
  L("Tex1", Msg(2181), caja(t.TxtQ2) + " " + u.Momento);
  if (!e.circular) L("Tex1", Msg(2182));
  // The take-down's share of the columns' own weight in the axial force
  // it proposes.
  if (t.peso_pilares > 0.0) L("Tex1", Msg(889), fuerza(t.peso_pilares));
  // The design moment, where the check changed the typed one: a circle's
  // resultant; a rectangle's governing pair (across h / across b), compared
  // at the hundredths the listing shows, so that a moment kept as typed
  // never lists as raised.
  const auto mostrado = [&u](double m) { return D2(u.FactMomento * std::fabs(m)); };
  if (e.circular)
    L("Tex1", Msg(436), momento(r.Md1));
  else if (mostrado(r.Md1) != mostrado(e.Md1) || mostrado(r.Md2) != mostrado(e.Md2))
    L("Tex1", Msg(435), D2(u.FactMomento * r.Md1) + " / " + momento(r.Md2));
  // The approximate method's additional eccentricity of each slender
  // direction, with its beta and the creep parameter taken.
  for (int j = 0; j < 2; ++j)
    if (r.ExcentricidadAdicional[j] > 0.0)
      L("Tex1", Msg(1764) + (e.circular ? "" : j == 0 ? " (h)" : " (b)"),
        D2(100.0 * r.ExcentricidadAdicional[j]) + " cm (β " + D2(r.FactorArmado[j]) + "; ε " +
            D2(1000.0 * r.ParametroFluencia) + " ‰)");

  L("Tit3", Msg(127));
  L("Tex1", Msg(128),
    fuerza(r.CapHormigon) + " + " + fuerza(r.CapArmaduraTotal));
  const TextosResultadoPilar res = TextosResultado(r);
  L("Tex1", Msg(437), res.TxtRes2);
  // Where the section itself, both moments at once, gives less than the
  // reduction to one direction, both figures: the global is the lower.
  if (r.CoefEsviadaSeccion < r.CoefReduccion) {
    const auto coef = [](double g) {
      return g <= kListadoPilarCoefMax ? TextoCoefSeguridad(g, &D2) : std::string(">4");
    };
    L("Tex1", Msg(2401), coef(r.CoefReduccion));
    L("Tex1", Msg(2400), coef(r.CoefEsviadaSeccion));
  }
  // The box's text: a failing coefficient never lists as 1.
  L("Tex1", Msg(438), res.TxtRes1);
}

void AvisosYFin(listado::Lineas& L, const ResultadoPilar& r) {
  L("Tit3", Msg(29));
  if (r.avisos.empty())
    L("Tex1", Msg(84));
  else
    for (const std::string& a : TextosAvisosPilar(r)) L("Tex1", a);
  L("FinD");
}

}  // namespace listado_pilar

std::vector<LineaListadoPilar> Listado_pilares(const EntradaPilar& e, const ResultadoPilar& r,
                                               const TextosVentanaPilar& t, int ehe,
                                               int unidades) {
  listado::Lineas L;
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  listado_pilar::Cabecera(L, t);
  L("Tit3", Msg(48));
  L("Tex1", Msg(49), TextoRtf(t.planta));
  for (const listado::Linea& l : listado_pilar::FilasRecubYExposicion(e, t))
    L(l.tipo, l.texto, l.texto2);
  listado::Materiales(L, u, e.Fck, e.Fyk, ehe, e.control, t.cemento);
  listado_pilar::Cuerpo(L, e, r, t, unidades);
  listado_pilar::AvisosYFin(L, r);
  return L.v;
}

}  // namespace zv
