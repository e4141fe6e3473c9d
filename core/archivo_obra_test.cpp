#include "core/archivo_obra.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/ajustes.h"
#include "core/app_error.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/saltos_linea.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using prueba::CarpetaTemporal;
using Tipo = Interaccion_Registro::Tipo;

std::string Fixture(const char* nombre) { return prueba::LeeFixture("core", nombre); }

// A work folder open as CarpetaObra, with the enclosure texts of the
// fixture in the message table and a scripted user.
class ArchivoObraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta_previa_ = CarpetaObra;
    CarpetaObra = dir.ruta();
    unidades_previas_ = UnidadesDefecto;
    UnidadesDefecto = 1;
    const char* textos[] = {"Enfoscado exterior de mortero",   "Ladrillo perforado de 1/2 pie",
                            "Enfoscado interior de mortero",   "C\xC3\xA1mara de aire con aislante",
                            "Tabique de ladrillo hueco doble", "Guarnecido y enlucido de yeso"};
    for (int i = 0; i < 6; ++i) {
      previos_[i] = Msg(1259 + i);
      Msg(1259 + i) = textos[i];
    }
    Datos = DatosPorDefecto(1);
    SaveSetting("Zelvarin4", "Obra", "Directorio", "/obras");
    SaveSetting("Zelvarin4", "Obra", "Nombre", "Casa");
  }
  void TearDown() override {
    CarpetaObra = carpeta_previa_;
    UnidadesDefecto = unidades_previas_;
    for (int i = 0; i < 6; ++i) Msg(1259 + i) = previos_[i];
  }

  // A record that differs from the defaults everywhere it matters, to see
  // that a failed read leaves it alone.
  static DatosGenerales Senal() {
    DatosGenerales d = DatosPorDefecto(0);
    d.Nplan = 3;
    d.PproP[19] = 9.5f;
    d.Alturas[24] = 7.5f;
    d.PresVientoP[7] = 0.6f;
    d.PproS[5] = 1.5f;
    d.CerramienTxt[1] = "previo";
    return d;
  }

  CarpetaTemporal dir;
  AjustesMemoriaInstalados ajustes;
  GrabadoraInstalada rec;
  std::string carpeta_previa_;
  std::int16_t unidades_previas_ = 0;
  std::string previos_[6];
};

TEST_F(ArchivoObraTest, DefaultFileIsWrittenByteForByteUnderItsUpperCaseName) {
  std::string t;
  EXPECT_EQ(ArchivoObra("datos.~ce", "g", t), ResultadoArchivo::Cargado);
  EXPECT_EQ(t, "No");  // it did not exist at entry
  ASSERT_TRUE(ExisteArchivo(dir / "DATOS.~CE"));
  EXPECT_EQ(LeeArchivo(dir / "DATOS.~CE"), Fixture("datos_defecto.~ce"));
  EXPECT_TRUE(rec->registros().empty());

  t = "x";
  EXPECT_EQ(ArchivoObra("Datos.~CE", "Guardar", t), ResultadoArchivo::Cargado);
  EXPECT_EQ(t, "x");
}

