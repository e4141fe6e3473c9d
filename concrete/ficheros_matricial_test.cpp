#include "concrete/ficheros_matricial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "concrete/matricial_prueba.h"
#include "core/app_error.h"
#include "core/ficheros.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/locale_coma.h"

namespace zv {
namespace {

using prueba::BarraPortico;
using prueba::kLibre;
using prueba::kMaterialPortico;
using prueba::NudoPortico;

// The worked example's model file, written out by hand.
const std::string kFicheroModeloEjemplo =
    "\"DATOS GENERALES\"\r\n"
    "2,1,1\r\n"
    "\"PROPIEDADES DE LOS MATERIALES\"\r\n"
    "1,300000,100,2000,66667\r\n"
    "\"CARACTERISTICAS DE LAS BARRAS\"\r\n"
    "1,2,1\r\n"
    "\"COORDENADAS DE LOS NODOS\"\r\n"
    "0,0\r\n"
    "4,0\r\n"
    "\"COACCIONES EN LOS NODOS\"\r\n"
    "0,0,1234\r\n"
    "1234,0,1234\r\n"
    "\"CARGAS EN LOS NODOS\"\r\n"
    "0,0,0\r\n"
    "0,0,0\r\n"
    "\"CARGAS EN LAS BARRAS\"\r\n"
    "1,4,0,0,0,0,0\r\n";

// Its results as worked by hand: rotations ∓0.666667/500.0025 =
// ∓0.001333327; V(x) = x - 2, M(x) = 2x - x²/2 at x = 0, 0.4, ..., 4;
// reactions 2 t up. Seven significant digits, a bare '-.' below one.
ResultadosMatricial FicheroResultadosEjemplo() {
  ResultadosMatricial r;
  r.ancho_banda = 6;
  r.extremos_rigidos = {{0, 0}};
  r.desplazamientos = {{0, 0, -0.001333327f}, {0, 0, 0.001333327f}};
  r.esfuerzos.resize(1);
  for (int k = 0; k < 11; ++k) {
    const double x = 0.4 * k;
    r.esfuerzos[0][k] = {0, static_cast<float>(x - 2), static_cast<float>(2 * x - x * x / 2)};
  }
  r.desequilibradas = {{0, -2, 0}, {0, -2, 0}};
  return r;
}

const std::string kFicheroResultadosEjemplo =
    "\"ANCHO DE BANDA\"\r\n"
    "6\r\n"
    "\"LONGITUDES DE LOS EXTREMOS R\xCDGIDOS DE LAS BARRAS\"\r\n"
    "0,0\r\n"
    "\"DESPLAZAMIENTOS FINALES DE NUDOS\"\r\n"
    "0,0,-.001333327\r\n"
    "0,0,0.001333327\r\n"
    "\"ESFUERZOS EN LAS SECCIONES DE BARRAS\"\r\n"
    "\"ESFUERZOS EN LA BARRA \",1\r\n"
    "0,-2,0\r\n"
    "0,-1.6,0.72\r\n"
    "0,-1.2,1.28\r\n"
    "0,-.8,1.68\r\n"
    "0,-.4,1.92\r\n"
    "0,0,2\r\n"
    "0,0.4,1.92\r\n"
    "0,0.8,1.68\r\n"
    "0,1.2,1.28\r\n"
    "0,1.6,0.72\r\n"
    "0,2,0\r\n"
    "\"FUERZAS DESEQUILIBRADAS\"\r\n"
    "0,-2,0\r\n"
    "0,-2,0\r\n";

std::string FicheroSoloLF(std::string s) {
  std::string r;
  for (char c : s)
    if (c != '\r') r += c;
  return r;
}

void FicheroEsperaIguales(const ResultadosMatricial& a, const ResultadosMatricial& b) {
  EXPECT_EQ(a.ancho_banda, b.ancho_banda);
  EXPECT_EQ(a.extremos_rigidos, b.extremos_rigidos);
  EXPECT_EQ(a.desplazamientos, b.desplazamientos);
  EXPECT_EQ(a.esfuerzos, b.esfuerzos);
  EXPECT_EQ(a.desequilibradas, b.desequilibradas);
}

// Results read back carry 7 significant digits.
template <class Tabla>
void FicheroEsperaCasiIguales(const Tabla& a, const Tabla& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t k = 0; k < a[i].size(); ++k)
      EXPECT_NEAR(a[i][k], b[i][k], 6e-7 * std::fabs(b[i][k])) << i << "," << k;
}

void FicheroEsperaCasiIguales(const ResultadosMatricial& a, const ResultadosMatricial& b) {
  EXPECT_EQ(a.ancho_banda, b.ancho_banda);
  EXPECT_EQ(a.extremos_rigidos, b.extremos_rigidos);
  FicheroEsperaCasiIguales(a.desplazamientos, b.desplazamientos);
  ASSERT_EQ(a.esfuerzos.size(), b.esfuerzos.size());
  for (std::size_t e = 0; e < a.esfuerzos.size(); ++e) FicheroEsperaCasiIguales(a.esfuerzos[e], b.esfuerzos[e]);
  FicheroEsperaCasiIguales(a.desequilibradas, b.desequilibradas);
}

void FicheroEsperaIguales(const ModeloMatricial& a, const ModeloMatricial& b) {
  EXPECT_EQ(a.materiales, b.materiales);
  EXPECT_EQ(a.barras, b.barras);
  EXPECT_EQ(a.nudos, b.nudos);
  EXPECT_EQ(a.coacciones, b.coacciones);
  EXPECT_EQ(a.cargas_nudos, b.cargas_nudos);
  EXPECT_EQ(a.cargas_barras, b.cargas_barras);
}

TEST(FicherosMatricial, WriterGivesTheHandWrittenFilesOfTheWorkedExample) {
  const ModeloMatricial m = prueba::VigaEjemplo();
  EXPECT_EQ(TextoModeloMatricial(m), kFicheroModeloEjemplo);
  EXPECT_EQ(TextoResultadosMatricial(m, FicheroResultadosEjemplo()), kFicheroResultadosEjemplo);
  // A decimal-comma locale changes no number text.
  prueba::LocaleComaInstalado coma;
  coma.Comprueba();
  EXPECT_EQ(TextoModeloMatricial(m), kFicheroModeloEjemplo);
  EXPECT_EQ(TextoResultadosMatricial(m, FicheroResultadosEjemplo()), kFicheroResultadosEjemplo);
}

TEST(FicherosMatricial, ReaderTakesItemsWhateverTheLinesAndHeadings) {
  // The hand-written files, the same with LF only, and with every heading
  // changed (quoted or bare) but the numbers in place.
  std::string cambiado = kFicheroModeloEjemplo;
  for (const char* t : {"\"DATOS GENERALES\"", "\"PROPIEDADES DE LOS MATERIALES\"",
                        "\"COORDENADAS DE LOS NODOS\"", "\"CARGAS EN LAS BARRAS\""})
    cambiado.replace(cambiado.find(t), std::string(t).size(), "\"otra cosa\"");
  cambiado.replace(cambiado.find("\"CARGAS EN LOS NODOS\""), 21, "CARGAS");
  // The seven loads of a bar may stand on lines of their own.
  cambiado.replace(cambiado.find("1,4,0,0"), 7, "1\r\n4\r\n0,0");
  const ModeloMatricial esperado = prueba::VigaEjemplo();
  for (const std::string& texto : {kFicheroModeloEjemplo, FicheroSoloLF(kFicheroModeloEjemplo), cambiado}) {
    SCOPED_TRACE(texto);
    FicheroEsperaIguales(InterpretaModeloMatricial(texto), esperado);
  }
  std::string res_cambiado = kFicheroResultadosEjemplo;
  res_cambiado.replace(res_cambiado.find("\"ANCHO DE BANDA\""), 16, "\"BANDA\"");
  res_cambiado.replace(res_cambiado.find("\"ESFUERZOS EN LA BARRA \""), 24, "\"B\"");
  for (const std::string& texto : {kFicheroResultadosEjemplo, FicheroSoloLF(kFicheroResultadosEjemplo), res_cambiado})
    FicheroEsperaIguales(InterpretaResultadosMatricial(texto, esperado), FicheroResultadosEjemplo());
}

TEST(FicherosMatricial, InactiveBarsAreListedButHaveNoBlockOfSections) {
  // Bars 1-2 and 2-3 active, 1-3 inactive between them: records 6 and 14 of
  // the model and record 4 of the results hold three bars, record 8 two
  // blocks of 12 lines.
  ModeloMatricial m;
  m.materiales = {kMaterialPortico};
  NudoPortico(m, 0, 0, {0, 0, kLibre});
  NudoPortico(m, 3, 0, {kLibre, 0, kLibre});
  NudoPortico(m, 6, 0, {kLibre, 0, kLibre});
  BarraPortico(m, 1, 2, 1, {1, 3, 0, 0, 0, 0, 0});
  BarraPortico(m, 1, 3, 0, {9, 6, 0, 0, 0, 0, 0});
  BarraPortico(m, 2, 3, 1, {0, 1, 2, 0, 0, 0, 0});
  ResultadosMatricial r;
  ASSERT_EQ(CalculaMatricial(m, r), SalidaMatricial::Resuelto);

  const auto lineas_modelo = DivideLineas(TextoModeloMatricial(m));
  const auto entre = [](const std::vector<std::string>& l, const std::string& a, const std::string& b) {
    const auto i = std::find(l.begin(), l.end(), a), j = std::find(l.begin(), l.end(), b);
    return std::vector<std::string>(i + 1, j);
  };
  EXPECT_EQ(entre(lineas_modelo, "\"CARACTERISTICAS DE LAS BARRAS\"", "\"COORDENADAS DE LOS NODOS\""),
            (std::vector<std::string>{"1,2,1", "1,3,0", "2,3,1"}));
  EXPECT_EQ(lineas_modelo[lineas_modelo.size() - 2], "9,6,0,0,0,0,0");

  const std::string texto = TextoResultadosMatricial(m, r);
  const auto lineas = DivideLineas(texto);
  EXPECT_EQ(entre(lineas, "\"LONGITUDES DE LOS EXTREMOS R\xCDGIDOS DE LAS BARRAS\"",
                  "\"DESPLAZAMIENTOS FINALES DE NUDOS\""),
            (std::vector<std::string>{"0,0", "0,0", "0,0"}));
  const auto bloque = entre(lineas, "\"ESFUERZOS EN LAS SECCIONES DE BARRAS\"", "\"FUERZAS DESEQUILIBRADAS\"");
  ASSERT_EQ(bloque.size(), 2u * 12);
  EXPECT_EQ(bloque[0], "\"ESFUERZOS EN LA BARRA \",1");
  EXPECT_EQ(bloque[12], "\"ESFUERZOS EN LA BARRA \",3");

  // Read back with the same bar table: bar 2 stays empty.
  FicheroEsperaCasiIguales(InterpretaResultadosMatricial(texto, m), r);
  for (const auto& s : r.esfuerzos[1]) EXPECT_EQ(s, (EsfuerzoSeccion{0, 0, 0}));
}

TEST(FicherosMatricial, WriteReadSolveEqualsTheInMemorySolve) {
  ModeloMatricial m;
  m.materiales = {kMaterialPortico, {1, 250000, 30, 900, 1.234567e5f}};
  NudoPortico(m, 0, 0, {0, 0, 0});
  NudoPortico(m, 0.15f, 2.7f, {kLibre, kLibre, kLibre}, {0.3f, -1.25f, 0.0123f});
  NudoPortico(m, 4.3333f, 3.1f, {kLibre, 0.0005f, kLibre});
  BarraPortico(m, 1, 2, 2, {1.1f, 0.7f, 2.5f, 0.33f, 1.1f, -0.4f, 2.2f});
  BarraPortico(m, 2, 3, 1, {0, 0, 0, 0, 0, 0, 1.7f});
  ResultadosMatricial en_memoria;
  ASSERT_EQ(CalculaMatricial(m, en_memoria), SalidaMatricial::Resuelto);

  prueba::CarpetaTemporal dir;
  EscribeModeloMatricial(dir / "Prueba.DAT", m);
  const ModeloMatricial leido = LeeModeloMatricial(dir / "Prueba.DAT");
  FicheroEsperaIguales(leido, m);
  ResultadosMatricial de_fichero;
  ASSERT_EQ(CalculaMatricial(leido, de_fichero), SalidaMatricial::Resuelto);
  FicheroEsperaIguales(de_fichero, en_memoria);
  EscribeResultadosMatricial(dir / "Prueba.RES", leido, de_fichero);
  FicheroEsperaCasiIguales(LeeResultadosMatricial(dir / "Prueba.RES", m), en_memoria);
}

TEST(FicherosMatricial, ResultsNameFollowsTheModelName) {
  const std::pair<const char*, const char*> casos[] = {
      {"/obra/Prueba", "/obra/Prueba.RES"},
      {"/obra/Prueba.DAT", "/obra/Prueba.RES"},
      {"/obra/Prueba.dat", "/obra/Prueba.RES"},
      {"/obra/Prueba.TXT", "/obra/Prueba.TXT.RES"},
      {"DAT", "DAT.RES"},
  };
  for (const auto& [modelo, resultados] : casos) EXPECT_EQ(NombreResultadosMatricial(modelo), resultados);
}

class MatricialFichero : public ::testing::Test {
 protected:
  prueba::CarpetaTemporal dir_;
  std::string dat_ = dir_ / "Prueba.DAT";
  std::string res_ = dir_ / "Prueba.RES";
};

TEST_F(MatricialFichero, SolvesTheModelFileOfAFolderIntoItsResultsFile) {
  dir_.Crea("Prueba.DAT", kFicheroModeloEjemplo);
  std::int16_t error = 5;
  EXPECT_EQ(Matricial(error, dir_.ruta()), SalidaMatricial::Resuelto);
  EXPECT_EQ(error, 0);
  const ResultadosMatricial r = LeeResultadosMatricial(res_, prueba::VigaEjemplo());
  EXPECT_NEAR(r.desplazamientos[0][2], -0.0013333, 1e-7);
  EXPECT_NEAR(r.esfuerzos[0][5][2], 2.0, 1e-5);
  // The model file stays as the caller wrote it.
  EXPECT_EQ(LeeArchivo(dat_), kFicheroModeloEjemplo);
}

TEST_F(MatricialFichero, SingularModelLeavesNoResultsFileNotEvenAnOldOne) {
  // Both supports on rollers: the beam slides. A results file of an earlier
  // calculation must not survive to be read as this model's.
  std::string dat = kFicheroModeloEjemplo;
  dat.replace(dat.find("0,0,1234\r\n1234"), 8, "1234,0,1234");
  dir_.Crea("Prueba.DAT", dat);
  dir_.Crea("Prueba.RES", kFicheroResultadosEjemplo);
  std::int16_t error = 0;
  EXPECT_EQ(Matricial(error, dir_.ruta()), SalidaMatricial::Singular);
  EXPECT_EQ(error, -1);
  EXPECT_FALSE(std::filesystem::exists(res_));
}

TEST_F(MatricialFichero, BadModelFileRaisesAndWritesNothing) {
  struct Caso {
    const char* nombre;
    std::string bytes;  // empty name: no file at all
    int error;
  };
  std::string binario(4096, '\0');
  for (std::size_t i = 0; i < binario.size(); ++i) binario[i] = static_cast<char>(i * 37 % 256);
  const Caso casos[] = {
      {"falta", "", err::FileNotFound},
      {"vacio", " ", err::InputPastEnd},
      {"corto", kFicheroModeloEjemplo.substr(0, kFicheroModeloEjemplo.find("\"COACCIONES")), err::InputPastEnd},
      {"binario", binario, err::TypeMismatch},
      {"enorme", std::string(9u << 20, ' '), err::OutOfMemory},
      {"negativo", "\"DATOS GENERALES\"\r\n-1,1,1\r\n", err::Subscript},
      {"demasiados", "\"D\"\r\n40000,1,1\r\n", err::Overflow},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::filesystem::remove(dat_);
    if (std::string(c.nombre) != "falta") dir_.Crea("Prueba.DAT", c.bytes);
    std::int16_t error = 0;
    try {
      Matricial(error, dir_.ruta());
      ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
      EXPECT_EQ(e.number(), c.error) << e.what();
      EXPECT_EQ(e.source(), kFuenteMatricial);
    }
    EXPECT_EQ(error, -1);
    EXPECT_FALSE(std::filesystem::exists(res_));
  }
}

}  // namespace
}  // namespace zv
