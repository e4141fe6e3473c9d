#include "core/materiales.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/ehe_armado_minimo.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"

namespace zv {
namespace {

using Tipo = Interaccion_Registro::Tipo;

// Gives the messages recognisable texts for the length of a test.
class MaterialesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int n : {164, 165, 166, 167, 168, 169, 170, 1630}) {
      guardados_.emplace_back(n, Msg(n));
      Msg(n) = "msg" + std::to_string(n);
    }
  }
  void TearDown() override {
    for (auto& [n, t] : guardados_) Msg(n) = t;
  }
  GrabadoraInstalada ui_;

 private:
  std::vector<std::pair<int, std::string>> guardados_;
};

TEST_F(MaterialesTest, StrengthsByComboIndex) {
  struct Caso {
    int indice;
    int fck;
  };
  // Concrete grades HA-10 .. HA-50 by their names, in N/mm2 (x100 in t/m2),
  // every one: the self-check's bounds read this table too.
  EXPECT_EQ(kGradosHormigon, 9);
  for (Caso c : {Caso{0, 1000}, Caso{1, 1500}, Caso{2, 2000}, Caso{3, 2500}, Caso{4, 3000},
                 Caso{5, 3500}, Caso{6, 4000}, Caso{7, 4500}, Caso{8, 5000}})
    EXPECT_EQ(FckHormigon(c.indice), c.fck) << c.indice;
  // B 400 S and B 500 S at the code's figures, 400 and 500 N/mm2 (x100 in t/m2).
  EXPECT_EQ(FykAcero(0), 40000);
  EXPECT_EQ(FykAcero(1), 50000);
  // The grade predicate recognises the stored B 400 S value only.
  EXPECT_TRUE(EsB400S(FykAcero(0)));
  EXPECT_FALSE(EsB400S(FykAcero(1)));
  EXPECT_FALSE(EsB400S(41000.0));
  EXPECT_FLOAT_EQ(FyAceroEstructural(3), 23500.0f);
  EXPECT_EQ(NombreAcero(3), "S 235");  // with the blank
  EXPECT_EQ(NombreAcero(0), "A37");
  EXPECT_FLOAT_EQ(FyAceroEstructural(6), 45000.0f);
  EXPECT_EQ(ui_->registros().size(), 0u);
}

// fy by the thickest plate, CTE DB SE-A table 4.1 (N/mm2 x 100 in t/m2):
// S 235 235 / 225 / 215, S 275 275 / 265 / 255, S 355 355 / 345 / 335,
// S 450 450 / 430 / 410 for t <= 16, 16 < t <= 40, 40 < t <= 63 mm. The
// flanges from the section tables: IPE 300 10.7 mm (S 275 -> 275),
// HEB 220 16 mm (the band's edge -> 275), HEB 300 19 mm (-> 265), HEB 1000
// 36 mm (-> 265), HEM 320 40 mm (-> 265), a 45 mm plate (-> 255).
TEST(FyAceroEspesor, TheCodesFigureForTheThickestPlate) {
  struct Caso {
    int grado;
    double t_mm;
    float fy;
  };
  for (Caso c : {Caso{4, 10.7, 27500}, Caso{4, 16.0, 27500}, Caso{4, 19.0, 26500},
                 Caso{4, 36.0, 26500}, Caso{4, 40.0, 26500}, Caso{4, 45.0, 25500},
                 Caso{4, 63.0, 25500}, Caso{3, 19.0, 22500}, Caso{3, 45.0, 21500},
                 Caso{5, 10.7, 35500}, Caso{5, 19.0, 34500}, Caso{5, 45.0, 33500},
                 Caso{6, 19.0, 43000}, Caso{6, 45.0, 41000},
                 // The old grades step down as their S counterparts: A37
                 // 240 -> 230 -> 220, A42 260 -> 250, A52 360 -> 340.
                 Caso{0, 19.0, 23000}, Caso{0, 45.0, 22000}, Caso{1, 19.0, 25000},
                 Caso{2, 45.0, 34000},
                 // A flange read from centimetres lands on the band's edge.
                 Caso{4, 10.0 * 1.6, 27500}, Caso{4, 10.0 * 4.0, 26500},
                 // Plates not known (a typed section): the grade's figure.
                 Caso{4, 0.0, 27500}}) {
    const auto fy = FyAceroEspesor(c.grado, c.t_mm);
    ASSERT_TRUE(fy) << c.grado << " " << c.t_mm;
    EXPECT_FLOAT_EQ(*fy, c.fy) << c.grado << " " << c.t_mm;
  }
  // Past 63 mm the table has no row: no figure rather than the last one.
  EXPECT_FALSE(FyAceroEspesor(4, 63.5));
  EXPECT_FALSE(FyAceroEspesor(3, 80.0));
  EXPECT_THROW(FyAceroEspesor(7, 10.0), AppError);
}

