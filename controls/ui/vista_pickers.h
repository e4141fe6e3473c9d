#pragma once
// Qt widgets of the pickers, bound to their model controls. Each widget
// shows the picker's row of labels, opens its lists over the row and its
// editing boxes over the labels, and hands every user action to the model
// (controls/pickers.h); a change of the model, by the user or by code,
// shows at once.
//
//   RegistraVistasPickers();          // once, before the first element view
//   VistaVigMet v(form);               // then Enlaza("UCPerfil1") gives the widget
#include <QWidget>

namespace zv {

// Registers the picker models (RegistraPickers) and the widget factories of
// the kinds "UCNumDiam", "UCNumDiamSep", "UCNumDiamSep2", "UCMallazo",
// "UCZapatas" and "UCPerfil". Idempotent.
void RegistraVistasPickers();

// Draws the sketch of a section into r: one profile or a pair joined by
// plates of the catalogue series serie (0 UPN … 5 HEM), or, for any other
// series, a general section with its depth and width dimensions.
void DibujaSeccion(class QPainter& p, const QRect& r, int serie, bool doble);

}  // namespace zv
