#include "core/veredicto.h"

#include <gtest/gtest.h>

#include "core/globales.h"
#include "core/numeros.h"
#include "tests/support/mensajes_marcados.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

TEST(FlechaExcede, ComparesTheUnroundedRatio) {
  struct Caso {
    const char* que;
    double f, L, n;
    bool excede;
  };
  const Caso casos[] = {
      // 5.5 / 0.0110024 = 499.89: shown as "1/ 500", still below L/500.
      {"just under the limit", 5.5 / 499.89, 5.5, 500, true},
      {"at the limit", 5.5 / 500.0, 5.5, 500, false},
      // 10 / 58066 = 0.00017: a ratio that rounds to 0 fails any limit.
      {"ratio rounding to 0", 58066.0, 10.0, 400, true},
      {"no deflection", 0.0, 5.5, 400, false},
      // A rise cracks the partitions as a drop does: 5.5/0.014073 = 390.8.
      {"upward", -0.014073, 5.5, 400, true},
      {"upward within", -0.0137, 5.5, 400, false},  // 5.5/0.0137 = 401.5
  };
  for (const Caso& c : casos) EXPECT_EQ(FlechaExcede(c.f, c.L, c.n), c.excede) << c.que;
}

TEST(TextosVeredicto, CoefficientsAndRatiosNobodyCanReadAreNotShown) {
  prueba::MensajesMarcados marcados;
  prueba::Restaura<std::string> sep(SepDecimal, ",");
  struct Coef {
    std::optional<double> c;
    const char* texto;
  };
  // The steel beam's 1e-8 t/m stand-in load gave 161470321.24.
  const Coef coefs[] = {{std::nullopt, ">100"}, {161470321.24, ">100"}, {100.004, ">100"},
                        {100.0, "100,00"},      {0.7689, "0,77"},
                        // A failing coefficient never reads as a pass.
                        {0.996, "0,99"},        {0.99, "0,99"}, {1.0, "1,00"}};
  for (const Coef& c : coefs) EXPECT_EQ(TextoCoefSeguridad(c.c), c.texto) << c.texto;
  // A window's own form keeps its digits below the limit; the limit is
  // taken unrounded (100.004 would round to "100").
  auto propio = [](double c) { return FormatoLibreUsuario(Redondea(c, 2)); };
  const Coef propios[] = {{std::nullopt, ">100"}, {41024819.36, ">100"}, {100.004, ">100"},
                          {100.0, "100"},         {1.0749, "1,07"},       {0.3, "0,3"},
                          {0.99684, "0,99"},      {1.0, "1"}};
  for (const Coef& c : propios) EXPECT_EQ(TextoCoefSeguridad(c.c, propio), c.texto) << c.texto;
  struct Relacion {
    std::optional<double> r;
    const char* texto;
  };
  const Relacion relaciones[] = {{std::nullopt, "#81"},    {82071969554.0, "#81"},
                                 {1.32887004472491e304, "#81"}, {10000000.0, "#81"},
                                 {9999999.0, "1/ 9999999"}, {391, "1/ 391"},
                                 // A lifted one by its size, as a deflection
                                 // is compared with its limit (5 / 0.0127877
                                 // = 391.0): the box's caption says deflection.
                                 {1, "1/ 1"},               {-391, "1/ 391"},
                                 {-1e8, "#81"},
                                 // A deflection beyond its span fails any
                                 // limit: never "1/ 0", which reads as none.
                                 {0, "1/ <1"},              {0.4, "1/ <1"},
                                 {0.99, "1/ <1"},           {-0.4, "1/ <1"}};
  for (const Relacion& r : relaciones) EXPECT_EQ(TextoRelacionFlecha(r.r), r.texto) << r.texto;
}

// The three limits a steel or timber listing prints, each unrounded: over
// L = 5.5, an active 1/310 passes L/300, an instantaneous 1/243 fails L/350
// and a deferred 1/151 fails L/300; each alone is enough; no deflection
// passes.
TEST(Veredicto, EveryDeflectionLimitOfTheListingCounts) {
  const double L = 5.5;
  const auto f = [L](double n) { return L / n; };
  EXPECT_FALSE(FlechasExceden(f(310), f(400), f(301), L, 300));
  EXPECT_TRUE(FlechasExceden(f(310), f(243), f(301), L, 300));
  EXPECT_TRUE(FlechasExceden(f(310), f(400), f(151), L, 300));
  EXPECT_TRUE(FlechasExceden(f(299.9), f(400), f(301), L, 300));
  EXPECT_FALSE(FlechasExceden(0, 0, 0, L, 500));
}

}  // namespace
}  // namespace zv
