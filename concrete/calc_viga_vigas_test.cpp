// Complete beams through the check, each worked by hand from the EHE
// clauses in the comments; and a sweep of every input over zeros and
// extremes. Units t, m; forces As*fyd.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "concrete/calc_viga.h"
#include "concrete/listado_vigas_prueba.h"
#include "concrete/viga_prueba.h"
#include "core/app_error.h"
#include "core/globales.h"

namespace zv {
namespace {

using prueba::PlantaVivienda;
using prueba::ResultadoMostrado;
using prueba::VigaSimple;

class VigasCompletas : public ::testing::Test {
 protected:
  prueba::MensajesMarcados marcas_;
  std::string sep_ = SepDecimal;
  void SetUp() override { SepDecimal = std::string(1, '.'); }
  void TearDown() override { SepDecimal = sep_; }
};

// What every hand-worked beam states, compared in one place: moments and
// capacities to 2e-4 t m, bar abscissae to 1e-4 m, inertias to 2e-7 m4,
// deflections to 0.05 %, crack widths to 1e-3 mm, texts exactly.
// Crack widths: sigma_sr, the steel stress when the concrete cracks, takes
// the crack clause's strength (EHE-08 art. 49.2.4 fct,m,fl = max((1.6 -
// h/1000) fct,m, fct,m), EHE-98 art. 49.2.5 fct,m, fct,m = 0.30 fck^(2/3)),
// not the deflection's 0.37 fck^(2/3): each beam's sigma_sr below is its
// cracking moment 2 fct Ib / h through the cracked section, n Mf (d - x)/If.
struct Manual {
  double MomUltIzq, MomUltDer, MomUltVano, CoefFlexion;
  std::array<double, 9> Absc;
  double CoefCortDer, CoefCortante;
  std::array<const char*, 9> TxLv;
  double EsbeltezLimite, InerciaEquivalente, FlechaElastica, FlechaActiva;
  const char* TxtRes3;
  float AberturaMax;
  double AberturaVano, AberturaApoyoIzq, AberturaApoyoDer;
  std::vector<std::string> avisos;
};

void Compara(const ResultadoMostrado& r, const Manual& m) {
  EXPECT_NEAR(r.MomUltIzq, m.MomUltIzq, 2e-4);
  EXPECT_NEAR(r.MomUltDer, m.MomUltDer, 2e-4);
  EXPECT_NEAR(r.MomUltVano, m.MomUltVano, 2e-4);
  EXPECT_DOUBLE_EQ(r.CoefFlexion, m.CoefFlexion);
  for (int i = 1; i <= 8; ++i) EXPECT_NEAR(r.AbscBarras[i], m.Absc[i], 1e-4) << "AbscBarras " << i;
  EXPECT_DOUBLE_EQ(r.CoefCortDer, m.CoefCortDer);
  EXPECT_DOUBLE_EQ(r.CoefCortante, m.CoefCortante);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(r.TxLv[i], m.TxLv[i]) << "TxLv " << i;
  EXPECT_NEAR(r.EsbeltezLimite, m.EsbeltezLimite, 1e-3);
  EXPECT_NEAR(r.InerciaEquivalente, m.InerciaEquivalente, 2e-7);
  EXPECT_NEAR(r.FlechaElastica, m.FlechaElastica, 5e-4 * m.FlechaElastica);
  EXPECT_NEAR(r.FlechaActiva, m.FlechaActiva, 5e-4 * m.FlechaActiva);
  EXPECT_EQ(r.TxtRes3, m.TxtRes3);
  EXPECT_FLOAT_EQ(r.AberturaMax, m.AberturaMax);
  EXPECT_NEAR(r.AberturaVano, m.AberturaVano, 1e-3);
  EXPECT_NEAR(r.AberturaApoyoIzq, m.AberturaApoyoIzq, 1e-3);
  EXPECT_NEAR(r.AberturaApoyoDer, m.AberturaApoyoDer, 1e-3);
  EXPECT_EQ(r.avisos, m.avisos);
}

// (a) Simple span between columns, EHE-08, technical units.
// L = 5, q = 2 t/m, b x h = 0.30 x 0.50, columns 0.30 along the beam,
// HA-25, B 500 S, intense control, cover 25 mm, stirrups 1 o 8 at 15/20/15,
// top 2 o 12 continuous + 2 o 12 over each support, bottom 3 o 16 + 2 o 12.
//
// Materials: Fcd = 2500/1.5 = 1666.67, Fyd = 50000/1.15 = 43478.26 t/m2,
// gamma = (1.5*0.20 + 1.35*0.55)/0.75 = 1.39. Each face's depth from its own
// bars: the supports' top 2 o 12 + 2 o 12, r = 0.025 + 0.008 + 0.012/2 =
// 0.039, d = 0.461; the span's bottom 3 o 16 + 2 o 12, centroid (6.0319*8 +
// 2.2619*6)/8.2938 = 7.4545 mm: r = 0.0404545, d = 0.4595455 (the simple
// ends' shear takes it too). Forces: 2 o 12 = 2.2619e-4 m2 -> 9.83455 t;
// 3 o 16 = 6.0319e-4 -> 26.22547 t.
// Load model: RA = 5, M0 = 6.25*1.39 = 8.6875; face shear (5 - 0.3)*1.39 =
// 6.533; at d: (5 - 2*0.6095455)*1.39 = 5.255464.
// Bending (art. 42, rectangular block, k = 1.0 under EHE-08): f = 0.30*1666.67
// = 500 t/m; ylim = 0.8*0.461/(1 + 43478.26/73500) = 0.23176.
//  support T = 19.66910: y = 0.039338 < ylim, Mu = 19.66910*(0.461 -
//  0.019669) = 8.68058; + column 1.39*2*0.09/8 = 0.031275 -> MomUlt =
//  8.71186 (each end).
//  span T = 36.06002: y = 0.072120, Mu = 36.06002*(0.4595455 - 0.036060) =
//  15.27089. Mcap = 8.71186 + 15.27089 = 23.98275; /8.6875 = 2.76060 -> 2.761.
// Minima: Fmin = 0.04*0.15*1666.67 = 10 < 19.67; Fgeo = 0.0028*0.15*43478.26
// = 18.261 < 19.67; 26.23 > 36.06/3: no warnings.
// Cut-off of the top bars by the design-load diagram: both ends simple,
// their design moments 0: the law 1.39*(5x - x^2) never hogs and no top
// group is needed: A1 = A2 = A3 = 0, A4 = A5 = A6 = L = 5.
// The bottom extra bars by the diagram scaled to the coefficient: M(x) =
// 2.761*1.39*(5x - x^2) - 8.71186, R7 = 15.27089*26.22547/36.06002 =
// 11.10611: 5x - x^2 = 19.81797/3.83779 = 5.16390, M = R7 at x = 1.4578
// and 3.5422 -> the stations (5/300) just outside the zone: A7 = 87/60 =
// 1.45, A8 = 213/60 = 3.55 (the same beam read from its other end).
// Shear (art. 44): the simple ends' section has the continuous 3 o 16
// only (the 2 o 12 additional bars stop short of it), d = 0.50 - (0.025 +
// 0.008 + 0.008) = 0.459: Vu1 = 0.3*1666.67*0.30*0.459 = 68.85; 6.533 <
// Vu1/5 -> s_max = 30 >= 15 and 20. At d + c/2 = 0.609 from the axis Vd =
// (5 - 1.218)*1.39 = 5.25698. xi = 1 + sqrt(0.2/0.459) = 1.660098; rho_l of
// the bottom bars in tension there, 6.0319e-4/0.1377 = 0.0043805; Vcu =
// 10*1.660098*(10.9512)^(1/3)*0.1377 = 5.07637; stirrups at 40000 (fyd
// capped): 2*5.0265e-5*40000 = 4.02124, Vsu = 90*0.459*4.02124/15 =
// 11.07449; (5.07637 + 11.07449)/5.25698 = 3.07226 -> 3.072 both ends.
// Lengths: shift with the span's d, a = 0.9*0.4595455*(1 - 0.5*(6.533 -
// 5.07637)/6.533) = 0.36748;
// lb o 12 B 500 S HA-25 (m = 15): position II max(1.4*15*1.44 = 30.24,
// 500*1.2/14 = 42.857), position I max(21.6, 30) = 30 cm.
//  TxLv1..6 = 0 + 0.42857 + 0.36748 = 0.79605 -> 0.8 (anchorage and
//  shift only); TxLv7 = 1.45 - 0.30 - 0.36748 = 0.78252 -> 0.78;
//  TxLv8 = 5 - 3.55 - 0.30 - 0.36748 = 0.78252 -> 0.78.
// Slenderness (EHE-08 art. 50.2.2.1, K = 1), the steel the span's design
// moment needs over b d = 0.1378636: both ends simple carry no design
// moment (the mechanism's credit of their top bars is no design), Md =
// 8.6875: y = 0.4595455 - sqrt(0.2111821 - 2*8.6875/500) = 0.0395073, T =
// 19.75366, rho = 19.75366/5994.072 = 0.0032955 <= rho0 0.005, rho' 0:
// 11 + 7.5*1.517203 + 16*0.517203^1.5 = 11 + 11.37902 + 5.95135 = 28.33037
// (the bars placed, rho 0.0060159 and rho' 0.0016407, read 19.80972);
// 5/28.33 = 0.176 < d.
// Deflection (art. 50.2.2): E = 850000*33^(1/3) = 2726404; Ma = 6.25 t m
// (no end moments); Ib = 0.3*0.5^3/12 = 0.003125; EHE-08's fct,m,fl =
// (1.6 - 500/1000)*0.30*25^(2/3)*100 = 1.1*256.4964 = 282.146 (art. 39.1; not
// EHE-98's 0.37*25^(2/3)*100 = 316.35), Mf = 2*0.003125*282.146/0.5 =
// 3.526825; n = 2.0e7/E = 7.33567 (the bars at 200 000 over the
// deflection's own modulus; 8500*25^(1/3) gives 8.04695), rho1 = 0.0060159,
// rho2 = 0.0016407 (d 0.4595455, the top 2 o 12 compressed at their own
// d' 0.039): 0.15 x^2 + n As' (x - d') = n As (d - x), x = 0.114677, If =
// 0.1 x^3 + n As (d - x)^2 + n As' (x - d')^2 = 8.83916e-4 (8.83553e-4 with
// them at the bottom bars' 0.0404545); (3.526825/6.25)^3 = 0.179685: Ie =
// 0.179685*0.003125 + 0.820315*8.83916e-4 = 0.00128660. q/gamma = 2: delta
// = 5*2*625/(384*2726404*0.00128660) = 0.0046400. lambda' = 1/(1 + 50*
// 0.0016407) = 0.92418. Shares of T = 0.75: sP 0.4, sT 0.13333, sC 0.2,
// the use load 0.2/0.75 = 0.26667 (category A: psi2 0.3); xi 1.0
// (partitions at 90 d), 1.0, 1.2; k3 = 1. The partitions see the whole use
// load at once (characteristic combination) and its psi2 share creeping:
// active = 0.0046400*[0.92418*1*0.4 + (1 + 0.92418)*0.13333 + (1 +
// 0.92418)*0.2 + (1 + 0.92418*0.8*0.3)*0.26667] = 0.0046400*[0.369672 +
// 0.256557 + 0.384836 + 0.325814] = 0.0046400*1.336879 = 0.0062031 (the
// frequent surplus (psi1 - psi2) Q alone, bracket 1.203550, 10 % short);
// 5/0.0062031 = 806.05 -> "1/806" < L/400 = 0.0125 (0.0062045, "1/805",
// with the top bars at the bottom ones' cover; at 210 000 0.0060637,
// "1/824").
// Cracking (art. 49.2.4), class I: wmax 0.4. Mid-span (r 0.0404545): phi
// 16, n = 5, s = (0.30 - 0.080909 - 0.016)/4 = 0.050773, Ac = (0.12 +
// 0.0404545)*0.30 = 0.048136, sm = 0.080909 + 0.010155 + 0.05*0.016*
// 0.048136/8.2938e-4 = 0.137495; fct,m,fl = (1.6 - 0.5)*256.4964 = 282.146,
// Mf 3.526825; the crack's own n = 2.0e7/(850000*25^(1/3)) = 8.04695 (bars
// at 200 000), the top 2 o 12 at d' 0.039 (x 0.119069, If 9.54154e-4):
// sigma_s 17947, sigma_sr 10127, w = 1.7*0.137495*17947/2.0e7*(1 -
// 0.5*(10127/17947)^2) = 0.1763 mm (0.1683 at 210 000). Supports: phi 12,
// n = 4, s = 0.07, Ac = (0.09 + 0.039)*(0.18 + 0.222) = 0.051858, sm =
// 0.16078, Ma = 8.71186/1.39 = 6.26753, the bottom 3 o 16 compressed at
// their d' 0.041 (x 0.087083, If 5.85319e-4): sigma_s 32219, sigma_sr
// 18130, w = 1.7*0.16078*32219/2.0e7*(1 - 0.5*(18130/32219)^2) = 0.3706 mm
// (0.3702 at d' 0.039, 0.3531 at 210 000).
TEST_F(VigasCompletas, VanoSimpleEntrePilaresEhe08) {
  ResultadoMostrado r = Calc_viga(VigaSimple(), PlantaVivienda(), 2008, kSistemaTecnico);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  Compara(r, {8.71186, 8.71186, 15.27089, 2.761,
              {0, 0, 0, 0, 5.0, 5.0, 5.0, 1.45, 3.55},
              3.072, 3.072,
              {"", "0.8", "0.8", "0.8", "0.8", "0.8", "0.8", "0.78", "0.78"},
              28.33037, 0.00128660, 0.0046400, 0.0062031, "1/806",
              0.4f, 0.1763, 0.3706, 0.3706, {}});
  EXPECT_NEAR(r.MomResBarras[0], 4.35593, 2e-4);  // 8.71186 / 2
  EXPECT_NEAR(r.MomResBarras[7], 11.10611, 2e-4);
  EXPECT_NEAR(r.CortUltCompresion, 68.85, 1e-3);
  EXPECT_NEAR(r.CortHormIzq, 5.07637, 2e-4);
  EXPECT_NEAR(r.CortCercosIzq, 11.07449, 1e-3);
  EXPECT_NEAR(r.Decalaje, 0.36748, 1e-4);
  EXPECT_NEAR(r.ModuloHormigon, 2726404, 1);
  EXPECT_NEAR(r.CoefFlechaDiferida, 0.92418, 1e-4);
  EXPECT_EQ(r.TxtRes1, "2.76");
  EXPECT_EQ(r.TxtRes2, "3.07");
  EXPECT_EQ(r.TxtRes4, "#962");
  EXPECT_FALSE(r.txtCort0 || r.txtCort1 || r.LbFlexTrans);
}


// (b) Both ends continuous (TipoTramo 4), no given moments, EHE-98, technical
// units. L = 6, q = 3.5 t/m, b x h = 0.25 x 0.45, columns 0.35, HA-30,
// B 400 S, normal control, cover 30 mm; stirrups 1 o 8 at 10 (left), 25
// (middle), 20 (right); top 2 o 12 + left 2 o 16 and 1 o 16 + right 2 o 16;
// bottom 2 o 16 + 2 o 16. Floor of category C: permanent 0.35 + 0.15 + 0.10 =
// 0.60, use 0.50; exposure IIa; fragile partitions (L/500).
//
// gamma = (1.6*0.5 + 1.5*0.6)/1.1 = 1.54545; Fcd = 2000, Fyd = 40000/1.15 =
// 34782.61;
// the span's bottom 4 o 16: r = 0.030 + 0.008 + 0.016/2 = 0.046, d = 0.404;
// the supports' top bars: left 2 o 12 + 3 o 16, centroid (2.2619*6 +
// 6.0319*8)/8.2938 = 7.4545 mm, d = 0.4045455; right 2 o 12 + 2 o 16,
// 7.280 mm, d = 0.40472 (the continuous ends' shears take them).
// Forces: 2 o 12 = 7.86764,
// 2 o 16 = 13.98692, 1 o 16 = 6.99346 t. Left top 7.86764 + 20.98038 =
// 28.84802; right 21.85456; span 27.97383.
// Load model: RA = 10.5; M0 = 15.75*1.54545 = 24.34091; CargaEquiv =
// 8*24.34091/36 = 5.40909; both ends CargaEquiv*36/9 = 21.63636 (factored),
// but the beam beyond is not known: of 3 to 5 spans four govern, (3/28 g +
// 27/224 q) L^2 = (0.306818 + 0.306818)*36 = 22.09091 (g 2.863636, q
// 2.545455 as below).
// Face shears (10.5 - 3.5*0.175)*1.54545 = 15.28068; at d: (10.5 -
// 3.5*0.579)*1.54545 = 13.09541.
// Bending, EHE-98 block 0.85 fcd: f = 0.25*0.85*2000 = 425 t/m; ylim =
// 0.8*0.404/(1 + 34782.61/73500) = 0.21944.
//  left T = 28.84802, y = 0.067878: Mu = 28.84802*(0.4045455 - 0.033939) =
//  10.69127; + 1.54545*3.5*0.1225/8 = 0.082827 -> MomUltIzq = 10.77409.
//  right T = 21.85456, y = 0.051422: Mu = 21.85456*(0.40472 - 0.025711) =
//  8.28307 -> MomUltDer = 8.36590. span T = 27.97383: Mu = 27.97383*(0.404
//  - 0.032910) = 10.38080.
//  The mechanism, as in (c): the hinge where (10.38080 + 10.77409 (1 - s)
//  + 8.36590 s)/(5.40909 x 6^2 s (1 - s)/2) is least, A = 21.15489, B =
//  2.40819: s = (A - sqrt(A^2 - A B))/B = 0.515102 (x = 3.0906): 19.91442/
//  (97.36364 x 0.249772) = 0.81889 -> 0.819 (shown 0.82; the mean of the
//  ends, (10.77409 + 8.36590)/2 + 10.38080 = 19.95079 over 24.34091, gives
//  0.81964).
// Minima: Fmin = 0.04*0.1125*2000 = 9, Fgeo = 0.0033*0.1125*34782.61 =
// 12.913: all met; 13.987 >= 27.974/4. Support moments 22.091 > 10.774
// and > 8.366: messages 449 and 450.
// Cut-off of the top bars by the design-load diagram: each support's design
// moment 22.09091, capped by its capacity: ML = 10.77409, MR = 8.36590;
// M(x) = 1.54545*1.75*(6x - x^2) - 10.77409 + 0.401366x (the bottom extra
// bars keep the scaled 0.819 diagram).
//  R0 = max(10.77409*7.86764/28.84802, 8.36590*7.86764/21.85456) =
//  max(2.93839, 3.01172) = 3.01172; R1 (group 1 is 2 o 16) = (7.86764 +
//  13.98692)/28.84802*10.77409 = 8.16219; R2 = 10.77409 (all left groups);
//  R5 = R6 = 8.36590 (the roots below move by under the 0.02 step);
//  R7 = 10.38080/2 = 5.19040.
//  roots: -M = R0: 2.704545x^2 - 16.62864x + 7.76237 = 0 at 0.50894 and
//  5.63947; -M = R1 at 0.16130; R2 = ML is never exceeded -> A3 = 0;
//  R5 = R6 = MR neither -> A5 = A6 = 6; the scaled diagram's M = R7 at
//  1.55944 and 4.62176 -> A7 = 1.54, A8 = 4.64 (the stations of 0.02 just
//  outside the zone).
//  With the span's use load off and on both neighbours (three equal spans,
//  g = 3.5*0.6/1.1 = 1.909091 at 1.00, pd = 1.6*3.5*0.5/1.1 = 2.545455):
//  M_B = M_C = 0.1*1.909091*36 + 0.05*2.545455*36 = 11.45455, capped
//  10.77409 / 8.36590; -M = 10.77409 - 0.401366x - 0.954545 x (6 - x):
//  = R0 at 0.954545x^2 - 6.12864x + 7.76237 = 0, x = 1.73592 and 4.68456;
//  each group ends on the chord between the stations of 0.02 about it:
//  R0 = 10.77409 - 7.76237 = 3.01172, -M(1.72) = 3.05676, -M(1.74) =
//  3.00024 -> A1 = 1.72 + 0.02*0.04504/0.05652 = 1.73594; -M(4.70) =
//  3.05540, -M(4.68) = 2.99890 -> A4 = 4.70 - 0.02*0.04368/0.05650 =
//  4.68454; = R1 (8.16220) at x = 0.45899: -M(0.44) = 8.26229, -M(0.46) =
//  8.15690 -> A2 = 0.44 + 0.02*0.10009/0.10539 = 0.45899; these reach further than
//  the whole load's (0.52 / 5.62 / 0.18). With the use beside one support
//  only (M_B 12.98182 capped, M_C 5.345455), at gamma_G 1.5 the span's own
//  permanent load pulls back sooner: the arrangement above governs.
// Shear, each end with its top bars' d: Vu1 = 0.3*2000*0.25*0.4045455 =
// 60.682 (the smaller end).
//  The end moments shear the supports with the use load patterned: floor
//  0.60 permanent + 0.50 use of 1.10, g = 1.5*3.5*0.6/1.1 = 2.863636, q =
//  1.6*3.5*0.5/1.1 = 2.545455, p = 5.409091 t/m. Three equal spans gave
//  5 q L/54 = 1.41414 t; of 3 to 5 spans four govern, V = (15/28 g +
//  0.602679 q) L, the moments adding (1/28 g + 0.102679 q) L = (0.102273 +
//  0.261364)*6 = 2.18182 t at each support.
//  Face shear 15.28068 + 2.18182 = 17.46250, between Vu1/5 and 2Vu1/3:
//  s_max = min(60*0.4045, 30) = 24.27 >= 10 and 20; middle 30 >= 25.
//  Stirrups 1 o 8, two legs at fyd 34782.61 (below the 40000 cap):
//  1.00531e-4*34782.61 = 3.49673 t.
//  left d 0.4045455, xi = 1.703123, rho = 8.2938e-4/0.1011364 = 0.0082006:
//  Vcu = 5.00967; Vsu = 90*0.4045455*3.49673/10 = 12.73127; at d (10.5 -
//  3.5*0.5795455)*1.54545 + 2.18182 = 15.27428: 17.74094/15.27428 = 1.161.
//  right d 0.40472: Vcu = 4.56777; Vsu = 90*0.40472*3.49673/20 = 6.36838;
//  at d (10.5 - 3.5*0.57972)*1.54545 + 2.18182 = 15.27333: 10.93615/
//  15.27333 = 0.71603 -> 0.716 (shown 0.72); 0.716/1.161 = 0.617 < 0.9:
//  459.
// Lengths, each side shifted by its own face shear and concrete share:
// left a = 0.9*0.404*(1 - 0.5*(17.46250 - 5.00967)/17.46250) = 0.23396,
// right 0.9*0.404*(1 - 0.5*(17.46250 - 4.56777)/17.46250) = 0.22935.
//  HA-30 B 400 S m = 10: o 16 position II max(1.4*10*2.56 = 35.84, 400*1.6/14
//  = 45.714); o 12 max(20.16, 34.286); bottom o 16 position I max(25.6, 32)
//  = 32 cm.
//  TxLv1 = 1.73594 + 0.45714 + 0.23396 = 2.42704 -> 2.43; TxLv2 = 0.45899 +
//  0.69110 = 1.15009 -> 1.15; TxLv3 (o 12) = 0 + 0.34286 + 0.23396 =
//  0.57682 -> 0.58; TxLv4 = 1.31546 + 0.45714 + 0.22935 = 2.00195 -> 2;
//  TxLv5,6 (o 12) = 0 + 0.34286 + 0.22935 = 0.57221 -> 0.57; TxLv7 = 1.54 -
//  0.32 - 0.23396 = 0.98604 -> 0.99; TxLv8 = 6 - 4.64 - 0.32 - 0.22935 =
//  0.81065 -> 0.81.
// Slenderness, EHE-98 table row 3, B 400 S, the steel the span's design
// moment needs over b d: each support's design moment 22.09091 held to its
// capacity, 10.77409 and 8.36590; the law 2.704545 x (6 - x) - 10.77409
// (1 - x/6) - 8.36590 x/6 peaks at x = 3.074202 with Md = 14.78581 (above
// 0.4*24.34091 = 9.73636): y = 0.404 - sqrt(0.163216 - 2*14.78581/425) =
// 0.098000 < ylim, T = 41.65018, rho = 41.65018/(34782.61*0.101) =
// 0.0118559; 25 + (0.012 - 0.0118559)*10/0.008 = 25.18016 (the bars
// placed, rho 0.0079630, read 30.04630: fewer than the span needs);
// 6/25.18 = 0.238 < 0.404.
// Deflection: E = 850000*38^(1/3) = 2857679; the supports relieve the span
// by their elastic service moments, the worst of 2 to 5 spans (the typed
// 5 m neighbours or spans as long as this one, the worse of both, the
// three-moment equations with far ends simple): every span loaded, five
// equal spans' 3/38 q L^2 = 9.94737 (the 5 m neighbours' [5, 6, 5] 10.65625
// relieve more), above the capacities: M1 = 10.77409/1.54545 = 6.97149, M2
// = 8.36590/1.54545 = 5.41324; Ma = 15.75 - 6.19237 = 9.55763.
//  fct = 0.37*30^(2/3)*100 = 357.24, Ib = 0.25*0.45^3/12 = 0.0018984,
//  Mf = 2*0.0018984*357.24/0.45 = 3.01414; the cracked sections with the
//  deflection's own n = 2.1e7/2857679 = 7.34862: mid-span (4 o 16, 2 o 12)
//  x = 0.113345, If = 6.28174e-4, (3.01414/9.55763)^3 = 0.031367: Ie =
//  0.031367*0.0018984 + 0.968633*6.28174e-4 = 6.6802e-4;
//  supports (their own covers, the continuous bottom 2 o 16 in
//  compression), each cracked under the service moment the continuity asks
//  of it, 14.0, not its capacity over gamma (EHE art. 50.2.2.2): their
//  cracked inertias If1 = 6.5177e-4, If2 = 5.2091e-4; (Mf/14)^3
//  = 0.0099794: Ie1 = 0.0099794*0.0018984 + 0.9900206*6.5177e-4 =
//  6.6421e-4, Ie2 = 5.3466e-4; Ie = 0.5*6.6802e-4 + 0.25*(6.6421e-4 +
//  5.3466e-4) = 6.3373e-4. q/gamma = 3.5:
//  3.5*1296/(384*2857679*6.3373e-4) = 0.0065227; unequal ends, mL =
//  6.97149/126 = 0.0553293, mR = 5.41324/126 = 0.0429622: 16 s (1 - 2 s^2
//  + s^3) - 64 (mL s (1 - s)(2 - s) + mR s (1 - s^2)) peaks at s = 0.50679
//  with k = 2.641676 (mid-span 5 - 24 x 0.0982915 = 2.641004): delta =
//  2.641676 x 0.0065227 = 0.0172307. The use load on the span and on
//  alternate spans: five equal spans' 3/76 q L^2 = 4.97368 at each support,
//  below both capacities (the 5 m neighbours' beams hold it more, k 2.87
//  against 3.11): k = 5 - 24 x 6/76 = 3.105263; but each beam judged with
//  its supports capped, four spans' third span, 4.5 and 6.75 capped to
//  5.41324, holds less: k = 3.111968 (the test below), delta_u = 3.111968
//  x 0.0065227 = 0.0202984 (w L^2/9 capped gave the use shares 0.0172264,
//  15 % less). lambda' = 1/(1 +
//  50*2.2619e-4/0.101) = 0.89930.
//  Category C: psi2 0.6, psi1 - psi2 0.1; T = 1.1: sP 0.31818, sT 0.09091,
//  sC 0.13636, sQ 0.5*0.6/1.1 = 0.27273, sF 0.04545; ages 28, 60, 30, 120
//  with xi 0.7, 0.9, 0.7, 1.1: k3 = 0 (others before partitions).
//  The whole use load 0.5/1.1 = 0.454545 at once, its psi2 share creeping:
//  active = 0.0172307*[0.8993*1.1*0.31818 + (1 + 0.8993*1.1)*0.09091 +
//  0.8993*1.3*0.13636 = 0.655010] + 0.0202984*[(1 + 0.8993*0.9*0.6)*
//  0.454545 = 0.675283] = 0.0112863 + 0.0137072 = 0.0249935 > 6/500 =
//  0.012: message 291; 6/0.0249935 = 240.06 -> "1/240" (w L^2/9 for both
//  shares read 0.0229162, "1/261").
// Cracking, IIa: wmax 0.3. Mid-span: phi 16, n = 4, s = (0.25 - 0.092 -
// 0.016)/3 = 0.047333, Ac = (0.12 + 0.046)*0.25 = 0.0415, sm = 0.092 +
// 0.0094667 + 0.0008*0.0415/8.0425e-4 = 0.14275; fct,m = 0.30*30^(2/3)*100
// = 289.647, Mf = 2*0.0018984*289.647/0.45 = 2.44385; the largest service
// sagging moment, not the mid-span one: 1.75 x (6 - x) - 6.97149 (1 - x/6) -
// 5.41324 x/6 peaks at x = 3 + (6.97149 - 5.41324)/(3.5*6) = 3.074202 with
// 9.56727 (mid-span 9.55763); sigma_s in the cracked section is
// proportional to the moment (32154 t/m2 at 9.42699): 32632 t/m2,
// sigma_sr 8336: w = 1.7*0.14275*32632/2.1e7*(1 - 0.5*(8336/32632)^2) =
// 0.3648 > 0.3, message 916. Left (r 0.0454545): phi 16, n = 5, sm =
// 0.16176, Ma 10.77409/1.54545, sigma_s 23540*10.77409/11.01628 = 23022,
// sigma_sr 8071: w = 0.2830; right (r 0.04528): phi 16, n = 4, sm =
// 0.18418, sigma_s 23881*8.36590/8.55858 = 23343, sigma_sr 10539: w =
// 0.3126 > 0.3, message 918.
// Summary: bending 0.819 < 1 (24), shear 0.716 < 1 (25), deflection (291);
// depth enough (no 292).
// The span's other deflection lines, each a failing line of the listing
// that now warns (1959) and turns TxtRes4: the permanent shares 0.54545,
// sQ 0.27273, sF 0.04545; appearance (1 + 2*0.8993)*(0.0172307*0.54545 +
// 0.0202984*0.27273) = 2.7986*0.0149345 = 0.041796 > 6/300 = 0.02 (942);
// total 2.7986*(0.0149345 + 0.0202984*0.04545) = 2.7986*0.0158570 =
// 0.044377 > 6/250 = 0.024 (1967); the active 0.0249935 > 1 cm with walls
// under EHE-98 (945); comfort 0.0158570 < 6/350 = 0.017143 passes (w L^2/9
// for both shares: 0.039444, 0.041636, 0.014877).
// The chain above is the bars at 210 000 N/mm2 (reproduced: If 6.28173e-4,
// 6.51765e-4, 5.20915e-4, Ie 6.3372e-4; crack n 2.1e7/2641148 = 7.95109,
// sigma_s 32632 / 23022 / 23343). At 200 000, b x^2/2 + n As' (x - r) =
// n As (d - x), If = b x^3/3 + n As (d - x)^2 + n As' (x - r)^2:
//  deflection n = 2.0e7/2857679 = 6.99869: mid-span x 0.111177, If
//  6.03873e-4, Ie = 0.031365*0.0018984 + 0.968635*6.03873e-4 = 6.44476e-4;
//  left x 0.110430, If 6.26223e-4, Ie1 6.38919e-4; right x 0.097997, If
//  4.99950e-4, Ie2 5.13906e-4; Ie = 0.5*6.44476e-4 + 0.25*(6.38919e-4 +
//  5.13906e-4) = 6.1044e-4. Every deflection above goes as 1/Ie, times
//  6.3373/6.1044 = 1.038145: elastic 0.0178880, use 0.0210727, active
//  0.0259469 (6/0.0259469 = 231.2 -> "1/231"), appearance 0.043390, total
//  0.046070, comfort 0.016462 < 0.017143 still passes.
//  cracks, n = 2.0e7/2641148 = 7.57247, esm = sigma_s/2.0e7 (1 - 0.5
//  (sigma_sr/sigma_s)^2), sm as before: mid-span x 0.114692, If
//  6.43545e-4, sigma_s = 7.57247*9.56727*(0.404 - 0.114692)/6.43545e-4 =
//  32569, sigma_sr 8319, esm 1.57533e-3, w = 1.7*0.14275*1.57533e-3*1000 =
//  0.3823 (916); left x 0.113776, If 6.67943e-4, sigma_s 22981, sigma_sr
//  8056, esm 1.07846e-3, w = 0.2966 < 0.3; right x 0.101008, If
//  5.34211e-4, sigma_s 23305, sigma_sr 10521, esm 1.04649e-3, w = 0.3277
//  (918).
// Those sections put the compressed bars at the tension bars' cover; each
// layer stands at its own depth d': the span's top 2 o 12 at 0.030 + 0.008
// + 0.006 = 0.044, the supports' bottom 2 o 16 at 0.046. Deflection:
// mid-span x 0.111086, If 6.04292e-4, Ie 6.44881e-4; left x 0.110472, If
// 6.26024e-4, Ie1 6.38721e-4; right x 0.098061, If 4.99738e-4, Ie2
// 5.13696e-4; Ie = 0.5*6.44881e-4 + 0.25*(6.38721e-4 + 5.13696e-4) =
// 6.10545e-4, every deflection times 6.10444/6.10545 = 0.999834: elastic
// 0.0178850, active 0.0259426 (231.3 -> "1/231"), appearance 0.043383,
// total 0.046062, comfort 0.016459. Cracks: mid-span x 0.114598, If
// 6.44023e-4, sigma_s 32556, sigma_sr 8316, esm 1.57468e-3, w = 0.3821;
// left x 0.113820, If 6.67716e-4, sigma_s 22986, w = 0.2966; right x
// 0.101075, If 5.33968e-4, sigma_s 23310, w = 0.3277.
TEST_F(VigasCompletas, ContinuaPorAmbosExtremosEhe98) {
  const prueba::Viga v = prueba::VigaB();
  ResultadoMostrado r = Calc_viga(v.e, v.o, v.ehe, v.unidades);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_EQ(r.TipoTramo, 4);
  EXPECT_NEAR(r.CoefMayPonderado, 1.54545, 1e-5);
  EXPECT_NEAR(r.MomExtIzq, 22.09091, 2e-4);
  EXPECT_NEAR(r.MomExtDer, 22.09091, 2e-4);
  Compara(r, {10.77409, 8.36590, 10.38080, 0.819,
              {0, 1.73594, 0.45899, 0, 4.68454, 6.0, 6.0, 1.54, 4.64},
              0.716, 0.716,
              {"", "2.43", "1.15", "0.58", "2", "0.57", "0.57", "0.99", "0.81"},
              25.18016, 6.10545e-4, 0.0178850, 0.0259426, "1/231",
              0.3f, 0.3821, 0.2966, 0.3277,
              {"#449", "#450", "#459", "#24", "#25", "#291", "#1959: #942", "#1959: #1967",
               "#1959: #945", "#916", "#918"}});
  EXPECT_NEAR(r.FlechaApariencia, 0.043383, 5e-4 * 0.043383);
  EXPECT_NEAR(r.FlechaTotal, 0.046062, 5e-4 * 0.046062);
  EXPECT_NEAR(r.FlechaConfort, 0.016459, 5e-4 * 0.016459);
  EXPECT_TRUE(r.FallosVano.activa && r.FallosVano.apariencia && r.FallosVano.total &&
              r.FallosVano.un_cm && !r.FallosVano.confort);
  EXPECT_NEAR(r.MomResBarras[0], 3.01172, 2e-4);
  EXPECT_NEAR(r.MomResBarras[1], 8.16219, 2e-4);
  EXPECT_NEAR(r.CortUltCompresion, 60.682, 1e-3);
  EXPECT_NEAR(r.CortHormIzq, 5.00967, 1e-4);
  EXPECT_NEAR(r.CortCercosIzq, 12.73127, 1e-3);
  EXPECT_NEAR(r.CortHormDer, 4.56777, 1e-4);
  EXPECT_NEAR(r.CortMomIzq, 2.18182, 1e-4);
  EXPECT_NEAR(r.CortMomDer, 2.18182, 1e-4);
  EXPECT_NEAR(r.DecalajeIzq, 0.23396, 1e-4);
  EXPECT_NEAR(r.DecalajeDer, 0.22935, 1e-4);
  EXPECT_NEAR(r.MomServVano, 9.55763, 2e-4);
  EXPECT_NEAR(r.MomServFisura, 9.56727, 2e-4);
  EXPECT_EQ(r.TxtRes1, "0.82");
  EXPECT_EQ(r.TxtRes2, "0.72");
  // Crack widths 0.3823 and 0.3277 > 0.3 and the span's deflection lines.
  EXPECT_EQ(r.TxtRes4, "#2442");
}

// (c) Left cantilever, right end continuous, EHE-98, SI units (loads in kN,
// divided by 10). L = 5.5, q = 25 kN/m, cantilever 1.5 m with 20 kN at its
// tip; a wide beam b x h = 0.60 x 0.40 between 30 x 30 columns, HA-25,
// B 500 S, intense control, cover 35 mm; stirrups two sets of 1 o 6 at 20
// (left), 2 o 6 at 25 (middle), 2 o 8 at 15 (right); top 4 o 12 + left
// 3 o 16 + right 2 o 16; bottom 4 o 12 only; cantilever bottom 2 o 10.
// Slabs of 4 and 6 m on the sides (transverse bending). Office floor (B):
// permanent 0.40 + 0.12 + 0.08 = 0.60, use 0.30; exposure IIb + Qa; no
// partitions (L/300); ages 28, 90, 180, 365 with xi 0.7, 1.0, 1.2, 1.4.
//
// gamma = (1.5*0.3 + 1.35*0.6)/0.9 = 1.4; Fcd = 1666.67, Fyd = 50000/1.15 =
// 43478.26;
// Each face's depth from its own bars (o 8 the larger end stirrup): span
// 4 o 12, r = 0.035 + 0.008 + 0.006 = 0.049, d = 0.351; left top 4 o 12 +
// 3 o 16, centroid 7.1429 mm, d = 0.3498571; right 4 o 12 + 2 o 16,
// 6.9412 mm, d = 0.3500588. Forces: 4 o 12 = 19.66910, 3 o 16 = 26.22547,
// 2 o 16 = 17.48365 t.
// Load model: q = 2.5 t/m, P = 2 t; RA = RB = 6.875; M0 = 9.45313*1.4 =
// 13.23438; CargaEquiv = 8*13.23438/30.25 = 3.5; right end 3.5*30.25/9 =
// 11.76389 (factored); left cantilever 2.5*2.25/2 + 2*1.5 = 5.8125 (service),
// face shear 2 + 2.5*(1.5 - 0.15) = 5.375, at the left top bars' d: 2 +
// 2.5*(1.5 - 0.4998571) = 4.5003571. The tip load's nature is not asked:
// it adds at the larger factor 1.5, the line load at gamma: design root
// moment 1.4*2.8125 + 1.5*3 = 3.9375 + 4.5 = 8.4375, web shear 1.4*2.5*
// 1.0001429 + 1.5*2 = 3.5005 + 3 = 6.5005. TipoTramo 2. Span shear at d: (6.875 -
// 2.5*0.4998571)*1.4 = 7.8755.
// Bending, 0.85 fcd: f = 0.6*0.85*1666.67 = 850 t/m. Left T = 45.89457: y =
// 0.053994, Mu = 45.89457*(0.3498571 - 0.026997) = 14.81753, + 1.4*2.5*
// 0.09/8 = 0.039375 -> 14.85691. Right T = 37.15275: Mu = 37.15275*
// (0.3500588 - 0.021855) = 12.19369 -> 12.23306. Span T = 19.66910: Mu =
// 19.66910*(0.351 - 0.011570) = 6.67628.
// Cantilever: 14.81753/8.4375 = 1.75615 (no 439; 1.82090 with the tip
// load at the line loads' 1.4).
// Transverse bending (k = 2*6/10 = 1.2): Mt = k gamma R (b - bc)^2/(8 b):
// left 1.2*(1.4*6.875)*0.09/4.8 = 0.21656 t m, right with the support
// moments' 1.25253 t (below): 1.2*10.87753*0.09/4.8 = 0.24474. Stations
// within d + c/2, (100 d + 50 c)/s, one top leg of each stirrup: left
// (34.98571 + 15)/20 = 2.49929 of 2.45864 t (two o 6 legs at 43478.26) ->
// Fe = 6.14485, y = 6.14485/850 = 0.0072292, Mu(Fe, Fe) = 6.14485*
// (0.3498571 - 0.0036146) = 2.12761; right (35.00588 + 15)/15 = 3.33373 of
// 4.37091 -> Fe = 14.57144, Mu = 4.97596; both hold.
// Minima: Fmin = 0.04*0.24*1666.67 = 16, Fgeo = 0.0028*0.24*43478.26 =
// 29.21739; bottom 19.66910 < 29.21739: 448 with 10000*19.66910/29.21739 =
// 6731.9 -> 67.31 % (fyd cancels). Support moments: left 8.4375 <
// 14.85691, right 11.76389 < 12.23306.
// Mechanism: the hinge where (6.67628 + 14.85691 (1 - s) + 12.23306 s) /
// (3.5 x 5.5^2 s (1 - s)/2) is least, A = 21.53319, B = 2.62385: B s^2 -
// 2 A s + A = 0 at s = (A - sqrt(A^2 - A B))/B = 0.516237 (x = 2.83930):
// 20.17867/(52.9375 x 0.249736) = 1.526326 -> 1.526 (the mean of the
// ends, (14.85691 + 12.23306)/2 + 6.67628 = 20.22127 over 13.23438, gives
// 1.528).
// Cut-off: R0 = max(14.85691*19.66910/45.89457, 12.23306*19.66910/37.15275)
// = max(6.36725, 6.47633) = 6.47633; R1 = R2 = 14.85691; R5 = R6 = 12.23306;
// R7 = 6.67628. The top bars by the design-load diagram: beside the
// cantilever the span carries its permanent share at 1.00, 0.6/0.9*2.5 =
// 1.66667 t/m; ML = 8.4375 (the design root moment), MR = 14.09851 (the
// continuous end, the beam beyond unknown: two spans 5.50 + 6.00 under
// 3.5 t/m, the cantilever's sure 1.875 carried over (below), 23 M_B = 3.5 x
// (5.5^3 + 6^3)/4 - 5.5 x 1.875 = 334.578125 - 10.3125 = 324.265625) held
// to its capacity 12.23306: M(x) =
// 0.83333(5.5x - x^2) - 8.4375 - 0.690102x. -M = R0 where 0.83333x^2 -
// 3.893231x + 1.96117 > 0, at 0.57434 and 4.09748 -> on the chord between
// the stations: -M(31*5.5/300 = 0.56833) = 6.49403, -M(0.58667) = 6.44030,
// A1 = 0.56833 + 0.01833*0.01770/0.05373 = 0.57437; -M(224*5.5/300 =
// 4.10667) = 6.50324, -M(4.08833) = 6.44942, A4 = 4.10667 -
// 0.01833*0.02691/0.05382 = 4.09750; R1, R2 above ML
// and R5, R6 above MR: A2 = A3 = 0, A5 = A6 = 5.5. The bottom extra bars by
// the scaled diagram 1.526*1.4*1.25*(5.5x - x^2) - 14.85691 + 2.62385x/5.5:
// at the shown factor 1.526, below the mechanism's 1.526326, it peaks at
// 6.67197 < R7 = 6.67628 and never reaches the span's capacity: A7 stays
// at the last sagging station of the left half, 149*5.5/300 = 2.73167, and
// A8 at the first of the right half, 151*5.5/300 = 2.76833 (as in (d)).
// Shear: Vu1 = 0.3*1666.67*0.6*0.3498571 = 104.96; s_max = min(80*0.35, 30)
// = 27.99 everywhere (9.1 < Vu1/5).
// Stirrups at the 40000 cap: two o 6 sets, four legs, 4*2.82743e-5*40000
// = 4.52389 t; two o 8 sets 8.04248 t.
// EHE-98's least transverse steel 0.02*1666.67*0.6 = 20 t/m: the middle
// zone's two o 6 stirrups at 25, 4.52389/0.25 = 18.096 t/m, fall below it
// (1978, middle); the ends' 4.52389/0.20 = 22.62 and 8.04248/0.15 = 53.62
// do not.
// Left d 0.3498571, xi = 1.756083, rho = 10.5558e-4/0.2099143 = 0.0050286,
// Vcu = 10*1.756083*(12.5715)^(1/3)*0.2099143 = 8.57136, Vsu = 90*
// 0.3498571*4.52389/20 = 7.12222 -> (15.69358)/7.8755 = 1.99271 -> 1.993.
// The right end's design moment 14.09851 is relieved only by what the
// cantilever is sure to hold, its permanent share at factor 1.00:
// 0.6/0.9*2.5*2.25/2 = 1.875; its 2 t tip load, its nature not asked, may
// be absent (taken at 1.00 it added 2*1.5 = 3: M_B 13.38111, 1.54655 t,
// face 10.64655, 2.641, middle 1.917). (14.09851 - 1.875)/5.5 = 2.22246 t
// more at the right (none taken off the left): face 9.1 + 2.22246 =
// 11.32246, at d (6.875 - 2.5*0.5000588)*1.4 + 2.22246 = 7.87479 + 2.22246
// = 10.09725. Right d 0.3500588, rho = 0.0040684, Vcu = 7.99047, Vsu = 90*
// 0.3500588*8.04248/15 = 16.89204 -> 24.88251/10.09725 = 2.46429 -> 2.464;
// 1.993/2.464 = 0.809 < 0.9: 460. The middle zone, at L/4: (6.875 - 2.5 x
// 1.375)*1.4 = 4.8125 and the larger support's 2.22246, 7.03496; bottom 4 o
// 12, rho = 19.6691/(43478.26*0.2106) = 0.0021481, xi = 1 + (200/351)^0.5 =
// 1.754851, Vcu = 10*1.754851*(5.370275)^(1/3)*0.2106 = 10*1.754851*
// 1.751186*0.2106 = 6.47189, its two o 6 sets at 25 Vsu = 90*0.351*
// 4.52389/25 = 5.71639: 12.18827/7.03496 = 1.73253 -> 1.733, which
// governs. The support's 14.09851 above its 12.23306: 450.
// Cantilever root: 15.69358/6.5005 = 2.41421 -> 2.414 > 1.993.
// Lengths, each side shifted by its own face shear and concrete share:
// left a = 0.9*0.351*(1 - 0.5*(9.1 - 8.57136)/9.1) = 0.30672, right
// 0.9*0.351*(1 - 0.5*(11.32246 - 7.99047)/11.32246) = 0.3159*0.852859 =
// 0.26942. B 500 S,
// HA-25 (m = 15): o 16 position II max(53.76, 57.143), o 12 42.857, o 12
// position I 30 cm. TxLv1 = 0.57437 + 0.57143 + 0.30672 = 1.45252 -> 1.45;
// TxLv2,3 = 0.42857 + 0.30672 = 0.73529 -> 0.74; TxLv4 = 1.40250 + 0.57143
// + 0.26942 = 2.24335 -> 2.24; TxLv5,6 = 0 + 0.42857 + 0.26942 = 0.69799 ->
// 0.7; TxLv7 = 2.73167 - 0.3 - 0.30672 = 2.12495 -> 2.12; TxLv8 = 5.5 -
// 2.76833 - 0.3 - 0.26942 = 2.16225 -> 2.16.
// Slenderness, the steel the design moments need over b d, B 500 S: the
// span between the root's 8.4375 and the right end's 13.38104 held to its
// capacity 12.23306: 1.75x(5.5 - x) - 8.4375(1 - x/5.5) - 12.23306x/5.5
// peaks at x = 2.55283 with 2.96713, below 0.4*13.23438 = 5.29375, which
// governs: y = 0.351 - sqrt(0.123201 - 2*5.29375/850) = 0.010090, T =
// 8.57664, rho = 8.57664/(43478.26*0.2106) = 0.00093667 <= 0.004: row 2,
// 24. The cantilever's root, row 6, on its design 8.4375 over its b d:
// y = 0.3498571 - sqrt(0.1224000 - 2*8.4375/850) = 0.0296274, T =
// 25.18331, rho = 25.18331/9126.707 = 0.0027593 <= 0.004: 9 (its top bars
// placed, 45.89457/9126.707 = 0.0050286, read 8.61427).
// Deflection: E = 2726404; M1 = 5.8125 (14.85691 > 8.1375); M2 = 11.76389/
// 1.4 = 8.40278 (12.23306 > 11.76389); Ma = 9.45313 - 7.10764 = 2.34549 <
// 0.4*9.45313 = 3.78125 -> 3.78125 < Mf = 2*0.0032*316.35/0.4 = 5.06153:
// uncracked, Iec = Ib = 0.6*0.064/12 = 0.0032. The right support at the
// service moment the continuity asks of it, Ma = 11.76389/1.4 = 8.40278
// (its capacity over gamma, 8.73790, is more than it carries; the right
// support's own cover 0.0499412, top 4 o 12 + 2 o 16, the continuous bottom
// 4 o 12; the deflection's own n = 2.1e7/2726404 = 7.70245): If2 =
// 5.8456e-4, (Mf/Ma)^3 = 0.218563, Ie2 =
// 0.218563*0.0032 + 0.781437*5.8456e-4 = 0.0011562; one end continuous: Ie
// = 0.75*0.0032 + 0.25*0.0011562 = 0.0026890. q/gamma = 2.5:
// 5*2.5*915.0625/(384*2726404*0.0026890) = 0.0040629 (EI = 7331.30,
// L^2/(16 EI) = 2.57888e-4). The right support relieves the span by its
// elastic service moment, an end span of the worst of 2 to 5 spans (equal
// ones, or the typed 6.00 neighbour repeated, the worse of both; the
// three-moment equations): every span loaded, the cantilever's root
// 5.8125 carried over (the first support's equation takes M0 L), three
// equal spans' q L^2/10 - M0/3.75 = 7.5625 - 1.55 = 6.0125 (two spans
// 9.453125 - 5.8125/4 = 8.0; beside 6.00 spans [5.5, 6, 6] 23 M_B + 6 M_C
// = 238.984 - 31.969, 6 M_B + 24 M_C = 270, M_B = 6.4891, more relief):
// the service moment 9.453125 - (3.875 + 6.0125)/2 = 4.509375, above the
// 0.4 M0 floor 3.78125, below Mf 5.06153 (uncracked still). The use load on the
// span and alternate spans beside the 6.00 spans [5.5, 6, 6] 3.26672
// (23 M_B + 6 M_C = 2.5 x 5.5^3/4 = 103.984, 6 M_B + 24 M_C = 2.5 x 6^3/4
// = 135: 21.5 M_B = 103.984 - 33.75; equal spans' q L^2/20 = 3.78125
// holds more). The
// elastic one, the span loaded whole, lifted by the cantilever's permanent
// share only (its tip load at the floor's mix, the use share possibly
// absent), read where the span sags most (q L^2 = 75.625; k of the peak of
// 16 s (1 - 2 s^2 + s^3) - 64 (mL s (1 - s)(2 - s) + mR s (1 - s^2))):
// mL = 5.8125 x 0.6/0.9/75.625 = 3.875/75.625, mR = 6.0125/75.625 =
// 0.0795041: 4.353058 s + 9.838017 s^2 - 30.191074 s^3 + 16 s^4 peaks at
// s = 0.48032 with k 1.866603, E Ie f = k q L^4/384 = 11.120173: 0.0015168
// (7.5625 without the root's carry-over read 8.257779, 0.0011264; w L^2/9
// = 8.40278 at mid-span gave 0.00089676). lambda' with the top 4 o 12: rho' = 4.5239e-4/(0.6*
// 0.351) = 0.0021481, 1/(1 + 0.10741) = 0.90301.
// Shares of 0.9: sP 0.44444, sT 0.08889, sC 0.13333, the use load 0.3/0.9
// = 0.33333 whole at once with its psi2 0.3 creeping; k3 = 1: the
// permanent bracket 0.90301*1.0*0.44444 + (1 + 0.90301)*0.08889 + (1 +
// 0.90301*0.8)*0.13333 = 0.401335 + 0.169159 + 0.229649 = 0.800143, the
// use one (1 + 0.90301*0.6*0.3)*0.33333 = 0.387514: 1.187657. The span
// pushed down, the cantilever's use load off, each share where it sags
// most: its permanent shares under 6.0125 and the root's relieving 5.8125,
// mL 0.0768595, mR 0.0795041, 1.073719 s + 14.757025 s^2 - 31.830744 s^3
// + 16 s^4 peaks at s = 0.49765 with k 1.247323, E Ie f = 7.430847,
// 0.0010136 x 0.800143 = 0.00081099; its use shares under 3.26672 alone,
// mR 0.0431963, s = 0.48265, 23.646814 (mid-span 23.611057), 0.0032254 x
// 0.387514 = 0.0012499: 0.0020609, above the fixed-end floor
// 0.00081259*1.187657 = 0.00096508 (lifted by the cantilever, smaller):
// 5.5/0.0020609 = 2668.7 -> "1/2668" (7.5625 read 0.0017442, "1/3153"; w
// L^2/9 for both shares at mid-span: 0.0010524, "1/5225").
// Cantilever tip, own root section (r 0.0501429, top 4 o 12 + 3 o 16,
// bottom 2 o 10): Ma 5.8125 > Mf 5.06153: Ie = 0.0023490; own bending
// 1.5^3*(2.5*1.5/8 + 2/3)/(2726404*0.0023490) = 0.00059836; lambda' = 1/(1
// + 50*7.4830e-4) = 0.96393.
// With the root's rotation (span Ie 0.0026890, EI = 7331.44): the root
// moment 2.5*1.5^2/2 + 2*1.5 = 5.8125 turns it by M L/3 = 10.65625 (far
// end free to turn), adding 1.5*10.65625/7331.44 = 0.0021803 (0.0027786
// loaded). The span's 2.5*5.5^3/24 = 17.3307 at each end turns it back; the
// far end is continuous, held between simple and fixed, and the rotation
// is linear in that hold: simple 10.65625 - 17.3307 = -6.67445, fixed
// M L/4 - 17.3307 + 17.3307/2 = 7.99219 - 8.66535 = -0.67316; the larger,
// -0.67316, is the safe one for the drop. Relief 10.65625 + 0.67316 =
// 11.32941 -> 1.5*11.32941/7331.44 = 0.0023180: elastic 0.0027786 -
// 0.0023180 = 0.0004607. Dropping: 0.0027786*1.06364 (all shares) -
// 0.0023180*0.83914 (permanent shares only) = 0.0010103.
// The use load on the span and off the cantilever lifts the tip: at the
// simple bound the permanent shares of 0.00059836 + 1.5*(-6.67445)/7331.44
// = -0.00076721 and the use shares of the span's turn alone 1.5*(-17.3307)/
// 7331.44 = -0.0035458 (the fixed bound lifts less): active -0.00076721*
// 0.83914 - 0.0035458*[(1 + 0.96393*0.6*0.3)*0.33333 = 0.391169] =
// -0.00064380 - 0.00138701 = -0.0020308, a
// larger magnitude than the drop: the tip's active deflection, within
// 3.0/300 with no partitions.
// Cracking: IIb + Qa -> 0.1 mm; b > h so Ac = 0.1*0.6 = 0.06 everywhere.
// Mid-span (r 0.049) phi 12, n = 4: s = (0.6 - 0.098 - 0.012)/3 = 0.163333,
// sm = 0.098 + 0.032667 + 0.05*0.012*0.06/4.5239e-4 = 0.21024, Ma 3.78125:
// fct,m = 256.4964, Mf = 2*0.0032*256.4964/0.4 = 4.10394: sigma_s 25329,
// sigma_sr 27490 (the bound 0.4 sigma_s/Es rules): w = 0.1772 (0.1724 at
// 0.37 fck^(2/3)), at the largest service sagging (below) 0.3061; left (r 0.0501429) phi 16, n = 7, Ma 14.85691/1.4:
// sigma_s proportional to Ma, 31995 at 15.12799/1.4: 31422, sigma_sr
// 12151, w = 0.3890*[31422*(1 - 0.5*(12151/31422)^2)]/[31995*(1 -
// 0.5*(12151/31995)^2)] = 0.3809 (sm as before); right (r 0.0499412)
// n = 6, Ma 12.23306/1.4: sigma_s 32291*12.23306/12.46038 = 31702,
// sigma_sr 14890, w = 0.4005: 916, 917, 918.
// The chain above is the bars at 210 000 N/mm2 (reproduced: If2 5.8451e-4,
// Ie 0.0026890, the root's If 6.9459e-4 and Ie 0.0023490 with its bottom
// 2 o 10; crack n 2.1e7/2485415 = 8.44929, sigma_s 30408 / 31422 / 31702).
// At 200 000, b x^2/2 + n As' (x - r) = n As (d - x), If = b x^3/3 + n As
// (d - x)^2 + n As' (x - r)^2:
//  deflection n = 2.0e7/2726404 = 7.33567: right support x 0.074145, If2
//  5.6067e-4, Ie2 = 0.218563*0.0032 + 0.781437*5.6067e-4 = 0.0011375, Ie =
//  0.75*0.0032 + 0.25*0.0011375 = 0.0026844; the span (uncracked) unchanged,
//  its deflections as 1/Ie, times 0.0026890/0.0026844 = 1.0017345: elastic
//  0.0015168 -> 0.0015194, active 0.0020609 -> 0.0020645, 5.5/0.0020645 =
//  2664.1 -> "1/2664".
//  cantilever root x 0.082347, If 6.6700e-4, Ie = 0.660323*0.0032 +
//  0.339677*6.6700e-4 = 0.0023396: its own bending times 0.0023490/
//  0.0023396 = 1.0040058, 0.00059836 -> 0.00060076; the root's turn and
//  the span's relief through the span's Ie, 0.0021803 -> 0.0021841, 0.0023180
//  -> 0.0023220 (EI = 2726404*0.0026844 = 7318.7): elastic 0.00060076 +
//  0.0021841 - 0.0023220 = 0.0004628; lifted: permanent 0.00060076 -
//  1.5*6.67445/7318.7 = -0.00076719, use 1.5*17.3307/7318.7 = 0.0035520:
//  active -0.00076719*0.83914 - 0.0035520*0.391169 = -0.00064378 -
//  0.00138943 = -0.0020332 (the drop (0.00060076 + 0.0021841)*1.06364 -
//  0.0023220*0.83914 = 0.0010136 is smaller).
//  cracks, n = 2.0e7/2485415 = 8.04695, sm unchanged, esm = sigma_s/2.0e7
//  (1 - 0.5 (sigma_sr/sigma_s)^2): mid-span x 0.058584, If 3.5182e-4 at the
//  largest sagging 4.539583: sigma_s = 8.04695*4.539583*(0.351 -
//  0.058584)/3.5182e-4 = 30362, sigma_sr (Mf 4.10394) 27448, esm 8.9773e-4,
//  w = 1.7*0.21024*8.9773e-4*1000 = 0.3209; left (bottom 4 o 12 in
//  compression) x 0.084290, If 7.2308e-4, sigma_s 31363, sigma_sr 12129,
//  esm 1.45090e-3 (1.38437e-3 at 210 000): w = 0.3809*1.45090/1.38437 =
//  0.3992; right x 0.077007, If 6.0667e-4, sigma_s 31647, sigma_sr 14864,
//  esm 1.40782e-3 (1.34313e-3): w = 0.4005*1.40782/1.34313 = 0.4198.
// The tip load (2 t, its nature not asked) relieves the span by nothing
// (CTE DB SE 4.2.2, a favourable action at 0): the cantilever holds the
// span back by its line load's root alone, 2.5*1.5^2/2 = 2.8125, its
// permanent share 1.875; the whole root 5.8125 still turns the cantilever
// down. Redone from the chain above (it took the tip's 3 t m as relief):
//  the right support's every-span moment with the root 2.8125 carried
//  over: three equal spans 7.5625 - 2.8125/3.75 = 6.8125 (two 9.453125 -
//  0.703125 = 8.75; four 8.102679 - 0.753348 = 7.349330; five 7.960526 -
//  0.753589 = 7.206938; beside the 6.00 spans 21.5 M_B = 238.984 -
//  15.469 - 67.5, 7.2566): 6.8125 relieves least;
//  the service moment 9.453125 - (1.875 + 6.8125)/2 = 5.109375 > Mf
//  5.06153: the span cracks. Its cracked section at n 7.33567 (bottom and
//  top 4 o 12, d 0.351, r 0.049): x 0.056371, If 3.24080e-4; (Mf/Ma)^3 =
//  0.972170, Iec = 0.972170*0.0032 + 0.027830*3.24080e-4 = 0.0031200; Ie
//  = 0.75*0.0031200 + 0.25*0.0011375 = 0.0026243 (EI = 7155.03);
//  elastic, mL 1.875/75.625 = 0.0247934, mR 6.8125/75.625 = 0.0900826:
//  peak at s = 0.46034, k 2.263780, x 5.957438 = 13.486332: 0.0018849;
//  active, the permanent shares under 2.8125 and 6.8125 (s = 0.46451, k
//  1.960523, 11.679697), the use shares under 3.26672 alone (23.646805):
//  (11.679697*0.800143 + 23.646805*0.387514)/7155.03 = 0.0025868 (the lift,
//  under the whole root, is smaller), 5.5/0.0025868 = 2126.1 -> "1/2126";
//  the largest service sagging 1.25 x (5.5 - x) - 1.875 (1 - x/5.5) -
//  6.8125 x/5.5 at x = 2.390909: 9.291942 - 1.059917 - 2.961467 =
//  5.270558; its crack width sigma_s = 8.04695*5.270558*0.292416/3.5182e-4
//  = 35250, sigma_sr 27448, esm = 35250/2e7*(1 - 0.5*(27448/35250)^2) =
//  1.22821e-3, w = 1.7*0.21024*1.22821e-3*1000 = 0.4390;
//  the cantilever tip through the span's EI 7155.03: elastic 0.00060076 -
//  1.5*0.67316/7155.03 = 0.0004596; lifted, permanent 0.00060076 -
//  1.5*6.67445/7155.03 = -0.00079849, use 1.5*17.3307/7155.03 = 0.0036333:
//  -0.00079849*0.83914 - 0.0036333*0.391169 = -0.0020913 (the drop
//  0.0010221 is smaller).
// Those sections put the compressed bars at the tension bars' cover; at
// their own depth d' (0.035 + 0.008 + half the bar: the bottom 4 o 12 at
// 0.049, the cantilever's 2 o 10 at 0.048): right support x 0.074087, If2
// 5.6083e-4, Ie2 0.0011377, Ie 0.0026844 (unchanged to that digit);
// cantilever root x 0.082305, If 6.6717e-4, Ie 0.0023397 (its tip lines
// move by 5e-5 %); the span's top 4 o 12 already at 0.049. Cracks: left
// x 0.084224, If 7.2336e-4, esm 1.45068e-3, w = 0.3992*1.45068/1.45090 =
// 0.3991; right x 0.076947, If 6.0686e-4, esm 1.40769e-3, w = 0.4198*
// 1.40769/1.40782 = 0.4198.
TEST_F(VigasCompletas, VoladizoIzquierdoYContinuaDerechaEhe98EnSI) {
  const prueba::Viga v = prueba::VigaC();
  ResultadoMostrado r = Calc_viga(v.e, v.o, v.ehe, v.unidades);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_EQ(r.TipoTramo, 2);
  EXPECT_NEAR(r.CoefMayPonderado, 1.4, 1e-6);
  EXPECT_NEAR(r.MomMaxIso, 13.23438, 1e-4);
  EXPECT_NEAR(r.MomExtDer, 14.09851, 1e-4);
  EXPECT_NEAR(r.CortApoyoDer, 11.32246, 1e-4);
  EXPECT_NEAR(r.DecalajeIzq, 0.30672, 1e-4);
  EXPECT_NEAR(r.DecalajeDer, 0.26942, 1e-4);
  EXPECT_NEAR(r.CortCantoIzq, 7.8755, 1e-4);
  EXPECT_NEAR(r.CortMomIzq, 0.0, 1e-4);
  EXPECT_NEAR(r.CortHormIzq, 8.57136, 1e-4);
  EXPECT_NEAR(r.MomVolIzq, 5.8125, 1e-9);
  EXPECT_NEAR(r.CortVolCantoIzq, 4.5003571, 1e-6);
  Compara(r, {14.85691, 12.23306, 6.67628, 1.526,
              {0, 0.57437, 0, 0, 4.09750, 5.5, 5.5, 2.73167, 2.76833},
              2.464, 1.733,
              {"", "1.45", "0.74", "0.74", "2.24", "0.7", "0.7", "2.12", "2.16"},
              24.0, 0.0026243, 0.0018849, 0.0025868, "1/2126",
              0.1f, 0.4390, 0.3991, 0.4198,
              {"#448( 67.31% )", "#450", "#460", "#1978: #119", "#916", "#917", "#918"}});
  EXPECT_NEAR(r.MomVolDisIzq, 8.4375, 1e-6);
  EXPECT_NEAR(r.CortVolCantoDisIzq, 6.5005, 1e-6);
  EXPECT_NEAR(r.CoefVolIzq, 1.75615, 1e-4);
  EXPECT_FALSE(r.LbFlexTrans);
  EXPECT_DOUBLE_EQ(r.CoefFlexionVano, 1.526);
  EXPECT_NEAR(r.CortHormIzq, 8.57136, 1e-4);
  EXPECT_NEAR(r.CortCercosIzq, 7.12222, 1e-4);
  EXPECT_NEAR(r.CortCercosDer, 16.89204, 1e-3);
  EXPECT_DOUBLE_EQ(r.CoefCortVolIzq, 2.414);
  EXPECT_NEAR(r.EsbeltezLimVolIzq, 9.0, 1e-9);
  EXPECT_NEAR(r.MomServVano, 5.109375, 1e-4);
  // The largest sagging moment, before the tip stopped relieving (the
  // cantilever holding its permanent 1.875 + 2 = 3.875 and the right
  // support 6.0125; now 5.270558 and 0.4390, above): 1.25 x (5.5 - x) -
  // 3.875 (1 - x/5.5) - 6.0125 x/5.5 at x = 2.75 - 2.1375/13.75 = 2.594545,
  // 9.422917 - 2.047025 - 2.836310 = 4.539583 (the law read at its
  // stations, a hair below). The crack width there (the span's sm 0.21024,
  // sigma_s 25329 x 4.539583/3.78125 = 30408.8, sigma_sr 27490): 1.7 x
  // 0.21024 x 30408.8/2.1e7 x (1 - 0.5 x (27490/30408.8)^2 = 0.591377) x
  // 1000 = 0.30606 (0.18494 with the support's 7.5625); at 200 000 (n
  // 8.04695, above) sigma_s 30362, sigma_sr 27448: 0.3209.
  EXPECT_NEAR(r.MomServFisura, 5.270558, 2e-4);
  EXPECT_NEAR(r.InerciaBruta, 0.0032, 1e-9);
  EXPECT_NEAR(r.VolIzq.InerciaEq, 0.0023396, 2e-7);
  // The tip beside its continuous support as the two-span beam turns it
  // (CantileverTipBesideAContinuousSupportTurnsWithItsNeighbour).
  EXPECT_NEAR(r.VolIzq.FlechaElastica, 0.00093119, 2e-7);
  // Lifted, the 2 t tip load (its nature never asked) may be absent, and
  // present it holds the tip down: the rise takes it at 0, own
  // 1.5^3*(2.5*1.5/8)/(2726404*0.0023396) = 0.00024802, the root's line
  // moment M 2.8125 alone. The far support is continuous, and the beam
  // turns the root (TheRiseTurnsTheRootWithTheBeamThatHogsTheFarSupportLeast):
  // of the beams of 2 to 5 spans, as long as the span and beside the typed
  // 6.00, the one where it rises most is three equal spans, every load
  // standing M_B = 7.5625 - 2.8125/3.75 = 6.8125, theta 2.8125*5.5/3 +
  // 6.8125*5.5/6 - 17.33073 = -5.929688; the use load on the span and the
  // third span, M_B = 2.5*5.5^2/20 = 3.78125, theta 3.46615 - 17.33073 =
  // -13.864583: active 0.83914 (0.00024802 - 1.5*5.929688/7155.03) +
  // 0.391169*1.5*(-13.864583)/7155.03 = -0.0008350 - 0.0011370 =
  // -0.0019720 (the free far end's -0.0033548 overstated it by 70 %).
  // Smaller than the drop: the span bare, the cantilever (M 5.8125) and
  // the 6.00 neighbour loaded, its far end simple, 23 M_B = 135 - 31.96875,
  // M_B = 4.479620 (as long as the span 3.273438, held beyond 1.77656),
  // theta 10.65625 + 4.106318 = 14.762568; loaded whole 1.57614 (above):
  // load 0.00060076 + 1.5*14.762568/7155.13 = 0.0036956, relief
  // 1.5*(14.762568 - 1.57614)/7155.13 = 0.0027644; active 0.0036956*(0.83914
  // + 0.391169) - 0.0027644*0.83914 = 0.0045467 - 0.0023197 = 0.0022270.
  EXPECT_NEAR(r.VolIzq.FlechaActiva, 0.0022270, 2e-7);
  EXPECT_NEAR(r.VolIzq.LimiteActiva, 2.0 * 1.5 / 300.0, 1e-12);  // no partitions
}

// Beam (c)'s left cantilever (1.5 m, q 2.5 t/m, tip 2 t: root M_A =
// 2.5 x 1.5^2/2 + 2 x 1.5 = 5.8125) beside its continuous right support,
// the neighbour La loaded, every span loaded. The root turns by E I theta =
// M_A L/3 + M_B L/6 - w L^3/24 with the far support's elastic moment M_B,
// the root carried over to it (three moments, hogging positive; of 2 to 5
// spans the two-span beam hogs B most, its neighbour's far end simple):
//   La 6: 2 (5.5 + 6) M_B = 2.5 (5.5^3 + 6^3)/4 - 5.8125 x 5.5 = 238.984 -
//   31.969 = 207.016, M_B = 9.00068 (a fixed far end beyond the neighbour:
//   23 M_B + 6 M_C = 207.016, 6 M_B + 12 M_C = 135, M_B 6.976, less);
//   theta 10.65625 + 9.00068 x 5.5/6 - 2.5 x 5.5^3/24 = 10.65625 + 8.25062
//   - 17.33073 = 1.57614;
//   La 12: 35 M_B = 2.5 (166.375 + 1728)/4 - 31.969 = 1151.016, M_B =
//   32.91473; theta 10.65625 + 30.17184 - 17.33073 = 23.49736.
// The elastic tip: own 1.5^3 (2.5 x 1.5/8 + 2/3) = 3.832031 over the
// root's E Ie, plus 1.5 theta over the span's E Ie (6378.6 and 7155.13 as
// the window takes them: 0.00060076 + 0.00033043 = 0.00093119 and
// 0.00060076 + 0.0049260 = 0.0055268). A clamped far end (M_A L/4, the
// carry-over -1/2) read 0.0004596 whatever the neighbour: the two-span
// beam carries over -1/4 and the loaded neighbour hogs B beyond it. (The
// window integrates the span's turn between its stations: w L^3/24 to
// about 2e-4.)
TEST_F(VigasCompletas, CantileverTipBesideAContinuousSupportTurnsWithItsNeighbour) {
  const struct {
    double La, M_B, giro, flecha;
  } casos[] = {{6.0, 9.00068, 1.57614, 0.00093119}, {12.0, 32.91473, 23.49736, 0.0055268}};
  for (const auto& c : casos) {
    prueba::Viga v = prueba::VigaC();
    v.e.long_der = c.La;
    const ResultadoViga r = Calc_viga(v.e, v.o, v.ehe, v.unidades);
    ASSERT_TRUE(r.calculado) << c.La;
    EXPECT_NEAR(r.MomFlechaSubeDer, c.M_B, 1e-4) << c.La;
    const double E = r.ModuloHormigon;
    EXPECT_NEAR(r.VolIzq.FlechaElastica,
                3.832031 / (E * r.VolIzq.InerciaEq) + 1.5 * c.giro / (E * r.InerciaEquivalente),
                1e-7)
        << c.La;
    EXPECT_NEAR(r.VolIzq.FlechaElastica, c.flecha, 2e-7) << c.La;
  }
}

// Beam (c) with its span's load in three stretches heavy towards the far
// support, 0.50 of 4, 4.00 of 1 and 1.00 of 3 t/m, the cantilever (1.5 m)
// under the first stretch's 4 t/m, no tip load: the span's own loads turn
// the far support B by their true rotation, not by their uniform
// equivalent's. RA = (4 x 0.5 x 5.25 + 1 x 4 x 3 + 3 x 1 x 0.5)/5.5 =
// 4.363636; M0 at x = 2.863636, 4.475207; w = 8 M0/L2 = 1.183526, w L3/24
// = 8.204545; E I theta_B = (1/L) int m x dx = 8.789773, E I theta_A =
// (1/L) int m (L - x) dx = 8.460227. The root M_A = 4 x 1.5^2/2 = 4.5.
// Every span loaded, three moments (hogging positive), the beam that hogs
// B most: two spans beside the typed 6.00, its far end simple: 23 M_B = 6
// x 8.789773 + 1.183526 x 6^3/4 - 4.5 x 5.5 = 52.738636 + 63.910389 -
// 24.75 = 91.899025, M_B = 3.995610 (beside 5.50, 22 M_B = 52.738636 +
// 49.227273 - 24.75, 3.509814; three spans 5.5, 6, 6: 21.5 M_B = 91.899025
// - 6 x 127.820777/24, 2.788085). The equivalent's turn read 6 x 8.204545
// = 49.227273, M_B = 3.842942: 3.8 % short, the span lifted and the tip
// dropped less. The tip's root with every load standing turns by E I
// theta = M_A L/3 + M_B L/6 - E I theta_A = 8.25 + 3.662643 - 8.460227 =
// 3.452416 (3.312469 with the equivalent): the elastic tip 1.5^3 x 4 x
// 1.5/8 = 2.53125 over the root's E Ie, plus 1.5 x 3.452416 over the
// span's. The mirrored beam (the stretches 1.00 of 3, 4.00 of 1, 0.50 of
// 4, the cantilever at the right) the same at its left support. (The
// window integrates the turns between its stations, about 2e-4 low: M_B
// to 1e-4.)
TEST_F(VigasCompletas, TheSpansStretchesTurnTheFarSupportByTheirTrueRotation) {
  for (const bool espejo : {false, true}) {
    SCOPED_TRACE(espejo);
    prueba::Viga v = prueba::VigaC();
    v.e.P_voladizo_izq = 0.0;
    v.e.tramos_carga = 3;
    v.e.long_carga1 = 0.5, v.e.long_carga2 = 4.0;
    v.e.q1 = 40.0, v.e.q2 = 10.0, v.e.q3 = 30.0;
    if (espejo) {
      v.e = prueba::VigaEspejada(v.e);
      v.e.long_carga1 = 1.0;
    }
    const ResultadoViga r = Calc_viga(v.e, v.o, v.ehe, v.unidades);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(espejo ? r.MomFlechaSubeIzq : r.MomFlechaSubeDer, 3.995610, 1e-4);
    const ResultadoViga::FlechaVoladizo& t = espejo ? r.VolDer : r.VolIzq;
    const double E = r.ModuloHormigon;
    EXPECT_NEAR(t.FlechaElastica,
                2.53125 / (E * t.InerciaEq) + 1.5 * 3.452416 / (E * r.InerciaEquivalente),
                1e-7);
  }
}

// Beam (c) with its support moments typed, the far one 90 kN m (9.0 t m,
// characteristic, every span loaded): the far end is still continuous, and
// the typed moment is no clamp. The root (M 5.8125 with its 2 t tip) turns
// with every load standing by M L/3 + M_B L/6 - w L3/24 = 10.65625 + 9.0 x
// 5.5/6 - 17.33073 = 1.57552 (the clamped bound, M L/4 - w L3/48 =
// -0.67318, and the free one with no far moment, -6.67448, both ignored the
// typed moment); with the span bare, the cantilever and the neighbour
// (5.5 and the typed 6.00) loaded, its far end simple: 23 M_B = 135 -
// 31.96875, M_B = 4.479620 (as long as the span 3.273438, held beyond
// 1.77656), below the typed 9.0, which may stand for a neighbour longer
// than the statics know and is kept: theta 10.65625 + 8.25 = 18.90625
// (the free far end read 10.65625). The elastic tip 3.832031/(E Ie_root) +
// 1.5 x 1.57552/(E Ie); active (the shares as beam (c)'s: 0.83914
// permanent, 0.391169 use) load 3.832031/(E Ie_root) + 1.5 x
// 18.90625/(E Ie) times 1.230309, less the permanent shares' relief 1.5 x
// (18.90625 - 1.57552)/(E Ie) x 0.83914. (A typed 3.0 below the statics'
// 4.479620 takes the statics': the span bare, theta 14.762568, and every
// load standing 10.65625 + 2.75 - 17.33073 = -3.92448.)
TEST_F(VigasCompletas, TypedSupportMomentsTurnTheCantileverRootAsTheBeamDoes) {
  for (const double tecleado : {90.0, 30.0}) {
    prueba::Viga v = prueba::VigaC();
    v.e.momentos_dados = true;
    v.e.M_apoyo_izq = 0.0, v.e.M_apoyo_der = tecleado;
    const ResultadoViga r = Calc_viga(v.e, v.o, v.ehe, v.unidades);
    ASSERT_TRUE(r.calculado) << tecleado;
    const double E = r.ModuloHormigon, EIv = E * r.VolIzq.InerciaEq,
                 EI = E * r.InerciaEquivalente;
    const double propia = 3.832031 / EIv;
    const double cargado = tecleado == 90.0 ? 1.57552 : -3.92448;
    EXPECT_NEAR(r.VolIzq.FlechaElastica, propia + 1.5 * cargado / EI, 2e-7) << tecleado;
    if (tecleado == 90.0) {
      EXPECT_NEAR(r.VolIzq.FlechaActiva,
                  (propia + 1.5 * 18.90625 / EI) * 1.230309 -
                      1.5 * (18.90625 - 1.57552) / EI * 0.83914,
                  3e-7);
    } else {
      // Typed 3.0 the span cracks more (its E Ie 4359.7) and the rise
      // governs: the tip load absent, M 2.8125, every load standing 5.15625
      // + 3.0 x 5.5/6 - 17.330729 = -9.424479 with the typed moment; the use
      // load on the span and the third span beside the 6.00 spans, M_B =
      // 3.266715 (the least of 2 to 5 spans, as long as the span or as
      // typed), 2.994489 - 17.330729 = -14.33624; own 1.5^3 x 2.5 x 1.5/8 =
      // 1.582031. (The drop, the span bare by the statics' 4.479620 above
      // the typed 3.0: 0.0015929, smaller.)
      EXPECT_NEAR(r.VolIzq.FlechaActiva,
                  0.83914 * (1.582031 / EIv + 1.5 * -9.424479 / EI) +
                      0.391169 * 1.5 * -14.33624 / EI,
                  3e-7);
    }
  }
}

// Beam (c) with no tip load and its neighbour as long as the span: the
// tip rises (the use load on the span and off the cantilever) and the root
// turns as the continuous beam turns it, never as a free far end (the
// range free/clamped is no bound: a loaded span beyond a bare neighbour
// eases the far support B). E I theta = M L/3 + M_B L/6 - w L^3/24, M =
// 2.5 x 1.5^2/2 = 2.8125, w 2.5, L 5.5 (w L^3/24 = 17.330729), the
// three-moment equation over 2 to 5 equal spans:
//   every load standing, M_B = w L2 (1/8, 1/10, 3/28, 2/19) + M (-1/4,
//   -1/3.75, -15/56, -56/209) = 8.750, 6.8125, 7.349330, 7.206938;
//   theta -5.929688 at three spans (7.5625 - 0.75 = 6.8125; 5.15625 +
//   6.244792 - 17.330729);
//   the use load on the span, the neighbour bare, the spans beyond by
//   turns: M_B = w L2 (1/16, 1/20, 3/56, 1/19) = 4.726563, 3.78125,
//   4.051339, 3.980263; theta 3.78125 x 5.5/6 - 17.330729 = -13.864583 at
//   three spans, the least;
// the tip, shares by the cantilever's own creep (0.83914 the permanent
// ones, 0.391169 the use one, above): 0.83914 (1.5^3 x 2.5 x 1.5/8 /
// (E Ie_root) + 1.5 x (-5.929688)/(E Ie)) + 0.391169 x 1.5 x
// (-13.864583)/(E Ie), the stiffnesses the window's. A free far end
// (theta 5.15625 - 17.330729 and -17.330729) read a rise larger by
// two-thirds (-0.0034107).
TEST_F(VigasCompletas, TheRiseTurnsTheRootWithTheBeamThatHogsTheFarSupportLeast) {
  prueba::Viga v = prueba::VigaC();
  v.e.long_der = 0.0;
  v.e.P_voladizo_izq = 0.0;
  const ResultadoViga r = Calc_viga(v.e, v.o, v.ehe, v.unidades);
  ASSERT_TRUE(r.calculado);
  const double E = r.ModuloHormigon, EIv = E * r.VolIzq.InerciaEq,
               EI = E * r.InerciaEquivalente;
  const double propia = 1.5 * 1.5 * 1.5 * 2.5 * 1.5 / 8.0 / EIv;
  EXPECT_NEAR(r.VolIzq.FlechaActiva,
              0.83914 * (propia + 1.5 * -5.929688 / EI) + 0.391169 * 1.5 * -13.864583 / EI,
              2e-7);
}

// A cantilever holds its span's sagging back only by what always stands
// on it (EHE art. 12.1, CTE DB SE 4.2.2: a favourable action of unknown
// nature at 0): its line load's permanent share. A downward tip load may
// be absent while the span is loaded, so where it relieves it counts at
// 0; where it lifts the span it adds, and counts whole. The use share
// stands where it is most unfavourable (CTE DB SE 4.3.3.1): on the span
// with the cantilever off (down), or on the cantilever with the span off
// (up); the deflection is the one of larger magnitude, with its sign.
// Beam (c) with a simple right end, tip load 0, 40 or 80 kN, q 2.5 t/m on
// the span and the 1.5 m cantilever; the deflection per EI (E Ie as the
// check takes them, held fixed). Shares of 0.9 and lambda' 0.903012 as
// beam (c): permanent weight Wp = 0.903012*0.44444 + 1.903012*0.08889 +
// (1 + 0.903012*0.8)*0.13333 = 0.800150, use Wu, the whole use load
// 0.3/0.9 at once with its psi2 0.3 creeping, (1 + 0.903012*0.6*0.3)*
// 0.33333 = 0.387514.
//   The line load's root 2.5*1.5^2/2 = 2.8125 (below Mu/gamma 14.85691/1.4
//   = 10.612: no cap); a 40 kN tip adds 4*1.5 = 6 (root 8.8125), an 80 kN
//   one 12 (root 14.8125). Pushed down, each share read where the span
//   sags most: the root's moment at one end, mL = M/(q L^2), the peak of
//   16 s (1 - 2 s^2 + s^3) - 64 mL s (1 - s)(2 - s), times q L^4/384.
//   L 5.5: q L^4/384 = 5.957438, span 5*5.957438 = 29.787191. The
//     permanent shares under the line's root alone, mL = 2.8125/75.625 =
//     0.0371901, at s = 0.5145: 16*0.51453*0.606735 - 64*0.0371901*
//     0.371054 = 4.994934 - 0.883170 = 4.111764, 24.495581 (mid-span
//     29.787191 - 2.8125*30.25/16 = 24.469808); the use shares the simple
//     span's 29.787191: down 24.495581*0.800150 + 29.787191*0.387514 =
//     19.600137 + 11.542955 = 31.143092, whatever the tip (with the 40 kN
//     tip as sure relief it read 22.358278); up (29.787191 - 8.8125*
//     30.25/16)*0.800150 - 16.661133*0.387514 = 4.046392: down governs.
//     Elastic, the line's permanent share 2.8125*0.6/0.9 = 1.875: mL
//     0.0247934, s = 0.5092, 26.253103 (mid-span 29.787191 - 1.875*
//     30.25/16 = 26.242269; with the tip 18.817517).
//   L 4: q L^4/384 = 1.666667, span 8.333333. Down: mL = 2.8125/40 =
//     0.0703125, at s = 0.5323, 5.551178 (mid-span 8.333333 - 2.8125 =
//     5.520833): 5.551178*0.800150 + 8.333333*0.387514 = 4.441774 +
//     3.229284 = 7.671058. Up, the root whole lifting the span by M L^2
//     s (1 - s)(2 - s)/6 against the span's q L^4 s (1 - 2 s^2 + s^3)/24,
//     judged where it rises most: 40 kN, at s = 0.316, the span's
//     7.009659, the root's 8.8125*0.970631 = 8.553683: (7.009659 -
//     8.553683)*0.800150 - 8.553683*0.387514 = -4.550122, smaller than
//     the 7.671058 down, which governs (the tip as sure relief read the
//     lift -4.550122); 80 kN, at s = 0.377, the span's 7.734084, the
//     root's 14.8125*1.016513 = 15.057098: (7.734084 - 15.057098)*
//     0.800150 - 15.057098*0.387514 = -5.859509 - 5.834837 = -11.694346,
//     the lift governs. Elastic, mL = 1.875/40 = 0.046875, s = 0.5192,
//     6.470321 (mid-span 8.333333 - 1.875 = 6.458333; with the tip 2.672817).
//   (The check integrates the typed law between its stations: to 1e-4.)
TEST_F(VigasCompletas, CantileverLiftsTheSpanByItsPermanentShareAndItsUseLoadUp) {
  struct Caso {
    double luz, punta, activa, elastica;  // m, kN, per EI
  };
  for (const Caso c : {Caso{5.5, 0.0, 31.143092, 26.253103}, Caso{5.5, 40.0, 31.143092, 26.253103},
                       Caso{4.0, 40.0, 7.671058, 6.470321}, Caso{4.0, 80.0, -11.694345, 6.470321}}) {
    SCOPED_TRACE(std::to_string(c.luz) + " m, tip " + std::to_string(c.punta) + " kN");
    prueba::Viga v = prueba::VigaC();
    v.e.luz = c.luz;
    v.e.extremo_der = kExtremoLibre;
    v.e.P_voladizo_izq = c.punta;
    const ResultadoViga r = Calc_viga(v.e, v.o, v.ehe, v.unidades);
    ASSERT_TRUE(r.calculado);
    ASSERT_NEAR(r.CoefFlechaDiferida, 0.903012, 1e-6);
    const double EI = r.ModuloHormigon * r.InerciaEquivalente;
    EXPECT_NEAR(r.FlechaActiva * EI, c.activa, 1e-4);
    EXPECT_NEAR(r.FlechaElastica * EI, c.elastica, 1e-5);
  }
}

// The lifted span of L 4 above with its right end continuous beside a 4 m
// span, the beam beyond not known (2 to 5 equal spans, each support's
// three-moment equation, times q L^2 = 40, the root m = 8.8125/40 held at
// the first support): every span loaded, two spans q L^2/8 - M/4 = 5 -
// 2.203125 = 2.796875, three q L^2/10 - M/3.75 = 4 - 2.35 = 1.65, four
// 40 x 3/28 - 8.8125 x 15/56 = 1.925223, five 40 x 2/19 - 8.8125 x 56/209
// = 1.849282 (the support's bars carry more: no cap). Per EI (L^2/16 = 1
// per t m of end moment):
//   down: the tip load relieving nothing, the root its line load's
//     2.8125 (m 0.0703125), carried over: three spans 4 - 2.8125/3.75 =
//     3.25 (two 5 - 0.703125 = 4.296875, four 4.285714 - 0.753348 =
//     3.532366, five 4.210526 - 0.753589 = 3.456937), the least hogging
//     pushes it down most: permanent 8.333333 - 2.8125 - 3.25 = 2.270833
//     (mid-span); use on the span and alternate spans, the cantilever's
//     off, three spans' q L^2/20 = 2, k 3.808308: 6.347180; 2.270833 x
//     0.800150 + 6.347180 x 0.387514 = 4.276628 at mid-span (a hair more
//     at its peak), smaller in size than the lift below (with the tip
//     as relief, 8.8125 and 1.65, it read 0.755967);
//   up: the permanent shares under the beam that lifts it most, two
//     spans' 2.796875; the use shares on the cantilever and on the
//     neighbour, off the span, which hog the support by (q La^3/4 - M L)/
//     (2 (L + La)) = (40 - 35.25)/16 = 0.296875 (its far end fixed, 14 M
//     = 40 - 35.25 - 20, -1.089: the simple bound hogs more): (8.333333 -
//     2.796875 - 8.8125) x 0.800150 - (8.8125 + 0.296875) x 0.387514 =
//     -2.621325 - 3.530010 = -6.151335 at mid-span, the larger in size
//     (three spans' 1.65 and the cantilever's use share alone read
//     -5.118620: the lift understated by a sixth). Judged where it rises
//     most (left end moments lift by L^2 s (1 - s)(2 - s)/6, right ones by
//     L^2 s (1 - s^2)/6): at s = 0.385 the span's 7.808997, 1.019711 and
//     0.874489 per t m: permanent 7.808997 - 2.796875 x 0.874489 - 8.8125 x
//     1.019711 = -3.623042, use 8.8125 x 1.019711 + 0.296875 x 0.874489 =
//     9.245817: -3.623042 x 0.800150 - 9.245817 x 0.387514 = -2.898977 -
//     3.582884 = -6.481861 (to 1e-4, the typed law between stations).
TEST_F(VigasCompletas, ALiftedSpanBesideAContinuousSupportTakesTheBeamThatLiftsItMost) {
  prueba::Viga v = prueba::VigaC();
  v.e.luz = 4.0;
  v.e.long_der = 4.0;
  v.e.P_voladizo_izq = 40.0;
  const ResultadoViga r = Calc_viga(v.e, v.o, v.ehe, v.unidades);
  ASSERT_TRUE(r.calculado);
  ASSERT_NEAR(r.CoefFlechaDiferida, 0.903012, 1e-6);
  ASSERT_GT(r.MomUltDer, r.CoefMayPonderado * 2.796875);
  const double EI = r.ModuloHormigon * r.InerciaEquivalente;
  EXPECT_NEAR(r.FlechaActiva * EI, -6.481861, 1e-4);
}

// The same lifted span of L 4 beside an 8 m neighbour: its support hogs
// past what its top bars carry over gamma, and the lift takes its elastic
// moment whole (the cap is a design figure below what the support carries
// in service; capped, the lift was understated). Three-moment equation,
// hogging positive, q 2.5 t/m on every span, the root 8.8125 at the
// cantilever's end (its term -8.8125 x 4 = -35.25):
//   two spans 2 x 12 M_B = 2.5 (64 + 512)/4 - 35.25 = 324.75, M_B =
//   13.53125; three 24 b + 8 c = 324.75, 8 b + 32 c = 640: 22 b = 164.75,
//   7.488636; four 8 b + 30 c = 480 with d = 20 - c/4: 328 b/15 = 196.75,
//   8.997713; five 8.583333: the lift two spans', 13.53125 (the neighbour
//   as long as the span gave 2.796875 above). The self-check's bound reads
//   the same from the joints' rotations and catches the capped figure.
TEST_F(VigasCompletas, ALiftedSpansSupportHogsPastItsCapInService) {
  prueba::Viga v = prueba::VigaC();
  v.e.luz = 4.0;
  v.e.long_der = 8.0;
  v.e.P_voladizo_izq = 40.0;
  const ResultadoViga r = Calc_viga(v.e, v.o, v.ehe, v.unidades);
  ASSERT_TRUE(r.calculado);
  const double tope = r.MomUltDer / r.CoefMayPonderado;
  ASSERT_LT(tope, 13.53125);
  EXPECT_NEAR(r.MomFlechaSubeDer, 13.53125, 1e-6);
  EXPECT_FALSE(CotaSubidaViga(v.e, r, v.unidades).has_value());
  ResultadoViga capado = r;
  capado.MomFlechaSubeDer = tope;
  EXPECT_TRUE(CotaSubidaViga(v.e, capado, v.unidades).has_value());
  // The bound's root is the typed cantilever's statics, not the window's
  // figure: a window root of 90 would by the equation above give
  // 24 M_B = 360 - 4 x 90 = 0, and a bound that read it would pass the
  // capped support.
  capado.MomVolIzq = 90.0;
  EXPECT_TRUE(CotaSubidaViga(v.e, capado, v.unidades).has_value());
}

// A span its long neighbour lifts, no cantilever: beam (c) with its left
// end simple and no cantilever, L 5.5 beside a 12 m span, the floor's use
// load off (every share the permanent one, lambda' 0.903012 as beam (c)).
// Three-moment equation, every span loaded with q 2.5 t/m, hogging
// positive: two spans M = q (5.5^3 + 12^3)/(8 x 17.5) = 2.5 x 1894.375/140
// = 33.828125 (three spans 20.12, four 21.38: two hog most), m = M/(q L^2)
// = 0.447314. Elastic line in q L^4/(E I), the moment at the right end:
// y(s) = s (1 - 2 s^2 + s^3)/24 - m s (1 - s^2)/6; mid-span (1 - 4.8 m)
// 5/384 = -0.0149363, most upward at s = 0.64: 0.64 x 0.442944/24 -
// 0.447314 x 0.64 x 0.5904/6 = 0.0118118 - 0.0281700 = -0.0163582.
// Creep weight of the permanent shares 0.4, 0.08 and 0.12 of 0.6:
// 0.903012 x 0.666667 + 1.903012 x 0.133333 + (1 + 0.903012 x 0.8) x 0.2
// = 1.200225. Active x EI = 1.200225 x -0.0163582 x 2.5 x 5.5^4 (2287.656)
// = -44.9148: upward, and larger in size than the span pushed down beside
// an equal neighbour (q L^2/10, k 2.64: 2.64/384 x 2287.656 x 1.200225 =
// 18.877), so it governs.
// That beam's active deflection times E I, with or without the floor's use
// load (NaN where it does not calculate).
double ActivaPorEIJuntoAVecinoLargo(bool con_uso) {
  prueba::Viga v = prueba::VigaC();
  v.e.extremo_izq = kExtremoLibre;
  v.e.P_voladizo_izq = 0.0;
  v.e.long_der = 12.0;
  if (!con_uso) v.o.sobrecarga = 0.0;
  const ResultadoViga r = Calc_viga(v.e, v.o, v.ehe, v.unidades);
  EXPECT_TRUE(r.calculado);
  EXPECT_NEAR(r.CoefFlechaDiferida, 0.903012, 1e-6);
  if (!r.calculado) return std::numeric_limits<double>::quiet_NaN();
  return r.FlechaActiva * r.ModuloHormigon * r.InerciaEquivalente;
}
TEST_F(VigasCompletas, ASpanItsLongNeighbourLiftsIsJudgedAlongItByItsLift) {
  EXPECT_NEAR(ActivaPorEIJuntoAVecinoLargo(false), -44.9148, 2e-3);
}

// The same span with the floor's use load on (0.30 of 0.90 t/m2, category
// B: psi2 0.3). The use load goes where it lifts the span most (CTE DB SE
// 4.3.3.1): on the neighbours, this span bare. Three-moment equation per
// unit load q: two spans, the 12 m one loaded alone, M = q 12^3/(8 x
// 17.5) = 12.342857 q, m_u = 12.342857/30.25 = 0.408029 (three spans
// [5.5, 12, 12] loaded on the middle: 35 M_B + 12 M_C = 432, 12 M_B + 48
// M_C = 432 -> M_B 10.125 q; four and five spans less: two govern). The
// permanent shares as above (m_p 0.447314). Lines in q L^4/(E I), the
// moment at the right end: y_p(s) = s (1 - 2 s^2 + s^3)/24 - m_p s (1 -
// s^2)/6, y_u(s) = -m_u s (1 - s^2)/6 (no load on the span).
// Creep weights (shares 0.4, 0.08, 0.12 and 0.30 of 0.90, stages xi 1.0,
// 0.8, 0.6 for self-weight and partitions, finishes, use):
//   W_G = 0.903012 x 0.444444 + 1.903012 x 0.088889 + (1 + 0.903012 x
//   0.8) x 0.133333 = 0.401339 + 0.169157 + 0.229654 = 0.800150,
//   W_U = (1 + 0.903012 x 0.6 x 0.3) x 0.333333 = 0.387514.
// W_G y_p + W_U y_u is least at s = 0.614: y_p = -0.0163025, y_u =
// -0.0260135: -0.0130445 - 0.0100806 = -0.0231251, times q L^4 = 2.5 x
// 915.0625 = 2287.656: active x EI = -52.902, upward. (With the use share
// on this span and its neighbour bare, as the span pushed down takes it,
// the lift read +27.968: downward, and 1.9 times short in size.)
TEST_F(VigasCompletas, ASpanItsLongNeighbourLiftsTakesTheUseShareOffTheSpan) {
  EXPECT_NEAR(ActivaPorEIJuntoAVecinoLargo(true), -52.902, 5e-3);
}

// The same span with its 25 kN/m in two stretches of 2.75 and a 20 kN (2
// t) point load between them, the use load off (every share permanent, W
// 1.200225 as above). The point load, its nature never asked, may be
// absent from this span: standing it sags the span all along (a load in a
// span of a continuous beam deflects that span down everywhere) and holds
// the lift down, so the lift is the span's line load's, 2.5 t/m, with the
// support turned by it alone, E I theta_B = 2.5 x 5.5^3/24 = 17.330729;
// the neighbours stand under the span's equivalent load, M0 = 9.453125 +
// 2.75 = 12.203125, w = 8 M0/L2 = 3.227273. Two spans hog B most (three,
// [5.5, 12, 12], less): 35 M_B = 103.984375 + 3.227273 x 12^3/4 =
// 103.984375 + 1394.181818, M_B = 42.804748. E I y(s) = 2.5 x 5.5^4 s (1 -
// 2 s2 + s3)/24 - 42.804748 x 5.5^2 s (1 - s2)/6, least at s = 0.621:
// 27.71427 - 82.33413 = -54.61986; active x E I = 1.200225 x -54.61986 =
// -65.5561. The uniform equivalent's line (w, and M_B with the point
// load's turn, 43.452963) read -47.8967 x 1.200225 = -57.4868, 12.3 %
// short.
TEST_F(VigasCompletas, ASpanItsLongNeighbourLiftsReadsItsOwnLoadsTrueLineWithoutItsPointLoads) {
  prueba::Viga v = prueba::VigaC();
  v.e.extremo_izq = kExtremoLibre;
  v.e.P_voladizo_izq = 0.0;
  v.e.long_der = 12.0;
  v.e.tramos_carga = 2;
  v.e.long_carga1 = 2.75;
  v.e.q2 = v.e.q1;
  v.e.P1 = 20.0;
  v.o.sobrecarga = 0.0;
  const ResultadoViga r = Calc_viga(v.e, v.o, v.ehe, v.unidades);
  ASSERT_TRUE(r.calculado);
  ASSERT_NEAR(r.CoefFlechaDiferida, 0.903012, 1e-6);
  EXPECT_NEAR(r.FlechaActiva * r.ModuloHormigon * r.InerciaEquivalente, -65.5561, 5e-3);
}

// Stepped loads (x1.01, x1.1, x1.5) on two beams above (L 5.5 with the
// 40 kN tip, pushed down; L 4 with the 80 kN tip, lifted: a 40 kN tip no
// longer lifts it, its relief of the span pushed down being gone): the
// line load where the span is pushed down and the tip load where the
// cantilever lifts it never lower the active deflection's magnitude, and
// a lift is judged by its size. (More line load on the lifted
// span brings it towards level, and more tip load on the pushed-down one
// lifts it: both statics, not stepped here.)
TEST_F(VigasCompletas, CantileverSpanDeflectionNeverFallsWithTheLoadThatDrivesIt) {
  const auto activa = [](double luz, double q, double P) {
    prueba::Viga v = prueba::VigaC();
    v.e.luz = luz;
    v.e.extremo_der = kExtremoLibre;
    v.e.q1 = q;
    v.e.P_voladizo_izq = P;
    return Calc_viga(v.e, v.o, v.ehe, v.unidades);
  };
  for (const double k : {1.01, 1.1, 1.5}) {
    SCOPED_TRACE(k);
    EXPECT_GE(std::fabs(activa(5.5, 25.0 * k, 40.0).FlechaActiva),
              std::fabs(activa(5.5, 25.0, 40.0).FlechaActiva));
    EXPECT_GE(std::fabs(activa(4.0, 25.0, 80.0 * k).FlechaActiva),
              std::fabs(activa(4.0, 25.0, 80.0).FlechaActiva));
  }
  // The lifted span (L 4) comes down towards level under 1 % more line
  // load: its own load's sag grows faster than the cantilever's lift
  // (per t/m, 8.333333/2.5*0.800150 - (1.125*16/16)*(0.800150 + 0.220847) =
  // 2.667167 - 1.148622 > 0), a relief statics confirms.
  const double arriba = activa(4.0, 25.0, 80.0).FlechaActiva;
  ASSERT_LT(arriba, 0.0);
  EXPECT_GT(activa(4.0, 25.0 * 1.01, 80.0).FlechaActiva, arriba);
  // L 4 with a 120 kN tip (the root's moment capped at Mu/gamma): the span
  // lifts, and its limit is compared with the lift's size, the warning and
  // the verdict alike.
  const ResultadoViga r = activa(4.0, 25.0, 120.0);
  ASSERT_TRUE(r.calculado);
  EXPECT_LT(r.FlechaActiva, 0.0);
  EXPECT_EQ(std::fabs(r.FlechaActiva) > r.FlechaLimite, r.FallosVano.activa);
}

// A narrower cracked span with the same compression bars creeps less (EHE
// art. 50.2.2.3): lambda = 1/(1 + 50 rho'), rho' = As'/(b d), top 4 o 12 =
// 4.5239e-4 m2, d 0.351: b 0.60 -> 1/(1 + 0.107408) = 0.903012; b 0.59 ->
// 1/(1 + 0.109226) = 0.901530; its instantaneous deflection never falls.
// Beam (c), simple right end, tip 40 kN: the span cracks (M0 = 2.5*5.5^2/8
// = 9.453 less half the cantilever's line load's permanent root moment,
// the tip relieving nothing, 2.8125*0.6/0.9/2 = 0.9375: 8.516 > Mf 5.06).
TEST_F(VigasCompletas, ANarrowerCrackedSpanCreepsLessByItsCompressionBars) {
  const auto calcula = [](double ancho) {
    prueba::Viga v = prueba::VigaC();
    v.e.extremo_der = kExtremoLibre;
    v.e.P_voladizo_izq = 40.0;
    v.e.ancho = ancho;
    return Calc_viga(v.e, v.o, v.ehe, v.unidades);
  };
  const ResultadoViga a = calcula(60), b = calcula(59);
  ASSERT_TRUE(a.calculado && b.calculado);
  EXPECT_LT(a.InerciaEquivalente, a.InerciaBruta);
  EXPECT_NEAR(a.CoefFlechaDiferida, 0.903012, 1e-6);
  EXPECT_NEAR(b.CoefFlechaDiferida, 0.901530, 1e-6);
  EXPECT_GE(b.FlechaElastica, a.FlechaElastica);
}

// A continuous support cracks under the moment it carries in service
// (EHE art. 50.2.2.2), the continuity's end moment over gamma, not its
// capacity over gamma: a top bar taken away over it never makes the
// deflection smaller (the inertia at the same moment falls with the bars,
// and the relief, capped by the capacity, falls too). Beam (b) as an end
// span free at its left column and continuous at its right, top 2 o 12
// through, bottom 2 o 16 + 2 o 16, B 500 S, each of q 1.5 to 4.0 t/m and h
// 40 to 50 cm with and without a 1 o 12 (and a 2 o 16) over the right
// support.
TEST_F(VigasCompletas, ContinuousSupportBarTakenAwayNeverLowersTheDeflection) {
  for (int iq = 0; iq <= 5; ++iq)
    for (double h : {40.0, 45.0, 50.0})
      for (const GrupoBarras& grupo : {GrupoBarras{1, 12, true}, GrupoBarras{2, 16, true}}) {
        prueba::Viga v = prueba::VigaB();
        v.e.extremo_izq = kExtremoLibre;
        v.e.fyk = 50000;
        v.e.q1 = 1.5 + 0.5 * iq;
        v.e.canto = h;
        v.e.barras[1] = v.e.barras[2] = GrupoBarras{};
        v.e.barras[4] = grupo;
        const ResultadoMostrado con = Calc_viga(v.e, v.o, v.ehe, v.unidades);
        v.e.barras[4] = GrupoBarras{};
        const ResultadoMostrado sin = Calc_viga(v.e, v.o, v.ehe, v.unidades);
        ASSERT_TRUE(con.calculado && sin.calculado) << v.e.q1 << " " << h;
        const auto traza = [&] {
          return "q " + std::to_string(v.e.q1) + " h " + std::to_string(h) + " o " +
                 std::to_string(grupo.diametro);
        };
        EXPECT_GE(sin.FlechaActiva, con.FlechaActiva - 1e-12) << traza();
        EXPECT_GE(sin.FlechaTotal, con.FlechaTotal - 1e-12) << traza();
        EXPECT_GE(sin.FlechaApariencia, con.FlechaApariencia - 1e-12) << traza();
        EXPECT_GE(sin.FlechaConfort, con.FlechaConfort - 1e-12) << traza();
      }
}

// (d) Given support moments (the ends then 0), EHE-08, technical units.
// L = 6, q = 3 t/m; no column on the left (the given moment makes it a
// support), a 40 cm column on the right; b x h = 0.30 x 0.55, HA-30,
// B 500 S, intense control, cover 25 mm; given moments 9 (left) and 7
// (right) t m, hogging, unfactored; stirrups 1 o 8 at 15/25/15; top 2 o 10 +
// left 2 o 16 and 2 o 12 + right 2 o 12; bottom 2 o 12 + 3 o 16. Dwelling
// floor (gamma 1.39); exposure IIIa.
//
// Fcd = 2000, Fyd = 50000/1.15 = 43478.26. Each face's depth from its own
// bars: span
// 2 o 12 + 3 o 16, centroid 7.4545 mm, d = 0.55 - 0.0404545 = 0.5095455;
// left top 2 o 10 + 2 o 16 + 2 o 12, 6.824 mm, d = 0.510176; right top
// 2 o 10 + 2 o 12, 5.590 mm, d = 0.511410 (each end carries its typed
// moment: its shear takes the top bars' d). Forces: 2 o 10 = 6.82955,
// 2 o 16 = 17.48365, 2 o 12 = 9.83455, 3 o 16 = 26.22547. Left top
// 34.14775, right 16.66410, span 36.06002.
// RA = 9, M0 = 13.5*1.39 = 18.765, TipoTramo 1.
// Bending (k = 1.0): f = 600 t/m.
//  left y = 0.056913, Mu = 34.14775*(0.510176 - 0.028456) = 16.44964 (no
//  column); right y = 0.027774, Mu = 16.66410*(0.51141 - 0.013887) =
//  8.29078, + 1.39*3*0.16/8 = 0.0834 -> 8.37418; span y = 0.060100, Mu =
//  36.06002*(0.5095455 - 0.030050) = 17.29062.
//  Given: |1.39*9| = 12.51 < 16.44964; 1.39*7 = 9.73 > 8.37418: 871.
// Minima: Fmin = 0.04*0.165*2000 = 13.2, all above; bottom carried to the
// supports 9.83455 < 36.06002/3 = 12.02001: 444 with 3; Fgeo = 0.0028*
// 0.165*43478.26 = 20.08696 > 16.66410 on the right (supported by its
// column and its moment): 447 with 10000*16.66410/20.08696 = 8296.0 ->
// 82.95 % (fyd cancels).
// The typed moments bound the supports: the span's design law
// 1.39*(1.5x(6 - x) - 9(1 - x/6) - 7x/6) peaks where 9 - 3x + 1/3 = 0,
// x = 3.11111: 1.39*(13.48148 - 4.33333 - 3.62963) = 7.67074; quotients
// 17.29062/7.67074 = 2.25410, left 16.44964/12.51 = 1.31492, right
// 8.37418/9.73 = 0.86066: the right support governs, 0.861 with Msg 24.
// Cut-off of the top bars by the design-load diagram: the typed moments
// factored, capped by the capacities: ML = 1.39*9 = 12.51, MR = min(9.73,
// 8.37418) = 8.37418; M(x) = 2.085(6x - x^2) - 12.51 + 0.689304x.
//  R0 = 3.43204: 2.085x^2 - 13.199304x + 9.07796 = 0 at 0.78513 and
//  5.54547, on the chord between the stations of 0.02: -M(0.78) = 3.48306,
//  -M(0.80) = 3.28496 -> A1 = 0.78 + 0.02*0.05102/0.19810 = 0.78515;
//  -M(5.56) = 3.57673, -M(5.54) = 3.37784 -> A4 = 5.56 - 0.02*0.14469/
//  0.19889 = 5.54545; R1 = 11.71214 at 0.06104: -M(0.06) = 11.72555,
//  -M(0.08) = 11.46740 -> A2 = 0.06 + 0.02*0.01341/0.25815 = 0.06104;
//  R2 = 16.44964 > ML: A3 = 0; R5 = R6 = MR: A5 = A6 = 6.
// The bottom extra bars by the scaled diagram M(x) = 0.861*1.39*1.5*
// (6x - x^2) - 16.44964 + 8.07546x/6 = 1.795185(6x - x^2) - 16.44964 +
// 1.345910x.
//  R0 = max(16.44964*6.82955/34.14775, 8.37418*6.82955/16.66410) =
//  max(3.28993, 3.43204) = 3.43204; R1 = 16.44964*24.31320/34.14775 =
//  11.71214; R5 = R6 = 8.37418; R7 = 17.29062*9.83455/36.06002 = 4.71562.
//  It peaks at x = 3.37487 with 3.997 < R7: A7 stays at the last sagging
//  station of the left half, 2.98, and A8 at the first of the right half,
//  3.02.
// Shear, each end at its top bars' d: Vu1 = 0.3*2000*0.3*0.510176 = 91.83,
// face shears 12.51 and 11.676 < Vu1/5: s_max 30. Left: xi = 1.626112, rho
// = 7.8540e-4/0.1530528 = 0.0051315, Vcu = 10*1.626112*(15.3945)^(1/3)*
// 0.1530528 = 6.19131; Vsu = 90*0.510176*4.02124/15 = 12.30912 (stirrups
// at the 40000 cap: 2*5.0265e-5*40000 = 4.02124 t). Each
// support's own typed moment at its design value, the other end's at 1.00
// (a characteristic moment is all that end is sure to carry): the left
// support takes (12.51 - 7)/6 = 0.91833 t more, face 13.42833, at d
// (9 - 3*0.510176)*1.39 + 0.91833 = 11.30090: 18.50043/11.30090 = 1.63708
// -> 1.637 (1.706 with 9.73 as relief). Right: d 0.51141, rho =
// 0.0024981, Vcu = 4.88000, Vsu = 90*0.51141*4.02124/15 = 12.33889; at d
// (9 - 3*0.71141)*1.39 + (9.73 - 9)/6 = 9.54342 + 0.12167 = 9.66509:
// 17.21889/9.66509 = 1.78155 -> 1.782 (1.804 with none); 1.637/1.782 =
// 0.919.
// Lengths, each side shifted by its own face shear and concrete share:
// left a = 0.9*0.5095455*(1 - 0.5*(13.42833 - 6.19131)/13.42833) =
// 0.33502, right (the face (9 - 3*0.2)*1.39 + 0.12167 = 11.79767)
// 0.9*0.5095455*(1 - 0.5*(11.79767 - 4.88)/11.79767) = 0.32414; HA-30
// B 500 S (m = 13): o 16 position II 57.143, o 12 42.857, o 16 position I
// max(33.28, 40) = 40 cm. TxLv1 = 0.78515 + 0.57143 + 0.33502 = 1.69160 ->
// 1.69; TxLv2 = 0.06104 + 0.42857 + 0.33502 = 0.82463 -> 0.82; TxLv3 =
// 0.76359 -> 0.76; TxLv4 = 0.45455 + 0.42857 + 0.32414 = 1.20726 -> 1.21;
// TxLv5,6 = 0.75271 -> 0.75; TxLv7 = 2.98 - 0.4 - 0.33502 = 2.24498 ->
// 2.24; TxLv8 = 6 - 3.02 - 0.4 - 0.32414 = 2.25586 -> 2.26.
// Slenderness, K = 1, fck 30, the steel the span's largest design moment
// needs over b d = 0.1528636: on the law's stations, L/300 apart, at x =
// 3.12, 1.39*(1.5*3.12*2.88 - 9*0.48 - 7*0.52) = 7.670576 (above 0.4*18.765
// = 7.506): y = 0.5095455 - sqrt(0.2596366 - 2*7.670576/600) = 0.0257397,
// T = 15.44383, rho = 15.44383/6646.246 = 0.0023237 < rho0 = 0.0054772:
// rho0/rho = 2.357121, 11 + 1.5*5.47723*2.357121 + 3.2*5.47723*
// 1.357121^1.5 = 11 + 19.36573 + 27.71013 = 58.07585 (the bars placed, rho
// 0.0054256, read 19.31024).
// Deflection: given moments are service values: M1 = 9 (16.44964 > 12.51),
// M2 = 8.37418/1.39 = 6.02459 (8.37418 < 9.73); Ma = 13.5 - 7.51230 =
// 5.98771 > 5.4. EHE-08's fct,m,fl = (1.6 - 550/1000)*0.30*30^(2/3)*100 =
// 1.05*289.6468 = 304.129 (EHE-98's 0.37*30^(2/3)*100 = 357.24 gave Mf
// 5.40312, Ie 0.0033492), Mf = 2*0.0041594*304.129/0.55 = 4.59998; with the
// deflection's own n = 2.1e7/2857679 = 7.34862: x = 0.122802, If =
// 0.0011046 (d 0.5095455): (4.59998/5.98771)^3 = 0.453405, Ie =
// 0.453405*0.0041594 + 0.546595*0.0011046 = 0.00248966 (no continuous end);
// every deflection below is the one at Ie 0.0033492 times 0.0033492/
// 0.00248966 = 1.345244.
// E = 2857679; q/gamma = 3: q L^4/(384 E Ie) = 3*1296/(384*2857679*
// 0.00248966) = 0.0014231; the unequal ends, mL = 9/108 = 0.0833333, mR =
// 6.02459/108 = 0.0557832, move the largest deflection off mid-span: 16 s
// (1 - 2 s^2 + s^3) - 64 (mL s (1 - s)(2 - s) + mR s (1 - s^2)) peaks at s
// = 0.52063 with k = 1.665753 (mid-span 5 - 24 x 0.1391165 = 1.661202):
// 0.0023706 (mid-span 0.0023641). lambda' = 1/(1 + 50*1.5708e-4/0.1528636)
// = 0.95113. The typed moments are every span's continuity: the use share
// stands on this span alone, where a hogging support falls to half: mL
// 0.0416667, mR 0.0278916, s = 0.50636, k = 3.331302: 0.0047408 (mid-span
// 0.0047398). The use factor, category
// A (psi2 0.3, T 0.75), the whole use load at once, its psi2 share
// creeping: (1 + 0.95113*(2 - 1.2)*0.3)*0.2/0.75 = 1.228271*0.266667 =
// 0.327539; the permanent bracket 1.030844 (the frequent share's old
// bracket 1.22505 less its use part (1 + 0.95113*0.8)*0.2*0.3/0.75 +
// 0.2*0.2/0.75 = 0.194206); active = 0.0023706*1.030844 + 0.0047408*
// 0.327539 = 0.0024437 + 0.0015528 = 0.0039965; 6/0.0039965 = 1501.3 ->
// "1/1501" (read at mid-span 0.0039895, "1/1503"; at EHE-98's strength
// and mid-span 0.0029657, "1/2023"; the frequent share alone read
// 0.0033576, "1/1787").
// Cracking, IIIa: 0.2 mm. Mid-span (r 0.0404545) phi 16, n = 5, Ma
// 5.98771 at mid-span, but the largest sagging moment 1.5 x (6 - x) - 9 (1 -
// x/6) - 6.02459 x/6 peaks at x = 3 + 2.97541/18 = 3.165301 with 6.02869;
// sm 0.137495, fct,m,fl = (1.6 - 0.55)*289.647 = 304.129, Mf =
// 2*0.0041594*304.129/0.55 = 4.59998: sigma_s (15397 at 5.96762, in
// proportion) 15555, sigma_sr 11868, w = 1.7*0.137495*15555/2.1e7*(1 -
// 0.5*(11868/15555)^2) = 0.1227; left (r 0.039824) phi 16, n = 6, Ma
// 16.44964/1.39: sigma_s 32714*16.44964/16.75880 = 32110, sigma_sr 12481,
// w = 0.3912 (917); right (r 0.038590) phi 12, n = 4, Ma 8.37418/1.39:
// sigma_s 33306*8.37418/8.53527 = 32677, sigma_sr 24950, w = 0.3230
// (918).
// The figures above are the bars at 210 000 N/mm2 (each reproduced: x
// 0.122802, If 0.0011046; crack n 2.1e7/2641148 = 7.95109). At 200 000:
// deflection n = 2.0e7/2857679 = 6.99869, b x^2/2 + n As' (x - r) = n As
// (d - x) with As 8.2938e-4, As' 1.5708e-4, r 0.0404545: x = 0.120319, If =
// 0.3 x^3/3 + n As (d - x)^2 + n As' (x - r)^2 = 0.00106057; Ie = 0.453405*
// 0.0041594 + 0.546595*0.00106057 = 0.00246558; every deflection times
// 0.00248966/0.00246558 = 1.009766: elastic 0.0023706 -> 0.0023938, active
// 0.0039965 -> 0.0040355, 6/0.0040355 = 1486.8 -> "1/1486".
// Cracks, n = 2.0e7/2641148 = 7.57247, sm unchanged (no n in it), esm =
// sigma_s/2.0e7 (1 - 0.5 (sigma_sr/sigma_s)^2):
//  mid-span x 0.124349, If 0.00113252: sigma_s = 7.57247*6.02869*(0.5095455
//  - 0.124349)/0.00113252 = 15527, sigma_sr (Mf 4.59998) 11848, esm =
//  7.7637e-4*(1 - 0.5*0.58223) = 5.5037e-4, w = 1.7*0.137495*5.5037e-4*1000
//  = 0.1286;
//  left (d 0.510176, As 7.8540e-4, As' 2o12 2.2619e-4): x 0.120530, If
//  0.00108922, sigma_s 32058, sigma_sr 12461, esm 1.48181e-3 (1.41354e-3 at
//  210 000): w = 0.3912*1.48181/1.41354 = 0.4101 (917);
//  right (d 0.51141, As 3.8327e-4, As' 2.2619e-4): x 0.087439, If
//  5.9264e-4, sigma_s 32637, sigma_sr 24920, esm 1.15618e-3 (1.10248e-3):
//  w = 0.3230*1.15618/1.10248 = 0.3387 (918).
// Each compressed layer at its own depth d' (the figures above put it at
// the tension bars' cover): the span's top 2 o 10 at 0.025 + 0.008 + 0.005
// = 0.038, each support's bottom 2 o 12 at 0.039. Deflection: x =
// 0.120256, If = 0.00106101, Ie = 0.453405*0.0041594 + 0.546595*0.00106101
// = 0.00246583; every deflection times 0.00248966/0.00246583 = 1.009664:
// elastic 0.0023935, active 0.0040351, 6/0.0040351 = 1486.9 -> "1/1486".
// Cracks: mid-span x 0.124284, If 0.00113302, sigma_s 15523, sigma_sr
// 11844, esm 5.50221e-4, w = 1.7*0.137495*5.50221e-4*1000 = 0.1286; left x
// 0.120498, If 0.00108944, sigma_s 32054, sigma_sr 12459, esm 1.48162e-3,
// w = 0.3912*1.48162/1.41354 = 0.4100 (917); right x 0.087462, If
// 5.92569e-4, sigma_s 32639, sigma_sr 24921, esm 1.15625e-3, w =
// 0.3230*1.15625/1.10248 = 0.3388 (918).
TEST_F(VigasCompletas, MomentosDadosEnLosApoyosEhe08) {
  const prueba::Viga v = prueba::VigaD();
  ResultadoMostrado r = Calc_viga(v.e, v.o, v.ehe, v.unidades);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_EQ(r.TipoTramo, 1);
  EXPECT_DOUBLE_EQ(r.MomExtIzq, 9.0);
  EXPECT_DOUBLE_EQ(r.MomExtDer, 7.0);
  Compara(r, {16.44964, 8.37418, 17.29062, 0.861,
              {0, 0.78515, 0.06104, 0, 5.54545, 6.0, 6.0, 2.98, 3.02},
              1.782, 1.637,
              {"", "1.69", "0.82", "0.76", "1.21", "0.75", "0.75", "2.24", "2.26"},
              58.07585, 0.00246583, 0.0023935, 0.0040351, "1/1486",
              0.2f, 0.1286, 0.4100, 0.3388,
              {"#871", "#4443#445", "#447( 82.95% )", "#24", "#917", "#918"}});
  EXPECT_NEAR(r.MomVanoDado, 7.67074, 2e-4);
  EXPECT_EQ(r.CoefDadoRige, 3);
  EXPECT_NEAR(r.MomResBarras[0], 3.43204, 2e-4);
  EXPECT_NEAR(r.MomResBarras[1], 11.71214, 2e-4);
  EXPECT_NEAR(r.MomResBarras[7], 4.71562, 2e-4);
  EXPECT_NEAR(r.CortHormIzq, 6.19131, 1e-4);
  EXPECT_NEAR(r.CortHormDer, 4.88000, 1e-4);
  EXPECT_NEAR(r.CortCercosDer, 12.33889, 1e-3);
  EXPECT_NEAR(r.DecalajeIzq, 0.33502, 1e-4);
  EXPECT_NEAR(r.DecalajeDer, 0.32414, 1e-4);
  EXPECT_NEAR(r.MomServVano, 5.98771, 1e-4);
  EXPECT_NEAR(r.MomServFisura, 6.02869, 2e-4);
  EXPECT_EQ(r.TxtRes1, "0.86");
  EXPECT_EQ(r.TxtRes2, "1.64");
}

// (d) propped: the left end free (typed 0), the right one held by its typed
// service moment qL^2/8, q 3.5 t/m over L 6 (its top bars 2 o 10 + 4 o 20,
// capacity above 1.39*15.75 = 21.89, so M2 = 15.75 stands), IIIa: 0.2 mm.
// Mid-span service moment (deflection, EHE art. 50.2.2.2): qL^2/8 - (0 +
// 15.75)/2 = 15.75 - 7.875 = 7.875 = qL^2/16. The largest sagging moment:
// M(x) = (qL/2 - M2/L) x - q x^2/2 = 7.875 x - 1.75 x^2, peak at x = 7.875/3.5
// = 2.25 = 3L/8: 7.875*2.25 - 1.75*5.0625 = 8.859375 = 9qL^2/128, 12.5 % more
// (the station at 2.24 gives 8.859200).
// Width at mid-span bars (r 0.0404545, d 0.5095455, 2 o 12 + 3 o 16 =
// 8.2938e-4, top 2 o 10 = 1.5708e-4, sm 0.137495 as in (d)): the bars at
// 200 000, n = 2.0e7/(850000*30^(1/3)) = 7.57247, x 0.124349, If
// 0.00113252; fct,m,fl = (1.6 - 0.55)*289.647 = 304.129, Mf = 4.59995,
// sigma_sr = 7.57247*4.59995*0.385196/0.00113252 = 11848.
//  at 7.875: sigma_s 20283, esm = 20283/2.0e7*(1 - 0.5*(11848/20283)^2) =
//  1.01413e-3*0.82940 = 8.4112e-4, w = 1.7*0.137495*8.4112e-4*1000 = 0.1966
//  <= 0.2: the old pass;
//  at 8.859375: sigma_s 22818, esm = 1.14090e-3*0.86521 = 9.8711e-4, w =
//  1.7*0.137495*9.8711e-4*1000 = 0.2307 > 0.2: message 916 (0.2201 at
//  210 000).
TEST_F(VigasCompletas, FisuraDelVanoEnSuMayorMomentoNoEnElCentro) {
  prueba::Viga v = prueba::VigaD();
  v.e.q1 = 3.5;
  v.e.M_apoyo_izq = 0.0;
  v.e.M_apoyo_der = 15.75;
  v.e.barras[4] = {4, 20, true};
  ResultadoMostrado r = Calc_viga(v.e, v.o, v.ehe, v.unidades);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_NEAR(r.MomServVano, 7.875, 1e-9);
  EXPECT_NEAR(r.MomServFisura, 8.859375, 2e-4);
  EXPECT_NEAR(r.AberturaVano, 0.2307, 2e-4);
  EXPECT_TRUE(r.FisuraVanoExcede);
  EXPECT_NE(std::find(r.avisos.begin(), r.avisos.end(), "#916"), r.avisos.end());
  // Mirrored (the held end on the left, its bars with it): the peak at
  // x = 3.75, the same moment and width.
  prueba::Viga m = v;
  m.e.M_apoyo_izq = 15.75;
  m.e.M_apoyo_der = 0.0;
  m.e.barras[1] = {4, 20, true};
  m.e.barras[4] = v.e.barras[1];
  ResultadoMostrado rm = Calc_viga(m.e, m.o, m.ehe, m.unidades);
  ASSERT_TRUE(rm.calculado) << rm.rechazo;
  EXPECT_NEAR(rm.MomServFisura, r.MomServFisura, 1e-9);
  EXPECT_NEAR(rm.AberturaVano, r.AberturaVano, 1e-9);
  // Equal end moments peak at mid-span: the crack width's moment is the
  // deflection's (beam (b), both ends continuous, is not: see its figures).
  ResultadoMostrado s = Calc_viga(VigaSimple(), PlantaVivienda(), 2008, kSistemaTecnico);
  EXPECT_NEAR(s.MomServFisura, s.MomServVano, 1e-9);
}

// A 6 m span under q 3 t/m with a 2 m left cantilever, its root's top bars
// 2 o 12 + 4 o 20.
EntradaViga SeisMetrosConVoladizo() {
  EntradaViga e = VigaSimple();
  e.luz = 6.0;
  e.q1 = 3.0;
  e.extremo_izq = kExtremoVoladizo;
  e.long_izq = 2.0;
  e.barras[1] = {4, 20, true};
  return e;
}

// The span's crack width beside a cantilever: the cantilever's use load may
// be off while the span is loaded. L 6, q 3 t/m on the span and on a 2 m
// left cantilever, the right end free; top bars 2 o 12 + 4 o 20 over the
// root (its capacity above 1.39 x 6, so the service moment 6 stands). The
// floor's permanent share (0.30 + 0.10 + 0.15)/0.75 = 0.73333 stays on the
// cantilever: 3 x 2^2/2 x 0.73333 = 4.4 t m.
// M(x) = 3 x (6 - x)/2 - M1 (1 - x/6), peak at x = 3 + M1/18:
//   M1 = 6 (all of it): x = 3.33333, 13.33333 - 2.66667 = 10.66667;
//   M1 = 4.4: x = 3.24444, 3 x 3.24444 x 2.75556/2 - 4.4 x 0.45926 =
//   13.41037 - 2.02074 = 11.38963, 6.8 % more.
// The effective inertia's mid-span moment likewise: 13.5 - 4.4/2 = 11.3
// (13.5 - 6/2 = 10.5 with the whole cantilever).
TEST_F(VigasCompletas, FisuraDelVanoConElVoladizoSinSuSobrecarga) {
  const EntradaViga e = SeisMetrosConVoladizo();
  ResultadoMostrado r = Calc_viga(e, PlantaVivienda(), 2008, kSistemaTecnico);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_NEAR(r.MomVolIzq, 6.0, 1e-9);
  EXPECT_NEAR(r.MomServFisura, 11.38963, 2e-3);
  EXPECT_NEAR(r.MomServVano, 11.3, 1e-6);
}

// A cantilever's root carries over to the continuous support at the span's
// other end and lowers its hogging. The span of the test above (L 6, q 3
// t/m on it and on the 2 m left cantilever, the root 6 t m whole, 4.4 its
// permanent share), its right end continuous beside a 6 m span, that
// support's top bars as the root's (its capacity above gamma x 10.8, so no
// cap). Every span loaded, the root m = 6/3 = 2 t m per t/m held at the
// first support: three equal spans 4 b + c = 1/2 - m/L^2, b + 4 c = 1/2
// (times q L^2), b = q L^2/10 - M/3.75 = 10.8 - 1.6 = 9.2 t m; two spans
// 13.5 - 6/4 = 12.0, four 108 x 3/28 - 6 x 15/56 = 9.964, five 108 x 2/19
// - 6 x 14/52.25 = 9.761: three spans hold it least and deflect it most.
// The effective inertia's mid-span moment 13.5 - (4.4 + 9.2)/2 = 6.7 (5.9
// with the support's 10.8, the relief overstated). The elastic deflection
// under the root's permanent share and that support, k = 384 E Ie delta/(q
// L^4): mL = 4.4/108 = 0.0407407, mR = 9.2/108 = 0.0851852, 5.333333 s +
// 7.822222 s^2 - 29.155556 s^3 + 16 s^4 peaks at s = 0.47039 with k =
// 1.988329 (mid-span 1.977778; with 10.8, 1.6434: 17 % low).
TEST_F(VigasCompletas, CantileverRootLowersTheContinuousSupportsRelief) {
  EntradaViga e = SeisMetrosConVoladizo();
  e.extremo_der = kExtremoContinuo;
  e.long_der = 6.0;
  e.barras[4] = e.barras[1];
  const ResultadoMostrado r = Calc_viga(e, PlantaVivienda(), 2008, kSistemaTecnico);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  ASSERT_NEAR(r.MomVolIzq, 6.0, 1e-9);
  ASSERT_GT(r.MomUltDer, r.CoefMayPonderado * 10.8);
  EXPECT_NEAR(r.MomServVano, 6.7, 1e-6);
  const double a = 384.0 * r.ModuloHormigon * r.InerciaEquivalente / (3.0 * std::pow(6.0, 4));
  EXPECT_NEAR(a * r.FlechaElastica, 1.988329, 2e-4);
}

// A continuous span's service relief, every span loaded for the permanent
// shares and the use load where it deflects the span most for the use
// shares (CTE DB SE 4.3.3.1), the spans beyond the known neighbours unknown:
// the worst of the beams of 2 to 5 equal spans, each support's moment no
// more than its bars carry in service (Mu/gamma). Beam (b), its neighbours
// typed as long as the span (6 m), fyk 40000; k = 384 E Ie delta/(q L^4),
// and with end moments mL q L^2, mR q L^2 (hogging) the deflection line
// 384 y E I/(q L^4) = 16 s (1 - 2 s^2 + s^3) - 64 (mL s (1 - s)(2 - s) +
// mR s (1 - s^2)), s = x/L, read at its largest.
//  Interior, every span loaded: the middle of five spans, the three-moment
//  equations M_i-1 + 4 M_i + M_i+1 = 1/4 per loaded neighbour span (q L^2 =
//  1), by symmetry M_B = M_E, M_C = M_D: 4 M_B + M_C = 1/2, M_B + 5 M_C =
//  1/2, so 19 M_C = 2 - 1/2, M_C = 3/38. The use load on spans 1, 3 and 5:
//  each equation 1/4, 19 M_C = 1 - 1/4, M_C = 3/76. Four spans hold their
//  second span more (3/28 and 1/14, k 0.73), three their middle one (1/10,
//  k 0.2; the use load on it alone 1/20, k 2.60), so five govern: k = 5 -
//  24 (2 x 3/38) = 1.210526 and 5 - 24 (2 x 3/76) = 3.105263 (equal ends:
//  mid-span).
//  q 3.5: 3/38 x 126 = 9.947368 above both capacities (10.77409/1.54545 =
//  6.97149, 8.36590/1.54545 = 5.41324, beam (b)'s figures): mL 0.0553293,
//  mR 0.0429622, y' = 0 at s = 0.50679, k = 2.641676 (mid-span 2.641004);
//  every beam's supports are above both capacities (the least, four spans'
//  1/14 x 126 = 9.0), so capped alike. The use share, each beam judged with
//  its supports capped: the middle of five's 3/76 x 126 = 4.973684 is
//  below both, 3.105263, but the third span of four, 1/28 and 3/56 (4.5,
//  6.75 capped to 5.41324), holds less: mL = 4.5/126 = 0.0357143, mR =
//  0.0429622, 8.678989 s + 6.857143 s^2 - 31.536132 s^3 + 16 s^4 peaks at
//  s = 0.49647 with k = 3.111968 (mid-span 3.111764; five spans' fourth,
//  4.973684 and 6.631579 capped, 3.02; where w L^2/9 = 14.0 capped gave
//  both shares 2.641, the use share's deflection 18 % low).
//  q 1.5: 3/38 x 54 = 4.263158 below the capacities (6.97149 less the
//  column's 3.5 x 0.35^2/8 = 0.0535938, plus 1.5 x 0.35^2/8 = 0.0229688:
//  6.94087, and 5.38262): k 1.210526 and 3.105263.
//  End span (left end simple), q 1.4: three spans govern, M_B = q L^2/10
//  (4 M_B + M_C = 1/2, M_B + 4 M_C = 1/2) and, the use load on spans 1 and
//  3, 1/20 (both equations 1/4); two spans give 1/8 and 1/16, four 0.1071
//  and 0.0536, five 0.1053 and 0.0526: each holds it more. 0.1 x 1.4 x 36 =
//  5.04 is below 8.36590/1.54545 - 0.0535938 + 1.4 x 0.0153125 = 5.38109:
//  9.6 s - 25.6 s^3 + 16 s^4 peaks at s 0.44604 with k 2.643538 (mid-span
//  2.60); 1/20: 12.8 s - 28.8 s^3 + 16 s^4 peaks at s 0.47926 with 3.808308
//  (mid-span 3.80).
TEST_F(VigasCompletas, ContinuousSpanReliefIsTheWorstOfTwoToFiveSpansUseLoadPatterned) {
  struct Caso {
    bool izq_continuo;
    double q, k_permanente, k_uso;
  } const casos[] = {{true, 3.5, 2.641676, 3.111968},
                     {true, 1.5, 1.210526, 3.105263},
                     {false, 1.4, 2.643538, 3.808308}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.q);
    prueba::Viga v = prueba::VigaB();
    v.e.long_izq = v.e.long_der = 6.0;
    v.e.q1 = c.q;
    if (!c.izq_continuo) v.e.extremo_izq = kExtremoLibre;
    const ResultadoViga r = Calc_viga(v.e, v.o, v.ehe, v.unidades);
    ASSERT_TRUE(r.calculado);
    const double a = 384.0 * r.ModuloHormigon * r.InerciaEquivalente / (c.q * std::pow(6.0, 4));
    EXPECT_NEAR(a * r.FlechaElastica, c.k_permanente, 2e-4);
    EXPECT_NEAR(a * r.FlechaElasticaUso, c.k_uso, 2e-4);
    // The self-check's bound holds, and bites 1 % below either figure.
    EXPECT_FALSE(CotaFlechaContinuaViga(v.e, r, v.unidades).has_value());
    ResultadoViga baja = r;
    baja.FlechaElasticaUso *= 0.99;
    EXPECT_TRUE(CotaFlechaContinuaViga(v.e, baja, v.unidades).has_value());
  }
}

// Typed end moments, one end's only (beam (d), q 3.5, L 6, the held end's
// top bars 2 o 10 + 4 o 20, its capacity above 1.39 x 12.6): q L^2/10 =
// 12.6 typed at one end, every span loaded; the use share on the span alone
// takes half of it, q L^2/20 (MomentoTipadoParaUso). Unequal ends move the
// largest deflection off mid-span, towards the end that holds less:
// 384 y E I/(q L^4) = 9.6 s - 25.6 s^3 + 16 s^4 from the simple end, y' =
// 9.6 - 76.8 s^2 + 64 s^3 = 0 at s = 0.44604, k = 4.281795 - 2.271812 +
// 0.633556 = 2.643538 (mid-span 4.8 - 3.2 + 1 = 2.60); half of it, 12.8 s -
// 28.8 s^3 + 16 s^4, 3.808308 at s = 0.47926 (mid-span 3.80). The mirror
// the same.
TEST_F(VigasCompletas, TypedUnequalEndMomentsReadTheLargestDeflectionOffMidSpan) {
  for (const bool derecha : {true, false}) {
    SCOPED_TRACE(derecha);
    prueba::Viga v = prueba::VigaD();
    v.e.q1 = 3.5;
    v.e.M_apoyo_izq = derecha ? 0.0 : 12.6;
    v.e.M_apoyo_der = derecha ? 12.6 : 0.0;
    if (derecha) {
      v.e.barras[4] = {4, 20, true};
    } else {
      v.e.barras[4] = v.e.barras[1];
      v.e.barras[1] = {4, 20, true};
    }
    const ResultadoViga r = Calc_viga(v.e, v.o, v.ehe, v.unidades);
    ASSERT_TRUE(r.calculado);
    const double a = 384.0 * r.ModuloHormigon * r.InerciaEquivalente / (3.5 * std::pow(6.0, 4));
    EXPECT_NEAR(a * r.FlechaElastica, 2.643538, 2e-4);
    EXPECT_NEAR(a * r.FlechaElasticaUso, 3.808308, 2e-4);
  }
}

// The summary warnings come in one order whatever their number. A slender
// 0.20 x 0.30 beam of 8 m under 3 t/m with cantilevers of 2.5 m (3 t at the
// tip) and 2 m (2 t), 4 o 12 top and bottom only, stirrups 1 o 6 at 30,
// EHE-08, exposure IV + H. Both faces' 4 o 12 inside o 6 stirrups: d =
// 0.30 - (0.025 + 0.006 + 0.006) = 0.263.
//  Cantilevers, the line load at gamma 1.39 and the tip load, its nature
//  not asked, at the larger factor 1.5: left 1.39*3*2.5^2/2 + 1.5*3*2.5 =
//  13.03125 + 11.25 = 24.28125 t m, Mu(4 o 12 = 4.5239e-4*43478.26 =
//  19.66910 t, y = 19.66910/333.33 = 0.059007) = 19.66910*(0.263 -
//  0.029504) = 4.59265, 4.59265/24.28125 = 0.189 (439, and 449 as 24.28 >
//  4.62523); right 1.39*3*2^2/2 + 1.5*2*2 = 14.34 t m, 0.320 (440, 450).
//  Face shear (12 - 3*0.125)*1.39 = 16.159, Vu1 = 0.3*1666.67*0.2*0.263 =
//  26.3. Each cantilever's design root is relieved by what the other one
//  is sure to hold, its permanent share (0.55/0.75 = 0.73333) at 1.00; a
//  tip load, its nature not asked, may be absent: the right's 0.73333*3*
//  2^2/2 = 4.4, (24.28125 - 4.4)/8 = 2.48516 t more at the left: 16.159 +
//  2.48516 = 18.644 > 2Vu1/3 = 17.53, s_max = 30*0.263 = 7.89 (451); the
//  left's 0.73333*3*2.5^2/2 = 6.875, (14.34 - 6.875)/8 = 0.93313 t more at
//  the right: 17.092 between Vu1/5 and 2Vu1/3, 60*0.263 = 15.78 < 30 (453).
//  At d, on the same bars, the left takes (12 - 3*0.388)*1.39 + 2.48516 =
//  15.06204 + 2.48516 = 17.5472 and the right 15.06204 + 0.93313 =
//  15.99517: 15.99517/17.5472 = 0.912, not below 0.9 (no 460; the tips at
//  1.00 relieved by 8.4 and 14.375: 17.0472 against 15.06204, 0.884, read
//  460). The middle zone's own shear, at L/4: (12 - 3*2)*1.39 + 2.48516 =
//  10.82516, between Vu1/5 = 5.26 and 2Vu1/3: 60*0.263
//  = 15.78 (454, after the ends' comparison); its stirrups' 2.26195/0.30 =
//  7.540 t/m (2*2.8274e-5*40000) stay above EHE-08's fct,m b0/7.5 =
//  256.5*0.2/7.5 = 6.84 t/m.
//  Span Mcap = 4.62523 + 4.59265 = 9.21788 (the supports' 4.59265 + the
//  columns' 1.39*3*0.0625/8) against M0 = 3*64/8*1.39 = 33.36: 0.276 < 1,
//  lowered to the cantilever's 0.189 (467, 468, 24).
//  Shear: about 0.3 (25). Slenderness formula over b d = 0.0526, on the
//  steel the span's design moment needs: each root's design moment held
//  to its capacity 4.62523, Md = 33.36 - 4.62523 = 28.73477 beyond the
//  limit block (ylim = 0.8*0.263/(1 + 43478.26/70000) = 0.129787, 70000 =
//  0.0035 Es with the bars' 200000 N/mm2, Mlim = 333.33*0.129787*(0.263 -
//  0.064893) = 8.57046): C = (28.73477 - 8.57046)/(0.263 - 0.037) =
//  89.22260, T = 333.33*0.129787 + C = 132.48449; over 43478.26*0.0526 =
//  2286.957: rho = 0.0579305; the compressed bars lend C at no more than
//  400 N/mm2 (EHE art. 40.3): rho' = 89.22260/(40000*0.0526) = 0.0424062
//  (at fyd 0.0390137, lambda 14.14626; never rho' >= rho here, so no 1415,
//  which the bars placed, equal top and bottom, gave three times);
//  lambda = 11 + 7.5*0.005/0.0155243 + 5*sqrt(8.48124)/12 = 11 + 2.41557 +
//  1.21344 = 14.62901; 8/14.629 = 0.547 > 0.263 (292).
//  Active deflection near L/29, far above L/400 (291), hence 26.
//  Cantilever tips by statics of the whole beam (E = 2726404; the inertias
//  the check formed at d 0.269, span 1.7940541e-4, left root 1.7530408e-4,
//  right root 1.7549005e-4 m4, EI 489.13, 477.95, 478.46; at d 0.263 they
//  are a few per cent smaller and the same lines fail, by wider margins): left own 2.5^3*(3*2.5/8 +
//  3/3)/477.95 = 0.063340, root turned by its 16.875 and the right's 10 t m:
//  2.5*(16.875*8/3 + 10*8/6)/489.13 = 0.29815, back under the span's
//  3*8^3/24 = 64: 2.5*64/489.13 = 0.32711 (permanent shares only): elastic
//  0.03438; its active 0.0996 > 2*2.5/400 = 0.0125 (1597), comfort 0.0734 >
//  5/350, appearance 0.1436 > 5/300 and active > 1 cm (1927 with 1114, 942,
//  945). Right: 0.023687 + 2*(10*8/3 + 16.875*8/6)/489.13 - 2*64/489.13 =
//  -0.03696 elastic, active 0.00713 < 4/400. Its appearance (the
//  quasi-permanent shares, sP + sT + sC = 0.73333 and sQ = 0.2*0.3/0.75 =
//  0.08) is (1 + 2 lambda)(0.22473*0.81333 - 0.26169*0.73333) = -0.00913
//  (1 + 2 lambda), about -0.026 with lambda 0.95: the tip rises 2.6 cm
//  after the partitions, beyond 4/300 = 1.33 cm either way (1928 with 942).
//  With the span's use load on and the tip's off the rise grows: the
//  permanent shares of -0.03696 and the use shares (sQ 0.08, sF 0.05333)
//  of the span's turn alone -2*64/489.13 = -0.26169: comfort
//  -0.03696*0.73333 - 0.26169*0.13333 = -0.0620 beyond 4/350 = 0.0114,
//  active about -0.0444 - 0.26169*0.19 = -0.094 beyond 4/400 and 1 cm
//  (1598, 1928 with 1114 and 945).
//  The span's other lines after the tips': with the active deflection
//  near L/29 its comfort (above the active over 1 + 2 lambda, some 0.09 m)
//  exceeds 8/350 = 0.023, its appearance and total 8/300 and 8/250 (1959
//  with 1114, 942, 1967; EHE-08 has no 1 cm line).
//  Crack widths 1.55, 0.30, 0.30 mm against 0.2 (916, 917, 918).
EntradaViga VigaDosVoladizosAvisos() {
  EntradaViga e = VigaSimple();
  e.luz = 8.0;
  e.q1 = 3.0;
  e.ancho = 20;
  e.canto = 30;
  e.pilar_canto_izq = e.pilar_canto_der = 25;
  e.extremo_izq = e.extremo_der = kExtremoVoladizo;
  e.long_izq = 2.5;
  e.P_voladizo_izq = 3.0;
  e.long_der = 2.0;
  e.P_voladizo_der = 2.0;
  e.exposicion_general = 6;
  e.exposicion_especifica = 4;
  e.barras[0] = {4, 12, true};
  e.barras[1].activa = e.barras[4].activa = false;
  e.barras[7] = {4, 12, true};
  e.barras[8].activa = false;
  e.cercos = {ZonaCercos{1, 6, 30}, ZonaCercos{1, 6, 30}, ZonaCercos{1, 6, 30}};
  return e;
}

TEST_F(VigasCompletas, OrdenDeLosAvisos) {
  ResultadoMostrado r = Calc_viga(VigaDosVoladizosAvisos(), PlantaVivienda(), 2008, kSistemaTecnico);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  const std::vector<std::string> avisos = {
      "#439",  "#440",  "#449", "#450", "#451 7.89#452", "#453 15.78#452",
      "#454 15.78#452", "#467", "#468", "#24", "#25", "#291", "#292", "#26",
      "#1597", "#1927: #1114", "#1927: #942", "#1927: #945", "#1598", "#1928: #1114",
      "#1928: #942", "#1928: #945",
      "#1959: #1114", "#1959: #942", "#1959: #1967", "#916",  "#917", "#918"};
  EXPECT_EQ(r.avisos, avisos);
  EXPECT_GT(r.FlechaConfort, 0.09);
  EXPECT_NEAR(r.CoefVolIzq, 4.59265 / 24.28125, 1e-4);
  EXPECT_DOUBLE_EQ(r.CoefFlexionVano, 0.276);
  EXPECT_DOUBLE_EQ(r.CoefFlexion, r.CoefVolIzq);
  EXPECT_EQ(r.TxtRes1, "0.19");
  EXPECT_NEAR(r.EsbeltezLimite, 14.62901, 1e-4);
  EXPECT_TRUE(r.txtCort0 == false && r.txtCort1 == false);
}

// The same tips without partitions: comfort (Lr/350) and appearance
// (Lr/300) hold for every element (CTE DB SE 4.3.3.1(2) and (3)), only the
// 1 cm line follows the partitions. Left: comfort 0.0734 > 5/350 and
// appearance 0.1436 > 5/300 (1927 with 1114 and 942); right: comfort
// -0.0620 beyond 4/350, appearance -0.026 beyond 4/300 (1928 with 1114 and
// 942); the figures are the partitions' own, the verdict box "No cumple"
// naming both.
TEST_F(VigasCompletas, LasPuntasSinTabiquesSeComparanIgual) {
  EntradaViga e = VigaDosVoladizosAvisos();
  const ResultadoMostrado con = Calc_viga(e, PlantaVivienda(), 2008, kSistemaTecnico);
  e.particion = 2;
  const ResultadoMostrado r = Calc_viga(e, PlantaVivienda(), 2008, kSistemaTecnico);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_DOUBLE_EQ(r.VolIzq.FlechaApariencia, con.VolIzq.FlechaApariencia);
  EXPECT_DOUBLE_EQ(r.VolDer.FlechaConfort, con.VolDer.FlechaConfort);
  // The left tip's 3 t load, its nature never asked, may be absent under
  // the rise: own 2.5^3*(3*2.5/8)/477.95 = 0.030649, the root turned by
  // its line moment 9.375 and the right's 6 less the span's 64, 25 + 8 -
  // 64 = -31: permanent 0.030649 - 2.5*31/489.13 = -0.12780, use
  // -2.5*64/489.13 = -0.32711; comfort -0.12780*0.73333 - 0.32711*0.13333
  // = -0.137, appearance (1 + 2 lambda)(-0.12780*0.73333 - 0.32711*0.08) =
  // -0.120 (1 + 2 lambda), some -0.35: the rise outgrows the drop (0.1436)
  // and fails both lines by far (at d 0.263 a few per cent more).
  EXPECT_LT(r.VolIzq.FlechaApariencia, -5.0 / 300.0);
  EXPECT_LT(r.VolIzq.FlechaConfort, -5.0 / 350.0);
  EXPECT_LT(r.VolIzq.FlechaConfort, -0.12);
  EXPECT_LT(r.VolDer.FlechaApariencia, -4.0 / 300.0);
  for (const char* a : {"#1927: #1114", "#1927: #942", "#1928: #1114", "#1928: #942"})
    EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), std::string(a)), 1) << a;
  for (const char* a : {"#1927: #945", "#1928: #945"})
    EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), std::string(a)), 0) << a;
  EXPECT_TRUE(r.FlechaVoladizoFalla);
  // The tips' lines, and the crack widths of the same beam (916..918).
  EXPECT_EQ(r.TxtRes4, "#2442");
}

