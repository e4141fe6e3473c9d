#pragma once
// The elevation sketch of the beam windows (the continuous beam today; the
// steel, timber, deep-beam and rehabilitation beams and Talmor's deflection
// window configure it through VariantesEsquema): one span between two columns with
// the load diagram above it, the bar groups as lines along it, the stirrup
// zones below it and a cross-section with its stirrup legs. The sketch
// declares its controls on the window model (inside the picture box
// PctViga, positions in twips), keeps them in step with the values through
// its handlers, and gives the painter a list of primitives; the input boxes
// are ordinary model controls that a view places by their geometry.
//
//   EsquemaViga esquema(variantes);
//   esquema.Declara(f);            // after the window's own combos
//   ... f["CmTramos"].FijaListIndex(2);   // the sketch follows
//   for (const Primitiva& p : Primitivas(f)) paint(p);
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/formulario.h"

namespace zv {

// A colour as the controls hold it: red in the low byte.
constexpr std::uint32_t Rgb(int r, int g, int b) {
  return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
         (static_cast<std::uint32_t>(b) << 16);
}

// What a state of an end box (ChVigIzq / ChVigDer) means for the drawing.
// Voladizo draws the cantilever group; VoladizoContinuo adds the load block
// and line of the next span beyond it, Continuacion draws only those.
enum class FinViga { Libre, Continua, Voladizo, VoladizoContinuo, Continuacion };

// How much of the beam's own cross-section the sketch shows.
enum class SeccionEsquema { Armada, Contorno, Ninguna };

// Twips of the design layout.
inline constexpr int kAnchoPctViga = 8820;
inline constexpr int kAltoPctViga = 7560;
// The canvas of Talmor's deflection window (VarianteSeccFlecha).
inline constexpr int kAnchoPctVigaFlecha = 9180;
inline constexpr int kAltoPctVigaFlecha = 6660;

// How the end moments of the span are given.
enum class MomentosExtremo {
  // In the frames FrmEsfi / FrmEsfd, while ChkEsf is ticked.
  Dados,
  // At each support: the box PtP(5) / PtP(6) with TxtQ(7) / TxtQ(8) and the
  // symbol PctMtoI / PctMtoD, shown unless that end is a cantilever; an end
  // where the beam stops carries no moment, so it reads "0".
  EnApoyos,
  // None: the frame gives the end moments, so the sketch creates no moment
  // frame, box or tick (FrmEsfi, FrmEsfd, TxtQ 7 and 8, ChkEsf).
  Ninguno
};

// Where the beam windows differ.
struct VariantesEsquema {
  // Meaning of the states 0, 1, 2 of the end boxes.
  FinViga estados[3] = {FinViga::Libre, FinViga::Continua, FinViga::Voladizo};
  // Check the segment lengths on every Change of a TxCota box instead of
  // on leaving it (and on Enter).
  bool comprueba_en_cambio = false;
  // Text of a length the check writes back (default: general format).
  std::function<std::string(double)> formato_longitud;
  // Smallest section width and depth (cm) a box keeps on losing focus.
  int ancho_minimo = 15, canto_minimo = 15;
  // Most two-leg stirrups drawn across the section.
  int cercos_dibujados = 4;
  // A user's click that would untick an end box turns it grey first; off,
  // clicks toggle 0 and 1 and the grey state comes only from code.
  bool gris_al_pulsar = true;
  // The cantilever carries top bars and a section box of its own.
  bool voladizo_armado = true;
  // Bars, stirrups and the transverse check belong to Armada; Contorno keeps
  // the outline with its size boxes; Ninguna hides the section (a rolled
  // profile chosen elsewhere).
  SeccionEsquema seccion = SeccionEsquema::Armada;
  // Lays the segments out and scales the blocks by DisponeTramos /
  // EscalaBloques and the window's own outline, instead of the continuous
  // concrete beam's rounded rule.
  bool disposicion_exacta = false;
  // With disposicion_exacta: the deep beam's stretch rule (DisponeTramos).
  bool regla_pared = false;
  // The share of the span below which a segment is drawn at that share.
  double tramo_minimo = 0.1;
  // A segment list with no chosen item leaves the drawing as it is (off:
  // drawn as one segment).
  bool tramos_sin_eleccion_quietos = false;
  // A continuing end (Continua) still shows the cantilever's bar line
  // LnAv(9) / LnAv(10), which runs on into the next span.
  bool barra_en_continuidad = false;
  // The column boxes whose sizes across the beam the transverse-bending
  // check compares with the width.
  int pilares_transversales[2] = {2, 3};
  // Runs after every layout of the segments (the deep beam's q2 follows q1).
  std::function<void(Formulario&)> tras_tramos;
  // Offset of the whole drawing from the component's design (twips).
  int desplazamiento_x = 0, desplazamiento_y = 0;
  // The column size boxes canto pilar (txtPil 0, 1) are offered.
  bool cantos_pilar = true;
  // Name of the right column box (the steel beam's files spell it ChPilder).
  const char* nombre_pilar_derecho = "ChPilDer";
  // Size of the canvas PctViga (twips). A canvas other than the design's
  // pulls back inside it the boxes that the offset pushed past its right
  // edge.
  int ancho_lienzo = kAnchoPctViga, alto_lienzo = kAltoPctViga;
  // A continuous end shows the cantilever's length box (TxCota 0, 4) as the
  // neighbour span's, where the check takes the support's continuity from
  // the statics of the spans it knows.
  bool vano_vecino_visible = false;
  // The transverse bending inputs (UCframeT, ChTrans, TxCota 5 and 6).
  bool flexion_transversal = true;
  // The resulting bar lengths (TxLv boxes and their note).
  bool longitudes_barras = true;
  // The reinforcement controls exist: bar ticks and pickers (ChArV,
  // UCArVig), bar lengths (TxLv), stirrups (UCArCer) and the stirrups'
  // transverse results (txtCort, LbFlexTrans). Off, the sketch creates none
  // of them, so a window's data file never holds them; with
  // SeccionEsquema::Ninguna the section boxes TextDviga are not created
  // either.
  bool controles_armado = true;
  // The column widths and cantilever sections (txtPil 2..7) exist.
  bool anchos_pilar = true;
  MomentosExtremo momentos = MomentosExtremo::Dados;
  // Design text of the end moments TxtQ(7), TxtQ(8).
  const char* momento_defecto = "2.1";
  // The load captions, point loads and stretch lengths over the span keep
  // clear of the cantilevers' tip loads and length boxes (laid out again
  // when an end changes).
  bool aparta_de_voladizos = false;
  // The captions of the point loads and end moments are those of their
  // load boxes, LbQ(j) for TxtQ(j), instead of LbP(1..6).
  bool rotulos_por_carga = false;
  // The unit captions the window declares for each load box, lbST(j) and
  // lbSI(j), stand right of their box and move with it.
  bool unidades_de_carga = false;
  // Widths of the load captions (q1=, P1=, M=) and of the cantilever
  // section captions (b=, h=), for the window's caption face.
  int ancho_rotulo_carga = 330, ancho_rotulo_seccion = 240;
  // The bar group of the left cantilever (the right one's is 10): 9 in the
  // continuous beam; the rehabilitation beams give it 11, for their second
  // extra bottom layer takes 9.
  int grupo_voladizo_izq = 9;
  // The second extra bottom layer of the span: group 9 with its tick
  // ChArV(9), stacked on layer 8, and its length boxes TxLv(9), TxLv(10).
  bool segunda_capa_inferior = false;
  // Shows or hides the input of bar group i where the window gives a group
  // in one of two ways (bars or a capacity); empty: UCArVig(i).
  std::function<void(Formulario&, int, bool)> muestra_grupo;
  // The window's own rule for the layer ticks (ChArV Click); empty: the
  // continuous beam's.
  std::function<void(Formulario&, int)> clic_capa;
};

// The steel and timber beam windows' sketches; each window passes its
// variant to EsquemaViga and declares it after its own controls.
// The continuous concrete beam's: the neighbour span shown at a continuous
// end.
VariantesEsquema VarianteVigaHormigon();
VariantesEsquema VarianteVigaMetalica();
VariantesEsquema VarianteVigaMadera();
// The regular timber beam: the end boxes set by the plan scheme (0 the end
// mark, 1 nothing, 2 the cantilever, never grey), the section outline, no
// bars, stirrups or given end moments (the frame gives them), the columns
// below and above each end, lengths checked on leaving a box (and on
// Enter) and written back with a point, sections and columns of 15 cm at
// least, segments drawn at 0.18 of the span at least.
VariantesEsquema VarianteVigaRegMadera();
// The deep beam: continuity boxes that toggle 0 and 1 (the neighbour span or
// the free end), the section outline with its size boxes (15 cm at least),
// column depths, lengths checked on every change, no bars or stirrups.
VariantesEsquema VarianteVigaPared();
// Talmor's deflection window: the span band at 1290, the end moments at
// the supports, no transverse bending and no bar lengths.
VariantesEsquema VarianteSeccFlecha();
// The existing concrete beam: the continuous beam's rules (end states, grey
// on a click, lengths checked on leaving a box and on Enter, 15 cm minima,
// the section outline at most 3.5 : 1), segments laid out exactly with 10 %
// of the span at least, the left cantilever's bars as group 11 and a second
// extra bottom layer 9. The window adds which input of a group shows and
// its layer rule (muestra_grupo, clic_capa).
VariantesEsquema VarianteVigaRh();

// Whether a beam check reads the sketch's box `c` under the window's
// options, its end boxes stating free, continuous or cantilever (0, 1, 2):
// not a stretch's load, point load or length that the load option leaves
// out, a tip load at an end that is no cantilever, a length beyond a free
// end, a given moment in its frame without its box ticked, nor the slab
// spans without transverse bending ticked. What it does not read is no
// input: never refused, never a result.
bool CajaLeidaEsquemaViga(const Formulario& f, const Control& c);
// Whether the beam's end moments are given (its shown tick ChkEsf): they
// stand for the ends, which read free whatever a file put in their boxes.
// A regular beam's hidden tick is no such tick.
bool MomentosDadosEsquemaViga(const Formulario& f);

// A continuous beam's cantilever's own width and depth (txtPil 4 to 7),
// which no beam check reads: the root's bending and shear and the tip's
// deflection are the beam's section's. (A regular beam's boxes of the same
// name are its frame's columns.)
inline bool SeccionVoladizoViga(const Control& c) {
  return c.Name() == "txtPil" && c.Index() >= 4;
}
// Those boxes, shown with a cantilever as the sketch lays it out, take no
// typing.
void BloqueaSeccionVoladizoViga(Formulario& f);

class EsquemaViga {
 public:
  explicit EsquemaViga(VariantesEsquema v = {});
  EsquemaViga(const EsquemaViga&) = delete;
  EsquemaViga& operator=(const EsquemaViga&) = delete;

