/*
 * Assembles the shared layout of the four rehabilitation floor listings in a fixed order: header,
 * titles, general data, a caller-supplied body, the optional coefficient panel, then the warnings
 * section and the end mark. De chooses the texts and options that vary by listing type.
 * MarcoForjadoUnidRh gathers the window texts, materials, units and warnings into a frame.
 * SufijoListadoRh gives the file suffix that RutaListadoRhForjado adds to the frame's title to
 * build a path.
 */
#include "rehabilitation/listado_rh_forjados.h"

#include "concrete/forjado_textos.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "rehabilitation/panel_coef.h"

namespace zv {

namespace rh_listado_forjados {
namespace {

// The points in which the four listings differ.
struct Diferencias {
  std::string tit1, tit2, tit3, etiqueta_planta, sin_avisos;
  listado::FckListado fck;
  bool panel;
};

Diferencias De(TipoListadoRh t) {
  using listado::FckListado;
  switch (t) {
    case TipoListadoRh::ForjUnid:
      // Only ForjUnid and ForjSitu print fck with one decimal and show the coefficient panel.
      // ForjRet and Losa print fck as an integer and show no panel.
      return {Msg(304), Msg(305), Msg(48), Msg(306), Msg(84), FckListado::UnDecimal, true};
    case TipoListadoRh::ForjSitu:
      // The in-situ rib listing's own texts, in Spanish whatever the pack.
      return {"Comprobación de forjados de viguetas in situ (EHE)", "Forjado:  ",
              "Datos generales", Msg(49), "No existen incidencias reseñables",
              FckListado::UnDecimal, true};
    case TipoListadoRh::ForjRet:
      return {Msg(369), Msg(305), Msg(48), Msg(306), Msg(84), FckListado::Entero, false};
    case TipoListadoRh::Losa:
      return {Msg(1096), Msg(305), Msg(48), Msg(306), Msg(84), FckListado::Entero, false};
  }
  // A value outside the four cases gets empty texts, a zero fck format and no panel.
  return {};
}

}  // namespace
}  // namespace rh_listado_forjados

MarcoRhForjado MarcoForjadoUnidRh(TipoListadoRh listado, const forjado::TextosVentanaForjado& t,
                                  double recub_nominal, double Fck, double Fyk, int unidades,
                                  const std::vector<Aviso>& avisos) {
  MarcoRhForjado m;
  m.listado = listado;
  m.titulo = t.titulo;
  m.planta = t.planta;
  m.tabiqueria = t.tabiqueria;
  m.ambiente_general = t.ambiente_general;
  m.ambiente_especifico = t.ambiente_especifico;
  m.indice_ambiente_especifico = t.indice_ambiente_especifico;
  m.recub_nominal = recub_nominal;
  m.Fck = Fck;
  m.Fyk = Fyk;
  m.unidades = unidades;
  // Warnings become texts here, in the check's order. An empty list later prints the type's
  // no-incidences line instead.
  m.avisos = forjado::TextosAvisosForjado(avisos);
  return m;
}

std::string SufijoListadoRh(TipoListadoRh t) {
  switch (t) {
    case TipoListadoRh::ForjUnid: return "EU";
    case TipoListadoRh::ForjSitu: return "ES";
    case TipoListadoRh::ForjRet: return "ER";
    case TipoListadoRh::Losa: return "EL";
  }
  // A value outside the four cases yields an empty suffix.
  return {};
}

std::string RutaListadoRhForjado(const std::string& carpeta_obra, const MarcoRhForjado& m) {
  return RutaListado(carpeta_obra, m.titulo, SufijoListadoRh(m.listado));
}

std::vector<listado::Linea> ListadoRhForjado(const MarcoRhForjado& m, const Formulario* panel,
                                             const CuerpoRhForjado& cuerpo) {
  const rh_listado_forjados::Diferencias dif = rh_listado_forjados::De(m.listado);
  const listado::Unidades u = listado::UnidadesDeSistema(m.unidades);
  listado::Lineas L;
  L("Cabe");
  L("Tit1", dif.tit1);
  L("Tit2", dif.tit2 + TextoRtf(m.titulo));
  // These three rows go into the general data block. Cover in metres is multiplied by 1000 for
  // millimetres, e.g. 0.030 gives "30". The specific exposure counts only when its index is above
  // 0.
  const std::vector<listado::Linea> filas = {
      {"Tex1", Msg(309), TextoRtf(m.tabiqueria)},
      {"Tex1", Msg(307), listado::E0(1000.0 * m.recub_nominal) + " " + Msg(425)},
      {"Tex1", Msg(1234),
       listado::TextoExposicion(m.ambiente_general, m.ambiente_especifico,
                                m.indice_ambiente_especifico > 0)}};
  // The position is kept so the first line that DatosGeneralesMedidos adds, its heading, can be
  // retitled with the type's tit3.
  const size_t titulo_datos = L.v.size();
  listado::DatosGeneralesMedidos(L, u, dif.etiqueta_planta, m.planta, filas, m.Fck, m.Fyk,
                                 dif.fck);
  L.v[titulo_datos].texto = dif.tit3;
  // An empty body callback leaves the general data followed directly by the panel or the warnings.
  if (cuerpo) cuerpo(L, u);
  // The panel needs both a type that allows it and a non-null form.
  if (dif.panel && panel != nullptr) ListadoPanelCoef(L, *panel);
  L("Tit3", Msg(29));
  if (m.avisos.empty())
    L("Tex1", dif.sin_avisos);
  else
    for (const std::string& a : m.avisos) L("Tex1", a);
  L("FinD");
  return L.v;
}

}  // namespace zv
