#include "works_finder/busqueda_obras.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "works_finder/prueba_arbol.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using prueba::ArbolTemporal;

std::vector<std::string> Rutas(const ResultadoBusqueda& r) {
  std::vector<std::string> v;
  for (const auto& o : r.obras) v.push_back(o.ruta);
  return v;
}

// Works from another current folder for the lifetime of the object.
class EnCarpeta {
 public:
  explicit EnCarpeta(const std::string& c) : antes_(fs::current_path()) { fs::current_path(c); }
  ~EnCarpeta() { fs::current_path(antes_); }

 private:
  fs::path antes_;
};

ResultadoBusqueda Busca(const Lugares& l, const CarpetasUsuario& c) {
  std::atomic<bool> cancelar{false};
  return BuscaObras(l, c, cancelar);
}

TEST(BuscaObras, FindsEveryWorkOnceInPlaceOrderAndSkipsHiddenFoldersAndLinks) {
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  // Documents: works at several depths, an upper-case marker, a work inside
  // a work, and what must not count.
  const std::string o1 = t.Obra("home/Documents/a/OBRA1", "DESCR.~CE");
  const std::string o2 = t.Obra("home/Documents/b/c/d/obra2");
  const std::string o3 = t.Obra("home/Documents/b/c/d/obra2/anejos/Obra3", "Descr.~Ce");
  const std::string o4 = t.Obra("home/Documents/B2");  // name order ignores case: a, b, B2
  t.Obra("home/Documents/.oculta/obraH");               // hidden folder
  t.Archivo("home/Documents/nodescr/.descr.~ce");        // hidden marker
  t.Archivo("home/Documents/nodescr/descr.~ce.bak");
  t.Carpeta("home/Documents/dirmarker/descr.~ce");       // a folder, not a file
  fs::create_directory_symlink("..", t / "home/Documents/a/bucle");  // a loop
  const std::string fuera = t.Obra("fuera/obraF");
  fs::create_directory_symlink(fuera, t / "home/Documents/enlace");  // not followed
  // Desktop, then home: the home itself holds a marker; Documents and
  // Desktop inside home are not read a second time.
  const std::string o5 = t.Obra("home/Desktop/obraE");
  t.Archivo("home/descr.~ce");
  const std::string o6 = t.Obra("home/otra/obraO");

  Lugares l;
  l[LugarDocumentos] = {c.documentos, true};
  l[LugarEscritorio] = {c.escritorio, true};
  l[LugarInicio] = {c.inicio, true};
  l[LugarOtra] = {c.escritorio, true};  // inside a ticked place: skipped
  auto r = Busca(l, c);

  EXPECT_EQ(Rutas(r), (std::vector<std::string>{o1, o2, o3, o4, o5, c.inicio, o6}));
  std::vector<int> lugares;
  std::vector<bool> marcas;
  for (const auto& o : r.obras) {
    lugares.push_back(o.lugar);
    marcas.push_back(o.marcada);
  }
  EXPECT_EQ(lugares, (std::vector<int>{0, 0, 0, 0, 1, 2, 2}));
  // The home folder itself is a standard folder: listed, not ticked.
  EXPECT_EQ(marcas, (std::vector<bool>{true, true, true, true, true, false, true}));
  EXPECT_EQ(r.buscado, (std::array<bool, 4>{true, true, true, false}));
  EXPECT_EQ(r.encontrado, (std::array<bool, 4>{true, true, true, false}));
  EXPECT_FALSE(r.cancelada);
}

TEST(BuscaObras, WorksOutsideHomeAndStandardFoldersAreListedUnticked) {
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  t.Archivo("home/Desktop/descr.~ce");
  const std::string fuera = t.Obra("discos/obraX");
  Lugares l;
  l[LugarEscritorio] = {c.escritorio, true};
  l[LugarOtra] = {t / "discos", true};
  auto r = Busca(l, c);
  ASSERT_EQ(Rutas(r), (std::vector<std::string>{c.escritorio, fuera}));
  EXPECT_FALSE(r.obras[0].marcada);
  EXPECT_FALSE(r.obras[1].marcada);
}

