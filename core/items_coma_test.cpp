#include "core/items_coma.h"

#include <gtest/gtest.h>

#include <string>

#include "core/app_error.h"

namespace zv {
namespace {

int Error(const std::function<void()>& f) {
  try {
    f();
  } catch (const AppError& e) {
    return e.number();
  }
  return 0;
}

TEST(ItemsComaTest, ReadsItemsWhereverTheLinesBreak) {
  LectorItems r(
      "  \"a, b\" ,.5,-.5\r\n"
      "1E-05,2.,+3 , 7 \n"
      "#true#,#FALSE#,1\r"
      "\"\",sin comillas  ,\"x\"resto,\"''\"\r\n\r\n"
      "12\r\n");
  EXPECT_EQ(r.Texto(), "a, b");
  EXPECT_DOUBLE_EQ(r.Numero(), 0.5);
  EXPECT_DOUBLE_EQ(r.Numero(), -0.5);
  EXPECT_DOUBLE_EQ(r.Numero(), 1e-5);
  EXPECT_DOUBLE_EQ(r.Numero(), 2);
  EXPECT_EQ(r.Entero(), 3);
  EXPECT_FLOAT_EQ(r.Simple(), 7);
  EXPECT_TRUE(r.Booleano());
  EXPECT_FALSE(r.Booleano());
  EXPECT_TRUE(r.Booleano());
  EXPECT_EQ(r.Texto(), "");
  EXPECT_EQ(r.Texto(), "sin comillas");
  EXPECT_EQ(r.Texto(), "x");  // what follows the closing quote is dropped
  EXPECT_EQ(r.Texto(), "''");
  EXPECT_EQ(r.Entero(), 12);  // blank lines only separate
  EXPECT_TRUE(r.AlFinal());
  EXPECT_EQ(Error([&] { r.Texto(); }), err::InputPastEnd);
}

TEST(ItemsComaTest, RefusesItemsOfTheWrongForm) {
  struct Caso {
    const char* texto;
    int error;
  };
  const Caso numeros[] = {{"abc", err::TypeMismatch},   {"1e", err::TypeMismatch},
                          {"--1", err::TypeMismatch},   {",", err::TypeMismatch},
                          {"\"5\"", err::TypeMismatch}, {"1E999", err::Overflow},
                          {"", err::InputPastEnd},      {"\"sin cierre", err::InputPastEnd}};
  for (const Caso& c : numeros) {
    LectorItems r(c.texto);
    EXPECT_EQ(Error([&] { r.Numero(); }), c.error) << c.texto;
  }
  LectorItems enteros("40000,1E+39");
  EXPECT_EQ(Error([&] { enteros.Entero(); }), err::Overflow);  // 16-bit
  EXPECT_EQ(Error([&] { enteros.Simple(); }), err::Overflow);  // beyond a float
  LectorItems booleano("\"#TRUE#\"");
  EXPECT_EQ(Error([&] { booleano.Booleano(); }), err::TypeMismatch);
}

TEST(ItemsComaTest, WritesWhatItReads) {
  EscritorItems w;
  w.Texto("Ladrillo \"H\", 7 cm\r\nsegunda");
  w.Simple(0.144f);
  w.Numero(4.03);
  w.Entero(-1);
  w.Booleano(true);
  w.FinLinea();
  w.Simple(1e-5f);
  w.Simple(-0.5f);
  EXPECT_EQ(w.Bytes(), "\"Ladrillo ''H'', 7 cm segunda\",0.144,4.03,-1,#TRUE#\r\n1E-05,-.5\r\n");
  EXPECT_EQ(Error([&] { w.Numero(std::numeric_limits<double>::infinity()); }), err::Overflow);
}

}  // namespace
}  // namespace zv
