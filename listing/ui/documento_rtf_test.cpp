#include "listing/ui/documento_rtf.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <filesystem>

#include "core/ficheros.h"

#include "listing/linea_rtf.h"

namespace zv {
namespace {

std::string Archivo(const ListadoRtf& l) {
  std::string s;
  for (const auto& x : l.lineas()) s += x + "\r\n";
  return s;
}

// Every kind the builder writes, with a superscript unit.
ListadoRtf ListadoCompleto() {
  IniciaRtf(1);
  ListadoRtf l;
  l.Linea("Tit1", "Viga de hormig\xC3\xB3n").Linea("Tit2", "Materiales").Linea("Tit3", "Cargas");
  l.Linea("Tex1", "a", "1.00 m").Linea("Tex1", "Canto de la secci\xC3\xB3n en apoyos", "0.50 m");
  l.Linea("Tex1", "Carga", "2.00 " + UnidCargaSup).Linea("Blan");
  l.Linea("Tex1", "Sin segunda columna");
  l.Cierra();
  return l;
}

QTextBlock Bloque(const QTextDocument& d, int n) { return d.findBlockByNumber(n); }

// Format of the first character of a block's text.
QTextCharFormat Primero(const QTextBlock& b) {
  for (auto it = b.begin(); !it.atEnd(); ++it)
    if (!it.fragment().text().isEmpty()) return it.fragment().charFormat();
  return {};
}

// These look at one paragraph a block; the test of shared blocks below
// shows that sharing changes nothing they see.
TEST(DocumentoRtf, EveryBuilderKindShowsItsColourSizeAndWeight) {
  QTextDocument doc;
  RellenaDocumento(doc, LeeRtf(Archivo(ListadoCompleto())), false);
  // Blocks: Tit1, empty, Tit2, Tit3, Tex1 x3, Blan, Tex1.
  ASSERT_EQ(doc.blockCount(), 9);
  struct {
    int bloque;
    QColor color;
    double puntos;
    bool negrita;
  } casos[] = {{0, QColor(0, 0, 255), 14, true},  {2, QColor(0, 128, 0), 12, true},
               {3, QColor(0, 0, 0), 10, true},    {4, QColor(0, 0, 0), 10, false},
               {8, QColor(0, 0, 0), 10, false}};
  for (const auto& c : casos) {
    QTextCharFormat f = Primero(Bloque(doc, c.bloque));
    EXPECT_EQ(f.foreground().color(), c.color) << c.bloque;
    EXPECT_EQ(f.fontPointSize(), c.puntos) << c.bloque;
    EXPECT_EQ(f.fontWeight() >= QFont::Bold, c.negrita) << c.bloque;
    EXPECT_EQ(f.baselineOffset(), 0) << c.bloque;
    EXPECT_EQ(f.fontFamilies().toStringList().value(0), "Arial");
  }
  // The empty paragraph after the main heading is as tall as the heading.
  EXPECT_EQ(Bloque(doc, 1).charFormat().fontPointSize(), 14);
  EXPECT_EQ(Bloque(doc, 8).text(), "\tSin segunda columna\t");

  // The superscript: 6.5 pt, raised; the text after it is back at 10 pt.
  const QTextBlock carga = Bloque(doc, 6);
  const int dos = carga.text().lastIndexOf('2');
  QTextCursor c(carga);
  c.setPosition(carga.position() + dos + 1);
  const QTextCharFormat sup = c.charFormat();
  EXPECT_EQ(sup.fontPointSize(), 6.5);
  EXPECT_GT(sup.baselineOffset(), 0);
  c.setPosition(carga.position() + dos);
  EXPECT_EQ(c.charFormat().baselineOffset(), 0);
  EXPECT_EQ(carga.charFormat().fontPointSize(), 10);
}

TEST(DocumentoRtf, SecondColumnLinesUpOnEveryTwoColumnLine) {
  QTextDocument doc;
  RellenaDocumento(doc, LeeRtf(Archivo(ListadoCompleto())), false);
  doc.setTextWidth(900);
  auto x = [&](int bloque, int n_tab) {
    QTextBlock b = Bloque(doc, bloque);
    int pos = -1;
    for (int k = 0; k < n_tab; ++k) pos = b.text().indexOf('\t', pos + 1);
    const QRectF r = doc.documentLayout()->blockBoundingRect(b);
    return r.x() + b.layout()->lineAt(0).cursorToX(pos + 1) - doc.documentMargin();
  };
  // From the page's left edge: first column at 700 twips, second at 4700
  // twips, headings at the 400-twip indent (twips * 96 / 1440 pixels).
  for (int b : {4, 5, 6, 8}) {
    EXPECT_NEAR(x(b, 1), 700 / 15.0, 0.5) << b;
    EXPECT_NEAR(x(b, 2), 4700 / 15.0, 0.5) << b;
  }
  const QRectF r = doc.documentLayout()->blockBoundingRect(Bloque(doc, 0));
  EXPECT_NEAR(r.x() + Bloque(doc, 0).layout()->lineAt(0).x() - doc.documentMargin(), 400 / 15.0,
              0.5);

  // Drawn, the superscript "2" stands 5 pt (about 6.7 px) above the base
  // line on which the "m" before it sits.
  QImage img(960, static_cast<int>(doc.size().height()) + 1, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    QPainter p(&img);
    doc.drawContents(&p);
  }
  const QTextBlock carga = Bloque(doc, 6);
  const QRectF rb = doc.documentLayout()->blockBoundingRect(carga);
  const QTextLine linea = carga.layout()->lineAt(0);
  auto fondo_tinta = [&](int pos) {
    const int x0 = static_cast<int>(rb.x() + linea.cursorToX(pos)) + 1;
    const int x1 = static_cast<int>(rb.x() + linea.cursorToX(pos + 1)) - 1;
    int fondo = -1;
    for (int y = static_cast<int>(rb.top()); y < static_cast<int>(rb.bottom()); ++y)
      for (int x = x0; x <= x1; ++x)
        if (qGray(img.pixel(x, y)) < 140) fondo = y;
    return fondo;
  };
  const int dos = carga.text().lastIndexOf('2');
  const int base = fondo_tinta(dos - 1);  // the "m"
  const int sup = fondo_tinta(dos);
  ASSERT_GT(base, 0);
  ASSERT_GT(sup, 0);
  EXPECT_NEAR(base - sup, 5 * 96 / 72.0, 2.5);
}

// What a document shows: per block its paragraph layout and its runs.
std::string Volcado(const QTextDocument& d) {
  std::string s;
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
    const auto bf = b.blockFormat();
    s += "[" + std::to_string(std::lround(bf.leftMargin() * 15)) + "," +
         std::to_string(std::lround(bf.textIndent() * 15)) + "," + std::to_string(bf.alignment());
    for (const auto& t : bf.tabPositions()) s += ",t" + std::to_string(std::lround(t.position * 15));
    s += "]";
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const auto f = it.fragment().charFormat();
      s += "<" + f.fontFamilies().toStringList().value(0).toStdString() + "," +
           std::to_string(f.fontPointSize()) + "," + std::to_string(f.fontWeight()) +
           (f.fontItalic() ? ",i" : "") + (f.fontUnderline() ? ",u" : "") + "," +
           f.foreground().color().name().toStdString() + "," +
           std::to_string(f.doubleProperty(kPropiedadSubida)) + "," +
           f.anchorNames().join('|').toStdString() + ">" + it.fragment().text().toStdString();
    }
    s += "{" + std::to_string(b.charFormat().fontPointSize()) + "}\n";
  }
  return s;
}