// Every grade in every band of plate thickness, from the codes' tables and
// not from kAceros: CTE DB SE-A table 4.1 (EN 10025), S 235 235 / 225 /
// 215, S 275 275 / 265 / 255, S 355 355 / 345 / 335, S 450 450 / 430 /
// 410 N/mm2; the older steel code's A37 2400 / 2300 / 2200, A42 2600 /
// 2500 / 2400, A52 3600 / 3500 / 3400 kp/cm2, for t <= 16, 16 < t <= 40,
// 40 < t <= 63 mm. In t/m2: N/mm2 x 100, kp/cm2 x 10 (A42 over 40 mm:
// 2400 kp/cm2 x 10 = 24000). Each band is read inside it (10, 30, 50 mm)
// and on its upper edge (16, 40, 63 mm).
TEST(FyAceroEspesor, EveryGradeInEveryBand) {
  struct Grado {
    int indice;
    float banda[3];  // t/m2
  };
  const Grado grados[] = {{0, {24000, 23000, 22000}}, {1, {26000, 25000, 24000}},
                          {2, {36000, 35000, 34000}}, {3, {23500, 22500, 21500}},
                          {4, {27500, 26500, 25500}}, {5, {35500, 34500, 33500}},
                          {6, {45000, 43000, 41000}}};
  const double dentro[3] = {10, 30, 50}, borde[3] = {16, 40, 63};
  for (const Grado& g : grados)
    for (int b = 0; b < 3; ++b)
      for (double t : {dentro[b], borde[b]}) {
        const auto fy = FyAceroEspesor(g.indice, t);
        ASSERT_TRUE(fy) << NombreAcero(g.indice) << " " << t;
        EXPECT_FLOAT_EQ(*fy, g.banda[b]) << NombreAcero(g.indice) << " " << t << " mm";
      }
}

// A measured steel takes the B 400 S rows below 420 N/mm2: the windows'
// default 220 N/mm2 and a B 400 S just short of 420 do, 420 and a B 500 S
// do not.
TEST(AceroMedidoB400S, BelowFourHundredTwentyNewtonPerSquareMillimetre) {
  struct Caso {
    double fyk;
    bool b400;
  };
  for (Caso c : {Caso{22000, true}, Caso{41000, true}, Caso{41999, true}, Caso{42000, false},
                 Caso{51000, false}}) {
    EXPECT_EQ(AceroMedidoB400S(c.fyk), c.b400) << c.fyk;
    EXPECT_EQ(CuantiaGeometricaMinimaVigaMedida(c.fyk), c.b400 ? 0.0033 : 0.0028) << c.fyk;
  }
}

TEST_F(MaterialesTest, InvalidIndexShowsThePartMessageAndStops) {
  struct Caso {
    std::function<void()> llamada;
    std::string texto;  // box shown first; empty when none
    std::string fuente;
  };
  std::vector<Caso> casos = {
      {[] { FckHormigon(9); }, "msg166", "FckHormigon"},
      {[] { FckHormigon(-1); }, "msg166", "FckHormigon"},
      {[] { FykAcero(2); }, "msg167", "FykAcero"},
      {[] { CoefMayoracion(3); }, "msg164", "CoefMayoracion"},
      {[] { CoefMayoracion(-1); }, "msg164", "CoefMayoracion"},
      {[] { FyAceroEstructural(7); }, "", "FyAceroEstructural"},
      {[] { NombreAcero(-1); }, "", "NombreAcero"},
      {[] { NombreControl(5); }, "", "NombreControl"},
  };
  for (const auto& c : casos) {
    ui_->Limpia();
    try {
      c.llamada();
      ADD_FAILURE() << c.fuente << " returned a value for an invalid index";
    } catch (const AppError& e) {
      EXPECT_EQ(e.number(), err::Subscript) << c.fuente;
      EXPECT_EQ(e.source(), c.fuente);
    }
    if (c.texto.empty()) {
      EXPECT_EQ(ui_->registros().size(), 0u) << c.fuente;
    } else {
      ASSERT_EQ(ui_->registros().size(), 1u) << c.fuente;
      const auto& r = ui_->registros()[0];
      EXPECT_EQ(r.tipo, Tipo::MsgBox);
      EXPECT_EQ(r.texto, c.texto);
      EXPECT_EQ(r.titulo, "msg165");
      EXPECT_EQ(r.icono, Icono::Critico);
      EXPECT_EQ(r.botones, Botones::Ok);
    }
  }
}

