#include "shell/common/version_web.h"

#include <gtest/gtest.h>

#include "tests/support/carpeta_temporal.h"

namespace zv {
namespace {

TEST(VersionWeb, ComparedWithTheProgramByMajorThenMinor) {
  const std::string texto =
      "Producto Zelvarin\nMayor 4\nMenor 16\nInstalador https://descargas.invalid/z416.exe\n";
  const auto v = LeeVersionWeb(texto);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->Texto(), "4.16");
  EXPECT_EQ(v->instalador, "https://descargas.invalid/z416.exe");
  struct {
    int mayor, menor;
    bool nueva;
  } casos[] = {{4, 15, true},   // same major, 16 > 15
               {4, 16, false},  // equal
               {5, 0, false},   // 4.16 is older than 5.00
               {3, 99, true}};  // major decides before minor: 4 > 3
  for (const auto& c : casos)
    EXPECT_EQ(EsMasNueva(*v, c.mayor, c.menor), c.nueva) << c.mayor << "." << c.menor;
}

TEST(VersionWeb, LineEndsBlankLinesAndBlanksReadAlike) {
  const char* textos[] = {
      "Producto Zelvarin\r\nMayor 4\r\nMenor 2\r\nInstalador http://h/x\r\n",
      "\n\nProducto Zelvarin\n\n\nMayor 4\n\nMenor 2\n\nInstalador http://h/x",
      "\r\n\r\nProducto Zelvarin\r\n\r\nMayor 4\r\n\r\nMenor 2\r\nInstalador http://h/x\r\n",
      "  Producto   Zelvarin  resto\n\tMayor\t4\nMenor   2 ignorado\nInstalador http://h/x\nmas\n",
  };
  for (const char* t : textos) {
    const auto v = LeeVersionWeb(t);
    ASSERT_TRUE(v) << t;
    EXPECT_EQ(v->mayor, 4);
    EXPECT_EQ(v->menor, 2);
    // major + minor/100 = 4 + 0.02: the field shows two decimals.
    EXPECT_EQ(v->Texto(), "4.02");
    EXPECT_EQ(v->instalador, "http://h/x");
    EXPECT_FALSE(EsMasNueva(*v, 4, 15));
  }
}

TEST(VersionWeb, ForeignOrDamagedTextsAreNotVersions) {
  const char* textos[] = {
      "Producto zelvarin\nMayor 9\nMenor 0\nI http://h\n",  // product word's case counts
      "Producto ZELVARIN\nMayor 9\nMenor 0\nI http://h\n",
      "<html><body>404 Not Found</body></html>",
      "",
      "\r\n\r\n",
      "Producto Zelvarin\nMayor 1e300\nMenor 0\n",  // no version is that large
      "Producto Zelvarin\nMayor 4.5\nMenor 0\n",    // not a whole number
      "Producto Zelvarin\nMayor -4\nMenor 0\n",
  };
  for (const char* t : textos) EXPECT_FALSE(LeeVersionWeb(t)) << t;
  // Missing lines read as empty words, i.e. version 0.
  const auto corto = LeeVersionWeb("Producto Zelvarin\n");
  ASSERT_TRUE(corto);
  EXPECT_EQ(corto->Texto(), "0.00");
  EXPECT_EQ(corto->instalador, "");
}

TEST(VersionWeb, OnlyHttpAddressesAreFollowed) {
  struct {
    const char* d;
    bool web;
  } casos[] = {{"http://a.invalid/v.txt", true},
               {"HTTPS://a.invalid", true},
               {"ftp://a.invalid/v.txt", false},
               {"file:///etc/passwd", false},
               {"javascript:alert(1)", false},
               {"http://", false},
               {"http:///x", false},
               {"http://a b", false},
               {"http://a/\x01", false},
               {"", false},
               {"c:\\instalador.exe", false}};
  for (const auto& c : casos) EXPECT_EQ(EsDireccionWeb(c.d), c.web) << c.d;
}

TEST(VersionWeb, InfoVerGivesLineOneOrLineTwoInTestingMode) {
  prueba::CarpetaTemporal t;
  const std::string dos =
      t.Crea("InfoVer", "http://a.invalid/uno.txt\r\nhttp://a.invalid/dos.txt\r\n");
  EXPECT_EQ(DireccionInfoVer(dos, false), "http://a.invalid/uno.txt");
  EXPECT_EQ(DireccionInfoVer(dos, true), "http://a.invalid/dos.txt");
  const std::string una = t.Crea("Una", "http://a.invalid/uno.txt\n");
  EXPECT_EQ(DireccionInfoVer(una, true), "");  // testing mode without its line: no check
  EXPECT_EQ(DireccionInfoVer(t / "NoExiste", false), "");
  EXPECT_EQ(DireccionInfoVer(t.Crea("Mala", "file:///etc/passwd\r\n"), false), "");
  EXPECT_EQ(DireccionInfoVer(t.Crea("Vacia", "\r\n\r\n"), false), "");
}

TEST(VersionWeb, LimpiaCh13RemovesOneCrAtEachEnd) {
  EXPECT_EQ(LimpiaCh13("\r\rx\r\r"), "\rx\r");
  EXPECT_EQ(LimpiaCh13(""), "");
  EXPECT_EQ(LimpiaCh13("\r"), "");
}

}  // namespace
}  // namespace zv
