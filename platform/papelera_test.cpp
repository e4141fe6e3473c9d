#include "platform/papelera.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <filesystem>
#include <string>
#include <vector>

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

// A second file system for a test: a tmpfs mounted in the test's folder
// where that works (root, a sandbox that allows it), else a fresh folder in
// /dev/shm when that is another file system than the test's folder. All it
// leaves there (its folder, the trash entries the test names) goes with it.
class DiscoAparte {
 public:
  explicit DiscoAparte(const std::string& raiz) {
    const std::string punto = raiz + "/disco";
    if (::mkdir(punto.c_str(), 0755) == 0 &&
        ::mount("tmpfs", punto.c_str(), "tmpfs", 0, "size=1m") == 0) {
      montado_ = punto;
      ruta_ = tope_ = punto;
      return;
    }
    struct stat shm {}, propio {};
    std::string plantilla = "/dev/shm/zvprueba.XXXXXX";
    if (::stat("/dev/shm", &shm) != 0 || ::stat(raiz.c_str(), &propio) != 0 ||
        shm.st_dev == propio.st_dev || ::mkdtemp(plantilla.data()) == nullptr)
      return;
    ruta_ = plantilla;
    tope_ = "/dev/shm";
    papelera_ = tope_ + "/.Trash-" + std::to_string(::geteuid());
    papelera_previa_ = std::filesystem::exists(papelera_);
  }
  ~DiscoAparte() {
    std::error_code ec;
    if (!montado_.empty()) {
      ::umount2(montado_.c_str(), MNT_DETACH);
      return;
    }
    if (ruta_.empty()) return;
    std::filesystem::remove_all(ruta_, ec);
    if (!papelera_previa_) {
      std::filesystem::remove_all(papelera_, ec);
      return;
    }
    for (const std::string& e : en_papelera_) {
      const std::string n = std::filesystem::path(e).filename().string();
      std::filesystem::remove_all(papelera_ + "/files/" + n, ec);
      std::filesystem::remove(papelera_ + "/info/" + n + ".trashinfo", ec);
    }
  }
  bool Hay() const { return !ruta_.empty(); }
  const std::string& Ruta() const { return ruta_; }
  // The top folder of that file system, where its trash belongs.
  const std::string& Tope() const { return tope_; }
  void Anota(const std::string& en_papelera) { en_papelera_.push_back(en_papelera); }

 private:
  std::string montado_, ruta_, tope_, papelera_;
  bool papelera_previa_ = false;
  std::vector<std::string> en_papelera_;
};

// The works folder ~/Obras is a link to a folder on a data disk, and one
// work in another works folder is itself such a link. Whatever is deleted
// there goes to that disk's own trash in its top folder, the one the
// desktop shows, never to a trash made inside the works folder or inside
// the work; the info keeps the path as the user knows it.
TEST(EnviaPapelera, ThroughALinkedWorksFolderItGoesToTheDisksOwnTrash) {
  QTemporaryDir d;
  const std::string raiz = d.path().toStdString();
  DiscoAparte disco(raiz);
  if (!disco.Hay()) GTEST_SKIP() << "no second file system here (no tmpfs mount, no /dev/shm)";
  EntornoTemporal env;
  env.Fija("HOME", (raiz + "/home").c_str());
  env.Fija("XDG_DATA_HOME", (raiz + "/home/.local/share").c_str());
  const std::string datos = disco.Ruta() + "/datos";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(datos + "/Obras/Nave")));
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(datos + "/Almacen")));
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(raiz + "/home/Otras")));
  const std::string obras = raiz + "/home/Obras";
  std::filesystem::create_symlink(datos + "/Obras", obras);
  std::filesystem::create_symlink(datos + "/Almacen", raiz + "/home/Otras/Almacen");
  for (const char* f : {"Nave/descr.~ce", "Nave/Viga 1.lHJ"})
    EscribeArchivoAtomico(datos + "/Obras/" + f, "x\r\n");
  EscribeArchivoAtomico(datos + "/Almacen/Viga 2.lHJ", "x\r\n");
  const std::string papelera = disco.Tope() + "/.Trash-" + std::to_string(::geteuid());
  struct Caso {
    std::string ruta, en_papelera;
  };
  const Caso casos[] = {
      {obras + "/Nave/Viga 1.lHJ", papelera + "/files/Viga 1.lHJ"},
      {raiz + "/home/Otras/Almacen/Viga 2.lHJ", papelera + "/files/Viga 2.lHJ"},
      {obras + "/Nave", papelera + "/files/Nave"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ruta);
    std::string en_papelera;
    const bool enviada = EnviaPapelera(c.ruta, &en_papelera);
    if (enviada) disco.Anota(en_papelera);
    EXPECT_TRUE(enviada);
    EXPECT_EQ(en_papelera, c.en_papelera);
    const std::string nombre = std::filesystem::path(c.ruta).filename().string();
    const std::string info = ExisteArchivo(papelera + "/info/" + nombre + ".trashinfo")
                                 ? LeeArchivo(papelera + "/info/" + nombre + ".trashinfo")
                                 : std::string();
    EXPECT_NE(info.find("\nPath=" +
                        QUrl::toPercentEncoding(QString::fromStdString(c.ruta), "/").toStdString() +
                        "\n"),
              std::string::npos)
        << info;
  }
  // No trash inside the works folder, the work or the linked work.
  for (const std::string& c : {datos + "/Obras", datos + "/Almacen", datos})
    for (const auto& e : std::filesystem::directory_iterator(c))
      EXPECT_NE(e.path().filename().string().rfind(".Trash", 0), 0u) << e.path();
  EXPECT_FALSE(QDir(QString::fromStdString(raiz + "/home/.local/share/Trash/files"))
                   .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                   .size());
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
