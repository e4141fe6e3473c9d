#include "platform/papelera.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zv
