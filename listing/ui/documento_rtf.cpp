/*
 * Builds a QTextDocument from the reader's paragraphs and writes such a document back as RTF. On
 * the way in, FormatoQt and BloqueQt turn each run and paragraph into Qt formats, and
 * AnadeParrafos packs consecutive paragraphs with the same layout into one block, split by line
 * separators; a ContinuacionDocumento carries that state between calls, and PreparaDocumento must
 * run first. On the way out, Escritor walks blocks and fragments, splits grouped blocks back into
 * "\par" paragraphs and emits only the character controls that changed. Its font and colour tables
 * grow while the body is written, so the header is assembled last.
 */
#include "listing/ui/documento_rtf.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <cmath>
#include <vector>

#include "core/cp1252.h"
#include "listing/linea_rtf.h"

namespace zv {

namespace {

// Zero-width, so it adds no visible text; the writer drops it from anchored fragments only.
constexpr char32_t kAnclaVacia = 0x200B;  // carries a bookmark where no text follows it

// Arial for an unnamed font matches the writer's font 0 and its own fallback in Estado.
QString Familia(const std::string& f) {
  return f.empty() ? QStringLiteral("Arial") : QString::fromStdString(f);
}

// A run without a colour becomes explicit black, so after a round trip it is written as colour 3
// of the table (black) rather than as "\cf0".
QTextCharFormat FormatoQt(const FormatoRtf& f) {
  QTextCharFormat c;
  c.setFontFamilies({Familia(f.fuente)});
  c.setFontPointSize(f.puntos);
  c.setFontWeight(f.negrita ? QFont::Bold : QFont::Normal);
  c.setFontItalic(f.cursiva);
  c.setFontUnderline(f.subrayado);
  c.setForeground(f.color ? QColor::fromRgb(static_cast<QRgb>(*f.color)) : QColor(Qt::black));
  if (f.subida != 0) {
    // Qt raises text by a percentage of the run's own font height; the RTF
    // raise is in points, at the run's explicit (small) size.
    QFont fuente(Familia(f.fuente));
    fuente.setPointSizeF(f.puntos);
    // Converts the metric height from pixels to points at 96 per inch; e.g. a 16 px line is 12 pt,
    // and a raise of 3 pt then becomes a 25% baseline offset.
    const double alto_pt = QFontMetricsF(fuente).height() * 72.0 / 96.0;
    // The raw points are kept so that Estado writes back the raise exactly, as half-points, rather
    // than recomputing it from the percentage.
    c.setProperty(kPropiedadSubida, f.subida);
    // Guards the division when the font reports no height; the raise is then kept only as the
    // property.
    if (alto_pt > 0) c.setBaselineOffset(100.0 * f.subida / alto_pt);
  }
  return c;
}

QTextBlockFormat BloqueQt(const ParrafoRtf& p) {
  QTextBlockFormat b;
  // RTF tab stops count from the page margin, Qt's from the block's own
  // left margin.
  b.setLeftMargin(p.sangria_izq * kPxPorTwip);
  b.setRightMargin(p.sangria_der * kPxPorTwip);
  b.setTextIndent(p.sangria_primera * kPxPorTwip);
  switch (p.alineacion) {
    // AlignAbsolute keeps left and right from being swapped in right-to-left text.
    case AlineacionRtf::Izquierda: b.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); break;
    case AlineacionRtf::Derecha: b.setAlignment(Qt::AlignRight | Qt::AlignAbsolute); break;
    case AlineacionRtf::Centro: b.setAlignment(Qt::AlignHCenter); break;
    case AlineacionRtf::Justificada: b.setAlignment(Qt::AlignJustify); break;
  }
  QList<QTextOption::Tab> tabs;
  for (const auto& t : p.tabuladores) {
    QTextOption::Tab tab;
    // E.g. a stop at 2880 twips in a paragraph indented 720 twips lands at (2880 - 720) * 96 /
    // 1440 = 144 px from the block's margin.
    tab.position = (t.twips - p.sangria_izq) * kPxPorTwip;
    switch (t.tipo) {
      case TabuladorRtf::Tipo::Izquierda: tab.type = QTextOption::LeftTab; break;
      case TabuladorRtf::Tipo::Derecha: tab.type = QTextOption::RightTab; break;
      case TabuladorRtf::Tipo::Centro: tab.type = QTextOption::CenterTab; break;
      case TabuladorRtf::Tipo::Decimal:
        tab.type = QTextOption::DelimiterTab;
        tab.delimiter = QChar(',');
        break;
    }
    // A stop left of the paragraph's indent would be negative in Qt's frame, so it is dropped and
    // will not be written back.
    if (tab.position >= 0) tabs.append(tab);
  }
  b.setTabPositions(tabs);
  return b;
}

}  // namespace

