#include "listing/kit_listado.h"

#include <gtest/gtest.h>

#include "core/globales.h"
#include "core/mensajes.h"
#include "tests/support/pack_espanol.h"

namespace zv::listado {
namespace {

class KitListado : public ::testing::Test {
 protected:
  void SetUp() override { SepDecimal.assign(1, ','); }  // GCC 12 -Wrestrict false alarm on = ","
  void TearDown() override { SepDecimal = sep_; }
  std::string sep_ = SepDecimal;
};

TEST_F(KitListado, NumerosConElSeparadorDelUsuario) {
  struct Caso {
    std::string (*f)(double);
    double v;
    const char* texto;
  } casos[] = {
      {D2, 2.675, "2,68"},   // half away from zero on the decimal form
      {E0, 1234.5, "1235"},
      {R2, 1.125, "1,13"},   // trunc(112.5 + 0.5)/100 = 1.13: half up
      {R2, 0.8449, "0,84"},  // trunc(84.49 + 0.5)/100
      {R2, 2.0, "2"},        // shortest form
      {T2, 20.559, "20,55"}, // cut, never rounded up past a limit
      {Corto, 0.85, " .85"},  // invariant: point, blank, no leading zero
      {Corto, 1.5, " 1.5"},
      {Corto, 1998, " 1998"},
      {Corto, 0, " 0"},
      {Corto, -0.5, "-.5"},
      {Local, 0.85, "0,85"},  // the user's separator, zero kept
  };
  for (const auto& c : casos) EXPECT_EQ(c.f(c.v), c.texto) << c.v;
}

TEST_F(KitListado, FlechaEnCentimetrosYSuRelacion) {
  // 0.01234 m: trunc(1234)/1000 = 1.234 cm -> "1,23"; 5.47/0.01234 = 443.27.
  EXPECT_EQ(Flecha(0.01234, 5.47), "1,23" + Msg(83) + "(1/ 443)");
  // No deflection: no ratio to show.
  EXPECT_EQ(Flecha(0.0, 5.0), "0,00" + Msg(83) + Msg(81));
  // Beyond its span (5 / 10 = 0.5): fails any limit, never "(1/ 0)".
  EXPECT_EQ(Flecha(10.0, 5.0), "1000,00" + Msg(83) + "(1/ <1)");
  // One that rises (a lifted tip) prints its size and says so, with the
  // ratio a reader compares with a limit: 0.001 m = 0.10 cm, 5/0.001 = 5000;
  // 0.0043 m on 2a = 2.2 m: 0.43 cm, 2.2/0.0043 = 511.6 -> 511.
  EXPECT_EQ(Flecha(-0.001, 5.0), "0,10" + Msg(2590) + "(1/ 5000)");
  {
    const prueba::PackEspanol pack;  // the shipped wording
    EXPECT_EQ(Flecha(-0.0043, 2.2), "0,43 cm hacia arriba  (1/ 511)");
  }
  // Lifted beyond its length fails as one that sags does: 5/10 = 0.5.
  EXPECT_EQ(Flecha(-10.0, 5.0), "1000,00" + Msg(2590) + "(1/ <1)");
  // A lift too small to read has no ratio and no direction: 5/4.9e-7 >= 1e7.
  EXPECT_EQ(Flecha(-4.9e-7, 5.0), "0,00" + Msg(83) + Msg(81));
  // 5/4.9e-7 = 1.02e7 >= 1e7.
  EXPECT_EQ(Flecha(4.9e-7, 5.0), "0,00" + Msg(83) + Msg(81));
}

// Every inertia of every listing in cm4 (1 m4 = 1e8 cm4), in SI and
// technical works alike.
TEST_F(KitListado, InerciasEnCm4) {
  struct Caso {
    double m4;
    const char* texto;
  } casos[] = {
      // 0.30 x 0.393^3 / 12 = 1.517461e-3 m4 = 151746.1 cm4
      {0.30 * 0.393 * 0.393 * 0.393 / 12.0, "151746 cm4"},
      // 0.20 x 0.50^3 / 12 = 2.083333e-3 m4 = 208333.3 cm4
      {0.20 * 0.50 * 0.50 * 0.50 / 12.0, "208333 cm4"},
      // 0.10 x 0.10^3 / 12 = 8.333e-6 m4 = 833.3 cm4
      {0.10 * 0.10 * 0.10 * 0.10 / 12.0, "833 cm4"},
      // 0.04 x 0.06^3 / 12 = 7.2e-7 m4 = 72 cm4: two decimals below 100
      {0.04 * 0.06 * 0.06 * 0.06 / 12.0, "72,00 cm4"},
      // 8.49 cm4 (a small profile's minor axis) = 8.49e-8 m4
      {8.49e-8, "8,49 cm4"},
  };
  for (const auto& c : casos) EXPECT_EQ(Inercia(c.m4), c.texto) << c.m4;
  // The deflection block: gross, cracked, equivalent under Msg(489).
  Lineas L;
  Inercias(L, 0.30 * 0.50 * 0.50 * 0.50 / 12.0, 9.1995e-4, 1.47841e-3);
  ASSERT_EQ(L.v.size(), 3u);
  // 0.3 x 0.5^3 / 12 = 3.125e-3 m4 = 312500 cm4
  EXPECT_EQ(L.v[0].texto, Msg(489));
  EXPECT_EQ(L.v[0].texto2, Msg(359) + "    312500 cm4");
  EXPECT_EQ(L.v[1].texto2, Msg(360) + "91995 cm4");
  EXPECT_EQ(L.v[2].texto2, Msg(361) + "    147841 cm4");
}

TEST_F(KitListado, UnidadesPorSistemaSinTocarLasGlobales) {
  // Technical: t/m -> kg/m x1000; t -> t.; t m -> m.t. SI: 1 t = 10 kN.
  const Unidades tec = UnidadesDeSistema(1), si = UnidadesDeSistema(0);
  EXPECT_EQ(tec.Lineal(1.25), "1250,00 kg/m");
  EXPECT_EQ(si.Lineal(1.25), "12,50 kN/m");
  EXPECT_EQ(tec.Fuerzas(3.5), "3,50 t.");
  EXPECT_EQ(si.Fuerzas(3.5), "35,00 kN");
  EXPECT_EQ(si.Momentos(2.0), "20,00 m\xC2\xB7kN");
  EXPECT_FLOAT_EQ(si.FactTension, 0.01f);
  // 25 t/m2 is 2.5 kg/cm2 and 0.25 N/mm2.
  EXPECT_EQ(tec.Tensiones(25), "2,50 " + tec.Tension);
  EXPECT_EQ(si.Tensiones(25), "0,25 " + si.Tension);
}

}  // namespace
}  // namespace zv::listado
