// The strata drawing on a test window model built with each window's role
// map (pile window and settlement window): lines scaled to the total, the
// water band, rows shown by count and method, either separator, a zero
// total and the guard.
#include "controls/estratos_suelo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/globales.h"
#include "core/interaccion_recorder.h"
#include "tests/support/mensajes_marcados.h"

namespace zv {
namespace {

using Tipo = Interaccion_Registro::Tipo;

// The column of the drawing: LineE(0) at 100, LineE(5) at 1299, so the
// drawing height y5 - y0 + 1 is 1200 twips.
constexpr int kY0 = 100, kY5 = 1299;

std::unique_ptr<Formulario> VentanaDePrueba(const RolesEstratos& r, EstratosSuelo& e,
                                            int entradas = 5) {
  auto pf = std::make_unique<Formulario>("frmEstratos");
  Formulario& f = *pf;
  f.Crea("ComboBox", r.metodo).FijaLista({"a", "b", "c"});
  std::vector<std::string> cuenta;
  for (int i = 1; i <= entradas; ++i) cuenta.push_back(" " + std::to_string(i));
  f.Crea("ComboBox", "CmbEstratos").FijaLista(cuenta);
  f.Crea("TextBox", r.total);
  const char* espesores[] = {"4", "4", "4", "3", "3"};
  for (int j = 0; j < kMaxEstratos; ++j) {
    f.Crea("Label", "lblSuelo", j);
    f.Crea("TextBox", "txtEspesor", j).FijaText(espesores[j]);
    for (const char* p : r.propiedades) f.Crea("TextBox", p, j);
    f.Crea("TextBox", "txtSPT", j).FijaText("20");
  }
  f.Crea("CheckBox", "ChNF");
  f.Crea("TextBox", "TxtNF").FijaText("8").FijaVisible(false);
  f.Crea("LienzoFormas", "Picture2");
  CreaDibujoEstratos(f, "Picture2", 120, 1800, kY0, kY5);
  e.Conecta(f);
  f[r.metodo].FijaListIndex(0);
  f["CmbEstratos"].FijaListIndex(0);
  return pf;
}

class EstratosSueloTest : public ::testing::TestWithParam<const RolesEstratos*> {
 protected:
  void SetUp() override {
    sep_ = SepDecimal;
    SepDecimal = ".";
    estratos = std::make_unique<EstratosSuelo>(*GetParam());
    w = VentanaDePrueba(*GetParam(), *estratos);
  }
  void TearDown() override { SepDecimal = sep_; }
  Formulario& f() { return *w; }
  const RolesEstratos& r() { return *GetParam(); }
  int Y(int j) { return f()("LineE", j).Top(); }

