#pragma once
// Test helpers: a temporary folder tree that removes itself, and small
// builders for works (a folder with a description file).
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/ajustes.h"
#include "core/carpetas.h"
#include "core/interaccion_recorder.h"
#include "works_finder/carpetas_usuario.h"

namespace zv::prueba {

class ArbolTemporal {
 public:
  ArbolTemporal() {
    std::random_device rd;
    raiz_ = std::filesystem::temp_directory_path() /
            ("vezari_prueba_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(raiz_);
    raiz_ = std::filesystem::canonical(raiz_);
  }
  ~ArbolTemporal() {
    std::error_code ec;
    std::filesystem::remove_all(raiz_, ec);
  }
  ArbolTemporal(const ArbolTemporal&) = delete;
  ArbolTemporal& operator=(const ArbolTemporal&) = delete;

  std::string operator/(const std::string& rel) const { return (raiz_ / rel).string(); }
  std::string Raiz() const { return raiz_.string(); }

  std::string Carpeta(const std::string& rel) const {
    std::filesystem::create_directories(raiz_ / rel);
    return (raiz_ / rel).string();
  }
  std::string Archivo(const std::string& rel, const std::string& contenido = "x\r\n") const {
    std::filesystem::create_directories((raiz_ / rel).parent_path());
    std::ofstream(raiz_ / rel, std::ios::binary) << contenido;
    return (raiz_ / rel).string();
  }
  // A work: the folder with its description file (name in the given case).
  std::string Obra(const std::string& rel, const std::string& marcador = "descr.~ce") const {
    Archivo(rel + "/" + marcador, "Obra " + rel + "\r\n");
    return (raiz_ / rel).string();
  }

 private:
  std::filesystem::path raiz_;
};

// The user's folders of a test home: <raiz>/home with Documents and Desktop.
inline CarpetasUsuario CarpetasDePrueba(const ArbolTemporal& t) {
  CarpetasUsuario c;
  c.inicio = t.Carpeta("home");
  c.documentos = t.Carpeta("home/Documents");
  c.escritorio = t.Carpeta("home/Desktop");
  c.estandar = {c.inicio, c.documentos, c.escritorio, "/"};
  return c;
}

// Installs a user-folder lookup for the lifetime of the object.
class CarpetasInstaladas {
 public:
  explicit CarpetasInstaladas(CarpetasUsuario c)
      : prev_(InstalaLectorCarpetas([c] { return c; })) {}
  ~CarpetasInstaladas() { InstalaLectorCarpetas(prev_); }

 private:
  LectorCarpetasUsuario prev_;
};

// Points the program folder somewhere else for the lifetime of the object.
class ProgramaEn {
 public:
  explicit ProgramaEn(std::string carpeta) : prev_(CarpetaPrograma()) {
    FijaCarpetaPrograma(std::move(carpeta));
  }
  ~ProgramaEn() { FijaCarpetaPrograma(prev_); }

 private:
  std::string prev_;
};

// A test account: the shipped Spanish texts, a home with Documents and
// Desktop, in-memory settings and a scripted user.
struct Cuenta {
  ArbolTemporal t;
  CarpetasUsuario c = CarpetasDePrueba(t);
  CarpetasInstaladas carpetas{c};
  ProgramaEn programa{std::string(ZEL_SOURCE_DIR) + "/data"};
  AjustesMemoriaInstalados ajustes;
  GrabadoraInstalada usuario;
};

}  // namespace zv::prueba
