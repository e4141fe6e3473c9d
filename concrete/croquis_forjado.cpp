#include "concrete/croquis_forjado.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "concrete/forjado_formulario.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "controls/pickers.h"
#include "core/datos_generales.h"

namespace zv::forjado {

namespace {

constexpr std::uint32_t kCroqNegro = 0x00000000;
constexpr std::uint32_t kCroqGrisClaro = 0x00D8D8D8;
constexpr std::uint32_t kCroqGris = 0x00A0A0A0;
constexpr std::uint32_t kCroqGrisOscuro = 0x00707070;
constexpr std::uint32_t kCroqRojo = 0x000000C0;

// The strip and the support axes (twips of the canvas).
constexpr int kCroqArriba = 2160, kCroqAbajo = 2460;
constexpr int kCroqApoyoIzq = 1725, kCroqApoyoDer = 9135;

// The table of the span situations, by option index.
constexpr SituacionTramo kCroqSituaciones[6] = {
    {2, 19, 0, 2, -1}, {3, 20, 2, 2, 0}, {4, 21, 2, 2, -1},
    {5, 22, 2, 2, 1},  {6, 23, 2, 0, -1}, {1, 18, 0, 0, -1},
};

double CroqNumero(const Formulario& f, const char* n, int i) {
  return LeeNumero(std::string_view(f.C(n, i).Text()));
}

Control& CroqForma(Formulario& f, const std::string& marco, const char* n, int i, int l, int t,
                   int w, int h, std::uint32_t relleno, std::uint32_t borde = kCroqNegro) {
  Control& c = f.CreaEn("Shape", n, i, marco, {l, t, w, h});
  c.FijaBackColor(relleno).FijaForeColor(borde);
  return c;
}

// Lines keep their end points as Left/Top and Left+Width/Top+Height.
Control& CroqLinea(Formulario& f, const std::string& marco, const char* n, int i, int x1, int y1,
                   int x2, int y2, std::uint32_t color, int grosor = 1) {
  Control& c = f.CreaEn("Line", n, i, marco, {x1, y1, x2 - x1, y2 - y1});
  c.FijaForeColor(color);
  c.GuardaPropiedad("BorderWidth", std::to_string(grosor));
  return c;
}

// The tip load of a cantilever: its picture and its box with the labels.
void CroqCargaPunta(Formulario& f, int ptp, int q, bool visible) {
  f("PtP", ptp).FijaVisible(visible);
  f("LbQ", q).FijaVisible(visible);
  f("TxtQ", q).FijaVisible(visible);
  f("lbST", q).FijaVisible(visible && SistemaUnidades == 1);
  f("lbSI", q).FijaVisible(visible && SistemaUnidades != 1);
}

// The caption of lblTramo of option k.
std::string CroqTextoTramo(int k) {
  switch (k) {
    case 0: return Msg(19);
    case 1: return Msg(20);
    case 2: return Msg(21);
    case 3: return Msg(22);
    case 4: return Msg(23);
    default: return Msg(18);
  }
}

// lblTramo centred under option k, kept inside its panel.
void CroqColocaRotuloTramo(Formulario& f, int k) {
  Control& r = f["lblTramo"];
  const int centro = kTramoOpcionIzq + kTramoMarca + 580 * std::clamp(k, 0, 5);
  const int ancho_panel = f["PctPosTramo"].Width();
  const int left = std::clamp(centro - kTramoRotuloAncho / 2, 0, ancho_panel - kTramoRotuloAncho);
  r.FijaGeometria(left, r.Top(), kTramoRotuloAncho, r.Height());
}

// A span picture's supports and spans (twips of its 540 x 360 canvas):
// supports as x positions, spans as [x1, x2, kind] with kind 0 the span
// checked, 1 a neighbouring end span, 2 the floor running on.
struct CroqTramoDibujo {
  int apoyos[4];
  int n_apoyos;
  int vanos[3][3];
  int n_vanos;
};
constexpr CroqTramoDibujo kCroqDibujosTramo[6] = {
    // First span: the floor's edge at the left, running on at the right.
    {{60, 300}, 2, {{60, 300, 0}, {300, 480, 2}}, 2},
    // Second span: the end span at its left.
    {{60, 210, 380}, 3, {{60, 210, 1}, {210, 380, 0}, {380, 480, 2}}, 3},
    // Interior span.
    {{160, 380}, 2, {{60, 160, 2}, {160, 380, 0}, {380, 480, 2}}, 3},
    // Last but one: the end span at its right.
    {{160, 330, 480}, 3, {{60, 160, 2}, {160, 330, 0}, {330, 480, 1}}, 3},
    // Last span.
    {{240, 480}, 2, {{60, 240, 2}, {240, 480, 0}}, 2},
    // Isolated span.
    {{100, 440}, 2, {{100, 440, 0}}, 1},
};

}  // namespace

void DeclaraDibujoTramo(Formulario& f, int k) {
  const std::string lienzo = "DibTramo(" + std::to_string(k) + ")";
  f.CreaEn("LienzoFormas", "DibTramo", k, "PctPosTramo",
           {kTramoOpcionIzq + kTramoMarca - 270 + 580 * k, 20, 540, 360});
  CroqForma(f, lienzo, "ShTramo", k, 0, 0, 540, 360, 0x00FFFFFF, 0x00FFFFFF);
  const CroqTramoDibujo& d = kCroqDibujosTramo[std::clamp(k, 0, 5)];
  // The beam halfway down, its supports hanging below it; the table's
  // margins at both ends keep the six pictures apart.
  constexpr int y = 180, alto = 90, medio = 45;
  int i = 20 * k;
  for (int v = 0; v < d.n_vanos; ++v) {
    const int* t = d.vanos[v];
    Control& c = CroqLinea(f, lienzo, "LnTramo", i++, t[0], y, t[1], y, t[2] == 0 ? kCroqRojo : kCroqNegro,
                           t[2] == 0 ? 3 : 1);
    if (t[2] == 2) c.GuardaPropiedad("BorderStyle", "2");
  }
  for (int a = 0; a < d.n_apoyos; ++a) {
    const int x = d.apoyos[a];
    CroqLinea(f, lienzo, "LnTramo", i++, x, y, x - medio, y + alto, kCroqNegro);
    CroqLinea(f, lienzo, "LnTramo", i++, x - medio, y + alto, x + medio, y + alto, kCroqNegro);
    CroqLinea(f, lienzo, "LnTramo", i++, x + medio, y + alto, x, y, kCroqNegro);
  }
}

void MuestraDibujosTramo(Formulario& f) {
  for (int k = 0; k < 6; ++k) f("DibTramo", k).FijaVisible(f("OpTramo", k).Visible());
}

const SituacionTramo& SituacionDeOpcion(int k) { return kCroqSituaciones[std::clamp(k, 0, 5)]; }

CroquisForjado::CroquisForjado(VariantesCroquis v) : v_(std::move(v)) {}

void CroquisForjado::TomaColores(Formulario& f) {
  si_ = f("LnAv", 1).ForeColor();
  no_ = f("LnAv", 2).ForeColor();
}

void CroquisForjado::UnidadesDePunta(Formulario& f) {
  for (int q : {5, 6}) {
    const bool visible = f("TxtQ", q).Visible();
    f("lbST", q).FijaVisible(visible && SistemaUnidades == 1);
    f("lbSI", q).FijaVisible(visible && SistemaUnidades != 1);
  }
}

void CroquisForjado::Conecta(Formulario& f) {
  // The options of the situation panel have no caption: each tells its
  // situation on hover.
  for (int k = 0; k < 6; ++k) f("OpTramo", k).FijaToolTip(CroqTextoTramo(k));
  if (!v_.capas_propias)
    f.On("ChArV", Evento::Click, [this, &f](Control& c) { ChArV_Click(f, c.Index()); });
  f.On("ChMacizadoIzq", Evento::Click, [this, &f] { ChMacizado_Click(f, true); });
  f.On("ChMacizadoDer", Evento::Click, [this, &f] { ChMacizado_Click(f, false); });
  f.On("ChMas1", Evento::Click, [this, &f] { ChMas1_Click(f); });
  if (v_.prefabricado) f.On("ChMas2", Evento::Click, [this, &f] { ChMas2_Click(f); });
  f.On("ChVigIzq", Evento::Click, [this, &f] { ChVig_Click(f, true); });
  f.On("ChVigDer", Evento::Click, [this, &f] { ChVig_Click(f, false); });
  f.On("OpTramo", Evento::Click, [this, &f](Control& c) { OpTramo_Click(f, c.Index()); });
  // Per keystroke the rule would take "1" of "10" for the whole span and
  // lose what the user is typing: it runs once the edit is finished.
  f.On("TxCota", Evento::LostFocus, [this, &f](Control& c) { TxCota_Editado(f, c.Index()); });
  f.On("TxCota", Evento::KeyPress, [this, &f](Control& c, ArgsEvento& a) {
    if (a.KeyAscii == 13) TxCota_Editado(f, c.Index());
  });
  f.On("txtForj", Evento::Change, [this, &f](Control& c) { txtForj_Change(f, c.Index()); });
}

void CroquisForjado::ChArV_Click(Formulario& f, int i) {
  if (i != 1 && i != 2 && i != 4 && i != 5) return;
  // The first layer's hidden tick keeps its layer: it is always there.
  if ((i == 1 || i == 4) && !f("ChArV", i).Visible()) return;
  const bool on = f("ChArV", i).Value() == 1;
  f("LnAv", i).FijaForeColor(on ? si_ : no_);
  f("UCArVig", i).FijaVisible(on);
  f("TxLv", i).FijaVisible(on);
  if (i == 1 || i == 4) f("ChArV", i + 1).FijaVisible(on);
  else f("ChArV", i - 1).FijaEnabled(!on);
}

void CroquisForjado::ChMacizado_Click(Formulario& f, bool izq) {
  const char* lado = izq ? "Izq" : "Der";
  const bool on = f(std::string("ChMacizado") + lado).Value() == 1;
  f(std::string("PctMacizado") + lado).FijaVisible(on);
  f(std::string("ShMacizado") + lado).FijaVisible(on);
}

void CroquisForjado::ChMas1_Click(Formulario& f) {
  const bool on = f["ChMas1"].Value() == 1;
  f("UCArVig", 0).FijaVisible(on);
  if (v_.prefabricado) f["ChMas2"].FijaVisible(on);
}

void CroquisForjado::ChMas2_Click(Formulario& f) {
  const bool on = f["ChMas2"].Value() == 1;
  f("UCArVig", 3).FijaVisible(on);
  HabilitaInferioresForjado(f);
}

void CroquisForjado::ChVig_Click(Formulario& f, bool izq) {
  const int v = f(izq ? "ChVigIzq" : "ChVigDer").Value();
  const char* lado = izq ? "Izq" : "Der";
  f(std::string("Picture") + lado).FijaVisible(v == 1);
  f(std::string("Shape") + lado).FijaVisible(v != 0);
  f(std::string("Line") + lado).FijaVisible(v != 0);
  CroqCargaPunta(f, izq ? 1 : 4, izq ? 5 : 6, v == 1);
  f(izq ? "LineVi" : "LineVd").FijaVisible(v == 1);
  f(std::string("ShVig") + lado).FijaVisible(v == 0);
}

void CroquisForjado::OpTramo_Click(Formulario& f, int k) {
  if (k < 0 || k > 5) return;
  const SituacionTramo& s = kCroqSituaciones[k];
  for (int j = 0; j < 2; ++j) {
    f("PctCotaTrAdy", j).FijaVisible(s.adyacente == j);
    f("TxTrAd", j).FijaVisible(s.adyacente == j);
  }
  f["LbCotaTrAd"].FijaVisible(s.adyacente >= 0);
  f["lblTramo"].FijaCaption(CroqTextoTramo(k));
  CroqColocaRotuloTramo(f, k);
  // A changed value runs the end's handler (FijaValue fires Click), so the
  // drawing follows; a continuing end's box is set by code only.
  f["ChVigIzq"].FijaValue(s.izq);
  f["ChVigIzq"].FijaVisible(s.izq != 2);
  f["ChVigDer"].FijaValue(s.der);
  f["ChVigDer"].FijaVisible(s.der != 2);
}

void CroquisForjado::AbreEnTramo(Formulario& f, int k) {
  f("OpTramo", k).FijaValue(1);
  OpTramo_Click(f, k);
}

void CroquisForjado::RotulaTramo(Formulario& f) {
  // As the checks read the options: the highest one on, none an end span.
  int elegida = 0;
  for (int k = 0; k < 6; ++k)
    if (f("OpTramo", k).Value() != 0) elegida = k;
  f["lblTramo"].FijaCaption(CroqTextoTramo(elegida));
  CroqColocaRotuloTramo(f, elegida);
}

void CroquisForjado::TxCota_Editado(Formulario& f, int i) {
  if (i < 0 || i > 3) return;
  const auto editado = LeeNumeroSiCabe(f("TxCota", i).Text());
  if (!editado || std::fabs(*editado) == 0 || !std::isfinite(*editado)) return;
  const auto a0 = LeeNumeroSiCabe(f("TxCota", 0).Text());
  const auto b0 = LeeNumeroSiCabe(f("TxCota", 1).Text());
  const double a = std::fabs(a0.value_or(0)), b = std::fabs(b0.value_or(0));
  if (!std::isfinite(a) || !std::isfinite(b) || !(a > b)) return;
  if (v_.prefabricado) {
    if (i == 0) f("TxCota", 1).FijaText(FormatoLibre(a));
    else if (i == 1) f("TxCota", 0).FijaText(FormatoLibre(b));
  } else {
    f("TxCota", 1).FijaText(" " + FormatoLibre(a));
  }
}

void CroquisForjado::txtForj_Change(Formulario& f, int i) {
  if (i == 1) {
    if (v_.planta) v_.planta(f);
  } else if (i == 2 || i == 3) {
    // A part that is not a number counts as 0.
    const double s = LeeNumeroSiCabe(f("txtForj", 2).Text()).value_or(0) +
                     LeeNumeroSiCabe(f("txtForj", 3).Text()).value_or(0);
    if (std::isfinite(s)) f("txtForj", 4).FijaText(" " + FormatoLibre(s));
  }
}

void DeclaraTrazosCroquis(Formulario& f, const std::string& m) {
  const int cA = kCroqArriba, cB = kCroqAbajo, h = cB - cA;
  // Beyond each support (a cantilever or the next span), with its break.
  CroqForma(f, m, "ShapeIzq", -1, 240, cA, 1260, h, kCroqGrisClaro);
  CroqLinea(f, m, "LineIzq", -1, 240, cA - 60, 240, cB + 60, kCroqNegro);
  CroqForma(f, m, "ShapeDer", -1, 9360, cA, 1260, h, kCroqGrisClaro);
  CroqLinea(f, m, "LineDer", -1, 10620, cA - 60, 10620, cB + 60, kCroqNegro);
  // The span between the supports, the supporting beams below it.
  CroqForma(f, m, "ShForjado", -1, 1500, cA, 7860, h, kCroqGrisClaro);
  CroqForma(f, m, "ShApoyo", 0, 1500, cB, 450, 300, kCroqGris);
  CroqForma(f, m, "ShApoyo", 1, 8910, cB, 450, 300, kCroqGris);
  // Edge beams of the free ends, solid zones.
  CroqForma(f, m, "ShVigIzq", -1, 1500, cA, 450, 740, kCroqGrisOscuro).FijaVisible(false);
  CroqForma(f, m, "ShVigDer", -1, 8910, cA, 450, 740, kCroqGrisOscuro).FijaVisible(false);
  CroqForma(f, m, "ShMacizadoIzq", -1, 1950, cA, 750, h, kCroqGris).FijaVisible(false);
  CroqForma(f, m, "ShMacizadoDer", -1, 8160, cA, 750, h, kCroqGris).FijaVisible(false);
  // Bars: top layers over each support, bottom bars along the span.
  CroqLinea(f, m, "LnAv", 1, 1000, cA + 60, 3300, cA + 60, kColorCapaSi, 2);
  CroqLinea(f, m, "LnAv", 2, 1200, cA + 120, 3000, cA + 120, kColorCapaNo, 2);
  CroqLinea(f, m, "LnAv", 4, 7560, cA + 60, 9860, cA + 60, kColorCapaSi, 2);
  CroqLinea(f, m, "LnAv", 5, 7860, cA + 120, 9660, cA + 120, kColorCapaNo, 2);
  CroqLinea(f, m, "LnAv", 7, 1650, cB - 60, 9210, cB - 60, kColorCapaSi, 2);
  // Tip loads of the cantilevers: their boxes' pictures and the arrows.
  CroqForma(f, m, "PtP", 1, 90, 990, 1410, 375, 0x00FFFFFF).FijaVisible(false);
  CroqForma(f, m, "PtP", 4, 9330, 990, 1440, 375, 0x00FFFFFF).FijaVisible(false);
  CroqLinea(f, m, "LineVi", -1, 300, 1365, 300, cA, kCroqRojo, 2).FijaVisible(false);
  CroqLinea(f, m, "LineVd", -1, 10560, 1365, 10560, cA, kCroqRojo, 2).FijaVisible(false);
}

std::vector<Primitiva> PrimitivasCroquisForjado(const Formulario& f) {
  std::vector<Primitiva> r;
  for (const auto& cp : f.Controles()) {
    const Control& c = *cp;
    if (!c.Visible() || c.Container() != "FrmCroquis") continue;
    if (c.Kind() == "Shape") {
      Primitiva p;
      p.tipo = Primitiva::Rectangulo;
      p.x1 = c.Left(), p.y1 = c.Top(), p.x2 = c.Left() + c.Width(), p.y2 = c.Top() + c.Height();
      p.relleno = c.BackColor();
      p.borde = c.ForeColor();
      p.con_relleno = true;
      r.push_back(p);
    } else if (c.Kind() == "Line") {
      Primitiva p;
      p.tipo = Primitiva::Linea;
      p.x1 = c.Left(), p.y1 = c.Top(), p.x2 = c.Left() + c.Width(), p.y2 = c.Top() + c.Height();
      p.borde = c.ForeColor();
      p.grosor = std::max(1, LeeEntero(c.Prop("BorderWidth")));
      r.push_back(p);
    }
  }
  // The point load where its abscissa puts it along the span, from its box.
  if (f.Existe("TxtQ", 0) && f.C("TxtQ", 0).Visible()) {
    const double a = std::fabs(CroqNumero(f, "TxCota", 0)), L = std::fabs(CroqNumero(f, "TxCota", 1));
    const double t = L > 0 && std::isfinite(a / L) ? std::clamp(a / L, 0.0, 1.0) : 0.0;
    const int x = kCroqApoyoIzq + static_cast<int>(std::lround(t * (kCroqApoyoDer - kCroqApoyoIzq)));
    const Control& q = f.C("TxtQ", 0);
    const int x0 = q.Left() + q.Width() / 2, y0 = q.Top() + q.Height();
    r.push_back({Primitiva::Linea, x0, y0, x, 1500, 0, kCroqRojo, false, 1});
    r.push_back({Primitiva::Linea, x, 1500, x, kCroqArriba, 0, kCroqRojo, false, 2});
    r.push_back({Primitiva::Linea, x - 60, kCroqArriba - 90, x, kCroqArriba, 0, kCroqRojo, false, 2});
    r.push_back({Primitiva::Linea, x + 60, kCroqArriba - 90, x, kCroqArriba, 0, kCroqRojo, false, 2});
  }
  // The span's dimension line between the support axes.
  r.push_back({Primitiva::Linea, kCroqApoyoIzq, 3090, kCroqApoyoDer, 3090, 0, kCroqNegro, false, 1});
  return r;
}

std::vector<Primitiva> PrimitivasSeccionForjado(int tipo, int ancho, int alto) {
  std::vector<Primitiva> r;
  const int capa = alto / 5, base = alto - 60;
  // The topping over the whole width.
  r.push_back({Primitiva::Rectangulo, 60, 60, ancho - 60, 60 + capa, kCroqGrisClaro, kCroqNegro, true, 1});
  if (tipo == 2) {
    // Hollow-core slab: one solid plank with its round voids.
    r.push_back({Primitiva::Rectangulo, 60, 60 + capa, ancho - 60, base, kCroqGris, kCroqNegro, true, 1});
    const int hueco = std::max(60, (base - 60 - capa) * 2 / 3), paso = hueco * 3 / 2;
    for (int x = 60 + paso / 3; x + hueco < ancho - 60; x += paso)
      r.push_back({Primitiva::Rectangulo, x, 60 + capa + (base - 60 - capa - hueco) / 2, x + hueco,
                   60 + capa + (base - 60 - capa + hueco) / 2, 0x00FFFFFF, kCroqNegro, true, 1});
    return r;
  }
  // Joists with filler blocks between them: three joists across the box.
  const int paso = (ancho - 120) / 3, alma = std::max(60, paso / 6);
  for (int j = 0; j < 3; ++j) {
    const int x = 60 + paso * j + paso / 2 - alma / 2;
    if (j < 3) {
      const int bloque_izq = 60 + paso * j + 30, bloque_der = x - 30;
      if (bloque_der > bloque_izq)
        r.push_back({Primitiva::Rectangulo, bloque_izq, 60 + capa, bloque_der, base, 0x00FFFFFF,
                     kCroqGris, true, 1});
    }
    // A prestressed joist is drawn with a wider foot.
    const int pie = tipo == 1 ? alma / 2 : 0;
    r.push_back({Primitiva::Rectangulo, x, 60 + capa, x + alma, base, kCroqGris, kCroqNegro, true, 1});
    if (pie)
      r.push_back({Primitiva::Rectangulo, x - pie, base - alma, x + alma + pie, base, kCroqGris,
                   kCroqNegro, true, 1});
  }
  return r;
}

}  // namespace zv::forjado
