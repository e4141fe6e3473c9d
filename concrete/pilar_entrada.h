#pragma once
// The check of one reinforced-concrete column section: what it takes from
// the column window and the load take-down, and what it gives back to the
// window and the listing. Plain values, no window, no language pack.
#include <array>
#include <string>
#include <vector>

#include "core/ehe_interaccion.h"

namespace zv {

struct EntradaPilar {
  bool circular = false;
  double ancho = 0;          // b, or the diameter D of a circular column (m)
  double canto = 0;          // h (m); not read for a circular column
  double recub_nominal = 0;  // nominal cover (m)
  double recub = 0;          // mechanical cover d' = nominal + tie + half the largest bar (m)
  int indice_recub = 3;      // cover item: 0..8 = 15..55 mm, 9 none admissible
  // As*fyd of the bar groups (t): rectangular 1, 2 the faces resisting the
  // larger moment, 3, 4 the lateral bars (0 when not chosen); circular all
  // bars in 1.
  std::array<double, 4> cap_armadura{};
  // Bars of each picker (UCArmPilar(0..4)), 0 for a lateral group not
  // ticked; all 0 when only the capacities are known. The corner bars of a
  // rectangle's side faces and a circle's ring come from them.
  std::array<int, 5> num_barras{};
  // Largest spacing of adjacent longitudinal bars (m): SeparacionBarrasPilar
  // for a rectangle.
  double separacion_barras = 0;
  double diam_barra_max = 0;     // largest longitudinal bar (mm)
  double diam_barra_min = 50;    // smallest longitudinal bar (mm)
  // The bars of each rectangular group (faces 1, 2, side, additional), mm;
  // 0 where not known (capacities typed): the group then at d'.
  std::array<double, 4> diam_grupos{};
  bool sin_cercos = false;       // a tie picker of 0 ties, or no tie capacity
  double diam_cercos = 0;        // tie diameter (mm)
  double sep_cercos = 0;         // tie spacing (cm)
  double longitud = 0;           // column length (m)
  // Factored loads (t, t*m), compression positive; the moments are taken
  // by magnitude (symmetric reinforcement): Md1 bends the section across h,
  // Md2 across b, whichever is the larger.
  double Nd = 0, Md1 = 0, Md2 = 0;
  // Materials as the take-down resolved them (t/m2) and its control level.
  double Fck = 0, Fyk = 0, Fcd = 0, Fyd = 0;
  // The steel's design strength fyk/gamma_s as the clause takes it for the
  // yield strain of the approximate method (EHE art. 43.5.1: eps_y =
  // fyd/Es), before the 400 N/mm2 the bars are rated at (Fyd); 0: Fyd.
  double FydAcero = 0;
  int control = 1;
  // The grades named (catalogue index: HA-10 .. HA-50 0..8, B 400 S 0,
  // B 500 S 1; -1 a measured strength, Fck and Fyk as typed) and the
  // partial factors of the materials: what the sound bound takes its own
  // design strengths from (CotaDePilar), never Fcd and Fyd.
  int grado_hormigon = -1, grado_acero = -1;
  double gamma_c = 1.5, gamma_s = 1.15;
  // An existing column (rehabilitation) varies two steps: its slenderness
  // is rounded to a whole number before it is classed, and the spacing of
  // its bars is only known (and warned of) when the bars were given, not
  // their capacities.
  bool esbeltez_entera = false;
  bool avisa_separacion = true;
};

// The warnings of the check, in the order they are found.
enum class AvisoPilar {
  SismoSinCalcular,      // the work's seismic action never calculated: NCSE-02 not checked
  DimensionEHE,          // a side below 25 cm
  DimensionSismo30,      // a side below 30 cm, ac > 0.16 g
  DimensionSismo25,      // a side below 25 cm, ac > 0.12 g
  SeparacionEHE,         // bars more than 30 cm apart
  SeparacionSismo15,     // more than 15 cm apart, ac > 0.16 g
  SeparacionSismo20,     // more than 20 cm apart, ac > 0.12 g
  SeparacionSinComprobar,  // capacities typed: the bars' spacing is unknown and not checked
  CuantiaMinimaAxil,     // steel below 0.1 N
  CuantiaMaxima,         // steel above the concrete's capacity
  CuantiaMinimaGeometrica,  // steel below 0.004 Ac fyd
  DiametroCercos,        // ties thinner than a quarter of the largest bar
  SeparacionCercos,      // ties further apart than 15 times the smallest bar
  SeparacionCercosLado,  // ties further apart than the smaller side (a circle's diameter)
  SeparacionCercos30,    // ties further apart than 30 cm
  SinCercos,             // no ties at all
  EsbeltezInferior,      // lambda below the lower limit
  EsbeltezIntermedia,    // between the lower limit and 100
  EsbeltezAlta,          // 100 to 200
  EsbeltezExcesiva,      // 200 or more
  AxilInsuficiente,      // axial coefficient below 1
  GlobalInsuficiente,    // load factor below 1, or a slenderness of 100 or more
};

struct ResultadoPilar {
  // A refusal: nothing below is meaningful.
  bool calculado = false;
  std::string rechazo, titulo_rechazo;

