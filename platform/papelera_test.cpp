#include "platform/papelera.h"

#include <gtest/gtest.h>

#include <sys/mount.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
