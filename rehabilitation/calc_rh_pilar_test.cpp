#include "rehabilitation/calc_rh_pilar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "concrete/calc_pilar.h"
#include "concrete/listado_pilares.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "rehabilitation/calc_rh_pilar_prueba.h"
#include "tests/support/mensajes_marcados.h"

namespace zv {
namespace rh_pilar_calc_prueba {
namespace {

class CalcRhPilar : public testing::Test {
 protected:
  prueba::MensajesMarcados msg_{"M"};
  std::string sep_ = SepDecimal;
  CalcRhPilar() { SepDecimal = ","; }
  ~CalcRhPilar() override { SepDecimal = sep_; }
};

TEST_F(CalcRhPilar, HandWorkedRectangle) {
  // Nc = 0.3 * 0.3 * 1166.67 = 105 t; Ns = 2 * 11.539 = 23.078 t;
  // axial coefficient (105 + 23.078)/40 = 3.20.
  // e0 = max(0.30/20, 0.02) = 0.02 -> 0.8 t*m < 2: M = 2.
  // Search (EHE-08, CoefFcd 1): omega_a = 2 * 11.539/105 = 0.21979,
  // delta = 0.5 - 0.044/0.3 = 0.35333. At 2.21: mu = 2.21 * 2/31.5 =
  // 0.14032, nu = 0.84190, eta 0.88: (0.14032 - 0.55 * 0.8419 * 0.1581)
  // / 0.31093 = 0.2158 <= omega_a; at 2.22: mu 0.14095, nu 0.84571:
  // (0.14095 - 0.07177)/0.31093 = 0.2225 > omega_a -> 2.22.
  // lambda = 3.10/(0.3/sqrt 12) = 35.796 -> 36; lambda inf = 35 sqrt((0.2/
  // 0.38095)(1 + 0.24 * 0.3/0.05 + 3.4 * 2.25)) = 35 sqrt(0.525 * 10.09)
  // = 80.56. Ties o 6 >= 16/4 and 15 <= 1.5 * 16: fulfilled. Steel:
  // 23.078 >= 0.1 * 40, <= 105, >= 0.004 * 0.09 * 19130 = 6.89.
  const ResultadoPilar r = Calc_Rh_Pilar(prueba::RhPilarR(), true, 2008, 0.0f);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  EXPECT_NEAR(r.CapHormigon, 105.0, 1e-3);
  EXPECT_NEAR(r.CapArmaduraTotal, 2 * 11.539, 2e-3);
  EXPECT_NEAR(r.CoefGlobal, 2.22, 1e-9);
  EXPECT_DOUBLE_EQ(r.EsbeltezMecanica, 36.0);
  EXPECT_NEAR(r.EsbeltezLimite, 80.56, 5e-3);
  const TextosResultadoPilar t = TextosResultado(r);
  EXPECT_EQ(t.TxtRes1, "2,22");
  EXPECT_EQ(t.TxtRes2, "3,20");
  EXPECT_EQ(t.TxtRes3, "M294");
  EXPECT_EQ(TextosAvisosPilar(r), (std::vector<std::string>{"M41936,00 < 80,56M420"}));
}

// The same input through both checks (bars): everything agrees but the
// slenderness, which the existing column classes as a whole number.
TEST_F(CalcRhPilar, SameAsTheNewDesignCheckButTheSlenderness) {
  EntradaPilar e = prueba::RhPilarR();
  e.Md2 = 1.5;
  e.separacion_barras = 0.35;  // warned by both in bars mode
  for (int ehe : {1998, 2008}) {
    const ResultadoPilar n = Calc_Pilar(e, ehe, 0.14f);
    const ResultadoPilar r = Calc_Rh_Pilar(e, true, ehe, 0.14f);
    ASSERT_TRUE(n.calculado && r.calculado);
    EXPECT_EQ(r.CapHormigon, n.CapHormigon);
    EXPECT_EQ(r.CapArmaduraTotal, n.CapArmaduraTotal);
    EXPECT_EQ(r.CoefAxil, n.CoefAxil);
    EXPECT_EQ(r.Md1, n.Md1);
    EXPECT_EQ(r.indice_esviada, n.indice_esviada);
    EXPECT_EQ(r.MomentoCalculo, n.MomentoCalculo);
    EXPECT_EQ(r.CoefGlobal, n.CoefGlobal);
    EXPECT_EQ(r.cercos_cumplen, n.cercos_cumplen);
    EXPECT_EQ(r.EsbeltezLimite, n.EsbeltezLimite);
    EXPECT_EQ(r.avisos, n.avisos);
    EXPECT_DOUBLE_EQ(n.EsbeltezMecanica, 35.8);
    EXPECT_DOUBLE_EQ(r.EsbeltezMecanica, 36.0);
  }
}

TEST_F(CalcRhPilar, OwnCases) {
  using A = AvisoPilar;
  const auto tiene = [](const ResultadoPilar& r, A a) {
    return std::find(r.avisos.begin(), r.avisos.end(), a) != r.avisos.end();
  };
  // Cover "NO": refused under both editions, nothing computed.
  for (int ehe : {1998, 2008}) {
    EntradaPilar e = prueba::RhPilarR();
    e.indice_recub = 9;
    const ResultadoPilar r = Calc_Rh_Pilar(e, true, ehe, 0.0f);
    EXPECT_FALSE(r.calculado);
    EXPECT_EQ(r.rechazo, "Hormigón incompatible por durabilidad");
    EXPECT_EQ(r.titulo_rechazo, "M29");
  }
  // 20 x 40 warns the EHE size; a 30 cm circle warns nothing of its size.
  {
    EntradaPilar e = prueba::RhPilarR();
    e.ancho = 0.20, e.canto = 0.40;
    const ResultadoPilar r = Calc_Rh_Pilar(e, true, 2008, 0.0f);
    EXPECT_EQ(TextoAvisoPilar(A::DimensionEHE, r), "M1410 25 cm (EHE)");
    EXPECT_TRUE(tiene(r, A::DimensionEHE));
    e = prueba::RhPilarR();
    e.circular = true;
    e.canto = -1;
    EXPECT_FALSE(tiene(Calc_Rh_Pilar(e, true, 2008, 0.0f), A::DimensionEHE));
  }
  // ac = 0.16 exactly: the 0.12 g branch (0.25 m side, 0.20 m spacing).
  {
    EntradaPilar e = prueba::RhPilarR();
    e.ancho = e.canto = 0.27;
    e.separacion_barras = 0.22;
    const ResultadoPilar r = Calc_Rh_Pilar(e, true, 2008, 0.16f);
    EXPECT_FALSE(tiene(r, A::DimensionSismo30));
    EXPECT_FALSE(tiene(r, A::DimensionSismo25));  // 0.27 >= 0.25
    EXPECT_TRUE(tiene(r, A::SeparacionSismo20));
    EXPECT_FALSE(tiene(r, A::SeparacionSismo15));
  }
  // Capacities given: no spacing warning whatever the spacing holds.
  {
    EntradaPilar e = prueba::RhPilarR();
    e.separacion_barras = 0.50;
    EXPECT_TRUE(tiene(Calc_Rh_Pilar(e, true, 2008, 0.20f), A::SeparacionEHE));
    const ResultadoPilar r = Calc_Rh_Pilar(e, false, 2008, 0.20f);
    for (A a : {A::SeparacionEHE, A::SeparacionSismo15, A::SeparacionSismo20})
      EXPECT_FALSE(tiene(r, a));
  }
  // Biaxial row by nu0 = Nd/(0.5 * 0.5 * 1000) = Nd/250 (exact in single
  // precision): 0.25 -> Fix(3) - 1 = row 2 ("0.8"), 1.5 (capped 1.2) ->
  // row 11, 0.04 -> row 0 ("0.6").
  for (const auto& [nu, fila] : {std::pair{0.25, 2}, {1.5, 11}, {0.04, 0}}) {
    EntradaPilar e = prueba::RhPilarR();
    e.ancho = e.canto = 0.5;
    e.Fcd = 1000;
    e.Nd = nu * 250;
    e.Md2 = 1;
    const ResultadoPilar r = Calc_Rh_Pilar(e, true, 2008, 0.0f);
    EXPECT_EQ(r.indice_esviada, fila) << nu;
  }
  // Nothing fails up to 4 (Nd 1, M 0.02): ">4"; a 100 t*m moment fails at
  // 0.10 (mu 0.317 against omega_a 0.22): "0,10" and Msg(39).
  {
    EntradaPilar e = prueba::RhPilarR();
    e.Nd = 1, e.Md1 = 0;
    ResultadoPilar r = Calc_Rh_Pilar(e, true, 2008, 0.0f);
    EXPECT_EQ(TextosResultado(r).TxtRes1, ">4");
    EXPECT_NEAR(r.CoefGlobal, 4.01, 1e-9);
    EXPECT_EQ(TextosResultado(r).TxtRes2, ">10");  // (105 + 23.08)/1 >= 10
    e = prueba::RhPilarR();
    e.Md1 = 100;
    r = Calc_Rh_Pilar(e, true, 2008, 0.0f);
    EXPECT_EQ(TextosResultado(r).TxtRes1, "0,10");
    EXPECT_TRUE(tiene(r, A::GlobalInsuficiente));
  }
  // No axial force: ">10", no axial warning.
  {
    EntradaPilar e = prueba::RhPilarR();
    e.Nd = 0;
    const ResultadoPilar r = Calc_Rh_Pilar(e, true, 2008, 0.0f);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(TextosResultado(r).TxtRes2, ">10");
    EXPECT_FALSE(tiene(r, A::AxilInsuficiente));
  }
  // EHE-98, lambda inf 35. L 3.00: L/i = 34.64 -> 35 = lambda inf, "Entre";
  // L 8.66 -> 100.00 (Msg(422)); L 17.32 -> 200 (Msg(423)).
  struct Esb {
    double L;
    std::string texto;
  } esb[] = {{3.00, "M41935,00: Entre 35,00M421"},
             {8.66, "M419100,00M422"},
             {17.32, "M419200,00M423"}};
  for (const Esb& c : esb) {
    EntradaPilar e = prueba::RhPilarR();
    e.longitud = c.L;
    const std::vector<std::string> av = TextosAvisosPilar(Calc_Rh_Pilar(e, true, 1998, 0.0f));
    EXPECT_NE(std::find(av.begin(), av.end(), c.texto), av.end()) << c.L;
  }
}

// A typed tie capacity stands for one tie bar: A/u = pi phi^2/4 fyd. o 6 at
// fyd 19130.43: 2.8274e-5 * 19130.43 = 0.54091 t, typed 0.54091 in t or
// 5.4091 in kN. The Part's 0.4 would give sqrt(10) less (1.90 mm) in t.
TEST(CalcRhPilarCercos, DiameterFromTypedCapacity) {
  const double fyd = 22000.0 / 1.15f;
  EXPECT_NEAR(DiametroCercoDeCapacidad(0.54091, 1, fyd), 6.0, 1e-4);
  EXPECT_NEAR(DiametroCercoDeCapacidad(5.4091, 0, fyd), 6.0, 1e-4);
  EXPECT_EQ(DiametroCercoDeCapacidad(0, 1, fyd), 0.0);
  EXPECT_EQ(DiametroCercoDeCapacidad(-1, 1, fyd), 0.0);
  EXPECT_EQ(DiametroCercoDeCapacidad(1, 1, 0), 0.0);
}

}  // namespace
}  // namespace rh_pilar_calc_prueba
}  // namespace zv
