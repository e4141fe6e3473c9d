#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controls/pickers.h"
#include "core/app_error.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "foundations/calc_muro_sotano.h"
#include "foundations/muro_sotano_prueba.h"
#include "foundations/muro_continuo.h"
#include "foundations/seccion_muro.h"
#include "foundations/tres_momentos.h"
#include "foundations/zapata_muro.h"
#include "tests/support/mensajes_marcados.h"

namespace zv::muro_sotano {
namespace {

// The decimal separator for one test, restored afterwards.
class Separador {
 public:
  explicit Separador(const char* s) : previo_(SepDecimal) { SepDecimal = s; }
  ~Separador() { SepDecimal = previo_; }
  Separador(const Separador&) = delete;
  Separador& operator=(const Separador&) = delete;

 private:
  std::string previo_;
};

// The wall under each surcharge in turn, in the order given: `comprueba`
// checks a step's figures, and the coefficient `coef` picks never rises
// from one step to the next.
template <class Coef, class Comprueba>
void PasosDeSobrecarga(EntradaMuroSotano e, std::initializer_list<double> q, Coef coef,
                       Comprueba comprueba) {
  double antes = std::numeric_limits<double>::infinity();
  for (const double paso : q) {
    SCOPED_TRACE(paso);
    e.q = paso;
    const ResultadoMuroSotano r = Calc_MuroSotano(e);
    ASSERT_FALSE(r.singular);
    comprueba(paso, r);
    EXPECT_LE(coef(r), antes);
    antes = coef(r);
  }
}

// ---------------------------------------------------------------- solver

TEST(MuroSotanoSolver, UnaFilaEsLaIdentidad) {
  const VectorMuro L{2.75f, 2.9f, 3.0f, 3.1f};
  for (int n : {0, 1}) {
    MatrizMuro A = MatrizTresMomentos(L, n);
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) EXPECT_EQ(A[i][j], i == j ? 1.0f : 0.0f) << n << i << j;
    VectorMuro B{-1.5f, 2.0f, 3.25f, -4.0f}, X{};
    const VectorMuro B0 = B;
    ASSERT_EQ(GaussGen(4, A, B, X), EstadoGauss::Resuelto);
    EXPECT_EQ(X, B0);
  }
}

TEST(MuroSotanoSolver, FilasDeTresMomentos) {
  // Row k: L(k-1), 2 (L(k-1) + L(k)), L(k); rows above n the identity.
  const VectorMuro L{2.75f, 2.9f, 3.0f, 3.1f};
  const MatrizMuro A = MatrizTresMomentos(L, 4);
  EXPECT_EQ(A[1], (VectorMuro{2.75f, 2 * (2.75f + 2.9f), 2.9f, 0}));
  EXPECT_EQ(A[2], (VectorMuro{0, 2.9f, 2 * (2.9f + 3.0f), 3.0f}));
  EXPECT_EQ(A[3], (VectorMuro{0, 0, 3.0f, 2 * (3.0f + 3.1f)}));
  const MatrizMuro A2 = MatrizTresMomentos(L, 2);
  EXPECT_EQ(A2[2], (VectorMuro{0, 0, 1, 0}));
  EXPECT_EQ(A2[3], (VectorMuro{0, 0, 0, 1}));
}

TEST(MuroSotanoSolver, PivoteNuloEnLaFila2SeReparaConLa3) {
  // X = (1, 2, 3, 4): after row 1, row 2 becomes (0, 0, 1, 0) and its zero
  // pivot is repaired by adding row 3 (0, 1, 1, 0): (0, 1, 2, 0), B 3 + 5.
  MatrizMuro A{{{2, 1, 0, 0}, {1, 0.5f, 1, 0}, {0, 1, 1, 0}, {0, 0, 0, 1}}};
  VectorMuro B{4, 5, 5, 4}, X{};
  ASSERT_EQ(GaussGen(4, A, B, X), EstadoGauss::Resuelto);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(X[i], i + 1.0f, 1e-6) << i;
}

TEST(MuroSotanoSolver, PivoteFinalNuloEsSingular) {
  // Rows 3 and 4 equal: the last pivot is 0 after elimination, even though
  // B (2 and 2) would allow solutions. X is left as it was.
  MatrizMuro A{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 1}, {0, 0, 1, 1}}};
  VectorMuro B{1, 1, 2, 2}, X{7, 7, 7, 7};
  EXPECT_EQ(GaussGen(4, A, B, X), EstadoGauss::Singular);
  EXPECT_EQ(X, (VectorMuro{7, 7, 7, 7}));
  // Spans of 0 reaching the solver: no pivot can be repaired.
  MatrizMuro Z = MatrizTresMomentos(VectorMuro{0, 0, 0, 0}, 4);
  VectorMuro Bz{0, -1, -1, -1}, Xz{};
  EXPECT_EQ(GaussGen(4, Z, Bz, Xz), EstadoGauss::Singular);
  EXPECT_EQ(MomentosApoyo(VectorMuro{0, 0, 0, 0}, 3, 0, VectorMuro{0, -1, -1, 0}, 0).estado,
            EstadoGauss::Singular);
}

