// The characteristic values of a masonry against hand calculations after
// CTE DB SE-F 4.6 and its annex C (fk = K fb^0.65 fm^0.25; thin-layer joints
// fk = 0.8 fb^0.85), tables 4.5 (fvk0), 4.6 (fxk1, fxk2) and 4.8 (γM).
#include "masonry/calc_fabrica.h"

#include <gtest/gtest.h>

#include <string>

#include "core/globales.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

using prueba::Restaura;

struct CasoFabrica {
  const char* que;
  EntradaFabrica e;
  int unidades;
  // Texts with a decimal comma; the point case swaps it.
  const char* fk;
  const char* fvk0;
  const char* fxk1;
  const char* fxk2;
  const char* E;
  const char* fluencia;
  const char* gamma_m;
};

EntradaFabrica Fabrica(int tipo_fabr, int tipo, int muro, int mortero, double fb, double fm,
                       int control = 0, int ejec = 0) {
  EntradaFabrica e;
  e.tipo_fabr = tipo_fabr, e.tipo = tipo, e.muro = muro, e.mortero = mortero;
  e.fb = fb, e.fm = fm, e.cat_control = control, e.cat_ejec = ejec;
  return e;
}

std::string ConPunto(std::string t) {
  for (char& c : t)
    if (c == ',') c = '.';
  return t;
}

TEST(CalculaFabrica, ResultsMatchTheHandCalculationWithEitherSeparator) {
  const CasoFabrica casos[] = {
      // Perforated brick, one leaf (K 0.55), ordinary mortar, I/A, fb 200 and
      // fm 100 kg/cm2 = 20 and 10 N/mm2:
      // fk = 0.55 * 20^0.65 * 10^0.25 = 0.55 * 7.00922 * 1.77828 = 6.85539 N/mm2
      //    = 68.5539 kg/cm2; E = 1000 fk = 68553.9 -> 68554.
      // fvk0: ceramic, fm 10 > 2.5 -> 0.30 N/mm2 (limit 1.7) = 3.00 kg/cm2.
      // fxk: ceramic, ordinary, fm 10 >= 5 -> 0.10 / 0.40 N/mm2 = 1.00 / 4.00.
      // Creep of a perforated brick 1.5; γM for I/A 1.7.
      {"ladrillo perforado, técnico", Fabrica(2, 0, 0, 0, 200, 100), 1, "68,55", "3,00", "1,00",
       "4,00", "68554", "1,50", "1,70"},
      // The same in SI: fb 20, fm 10 N/mm2; fk 6.85539 -> 6.86, E 6855.39 -> 6855.
      {"ladrillo perforado, SI", Fabrica(2, 0, 0, 0, 20, 10), 0, "6,86", "0,30", "0,10", "0,40",
       "6855", "1,50", "1,70"},
      // Solid brick in thin-layer mortar, fb 20 N/mm2: fk = 0.8 * 20^0.85
      // = 0.8 * 12.7607 = 10.2086 -> 10.21 whatever fm (1 or 15 here);
      // E = 10208.6 -> 10209. fvk0 by fm: 1 -> 0.10, 15 -> 0.30; fxk of
      // ceramic in thin-layer mortar 0.15 / 0.15.
      {"macizo junta delgada, fm 1", Fabrica(1, 0, 0, 1, 20, 1), 0, "10,21", "0,10", "0,15",
       "0,15", "10209", "1,50", "1,70"},
      {"macizo junta delgada, fm 15", Fabrica(1, 0, 0, 1, 20, 15), 0, "10,21", "0,30", "0,15",
       "0,15", "10209", "1,50", "1,70"},
      // A perforated brick in the same mortar keeps the general formula:
      // 0.55 * 20^0.65 * 10^0.25 = 6.86.
      {"perforado junta delgada", Fabrica(2, 0, 0, 1, 20, 10), 0, "6,86", "0,30", "0,15", "0,15",
       "6855", "1,50", "1,70"},
      // Hollow blocks, two leaves (K 0.35), dense concrete, fb 10, fm 5:
      // fk = 0.35 * 10^0.65 * 5^0.25 = 0.35 * 4.46684 * 1.49535 = 2.33782 -> 2.34;
      // E = 2337.8 -> 2338; fvk0 concrete fm 5 > 2.5 -> 0.20; fxk concrete
      // ordinary fm >= 5 -> 0.10 / 0.40.
      {"bloques huecos, dos hojas", Fabrica(4, 2, 1, 0, 10, 5), 0, "2,34", "0,20", "0,10", "0,40",
       "2338", "1,50", "1,70"},
      // Manufactured stone in thin-layer or lightweight mortar: no flexural
      // value in the table. Ashlar (K 0.60 one leaf), fb 10, fm 10:
      // fk = 0.6 * 10^0.9 = 0.6 * 7.94328 = 4.76597 -> 4.77; creep of stone 0.
      {"piedra artificial, junta delgada", Fabrica(5, 4, 0, 1, 10, 10), 0, "4,77", "0,20", "No",
       "No", "4766", "0,00", "1,70"},
      {"piedra artificial, mortero ligero", Fabrica(5, 4, 0, 2, 10, 10), 0, "4,77", "0,20", "No",
       "No", "4766", "0,00", "1,70"},
      // Solid brick in thin joints of the dialog's first kind: creep 1.0;
      // fb 0 gives fk 0 and E 0 (fm 0: fvk0 0.10, fxk 0.15 / 0.15).
      {"sin resistencia", Fabrica(0, 0, 0, 1, 0, 0), 0, "0,00", "0,10", "0,15", "0,15", "0",
       "1,00", "1,70"},
  };
  for (const char* sep : {",", "."}) {
    Restaura<std::string> s(SepDecimal, sep);
    for (const CasoFabrica& c : casos) {
      SCOPED_TRACE(std::string(c.que) + " sep " + sep);
      const TextosFabrica t = TextosDeFabrica(CalculaFabrica(c.e, c.unidades));
      auto esperado = [&](const char* x) { return *sep == ',' ? std::string(x) : ConPunto(x); };
      EXPECT_EQ(t.fk, esperado(c.fk));
      EXPECT_EQ(t.fvk0, esperado(c.fvk0));
      EXPECT_EQ(t.fxk1, esperado(c.fxk1));
      EXPECT_EQ(t.fxk2, esperado(c.fxk2));
      EXPECT_EQ(t.e, esperado(c.E));
      EXPECT_EQ(t.fluencia, esperado(c.fluencia));
      EXPECT_EQ(t.gamma_m, esperado(c.gamma_m));
    }
  }
}

