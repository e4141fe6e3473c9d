#pragma once
// What the three steel element windows share (the beam today; the column
// and the joist and purlin window next), written once: the steel grade of
// the "Idem gral." combo, the section class of the picked profile, the
// section-class table opened from "Información clases" and the use
// categories box. The skeleton's own handlers (list, listing pane, help,
// title filter, close) come from the element framework.
//
//   DeclaraManejadoresAcero(f, [this, &f] { UCPerfil1_Cambio(f); },
//                           CategoriasUso::DelPaquete);
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/combos_material.h"
#include "core/formulario.h"
#include "controls/chapa_tecleada.h"
#include "core/ventana_elemento.h"

namespace zv::acero {

// The grade combo's items and its grade, ItemsAcero and GradoDeCombo:
// core/combos_material.h.

// Series index of a rolled-profile series as the table knows it: "UPN" 0,
// "IPN" 1, "IPE" 2, "HEA" 3, "HEB" 4, "HEM" 5 (exact); anything else (a
// section of the user's own) none.
std::optional<int> SerieDeTabla(const std::string& perfil);

// The bending class (1..4) of the profile of picker `perfil` for grade
// `grado`, from its depth, flange width, thicknesses and root radius; none
// for a section typed by the user or one without thicknesses.
std::optional<int> ClaseFlexionPerfil(const Control& perfil, int grado);

// The profile handler of the beam and joist windows (UCPerfil1 Cambio, also
// run by CmbAcero): a catalogue series shows its bending class in cmbClase,
// disabled; a section of the user's own enables cmbClase, for the user to
// choose (the check does not use it; it is shown and saved).
void MuestraClasePerfil(Formulario& f, int grado_general);

// The modal window shower the section-class table is opened with;
// installed by the views (steel/ui), tests install their own. Without one
// the table is built and not shown.
using MuestraModal = std::function<void(Formulario&)>;
MuestraModal InstalaMuestraModalAcero(MuestraModal m);

// cmdClase Click: the section-class table for the window's grade combo and
// profile series, shown modally and destroyed on close. A section of the
// user's own shows "Sección no soportada" and opens nothing.
void AbreClaseAcero(Formulario& f);

// The use categories box (cmdCatUso). The beam window shows the language
// pack's lines 1036..1045; the column, joist and building-data windows show
// the ten fixed Spanish lines, built here and never written into the
// message table, so that another window keeps its own language.
enum class CategoriasUso { DelPaquete, Fijas };
std::string TextoCategoriasUso(CategoriasUso c);
void MuestraCategoriasUso(CategoriasUso c);

// Attaches the shared handlers of a steel window: CmbAcero runs the
// window's profile handler, cmdClase opens the class table, cmdCatUso shows
// the categories. Controls the window does not have are left alone.
void DeclaraManejadoresAcero(Formulario& f, std::function<void()> cambio_perfil,
                             CategoriasUso categorias);

// For the self-check harness, rebuilt from the code's table of yield
// strengths (CTE DB SE-A table 4.1, the old grades as in their day) row by
// row, not from the routine the checks take fy from: fy (t/m2) of grade
// 0..6 at a plate t mm thick, none past 63 mm or for another grade.
std::optional<double> FyTablaCota(int grado, double t_mm);
// The breach, when the fy a check used stands above that figure at the
// profile's thicker plate (0 for a typed section: the thin band).
std::optional<std::string> CotaFyChapa(int grado, double t_mm, double Fyk);
// The thicker plate (mm) the bound reads off the profile picker itself, not
// through the window's reading: a catalogue profile's flange or web, a
// typed section's box (empty: 0, the thin band).
double ChapaCotaPerfil(const Control& perfil);
// CotaFyChapa after the last Calculate of a steel window with that picker
// in UCPerfil1 (`grado` and `Fyk` its input's grade and result's fy).
template <class V, class G, class F>
std::function<std::optional<std::string>(const VentanaElemento&)> CotaFyPerfil(G grado, F Fyk) {
  return [grado, Fyk](const VentanaElemento& v) -> std::optional<std::string> {
    const auto& w = static_cast<const V&>(v);
    if (!w.UltimaEntrada() || !w.UltimoResultado()) return std::nullopt;
    return CotaFyChapa(grado(*w.UltimaEntrada()), ChapaCotaPerfil(w.C("UCPerfil1")),
                       Fyk(*w.UltimoResultado()));
  };
}

}  // namespace zv::acero
