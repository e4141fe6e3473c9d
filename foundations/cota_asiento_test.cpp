// The settlement window's bounds: forged results outside them are named,
// and the settlement routine's own results over layered ground stay inside.
#include "foundations/cota_asiento.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/calc_asiento.h"

namespace zv::asiento {
namespace {

// 2 × 3 m at D 0.80, N 1200 kN, one 4 m stratum of γ 21, E 500000.
EntradaAsiento Zapata(double nu) {
  EntradaAsiento e;
  e.A = 2;
  e.B0 = 3;
  e.D = 0.8;
  e.N = 1200;
  e.tipo = kGranularGrueso;
  e.estratos = 1;
  for (auto& s : e.e) s = {4, 500000, nu, 21, 20};
  return e;
}

TEST(AsientoCota, ForgedResultsAreNamed) {
  // q = 1200/(2·3) = 200 kN/m2. The stress under the centre integrated over
  // the 3.2 m below the footing is, for ν = 0, Steinbrenner's corner sum
  // 4·b·q·(F1 + F2) with b 1, l 1.5, z 3.2: F1 0.40738, F2 0.064649, so
  // 4·1·200·0.472029 = 377.62 kN/m, over E 500000: 0.75525 mm.
  // ν 0.3: upper (1.3·2.4/3 = 1.04) 0.78546 mm (0.7894 with the 0.5 %
  // slack), lower (1 − 0.3 − 0.18 = 0.52) 0.39273 mm (0.3908); the routine's
  // 0.6469 lies between. ν 0: both factors 1, the band closes on 0.75525
  // (0.7590 / 0.7515 with the slack).
  struct Caso {
    double nu, Mx, q, s;
    const char* falla;  // a word of the breach, or "" for none
  };
  const std::vector<Caso> casos = {
      {0.3, 0, 200, 0.6469, ""},
      {0.3, 0, 200, 0.785, ""},
      {0.3, 0, 200, 0.80, "above"},
      {0.3, 0, 200, 0.395, ""},
      {0.3, 0, 200, 0.38, "below"},
      {0.3, 0, 210, 0.6469, "pressure"},
      {0.0, 0, 200, 0.7552, ""},
      {0.0, 0, 200, 0.765, "above"},
      {0.0, 0, 200, 0.745, "below"},
      // Mx 120 moves the load 120/1200 = 0.10 m along A: A' = 2 − 0.2 =
      // 1.8, q = 1200/(1.8·3) = 222.22; the full plan's 200 is a fault.
      {0.3, 120, 222.2, 0.6, ""},
      {0.3, 120, 200, 0.6, "pressure"},
  };
  for (const Caso& c : casos) {
    EntradaAsiento e = Zapata(c.nu);
    e.Mx = c.Mx;
    ResultadoAsiento r;
    r.q = c.q;
    r.s = c.s;
    r.zI = 4;
    const auto falla = CotaAsiento(e, r);
    SCOPED_TRACE(std::to_string(c.nu) + " q " + std::to_string(c.q) + " s " + std::to_string(c.s));
    if (std::string(c.falla).empty()) {
      EXPECT_FALSE(falla) << *falla;
    } else {
      ASSERT_TRUE(falla);
      EXPECT_NE(falla->find(c.falla), std::string::npos) << *falla;
    }
  }
  // The blow-count method has no elastic band: only its pressure is held.
  EntradaAsiento fina = Zapata(0.3);
  fina.tipo = kGranularFino;
  ResultadoAsiento r;
  r.q = 200;
  r.s = 40;
  EXPECT_FALSE(CotaAsiento(fina, r));
  r.q = 190;
  EXPECT_TRUE(CotaAsiento(fina, r));
}

TEST(AsientoCota, RoutineStaysWithinOverLayeredGround) {
  // A stiff crust over soft clay, a soft layer far below a stiff one (where
  // ν lifts a deep layer's share above its ν = 0 figure), a water table, an
  // eccentric load and a thin stratum under a wide footing.
  struct Caso {
    const char* que;
    double N, Mx, My, D;
    std::vector<EstratoAsiento> estratos;
    bool freatico;
  };
  const std::vector<Caso> casos = {
      {"one stratum", 1200, 0, 0, 0.8, {{4, 500000, 0.3, 21, 0}}, false},
      {"crust over soft", 900, 0, 0, 0.8, {{1.5, 80000, 0.25, 20, 0}, {6, 8000, 0.45, 18, 0}}, false},
      {"soft far below", 300, 0, 0, 0.5,
       {{2, 500000, 0, 21, 0}, {3, 300000, 0.1, 21, 0}, {20, 5000, 0.25, 17, 0}}, false},
      {"water table", 1500, 0, 0, 1.0, {{3, 30000, 0.3, 20, 0}, {8, 60000, 0.35, 21, 0}}, true},
      {"eccentric", 1200, 150, -90, 0.8, {{2, 40000, 0.2, 20, 0}, {10, 90000, 0.4, 21, 0}}, false},
      {"thin stratum", 4000, 0, 0, 0.2, {{0.6, 20000, 0.5, 19, 0}, {0.5, 60000, 0, 20, 0}}, false},
  };
  for (const Caso& c : casos) {
    EntradaAsiento e = Zapata(0.3);
    e.N = c.N;
    e.Mx = c.Mx;
    e.My = c.My;
    e.D = c.D;
    e.freatico = c.freatico;
    e.nivel_freatico = 2;
    e.estratos = static_cast<int>(c.estratos.size());
    for (size_t i = 0; i < c.estratos.size(); ++i) e.e[i] = c.estratos[i];
    ASSERT_FALSE(ValidaAsiento(e)) << c.que;
    const ResultadoAsiento r = Calc_Asiento(e);
    const auto falla = CotaAsiento(e, r);
    EXPECT_FALSE(falla) << c.que << ": " << *falla;
  }
}

}  // namespace
}  // namespace zv::asiento