  // Creates the sketch's controls (CmTramos included) with their design
  // geometry and defaults, and attaches its handlers. A control the window
  // declared already (name and index) is taken as it stands, its place in
  // the data file, text, value and range included: the sketch only puts it
  // on PctViga at its design place.
  void Declara(Formulario& f);
  // The bar colours in use / not in use (taken from LnAv(1), LnAv(2) at load).
  void TomaColores(Formulario& f);

  // The rules, callable directly (the handlers run them).
  void CmTramos_Click(Formulario& f);
  void AlturasCargas(Formulario& f);
  void CompruebaLongitudes(Formulario& f, int indice_editado);
  void ExtremoClick(Formulario& f, bool izquierdo);
  // The sketch of one end drawn as end state `estado` (the end box's
  // values), whatever the box holds: a window whose options rule an end
  // shows it so after a stored element was read, leaving the stored value
  // as it was and proposing nothing.
  void MuestraExtremo(Formulario& f, bool izquierdo, int estado);
  // After a pick, with the end moments given (ChkEsf): both ends drawn free,
  // as the tick leaves them, whatever a file put in their hidden boxes.
  void ExtremosConMomentosDados(Formulario& f);
  void ChkEsf_Click(Formulario& f);
  void ChArV_Click(Formulario& f, int i);
  void PilarArriba(Formulario& f, bool izquierdo);
  void SimboloApoyo(Formulario& f, int i);
  void SeccionCambia(Formulario& f);
  void SeccionMinima(Formulario& f, int i);
  void DibujaCercos(Formulario& f);

