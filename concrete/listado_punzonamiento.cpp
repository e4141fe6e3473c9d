#include "concrete/listado_punzonamiento.h"

#include "core/mensajes.h"
#include "core/veredicto.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "listing/linea_rtf.h"

namespace zv::punz {

namespace {

using listado::D2;

// A coefficient whose demand is not positive means no demand.
const char* const kPunzSinDemanda = ">100";

// A rib ratio as the listing rounds it: to hundredths, in the general
// number form (2 prints "2", 1.456 "1,46").
std::string PunzRedondeado(double v) {
  return TextoCoefSeguridad(v, [](double c) { return TextoGeneral(Redondea(c, 2)); });
}

}  // namespace

std::vector<std::string> TextosAvisosPunz(const ResultadoPunz& r) {
  std::vector<std::string> v;
  for (const Aviso& a : r.avisos) {
    // The ribs' least stirrups name their way: "Dirección x-x'" or "y-y'".
    if (a.msg == kPunzAvisoCercosMinimos && !a.valores.empty())
      v.push_back(Msg(a.msg) + " (" + Msg(a.valores[0] == 0 ? 399 : 401) + ")");
    else
      v.push_back(Msg(a.msg));
  }
  return v;
}

TextosResultadoAbaco TextosResultadoPunz(const EntradaAbaco& e, const ResultadoAbaco& r) {
  TextosResultadoAbaco t;
  const ResultadoPunz& p = r.punz;
  t.TxtRes1 = TextoCoefSeguridad(p.coef_bielas);
  t.TxtRes2 = TextoCoefSeguridad(p.coef_punz);
  if (e.punz.tipo != kNinguno)
    t.TxtRes3 = p.sin_coef_nervios ? kPunzSinDemanda : TextoCoefSeguridad(p.coef_nervios);
  return t;
}

std::vector<listado::Linea> Listado_Punzonamiento(const EntradaAbaco& e, const ResultadoAbaco& r) {
  listado::Lineas L;
  const listado::Unidades u = listado::UnidadesDeSistema(e.unidades);
  const EntradaPunz& ep = e.punz;
  const ResultadoPunz& p = r.punz;
  const TextosVentanaAbaco& t = e.textos;
  const TextosResultadoAbaco res = TextosResultadoPunz(e, r);
  const bool nervios = ep.tipo != kNinguno;
  const double d = p.d, Fsd = p.Fsd;
  const auto fuerza = [&u](double v) { return u.Fuerzas(v); };
  const auto par = [&](const std::array<double, 2>& a) {
    return fuerza(a[0] * ep.Fyd) + " + " + fuerza(a[1] * ep.Fyd);
  };
  const auto dos = [](double x, double y) { return D2(x) + " x " + D2(y) + Msg(57); };

  L("Cabe");
  L("Tit1", Msg(394));
  L("Tit2", Msg(305) + TextoRtf(t.titulo));
  L("Tit3", Msg(48));
  L("Tex1", Msg(306), TextoRtf(t.planta));
  L("Tex1", Msg(307), FormatoEntero(e.recub_nominal * 1000.0) + " " + Msg(425));
  listado::Exposicion(L, t.ambiente_general, t.ambiente_especifico,
                      t.indice_ambiente_especifico > 0);
  listado::Materiales(L, u, ep.Fck, e.Fyk, ep.ehe, e.control, t.cemento);

  L("Tit3", Msg(313));
  const int pos = e.cargas.posicion;
  L("Tex1", Msg(370), Msg(pos == 2 ? 372 : pos == 3 ? 373 : 371));
  L("Tex1", Msg(314), nervios ? TextoRtf(t.tipo_caseton) : Msg(1097));
  if (nervios) {
    L("Tex1", Msg(378), listado::Metros(ep.ancho_nervio / 100));
    L("Tex1", Msg(321), listado::Metros(ep.intereje / 100));
  }
  // A solid slab's depth is typed whole: it has no void nor topping.
  L("Tex1", Msg(320),
    nervios ? listado::Metros(ep.canto) + "   (" + TextoRtf(t.canto_caseton) + "+" +
                  TextoRtf(t.capa) + ")"
            : listado::Metros(ep.canto));
  if (nervios) {
    L("Tit3", Msg(395));
    L("Tex1", Msg(396), dos(ep.DimAbacoX, ep.DimAbacoY));
  }
  L("Tex1", Msg(397), dos(ep.a, ep.b));

  L("Tit3", Msg(398));
  L("Tex1", Msg(399));
  L("Tex1", Msg(400), par(e.arm_x));
  if (nervios) L("Tex1", Msg(906), par(e.nervio_x));
  L("Tex1", Msg(401));
  L("Tex1", Msg(400), par(e.arm_y));
  if (nervios) L("Tex1", Msg(906), par(e.nervio_y));

  // Struts at the column face.
  L("Tit3", Msg(402));
  L("Tex1", Msg(403), fuerza(r.cargas.Nd) + " ; " + fuerza(Fsd));
  L("Tex1", Msg(2221),
    D2(r.cargas.kX) + " / " + D2(r.cargas.kY) + Msg(r.cargas.empotrado ? 2223 : 2222));
  L("Tex1", Msg(404), D2(p.u0) + Msg(413));
  L("Tex1", Msg(405), fuerza(d * p.u0 * 0.3 * ep.Fcd));
  L("Tex1", Msg(74), res.TxtRes1);

  // Punching: the critical perimeter, then, with punching reinforcement,
  // its two parts and the perimeter beyond it. The outer line prints the
  // coefficient the check used (its own force, F_out).
  L("Tit3", Msg(406));
  L("Tex1", Msg(407), D2(p.u1) + Msg(413));
  L("Tex1", Msg(405), fuerza(d * p.u1 * p.tau_rd));
  L("Tex1", Msg(408), TextoCoefSeguridad(d * p.u1 * p.tau_rd / Fsd));
  if (p.con_armadura) {
    L("Tex1", Msg(409), fuerza(p.VcuPunz));
    L("Tex1", Msg(410), fuerza(p.VsuPunz) + Msg(2220) + D2(p.perimetros_vsu));
    L("Tex1", Msg(411), TextoCoefSeguridad((p.VcuPunz + p.VsuPunz) / Fsd));
    L("Tex1", Msg(412), D2(p.un) + Msg(413));
    L("Tex1", Msg(405), fuerza(d * p.un * p.tau_rd));
    L("Tex1", Msg(408), p.sin_coef_exterior ? kPunzSinDemanda : TextoCoefSeguridad(p.coef_exterior));
  }

  // The ribs where they leave the drop panel; a rib with no design shear
  // has no ratio.
  if (nervios) {
    // The ratio is the check's: the larger of Vcu + Vsu and Vu2 without
    // stirrups over the design shear.
    const auto nervio = [&](int eje, double Vd, double Vcu, double Vsu, double Vu,
                            const char* sufijo) {
      L("Tit3", Msg(345) + Msg(340) + ": " + Msg(eje));
      L("Tex1", Msg(347), fuerza(Vd));
      L("Tex1", Msg(349), fuerza(Vcu));
      L("Tex1", Msg(350), fuerza(Vsu));
      L("Tex1", Msg(74) + sufijo, Vd > 0 ? PunzRedondeado(Vu / Vd) : kPunzSinDemanda);
    };
    nervio(399, p.VdNervioX, p.VcuNervioX, p.VsuNervioX, p.VuNervioX, " (x-x')");
    nervio(401, p.VdNervioY, p.VcuNervioY, p.VsuNervioY, p.VuNervioY, " (y-y')");
    L("Tex1", Msg(74), res.TxtRes3);
  }

  L("Tit3", Msg(29));
  if (p.avisos.empty())
    L("Tex1", Msg(84));
  else
    for (const std::string& a : TextosAvisosPunz(p)) L("Tex1", a);
  L("FinD");
  return L.v;
}

}  // namespace zv::punz
