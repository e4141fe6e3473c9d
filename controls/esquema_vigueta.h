#pragma once
// The elevation sketch of the floor-joist windows (timber and steel joists
// and purlins): the joist between its supports with the loads per joist,
// the point load and the span, and at each end a supporting beam, the joist
// running on, or a cantilever with its length and tip load. Declared on the
// window model inside the picture PctViga (drawn by the beam sketch's
// painter: its shapes and lines), with the end boxes' rule and the rule
// that keeps the point load on the span.
//
//   EsquemaVigueta esquema;
//   esquema.Declara(f, "Frm1", {120, 3960, 8880, 3600}, {.secciones = true});
//   f["ChVigIzq"].FijaValue(1);   // the left cantilever shows
#include "core/formulario.h"

namespace zv {

struct CargasPlanta;

struct OpcionesEsquemaVigueta {
  // The widths of the supporting beams txtPil(0), txtPil(1) and the joist's
  // section TextDviga(0), TextDviga(1) (b, h in cm) stand on the sketch.
  bool secciones = false;
};

class EsquemaVigueta {
 public:
  // Creates PctViga in `marco` and its controls: TxtQ(0..4) with their unit
  // labels lbST, lbSI and factors LbQSI (".01" for kg and kg/m, "10" for t),
  // TxCota(0..3) (a, L, left and right cantilever), ChVigIzq, ChVigDer
  // (both 1) and the end shapes; attaches the end boxes' and the lengths'
  // handlers.
  void Declara(Formulario& f, const std::string& marco, Formulario::Caja caja,
               const OpcionesEsquemaVigueta& o = {});
  // An end box's state: 0 on a supporting beam, 1 cantilever (its length,
  // tip load and dimension line show), 2 the joist runs on. A click that
  // arrives while the same end's rule runs is ignored.
  void Extremo_Click(Formulario& f, bool izquierdo);
  // The point load never stands beyond the span: a distance past it
  // lengthens the span, a shorter span pulls the distance back.
  static void TxCota_Change(Formulario& f, int i);

 private:
  bool ocupado_[2] = {false, false};
};

// What tells the joist windows' situation pictures apart.
struct OpcionesSituacionVigueta {
  // A double span (OpTramo 6 and 7, beside the isolated one) and so four
  // adjacent-span boxes instead of two.
  bool tramo_doble = false;
  // The captions of OpFlexLat(0..2).
  const char* flexion[3] = {};
  // The adjacent span's default length (m).
  const char* cota_adyacente = "";
};

// Creates in `marco` the lateral bending picture PctFlexLat with OpFlexLat
// (0..2) and the span situation picture PctPosTramo with OpTramo (5 isolated,
// 0..4 continuous), lblTramo and the adjacent spans PctCotaTrAdy/TxTrAd
// (hidden), in the order the windows' files and tab order expect.
void DeclaraSituacionVigueta(Formulario& f, const std::string& marco,
                             const OpcionesSituacionVigueta& o);

// The floor's permanent and variable loads (t/m2) as loads per joist TxtQ(1),
// TxtQ(2) (kg/m), by the spacing txtForj(1) in cm; an unreadable or huge
// spacing leaves them.
void EscribeCargasVigueta(Formulario& f, const CargasPlanta& c);

}  // namespace zv
