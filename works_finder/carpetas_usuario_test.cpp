/*
 * Tests the XDG lookup against a temporary home and config folder, setting environment variables
 * through a scoped guard that puts back their earlier values.
 */
#include "works_finder/carpetas_usuario.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "works_finder/prueba_arbol.h"

namespace zv {
namespace {

// Sets one environment variable for the object's lifetime; the destructor restores the earlier
// value, or unsets the variable when it had none.
class EntornoTemporal {
 public:
  EntornoTemporal(const char* n, const std::string& v) : n_(n) {
    if (const char* p = std::getenv(n)) prev_ = p, habia_ = true;
    setenv(n, v.c_str(), 1);
  }
  ~EntornoTemporal() {
    if (habia_)
      setenv(n_, prev_.c_str(), 1);
    else
      unsetenv(n_);
  }

 private:
  // Kept as a pointer, not copied: the name must outlive the object, as the string literals passed
  // here do.
  const char* n_;
  std::string prev_;
  bool habia_ = false;
};

TEST(LeeCarpetasXdg, UserDirsWithFallbacks) {
  prueba::ArbolTemporal t;
  const std::string home = t.Carpeta("home");
  // The trailing slash checks that inicio comes back without it.
  EntornoTemporal h("HOME", home + "/");
  EntornoTemporal x("XDG_CONFIG_HOME", t / "config");

  // No user-dirs.dirs, no ~/Documents, no ~/Desktop: both are the home
  // itself, as the shell-folder lookup of every program answers.
  CarpetasUsuario c = LeeCarpetasXdg();
  EXPECT_EQ(c.inicio, home);
  EXPECT_EQ(c.documentos, home);
  EXPECT_EQ(c.escritorio, home);
  t.Carpeta("home/Documents");
  EXPECT_EQ(LeeCarpetasXdg().documentos, home + "/Documents");

  t.Archivo("config/user-dirs.dirs",
            "# written by the desktop\n"
            "XDG_DESKTOP_DIR=\"$HOME/Escritorio\"\n"
            "XDG_DOCUMENTS_DIR=\"$HOME/Mis \\\"Documentos\\\"\"\n"
            "XDG_MUSIC_DIR=\"/srv/musica\"\n"
            "XDG_VIDEOS_DIR=\"relativa\"\n");
  c = LeeCarpetasXdg();
  EXPECT_EQ(c.escritorio, home + "/Escritorio");
  EXPECT_EQ(c.documentos, home + "/Mis \"Documentos\"");
  for (const std::string& e : {home, home + "/Escritorio", std::string("/srv/musica"),
                               std::string("/")})
    EXPECT_NE(std::find(c.estandar.begin(), c.estandar.end(), e), c.estandar.end()) << e;
  // A relative path in user-dirs.dirs is not taken as a standard folder.
  EXPECT_EQ(std::find(c.estandar.begin(), c.estandar.end(), "relativa"), c.estandar.end());
}

}  // namespace
}  // namespace zv
