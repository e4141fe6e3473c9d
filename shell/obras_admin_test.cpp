#include "shell/obras_admin.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <functional>

#include "core/mensajes.h"
#include "shell/entorno_obras_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using prueba::EntornoObras;

TEST(SiguienteNombre, CuentaConDosCifras) {
  const struct {
    const char* antes;
    const char* despues;
  } casos[] = {
      {"Obra", "Obra_00"},
      {"Obra_00", "Obra_01"},
      {"Obra_09", "Obra_10"},
      {"Obra_99", "Obra__00"},
      {"Obra__00", "Obra__01"},
      {"Obra_1", "Obra_1_00"},
      {"Obra_a1", "Obra_a1_00"},
      {"ab", "ab_00"},
      {"a", "a_00"},
      {"_12", "_13"},
      {"/obras/Obra", "/obras/Obra_00"},
  };
  for (const auto& c : casos) {
    std::string n = c.antes;
    SiguienteNombre(n);
    EXPECT_EQ(n, c.despues) << c.antes;
  }
}

TEST_F(EntornoObras, NombreUnicoSaltaLoTomadoSinMirarMayusculas) {
  for (int i = 1; i <= 99; ++i) {
    char n[16];
    std::snprintf(n, sizeof n, "Obra_%02d", i);
    fs::create_directory(Obra(n));
  }
  std::string nombre = "Obra_01";
  NombreUnico(Obras(), nombre);
  EXPECT_EQ(nombre, "Obra__00");

  // A file takes a name as a folder does; letter case does not make a new
  // name (the folders meet on Windows); hidden entries do not count.
  Escribe(Obra("Informe"));
  Escribe(Obra("informe_00"));
  fs::create_directory(Obra("CASA"));
  fs::create_directory(Obra(".oculta"));
  const struct {
    const char* pedido;
    const char* dado;
  } casos[] = {{"informe", "informe_01"}, {"casa", "casa_00"}, {".oculta", ".oculta"}};
  for (const auto& c : casos) {
    std::string n = c.pedido;
    NombreUnico(Obras(), n);
    EXPECT_EQ(n, c.dado);
  }
}

TEST_F(EntornoObras, DescripcionYSuListado) {
  const std::string t = TextoDescripcion("P", "", "A", "S", "linea 1\r\nlinea 2");
  EXPECT_EQ(t, Msg(204) + "P\r\n" + Msg(205) + "\r\n" + Msg(206) + "A\r\n" + Msg(207) + "S\r\n" +
                   Msg(208) + "linea 1\r\nlinea 2");
  const std::string obra = Obra("Casa");
  Escribe(obra + "/descr.~ce", "uno {x}\r\ndos\r\n");
  ASSERT_TRUE(EscribeDescripcionRtf(obra));
  const std::string rtf = Lee(obra + "/Descripcion.lCE");
  // Header, two titles, one paragraph per description line (user braces
  // escaped), closing brace.
  EXPECT_EQ(rtf.rfind("{\\rtf", 0), 0u);
  EXPECT_NE(rtf.find("uno \\{x\\}"), std::string::npos);
  EXPECT_NE(rtf.find("dos"), std::string::npos);
  EXPECT_LT(rtf.find("uno"), rtf.find("dos"));
  EXPECT_EQ(rtf.substr(rtf.size() - 3), "}\r\n");

  // No description file: an error for the caller, no listing written.
  fs::create_directory(Obra("Vacia"));
  EXPECT_THROW(EscribeDescripcionRtf(Obra("Vacia")), AppError);
  EXPECT_FALSE(fs::exists(Obra("Vacia") + "/Descripcion.lCE"));
}

TEST_F(EntornoObras, IconoDeCarpetaReemplazaElAnteriorYCallaLosFallos) {
  const std::string icono = tmp_ / "CarpZelva.png";
  Escribe(icono, "PNGDATA");
  const std::string obra = Obra("Casa");
  Escribe(obra + "/.directory", "[Desktop Entry]\nIcon=otro.png\n");
  Escribe(obra + "/.MiIcono.png", "VIEJO");
  PonIconoCarpeta(obra, icono);
  EXPECT_EQ(Lee(obra + "/.directory"), "[Desktop Entry]\r\nIcon=./.MiIcono.png\r\n");
  EXPECT_EQ(Lee(obra + "/.MiIcono.png"), "PNGDATA");

  // No icon source, or a folder that is not there: nothing, and no error.
  const std::string otra = Obra("Otra");
  fs::create_directory(otra);
  PonIconoCarpeta(otra, tmp_ / "falta.png");
  EXPECT_TRUE(fs::is_empty(otra));
  EXPECT_NO_THROW(PonIconoCarpeta(Obra("NoExiste"), icono));
}

// Hidden files and sub-folders stay out; a link to a file is a file to the
// user and is copied as its bytes.
TEST_F(EntornoObras, CopiaArchivosYEnlacesAArchivosSinRestos) {
  const std::string obra = CreaObra("Casa");
  Escribe(obra + "/Viga 1.~HJ", "datos");
  Escribe(obra + "/Viga 1.lHJ", "{\\rtf1}");
  Escribe(obra + "/.directory", "x");
  Escribe(obra + "/sub/dentro.txt", "x");
  fs::create_symlink(obra + "/Viga 1.~HJ", obra + "/enlace");
  fs::create_symlink(obra + "/sub", obra + "/enlace a carpeta");

  EXPECT_EQ(CopiaCarpetaObra(obra, Obras(), "Copia"), std::nullopt);
  std::vector<std::string> copiados;
  for (const auto& e : fs::directory_iterator(Obra("Copia")))
    copiados.push_back(e.path().filename().string());
  std::sort(copiados.begin(), copiados.end());
  EXPECT_EQ(copiados, (std::vector<std::string>{"DESCR.~CE", "Viga 1.lHJ", "Viga 1.~HJ", "enlace"}));
  EXPECT_EQ(Lee(Obra("Copia") + "/Viga 1.~HJ"), "datos");
  EXPECT_EQ(Lee(Obra("Copia") + "/enlace"), "datos");
  EXPECT_FALSE(fs::is_symlink(Obra("Copia") + "/enlace"));
  EXPECT_FALSE(fs::exists(Obra(".Copia.tmp")));
}