// Every number the window hands over, at zero and at extremes, on three
// different beams and both editions: a refusal with a message, or a result
// whose every number is finite. Never an exception, never inf or NaN.
TEST_F(VigasCompletas, BarridoDeCerosYExtremos) {
  using Campo = std::function<double&(EntradaViga&, DatosPlanta&)>;
  std::vector<std::pair<std::string, Campo>> campos;
  const auto de_viga = [&](const char* nombre, double EntradaViga::*m) {
    campos.push_back({nombre, [m](EntradaViga& e, DatosPlanta&) -> double& { return e.*m; }});
  };
  const auto de_obra = [&](const char* nombre, double DatosPlanta::*m) {
    campos.push_back({nombre, [m](EntradaViga&, DatosPlanta& o) -> double& { return o.*m; }});
  };
  de_viga("luz", &EntradaViga::luz);
  de_viga("long_izq", &EntradaViga::long_izq);
  de_viga("long_der", &EntradaViga::long_der);
  de_viga("long_carga1", &EntradaViga::long_carga1);
  de_viga("long_carga2", &EntradaViga::long_carga2);
  de_viga("luz_forjado_izq", &EntradaViga::luz_forjado_izq);
  de_viga("luz_forjado_der", &EntradaViga::luz_forjado_der);
  de_viga("ancho", &EntradaViga::ancho);
  de_viga("canto", &EntradaViga::canto);
  de_viga("pilar_canto_izq", &EntradaViga::pilar_canto_izq);
  de_viga("pilar_canto_der", &EntradaViga::pilar_canto_der);
  de_viga("pilar_ancho_izq", &EntradaViga::pilar_ancho_izq);
  de_viga("pilar_ancho_der", &EntradaViga::pilar_ancho_der);
  de_viga("P1", &EntradaViga::P1);
  de_viga("q1", &EntradaViga::q1);
  de_viga("q2", &EntradaViga::q2);
  de_viga("q3", &EntradaViga::q3);
  de_viga("P2", &EntradaViga::P2);
  de_viga("P_voladizo_izq", &EntradaViga::P_voladizo_izq);
  de_viga("P_voladizo_der", &EntradaViga::P_voladizo_der);
  de_viga("M_apoyo_izq", &EntradaViga::M_apoyo_izq);
  de_viga("M_apoyo_der", &EntradaViga::M_apoyo_der);
  de_viga("fck", &EntradaViga::fck);
  de_viga("fyk", &EntradaViga::fyk);
  de_obra("peso_propio", &DatosPlanta::peso_propio);
  de_obra("concargas", &DatosPlanta::concargas);
  de_obra("sobrecarga", &DatosPlanta::sobrecarga);
  de_obra("tabiqueria", &DatosPlanta::tabiqueria);
  de_obra("coef_arido", &DatosPlanta::coef_arido);
  de_obra("coef_beta", &DatosPlanta::coef_beta);
  for (int i = 0; i < 11; ++i)
    for (double GrupoBarras::*m : {&GrupoBarras::num, &GrupoBarras::diametro})
      campos.push_back({"barras" + std::to_string(i),
                        [i, m](EntradaViga& e, DatosPlanta&) -> double& { return e.barras[i].*m; }});
  for (int z = 0; z < 3; ++z)
    for (double ZonaCercos::*m : {&ZonaCercos::num, &ZonaCercos::diametro, &ZonaCercos::separacion})
      campos.push_back({"cercos" + std::to_string(z),
                        [z, m](EntradaViga& e, DatosPlanta&) -> double& { return e.cercos[z].*m; }});
  for (int k = 1; k <= 10; ++k)
    campos.push_back({"escalones" + std::to_string(k),
                      [k](EntradaViga&, DatosPlanta& o) -> double& { return o.escalones[k]; }});

  const std::vector<std::pair<std::string, int EntradaViga::*>> opciones = {
      {"extremo_izq", &EntradaViga::extremo_izq},
      {"extremo_der", &EntradaViga::extremo_der},
      {"tramos_carga", &EntradaViga::tramos_carga},
      {"control", &EntradaViga::control},
      {"indice_recub", &EntradaViga::indice_recub},
      {"exposicion_general", &EntradaViga::exposicion_general},
      {"exposicion_especifica", &EntradaViga::exposicion_especifica},
      {"particion", &EntradaViga::particion}};

  // Three beams: the simple span; cantilevers at both ends with a
  // three-segment load, transverse bending and given moments; a two-segment
  // load on a continuous beam with a single bottom bar.
  std::vector<EntradaViga> vigas(3, VigaSimple());
  vigas[1].extremo_izq = vigas[1].extremo_der = kExtremoVoladizo;
  vigas[1].P_voladizo_izq = vigas[1].P_voladizo_der = 2.0;
  vigas[1].tramos_carga = 3;
  vigas[1].P1 = vigas[1].P2 = 1.0;
  vigas[1].q2 = 1.0;
  vigas[1].q3 = 1.5;
  vigas[1].flexion_transversal = true;
  vigas[1].momentos_dados = true;
  vigas[1].M_apoyo_izq = 3.0;
  vigas[1].M_apoyo_der = -1.0;
  vigas[2].extremo_izq = vigas[2].extremo_der = kExtremoContinuo;
  vigas[2].tramos_carga = 2;
  vigas[2].P1 = 2.0;
  vigas[2].q2 = 3.0;
  vigas[2].barras[kInfContinua] = {1, 20, true};
  vigas[2].barras[kInfRefuerzo].activa = false;

  const double extremos[] = {0.0, 1e-9, 1e-3, 0.5, 1e4, 1e6, -1.0, 1e7};
  const int indices[] = {-1, 0, 1, 2, 3, 9, 10};
  int calculados = 0, rechazados = 0;
  const auto comprueba = [&](const EntradaViga& e, const DatosPlanta& o, int ehe,
                             const std::string& que) {
    for (int u : {kSistemaSI, kSistemaTecnico}) {
      ResultadoMostrado r;
      try {
        r = Calc_viga(e, o, ehe, u);
      } catch (const AppError& err) {
        ADD_FAILURE() << que << ": error " << err.number() << " " << err.source();
        continue;
      }
      if (!r.calculado) {
        ++rechazados;
        EXPECT_FALSE(r.rechazo.empty()) << que;
        continue;
      }
      ++calculados;
      const double v[] = {r.CoefFlexion, r.CoefCortante, r.FlechaActiva, r.FlechaTotal,
                          r.AberturaVano, r.AberturaApoyoIzq, r.AberturaApoyoDer,
                          r.EsbeltezLimite, r.InerciaEquivalente, r.Decalaje,
                          r.VolIzq.FlechaActiva, r.VolDer.FlechaActiva, r.CoefCortVolIzq,
                          r.CoefCortVolDer, r.MomServVano};
      for (double x : v) EXPECT_TRUE(std::isfinite(x)) << que;
      for (double x : r.AbscBarras) EXPECT_TRUE(std::isfinite(x)) << que;
      for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(r.TxLv[i].find_first_of("ain"), std::string::npos) << que << " " << r.TxLv[i];
      EXPECT_EQ((r.TxtRes1 + r.TxtRes2 + r.TxtRes3).find_first_of("ain"), std::string::npos) << que;
    }
  };
  for (size_t n = 0; n < vigas.size(); ++n)
    for (int ehe : {1998, 2008}) {
      for (const auto& [nombre, campo] : campos)
        for (double x : extremos) {
          EntradaViga e = vigas[n];
          DatosPlanta o = PlantaVivienda();
          campo(e, o) = x;
          comprueba(e, o, ehe, nombre + " = " + std::to_string(x) + " viga " + std::to_string(n));
        }
      for (const auto& [nombre, opcion] : opciones)
        for (int x : indices) {
          EntradaViga e = vigas[n];
          e.*opcion = x;
          comprueba(e, PlantaVivienda(), ehe,
                    nombre + " = " + std::to_string(x) + " viga " + std::to_string(n));
        }
    }
  // Both outcomes occur: the sweep reaches the calculation, not only refusals.
  EXPECT_GT(calculados, 0);
  EXPECT_GT(rechazados, 0);
}
// The same beam described from its other end gives the same check, its
// ends' figures swapped (statics has no left and right): beams (b), (c)
// and (d) above, whose two ends differ (bars over each support, a
// cantilever against a continuous end, given moments 9 and 7, a column on
// one side only).
TEST_F(VigasCompletas, LaVigaEspejadaDaLaMismaComprobacion) {
  for (const prueba::Viga& v : {prueba::VigaB(), prueba::VigaC(), prueba::VigaD()}) {
    SCOPED_TRACE(v.ehe * 10 + v.unidades);
    const ResultadoViga a = Calc_viga(v.e, v.o, v.ehe, v.unidades);
    const ResultadoViga b = Calc_viga(prueba::VigaEspejada(v.e), v.o, v.ehe, v.unidades);
    ASSERT_TRUE(a.calculado && b.calculado);
    prueba::ComparaEspejo(a, b, RedondeaCoef);
  }
}

