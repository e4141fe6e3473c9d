#include "controls/esquema_viga.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controls/disposicion_tramos.h"
#include "controls/formas_dibujo.h"
#include "core/app_error.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/nombres.h"
#include "core/numeros.h"
#include "core/unidades.h"

namespace zv {

namespace {

constexpr std::uint32_t kVerde = Rgb(0, 192, 0);
constexpr std::uint32_t kGrisClaro = Rgb(224, 224, 224);
constexpr std::uint32_t kGris = Rgb(128, 128, 128);
constexpr std::uint32_t kSinUso = Rgb(180, 192, 176);
constexpr std::uint32_t kFondo = Rgb(200, 213, 196);
constexpr std::uint32_t kAzul = Rgb(0, 0, 192);
constexpr std::uint32_t kRojoOscuro = Rgb(128, 0, 0);
constexpr std::uint32_t kVerdeCaja = Rgb(192, 255, 192);
constexpr std::uint32_t kCarga = Rgb(160, 224, 160);
constexpr std::uint32_t kNegro = 0;
constexpr std::uint32_t kRojo = Rgb(255, 0, 0);

constexpr int kAltoCaja = 285;
constexpr int kAltoFila = 270;
constexpr int kAnchoRotuloVecino = 3300;
// Axis of the dimension lines and the extent of the boundary marks.
constexpr int kYCota = 1620;
constexpr int kYMarcaArriba = 330, kYMarcaAbajo = 1785;

// The sketch draws from what it can read: a number beyond a double reads 0
// and a huge one is held where sums of three stay finite (Calculate refuses
// both by the box's range).
double LeeEsquema(std::string_view texto) {
  return std::clamp(LeeNumeroSiCabe(texto).value_or(0), -1e300, 1e300);
}
double Lee(const Formulario& f, const char* n, int i) {
  return LeeEsquema(std::string_view(f.C(n, i).Text()));
}

// A control the window declared before the sketch keeps its kind, its
// place in the data file, its text, value and range; the sketch puts it on
// its canvas at its design place. `nuevo` tells which of the two happened.
Control& CreaOAdopta(Formulario& f, const char* kind, const char* n, int i,
                     const std::string& cont, Formulario::Caja caja, bool* nuevo = nullptr) {
  if (Control* c = f.Busca(n, i)) {
    c->FijaContainer(cont);
    c->FijaGeometria(caja.left, caja.top, caja.width, caja.height);
    if (nuevo) *nuevo = false;
    return *c;
  }
  if (nuevo) *nuevo = true;
  return f.CreaEn(kind, n, i, cont, caja);
}

Control& Forma(Formulario& f, const char* n, int i, int l, int t, int w, int h,
               std::uint32_t relleno, std::uint32_t borde, int grosor = 1) {
  Control& c = CreaOAdopta(f, "Shape", n, i, "PctViga", {l, t, w, h});
  c.FijaBackColor(relleno).FijaForeColor(borde);
  c.GuardaPropiedad("BorderWidth", std::to_string(grosor));
  return c;
}

// Lines keep their end points as Left/Top and Left+Width/Top+Height.
Control& Linea(Formulario& f, const char* n, int i, int x1, int y1, int x2, int y2,
               std::uint32_t color, int grosor = 1) {
  Control& c = CreaOAdopta(f, "Line", n, i, "PctViga", {x1, y1, x2 - x1, y2 - y1});
  c.FijaForeColor(color);
  c.GuardaPropiedad("BorderWidth", std::to_string(grosor));
  return c;
}
int X2(const Control& c) { return c.Left() + c.Width(); }

Control& Etiqueta(Formulario& f, const char* n, int i, const char* texto, int l, int t, int w,
                  const char* cont = "PctViga") {
  bool nuevo = false;
  Control& c = CreaOAdopta(f, "Label", n, i, cont, {l, t, w, kAltoFila - 30}, &nuevo);
  if (nuevo) c.FijaCaption(texto).FijaBackColor(0x8000000F);
  return c;
}

Control& Texto(Formulario& f, const char* n, int i, const char* texto, int l, int t, int w,
               const char* cont = "PctViga") {
  bool nuevo = false;
  Control& c = CreaOAdopta(f, "TextBox", n, i, cont, {l, t, w, kAltoCaja}, &nuevo);
  if (nuevo) c.FijaText(texto);
  return c;
}

// What each box of the beam admits. The loads are in t or kN as the work's
// units show them, so a bound holds for both: 10 000 kN/m on a span, or
// 10 000 t/m, is beyond any beam this window designs, and 100 m beyond any
// span or cantilever. A section below 5 cm cannot hold a bar and its
// cover; a column of 0 is a bare support.
// Boxes the window declared itself keep the range it gave them.
void DeclaraRangos(Formulario& f, const std::function<bool(const char*, int)>& propio) {
  const auto rango = [&](const char* n, int i, double a, double b, const char* rotulo) {
    if (f.Existe(n, i) && propio(n, i)) f(n, i).FijaRango(a, b, rotulo);
  };
  const char* cotas[7] = {"Voladizo izquierdo", "Luz",     "Tramo de carga 1", "Tramo de carga 2",
                          "Voladizo derecho",   "Luz forjado izquierdo", "Luz forjado derecho"};
  for (int i = 0; i <= 6; ++i) rango("TxCota", i, 0, 100, cotas[i]);
  const char* cargas[9] = {"P1", "q1", "q2", "q3", "P2", "P voladizo izquierdo",
                           "P voladizo derecho", "M izq.", "M der."};
  const auto accion = [&](int i, double a, double b) {
    rango("TxtQ", i, a, b, cargas[i]);
    if (f.Existe("TxtQ", i) && propio("TxtQ", i)) f("TxtQ", i).MarcaAccion();
  };
  for (int i = 0; i <= 6; ++i) accion(i, -10000, 10000);
  for (int i = 7; i <= 8; ++i) accion(i, -100000, 100000);
  rango("TextDviga", 0, 5, 500, "Ancho de la viga");
  rango("TextDviga", 1, 5, 500, "Canto de la viga");
  const char* pilares[8] = {"Canto pilar izquierdo", "Canto pilar derecho",
                            "Ancho pilar izquierdo", "Ancho pilar derecho",
                            "Ancho viga voladizo izquierdo", "Canto viga voladizo izquierdo",
                            "Canto viga voladizo derecho", "Ancho viga voladizo derecho"};
  for (int i = 0; i <= 7; ++i) rango("txtPil", i, 0, 500, pilares[i]);
}

void Mueve(Control& c, int left) { c.FijaGeometria(left, c.Top(), c.Width(), c.Height()); }
void MueveArriba(Control& c, int top) { c.FijaGeometria(c.Left(), top, c.Width(), c.Height()); }

// Tick across a dimension line at x.
void Oblicua(Control& c, int x) { FijaLinea(c, x - 75, kYCota + 75, x + 75, kYCota - 75); }

// The groups shown with a cantilever at each end; the last three members
// are its bars and section box.
std::vector<std::pair<const char*, int>> GrupoVoladizo(bool izquierdo, bool armado = true,
                                                       int grupo_izq = 9) {
  std::vector<std::pair<const char*, int>> g =
      izquierdo ? std::vector<std::pair<const char*, int>>{{"PtP", 1},  {"LineVi", -1},
                                                           {"TxCota", 0}, {"Line1", 1},
                                                           {"LnH", 0},   {"LnV", 0},
                                                           {"LnO", 4},   {"ShQ", 0},
                                                           {"UCArVig", grupo_izq},
                                                           {"LnAv", grupo_izq},
                                                           {"PictIzq", -1}}
                : std::vector<std::pair<const char*, int>>{{"PtP", 4},  {"LineVd", -1},
                                                           {"TxCota", 4}, {"Line1", 2},
                                                           {"LnH", 4},   {"LnV", 4},
                                                           {"LnO", 5},   {"ShQ", 4},
                                                           {"UCArVig", 10}, {"LnAv", 10},
                                                           {"PictDer", -1}};
  if (!armado) g.resize(g.size() - 3);
  return g;
}

// The point-load box i holds TxtQ(5), (0), (4), (6) for i = 1..4; its label
// and box stand on PctViga and follow the box.
// PtP(5), PtP(6) hold the end moments TxtQ(7), TxtQ(8) where the window
// gives them at the supports.
int TxtQDePtP(int i) {
  static constexpr int k[7] = {0, 5, 0, 4, 6, 7, 8};
  return k[i];
}
// The caption of the point-load box i: LbP(i), or the caption of its load
// box, LbQ(j), where the window names its captions after the loads.
Control& RotuloPtP(Formulario& f, int i, const VariantesEsquema& v) {
  return v.rotulos_por_carga ? f("LbQ", TxtQDePtP(i)) : f("LbP", i);
}

// Units of the load box j (lbST technical, lbSI SI; the window shows one of
// them): right of the box, or right of the caption over a cantilever tip's
// box, which has no room beside it.
std::vector<Control*> UnidadesCarga(Formulario& f, int j, const VariantesEsquema& v) {
  std::vector<Control*> r;
  if (!v.unidades_de_carga) return r;
  for (const char* n : {"lbST", "lbSI"})
    if (f.Existe(n, j)) r.push_back(&f(n, j));
  return r;
}
void ColocaUnidades(Formulario& f, int j, const Control& junto, bool encima,
                    const VariantesEsquema& v) {
  for (Control* u : UnidadesCarga(f, j, v)) {
    const int ancho = encima ? 330 : 480;
    u->FijaGeometria(junto.Left() + junto.Width() + (encima ? 0 : 20), junto.Top() + (encima ? 0 : 30),
                     ancho, u->Height());
  }
}

void ColocaPtP(Formulario& f, int i, const VariantesEsquema& v) {
  if (!f.Existe("PtP", i)) return;
  const Control& p = f("PtP", i);
  Control &lb = RotuloPtP(f, i, v), &t = f("TxtQ", TxtQDePtP(i));
  const bool punta = i == 1 || i == 4;
  const int ancho = v.ancho_rotulo_carga;
  lb.FijaGeometria(p.Left() + (punta ? 60 : 0), p.Top() + (punta ? 0 : 30), punta ? 300 : ancho,
                   lb.Height());
  t.FijaGeometria(p.Left() + (punta ? 60 : ancho + 10), p.Top() + (punta ? 285 : 8),
                  punta ? 600 : 560, t.Height());
  lb.FijaVisible(p.Visible());
  t.FijaVisible(p.Visible());
  ColocaUnidades(f, TxtQDePtP(i), punta ? lb : t, punta, v);
  for (Control* u : UnidadesCarga(f, TxtQDePtP(i), v))
    u->FijaVisible(p.Visible() && (u->Name() == "lbST" ? SistemaUnidades == 1 : SistemaUnidades != 1));
}

// Twips kept between neighbouring captions of the load diagram.
constexpr int kHuecoRotulosCarga = 30;

// Caption-and-box groups of one row, left to right: each is pushed right
// clear of the one before, then pulled back inside [minimo, maximo] from the
// right, so short segments never stack their captions ("P1=10P2=10"). A
// group that already stands clear stays where the layout put it.
// Each group is its caption first, then its box and any unit after it.
using GrupoCarga = std::vector<Control*>;
void SeparaGruposCarga(const std::vector<GrupoCarga>& grupos, int minimo, int maximo) {
  auto desplaza = [](const GrupoCarga& g, int dx) {
    if (dx == 0) return;
    for (Control* c : g) Mueve(*c, c->Left() + dx);
  };
  auto derecha = [](const GrupoCarga& g) {
    int d = g.front()->Left() + g.front()->Width();
    for (const Control* c : g) d = std::max(d, c->Left() + c->Width());
    return d;
  };
  int borde = minimo;
  for (const GrupoCarga& g : grupos) {
    if (g.front()->Left() < borde) desplaza(g, borde - g.front()->Left());
    borde = derecha(g) + kHuecoRotulosCarga;
  }
  int limite = maximo;
  for (auto it = grupos.rbegin(); it != grupos.rend(); ++it) {
    const int der = derecha(*it);
    if (der > limite) desplaza(*it, limite - der);
    limite = it->front()->Left() - kHuecoRotulosCarga;
  }
}

// The distributed-load captions (q1=, q2=, q3= and their boxes), the
// boundary point loads (P1=, P2=) and the segment lengths, each row kept
// apart and inside the sketch.
// The rows over the span also keep clear of a cantilever's tip load and
// length box, which stand at the same heights beyond each end of the span.
void SeparaRotulosCarga(Formulario& f, int n, const VariantesEsquema& v) {
  const int minimo = kHuecoRotulosCarga, maximo = v.ancho_lienzo - kHuecoRotulosCarga;
  std::vector<GrupoCarga> q, p, cotas;
  const auto grupo = [&](Control& lb, int j) {
    GrupoCarga g{&lb, &f("TxtQ", j)};
    ColocaUnidades(f, j, f("TxtQ", j), false, v);
    for (Control* u : UnidadesCarga(f, j, v)) g.push_back(u);
    return g;
  };
  for (int i = 1; i <= n; ++i) q.push_back(grupo(f("LbQ", i), i));
  for (int i = 2; i <= 3; ++i) {
    if (f("PtP", i).Visible()) p.push_back(grupo(RotuloPtP(f, i, v), TxtQDePtP(i)));
    if (f("TxCota", i).Visible()) cotas.push_back({&f("TxCota", i)});
  }
  const bool aparta_voladizos = v.aparta_de_voladizos;
  const auto tope_izq = [&](std::initializer_list<std::pair<const char*, int>> cs, int tope) {
    if (!aparta_voladizos) return tope;
    for (auto [nom, i] : cs)
      if (f.Existe(nom, i) && f(nom, i).Visible())
        tope = std::max(tope, f(nom, i).Left() + f(nom, i).Width() + kHuecoRotulosCarga);
    return tope;
  };
  const auto tope_der = [&](std::initializer_list<std::pair<const char*, int>> cs, int tope) {
    if (!aparta_voladizos) return tope;
    for (auto [nom, i] : cs)
      if (f.Existe(nom, i) && f(nom, i).Visible())
        tope = std::min(tope, f(nom, i).Left() - kHuecoRotulosCarga);
    return tope;
  };
  const int izq = tope_izq({{"TxtQ", 5}}, minimo);
  const int der = tope_der({{"TxtQ", 6}}, maximo);
  SeparaGruposCarga(q, izq, der);
  SeparaGruposCarga(p, izq, der);
  SeparaGruposCarga(cotas, tope_izq({{"TxCota", 0}}, minimo), tope_der({{"TxCota", 4}}, maximo));
  // A unit shows with its box, in the work's system of units.
  for (int j = 0; j <= 8; ++j)
    for (Control* u : UnidadesCarga(f, j, v))
      u->FijaVisible(f("TxtQ", j).Visible() &&
                     (u->Name() == "lbST" ? SistemaUnidades == 1 : SistemaUnidades != 1));
}

}  // namespace

EsquemaViga::EsquemaViga(VariantesEsquema v) : v_(std::move(v)) {
  if (!v_.formato_longitud) v_.formato_longitud = [](double x) { return TextoGeneral(x); };
}

void EsquemaViga::Declara(Formulario& f) {
  // What the window declared before the sketch keeps its own defaults.
  std::set<std::pair<std::string, int>> previos;
  for (const auto& c : f.Controles()) previos.insert({MinusculasNombre(c->Name()), c->Index()});
  const auto propio = [&previos](const char* n, int i) {
    return previos.count({MinusculasNombre(n), i}) == 0;
  };
  Control& pct = CreaOAdopta(f, "EsquemaViga", "PctViga", -1, "Frm1",
                             {120, 600, v_.ancho_lienzo, v_.alto_lienzo});
  pct.FijaBackColor(kFondo);

  // Elevation first, so that the load diagram and the boxes draw over it.
  Forma(f, "Shape3", -1, 105, 3750, 8580, 465, kGrisClaro, kNegro);
  Forma(f, "Shape4", -1, 705, 3390, 390, 1440, kGrisClaro, kNegro);
  Forma(f, "Shape5", -1, 7755, 3375, 390, 1440, kGrisClaro, kNegro);
  Forma(f, "ShpilIzq", -1, 660, 3240, 600, 510, kFondo, kFondo);
  Linea(f, "Lnpilizq", -1, 705, 3749, 1095, 3749, kNegro);
  Forma(f, "ShPilDer", -1, 7455, 3225, 735, 525, kFondo, kFondo);
  Linea(f, "LnPilDer", -1, 7755, 3749, 8145, 3749, kNegro);
  Forma(f, "ShVigIzq", -1, 120, 3720, 600, 570, kFondo, kFondo);
  Linea(f, "LnVigIzq", -1, 705, 3750, 705, 4215, kNegro);
  Forma(f, "ShVigDer", -1, 8145, 3720, 570, 570, kFondo, kFondo);
  Linea(f, "LnVigDer", -1, 8145, 3750, 8145, 4215, kNegro);
  Linea(f, "LineVi", -1, 105, 3750, 105, 4215, kNegro);
  Linea(f, "LineVd", -1, 8685, 3750, 8685, 4215, kNegro);
  for (int i = 0; i < 2; ++i) {
    const int x = i == 0 ? 705 : 7755;
    Forma(f, "ShApo", i, x - 30, 4230, 450, 600, kFondo, kFondo);
    Forma(f, "ImgApo", i, x - 60, 4215, 510, 300, kGris, kNegro);
  }
  for (const char* n : {"ShVigIzq", "LnVigIzq", "ShVigDer", "LnVigDer", "ShpilIzq", "Lnpilizq",
                        "ShPilDer", "LnPilDer"})
    f[n].FijaVisible(false);
  for (int i = 0; i < 2; ++i) {
    f("ShApo", i).FijaVisible(false);
    f("ImgApo", i).FijaVisible(false);
  }

  // Load diagram.
  // The band the blocks scale in: it gives the tallest block's height and
  // the arrows' end, and is drawn in the sketch's own colour, so no white
  // band stands over the lower loads.
  Forma(f, "ShMaster", -1, 900, 735, 7005, 540, kFondo, kFondo);
  const int shq[5][4] = {{120, 720, 765, 555},
                         {900, 720, 2820, 555},
                         {3720, 1020, 2340, 255},
                         {6090, 855, 1845, 420},
                         {7950, 720, 735, 555}};
  for (int i = 0; i <= 4; ++i)
    Forma(f, "ShQ", i, shq[i][0], shq[i][1], shq[i][2], shq[i][3], kCarga, kVerde);
  Linea(f, "Line1", 0, 900, 1365, 7905, 1365, kGris, 8);
  Linea(f, "Line1", 1, 120, 1365, 900, 1365, kGris, 8);
  Linea(f, "Line1", 2, 7905, 1365, 8685, 1365, kGris, 8);
  // Dimension marks: 1 the span's right end, 2 and 3 the segment ends, 0
  // and 4 the cantilevers (LnO 0 the left end, 4 and 5 the cantilever tips).
  Linea(f, "LnH", 0, 120, kYCota, 900, kYCota, kNegro);
  Linea(f, "LnH", 1, 900, kYCota, 7905, kYCota, kNegro);
  Linea(f, "LnH", 2, 900, kYCota, 3720, kYCota, kNegro);
  Linea(f, "LnH", 3, 3720, kYCota, 6090, kYCota, kNegro);
  Linea(f, "LnH", 4, 7905, kYCota, 8685, kYCota, kNegro);
  for (auto [i, x] : {std::pair{0, 120}, {1, 7905}, {2, 3720}, {3, 6090}, {4, 8685}})
    Linea(f, "LnV", i, x, kYMarcaArriba, x, kYMarcaAbajo, kNegro);
  for (auto [i, x] : {std::pair{0, 900}, {1, 7905}, {2, 3720}, {3, 6090}, {4, 120}, {5, 8685}})
    Oblicua(Linea(f, "LnO", i, 0, 0, 0, 0, kNegro), x);
  Linea(f, "LnLuz", -1, 900, 1940, 7905, 1940, kNegro);

  const char* lbq[4] = {"", "q1=", "q2=", "q3="};
  const char* q[4] = {"", "2.1", "1.2", "1.5"};
  for (int i = 1; i <= 3; ++i) {
    Etiqueta(f, "LbQ", i, lbq[i], shq[i][0], 430, v_.ancho_rotulo_carga);
    Texto(f, "TxtQ", i, q[i], shq[i][0] + 350, 430, 520);
  }
  // Point-load boxes: P1, P2 at the segment ends, P at the cantilever tips.
  const int ptp[5][4] = {{0, 0, 0, 0},
                         {0, 75, 735, 600},
                         {3630, 195, 945, 300},
                         {5985, 195, 990, 285},
                         {8175, 90, 720, 600}};
  for (int i = 1; i <= 4; ++i) {
    Control& p = CreaOAdopta(f, "PictureBox", "PtP", i, "PctViga",
                             {ptp[i][0], ptp[i][1], ptp[i][2], ptp[i][3]});
    p.FijaBackColor(kFondo);
    // Boxes a window declared before the sketch lie on this background.
    if (v_.rotulos_por_carga) p.ZOrder(1);
  }
  const char* lbp[5] = {"", "P=", "P1=", "P2=", "P="};
  for (int i = 1; i <= 4; ++i) {
    if (v_.rotulos_por_carga)
      Etiqueta(f, "LbQ", TxtQDePtP(i), lbp[i], 0, 0, v_.ancho_rotulo_carga);
    else
      Etiqueta(f, "LbP", i, lbp[i], 0, 0, 330);
    Texto(f, "TxtQ", TxtQDePtP(i), i == 1 || i == 4 ? "4" : "1", 0, 0, 560);
    ColocaPtP(f, i, v_);
  }
  for (int i = 0; i <= 8; ++i) {
    bool nuevo = false;
    Control& lb = CreaOAdopta(f, "Label", "LbQSI", i, "PctViga", {0, 0, 0, 0}, &nuevo);
    if (nuevo) lb.FijaCaption("10");
    lb.FijaVisible(false);
  }
  Texto(f, "TxCota", 0, "1.10", 250, 1530, 500);
  // The span's box sits on its dimension line, just below the segment
  // boxes, which may stand right above it.
  Texto(f, "TxCota", 1, "5.50", 4110, 1830, 570);
  Texto(f, "TxCota", 2, "2.00", 2055, 1530, 525);
  Texto(f, "TxCota", 3, "2.00", 4590, 1515, 525);
  Texto(f, "TxCota", 4, "1.10", 8040, 1530, 500);
  for (int i = 0; i <= 4; ++i) f("TxCota", i).FijaBackColor(kVerdeCaja);
  // The caption of each end's length box, by what it holds (ExtremoClick):
  // under the dimension line, clear of the span's box and the top groups.
  if (v_.vano_vecino_visible)
    for (int k = 0; k < 2; ++k)
      Etiqueta(f, "LbVecino", k, "", k == 0 ? 105 : kAnchoPctViga - 135 - kAnchoRotuloVecino,
               1950, kAnchoRotuloVecino)
          .FijaVisible(false);

  if (v_.momentos == MomentosExtremo::Dados) {
    // Given end moments.
    CreaOAdopta(f, "Frame", "FrmEsfi", -1, "PctViga", {105, 1950, 1500, 420}).FijaCaption("M izq.");
    CreaOAdopta(f, "Frame", "FrmEsfd", -1, "PctViga", {7185, 1950, 1500, 420}).FijaCaption("M der.");
    Texto(f, "TxtQ", 7, v_.momento_defecto, 700, 90, 700, "FrmEsfi");
    Texto(f, "TxtQ", 8, v_.momento_defecto, 700, 90, 700, "FrmEsfd");
    f["FrmEsfi"].FijaVisible(false);
    f["FrmEsfd"].FijaVisible(false);
  } else if (v_.momentos == MomentosExtremo::EnApoyos) {
    // The moment at each support: its symbol over the column and its box
    // just below the cantilever's dimension line, which an end carrying a
    // moment never shows.
    for (int k = 0; k < 2; ++k) {
      const int i = 5 + k;
      Control& p = CreaOAdopta(f, "PictureBox", "PtP", i, "PctViga",
                               {k == 0 ? 0 : 7200, 1860, 960, 300});
      p.FijaBackColor(kFondo);
      if (v_.rotulos_por_carga) p.ZOrder(1);
      Etiqueta(f, v_.rotulos_por_carga ? "LbQ" : "LbP", v_.rotulos_por_carga ? 5 + 2 + k : i, "M=",
               0, 0, v_.ancho_rotulo_carga);
      Texto(f, "TxtQ", 5 + 2 + k, v_.momento_defecto, 0, 0, 560);
      Forma(f, k == 0 ? "PctMtoI" : "PctMtoD", -1, k == 0 ? 660 : 7710, 2190, 480, 330, kFondo,
            kFondo);
      ColocaPtP(f, i, v_);
    }
  }

  // Bar groups: lines, tick boxes, pickers and resulting lengths.
  struct Grupo {
    int i, x1, x2, y;
  };
  const Grupo grupos[] = {{0, 105, 8685, 3150},  {1, 105, 2400, 2880}, {2, 105, 2400, 2610},
                          {3, 105, 2400, 2325},  {4, 6300, 8685, 2880}, {5, 6300, 8685, 2610},
                          {6, 6300, 8685, 2325}, {7, 105, 8685, 5340}, {8, 1400, 7400, 5625},
                          {9, 105, 900, 5640},   {10, 7905, 8685, 5640}};
  const int gvi = v_.grupo_voladizo_izq;
  for (const auto& g : grupos) {
    if (g.i == 9 && gvi != 9) {
      // The left cantilever's line under its own group; layer 9 runs
      // under layer 8, a little shorter.
      Linea(f, "LnAv", gvi, g.x1, g.y, g.x2, g.y, kGris, 5);
      if (v_.segunda_capa_inferior) Linea(f, "LnAv", 9, 1700, 5690, 7100, 5690, kGris, 5);
      continue;
    }
    Linea(f, "LnAv", g.i, g.x1, g.y, g.x2, g.y, kGris, 5);
  }
  constexpr int kAnchoPicker = 1150, kAnchoLv = 450;
  const bool armado = v_.controles_armado;
  for (int i = 1; i <= 6 && armado; ++i) {
    const Grupo& g = grupos[i];
    const int top = g.y - 135;
    const bool izq = i <= 3;
    const int xc = izq ? 2430 : 6040;  // tick box at the inner end of the line
    CreaOAdopta(f, "CheckBox", "ChArV", i, "PctViga", {xc, top, 240, 240});
    CreaOAdopta(f, "UCNumDiam", "UCArVig", i, "PctViga", {izq ? 2700 : 4880, top, kAnchoPicker, kAltoFila});
    if (v_.longitudes_barras)
      CreaOAdopta(f, "TextBox", "TxLv", i, "PctViga", {izq ? 3880 : 4400, top, kAnchoLv, kAltoFila})
          .FijaLocked(true);
  }
  if (armado) {
    CreaOAdopta(f, "UCNumDiam", "UCArVig", 0, "PctViga", {3500, 3165, kAnchoPicker, kAltoFila});
    CreaOAdopta(f, "UCNumDiam", "UCArVig", 7, "PctViga", {3500, 5040, kAnchoPicker, kAltoFila});
    CreaOAdopta(f, "CheckBox", "ChArV", 8, "PctViga", {3200, 5700, 240, 240});
    CreaOAdopta(f, "UCNumDiam", "UCArVig", 8, "PctViga", {3500, 5700, kAnchoPicker, kAltoFila});
  }
  if (armado && v_.longitudes_barras) {
    CreaOAdopta(f, "TextBox", "TxLv", 7, "PctViga", {1400, 5700, kAnchoLv, kAltoFila}).FijaLocked(true);
    CreaOAdopta(f, "TextBox", "TxLv", 8, "PctViga", {6950, 5700, kAnchoLv, kAltoFila}).FijaLocked(true);
  }
  if (armado) {
    CreaOAdopta(f, "UCNumDiam", "UCArVig", gvi, "PctViga", {105, 5700, kAnchoPicker, kAltoFila});
    CreaOAdopta(f, "UCNumDiam", "UCArVig", 10, "PctViga", {7535, 5700, kAnchoPicker, kAltoFila});
  }
  if (armado && v_.segunda_capa_inferior) {
    // On layer 8's row, right of its picker; its lengths beside layer 8's.
    CreaOAdopta(f, "CheckBox", "ChArV", 9, "PctViga", {4700, 5715, 240, 240});
    CreaOAdopta(f, "UCNumDiam", "UCArVig", 9, "PctViga", {4960, 5700, kAnchoPicker, kAltoFila});
    if (v_.longitudes_barras) {
      CreaOAdopta(f, "TextBox", "TxLv", 10, "PctViga", {1900, 5700, kAnchoLv, kAltoFila}).FijaLocked(true);
      CreaOAdopta(f, "TextBox", "TxLv", 9, "PctViga", {6250, 5700, kAnchoLv, kAltoFila}).FijaLocked(true);
    }
  }
  for (int i = 0; i <= std::max(10, gvi) && armado; ++i) {
    if (!f.Existe("UCArVig", i)) continue;
    if (!propio("UCArVig", i)) continue;
    Control& p = f("UCArVig", i);
    p.FijaProp("NumBarras", "2");
    p.FijaProp("Diametro", "12");
  }
  for (int i : {1, 4})
    if (armado && propio("ChArV", i)) f("ChArV", i).FijaValue(1);
  const auto oculta_longitud = [&f](int i) {
    if (f.Existe("TxLv", i)) f("TxLv", i).FijaVisible(false);
  };
  for (int i : {2, 5, 8}) {
    f("LnAv", i).FijaForeColor(kSinUso);
    if (armado) f("UCArVig", i).FijaVisible(false);
    oculta_longitud(i);
  }
  oculta_longitud(7);
  if (armado && v_.segunda_capa_inferior) {
    f("LnAv", 9).FijaForeColor(kSinUso);
    f("ChArV", 9).FijaVisible(false);
    f("UCArVig", 9).FijaVisible(false);
    oculta_longitud(9);
    oculta_longitud(10);
  }
  for (int i : {3, 6}) {
    if (!armado) break;
    f("ChArV", i).FijaVisible(false);
    f("UCArVig", i).FijaVisible(false);
    oculta_longitud(i);
  }
  if (armado && v_.longitudes_barras)
    Etiqueta(f, "LbLv", -1, "Las longitudes de barras que se obtienen despues del cálculo son "
                            "valores mínimos orientativos.", 60, 7290, 8760);

  // Stirrup zones.
  const char* sep[3] = {"15", "20", "15"};
  for (int z = 0; z < 3 && armado; ++z) {
    bool nuevo = false;
    Control& c = CreaOAdopta(f, "UCNumDiamSep", "UCArCer", z, "PctViga",
                             {300 + 3000 * z, 6090, 2100, kAltoFila}, &nuevo);
    if (!nuevo) continue;
    c.FijaProp("NumBarras", "1");
    c.FijaProp("Diametro", "8");
    c.FijaProp("Separacion", sep[z]);
  }
  Etiqueta(f, "lblCerc1", 0, "(cercos de 2 ramas)", 3300, 6390, 2100);

  // Section and columns.
  Forma(f, "Shape2", -1, 4230, 3750, 375, 480, kGris, kRojoOscuro, 2);
  for (int i = 0; i <= 9; ++i) Linea(f, "Linecer", i, 0, 0, 0, 0, kAzul);
  if (v_.seccion != SeccionEsquema::Ninguna || armado) {
    Texto(f, "TextDviga", 0, "30", 4130, 4290, 420);
    Texto(f, "TextDviga", 1, "40", 4665, 3800, 420);
  }
  Etiqueta(f, "lblCerc1", 5, "cm.", 5145, 3830, 360);
  Texto(f, "txtPil", 0, "30", 1150, 4300, 400);
  const bool anchos = v_.anchos_pilar;
  if (anchos) Texto(f, "txtPil", 2, "30", 1150, 4590, 400);
  Etiqueta(f, "LbPil", 0, "canto pilar ", 1580, 4330, 1000);
  Etiqueta(f, "LbPil", 2, "ancho", 1580, 4620, 1000);
  Texto(f, "txtPil", 1, "30", 7300, 4300, 400);
  if (anchos) Texto(f, "txtPil", 3, "30", 7300, 4590, 400);
  Etiqueta(f, "LbPil", 1, "canto pilar ", 6270, 4330, 1000);
  Etiqueta(f, "LbPil", 3, "ancho", 6270, 4620, 1000);
  CreaOAdopta(f, "PictureBox", "PictIzq", -1, "PctViga", {0, 4280, 660, 600}).FijaBackColor(kFondo);
  CreaOAdopta(f, "PictureBox", "PictDer", -1, "PctViga", {8160, 4280, 660, 600}).FijaBackColor(kFondo);
  Etiqueta(f, "LbVol", 0, "b= ", 0, 20, v_.ancho_rotulo_seccion, "PictIzq");
  Etiqueta(f, "LbVol", 1, "h=", 0, 310, v_.ancho_rotulo_seccion, "PictIzq");
  Etiqueta(f, "LbVol", 2, "b= ", 0, 20, v_.ancho_rotulo_seccion, "PictDer");
  Etiqueta(f, "LbVol", 3, "h=", 0, 310, v_.ancho_rotulo_seccion, "PictDer");
  if (anchos) {
    // The size boxes follow their captions inside the 660-twip picture.
    const int x = v_.ancho_rotulo_seccion + 10, w = 650 - x;
    Texto(f, "txtPil", 4, "30", x, 0, w, "PictIzq");
    Texto(f, "txtPil", 5, "30", x, 290, w, "PictIzq");
    Texto(f, "txtPil", 7, "30", x, 0, w, "PictDer");
    Texto(f, "txtPil", 6, "30", x, 290, w, "PictDer");
  }
  const auto marca = [&](const char* n, Formulario::Caja caja) {
    bool nuevo = false;
    Control& c = CreaOAdopta(f, "CheckBox", n, -1, "PctViga", caja, &nuevo);
    if (nuevo) c.FijaValue(1);
  };
  marca("ChPilIzq", {1150, 3300, 240, 240});
  marca(v_.nombre_pilar_derecho, {7300, 3300, 240, 240});
  marca("ChVigIzq", {200, 3440, 240, 240});
  marca("ChVigDer", {8380, 3440, 240, 240});
  for (bool izq : {true, false})
    for (auto [n, i] : GrupoVoladizo(izq, true, gvi))
      if (f.Existe(n, i)) f(n, i).FijaVisible(false);
  for (int i = 1; i <= 4; ++i) ColocaPtP(f, i, v_);
  if (Continuaciones()) {
    Linea(f, "LineIzq", -1, 105, 1365, 900, 1365, kNegro).FijaVisible(false);
    Linea(f, "LineDer", -1, 7905, 1365, 8685, 1365, kNegro).FijaVisible(false);
  }

  if (v_.flexion_transversal && armado) {
    // Results on the sketch.
    for (int i = 0; i < 2; ++i) {
      Control& c = Texto(f, "txtCort", i, "Compresión oblicua", i == 0 ? 1150 : 5950, 3800, 1300);
      c.FijaBackColor(kRojo).FijaLocked(true).FijaVisible(false);
    }
    Etiqueta(f, "LbFlexTrans", -1, "Cercos insuficientes a flexión transversal", 2300, 4650, 1800)
        .FijaVisible(false);
  }

  // Segments and transverse bending.
  Etiqueta(f, "Label3", -1, "Tramos de carga", 60, 6720, 1470);
  {
    bool nuevo = false;
    Control& c = CreaOAdopta(f, "ComboBox", "CmTramos", -1, "PctViga", {1560, 6690, 600, 300}, &nuevo);
    if (nuevo) c.FijaLista({"1", "2", "3"}).FijaTag("nolngpack");
  }
  if (v_.flexion_transversal) {
    CreaOAdopta(f, "UCframe", "UCframeT", -1, "PctViga", {2400, 6660, 6300, 600})
        .FijaCaption("     Estudiar flexión transversal");
    CreaOAdopta(f, "CheckBox", "ChTrans", -1, "UCframeT", {60, 30, 240, 240}).FijaEnabled(false);
    Etiqueta(f, "LbTrans", 0, "Luz forjado izquierdo:", 120, 300, 1900, "UCframeT");
    Texto(f, "TxCota", 5, "5", 2100, 270, 450, "UCframeT");
    Etiqueta(f, "LbTrans", 1, "Luz forjado derecho:", 3000, 300, 1900, "UCframeT");
    Texto(f, "TxCota", 6, "5", 4950, 270, 450, "UCframeT");
    f("TxCota", 5).FijaEnabled(false);
    f("TxCota", 6).FijaEnabled(false);
  }
  DeclaraRangos(f, propio);

  // Handlers.
  f.On("CmTramos", Evento::Click, [this, &f] { CmTramos_Click(f); });
  f.On("TxtQ", Evento::Change, [this, &f] { AlturasCargas(f); });
  auto comprueba = [this, &f](Control& c) { CompruebaLongitudes(f, c.Index()); };
  if (v_.comprueba_en_cambio) {
    f.On("TxCota", Evento::Change, comprueba);
  } else {
    f.On("TxCota", Evento::LostFocus, comprueba);
    f.On("TxCota", Evento::KeyPress, [comprueba](Control& c, ArgsEvento& a) {
      if (a.KeyAscii == 13) comprueba(c);
    });
  }
  f.On("ChVigIzq", Evento::Click, [this, &f] { ExtremoClick(f, true); });
  f.On("ChVigDer", Evento::Click, [this, &f] { ExtremoClick(f, false); });
  if (v_.momentos != MomentosExtremo::Ninguno)
    f.On("ChkEsf", Evento::Click, [this, &f] { ChkEsf_Click(f); });
  f.On("ChArV", Evento::Click, [this, &f](Control& c) {
    if (v_.clic_capa) v_.clic_capa(f, c.Index());
    else ChArV_Click(f, c.Index());
  });
  f.On("ChPilIzq", Evento::Click, [this, &f] { PilarArriba(f, true); });
  f.On(v_.nombre_pilar_derecho, Evento::Click, [this, &f] { PilarArriba(f, false); });
  f.On("txtPil", Evento::Change, [this, &f](Control& c) { SimboloApoyo(f, c.Index()); });
  f.On("TextDviga", Evento::Change, [this, &f] { SeccionCambia(f); });
  f.On("TextDviga", Evento::LostFocus, [this, &f](Control& c) {
    SeccionMinima(f, c.Index());
    SeccionCambia(f);
  });
  f.On("UCArCer", Evento::Cambio, [this, &f] { DibujaCercos(f); });
  if (v_.flexion_transversal) f.On("ChTrans", Evento::Click, [&f] {
    const bool on = f["ChTrans"].Value() == 1;
    f("TxCota", 5).FijaEnabled(on);
    f("TxCota", 6).FijaEnabled(on);
  });
  AjustaVariante(f);
  SeccionCambia(f);
}

bool EsquemaViga::Continuaciones() const {
  for (FinViga e : v_.estados)
    if (e == FinViga::VoladizoContinuo || e == FinViga::Continuacion) return true;
  return false;
}

void EsquemaViga::AjustaVariante(Formulario& f) {
  if (v_.seccion != SeccionEsquema::Armada) {
    // No bars, stirrups or transverse check: the controls stay declared
    // (the handlers address them) but are never shown.
    for (const char* n : {"ChArV", "UCArVig", "TxLv", "LnAv", "UCArCer", "lblCerc1", "Linecer",
                          "txtCort"})
      for (Control* c : f.Array(n))
        if (!(v_.seccion == SeccionEsquema::Contorno && std::string_view(n) == "lblCerc1" &&
              c->Index() == 5))
          c->FijaVisible(false);
    for (const char* n : {"LbLv", "LbFlexTrans", "UCframeT"})
      if (f.Existe(n)) f[n].FijaVisible(false);
    for (int i = 2; i <= 3; ++i) {
      if (f.Existe("txtPil", i)) f("txtPil", i).FijaVisible(false);
      f("LbPil", i).FijaVisible(false);
    }
  }
  if (!v_.cantos_pilar)
    for (int i = 0; i <= 1; ++i) {
      f("txtPil", i).FijaVisible(false);
      f("LbPil", i).FijaVisible(false);
    }
  if (v_.seccion == SeccionEsquema::Ninguna) {
    for (auto [n, i] : {std::pair{"Shape2", -1}, {"TextDviga", 0}, {"TextDviga", 1}, {"lblCerc1", 5}})
      if (f.Existe(n, i)) f(n, i).FijaVisible(false);
  }
  if (v_.desplazamiento_x != 0 || v_.desplazamiento_y != 0)
    for (const auto& cp : f.Controles()) {
      Control& c = *cp;
      if (c.Container() != "PctViga") continue;
      c.FijaGeometria(c.Left() + v_.desplazamiento_x, c.Top() + v_.desplazamiento_y, c.Width(),
                      c.Height());
    }
  {
    // The point-load boxes at the boundaries stand clear above the highest
    // load captions, and the right tip's box inside the canvas: the
    // captions move with the loads and may pass under a boundary.
    const int tope = f["ShMaster"].Top() - 20 - kAltoCaja;
    for (int i = 2; i <= 3; ++i) MueveArriba(f("PtP", i), tope - 10 - 8 - kAltoCaja);
    Control& p4 = f("PtP", 4);
    Mueve(p4, std::min(p4.Left(), v_.ancho_lienzo - p4.Width()));
    if (v_.ancho_lienzo != kAnchoPctViga)
      for (const auto& cp : f.Controles()) {
        Control& c = *cp;
        if (c.Container() != "PctViga" || c.Kind() == "Line" || c.Kind() == "Shape") continue;
        if (c.Left() + c.Width() > v_.ancho_lienzo) Mueve(c, v_.ancho_lienzo - c.Width());
      }
    for (int i = 1; i <= 6; ++i) ColocaPtP(f, i, v_);
  }
  // A window whose continued state is drawn shows it from the start, as
  // one whose continuous end shows its neighbour span.
  if (v_.estados[1] != FinViga::Continua || v_.vano_vecino_visible) {
    MarcaCargando cargando;
    ExtremoClick(f, true);
    ExtremoClick(f, false);
  }
}

void EsquemaViga::TomaColores(Formulario& f) {
  color_uso_ = f("LnAv", 1).ForeColor();
  color_sin_uso_ = f("LnAv", 2).ForeColor();
}

void EsquemaViga::CmTramos_Click(Formulario& f) {
  if (v_.tramos_sin_eleccion_quietos && f["CmTramos"].ListIndex() < 0) return;
  if (v_.disposicion_exacta) return DisponeExacta(f);
  const int n = std::clamp(f["CmTramos"].ListIndex() + 1, 1, 3);
  Control& m = f["ShMaster"];
  Control& q4 = f("ShQ", 4);
  q4.FijaGeometria(q4.Left(), f("ShQ", n).Top(), q4.Width(), f("ShQ", n).Height());
  const double L = std::fabs(Lee(f, "TxCota", 1));
  if (L <= 0) return;
  double s1 = std::fabs(Lee(f, "TxCota", 2)), s2 = std::fabs(Lee(f, "TxCota", 3)), s3 = 0;
  if (n == 2) s2 = L - s1;
  if (n == 3) s3 = L - s1 - s2;
  for (double* s : {&s1, &s2, &s3}) *s = std::max(*s, v_.tramo_minimo * L);
  if (n == 1) s2 = s3 = 0;
  if (n == 2) s3 = 0;
  const double T = s1 + s2 + s3;
  const int W = m.Width(), x1 = m.Left(), x4 = x1 + W;
  for (int i = 1; i <= 3; ++i) {
    const bool ver = i <= n;
    // Index 1 of TxCota is the span, 2 and 3 the lengths of segments 1, 2.
    for (const char* nom : {"ShQ", "TxtQ", "LbQ", "TxCota", "LnV", "LnO", "LnH"})
      f(nom, i).FijaVisible(ver);
  }
  f("PtP", 2).FijaVisible(n >= 2);
  f("PtP", 3).FijaVisible(n == 3);
  Control &q1 = f("ShQ", 1), &lb1 = f("LbQ", 1);
  auto centra = [&](Control& lb, int a, int b) { Mueve(lb, (a + b) / 2 - 330); };
  auto tras = [&](int i) { Mueve(f("TxtQ", i), f("LbQ", i).Left() + f("LbQ", i).Width() + 20); };
  auto ancho = [](Control& c, int left, int w) { c.FijaGeometria(left, c.Top(), w, c.Height()); };
  if (n == 1) {
    f("LnO", 0).FijaVisible(false);
    ancho(q1, x1, W);
    centra(lb1, x1, x4);
  } else {
    f("LnO", 0).FijaVisible(true);
    const int x2 = static_cast<int>(std::lround(x1 + W * s1 / T));
    ancho(q1, x1, x2 - x1);
    centra(lb1, x1, x2);
    tras(1);
    Mueve(f("PtP", 2), x2 - 100);
    FijaLinea(f("LnV", 2), x2, kYMarcaArriba, x2, kYMarcaAbajo);
    FijaLinea(f("LnH", 2), x1, kYCota, n == 2 ? x2 + 100 : x2, kYCota);
    Oblicua(f("LnO", 2), x2);
    Mueve(f("TxCota", 2), lb1.Left());
    int x3 = x4;
    if (n == 3) x3 = static_cast<int>(std::lround(x1 + W * (s1 + s2) / T));
    ancho(f("ShQ", 2), x2, x3 - x2);
    centra(f("LbQ", 2), x2, x3);
    if (n == 3) {
      tras(2);
      Mueve(f("PtP", 3), x3 - 100);
      FijaLinea(f("LnV", 3), x3, kYMarcaArriba, x3, kYMarcaAbajo);
      FijaLinea(f("LnH", 3), x2, kYCota, x3 + 100, kYCota);
      Oblicua(f("LnO", 3), x3);
      Mueve(f("TxCota", 3), f("LbQ", 2).Left());
      ancho(f("ShQ", 3), x3, x4 - x3);
      centra(f("LbQ", 3), x3, x4);
    }
  }
  tras(n);
  ColocaPtP(f, 2, v_);
  ColocaPtP(f, 3, v_);
  SeparaRotulosCarga(f, n, v_);
  AlturasCargas(f);
  if (v_.tras_tramos) v_.tras_tramos(f);
}

void EsquemaViga::DisponeExacta(Formulario& f) {
  const int n = std::clamp(f["CmTramos"].ListIndex() + 1, 1, 3);
  Control& q4 = f("ShQ", 4);
  q4.FijaGeometria(q4.Left(), f("ShQ", n).Top(), q4.Width(), f("ShQ", n).Height());
  const Control& m = f["ShMaster"];
  EntradaTramos e;
  e.tramos = n;
  e.luz = Lee(f, "TxCota", 1);
  e.tramo1 = Lee(f, "TxCota", 2);
  e.tramo2 = Lee(f, "TxCota", 3);
  e.x1 = m.Left();
  e.x0 = m.Width();
  for (int i = 1; i <= 3; ++i) e.ancho_rotulo[i] = f("LbQ", i).Width();
  e.regla_pared = v_.regla_pared;
  e.fraccion_minima = v_.tramo_minimo;
  const DisposicionTramos d = DisponeTramos(e);
  if (!d.aplicable) return;
  // The controls hold whole twips: each position is rounded once, from the
  // exact layout.
  const auto t = [](float v) { return static_cast<int>(std::lround(v)); };
  for (int i = 2; i <= 3; ++i)
    for (const char* nom : {"ShQ", "TxtQ", "LbQ", "TxCota", "LnV", "LnO", "LnH", "PtP"})
      f(nom, i).FijaVisible(d.visible[i]);
  f("LnO", 0).FijaVisible(d.oblicua_inicio);
  // The dimension line's height and the marks' extent as designed.
  const int y = f("LnH", 1).Top();
  const Control& v1 = f("LnV", 1);
  const int arriba = std::min(v1.Top(), v1.Top() + v1.Height());
  const int abajo = std::max(v1.Top(), v1.Top() + v1.Height());
  for (int i = 1; i <= n; ++i) {
    Control& q = f("ShQ", i);
    q.FijaGeometria(t(d.bloque_izq[i]), q.Top(), t(d.bloque_izq[i] + d.bloque_ancho[i]) -
                                                     t(d.bloque_izq[i]), q.Height());
    Mueve(f("LbQ", i), t(d.rotulo_izq[i]));
    Mueve(f("TxtQ", i), t(d.valor_izq[i]));
  }
  for (int i = 2; i <= n; ++i) {
    const float x = i == 2 ? d.x2 : d.x3;
    Mueve(f("PtP", i), t(d.puntual_izq[i]));
    FijaLinea(f("LnV", i), t(x), arriba, t(x), abajo);
    FijaLinea(f("LnH", i), t(d.linea_x1[i]), y, t(d.linea_x2[i]), y);
    FijaLinea(f("LnO", i), t(d.oblicua_x1[i]), y + 75, t(d.oblicua_x2[i]), y - 75);
    Mueve(f("TxCota", i), t(d.cota_izq[i]));
  }
  ColocaPtP(f, 2, v_);
  ColocaPtP(f, 3, v_);
  SeparaRotulosCarga(f, n, v_);
  AlturasCargas(f);
  if (v_.tras_tramos) v_.tras_tramos(f);
}

void EsquemaViga::AlturasCargas(Formulario& f) {
  if (v_.disposicion_exacta) return EscalaExacta(f);
  const int n = std::clamp(f["CmTramos"].ListIndex() + 1, 1, 3);
  double qmax = 0;
  for (int i = 1; i <= 3; ++i) qmax = std::max(qmax, std::fabs(Lee(f, "TxtQ", i)));
  if (qmax == 0) qmax = 0.0001;
  const Control& m = f["ShMaster"];
  for (int i = 1; i <= 3; ++i) {
    Control& s = f("ShQ", i);
    const int h = static_cast<int>(std::lround(m.Height() * std::fabs(Lee(f, "TxtQ", i)) / qmax));
    s.FijaGeometria(s.Left(), m.Top() + m.Height() - h, s.Width(), h);
    Control& t = f("TxtQ", i);
    MueveArriba(t, s.Top() - t.Height() - 20);
    MueveArriba(f("LbQ", i), t.Top());
    for (Control* u : UnidadesCarga(f, i, v_)) MueveArriba(*u, t.Top() + 30);
  }
  for (auto [dest, orig] : {std::pair{0, 1}, {4, n}}) {
    Control &d = f("ShQ", dest), &o = f("ShQ", orig);
    d.FijaGeometria(d.Left(), o.Top(), d.Width(), o.Height());
  }
}

void EsquemaViga::EscalaExacta(Formulario& f) {
  const int n = std::clamp(f["CmTramos"].ListIndex() + 1, 1, 3);
  const Control& m = f["ShMaster"];
  const AlturasBloques a = EscalaBloques(Lee(f, "TxtQ", 1), Lee(f, "TxtQ", 2), Lee(f, "TxtQ", 3),
                                         m.Top() + m.Height(), m.Height());
  for (int k = 1; k <= 3; ++k) {
    Control& s = f("ShQ", k);
    const int alto = static_cast<int>(std::lround(a.alto[k]));
    s.FijaGeometria(s.Left(), m.Top() + m.Height() - alto, s.Width(), alto);
    Control& t = f("TxtQ", k);
    MueveArriba(t, s.Top() - t.Height() - 20);
    MueveArriba(f("LbQ", k), t.Top());
    for (Control* u : UnidadesCarga(f, k, v_)) MueveArriba(*u, t.Top() + 30);
  }
  for (auto [dest, orig] : {std::pair{0, 1}, {4, n}}) {
    Control &d = f("ShQ", dest), &o = f("ShQ", orig);
    d.FijaGeometria(d.Left(), o.Top(), d.Width(), o.Height());
  }
}

void EsquemaViga::CompruebaLongitudes(Formulario& f, int editado) {
  if (Cargando || ocupado_longitudes_) return;
  // Any length box runs it: a cantilever or slab-span edit also brings a
  // layout left inconsistent (segments beyond the span) back inside it.
  if (editado < 0 || editado > 6 || !f.Existe("TxCota", editado)) return;
  if (Lee(f, "TxCota", editado) == 0) return;
  ocupado_longitudes_ = true;
  struct Libera {
    bool& b;
    ~Libera() { b = false; }
  } libera{ocupado_longitudes_};
  double a0 = std::fabs(Lee(f, "TxCota", 1));
  double a1 = std::fabs(Lee(f, "TxCota", 2));
  double a2 = std::fabs(Lee(f, "TxCota", 3));
  bool cambio = a1 != previas_[0] || a2 != previas_[1];
  for (int i = 2; i <= 3; ++i) {
    if (f("TxCota", i).Visible()) continue;
    (i == 2 ? a1 : a2) = 0;
    f("TxCota", i).FijaText("0");
  }
  const double a3 = a0 - a1 - a2;
  if (a3 != previas_[2]) cambio = true;
  if (a3 < 0) {
    // A span the window sets itself (from its plan) is not the user's to
    // stretch: the segments give way instead.
    if (editado != 1 && !f("TxCota", 1).Locked()) {
      a0 = a1 + a2;
      f("TxCota", 1).FijaText(v_.formato_longitud(a0));
    } else {
      a1 = a0 / 2;
      f("TxCota", 2).FijaText(v_.formato_longitud(a1));
      f("TxCota", 3).FijaText(v_.formato_longitud(a1));
    }
  }
  previas_[0] = a1;
  previas_[1] = a2;
  previas_[2] = a3;
  if (cambio) CmTramos_Click(f);
}

void EsquemaViga::ExtremoClick(Formulario& f, bool izquierdo) {
  const int k = izquierdo ? 0 : 1;
  if (ocupado_[k]) return;
  ocupado_[k] = true;
  struct Libera {
    bool& b;
    ~Libera() { b = false; }
  } libera{ocupado_[k]};
  Control& box = f[izquierdo ? "ChVigIzq" : "ChVigDer"];
  // The box's own click cycles ticked -> unticked; the grey state sits
  // between them, so a user sees ticked -> grey -> unticked -> ticked.
  if (v_.gris_al_pulsar && !Cargando && box.Value() == 0 && previo_[k] != 2) box.FijaValue(2);
  const int estado = box.Value();
  const int anterior = previo_[k];
  previo_[k] = estado;
  DibujaExtremo(f, izquierdo, estado, anterior);
}

void EsquemaViga::MuestraExtremo(Formulario& f, bool izquierdo, int estado) {
  MarcaCargando cargando;
  DibujaExtremo(f, izquierdo, estado, estado);
}

void EsquemaViga::ExtremosConMomentosDados(Formulario& f) {
  if (v_.momentos == MomentosExtremo::Ninguno || !MomentosDadosEsquemaViga(f)) return;
  MuestraExtremo(f, true, 0);
  MuestraExtremo(f, false, 0);
}

void EsquemaViga::DibujaExtremo(Formulario& f, bool izquierdo, int estado, int anterior) {
  const int k = izquierdo ? 0 : 1;
  if (estado < 0 || estado > 2) return;
  const FinViga fin = v_.estados[estado];
  const bool mascara = fin == FinViga::Libre;
  const bool voladizo = fin == FinViga::Voladizo || fin == FinViga::VoladizoContinuo;
  const bool sigue = fin == FinViga::VoladizoContinuo || fin == FinViga::Continuacion;
  f[izquierdo ? "ShVigIzq" : "ShVigDer"].FijaVisible(mascara);
  f[izquierdo ? "LnVigIzq" : "LnVigDer"].FijaVisible(mascara);
  for (auto [n, i] : GrupoVoladizo(izquierdo, v_.voladizo_armado, v_.grupo_voladizo_izq)) {
    if (v_.muestra_grupo && std::string_view(n) == "UCArVig") v_.muestra_grupo(f, i, voladizo);
    else f(n, i).FijaVisible(voladizo);
  }
  // The check reads a continuous end's neighbour span from that box: a box
  // it reads is one the user sees, named for what it holds in this state.
  if (v_.vano_vecino_visible) {
    Control& c = f("TxCota", izquierdo ? 0 : 4);
    const bool continua = fin == FinViga::Continua;
    if (continua) c.FijaVisible(true);
    const std::string nombre =
        continua ? std::string(izquierdo ? "Luz del vano contiguo izquierdo (m)"
                                         : "Luz del vano contiguo derecho (m)")
                 : std::string(izquierdo ? "Voladizo izquierdo (m)" : "Voladizo derecho (m)");
    if (const auto& r = c.RangoAdmitido(); r && (continua || voladizo)) {
      c.FijaRango(r->minimo, r->maximo, nombre);
      c.FijaToolTip(nombre);
    }
    if (f.Existe("LbVecino", k))
      f("LbVecino", k).FijaCaption(nombre).FijaVisible(continua || voladizo);
    // An end the user turns continuous proposes the neighbour equal to the
    // span (a cantilever's length is no neighbour span); a stored element
    // keeps the neighbour it was saved with.
    if (continua && !Cargando && anterior != estado)
      c.FijaText(f("TxCota", 1).Text());
  }
  if (v_.barra_en_continuidad && fin == FinViga::Continua)
    f("LnAv", izquierdo ? v_.grupo_voladizo_izq : 10).FijaVisible(true);
  if (Continuaciones()) {
    f(izquierdo ? "LineIzq" : "LineDer", -1).FijaVisible(sigue);
    f("ShQ", izquierdo ? 0 : 4).FijaVisible(voladizo || sigue);
  }
  ColocaPtP(f, izquierdo ? 1 : 4, v_);
  if (v_.momentos == MomentosExtremo::EnApoyos) {
    // A cantilever's root moment comes from its own loads; a beam that
    // stops at the support carries none there.
    f("PtP", izquierdo ? 5 : 6).FijaVisible(!voladizo);
    f[izquierdo ? "PctMtoI" : "PctMtoD"].FijaVisible(!voladizo);
    // Only the user's click clears it: a stored moment is read before the
    // end boxes and must come back as it was saved.
    if (mascara && !Cargando) f("TxtQ", izquierdo ? 7 : 8).FijaText("0");
    ColocaPtP(f, izquierdo ? 5 : 6, v_);
  }
  // The captions over the span keep clear of a cantilever that came or went.
  if (v_.aparta_de_voladizos) CmTramos_Click(f);
}

void EsquemaViga::ChkEsf_Click(Formulario& f) {
  // A window that never shows the tick (a regular beam's ends are its
  // frame's) may still load it ticked from a data file: its moment boxes,
  // which that check never reads, stay out of sight.
  const bool dados = MomentosDadosEsquemaViga(f);
  f["FrmEsfi"].FijaVisible(dados);
  f["FrmEsfd"].FijaVisible(dados);
  // The given moments replace the end conditions, not the span's loads: the
  // load segments stay shown and read, so their combo stays with them (hidden,
  // it chose which load boxes the check read with no way to see or change it).
  for (int k = 0; k < 2; ++k) {
    Control& box = f[k == 0 ? "ChVigIzq" : "ChVigDer"];
    MarcaCargando cargando;
    if (dados) {
      box.FijaVisible(false);
      guardado_[k] = box.Value();
      box.FijaValue(0);
    } else {
      box.FijaVisible(true);
      box.FijaValue(guardado_[k]);
      // A value that does not change fires no click: the sketch a pick drew
      // free must still come back to what the box holds and the check reads.
      MuestraExtremo(f, k == 0, box.Value());
    }
  }
}

void EsquemaViga::ChArV_Click(Formulario& f, int i) {
  if (!((i >= 1 && i <= 6) || i == 8)) return;
  const bool uso = f("ChArV", i).Value() == 1;
  f("LnAv", i).FijaForeColor(uso ? color_uso_ : color_sin_uso_);
  f("UCArVig", i).FijaVisible(uso);
  if (f.Existe("TxLv", i)) f("TxLv", i).FijaVisible(uso);
  if (i == 8 && f.Existe("TxLv", 7)) f("TxLv", 7).FijaVisible(uso);
  if (i == 1 || i == 2 || i == 4 || i == 5) f("ChArV", i + 1).FijaVisible(uso);
  if (i == 2 || i == 3 || i == 5 || i == 6) f("ChArV", i - 1).FijaEnabled(!uso);
}

void EsquemaViga::PilarArriba(Formulario& f, bool izquierdo) {
  const bool mascara = f[izquierdo ? "ChPilIzq" : v_.nombre_pilar_derecho].Value() == 0;
  f[izquierdo ? "ShpilIzq" : "ShPilDer"].FijaVisible(mascara);
  f[izquierdo ? "Lnpilizq" : "LnPilDer"].FijaVisible(mascara);
}

void EsquemaViga::SimboloApoyo(Formulario& f, int i) {
  if (i != 0 && i != 1) return;
  const bool apoyo = Lee(f, "txtPil", i) == 0;
  f("ImgApo", i).FijaVisible(apoyo);
  f("ShApo", i).FijaVisible(apoyo);
}

void EsquemaViga::SeccionCambia(Formulario& f) {
  if (v_.seccion == SeccionEsquema::Ninguna) return;
  const double b = Lee(f, "TextDviga", 0), h = Lee(f, "TextDviga", 1);
  Control& s = f["Shape2"];
  if (b > 0 && h > 0) {
    const int centro = s.Left() + s.Width() / 2;
    const int w = static_cast<int>(std::lround(std::min(b / h * s.Height(), 3.5 * s.Height())));
    s.FijaGeometria(centro - w / 2, s.Top(), w, s.Height());
    Control& t1 = f("TextDviga", 1);
    Mueve(t1, s.Left() + s.Width() + 60);
    Mueve(f("lblCerc1", 5), t1.Left() + t1.Width() + 60);
    if (v_.seccion == SeccionEsquema::Armada) DibujaCercos(f);
  }
  if (v_.seccion != SeccionEsquema::Armada || !v_.flexion_transversal) return;
  const double c = std::min(Lee(f, "txtPil", v_.pilares_transversales[0]),
                            Lee(f, "txtPil", v_.pilares_transversales[1]));
  // Transverse bending of the stirrups only matters for beams that stand
  // out of the narrower column by at least their depth on each side.
  const bool ancha = b >= c + 2 * h;
  f["UCframeT"].FijaEnabled(ancha);
  Control& t = f["ChTrans"];
  if (!ancha) t.FijaValue(0);
  t.FijaEnabled(ancha);
}

void EsquemaViga::SeccionMinima(Formulario& f, int i) {
  if ((i != 0 && i != 1) || !f.Existe("TextDviga", i)) return;
  const int minimo = i == 0 ? v_.ancho_minimo : v_.canto_minimo;
  if (Lee(f, "TextDviga", i) < minimo) f("TextDviga", i).FijaText(std::to_string(minimo));
}

void EsquemaViga::DibujaCercos(Formulario& f) {
  for (int i = 0; i <= 9; ++i)
    if (!f.Existe("Linecer", i)) f.Load("Linecer", i);
  const Control& s = f["Shape2"];
  const auto entero = [](double v) { return static_cast<int>(std::nearbyint(v)); };
  const int a = entero(s.Left() + 60.0), b = entero(s.Left() + s.Width() - 70.0);
  const int c = entero(s.Top() + 40.0), d = entero(s.Top() + s.Height() - 70.0);
  FijaLinea(f("Linecer", 0), a, c, b, c);
  FijaLinea(f("Linecer", 1), a, d, b, d);
  const double n = LeeEsquema(std::string_view(f("UCArCer", 1).Prop("NumBarras")));
  // The picker offers up to four; a damaged file may hold more, which the
  // sketch draws as the most it can show.
  const int cercos = std::clamp(static_cast<int>(std::nearbyint(n)), 1, v_.cercos_dibujados);
  const int k = 2 * cercos;
  for (int i = 0; i <= 9; ++i) f("Linecer", i).FijaVisible(i <= k + 1);
  for (int i = 1; i <= k; ++i) {
    const int x = entero(a + (i - 1) * std::abs(b - a) / static_cast<double>(k - 1));
    FijaLinea(f("Linecer", i + 1), x, c, x, d);
  }
}

namespace {

// The end moment's symbol: a hogging arc over the support with its arrow
// head, turning towards the span.
void SimboloMomento(std::vector<Primitiva>& r, const Control& c) {
  const bool izq = c.Name() == "PctMtoI";
  const int x0 = c.Left() + 40, x1 = c.Left() + c.Width() - 40;
  const int y0 = c.Top() + c.Height() - 40, ym = c.Top() + 60;
  const int xm = (x0 + x1) / 2;
  r.push_back({Primitiva::Linea, x0, y0, x0 + (xm - x0) / 3, ym + 40, 0, kNegro, false, 2});
  r.push_back({Primitiva::Linea, x0 + (xm - x0) / 3, ym + 40, xm, ym, 0, kNegro, false, 2});
  r.push_back({Primitiva::Linea, xm, ym, x1 - (x1 - xm) / 3, ym + 40, 0, kNegro, false, 2});
  r.push_back({Primitiva::Linea, x1 - (x1 - xm) / 3, ym + 40, x1, y0, 0, kNegro, false, 2});
  const int xp = izq ? x1 : x0, s = izq ? -1 : 1;
  r.push_back({Primitiva::Linea, xp, y0, xp + s * 90, y0 - 60, 0, kNegro, false, 2});
  r.push_back({Primitiva::Linea, xp, y0, xp, y0 - 100, 0, kNegro, false, 2});
}

}  // namespace

std::vector<Primitiva> Primitivas(const Formulario& f) {
  std::vector<Primitiva> r;
  for (const auto& cp : f.Controles()) {
    const Control& c = *cp;
    if (!c.Visible() || c.Container() != "PctViga") continue;
    const int grosor =
        std::max(1, static_cast<int>(LeeEsquema(std::string_view(c.Prop("BorderWidth")))));
    if (c.Kind() == "Shape") {
      Primitiva p;
      p.tipo = c.Name() == "ImgApo" ? Primitiva::Triangulo : Primitiva::Rectangulo;
      p.x1 = c.Left();
      p.y1 = c.Top();
      p.x2 = c.Left() + c.Width();
      p.y2 = c.Top() + c.Height();
      p.relleno = c.BackColor();
      p.borde = c.ForeColor();
      p.con_relleno = true;
      p.grosor = grosor;
      r.push_back(p);
      if (c.Name() == "PctMtoI" || c.Name() == "PctMtoD") SimboloMomento(r, c);
    } else if (c.Kind() == "Line") {
      Primitiva p;
      p.tipo = Primitiva::Linea;
      p.x1 = c.Left();
      p.y1 = c.Top();
      p.x2 = X2(c);
      p.y2 = c.Top() + c.Height();
      p.borde = c.ForeColor();
      p.grosor = grosor;
      r.push_back(p);
    } else if (c.Name() == "PtP" && c.Index() <= 4 && f.Existe("LnV", 0) && f.Existe("LnV", 4) &&
               f.Existe("ShMaster")) {
      // The arrow of a point load: from the box down to the load diagram
      // (a window that draws its own elevation on PctViga has none).
      // The cantilever tips are the outer dimension marks; the arrows end
      // on the top of the load band.
      const int x = c.Index() == 1   ? f.C("LnV", 0).Left()
                    : c.Index() == 4 ? f.C("LnV", 4).Left()
                                     : c.Left() + 100;
      const int y0 = c.Top() + c.Height(), y1 = f.C("ShMaster", -1).Top();
      r.push_back({Primitiva::Linea, x, y0, x, y1, 0, kNegro, false, 2});
      r.push_back({Primitiva::Linea, x - 60, y1 - 90, x, y1, 0, kNegro, false, 2});
      r.push_back({Primitiva::Linea, x + 60, y1 - 90, x, y1, 0, kNegro, false, 2});
    }
  }
  return r;
}

}  // namespace zv

