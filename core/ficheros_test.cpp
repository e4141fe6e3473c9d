#include "core/ficheros.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/app_error.h"
#include "core/numeros.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/locale_coma.h"

namespace fs = std::filesystem;

namespace zv {
namespace {

using prueba::CarpetaTemporal;

std::vector<std::string> Contenido(const std::string& carpeta) {
  std::vector<std::string> n;
  for (const auto& e : fs::directory_iterator(carpeta)) n.push_back(e.path().filename().string());
  std::sort(n.begin(), n.end());
  return n;
}

void TablaDivideLineas() {
  struct Caso {
    std::string texto;
    std::vector<std::string> lineas;
  };
  const std::vector<Caso> casos = {
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},  // the three line ends mixed
      {"a\r\n", {"a"}},                        // a final break adds no line
      {"a", {"a"}},
      {"", {}},
      {"\r\n", {""}},
      {"a\r\r\nb", {"a", "", "b"}},  // lone CR, then CR LF
      {"a\n\nb", {"a", "", "b"}},
      {"a\n\r", {"a", ""}},  // LF CR is two breaks, not one
      {"2.5\t3,5\r\n", {"2.5\t3,5"}},
  };
  std::vector<std::string_view> vistas{"left over"};
  for (const Caso& c : casos) {
    EXPECT_EQ(DivideLineas(c.texto), c.lineas) << c.texto;
    DivideLineas(c.texto, vistas);
    EXPECT_EQ(std::vector<std::string>(vistas.begin(), vistas.end()), c.lineas) << c.texto;
  }
}

// Numbers and non-ASCII text written to a work file and read back: bytes on
// disk are Windows-1252 with CR LF and '.' decimals, whatever the locale.
void TablaIdaYVuelta() {
  CarpetaTemporal dir;
  const std::string ruta = dir / "DATOS.~CE";
  const std::vector<std::string> lineas = {
      "Zelvarin 4",
      FormatoDec2Punto(4.03),
      "\"Cubierta \xC3\xB1"
      "and\xC3\xBA\"," +
          FormatoLibre(0.35) + "," + FormatoLibre(-0.5) + "," + FormatoLibre(2.4999999f) +
          ",#TRUE#",
      "Precio 12 \xE2\x82\xAC/m\xC2\xB2",
      "",
  };
  EscribeLineasCp1252(ruta, lineas);
  EXPECT_EQ(LeeArchivo(ruta),
            "Zelvarin 4\r\n4.03\r\n\"Cubierta \xF1"
            "and\xFA\",0.35,-.5,2.5,#TRUE#\r\n"
            "Precio 12 \x80/m\xB2\r\n\r\n");
  EXPECT_EQ(LeeLineasCp1252(ruta), lineas);
  // The numbers read back as the values written.
  std::string campo = "0.35";
  EXPECT_EQ(LeeNumero(campo), 0.35);
  EXPECT_EQ(LeeNumero(std::string_view("-.5")), -0.5);
  EXPECT_EQ(LeeNumero(std::string_view(LeeLineasCp1252(ruta)[1])), 4.03);
}

TEST(FicherosTest, DivideLineasAcceptsCrLfLfAndCr) { TablaDivideLineas(); }

TEST(FicherosTest, WorkFileRoundTrip) { TablaIdaYVuelta(); }

// A text ends with a whole line when its last line has its break, the
// break its lines use: CR LF where the first line has CR LF.
TEST(FicherosTest, AcabaEnLineaEnteraByTheFilesOwnLineBreak) {
  const struct {
    const char* texto;
    bool entera;
  } casos[] = {
      {"", false},
      {"a\r\nb\r\n", true},  {"a\r\nb\r", false},  {"a\r\nb", false},
      {"a\nb\n", true},        {"a\nb", false},
      {"a\rb\r", true},        {"a\rb", false},
      {"a\r\n", true},         {"a\r", true},  // one CR-only line: nothing tells it cut
  };
  for (const auto& c : casos) EXPECT_EQ(AcabaEnLineaEntera(c.texto), c.entera) << c.texto;
}

// Read to the byte: at the size limit, past it, and a file whose size the
// system does not know beforehand (st_size 0).
TEST(FicherosTest, ReadsWholeFilesUpToTheLimit) {
  CarpetaTemporal dir;
  const std::string ruta = dir / "l.rtf";
  std::string bytes(100000, 'x');
  bytes[99999] = '\x81';
  EscribeArchivoAtomico(ruta, bytes);
  EXPECT_EQ(LeeArchivo(ruta, 100000), bytes);
  try {
    LeeArchivo(ruta, 99999);
    FAIL();
  } catch (const AppError& e) {
    EXPECT_EQ(e.number(), err::OutOfMemory);
  }
  const std::string proc = LeeArchivo("/proc/self/status");
  EXPECT_NE(proc.find("Name:"), std::string::npos);
  EXPECT_NE(proc.find("VmRSS:"), std::string::npos);  // well past the first line
}

TEST(FicherosTest, MissingFileIsFileNotFound) {
  CarpetaTemporal dir;
  try {
    LeeArchivo(dir / "no_existe.~CE");
    FAIL();
  } catch (const AppError& e) {
    EXPECT_EQ(e.number(), err::FileNotFound);
  }
}

// Tests may run as root, for whom permissions stop no write; each failure
// below is one that root meets too.
TEST(FicherosTest, FailedWriteLeavesTheOldFileAndNoLeftovers) {
  CarpetaTemporal dir;
  const std::string viejo = "version vieja\r\n";

  // The file system refuses to grow the file (as on a full disk): the write
  // of the temporary file fails midway.
  {
    const std::string ruta = dir.Crea("DATOS.~CE", viejo);
    struct rlimit antes {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    auto senal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = antes;
    limite.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    bool fallo = false;
    try {
      EscribeArchivoAtomico(ruta, std::string(100000, 'x'));
    } catch (const AppError&) {
      fallo = true;
    }
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, senal);
    EXPECT_TRUE(fallo);
    EXPECT_EQ(LeeArchivo(ruta), viejo);
    EXPECT_EQ(Contenido(dir.ruta()), std::vector<std::string>{"DATOS.~CE"});
  }

  // A folder stands where the file should go: the final rename fails.
  {
    fs::create_directory(dir / "Carpeta.~HV");
    dir.Crea("Carpeta.~HV/dentro", viejo);
    EXPECT_THROW(EscribeArchivoAtomico(dir / "Carpeta.~HV", "nuevo"), AppError);
    EXPECT_EQ(LeeArchivo(dir / "Carpeta.~HV/dentro"), viejo);
    EXPECT_EQ(Contenido(dir.ruta()), (std::vector<std::string>{"Carpeta.~HV", "DATOS.~CE"}));
  }

  // The parent of the target is a regular file: nothing can be created.
  {
    try {
      EscribeArchivoAtomico(dir / "DATOS.~CE/hijo", "nuevo");
      FAIL();
    } catch (const AppError& e) {
      EXPECT_EQ(e.number(), err::PathNotFound);
    }
    EXPECT_EQ(LeeArchivo(dir / "DATOS.~CE"), viejo);
  }

  // A file the user marked read-only is not replaced, even by an owner the
  // permission would not stop (root), and no temporary file is left.
  {
    const std::string ruta = dir.Crea("Viga.lHV", viejo);
    ::chmod(ruta.c_str(), 0444);
    EXPECT_THROW(EscribeArchivoAtomico(ruta, "nuevo"), AppError);
    EXPECT_EQ(LeeArchivo(ruta), viejo);
    ::chmod(ruta.c_str(), 0644);
    fs::remove(ruta);
  }

  // And a write that can succeed replaces the file whole.
  EscribeArchivoAtomico(dir / "DATOS.~CE", "nuevo\r\n");
  EXPECT_EQ(LeeArchivo(dir / "DATOS.~CE"), "nuevo\r\n");
  EXPECT_EQ(Contenido(dir.ruta()), (std::vector<std::string>{"Carpeta.~HV", "DATOS.~CE"}));
}

// A listing, data file or PDF kept as a symbolic link to a shared copy
// stays a link when it is rewritten: the shared copy takes the new bytes,
// keeps its permissions, and no temporary file is left in either folder.
TEST(FicherosTest, AFileKeptAsALinkStaysALinkAndItsTargetTakesTheWrite) {
  struct Caso {
    const char* que;
    bool relativo, cadena;
  };
  const Caso casos[] = {{"absolute link", false, false},
                        {"relative link", true, false},
                        {"link to a link", false, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    CarpetaTemporal raiz;
    fs::create_directory(raiz / "obra");
    fs::create_directory(raiz / "compartida");
    const std::string destino = raiz / "compartida/Viga 1.lHV";
    std::ofstream(destino, std::ios::binary) << "viejo\r\n";
    ASSERT_EQ(::chmod(destino.c_str(), 0640), 0);
    std::string enlace_a = c.relativo ? "../compartida/Viga 1.lHV" : destino;
    if (c.cadena) {
      fs::create_symlink(destino, raiz / "compartida/intermedio");
      enlace_a = raiz / "compartida/intermedio";
    }
    const std::string enlace = raiz / "obra/Viga 1.lHV";
    fs::create_symlink(enlace_a, enlace);
    const auto antes_compartida = Contenido(raiz / "compartida");
    EscribeArchivoAtomico(enlace, "nuevo\r\n");
    ASSERT_TRUE(fs::is_symlink(enlace));
    EXPECT_EQ(fs::read_symlink(enlace).string(), enlace_a);
    EXPECT_EQ(LeeArchivo(destino), "nuevo\r\n");
    EXPECT_EQ(LeeArchivo(enlace), "nuevo\r\n");
    struct stat st {};
    ASSERT_EQ(::lstat(destino.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Contenido(raiz / "obra"), std::vector<std::string>{"Viga 1.lHV"});
    EXPECT_EQ(Contenido(raiz / "compartida"), antes_compartida);
  }
  // A loop of links is refused and writes nothing.
  CarpetaTemporal dir;
  fs::create_symlink("b", dir / "a");
  fs::create_symlink("a", dir / "b");
  EXPECT_THROW(EscribeArchivoAtomico(dir / "a", "x"), AppError);
  EXPECT_EQ(Contenido(dir.ruta()), (std::vector<std::string>{"a", "b"}));
}

// A work that came as an archive may hold links to anywhere. A link is
// written through only when it ends at an existing file of its own kind
// (a listing at a listing of the same suffix, the building data at a
// building data file, a PDF at a PDF); otherwise the write is refused
// naming the link and where it leads, and both stay byte for byte.
TEST(FicherosTest, ALinkIsWrittenThroughOnlyToAnExistingFileOfItsKind) {
  struct Caso {
    const char* enlace;   // in the work
    const char* destino;  // relative to the test's root; "" makes none
    const char* apunta;   // what the link holds, relative to the work
    bool escrito;
  };
  const Caso casos[] = {
      // A user's own text, reached from inside a work.
      {"S11 IPE270.lLJ", "Documentos/tesis.txt", "../Documentos/tesis.txt", false},
      {"S11 IPE270.~LJ", "Documentos/tesis.txt", "../Documentos/tesis.txt", false},
      {"S11 IPE270.lLJ.rtf", "Documentos/tesis.txt", "../Documentos/tesis.txt", false},
      {"DATOS.~CE", "Documentos/tesis.txt", "../Documentos/tesis.txt", false},
      {"listado.rtf", "Documentos/tesis.rtf", "../Documentos/tesis.rtf", false},
      {"informe.pdf", "Documentos/tesis.txt", "../Documentos/tesis.txt", false},
      // Work files of another kind: another element's suffix, the other
      // work file, a listing without its ".rtf".
      {"Viga 1.lHV", "compartida/Viga 1.lLJ", "../compartida/Viga 1.lLJ", false},
      {"DATOS.~CE", "compartida/DESCR.~CE", "../compartida/DESCR.~CE", false},
      {"Viga 1.~CE", "compartida/DATOS.~CE", "../compartida/DATOS.~CE", false},
      {"Viga 1.lHV.rtf", "compartida/Viga 1.lHV", "../compartida/Viga 1.lHV", false},
      // A folder of the right name is no file.
      {"Viga 1.lHV", "compartida/Viga 2.lHV/", "../compartida/Viga 2.lHV", false},
      // Dangling: nothing is created where it points, whatever the name.
      {"Viga 1.lHV", "", "../compartida/Viga 1.lHV", false},
      {"DATOS.~CE", "", "../../fuera/DATOS.~CE", false},
      // The shared arrangement: a file of the same kind, in any case.
      {"Viga 1.lHV", "compartida/Viga 1.lHV", "../compartida/Viga 1.lHV", true},
      {"Viga 1.lHV", "compartida/VIGA 7.LHV", "../compartida/VIGA 7.LHV", true},
      {"Viga 1.~HV", "compartida/Viga 1.~HV", "../compartida/Viga 1.~HV", true},
      {"Viga 1.lHV.rtf", "compartida/Viga 1.lhv.RTF", "../compartida/Viga 1.lhv.RTF", true},
      {"datos.~ce", "compartida/DATOS.~CE", "../compartida/DATOS.~CE", true},
      {"informe.pdf", "Documentos/informe final.PDF", "../Documentos/informe final.PDF", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.enlace) + " -> " + c.apunta);
    CarpetaTemporal raiz;
    fs::create_directories(raiz / "obra");
    fs::create_directories(raiz / "Documentos");
    fs::create_directories(raiz / "compartida");
    const std::string suyo = "Texto del usuario\r\n";
    std::string destino;
    if (*c.destino) {
      destino = raiz / c.destino;
      if (destino.back() == '/') {
        fs::create_directory(destino);
        destino.pop_back();
      } else {
        std::ofstream(destino, std::ios::binary) << suyo;
      }
    }
    const std::string enlace = raiz / (std::string("obra/") + c.enlace);
    fs::create_symlink(c.apunta, enlace);
    std::vector<std::string> antes;
    for (const auto& e : fs::recursive_directory_iterator(raiz.ruta())) antes.push_back(e.path());
    std::sort(antes.begin(), antes.end());
    if (c.escrito) {
      EscribeArchivoAtomico(enlace, "nuevo\r\n");
      EXPECT_EQ(LeeArchivo(destino), "nuevo\r\n");
    } else {
      try {
        EscribeArchivoAtomico(enlace, "nuevo\r\n");
        ADD_FAILURE() << "written through";
      } catch (const AppError& e) {
        // The message names the link, and where it leads as the user reads it.
        const std::string lleva = (fs::path(enlace).parent_path() / c.apunta).lexically_normal();
        EXPECT_NE(e.description().find(enlace + " -> " + lleva), std::string::npos)
            << e.description();
      }
      if (*c.destino && fs::is_regular_file(destino)) {
        EXPECT_EQ(LeeArchivo(destino), suyo);
      }
    }
    // The link stays a link to the same place, and no file was added anywhere.
    ASSERT_TRUE(fs::is_symlink(enlace));
    EXPECT_EQ(fs::read_symlink(enlace).string(), c.apunta);
    std::vector<std::string> despues;
    for (const auto& e : fs::recursive_directory_iterator(raiz.ruta())) despues.push_back(e.path());
    std::sort(despues.begin(), despues.end());
    EXPECT_EQ(despues, antes);
  }
}

// The kind a link's target must share with it.
TEST(FicherosTest, AFileKindIsItsWorkSuffixOrItsExtension) {
  const std::pair<const char*, const char*> casos[] = {
      {"DATOS.~CE", "datos.~ce"},  {"descr.~ce", "descr.~ce"},  {"Listado.RTF", "listado.rtf"},
      {"Viga 1.~HV", ".~hv"},      {"Viga 1.lHV", ".lhv"},      {"Viga 1.lHV.rtf", ".lhv.rtf"},
      {"Viga 1.~CE", ".~ce"},      {"Descripcion.lCE", ".lce"}, {"tesis.txt", ".txt"},
      {"informe.PDF", ".pdf"},     {"Viguetas", "viguetas"},    {".directory", ".directory"},
      {".MiIcono.png", ".png"},    {"otro.rtf", ".rtf"},
  };
  for (const auto& [nombre, clase] : casos) EXPECT_EQ(ClaseDeArchivo(nombre), clase) << nombre;
}

TEST(LocaleTest, FilesDoNotDependOnTheProcessLocale) {
  prueba::LocaleComaInstalado locale;
  ASSERT_NO_FATAL_FAILURE(locale.Comprueba());
  TablaDivideLineas();
  TablaIdaYVuelta();
}

}  // namespace
}  // namespace zv
