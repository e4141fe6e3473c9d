#include "controls/picker_zapatas.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

UCZapatas Con(bool por_metro, double ancho, const char* num) {
  UCZapatas p;
  p.FijaPorMetro(por_metro);
  p.FijaAnchoZap(ancho);
  p.FijaNumBarras(num);
  return p;
}

TEST(UCZapatas, CountAndSpacingRules) {
  struct Caso {
    bool por_metro;
    double ancho;
    const char* num;  // count given first
    const char* sep;  // then, when not null, the spacing
    const char *num_fin, *sep_fin;
  };
  const Caso casos[] = {
      // Per metre n·s = W: 100/5 = 20; Int(100/6) = 16; Int(100/15) = 6; 100/20 = 5.
      {true, 100, "5", nullptr, "5", "20"},
      {true, 100, "6", nullptr, "6", "16"},
      {true, 100, "5", "15", "6", "15"},
      {true, 100, "6", "20", "5", "20"},
      // Between covers (n − 1)·s = W − 10: 140/7 = 20; Int(140/18) + 1 = 8;
      // 90/5 = 18; 60/5 = 12.
      {false, 150, "8", nullptr, "8", "20"},
      {false, 150, "8", "18", "8", "18"},
      {false, 100, "6", nullptr, "6", "18"},
      {false, 70, "6", nullptr, "6", "12"},
      // A count below 2 (or no number) is one bar at spacing 0.
      {false, 150, "0", nullptr, "1", "0"},
      {false, 150, "", nullptr, "1", "0"},
      {true, 100, "1", nullptr, "1", "0"},
      // No spacing: one bar, the box shows 0; a negative one is held at 0.
      {false, 150, "8", "0", "1", "0"},
      {false, 150, "8", "", "1", "0"},
      {false, 150, "8", "-5", "1", "0"},
      // A fractional spacing given whole stays; the count follows:
      // Int(140/17.5) + 1 = 9.
      {false, 150, "8", "17.5", "9", "17.5"},
      // Width under the two covers: no negative spacing, at least one bar.
      {false, 8, "4", nullptr, "4", "0"},
      {false, 8, "4", "10", "1", "10"},
      // A tiny spacing cannot make the count run away.
      {true, 100, "5", "0.0001", "9999", "0.0001"},
      {false, 150, "99999", nullptr, "9999", "0"},
  };
  for (const auto& c : casos) {
    UCZapatas p = Con(c.por_metro, c.ancho, c.num);
    if (c.sep) p.FijaSeparacion(c.sep);
    EXPECT_EQ(p.NumBarras(), c.num_fin) << c.ancho << " " << c.num << " " << (c.sep ? c.sep : "");
    EXPECT_EQ(p.Separacion(), c.sep_fin) << c.ancho << " " << c.num << " " << (c.sep ? c.sep : "");
  }
}

TEST(UCZapatas, WidthKeepsTheCountAndRecomputesTheSpacing) {
  struct Caso {
    bool por_metro;
    const char* num;
    double ancho;
    const char *num_fin, *sep_fin;
  };
  const Caso casos[] = {
      // Int(90/13) = 6: the count stays 14 (re-deriving it from 6 cm would
      // give Int(90/6) + 1 = 16 bars).
      {false, "14", 100, "14", "6"},
      {false, "8", 220, "8", "30"},     // 210/7
      {true, "5", 125, "5", "25"},      // 125/5
      {false, "1", 150.6, "1", "150"},  // one bar: the spacing is the width
  };
  for (const auto& c : casos) {
    UCZapatas p = Con(c.por_metro, 150, c.num);
    p.FijaAnchoZap(c.ancho);
    EXPECT_EQ(p.NumBarras(), c.num_fin) << c.ancho;
    EXPECT_EQ(p.Separacion(), c.sep_fin) << c.ancho;
  }
}

TEST(UCZapatas, ElementFileOrderKeepsTheStoredSpacing) {
  // The file sets NumBarras, Diametro, Separacion in that order: the spacing
  // stands and the count follows from it with the window's width.
  UCZapatas p = Con(false, 200, "3");
  p.Fija("NumBarras", "7");
  p.Fija("Diametro", "16 ");
  p.Fija("Separacion", "25");
  EXPECT_EQ(p.Separacion(), "25");
  EXPECT_EQ(p.NumBarras(), "8");  // Int(190/25) + 1
  EXPECT_EQ(p.Diametro(), "16 ");
  EXPECT_EQ(p.IndiceDiam(), 3);  // assigning leaves the list's selection
  p.EligeDiam(5);
  EXPECT_EQ(p.Diametro(), "16 ");
}

TEST(UCZapatas, SettingsAndProperties) {
  UCZapatas nuevo;
  EXPECT_EQ(nuevo.NumBarras(), "8");
  EXPECT_EQ(nuevo.Separacion(), "15");
  EXPECT_EQ(nuevo.AnchoZap(), 150);
  EXPECT_FALSE(nuevo.PorMetro());

  UCZapatas p;
  p.LeeBolsa({{"Por_metro", "True"},
              {"NumBarras", "5"},
              {"Separacion", "20"},
              {"AnchoZap", "100"},
              {"Diametro", "11"}});
  EXPECT_TRUE(p.PorMetro());
  EXPECT_EQ(p.NumBarras(), "5");
  EXPECT_EQ(p.Separacion(), "20");
  EXPECT_EQ(p.Diametro(), "11");
  EXPECT_EQ(p.IndiceDiam(), 3);  // first item reaching 11: 12
  UCZapatas q;
  const ListaPropiedades bolsa = p.EscribeBolsa();
  q.LeeBolsa(BolsaPicker(bolsa.begin(), bolsa.end()));
  EXPECT_EQ(q.Propiedades(), p.Propiedades());
  EXPECT_FALSE(p.Fija("Tamano", "100"));
}

// What Calculate refuses before a check reads it: a diameter that no float
// holds, that is no number or that the list does not offer (a damaged
// file's 99999 mm bar, or 13); the count and spacing are kept consistent
// with the width, so always numbers.
TEST(UCZapatas, UnreadableDiameterIsNoChoice) {
  UCZapatas p;
  EXPECT_EQ(p.SinEleccion(), "");
  for (const char* d : {"1e400", "abc", "", "99999", "13", "-12"}) {
    p.FijaDiametro(d);
    EXPECT_EQ(p.SinEleccion(), "Diametro") << d;
  }
  for (const char* d : {"16", "25 ", "6"}) {
    p.FijaDiametro(d);
    EXPECT_EQ(p.SinEleccion(), "") << d;
  }
}

}  // namespace
}  // namespace zv
