#include "concrete/cota_mensula.h"

#include <gtest/gtest.h>

#include "concrete/calc_mens_corta.h"

namespace zv {
namespace {

constexpr double kArea16Cota = 3.14159265358979 * 0.016 * 0.016 / 4;  // 2.0106e-4 m2
constexpr double kArea8Cota = 3.14159265358979 * 0.008 * 0.008 / 4;   // 5.0265e-5 m2

// h 90, h1 60, c 15, b1 40, b 50 cm, r 0.04 m (d 0.86, d1 0.56), Fvd 40 t,
// B 500 S: fyd 500/1.15 = 434.8 N/mm2, the ties at 400 (40000 t/m2);
// 4 o 16 main bars (A1 = 4 x 2.0106e-4 x 40000 = 32.170 t), 4 o 8
// stirrups (8.0425 t), 2 o 16 hanging (16.085 t).
EntradaMensula MensulaCota(CasoMensula caso, float a) {
  EntradaMensula e;
  e.caso = caso;
  e.h = 0.90, e.h1 = 0.60, e.a = a, e.c = 0.15, e.b1 = 0.40, e.b = 0.50;
  e.recub = 0.04, e.recub_nominal = 0.03;
  e.Fvd = 40, e.cot_theta = 1.4;
  e.area_principal = 4 * kArea16Cota;
  e.area_cercos = 4 * kArea8Cota;
  e.area_cuelgue = 2 * kArea16Cota;
  e.Fck = 2500, e.Fyk = 50000, e.grado_acero = 1, e.control = 1;
  return e;
}

// Simple, a 0.60, monolithic (cot 1.4): T1 >= 40 max(0.6 / (0.85 x 0.86),
//   1 / 1.4) = 40 x 0.82079 = 32.832 t, 32.170 / 32.832 = 0.9798; stirrups
//   8.0425 / (0.2 x 40) = 1.0053.
// Eccentric column, low-roughness joint (cot 0.6), Fhd 4 t, Md 2 t m:
//   T1 >= 40 / 0.6 + 4 + 2 / 0.86 = 66.667 + 4 + 2.326 = 72.992 t: 0.4407.
// Framed beam, a 0.80: the bar rises d1 0.56 over e = 0.80 - 0.075 + 0.04
//   = 0.765, L = sqrt(0.56^2 + 0.765^2) = 0.94806, cos = 0.59068; it lifts
//   16.085 x 0.59068 = 9.501 t of its share 0.6 x 40 = 24 t: 0.3959.
// B 400 S instead: fyd 400/1.15 = 347.8 N/mm2, below the cap: main tie
//   4 x 2.0106e-4 x 34783 / 32.832 = 0.8520; stirrups 4 x 5.0265e-5 x
//   34783 / 8 = 0.8742.
TEST(CotaMensula, CadaTiranteDeSuEstatica) {
  struct {
    const char* que;
    CasoMensula caso;
    float a;
    int hormigonado, grado;
    double Fhd, Md;
    double principal, cercos, cuelgue;  // 0: none
  } casos[] = {
      {"simple", CasoMensula::Simple, 0.60f, 0, 1, 0, 0, 0.9798, 1.0053, 0},
      {"eccentric column", CasoMensula::PilarExcentrico, 0.60f, 2, 1, 4, 2, 0.4407, 1.0053, 0},
      {"framed beam", CasoMensula::VigaEmbrochalada, 0.80f, 0, 1, 0, 0, 0, 1.0053, 0.3959},
      {"simple, B 400 S", CasoMensula::Simple, 0.60f, 0, 0, 0, 0, 0.8520, 0.8742, 0},
  };
  for (const auto& c : casos) {
    EntradaMensula e = MensulaCota(c.caso, c.a);
    e.hormigonado = c.hormigonado, e.grado_acero = c.grado, e.Fhd = c.Fhd, e.Md = c.Md;
    e.Fyk = c.grado == 0 ? 40000 : 50000;
    const auto f = FactoresCotaMensula(e);
    ASSERT_TRUE(f) << c.que;
    const auto igual = [&](const std::optional<double>& x, double v, const char* cual) {
      if (v == 0) {
        EXPECT_FALSE(x) << c.que << " " << cual;
      } else {
        ASSERT_TRUE(x) << c.que << " " << cual;
        EXPECT_NEAR(*x, v, 0.0005 * v) << c.que << " " << cual;
      }
    };
    igual(f->principal, c.principal, "main tie");
    igual(f->cercos, c.cercos, "stirrups");
    igual(f->cuelgue, c.cuelgue, "hanging bars");
    const ResultadoMensula r = Calc_Mens_Corta(e);
    ASSERT_TRUE(r.calculado) << c.que;
    const auto fuera = CotaMensula(e, r);
    EXPECT_FALSE(fuera) << c.que << ": " << fuera.value_or("");
  }
}

// The faults it is there for: the hanging bar's angle taken from the
// horizontal (cos = e / L = 0.765 / 0.94806 = 0.8069) reads 16.085 x
// 0.8069 / 24 = 0.5408 against 0.3959; a strut flatter than the node lets
// (the typed cot 1.4 kept: T1 = 40 / 1.4 = 28.571 t) reads 32.170 / 28.571
// = 1.126 against 0.9798; the ties at 434.8 N/mm2 read 1.065.
TEST(CotaMensula, TiranteSobreSuEstaticaEsBrecha) {
  ResultadoMensula r;
  r.calculado = true;
  EntradaMensula colgada = MensulaCota(CasoMensula::VigaEmbrochalada, 0.80f);
  r.coef_cercos = 1.0053, r.coef_cuelgue = 0.5408;
  EXPECT_TRUE(CotaMensula(colgada, r));
  r.coef_cuelgue = 0.3959;
  EXPECT_FALSE(CotaMensula(colgada, r));
  const EntradaMensula simple = MensulaCota(CasoMensula::Simple, 0.60f);
  for (const double principal : {1.126, 1.065}) {
    r.coef_principal = principal;
    EXPECT_TRUE(CotaMensula(simple, r)) << principal;
  }
}

}  // namespace
}  // namespace zv
