/*
 * Tests LeeRtf and LectorRtfPorPartes against listings built by ListadoRtf, hand-written RTF
 * covering code pages, formatting, bookmarks and foreign destinations, text that is not RTF, and
 * hostile input. Texto flattens a document into one string, with paragraphs joined by '\n' and
 * anchors in brackets, so one comparison checks text, paragraph breaks and where each bookmark
 * lands. Omitio tells whether anything was reported as skipped. The parts test then requires every
 * chunk size to give exactly what a whole read gives.
 */
#include "listing/lector_rtf.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "listing/linea_rtf.h"

namespace zv {
namespace {

// The document's text: paragraphs joined by '\n', bookmarks as [name].
std::string Texto(const DocumentoRtf& d) {
  std::string s;
  for (size_t i = 0; i < d.parrafos.size(); ++i) {
    // The separator goes before every paragraph except the first, so an empty paragraph shows as
    // two '\n' in a row, as in "Viga\n\nDatos".
    if (i) s += '\n';
    for (const auto& t : d.parrafos[i].tramos) {
      for (const auto& a : t.anclas) s += "[" + a + "]";
      s += t.texto;
    }
  }
  return s;
}

// True as soon as the reader reported anything skipped or flattened, whatever the reason.
bool Omitio(const DocumentoRtf& d) { return !d.omitido.empty(); }

// Joins the builder's lines with CR LF, as Bytes does but without the Windows-1252 conversion, so
// the reader must treat those line ends only as separators.
std::string TextoListado(const std::vector<std::string>& lineas) {
  std::string s;
  for (const auto& l : lineas) s += l + "\r\n";
  return s;
}

TEST(LeeRtf, BuilderListingGivesStylesTabsAndSuperscripts) {
  // Fills UnidCargaSup, used below; before this call it is empty and the expected "kg/m2" would
  // not appear.
  IniciaRtf(1);
  ListadoRtf l;
  l.Linea("Tit1", "Viga").Linea("Tit2", "Datos").Linea("Tit3", "Cargas");
  l.Linea("Tex1", "Carga", "2.00 " + UnidCargaSup).Linea("Tex1", "Nota");
  l.Cierra();
  // Cierra appends "}", so the group opened by the header is closed. The lines give six
  // paragraphs: two from Tit1, one each from Tit2 and Tit3, and two from Tex1.
  DocumentoRtf d = LeeRtf(TextoListado(l.lineas()));
  ASSERT_TRUE(d.es_rtf);
  EXPECT_TRUE(d.omitido.empty());
  // Tit1 ends in two paragraph marks: the heading and an empty paragraph.
  EXPECT_EQ(Texto(d), "Viga\n\nDatos\nCargas\n\tCarga\t2.00 kg/m2\n\tNota\t");
  ASSERT_EQ(d.parrafos.size(), 6u);
  for (const auto& p : d.parrafos) {
    // No line after the header issues \pard, so the header's \li400\tx700\tx4700 holds for every
    // paragraph.
    EXPECT_EQ(p.sangria_izq, 400);
    ASSERT_EQ(p.tabuladores.size(), 2u);
    EXPECT_EQ(p.tabuladores[0].twips, 700);
    EXPECT_EQ(p.tabuladores[1].twips, 4700);
  }
  // Colours follow the header's table, where \cf1 is blue, \cf2 green and \cf3 black. Sizes are
  // half of \fs: 28, 24 and 20 give 14, 12 and 10 pt. Paragraph 1 has no runs, so it is skipped
  // here.
  struct {
    size_t parrafo;
    bool negrita;
    uint32_t color;
    double puntos;
  } estilos[] = {{0, true, 0x0000FF, 14}, {2, true, 0x008000, 12},
                 {3, true, 0x000000, 10}, {4, false, 0x000000, 10}};
  for (const auto& e : estilos) {
    const auto& f = d.parrafos[e.parrafo].tramos.at(0).formato;
    EXPECT_EQ(f.fuente, "Arial");
    EXPECT_EQ(f.negrita, e.negrita) << e.parrafo;
    EXPECT_EQ(f.color, e.color) << e.parrafo;
    EXPECT_EQ(f.puntos, e.puntos) << e.parrafo;
    EXPECT_EQ(f.subida, 0);
  }
  // The empty paragraph after "Tit1" keeps the heading's size for its height.
  EXPECT_EQ(d.parrafos[1].marca.puntos, 14);
  // "kg/m" + superscript 2: raised 5 pt (\up10) at 6.5 pt (\fs13), then back.
  const auto& t = d.parrafos[4].tramos;
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].texto, "\tCarga\t2.00 kg/m");
  EXPECT_EQ(t[1].texto, "2");
  EXPECT_EQ(t[1].formato.subida, 5);
  EXPECT_EQ(t[1].formato.puntos, 6.5);
  EXPECT_EQ(d.parrafos[4].marca.subida, 0);
  EXPECT_EQ(d.parrafos[4].marca.puntos, 10);
}

