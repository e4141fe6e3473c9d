#include "core/vano_isostatico.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zv {
namespace {

// Uniform 1 t/m on 4 m, simple law x (4 - x) / 2: with no end moments the
// largest is 4 x 4 / 8 = 2 at x = 2; with 1 and 3 at the ends the line
// 1 + x/2 comes off, x (4 - x)/2 - 1 - x/2 peaks at x = 1.5:
// 1.5 x 2.5 / 2 - 1 - 0.75 = 1.875 - 1.75 = 0.125.
TEST(MomentoMaximoVano, SpanWithEndMoments) {
  const auto m = [](double x) { return x * (4.0 - x) / 2.0; };
  double x = -1;
  EXPECT_NEAR(MomentoMaximoVano(4.0, m, 0.0, 0.0, {}, &x), 2.0, 1e-9);
  EXPECT_NEAR(x, 2.0, 1e-6);
  EXPECT_NEAR(MomentoMaximoVano(4.0, m, 1.0, 3.0, {}, &x), 0.125, 1e-9);
  EXPECT_NEAR(x, 1.5, 1e-6);
}

// A span of no length (or no number) is its end alone: with 2 and 3
// hogging at its ends it has -min(2, 3) = -2, at abscissa 0, never NaN.
TEST(MomentoMaximoVano, SpanOfNoLength) {
  const auto m = [](double x) { return x * (4.0 - x) / 2.0; };
  for (double L : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    double x = -1;
    EXPECT_EQ(MomentoMaximoVano(L, m, 2.0, 3.0, {1.0}, &x), -2.0) << L;
    EXPECT_EQ(x, 0.0) << L;
  }
}

}  // namespace
}  // namespace zv
