#include "rehabilitation/calc_rh_forjado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "concrete/calc_forjado.h"
#include "concrete/forjado_textos.h"
#include "concrete/viga_entrada.h"
#include "core/globales.h"
#include "core/materiales.h"
#include "rehabilitation/calc_rh_forjado_prueba.h"
#include "tests/support/mensajes_marcados.h"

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

// A measured 500 N/mm2 is held as 50000 t/m2 and read back as 500 in the
// anchorage, as the new-design floor reads its B 500 S. Joist (a) over 4.00 m
// with a 1.50 m left cantilever carrying 1.0 t at its tip, top left 2Ø16 +
// 1Ø12: the root's design moment (at least 1.54 x 1.0 x 1.5 = 2.31) is far
// above what the span's own permanent 0.35 t/m can bring back over 4.00 m
// (0.35 x 4.00/2 = 0.70 at x = L), so the span hogs over its whole length:
// x0 = L. Cover 0.030 + 0.016/2 = 0.038, d = 0.262; lbII of Ø16 at HA-25,
// B 500 S (m 15): max(1.4 x 15 x 1.6², 500 x 1.6/14) = max(53.76, 57.14) =
// 57.14 cm; TxLv(1) = 0.30 + 4.00 + 0.262 + 0.5714 = 5.1334 -> 5.14, rounded
// up (read as 490, lb 56.0 left it at 5.13).
// An existing joist's first section beside a solid zone: at d from the
// face, or at the zone's end beyond d. Floor (a) over 4.20 m without
// partitions, G 0.41 and Q 0.57 t/m (q = 1.527), bottom 2 bars 12 + 2 bars
// 12 at 30 + 6 mm (d 0.264), a lattice 1 bar 6 every 50 cm, fck 25 and
// fyk 500 measured with the panel's EHE-98 factors: at d 1.527 x 1.686 =
// 2.574522 t against Vcu 0.10 x 1.870388 x 42.840^(1/3) N/mm2 x 0.0264 m2
// = 1.72784 t plus 0.9 x 0.264 x 2.261947 x 1.366025 = 0.734151 t:
// 0.956291, Msg 41, with no zone and with 15 cm ones (< d); 40 cm zones:
// 2.461991/(1.527 x 1.55) = 1.040197, Msg 914 and 915.
TEST(RhForjUnid, PrimeraSeccionDeLaViguetaJuntoAlMacizado) {
  for (double zona : {0.0, 15.0, 40.0}) {
    SCOPED_TRACE(zona);
    EntradaRhForjUnid e = prueba::RhForjadoA();
    forjado::EntradaForjado& f = e.forjado;
    f.luz = 4.2;
    f.tipo_tabiqueria = forjado::kSinTabiqueria;
    f.ppro = 0.21, f.conc = 0.20, f.sobr = 0.50, f.stab = 0.07;
    f.inferior = {forjado::GrupoBarras{true, 2, 12}, forjado::GrupoBarras{true, 2, 12},
                  forjado::GrupoBarras{}};
    f.sep_cercos = 50;
    f.macizado_izq = f.macizado_der = zona > 0;
    f.long_macizado_izq = f.long_macizado_der = zona;
    const ResultadoForjado r = Calc_Rh_ForjUnid(e, kSistemaTecnico);
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    const bool pasa = zona > 26.4;
    EXPECT_NEAR(r.CoefCortante, pasa ? 1.040197 : 0.956291, 2e-4);
    EXPECT_EQ(Tiene(r, 41), !pasa);
    EXPECT_EQ(Tiene(r, 914), pasa);
    EXPECT_EQ(Tiene(r, 915), pasa);
  }
}

TEST(RhForjUnid, AceroMedidoLeidoComoSeGuardaEnElAnclaje) {
  EntradaRhForjUnid e = prueba::RhForjadoA();
  forjado::EntradaForjado& f = e.forjado;
  f.luz = 4.0;
  f.voladizo_izq = true, f.long_voladizo_izq = 1.5, f.P_voladizo_izq = 1.0;
  f.sup_izq = {forjado::GrupoBarras{true, 2, 16}, forjado::GrupoBarras{true, 1, 12}};
  const ResultadoForjado rh = Calc_Rh_ForjUnid(e, kSistemaTecnico);
  ASSERT_TRUE(rh.calculado);
  EXPECT_NEAR(rh.TxLv[0], 5.14, 1e-9);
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
  // d = 0.30 - (0.030 + 0.008) = 0.262; fyd = 34782.6 < 40000, uncapped;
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

// Given by its forces the joist stands at the diameters its window shows
// beside them, never at a hidden picker's: 25 mm below, 12 above, d =
// 0.30 - 0.030 - 0.0125 = 0.2575 in the span; the same whatever the
// pickers hold.
TEST(RhForjUnid, FuerzasAlCantoDeLosDiametrosMostrados) {
  EntradaRhForjUnid e = Interior(40000, 50.0);
  e.fuerza_inferior = 100.0;
  e.fuerza_cercos = 5.0;
  e.sep_cercos_fuerzas = 10;
  e.diam_inferior = 25, e.diam_superior = {12, 12};
  const ResultadoForjado r = Calc_Rh_ForjUnid(e, kSistemaSI);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.d, 0.2575, 1e-12);
  EXPECT_NEAR(RecubMecanicoRhForjUnid(e), 0.036, 1e-12);
  for (double oculto : {6.0, 32.0}) {
    EntradaRhForjUnid g = e;
    for (auto* gs : {&g.forjado.sup_izq, &g.forjado.sup_der})
      for (auto& b : *gs) b.diametro = oculto, b.num = 3;
    for (auto& b : g.forjado.inferior) b.diametro = oculto;
    const ResultadoForjado s = Calc_Rh_ForjUnid(g, kSistemaSI);
    ASSERT_TRUE(s.calculado) << oculto;
    EXPECT_DOUBLE_EQ(s.CoefFlexion, r.CoefFlexion) << oculto;
    EXPECT_DOUBLE_EQ(s.CoefCortante, r.CoefCortante) << oculto;
    EXPECT_DOUBLE_EQ(s.FlechaActiva, r.FlechaActiva) << oculto;
  }
}

