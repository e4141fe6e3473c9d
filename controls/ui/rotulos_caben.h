#pragma once
// Captions cut by their control: the window layouts were drawn in twips for
// a narrow 8-point face, so a wider face or size cuts labels, options and
// frame captions silently. This finds them, for a test over every window.
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

namespace zv {

struct RotuloCortado {
  QString control;  // the control's name in its window
  QString texto;
  int necesita = 0;  // pixels the text needs (width, or height when it wraps)
  int cabe = 0;      // pixels the control gives it
};

// Every caption shown in the window (labels, check boxes, options, group
// and drawn frame captions, drawn button captions, combo items) that does
// not fit its control. Hidden controls are left out: they are laid out for
// the state that shows them. With `paneles`, the controls of a hidden panel
// (the safety-coefficient panel, a data picture the window swaps in) count
// as shown when they themselves are not hidden.
std::vector<RotuloCortado> RotulosCortados(const QWidget& ventana, bool paneles = false);

// The text of a line box (a result box) when it does not fit the room the
// box gives it inside its frame and margins: the user reads "),000778" for
// "-0,000778". Nothing for a box that is no line box or whose text fits.
std::optional<RotuloCortado> TextoCajaCortado(const QWidget& caja);

}  // namespace zv
