// The rules the footing and pile windows share: the building's loads and
// the weighted load factor, the combos' items and indices, the stress box
// at opening.
#include "foundations/ventana_cimentacion.h"

#include <gtest/gtest.h>

#include "core/datos_generales.h"
#include "core/unidades.h"
#include "tests/support/obra_prueba.h"

namespace zv::zapata {
namespace {

// Roof Ppro 0.25, Conc 0.10, Sobr 0.10, snow 0.04; two floors
// 0.30/0.10/0.20/0.10; one basement 0.30/0.10/0.30/0.10 (t/m2).
// Permanent: (0.25 + 0.10) + 2 (0.30 + 0.10 + 0.10) + (0.30 + 0.10 + 0.10)
// = 0.35 + 1.00 + 0.50 = 1.85; variable: (0.10 + 0.04) + 2 x 0.20 + 0.30
// = 0.84 (the roof's snow is variable). Normal control (1.5, 1.6):
// (1.6 x 0.84 + 1.5 x 1.85) / 2.69 = (1.344 + 2.775) / 2.69 = 1.53123.
TEST(ZapataReglas, BuildingLoadsWeightTheFactors) {
  prueba::ObraDePrueba obra;
  Nplan = 2;
  Nsot = 1;
  PproP[0] = 0.25f, ConcP[0] = 0.10f, SobrP[0] = 0.10f, StabP[0] = 0.04f;
  for (int k : {1, 2}) PproP[k] = 0.30f, ConcP[k] = 0.10f, SobrP[k] = 0.20f, StabP[k] = 0.10f;
  PproS[1] = 0.30f, ConcS[1] = 0.10f, SobrS[1] = 0.30f, StabS[1] = 0.10f;
  const PermanenteVariable c = CargasEdificio();
  EXPECT_NEAR(c.perm, 1.85, 1e-6);
  EXPECT_NEAR(c.var, 0.84, 1e-6);
  const auto g = CoefMayPonderado(1.5, 1.6, c);
  ASSERT_TRUE(g);
  EXPECT_NEAR(*g, 1.53123, 1e-5);
  // Intense: (1.5 x 0.84 + 1.35 x 1.85) / 2.69 = 3.7575 / 2.69 = 1.39684.
  EXPECT_NEAR(*CoefMayPonderado(1.35, 1.5, c), 1.39684, 1e-5);
  EXPECT_FALSE(CoefMayPonderado(1.5, 1.6, {}));
}

TEST(ZapataReglas, CombosOfTheFootingAndPileWindows) {
  const auto z = ItemsHormigonCimentacion(TipoVentanaCimentacion::Zapata);
  const auto p = ItemsHormigonCimentacion(TipoVentanaCimentacion::Pilotes);
  ASSERT_EQ(z.size(), 10u);
  EXPECT_EQ(z[0], "Idem gral.");
  EXPECT_EQ(z[1], "HA-10");
  EXPECT_EQ(z[9], "HA-50");
  ASSERT_EQ(p.size(), 7u);
  EXPECT_EQ(p[1], "HA-25");
  EXPECT_EQ(p[6], "HA-50");
  // Item 0 the work's grade; then the item's grade (0 HA-10).
  EXPECT_EQ(IndiceHormigonCimentacion(0, 6, TipoVentanaCimentacion::Zapata), 6);
  EXPECT_EQ(IndiceHormigonCimentacion(4, 6, TipoVentanaCimentacion::Zapata), 3);
  EXPECT_EQ(IndiceHormigonCimentacion(0, 6, TipoVentanaCimentacion::Pilotes), 6);
  EXPECT_EQ(IndiceHormigonCimentacion(1, 6, TipoVentanaCimentacion::Pilotes), 3);
  EXPECT_EQ(IndiceHormigonCimentacion(6, 0, TipoVentanaCimentacion::Pilotes), 8);
  EXPECT_EQ(ItemsRecubrimientoCimentacion()[kRecubrimientoInicial], "50");
  EXPECT_EQ(ItemsRecubrimientoCimentacion().size(), 12u);
  EXPECT_EQ(ItemsControlCimentacion()[3], "Intenso");
}

// The work's 25 t/m2 as 2.50 kg/cm2: with the user's comma, with a point
// whatever the locale (strip footing), and in an SI work 0.25 N/mm2.
TEST(ZapataReglas, StressBoxAtOpening) {
  struct Caso {
    int unidades;
    bool punto;
    const char* esperado;
  };
  for (const Caso c : {Caso{1, false, "2,50"}, Caso{1, true, "2.50"}, Caso{0, false, "0,25"}}) {
    prueba::ObraDePrueba obra({.unidades = c.unidades, .sep_decimal = ","});
    TensAdmTerr = 25;
    Formulario f("frmPrueba");
    f.Crea("TextBox", "TxtQ", 2);
    f.Crea("Label", "LbQSI", 2).FijaCaption("0.1");
    FijaTensionInicial(f, 2, c.punto);
    EXPECT_EQ(f("TxtQ", 2).Text(), c.esperado);
  }
}

}  // namespace
}  // namespace zv::zapata