// Given by its forces, each support stands at its own top bar: 12 mm
// shown over the left, 25 over the right. The left face's cover is
// 0.030 + 12/2000 = 0.036, the right's 0.030 + 25/2000 = 0.0425; the left
// support works exactly as with 12 over both, the right one at the deeper
// cover carries less (same force, shorter lever arm).
TEST(RhForjUnid, CadaApoyoAlDiametroSuperiorPropio) {
  EntradaRhForjUnid e = Interior(40000, 50.0);
  e.diam_superior = {12, 12};
  const ResultadoForjado igual = Calc_Rh_ForjUnid(e, kSistemaSI);
  e.diam_superior = {12, 25};
  const ResultadoForjado r = Calc_Rh_ForjUnid(e, kSistemaSI);
  ASSERT_TRUE(igual.calculado && r.calculado);
  const forjado::EntradaForjado f = EntradaForjadoRh(e, kSistemaSI);
  for (const auto& g : f.sup_izq) EXPECT_EQ(g.diametro, 12.0);
  for (const auto& g : f.sup_der) EXPECT_EQ(g.diametro, 25.0);
  EXPECT_NEAR(f.recub_nominal + f.sup_izq[0].diametro / 2000.0, 0.036, 1e-12);
  EXPECT_NEAR(f.recub_nominal + f.sup_der[0].diametro / 2000.0, 0.0425, 1e-12);
  EXPECT_DOUBLE_EQ(r.MuApoyoIzq, igual.MuApoyoIzq);
  EXPECT_DOUBLE_EQ(r.VcuIzq, igual.VcuIzq);
  EXPECT_LT(r.MuApoyoDer, igual.MuApoyoDer);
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
  // Bars given: crack widths and no Msg(1390) (an interior span: a free
  // end opens no crack over its support).
  EntradaRhForjUnid a = prueba::RhForjadoA();
  a.forjado.tipo_tramo = 4;
  a.forjado.luz_adyacente_izq = a.forjado.luz_adyacente_der = 5;
  const ResultadoForjado b = Calc_Rh_ForjUnid(a, kSistemaTecnico);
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

// A joist given by its span moment ("M=") has no bottom bars the check
// knows: its span stands at the cover to an assumed 16 mm bar in either
// mode, 0.030 + 0.008 = 0.038, d = 0.30 - 0.038 = 0.262 m, whatever bottom
// diameter the bars or the capacity mode's box hold. The box's 10 mm
// (0.035, d 0.265) read a stiffer joist, and a smaller deflection, than
// the same floor given by its bars.
TEST(RhForjUnid, MomentoDadoAlCantoDeLaBarraSupuestaEnAmbosModos) {
  struct Caso {
    bool fuerzas;
    double diametro;
  };
  for (const Caso& c : {Caso{false, 10}, Caso{false, 25}, Caso{true, 10}, Caso{true, 25}}) {
    SCOPED_TRACE(testing::Message() << c.fuerzas << " " << c.diametro);
    EntradaRhForjUnid e = Interior(50000, 4.5);
    e.por_fuerzas = c.fuerzas;
    e.forjado.positivo_barras = false;
    e.forjado.momento_dado = 300;
    e.fuerza_inferior = 0;
    e.diam_inferior = c.diametro;
    e.forjado.inferior[0].diametro = c.diametro;
    const ResultadoForjado r = Calc_Rh_ForjUnid(e, kSistemaTecnico);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.d, 0.262, 1e-12);
  }
}

TEST(RhForjUnid, BarrasInclinadasA45Y60Grados) {
  // fyk 400 (fyd 34782.6, below the 40000 cap); bars mode; d = 0.264.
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
  // fyk 500: fyd 43478.3 > 40000. F = 1 x 2 pi 0.004^2 x 43478.3 = 4.37091
  // t, taken at 40000: 4.02124 t; 0.9 x 0.264 x 4.02124 x 100/20 = 4.77723.
  EntradaRhForjUnid e = prueba::RhForjadoA();
  e.forjado.fyk = 50000;
  e.inclinadas = true;
  e.angulo = 45;
  e.barras_incl = {forjado::GrupoBarras{true, 2, 8}, forjado::GrupoBarras{true, 2, 8}};
  e.sep_incl = {20, 20};
  const ResultadoForjado r = Calc_Rh_ForjUnid(e, kSistemaTecnico);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.VsuInclIzq, 4.77723, 1e-4);
  EXPECT_NEAR(r.VsuInclDer, 4.77723, 1e-4);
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
      {"diametro negativo",
       [](EntradaRhForjUnid& e) { e.forjado.sup_izq[0].diametro = -12; }, 7},
      // 1e5 t (1e4 t in SI) at fyd 43478 would need 2.30 (0.23) m2 of steel,
      // more than the 0.70 x 0.30 section.
      {"fuerza mayor que la seccion",
       [](EntradaRhForjUnid& e) {
         e.por_fuerzas = true, e.fuerza_inferior = 1e5, e.sep_cercos_fuerzas = 20;
       },
       forjado::kRechazoValor},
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

// The window's texts of a run, with the decimal comma and the messages
// marked "M<n>".
class RhForjUnidTextos : public testing::Test {
 protected:
  prueba::MensajesMarcados msg_{"M"};
  std::string sep_ = SepDecimal;
  RhForjUnidTextos() { SepDecimal.assign(1, ','); }
  ~RhForjUnidTextos() override { SepDecimal = sep_; }
};