TEST_F(ArchivoObraTest, ReadsTheFixtureWithAnyLineEndsAndNameCase) {
  const std::string crlf = Fixture("datos_defecto.~ce");
  const std::string esperado = EscribeDatosGenerales(DatosPorDefecto(1));
  for (const auto& c : prueba::CopiasConSaltos(crlf, {"DATOS.~CE", "datos.~ce", "Datos.~Ce"})) {
    SCOPED_TRACE(c.nombre);
    CarpetaTemporal obra;
    CarpetaObra = obra.ruta();
    obra.Crea(c.nombre, c.bytes);
    Datos = Senal();
    VersionDatos = 0;
    std::string t = "sigue";
    EXPECT_EQ(ArchivoObra("DATOS.~CE", "I", t), ResultadoArchivo::Cargado);
    EXPECT_EQ(ArchivoObra("DATOS.~CE", "l", t), ResultadoArchivo::Cargado);
    EXPECT_EQ(t, "sigue");
    EXPECT_FLOAT_EQ(VersionDatos, 4.03f);
    EXPECT_EQ(EscribeDatosGenerales(Datos), esperado);
    EXPECT_EQ(CerramienTxt[4], "C\xC3\xA1mara de aire con aislante");
    // Entries the file does not hold are defaults, not the previous work's.
    EXPECT_FLOAT_EQ(PproP[19], 0.3f);
    EXPECT_FLOAT_EQ(Alturas[24], 2.9f);
    EXPECT_FLOAT_EQ(PresVientoP[7], 0);
    EXPECT_FLOAT_EQ(PproS[5], 0.3f);

    // Saved back in place under the spelling the work has, in CR LF.
    EXPECT_EQ(ArchivoObra("DATOS.~CE", "G", t), ResultadoArchivo::Cargado);
    EXPECT_EQ(std::distance(fs::directory_iterator(obra.ruta()), fs::directory_iterator()), 1);
    EXPECT_EQ(LeeArchivo(obra / c.nombre), crlf);
  }
  EXPECT_TRUE(rec->registros().empty());
}

TEST_F(ArchivoObraTest, TextsWithCommasAndQuotesKeepEveryLaterValueInPlace) {
  Datos.CerramienTxt[2] = "Ladrillo hueco, 7 cm";
  Datos.CerramienTxt[3] = "Bloque de 8\" (hormig\xC3\xB3n)";
  Datos.CUsoP[0] = "G1, G2";
  std::string t;
  ArchivoObra("DATOS.~CE", "G", t);
  const auto lineas = LeeLineasCp1252(dir / "DATOS.~CE");
  ASSERT_EQ(lineas.size(), 53u);
  EXPECT_EQ(lineas[2], "0.25,0.2,0.1,0.04,\"G1, G2\"");
  EXPECT_EQ(lineas[11], "\"Ladrillo hueco, 7 cm\",0.144");
  EXPECT_EQ(lineas[12], "\"Bloque de 8'' (hormig\xC3\xB3n)\",0.02");

  Datos = Senal();
  EXPECT_EQ(ArchivoObra("DATOS.~CE", "L", t), ResultadoArchivo::Cargado);
  EXPECT_EQ(CUsoP[0], "G1, G2");
  EXPECT_EQ(CerramienTxt[2], "Ladrillo hueco, 7 cm");
  EXPECT_FLOAT_EQ(Cerramiento[2], 0.144f);
  EXPECT_EQ(CerramienTxt[3], "Bloque de 8'' (hormig\xC3\xB3n)");
  EXPECT_FLOAT_EQ(Cerramiento[7], 0.285f);
  EXPECT_EQ(Nplan, 5);
  EXPECT_TRUE(VerEstrRehabHA);
}