TEST(PlanificaLugares, SkipsUntickedEmptyMissingAndPlacesInsideEarlierTickedOnes) {
  ArbolTemporal t;
  const std::string obras = t.Carpeta("t/obras"), obras2 = t.Carpeta("t/obras2");
  const std::string dentro = t.Carpeta("t/obras/sub");
  fs::create_directory_symlink(obras, t / "t/enlace");
  struct Caso {
    const char* nombre;
    Lugar primero, otra;
    bool otra_buscada;
  } casos[] = {
      {"inside ticked", {obras, true}, {dentro, true}, false},
      {"inside unticked", {obras, false}, {dentro, true}, true},
      {"same folder through a link", {obras, true}, {t / "t/enlace", true}, false},
      {"same folder with trailing slash", {obras, true}, {obras + "/", true}, false},
      {"name prefix is not containment", {obras, true}, {obras2, true}, true},
      {"empty", {obras, true}, {"", true}, false},
      {"missing", {obras, true}, {t / "t/nada", true}, false},
      {"relative, from the current folder", {obras, true}, {"t/obras2", true}, true},
      {"relative, inside a ticked place", {obras, true}, {"t/obras/sub", true}, false},
      {"relative and missing", {obras, true}, {"t/nada", true}, false},
      {"unticked", {obras, true}, {obras2, false}, false},
  };
  EnCarpeta aqui(t.Raiz());
  for (const auto& k : casos) {
    Lugares l;
    l[LugarDocumentos] = k.primero;
    l[LugarOtra] = k.otra;
    auto plan = PlanificaLugares(l);
    EXPECT_EQ(plan[LugarOtra].has_value(), k.otra_buscada) << k.nombre;
    EXPECT_EQ(plan[LugarDocumentos].has_value(), k.primero.marcado) << k.nombre;
  }
}

// Given as relative, a folder is searched as its absolute path is: the same
// works, under their absolute paths, and the same folders read.
TEST(BuscaObras, ARelativeFolderFindsWhatItsAbsolutePathFinds) {
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  t.Obra("discos/a/obra1");
  t.Obra("discos/a/b/obra2", "DESCR.~CE");
  t.Carpeta("discos/c/d");
  Lugares absoluto, relativo, con_puntos;
  absoluto[LugarOtra] = {t / "discos", true};
  relativo[LugarOtra] = {"discos", true};
  con_puntos[LugarOtra] = {"./home/../discos/", true};
  const ResultadoBusqueda esperado = Busca(absoluto, c);
  ASSERT_EQ(Rutas(esperado), (std::vector<std::string>{t / "discos/a/b/obra2", t / "discos/a/obra1"}));
  EnCarpeta aqui(t.Raiz());
  for (const Lugares& l : {relativo, con_puntos}) {
    const ResultadoBusqueda r = Busca(l, c);
    EXPECT_EQ(Rutas(r), Rutas(esperado)) << l[LugarOtra].ruta;
    EXPECT_EQ(r.carpetas, esperado.carpetas) << l[LugarOtra].ruta;
    EXPECT_TRUE(r.buscado[LugarOtra]) << l[LugarOtra].ruta;
  }
}

// Below the depth at which folders stay open, sub-folders are opened by
// their full paths: the deepest work is found all the same, and every
// folder is read once.
TEST(BuscaObras, AVeryDeepTreeIsSearchedWhole) {
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  std::string rel = "hondo";
  for (int i = 0; i < 300; ++i) {
    rel += "/n";
    if (i == 150) t.Obra(rel + "/medio");
  }
  t.Obra(rel + "/fondo");
  Lugares l;
  l[LugarOtra] = {t / "hondo", true};
  const ResultadoBusqueda r = Busca(l, c);
  EXPECT_EQ(Rutas(r), (std::vector<std::string>{t / (rel.substr(0, 5 + 2 * 151) + "/medio"),
                                                 t / (rel + "/fondo")}));
  EXPECT_EQ(r.carpetas, 1 + 300 + 2);
  EXPECT_EQ(r.ilegibles, 0);
}

