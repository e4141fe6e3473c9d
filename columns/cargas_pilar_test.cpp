#include "columns/cargas_pilar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>

#include "columns/edificio_pilares_prueba.h"
#include "core/app_error.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"

namespace zv {
namespace {

DatosGenerales CargasEdificio() { return prueba::EdificioPilares(); }

// Span boxes of a position from its four spans (LuzX1, LuzX2, LuzY1, LuzY2).
EntradaCargasPilar CargasPilarDe(int k, PosicionPilar p, double x1, double x2, double y1, double y2) {
  EntradaCargasPilar e;
  e.planta = k;
  e.posicion = p;
  const int idx[3][4] = {{0, 1, 2, 3}, {9, 8, 11, 10}, {7, 5, 4, 6}};
  const double v[4] = {x1, x2, y1, y2};
  for (int i = 0; i < 4; ++i) e.le_pil[idx[static_cast<int>(p)][i]] = v[i];
  // Other boxes hold values that must not be read at this position.
  for (double& l : e.le_pil)
    if (l == 0.0) l = 77.0;
  for (int i = 0; i < 4; ++i) e.le_pil[idx[static_cast<int>(p)][i]] = v[i];
  return e;
}

constexpr double kTolCargas = 1e-4;

TEST(CargasPilar, SpanBoxesByPosition) {
  std::array<double, 12> le{};
  for (int i = 0; i < 12; ++i) le[i] = i + 0.5;
  const LucesPilar c = LucesDePosicion(PosicionPilar::Centro, le);
  const LucesPilar b = LucesDePosicion(PosicionPilar::Borde, le);
  const LucesPilar q = LucesDePosicion(PosicionPilar::Esquina, le);
  EXPECT_EQ((std::array{c.LuzX1, c.LuzX2, c.LuzY1, c.LuzY2}),
            (std::array{0.5f, 1.5f, 2.5f, 3.5f}));
  EXPECT_EQ((std::array{b.LuzX1, b.LuzX2, b.LuzY1, b.LuzY2}),
            (std::array{9.5f, 8.5f, 11.5f, 10.5f}));
  EXPECT_EQ((std::array{q.LuzX1, q.LuzX2, q.LuzY1, q.LuzY2}),
            (std::array{7.5f, 5.5f, 4.5f, 6.5f}));
}

// Loads carried by level and ChPilSup (t/m2).
TEST(CargasPilar, LoadsCarriedByLevel) {
  DatosGenerales d = CargasEdificio();
  d.Nsot = 2;  // so that level Nplan + 1 has a column
  struct Caso {
    int k;
    bool sup;
    double perm, var, perm_planta, var_planta;
  } casos[] = {
      // Top level: the roof alone, its snow variable.
      {0, true, 0.45, 0.14, 0.45, 0.14},
      // Floors 0..2: 0.45 + 0.55 + 0.55 = 1.55; 0.14 + 0.20 + 0.20 = 0.54.
      {2, true, 1.55, 0.54, 0.55, 0.20},
      // Floor 2 alone.
      {2, false, 0.55, 0.20, 0.55, 0.20},
      // k = Nplan + 1 = 4 is basement 1: 0.40 + 0.20 + 0.05 = 0.65, live 0.50;
      // carried: 1.55 + 0.55 + 0.65 = 2.75, 0.54 + 0.20 + 0.50 = 1.24.
      {4, false, 0.65, 0.50, 0.65, 0.50},
      {4, true, 2.75, 1.24, 0.65, 0.50},
  };
  for (const Caso& c : casos) {
    EntradaCargasPilar e = CargasPilarDe(c.k, PosicionPilar::Centro, 4.5, 4.5, 5, 5);
    e.pilar_superior = c.sup;
    SCOPED_TRACE(testing::Message() << "k " << c.k << " sup " << c.sup);
    for (auto r : {CalCargasHormigon(e, d), CalCargasMadera(e, d), CalCargasAcero(e, d)}) {
      ASSERT_TRUE(r);
      EXPECT_NEAR(r->CargaPerm, c.perm, kTolCargas);
      EXPECT_NEAR(r->CargaVar, c.var, kTolCargas);
      EXPECT_NEAR(r->CargaPermPlanta, c.perm_planta, kTolCargas);
      EXPECT_NEAR(r->CargaVarPlanta, c.var_planta, kTolCargas);
    }
  }
}

// Concrete take-down: enclosure, moments (larger first) and axial force.
TEST(CargasPilar, ConcreteMomentsAndAxialForce) {
  const DatosGenerales d = CargasEdificio();
  struct Caso {
    const char* nombre;
    EntradaCargasPilar e;
    double cerramiento, md1, md2, nd, kx, ky;
  } casos[] = {
      // Nd is the tributary force times the continuous slab's reaction
      // factor, the larger of kX, kY. Two spans L1, L2 under w, far supports
      // free: M_B = w (L1^3 + L2^3)/(8 (L1 + L2)), R = w (L1 + L2)/2 + M_B
      // (1/L1 + 1/L2), k = R/(w (L1 + L2)/2); equal spans 5/4 (fixed far
      // supports give less in every case here). Beside a cantilever L1 with
      // the tip load P (the storey's facade at 1.5): M0 = w L1^2/2 + P L1,
      // free R = w L1 + P + w L2/2 + M0/L2, fixed w L1 + P + 3 w L2/8 + 1.5
      // M0/L2, over w L1 + P + w L2/2.
      // Each axis takes the larger of two arrangements: one side at q = 1.5 g
      // + 1.6 v (its facade at 1.5), the other relieving at 1.00 g without
      // use load (EHE), and the reverse. Floor k = 1: q = 1.5 * 0.55 + 1.6 *
      // 0.20 = 1.145, relieving 0.55 t/m2.
      // Centre k = 1, symmetric spans: one loaded, one relieving.
      // X (strip 5): 0.3 * (1.145 - 0.55) * 5 * 4.5^2/12 = 1.506094;
      // Y (strip 4.5): 0.3 * 0.595 * 4.5 * 25/12 = 1.673438.
      // A = (5 + 5)(4.5 + 4.5)/4 = 22.5 m2; carried 1.00 / 0.34;
      // Tributary (1.5 * 1.00 + 1.6 * 0.34) * 22.5 = 2.044 * 22.5 = 45.99 t;
      // equal spans both ways, k 1.25: Nd = 57.4875 t.
      {"centro simetrico", CargasPilarDe(1, PosicionPilar::Centro, 4.5, 4.5, 5, 5), 0, 1.506094,
       1.673438, 57.4875, 1.25, 1.25},
      // Edge k = 1 without cantilever: qY = 1.145 * 4.5 = 5.1525; Md1 = 0.3 *
      // 5.1525 * 5^2/12 = 3.2203125. About Y the strip X2/2 + X1 = 2.5 with
      // the facade of storey 0, Sk = 3.00 * 0.285 = 0.855 t/m: 1.145 * 2.5 +
      // 1.5 * 0.855 = 4.145 against 0.55 * 2.5 + 0.855 = 2.23: Md2 = 0.3 *
      // (4.145 - 2.23) * 4.5^2/12 = 0.969469.
      // S = 0.855; enclosure 1.5 * 0.855 * 4.5 = 5.77125 t;
      // A = (5/2 + 0) * 4.5 = 11.25; tributary 2.044 * 11.25 + 5.77125 =
      // 28.76625; no cantilever: kX 1 (M0 = 0, free R = the share); Y equal
      // spans 1.25: Nd = 35.9578125.
      {"borde sin voladizo", CargasPilarDe(1, PosicionPilar::Borde, 0, 5, 4.5, 4.5), 5.77125, 3.2203125,
       0.969469, 35.9578125, 1, 1.25},
      // Edge at the top level: no enclosure above (S = 0).
      // q = 1.5 * 0.45 + 1.6 * 0.14 = 0.899, relieving 0.45; strip 4.5:
      // span loaded 0.3 * |0.899 * 4.5 * 25/12 - 0.45 * 4.5 * 1/2| = 0.3 *
      // |8.428125 - 1.0125| = 2.2246875 (cantilever loaded: |4.21875 -
      // 2.02275| = 2.196); Y strip 3.5: 0.3 * (3.1465 - 1.575) * 4.5^2/12 =
      // 0.795572. Tributary 0.899 * (2.5 + 1) * 4.5 = 14.15925. kX: M0 =
      // 0.899/2 = 0.4495, free 0.899 + 2.2475 + 0.0899 = 3.2364 (fixed
      // 2.719475) over 3.1465 = 1.028571; kY 1.25: Nd = 17.6990625.
      {"borde cubierta", CargasPilarDe(0, PosicionPilar::Borde, 1, 5, 4.5, 4.5), 0, 2.2246875,
       0.795572, 17.6990625, 1.028571, 1.25},
      // The Y moment larger keeps its direction (k = 0, S = 0): the check
      // reduces biaxial bending onto the side it loads the more. X: 0.3 *
      // 0.899 * 4 * 1/12 = 0.0899; Y, strip 0.5: 0.4495 loaded, 0.225
      // relieving: 0.3 * |0.4495 * 36 - 0.225 * 4|/12 = 0.38205.
      // Tributary 0.899 * (0.5 * 8/2 = 2) = 1.798; Y spans 2 / 6: M_B =
      // w (8 + 216)/64 = 3.5 w, R = 4 w + 3.5 w (1/2 + 1/6) = 6.3333 w,
      // kY = 1.583333: Nd = 2.846833.
      {"direcciones", CargasPilarDe(0, PosicionPilar::Borde, 0, 1, 2, 6), 0, 0.0899, 0.38205,
       2.846833, 1, 1.583333},
      // Hand-worked edge, k = 2 with ChPilSup: carried 1.55 / 0.54, q 1.145,
      // S = 6.00 * 0.285 = 1.71, enclosure 1.5 * 1.71 * 4.5 = 11.5425 t,
      // A = 3.575 * 4.5 = 16.0875, qY = 5.1525 (relieving 2.475). The
      // cantilever of floor 2 carries the facade of the one storey standing
      // on it, 0.855 * 4.5 = 3.8475 t at its tip (5.77125 at 1.5). Span
      // loaded: 0.3 * |5.1525 * 5.15^2/12 - 2.475/2 - 3.8475| = 0.3 *
      // |11.38810 - 5.085| = 1.890930 (cantilever loaded: |5.47027 - 2.57625 -
      // 5.77125| = 2.877); Y, strip 3.575 with Sk: 1.145 * 3.575 + 1.2825 =
      // 5.375875 against 2.82125: 0.3 * 2.554625 * 4.5^2/12 = 1.293279.
      // Tributary 3.189 * 16.0875 + 11.5425 = 62.8455375. kX (floor 2's
      // q 1.145, P 1.2825): M0 = 0.5725 + 1.2825 = 1.855, free 2.4275 +
      // 2.948375 + 0.360194 = 5.736069 (fixed 5.179073) over 5.375875 =
      // 1.067002; kY 1.25 governs: Nd = 78.556922.
      {"borde obra", CargasPilarDe(2, PosicionPilar::Borde, 1, 5.15, 4.5, 4.5), 11.5425, 1.890930,
       1.293279, 78.556922, 1.067002, 1.25},
      // Hand-worked corner, k = 1: S = 0.855, enclosure
      // 1.5 * 0.855 * (1 + 2.55 + 2.3 + 1.1) = 8.913375 t; A = 3.4 * 3.55 = 12.07;
      // strip 3.4 with the facade at 1.5: 1.145 * 3.4 + 1.2825 = 5.1755
      // (relieving 0.55 * 3.4 + 0.855 = 2.725), tip 0.855 * 3.4 = 2.907:
      // Md1 = 0.3 * |5.1755 * 5.1^2/12 - 2.725/2 - 2.907| = 0.3 * |11.21790 -
      // 4.2695| = 2.084519; strip 3.55: 5.34725 (2.8075), tip 3.03525:
      // Md2 = 0.3 * |5.34725 * 4.6^2/12 - 2.8075 * 1.1^2/2 - 3.03525 * 1.1| =
      // 0.3 * |9.42898 - 1.69854 - 3.33878| = 1.317501;
      // Tributary 2.044 * 12.07 + 8.913375 = 33.584455. Each cantilever
      // with P = 1.2825 at its tip, the other edge's facade spread over the
      // strip: X, w = 1.145 + 1.2825/3.4 = 1.522206, M0 = 0.761103 + 1.2825
      // = 2.043603, free 2.804706 + 3.881626 + 0.400706 = 7.087038 (fixed
      // 6.316984) over 6.686332 = 1.059929; Y, w = 1.145 + 1.2825/3.55 =
      // 1.506268, cantilever 1.1: M0 = 0.911292 + 1.41075 = 2.322042, free
      // 2.939395 + 3.464416 + 0.504792 = 6.908603 (fixed 6.294894) over
      // 6.403811 = 1.078827: Nd = 33.584455 * 1.078827 = 36.231809.
      {"esquina obra", CargasPilarDe(1, PosicionPilar::Esquina, 1, 5.1, 4.6, 1.1), 8.913375, 2.084519,
       1.317501, 36.231809, 1.059929, 1.078827},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto r = CalCargasHormigon(c.e, d);
    ASSERT_TRUE(r);
    EXPECT_FLOAT_EQ(r->GammaG, 1.5f);
    EXPECT_FLOAT_EQ(r->GammaQ, 1.6f);
    EXPECT_NEAR(r->CargaCerramiento, c.cerramiento, kTolCargas);
    EXPECT_NEAR(r->Md1, c.md1, kTolCargas);
    EXPECT_NEAR(r->Md2, c.md2, kTolCargas);
    EXPECT_NEAR(r->Nd, c.nd, 1e-3);
    EXPECT_NEAR(r->kX, c.kx, 1e-5);
    EXPECT_NEAR(r->kY, c.ky, 1e-5);
  }
}

// Materials: combo indices (0 = the work's) and the control level.
TEST(CargasPilar, ConcreteMaterials) {
  const DatosGenerales d = CargasEdificio();
  struct Caso {
    int hormigon, acero, control;
    double fck, fyk, fcd, fyd;
    int ctrl;
  } casos[] = {
      // Work's HA-25, B 500 S, normal: fcd = 2500/1.5; fyd = 50000/1.15 =
      // 43478.26 capped at 40000.
      {0, 0, 0, 2500, 50000, 1666.667, 40000, 1},
      // B 400 S normal: 40000/1.15 = 34782.61, below the cap.
      {0, 1, 2, 2500, 40000, 1666.667, 34782.61, 1},
      // Reduced: fcd = min(2500/1.5, 1000) = 1000; fyd = 0.75 * 50000/1.15
      // = 32608.70, below the cap.
      {4, 2, 1, 2500, 50000, 1000, 32608.70, 0},
      // Reduced HA-10: fcd = min(1000/1.5, 1000) = 666.667.
      {1, 2, 1, 1000, 50000, 666.667, 32608.70, 0},
      // Intense HA-50: 5000/1.5 = 3333.33; fyd 43478.26 capped at 40000.
      {9, 2, 3, 5000, 50000, 3333.333, 40000, 2},
  };
  for (const Caso& c : casos) {
    EntradaCargasPilar e = CargasPilarDe(1, PosicionPilar::Centro, 4, 4, 4, 4);
    e.hormigon = c.hormigon, e.acero = c.acero, e.control = c.control;
    SCOPED_TRACE(testing::Message() << c.hormigon << "/" << c.acero << "/" << c.control);
    const auto r = CalCargasHormigon(e, d);
    ASSERT_TRUE(r);
    EXPECT_FLOAT_EQ(r->Fck, c.fck);
    EXPECT_FLOAT_EQ(r->Fyk, c.fyk);
    EXPECT_NEAR(r->Fcd, c.fcd, 1e-2);
    EXPECT_NEAR(r->Fyd, c.fyd, 1e-1);
    EXPECT_EQ(r->CtrlForm, c.ctrl);
    EXPECT_FLOAT_EQ(r->GammaC, 1.5f);
    EXPECT_FLOAT_EQ(r->GammaS, 1.15f);
  }
  // Reduced control's load factors: gammaG 1.6, gammaQ 1.8 (EHE-98 table 95.5).
  EntradaCargasPilar e = CargasPilarDe(1, PosicionPilar::Centro, 4, 4, 4, 4);
  e.control = 1;
  const auto r = CalCargasHormigon(e, d);
  EXPECT_FLOAT_EQ(r->GammaG, 1.6f);
  EXPECT_FLOAT_EQ(r->GammaQ, 1.8f);
}

TEST(CargasPilar, InvalidMaterialShowsTheCoreMessage) {
  prueba::PaqueteMsgPrueba msg;
  GrabadoraInstalada rec;
  EntradaCargasPilar e = CargasPilarDe(1, PosicionPilar::Centro, 4, 4, 4, 4);
  e.hormigon = 10;  // past HA-50
  try {
    CalCargasHormigon(e, CargasEdificio());
    FAIL() << "no error";
  } catch (const AppError& x) {
    EXPECT_EQ(x.number(), 9);
  }
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, "M166");
}

// Timber and steel: load factors 1.35 / 1.5, the concrete take-down's
// moments per axis, hinges.
TEST(CargasPilar, TimberAndSteelMomentsPerAxis) {
  const DatosGenerales d = CargasEdificio();
  struct Caso {
    const char* nombre;
    EntradaCargasPilar e;
    bool rotulas;
    double md1, md2, nd;
  } casos[] = {
      // The concrete take-down's arrangements with CTE DB SE's factors: one
      // side at 1.35 g + 1.5 v, the other relieving at 0.80 g. Floor 1: q =
      // 1.35 * 0.55 + 1.5 * 0.20 = 1.0425, relieving 0.44 t/m2.
      // Centre with unequal spans (the moments were 0 / 0): X, strip 5:
      // 0.3 * (1.0425 * 5 * 49 - 0.44 * 5 * 4)/12 = 0.3 * (21.284375 -
      // 0.733333) = 6.165313; Y, strip 4.5: 0.3 * (1.0425 * 4.5 * 36 - 0.44 *
      // 4.5 * 16)/12 = 0.3 * (14.07375 - 2.64) = 3.430125.
      // A = (4 + 6)(2 + 7)/4 = 22.5; carried 1.00 / 0.34: tributary (1.35 +
      // 0.51) * 22.5 = 41.85. X spans 2 / 7: M_B = w (8 + 343)/72 = 4.875 w,
      // R = 4.5 w + 4.875 w (1/2 + 1/7) = 7.633929 w, k 1.696429 (Y 4 / 6:
      // 1.291667): Nd = 41.85 * 1.696429 = 70.995536.
      {"centro", CargasPilarDe(1, PosicionPilar::Centro, 2, 7, 4, 6), false, 6.165313, 3.430125,
       70.995536},
      // The exchange case of the concrete test, roof: q = 1.35 * 0.45 + 1.5 *
      // 0.14 = 0.8175, relieving 0.36; Md1 = 0.3 * 0.8175 * 4/12 = 0.08175;
      // about Y (it was 0) strip 0.5: 0.3 * (0.40875 * 36 - 0.18 * 4)/12 =
      // 0.349875; Nd = 0.8175 * 2 * 1.583333 (spans 2 / 6) = 2.58875.
      {"borde", CargasPilarDe(0, PosicionPilar::Borde, 0, 1, 2, 6), false, 0.08175, 0.349875,
       2.58875},
      // Hand-worked corner, k = 1, the facade Sk = 0.855 at 1.35 where it
      // adds, 0.80 where it relieves (it was unfactored): strip 3.4, 1.0425 *
      // 3.4 + 1.35 * 0.855 = 4.69875 (relieving 0.44 * 3.4 + 0.8 * 0.855 =
      // 2.18), tip 0.855 * 3.4 = 2.907 (at 0.8: 2.3256):
      // Md1 = 0.3 * |4.69875 * 5.1^2/12 - 2.18/2 - 2.3256| = 0.3 * 6.768941 =
      // 2.030682; strip 3.55: 4.855125 (2.246), tip at 0.8 2.4282:
      // Md2 = 0.3 * |4.855125 * 4.6^2/12 - 2.246 * 1.1^2/2 - 2.4282 * 1.1| =
      // 0.3 * 4.531354 = 1.359406;
      // Tributary 1.86 * 12.07 + 1.35 * 0.855 * 6.95 = 22.4502 + 8.0220375 =
      // 30.4722375. The slab's factor with P = 1.35 * 0.855 = 1.15425: X, w
      // = 1.0425 + 1.15425/3.4 = 1.381985, M0 = 0.690993 + 1.15425 =
      // 1.845243, free 2.536235 + 3.524062 + 0.361812 = 6.422109 over
      // 6.060297 = 1.059702; Y, w = 1.0425 + 1.15425/3.55 = 1.367641, M0 =
      // 0.827423 + 1.269675 = 2.097098, free 2.658655 + 3.145574 + 0.455891
      // = 6.260120 over 5.804229 = 1.078545 (fixed bounds 5.722 and 5.702,
      // less): Nd = 30.4722375 * 1.078545 = 32.865667.
      {"esquina", CargasPilarDe(1, PosicionPilar::Esquina, 1, 5.1, 4.6, 1.1), false, 2.030682,
       1.359406, 32.865667},
      // Both ends hinged: no moment, the same axial force.
      {"esquina rotulada", CargasPilarDe(1, PosicionPilar::Esquina, 1, 5.1, 4.6, 1.1), true, 0, 0,
       32.865667},
  };
  for (Caso& c : casos) {
    c.e.rotula_inf = c.e.rotula_sup = c.rotulas;
    c.e.longitud = 3, c.e.Ix = c.e.Iy = 1000;
    SCOPED_TRACE(c.nombre);
    for (auto r : {CalCargasMadera(c.e, d), CalCargasAcero(c.e, d)}) {
      ASSERT_TRUE(r);
      EXPECT_FLOAT_EQ(r->GammaG, 1.35f);
      EXPECT_FLOAT_EQ(r->GammaQ, 1.5f);
      EXPECT_NEAR(r->Md1, c.md1, kTolCargas);
      EXPECT_NEAR(r->Md2, c.md2, kTolCargas);
      EXPECT_NEAR(r->Nd, c.nd, 1e-3);
    }
  }
  // One hinge alone keeps the moments.
  EntradaCargasPilar e = casos[2].e;
  e.rotula_sup = true, e.rotula_inf = false;
  EXPECT_NEAR(CalCargasMadera(e, d)->Md1, 2.030682, kTolCargas);
}

// Storey heights for buckling: distinct heights to catch a wrong index.
// The continuous slab's reaction over the tributary share, the same in the
// three take-downs. Centre, floor 1 with the roof carried (1.00 / 0.34
// t/m2): concrete 1.5 * 1.00 + 1.6 * 0.34 = 2.044, timber and steel 1.35 *
// 1.00 + 1.5 * 0.34 = 1.86 t/m2. Two spans L1, L2 under w, far supports
// free: M_B = w (L1^3 + L2^3)/(8 (L1 + L2)), R = w (L1 + L2)/2 + M_B (1/L1
// + 1/L2), k = R/(w (L1 + L2)/2); fixed far supports give less here.
TEST(CargasPilar, ContinuousSlabReactionBetweenTheSpans) {
  const DatosGenerales d = CargasEdificio();
  struct Caso {
    const char* nombre;
    double x1, x2, y1, y2, kx, ky, nd_hormigon, nd_barra;
  } casos[] = {
      // 9.00 / 4.50: M_B = w (729 + 91.125)/108 = 7.59375 w, R = 6.75 w +
      // 7.59375 w (1/9 + 1/4.5) = 9.28125 w, k = 1.375 (fixed: 7.594 w,
      // 1.125); Y 5 / 5, 5/4. A = 13.5 * 10/4 = 33.75 m2: 2.044 * 33.75 *
      // 1.375 = 94.854375; 1.86 * 33.75 * 1.375 = 86.315625.
      {"9.00 / 4.50", 9, 4.5, 5, 5, 1.375, 1.25, 94.854375, 86.315625},
      // Equal spans each way: M_B = w L^2/8, R = w L + 2 w L/8 = 1.25 w L,
      // 5/4, the two-bay slab's reaction. A = 25: 2.044 * 25 * 1.25 =
      // 63.875; 1.86 * 25 * 1.25 = 58.125.
      {"iguales", 5, 5, 5, 5, 1.25, 1.25, 63.875, 58.125},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntradaCargasPilar e = CargasPilarDe(1, PosicionPilar::Centro, c.x1, c.x2, c.y1, c.y2);
    e.longitud = 3, e.Ix = e.Iy = 1000;
    const auto h = CalCargasHormigon(e, d);
    ASSERT_TRUE(h);
    EXPECT_NEAR(h->kX, c.kx, 1e-6);
    EXPECT_NEAR(h->kY, c.ky, 1e-6);
    EXPECT_NEAR(h->Nd, c.nd_hormigon, 1e-3);
    for (auto r : {CalCargasMadera(e, d), CalCargasAcero(e, d)}) {
      ASSERT_TRUE(r);
      EXPECT_NEAR(r->kX, c.kx, 1e-6);
      EXPECT_NEAR(r->kY, c.ky, 1e-6);
      EXPECT_NEAR(r->Nd, c.nd_barra, 1e-3);
    }
  }
  // LePil(1) stepped 4.50 -> 9.00 beside LePil(0) 9.00: the reaction never
  // falls below the tributary share (2.044 A), and reaches 5/4 at 9.00.
  for (int i = 0; i <= 18; ++i) {
    const double x2 = 4.5 + 0.25 * i;
    SCOPED_TRACE(x2);
    const auto h = CalCargasHormigon(CargasPilarDe(1, PosicionPilar::Centro, 9, x2, 5, 5), d);
    ASSERT_TRUE(h);
    EXPECT_GE(h->Nd, 2.044 * (9 + x2) * 10 / 4 - 1e-3);
    EXPECT_GE(h->kX, 1.25 - 1e-6);
    if (i == 18) {
      EXPECT_NEAR(h->kX, 1.25, 1e-6);
    }
  }
}

TEST(CargasPilar, StoreyHeightsAboveAndBelow) {
  DatosGenerales d = CargasEdificio();
  d.Alturas[0] = 3.1f, d.Alturas[1] = 3.2f, d.Alturas[2] = 3.3f, d.Alturas[3] = 3.4f;
  d.Alturas[4] = 9.9f;  // not a storey of the work
  struct Caso {
    int k;
    bool sup;
    float pilar, superior, inferior;
  } casos[] = {
      {1, true, 3.2f, 3.1f, 3.3f},
      {1, false, 3.2f, 0, 3.3f},  // nothing carried above
      {0, true, 3.1f, 0, 3.2f},   // the top storey
      {2, true, 3.3f, 3.2f, 3.4f},  // k = Nplan - 1: the basement's column below
      {3, true, 3.4f, 3.3f, 0},   // k = Nplan + Nsot - 1: the lowest level
  };
  for (const Caso& c : casos) {
    EntradaCargasPilar e = CargasPilarDe(c.k, PosicionPilar::Centro, 4, 4, 4, 4);
    e.pilar_superior = c.sup;
    SCOPED_TRACE(testing::Message() << "k " << c.k << " sup " << c.sup);
    for (auto r : {CalCargasMadera(e, d), CalCargasAcero(e, d)}) {
      ASSERT_TRUE(r);
      EXPECT_EQ(r->AlturaPilar, c.pilar);
      EXPECT_EQ(r->AlturaSuperior, c.superior);
      EXPECT_EQ(r->AlturaInferior, c.inferior);
    }
  }
}

// Buckling factors through the take-down: the storeys and spans it hands on.
TEST(CargasPilar, TakeDownFeedsTheBucklingFactors) {
  const DatosGenerales d = CargasEdificio();
  // Timber edge at k = Nplan - 1 = 2: storey above 3 m and the basement's
  // 3 m below, column 3 m. X: both ends k = (1e-7 + 1/5)/(1/3 + 1/3 + 1e-7
  // + 1/5) = 0.23077 (s 0.46154, p 0.053254); braced (3 - 1.6 * 0.46154 +
  // 0.84 * 0.053254)/(3 - 0.46154 + 0.28 * 0.053254) = 2.30627/2.55337 =
  // 0.90323; unbraced sqrt((1.6 + 2.4 * 0.46154 + 1.1 * 0.053254)/(0.46154
  // + 5.5 * 0.053254)) = sqrt(2.76627/0.75444) = 1.91485 (with the
  // basement's column dropped: 0.9500 and 3.0550).
  EntradaCargasPilar e = CargasPilarDe(2, PosicionPilar::Borde, 1, 5, 4.5, 4.5);
  e.arriostrado_x = true;
  EXPECT_NEAR(*CalCargasMadera(e, d)->pandeo.BetaX, 0.90323, kTolCargas);
  e.arriostrado_x = false;
  EXPECT_NEAR(*CalCargasMadera(e, d)->pandeo.BetaX, 1.91485, kTolCargas);

  // Steel edge at k = 1 (storeys of 3 m above and below), LePil(12) 3 m,
  // column Ix 5696, Iy 2003 cm4, beams 8356 cm4:
  // etaX = (2 * 5696/3)/(3797.3 + 8356/1e7 + 8356/5) = 0.6944 at both ends:
  // braced 0.7806, unbraced 1.9305; etaY = 1335.3/(1335.3 + 2 * 8356/4.5)
  // = 0.2645: braced 0.5911, unbraced 1.1964.
  e = CargasPilarDe(1, PosicionPilar::Borde, 1, 5, 4.5, 4.5);
  e.longitud = 3, e.Ix = 5696, e.Iy = 2003, e.Ix_vigas = {8356, 8356, 8356, 8356};
  auto r = CalCargasAcero(e, d);
  EXPECT_FLOAT_EQ(r->InerciaX, 5696);
  EXPECT_FLOAT_EQ(r->InerciaY, 2003);
  EXPECT_NEAR(*r->pandeo.BetaX, 1.9305, kTolCargas);
  EXPECT_NEAR(*r->pandeo.BetaY, 1.1964, kTolCargas);
  e.arriostrado_x = e.arriostrado_y = true;
  r = CalCargasAcero(e, d);
  EXPECT_NEAR(*r->pandeo.BetaX, 0.7806, kTolCargas);
  EXPECT_NEAR(*r->pandeo.BetaY, 0.5911, kTolCargas);
  // The steel column length is the typed one, not the storey's.
  e.longitud = 0;
  EXPECT_FALSE(CalCargasAcero(e, d)->pandeo.BetaX);
}

// The storey below the ground floor counts in the buckling length (DB SE-A
// 6.3.2.5: eta2 = (Kc + K2)/(Kc + K2 + K21 + K22)). Steel column at the
// ground-floor level (k = Nplan - 1 = 4) of a work of 5 levels and 2
// basements, storeys 2.90, HEB 200 (Ix 5696, Iy 2003 cm4), IPE 300 beams
// (8356 cm4), centre, X 4.50/4.50, Y 5.00/5.00, unbraced.
// X: eta1 = eta2 = 2 * 5696/2.9/(3928.28 + 2 * 8356/4.5) = 3928.28/7642.06 =
// 0.51404 (s 1.02808, p 0.26424): beta = sqrt((1 - 0.20562 - 0.03171)/(1 -
// 0.82246 + 0.15854)) = sqrt(0.76268/0.33608) = 1.5064 (the basement's
// column dropped: eta2 0.34592, 1.3880).
// Y: eta = 1381.38/(1381.38 + 2 * 8356/5) = 0.29243 (s 0.58486, p 0.085515):
// sqrt((1 - 0.11697 - 0.01026)/(1 - 0.46789 + 0.05131)) = 1.2231 (was 1.1693).
// Timber takes the same storey below.
TEST(CargasPilar, StoreyBelowTheGroundFloorInTheBucklingLength) {
  DatosGenerales d = CargasEdificio();
  d.Nplan = 5, d.Nsot = 2;
  for (int i = 0; i <= 6; ++i) d.Alturas[i] = 2.9f;
  EntradaCargasPilar e = CargasPilarDe(4, PosicionPilar::Centro, 4.5, 4.5, 5, 5);
  e.longitud = 2.9, e.Ix = 5696, e.Iy = 2003, e.Ix_vigas = {8356, 8356, 8356, 8356};
  const auto r = CalCargasAcero(e, d);
  ASSERT_TRUE(r && r->pandeo.BetaX && r->pandeo.BetaY);
  EXPECT_FLOAT_EQ(r->AlturaInferior, 2.9f);
  EXPECT_NEAR(*r->pandeo.BetaX, 1.5064, kTolCargas);
  EXPECT_NEAR(*r->pandeo.BetaY, 1.2231, kTolCargas);
  EXPECT_FLOAT_EQ(CalCargasMadera(e, d)->AlturaInferior, 2.9f);
  // The work's lowest level (k = 6) stands on the foundation.
  e.planta = 6;
  EXPECT_FLOAT_EQ(CalCargasAcero(e, d)->AlturaInferior, 0.0f);
}

// Each floor's cantilever carries one storey's facade. EHE-08 work, intense
// control (gammaG 1.35, gammaQ 1.5), 5 levels of 3.00 m, floors 0.35 + 0.15
// + 0.10 permanent and 0.30 live, enclosure 0.285 t/m2, edge column
// LuzX1 1.50 (cantilever), LuzX2 7.00, LuzY 5.00/5.00, column above:
// q = 1.35 * 0.60 + 1.5 * 0.30 = 1.26, qY = 1.26 * 5 = 6.30; the facade on
// the cantilever's tip 3.00 * 0.285 * 5 = 4.275 t. The span loaded, the
// cantilever relieving at 1.00 g (EHE): Md1 = 0.3 * |6.30 * 49/12 - 0.60 * 5
// * 2.25/2 - 4.275 * 1.5| = 0.3 * |25.725 - 3.375 - 6.4125| = 4.78125 at
// every floor (the cantilever loaded: |3.00 * 49/12 - 7.0875 - 8.656875| =
// 3.49 smaller). The summed facade stays in the axial force: k = 3, 3
// storeys, 1.35 * 2.565 * 5 = 17.31375 t. Steel and timber relieve at 0.80
// g (CTE DB SE table 4.1): 0.3 * |25.725 - 0.48 * 5 * 1.125 - 0.8 * 4.275 *
// 1.5| = 0.3 * |25.725 - 2.7 - 5.13| = 5.3685.
TEST(CargasPilar, OneStoreysFacadePerFloor) {
  DatosGenerales d = CargasEdificio();
  d.Nplan = 5, d.Nsot = 0;
  for (int i = 0; i <= 5; ++i) {
    d.PproP[i] = 0.35f, d.ConcP[i] = 0.15f, d.StabP[i] = 0.10f, d.SobrP[i] = 0.30f;
    d.Alturas[i] = 3.0f;
  }
  d.ControlGral = 2;
  for (int k : {1, 2, 3}) {
    SCOPED_TRACE(k);
    EntradaCargasPilar e = CargasPilarDe(k, PosicionPilar::Borde, 1.5, 7, 5, 5);
    const auto c = CalCargasHormigon(e, d);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->Md1, 4.78125, kTolCargas);
    EXPECT_NEAR(c->CargaCerramiento, 1.35 * k * 0.855 * 5, 1e-4);
    e.longitud = 3, e.Ix = e.Iy = 1000;
    EXPECT_NEAR(CalCargasAcero(e, d)->Md1, 5.3685, kTolCargas);
    EXPECT_NEAR(CalCargasMadera(e, d)->Md1, 5.3685, kTolCargas);
  }
  // The roof carries no storey: no facade on its cantilever. Roof q =
  // 1.35 * 0.50 + 1.5 * (0.30 + 0.10 snow entry) = 1.275, qY = 6.375: Md1 =
  // 0.3 * (6.375 * 49/12 - 0.50 * 5 * 1.125) = 0.3 * 23.21875 = 6.965625.
  const auto c = CalCargasHormigon(CargasPilarDe(0, PosicionPilar::Borde, 1.5, 7, 5, 5), d);
  EXPECT_NEAR(c->Md1, 6.965625, kTolCargas);
}

