#include "listing/listado_general.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/mensajes.h"
#include "core/nombres.h"
#include "core/rutas.h"
#include "core/tipos_elemento.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

using prueba::CarpetaTemporal;
using prueba::kCab;

TEST(ListadoGeneralTest, EntriesAndFilesMapBothWays) {
  prueba::MensajesDePrueba();
  const std::string desc = "CE: Descripción de la obra", datos = "CE: Datos generales";
  struct {
    const char* archivo;
    std::string entrada;
  } ida[] = {{"Viga 1.lHJ", "HJ: Viga 1"},
             {"Descripcion.lCE", desc},
             {"Datos.lCE", datos},
             {"DATOS.LCE", datos},  // works copied from Windows change the case
             {"notas.log", "OG: notas"}};
  for (const auto& c : ida) EXPECT_EQ(disk2lista(c.archivo), c.entrada) << c.archivo;

  struct {
    std::string entrada;
    const char *listado, *datos, *imagen;
  } vuelta[] = {
      {"HJ: Viga 1", "Viga 1.lHJ", "Viga 1.~HJ", "Viga 1.bmp"},
      // The shown name maps back for the listing only: the work's own
      // description and building-data files are never reached this way.
      {desc, "Descripcion.lCE", "Descripción de la obra.~CE", "Descripción de la obra.bmp"},
      {datos, "Datos.lCE", "Datos generales.~CE", "Datos generales.bmp"},
      {"HJ", ".lHJ", ".~HJ", ".bmp"},  // too short to hold a title
  };
  for (const auto& c : vuelta) {
    EXPECT_EQ(lista2disk(c.entrada), c.listado) << c.entrada;
    EXPECT_EQ(lista2diskC(c.entrada), c.datos) << c.entrada;
    EXPECT_EQ(lista2diskB(c.entrada), c.imagen) << c.entrada;
  }
}

TEST(ListadoGeneralTest, OnlyLAndTwoCharacterExtensionsAreListingsSortedIgnoringCase) {
  struct {
    const char* nombre;
    bool es;
  } casos[] = {{"a.lhj", true},  {"a.LHJ", true},  {"a.lZ1", true},  {"a.log", true},
               {"a.l", false},   {"a.lh", false},  {"a.lhjk", false}, {"a.rtf", false},
               {".lhj", false},  {"a.l-j", false}, {"a.l\xc3\xb1", false}, {"a.~hj", false}};
  for (const auto& c : casos) EXPECT_EQ(EsNombreListado(c.nombre), c.es) << c.nombre;

  CarpetaTemporal d;
  prueba::CreaObraDePrueba(d);
  d.Crea("listado.rtf", kCab);
  std::filesystem::create_directory(d / "carpeta.lhj");  // a folder is no listing
  EXPECT_EQ(ArchivosListado(d.ruta()),
            (std::vector<std::string>{"Datos.lCE", "Descripcion.lCE", "notas.log", "Rota.lHJ",
                                      "Vacia.lHJ", "Viga 1.lHJ", "Viga 1b.lHP", "viga 2.LHJ"}));
  EXPECT_TRUE(ArchivosListado(d / "no existe").empty());
}

// One reading of the folder gives what the case-insensitive lookups give:
// the listings in ListaSinMayusculas' order (accented and case-twin names
// included) and each general listing's spelling as BuscaSinMayusculas finds
// it; folders and links to nothing are no files.
TEST(ListadoGeneralTest, OneReadingOfTheFolderAgreesWithTheLookupsByName) {
  CarpetaTemporal d;
  prueba::CreaObraDePrueba(d);
  for (const char* n : {"\xC3\x81rbol.lHJ", "arbol.lhj", "ARBOL.LHJ", "\xC3\xA1rbol.lhj", "Zeta.l01",
                        "LISTADO.RTF", "Listado.rtf", "listado.TXT", "notas.l", "x.lhjj"})
    d.Crea(n, kCab);
  std::filesystem::create_directory(d / "listado.rtf");
  std::filesystem::create_symlink("nada", d / "roto.lhj");
  const CarpetaListados c = LeeCarpetaListados(d.ruta());
  std::vector<std::string> esperados;
  for (const auto& n : ListaSinMayusculas(d.ruta(), "*.l??"))
    if (EsNombreListado(n)) esperados.push_back(n);
  EXPECT_EQ(c.listados, esperados);
  EXPECT_EQ(c.listados.size(), 13u);
  EXPECT_EQ(UneRuta(d.ruta(), c.general), BuscaSinMayusculas(d.ruta(), kListadoGeneral).value());
  EXPECT_EQ(c.general, "LISTADO.RTF");
  EXPECT_EQ(c.general_txt, "listado.TXT");
  const CarpetaListados vacia = LeeCarpetaListados(d / "no existe");
  EXPECT_TRUE(vacia.listados.empty());
  EXPECT_TRUE(vacia.general.empty());
}

