#include "shell/common/ayuda_temas.h"

#include <gtest/gtest.h>

#include <set>

#include "core/ajustes.h"
#include "core/carpetas.h"
#include "core/ficheros.h"
#include "core/idioma_form.h"
#include "core/mensajes.h"
#include "shell/common/enlaces.h"
#include "shell/common/ventanas_ayuda.h"
#include "tests/support/carpeta_temporal.h"

namespace zv {
namespace {

TEST(TemasAyuda, EachCodeFindsItsBookAndTitleInTheLanguage) {
  struct {
    const char* tema;
    const char* lengua;
    const char* base;
    const char* titulo;
  } casos[] = {
      {"ZACB", "Español", "Cime", "Cimentación"},
      {"HVIR", "Galego", "Horm", "Formigón"},
      {"RHCO", "Català", "Hrehab", "Rehabilitació FA"},
      {"GRAL", "Español", "Gral", "Ayuda general"},
      {"LIST", "Español", "Gral", "Ayuda general"},
      {"ACCI", "Español", "Acci", "Acciones"},
      {"RHFR", "Español", "", ""},  // the existing waffle-slab window has no topic
      {"ZACB", "English", "", ""},  // no help books in that language
      {"ZACB", "español", "", ""},  // the language is compared exactly
      {"zacb", "Español", "", ""},
      {"", "Español", "", ""},
  };
  for (const auto& c : casos) {
    const DatosTema d = TomaDatosTema(c.tema, c.lengua);
    EXPECT_EQ(d.base, c.base) << c.tema << " " << c.lengua;
    EXPECT_EQ(d.titulo, c.titulo) << c.tema << " " << c.lengua;
    EXPECT_EQ(d.hay_fila, *c.base != 0);
  }
  AjustesMemoriaInstalados aj;
  EXPECT_EQ(TomaDatosTema("ZACB", "Español").fichero, CarpetaPrograma() + "/lng/Español/Cime.rtf");
  // Without a row the path names the language folder with an empty name.
  EXPECT_EQ(TomaDatosTema("RHFR", "Español").fichero, CarpetaPrograma() + "/lng/Español/.rtf");
}

TEST(TemasAyuda, MissingDocumentTextNamesThePath) {
  Msg(211) = "No se encuentra:";
  Msg(152) = "Reinstale.";
  EXPECT_EQ(TextoSinDocumento("/p/lng/Español/.rtf"),
            "\r\nNo se encuentra:\r\n/p/lng/Español/.rtf\r\n\r\nReinstale.");
}

TEST(TemasAyuda, EveryMenuItemIsATopicOfTheTable) {
  std::set<std::string> vistos;
  for (const auto& m : MenuTemasAyuda())
    for (const auto& i : m.items) {
      EXPECT_TRUE(TomaDatosTema(i.tema, "Español").hay_fila) << i.tema;
      EXPECT_TRUE(vistos.insert(i.tema).second) << "repeated " << i.tema;
    }
  size_t en_tabla = 0;
  for (const auto& b : LibrosAyuda()) en_tabla += TemasDeLibro(b).size();
  EXPECT_EQ(vistos.size(), en_tabla);
}

// The Spanish books that ship hold one bookmark per topic, in table order,
// each right before a heading; a renamed or lost bookmark would open the
// book at its top instead of the topic.
TEST(TemasAyuda, ShippedSpanishBooksCarryTheirTopicBookmarksInOrder) {
  for (const auto& base : LibrosAyuda()) {
    const std::string ruta = CarpetaPrograma() + "/lng/Español/" + base + ".rtf";
    ASSERT_TRUE(ExisteArchivo(ruta)) << ruta;
    const std::string rtf = LeeArchivo(ruta);
    size_t desde = 0;
    for (const auto& tema : TemasDeLibro(base)) {
      const std::string marca = "{\\*\\bkmkstart " + tema + "}{\\*\\bkmkend " + tema + "}";
      const size_t p = rtf.find(marca);
      ASSERT_NE(p, std::string::npos) << base << " " << tema;
      EXPECT_GE(p, desde) << base << " " << tema << " out of order";
      EXPECT_EQ(rtf.find(marca, p + 1), std::string::npos) << base << " " << tema << " twice";
      desde = p;
    }
  }
  for (const char* pagina : {"prog", "faq", "Noved"})
    EXPECT_TRUE(ExisteArchivo(CarpetaPrograma() + "/lng/Español/" + pagina + ".rtf")) << pagina;
}

TEST(Enlaces, OnlySafeAddressesOfTheKeysKindAreGiven) {
  prueba::CarpetaTemporal t;
  const std::string f = t.Crea("Enlaces",
                               "MenuWeb0=https://zelvarin.invalid/\r\n"
                               "MenuWeb1=\r\n"
                               "MenuWeb2=file:///etc/passwd\r\n"
                               "SplashMail=soporte@zelvarin.invalid\r\n"
                               "AutorMail1=a@b.invalid?cc=otro@x.invalid\r\n"
                               "AutorMail2=https://zelvarin.invalid/\r\n"
                               "AutorWeb=  http://zelvarin.invalid/equipo  \r\n");
  struct {
    const char* clave;
    const char* dir;
  } casos[] = {{"MenuWeb0", "https://zelvarin.invalid/"},
               {"MenuWeb1", ""},
               {"MenuWeb2", ""},  // not a web address
               {"SplashMail", "soporte@zelvarin.invalid"},
               {"AutorMail1", ""},  // would add a recipient
               {"AutorMail2", ""},  // a web address where a mail one belongs
               {"AutorWeb", "http://zelvarin.invalid/equipo"},
               {"SplashWeb4", ""}};
  for (const auto& c : casos) EXPECT_EQ(DireccionEnlace(f, c.clave), c.dir) << c.clave;
  EXPECT_EQ(DireccionEnlace(t / "NoExiste", "MenuWeb0"), "");
}

TEST(Enlaces, ShippedFileHasNoAddresses) {
  // Nothing of anyone real ships with the program: every link is empty
  // until an installer fills the file.
  for (const char* k : {"MenuWeb0", "MenuWeb1", "MenuWeb2", "SplashMail", "SplashWeb0",
                        "SplashWeb4", "AutorMail1", "AutorMail2", "AutorWeb"})
    EXPECT_EQ(DireccionEnlace(k), "") << k;
}

TEST(Instrucc, ReminderBoxFollowsAvisoAndOnlyProgWritesIt) {
  AjustesMemoriaInstalados aj;
  {
    InstruccModelo f("prog");
    f.Carga();
    EXPECT_TRUE(f.C("Check1").Visible());
    EXPECT_EQ(f.C("Check1").Value(), 1);  // first start: "Si" by default
    f.C("Check1").UsuarioPulsa();
    f.Descarga();
  }
  EXPECT_EQ(GetSetting("Zelvarin4", "Preferencias", "Aviso"), "No");
  {
    InstruccModelo f("prog");
    f.Carga();
    EXPECT_EQ(f.C("Check1").Value(), 0);
    f.Descarga();
  }
  EXPECT_EQ(GetSetting("Zelvarin4", "Preferencias", "Aviso"), "No");
  for (const char* p : {"faq", "Noved"}) {
    InstruccModelo f(p);
    f.Carga();
    EXPECT_FALSE(f.C("Check1").Visible()) << p;
    f.C("Check1").FijaValue(1);
    f.Descarga();
    EXPECT_EQ(GetSetting("Zelvarin4", "Preferencias", "Aviso"), "No") << p;
  }
  EXPECT_TRUE(InstruccModelo("noved").FondoGuia());
  EXPECT_FALSE(InstruccModelo("otra").FondoGuia());
}

// A line of a window's section that names a control of another kind, or a
// key the kind does not take, stops the section there: every window of the
// help side must take its whole section.
TEST(TextosVentanas, ShippedSectionsApplyToTheirWholeEnd) {
  AjustesMemoriaInstalados aj;
  FrmHelpModelo help;
  InstruccModelo guia("prog");
  AutorModelo autor;
  ActualizaModelo actualiza;
  for (Formulario* f : std::initializer_list<Formulario*>{&help, &guia, &autor, &actualiza})
    EXPECT_EQ(CargaIdiomaForm(*f), 0) << f->Nombre();
  EXPECT_EQ(help.Caption(), "Ayuda de Zelvarin");
  EXPECT_EQ(help.C("MnuTema", 45).Caption(), "Taludes");  // the last item
  EXPECT_EQ(help.C("MnuTema", 45).Tag(), "TALU");
  EXPECT_EQ(actualiza.C("Lbversion").Caption(), "v 3");  // "nolngpack" keeps its text
}

}  // namespace
}  // namespace zv
