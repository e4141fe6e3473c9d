#include "section_checker/calc_cortante.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/globales.h"
#include "core/mensajes.h"
#include "section_checker/listado_secc_fis.h"

namespace zv::talmor {
namespace {

// The window's defaults with HA-25 and B-500-S chosen: b 30, h 50, cover 25,
// 4 O 25 alone, one set O 8 at 15, Vd1 160 and Vd2 140 kN.
EntradaCortante CortEjemplo() { return EntradaCortante{}; }

class CalcCortanteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sep_ = SepDecimal;
    SepDecimal.assign(1, ',');
  }
  void TearDown() override { SepDecimal = sep_; }
  std::string sep_;
};

TEST_F(CalcCortanteTest, EjemploDeReferencia) {
  const ResultadoCortante r = CalcCortante(CortEjemplo());
  ASSERT_TRUE(r.calculado);
  // fyd = 50000/1.15 = 43478 > 40000 -> 40000 t/m2 (400 N/mm2, EHE art. 40.2).
  EXPECT_DOUBLE_EQ(r.fyd, 40000.0);
  // r' = 0.025 + 0.008 + 0.025/2 = 0.0455; d = 0.5 - 0.0455 = 0.4545 m.
  EXPECT_NEAR(r.recub_mec, 0.0455, 1e-12);
  EXPECT_NEAR(r.d, 0.4545, 1e-12);
  // Vu1 = 0.30 * 2500/1.5 * 0.30 * 0.4545 = 68.175 t.
  EXPECT_NEAR(r.Vu1, 68.175, 1e-9);
  // F1 = 4 * pi * 0.0125^2 * 40000 = 78.540 t; F' = 2 * pi * 0.006^2 * 40000 = 9.048 t.
  EXPECT_NEAR(r.F1, 78.5398, 1e-3);
  EXPECT_NEAR(r.F_opuesta, 9.0478, 1e-3);
  // rho = 0.0019635 / (0.30 * 0.4545) = 0.014400.
  EXPECT_NEAR(r.rho, 0.0144, 1e-5);
  // xi = 1 + sqrt(0.2/0.4545) = 1.66335.
  EXPECT_NEAR(r.xi, 1.66335, 1e-5);
  // Vcu = 0.10 * 1.66335 * (0.0144 * 2500)^(1/3) * 0.30 * 0.4545 * 100
  //     = 0.166335 * 3.30193 * 13.635 = 7.4888 t.
  EXPECT_NEAR(r.Vcu, 7.4888, 1e-3);
  // Vsu = 0.9 * 0.4545 * 100 * 2 * pi * 0.004^2 * 40000 / 15 = 40.905 * 4.02124 / 15 = 10.966 t.
  EXPECT_NEAR(r.Vsu, 10.9659, 1e-3);
  // c1 = 68.175 / 16 = 4.2609; c2 = (7.4888 + 10.9659) / 14 = 18.4547 / 14 = 1.3182.
  EXPECT_NEAR(r.c1, 4.26094, 1e-5);
  EXPECT_NEAR(r.c2, 1.31819, 1e-4);
  // Second band (16 t >= 68.175/5 = 13.635 t): 60 * 0.4545 = 27.27 cm; legs (0.30 - 0.091) / 1 = 0.209 m.
  EXPECT_NEAR(r.smax, 27.27, 1e-9);
  EXPECT_NEAR(r.dist_ramas, 0.209, 1e-12);
  EXPECT_TRUE(r.avisos.empty());

  const TextosCortante t = TextosResultadoCortante(r);
  EXPECT_EQ(t.txtRo, "1,44 %");
  EXPECT_EQ(t.txtChi, "1,663");
  EXPECT_EQ(t.TxtVcu, "74,89");
  EXPECT_EQ(t.TxtVsu, "109,66");
  EXPECT_EQ(t.txtVd, "184,55");
  // Two decimals as every coefficient of the suite: 4.26094, 1.31819.
  EXPECT_EQ(t.TxtRes1, "4,26");
  EXPECT_EQ(t.TxtRes2, "1,32");
}