// The general listing of the fixture work, written out by hand: the front
// page, then each listing without its header and its "}" line; the second of
// two adjacent "CE" listings loses its type heading, while "HJ", "HP", "HJ"
// keep all three; files that are not ours are left out without breaking a
// run.
TEST(ListadoGeneralTest, AssemblesTheFixtureWorkByteForByte) {
  prueba::MensajesDePrueba();
  CarpetaTemporal d;
  prueba::CreaObraDePrueba(d);
  const ListadoGeneral g =
      ComponeListadoGeneral(d.ruta(), ArchivosListado(d.ruta()), 1998, "05-03-2026");
  const std::string t1 = "\\f0\\b\\cf1\\fs28 ", t2 = "\\f0\\b\\cf2\\fs24 ",
                    t3 = "\\f0\\b\\cf3\\fs20 ", x1 = "\\f0\\b0\\cf3\\fs20 ";
  std::string esperado;
  for (const std::string& l : std::initializer_list<std::string>{
           kCab,
           t1 + "Programa: Zelvarin 4\\par\\par",
           t3 + "M239\\par",
           t2 + "C\\'e1lculos\\par",
           t3 + "M241\\par",
           t3 + "M242\\par",
           "\\par",
           t2 + "M1321\\par",
           t3 + "EHE-98\\par",
           t3 + "M1313\\par",
           t3 + "M1314\\par",
           t3 + "M1315\\par",
           t3 + "M1316\\par",
           t3 + "M1317\\par",
           t3 + "M1318\\par",
           t3 + "M1319\\par",
           t3 + "M1320\\par",
           "\\par",
           t3 + "M243 05-03-2026\\par",
           "\\par\\par\\par",
           // Datos.lCE
           t1 + "Datos generales\\par\\par",
           x1 + "\\tab Plantas\\tab 5\\par",
           "\\par\\par\\par",
           // Descripcion.lCE: same type, heading dropped
           t2 + "Descripci\\'f3n\\par",
           "\\par\\par\\par",
           // Viga 1.lHJ: the skipped Rota and Vacia do not count as the run
           t1 + "Vigas\\par\\par",
           x1 + "\\tab \xC9poca\\tab 1\xB2\x81\\par",
           "\\par\\par\\par",
           // Viga 1b.lHP
           t1 + "Pilares\\par\\par",
           x1 + "\\tab N\\tab 12.50 t.\\par",
           "\\par\\par\\par",
           // viga 2.LHJ: another type came between, so its heading is back
           t1 + "Vigas\\par\\par",
           x1 + "\\tab Luz\\tab 4.00 m\\par",
           "\\par\\par\\par",
           x1 + "\\tab M244 05-03-2026\\tab \\par",
           "\\par\\par\\par",
           x1 + "\\tab M245\\tab \\par",
           "\\par\\par\\par}"})
    esperado += l + "\r\n";
  EXPECT_EQ(g.bytes, esperado);
  ASSERT_EQ(g.omitidos.size(), 3u);
  EXPECT_EQ(g.omitidos[0].archivo, "notas.log");
  EXPECT_EQ(g.omitidos[0].motivo, Omision::NoEsListado);
  EXPECT_EQ(g.omitidos[1].archivo, "Rota.lHJ");
  EXPECT_EQ(g.omitidos[1].motivo, Omision::NoEsListado);
  EXPECT_EQ(g.omitidos[2].archivo, "Vacia.lHJ");
  EXPECT_EQ(g.omitidos[2].motivo, Omision::Vacio);

  // The 2008 edition, and nothing chosen: the front page and the end alone.
  const ListadoGeneral v = ComponeListadoGeneral(d.ruta(), {}, 2008, "05-03-2026");
  EXPECT_NE(v.bytes.find(t3 + "EHE-08\\par\r\n"), std::string::npos);
  EXPECT_EQ(v.bytes.find("Vigas"), std::string::npos);
  EXPECT_TRUE(v.omitidos.empty());
}

