#include "foundations/listado_muro_cont.h"

#include <cmath>

#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "foundations/listado_cimentacion.h"
#include "listing/linea_rtf.h"

namespace zv::muro_cont {

namespace {

constexpr int kRotuloGeometria = 1540;  // heading of the wall's geometry and thrusts
constexpr int kMomentoCoronacion = 1580;  // the crest moment's line
constexpr int kMomentoAlivio = 1977;      // the stem's base with a relieving crest moment

// A coefficient as the boxes show it, "0.00", ">100" beyond a hundred; its
// verdict ("Insuficiente", the warning) comes from the unrounded value.
std::string Coef(double c) { return TextoCoefSeguridad(c); }

// The crest moment, listed when there is one.
void LineaMomentoCoronacion(listado::Lineas& L, const listado::Unidades& u, double M) {
  if (M != 0) L("Tex1", Msg(kMomentoCoronacion), u.Momentos(M));
}

std::string Suelo(const PresionTerreno& p, double CSt) {
  return p.fuera ? Msg(579) : Coef(CSt);
}

std::string TextoBarras(const muro_cont::Barras& b) {
  return FormatoEntero(std::round(b.n)) + "Ø" + FormatoEntero(std::round(b.diametro));
}

// Line of the soil pressure: σ with its distribution's label, or Msg(579)
// when the resultant falls outside the base.
std::string LineaPresion(const PresionTerreno& p, const listado::Unidades& u) {
  if (p.fuera) return Msg(579);
  return u.Tensiones(p.sigma) + " (" + Msg(p.triangular ? 497 : 496) + ")";
}

void Avisos(listado::Lineas& L, const std::vector<Aviso>& avisos, int unidades) {
  L("Tit3", Msg(29));
  const std::vector<std::string> v = TextosAvisos(avisos, unidades);
  for (const auto& a : v) L("Tex1", a);
  if (v.empty()) L("Tex1", Msg(84));
}

}  // namespace

CajasResultado CajasDeResultado(const ResultadoHormigon& r) {
  CajasResultado c;
  c.txt_res[0] = Coef(r.CSm);
  c.txt_res[1] = Suelo(r.presion, r.CSt);
  // Beyond B/2 the soil check fails (Msg 579) and the footing is not designed.
  c.txt_res[2] = r.zapata_fuera ? Msg(579) : Coef(r.CSz);
  c.txt_res[3] = Coef(r.CSv);
  c.txt_res[4] = Coef(r.CSd);
  c.vuelco = r.vuelco_insuficiente;
  c.deslizamiento = r.deslizamiento_insuficiente;
  return c;
}

CajasResultado CajasDeResultado(const ResultadoFabrica& r) {
  CajasResultado c;
  c.txt_res[0] = Coef(r.CSmuro);
  c.txt_res[5] = Coef(r.CScomp);
  c.txt_res[1] = Suelo(r.presion, r.CSt);
  c.txt_res[3] = Coef(r.CSv);
  c.txt_res[4] = r.desliz_sin_empuje ? std::string(">10") : Coef(r.CSdesliz);
  c.vuelco = r.vuelco_insuficiente;
  c.deslizamiento = r.deslizamiento_insuficiente;
  c.tracciones = r.traccion_excesiva;
  c.eh = FormatoLibre(r.Eh);
  c.ev = FormatoLibre(r.Ev);
  return c;
}

CajasResultado CajasDeResultado(const ResultadoMuroCont& r) {
  return r.tipo == kTipoHormigon ? CajasDeResultado(r.hormigon) : CajasDeResultado(r.fabrica);
}

std::vector<std::string> AvisosDeVentana(const ResultadoMuroCont& r) {
  // The cantilever check's warnings carry no unit; the gravity wall's
  // tension does, in the input's system.
  if (r.tipo != kTipoHormigon) return TextosAvisos(r.fabrica.avisos, r.fabrica.unidades);
  return TextosAvisos(r.hormigon.avisos, 1);
}

std::vector<listado::Linea> ListadoMuroCont(const EntradaMuroCont& e, const ResultadoMuroCont& r,
                                            const TextosVentanaMuroCont& t) {
  return r.tipo == kTipoHormigon ? ListadoMuroContencion(e.hormigon, r.hormigon, t)
                                 : ListadoMuroGravedad(e.fabrica, r.fabrica, t);
}

std::vector<std::string> TextosAvisos(const std::vector<Aviso>& avisos, int unidades) {
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  std::vector<std::string> v;
  for (const Aviso& a : avisos) {
    const double x = a.valores.empty() ? 0 : a.valores[0];
    switch (a.msg) {
      case kAvisoPorcentaje:
      case kAvisoPorcentajeVertical:
        v.push_back(Msg(709) + FormatoLibreUsuario(x) + Msg(a.msg));
        break;
      case kAvisoZapataMinima:
      case kAvisoZapataReparto:
        v.push_back(Msg(522) + ": " + Msg(a.msg));
        break;
      case kAvisoJunta:
        v.push_back(Msg(a.msg) + FormatoEntero(x));
        break;
      case kAvisoTraccion:
        v.push_back(Msg(a.msg) + u.Tensiones(x));
        break;
      default:
        v.push_back(Msg(a.msg));
        break;
    }
  }
  return v;
}

std::vector<listado::Linea> ListadoMuroContencion(const EntradaHormigon& e,
                                                  const ResultadoHormigon& r,
                                                  const TextosVentanaMuroCont& t) {
  const listado::Unidades u = listado::UnidadesDeSistema(e.unidades);
  const CajasResultado cajas = CajasDeResultado(r);
  listado::Lineas L;

  L("Cabe");
  L("Tit1", Msg(719));
  L("Tit2", Msg(627) + TextoRtf(t.titulo));
  DatosGeneralesCimentacion(L, u, {e.recubrimiento, e.Fck, e.Fyk, e.control, e.ehe == 1998,
                                   e.unidades == 1});
  L("Tex1", Msg(509), u.Tensiones(r.sigma_adm));

  L("Tit3", Msg(kRotuloGeometria));
  L("Tex1", Msg(720), listado::Metros(e.H));
  L("Tex1", Msg(721), listado::Metros(e.e1));
  L("Tex1", Msg(722), listado::Metros(e.e2));
  LineaMomentoCoronacion(L, u, e.M);
  L("Tex1", Msg(723), u.Fuerzas(r.E));
  if (e.empuje_pasivo) L("Tex1", Msg(724), u.Fuerzas(r.Ep));
  L("Tex1", Msg(725), u.Fuerzas(r.R));
  L("Tex1", Msg(726), Coef(r.CSd) + (r.deslizamiento_insuficiente ? Msg(727) : " "));
  L("Tex1", Msg(728), u.Momentos(r.Mv));
  L("Tex1", Msg(729), u.Momentos(0.9 * r.Me));
  L("Tex1", Msg(730), Coef(r.CSv) + (r.vuelco_insuficiente ? Msg(731) : " "));
  L("Tex1", Msg(732), Msg(333) + u.Fuerzas(r.Fm[3]));
  L("Tex1", Msg(733), Msg(333) + u.Fuerzas(r.Fm[1]));
  L("Tex1", Msg(734), u.Momentos(r.M));
  L("Tex1", Msg(735), u.Momentos(r.Mu));
  // A crest moment against the thrust at 1.00: its own base moment and
  // coefficient; the box keeps the smaller, without it.
  if (e.M < 0)
    L("Tex1", Msg(kMomentoAlivio), u.Momentos(r.M_alivio) + " (" + Coef(r.CSm_alivio) + ")");
  L("Tex1", Msg(736), Coef(r.CSm));

  L("Tit3", Msg(510));
  L("Tex1", Msg(512), listado::Metros(e.B));
  L("Tex1", Msg(513), listado::Metros(e.hz));
  // Each picker's bars with its own force.
  L("Tex1", Msg(514), TextoBarras(e.zapata[1]) + Msg(515) + u.Fuerzas(r.Fz[1]));
  L("Tex1", Msg(516), TextoBarras(e.zapata[0]) + Msg(515) + u.Fuerzas(r.Fz[0]));
  L("Tex1", Msg(737), TextoBarras(e.zapata[2]) + Msg(515) + u.Fuerzas(r.Fz[2]));
  L("Tex1", Msg(738), TextoBarras(e.zapata[3]) + Msg(515) + u.Fuerzas(r.Fz[3]));

  L("Tit3", Msg(517));
  L("Tex1", Msg(518), u.Fuerzas(r.V_suelo));
  L("Tex1", Msg(520), u.Momentos(r.M_suelo));
  L("Tex1", Msg(521), LineaPresion(r.presion, u));
  L("Tex1", Msg(74), *cajas.txt_res[1]);

  L("Tit3", Msg(522));
  // The same test as the warning: the line names no face, so once.
  if (r.minimo_talon || r.minimo_puntera) L("Tex1", Msg(555));
  if (r.reparto_corto) L("Tex1", Msg(556));
  L("Tex1", Msg(523), Msg(500));
  L("Tex1", Msg(739), u.Momentos(r.Md));
  L("Tex1", Msg(740), u.Momentos(r.Mh));
  L("Tex1", Msg(741), u.Momentos(r.Mt));
  L("Tex1", Msg(526), *cajas.txt_res[2]);
  L("Tex1", Msg(528), u.Fuerzas(r.Vd));
  if (r.V2 < r.Vd) L("Tex1", Msg(501));
  if (r.V1 < r.Vd) L("Tex1", Msg(502));

  Avisos(L, r.avisos, e.unidades);
  L("FinD");
  return L.v;
}

std::vector<listado::Linea> ListadoMuroGravedad(const EntradaFabrica& e,
                                                const ResultadoFabrica& r,
                                                const TextosVentanaMuroCont& t) {
  const listado::Unidades u = listado::UnidadesDeSistema(e.unidades);
  const CajasResultado cajas = CajasDeResultado(r);
  listado::Lineas L;

  L("Cabe");
  L("Tit1", Msg(744));
  L("Tit2", Msg(627) + TextoRtf(t.titulo));
  L("Tit3", Msg(48));
  L("Tex1", Msg(1100), u.Tensiones(e.f));
  L("Tex1", Msg(1101), listado::D2(e.gamma_m));
  L("Tex1", Msg(884), TextoRtf(t.densidad_fabrica) + " kg/" + u.M3);

  L("Tit3", Msg(kRotuloGeometria));
  L("Tex1", Msg(720), listado::Metros(e.H1));
  L("Tex1", Msg(745), listado::Metros(e.H2));
  L("Tex1", Msg(746), listado::Metros(r.H));
  L("Tex1", Msg(721), listado::Metros(e.t));
  L("Tex1", Msg(722), listado::Metros(e.B));
  L("Tex1", Msg(747), listado::Metros(e.b));
  LineaMomentoCoronacion(L, u, e.M);
  L("Tex1", Msg(748), u.Fuerzas(r.Eh));
  L("Tex1", Msg(749), u.Fuerzas(r.Ev));
  L("Tex1", Msg(750), listado::Metros(r.H - r.z));
  L("Tex1", Msg(724), u.Fuerzas(r.Ep));
  L("Tex1", Msg(725), u.Fuerzas(r.Ff));
  L("Tex1", Msg(726), *cajas.txt_res[4] + (r.deslizamiento_insuficiente ? Msg(727) : " "));
  L("Tex1", Msg(728), u.Momentos(r.Mv));
  L("Tex1", Msg(729), u.Momentos(r.Me));
  L("Tex1", Msg(730), Coef(r.CSv) + (r.vuelco_insuficiente ? Msg(731) : " "));

  L("Tit3", Msg(751));
  L("Tex1", Msg(752), u.Fuerzas(e.N));
  L("Tex1", Msg(753), u.Fuerzas(r.Ns));
  L("Tex1", Msg(754), u.Momentos(r.Ms));
  L("Tex1", Msg(755), u.Tensiones(-r.sigma_max));
  L("Tex1", Msg(756), u.Tensiones(-r.sigma_min));
  L("Tex1", Msg(74), *cajas.txt_res[0]);

  L("Tit3", Msg(517));
  L("Tex1", Msg(752), u.Fuerzas(e.N));
  L("Tex1", Msg(757), u.Fuerzas(r.W));
  L("Tex1", Msg(519), u.Fuerzas(r.V_suelo));
  L("Tex1", Msg(758), listado::Metros(r.e));
  L("Tex1", Msg(521), LineaPresion(r.presion, u));
  L("Tex1", Msg(74), *cajas.txt_res[1]);

  Avisos(L, r.avisos, e.unidades);
  L("FinD");
  return L.v;
}

}  // namespace zv::muro_cont
