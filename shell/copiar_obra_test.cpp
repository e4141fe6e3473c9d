/*
 * Drives the copy window as a user would, in a temporary works folder. It covers a successful copy
 * and its follow-up calls, a table of names that must not be copied, and a source work that has
 * vanished.
 */
#include "shell/copiar_obra.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/mensajes.h"
#include "shell/entorno_obras_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using CopiarTest = prueba::EntornoObras;

TEST_F(CopiarTest, CopiaYSeleccionaLaCopia) {
  const std::string obra = CreaObra("Casa");
  Escribe(obra + "/Pilar.~PH", "p");
  Escribe(obra + "/.MiIcono.png", "icono");
  // Both boxes start with the name of the work to copy.
  Copiar f(Obras(), "Casa");
  f.Carga();
  EXPECT_EQ(f["NombAct"].Text(), "Casa");
  EXPECT_EQ(f["Nuev"].Text(), "Casa");
  f["Nuev"].UsuarioEscribe("Casa 2");
  f["si"].UsuarioPulsa();
  // Success closes the window and shows no message box.
  EXPECT_FALSE(f.Cargado());
  EXPECT_TRUE(ui_->registros().empty());
  EXPECT_EQ(Lee(Obra("Casa 2") + "/Pilar.~PH"), "p");
  EXPECT_EQ(Lee(Obra("Casa 2") + "/DESCR.~CE"), Lee(obra + "/DESCR.~CE"));
  // The folder icon belongs to the original folder.
  EXPECT_FALSE(fs::exists(Obra("Casa 2") + "/.MiIcono.png"));
  // Records the callback order: the list refresh must come before the selection of the copy.
  std::vector<std::string> llamadas;
  EXPECT_EQ(TrasCopiar(f, {Obras(), [&] { llamadas.push_back("refresca"); },
                           [&](const std::string& n) { llamadas.push_back(n); }}),
            "Casa 2");
  EXPECT_EQ(llamadas, (std::vector<std::string>{"refresca", "Casa 2"}));
}

TEST_F(CopiarTest, NombresQueNoSeCopian) {
  CreaObra("Casa");
  CreaObra("Otra");
  // Each case gives the typed name, the first words of the box expected, and whether the window
  // stays open.
  const struct {
    const char* nombre;
    const char* aviso;  // start of the box; "" none
    bool abierta;       // the window stays for a correction
  } casos[] = {
      {"Casa", "Ya existe", false},  // the source's own name
      {"OTRA", "Ya existe", false},  // another work, in other letters
      {"", "", false},
      {"a/b", "El nombre no puede contener", true},
      {"..", "El nombre no puede ser", true},
      {"x\t", "El nombre no puede contener caracteres de control", true},
      {"  ", "El nombre no puede empezar", true},
  };
  // Each case uses a fresh window and an empty record of boxes.
  for (const auto& c : casos) {
    ui_->Limpia();
    Copiar f(Obras(), "Casa");
    f.Carga();
    f["Nuev"].UsuarioEscribe(c.nombre);
    f["si"].UsuarioPulsa();
    EXPECT_EQ(f.Cargado(), c.abierta) << c.nombre;
    EXPECT_EQ(f.Copia(), std::nullopt);
    const auto cajas = Cajas();
    // An empty aviso means no box at all, as for the empty name, which closes silently.
    if (*c.aviso) {
      ASSERT_EQ(cajas.size(), 1u) << c.nombre;
      EXPECT_EQ(cajas[0].rfind(c.aviso, 0), 0u) << cajas[0];
    } else {
      EXPECT_TRUE(cajas.empty()) << c.nombre;
    }
    size_t n = 0;
    // There are still exactly two work folders, so no refused name left a folder behind.
    for (const auto& e : fs::directory_iterator(Obras())) n += e.is_directory();
    EXPECT_EQ(n, 2u) << c.nombre;
  }
}

// A vanished source closes the window with message 203 only. TrasCopiar then returns nothing and
// never touches its null callbacks.
TEST_F(CopiarTest, ObraOrigenDesaparecida) {
  Copiar f(Obras(), "Perdida");
  f.Carga();
  f["Nuev"].UsuarioEscribe("Copia");
  f["si"].UsuarioPulsa();
  EXPECT_FALSE(f.Cargado());
  EXPECT_EQ(Cajas(), std::vector<std::string>{Msg(203)});
  EXPECT_FALSE(fs::exists(Obra("Copia")));
  EXPECT_EQ(TrasCopiar(f, {Obras(), nullptr, nullptr}), std::nullopt);
}

}  // namespace
}  // namespace zv