// Whatever a chosen file holds, the general listing stays one balanced
// document: a file that would close it early, leave a group open or hide
// braces in binary data is left out and named.
TEST(ListadoGeneralTest, FilesThatCannotBeSplicedAreLeftOutAndNamed) {
  prueba::MensajesDePrueba();
  CarpetaTemporal d;
  struct {
    const char* nombre;
    std::string bytes;  // empty name: the file is not created
    Omision motivo;
  } casos[] = {
      {"vacio.lhj", "", Omision::Vacio},
      {"cabecera.lhj", kCab, Omision::Vacio},
      {"solo_fin.lhj", kCab + "\r\n}\r\n", Omision::Vacio},
      {"ajeno.lhj", "{\\rtf1\\ansi\\deff0 texto\\par}\r\n", Omision::NoEsListado},
      {"utf8.lhj", "{\\rtf1\\ansi\\ansicpg65001 x\r\n}\r\n", Omision::NoEsListado},
      {"texto.lhj", "Luz 5 m\r\nCanto 50 cm\r\n", Omision::NoEsListado},
      {"abierto.lhj", kCab + "\r\n{\\b abierto\\par\r\n}\r\n", Omision::NoEsListado},
      {"cierra.lhj", kCab + "\r\nfin}}{\r\n}\r\n", Omision::NoEsListado},
      {"binario.lhj", kCab + "\r\n{\\bin3 }}}\\par}\r\n}\r\n", Omision::NoEsListado},
      {"nulos.lhj", std::string("\0\0\0\xff", 4), Omision::NoEsListado},
  };
  std::vector<std::string> nombres;
  for (const auto& c : casos) {
    d.Crea(c.nombre, c.bytes);
    nombres.push_back(c.nombre);
  }
  nombres.push_back("desaparecido.lhj");
  const ListadoGeneral g = ComponeListadoGeneral(d.ruta(), nombres, 2008, "01-01-2027");
  ASSERT_EQ(g.omitidos.size(), std::size(casos) + 1);
  for (size_t i = 0; i < std::size(casos); ++i) {
    EXPECT_EQ(g.omitidos[i].archivo, casos[i].nombre);
    EXPECT_EQ(g.omitidos[i].motivo, casos[i].motivo) << casos[i].nombre;
  }
  EXPECT_EQ(g.omitidos.back().motivo, Omision::Desaparecido);
  // Only the front page and the end: every group closes where it should.
  int prof = 0;
  for (size_t i = 0; i < g.bytes.size(); ++i) {
    if (g.bytes[i] == '\\') ++i;
    else if (g.bytes[i] == '{') ++prof;
    else if (g.bytes[i] == '}') --prof;
    ASSERT_GE(prof, i + 1 < g.bytes.size() - 2 ? 1 : 0) << i;
  }
  EXPECT_EQ(prof, 0);
}

// Our listings end every line in CR LF and are spliced in one pass over
// their bytes; a file with other line ends is split into lines. Both ways
// take the same lines, braces and runs: the same files, written once with
// CR LF and once with bare LF, give the same general listing and leave out
// the same files for the same reasons (escaped braces and backslashes, a
// "}" line inside, a last line with no line end, \bin behind an escaped
// backslash and not, a run whose second line is "}" or empty).
TEST(ListadoGeneralTest, CrLfListingsSplicedAsTheLineWalkDoes) {
  prueba::MensajesDePrueba();
  const std::vector<std::pair<std::string, std::vector<std::string>>> archivos = {
      {"a.lHJ", {kCab, "\\b Vigas\\par", "x \\{ y \\\\ \\}\\par", "{\\b z}", "}"}},
      {"b.lHJ", {kCab, "\\b Vigas\\par", "}", "luz 5\\par", "}"}},
      {"c.lHJ", {kCab, "\\b Vigas\\par", "sin fin\\par"}},
      {"d.lHJ", {kCab, "\\b Vigas\\par", "a \\\\bin 3\\par", "}"}},
      {"e.lHJ", {kCab, "\\b Vigas\\par", "{\\bin3 xyz}", "}"}},
      {"f.lHJ", {kCab, "}", "cuerpo\\par", "}"}},
      {"g.lHJ", {kCab, "}", "otro\\par", "}"}},
      {"h.lHJ", {kCab, "", "vacia arriba\\par", "}"}},
      {"i.lHJ", {kCab, "", "y otra\\par", ""}},
      {"j.lHJ", {kCab, "}", "}"}},
      {"k.lHP", {kCab, "\\b Pilares\\par", "cierra}}", "}"}},
      {"l.lHP", {kCab, "\\b Pilares\\par", "N 12\\par", "}"}},
  };
  std::vector<std::string> nombres;
  const auto compone = [&](const char* salto, bool final) {
    CarpetaTemporal d;
    nombres.clear();
    for (const auto& [nombre, lineas] : archivos) {
      std::string t;
      for (size_t i = 0; i < lineas.size(); ++i)
        t += lineas[i] + (i + 1 < lineas.size() || final ? salto : "");
      d.Crea(nombre, t);
      nombres.push_back(nombre);
    }
    return ComponeListadoGeneral(d.ruta(), nombres, 2008, "01-01-2027");
  };
  for (bool final : {true, false}) {
    SCOPED_TRACE(final);
    const ListadoGeneral crlf = compone("\r\n", final), lf = compone("\n", final);
    EXPECT_EQ(crlf.bytes, lf.bytes);
    ASSERT_EQ(crlf.omitidos.size(), lf.omitidos.size());
    for (size_t i = 0; i < crlf.omitidos.size(); ++i) {
      EXPECT_EQ(crlf.omitidos[i].archivo, lf.omitidos[i].archivo);
      EXPECT_EQ(crlf.omitidos[i].motivo, lf.omitidos[i].motivo) << crlf.omitidos[i].archivo;
    }
    // Left out: the \bin data, the file that closes its group early and
    // the one whose body is only its end.
    std::vector<std::string> fuera;
    for (const Omitido& o : crlf.omitidos) fuera.push_back(o.archivo);
    EXPECT_EQ(fuera, (std::vector<std::string>{"e.lHJ", "j.lHJ", "k.lHP"}));
    EXPECT_NE(crlf.bytes.find("a \\\\bin 3"), std::string::npos);
  }
}

