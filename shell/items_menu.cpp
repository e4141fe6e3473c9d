/*
 * Holds the menu bar as a static table. Each row gives a control name, its parent menu, its design
 * caption, the element code it opens and two flags. The main window builds its menus, click
 * handlers and enabled states from this table, and the two code checks decide from it which codes
 * may open an element window. Rows are in bar order, each top-level menu followed by its items.
 */
#include "shell/items_menu.h"

#include <algorithm>

namespace zv {

namespace {
// W and N are both true; they differ only in which column they fill. A row therefore reads obra
// then nunca, with _ for false.
constexpr bool W = true;   // work item
constexpr bool N = true;   // never shown
constexpr bool _ = false;
}  // namespace

// Built on the first call and kept for the program's life, so callers may hold references into it.
// A row with obra set but no code, such as Copi, is enabled only while a work is chosen and only
// if a click handler exists for it. A row with a code but obra false, such as mnuForjSitu, is
// still dispatched, because EsCodigoElemento ignores obra.
const std::vector<ItemMenu>& ItemsMenu() {
  // clang-format off
  static const std::vector<ItemMenu> items = {
      {"Carpeta", "", "   Obra ", "", _, _},
      {"Nueva", "Carpeta", "Nueva", "", _, _},
      {"Copi", "Carpeta", "Copiar", "", W, _},
      {"Eliminar", "Carpeta", "Borrar", "", W, _},
      {"Busca", "Carpeta", "Vezari obras", "", _, _},
      {"Salir", "Carpeta", "Salir", "", _, _},
      {"Preferencias", "", " Preferencias", "", _, _},
      {"Idioma", "Preferencias", "Elegir idioma", "", _, _},
      {"VerCarp", "Preferencias", "Ver Carpetas", "", _, _},
      {"SiempreVisible", "Preferencias", "Siempre visible", "", _, _},
      {"BuscaVer", "Preferencias", "Vezari nueva versión", "", _, _},
      {"CapturaPantallas", "Preferencias", "Captura pantallas", "", _, _},
      {"CapturaPantallasBMP", "Preferencias", "    ->  formato .bmp", "", _, _},
      {"CapturaPantallasJPG", "Preferencias", "    ->  formato .jpg", "", _, _},
      {"CapturaPantallasPNG", "Preferencias", "    ->  formato .png", "", _, _},
      {"IconoCarp", "Preferencias", "Usar icono carpeta", "", _, _},
      {"AsociarIco", "Preferencias", "Asociar icono", "", _, _},
      {"Dat", "", " Datos ", "", _, _},
      {"DatGen", "Dat", "Datos edificio", "DAGE", W, _},
      {"mnuAcciones", "Dat", "Acciones", "ACCI", W, _},
      {"mnuDatosProy", "Dat", "Anexos proyecto", "DAPR", W, N},
      {"Sistema_Unidades", "Dat", "Normativa y Unidades", "", W, _},
      {"mnuRehabHA", "", "Rehabilitación", "", _, _},
      {"mnuRvigasHA", "mnuRehabHA", "HA Vigas", "RHVI", W, _},
      {"mnuRvigasRegularesHA", "mnuRehabHA", "HA Vigas Regulares", "RHVR", W, _},
      {"mnuRpilaresHA", "mnuRehabHA", "HA Pilares", "RHPI", W, _},
      {"mnuRforjadoUnidHA", "mnuRehabHA", "HA Forjado Unidireccional", "RHFU", W, _},
      {"mnuRforjadoSituHA", "mnuRehabHA", "HA Forjado in Situ", "RHFS", W, _},
      {"mnuRforjadoReticHA", "mnuRehabHA", "HA Forjado Reticular", "RHFR", W, _},
      {"mnuRforjadoMaciHA", "mnuRehabHA", "HA Placa Maciza", "RHFM", W, _},
      {"Hormigon", "", " Hormigón ", "", _, _},
      {"VigasH", "Hormigon", "Vigas", "HVIG", W, _},
      {"VigasHR", "Hormigon", "Vigas Regulares", "HVIR", W, _},
      {"PilaresH", "Hormigon", "Pilares", "HPIL", W, _},
      {"Forjado_Unidireccional", "Hormigon", "Forjado Unidireccional", "FORU", W, _},
      {"mnuForjSitu", "Hormigon", "Forjado in situ", "FORS", _, _},
      {"Forjado_Reticular", "Hormigon", "Forjado Reticular", "FORR", W, _},
      {"mnuForjMacizo", "Hormigon", "Placa maciza", "FORP", _, _},
      {"Abacos", "Hormigon", "Abacos", "ABAC", W, _},
      {"Mensula", "Hormigon", "Ménsula Corta", "HMEN", W, _},
      {"Vigapared", "Hormigon", "Viga Pared", "HVPR", W, _},
      {"mnuEscal", "Hormigon", "Escaleras", "ESCH", W, _},
      {"mnuHormig", "Hormigon", "Características Mecánicas", "", _, _},
      {"Acero", "", " Acero ", "", _, _},
      {"VigasA", "Acero", "Vigas", "AVIG", W, _},
      {"PilaresA", "Acero", "Pilares", "APIL", W, _},
      {"mnuBasas", "Acero", "* Bases pilares", "ABAS", _, N},
      {"ForMet", "Acero", "Forjados y correas", "FORA", W, _},
      {"mnuEscalMet", "Acero", "* Escaleras", "ESCA", _, N},
      {"pp13", "Acero", "-", "", _, N},
      {"Uniones_atornilladas", "Acero", "* Uniones atornilladas", "AUAT", _, N},
      {"Uniones_soldadas", "Acero", "* Uniones soldadas", "AUSO", _, N},
      {"Madera", "", "Madera", "", _, _},
      {"VigMad", "Madera", "Vigas", "MVIG", W, _},
      {"VigRegMad", "Madera", "Vigas regulares", "MVIR", W, _},
      {"PilMad", "Madera", "Pilares", "MPIL", W, _},
      {"ForMad", "Madera", "Forjados y correas", "FORM", W, _},
      {"mnuEscalMad", "Madera", "* Escaleras", "ESCM", _, N},
      {"Fabrica", "", " Fábrica ", "", _, _},
      {"Muros_fabrica", "Fabrica", "Muros fábrica", "MURF", W, _},
      {"mnuMArma", "Fabrica", "* Fábrica armada", "MARM", _, N},
      {"mnuCerram", "Fabrica", "Cerramientos", "MURC", _, _},
      {"mnuDintel", "Fabrica", "Dinteles", "MDIN", _, _},
      {"pp14", "Fabrica", "-", "", _, N},
      {"mnuArcos", "Fabrica", "* Arcos", "MARC", _, N},
      {"Cimentacion", "", " Cimentación ", "", _, _},
      {"mnuTerreno", "Cimentacion", "Terreno", "TERR", _, _},
      {"mnuAsientos", "Cimentacion", "* Asientos", "TASI", _, N},
      {"Zapatas_aisladas", "Cimentacion", "Zapatas aisladas", "ZAIS", W, _},
      {"Zapatas_combinadas", "Cimentacion", "Zapatas combinadas", "ZACB", W, _},
      {"Zapatas_corridas", "Cimentacion", "Zapatas corridas", "ZACR", W, _},
      {"pp15", "Cimentacion", "-", "", _, N},
      {"Vigas_flotantes", "Cimentacion", "* Vigas flotantes", "ZVFL", _, N},
      {"Losas_cimentacion", "Cimentacion", "* Losas cimentación", "ZLCI", _, N},
      {"Pilotes", "Cimentacion", "Pilotes", "ZPIL", W, _},
      {"Soleras_armadas", "Cimentacion", "* Soleras armadas", "ZSAR", _, N},
      {"MuroSotano", "Cimentacion", "Muro Sótano", "MUSO", W, _},
      {"MuroConten", "Cimentacion", "Muro Contención", "MUCO", W, _},
      {"MuroAnclado", "Cimentacion", "Muro Anclado", "MUAN", _, _},
      {"Taludes", "Cimentacion", "Taludes", "TALU", _, _},
      {"kk", "", " Resultados ", "", _, _},
      {"Listad", "kk", "Listados", "LIST", W, _},
      {"Ayuda", "", " Ayuda ", "", _, _},
      {"HelpPrograma", "Ayuda", "El programa...", "", _, _},
      {"HelpPreguntas", "Ayuda", "Preguntas habituales", "", _, _},
      {"HelpNovedades", "Ayuda", "Novedades versión 4", "", _, _},
      {"HelpEstructura", "Ayuda", "Cálculos Zelvarin", "", _, _},
      {"ElAutor", "Ayuda", "Autores...", "", _, _},
      {"Acerca", "Ayuda", "Acerca de...", "", _, _},
  };
  // clang-format on
  return items;
}

// The top-level menus whose items open element windows. The main window shows or hides all of them
// together when a work is chosen or cleared.
const std::vector<std::string>& MenusElementos() {
  static const std::vector<std::string> m = {"mnuRehabHA", "Hormigon", "Acero",
                                             "Madera",     "Fabrica",  "Cimentacion"};
  return m;
}

// The comparison is exact, case included: "HVIG" matches the Vigas row, "hvig" does not. Rows
// marked never shown do not count, so "ABAS" is refused. The empty code returns false early, since
// many rows carry "" as their code.
bool EsCodigoElemento(std::string_view codigo) {
  if (codigo.empty()) return false;
  const auto& items = ItemsMenu();
  return std::any_of(items.begin(), items.end(),
                     [&](const ItemMenu& i) { return !i.nunca && codigo == i.codigo; });
}

// Adds "TASI", whose row is never shown, to the codes EsCodigoElemento accepts. "ABAS" and the
// other hidden codes stay refused.
bool DespachaCodigoElemento(std::string_view codigo) {
  return EsCodigoElemento(codigo) || codigo == "TASI";
}

}  // namespace zv
