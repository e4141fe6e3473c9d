/*
 * Tests the texts loader on temporary and shipped files. Each test sets the program folder and a
 * settings store through scoped helpers, and writes the language setting with SaveSetting. They
 * check message numbering, the 50-message cap, empty and missing files, and rejection of language
 * names that would leave lng/. They also check the shipped Spanish texts and the parsing of a
 * window section that holds a damaged line.
 */
#include "works_finder/textos_vezari.h"

#include <gtest/gtest.h>

#include "core/ajustes.h"
#include "core/ficheros.h"
#include "works_finder/prueba_arbol.h"

namespace zv {
namespace {

using prueba::ArbolTemporal;

TEST(MensajesVezari, ReadFromTheChosenLanguageLineByLine) {
  ArbolTemporal t;
  prueba::ProgramaEn programa(t.Raiz());
  AjustesMemoriaInstalados ajustes;
  SaveSetting("Zelvarin4", "Preferencias", "Lenguaje", "Català");
  // Three lines, cp1252 with CR LF: messages 1..3, the rest stay empty.
  t.Archivo("lng/Català/DezAzari.txt", "Crear la carpeta?\r\nCarpeta\r\nNo s'ha pogut \xe0 crear\r\n");
  MensajesVezari m = CargaMensajesVezari();
  EXPECT_EQ(m(1), "Crear la carpeta?");
  EXPECT_EQ(m(3), "No s'ha pogut \xc3\xa0 crear");
  // Slot 0 is never filled, 4..50 lie past the file's lines, and 51 and -1 are out of range.
  for (int n : {0, 4, 14, 17, 50, 51, -1}) EXPECT_EQ(m(n), "") << n;

  // More than 50 lines: the table ends at 50.
  std::string largo;
  // Sixty lines "L1".."L60" show that only the first 50 are taken.
  for (int k = 1; k <= 60; ++k) largo += "L" + std::to_string(k) + "\r\n";
  t.Archivo("lng/Català/DezAzari.txt", largo);
  m = CargaMensajesVezari();
  EXPECT_EQ(m(50), "L50");
  EXPECT_EQ(m(51), "");

  // An empty file and a missing one: every message empty, no failure.
  for (bool existe : {true, false}) {
    // The same check runs once with an empty file and once with the file removed.
    if (existe)
      t.Archivo("lng/Català/DezAzari.txt", "");
    else
      std::filesystem::remove(t / "lng/Català/DezAzari.txt");
    m = CargaMensajesVezari();
    EXPECT_EQ(m(1), "") << existe;
  }
}

TEST(MensajesVezari, LanguageNamesOnlyAFolderOfThePack) {
  prueba::ProgramaEn programa("/prog");
  AjustesMemoriaInstalados ajustes;
  // Rejected names: a parent path, "..", an empty name, and a name containing '/'.
  for (const char* idioma : {"../../etc", "..", "", "a/b"}) {
    SaveSetting("Zelvarin4", "Preferencias", "Lenguaje", idioma);
    EXPECT_EQ(CarpetaIdiomaVezari(), "/prog/lng/Español/") << idioma;
  }
  SaveSetting("Zelvarin4", "Preferencias", "Lenguaje", "English");
  EXPECT_EQ(CarpetaIdiomaVezari(), "/prog/lng/English/");
}

TEST(MensajesVezari, ShippedSpanishFileHoldsEveryMessageUsed) {
  ArbolTemporal t;
  // Points at the source tree's data folder, so the shipped files themselves are checked.
  prueba::ProgramaEn programa(std::string(ZEL_SOURCE_DIR) + "/data");
  AjustesMemoriaInstalados ajustes;
  MensajesVezari m = CargaMensajesVezari();
  // Each listed message number must have a non-empty line in the shipped file.
  for (int n : {1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21})
    EXPECT_FALSE(m(n).empty()) << "DezAzari.txt line " << n;
  EXPECT_EQ(MensajePrincipal(1292), "Obras");
  TextosVentana v = CargaTextosVentana("frmVezari");
  EXPECT_EQ(v.Titulo(""), "Vezari obras");
  EXPECT_EQ(v.Texto("CmdCancela", ".Caption", ""), "Finalizar");
  EXPECT_EQ(CargaTextosVentana("frmSelCarpObra").Texto("cmdAceptar", ".Caption", ""), "Aceptar");
}

TEST(TextosVentana, SectionOfTheWindowReplacesDesignTexts) {
  ArbolTemporal t;
  // Another window comes first, whose CmdCancela must not leak in. The target section has a
  // continuation key, an array member "TxtQ(2)", and a damaged line followed by one more entry.
  const std::string f = t.Archivo(
      "LngForms.txt",
      "Otra [Form]\r\n.Caption\tOther\r\nCmdCancela\t.Caption\tWrong window\r\n\r\n"
      "frmVezari [Form]\r\n.Caption\tWorks finder\r\n"
      "CmdCancela CommandButton\t.Caption\tFinish\r\n\t.ToolTipText\tEnds the program\r\n"
      "TxtQ(2)\t.Text\t3\r\n"
      "estropeada sin tabulador\r\n"
      "LbNo\t.Caption\tafter the damage\r\n");
  TextosVentana v;
  v.Carga(f, "frmVezari");
  EXPECT_EQ(v.Titulo("Vezari obras"), "Works finder");
  EXPECT_EQ(v.Texto("CmdCancela", ".Caption", "Finalizar"), "Finish");
  EXPECT_EQ(v.Texto("CmdCancela", ".ToolTipText", ""), "Ends the program");
  EXPECT_EQ(v.Texto("TxtQ(2)", ".Text", ""), "3");
  // A damaged line ends the section; what was read before it stays.
  EXPECT_EQ(v.Texto("LbNo", ".Caption", "diseño"), "diseño");
  // No section, no file: design texts.
  v.Carga(f, "frmSelCarpObra");
  // The window has no section, so the clearing in Carga leaves nothing from the previous load.
  EXPECT_TRUE(v.Vacio());
  // For a missing file, the title falls back to the design text passed in.
  v.Carga(t / "no_existe.txt", "frmVezari");
  EXPECT_EQ(v.Titulo("Vezari obras"), "Vezari obras");
}

}  // namespace
}  // namespace zv
