#include "steel/cota_pilar_met.h"

#include <gtest/gtest.h>

namespace zv::acero {
namespace {

struct CasoCotaPilarMet {
  const char* que;
  int clase;
  double Nd, Mx, My;
  double cota;    // the bound's factor by hand
  double global;  // the window's global coefficient by hand
};

// A section of the user's own, 20 x 20 cm (A 78.1 cm2, Ix 5696, Iy 2003
// cm4, its plate in the thin band), S 275, curves b about x and c about y,
// L 4.00 m, beta 1 / 1, not prone to torsional buckling (no flange typed).
//   fyd = 27500 / 1.05 = 26190.48 t/m2, A fyd = 204.548 t;
//   lambda1 = pi sqrt(2.1e7 / 27500) = 86.815;
//   x: i 8.5400 cm, lambda 46.84, rel 0.53952, phi = 0.5 (1 + 0.34 x 0.33952
//      + 0.53952^2) = 0.70326, chi = 1 / (0.70326 + sqrt(0.70326^2 -
//      0.53952^2)) = 0.86628;
//   y: i 5.0642 cm, lambda 78.99, rel 0.90981, phi = 0.5 (1 + 0.49 x 0.70981
//      + 0.90981^2) = 1.08778, chi = 0.59381.
// N 100 t alone: chi_y A fyd = 121.463 t, factor 1.2146; the window's
//   interaction (6.52) is then N / (chi_y A fyd) alone: the same 1.2146.
// Class 1, N 100, Mx 3, My 1: the bound takes the axial force only, 1.2146;
//   the window's figure lies below it (the moments add).
// Class 3, N 50, Mx 3, My 1: Wel,x 5.696e-4, Wel,y 2.003e-4 m3;
//   ny = 50 / (0.86628 x 204.548) = 0.28217, nz = 50 / 121.463 = 0.41165,
//   my = 3 / (5.696e-4 x 26190.48) = 0.20110, mz = 1 / (2.003e-4 x
//   26190.48) = 0.19062. Bound: 1 / max(0.28217 + 0.20110 + 0.19062,
//   0.41165 + 0.19062) = 1 / 0.67390 = 1.4839.
//   Window, table 6.13's class 3: ky = min(1 + 0.6 x 0.53952 x 0.28217,
//   1 + 0.6 x 0.28217) = 1.09134; kz = min(1 + 0.6 x 0.90981 x 0.41165,
//   1 + 0.6 x 0.41165) = 1.22471; (6.51) 0.28217 + 1.09134 x 0.20110 +
//   1.0 x 1.22471 x 0.19062 = 0.73510; (6.52) 0.41165 + 0.8 x 1.09134 x
//   0.20110 + 1.22471 x 0.19062 = 0.82068; the stress sum 0.41165 + 0.20110
//   + 0.19062 = 0.80337: global 1 / 0.82068 = 1.2185.
TEST(CotaPilarMet, FactorsByHandAgainstTheWindow) {
  const CasoCotaPilarMet casos[] = {
      {"class 1, axial force alone", 1, 100, 0, 0, 1.2146, 1.2146},
      {"class 1, moments not counted", 1, 100, 3, 1, 1.2146, -1},
      {"class 3, elastic interaction", 3, 50, 3, 1, 1.4839, 1.2185},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaPilarMet e;
    e.canto_mm = 200, e.area_cm2 = 78.1, e.ix_cm4 = 5696, e.iy_cm4 = 2003, e.ancho_cm = 20;
    e.grado_acero = 4;
    e.curva_x = "b", e.curva_y = "c";
    e.longitud = 4.0;
    e.clase = c.clase;
    e.Nd = c.Nd, e.Md1 = c.Mx, e.Md2 = c.My;
    const auto f = FactorCotaPilarMet(e);
    ASSERT_TRUE(f);
    EXPECT_NEAR(*f, c.cota, 2e-4);
    const ResultadoPilarMet r = CalcPilarMet(e);
    ASSERT_TRUE(r.calculado && r.CoefGlobal);
    if (c.global > 0) {
      EXPECT_NEAR(*r.CoefGlobal, c.global, 2e-4);
    }
    EXPECT_LE(*r.CoefGlobal, c.cota * 1.001);
    EXPECT_FALSE(CotaPilarMet(e, r));
    // A window that read the curve of the other plane (c about x too), or
    // one more lenient, would pass above the bound: the breach is named.
    ResultadoPilarMet laxo = r;
    laxo.CoefGlobal = c.cota * 1.01;
    const auto breach = CotaPilarMet(e, laxo);
    ASSERT_TRUE(breach);
    EXPECT_NE(breach->find("buckling"), std::string::npos);
  }
}

// Sections the bound cannot rebuild are left to the window's other checks.
TEST(CotaPilarMet, LeavesOutWhatItCannotRebuild) {
  EntradaPilarMet e;
  e.canto_mm = 200, e.area_cm2 = 78.1, e.ix_cm4 = 5696, e.iy_cm4 = 2003, e.ancho_cm = 20;
  e.longitud = 4.0, e.Nd = 50;
  EXPECT_TRUE(FactorCotaPilarMet(e));
  struct Caso {
    const char* que;
    void (*cambia)(EntradaPilarMet&);
  };
  const Caso casos[] = {
      {"built up", [](EntradaPilarMet& x) { x.compuesto = true; }},
      {"class 4", [](EntradaPilarMet& x) { x.clase = 4; }},
      {"a plate past 63 mm", [](EntradaPilarMet& x) { x.chapa_perfil_mm = 70; }},
      {"no load", [](EntradaPilarMet& x) { x.Nd = 0; }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaPilarMet x = e;
    c.cambia(x);
    EXPECT_FALSE(FactorCotaPilarMet(x));
  }
}

}  // namespace
}  // namespace zv::acero
