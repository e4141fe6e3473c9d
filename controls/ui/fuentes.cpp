/*
 * Translates between stored typeface descriptions and Qt fonts. FamiliaFuente swaps the listed
 * classic names for the interface family. TextoSimbolo rewrites symbol-typeface characters into
 * Unicode one by one. FuenteDeTexto parses the semicolon-separated text over a base font, and
 * TextoDeFuente writes all six fields back with -1/0 flags.
 */
#include "controls/ui/fuentes.h"

#include "core/simbolo.h"
#include "core/ui/fuente_interfaz.h"

#include <QFontDatabase>
#include <QStringList>

namespace zv {

QString FamiliaFuente(const QString& nombre) {
  static const QStringList clasicas = {"MS Sans Serif", "Microsoft Sans Serif", "Arial",
                                       "Symbol", "MS Shell Dlg", "MS Shell Dlg 2"};
  for (const auto& c : clasicas) {
    // Case is ignored, so "arial" matches too.
    if (nombre.compare(c, Qt::CaseInsensitive) == 0) return FamiliaInterfaz();
  }
  return nombre;
}

bool EsFuenteSimbolo(const QString& nombre) {
  return nombre.compare("Symbol", Qt::CaseInsensitive) == 0;
}

namespace {

// Unicode of the symbol typeface's positions 0x20..0xFF (0 where the
// position is the same character as in Latin-1 or holds nothing).
char16_t Simbolo(char16_t c) {
  // Plain text keeps its own character where the font maps it to itself.
  if (c < 0x20 || c >= 0x100) return 0;
  char32_t u = SimboloAUnicode(static_cast<unsigned char>(c));
  // Returning 0 when the mapping gives the same character tells TextoSimbolo to keep it.
  return u == c ? 0 : static_cast<char16_t>(u);
}

}  // namespace

QString TextoSimbolo(const QString& texto) {
  QString r = texto;
  for (auto& ch : r) {
    if (char16_t u = Simbolo(ch.unicode())) ch = QChar(u);
  }
  return r;
}

QFont FuenteDeTexto(const QString& texto, const QFont& base) {
  QFont f = base;
  const QStringList p = texto.split(';');
  auto flag = [&](int i, bool actual) {
    // A missing or blank field keeps the current value, so "Arial;10" keeps the base's bold. The
    // values -1, 1 or true (any case) set the flag; any other text clears it.
    if (p.size() <= i || p[i].trimmed().isEmpty()) return actual;
    const QString v = p[i].trimmed();
    return v == "-1" || v.compare("true", Qt::CaseInsensitive) == 0 || v == "1";
  };
  if (!p.isEmpty() && !p[0].trimmed().isEmpty()) f.setFamily(FamiliaFuente(p[0].trimmed()));
  if (p.size() > 1) {
    bool ok = false;
    // A comma decimal is accepted: "10,5" becomes 10.5. Text that does not parse, or a size
    // outside (0, 1000), keeps the base size.
    const double s = QString(p[1]).replace(',', '.').trimmed().toDouble(&ok);
    if (ok && s > 0 && s < 1000) f.setPointSizeF(s);
  }
  f.setBold(flag(2, f.bold()));
  f.setItalic(flag(3, f.italic()));
  f.setUnderline(flag(4, f.underline()));
  f.setStrikeOut(flag(5, f.strikeOut()));
  return f;
}

QString TextoDeFuente(const QFont& f, const QString& nombre) {
  auto b = [](bool v) { return QString(v ? "-1" : "0"); };
  // An empty nombre writes the font's own family.
  return QStringLiteral("%1;%2;%3;%4;%5;%6")
      .arg(nombre.isEmpty() ? f.family() : nombre)
      .arg(f.pointSizeF())
      .arg(b(f.bold()), b(f.italic()), b(f.underline()), b(f.strikeOut()));
}

}  // namespace zv
