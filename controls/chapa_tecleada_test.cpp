#include "controls/chapa_tecleada.h"

#include <gtest/gtest.h>

#include <string>

#include "controls/catalogo_perfiles.h"
#include "controls/pickers.h"
#include "core/formulario.h"

namespace zv {
namespace {

// The typed mode is the series "otro", or "xxx" as older files wrote it
// (the picker takes that as "otro", a listing's record may hold either):
// only there are the section's boxes typed and its thickest plate read (a
// catalogue section's own plates count), and only there is a plate box
// that holds no number refused. A window that left "xxx" out would check
// such a file's section with the catalogue's web and flanges it no longer
// has.
TEST(ChapaTecleada, OnlyTheTypedModeReadsAndRefusesItsPlate) {
  RegistraPickers();
  struct Caso {
    const char* serie;
    bool tecleada;
  };
  const Caso casos[] = {{"otro", true}, {"xxx", true}, {"IPE", false},
                        {"HEB", false}, {"UPN", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.serie);
    Formulario f("frmPrueba");
    Control& p = f.Crea("UCPerfil", "UCPerfil1");
    p.FijaProp("Perfil", c.serie);
    EXPECT_EQ(SeccionTecleada(p), c.tecleada);
    EXPECT_EQ(SerieTecleada(c.serie), c.tecleada);
    p.FijaProp("EspMax", "30");
    EXPECT_EQ(ChapaTecleadaMm(p), c.tecleada ? 30.0 : 0.0);
    p.FijaProp("EspMax", "abc");
    EXPECT_EQ(RechazoChapaTecleada(p).has_value(), c.tecleada);
  }
}

}  // namespace
}  // namespace zv