TEST_F(ArchivoObraTest, FloorAndBasementCounts) {
  // No floors and no basements: the roof line only, no storey heights and
  // no wind pressures: 34 lines.
  Datos.Nplan = 0;
  Datos.Nsot = 0;
  std::string t;
  EXPECT_EQ(ArchivoObra("DATOS.~CE", "G", t), ResultadoArchivo::Cargado);
  const auto lineas = LeeLineasCp1252(dir / "DATOS.~CE");
  ASSERT_EQ(lineas.size(), 34u);
  EXPECT_EQ(lineas[1], "1,0,0");
  EXPECT_EQ(lineas[2], "0.25,0.2,0.1,0.04,\"G\"");
  EXPECT_EQ(lineas[3], "\"Enfoscado exterior de mortero\",0.02");
  EXPECT_EQ(lineas[20], "3,0,1,0");
  Datos = Senal();
  EXPECT_EQ(ArchivoObra("DATOS.~CE", "L", t), ResultadoArchivo::Cargado);
  EXPECT_EQ(Nplan, 0);
  EXPECT_EQ(Nsot, 0);
  EXPECT_FLOAT_EQ(Alturas[0], 2.6f);  // storeys 0..4 are the basements' by the rule
  EXPECT_FLOAT_EQ(Alturas[5], 2.9f);

  // 19 floors and 5 basements, the most the arrays hold.
  Datos = DatosPorDefecto(0);
  Datos.Nplan = 19;
  Datos.Nsot = 5;
  Datos.Alturas[23] = 3.1f;
  Datos.PresVientoP[19] = 0.85f;
  ArchivoObra("DATOS.~CE", "G", t);
  EXPECT_EQ(LeeLineasCp1252(dir / "DATOS.~CE").size(), 34u + 3 * 19 + 2 * 5);
  Datos = Senal();
  EXPECT_EQ(ArchivoObra("DATOS.~CE", "L", t), ResultadoArchivo::Cargado);
  EXPECT_FLOAT_EQ(Alturas[23], 3.1f);
  EXPECT_FLOAT_EQ(PresVientoP[19], 0.85f);
  EXPECT_TRUE(rec->registros().empty());

  // Counts outside the arrays: refused as a damaged file, nothing read,
  // the work's name (not the works folder) cleared from the settings.
  const std::string base = Fixture("datos_defecto.~ce");
  for (const char* cuentas : {"1,20,2", "1,-1,2", "1,5,6", "1,5,-1"}) {
    SCOPED_TRACE(cuentas);
    std::string bytes = base;
    bytes.replace(bytes.find("1,5,2"), 5, cuentas);
    dir.Crea("DATOS.~CE", bytes);
    rec->Limpia();
    SaveSetting("Zelvarin4", "Obra", "Nombre", "Casa");
    Datos = Senal();
    const std::string antes = EscribeDatosGenerales(Datos);
    t = "";
    EXPECT_EQ(ArchivoObra("DATOS.~CE", "L", t), ResultadoArchivo::Fallido);
    EXPECT_EQ(t, "No");
    EXPECT_EQ(EscribeDatosGenerales(Datos), antes);
    EXPECT_FLOAT_EQ(PproP[19], 9.5f);
    EXPECT_EQ(LeeArchivo(dir / "DATOS.~CE"), bytes);
    EXPECT_EQ(GetSetting("Zelvarin4", "Obra", "Nombre", "?"), "");
    EXPECT_EQ(GetSetting("Zelvarin4", "Obra", "Directorio"), "/obras");
    ASSERT_EQ(rec->registros().size(), 1u);
    EXPECT_EQ(rec->registros()[0].titulo, Msg(34));
    EXPECT_EQ(rec->registros()[0].icono, Icono::Critico);
    EXPECT_NE(rec->registros()[0].texto.find(Msg(32) + " 9\r"), std::string::npos);
  }
}