void PreparaDocumento(QTextDocument& doc) {
  doc.clear();
  QTextOption op = doc.defaultTextOption();
  // 720 twips is 48 layout units.
  op.setTabStopDistance(720 * kPxPorTwip);  // RTF's default tab every half inch
  doc.setDefaultTextOption(op);
}

namespace {

// Compares every field BloqueQt reads, so a joined paragraph gets the same block format it would
// have had in its own block.
bool MismaDisposicion(const ParrafoRtf& a, const ParrafoRtf& b) {
  return a.sangria_izq == b.sangria_izq && a.sangria_der == b.sangria_der &&
         a.sangria_primera == b.sangria_primera && a.tabuladores == b.tabuladores &&
         a.alineacion == b.alineacion;
}

// U+2028 in UTF-8; inside a grouped block it would look like the separator that ends a paragraph.
bool TieneSaltoDeLinea(const ParrafoRtf& p) {
  return std::any_of(p.tramos.begin(), p.tramos.end(),
                     [](const TramoRtf& t) { return t.texto.find("\xE2\x80\xA8") != std::string::npos; });
}

// Whether a paragraph may go on in the next line of its block: its line is
// as tall with its mark as without it (it ends in text of the mark's own
// format). An empty paragraph ends its block: Qt gives a line holding only
// a break the height of the text after it.
bool SigueEnLinea(const ParrafoRtf& p) {
  // Empty runs without anchors are skipped; the last run that shows anything decides.
  for (auto t = p.tramos.rbegin(); t != p.tramos.rend(); ++t)
    if (!t->texto.empty() || !t->anclas.empty()) return t->formato == p.marca;
  return false;
}

// Qt measures a right, centred or decimal tab's text up to the next tab or
// delimiter of the block, which in a shared block may be a later paragraph's.
bool SoloTabuladoresIzquierda(const ParrafoRtf& p) {
  return std::all_of(p.tabuladores.begin(), p.tabuladores.end(),
                     [](const TabuladorRtf& t) { return t.tipo == TabuladorRtf::Tipo::Izquierda; });
}

// Every condition a paragraph needs to share a block; sigue.agrupa and the previous paragraph are
// checked by the caller.
bool PuedeAgrupar(const ParrafoRtf& p) {
  return p.sangria_primera == 0 && p.alineacion != AlineacionRtf::Justificada &&
         SoloTabuladoresIzquierda(p) && !TieneSaltoDeLinea(p);
}

}  // namespace

