#pragma once
// Reinforced-concrete sections in compression with bending: the simplified
// interaction of a symmetrically reinforced section (reduced moment mu and
// axial force nu against the mechanical ratio omega), the minimum
// eccentricity and the lower slenderness limit. Shared by the column check
// and the section checker. Pure functions; units t, m.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ehe_interaccion.h"

namespace zv {

// The most a column's bars are rated at (t/m2): a compressed bar reaches
// no more than 400 N/mm2 (EHE art. 40.3), whatever its grade's fyd. The
// column windows and the section checker hold their bars' fyd to it.
inline constexpr double kFydCompresionMax = 40000.0;

// Axial safety coefficient of a section: (Nc + U)/N, concrete capacity Nc
// plus the steel's As*fyd U over the factored compression N (t); no value
// without an axial force.
std::optional<double> CoeficienteAxil(double Nc, double U, double N);

// Available mechanical ratio omega of a rectangular section bent towards
// either main face: the simplified interaction takes both faces equal, so
// the weaker one stands for both. cara1, cara2: As·fyd of each main face's
// own bars; adicionales: the additional bars each main face carries; Nc
// the concrete capacity (t): 2·(min(cara1, cara2) + adicionales)/Nc.
double CuantiaDisponibleCaras(double cara1, double cara2, double adicionales, double Nc);

// Minimum first-order eccentricity (EHE art. 42.2.1): the larger of h/20
// and 2 cm, m.
double ExcentricidadMinima(double h);

// Stress-block factor alpha of the interaction for a reduced axial force nu
// (coef_fcd = 0.85 under EHE-98, 1.0 under EHE-08).
double FactorAlfaCompresion(double nu, double coef_fcd);

// Mechanical ratio omega of one face that the reduced moment mu and axial
// force nu require, with the relative lever arm beta_p = 0.5 - d'/h (> 0).
double CuantiaNecesariaCompresion(double mu, double nu, double coef_fcd, double beta_p);

// The section's load factor: the first of 0.10, 0.11 ... 4.00 (steps added
// in double precision) at which the factored M and N need more than the
// available ratio omega_disp; 4.01 (4.0099999...) when none does. K is the
// moment of reference (h^2 b fcd), Nc the concrete capacity (t). K, Nc and
// beta_p must be positive.
double CoefGlobalCompresion(double M, double N, double K, double Nc, double omega_disp,
                            double beta_p, double coef_fcd);

// Biaxial bending reduced to one direction (the column check and the
// section checker's column): M = M1 + β·M2·h/b, β from this list by the
// reduced axial force ν' = N/(h·b·fcd). Item i stands for ν' = (i + 1)/10,
// as the windows list it.
inline constexpr std::array<const char*, 12> kItemsEsviada = {
    "0.6", "0.7", "0.8", "0.9", "0.8", "0.7", "0.6", "0.6", "0.6", "0.5", "0.5", "0.4"};
// The item for ν' (single precision, capped at 1.2): Fix(10·ν' + 0.5) − 1,
// clamped to the list, so that below 0.05 (axial tension included) β is
// the first entry, never 0.
int IndiceEsviada(float nu0);
// The list as the windows show it: the work's separator, "0,6".
std::vector<std::string> TextosEsviada();
// β of an item of the list (AppError 9 outside it).
double CoefEsviada(int indice);
// β for the reduced axial force ν' itself: up to the list's peak (0.9 at
// ν' 0.4) its rows taken linearly between their ν' (the first row below
// 0.1), and the peak kept beyond it. β must never fall as ν' rises: a
// thinner section, a lower grade or more axial force raises ν', and a
// falling β (the rows past the peak, stepped or drawn between) lowered the
// reduced moment more than the section lost, so a weaker column read safer
// (30 x 30, 3o20 a face, N 66, M 8 and 8: HA-20 above HA-25). Past the peak
// it reduces with more moment than the falling rows, never less.
double BetaEsviada(double nu);
// The list's row that shows the β BetaEsviada takes: the nearest row below
// the peak, the peak's row beyond it.
int IndiceBetaEsviada(double nu);

// Biaxial bending of a rectangle reduced onto one side: the side the
// moments load the more (M/side) governs, and the other moment is added as
// β·Mo·canto/ancho (β by BetaEsviada from ν' = N/(h·b·fcd)).
struct FlexionReducida {
  bool al_ancho = false;     // reduced about b: the side faces bend
  double canto = 0;          // depth in the bending plane (m)
  double ancho = 0;          // width across it (m)
  double Mg = 0;             // governing moment, minimum eccentricity included
  double Mo = 0;             // the other moment as given
  int indice_esviada = -1;   // -1: no second moment; else the row IndiceBetaEsviada shows
  double M = 0;              // reduced design moment
};
// One pair of design moments reduced onto one side: Mh bends the rectangle
// with depth h, Mb with depth b (magnitudes, t·m, already raised where the
// pair takes its accidental eccentricity); the side with the larger M/side
// governs and the other moment is added as β·Mo·canto/ancho.
FlexionReducida ReduceParEsviada(double N, double Mh, double Mb, double h, double b, double fcd);
// The same pair reduced onto the side asked: `al_ancho` onto b (Mb
// governs, Mh added as β·Mh·b/h), otherwise onto h.
FlexionReducida ReduceParSobre(double N, double Mh, double Mb, double h, double b, double fcd,
                               bool al_ancho);

// Available mechanical ratio omega of one reduced pair of a rectangle.
// The main faces bend with 2·(min(cara1, cara2) + adicionales)/Nc; the side
// faces with 2·(esquinas + laterales)/Nc, `esquinas` one corner bar of each
// main face, `laterales` a side face's own bars. A pair reduced from two
// moments bends both face sets at once: the reduction to one direction
// holds for a section with the same bars on its four faces, so such a pair
// is rated with the weaker of the two sets, whichever side it reduces onto
// (more axial force must never turn it onto a stronger set).
double CuantiaDisponiblePar(const FlexionReducida& f, double cara1, double cara2,
                            double adicionales, double esquinas, double laterales, double Nc);

// A layer of bars as a reduced pair's rating places it on each face that
// bends: its As·fyd (t) and the mechanical cover of its centre (m). A
// column's set (CapaParPilar) also holds the bars its rating takes, each at
// its place from the section's centre along the bending direction (m): the
// layer on both faces and the bars between them.
struct CapaFlexion {
  CapaFlexion() = default;
  CapaFlexion(double c, double r, std::vector<BarraInteraccion> b = {})
      : capacidad(c), recub(r), barras(std::move(b)) {}
  double capacidad = 0;
  double recub = 0;
  std::vector<BarraInteraccion> barras;
};
// The load factor of a reduced pair rated with a set (4.01 beyond 4): by
// strain compatibility (EHE art. 42.1) with its bars at their places, the
// moment either way round and the worse governing (its sign is not known,
// and a set whose faces differ is weaker one way), or with its two equal
// layers where it holds no bars.
double FactorCargaCapa(const FlexionReducida& f, const CapaFlexion& c, double fcd, double alfa,
                       double fyd, double N);
// A set whose faces differ fails the way round its rating (FactorCargaCapa)
// finds weaker: the section turned, where needed, so that a positive moment
// of magnitude |M| under N is that sense, as AxilEquilibrio reads it.
void GiraAlSentidoDebil(SeccionInteraccion& s, double N, double M);
// Groups of bars a face set bends with, each at its own depth (nominal
// cover, tie and its own half bar), as one layer at their centre of force;
// `recub_sin_acero` where they carry none. A cover taken from the largest
// bar for every group moved a credited layer outwards when an uncredited
// bar was thinned, and the thinner section read stronger.
CapaFlexion CapaDeGrupos(const std::vector<CapaFlexion>& grupos, double recub_sin_acero);
// The main faces' layer in a rectangle of depth `canto`: the weaker face's
// steel standing for both, with each face's additional bars. It stands at
// the weaker face's own depth, moved in as far as the stronger face needs
// to give no more moment about the centre than its own bars, As·(canto/2 -
// d'), do: the weaker face's thinner bars may stand further out than the
// stronger face's, and thinning the stronger face's bars (a lower As·lever)
// can only move the layer in (on a tie, the larger cover).
CapaFlexion CapaPrincipal(const CapaFlexion& cara1, const CapaFlexion& cara2,
                          const CapaFlexion& adicionales, double canto);
// The layer a reduced pair is rated with: a pair of one moment bends its own
// set (the side faces' `laterales` about b, the main faces' `principales`
// about h); a pair of two moments bends both sets at once and is rated with
// the one of the lower factor `coef` gives (the main faces on a tie), so
// that no bar of the stronger set, thinned, moves the rating.
CapaFlexion CapaDelPar(const FlexionReducida& f, const CapaFlexion& principales,
                       const CapaFlexion& laterales,
                       const std::function<double(const CapaFlexion&)>& coef);

// The layer a rectangular column's reduced pair is rated with, one rule for
// the column windows and the section checker: `grupos` the As·fyd (t) and
// own mechanical cover of faces 1 and 2, of each side face's bars and of
// each main face's additional bars; n1, n2 the main faces' bar counts (0:
// not known, no corner bar counted), n_laterales, n_adicionales each side
// face's and each main face's additional bars (0: not known); `recub` the
// cover of a set without steel and of the corners the bars between are
// spread from. The main faces by CapaPrincipal, the side faces with one
// corner bar of each main face (EsquinasCara), at their own depths; `coef`
// chooses between them for a pair of two moments. Each set also holds the
// bars it bends with at their places: the main faces each its own bars
// (with its additional ones) at its own depth, the stronger at +canto/2 (the
// weaker face standing for both is no lower bound: compressed, a stronger
// face's bars displace concrete of a longer lever), the side faces their
// layer on both faces; and between them, for the main faces the side
// faces' bars, for the side faces the
// main faces' other bars (a face of one bar has it at its middle). The
// approximate method's reinforcement factor (EHE art. 43.5.1) counts every
// bar where it stands: a bar between the faces that the rating ignored
// raised the additional eccentricity and added nothing, so the column read
// safer without it. Side or additional bars of an unknown count stand
// at their face's middle, and a main face of unknown count keeps what its
// corners leave there: where they bend least.
// Where the main faces' counts are unknown (0), each still has a bar in
// each corner (EHE art. 54): `esquina_supuesta` (As·fyd, t) of one, as
// EsquinaLateral takes it; a face that can hold two such bars is also
// rated with all its steel in its corners, and the weakest layout governs.
CapaFlexion CapaParPilar(const FlexionReducida& f, const std::array<CapaFlexion, 4>& grupos, int n1,
                         int n2, int n_laterales, int n_adicionales, double recub,
                         const std::function<double(const CapaFlexion&)>& coef,
                         double esquina_supuesta = 0.0);
// n bars of total As·fyd `capacidad` (t) evenly spaced between corners at
// ±a (m), the corners excluded, as the reinforcement factor places them
// (FactorArmadoPandeo); none with n 0.
void AnadeBarrasEntreEsquinas(std::vector<BarraInteraccion>& v, double capacidad, int n, double a);

// The design moments of one direction for the two pairs: `con_minima` where
// the pair takes the accidental eccentricity in this direction (the typed
// moment raised to e_min·N, plus any second-order part), `mantenido` where
// the pair takes it in the other one (the first-order moment kept).
struct MomentoDireccion {
  double con_minima = 0;
  double mantenido = 0;
};
// The direction's moments from the typed one alone: max(|M|, e_min(lado)·N)
// and |M|.
MomentoDireccion MomentosConMinima(double N, double M, double lado);

// EHE art. 42.2.1: the minimum eccentricity acts in the most unfavourable
// direction, one direction at a time, with the other first-order moment
// kept: the pairs (h.con_minima, b.mantenido) and (h.mantenido,
// b.con_minima), each reduced by ReduceParEsviada. The check takes the pair
// of the lower capacity (a deep side governing one pair may still leave
// the thin side the weaker one).
std::array<FlexionReducida, 2> ParesFlexionEsviada(double N, const MomentoDireccion& h_dir,
                                                   const MomentoDireccion& b_dir, double h,
                                                   double b, double fcd);

// The reductions each of the two pairs of ParesFlexionEsviada is rated by.
// A pair with one moment bends one side: its one reduction. A pair of two
// non-zero moments is reduced onto both sides, each with its own lever
// d'/side and the weaker face set, and the worse governs: the side its
// moments load the more (M/side) does not say which reduction the section
// resists the less, and choosing by it let the capacity step up where the
// pair crosses from one side to the other (more moment, a higher
// coefficient). The side the moments load the more comes first in its
// pair, so a tie keeps it.
struct ReduccionPar {
  int par = 0;               // 0: accidental eccentricity across h, 1: across b
  FlexionReducida f;
};
std::vector<ReduccionPar> ReduccionesParesEsviada(double N, const MomentoDireccion& h_dir,
                                                  const MomentoDireccion& b_dir, double h,
                                                  double b, double fcd);
// The governing reduction of the two pairs: the one of the lowest
// coefficient `coef` gives (the first on a tie), one rule for the column
// windows of the main program and the section checker.
struct ReduccionGobernante {
  ReduccionPar r;
  double coef = 0;
};
ReduccionGobernante ReduccionGobernanteEsviada(
    const std::vector<ReduccionPar>& reducciones,
    const std::function<double(const FlexionReducida&)>& coef);

// Lower slenderness limit (EHE-08 art. 43.1.2), capped at 100: nu = N/Nc,
// first-order eccentricities e2 (larger) and e1 (m), h the depth in the
// plane of buckling, C the layout's coefficient (CoefArmadoEsbeltez).
// EHE-98 takes 35. A non-positive nu or e2 (no axial force, no moment)
// gives the formula's limit, 100.
double EsbeltezLimiteInferior(double nu, double h, double e1, double e2, int ehe,
                              double C = 0.20);

// The limit's C (EHE-08 art. 43.1.2: 0.24 bars on the two faces that bend,
// 0.20 equal on all four, 0.16 on the faces along the bending plane) from
// the layout's reinforcement factor beta of the same plane (1, 1.5 and 3
// for those layouts, FactorArmadoPandeo). The two-face 0.24 is not taken:
// 0.20 up to beta 1.5, then down in line to 0.16 at 3, where more of the
// steel stands near the axis and the column turns slender sooner.
double CoefArmadoEsbeltez(double beta);

// Equivalent first-order eccentricity of a braced column (EHE art.
// 43.5.1): 0.6·e2 + 0.4·e1, not below 0.4·e2 (m).
double ExcentricidadEquivalente(double e1, double e2);

// Creep parameter ε of the approximate method: EHE-08 art. 43.5.1 gives
// 0.003 when the quasi-permanent axial force is at most 70 % of the total
// and 0.004 above; the windows do not know that share and take the larger.
// EHE-98 art. 43.5.2 has the fixed 0.0035.
double ParametroFluencia(int ehe);

// Additional (second-order) eccentricity of the approximate method (EHE-08
// art. 43.5.1; EHE-98 art. 43.5.2), m: (1 + 0.12β)(εy + ε)·(h + 20·ee)/(h +
// 10·ee)·l0²/(50·ic). beta: reinforcement factor (d - d')²/(4·is²); eps_y =
// fyd/Es; h, ee, l0, ic in m for the direction considered.
double ExcentricidadAdicional(double beta, double eps_y, double eps, double h, double ee,
                              double l0, double ic);

// Reinforcement factor β = (d - d')²/(4·is²) of EHE art. 43.5.1 for a
// rectangle bent in one plane: `flexion` the steel (As·fyd, any unit) on
// the two faces that bend, at ±(d - d')/2; `laterales` the steel of the two
// faces along the bending plane, `n_laterales` bars evenly spaced between
// them on each face (0 when unknown: spread evenly). Two bending faces give
// 1, bars along the sides only 3 in the limit. 1 with no steel at all.
double FactorArmadoPandeo(double flexion, double laterales, int n_laterales);
// The same with several groups of bars along the bending plane, each
// `capacidad` spread over `n` bars evenly spaced between the corners of
// its face (n 0: unknown, spread evenly): a rectangle bent across b, whose
// main faces may carry different numbers of bars.
struct GrupoLateral {
  double capacidad = 0;
  int n = 0;
};
double FactorArmadoPandeo(double flexion, const std::vector<GrupoLateral>& laterales);

// The corner bars of a rectangle's main face of n bars of total capacity
// `capacidad` (As·fyd, any unit): one at each end, 2·capacidad/n, with two
// bars or more. A face of one bar has it at its middle, no corner: it
// bends with the side faces as an intermediate bar, never as two corners
// (that counted one bar twice). Unknown (n 0): none.
double EsquinasCara(double capacidad, int n);
// The bars of such a face between its corners: n - 2, or the one bar of a
// face of one at its middle; 0 unknown.
int BarrasEntreEsquinasCara(int n);
// One corner bar of a main face as a side face bends with it (As·fyd, the
// face's unit): of a face of n bars, half its EsquinasCara; of a face whose
// count is unknown (n 0), `esquina_supuesta`, the smallest bar it can hold,
// never more than half the face; none where the face cannot hold two of
// them (a face of one bar has it at its middle). Without it a column given by capacities
// had bare side faces, and every pair of two moments (the accidental
// eccentricity's included) was rated as plain concrete.
double EsquinaLateral(double capacidad, int n, double esquina_supuesta);

// Detailing of a column's bars and ties (EHE art. 42.3.1, both editions),
// one rule for the main program's column windows and the section checker.
//
// The largest spacing of adjacent longitudinal bars of a rectangular
// column (m): across b, (b - 2a)/(nb - 1) with nb the sparser main face's
// bars plus the additional bars of each main face; along h,
// (h - 2a)/(n3 + 1) with n3 the side faces' own bars (h - 2a without them).
// a: the bars' axis from the face (cover + tie + half the bar). A face of
// one bar spans b - 2a; a face of none has no spacing (infinity).
double SeparacionBarrasPilar(double b, double h, double a, int nb, int n3);
// A circular column's n bars around the ring at the nominal cover from the
// face: (D - 2 recub)·pi/n (m); infinity with no bars.
double SeparacionBarrasCirculo(double D, double recub, int n);
// Two bars of a face may not stand further apart (m).
inline constexpr double kSeparacionMaximaBarrasPilar = 0.30;
// Ties: at least a quarter of the largest bar; apart at most 15 times the
// smallest bar, the section's smaller side (a circle's diameter) and 30 cm.
// The two last limits are one rule: a spacing beyond them is named once,
// by the smaller (limite_cm, 0 when within it).
struct ComprobacionCercosPilar {
  bool diametro = true;       // tie diameter >= largest bar / 4
  bool quince_diametros = true;  // spacing <= 15 smallest bars
  double limite_cm = 0;       // the smaller of side and 30 cm, where exceeded
  bool cumplen() const { return diametro && quince_diametros && limite_cm == 0; }
};
// diam_cercos, diam_max, diam_min in mm; sep_cm in cm; lado_menor in m.
// The spacing is compared in single precision, as the windows keep it.
ComprobacionCercosPilar CompruebaCercosPilar(double diam_cercos, double sep_cm, double diam_max,
                                             double diam_min, double lado_menor);

}  // namespace zv
