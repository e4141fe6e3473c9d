#pragma once
// Dimension lines of the sketches: which length a dimension box measures,
// drawn as a drafter draws it (the line between the two ends it measures,
// a short oblique tick across each end) with, where the box cannot stand
// on the line itself, a one-letter name beside the line that the box's own
// caption repeats.
//
// A dimension line belongs to its box: its three lines are the control
// array "Cota" + the box's name (indices 3i, 3i + 1, 3i + 2 for box index i;
// 0..2 for a box outside an array), of kind "Line" inside the sketch's
// container; its letter is the label "Cota" + name + "Letra" (index i). The
// lines and the letter are drawing, never data: the element data file keeps
// no line or label, and no check reads them.
#include <cstdint>
#include <string>

#include "core/formulario.h"

namespace zv {

// Where the letter stands on the screen, beside the line's middle.
enum class LadoCota { Izquierda, Derecha, Arriba, Abajo };

struct EstiloCota {
  std::string letra;  // none: the box beside the line names it
  LadoCota lado = LadoCota::Izquierda;
  // The letter again on the left of the box, for a box that cannot stand
  // beside its line (the label "Cota" + name + "LetraCaja", index i).
  bool letra_junto_a_caja = false;
  std::uint32_t color = 0x000000;  // 0x00BBGGRR
};

// Creates (the first time) or moves the dimension line of `caja` inside the
// sketch container `lienzo`, from (x1, y1) to (x2, y2) twips of that
// container. Its visibility follows the box's. Returns the line itself.
Control& DibujaCota(Formulario& f, const std::string& lienzo, const Control& caja, int x1, int y1,
                    int x2, int y2, const EstiloCota& estilo = {});

// The dimension line of `caja` (nullptr when it has none) and its letter.
Control* CotaDe(Formulario& f, const Control& caja);
const Control* CotaDe(const Formulario& f, const Control& caja);
const Control* LetraDeCota(const Formulario& f, const Control& caja);
const Control* LetraJuntoACaja(const Formulario& f, const Control& caja);

// Every dimension line and letter shown as its box is: called after a
// layout routine shows or hides boxes.
void MuestraCotas(Formulario& f);

}  // namespace zv