TEST_F(MaterialesTest, ControlLevelsGiveFactorsAndNames) {
  struct Caso {
    int nivel;
    float gG, gQ;
    const char* nombre;
  };
  for (Caso c : {Caso{0, 1.6f, 1.8f, "msg168"}, Caso{1, 1.5f, 1.6f, "msg169"},
                 Caso{2, 1.35f, 1.5f, "msg170"}}) {
    float gG = 0, gQ = 0;
    CoefMayoracion(c.nivel, gG, gQ);
    EXPECT_FLOAT_EQ(gG, c.gG) << c.nivel;
    EXPECT_FLOAT_EQ(gQ, c.gQ) << c.nivel;
    EXPECT_EQ(NombreControl(c.nivel), c.nombre);
  }
  // A failed choice must not leave the earlier factors looking valid.
  float gG = 1.35f, gQ = 1.5f;
  EXPECT_THROW(CoefMayoracion(4, gG, gQ), AppError);
}

TEST_F(MaterialesTest, BarAreas) {
  struct Caso {
    const char* num;   // count, or diameter for a layer
    const char* otro;  // diameter, or spacing for a layer
    bool por_metro;
    double esperado;
  };
  const Caso casos[] = {
      // 4 bars of 16 mm: 4 * pi * 0.008^2 = 4 * 3.14159265 * 0.000064 = 0.000804248 m2
      {"4", "16", false, 0.000804248},
      // 12 mm at 15 cm: (100/15) * pi * 0.006^2 = 6.666667 * 3.14159265 * 0.000036
      //   = 0.000753982 m2/m
      {"12", "15", true, 0.000753982},
      // 12 mm at 12.5 cm, typed with a comma and used as given (not 12):
      //   8 * pi * 0.000036 = 0.000904779 m2/m
      {"12", "12,5", true, 0.000904779},
      {"12", "12.5", true, 0.000904779},
      // A 4.5 mm mesh wire at 15 cm: (100/15) * pi * 0.00225^2
      //   = 6.666667 * 3.14159265 * 0.0000050625 = 0.000106029 m2/m
      {"4,5", "15", true, 0.000106029},
      // Counts are whole bars: 2.5 rounds to the even 2, so 2 * pi * 0.006^2 = 0.000226195
      {"2,5", "12", false, 0.000226195},
  };
  for (const Caso& c : casos) {
    double a = c.por_metro ? AreaBarrasMetro(c.num, c.otro, 1.0f) : AreaBarras(c.num, c.otro, 1.0f);
    EXPECT_NEAR(a, c.esperado, 5e-10) << c.num << " " << c.otro;
  }
  // The factor turns an area into a force: 4 bars of 16 mm at fyd 41000/1.15:
  //   0.000804248 * 35652.17 = 28.674 t
  EXPECT_NEAR(AreaBarras(4, 16, 41000.0f / 1.15f), 28.674, 1e-3);
}

TEST_F(MaterialesTest, SpacingThatIsNotPositiveIsAnInputError) {
  for (const char* s : {"0", "", "  ", "abc", "-10"}) {
    try {
      AreaBarrasMetro("12", s, 1.0f);
      ADD_FAILURE() << "spacing '" << s << "' accepted";
    } catch (const AppError& e) {
      EXPECT_EQ(e.number(), err::DivisionByZero) << s;
      EXPECT_EQ(e.source(), "AreaBarrasMetro");
    }
  }
  EXPECT_THROW(AreaBarras(-2, 12, 1.0f), AppError);
}

// A profile's bending stress is cut to hundredths above 0.05 t/m2, so that
// a coefficient never reads better than the stress listed: 8277.0799 →
// 8277.07, 0.0567 → 0.05; 0.05 itself and below are kept.
TEST(TensionPerfilCortada, CutAboveFiveHundredths) {
  EXPECT_DOUBLE_EQ(TensionPerfilCortada(8277.0799), 8277.07);
  EXPECT_DOUBLE_EQ(TensionPerfilCortada(0.0567), 0.05);
  EXPECT_DOUBLE_EQ(TensionPerfilCortada(0.05), 0.05);
  EXPECT_DOUBLE_EQ(TensionPerfilCortada(0.0123), 0.0123);
}

}  // namespace
}  // namespace zv
