/*
 * Draws a dimension line for an input box as three Line controls (the line and an oblique tick at
 * each end), plus optional one-letter labels. Each control is found by a name and index derived
 * from the box, and created only when missing, so later calls move and restyle the same controls.
 * Every created control records the box's full name in the "CotaDe" property; MuestraCotas reads
 * that property back to copy the box's visibility. The lookup functions return null until
 * DibujaCota has drawn the matching control.
 */
#include "core/cota_dibujo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zv {

namespace {

// A tick 150 twips long; the letter's label box.
constexpr double kMedioTrazo = 75;
// Label width, height and gap from the line's middle, in the container's twips.
constexpr int kAnchoLetra = 200, kAltoLetra = 240, kSeparacionLetra = 40;
constexpr const char* kPropCota = "CotaDe";

// All three lines share one array name and differ only by index, from Base below.
std::string NombreLineas(const Control& caja) { return "Cota" + caja.Name(); }
std::string NombreLetra(const Control& caja) { return "Cota" + caja.Name() + "Letra"; }
std::string NombreLetraCaja(const Control& caja) { return "Cota" + caja.Name() + "LetraCaja"; }

// The label `nombre` (index i) of the cota of `caja`, created the first time.
Control& RotuloCota(Formulario& f, const std::string& nombre, int i, const std::string& contenedor,
                    const Control& caja) {
  // An existing label is returned untouched; a new one starts at (0, 0) with no caption, and the
  // caller sets its caption and geometry.
  if (Control* c = f.Busca(nombre, i)) return *c;
  Control& c = f.CreaRotulo(nombre, i, contenedor, "", 0, 0, kAnchoLetra, kAltoLetra);
  // MuestraCotas finds the owning box through this property.
  c.FijaProp(kPropCota, caja.NombreCompleto());
  c.FijaTag("nolngpack");
  return c;
}
// Three indices per box: index 2 takes 6, 7 and 8; a negative index clamps to 0, giving 0..2.
int Base(const Control& caja) { return 3 * std::max(caja.Index(), 0); }

Control& LineaCota(Formulario& f, const std::string& lienzo, const Control& caja, int j) {
  const std::string nombre = NombreLineas(caja);
  if (Control* c = f.Busca(nombre, Base(caja) + j)) return *c;
  Control& c = f.CreaEn("Line", nombre, Base(caja) + j, lienzo, {});
  c.FijaProp(kPropCota, caja.NombreCompleto());
  return c;
}

// Each end is rounded separately and the size taken as their difference, so the far end lands on
// its rounded point. Width or height is negative when the second end lies left of or above the
// first: (925.3, y) to (1074.7, y) gives left 925, width 150.
void Situa(Control& c, double x1, double y1, double x2, double y2) {
  const int a = static_cast<int>(std::lround(x1)), b = static_cast<int>(std::lround(y1));
  c.FijaGeometria(a, b, static_cast<int>(std::lround(x2)) - a, static_cast<int>(std::lround(y2)) - b);
}

}  // namespace