TEST(CalculaFabrica, TxtFkCarriesEverySignificantDigit) {
  Restaura<std::string> s(SepDecimal, ",");
  // 10 * 0.55 * 20^0.65 * 10^0.25 = 68.5539031622576 (15 digits).
  EXPECT_EQ(TextosDeFabrica(CalculaFabrica(Fabrica(2, 0, 0, 0, 200, 100), 1)).fk_libre,
            "68,5539031622576");
}

TEST(CalculaFabrica, FmBandEdgesFallInTheLowerColumnsUpToTheirBound) {
  struct Caso {
    double fm;
    double fvk0, fxk1, fxk2;
  };
  // Ceramic units, ordinary mortar (N/mm2): fvk0 0.10 up to fm 1, 0.20 up to
  // 2.5, 0.30 above; fxk 0.10 / 0.20 below fm 5 and 0.10 / 0.40 from 5 on.
  const Caso casos[] = {{1.0, 0.10, 0.10, 0.20}, {1.01, 0.20, 0.10, 0.20},
                        {2.5, 0.20, 0.10, 0.20}, {2.51, 0.30, 0.10, 0.20},
                        {4.99, 0.30, 0.10, 0.20}, {5.0, 0.30, 0.10, 0.40}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fm);
    const ResultadoFabrica r = CalculaFabrica(Fabrica(2, 0, 0, 0, 20, c.fm), 0);
    EXPECT_DOUBLE_EQ(r.fvk0, c.fvk0);
    EXPECT_DOUBLE_EQ(r.fxk1, c.fxk1);
    EXPECT_DOUBLE_EQ(r.fxk2, c.fxk2);
  }
  // The same edges read in kg/cm2 in a technical work: 10, 25 and 50.
  EXPECT_DOUBLE_EQ(CalculaFabrica(Fabrica(2, 0, 0, 0, 200, 10), 1).fvk0, 1.0);
  EXPECT_DOUBLE_EQ(CalculaFabrica(Fabrica(2, 0, 0, 0, 200, 25), 1).fvk0, 2.0);
  EXPECT_DOUBLE_EQ(CalculaFabrica(Fabrica(2, 0, 0, 0, 200, 50), 1).fxk2, 4.0);
}

