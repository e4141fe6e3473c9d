#pragma once
// The plan scheme on its host windows (the concrete, timber and
// rehabilitation regular beams carry the same control names): the span
// lists, the nine beams to choose and the dimension boxes of the plan, and
// the enclosure box, declared once; one pass of the scheme model
// (controls/esquema_portico.h) written into the host's elevation and load
// boxes. The frames it is placed in ("Frame1" the lists, "H" the plan,
// "Frame3" the enclosure) come first; the host calls Pasa from its handlers:
//
//   PlanoPortico::DeclaraMarcos(f);  // in Frm1, before the elevation sketch
//   PlanoPortico plano(VariantePlanoPortico{});
//   plano.DeclaraListas(f);   // cmbTrPort, cmbTrForj in Frame1
//   plano.Declara(f);         // optViga, txtCotHz, txtCotVert, TxtQ(7)
//   f.On("optViga", Evento::Click, [&] { plano.Pasa(f, perm, var); });
#include <cstdint>
#include <functional>

#include "controls/esquema_portico.h"
#include "core/formulario.h"

namespace zv {

class EsquemaViga;

// The canvas in "H" on which the plan is drawn (shapes and lines, painted
// by controls/ui/lienzo_formas.h) and on which its boxes and choices stand.
inline constexpr const char* kLienzoPlano = "LzPlano";

// Where the hosts' plans differ.
struct VariantePlanoPortico {
  // The last portal-span box stands this much further right (twips).
  int desplaza_cot_hz4 = 0;
  // Colour of the slab areas (light grey; light orange on a timber floor).
  std::uint32_t color_forjado = 0xE0E0E0;
};

class PlanoPortico {
 public:
  explicit PlanoPortico(VariantePlanoPortico v = {}) : v_(v) {}
  PlanoPortico(const PlanoPortico&) = delete;
  PlanoPortico& operator=(const PlanoPortico&) = delete;

  // Frame1, H and Frame3 in the host's beam frame "Frm1", below the
  // elevation sketch PctViga; before the sketch is declared, whose enclosure
  // box TxtQ(7) moves into Frame3.
  static void DeclaraMarcos(Formulario& f);
  // "Nº tramos pórtico" and "Nº tramos forjado" with their lists (LbEsq 0..2).
  void DeclaraListas(Formulario& f) const;
  // The plan in "H": its drawing, beams to choose and dimension boxes on
  // the canvas kLienzoPlano; and the enclosure in "Frame3" (TxtQ(7),
  // created by the elevation sketch, moves there).
  void Declara(Formulario& f) const;

  // One pass on the host: the choice corrected, the elevation's span, ends
  // and slab spans, and (not while the host is being filled) the derived
  // loads in TxtQ(1..3), (5), (6) with two decimals. The floor's area loads
  // (t/m2) are the host's. A pass that a box it writes starts again does
  // nothing.
  void Pasa(Formulario& f, double carga_perm, double carga_var);

  // The pass right after a stored element loads. A stored value beyond what
  // a number holds leaves the plan and elevation as stored (false) instead
  // of reaching the error window: Calculate refuses that box by name before
  // its own pass.
  bool PasaTrasCargar(Formulario& f, double carga_perm, double carga_var);

  // The last pass (what the plan shows).
  const ResultadoEsquemaPortico& Plano() const { return plano_; }

  // The drawing after a complete pass: the covering panels placed by the
  // counts (and the boxes and choices they exclude hidden), the slab edges
  // and cantilevers shown or moved, the slab edge dotted where the portal
  // continues, and the chosen beam's colours.
  void DibujaPlano(Formulario& f, const ResultadoEsquemaPortico& p) const;

 private:
  void DeclaraDibujo(Formulario& f) const;
  VariantePlanoPortico v_;
  ResultadoEsquemaPortico plano_;
  bool en_pasada_ = false;
};

// The handlers every host wires alike on its elevation sketch `esquema`
// (after its own CmbPlanta and txtPil ones): the line loads TxtQ(1..3)
// resize the load blocks and the enclosure TxtQ(7), the beam choice, the
// plan's dimensions and the span lists call the host's pass `pasa`; the
// end boxes draw the end state as the continuous beam does, without the
// cantilever sections the hosts have not.
void AtiendeEsquemaPortico(Formulario& f, EsquemaViga& esquema, std::function<void()> pasa);

}  // namespace zv