// Pushed down, the span bends by its loads' true line: the uniform load of
// the same simple moment understates loads towards the ends. Beam (c) with
// both ends simple, L 5.5, three stretches of 1 kN/m (0.1 t/m) and P1 = P2
// = 30 kN (3 t) at 0.5 m from each end. Per E Ie (t m3), at mid-span (the
// largest, by symmetry): the two loads P a (3 L2 - 4 a2)/24 = 3 x 0.5 x
// (90.75 - 1)/24 = 5.609375, the line 5 x 0.1 x 5.5^4/384 = 1.191488:
// 6.800863. The uniform equivalent of M0 = 3 x 0.5 + 0.1 x 5.5^2/8 =
// 1.878125, 5 M0 L2/48 = 5.918066, read 13 % short.
TEST_F(VigasCompletas, ASpanPushedDownBendsByItsLoadsTrueLine) {
  prueba::Viga v = prueba::VigaC();
  v.e.extremo_izq = v.e.extremo_der = kExtremoLibre;
  v.e.P_voladizo_izq = v.e.P_voladizo_der = 0.0;
  v.e.tramos_carga = 3;
  v.e.long_carga1 = 0.5, v.e.long_carga2 = 4.5;
  v.e.q1 = v.e.q2 = v.e.q3 = 1.0;
  v.e.P1 = v.e.P2 = 30.0;
  const ResultadoViga r = Calc_viga(v.e, v.o, v.ehe, v.unidades);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.FlechaElastica * r.ModuloHormigon * r.InerciaEquivalente, 6.800863, 1e-3);
}


}  // namespace

}  // namespace zv
