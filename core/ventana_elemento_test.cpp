#include "core/ventana_elemento.h"

#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "core/app_error.h"
#include "core/archivo_obra.h"

#include "core/ejecuta_elemento.h"
#include "core/elementos_ventana.h"
#include "core/fichero_elemento.h"
#include "core/ficheros.h"
#include "core/version.h"
#include "tests/support/elemento_prueba.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using prueba::FrmPrueba;
using Tipo = Interaccion_Registro::Tipo;

// Each test that runs as either program puts back the program it found.
struct RestauraPrograma {
  Programa antes = ProgramaActual();
  ~RestauraPrograma() { FijaPrograma(antes); }
};
// Runs as the main program, or as the section checker.
void FijaSecciones(bool secciones) {
  Programa p;
  p.secciones = secciones;
  FijaPrograma(p);
}

// The skeleton, once, through the fake element: every path a real element
// inherits. Messages read "#n".
class VentanaElementoTest : public ::testing::Test {
 protected:
  std::unique_ptr<FrmPrueba> Abre() {
    auto w = std::make_unique<FrmPrueba>();
    w->Abre();
    return w;
  }
  // Sets the three sizes and presses Calculate; true when saved.
  // `respuesta` answers the first question.
  bool Calcula(FrmPrueba& w, const char* a, const char* b, const char* e = "20",
               Boton respuesta = Boton::Yes) {
    w("TxLado", 0).FijaText(a);
    w("TxLado", 1).FijaText(b);
    w("TxLado", 2).FijaText(e);
    obra.rec->Limpia();
    obra.rec->Responde(respuesta);
    return w.Calcula();
  }
  std::string Listado(const std::string& titulo) { return obra.dir / (titulo + ".lHZ"); }

  prueba::ObraDePrueba obra{{.mensajes_marcados = true}};
};

TEST_F(VentanaElementoTest, DeclarationHoldsGeometryRangeAndSize) {
  auto w = Abre();
  const Control& c = (*w)("TxLado", 2);
  EXPECT_EQ(c.Container(), "Frm1");
  EXPECT_EQ(c.Top(), 1500);
  ASSERT_TRUE(c.RangoAdmitido());
  EXPECT_EQ(c.RangoAdmitido()->maximo, 100);
  EXPECT_FALSE((*w)["txtTitulo"].RangoAdmitido());
  EXPECT_EQ(w->Ancho(), 6000);
  EXPECT_THROW((*w)("TxLado", 0).FijaRango(2, 1), AppError);
}

// A refusal that holds for the whole program (a work folder that could not
// be made) is told before the title, the ranges or the overwrite question,
// and nothing is written.
TEST_F(VentanaElementoTest, AProgramWideRefusalComesBeforeAnyQuestion) {
  struct Quita {
    ~Quita() { VentanaElemento::FijaRechazoPrograma({}); }
  } quita;
  auto w = Abre();
  ASSERT_TRUE(Calcula(*w, "4", "3", "40"));
  const std::string antes = LeeArchivo(Listado("Panel 1"));
  VentanaElemento::FijaRechazoPrograma(
      [] { return std::optional<VentanaElemento::Rechazo>({"sin carpeta", "titulo"}); });
  EXPECT_FALSE(Calcula(*w, "2", "2"));
  ASSERT_EQ(obra.rec->registros().size(), 1u);
  EXPECT_EQ(obra.rec->registros()[0].texto, "sin carpeta");
  EXPECT_EQ(obra.rec->registros()[0].titulo, "titulo");
  EXPECT_EQ(LeeArchivo(Listado("Panel 1")), antes);
}

TEST_F(VentanaElementoTest, CalculateSavesListsAndShowsBoxesInOrder) {
  auto w = Abre();
  // 2.5 x 4 x 3 x 0.4 = 12 t: over 10 t, so the warning; sides differ, so
  // no informational box.
  ASSERT_TRUE(Calcula(*w, "4", "3", "40"));
  EXPECT_EQ((*w)["TxtPeso"].Text(), "12.00");
  EXPECT_TRUE((*w)["LblPesado"].Visible());
  ASSERT_EQ(obra.rec->registros().size(), 1u);
  EXPECT_EQ(obra.rec->registros()[0].tipo, Tipo::Avisos);
  EXPECT_EQ(LeeArchivo(Listado("Panel 1")), "Panel 1: 12.00 t\r\n");
  EXPECT_TRUE(fs::exists(obra.dir / "Panel 1.~HZ"));
  ASSERT_EQ((*w)["List1"].ListCount(), 1);
  EXPECT_EQ((*w)["List1"].List(0), "Panel 1");
  ASSERT_TRUE(w->UltimoResultado());

  // A square panel of 2.5 x 2 x 2 x 0.2 = 2 t under another title: the
  // informational box first, then no warnings box; the mark is cleared.
  (*w)["txtTitulo"].FijaText("Panel 2");
  ASSERT_TRUE(Calcula(*w, "2", "2"));
  EXPECT_EQ((*w)["TxtPeso"].Text(), "2.00");
  EXPECT_FALSE((*w)["LblPesado"].Visible());
  ASSERT_EQ(obra.rec->registros().size(), 1u);
  EXPECT_EQ(obra.rec->registros()[0].texto, "Panel cuadrado");
  EXPECT_EQ((*w)["List1"].ListCount(), 2);
}

