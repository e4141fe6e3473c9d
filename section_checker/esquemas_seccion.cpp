#include "section_checker/esquemas_seccion.h"

#include <algorithm>
#include <cmath>

#include "controls/formas_dibujo.h"
#include "core/numeros.h"

namespace zv {

namespace {

constexpr std::uint32_t kEsqHormigon = 0xC0C0C0;  // concrete grey
constexpr std::uint32_t kEsqAcero = 0x0000C0;     // bars and stirrups, red
constexpr std::uint32_t kEsqCota = 0x000000;
constexpr std::uint32_t kEsqInclinadas = 0x808080;  // inclined bars, grey

// The flange's lines of dimension: width (20..22), overhang (23, 24) and
// thickness (25..27).
constexpr int kEsqLineasAla[] = {20, 21, 22, 23, 24, 25, 26, 27};

std::optional<double> EsqNumero(Formulario& f, int i) {
  return LeeNumeroSiCabe(f("txtCota", i).Text());
}

int EsqRedondo(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

void EsquemaSeccionViga::Declara(Formulario& f) {
  const PosicionSeccionViga& p = p_;
  f.CreaEn("LienzoFormas", p.lienzo, -1, p.marco, {p.left, p.top, p.ancho, p.alto});
  const int ala_left = p.eje - 1300, ala_ancho = 2600;
  const int pie = p.web_top + p.web_alto;
  // Flange first, so that the web is drawn over it.
  CreaForma(f, "Shape1", -1, p.lienzo, ala_left, p.web_top, ala_ancho, 400, kEsqCota, kEsqHormigon);
  CreaForma(f, "Shape2", -1, p.lienzo, ala_left + 22, p.web_top, ala_ancho - 44, 355, kEsqCota)
      .FijaProp("Relleno", "No");
  CreaForma(f, "Shape12", -1, p.lienzo, ala_left + 90, p.web_top + 90, ala_ancho - 180, 220, kEsqAcero)
      .FijaProp("Relleno", "No");
  CreaForma(f, "Shape4", -1, p.lienzo, p.eje - 650, p.web_top, 1300, p.web_alto, kEsqCota, kEsqHormigon);
  CreaForma(f, "Shape9", -1, p.lienzo, p.eje - 530, p.web_top + 120, 1060, p.web_alto - 240, kEsqAcero)
      .FijaProp("Relleno", "No");
  for (int i = 0; i < 6; ++i)
    CreaLinea(f, "LnCerco", i, p.lienzo, 0, p.web_top + 120, 0, pie - 120, kEsqAcero).FijaVisible(false);
  // Web width, below the web.
  CreaLinea(f, "LnH", 0, p.lienzo, p.eje - 770, pie + 180, p.eje + 770, pie + 180);
  CreaLinea(f, "LnH", 1, p.lienzo, p.eje - 650, pie + 90, p.eje - 650, pie + 270);
  CreaLinea(f, "LnH", 3, p.lienzo, p.eje + 650, pie + 90, p.eje + 650, pie + 270);
  // Depth, right of the section.
  const int xd = ala_left + ala_ancho + 110;
  CreaLinea(f, "LnH", 12, p.lienzo, xd, p.web_top, xd, pie);
  CreaLinea(f, "LnH", 13, p.lienzo, xd - 90, p.web_top, xd + 90, p.web_top);
  CreaLinea(f, "LnH", 14, p.lienzo, xd - 90, pie, xd + 90, pie);
  // Flange: width, overhang and thickness.
  CreaLinea(f, "LnH", 20, p.lienzo, ala_left, p.web_top - 420, ala_left + ala_ancho, p.web_top - 420);
  CreaLinea(f, "LnH", 21, p.lienzo, ala_left, p.web_top - 510, ala_left, p.web_top - 330);
  CreaLinea(f, "LnH", 22, p.lienzo, ala_left + ala_ancho, p.web_top - 510, ala_left + ala_ancho,
            p.web_top - 330);
  CreaLinea(f, "LnH", 23, p.lienzo, ala_left, p.web_top - 150, p.eje - 650, p.web_top - 150);
  CreaLinea(f, "LnH", 24, p.lienzo, p.eje - 650, p.web_top - 240, p.eje - 650, p.web_top - 60);
  CreaLinea(f, "LnH", 25, p.lienzo, ala_left - 110, p.web_top, ala_left - 110, p.web_top + 400);
  CreaLinea(f, "LnH", 26, p.lienzo, ala_left - 200, p.web_top, ala_left - 20, p.web_top);
  CreaLinea(f, "LnH", 27, p.lienzo, ala_left - 200, p.web_top + 400, ala_left - 20, p.web_top + 400);

  // The size boxes (cm), in the sketch.
  f.CreaNumero("txtCota", 0, p.lienzo, {p.eje - 300, pie + 330, 600, 285}, "30", 0, 1000,
               "b (cm)");
  f.CreaNumero("txtCota", 1, p.lienzo, {p.eje - 300, 0, 600, 285}, "70", 0, 1000, "B (cm)");
  f.CreaEn("TextBox", "txtCota", 2, p.lienzo, {ala_left + 150, p.web_top - 450, 600, 285})
      .FijaText("20")
      .FijaLocked(true);
  f.CreaNumero("txtCota", 3, p.lienzo, {0, p.web_top + 60, 500, 285}, "10", 0, 1000, "hf (cm)");
  f.CreaNumero("txtCota", 4, p.lienzo, {xd + 150, p.web_top + p.web_alto / 2 - 140, 500, 285}, "50",
               0, 1000, "h (cm)");
}

void EsquemaSeccionViga::MuestraAla(Formulario& f, bool en_t) {
  for (const char* n : {"Shape1", "Shape2", "Shape12"}) f[n].FijaVisible(en_t);
  for (int i = 1; i <= 3; ++i) f("txtCota", i).FijaVisible(en_t);
  for (int i : kEsqLineasAla) f("LnH", i).FijaVisible(en_t);
}

void EsquemaSeccionViga::Cambia(Formulario& f, bool en_t) {
  const auto b_leido = EsqNumero(f, 0), B_leido = EsqNumero(f, 1);
  if (!b_leido || !B_leido) return;
  double b = *b_leido, B = std::max(*B_leido, 10.0);
  // Web wider than the flange: a T keeps its flange and narrows the web;
  // a rectangle is never cut, its hidden flange widens instead. A stored
  // check may be a T only for a moment of its loading (a later value turns
  // it back into a rectangle), so the web is never cut while it loads: the
  // window runs the rule once more on the shape it ends with
  // (EsqueletoSeccion::TrasElegir), or the rectangle's hidden flange would
  // have cut its web.
  if (b > B) {
    if (en_t && !Cargando) {
      b = B - 5;
      f("txtCota", 0).FijaText(FormatoEntero(b));
    } else if (!en_t) {
      B = b + 5;
    }
  }
  f("txtCota", 1).FijaText(FormatoEntero(B));
  f("txtCota", 2).FijaText(FormatoDec1Punto((B - b) / 2));

  const PosicionSeccionViga& p = p_;
  const double pct = std::clamp(100 * b / B, 10.0, 90.0);
  Control& web = f["Shape4"];
  const int left = EsqRedondo(p.eje - 13 * pct), ancho = EsqRedondo(26 * pct);
  web.FijaGeometria(left, web.Top(), ancho, web.Height());
  Control& cerco = f["Shape9"];
  const int c_left = left + 120, c_ancho = std::max(1, ancho - 240);
  cerco.FijaGeometria(c_left, cerco.Top(), c_ancho, cerco.Height());
  for (int i = 0; i < 6; ++i) {
    Control& l = f("LnCerco", i);
    const int x = c_left + (i + 1) * c_ancho / 7;
    FijaLinea(l, x, l.Top(), x, l.Top() + l.Height());
  }
  const int pie = p.web_top + p.web_alto;
  FijaLinea(f("LnH", 1), left, pie + 90, left, pie + 270);
  FijaLinea(f("LnH", 3), left + ancho, pie + 90, left + ancho, pie + 270);
  FijaLinea(f("LnH", 0), left - 120, pie + 180, left + ancho + 120, pie + 180);
  Control& ala = f["Shape1"];
  FijaLinea(f("LnH", 23), ala.Left(), p.web_top - 150, left, p.web_top - 150);
  FijaLinea(f("LnH", 24), left, p.web_top - 240, left, p.web_top - 60);
  Control& vuelo = f("txtCota", 2);
  vuelo.FijaGeometria((left + ala.Left()) / 2 - 150, vuelo.Top(), vuelo.Width(), vuelo.Height());

  const auto hf_leido = EsqNumero(f, 3), h_leido = EsqNumero(f, 4);
  if (!hf_leido || !h_leido) return;
  double hf = *hf_leido;
  const double h = *h_leido;
  // A depth of 0 leaves the flange as last drawn (and its box as typed: a
  // negative thickness would be no section at all).
  if (!(h > 0)) return;
  if (hf > h) {
    hf = std::max(h - 5, 0.0);
    f("txtCota", 3).FijaText(FormatoEntero(hf));
  }
  const double q = std::clamp(hf / h, 0.16, 0.9);
  const int alto = EsqRedondo(q * web.Height());
  ala.FijaGeometria(ala.Left(), ala.Top(), ala.Width(), alto);
  Control &s2 = f["Shape2"], &s12 = f["Shape12"];
  s2.FijaGeometria(s2.Left(), s2.Top(), s2.Width(), alto - 45);
  s12.FijaGeometria(s12.Left(), s12.Top(), s12.Width(), alto - 180);
  const int x25 = f("LnH", 25).Left();
  FijaLinea(f("LnH", 25), x25, p.web_top, x25, p.web_top + alto);
  Control& t27 = f("LnH", 27);
  FijaLinea(t27, t27.Left(), p.web_top + alto, t27.Left() + t27.Width(), p.web_top + alto);
}

void EsquemaCercosViga::Declara(Formulario& f) {
  const PosicionCercosViga& p = p_;
  f.CreaEn("LienzoFormas", p.lienzo, -1, p.marco, {p.left, p.top, p.ancho, p.alto});
  CreaForma(f, "Shape3", -1, p.lienzo, p.viga_left, p.viga_top, p.viga_ancho, p.viga_alto, kEsqCota,
            kEsqHormigon);
  const int pie = p.viga_top + p.viga_alto;
  int y[4] = {p.viga_top + 150, pie - 180, pie - 300, pie - 420};
  if (p.capas_arriba) {
    y[0] = pie - 180;
    y[1] = p.viga_top + 150;
    y[2] = p.viga_top + 270;
    y[3] = p.viga_top + 390;
  }
  for (int k = 0; k < 4; ++k)
    CreaForma(f, p.barras[k], p.indices[k], p.lienzo, p.viga_left + 60, y[k], p.viga_ancho - 120, 30,
              kEsqAcero, kEsqAcero);
  for (int i = 0; i < 9; ++i)
    CreaLinea(f, "LnCer", i, p.lienzo, 0, p.viga_top + 90, 0, pie - 90, kEsqAcero).FijaVisible(false);
  if (p.inclinadas)
    for (int j = 0; j < 5; ++j)
      CreaLinea(f, "LinBarIn", j, p.lienzo, p.viga_left, pie - 90, p.viga_left, p.viga_top + 105,
                kEsqInclinadas)
          .FijaProp("BorderWidth", "2")
          .FijaVisible(false);
}

Control& EsquemaCercosViga::Barras(Formulario& f, int k) const {
  return f(p_.barras[k], p_.indices[k]);
}

void EsquemaCercosViga::Dibuja(Formulario& f, double n, std::optional<double> s,
                               std::optional<double> h) {
  for (int i = 0; i < 6; ++i) f("LnCerco", i).FijaVisible(false);
  const long patas = std::lround(n);
  int desde = 0, hasta = -1;
  if (patas == 2) desde = 2, hasta = 3;
  else if (patas == 3) desde = 1, hasta = 4;
  else if (patas == 4) desde = 0, hasta = 5;
  for (int i = desde; i <= hasta; ++i) f("LnCerco", i).FijaVisible(true);

  // A spacing or depth that is no positive number keeps the lines as drawn.
  if (!s || !h || !(*s > 0) || !(*h > 0) || !std::isfinite(1.3 * *h / *s)) return;
  const double razon = 1.3 * *h / *s;
  if (razon > 1e9) return;
  // Rounded half to even, as the stirrup count was always rounded.
  const int k = std::max(2, static_cast<int>(std::nearbyint(razon)));
  const int tramos = std::min(k, 9);
  const Control& viga = f["Shape3"];
  for (int i = 0; i < 9; ++i) {
    Control& l = f("LnCer", i);
    const int x = viga.Left() + (i + 1) * viga.Width() / tramos;
    FijaLinea(l, x, l.Top(), x, l.Top() + l.Height());
    l.FijaVisible(x <= viga.Left() + viga.Width());
  }
}

void EsquemaCercosViga::OcultaInclinadas(Formulario& f) {
  if (!p_.inclinadas) return;
  for (int j = 0; j < 5; ++j) f("LinBarIn", j).FijaVisible(false);
}

void EsquemaCercosViga::DibujaInclinadas(Formulario& f, std::optional<double> s,
                                         std::optional<double> h, std::optional<double> alfa) {
  if (!p_.inclinadas) return;
  if (!s || !h || !alfa || !(*s > 0) || !(*h > 0) || !std::isfinite(1.3 * *h / *s)) return;
  const double razon = 1.3 * *h / *s;
  if (razon > 1e9) return;
  // The bars rise over the stirrups' height; an angle of 0 (a box left
  // empty before it lost focus) would lay them flat: keep the last drawing.
  const Control& cerco = f("LnCer", 0);
  const double alto = std::fabs(static_cast<double>(cerco.Height()));
  const double pi = 3.14159265358979;
  const double tangente = std::tan(*alfa * pi / 180);
  if (!std::isfinite(tangente) || tangente == 0) return;
  const double avance = alto / tangente;
  if (!std::isfinite(avance) || std::fabs(avance) > 1e6) return;
  const int k = std::max(2, static_cast<int>(std::nearbyint(razon)));
  const int tramos = std::min(k, 5);
  const Control& viga = f["Shape3"];
  for (int j = 0; j < 5; ++j) {
    Control& l = f("LinBarIn", j);
    const int x1 = viga.Left() + j * viga.Width() / tramos;
    // Y1 and Y2 keep their design values.
    FijaLinea(l, x1, l.Top(), x1 + EsqRedondo(avance), l.Top() + l.Height());
    l.FijaVisible(x1 <= viga.Left() + viga.Width());
  }
}

}  // namespace zv