// A new block starts for the document's first paragraph, for one that cannot be grouped, when the
// last block is full or takes no more (parrafos 0), when the paragraph before does not end in its
// mark's format, or when the layout differs. With kParrafosPorBloque at 8, counts 1 to 7 let the
// next paragraph join, and the ninth opens a block.
void AnadeParrafos(QTextCursor& c, const std::vector<ParrafoRtf>& parrafos,
                   ContinuacionDocumento& sigue) {
  for (const auto& p : parrafos) {
    const QTextCharFormat marca = FormatoQt(p.marca);
    const bool agrupable = sigue.agrupa && PuedeAgrupar(p);
    if (sigue.primero || !(agrupable && sigue.parrafos > 0 && sigue.parrafos < kParrafosPorBloque &&
                           sigue.sigue_en_linea && MismaDisposicion(p, sigue.ultimo))) {
      QTextBlockFormat bloque = BloqueQt(p);
      if (agrupable) bloque.setProperty(kPropiedadLineasSonParrafos, true);
      // The empty document already holds one block, which is reformatted instead of adding an
      // empty first line.
      if (sigue.primero) {
        c.setBlockFormat(bloque);
        c.setBlockCharFormat(marca);
        sigue.primero = false;
      } else {
        c.insertBlock(bloque, marca);
      }
      sigue.parrafos = agrupable ? 1 : 0;
    } else {
      // The break takes the mark of the paragraph it ends; the block's own
      // mark is always its last paragraph's.
      c.insertText(QString(QChar::LineSeparator), FormatoQt(sigue.ultimo.marca));
      // Makes the block's mark that of its last paragraph, which Escribe writes before the block's
      // final "\par".
      if (!(p.marca == sigue.ultimo.marca)) c.setBlockCharFormat(marca);
      ++sigue.parrafos;
    }
    // Only the layout and the mark are copied, so ultimo never holds runs or text.
    sigue.ultimo.sangria_izq = p.sangria_izq;
    sigue.ultimo.sangria_der = p.sangria_der;
    sigue.ultimo.sangria_primera = p.sangria_primera;
    sigue.ultimo.tabuladores = p.tabuladores;
    sigue.ultimo.alineacion = p.alineacion;
    sigue.ultimo.marca = p.marca;
    sigue.sigue_en_linea = SigueEnLinea(p);
    for (const auto& t : p.tramos) {
      QTextCharFormat f = FormatoQt(t.formato);
      QString texto = QString::fromStdString(t.texto);
      // Only the first character carries the anchor format, so the names sit on a single fragment
      // and are written once as a bookmark.
      if (!t.anclas.empty()) {
        QTextCharFormat fa = f;
        fa.setAnchor(true);
        QStringList nombres;
        for (const auto& a : t.anclas) nombres << QString::fromStdString(a);
        fa.setAnchorNames(nombres);
        if (texto.isEmpty()) {
          c.insertText(QString(QChar(static_cast<char16_t>(kAnclaVacia))), fa);
          continue;
        }
        // A surrogate pair is kept whole so that no character is split between two formats.
        const int n = texto.at(0).isHighSurrogate() && texto.size() > 1 ? 2 : 1;
        c.insertText(texto.left(n), fa);
        texto = texto.mid(n);
      }
      if (!texto.isEmpty()) c.insertText(texto, f);
    }
  }
}

void RellenaDocumento(QTextDocument& doc, const DocumentoRtf& rtf, bool agrupa) {
  PreparaDocumento(doc);
  QTextCursor c(&doc);
  // One edit block makes the filling a single undo step; setModified(false) then marks the new
  // content as unmodified.
  c.beginEditBlock();
  ContinuacionDocumento sigue;
  sigue.agrupa = agrupa;
  AnadeParrafos(c, rtf.parrafos, sigue);
  c.endEditBlock();
  doc.setModified(false);
}

namespace {

// fuente indexes the font table, color the colour table (0 is the default colour), and fs and sube
// are in half-points.
struct EstadoCar {
  int fuente = -1, fs = -1, color = -1, sube = 0;
  bool negrita = false, cursiva = false, subrayado = false;
  bool operator==(const EstadoCar&) const = default;
};

class Escritor {
 public:
  std::string Escribe(const QTextDocument& doc);

 private:
  EstadoCar Estado(const QTextCharFormat& f);
  void Cambia(std::string& out, const EstadoCar& e);
  static void Texto(std::string& out, const QString& s, bool ancla);
  static std::string Parrafo(const QTextBlockFormat& b);

