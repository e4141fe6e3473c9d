// The lintel check on the hand lintels of dintel_prueba.h, every number
// worked by hand in the comment beside it (t, m, t/m2; fd = 330/1.7 =
// 194.1176 t/m2).
#include "masonry/calc_dintel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/app_error.h"
#include "core/globales.h"
#include "masonry/dintel_prueba.h"
#include "tests/support/mensajes_marcados.h"
#include "tests/support/no_finito.h"

namespace zv {
namespace {

using namespace prueba_dintel;

std::vector<int> Mensajes(const ResultadoDintel& r) {
  std::vector<int> v;
  for (const Aviso& a : r.avisos) v.push_back(a.msg);
  return v;
}

class CalcDintelPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    sep_ = SepDecimal;
    SepDecimal.assign(1, '.');  // one char: GCC 12 misreads "." as overlapping (-Wrestrict)
  }
  void TearDown() override { SepDecimal = sep_; }
  prueba::MensajesMarcados marcados_{"M"};

 private:
  std::string sep_;
};

TEST_F(CalcDintelPrueba, ConcreteHandCase) {
  const ResultadoDintel r = CalcDintel(Hormigon());
  ASSERT_TRUE(r.calculado);
  // qd = 1.35·0.91872 = 1.240272; a 0.20 ≤ h 0.30: x = a, Md = qd·2.70²/8 =
  // 1.240272·0.91125 = 1.130198 (the clear span would give 0.968963).
  EXPECT_NEAR(r.qd, 1.240272, 1e-6);
  EXPECT_DOUBLE_EQ(r.DistApoyo, 0.20);
  EXPECT_NEAR(r.MomentoVano, 1.130198, 1e-6);
  EXPECT_EQ(r.MomentoApoyo, 0.0);
  // Midspan: T = C = 7.86764 t; F = 0.24·1666.67 = 400 t/m, y = 0.019669 <
  // ylim 0.1455: Mu = 7.86764·(0.27 − 0.0098346) = 2.04689; no fixity, so
  // the bending coefficient is the midspan ratio 2.04689/1.130198 = 1.8111.
  EXPECT_NEAR(r.MomResVano, 2.04689, 2e-5);
  EXPECT_NEAR(r.CoefFlector, 1.8111, 1e-4);
  EXPECT_EQ(r.TxtRes1[0], "1.81");
  // Vu1 = 0.3·1666.67·0.24·0.27 = 32.40 t; Vd = qd·2.50/2 = 1.55034 <
  // Vu1/5: EHE-08 75·0.27 = 20.25 cm (not above 30); the centre the same.
  EXPECT_NEAR(r.CortanteBielas, 32.40, 1e-9);
  EXPECT_NEAR(r.SepMaxIzq, 20.25, 1e-9);
  EXPECT_NEAR(r.SepMaxCen, 20.25, 1e-9);
  // ξ = 1 + √(0.2/0.27) = 1.8607; ρ = 2.26195e-4/(0.24·0.27) = 0.0034907;
  // Vcu = 10·1.8607·(0.0034907·2500)^(1/3)·0.0648 = 2.4823;
  // Vsu = 0.9·0.27·3.49673·100/20 = 4.24853; at d: qd·(2.50 − 0.54)/2 =
  // 1.21547; (2.4823 + 4.24853)/1.21547 = 5.53764.
  EXPECT_NEAR(r.VcuIzq, 2.4823, 1e-4);
  EXPECT_NEAR(r.VsuIzq, 4.24853, 1e-4);
  EXPECT_NEAR(r.CortanteCantoIzq, 1.21547, 1e-5);
  EXPECT_NEAR(r.CoefCortanteIzq, 5.53764, 1e-4);
  EXPECT_EQ(r.TxtRes1[1], "5.54");
  // R′ = 2.70·1.240272/2 = 1.67437; fd/(R′/(0.24·0.20)) = 194.1176/34.8827
  // = 5.5649.
  EXPECT_NEAR(r.ReaccionApoyo, 1.67437, 1e-5);
  EXPECT_EQ(r.TxtRes1[2], "5.56");
  // Deflection: Ma = 1.130198/1.35 = 0.837184; fct = 0.37·25^(2/3)·100 =
  // 316.35, Mf = 2·316.35·5.4e-4/0.30 = 1.13884 ≥ Ma, so Ie = Ib = 5.4e-4.
  // E = 850000·33^(1/3) = 2726404; fi = 5·0.91872·2.5⁴/(384·2726404·5.4e-4)
  // = 3.17393e-4; ρ′ = 0.0034907, λ = 1/(1 + 0.17453) = 0.85140;
  // f = 1.85140·fi = 5.87623e-4; 2.50/f = 4254.4.
  EXPECT_DOUBLE_EQ(r.InerciaEfectiva, r.InerciaBruta);
  EXPECT_NEAR(r.ModuloHormigon, 2726404, 1);
  EXPECT_NEAR(r.Flecha, 5.87623e-4, 1e-8);
  EXPECT_EQ(r.TxtRes1[3], "1/ 4254");
  EXPECT_TRUE(r.LblRes3);
  EXPECT_FALSE(r.txtCort[0] || r.txtCort[1]);
  // Only the geometric minimum: 0.0033·0.072·34782.61 = 8.26435 t; 7.86764
  // is 95.19 % of it (cut). The mechanical one, 0.04·0.072·1666.67 = 4.8 t,
  // is met; the spacing 20 ≤ 20.25 gives no warning.
  EXPECT_EQ(Mensajes(r), (std::vector<int>{448}));
  EXPECT_EQ(TextoAvisoDintel(r.avisos[0]), "M448(95.19% )");
}

// The bearing takes the lintel's own design load. A 24 x 40 concrete lintel,
// L 2.40, bearing 0.20, under a wall 1.50 m of 24 cm at 1.75 t/m3 and a
// floor of G 1.20 / Q 2.00 t/m: g = 0.24·1.50·1.75 + 2.5·0.24·0.40 + 1.20
// = 0.63 + 0.24 + 1.20 = 2.07 t/m, q = 2.0; fk 45 kg/cm2, γM 2.50: fd·b·a =
// 180·0.24·0.20 = 8.64 t; R = qd·(2.40 + 0.20)/2 = 1.30·qd.
//   EHE-98 reduced 1.60/1.80: qd = 3.312 + 3.60 = 6.912, R 8.9856: 0.9615
//   EHE-98 normal  1.50/1.60: qd = 3.105 + 3.20 = 6.305, R 8.1965: 1.0541
//   intense and EHE-08 1.35/1.50: qd = 2.7945 + 3.00 = 5.7945, R 7.5329: 1.1470
// (fixed at 1.35/1.50 every level read 1.15).
TEST_F(CalcDintelPrueba, BearingTakesTheLintelsOwnLoadFactors) {
  struct Caso {
    const char* nombre;
    int ehe;
    double gG, gQ, R, coef;
    bool aviso;
  };
  const Caso casos[] = {
      {"EHE-98 reduced", 1998, 1.60, 1.80, 8.9856, 0.9615, true},
      {"EHE-98 normal", 1998, 1.50, 1.60, 8.1965, 1.0541, false},
      {"EHE-98 intense", 1998, 1.35, 1.50, 7.5329, 1.1470, false},
      {"EHE-08", 2008, 1.35, 1.50, 7.5329, 1.1470, false},
  };
  for (const Caso& c : casos) {
    EntradaDintel e = Hormigon();
    e.ehe = c.ehe;
    e.luz = 2.40;
    e.entrega = 0.20;
    e.canto = 0.40;
    e.carga_perm = 2.07;
    e.carga_var = 2.0;
    e.fk = 45;
    e.gamma_m = 2.50;
    e.gamma_g = c.gG;
    e.gamma_q = c.gQ;
    const ResultadoDintel r = CalcDintel(e);
    EXPECT_NEAR(r.qd_fab, r.qd, 1e-12) << c.nombre;
    EXPECT_NEAR(r.ReaccionApoyo, c.R, 1e-3) << c.nombre;
    EXPECT_NEAR(r.CoefFabrica, c.coef, 1e-3) << c.nombre;
    const std::vector<int> m = Mensajes(r);
    EXPECT_EQ(std::count(m.begin(), m.end(), kAvisoDintelApoyo), c.aviso ? 1 : 0) << c.nombre;
  }
}