TEST(DocumentoRtf, BuilderReaderWriterReaderIsStable) {
  const std::string ajeno =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}{\\f2 Courier New;}}"
      "{\\colortbl;\\red200\\green10\\blue10;}\\pard\\li720\\fi-360\\qc\\tqr\\tx5000 "
      "{\\*\\bkmkstart Inicio}\\i\\ul\\cf1 Cursiva {\\f1 a\\'c6} \\{x\\}\\\\\\u8364?"
      "\\u-10179?\\u-8704?\\par\\pard\\qr\\f2\\fs30\\dn4 abajo\\up0\\line fin\\par"
      "{\\*\\bkmkstart Vacio}\\par}";
  for (const std::string& original : {Archivo(ListadoCompleto()), ajeno}) {
    QTextDocument d1, d2, d3;
    RellenaDocumento(d1, LeeRtf(original));
    const std::string rtf1 = EscribeRtf(d1);
    DocumentoRtf leido = LeeRtf(rtf1);
    EXPECT_TRUE(leido.omitido.empty()) << rtf1;
    RellenaDocumento(d2, leido);
    EXPECT_EQ(Volcado(d2), Volcado(d1)) << rtf1;
    const std::string rtf2 = EscribeRtf(d2);
    EXPECT_EQ(rtf2, rtf1);
    RellenaDocumento(d3, LeeRtf(rtf2));
    EXPECT_EQ(Volcado(d3), Volcado(d1));
  }
}

