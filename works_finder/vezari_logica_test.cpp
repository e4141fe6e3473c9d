#include "works_finder/vezari_logica.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/ajustes.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "works_finder/prueba_arbol.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using prueba::ArbolTemporal;
using Tipo = Interaccion_Registro::Tipo;

using prueba::Cuenta;

std::string Directorio() { return GetSetting("Zelvarin4", "Obra", "Directorio", "<nada>"); }

TEST(VezariLogica, SearchUntickMoveAndHandBackTheWorksFolder) {
  Cuenta k;
  const std::string a = k.t.Obra("home/Documents/proyectos/Casa Pérez");
  const std::string b = k.t.Obra("home/Desktop/Nave");
  const std::string dentro = k.t.Obra("home/Documents/proyectos/Casa Pérez/Anexo");
  const std::string quieta = k.t.Obra("home/viejas/Garaje");
  VezariLogica v;
  // The default works folder is the main program's, in the documents.
  EXPECT_EQ(v.DirectorioObras(), k.c.documentos + "/Obras Zelvarin 4");
  EXPECT_EQ(v.LugaresBusqueda()[LugarOtra].ruta, k.c.escritorio);

  v.Vezari();
  EXPECT_EQ(v.Vista(), VistaVezari::Buscando);
  v.EsperaBusqueda();
  ASSERT_EQ(v.Vista(), VistaVezari::Resultados);
  ASSERT_EQ(v.Obras().size(), 4u);
  EXPECT_EQ(v.Obras()[0].ruta, a);
  EXPECT_EQ(v.Obras()[1].ruta, dentro);
  EXPECT_EQ(v.Obras()[2].ruta, b);
  EXPECT_EQ(v.Obras()[3].ruta, quieta);
  EXPECT_EQ(v.LugarConObras(), (std::array<bool, 4>{true, true, true, false}));
  v.MarcaObra(3, false);

  // The works folder does not exist yet: the user agrees to create it.
  v.Mover();
  ASSERT_EQ(v.Vista(), VistaVezari::TrasMover);
  ASSERT_EQ(k.usuario->Cuenta(Tipo::MsgBox), 1);
  EXPECT_EQ(k.usuario->registros()[0].texto, v.Msg()(1));
  const std::string obras = k.c.documentos + "/Obras Zelvarin 4";
  // The inner work travelled with the outer one, so it is no longer there.
  EXPECT_EQ(v.CodigosResultado(), (std::vector<int>{0, 10001, 0, 10005}));
  EXPECT_EQ(v.LineasResultado()[0], v.Msg()(7) + "  " + a);
  EXPECT_TRUE(ExisteArchivo(obras + "/Casa Pérez/descr.~ce"));
  EXPECT_TRUE(ExisteArchivo(obras + "/Casa Pérez/Anexo/descr.~ce"));
  EXPECT_TRUE(ExisteArchivo(obras + "/Nave/descr.~ce"));
  EXPECT_TRUE(ExisteArchivo(quieta + "/descr.~ce"));
  EXPECT_FALSE(fs::exists(a));
  EXPECT_FALSE(fs::exists(b));

  v.Finalizar();
  EXPECT_EQ(v.Vista(), VistaVezari::Terminado);
  EXPECT_EQ(Directorio(), obras);
}

TEST(VezariLogica, WorkInTheHomeFolderIsListedUntickedAndNeverMoved) {
  Cuenta k;
  k.t.Archivo("home/descr.~ce");
  const std::string obras = k.t.Carpeta("home/Obras");
  VezariLogica v;
  v.FijaDirectorioObras(obras);
  v.Vezari();
  v.EsperaBusqueda();
  ASSERT_EQ(v.Obras().size(), 1u);
  EXPECT_EQ(v.Obras()[0].ruta, k.c.inicio);
  EXPECT_FALSE(v.Obras()[0].marcada);
  v.MarcaObra(0, true);
  v.Mover();
  EXPECT_EQ(v.CodigosResultado(), (std::vector<int>{10002}));
  EXPECT_TRUE(ExisteArchivo(k.c.inicio + "/descr.~ce"));
  EXPECT_TRUE(fs::is_empty(obras));
}

// A work already inside the works folder has nowhere to go: listed,
// unticked and marked, so that the move report never claims it.
TEST(VezariLogica, WorkAlreadyInTheWorksFolderIsListedUnticked) {
  Cuenta k;
  const std::string obras = k.t.Carpeta("home/Documents/Obras");
  const std::string dentro = k.t.Obra("home/Documents/Obras/casa");
  const std::string fuera = k.t.Obra("home/Documents/otra");
  VezariLogica v;
  v.FijaDirectorioObras(obras);
  v.Vezari();
  v.EsperaBusqueda();
  ASSERT_EQ(v.Obras().size(), 2u);
  for (const auto& o : v.Obras()) {
    SCOPED_TRACE(o.ruta);
    EXPECT_EQ(o.en_carpeta_obras, o.ruta == dentro);
    EXPECT_EQ(o.marcada, o.ruta == fuera);
  }
}

TEST(VezariLogica, NothingTickedShowsTheNothingFoundView) {
  Cuenta k;
  k.t.Obra("home/Documents/obra");
  VezariLogica v;
  for (int l = 0; l < NumLugares; ++l) v.MarcaLugar(l, false);
  v.Vezari();
  v.EsperaBusqueda();
  EXPECT_EQ(v.Vista(), VistaVezari::NadaEncontrado);
  EXPECT_TRUE(v.Obras().empty());
}

