/*
 * Fills the timber strength and service combos and resolves a timber entry against the general
 * choice. Builds the text of the timber classes box from messages 696 to 703. For steel, holds the
 * grade combo's items and maps a combo index to a grade.
 */
#include "core/combos_material.h"

#include "core/interaccion.h"
#include "core/mensajes.h"

namespace zv {

void ListaResisMadera(Control& c) {
  c.FijaLista({"Idem gral.", "C14",  "C16",  "C18",  "C20",  "C22",  "C24",  "C27",  "C30",
               "C35",        "C40",  "C45",  "C50",  "D18",  "D24",  "D30",  "D35",  "D40",
               "D50",        "D60",  "D70",  "GL24", "GL28", "GL32", "GL36"});
}

void ListaServiMadera(Control& c) {
  c.FijaLista({"Idem gral.", "Clase 1", "Clase 2", "Clase 3"});
}

int ResuelveClaseMadera(int indice_caja, int indice_general) {
  // Entry 0 takes the general index; any other index is returned unchanged, with no range check.
  return indice_caja == 0 ? indice_general : indice_caja;
}

std::string TextoClasesMadera() {
  // Lines are joined with CRLF, and a blank line separates message 699 from 700.
  const std::string nl = "\r\n";
  return Msg(696) + nl + Msg(697) + nl + Msg(698) + nl + Msg(699) + nl + nl + Msg(700) + nl +
         Msg(701) + nl + Msg(702) + nl + Msg(703);
}

void CmdAyuda_ClickMadera() {
  UI().MsgBox(TextoClasesMadera(), Botones::Ok, Icono::Pregunta, Msg(704));
}

namespace acero {

const std::vector<std::string>& ItemsAcero() {
  static const std::vector<std::string> items = {"Idem gral.", "A37",   "A42",   "A52",
                                                 "S 235",      "S 275", "S 355", "S 450"};
  return items;
}

int GradoDeCombo(int indice_combo, int grado_general) {
  // Index 3 ("A52") gives grade 2; index 0, 8 or -1 gives the general grade.
  if (indice_combo <= 0 || indice_combo > 7) return grado_general;
  return indice_combo - 1;
}

}  // namespace acero
}  // namespace zv
