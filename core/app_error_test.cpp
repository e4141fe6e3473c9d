#include "core/app_error.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/version.h"

namespace zv {
namespace {

TEST(AppErrorTest, CarriesNumberDescriptionAndSource) {
  AppError e(err::DivisionByZero, {}, "Calc_viga");
  EXPECT_EQ(e.number(), 11);
  EXPECT_EQ(e.description(), "Division by zero");
  EXPECT_EQ(e.source(), "Calc_viga");
}

TEST(AppErrorTest, CheckedDivisionRaisesInsteadOfInfOrNaN) {
  EXPECT_DOUBLE_EQ(Divide(1.0, 4.0), 0.25);
  EXPECT_THROW(Divide(1.0, 0.0), AppError);
  EXPECT_THROW(Divide(0.0, 0.0), AppError);
  EXPECT_THROW(Divide(std::numeric_limits<double>::quiet_NaN(), 1.0), AppError);
  try {
    Divide(1e308, 1e-308);
    FAIL();
  } catch (const AppError& e) {
    EXPECT_EQ(e.number(), err::Overflow);
  }
}

TEST(VersionTest, FileAndReportForms) {
  EXPECT_EQ(VersionFichero(), "4.03");
  EXPECT_EQ(VersionCompleta(), "4.030");
  EXPECT_DOUBLE_EQ(VersionNumero(), 4.03);
}

}  // namespace
}  // namespace zv