// Where the unit is not known, the least fvk0 of the table's rows for the
// mortar (CTE DB SE-F table 4.5, N/mm2): clay and calcium silicate 0.10 /
// 0.20 / 0.30, the concretes and manufactured stone 0.10 / 0.15 / 0.20,
// natural stone 0.10 / 0.15 / 0.15 by the bands fm <= 1, <= 2.5, above: the
// least 0.10, 0.15 and 0.15. In M5 a concrete block reads 0.20, so clay's
// 0.30 would take half as much again as the block has.
TEST(CalculaFabrica, LeastFvk0OfAnyUnitByMortarBand) {
  struct Caso {
    double fm, menor;
  };
  for (const Caso& c : {Caso{0.5, 0.10}, Caso{1.0, 0.10}, Caso{2.0, 0.15}, Caso{2.5, 0.15},
                        Caso{5.0, 0.15}, Caso{15.0, 0.15}}) {
    SCOPED_TRACE(c.fm);
    EXPECT_DOUBLE_EQ(Fvk0FabricaMenor(c.fm), c.menor);
    for (int g = kPiezaCeramica; g <= kPiedraNatural; ++g)
      EXPECT_LE(Fvk0FabricaMenor(c.fm), Fvk0Fabrica(g, c.fm)) << g;
  }
  EXPECT_DOUBLE_EQ(Fvk0Fabrica(kHormigonOrdinario, 5.0), 0.20);
  EXPECT_DOUBLE_EQ(Fvk0Fabrica(kPiezaCeramica, 5.0), 0.30);
}

TEST(CalculaFabrica, GammaMOfEveryPairOfCategories) {
  // Table 4.8: execution A 1.7 / 2.0, B 2.2 / 2.5, C 2.7 / 3.0 for control I / II.
  const double g[3][2] = {{1.7, 2.0}, {2.2, 2.5}, {2.7, 3.0}};
  for (int ejec = 0; ejec < 3; ++ejec)
    for (int control = 0; control < 2; ++control)
      EXPECT_DOUBLE_EQ(
          CalculaFabrica(Fabrica(2, 0, 0, 0, 20, 10, control, ejec), 0).gamma_m, g[ejec][control])
          << ejec << " " << control;
}

TEST(CalculaFabrica, NegativeOrUnlistedInputsGiveNoStrengthButADash) {
  Restaura<std::string> s(SepDecimal, ",");
  const EntradaFabrica malas[] = {Fabrica(2, 0, 0, 0, -20, 10), Fabrica(2, 0, 0, 0, 20, -1),
                                  Fabrica(1, 0, 0, 1, -20, 10), Fabrica(-1, 0, 0, 0, 20, 10),
                                  Fabrica(2, 0, 0, 3, 20, 10)};
  for (const EntradaFabrica& e : malas) {
    const ResultadoFabrica r = CalculaFabrica(e, 0);
    EXPECT_FALSE(r.valido);
    const TextosFabrica t = TextosDeFabrica(r);
    for (const std::string& x : {t.fk_libre, t.fk, t.fvk0, t.fxk1, t.fxk2, t.e})
      EXPECT_EQ(x, "\xE2\x80\x93");
  }
  // The categories still give γM and the kind its creep.
  const ResultadoFabrica r = CalculaFabrica(Fabrica(2, 0, 0, 0, -20, 10, 1, 2), 0);
  EXPECT_DOUBLE_EQ(r.gamma_m, 3.0);
  EXPECT_DOUBLE_EQ(r.fluencia, 1.5);
  // A huge strength stays finite: (1e300)^0.9 * 0.55 is far below a double's limit.
  EXPECT_TRUE(CalculaFabrica(Fabrica(2, 0, 0, 0, 1e300, 1e300), 0).valido);
}

TEST(CalculaFabrica, StoredFkTellsTheSystemItWasSavedIn) {
  const EntradaFabrica e = Fabrica(2, 0, 0, 0, 200, 100);
  // Typed 200 / 100. Read as kg/cm2 fk = 68.5539; read as N/mm2
  // fk = 0.55 * 200^0.65 * 100^0.25 = 54.4543. The two differ by 10^0.1.
  EXPECT_TRUE(FkDeOtroSistema(e, 68.5539, 0));    // saved technical, read in SI
  EXPECT_FALSE(FkDeOtroSistema(e, 68.5539, 1));   // the work's own system
  EXPECT_TRUE(FkDeOtroSistema(e, 54.4543, 1));    // saved SI, read technical
  EXPECT_FALSE(FkDeOtroSistema(e, 54.4543, 0));
  EXPECT_FALSE(FkDeOtroSistema(e, 60, 0));        // edited by hand: neither
  EXPECT_TRUE(FkDeOtroSistema(e, 68.5539 * 1.0049, 0));   // within 0.5 %
  EXPECT_FALSE(FkDeOtroSistema(e, 68.5539 * 1.0051, 0));  // beyond it
  EXPECT_FALSE(FkDeOtroSistema(Fabrica(2, 0, 0, 0, 0, 100), 0, 0));  // fk 0
  // Thin-layer joints: 0.8 * 20^0.85 = 10.2086 N/mm2 -> 102.086 kg/cm2
  // typed 200 read as kg/cm2, against 0.8 * 200^0.85 = 72.27 N/mm2 read as N/mm2.
  EXPECT_TRUE(FkDeOtroSistema(Fabrica(1, 0, 0, 1, 200, 100), 102.086, 0));
}

}  // namespace
}  // namespace zv