TEST_F(CalcDintelPrueba, ConcreteUnderEhe98TakesEightyDepths) {
  EntradaDintel e = Hormigon();
  e.ehe = 1998;
  // 80·0.27 = 21.6 cm; the block at 0.85 fcd leaves Mu nearly unchanged.
  EXPECT_NEAR(CalcDintel(e).SepMaxIzq, 21.6, 1e-9);
}

TEST_F(CalcDintelPrueba, SteelHandCase) {
  const ResultadoDintel r = CalcDintel(Acero());
  // g 0.759444, qd = 1.025249; the two flanges bear, b = 2·0.064 = 0.128;
  // a 0.20 > h 0.12: x = (1.025249·1.25)/(2·0.128·194.1176) + 0.10 =
  // 1.281562/49.694 + 0.10 = 0.125789; F = (0.20 − 0.125789)·0.128·194.1176
  // = 1.843925; Mneg = F·0.10 = 0.184392 (≤ Md0/2 = 0.400488);
  // Md = qd·2.625789²/8 = 0.883607.
  EXPECT_NEAR(r.DistApoyo, 0.125789, 1e-6);
  EXPECT_NEAR(r.FuerzaEmpotramiento, 1.843925, 1e-5);
  EXPECT_NEAR(r.MomentoApoyo, 0.184392, 1e-6);
  EXPECT_NEAR(r.MomentoVano, 0.883607, 1e-6);
  // W = 2·636e-8/0.12 = 1.06e-4; σ = 8335.91 (cut); Fyd = 27500/1.05 =
  // 26190.48; 26190.48/8335.91 = 3.1419.
  EXPECT_EQ(Acero().Fyk, 27500);
  EXPECT_DOUBLE_EQ(r.TensionFlexion, 8335.91);
  EXPECT_NEAR(r.FydAcero, 26190.476, 1e-3);
  EXPECT_EQ(r.TxtRes1[0], "3.14");
  // V = 1.281562, τ = V/(0.4·26.4e-4) = 1213.600; (26190.48/√3)/1213.600 =
  // 12.4597.
  EXPECT_NEAR(r.TensionCortante, 1213.600, 1e-3);
  EXPECT_EQ(r.TxtRes1[1], "12.46");
  // R′ = 2.70·1.35·0.759444/2 = 1.384087 on 0.128·0.20 m2:
  // 194.1176/(1.384087/0.0256) = 3.5904.
  EXPECT_EQ(r.TxtRes1[2], "3.59");
  // f = 5·0.759444·2.5⁴/(384·2.1e7·636e-8) = 0.0028921; 2.5/f = 864.4.
  EXPECT_NEAR(r.Flecha, 0.0028921, 1e-7);
  EXPECT_EQ(r.TxtRes1[3], "1/ 864");
  EXPECT_TRUE(r.avisos.empty());
}

// The concrete's shear share takes the bars in tension at each end: with no
// hogging there (a bearing of 0.20 under a 0.30 depth does not fix the ends)
// the bottom bars that run to it, not the extra top ones.
TEST_F(CalcDintelPrueba, ConcreteShearShareFromTheBarsInTensionAtEachEnd) {
  // 24×30, technical, EHE-08, HA-25, B 400 S (fyd 34782.61), cover 30, span
  // 2.50, bearing 0.20; the wall's band 0.24·1.62·1.9 = 0.73872, the floor
  // 1.78 / 1.00 t/m within it, own weight 0.18: g 2.69872, q 1.00,
  // qd = 1.35·2.69872 + 1.5 = 5.14327. Top 2Ø10 + 2Ø25 at both ends,
  // bottom 2Ø10 + 2Ø20 in the span, stirrups 2 legs Ø6 at 20.
  EntradaDintel e = Hormigon();
  e.carga_perm = kBanda + 1.78 + 2.5 * 0.24 * 0.30;
  e.carga_var = 1.00;
  const float fyd = static_cast<float>(e.Fyd);
  e.FuerzaArmSup = AreaBarras(2, 10, fyd);
  e.FuerzaRefSupIzq = e.FuerzaRefSupDer = AreaBarras(2, 25, fyd);
  e.FuerzaArmInf = AreaBarras(2, 10, fyd);
  e.FuerzaRefInf = AreaBarras(2, 20, fyd);
  e.FuerzaCercosIzq = e.FuerzaCercosCen = e.FuerzaCercosDer = 2 * AreaBarras(1, 6, fyd);
  const ResultadoDintel r = CalcDintel(e);
  EXPECT_EQ(r.MomentoApoyo, 0);
  // ρl = 1.5708/(24·27) = 0.002424; ξ = 1 + √(200/270) = 1.86066;
  // Vcu = 0.10·1.86066·(0.2424·25)^(1/3)·0.24·0.27·100 = 2.198 t;
  // Vsu = 0.9·0.27·(2·0.28274e-4·34782.61)/0.20 = 2.3898 t;
  // Vd at d = 5.14327·(2.50 − 0.54)/2 = 5.0404 t: (2.198 + 2.3898)/5.0404 = 0.910.
  EXPECT_NEAR(r.VcuIzq, 2.198, 2e-3);
  EXPECT_NEAR(r.VcuDer, 2.198, 2e-3);
  EXPECT_NEAR(r.CortanteCantoIzq, 5.0404, 1e-3);
  EXPECT_NEAR(r.CoefCortante, 0.910, 2e-3);
  EXPECT_EQ(r.TxtRes1[1], "0.91");
  EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), Aviso{kAvisoCortante, {}}), 1);
}

