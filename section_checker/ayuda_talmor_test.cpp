// Talmor's help table and its book "Secc.rtf": every topic the table names
// is a bookmark of the book, followed by that topic's heading.
#include "section_checker/ayuda_talmor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "core/carpetas.h"
#include "core/cp1252.h"
#include "core/ficheros.h"
#include "section_checker/entorno_talmor_prueba.h"

namespace zv {
namespace {

using AyudaTalmorTabla = prueba::EntornoTalmor;

TEST_F(AyudaTalmorTabla, TheBooksTopicsFindSeccBesideTheProgramAnyOtherCodeNoFile) {
  const std::string carpeta = CarpetaPrograma();
  ASSERT_EQ(carpeta, tmp_ / "suite/TALMOR");
  for (const char* tema : {"SEGR", "SFVI", "SFPI", "SCOR", "STOR", "SRAS", "SFLE", "SFIS"}) {
    const DatosTema d = TomaDatosTemaTalmor(tema);
    EXPECT_TRUE(d.hay_fila) << tema;
    EXPECT_EQ(d.base, "Secc") << tema;
    EXPECT_EQ(d.titulo, "Secciones HA") << tema;
    EXPECT_EQ(d.fichero, carpeta + "/Secc.rtf") << tema;
  }
  // Talmor's help has one language: the setting plays no part.
  SaveSetting(AjustesTalmor, "Preferencias", "Lenguaje", "Galego");
  EXPECT_EQ(TomaDatosTemaTalmor("SCOR").fichero, carpeta + "/Secc.rtf");
  // "GRAL" (an empty TemaAyuda), a main-program code, a lower-case code.
  for (const char* tema : {"GRAL", "HVIG", "scor", ""}) {
    const DatosTema d = TomaDatosTemaTalmor(tema);
    EXPECT_FALSE(d.hay_fila) << tema;
    EXPECT_EQ(d.fichero, carpeta + "/.rtf") << tema;
    EXPECT_EQ(d.titulo, "Secciones HA") << tema;
  }
}

TEST_F(AyudaTalmorTabla, TheWindowHasOneMenuOfTheSevenChecksNoSaveNoPack) {
  const ConfigAyuda c = AyudaTalmor();
  EXPECT_EQ(c.caption, "Ayuda Secciones Hormigón Armado");
  EXPECT_EQ(c.titulo, "Secciones HA");
  EXPECT_FALSE(c.con_guardar);
  EXPECT_FALSE(c.con_idioma);
  ASSERT_EQ(c.menu.size(), 1u);
  EXPECT_EQ(c.menu[0].caption, "Secciones HA");
  const std::vector<std::pair<std::string, std::string>> esperado = {
      {"SFVI", "Flexión Vigas"}, {"SFPI", "Flexión Pilares"}, {"SCOR", "Cortante"},
      {"STOR", "Torsión"},       {"SRAS", "Rasante"},         {"SFLE", "Flecha"},
      {"SFIS", "Fisuración"}};
  ASSERT_EQ(c.menu[0].items.size(), esperado.size());
  for (size_t i = 0; i < esperado.size(); ++i) {
    EXPECT_EQ(c.menu[0].items[i].tema, esperado[i].first);
    EXPECT_EQ(c.menu[0].items[i].caption, esperado[i].second);
  }
  // The start page is the book's first topic: it opens at the top.
  EXPECT_EQ(c.temas_de_libro("Secc").front(), "SEGR");
  EXPECT_TRUE(c.temas_de_libro("").empty());
}

// The text that follows position i of an RTF fragment up to the next \par,
// control words and groups left out.
std::string TextoHastaPar(const std::string& rtf, size_t i) {
  std::string t;
  while (i < rtf.size()) {
    if (rtf.compare(i, 4, "\\par") == 0 &&
        (i + 4 >= rtf.size() || !std::isalpha(static_cast<unsigned char>(rtf[i + 4]))))
      break;
    if (rtf[i] == '\\' && i + 1 < rtf.size() && rtf[i + 1] == '\'') {
      const int c = std::stoi(rtf.substr(i + 2, 2), nullptr, 16);
      t += Cp1252AUtf8(std::string(1, static_cast<char>(c)));
      i += 4;
    } else if (rtf[i] == '\\') {
      ++i;
      while (i < rtf.size() && (std::isalnum(static_cast<unsigned char>(rtf[i])) || rtf[i] == '-')) ++i;
      if (i < rtf.size() && rtf[i] == ' ') ++i;
    } else if (rtf[i] == '{' || rtf[i] == '}' || rtf[i] == '\r' || rtf[i] == '\n') {
      ++i;
    } else {
      t += rtf[i++];
    }
  }
  return t;
}

TEST(LibroSecciones, EachTopicIsABookmarkFollowedByItsHeading) {
  const std::string rtf =
      LeeArchivo((std::filesystem::path(ZEL_SOURCE_DIR) / "data/TALMOR/Secc.rtf").string());
  ASSERT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
  const std::vector<std::pair<std::string, std::string>> titulos = {
      {"SEGR", "Talmor: comprobación de secciones"},
      {"SFVI", "Flexión de vigas"},
      {"SFPI", "Flexión de pilares"},
      {"SCOR", "Cortante"},
      {"STOR", "Torsión"},
      {"SRAS", "Rasante"},
      {"SFLE", "Flecha"},
      {"SFIS", "Fisuración"}};
  ASSERT_EQ(titulos.size(), TemasSecciones().size());
  size_t antes = 0;
  for (size_t k = 0; k < titulos.size(); ++k) {
    const auto& [tema, titulo] = titulos[k];
    EXPECT_EQ(tema, TemasSecciones()[k]);
    const std::string marca = "{\\*\\bkmkstart " + tema + "}";
    const size_t i = rtf.find(marca);
    ASSERT_NE(i, std::string::npos) << tema;
    EXPECT_EQ(rtf.find(marca, i + 1), std::string::npos) << tema << " twice";
    EXPECT_GT(i, antes) << tema << " out of book order";
    antes = i;
    const std::string cierre = "{\\*\\bkmkend " + tema + "}";
    ASSERT_EQ(rtf.compare(i + marca.size(), cierre.size(), cierre), 0) << tema;
    EXPECT_EQ(TextoHastaPar(rtf, i + marca.size() + cierre.size()), titulo) << tema;
    // Every topic says what it checks after which article (but the start page).
    if (k > 0) {
      const size_t fin = k + 1 < titulos.size()
                             ? rtf.find("{\\*\\bkmkstart " + titulos[k + 1].first)
                             : rtf.size();
      EXPECT_NE(rtf.substr(i, fin - i).find("art. "), std::string::npos) << tema;
    }
  }
  // Windows-1252 text: no byte sequence of another encoding slipped in.
  EXPECT_EQ(rtf.find('\xC3'), std::string::npos);
}

// The plain text of a topic: its paragraphs up to the next bookmark.
std::string TextoDelTema(const std::string& rtf, const std::string& tema) {
  size_t i = rtf.find("{\\*\\bkmkstart " + tema + "}");
  if (i == std::string::npos) return {};
  const size_t fin = std::min(rtf.find("{\\*\\bkmkstart ", i + 1), rtf.size());
  std::string t;
  while (i < fin) {
    t += TextoHastaPar(rtf, i) + "\n";
    const size_t par = rtf.find("\\par", i);
    if (par == std::string::npos) break;
    i = par + 4;
  }
  return t;
}

// Each topic says what its check does as built: the rectangular block and
// the refused cover "NO" of the beam check, the rectangular-only cracking
// check with its refusals, warnings, 0.4 mm start and result boxes, the
// cantilever limit's compression ratio, the column's moment magnitudes.
TEST(LibroSecciones, TopicsDescribeTheChecksAsBuilt) {
  const std::string rtf =
      LeeArchivo((std::filesystem::path(ZEL_SOURCE_DIR) / "data/TALMOR/Secc.rtf").string());
  struct Caso {
    const char* tema;
    std::vector<const char*> dice, no_dice;
  };
  const Caso casos[] = {
      {"SFVI",
       {"diagrama rectangular del hormigón", "«NO» no es admisible", "sin ninguna opción elegida",
        "un momento negativo"},
       {"se toma 0", "método general"}},
      {"SFIS",
       {"sección rectangular", "uno de tracción se rechaza", "una capa 1 que no cabe en el ancho",
        "«NO» (durabilidad)", "cuantía mínima mecánica o de la geométrica",
        "0,4 mm en la clase I (también con la específica E)", "«Cumple» o «No cumple»",
        "no depende de la exposición"},
       {"en T"}},
      {"SFLE", {"armadura inferior corrida del vano", "menor que 1 cm", "(sin flecha)"}, {}},
      {"SFPI", {"valor absoluto"}, {}},
      {"SCOR", {"sin elección"}, {}},
  };
  for (const Caso& c : casos) {
    const std::string t = TextoDelTema(rtf, c.tema);
    ASSERT_FALSE(t.empty()) << c.tema;
    for (const char* s : c.dice) EXPECT_NE(t.find(s), std::string::npos) << c.tema << ": " << s;
    for (const char* s : c.no_dice) EXPECT_EQ(t.find(s), std::string::npos) << c.tema << ": " << s;
  }
}

}  // namespace
}  // namespace zv
