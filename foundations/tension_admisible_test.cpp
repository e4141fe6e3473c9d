#include "foundations/tension_admisible.h"

#include <gtest/gtest.h>

#include "core/datos_generales.h"

namespace zv {
namespace {

class TensionAdmisibleTest : public ::testing::Test {
 protected:
  TensionAdmisibleTest() : f("frmMuroCont") {
    sistema_ = SistemaUnidades;
    tension_ = TensAdmTerr;
    f.Crea("CheckBox", "Check1").FijaValue(1);
    f.Crea("TextBox", "TxtQ", 2).FijaText("2");
    f.Crea("Label", "LbQSI", 2).FijaCaption("0.1");
  }
  ~TensionAdmisibleTest() override {
    SistemaUnidades = sistema_;
    TensAdmTerr = tension_;
  }
  Formulario f;
  std::int16_t sistema_;
  float tension_;
};

TEST_F(TensionAdmisibleTest, ElTicTomaLaDeLaObraYSinElLaCaja) {
  SistemaUnidades = 1;
  TensAdmTerr = 25;
  Check1_Click(f, 2);
  EXPECT_FALSE(f("TxtQ", 2).Enabled());
  EXPECT_DOUBLE_EQ(TensionAdmisibleTerreno(f, 2), 25);  // the work's 2.5 kg/cm2 = 25 t/m2

  f["Check1"].FijaValue(0);
  Check1_Click(f, 2);
  EXPECT_TRUE(f("TxtQ", 2).Enabled());
  EXPECT_EQ(f("TxtQ", 2).Text(), "2");                  // the click writes no value
  EXPECT_DOUBLE_EQ(TensionAdmisibleTerreno(f, 2), 20);  // 2 kg/cm2 x 10 = 20 t/m2

  // SI: 0.2 N/mm2 through the box's factor 0.1 is 2 kg/cm2, 20 t/m2 (the
  // factor is single precision, so to within its rounding).
  SistemaUnidades = 0;
  f("TxtQ", 2).FijaText("0.2");
  EXPECT_NEAR(TensionAdmisibleTerreno(f, 2), 20, 1e-5);
}

}  // namespace
}  // namespace zv