// Stirrups below the least transverse reinforcement warn in every zone
// (EHE art. 44.2.3.4.1): 40×40 in a 40 cm wall, 2 legs Ø6 at 20, EHE-08,
// HA-25, B 400 S technical: 2·28.27 mm2·347.83 N/mm2/200 mm = 98.3 N/mm
// against fct,m·b0/7.5 = 2.565·400/7.5 = 136.8 N/mm.
TEST_F(CalcDintelPrueba, StirrupsBelowTheLeastWarnPerZone) {
  EntradaDintel e = Hormigon();
  e.espesor_muro = 40;
  e.ancho = e.canto = 0.40;
  e.carga_perm = kBanda + 2.5 * 0.40 * 0.40;
  const float fyd = static_cast<float>(e.Fyd);
  e.FuerzaCercosIzq = e.FuerzaCercosCen = e.FuerzaCercosDer = 2 * AreaBarras(1, 6, fyd);
  ResultadoDintel r = CalcDintel(e);
  EXPECT_EQ(r.cercos_bajo_minimo, (std::array<bool, 3>{true, true, true}));
  std::vector<std::string> zonas;
  for (const Aviso& a : r.avisos)
    if (a.msg == kAvisoDintelCercosMinimos) zonas.push_back(TextoAvisoDintel(a));
  EXPECT_EQ(zonas, (std::vector<std::string>{"M1978 (M479)", "M1978 (M1763)", "M1978 (M485)"}));
  // 2 legs Ø8 at 10: 2·50.27·347.83/100 = 349.7 N/mm, above it: no warning.
  e.FuerzaCercosIzq = e.FuerzaCercosCen = e.FuerzaCercosDer = 2 * AreaBarras(1, 8, fyd);
  e.SepCercosIzq = e.SepCercosCen = e.SepCercosDer = 10;
  r = CalcDintel(e);
  EXPECT_EQ(r.cercos_bajo_minimo, (std::array<bool, 3>{false, false, false}));
}

// Timber: the permanent loads alone with their kmod, beside G + Q with the
// variable one's, the smaller shown (CTE DB SE 4.2.2, DB SE-M 2.2.3).
TEST_F(CalcDintelPrueba, TimberPermanentOnlyCombination) {
  // C24, class 1, 12×24, span 3.00, bearing 0.15, no fire; the band
  // 0.6·3.15 = 1.89 m of a 24 cm wall of 1.9 t/m3 and its own weight:
  // g = 0.86184 + 0.7·0.12·0.24 = 0.882 t/m.
  EntradaDintel e = Madera();
  e.luz = 3.00;
  e.entrega = 0.15;
  e.ancho = 0.12;
  e.canto = 0.24;
  e.tiempo_fuego = 0;
  e.carga_perm = 0.24 * 1.89 * 1.9 + 0.7 * 0.12 * 0.24;
  ResultadoDintel r = CalcDintel(e);
  // 1.35·0.882 = 1.1907; Md = 1.1907·3.15²/8 = 1.47684; W = 0.12·0.24²/6 =
  // 0.001152: σ = 1281.98 against fmd = 2400·0.6/1.3 = 1107.69: 0.864;
  // over the cracked width τ = 1.5·(1.1907·1.5)/(0.67·0.12·0.24) =
  // 2.679075/0.019296 = 138.841 against 400·0.6/1.3 = 184.615: 1.330 (with
  // the variable kmod 0.8 the boxes read 1.15 and 1.77).
  EXPECT_TRUE(r.madera_solo_permanente);
  EXPECT_NEAR(r.TensionFlexionPerm, 1281.98, 0.05);
  EXPECT_EQ(r.TxtRes1[0], "0.86");
  EXPECT_EQ(r.TxtRes1[1], "1.33");
  EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), Aviso{kAvisoFlexion, {}}), 1);
  // A floor's use load of 0.5 t/m: qd = 1.1907 + 0.75 = 1.9407, σ = 2089.5
  // against 2400·0.8/1.3 = 1476.92: 0.707, below the permanent 0.864.
  e.carga_var = 0.5;
  e.coef_may_ponderado = 1.9407 / 1.382;
  r = CalcDintel(e);
  EXPECT_FALSE(r.madera_solo_permanente);
  EXPECT_EQ(r.TxtRes1[0], "0.71");
}

// A pair of steel profiles bears on its two flanges, not on the pair's
// overall width: 2 IPE 180 (flange 9.1 cm) in a 24 cm wall.
TEST_F(CalcDintelPrueba, SteelPairBearsOnItsFlanges) {
  // SI, S 355, span 3.50, bearing 0.15, fk 7 N/mm2, γM 2.50 (fd 280 t/m2);
  // band 0.6·3.65 = 2.19 m of 24 cm at 1.5 t/m3 = 0.7884, the floor 1.5 / 1.0
  // t/m within it, two profiles 7.85·2·23.9e-4 = 0.03752: g 2.32592, q 1.00.
  EntradaDintel e = Acero();
  e.unidades = 0;
  e.fk = 7;
  e.gamma_m = 2.50;
  e.luz = 3.50;
  e.entrega = 0.15;
  e.grado_acero = 6;
  e.Fyk = FyAceroEstructural(e.grado_acero);
  e.area_perfil = 2 * 23.9;
  e.inercia_x = 2 * 1317;
  e.canto = 0.18;
  e.ancho = 0.24;
  e.ancho_apoyo = 2 * 0.091;
  e.carga_perm = 0.24 * 2.19 * 1.5 + 1.5 + 7.85 * 2 * 23.9 / 10000;
  e.carga_var = 1.0;
  const ResultadoDintel r = CalcDintel(e);
  // R′ = 3.65·(1.35·2.32592 + 1.5)/2 = 8.46798 t on 0.182·0.15 m2:
  // 310.18 t/m2 against 280: 0.903 (on the 0.24 m width it would read 1.19).
  EXPECT_NEAR(r.ReaccionApoyo, 8.46798, 1e-4);
  EXPECT_NEAR(r.CoefFabrica, 0.9027, 1e-3);
  EXPECT_EQ(r.TxtRes1[2], "0.90");
  EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), Aviso{kAvisoDintelApoyo, {}}), 1);
}

// The masonry under a bearing is no wider than its wall: a lintel wider
// than the wall presses the wall's thickness.
TEST_F(CalcDintelPrueba, LintelWiderThanItsWallBearsOnTheWallsThickness) {
  // SI, one HEA 200 (flange 20 cm; A 53.8 cm2, Ix 3692 cm4, depth 19 cm),
  // span 3.50, bearing 0.15, fk 8 N/mm2, γM 2.50 (fd 320 t/m2); the band
  // 0.6·3.65 = 2.19 m of wall at 1.5 t/m3, the floor 1.5 / 1.0 t/m, the
  // profile 7.85·53.8e-4 = 0.042233 t/m.
  //   Wall 15: g = 0.15·2.19·1.5 + 1.5 + 0.042233 = 2.034983, R′ =
  //   3.65·(1.35·2.034983 + 1.5)/2 = 7.751189 t on 0.15·0.15 m2: 320·0.0225/
  //   7.751189 = 0.929 with 1076 (on the flange's 0.20 it read 1.24).
  //   Wall 20: g = 2.199233, R′ = 3.65·4.468965/2 = 8.155861 on 0.20·0.15:
  //   320·0.03/8.155861 = 1.177, the flange and the wall alike.
  struct Caso {
    double espesor, ancho, coef;
    int avisos;
  };
  for (const Caso& c : {Caso{15, 0.15, 0.9289, 1}, Caso{20, 0.20, 1.1771, 0}}) {
    EntradaDintel e = Acero();
    e.unidades = 0;
    e.ehe = 1998;
    e.fk = 8;
    e.gamma_m = 2.50;
    e.luz = 3.50;
    e.entrega = 0.15;
    e.espesor_muro = c.espesor;
    e.area_perfil = 53.8;
    e.inercia_x = 3692;
    e.canto = 0.19;
    e.ancho = 0.20;
    e.ancho_apoyo = 0.20;
    e.carga_perm = c.espesor / 100 * 2.19 * 1.5 + 1.5 + 7.85 * 53.8 / 10000;
    e.carga_var = 1.0;
    const ResultadoDintel r = CalcDintel(e);
    EXPECT_NEAR(r.AnchoApoyo, c.ancho, 1e-12) << c.espesor;
    EXPECT_NEAR(r.CoefFabrica, c.coef, 1e-3) << c.espesor;
    EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), Aviso{kAvisoDintelApoyo, {}}),
              c.avisos)
        << c.espesor;
  }
}

