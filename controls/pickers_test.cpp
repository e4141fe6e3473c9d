/*
 * Tests the picker controls on a small form. Ventana builds one control of each picker kind and
 * logs every Cambio event by full name, and the Pickers fixture sets the decimal separator to a
 * comma for each test. Escribe and Lee stand in for the element data file: Escribe lists a (name,
 * key, value) row per picker key, and Lee writes those rows back under a loading mark. The tests
 * cover the attached models, which property sets raise Cambio, members loaded at run time, a file
 * round trip of every kind, and the warnings left by snapped values.
 */
#include "controls/pickers.h"

#include <gtest/gtest.h>

#include "controls/picker_barras.h"
#include "controls/picker_perfil.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "core/numeros.h"

namespace zv {
namespace {

// The picker keys of the element data file, in file order; the series
// name is the only text, every other value is stored as a plain number.
std::vector<std::string> Claves(const Control& c) {
  // A profile whose series is "otro" or "xxx" stores its section values (Ancho, Canto, Area, Ix,
  // Iy); other series store only Tamano. Any kind not named here falls to the three bar keys.
  const std::string& k = c.Kind();
  if (k == "UCNumDiam") return {"NumBarras", "Diametro"};
  if (k == "UCMallazo") return {"Diametro", "Separacion"};
  if (k == "UCPerfil") {
    const std::string& s = c.Prop("Perfil");
    if (s == "otro" || s == "xxx") return {"Num", "Perfil", "Ancho", "Canto", "Area", "Ix", "Iy"};
    return {"Num", "Perfil", "Ancho", "Tamano"};
  }
  return {"NumBarras", "Diametro", "Separacion"};
}

using Fichero = std::vector<std::tuple<std::string, std::string, std::string>>;

Fichero Escribe(Formulario& f) {
  Fichero r;
  for (const auto& c : f.Controles())
    for (const auto& k : Claves(*c)) {
      std::string v = c->Prop(k);
      // Values are compared as numbers rather than as the control's text, so "12,5" shown with a
      // comma is stored in one form; the series name is kept as text.
      if (k != "Perfil") v = FormatoLibre(LeeNumero(v));
      r.emplace_back(c->NombreCompleto(), k, v);
    }
  return r;
}

void Lee(Formulario& f, const Fichero& fichero) {
  // The mark lives for the whole loop, so every property below is set while loading.
  MarcaCargando carga;
  for (const auto& [nombre, k, v] : fichero) {
    // "UCArCer(0)" splits at '(' into "UCArCer" and index 0 (stoi stops at ')'); a name with no
    // '(' is looked up as a plain control.
    auto p = nombre.find('(');
    Control& c = p == std::string::npos ? f[nombre]
                                        : f(nombre.substr(0, p), std::stoi(nombre.substr(p + 1)));
    c.FijaProp(k, v);
  }
}

struct Ventana {
  Formulario f{"frmPrueba"};
  std::vector<std::string> cambios;
  // The pickers are registered before any control is created; the footing's width 180 set here is
  // what the round-trip test relies on.
  Ventana() {
    RegistraPickers();
    f.Crea("UCNumDiam", "UCArVig", 0);
    f.Crea("UCNumDiamSep", "UCArCer", 0);
    f.Crea("UCNumDiamSep2", "UcArBar45", 0);
    f.Crea("UCMallazo", "UCMall");
    f.Crea("UCZapatas", "UCArmZap", 0).FijaProp("AnchoZap", "180");
    f.Crea("UCPerfil", "UCPerfil1");
    f.Crea("UCPerfil", "UCPerfil2");
    for (const char* n :
         {"UCArVig", "UCArCer", "UcArBar45", "UCMall", "UCArmZap", "UCPerfil1", "UCPerfil2"})
      f.On(n, Evento::Cambio, [this](Control& c) { cambios.push_back(c.NombreCompleto()); });
  }
};

class Pickers : public ::testing::Test {
 protected:
  // Saves the global separator and restores it in the destructor, so the comma does not leak into
  // other tests.
  Pickers() : sep_(SepDecimal) { SepDecimal = ","; }
  ~Pickers() override { SepDecimal = sep_; }
  std::string sep_;
};

TEST_F(Pickers, ControlsOfPickerKindsCarryTheirModels) {
  Ventana v;
  Control& perfil = v.f["UCPerfil1"];
  ASSERT_NE(ModeloDe<UCPerfil>(perfil), nullptr);
  EXPECT_EQ(perfil.Prop("Perfil"), "IPE");
  EXPECT_EQ(v.f("UCArCer", 0).Prop("Diametro"), "12 ");

  // A Cambio handler reads the properties of the new choice.
  std::string leido;
  v.f.On("UCPerfil1", Evento::Cambio, [&](Control& c) { leido = c.Prop("Canto"); });
  // With the fixture's comma separator, size 200 leaves Canto as "20,0" by the time the handler
  // runs.
  perfil.FijaProp("Tamano", "200");
  EXPECT_EQ(leido, "20,0");

  // Cambio per the pickers' own rules, not the plain one.
  v.cambios.clear();
  v.f("UCArCer", 0).FijaProp("NumBarras", "3");
  v.f("UCArCer", 0).FijaProp("Separacion", "20");
  v.f["UCMall"].FijaProp("Separacion", "20");
  v.f("UCArmZap", 0).FijaProp("Separacion", "20");
  // Of four property sets, only the enclosure bars' number change raises Cambio.
  EXPECT_EQ(v.cambios, std::vector<std::string>{"UCArCer(0)"});

  // A property the picker does not have is only stored.
  v.f["UCMall"].FijaProp("Nota", "x");
  EXPECT_EQ(v.f["UCMall"].Prop("Nota"), "x");

  // The background colour reaches the control.
  v.f["UCMall"].FijaProp("ColorFondo", "16643033");
  EXPECT_EQ(v.f["UCMall"].BackColor(), 16643033u);
}

TEST_F(Pickers, MembersLoadedAtRunTimeGetTheirOwnModel) {
  Ventana v;
  v.f("UCArVig", 0).FijaProp("NumBarras", "5");
  // The loaded member starts as a copy of index 0's values, but changing it leaves index 0 at 5
  // and raises Cambio only for UCArVig(1).
  Control& copia = v.f.Load("UCArVig", 1);
  EXPECT_EQ(copia.Prop("NumBarras"), "5");
  ActuaPicker<PickerBarras>(copia, [](PickerBarras& p) { p.EligeNum(7); });
  EXPECT_EQ(copia.Prop("NumBarras"), "8");
  EXPECT_EQ(v.f("UCArVig", 0).Prop("NumBarras"), "5");
  EXPECT_EQ(v.cambios, std::vector<std::string>{"UCArVig(1)"});
}

TEST_F(Pickers, ElementFileRoundTripOfEveryKind) {
  Ventana a;
  Formulario& f = a.f;
  f("UCArVig", 0).FijaProp("NumBarras", "4");
  f("UCArVig", 0).FijaProp("Diametro", "20 ");
  f("UCArCer", 0).FijaProp("Diametro", "8 ");
  f("UCArCer", 0).FijaProp("Separacion", "12,5");
  f("UcArBar45", 0).FijaProp("NumBarras", "2");
  f("UcArBar45", 0).FijaProp("Diametro", "25");
  f["UCMall"].FijaProp("Diametro", "4.5 ");
  f("UCArmZap", 0).FijaProp("Separacion", "17");
  f["UCPerfil1"].FijaProp("Num", "2");
  f["UCPerfil1"].FijaProp("Perfil", "UPN");
  f["UCPerfil1"].FijaProp("Tamano", "80");
  f["UCPerfil1"].FijaProp("Ancho", "9,5");
  f["UCPerfil2"].FijaProp("Perfil", "otro");
  f["UCPerfil2"].FijaProp("Canto", "31,5");
  f["UCPerfil2"].FijaProp("Ancho", "14");
  f["UCPerfil2"].FijaProp("Area", "40,25");
  f["UCPerfil2"].FijaProp("Ix", "5000");
  f["UCPerfil2"].FijaProp("Iy", "321,5");
  const Fichero fichero = Escribe(f);

  Ventana b;  // the window as it opens, with its own width for the footing
  Lee(b.f, fichero);
  // Writing b gives the same file, so every key read from the file is kept.
  EXPECT_EQ(Escribe(b.f), fichero);
  EXPECT_EQ(b.f("UCArCer", 0).Prop("Separacion"), "12.5");
  EXPECT_EQ(b.f("UcArBar45", 0).Prop("Diametro"), "25");
  EXPECT_EQ(b.f("UCArmZap", 0).Prop("NumBarras"), "11");  // Int(170/17) + 1
  // Iy is not among the UPN keys, so b must reach a's value from the keys that were stored.
  EXPECT_EQ(b.f["UCPerfil1"].Prop("Iy"), a.f["UCPerfil1"].Prop("Iy"));
  EXPECT_EQ(b.f["UCPerfil2"].Prop("Area"), "40.25");
  EXPECT_EQ(b.f["UCPerfil2"].Prop("Canto"), "31.5");
  // Loading raised the events of the pickers that have them.
  EXPECT_NE(std::find(b.cambios.begin(), b.cambios.end(), "UCArCer(0)"), b.cambios.end());
  EXPECT_EQ(std::find(b.cambios.begin(), b.cambios.end(), "UCMall"), b.cambios.end());
}

TEST_F(Pickers, SnappedValuesOfAFileMakeOneWarningLineEach) {
  // The message becomes four fields, so each warning reads name|key|read|snapped; it is put back
  // at the end.
  const std::string antes = Msg(1740);
  Msg(1740) = "%1|%2|%3|%4";
  Ventana v;
  Lee(v.f, {{"UCPerfil1", "Num", "3"},
            {"UCPerfil1", "Perfil", "IPE"},
            {"UCPerfil1", "Ancho", "12"},
            {"UCPerfil1", "Tamano", "275"}});
  EXPECT_EQ(v.f["UCPerfil1"].Prop("Tamano"), "270");
  EXPECT_EQ(AvisosAjustePickers(v.f),
            (std::vector<std::string>{"UCPerfil1|Num|3|1", "UCPerfil1|Tamano|275|270"}));
  // A second call is empty: the warnings are handed out once.
  EXPECT_TRUE(AvisosAjustePickers(v.f).empty());
  Msg(1740) = antes;
}

}  // namespace
}  // namespace zv
