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

// Replaces the document's content.
void RellenaDocumento(QTextDocument& doc, const DocumentoRtf& rtf);
// The same in parts: PreparaDocumento empties the document, then each
// AnadeParrafos appends at c, the document's end (`primero` true until the
// first paragraph is in: it takes the document's first, empty block).
void PreparaDocumento(QTextDocument& doc);
void AnadeParrafos(QTextCursor& c, const std::vector<ParrafoRtf>& parrafos, bool& primero);

// The document as RTF in the shape our builder writes (Windows-1252, CR LF
// between lines, the builder's font and colour tables first), readable by
// LeeRtf and by word processors.
std::string EscribeRtf(const QTextDocument& doc);

}  // namespace zv
