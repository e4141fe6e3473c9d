#pragma once
// Connects the works, language and preference commands to the main
// window's menu items: "Nueva", "Copi", "Eliminar", "Idioma", the
// preference items and "Sistema_Unidades". The main window gives what only
// it knows as callbacks; the windows open modally over its view.
#include <functional>
#include <string>

#include "core/formulario.h"
#include "shell/frm_idioma.h"
#include "shell/obras_admin.h"
#include "shell/preferencias.h"

namespace zv {

struct EnlaceMenuObras {
  // The works folder shown and the works-list hooks, read at each command.
  std::function<VentanaObras()> ventana;
  // The work selected in the works list ("" when none).
  std::function<std::string()> obra_elegida;
  // A new work was created and selected: the caller raises ObraNueva and
  // opens its building data.
  std::function<void(const std::string& nombre)> obra_creada;
  // Saves the open work's edited description; called before every command
  // that copies, deletes or reloads a work, so no edit is lost or copied stale.
  std::function<void()> guarda_descripcion;
  // The main window's part of the language change.
  AccionesIdioma idioma;
  // The preferences' callbacks; "Normativa y Unidades" is filled here.
  EntornoPreferencias preferencias;
};

// Attaches the Click handlers (items the window lacks are left alone).
void EnlazaMenuObras(Formulario& menu, EnlaceMenuObras e);

class Menu;
// The program's main window with those commands: a created work opens its
// building-data window when that window is registered (else it stays
// selected), the language change reloads the works list's selection and
// the window's texts.
void EnlazaMenuZelvarin(Menu& m);
// Makes every main window created from now on carry them.
void RegistraComandosObras();

}  // namespace zv