TEST_F(VentanaElementoTest, RefusalsWriteNothing) {
  auto w = Abre();
  ASSERT_TRUE(Calcula(*w, "4", "3"));
  const std::string antes = LeeArchivo(Listado("Panel 1"));
  // A side of 0: the element's refusal, before the overwrite question.
  EXPECT_FALSE(Calcula(*w, "0", "2"));
  ASSERT_EQ(obra.rec->registros().size(), 1u);
  EXPECT_EQ(obra.rec->registros()[0].texto, "Lado nulo: TxLado(0)");
  EXPECT_FALSE(w->UltimoResultado());
  // The input changed since the shown result: no figure of the earlier
  // input stays beside the refused one.
  EXPECT_EQ((*w)["TxtPeso"].Text(), "");
  EXPECT_EQ(LeeArchivo(Listado("Panel 1")), antes);
  // A title that cannot name a file: the framework's refusal.
  (*w)["txtTitulo"].FijaText("a/b");
  EXPECT_FALSE(Calcula(*w, "1", "2"));
  ASSERT_EQ(obra.rec->registros().size(), 1u);
  EXPECT_EQ(obra.rec->registros()[0].titulo, "#1703");
  int ficheros = 0;
  for (const auto& e : fs::directory_iterator(obra.dir.ruta())) ficheros += !e.is_directory();
  EXPECT_EQ(ficheros, 2);  // Panel 1's listing and data file only
}

// A value outside a box's declared range, or beyond a double, is refused
// by the framework before the element reads it (its LeeNumero would raise):
// one box naming the box and its range, nothing written, the last listing
// kept. Both ends of the range are admitted.
TEST_F(VentanaElementoTest, ValueOutsideTheDeclaredRangeIsRefusedBeforeAnythingIsWritten) {
  auto w = Abre();
  ASSERT_TRUE(Calcula(*w, "4", "3"));
  const std::string antes = LeeArchivo(Listado("Panel 1"));
  (*w)("TxLado", 1).FijaRango(0, 20, "b (m)");
  struct Caso {
    const char *a, *b, *e, *caja;
  };
  // A number no box can hold (beyond single precision, or a denormal) has
  // a text of its own: it may well lie inside the range.
  for (const Caso& c : {Caso{"20.5", "2", "20", "#1940TxLado(0)\r#1941"},
                        Caso{"2", "1e400", "20", "#1568b (m)\r#1995"},
                        Caso{"2", "-1e-300", "20", "#1568b (m)\r#1995"},
                        Caso{"2", "2", "100.01", "#1940TxLado(2)\r#1941"}}) {
    SCOPED_TRACE(std::string(c.a) + " " + c.b + " " + c.e);
    EXPECT_FALSE(Calcula(*w, c.a, c.b, c.e));
    ASSERT_EQ(obra.rec->registros().size(), 1u);
    const auto& r = obra.rec->registros()[0];
    EXPECT_EQ(r.tipo, Tipo::MsgBox);
    EXPECT_EQ(r.texto.rfind(c.caja, 0), 0u) << r.texto;
    EXPECT_FALSE(w->UltimoResultado());
    EXPECT_EQ(LeeArchivo(Listado("Panel 1")), antes);
  }
  EXPECT_EQ(TextoFueraDeRango((*w)("TxLado", 2)), "#1940TxLado(2)\r#19410#1942100\r#1995");
  EXPECT_TRUE(Calcula(*w, "20", "0,001", "100"));
  EXPECT_THROW((*w)("TxLado", 0).FijaRango(0, HUGE_VAL), AppError);
}

// The fake panel with a list of finishes, a note box with no declared
// range and a result box, read twice when loaded (as the windows whose
// handlers change earlier controls are).
class FrmPruebaLista : public FrmPrueba {
 protected:
  void DeclaraControles(Formulario& f) override {
    FrmPrueba::DeclaraControles(f);
    f.CreaEn("ComboBox", "CmbAcabado", -1, "Frm1", {120, 1900, 1800, 285})
        .FijaLista({"Liso", "Rugoso"});
    f.CreaEn("TextBox", "TxNota", -1, "Frm1", {120, 2300, 900, 285}).FijaText("7");
    EsResultado(f.CreaEn("TextBox", "TxtVolumen", -1, "Frm1", {1440, 2300, 900, 285}));
  }
  int PasadasDeCarga() const override { return 2; }
};

// A damaged stored value never reaches the check: a list index beyond the
// list leaves the list with no choice, named in the loader's one warning
// (one, though the file is read twice), as does a stored -1 where the
// window shows a choice, and Calculate refuses that list,
// and a number beyond single precision in a box with no declared range,
// before the overwrite question and with nothing written. A result box
// holds no input and is never refused.
TEST_F(VentanaElementoTest, StoredValueWithoutAValidChoiceIsNamedOnceAndRefused) {
  auto w = std::make_unique<FrmPruebaLista>();
  w->Abre();
  (*w)["CmbAcabado"].UsuarioElige(1);
  (*w)["TxtVolumen"].FijaText("1e400");  // as a damaged file may leave it
  ASSERT_TRUE(Calcula(*w, "4", "3"));
  const std::string listado = LeeArchivo(Listado("Panel 1"));
  const std::string datos = LeeArchivo(obra.dir / "Panel 1.~HZ");
  struct Caso {
    const char *de, *a, *nombrado, *rechazo;
  };
  const Caso casos[] = {
      {"ListIndex\t1", "ListIndex\t2", "CmbAcabado", "#1906CmbAcabado\r#1995"},
      {"ListIndex\t1", "ListIndex\t1e400", "CmbAcabado", "#1906CmbAcabado\r#1995"},
      // No choice stored where the window shows one.
      {"ListIndex\t1", "ListIndex\t-1", nullptr, "#1906CmbAcabado\r#1995"},
      {"TxNota [TextBox]\t.Text\t7", "TxNota [TextBox]\t.Text\t3.5e38", nullptr,
       "#1568TxNota\r#1995"},
      {"TxNota [TextBox]\t.Text\t7", "TxNota [TextBox]\t.Text\t-1e400", nullptr,
       "#1568TxNota\r#1995"},
      // A float's smallest normal number is 1.18e-38: 1e-39 would read as a
      // denormal, 1e-300 as 0, and a check would divide by it.
      {"TxNota [TextBox]\t.Text\t7", "TxNota [TextBox]\t.Text\t1e-39", nullptr,
       "#1568TxNota\r#1995"},
      // A ranged box, before the window's own first refusals read it.
      {"TxLado(1) [TextBox]\t.Text\t3", "TxLado(1) [TextBox]\t.Text\t1e-300", nullptr,
       "#1568TxLado(1)\r#1995"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.a);
    std::string b = datos;
    ASSERT_NE(b.find(c.de), std::string::npos);
    b.replace(b.find(c.de), std::string(c.de).size(), c.a);
    obra.dir.Crea("Panel 1.~HZ", b);
    auto v = std::make_unique<FrmPruebaLista>();
    v->Abre();
    obra.rec->Limpia();
    (*v)["List1"].UsuarioElige(0);
    if (c.nombrado) {
      ASSERT_EQ(obra.rec->registros().size(), 1u);
      EXPECT_EQ(obra.rec->registros()[0].texto, "#1700\r" + std::string(c.nombrado));
    } else {
      EXPECT_TRUE(obra.rec->registros().empty());
    }
    obra.rec->Limpia();
    EXPECT_FALSE(v->Calcula());
    ASSERT_EQ(obra.rec->registros().size(), 1u);
    EXPECT_EQ(obra.rec->registros()[0].texto, c.rechazo);
    EXPECT_EQ(obra.rec->registros()[0].titulo, "#9");
    EXPECT_EQ(LeeArchivo(Listado("Panel 1")), listado);
    EXPECT_EQ(LeeArchivo(obra.dir / "Panel 1.~HZ"), b);
  }
}