// Makes the folder nombre inside the one open at padre, open.
int CarpetaHondaEn(int padre, const std::string& nombre) {
  ::mkdirat(padre, nombre.c_str(), 0755);
  return ::openat(padre, nombre.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

void ObraHondaEn(int carpeta) {
  ::close(::openat(carpeta, "descr.~ce", O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
}

// Removes a tree too deep for its paths to be used whole.
void BorraHondo(int padre, const char* nombre) {
  const int fd = ::openat(padre, nombre, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    DIR* d = ::fdopendir(fd);
    std::vector<std::string> dentro;
    while (const dirent* e = ::readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") dentro.push_back(e->d_name);
    for (const std::string& n : dentro)
      if (::unlinkat(::dirfd(d), n.c_str(), 0) != 0) BorraHondo(::dirfd(d), n.c_str());
    ::closedir(d);
  }
  ::unlinkat(padre, nombre, AT_REMOVEDIR);
}

int DescriptoresAbiertos() {
  int n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

// Two hundred levels, each with a second sub-folder searched after the
// first's whole branch: more folders wait on the way down than stay open,
// and the paths (100-letter names) pass the kernel's limit for one path.
TEST(BuscaObras, ABranchingTreeDeeperThanTheOpenFoldersAndPathLimitIsSearchedWhole) {
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  const std::string sigue(100, 'a'), lado(100, 'Z');
  const std::string raiz = t.Carpeta("hondo");
  std::vector<std::string> esperadas;
  std::string ruta = raiz;
  int fd = ::open(raiz.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  for (int nivel = 0; nivel < 200; ++nivel) {
    const int l = CarpetaHondaEn(fd, lado);
    if (nivel == 5 || nivel == 100 || nivel == 190) {
      ObraHondaEn(l);
      esperadas.push_back(ruta + "/" + lado);
    }
    ::close(l);
    const int siguiente = CarpetaHondaEn(fd, sigue);
    ::close(fd);
    fd = siguiente;
    ASSERT_GE(fd, 0) << nivel;
    ruta += "/" + sigue;
  }
  ObraHondaEn(fd);
  ::close(fd);
  esperadas.push_back(ruta);
  // Depth first, "a..." before "Z...": the bottom first, then the side
  // folders from the deepest up.
  std::reverse(esperadas.begin(), esperadas.end());
  ASSERT_GT(ruta.size(), static_cast<size_t>(PATH_MAX));

  Lugares l;
  l[LugarOtra] = {raiz, true};
  const int antes = DescriptoresAbiertos();
  const ResultadoBusqueda r = Busca(l, c);
  EXPECT_EQ(DescriptoresAbiertos(), antes);
  const int padre = ::open(t.Raiz().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  BorraHondo(padre, "hondo");
  ::close(padre);
  // (paths of 20,000 letters: compared whole, not printed)
  EXPECT_EQ(r.obras.size(), esperadas.size());
  EXPECT_TRUE(Rutas(r) == esperadas);
  EXPECT_EQ(r.carpetas, 1 + 200 + 200);
  EXPECT_EQ(r.ilegibles, 0);
}

TEST(BuscaObras, CancelStopsAtOnce) {
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  for (int i = 0; i < 20; ++i) t.Obra("home/Documents/o" + std::to_string(100 + i));
  t.Obra("home/Desktop/obraE");
  Lugares l;
  l[LugarDocumentos] = {c.documentos, true};
  l[LugarEscritorio] = {c.escritorio, true};

  // Cancelled from the first find (as "Finalizar" would, from another thread).
  std::atomic<bool> cancelar{false};
  AvisosBusqueda avisos;
  avisos.obra = [&](const ObraEncontrada&) { cancelar = true; };
  auto r = BuscaObras(l, c, cancelar, avisos);
  EXPECT_TRUE(r.cancelada);
  EXPECT_EQ(r.obras.size(), 1u);
  EXPECT_FALSE(r.buscado[LugarEscritorio]);

  // On the worker thread: a cancel before it starts reading ends it with
  // nothing found, and the object can be destroyed at once.
  ResultadoBusqueda fin;
  {
    BusquedaEnSegundoPlano b;
    AvisosBusqueda a2;
    a2.lugar = [&](int) { b.Cancela(); };
    b.Inicia(l, c, a2, [&](ResultadoBusqueda x) { fin = std::move(x); });
    b.Espera();
    EXPECT_FALSE(b.EnCurso());
  }
  EXPECT_TRUE(fin.cancelada);
  EXPECT_TRUE(fin.obras.empty());
}

TEST(BuscaObras, UnreadableFolderIsCountedAndTheRestSearched) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  t.Obra("home/Documents/cerrada/obra");
  const std::string abierta = t.Obra("home/Documents/zz");
  fs::permissions(t / "home/Documents/cerrada", fs::perms::none);
  Lugares l;
  l[LugarDocumentos] = {c.documentos, true};
  auto r = Busca(l, c);
  fs::permissions(t / "home/Documents/cerrada", fs::perms::owner_all);
  EXPECT_EQ(Rutas(r), (std::vector<std::string>{abierta}));
  EXPECT_EQ(r.ilegibles, 1);
}

TEST(BuscaObras, NothingTickedFindsNothing) {
  ArbolTemporal t;
  CarpetasUsuario c = prueba::CarpetasDePrueba(t);
  t.Obra("home/Documents/obra");
  Lugares l;
  l[LugarDocumentos] = {c.documentos, false};
  auto r = Busca(l, c);
  EXPECT_TRUE(r.obras.empty());
  EXPECT_EQ(r.carpetas, 0);
}

}  // namespace
}  // namespace zv
