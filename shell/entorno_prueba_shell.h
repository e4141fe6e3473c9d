#pragma once
// For the shell's tests only: a clean program state (in-memory settings,
// scripted user, fresh flags, loaded messages and element types) and a
// works folder in a temporary folder, with helpers to make works.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/ajustes.h"
#include "core/archivo_obra.h"
#include "core/carpetas.h"
#include "core/cp1252.h"
#include "core/formulario.h"
#include "core/globales.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/tipos_elemento.h"
#include "listing/linea_rtf.h"
#include "shell/common/estado_programa.h"
#include "shell/menu.h"
#include "shell/ubicacion_obra.h"
#include "tests/support/carpeta_temporal.h"

namespace zv::prueba {

class EntornoShell : public ::testing::Test {
 protected:
  EntornoShell() {
    datos_antes_ = CarpetaDatosUsuario();
    // A program started by a test takes the locale's decimal separator:
    // the next test finds the one it started with.
    sep_antes_ = SepDecimal;
    FijaCarpetaDatosUsuario(tmp_ / "usuario");
    std::filesystem::create_directories(tmp_ / "usuario");
    std::filesystem::create_directories(Obras());
    std::filesystem::create_directories(tmp_ / "Documentos");
    CargaMensajes();
    RellenaTiposExt();
    IniciaRtf(0);
    FinDelPrograma = ActualizacionPendiente = ModoPruebas = EnPrimerPlano = false;
    TemaAyuda.clear();
    CodigoElemento.clear();
    Cargando = false;
    CarpetaDocumentos = tmp_ / "Documentos";
    DirectorioActual = Obras();
    DiscoActual = "/";
    NombreObra.clear();
    CarpetaObra = DirectorioActual + "/";
    UnidadesDefecto = 0;
    Menu::BorraExtensiones();
    Menu::FijaTamanoPantalla([] { return std::pair{1024, 768}; });
  }
  ~EntornoShell() override {
    Menu::BorraExtensiones();
    FijaCarpetaDatosUsuario(datos_antes_);
    SepDecimal = sep_antes_;
  }

  std::string Obras() const { return tmp_ / "Obras"; }
  std::string Obra(const std::string& nombre) const { return Obras() + "/" + nombre; }

  // A file written directly, Windows-1252 from UTF-8 text.
  static void Escribe(const std::string& ruta, const std::string& texto) {
    std::filesystem::create_directories(std::filesystem::path(ruta).parent_path());
    std::ofstream f(ruta, std::ios::binary);
    f << Utf8ACp1252(texto);
  }
  static std::string Lee(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // A work with its description file (the name as given, any case).
  std::string CreaObra(const std::string& nombre, const std::string& descr = "",
                       const std::string& archivo = "DESCR.~CE") const {
    Escribe(Obra(nombre) + "/" + archivo, descr);
    return Obra(nombre);
  }
  // Building data whose header carries the version.
  // A complete file of the defaults, as this program writes it, with the
  // version of its header replaced.
  static void DatosVersion(const std::string& obra, const std::string& version) {
    std::string bytes = EscribeDatosGenerales(DatosPorDefecto(0));
    bytes.replace(0, bytes.find("\r\n"), "\"Zelvarin 4\"," + version);
    std::filesystem::create_directories(obra);
    std::ofstream(obra + "/DATOS.~CE", std::ios::binary) << bytes;
  }
  int Mensajes(const std::string& texto_inicial) {
    int n = 0;
    for (const auto& r : ui_->registros())
      if (r.tipo == Interaccion_Registro::Tipo::MsgBox && r.texto.rfind(texto_inicial, 0) == 0) ++n;
    return n;
  }
  int Errores() { return ui_->Cuenta(Interaccion_Registro::Tipo::Error); }

  CarpetaTemporal tmp_;
  AjustesMemoriaInstalados ajustes_;
  GrabadoraInstalada ui_;
  std::string datos_antes_, sep_antes_;
};

}  // namespace zv::prueba
