#pragma once
// The help book: which document of the language pack holds each topic code,
// the document titles per language, and the topic menu of the help window.
// Topics are found in their document by an RTF bookmark named like the code
// ({\*\bkmkstart CODE}), so the table does not depend on one edition of the
// documents.
#include <functional>
#include <string>
#include <vector>

#include "shell/common/estado_programa.h"  // TemaAyuda, PaginaInstrucc

namespace zv {


struct DatosTema {
  std::string titulo;   // the document's title in the language; "" without a row
  std::string base;     // "Cime"; "" without a row
  std::string fichero;  // <program folder>/lng/<language>/<base>.rtf
  bool hay_fila = false;
};

// TomaDatos: the row of the topic for the language. Only the languages that
// have help books ("Català", "Español", "Galego", compared exactly) find a row.
DatosTema TomaDatosTema(const std::string& tema, const std::string& lenguaje);

// The pane's text when a document is missing: CR LF, Msg(211), CR LF, the
// path, CR LF, CR LF, Msg(152).
std::string TextoSinDocumento(const std::string& ruta);

// The eight documents, in menu order of their areas.
const std::vector<std::string>& LibrosAyuda();
// Topic codes of a document, in document order.
std::vector<std::string> TemasDeLibro(const std::string& base);

// The help window's topic menu: titles and items with their design captions.
struct ItemMenuAyuda {
  std::string tema;
  std::string caption;
};
struct MenuAyuda {
  std::string caption;
  std::vector<ItemMenuAyuda> items;
};
const std::vector<MenuAyuda>& MenuTemasAyuda();

// The help book of the running program: Zelvarin's books of the language
// pack, or the section checker's one book beside its program. The help
// window, the help buttons and the topic menu take everything from here.
struct ConfigAyuda {
  std::string caption = "Ayuda";  // the window's caption
  std::string titulo;             // LbTema before any topic is shown
  // TomaDatos: the row of a topic (a code outside the table: no row).
  std::function<DatosTema(const std::string& tema)> toma_datos;
  // The topic codes of a book, in book order (its first starts at the top).
  std::function<std::vector<std::string>(const std::string& base)> temas_de_libro;
  std::vector<MenuAyuda> menu;
  bool con_guardar = true;  // the save button shows
  bool con_idioma = true;   // the window's texts come from the language pack
};
// Zelvarin's: the tables above, in the language of the settings.
ConfigAyuda AyudaZelvarin();
const ConfigAyuda& AyudaPrograma();
// Once, at the start of a program that is not Zelvarin (and by tests).
void FijaAyudaPrograma(ConfigAyuda c);

}  // namespace zv