// The facade the engineer types reaches the take-down where it is heavier
// than the building data's, per storey carried. Edge column, head at floor
// 2 (storeys 0 and 1 carried), cantilever 1.00, span 5.15, Y 4.50 / 4.50,
// intense control (1.35 / 1.5), floors 0.55 / 0.20, roof 0.45 / 0.14 t/m2;
// the building data's facade 0.285 x 3.00 = 0.855 t/m, typed 3.0 t/m.
// q = 1.35 * 0.55 + 1.5 * 0.20 = 1.0425; strip 4.50: loaded 4.69125,
// relieving 0.55 * 4.5 = 2.475; tip 3.0 * 4.5 = 13.5 (18.225 at 1.35).
//   Md1 = 0.3 * max(|4.69125 * 5.15^2/12 - (2.475/2 + 13.5)|,
//                   |2.475 * 5.15^2/12 - (4.69125/2 + 18.225)|)
//       = 0.3 * max(|10.3686 - 14.7375|, |5.47027 - 20.570625|) = 4.53011
//   Md2: strip X2/2 + X1 = 3.575, loaded 1.0425 * 3.575 + 1.35 * 3.0 =
//       7.77694, relieving 0.55 * 3.575 + 3.0 = 4.96625: 0.3 * 2.81069 *
//       4.5^2/12 = 1.42291
//   enclosure force 1.35 * (3.0 + 3.0) * 4.5 = 36.45 t; the floors (1.35 *
//       1.55 + 1.5 * 0.54) * 3.575 * 4.5 = 2.9025 * 16.0875 = 46.694 t: Nd
//       at least 83.144 t (the slab's reaction raises it).
// With the data's facade alone (typed 0, or a lighter 0.5): tip 0.855 *
// 4.5 = 3.8475 (5.194 at 1.35): Md1 = 0.3 * max(|10.3686 - 5.085|, |5.47027
// - 7.5398|) = 1.58509; enclosure force 1.35 * 1.71 * 4.5 = 10.3883.
TEST(CargasPilar, TypedFacadeHeavierThanTheBuildingData) {
  const DatosGenerales d = CargasEdificio();
  struct Caso {
    double tecleado, Md1, Md2, cerramiento, Nd_min;
  };
  for (const Caso c : {Caso{3.0, 4.53011, 1.42291, 36.45, 83.144},
                       Caso{0.0, 1.58509, 0.3 * (1.0425 * 3.575 + 1.35 * 0.855 -
                                                 0.55 * 3.575 - 0.855) * 20.25 / 12,
                            10.3883, 46.694 + 10.3883},
                       Caso{0.5, 1.58509, 0.3 * (1.0425 * 3.575 + 1.35 * 0.855 -
                                                 0.55 * 3.575 - 0.855) * 20.25 / 12,
                            10.3883, 46.694 + 10.3883}}) {
    SCOPED_TRACE(c.tecleado);
    EntradaCargasPilar e = CargasPilarDe(2, PosicionPilar::Borde, 1.0, 5.15, 4.5, 4.5);
    e.control = 3;
    e.cerramiento = c.tecleado;
    const auto r = CalCargasHormigon(e, d);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->Md1, c.Md1, 2e-4);
    EXPECT_NEAR(r->Md2, c.Md2, 2e-4);
    EXPECT_NEAR(r->CargaCerramiento, c.cerramiento, 2e-4);
    EXPECT_GE(r->Nd, c.Nd_min);
  }
  // The centre column has no facade: a typed one changes nothing.
  EntradaCargasPilar e = CargasPilarDe(2, PosicionPilar::Centro, 4.5, 4.5, 5, 5);
  const auto sin = CalCargasHormigon(e, d);
  e.cerramiento = 3.0;
  EXPECT_EQ(CalCargasHormigon(e, d)->Nd, sin->Nd);
  // Timber and steel take it alike: the tip at 1.35, relieving at 0.80 x
  // 13.5 = 10.8; strip 4.69125 / 0.8 * 2.475 = 1.98: Md1 = 0.3 *
  // max(|10.3686 - (0.99 + 10.8)|, |0.8 * 5.47027 - 20.570625|) = 0.3 *
  // 16.19441 = 4.85832.
  e = CargasPilarDe(2, PosicionPilar::Borde, 1.0, 5.15, 4.5, 4.5);
  e.cerramiento = 3.0;
  e.longitud = 3, e.Ix = e.Iy = 1000;
  EXPECT_NEAR(CalCargasAcero(e, d)->Md1, 4.85832, 2e-4);
  EXPECT_NEAR(CalCargasMadera(e, d)->Md1, 4.85832, 2e-4);
}

