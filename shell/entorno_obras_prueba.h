#pragma once
// For the works-administration tests: in-memory settings, a scripted user,
// the shipped messages, a works folder and a per-user data folder in a
// temporary folder, and a trash that moves into that folder (so deleted
// works can be looked for).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/ajustes.h"
#include "core/carpetas.h"
#include "core/datos_generales.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/papelera_obra.h"
#include "core/tipos_elemento.h"
#include "listing/linea_rtf.h"
#include "tests/support/carpeta_temporal.h"

namespace zv::prueba {

class EntornoObras : public ::testing::Test {
 protected:
  EntornoObras() {
    datos_antes_ = CarpetaDatosUsuario();
    FijaCarpetaDatosUsuario(tmp_ / "usuario");
    std::filesystem::create_directories(Obras());
    std::filesystem::create_directories(tmp_ / "papelera");
    CargaMensajes();
    RellenaTiposExt();
    IniciaRtf(0);
    Datos = DatosGenerales{};
    UnidadesDefecto = 0;
    CarpetaObra.clear();
    papelera_antes_ = InstalaPapelera([this](const std::string& ruta) {
      if (!papelera_funciona_) return false;
      std::error_code ec;
      std::filesystem::rename(ruta, EnPapelera(std::filesystem::path(ruta).filename().string()),
                              ec);
      return !ec;
    });
  }
  ~EntornoObras() override {
    InstalaPapelera(papelera_antes_);
    FijaCarpetaDatosUsuario(datos_antes_);
  }

  std::string Obras() const { return tmp_ / "Obras"; }
  std::string Obra(const std::string& nombre) const { return Obras() + "/" + nombre; }
  std::string EnPapelera(const std::string& nombre) const {
    return tmp_ / "papelera" + "/" + nombre;
  }

  // A file written directly (fixtures), its folders made first.
  static void Escribe(const std::string& ruta, const std::string& bytes = {}) {
    std::filesystem::create_directories(std::filesystem::path(ruta).parent_path());
    std::ofstream(ruta, std::ios::binary) << bytes;
  }
  static std::string Lee(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  std::string CreaObra(const std::string& nombre) const {
    Escribe(Obra(nombre) + "/DESCR.~CE", "Proyecto: " + nombre + "\r\n");
    return Obra(nombre);
  }
  // Texts of the message boxes shown so far.
  std::vector<std::string> Cajas() {
    std::vector<std::string> r;
    for (const auto& x : ui_->registros()) r.push_back(x.texto);
    return r;
  }

  CarpetaTemporal tmp_;
  AjustesMemoriaInstalados ajustes_;
  GrabadoraInstalada ui_;
  bool papelera_funciona_ = true;

 private:
  std::string datos_antes_;
  FuncionPapelera papelera_antes_;
};

}  // namespace zv::prueba