// Every line of a laid-out document in order: where it stands and where
// each of its characters starts. A document that shares blocks between
// paragraphs must give exactly what one with a block per paragraph gives.
struct LineaPintada {
  double y, alto, x;
  std::vector<double> xs;
  bool operator==(const LineaPintada&) const = default;
};

void PrintTo(const LineaPintada& l, std::ostream* os) {
  *os << "(y " << l.y << ", h " << l.alto << ", x " << l.x << ", " << l.xs.size() << " chars)";
}

std::vector<LineaPintada> Lineas(QTextDocument& d) {
  std::vector<LineaPintada> r;
  d.documentLayout();
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
    const QRectF rb = d.documentLayout()->blockBoundingRect(b);
    const QString texto = b.text();
    QTextLayout* l = b.layout();
    for (int i = 0; i < l->lineCount(); ++i) {
      const QTextLine ln = l->lineAt(i);
      LineaPintada lp{rb.top() + ln.y(), ln.height(), rb.left() + ln.x(), {}};
      for (int k = ln.textStart(); k < ln.textStart() + ln.textLength(); ++k)
        if (texto.at(k) != QChar::LineSeparator) lp.xs.push_back(ln.cursorToX(k));
      r.push_back(lp);
    }
  }
  return r;
}

TEST(DocumentoRtf, ParagraphsSharingABlockShowAndSaveAsBlocksOfTheirOwn) {
  std::vector<std::pair<std::string, std::string>> casos = {
      {"builder", Archivo(ListadoCompleto())},
      // Edges of sharing: a mark taller than its text, empty paragraphs
      // closing a group, a first-line indent, justified text, a line break
      // of the paragraph's own, a bookmark on an empty paragraph.
      {"edges",
       "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\li400\\tx700 \\fs20 a\\tab b\\fs40 \\par"
       "\\fs20 c\\par\\fs40 \\par\\par\\fs20 d\\par\\fi300 e\\par f\\par\\pard\\qj g g g\\par h\\par"
       "\\pard i\\line j\\par k\\par{\\*\\bkmkstart M}\\par l\\up6\\fs12 2\\par\\fs20 m\\par"
       // Right and decimal tabs measure up to the next tab or comma.
       "\\pard\\tqr\\tx3000 r1\\tab 12\\par r2\\tab 3\\par"
       "\\pard\\tqdec\\tx3000 d1\\tab 22\\par d2\\tab 1,5\\par}"},
  };
  for (const char* d : {"concrete", "rehabilitation", "section_checker", "foundations", "masonry"}) {
    const std::filesystem::path carpeta = std::filesystem::path(ZEL_SOURCE_DIR) / d / "testdata";
    if (!std::filesystem::is_directory(carpeta)) continue;
    for (const auto& e : std::filesystem::directory_iterator(carpeta)) {
      const std::string n = e.path().filename().string();
      if (n.find(".l") != std::string::npos && n.find(".~") == std::string::npos)
        casos.emplace_back(n, LeeArchivo(e.path().string()));
    }
  }
  for (const auto& e :
       std::filesystem::directory_iterator(std::filesystem::path(ZEL_SOURCE_DIR) / "data/lng/Espa\xC3\xB1ol"))
    if (e.path().extension() == ".rtf")
      casos.emplace_back(e.path().filename().string(), LeeArchivo(e.path().string()));
  ASSERT_GT(casos.size(), 20u);
  for (const auto& [nombre, rtf] : casos) {
    const DocumentoRtf leido = LeeRtf(rtf);
    QTextDocument suelto, agrupado;
    RellenaDocumento(suelto, leido, false);
    RellenaDocumento(agrupado, leido, true);
    EXPECT_EQ(EscribeRtf(agrupado), EscribeRtf(suelto)) << nombre;
    EXPECT_EQ(agrupado.toPlainText(), suelto.toPlainText()) << nombre;
    // Paginated, so that a group split by a page break shows too.
    for (QTextDocument* d : {&suelto, &agrupado}) d->setPageSize(QSizeF(794, 300));
    EXPECT_EQ(Lineas(agrupado), Lineas(suelto)) << nombre;
    EXPECT_EQ(agrupado.pageCount(), suelto.pageCount()) << nombre;
    // An element's listing is a few paragraph layouts, not one a line.
    if (nombre.find(".l") != std::string::npos) {
      EXPECT_LE(agrupado.blockCount() * 2, suelto.blockCount()) << nombre;
    }
  }
}