// Storeys of unequal height: the box shows the facade standing on the head
// floor (storey 1, 4.00 m: 0.285 x 4.00 = 1.14 t/m), and the storeys above
// stand on their own heights (storey 0, 3.00 m: 0.855 t/m). The figure the
// box shows is the building data's own, for every storey; a heavier line
// typed is that storey's, the others in proportion to their heights.
// Edge column at floor 2, Y 4.50 / 4.50: enclosure force 1.35 x S x 4.5.
//   box untouched (1.14) or 0: S = 0.855 + 1.14 = 1.995 -> 12.11963
//   typed 2.28 (twice): S = 1.71 + 2.28 = 3.99 -> 24.23925
TEST(CargasPilar, TypedFacadeOverStoreysOfUnequalHeight) {
  DatosGenerales d = CargasEdificio();
  d.Alturas[0] = 3.0f, d.Alturas[1] = 4.0f;
  const double cer = double(d.Cerramiento[7]);
  ASSERT_NEAR(cer, 0.285, 1e-6);
  for (const auto& [tecleado, fuerza] :
       {std::pair{0.0, 1.35 * cer * 7.0 * 4.5}, std::pair{double(1.14f), 1.35 * cer * 7.0 * 4.5},
        std::pair{2.28, 1.35 * 2.0 * cer * 7.0 * 4.5}}) {
    SCOPED_TRACE(tecleado);
    EntradaCargasPilar e = CargasPilarDe(2, PosicionPilar::Borde, 1.0, 5.15, 4.5, 4.5);
    e.control = 3;
    e.cerramiento = tecleado;
    const auto r = CalCargasHormigon(e, d);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->CargaCerramiento, fuerza, 2e-4);
  }
}

