#pragma once
// The material combos every window of a timber or structural-steel member
// shows, whatever its library (the timber and steel windows, the masonry
// lintel): their entries, the class box of the timber classes and how an
// entry resolves against the work's general choice.
#include <string>
#include <vector>

#include "core/formulario.h"

namespace zv {

// The timber strength classes: "Idem gral.", C14..C50, D18..D70, GL24..GL36
// (entry i > 0 is row i of ClaseResistMadera, core/madera.h).
inline constexpr int kEntradasResisMadera = 25;
void ListaResisMadera(Control& c);
// The service classes: "Idem gral.", "Clase 1" .. "Clase 3".
void ListaServiMadera(Control& c);
// The class box's entry index (0 "Idem gral." takes the building's class).
int ResuelveClaseMadera(int indice_caja, int indice_general);
// The classes box: Msg(696..703), question icon, title Msg(704).
std::string TextoClasesMadera();
void CmdAyuda_ClickMadera();

namespace acero {

// The items of every structural-steel grade combo: "Idem gral." first, then
// the grades 0..6 of FyAceroEstructural (core/materiales.h).
const std::vector<std::string>& ItemsAcero();
// The grade (0 A37 .. 6 S 450) of a grade combo: item 0 takes the work's
// grade, item k grade k - 1; an index outside the list takes the work's.
int GradoDeCombo(int indice_combo, int grado_general);

}  // namespace acero
}  // namespace zv