// The reference section under next to no shear: Vd1 0.5 kN gives c1 =
// 68.175/0.05 = 1363.5 and Vd2 1.5 kN c2 = 18.4547/0.15 = 123.03, both
// ">100" in the boxes and the listing (never 0.00 there); Vd2 1.9 kN gives
// 18.4547/0.19 = 97.130, shown.
TEST_F(CalcCortanteTest, CoefficientsAbove100ReadAsSuch) {
  EntradaCortante e = CortEjemplo();
  e.Vd1 = 0.5;
  e.Vd2 = 1.5;
  TextosCortante t = TextosResultadoCortante(CalcCortante(e));
  EXPECT_EQ(t.TxtRes1, ">100");
  EXPECT_EQ(t.TxtRes2, ">100");
  EXPECT_EQ(CoefListadoTalmor(t.TxtRes2), ">100");
  e.Vd2 = 1.9;
  t = TextosResultadoCortante(CalcCortante(e));
  EXPECT_EQ(t.TxtRes2, "97,13");
  EXPECT_EQ(CoefListadoTalmor(t.TxtRes2), t.TxtRes2);
}

struct CasoCortante {
  const char* nombre;
  std::function<void(EntradaCortante&)> cambia;
  double Vsu_kN;  // < 0: not checked
  const char* txtRo;
  std::vector<Aviso> avisos;  // smax compared to 1e-9 separately
};