TEST_F(ArchivoObraTest, VersionsAndHeaderWord) {
  const std::string base = Fixture("datos_defecto.~ce");
  struct Caso {
    std::string cabecera;
    float version;
    ResultadoArchivo resultado;
  };
  const Caso casos[] = {
      {"\"Zelvarin 4\",4.03", 4.03f, ResultadoArchivo::Cargado},  // our own version
      {"\"Zelvarin 3\",3.5", 3.5f, ResultadoArchivo::Cargado},
      {"\"Zelvarin 3\",3.02", 3.02f, ResultadoArchivo::Cargado},
      {"\"Zelvarin 3\",3.01", 3.01f, ResultadoArchivo::Rechazado},
      {"\"Zelvarin 2\",2", 2.0f, ResultadoArchivo::Rechazado},
      {"\"Zelvarin 4\",4.04", 4.04f, ResultadoArchivo::Rechazado},
      {"\"Zelvarin 5\",5", 5.0f, ResultadoArchivo::Rechazado},
      {"\"Otro 4\",4.03", 4.03f, ResultadoArchivo::Rechazado},
      {"\"zelvarin 4\",4.03", 4.03f, ResultadoArchivo::Rechazado},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cabecera);
    std::string bytes = base;
    bytes.replace(0, bytes.find('\r'), c.cabecera);
    dir.Crea("DATOS.~CE", bytes);
    rec->Limpia();
    SaveSetting("Zelvarin4", "Obra", "Nombre", "Casa");
    Datos = Senal();
    VersionDatos = 0;
    std::string t = "texto";
    EXPECT_EQ(ArchivoObra("DATOS.~CE", "L", t), c.resultado);
    EXPECT_FLOAT_EQ(VersionDatos, c.version);
    EXPECT_EQ(LeeArchivo(dir / "DATOS.~CE"), bytes);
    if (c.resultado == ResultadoArchivo::Cargado) {
      EXPECT_EQ(t, "texto");
      EXPECT_EQ(Nplan, 5);
      EXPECT_TRUE(rec->registros().empty());
    } else {
      EXPECT_EQ(t, "No");
      EXPECT_EQ(Nplan, 3);
      EXPECT_FLOAT_EQ(PproP[19], 9.5f);
      ASSERT_EQ(rec->registros().size(), 1u);
      EXPECT_EQ(rec->registros()[0].texto, Msg(1356));
      EXPECT_EQ(rec->registros()[0].titulo, Msg(1357));
      EXPECT_EQ(rec->registros()[0].icono, Icono::Ninguno);
      // A refused version is no reason to forget the work.
      EXPECT_EQ(GetSetting("Zelvarin4", "Obra", "Nombre"), "Casa");
    }
  }
}

TEST_F(ArchivoObraTest, DamagedFilesAreReportedAndLeftAlone) {
  const std::string base = Fixture("datos_defecto.~ce");
  std::string binario;
  for (int i = 0; i < 600; ++i) binario += static_cast<char>((i * 37) & 0xFF);
  std::string letra = base;
  letra.replace(letra.find("686"), 3, "6x6");
  struct Caso {
    const char* que;
    std::string bytes;
  };
  const Caso casos[] = {
      {"empty", ""},
      {"truncated", base.substr(0, base.find("2008"))},
      {"cut inside a text", base.substr(0, base.find("Ladrillo") + 4)},
      {"binary", binario},
      {"a letter in a number", letra},
      {"oversized", base + std::string(2u << 20, ' ')},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    dir.Crea("DATOS.~CE", c.bytes);
    rec->Limpia();
    Datos = Senal();
    const std::string antes = EscribeDatosGenerales(Datos);
    std::string t;
    const ResultadoArchivo r = ArchivoObra("DATOS.~CE", "L", t);
    EXPECT_TRUE(r == ResultadoArchivo::Fallido || r == ResultadoArchivo::Rechazado);
    EXPECT_EQ(t, "No");
    EXPECT_EQ(EscribeDatosGenerales(Datos), antes);
    EXPECT_EQ(LeeArchivo(dir / "DATOS.~CE", 4u << 20), c.bytes);
    EXPECT_EQ(rec->registros().size(), 1u);
  }
  // Anything after the last item is ignored.
  dir.Crea("DATOS.~CE", base + "basura\r\n");
  std::string t;
  EXPECT_EQ(ArchivoObra("DATOS.~CE", "L", t), ResultadoArchivo::Cargado);
}

