#include "steel/listado_viga_met.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "controls/catalogo_perfiles.h"
#include "core/materiales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/veredicto.h"
#include "listing/linea_rtf.h"
#include "steel/textos_viga_met.h"

namespace zv::acero {

namespace {

// A deflection in cm and its ratio to the length, as every listing (a
// lifted cantilever tip says so in words).
std::string ListVigaMetFlecha(double f, double L) { return listado::Flecha(f, L); }

}  // namespace

void BloqueFlechasMet(std::vector<LineaListadoMet>& lineas, double L, const FlechasMet& f,
                      double n_activa) {
  listado::Lineas add{std::move(lineas)};
  add("Tex1", Msg(490), ListVigaMetFlecha(f.activa, L));
  add("Tex1", Msg(1130), ListVigaMetFlecha(f.frecuente, L));
  add("Tex1", Msg(1131), ListVigaMetFlecha(f.casi_permanente, L));
  // The comparisons of the verdict (FlechasMetExceden), line by line.
  if (FlechaExcede(f.activa, L, n_activa)) add("Tex1", Msg(944), Msg(943));
  if (FlechaExcede(f.frecuente, L, kLimiteFlechaConfort)) add("Tex1", Msg(1114), Msg(943));
  if (FlechaExcede(f.casi_permanente, L, kLimiteFlechaApariencia)) add("Tex1", Msg(942), Msg(943));
  lineas = std::move(add.v);
}

void LineasFlexionConCortante(listado::Lineas& L, const listado::Unidades& u, double Mref,
                              double M_izq, double M_der,
                              const std::optional<SeccionVanoConCortante>& vano) {
  if (M_izq < Mref) L("Tex1", Msg(2080), u.Momentos(M_izq));
  if (M_der < Mref) L("Tex1", Msg(2081), u.Momentos(M_der));
  if (vano) {
    L("Tex1", Msg(2071), listado::Metros(vano->abscisa));
    L("Tex1", Msg(2072), u.Momentos(vano->momento));
    L("Tex1", Msg(2073), u.Momentos(vano->resistente));
  }
}

std::vector<LineaListadoMet> Listado_vigas(const EntradaVigaMet& e, const ResultadoVigaMet& r,
                                           const TextosVentanaVigaMet& t, int unidades) {
  if (!r.calculado) return {};
  const listado::Unidades u = listado::UnidadesDeSistema(unidades);
  listado::Lineas L;
  // Typed moments stand for the end conditions, as in the check.
  const bool volIzq = !e.momentos_dados && e.extremo_izq == kExtremoVoladizo;
  const bool volDer = !e.momentos_dados && e.extremo_der == kExtremoVoladizo;
  const ResultadosVigaMet res = TextosResultadoVigaMet(r);

  L("Cabe");
  L("Tit1", Msg(85));
  L("Tit2", Msg(47) + TextoRtf(t.titulo));
  L("Tit3", Msg(48));
  L("Tex1", Msg(49), TextoRtf(t.planta));
  L("Tex1", Msg(309), TextoRtf(t.particion));
  L("Tex1", Msg(51), NombreAcero(e.grado_acero));

  // Geometry and section.
  L("Tit3", Msg(87));
  L("Tex1", Msg(88), listado::Metros(e.luz));
  if (SerieTecleada(t.perfil)) {
    L("Tex1", Msg(89), Msg(882));
    L("Tex1", Msg(881), TextoRtf(t.canto) + " cm.");
    listado::ChapaTecleada(L, u, e.chapa_tecleada_mm, r.Fyk);
  } else {
    L("Tex1", Msg(114), TextoRtf(t.num + " " + t.perfil + "-" + t.tamano));
  }
  L("Tex1", Msg(115), listado::D2(LeeNumero(std::string_view(t.ancho))) + " cm.");
  L("Tex1", Msg(116), FormatoCientifico(r.AreaSeccion) + " " + u.M2);
  L("Tex1", Msg(117), listado::Inercia(r.InerciaX));
  L("Tex1", Msg(118), listado::Inercia(r.InerciaY));

  // Loads as typed (a zero load prints as 0, not as the check's stand-in).
  if (e.tramos_carga == 1) {
    L("Tex1", Msg(90), u.Lineal(e.q1));
  } else if (e.tramos_carga == 2) {
    L("Tex1", Msg(91), listado::Metros(r.LongTramo1));
    L("Tex1", Msg(92), u.Lineal(e.q1));
    L("Tex1", Msg(93), u.Fuerzas(e.P1));
    L("Tex1", Msg(94), u.Lineal(e.q2));
  } else if (e.tramos_carga == 3) {
    L("Tex1", Msg(91), listado::Metros(r.LongTramo1));
    L("Tex1", Msg(92), u.Lineal(e.q1));
    L("Tex1", Msg(93), u.Fuerzas(e.P1));
    L("Tex1", Msg(95), listado::Metros(r.LongTramo2));
    L("Tex1", Msg(94), u.Lineal(e.q2));
    L("Tex1", Msg(96), u.Fuerzas(e.P2));
    L("Tex1", Msg(97), u.Lineal(e.q3));
  }
  const int tipo = r.TipoTramo;
  L("Tex1", Msg(69), tipo == 2 ? Msg(66) : tipo == 3 ? Msg(67) : tipo == 4 ? Msg(68) : Msg(18));
  if (volIzq) {
    L("Tex1", Msg(98), listado::Metros(r.LuzIzq));
    L("Tex1", Msg(99), u.Lineal(r.CargaIzq));
    L("Tex1", Msg(100), u.Fuerzas(r.PuntualIzq));
  }
  if (volDer) {
    L("Tex1", Msg(101), listado::Metros(r.LuzDer));
    L("Tex1", Msg(102), u.Lineal(r.CargaDer));
    L("Tex1", Msg(103), u.Fuerzas(r.PuntualDer));
  }

  // Bending. A cantilever's moment is printed as it was checked, factored,
  // so that the elastic moment over it is the printed coefficient.
  const double Mel = r.MomentoElastico;
  // A cantilever's root takes its support's resistance with the shear.
  const auto coef = [&](double M, double Mv) {
    return TextoCoefVigaMet(M != 0.0 ? std::optional<double>(std::max(Mv, 0.0) / std::fabs(M))
                                     : std::nullopt);
  };
  L("Tit3", Msg(104));
  L("Tex1", Msg(105), u.Momentos(r.MomentoDiseno));
  L("Tex1", Msg(1132), u.Momentos(Mel));
  LineasFlexionConCortante(L, u, Mel, r.MomentoCortanteIzq, r.MomentoCortanteDer,
                           SeccionVanoDe(r));
  // The hogging stretch or cantilever whose lateral buckling governs; the
  // coefficient below is the smaller of the section's and Mb,Rd / Md.
  if (r.pandeo_lateral) {
    L("Tex1", Msg(1638), u.Momentos(r.MomentoCritico));
    L("Tex1", Msg(1639), listado::D2(r.ReduccionLateral));
    L("Tex1", Msg(1877), u.Momentos(r.MomentoLateral));
  }
  L("Tex1", Msg(74), res.TxtRes1);
  if (volIzq) {
    L("Tex1", Msg(1134), u.Momentos(r.MomentoIzqDiseno));
    L("Tex1", Msg(74), coef(r.MomentoIzqDiseno, r.MomentoCortanteIzq));
  }
  if (volDer) {
    L("Tex1", Msg(1135), u.Momentos(r.MomentoDerDiseno));
    L("Tex1", Msg(74), coef(r.MomentoDerDiseno, r.MomentoCortanteDer));
  }

  // Shear.
  L("Tit3", Msg(106));
  L("Tex1", Msg(76), u.Fuerzas(r.CortanteMax));
  const double Av = r.cortante_comprobado ? r.AreaCortante : 0.0;
  L("Tex1", Msg(1133), u.Fuerzas(Av * r.Fyd / std::sqrt(3.0)));
  L("Tex1", Msg(74), res.TxtRes2);

  // Deflections: the span, then each cantilever measured with twice its
  // length, as the check compares it.
  L("Tit3", Msg(107));
  L("Tex1", Msg(108), Msg(109) + listado::Inercia(r.InerciaViga));
  BloqueFlechasMet(L.v, e.luz, r.Flecha, r.LimiteFlechaActiva);
  if (volIzq) {
    L("Tit3", Msg(920));
    BloqueFlechasMet(L.v, 2.0 * r.LuzIzq, r.FlechaVueloIzq, r.LimiteFlechaActiva);
  }
  if (volDer) {
    L("Tit3", Msg(921));
    BloqueFlechasMet(L.v, 2.0 * r.LuzDer, r.FlechaVueloDer, r.LimiteFlechaActiva);
  }

  // Every warning the check found, in its order.
  L("Tit3", Msg(29));
  if (r.avisos.empty()) L("Tex1", Msg(84));
  for (const auto& a : TextosAvisosVigaMet(r)) L("Tex1", a);
  L("FinD");
  return L.v;
}

bool GrabaListadoVigaMet(const std::string& carpeta_obra, const EntradaVigaMet& e,
                         const ResultadoVigaMet& r, const TextosVentanaVigaMet& t, int unidades) {
  if (!r.calculado) return false;
  return listado::GrabaLineas(RutaListado(carpeta_obra, t.titulo, "LJ"),
                              Listado_vigas(e, r, t, unidades));
}

}  // namespace zv::acero
