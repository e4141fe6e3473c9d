#include "listing/linea_rtf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "core/app_error.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"

namespace fs = std::filesystem;

namespace zv {
namespace {

// Each instance makes its own directory under the system temp folder, named from the process id
// and a counter so that instances never share one. The destructor gives the owner full permissions
// back before removing the tree, and it passes an error_code so it never throws.
class TempDir {
 public:
  TempDir() {
    path_ = fs::temp_directory_path() / ("zv_rtf_" + std::to_string(::getpid()) + "_" +
                                         std::to_string(++n_));
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, ec);
    fs::remove_all(path_, ec);
  }
  // Joins a relative name, which may hold subfolders such as "falta/A.lHJ", under the directory
  // and returns it as a string.
  std::string operator/(const std::string& f) const { return (path_ / f).string(); }
  const fs::path& path() const { return path_; }

 private:
  static inline int n_ = 0;
  fs::path path_;
};

// texto2 is the third argument of LineaRtf; the Tex1 rows show it is placed after the second tab.
struct CasoLinea {
  const char* tipo;
  const char* texto;
  const char* texto2;
  const char* esperado;
};

TEST(LineaRtf, EachKindGivesItsExactBytes) {
  IniciaRtf(1);
  const CasoLinea casos[] = {
      {"Cabe", "ignored", "ignored",
       "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082"
       "{\\fonttbl {\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f1\\froman\\fprq2\\fcharset2 "
       "Symbol;}}"
       "{\\colortbl ;\\red0\\green0\\blue255;\\red0\\green128\\blue0;\\red0\\green0\\blue0;}"
       "\\viewkind4\\uc1\\pard\\li400\\tx700\\tx4700"},
      {"Tit1", "", "", "\\f0\\b\\cf1\\fs28 \\par\\par"},
      {"Tit1", "Viga", "", "\\f0\\b\\cf1\\fs28 Viga\\par\\par"},
      {"Tit2", "Materiales", "x", "\\f0\\b\\cf2\\fs24 Materiales\\par"},
      {"Tit3", "Secci\xC3\xB3n", "", "\\f0\\b\\cf3\\fs20 Secci\\'f3n\\par"},
      {"Tex1", "Canto", "", "\\f0\\b0\\cf3\\fs20 \\tab Canto\\tab \\par"},
      {"Tex1", "Canto", "0.50 m", "\\f0\\b0\\cf3\\fs20 \\tab Canto\\tab 0.50 m\\par"},
      {"Blan", "x", "y", "\\par"},
      {"FinD", "x", "y", "}"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(LineaRtf(c.tipo, c.texto, c.texto2), c.esperado) << c.tipo << " " << c.texto;
  // The two-argument call gives the same bytes as the Tex1 row whose texto2 is empty, so the third
  // argument defaults to an empty text.
  EXPECT_EQ(LineaRtf("Tex1", "Canto"), "\\f0\\b0\\cf3\\fs20 \\tab Canto\\tab \\par");
}

TEST(LineaRtf, EscapeTableAndCharactersOutsideTheCodePage) {
  struct {
    const char* entrada;
    const char* salida;
  } casos[] = {
      {"\xC3\xA9", "\\'e9"},                        // é
      {"\xC3\x89", "\xC3\x89"},                     // É stays as itself (byte C9 on disk)
      {"m\xC2\xB7t", "m\\'b7t"},                    // m·t
      {"\xC3\xB1""a\xC3\xB1""a\xC3\xA1", "\\'f1a\\'f1a\\'e1"},  // every occurrence
      {"\xC2\xA9 \xC3\xAD\xC3\xBA", "\\'a9 \\'ed\\'fa"},
      {"a\r\nb", "a\\par\nb"},                     // CR LF keeps its LF
      {"a\r", "a\\par"},
      {"a\rb", "a\\par b"},                        // never "\parb"
      {"\xC2\xBA\xC2\xB2", "\xC2\xBA\xC2\xB2"},     // º ² stay as bytes
      {"\xE2\x88\x85", "\\u8709?"},                // ∅ has no cp1252 byte
      {"\xEF\xBF\xBD", "\\u-3?"},                  // U+FFFD: 65533 - 65536
      {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},  // U+1F600: D83D DE00
      {"\\b {x}", "\\b {x}"},                      // fragments pass unchanged
  };
  for (const auto& c : casos) EXPECT_EQ(EscapaRtf(c.entrada), c.salida) << c.entrada;
}

TEST(LineaRtf, UserTextCannotInjectMarkupAndKeepsItsLineBreaks) {
  IniciaRtf(1);
  struct {
    const char* usuario;
    const char* linea_tit2;
  } casos[] = {
      {"a\\b{c}", "\\f0\\b\\cf2\\fs24 a\\\\b\\{c\\}\\par"},
      {"}\\par{\\rtf1", "\\f0\\b\\cf2\\fs24 \\}\\\\par\\{\\\\rtf1\\par"},
      {"l1\r\nl2\nl3\rl4", "\\f0\\b\\cf2\\fs24 l1\\par l2\\par l3\\par l4\\par"},
      {"fin\n", "\\f0\\b\\cf2\\fs24 fin\\par \\par"},
      {"a\tb", "\\f0\\b\\cf2\\fs24 a b\\par"},
      {"\xCE\xB1=\xC3\xA9", "\\f0\\b\\cf2\\fs24 \\u945?=\\'e9\\par"},  // α=é
      {"\xF0\x9D\x9B\xBC", "\\f0\\b\\cf2\\fs24 \\u-10187?\\u-8452?\\par"},  // U+1D6FC
  };
  // TextoRtf escapes backslash and braces and turns CR LF, LF and CR each into "\par " with its
  // space. A tab becomes a plain space. It then applies EscapaRtf. For example, "fin\n" gives
  // "fin\par ", and Tit2 appends its own "\par".
  for (const auto& c : casos)
    EXPECT_EQ(LineaRtf("Tit2", TextoRtf(c.usuario)), c.linea_tit2) << c.usuario;
}

TEST(LineaRtf, UnitTextsAndFactorsFollowTheUnitSystem) {
  // The superscript markup raises the text and shrinks it to size 13, then goes back to baseline
  // and size 20, the body size of the Tex1 lines.
  const std::string sup2 = "\\up10\\fs13 2\\up0\\fs20 ";
  IniciaRtf(1);
  EXPECT_EQ(UnidCargaSup, "kg/m" + sup2);
  EXPECT_EQ(UnidTension, "kg/cm" + sup2);
  EXPECT_EQ(UnidFuerza, "t.");
  EXPECT_EQ(LineaRtf("Tex1", "M", "2.50 " + UnidMomento), "\\f0\\b0\\cf3\\fs20 \\tab M\\tab 2.50 m\\'b7t\\par");
  // 2.5 t is printed as 2.5 t. in technical units.
  EXPECT_FLOAT_EQ(2.5f * FactFuerza, 2.5f);
  EXPECT_FLOAT_EQ(FactCargaSup, 1000);  // 1 t/m2 = 1000 kg/m2
  EXPECT_FLOAT_EQ(FactCargaLin, 1000);
  EXPECT_FLOAT_EQ(FactTension, 0.1f);  // 1 t/m2 = 1000 kg / 10000 cm2
  EXPECT_FLOAT_EQ(FactMomento, 1);

  // The second call checks that a repeated run leaves the same state; the later IniciaRtf(1) puts
  // back the system that the other tests expect.
  IniciaRtf(0);
  IniciaRtf(0);  // a second run leaves the same state
  EXPECT_EQ(UnidCargaSup, "kN/m" + sup2);
  EXPECT_EQ(UnidCargaLin, "kN/m");
  EXPECT_EQ(UnidTension, "N/mm" + sup2);
  EXPECT_EQ(UnidFuerza, "kN");
  EXPECT_EQ(EscapaRtf(UnidMomento), "m\\'b7kN");
  // 1 t = 10 kN exactly: 2.5 t prints as 25 kN.
  EXPECT_FLOAT_EQ(2.5f * FactFuerza, 25.0f);
  EXPECT_FLOAT_EQ(FactCargaSup, 10);   // 1 t/m2 = 10 kN/m2
  EXPECT_FLOAT_EQ(FactTension, 0.01f);  // 1 t/m2 = 10 kN/m2 = 0.01 N/mm2
  EXPECT_FLOAT_EQ(FactMomento, 10);
  for (const auto* u : {&UnidM2, &UnidM3, &UnidM4}) EXPECT_EQ(u->substr(0, 12), "m\\up10\\fs13 ");
  EXPECT_EQ(UnidM3, "m\\up10\\fs13 3\\up0\\fs20 ");
  IniciaRtf(1);
}

TEST(LineaRtf, UnknownKindShowsMessageAndEndsTheProgram) {
  // The threadsafe style re-runs the test binary in the child. The installed recorder answers the
  // message box shown before exiting, so nothing waits for a user. Kinds are matched case by case,
  // so "tit1" is unknown. The empty pattern accepts any output.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        GrabadoraInstalada rec;
        LineaRtf("tit1", "x");
      },
      ::testing::ExitedWithCode(3), "");
}

class ListadoRtfTest : public ::testing::Test {
 protected:
  // Each test gets a fresh TempDir through dir_. It also gets fixed texts for the warnings header
  // and for the no-warnings line, which TearDown puts back.
  void SetUp() override {
    IniciaRtf(1);
    guardado29_ = Msg(29);
    guardado84_ = Msg(84);
    Msg(29) = "Avisos";
    Msg(84) = "No existen incidencias rese\xC3\xB1""ables";
  }
  void TearDown() override {
    Msg(29) = guardado29_;
    Msg(84) = guardado84_;
  }
  std::string guardado29_, guardado84_;
  TempDir dir_;
};

TEST_F(ListadoRtfTest, WholeFileIsCp1252WithCrLfAndTheWarningsBlock) {
  // The file name is the title followed by ".l" and the suffix; the title's UTF-8 bytes are kept
  // as they are.
  const std::string ruta = RutaListado(dir_.path().string(), "VIGA \xC3\x89-1", "HJ");
  EXPECT_EQ(fs::path(ruta).filename().string(), "VIGA \xC3\x89-1.lHJ");
  ListadoRtf l;
  l.Linea("Tit1", "Viga de hormig\xC3\xB3n").Linea("Tex1", "\xC3\x89xito", "1.00 " + UnidMomento);
  l.CierraConAvisos({"Flecha excesiva", "Cuant\xC3\xAD""a m\xC3\xADnima"});
  l.Graba(ruta);
  // Every line, the final "}" included, ends in CR LF. The warnings block is a bold colour-3
  // size-20 header followed by one Tex1 line per warning.
  const std::string esperado =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082{\\fonttbl {\\f0\\fswiss\\fprq2\\fcharset0 "
      "Arial;}{\\f1\\froman\\fprq2\\fcharset2 Symbol;}}{\\colortbl "
      ";\\red0\\green0\\blue255;\\red0\\green128\\blue0;\\red0\\green0\\blue0;}\\viewkind4\\uc1"
      "\\pard\\li400\\tx700\\tx4700\r\n"
      "\\f0\\b\\cf1\\fs28 Viga de hormig\\'f3n\\par\\par\r\n"
      "\\f0\\b0\\cf3\\fs20 \\tab \xC9xito\\tab 1.00 m\\'b7t\\par\r\n"
      "\\f0\\b\\cf3\\fs20 Avisos\\par\r\n"
      "\\f0\\b0\\cf3\\fs20 \\tab Flecha excesiva\\tab \\par\r\n"
      "\\f0\\b0\\cf3\\fs20 \\tab Cuant\\'eda m\\'ednima\\tab \\par\r\n"
      "}\r\n";
  EXPECT_EQ(LeeArchivo(ruta), esperado);

  // Rewriting leaves nothing of the old content; no warnings give Msg(84).
  ListadoRtf corto;
  // An empty warnings list still writes the block, with one line carrying the no-warnings message.
  corto.CierraConAvisos({});
  corto.Graba(ruta);
  EXPECT_EQ(LeeArchivo(ruta), LineaRtf("Cabe") + "\r\n\\f0\\b\\cf3\\fs20 Avisos\\par\r\n"
                                  "\\f0\\b0\\cf3\\fs20 \\tab No existen incidencias rese\\'f1ables"
                                  "\\tab \\par\r\n}\r\n");
  // Closing twice never writes a second "}".
  corto.Cierra();
  EXPECT_EQ(corto.lineas().back(), "}");
  EXPECT_NE(corto.lineas()[corto.lineas().size() - 2], "}");
}

TEST_F(ListadoRtfTest, FailedWriteIsReportedNeverClaimedAsSaved) {
  // A folder that is gone (a work deleted or a drive removed meanwhile).
  const std::string ruta = dir_ / "falta/A.lHJ";
  ListadoRtf l;
  l.Linea("Tit1", "nuevo");
  // Graba reports the missing folder by throwing, not by returning a flag.
  EXPECT_THROW(l.Graba(ruta), AppError);

  GrabadoraInstalada rec;
  rec->Responde(Boton::Retry);
  rec->Responde(Boton::Cancel);
  // Each failure shows a Retry/Cancel box naming the path. Two answers give two boxes, and Cancel
  // makes the call return false without creating the file.
  EXPECT_FALSE(l.GrabaConAviso(ruta));
  ASSERT_EQ(rec->registros().size(), 2u);
  EXPECT_EQ(rec->registros()[0].botones, Botones::RetryCancel);
  EXPECT_NE(rec->registros()[0].texto.find(ruta), std::string::npos);
  EXPECT_FALSE(ExisteArchivo(ruta));

  // Unattended (an empty answer queue) the box is answered Cancel; an
  // answerer that always retries is stopped by the bound.
  rec->Limpia();
  EXPECT_FALSE(l.GrabaConAviso(ruta));
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].respuesta, Boton::Cancel);
  rec->Limpia();
  // More Retry answers are queued than allowed, yet only kMaxReintentosGrabacion boxes appear, so
  // the attempts stop at that bound.
  for (int i = 0; i < kMaxReintentosGrabacion + 5; ++i) rec->Responde(Boton::Retry);
  EXPECT_FALSE(l.GrabaConAviso(ruta));
  EXPECT_EQ(rec->registros().size(), static_cast<std::size_t>(kMaxReintentosGrabacion));

  fs::create_directories(dir_.path() / "falta");
  rec->Limpia();
  // Once the folder exists, the first attempt succeeds and no box is shown.
  EXPECT_TRUE(l.GrabaConAviso(ruta));
  EXPECT_TRUE(rec->registros().empty());
  EXPECT_NE(LeeArchivo(ruta).find("nuevo"), std::string::npos);
}

TEST(RutaListado, TitlesThatAreNoFileNameAreRefused) {
  // Empty titles, dot entries, either path separator, line breaks and parent steps are refused.
  // "..a" is accepted because it is neither "." nor "..".
  for (const char* t : {"", ".", "..", "a/b", "a\\b", "a\nb", "../x"})
    EXPECT_THROW(RutaListado("/obra", t, "HJ"), AppError) << t;
  EXPECT_EQ(RutaListado("/obra", "Datos", "CE"), "/obra/Datos.lCE");
  EXPECT_EQ(RutaListado("/obra/", "..a", "SF", true), "/obra/..a.lSF.rtf");
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// Two columns over the 8240 twips right of the indent: 4120 each, centred
// stops at 400 + 2060 = 2460 and 400 + 4120 + 2060 = 6580. Cells trimmed
// and escaped; a rule row kept whole; the listing's stops restored.
TEST(LineaRtf, TableGetsCentredStopsAcrossTheTextWidth) {
  EXPECT_EQ(TablaRtf(" Planta \t {x} \r\n----\r\n  1\t\\ 2,5"),
            "\\pard\\li400\\tqc\\tx2460\\tqc\\tx6580\\f0\\b0\\cf3\\fs20 "
            "\\tab Planta\\tab \\{x\\}\\par\r\n"
            "----\\par\r\n"
            "\\tab 1\\tab \\\\ 2,5\\par\r\n"
            "\\pard\\li400\\tx700\\tx4700 ");
}

}  // namespace
}  // namespace zv