  // Start as the builder's tables; Estado adds fonts and colours as they appear, so indices stay
  // stable for the whole body.
  std::vector<QString> fuentes_{QStringLiteral("Arial"), QStringLiteral("Symbol")};
  std::vector<QRgb> colores_{qRgb(0, 0, 255), qRgb(0, 128, 0), qRgb(0, 0, 0)};
  EstadoCar actual_;
  bool hay_actual_ = false;
};

EstadoCar Escritor::Estado(const QTextCharFormat& f) {
  EstadoCar e;
  QString fam = f.fontFamilies().toStringList().value(0);
  if (fam.isEmpty()) fam = QStringLiteral("Arial");
  auto it = std::find(fuentes_.begin(), fuentes_.end(), fam);
  if (it == fuentes_.end()) it = fuentes_.insert(fuentes_.end(), fam);
  e.fuente = static_cast<int>(it - fuentes_.begin());
  // A format without a size is taken as 12 pt; the clamp keeps fs between 2 and 3276.
  const double pt = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : 12.0;
  e.fs = static_cast<int>(std::lround(std::clamp(pt, 1.0, 1638.0) * 2));
  e.negrita = f.fontWeight() >= QFont::DemiBold;
  e.cursiva = f.fontItalic();
  e.subrayado = f.fontUnderline();
  e.color = 0;
  if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush) {
    QRgb rgb = f.foreground().color().rgb() & 0xFFFFFF;
    auto c = std::find_if(colores_.begin(), colores_.end(),
                          [&](QRgb x) { return (x & 0xFFFFFF) == rgb; });
    if (c == colores_.end()) c = colores_.insert(colores_.end(), qRgb(qRed(rgb), qGreen(rgb), qBlue(rgb)));
    // The +1 skips the empty first entry that the header writes in the colour table; e.g. black,
    // third in colores_, gives "\cf3".
    e.color = static_cast<int>(c - colores_.begin()) + 1;
  }
  if (f.hasProperty(kPropiedadSubida)) {
    e.sube = static_cast<int>(std::lround(f.doubleProperty(kPropiedadSubida) * 2));
  } else if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) {
    e.sube = e.fs / 3;
  } else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) {
    e.sube = -e.fs / 3;
  }
  return e;
}

// The first call writes every control; later calls write only those that differ from the last
// state written. The trailing space ends the last control word before the text.
void Escritor::Cambia(std::string& out, const EstadoCar& e) {
  if (hay_actual_ && e == actual_) return;
  const EstadoCar& a = actual_;
  const bool todo = !hay_actual_;
  std::string w;
  if (todo || e.fuente != a.fuente) w += "\\f" + std::to_string(e.fuente);
  if (todo || e.negrita != a.negrita) w += e.negrita ? "\\b" : "\\b0";
  if (todo || e.cursiva != a.cursiva) w += e.cursiva ? "\\i" : "\\i0";
  if (todo || e.subrayado != a.subrayado) w += e.subrayado ? "\\ul" : "\\ulnone";
  if (todo || e.color != a.color) w += "\\cf" + std::to_string(e.color);
  if (todo || e.sube != a.sube) {
    if (e.sube >= 0) w += "\\up" + std::to_string(e.sube);
    else w += "\\dn" + std::to_string(-e.sube);
  }
  if (todo || e.fs != a.fs) w += "\\fs" + std::to_string(e.fs);
  out += w + " ";
  actual_ = e;
  hay_actual_ = true;
}

// Characters go out as escaped ASCII, as "\'hh" bytes of Windows-1252, or through UnicodeRtf for
// the rest.
void Escritor::Texto(std::string& out, const QString& s, bool ancla) {
  const std::u32string u = s.toStdU32String();
  for (char32_t cp : u) {
    if (cp == '\\' || cp == '{' || cp == '}') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp == '\t') {
      out += "\\tab ";
    } else if (cp == 0x2028) {
      out += "\\line ";
    } else if ((cp == kAnclaVacia && ancla) || cp < 0x20 || cp == 0xFFFC) {
      // Anchor carriers, controls and embedded objects have no text.
    } else if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (int b = ByteCp1252(cp); b >= 0) {
      static const char* kHex = "0123456789abcdef";
      out += "\\'";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    } else {
      out += UnicodeRtf(cp);
    }
  }
}

