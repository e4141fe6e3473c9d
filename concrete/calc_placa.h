#pragma once
// The check of one two-way slab panel round a column, a waffle slab or a
// solid slab, by the direct method: the static moment of each direction
// shared out between supports and span and between a column band and a
// central band, one rib (or one metre of strip) of each band checked in
// bending, the depth against the span/depth table (waffle) and the EHE-08
// span/effective-depth formula (art. 50.2.2.1), the panel-centre deflection
// from four crossing bands, and the minimum bottom ratio of a solid slab. A
// pure function of its arguments.
//
//   placa::EntradaPlaca e;                      // from the window and the work
//   placa::ResultadoPlaca r = placa::CalcPlaca(e);
//   if (!r.calculado) { /* refuse with r.rechazo */ }
#include <optional>
#include <string>

#include "concrete/placa_entrada.h"
#include "core/peritaje.h"

namespace zv::placa {

// The box a refusal names (valores[0] of the refusal; valores[1] the band
// for kCasillaInferior).
enum Casilla {
  kCasillaNinguna = 0,
  kCasillaAnchoNervio,
  kCasillaIntereje,
  kCasillaCapa,
  kCasillaCanto,
  kCasillaLuzX,
  kCasillaLuzY,
  kCasillaVoladizoX,
  kCasillaVoladizoY,
  kCasillaInferior,
  // A given force: valores[1] the band, valores[2] 0 top 1, 1 top 2, 2 bottom.
  kCasillaFuerza,
};

// The exterior support does not hold its cantilever's root (x-x', y-y').
inline constexpr int kAvisoArranqueX = 1606;
inline constexpr int kAvisoArranqueY = 1607;

// Messages of the refusals.
inline constexpr int kRechazoOpcion = 1863;    // a choice outside its list
inline constexpr int kRechazoValor = 1697;     // a number not a number, or too large
inline constexpr int kRechazoNegativo = 1870;  // a negative size (box follows)
inline constexpr int kRechazoNulo = 1864;      // a size that must be above zero (box follows)
inline constexpr int kRechazoCapa = 1865;      // topping not below the depth
inline constexpr int kRechazoNervio = 1866;    // rib wider than its spacing
inline constexpr int kRechazoResistencia = 1691;
inline constexpr int kRechazoDurabilidad = 1871;  // cover "NO"
inline constexpr int kRechazoCargas = 1684;       // floor loads summing to 0, or negative
inline constexpr int kRechazoCanto = 1861;        // depth not above the mechanical cover
inline constexpr int kRechazoInferior = 1862;     // band without bottom bars
inline constexpr int kRechazoFactores = 1604;     // the panel's factors out of their range

// A band section below 1 in bending: valores[0] the band (Banda), valores[1]
// the section (0 support 1, 1 span, 2 support 2). The band and section
// texts follow the message.
inline constexpr int kAvisoBandaFlexion = 1954;
// The band values of the warning past the four Banda: the edge column
// lines' bands (BandaBorde), y-y' and x-x'.
inline constexpr int kBordeY = 4;
inline constexpr int kBordeX = 5;
inline constexpr int kTextoApoyo = 1955;
inline constexpr int kTextoVano = 1956;

// Band texts of the solid slab's minimum-ratio warning (after 531 or 532).
inline constexpr int kAvisoBandaCentral = 1358;
inline constexpr int kAvisoBandaSoportes = 1860;

// Span/depth coefficient C of a waffle panel by span situation (1 isolated,
// 2 end, 3 interior) and partitions (1 partitions, 2 walls, 3 none).
double CoeficienteCTabla(int tipo_tramo, int tipo_tabiqueria);

// Design moments of one direction: support 1, span, support 2 (t*m).
struct MomentosDireccion {
  double M1 = 0, Mv = 0, M2 = 0;
};
// Direction X (Y when `y`): interior 0.65/0.35/0.65 of M0; end span (X at an
// edge or corner column, Y at a corner) 0.30 M0 (the cantilever's design
// moment Mc when smaller) at the exterior support and 0.70 at the interior
// support; the exterior support is support 1 in X, 2 in Y. The end span
// takes what statics leaves it, M0 - (Ma + 0.70 M0)/2 and not below 0.52 M0
// (EHE art. 22.4.3), with Ma = min(0.30 M0, McFav): only the cantilever's
// favourable moment is sure to hold the span up.
MomentosDireccion MomentosPorPosicion(int posicion, bool y, double M0, double Mc, double McFav);

// Root moment of an edge cantilever of length c beyond the exterior
// support, over the panel width L across it: the factored load q (t/m2) on
// the whole overhang and the enclosure P on its free edge (t/m,
// unfactored) as a permanent load at the tip, factored by gammaG (t*m).
double MomentoArranqueVoladizo(double q, double L, double c, double gammaG, double P);

// The moment an edge cantilever of length c surely gives its exterior
// support, where it relieves the span: the permanent load G (t/m2) on the
// overhang and the enclosure P (t/m) on its free edge at their favourable
// factor 1.00, no variable load (EHE art. 12.1), over the panel width L (t*m).
double MomentoFavorableVoladizo(double G, double L, double c, double P);

// Distance (m) from support b of a span L to the first zero of its moment
// diagram, the parabola through the hogging moments Ma at a and Mb at b
// (magnitudes) and the sagging Mv at mid-span; 0 where b does not hog, L
// where the span never sags.
double CeroMomentoJuntoApoyo(double Ma, double Mv, double Mb, double L);

// The pair of bar-length boxes (0..3: A..D) that shows a band's top bars:
// the boxes of the pickers the band reads.
int GrupoDeBanda(TipoPlaca tipo, Banda banda);

// Width of the column band of either direction (m): a quarter of the
// shorter span each side of the column line (EHE art. 22.4.3); the central
// band takes the rest of the panel's width across.
double AnchoBandaSoportes(double Lx, double Ly);

// Width of the column band of an edge column line (m): the half-band
// inside the line, a quarter of the shorter span, and the overhang beyond
// it up to as much again.
double AnchoBandaBorde(double Lx, double Ly, double voladizo);

// Share of the band (column or central) at support 1, span, support 2.
struct Reparto {
  double f1 = 0, fv = 0, f2 = 0;
};
// In an end span the exterior support's shares are 1.0 (column band) and
// 0.20 (central band) and the interior one's 0.75 and 0.25, in either
// direction: `exterior_en_2` says the exterior support is support 2 (y-y').
Reparto RepartoBanda(bool columna, bool vano_extremo, bool exterior_en_2 = false);

// K of the EHE-08 span/depth formula by position and direction: 1.15 in the
// end-span directions, 1.2 otherwise.
double FactorKPlaca(int posicion, bool y);

// Bar length text value: x cut to centimetres on its decimal form (0.3 x
// 6.00 is 1.8, though its double is below).
double TruncaCentimetros(double x);

// The mechanical cover of the inner layer of the crossing bars (m): the
// bars of the two directions lie one on the other at each face, and the
// window does not know which was placed outside, so both directions are
// taken at the inner layer, nominal + the outer bar + half the inner bar,
// with the larger bar outside (the worse of the two placings), at the face
// where that is deeper (EHE art. 42.1, 37.2.4). The groups that count are
// the base groups and the ticked added ones; with `solo_base` (capacities
// given, the added groups hidden) the base groups alone.
double RecubCapaInterior(const std::array<BarrasBanda, 4>& bandas, double nominal,
                         bool solo_base = false);

// The band capacity check: ultimate moments of one rib at both supports
// (width bS for a column band, bC for a central band; the bottom bars as
// compression steel) and in the span (width bS, no compression steel), and
// the three safety ratios (none below 0.01 t*m at a support, none for a
// span moment that is not positive).
struct CapacidadBanda {
  double MuApoyo1 = 0, MuApoyo2 = 0, MuVano = 0;
  double AnchoSeccion = 0;  // width of the last section checked: the span's
  bool sin_coef1 = false, sin_coefv = false, sin_coef2 = false;
  double coef1 = 0, coefv = 0, coef2 = 0;
};
CapacidadBanda CalcForj2(const SeccionRectangular& seccion, double bC, double bS, int codigo,
                         double F1, double F2, double F3, double M1, double Mv, double M2,
                         const std::string& fuente);

// The refusal of an input the check cannot work on, or nothing.
std::optional<Aviso> ValidaPlaca(const EntradaPlaca& e);

// Whether an edge cantilever of the panel still holds its exterior support
// up by less than the 0.30 M0 that support is credited at most: there more
// enclosure on its free edge, a permanent load that stands there for good,
// lowers the span's moment and deflection (statics, the overhang's root
// moment at its favourable value; MomentosPorPosicion).
bool VoladizoAliviaVano(const ResultadoPlaca& r);

// The sound bounds of a calculated panel (the self-check harness), from the
// panel's own loads and statics walked point by point: each band's top
// bars at an interior support (both of an interior span) past the zero of
// that band's moment diagram plus d, at the exterior support past where a
// strip of one metre still hogs beside the cantilever's root (3 to 5 equal
// spans, the permanent load one action, the use load off the span) plus d
// and the bar's anchorage, and the root's
// coefficient no higher than any band's own bars over the exterior support
// give per metre (their tension at the grade's code strength on a lever of
// the depth less the nominal cover) against the root per metre. The broken
// bound's description, or nothing.
std::optional<std::string> CotasPlaca(const EntradaPlaca& e, const ResultadoPlaca& r);

// Validates, then checks the panel. Arithmetic that would give inf or NaN
// raises AppError.
ResultadoPlaca CalcPlaca(const EntradaPlaca& e);

}  // namespace zv::placa
