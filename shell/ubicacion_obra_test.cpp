// The works location: first start, stored folder and work, unit system and
// the command line.
#include "shell/ubicacion_obra.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/ajustes.h"
#include "core/carpetas.h"
#include "core/mensajes.h"
#include "shell/entorno_prueba_shell.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using prueba::EntornoShell;

class Ubicacion : public EntornoShell {
 protected:
  std::string Defecto() const { return tmp_ / "Documentos" + "/" + Msg(1292) + " Zelvarin 4"; }
  std::string Guardado(const char* seccion, const char* clave) {
    return GetSetting("Zelvarin4", seccion, clave, "<nada>");
  }
};

TEST_F(Ubicacion, FirstStartAsksForTheDefaultFolderAndStoresTheAnswer) {
  struct Caso {
    Boton respuesta;
    bool creada;
  };
  for (const Caso& c : {Caso{Boton::Yes, true}, Caso{Boton::No, false}}) {
    SCOPED_TRACE(c.creada ? "Yes" : "No");
    (*ajustes_).Limpia();
    ui_->Limpia();
    fs::remove_all(Defecto());
    ui_->Responde(c.respuesta);
    UbicacionObra("nombre.dat", "L", "Si");
    ASSERT_EQ(ui_->registros().size(), 1u);
    const auto& r = ui_->registros()[0];
    EXPECT_EQ(r.botones, Botones::YesNo);
    EXPECT_EQ(r.titulo, "Zelvarin 4");
    EXPECT_EQ(r.texto,
              Msg(1293) + "\r\n\r\n" + Msg(1294) + Defecto() + "'?\r\n" + Msg(1295) + "\r\n");
    const std::string esperado = c.creada ? Defecto() : tmp_ / "Documentos";
    EXPECT_EQ(fs::is_directory(Defecto()), c.creada);
    EXPECT_EQ(DirectorioActual, esperado);
    EXPECT_EQ(Guardado("Obra", "Directorio"), esperado);
    EXPECT_EQ(NombreObra, "");
    EXPECT_EQ(CarpetaObra, esperado + "/");
    EXPECT_EQ(UnidadesDefecto, 0);
  }
}

TEST_F(Ubicacion, AnExistingDefaultFolderOrStoredFolderIsTakenWithoutAQuestion) {
  fs::create_directories(Defecto());
  UbicacionObra("NOMBRE.DAT", "L");
  EXPECT_EQ(DirectorioActual, Defecto());
  CreaObra("Casa");
  SaveSetting("Zelvarin4", "Obra", "Directorio", Obras());
  SaveSetting("Zelvarin4", "Obra", "Nombre", "Casa");
  UbicacionObra("NOMBRE.DAT", "L");
  EXPECT_EQ(DirectorioActual, Obras());
  EXPECT_EQ(NombreObra, "Casa");
  EXPECT_EQ(CarpetaObra, Obra("Casa"));
  EXPECT_TRUE(ui_->registros().empty());
}

TEST_F(Ubicacion, UnusableStoredValuesFallBack) {
  fs::create_directories(Defecto());
  struct Caso {
    std::string directorio, nombre, dir_esperado, nombre_esperado;
  };
  CreaObra("Casa");
  const Caso casos[] = {
      {Obras() + "/borrada", "", Defecto(), ""},  // folder deleted since the last run
      {"relativa/obras", "", Defecto(), ""},
      {CarpetaPrograma(), "", Defecto(), ""},   // the program folder never holds works
      {Obras(), "Borrada", Obras(), ""},        // work deleted since the last run
      {Obras(), "../Obras/Casa", Obras(), ""},  // a name must not leave the folder
      {Obras(), "Casa", Obras(), "Casa"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.directorio + " | " + c.nombre);
    SaveSetting("Zelvarin4", "Obra", "Directorio", c.directorio);
    SaveSetting("Zelvarin4", "Obra", "Nombre", c.nombre);
    UbicacionObra("NOMBRE.DAT", "L");
    EXPECT_EQ(DirectorioActual, c.dir_esperado);
    EXPECT_EQ(NombreObra, c.nombre_esperado);
  }
  EXPECT_TRUE(ui_->registros().empty());
}

TEST_F(Ubicacion, UnitsAreReadInTheStoredNumberFormAndWrittenBackSo) {
  fs::create_directories(Defecto());
  const std::pair<const char*, int> casos[] = {{" 1", 1}, {"1", 1}, {" 0", 0}, {"x", 0}, {"7", 0}};
  for (const auto& [texto, unidades] : casos) {
    SCOPED_TRACE(texto);
    SaveSetting("Zelvarin4", "Preferencias", "Unidades", texto);
    UbicacionObra("NOMBRE.DAT", "L");
    EXPECT_EQ(UnidadesDefecto, unidades);
  }
  UnidadesDefecto = 1;
  NombreObra = "Casa";
  UbicacionObra("NOMBRE.DAT", "G");
  EXPECT_EQ(Guardado("Preferencias", "Unidades"), " 1");
  EXPECT_EQ(Guardado("Obra", "Nombre"), "Casa");
  EXPECT_EQ(Guardado("Obra", "Directorio"), DirectorioActual);
}

TEST_F(Ubicacion, DefaultFolderThatCannotBeMadeFallsBackWithAMessage) {
  // The documents folder is a file: nothing can be made inside it.
  CarpetaDocumentos = tmp_.Crea("no_es_carpeta");
  ui_->Responde(Boton::Yes);
  UbicacionObra("NOMBRE.DAT", "L");
  EXPECT_EQ(Mensajes(Msg(1751)), 1);
  EXPECT_TRUE(fs::is_directory(DirectorioActual)) << DirectorioActual;
  EXPECT_NE(DirectorioActual, CarpetaPrograma());
}

TEST_F(Ubicacion, CommandLineOpensTheWorkOfTheFileItNames) {
  CreaObra("Casa");
  const std::string restaurado = tmp_ / "Documentos";
  struct Caso {
    std::string argumento, cwd, directorio, nombre;
  };
  const Caso casos[] = {
      {Obra("Casa") + "/Viga 1.~HJ", "/", Obras(), "Casa"},
      {"Obras/Casa/Viga 1.~HJ", tmp_.ruta(), Obras(), "Casa"},  // relative to the current folder
      {Obra("Nueva") + "/x.~HJ", "/", Obras(), ""},             // work missing, parent there
      {tmp_ / "no/hay/x.~HJ", "/", restaurado, "Restaurada"},   // parent missing: stored one stays
      {CarpetaPrograma() + "/lng/x", "/", restaurado, "Restaurada"},
      {"", "/", restaurado, "Restaurada"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.argumento);
    DirectorioActual = restaurado;
    NombreObra = "Restaurada";
    CarpetaObra = restaurado + "/Restaurada";
    AplicaArgumento(c.argumento, c.cwd);
    EXPECT_EQ(DirectorioActual, c.directorio);
    EXPECT_EQ(NombreObra, c.nombre);
    EXPECT_EQ(CarpetaObra, c.directorio + "/" + c.nombre);
  }
}

}  // namespace
}  // namespace zv