// Joist (a): fcd = 2000/1.5 = 1333.33, fyd = 40000/1.15 = 34782.6,
// d = 0.30 - 0.036 = 0.264; q = 0.28 x 1.35 + 0.21 x 1.5 = 0.693 t/m,
// M0 = 0.693 x 25/8 = 2.16563. Span: T = 2 pi 0.006^2 x 34782.6 = 7.86764
// t, y = T/(0.70 x 1333.33) = 0.0084296, Mu = T (0.264 - y/2) = 2.04390;
// supports over the web: T = 3.93382, y = 0.029504, Mu = 0.98050 against
// M0/4 = 0.54141. Isolated: coefficient 2.04390/2.16563 = 0.94379 < 1,
// Msg(40). Shear at d: 0.693 (2.5 - 0.15 - 0.264) = 1.44560; Vcu by EHE
// art. 44.2.3.2.2 with the bottom 2 d12 at the simple ends: rho = 2 pi
// 0.006^2/(0.10 x 0.264) = 0.008568, xi = 1.8704, 0.10 x 1.8704 x
// (0.008568 x 2000)^(1/3) x 0.10 x 0.264 x 100 = 0.10 x 1.8704 x 2.5781 x
// 2.64 = 1.27303 (16 sqrt(fcd) b d gave 1.54239); Vsu = 0.9 x 0.264 x (pi
// 0.003^2 x 34782.6) x 100 x (sin 60 + cos 60)/20 = 1.59599; 2.86902/
// 1.44560 = 1.98466. hmin = 1 x (5/6)^0.25 x 5/17 = 0.28101 < 0.30.
// Deflection: E = 8500 x 100 x 20^(1/3) = 2307255 t/m2, the bars' n =
// 2.0e7/E = 8.66831 (art. 38.4, 200000 N/mm2), As = 2 pi 0.006^2 =
// 2.26195e-4, n As = 1.96073e-3. Gross T-section (web 0.10 x 0.25, flange
// 0.70 x 0.05, n As at r 0.036): ybar = (0.003125 + 0.009625 + 7.0586e-5)/
// 0.0619607 = 0.206915 above the tension face, Ib = 1.30208e-4 + 1.67751e-4
// + 7.2917e-6 + 1.62246e-4 + 5.7276e-5 = 5.24773e-4. Cracked: rho1 = As/
// (0.70 x 0.264) = 1.22400e-3, n rho1 = 0.0106100 below delta^2/(2 (1 -
// delta)) = 0.022125 (delta = 0.05/0.264): the axis in the flange, x =
// 0.264 x 0.0106100 (sqrt(1 + 2/0.0106100) - 1) = 0.00280104 x 12.76596 =
// 0.0357579, If = n As (d - x)(d - x/3) = 1.96073e-3 x 0.228242 x 0.252081
// = 1.12811e-4 (1.17900e-4 at 2.1e7). EHE-08 cracks the 0.30 m section at
// fct,m,fl = (1.6 - 0.30) x 0.30 x 20^(2/3) x 100 = 287.354 t/m2 (art.
// 39.1): Mf = 287.354 x 5.24773e-4/0.206915 = 0.728783. Under the whole
// service moment 0.49 x 25/8 = 1.53125 (k x 1.53125 = 1.3125 before),
// (0.728783/1.53125)^3 = 0.107809, Ie = 0.107809 x 5.24773e-4 + 0.892191 x
// 1.12811e-4 = 5.6575e-5 + 1.00649e-4 = 1.57224e-4; instantaneous 5/384 x
// 0.49 x 5^4/(2307255 x 1.57224e-4) = 3.98763/362.757 = 0.010993 m, the
// active one with the building's stages (1.3 x 0.21 + 2.3 x 0.07 + 2.2 x
// 0.07 + (1 + 0.3) x 0.14)/0.49 = 0.77/0.49 = 1.5714 times it, the whole
// use load at once and its psi2 0.3 creeping: 0.017274 m, 5/0.017274 =
// 289.45: "1/289" (at 210000 N/mm2 n 9.10, If 1.179e-4, Ie 1.62990e-4,
// 0.010604 m, active 0.016664 m, "1/300"). (At EHE-98's 0.37 fck^(2/3) =
// 272.618: Mf 0.691409, 0.092059, Ie 1.50736e-4, 0.011466 m, active
// 0.018018 m, "1/277"; the frequent share alone at EHE-08's, 10/7 of the
// instantaneous, 5/0.015704 = "1/318".)
TEST_F(RhForjUnidTextos, ViguetaArmadaAisladaConBarras) {
  const ResultadoForjado r = Calc_Rh_ForjUnid(prueba::RhForjUnidA(), kSistemaTecnico);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.q, 0.693, 1e-12);
  EXPECT_NEAR(r.MuVano, 2.04390, 1e-4);
  EXPECT_NEAR(r.MuApoyoIzq, 0.98050, 1e-4);
  EXPECT_NEAR(r.MdApoyoIzq, 0.54141, 1e-5);
  EXPECT_NEAR(r.CoefFlexion, 0.94379, 1e-4);
  EXPECT_NEAR(r.Vcu, 1.27303, 1e-4);
  EXPECT_NEAR(r.VcuIzq, 1.27303, 1e-4);
  EXPECT_NEAR(r.Vsu, 1.59599, 1e-4);
  EXPECT_NEAR(r.VdCanto, 1.44560, 1e-5);
  EXPECT_NEAR(r.CoefCortante, 1.98466, 1e-4);
  EXPECT_NEAR(r.hmin, 0.28101, 1e-5);
  const forjado::TextosResultadoForjado t = forjado::TextosResultadoForj(r);
  EXPECT_EQ(t.TxtRes1, "0,94");
  EXPECT_EQ(t.TxtRes2, "1,98");
  EXPECT_NEAR(r.FlechaInstTotal, 0.010993, 5e-5);
  EXPECT_NEAR(r.FlechaActiva, 0.017274, 1e-4);
  EXPECT_EQ(t.TxtRes3, "1/289");
  // Long term: quasi-permanent ((3 - 0.5) 0.21 + (3 - 0.7) 0.07 + (3 - 0.8)
  // 0.07 + (3 - 1.0) 0.3 x 0.14)/0.49 = 0.924/0.49 = 1.885714 x 1.0993 =
  // 2.0729 cm > 5/300 = 1.667; EHE-08's total 3 x 1.0993 x 0.42/0.49 = 2.83
  // cm > min(2.0, 2.0): "NO" with Msg 1952 ("SÍ" before).
  EXPECT_NEAR(r.FlechaCasiPermanente, 0.020729, 5e-5);
  EXPECT_TRUE(r.flecha_diferida_excede);
  EXPECT_TRUE(r.flecha_total_excede);
  EXPECT_TRUE(Tiene(r, forjado::kAvisoFlechaTotal));
  EXPECT_EQ(t.TxtRes4, "M27");
  // Isolated: 0.30 + 0.1 x 5, 0.30 + 0.06 x 5 at both ends.
  EXPECT_EQ(t.TxLv, (std::array<std::string, 4>{"0,8", "0,6", "0,8", "0,6"}));
  ASSERT_FALSE(r.avisos.empty());
  EXPECT_EQ(r.avisos.front().msg, 40);
  EXPECT_FALSE(Tiene(r, 1390));
}

