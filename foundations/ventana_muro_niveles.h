#pragma once
// What the basement and anchored wall windows share besides their level
// layout (foundations/niveles_muro.h): the left-hand frames (materials,
// stored elements, results), a load box with its unit labels, the pictures
// of the loads at the top of the wall, and the reading of the wall, its
// footing and materials into the wall calculation's input.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ventana_elemento.h"
#include "foundations/muro_sotano_entrada.h"

namespace zv::niveles_muro {

using muro_sotano::EntradaMuroSotano;
using muro_sotano::ResultadoMuroSotano;

// UCframe1 "Datos iniciales" with the concrete, steel, control and cover
// combos; UCframeRecDat with List1; UCframe2 with the result boxes
// TxtRes1(i) under "Coeficientes seguridad:", `rotulos` top to bottom as
// {caption, box index}; inside `contenedor` (the window when empty), whose
// top is `arriba` twips down the window; the control row's label
// lblControl(indice_control) (-1: no array).
struct FilaResultado {
  const char* rotulo;
  int caja;
};
void DeclaraMarcosMuro(Formulario& f, const std::vector<FilaResultado>& filas,
                       const std::function<void(Control&)>& es_resultado,
                       const std::string& contenedor = {}, int arriba = 0,
                       int indice_control = -1);

// A load box TxtQ(i) with its unit labels lbST(i)/lbSI(i) and the SI
// factor LbQSI(i) that the unit change and LeeCarga read.
Control& CajaCargaMuro(Formulario& f, int i, const std::string& marco, Formulario::Caja c,
                       const char* defecto, const char* rotulo, const char* st, const char* si,
                       const char* factor);

// Picture2 "Cargas por metro en coronación" at (x, 660) of Frm1: the axial
// force TxtQ(0) "N=" and the moment TxtQ(1) "M=".
void DeclaraCargasCoronacion(Formulario& f, int x, int ancho);

// Frame4 "Terreno de cimentación" at (x, top) of Frm1 with the allowable
// stress TxtQ(2) (disabled) and "Idem general" (Check1, ticked); below it
// at `top_check2` "Admitir plastificación de muro" (Check2, ticked).
void DeclaraTensionMuro(Formulario& f, int x, int top, int ancho, int top_check2);

// The footing's bar pickers UCArmZap(1) at x1 and UCArmZap(0) at x0 (width
// `ancho0` cm, the footing's) on the row y of the sketch `lienzo`.
void DeclaraPickersZapata(Formulario& f, const std::string& lienzo, int x1, int x0, int y,
                          const char* ancho0);

// The Change of TxCotaAncho: the distribution layer UCArmZap(0) spreads
// over the footing's width.
void TxCotaAncho_Change(Formulario& f);

// The Change of TxtQ: the axial force's picture with N = TxtQ(0) not 0,
// the moment's by the sign of M = TxtQ(1).
void PinturasCargaMuro(Formulario& f);

// Whether a footing width B (m) is the sum of its parts (m) within the
// half centimetre the width box's whole number rounds to.
bool AnchoCuadra(double B, double suma);

// Upper limits of the footing and soil boxes of both windows (cm, kg/m3):
// overhangs up to 10 m, a footing 30 m wide and 5 m deep, soil no denser
// than 3000 kg/m3; no basement wall reaches them.
inline constexpr double kVueloMuroMax = 1000, kAnchoMuroMax = 3000, kCantoMuroMax = 500;
inline constexpr double kDensidadMuroMax = 3000;
// The levels in use: a wall 10 cm to 5 m thick, a clear height of 10 cm to
// 30 m, a slab of 10 cm to 5 m (their minimums the windows' own refusals).
std::optional<VentanaElemento::Rechazo> RechazoNivelesFueraDeLimites(Formulario& f);

// A box that only some choices read (a level in use, one wall type) out
// of minimo..maximo: refused as a box out of its declared range is, named
// by its caption, with those limits; nothing when it lies within.
std::optional<VentanaElemento::Rechazo> RechazoFueraDeLimites(const Control& c, double minimo,
                                                              double maximo);

// The refusal of the minimum sizes: Msg 1273, CR LF, Msg 8, title Msg 9.
VentanaElemento::Rechazo RechazoMinimosMuro();

// A work with more basements than the window's four levels under "Idem
// gral.": refused, no level left unchecked.
std::optional<VentanaElemento::Rechazo> RechazoMasDeCuatro(const Formulario& f);

// Whether the options read a box of the levels' layout: a level's size
// while it is in use (CotaEnUso), the anchored wall's anchor row k
// (tension TxtQ(4 + k), angle txtAng(k), spacing txtSep(k)) while level
// k + 1 is, the allowable stress's box TxtQ(2) without "Idem general";
// any other box is the window's own to judge (true). The
// refusals, the framework's range checks (CajaNoLeida) and the reading
// take this one rule, so that what a level left out holds is neither
// refused nor read.
bool CajaNivelLeida(const Formulario& f, const std::string& nombre, int i);

// The wall as the calculation takes it from the window: the levels shown,
// their dimensions (cm to m), the sixteen wall pickers and the footing's
// (UCArmZap(1) main, (0) distribution), the footing depth and width, the
// ticks, the allowable stress (box TxtQ(2) or the work's), density and
// angle; the materials of the combos and the work (a level's size the
// options leave out as 0). Loads, heel and toe are the window's.
EntradaMuroSotano LeeMuroNiveles(Formulario& f);

// The levels in use whose span, formed as the calculation forms it, is not
// positive: refused with the minimum sizes (the three-moment system needs
// positive spans).
std::optional<VentanaElemento::Rechazo> RechazoLucesMuro(const EntradaMuroSotano& e);

// The result boxes TxtRes1(0..2) and the wall pickers' colours.
void EscribeMuroNiveles(Formulario& f, const ResultadoMuroSotano& r);

// The section's resistances both walls on levels share, for the self-check
// harness: the footing's main bars, and the wall's base bars, whose
// capacity caps what a plastified base hands the footing.
void DeclaraResistenciasMuro(Autocomprobacion& a);

}  // namespace zv::niveles_muro