// Each axis in its unfavourable arrangement (EHE-08 art. 12.1 and 13.2; CTE
// DB SE 4.2.2): one side at gammaG g + gammaQ q with its facade at gammaG,
// the other relieving at the favourable factor without use load (1.00 g for
// the concrete column, 0.80 g for steel and timber), and the reverse; the
// larger governs. Intense control (gammaG 1.35, gammaQ 1.5), floors 0.55 /
// 0.20 t/m2: q = 1.35 * 0.55 + 1.5 * 0.20 = 1.0425.
// - Edge, head at floor 1, span 5.00, cantilever 1.50, Y 5.00 / 5.00,
//   facade 0.285 t/m2 over 3.20 m (Sk = 0.912 t/m): the cantilever loaded,
//   5.2125 * 1.5^2/2 = 5.8641 plus its tip 1.35 * 0.912 * 5 * 1.5 = 9.234,
//   the span relieving 0.55 * 5 * 25/12 = 5.7292: Md1 = 0.3 * |5.8641 +
//   9.234 - 5.7292| = 2.81 (one q on both sides gave 1.27).
// - The same with Y 6.00 / 4.00: about Y the strip X2/2 + X1 = 4.00 with
//   the facade at the tip running along Y: (1.0425 * 4 + 1.35 * 0.912) =
//   5.4012 over 6.00, (0.55 * 4 + 0.912) = 3.112 over 4.00: Md2 = 0.3 *
//   (5.4012 * 36 - 3.112 * 16)/12 = 3.62 (half the strip and no facade gave
//   1.69).
// - Roof centre, equal spans 4.50 / 4.50, roof 0.45 / 0.18 (q 0.8775),
//   strip 5.00: 0.3 * (0.8775 - 0.45) * 5 * 4.5^2/12 = 1.08 (it was 0).
// - Corner at level 5, floors 0.54 / 0.20 (q 1.029), facade over 2.90 m (Sk
//   0.8265), X2 5.10, Y1 4.60, no cantilevers, the facade at 1.35 (it was
//   unfactored: 2.08 / 1.83): Md1 = 0.3 * (1.029 * 2.30 + 1.35 * 0.8265) *
//   5.10^2/12 = 2.26, Md2 = 0.3 * (1.029 * 2.55 + 1.35 * 0.8265) *
//   4.60^2/12 = 1.98.
// - Timber or steel, roof centre, X 3.00 / 7.00, Y 5.00 / 5.00, roof 0.45 /
//   0.14 (q 0.8175, relieving 0.8 * 0.45 = 0.36): Md1 = 0.3 * 5 * (0.8175 *
//   49 - 0.36 * 9)/12 = 4.60 (one q on both sides 0.3 * 4.0875 * 40/12 =
//   4.09; the timber and steel take-down proposed 0); Md2 = 0.3 * 5 * 25 *
//   (0.8175 - 0.36)/12 = 1.43.
TEST(CargasPilar, UnfavourableArrangementOfEachSide) {
  DatosGenerales d = CargasEdificio();
  d.Nplan = 6, d.Nsot = 0;
  d.ControlGral = 2;
  for (int i = 1; i <= 6; ++i)
    d.PproP[i] = 0.55f, d.ConcP[i] = 0.0f, d.StabP[i] = 0.0f, d.SobrP[i] = 0.20f;
  d.PproP[0] = 0.45f, d.ConcP[0] = 0.0f, d.StabP[0] = 0.0f, d.SobrP[0] = 0.18f;
  for (int i = 0; i <= 6; ++i) d.Alturas[i] = 3.2f;
  struct Caso {
    const char* nombre;
    EntradaCargasPilar e;
    double md1, md2;
  } casos[] = {
      {"borde", CargasPilarDe(1, PosicionPilar::Borde, 1.5, 5, 5, 5), 2.81, 1.43},
      {"borde 6/4", CargasPilarDe(1, PosicionPilar::Borde, 1.5, 5, 6, 4), 2.81, 3.62},
      {"cubierta centro", CargasPilarDe(0, PosicionPilar::Centro, 4.5, 4.5, 5, 5), 1.08, 1.20},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto r = CalCargasHormigon(c.e, d);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->Md1, c.md1, 0.02);
    EXPECT_NEAR(r->Md2, c.md2, 0.02);
  }
  DatosGenerales esquina = d;
  for (int i = 1; i <= 6; ++i) esquina.PproP[i] = 0.54f;
  for (int i = 0; i <= 6; ++i) esquina.Alturas[i] = 2.9f;
  const auto r = CalCargasHormigon(CargasPilarDe(5, PosicionPilar::Esquina, 0, 5.1, 4.6, 0), esquina);
  ASSERT_TRUE(r);
  EXPECT_NEAR(r->Md1, 2.26, 0.02);
  EXPECT_NEAR(r->Md2, 1.98, 0.02);

  DatosGenerales techo = CargasEdificio();
  EntradaCargasPilar e = CargasPilarDe(0, PosicionPilar::Centro, 3, 7, 5, 5);
  e.longitud = 3, e.Ix = e.Iy = 1000;
  for (auto m : {CalCargasMadera(e, techo), CalCargasAcero(e, techo)}) {
    ASSERT_TRUE(m);
    EXPECT_NEAR(m->Md1, 4.60, 0.02);
    EXPECT_NEAR(m->Md2, 1.43, 0.02);
  }
}

