/*
 * Builds the line-by-line listing of a checked existing beam, and of one in a regular frame, then
 * writes it to a file. Each builder makes a context from the input beam and result, marks it
 * measured, and appends fixed sections into one line collector in order. The crack section is
 * skipped when the result says no crack width was worked out. The panel's block goes just before
 * the warnings and closing. Each writer builds its listing only for a calculated result.
 */
#include "rehabilitation/listado_rh_viga.h"

#include "concrete/listado_vigas_partes.h"
#include "listing/kit_listado.h"
#include "rehabilitation/panel_coef.h"

namespace zv {

std::vector<LineaListadoViga> Listado_Rh_viga(const EntradaRhViga& e, const ResultadoRhViga& r,
                                              const TextosVentanaViga& t,
                                              const Formulario& panel, int ehe, int unidades) {
  using namespace listado_viga;
  Contexto c = CreaContexto(e.viga, r, t, ehe, unidades);
  // Set before any section is appended, so every section below reads the context with it on.
  c.medido = true;
  listado::Lineas L;
  DatosGeneralesViga(L, c);
  GeometriaYCargas(L, c);
  Flexion(L, c);
  Cortante(L, c);
  FlechaVano(L, c, FormaFlechaVano::Existente);
  FlechaVoladizos(L, c);
  // Forces given without their bars: no crack width was worked out.
  if (!r.sin_fisuracion) Fisuracion(L, c);
  // Placed after every check section and before AvisosYFin, which closes the listing.
  ListadoPanelCoef(L, panel);
  AvisosYFin(L, c);
  return L.v;
}

bool GrabaListadoRhViga(const std::string& ruta, const EntradaRhViga& e,
                        const ResultadoRhViga& r, const TextosVentanaViga& t,
                        const Formulario& panel, int ehe, int unidades) {
  // An uncalculated result builds no listing and attempts no write.
  if (!r.calculado) return false;
  return listado::GrabaLineas(ruta, Listado_Rh_viga(e, r, t, panel, ehe, unidades));
}

std::vector<LineaListadoViga> Listado_Rh_vigas_Reg(const EntradaVigaReg& er,
                                                   const ResultadoRhVigaReg& r,
                                                   const TextosVentanaViga& t,
                                                   const Formulario& panel, int ehe,
                                                   int unidades) {
  using namespace listado_viga;
  Contexto c = CreaContexto(er.viga, r, t, ehe, unidades);
  c.medido = true;
  listado::Lineas L;
  DatosGeneralesViga(L, c);
  GeometriaYCargas(L, c);
  // The frame's results sit between the loads and the bending block, and the bending ratios follow
  // the bending block directly.
  ResultadosPorticoViga(L, c, er, r);
  Flexion(L, c);
  CocientesFlexionViga(L, r);
  Cortante(L, c);
  FlechaVano(L, c, FormaFlechaVano::Regular);
  FlechaVoladizos(L, c);
  if (!r.sin_fisuracion) Fisuracion(L, c);
  ListadoPanelCoef(L, panel);
  AvisosYFin(L, c);
  return L.v;
}

bool GrabaListadoRhVigaReg(const std::string& ruta, const EntradaVigaReg& e,
                           const ResultadoRhVigaReg& r, const TextosVentanaViga& t,
                           const Formulario& panel, int ehe, int unidades) {
  // Same refusal rule as the single-beam writer: false, and nothing written.
  if (!r.calculado) return false;
  return listado::GrabaLineas(ruta, Listado_Rh_vigas_Reg(e, r, t, panel, ehe, unidades));
}

}  // namespace zv
