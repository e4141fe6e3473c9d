#include "controls/plano_portico.h"

#include <string>

#include "controls/esquema_viga.h"
#include "controls/formas_dibujo.h"
#include "core/app_error.h"
#include "core/globales.h"
#include "core/unidades.h"

namespace zv {

namespace {

// The scheme's boxes in the plan (twips inside it).
constexpr int kPlanoCotHzX[5] = {45, 1110, 1860, 2655, 3390};
constexpr int kPlanoCotVertY[4] = {360, 870, 1575, 2220};
constexpr int kPlanoOpcionX[3] = {1065, 1845, 2625};
constexpr int kPlanoOpcionY[3] = {585, 1275, 1965};

// The plan's drawing.
constexpr std::uint32_t kPlanoGris = Rgb(128, 128, 128), kPlanoRojo = Rgb(128, 0, 0),
                        kPlanoAmarillo = Rgb(255, 255, 0), kPlanoPanel = Rgb(200, 213, 196),
                        kPlanoNegro = 0, kPlanoElegida = Rgb(255, 255, 192),
                        kPlanoOtra = Rgb(163, 185, 155);
constexpr int kPlanoAncho = 3930, kPlanoAlto = 2505;
// Beam lines 1..3 (the two faces of each beam), column lines 1..4, spans.
constexpr int kPlanoVigaY[3][2] = {{570, 750}, {1260, 1440}, {1950, 2130}};
constexpr int kPlanoPilarX[4] = {870, 1650, 2430, 3210};
constexpr int kPlanoPilarY[3] = {570, 1260, 1950};
constexpr int kPlanoTramoX[3][2] = {{1050, 1635}, {1830, 2415}, {2610, 3195}};
// The right-end panel's top and the right cantilever's beam faces in it.
constexpr int kPanelDerechoTop = -180;
constexpr int kVueloDerY[6] = {750, 930, 1440, 1620, 2130, 2310};
// The bottom panel's left edge.
constexpr int kPanelInferiorX = -255;

Control& PlanoLinea(Formulario& f, const char* n, int i, int x1, int y1, int x2, int y2,
                    std::uint32_t color, int grosor = 1) {
  Control& c = CreaLinea(f, n, i, kLienzoPlano, x1, y1, x2, y2, color);
  if (grosor > 1) c.FijaProp("BorderWidth", std::to_string(grosor));
  return c;
}
// A filled area without a border of its own.
Control& PlanoArea(Formulario& f, const char* n, int i, int l, int t, int w, int h,
                   std::uint32_t color) {
  return CreaForma(f, n, i, kLienzoPlano, l, t, w, h, color, color);
}
void PlanoMueveArea(Control& c, int l, int t, int w, int h) { c.FijaGeometria(l, t, w, h); }
void PlanoTrazo(Control& c, bool punteado, std::uint32_t color) {
  c.FijaForeColor(color);
  c.FijaProp("BorderStyle", punteado ? "2" : "1");
}

}  // namespace

void PlanoPortico::DeclaraMarcos(Formulario& f) {
  constexpr int kTopBloques = 930 + kAltoPctViga + 90;
  f.CreaEn("Frame", "Frame1", -1, "Frm1", {75, kTopBloques, 2145, 1890});
  f.CreaEn("Frame", "H", -1, "Frm1", {2385, kTopBloques, 3930, 2505})
      .FijaCaption("Esquema en planta");
  f.CreaEn("Frame", "Frame3", -1, "Frm1", {6510, kTopBloques, 2505, 645})
      .FijaCaption("Cerramiento perimetral");
}

void PlanoPortico::DeclaraListas(Formulario& f) const {
  f.CreaRotulo("LbEsq", 0, "Frame1", "Esquema viga en planta", 60, 60, 2000);
  f.CreaRotulo("LbEsq", 1, "Frame1", "Nº tramos pórtico", 60, 330, 1300);
  f.CreaEn("ComboBox", "cmbTrPort", -1, "Frame1", {1410, 300, 660, 285})
      .FijaLista({">3", "3", "2", "1"})
      .FijaTag("nolngpack");
  f.CreaRotulo("LbEsq", 2, "Frame1", "Nº tramos forjado", 60, 660, 1300);
  f.CreaEn("ComboBox", "cmbTrForj", -1, "Frame1", {1410, 630, 660, 285})
      .FijaLista({">2", "2", "1"})
      .FijaTag("nolngpack");
}

void PlanoPortico::Declara(Formulario& f) const {
  // The plan is drawn on a canvas that fills H; its boxes and choices stand
  // on it, over the drawing.
  f.CreaEn("LienzoFormas", kLienzoPlano, -1, "H", {0, 0, kPlanoAncho, kPlanoAlto});
  DeclaraDibujo(f);
  for (int k = 0; k <= 8; ++k)
    f.CreaEn("OptionButton", "optViga", k, kLienzoPlano,
             {kPlanoOpcionX[k % 3], kPlanoOpcionY[k / 3], 570, 165});
  f("optViga", 0).FijaValue(1);
  for (int i = 0; i <= 5; ++i) {
    const int x = i == 5 ? kEsquemaPanelDerecho[3] + 390
                         : kPlanoCotHzX[i] + (i == 4 ? v_.desplaza_cot_hz4 : 0);
    // The plan's dimension boxes have no label: a refusal names what they hold.
    const std::string rotulo = i == 0   ? "Vuelo izquierdo del pórtico (m)"
                               : i == 5 ? "Vuelo derecho del pórtico (m)"
                                        : "Luz del vano " + std::to_string(i) + " del pórtico (m)";
    f.CreaNumero("txtCotHz", i, kLienzoPlano, {x, i == 5 ? kPanelDerechoTop + 210 : 15, 480, 210},
                 i == 0 || i == 5 ? "1.10" : "6.00", 0, 100, rotulo);
  }
  for (int i = 0; i <= 3; ++i)
    f.CreaNumero("txtCotVert", i, kLienzoPlano, {0, kPlanoCotVertY[i], 480, 210},
                 i == 0 ? "1.00" : "5.00", 0, 100,
                 i == 0 ? std::string("Vuelo del forjado (m)")
                        : "Luz del vano " + std::to_string(i) + " del forjado (m)");

  // The perimeter enclosure on the beam (kg/m; kN/m in SI).
  f.CreaRotulo("LbCerr", 0, "Frame3", "P=", 60, 300, 300);
  // A sketch with given end moments made TxtQ(7) for the left one: the
  // enclosure takes that box, so files of either kind read it back.
  Control& cerramiento =
      (f.Existe("TxtQ", 7) ? f("TxtQ", 7) : f.CreaEn("TextBox", "TxtQ", 7, "Frame3", {}))
          .FijaContainer("Frame3")
          .FijaGeometria(360, 270, 600, 285)
          .FijaText("800");
  // A refusal names the enclosure, not the end moment the sketch made
  // this box for.
  const auto rango = cerramiento.RangoAdmitido();
  cerramiento
      .FijaRango(rango ? rango->minimo : -100000, rango ? rango->maximo : 100000,
                 "Cerramiento perimetral")
      .MarcaAccion();
  f("LbQSI", 7).FijaCaption(".01");
  // Caption, box, unit and note share the frame's width with room for
  // today's faces.
  f.CreaRotulo("lbST", 3, "Frame3", "kg/m", 1000, 300, 450);
  f.CreaRotulo("lbSI", 3, "Frame3", "kN/m", 1000, 300, 450).FijaVisible(false);
  f.CreaRotulo("LbCerr", 1, "Frame3", "(sin mayorar)", 1440, 300, 1050);
}

void PlanoPortico::DeclaraDibujo(Formulario& f) const {
  // In drawing order: the slabs, their edges, the beams, the columns and the
  // dimension lines; then the covering panels with what stands on them.
  PlanoArea(f, "Shape1", -1, 555, 555, 3600, 1960, v_.color_forjado);
  PlanoArea(f, "Shape7", -1, 570, 285, 3585, 300, v_.color_forjado);
  PlanoLinea(f, "LForj", 0, 555, 555, 555, 2505, kPlanoNegro);
  PlanoLinea(f, "LForj", 6, 555, 285, 555, 555, kPlanoNegro);
  PlanoLinea(f, "LForj", 8, 555, 285, 855, 285, kPlanoNegro);
  PlanoLinea(f, "LForj", 10, 855, 285, 3900, 285, kPlanoNegro);
  for (int fila = 0; fila < 3; ++fila)
    for (int cara = 0; cara < 2; ++cara) {
      const int y = kPlanoVigaY[fila][cara];
      for (int c = 0; c < 3; ++c)
        PlanoLinea(f, "LViga1", 6 * fila + 2 * c + cara, kPlanoTramoX[c][0], y, kPlanoTramoX[c][1],
                   y, kPlanoGris, 2);
      PlanoLinea(f, "LVueloI", 2 * fila + cara, 570, y, 840, y, kPlanoGris, 2);
      PlanoLinea(f, "LVueloD", 2 * fila + cara, 3405, y, 3870, y, kPlanoGris, 2);
    }
  for (int fila = 0; fila < 3; ++fila)
    for (int c = 0; c < 4; ++c)
      CreaForma(f, "shPil1", 4 * fila + c, kLienzoPlano, kPlanoPilarX[c], kPlanoPilarY[fila], 210,
                195, kPlanoRojo, kPlanoGris)
          .FijaProp("BorderWidth", "2");
  // Dimension lines: ticks and lines above the plan (the left cantilever,
  // the spans) and on its left (the strip, the slab spans).
  constexpr int kTickX[5] = {555, 975, 1725, 2490, 3285};
  for (int i = 0; i < 5; ++i) PlanoLinea(f, "LcotH", i, kTickX[i], 45, kTickX[i], 165, kPlanoAmarillo);
  PlanoLinea(f, "LcotH", 8, 555, 105, 975, 105, kPlanoAmarillo);
  PlanoLinea(f, "LcotH", 5, 975, 105, 3900, 105, kPlanoAmarillo);
  constexpr int kTickY[4] = {285, 645, 1335, 2025};
  for (int i = 0; i < 4; ++i) PlanoLinea(f, "LcotV", i, 270, kTickY[i], 390, kTickY[i], kPlanoAmarillo);
  PlanoLinea(f, "LcotV", 4, 330, 285, 330, 645, kPlanoAmarillo);
  PlanoLinea(f, "LcotV", 5, 330, 645, 330, kPlanoAlto, kPlanoAmarillo);

  // The right-end panel (placed for four spans) with the right cantilever.
  const int px = kEsquemaPanelDerecho[3], py = kPanelDerechoTop;
  PlanoArea(f, "Picture2", -1, px, py, 2715, 2760, kPlanoPanel);
  PlanoArea(f, "Shape6", -1, px, py + 735, 315, 1995, v_.color_forjado);
  PlanoArea(f, "Shape8", -1, px, py + 465, 300, 300, v_.color_forjado);
  for (int i = 0; i < 6; ++i)
    PlanoLinea(f, "LVueloD", 6 + i, px, py + kVueloDerY[i], px + 300, py + kVueloDerY[i], kPlanoGris, 2);
  PlanoLinea(f, "LForj", 2, px + 300, py + 465, px + 300, py + 735, kPlanoNegro);
  PlanoLinea(f, "LForj", 3, px - 15, py + 465, px + 285, py + 465, kPlanoNegro);
  PlanoLinea(f, "LForj", 4, px + 300, py + 750, px + 300, py + 2670, kPlanoNegro);
  PlanoLinea(f, "LcotH", 9, px, 105, px + 300, 105, kPlanoAmarillo);
  PlanoLinea(f, "LcotH", 10, px + 300, 45, px + 300, 165, kPlanoAmarillo);
  // The bottom panel (placed for three slab spans) with the dotted line
  // that says the slab goes on.
  const int iy = kEsquemaPanelInferior[2];
  PlanoArea(f, "Picture3", -1, kPanelInferiorX, iy, 4380, 2775, kPlanoPanel);
  PlanoTrazo(PlanoLinea(f, "LineHoriz", -1, kPanelInferiorX + 210, iy, kPanelInferiorX + 4335, iy,
                        kPlanoAmarillo),
             true, kPlanoAmarillo);
}

void PlanoPortico::DibujaPlano(Formulario& f, const ResultadoEsquemaPortico& p) const {
  // The chosen beam's colours.
  for (int k = 0; k <= 8; ++k) f("optViga", k).FijaBackColor(k == p.opcion ? kPlanoElegida : kPlanoOtra);

  // The left cantilever: the slab's left edge moves out to its tip.
  const int x = p.borde_forjado_x;
  // Both areas keep their right edge (555 + 3600).
  PlanoMueveArea(f["Shape1"], x, 555, 4155 - x, 1960);
  PlanoMueveArea(f["Shape7"], x, 285, 4155 - x, 300);
  FijaLinea(f("LForj", 0), x, 555, x, kPlanoAlto);
  FijaLinea(f("LForj", 6), x, 285, x, 555);
  FijaLinea(f("LForj", 8), x, 285, 855, 285);
  for (Control* c : {&f("LcotH", 0), &f("LcotH", 8)}) c->FijaVisible(p.vuelo_izq);
  for (int i = 0; i < 6; ++i) f("LVueloI", i).FijaVisible(p.vuelo_izq);

  // The right-end panel at the last portal column line, with what it holds.
  const int px = p.panel_derecho_x, py = kPanelDerechoTop;
  const int dx = px - f["Picture2"].Left();
  for (const auto& cp : f.Controles()) {
    Control& c = *cp;
    const bool en_panel = c.Name() == "Picture2" || c.Name() == "Shape6" || c.Name() == "Shape8" ||
                          (c.Name() == "LVueloD" && c.Index() >= 6) ||
                          (c.Name() == "LForj" && c.Index() >= 2 && c.Index() <= 4) ||
                          (c.Name() == "LcotH" && c.Index() >= 9);
    if (en_panel) c.FijaGeometria(c.Left() + dx, c.Top(), c.Width(), c.Height());
  }
  Control& cot5 = f("txtCotHz", 5);
  cot5.FijaGeometria(px + 390, py + 210, cot5.Width(), cot5.Height());
  // The portal goes on past four spans: the slab edge there is dotted.
  const bool sigue = p.portico_continua;
  for (int i : {2, 4}) PlanoTrazo(f("LForj", i), sigue, sigue ? kPlanoAmarillo : kPlanoNegro);
  // The right cantilever: the slab edge moves out to its tip.
  const int xr = p.vuelo_der ? 300 : 1;
  FijaLinea(f("LForj", 2), px + xr, py + 465, px + xr, py + 735);
  FijaLinea(f("LForj", 4), px + xr, py + 750, px + xr, py + 2670);
  FijaLinea(f("LForj", 3), px + xr, py + 465, px + 285, py + 465);
  PlanoMueveArea(f["Shape8"], px, py + 465, p.vuelo_der ? 300 : 0, 300);
  for (Control* c : {&f("LcotH", 9), &f("LcotH", 10), &f["Shape6"]}) c->FijaVisible(p.vuelo_der);
  for (int i = 6; i < 12; ++i) f("LVueloD", i).FijaVisible(p.vuelo_der);

  // The slab's cantilever strip.
  for (Control* c : {&f("LcotV", 0), &f("LcotV", 4), &f("LForj", 6), &f("LForj", 8), &f("LForj", 2),
                     &f("LForj", 3), &f("LForj", 10), &f["Shape7"], &f["Shape8"]})
    c->FijaVisible(p.vuelo_vert);

  // The bottom panel below the last slab line; its dotted top only where
  // the slab goes on.
  const int iy = p.panel_inferior_y;
  f["Picture3"].FijaGeometria(kPanelInferiorX, iy, 4380, 2775);
  FijaLinea(f["LineHoriz"], kPanelInferiorX + 210, iy, kPanelInferiorX + 4335, iy);
  f["LineHoriz"].FijaVisible(p.m == 3);

  // What the panels cover: spans past the count, slab spans below it and
  // the beams on neither.
  for (int i = 1; i <= 4; ++i) f("txtCotHz", i).FijaVisible(i <= p.n);
  for (int i = 1; i <= 3; ++i) f("txtCotVert", i).FijaVisible(i <= p.m);
  for (int k = 0; k <= 8; ++k)
    f("optViga", k).FijaVisible(ColumnaOpcionViga(k) <= p.n && FilaOpcionViga(k) <= p.m + 1);
}

bool PlanoPortico::PasaTrasCargar(Formulario& f, double carga_perm, double carga_var) {
  try {
    Pasa(f, carga_perm, carga_var);
    return true;
  } catch (const AppError&) {
    return false;
  }
}

void PlanoPortico::Pasa(Formulario& f, double carga_perm, double carga_var) {
  if (en_pasada_) return;  // a box the pass writes fired its own handler
  en_pasada_ = true;
  struct Libera {
    bool& b;
    ~Libera() { b = false; }
  } libera{en_pasada_};

  EntradaEsquemaPortico e;
  e.opcion = -1;
  for (int k = 0; k <= 8; ++k)
    if (f("optViga", k).Value() != 0) {
      e.opcion = k;
      break;
    }
  e.lista_portico = f["cmbTrPort"].ListIndex();
  e.lista_forjado = f["cmbTrForj"].ListIndex();
  for (int i = 0; i <= 5; ++i) e.cot_hz[static_cast<size_t>(i)] = f("txtCotHz", i).Text();
  for (int i = 0; i <= 3; ++i) e.cot_vert[static_cast<size_t>(i)] = f("txtCotVert", i).Text();
  e.carga_perm = carga_perm;
  e.carga_var = carga_var;
  e.cargando = Cargando;
  // The enclosure in kg/m, as the box reads in the work's units.
  e.cerramiento = LeeCarga(f, 7);

  plano_ = ActualizaEsquema(e);
  if (!plano_.completo) return;
  if (plano_.opcion != e.opcion) f("optViga", plano_.opcion).FijaValue(1);
  DibujaPlano(f, plano_);
  f("txtCotHz", 5).FijaVisible(!plano_.portico_continua);
  f("TxCota", 0).FijaText(plano_.TxCota0);
  f("TxCota", 4).FijaText(plano_.TxCota4);
  f["ChVigIzq"].FijaValue(plano_.ChVigIzq);
  f["ChVigDer"].FijaValue(plano_.ChVigDer);
  f("TxCota", 1).FijaText(plano_.TxCota1);
  f("TxCota", 5).FijaText(plano_.TxCota5);
  f("TxCota", 6).FijaText(plano_.TxCota6);
  if (!plano_.cargas) return;
  // Two decimals everywhere: the frame and the check read these boxes.
  EscribeCarga(f, 5, plano_.G, 1, 2);
  EscribeCarga(f, 6, plano_.G, 1, 2);
  EscribeCarga(f, 1, plano_.K, 1, 2);
  EscribeCarga(f, 2, plano_.K, 1, 2);
  EscribeCarga(f, 3, plano_.K, 1, 2);
}

void AtiendeEsquemaPortico(Formulario& f, EsquemaViga& esquema, std::function<void()> pasa) {
  f.On("TxtQ", Evento::Change, [&f, &esquema, pasa](Control& c) {
    if (c.Index() >= 1 && c.Index() <= 3) esquema.AlturasCargas(f);
    if (c.Index() == 7) pasa();
  });
  f.On("optViga", Evento::Click, pasa);
  f.On("ChVigIzq", Evento::Click, [&f, &esquema] {
    esquema.ExtremoClick(f, true);
    f["PictIzq"].FijaVisible(false);
  });
  f.On("ChVigDer", Evento::Click, [&f, &esquema] {
    esquema.ExtremoClick(f, false);
    f["PictDer"].FijaVisible(false);
  });
  for (const char* n : {"txtCotHz", "txtCotVert"}) f.On(n, Evento::Change, pasa);
  for (const char* n : {"cmbTrPort", "cmbTrForj"}) f.On(n, Evento::Click, pasa);
}

}  // namespace zv
