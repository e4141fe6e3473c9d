/*
 * Checks the four bar-picker kinds through PickerBarras: their item lists, choosing items, reading
 * stored settings, host assignment, Cambio counts, mouse buttons and open parts, and per-kind
 * properties. Most tests build each kind through Nuevo and loop over a table of cases. Each check
 * prints the kind or action, so a failing row can be told apart.
 */
#include "controls/picker_barras.h"

#include <gtest/gtest.h>

#include <functional>

namespace zv {
namespace {

std::vector<std::string> V(std::initializer_list<const char*> v) { return {v.begin(), v.end()}; }

// Mirrors MiembroDe: any other text builds the stirrup picker.
std::unique_ptr<PickerBarras> Nuevo(const std::string& kind) {
  if (kind == "UCNumDiamSep2") return std::make_unique<UCNumDiamSep2>();
  if (kind == "UCNumDiam") return std::make_unique<UCNumDiam>();
  if (kind == "UCMallazo") return std::make_unique<UCMallazo>();
  return std::make_unique<UCNumDiamSep>();
}

// The lists must match item for item, including the items without a trailing blank ("14", "16",
// "20", "25").
TEST(PickerBarras, ItemTextsKeepTheirTrailingBlanks) {
  struct Caso {
    const char* kind;
    std::vector<std::string> num, diam;
  };
  const Caso casos[] = {
      {"UCNumDiamSep", V({"1 ", "2 ", "3 ", "4 "}), V({"6 ", "8 ", "10 ", "12 ", "14", "16"})},
      {"UCNumDiamSep2", V({"1 ", "2 ", "3 ", "4 "}),
       V({"6 ", "8 ", "10 ", "12 ", "14", "16", "20", "25"})},
      {"UCNumDiam", V({"1 ", "2 ", "3 ", "4 ", "5 ", "6 ", "7 ", "8 ", "9 ", "10 ", "11 ", "12 "}),
       V({"6 ", "8 ", "10 ", "12 ", "14 ", "16 ", "20 ", "25 ", "32 ", "40 "})},
      {"UCMallazo", {}, V({"4 ", "4.5 ", "5 ", "5.5 ", "6 ", "7 ", "8 ", "9 ", "10 ", "12 "})},
  };
  for (const auto& c : casos) {
    auto p = Nuevo(c.kind);
    EXPECT_EQ(p->ItemsNum(), c.num) << c.kind;
    EXPECT_EQ(p->ItemsDiam(), c.diam) << c.kind;
  }
}

TEST(PickerBarras, ChoosingAnItemSetsItsTextAndClosesTheList) {
  UCNumDiamSep p;
  p.PulsaNum(1);
  EXPECT_EQ(p.Abierto(), AbiertoBarras::ListaNum);
  // kSep's open size is 1235 by 840; the closed height checked after the choice is 270.
  EXPECT_EQ(p.Ancho(), 1235);
  EXPECT_EQ(p.Alto(), 840);
  p.EligeNum(2);
  EXPECT_EQ(p.NumBarras(), "3");  // trailing blank dropped from the count
  EXPECT_EQ(p.Abierto(), AbiertoBarras::Nada);
  EXPECT_EQ(p.Alto(), 270);
  p.EligeDiam(3);
  EXPECT_EQ(p.Diametro(), "12 ");  // the diameter keeps it
  // Item 5 is written "16" in the table, without a blank, so none is kept.
  p.EligeDiam(5);
  EXPECT_EQ(p.Diametro(), "16");
  UCMallazo m;
  m.EligeDiam(1);
  EXPECT_EQ(m.Diametro(), "4.5 ");
}

// Each picker already read an empty bag when it was built, so a row's bag overrides only the keys
// it holds.
TEST(PickerBarras, StoredSettingsSelectTheFirstItemReachingTheValue) {
  struct Caso {
    const char* kind;
    BolsaPicker bolsa;
    const char *num, *diam;
    int sel_num, sel_diam;
  };
  // The mesh row expects an empty count and index -1 because it has no count list, and its default
  // "5" reaches "5 " at index 2. The last row's "2.5" reaches "3 " at index 2.
  const Caso casos[] = {
      {"UCNumDiamSep", {}, "2", "12 ", 1, 3},
      {"UCMallazo", {}, "", "5 ", -1, 2},
      // Above the last count: the stirrup pickers fall back on the last item.
      {"UCNumDiamSep", {{"NumBarras", "6"}, {"Diametro", "11"}}, "4", "12 ", 3, 3},
      // Above every item: nothing selected, the label keeps the stored text.
      {"UCNumDiamSep", {{"Diametro", "32"}}, "2", "32", 1, -1},
      {"UCNumDiamSep2", {{"Diametro", "20"}}, "2", "20", 1, 6},
      {"UCNumDiam", {{"NumBarras", "15"}, {"Diametro", "40"}}, "15", "40 ", -1, 9},
      {"UCNumDiam", {{"NumBarras", "2.5"}}, "3", "12 ", 2, 3},
  };
  for (const auto& c : casos) {
    auto p = Nuevo(c.kind);
    p->LeeBolsa(c.bolsa);
    EXPECT_EQ(p->NumBarras(), c.num) << c.kind;
    EXPECT_EQ(p->Diametro(), c.diam) << c.kind;
    EXPECT_EQ(p->IndiceNum(), c.sel_num) << c.kind;
    EXPECT_EQ(p->IndiceDiam(), c.sel_diam) << c.kind;
  }
}

// Construction left index 1 ("2 ") and index 3 ("12 "); the assignments below change the labels
// only.
TEST(PickerBarras, AssigningAValueLeavesTheListSelection) {
  UCNumDiamSep p;
  p.FijaNumBarras("3");
  p.FijaDiametro("8");
  EXPECT_EQ(p.NumBarras(), "3");
  EXPECT_EQ(p.IndiceNum(), 1);  // still the stored 2
  EXPECT_EQ(p.IndiceDiam(), 3);
}

TEST(PickerBarras, CambioCounts) {
  struct Caso {
    const char* que;
    std::function<void(PickerBarras&)> accion;
    int stirrups, mesh;  // Cambio raised by UCNumDiamSep and by UCMallazo
  };
  // The default spacing is "15", so assigning "15" raises nothing. Reading settings raises one
  // event for the count, one for the diameter and one for "20", which differs from "15".
  const Caso casos[] = {
      {"count chosen", [](PickerBarras& p) { p.EligeNum(0); }, 1, 0},
      {"diameter chosen", [](PickerBarras& p) { p.EligeDiam(0); }, 1, 0},
      {"spacing typed key by key",
       [](PickerBarras& p) {
         p.EscribeSep("2");
         p.EscribeSep("20");
       },
       2, 0},
      {"same spacing", [](PickerBarras& p) { p.FijaSeparacion("15"); }, 0, 0},
      {"count and diameter assigned",
       [](PickerBarras& p) {
         p.FijaNumBarras("3");
         p.FijaDiametro("8");
       },
       0, 0},
      {"settings read",
       [](PickerBarras& p) {
         p.LeeBolsa({{"Separacion", "20"}});
       },
       3, 0},
  };
  for (const auto& c : casos) {
    // Each case runs on a fresh stirrup picker and a fresh mesh picker; the mesh table turns
    // Cambio off, so every mesh count is 0.
    for (bool malla : {false, true}) {
      auto p = Nuevo(malla ? "UCMallazo" : "UCNumDiamSep");
      int n = 0;
      // Attached after construction, so the events raised while the constructor read the defaults
      // are not counted.
      p->AlCambio = [&] { ++n; };
      c.accion(*p);
      EXPECT_EQ(n, malla ? c.mesh : c.stirrups) << c.que << (malla ? " (mesh)" : "");
    }
  }
}

TEST(PickerBarras, MouseButtonsAndOpenParts) {
  UCNumDiamSep p;
  // The right button (2) opens no part on the stirrup picker.
  p.PulsaNum(2);
  p.PulsaDiam(2);
  p.PulsaSep(2);
  EXPECT_EQ(p.Abierto(), AbiertoBarras::Nada);
  p.PulsaSep(1);
  EXPECT_EQ(p.Abierto(), AbiertoBarras::CajaSep);
  // An open spacing box keeps the closed height.
  EXPECT_EQ(p.Alto(), 270);
  p.PulsaDiam(1);  // opening a list hides the spacing box
  EXPECT_EQ(p.Abierto(), AbiertoBarras::ListaDiam);
  p.PierdeFoco();
  EXPECT_EQ(p.Abierto(), AbiertoBarras::Nada);

  UCMallazo m;
  m.PulsaSep(2);  // the mesh picker opens its spacing box with any button
  EXPECT_EQ(m.Abierto(), AbiertoBarras::CajaSep);
  m.SepPierdeFoco();
  EXPECT_EQ(m.Abierto(), AbiertoBarras::Nada);

  UCNumDiam n;
  EXPECT_FALSE(n.TieneSeparacion());
  n.PulsaSep(1);
  EXPECT_EQ(n.Abierto(), AbiertoBarras::Nada);
  n.PulsaNum(1);
  // UCNumDiam's own open size, 840 by 1050.
  EXPECT_EQ(n.Ancho(), 840);
  EXPECT_EQ(n.Alto(), 1050);
}

TEST(PickerBarras, PropertiesAndSettingsPerMember) {
  UCMallazo m;
  EXPECT_FALSE(m.Fija("NumBarras", "3"));
  // EscribeBolsa's order: colour, diameter, spacing. The default diameter "5" is stored as the
  // item text "5 ".
  ListaPropiedades esperado = {
      {"ColorFondo", "2147483663"}, {"Diametro", "5 "}, {"Separacion", "15"}};
  EXPECT_EQ(m.EscribeBolsa(), esperado);
  UCNumDiam n;
  EXPECT_FALSE(n.Fija("Separacion", "20"));
  EXPECT_TRUE(n.Fija("ColorFondo", "16643033"));  // red 217, green 243, blue 253
  // The colour number packs red in the low byte, then green, then blue.
  EXPECT_EQ(n.ColorFondo(), 217u + 243u * 256u + 253u * 65536u);
}

// A host may hide the count where its check reads the diameter alone:
// the count is kept, its list does not open, and the hiding is never
// stored with the settings; a picker without a count has nothing to hide.
TEST(PickerBarras, HiddenCountIsKeptAndNeverStored) {
  UCNumDiam n;
  ASSERT_TRUE(n.Fija("NumBarras", "4"));
  // Taken before hiding, so the comparison below shows that hiding adds nothing to the stored
  // settings.
  const ListaPropiedades guardado = n.EscribeBolsa();
  EXPECT_TRUE(n.Fija("NumOculto", "1"));
  EXPECT_TRUE(n.NumOculto());
  n.PulsaNum(1);
  EXPECT_EQ(n.Abierto(), AbiertoBarras::Nada);
  n.PulsaDiam(1);
  EXPECT_EQ(n.Abierto(), AbiertoBarras::ListaDiam);
  EXPECT_EQ(n.NumBarras(), "4");
  EXPECT_EQ(n.EscribeBolsa(), guardado);
  EXPECT_TRUE(n.Fija("NumOculto", "0"));
  EXPECT_FALSE(n.NumOculto());
  UCMallazo m;
  // The mesh has no count, so there is nothing to hide and the property is refused.
  EXPECT_FALSE(m.Fija("NumOculto", "1"));
}

}  // namespace
}  // namespace zv
