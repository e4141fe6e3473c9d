/*
 * Builds every control of the deflection window. DeclaraControlesFlecha first registers the
 * pickers, because the bar boxes are created as pickers. It then lays out the right-hand column:
 * help, exit, the recovered-data list, the initial-data combos, the result boxes and the two
 * command buttons. Inside frame Frm1 it places the beam sketch, the load-history table and the
 * locked partial-result boxes. Many sketch controls start hidden, so at creation only the span
 * length, q1 and the two end moments show among the lengths and loads. ResultadosFlecha names the
 * ten locked output boxes, and FijaDefectosFlecha picks the cover default.
 */
#include "section_checker/frm_secc_flecha_controles.h"

#include "controls/pickers.h"

namespace zv {

namespace {

// One load box of the sketch; i is the index shared by its label, number box and three unit
// labels, so the sketch can reach them together.
struct FlechaCargaBox {
  int i;
  const char* rotulo;   // LbQ(i)
  // Given in the technical units (t/m, ton, m·ton) shown by lbST at creation.
  const char* defecto;  // technical value (the SI one is ten times larger)
  const char* st;       // lbST(i)
  const char* si;       // lbSI(i)
  int left, top;
  const char* nombre;   // how a refusal names the box
};

// A load box on the sketch: its label, the box and the unit labels of both
// systems, over the hidden SI factor "10" by which the units are changed.
void FlechaCarga(Formulario& f, const FlechaCargaBox& q) {
  // The label sits 30 twips lower than the box so its text lines up with the box text; the box
  // starts 360 to the right, past the label width.
  f.CreaRotulo("LbQ", q.i, "PctViga", q.rotulo, q.left, q.top + 30, 360);
  f.CreaNumero("TxtQ", q.i, "PctViga", {q.left + 360, q.top, 600, 285}, q.defecto, 0,
               kFlechaCargaMax, q.nombre)
      .MarcaAccion();
  // Both unit labels share one spot at left+990; only the technical one is visible at creation, so
  // exactly one unit shows.
  f.CreaRotulo("lbST", q.i, "PctViga", q.st, q.left + 990, q.top + 30, 540);
  f.CreaRotulo("lbSI", q.i, "PctViga", q.si, q.left + 990, q.top + 30, 540).FijaVisible(false);
  f.CreaRotulo("LbQSI", q.i, "PctViga", "10", q.left + 990, q.top + 30, 300).FijaVisible(false);
}

// A bar picker UCArVig(i) on the sketch, defaulting to 2 bars of diameter 12.
void FlechaBarras(Formulario& f, int i, int left, int top) {
  Control& p = f.CreaEn("UCNumDiam", "UCArVig", i, "PctViga", {left, top, 1150, 270});
  p.FijaProp("NumBarras", "2");
  p.FijaProp("Diametro", "12");
}

// A stirrup picker UCArCer(i) on the fixed row at top 3900, defaulting to one bar of diameter 8 at
// the given spacing, passed as text.
void FlechaCercos(Formulario& f, int i, int left, const char* separacion) {
  Control& c = f.CreaEn("UCNumDiamSep", "UCArCer", i, "PctViga", {left, 3900, 1800, 270});
  c.FijaProp("NumBarras", "1");
  c.FijaProp("Diametro", "8");
  c.FijaProp("Separacion", separacion);
}

// The column at left 9360 stacks three frames: data recovery 600–2700, initial data 2820–5220,
// results 5340–7500. The two command buttons sit below them at 7620.
void FlechaColumnaDerecha(Formulario& f) {
  f.CreaEn("UCButton", "UCBhelp", -1, "", {9360, 120, 450, 390}).FijaCaption("?");
  f.CreaEn("UCButton", "CmdSalir", -1, "", {9930, 120, 1200, 390}).FijaCaption("Salir");
  f.CreaEn("UCframe", "UCframeRecDat", -1, "", {9360, 600, 3000, 2100})
      .FijaCaption("Recuperar datos");
  f.CreaEn("ListBox", "List1", -1, "UCframeRecDat", {90, 270, 2820, 1740})
      .FijaToolTip("Click para ver y doble Click para borrar");
  f.CreaEn("UCframe", "UCframe1", -1, "", {9360, 2820, 3000, 2400}).FijaCaption("Datos iniciales");
  struct Fila {
    const char* etiqueta;
    const char* rotulo;
    const char* combo;
    std::vector<std::string> items;
  };
  const Fila filas[] = {
      {"LblPart", "Partición", "cmbPart", {"Tabiques", "Tab. frágil", "Ninguna"}},
      {"LblCatUso", "Categoría  uso", "CmbCatUso", {"A", "B", "C", "D", "E", "F", "G"}},
      {"LblRecub", "Recubrimiento geométrico", "CmbRecub",
       {"15", "20", "25", "30", "35", "40", "45", "50", "55", "NO"}},
      {"LblHorm", "Hormigón", "CmbHorm",
       {"Idem gral.", "HA-10", "HA-15", "HA-20", "HA-25", "HA-30", "HA-35", "HA-40", "HA-45",
        "HA-50"}},
      {"LblAcero", "Acero", "CmbAcero", {"Idem gral.", "B-400-S", "B-500-S"}},
  };
  // Rows are 420 apart from 300: tops 300, 720, 1140, 1560 and 1980. The last combo ends at 2280,
  // inside the frame's height of 2400.
  int top = 300;
  for (const Fila& r : filas) {
    f.CreaRotulo(r.etiqueta, -1, "UCframe1", r.rotulo, 90, top + 30, 1740);
    f.CreaEn("ComboBox", r.combo, -1, "UCframe1", {1860, top, 1050, 300}).FijaLista(r.items);
    top += 420;
  }
  f.CreaEn("UCframe", "UCframe2", -1, "", {9360, 5340, 3000, 2160}).FijaCaption("Resultados");
  f.CreaRotulo("LblCoef", -1, "UCframe2", "Coeficientes seguridad:", 90, 270, 2800);
  const char* resultados[3] = {"Flecha activa", "Flecha total", "Lim.canto"};
  // Three locked result rows at y = 600, 1020 and 1440, named TxtRes1..TxtRes3 by i+1.
  for (int i = 0; i < 3; ++i) {
    const int y = 600 + 420 * i;
    const std::string n = std::to_string(i + 1);
    f.CreaRotulo("LblRes" + n, -1, "UCframe2", resultados[i], 90, y + 30, 1700);
    f.CreaEn("TextBox", "TxtRes" + n, -1, "UCframe2", {1860, y, 1050, 285}).FijaLocked(true);
  }
  f.CreaEn("UCButton", "CmdCalcular", -1, "", {9360, 7620, 1440, 450}).FijaCaption("CALCULAR");
  f.CreaEn("UCButton", "Listado1", -1, "", {10920, 7620, 1440, 450}).FijaCaption("Listado");
}

// TxCota indices run left to right on the drawing: 0 left cantilever, 1 span, 2 and 3 stretches, 4
// right cantilever. Only the span box shows at first, defaulting to 5.50 m.
void FlechaViga(Formulario& f) {
  f.CreaEn("Frame", "FrmViga", -1, "Frm1", {120, 480, 8880, 4620}).FijaCaption("Viga de Hormigón");
  f.CreaEn("EsquemaViga", "PctViga", -1, "FrmViga", {90, 270, 8700, 4260});

  // Span, load stretches and cantilevers (m).
  f.CreaRotulo("LblTramos", -1, "PctViga", "Tramos de carga", 120, 90, 1400);
  f.CreaEn("ComboBox", "CmTramos", -1, "PctViga", {1560, 60, 600, 300}).FijaLista({"1", "2", "3"});
  f.CreaNumero("TxCota", 1, "PctViga", {3990, 2820, 720, 285}, "5.50", 0, kFlechaLongMax,
               "Luz del vano (m)");
  f.CreaNumero("TxCota", 2, "PctViga", {2400, 3180, 720, 285}, "2.00", 0, kFlechaLongMax,
               "Tramo de carga 1 (m)")
      .FijaVisible(false);
  f.CreaNumero("TxCota", 3, "PctViga", {4200, 3180, 720, 285}, "2.00", 0, kFlechaLongMax,
               "Tramo de carga 2 (m)")
      .FijaVisible(false);
  f.CreaNumero("TxCota", 0, "PctViga", {240, 2820, 720, 285}, "1.10", 0, kFlechaLongMax,
               "Voladizo izquierdo (m)")
      .FijaVisible(false);
  f.CreaNumero("TxCota", 4, "PctViga", {7740, 2820, 720, 285}, "1.10", 0, kFlechaLongMax,
               "Voladizo derecho (m)")
      .FijaVisible(false);

  // Loads: totals of dead and live load, unfactored.
  f.CreaRotulo("LblCargas", -1, "PctViga", "Cargas totales (con.+sobr.) sin mayorar en", 2400, 90,
               3600);
  // Index map of TxtQ: 1–3 line loads q1..q3, 0 and 4 point loads P1 and P2, 5 and 6 cantilever
  // tip loads, 7 and 8 end moments.
  const FlechaCargaBox cargas[] = {
      {1, "q1=", "2.1", "t/m", "kN/m", 2400, 780, "Carga q1"},
      {2, "q2=", "1.2", "t/m", "kN/m", 4200, 780, "Carga q2"},
      {3, "q3=", "1.5", "t/m", "kN/m", 6000, 780, "Carga q3"},
      {0, "P1=", "1", "ton", "kN", 3300, 420, "Carga puntual P1"},
      {4, "P2=", "1", "ton", "kN", 5100, 420, "Carga puntual P2"},
      {5, "P=", "4", "ton", "kN", 120, 780, "Carga en la punta del voladizo izquierdo"},
      {6, "P=", "4", "ton", "kN", 7200, 780, "Carga en la punta del voladizo derecho"},
      {7, "M=", "4", "m·ton", "m·kN", 900, 1380, "Momento en el extremo izquierdo"},
      {8, "M=", "4", "m·ton", "m·kN", 6300, 1380, "Momento en el extremo derecho"},
  };
  for (const FlechaCargaBox& q : cargas) FlechaCarga(f, q);
  // Hides q2, q3, P1, P2 and both tip loads. That leaves q1 and the two end moments visible; the
  // SI labels stay hidden from FlechaCarga.
  for (int i : {2, 3, 0, 4, 5, 6})
    for (const char* n : {"LbQ", "TxtQ", "lbST"}) f(n, i).FijaVisible(false);

  // What lies beyond each end, and the columns.
  f.CreaEn("CheckBox", "ChVigIzq", -1, "PctViga", {120, 1860, 240, 240}).FijaValue(1);
  // All four end checkboxes start ticked.
  f.CreaEn("CheckBox", "ChVigDer", -1, "PctViga", {8340, 1860, 240, 240}).FijaValue(1);
  f.CreaEn("CheckBox", "ChPilIzq", -1, "PctViga", {1200, 1020, 240, 240}).FijaValue(1);
  f.CreaEn("CheckBox", "ChPilDer", -1, "PctViga", {7260, 1020, 240, 240}).FijaValue(1);
  struct Pilar {
    int i;
    int left, top;
    const char* nombre;
  };
  const Pilar pilares[] = {
      {0, 960, 3180, "Canto del pilar izquierdo (cm)"},
      {1, 7020, 3180, "Canto del pilar derecho (cm)"},
      {2, 960, 3540, "Ancho del pilar izquierdo (cm)"},
      {3, 7020, 3540, "Ancho del pilar derecho (cm)"},
      {4, 120, 3180, "Ancho del voladizo izquierdo (cm)"},
      {5, 120, 3540, "Canto del voladizo izquierdo (cm)"},
      {6, 7980, 3540, "Canto del voladizo derecho (cm)"},
      {7, 7980, 3180, "Ancho del voladizo derecho (cm)"},
  };
  f.CreaRotulo("LblPil", 0, "PctViga", "canto pilar", 960, 2940, 900);
  f.CreaRotulo("LblPil", 1, "PctViga", "canto pilar", 7020, 2940, 900);
  f.CreaRotulo("LblPil", 2, "PctViga", "ancho", 1560, 3570, 600);
  f.CreaRotulo("LblPil", 3, "PctViga", "ancho", 7620, 3570, 600);
  // Every size box defaults to 30 cm. Indices 0–3 are the columns and stay visible; 4–7 are the
  // cantilevers and start hidden. The left cantilever runs width 4, depth 5, while the right one
  // runs depth 6, width 7.
  for (const Pilar& p : pilares) {
    Control& c = f.CreaNumero("txtPil", p.i, "PctViga", {p.left, p.top, 540, 285}, "30", 0,
                              kFlechaCmMax, p.nombre);
    if (p.i >= 4) c.FijaVisible(false);
  }

  // Bars: the top bars along the beam, three extra layers over each support
  // (the first one ticked), the bottom bars and their extra layer, the bars
  // of each cantilever.
  FlechaBarras(f, 0, 3780, 1380);
  // Extra top layers over the left support: k = 1, 2, 3 give tops 1440, 1140 and 840, each 300
  // higher. Indices 4–6 repeat this over the right support at left 5940.
  for (int k = 1; k <= 3; ++k) FlechaBarras(f, k, 1560, 1740 - 300 * k);
  for (int k = 4; k <= 6; ++k) FlechaBarras(f, k, 5940, 1740 - 300 * (k - 3));
  // Index 7 is the bottom bars and 8 their extra layer; 9 and 10 are the cantilever bars, hidden
  // below.
  FlechaBarras(f, 7, 3000, 2400);
  FlechaBarras(f, 8, 4560, 2400);
  FlechaBarras(f, 9, 120, 2400);
  FlechaBarras(f, 10, 7440, 2400);
  for (int i : {9, 10}) f("UCArVig", i).FijaVisible(false);
  // Each extra layer gets a ChArV checkbox 300 to the left of its picker, read back from the
  // picker just created. Only 1 and 4, the first layer over each support, start ticked; 7, 9 and
  // 10 have no checkbox.
  for (int i : {1, 2, 3, 4, 5, 6, 8}) {
    const Control& p = f("UCArVig", i);
    f.CreaEn("CheckBox", "ChArV", i, "PctViga", {p.Left() - 300, p.Top(), 240, 240})
        .FijaValue(i == 1 || i == 4 ? 1 : 0);
  }

  // Stirrups at the left end, in the middle, at the right end.
  FlechaCercos(f, 0, 960, "15");
  FlechaCercos(f, 1, 3450, "20");
  FlechaCercos(f, 2, 5940, "15");
  f.CreaRotulo("LblCercos", -1, "PctViga", "(cercos de 2 ramas)", 3450, 3630, 1800);

  // The section (cm).
  f.CreaRotulo("LblSecc", -1, "PctViga", "b x h (cm)", 5160, 3210, 900);
  // The section defaults to b = 30 cm by h = 40 cm.
  f.CreaNumero("TextDviga", 0, "PctViga", {6060, 3180, 480, 285}, "30", 0, kFlechaCmMax,
               "Ancho de la sección (cm)");
  f.CreaNumero("TextDviga", 1, "PctViga", {6060, 3540, 480, 285}, "40", 0, kFlechaCmMax,
               "Canto de la sección (cm)");
}

// Four load stages in rows 420 apart from y = 600. Their description labels are indexed 7–10,
// while the load and day boxes are indexed 0–3.
void FlechaHistoria(Formulario& f) {
  f.CreaEn("Frame", "FrmCarga", -1, "Frm1", {120, 5220, 4380, 2700})
      .FijaCaption("Datos del proceso de carga");
  f.CreaRotulo("LblCargaM2", -1, "FrmCarga", "kN/m2", 2460, 270, 800);
  f.CreaRotulo("LblDia", -1, "FrmCarga", "Día nº", 3360, 270, 800);
  const char* etapas[4] = {"Peso propio", "Tabiquería y cerramientos", "Cargas permanentes",
                           "Sobrecargas de uso"};
  const char* cargas[4] = {"3.4", "1.0", "1.0", "2.0"};
  const char* dias[4] = {"0", "60", "90", "180"};
  for (int i = 0; i < 4; ++i) {
    const int y = 600 + 420 * i;
    f.CreaRotulo("TextDescr", 7 + i, "FrmCarga", etapas[i], 90, y + 30, 2300);
    // Stage loads are bounded by kFlechaHistMax, and each refusal names the stage. For example,
    // the row for i = 1 is named "Carga: Tabiquería y cerramientos".
    Control& q = f.CreaNumero("TextCarga", i, "FrmCarga", {2460, y, 800, 285}, cargas[i], 0,
                              kFlechaHistMax, std::string("Carga: ") + etapas[i])
                     .MarcaAccion();
    Control& d = f.CreaNumero("TextDia", i, "FrmCarga", {3360, y, 800, 285}, dias[i], 0,
                              kFlechaDiaMax, std::string("Día: ") + etapas[i]);
    // The self weight acts from the start, in the proportion of the design.
    if (i == 0) {
      q.FijaLocked(true);
      d.FijaLocked(true);
    }
  }
}

// Seven locked boxes, 330 apart from y = 300. The last sits at 2280 and ends at 2565, inside the
// frame's height of 2700.
void FlechaParciales(Formulario& f) {
  f.CreaEn("Frame", "FrmParciales", -1, "Frm1", {4620, 5220, 4380, 2700})
      .FijaCaption("Datos de la sección y resultados parciales");
  struct Fila {
    const char* etiqueta;
    const char* rotulo;
    const char* caja;
  };
  const Fila filas[] = {
      {"LblIb", "Inercia bruta (cm4)", "txtIb"},
      {"LblIf", "Inercia fisurada", "txtIf"},
      {"LblIe", "Inercia equivalente", "TxtIe"},
      {"LblF1", "Flecha instantánea (cm)", "Text1"},
      {"LblF2", "Flecha diferida (cm)", "Text2"},
      {"LblF3", "Flecha a plazo infinito (cm)", "Text3"},
      {"LblF4", "Flecha activa (cm)", "Text4"},
  };
  for (int i = 0; i < 7; ++i) {
    const int y = 300 + 330 * i;
    f.CreaRotulo(filas[i].etiqueta, -1, "FrmParciales", filas[i].rotulo, 90, y + 30, 2900);
    f.CreaEn("TextBox", filas[i].caja, -1, "FrmParciales", {3120, y, 1140, 285}).FijaLocked(true);
  }
}

}  // namespace

// The column is built before Frm1, then the sketch, the history and the partial results inside it.
void DeclaraControlesFlecha(Formulario& f) {
  RegistraPickers();  // the bar boxes are pickers from their creation
  f.FijaCaption("Cálculo de Flecha en secciones");
  f.FijaTamano(kFlechaAncho, kFlechaAlto);
  FlechaColumnaDerecha(f);
  // The frame's BorderStyle of 0 is stored as a property, not set through a setter.
  f.CreaEn("Frame", "Frm1", -1, "", {120, 120, 9120, 8040}).GuardaPropiedad("BorderStyle", "0");
  f.CreaRotulo("LblTitulo", -1, "Frm1", "Descripción:", 120, 150, 1100);
  f.CreaEn("TextBox", "txtTitulo", -1, "Frm1", {1260, 120, 4500, 285}).FijaText("Sección Flecha 01");
  FlechaViga(f);
  FlechaHistoria(f);
  FlechaParciales(f);
}

// A hidden rich text box over the same rectangle as Frm1.
void DeclaraPanelListadoFlecha(Formulario& f) {
  f.CreaEn("RichTextBox", "RichTextBox1", -1, "", {120, 120, 9120, 8040}).FijaVisible(false);
}

// Index 3 of the cover list (15, 20, 25, 30, ...) selects 30.
void FijaDefectosFlecha(Formulario& f) { f["CmbRecub"].FijaListIndex(3); }

// Built once on first call. It names the three boxes of the Resultados frame and the seven
// partial-result boxes, all of them locked.
const std::vector<std::string>& ResultadosFlecha() {
  static const std::vector<std::string> nombres = {"TxtRes1", "TxtRes2", "TxtRes3", "txtIb",
                                                   "txtIf",   "TxtIe",   "Text1",   "Text2",
                                                   "Text3",   "Text4"};
  return nombres;
}

}  // namespace zv
