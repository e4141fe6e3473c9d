// The element data file with the real pickers: what a picker stores is what
// it takes back, and a value it snaps to its catalogue is named in the
// loader's one warning.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "controls/pickers.h"
#include "core/fichero_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/ventana_elemento.h"
#include "tests/support/carpeta_temporal.h"

namespace zv {
namespace {

using prueba::CarpetaTemporal;

TEST(FicheroPickers, StoredPickersReloadAndSnappedValuesAreNamed) {
  RegistraPickers();
  GrabadoraInstalada rec;
  CarpetaTemporal dir;
  const std::string antes = Msg(1740);
  Msg(1740) = "%1|%2|%3|%4";
  auto crea = [](Formulario& f) {
    f.Crea("UCNumDiamSep", "UCArCer", 0);
    f.Crea("UCNumDiamSep2", "UCArRh", 0);
    f.Crea("UCPerfil", "UCPerfil1");
  };
  Formulario a("frmVigMet");
  crea(a);
  a("UCArCer", 0).FijaProp("NumBarras", "3");
  a("UCArRh", 0).FijaProp("Diametro", "16");
  a["UCPerfil1"].FijaProp("Perfil", "IPE");
  a["UCPerfil1"].FijaProp("Tamano", "240");
  FormGrabaFile2(a, dir / "P.~LJ");

  Formulario b("frmVigMet");
  crea(b);
  EXPECT_TRUE(FormLeeFile2(b, dir / "P.~LJ"));
  EXPECT_EQ(b("UCArCer", 0).Prop("NumBarras"), "3");
  EXPECT_EQ(b("UCArRh", 0).Prop("Diametro"), "16");
  EXPECT_EQ(b["UCPerfil1"].Prop("Tamano"), "240");
  EXPECT_TRUE(rec->registros().empty());

  // A size the catalogue does not have (a damaged or hand-edited file).
  std::string bytes = LeeArchivo(dir / "P.~LJ");
  bytes.replace(bytes.find("Tamano\t240"), 10, "Tamano\t275");
  dir.Crea("Q.~LJ", bytes);
  Formulario c("frmVigMet");
  crea(c);
  EXPECT_TRUE(FormLeeFile2(c, dir / "Q.~LJ"));
  EXPECT_EQ(c["UCPerfil1"].Prop("Tamano"), "270");
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, Msg(1700) + "\rUCPerfil1|Tamano|275|270");
  Msg(1740) = antes;
}

// A stored value that is no choice of its picker (a count or diameter off
// its lists, a spacing or section size that is no number a float holds) is
// left with none, named in the loader's one warning, and Calculate's check
// names the picker and property; a value the picker offers, or a spacing
// whose sign is the window's to judge, is kept.
TEST(FicheroPickers, AStoredValueNoPickerOffersIsLeftWithoutAChoice) {
  RegistraPickers();
  GrabadoraInstalada rec;
  CarpetaTemporal dir;
  const std::string antes = Msg(1905);
  Msg(1905) = "%1|%2|%3";
  struct Caso {
    const char *kind, *prop, *guardado;
    bool queda;  // kept as stored
  };
  const Caso casos[] = {
      {"UCNumDiam", "NumBarras", "12", true},   // the last count, 1..12
      {"UCNumDiam", "NumBarras", "13", false},
      {"UCNumDiam", "NumBarras", "1e400", false},
      {"UCNumDiam", "Diametro", "18", false},   // 16 and 20 are offered
      {"UCNumDiamSep", "NumBarras", "-1", false},
      {"UCNumDiamSep", "NumBarras", "abc", false},
      {"UCNumDiamSep", "Separacion", "3.5e38", false},  // above a float's 3.4e38
      {"UCNumDiamSep", "Separacion", "", false},
      {"UCNumDiamSep", "Separacion", "-1", true},
      {"UCMallazo", "Diametro", "4,5", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.prop + " " + c.guardado);
    Formulario f("frmVigMet");
    Control& p = f.Crea(c.kind, "UCP");
    dir.Crea("P.~LJ", std::string("Zelvarin 4\t4.03\r\nUCP [") + c.kind + "]\t." + c.prop + "\t" +
                          c.guardado + "\r\n");
    rec->Limpia();
    EXPECT_TRUE(FormLeeFile2(f, dir / "P.~LJ"));
    const auto r = RechazoDeEleccion(f);
    if (c.queda) {
      EXPECT_EQ(p.Prop(c.prop), c.guardado);
      EXPECT_TRUE(rec->registros().empty());
      EXPECT_FALSE(r);
    } else {
      EXPECT_EQ(p.Prop(c.prop), "");
      ASSERT_EQ(rec->registros().size(), 1u);
      EXPECT_EQ(rec->registros()[0].texto,
                Msg(1700) + "\rUCP|" + c.prop + "|" + c.guardado);
      ASSERT_TRUE(r);
      EXPECT_EQ(r->texto, Msg(1906) + "UCP (" + c.prop + ")\r" + Msg(1995));
    }
  }
  Msg(1905) = antes;
}

// A section typed by its properties stores the thickest plate typed with
// it as one more key of its picker, only where one was typed: a typed
// section without it is written byte for byte as before the key existed,
// and a file without it (every file from before) loads as none typed, even
// into a window that showed one; a reader that does not know the key skips
// it as it skips any key of no property it has.
TEST(FicheroPickers, ATypedSectionsThickestPlateIsStoredOnlyWhereTyped) {
  RegistraPickers();
  GrabadoraInstalada rec;
  CarpetaTemporal dir;
  auto crea = [](Formulario& f) {
    LeeBolsaPicker(f.Crea("UCPerfil", "UCPerfil1"), {{"Espesor", "1"}});
  };
  const std::string antes =
      "UCPerfil1 [UCPerfil]\t.Num\t1\r\n\t.Perfil\totro\r\n\t.Ancho\t12\r\n\t.Canto\t24\r\n"
      "\t.Area\t39.1\r\n\t.Ix\t3890\r\n\t.Iy\t284\r\n";
  Formulario a("frmVigMet");
  crea(a);
  const std::pair<const char*, const char*> tecleado[] = {
      {"Perfil", "otro"}, {"Ancho", "12"}, {"Canto", "24"}, {"Area", "39.1"}, {"Ix", "3890"},
      {"Iy", "284"}};
  for (const auto& [k, v] : tecleado) a["UCPerfil1"].FijaProp(k, v);
  const std::string sin = BytesFormFile2(a);
  EXPECT_EQ(sin.substr(sin.find("\r\n") + 2), antes);
  a["UCPerfil1"].FijaProp("EspMax", "30");
  FormGrabaFile2(a, dir / "P.~LJ");
  EXPECT_EQ(LeeArchivo(dir / "P.~LJ").substr(sin.find("\r\n") + 2), antes + "\t.EspMax\t30\r\n");

  Formulario b("frmVigMet");
  crea(b);
  EXPECT_TRUE(FormLeeFile2(b, dir / "P.~LJ"));
  EXPECT_EQ(b["UCPerfil1"].Prop("EspMax"), "30");
  EXPECT_EQ(b["UCPerfil1"].Prop("Ix"), "3890");
  // The file of before, into the same window.
  dir.Crea("Q.~LJ", sin);
  EXPECT_TRUE(FormLeeFile2(b, dir / "Q.~LJ"));
  EXPECT_EQ(b["UCPerfil1"].Prop("EspMax"), "");
  EXPECT_EQ(b["UCPerfil1"].Prop("Perfil"), "otro");
  EXPECT_TRUE(rec->registros().empty());
  // A damaged value is kept as it was, for Calculate to refuse by name,
  // never read as the thin band an empty box means.
  std::string bytes = LeeArchivo(dir / "P.~LJ");
  bytes.replace(bytes.find("EspMax\t30"), 9, "EspMax\tabc");
  dir.Crea("R.~LJ", bytes);
  EXPECT_TRUE(FormLeeFile2(b, dir / "R.~LJ"));
  EXPECT_EQ(b["UCPerfil1"].Prop("EspMax"), "abc");
  const auto r = RechazoDeEleccion(b);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->texto, Msg(1906) + "UCPerfil1 (EspMax)\r" + Msg(1995));
}

}  // namespace
}  // namespace zv