// A pair of profiles wider than its wall: its flanges stand at the pair's
// outer edges, the wall centred under it, so each keeps on the wall only
// what the wall leaves beyond the gap between them. 2 IPE 120 (width 20,
// flanges 6.4, gap 7.2 cm), bearing 0.05, the hand lintel's masonry.
//   Wall 15: band min(0.6·2.55, 2.4) = 1.53 m, g = 0.15·1.53·1.9 +
//   7.85·26.40e-4 = 0.43605 + 0.020724 = 0.456774; R′ = 2.55·1.35·
//   0.456774/2 = 0.786221 t. On 12.8 cm: 194.1176·0.128·0.05/0.786221 =
//   1.580; on 15 − 7.2 = 7.8 cm: 194.1176·0.078·0.05/0.786221 = 0.963
//   with 1076.
//   Wall 24: 24 − 7.2 = 16.8 cm, above the flanges' 12.8: all of them
//   bear; g = 0.24·1.53·1.9 + 0.020724 = 0.718404, R′ = 2.55·1.35·0.718404/2
//   = 1.236553: 194.1176·0.128·0.05/1.236553 = 1.0047.
//   Wall 7: less than the gap, no flange on the wall: 0, never negative.
TEST_F(CalcDintelPrueba, SteelPairBearsOnWhatTheWallLeavesUnderItsFlanges) {
  const auto Con = [](double t) {
    EntradaDintel e = Acero();
    e.entrega = 0.05;
    e.espesor_muro = t;
    e.carga_perm = t / 100 * 1.53 * 1.9 + 7.85 * 26.40 / 10000;
    return CalcDintel(e);
  };
  struct Caso {
    double espesor, ancho, coef;
    int avisos;
  };
  for (const Caso& c : {Caso{15, 0.078, 0.963, 1}, Caso{24, 0.128, 1.0047, 0},
                        Caso{7, 0.0, 0.0, 1}}) {
    const ResultadoDintel r = Con(c.espesor);
    EXPECT_NEAR(r.AnchoApoyo, c.ancho, 1e-12) << c.espesor;
    EXPECT_NEAR(r.CoefFabrica, c.coef, 2e-3) << c.espesor;
    EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), Aviso{kAvisoDintelApoyo, {}}),
              c.avisos)
        << c.espesor;
  }
  EXPECT_EQ(Con(15).TxtRes1[2], "0.96");
  // The wall thinned from 24 to 12 cm under the same load (the 15 cm
  // wall's): the bearing never reads safer, and it is 12.8 cm down to a
  // 20 cm wall, then the wall less the gap: 1.580·(t − 7.2)/12.8 below.
  EntradaDintel e = Acero();
  e.entrega = 0.05;
  e.carga_perm = 0.456774;
  double antes = std::numeric_limits<double>::infinity();
  for (int t = 24; t >= 12; --t) {
    e.espesor_muro = t;
    const ResultadoDintel r = CalcDintel(e);
    EXPECT_NEAR(r.AnchoApoyo, std::min(0.128, (t - 7.2) / 100), 1e-12) << t;
    EXPECT_NEAR(r.CoefFabrica, 1.580 * std::min(12.8, t - 7.2) / 12.8, 2e-3) << t;
    EXPECT_LE(r.CoefFabrica, antes + 1e-12) << t;
    antes = r.CoefFabrica;
  }
}

TEST_F(CalcDintelPrueba, SteelDepthIsTheProfilesRealDepth) {
  // HEA 200: A 53.8 cm2, Ix 3692 cm4, 190 mm deep (its nominal size is 200).
  EntradaDintel e = Acero();
  e.area_perfil = 53.8;
  e.inercia_x = 3692;
  e.canto = 0.19;
  const ResultadoDintel r = CalcDintel(e);
  // a 0.20 > h 0.19 still fixes partly; W = 2·3692e-8/0.19 = 3.88632e-4.
  EXPECT_NEAR(r.ModuloResistDintel, 3.88632e-4, 1e-9);
  EXPECT_NEAR(r.TensionFlexion, std::trunc(r.MomentoVano / 3.88632e-4 * 100) / 100, 0.02);
}

TEST_F(CalcDintelPrueba, TimberHandCase) {
  const ResultadoDintel r = CalcDintel(Madera());
  // g 0.78912, qd 1.065312, x = a: Md = qd·0.91125 = 0.970766.
  EXPECT_NEAR(r.MomentoVano, 0.970766, 1e-6);
  // C24: fmk 24, fvk 4.0 N/mm2, E0,mean 11 kN/mm2, βn 0.8 mm/min. No floor
  // load: the only combination is 1.35 G with the permanent loads' kmod,
  // class 1 "P" 0.60: fmd = 2400·0.6/1.3 = 1107.69, fvd = 400·0.6/1.3 =
  // 184.615. W = 0.24·0.30²/6 = 0.0036, σ = 269.657, 1107.69/269.657 =
  // 4.108; over the cracked width τ = 1.5·1.33164/(0.67·0.072) = 41.4067,
  // 184.615/41.4067 = 4.459.
  EXPECT_NEAR(r.FmdMadera, 1476.923, 1e-3);  // "V" 0.80, for a floor's load
  EXPECT_NEAR(r.FmdMaderaPerm, 1107.692, 1e-3);
  EXPECT_NEAR(r.TensionFlexion, 269.657, 1e-3);
  EXPECT_TRUE(r.madera_solo_permanente);
  EXPECT_EQ(r.TxtRes1[0], "4.11");
  EXPECT_EQ(r.TxtRes1[1], "4.46");
  // R′ = 2.70·1.35·0.78912/2 = 1.438171; 194.1176/(1.438171/0.048) = 6.479.
  EXPECT_EQ(r.TxtRes1[2], "6.48");
  // f = 5·0.78912·2.5⁴/(384·1.1e6·5.4e-4) = 6.75702e-4; 2.5/f = 3699.85.
  EXPECT_EQ(r.TxtRes1[3], "1/ 3700");
  // Fire 60 min: def = 0.8·60/1000 + 1·0.007 = 0.055; bfi = 0.24 − 0.11 =
  // 0.13, hfi = 0.30 − 0.055 = 0.245; q = 0: η = 1, CoefMay 1.35;
  // σfi = 0.970766/1.35/(0.245²·0.13/6) = 552.912, 2400·1.25/552.912 = 5.426;
  // τfi = 1.5·1.33164/1.35/(0.67·0.245·0.13) = 69.336, 400·1.25/69.336 =
  // 7.211.
  EXPECT_NEAR(r.AnchoFuego, 0.13, 1e-8);  // βn is held in single precision
  EXPECT_NEAR(r.CantoFuego, 0.245, 1e-8);
  EXPECT_NEAR(r.TensionFuego, 552.912, 1e-3);
  EXPECT_EQ(r.txtResF1, "5.43");
  EXPECT_EQ(r.txtResF2, "7.21");
  EXPECT_TRUE(r.avisos.empty());
}