TEST(LeeRtf, CharactersAndCodePages) {
  const std::string cab =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}"
      "{\\f2\\fcharset2 Wingdings;}}\\uc1 ";
  struct {
    const char* cuerpo;
    const char* texto;
  } casos[] = {
      {"Secci\\'f3n", "Secci\xC3\xB3n"},
      {"\xC9xito \xBA", "\xC3\x89xito \xC2\xBA"},             // raw cp1252 bytes
      {"\\'80 \\'93x\\'94", "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"},
      {"a\r\nb\rc\nd", "abcd"},                                 // line ends only separate
      {"a\tb\\tab c", "a\tb\tc"},                               // literal TAB and \tab
      {"\\u8709?x", "\xE2\x88\x85x"},                           // fallback skipped
      {"\\uc2\\u8709\\'3f\\'3fx", "\xE2\x88\x85x"},
      {"\\uc0\\u945 b", "\xCE\xB1" "b"},
      {"\\u-10179?\\u-8704?", "\xF0\x9F\x98\x80"},              // surrogate pair
      {"{\\f1 abf}", "\xCE\xB1\xCE\xB2\xCF\x86"},               // Symbol: Greek
      {"{\\f1\\'c6}", "\xE2\x88\x85"},                          // Symbol 0xC6: empty set
      {"{\\f1 \xC6\xB3}", "\xE2\x88\x85\xE2\x89\xA5"},          // raw bytes too, and >=
      {"{\\f1\\u-3898?}", "\xE2\x88\x85"},                      // U+F0C6 in Symbol
      {"{\\f2 ab}", "ab"},                                    // other symbol fonts: as is
      {"\\{x\\}\\\\", "{x}\\"},
      {"a\\line b", "a\xE2\x80\xA8" "b"},
      {"a\\~b\\emdash", "a\xC2\xA0" "b\xE2\x80\x94"},
      {"\\foo123 \\unknownword x", "x"},
  };
  for (const auto& c : casos) {
    // Each body is wrapped in the shared header and a closing brace. No case may report omissions,
    // so unknown control words such as \foo123 are dropped silently rather than reported.
    DocumentoRtf d = LeeRtf(cab + c.cuerpo + "}");
    EXPECT_EQ(Texto(d), c.texto) << c.cuerpo;
    EXPECT_FALSE(Omitio(d)) << c.cuerpo;
  }
}

TEST(LeeRtf, FormattingAndParagraphProperties) {
  DocumentoRtf d = LeeRtf(
      "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\pard\\li720\\fi-360\\ri100\\qc\\tqr\\tx3000"
      " \\b\\i\\ul\\cf1 A\\plain B\\par "
      "C{\\b D}E\\par\\pard F\\par}");
  ASSERT_EQ(d.parrafos.size(), 3u);
  const auto& p0 = d.parrafos[0];
  EXPECT_EQ(p0.sangria_izq, 720);
  EXPECT_EQ(p0.sangria_primera, -360);
  EXPECT_EQ(p0.sangria_der, 100);
  EXPECT_EQ(p0.alineacion, AlineacionRtf::Centro);
  ASSERT_EQ(p0.tabuladores.size(), 1u);
  EXPECT_EQ(p0.tabuladores[0].tipo, TabuladorRtf::Tipo::Derecha);
  ASSERT_EQ(p0.tramos.size(), 2u);
  const auto& a = p0.tramos[0].formato;
  EXPECT_TRUE(a.negrita && a.cursiva && a.subrayado);
  EXPECT_EQ(a.color, 0xFF0000u);
  EXPECT_EQ(p0.tramos[1].formato, FormatoRtf{});  // \plain
  // Paragraph properties hold until \pard; character ones end with their group.
  EXPECT_EQ(d.parrafos[1].sangria_izq, 720);
  ASSERT_EQ(d.parrafos[1].tramos.size(), 3u);
  EXPECT_TRUE(d.parrafos[1].tramos[1].formato.negrita);
  EXPECT_FALSE(d.parrafos[1].tramos[2].formato.negrita);
  EXPECT_EQ(d.parrafos[2].sangria_izq, 0);
  EXPECT_TRUE(d.parrafos[2].tabuladores.empty());
}

TEST(LeeRtf, BookmarksBecomeAnchors) {
  // \bkmkend adds nothing. A start just before \par still yields a run with empty text carrying
  // "Fin", so the anchor survives in an empty paragraph.
  DocumentoRtf d = LeeRtf(
      "{\\rtf1 Intro\\par{\\*\\bkmkstart Cargas}{\\*\\bkmkend Cargas}Cargas de uso\\par"
      "{\\*\\bkmkstart Fin}\\par}");
  EXPECT_EQ(Texto(d), "Intro\n[Cargas]Cargas de uso\n[Fin]");
  EXPECT_FALSE(Omitio(d));
}

