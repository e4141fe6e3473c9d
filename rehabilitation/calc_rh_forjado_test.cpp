#include "rehabilitation/calc_rh_forjado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "concrete/calc_forjado.h"
#include "concrete/viga_entrada.h"
#include "rehabilitation/calc_rh_forjado_prueba.h"

namespace zv::rh_forjado_test {
namespace {

using forjado::ResultadoForjado;

std::vector<int> Numeros(const ResultadoForjado& r) {
  std::vector<int> v;
  for (const auto& a : r.avisos) v.push_back(a.msg);
  return v;
}

bool Tiene(const ResultadoForjado& r, int n) {
  const auto v = Numeros(r);
  return std::find(v.begin(), v.end(), n) != v.end();
}

// With its bars and no bent-up bars the existing joist is the new-design
// check on the same numbers: the panel's factors in place of the control
// level's, the same cover.
TEST(RhForjUnid, ConBarrasYSinInclinadasEsLaComprobacionDeProyecto) {
  const EntradaRhForjUnid e = prueba::RhForjadoA();
  const ResultadoForjado rh = Calc_Rh_ForjUnid(e, kSistemaTecnico);
  const ResultadoForjado nuevo = forjado::CalcForjado(forjado::ForjadoA());
  ASSERT_TRUE(rh.calculado);
  ASSERT_TRUE(nuevo.calculado);
  EXPECT_EQ(Numeros(rh), Numeros(nuevo));
  const auto igual = [](double a, double b) { EXPECT_NEAR(a, b, 1e-9 * (1 + std::fabs(b))); };
  igual(rh.d, nuevo.d);
  igual(rh.CoefFlexion, nuevo.CoefFlexion);
  igual(rh.CoefFlexionGlobal, nuevo.CoefFlexionGlobal);
  igual(rh.MuVano, nuevo.MuVano);
  igual(rh.MuApoyoIzq, nuevo.MuApoyoIzq);
  igual(rh.CoefCortante, nuevo.CoefCortante);
  igual(rh.Vsu, nuevo.Vsu);
  igual(rh.hmin, nuevo.hmin);
  igual(rh.FlechaActiva, nuevo.FlechaActiva);
  igual(rh.FlechaTotal, nuevo.FlechaTotal);
  igual(rh.AberturaVano, nuevo.AberturaVano);
  igual(rh.AberturaApoyoIzq, nuevo.AberturaApoyoIzq);
  for (size_t i = 0; i < 4; ++i) igual(rh.TxLv[i], nuevo.TxLv[i]);
  EXPECT_EQ(rh.canto_suficiente, nuevo.canto_suficiente);
}

// An interior span (code 4) whose top bars are given as forces, so the
// minima compare with a known force: bw h = 0.10 x 0.30 = 0.03 m2.
EntradaRhForjUnid Interior(double fyk, double T) {
  EntradaRhForjUnid e = prueba::RhForjadoA();
  e.forjado.tipo_tramo = 4;
  e.forjado.luz_adyacente_izq = e.forjado.luz_adyacente_der = 5.0;
  e.forjado.fyk = fyk;
  e.por_fuerzas = true;
  e.fuerza_sup_izq = {T, 0};
  e.fuerza_sup_der = {T, 0};
  e.fuerza_inferior = 10.0;
  e.fuerza_cercos = 0.5;
  e.sep_cercos_fuerzas = 20;
  return e;
}

TEST(RhForjUnid, CuantiaGeometricaPorElAceroMedido) {
  // 220 N/mm2 measured: B 400 S rows, rho 0.004; fyd = 22000/1.15 =
  // 19130.4; 0.004 x 0.03 x 19130.4 = 2.2957 t > 2.0 -> Msg(278), Msg(280)
  // (0.003 would give 1.7217 < 2.0 and no warning). The mechanical minimum
  // 0.08 x 0.03 x 1666.7 = 4.0 t also fails.
  const ResultadoForjado r = Calc_Rh_ForjUnid(Interior(22000, 2.0), kSistemaTecnico);
  ASSERT_TRUE(r.calculado);
  EXPECT_TRUE(Tiene(r, 277) && Tiene(r, 278) && Tiene(r, 279) && Tiene(r, 280));
  // 500 N/mm2: rho 0.003; fyd 43478.3; 0.003 x 0.03 x 43478.3 = 3.913 t
  // < 4.5 t, and 4.0 t < 4.5 t: no minimum warning.
  const ResultadoForjado r5 = Calc_Rh_ForjUnid(Interior(50000, 4.5), kSistemaTecnico);
  ASSERT_TRUE(r5.calculado);
  for (int n : {277, 278, 279, 280}) EXPECT_FALSE(Tiene(r5, n)) << n;
  // 410 N/mm2 is below 420: still 0.004; 0.004 x 0.03 x 35652.2 = 4.278 t
  // > 4.2 t -> Msg(278) without Msg(277) (4.0 < 4.2).
  const ResultadoForjado r41 = Calc_Rh_ForjUnid(Interior(41000, 4.2), kSistemaTecnico);
  ASSERT_TRUE(r41.calculado);
  EXPECT_FALSE(Tiene(r41, 277));
  EXPECT_TRUE(Tiene(r41, 278));
}

TEST(RhForjUnid, FuerzasDadasEnSIEntre10YEspaciadosVisibles) {
  EntradaRhForjUnid e = Interior(40000, 50.0);
  e.fuerza_inferior = 100.0;
  e.fuerza_cercos = 5.0;
  e.sep_cercos_fuerzas = 10;
  e.forjado.sep_cercos = 40;  // the hidden picker's: not read in this mode
  const ResultadoForjado si = Calc_Rh_ForjUnid(e, kSistemaSI);
  ASSERT_TRUE(si.calculado);
  EXPECT_DOUBLE_EQ(si.TL, 5.0);
  EXPECT_DOUBLE_EQ(si.TR, 5.0);
  EXPECT_DOUBLE_EQ(si.CapArmaduraInf, 10.0);
  EXPECT_DOUBLE_EQ(si.FuerzaCercos, 0.5);
  // d = 0.30 - (0.030 + 0.008) = 0.262; fyd = 34782.6 < 41000, uncapped;
  // Vsu = 0.9 x 0.262 x 0.5 x 100 x (sin 60 + cos 60)/10 = 1.61054.
  EXPECT_NEAR(si.d, 0.262, 1e-12);
  EXPECT_NEAR(si.Vsu, 1.61054, 1e-5);
  // The same numbers typed in t in the technical system.
  e.fuerza_sup_izq = e.fuerza_sup_der = {5.0, 0};
  e.fuerza_inferior = 10.0;
  e.fuerza_cercos = 0.5;
  const ResultadoForjado tec = Calc_Rh_ForjUnid(e, kSistemaTecnico);
  ASSERT_TRUE(tec.calculado);
  EXPECT_DOUBLE_EQ(tec.TL, 5.0);
  EXPECT_DOUBLE_EQ(tec.CoefCortante, si.CoefCortante);
  EXPECT_DOUBLE_EQ(tec.CoefFlexion, si.CoefFlexion);
}

TEST(RhForjUnid, FuerzasDadasSinFisuracionYConMsg1390) {
  const ResultadoForjado r = Calc_Rh_ForjUnid(Interior(50000, 4.5), kSistemaTecnico);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.AberturaVano, 0.0);
  EXPECT_EQ(r.AberturaApoyoIzq, 0.0);
  EXPECT_EQ(r.AberturaApoyoDer, 0.0);
  for (int n : {916, 917, 918}) EXPECT_FALSE(Tiene(r, n)) << n;
  ASSERT_FALSE(r.avisos.empty());
  EXPECT_EQ(r.avisos.back().msg, 1390);
  // Bars given: crack widths and no Msg(1390).
  const ResultadoForjado b = Calc_Rh_ForjUnid(prueba::RhForjadoA(), kSistemaTecnico);
  EXPECT_GT(b.AberturaApoyoIzq, 0.0);
  EXPECT_FALSE(Tiene(b, 1390));
}

TEST(RhForjUnid, MomentoDadoSinAvisosDeCuantiaInferior) {
  EntradaRhForjUnid e = Interior(50000, 4.5);
  e.forjado.positivo_barras = false;
  e.forjado.momento_dado = 300;  // m*kg per joist: 0.3 m*t unfactored
  e.fuerza_inferior = 0;         // not read with "M="
  const ResultadoForjado r = Calc_Rh_ForjUnid(e, kSistemaTecnico);
  ASSERT_TRUE(r.calculado);
  EXPECT_FALSE(Tiene(r, 281));
  EXPECT_FALSE(Tiene(r, 282));
  EXPECT_EQ(r.CapArmaduraInf, 0.0);
}

TEST(RhForjUnid, BarrasInclinadasA45Y60Grados) {
  // fyk 400 (fyd 34782.6, below the 41000 cap); bars mode; d = 0.264.
  EntradaRhForjUnid e = prueba::RhForjadoA();
  e.forjado.fyk = 40000;
  e.inclinadas = true;
  e.angulo = 45;
  // One set 2 bars 8 at the left, none at the right, every 20 cm (the
  // picker's spacing in bars mode; the shown one is not read).
  e.barras_incl = {forjado::GrupoBarras{true, 2, 8}, forjado::GrupoBarras{true, 0, 8}};
  e.sep_incl = {20, 20};
  e.sep_incl_fuerzas = {5, 5};
  const ResultadoForjado r45 = Calc_Rh_ForjUnid(e, kSistemaTecnico);
  ASSERT_TRUE(r45.calculado);
  // F = 2 pi 0.004^2 x 34782.6 = 3.49673 t; 0.9 x 0.264 x F x 100/20 =
  // 4.15411 t at 45 degrees (tan 45 = 1).
  EXPECT_NEAR(r45.VsuInclIzq, 4.15411, 1e-4);
  EXPECT_EQ(r45.VsuInclDer, 0.0);
  e.angulo = 60;
  const ResultadoForjado r60 = Calc_Rh_ForjUnid(e, kSistemaTecnico);
  // 4.15411/tan 60 = 2.39838.
  EXPECT_NEAR(r60.VsuInclIzq, 2.39838, 1e-4);
  // Symmetric span: the right support, without bent-up bars, governs.
  EXPECT_NEAR(r45.CoefCortante, (r45.Vsu + r45.Vcu) / r45.VdCantoDer, 1e-12);
  // The same set typed as a force of 3.49671 t with the shown spacing 5.
  e.por_fuerzas = true;
  e.angulo = 45;
  e.fuerza_incl = {3.49671, 0};
  e.fuerza_inferior = 10, e.fuerza_cercos = 0.5, e.sep_cercos_fuerzas = 20;
  e.fuerza_sup_izq = e.fuerza_sup_der = {3, 0};
  const ResultadoForjado rf = Calc_Rh_ForjUnid(e, kSistemaTecnico);
  ASSERT_TRUE(rf.calculado);
  // d = 0.262: 0.9 x 0.262 x 3.49671 x 100/5 = 16.4905.
  EXPECT_NEAR(rf.VsuInclIzq, 16.4905, 1e-3);
}

TEST(RhForjUnid, BarrasInclinadasCuentanHasta400NMm2) {
  // fyk 500: fyd 43478.3 > 41000. F = 1 x 2 pi 0.004^2 x 43478.3 = 4.37091
  // t, taken at 41000: 4.12177 t; 0.9 x 0.264 x 4.12187 x 100/20 = 4.89666.
  EntradaRhForjUnid e = prueba::RhForjadoA();
  e.forjado.fyk = 50000;
  e.inclinadas = true;
  e.angulo = 45;
  e.barras_incl = {forjado::GrupoBarras{true, 2, 8}, forjado::GrupoBarras{true, 2, 8}};
  e.sep_incl = {20, 20};
  const ResultadoForjado r = Calc_Rh_ForjUnid(e, kSistemaTecnico);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.VsuInclIzq, 4.89666, 1e-4);
  EXPECT_NEAR(r.VsuInclDer, 4.89666, 1e-4);
}

