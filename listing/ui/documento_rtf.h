#pragma once
// Between our RTF reader's paragraphs and a QTextDocument (to show, edit and
// print), and from a QTextDocument back to RTF (to save an edited listing).
#include <QTextDocument>
#include <QTextCursor>
#include <QTextFormat>
#include <string>
#include <vector>

#include "listing/lector_rtf.h"

namespace zv {

// Layout units of the document per twip (96 per inch, the unit in which
// QTextDocument lays out margins and tab stops).
inline constexpr double kPxPorTwip = 96.0 / 1440.0;

// The char-format property holding an RTF baseline raise in points, so that
// the writer gives back exactly what was read.
inline constexpr int kPropiedadSubida = QTextFormat::UserProperty + 1;

// The block property marking a block whose line breaks are paragraph
// breaks (see AnadeParrafos): the writer gives each back as "\par".
inline constexpr int kPropiedadLineasSonParrafos = QTextFormat::UserProperty + 2;

// Consecutive paragraphs laid out alike share one block, a line each, up to
// this many: Qt keeps a layout of about half a kilobyte per block, most of
// the memory a large work's general listing took. Few, because Qt measures
// every tab against the rest of its block (a block's layout grows with the
// square of its length) and an edit lays its whole block out again.
inline constexpr int kParrafosPorBloque = 8;

// Where the next paragraph goes: the document's end, and whether it may
// join the last block.
struct ContinuacionDocumento {
  bool agrupa = true;  // false: a block per paragraph
  bool primero = true;  // the document's first, empty block is still to fill
  int parrafos = 0;  // in the last block; 0 when it takes no more
  ParrafoRtf ultimo;  // the last paragraph's layout and mark (no text)
  bool sigue_en_linea = false;  // the next paragraph may take the next line
};

// Replaces the document's content.
void RellenaDocumento(QTextDocument& doc, const DocumentoRtf& rtf, bool agrupa = true);
// The same in parts: PreparaDocumento empties the document, then each
// AnadeParrafos appends at c, the document's end. A paragraph joins the
// last block where it shows exactly as a block of its own would: the same
// indents, tabs and alignment, no first-line indent or justification, no
// line break of its own, and the paragraph before it not empty and ending
// in text of its mark's format (the break carries the mark into that line).
void PreparaDocumento(QTextDocument& doc);
void AnadeParrafos(QTextCursor& c, const std::vector<ParrafoRtf>& parrafos,
                   ContinuacionDocumento& sigue);

// The document as RTF in the shape our builder writes (Windows-1252, CR LF
// between lines, the builder's font and colour tables first), readable by
// LeeRtf and by word processors.
std::string EscribeRtf(const QTextDocument& doc);

}  // namespace zv