// A kind whose listings open with the element's own title (the settlement's
// "Datos generales: <title>") keeps that line in a run of its kind: two
// settlements in a row each read as their own listing. A kind with a common
// heading (the beams) shows it once.
TEST(ListadoGeneralTest, EachListingInARunKeepsItsOwnTitleLine) {
  prueba::MensajesDePrueba();
  CarpetaTemporal d;
  const std::string crlf = "\r\n", t1 = "\\f0\\b\\cf1\\fs28 ", t2 = "\\f0\\b\\cf2\\fs24 ",
                    x1 = "\\f0\\b0\\cf3\\fs20 ";
  const auto cuerpo = [&](const std::vector<std::string>& l) {
    std::string c;
    for (const std::string& x : l) c += x + crlf;
    return c;
  };
  const std::vector<std::string> a1 = {t2 + "Datos generales: Zapata A\\par",
                                       x1 + "\\tab Estratos\\tab 1\\par",
                                       x1 + "\\tab Asiento\\tab 26.90 mm\\par"};
  const std::vector<std::string> a2 = {t2 + "Datos generales: Zapata B\\par",
                                       x1 + "\\tab Estratos\\tab 2\\par",
                                       x1 + "\\tab Asiento\\tab 12.10 mm\\par"};
  const std::vector<std::string> v1 = {t1 + "Vigas\\par\\par", t2 + "Elemento: V1\\par",
                                       x1 + "\\tab Luz\\tab 5.00 m\\par"};
  const std::vector<std::string> v2 = {t1 + "Vigas\\par\\par", t2 + "Elemento: V2\\par",
                                       x1 + "\\tab Luz\\tab 6.00 m\\par"};
  d.Crea("A.lZ1", kCab + crlf + cuerpo(a1) + "}" + crlf);
  d.Crea("B.lZ1", kCab + crlf + cuerpo(a2) + "}" + crlf);
  d.Crea("V1.lHJ", kCab + crlf + cuerpo(v1) + "}" + crlf);
  d.Crea("V2.lHJ", kCab + crlf + cuerpo(v2) + "}" + crlf);
  const ListadoGeneral g =
      ComponeListadoGeneral(d.ruta(), {"A.lZ1", "B.lZ1", "V1.lHJ", "V2.lHJ"}, 2008, "01-01-2027");
  const std::string fin = "\\par\\par\\par" + crlf;
  // The second beam alone loses its heading.
  const std::string partes =
      cuerpo(a1) + fin + cuerpo(a2) + fin + cuerpo(v1) + fin + cuerpo({v2[1], v2[2]}) + fin;
  EXPECT_NE(g.bytes.find(partes), std::string::npos) << g.bytes;
  EXPECT_TRUE(g.omitidos.empty());
}

TEST(ListadoGeneralTest, LegendNamesEverySuffixOfTheElementTypesOnce) {
  Msg(235) = "Sufijos:";
  RellenaTiposExt();
  const std::string l = LeyendaSufijos();
  EXPECT_EQ(l.rfind("Sufijos:\r\n", 0), 0u);
  EXPECT_NE(l.find("\r\nHJ: " + TiposNombre[16] + "\r\n"), std::string::npos);
  EXPECT_NE(l.find("\r\nZT: " + TiposNombre[56] + "\r\n"), std::string::npos);
  // The two "CE" rows once; the section checker's own types not at all.
  EXPECT_EQ(l.find("CE: "), l.rfind("CE: "));
  EXPECT_EQ(l.find("\r\nSV: "), std::string::npos);
  EXPECT_EQ(l.substr(l.size() - 2), "\r\n");
}

}  // namespace
}  // namespace zv