// Joist (a) under a sixtieth of its loads (a fiftieth left 99.23 with the
// EHE concrete share): q = 0.693/60 = 0.01155, VdCanto = 0.01155 (2.5 -
// 0.15 - 0.264) = 0.024093, shear coefficient (1.27303 + 1.59599)/0.024093
// = 119.08: ">100" in the box; bending, M0 = 0.01155 x 25/8 = 0.036094,
// keeps its figure 2.04390/0.036094 = 56.63.
TEST_F(RhForjUnidTextos, CortanteMayorQue100SinCifras) {
  EntradaRhForjUnid e = prueba::RhForjUnidA();
  for (double* c : {&e.forjado.ppro, &e.forjado.conc, &e.forjado.sobr, &e.forjado.stab}) *c /= 60;
  const ResultadoForjado r = Calc_Rh_ForjUnid(e, kSistemaTecnico);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.VdCanto, 0.024093, 5e-6);
  EXPECT_NEAR(r.CoefCortante, 119.08, 0.01);
  const forjado::TextosResultadoForjado t = forjado::TextosResultadoForj(r);
  EXPECT_EQ(t.TxtRes1, "56,63");
  EXPECT_EQ(t.TxtRes2, ">100");
}

// Joist (b): fcd 1666.67, fyd 43478.3, d = 0.30 - 0.038 = 0.262; forces
// 80/10 = 8 t; q = 0.50 x 1.35 + 0.30 x 1.5 = 1.125, M0 = 3.51563, code 4:
// Md = qL^2/16 = 1.75781 in the span and at both supports, Ml = Mr =
// qL^2/12 = 2.34375. Solid supports over 0.70: y = 8/(0.70 x 1666.67) =
// 0.0068571, Mu = 8 (0.262 - 0.0034286) = 2.06857; the rib's over 0.10:
// y = 0.048, Mu = 1.904; span as the solid support, 2.06857. Coefficient
// (2.06857 + 2.06857)/3.51563 = 1.17679 = 2.06857/1.75781. Shear at d:
// 1.125 (2.5 - 0.15 - 0.262) = 2.349, and each end's own support's
// moment by the statics of the worst of 3 to 5 spans of 5.00 (the joist
// beyond unknown; g 1.35 x 0.50 = 0.675 on all, u 1.5 x 0.30 = 0.45 where
// worst), four with this the second and u on spans 1, 2 and 4: 3/28 g L^2
// + 27/224 u L^2 = 1.80804 + 1.35603 = 3.16406 (three spans read 3.0;
// qL^2/12 = 2.34375 a fixed end's; the bars' cap is no moment the shear
// may shed), against the other's credited 2.06857, in that arrangement no
// more than g L^2/14 + u L^2/56 = 1.20536 + 0.20089 = 1.40625: (3.16406 -
// 1.40625)/5 = 0.35156, VdL = VdR = 2.70056 (three spans 2.5365); Vcu by EHE art. 44.2.3.2.2 with the
// top 8 t over each continuous support: rho = 8/43478.3/(0.10 x 0.262) =
// 0.0070229, xi = 1 + sqrt(200/262) = 1.87371, 0.10 x 1.87371 x (0.0070229
// x 2500)^(1/3) x 2.62 = 0.10 x 1.87371 x 2.59905 x 2.62 = 1.27591 (16
// sqrt(fcd) b d gave 1.71138); the stirrups at 400 N/mm2: 0.5 x
// 40000/43478.3 = 0.46000 t, Vsu = 0.9 x 0.262 x 0.46000 x 100 x
// 1.36603/30 = 0.49390; (1.27591 + 0.49390)/2.70056 = 1.76981/2.70056 =
// 0.65535 < 1. At the end of each 0.20 solid zone 2.70056 - 1.125 x 0.20
// = 2.47556 > 1.76981: neither passes
// (Msg(914), (915) and 1.04408 before), Msg(41). Live load 0.30/0.70 =
// 0.43 t/m2 > 0.4:
// Msg(290). hmin = sqrt(10 x 0.8/4.9) x 0.95544 x 5/24 = 0.25434 < 0.30.
TEST_F(RhForjUnidTextos, ViguetaInteriorConFuerzasEnSIYMacizados) {
  const ResultadoForjado r = Calc_Rh_ForjUnid(prueba::RhForjUnidB(), kSistemaSI);
  ASSERT_TRUE(r.calculado);
  EXPECT_DOUBLE_EQ(r.TL, 8.0);
  EXPECT_DOUBLE_EQ(r.CapArmaduraInf, 8.0);
  EXPECT_NEAR(r.MdVano, 1.757813, 1e-6);
  EXPECT_NEAR(r.MdApoyoIzq, 1.757813, 1e-6);
  EXPECT_NEAR(r.MuApoyoIzq, 2.06857, 1e-5);
  EXPECT_NEAR(r.MuNervioIzq, 1.904, 1e-5);
  EXPECT_NEAR(r.MuVano, 2.06857, 1e-5);
  EXPECT_NEAR(r.CoefFlexion, 1.17679, 1e-5);
  EXPECT_NEAR(r.VdCanto, 2.70056, 1e-5);
  EXPECT_NEAR(r.Vcu, 1.27591, 1e-5);
  EXPECT_NEAR(r.VcuIzq, 1.27591, 1e-5);
  EXPECT_NEAR(r.Vsu, 0.49390, 1e-5);
  EXPECT_NEAR(r.CoefCortante, 0.65535, 1e-5);
  EXPECT_NEAR(r.hmin, 0.25434, 1e-5);
  EXPECT_FALSE(r.CantoExento);
  const forjado::TextosResultadoForjado t = forjado::TextosResultadoForj(r);
  EXPECT_EQ(t.TxtRes1, "1,18");
  EXPECT_EQ(t.TxtRes2, "0,66");
  EXPECT_EQ(t.TxtRes4, "M28");
  // Interior: the span under G 0.50 alone between loaded neighbours (0.50
  // + 0.45 = 0.95), three spans of 5.00: M = 1.45 x 25/20 = 1.8125 (the
  // solid supports hold 2.06857), at mid-span 1.8125 - 0.5 x 25/8 = 0.25 >
  // 0: it hogs all along, 5.00 + d 0.262 + lbII of the shown Ø16 (m 15:
  // max(1.4 x 15 x 2.56, 500 x 1.6/14) = 57.14 cm) = 5.8334 -> 5.84 (0.3 L
  // = 1.5 before); the unticked second layers 0.18 L.
  EXPECT_EQ(t.TxLv, (std::array<std::string, 4>{"5,84", "0,9", "5,84", "0,9"}));
  std::vector<int> avisos = Numeros(r);
  avisos.erase(std::remove(avisos.begin(), avisos.end(), 291), avisos.end());
  // Stirrups 5 kN every 30 cm, a lattice at 60°, fyd 43478 capped at
  // 40000: 0.5·40000/43478/sin 60°/0.30 = 1.771 t/m against EHE-08's
  // fct,m·b0/7.5 = 0.30·25^(2/3)·100·0.10/7.5 = 3.420 t/m (art.
  // 44.2.3.4.1): Msg(1978), with the shear's.
  EXPECT_EQ(avisos, (std::vector<int>{1978, 290, 41, 1390}));
}