TEST_F(ArchivoObraTest, AFailedSaveKeepsThePreviousFile) {
  std::string t;
  ArchivoObra("DATOS.~CE", "G", t);
  const std::string previo = LeeArchivo(dir / "DATOS.~CE");
  Datos.TensAdmTerr = std::numeric_limits<float>::quiet_NaN();
  Datos.PproP[1] = 0.5f;
  t = "";
  EXPECT_EQ(ArchivoObra("DATOS.~CE", "G", t), ResultadoArchivo::Fallido);
  EXPECT_EQ(t, "No");
  EXPECT_EQ(LeeArchivo(dir / "DATOS.~CE"), previo);
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].titulo, Msg(34));
  // A failed save does not make the work unreadable: it stays the open one.
  EXPECT_EQ(GetSetting("Zelvarin4", "Obra", "Nombre"), "Casa");

  // An unwritable target (a folder where the file should go).
  CarpetaTemporal otra;
  CarpetaObra = otra.ruta();
  fs::create_directory(otra / "DESCR.~CE");
  rec->Limpia();
  t = "descripci\xC3\xB3n";
  EXPECT_EQ(ArchivoObra("DESCR.~CE", "G", t), ResultadoArchivo::Fallido);
  EXPECT_TRUE(ExisteCarpeta(otra / "DESCR.~CE"));
  EXPECT_EQ(rec->registros().size(), 1u);

  // No work open: nothing is written to the current folder.
  CarpetaObra.clear();
  rec->Limpia();
  EXPECT_EQ(ArchivoObra("DATOS.~CE", "G", t), ResultadoArchivo::Fallido);
  EXPECT_FALSE(ExisteArchivo("DATOS.~CE"));
}

// The wind's zone and roughness travel after the last item once the wind
// was calculated; a work written before (the fixture) keeps -1, and a
// trailing line that is no zone and roughness is ignored.
TEST_F(ArchivoObraTest, WindZoneAndRoughnessTravelAfterTheLastItem) {
  DatosGenerales d = DatosPorDefecto(1);
  d.ZonaVientoObra = 2, d.EntornoVientoObra = 1;
  const std::string escrito = EscribeDatosGenerales(d);
  EXPECT_EQ(escrito.substr(escrito.size() - 13), "#TRUE#\r\n2,1\r\n");
  float version = 0;
  const DatosGenerales l = LeeDatosGenerales(escrito, version);
  EXPECT_EQ(l.ZonaVientoObra, 2);
  EXPECT_EQ(l.EntornoVientoObra, 1);
  const DatosGenerales antiguo = LeeDatosGenerales(Fixture("datos_defecto.~ce"), version);
  EXPECT_EQ(antiguo.ZonaVientoObra, -1);
  EXPECT_EQ(antiguo.EntornoVientoObra, -1);
  EXPECT_EQ(EscribeDatosGenerales(antiguo), Fixture("datos_defecto.~ce"));
  const DatosGenerales raro = LeeDatosGenerales(Fixture("datos_defecto.~ce") + "7,9\r\n", version);
  EXPECT_EQ(raro.ZonaVientoObra, -1);
}

TEST_F(ArchivoObraTest, MissingFiles) {
  std::string t = "x";
  EXPECT_EQ(ArchivoObra("DATOS.~CE", "I", t), ResultadoArchivo::Ausente);
  EXPECT_EQ(t, "No");
  t = "x";
  EXPECT_EQ(ArchivoObra("descr.~ce", "L", t), ResultadoArchivo::Ausente);
  EXPECT_EQ(t, "No");
  EXPECT_TRUE(rec->registros().empty());
  // Loading building data that are not there says which file it missed.
  Datos = Senal();
  EXPECT_EQ(ArchivoObra("DATOS.~CE", "L", t), ResultadoArchivo::Ausente);
  EXPECT_EQ(Nplan, 3);
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, Msg(159) + dir.ruta() + "/DATOS.~CE");
  // A folder holding DATOS.~CE as a directory has no building data.
  fs::create_directory(dir / "DATOS.~CE");
  EXPECT_EQ(ArchivoObra("DATOS.~CE", "I", t), ResultadoArchivo::Ausente);
}

