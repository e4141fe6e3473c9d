#include "building/nieve.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "building/acciones_comun.h"
#include "core/app_error.h"
#include "core/globales.h"
#include "core/mensajes.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

TEST(BandaNieve, BoundsBelongToTheUpperBand) {
  const std::pair<double, int> casos[] = {{-10, 1},   {0, 1},    {199.9, 1}, {200, 2},
                                          {450, 3},   {1199, 9}, {1200, 10}, {1999, 13},
                                          {2000, 14}, {3000, 14}};
  for (auto [a, b] : casos) EXPECT_EQ(BandaNieve(a), b) << a;
}

TEST(TablaNieve, ShippedFileFollowsTableE2AndTheBandRule) {
  // Band b holds CTE DB SE-AE Table E.2 at the band's upper altitude:
  // band 1 (< 200 m) the 200 m row, band 9 (1000-1200) the 1200 m row,
  // band 13 the value at 2000 m between 1800 (4.6) and 2200 (8.0) in zone 2:
  // (4.6 + 8.0) / 2 = 6.3; a dash at the upper altitude is 100.
  const TablaNieve t = LeeTablaNieve(RutaTablaNieve());
  struct Caso {
    int banda, zona;
    float valor;
  };
  const Caso casos[] = {{1, 1, 0.5f},  {1, 2, 0.5f},  {1, 3, 0.2f},  {1, 5, 0.3f},
                        {2, 1, 0.6f},  {9, 1, 2.3f},  {9, 4, 1.9f},  {11, 6, 5.5f},
                        {12, 6, 9.3f}, {12, 7, 0.2f}, {12, 1, 100},  {12, 4, 100},
                        {13, 2, 6.3f}, {13, 3, 100},  {14, 2, 8.0f}, {14, 7, 100}};
  for (const auto& c : casos)
    EXPECT_FLOAT_EQ(t[c.banda - 1][c.zona - 1], c.valor) << c.banda << "/" << c.zona;
}

TEST(CalculaNieve, CapitalsAtLeastTheirTable38Load) {
  // CTE DB SE-AE Table 3.8 (capital, altitude m, winter zone, sk kN/m2); the
  // band value is the table at the band's top, e.g. Leon 820 m -> 900 m row
  // of zone 1, 1.4 >= 1.2; Avila 1130 m -> 1200 m row of zone 3, 1.1 >= 1.0.
  struct Caso {
    const char* capital;
    double altitud;
    int zona;
    float sk;
  };
  const Caso casos[] = {{"Leon", 820, 1, 1.2f},    {"Madrid", 660, 4, 0.6f},
                        {"Granada", 690, 6, 0.5f}, {"Avila", 1130, 3, 1.0f},
                        {"Soria", 1090, 3, 0.9f},  {"Zaragoza", 210, 2, 0.5f}};
  for (const auto& c : casos) {
    const ResultadoNieve r = CalculaNieve({c.altitud, c.zona - 1, {}});
    ASSERT_TRUE(r.carga) << c.capital;
    EXPECT_GE(*r.carga, c.sk) << c.capital;
  }
}

TEST(CalculaNieve, ValueTextAndTableGaps) {
  SepDecimal = ",";
  const std::string sin_valor = Msg(1303);
  ResultadoNieve r = CalculaNieve({200, 0, {}});
  ASSERT_TRUE(r.carga);
  EXPECT_EQ(r.texto, "0,6");
  EXPECT_FALSE(r.aviso);
  // Between 2000 and 2200 m zone 2 still has the 2200 m row.
  r = CalculaNieve({2100, 1, {}});
  EXPECT_EQ(r.texto, "8");
  // Gaps: zone 1 has no value at 1800 m; above 2200 m the table ends.
  for (auto [alt, zona] : {std::pair{1700.0, 0}, std::pair{2500.0, 1}, std::pair{2000.0, 6}}) {
    r = CalculaNieve({alt, zona, {}});
    EXPECT_FALSE(r.rechazo);
    EXPECT_FALSE(r.carga) << alt;
    EXPECT_EQ(r.texto, sin_valor);
    EXPECT_EQ(r.aviso.mensaje, 1304);
  }
}

