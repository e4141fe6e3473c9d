/*
 * Builds the joist elevation sketch inside PctViga, the two situation pictures and the writer of
 * loads per joist. Declara creates every control, attaches the end boxes' and lengths' handlers,
 * and runs Extremo_Click for both ends so the first view already matches the boxes' value 1
 * (cantilevers). Extremo_Click shows or hides each end's shapes by its state, with one reentry
 * flag per end in ocupado_. TxCota_Change keeps the point-load distance within the span, and
 * EscribeCargasVigueta scales the floor loads by the spacing box txtForj(1).
 */
#include "controls/esquema_vigueta.h"

#include <cmath>

#include "core/datos_generales.h"
#include "core/numeros.h"
#include "core/unidades.h"
#include "core/ventana_hormigon.h"

namespace zv {

namespace {

// Sketch colours (classic RGB, red in the lowest byte).
constexpr std::uint32_t kViguetaColor = 0x4080C0;      // the joist
constexpr std::uint32_t kViguetaApoyo = 0x808080;      // the supporting beams
constexpr std::uint32_t kViguetaContinua = 0x80B0D8;   // the joist beyond its support
// Black, used for every outline and line of the sketch.
constexpr std::uint32_t kViguetaCota = 0x000000;

// Creates an unindexed Shape (index -1) inside PctViga with the given fill and a black one-pixel
// outline.
Control& ViguetaForma(Formulario& f, const char* n, Formulario::Caja c, std::uint32_t color) {
  Control& s = f.CreaEn("Shape", n, -1, "PctViga", c);
  s.FijaBackColor(color).FijaForeColor(kViguetaCota);
  s.GuardaPropiedad("BorderWidth", "1");
  return s;
}
// Turns the two end points into a box whose width and height are differences, so a horizontal line
// has height 0 (900..2400 at y 1400 gives {900, 1400, 1500, 0}).
Control& ViguetaLinea(Formulario& f, const char* n, int x1, int y1, int x2, int y2) {
  Control& l = f.CreaEn("Line", n, -1, "PctViga", {x1, y1, x2 - x1, y2 - y1});
  l.FijaForeColor(kViguetaCota);
  l.GuardaPropiedad("BorderWidth", "1");
  return l;
}
// Reads the text of control `nombre`(i) as a number through LeeNumero.
double ViguetaNumero(const Formulario& f, const char* nombre, int i) {
  return LeeNumero(std::string_view(f.C(nombre, i).Text()));
}

}  // namespace

void EsquemaVigueta::Declara(Formulario& f, const std::string& marco, Formulario::Caja caja,
                             const OpcionesEsquemaVigueta& o) {
  // The container is set before the geometry, so caja's twips place PctViga within `marco`.
  f.Crea("EsquemaViga", "PctViga").FijaContainer(marco).FijaGeometria(caja.left, caja.top,
                                                                        caja.width, caja.height);
  f["PctViga"].FijaBackColor(0xFFFFFF);
  f.CreaRotulo("LbViga", -1, "PctViga", "ESQUEMA VIGUETA", 60, 60, 3000);
  f.CreaRotulo("LbSinMayorar", -1, "PctViga", "Cargas sin mayorar por vigueta", 3600, 60, 3600);

  // The joist, its continuation beyond each support and the supporting beams.
  ViguetaForma(f, "ShVigueta", {2400, 1500, 4080, 240}, kViguetaColor);
  // The left continuation spans 900..2400 and ends where the joist starts (2400 + 4080 = 6480 is
  // the joist's right end, where ShapeDer begins).
  ViguetaForma(f, "ShapeIzq", {900, 1500, 1500, 240}, kViguetaContinua);
  ViguetaLinea(f, "LineIzq", 900, 1400, 2400, 1400);
  ViguetaForma(f, "ShapeDer", {6480, 1500, 1500, 240}, kViguetaContinua);
  ViguetaLinea(f, "LineDer", 6480, 1400, 7980, 1400);
  // The support is 300 wide at 2250, centred under the joist end at 2400; its base line LiViIz
  // runs 2100..2700 at its bottom, 1740 + 420 = 2160.
  ViguetaForma(f, "ShVigIzq", {2250, 1740, 300, 420}, kViguetaApoyo);
  ViguetaLinea(f, "LiViIz", 2100, 2160, 2700, 2160);
  ViguetaForma(f, "ShVigDer", {6330, 1740, 300, 420}, kViguetaApoyo);
  ViguetaLinea(f, "LiViDe", 6180, 2160, 6780, 2160);
  // Dimension lines under each cantilever at y 2800; Extremo_Click shows them only while that end
  // is a cantilever.
  ViguetaLinea(f, "LineVi", 900, 2800, 2400, 2800);
  ViguetaLinea(f, "LineVd", 6480, 2800, 7980, 2800);

  // Loads per joist: kg and kg/m (kN, kN/m) on the span, t (kN) at the tips.
  const auto unidades = [&f](int i, int x, int y, const char* st, const char* si,
                             const char* factor) {
    // The three labels share one position: the lbST unit shows, the lbSI unit and LbQSI factor
    // start hidden.
    f.CreaRotulo("lbST", i, "PctViga", st, x, y, 600);
    f.CreaRotulo("lbSI", i, "PctViga", si, x, y, 600).FijaVisible(false);
    f.CreaRotulo("LbQSI", i, "PctViga", factor, x, y, 600).FijaVisible(false);
  };
  // The tip boxes and their units stand on their pictures PtP(1), PtP(4).
  f.CreaEn("PictureBox", "PtP", 1, "PctViga", {600, 400, 1560, 360});
  // TxtQ(3) sits 30 twips inside its picture PtP(1), which Extremo_Click hides and shows together
  // with it.
  f.CreaNumero("TxtQ", 3, "PctViga", {630, 430, 800, 285}, "0.2", -10000, 10000,
               "Carga en el extremo del voladizo izquierdo")
      .MarcaAccion();
  f.CreaEn("PictureBox", "PtP", 4, "PctViga", {6900, 400, 1560, 360});
  f.CreaNumero("TxtQ", 4, "PctViga", {6930, 430, 800, 285}, "0.2", -10000, 10000,
               "Carga en el extremo del voladizo derecho")
      .MarcaAccion();
  f.CreaRotulo("LbP", -1, "PctViga", "P=", 2520, 450, 400);
  f.CreaNumero("TxtQ", 0, "PctViga", {2940, 420, 800, 285}, "0", -1000000, 1000000, "Carga puntual")
      .MarcaAccion();
  // Each unidades index matches its TxtQ: 0 the point load, 1 and 2 the distributed loads, 3 and 4
  // the tip loads in t.
  unidades(0, 3780, 450, "Kg", "kN", ".01");
  f.CreaRotulo("LbConc", -1, "PctViga", "Concarga", 2520, 870, 1000);
  f.CreaNumero("TxtQ", 1, "PctViga", {3540, 840, 800, 285}, "500", -1000000, 1000000, "Concarga")
      .MarcaAccion();
  unidades(1, 4380, 870, "Kg/m", "kN/m", ".01");
  f.CreaRotulo("LbSobr", -1, "PctViga", "Sobrecarga", 5040, 870, 1100);
  f.CreaNumero("TxtQ", 2, "PctViga", {6180, 840, 800, 285}, "500", -1000000, 1000000, "Sobrecarga")
      .MarcaAccion();
  unidades(2, 7020, 870, "Kg/m", "kN/m", ".01");
  unidades(3, 1500, 460, "ton", "kN", "10");
  unidades(4, 7800, 460, "ton", "kN", "10");

  // End conditions (0 on a beam, 1 cantilever, 2 continuous).
  f.CreaEn("CheckBox", "ChVigIzq", -1, "PctViga", {1920, 2280, 300, 285}).FijaValue(1);
  // The beam widths and the joist section boxes exist only with `secciones`; nothing below reads
  // them.
  if (o.secciones) {
    f.CreaNumero("txtPil", 0, "PctViga", {2340, 2280, 500, 285}, "30", 0, 500,
                 "Ancho de la viga izquierda");
    f.CreaNumero("txtPil", 1, "PctViga", {5880, 2280, 500, 285}, "30", 0, 500,
                 "Ancho de la viga derecha");
  }
  f.CreaEn("CheckBox", "ChVigDer", -1, "PctViga", {6480, 2280, 300, 285}).FijaValue(1);

  // Lengths (m): cantilevers, point-load distance, span.
  f.CreaEn("PictureBox", "PictureIzq", -1, "PctViga", {1080, 2880, 900, 345});
  // TxCota(2) and TxCota(3) are placed in their pictures' own coordinates, so hiding the picture
  // hides the box with it.
  f.CreaNumero("TxCota", 2, "PictureIzq", {30, 30, 800, 285}, "1.10", 0, 100,
               "Vuelo izquierdo");
  f.CreaRotulo("LbA", -1, "PctViga", "a=", 2640, 2910, 340);
  // TxCota(0) and TxCota(1) are the only indexes TxCota_Change acts on.
  f.CreaNumero("TxCota", 0, "PctViga", {3000, 2880, 800, 285}, "2.00", 0, 100,
               "Distancia de la carga puntual");
  f.CreaRotulo("LbL", -1, "PctViga", "L=", 4140, 2910, 340);
  f.CreaNumero("TxCota", 1, "PctViga", {4500, 2880, 800, 285}, "4.50", 0, 100, "Luz");
  f.CreaEn("PictureBox", "PictureDer", -1, "PctViga", {6960, 2880, 900, 345});
  f.CreaNumero("TxCota", 3, "PictureDer", {30, 30, 800, 285}, "1.10", 0, 100, "Vuelo derecho");
  f.CreaRotulo("LbLong", -1, "PctViga", "longitudes en m.", 60, 3300, 2400);

  if (o.secciones) {
    f.CreaRotulo("LbDviga", -1, "PctViga", "vigueta", 8040, 1500, 780);
    f.CreaNumero("TextDviga", 0, "PctViga", {8040, 1860, 700, 285}, "10", 0, 200,
                 "Ancho de la vigueta");
    f.CreaNumero("TextDviga", 1, "PctViga", {8040, 2280, 700, 285}, "18", 0, 300,
                 "Canto de la vigueta");
  }

  // The handlers hold `this` and `f` by reference, so this sketch and the form must outlive them.
  f.On("ChVigIzq", Evento::Click, [this, &f] { Extremo_Click(f, true); });
  f.On("ChVigDer", Evento::Click, [this, &f] { Extremo_Click(f, false); });
  f.On("TxCota", Evento::Change, [&f](Control& c) { TxCota_Change(f, c.Index()); });
  // Both ends start at value 1: supports and base lines hidden, continuations and cantilever parts
  // shown.
  Extremo_Click(f, true);
  Extremo_Click(f, false);
}

void EsquemaVigueta::Extremo_Click(Formulario& f, bool izquierdo) {
  // Index 0 is the left end; each end has its own flag, so a click on one end never blocks the
  // other.
  bool& ocupado = ocupado_[izquierdo ? 0 : 1];
  // A click raised while this end's rule is still running is dropped.
  if (ocupado) return;
  ocupado = true;
  const int estado = f[izquierdo ? "ChVigIzq" : "ChVigDer"].Value();
  // Values outside 0..2 leave every shape as it was.
  if (estado >= 0 && estado <= 2) {
    // State 2 is neither: the continuation shows and all cantilever parts hide. State 1 shows the
    // continuation plus length box, tip-load box, its picture and the dimension line.
    const bool apoyo = estado == 0, voladizo = estado == 1;
    f[izquierdo ? "ShVigIzq" : "ShVigDer"].FijaVisible(apoyo);
    f[izquierdo ? "LiViIz" : "LiViDe"].FijaVisible(apoyo);
    f[izquierdo ? "ShapeIzq" : "ShapeDer"].FijaVisible(!apoyo);
    f[izquierdo ? "LineIzq" : "LineDer"].FijaVisible(!apoyo);
    f[izquierdo ? "PictureIzq" : "PictureDer"].FijaVisible(voladizo);
    f("TxCota", izquierdo ? 2 : 3).FijaVisible(voladizo);
    f("PtP", izquierdo ? 1 : 4).FijaVisible(voladizo);
    f("TxtQ", izquierdo ? 3 : 4).FijaVisible(voladizo);
    f[izquierdo ? "LineVi" : "LineVd"].FijaVisible(voladizo);
  }
  ocupado = false;
}

void EsquemaVigueta::TxCota_Change(Formulario& f, int i) {
  // Only the distance (0) and the span (1) take part; the cantilever lengths are free.
  if (i != 0 && i != 1) return;
  const double a = std::abs(ViguetaNumero(f, "TxCota", 0));
  const double L = std::abs(ViguetaNumero(f, "TxCota", 1));
  // Signs are ignored: a = -5 against L = 4.5 compares 5 > 4.5. A NaN comparison is false, so it
  // also returns here.
  if (!(a > L)) return;
  // The box just typed wins. a = 5 typed over L = 4.5 sets L to 5; L = 1.5 typed under a = 2 sets
  // a to 1.5.
  if (i == 0) f("TxCota", 1).FijaText(FormatoLibre(a));
  else f("TxCota", 0).FijaText(FormatoLibre(L));
}

void DeclaraSituacionVigueta(Formulario& f, const std::string& marco,
                             const OpcionesSituacionVigueta& o) {
  f.CreaEn("PictureBox", "PctFlexLat", -1, marco, {4560, 660, 4440, 1380});
  f.CreaRotulo("LbFlexLat", -1, "PctFlexLat", "FLEXIÓN LATERAL", 60, 60, 3000);
  // Three options 330 twips apart, at y 360, 690 and 1020.
  for (int i = 0; i <= 2; ++i)
    f.CreaEn("OptionButton", "OpFlexLat", i, "PctFlexLat", {60, 360 + 330 * i, 4200, 285})
        .FijaCaption(o.flexion[i]);

  f.CreaEn("PictureBox", "PctPosTramo", -1, marco, {4560, 2100, 4440, 1800});
  f.CreaRotulo("LbPosTramo", -1, "PctPosTramo", "SITUACIÓN DEL TRAMO", 60, 60, 3000);
  // The double span's label and options share the first row, so the
  // isolated one's label is narrower.
  const int aislado = o.tramo_doble ? 1400 : 1520;
  // OpTramo(5) sits 100 twips after its label: at 1500 with a double span, 1620 without.
  f.CreaRotulo("LblAislado", -1, "PctPosTramo", "Tramo aislado:", 60, 390, aislado);
  f.CreaEn("OptionButton", "OpTramo", 5, "PctPosTramo", {aislado + 100, 360, 300, 285});
  if (o.tramo_doble) {
    f.CreaRotulo("LblDoble", -1, "PctPosTramo", "Tramo doble:", 1920, 390, 1200);
    f.CreaEn("OptionButton", "OpTramo", 6, "PctPosTramo", {3180, 360, 300, 285});
    f.CreaEn("OptionButton", "OpTramo", 7, "PctPosTramo", {3540, 360, 300, 285});
  }
  f.CreaRotulo("LblContinuo", -1, "PctPosTramo", "Tramo continuo:", 60, 750, 1520);
  // Continuous options OpTramo(0..4) at x 1620, 1980, 2340, 2700 and 3060.
  for (int i = 0; i <= 4; ++i)
    f.CreaEn("OptionButton", "OpTramo", i, "PctPosTramo", {1620 + 360 * i, 720, 300, 285});
  f.CreaEn("Label", "lblTramo", -1, "PctPosTramo", {60, 1110, 4300, 240}).FijaCaption("Aislado");
  f.CreaRotulo("LbCotaTrAd", -1, "PctPosTramo", "Cota (m) tramo adyacente", 60, 1440, 2400)
      .FijaVisible(false);
  // Four adjacent-span pictures with a double span, two without. All are stacked at one spot and
  // hidden.
  const int adyacentes = o.tramo_doble ? 4 : 2;
  for (int i = 0; i < adyacentes; ++i) {
    f.CreaEn("PictureBox", "PctCotaTrAdy", i, "PctPosTramo", {2520, 1380, 780, 345})
        .FijaVisible(false);
    // The box stands on its picture, shown and hidden with it.
    f.CreaNumero("TxTrAd", i, "PctPosTramo", {2550, 1410, 700, 285}, o.cota_adyacente, 0, 1000,
                 "Cota tramo adyacente")
        .FijaVisible(false);
  }
}

void EscribeCargasVigueta(Formulario& f, const CargasPlanta& c) {
  // t/m2 times the spacing in cm times 10 is kg/m of joist.
  const double s = ViguetaNumero(f, "txtForj", 1);
  // A spacing that is not finite or exceeds 1e6 in magnitude leaves both load boxes untouched.
  if (std::isfinite(s) && std::abs(s) <= 1e6) {
    // The decimals depend on SistemaUnidades: 0 when it is 1, otherwise 1.
    const std::int16_t decimales = SistemaUnidades == 1 ? 0 : 1;
    // By the rule above, 0.5 t/m2 at a 70 cm spacing gives 0.5 × 70 × 10 = 350 kg/m.
    const float factor = static_cast<float>(s * 10.0);
    EscribeCarga(f, 1, c.CargaPerm, factor, decimales);
    EscribeCarga(f, 2, c.CargaVar, factor, decimales);
  }
}

}  // namespace zv
