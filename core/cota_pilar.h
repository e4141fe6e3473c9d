#pragma once
// The sound bound of a reinforced-concrete column's load factor: whatever
// simplification a window rates its section by (a reduced biaxial moment,
// a layer standing for a face's bars, a fitted table), the factor it shows
// may not exceed the strain-compatibility capacity (EHE art. 42.1,
// core/ehe_interaccion.h) of the same section with every bar at its place,
// the edition's stress block and compressed steel at no more than
// 400 N/mm2 (EHE art. 40.3); nor may any factor imply an axial force above
// the squash load Ac·alpha·fcd + As·400 N/mm2. The self-check harness
// holds every column window to it (Autocomprobacion::Cota). Units t, m.
//
//   PilarCota p;  // a 30 x 30 cm section, N and the moments the window checks
//   p.b = p.h = 0.30; p.recub = 0.04; p.fcd = 1666.7; p.fyd = 40000; p.ehe = 2008;
//   p.cara1 = p.cara2 = 16.08; p.n1 = p.n2 = 2;
//   p.N = 100; p.M1 = 2; p.coef = r.CoefGlobal;
//   if (auto fuera = CotaPilar(p)) ...  // what breaches, with both figures
#include <optional>
#include <string>

namespace zv {

struct PilarCota {
  bool circular = false;
  double b = 0, h = 0;      // rectangle: M1 bends across h, M2 across b (m); circle: D in b
  double recub = 0;         // mechanical cover, every face (m)
  // A rectangle's groups at their own depths (nominal cover, tie and their
  // own half bar: faces 1, 2, side, additional), m; 0: at recub.
  double recub_grupos[4] = {0, 0, 0, 0};
  double fcd = 0, fyd = 0;  // t/m2; fyd the bars' yield as the window takes it
  int ehe = 2008;           // the stress block's plateau: 0.85·fcd under EHE-98
  // Bar groups, As·fyd (t) and bar counts (0: not known, the bars then
  // taken where they bend most, so the bound stays an upper one).
  double cara1 = 0, cara2 = 0;  // the main faces, across h
  int n1 = 0, n2 = 0;
  double lateral = 0;  // the intermediate bars of each side face
  int n_lateral = 0;
  double adicional = 0;  // the additional bars of each main face
  int n_adicional = 0;
  double anillo = 0;  // a circle's bars, all of them
  int n_anillo = 0;
  // The design forces the window rates, with the eccentricities it adds
  // (minimum, second order): compression positive (t), moments by magnitude
  // (t·m); a circle's resultant in M1.
  double N = 0, M1 = 0, M2 = 0;
  // A rectangle's first-order moments kept in the pair that takes the
  // minimum eccentricity in the other direction (EHE art. 42.2.1), with
  // the second-order part where the window adds it: the pairs (M1,
  // M2_mantenido) and (M1_mantenido, M2) bend the section about both axes
  // at once.
  double M1_mantenido = 0, M2_mantenido = 0;
  double coef = 0;       // the window's load factor (4.01: beyond 4)
  double coef_axil = 0;  // the window's axial coefficient (0: none shown)
  // The named grade's characteristic strengths (t/m2) the bound took its
  // fcd and fyd from (MaterialesCotaPilar), and the window's own figures,
  // held to them (0: not compared): fck, fyk, fcd, the fyd its bars are
  // rated at (the code's at most 400 N/mm2) and the steel's fyk/gamma_s
  // its yield strain comes from.
  double fck = 0, fyk = 0;
  double fck_ventana = 0, fyk_ventana = 0, fcd_ventana = 0, fyd_ventana = 0,
         fyd_acero_ventana = 0;
};

// ---- The bound's own figures, from the code and the typed boxes ----

// The catalogue grades' characteristic strengths by the bound's own table,
// never the catalogue's: a grade figure held wrong there must show here
// (t/m2, 100 t/m2 = 1 N/mm2): HA-10 .. HA-50 by index 0..8 (10 + 5i
// N/mm2); B 400 S and B 500 S by index 0 and 1 (400, 500 N/mm2). 0 for
// another index.
double FckGradoCota(int indice);
double FykGradoCota(int indice);

// A material as the code figures its design strengths: fcd = fck/gamma_c,
// fyd = fyk/gamma_s (EHE art. 15.3); under reduced control fcd at most 10
// N/mm2 and three quarters of fyd (EHE-98 art. 15.3, 90.1).
struct MaterialCota {
  double fck = 0, fyk = 0;  // t/m2
  double gamma_c = 1.5, gamma_s = 1.15;
  bool control_reducido = false;
};

// p.fcd and p.fyd from the code's figures of `m` (fyd the bars' tension;
// compression stays at 400 N/mm2), p.fck and p.fyk, and the bar groups
// given as As·fyd at `fyd_grupos` carried over to As·p.fyd.
void MaterialesCotaPilar(PilarCota& p, const MaterialCota& m, double fyd_grupos);

// The design moments rebuilt from the typed ones (t·m, either sign) and
// the buckling length l0 (m; 0: a section, no second order), never from
// the window's: each direction's moment raised to e_min·N, e_min =
// max(side/20, 2 cm) (EHE art. 42.2.1); where the direction is slender
// (EHE art. 43.1.2, with C 0.24, the clause's largest, so that the bound
// calls no column slender the clause may call short; 0.16 where the bars
// stand along the bending plane, beta 3 or more) its additional
// eccentricity by the approximate method (EHE-08 art. 43.5.1, EHE-98 art.
// 43.5.2; eps_y = fyd/Es, the creep term 0.004 (EHE-98 0.0035), beta from
// the bars at their places, e1 = e2), unrounded, added to both the raised
// moment and a typed one kept in the other direction's pair. Sets p.M1,
// p.M2, p.M1_mantenido, p.M2_mantenido; bars and materials set first.
void MomentosCotaPilar(PilarCota& p, double Md1, double Md2, double l0);

// The bound's additional eccentricity of direction j (0: across h, a
// circle's; 1: across b), m, as MomentosCotaPilar adds it; 0 where short.
double ExcentricidadAdicionalCota(const PilarCota& p, int j, double Md, double l0);

// The sound load factor as the self-check harness's figure (capped at
// 4.5); nothing without load.
std::optional<double> FiguraFactorPilarCota(const PilarCota& p);
inline constexpr const char* kFiguraFactorPilar = "sound load factor";

// The sound load factor: the section bent in each direction alone with the
// moment the window gives it, and a rectangle under each pair of EHE art.
// 42.2.1 with both its moments at once (FactorCargaEsviadaCota), the
// lowest. 1e30 without load.
double FactorCargaPilarCota(const PilarCota& p);

// The rectangle's load factor under N with M1 across h and M2 across b at
// once, by a model of its own: the concrete in a grid of fibres, each bar
// at its place, the neutral axis at every angle and depth with the strain
// limits of EHE art. 42.1 (3.5 ‰ at the compressed edge, 10 ‰ in the
// deepest bar, 2 ‰ at 3/7 of the depth once wholly compressed); at the
// axial force g·N the moment contour traced by the neutral axis's angle,
// and g the largest factor whose (g·M1, g·M2) lies within it, either way
// round of each moment. At most 4.5: any factor a window shows lies below.
double FactorCargaEsviadaCota(const PilarCota& p, double M1, double M2);

// Why one bar fewer, or a thinner bar, on a column's stronger main face
// may raise its load factor (the self-check harness's Resistencia): each
// face bends with its own bars and the moment acts either way round; the
// thinned face brings the section nearer symmetric, and its worse sense
// gains. Compressed below the balance point the stronger face's bars take
// over force the concrete carried at a longer lever; above it they draw
// the plastic centre away from the compressed weaker face.
inline constexpr const char* kRazonCaraFuertePilar =
    "a stronger main face thinned brings the section nearer symmetric, and its weaker sense gains";
// Why one bar fewer between the corners of a slender column's main face
// may raise its load factor: EHE art. 43.5.1's beta counts that bar where
// it stands, so without it the bars' radius of gyration grows and beta and
// the additional eccentricity fall, by the clause's own approximate method,
// while the rating of the governing face set (below the balance point the
// stronger face compressed over a block no deeper than its bars) credits
// the bar almost nothing. The reading stays within the section's
// strain-compatibility capacity, which the window's bound checks on every
// run: 30 x 30, face 1 2o12, face 2 3o20 -> 2o20, 4.50 m, N 20 reads 1.147
// -> 1.150 against the section's 1.449 -> 1.420.
inline constexpr const char* kRazonBarraEntreEsquinasPilar =
    "a slender column's face without a bar between its corners has the smaller beta of EHE "
    "art. 43.5.1 and the shorter additional eccentricity, within the section's capacity";

// Whether main face `cara` (0 or 1) holds more As·fyd than the other: the
// condition of that rise.
inline bool CaraFuertePilar(double cara1, double cara2, int cara) {
  return cara == 0 ? cara1 > cara2 : cara2 > cara1;
}

// Ac·alpha·fcd + As·40000 t/m2 (t).
double CargaAgotamientoPilar(const PilarCota& p);

// What breaches the bound (the forces, the window's factor and the sound
// one), or nothing: a load factor more than 2 % above the sound one, or a
// factor that implies more than the squash load.
std::optional<std::string> CotaPilar(const PilarCota& p);

// Why a thinner tie may raise a column's bending factor (the self-check's
// reason): the tie's diameter sets the bars' cover, and a thinner one lets
// them lie deeper.
inline constexpr const char* kRazonCercoPilar =
    "a thinner tie lets the bars lie deeper: the bending's lever grows";

// The ties' verdict against EHE art. 42.3.1 read from its own figures: a
// column may be called to pass its ties only with ties (`sin_cercos`
// false), of at least a quarter of the largest bar (mm), apart no more than
// 15 of the smallest bar, its smaller side (m) and 30 cm (spacing in cm).
// What breaches (the ties, the rule they fail) or nothing; a verdict of
// failing is never breached (a stricter reading is no unsafe one).
std::optional<std::string> CotaCercosPilar(bool cumplen, bool sin_cercos, double diam_cercos,
                                           double sep_cm, double diam_max, double diam_min,
                                           double lado_menor);

}  // namespace zv