// Joist (c): fcd 2000, fyd 43478.3, the supports at their 10 mm top bars
// d = 0.25 - 0.035 = 0.215, the span, whose wires are not known, at the
// cover to a 16 mm bar, d = 0.25 - 0.038 = 0.212; q = 0.693,
// gm = 0.693/0.49 = 1.41429; M0 = 2.16563. "M=" 1950 m*kg per joist:
// Mu = 1.95 x 1.41429 = 2.75786; supports: T = pi 0.005^2 x 43478.3 =
// 3.41477 t, y = T/(0.10 x 2000) = 0.017074, Mu = T (0.215 - 0.008537) =
// 0.70503 against M0/4 = 0.54141 (1.30221). Coefficient 2.75786/2.16563 =
// 1.27347. "Cortante máximo:" 2000 kg: Vu = 2 x 1.41429 = 2.82857 against
// 0.693 (2.5 - 0.125 - 0.212) = 1.49896 (simple ends: at the span's d):
// 1.88702. hmin = (5/6)^0.25 x 5/19
// = 0.25143 > 0.25: Msg(292) and "No vale" (Msg(27)); no deflection.
TEST_F(RhForjUnidTextos, ViguetaPretensadaConMomentoYCortanteDados) {
  const ResultadoForjado r = Calc_Rh_ForjUnid(prueba::RhForjUnidC(), kSistemaTecnico);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.MuVano, 2.75786, 1e-5);
  EXPECT_NEAR(r.MuApoyoIzq, 0.70503, 1e-4);
  EXPECT_NEAR(r.CoefFlexion, 1.27347, 1e-5);
  EXPECT_NEAR(r.VuVigueta, 2.82857, 1e-5);
  EXPECT_NEAR(r.VdCanto, 1.49896, 1e-5);
  EXPECT_NEAR(r.CoefCortante, 1.88702, 1e-5);
  EXPECT_NEAR(r.hmin, 0.25143, 1e-5);
  EXPECT_EQ(r.AberturaVano, 0.0);
  EXPECT_FALSE(r.con_flecha);
  const forjado::TextosResultadoForjado t = forjado::TextosResultadoForj(r);
  EXPECT_EQ(t.TxtRes1, "1,27");
  EXPECT_EQ(t.TxtRes2, "1,89");
  EXPECT_EQ(t.TxtRes3, "");
  EXPECT_EQ(t.TxtRes4, "M27");
  // 0.25 + 0.5 and 0.25 + 0.3.
  EXPECT_EQ(t.TxLv, (std::array<std::string, 4>{"0,75", "0,55", "0,75", "0,55"}));
  ASSERT_FALSE(r.avisos.empty());
  EXPECT_EQ(r.avisos.front().msg, 292);
  for (int n : {281, 282, 291, 293, 1390}) EXPECT_FALSE(Tiene(r, n)) << n;
}

// A cantilever root whose shear exceeds the capacity keeps its ratio and
// Msg(41); no solid zone, no Msg(914)/(915). fck 25, fyk 500, EHE-08
// panel 1.5/1.15/1.35/1.5; cover 30 mm + 20/2 (3 bars 20 at the right):
// d = 0.26 over the right support, the span at its own 12 mm bottom bars
// d = 0.30 - 0.036 = 0.264 (the right's 20s gave it 0.26). Root shear
// q ar + 1.5 P (the tip load at the larger load factor, its nature not
// asked) = 0.693 x 1.2 + 1.5 x 3.0 = 5.3316 t;
// Vcu by EHE art. 44.2.3.2.2 with the root's top 3 d20: rho = 3 pi 0.01^2/
// (0.10 x 0.26) = 0.03625, capped at 0.02; xi = 1 + sqrt(200/260) =
// 1.87706; 0.10 x 1.87706 x (0.02 x 2500)^(1/3) x 2.6 = 0.10 x 1.87706 x
// 3.68403 x 2.6 = 1.79790 (16 sqrt(fcd) b d gave 1.69831); a lattice 1 bar
// 5 every 30 cm at 60 degrees, at 400 N/mm2: pi 0.0025^2 x 40000 = 0.78540
// t, Vsu = 0.9 x 0.26 x 0.78540 x 100 x 1.36603/30 = 0.83684;
// (1.79790 + 0.83684)/5.3316 = 2.63474/5.3316 = 0.49417 (0.47550 with
// 1.69831).
TEST_F(RhForjUnidTextos, VoladizoQueNoResisteConservaSuCoeficiente) {
  EntradaRhForjUnid e = prueba::RhForjUnidA();
  forjado::EntradaForjado& f = e.forjado;
  f.fck = 2500, f.fyk = 50000;
  f.cercos = forjado::GrupoBarras{true, 1, 5};
  f.sep_cercos = 30;
  f.voladizo_der = true;
  f.long_voladizo_der = 1.20;
  f.P_voladizo_der = 3.0;
  f.sup_der = {forjado::GrupoBarras{true, 3, 20}, forjado::GrupoBarras{false, 1, 12}};
  const ResultadoForjado r = Calc_Rh_ForjUnid(e, kSistemaTecnico);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.d, 0.264, 1e-12);
  EXPECT_NEAR(r.VvR, 5.3316, 1e-6);
  EXPECT_NEAR(r.CoefCortante, 0.49417, 1e-4);
  EXPECT_EQ(forjado::TextosResultadoForj(r).TxtRes2, "0,49");
  EXPECT_TRUE(Tiene(r, 41));
  EXPECT_FALSE(Tiene(r, 914));
  EXPECT_FALSE(Tiene(r, 915));
}

