#include "concrete/calc_forjado.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/app_error.h"

namespace zv::forjado {
namespace {

std::vector<int> Numeros(const ResultadoForjado& r) {
  std::vector<int> v;
  for (const auto& a : r.avisos) v.push_back(a.msg);
  return v;
}

bool Tiene(const ResultadoForjado& r, int n) {
  for (const auto& a : r.avisos)
    if (a.msg == n) return true;
  return false;
}

// Floor (a): reinforced joists 10/70/25/5/30, isolated span of 5.00 m,
// HA-25, B-500-S, normal control (1.5/1.6), EHE-98, partitions; loads per m2
// 0.30/0.10/0.20/0.10 t/m2 times 0.70 m per joist.
EntradaForjado ForjadoA() {
  EntradaForjado e;
  e.tipo_tramo = 1;
  e.tipo_forjado = kArmado;
  e.tipo_tabiqueria = kTabiques;
  e.ancho_vigueta = 10, e.intereje = 70, e.capa = 5, e.canto = 30;
  e.mallas = {Malla{5, 20}, Malla{5, 20}};
  e.luz = 5.0;
  e.pos_carga = 0;
  e.apoyo_izq = 30, e.apoyo_der = 30;
  e.ppro = 0.21, e.conc = 0.07, e.sobr = 0.14, e.stab = 0.07;
  e.sup_izq = {GrupoBarras{true, 1, 12}, GrupoBarras{false, 1, 12}};
  e.sup_der = {GrupoBarras{true, 1, 12}, GrupoBarras{false, 1, 12}};
  e.positivo_barras = true;
  e.inferior = {GrupoBarras{true, 2, 12}, GrupoBarras{}, GrupoBarras{}};
  e.cortante_armadura = true;
  e.celosia = true;
  e.cercos = GrupoBarras{true, 1, 6};
  e.sep_cercos = 20;
  e.fck = 2500, e.fyk = 51000, e.fcd = 2500 / 1.5, e.fyd = 51000 / 1.15;
  e.gamma_c = 1.5, e.gamma_g = 1.5, e.gamma_q = 1.6;
  e.coef_may_ponderado = (0.28 * 1.5 + 0.21 * 1.6) / 0.49;
  e.ehe = 1998;
  e.recub = 0.036;
  e.escalones = {0, 10, 30, 40, 60, 30, 20, 0.5, 0.7, 0.8, 1.0};
  return e;
}

TEST(CalcForjado, ForjadoArmadoAisladoDeLaObraA) {
  const auto r = CalcForjado(ForjadoA());
  ASSERT_TRUE(r.calculado);
  // d = 0.30 - 0.036; q = 0.28*1.5 + 0.21*1.6 = 0.756; M0 = 0.756*25/8.
  EXPECT_NEAR(r.d, 0.264, 1e-6);
  EXPECT_NEAR(r.q, 0.756, 1e-9);
  EXPECT_NEAR(r.M0, 2.3625, 1e-9);
  // Span: T = 2 pi 0.006^2 * 44347.8 = 10.031 t; y = T/(0.70*0.85*1666.7)
  // = 0.010116; Mu = T (0.264 - y/2) = 2.5975.
  EXPECT_NEAR(r.MuVano, 2.5975, 5e-4);
  // Support, web 0.10: T = 5.0155; y = 0.035404 < ylim 0.1317;
  // Mu = 5.0155 (0.264 - 0.017702) = 1.2353.
  EXPECT_NEAR(r.MuApoyoIzq, 1.2353, 5e-4);
  EXPECT_NEAR(r.MuApoyoDer, 1.2353, 5e-4);
  // Isolated without cantilevers: mcL = mcR = 0, coef = MuVano/M0 = 1.0995.
  EXPECT_NEAR(r.CoefFlexionGlobal, 2.5975 / 2.3625, 5e-4);
  EXPECT_NEAR(r.CoefFlexion, 1.0995, 5e-4);
  EXPECT_NEAR(r.MdApoyoIzq, 2.3625 / 4, 1e-9);
  // Vcu = 100*0.16*sqrt(16.667)*0.10*0.264 = 1.7244;
  // Vsu = 0.9*0.264*(pi 0.003^2 * 41000)*100*(sin60+cos60)/20 = 1.8813
  // (the stirrup at 400 N/mm2, not fyd 443: 2.035).
  EXPECT_NEAR(r.Vcu, 1.7244, 5e-4);
  EXPECT_NEAR(r.Vsu, 1.8813, 5e-4);
  // VdCanto = 0.756 (2.5 - 0.15 - 0.264) = 1.5770; coef = 3.6057/1.5770.
  EXPECT_NEAR(r.VdCanto, 1.5770, 5e-4);
  EXPECT_NEAR(r.CoefCortante, 2.2864, 1e-3);
  // Limit depth per m2: delta1 = sqrt(10*0.49/(7*0.70)) = 1;
  // delta2 = (5/6)^0.25 = 0.9554; hmin = 0.9554*5/17 = 0.2810.
  EXPECT_NEAR(r.Delta1, 1.0, 1e-9);
  EXPECT_NEAR(r.Delta2, 0.95544, 1e-5);
  EXPECT_NEAR(r.hmin, 0.28101, 1e-5);
  EXPECT_TRUE(r.canto_suficiente);
  // TxLv: 0.30 + 0.5 and 0.30 + 0.30.
  EXPECT_DOUBLE_EQ(r.TxLv[0], 0.8);
  EXPECT_DOUBLE_EQ(r.TxLv[1], 0.6);
  EXPECT_DOUBLE_EQ(r.TxLv[2], 0.8);
  EXPECT_DOUBLE_EQ(r.TxLv[3], 0.6);
  EXPECT_TRUE(r.con_flecha);
  EXPECT_GT(r.FlechaActiva, 0);
  EXPECT_DOUBLE_EQ(r.AberturaMaxima, 0.4);
}

}  // namespace
}  // namespace zv::forjado
