// The pile-type rating and the diameter table's proposed pile load, against
// sums and products worked out by hand from the score and load tables.
#include "foundations/tipos_pilote.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zv::pilotes {
namespace {

// The table as data: its size, its exclusions and a few cells per block.
TEST(PilotesTabla, ScoreTableHoldsTheRowsOfTheRating) {
  ASSERT_EQ(kPuntuacionTipos.size(), 21u);
  int excluidos = 0;
  for (const auto& fila : kPuntuacionTipos)
    for (double x : fila) excluidos += x == kExcluido;
  // "Gravas y arenas sueltas" CPI-7; "Bolos grandes" CPI-2, 3, 7, 8;
  // "Flujo de agua" CPI-7.
  EXPECT_EQ(excluidos, 6);
  EXPECT_EQ(kPuntuacionTipos[9][5], kExcluido);
  EXPECT_EQ(kPuntuacionTipos[14][5], kExcluido);
  EXPECT_EQ(kPuntuacionTipos[0], (std::array<double, 7>{3, 1, 4, 3, 2, 3, 2}));
  EXPECT_EQ(kPuntuacionTipos[7], (std::array<double, 7>{2, 2, 4, 1, 3, 5, 4}));
  EXPECT_EQ(kPuntuacionTipos[15], (std::array<double, 7>{-2, -1.5, -2.5, 0, -2, -2.5, -2}));
  EXPECT_EQ(kPuntuacionTipos[20], (std::array<double, 7>{0.5, -0.5, 0, 0, -0.5, 1, 0}));
}

TEST(PilotesValoracion, RockSiteScoresAndBest) {
  // Rows 1 + 12 + 17 + 19: CPI-2 3-1.5+0.5-1 = 1; CPI-3 1-1+0.5-1 = -0.5;
  // CPI-4 4+1+1+2 = 8; CPI-5 3+1+1+1 = 6; CPI-6 2+0.5+0.5+0.5 = 3.5;
  // CPI-7 3+0.5+0+0.5 = 4; CPI-8 2+0.5+0.5+1 = 4.
  Sitio s;
  s.tipo = 2;
  Valoracion v = ValoraTipos(s);
  EXPECT_EQ(v.S, (std::array<double, 7>{1, -0.5, 8, 6, 3.5, 4, 4}));
  EXPECT_EQ(v.mejor, 8);
  EXPECT_EQ(v.mejores, "CPI- 4 ");
  EXPECT_EQ(v.imposibles, "");
  EXPECT_FALSE(v.tipo_no_optimo);
  s.tipo = 3;  // CPI-5: 6 is not the best
  EXPECT_TRUE(ValoraTipos(s).tipo_no_optimo);
}

TEST(PilotesValoracion, LargeBouldersExcludeFourTypesInTypeOrder) {
  for (int apoyo = 0; apoyo < 6; ++apoyo) {
    Sitio s;
    s.apoyo = apoyo;
    s.atraviesa = 1;
    s.pilares = 2;
    EXPECT_EQ(ValoraTipos(s).imposibles, "CPI- 2CPI- 3CPI- 7CPI- 8") << apoyo;
  }
}

TEST(PilotesValoracion, TiesAreListedInTypeOrderAndShaftRowsFollowTheTipChoice) {
  // Rows 1 + 14 + 17 + 19: CPI-4 4-1.5+1+2 = 5.5, CPI-5 3+0.5+1+1 = 5.5.
  Sitio s;
  s.atraviesa = 2;
  EXPECT_EQ(ValoraTipos(s).mejores, "CPI- 4 CPI- 5 ");
  // "Punta<=3Fuste" reads cmbPil(5), not cmbPil(1): rows 8 + 12 + 18 + 20
  // give CPI-4 4+1+0.5+1 = 6.5 and CPI-7 5+0.5+0.5+0.5 = 6.5.
  Sitio f;
  f.punta = 1;
  f.apoyo = 5;  // hidden, ignored
  f.fuste = 1;
  f.carga = 1;
  f.pilares = 1;
  const Valoracion v = ValoraTipos(f);
  EXPECT_EQ(v.S[2], 6.5);
  EXPECT_EQ(v.S[5], 6.5);
  EXPECT_EQ(v.mejores, "CPI- 4 CPI- 7 ");
  EXPECT_TRUE(v.tipo_no_optimo);  // CPI-6: 3+0.5+0+0 = 3.5
}

TEST(PilotesTension, AllowableConcreteStressByType) {
  EXPECT_DOUBLE_EQ(TensionAdmisibleTipo(0, 2500), 750);  // 0.3 fck
  EXPECT_DOUBLE_EQ(TensionAdmisibleTipo(1, 3000), 900);
  EXPECT_EQ(TensionAdmisibleTipo(2, 2500), 600);
  EXPECT_EQ(TensionAdmisibleTipo(3, 2500), 600);
  EXPECT_EQ(TensionAdmisibleTipo(4, 2500), 500);
  EXPECT_EQ(TensionAdmisibleTipo(5, 2500), 0);
  EXPECT_EQ(TensionAdmisibleTipo(6, 2500), 0);
}

TEST(PilotesCargaPropuesta, DiameterTableAgainstTheStructuralLoad) {
  struct Caso {
    int diam, n, tipo, fuste;
    double Q;
  } casos[] = {
      // D45, two piles, CPI-6: T/n = 100/2 = 50 < Qs = pi 45^2/40000 500 = 79.52.
      {2, 2, 4, 0, 50},
      // At opening: D30, one pile, CPI-6: Qs = pi 900/40000 500 = 35.34 < 50.
      {0, 1, 4, 0, std::numbers::pi * 900 / 40000 * 500},
      // "otro" whatever the rest; CPI-7 and CPI-8 on firm shaft soils: 0.
      {8, 2, 4, 0, 0},
      {2, 2, 5, 0, 0},
      {2, 2, 6, 1, 0},
      // CPI-8 on soft shaft soils: 350; D125, four piles: T/n = 450 > Qs
      // = pi 125^2/40000 350 = 429.51.
      {7, 4, 6, 2, std::numbers::pi * 15625 / 40000 * 350},
      // CPI-4 on soft soils 500: D55, three piles: T/n = 83.33 < Qs 118.79.
      {3, 3, 2, 4, 250.0 / 3},
      // CPI-2 750 whatever the soil: D35, one pile: Qs = 72.16 > 50.
      {1, 1, 0, 3, 50},
  };
  for (const Caso& c : casos)
    EXPECT_NEAR(CargaPropuestaPilote(c.diam, c.n, c.tipo, c.fuste), c.Q, 1e-9)
        << c.diam << " " << c.n << " " << c.tipo << " " << c.fuste;
  EXPECT_EQ(DiametroTabla(2), 45);
  EXPECT_EQ(DiametroTabla(8), 0);
}

}  // namespace
}  // namespace zv::pilotes