TEST(DocumentoRtf, WriterEscapesWhatUsersType) {
  QTextDocument d;
  QTextCursor c(&d);
  c.insertText(QString::fromUtf8("{\\rtf1 } \\par \xC3\x89 \xE2\x88\x85 \xF0\x9F\x98\x80\tz"));
  c.insertBlock();
  c.insertText("segunda");
  const std::string rtf = EscribeRtf(d);
  EXPECT_EQ(rtf.substr(0, 27), "{\\rtf1\\ansi\\ansicpg1252\\def");
  for (unsigned char b : rtf) EXPECT_LT(b, 0x80);  // 7-bit: survives any transfer
  DocumentoRtf l = LeeRtf(rtf);
  ASSERT_EQ(l.parrafos.size(), 2u);
  std::string t;
  for (const auto& x : l.parrafos[0].tramos) t += x.texto;
  EXPECT_EQ(t, "{\\rtf1 } \\par \xC3\x89 \xE2\x88\x85 \xF0\x9F\x98\x80\tz");
  EXPECT_EQ(l.parrafos[1].tramos.at(0).texto, "segunda");
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// Centre, in pixels, of each TAB-separated cell of a laid-out block.
std::vector<double> CentrosDeCeldas(const QTextBlock& b) {
  std::vector<double> r;
  const QString t = b.text();
  const QTextLine linea = b.layout()->lineAt(0);
  int ini = 0;
  for (;;) {
    int fin = t.indexOf('\t', ini);
    if (fin < 0) fin = t.size();
    if (fin > ini) r.push_back((linea.cursorToX(ini) + linea.cursorToX(fin)) / 2);
    if (fin == t.size()) break;
    ini = fin + 1;
  }
  return r;
}

// The wind and seismic tables as the actions listing writes them: laid out
// at the listing's text width, no row wraps and every heading stands over
// its values, whatever their widths; the lines after it keep the listing's
// own tab stops.
TEST(DocumentoRtf, ResultTablesStandHeadingOverValue) {
  const char* tablas[] = {
      "Planta\tAltura\tCoef. exposici\xC3\xB3n\tPresi\xC3\xB3n\tSucci\xC3\xB3n\r\n"
      "        \t  (m) \t  \t (kN/m2) \t (kN/m2) \r\n"
      "------------------------------------------------------------\r\n"
      "     1\t3,00\t1,37\t   0,69\t   -0,50\r\n"
      "     12\t36,00\t2,91\t   12,47\t   -10,05",
      "Nivel\tCota\tFuerza\tFuerza\tFuerza\r\n"
      "        \t  (m) \tModo 1\tModo 2\tModo 3\r\n"
      "   1\t3,00\t12,50\t\t   -1,20"};
  for (const char* tabla : tablas) {
    ListadoRtf l;
    l.Texto(TablaRtf(tabla));
    l.Linea("Tex1", "Siguiente", "1,00");
    l.Cierra();
    QTextDocument doc;
    RellenaDocumento(doc, LeeRtf(Archivo(l)), false);
    doc.setTextWidth(kAnchoTextoListado * kPxPorTwip);
    doc.documentLayout();  // lays every block out
    const std::vector<double> cabecera = CentrosDeCeldas(doc.begin());
    ASSERT_EQ(cabecera.size(), 5u);
    int filas = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
      ASSERT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();
      if (!b.text().contains('\t') || b.text().startsWith("\tSiguiente")) continue;
      // A cell left empty keeps its column: match cells by their tab count.
      const QStringList celdas = b.text().split('\t');
      const std::vector<double> centros = CentrosDeCeldas(b);
      std::size_t k = 0;
      for (int c = 0; c < celdas.size(); ++c) {
        if (celdas[c].isEmpty()) continue;
        const int columna = c - 1;  // each row opens with a TAB
        ASSERT_GE(columna, 0);
        EXPECT_NEAR(centros[k], cabecera[static_cast<std::size_t>(columna)], 1.0)
            << b.text().toStdString() << " cell " << c;
        ++k;
      }
      ++filas;
    }
    EXPECT_GE(filas, 3);
    // The line after the table is back on the listing's stops (700, 4700).
    QTextBlock ultima = doc.begin();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
      if (b.text().startsWith("\tSiguiente")) ultima = b;
    const auto tabs = ultima.blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_EQ(tabs[0].type, QTextOption::LeftTab);
  }
}

}  // namespace
}  // namespace zv
