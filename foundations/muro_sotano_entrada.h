#pragma once
// The basement wall calculation: what it takes from the basement wall
// window (or a test) and what it gives back to the window and the listing.
// Plain values, no window. Units: m, t, t/m2, m*t per metre of wall.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundations/tres_momentos.h"

namespace zv::muro_sotano {

// Bars of one picker, per metre of wall.
struct BarrasMetro {
  double n = 0;  // bars per metre
  double d = 0;  // diameter (mm)
};

struct NivelMuro {
  double E = 0;  // wall thickness (m)
  double H = 0;  // clear storey height (m)
  double T = 0;  // thickness of the slab at the top of the level (m)
};

struct EntradaMuroSotano {
  // Levels in use, 1 to 4 (level 1 the lowest, on the footing). The
  // window's choice; the work's number of basements is never written.
  int niveles = 1;
  std::array<NivelMuro, 4> nivel{};
  double densidad = 0;  // unit weight of the backfill (t/m3)
  double angulo = 0;    // friction angle of the backfill (degrees)
  double N = 0;         // load of the crowning slab (t per metre)
  // Crest moment (m*t per metre, TxtQ(1)), positive when it stretches the
  // earth face at the top as the earth pressure does at the slabs.
  double M = 0;
  double q = 0;         // surcharge on the backfill (t/m2)
  double sigma_adm = 0; // allowable soil stress (t/m2), the work's with "Idem general"
  // A slab holds the top of the wall; with one level always (the window
  // disables the box), whatever this holds.
  bool forjado_coronacion = true;
  bool plastificacion = true;  // the base moment may be capped at its capacity
  double talon = 0;    // footing overhang under the backfill, Lv (m)
  double puntera = 0;  // overhang on the basement side (m); B carries it
  double B = 0;        // footing width (m)
  double Hz = 0;       // footing depth (m)
  // Wall pickers 4(k-1)+j of level k: j 0 inner horizontal, 1 inner
  // vertical, 2 earth-side horizontal, 3 earth-side vertical.
  std::array<BarrasMetro, 16> barras{};
  BarrasMetro zapata_principal;  // UCArmZap(1)
  BarrasMetro zapata_reparto;    // UCArmZap(0)
  // Materials as the window sets them.
  double Fck = 0, Fyk = 0;  // t/m2
  float Fcd = 0, Fyd = 0;   // t/m2
  float gamma_c = 1.5f;     // factor on the earth pressure and the base moment
  int ehe = 1998;
  int control = 1;      // 0 reduced, 1 normal, 2 intense (the listing's line)
  double recub = 0.05;  // cover, mechanical and nominal (m)
  // Downward pull of the anchors on the wall (t per metre), characteristic:
  // the anchored wall's sum of F sin(alpha)/s over its levels; 0 otherwise.
  // V_anclajes_sin_q the same pull under the pressure without the
  // surcharge, for the combinations that leave it out.
  double V_anclajes = 0, V_anclajes_sin_q = 0;
  // The apparent-pressure envelope the anchors are sized for (depth below
  // the wall's top, characteristic ordinate in t/m2; linear between the
  // points), with and without the surcharge's share; empty when the anchors
  // take the pressure at rest. The wall carries what its supports carry:
  // every support and span is also checked under gamma_c times it.
  std::vector<std::pair<double, double>> envolvente, envolvente_sin_q;
};

// Vertical-bar pickers of level k (1..4): the earth face's carries the
// support check, the inner face's the span check.
inline int PickerTierra(int k) { return 4 * k - 1; }
inline int PickerInterior(int k) { return 4 * k - 3; }

struct NivelResultado {
  float L = 0;                    // span (m)
  float Miso = 0;                 // simply supported moment (m*t)
  // The span's largest sagging moment, where its shear vanishes (0 when it
  // hogs throughout), and its largest hogging one between the supports
  // (0 when none is below both ends), m*t.
  float Mvano = 0;
  float Mneg_vano = 0;
  double F[4] = {0, 0, 0, 0};     // bar forces of its pickers j = 0..3 (t)
  double Mcap_apoyo = 0;          // capacity, earth face in tension (m*t)
  double Mcap_vano = 0;           // capacity, inner face in tension (m*t)
  double coef_apoyo = 1000;       // at its supports
  double coef_vano = 1000;        // in its span
  // Under gamma_c times the anchors' envelope (EntradaMuroSotano::
  // envolvente): its lower support's and span's moments (the worse with
  // and without the surcharge's share), and whether they govern the
  // coefficients above.
  float M_apoyo_envolvente = 0, Mvano_envolvente = 0;
  bool envolvente_apoyo = false, envolvente_vano = false;
};

enum class TipoZapata { Rigida, Flexible };

// A rigid wall footing's strut-and-tie model per metre of wall, from the
// footing's centre line (where the wall's two struts start, 0.25 E either
// side of it) outwards: each half's soil reaction R and its point x, the
// design load of the heel standing on that half W and its point xw, and
// the half's tie T = [R x - W xw - 0.25 E (R - W)]/(0.85 d) (t, m).
struct ModeloBielas {
  double R_puntera = 0, x_puntera = 0, W_puntera = 0, xw_puntera = 0, T_puntera = 0;
  double R_talon = 0, x_talon = 0, W_talon = 0, xw_talon = 0, T_talon = 0;
};

struct ResultadoMuroSotano {
  // A singular system of the support moments (refused with Msg(779)):
  // nothing else is meaningful.
  bool singular = false;
  int niveles = 1;
  int filas = 1;             // equation rows n of the strip
  float K0 = 0;
  std::array<float, 5> p{};  // design pressure at the supports 1..5 (t/m2)
  std::array<NivelResultado, 4> nivel{};
  float hc = 0, Mcant = 0;   // cantilever above the last slab (m, m*t)
  float Mcor = 0;            // design crest moment gamma_c M at the wall's top (m*t)
  float RHS[4] = {0, 0, 0, 0};  // load terms of supports 2..4 (index 1..3)
  std::array<float, 5> M_elastico{}, M_capado{}, Mfin{};  // supports 1..5
  double Mub = 0;            // capacity of the base face the eccentric load stretches
  float e0 = 0, Mecc = 0, Mecc_capado = 0;
  float SumEL = 0, Ntot = 0;
  // The fill (its height the wall's, ΣL) and the surcharge standing on the
  // heel, characteristic (t per metre), and the load the soil carries: Ntot,
  // that and the anchors' pull.
  double W_talon = 0, R_terreno = 0;
  double V_anclajes = 0;     // the anchors' pull it took (EntradaMuroSotano::V_anclajes)
  double coef_muro = 1000;   // the smallest of the wall
  // Checked also under the anchors' envelope; the largest design load
  // the wall's supports carry under the pressures it is checked for (t per
  // metre: the sum of its reactions).
  bool con_envolvente = false;
  double carga_muro = 0;
  // Soil.
  float Mbase = 0;           // characteristic base moment (m*t), with its sign
  double e = 0;              // eccentricity of the soil reaction (m)
  bool fuera = false;        // e >= B/2: no contact width (Msg 579)
  bool triangular = false;
  double sigma = 0;          // reference soil pressure (t/m2)
  double coef_terreno = 0;   // sigma_adm / sigma; 0 when fuera
  // Footing.
  TipoZapata tipo = TipoZapata::Rigida;
  double d = 0, Nd = 0, Md = 0, Td = 0;
  // Md is the plastified base's capacity under its axial force, which the
  // footing bears worse than the bending capacity alone (Msg 2280).
  bool Md_con_axil = false;
  // The strut-and-tie model's forces (rigid and flexible; none when the
  // footing does not project beyond the wall), its tie, and the main bars
  // as a tie at min(fyd, 400 N/mm2).
  ModeloBielas bielas;
  double Td_bielas = 0, Fz1_tirante = 0;
  double Mz = 0, Vz = 0, xi = 0, VuA = 0, VuB = 0;  // flexible footing only
  double vuelo = 0;          // flexible: the cantilever Mz is taken on (m)
  double Fz1 = 0, Fz0 = 0, FminZap = 0;
  // The footing's bars below the geometric minimum (Fz1 < FminZap) and the
  // distribution bars below a third of the main (Fz0 < Fz1/3): one
  // comparison each for the warning (Msg 555, 556) and the listing.
  bool minimo_zapata = false, reparto_corto = false;
  double coef_zapata = 1000;
  // TxtRes1(0..2) as the window shows them and the listing prints them.
  std::array<std::string, 3> TxtRes1;
  // Background of the sixteen wall pickers (kColorBoton where unchecked).
  std::array<std::uint32_t, 16> colores{};
  // The warning list: two lines and the minimum-steel lines per level.
  std::vector<std::string> avisos;
};

}  // namespace zv::muro_sotano
