#include "core/carpetas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace zv {
namespace {

// An environment variable set (or unset) while alive, restored afterwards.
class VariableDeEntorno {
 public:
  VariableDeEntorno(const char* nombre, const char* valor) : nombre_(nombre) {
    if (const char* v = std::getenv(nombre)) antes_ = v;
    if (valor) setenv(nombre, valor, 1);
    else unsetenv(nombre);
  }
  ~VariableDeEntorno() {
    if (antes_) setenv(nombre_, antes_->c_str(), 1);
    else unsetenv(nombre_);
  }
  VariableDeEntorno(const VariableDeEntorno&) = delete;
  VariableDeEntorno& operator=(const VariableDeEntorno&) = delete;

 private:
  const char* nombre_;
  std::optional<std::string> antes_;
};

// The desktop's rule for per-user data: XDG_DATA_HOME when set and not
// empty, else ~/.local/share; the programs keep theirs in "zelvarin".
TEST(CarpetasTest, PerUserDataFolderFollowsTheDesktopRule) {
  struct Caso {
    const char *xdg, *home, *esperada;
  };
  const Caso casos[] = {
      {"/datos/ana", "/home/ana", "/datos/ana/zelvarin"},
      {"", "/home/ana", "/home/ana/.local/share/zelvarin"},
      {nullptr, "/home/ana/", "/home/ana/.local/share/zelvarin"},
      {nullptr, "/", "/.local/share/zelvarin"},
      {nullptr, nullptr, "/.local/share/zelvarin"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.esperada);
    VariableDeEntorno xdg("XDG_DATA_HOME", c.xdg);
    VariableDeEntorno home("HOME", c.home);
    EXPECT_EQ(CarpetaDatosUsuarioDelEntorno(), c.esperada);
  }
}

}  // namespace
}  // namespace zv