TEST_F(CalcCortanteTest, CasosCalculadosAMano) {
  const std::vector<CasoCortante> casos = {
      // Two sets: four legs, 2 * 10.9659 t = 219.32 kN.
      {"dos_cercos", [](EntradaCortante& e) { e.cercos_n = 2; }, 219.32, "1,44 %", {}},
      // 1 O 16 at 50: 40.905 * pi * 0.008^2 * 40000 / 50 = 40.905 * 8.04248 / 50 = 6.5796 t,
      // 109.66 + 65.80 = 175.45 kN whatever the angle.
      {"inclinadas", [](EntradaCortante& e) { e.inclinadas = true; }, 175.45, "1,44 %", {}},
      // 6 O 25: rho = 0.0029452 / 0.13635 = 0.0216 -> 0.02.
      {"cuantia_tope", [](EntradaCortante& e) { e.capa1.g1.n = 6; }, -1, "2 %", {}},
      // b 120: legs (1.2 - 2 * 0.0455) / 1 = 1.109 m > 0.5 m; V = 16 < Vu1/5 = 54.54 t, first band.
      // The wider web needs more stirrups: 2 pi 0.004^2 * 40000 / 0.15 = 26.81 t/m against
      // 0.30 * 25^(2/3) * 100 * 1.20 / 7.5 = 41.04 t/m (EHE-08 art. 44.2.3.4.1).
      {"ramas", [](EntradaCortante& e) { e.ancho = 120; }, -1, nullptr, {{1477, {}}, {1978, {}}}},
      // Vd1 690 kN: c1 = 68.175/69 = 0.988 < 1; V = 69 > 2 * 68.175/3 = 45.45, third band
      // 30 * 0.4545 = 13.635 cm < 15: the spacing comes first.
      {"compresion", [](EntradaCortante& e) { e.Vd1 = 690; }, -1, nullptr,
       {{1476, {13.635}}, {1439, {}}}},
      // Vd2 190 kN: c2 = 18.4547/19 = 0.971 < 1; V = 19 t, second band (27.27 cm).
      {"traccion", [](EntradaCortante& e) { e.Vd2 = 190; }, -1, nullptr, {{1440, {}}}},
      // Spacing 35: V = 16 t in the second band, 27.27 cm; Vsu = 10.9659 * 15/35 = 4.6997 t,
      // c2 = (7.4888 + 4.6997) / 14 = 0.871 < 1.
      {"sep35", [](EntradaCortante& e) { e.cercos_sep = 35; }, 46.997, nullptr,
       {{1476, {27.27}}, {1440, {}}}},
      // Spacing 35, both shears 100 kN: V = 10 < 13.635 t, first band 75 * 0.4545 = 34.09 -> 30;
      // c2 = (7.4888 + 4.6997) / 10 = 1.219.
      {"sep35_banda1",
       [](EntradaCortante& e) {
         e.cercos_sep = 35;
         e.Vd1 = e.Vd2 = 100;
       },
       -1, nullptr, {{1476, {30}}}},
      // Vd1 500 kN: V = 50 > 45.45 t, third band 13.635 cm < 15; c1 = 68.175/50 = 1.36.
      {"banda3", [](EntradaCortante& e) { e.Vd1 = 500; }, -1, nullptr, {{1476, {13.635}}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntradaCortante e = CortEjemplo();
    c.cambia(e);
    const ResultadoCortante r = CalcCortante(e);
    ASSERT_TRUE(r.calculado);
    if (c.Vsu_kN >= 0) {
      EXPECT_NEAR(r.Vsu * 10.0, c.Vsu_kN, 0.01);
    }
    if (c.txtRo) {
      EXPECT_EQ(TextosResultadoCortante(r).txtRo, c.txtRo);
    }
    ASSERT_EQ(r.avisos.size(), c.avisos.size());
    for (std::size_t k = 0; k < c.avisos.size(); ++k) {
      EXPECT_EQ(r.avisos[k].msg, c.avisos[k].msg);
      ASSERT_EQ(r.avisos[k].valores.size(), c.avisos[k].valores.size());
      if (!c.avisos[k].valores.empty()) {
        EXPECT_NEAR(r.avisos[k].valores[0], c.avisos[k].valores[0], 1e-9);
      }
    }
  }
}

// d to the centroid of the tension layers (EHE art. 44.2.3), the layers placed as the bending check
// places them. 30 x 50, cover 25, HA-25, B-500-S, three layers of 4 O 25 20 mm apart, 1 O 8 at 10,
// Vd1 650 and Vd2 240 kN. d1 = 0.5 - 0.0455 = 0.4545; d2 = 0.4545 - (0.0125 + 0.020 + 0.0125) =
// 0.4095; d3 = 0.3645; equal layers: d = 0.4095 m. Vu1 = 0.30 * 1666.67 * 0.30 * 0.4095 = 61.425 t,
// c1 = 61.425 / 65 = 0.945 < 1 (Msg 1439). rho = 3 * 0.0019635 / (0.30 * 0.4095) = 0.048 -> 0.02;
// xi = 1 + sqrt(0.2 / 0.4095) = 1.69886; Vcu = 0.10 * 1.69886 * (100 * 0.02 * 25)^(1/3) * 0.30 *
// 0.4095 * 100 = 0.169886 * 3.68403 * 12.285 = 7.6887 t; Vsu = 0.9 * 0.4095 * 100 * 2 pi 0.004^2 *
// 40000 / 10 = 36.855 * 4.02124 / 10 = 14.8203 t; c2 = 22.5090 / 24 = 0.938 < 1 (Msg 1440). Vd1 65 t > 2/3 Vu1 = 40.95:
// third band 30 * 0.4095 = 12.285 cm >= 10. (d at layer 1 alone gave 1.049 and 1.034.)
EntradaCortante TresCapas() {
  EntradaCortante e;
  e.capa2_activa = e.capa3_activa = true;
  e.capa2 = e.capa3 = e.capa1;
  e.sep_capas = 20;
  e.cercos_sep = 10;
  e.Vd1 = 650;
  e.Vd2 = 240;
  return e;
}

// The self-check's bound holds the sound figures and refuses a coefficient
// made by a wrong clause. The window's defaults (d = 0.4545 m, see
// EjemploDeReferencia): Vu1 = 68.175 t, c1 = 68.175/16 = 4.261; rho =
// 0.0019635/0.13635 = 0.0144, xi = 1 + sqrt(200/454.5) = 1.66335, Vcu = 0.10
// * 1.66335 * (1.44 * 25)^(1/3) * 0.13635 MN = 0.10 * 1.66335 * 3.30193 *
// 0.13635 = 7.4886 t; Vsu = 0.9 * 0.4545 * (2 pi 0.004^2 / 0.15) * 400 MN =
// 0.40905 * 6.70206e-4 * 400 = 10.9659 t; c2 = 18.4545/14 = 1.3182.
// h 20 (d = 0.1545 m, EHE-08 caps xi = 2.1378 at 2): rho -> 0.02, Vcu = 0.10
// * 2 * 50^(1/3) * 0.30 * 0.1545 = 0.2 * 3.68403 * 0.04635 = 3.4151 t, Vsu =
// 0.9 * 0.1545 * 6.70206e-4 * 400 = 3.7277 t, c2 = 7.1428/14 = 0.5102.
TEST_F(CalcCortanteTest, CotaRechazaCoeficientesDeOtraClausula) {
  struct Caso {
    const char* nombre;
    std::function<void(EntradaCortante&)> cambia;
    double c1, c2;  // the forged coefficient, or -1 to keep the window's
  };
  const std::vector<Caso> casos = {
      // Stirrups at fyk/1.15 = 434.78 N/mm2 uncapped: Vsu = 10.9659 * 434.78/400 =
      // 11.9195 t, c2 = (7.4886 + 11.9195)/14 = 1.3863, 5 % above.
      {"cercos_sin_tope_400", [](EntradaCortante&) {}, -1, 1.3863},
      // The concrete share at the unreinforced web's 0.12: 7.4886 * 1.2 = 8.9863 t,
      // c2 = (8.9863 + 10.9659)/14 = 1.4252.
      {"vcu_de_alma_sin_cercos", [](EntradaCortante&) {}, -1, 1.4252},
      // One leg of the stirrup counted: (7.4886 + 10.9659/2)/14 = 0.9265, below.
      {"una_rama", [](EntradaCortante&) {}, -1, 0.9265},
      // Crushing at f1cd = 0.60 fcd without the strut's 1/2: c1 = 2 * 4.261 = 8.522.
      {"agotamiento_sin_mitad", [](EntradaCortante&) {}, 8.522, -1},
      // EHE-08 with xi uncapped: Vcu = 3.4151 * 2.1378/2 = 3.6504 t, c2 =
      // (3.6504 + 3.7277)/14 = 0.5270, 3.3 % above 0.5102.
      {"xi_sin_tope_ehe08", [](EntradaCortante& e) { e.canto = 20; }, -1, 0.5270},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntradaCortante e = CortEjemplo();
    c.cambia(e);
    ResultadoCortante r = CalcCortante(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(CotaCortante(e, r), std::nullopt);
    if (c.c1 >= 0) r.c1 = c.c1;
    if (c.c2 >= 0) r.c2 = c.c2;
    EXPECT_NE(CotaCortante(e, r), std::nullopt);
  }
  // The sound figures of the forms the bound spreads over: three layers
  // (d between 0.3645 and 0.4545 m), inclined bars, EHE-98 on a shallow web
  // (xi = 2.1378 uncapped), a second layer without bars above an empty one.
  const std::vector<std::function<void(EntradaCortante&)>> sanos = {
      [](EntradaCortante& e) { e = TresCapas(); },
      [](EntradaCortante& e) { e.inclinadas = true; },
      [](EntradaCortante& e) {
        e.ehe = 1998;
        e.canto = 20;
      },
      [](EntradaCortante& e) {
        e.capa2_activa = e.capa3_activa = true;
        e.capa2.g1.n = 0;
      },
  };
  for (std::size_t k = 0; k < sanos.size(); ++k) {
    SCOPED_TRACE(k);
    EntradaCortante e = CortEjemplo();
    sanos[k](e);
    const ResultadoCortante r = CalcCortante(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(CotaCortante(e, r), std::nullopt);
  }
}

TEST_F(CalcCortanteTest, CantoUtilAlCentroDeLasCapasTraccionadas) {
  const ResultadoCortante r = CalcCortante(TresCapas());
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.d, 0.4095, 1e-12);
  EXPECT_NEAR(r.Vu1, 61.425, 1e-9);
  EXPECT_NEAR(r.xi, 1.69886, 1e-5);
  EXPECT_NEAR(r.Vcu, 7.6887, 1e-3);
  EXPECT_NEAR(r.Vsu, 14.8203, 1e-3);
  EXPECT_NEAR(r.c1, 0.9450, 1e-4);
  EXPECT_NEAR(r.c2, 0.9379, 1e-4);
  EXPECT_NEAR(r.smax, 12.285, 1e-9);
  EXPECT_EQ(r.avisos, (std::vector<Aviso>{{kCortAvisoCompresion, {}}, {kCortAvisoTraccion, {}}}));
  // 61.425/65 = 0.945 and 0.9379, to two decimals (both below 1).
  EXPECT_EQ(TextosResultadoCortante(r).TxtRes1, "0,95");
  EXPECT_EQ(TextosResultadoCortante(r).TxtRes2, "0,94");

  // Layer 3 is shown only with layer 2: a stored layer 3 of 4 O 32 under an unticked layer 2 is no
  // reinforcement, the section is layer 1 alone (d 0.4545, as CortEjemplo gives it).
  EntradaCortante e = CortEjemplo();
  const ResultadoCortante base = CalcCortante(e);
  e.capa3_activa = true;
  e.capa3.g1 = {4, 32};
  const ResultadoCortante oculta = CalcCortante(e);
  ASSERT_TRUE(oculta.calculado);
  EXPECT_EQ(oculta.d, base.d);
  EXPECT_EQ(oculta.rho, base.rho);
  EXPECT_EQ(oculta.c2, base.c2);
}

// The least transverse reinforcement (EHE art. 44.2.3.4.1). 30 x 50, 4 O 25, 1 O 6 at 30, Vd1 120,
// Vd2 100 kN: sum A fyd / s = 2 pi 0.003^2 * 40000 / 0.30 = 7.540 t/m = 75.4 N/mm (the stirrups
// capped at 400 N/mm2) against fct,m b0 / 7.5 =
// 0.30 * 25^(2/3) * 300 / 7.5 = 102.6 N/mm (EHE-08), 0.02 fcd b0 = 0.02 * 16.667 * 300 = 100 N/mm
// (EHE-98): the stirrups pass the shear (c2 = (7.4888 + 40.905 * 2.26195 / 30) / 10 =
// (7.4888 + 3.0842) / 10 = 1.057) but warn with Msg 1978. Inclined bars add to the sum: 1 O 16 at
// 50 gives pi 0.008^2 * 40000 / 0.50 = 16.08 t/m more, a pass. The defaults (1 O 8 at 15:
// 26.81 t/m) pass.
TEST_F(CalcCortanteTest, ArmaduraTransversalMinima) {
  for (int ehe : {2008, 1998}) {
    SCOPED_TRACE(ehe);
    EntradaCortante e = CortEjemplo();
    e.ehe = ehe;
    e.cercos_diam = 6;
    e.cercos_sep = 30;
    e.Vd1 = 120;
    e.Vd2 = 100;
    ResultadoCortante r = CalcCortante(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.cuantia_transversal, 7.5398, 1e-4);
    EXPECT_NEAR(r.cuantia_minima, ehe == 2008 ? 10.2599 : 10.0, 1e-4);
    EXPECT_GT(r.c2, 1.0);
    EXPECT_EQ(r.avisos, (std::vector<Aviso>{{kCortAvisoMinimaTransversal, {}}}));
    EXPECT_EQ(TextoAvisoCortante(r.avisos[0]), Msg(1978));
    e.inclinadas = true;
    r = CalcCortante(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.cuantia_transversal, 7.5398 + 16.0850, 1e-3);
    EXPECT_TRUE(r.avisos.empty());
  }
  EXPECT_TRUE(CalcCortante(CortEjemplo()).avisos.empty());
}

TEST_F(CalcCortanteTest, FactorDeCantoPorEdicion) {
  // h 20, Vd 50/40 kN: d = 0.2 - 0.0455 = 0.1545 m; xi = 1 + sqrt(0.2/0.1545) = 2.1378;
  // rho = 0.0019635 / (0.30 * 0.1545) = 0.0424 -> 0.02; (0.02 * 2500)^(1/3) = 3.68403.
  EntradaCortante e = CortEjemplo();
  e.canto = 20;
  e.Vd1 = 50;
  e.Vd2 = 40;
  // EHE-08: xi -> 2.0; Vcu = 0.10 * 2 * 3.68403 * 0.30 * 0.1545 * 100 = 3.4151 t.
  e.ehe = 2008;
  ResultadoCortante r = CalcCortante(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.Vcu, 3.4151, 1e-4);
  EXPECT_EQ(TextosResultadoCortante(r).TxtVcu, "34,15");
  EXPECT_EQ(TextosResultadoCortante(r).txtChi, "2");
  EXPECT_EQ(TextosResultadoCortante(r).txtRo, "2 %");
  // EHE-98 keeps xi: 0.10 * 2.13776 * 3.68403 * 4.635 = 3.6503 t -> 36.50 shown "36,5".
  e.ehe = 1998;
  r = CalcCortante(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.Vcu, 3.6503, 1e-4);
  EXPECT_EQ(TextosResultadoCortante(r).TxtVcu, "36,5");
  EXPECT_EQ(TextosResultadoCortante(r).txtChi, "2,138");
}

// The bars of the other face never enter the shear's ratio: the tension
// face's alone (EHE art. 44.2.3.2.2, rho_l of the tension steel), in both
// editions (EHE-98's 0.10 xi and EHE-08's 0.15/1.5 xi agree below xi 2).
// b 30, h 50, cover 25, one set O 8 at 15 (fyd 400 N/mm2), Vd2 140 kN:
//  4 O 20 in tension, 6 O 25 on the other face: d = 0.50 - (0.025 + 0.008
//   + 0.010) = 0.457; rho = 4 pi 0.01^2 / (0.30 * 0.457) = 0.0091658;
//   xi = 1 + sqrt(0.2/0.457) = 1.661541; (0.0091658 * 2500)^(1/3) =
//   2.840343; Vcu = 100 * 0.10 * 1.661541 * 2.840343 * 0.30 * 0.457 =
//   6.4702 t; Vsu = 100 * 0.9 * 0.457 * (2 pi 0.004^2 * 40000 = 4.021239)
//   / 15 = 11.0262 t; c2 = 17.4965 / 14 = 1.2497.
//  the faces swapped, 6 O 25 in tension: d = 0.50 - (0.025 + 0.008 +
//   0.0125) = 0.4545; rho = 6 * 4.9087e-4 / (0.30 * 0.4545) = 0.0216 ->
//   0.02, 50^(1/3) = 3.684031; xi = 1.663358; Vcu = 100 * 0.10 * 1.663358
//   * 3.684031 * 0.13635 = 8.3553 t; Vsu = 100 * 0.9 * 0.4545 * 4.021239
//   / 15 = 10.9659 t.
TEST_F(CalcCortanteTest, LaOtraCaraNoEntraEnLaCuantia) {
  struct Caso {
    int ehe;
    bool invertida;
    double d, Vcu, Vsu;
  } casos[] = {{2008, false, 0.457, 6.4702, 11.0262},  {1998, false, 0.457, 6.4702, 11.0262},
               {2008, true, 0.4545, 8.3553, 10.9659}, {1998, true, 0.4545, 8.3553, 10.9659}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.ehe << (c.invertida ? " swapped" : ""));
    EntradaCortante e = CortEjemplo();
    e.ehe = c.ehe;
    const CapaBarras delgada{{4, 20}, false, {2, 12}}, gruesa{{6, 25}, false, {2, 12}};
    e.capa1 = c.invertida ? gruesa : delgada;
    e.opuesta = c.invertida ? delgada : gruesa;
    const ResultadoCortante r = CalcCortante(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.d, c.d, 1e-9);
    EXPECT_NEAR(r.Vcu, c.Vcu, 1e-4);
    EXPECT_NEAR(r.Vsu, c.Vsu, 1e-4);
    EXPECT_NEAR(r.c2, (c.Vcu + c.Vsu) / 14.0, 1e-4);
  }
}

// B 400 S (stirrups below the 400 N/mm2 cap), HA-30, two sets and inclined
// bars together, the same in both editions (xi below 2). b 40, h 60, cover
// 30, 4 O 20 alone, two sets O 10 at 20, 2 O 16 at 30, Vd1 700, Vd2 500 kN:
//  d = 0.60 - (0.030 + 0.010 + 0.010) = 0.55; fyd = 400 / 1.15 = 347.826;
//  rho = 4 pi 0.01^2 / (0.40 * 0.55) = 0.0057120; xi = 1 + sqrt(200/550)
//  = 1.603023; (100 * 0.0057120 * 30)^(1/3) = 2.578118;
//  Vcu = 0.10 * 1.603023 * 2.578118 * 0.22 = 0.090921 MN = 9.0921 t;
//  stirrups 4 legs: 0.9 * 0.55 * 4 pi 0.005^2 * 347.826 / 0.20 = 0.270450 MN;
//  inclined at their least factor 1: 0.9 * 0.55 * 2 pi 0.008^2 * 347.826 /
//  0.30 = 0.230784 MN; Vsu = 50.1234 t;
//  Vu1 = 0.30 * 20 * 0.40 * 0.55 = 1.32 MN: c1 = 1320 / 700 = 1.8857,
//  c2 = (90.921 + 501.234) / 500 = 1.1843.
//  V = 70 t between Vu1/5 = 26.4 and 2 Vu1/3 = 88: smax = min(60 * 0.55, 30)
//  = 30 cm. Least transverse: EHE-08 0.30 * 30^(2/3) * 0.40 / 7.5 * 100 =
//  15.4478 t/m, EHE-98 0.02 * 2000 * 0.40 = 16 t/m; provided 54.636 +
//  46.623 t/m: no warning.
TEST_F(CalcCortanteTest, AceroB400ConDosCercosEInclinadasEnAmbasEdiciones) {
  for (int ehe : {2008, 1998}) {
    SCOPED_TRACE(ehe);
    EntradaCortante e = CortEjemplo();
    e.ehe = ehe;
    e.fck = 3000;
    e.fyk = 40000;
    e.ancho = 40;
    e.canto = 60;
    e.recub = 30;
    e.capa1 = {{4, 20}, false, {2, 12}};
    e.cercos_n = 2;
    e.cercos_diam = 10;
    e.cercos_sep = 20;
    e.inclinadas = true;
    e.incl = {2, 16};
    e.incl_sep = 30;
    e.Vd1 = 700;
    e.Vd2 = 500;
    const ResultadoCortante r = CalcCortante(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.d, 0.55, 1e-9);
    EXPECT_NEAR(r.xi, 1.603023, 1e-6);
    EXPECT_NEAR(r.Vcu, 9.0921, 1e-4);
    EXPECT_NEAR(r.Vsu, 50.1234, 2e-3);
    EXPECT_NEAR(r.c1, 1.8857, 1e-4);
    EXPECT_NEAR(r.c2, 1.1843, 1e-4);
    EXPECT_NEAR(r.smax, 30.0, 1e-9);
    EXPECT_NEAR(r.cuantia_minima, ehe == 2008 ? 15.4478 : 16.0, 1e-4);
    EXPECT_NEAR(r.cuantia_transversal, 54.636 + 46.623, 1e-2);
    EXPECT_TRUE(r.avisos.empty());
  }
}

TEST_F(CalcCortanteTest, SeparadorPuntoEnCajas) {
  SepDecimal.assign(1, '.');
  const TextosCortante t = TextosResultadoCortante(CalcCortante(CortEjemplo()));
  EXPECT_EQ(t.TxtVsu, "109.66");
  EXPECT_EQ(t.txtRo, "1.44 %");
  // Below 1 % a zero before the point, as every box writes it (once " .72 %"): b 60,
  // rho = 0.0019635/(0.60 * 0.4545) = 0.0072002 -> "0.72 %".
  EntradaCortante e = CortEjemplo();
  e.ancho = 60;
  EXPECT_EQ(TextosResultadoCortante(CalcCortante(e)).txtRo, "0.72 %");
}

TEST(CalcCortanteRechazos, CadaRechazoSinCalculo) {
  const std::vector<std::pair<std::function<void(EntradaCortante&)>, int>> casos = {
      {[](EntradaCortante& e) { e.recub_no = true; }, 1843},
      {[](EntradaCortante& e) { e.ancho = 0; }, 1782},
      {[](EntradaCortante& e) { e.ancho = -30; }, 1782},
      // h 4 cm: d = 0.04 - 0.0455 < 0.
      {[](EntradaCortante& e) { e.canto = 4; }, 1783},
      {[](EntradaCortante& e) { e.canto = 4.55; }, 1783},
      {[](EntradaCortante& e) { e.Vd1 = 0; }, 1784},
      {[](EntradaCortante& e) { e.Vd2 = -10; }, 1784},
      {[](EntradaCortante& e) { e.cercos_sep = 0; }, 1785},
      {[](EntradaCortante& e) {
         e.inclinadas = true;
         e.incl_sep = 0;
       },
       1786},
      {[](EntradaCortante& e) { e.cercos_n = 0; }, 1787},
      {[](EntradaCortante& e) { e.cercos_n = 0.5; }, 1787},
      {[](EntradaCortante& e) { e.cercos_n = 5; }, 1787},
      {[](EntradaCortante& e) { e.capa1.g1.n = -4; }, 1788},
      {[](EntradaCortante& e) { e.cercos_diam = -8; }, 1788},
      // A stirrup whose force no double holds.
      {[](EntradaCortante& e) { e.cercos_diam = 1e160; }, 1789},
  };
  for (std::size_t k = 0; k < casos.size(); ++k) {
    SCOPED_TRACE(k);
    EntradaCortante e;
    casos[k].first(e);
    const ResultadoCortante r = CalcCortante(e);
    EXPECT_FALSE(r.calculado);
    EXPECT_EQ(r.rechazo.msg, casos[k].second);
    EXPECT_TRUE(r.avisos.empty());
  }
  // A width of 1e307 cm once had its refusal only from a coefficient box
  // that could not hold 5e306: every coefficient above 100 reads ">100".
  {
    EntradaCortante e;
    e.ancho = 1e307;
    const ResultadoCortante r = CalcCortante(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(TextosResultadoCortante(r).TxtRes1, ">100");
  }
  // Inclined bars unticked: their spacing is not read.
  EntradaCortante e;
  e.incl_sep = 0;
  EXPECT_TRUE(CalcCortante(e).calculado);
}

// Zeros, negatives and extremes in every number: a finite result whose boxes
// format, or a refusal; never NaN, inf or an exception.
TEST(CalcCortanteRechazos, BarridoDeExtremos) {
  const std::vector<std::function<double&(EntradaCortante&)>> campos = {
      [](EntradaCortante& e) -> double& { return e.fck; },
      [](EntradaCortante& e) -> double& { return e.fyk; },
      [](EntradaCortante& e) -> double& { return e.ancho; },
      [](EntradaCortante& e) -> double& { return e.canto; },
      [](EntradaCortante& e) -> double& { return e.recub; },
      [](EntradaCortante& e) -> double& { return e.capa1.g1.n; },
      [](EntradaCortante& e) -> double& { return e.capa1.g1.diametro; },
      [](EntradaCortante& e) -> double& { return e.opuesta.g1.n; },
      [](EntradaCortante& e) -> double& { return e.cercos_n; },
      [](EntradaCortante& e) -> double& { return e.cercos_diam; },
      [](EntradaCortante& e) -> double& { return e.cercos_sep; },
      [](EntradaCortante& e) -> double& { return e.incl.n; },
      [](EntradaCortante& e) -> double& { return e.incl.diametro; },
      [](EntradaCortante& e) -> double& { return e.incl_sep; },
      [](EntradaCortante& e) -> double& { return e.Vd1; },
      [](EntradaCortante& e) -> double& { return e.Vd2; },
  };
  for (std::size_t k = 0; k < campos.size(); ++k) {
    for (double v : {0.0, -1.0, 1e-300, 1e-9, 1e9, 1e300}) {
      SCOPED_TRACE(std::to_string(k) + " " + std::to_string(v));
      EntradaCortante e;
      e.inclinadas = true;
      campos[k](e) = v;
      const ResultadoCortante r = CalcCortante(e);
      if (!r.calculado) {
        EXPECT_NE(r.rechazo.msg, 0);
        continue;
      }
      for (double x : {r.Vcu, r.Vsu, r.c1, r.c2, r.rho, r.xi, r.smax, r.dist_ramas})
        EXPECT_TRUE(std::isfinite(x));
      EXPECT_NO_THROW(TextosResultadoCortante(r));
    }
  }
}

TEST(CalcCortanteTextos, AvisosYRechazosDesdeLaTabla) {
  const std::vector<int> numeros = {452, 1476, 1477, 1439, 1440, 1782, 1843};
  std::vector<std::string> antes;
  for (int n : numeros) antes.push_back(Msg(n));
  Msg(452) = " cm.";
  Msg(1476) = "Separación de cercos mayor que";
  Msg(1477) = "Ramas";
  Msg(1439) = "Compresión";
  Msg(1440) = "Tracción";
  Msg(1782) = "Ancho";
  Msg(1843) = "Durabilidad";
  EXPECT_EQ(TextoAvisoCortante({1476, {27.27}}), "Separación de cercos mayor que 27.27 cm.");
  EXPECT_EQ(TextoAvisoCortante({1476, {13.635}}), "Separación de cercos mayor que 13.635 cm.");
  EXPECT_EQ(TextoAvisoCortante({1476, {30}}), "Separación de cercos mayor que 30 cm.");
  EXPECT_EQ(TextoAvisoCortante({1477, {}}), "Ramas");
  EXPECT_EQ(TextoAvisoCortante({1440, {}}), "Tracción");
  EXPECT_EQ(TextoRechazoCortante({1782, {}}), "Ancho");
  EXPECT_EQ(TextoRechazoCortante({1843, {}}), "Durabilidad");
  for (std::size_t k = 0; k < numeros.size(); ++k) Msg(numeros[k]) = antes[k];
}

}  // namespace
}  // namespace zv::talmor
