// Reduced cross-section in fire (CTE DB SI annex E) worked by hand:
// d_ef = beta_n t + k0 d0, d0 7 mm, k0 = t/20 below 20 min.
#include "core/fuego_madera.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

EntradaFuegoMadera Base(double b, double h, double t = 60) {
  EntradaFuegoMadera e;
  e.tiempo = t;
  e.carbonizacion = 0.8;  // C24
  e.nombre_clase = "C24";
  e.fmk = 24;
  e.fvk = 4;
  e.ancho = b;
  e.canto = h;
  e.Md = 10;
  e.Vd = 5;
  e.G = 0.5;
  e.Q = 0.3;
  e.CoefMayPonderado = 1.40625;
  return e;
}

TEST(FuegoMadera, SeccionReducida) {
  // t 60, beta 0.8: d_ef = 0.048 + 0.007 = 0.055; 0.20 x 0.40 -> 0.09 x 0.345.
  FuegoMadera f = CalculaFuegoMadera(Base(0.20, 0.40));
  EXPECT_NEAR(f.d_ef, 0.055, 1e-12);
  EXPECT_NEAR(f.ancho_fi, 0.09, 1e-12);
  EXPECT_NEAR(f.canto_fi, 0.345, 1e-12);
  EXPECT_FALSE(f.consumida);
  // Four faces (column): 0.40 - 0.11 = 0.29.
  EntradaFuegoMadera pilar = Base(0.20, 0.40);
  pilar.cuatro_caras = true;
  EXPECT_NEAR(CalculaFuegoMadera(pilar).canto_fi, 0.29, 1e-12);
  // t 10: k0 0.5, d_ef = 0.008 + 0.0035 = 0.0115.
  f = CalculaFuegoMadera(Base(0.20, 0.40, 10));
  EXPECT_NEAR(f.k0, 0.5, 1e-12);
  EXPECT_NEAR(f.d_ef, 0.0115, 1e-12);
  // t 0: full section, fire strengths and eta still apply.
  f = CalculaFuegoMadera(Base(0.20, 0.40, 0));
  EXPECT_DOUBLE_EQ(f.d_ef, 0);
  EXPECT_DOUBLE_EQ(f.ancho_fi, 0.20);
  // sigma = 10*0.875/1.40625 / (0.2*0.16/6) = 6.2222/0.0053333 = 1166.67
  // (eta = (0.5 + 0.5*0.3)/0.8 = 0.8125)
  EXPECT_NEAR(f.eta_fi, 0.8125, 1e-12);
  EXPECT_NEAR(f.TensionFuego, 10 * 0.8125 / 1.40625 / (0.2 * 0.16 / 6), 1e-9);
}

TEST(FuegoMadera, SeccionConsumida) {
  // b 0.10: b_fi = 0.10 - 0.11 < 0 -> 784, then 789; stress 0, no coefficient.
  FuegoMadera f = CalculaFuegoMadera(Base(0.10, 0.40));
  EXPECT_TRUE(f.consumida);
  EXPECT_NEAR(f.ancho_fi, -0.01, 1e-12);
  EXPECT_EQ(f.avisos_seccion, (std::vector<Aviso>{{784, {}}}));
  EXPECT_EQ(f.avisos_resultado, (std::vector<Aviso>{{789, {}}}));
  EXPECT_DOUBLE_EQ(f.TensionFuego, 0);
  EXPECT_FALSE(f.coef_flexion);
  // Both reduced sizes gone: 784 and 785, 789 once.
  f = CalculaFuegoMadera(Base(0.10, 0.05));
  EXPECT_EQ(f.avisos_seccion, (std::vector<Aviso>{{784, {}}, {785, {}}}));
  EXPECT_EQ(f.avisos_resultado, (std::vector<Aviso>{{789, {}}}));
}

TEST(FuegoMadera, FactoresDeClaseYUso) {
  struct Caso { const char* clase; double beta; double kfi; };
  // D30: beta_n 0.55 mm/min (hardwood, the rate of the reduced-section
  // method), k_fi 1.25; GL24: 1.15.
  const Caso casos[] = {{"C24", 0.8, 1.25}, {"GL24", 0.7, 1.15}, {"gl28", 0.7, 1.15},
                        {"D30", 0.55, 1.25}};
  for (const auto& c : casos) {
    EntradaFuegoMadera e = Base(0.20, 0.40);
    e.nombre_clase = c.clase;
    e.carbonizacion = c.beta;
    const FuegoMadera f = CalculaFuegoMadera(e);
    EXPECT_DOUBLE_EQ(f.k_fi, c.kfi) << c.clase;
    EXPECT_NEAR(f.f_m_fi, 2400 * c.kfi, 1e-9) << c.clase;
    EXPECT_NEAR(f.d_ef, c.beta * 0.06 + 0.007, 1e-12) << c.clase;
  }
  // G = Q: public use eta = (1 + 0.7)/2 = 0.85; dwellings (1 + 0.5)/2 = 0.75.
  EntradaFuegoMadera e = Base(0.20, 0.40);
  e.G = e.Q = 0.4;
  e.uso_publico = true;
  EXPECT_NEAR(CalculaFuegoMadera(e).eta_fi, 0.85, 1e-12);
  e.uso_publico = false;
  EXPECT_NEAR(CalculaFuegoMadera(e).eta_fi, 0.75, 1e-12);
}

TEST(FuegoMadera, CoeficientesYAvisos) {
  // 0.09 x 0.345 left; Md 10, Vd 5, gamma 1.40625, eta 0.8125:
  // M_fi = 5.7778, W_fi = 0.09*0.119025/6 = 0.00178538, sigma = 3236.17;
  // f_m,fi = 3000 -> 0.927 < 1: 787. V_fi = 2.8889 over the cracked width
  // kcr b = 0.67*0.09: tau = 1.5*2.8889/(0.67*0.03105) = 4.33333/0.0208035
  // = 208.30; f_v,fi = 500 -> 2.40.
  FuegoMadera f = CalculaFuegoMadera(Base(0.20, 0.40));
  EXPECT_NEAR(f.TensionFuego, 3236.17, 0.01);
  EXPECT_NEAR(*f.coef_flexion, 3000 / 3236.17, 1e-5);
  EXPECT_NEAR(f.TensionCortanteFuego, 208.30, 0.01);
  EXPECT_EQ(f.avisos_resultado, (std::vector<Aviso>{{787, {}}}));
  // A zero moment: no coefficient (">100") and no warning.
  EntradaFuegoMadera e = Base(0.20, 0.40);
  e.Md = 0;
  f = CalculaFuegoMadera(e);
  EXPECT_FALSE(f.coef_flexion);
  EXPECT_TRUE(f.avisos_resultado.empty());
}

}  // namespace
}  // namespace zv
