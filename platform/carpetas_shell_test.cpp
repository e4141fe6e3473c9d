#include "core/carpetas_shell.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/carpetas.h"
#include "core/ficheros.h"
#include "platform/entorno_test.h"

namespace zv {
namespace {

TEST(CarpetasUsuario, ReadsTheUserDirsFile) {
  QTemporaryDir d;
  const std::string home = d.path().toStdString();
  ASSERT_TRUE(QDir(d.path()).mkpath("Music"));
  const std::string texto =
      "# This file is written by xdg-user-dirs-update\r\n"
      "XDG_DESKTOP_DIR=\"$HOME/Escritorio\"\n"
      "  XDG_DOCUMENTS_DIR = \"$HOME/Mis documentos/\"\n"
      "XDG_PICTURES_DIR=\"/srv/fotos\"\n"
      "XDG_VIDEOS_DIR=Videos sin comillas\n"
      "XDG_TEMPLATES_DIR=\"relativa/Plantillas\"\n"
      "XDG_DOWNLOAD_DIR=\"$HOME/Descargas\"\n";
  const cQueryReg::Carpetas esperado = {
      {"Desktop", home + "/Escritorio"},
      {"Personal", home + "/Mis documentos"},
      {"My Music", home + "/Music"},      // not in the file; the usual folder exists
      {"My Pictures", "/srv/fotos"},
      {"My Video", home},                 // malformed value, no ~/Videos
      {"Templates", home},                // a relative path is not accepted
  };
  EXPECT_EQ(CarpetasDeUserDirs(texto, home), esperado);
}

class ShellFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = d_.path().toStdString() + "/home";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(home_)));
    env_.Fija("HOME", QByteArray::fromStdString(home_));
    env_.Fija("XDG_CONFIG_HOME", QByteArray::fromStdString(home_ + "/.config"));
    programa_ = CarpetaPrograma();
    FijaCarpetaPrograma("/opt/zelvarin/Zelvarin4");
  }
  void TearDown() override { FijaCarpetaPrograma(programa_); }
  QTemporaryDir d_;
  EntornoTemporal env_;
  std::string home_;
  std::string programa_;
};

TEST_F(ShellFolders, NamesMatchWithoutRegardToCaseAndUnknownNamesGiveEmpty) {
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(home_ + "/.config")));
  EscribeArchivoAtomico(home_ + "/.config/user-dirs.dirs",
                        "XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n");
  cQueryReg q;
  for (const char* n : {"Personal", "personal", "PERSONAL", "pErSoNaL"})
    EXPECT_EQ(q.GetFolder(n), home_ + "/Documentos") << n;
  EXPECT_EQ(q.GetFolder("AppData"), "");
  EXPECT_EQ(q.GetFolder(""), "");
  EXPECT_EQ(q.GetFolder(2), home_ + "/Documentos");
  EXPECT_EQ(q.GetFolder(0), "");
  EXPECT_EQ(q.GetFolder(11), "");
}

TEST_F(ShellFolders, WithoutAUserDirsFileTheFallbacksApply) {
  cQueryReg q;
  EXPECT_EQ(q.GetFolder("Personal"), home_);  // no ~/Documents either
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(home_ + "/Documents")));
  EXPECT_EQ(q.ShellFolders()[1].second, home_ + "/Documents");
}

// Every name the works finder asks for has an answer, in the fixed order.
TEST_F(ShellFolders, ListsEveryFolderInOrder) {
  cQueryReg q;
  const cQueryReg::Carpetas esperado = {
      {"Desktop", home_},       {"Personal", home_},     {"My Music", home_},
      {"My Pictures", home_},   {"My Video", home_},     {"Templates", home_},
      {"ProgramFilesDir", "/opt/zelvarin"},              {"SystemRoot", "/"},
      {"WindowsDir", "/"},      {"SystemDir", "/usr/bin"}};
  EXPECT_EQ(q.ShellFolders(), esperado);
  for (const char* n : {"Personal", "ProgramFilesDir", "SystemRoot", "Desktop"})
    EXPECT_FALSE(q.GetFolder(n).empty()) << n;
}

}  // namespace
}  // namespace zv
