#include "listing/ui/captura.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <grp.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "core/ajustes.h"
#include "core/app_error.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "listing/deflate.h"
#include "listing/imagenes_prueba.h"
#include "listing/ui/ventanas_prueba.h"

namespace zv {
namespace {

// The capture's messages as the Spanish pack words them (line n is Msg(n)).
void CargaMensajesCaptura() {
  const auto lineas = LeeLineasCp1252(std::string(ZEL_SOURCE_DIR) + "/data/lng/Español/MsgZelva.txt");
  for (int n = 1640; n <= 1645; ++n) Msg(n) = lineas.at(static_cast<std::size_t>(n) - 1);
}

class Captura : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    CargaMensajesCaptura();
    ASSERT_FALSE(Msg(1640).empty());
    // The trash lives under XDG_DATA_HOME: a test must never fill the user's.
    viejo_xdg_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (dir_.path() + "/xdg").toUtf8());
    QDir().mkpath(dir_.path() + "/xdg");
    QDir().mkpath(Obra());
  }
  void TearDown() override {
    if (viejo_xdg_.isNull())
      qunsetenv("XDG_DATA_HOME");
    else
      qputenv("XDG_DATA_HOME", viejo_xdg_);
  }
  QString Obra() const { return dir_.path() + "/obra"; }
  std::string Ruta(const QString& nombre) const { return (Obra() + "/" + nombre).toStdString(); }
  QStringList Ficheros() const {
    return QDir(Obra()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }
  QStringList EnPapelera() const {
    return QDir(dir_.path() + "/xdg/Trash/files").entryList(QDir::Files, QDir::Name);
  }
  static void Escribe(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
  }
  static QByteArray Lee(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir dir_;
  QByteArray viejo_xdg_;
  AjustesMemoriaInstalados ajustes_;
  GrabadoraInstalada ui_;
};

TEST_F(Captura, WritesEachFormatReadableAtTheWindowSize) {
  auto v = prueba::VentanaDePrueba(173, 91);
  const QImage grab = v->grab().toImage().convertToFormat(QImage::Format_RGB888);
  struct Caso {
    FormatoCaptura f;
    QString ext;
    bool exacta;
  };
  for (const Caso& c : {Caso{FormatoCaptura::BMP, ".bmp", true}, Caso{FormatoCaptura::PNG, ".png", true},
                        Caso{FormatoCaptura::JPG, ".jpg", false}}) {
    SaveImage(Ruta("Viga 1.~HJ"), v.get(), c.f);
    const QString ruta = Obra() + "/Viga 1.~HJ" + c.ext;
    QImage leida(ruta);
    ASSERT_FALSE(leida.isNull()) << c.ext.toStdString();
    EXPECT_EQ(leida.size(), grab.size());
    if (c.exacta) {
      EXPECT_EQ(leida.convertToFormat(QImage::Format_RGB888), grab);
    }
  }
  // Each save replaced the previous picture: only the last one is left, and
  // no temporary file.
  EXPECT_EQ(Ficheros(), QStringList{"Viga 1.~HJ.jpg"});
  EXPECT_EQ(EnPapelera(), (QStringList{"Viga 1.~HJ.bmp", "Viga 1.~HJ.png"}));
}

TEST_F(Captura, OldPicturesOfAnyFormatAndCaseGoToTheTrash) {
  Escribe(Obra() + "/Viga 1.~HJ.BMP", "bmp viejo");
  Escribe(Obra() + "/viga 1.~hj.jpg", "jpg viejo");
  Escribe(Obra() + "/Viga 1.~HJ", "datos del elemento");
  Escribe(Obra() + "/Viga 2.~HJ.png", "otra viga");
  // Another element whose title differs only in case keeps its picture.
  Escribe(Obra() + "/VIGA 1.~HJ", "datos de otro elemento");
  Escribe(Obra() + "/VIGA 1.~HJ.jpg", "su captura");
  auto v = prueba::VentanaDePrueba(120, 80);
  SaveImage(Ruta("Viga 1.~HJ"), v.get(), FormatoCaptura::PNG);
  EXPECT_EQ(Ficheros(), (QStringList{"VIGA 1.~HJ", "VIGA 1.~HJ.jpg", "Viga 1.~HJ", "Viga 1.~HJ.png",
                                     "Viga 2.~HJ.png"}));
  EXPECT_EQ(EnPapelera(), (QStringList{"Viga 1.~HJ.BMP", "viga 1.~hj.jpg"}));
  EXPECT_EQ(Lee(dir_.path() + "/xdg/Trash/files/Viga 1.~HJ.BMP"), "bmp viejo");
  // Where the desktop restores it from.
  EXPECT_TRUE(
      Lee(dir_.path() + "/xdg/Trash/info/Viga 1.~HJ.BMP.trashinfo")
          .contains("\nPath=" + QUrl::toPercentEncoding(Obra(), "/") + "/Viga%201.~HJ.BMP\n"));
}

TEST_F(Captura, FailuresReportAndLeaveTheOldPicture) {
  auto v = prueba::VentanaDePrueba(120, 80);
  // A read-only old picture is not replaced.
  const QString ro = Obra() + "/Muro.~MU.png";
  Escribe(ro, "viejo");
  QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
  try {
    SaveImage(Ruta("Muro.~MU"), v.get(), FormatoCaptura::PNG);
    ADD_FAILURE() << "a read-only picture was replaced";
  } catch (const AppError& e) {
    EXPECT_EQ(e.description().rfind(Msg(1642), 0), 0u) << e.description();
  }
  EXPECT_EQ(Lee(ro), "viejo");
  EXPECT_EQ(Ficheros(), QStringList{"Muro.~MU.png"});  // no temporary file left
  EXPECT_TRUE(EnPapelera().isEmpty());

  // The new picture cannot take its name (a folder holds it): the old
  // picture comes back from the trash.
  const QString bmp = Obra() + "/Losa.~LO.bmp";
  Escribe(bmp, "bmp viejo");
  ASSERT_TRUE(QDir().mkpath(Obra() + "/Losa.~LO.png"));
  try {
    SaveImage(Ruta("Losa.~LO"), v.get(), FormatoCaptura::PNG);
    ADD_FAILURE() << "the rename onto a folder succeeded";
  } catch (const AppError& e) {
    EXPECT_EQ(e.description().rfind(Msg(1644), 0), 0u) << e.description();
  }
  EXPECT_EQ(Lee(bmp), "bmp viejo");
  EXPECT_TRUE(EnPapelera().isEmpty());
  EXPECT_TRUE(QDir(dir_.path() + "/xdg/Trash/info").entryList(QDir::Files).isEmpty());
  EXPECT_EQ(Ficheros(), (QStringList{"Losa.~LO.bmp", "Muro.~MU.png"}));
  QDir(Obra() + "/Losa.~LO.png").removeRecursively();
  QFile::remove(bmp);

  // A folder that does not exist.
  EXPECT_THROW(SaveImage((Obra() + "/no existe/Viga.~HJ").toStdString(), v.get(), FormatoCaptura::BMP),
               AppError);
  EXPECT_FALSE(QDir(Obra() + "/no existe").exists());

  // A window without size, and no window at all.
  QWidget vacia;
  vacia.resize(0, 0);
  for (QWidget* w : {&vacia, static_cast<QWidget*>(nullptr)}) {
    try {
      SaveImage(Ruta("Vacia.~HJ"), w, FormatoCaptura::JPG);
      ADD_FAILURE() << "an empty window was saved";
    } catch (const AppError& e) {
      EXPECT_EQ(e.description(), Msg(1640));
    }
  }
  EXPECT_EQ(Ficheros(), QStringList{"Muro.~MU.png"});
}

// The new picture keeps the permissions and group of the one it replaces
// (of its own name, else of another format), and a first picture gets
// those of any new file of the work (0666 less the umask), not 0644.
TEST_F(Captura, TheNewPictureKeepsTheReplacedOnesModeAndGroup) {
  auto v = prueba::VentanaDePrueba(60, 40);
  const bool root = ::geteuid() == 0;
  constexpr gid_t kGrupo = 64110;
  struct Caso {
    const char* vieja;
    mode_t modo;
    FormatoCaptura formato;
    const char* nueva;
  };
  const Caso casos[] = {{"Viga.~HJ.png", 0664, FormatoCaptura::PNG, "Viga.~HJ.png"},
                        {"Muro.~MU.png", 0600, FormatoCaptura::PNG, "Muro.~MU.png"},
                        {"Losa.~LO.bmp", 0660, FormatoCaptura::PNG, "Losa.~LO.png"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.vieja);
    const QString vieja = Obra() + "/" + c.vieja;
    Escribe(vieja, "vieja");
    ASSERT_EQ(::chmod(QFile::encodeName(vieja).constData(), c.modo), 0);
    if (root) {
      ASSERT_EQ(::chown(QFile::encodeName(vieja).constData(), static_cast<uid_t>(-1), kGrupo), 0);
    }
    const std::string datos = Ruta(QString(c.vieja).left(QString(c.vieja).size() - 4));
    SaveImage(datos, v.get(), c.formato);
    struct stat st {};
    ASSERT_EQ(::stat((Obra() + "/" + c.nueva).toUtf8().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.modo);
    if (root) {
      EXPECT_EQ(st.st_gid, kGrupo);
    }
  }
  const mode_t um = ::umask(022);
  SaveImage(Ruta("Nueva.~HJ"), v.get(), FormatoCaptura::BMP);
  ::umask(002);
  SaveImage(Ruta("Otra.~HJ"), v.get(), FormatoCaptura::BMP);
  ::umask(um);
  struct stat st {};
  ASSERT_EQ(::stat(Ruta("Nueva.~HJ.bmp").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
  ASSERT_EQ(::stat(Ruta("Otra.~HJ.bmp").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
}

// Pictures another user may not replace in a shared work folder (the
// folder writable by all), as the data file and listing beside them:
// a colleague's 0644 picture is read-only to him (1642); one writable by
// all but of a group he is no member of could not keep that group, so it
// stays rather than be replaced by one the group cannot write (1644, with
// the system's reason). Nothing goes to the trash, no temporary file is
// left. The other user is a child process.
TEST_F(Captura, APictureAnotherUserCannotReplaceStays) {
  if (::geteuid() != 0) GTEST_SKIP() << "acting as a second user needs root";
  auto v = prueba::VentanaDePrueba(60, 40);
  const QString vieja = Obra() + "/Viga.~HJ.png";
  for (const QString& c : {dir_.path(), Obra(), dir_.path() + "/xdg"})
    ASSERT_EQ(::chmod(QFile::encodeName(c).constData(), 0777), 0);
  struct Caso {
    mode_t modo;
    gid_t grupo;
    int mensaje;
  };
  for (const Caso& c : {Caso{0644, 0, 1642}, Caso{0666, 64110, 1644}}) {
    SCOPED_TRACE(c.mensaje);
    Escribe(vieja, "de un colega");
    ASSERT_EQ(::chmod(QFile::encodeName(vieja).constData(), c.modo), 0);
    ASSERT_EQ(::chown(QFile::encodeName(vieja).constData(), 0, c.grupo), 0);
    EXPECT_EXIT(
        {
          if (::setgroups(0, nullptr) != 0 || ::setresgid(64112, 64112, 64112) != 0 ||
              ::setresuid(64102, 64102, 64102) != 0)
            std::_Exit(2);
          try {
            SaveImage(Ruta("Viga.~HJ"), v.get(), FormatoCaptura::PNG);
          } catch (const AppError& e) {
            std::_Exit(e.description().rfind(Msg(c.mensaje), 0) == 0 ? 0 : 3);
          }
          std::_Exit(1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Lee(vieja), "de un colega");
    EXPECT_EQ(Ficheros(), QStringList{"Viga.~HJ.png"});
    EXPECT_TRUE(EnPapelera().isEmpty());
  }
}

TEST_F(Captura, PreferencesChooseWhetherAndHow) {
  auto v = prueba::VentanaDePrueba(100, 60);
  struct Caso {
    const char* activa;
    const char* formato;
    QString esperado;  // empty: no picture
  };
  const Caso casos[] = {
      {nullptr, nullptr, ""},  {"si", "PNG", ""},   {"No", "PNG", ""},
      {"Si", nullptr, ".bmp"}, {"Si", "PNG", ".png"}, {"Si", "JPG", ".jpg"},
      {"Si", "gif", ".bmp"},   {"Si", "png", ".bmp"},
  };
  int i = 0;
  for (const Caso& c : casos) {
    (*ajustes_).Limpia();
    if (c.activa) SaveSetting("Zelvarin4", "Preferencias", "CapturaPantallas", c.activa);
    if (c.formato) SaveSetting("Zelvarin4", "Preferencias", "CapturaPantallasFormato", c.formato);
    const QString base = QString("E%1.~HJ").arg(i++);
    EXPECT_TRUE(CapturaSiActivada(Ruta(base), v.get()));
    const QStringList esperado =
        c.esperado.isEmpty() ? QStringList{} : QStringList{base + c.esperado};
    EXPECT_EQ(QDir(Obra()).entryList({base + "*"}, QDir::Files), esperado) << base.toStdString();
  }
  // A failure becomes a message for the user, not an error window.
  SaveSetting("Zelvarin4", "Preferencias", "CapturaPantallas", "Si");
  ui_->Limpia();
  EXPECT_FALSE(CapturaSiActivada((Obra() + "/falta/X.~HJ").toStdString(), v.get()));
  ASSERT_EQ(ui_->registros().size(), 1u);
  EXPECT_EQ(ui_->registros()[0].tipo, Interaccion_Registro::Tipo::MsgBox);
  EXPECT_EQ(ui_->registros()[0].titulo, Msg(1645));
}

// Windows drawn by the toolkit, as the capture sees them: our level-9
// stream must be dynamic and close to zlib's best on the same scanlines.
TEST(CapturaCompresion, RealWindowCapturesCompressCloseToZlib) {
  const auto ventanas = prueba::VentanasDePrueba();
  for (const auto& v : ventanas) {
    const ImagenRGB img = ImagenDeQImage(v->grab().toImage());
    const auto filas = prueba::Scanlines(img);
    const auto nuestro = DeflateWithHeader(filas, 9);
    EXPECT_EQ(UltimoTipoBloque(), 2);
    const auto zlib9 = prueba::ZlibComprime(filas, 9);
    EXPECT_LE(double(nuestro.size()), 1.15 * double(zlib9.size()))
        << img.ancho << "x" << img.alto << ": " << nuestro.size() << " vs " << zlib9.size();
    EXPECT_EQ(prueba::Inflate(nuestro, 15, filas.size()), filas);
  }
}

}  // namespace
}  // namespace zv