// A box the check reads that holds no number is refused naming it before
// the window's own refusals (which would read it as 0); an empty one reads
// 0 where its range admits 0. What is no input is never refused: a hidden
// or disabled box the window does not declare, a list the check writes or
// one hidden; a word the window reads itself is left to it.
TEST_F(VentanaElementoTest, InputWithNoNumberIsRefusedNamingIt) {
  struct Caso {
    const char* que;
    std::function<void(Formulario&)> prepara;
    std::string rechazo;  // "" calculated
  };
  const std::string nulo0 = "Lado nulo: TxLado(0)";
  const Caso casos[] = {
      {"abc", [](Formulario& f) { f("TxLado", 0).FijaText("abc"); }, "#1567TxLado(0)\r#1995"},
      {"12abc", [](Formulario& f) { f("TxLado", 0).FijaText("12abc"); }, "#1567TxLado(0)\r#1995"},
      {"1.500,5", [](Formulario& f) { f("TxLado", 0).FijaText("1.500,5"); },
       "#1567TxLado(0)\r#1995"},
      {"named by its caption", [](Formulario& f) {
         f("TxLado", 1).FijaRango(0, 20, "b (m)").FijaText("x");
       }, "#1567b (m)\r#1995"},
      // Empty reads 0 where 0 is admitted: the window's own refusal.
      {"empty, 0 admitted", [](Formulario& f) { f("TxLado", 0).FijaText(""); }, nulo0},
      {"empty, 0 not admitted", [](Formulario& f) {
         f("TxLado", 0).FijaRango(0.1, 20).FijaText(" ");
       }, "#1567TxLado(0)\r#1995"},
      {"empty, a quantity with no none", [](Formulario& f) {
         f("TxLado", 0).RechazaVacia().FijaText("");
       }, "#1567TxLado(0)\r#1995"},
      {"a word the window reads", [](Formulario& f) {
         f("TxLado", 0).FijaTextosPropios({"No"}).FijaText(" no");
       }, nulo0},
      {"disabled", [](Formulario& f) { f("TxLado", 0).FijaEnabled(false).FijaText("abc"); }, nulo0},
      {"in a hidden frame", [](Formulario& f) {
         f["Frm1"].FijaVisible(false);
         f("TxLado", 0).FijaText("abc");
       }, nulo0},
      {"declared read while hidden", [](Formulario& f) {
         f("TxLado", 0).FijaVisible(false).FijaUso(Control::Uso::LeidaOculta).FijaText("abc");
       }, "#1567TxLado(0)\r#1995"},
      {"in a closed panel", [](Formulario& f) {
         f["Frm1"].FijaVisible(false);
         f("TxLado", 0).FijaUso(Control::Uso::EnPanel).FijaText("abc");
       }, "#1567TxLado(0)\r#1995"},
      {"hidden in a closed panel", [](Formulario& f) {
         f["Frm1"].FijaVisible(false);
         f("TxLado", 0).FijaVisible(false).FijaUso(Control::Uso::EnPanel).FijaText("abc");
       }, nulo0},
      {"list the check writes", [](Formulario& f) {
         f["CmbAcabado"].FijaUso(Control::Uso::DelCalculo).GuardaPropiedad(kSinEleccion, "1");
         f["CmbAcabado"].FijaListIndex(-1);
       }, ""},
      {"hidden list", [](Formulario& f) {
         f["CmbAcabado"].FijaVisible(false).GuardaPropiedad(kSinEleccion, "1");
         f["CmbAcabado"].FijaListIndex(-1);
       }, ""},
      {"shown list with no choice", [](Formulario& f) {
         f["CmbAcabado"].GuardaPropiedad(kSinEleccion, "1");
         f["CmbAcabado"].FijaListIndex(-1);
       }, "#1906CmbAcabado\r#1995"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    auto w = std::make_unique<FrmPruebaLista>();
    w->Abre();
    (*w)("TxLado", 0).FijaText("4");
    (*w)("TxLado", 1).FijaText("3");
    c.prepara(*w);
    obra.rec->Limpia();
    obra.rec->Responde(Boton::Yes);
    const bool hecho = w->Calcula();
    EXPECT_EQ(hecho, c.rechazo.empty());
    if (hecho) {
      fs::remove(Listado("Panel 1"));
      fs::remove(obra.dir / "Panel 1.~HZ");
      continue;
    }
    ASSERT_FALSE(obra.rec->registros().empty());
    EXPECT_EQ(obra.rec->registros()[0].texto, c.rechazo);
    EXPECT_FALSE(fs::exists(Listado("Panel 1")));
  }
}

// A box with no number is named as the user reads it, by its caption
// alone, with the singular of one box; its internal name goes to the log
// only. The figure of the last calculation goes with the refusal.
TEST_F(VentanaElementoTest, ARefusalNamesTheCaptionAndLogsTheName) {
  auto w = Abre();
  ASSERT_TRUE(Calcula(*w, "4", "3"));
  ASSERT_EQ((*w)["TxtPeso"].Text(), "6.00");
  (*w)("TxLado", 1).FijaRango(0, 20, "Cargas permanentes");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Calcula(*w, "4", "abc"));
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_EQ(obra.rec->registros().size(), 1u);
  EXPECT_EQ(obra.rec->registros()[0].texto, "#1567Cargas permanentes\r#1995");
  EXPECT_NE(log.find("TxLado(1)"), std::string::npos) << log;
  EXPECT_EQ((*w)["TxtPeso"].Text(), "");
}