TEST(LeeRtf, ForeignContentIsSkippedAndReported) {
  struct {
    const char* rtf;
    const char* texto;
    bool incompleto;
  } casos[] = {
      {"{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\author X}}{\\*\\generator W;}Hola\\par}",
       "Hola", false},
      {"{\\rtf1 a{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt enlace}}b}",
       "aenlaceb", true},
      {"{\\rtf1 a{\\pict\\pngblip 89504e470d0a}b}", "ab", true},
      {"{\\rtf1 a{\\object{\\*\\objdata 0102}{\\result r}}b}", "arb", true},
      {"{\\rtf1 a{\\*\\otracosa texto}b}", "ab", true},
      {"{\\rtf1{\\header cabecera}{\\footer pie}x}", "x", true},
      {"{\\rtf1\\trowd\\cellx100\\cellx200 a\\cell b\\cell\\row c}", "a\tb\t\nc", true},
      {"{\\rtf1 a{\\*\\junk\\bin5 }}}}}b}c}", "ac", true},
      {"{\\rtf1 a\\bin3 xyzb}", "ab", true},
  };
  for (const auto& c : casos) {
    DocumentoRtf d = LeeRtf(c.rtf);
    EXPECT_EQ(Texto(d), c.texto) << c.rtf;
    EXPECT_EQ(Omitio(d), c.incompleto) << c.rtf;
  }
}

TEST(LeeRtf, NotRtfIsShownAsCp1252Text) {
  // Without an RTF opening, each byte is read as Windows-1252 (0xED is í), each line end starts a
  // paragraph, and braces and backslashes are literal. The trailing line end adds no empty
  // paragraph.
  DocumentoRtf d = LeeRtf("Cap\xEDtulo\r\n\r\n\tuno {\\b}\n");
  EXPECT_FALSE(d.es_rtf);
  EXPECT_EQ(Texto(d), "Cap\xC3\xADtulo\n\n\tuno {\\b}");
}

// Read in parts of any size, a document gives exactly the paragraphs, the
// formats and the skipped content of a whole read: parts that end inside a
// control word, a hex escape, a \u fallback, a bookmark or a font table.
TEST(LeeRtf, ReadingInPartsGivesTheWholeReadsParagraphs) {
  // ParrafoRtf and TramoRtf define no operator==, so every field is compared by hand.
  auto igual = [](const ParrafoRtf& a, const ParrafoRtf& b) {
    if (a.tramos.size() != b.tramos.size()) return false;
    for (size_t i = 0; i < a.tramos.size(); ++i)
      if (a.tramos[i].texto != b.tramos[i].texto || !(a.tramos[i].formato == b.tramos[i].formato) ||
          a.tramos[i].anclas != b.tramos[i].anclas)
        return false;
    return a.marca == b.marca && a.sangria_izq == b.sangria_izq &&
           a.sangria_der == b.sangria_der && a.sangria_primera == b.sangria_primera &&
           a.tabuladores == b.tabuladores && a.alineacion == b.alineacion;
  };
  const std::string documentos[] = {
      "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Symbol;}}"
      "{\\colortbl ;\\red0\\green0\\blue255;}\\f0\\fs20 Intro\\par"
      "\\pard\\li567\\tqr\\tx4000\\b Canto\\tab 25\\b0\\par"
      "{\\*\\bkmkstart Cargas}{\\*\\bkmkend Cargas}\\cf1 Cargas de uso\\up6 2\\up0\\par"
      "{\\f1 a}\\'e9t\\u8805?x\\uc2\\u8804??y\\line z\\par\\qc centro}",
      "{\\rtf1 a{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt enlace}}b\\par"
      "{\\pict\\pngblip 89504e470d0a}c\\par{\\*\\bkmkstart Fin}\\par}",
      "{\\rtf1\\trowd\\cellx100\\cellx200 a\\cell b\\cell\\row c\\par d",  // not closed
      "Cap\xEDtulo\r\n\r\n\tuno {\\b}\n",  // text, not RTF
  };
  for (const std::string& doc : documentos) {
    const DocumentoRtf entero = LeeRtf(doc);
    for (size_t parte : {size_t{1}, size_t{2}, size_t{3}, size_t{7}, size_t{64}, doc.size()}) {
      LectorRtfPorPartes lector(doc);
      std::vector<ParrafoRtf> leidos;
      for (int vueltas = 0; !lector.Terminado(); ++vueltas) {
        // With one byte per call a document needs about its length in calls; the cap turns a Lee
        // that stops making progress into a failure instead of an endless loop.
        ASSERT_LT(vueltas, 10000) << doc;
        for (auto& p : lector.Lee(parte)) leidos.push_back(std::move(p));
      }
      ASSERT_EQ(leidos.size(), entero.parrafos.size()) << doc << " / " << parte;
      for (size_t i = 0; i < leidos.size(); ++i)
        EXPECT_TRUE(igual(leidos[i], entero.parrafos[i])) << doc << " / " << parte << " #" << i;
      // Omitido is compared only after Terminado, when it is complete.
      EXPECT_EQ(lector.Omitido(), entero.omitido) << doc;
      EXPECT_EQ(lector.EsRtf(), entero.es_rtf) << doc;
    }
  }
}

