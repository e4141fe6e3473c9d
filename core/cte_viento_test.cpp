#include "core/cte_viento.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zv {
namespace {

// DB SE-AE annex D by hand. Zone C qb 0.52; roughness II (k 0.17, L 0.01,
// Z 1): at 9 m F = 0.17 ln 900 = 1.15641, ce = F (F + 1.19) = 2.71340; below
// Z the profile is constant (ce(0.5) = ce(1)). Local |cpe| of zone A: 1.4
// up to 1 m2, 1.2 from 10 m2, 1.4 - 0.2 log10 A between (sqrt 10 m2: 1.3).
TEST(CteViento, BasicPressureExposureAndLocalCoefficient) {
  EXPECT_NEAR(PresionBasicaViento(2), 0.52, 1e-7);
  EXPECT_NEAR(PresionBasicaViento(0), 0.42, 1e-7);
  EXPECT_DOUBLE_EQ(PresionBasicaViento(3), 0.0);
  EXPECT_NEAR(CoefExposicionViento(1, 9.0), 2.71340, 1e-4);
  EXPECT_DOUBLE_EQ(CoefExposicionViento(1, 0.5), CoefExposicionViento(1, 1.0));
  EXPECT_DOUBLE_EQ(CoefExposicionViento(5, 9.0), 0.0);
  struct {
    double area, cpe;
  } casos[] = {{0.5, 1.4}, {1.0, 1.4}, {std::sqrt(10.0), 1.3}, {10.0, 1.2}, {15.6, 1.2}};
  for (const auto& c : casos) EXPECT_NEAR(CoefPresionLocalCerramiento(c.area), c.cpe, 1e-12) << c.area;
}

// The enclosure's pressure of a work of 4 storeys of 3.00 m, zone C,
// roughness II: the panel under level 1 (top at 9 m, k = 3 storeys above
// the ground), 15.6 m2: 0.52 x 2.71340 x 1.2 = 1.69316 kN/m2 (the envelope
// gave 1.044). A work that kept only the envelope: 1.044/0.7 x 1.2 = 1.78971,
// never below the local value. No wind calculated: none.
TEST(CteViento, EnclosurePressureFromTheWorksWind) {
  DatosGenerales d;
  d.Nplan = 4, d.Nsot = 0;
  for (auto& a : d.Alturas) a = 3.0f;
  d.ZonaVientoObra = 2, d.EntornoVientoObra = 1;
  EXPECT_NEAR(*PresionVientoCerramiento(d, 3, 15.6), 1.69316, 1e-4);
  // The top storey (12 m): F = 0.17 ln 1200 = 1.20531, ce 2.88710: 1.80155.
  EXPECT_NEAR(*PresionVientoCerramiento(d, 4, 15.6), 1.80155, 1e-4);
  EXPECT_FALSE(PresionVientoCerramiento(d, 0, 15.6));
  EXPECT_FALSE(PresionVientoCerramiento(d, 5, 15.6));
  d.ZonaVientoObra = d.EntornoVientoObra = -1;
  EXPECT_FALSE(PresionVientoCerramiento(d, 3, 15.6));
  d.PresVientoP[3] = 1.044f;
  EXPECT_NEAR(*PresionVientoCerramiento(d, 3, 15.6), 1.044 / 0.7 * 1.2, 1e-6);
}

}  // namespace
}  // namespace zv
