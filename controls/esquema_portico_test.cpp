// The plan scheme's pass: loads by tributary widths recomputed by hand from
// the rule of each row (the arithmetic in each case's comment), the choice
// corrections, the values handed to the beam elevation and the drawing's
// switches.
#include "controls/esquema_portico.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/globales.h"

namespace zv {
namespace {

// q 0.8 t/m2 (0.5 permanent + 0.3 variable) and an enclosure of 800 kg/m.
EntradaEsquemaPortico EsquemaBase() {
  EntradaEsquemaPortico e;
  e.carga_perm = 0.5;
  e.carga_var = 0.3;
  e.cerramiento = 800;
  return e;
}

TEST(EsquemaPortico, DefaultsGiveTheEdgeBeamOfAContinuingSlab) {
  // ">3", ">2", optViga(0): column 1, row 1, m = 3. v = 1, L1 = L2 = L3 =
  // 5, q = w = 0.8: M = 0.8*1/2 + 0.8*1 = 1.2. The slab's share 0.8*(2.5 -
  // 5/12) = 1.66667 (its statics give 0.40 q L = 1.6). The strip's moment
  // by the three-moment equation, no load, the slab going on (support 3
  // fixed, the worse bound): 5 M + 20 M1 + 5 M2 = 0, 5 M1 + 17.5 M2 = 0:
  // M2 = M/13, M1 = -3.5 M/13; line 1 (M - M1)/5 = 16.5/65 M = 0.304615
  // (support 3 free: 19/75 M = 0.304). K = 0.8 + 0.8 + 1.66667 + 0.304615
  // = 3.57128 (the old V = 0.8*5/12 + 1.2/15 took the strip's M/15 off:
  // 3.18667); G = 0.8*(2.5 + 1)*(3.57128 - 0.8)/2.8 = 2.77128.
  const ResultadoEsquemaPortico s = ActualizaEsquema(EsquemaBase());
  ASSERT_TRUE(s.completo && s.cargas);
  EXPECT_EQ(s.opcion, 0);
  EXPECT_EQ(s.n, 4);
  EXPECT_EQ(s.m, 3);
  EXPECT_NEAR(s.K, 3.57128, 1e-5);
  EXPECT_NEAR(s.G, 2.77128, 1e-5);
  // The left cantilever of 1.10 m is drawn and the first span's left end
  // is a cantilever; the portal continues on the right (no cantilever).
  EXPECT_TRUE(s.vuelo_izq && s.vuelo_vert);
  EXPECT_FALSE(s.vuelo_der);
  EXPECT_TRUE(s.portico_continua);
  EXPECT_EQ(s.ChVigIzq, 2);
  EXPECT_EQ(s.ChVigDer, 1);
  EXPECT_EQ(s.TxCota0, "1.10");
  EXPECT_EQ(s.TxCota1, "6.00");
  EXPECT_EQ(s.TxCota4, "1.10");
  EXPECT_EQ(s.panel_derecho_x, 3885);
  EXPECT_EQ(s.panel_inferior_y, 2490);
  EXPECT_EQ(s.borde_forjado_x, 555);
}

TEST(EsquemaPortico, LoadsOfEachRowBySlabSpans) {
  // v = 1, L1 = L2 = L3 = 5, q = w = 0.8, M = 1.2.
  struct Caso {
    int opcion, lista_forjado;
    double K, G;
  };
  const Caso casos[] = {
      // row 1, m 1: K = 2 + 0.8 + 0.8 + 1.2/5 = 3.84; G = 0.8*(2.5 + 1 + 1/10) = 2.88
      {0, 2, 3.84, 2.88},
      // row 2, m 1: K = 2 - 0.24 + 0.8 = 2.56; G = 0.8*(2.5 - 0.1) = 1.92
      {3, 2, 2.56, 1.92},
      // row 3, m 2: the share 2 - 0.33333 = 1.66667 (the statics 3/8 q L =
      // 1.5); the strip's moment, no load: 5 M + 20 M1 = 0, M1 = -M/4, line 3
      // -M1/5 = M/20 = 0.06 (the old rule none). K = 1.66667 + 0.06 + 0.8 =
      // 2.52667 (2.46667); G = 0.8*2.5*1.72667/2 = 1.72667
      {6, 1, 2.52667, 1.72667},
      // row 3, m 3: the shares 0.8*10/2 = 4 against three spans' 1.10 q L =
      // 0.8*5.5 = 4.4 (support 3 fixed: 4.81 q); the strip's moment, support
      // 3 fixed (M2 = M/13, M1 = -3.5 M/13, M3 = -M2/2): line 3 (M2 - M1)/5 +
      // (M2 - M3)/5 = 6/65 M = 0.110769 (free: 6/75 M = 0.096). K = 4.4 +
      // 0.110769 = 4.51077 (4); G = 0.8*10/2*4.51077/4 = 4.51077 (4)
      {6, 0, 4.51077, 4.51077},
      // row 2, m 2: the two-span interior reaction 0.8*(5 + 3.125*(2/5)) =
      // 5.0 (10/8 q L; the q L/12 shares gave 4.66667) + 0.08 = 5.08;
      // G = 0.8*5*K/(0.8*5) = 5.08
      {3, 1, 5.08, 5.08},
  };
  for (const Caso& c : casos) {
    EntradaEsquemaPortico e = EsquemaBase();
    e.opcion = c.opcion;
    e.lista_forjado = c.lista_forjado;
    const ResultadoEsquemaPortico s = ActualizaEsquema(e);
    ASSERT_TRUE(s.cargas) << c.opcion;
    EXPECT_NEAR(s.K, c.K, 1e-5) << c.opcion << " m " << 3 - c.lista_forjado;
    EXPECT_NEAR(s.G, c.G, 1e-5) << c.opcion << " m " << 3 - c.lista_forjado;
  }
}

// The inner line of a two-span slab of 6.00 and 2.00 (v 1, q = w = 0.8, M =
// 1.2): M_B = (216 + 8)/64 = 3.5 q, the interior reaction q·(4 + 3.5·(1/6 +
// 1/2)) = 0.8·6.33333 = 5.06667, + M/(3·6) = 0.06667: K = 5.13333 (the q L/12
// shares gave 0.8·4.66667 + 0.06667 = 3.8); G = 0.8·4·K/(0.8·4) = K.
TEST(EsquemaPortico, InnerLineOfTwoUnequalSlabSpans) {
  EntradaEsquemaPortico e = EsquemaBase();
  e.opcion = 3;
  e.lista_forjado = 1;
  e.cot_vert[1] = "6";
  e.cot_vert[2] = "2";
  const ResultadoEsquemaPortico s = ActualizaEsquema(e);
  ASSERT_TRUE(s.cargas);
  EXPECT_EQ(s.m, 2);
  EXPECT_NEAR(s.K, 5.13333, 1e-5);
  EXPECT_NEAR(s.G, 5.13333, 1e-5);
}

TEST(EsquemaPortico, EnclosureDifferentFromTheAreaLoad) {
  // q 0.6, w 1.0 t/m, L1 5, L2 4, row 2, m 2: M = 0.6*0.5 + 1.0*1 = 1.3;
  // the two-span interior reaction: M_B = (125 + 64)/72 = 2.625 q,
  // 0.6*(4.5 + 2.625*(1/5 + 1/4)) = 3.40875, + 1.3/15: K = 3.49542 (the
  // q L/12 shares gave 3.23667); G = 1.0*4.5*K/(0.6*4.5) = 5.82569.
  EntradaEsquemaPortico e;
  e.carga_perm = 0.6;
  e.cerramiento = 1000;
  e.cot_vert = {"1", "5", "4", "5"};
  e.opcion = 4;
  e.lista_forjado = 1;
  const ResultadoEsquemaPortico s = ActualizaEsquema(e);
  EXPECT_NEAR(s.K, 3.49542, 1e-5);
  EXPECT_NEAR(s.G, 5.82569, 1e-5);
}

TEST(EsquemaPortico, ImpossibleChoicesMoveToTheNearestBeam) {
  struct Caso {
    int opcion, lista_portico, lista_forjado, esperada;
  };
  const Caso casos[] = {
      {2, 2, 0, 1},  // "2" spans, column 3 -> column 2
      {7, 0, 2, 4},  // "1" slab span, row 3 -> row 2
      {8, 3, 2, 3},  // "1" and "1", column 3 row 3 -> column 1 row 2
      {4, 0, 0, 4},  // possible: unchanged
  };
  for (const Caso& c : casos) {
    EntradaEsquemaPortico e = EsquemaBase();
    e.opcion = c.opcion;
    e.lista_portico = c.lista_portico;
    e.lista_forjado = c.lista_forjado;
    const ResultadoEsquemaPortico s = ActualizaEsquema(e);
    EXPECT_EQ(s.opcion, c.esperada) << c.opcion;
    EXPECT_EQ(s.columna, ColumnaOpcionViga(c.esperada));
    EXPECT_EQ(s.fila, FilaOpcionViga(c.esperada));
    // One more pass on the corrected choice changes nothing.
    e.opcion = s.opcion;
    const ResultadoEsquemaPortico t = ActualizaEsquema(e);
    EXPECT_EQ(t.opcion, s.opcion);
    EXPECT_EQ(t.K, s.K);
    EXPECT_EQ(t.TxCota1, s.TxCota1);
  }
}

TEST(EsquemaPortico, EndBoxesFollowTheSpanCountAndTheCantilevers) {
  EntradaEsquemaPortico e = EsquemaBase();
  // ">3": never a right cantilever, whatever its box holds.
  for (int k = 0; k < 3; ++k) {
    e.opcion = k;
    const ResultadoEsquemaPortico s = ActualizaEsquema(e);
    EXPECT_EQ(s.ChVigDer, 1) << k;
    EXPECT_FALSE(s.vuelo_der);
    EXPECT_EQ(s.TxCota0, "1.10");  // always the cantilever texts
    EXPECT_EQ(s.TxCota4, "1.10");
  }
  // "3" spans, column 3: the right end is a cantilever or free.
  e.lista_portico = 1;
  e.opcion = 2;
  EXPECT_EQ(ActualizaEsquema(e).ChVigDer, 2);
  EXPECT_TRUE(ActualizaEsquema(e).vuelo_der);
  EXPECT_EQ(ActualizaEsquema(e).panel_derecho_x, 3405);
  e.cot_hz[5] = "0";
  EXPECT_EQ(ActualizaEsquema(e).ChVigDer, 0);
  // Column 1 without a left cantilever: free; "1" span: both ends follow.
  e.cot_hz[0] = "";
  e.opcion = 0;
  EXPECT_EQ(ActualizaEsquema(e).ChVigIzq, 0);
  EXPECT_EQ(ActualizaEsquema(e).borde_forjado_x, 840);
  e.lista_portico = 3;
  e.cot_hz[5] = "1,5";
  const ResultadoEsquemaPortico s = ActualizaEsquema(e);
  EXPECT_EQ(s.ChVigIzq, 0);
  EXPECT_EQ(s.ChVigDer, 2);
}

TEST(EsquemaPortico, SlabSpansHandedToTheElevationAsPlainNumbers) {
  const std::string sep = SepDecimal;
  SepDecimal = ",";
  EntradaEsquemaPortico e = EsquemaBase();
  e.cot_vert = {"1.00", "5.00", "4.5", "6"};
  e.opcion = 4;  // row 2: vert(1) above, vert(2) below
  ResultadoEsquemaPortico s = ActualizaEsquema(e);
  EXPECT_EQ(s.TxCota5, "5");
  EXPECT_EQ(s.TxCota6, "4,5");
  EXPECT_EQ(s.TxCota1, "6.00");
  SepDecimal = sep;
}

TEST(EsquemaPortico, LastSlabSpanAndStripReachOnlyWhereTheSlabCarriesThem) {
  for (int k = 0; k < 9; ++k)
    for (int lista = 0; lista < 3; ++lista) {
      EntradaEsquemaPortico e = EsquemaBase();
      e.opcion = k;
      e.lista_forjado = lista;
      const ResultadoEsquemaPortico a = ActualizaEsquema(e);
      e.cot_vert[3] = "7";
      const ResultadoEsquemaPortico b = ActualizaEsquema(e);
      // L3 belongs to a slab of three spans or more: row 3 always takes it,
      // rows 1 and 2 where its statics govern; any other slab ignores it.
      if (a.m < 3) {
        EXPECT_EQ(a.K, b.K) << k << " " << lista;
      } else if (a.fila == 3) {
        EXPECT_NE(a.K, b.K) << k << " " << lista;
      }
      // A wider strip loads every line more, except the far line of a
      // one-span slab, which its moment relieves by M/L1.
      e.cot_vert[0] = "2";
      const ResultadoEsquemaPortico c = ActualizaEsquema(e);
      if (a.fila == 2 && a.m == 1) {
        EXPECT_LT(c.K, b.K) << k << " " << lista;
      } else {
        EXPECT_GE(c.K, b.K) << k << " " << lista;
      }
    }
}

// The lines of a continuous slab against its statics, no strip (v 0, M 0),
// q = w = 0.8; the spans' three-moment arithmetic as in the core's tests:
//  Three equal 5.00. Ends simple: M1 = M2 = 0.1 q L2, R 0.40 and 1.10 q L.
//  Support 3 fixed (the slab going on): R1 5.673077 q, R2 4.807692 q.
//  Row 1: share 0.8*(2.5 - 5/12) = 1.66667 above 0.8*2.0 = 1.6 (the
//  share stays) + w = 2.46667. Row 2: shares 0.8*(2.5 + 5/12 + 2.5) =
//  4.33333 below 0.8*5.673077 = 4.53846 (1.135 q L, as four equal spans or
//  more give; three alone 1.10 q L = 4.4). Row 3: shares 0.8*5 = 4 below
//  0.8*5.5 = 4.4. Two spans: row 2 0.8*6.25 = 5.0, row 3 the share 0.8*(2.5
//  - 5/12) + 0.8 = 2.46667 above 3/8 q L.
//  6.00 / 2.00 / 4.00. Ends simple: 16 M1 + 2 M2 = 56, 2 M1 + 12 M2 = 18:
//  M1 = 3.382979, M2 = 0.936170, R0 2.436170, R1 5.787234, R2 2.010638.
//  Support 3 fixed: 2 M1 + 10 M2 = 10: M1 = 3.461538, M2 = 0.307692, R0
//  2.423077, R1 6.153846, R2 1.038462. Row 1: the share 0.8*(3 - 0.5) = 2.0
//  above 0.8*2.436170 = 1.94894, + w = 2.8. Row 2: shares 0.8*(3 + 0.5 + 1)
//  = 3.6 far below 0.8*6.153846 = 4.92308. Row 3: shares 0.8*3 = 2.4 above
//  0.8*2.010638 (the short span between carries less). Two spans 6.00 /
//  2.00: row 2 0.8*6.33333 = 5.06667 (shares 0.8*4.66667 = 3.73333); row 3
//  the share 0.8*(1 - 1/6) + 0.8 = 1.46667 (the statics lift it: q L2/2 -
//  M_B/L2 = 1 - 1.75 < 0); row 1 the share 2.0 + 0.8 = 2.8 above 0.8*2.41667.
//  4.00 / 4.00 / 8.00, ends simple: 16 M1 + 4 M2 = 32, 4 M1 + 24 M2 = 144:
//  M2 = 5.913043, M1 = 0.521739, R0 = 2 - 0.521739/4 = 1.869565 = 0.467 q
//  L1 (support 3 fixed: 1.736842). Row 1: 0.8*1.869565 = 1.49565 above the
//  share 0.8*(2 - 1/3) = 1.33333: K = 1.49565 + 0.8 = 2.29565. G: w (L1/2)
//  (K - w)/(q L1/2) = 0.8*2*1.49565/1.6 = 1.49565.
TEST(EsquemaPortico, ContinuousSlabLinesTakeAtLeastTheirStatics) {
  struct Caso {
    const char* vanos[3];
    int opcion, lista_forjado;
    double K, G;
  };
  const Caso casos[] = {
      {{"5", "5", "5"}, 0, 0, 2.46667, 1.66667},
      {{"5", "5", "5"}, 3, 0, 4.53846, 4.53846},
      {{"5", "5", "5"}, 6, 0, 4.4, 4.4},
      {{"5", "5", "5"}, 3, 1, 5.0, 5.0},
      {{"5", "5", "5"}, 6, 1, 2.46667, 1.66667},
      {{"6", "2", "4"}, 0, 0, 2.8, 0.8 * 3 * 2.0 / 2.4},
      {{"6", "2", "4"}, 3, 0, 4.92308, 4.92308},
      {{"6", "2", "4"}, 6, 0, 2.4, 2.4},
      {{"6", "2", "4"}, 0, 1, 2.8, 0.8 * 3 * 2.0 / 2.4},
      {{"6", "2", "4"}, 3, 1, 5.06667, 5.06667},
      {{"6", "2", "4"}, 6, 1, 1.46667, 0.66667},
      {{"4", "4", "8"}, 0, 0, 2.29565, 1.49565},
  };
  for (const Caso& c : casos) {
    EntradaEsquemaPortico e = EsquemaBase();
    e.cot_vert = {"0", c.vanos[0], c.vanos[1], c.vanos[2]};
    e.opcion = c.opcion;
    e.lista_forjado = c.lista_forjado;
    const ResultadoEsquemaPortico s = ActualizaEsquema(e);
    SCOPED_TRACE(std::string(c.vanos[0]) + "/" + c.vanos[1] + "/" + c.vanos[2] + " row " +
                 std::to_string(s.fila) + " m " + std::to_string(s.m));
    ASSERT_TRUE(s.cargas);
    EXPECT_NEAR(s.K, c.K, 1e-5);
    EXPECT_NEAR(s.G, c.G, 1e-5);
  }
}

// Support reactions of a continuous beam by the slope-deflection method
// (the joints' rotations; each span's fixed-end moments q L2/12 and
// stiffnesses 4/L, 2/L), a method apart from the three-moment equation the
// scheme uses: spans L, load q, the moment M0 of a cantilever beyond the
// first support, the last support fixed or free.
std::vector<double> ReaccionesPendienteFlecha(const std::vector<double>& L, double q, double M0,
                                              bool fijo) {
  const size_t n = L.size(), N = fijo ? n : n + 1;
  std::vector<std::vector<double>> A(N, std::vector<double>(N + 1, 0.0));
  const auto suma = [&](size_t i, size_t j, double x) {
    if (i < N && j < N) A[i][j] += x;
  };
  for (size_t i = 0; i < n; ++i) {
    suma(i, i, 4 / L[i]);
    suma(i + 1, i + 1, 4 / L[i]);
    suma(i, i + 1, 2 / L[i]);
    suma(i + 1, i, 2 / L[i]);
    if (i < N) A[i][N] -= q * L[i] * L[i] / 12;
    if (i + 1 < N) A[i + 1][N] += q * L[i] * L[i] / 12;
  }
  A[0][N] += M0;
  for (size_t i = 0; i < N; ++i)
    for (size_t r = 0; r < N; ++r)
      if (r != i) {
        const double f = A[r][i] / A[i][i];
        for (size_t j = i; j <= N; ++j) A[r][j] -= f * A[i][j];
      }
  std::vector<double> giro(n + 1, 0.0), R(n + 1, 0.0);
  for (size_t i = 0; i < N; ++i) giro[i] = A[i][N] / A[i][i];
  for (size_t i = 0; i < n; ++i) {
    // Member end moments, counterclockwise positive; the left shear from
    // the member's moments about its right end.
    const double mi = 4 / L[i] * giro[i] + 2 / L[i] * giro[i + 1] + q * L[i] * L[i] / 12;
    const double md = 2 / L[i] * giro[i] + 4 / L[i] * giro[i + 1] - q * L[i] * L[i] / 12;
    const double Vi = (q * L[i] * L[i] / 2 + mi + md) / L[i];
    R[i] += Vi;
    R[i + 1] += q * L[i] - Vi;
  }
  return R;
}

// Lengthening or shortening one slab span in steps of 0.05 m from 1 to 9 m:
// no line's load ever falls below the slab's statics (a slab of three
// spans or more with its last support free and fixed), with the strip's
// moment where it loads the line (rows 1 and 3) and without it on row 2
// (which keeps its M/(3 L1) and counts no relief); no line drops below the
// continuity shares it took before, and the larger of the two changes
// without a jump as one overtakes the other (each step moves K by less than
// 5 q times the step: both are smooth in the span away from 1 m).
TEST(EsquemaPortico, StepsOfOneSlabSpanNeverDropALineBelowItsStatics) {
  const double q = 0.8, w = 0.8;
  for (const char* v : {"0", "1"})
    for (int lista = 0; lista < 2; ++lista)
      for (int r = 1; r <= 3; ++r)
        for (int cual = 1; cual <= 3 - lista; ++cual) {
          const int m = 3 - lista;
          float previo = 0;
          for (int paso = 0; paso <= 160; ++paso) {
            EntradaEsquemaPortico e = EsquemaBase();
            e.cot_vert = {v, "6", "2", "4"};
            char texto[16];
            std::snprintf(texto, sizeof texto, "%.2f", 1.0 + 0.05 * paso);
            e.cot_vert[static_cast<size_t>(cual)] = texto;
            e.opcion = 3 * (r - 1);
            e.lista_forjado = lista;
            const ResultadoEsquemaPortico s = ActualizaEsquema(e);
            SCOPED_TRACE(std::string("v ") + v + " m " + std::to_string(m) + " row " +
                         std::to_string(r) + " span " + std::to_string(cual) + " " + texto);
            const double vv = std::stod(v), L1 = std::stod(e.cot_vert[1]),
                         L2 = std::stod(e.cot_vert[2]), L3 = std::stod(e.cot_vert[3]);
            const double M = q * vv * vv / 2 + w * vv;
            const std::vector<double> L =
                m == 2 ? std::vector<double>{L1, L2} : std::vector<double>{L1, L2, L3};
            const double directa = (r == 1 ? q * vv + w : 0.0) + (r == m + 1 ? w : 0.0);
            for (bool fijo : {false, true}) {
              if (fijo && m == 2) continue;
              const double R = ReaccionesPendienteFlecha(L, q, r == 2 ? 0.0 : M,
                                                         fijo)[static_cast<size_t>(r - 1)];
              EXPECT_GE(s.K, directa + R - 1e-4) << (fijo ? "fixed" : "free");
            }
            // The continuity shares of before.
            const double cuotas =
                r == 1   ? q * L1 / 2 - q * L1 / 12 + q * vv + w
                : r == 2 ? q * (L1 + L2) / 2 + q * L1 / 12 + (m == 2 ? q * L2 / 12 : 0.0)
                : m == 2 ? q * L2 / 2 - q * L2 / 12 + w
                         : q * (L2 + L3) / 2;
            EXPECT_GE(s.K, cuotas - 1e-4);
            if (paso > 0) {
              EXPECT_LE(std::fabs(s.K - previo), 5 * q * 0.05);
            }
            previo = s.K;
          }
        }
}

TEST(EsquemaPortico, ZeroDivisorsGiveZeroLoadsAndDamagedChoicesStop) {
  // A slab span of 0 or no area load: the values that divide by them are
  // 0, never inf or NaN; the drawing is still decided.
  for (int k = 0; k < 9; ++k)
    for (int lista = 0; lista < 3; ++lista) {
      EntradaEsquemaPortico e = EsquemaBase();
      e.opcion = k;
      e.lista_forjado = lista;
      e.cot_vert = {"0", "0", "0", "0"};
      ResultadoEsquemaPortico s = ActualizaEsquema(e);
      EXPECT_TRUE(s.completo);
      EXPECT_TRUE(std::isfinite(s.K) && std::isfinite(s.G));
      e = EsquemaBase();
      e.opcion = k;
      e.lista_forjado = lista;
      e.carga_perm = e.carga_var = 0;
      s = ActualizaEsquema(e);
      EXPECT_TRUE(std::isfinite(s.K) && std::isfinite(s.G));
    }
  EntradaEsquemaPortico e = EsquemaBase();
  e.cot_vert[1] = "0";
  EXPECT_EQ(ActualizaEsquema(e).K, 0.0f);  // row 1 divides by L1

  for (auto cambia : {+[](EntradaEsquemaPortico& x) { x.opcion = 9; },
                      +[](EntradaEsquemaPortico& x) { x.opcion = -1; },
                      +[](EntradaEsquemaPortico& x) { x.lista_portico = -1; },
                      +[](EntradaEsquemaPortico& x) { x.lista_forjado = 3; }}) {
    EntradaEsquemaPortico d = EsquemaBase();
    cambia(d);
    const ResultadoEsquemaPortico s = ActualizaEsquema(d);
    EXPECT_FALSE(s.completo);
    EXPECT_FALSE(s.cargas);
  }
}

TEST(EsquemaPortico, WhileLoadingTheLoadBoxesAreKept) {
  EntradaEsquemaPortico e = EsquemaBase();
  e.cargando = true;
  const ResultadoEsquemaPortico s = ActualizaEsquema(e);
  EXPECT_TRUE(s.completo);
  EXPECT_FALSE(s.cargas);
  EXPECT_EQ(s.TxCota1, "6.00");
  EXPECT_EQ(s.ChVigIzq, 2);
}

}  // namespace
}  // namespace zv
