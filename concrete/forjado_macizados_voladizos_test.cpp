// Hand cases of the one-way floors' joist section beside a solid zone, the
// cantilevers' tip deflections and a data sheet holding the joist's own
// stiffness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>

#include "concrete/calc_forjado.h"
#include "concrete/calc_forjado_situ.h"
#include "concrete/forjado_prueba.h"
#include "concrete/forjado_textos.h"
#include "core/mensajes.h"

namespace zv::forjado {
namespace {

bool Avisa(const ResultadoForjado& r, int n) {
  return std::any_of(r.avisos.begin(), r.avisos.end(), [n](const Aviso& a) { return a.msg == n; });
}

// Floor (a) over 4.20 m without partitions, per joist G 0.41 (0.21 +
// 0.20) and Q 0.57 (0.50 + 0.07) t/m: q = 1.5 x 0.41 + 1.6 x 0.57 = 1.527
// t/m; bottom 2 bars 12 + 2 bars 12 (4.5239 cm2) at 30 + 6 mm, d 0.264;
// a lattice of 1 bar 6 every 50 cm at 60 degrees.
EntradaForjado ForjadoMacizado() {
  EntradaForjado e = ForjadoA();
  e.luz = 4.2;
  e.tipo_tabiqueria = kSinTabiqueria;
  e.ppro = 0.21, e.conc = 0.20, e.sobr = 0.50, e.stab = 0.07;
  e.coef_may_ponderado = 1.527 / 0.98;
  e.inferior = {GrupoBarras{true, 2, 12}, GrupoBarras{true, 2, 12}, GrupoBarras{}};
  e.sep_cercos = 50;
  e.recub_nominal = 0.03, e.recub = 0.036;
  return e;
}

// The joist's first section lies at d from the support's face, or at the
// solid zone's end where the zone reaches beyond d (the zone's end is no
// support: no second d beyond it).
//   Face shear 1.527 (2.10 - 0.15) = 2.97765 t; at d 1.527 x 1.686 =
//   2.574522 t.
//   EHE-98 art. 44.2.3.2.2: xi = 1 + sqrt(200/264) = 1.870388, rho =
//   4.5239/(10 x 26.4) = 0.017136, (100 rho fck)^(1/3) = 42.840^(1/3) =
//   3.49924: Vcu = 0.10 x 1.870388 x 3.49924 N/mm2 x 0.10 x 0.264 m2 =
//   1.72784 t. Lattice: pi 0.003^2 x 40000 = 1.130973 t every 0.50 m, 0.9
//   x 0.264 x 2.261947 x (sin 60 + cos 60) = 0.734151 t. Vu2 = 2.461991 t.
//   No zone, or one of 15 or 25 cm (< d): 2.461991/2.574522 = 0.956291,
//   Msg 41, no 914/915. 40 cm: 1.527 x (1.95 - 0.40) = 2.36685, 1.040197,
//   Msg 914 and 915. 30 cm: 1.527 x 1.65 = 2.51955 > 2.461991 fails too,
//   and the coefficient stays the section at d's, 0.956291.
TEST(ForjadoMacizado, PrimeraSeccionDeLaViguetaAlFinalDelMacizadoOADeCanto) {
  struct Caso {
    double zona;  // cm, both ends; 0 none
    double coef;
    bool pasa;
  };
  for (const Caso& c : {Caso{0, 0.956291, false}, Caso{15, 0.956291, false},
                        Caso{25, 0.956291, false}, Caso{30, 0.956291, false},
                        Caso{40, 1.040197, true}}) {
    SCOPED_TRACE(c.zona);
    EntradaForjado e = ForjadoMacizado();
    e.macizado_izq = e.macizado_der = c.zona > 0;
    e.long_macizado_izq = e.long_macizado_der = c.zona;
    const ResultadoForjado r = CalcForjado(e);
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(r.VdCantoIzq, 2.574522, 1e-5);
    EXPECT_NEAR(r.CoefCortante, c.coef, 2e-4);
    EXPECT_EQ(Avisa(r, 41), !c.pasa);
    EXPECT_EQ(Avisa(r, 914), c.pasa);
    EXPECT_EQ(Avisa(r, 915), c.pasa);
  }
}

// The zone stepped across d, shorter by 1 cm each run: "Corte" never rises
// as the zone shrinks, and every zone shorter than d reads the joist
// without zones.
TEST(ForjadoMacizado, LaZonaQueSeAcortaNuncaSubeElCortante) {
  EntradaForjado e = ForjadoMacizado();
  const double sin_zona = CalcForjado(e).CoefCortante;
  double antes = std::numeric_limits<double>::infinity();
  for (int zona = 60; zona >= 1; --zona) {
    e.macizado_izq = e.macizado_der = true;
    e.long_macizado_izq = e.long_macizado_der = zona;
    const ResultadoForjado r = CalcForjado(e);
    ASSERT_TRUE(r.calculado) << zona;
    EXPECT_LE(r.CoefCortante, antes + 1e-12) << zona;
    if (zona < 26.4) {
      EXPECT_DOUBLE_EQ(r.CoefCortante, sin_zona) << zona;
    }
    antes = r.CoefCortante;
  }
}

// Rib (a) (EHE-08, 12/70/15+5, L 4.50, supports 0.30, no shear
// reinforcement) with the use load 0.235 t/m: q = 1.35 x 0.245 + 1.5 x
// 0.305 = 0.78825 t/m. Its left end at the depth of its two 12s, d 0.169:
// at d 0.78825 x (2.25 - 0.15 - 0.169) = 1.522111 t. EHE-08 art.
// 44.2.3.2.1.2 with the end's bars: xi = min(2, 1 + sqrt(200/169)) = 2,
// rho = 2.2619/(12 x 16.9) = 0.011153, (100 x 0.011153 x 25)^(1/3) =
// 3.03236: 0.18/1.5 x 2 x 3.03236 = 0.727766 N/mm2 (Vmin 0.05 x 2^1.5 x 5
// = 0.707107 below it) x 0.12 x 0.169 = 1.475897 t. At d 0.969634, Msg
// 41; a 15 cm zone ends before d: the same. 40 cm: 0.78825 x (2.10 -
// 0.40) = 1.340025, 1.101395, Msg 914 and 915.
TEST(ForjadoMacizado, NervioConSuPrimeraSeccionADeCanto) {
  for (double zona : {0.0, 15.0, 40.0}) {
    SCOPED_TRACE(zona);
    EntradaForjadoSitu e = NervioA();
    e.sobr = 0.235;
    e.coef_may_ponderado = 0.78825 / 0.55;
    e.macizado_izq = e.macizado_der = zona > 0;
    e.long_macizado_izq = e.long_macizado_der = zona;
    const ResultadoForjadoSitu r = CalcForjadoSitu(e);
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(r.VdCantoIzq, 1.522111, 1e-5);
    EXPECT_NEAR(r.VcuIzq, 1.475897, 5e-5);
    const bool pasa = zona > 16.9;
    EXPECT_NEAR(r.CoefCortante, pasa ? 1.101395 : 0.969634, 1e-4);
    EXPECT_EQ(Avisa(r, 41), !pasa);
    EXPECT_EQ(Avisa(r, 914), pasa);
    EXPECT_EQ(Avisa(r, 915), pasa);
  }
}

// Floor (a), isolated span 5.00, partitions, use A (30/20), with a left
// cantilever of 2.00 m and 0.8 t at its tip; top 2 bars 16 + 1 bar 16
// (6.0319 cm2 at 30 + 8 mm), bottom 1 bar 12 + 2 bars 12 (3.3929 cm2 at
// 30 + 6 mm). E = 850000 x 25^(1/3) = 2485415 t/m2; the bars at 200 000,
// n = 2.0e7/2485415 = 8.04695.
//   The root, a T-section in hogging: the gross section with (n - 1) As,
//   centroid 0.090675 from the flange's face, Ib 5.49852e-4 m4; fct
//   316.3456 t/m2, Mf = 316.3456 x 5.49852e-4/0.090675 = 1.91831 t m; the
//   cracked web (0.10 wide, compressed from below, d 0.262, d' 0.036): x
//   0.106235, If 1.71201e-4 (core/flecha_test.cpp). Service moment 0.49 x
//   2^2/2 + 0.8 x 2 = 2.58 t m, (1.91831/2.58)^3 = 0.411054: Ie 3.26847e-4,
//   E I 812.350.
//   The span, its service moment without the tip load (of unknown nature,
//   it relieves the span by nothing): 1.53125 - (0.28 x 2^2/2 = 0.56)/2 =
//   1.25125 against its Mf 0.84482 (Ib 5.46977e-4; x 0.041647 in the
//   flange, If 1.51841e-4, as below): (0.84482/1.25125)^3 = 0.307794, Ie
//   1.51841e-4 + 3.95136e-4 x 0.307794 = 2.73462e-4, E I 679.665 (the
//   tip's relief, 1.53125 - 2.16/2 = 0.45 below Mf, read it uncracked, E I
//   1359.464, and the tip half as deep).
//   Each load's tip, c^4 w/8 + P c^3/3 over E I root plus 2 x (w c^2/2 L/3
//   + P c L/3 - g L^3/24) over E I span, the span's g its self-weight and
//   finishes only: self-weight 0.21 (0.42/812.350 - 2 x (1.09375 - 0.7)/
//   679.665 = 0.517019e-3 - 1.158659e-3 =) -0.641640e-3, finishes and tip
//   (2.273333/812.350 + 5.070833/679.665) 10.259244e-3, partitions 0.07
//   (0.14/812.350 + 0.466667/679.665) 0.858952e-3, use 0.14 1.717904e-3 m.
//   lambda = 1/(1 + 50 x 3.3929/(10 x 26.2)) = 0.606979.
//   Active (EHE art. 50.2.2.3 with the stages 0.5/0.7/0.8/1.0, 30/20):
//   the whole use load at once, its psi2 0.3 creeping: 0.789073 x
//   (-0.641640) + 1.789073 x 0.858952 + 1.728375 x 10.259244 + (1 +
//   0.606979 x 0.3) x 1.717904 = 20.7930e-3 m = 2.0793 cm > 2 x 2.00/400 =
//   1.00 cm: Msg 1927, "Vale canto" NO. Quasi-permanent
//   1.910469 x (-0.64164) + 1.789073 x 0.85895 + 1.728375 x 10.25924 +
//   1.606979 x 0.3 x 1.71790 = 1.8871 cm > 2 x 2.00/300 = 1.3333 cm.
// The same cantilever 0.50 m long, no tip load, top 2 bars 12 at 0.036
// (root uncracked, Ib 5.42531e-4, E I 1348.414; lambda = 1/(1 + 50 x
// 3.3929/(10 x 26.4)) = 0.608793): the span now cracks, Ma = 0.49 x 25/8
// - 0.28 x 0.125/2 = 1.51375 against its Mf 0.84482 (Ib 5.46977e-4; x
// 0.041647 in the flange, If 1.51841e-4): (0.84482/1.51375)^3 = 0.173830,
// Ie 2.20527e-4, E I 548.101. Its permanent load turns the tip up: self-
// weight -0.956635e-3, finishes -0.318878e-3 m; the use load on the span
// alone lifts it further, partitions -0.332587e-3, use -0.665175e-3:
// active 0.791431 x -0.956635 + 1.791431 x -0.332587 + 1.730552 x
// -0.318878 + 1.182638 x -0.665175 = -0.26914 cm (-0.25964 at 210 000),
// beyond 2 x 0.50/400 = 0.25 cm: Msg 1927; quasi-permanent (1.913190 x
// self-weight, 0.482638 x use) -0.32989 cm, within 2 x 0.50/300 = 0.333 cm.
TEST(ForjadoVoladizo, FlechaEnLaPuntaDelVoladizo) {
  EntradaForjado e = ForjadoA();
  e.recub_nominal = 0.03, e.recub = 0.038;
  e.voladizo_izq = true, e.long_voladizo_izq = 2.0, e.P_voladizo_izq = 0.8;
  e.sup_izq = {GrupoBarras{true, 2, 16}, GrupoBarras{true, 1, 16}};
  e.inferior = {GrupoBarras{true, 1, 12}, GrupoBarras{true, 2, 12}, GrupoBarras{}};
  ResultadoForjado r = CalcForjado(e);
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  const FlechaVoladizoForjado& v = r.FlechaVueloIzq;
  ASSERT_TRUE(v.hay);
  EXPECT_FALSE(r.FlechaVueloDer.hay);
  EXPECT_NEAR(v.Ie, 3.26847e-4, 2e-8);
  EXPECT_NEAR(v.lambda, 0.606979, 1e-6);
  EXPECT_NEAR(v.activa, 0.0207930, 2e-6);
  EXPECT_NEAR(v.casi_permanente, 0.0188709, 2e-6);
  EXPECT_NEAR(v.limite_activa, 0.01, 1e-12);
  EXPECT_NEAR(v.limite_casi, 4.0 / 300.0, 1e-12);
  EXPECT_TRUE(v.activa_excede);
  EXPECT_TRUE(v.casi_excede);
  EXPECT_TRUE(Avisa(r, kAvisoFlechaVueloIzq));
  EXPECT_FALSE(r.canto_suficiente);
  EXPECT_EQ(TextosResultadoForj(r).TxtRes4, Msg(27));
  EXPECT_NEAR(*CoefPuntasVoladizo(r), 0.01 / 0.0207930, 2e-4);

  e.long_voladizo_izq = 0.5, e.P_voladizo_izq = 0;
  e.sup_izq = {GrupoBarras{true, 2, 12}, GrupoBarras{false, 1, 12}};
  r = CalcForjado(e);
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  EXPECT_NEAR(r.FlechaVueloIzq.activa, -0.0026914, 5e-7);
  EXPECT_NEAR(r.FlechaVueloIzq.casi_permanente, -0.0032989, 5e-7);
  EXPECT_TRUE(r.FlechaVueloIzq.Excede());
  EXPECT_TRUE(Avisa(r, kAvisoFlechaVueloIzq));

  // A downward tip load, its nature not asked, may be absent under the
  // rise (CTE DB SE table 4.1): the rise above stands whatever the tip
  // (the root stays uncracked: 0.1 x 0.5 = 0.05 t m more is far below its
  // Mf; the span's Ma never takes the tip), while the drop it adds stays
  // below it. Taken as sure, 0.1 t held the tip down by its own P c^3/(3
  // E Ib) and its root's turn, in the finishes' share.
  for (double P : {0.05, 0.1}) {
    SCOPED_TRACE(P);
    e.P_voladizo_izq = P;
    r = CalcForjado(e);
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(r.FlechaVueloIzq.activa, -0.0026914, 5e-7);
    EXPECT_NEAR(r.FlechaVueloIzq.casi_permanente, -0.0032989, 5e-7);
  }
}

// The rib of the same section (10/70/25+5, no shear reinforcement), its
// modulus of fck + 8 (EHE art. 39.6): E = 850000 x 33^(1/3) = 2726404
// t/m2; the bars at 200 000, n = 2.0e7/2726404 = 7.33567. Root (as the
// floor's above) Ib 5.41406e-4, Mf 1.89494, x 0.103368, If 1.59458e-4,
// (1.89494/2.58)^3 = 0.396210, Ie 3.10790e-4, E I 847.339. The rib's span
// is its web's rectangle (0.10 x 0.30, Ib 2.25e-4, Mf = 2 x 316.3456 x
// 2.25e-4/0.30 = 0.47452), its Ma without the tip load (of unknown nature)
// 1.53125 - 0.56/2 = 1.25125 (never below 0.4 M0s = 0.6125, where the
// tip's relief held it): n rho = 7.33567 x 3.3929e-4/0.0264 = 0.094277, x
// = 0.264 x 0.094277 x (sqrt(1 + 2/0.094277) - 1) = 0.092418, If = n As
// (d - x)(d - x/3) = 9.95864e-5, (0.47452/1.25125)^3 = 0.054542, Ie
// 9.95864e-5 + 1.254136e-4 x 0.054542 = 1.06427e-4, E I 290.162.
// Tips (as the floor's above): self-weight 0.42/847.339 - 0.7875/290.162 =
// -2.218330e-3, finishes and tip 20.158766e-3, partitions 1.773519e-3, use
// 3.547038e-3: with lambda 0.606979 as above, active 0.789073 x -2.218330
// + 1.789073 x 1.773519 + 1.728375 x 20.158766 + 1.182094 x 3.547038 =
// 4.0457 cm > 1.00 cm (Msg 1927; 2.9131 with the tip's relief of the
// span), quasi-permanent 3.5487 cm > 1.333 cm. The 0.50 m cantilever beside a
// span of 3.50 (Ma 0.49 x 3.5^2/8 - 0.0175 = 0.73281, (0.47452/0.73281)^3
// = 0.271507, Ie 1.33637e-4, E I 364.349; root uncracked, Ib 5.34923e-4,
// E I 1458.416): permanent -0.471679e-3 and -0.157226e-3, the use load on
// the span alone -0.171610e-3 and -0.343221e-3: with lambda 0.608793,
// -0.13587 cm and -0.16476 cm, passing.
TEST(ForjadoVoladizo, FlechaEnLaPuntaDelVoladizoDelNervio) {
  EntradaForjadoSitu e = NervioA();
  e.ancho_vigueta = 10, e.canto = 30, e.capa = 5, e.intereje = 70;
  e.luz = 5.0;
  e.ppro = 0.21, e.conc = 0.07, e.sobr = 0.14, e.stab = 0.07;
  e.ehe = 1998;
  e.gamma_g = 1.5, e.gamma_q = 1.6;
  e.coef_may_ponderado = 0.756 / 0.49;
  e.recub_nominal = 0.03, e.recub = 0.038;
  e.voladizo_izq = true, e.long_voladizo_izq = 2.0, e.P_voladizo_izq = 0.8;
  e.sup_izq = {GrupoBarras{true, 2, 16}, GrupoBarras{true, 1, 16}};
  e.inferior = {GrupoBarras{true, 1, 12}, GrupoBarras{true, 2, 12}, GrupoBarras{}};
  ResultadoForjadoSitu r = CalcForjadoSitu(e);
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  EXPECT_NEAR(r.FlechaVueloIzq.Ie, 3.10790e-4, 2e-8);
  EXPECT_NEAR(r.FlechaVueloIzq.activa, 0.0404574, 5e-6);
  EXPECT_NEAR(r.FlechaVueloIzq.casi_permanente, 0.0354868, 5e-6);
  EXPECT_TRUE(r.FlechaVueloIzq.activa_excede);
  EXPECT_TRUE(r.FlechaVueloIzq.casi_excede);
  EXPECT_TRUE(Avisa(r, kAvisoFlechaVueloIzq));
  EXPECT_FALSE(r.canto_suficiente);

  e.long_voladizo_izq = 0.5, e.P_voladizo_izq = 0;
  e.luz = 3.5;
  e.sup_izq = {GrupoBarras{true, 2, 12}, GrupoBarras{false, 1, 12}};
  r = CalcForjadoSitu(e);
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  EXPECT_NEAR(r.FlechaVueloIzq.activa, -0.0013587, 5e-7);
  EXPECT_NEAR(r.FlechaVueloIzq.casi_permanente, -0.0016476, 5e-7);
  EXPECT_FALSE(r.FlechaVueloIzq.Excede());
  EXPECT_FALSE(Avisa(r, kAvisoFlechaVueloIzq));
}

// A data sheet holding the section's own stiffness: floor (a) over 5.20 m
// with partitions, 2 bars 12 below (bars at 200 000: n = 2.0e7/2485415 =
// 8.04695, n As = 8.04695 x 2.2619e-4 = 1.82019e-3 at 0.036), E 2485415
// t/m2. The typed section's gross homogenised inertia (the T-section with
// n As): centroid 0.207303 above the bottom, Ib 5.20658e-4 m4; fct
// 316.3456, Mf = 316.3456 x 5.20658e-4/0.207303 = 0.79453 t m; cracked with
// the axis in the flange, x 0.034544, If 1.05451e-4. Ma = 0.49 x 5.2^2/8 =
// 1.6562: (0.79453/1.6562)^3 = 0.110406, Ie 1.51292e-4, E I 376.023;
// 5 L^4/(384 E I) = 0.0253185 m per t/m; active with the use load's
// frequent share 1.3 x 0.21 + 2.3 x 0.07 + 2.2 x 0.07 + (0.6 + 0.2) x 0.14
// = 0.273 + 0.161 + 0.154 + 0.112 = 0.700 t/m of it (0.7005 before, a slip):
// 1.7723 cm, and the whole use load at once adds (1 - psi1) 0.14 = 0.07
// t/m: 0.07 x 0.0253185 = 0.17723 cm, 1.9495 cm, 5.20/0.019495 = 266.7:
// 1/266 > 5.20/400 = 1.30 cm, Msg 291.
// The sheet E Ih 18486, E Ifis 3744 m2 kN/m, Mo' 11.35 m kN/m holds those
// figures per metre: 0.70 x 18486/2485415/10 = 5.20645e-4, If 1.05447e-4,
// Mf 0.7945: Ie 1.51282e-4, 0.77 x 0.0253201 = 1.9496 cm, 1/266, Msg 291. Against the steel of
// its moment alone (11.0 m kN/m: 0.77 t m/0.264/43478.26 = 0.671 cm2) the
// section's inertia fell to 4.83e-4, 8 % below, and refused it. A sheet
// 6 % above the section is refused, naming TXFrig.
TEST(ForjadoFicha, FichaConLaRigidezPropiaDeLaSeccion) {
  EntradaForjado e = ForjadoA();
  e.luz = 5.2;
  const ResultadoForjado barras = CalcForjado(e);
  ASSERT_TRUE(barras.calculado);
  EXPECT_NEAR(barras.InerciaBruta, 5.20658e-4, 5e-9);
  EXPECT_NEAR(barras.FlechaActiva, 0.019495, 2e-6);
  e.ficha = true;
  e.txf_mom_ult = 11.0, e.txf_cort3 = 20, e.txf_ras = 50;
  e.txf_rig = 18486, e.txf_rigfis = 3744, e.txf_mop = 11.35;
  const ResultadoForjado ficha = CalcForjado(e);
  ASSERT_TRUE(ficha.calculado) << ficha.rechazo.msg;
  EXPECT_NEAR(ficha.InerciaBruta, 5.20645e-4, 5e-9);
  EXPECT_NEAR(ficha.FlechaActiva, 0.019496, 2e-6);
  EXPECT_EQ(TextosResultadoForj(ficha).TxtRes3, "1/266");
  EXPECT_TRUE(Avisa(ficha, 291));
  EXPECT_TRUE(Avisa(barras, 291));
  e.txf_rig = 1.06 * barras.InerciaBruta * ficha.Modulo * 10.0 / 0.70;
  const ResultadoForjado mala = CalcForjado(e);
  EXPECT_FALSE(mala.calculado);
  EXPECT_EQ(mala.rechazo.msg, kRechazoFichaRigidez);
  EXPECT_NE(TextoRechazoForjado(mala.rechazo).find("TXFrig"), std::string::npos);
}


// The joist's first section against the statics of its span, carried from
// the axis by the line load. The floor above (q 1.527, supports 0.30, d
// 0.264 at its simple ends): no zone or a 15 cm one (< d) at 0.15 + 0.264
// = 0.414 from the axis, 1.527 x (2.10 - 0.414) = 2.574522 t; a 40 cm zone
// at 0.55, 1.527 x 1.55 = 2.36685 t. Taking the zone beyond d (0.814 from
// the axis, 1.963722) or a zone shorter than d from the shear at d (2.574522
// - 1.527 x 0.15 = 2.345472) reads the joist below its statics.
// Spans of 5.00 under the use load 1 t/m alone (design), supports of no
// width, d 0.25: an interior span (situation 4) takes the worst of 3 to 5
// spans at its left support, 0.6027 q L = 3.013393 (four spans, M_B = 27/224
// q L2, M_C = q L2/56: 2.5 + (3.013393 - 0.446429)/5), at d 2.763393; a
// fixed end's X at both ends read 2.50 - 0.25 = 2.25. An end span
// (situation 2) at its free end: 2.5 less what its continuous end holds,
// its bars' 0.5 t m (below the elastic q L2/8 = 3.125): 2.5 - 0.1 - 0.25 =
// 2.15; crediting the elastic 1.25 beyond its bars read 2.5 - 0.25 - 0.25
// = 2.00.
TEST(ForjadoMacizado, PrimeraSeccionDentroDeLaEstatica) {
  for (double zona : {0.0, 15.0, 40.0}) {
    SCOPED_TRACE(zona);
    EntradaForjado e = ForjadoMacizado();
    e.macizado_izq = e.macizado_der = zona > 0;
    e.long_macizado_izq = e.long_macizado_der = zona;
    ResultadoForjado r = CalcForjado(e);
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(r.VdPrimeraIzq, zona > 26.4 ? 2.36685 : 2.574522, 1e-5);
    const CarasTecleadasForjado caras = CarasTecleadas(e, 0.0);
    EXPECT_EQ(CotaPrimeraSeccionForjado(e, r, caras).value_or(""), "");
    r.VdPrimeraIzq = zona > 26.4 ? 1.963722 : 2.345472;
    EXPECT_TRUE(CotaPrimeraSeccionForjado(e, r, caras).has_value());
    if (zona > 26.4) continue;
    // A window that took its section at the whole depth, d 0.30 with no
    // cover, and reported that depth: 0.45 from the axis, 1.527 x 1.65 =
    // 2.51955 t. The typed floor's d, 0.30 - 0.03 - 0.012/2 = 0.264,
    // places the bound's section at 0.414: 2.574522 x 0.995 = 2.56165 above
    // it. A bound that took the window's own d met its figure exactly.
    r.dCortanteIzq = 0.30, r.VdPrimeraIzq = 2.51955;
    EXPECT_TRUE(CotaPrimeraSeccionForjado(e, r, caras).has_value());
  }
  // A window reading its own span's load light, 0.9 for the typed 1.0
  // t/m, and its section with it: the interior span's 2.53 is named by the
  // typed load's 2.763393 (x 0.995 = 2.749576); read with the window's 0.9
  // (four spans, this second, use on 1, 2 and 4: M_B 2.890625, M_C 0.3125
  // by 4 M_B + M_C = 11.875, M_B + 3.75 M_C = 4.0625) the bound took 2.25 +
  // 2.578125/5 - 0.9 x 0.25 = 2.540625 and passed it.
  struct Caso {
    int tt;
    double MuDer, ventana;
    bool fuera;
    double q_ventana = 1.0;
  };
  // The typed floor: the span and its neighbours under the use load 1
  // t/m, design, alone.
  EntradaForjado uso;
  uso.luz = 5.0, uso.sobr = 1.0, uso.gamma_q = 1.0;
  for (const Caso& c : {Caso{4, 4.0, 2.763393, false}, Caso{4, 4.0, 2.74, true},
                        Caso{4, 4.0, 2.25, true}, Caso{2, 0.5, 2.15, false},
                        Caso{2, 0.5, 2.00, true}, Caso{4, 4.0, 2.53, true, 0.9}}) {
    SCOPED_TRACE(std::to_string(c.tt) + " " + std::to_string(c.ventana));
    uso.tipo_tramo = c.tt;
    ResultadoForjado r;
    r.calculado = true;
    r.TipoTramo = c.tt, r.L = 5.0, r.q = c.q_ventana, r.qVecino = 1.0;
    r.MuApoyoIzq = 4.0, r.MuApoyoDer = c.MuDer;
    r.VdPrimeraIzq = c.ventana, r.VdPrimeraDer = 10.0;
    // Depth 0.30, cover 0.05, no bar known: d 0.25 at both ends.
    EXPECT_EQ(CotaPrimeraSeccionForjado(uso, r, CarasTecleadasForjado{0.30, 0.05}).has_value(), c.fuera);
  }
}

// A cantilever's tip under a unit line load over the floor, E I 1000 t m2
// at its root and in the span, c 1.50 beside a span of 5.00: clamped
// c4/8/EI = 5.0625/8000 = 0.6328125 mm; the root's moment c2/2 = 1.125.
// Far end simple: (1.125 x 5/3 - 125/24)/1000 = -3.333333e-3 rad, the tip
// 0.6328125 - 1.5 x 3.333333 = -4.3671875 mm; a far cantilever of 1.00
// (0.5 t m) adds 0.5 x 5/6/1000 x 1.5 = 0.625 mm: -3.7421875 mm. Far end
// continuous, the more downward of simple and fixed: fixed (1.125 x 5/4 -
// 125/48)/1000 = -1.1979167e-3, the tip -1.1640625 mm. The root's moment
// left out read -7.1796875 mm; the simple end taken where it is
// continuous, the far cantilever left out: the tip lifted too much.
// Beside a continuous far end a cantilever's root turns as the continuous
// joist turns it (the neighbour as long as the span; of 2 to 5 spans the
// two-span joist hogs B most, the root carried over at -1/4), not between
// "free" and "clamped". L 5, cantilever 2.5, 2 t/m, EI 1: M_A = 6.25, own
// 2.5^4 x 2/8 = 9.765625.
//   Self-weight, every span loaded: M_B = 2 x 25/8 - 6.25/4 = 4.6875,
//   theta 6.25 x 5/3 + 4.6875 x 5/6 - 2 x 125/24 = 3.90625, tip 9.765625 +
//   2.5 x 3.90625 = 19.53125 (the clamped bound read 16.276042).
//   Use load on the cantilever and the neighbour, the span bare: 4 x 5 M_B
//   = 2 x 125/4 - 6.25 x 5, M_B = 1.5625 (a fixed end beyond: 3.5 M_B = 0,
//   less), theta 10.416667 + 1.302083 = 11.71875, tip 39.0625 (35.807292).
TEST(ForjadoVoladizo, PuntaJuntoAUnApoyoContinuoGiraComoLaViguetaContinua) {
  EntradaForjado e = ForjadoA();
  e.ppro = 2.0, e.conc = 0.0, e.stab = 0.0, e.sobr = 2.0;
  const FlechasCarga f = FlechasPuntaVoladizo(e, 2.5, 0.0, 5.0, 1.0, 1.0, MomentosCarga{}, true, false);
  EXPECT_NEAR(f.ppro, 19.53125, 1e-9);
  EXPECT_NEAR(f.sobr, 39.0625, 1e-9);
}

// The tip lifted (the use loads on the span alone) beside a continuous far
// end: the root turns as the continuous joist turns it, never between a
// free and a clamped far end. Floor (a) as a heavy roof, span 5.00 with
// its right end continuous, a 1.50 cantilever, no tip load; per unit load,
// M = 1.5^2/2 = 1.125, w L3/24 = 5.208333, the three-moment equation over
// 2 to 5 equal spans (the far support B hogging positive):
//   every span loaded, M_B = L2 (1/8, 1/10, 3/28, 2/19) + M (-1/4, -1/3.75,
//   -15/56, -56/209) = 2.84375, 2.2, 2.377232, 2.330144; E I theta = M L/3
//   + M_B L/6 - 5.208333 = -0.963542, -1.5, -1.352307, -1.391547;
//   the span loaded alone, the neighbour bare, the spans beyond by turns:
//   M_B = L2 (1/16, 1/20, 3/56, 1/19), E I theta = M_B L/6 - 5.208333 =
//   -3.90625, -4.166667, -4.092262, -4.111842;
// three spans lift it most in both. The tip per unit load: permanent
// 1.5^4/8/(E Ie_root) + 1.5 x (-1.5)/(E Ie), use 1.5 x (-4.166667)/(E Ie).
// The floor's stages (0, 10, 30, 40, 60, 30, 20, 0.5, 0.7, 0.8, 1.0), k3 1:
// active 1.3 mu ppro + (1.2 mu + 1) conc + (1.3 mu + 1) stab + (1 + 0.3
// mu) sobr; quasi-permanent (1 + 1.5 mu) ppro + (1 + 1.2 mu) conc + (1 +
// 1.3 mu) stab + 0.3 (1 + mu) sobr. A free/clamped range read the
// permanent loads at the clamped bound (E I theta 1.125 x 5/4 - 5.208333
// + 2.604167 = -1.197917) and the use loads at the free one (-5.208333):
// with the use load small the clamped bound held the tip down and the
// rise was understated.
TEST(ForjadoVoladizo, LaSubidaGiraComoLaViguetaContinuaQueMenosFlectaElApoyo) {
  EntradaForjado e = ForjadoA();
  e.tipo_tramo = 2;
  e.ppro = 0.35, e.conc = 0.14, e.stab = 0.0, e.sobr = 0.07;
  e.recub_nominal = 0.03, e.recub = 0.038;
  e.voladizo_izq = true, e.long_voladizo_izq = 1.5, e.P_voladizo_izq = 0.0;
  e.sup_izq = {GrupoBarras{true, 2, 16}, GrupoBarras{true, 1, 16}};
  const ResultadoForjado r = CalcForjado(e);
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  const FlechaVoladizoForjado& v = r.FlechaVueloIzq;
  ASSERT_TRUE(v.hay);
  const double EI = r.Modulo * r.InerciaEfectiva, EIr = r.Modulo * v.Ie, mu = v.lambda;
  const double T = 1.5 * 1.5 * 1.5 * 1.5 / 8.0 / EIr + 1.5 * -1.5 / EI;
  const double U = 1.5 * -4.166667 / EI;
  EXPECT_NEAR(v.activa, (1.3 * mu * 0.35 + (1.2 * mu + 1.0) * 0.14) * T + (1.0 + 0.3 * mu) * 0.07 * U,
              1e-8);
  EXPECT_NEAR(v.casi_permanente,
              ((1.0 + 1.5 * mu) * 0.35 + (1.0 + 1.2 * mu) * 0.14) * T + 0.3 * (1.0 + mu) * 0.07 * U,
              1e-8);
  // Per t/m the same joist: the self-check's three spans hold it.
  EXPECT_NEAR(v.sube_permanente_unitaria, T, 1e-9);
  EXPECT_NEAR(v.sube_uso_unitaria, U, 1e-9);
  EXPECT_EQ(CotaPuntaVoladizoForjado(r).value_or(""), "");
}

TEST(ForjadoVoladizo, PuntaDentroDeSuEstatica) {
  struct Caso {
    int tt;
    double otro, ventana_mm;
    bool fuera;
  };
  for (const Caso& c :
       {Caso{1, 0.0, -4.3671875, false}, Caso{1, 0.0, -7.1796875, true},
        Caso{1, 1.0, -3.7421875, false}, Caso{1, 1.0, -4.3671875, true},
        // Continuous far end (EI 1000, c 1.5, L 5, M 1.125): two equal
        // spans hog it by 25/8 - 1.125/4 = 2.84375, theta (1.875 + 2.84375
        // x 5/6 - 125/24)/1000 = -0.963542e-3, tip 0.6328125 - 1.5 x
        // 0.963542 = -0.8125 mm; the clamped bound's -1.1640625 lifts more
        // than the continuous joist does and is caught.
        Caso{2, 0.0, -0.8125, false}, Caso{2, 0.0, -1.1640625, true},
        Caso{2, 0.0, -4.3671875, true}}) {
    SCOPED_TRACE(std::to_string(c.tt) + " " + std::to_string(c.ventana_mm));
    ResultadoForjado r;
    r.calculado = r.con_flecha = true;
    r.TipoTramo = c.tt, r.L = 5.0, r.Modulo = 1000.0, r.InerciaEfectiva = 1.0;
    r.VueloIzq = 1.5, r.VueloDer = c.otro;
    r.FlechaVueloIzq.hay = true, r.FlechaVueloIzq.Ie = 1.0;
    r.FlechaVueloIzq.permanente_unitaria = c.ventana_mm / 1000.0;
    // The rise's own figures where they hold (below).
    r.FlechaVueloIzq.sube_permanente_unitaria = -1.6171875e-3;
    r.FlechaVueloIzq.sube_uso_unitaria = -6.25e-3;
    EXPECT_EQ(CotaPuntaVoladizoForjado(r).has_value(), c.fuera);
  }
  // Lifted beside a continuous far end (EI 1000, c 1.5, L 5, M 1.125), of
  // the joists of 2 to 5 equal spans three lift most (three-moment
  // equation): every span loaded M_B = 2.5 - 1.125/3.75 = 2.2, theta (1.875
  // + 1.833333 - 5.208333)/1000 = -1.5e-3, tip 0.6328125 - 2.25 =
  // -1.6171875 mm; the span loaded alone, the neighbour bare, the third
  // span loaded, M_B = 25/20 = 1.25, theta (1.041667 - 5.208333)/1000, tip
  // -6.25 mm. A window lifting less is caught: the clamped bound (theta
  // -1.197917 and -2.604167: -1.1640625 and -3.90625 mm); the free one
  // (-5.208333: -7.8125 mm) lifts more and passes.
  for (const auto& [perm, uso, fuera] :
       {std::tuple{-1.6171875, -6.25, false}, std::tuple{-1.1640625, -6.25, true},
        std::tuple{-1.6171875, -3.90625, true}, std::tuple{-1.6171875, -7.8125, false}}) {
    SCOPED_TRACE(std::to_string(perm) + " " + std::to_string(uso));
    ResultadoForjado r;
    r.calculado = r.con_flecha = true;
    r.TipoTramo = 2, r.L = 5.0, r.Modulo = 1000.0, r.InerciaEfectiva = 1.0;
    r.VueloIzq = 1.5;
    r.FlechaVueloIzq.hay = true, r.FlechaVueloIzq.Ie = 1.0;
    r.FlechaVueloIzq.permanente_unitaria = -0.8125e-3;
    r.FlechaVueloIzq.sube_permanente_unitaria = perm / 1000.0;
    r.FlechaVueloIzq.sube_uso_unitaria = uso / 1000.0;
    EXPECT_EQ(CotaPuntaVoladizoForjado(r).has_value(), fuera);
  }
  // The span's point load at mid-span (a = b = 2.5), per tonne: the simple
  // span turns the root back by a b (L + b)/(6 L) = 2.5 x 2.5 x 7.5/30 =
  // 1.5625/EI, the tip -1.5 x 1.5625 = -2.34375 mm; beside a continuous far
  // end three equal spans hold it by M_B = 6 x 1.5625/(3.75 x 5) = 0.5,
  // theta (1.5625 - 0.5 x 5/6)/1000, the tip -1.71875 mm. A window that
  // reads the load no turn (0) or lifts less is caught.
  for (const auto& [tt, ventana_mm, fuera] :
       {std::tuple{1, -2.34375, false}, std::tuple{1, -2.1, true}, std::tuple{1, 0.0, true},
        std::tuple{2, -1.71875, false}, std::tuple{2, -1.6, true}, std::tuple{2, -2.34375, false}}) {
    SCOPED_TRACE(std::to_string(tt) + " " + std::to_string(ventana_mm));
    ResultadoForjado r;
    r.calculado = r.con_flecha = true;
    r.TipoTramo = tt, r.L = 5.0, r.a = 2.5, r.Modulo = 1000.0, r.InerciaEfectiva = 1.0;
    r.VueloIzq = 1.5;
    r.FlechaVueloIzq.hay = true, r.FlechaVueloIzq.Ie = 1.0;
    r.FlechaVueloIzq.permanente_unitaria = tt == 1 ? -4.3671875e-3 : -0.8125e-3;
    r.FlechaVueloIzq.sube_permanente_unitaria = -1.6171875e-3;
    r.FlechaVueloIzq.sube_uso_unitaria = -6.25e-3;
    r.FlechaVueloIzq.sube_puntual_unitaria = ventana_mm / 1000.0;
    EXPECT_EQ(CotaPuntaVoladizoForjado(r).has_value(), fuera);
  }
  // The floor's own cantilever of 2.00 with its tip load, and of 0.50.
  EntradaForjado e = ForjadoA();
  e.recub_nominal = 0.03, e.recub = 0.038;
  e.voladizo_izq = true, e.long_voladizo_izq = 2.0, e.P_voladizo_izq = 0.8;
  e.sup_izq = {GrupoBarras{true, 2, 16}, GrupoBarras{true, 1, 16}};
  for (double c : {2.0, 0.5}) {
    e.long_voladizo_izq = c;
    const ResultadoForjado r = CalcForjado(e);
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_EQ(CotaPuntaVoladizoForjado(r).value_or(""), "") << c;
  }
}

// The tip bound reads the figures the verdict takes, not only the
// per-unit fields. Floor A, L 5.00, isolated, a left cantilever of 0.80
// (top 2 o 16 both ends, bottom 2 o 16), 0.5 t at mid-span: the sound
// quasi-permanent tip -0.0073444 (the simple span turns the root back by
// 0.5 x 2.5 x 2.5 x 7.5/30 = 0.78125/EI, the tip 0.8 x 0.78125/506.08 =
// 0.0012350 m, weighted 1.68124 as the finishes: 0.0020763 m on the line
// loads' -0.0052681). A window whose tip forgets the point load's turn (its
// figures set to the line loads' -0.0052681 and active -0.0043554), every
// other field as computed, passes the per-unit bound and is named by the
// bound of the verdict's figures:
//   per unit (c 0.8, L 5, M 0.32): root c4/8 = 0.0512; span c (M L/3 -
//   L3/24) = 0.8 (0.533333 - 5.208333) = -3.74 per t/m on the whole floor,
//   -c L3/24 = -4.166667 on the span alone, -c 1.5625 = -1.25 per t at
//   mid-span. Loads: root ppro 0.010752, conc 0.003584; span ppro
//   -0.7854, conc -0.2618 - 0.625 = -0.8868, stab -0.291667, sobr
//   -0.583333.
//   Least E I (E 850000 x 25^(1/3) = 2485415, n 8.04694; the web 0.10 x
//   0.30, 2 o 16 at d 0.264, n As 3.23585e-3): 0.05 x2 = n As (d - x), x
//   0.102297, If = 0.1 x^3/3 + n As (d - x)^2 = 1.202938e-4: 298.98 t m2,
//   root and span alike; the span's stiffest the lift bound's 661.88.
//   lambda 1/(1 + 50 x 4.0212e-4/(0.10 x 0.264)) = 0.567666 .. 1.
//   Active (stages 0.7, 0.8, 1.0, finishes after the partitions, psi2
//   0.3) at 0.567666: root 0.737966 x 0.010752 + 1.681199 x 0.003584 =
//   0.013960, span -0.579598 - 0.506907 - 1.490887 - 0.682675 = -3.260067:
//   0.013960/298.98 - 3.260067/661.88 = -4.879 mm (at 1: -6.576 mm).
//   Quasi-permanent (0.5, 0.7, 0.8, 1.0) at 0.567666: root 0.025933, span
//   -3.726303: -5.543 mm (at 1: -7.340 mm).
// The sound figures lift more; the planted active -4.36 and quasi-permanent
// -5.27 mm lift less and are named.
TEST(ForjadoVoladizo, LaCotaDeLaPuntaLeeLaFlechaQueJuzga) {
  EntradaForjado e = ForjadoA();
  e.tipo_tramo = 1;
  e.luz = 5.0;
  e.voladizo_izq = true, e.long_voladizo_izq = 0.8;
  e.sup_izq[0] = e.sup_der[0] = GrupoBarras{true, 2, 16};
  e.inferior[0] = GrupoBarras{true, 2, 16};
  e.P = 0.5, e.pos_carga = 2.5;
  ResultadoForjado r = CalcForjado(e);
  ASSERT_TRUE(r.calculado);
  ASSERT_NEAR(r.FlechaVueloIzq.casi_permanente, -0.0073444, 0.002 * 0.0073444);
  EXPECT_FALSE(CotaPuntaVoladizoForjado(r).has_value());
  EXPECT_EQ(CotaFlechaPuntaVoladizoForjado(e, r).value_or(""), "");
  const ResultadoForjado sano = r;
  r.FlechaVueloIzq.casi_permanente = -0.0052681;
  r.FlechaVueloIzq.activa = -0.0043554;
  r.FlechaVueloIzq.casi_excede = r.FlechaVueloIzq.activa_excede = false;
  EXPECT_FALSE(CotaPuntaVoladizoForjado(r).has_value());
  EXPECT_NE(CotaFlechaPuntaVoladizoForjado(e, r).value_or("").find("active deflection -4.36"),
            std::string::npos);
  r = sano;
  r.FlechaVueloIzq.casi_permanente = -0.0052681;
  EXPECT_NE(CotaFlechaPuntaVoladizoForjado(e, r).value_or("").find("quasi-permanent"),
            std::string::npos);
}
}  // namespace
}  // namespace zv::forjado