// Inverts BloqueQt: units become twips and tab stops get the left indent added back. Left
// alignment writes no control, since "\pard" already implies it.
std::string Escritor::Parrafo(const QTextBlockFormat& b) {
  auto tw = [](double px) { return std::to_string(std::lround(px / kPxPorTwip)); };
  const int li = static_cast<int>(std::lround(b.leftMargin() / kPxPorTwip));
  std::string s = "\\pard";
  if (li != 0) s += "\\li" + std::to_string(li);
  if (std::lround(b.rightMargin() / kPxPorTwip) != 0) s += "\\ri" + tw(b.rightMargin());
  if (std::lround(b.textIndent() / kPxPorTwip) != 0) s += "\\fi" + tw(b.textIndent());
  const Qt::Alignment al = b.alignment() & Qt::AlignHorizontal_Mask;
  if (al & Qt::AlignRight) s += "\\qr";
  else if (al & Qt::AlignHCenter) s += "\\qc";
  else if (al & Qt::AlignJustify) s += "\\qj";
  for (const auto& t : b.tabPositions()) {
    if (t.type == QTextOption::RightTab) s += "\\tqr";
    else if (t.type == QTextOption::CenterTab) s += "\\tqc";
    else if (t.type == QTextOption::DelimiterTab) s += "\\tqdec";
    s += "\\tx" + std::to_string(li + std::lround(t.position / kPxPorTwip));
  }
  return s;
}

std::string Escritor::Escribe(const QTextDocument& doc) {
  std::string cuerpo;
  std::string par_anterior;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    std::string par = Parrafo(b.blockFormat());
    // "\pard" is written only when the paragraph properties differ from the previous block's, so a
    // run of alike blocks shares one.
    if (par != par_anterior) {
      // A paragraph's properties come before its text; "\pard" resets the
      // character state of nothing, so the character state carries on.
      cuerpo += par;
      cuerpo += (b == doc.begin()) ? "\r\n" : " ";
      par_anterior = par;
    }
    const bool parrafos = b.blockFormat().boolProperty(kPropiedadLineasSonParrafos);
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      if (!fr.isValid()) continue;
      const QTextCharFormat f = fr.charFormat();
      const QStringList anclas = f.anchorNames();
      // Bookmark start and end are written together before the fragment's text.
      for (const auto& a : anclas) {
        std::string n;
        Texto(n, a, false);
        cuerpo += "{\\*\\bkmkstart " + n + "}{\\*\\bkmkend " + n + "}";
      }
      // In a block of several paragraphs a line break ends one, its
      // format that paragraph's mark.
      const QString texto = fr.text();
      qsizetype ini = 0;
      // Only blocks marked as grouped split at line separators; elsewhere Texto writes a separator
      // as "\line".
      for (;;) {
        const qsizetype fin =
            parrafos ? texto.indexOf(QChar::LineSeparator, ini) : qsizetype{-1};
        std::string t;
        Texto(t, fin < 0 ? texto.mid(ini) : texto.mid(ini, fin - ini), !anclas.isEmpty());
        if (!t.empty()) {
          Cambia(cuerpo, Estado(f));
          cuerpo += t;
        }
        if (fin < 0) break;
        Cambia(cuerpo, Estado(f));
        cuerpo += "\\par\r\n";
        ini = fin + 1;
      }
    }
    // The paragraph mark's own format: it sets the height of an empty
    // paragraph (the builder's "\\up0\\fs20 \\par").
    Cambia(cuerpo, Estado(b.charFormat()));
    cuerpo += "\\par\r\n";
  }
  // "\deff0" makes font 0, Arial, the default; the Symbol entry uses charset 2, every other font
  // charset 0.
  std::string cab = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082{\\fonttbl ";
  for (size_t i = 0; i < fuentes_.size(); ++i) {
    std::string nombre;
    Texto(nombre, fuentes_[i], false);
    const bool simbolo = fuentes_[i] == QLatin1String("Symbol");
    cab += "{\\f" + std::to_string(i) + (simbolo ? "\\froman\\fprq2\\fcharset2 " : "\\fswiss\\fprq2\\fcharset0 ") +
           nombre + ";}";
  }
  cab += "}{\\colortbl ;";
  for (QRgb c : colores_)
    cab += "\\red" + std::to_string(qRed(c)) + "\\green" + std::to_string(qGreen(c)) + "\\blue" +
           std::to_string(qBlue(c)) + ";";
  cab += "}\\viewkind4\\uc1";
  return cab + cuerpo + "}\r\n";
}

}  // namespace

// A new Escritor for each call, so its tables and character state never carry over from one
// document to the next.
std::string EscribeRtf(const QTextDocument& doc) { return Escritor().Escribe(doc); }

}  // namespace zv