namespace zv {

VariantesEsquema VarianteVigaMetalica() {
  VariantesEsquema v;
  v.estados[0] = FinViga::Libre;
  v.estados[1] = FinViga::Continua;
  v.estados[2] = FinViga::Voladizo;
  v.comprueba_en_cambio = true;
  v.formato_longitud = [](double x) { return FormatoLibre(x); };
  v.voladizo_armado = false;
  v.seccion = SeccionEsquema::Ninguna;
  v.flexion_transversal = false;
  v.longitudes_barras = false;
  v.controles_armado = false;
  v.anchos_pilar = false;
  v.disposicion_exacta = true;
  v.desplazamiento_x = 15;
  v.desplazamiento_y = 255;
  v.nombre_pilar_derecho = "ChPilder";
  return v;
}

VariantesEsquema VarianteVigaMadera() {
  VariantesEsquema v;
  v.estados[0] = FinViga::Libre;
  v.estados[1] = FinViga::VoladizoContinuo;
  v.estados[2] = FinViga::Continuacion;
  v.comprueba_en_cambio = true;
  v.formato_longitud = [](double x) { return FormatoLibre(x); };
  v.ancho_minimo = v.canto_minimo = 2;
  v.gris_al_pulsar = false;
  v.voladizo_armado = false;
  v.seccion = SeccionEsquema::Contorno;
  v.flexion_transversal = false;
  v.longitudes_barras = false;
  v.controles_armado = false;
  v.anchos_pilar = false;
  v.cantos_pilar = false;
  v.disposicion_exacta = true;
  v.desplazamiento_x = 15;
  v.desplazamiento_y = 30;
  return v;
}

VariantesEsquema VarianteSeccFlecha() {
  VariantesEsquema v;
  // The concrete beam's rules (states, rounded layout, check on leaving a
  // length box, 15 cm floors), drawn 390 twips further right on a canvas
  // that fills the window's input pane.
  v.desplazamiento_x = 390;
  v.ancho_lienzo = kAnchoPctVigaFlecha;
  v.alto_lienzo = kAltoPctVigaFlecha;
  v.flexion_transversal = false;
  v.longitudes_barras = false;
  v.momentos = MomentosExtremo::EnApoyos;
  v.momento_defecto = "4";
  v.aparta_de_voladizos = true;
  v.rotulos_por_carga = true;
  v.unidades_de_carga = true;
  v.ancho_rotulo_carga = 390;
  v.ancho_rotulo_seccion = 285;
  return v;
}

void BloqueaSeccionVoladizoViga(Formulario& f) {
  for (Control* c : f.Array("txtPil"))
    if (SeccionVoladizoViga(*c)) c->FijaEnabled(false);
}

bool MomentosDadosEsquemaViga(const Formulario& f) {
  return f.Existe("ChkEsf") && f.C("ChkEsf").Visible() && f.C("ChkEsf").Value() == 1;
}

bool CajaLeidaEsquemaViga(const Formulario& f, const Control& c) {
  const int i = c.Index();
  const std::string nombre = MinusculasNombre(c.Name());
  const int tramos = f.C("CmTramos").ListIndex() + 1;
  // The end boxes' states of the beams that read them so: free,
  // continuous, cantilever.
  constexpr int kLibre = 0, kVoladizo = 2;
  const bool dados = MomentosDadosEsquemaViga(f);
  const int izq = dados ? kLibre : f.C("ChVigIzq").Value();
  const int der = dados ? kLibre : f.C("ChVigDer").Value();
  if (nombre == "txtq") {
    switch (i) {
      case 0:
      case 2:
        return tramos >= 2;
      case 3:
      case 4:
        return tramos >= 3;
      case 5:
        return izq == kVoladizo;
      case 6:
        return der == kVoladizo;
      case 7:
      case 8:
        // The given moments' frames; a regular beam's enclosure stands
        // elsewhere.
        if (c.Container() == "FrmEsfi" || c.Container() == "FrmEsfd") return dados;
        return true;
      default:
        return true;
    }
  }
  if (nombre == "txcota") {
    // A free end has neither a cantilever nor a neighbour span; a
    // continuous end has its neighbour span only where the window shows
    // that box (a cantilever typed before the end changed is no input).
    if (i == 0 || i == 4) {
      const int estado = i == 0 ? izq : der;
      return estado == kVoladizo || (estado != kLibre && c.Visible());
    }
    if (i == 2) return tramos >= 2;
    if (i == 3) return tramos >= 3;
    // The slab spans either side serve transverse bending alone.
    if ((i == 5 || i == 6) && f.Existe("ChTrans")) return f.C("ChTrans").Value() == 1;
  }
  return true;
}

VariantesEsquema VarianteVigaHormigon() {
  VariantesEsquema v;
  v.vano_vecino_visible = true;
  return v;
}

VariantesEsquema VarianteVigaRh() {
  VariantesEsquema v;
  v.vano_vecino_visible = true;
  v.disposicion_exacta = true;
  v.tramo_minimo = 0.1;
  v.grupo_voladizo_izq = 11;
  v.segunda_capa_inferior = true;
  return v;
}

VariantesEsquema VarianteVigaRegMadera() {
  VariantesEsquema v;
  v.gris_al_pulsar = false;
  v.formato_longitud = [](double x) { return FormatoLibre(x); };
  v.voladizo_armado = false;
  v.seccion = SeccionEsquema::Contorno;
  v.cantos_pilar = false;
  v.disposicion_exacta = true;
  v.tramo_minimo = 0.18;
  // No bars, stirrups or given moments; the columns below and above each
  // end (txtPil 2..7) feed the frame.
  v.controles_armado = false;
  v.momentos = MomentosExtremo::Ninguno;
  return v;
}

VariantesEsquema VarianteVigaPared() {
  VariantesEsquema v;
  v.estados[0] = FinViga::Libre;
  v.estados[1] = FinViga::Continua;
  v.estados[2] = FinViga::Continua;
  v.comprueba_en_cambio = true;
  v.formato_longitud = [](double x) { return FormatoLibre(x); };
  v.gris_al_pulsar = false;
  v.voladizo_armado = false;
  v.seccion = SeccionEsquema::Contorno;
  v.disposicion_exacta = true;
  v.regla_pared = true;
  v.desplazamiento_x = 15;
  return v;
}

bool CapaMarcada(const Formulario& f, int i) {
  static const std::vector<std::vector<int>> kPilas = {{1, 2, 3}, {4, 5, 6}, {8, 9}};
  const auto marcada = [&f](int k) { return f.Existe("ChArV", k) && f.C("ChArV", k).Value() == 1; };
  for (const auto& pila : kPilas)
    if (const auto it = std::find(pila.begin(), pila.end(), i); it != pila.end())
      return std::all_of(pila.begin(), it + 1, marcada);
  return marcada(i);
}

}  // namespace zv
