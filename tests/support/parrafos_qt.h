#pragma once
// Paragraphs of a shown listing. Paragraphs laid out alike share a block, a
// line each, so a test that means "the nth paragraph" or "the paragraph at
// the cursor" asks these rather than the document's blocks.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace zv::prueba {

// The paragraph around a cursor.
inline QString ParrafoEn(const QTextCursor& c) {
  const QString t = c.block().text();
  const int p = c.positionInBlock();
  const int ini = p == 0 ? 0 : static_cast<int>(t.lastIndexOf(QChar::LineSeparator, p - 1)) + 1;
  int fin = static_cast<int>(t.indexOf(QChar::LineSeparator, p));
  if (fin < 0) fin = static_cast<int>(t.size());
  return t.mid(ini, fin - ini);
}

// Where paragraph n (from 0) starts; -1 when there is none.
inline int InicioParrafo(const QTextDocument& d, int n) {
  const QString t = d.toPlainText();  // every paragraph break a '\n'
  int pos = 0;
  for (int k = 0; k < n; ++k) {
    pos = static_cast<int>(t.indexOf('\n', pos));
    if (pos < 0) return -1;
    ++pos;
  }
  return pos;
}

// Where paragraph n ends (before its break); -1 when there is none.
inline int FinParrafo(const QTextDocument& d, int n) {
  const int ini = InicioParrafo(d, n);
  if (ini < 0) return -1;
  const QString t = d.toPlainText();
  const int fin = static_cast<int>(t.indexOf('\n', ini));
  return fin < 0 ? static_cast<int>(t.size()) : fin;
}

inline QString Parrafo(const QTextDocument& d, int n) {
  const int pos = InicioParrafo(d, n);
  if (pos < 0) return {};
  QTextCursor c(d.findBlock(pos));
  c.setPosition(pos);
  return ParrafoEn(c);
}

// The number (from 0) of the paragraph holding a cursor.
inline int NumeroParrafo(const QTextCursor& c) {
  return static_cast<int>(c.document()->toPlainText().left(c.position()).count('\n'));
}

// The paragraph at the top of an editor's view.
inline QString PrimerParrafoVisible(const QTextEdit* ed) {
  return ParrafoEn(ed->cursorForPosition(QPoint(ed->viewport()->width() / 2, 3)));
}

}  // namespace zv::prueba