// The columns' own weight: gammaG x weight per metre x the storeys carried,
// this column's included. The hand building (storeys 3.00 m), concrete
// normal control (gammaG 1.5), 0.30 x 0.30 at 2.5 t/m3 = 0.225 t/m: centre
// at k = 2 with the column above, storeys 0..2: 1.5 * 0.225 * 9 = 3.0375 t
// on top of the floors' load; without the column above only its own
// storey: 1.5 * 0.225 * 3 = 1.0125 t. Steel (gammaG 1.35), HEB 200 at 78.1
// cm2 * 7.85 = 0.061309 t/m, k = 1: 1.35 * 0.061309 * 6 = 0.49660 t.
TEST(CargasPilar, ColumnsOwnWeight) {
  const DatosGenerales d = CargasEdificio();
  EntradaCargasPilar e = CargasPilarDe(2, PosicionPilar::Centro, 4.5, 4.5, 5, 5);
  const float sin_peso = CalCargasHormigon(e, d)->Nd;
  e.peso_pilar = 0.225;
  auto c = CalCargasHormigon(e, d);
  EXPECT_NEAR(c->PesoPilar, 3.0375, 1e-5);
  EXPECT_NEAR(c->Nd, sin_peso + 3.0375, 1e-4);
  e.pilar_superior = false;
  EXPECT_NEAR(CalCargasHormigon(e, d)->PesoPilar, 1.0125, 1e-5);
  // The column's own storey takes the length typed in the window: 4.00 m
  // beside the 3.00 m storeys above, 1.5 * 0.225 * (3 + 3 + 4) = 3.375 t.
  e.pilar_superior = true;
  e.longitud = 4.0;
  EXPECT_NEAR(CalCargasHormigon(e, d)->PesoPilar, 3.375, 1e-5);
  EntradaCargasPilar s = CargasPilarDe(1, PosicionPilar::Centro, 4.5, 4.5, 5, 5);
  s.longitud = 3, s.Ix = 5696, s.Iy = 2003, s.peso_pilar = 78.1 * 7.85e-4;
  EXPECT_NEAR(CalCargasAcero(s, d)->PesoPilar, 0.49660, 1e-5);
  EXPECT_NEAR(CalCargasMadera(s, d)->PesoPilar, 0.49660, 1e-5);
}

