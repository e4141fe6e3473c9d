#include "building/hormigon_mecanico.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/globales.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"

namespace zv {
namespace {

// EHE art. 39.6: E0j = 10000 fcm^(1/3) x (age factor x aggregate factor),
// Ej = 0.85 E0j; art. 39.1: fct,m = 0.30 fck^(2/3), fct,k = 0.21 fck^(2/3),
// fct,k,0.95 = 0.39 fck^(2/3), with fck,j = beta_cc fck.
TEST(PropiedadesHormigon, HandCalculatedCases) {
  struct Caso {
    const char* nombre;
    float fck, beta_cc, coef_beta, arido;
    float fcm, fckj, fcmj;
    double E0j, Ej, fctk, fctm, fct95;
  } casos[] = {
      // fck 25, 28 days, granite 1.1: fcm 33; 33^(1/3) = 3.207534 x 11000 = 35282.9;
      // Ej = 29990.4; q = 25^(2/3) = 8.549880: 1.795 -> 1.79, 2.565 -> 2.56, 3.334 -> 3.33.
      {"25 granito 28 d", 25, 1.0f, 1.0f, 1.1f, 33, 25, 33, 35282, 29990, 1.79, 2.56, 3.33},
      // Quartzite 1.0: 3.207534 x 10000 = 32075.3; Ej = 27264.0.
      {"25 cuarcita", 25, 1.0f, 1.0f, 1.0f, 33, 25, 33, 32075, 27264, 1.79, 2.56, 3.33},
      // fck 30, 7 days normal (0.65, 0.80), quartzite: fck,j 19.5, fcm 38, fcm,j 24.7;
      // 38^(1/3) = 3.361975 x 8000 = 26895.8; Ej 22861.4; q = 19.5^(2/3) = 7.244:
      // 1.521 -> 1.52, 2.173 -> 2.17, 2.825 -> 2.82.
      {"30 cuarcita 7 d", 30, 0.65f, 0.80f, 1.0f, 38, 19.5f, 24.7f, 26895, 22861, 1.52, 2.17, 2.82},
      // Empty box: fck 0; fcm 8, 8^(1/3) = 2 x 11000 = 22000; Ej 18700; no tension.
      {"vacio", 0, 1.0f, 1.0f, 1.1f, 8, 0, 8, 22000, 18700, 0, 0, 0},
      // 27.5 granite: fcm 35.5; 35.5^(1/3) = 3.286591 x 11000 = 36152.5; Ej 30729.6;
      // q = 27.5^(2/3) = 9.1098: 1.913 -> 1.91, 2.733 -> 2.73, 3.553 -> 3.55.
      {"27,5", 27.5f, 1.0f, 1.0f, 1.1f, 35.5f, 27.5f, 35.5f, 36152, 30729, 1.91, 2.73, 3.55},
      // 360 days, rapid hardening: beta_cc 1.20 (EHE age table, rapid-hardening cement at
      // one year), modulus factor 1.09 (about sqrt(1.20) = 1.095, tabled to two decimals);
      // fck 25 granite: fck,j 30, fcm,j 39.6; 3.207534 x 11990 = 38458.3; Ej 32689.6;
      // q = 30^(2/3) = 9.654894: 2.0275 -> 2.02, 2.896 -> 2.89, 3.765 -> 3.76.
      {"360 d rapido", 25, 1.20f, 1.09f, 1.1f, 33, 30, 39.6f, 38458, 32689, 2.02, 2.89, 3.76},
  };
  for (const auto& c : casos) {
    const auto p = PropiedadesMecanicas(c.fck, c.beta_cc, c.coef_beta, c.arido);
    ASSERT_TRUE(p) << c.nombre;
    EXPECT_FLOAT_EQ(p->fcm, c.fcm) << c.nombre;
    EXPECT_FLOAT_EQ(p->fckj, c.fckj) << c.nombre;
    EXPECT_FLOAT_EQ(p->fcmj, c.fcmj) << c.nombre;
    EXPECT_EQ(std::floor(p->E0j), c.E0j) << c.nombre;
    EXPECT_EQ(std::floor(p->Ej), c.Ej) << c.nombre;
    EXPECT_DOUBLE_EQ(p->fctk, c.fctk) << c.nombre;
    EXPECT_DOUBLE_EQ(p->fctm, c.fctm) << c.nombre;
    EXPECT_DOUBLE_EQ(p->fct95, c.fct95) << c.nombre;
  }
  for (float malo : {-5.0f, -0.001f, std::numeric_limits<float>::quiet_NaN(),
                     std::numeric_limits<float>::infinity()})
    EXPECT_FALSE(PropiedadesMecanicas(malo, 1, 1, 1.1f)) << malo;
}

TEST(PropiedadesHormigon, AgeTables) {
  // Normal and rapid hardening by position; 360 days rapid gives 1.20 / 1.09.
  const auto r = Betas(4, 1);
  ASSERT_TRUE(r);
  EXPECT_FLOAT_EQ(r->beta_cc, 1.20f);
  EXPECT_FLOAT_EQ(r->coef_beta, 1.09f);
  const auto n = Betas(0, 0);
  ASSERT_TRUE(n);
  EXPECT_FLOAT_EQ(n->beta_cc, 0.40f);
  EXPECT_FLOAT_EQ(n->coef_beta, 0.63f);
  EXPECT_FALSE(Betas(5, 0));
  EXPECT_FALSE(Betas(2, 2));
  EXPECT_FALSE(FactorArido(8));
  EXPECT_FLOAT_EQ(*FactorArido(7), 1.3f);
}

class FrmHormigonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sep_ = SepDecimal;
    SepDecimal = ",";
    CoefArido = 0.5f;
    CoefBeta = 0.5f;
    ModuloHormigon = 123;
    w.Modelo().Carga();
  }
  void TearDown() override { SepDecimal = sep_; }
  std::string Res(const char* n) { return w.Modelo()[n].Caption(); }

