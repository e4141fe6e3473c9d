#include "concrete/catalogo_viguetas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/carpetas.h"
#include "core/ficheros.h"
#include "tests/support/carpeta_temporal.h"

namespace zv::forjado {
namespace {

namespace fs = std::filesystem;

// The opening data sheet's values, fields 2 to 13.
constexpr std::array<double, 12> kVigApertura = {1075502, 3.75,  19.61, 8701,  5373,  8.59,
                                                 9.33,    11.79, 18.68, 13.19, 26.39, 137.26};
const std::string kVigLineaV1 =
    "    V1        1075502   3.75   19.61   8701   5373    8.59    9.33   11.79   18.68   13.19   "
    "26.39   137.26";

// A program folder and a per-user folder of their own, put back after.
class CatalogoViguetas : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(programa_);
    fs::create_directories(usuario_);
    FijaCarpetaPrograma(programa_.string());
    FijaCarpetaDatosUsuario(usuario_.string());
  }
  void TearDown() override {
    FijaCarpetaPrograma(programa_antes_);
    FijaCarpetaDatosUsuario(usuario_antes_);
  }
  void Instala(const std::string& texto) {
    EscribeArchivoAtomico(RutaViguetasPrograma(), texto);
  }

  prueba::CarpetaTemporal dir_;
  fs::path programa_ = fs::path(dir_.ruta()) / "programa";
  fs::path usuario_ = fs::path(dir_.ruta()) / "usuario";
  std::string programa_antes_ = CarpetaPrograma(), usuario_antes_ = CarpetaDatosUsuario();
};

TEST_F(CatalogoViguetas, AnEntryBeyondTheEndReadsTheLastLine) {
  const std::string texto = "A 1 2\r\n  B 3 4\r\nC 5 6 7 8 9 10 11 12 13 14 15 16\r\n";
  const auto c = CamposDeLinea(texto, 5);
  ASSERT_TRUE(c);
  EXPECT_EQ((*c)[0], "C");
  EXPECT_EQ((*c)[12], "16");
  // Blanks before the first field are skipped; a missing field is empty.
  const auto b = CamposDeLinea(texto, 2);
  ASSERT_TRUE(b);
  EXPECT_EQ((*b)[0], "B");
  EXPECT_EQ((*b)[2], "4");
  EXPECT_EQ((*b)[3], "");
  EXPECT_FALSE(CamposDeLinea("", 1));
}

// The writer's line, column by column: 4 + 7 name, then " " and 9, 6, 7,
// 6, 6, 7 x 6, 8 columns = 11 + 10 + 7 + 8 + 7 + 7 + 6 x 8 + 9 = 107.
TEST_F(CatalogoViguetas, TheLineOfAJoistIsWrittenColumnByColumn) {
  const std::string l = LineaVigueta("V1", kVigApertura);
  EXPECT_EQ(l, kVigLineaV1);
  EXPECT_EQ(l.size(), 107u);

  std::array<double, 12> v = kVigApertura;
  v[2] = 0.5;    // field 4: ".50" in 7 columns
  v[3] = -8701;  // absolute value
  v[4] = 0.2;    // whole number that rounds to 0: still a field
  const std::string m = LineaVigueta("NOMBRELARGO", v);
  EXPECT_EQ(m.substr(0, 11), "    NOMBREL");
  EXPECT_EQ(m.substr(28, 8), "     .50");
  EXPECT_EQ(m.substr(36, 7), "   8701");
  EXPECT_EQ(m.substr(43, 7), "      0");
  const auto leido = CamposDeLinea(m, 1);
  ASSERT_TRUE(leido);
  EXPECT_EQ((*leido)[3], ".50");
  EXPECT_EQ((*leido)[5], "0");
  EXPECT_EQ((*leido)[12], "137.26");
}

TEST_F(CatalogoViguetas, EveryLineOfTheNameIsReplacedInTheUsersCopy) {
  const std::string original = "    V1 1 2 3 4 5 6 7 8 9 10 11 12\r\n    V2 1 2 3 4 5 6 7 8 9 10 11 12\r\n"
                               "    V1 9 9 9 9 9 9 9 9 9 9 9 9\r\n";
  Instala(original);
  EXPECT_EQ(GuardaVigueta("V1", kVigLineaV1), GuardadoVigueta::Guardado);
  // The shipped file is never written; reads take the user's copy now.
  EXPECT_EQ(LeeArchivo(RutaViguetasPrograma()), original);
  EXPECT_EQ(RutaLecturaViguetas(), RutaViguetasUsuario());
  EXPECT_EQ(LeeArchivo(RutaViguetasUsuario()),
            kVigLineaV1 + "\r\n    V2 1 2 3 4 5 6 7 8 9 10 11 12\r\n" + kVigLineaV1 + "\r\n");
  const auto c = LeeVigueta(3);
  ASSERT_TRUE(c);
  EXPECT_EQ((*c)[1], "1075502");
}

TEST_F(CatalogoViguetas, NoMatchOrNoCatalogueWritesNothing) {
  EXPECT_EQ(GuardaVigueta("V1", kVigLineaV1), GuardadoVigueta::SinCoincidencia);
  EXPECT_FALSE(LeeVigueta(1));
  const std::string original = "    V1 1 2 3 4 5 6 7 8 9 10 11 12\r\n";
  Instala(original);
  // The match is exact: case counts.
  EXPECT_EQ(GuardaVigueta("v1", kVigLineaV1), GuardadoVigueta::SinCoincidencia);
  EXPECT_FALSE(fs::exists(RutaViguetasUsuario()));
  EXPECT_EQ(LeeArchivo(RutaViguetasPrograma()), original);
}

// A per-user copy that cannot be written (a folder stands in its place, so
// the test holds also for a superuser): the write fails and says why, the
// shipped file stays as it was.
TEST_F(CatalogoViguetas, AnUnwritableUserCopyLeavesTheFileAndReports) {
  const std::string original = "    V1 1 2 3 4 5 6 7 8 9 10 11 12\r\n";
  Instala(original);
  fs::create_directories(RutaViguetasUsuario() + "/dentro");
  std::string motivo;
  EXPECT_EQ(GuardaVigueta("V1", kVigLineaV1, &motivo), GuardadoVigueta::Fallo);
  EXPECT_FALSE(motivo.empty());
  EXPECT_TRUE(fs::is_directory(RutaViguetasUsuario() + "/dentro"));
  EXPECT_EQ(LeeArchivo(RutaViguetasPrograma()), original);
}

}  // namespace
}  // namespace zv::forjado