TEST(CargasPilar, LevelOutsideTheWorkGivesNoResult) {
  DatosGenerales d = CargasEdificio();
  for (int k : {-1, 4, 30}) {  // 4 = Nplan + Nsot: the lowest level has no column below
    EntradaCargasPilar e = CargasPilarDe(k, PosicionPilar::Centro, 4, 4, 4, 4);
    EXPECT_FALSE(CalCargasHormigon(e, d)) << k;
    EXPECT_FALSE(CalCargasMadera(e, d)) << k;
    EXPECT_FALSE(CalCargasAcero(e, d)) << k;
  }
  d.Nplan = 0, d.Nsot = 0;  // a work without storeys
  EXPECT_FALSE(CalCargasHormigon(CargasPilarDe(0, PosicionPilar::Centro, 4, 4, 4, 4), d));
  d.Nplan = 25, d.Nsot = 0;  // damaged counts beyond the arrays
  EXPECT_FALSE(CalCargasMadera(CargasPilarDe(21, PosicionPilar::Centro, 4, 4, 4, 4), d));
}

bool CargasFinito(float v) { return std::isfinite(v); }

// Every float of a result finite; each factor empty, the mechanism mark
// with its flag, or a finite positive value.
void CargasEsperaFinito(const CargasPilar& c) {
  for (float v : {c.CargaPerm, c.CargaVar, c.CargaPermPlanta, c.CargaVarPlanta, c.LuzX1, c.LuzX2,
                  c.LuzY1, c.LuzY2, c.CargaCerramiento, c.Md1, c.Md2, c.Nd, c.Fcd, c.Fyd,
                  c.AlturaPilar, c.AlturaSuperior, c.AlturaInferior, c.InerciaX, c.InerciaY})
    EXPECT_TRUE(CargasFinito(v));
  for (auto [beta, mec] : {std::pair{c.pandeo.BetaX, c.pandeo.mecanismo_x},
                           std::pair{c.pandeo.BetaY, c.pandeo.mecanismo_y}}) {
    if (!beta) continue;
    EXPECT_TRUE(CargasFinito(*beta) && *beta > 0);
    EXPECT_EQ(mec, *beta == kBetaMecanismo);
  }
}

