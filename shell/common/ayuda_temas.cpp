#include "shell/common/ayuda_temas.h"

#include <array>

#include "core/mensajes.h"

namespace zv {


namespace {

struct Libro {
  const char* base;
  std::array<const char*, 3> titulos;  // Català, Español, Galego
  std::vector<std::string> temas;
};

// DAGE and LIST (building data, listings) are documented in the general
// book, so that their windows' help buttons open a real page.
const std::vector<Libro>& Libros() {
  static const std::vector<Libro> l = {
      {"Gral", {"Ajuda general", "Ayuda general", "Axuda xeral"}, {"GRAL", "DAGE", "LIST"}},
      {"Acci", {"Accions", "Acciones", "Accions"}, {"ACCI"}},
      {"Hrehab",
       {"Rehabilitació FA", "Rehabilitación HA", "Rehabilitación HA"},
       {"RHGR", "RHCO", "RHVI", "RHVR", "RHPI", "RHFU", "RHFS"}},
      {"Horm",
       {"Formigó", "Hormigón", "Formigón"},
       {"HGRL", "HVIG", "HVIR", "HPIL", "FORU", "FORS", "FORR", "FORP", "ABAC", "HMEN", "HVPR",
        "ESCH"}},
      {"Acer", {"Acer", "Acero", "Aceiro"}, {"AGRL", "AVIG", "APIL", "FORA"}},
      {"Made", {"Fusta", "Madera", "Madeira"}, {"MGRL", "MVIG", "MVIR", "MPIL", "FORM"}},
      {"Fabr", {"Fàbrica", "Fábrica", "Fábrica"}, {"FGRL", "MURF", "MURC", "MDIN"}},
      {"Cime",
       {"Fonamentació", "Cimentación", "Cimentación"},
       {"CGRL", "TERR", "ZAIS", "ZACB", "ZACR", "ZPIL", "MUSO", "MUCO", "MUAN", "TALU"}},
  };
  return l;
}

int IndiceLengua(const std::string& lenguaje) {
  if (lenguaje == "Català") return 0;
  if (lenguaje == "Español") return 1;
  if (lenguaje == "Galego") return 2;
  return -1;
}

}  // namespace

DatosTema TomaDatosTema(const std::string& tema, const std::string& lenguaje) {
  DatosTema d;
  const int k = IndiceLengua(lenguaje);
  if (k >= 0)
    for (const Libro& l : Libros())
      for (const auto& t : l.temas)
        if (t == tema) {
          d.hay_fila = true;
          d.base = l.base;
          d.titulo = l.titulos[k];
        }
  d.fichero = RutaIdioma(d.base + ".rtf");
  return d;
}

std::string TextoSinDocumento(const std::string& ruta) {
  return "\r\n" + Msg(211) + "\r\n" + ruta + "\r\n\r\n" + Msg(152);
}

const std::vector<std::string>& LibrosAyuda() {
  static const std::vector<std::string> b = [] {
    std::vector<std::string> r;
    for (const Libro& l : Libros()) r.push_back(l.base);
    return r;
  }();
  return b;
}

std::vector<std::string> TemasDeLibro(const std::string& base) {
  for (const Libro& l : Libros())
    if (base == l.base) return l.temas;
  return {};
}

const std::vector<MenuAyuda>& MenuTemasAyuda() {
  static const std::vector<MenuAyuda> m = {
      {" Datos",
       {{"GRAL", "Ayuda general"},
        {"DAGE", "Datos generales"},
        {"LIST", "Listados"},
        {"ACCI", "Acciones"}}},
      {" Rehabilitación HA",
       {{"RHGR", "Generalidades"},
        {"RHCO", "Coeficientes"},
        {"RHVI", "Vigas"},
        {"RHVR", "Vigas regulares"},
        {"RHPI", "Pilares"},
        {"RHFU", "Forjado unidireccional"},
        {"RHFS", "Forjado in situ"}}},
      {" Hormigón ",
       {{"HGRL", "Generalidades"},
        {"HVIG", "Vigas"},
        {"HVIR", "Vigas Regulares"},
        {"HPIL", "Pilares"},
        {"FORU", "Forjado Unidireccional"},
        {"FORS", "Forjado in situ"},
        {"FORR", "Forjado Reticular"},
        {"FORP", "Placa maciza"},
        {"ABAC", "Abacos"},
        {"HMEN", "Ménsula Corta"},
        {"HVPR", "Viga Pared"},
        {"ESCH", "Escaleras"}}},
      {" Acero ",
       {{"AGRL", "Generalidades"},
        {"AVIG", "Vigas"},
        {"APIL", "Pilares"},
        {"FORA", "Forjados y correas"}}},
      {"Madera",
       {{"MGRL", "Generalidades"},
        {"MVIG", "Vigas"},
        {"MVIR", "Vigas regulares"},
        {"MPIL", "Pilares"},
        {"FORM", "Forjados y correas"}}},
      {" Fábrica ",
       {{"FGRL", "Generalidades"},
        {"MURF", "Muros fábrica"},
        {"MURC", "Cerramientos"},
        {"MDIN", "Dinteles"}}},
      {" Cimentación ",
       {{"CGRL", "Generalidades"},
        {"TERR", "Terreno"},
        {"ZAIS", "Zapatas aisladas"},
        {"ZACB", "Zapatas combinadas"},
        {"ZACR", "Zapatas corridas"},
        {"ZPIL", "Pilotes"},
        {"MUSO", "Muro Sótano"},
        {"MUCO", "Muro Contención"},
        {"MUAN", "Muro Anclado"},
        {"TALU", "Taludes"}}},
  };
  return m;
}

ConfigAyuda AyudaZelvarin() {
  ConfigAyuda c;
  c.toma_datos = [](const std::string& tema) { return TomaDatosTema(tema, LenguajeActual()); };
  c.temas_de_libro = [](const std::string& base) { return TemasDeLibro(base); };
  c.menu = MenuTemasAyuda();
  return c;
}

namespace {
ConfigAyuda& AyudaDelPrograma() {
  static ConfigAyuda c = AyudaZelvarin();
  return c;
}
}  // namespace

const ConfigAyuda& AyudaPrograma() { return AyudaDelPrograma(); }

void FijaAyudaPrograma(ConfigAyuda c) { AyudaDelPrograma() = std::move(c); }

}  // namespace zv