TEST(MuroSotanoSolver, DesbordamientoEsUnErrorConNombre) {
  MatrizMuro A{{{1e-38f, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
  VectorMuro B{1e38f, 0, 0, 0}, X{};
  try {
    GaussGen(4, A, B, X);
    FAIL();
  } catch (const AppError& e) {
    EXPECT_EQ(e.source(), "GaussGen");
  }
}

// ------------------------------------------------------- the hand cases

// Case A: two levels, crowning slab, heel = toe = 60, B 150, Hz 50.
//   L(1) = 2.60 + 0.15 = 2.75, L(2) = 2.60 + 0.30 = 2.90; K0 = 1 - sin 30 = 0.5;
//   p = (1.5*1.5 z + 1.5*0.3) 0.5: z 5.65 -> 6.58125, 2.90 -> 3.4875, 0 -> 0.225.
//   Miso(1) = 2.75^2 3.09375/(9 sqrt 3) + 2.75^2 3.4875/8 = 1.50089 + 3.29678 = 4.79766;
//   Miso(2) = 2.9^2 3.2625/15.58846 + 2.9^2 0.225/8 = 1.76013 + 0.23653 = 1.99666.
//   RHS(2) = -(2.75^3 (7 3.09375/60 + 3.4875/4) + 2.9^3 (0.225/4 + 2 3.2625/15))
//          = -(20.796875 1.2328125 + 24.389 0.49125) = -37.61974.
//   e0 = 0.75 - 0.60 - 0.15 = 0: Mecc 0; 2.75 0 + 11.3 M(2) = RHS: M(2) = -3.32918.
//   Span 1 from the base (z up): V(0) = -3.32918/2.75 + 6.58125 2.75/2 -
//   3.09375 2.75/6 = -1.21061 + 9.04922 - 1.41797 = 6.42064; the shear
//   6.42064 - 6.58125 z + 0.5625 z^2 vanishes at z = 1.07422: M = 6.42064
//   1.07422 - 6.58125 1.15395/2 + 3.09375 1.23959/16.5 = 6.89719 - 3.79724
//   + 0.23242 = 3.33239 (the mean of the ends gave 3.13307). Span 2: V(0)
//   = 3.32918/2.9 + 3.4875 1.45 - 3.2625 2.9/6 = 4.62799, vanishing at z =
//   1.92422: M = 0.45552 (0.33207 before).
//   Mcap: y = 19.6691/(0.85 1666.667) = 0.013884 < ylim; 19.6691 (0.25 - 0.006942) = 4.7807.
//   Level 1: supports 4.7807/3.32918 = 1.4360, span 4.7807/3.33239 = 1.4346;
//   level 2: 1.4360 and 4.7807/0.45552 = 10.495.
//   SumEL = 0.3 (2.75 + 2.9) = 1.695; Ntot = 2.5 1.695 + 10 + 2.3 1.5 0.5 = 15.9625.
//   The heel carries (1.5 5.65 + 0.3) 0.60 = 5.265 at (1.5 - 0.6)/2 = 0.45
//   from the centre: R = 21.2275, e = 2.36925/21.2275 = 0.11161, sigma =
//   14.1517 (1 + 0.22323) = 17.3107 (trapezoid): 20/17.3107 = 1.1554.
//   Rigid (0.5 >= (1.5 - 0.3)/4 = 0.3), d = 0.43, Nd = 1.6 (4.2375 + 10) =
//   22.78 and the heel's 1.6 5.265 = 8.424 (with the surcharge): Nd
//   31.204, Md = -8.424 0.45 = -3.7908 (towards the heel). Heel half: 15.602 + 3.7908 - 8.424 =
//   10.9688 at (31.204 1.5/8 + 3.7908 - 8.424 0.45)/10.9688 = 5.85075/
//   10.9688 = 0.53339, Td = 10.9688 (0.53339 - 0.075)/(0.85 0.43) = 13.757;
//   the toe half's 11.8112 at (5.85075 - 3.7908)/11.8112 = 0.17441 gives
//   3.212; footing 19.6691/13.757 = 1.4298.
TEST(MuroSotanoCalculo, CasoA) {
  const ResultadoMuroSotano r = Calc_MuroSotano(ComunMuroSotano(2));
  ASSERT_FALSE(r.singular);
  EXPECT_EQ(r.filas, 2);
  EXPECT_NEAR(r.nivel[0].L, 2.75, 1e-6);
  EXPECT_NEAR(r.nivel[1].L, 2.90, 1e-6);
  EXPECT_NEAR(r.p[0], 6.58125, 1e-5);
  EXPECT_NEAR(r.p[1], 3.4875, 1e-5);
  EXPECT_NEAR(r.p[2], 0.225, 1e-6);
  EXPECT_NEAR(r.nivel[0].Miso, 4.79766, 1e-4);
  EXPECT_NEAR(r.nivel[1].Miso, 1.99666, 1e-4);
  EXPECT_NEAR(r.RHS[1], -37.61974, 1e-3);
  EXPECT_EQ(r.e0, 0.0f);
  EXPECT_EQ(r.Mecc, 0.0f);
  EXPECT_EQ(r.Mfin[0], 0.0f);
  EXPECT_FALSE(std::signbit(r.Mfin[0]));
  EXPECT_NEAR(r.Mfin[1], -3.32918, 1e-4);
  EXPECT_EQ(r.Mfin[2], 0.0f);
  EXPECT_NEAR(r.nivel[0].Mvano, 3.33239, 1e-4);
  EXPECT_NEAR(r.nivel[1].Mvano, 0.45552, 1e-4);
  EXPECT_NEAR(r.nivel[0].Mcap_apoyo, 4.7807, 1e-3);
  EXPECT_NEAR(r.nivel[0].coef_apoyo, 1.4360, 1e-3);
  EXPECT_NEAR(r.nivel[0].coef_vano, 1.4346, 1e-3);
  EXPECT_NEAR(r.nivel[1].coef_apoyo, 1.4360, 1e-3);
  EXPECT_NEAR(r.nivel[1].coef_vano, 10.495, 1e-2);
  EXPECT_NEAR(r.coef_muro, 1.4346, 1e-3);
  EXPECT_NEAR(r.SumEL, 1.695, 1e-5);
  EXPECT_NEAR(r.Ntot, 15.9625, 1e-4);
  EXPECT_NEAR(r.W_talon, 5.265, 1e-5);
  EXPECT_NEAR(r.R_terreno, 21.2275, 1e-4);
  EXPECT_NEAR(r.e, 0.11161, 1e-5);
  EXPECT_FALSE(r.triangular);
  EXPECT_NEAR(r.sigma, 17.3107, 1e-4);
  EXPECT_EQ(r.tipo, TipoZapata::Rigida);
  EXPECT_NEAR(r.Nd, 22.78, 1e-4);
  // The footing split at the wall's axis (0.75 from the heel's edge): Nd
  // 22.78 there and the heel's 1.6 x 5.265 = 8.424 at 0.45 from it, V =
  // 31.204, e = -8.424 x 0.45/31.204 = -0.12148 towards the heel: p(x) =
  // 20.8027 (1 - 12 x 0.12148 (x - 0.75)/1.5^2), 30.911 at the heel's edge,
  // 20.803 at the axis, 10.694 at the toe's. Toe side: R = 0.75 (20.803 +
  // 10.694)/2 = 11.811, M = 0.75^2 (20.803/6 + 10.694/3) = 3.9555, T =
  // (3.9555 - 0.075 x 11.811)/(0.85 x 0.43) = 8.398. Heel side: R = 19.393,
  // M = 0.75^2 (20.803/6 + 30.911/3) = 7.7462, less 8.424 at 0.45: T =
  // (3.9554 - 0.075 x 10.969)/0.3655 = 8.571; 19.6691/8.571 = 2.2949 (the
  // halves about the centre gave 13.757 and 1.43). The surcharge's weight
  // nets the heel side: a variable action, it counts at 0 there. Without
  // it the heel carries 1.6 x 1.5 x 5.65 x 0.6 = 8.136: V = 30.916, e =
  // -8.136 x 0.45/30.916 = -0.118424, p = 20.6107 (1 + 0.631595 (0.75 -
  // x)): 30.3739 at the heel's edge, 10.8475 at the toe's. Toe side: R =
  // 11.7968, M = 0.5625 (20.6107/6 + 10.8475/3) = 3.96615, T = (3.96615 -
  // 0.88476)/0.3655 = 8.4306. Heel side: R = 19.1192, M = 0.5625 (20.6107/6
  // + 30.3739/3) = 7.62735, less 8.136 at 0.45: T = (3.96615 - 0.075 x
  // 10.9832)/0.3655 = 8.5976, which governs: 19.6691/8.5976 = 2.2878.
  EXPECT_NEAR(r.Td, 8.5976, 1e-3);
  EXPECT_NEAR(r.bielas.T_puntera, 8.4306, 1e-3);
  EXPECT_NEAR(r.bielas.W_talon, 8.136, 1e-4);
  EXPECT_NEAR(r.Fz1, 19.6691, 1e-3);
  EXPECT_NEAR(r.coef_zapata, 2.2878, 1e-3);
}

TEST(MuroSotanoCalculo, CasoAResultadosYColores) {
  prueba::MensajesMarcados m("M");
  Separador sep(".");
  const ResultadoMuroSotano r = Calc_MuroSotano(ComunMuroSotano(2));
  // The span's 1.4346; 20/17.3107 = 1.1554; the footing 2.2949 (CasoA).
  EXPECT_EQ(r.TxtRes1, (std::array<std::string, 3>{"1.43", "1.16", "2.29"}));
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(r.colores[4 * k - 1], kColorCumple) << k;
    EXPECT_EQ(r.colores[4 * k - 3], kColorCumple) << k;
    EXPECT_EQ(r.colores[4 * k - 2], kColorBoton) << k;
  }
  for (int i = 8; i < 16; ++i) EXPECT_EQ(r.colores[i], kColorBoton) << i;
  // Level lines with their quoted blanks. Mechanical minimum 0.04 1666.667
  // 0.3 = 20 > 19.6691: 98.34 % on either face. Horizontal 0.004 0.3
  // 34782.61 = 41.7391: F2 = 19.67 >= 13.91; F0 < 20.87: 2 F0/41.7391 =
  // 94.24 %; F2 + F0 = 39.34 < 41.74: 94.24 %. Vertical 0.0012 0.3 34782.61
  // = 12.5217: none. Footing (EHE 42.3.5, B 400 S, EHE-98): FminZap = 0.002
  // 1.5 0.43 34782.61 = 44.87 > Fz1 19.67, the line the listing prints as
  // failing, warns; the distribution bars 19.67 >= 19.67/3 pass.
  EXPECT_TRUE(r.minimo_zapata);
  EXPECT_FALSE(r.reparto_corto);
  EXPECT_EQ(r.avisos, (std::vector<std::string>{
                          "M759 1M760", "M7611.44M7621.43", "M763    (98.34% )",
                          "M764    (98.34% )", "M712 (94.24% )", "M713      (94.24% )",
                          "M759 2M760", "M7611.44M76210.50", "M763    (98.34% )",
                          "M764    (98.34% )", "M712 (94.24% )", "M713      (94.24% )",
                          "M555"}));
  // Six main bars of 20 mm: 6 3.1416e-4 34782.61 = 65.57 >= 44.87 passes;
  // five of 12 mm for distribution, 19.67 < 65.57/3 = 21.86, fails.
  EntradaMuroSotano e = ComunMuroSotano(2);
  e.zapata_principal = {6, 20};
  const ResultadoMuroSotano r2 = Calc_MuroSotano(e);
  EXPECT_FALSE(r2.minimo_zapata);
  EXPECT_TRUE(r2.reparto_corto);
  EXPECT_EQ(r2.avisos.back(), "M556");
}

// Case B: heel 0, toe 120: e0 = 0.75 - 0 - 0.15 = 0.60; the wall's loads
// 2.5 1.695 + 10 = 14.2375 stand on its axis (the footing's 1.725 at the
// centre), Mecc = 1.5 0.6 14.2375 = 12.81375 > Mub 4.7807. Elastic: M(1) =
// -12.81375, M(2) = (-37.61974 + 2.75 12.81375)/11.3 = -0.21079; Mbase =
// 8.5425 = 0.6 14.2375 centres the soil. Plastified: M(1) =
// -4.78073, M(2) = (-37.61974 + 2.75 4.78073)/11.3 = -2.16573.
// Span 1: V(0) = (−2.16573 + 4.78073)/2.75 + 9.04922 − 1.41797 = 8.58216,
// the shear 8.58216 − 6.58125 z + 0.5625 z² vanishes at z = 1.49508: M =
// −4.78073 + 8.58216 1.49508 − 6.58125 1.49508²/2 + 1.125 1.49508³/6 =
// 1.32147 -> 4.7807/1.32147 = 3.618; span 2: V(0) = 2.16573/2.9 +
// 5.05688 − 1.57688 = 4.22680, vanishing at z = 1.65235: M = 0.90342 ->
// 5.292; level 2 support 4.7807/2.16573 = 2.207. Mbase = 4.78073/1.5 =
// 3.18715; about the centre 3.18715 - 14.2375 0.6 = -5.35535, e =
// 5.35535/15.9625 = 0.33550 > 0.25: sigma = 15.9625/(1.5 - 0.67099) =
// 19.255. Md = 1.6 3.18715 = 5.09945 puts Nd
// 22.78 at 0.15 + 5.09945/22.78 = 0.37386 from the heel's edge, e =
// -0.37614 > B/6: the triangle over 3 0.37386 = 1.12157, 2 x
// 22.78/1.12157 = 40.622 at the edge, 35.189 at the wall's axis (0.15).
// Toe side: R = 35.189 x 0.97157/2 = 17.094, M = 0.97157^2 x 35.189/6 =
// 5.5361, Td = (5.5361 - 0.075 x 17.094)/(0.85 x 0.43) = 11.639, 19.6691/
// 11.639 = 1.690 were the base to hand the footing its bending capacity
// alone. Under the axial force Nd 22.78 it carries, the base's section (1 m
// x 0.30, 5Ø12 = 19.669 t at 0.05 from each face, 0.85 fcd = 1416.67) fails
// by the bars' 10 per mil at d 0.25 with x = 0.04540: the top at 10 x
// 0.04540/0.20460 = 2.219 per mil, the parabola-rectangle 1 - 2/(3 x
// 2.219) = 0.69955 of 1416.67 x 0.04540 = 44.992 t at 0.3822 x = 0.01735
// from the top; the earth-side layer, past the axis, at -0.225 per mil,
// -2.543 t; 44.992 - 2.543 - 19.669 = 22.780. About the centre 44.992 x
// 0.13265 + (19.669 - 2.543) x 0.10 = 7.6811 (< Mecc): Md = 1.6 x 7.6811/
// 1.5 = 8.1932 puts Nd at 0.15 + 8.1932/22.78 = 0.50966, e = -0.24034 <
// B/6: 22.78/1.5 (1 + 6 x 0.24034/1.5) = 29.787 at the heel's edge, 26.866
// at the axis, 0.587 at the toe. Toe side: R = (26.866 + 0.587)/2 x 1.35 =
// 18.531, M = 26.866 x 1.35^2/2 - 26.279 x 1.35^2/3 = 8.5173, Td = (8.5173
// - 0.075 x 18.531)/0.3655 = 19.501; footing 19.6691/19.501 = 1.0086, the
// worse of the two. The toe 1.20 > 2 x 0.50 makes the footing flexible,
// held to that tie as well: the toe's bending from its face (x 0.30,
// 23.947 t/m2) to its end (0.587): M = 1.44 (23.947/6 + 0.587/3) = 6.0291,
// Td = 6.0291/(0.9 x 0.43) = 15.579 (1.2625); its shear beyond d (x 0.73,
// 15.576): 0.77 (15.576 + 0.587)/2 = 6.223 against 0.12 x 1.682 x
// (0.1315 x 25)^(1/3) x 430 = 129.8 kN (2.09): the tie's 1.0086 governs.
TEST(MuroSotanoCalculo, CasoB) {
  EntradaMuroSotano e = ComunMuroSotano(2);
  e.talon = 0;
  e.puntera = 1.2;
  const ResultadoMuroSotano el = Calc_MuroSotano(e);
  EXPECT_NEAR(el.Mecc, 12.81375, 1e-4);
  EXPECT_NEAR(el.Mub, 4.7807, 1e-3);
  EXPECT_NEAR(el.Mfin[0], -12.81375, 1e-4);
  EXPECT_NEAR(el.Mfin[1], -0.21079, 1e-4);
  // Elastic: the soil reaction is centred.
  EXPECT_NEAR(el.e, 0.0, 1e-6);
  EXPECT_LT(el.coef_muro, 1.0);
  EXPECT_EQ(el.colores[3], kColorNoCumple);

  e.plastificacion = true;
  const ResultadoMuroSotano r = Calc_MuroSotano(e);
  EXPECT_NEAR(r.Mfin[0], -4.78073, 1e-4);
  EXPECT_NEAR(r.Mfin[1], -2.16573, 1e-4);
  EXPECT_NEAR(r.nivel[0].coef_apoyo, 1.000, 1e-6);
  EXPECT_GE(r.nivel[0].coef_apoyo, 1.0);  // the capacity against itself
  EXPECT_NEAR(r.nivel[0].Mvano, 1.32147, 1e-4);
  EXPECT_NEAR(r.nivel[0].coef_vano, 3.618, 1e-3);
  EXPECT_NEAR(r.nivel[1].coef_apoyo, 2.207, 1e-3);
  EXPECT_NEAR(r.nivel[1].Mvano, 0.90342, 1e-4);
  EXPECT_NEAR(r.nivel[1].coef_vano, 5.292, 1e-3);
  EXPECT_EQ(r.colores[3], kColorCumple);
  EXPECT_NEAR(r.Mbase, 3.18715, 1e-4);
  EXPECT_NEAR(r.e, 0.33550, 1e-4);
  EXPECT_TRUE(r.triangular);
  EXPECT_NEAR(r.sigma, r.Ntot / (1.5 - 2 * r.e), 1e-9);
  EXPECT_NEAR(r.sigma, 19.255, 1e-2);
  EXPECT_NEAR(r.Md, 8.1932, 1e-3);
  EXPECT_EQ(r.tipo, TipoZapata::Flexible);
  EXPECT_NEAR(r.Td_bielas, 19.501, 1e-3);
  EXPECT_NEAR(r.Td, 15.579, 1e-3);
  EXPECT_NEAR(r.Vz, 6.223, 2e-3);
  EXPECT_NEAR(r.coef_zapata, 1.0086, 1e-3);
}

// Case C: heel = toe = 85, B 200, Hz 30: flexible (0.30 < (2.0 - 0.3)/4 =
// 0.425). e0 = 1 - 0.85 - 0.15 = 0, Mbase 0. d = 0.23, Nd = 22.78 (the
// wall's weight counted) on the wall's axis (x 1.00 from the heel's edge);
// the heel carries 1.6 (1.5 5.65 + 0.3) = 14.04 t/m2 over 0.85: 11.934 at
// 0.575 from the axis. Total 34.714, Md = -6.86205: e = -0.19767, sigma =
// 17.357 (1 - 0.59301 (x - 1)): 27.65008 at the heel's edge, 18.90096 at
// its face (x 0.85), 15.81304 at the toe's face (1.15), 7.06392 at its
// edge. Heel: 0.7225 (18.90096/6 + 27.65008/3) - 14.04 0.7225/2 = 8.93505
// - 5.07195 = 3.86310; toe 0.7225 (15.81304/6 + 7.06392/3) = 3.60538: Mz
// 3.86310 (the heel), Td = 3.86310/(0.9 0.23) = 18.6623; footing
// 19.6691/18.6623 = 1.0539. Vz at d from the heel's face (0 .. 0.62):
// (27.65008 + 21.26837)/2 0.62 - 14.04 0.62 = 6.45992 (the toe's 6.35796). xi = 1 + sqrt(0.2/0.23) = 1.9325; VuA =
// 0.3 1666.667 1 0.23 = 115.0; rho = 19.6691/(34782.61 0.23) = 0.0024586,
// VuB = 100 0.12 1.9325 (0.0024586 2500)^(1/3) 0.23 = 9.770 > Vz. The
// strut-and-tie tie it is held to as well, the same law split at the
// wall's axis (17.357 there): toe side R = (17.357 + 7.06392)/2 = 12.2105,
// M = 17.357/6 + 7.06392/3 = 5.2475, T = (5.2475 - 0.075 x 12.2105)/(0.85
// x 0.23) = 22.157; heel side R = 22.5035, M = 17.357/6 + 27.65008/3 =
// 12.1095, less 11.934 at 0.575: T = (5.2474 - 0.075 x 10.5695)/0.1955 =
// 22.786: 19.6691/22.786 = 0.8632 (bending 1.0539, shear 1.51). The
// surcharge's weight nets the heel's pressure: a variable action, it counts
// at 0 there. Without it the heel carries 13.56 over 0.85, 11.526 at 0.575:
// V 34.306, Md = -6.62745, e = -0.193186, sigma = 17.153 (1 - 0.579558 (x
// - 1)): 27.0942, 18.6442, 15.6618 and 7.2118. Heel: 0.7225 (18.6442/6 +
// 27.0942/3) - 13.56 0.7225/2 = 8.77026 - 4.89855 = 3.87171, Td =
// 18.7039 (1.0516); Vz (27.0942 + 20.9306)/2 0.62 - 13.56 0.62 = 6.48049;
// the tie's heel side R 22.1236, M 11.89023 less 11.526 at 0.575: T =
// (5.26278 - 0.075 x 10.5976)/0.1955 = 22.854, 19.6691/22.854 = 0.8606
// governs.
TEST(MuroSotanoCalculo, CasoCZapataFlexible) {
  EntradaMuroSotano e = ComunMuroSotano(2);
  e.talon = e.puntera = 0.85;
  e.B = 2.0;
  e.Hz = 0.3;
  const ResultadoMuroSotano r = Calc_MuroSotano(e);
  EXPECT_EQ(r.tipo, TipoZapata::Flexible);
  EXPECT_NEAR(r.Nd, 22.78, 1e-4);
  EXPECT_NEAR(r.Mz, 3.87171, 1e-4);
  EXPECT_NEAR(r.vuelo, 0.85, 1e-12);
  EXPECT_NEAR(r.Vz, 6.48049, 1e-4);
  EXPECT_NEAR(r.Td, 18.7039, 1e-3);
  EXPECT_NEAR(r.Td_bielas, 22.854, 1e-3);
  EXPECT_NEAR(r.coef_zapata, 0.8606, 1e-3);
  EXPECT_NEAR(r.xi, 1.9325, 1e-4);
  EXPECT_NEAR(r.VuA, 115.0, 1e-2);
  EXPECT_NEAR(r.VuB, 9.770, 1e-3);
}

// Heel 0, toe 170 (B 2.00), Hz 30: flexible, the wall at the footing's
// earth-side edge. Nd = 1.6 (2.5 1.695 + 10) = 22.78 on the wall's axis,
// e0 = 1.00 − 0.15 = 0.85 from the centre; Mbase = 0.85 14.2375 =
// 12.10188 (the wall's loads alone), Md = 1.6 12.10188 = 19.3630 moves the
// resultant 19.3630/22.78 = 0.85 towards the toe: onto the centre, a
// uniform 22.78/2.00 = 11.39. The toe, 1.70 from the face: Mz = 11.39
// 1.7²/2 = 16.4586 (the centred rule, v 0.85); Td = 16.4586/(0.9·0.23) =
// 79.510. Shear beyond d: 11.39 (1.70 − 0.23) = 16.7433. The strut-and-tie
// tie from the wall's axis to the toe's end, 1.85 long: R = 11.39 1.85 =
// 21.0715, M = 11.39 1.85²/2 = 19.4911, T = (19.4911 − 0.075·21.0715)/
// (0.85·0.23) = 91.615: 19.6691/91.615 = 0.2147 governs.
TEST(MuroSotanoCalculo, ZapataFlexibleBajoMuroDescentrado) {
  EntradaMuroSotano e = ComunMuroSotano(2);
  e.talon = 0;
  e.puntera = 1.7;
  e.B = 2.0;
  e.Hz = 0.3;
  const ResultadoMuroSotano r = Calc_MuroSotano(e);
  EXPECT_EQ(r.tipo, TipoZapata::Flexible);
  EXPECT_NEAR(r.Nd, 22.78, 1e-4);
  EXPECT_NEAR(r.Mbase, 12.10188, 1e-4);
  EXPECT_NEAR(r.vuelo, 1.7, 1e-9);
  EXPECT_NEAR(r.Mz, 16.4586, 1e-3);
  EXPECT_NEAR(r.Td_bielas, 91.615, 1e-2);
  EXPECT_NEAR(r.coef_zapata, 0.2147, 1e-4);
  EXPECT_NEAR(r.Vz, 16.7433, 1e-3);
}

// No crowning slab, two levels: the top slab counts 0 everywhere, n = 1,
// hc = L(2) = 2.60 + 0.15 = 2.75 whatever the hidden box holds. p_top =
// 0.225, p_root = (2.25 2.75 + 0.45) 0.5 = 3.31875; Mcant = 2.75^2 (0.225/2
// + 3.09375/6) = 7.5625 0.628125 = 4.75020 on support 2. Heel 110, toe 10:
// SumEL = 0.3 5.5 = 1.65, the wall's loads 2.5 1.65 + 10 = 14.125, Ntot
// = 14.125 + 1.725 = 15.85; e0 = 0.75 - 1.10 - 0.15 = -0.50, Mecc = 1.5
// (-0.50) 14.125 = -10.59375, capped at the inner face's -4.78073; Mbase =
// -3.18715. The heel carries (1.5 5.5 + 0.3) 1.1 = 9.405 at (1.5 - 1.1)/2
// = 0.20 from the centre towards the heel, the wall's 14.125 stands 0.50
// towards the toe, the footing's 1.725 at the centre: R = 25.255, e =
// |-3.18715 + 7.0625 - 1.881|/25.255 = 0.078968: sigma = 16.83667 (1 +
// 0.157937) = 19.4958 (without the surcharge on the heel, 9.075: R
// 24.925, e 2.06035/24.925 = 0.082662, 16.61667 (1 + 0.165324) = 19.364).
TEST(MuroSotanoCalculo, SinForjadoDeCoronacionYTalonMayor) {
  for (double oculto : {-6.0, 0.30}) {
    EntradaMuroSotano e = ComunMuroSotano(2);
    e.forjado_coronacion = false;
    e.plastificacion = true;
    e.nivel[1].T = oculto;
    e.talon = 1.1;
    e.puntera = 0.1;
    const ResultadoMuroSotano r = Calc_MuroSotano(e);
    EXPECT_EQ(r.filas, 1);
    EXPECT_NEAR(r.nivel[1].L, 2.75, 1e-6) << oculto;
    EXPECT_NEAR(r.hc, 2.75, 1e-6);
    EXPECT_NEAR(r.Mcant, 4.75020, 1e-4);
    EXPECT_NEAR(r.Mfin[1], -4.75020, 1e-4);
    EXPECT_NEAR(r.Ntot, 15.85, 1e-4);
    EXPECT_NEAR(r.Mecc, -10.59375, 1e-4);
    EXPECT_NEAR(r.Mecc_capado, -4.78073, 1e-4);
    EXPECT_NEAR(r.Mfin[0], 4.78073, 1e-4);
    EXPECT_NEAR(r.Mbase, -3.18715, 1e-4);
    EXPECT_NEAR(r.W_talon, 9.405, 1e-5);
    EXPECT_NEAR(r.e, 0.078968, 1e-5);
    EXPECT_NEAR(r.sigma, 19.4958, 1e-3);
  }
}

// The crest moment M = 2 m·t/m (earth face stretched at the top) acts at
// the wall's top node as 1.5·2 = 3.0 hogging. One level: base −Mecc = 0
// (centred wall), top −3.0; L 2.75, p 0.225 at the top and 3.31875 at the
// base: Miso = 7.5625·3.09375/(9√3) + 7.5625·0.225/8 = 1.50091 + 0.21270 =
// 1.71361. The span: V(0) = −3.0/2.75 + 3.31875·1.375 − 3.09375·2.75/6 =
// 2.05440, the shear 2.05440 − 3.31875 z + 0.5625 z² vanishing at z =
// 0.70273: M = 1.44369 − 0.81945 + 0.06507 = 0.68931 (the mean of the
// ends gave 0.21361). The crest moment relieves the span and may be
// absent (EHE table 12.1.a): without it the span's largest moment is the
// simply supported 1.70906 (UnNivelLlevaSiempreSuForjado), 4.7807/1.70906
// = 2.7973, which the span shows; the support keeps −3.0, 4.7807/3.0 =
// 1.5936 (with the earth pressure at 1.00 the same −3.0). Against the
// earth (M −2) the top support sags, +3.0 on the inner face, and without
// it the top is 0. Without a crowning slab (two
// levels) the cantilever's root carries −(4.75020 + 3.0) = −7.75020 and
// its free end −3.0. Four levels: support 5 is known, −3.0, and support
// 4's equation L3 x3 + 2(L3 + L4) x4 + L4 x5 = RHS4 holds with it.
TEST(MuroSotanoCalculo, MomentoEnCoronacion) {
  EntradaMuroSotano e = ComunMuroSotano(1);
  e.M = 2;
  const ResultadoMuroSotano r = Calc_MuroSotano(e);
  EXPECT_NEAR(r.Mfin[0], 0.0, 1e-6);
  EXPECT_NEAR(r.Mfin[1], -3.0, 1e-6);
  EXPECT_NEAR(r.nivel[0].Miso, 1.71361, 1e-4);
  EXPECT_NEAR(r.nivel[0].Mvano, 1.70906, 1e-4);
  EXPECT_NEAR(r.nivel[0].coef_vano, 2.7973, 1e-3);
  EXPECT_NEAR(r.nivel[0].coef_apoyo, 1.5936, 1e-3);
  e.M = -2;
  const ResultadoMuroSotano n = Calc_MuroSotano(e);
  EXPECT_NEAR(n.Mfin[1], 3.0, 1e-6);
  EXPECT_NEAR(n.nivel[0].coef_apoyo, 4.7807 / 3.0, 1e-3);

  EntradaMuroSotano v = ComunMuroSotano(2);
  v.forjado_coronacion = false;
  v.plastificacion = true;
  v.talon = 1.1;
  v.puntera = 0.1;
  v.M = 2;
  const ResultadoMuroSotano c = Calc_MuroSotano(v);
  EXPECT_NEAR(c.Mfin[1], -7.75020, 1e-4);
  EXPECT_NEAR(c.Mfin[2], -3.0, 1e-6);

  EntradaMuroSotano g = ComunMuroSotano(4);
  g.M = 2;
  const ResultadoMuroSotano q = Calc_MuroSotano(g);
  EXPECT_NEAR(q.Mfin[4], -3.0, 1e-6);
  const double L3 = q.nivel[2].L, L4 = q.nivel[3].L;
  EXPECT_NEAR(L3 * q.Mfin[2] + 2 * (L3 + L4) * q.Mfin[3] + L4 * q.Mfin[4], q.RHS[3], 1e-3);
}

TEST(MuroSotanoCalculo, UnNivelLlevaSiempreSuForjado) {
  // One level: n = 1 whatever the box; L(1) = 2.60 + 0.15 = 2.75, top
  // moment 0 and base moment -Mecc (0 here): the simply supported span's
  // largest moment, V(0) = 3.31875·1.375 − 3.09375·2.75/6 = 3.14531, the
  // shear vanishing at z = 1.18624: 3.73109 − 2.33501 + 0.31298 = 1.70906
  // (Miso, the two parts' maxima added where they do not meet, 1.71361).
  EntradaMuroSotano e = ComunMuroSotano(1);
  e.forjado_coronacion = false;
  const ResultadoMuroSotano r = Calc_MuroSotano(e);
  EXPECT_EQ(r.filas, 1);
  EXPECT_EQ(r.hc, 0.0f);
  EXPECT_EQ(r.Mfin[1], 0.0f);
  EXPECT_NEAR(r.nivel[0].L, 2.75, 1e-6);
  EXPECT_NEAR(r.nivel[0].Mvano, 1.70906, 1e-4);
  // Its two support moments are 0: 1000 at the supports.
  EXPECT_EQ(r.nivel[0].coef_apoyo, 1000.0);
}

// A flexible strip footing that fails in shear fails: B 2.00, Hz 0.30 (d
// 0.23), wall 0.30 with 0.85 each side, Nd 60 centred, Fz1 60 t: uniform
// 30 t/m2; Mz = 0.85^2 30/2 = 10.8375, Td = 10.8375/(0.9 0.23) = 52.355,
// 60/52.355 = 1.146; Vz beyond d, 0.62 30 = 18.6; rho = 60/(35652.17
// 0.23) = 0.0073171, xi = 1.93250, (100 rho 25)^(1/3) = 2.63487, VuB =
// 100 0.12 1.93250 2.63487 0.23 = 14.054 (EHE 44.2.3.2.1): 14.054/18.6 =
// 0.756 governs.
TEST(MuroSotanoZapata, CortanteEnElCoeficiente) {
  DatosZapataMuro z;
  z.B = 2.0;
  z.Hz = 0.3;
  z.E = 0.3;
  z.talon = 0.85;
  z.Nd = 60;
  z.Fz1 = 60;
  z.Fck = 2500;
  z.Fcd = 2500.0f / 1.5f;
  z.Fyd = 41000.0f / 1.15f;
  const ZapataMuro r = CompruebaZapataMuro(z);
  ASSERT_EQ(r.tipo, TipoZapata::Flexible);
  EXPECT_NEAR(r.Td, 52.355, 1e-3);
  EXPECT_NEAR(r.Vz, 18.6, 1e-6);
  EXPECT_NEAR(r.VuB, 14.054, 1e-3);
  EXPECT_NEAR(r.coef, 0.756, 1e-3);
}

// The rigid footing's strut-and-tie model split at the wall's axis, lever
// arm 0.85 d, the struts from 0.25 E either side of it, each side taking
// the pressure under it about the axis (one plane law of the soil check's
// resultant).
// (a) Heel 1.40 longer than the toe 0.80: B 2.50, Hz 0.80 (rigid, 0.80 >=
// 2.20/4; d 0.73, 0.85 d = 0.6205), E 0.30, Nd 30 t on the axis (1.55 from
// the heel's edge), Md 0, the heel's design load 10 t/m2: W = 14 t at 0.85
// from the axis. V = 44 at 1.55 - 14 x 0.85/44 = 1.27955, e = +0.02955:
// p(x) = 17.6 (1 + 12 x 0.02955 (x - 1.25)/6.25), 16.352 at the heel's
// edge, 17.900 at the axis, 18.848 at the toe's. Toe side (0.95): R =
// 0.95 (17.900 + 18.848)/2 = 17.455, M = 0.9025 (17.900/6 + 18.848/3) =
// 8.3625 (x 0.47909), T = (8.3625 - 0.075 x 17.455)/0.6205 = 11.367. Heel
// side (1.55): R = 1.55 (16.352 + 17.900)/2 = 26.545, M = 2.4025 (17.900/6
// + 16.352/3) = 20.2627, less 14 at 0.85: T = (8.3627 - 0.075 x 12.545)/
// 0.6205 = 11.961, the tie (the halves about the centre gave 20.272).
// (b) No heel: B 1.80, toe 1.50, E 0.30, Hz 0.60 (d 0.53, 0.85 d =
// 0.4505), Nd 30, Md 4, a heel load that has no heel to stand on: Nd at
// 0.15 + 4/30 = 0.28333, e = -0.61667 > B/6: the triangle over 3 (0.9 -
// 0.61667) = 0.85 from the heel's edge, 70.588 there, 58.131 at the axis
// (0.15). Toe side (0.70 to the triangle's end): R = 0.70 x 58.131/2 =
// 20.346, M = 0.70^2 x 58.131/6 = 4.7474, Td = (4.7474 - 0.075 x
// 20.346)/0.4505 = 7.151; heel side R = 0.15 (70.588 + 58.131)/2 = 9.654,
// M = 0.0225 (58.131/6 + 70.588/3) = 0.7474, T = (0.7474 - 0.7240)/0.4505
// = 0.052 (the halves about the centre gave 20.810).
TEST(MuroSotanoZapata, ModeloDeBielasYTirantes) {
  DatosZapataMuro z;
  z.B = 2.5;
  z.Hz = 0.8;
  z.E = 0.3;
  z.talon = 1.4;
  z.Nd = 30;
  z.carga_talon = 10;
  z.Fz1 = 30;
  z.Fck = 2500;
  z.Fcd = 2500.0f / 1.5f;
  z.Fyd = 41000.0f / 1.15f;
  ZapataMuro r = CompruebaZapataMuro(z);
  ASSERT_EQ(r.tipo, TipoZapata::Rigida);
  EXPECT_NEAR(r.bielas.R_puntera, 17.455, 1e-3);
  EXPECT_NEAR(r.bielas.x_puntera, 0.47909, 1e-4);
  EXPECT_NEAR(r.bielas.R_talon, 26.545, 1e-3);
  EXPECT_NEAR(r.bielas.W_talon, 14, 1e-9);
  EXPECT_NEAR(r.bielas.xw_talon, 0.85, 1e-9);
  EXPECT_EQ(r.bielas.W_puntera, 0);
  EXPECT_NEAR(r.bielas.T_puntera, 11.367, 1e-3);
  EXPECT_NEAR(r.bielas.T_talon, 11.961, 1e-3);
  EXPECT_NEAR(r.Td, 11.961, 1e-3);
  EXPECT_NEAR(r.coef, 30 / 11.961, 1e-3);

  z.B = 1.8;
  z.Hz = 0.6;
  z.talon = 0;
  z.Md = 4;
  r = CompruebaZapataMuro(z);
  // The toe 1.50 above 2 x 0.60: flexible, its tie the same model's.
  ASSERT_EQ(r.tipo, TipoZapata::Flexible);
  EXPECT_EQ(r.bielas.W_talon + r.bielas.W_puntera, 0);
  EXPECT_NEAR(r.Td_bielas, 7.151, 1e-3);
  EXPECT_NEAR(r.bielas.T_talon, 0.052, 1e-3);
  // More load on the heel never lightens the heel's tie: 0 to 20 t/m2.
  z.B = 2.5;
  z.Hz = 0.8;
  z.talon = 1.4;
  z.Md = 0;
  double anterior = 0;
  for (int k = 0; k <= 40; ++k) {
    z.carga_talon = 0.5 * k;
    const double T = CompruebaZapataMuro(z).bielas.T_talon;
    EXPECT_GE(T, anterior - 1e-12) << z.carga_talon;
    anterior = T;
  }
}

// The rigid footing split at the wall's axis, from the design loads of a
// four-level basement wall (SI, EHE-08; walls 40/35/30/25, soil 1900 kg/m3
// at 28 degrees, N 200 kN, surcharge 5 kN/m2; B 2.40, Hz 0.70, heel 0.80,
// toe 1.20, 3Ø16 at 33 cm = 21.505 t): Nd 48.3 t on the wall's axis (1.00
// from the heel's edge, 0.20 off the centre), Md +10.897 m t towards the
// toe, the heel's 31.162 t over 0.80 (38.9525 t/m2) at 0.60 from the axis.
// V = 79.462 at 1.00 + (10.897 - 18.697)/79.462 = 0.9018 from the heel's
// edge, e = -0.2982 < B/6: p(x) = 33.109 (1 - 12 x 0.2982 (x - 1.2)/
// 5.76), 57.79 at the heel's edge, 37.22 at the axis, 8.43 at the toe's.
// Toe side (1.40): R = 1.40 (37.22 + 8.43)/2 = 31.956 (319.6 kN), M =
// 1.96 (37.22/6 + 8.43/3) = 17.667 (176.7 kN m); T = (17.667 - 0.10 x
// 31.956)/(0.85 x 0.63) = 27.02 t (270.2 kN): 21.505/27.02 = 0.80 (the
// halves about the centre read 1.03). A heel-free wall (heel 0, toe 2.00,
// no heel load, Md +10.897): Nd at 0.20 + 0.2256 = 0.4256, e = -0.7744 >
// B/6: the triangle over 3 (1.2 - 0.7744) = 1.2767, 75.66 at the heel's
// edge, 63.81 at the axis (0.20); toe side R = 1.0767 x 63.81/2 = 34.35, M
// = 1.0767^2 x 63.81/6 = 12.33, T = (12.33 - 0.10 x 34.35)/0.5355 = 16.61.
TEST(MuroSotanoZapata, RigidaPartidaEnElEjeDelMuro) {
  DatosZapataMuro z;
  z.B = 2.4;
  z.Hz = 0.7;
  z.E = 0.4;
  z.talon = 0.8;
  z.Nd = 48.3;
  z.Md = 10.897;
  z.carga_talon = 31.162 / 0.8;
  z.Fz1 = 21.505;
  z.Fck = 2500;
  z.Fcd = 2500.0f / 1.5f;
  z.Fyd = 41000.0f / 1.15f;
  z.ehe = 2008;
  ZapataMuro r = CompruebaZapataMuro(z);
  ASSERT_EQ(r.tipo, TipoZapata::Rigida);
  EXPECT_NEAR(r.bielas.R_puntera, 31.956, 0.01);
  EXPECT_NEAR(r.bielas.R_puntera * r.bielas.x_puntera, 17.667, 0.01);
  EXPECT_NEAR(r.bielas.T_puntera, 27.02, 0.01);
  EXPECT_NEAR(r.Td, 27.02, 0.01);
  EXPECT_NEAR(r.coef, 0.80, 0.02);
  EXPECT_LT(r.coef, 1);
  // Heel-free.
  DatosZapataMuro h = z;
  h.talon = 0;
  h.carga_talon = 0;
  r = CompruebaZapataMuro(h);
  EXPECT_NEAR(r.bielas.T_puntera, 16.61, 0.02);
  EXPECT_EQ(r.bielas.W_talon, 0);
  // Md stepped towards the toe never lowers the toe side's tie.
  double antes = 0;
  for (double Md = -10; Md <= 30; Md += 0.25) {
    z.Md = Md;
    const double T = CompruebaZapataMuro(z).bielas.T_puntera;
    EXPECT_GE(T, antes - 1e-9) << Md;
    antes = T;
  }
}

// The switch at Hz = max(heel, toe)/2 holds the flexible footing to the
// rigid one's tie, at min(fyd, 400 N/mm2): two levels of 30 cm walls 2.60
// high (ComunMuroSotano(2): 1500 kg/m3, 30 degrees, N 10 t, q 0.3 t/m2)
// under EHE-08, B 1.90, heel 1.40, toe 0.20, 7Ø14 per metre = 1.07757e-3 x
// 34783 = 37.481 t (374.81 kN); the limit 1.40/2 = 0.70 (the quarter of
// the projection, (1.90 - 0.30)/4 = 0.40, called it rigid down to there).
// Nd = 22.78 on the axis (1.55 from the heel's edge), the wall 0.60 off
// the centre: Mbase = -0.60 (2.5 1.695 + 10) = -8.5425 (the wall's loads;
// the footing's weight stands at the centre), Md = 1.6 x (-8.5425) =
// -13.668 towards the heel, the heel's 1.6 (1.5 x 5.65 + 0.3) x 1.40 =
// 19.656 at 0.85 from the axis: V = 42.436 at 1.55 - (13.668 + 16.7076)/
// 42.436 = 0.83420, e = -0.11580 < B/6: p(x) = 22.335 (1 - 12 x 0.11580 (x
// - 0.95)/3.61), 30.502 at the heel's edge, 17.176 at the axis. Heel side:
// R = 1.55 (30.502 + 17.176)/2 = 36.951, M = 2.4025 (17.176/6 + 30.502/3)
// = 31.305, less 19.656 at 0.85: net 17.295 and 14.597; T = (14.597 -
// 0.075 x 17.295)/(0.85 d) = 13.300/(0.85 d).
//   Hz 0.400 (d 0.33), now flexible: T = 13.300/0.2805 = 47.42, 37.481/
//   47.42 = 0.790 (it read so as rigid too), below bending (the heel's
//   1.96 (18.466/6 + 30.502/3) - 14.04 1.96/2 = 12.201, Td 41.08, 0.912)
//   and shear. Without the surcharge (the heel's 18.984): T 47.38, 0.791.
//   Hz 0.700, rigid: the tie alone; 0.699, flexible: no more than that tie
//   (the footing's weight changes the heel's and the soil's share, so the
//   figures at 0.40 do not carry over).
TEST(MuroSotanoZapata, ElPeorDeAmbasReglasEnElLimiteRigido) {
  prueba::MensajesMarcados m("M");
  EntradaMuroSotano e = ComunMuroSotano(2);
  e.ehe = 2008;
  e.B = 1.9;
  e.talon = 1.4;
  e.puntera = 0.2;
  e.zapata_principal = {7, 14};
  e.Hz = 0.400;
  ResultadoMuroSotano r = Calc_MuroSotano(e);
  ASSERT_EQ(r.tipo, TipoZapata::Flexible);
  EXPECT_NEAR(r.Td_bielas, 47.42, 0.02);
  EXPECT_NEAR(r.coef_zapata, 0.790, 0.02);
  EXPECT_EQ(r.avisos.back(), "M506");
  e.Hz = 0.700;
  r = Calc_MuroSotano(e);
  ASSERT_EQ(r.tipo, TipoZapata::Rigida);
  EXPECT_NEAR(r.coef_zapata, r.Fz1_tirante / r.Td, 1e-9);
  const double rigida = r.coef_zapata;
  e.Hz = 0.699;
  r = Calc_MuroSotano(e);
  ASSERT_EQ(r.tipo, TipoZapata::Flexible);
  EXPECT_LE(r.coef_zapata, r.Fz1_tirante / r.Td_bielas + 1e-9);
  EXPECT_LE(r.coef_zapata, rigida + 1e-9);
  // Hz stepped by 1 mm down across both limits, 0.70 and the old 0.40:
  // the coefficient never rises.
  double antes = 1e9;
  for (int mm = 730; mm >= 370; --mm) {
    e.Hz = mm / 1000.0;
    const double c = Calc_MuroSotano(e).coef_zapata;
    EXPECT_LE(c, antes + 1e-9) << mm;
    antes = c;
  }
}

// A long toe is flexible by its own length (EHE-08 58.2.1.1: rigid while
// v <= 2h): two levels of 30 cm walls 2.60 high, EHE-08, HA-25, B 400 S,
// soil 1500 kg/m3 at 30 degrees, heel 0.20, toe 1.40 (B 1.90), N 600 kN,
// 12Ø25 per metre (58.90 cm2), Hz 0.60. A quarter of the projection,
// (1.90 - 0.30)/4 = 0.40, called it rigid (1.53); v = 1.40 > 1.20. Nd =
// 1.6 (2.5 1.695 + 60) = 102.78 t on the axis, 0.35 from the heel's edge,
// e0 = 0.95 - 0.35 = 0.60: Mbase = 0.60 x 64.2375 = 38.5425, Md = 61.668;
// the heel's 1.6 x 1.5 x 5.65 = 13.56 t/m2 over 0.20, 2.712 at 0.25 from
// the axis: V = 105.492 at 0.35 + (61.668 - 0.678)/105.492 = 0.92815, e =
// -0.02185: p(x) = 55.522 (1 - 12 x 0.02185 (x - 0.95)/3.61), 57.942 at
// the axis, 55.199 at d = 0.53 from the toe's face (x 1.03), 51.691 at the
// toe's end. The toe side: R = 1.55 (57.942 + 51.691)/2 = 84.965 t (849.7
// kN) at 1.55² (57.942/6 + 51.691/3)/84.965 = 0.760 from the axis; V =
// 0.87 (55.199 + 51.691)/2 = 46.497 t (465 kN/m) beyond d. Vu2 =
// 0.12·ξ·(100 ρ fck)^(1/3)·b·d, ξ = 1 + √(200/530) = 1.614, ρ = 58.90/
// (100·53) = 0.0111: 0.12·1.614·27.8^(1/3)·1000·530 N = 311 kN (the
// minimum 0.075/1.5·1.614^1.5·25^0.5·530 = 272): 311/465 = 0.669, with the
// footing's shear warning.
TEST(MuroSotanoZapata, PunteraLargaFlexibleSeCompruebaACortante) {
  prueba::MensajesMarcados m("M");
  EntradaMuroSotano e = ComunMuroSotano(2);
  e.ehe = 2008;
  e.N = 60;
  e.q = 0;
  e.sigma_adm = 40;
  e.talon = 0.2;
  e.puntera = 1.4;
  e.B = 1.9;
  e.Hz = 0.6;
  e.zapata_principal = {12, 25};
  const ResultadoMuroSotano r = Calc_MuroSotano(e);
  ASSERT_EQ(r.tipo, TipoZapata::Flexible);
  EXPECT_NEAR(r.bielas.R_puntera, 84.965, 0.05);
  EXPECT_NEAR(r.bielas.x_puntera, 0.760, 0.001);
  EXPECT_NEAR(r.Vz, 46.497, 0.01);
  EXPECT_NEAR(r.VuB, 31.1, 0.1);
  EXPECT_NEAR(r.coef_zapata, 0.669, 0.002);
  EXPECT_NE(std::find(r.avisos.begin(), r.avisos.end(), "M501"), r.avisos.end());
  // A centred wall is classed as before: heel = toe = 0.80 asks Hz 0.40,
  // the quarter of its projection.
  e.talon = e.puntera = 0.8;
  e.Hz = 0.40;
  EXPECT_EQ(Calc_MuroSotano(e).tipo, TipoZapata::Rigida);
  e.Hz = 0.399;
  EXPECT_EQ(Calc_MuroSotano(e).tipo, TipoZapata::Flexible);
}

// The fill and the surcharge standing on the heel bear on the soil: two
// levels 30/260/30 with the crowning slab, heel = toe 1.00 (B 2.30), Hz
// 0.50, sigma_adm 10. Ntot = 2.5 1.695 + 10 + 2.3 2.3 0.5 = 16.8825 on the
// centre (e0 = 1.15 - 1.00 - 0.15 = 0, no base moment); the heel carries
// (1.5 5.65 + 0.3) 1.00 = 8.775 at 0.65 from the centre: R = 25.6575, e =
// 5.70375/25.6575 = 0.22230 < B/6, sigma = 11.15543 (1 + 0.28996) =
// 14.3901: 10/14.3901 = 0.695 (the mean alone 0.90; without the heel's
// load 16.8825/2.3 = 7.3402 and 1.36).
TEST(MuroSotanoCalculo, RellenoSobreElTalonEnElTerreno) {
  EntradaMuroSotano e = ComunMuroSotano(2);
  e.talon = e.puntera = 1.0;
  e.B = 2.3;
  e.sigma_adm = 10;
  const ResultadoMuroSotano r = Calc_MuroSotano(e);
  EXPECT_NEAR(r.Ntot, 16.8825, 1e-4);
  EXPECT_NEAR(r.W_talon, 8.775, 1e-5);
  EXPECT_NEAR(r.R_terreno, 25.6575, 1e-4);
  EXPECT_NEAR(r.e, 0.22230, 1e-5);
  EXPECT_FALSE(r.triangular);
  EXPECT_NEAR(r.sigma, 14.3901, 1e-3);
  EXPECT_NEAR(r.coef_terreno, 0.695, 1e-3);
}

// The span's largest moment where its shear vanishes: two levels 25/300/30
// without a crowning slab, 1800 kg/m3 at 30 degrees, q 1.5, N 10, heel =
// toe 0.60 (B 1.45, e0 = 0.725 - 0.60 - 0.125 = 0), Hz 0.50; UCArmMuro(3)
// and (7) 10O20, (1) and (5) 5O12. Design pressure (2.7 z + 2.25) 0.5:
// 1.125 at the top, 5.3775 at the slab (z 3.15), 9.63 at the base (6.30).
// The cantilever above the slab: 3.15^2 (1.125/2 + 4.2525/6) = 12.61398.
// Level 1 (L 3.15, base moment 0): V(0) = -12.61398/3.15 + 9.63 1.575 -
// 4.2525 3.15/6 = -4.00444 + 15.16725 - 2.23256 = 8.93025; the shear
// 8.93025 - 9.63 z + 0.675 z^2 vanishes at z = 0.99701: M = 8.90356 -
// 4.78626 + 0.22299 = 4.34029 (Miso + the mean of the ends gave 3.06963).
// Inner face 5O12 = 19.66910 t, d 0.20, y = 0.013884: Mu = 19.66910 (0.20
// - 0.0069420) = 3.79728; 3.79728/4.34029 = 0.875. But the surcharge's
// pressure on the cantilever hogs the slab's support against the span's
// sagging: a variable action that relieves counts at 0. Without it 1.35 z:
// 4.2525 at the slab, 8.505 at the base, the cantilever 3.15^2 4.2525/6 =
// 7.03257; V(0) = -7.03257/3.15 + 8.505 1.575 - 4.2525 3.15/6 = -2.23256 +
// 13.39538 - 2.23256 = 8.93026, the shear 8.93026 - 8.505 z + 0.675 z^2
// vanishes at z = 1.15607: M = 10.32401 - 5.68345 + 0.34764 = 4.98820,
// 3.79728/4.98820 = 0.761 governs.
TEST(MuroSotanoCalculo, MomentoMaximoDelVano) {
  EntradaMuroSotano e = ComunMuroSotano(2);
  for (NivelMuro& n : e.nivel) n = {0.25, 3.0, 0.30};
  e.forjado_coronacion = false;
  e.densidad = 1.8;
  e.q = 1.5;
  e.B = 1.45;
  e.barras[PickerTierra(1)] = e.barras[PickerTierra(2)] = {10, 20};
  const ResultadoMuroSotano r = Calc_MuroSotano(e);
  EXPECT_NEAR(r.Mcant, 12.61398, 1e-3);
  EXPECT_NEAR(r.nivel[0].Mvano, 4.98820, 2e-4);
  EXPECT_NEAR(r.nivel[0].Mcap_vano, 3.79728, 2e-4);
  EXPECT_NEAR(r.nivel[0].coef_vano, 0.761, 1e-3);
  EXPECT_LT(r.coef_muro, 0.9);
  EXPECT_EQ(r.colores[PickerInterior(1)], kColorNoCumple);
}

// The span under the footing's eccentric load, relieved by the cantilever
// above it: two levels without a crowning slab (L 2.75 each), heel 1.20,
// toe 0.60 (B 2.10), e0 = 1.05 - 1.20 - 0.15 = -0.30; the wall's loads
// 2.5 1.65 + 10 = 14.125 on its axis (the footing's weight at the centre),
// Mecc = 1.5 (-0.30) 14.125 = -6.35625: the base sags 6.35625. The
// surcharge's pressure on the cantilever hogs the slab's support against
// that sagging, a relief a variable action may not be counted on.
// Without it the pressure 2.25 z 0.5: 3.09375 at the slab, 6.1875 at the
// base; the cantilever 2.75^2 3.09375/6 = 3.89941. Level 1: V(0) =
// (-3.89941 - 6.35625)/2.75 + 6.1875 1.375 - 3.09375 2.75/6 = -3.72933 +
// 8.50781 - 1.41797 = 3.36051, the shear 3.36051 - 6.1875 z + 0.5625 z^2
// vanishes at z = 0.57296: M = 6.35625 + 1.92543 - 1.01561 + 0.03527 =
// 7.30134, 4.7807/7.3013 = 0.6548 whatever the surcharge (counted, q 0.3:
// the cantilever 2.75^2 (0.225/2 + 3.09375/6) = 4.75020, V(0) = 3.36051
// with 6.4125 at the base, z 0.55065, M 7.2658 and 0.6580, eased). At q 3
// the cantilever's own root governs:
// 2.75^2 (2.25/2 + 3.09375/6) = 12.40723, 4.7807/12.40723 = 0.3853.
TEST(MuroSotanoCalculo, SobrecargaEnElVoladizoNoAliviaElVano) {
  EntradaMuroSotano e = ComunMuroSotano(2);
  e.forjado_coronacion = false;
  e.talon = 1.2;
  e.puntera = 0.6;
  e.B = 2.1;
  PasosDeSobrecarga(
      e, {0, 0.3, 1, 3}, [](const ResultadoMuroSotano& r) { return r.coef_muro; },
      [](double q, const ResultadoMuroSotano& r) {
        EXPECT_NEAR(r.Mecc, -6.35625, 1e-3);
        if (q <= 1) {
          EXPECT_NEAR(r.nivel[0].Mvano, 7.3013, 2e-4);
        }
        EXPECT_NEAR(r.coef_muro, q <= 1 ? 0.6548 : 0.3853, 1e-4);
      });
}

// The extremes of one span against an independent sampling of M(z): two
// pressures growing downwards, and a span whose sagging lower end is its
// largest sagging moment (a large hogging upper one): under a pressure
// that pushes one way M is concave, so no hogging extreme lies inside.
TEST(MuroSotanoContinuo, ExtremosDelVanoPorMuestreo) {
  struct Caso {
    CargaVano v;
    float Mb, Ma;
  } casos[] = {{{3.15f, 9.63f, 5.3775f}, 0, -12.61398f},
               {{2.75f, 6.58125f, 3.4875f}, 0, -3.32918f},
               {{2.0f, 1.0f, 1.0f}, 2.0f, -6.0f}};
  for (const Caso& c : casos) {
    const ExtremosVano x = MomentosVano(c.v, c.Mb, c.Ma);
    const double L = c.v.L, pb = c.v.p_bajo, dp = c.v.p_alto - c.v.p_bajo;
    const double V = (c.Ma - c.Mb) / L + pb * L / 2 + dp * L / 6;
    double maximo = 0, minimo_interior = 0;
    for (int i = 1; i < 20000; ++i) {
      const double z = L * i / 20000;
      const double M = c.Mb + V * z - pb * z * z / 2 - dp * z * z * z / (6 * L);
      maximo = std::max(maximo, M);
      minimo_interior = std::min(minimo_interior, M);
    }
    maximo = std::max({maximo, double(c.Mb), double(c.Ma)});
    if (minimo_interior >= std::min(c.Mb, c.Ma) - 1e-6) minimo_interior = 0;
    EXPECT_NEAR(x.maximo, maximo, 1e-4) << c.v.L;
    EXPECT_NEAR(x.minimo, minimo_interior, 1e-4) << c.v.L;
  }
}

// A span under an envelope with a corner. A straight pressure given as
// two points gives the trapezoid's own load terms and extremes. With a
// corner: the upper span of a wall 5.65 high (2.90 long, the corner at H/4
// = 1.4125 deep), 0 at the top to 1 at the corner and 1 below it; its load
// terms and largest moment against an independent integration of the
// simply supported span in 20000 steps (R at the slab from the load
// 2.19375 and its moment about the slab 2.48943, below).
TEST(MuroSotanoContinuo, VanoConEsquinaDeLaEnvolvente) {
  const CargaVano recto{2.75f, 6.0f, 2.0f};
  CargaVanoQuebrada q;
  q.L = 2.75;
  q.x = {0.0, 2.75};
  q.p = {6.0, 2.0};
  const CargaVano nada{0.0f, 0.0f, 0.0f};
  // TerminoCargaApoyo(abajo, arriba) = -(upper end of abajo + lower end of arriba).
  EXPECT_NEAR(-TerminoVanoQuebrado(q, true), TerminoCargaApoyo(recto, nada), 1e-4);
  EXPECT_NEAR(-TerminoVanoQuebrado(q, false), TerminoCargaApoyo(nada, recto), 1e-4);
  const ExtremosVano a = MomentosVano(recto, -3.0f, -1.0f);
  const ExtremosVano b = MomentosVanoQuebrado(q, -3.0, -1.0);
  EXPECT_NEAR(b.maximo, a.maximo, 1e-5);
  EXPECT_NEAR(b.minimo, a.minimo, 1e-5);
  EXPECT_NEAR(CargaTotalVano(q), 2.75 * 4.0, 1e-6);

  // The corner: by sampling the simply supported moment.
  const VectorMuro L{2.75f, 2.90f, 0.0f, 0.0f};
  const std::vector<std::pair<double, double>> diagrama = {{0.0, 0.0}, {1.4125, 1.0}, {5.65, 1.0}};
  const CargaVanoQuebrada c = CargaDeDiagrama(L, 1, diagrama, 1.0);
  ASSERT_EQ(c.x.size(), 3u);
  EXPECT_NEAR(c.x[1], 1.4875, 1e-6);
  const auto p = [](double x) { return x <= 1.4875 ? 1.0 : (2.90 - x) / 1.4125; };
  // The load 1.4875 + 1.4125/2 = 2.19375; its moment about the slab
  // 1.4875²/2 + 0.70625·(1.4875 + 1.4125/3) = 1.10633 + 1.38310 = 2.48943.
  EXPECT_NEAR(CargaTotalVano(c), 2.19375, 1e-6);  // spans in single precision
  const int n = 20000;
  const double Lv = 2.90, RA = 2.19375 - 2.48943 / Lv;
  double sb = 0, sa = 0, M = 0, V = RA, maximo = 0;
  for (int i = 0; i < n; ++i) {
    const double x0 = Lv * i / n, x1 = Lv * (i + 1) / n, h = x1 - x0;
    const double pm = p((x0 + x1) / 2);
    const double M1 = M + V * h - pm * h * h / 2;
    sb += (M * (Lv - x0) + M1 * (Lv - x1)) / 2 * h;
    sa += (M * x0 + M1 * x1) / 2 * h;
    M = M1;
    V -= pm * h;
    maximo = std::max(maximo, M);
  }
  EXPECT_NEAR(TerminoVanoQuebrado(c, false), 6 / Lv * sb, 1e-3);
  EXPECT_NEAR(TerminoVanoQuebrado(c, true), 6 / Lv * sa, 1e-3);
  EXPECT_NEAR(MomentosVanoQuebrado(c, 0.0, 0.0).maximo, maximo, 1e-4);
}

TEST(MuroSotanoCalculo, CuatroNivelesElCuartoVanoTomaTodaSuLosa) {
  // L(4) = 2.60 + 0.15 + 0.30 = 3.05; the top of the wall has moment 0.
  const ResultadoMuroSotano r = Calc_MuroSotano(ComunMuroSotano(4));
  EXPECT_EQ(r.filas, 4);
  EXPECT_NEAR(r.nivel[3].L, 3.05, 1e-6);
  EXPECT_EQ(r.Mfin[4], 0.0f);
  // Every interior support hogs under earth pressure.
  for (int s = 1; s < 4; ++s) EXPECT_LT(r.Mfin[s], 0.0f) << s;
  // Each level: its two lines, the mechanical minimum on either face
  // (19.67 < 0.04 1666.667 0.3 = 20) and the inner and total horizontal
  // minimums; and the footing's main bars below its minimum (19.67 <
  // 0.002 1.5 0.43 34782.61 = 44.87): 4 x 6 + 1.
  EXPECT_EQ(r.avisos.size(), 25u);
}

// ------------------------------------------------- sections and minimums

TEST(MuroSotanoSecciones, CoeficientesPorCara) {
  const SeccionMuro s{0.30, 0.05, 2500.0f / 1.5f, 41000.0f / 1.15f, 0.85f};
  const CoefNivelMuro c = CompruebaNivelMuro(s, 20.1608, 10.0, 0, 0, 0);
  // No moment anywhere: 1000.
  EXPECT_EQ(c.coef_apoyo, 1000.0);
  EXPECT_EQ(c.coef_vano, 1000.0);
  // Inner face: y = 10/1416.667 = 0.0070588, Mu = 10 (0.25 - 0.0035294) = 2.46471.
  EXPECT_NEAR(c.Mcap_vano, 2.46471, 1e-4);
  // A sagging support moment stretches the inner face; a hogging span the earth face.
  EXPECT_NEAR(CoefMomentoMuro(1.0, c), 2.46471, 1e-4);
  EXPECT_NEAR(CoefMomentoMuro(-1.0, c), c.Mcap_apoyo, 1e-9);
  // A cover that reaches the thickness: the section error under the walls' name.
  try {
    MomentoUltimoMuro(0.05, 0.05, 1000.0f, 0.85f, 40000.0f, 10, 0);
    ADD_FAILURE();
  } catch (const AppError& x) {
    EXPECT_EQ(x.source(), "Peritaje1 - Calc_MuroSot");
  }
  // Exactly at the capacity: 1, not a failure (strict comparison).
  const CoefNivelMuro d = CompruebaNivelMuro(s, 20.1608, 10.0, -c.Mcap_apoyo, 0, c.Mcap_vano);
  EXPECT_EQ(d.coef_apoyo, 1.0);
  EXPECT_EQ(d.coef_vano, 1.0);
}

TEST(MuroSotanoSecciones, MinimosSiguenElAcero) {
  prueba::MensajesMarcados m("M");
  Separador sep(",");
  const SeccionMuro s{0.30, 0.05, 1000.0f, 40000.0f, 0.85f};
  CoefNivelMuro c;
  // Mechanical 0.04 1000 0.3 = 12. B 400 S: horizontal 0.004 0.3 40000 = 48,
  // vertical 0.0012 0.3 40000 = 14.4. B 500 S: 38.4 and 10.8.
  struct Caso {
    double Fyk;
    FuerzasNivelMuro f;
    std::vector<std::string> lineas;
  } casos[] = {
      // Exactly at every minimum: no line (F2 = 16 = 48/3, F0 = 32 = 48/2, sum 48).
      {40000, {{32, 14.4, 16, 14.4}}, {}},
      {40000,
       {{10, 11, 5, 12.5}},
       {"M764    (91,66% )", "M765 (31,25% )", "M712 (41,66% )",
        "M713      (31,25% )", "M766  (86,8% )", "M714  (76,38% )"}},
      // The same bars with B 500 S: 5 < 12.8, 10 < 19.2, 15 < 38.4; 12.5 >= 10.8, 11 >= 10.8.
      {50000,
       {{10, 11, 5, 12.5}},
       {"M764    (91,66% )", "M765 (39,06% )", "M712 (52,08% )",
        "M713      (39,06% )"}},
  };
  for (const Caso& k : casos) {
    std::vector<std::string> v = AvisosNivelMuro(3, c, s, k.f, k.Fyk);
    ASSERT_GE(v.size(), 2u);
    EXPECT_EQ(v[0], "M759 3M760");
    // Coefficients of 1000 are shown as every coefficient above 100 is.
    EXPECT_EQ(v[1], "M761>100M762>100");
    v.erase(v.begin(), v.begin() + 2);
    EXPECT_EQ(v, k.lineas) << k.Fyk;
  }
}

// ------------------------------------------------------------- footing

TEST(MuroSotanoZapata, FronterasYMinimo) {
  DatosZapataMuro z;
  z.B = 1.5;
  z.E = 0.3;
  z.Nd = 22.78;
  z.Fz1 = 20;
  z.Fck = 2500;
  z.Fcd = 1666.67f;
  z.Fyd = 35652.17f;
  // A centred wall (heel = toe = 0.60): Hz = max(heel, toe)/2 = 0.30 is
  // rigid, the old (B - E)/4 alike; a little less is flexible.
  z.talon = 0.6;
  z.Hz = 0.30;
  EXPECT_EQ(CompruebaZapataMuro(z).tipo, TipoZapata::Rigida);
  z.Hz = 0.2999;
  EXPECT_EQ(CompruebaZapataMuro(z).tipo, TipoZapata::Flexible);
  // The wall at the heel's edge: the toe 1.20 asks Hz >= 0.60, twice the
  // quarter of the projection.
  z.talon = 0;
  z.Hz = 0.5999;
  EXPECT_EQ(CompruebaZapataMuro(z).tipo, TipoZapata::Flexible);
  z.Hz = 0.60;
  EXPECT_EQ(CompruebaZapataMuro(z).tipo, TipoZapata::Rigida);
  // A rigid footing whose tie has no demand (x1 = B/4 <= E/4): 1000.
  z.Hz = 0.5;
  z.E = 1.5;
  const ZapataMuro r = CompruebaZapataMuro(z);
  EXPECT_LE(r.Td, 0.0);
  EXPECT_EQ(r.coef, 1000.0);
  // A flexible footing with rho above 0.02 takes 0.02: Fz1 = 2000 on d =
  // 0.23 gives rho = 0.2439; VuB = 100 0.12 1.9325 (0.02 2500)^(1/3) 0.23
  // = 19.6496.
  z.E = 0.3;
  z.Hz = 0.3;
  z.B = 2.0;
  z.Fz1 = 2000;
  EXPECT_NEAR(CompruebaZapataMuro(z).VuB, 19.6496, 1e-3);
  // No effective depth: a named error.
  z.Hz = 0.07;
  EXPECT_THROW(CompruebaZapataMuro(z), AppError);
  // FminZap = rho B d Fyd: 0.002 1.5 0.43 34782.61 = 44.8696 (B 400 S),
  // 0.0018 -> 40.3826 (B 500 S), half of each under EHE-08.
  EXPECT_NEAR(MinimoZapataMuro(1.5, 0.43, 40000, 34782.61f, 1998), 44.8696, 1e-3);
  EXPECT_NEAR(MinimoZapataMuro(1.5, 0.43, 50000, 34782.61f, 1998), 40.3826, 1e-3);
  EXPECT_NEAR(MinimoZapataMuro(1.5, 0.43, 40000, 34782.61f, 2008), 22.4348, 1e-3);
  EXPECT_NEAR(MinimoZapataMuro(1.5, 0.43, 50000, 34782.61f, 2008), 20.1913, 1e-3);
}

// ------------------------------------------------------------ bad input

TEST(MuroSotanoEntrada, NivelesYDatosFueraDeRangoSonErroresConNombre) {
  const auto falla = [](const EntradaMuroSotano& e, int msg) {
    try {
      Calc_MuroSotano(e);
      ADD_FAILURE() << msg;
    } catch (const AppError& x) {
      EXPECT_EQ(x.source(), kFuenteMuroSotano);
      EXPECT_EQ(x.description(), Msg(msg));
    }
  };
  prueba::MensajesMarcados m("M");
  for (int n : {0, 5, -1}) {
    EntradaMuroSotano e = ComunMuroSotano(2);
    e.niveles = n;
    falla(e, 1550);
  }
  EntradaMuroSotano e = ComunMuroSotano(3);
  e.nivel[2].H = 0;
  e.nivel[2].T = 0;
  falla(e, 1551);
  // A level not in use is not read.
  e.niveles = 2;
  EXPECT_NO_THROW(Calc_MuroSotano(e));
  e = ComunMuroSotano(2);
  e.N = -1;
  falla(e, 1552);
  e = ComunMuroSotano(2);
  e.angulo = 90;
  falla(e, 1552);
  e = ComunMuroSotano(2);
  e.Hz = 0.05;
  falla(e, 1553);
  e = ComunMuroSotano(2);
  e.Fyd = 0;
  falla(e, 1554);
}

TEST(MuroSotanoEntrada, SinArmaduraFallaSinError) {
  EntradaMuroSotano e = ComunMuroSotano(2);
  for (BarrasMetro& b : e.barras) b = {0, 0};
  e.zapata_principal = {0, 0};
  const ResultadoMuroSotano r = Calc_MuroSotano(e);
  EXPECT_EQ(r.coef_muro, 0.0);
  EXPECT_EQ(r.coef_zapata, 0.0);
  EXPECT_EQ(r.colores[3], kColorNoCumple);
  EXPECT_EQ(r.colores[1], kColorNoCumple);
}

TEST(MuroSotanoEntrada, BarridoDeExtremos) {
  const double valores[] = {0.0, -1.0, 1e-9, 1e-3, 1e6, 1e30,
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
  const auto comprueba = [](const EntradaMuroSotano& e) {
    try {
      const ResultadoMuroSotano r = Calc_MuroSotano(e);
      if (r.singular) return;
      for (double v : {r.coef_muro, r.coef_terreno, r.coef_zapata, r.sigma, r.e, r.Td})
        EXPECT_TRUE(std::isfinite(v));
      for (const NivelResultado& n : r.nivel) EXPECT_TRUE(std::isfinite(n.Mvano));
    } catch (const AppError&) {
    }
  };
  for (double v : valores) {
    for (int campo = 0; campo < 14; ++campo) {
      EntradaMuroSotano e = ComunMuroSotano(campo % 4 + 1);
      e.forjado_coronacion = campo % 2 == 0;
      double* d[] = {&e.nivel[0].E, &e.nivel[0].H, &e.nivel[1].T, &e.densidad, &e.angulo,
                     &e.N, &e.q, &e.sigma_adm, &e.talon, &e.puntera, &e.B, &e.Hz,
                     &e.barras[3].n, &e.zapata_principal.d};
      *d[campo] = v;
      comprueba(e);
    }
  }
}

}  // namespace
}  // namespace zv::muro_sotano

namespace zv::muro_sotano {
namespace {

// The surcharge's weight on the heel bringing the resultant back: one
// level (L 2.75), heel 1.20, no toe (B 1.50), N 20, 2 O12 per metre
// (7.8677 t), the base plastified. e0 = 0.75 - 1.20 - 0.15 = -0.60: the
// wall stands towards the toe, its loads 2.5 0.825 + 20 = 22.0625 on its
// axis, and Mecc = 1.5 (-0.60) 22.0625 = -19.856 goes beyond Mub = 7.8677
// (0.25 - 7.8677/(2 0.85 1666.667)) = 1.94507, so the base keeps
// -1.94507/1.5 = -1.29671 and the resultant stays towards the toe. The
// footing's 2.3 1.5 0.5 = 1.725 stands at the centre; the fill on the heel
// 1.5 2.75 1.20 = 4.95 at 0.15 from it. Without the surcharge: R =
// 28.7375, e = (-1.29671 + 22.0625 0.60 - 4.95 0.15)/28.7375 =
// 11.19829/28.7375 = 0.38967 > B/6, sigma = 28.7375/(1.5 - 0.77935) =
// 39.8772: 20/39.8772 = 0.5015. Past e = (B - 2 0.15)/4 = 0.30 a load on
// the heel eases V/(B - 2e) (d/dW of R^2/(B R - 2 m) < 0 while 4 m > R (B
// - 0.30)): the surcharge draws the resultant back towards the centre, a
// relief a variable action may not be counted on (CTE DB SE 4.2.2):
// counted, q 0.3 (W 5.31, R 29.0975, e 11.14429/29.0975 = 0.38300, sigma
// 39.642) read 0.5045, and q 3 (W 8.55, R 32.3375, e 10.65829/32.3375 =
// 0.32960, sigma 38.460) 0.5200: without it the soil reads 0.5015 at
// every step.
TEST(MuroSotanoCalculo, SobrecargaSobreElTalonNoAliviaElTerreno) {
  EntradaMuroSotano e = ComunMuroSotano(1);
  e.talon = 1.2;
  e.puntera = 0;
  e.B = 1.5;
  e.plastificacion = true;
  e.N = 20;
  for (BarrasMetro& b : e.barras) b = {2, 12};
  PasosDeSobrecarga(
      e, {0, 0.3, 0.6, 3}, [](const ResultadoMuroSotano& r) { return r.coef_terreno; },
      [](double, const ResultadoMuroSotano& r) {
        EXPECT_NEAR(r.Mbase, -1.29671, 2e-4);
        EXPECT_NEAR(r.W_talon, 4.95, 1e-4);
        EXPECT_NEAR(r.e, 0.38967, 2e-5);
        EXPECT_TRUE(r.triangular);
        EXPECT_NEAR(r.sigma, 39.8772, 1e-3);
        EXPECT_NEAR(r.coef_terreno, 0.5015, 1e-4);
      });
}

// Case A's footing as the surcharge grows: its weight nets the heel side's
// upward pressure, a relief a variable action may not be counted on, so
// the footing reads its figure without it, 19.6691/8.5976 = 2.2878 (case
// A), whatever the surcharge; counted, q 0.3 read 2.2949 and q 3 2.3608.
// Stepped 0, 0.3, 0.6, 3 t/m2 it never reads safer.
TEST(MuroSotanoZapata, SobrecargaSobreElTalonNoAliviaLaZapata) {
  PasosDeSobrecarga(
      ComunMuroSotano(2), {0, 0.3, 0.6, 3},
      [](const ResultadoMuroSotano& r) { return r.coef_zapata; },
      [](double, const ResultadoMuroSotano& r) { EXPECT_NEAR(r.coef_zapata, 2.2878, 1e-3); });
}

// Switch: the soil's resultant leaving the kern, e = B/6 = 0.25 (the
// trapezoid's V/B (1 + 3e/B) meets the lifted base's V/(B - 2e) at
// 1.5 V/B). Case A has e = 0.11161 (sigma 17.3107, 20/17.3107 = 1.1554).
// With no load from above (N 0; N recentres the resultant, a relieving
// load) the surcharge's base moment outgrows its weight on the heel and
// carries e past B/6 near q = 4: the soil's coefficient must never rise as
// q grows.
TEST(MuroSotanoCalculo, TerrenoSinSaltoAlSalirDelNucleo) {
  EntradaMuroSotano e = ComunMuroSotano(2);
  const ResultadoMuroSotano r0 = Calc_MuroSotano(e);
  EXPECT_NEAR(r0.coef_terreno, 1.1554, 2e-3);
  e.N = 0;
  double antes = std::numeric_limits<double>::infinity();
  std::set<bool> triangulo;
  for (double q = 0.0; q <= 8.0 + 1e-9; q += 0.1) {
    e.q = q;
    const ResultadoMuroSotano r = Calc_MuroSotano(e);
    ASSERT_FALSE(r.singular);
    if (r.fuera) break;
    triangulo.insert(r.triangular);
    EXPECT_LE(r.coef_terreno, antes) << "q = " << q;
    antes = r.coef_terreno;
  }
  EXPECT_EQ(triangulo, (std::set<bool>{false, true}));
}

// A wall footing B 2.00 under a 0.30 wall with a 0.50 heel has a 2.00 -
// 0.30 - 0.50 = 1.20 m toe: rigid only from a depth of 0.60 (EHE art.
// 58.2.1.1, v <= 2h); called rigid at 0.55 it breaches, flexible it never
// does.
TEST(ZapataMuro, RigidaSoloConVueloHastaDosCantos) {
  EXPECT_FALSE(CotaRigidezZapataMuro(2.0, 0.3, 0.5, 0.60, TipoZapata::Rigida).has_value());
  EXPECT_TRUE(CotaRigidezZapataMuro(2.0, 0.3, 0.5, 0.55, TipoZapata::Rigida).has_value());
  EXPECT_FALSE(CotaRigidezZapataMuro(2.0, 0.3, 0.5, 0.55, TipoZapata::Flexible).has_value());
  // The heel the longer overhang: 2.00 - 0.30 - 1.30 = 0.40 toe, heel 1.30.
  EXPECT_TRUE(CotaRigidezZapataMuro(2.0, 0.3, 1.3, 0.60, TipoZapata::Rigida).has_value());
}

// A wall at the heel's edge: one level E 0.30, H 2.60, T 0.30 (L 2.75), N
// 10, no heel, toe 0.60 (B 0.90), Hz 0.50, sigma_adm 20. About the toe's
// edge the wall's 2.5 x 0.30 x 2.75 + 10 = 12.0625 stands at 0.75 and the
// footing's 2.3 x 0.90 x 0.50 = 1.035 at 0.45: V = 13.0975. The soil's
// bound by the base moment the result lists: 3.61875 (= 0.30 x 12.0625,
// the wall's loads' lever to the centre) centres it, sigma_adm B/V = 20 x 0.90/
// 13.0975 = 1.37431, 1.38 within its 0.5 % and 1.39 not; none leaves the
// resultant at (12.0625 x 0.75 + 1.035 x 0.45)/13.0975 = 0.726293 from the
// toe, e 0.276293, 20 (0.90 - 0.552586)/13.0975 = 0.530504; -3.00 puts it
// at 12.512625/13.0975 = 0.955344, past the heel's edge (e 0.505 > 0.45):
// no soil passes there, and a lifted base (fuera, 0) stands.
TEST(ZapataMuro, TerrenoDentroDeLaEstaticaSobreLaPuntera) {
  EntradaMuroSotano e = ComunMuroSotano(1);
  e.talon = 0.0;
  e.puntera = 0.6;
  e.B = 0.9;
  const struct {
    double Mbase, coef;
    bool fuera, falla;
  } casos[] = {{3.61875, 1.38, false, false}, {3.61875, 1.39, false, true},
               {0.0, 0.53, false, false},     {0.0, 0.54, false, true},
               {-3.0, 1.00, false, true},     {-3.0, 0.0, true, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.Mbase) + " " + std::to_string(c.coef));
    ResultadoMuroSotano r;
    r.Mbase = static_cast<float>(c.Mbase);
    r.coef_terreno = c.coef;
    r.fuera = c.fuera;
    EXPECT_EQ(CotaTerrenoZapataMuro(e, 0.0, r).has_value(), c.falla);
  }
}

// The base moment the wall's spans take is the eccentricity of the loads
// that come down the wall, each at its own lever: the wall's weight and the
// crest load on the wall's axis, e0 from the footing's centre; the
// footing's own weight stands at that centre and has no lever. One level,
// E 0.30, L = 2.60 + 0.30/2 = 2.75, N 10, B 0.90, Hz 0.50, no crest moment:
// the wall's loads 2.5 x 0.30 x 2.75 + 10 = 12.0625, the footing's 2.3 x
// 0.90 x 0.50 = 1.035, V = 13.0975 (the heel's fill besides).
// - No heel, toe 0.60: the axis 0.15 from the heel's edge, e0 = 0.45 -
//   0.15 = 0.30; Mecc = 1.5 x 0.30 x 12.0625 = 5.428125, Mbase = 3.61875
//   (the footing's weight at e0 too gave 3.92925). About the centre,
//   towards the toe: 3.61875 - 12.0625 x 0.30 = 0, e 0, sigma = 13.0975/
//   0.90 = 14.55278; the footing Md = 1.6 x 3.61875 = 5.79.
// - Heel 0.60, no toe: e0 = 0.45 - 0.60 - 0.15 = -0.30, Mecc = -5.428125,
//   Mbase = -3.61875.
// - No heel, the base plastified: capped at the earth face's 5 O12,
//   19.6691 (0.25 - 19.6691/(2 x 0.85 x 1666.667)) = 4.78073, Mbase =
//   4.78073/1.5 = 3.18715. About the centre 3.18715 - 3.61875 = -0.43160:
//   e = 0.43160/13.0975 = 0.032953 <= B/6, sigma = 14.55278 (1 + 3 x
//   0.032953/0.90) = 16.1513, 20/16.1513 = 1.2383 (the footing's weight at
//   e0 read e 0.05666 and 1.156).
TEST(MuroSotanoCalculo, MomentoDeBaseDeLasCargasDelMuroASuBrazo) {
  const struct {
    const char* que;
    double talon, puntera;
    bool plastifica;
    double Mecc, Mbase, e, sigma;
  } casos[] = {
      {"no heel", 0.0, 0.6, false, 5.428125, 3.61875, 0.0, 14.55278},
      {"no toe", 0.6, 0.0, false, -5.428125, -3.61875, -1, -1},
      {"no heel, plastified", 0.0, 0.6, true, 5.428125, 3.18715, 0.032953, 16.1513},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaMuroSotano e = ComunMuroSotano(1);
    e.talon = c.talon;
    e.puntera = c.puntera;
    e.B = 0.9;
    e.plastificacion = c.plastifica;
    const ResultadoMuroSotano r = Calc_MuroSotano(e);
    ASSERT_FALSE(r.singular);
    EXPECT_NEAR(r.Ntot, 13.0975, 1e-4);
    EXPECT_NEAR(r.Mecc, c.Mecc, 1e-4);
    EXPECT_NEAR(r.Mbase, c.Mbase, 1e-4);
    if (c.e < 0) continue;
    EXPECT_NEAR(r.e, c.e, 1e-5);
    EXPECT_NEAR(r.sigma, c.sigma, 1e-3);
    EXPECT_NEAR(r.coef_terreno, 20.0 / c.sigma, 1e-4);
    if (!c.plastifica) {
      EXPECT_NEAR(r.Md, 1.6 * 3.61875, 1e-4);
    }
  }
}

// Every position of the footing under the wall, from the wall at the
// heel's edge to the wall at the toe's edge (B 1.50 under a 0.30 wall, the
// heel 0 to 1.20 by 0.30), with the base elastic and plastified, with and
// without the surcharge, one and two levels: the soil the window reports
// stays within the statics about the toe of its own listed base moment
// (weights at their own levers, CotaTerrenoZapataMuro, independent of the
// calculation).
TEST(ZapataMuro, CadaPosicionDeLaZapataDentroDeLaEstatica) {
  for (const int niveles : {1, 2})
    for (const bool plastifica : {false, true})
      for (const double q : {0.0, 1.0})
        for (int paso = 0; paso <= 4; ++paso) {
          EntradaMuroSotano e = ComunMuroSotano(niveles);
          e.plastificacion = plastifica;
          e.q = q;
          e.talon = 0.3 * paso;
          e.puntera = 1.2 - e.talon;
          const ResultadoMuroSotano r = Calc_MuroSotano(e);
          ASSERT_FALSE(r.singular);
          const auto fuera = CotaTerrenoZapataMuro(e, 0.0, r);
          EXPECT_FALSE(fuera.has_value()) << niveles << " levels, plastified " << plastifica
                                          << ", q " << q << ", heel " << e.talon << ": "
                                          << fuera.value_or("");
        }
}

}  // namespace
}  // namespace zv::muro_sotano