// Odd values in every span box, storey height and section: finite results,
// 9999 or no value; never inf or NaN.
TEST(CargasPilar, NoNaNSweep) {
  DatosGenerales d = CargasEdificio();
  const double valores[] = {-4.5, -1e-9, 0, 1e-9, 0.5, 4.5, 1e4};
  const float alturas[] = {-3, 0, 3};
  for (int p = 0; p < 3; ++p)
    for (int caja = 0; caja < 13; ++caja)
      for (double v : valores)
        for (float h : alturas)
          for (int k : {0, 1, 2, 3}) {
            EntradaCargasPilar e = CargasPilarDe(k, static_cast<PosicionPilar>(p), 1, 5, 4.5, 3);
            if (caja < 12) e.le_pil[caja] = v; else e.longitud = v;
            e.Ix = v, e.Iy = 2003, e.Ix_vigas = {v, 0, 8356, v};
            e.rotula_sup = caja % 2, e.rotula_inf = caja % 3 == 0;
            e.arriostrado_x = k % 2, e.arriostrado_y = v > 1;
            d.Alturas[k] = h;
            for (auto r : {CalCargasHormigon(e, d), CalCargasMadera(e, d), CalCargasAcero(e, d)}) {
              ASSERT_TRUE(r);
              CargasEsperaFinito(*r);
            }
            d.Alturas[k] = 3;
          }
}

TEST(CargasPilar, ResultBeyondSinglePrecisionRaisesOverflow) {
  // The X moment of an edge column, 0.3 * qY * (1e30)^2/12, is no single.
  EntradaCargasPilar e = CargasPilarDe(1, PosicionPilar::Borde, 1, 1e30, 4, 4);
  for (auto f : {&CalCargasHormigon, &CalCargasMadera, &CalCargasAcero}) {
    try {
      f(e, CargasEdificio());
      FAIL() << "no error";
    } catch (const AppError& x) {
      EXPECT_EQ(x.number(), err::Overflow);
    }
  }
}

// The existing column's take-down: the panel's load factors given, no
// material resolved.
EntradaCargasPilar CargasRh(int k, PosicionPilar p, double x1, double x2, double y1, double y2) {
  EntradaCargasPilar e = CargasPilarDe(k, p, x1, x2, y1, y2);
  e.factores_dados = EntradaCargasPilar::FactoresDados{1.3311f, 1.479f};
  // Grade, steel and control not read: an index off every list passes.
  e.hormigon = e.acero = e.control = 99;
  return e;
}