Control& DibujaCota(Formulario& f, const std::string& lienzo, const Control& caja, int x1, int y1,
                    int x2, int y2, const EstiloCota& estilo) {
  Control& linea = LineaCota(f, lienzo, caja, 0);
  Situa(linea, x1, y1, x2, y2);
  const double largo = std::hypot(x2 - x1, y2 - y1);
  // The line's direction (a line of no length, a zero typed in its box,
  // takes a vertical line's ticks).
  const double ux = largo > 0 ? (x2 - x1) / largo : 0, uy = largo > 0 ? (y2 - y1) / largo : 1;
  // The tick at 45 degrees to the line, the same way at both ends: on a
  // horizontal line rising to the right, as a drafter's.
  const double tx = (ux + uy) * kMedioTrazo / std::sqrt(2.0);
  // A vertical line drawn downward (ux 0, uy 1) gives tx = ty ≈ 53, so each tick spans about 106
  // twips both across and down. A rightward line (ux 1, uy 0) gives tx 53, ty -53, a tick rising
  // to the right.
  const double ty = (uy - ux) * kMedioTrazo / std::sqrt(2.0);
  const int extremos[2][2] = {{x1, y1}, {x2, y2}};
  for (int j = 1; j <= 2; ++j) {
    const int* p = extremos[j - 1];
    Situa(LineaCota(f, lienzo, caja, j), p[0] - tx, p[1] - ty, p[0] + tx, p[1] + ty);
  }
  // Colour and visibility are set on every call, so a redraw also picks up a changed style or box
  // visibility.
  for (int j = 0; j <= 2; ++j) {
    Control& c = f(NombreLineas(caja), Base(caja) + j);
    c.FijaForeColor(estilo.color);
    c.FijaVisible(caja.Visible());
  }
  // With no letter, no label is created or changed.
  if (!estilo.letra.empty()) {
    Control* letra = &RotuloCota(f, NombreLetra(caja), std::max(caja.Index(), 0), lienzo, caja);
    letra->FijaCaption(estilo.letra);
    letra->FijaForeColor(estilo.color);
    const int mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    // Centred on the midpoint by default; each side moves only one axis. For 500..2700 at x 1000
    // on the left: left 760, top 1480.
    int left = mx - kAnchoLetra / 2, top = my - kAltoLetra / 2;
    switch (estilo.lado) {
      case LadoCota::Izquierda: left = mx - kSeparacionLetra - kAnchoLetra; break;
      case LadoCota::Derecha: left = mx + kSeparacionLetra; break;
      case LadoCota::Arriba: top = my - kSeparacionLetra - kAltoLetra; break;
      case LadoCota::Abajo: top = my + kSeparacionLetra; break;
    }
    letra->FijaGeometria(left, top, kAnchoLetra, kAltoLetra);
    letra->FijaVisible(caja.Visible());
    if (estilo.letra_junto_a_caja) {
      Control& junto =
          RotuloCota(f, NombreLetraCaja(caja), std::max(caja.Index(), 0), caja.Container(), caja);
      junto.FijaCaption(estilo.letra);
      junto.FijaForeColor(estilo.color);
      junto.FijaGeometria(caja.Left() - kSeparacionLetra - kAnchoLetra,
                          caja.Top() + 30, kAnchoLetra,
                          kAltoLetra);
      junto.FijaVisible(caja.Visible());
    }
  }
  // The line at the box's Base index, the same control CotaDe returns.
  return linea;
}

Control* CotaDe(Formulario& f, const Control& caja) {
  return f.Busca(NombreLineas(caja), Base(caja));
}

const Control* CotaDe(const Formulario& f, const Control& caja) {
  const std::string n = NombreLineas(caja);
  // Checked with Existe first, so a box with no dimension line yields null.
  return f.Existe(n, Base(caja)) ? &f.C(n, Base(caja)) : nullptr;
}

const Control* LetraDeCota(const Formulario& f, const Control& caja) {
  const std::string n = NombreLetra(caja);
  // The letter's index is the box index itself, not Base.
  const int i = std::max(caja.Index(), 0);
  return f.Existe(n, i) ? &f.C(n, i) : nullptr;
}

const Control* LetraJuntoACaja(const Formulario& f, const Control& caja) {
  const std::string n = NombreLetraCaja(caja);
  const int i = std::max(caja.Index(), 0);
  return f.Existe(n, i) ? &f.C(n, i) : nullptr;
}

void MuestraCotas(Formulario& f) {
  for (const auto& cp : f.Controles()) {
    Control& c = *cp;
    const std::string& de = c.Prop(kPropCota);
    if (de.empty()) continue;
    // "TxCotaMuro(3)" or "TxCotaAncho".
    const Control* caja = f.BuscaNombreCompleto(de);
    // A control whose box is not found keeps its current visibility.
    if (caja) c.FijaVisible(caja->Visible());
  }
}

}  // namespace zv