// Reinforced joists 10/70, 20+5, isolated L 5.00, EHE-98, fck 20, fyk 400,
// panel gammaC 1.50, gammaS 1.15, gammaG = gammaQ = 1.344; per joist G 0.32
// and Q 0.10 t/m; left cantilever 1.00 m with 0.3 t at its tip, right
// 1.30 m with 0.4 t; bottom 1 d12, top 2 d12 over each support (r = 0.036,
// d = 0.214). The cantilevers relieve the span by their permanent load at
// the favourable factor 1.00 (the tip loads, of unknown nature, not at
// all), their roots take the tip loads with gm, and the concrete's factor
// only enters the sections.
//   q = 1.344 x 0.42 = 0.56448; M0 = q 25/8 = 1.764
//   ML0 = 0.32 x 1/2 = 0.16; MR0 = 0.32 x 1.69/2 = 0.2704 (with the tips
//   at 1.00: 0.46 and 0.7904)
//   span: fcd 1333.33, fyd 34782.6, T = pi 0.006^2 fyd = 3.9338, y = T/(0.70
//   x 0.85 x 1333.33) = 0.0049585, Mu = T (0.214 - 0.0024793) = 0.83208
//   at every section (0.99208 + 0.02208 x)/(0.28224 x (5 - x)), least where
//   0.02208 x^2 + 2 (0.99208) x - 0.99208 x 5 = 0: x = 2.434069,
//   1.045824/1.762773 = 0.59328: Msg(40) (0.8261 with the tips relieving;
//   the old rule's 1.5 times that relief gave 1.00)
//   roots: gm 0.3 + q/2 = 0.4032 + 0.28224 = 0.68544; gm 0.52 + q 1.69/2 =
//   0.69888 + 0.47699 = 1.17587; shears gm 0.3 + q = 0.96768, gm 0.4 + 1.3 q
//   = 1.27142
TEST(RhForjUnid, AlivioDeVoladizosSinFactorDelHormigon) {
  EntradaRhForjUnid e = prueba::RhForjUnidA();
  forjado::EntradaForjado& f = e.forjado;
  f.ehe = 1998;
  f.canto = 25, f.capa = 5;
  f.ppro = 0.32, f.conc = 0, f.sobr = 0.10, f.stab = 0;
  f.voladizo_izq = f.voladizo_der = true;
  f.long_voladizo_izq = 1.0, f.P_voladizo_izq = 0.3;
  f.long_voladizo_der = 1.3, f.P_voladizo_der = 0.4;
  f.inferior = {forjado::GrupoBarras{true, 1, 12}, forjado::GrupoBarras{},
                forjado::GrupoBarras{}};
  f.sup_izq = f.sup_der = {forjado::GrupoBarras{true, 2, 12}, forjado::GrupoBarras{false, 1, 12}};
  e.gammaC = 1.5, e.gammaS = 1.15, e.gammaG = e.gammaQ = 1.344;
  ResultadoForjado r = Calc_Rh_ForjUnid(e, kSistemaTecnico);
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  EXPECT_NEAR(r.M0, 1.764, 1e-9);
  EXPECT_NEAR(r.mcL, 0.16, 1e-9);
  EXPECT_NEAR(r.mcR, 0.2704, 1e-9);
  EXPECT_NEAR(r.MuVano, 0.83208, 5e-4);
  EXPECT_NEAR(r.CoefFlexionGlobal, 0.59328, 5e-4);
  EXPECT_NEAR(r.CoefFlexion, 0.59328, 5e-4);
  EXPECT_TRUE(Tiene(r, 40));
  EXPECT_NEAR(r.MdVueloIzq, 0.68544, 1e-5);
  EXPECT_NEAR(r.MdVueloDer, 1.17587, 1e-5);
  EXPECT_NEAR(r.VvL, 0.96768, 1e-5);
  EXPECT_NEAR(r.VvR, 1.27142, 1e-5);
  // gammaC 1.00 -> 1.50 -> 2.00: the relief and the roots stay, and the
  // coefficient can only fall (weaker concrete), never rise.
  double antes = 0;
  for (double gc : {1.0, 1.5, 2.0}) {
    e.gammaC = gc;
    r = Calc_Rh_ForjUnid(e, kSistemaTecnico);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.mcL, 0.16, 1e-9) << gc;
    EXPECT_NEAR(r.mcR, 0.2704, 1e-9) << gc;
    EXPECT_NEAR(r.MdVueloDer, 1.17587, 1e-5) << gc;
    if (gc > 1.0) {
      EXPECT_LE(r.CoefFlexion, antes + 1e-12) << gc;
    }
    antes = r.CoefFlexion;
  }
}

// Joist (b) on a 20 cm rib (b 0.10, cover 33 + 8 mm: r 0.041, d 0.159,
// h - 2r = 0.118), fyk 41000 (fyd 35652.17), 120 kN over each support and
// 161.3 kN of bottom bars: T 12 t, C 16.13 t, block k 1.
//   ylim = 0.8 x 0.159 / (35652.17 / 70000 + 1) = 0.1272 / 1.509317 = 0.084277
//   (70000 = 0.0035 Es, the bars' 200000 N/mm2)
//   fck 2150: q = 0.10 x 1433.33 = 143.333, y = 0.083721 < ylim:
//     Mu = 12 (0.159 - 0.041860) = 1.405675
//   fck 2050: q = 136.667, y = 0.087805 > ylim, C covers 12 - 136.667 x
//     0.084277 = 0.4822 t: the limit block's lever arm,
//     Mu = 12 (0.159 - 0.0421383) = 1.402341; the same at 1750 and 1250.
// Balancing with the bars at h - 2r read 11.5178 x 0.1168617 + 0.4822 x 0.118
// = 1.40289 at 2050 and 1.40481 at 1750 (q 116.667): a weaker concrete
// credited the support more, and the span's deflection fell.
TEST(RhForjUnid, HormigonMasDebilNoReduceLaFlecha) {
  EntradaRhForjUnid e = prueba::RhForjUnidB();
  e.fuerza_sup_izq = {120, 0};
  e.fuerza_sup_der = {120, 0};
  e.fuerza_inferior = 161.3;
  e.forjado.canto = 20;
  e.forjado.fyk = 41000;
  e.recub_nominal = 0.033;
  struct Paso {
    double fck, MuNervio;
  };
  const Paso pasos[] = {{2150, 1.405675}, {2050, 1.402341}, {1750, 1.402341}, {1250, 1.402341}};
  double flecha_antes = 0;
  for (const Paso& p : pasos) {
    e.forjado.fck = p.fck;
    const ResultadoForjado r = Calc_Rh_ForjUnid(e, kSistemaSI);
    ASSERT_TRUE(r.calculado) << p.fck;
    EXPECT_NEAR(r.d, 0.159, 1e-9);
    EXPECT_NEAR(r.MuNervioIzq, p.MuNervio, 1e-5) << p.fck;
    EXPECT_NEAR(r.MuNervioDer, p.MuNervio, 1e-5) << p.fck;
    if (p.fck < 2150) {
      EXPECT_GE(r.FlechaActiva, flecha_antes) << p.fck;
    }
    flecha_antes = r.FlechaActiva;
  }
}

