#pragma once
// Fonts that windows name by their classic typefaces, and the text form in
// which a control keeps its font among its design-time properties.
#include <QFont>
#include <QString>

namespace zv {

// The family to use for a stored typeface: the classic sans typefaces become
// the system sans font (Liberation Sans where installed); others stand.
QString FamiliaFuente(const QString& nombre);

// The classic symbol typeface draws its letters as Greek letters, arrows and
// mathematical signs; its captions are shown as those Unicode characters.
bool EsFuenteSimbolo(const QString& nombre);
QString TextoSimbolo(const QString& texto);

// "Name;size;bold;italic;underline;strikeout" (booleans -1/0); missing
// fields keep those of the base font.
QFont FuenteDeTexto(const QString& texto, const QFont& base);
QString TextoDeFuente(const QFont& f, const QString& nombre);

}  // namespace zv