// A work whose element files are kept as links to a shared folder: the copy
// holds every element as plain files with the shared bytes, and the shared
// files and the links stay as they were. A link that leads to no file stops
// the copy naming the link, and no half copy is left.
TEST_F(EntornoObras, CopiaLosElementosGuardadosComoEnlaces) {
  const std::string obra = CreaObra("Casa");
  Escribe(obra + "/DATOS.~CE", "Zelvarin 4\r\n");
  const std::string compartida = tmp_ / "compartida";
  Escribe(compartida + "/Viga 1.~HJ", "datos compartidos\r\n");
  Escribe(compartida + "/Viga 1.lHJ", "{\\rtf1 compartido}\r\n");
  ::chmod((compartida + "/Viga 1.lHJ").c_str(), 0640);
  fs::create_symlink(compartida + "/Viga 1.~HJ", obra + "/Viga 1.~HJ");
  fs::create_symlink("../../compartida/Viga 1.lHJ", obra + "/Viga 1.lHJ");

  ASSERT_EQ(CopiaCarpetaObra(obra, Obras(), "Copia"), std::nullopt);
  const std::string copia = Obra("Copia");
  for (const char* n : {"DESCR.~CE", "DATOS.~CE", "Viga 1.~HJ", "Viga 1.lHJ"}) {
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(copia + "/" + n))) << n;
  }
  EXPECT_EQ(Lee(copia + "/Viga 1.~HJ"), "datos compartidos\r\n");
  EXPECT_EQ(Lee(copia + "/Viga 1.lHJ"), "{\\rtf1 compartido}\r\n");
  EXPECT_EQ(fs::status(copia + "/Viga 1.lHJ").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(fs::is_symlink(obra + "/Viga 1.~HJ"));
  EXPECT_EQ(Lee(compartida + "/Viga 1.~HJ"), "datos compartidos\r\n");

  // The shared file gone, and a link that leads to itself.
  struct Caso {
    const char* que;
    std::function<void()> prepara;
  } casos[] = {
      {"dangling", [&] { fs::remove(compartida + "/Viga 1.lHJ"); }},
      {"loop",
       [&] {
         fs::remove(obra + "/Viga 1.lHJ");
         fs::create_symlink("Viga 1.lHJ", obra + "/Viga 1.lHJ");
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    c.prepara();
    auto fallo = CopiaCarpetaObra(obra, Obras(), "Otra");
    ASSERT_TRUE(fallo);
    EXPECT_NE(fallo->find(obra + "/Viga 1.lHJ"), std::string::npos) << *fallo;
    EXPECT_FALSE(fs::exists(Obra("Otra")));
    EXPECT_FALSE(fs::exists(Obra(".Otra.tmp")));
  }
}

TEST_F(EntornoObras, CopiaFallidaNoDejaCarpetas) {
  const std::string obra = CreaObra("Casa");
  // A source that is gone, and a works "folder" that is a file (as a
  // read-only folder would, it refuses the temporary folder).
  auto fallo = CopiaCarpetaObra(Obra("NoExiste"), Obras(), "Copia");
  ASSERT_TRUE(fallo);
  EXPECT_NE(fallo->find("NoExiste"), std::string::npos);
  EXPECT_FALSE(fs::exists(Obra(".Copia.tmp")));
  EXPECT_FALSE(fs::exists(Obra("Copia")));

  const std::string archivo = tmp_ / "soyarchivo";
  Escribe(archivo, "x");
  EXPECT_TRUE(CopiaCarpetaObra(obra, archivo, "Copia"));
  EXPECT_EQ(Lee(archivo), "x");

  // A leftover temporary folder of an interrupted copy does not stop the next.
  Escribe(Obra(".Copia.tmp") + "/resto", "x");
  EXPECT_EQ(CopiaCarpetaObra(obra, Obras(), "Copia"), std::nullopt);
  EXPECT_FALSE(fs::exists(Obra("Copia") + "/resto"));
  EXPECT_FALSE(fs::exists(Obra(".Copia.tmp")));
}

// A works folder on a full disk: the copy stops with the system's reason,
// not "Input/output error", and leaves nothing behind.
TEST_F(EntornoObras, CopiaEnDiscoLlenoDiceElMotivo) {
  const std::string obra = CreaObra("Casa");
  Escribe(obra + "/Viga 1.lHJ", std::string(256 * 1024, 'x'));
  const std::string lleno = tmp_ / "lleno";
  fs::create_directories(lleno);
  if (::mount("tmpfs", lleno.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "no second file system can be mounted here";
  auto fallo = CopiaCarpetaObra(obra, lleno, "Copia");
  const bool vacio = fs::is_empty(lleno);
  ::umount2(lleno.c_str(), MNT_DETACH);
  ASSERT_TRUE(fallo);
  EXPECT_NE(fallo->find(std::strerror(ENOSPC)), std::string::npos) << *fallo;
  EXPECT_TRUE(vacio);
}

}  // namespace
}  // namespace zv
