/*
 * Tests BorraEst on the EntornoObras fixture's temporary works folder and trash. They cover a
 * confirmed deletion, cancelling, a failing trash, and names that are not a work of the folder.
 */
#include "shell/borra_est.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/mensajes.h"
#include "shell/entorno_obras_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using BorraEstTest = prueba::EntornoObras;

TEST_F(BorraEstTest, LaObraVaALaPapelera) {
  const std::string obra = CreaObra("Casa");
  Escribe(obra + "/Viga.~HJ", "v");
  BorraEst f(Obras(), "Casa");
  f.Carga();
  EXPECT_EQ(f["Borr"].Caption(), "Casa");
  f["si"].UsuarioPulsa();
  EXPECT_FALSE(f.Cargado());
  EXPECT_FALSE(fs::exists(obra));
  // The file's content survives in the trash under the work's name.
  EXPECT_EQ(Lee(EnPapelera("Casa") + "/Viga.~HJ"), "v");
  bool refrescado = false;
  EXPECT_TRUE(TrasBorraEst(f, {Obras(), [&] { refrescado = true; }, nullptr}));
  EXPECT_TRUE(refrescado);
}

TEST_F(BorraEstTest, CancelarOFallarDejaLaObra) {
  const std::string obra = CreaObra("Casa");
  {
    BorraEst f(Obras(), "Casa");
    f.Carga();
    f["cancelar"].UsuarioPulsa();
    EXPECT_FALSE(f.Borrada());
  }
  // With the fixture's trash set to fail, exactly one box appears and the work's folder and
  // DESCR.~CE stay. TrasBorraEst then reports false without refreshing.
  papelera_funciona_ = false;
  BorraEst f(Obras(), "Casa");
  f.Carga();
  f["si"].UsuarioPulsa();
  EXPECT_FALSE(f.Cargado());
  EXPECT_EQ(Cajas(), std::vector<std::string>{Msg(1893) + "\r\n" + obra});
  EXPECT_TRUE(fs::exists(obra + "/DESCR.~CE"));
  bool refrescado = false;
  EXPECT_FALSE(TrasBorraEst(f, {Obras(), [&] { refrescado = true; }, nullptr}));
  EXPECT_FALSE(refrescado);
}

TEST_F(BorraEstTest, NombresQueNoSonUnaObraDeLaCarpeta) {
  // A work gone meanwhile, and names that would reach the works folder
  // itself or its parent: the box, and nothing goes to the trash.
  for (const char* nombre : {"Perdida", "", ".", ".."}) {
    // Clearing the boxes lets each name be checked for exactly one box.
    ui_->Limpia();
    BorraEst f(Obras(), nombre);
    f.Carga();
    f["si"].UsuarioPulsa();
    ASSERT_EQ(Cajas().size(), 1u) << nombre;
    EXPECT_EQ(Cajas()[0].rfind(Msg(249), 0), 0u);
  }
  EXPECT_TRUE(fs::exists(Obras()));
  // The trash stays empty for every name.
  EXPECT_TRUE(fs::is_empty(tmp_ / "papelera"));
}

}  // namespace
}  // namespace zv
