#include "section_checker/cota_rasante.h"

#include <gtest/gtest.h>

namespace zv::talmor {
namespace {

// EHE-08 art. 47.2 by hand. The joint of the check's defaults: new HA-25,
// old 17.5 N/mm2 (the weaker, f 17.5), beta 0.4, width 30 cm, B 500 S
// (fyd 434.8, at most 400 N/mm2), bars at 90 degrees, no compression.
// f^(2/3) = 6.7405, fct,d = 0.21 x 6.7405 / 1.5 = 0.94367; K = 1.30 -
// 0.30 x 17.5 / 25 = 1.09; cohesion 0.4 x 1.09 x 0.94367 = 0.41144, its
// limit 2.5 x 0.41144 = 1.0286 N/mm2; crushing 0.25 x 17.5 / 1.5 = 2.917.
// - no bars, tau_d 0.16: 0.41144;
// - 1 o 8 every 10 cm: rho = 50.27 / (100 x 300) = 0.0016755 >= 0.001,
//   bars 0.0016755 x 400 x 0.9 = 0.60319; tau_d 0.16 <= 1.0286 keeps the
//   cohesion: 1.01463; tau_d 1.5 above it drops it: 0.60319;
// - 1 o 6 every 20 cm: rho = 28.27 / (200 x 300) = 0.00047 < 0.001, the
//   bars do not count: 0.41144;
// - old 35 under new HA-40 (f 35): f^(2/3) 10.6999, fct,d 1.49798, K =
//   1.30 - 0.30 x 35 / 25 = 0.88: 0.4 x 0.88 x 1.49798 = 0.52729.
TEST(CotaRasanteEhe08, ResistenciaDeManoYLaVentanaDentro) {
  struct {
    const char* que;
    bool barras;
    double diametro;
    double sep, tau, fck, horm1;
    double cota;  // N/mm2
  } casos[] = {
      {"no bars", false, 8, 10, 160, 2500, 17.5, 0.41144},
      {"bars, cohesion kept", true, 8, 10, 160, 2500, 17.5, 1.01463},
      {"bars, above the cohesion's limit", true, 8, 10, 1500, 2500, 17.5, 0.60319},
      {"bars below the least ratio", true, 6, 20, 160, 2500, 17.5, 0.41144},
      {"K below 1", false, 8, 10, 160, 4000, 35, 0.52729},
  };
  for (const auto& c : casos) {
    EntradaRasante e;
    e.barras = c.barras, e.cosido = {1, c.diametro}, e.cosido_sep = c.sep;
    e.tau = c.tau, e.fck = c.fck, e.horm1 = c.horm1;
    const auto cota = ResistenciaRasanteCotaEhe08(e);
    ASSERT_TRUE(cota) << c.que;
    EXPECT_NEAR(*cota, c.cota, 2e-5) << c.que;
    const ResultadoRasante r = CalcRasante(e);
    ASSERT_TRUE(r.calculado) << c.que;
    EXPECT_FALSE(CotaRasanteEhe08(e, r)) << c.que << ": " << CotaRasanteEhe08(e, r).value_or("");
  }
  EntradaRasante e98;
  e98.ehe = 1998;
  EXPECT_FALSE(ResistenciaRasanteCotaEhe08(e98));
}

// The faults it is there for: the cohesion kept above its limit (1 o 8
// every 10, tau_d 1.5, mu 0.75: 0.41144 + 0.9 x 0.67021 x 0.75 = 0.86383
// against 0.60319); K left out at f 35 (0.4 x 1.49798 = 0.59919 against
// 0.52729); bars below the least ratio counted (any stitching over 0.41144).
TEST(CotaRasanteEhe08, ResistenciaSobreLaClausulaEsBrecha) {
  ResultadoRasante r;
  r.calculado = true;
  EntradaRasante e;
  e.barras = true, e.cosido = {1, 8}, e.cosido_sep = 10, e.tau = 1500;
  r.tau_R = 0.86383;
  EXPECT_TRUE(CotaRasanteEhe08(e, r));
  e.barras = false, e.tau = 160, e.fck = 4000, e.horm1 = 35;
  r.tau_R = 0.59919;
  EXPECT_TRUE(CotaRasanteEhe08(e, r));
  e.fck = 2500, e.horm1 = 17.5, e.barras = true, e.cosido = {1, 6}, e.cosido_sep = 20;
  r.tau_R = 0.45;
  EXPECT_TRUE(CotaRasanteEhe08(e, r));
}

}  // namespace
}  // namespace zv::talmor
