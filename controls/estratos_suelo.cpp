#include "controls/estratos_suelo.h"

#include <algorithm>
#include <cmath>

#include "controls/formas_dibujo.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/numeros.h"

namespace zv {

namespace {

// The band of the water table (0x00BBGGRR): light blue.
constexpr std::uint32_t kAzulFreatico = 0xFFC080;
constexpr std::uint32_t kNegroEstratos = 0;

// A box as the drawing reads it while it is typed or loaded: a number too
// large for a double reads as none (0), as a text without a number does.
double NumeroEstrato(Formulario& f, std::string_view nombre, int i = -1) {
  const Control* c = f.Busca(nombre, i);
  if (!c) return 0;
  return LeeNumeroSiCabe(c->Text()).value_or(0);
}

void VisibleEstrato(Formulario& f, std::string_view nombre, int i, bool v) {
  if (Control* c = f.Busca(nombre, i)) c->FijaVisible(v);
}

// A position scaled in the column, kept inside it: a negative thickness
// among positive ones would put a line above the top or below the base.
int EnColumnaEstratos(double y, int y_sup, int y_inf) {
  return static_cast<int>(std::lround(std::clamp(y, static_cast<double>(y_sup),
                                                 static_cast<double>(y_inf))));
}

}  // namespace

const RolesEstratos& RolesEstratosPilotes() {
  static const RolesEstratos r{"CmbCaract", "TxtLongPil", {"txtCohesion", "txtRozam", "txtDens"}};
  return r;
}

const RolesEstratos& RolesEstratosAsientos() {
  static const RolesEstratos r{"CmbMetodo", "TxtProfFirme", {"txtPoisson", "txtDens", "txtMY"}};
  return r;
}

std::optional<DibujoEstratos> ModeloEstratos(const EntradaDibujoEstratos& e) {
  if (e.estratos < 1 || e.estratos > kMaxEstratos) return std::nullopt;
  DibujoEstratos d;
  // The total as the box shows it: a single-precision sum.
  float total = 0;
  for (int j = 0; j < e.estratos; ++j) total += static_cast<float>(e.espesores[static_cast<size_t>(j)]);
  d.total = total;
  d.escala = std::isfinite(d.total) && d.total > 0;
  if (!d.escala) return d;
  const double alto = e.y_inferior - e.y_superior + 1;
  double b = e.espesores[0];
  for (int j = 1; j < e.estratos; ++j) {
    d.y[static_cast<size_t>(j)] = EnColumnaEstratos(e.y_superior + alto * b / d.total, e.y_superior, e.y_inferior);
    b += e.espesores[static_cast<size_t>(j)];
  }
  // The band runs from the water level down to the base; a level at or
  // below the total leaves it empty on the base, one above the ground fills
  // the column.
  const double h = alto * (d.total - e.nivel_freatico) / d.total;
  if (h > 0 && std::isfinite(h)) {
    d.nf_alto = static_cast<int>(std::lround(std::min(h, alto)));
    d.nf_top = e.y_inferior - d.nf_alto;
  } else {
    d.nf_alto = 0;
    d.nf_top = e.y_inferior;
  }
  return d;
}

void CreaDibujoEstratos(Formulario& f, const std::string& lienzo, int x_izq, int x_der, int y_sup,
                        int y_inf) {
  // The band first, so that the boundary lines stand over it.
  CreaForma(f, "ShNF", -1, lienzo, x_izq, y_inf, x_der - x_izq, 0, kAzulFreatico, kAzulFreatico)
      .FijaVisible(false);
  for (int j = 0; j <= kMaxEstratos; ++j) {
    const int y = j == kMaxEstratos ? y_inf : y_sup;
    Control& l = CreaLinea(f, "LineE", j, lienzo, x_izq, y, x_der, y, kNegroEstratos);
    if (j > 0 && j < kMaxEstratos) l.FijaVisible(false);
  }
  for (int j = 0; j < kMaxEstratos; ++j)
    f.CreaRotulo("LabelE", j, lienzo, std::to_string(j + 1), x_izq + 60, y_sup, 240)
        .FijaVisible(j == 0);
}

int EstratosSuelo::Estratos(const Formulario& f) {
  return f.C("CmbEstratos").ListIndex() + 1;
}

void EstratosSuelo::Conecta(Formulario& f, std::function<void(Formulario&)> tras_redibujar) {
  tras_ = std::move(tras_redibujar);
  const auto redibuja = [this, &f] {
    Redibuja(f);
    if (tras_) tras_(f);
  };
  f.On("CmbEstratos", Evento::Click, redibuja);
  f.On("txtEspesor", Evento::Change, redibuja);
  f.On("TxtNF", Evento::Change, redibuja);
  f.On("ChNF", Evento::Click, [&f] { ChNF_Click(f); });
}

void EstratosSuelo::Redibuja(Formulario& f) const {
  const int n = Estratos(f);
  if (n > kMaxEstratos) {
    UI().MsgBox(Msg(1161) + "\r" + Msg(1162), Botones::Ok, Icono::Exclamacion, Msg(9));
    return;
  }
  if (n < 1) return;  // no count chosen: nothing to draw
  EntradaDibujoEstratos e;
  e.estratos = n;
  for (int j = 0; j < n; ++j) e.espesores[static_cast<size_t>(j)] = NumeroEstrato(f, "txtEspesor", j);
  e.nivel_freatico = NumeroEstrato(f, "TxtNF");
  e.y_superior = f("LineE", 0).Top();
  e.y_inferior = f("LineE", kMaxEstratos).Top();
  const auto d = ModeloEstratos(e);
  if (!d) return;
  // A sum beyond single precision (a damaged or absurd thickness, which
  // Calculate refuses) has no text: the box keeps its last one.
  if (std::isfinite(d->total)) f[roles_.total].FijaText(FormatoLibreUsuario(static_cast<float>(d->total)));

  const bool spt = f[roles_.metodo].ListIndex() == 1;
  for (int j = 1; j < kMaxEstratos; ++j) {
    const bool fila = j < n;
    VisibleEstrato(f, "lblSuelo", j, fila);
    VisibleEstrato(f, "txtEspesor", j, fila);
    for (const char* p : roles_.propiedades) VisibleEstrato(f, p, j, fila && !spt);
    VisibleEstrato(f, "txtSPT", j, fila && spt);
    VisibleEstrato(f, "LabelE", j, fila);
    VisibleEstrato(f, "LineE", j, fila);
  }
  if (!d->escala) return;
  for (int j = 1; j < n; ++j) {
    Control& l = f("LineE", j);
    const int y = d->y[static_cast<size_t>(j)];
    zv::FijaLinea(l, l.Left(), y, l.Left() + l.Width(), y);
    Control& r = f("LabelE", j);
    r.FijaGeometria(r.Left(), y, r.Width(), r.Height());
  }
  Control& nf = f["ShNF"];
  nf.FijaGeometria(nf.Left(), d->nf_top, nf.Width(), d->nf_alto);
}

void EstratosSuelo::ChNF_Click(Formulario& f) {
  const bool v = f["ChNF"].Value() != 0;
  f["ShNF"].FijaVisible(v);
  f["TxtNF"].FijaVisible(v);
}

}  // namespace zv
