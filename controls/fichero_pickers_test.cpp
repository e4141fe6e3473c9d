// The element data file with the real pickers: what a picker stores is what
// it takes back, and a value it snaps to its catalogue is named in the
// loader's one warning.
#include <gtest/gtest.h>

#include <string>

#include "controls/pickers.h"
#include "core/fichero_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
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

}  // namespace
}  // namespace zv