class TablaTemporal : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zv_nieve_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Escribe(const std::string& contenido) {
    const std::string ruta = (dir_ / "Nieve").string();
    std::ofstream(ruta, std::ios::binary) << contenido;
    return ruta;
  }
  static std::string Filas(int n, const char* fila = "1.5,0.2,0.2,0.2,0.2,0.2,0.2\r\n") {
    std::string s;
    for (int i = 0; i < n; ++i) s += fila;
    return s;
  }
  fs::path dir_;
};

TEST_F(TablaTemporal, MissingOrDamagedTableIsNotComputed) {
  const std::string cabecera = "Tabla de prueba\r\nSegunda linea\r\n";
  const std::string danadas[] = {
      cabecera + Filas(13),                                       // short
      cabecera + Filas(13) + "1.5,0.2,x,0.2,0.2,0.2,0.2\r\n",     // a letter
      cabecera + Filas(13) + "1.5,0.2,-0.2,0.2,0.2,0.2,0.2\r\n",  // negative
      cabecera + Filas(14) + "7\r\n",                             // trailing data
      cabecera + Filas(13) + "1.5,,0.2,0.2,0.2,0.2,0.2,0.2\r\n",  // empty item
      "",
  };
  for (const auto& contenido : danadas) {
    const std::string ruta = Escribe(contenido);
    EXPECT_THROW(LeeTablaNieve(ruta), AppError);
    const ResultadoNieve r = CalculaNieve({100, 0, ruta});
    EXPECT_EQ(r.rechazo.mensaje, 1727);
    EXPECT_FALSE(r.carga);
    EXPECT_EQ(r.texto, Msg(1303));
  }
  const ResultadoNieve r = CalculaNieve({100, 0, (dir_ / "no_existe").string()});
  EXPECT_EQ(r.rechazo.mensaje, 1727);

  // The free format: blanks and line ends separate numbers as well as commas.
  const std::string ruta = Escribe(cabecera + "2.5 0.2\r\n0.2 , 0.2,0.2\t0.2 0.2\r\n" + Filas(13));
  const TablaNieve t = LeeTablaNieve(ruta);
  EXPECT_FLOAT_EQ(t[0][0], 2.5f);
  EXPECT_FLOAT_EQ(t[1][0], 1.5f);
}

TEST(CalculaNieve, NoZoneIsNoValueNeverZero) {
  const ResultadoNieve r = CalculaNieve({500, -1, {}});
  EXPECT_EQ(r.rechazo.mensaje, 1728);
  EXPECT_FALSE(r.carga);
  EXPECT_EQ(r.texto, Msg(1303));
}

TEST(ListaCapitalesNieve, LinesAndTheAltitudeTheyGive) {
  const auto lineas = ListaCapitalesNieve();
  ASSERT_EQ(lineas.size(), 51u);
  EXPECT_EQ(lineas.back(), "");
  EXPECT_EQ(lineas[1], "Alicante                   M");
  EXPECT_EQ(lineas[3], "Avila                    1130");
  EXPECT_EQ(lineas[31].substr(0, 9), "Pamplona.");
  for (std::size_t i = 0; i + 1 < lineas.size(); ++i) {
    const bool mar = lineas[i].back() == 'M';
    EXPECT_EQ(LargoCaracteres(lineas[i]), mar ? 28u : 29u) << lineas[i];
  }
  EXPECT_EQ(AltitudLineaCapital(lineas[1]), "0");
  EXPECT_EQ(AltitudLineaCapital(lineas[3]), " 1130");
  EXPECT_EQ(AltitudLineaCapital(lineas[12]), "  100");  // Cordoba
  EXPECT_EQ(AltitudLineaCapital(""), "0");
}

}  // namespace
}  // namespace zv