// A joist with no cantilever over a free end: Msg(439)/(440) need a
// cantilever on that side; the support crack width is 0 at a free end,
// whatever its top bars (1 d20 under exposure I + Qa, limit 0.1 mm).
TEST(RhForjUnid, ExtremoLibreSinAvisoDeVoladizoNiFisura) {
  EntradaRhForjUnid e = prueba::RhForjUnidA();
  e.forjado.sup_izq = {forjado::GrupoBarras{true, 1, 20}, forjado::GrupoBarras{false, 1, 12}};
  e.forjado.sup_der = {forjado::GrupoBarras{false, 1, 12}, forjado::GrupoBarras{false, 1, 12}};
  e.forjado.amb_general = 0, e.forjado.amb_especifico = 1;
  const ResultadoForjado r = Calc_Rh_ForjUnid(e, kSistemaTecnico);
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  EXPECT_DOUBLE_EQ(r.AberturaMaxima, 0.1);
  EXPECT_EQ(r.AberturaApoyoIzq, 0);
  EXPECT_EQ(r.AberturaApoyoDer, 0);
  for (int n : {439, 440, 917, 918}) EXPECT_FALSE(Tiene(r, n)) << n;
}

// Extreme, negative, zero and non-finite values in every box the existing
// floor adds, and in the loads and geometry, in both modes with bent-up
// bars and a cantilever: a refusal or finite results, never an error.
TEST(RhForjUnid, BarridoDeValoresExtremos) {
  using Campo = double& (*)(EntradaRhForjUnid&);
  const Campo campos[] = {
      [](EntradaRhForjUnid& e) -> double& { return e.angulo; },
      [](EntradaRhForjUnid& e) -> double& { return e.gammaC; },
      [](EntradaRhForjUnid& e) -> double& { return e.gammaS; },
      [](EntradaRhForjUnid& e) -> double& { return e.gammaG; },
      [](EntradaRhForjUnid& e) -> double& { return e.gammaQ; },
      [](EntradaRhForjUnid& e) -> double& { return e.fuerza_inferior; },
      [](EntradaRhForjUnid& e) -> double& { return e.fuerza_cercos; },
      [](EntradaRhForjUnid& e) -> double& { return e.sep_cercos_fuerzas; },
      [](EntradaRhForjUnid& e) -> double& { return e.fuerza_sup_izq[0]; },
      [](EntradaRhForjUnid& e) -> double& { return e.fuerza_sup_der[1]; },
      [](EntradaRhForjUnid& e) -> double& { return e.fuerza_incl[0]; },
      [](EntradaRhForjUnid& e) -> double& { return e.sep_incl[1]; },
      [](EntradaRhForjUnid& e) -> double& { return e.sep_incl_fuerzas[0]; },
      [](EntradaRhForjUnid& e) -> double& { return e.barras_incl[0].diametro; },
      [](EntradaRhForjUnid& e) -> double& { return e.barras_incl[1].num; },
      [](EntradaRhForjUnid& e) -> double& { return e.recub_nominal; },
      [](EntradaRhForjUnid& e) -> double& { return e.forjado.luz; },
      [](EntradaRhForjUnid& e) -> double& { return e.forjado.P; },
      [](EntradaRhForjUnid& e) -> double& { return e.forjado.ppro; },
      [](EntradaRhForjUnid& e) -> double& { return e.forjado.sobr; },
      [](EntradaRhForjUnid& e) -> double& { return e.forjado.fck; },
      [](EntradaRhForjUnid& e) -> double& { return e.forjado.fyk; },
      [](EntradaRhForjUnid& e) -> double& { return e.forjado.P_voladizo_der; },
      [](EntradaRhForjUnid& e) -> double& { return e.forjado.long_voladizo_der; },
      [](EntradaRhForjUnid& e) -> double& { return e.forjado.momento_dado; },
      [](EntradaRhForjUnid& e) -> double& { return e.forjado.cortante_dado; },
      [](EntradaRhForjUnid& e) -> double& { return e.forjado.sup_izq[0].diametro; },
  };
  const double valores[] = {-1e12, -1.0, 0.0, 1e-9, 0.3, 60.0, 1e6,
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()};
  int calculados = 0;
  for (bool fuerzas : {false, true})
    for (bool dados : {false, true}) {
      EntradaRhForjUnid base = prueba::RhForjUnidA();
      base.por_fuerzas = fuerzas;
      base.fuerza_sup_izq = base.fuerza_sup_der = {4, 1};
      base.fuerza_inferior = 8, base.fuerza_cercos = 0.5, base.sep_cercos_fuerzas = 20;
      base.inclinadas = true;
      base.angulo = 60;
      base.barras_incl = {forjado::GrupoBarras{true, 1, 8}, forjado::GrupoBarras{true, 1, 8}};
      base.sep_incl = base.sep_incl_fuerzas = {20, 20};
      base.fuerza_incl = {1, 1};
      base.forjado.voladizo_der = true;
      base.forjado.long_voladizo_der = 1.0;
      base.forjado.P_voladizo_der = 0.5;
      base.forjado.positivo_barras = base.forjado.cortante_armadura = !dados;
      base.forjado.momento_dado = 1500, base.forjado.cortante_dado = 2000;
      for (size_t k = 0; k < std::size(campos); ++k)
        for (double v : valores)
          for (int u : {kSistemaTecnico, kSistemaSI}) {
            EntradaRhForjUnid e = base;
            campos[k](e) = v;
            ResultadoForjado r;
            ASSERT_NO_THROW(r = Calc_Rh_ForjUnid(e, u)) << k << " " << v << " " << fuerzas;
            if (!r.calculado) {
              EXPECT_NE(r.rechazo.msg, 0);
              continue;
            }
            ++calculados;
            for (double x : {r.CoefFlexion, r.CoefCortante, r.FlechaActiva, r.hmin,
                             r.AberturaApoyoIzq, r.VsuInclIzq, r.VsuInclDer})
              EXPECT_TRUE(std::isfinite(x)) << k << " " << v;
          }
    }
  EXPECT_GT(calculados, 0);
}