 private:
  bool Continuaciones() const;
  void AjustaVariante(Formulario& f);
  // The drawing of ExtremoClick for state `estado`, `anterior` the state
  // the end had before (a change proposes the neighbour span).
  void DibujaExtremo(Formulario& f, bool izquierdo, int estado, int anterior);
  void DisponeExacta(Formulario& f);
  void EscalaExacta(Formulario& f);

  VariantesEsquema v_;
  int previo_[2] = {0, 0};
  int guardado_[2] = {1, 1};
  bool ocupado_[2] = {false, false};
  bool ocupado_longitudes_ = false;
  double previas_[3] = {0, 0, 0};
  std::uint32_t color_uso_ = 0x808080, color_sin_uso_ = 0xB0C0B4;
};

// A drawing primitive in twips on PctViga; colours as classic RGB values
// (red in the lowest byte).
struct Primitiva {
  enum Tipo { Rectangulo, Linea, Triangulo } tipo = Rectangulo;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // rectangle: left, top, right, bottom
  std::uint32_t relleno = 0, borde = 0;
  bool con_relleno = false;
  int grosor = 1;  // pixels of the classic border width
  bool discontinua = false;  // a dashed line (border style 2)
  // A rectangle's hatch in the classic fill styles, drawn in its border
  // colour over the fill: 1 none, 0 solid, 2 horizontal, 3 vertical,
  // 4 upward diagonal, 5 downward diagonal, 6 cross, 7 diagonal cross.
  int FillStyle = 1;
};
// The visible shapes, lines and support symbols of the sketch, in drawing
// order (later ones on top).
std::vector<Primitiva> Primitivas(const Formulario& f);

// Whether the beam's optional bar layer `i` counts: its tick and every
// inner tick of its stack (1-2-3 over the left support, 4-5-6 over the
// right one, 8-9 in the span) ticked. An outer tick hides while an inner
// one is unticked, and a hidden tick is no input, whatever a file holds.
bool CapaMarcada(const Formulario& f, int i);

}  // namespace zv