TEST_F(VentanaElementoTest, OverwriteQuestionNoKeepsYesReplaces) {
  auto w = Abre();
  ASSERT_TRUE(Calcula(*w, "4", "3"));
  EXPECT_FALSE(Calcula(*w, "1", "3", "20", Boton::No));
  ASSERT_EQ(obra.rec->registros().size(), 1u);
  EXPECT_EQ(obra.rec->registros()[0].texto, "#10Panel 1#11\r#12");
  EXPECT_EQ(LeeArchivo(Listado("Panel 1")), "Panel 1: 6.00 t\r\n");
  EXPECT_EQ((*w)["TxtPeso"].Text(), "6.00");
  // Yes: replaced. 2.5 x 1 x 3 x 0.2 = 1.5 t.
  EXPECT_TRUE(Calcula(*w, "1", "3"));
  EXPECT_EQ(LeeArchivo(Listado("Panel 1")), "Panel 1: 1.50 t\r\n");
}

// A listing or data file marked read-only is refused before the overwrite
// question, with its path, and neither file changes.
TEST_F(VentanaElementoTest, ReadOnlyElementFilesAreNotReplaced) {
  auto w = Abre();
  ASSERT_TRUE(Calcula(*w, "4", "3"));
  for (const std::string& cual : {Listado("Panel 1"), obra.dir / "Panel 1.~HZ"}) {
    const std::string listado = LeeArchivo(Listado("Panel 1"));
    const std::string datos = LeeArchivo(obra.dir / "Panel 1.~HZ");
    ::chmod(cual.c_str(), 0444);
    EXPECT_FALSE(Calcula(*w, "1", "3"));
    ::chmod(cual.c_str(), 0644);
    ASSERT_EQ(obra.rec->registros().size(), 1u) << cual;
    EXPECT_EQ(obra.rec->registros()[0].texto, "#1994\r\n" + cual);
    EXPECT_EQ(LeeArchivo(Listado("Panel 1")), listado);
    EXPECT_EQ(LeeArchivo(obra.dir / "Panel 1.~HZ"), datos);
  }
  EXPECT_TRUE(Calcula(*w, "1", "3"));
}