TEST_F(ArchivoObraTest, Description) {
  struct Caso {
    std::string texto, bytes, leido;
  };
  const Caso casos[] = {
      {"Vivienda unifamiliar\r\nCalle Mayor, 3", "Vivienda unifamiliar\r\nCalle Mayor, 3\r\n",
       "Vivienda unifamiliar\r\nCalle Mayor, 3"},
      {"No", "No\r\n", "No"},  // a description, not the classic "missing"
      {"", "\r\n", ""},
      {"a\nb", "a\r\nb\r\n", "a\r\nb"},
      {"Reforma de s\xC3\xB3tano", "Reforma de s\xF3tano\r\n", "Reforma de s\xC3\xB3tano"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    std::string t = c.texto;
    EXPECT_EQ(ArchivoObra("DESCR.~CE", "G", t), ResultadoArchivo::Cargado);
    EXPECT_EQ(LeeArchivo(dir / "DESCR.~CE"), c.bytes);
    t = "?";
    EXPECT_EQ(ArchivoObra("descr.~ce", "L", t), ResultadoArchivo::Cargado);
    EXPECT_EQ(t, c.leido);
  }
  // Written elsewhere, with other line ends, or empty.
  struct Lectura {
    std::string bytes, texto;
  };
  const Lectura lecturas[] = {
      {"", ""}, {"a\rb\r", "a\r\nb"}, {"a\nb", "a\r\nb"}, {"a\r\n\r\nb", "a\r\n\r\nb"}};
  for (const Lectura& l : lecturas) {
    dir.Crea("DESCR.~CE", l.bytes);
    std::string t;
    EXPECT_EQ(ArchivoObra("DESCR.~CE", "L", t), ResultadoArchivo::Cargado);
    EXPECT_EQ(t, l.texto);
  }
  EXPECT_TRUE(rec->registros().empty());

  // Characters the work files cannot hold: saved as "?", and the user is
  // told once which ones (Greek alpha twice, a CJK sign, an emoji).
  std::string t = "\xCE\xB1 y \xCE\xB1, \xE4\xB8\xAD \xF0\x9F\x8F\xA0 \xE2\x82\xAC";
  EXPECT_EQ(ArchivoObra("DESCR.~CE", "G", t), ResultadoArchivo::Cargado);
  EXPECT_EQ(LeeArchivo(dir / "DESCR.~CE"), "? y ?, ? ? \x80\r\n");
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto,
            Msg(1944) + "\r\n\xCE\xB1 \xE4\xB8\xAD \xF0\x9F\x8F\xA0");
  rec->Limpia();
  Datos.CerramienTxt[2] = "Muro \xCE\xB2";
  EXPECT_EQ(ArchivoObra("DATOS.~CE", "G", t), ResultadoArchivo::Cargado);
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, Msg(1944) + "\r\n\xCE\xB2");
}

TEST(DatosPorDefectoTest, EveryFieldDefined) {
  const DatosGenerales d = DatosPorDefecto(0);
  EXPECT_EQ(d.SistemaUnidades, 0);
  EXPECT_EQ(d.EHE, 2008);
  EXPECT_EQ(d.TiCemGral, 0);
  EXPECT_FLOAT_EQ(d.PresVientoP[1], 0);
  EXPECT_FLOAT_EQ(d.PproP[19], 0.3f);
  EXPECT_EQ(d.CUsoS[5], "E");
  // Default five floors: storeys 5..9 (the basements' and below) are 2.6 m.
  const float alturas[] = {2.9f, 2.9f, 2.9f, 2.9f, 2.9f, 2.6f, 2.6f, 2.6f, 2.6f, 2.6f, 2.9f};
  for (int k = 0; k < 11; ++k) EXPECT_FLOAT_EQ(d.Alturas[k], alturas[k]) << k;
  const float escalones[] = {0, 60, 90, 180, 20, 10, 0, 0.87f, 1.0f, 1.2f};
  for (int i = 1; i <= 10; ++i) EXPECT_FLOAT_EQ(d.EscalonesCarga[i], escalones[i - 1]) << i;
}

}  // namespace
}  // namespace zv