TEST(RhForjUnid, Rechazos) {
  struct Caso {
    const char* nombre;
    void (*cambia)(EntradaRhForjUnid&);
    int msg;
  };
  const Caso casos[] = {
      {"gamma c nulo", [](EntradaRhForjUnid& e) { e.gammaC = 0; }, 1925},
      {"gamma s negativo", [](EntradaRhForjUnid& e) { e.gammaS = -1.15; }, 1925},
      {"inclinadas sin separacion",
       [](EntradaRhForjUnid& e) {
         e.inclinadas = true, e.sep_incl = {20, 0};
       },
       1786},
      {"inclinadas a 30 grados",
       [](EntradaRhForjUnid& e) {
         e.inclinadas = true, e.sep_incl = {20, 20}, e.angulo = 30;
       },
       1924},
      {"inclinadas a 95 grados",
       [](EntradaRhForjUnid& e) {
         e.inclinadas = true, e.sep_incl = {20, 20}, e.angulo = 95;
       },
       1924},
      {"fuerza inferior nula",
       [](EntradaRhForjUnid& e) {
         e.por_fuerzas = true, e.fuerza_inferior = 0, e.sep_cercos_fuerzas = 20;
       },
       forjado::kRechazoInferior},
      {"separacion visible de cercos nula",
       [](EntradaRhForjUnid& e) {
         e.por_fuerzas = true, e.fuerza_inferior = 5, e.sep_cercos_fuerzas = 0;
       },
       forjado::kRechazoCercos},
      {"fuerza negativa",
       [](EntradaRhForjUnid& e) {
         e.por_fuerzas = true, e.fuerza_inferior = 5, e.sep_cercos_fuerzas = 20,
         e.fuerza_sup_der = {-1, 0};
       },
       7},
      {"recubrimiento NO", [](EntradaRhForjUnid& e) { e.forjado.recub_no = true; },
       forjado::kRechazoDurabilidad},
      {"luz nula", [](EntradaRhForjUnid& e) { e.forjado.luz = 0; }, forjado::kRechazoLuz},
      {"cargas nulas",
       [](EntradaRhForjUnid& e) {
         e.forjado.ppro = e.forjado.conc = e.forjado.sobr = e.forjado.stab = 0;
       },
       forjado::kRechazoCargas},
      {"fuerza infinita",
       [](EntradaRhForjUnid& e) { e.fuerza_cercos = std::numeric_limits<double>::infinity(); },
       forjado::kRechazoValor},
  };
  for (const Caso& c : casos) {
    EntradaRhForjUnid e = prueba::RhForjadoA();
    c.cambia(e);
    for (int u : {kSistemaTecnico, kSistemaSI}) {
      const ResultadoForjado r = Calc_Rh_ForjUnid(e, u);
      EXPECT_FALSE(r.calculado) << c.nombre;
      EXPECT_EQ(r.rechazo.msg, c.msg) << c.nombre;
    }
  }
}

}  // namespace
}  // namespace zv::rh_forjado_test