  GrabadoraInstalada rec;
  frmHormigon w;
  std::string sep_;
};

TEST_F(FrmHormigonTest, OpeningShowsTheDefaultsAndChangesNoGlobal) {
  EXPECT_EQ(Res("Lbfcm"), "33");
  EXPECT_EQ(Res("LbE0j"), "35282");
  EXPECT_EQ(Res("LbEj"), "29990");
  EXPECT_EQ(Res("Lbfctk"), "1,79");
  EXPECT_EQ(CoefArido, 0.5f);
  EXPECT_EQ(CoefBeta, 0.5f);
  EXPECT_EQ(ModuloHormigon, 123);
  w.Modelo()["CmdSalir"].UsuarioPulsa();
  EXPECT_EQ(CoefArido, 0.5f);
}

TEST_F(FrmHormigonTest, ChoicesSetTheModulusFactors) {
  Formulario& f = w.Modelo();
  f["CmbEdad"].UsuarioElige(4);
  f["CmbEndur"].UsuarioElige(1);
  EXPECT_FLOAT_EQ(CoefBeta, 1.09f);
  EXPECT_FLOAT_EQ(CoefArido, 1.1f);
  EXPECT_EQ(Res("Lbfckj"), "30");
  // Ej of fck 25 rapid 360 d granite 32689.6 N/mm2, stored as t/m2 (x 100).
  EXPECT_NEAR(ModuloHormigon, 3268960, 40);
  f["CmbArido"].UsuarioElige(0);
  EXPECT_FLOAT_EQ(CoefArido, 1.0f);
  // fck 25, 28 days, granite: Ej 29990.4 N/mm2 = 2.99904e6 t/m2.
  f["CmbEdad"].UsuarioElige(2);
  f["CmbArido"].UsuarioElige(6);
  EXPECT_NEAR(ModuloHormigon, 2.99904e6, 40);
}

TEST_F(FrmHormigonTest, HardeningRowIsChosenByPositionInAnyLanguage) {
  const std::string antes = Msg(169);
  Msg(169) = "Normale";
  frmHormigon otra;
  otra.Modelo().Carga();
  otra.Modelo()["CmbEdad"].UsuarioElige(4);
  EXPECT_FLOAT_EQ(CoefBeta, 1.16f);  // normal hardening at 360 days
  Msg(169) = antes;
}

TEST_F(FrmHormigonTest, NegativeStrengthShowsDashesAndKeepsTheGlobals) {
  Formulario& f = w.Modelo();
  f["CmdCalcular"].UsuarioPulsa();
  const float modulo = ModuloHormigon;
  f["TxFck28"].UsuarioEscribe("-5");
  EXPECT_EQ(Res("LbEj"), "\xE2\x80\x93");
  EXPECT_EQ(Res("Lbfct95"), "\xE2\x80\x93");
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(ModuloHormigon, modulo);
  f["TxFck28"].UsuarioEscribe("27,5");
  EXPECT_EQ(Res("Lbfcm"), "35,5");
  EXPECT_EQ(Res("LbEj"), "30729");
}

// The strength box with the texts a user can type, then Calculate: a value
// outside 5..150 (beyond a float included) shows dashes, one refusal naming
// the box, and leaves the work's globals; an admitted one shows finite
// results and stores the modulus.
TEST_F(FrmHormigonTest, StrengthOutsideItsRangeIsRefusedAtCalculate) {
  Formulario& f = w.Modelo();
  f["CmdCalcular"].UsuarioPulsa();
  const float modulo = ModuloHormigon;
  for (const char* v : {"", "abc", "-1", "0", "1e-300", "1e6", "3.5e38", "1e400", "150"}) {
    SCOPED_TRACE(v);
    rec->Limpia();
    f["TxFck28"].UsuarioEscribe(v);
    f["CmdCalcular"].UsuarioPulsa();
    EXPECT_EQ(rec->Cuenta(Interaccion_Registro::Tipo::Error), 0);
    if (std::string(v) == "150") {
      EXPECT_TRUE(rec->registros().empty());
      EXPECT_EQ(Res("Lbfcm"), "158");
      EXPECT_NE(ModuloHormigon, modulo);
      continue;
    }
    ASSERT_EQ(rec->registros().size(), 1u);
    EXPECT_NE(rec->registros()[0].texto.find("fck28"), std::string::npos);
    EXPECT_EQ(Res("LbEj"), "\xE2\x80\x93");
    EXPECT_EQ(ModuloHormigon, modulo);
  }
}

}  // namespace
}  // namespace zv
