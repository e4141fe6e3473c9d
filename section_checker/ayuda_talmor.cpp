/*
 * Gives the help window a single book: a fixed topic list, a lookup that sends each listed code to
 * that book in the program folder, and the window settings that wire them together. The lookup and
 * the book-to-topics function use the same base and list, so they agree on which codes belong to
 * the book.
 */
#include "section_checker/ayuda_talmor.h"

#include "core/carpetas.h"
#include "core/rutas.h"

namespace zv {

namespace {
constexpr const char* kLibroSecciones = "Secc";
constexpr const char* kTituloSecciones = "Secciones HA";
}  // namespace

const std::vector<std::string>& TemasSecciones() {
  // The first code is the start page; the menu lists only the seven after it.
  static const std::vector<std::string> t = {"SEGR", "SFVI", "SFPI", "SCOR",
                                             "STOR", "SRAS", "SFLE", "SFIS"};
  return t;
}

DatosTema TomaDatosTemaTalmor(const std::string& tema) {
  DatosTema d;
  d.titulo = kTituloSecciones;
  for (const auto& t : TemasSecciones())
    if (t == tema) {
      d.hay_fila = true;
      d.base = kLibroSecciones;
    }
  // An unmatched code leaves base empty, so the path ends in "/.rtf".
  d.fichero = AnadeBarraFinal(CarpetaPrograma()) + d.base + ".rtf";
  return d;
}

ConfigAyuda AyudaTalmor() {
  ConfigAyuda c;
  c.caption = "Ayuda Secciones Hormigón Armado";
  c.titulo = kTituloSecciones;
  c.toma_datos = TomaDatosTemaTalmor;
  c.temas_de_libro = [](const std::string& base) {
    return base == kLibroSecciones ? TemasSecciones() : std::vector<std::string>{};
  };
  c.menu = {{kTituloSecciones,
             {{"SFVI", "Flexión Vigas"},
              {"SFPI", "Flexión Pilares"},
              {"SCOR", "Cortante"},
              {"STOR", "Torsión"},
              {"SRAS", "Rasante"},
              {"SFLE", "Flecha"},
              {"SFIS", "Fisuración"}}}};
  c.con_guardar = false;
  c.con_idioma = false;
  return c;
}

}  // namespace zv
