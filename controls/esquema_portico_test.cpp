// The plan scheme's pass: loads by tributary widths recomputed by hand from
// the rule of each row (the arithmetic in each case's comment), the choice
// corrections, the values handed to the beam elevation and the drawing's
// switches.
#include "controls/esquema_portico.h"

#include <gtest/gtest.h>

#include <cmath>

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
  // ">3", ">2", optViga(0): column 1, row 1, m = 3. v = 1, L1 = 5, w = 0.8:
  // M = 0.8*1/2 + 0.8*1 = 1.2; V = 0.8*5/12 + 1.2/15 = 0.41333;
  // K = 2 + 0.8 + 0.8 - 0.41333 = 3.18667;
  // G = 0.8*(2.5 + 1)*(2.8 - 0.41333)/2.8 = 2.38667.
  const ResultadoEsquemaPortico s = ActualizaEsquema(EsquemaBase());
  ASSERT_TRUE(s.completo && s.cargas);
  EXPECT_EQ(s.opcion, 0);
  EXPECT_EQ(s.n, 4);
  EXPECT_EQ(s.m, 3);
  EXPECT_NEAR(s.K, 3.18667, 1e-5);
  EXPECT_NEAR(s.G, 2.38667, 1e-5);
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
      // row 3, m 2: K = 2 - 0.33333 + 0.8 = 2.46667; G = 0.8*2.5*1.66667/2 = 1.66667
      {6, 1, 2.46667, 1.66667},
      // row 3, m 3: K = 0.8*10/2 = 4; G = 0.8*10/2 = 4
      {6, 0, 4.0, 4.0},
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

TEST(EsquemaPortico, LastSlabSpanChangesOnlyRowThreeOfAThreeSpanSlab) {
  for (int k = 0; k < 9; ++k)
    for (int lista = 0; lista < 3; ++lista) {
      EntradaEsquemaPortico e = EsquemaBase();
      e.opcion = k;
      e.lista_forjado = lista;
      const ResultadoEsquemaPortico a = ActualizaEsquema(e);
      e.cot_vert[3] = "7";
      const ResultadoEsquemaPortico b = ActualizaEsquema(e);
      const bool cambia = a.fila == 3 && a.m == 3;
      EXPECT_EQ(a.K != b.K, cambia) << k << " " << lista;
      // The strip never changes row 3's loads.
      e.cot_vert[0] = "2";
      const ResultadoEsquemaPortico c = ActualizaEsquema(e);
      if (a.fila == 3) {
        EXPECT_EQ(c.K, b.K) << k << " " << lista;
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
