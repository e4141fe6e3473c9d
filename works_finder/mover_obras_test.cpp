#include "works_finder/mover_obras.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <thread>

#include "core/ajustes.h"
#include "core/errores.h"
#include "core/ficheros.h"
#include "works_finder/prueba_arbol.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using prueba::ArbolTemporal;

// Every entry below a folder with its kind and bytes, to prove a work came
// through a move (or a failed one) unchanged.
std::map<std::string, std::string> Contenido(const std::string& raiz) {
  std::map<std::string, std::string> m;
  for (auto& e : fs::recursive_directory_iterator(raiz)) {
    std::string rel = e.path().string().substr(raiz.size());
    if (e.is_symlink())
      m[rel] = "->" + fs::read_symlink(e.path()).string();
    else if (e.is_directory())
      m[rel] = "<dir>";
    else
      m[rel] = LeeArchivo(e.path().string());
  }
  return m;
}

std::string UnaObraCompleta(const ArbolTemporal& t, const std::string& rel) {
  const std::string o = t.Obra(rel);
  t.Archivo(rel + "/datos.~ce", "Zelvarin 4\t4.30\r\n");
  t.Archivo(rel + "/Viga 1.lVH", "{\\rtf1 viga}\r\n");
  t.Archivo(rel + "/capturas/v1.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
  t.Archivo(rel + "/.oculto", "h");
  fs::create_symlink("datos.~ce", o + "/enlace");
  return o;
}

TEST(MueveObra, EachResultCode) {
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  const std::string dest = t.Carpeta("destino");
  struct Caso {
    const char* nombre;
    std::string obra;
    bool marcada;
    std::string carpeta_obras;
    int codigo;
    std::string llega;  // where the work must be afterwards ("" = stays)
  };
  const std::string movida = t.Obra("src/obra1");
  t.Obra("destino/repetida");
  t.Carpeta("destino/repetidax");
  const std::string repetida = t.Obra("src2/repetida");
  t.Archivo("destino/archivo", "un archivo, no una carpeta");
  const std::string choca_archivo = t.Obra("src3/archivo");
  const std::string no_marcada = t.Obra("src/no_marcada");
  const std::string ya_dentro = t.Obra("destino/ya");
  const std::string contiene = t.Obra("src/grande");
  t.Carpeta("src/grande/obras");
  const std::string obras = t.Obra("t/obras");
  t.Carpeta("t/obras2");
  t.Archivo("home/descr.~ce");
  const std::string en_escritorio = t.Obra("home/Desktop");
  const std::string padre_home = t.Raiz();
  t.Archivo("descr.~ce");
  Caso casos[] = {
      {"moved", movida, true, dest, 0, dest + "/obra1"},
      {"gone", t / "src/no_existe", true, dest, 10001, ""},
      {"home is standard", c.inicio, true, dest, 10002, ""},
      {"desktop is standard", en_escritorio, true, dest, 10002, ""},
      {"holds the home folder", padre_home, true, dest, 10002, ""},
      {"empty work path", "", true, dest, 10003, ""},
      {"relative works folder", movida, true, "destino", 10003, ""},
      {"works folder inside the work", contiene, true, contiene + "/obras", 10004, ""},
      {"already in the works folder", ya_dentro, true, dest, 10004, ""},
      {"unticked", no_marcada, false, dest, 10005, ""},
      {"folder of the name exists: x, xx", repetida, true, dest, 10006, dest + "/repetidaxx"},
      {"file of the name exists", choca_archivo, true, dest, 10006, dest + "/archivox"},
      {"name prefix is not containment", obras, true, t / "t/obras2", 0, t / "t/obras2/obras"},
  };
  for (const auto& k : casos) {
    auto antes = k.obra.empty() || !ExisteCarpeta(k.obra) ? std::map<std::string, std::string>{}
                                                          : Contenido(k.obra);
    ResultadoMovimiento r = MueveObra(k.obra, k.marcada, k.carpeta_obras, c.estandar);
    EXPECT_EQ(r.codigo, k.codigo) << k.nombre;
    if (!k.llega.empty()) {
      EXPECT_EQ(r.destino, k.llega) << k.nombre;
      EXPECT_FALSE(fs::exists(k.obra)) << k.nombre;
      EXPECT_EQ(Contenido(k.llega), antes) << k.nombre;
    } else if (!antes.empty()) {
      EXPECT_EQ(Contenido(k.obra), antes) << k.nombre << ": the work must stay as it was";
    }
  }
  // The works folder only received what was moved into it.
  EXPECT_EQ(LeeArchivo(dest + "/archivo"), "un archivo, no una carpeta");
  EXPECT_TRUE(ExisteCarpeta(dest + "/repetidax"));
  EXPECT_FALSE(fs::exists(dest + "/repetidax/descr.~ce"));
}

TEST(MueveObra, AWorkTheUserCannotWriteIsNotMoved) {
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  const std::string dest = t.Carpeta("destino");
  const std::string obra = t.Obra("src/protegida");
  const std::string padre_protegido = t.Obra("ro/obra");
  for (const std::string& cerrada : {obra, t / "ro"}) {
    OperacionesDisco ops = OperacionesReales();
    ops.puede_escribir = [cerrada](const std::string& p) { return p != cerrada; };
    const std::string o = cerrada == obra ? obra : padre_protegido;
    auto r = MueveObra(o, true, dest, c.estandar, ops);
    EXPECT_EQ(r.codigo, EACCES) << cerrada;
    EXPECT_TRUE(ExisteArchivo(o + "/descr.~ce"));
  }
  // With real permissions (they do not bind the superuser).
  if (::geteuid() != 0) {
    fs::permissions(t / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    auto r = MueveObra(padre_protegido, true, dest, c.estandar);
    fs::permissions(t / "ro", fs::perms::owner_all);
    EXPECT_EQ(r.codigo, EACCES);
    EXPECT_TRUE(ExisteArchivo(padre_protegido + "/descr.~ce"));
  }
  MensajesVezari msg;
  msg.Fija(14, "No se pudo mover:");
  EXPECT_EQ(LineaResultado(EACCES, obra, msg),
            "No se pudo mover:  " + obra + "  (" + std::strerror(EACCES) + ")");
}

// Across file systems rename answers EXDEV; the work is copied, compared and
// only then removed from its old place.
TEST(MueveObra, AcrossFileSystemsCopiesVerifiesAndRemovesTheSource) {
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  const std::string dest = t.Carpeta("destino");
  const std::string obra = UnaObraCompleta(t, "src/obra");
  ::chmod((obra + "/datos.~ce").c_str(), 0640);
  const auto antes = Contenido(obra);
  OperacionesDisco ops = OperacionesReales();
  ops.renombra = [](const std::string&, const std::string&) { return EXDEV; };
  auto r = MueveObra(obra, true, dest, c.estandar, ops);
  ASSERT_EQ(r.codigo, 0);
  EXPECT_FALSE(fs::exists(obra));
  EXPECT_EQ(Contenido(dest + "/obra"), antes);
  EXPECT_EQ(fs::status(dest + "/obra/datos.~ce").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(std::distance(fs::directory_iterator(dest), fs::directory_iterator()), 1);
}

TEST(MueveObra, AFailedCopyAcrossFileSystemsKeepsTheWorkIntact) {
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  const std::string dest = t.Carpeta("destino");
  const std::string obra = UnaObraCompleta(t, "src/obra");
  const auto antes = Contenido(obra);
  for (int falla_en : {1, 3}) {
    int copias = 0;
    OperacionesDisco ops = OperacionesReales();
    ops.renombra = [](const std::string&, const std::string&) { return EXDEV; };
    auto copia = ops.copia_archivo;
    ops.copia_archivo = [&](const std::string& de, const std::string& a) {
      if (++copias == falla_en) return ENOSPC;  // the disk fills up
      return copia(de, a);
    };
    auto r = MueveObra(obra, true, dest, c.estandar, ops);
    EXPECT_EQ(r.codigo, ENOSPC) << falla_en;
    EXPECT_EQ(Contenido(obra), antes) << falla_en;
    // No partial copy, not even under a hidden name.
    EXPECT_TRUE(fs::is_empty(dest)) << falla_en;
  }
}

// The removal fails half way, after the copy stands under its final name:
// the copy stays (it may hold new saves), the old place is filled in again
// with its dates and permissions, and the line says copied, not moved.
TEST(MueveObra, AFailedRemovalAfterTheCopyKeepsTheCopyAndFillsInTheOldPlace) {
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  const std::string dest = t.Carpeta("destino");
  const std::string obra = UnaObraCompleta(t, "src/obra");
  OperacionesDisco ops = OperacionesReales();
  ops.renombra = [](const std::string&, const std::string&) { return EXDEV; };
  ::chmod((obra + "/datos.~ce").c_str(), 0640);
  fs::last_write_time(obra + "/datos.~ce", fs::file_time_type::clock::now() - std::chrono::hours(48));
  const auto fecha = fs::last_write_time(obra + "/datos.~ce");
  const auto antes = Contenido(obra);
  // The removal gets half way (three entries go) and then fails.
  int borrados = 0;
  auto borra = ops.borra;
  ops.borra = [&](const std::string& ruta, bool carpeta) {
    if (++borrados > 3) return EBUSY;
    return borra(ruta, carpeta);
  };
  auto r = MueveObra(obra, true, dest, c.estandar, ops);
  EXPECT_EQ(r.codigo, resultado::CopiadaNoMovida);
  EXPECT_EQ(r.motivo, EBUSY);
  EXPECT_EQ(r.destino, dest + "/obra");
  EXPECT_TRUE(r.quedan.empty());
  EXPECT_EQ(Contenido(obra), antes);
  EXPECT_EQ(Contenido(dest + "/obra"), antes);
  EXPECT_EQ(std::distance(fs::directory_iterator(t.Raiz() + "/src"), fs::directory_iterator()), 1);
  // Put back with its date and permissions, not as a new file.
  EXPECT_EQ(fs::last_write_time(obra + "/datos.~ce"), fecha);
  EXPECT_EQ(fs::status(obra + "/datos.~ce").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // What could not be put back is named, the copy still kept.
  OperacionesDisco sin_restaurar = ops;
  auto copia = ops.copia_archivo;
  bool copiado = false;
  sin_restaurar.copia_archivo = [&](const std::string& de, const std::string& a) {
    // Every file copies once into the works folder; putting back fails.
    if (copiado && a.rfind(t.Raiz() + "/src/", 0) == 0) return EIO;
    return copia(de, a);
  };
  const std::string otra = UnaObraCompleta(t, "src/otra");
  const auto antes_otra = Contenido(otra);
  sin_restaurar.borra = [&](const std::string& ruta, bool carpeta) {
    copiado = true;
    if (ruta == otra) return EBUSY;  // every entry went; the folder stays
    return borra(ruta, carpeta);
  };
  auto r2 = MueveObra(otra, true, dest, c.estandar, sin_restaurar);
  EXPECT_EQ(r2.codigo, resultado::CopiadaNoMovida);
  EXPECT_EQ(Contenido(dest + "/otra"), antes_otra);
  // The link and the folder come back; the files do not.
  EXPECT_EQ(r2.quedan, std::vector<std::string>{"enlace"});
  MensajesVezari msg;
  msg.FijaPrincipal(2301, "Copiada, no movida; la obra está en");
  msg.FijaPrincipal(2171, "Antes:");
  msg.FijaPrincipal(2302, "Quedan:");
  EXPECT_EQ(LineaResultado(r2.codigo, otra, msg, r2.destino, r2.quedan, r2.motivo),
            "Copiada, no movida; la obra está en  " + dest + "/otra  Antes: " + otra +
                "  Quedan: enlace  (" + std::strerror(EBUSY) + ")");
}

// A second, small file system for the works folder: a tmpfs where the test
// may mount one (root), else none (the tests then make rename answer EXDEV).
class SistemaAparte {
 public:
  SistemaAparte(const ArbolTemporal& t, const std::string& rel, const char* tamano) {
    ruta_ = t.Carpeta(rel);
    const std::string opciones = std::string("size=") + tamano;
    montado_ = ::mount("tmpfs", ruta_.c_str(), "tmpfs", 0, opciones.c_str()) == 0;
  }
  ~SistemaAparte() {
    if (montado_) ::umount2(ruta_.c_str(), MNT_DETACH);
  }
  SistemaAparte(const SistemaAparte&) = delete;
  SistemaAparte& operator=(const SistemaAparte&) = delete;
  bool Montado() const { return montado_; }
  const std::string& Ruta() const { return ruta_; }
  // The operations for a move into it: real ones on a real second file
  // system, a rename that answers EXDEV otherwise.
  OperacionesDisco Operaciones() const {
    OperacionesDisco ops = OperacionesReales();
    if (!montado_) ops.renombra = [](const std::string&, const std::string&) { return EXDEV; };
    return ops;
  }

 private:
  std::string ruta_;
  bool montado_ = false;
};

// A folder on another file system than the test's tree: a tmpfs mounted
// for the test where it may mount one (root), else one in /dev/shm when that
// is another file system; none otherwise.
class OtroSistema {
 public:
  explicit OtroSistema(const ArbolTemporal& t) : montado_(t, "otro_disco", "64m") {
    if (montado_.Montado()) {
      ruta_ = montado_.Ruta();
      return;
    }
    struct stat aqui {}, shm {};
    if (::stat(t.Raiz().c_str(), &aqui) != 0 || ::stat("/dev/shm", &shm) != 0 ||
        aqui.st_dev == shm.st_dev)
      return;
    std::string plantilla = "/dev/shm/vezari_prueba.XXXXXX";
    if (::mkdtemp(plantilla.data())) ruta_ = propio_ = plantilla;
  }
  ~OtroSistema() {
    std::error_code ec;
    if (!propio_.empty()) fs::remove_all(propio_, ec);
  }
  OtroSistema(const OtroSistema&) = delete;
  OtroSistema& operator=(const OtroSistema&) = delete;
  const std::string& Ruta() const { return ruta_; }  // empty: none

 private:
  SistemaAparte montado_;
  std::string ruta_, propio_;
};

// A group this process may give its files other than its own: any group as
// root, else one of its supplementary groups; 0 when it has none.
gid_t OtroGrupo() {
  if (::geteuid() == 0) return 64110;
  gid_t grupos[256];
  const int n = ::getgroups(256, grupos);
  for (int i = 0; i < n; ++i)
    if (grupos[i] != ::getegid()) return grupos[i];
  return 0;
}

// A work shared by a group (0775, its files 0664 in the group) of 300
// listings and one whose name is 254 bytes (legal, and near the limit),
// moved onto another file system; while its old place is emptied an
// element is saved into the new one. Moved whole, or with the removal
// stopped half way: the new place keeps the whole work and the save, the
// old place is gone or whole again, every file keeps its group, and the
// line names both places.
TEST(MueveObra, ASharedWorkWithALongNameKeepsItsNewPlaceItsSavesAndItsGroup) {
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  const OtroSistema disco(t);
  if (disco.Ruta().empty())
    GTEST_SKIP() << "no second file system here: no tmpfs can be mounted and /dev/shm is the "
                    "temporary folder's own";
  const gid_t grupo = OtroGrupo();
  const std::string largo = std::string(250, 'n') + ".lVH";
  ASSERT_EQ(largo.size(), 254u);
  for (int falla_en : {0, 150}) {
    SCOPED_TRACE(falla_en ? "the removal stops at its 150th entry" : "the removal ends");
    const std::string nombre = "Nave " + std::to_string(falla_en);
    const std::string obra = UnaObraCompleta(t, "src/" + nombre);
    for (int i = 0; i < 300; ++i)
      t.Archivo("src/" + nombre + "/Viga " + std::to_string(i) + ".lVH", "{\\rtf1}\r\n");
    t.Archivo("src/" + nombre + "/" + largo, "{\\rtf1 largo}\r\n");
    ASSERT_EQ(::chmod(obra.c_str(), 0775), 0);
    for (const auto& e : fs::recursive_directory_iterator(obra)) {
      if (!e.is_symlink()) ::chmod(e.path().c_str(), e.is_directory() ? 0775 : 0664);
      if (grupo) {
        ASSERT_EQ(::lchown(e.path().c_str(), static_cast<uid_t>(-1), grupo), 0);
      }
    }
    if (grupo) {
      ASSERT_EQ(::chown(obra.c_str(), static_cast<uid_t>(-1), grupo), 0);
    }
    const auto listada = Contenido(obra);
    const std::string nuevo = disco.Ruta() + "/" + nombre;
    OperacionesDisco ops = OperacionesReales();
    auto borra = ops.borra;
    int borrados = 0;
    bool nuevo_en_su_sitio = false;
    ops.borra = [&](const std::string& ruta, bool carpeta) {
      if (++borrados == 1) {
        nuevo_en_su_sitio = ExisteArchivo(nuevo + "/" + largo);
        EscribeArchivoAtomico(nuevo + "/Viga nueva.~LJ", "Zelvarin 4\t4.30\r\n");
      }
      if (borrados == falla_en) return EIO;
      return borra(ruta, carpeta);
    };
    const auto r = MueveObra(obra, true, disco.Ruta(), c.estandar, ops);
    EXPECT_TRUE(nuevo_en_su_sitio);
    EXPECT_EQ(r.destino, nuevo);
    auto con_lo_guardado = listada;
    con_lo_guardado["/Viga nueva.~LJ"] = "Zelvarin 4\t4.30\r\n";
    EXPECT_EQ(Contenido(nuevo), con_lo_guardado);
    if (falla_en) {
      EXPECT_EQ(r.codigo, resultado::CopiadaNoMovida);
      EXPECT_EQ(r.motivo, EIO);
      EXPECT_TRUE(r.quedan.empty());
      EXPECT_EQ(Contenido(obra), listada);
      MensajesVezari msg;
      msg.FijaPrincipal(2301, "Copiada, no movida; la obra está en");
      msg.FijaPrincipal(2171, "Antes:");
      EXPECT_EQ(LineaResultado(r.codigo, obra, msg, r.destino, r.quedan, r.motivo),
                "Copiada, no movida; la obra está en  " + nuevo + "  Antes: " + obra + "  (" +
                    std::strerror(EIO) + ")");
    } else {
      EXPECT_EQ(r.codigo, resultado::Movida);
      EXPECT_FALSE(fs::exists(obra));
    }
    // Nothing set aside or half copied is left beside either place.
    EXPECT_EQ(std::distance(fs::directory_iterator(t.Raiz() + "/src"), fs::directory_iterator()),
              falla_en ? 1 : 0);
    if (grupo) {
      for (const std::string& raiz : {nuevo, obra}) {
        if (!fs::exists(raiz)) continue;
        struct stat st {};
        ASSERT_EQ(::lstat(raiz.c_str(), &st), 0);
        EXPECT_EQ(st.st_gid, grupo) << raiz;
        for (const auto& e : fs::recursive_directory_iterator(raiz)) {
          if (e.path().filename() == "Viga nueva.~LJ") continue;  // this user's own save
          ASSERT_EQ(::lstat(e.path().c_str(), &st), 0);
          EXPECT_EQ(st.st_gid, grupo) << e.path();
          // Still writable by the group, whatever this user's umask.
          if (S_ISREG(st.st_mode)) {
            EXPECT_EQ(st.st_mode & 07777, 0664u) << e.path();
          }
        }
      }
    }
  }
  if (!grupo) GTEST_SKIP() << "moved and kept; groups not checked: this user has no second group";
}

// A program saves into the work while it is being copied (the copy is slowed
// down so that the save lands in the middle): nothing is lost, the copy is
// kept, and the line says the work changed and stayed.
TEST(MueveObra, AWorkSavedIntoDuringTheCopyLosesNothing) {
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  SistemaAparte disco(t, "otro_disco", "16m");
  const std::string obra = UnaObraCompleta(t, "src/obra");
  const auto listada = Contenido(obra);
  OperacionesDisco ops = disco.Operaciones();
  auto copia = ops.copia_archivo;
  std::promise<void> copiando, guardado;
  auto hecho_guardar = guardado.get_future();
  int copias = 0;
  ops.copia_archivo = [&](const std::string& de, const std::string& a) {
    if (++copias == 2) {
      copiando.set_value();
      hecho_guardar.wait();  // the copy goes on only after the save
    }
    return copia(de, a);
  };
  std::thread escritor([&] {
    copiando.get_future().wait();
    std::ofstream(obra + "/Viga 2.lVH", std::ios::binary) << "{\\rtf1 nueva}\r\n";
    std::ofstream(obra + "/datos.~ce", std::ios::binary | std::ios::app) << "cambio\r\n";
    guardado.set_value();
  });
  auto r = MueveObra(obra, true, disco.Ruta(), c.estandar, ops);
  escritor.join();
  EXPECT_EQ(r.codigo, resultado::OrigenCambiado);
  EXPECT_EQ(r.destino, disco.Ruta() + "/obra");
  // The old place keeps everything, the save included.
  EXPECT_EQ(LeeArchivo(obra + "/Viga 2.lVH"), "{\\rtf1 nueva}\r\n");
  EXPECT_EQ(LeeArchivo(obra + "/datos.~ce"), "Zelvarin 4\t4.30\r\ncambio\r\n");
  EXPECT_EQ(Contenido(obra).size(), listada.size() + 1);
  // The copy is the whole work as listed, and no temporary folder is left.
  EXPECT_EQ(Contenido(disco.Ruta() + "/obra").size(), listada.size());
  EXPECT_EQ(std::distance(fs::directory_iterator(disco.Ruta()), fs::directory_iterator()), 1);
  MensajesVezari msg;
  msg.Fija(23, "Copiada, la copia está en");
  msg.FijaPrincipal(2170, "Sigue en su sitio:");
  EXPECT_EQ(LineaResultado(r.codigo, obra, msg, r.destino),
            "Copiada, la copia está en  " + disco.Ruta() + "/obra  Sigue en su sitio: " + obra);
}

// A change that lands after the check, while the old place is being emptied:
// the changed file and the folders that hold it stay, the rest goes.
TEST(MueveObra, AFileChangedDuringTheRemovalStays) {
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  SistemaAparte disco(t, "otro_disco", "16m");
  const std::string obra = UnaObraCompleta(t, "src/obra");
  OperacionesDisco ops = disco.Operaciones();
  auto borra = ops.borra;
  bool primera = true;
  ops.borra = [&](const std::string& ruta, bool carpeta) {
    if (primera) {
      primera = false;
      std::ofstream(obra + "/capturas/v1.png", std::ios::binary | std::ios::app) << "mas";
    }
    return borra(ruta, carpeta);
  };
  auto r = MueveObra(obra, true, disco.Ruta(), c.estandar, ops);
  EXPECT_EQ(r.codigo, resultado::MovidaEnParte);
  EXPECT_EQ(r.quedan, std::vector<std::string>{"capturas/v1.png"});
  EXPECT_EQ(LeeArchivo(obra + "/capturas/v1.png"), std::string("\x89PNG\r\n\x1a\n\0\0mas", 13));
  EXPECT_EQ(Contenido(obra).size(), 2u);  // the folder and the changed file
  EXPECT_TRUE(ExisteArchivo(disco.Ruta() + "/obra/datos.~ce"));
}

// A save that renames a new file over a listed name just as the removal
// takes that entry (after any check of it, before it goes): the new file
// stays under its name, the listed one goes, the copy holds the listed
// one, and nothing is left beside the work.
TEST(MueveObra, ASaveRenamedOverAnEntryAsItIsRemovedStays) {
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  SistemaAparte disco(t, "otro_disco", "16m");
  const std::string obra = UnaObraCompleta(t, "src/obra");
  const auto listada = Contenido(obra);
  OperacionesDisco ops = disco.Operaciones();
  auto borra = ops.borra;
  bool guardado = false;
  ops.borra = [&](const std::string& ruta, bool carpeta) {
    // Its name gone from the work: it is the entry set aside for this removal.
    if (!carpeta && !guardado && !fs::exists(obra + "/Viga 1.lVH")) {
      guardado = true;
      EscribeArchivoAtomico(obra + "/Viga 1.lVH", "{\\rtf1 recalculada}\r\n");
    }
    return borra(ruta, carpeta);
  };
  auto r = MueveObra(obra, true, disco.Ruta(), c.estandar, ops);
  EXPECT_TRUE(guardado);
  EXPECT_EQ(r.codigo, resultado::MovidaEnParte);
  EXPECT_EQ(r.quedan, std::vector<std::string>{"Viga 1.lVH"});
  EXPECT_EQ(LeeArchivo(obra + "/Viga 1.lVH"), "{\\rtf1 recalculada}\r\n");
  EXPECT_EQ(Contenido(disco.Ruta() + "/obra"), listada);
  EXPECT_EQ(Contenido(t.Raiz() + "/src"), (std::map<std::string, std::string>{
                                               {"/obra", "<dir>"},
                                               {"/obra/Viga 1.lVH", "{\\rtf1 recalculada}\r\n"}}));
}

// A large work (30,000 listings) and a program that saves an element into
// it while Vezari empties its old place, the copy standing already: the
// work counts as moved, the old place keeps only what was saved, and the
// line names exactly what the old place holds and where the work went.
TEST(MueveObra, ASaveWhileALargeWorksOldPlaceIsEmptiedIsNamedAndStays) {
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  SistemaAparte disco(t, "otro_disco", "64m");
  const std::string obra = UnaObraCompleta(t, "src/obra");
  fs::create_directory(obra + "/listados");
  for (int i = 0; i < 30000; ++i) {
    // Empty: the count of entries, not their bytes, makes the removal long.
    const int fd = ::open((obra + "/listados/V" + std::to_string(i) + ".lVH").c_str(),
                          O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
  }
  const auto listada = Contenido(obra);
  const std::string copia = disco.Ruta() + "/obra";
  OperacionesDisco ops = disco.Operaciones();
  std::promise<void> vaciando, guardado;
  auto hecho_guardar = guardado.get_future();
  auto borra = ops.borra;
  bool primera = true;
  ops.borra = [&](const std::string& ruta, bool carpeta) {
    if (primera) {
      primera = false;
      vaciando.set_value();
      hecho_guardar.wait_for(std::chrono::seconds(30));
    }
    return borra(ruta, carpeta);
  };
  bool copia_presente = false;
  std::thread escritor([&] {
    vaciando.get_future().wait();
    copia_presente = ExisteArchivo(copia + "/datos.~ce");
    // An element saved as the programs save: a new data file and listing,
    // and a listing written over by a temporary file renamed onto it.
    std::ofstream(obra + "/Viga 9.~VH", std::ios::binary) << "Zelvarin 4\t4.30\r\n";
    std::ofstream(obra + "/Viga 9.lVH", std::ios::binary) << "{\\rtf1 viga 9}\r\n";
    EscribeArchivoAtomico(obra + "/Viga 1.lVH", "{\\rtf1 viga recalculada}\r\n");
    guardado.set_value();
  });
  auto r = MueveObra(obra, true, disco.Ruta(), c.estandar, ops);
  escritor.join();
  EXPECT_TRUE(copia_presente);
  ASSERT_EQ(r.codigo, resultado::MovidaEnParte);
  EXPECT_EQ(r.destino, copia);
  const std::vector<std::string> quedan{"Viga 1.lVH", "Viga 9.lVH", "Viga 9.~VH"};
  EXPECT_EQ(r.quedan, quedan);
  // The old place: the saved files and nothing else.
  std::map<std::string, std::string> en_su_sitio;
  for (const auto& n : quedan) en_su_sitio["/" + n] = LeeArchivo(obra + "/" + n);
  EXPECT_EQ(Contenido(obra), en_su_sitio);
  EXPECT_EQ(en_su_sitio["/Viga 1.lVH"], "{\\rtf1 viga recalculada}\r\n");
  // The works folder: the whole work as listed, and no temporary folder.
  EXPECT_EQ(Contenido(copia), listada);
  EXPECT_EQ(std::distance(fs::directory_iterator(disco.Ruta()), fs::directory_iterator()), 1);
  MensajesVezari msg;
  msg.FijaPrincipal(2058, "Movida, la obra está en");
  msg.FijaPrincipal(2171, "Antes:");
  msg.FijaPrincipal(2059, "Quedan:");
  EXPECT_EQ(LineaResultado(r.codigo, obra, msg, r.destino, r.quedan),
            "Movida, la obra está en  " + copia + "  Antes: " + obra +
                "  Quedan: Viga 1.lVH, Viga 9.lVH, Viga 9.~VH");
}

// A file whose copy reads otherwise than its source: a source saved to
// since it was listed (a new file put in its place, or more bytes) is a
// work that changed during the move, kept at both places; only a source
// that did not change makes it an input/output error.
TEST(MueveObra, ACopyThatDiffersIsAChangedWorkUnlessTheSourceIsAsListed) {
  struct Caso {
    const char* nombre;
    std::function<void(const std::string& de, const std::string& a)> tras_copiar;
    int codigo;
  };
  const Caso casos[] = {
      {"recalculated",
       [](const std::string& de, const std::string&) {
         EscribeArchivoAtomico(de, "Zelvarin 4\t4.30\r\nrecalculado\r\n");
       },
       resultado::OrigenCambiado},
      {"appended",
       [](const std::string& de, const std::string&) {
         std::ofstream(de, std::ios::binary | std::ios::app) << "mas\r\n";
       },
       resultado::OrigenCambiado},
      {"bad copy",
       [](const std::string&, const std::string& a) {
         std::fstream(a, std::ios::binary | std::ios::in | std::ios::out) << "Y";
       },
       EIO},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    ArbolTemporal t;
    CarpetasUsuario c = prueba::CarpetasDePrueba(t);
    SistemaAparte disco(t, "otro_disco", "16m");
    const std::string obra = UnaObraCompleta(t, "src/obra");
    const auto listada = Contenido(obra);
    OperacionesDisco ops = disco.Operaciones();
    auto copia = ops.copia_archivo;
    ops.copia_archivo = [&](const std::string& de, const std::string& a) {
      const int r = copia(de, a);
      if (r == 0 && fs::path(de).filename() == "datos.~ce") caso.tras_copiar(de, a);
      return r;
    };
    const std::string antes = LeeArchivo(obra + "/datos.~ce");
    auto r = MueveObra(obra, true, disco.Ruta(), c.estandar, ops);
    EXPECT_EQ(r.codigo, caso.codigo);
    if (caso.codigo == EIO) {
      EXPECT_EQ(Contenido(obra), listada);
      EXPECT_TRUE(fs::is_empty(disco.Ruta()));
      continue;
    }
    // Both places: the copy as listed, the old place with the change.
    EXPECT_EQ(r.destino, disco.Ruta() + "/obra");
    EXPECT_EQ(LeeArchivo(r.destino + "/datos.~ce"), antes);
    EXPECT_NE(LeeArchivo(obra + "/datos.~ce"), antes);
    EXPECT_EQ(Contenido(obra).size(), listada.size());
    MensajesVezari msg;
    msg.Fija(23, "Copiada:");
    msg.FijaPrincipal(2170, "Sigue en:");
    EXPECT_EQ(LineaResultado(r.codigo, obra, msg, r.destino),
              "Copiada:  " + r.destino + "  Sigue en: " + obra);
  }
}

// Vezari is asked to end (SIGTERM) during a copy across file systems: the
// copy stops at once, its temporary folder goes, the work stays whole.
TEST(MueveObra, AnEndRequestDuringTheCopyLeavesNoTemporaryFolder) {
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  SistemaAparte disco(t, "otro_disco", "16m");
  const std::string obra = UnaObraCompleta(t, "src/obra");
  const auto antes = Contenido(obra);
  OperacionesDisco ops = disco.Operaciones();
  auto copia = ops.copia_archivo;
  int copias = 0;
  ops.copia_archivo = [&](const std::string& de, const std::string& a) {
    if (++copias == 2) MarcaSenalTerminacion();  // as the signal handler does
    return copia(de, a);
  };
  auto r = MueveObra(obra, true, disco.Ruta(), c.estandar, ops);
  OlvidaSenalTerminacion();
  EXPECT_EQ(r.codigo, EINTR);
  EXPECT_EQ(Contenido(obra), antes);
  EXPECT_TRUE(fs::is_empty(disco.Ruta()));
}

// A full disk: the move stops, the work stays, and the line says why.
TEST(MueveObra, AFullDiskSaysSoAndKeepsTheWork) {
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  SistemaAparte disco(t, "disco_lleno", "64k");
  if (!disco.Montado()) GTEST_SKIP() << "no second file system can be mounted here";
  const std::string obra = UnaObraCompleta(t, "src/obra");
  t.Archivo("src/obra/grande.lVH", std::string(256 * 1024, 'x'));
  const auto antes = Contenido(obra);
  auto r = MueveObra(obra, true, disco.Ruta(), c.estandar);
  EXPECT_EQ(r.codigo, ENOSPC);
  EXPECT_EQ(Contenido(obra), antes);
  EXPECT_TRUE(fs::is_empty(disco.Ruta()));
  MensajesVezari msg;
  msg.Fija(14, "No se pudo mover:");
  EXPECT_NE(LineaResultado(r.codigo, obra, msg).find(std::strerror(ENOSPC)), std::string::npos);
}

// A name as long as a file system allows still crosses to another one: the
// temporary folder's name does not grow with it.
TEST(MueveObra, ALongNameCrossesFileSystems) {
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  SistemaAparte disco(t, "otro_disco", "16m");
  const std::string nombre(250, 'n');
  const std::string obra = t.Obra("src/" + nombre);
  auto r = MueveObra(obra, true, disco.Ruta(), c.estandar, disco.Operaciones());
  EXPECT_EQ(r.codigo, 0);
  EXPECT_TRUE(ExisteArchivo(disco.Ruta() + "/" + nombre + "/descr.~ce"));
  EXPECT_FALSE(fs::exists(obra));
}

// Only old leftovers of cut-off moves go; a move still running elsewhere and
// a user's own hidden folders stay.
TEST(MueveObra, LeftoversOfCutOffMovesAreRemovedBeforeMoving) {
  ArbolTemporal t;
  const std::string dest = t.Carpeta("destino");
  const auto viejo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  struct Caso {
    const char* nombre;
    bool viejo, se_borra;
  } casos[] = {
      {".obraK.moviendo.a1B2c3", true, true},  {".zelmov.Zz9y8X", true, true},
      {".zelmov.q1w2e3", false, false},        {".obraK.moviendo.ab", true, false},
      {".zelmov.notas", true, false},          {".mis.cosas", true, false},
      {"obra.moviendo.a1B2c3", true, false},
  };
  for (const auto& k : casos) {
    t.Archivo("destino/" + std::string(k.nombre) + "/dentro", "x");
    if (k.viejo) fs::last_write_time(dest + "/" + k.nombre, viejo);
  }
  // A move still copying, its folder's own time an hour old: locked, kept.
  t.Archivo("destino/.zelmov.Enc0pi/dentro", "x");
  fs::last_write_time(dest + "/.zelmov.Enc0pi", viejo);
  const int en_curso = ::open((dest + "/.zelmov.Enc0pi").c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(en_curso, 0);
  ASSERT_EQ(::flock(en_curso, LOCK_EX), 0);
  EXPECT_EQ(BorraRestosDeMovimiento(dest), 2);
  EXPECT_TRUE(ExisteArchivo(dest + "/.zelmov.Enc0pi/dentro"));
  ::close(en_curso);
  EXPECT_EQ(BorraRestosDeMovimiento(dest), 1);  // unlocked: a leftover
  for (const auto& k : casos) EXPECT_EQ(fs::exists(dest + "/" + k.nombre), !k.se_borra) << k.nombre;
}

// A second Vezari cleaning the works folder during a long copy, when the
// temporary folder's own time already looks old: the move's folder is
// locked and stays, and the move ends whole.
TEST(MueveObra, ACleanerDuringALongCopyLeavesTheMovesFolder) {
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  const std::string dest = t.Carpeta("destino");
  const std::string obra = UnaObraCompleta(t, "src/obra");
  const auto antes = Contenido(obra);
  OperacionesDisco ops = OperacionesReales();
  ops.renombra = [](const std::string&, const std::string&) { return EXDEV; };
  auto copia = ops.copia_archivo;
  int borrados = -1;
  ops.copia_archivo = [&](const std::string& de, const std::string& a) {
    if (borrados < 0) borrados = BorraRestosDeMovimiento(dest, std::chrono::seconds(-60));
    return copia(de, a);
  };
  auto r = MueveObra(obra, true, dest, c.estandar, ops);
  EXPECT_EQ(borrados, 0);
  EXPECT_EQ(r.codigo, 0);
  EXPECT_EQ(Contenido(dest + "/obra"), antes);
}

// The main program takes "Obra1" and "OBRA1" for one work: the new one takes
// the "x" as it would beside a folder of exactly its name.
TEST(MueveObra, ANameThatDiffersOnlyInCaseTakesTheSuffix) {
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  const std::string dest = t.Carpeta("destino");
  t.Obra("destino/OBRA1");
  const std::string obra = t.Obra("src/Obra1");
  auto r = MueveObra(obra, true, dest, c.estandar);
  EXPECT_EQ(r.codigo, resultado::OtroNombre);
  EXPECT_EQ(r.destino, dest + "/Obra1x");
  EXPECT_TRUE(ExisteArchivo(dest + "/OBRA1/descr.~ce"));
}

TEST(LineaResultado, EachCodeTakesItsMessage) {
  MensajesVezari msg;
  for (int n = 7; n <= 14; ++n) msg.Fija(n, "M" + std::to_string(n));
  msg.Fija(23, "M23");
  const std::pair<int, int> casos[] = {{0, 7},      {10001, 8},  {10002, 9},  {10003, 10},
                                       {10004, 11}, {10005, 12}, {10006, 13}, {10007, 23}};
  msg.FijaPrincipal(2170, "M2170");
  for (auto [codigo, n] : casos)
    EXPECT_EQ(LineaResultado(codigo, "/h/obra", msg),
              "M" + std::to_string(n) + "  " + (n == 23 ? "M2170 " : "") + "/h/obra");
  EXPECT_EQ(LineaResultado(10006, "/h/obra", msg, "/d/obrax"), "M13  /h/obra  (obrax)");
  EXPECT_EQ(LineaResultado(10007, "/h/obra", msg, "/d/obra"), "M23  /d/obra  M2170 /h/obra");
  msg.FijaPrincipal(2058, "M2058");
  msg.FijaPrincipal(2059, "M2059");
  msg.FijaPrincipal(2171, "M2171");
  EXPECT_EQ(LineaResultado(10008, "/h/obra", msg, "/d/obra", {"a.lVH", "sub/b.~VH"}),
            "M2058  /d/obra  M2171 /h/obra  M2059 a.lVH, sub/b.~VH");
  msg.FijaPrincipal(2301, "M2301");
  msg.FijaPrincipal(2302, "M2302");
  EXPECT_EQ(LineaResultado(10009, "/h/obra", msg, "/d/obra", {}, EIO),
            "M2301  /d/obra  M2171 /h/obra  (" + std::string(std::strerror(EIO)) + ")");
  EXPECT_EQ(LineaResultado(10009, "/h/obra", msg, "/d/obra", {"a.lVH"}, EIO),
            "M2301  /d/obra  M2171 /h/obra  M2302 a.lVH  (" + std::string(std::strerror(EIO)) +
                ")");
  // A failure says why, in the system's words.
  EXPECT_EQ(LineaResultado(ENOSPC, "/h/obra", msg),
            "M14  /h/obra  (" + std::string(std::strerror(ENOSPC)) + ")");
}

// With the shipped texts, both lines of a work kept at two places read in
// order: the path right after "está en" is the new place, the one the user
// is to take as the work (or the copy); the old place comes after it,
// after its own label. Read the other way round, a user deleting "the copy"
// would delete the only place holding what was saved during the move.
TEST(LineaResultado, TheShippedTextsNameTheNewPlaceAfterEstaEn) {
  prueba::ProgramaEn programa(std::string(ZEL_SOURCE_DIR) + "/data");
  AjustesMemoriaInstalados ajustes;
  const MensajesVezari msg = CargaMensajesVezari();
  const std::string viejo = "/home/ana/Documentos/Nave 2";
  const std::string nuevo = "/media/datos/Obras Zelvarin 4/Nave 2";
  const std::string lineas[] = {
      LineaResultado(resultado::OrigenCambiado, viejo, msg, nuevo),
      LineaResultado(resultado::MovidaEnParte, viejo, msg, nuevo, {"Viga 1.lVH"}),
      LineaResultado(resultado::CopiadaNoMovida, viejo, msg, nuevo, {}, ENAMETOOLONG),
      LineaResultado(resultado::CopiadaNoMovida, viejo, msg, nuevo, {"Viga 1.lVH"}, EIO),
  };
  for (const std::string& l : lineas) {
    SCOPED_TRACE(l);
    const std::string esta_en = "est\xC3\xA1 en";
    const auto p = l.find(esta_en);
    ASSERT_NE(p, std::string::npos);
    EXPECT_EQ(l.find(esta_en, p + 1), std::string::npos);
    EXPECT_EQ(l.substr(p + esta_en.size(), 2 + nuevo.size()), "  " + nuevo);
    // The old place: once, after the new one, and after a label of its own.
    const auto q = l.find(viejo);
    ASSERT_NE(q, std::string::npos);
    EXPECT_GT(q, p + esta_en.size() + 2 + nuevo.size() + 2);
    EXPECT_EQ(l.find(viejo, q + 1), std::string::npos);
    EXPECT_EQ(l.substr(q - 2, 2), ": ");
  }
  EXPECT_NE(lineas[1].find("Viga 1.lVH"), std::string::npos);
  EXPECT_NE(lineas[3].find("Viga 1.lVH"), std::string::npos);
}

TEST(DirectorioObras, StoredOnlyWhenAbsoluteAndExisting) {
  ArbolTemporal t;
  AjustesMemoriaInstalados ajustes;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  const std::string porDefecto = c.documentos + "/Obras Zelvarin 4";
  // Nothing stored, a relative, a missing and a one-character value all give
  // the main program's default.
  EXPECT_EQ(LeeDirectorioObras(c, "Obras"), porDefecto);
  for (const std::string& v : {std::string("obras"), t / "no_existe", std::string("/")}) {
    SaveSetting("Zelvarin4", "Obra", "Directorio", v);
    EXPECT_EQ(LeeDirectorioObras(c, "Obras"), porDefecto) << v;
  }
  EXPECT_EQ(CarpetaObrasPorDefecto(c, ""), c.documentos + "/Zelvarin 4");

  SaveSetting("Zelvarin4", "Obra", "Directorio", "previo");
  EXPECT_FALSE(GuardaDirectorioObras(t / "no_existe"));
  EXPECT_FALSE(GuardaDirectorioObras("relativa"));
  EXPECT_FALSE(GuardaDirectorioObras(""));
  EXPECT_EQ(GetSetting("Zelvarin4", "Obra", "Directorio"), "previo");
  const std::string existe = t.Carpeta("Mis Obras");
  EXPECT_TRUE(GuardaDirectorioObras(existe + "/"));
  EXPECT_EQ(GetSetting("Zelvarin4", "Obra", "Directorio"), existe);
  EXPECT_EQ(LeeDirectorioObras(c, "Obras"), existe);
  EXPECT_EQ(GetSetting("Zelvarin4", "Obra", "Nombre", "intacto"), "intacto");
}

}  // namespace
}  // namespace zv
