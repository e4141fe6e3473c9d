#include "core/cota_punzonamiento.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

// Strips by statics, far ends free:
//  - 9.00 beside 4.50 under 1 t/m: M = (729 + 91.125) / (8 · 13.5) =
//    7.59375, R = 6.75 + 7.59375 / 9 + 7.59375 / 4.5 = 9.28125 t (the
//    tributary 6.75); two equal 6.00 spans 5/4 · 6 = 7.5 t;
//  - cantilever 1.50 with 0.8 t at its tip beside a 5.00 span, 1 t/m:
//    1.5 + 0.8 + 2.5 + (1.125 + 1.2) / 5 = 5.265 t.
// Column forces (w 1.14 t/m2, enclosure 1.5 · 0.8 = 1.2 t/m):
//  - centre, X 9.00 / 4.50, Y 5.00 / 5.00: X 5 · 1.14 · 9.28125 = 52.903 t,
//    Y 6.75 · 1.14 · 6.25 = 48.094 t: 52.903 t;
//  - edge, no cantilever, X2 6, Y 5 / 7: X 6 · (1.14 · 3 + 1.2) = 27.72 t
//    (the tributary); Y the strip 3 m wide under 1.14 + 1.2 / 3 = 1.54:
//    M = 1.54 (125 + 343) / 96 = 7.5075, R = 9.24 + 7.5075 (1/5 + 1/7) =
//    11.814 t/m, 3 · 11.814 = 35.442 t.
TEST(CotaPunzonamiento, SlabReactionsByHand) {
  EXPECT_NEAR(ReaccionDosVanosLibres(1, 9, 4.5), 9.28125, 1e-9);
  EXPECT_NEAR(ReaccionDosVanosLibres(1, 6, 6), 7.5, 1e-9);
  EXPECT_NEAR(ReaccionVoladizoLibre(1, 1.5, 5, 0.8), 5.265, 1e-9);
  EXPECT_NEAR(FuerzaPilarLosaMinima(1, 9, 4.5, 5, 5, 1.14, 0), 52.903, 1e-3);
  EXPECT_NEAR(FuerzaPilarLosaMinima(2, 0, 6, 5, 7, 1.14, 1.2), 35.442, 1e-3);
}

// Rows of 10 and 12 t at 0.15 (from the face) and 0.20 m, d 0.30 m: EHE-98
// min(2, 0.9 · 0.30 / 0.15 = 1.8) · 12 = 21.6 t; EHE-08 min(2, 1.5 · 0.30 /
// 0.15 = 3) · 12 = 24 t; one row of 10 t at 0.15: 0.9 · 0.3 / 0.15 = 1.8,
// one row: 10 t. No row: nothing.
TEST(CotaPunzonamiento, PunchingSteelWithinTheRowsByHand) {
  EXPECT_NEAR(AceroPunzonamientoMaximo({10, 12, 0}, {0.15, 0.20, 0}, 0.30, 1998), 21.6, 1e-9);
  EXPECT_NEAR(AceroPunzonamientoMaximo({10, 12, 0}, {0.15, 0.20, 0}, 0.30, 2008), 24.0, 1e-9);
  EXPECT_NEAR(AceroPunzonamientoMaximo({10, 0, 0}, {0.15, 0, 0}, 0.30, 1998), 10.0, 1e-9);
  EXPECT_EQ(AceroPunzonamientoMaximo({0, 0, 0}, {0.15, 0.2, 0.2}, 0.30, 2008), 0.0);
}

}  // namespace
}  // namespace zv