TEST_F(CalcDintelPrueba, TimberFireUseAndNarrowSection) {
  EntradaDintel e = Madera();
  e.carga_var = 0.4;
  e.coef_may_ponderado = (1.5 * 0.4 + 1.35 * 0.78912) / 1.18912;
  // "viv. y ofic.": ψ 0.5, η = (0.5·0.4 + 0.78912)/1.18912 = 0.98912/1.18912
  // = 0.831808; public use ψ 0.7: (0.28 + 0.78912)/1.18912 = 0.899085.
  EXPECT_NEAR(CalcDintel(e).EtaFuego, 0.831808, 1e-6);
  e.uso_publico = true;
  EXPECT_NEAR(CalcDintel(e).EtaFuego, 0.899085, 1e-6);
  // b = 0.05 exactly is flagged first (783).
  e = Madera();
  e.ancho = 0.05;
  e.tiempo_fuego = 0;
  EXPECT_EQ(Mensajes(CalcDintel(e)).front(), 783);
}

TEST_F(CalcDintelPrueba, TimberBurntThrough) {
  struct Caso {
    double b, h;
    std::vector<int> avisos;
  };
  // 60 min: def 0.055. b 0.10 burns through its width (0.10 − 0.11 < 0);
  // h 0.05 its depth; both. 783 does not apply (b > 0.05 in the first two).
  // The cold checks of the shallow ones fail in bending (24 × 5 cm: σ =
  // 0.970766/1e-4 = 9708 > 1108) and in shear over the cracked width
  // (24 × 5: τ = 1.5·1.33164/(0.67·0.012) = 248.4, 10 × 5: 596.3, both >
  // fvd 184.6; 10 × 30: 99.4 passes); the fire's 789 follows them.
  for (const Caso& c : {Caso{0.10, 0.30, {784, 789}}, Caso{0.24, 0.05, {785, 24, 25, 789}},
                        Caso{0.10, 0.05, {784, 785, 24, 25, 789}}}) {
    EntradaDintel e = Madera();
    e.ancho = c.b;
    e.canto = c.h;
    const ResultadoDintel r = CalcDintel(e);
    EXPECT_EQ(r.txtResF1, "M786");
    EXPECT_EQ(r.txtResF2, "M786");
    EXPECT_TRUE(r.fuego_consumida);
    EXPECT_EQ(Mensajes(r), c.avisos) << c.b << " x " << c.h;
  }
}

// A taller wall deepens the reinforced-masonry lintel (the self-check's
// declared rise of the masonry's height): the same lintel with h 2.40 and
// 2.424 (x1.01), the load unchanged (its band is 0.6 of the span). z =
// 0.2 x 2.7 + 0.4 h: 1.50 and 1.5096 (0.7 l = 1.89, h/1.3 = 1.846 and
// 1.8646 above); bars 7.86764 x z / 0.992909: 11.886 and 11.962; the
// block 0.4 x 194.1176 x 0.24 x (1.3 z)^2: 70.8607 and 71.7706.
TEST_F(CalcDintelPrueba, ReinforcedMasonryDeepensWithItsHeight) {
  struct Caso {
    double h, z, coef, bloque;
  };
  for (const Caso& c : {Caso{2.4, 1.50, 11.8857, 70.8607}, Caso{2.424, 1.5096, 11.9618, 71.7706}}) {
    EntradaDintel e = FabricaArmada();
    e.altura_fabrica = c.h;
    const ResultadoDintel r = CalcDintel(e);
    EXPECT_NEAR(r.BrazoFabrica, c.z, 1e-9) << c.h;
    EXPECT_NEAR(r.MomentoVano, 0.992909, 1e-6) << c.h;
    EXPECT_NEAR(r.CoefFlector, c.coef, 1e-4) << c.h;
    EXPECT_NEAR(r.MomentoMaxFabrica, c.bloque, 1e-4) << c.h;
  }
}

TEST_F(CalcDintelPrueba, ReinforcedMasonry) {
  EntradaDintel e = FabricaArmada();
  ResultadoDintel r = CalcDintel(e);
  // g = 0.80712, qd = 1.089612; b = wall 0.24, h = masonry 2.4 ≥ a: x = a,
  // l = 2.70, Md = qd·0.91125 = 0.992909; z = min(0.2·2.7 + 0.4·2.4 = 1.50,
  // 0.7·2.7 = 1.89, 2.4/1.3 = 1.846) = 1.50; 2Ø12 at 40000/1.15:
  // 7.86764/(0.992909/1.50) = 11.886; 0.4·194.1176·0.24·1.95² = 70.8607, /0.992909 = 71.367.
  EXPECT_NEAR(r.BrazoFabrica, 1.50, 1e-12);
  EXPECT_NEAR(r.MomentoVano, 0.992909, 1e-6);
  EXPECT_EQ(r.TxtRes1[0], "11.89");
  EXPECT_NEAR(r.MomentoMaxFabrica, 70.8607, 1e-4);
  EXPECT_EQ(r.TxtRes1[2], "71.37");
  EXPECT_FALSE(r.LblRes3);
  EXPECT_TRUE(r.TxtRes1[3].empty());
  EXPECT_TRUE(r.avisos.empty());
  EXPECT_EQ(r.MomentoApoyo, 0.0);
  // Its depth is the masonry above the opening, not a section box: 0.15 m
  // under a 0.20 bearing fixes the ends partly; the reaction's masonry
  // would put it at (1.089612·1.25)/(2·0.24·194.1176) + 0.10 =
  // 1.362015/93.1765 + 0.10 = 0.114618, short of the span's own limit
  // min(a, h) = 0.15 (EHE art. 18.2.2): x = 0.15.
  e.altura_fabrica = 0.15;
  EXPECT_NEAR(CalcDintel(e).DistApoyo, 0.15, 1e-12);
  // 0.30 m of masonry of fk 10 (fd 58.82): z = 0.30/1.3 = 0.230769;
  // 0.4·58.8235·0.24·0.30² = 0.508235, /0.992909 = 0.5119 < 1: 1077. Its
  // shear, fvk 15 t/m2 whatever fk, d = 1.3 z = 0.30: 15/1.7·0.24·0.30 =
  // 0.635294 against V = 1.089612·2.5/2 = 1.362015: 0.4664 < 1, 25 as well.
  e.altura_fabrica = 0.30;
  e.fk = 10;
  r = CalcDintel(e);
  EXPECT_EQ(r.TxtRes1[2], "0.51");
  EXPECT_EQ(r.TxtRes1[1], "0.47");
  EXPECT_EQ(Mensajes(r), (std::vector<int>{25, 1077}));
}

