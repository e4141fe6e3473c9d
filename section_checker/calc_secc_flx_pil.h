#pragma once
// Axial force with bending of a reinforced-concrete column section,
// rectangular or circular (Talmor's "Flexión Pilares", suffix "SP"): the
// global safety factor by strain compatibility (core/ehe_interaccion.h):
// each reduced pair of the rectangle with its faces' bars at their depths,
// the circle with its bars on the ring, the axial safety factor, the minimum size
// (EHE art. 54), the steel limits (EHE art. 42.3) and the ties (EHE art.
// 42.3.1). A pure function: no globals, no texts; warnings are message
// numbers of Talmor's file.
#include <array>
#include <vector>

#include "core/cota_pilar.h"
#include "core/ehe_interaccion.h"
#include "section_checker/seccion_viga.h"

namespace zv {

struct EntradaSeccFlxPil {
  bool circular = false;
  double b = 0, h = 0;             // rectangle (m)
  double D = 0;                    // circle (m)
  double recub_nominal = 0;        // m
  bool sin_recubrimiento = false;  // cover "NO": refused
  GrupoBarrasSecc cara1, cara2;    // faces 1 and 2, each with its own bars
  GrupoBarrasSecc laterales;       // intermediate bars of each side face
  bool con_laterales = false;      // ChPil(3)
  GrupoBarrasSecc adicionales;     // additional bars of each main face
  bool con_adicionales = false;    // ChPil(4)
  GrupoBarrasSecc circulo;         // bars of the circle
  int diametro_cercos = 0;         // mm
  double separacion_cercos = 0;    // cm, read only with ties
  bool sin_cercos = false;         // a tie picker of 0 ties
  double fck = 0, fyk = 0;         // t/m2
  // The grades named (HA-10 .. HA-50 0..8, B 400 S 0, B 500 S 1): the
  // sound bound's own design strengths come from them, never from fck, fyk.
  int grado_hormigon = -1, grado_acero = -1;
  int ehe = 2008;
  double Nd = 0, Md1 = 0, Md2 = 0;  // t (compression +), t·m
};

struct ResultadoSeccFlxPil {
  int rechazo = 0;  // message number; 0 = calculated
  double fcd = 0, fyd = 0, coef_fcd = 1;
  double recub = 0;                        // mechanical cover (m)
  double Ac = 0, CapHormigon = 0;          // m2, t: CoefFcd·Ac·fcd, the concrete's squash load
  double CapArm[4] = {0, 0, 0, 0};         // faces 1, 2, side, additional (t)
  double Us = 0, CapArmAxil = 0;           // steel of the limits, of the axial check (t)
  double omega_a = 0;                      // available mechanical ratio
  double recub_capa = 0;                   // cover of the layer rated: its bars' own depth (m)
  std::vector<BarraInteraccion> barras_capa;  // its set's bars at their places (m from the centre)
  int diam_max = 0, diam_min = 50;         // mm, for the tie rules
  double Md1 = 0, MomentoCalculo = 0;      // t·m; a rectangle's Md1: the governing
                                           // pair's moment with its minimum eccentricity
  bool momento_elevado = false;            // that moment raised above the typed one
  int indice_esviada = -1;                 // -1: no second moment
  bool reducida_al_ancho = false;          // the governing reduction is about b
  float gamma = 0;                         // first failing load factor
  // A rectangle: the reduction's factor, and the section's own under the
  // pairs of two moments (1e30: no such pair); gamma is the lower.
  double coef_reduccion = 0, coef_esviada_seccion = 1e30;
  bool gamma_supera = false;               // none up to 4: ">4"
  double coef_axil = 0;
  bool axil_supera = false;                // 10 or more, or no axial force: ">10"
  bool cercos_cumplen = true;
  double limite_cercos_cm = 0;             // tie spacing limit exceeded (side or 30 cm), 0: none
  double separacion_barras = 0;            // largest spacing of adjacent bars (m)
  std::vector<int> avisos;                 // 1358, 414, 415, 416, 38, 39, 417, 418, 1617
                                           // (or 1596), 1359
};

// Refusals.
inline constexpr int kPilRechazoDimension = 1989;    // b, h or D not above 0
inline constexpr int kPilRechazoRecubRect = 1990;    // 2·Recub ≥ h
inline constexpr int kPilRechazoRecubCirc = 1991;    // Recub/D ≥ 0.40
inline constexpr int kPilRechazoCercos = 1992;       // ties with a spacing not above 0
inline constexpr int kPilAvisoSinCercos = 1596;      // no ties: the ties fail
inline constexpr int kPilAvisoSeparacionCercos = 1617;  // ties beyond the side or 30 cm
inline constexpr int kPilAvisoSeparacionBarras = 1359;  // bars more than 30 cm apart
inline constexpr int kPilRechazoTraccionCirc = 1993; // circle under axial tension
inline constexpr int kPilRechazoNumero = 1988;       // beyond the number range
inline constexpr int kPilRechazoDurabilidad = 1871;  // cover "NO"

ResultadoSeccFlxPil CalculaSeccFlxPil(const EntradaSeccFlxPil& e);

// The section as the sound bound of its load factor sees it (CotaPilar):
// its bars at their places and the forces the check rated, each
// direction's moment with its minimum eccentricity.
PilarCota CotaDeSeccFlxPil(const EntradaSeccFlxPil& e, const ResultadoSeccFlxPil& r);

// The rectangle the check rated (no circle): the governing reduction's
// depth and width, its set's bars at their places, turned so that a
// positive moment bends it the way round the rating found weaker. Its
// boundary (MomentoUltimoConAxil) meets the ray of the factored pair at the
// check's load factor.
SeccionInteraccion SeccionCalificadaSeccFlxPil(const EntradaSeccFlxPil& e,
                                               const ResultadoSeccFlxPil& r);

// Whether the check's failure (its load factor times N) lies at or below
// the balance point of the section it rated (AxilEquilibrio), as the main
// program's columns decide it.
bool SeccFlxPilBajoElEquilibrio(const EntradaSeccFlxPil& e, const ResultadoSeccFlxPil& r);

}  // namespace zv
