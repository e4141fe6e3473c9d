// Each program starts on a clean account (no settings, no data, no home
// content), stays up, and ends cleanly when asked to close.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>

namespace {

class ProgramStart : public ::testing::TestWithParam<const char*> {};

TEST_P(ProgramStart, RunsOnACleanAccountAndClosesCleanly) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QDir(home.path()).mkpath("config");
  QDir(home.path()).mkpath("data");
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home.path());
  env.insert("XDG_CONFIG_HOME", home.path() + "/config");
  env.insert("XDG_DATA_HOME", home.path() + "/data");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  // The program must not wait for a user: the start-up questions are
  // answered with their default by the test hook.
  env.insert("ZEL_AUTO_ANSWER", "1");

  QProcess p;
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::ForwardedChannels);
  const QString exe = QString(std::getenv("ZEL_PROGRAM_DIR")) + "/" + GetParam();
  p.start(exe, {});
  ASSERT_TRUE(p.waitForStarted(10000)) << exe.toStdString();
  EXPECT_FALSE(p.waitForFinished(5000)) << GetParam() << " ended on its own";
  ASSERT_EQ(p.state(), QProcess::Running);
  // SIGTERM is the desktop's "close": the program closes its windows and ends.
  ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
  ASSERT_TRUE(p.waitForFinished(10000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0);
}

// Talmor on a clean account: no documents folder, so its work folder goes
// into the home folder; it runs until the desktop closes it.
TEST(TalmorStart, MakesItsWorkFolderAndClosesCleanly) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QDir(home.path()).mkpath("config");
  QDir(home.path()).mkpath("data");
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home.path());
  env.insert("XDG_CONFIG_HOME", home.path() + "/config");
  env.insert("XDG_DATA_HOME", home.path() + "/data");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("ZEL_AUTO_ANSWER", "1");
  QProcess p;
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::ForwardedChannels);
  p.start(QString(std::getenv("ZEL_PROGRAM_DIR")) + "/talmor", {});
  ASSERT_TRUE(p.waitForStarted(10000));
  EXPECT_FALSE(p.waitForFinished(3000));
  EXPECT_TRUE(QDir(home.path() + "/TALMOR 1 calculos").exists());
  ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
  ASSERT_TRUE(p.waitForFinished(10000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0);
}

// The headless runner finds the per-user data as the program does: a
// precast floor with a data sheet whose joist the shipped catalogue holds
// writes the sheet back into the user's own catalogue, with no message.
TEST(RunnerUserData, ADataSheetFloorWritesTheUsersCatalogue) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QDir(home.path()).mkpath("data");
  QDir(home.path()).mkpath("obra");
  QFile elemento(home.path() + "/obra/Ficha 1.~HU");
  ASSERT_TRUE(elemento.open(QIODevice::WriteOnly));
  elemento.write("Zelvarin 4\t4.00\r\n"
                 "txtTitulo [TextBox]\t.Text\tFicha 1\r\n"
                 "OpSiNo(0) [OptionButton]\t.Value\tTrue\r\n"
                 "TxtQ(1) [TextBox]\t.Text\t210\r\n"
                 "TxtQ(2) [TextBox]\t.Text\t98\r\n"
                 "TxtQ(7) [TextBox]\t.Text\t140\r\n"
                 "TxtQ(8) [TextBox]\t.Text\t70\r\n");
  elemento.close();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home.path());
  env.insert("XDG_DATA_HOME", home.path() + "/data");
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QString(std::getenv("ZEL_PROGRAM_DIR")) + "/zel_ejecuta_elemento",
          {home.path() + "/obra", "Ficha 1"});
  ASSERT_TRUE(p.waitForFinished(60000));
  const QString errores = QString::fromUtf8(p.readAllStandardError());
  EXPECT_EQ(p.exitCode(), 0) << errores.toStdString();
  EXPECT_FALSE(errores.contains("Viguetas")) << errores.toStdString();
  EXPECT_TRUE(QFile::exists(home.path() + "/data/zelvarin/Viguetas"));
}

// On a fresh account Zelvarin first asks whether to create the works folder.
// The desktop's close while that question is open ends the program at once,
// with no answer taken from the closed box written into the settings.
TEST(ProgramEnd, TerminationDuringTheFirstStartQuestionEndsWithoutWriting) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QDir(home.path()).mkpath("config");
  QDir(home.path()).mkpath("data");
  QDir(home.path()).mkpath("Documentos");
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("ZEL_AUTO_ANSWER");
  env.insert("HOME", home.path());
  env.insert("XDG_CONFIG_HOME", home.path() + "/config");
  env.insert("XDG_DATA_HOME", home.path() + "/data");
  env.insert("QT_QPA_PLATFORM", "offscreen");

  QProcess p;
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::ForwardedChannels);
  p.start(QString(std::getenv("ZEL_PROGRAM_DIR")) + "/zelvarin", {});
  ASSERT_TRUE(p.waitForStarted(10000));
  // The question waits for a user who never answers.
  EXPECT_FALSE(p.waitForFinished(3000));
  ASSERT_EQ(p.state(), QProcess::Running);
  ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
  const bool termino = p.waitForFinished(5000);
  if (!termino) p.kill();
  ASSERT_TRUE(termino) << "a termination signal with the question open was ignored";
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0);
  QFile ini(home.path() + "/config/zelvarin/Zelvarin4.ini");
  if (ini.open(QIODevice::ReadOnly)) {
    EXPECT_FALSE(ini.readAll().contains("Directorio")) << "the closed box was taken as an answer";
  }
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, ProgramStart,
                         ::testing::Values("zelvarin", "talmor", "vezari"));

}  // namespace