// The reinforced-masonry lintel's shear, V = qd L/2 against fvd b d. The
// window does not know the unit: fvk is the least fvk0 of any unit in M5,
// natural stone's 0.15 N/mm2 = 15 t/m2 (CTE DB SE-F table 4.5, σd = 0;
// clay 0.30, concrete blocks 0.20). b is the wall and d the deep beam's
// depth 1.3 z, the one its compression block 0.4 fd b (1.3 z)^2 takes,
// z = min(0.2 l + 0.4 h, 0.7 l, h/1.3): never above the masonry's height
// h, nor above 0.91 l however tall the wall.
// "opening 3.00": L 3.00, a 0.25, masonry 1.00 of 1.9 t/m3 on a 24 cm wall,
// fk 33 kg/cm2, γM 1.7, a floor g 2.0 q 1.0 t/m, 2Ø16 B 500 S, normal
// control (1.5/1.6, fyd 50000/1.15 = 43478.26): g = 0.24·1.00·1.9 + 0.24·
// 0.15·1.9 + 2.0 = 2.5244, qd = 1.5·2.5244 + 1.6·1.0 = 5.3866. Its bending
// passes: l = 3.25, M = 5.3866·3.25²/8 = 7.111996, z = min(1.05, 2.275,
// 1/1.3) = 0.769231, tie 2·π·0.008²·43478.26 = 17.48365 against
// 7.111996/0.769231 = 9.245594: 1.8910; block 0.4·194.1176·0.24·1.0² =
// 18.63529, /7.111996 = 2.6203. Its shear fails: d = 1.3 z = 1.00, V =
// 5.3866·3.00/2 = 8.0799 against 15/1.7·0.24·1.00 = 2.117647: 0.2621.
// The same in an SI work (fk 3.3 N/mm2): fvk is no unit box, the same 15
// t/m2. γM 2.5: 15/2.5·0.24·1.00 = 1.44, /8.0799 = 0.1782 (the block
// 0.4·132·0.24 = 12.672, /7.111996 = 1.7818 still passes).
// The hand lintel of the other tests: l = 2.70, z = 1.50, d = 1.95 of its
// 2.40 m of masonry: V = 1.089612·2.5/2 = 1.362015 against 15/1.7·0.24·
// 1.95 = 4.129412: 3.0318, no warning.
// "3 m over 1 m": L 1.00, a 0.20 (a <= h: l = 1.20), masonry 3.00, its band
// min(0.6·1.20, 3.00) = 0.72: g = 0.24·0.72·1.9 + 0.0684 = 0.39672, qd =
// 1.35·0.39672 = 0.535572, V = 0.267786; z = min(0.24 + 1.20, 0.84, 2.3077)
// = 0.84, d = 1.092 (the whole 3.00 m read 12.705882/0.267786 = 47.45):
// 15/1.7·0.24·1.092 = 2.312471, /0.267786 = 8.6355. "6 m over 1 m": the
// same lintel under 6.00 m of masonry (its band still 0.72) works no
// deeper: d 1.092, 8.6355.
TEST_F(CalcDintelPrueba, ReinforcedMasonryShear) {
  const auto Abertura3 = [](int unidades, double gamma_m) {
    EntradaDintel e = FabricaArmada();
    e.luz = 3.00;
    e.entrega = 0.25;
    e.altura_fabrica = 1.00;
    e.altura_forjado = 0.90;
    e.fk = unidades == 1 ? 33 : 3.3;
    e.unidades = unidades;
    e.gamma_m = gamma_m;
    e.nivel_control = 1;
    e.gamma_g = 1.5;
    e.gamma_q = 1.6;
    e.carga_perm = 0.24 * 1.00 * 1.9 + 0.24 * 0.15 * 1.9 + 2.0;
    e.carga_var = 1.0;
    e.coef_may_ponderado = (1.5 * e.carga_perm + 1.6) / (e.carga_perm + 1.0);
    e.Fyk = 50000;
    e.Fyd = 50000 / 1.15;
    e.FuerzaArmInf = AreaBarras(2, 16, static_cast<float>(e.Fyd));
    return e;
  };
  const auto Alto = [](double h) {
    EntradaDintel e = FabricaArmada();
    e.luz = 1.00;
    e.altura_fabrica = h;
    e.carga_perm = 0.24 * 0.72 * 1.9 + 0.24 * 0.15 * 1.9;
    return e;
  };
  struct Caso {
    const char* nombre;
    EntradaDintel e;
    double V, d, Vr, coef;
    const char* texto;
    std::vector<int> avisos;
  };
  const Caso casos[] = {
      {"opening 3.00", Abertura3(1, 1.7), 8.0799, 1.00, 2.117647, 0.262088, "0.26", {25}},
      {"opening 3.00 SI", Abertura3(0, 1.7), 8.0799, 1.00, 2.117647, 0.262088, "0.26", {25}},
      {"opening 3.00 gamma M 2.5", Abertura3(1, 2.5), 8.0799, 1.00, 1.44, 0.178220, "0.18", {25}},
      {"hand lintel", FabricaArmada(), 1.362015, 1.95, 4.129412, 3.031840, "3.03", {}},
      {"3 m over 1 m", Alto(3.0), 0.267786, 1.092, 2.312471, 8.635517, "8.64", {}},
      {"6 m over 1 m", Alto(6.0), 0.267786, 1.092, 2.312471, 8.635517, "8.64", {}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ResultadoDintel r = CalcDintel(c.e);
    EXPECT_NEAR(r.CortanteCalculo, c.V, 1e-6);
    EXPECT_NEAR(r.CantoUtil, c.d, 1e-9);
    EXPECT_NEAR(r.FvkFabrica, 15.0, 1e-12);
    EXPECT_NEAR(r.CortanteResistente, c.Vr, 1e-6);
    EXPECT_NEAR(r.CoefCortante, c.coef, 1e-4);
    EXPECT_EQ(r.TxtRes1[1], c.texto);
    EXPECT_EQ(Mensajes(r), c.avisos);
  }
  const ResultadoDintel r = CalcDintel(Abertura3(1, 1.7));
  EXPECT_NEAR(r.CoefFlector, 1.8910, 1e-4);
  EXPECT_NEAR(r.CoefFabrica, 2.6203, 1e-4);
}

TEST_F(CalcDintelPrueba, PartialFixity) {
  // a = h = 0.30 (a concrete 24×30 on a 0.30 bearing): no fixity, x = a.
  EntradaDintel e = Hormigon();
  e.entrega = 0.30;
  ResultadoDintel r = CalcDintel(e);
  EXPECT_EQ(r.MomentoApoyo, 0.0);
  EXPECT_EQ(r.FuerzaEmpotramiento, 0.0);
  EXPECT_NEAR(r.MomentoVano, r.qd * 2.80 * 2.80 / 8, 1e-12);
  // a 0.60 > h 0.30: x = 1.550340/(2·0.24·194.1176) + 0.30 = 0.316639;
  // F = 0.283361·46.588 = 13.2013, F·a/2 = 3.9604 is capped at Md0/2 =
  // 1.240272·6.25/16 = 0.484481.
  e.entrega = 0.60;
  r = CalcDintel(e);
  EXPECT_NEAR(r.DistApoyo, 0.316639, 1e-6);
  EXPECT_NEAR(r.MomentoApoyo, 0.484481, 1e-6);
  // Switch: a bearing just longer than the depth. At a = 0.31 the
  // reaction's masonry would put x at 1.550340/93.17645 + 0.155 = 0.171639,
  // the span 2.671639 against 2.80 at a = 0.30: a millimetre more bearing
  // cut the span moment by 9 %. The span stays L + h = 2.80 until that
  // distance passes h (a = 2 (0.30 - 0.016639) = 0.566722), and the rest of
  // the bearing clamps: F = (0.31 - 0.30)·0.24·194.1176 = 0.465882. Stepped
  // from 0.25 to 0.70 the span moment never falls and the coefficient never
  // rises.
  e.entrega = 0.31;
  r = CalcDintel(e);
  EXPECT_NEAR(r.DistApoyo, 0.30, 1e-12);
  EXPECT_NEAR(r.FuerzaEmpotramiento, 0.465882, 1e-6);
  double momento = 0, coef = 1e30;
  for (int i = 0; i <= 90; ++i) {
    e.entrega = 0.25 + 0.005 * i;
    r = CalcDintel(e);
    EXPECT_GE(r.MomentoVano, momento - 1e-12) << e.entrega;
    EXPECT_LE(r.CoefFlector, coef + 1e-12) << e.entrega;
    momento = r.MomentoVano;
    coef = r.CoefFlector;
  }
  // A reaction above b·a·fd: steel with fk 0.5 (fd 2.941) and a 0.20 > h:
  // x = 1.281562/(2·0.20·2.941) + 0.10 = 1.1894 > a: F = Mneg = 0, no
  // negative coefficient.
  e = Acero();
  e.fk = 0.5;
  r = CalcDintel(e);
  EXPECT_GT(r.DistApoyo, e.entrega);
  EXPECT_EQ(r.FuerzaEmpotramiento, 0.0);
  EXPECT_EQ(r.MomentoApoyo, 0.0);
  EXPECT_GT(r.CoefFlector, 0.0);
}

TEST_F(CalcDintelPrueba, ConcreteShearAndSpacingBoundaries) {
  EntradaDintel e = Hormigon();
  // A spacing exactly at the limit 20.25 passes; 20.26 is flagged at each
  // zone in order, the limit in the text.
  e.SepCercosIzq = e.SepCercosCen = e.SepCercosDer = 20.25;
  EXPECT_EQ(Mensajes(CalcDintel(e)), (std::vector<int>{448}));
  e.SepCercosIzq = e.SepCercosCen = e.SepCercosDer = 20.26;
  ResultadoDintel r = CalcDintel(e);
  EXPECT_EQ(Mensajes(r), (std::vector<int>{448, 451, 453, 454}));
  EXPECT_EQ(TextoAvisoDintel(r.avisos[1]), "M451 20.25M452");
  // No top bars: Vcu = 0 and the ends resist by their stirrups alone,
  // Vsu ∝ 1/s. Spacings 18 and 20: right/left = 18/20 = 0.9 exactly, no
  // message; 17 and 20 (0.85): the right end is the weak one (459), and
  // swapped the left one (460).
  e = Hormigon();
  e.FuerzaArmSup = 0;
  e.SepCercosIzq = 18;
  e.SepCercosDer = 20;
  EXPECT_EQ(Mensajes(CalcDintel(e)), (std::vector<int>{448}));
  e.SepCercosIzq = 17;
  EXPECT_EQ(Mensajes(CalcDintel(e)), (std::vector<int>{448, 459}));
  std::swap(e.SepCercosIzq, e.SepCercosDer);
  EXPECT_EQ(Mensajes(CalcDintel(e)), (std::vector<int>{448, 460}));
}

// Switch: a span shorter or longer than two effective depths (EHE art.
// 44.2.2, the web's tension checked at d from each face). h 1.30, d 1.27:
// 2.50 - 2 x 1.27 < 0, the sections at min(d, L/2) meet at mid-span, where
// the uniform load leaves no shear: no demand (the support shear 1.35 x
// (0.73872 + 2.5 x 0.24 x 1.30) x 1.25 = 2.56284 stays for the crushing).
// The 24 x 30 lintel (d 0.27, 2d 0.54, qd = 1.35 x 0.91872 = 1.240272)
// stepped over spans of 0.40 to 1.20: at 0.50 the support shear
// 1.240272 x 0.25 = 0.31007 was once its demand, at 0.56 only
// 1.240272 x 0.01 = 0.0124: a longer lintel read 25 times safer. Now 0 up
// to 0.54, then 1.240272 (L - 0.54)/2: the coefficient never rises as the
// span grows.
TEST_F(CalcDintelPrueba, ShortConcreteLintelHasNoStepAtTwoDepths) {
  EntradaDintel e = Hormigon();
  e.canto = 1.30;
  e.carga_perm = kBanda + 2.5 * 0.24 * 1.30;
  ResultadoDintel r = CalcDintel(e);
  EXPECT_EQ(r.CortanteCantoIzq, 0.0);
  EXPECT_NEAR(r.CortanteIzq, 2.56284, 1e-5);
  EXPECT_GT(r.CoefCortante, 100.0);

  e = Hormigon();
  double antes = std::numeric_limits<double>::infinity();
  for (double L = 0.40; L <= 1.20 + 1e-9; L += 0.01) {
    e.luz = L;
    r = CalcDintel(e);
    EXPECT_NEAR(r.CortanteCantoIzq, 1.240272 * std::max(L - 0.54, 0.0) / 2.0, 1e-6) << L;
    EXPECT_LE(r.CoefCortante, antes) << "L = " << L;
    antes = r.CoefCortante;
  }
}

TEST_F(CalcDintelPrueba, ConcreteMinimumSteelPercentage) {
  // Bottom bars of 90.5 % of the mechanical minimum 4.8 t: 4.344 t.
  EntradaDintel e = Hormigon();
  e.FuerzaArmInf = 0.905 * 4.8;
  const ResultadoDintel r = CalcDintel(e);
  ASSERT_EQ(r.avisos.at(0).msg, 443);
  EXPECT_EQ(TextoAvisoDintel(r.avisos[0]), "M443(90.5% )");
}

TEST_F(CalcDintelPrueba, CrushedStrutsAndFailingBending) {
  // 2.50 m under 40 t/m: Vd = 1.35·40.91872·1.25 = 69.05 > Vu1 32.40 at both
  // ends; Md = 1.35·40.91872·0.91125 = 50.34 ≫ Mu 2.10.
  EntradaDintel e = Hormigon();
  e.carga_perm += 40;
  const ResultadoDintel r = CalcDintel(e);
  EXPECT_TRUE(r.txtCort[0] && r.txtCort[1]);
  const std::vector<int> m = Mensajes(r);
  EXPECT_NE(std::find(m.begin(), m.end(), 455), m.end());
  EXPECT_NE(std::find(m.begin(), m.end(), 456), m.end());
  EXPECT_NE(std::find(m.begin(), m.end(), 24), m.end());
  EXPECT_LT(r.InerciaEfectiva, r.InerciaBruta);  // Ma above Mf: Branson
}

TEST_F(CalcDintelPrueba, RoundedBoxAndUnroundedWarning) {
  // Scale the load so that the bending coefficient is 0.996: the box shows
  // "0.99", never "1.00", beside the warning 24.
  EntradaDintel e = Hormigon();
  const double c = CalcDintel(e).CoefFlector;
  e.carga_perm *= c / 0.996;
  const ResultadoDintel r = CalcDintel(e);
  EXPECT_NEAR(r.CoefFlector, 0.996, 1e-9);
  EXPECT_EQ(r.TxtRes1[0], "0.99");
  EXPECT_NE(std::find(r.avisos.begin(), r.avisos.end(), Aviso{24, {}}), r.avisos.end());
}

// The shear box shows the unrounded coefficient its warning compares.
// Floor G 3.06 / Q 1.00 t/m on the hand lintel: g = 0.73872 + 3.06 + 0.18 =
// 3.97872, qd = 1.35·3.97872 + 1.5 = 6.871272; at d 0.27 from each face
// Vd = 6.871272·(2.50 − 0.54)/2 = 6.73385 t. Bottom 2Ø12: ρ = 2.2619/(24·27)
// = 0.0034907, ξ = 1 + √(200/270) = 1.86066, Vcu = 0.10·1.86066·
// (0.34907·25)^(1/3)·0.24·0.27·100 = 2.48232 t; Vsu = 0.9·0.27·3.49673/0.20 =
// 4.24853 t (fyd 34783 t/m2, below the 400 N/mm2 cap): 6.73085/6.73385 =
// 0.99955, "0.99" with the warning (cut to thousandths it read "1.00").
// Bisecting the floor's G to the coefficient's step across 1 shows no
// "1.00" on the failing side.
TEST_F(CalcDintelPrueba, ShearBoxFromTheUnroundedCoefficient) {
  EntradaDintel e = Hormigon();
  e.carga_var = 1.00;
  const auto Con = [&](double G) {
    e.carga_perm = kBanda + G + 2.5 * 0.24 * 0.30;
    e.coef_may_ponderado = (1.35 * e.carga_perm + 1.5) / (e.carga_perm + 1.0);
    return CalcDintel(e);
  };
  ResultadoDintel r = Con(3.06);
  EXPECT_NEAR(r.CortanteCantoIzq, 6.73385, 1e-4);
  EXPECT_NEAR(r.VcuIzq, 2.48232, 2e-3);
  EXPECT_NEAR(r.VsuIzq, 4.24853, 1e-3);
  EXPECT_NEAR(r.CoefCortante, 0.99955, 3e-4);
  EXPECT_EQ(r.TxtRes1[1], "0.99");
  EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), Aviso{kAvisoCortante, {}}), 1);
  double pasa = 2.0, falla = 3.06;
  ASSERT_GE(Con(pasa).CoefCortante, 1.0);
  for (int i = 0; i < 40; ++i) {
    const double G = (pasa + falla) / 2.0;
    r = Con(G);
    const bool aviso =
        std::count(r.avisos.begin(), r.avisos.end(), Aviso{kAvisoCortante, {}}) == 1;
    EXPECT_EQ(aviso, r.CoefCortante < 1.0) << G;
    EXPECT_EQ(r.TxtRes1[1] == "0.99", aviso) << G << " " << r.TxtRes1[1];
    (aviso ? falla : pasa) = G;
  }
}