  GrabadoraInstalada rec;
  prueba::MensajesMarcados marcados;
  std::unique_ptr<EstratosSuelo> estratos;
  std::unique_ptr<Formulario> w;
  std::string sep_;
};

INSTANTIATE_TEST_SUITE_P(DosVentanas, EstratosSueloTest,
                         ::testing::Values(&RolesEstratosPilotes(), &RolesEstratosAsientos()),
                         [](const auto& i) { return i.index == 0 ? "Pilotes" : "Asientos"; });

TEST(EstratosSueloRoles, TheTwoWindowsControls) {
  const RolesEstratos& p = RolesEstratosPilotes();
  EXPECT_STREQ(p.metodo, "CmbCaract");
  EXPECT_STREQ(p.total, "TxtLongPil");
  EXPECT_STREQ(p.propiedades[0], "txtCohesion");
  EXPECT_STREQ(p.propiedades[1], "txtRozam");
  EXPECT_STREQ(p.propiedades[2], "txtDens");
  const RolesEstratos& a = RolesEstratosAsientos();
  EXPECT_STREQ(a.metodo, "CmbMetodo");
  EXPECT_STREQ(a.total, "TxtProfFirme");
  EXPECT_STREQ(a.propiedades[0], "txtPoisson");
  EXPECT_STREQ(a.propiedades[1], "txtDens");
  EXPECT_STREQ(a.propiedades[2], "txtMY");
}

TEST_P(EstratosSueloTest, ThreeEqualStrataSplitTheColumnInThirds) {
  // One stratum: the total is its thickness, rows 1..4 hidden.
  EXPECT_EQ(f()[r().total].Text(), "4");
  EXPECT_FALSE(f()("LineE", 1).Visible());
  f()["CmbEstratos"].UsuarioElige(2);
  EXPECT_EQ(f()[r().total].Text(), "12");
  // 100 + 1200 x 4 / 12 = 500 and 100 + 1200 x 8 / 12 = 900.
  EXPECT_EQ(Y(1), 500);
  EXPECT_EQ(Y(2), 900);
  for (int j : {1, 2}) {
    EXPECT_TRUE(f()("LineE", j).Visible());
    EXPECT_EQ(f()("LineE", j).Height(), 0);  // horizontal
    EXPECT_EQ(f()("LabelE", j).Top(), Y(j));
    EXPECT_TRUE(f()("LabelE", j).Visible());
  }
  EXPECT_FALSE(f()("LineE", 3).Visible());
  // The ends never move.
  EXPECT_EQ(Y(0), kY0);
  EXPECT_EQ(Y(5), kY5);
  // A thickness typed moves the lines: 2 + 4 + 4 = 10, 100 + 1200 x 2 / 10.
  f()("txtEspesor", 0).UsuarioEscribe("2");
  EXPECT_EQ(Y(1), 340);
  EXPECT_EQ(Y(2), 820);
  EXPECT_EQ(f()[r().total].Text(), "10");
}

TEST_P(EstratosSueloTest, TheWaterBandRunsFromTheLevelToTheBase) {
  f()["CmbEstratos"].UsuarioElige(2);  // 12 m
  struct Caso {
    const char* nivel;
    int top, alto;
  };
  // 8 m: 1200 x (12 - 8) / 12 = 400 above the base 1299; 0 fills the
  // column; at or below the total, height 0 on the base; above the ground
  // (negative) it still fills the column only.
  const Caso casos[] = {{"8", 899, 400},   {"0", 99, 1200},   {"12", kY5, 0},
                        {"15", kY5, 0},    {"-3", 99, 1200}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nivel);
    f()["TxtNF"].UsuarioEscribe(c.nivel);
    EXPECT_EQ(f()["ShNF"].Top(), c.top);
    EXPECT_EQ(f()["ShNF"].Height(), c.alto);
  }
  // Drawn whether or not shown; the check box shows it and the depth box.
  EXPECT_FALSE(f()["ShNF"].Visible());
  f()["ChNF"].UsuarioPulsa();
  EXPECT_TRUE(f()["ShNF"].Visible());
  EXPECT_TRUE(f()["TxtNF"].Visible());
  f()["ChNF"].UsuarioPulsa();
  EXPECT_FALSE(f()["ShNF"].Visible());
  EXPECT_FALSE(f()["TxtNF"].Visible());
}

TEST_P(EstratosSueloTest, FewerStrataHideTheirRowsAndKeepTheirValues) {
  f()["CmbEstratos"].UsuarioElige(3);
  f()("txtEspesor", 2).UsuarioEscribe("2.5");
  f()(r().propiedades[1], 3).UsuarioEscribe("17");
  f()["CmbEstratos"].UsuarioElige(1);
  for (int j : {2, 3}) {
    SCOPED_TRACE(j);
    for (const char* n : {"lblSuelo", "txtEspesor", "txtSPT", "LabelE", "LineE"})
      EXPECT_FALSE(f()(n, j).Visible()) << n;
    for (const char* p : r().propiedades) EXPECT_FALSE(f()(p, j).Visible()) << p;
  }
  EXPECT_TRUE(f()("txtEspesor", 1).Visible());
  EXPECT_EQ(f()("txtEspesor", 2).Text(), "2.5");
  EXPECT_EQ(f()(r().propiedades[1], 3).Text(), "17");
  EXPECT_EQ(f()[r().total].Text(), "8");
  // Row 0 is never hidden.
  EXPECT_TRUE(f()("txtEspesor", 0).Visible());
}

TEST_P(EstratosSueloTest, BlowCountMethodShowsTheSptBoxOfANewRow) {
  f()["CmbEstratos"].UsuarioElige(1);
  for (const char* p : r().propiedades) EXPECT_TRUE(f()(p, 1).Visible()) << p;
  EXPECT_FALSE(f()("txtSPT", 1).Visible());
  f()[r().metodo].UsuarioElige(1);
  f()["CmbEstratos"].UsuarioElige(2);
  for (int j : {1, 2}) {
    EXPECT_TRUE(f()("txtSPT", j).Visible()) << j;
    for (const char* p : r().propiedades) EXPECT_FALSE(f()(p, j).Visible()) << p << j;
  }
}

TEST_P(EstratosSueloTest, EitherSeparatorDrawsAlike) {
  f()["CmbEstratos"].UsuarioElige(2);
  f()("txtEspesor", 0).UsuarioEscribe("4.5");
  const int y1 = Y(1), y2 = Y(2);
  const std::string total = f()[r().total].Text();
  EXPECT_EQ(total, "12.5");
  f()("txtEspesor", 0).UsuarioEscribe("2");
  f()("txtEspesor", 0).UsuarioEscribe("4,5");
  EXPECT_EQ(Y(1), y1);
  EXPECT_EQ(Y(2), y2);
  EXPECT_EQ(f()[r().total].Text(), total);
  // 100 + 1200 x 4.5 / 12.5 = 532.
  EXPECT_EQ(y1, 532);
  // The total with the user's separator.
  SepDecimal = ",";
  f()("txtEspesor", 1).UsuarioEscribe("4,25");
  EXPECT_EQ(f()[r().total].Text(), "12,75");
}

TEST_P(EstratosSueloTest, AZeroTotalLeavesTheDrawingAsItWas) {
  f()["CmbEstratos"].UsuarioElige(1);
  f()["TxtNF"].UsuarioEscribe("6");
  const int y1 = Y(1), top = f()["ShNF"].Top(), alto = f()["ShNF"].Height();
  // 4 - 4: the rows still follow the count, the total shows 0.
  f()("txtEspesor", 1).UsuarioEscribe("-4");
  EXPECT_EQ(f()[r().total].Text(), "0");
  EXPECT_EQ(Y(1), y1);
  EXPECT_EQ(f()["ShNF"].Top(), top);
  EXPECT_EQ(f()["ShNF"].Height(), alto);
  EXPECT_TRUE(f()("LineE", 1).Visible());
  // One stratum with an empty, zero or unreadable thickness.
  f()("txtEspesor", 1).UsuarioEscribe("4");
  f()["CmbEstratos"].UsuarioElige(0);
  const int top1 = f()["ShNF"].Top(), alto1 = f()["ShNF"].Height();
  for (const char* a : {"", "0", "abc", "1e400"}) {
    SCOPED_TRACE(a);
    f()("txtEspesor", 0).UsuarioEscribe(a);
    EXPECT_EQ(f()["ShNF"].Top(), top1);
    EXPECT_EQ(f()["ShNF"].Height(), alto1);
    EXPECT_EQ(f()[r().total].Text(), "0");
  }
  // Beyond single precision the total keeps its text.
  f()("txtEspesor", 0).UsuarioEscribe("5");
  f()("txtEspesor", 0).UsuarioEscribe("-1e300");
  EXPECT_EQ(f()[r().total].Text(), "5");
  EXPECT_EQ(f()["ShNF"].Top(), top1);
  EXPECT_EQ(rec->registros().size(), 0u);
}

TEST(EstratosSueloModelo, NegativeThicknessKeepsLinesInTheColumn) {
  EntradaDibujoEstratos e;
  e.estratos = 3;
  e.espesores = {-2, 10, 4};
  e.y_superior = kY0;
  e.y_inferior = kY5;
  const auto d = ModeloEstratos(e);
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->escala);
  EXPECT_EQ(d->total, 12);
  EXPECT_EQ(d->y[1], kY0);  // 100 - 200, clamped to the top
  EXPECT_EQ(d->y[2], 900);  // 100 + 1200 x 8 / 12
  e.estratos = 6;
  EXPECT_FALSE(ModeloEstratos(e));
  e.estratos = 0;
  EXPECT_FALSE(ModeloEstratos(e));
}

// The combo offers five counts; a sixth item would reach the guard, which
// shows its message and changes nothing.
TEST(EstratosSueloGuarda, MoreThanFiveStrataShowTheMessage) {
  GrabadoraInstalada rec;
  prueba::MensajesMarcados marcados;
  EstratosSuelo e(RolesEstratosAsientos());
  auto w = VentanaDePrueba(RolesEstratosAsientos(), e, 6);
  Formulario& f = *w;
  f["CmbEstratos"].UsuarioElige(2);
  const std::string total = f["TxtProfFirme"].Text();
  f["CmbEstratos"].UsuarioElige(5);
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, "#1161\r#1162");
  EXPECT_EQ(rec->registros()[0].titulo, "#9");
  EXPECT_EQ(rec->registros()[0].icono, Icono::Exclamacion);
  EXPECT_EQ(f["TxtProfFirme"].Text(), total);
  EXPECT_TRUE(f("LineE", 2).Visible());
}

}  // namespace
}  // namespace zv
