#include "platform/papelera.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "core/ficheros.h"
#include "platform/entorno_test.h"

namespace zv {
namespace {

TEST(EnviaPapelera, FilesAndFoldersGoToTheUsersTrash) {
  QTemporaryDir d;
  const QString raiz = d.path();
  EntornoTemporal env;
  env.Fija("HOME", (raiz + "/home").toUtf8());
  env.Fija("XDG_DATA_HOME", (raiz + "/home/.local/share").toUtf8());
  ASSERT_TRUE(QDir().mkpath(raiz + "/home/Obras/Nave industrial"));
  const std::string obra = (raiz + "/home/Obras/Nave industrial").toStdString();
  EscribeArchivoAtomico(obra + "/descr.~ce", "Nave\r\n");
  EscribeArchivoAtomico(obra + "/Viga 1.~VH", "datos\r\n");

  ASSERT_TRUE(EnviaPapelera(obra + "/Viga 1.~VH"));
  ASSERT_TRUE(EnviaPapelera(obra));

  const QString papelera = raiz + "/home/.local/share/Trash";
  EXPECT_FALSE(ExisteArchivo(obra + "/Viga 1.~VH"));
  EXPECT_FALSE(ExisteCarpeta(obra));
  EXPECT_TRUE(QFile::exists(papelera + "/files/Viga 1.~VH"));
  EXPECT_TRUE(QFile::exists(papelera + "/info/Viga 1.~VH.trashinfo"));
  EXPECT_TRUE(QFile::exists(papelera + "/files/Nave industrial/descr.~ce"));
  EXPECT_TRUE(QFile::exists(papelera + "/info/Nave industrial.trashinfo"));
}

// Names with Windows-1252 bytes (works copied from Windows as they were),
// which are no UTF-8: the entry goes to the trash under its own bytes and
// its info file holds them percent-encoded, so the desktop restores it to
// the very name.
TEST(EnviaPapelera, NamesInWindows1252GoWithTheirBytes) {
  QTemporaryDir d;
  const std::string raiz = d.path().toStdString();
  EntornoTemporal env;
  env.Fija("HOME", (raiz + "/home").c_str());
  env.Fija("XDG_DATA_HOME", (raiz + "/home/.local/share").c_str());
  const std::string obras = raiz + "/home/Obras";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(obras)));
  struct Caso {
    std::string nombre, codificado;
    bool carpeta;
  };
  const Caso casos[] = {
      {"Viga \xF1"
       "a.lHJ",
       "Viga%20%F1a.lHJ", false},
      {"Cimentaci\xF3n", "Cimentaci%F3n", true},
      {"Muro 50%.~MU", "Muro%2050%25.~MU", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codificado);
    const std::string ruta = obras + "/" + c.nombre;
    if (c.carpeta) {
      ASSERT_EQ(::mkdir(ruta.c_str(), 0755), 0);
      EscribeArchivoAtomico(ruta + "/descr.~ce", "obra\r\n");
    } else {
      EscribeArchivoAtomico(ruta, "listado\r\n");
    }
    std::string en_papelera;
    ASSERT_TRUE(EnviaPapelera(ruta, &en_papelera));
    const std::string papelera = raiz + "/home/.local/share/Trash";
    EXPECT_EQ(en_papelera, papelera + "/files/" + c.nombre);
    struct stat st {};
    EXPECT_NE(::lstat(ruta.c_str(), &st), 0);
    EXPECT_EQ(::lstat(en_papelera.c_str(), &st), 0);
    const std::string info = LeeArchivo(papelera + "/info/" + c.nombre + ".trashinfo");
    EXPECT_EQ(info.rfind("[Trash Info]\nPath=", 0), 0u) << info;
    EXPECT_NE(info.find("Path=" +
                        QUrl::toPercentEncoding(QString::fromStdString(obras), "/").toStdString() +
                        "/" + c.codificado + "\n"),
              std::string::npos)
        << info;
    EXPECT_NE(info.find("\nDeletionDate="), std::string::npos);
  }
}