// A colleague's files in a shared work folder (the folder writable by all,
// the files 0644 and the colleague's) are refused to another user as 0444
// ones are: a rename into the folder would replace them and make them his.
// The other user is a child process that takes the unprivileged identity.
TEST_F(VentanaElementoTest, FilesTheUserCannotWriteAreNotReplaced) {
  if (::geteuid() != 0) GTEST_SKIP() << "acting as a second user needs root";
  auto w = Abre();
  ASSERT_TRUE(Calcula(*w, "4", "3"));
  const std::string datos = obra.dir / "Panel 1.~HZ";
  const std::string listado = LeeArchivo(Listado("Panel 1")), bytes_datos = LeeArchivo(datos);
  ASSERT_EQ(::chmod(obra.dir.ruta().c_str(), 0777), 0);
  for (const std::string& f : {Listado("Panel 1"), datos}) ASSERT_EQ(::chmod(f.c_str(), 0644), 0);
  EXPECT_EXIT(
      {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
          std::_Exit(2);
        const bool calculado = Calcula(*w, "1", "3");
        const auto& r = obra.rec->registros();
        const bool rechazado =
            !calculado && r.size() == 1 && r[0].texto == "#1994\r\n" + Listado("Panel 1");
        std::fprintf(stderr, "%s\n", r.empty() ? "(sin mensaje)" : r[0].texto.c_str());
        std::_Exit(rechazado ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(LeeArchivo(Listado("Panel 1")), listado);
  EXPECT_EQ(LeeArchivo(datos), bytes_datos);
  for (const std::string& f : {Listado("Panel 1"), datos}) {
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u) << f;
  }
}

// An element whose listing and data file are kept as links to a shared
// copy: Calculate rewrites the shared copy and both stay links, so the
// colleague reading the shared copy sees the new calculation.
TEST_F(VentanaElementoTest, ElementFilesKeptAsLinksStayLinks) {
  auto w = Abre();
  ASSERT_TRUE(Calcula(*w, "4", "3"));
  prueba::CarpetaTemporal compartida;
  const std::string datos = obra.dir / "Panel 1.~HZ";
  for (const std::string& f : {Listado("Panel 1"), datos}) {
    const std::string copia = compartida / fs::path(f).filename().string();
    fs::rename(f, copia);
    fs::create_symlink(copia, f);
  }
  // 2.5 x 1 x 3 x 0.20 = 1.50 t
  ASSERT_TRUE(Calcula(*w, "1", "3"));
  for (const std::string& f : {Listado("Panel 1"), datos}) {
    EXPECT_TRUE(fs::is_symlink(f)) << f;
    EXPECT_EQ(fs::read_symlink(f).string(), compartida / fs::path(f).filename().string());
  }
  EXPECT_EQ(LeeArchivo(compartida / "Panel 1.lHZ"), "Panel 1: 1.50 t\r\n");
  EXPECT_NE(LeeArchivo(compartida / "Panel 1.~HZ").find("\t.Text\t1\r\n"), std::string::npos);
  EXPECT_EQ(compartida.Nombres(), (std::vector<std::string>{"Panel 1.lHZ", "Panel 1.~HZ"}));
}

// A work received as an archive whose listing or data file is a link to a
// file of the user's own outside it, or a link to nothing: Calculate is
// refused before the question, naming the link and where it leads, and the
// user's file, the link and the element's other file stay as they were.
TEST_F(VentanaElementoTest, ALinkToAnotherKindOfFileIsRefusedBeforeTheQuestion) {
  auto w = Abre();
  ASSERT_TRUE(Calcula(*w, "4", "3"));
  prueba::CarpetaTemporal documentos;
  const std::string tesis = documentos.Crea("tesis.txt", "Cap\xEDtulo 1\r\n");
  const std::string datos = obra.dir / "Panel 1.~HZ";
  struct Caso {
    const char* que;
    std::string enlace, apunta;
  } casos[] = {{"listing to a text", Listado("Panel 1"), tesis},
               {"data file to a text", datos, tesis},
               {"dangling listing", Listado("Panel 1"), documentos / "Panel 1.lHZ"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const std::string antes = LeeArchivo(c.enlace);
    const std::string otro = c.enlace == datos ? Listado("Panel 1") : datos;
    const std::string otro_antes = LeeArchivo(otro);
    fs::remove(c.enlace);
    fs::create_symlink(c.apunta, c.enlace);
    EXPECT_FALSE(Calcula(*w, "1", "3"));
    ASSERT_EQ(obra.rec->registros().size(), 1u);
    const std::string& texto = obra.rec->registros()[0].texto;
    EXPECT_TRUE(texto.ends_with(":\r\n" + c.enlace + " -> " + c.apunta)) << texto;
    EXPECT_EQ(fs::read_symlink(c.enlace).string(), c.apunta);
    EXPECT_EQ(LeeArchivo(otro), otro_antes);
    EXPECT_EQ(documentos.Nombres(), std::vector<std::string>{"tesis.txt"});
    EXPECT_EQ(LeeArchivo(tesis), "Cap\xEDtulo 1\r\n");
    fs::remove(c.enlace);
    EscribeArchivoAtomico(c.enlace, antes);
  }
  EXPECT_TRUE(Calcula(*w, "1", "3"));
}

// A work folder shared by a group (0775, no set-group-id bit): A's element
// files are 0664 in that group; B, a member of it whose own group is
// another, recalculates the element. The files keep the group, so A still
// calculates his own element afterwards instead of being refused (1994).
// Both users are child processes with numeric ids that need no account.
TEST_F(VentanaElementoTest, ASharedWorkKeepsItsGroupSoItsOwnerStillCalculates) {
  if (::geteuid() != 0) GTEST_SKIP() << "acting as two users needs root";
  constexpr uid_t kA = 64101, kB = 64102;
  constexpr gid_t kGrupo = 64110, kGrupoB = 64112;
  auto w = Abre();
  const std::string carpeta = obra.dir.ruta();
  ASSERT_EQ(::chown(carpeta.c_str(), kA, kGrupo), 0);
  ASSERT_EQ(::chmod(carpeta.c_str(), 0775), 0);
  // The user's identity in this child: its own group first, the shared
  // group as a supplementary one, and the umask of a shared work.
  auto como = [](uid_t uid, gid_t primario) {
    const gid_t grupos[] = {kGrupo};
    if (::setgroups(1, grupos) != 0 || ::setresgid(primario, primario, primario) != 0 ||
        ::setresuid(uid, uid, uid) != 0)
      std::_Exit(2);
    ::umask(002);
  };
  auto calcula = [&](uid_t uid, gid_t primario, const char* a) {
    como(uid, primario);
    const bool calculado = Calcula(*w, a, "3");
    const auto& r = obra.rec->registros();
    for (const auto& m : r) std::fprintf(stderr, "%s\n", m.texto.c_str());
    std::_Exit(calculado && r.size() <= 1 ? 0 : 1);
  };
  const std::string datos = obra.dir / "Panel 1.~HZ";
  auto comprueba = [&](uid_t dueno, const char* listado) {
    for (const std::string& f : {Listado("Panel 1"), datos}) {
      struct stat st {};
      ASSERT_EQ(::stat(f.c_str(), &st), 0);
      EXPECT_EQ(st.st_uid, dueno) << f;
      EXPECT_EQ(st.st_gid, kGrupo) << f;
      EXPECT_EQ(st.st_mode & 07777, 0664u) << f;
    }
    EXPECT_EQ(LeeArchivo(Listado("Panel 1")), listado);
  };
  // 2.5 x 4 x 3 x 0.20 = 6.00 t; 2.5 x 1 x 3 x 0.20 = 1.50 t; 2.5 x 2 x 3 x 0.20 = 3.00 t
  EXPECT_EXIT(calcula(kA, kGrupo, "4"), ::testing::ExitedWithCode(0), "");
  comprueba(kA, "Panel 1: 6.00 t\r\n");
  EXPECT_EXIT(calcula(kB, kGrupoB, "1"), ::testing::ExitedWithCode(0), "");
  comprueba(kB, "Panel 1: 1.50 t\r\n");
  EXPECT_EXIT(calcula(kA, kGrupo, "2"), ::testing::ExitedWithCode(0), "");
  comprueba(kA, "Panel 1: 3.00 t\r\n");
  // A user who may write the files (they are writable by all) but is no
  // member of their group cannot give it: the files stay as they were and
  // the write says why, rather than leave A a file he cannot write.
  for (const std::string& f : {Listado("Panel 1"), datos}) ASSERT_EQ(::chmod(f.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(carpeta.c_str(), 0777), 0);
  EXPECT_EXIT(
      {
        const gid_t ninguno[] = {kGrupoB};
        if (::setgroups(1, ninguno) != 0 || ::setresgid(kGrupoB, kGrupoB, kGrupoB) != 0 ||
            ::setresuid(kB, kB, kB) != 0)
          std::_Exit(2);
        std::_Exit(Calcula(*w, "1", "3") ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(LeeArchivo(Listado("Panel 1")), "Panel 1: 3.00 t\r\n");
  for (const auto& e : fs::directory_iterator(carpeta))
    EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
}

// A stored element cut off inside its last line, in either program: the
// run loads nothing, calculates nothing and writes nothing, the loader's
// reason (1355) given; the cut file and the listing stay byte for byte.
TEST_F(VentanaElementoTest, ACutDataFileIsNeitherCalculatedNorRewritten) {
  std::string texto;
  ASSERT_EQ(ArchivoObra("DATOS.~CE", "G", texto), ResultadoArchivo::Cargado);
  RestauraPrograma restaura;
  for (const bool secciones : {false, true}) {
    SCOPED_TRACE(secciones ? "section checker" : "main program");
    FijaSecciones(secciones);
    {
      auto w = Abre();
      ASSERT_TRUE(Calcula(*w, "4", "3", "25"));
    }
    const std::string datos = obra.dir / "Panel 1.~HZ";
    const std::string listado = obra.dir / NombreListado("Panel 1", "HZ");
    const std::string entero = LeeArchivo(datos), listado_antes = LeeArchivo(listado);
    ASSERT_TRUE(entero.ends_with("\r\n"));
    // Inside the last line's value, and between its CR and its LF.
    for (const std::size_t quita : {std::size_t{3}, std::size_t{1}}) {
      const std::string cortado = entero.substr(0, entero.size() - quita);
      obra.dir.Crea("Panel 1.~HZ", cortado);
      for (const std::string& como : {std::string("Panel 1"), datos}) {
        const EjecucionElemento e =
            EjecutaElemento(prueba::ElementosPrueba(), obra.dir.ruta(), como);
        EXPECT_FALSE(e.calculado);
        ASSERT_FALSE(e.mensajes.empty());
        EXPECT_EQ(e.mensajes[0], Msg(1355));
        EXPECT_EQ(LeeArchivo(datos), cortado);
        EXPECT_EQ(LeeArchivo(listado), listado_antes);
      }
    }
    fs::remove(datos);
    fs::remove(listado);
  }
}

// Every title the check admits is saved, in either program: the temporary
// name of the write must fit the file system's 255 bytes beside the longest
// file the title names ("<title>.lHZ.rtf" in the section checker), and no
// temporary file is left.
TEST_F(VentanaElementoTest, TheLongestAdmittedTitlesAreSaved) {
  RestauraPrograma restaura;
  for (const bool secciones : {false, true}) {
    FijaSecciones(secciones);
    for (const std::size_t bytes : {238u, 234u}) {
      SCOPED_TRACE(std::to_string(bytes) + (secciones ? " section checker" : " main program"));
      // "ñ" and "ò" are two bytes: the byte limit, not the 120 characters,
      // binds; each program its own title.
      std::string titulo;
      while (titulo.size() < bytes) titulo += secciones ? "\xC3\xB2" : "\xC3\xB1";
      auto w = Abre();
      (*w)["txtTitulo"].FijaText(titulo);
      EXPECT_TRUE(Calcula(*w, "4", "3"));
      for (const auto& r : obra.rec->registros()) ADD_FAILURE() << "box shown: " << r.texto;
      // 2.5 x 4 x 3 x 0.20 = 6.00 t
      EXPECT_EQ(LeeArchivo(obra.dir / NombreListado(titulo, "HZ")), titulo + ": 6.00 t\r\n");
      EXPECT_TRUE(ExisteArchivo(obra.dir / (titulo + ".~HZ")));
      for (const auto& e : fs::directory_iterator(obra.dir.ruta()))
        EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
    }
  }
}

TEST_F(VentanaElementoTest, PickReloadsAndDeleteSendsBothFilesToTheTrash) {
  {
    auto w = Abre();
    ASSERT_TRUE(Calcula(*w, "4", "3"));
  }
  auto w = Abre();  // the list of a new window holds the saved panel
  Control& lista = (*w)["List1"];
  ASSERT_EQ(lista.ListCount(), 1);
  lista.UsuarioElige(0);
  EXPECT_EQ((*w)("TxLado", 0).Text(), "4");
  EXPECT_EQ((*w)("TxLado", 1).Text(), "3");
  obra.rec->Limpia();
  lista.UsuarioDobleClick();
  EXPECT_EQ(lista.ListCount(), 0);
  std::sort(obra.enviados.begin(), obra.enviados.end());
  EXPECT_EQ(obra.enviados, (std::vector<std::string>{"Panel 1.lHZ", "Panel 1.~HZ"}));
}

// Two panels whose titles differ only in case (a work gathered on Linux)
// are two elements: each is loaded, calculated and deleted with its own
// files, the other's left byte for byte.
TEST_F(VentanaElementoTest, TitlesDifferingOnlyInCaseKeepTheirOwnFiles) {
  {
    // "PANEL 1" 1 x 3 m: 2.5 x 1 x 3 x 0.20 = 1.50 t; "Panel 1" 4 x 3 m: 6.00 t.
    // The first is set aside while the second is saved, as if copied in
    // from another work.
    prueba::CarpetaTemporal aparte;
    auto w = Abre();
    (*w)["txtTitulo"].FijaText("PANEL 1");
    ASSERT_TRUE(Calcula(*w, "1", "3"));
    for (const std::string ext : {".lHZ", ".~HZ"})
      fs::rename(obra.dir / ("PANEL 1" + ext), aparte / ("PANEL 1" + ext));
    (*w)["txtTitulo"].FijaText("Panel 1");
    ASSERT_TRUE(Calcula(*w, "4", "3"));
    for (const std::string ext : {".lHZ", ".~HZ"})
      fs::rename(aparte / ("PANEL 1" + ext), obra.dir / ("PANEL 1" + ext));
  }
  ASSERT_EQ(LeeArchivo(Listado("PANEL 1")), "PANEL 1: 1.50 t\r\n");
  struct Caso {
    const char *titulo, *otro, *a;
    const char* listado;  // after b = 2 m: 2.5 x a x 2 x 0.20
  };
  const Caso casos[] = {{"Panel 1", "PANEL 1", "4", "Panel 1: 4.00 t\r\n"},
                        {"PANEL 1", "Panel 1", "1", "PANEL 1: 1.00 t\r\n"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo);
    auto w = Abre();
    Control& lista = (*w)["List1"];
    ASSERT_EQ(lista.ListCount(), 2);
    const int i = lista.List(0) == c.titulo ? 0 : 1;
    ASSERT_EQ(lista.List(i), c.titulo);
    lista.UsuarioElige(i);
    EXPECT_EQ((*w)("TxLado", 0).Text(), c.a);
    EXPECT_EQ((*w)["RichTextBox1"].Prop("FileName"), Listado(c.titulo));
    const std::string listado_otro = LeeArchivo(Listado(c.otro));
    const std::string datos_otro = LeeArchivo(obra.dir / (c.otro + std::string(".~HZ")));
    ASSERT_TRUE(Calcula(*w, c.a, "2"));
    EXPECT_EQ(LeeArchivo(Listado(c.titulo)), c.listado);
    EXPECT_EQ(LeeArchivo(Listado(c.otro)), listado_otro);
    EXPECT_EQ(LeeArchivo(obra.dir / (c.otro + std::string(".~HZ"))), datos_otro);
    EXPECT_NE(LeeArchivo(obra.dir / (c.titulo + std::string(".~HZ"))), datos_otro);
  }
  // Without a listing of its own, a panel's listing is written in its own
  // spelling, never over the other's.
  fs::remove(Listado("Panel 1"));
  {
    auto w = Abre();
    (*w)["txtTitulo"].FijaText("Panel 1");
    ASSERT_TRUE(Calcula(*w, "4", "3"));
    EXPECT_EQ(LeeArchivo(Listado("Panel 1")), "Panel 1: 6.00 t\r\n");
    EXPECT_EQ(LeeArchivo(Listado("PANEL 1")), "PANEL 1: 1.00 t\r\n");
  }
  for (const char* titulo : {"PANEL 1", "Panel 1"}) {
    SCOPED_TRACE(titulo);
    auto w = Abre();
    Control& lista = (*w)["List1"];
    int i = 0;
    while (i < lista.ListCount() && lista.List(i) != titulo) ++i;
    ASSERT_LT(i, lista.ListCount());
    lista.UsuarioElige(i);
    obra.enviados.clear();
    obra.rec->Limpia();
    obra.rec->Responde(Boton::Yes);
    lista.UsuarioDobleClick();
    std::sort(obra.enviados.begin(), obra.enviados.end());
    EXPECT_EQ(obra.enviados, (std::vector<std::string>{titulo + std::string(".lHZ"),
                                                       titulo + std::string(".~HZ")}));
  }
}

TEST_F(VentanaElementoTest, ListingPaneHelpAndClose) {
  auto w = Abre();
  std::string tema;
  const FuncionAyuda previa = InstalaAyuda([&](const std::string& t) { tema = t; });
  (*w)["UCBhelp"].UsuarioPulsa();
  InstalaAyuda(previa);
  EXPECT_EQ(tema, "PRUE");
  (*w)["Listado1"].UsuarioPulsa();
  EXPECT_TRUE((*w)["RichTextBox1"].Visible());
  EXPECT_FALSE((*w)["Frm1"].Visible());
  EXPECT_FALSE((*w)["CmdCalcular"].Enabled());
  (*w)["Listado1"].UsuarioPulsa();
  EXPECT_FALSE((*w)["RichTextBox1"].Visible());
  EXPECT_TRUE((*w)["CmdCalcular"].Enabled());
  (*w)["txtTitulo"].FijaText("");
  (*w)["txtTitulo"].UsuarioTeclea("a/b:c?");
  EXPECT_EQ((*w)["txtTitulo"].Text(), "abc");
  (*w)["CmdSalir"].UsuarioPulsa();
  EXPECT_FALSE(w->Cargado());
}

// The data file cannot be written (here a folder stands in its name): one
// Retry/Cancel box, and on Cancel the listing is as it was before, or gone
// when there was none; never the error window.
TEST_F(VentanaElementoTest, FailedDataFileLeavesTheListingAsItWas) {
  auto w = Abre();
  ASSERT_TRUE(Calcula(*w, "4", "3"));
  const std::string antes = LeeArchivo(Listado("Panel 1"));
  fs::remove(obra.dir / "Panel 1.~HZ");
  fs::create_directory(obra.dir / "Panel 1.~HZ");
  obra.rec->Limpia();
  obra.rec->Responde(Boton::Yes);     // overwrite the listing
  obra.rec->Responde(Boton::Cancel);  // give up the data file
  (*w)("TxLado", 0).FijaText("2");
  EXPECT_FALSE(w->Calcula());
  EXPECT_EQ(LeeArchivo(Listado("Panel 1")), antes);
  EXPECT_EQ(obra.rec->Cuenta(Tipo::Error), 0);
  EXPECT_EQ(obra.rec->registros().back().botones, Botones::RetryCancel);

  (*w)["txtTitulo"].FijaText("Panel 9");
  fs::create_directory(obra.dir / "Panel 9.~HZ");
  obra.rec->Limpia();
  EXPECT_FALSE(w->Calcula());  // unattended: Cancel
  EXPECT_FALSE(fs::exists(Listado("Panel 9")));
  EXPECT_EQ(obra.rec->Cuenta(Tipo::Error), 0);
}

TEST_F(VentanaElementoTest, HeadlessRunFromTitleOrDataFile) {
  std::string texto;
  ASSERT_EQ(ArchivoObra("DATOS.~CE", "G", texto), ResultadoArchivo::Cargado);
  {
    auto w = Abre();
    ASSERT_TRUE(Calcula(*w, "4", "3"));
  }
  const std::string original = LeeArchivo(Listado("Panel 1"));
  fs::remove(Listado("Panel 1"));
  EjecucionElemento r = EjecutaElemento(prueba::ElementosPrueba(), obra.dir.ruta(), "Panel 1");
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.listado, Listado("Panel 1"));
  EXPECT_EQ(LeeArchivo(r.listado), original);
  // From the data file: the overwrite question is answered Yes.
  r = EjecutaElemento(prueba::ElementosPrueba(), obra.dir.ruta(), obra.dir / "Panel 1.~HZ");
  ASSERT_TRUE(r.calculado);
  ASSERT_FALSE(r.mensajes.empty());
  EXPECT_EQ(r.mensajes[0], "#10Panel 1#11\r#12");
  EXPECT_FALSE(EjecutaElemento(prueba::ElementosPrueba(), obra.dir.ruta(), "Nada").calculado);
  EXPECT_FALSE(
      EjecutaElemento(prueba::ElementosPrueba(), obra.dir.ruta(), "Panel 1", "XXXX").calculado);

  // A damaged or newer data file is never replaced by the window's default
  // element: not calculated, nothing written, and the loader's reason given.
  for (const char* cabecera : {"Zelvarin 4\t1e39", "Zelvarin 4\t1e400", "Zelvarin 4\t9.99", ""}) {
    SCOPED_TRACE(cabecera);
    obra.dir.Crea("Roto.~HZ", std::string(cabecera) + "\r\ntxtTitulo [TextBox]\t.Text\tRoto\r\n");
    for (const std::string& como : {std::string("Roto"), (obra.dir / "Roto.~HZ")}) {
      const EjecucionElemento e = EjecutaElemento(prueba::ElementosPrueba(), obra.dir.ruta(), como);
      EXPECT_FALSE(e.calculado);
      EXPECT_FALSE(fs::exists(Listado("Roto")));
      ASSERT_GE(e.mensajes.size(), 2u);
      EXPECT_EQ(e.mensajes[0], Msg(1355));
    }
  }
}

// The panel over the window: where it goes, and that exactly the named
// controls are disabled while it shows and enabled again when it closes.
TEST(PanelSobre, PlacesThePanelAndDisablesOnlyTheNamedControlsUntilClosed) {
  Formulario f("frmPanel");
  f.Crea("Frame", "Frm1");
  f.Crea("PictureBox", "Picture1");
  f.Crea("CommandButton", "CmdCalcular");
  Control& panel = f.Crea("Frame", "UCPanel").FijaGeometria(500, 600, 4000, 3000);
  panel.FijaVisible(false);

  AbrePanelSobre(f, panel, LugarPanel::ComoEsta(), {"Frm1", "Picture1"});
  EXPECT_EQ(panel.Left(), 500);
  EXPECT_EQ(panel.Top(), 600);
  EXPECT_TRUE(panel.Visible());
  EXPECT_FALSE(f["Frm1"].Enabled());
  EXPECT_FALSE(f["Picture1"].Enabled());
  EXPECT_TRUE(f["CmdCalcular"].Enabled());
  CierraPanelSobre(f, panel, {"Frm1", "Picture1"});
  EXPECT_FALSE(panel.Visible());
  EXPECT_TRUE(f["Frm1"].Enabled());
  EXPECT_TRUE(f["Picture1"].Enabled());

  // Centred in 10000 x 8000: (10000 - 4000) / 2 = 3000, (8000 - 3000) / 2 = 2500.
  AbrePanelSobre(f, panel, LugarPanel::Centrado(10000, 8000), {});
  EXPECT_EQ(panel.Left(), 3000);
  EXPECT_EQ(panel.Top(), 2500);
  // A panel taller than the window keeps its top edge in the window.
  AbrePanelSobre(f, panel, LugarPanel::Centrado(10000, 2000), {});
  EXPECT_EQ(panel.Top(), 0);
  AbrePanelSobre(f, panel, LugarPanel::En(120, 240), {});
  EXPECT_EQ(panel.Left(), 120);
  EXPECT_EQ(panel.Top(), 240);
  EXPECT_EQ(panel.Width(), 4000);
}

TEST(CaracterDeTitulo, RefusesWhatAFileNameCannotHold) {
  for (char c : std::string("\\:/*?\"<>|")) EXPECT_FALSE(CaracterDeTitulo(c)) << c;
  for (char c : std::string("aZ09 .-_(),"))
    EXPECT_TRUE(CaracterDeTitulo(static_cast<unsigned char>(c))) << c;
}

}  // namespace
}  // namespace zv
