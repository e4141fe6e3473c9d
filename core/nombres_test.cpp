#include "core/nombres.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/app_error.h"
#include "core/ficheros.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/locale_coma.h"

namespace zv {
namespace {

using prueba::CarpetaTemporal;
using Nombres = std::vector<std::string>;

// A work copied from Windows, with names in mixed case and two files that
// differ only in case (possible on Linux, never on Windows).
struct ObraMixta {
  CarpetaTemporal dir;
  ObraMixta() {
    for (const char* n : {"V1.LHJ", "v2.lhj",
                          "\xC3\x91"
                          "and\xC3\xBA.LHJ",
                          "A.txt", "a.txt", "DATOS.~CE", "notas.lhj.bak"})
      dir.Crea(n, n);
    std::filesystem::create_directory(dir / "Sub.lhj");  // a folder never matches
  }
};

void TablaPlegado() {
  EXPECT_EQ(MinusculasNombre("\xC3\x91"
                             "AND\xC3\x9A \xC5\xA0\xC5\x92\xC5\xBD\xC5\xB8 \xC3\x97 ABC"),
            "\xC3\xB1"
            "and\xC3\xBA \xC5\xA1\xC5\x93\xC5\xBE\xC3\xBF \xC3\x97 abc");  // × stays
  struct Caso {
    std::string a, b;
    bool menor;
  };
  const Caso casos[] = {
      {"a.txt", "B.txt", true},  // case ignored: a < b
      {"B.txt", "a.txt", false},
      {"A.txt", "a.txt", true},  // equal ignoring case: byte order, 'A' < 'a'
      {"a.txt", "A.txt", false},
      {"a.txt", "a.txt", false},       // strict
      {"zeta", "\xC3\xA1rbol", true},  // á sorts after the ASCII letters
      {"\xC3\x81rbol", "\xC3\xA1rbol", true},
  };
  for (const Caso& c : casos) EXPECT_EQ(MenorSinMayusculas(c.a, c.b), c.menor) << c.a << " " << c.b;

  struct Patron {
    std::string nombre, patron;
    bool coincide;
  };
  const Patron patrones[] = {
      {"V1.LHJ", "*.lHJ", true},
      {"v1.lhj", "?1.LHJ", true},
      {"\xC3\x91.lhj", "?.LHJ", true},  // '?' is one character, not one byte
      {"\xC3\xB1"
       "and\xC3\xBA.lhj",
       "\xC3\x91*\xC3\x9A.LHJ", true},
      {"notas.lhj.bak", "*.lhj", false},
      {"abc", "a*c", true},
      {"ac", "a?c", false},
      {"aXbYc", "a*b*c", true},
      {"ab", "a*b*c", false},
      {"", "*", true},
      {"", "", true},
      {"a", "", false},
      {std::string(2000, 'a'), "*a*a*a*a*b", false},  // no runaway backtracking
  };
  for (const Patron& p : patrones)
    EXPECT_EQ(CoincideSinMayusculas(p.nombre, p.patron), p.coincide)
        << p.nombre.substr(0, 20) << " " << p.patron;
}

void TablaCarpeta() {
  ObraMixta obra;
  const CarpetaTemporal& d = obra.dir;
  struct Caso {
    std::string buscado;
    std::optional<std::string> encontrado;
  };
  const Caso casos[] = {
      {"v1.lhj", d / "V1.LHJ"},
      {"V2.LHJ", d / "v2.lhj"},
      {"\xC3\xB1"
       "AND\xC3\x9A.lhj",
       d / "\xC3\x91"
           "and\xC3\xBA.LHJ"},
      {"datos.~ce", d / "DATOS.~CE"},
      {"a.TXT", d / "A.txt"},  // two other spellings: the first in byte order
      {"a.txt", d / "a.txt"},  // its own spelling is that file, never the other
      {"A.txt", d / "A.txt"},
      {"sub.lhj", std::nullopt},
      {"v3.lhj", std::nullopt},
      {"", std::nullopt},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(BuscaSinMayusculas(d.ruta(), c.buscado), c.encontrado) << c.buscado;
  EXPECT_EQ(BuscaSinMayusculas(d / "no_existe", "v1.lhj"), std::nullopt);

  EXPECT_EQ(ListaSinMayusculas(d.ruta(), "*.lHJ"), (Nombres{"V1.LHJ", "v2.lhj",
                                                            "\xC3\x91"
                                                            "and\xC3\xBA.LHJ"}));
  EXPECT_EQ(ListaSinMayusculas(d.ruta(), "?1.lhj"), (Nombres{"V1.LHJ"}));
  EXPECT_EQ(ListaSinMayusculas(d.ruta(), "*"),
            (Nombres{"A.txt", "a.txt", "DATOS.~CE", "notas.lhj.bak", "V1.LHJ", "v2.lhj",
                     "\xC3\x91"
                     "and\xC3\xBA.LHJ"}));
  EXPECT_EQ(ListaSinMayusculas(d / "no_existe", "*"), Nombres{});

  // Writing goes to the existing spelling; a new file keeps the caller's.
  EXPECT_EQ(RutaParaEscribir(d.ruta(), "Datos.~ce"), d / "DATOS.~CE");
  EXPECT_EQ(RutaParaEscribir(d.ruta(), "Nueva.~HV"), d / "Nueva.~HV");
  EXPECT_EQ(EscribeEnCarpeta(d.ruta(), "datos.~CE", "4.03\r\n"), d / "DATOS.~CE");
  EXPECT_EQ(LeeArchivo(d / "DATOS.~CE"), "4.03\r\n");
  EXPECT_EQ(ListaSinMayusculas(d.ruta(), "datos*").size(), 1u);
  // Nothing is written outside the folder.
  for (const std::string& malo :
       Nombres{"", ".", "..", "../DATOS.~CE", "sub/x", std::string("a\0b", 3)})
    EXPECT_THROW(EscribeEnCarpeta(d.ruta(), malo, "x"), AppError) << malo;
}

// Two beams whose titles differ only in case keep their own listings and
// pictures; a single element finds its files in any spelling.
TEST(NombresTest, AnElementsFilesAreItsOwnWhenAnotherTitleDiffersInCase) {
  CarpetaTemporal d;
  for (const char* n : {"Viga.~LJ", "VIGA.~LJ", "VIGA.lLJ", "viga.bmp", "Muro.~LJ", "MURO.LLJ",
                        "Pilar.~HP", "PILAR.~HJ", "PILAR.lHP"})
    d.Crea(n, n);
  struct Caso {
    const char *titulo, *resto, *datos;
    std::optional<std::string> encontrado;
  };
  const Caso casos[] = {
      {"VIGA", ".lLJ", ".~LJ", d / "VIGA.lLJ"},
      {"Viga", ".lLJ", ".~LJ", std::nullopt},  // VIGA.lLJ is the other beam's
      {"Viga", ".bmp", ".~LJ", std::nullopt},
      {"VIGA", ".bmp", ".~LJ", std::nullopt},
      {"viga", ".lLJ", ".~LJ", d / "VIGA.lLJ"},  // no data file of its own spelling
      {"Viga", ".~LJ", ".~LJ", d / "Viga.~LJ"},
      {"Muro", ".lLJ", ".~LJ", d / "MURO.LLJ"},    // one wall: a copy from Windows
      {"Pilar", ".lHP", ".~HP", d / "PILAR.lHP"},  // the other spelling is another type
  };
  for (const Caso& c : casos)
    EXPECT_EQ(BuscaDeTitulo(d.ruta(), c.titulo, c.resto, c.datos), c.encontrado)
        << c.titulo << c.resto;
}

// A file of another spelling is claimed by the element of that spelling
// through its listing as well: a twin that has lost its data file takes
// neither its twin's data file nor its picture.
TEST(NombresTest, ATwinWithoutItsDataFileTakesNoneOfTheOthersFiles) {
  CarpetaTemporal d;
  for (const char* n : {"Viga.lLJ", "VIGA.lLJ", "VIGA.~LJ", "VIGA.bmp", "Muro.lLJ", "MURO.~LJ"})
    d.Crea(n, n);
  struct Caso {
    const char *titulo, *resto;
    std::optional<std::string> encontrado;
  };
  const Caso casos[] = {
      {"Viga", ".~LJ", std::nullopt},  // VIGA.~LJ is the other beam's
      {"Viga", ".bmp", std::nullopt},
      {"VIGA", ".~LJ", d / "VIGA.~LJ"},
      {"VIGA", ".bmp", d / "VIGA.bmp"},
      {"Muro", ".~LJ", d / "MURO.~LJ"},  // one wall: a copy from Windows
  };
  for (const Caso& c : casos)
    EXPECT_EQ(BuscaDeTitulo(d.ruta(), c.titulo, c.resto, ".~LJ", ".lLJ"), c.encontrado)
        << c.titulo << c.resto;
}

TEST(NombresTest, FoldingOrderAndPatterns) { TablaPlegado(); }

TEST(NombresTest, LookupListingAndWritesIgnoreCase) { TablaCarpeta(); }

TEST(LocaleTest, NamesDoNotDependOnTheProcessLocale) {
  prueba::LocaleComaInstalado locale;
  ASSERT_NO_FATAL_FAILURE(locale.Comprueba());
  TablaPlegado();
  TablaCarpeta();
}

}  // namespace
}  // namespace zv
