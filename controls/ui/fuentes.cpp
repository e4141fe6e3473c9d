#include "controls/ui/fuentes.h"

#include <QFontDatabase>
#include <QStringList>

namespace zv {

QString FamiliaFuente(const QString& nombre) {
  static const QStringList clasicas = {"MS Sans Serif", "Microsoft Sans Serif", "Arial",
                                       "Symbol", "MS Shell Dlg", "MS Shell Dlg 2"};
  for (const auto& c : clasicas) {
    if (nombre.compare(c, Qt::CaseInsensitive) == 0) {
      if (QFontDatabase::families().contains("Liberation Sans")) return "Liberation Sans";
      return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }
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
  static const char16_t bajo[0x60] = {
      // 0x20
      0, 0, 0x2200, 0, 0x2203, 0, 0, 0x220B, 0, 0, 0x2217, 0, 0, 0x2212, 0, 0,
      // 0x30
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      // 0x40
      0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1,
      0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
      // 0x50
      0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0,
      0x2234, 0, 0x22A5, 0,
      // 0x60
      0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5,
      0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,
      // 0x70
      0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0,
      0, 0, 0x223C, 0};
  static const char16_t alto[0x60] = {
      // 0xA0
      0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660,
      0x2194, 0x2190, 0x2191, 0x2192, 0x2193,
      // 0xB0
      0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261,
      0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5,
      // 0xC0
      0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287,
      0x2284, 0x2282, 0x2286, 0x2208, 0x2209,
      // 0xD0
      0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228,
      0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,
      // 0xE0
      0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2,
      0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA,
      // 0xF0
      0, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6,
      0x23AB, 0x23AC, 0x23AD, 0};
  if (c >= 0x20 && c < 0x80) return bajo[c - 0x20];
  if (c >= 0xA0 && c < 0x100) return alto[c - 0xA0];
  return 0;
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
    if (p.size() <= i || p[i].trimmed().isEmpty()) return actual;
    const QString v = p[i].trimmed();
    return v == "-1" || v.compare("true", Qt::CaseInsensitive) == 0 || v == "1";
  };
  if (!p.isEmpty() && !p[0].trimmed().isEmpty()) f.setFamily(FamiliaFuente(p[0].trimmed()));
  if (p.size() > 1) {
    bool ok = false;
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
  return QStringLiteral("%1;%2;%3;%4;%5;%6")
      .arg(nombre.isEmpty() ? f.family() : nombre)
      .arg(f.pointSizeF())
      .arg(b(f.bold()), b(f.italic()), b(f.underline()), b(f.strikeOut()));
}

}  // namespace zv
