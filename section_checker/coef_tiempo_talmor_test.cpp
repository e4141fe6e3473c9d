#include "section_checker/coef_tiempo_talmor.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/app_error.h"

namespace zv::talmor {
namespace {

TEST(CoefTiempoFlecha, TablaDeEdades) {
  struct Caso {
    double dia, xi;
  } casos[] = {
      {0, 0.0},      // at loading
      {15, 0.5},     // t 0.5: -0.6 * 0.25 + 1.3 * 0.5 = 0.5
      {30, 0.7},     // t 1: -0.6 + 1.3 = 0.7
      {60, 0.87},    // t 2: -0.0667 + 0.4333 + 0.5 = 0.8667
      {90, 1.0},     // t 3: -0.15 + 0.65 + 0.5 = 1.0
      {180, 1.2},    // t 6: -0.6 + 1.3 + 0.5 = 1.2
      {360, 1.4},    // t 12: -0.05556 + 0.48333 + 0.97225 = 1.40003
      {1500, 2.0},   // t 50: -0.96451 + 2.01389 + 0.97225 = 2.02163, capped
      {1800, 2.0},   // t 60: five years
      {2100, 2.0},   // t 70: the curve would give 1.90; EHE keeps 2.0
      {36500, 2.0},  // a century
  };
  for (const Caso& c : casos) EXPECT_DOUBLE_EQ(CoefTiempoFlecha(c.dia, "Prueba"), c.xi) << c.dia;
}

TEST(CoefTiempoFlecha, DiaNegativoONoFinito) {
  EXPECT_THROW(CoefTiempoFlecha(-1, "Prueba"), AppError);
  EXPECT_THROW(CoefTiempoFlecha(std::numeric_limits<double>::quiet_NaN(), "Prueba"), AppError);
  EXPECT_THROW(CoefTiempoFlecha(std::numeric_limits<double>::infinity(), "Prueba"), AppError);
}

}  // namespace
}  // namespace zv::talmor
