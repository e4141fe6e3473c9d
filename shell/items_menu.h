#pragma once
// The main window's menu bar: every item with its parent menu, its design
// caption, the element code it dispatches and when it is enabled or shown.
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct ItemMenu {
  const char* nombre;   // control name
  const char* padre;    // the menu holding it; "" for a menu of the bar
  const char* caption;  // design text (the language pack replaces it)
  const char* codigo;   // element code it dispatches, "" for none
  bool obra;            // enabled only while a work is chosen
  bool nunca;           // never shown
};

// In menu-bar order: each menu of the bar, then its items.
const std::vector<ItemMenu>& ItemsMenu();
// The six element menus, shown only while a work is chosen.
const std::vector<std::string>& MenusElementos();
// True for the 40 codes the main window dispatches (exact, case included).
bool EsCodigoElemento(std::string_view codigo);
// The codes the dispatcher opens: those 40 and the windows built in full
// whose menu item stays hidden ("TASI", the settlement window).
bool DespachaCodigoElemento(std::string_view codigo);

}  // namespace zv