TEST(CargasPilarRh, HandWorkedEdgeColumn) {
  // Roof 0.30 / 0.15 / live 0.10 / snow 0.05, floors 0.30 / 0.15 / live
  // 0.20 / partitions 0.10, storeys 3.00 m, enclosure 0.285 t/m2; k = 2,
  // column above, edge: LX1 = LePil(9) 1.00, LX2 = LePil(8) 5.15,
  // LY1 = LePil(11) = LY2 = LePil(10) = 4.50; gammaG 1.3311, gammaQ 1.479.
  //   CargaPerm = 0.45 + 2 * 0.55 = 1.55; CargaVar = 0.15 + 2 * 0.20 = 0.55
  //   q = 1.3311 * 0.55 + 1.479 * 0.20 = 1.02791
  //   S = (3 + 3) * 0.285 = 1.71 t/m; A = (5.15/2 + 1) * 9/2 = 16.0875 m2
  //   CargaCerramiento = 1.3311 * 1.71 * 4.5 = 10.2428 t
  //   qY = 4.6256; the cantilever carries storey 1's facade alone, 0.855 *
  //   4.5 = 3.8475 t. The span loaded, the cantilever relieving at 1.00 g
  //   (0.55 * 4.5 = 2.475 t/m) with its facade: Md1 = 0.3 |4.6256 *
  //   5.15^2/12 - 2.475/2 - 3.8475| = 0.3 |10.2235 - 1.2375 - 3.8475| =
  //   1.5415 (0.8368 with one q on both sides). About Y, strip 5.15/2 + 1 =
  //   3.575 with storey 1's facade: 1.02791 * 3.575 + 1.3311 * 0.855 =
  //   4.81285 loaded, 0.55 * 3.575 + 0.855 = 2.82125 relieving: Md2 = 0.3 *
  //   (4.81285 - 2.82125) * 4.5^2/12 = 1.0082 (0 with one q)
  //   tributary 16.0875 * (1.3311 * 1.55 + 1.479 * 0.55) + 10.2428 =
  //   56.521 t; the Y spans 4.50 / 4.50 take the two-bay slab's reaction,
  //   5/4 (kX: M0 = 1.02791/2 + 1.3311 * 0.855 = 1.652043, free 5.133636
  //   over 4.812851 = 1.066652, less): Nd = 56.521 * 1.25 = 70.651 t
  DatosGenerales d = CargasEdificio();
  d.StabP[0] = 0.05f;
  const EntradaCargasPilar e = CargasRh(2, PosicionPilar::Borde, 1.0, 5.15, 4.5, 4.5);
  const std::optional<CargasPilar> c = CalCargasHormigon(e, d);
  ASSERT_TRUE(c);
  EXPECT_NEAR(c->CargaPerm, 1.55, kTolCargas);
  EXPECT_NEAR(c->CargaVar, 0.55, kTolCargas);
  EXPECT_NEAR(c->CargaCerramiento, 10.243, 1e-3);
  EXPECT_NEAR(c->Md1, 1.5415, 5e-4);
  EXPECT_NEAR(c->Md2, 1.0082, 5e-4);
  EXPECT_NEAR(c->Nd, 70.651, 1e-3);
  EXPECT_NEAR(c->kX, 1.066652, 1e-5);
  EXPECT_NEAR(c->kY, 1.25, 1e-6);
  EXPECT_EQ(c->GammaG, 1.3311f);
  EXPECT_EQ(c->GammaQ, 1.479f);
  // No material was resolved.
  EXPECT_EQ(c->Fcd, 0.0f);
  EXPECT_EQ(c->Fyd, 0.0f);
}

TEST(CargasPilarRh, OwnCases) {
  DatosGenerales d = CargasEdificio();
  d.StabP[0] = 0.05f;
  d.Nsot = 2;
  const double gG = 1.3311f, gQ = 1.479f;
  // Top storey, centre 4/6 x 5/5: the roof alone, snow variable: q = gG *
  // 0.45 + gQ * 0.15; A = 25; X spans 4 / 6: M_B = w (64 + 216)/80 = 3.5 w,
  // R = 5 w + 3.5 w (1/4 + 1/6) = 6.458333 w, k = 1.291667 (Y equal, 1.25):
  // Nd = 25 q * 1.291667; the 6 m span loaded, the 4 m one
  // relieving at 1.00 * 0.45: Md1 = 0.3 * 5 * (36 q - 16 * 0.45)/12; equal
  // Y spans, one loaded: Md2 = 0.3 * 5 * 25 (q - 0.45)/12.
  {
    EntradaCargasPilar e = CargasRh(0, PosicionPilar::Centro, 4, 6, 5, 5);
    const auto c = CalCargasHormigon(e, d);
    ASSERT_TRUE(c);
    const double q = gG * 0.45 + gQ * 0.15;
    EXPECT_NEAR(c->Nd, 25 * q * 6.458333333 / 5, 1e-4);
    EXPECT_NEAR(c->Md1, 0.3 * 5 * (36 * q - 16 * 0.45) / 12, 1e-4);
    EXPECT_NEAR(c->Md2, 0.3 * 5 * 25 * (q - 0.45) / 12, 1e-4);
    EXPECT_EQ(c->CargaCerramiento, 0.0f);  // centre: no enclosure
  }
  // ChPilSup unticked at k = 2: floor 2 alone, equal spans each way (5/4):
  // Nd = 1.25 * 25 (gG 0.55 + gQ 0.20).
  {
    EntradaCargasPilar e = CargasRh(2, PosicionPilar::Centro, 5, 5, 5, 5);
    e.pilar_superior = false;
    const auto c = CalCargasHormigon(e, d);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->Nd, 1.25 * 25 * (gG * 0.55 + gQ * 0.20), 1e-4);
    // Equal centre spans, one loaded, one relieving at 1.00 g.
    const double m = 0.3 * 5 * 25 * (gG * 0.55 + gQ * 0.20 - 0.55) / 12;
    EXPECT_NEAR(c->Md1, m, 1e-4);
    EXPECT_NEAR(c->Md2, m, 1e-4);
  }
  // k = Nplan = 3 (first basement storey) takes floor 3 from the floor
  // arrays; k = Nplan + 1 = 4 (second) from basement 1: 0.65 / 0.50. Edge
  // column, zero cantilever: S sums storeys 0..2 only (< Nplan) = 2.565.
  for (int k : {3, 4}) {
    EntradaCargasPilar e = CargasRh(k, PosicionPilar::Borde, 0, 5, 4, 4);
    e.pilar_superior = false;
    const auto c = CalCargasHormigon(e, d);
    ASSERT_TRUE(c);
    const double P = k == 3 ? 0.55 : 0.65, V = k == 3 ? 0.20 : 0.50;
    EXPECT_NEAR(c->CargaPermPlanta, P, kTolCargas);
    EXPECT_NEAR(c->CargaVarPlanta, V, kTolCargas);
    const double S = 3 * 3.0 * 0.285;
    EXPECT_NEAR(c->CargaCerramiento, gG * S * 4, 1e-4);
    // A = 2.5 * 8/2 = 10; no cantilever, kX 1; Y spans 4 / 4, 5/4.
    EXPECT_NEAR(c->Nd, 1.25 * (10 * (gG * P + gQ * V) + gG * S * 4), 1e-3);
  }
  // Each moment keeps its direction: centre 5/5 x 4/6, strips 5: X equal
  // spans 0.3 * 5 * 25 (q - 0.55)/12, Y 0.3 * 5 * (36 q - 16 * 0.55)/12.
  {
    EntradaCargasPilar e = CargasRh(1, PosicionPilar::Centro, 5, 5, 4, 6);
    const auto c = CalCargasHormigon(e, d);
    ASSERT_TRUE(c);
    const double q = gG * 0.55 + gQ * 0.20;
    EXPECT_NEAR(c->Md1, 0.3 * 5 * 25 * (q - 0.55) / 12, 1e-4);
    EXPECT_NEAR(c->Md2, 0.3 * 5 * (36 * q - 16 * 0.55) / 12, 1e-4);
  }
}

}  // namespace
}  // namespace zv