  double CoefFcd = 0;
  double LongitudCalculo = 0;
  double CapHormigon = 0;       // Nc = CoefFcd Ac fcd (t): the concrete's share of the squash load
  double CapArmaduraTotal = 0;  // U1 + U2 + U3 + U4 (t)
  bool cuantia_excesiva = false;  // the steel's capacity above the concrete's
  bool coef_axil_calculado = false;  // false with no axial force (">10")
  double CoefAxil = 0;          // (Nc + U)/N
  // Design moments of the governing pair (t·m): across h (a circle's
  // resultant) and across b, with the minimum and additional eccentricities.
  double Md1 = 0, Md2 = 0;
  int par_esviada = 0;          // 0: accidental eccentricity across h, 1: across b
  int indice_esviada = -1;      // rectangular biaxial case: item of the coefficient list
  bool reducida_al_ancho = false;  // the governing reduction is about b
  // Approximate method (EHE art. 43.5): additional eccentricity (m) and
  // reinforcement factor beta of each direction (across h, across b), 0
  // where the column is not slender in it; the creep parameter taken.
  std::array<double, 2> ExcentricidadAdicional{};
  std::array<double, 2> FactorArmado{};
  double ParametroFluencia = 0;
  double LadoMenorCm = 0;       // smaller side (a circle's diameter), cm: the ties' limit
  double MomentoCalculo = 0;    // M of the capacity search
  double CuantiaDisponible = 0; // omega of the governing set's layer (the weaker main face)
  double RecubCapa = 0;         // mechanical cover of the layer rated (m): its bars' own depth
  // The rated set's bars at their places from the centre (m), with their
  // As·fyd (t): its layer on both faces and the bars between them.
  std::vector<BarraInteraccion> BarrasCapa;
  // Load factor (4.01 beyond 4) by strain compatibility (EHE art. 42.1):
  // the governing reduced pair of a rectangle, its faces' bars at their
  // depths and the bars between them at their places; the weakest
  // orientation of a circle's ring.
  double CoefGlobal = 0;
  // A rectangle whose pairs carry two moments: the reduction's factor and
  // the section's own in biaxial bending (FactorCargaParesEsviada, 1e30
  // where no pair has two moments); CoefGlobal is the lower.
  double CoefReduccion = 0;
  double CoefEsviadaSeccion = 1e30;
  // Some direction at lambda 100 or more: beyond the approximate method
  // (EHE art. 43.1.2), the column fails whatever CoefGlobal reads.
  bool esbeltez_sin_metodo = false;
  bool cercos_cumplen = true;
  double EsbeltezMecanica = 0;  // lambda as shown: 2 decimals (whole for an existing column); classed unrounded
  double EsbeltezLimite = 0;    // lambda inf
  bool esbeltez_al_ancho = false;  // the slenderness named is the one across b
  std::vector<AvisoPilar> avisos;
};

}  // namespace zv