std::string Repite(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

TEST(LeeRtf, HostileInputEndsQuicklyWithoutCrashing) {
  // A fixed seed makes the 200000 random bytes the same on every run.
  std::mt19937 gen(12345);
  std::string basura(200000, '\0');
  for (auto& c : basura) c = static_cast<char>(gen());
  std::string basura_rtf = "{\\rtf1 " + basura;
  const std::string ok = "{\\rtf1 x\\par}";
  struct {
    const char* nombre;
    std::string rtf;
  } casos[] = {
      {"truncated header", "{\\rtf1\\ansi{\\fonttbl{\\f0 Ari"},
      {"truncated escape", "{\\rtf1 a\\'"},
      {"truncated hex", "{\\rtf1 a\\'4"},
      {"truncated word", "{\\rtf1 a\\u"},
      {"lone backslash", "{\\rtf1 a\\"},
      {"unbalanced close", "{\\rtf1 a}}}}}}} b}"},
      {"unbalanced open", "{\\rtf1 a{{{{{{ b"},
      {"deep nesting", "{\\rtf1 " + Repite("{", 10000) + "x" + Repite("}", 10000) + "}"},
      {"deep unclosed", "{\\rtf1 " + Repite("{\\b ", 100000)},
      {"deep skipped", "{\\rtf1 " + Repite("{\\*\\x ", 10000) + "y"},
      {"binary junk", basura},
      {"binary junk as rtf", basura_rtf},
      {"huge bin", "{\\rtf1 a\\bin99999999999999999999 b}"},
      {"negative bin", "{\\rtf1 a\\bin-5 b}"},
      {"huge parameters",
       "{\\rtf1\\fs99999999999999 \\u99999999 \\tx-5\\li99999999999\\cf99999\\f999999"
       "\\up-2147483648\\uc2147483647 x\\par}"},
      {"many tab stops", "{\\rtf1 " + Repite("\\tx100", 100000) + "x\\par}"},
      {"many fonts", "{\\rtf1{\\fonttbl" + Repite("{\\f7 A;}{\\f1234567 B;}", 5000) + "}x}"},
      {"many colours", "{\\rtf1{\\colortbl" + Repite("\\red1;", 100000) + "}x}"},
      {"long word", "{\\rtf1\\" + std::string(100000, 'a') + "1 x}"},
      {"long number", "{\\rtf1\\fs" + std::string(100000, '9') + " x}"},
      {"lone surrogates", "{\\rtf1\\u-10179?x\\u-8704?y\\u-10179?\\u-10179?}"},
      {"plain text", "Hola\r\nmundo"},
      {"empty", ""},
  };
  const auto t0 = std::chrono::steady_clock::now();
  for (const auto& c : casos) {
    DocumentoRtf d = LeeRtf(c.rtf);
    for (const auto& p : d.parrafos) {
      // Whatever the parameters, the reader keeps at most 64 tab stops and sizes above 0 and at
      // most 1638 points.
      EXPECT_LE(p.tabuladores.size(), 64u) << c.nombre;
      for (const auto& t : p.tramos) {
        EXPECT_GT(t.formato.puntos, 0) << c.nombre;
        EXPECT_LE(t.formato.puntos, 1638) << c.nombre;
      }
    }
  }
  // One bound for all cases together, so any reader that grows worse than linear on deep, long or
  // repeated input fails here.
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
  // The deep document still shows its text, read flat.
  DocumentoRtf d = LeeRtf(casos[7].rtf);
  EXPECT_EQ(Texto(d), "x");
  EXPECT_TRUE(Omitio(d));
  // casos[5] and casos[6] are the unbalanced closing and opening braces; both must be reported as
  // damaged structure.
  EXPECT_TRUE(Omitio(LeeRtf(casos[5].rtf)));
  EXPECT_TRUE(Omitio(LeeRtf(casos[6].rtf)));
  // casos[13], \bin-5, skips no bytes, so " b" stays as text.
  EXPECT_EQ(Texto(LeeRtf(casos[13].rtf)), "ab");
  // A well-formed document reports nothing, so the Omitio checks above cannot pass for a reader
  // that reports everything.
  EXPECT_FALSE(Omitio(LeeRtf(ok)));
}

}  // namespace
}  // namespace zv
