#include "core/temporales.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/carpeta_temporal.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

TEST(TemporalesHuerfanos, OnlyOldLeftoversOfOurWritesGo) {
  prueba::CarpetaTemporal dir;
  const auto hace_una_hora = fs::file_time_type::clock::now() - std::chrono::hours(1);
  struct Caso {
    const char* nombre;
    bool viejo;
    bool se_borra;
  } casos[] = {
      {".Viga 1.lHJ.zeltmp-a1B2c3", true, true},
      {".DATOS.~CE.zeltmp-Zz9999", true, true},
      {".Viga 4.lHJ.rtf.zeltmp-q1w2e3", true, true},
      {".zeltmp-q1w2e3", true, true},  // the short form beside a long name
      {".zeltmp-q1w2e", true, false},
      {".Viga 2.lHJ.zeltmp-x1y2z3", false, false},  // a write may be going on now
      {".oculto", true, false},
      {".Viga 3.lHJ.zeltmp-ab-123", true, false},  // not what mkstemp writes
      {"Viga 1.lHJ", true, false},
      {"Viga 1.~HJ.zeltmp-a1B2c3", true, false},  // not hidden: not ours
      // A user's hidden files that look like the old unmarked form, or carry
      // the marker on a name the work never holds, stay.
      {".notas.backup", true, false},
      {".obra.config", true, false},
      {".Viga 1.lHJ.a1B2c3", true, false},
      {".notas.txt.zeltmp-a1B2c3", true, false},
  };
  for (const Caso& c : casos) {
    dir.Crea(c.nombre, "x");
    if (c.viejo) fs::last_write_time(dir / c.nombre, hace_una_hora);
  }
  fs::create_directory(dir / ".carpeta.~CE.zeltmp-a1B2c3");
  fs::last_write_time(dir / ".carpeta.~CE.zeltmp-a1B2c3", hace_una_hora);
  EXPECT_EQ(BorraTemporalesHuerfanos(dir.ruta()), 4);
  for (const Caso& c : casos) EXPECT_EQ(fs::exists(dir / c.nombre), !c.se_borra) << c.nombre;
  EXPECT_TRUE(fs::exists(dir / ".carpeta.~CE.zeltmp-a1B2c3"));
  EXPECT_EQ(BorraTemporalesHuerfanos(dir / "no existe"), 0);
}

}  // namespace
}  // namespace zv