TEST(VezariLogica, UnusableWorksFolderMovesNothing) {
  Cuenta k;
  const std::string obra = k.t.Obra("home/Documents/obra");
  struct Caso {
    const char* nombre;
    std::string carpeta;
    std::vector<Boton> respuestas;
    int mensaje;  // message of the last box shown
  } casos[] = {
      {"empty", "", {}, 18},
      {"relative", "Obras", {}, 18},
      {"creation declined", k.t / "home/Nuevas", {Boton::No}, 1},
      {"parent missing", k.t / "home/no/Nuevas", {Boton::Yes}, 3},
  };
  for (const auto& c : casos) {
    k.usuario->Limpia();
    for (Boton b : c.respuestas) k.usuario->Responde(b);
    VezariLogica v;
    v.Vezari();
    v.EsperaBusqueda();
    v.FijaDirectorioObras(c.carpeta);
    v.Mover();
    EXPECT_EQ(v.Vista(), VistaVezari::Resultados) << c.nombre;
    ASSERT_FALSE(k.usuario->registros().empty()) << c.nombre;
    EXPECT_EQ(k.usuario->registros().back().texto, v.Msg()(c.mensaje)) << c.nombre;
    EXPECT_TRUE(ExisteArchivo(obra + "/descr.~ce")) << c.nombre;
    EXPECT_FALSE(fs::exists(k.t / "home/Nuevas")) << c.nombre;
    // The program ends storing nothing: the folder does not exist.
    v.Finalizar();
    EXPECT_EQ(Directorio(), "<nada>") << c.nombre;
  }
}

TEST(VezariLogica, FinalizarDuringASearchEndsItAndStoresOnlyAnExistingFolder) {
  Cuenta k;
  for (int i = 0; i < 300; ++i) k.t.Obra("home/Documents/d" + std::to_string(i) + "/a/b/obra");
  for (bool existe : {false, true}) {
    VezariLogica v;
    if (existe) v.FijaDirectorioObras(k.t.Carpeta("home/Obras"));
    v.Vezari();
    v.Finalizar();
    EXPECT_EQ(v.Vista(), VistaVezari::Terminado);
    v.EsperaBusqueda();  // the search ends; its result is not shown
    EXPECT_EQ(v.Vista(), VistaVezari::Terminado);
    EXPECT_EQ(Directorio(), existe ? k.t / "home/Obras" : "<nada>");
  }
}

TEST(VezariLogica, ChosenFolderIsStoredAtOnceWhenItExists) {
  Cuenta k;
  VezariLogica v;
  v.DirectorioElegido("");
  EXPECT_EQ(v.DirectorioObras(), k.c.documentos + "/Obras Zelvarin 4");
  v.DirectorioElegido(k.t / "home/no_existe");
  EXPECT_EQ(Directorio(), "<nada>");
  v.DirectorioElegido(k.t.Carpeta("home/Elegida"));
  EXPECT_EQ(Directorio(), k.t / "home/Elegida");
}

// A settings store that refuses every write, as a damaged or unwritable
// settings file would.
class AjustesQueFallan : public AjustesMemoria {
 public:
  bool Escribe(const std::string&, const std::string&, const std::string&,
               const std::string&) override {
    return false;
  }
};

// The main program finds the moved works only through this setting: a
// failure to store it is said, naming the folder, on choosing and on ending.
TEST(VezariLogica, AWorksFolderThatCannotBeStoredIsSaid) {
  Cuenta k;
  AjustesQueFallan falla;
  AlmacenAjustes* antes = InstalaAjustes(&falla);
  VezariLogica v;
  const std::string elegida = k.t.Carpeta("home/Elegida");
  v.DirectorioElegido(elegida);
  v.Finalizar();
  InstalaAjustes(antes);
  ASSERT_EQ(k.usuario->Cuenta(Tipo::MsgBox), 2);
  for (const auto& r : k.usuario->registros())
    EXPECT_EQ(r.texto, v.Msg()(24) + "\r\n" + elegida);
  EXPECT_NE(v.Msg()(24).find("No se pudo guardar la carpeta de obras"), std::string::npos);
}

TEST(VezariLogica, LanguageWithoutMessageFileHasTranslatedWindowsAndEmptyMessages) {
  ArbolTemporal t;
  prueba::CarpetasInstaladas carpetas(prueba::CarpetasDePrueba(t));
  prueba::ProgramaEn programa(t.Raiz());
  AjustesMemoriaInstalados ajustes;
  SaveSetting("Zelvarin4", "Preferencias", "Lenguaje", "English");
  t.Archivo("lng/English/LngForms.txt",
            "frmVezari [Form]\r\n.Caption\tWorks finder\r\nCmdCancela\t.Caption\tFinish\r\n\r\n");
  VezariLogica v;
  EXPECT_EQ(v.Textos().Titulo("Vezari obras"), "Works finder");
  EXPECT_EQ(v.Textos().Texto("CmdCancela", ".Caption", "Finalizar"), "Finish");
  for (int n = 0; n <= 50; ++n) EXPECT_EQ(v.Msg()(n), "") << n;
  // No main-pack text either: the default works folder still has a name.
  EXPECT_EQ(fs::path(v.DirectorioObras()).filename(), "Zelvarin 4");
}

}  // namespace
}  // namespace zv
