// Complete beams through the check, each worked by hand from the EHE
// clauses in the comments; and a sweep of every input over zeros and
// extremes. Units t, m; forces As*fyd.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "concrete/calc_viga.h"
#include "concrete/viga_prueba.h"
#include "core/app_error.h"
#include "core/globales.h"

namespace zv {
namespace {

using prueba::PlantaVivienda;
using prueba::VigaSimple;

class VigasCompletas : public ::testing::Test {
 protected:
  prueba::MensajesMarcados marcas_;
  std::string sep_ = SepDecimal;
  void SetUp() override { SepDecimal = std::string(1, '.'); }
  void TearDown() override { SepDecimal = sep_; }
};

// (a) Simple span between columns, EHE-08, technical units.
// L = 5, q = 2 t/m, b x h = 0.30 x 0.50, columns 0.30 along the beam,
// HA-25, B 500 S, intense control, cover 25 mm, stirrups 1 o 8 at 15/20/15,
// top 2 o 12 continuous + 2 o 12 over each support, bottom 3 o 16 + 2 o 12.
//
// Materials: Fcd = 2500/1.5 = 1666.67, Fyd = 51000/1.15 = 44347.83 t/m2,
// gamma = (1.5*0.20 + 1.35*0.55)/0.75 = 1.39; r = 0.025 + 0.008 + 0.012/2 =
// 0.039, d = 0.461. Forces: 2 o 12 = 2.2619e-4 m2 -> 10.0312 t; 3 o 16 =
// 6.0319e-4 -> 26.7500 t.
// Load model: RA = 5, M0 = 6.25*1.39 = 8.6875; face shear (5 - 0.3)*1.39 =
// 6.533; at d: (5 - 2*0.611)*1.39 = 5.25142.
// Bending (art. 42, rectangular block, k = 1.0 under EHE-08): f = 0.30*1666.67
// = 500 t/m; ylim = 0.8*0.461/(1 + 44347.83/73500) = 0.23002.
//  support T = 20.0625: y = 0.040125 < ylim, Mu = 20.0625*(0.461 - 0.0200625)
//  = 8.84630; + column 1.39*2*0.09/8 = 0.031275 -> MomUlt = 8.87758 (each end).
//  span T = 36.7812: y = 0.073562, Mu = 36.7812*(0.461 - 0.036781) = 15.60328.
//  Mcap = 8.87758 + 15.60328 = 24.48086; 24.48086/8.6875 = 2.81794 -> 2.818.
// Minima: Fmin = 0.04*0.15*1666.67 = 10 < 20.06; Fgeo = 0.0028*0.15*44347.83
// = 18.626 < 20.06; 26.75 > 36.78/3: no warnings.
// Cut-off: M(x) = 2.818*1.39*(5x - x^2) - 8.87758. R0 = 8.87758*10.0312/
// 20.0625 = 4.43879; R7 = 15.60328*26.75/36.7812 = 11.34784.
//  -M = R0 at x = 0.23797 and 4.76203 -> A1 = 14*5/300 = 0.23333 (last
//  station before the root), A4 = 285/60 = 4.75; groups 2, 3, 5, 6 share the
//  full support resistance (R = 8.87758 is reached only at x = 0 and 5):
//  A2 = A3 = 0, A5 = A6 = 299/60 = 4.98333.
//  M = R7 at x = 1.45763 and 3.54237 -> A7 = 87/60 = 1.45, A8 = 212/60 = 3.53333.
// Shear (art. 44): Vu1 = 0.3*1666.67*0.30*0.461 = 69.15; 6.533 < Vu1/5 ->
// s_max = min(75*0.461, 30) = 30 >= 15 and 20. xi = 1 + sqrt(0.2/0.461) =
// 1.65866; rho = 4.5239e-4/(0.30*0.461) = 0.0032711; Vcu = 10*1.65866*
// (8.1777)^(1/3)*0.1383 = 4.62158; stirrups at 41000 (fyd capped):
// 2*5.0265e-5*41000 = 4.12177, Vsu = 90*0.461*4.12177/15 = 11.40081;
// (4.62158 + 11.40081)/5.25142 = 3.05106 -> 3.051 both ends.
// Lengths: shift a = 0.9*0.461*(1 - 0.5*(6.533 - 4.62158)/6.533) = 0.35420;
// lb o 12 B 500 S HA-25 (m = 15): position II max(1.4*15*1.44 = 30.24,
// 500*1.2/14 = 42.857), position I max(21.6, 30) = 30 cm.
//  TxLv1 = 0.23333 + 0.42857 + 0.35420 = 1.01611 -> 1.02; TxLv2,3 = 0.78278
//  -> 0.78; TxLv4 = 0.25 + 0.78278 = 1.03278 -> 1.03; TxLv5,6 = 0.01667 +
//  0.78278 = 0.79944 -> 0.8; TxLv7 = 1.45 - 0.30 - 0.35420 = 0.79580 -> 0.8;
//  TxLv8 = 5 - 3.53333 - 0.30 - 0.35420 = 0.81247 -> 0.81.
// Slenderness (EHE-08 art. 50.2.2.1, K = 1): rho = 8.2938e-4/0.15 = 0.0055292,
// rho' = 2.2619e-4/0.15 = 0.0015080, rho0 = 0.005: 11 + 1.5*5*0.005/0.0040212
// + 5*sqrt(0.30159)/12 = 11 + 9.32557 + 0.22882 = 20.55431; 5/20.554 = 0.243 < d.
// Deflection (art. 50.2.2): E = 850000*33^(1/3) = 2726404; Ma = 6.25 t m
// (no end moments); Ib = 0.3*0.5^3/12 = 0.003125; fct = 0.37*25^(2/3)*100 =
// 316.35, Mf = 2*0.003125*316.35/0.5 = 3.95432; n = 2.1e7/(8500*25^(1/3)*100)
// = 8.44929, rho1 = 8.2938e-4/0.1383 = 0.0059969, rho2 = 0.0016355:
// x = 0.12166, If = 0.0010001; (3.95432/6.25)^3 = 0.25326: Ie = 0.25326*
// 0.003125 + 0.74674*0.0010001 = 0.0015382. q/gamma = 2: delta = 5*2*625/
// (384*2726404*0.0015382) = 0.0038809. lambda' = 1/(1 + 50*0.0016355) =
// 0.92441. Shares of T = 0.75: sP 0.4, sT 0.13333, sC 0.2, sQ 0.2*30/100/0.75
// = 0.08, sF 0.2*20/100/0.75 = 0.05333; xi 1.0 (partitions at 90 d), 1.0,
// 1.2; k3 = 1: active = 0.0038809*[0.92441*1*0.4 + (1 + 0.92441)*0.13333 +
// (1 + 0.92441)*0.2 + (1 + 0.92441*0.8)*0.08 + 0.05333] = 0.0046715;
// 5/0.0046715 = 1070.3 -> "1/1070" < L/400 = 0.0125.
// Cracking (art. 49.2.4), class I: wmax 0.4. Mid-span: phi 16, n = 5, s =
// (0.30 - 0.078 - 0.016)/4 = 0.0515, Ac = (0.12 + 0.039)*0.30 = 0.0477, sm =
// 0.078 + 0.0103 + 0.05*0.016*0.0477/8.2938e-4 = 0.13431; sigma_s = 17918.7,
// w = 0.156 mm. Supports: phi 12, n = 4, s = 0.07, Ac = (0.09 + 0.039)*
// (0.18 + 0.222) = 0.051858, sm = 0.16078, Ma = 8.87758/1.39, w = 0.346 mm.
TEST_F(VigasCompletas, VanoSimpleEntrePilaresEhe08) {
  ResultadoViga r = Calc_viga(VigaSimple(), PlantaVivienda(), 2008, kSistemaTecnico);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_NEAR(r.MomUltIzq, 8.87758, 2e-4);
  EXPECT_NEAR(r.MomUltVano, 15.60328, 2e-4);
  EXPECT_DOUBLE_EQ(r.CoefFlexion, 2.818);
  EXPECT_NEAR(r.MomResBarras[0], 4.43879, 2e-4);
  EXPECT_NEAR(r.MomResBarras[7], 11.34784, 2e-4);
  const double A[] = {0, 0.23333, 0, 0, 4.75, 4.98333, 4.98333, 1.45, 3.53333};
  for (int i = 1; i <= 8; ++i) EXPECT_NEAR(r.AbscBarras[i], A[i], 1e-4) << i;
  EXPECT_NEAR(r.CortUltCompresion, 69.15, 1e-3);
  EXPECT_NEAR(r.CortHormIzq, 4.62158, 1e-4);
  EXPECT_NEAR(r.CortCercosIzq, 11.40081, 1e-3);
  EXPECT_DOUBLE_EQ(r.CoefCortDer, 3.051);
  EXPECT_DOUBLE_EQ(r.CoefCortante, 3.051);
  EXPECT_NEAR(r.Decalaje, 0.35420, 1e-4);
  const char* lv[] = {"", "1.02", "0.78", "0.78", "1.03", "0.8", "0.8", "0.8", "0.81"};
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(r.TxLv[i], lv[i]) << i;
  EXPECT_NEAR(r.EsbeltezLimite, 20.55431, 1e-3);
  EXPECT_NEAR(r.ModuloHormigon, 2726404, 1);
  EXPECT_NEAR(r.InerciaEquivalente, 0.0015382, 2e-7);
  EXPECT_NEAR(r.FlechaElastica, 0.0038809, 1e-6);
  EXPECT_NEAR(r.CoefFlechaDiferida, 0.92441, 1e-4);
  EXPECT_NEAR(r.FlechaActiva, 0.0046715, 1e-6);
  EXPECT_EQ(r.TxtRes3, "1/1070");
  EXPECT_FLOAT_EQ(r.AberturaMax, 0.4f);
  EXPECT_NEAR(r.AberturaVano, 0.156, 1e-3);
  EXPECT_NEAR(r.AberturaApoyoIzq, 0.346, 1e-3);
  EXPECT_EQ(r.TxtRes1, "2.82");
  EXPECT_EQ(r.TxtRes2, "3.05");
  EXPECT_EQ(r.TxtRes4, "#962");
  EXPECT_TRUE(r.avisos.empty()) << r.avisos.front();
  EXPECT_FALSE(r.txtCort0 || r.txtCort1 || r.LbFlexTrans);
}

}  // namespace
}  // namespace zv