// A work on another file system than the home trash goes to that file
// system's own trash, by a rename: never copied, never deleted outright.
TEST(EnviaPapelera, OnAnotherFileSystemItGoesToThatFileSystemsTrash) {
  QTemporaryDir d;
  const std::string raiz = d.path().toStdString(), disco = raiz + "/disco";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(disco)));
  if (::mount("tmpfs", disco.c_str(), "tmpfs", 0, "size=1m") != 0)
    GTEST_SKIP() << "no second file system can be mounted here";
  EntornoTemporal env;
  env.Fija("HOME", (raiz + "/home").c_str());
  env.Fija("XDG_DATA_HOME", (raiz + "/home/.local/share").c_str());
  const std::string obra = disco + "/Obras/Nave \xF1";
  const bool creada = QDir().mkpath(QFile::decodeName((disco + "/Obras").c_str())) &&
                      ::mkdir(obra.c_str(), 0755) == 0;
  if (creada) EscribeArchivoAtomico(obra + "/descr.~ce", "Nave\r\n");
  std::string en_papelera;
  const bool enviada = creada && EnviaPapelera(obra, &en_papelera);
  const std::string papelera = disco + "/.Trash-" + std::to_string(::geteuid());
  const bool en_su_sitio = ExisteArchivo(papelera + "/files/Nave \xF1/descr.~ce");
  const std::string info = ExisteArchivo(papelera + "/info/Nave \xF1.trashinfo")
                               ? LeeArchivo(papelera + "/info/Nave \xF1.trashinfo")
                               : std::string();
  ::umount2(disco.c_str(), MNT_DETACH);
  EXPECT_TRUE(enviada);
  EXPECT_EQ(en_papelera, papelera + "/files/Nave \xF1");
  EXPECT_TRUE(en_su_sitio);
  EXPECT_NE(info.find("/Obras/Nave%20%F1\n"), std::string::npos) << info;
}

TEST(EnviaPapelera, MissingPathIsAFailureAndDeletesNothing) {
  QTemporaryDir d;
  EntornoTemporal env;
  env.Fija("HOME", d.path().toUtf8());
  env.Fija("XDG_DATA_HOME", (d.path() + "/share").toUtf8());
  EscribeArchivoAtomico((d.path() + "/queda.txt").toStdString(), "x");
  EXPECT_FALSE(EnviaPapelera((d.path() + "/no existe.txt").toStdString()));
  EXPECT_FALSE(EnviaPapelera(""));
  EXPECT_TRUE(ExisteArchivo((d.path() + "/queda.txt").toStdString()));
  EXPECT_FALSE(QDir(d.path() + "/share/Trash/files").exists() &&
               !QDir(d.path() + "/share/Trash/files").isEmpty());
}

// A full disk: the trash could take the work but not write where it came
// from, and the desktop could never restore it. The deletion fails, the work
// is where it was and no broken info file is left.
TEST(EnviaPapelera, AnEntryTheTrashCannotRestoreStaysWhereItWas) {
  QTemporaryDir d;
  const std::string disco = (d.path() + "/disco").toStdString();
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(disco)));
  if (::mount("tmpfs", disco.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "no small file system can be mounted here";
  EntornoTemporal env;
  env.Fija("HOME", disco.c_str());
  env.Fija("XDG_DATA_HOME", (disco + "/share").c_str());
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(disco + "/share/Trash/files")));
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(disco + "/share/Trash/info")));
  const std::string obra = disco + "/Obras/Nave";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(obra)));
  EscribeArchivoAtomico(obra + "/descr.~ce", "Nave\r\n");
  // Fill the disk to the last byte.
  {
    QFile relleno(QString::fromStdString(disco + "/relleno"));
    ASSERT_TRUE(relleno.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray bloque(512, 'x');
    while (relleno.write(bloque) > 0) {
    }
    QByteArray byte(1, 'x');
    while (relleno.write(byte) > 0) {
    }
  }
  const bool enviada = EnviaPapelera(obra);
  const bool sigue = ExisteArchivo(obra + "/descr.~ce");
  const bool info_vacia = QDir(QString::fromStdString(disco + "/share/Trash/info")).isEmpty();
  const bool files_vacia = QDir(QString::fromStdString(disco + "/share/Trash/files")).isEmpty();
  ::umount2(disco.c_str(), MNT_DETACH);
  EXPECT_FALSE(enviada);
  EXPECT_TRUE(sigue);
  EXPECT_TRUE(info_vacia);
  EXPECT_TRUE(files_vacia);
}

}  // namespace
}  // namespace zv