TEST_F(CalcDintelPrueba, DeflectionText) {
  // Steel, L 2.40, q = 0, a ≤ h: choose Ix so that f = 5·g·2.4⁴/(384·2.1e7·
  // Ix) = 0.006; L/f = 400 → "1/ 400".
  EntradaDintel e = Acero();
  e.luz = 2.40;
  e.canto = 0.30;
  e.inercia_x = 5 * e.carga_perm * std::pow(2.40, 4) / (384 * 2.1e7 * 0.006) * 1e8;
  const ResultadoDintel r = CalcDintel(e);
  EXPECT_NEAR(r.Flecha, 0.006, 1e-12);
  EXPECT_EQ(r.TxtRes1[3], "1/ 400");
}

TEST_F(CalcDintelPrueba, BadInputRaisesUnderItsName) {
  struct Caso {
    const char* nombre;
    std::function<void(EntradaDintel&)> cambia;
  };
  const std::vector<Caso> casos = {
      {"width", [](EntradaDintel& e) { e.ancho = 0; }},
      {"depth", [](EntradaDintel& e) { e.canto = 0; }},
      {"spacing", [](EntradaDintel& e) { e.SepCercosCen = 0; }},
      {"gamma M", [](EntradaDintel& e) { e.gamma_m = 0; }},
      {"bearing", [](EntradaDintel& e) { e.entrega = 0; }},
      {"span", [](EntradaDintel& e) { e.luz = 0; }},
      {"negative load", [](EntradaDintel& e) { e.carga_var = -1; }},
      {"zero loads", [](EntradaDintel& e) { e.carga_perm = 0; }},
      {"cover over depth", [](EntradaDintel& e) { e.recub = 0.30; }},
      {"type", [](EntradaDintel& e) { e.tipo = 4; }},
      {"nan", [](EntradaDintel& e) { e.fk = std::numeric_limits<double>::quiet_NaN(); }},
  };
  for (const Caso& c : casos) {
    EntradaDintel e = Hormigon();
    c.cambia(e);
    try {
      CalcDintel(e);
      ADD_FAILURE() << c.nombre << " accepted";
    } catch (const AppError& err) {
      EXPECT_EQ(err.source(), "Calc_Dintel") << c.nombre;
    }
  }
  // Timber class outside the table, a masonry wall of no thickness.
  EntradaDintel e = Madera();
  e.clase_resistente = 25;
  EXPECT_THROW(CalcDintel(e), AppError);
  e = FabricaArmada();
  e.espesor_muro = 0;
  EXPECT_THROW(CalcDintel(e), AppError);
}