// The same steel given by its bars and by its forces reads the same
// cantilever roots: each at the thickest top bar ticked over it (the one
// its window shows beside the forces). Joist (a) with a 1.20 m cantilever
// at each end, bottom 2 Ø12 (As' 2.261947e-4 m2 compressed at the root),
// over the left 2 Ø16 + 1 Ø12, over the right 1 Ø20 + 2 Ø10; as forces at
// fyd 50000/1.15 with 16 and 20 shown above, 12 below. The root's creep
// factor 1/(1 + 50 As'/(0.10 d)), cover 0.030: left r 0.038, d 0.262,
// 1/1.43166922 = 0.6984854; right r 0.040, d 0.260, 1/1.43498975 =
// 0.6968691. By its bars the roots stood at their centroids, 0.0375610
// and 0.0383333 (0.6988379 and 0.6982172).
TEST(RhForjUnid, LaMismaArmaduraEnBarrasYEnFuerzasDaLasMismasRaices) {
  EntradaRhForjUnid b = prueba::RhForjadoA();
  forjado::EntradaForjado& f = b.forjado;
  f.voladizo_izq = f.voladizo_der = true;
  f.long_voladizo_izq = f.long_voladizo_der = 1.2;
  f.sup_izq = {forjado::GrupoBarras{true, 2, 16}, forjado::GrupoBarras{true, 1, 12}};
  f.sup_der = {forjado::GrupoBarras{true, 1, 20}, forjado::GrupoBarras{true, 2, 10}};
  const float fyd = static_cast<float>(50000.0 / 1.15);
  EntradaRhForjUnid c = b;
  c.por_fuerzas = true;
  c.fuerza_sup_izq = {AreaBarras(2, 16, fyd), AreaBarras(1, 12, fyd)};
  c.fuerza_sup_der = {AreaBarras(1, 20, fyd), AreaBarras(2, 10, fyd)};
  c.fuerza_inferior = AreaBarras(2, 12, fyd);
  c.fuerza_cercos = AreaBarras(1, 6, fyd);
  c.sep_cercos_fuerzas = f.sep_cercos;
  c.diam_inferior = 12, c.diam_superior = {16, 20};
  for (const EntradaRhForjUnid& e : {b, c}) {
    SCOPED_TRACE(e.por_fuerzas);
    const ResultadoForjado r = Calc_Rh_ForjUnid(e, kSistemaTecnico);
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    ASSERT_TRUE(r.FlechaVueloIzq.hay && r.FlechaVueloDer.hay);
    EXPECT_NEAR(r.FlechaVueloIzq.lambda, 0.6984854, 2e-7);
    EXPECT_NEAR(r.FlechaVueloDer.lambda, 0.6968691, 2e-7);
  }
}

// Joist (a) as a span of 3.00 m beside a left neighbour of 12.00 m: the
// neighbour hogs their support so far that the span's right support sags,
// 2.6719 t m at design (the new-design floor A's hand case, the same
// factors and d 0.264: the cover 0.030 + 0.006 of its 12 mm bars). Bottom
// 2 Ø10 + 2 Ø12, the first group continuous: T = 1.5708e-4 x 43478.26 =
// 6.8295 t, y = 6.8295/(0.85 x 1666.67 x 0.70) = 0.006887, Mu = 6.8295
// (0.264 - 0.003443) = 1.7795 < 2.6719 (2284). By its bars the span's
// bottom face stands at its groups' centroid, (1.5708 x 0.035 + 2.2619 x
// 0.036)/3.8327 = 0.035590, d 0.264410: Mu = 6.8295 x 0.260967 = 1.7823.
// Given by its forces, the same as the shown 12 mm bar's depth gives when
// the first group's force is typed as the one over the supports (in kN, x
// 10, in SI); none typed, the support carries nothing; more than the
// span's whole bottom force is refused.
TEST(RhForjUnid, ElApoyoQueFlectaSoloCuentaLaFuerzaInferiorContinua) {
  EntradaRhForjUnid b = prueba::RhForjadoA();
  forjado::EntradaForjado& f = b.forjado;
  f.tipo_tramo = 3, f.luz = 3.0, f.luz_adyacente_izq = 12.0;
  f.inferior = {forjado::GrupoBarras{true, 2, 10}, forjado::GrupoBarras{true, 2, 12},
                forjado::GrupoBarras{}};
  const float fyd = static_cast<float>(50000.0 / 1.15);
  const double primero = AreaBarras(2, 10, fyd), todo = primero + AreaBarras(2, 12, fyd);
  struct Caso {
    const char* que;
    bool fuerzas;
    int unidades;
    double continua, Mu;
  };
  const Caso casos[] = {{"bars", false, kSistemaTecnico, 0, 1.7823},
                        {"forces", true, kSistemaTecnico, primero, 1.7795},
                        {"forces in kN", true, kSistemaSI, 10 * primero, 1.7795},
                        {"forces, none over the supports", true, kSistemaTecnico, 0, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaRhForjUnid e = b;
    const double u = c.unidades == kSistemaSI ? 10 : 1;
    if (c.fuerzas) {
      e.por_fuerzas = true;
      e.fuerza_sup_izq = e.fuerza_sup_der = {u * AreaBarras(1, 12, fyd), 0};
      e.fuerza_inferior = u * todo;
      e.fuerza_inferior_continua = c.continua;
      e.fuerza_cercos = u * AreaBarras(1, 6, fyd);
      e.sep_cercos_fuerzas = f.sep_cercos;
      e.diam_inferior = 12, e.diam_superior = {12, 12};
    }
    const ResultadoForjado r = Calc_Rh_ForjUnid(e, c.unidades);
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(r.MomPositivoApoyoDer, 2.671890, 1e-5);
    EXPECT_NEAR(r.MuPositivoApoyoDer, c.Mu, 5e-4);
    EXPECT_TRUE(Tiene(r, 2284));
    if (c.fuerzas) {
      e.fuerza_inferior_continua = e.fuerza_inferior * 1.001;
      EXPECT_EQ(Calc_Rh_ForjUnid(e, c.unidades).rechazo.msg, forjado::kRechazoValor);
    }
  }
}

}  // namespace
}  // namespace zv::rh_forjado_test
