#include "concrete/forjado_textos.h"

#include <gtest/gtest.h>

#include "core/globales.h"
#include "core/mensajes.h"

namespace zv::forjado {
namespace {

class TextosForjado : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    sep_ = SepDecimal;
    SepDecimal = GetParam();
    for (int n : {9, 27, 28, 29, kRechazoLuz, kRechazoDurabilidad}) {
      guardados_.push_back(Msg(n));
      Msg(n) = "M" + std::to_string(n);
    }
  }
  void TearDown() override {
    int i = 0;
    for (int n : {9, 27, 28, 29, kRechazoLuz, kRechazoDurabilidad}) Msg(n) = guardados_[i++];
    SepDecimal = sep_;
  }
  std::string Sep(std::string s) {
    for (auto& c : s)
      if (c == '#') c = SepDecimal[0];
    return s;
  }
  std::string sep_;
  std::vector<std::string> guardados_;
};

TEST_P(TextosForjado, CajasDeResultado) {
  ResultadoForjado r;
  r.calculado = true;
  r.CoefFlexion = 1.0995, r.CoefCortante = 2.2864;
  r.con_flecha = true;
  r.L = 5.0, r.FlechaActiva = 5.0 / 912.4;
  r.canto_suficiente = true;
  r.TxLv = {0.85, 0.63, 0.8, 0.6};
  auto t = TextosResultadoForj(r);
  EXPECT_EQ(t.TxtRes1, Sep("1#10"));
  EXPECT_EQ(t.TxtRes2, Sep("2#29"));
  EXPECT_EQ(t.TxtRes3, "1/912");
  EXPECT_EQ(t.TxtRes4, "M28");
  EXPECT_EQ(t.TxLv[0], Sep("0#85"));
  EXPECT_EQ(t.TxLv[2], Sep("0#8"));
  // An upward deflection keeps its ratio, by its size (5/0.001 = 5000); none
  // shows "0"; none is shown without a deflection check.
  r.FlechaActiva = -0.001;
  r.canto_suficiente = false;
  t = TextosResultadoForj(r);
  EXPECT_EQ(t.TxtRes3, "1/5000");
  r.FlechaActiva = 0.0;
  EXPECT_EQ(TextosResultadoForj(r).TxtRes3, "0");
  EXPECT_EQ(t.TxtRes4, "M27");
  r.con_flecha = false;
  EXPECT_EQ(TextosResultadoForj(r).TxtRes3, "");
}

TEST_P(TextosForjado, Rechazos) {
  EXPECT_EQ(TextoRechazoForjado(Aviso{kRechazoLuz, {-2.5}}), Sep("M1831 -2#5"));
  EXPECT_EQ(TituloRechazoForjado(Aviso{kRechazoLuz, {0}}), "M9");
  EXPECT_EQ(TextoRechazoForjado(Aviso{kRechazoDurabilidad, {0}}), "M1843");
  EXPECT_EQ(TituloRechazoForjado(Aviso{kRechazoDurabilidad, {0}}), "M29");
}

INSTANTIATE_TEST_SUITE_P(Separadores, TextosForjado, ::testing::Values(",", "."));

}  // namespace
}  // namespace zv::forjado
