#include "foundations/listado_muro_sotano.h"

#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "listing/linea_rtf.h"

namespace zv::muro_sotano {

namespace {

// A level coefficient as the suite shows one: ">100" above 100, a failing
// one never reading 1.
std::string CoefListado(double c) { return TextoCoefSeguridad(c); }

std::string Barras(const BarrasMetro& b) {
  return FormatoEntero(b.n) + "\xC3\x98" + FormatoEntero(b.d);
}

}  // namespace

std::vector<listado::Linea> Listado_MuroSotano(const EntradaMuroSotano& e,
                                               const ResultadoMuroSotano& r,
                                               const std::string& titulo, int unidades) {
  return ListadoMuroContinuo(e, r, titulo, unidades, {}, r.avisos);
}

std::vector<listado::Linea> ListadoMuroContinuo(const EntradaMuroSotano& e,
                                                const ResultadoMuroSotano& r,
                                                const std::string& titulo, int unidades,
                                                const LineasNivelMuro& nivel,
                                                const std::vector<std::string>& avisos) {
  using listado::D2;
  listado::Lineas L;
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  const auto fuerza = [&u](double F) { return D2(F * u.FactFuerza) + " " + u.Fuerza; };
  const auto momento = [&u](double M) { return D2(M * u.FactMomento) + " " + u.Momento; };
  const auto tension_d2 = [&u](double S) { return D2(S * u.FactTension) + " " + u.Tension; };
  const auto tension_int = [&u](double S) {
    return FormatoEntero(S * u.FactTension) + " " + u.Tension;
  };

  L("Cabe");
  L("Tit1", Msg(767));
  L("Tit2", Msg(627) + TextoRtf(titulo));
  L("Tit3", Msg(48));
  L("Tex1", Msg(307), FormatoEntero(e.recub * 1000.0) + " " + Msg(425));
  L("Tex1", Msg(310), tension_int(e.Fck));
  L("Tex1", Msg(311), tension_int(e.Fyk));
  if (e.ehe == 1998) L("Tex1", Msg(312), NombreControl(e.control));
  L("Tex1", Msg(509), tension_d2(e.sigma_adm));
  L("Tex1", Msg(768), std::to_string(r.niveles));
  // Each line names the pressure it comes from: at rest, and the anchors'
  // envelope where the anchors take one.
  L("Tex1", r.con_envolvente ? Msg(769) + " " + Msg(2424) : Msg(769), "   ");

  for (int k = 0; k < r.niveles; ++k) {
    const NivelResultado& n = r.nivel[k];
    L("Tit3", Msg(770) + " " + std::to_string(k + 1));
    L("Tex1", Msg(771), D2(e.nivel[k].H) + Msg(57));
    L("Tex1", Msg(772), D2(e.nivel[k].E) + Msg(57));
    if (nivel) nivel(L, k + 1, u);
    L("Tex1", Msg(732), Msg(333) + fuerza(n.F[3]));
    L("Tex1", Msg(733), Msg(333) + fuerza(n.F[1]));
    L("Tex1", Msg(773), momento(n.Mvano));
    L("Tex1", Msg(774), momento(n.Mcap_vano));
    L("Tex1", Msg(775), momento(r.Mfin[k]));
    if (r.con_envolvente) {
      L("Tex1", Msg(2425), momento(n.Mvano_envolvente));
      L("Tex1", Msg(2426), momento(n.M_apoyo_envolvente));
    }
    L("Tex1", Msg(776), momento(n.Mcap_apoyo));
    L("Tex1", Msg(777), CoefListado(n.coef_vano));
    L("Tex1", Msg(778), CoefListado(n.coef_apoyo));
  }

  L("Tit3", Msg(510));
  L("Tex1", Msg(512), D2(e.B) + Msg(57));
  L("Tex1", Msg(513), D2(e.Hz) + Msg(57));
  L("Tex1", Msg(514), Barras(e.zapata_principal) + Msg(515) + fuerza(r.Fz1));
  L("Tex1", Msg(516), Barras(e.zapata_reparto) + Msg(515) + fuerza(r.Fz0));
  L("Tit3", Msg(517));
  L("Tex1", Msg(518), fuerza(e.N));
  if (e.M != 0) L("Tex1", Msg(1580), momento(e.M));
  // What stands on the heel and what the anchors pull down also bear on
  // the soil: each on its own line, the total after them.
  if (r.W_talon > 0) L("Tex1", Msg(1973), fuerza(r.W_talon));
  if (r.V_anclajes > 0) L("Tex1", Msg(1976), fuerza(r.V_anclajes));
  L("Tex1", Msg(519), fuerza(r.R_terreno));
  L("Tex1", Msg(520), momento(r.Mbase));
  L("Tex1", Msg(521),
    r.fuera ? Msg(579)
            : tension_d2(r.sigma) + " (" + Msg(r.triangular ? 497 : 496) + ")");
  L("Tex1", Msg(74), r.TxtRes1[1]);
  L("Tit3", Msg(522));
  if (r.minimo_zapata) L("Tex1", Msg(555));
  if (r.reparto_corto) L("Tex1", Msg(556));
  const bool rigida = r.tipo == TipoZapata::Rigida;
  L("Tex1", Msg(523), Msg(rigida ? 498 : 500));
  if (r.Md_con_axil) L("Tex1", Msg(2280), momento(r.Md));
  // The strut-and-tie model's forces: each side's soil reaction and the
  // heel's load on it, at their points from the wall's axis, and its tie;
  // the flexible footing is held to it as well.
  const ModeloBielas& b = r.bielas;
  const auto mitad = [&](const char* n, double R, double x, double W, double xw, double T) {
    return std::string(n) + ": R = " + fuerza(R) + " (" + D2(x) + Msg(57) + "), W = " +
           fuerza(W) + " (" + D2(xw) + Msg(57) + "), T = " + fuerza(T);
  };
  const auto Bielas = [&] {
    L("Tex1", Msg(2057),
      mitad("P", b.R_puntera, b.x_puntera, b.W_puntera, b.xw_puntera, b.T_puntera) + "; " +
          mitad("T", b.R_talon, b.x_talon, b.W_talon, b.xw_talon, b.T_talon));
  };
  if (rigida) {
    Bielas();
    L("Tex1", Msg(524), fuerza(r.Td) + Msg(525) + fuerza(r.Fz1_tirante));
    L("Tex1", Msg(526), r.TxtRes1[2]);
  } else {
    L("Tex1", Msg(527), momento(r.Mz));
    Bielas();
    L("Tex1", Msg(524), fuerza(r.Td_bielas) + Msg(525) + fuerza(r.Fz1_tirante));
    L("Tex1", Msg(526), r.TxtRes1[2]);
    L("Tex1", Msg(528), fuerza(r.Vz));
    if (r.VuB < r.Vz) L("Tex1", Msg(501));
    if (r.VuA < r.Vz) L("Tex1", Msg(502));
  }
  L("Tit3", Msg(29));
  if (avisos.empty())
    L("Tex1", Msg(84));
  else
    for (const std::string& a : avisos) L("Tex1", a);
  L("FinD");
  return L.v;
}

}  // namespace zv::muro_sotano
