#include "platform/ajustes_ini.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

#include "core/ficheros.h"

namespace zv {
namespace {

std::string Ini(const QTemporaryDir& d, const char* app) {
  return (d.path() + "/" + app + ".ini").toStdString();
}

TEST(AjustesIni, ValuesRoundTripAndAbsentKeysGiveTheDefault) {
  QTemporaryDir d;
  AjustesIni store(d.path().toStdString());
  AlmacenAjustes* prev = InstalaAjustes(&store);
  EXPECT_EQ(GetSetting("Zelvarin4", "Preferencias", "SiempreVisible", "No"), "No");
  // Texts a user's folder names and our flags can hold, including those an
  // INI file gives meaning to (commas, '=', '@', quotes, ';').
  const std::vector<std::string> valores = {
      "Si", "No", "/home/ana/Documentos/Obras, 2024", "a=b;c", "@Invalid()", "\"cita\"",
      "Cálculo de forjados Nº 3", ""};
  for (const auto& v : valores) {
    SCOPED_TRACE(v);
    ASSERT_TRUE(SaveSetting("Zelvarin4", "Obra", "Directorio", v));
    EXPECT_EQ(GetSetting("Zelvarin4", "Obra", "Directorio", "defecto"), v);
  }
  // Key and section names are one value whatever their case, as in the
  // registry the programs were written against.
  ASSERT_TRUE(SaveSetting("Zelvarin4", "Preferencias", "Lenguaje", "Español"));
  EXPECT_EQ(GetSetting("Zelvarin4", "preferencias", "LENGUAJE"), "Español");
  ASSERT_TRUE(SaveSetting("Zelvarin4", "PREFERENCIAS", "lenguaje", "English"));
  EXPECT_EQ(GetSetting("Zelvarin4", "Preferencias", "Lenguaje"), "English");
  // Each application has a file of its own.
  ASSERT_TRUE(SaveSetting("RADIRO1", "Preferencias", "SiempreVisible", "Si"));
  EXPECT_EQ(GetSetting("Zelvarin4", "Preferencias", "SiempreVisible", "No"), "No");
  EXPECT_TRUE(ExisteArchivo(Ini(d, "RADIRO1")));
  EXPECT_TRUE(ExisteArchivo(Ini(d, "Zelvarin4")));
  ASSERT_TRUE(DeleteSetting("RADIRO1", "Preferencias", "SiempreVisible"));
  EXPECT_EQ(GetSetting("RADIRO1", "Preferencias", "SiempreVisible", "No"), "No");
  // Names that would leave the folder are refused.
  EXPECT_FALSE(SaveSetting("../fuera", "Obra", "Nombre", "x"));
  EXPECT_FALSE(SaveSetting("Zelvarin4", "Obra", "a/b", "x"));
  InstalaAjustes(prev);
}

// The child half of the next test: another program writing while this one
// runs.
TEST(AjustesIniHijo, WritesTheWorksFolder) {
  const char* carpeta = std::getenv("ZEL_HIJO_AJUSTES");
  if (!carpeta) GTEST_SKIP() << "run by ValueWrittenByAnotherProcessIsReadWithoutRestart";
  AjustesIni store(carpeta);
  ASSERT_TRUE(store.Escribe("Zelvarin4", "Obra", "Directorio", "/home/ana/Obras movidas"));
}

TEST(AjustesIni, ValueWrittenByAnotherProcessIsReadWithoutRestart) {
  QTemporaryDir d;
  AjustesIni store(d.path().toStdString());
  ASSERT_TRUE(store.Escribe("Zelvarin4", "Obra", "Directorio", "/home/ana/Obras"));
  ASSERT_TRUE(store.Escribe("Zelvarin4", "Obra", "Nombre", "Nave"));
  ASSERT_EQ(store.Lee("Zelvarin4", "Obra", "Directorio"), "/home/ana/Obras");

  QProcess hijo;
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert("ZEL_HIJO_AJUSTES", d.path());
  hijo.setProcessEnvironment(env);
  hijo.start(QCoreApplication::applicationFilePath(),
             {"--gtest_filter=AjustesIniHijo.WritesTheWorksFolder"});
  ASSERT_TRUE(hijo.waitForFinished(20000));
  ASSERT_EQ(hijo.exitCode(), 0) << hijo.readAllStandardOutput().toStdString();

  EXPECT_EQ(store.Lee("Zelvarin4", "Obra", "Directorio"), "/home/ana/Obras movidas");
  EXPECT_EQ(store.Lee("Zelvarin4", "Obra", "Nombre"), "Nave");
}

TEST(AjustesIni, MalformedLinesAreIgnoredAndTheRestKept) {
  QTemporaryDir d;
  EscribeArchivoAtomico(Ini(d, "Zelvarin4"),
                        "[Obra]\r\nDirectorio=/home/ana/Obras\r\nesto no es una clave\r\n"
                        "=sin nombre\r\n[roto\r\nNombre=Nave\r\n\x01\x02\xff\r\n"
                        "[Preferencias]\r\nAviso=No\r\n");
  AjustesIni store(d.path().toStdString());
  EXPECT_EQ(store.Lee("Zelvarin4", "Obra", "Directorio"), "/home/ana/Obras");
  EXPECT_EQ(store.Lee("Zelvarin4", "Preferencias", "Aviso"), "No");
  ASSERT_TRUE(store.Escribe("Zelvarin4", "Preferencias", "Unidades", "1"));
  EXPECT_EQ(store.Lee("Zelvarin4", "Obra", "Directorio"), "/home/ana/Obras");
  EXPECT_EQ(store.Lee("Zelvarin4", "Preferencias", "Aviso"), "No");
  EXPECT_EQ(store.Lee("Zelvarin4", "Preferencias", "Unidades"), "1");
}

// A damaged line must not make a later write report failure: each write is
// judged by what the file then holds. Every write after the damage, in one
// store and in a new one, is stored and reported so.
TEST(AjustesIni, ADamagedLineDoesNotFailTheNextWrites) {
  for (const char* dano : {"sin igual\r\n", "[seccion sin cerrar\r\n"}) {
    QTemporaryDir d;
    EscribeArchivoAtomico(Ini(d, "Zelvarin4"),
                          std::string("[Obra]\r\nNombre=Nave\r\n") + dano + "Otra=1\r\n");
    for (int vez = 0; vez < 2; ++vez) {
      AjustesIni store(d.path().toStdString());
      const std::string valor = "/home/ana/Obras" + std::to_string(vez);
      EXPECT_TRUE(store.Escribe("Zelvarin4", "Obra", "Directorio", valor)) << dano << vez;
      EXPECT_TRUE(store.Escribe("Zelvarin4", "Preferencias", "Unidades", valor)) << dano << vez;
      AjustesIni otro(d.path().toStdString());
      EXPECT_EQ(otro.Lee("Zelvarin4", "Obra", "Directorio"), valor) << dano << vez;
      EXPECT_EQ(otro.Lee("Zelvarin4", "Preferencias", "Unidades"), valor) << dano << vez;
      // The settings the damaged file held are all kept.
      EXPECT_EQ(otro.Lee("Zelvarin4", "Obra", "Nombre"), "Nave") << dano << vez;
    }
  }
}

// A settings file kept as a link stays a link when a damaged line makes
// the write start the file anew: its target gets the new value.
TEST(AjustesIni, ASettingsFileKeptAsALinkIsWrittenThroughIt) {
  QTemporaryDir d;
  const std::string real = d.path().toStdString() + "/compartido";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(real)));
  ASSERT_TRUE(QDir().mkpath(d.path() + "/config"));
  EscribeArchivoAtomico(real + "/Zelvarin4.ini", "[Obra]\r\nNombre=Nave\r\nsin igual\r\n");
  const std::string enlace = d.path().toStdString() + "/config/Zelvarin4.ini";
  ASSERT_EQ(::symlink((real + "/Zelvarin4.ini").c_str(), enlace.c_str()), 0);
  AjustesIni store(d.path().toStdString() + "/config");
  EXPECT_TRUE(store.Escribe("Zelvarin4", "Obra", "Directorio", "/home/ana/Obras"));
  struct stat st {};
  ASSERT_EQ(::lstat(enlace.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  AjustesIni otro(real);
  EXPECT_EQ(otro.Lee("Zelvarin4", "Obra", "Directorio"), "/home/ana/Obras");
  EXPECT_EQ(otro.Lee("Zelvarin4", "Obra", "Nombre"), "Nave");
}

TEST(AjustesIni, UnwritableFolderFailsWithoutCrashOrPhantomValue) {
  QTemporaryDir d;
  // A folder below a plain file can never be created, whoever runs the test.
  QFile f(d.path() + "/fichero");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  AjustesIni store((d.path() + "/fichero/config").toStdString());
  EXPECT_FALSE(store.Escribe("Zelvarin4", "Obra", "Directorio", "/x"));
  EXPECT_EQ(store.Lee("Zelvarin4", "Obra", "Directorio"), std::nullopt);

  // A file that cannot be replaced: the folder is there but is a file's name.
  QTemporaryDir d2;
  ASSERT_TRUE(QDir(d2.path()).mkpath("Zelvarin4.ini"));  // a folder where the file goes
  AjustesIni store2(d2.path().toStdString());
  EXPECT_FALSE(store2.Escribe("Zelvarin4", "Obra", "Directorio", "/x"));
  EXPECT_EQ(store2.Lee("Zelvarin4", "Obra", "Directorio"), std::nullopt);
}

TEST(AjustesIni, DefaultFolderFollowsTheTestVariable) {
  QTemporaryDir d;
  const QByteArray antes = qgetenv("ZEL_CONFIG_DIR");
  qputenv("ZEL_CONFIG_DIR", d.path().toUtf8());
  EXPECT_EQ(CarpetaAjustesPorDefecto(), d.path().toStdString());
  AjustesIni store;
  EXPECT_EQ(store.Carpeta(), d.path().toStdString());
  if (antes.isNull())
    qunsetenv("ZEL_CONFIG_DIR");
  else
    qputenv("ZEL_CONFIG_DIR", antes);
}

}  // namespace
}  // namespace zv