TEST_F(CalcDintelPrueba, SweepGivesFiniteResultsOrAnError) {
  const std::vector<double> valores = {0, 1e-9, 0.05, 1, 1e6, 1e30, 1e300, -1};
  const std::vector<std::function<EntradaDintel()>> tipos = {Hormigon, Acero, Madera,
                                                             FabricaArmada};
  using Campo = double EntradaDintel::*;
  const std::vector<Campo> campos = {
      &EntradaDintel::luz,          &EntradaDintel::entrega,      &EntradaDintel::altura_fabrica,
      &EntradaDintel::fk,           &EntradaDintel::gamma_m,      &EntradaDintel::espesor_muro,
      &EntradaDintel::carga_perm,   &EntradaDintel::carga_var,    &EntradaDintel::ancho,
      &EntradaDintel::canto,        &EntradaDintel::recub,        &EntradaDintel::FuerzaArmInf,
      &EntradaDintel::FuerzaArmSup, &EntradaDintel::SepCercosIzq, &EntradaDintel::FuerzaCercosIzq,
      &EntradaDintel::inercia_x,    &EntradaDintel::area_perfil,  &EntradaDintel::tiempo_fuego,
      &EntradaDintel::Fyd,          &EntradaDintel::Fyk,          &EntradaDintel::coef_may_ponderado};
  for (const auto& tipo : tipos)
    for (Campo c : campos)
      for (double v : valores) {
        EntradaDintel e = tipo();
        e.*c = v;
        try {
          const ResultadoDintel r = CalcDintel(e);
          for (const std::string& t : r.TxtRes1) EXPECT_FALSE(prueba::MuestraNoFinito(t)) << t;
          EXPECT_FALSE(prueba::MuestraNoFinito(r.txtResF1 + " " + r.txtResF2));
          EXPECT_TRUE(std::isfinite(r.CoefFlector) && std::isfinite(r.Flecha));
        } catch (const AppError&) {
        }
      }
}

}  // namespace
}  // namespace zv
