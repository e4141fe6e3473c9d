#pragma once
// The per-user settings store, addressed by application, section and key
// ("Zelvarin4"/"Preferencias"/"Lenguaje"). Core reaches it through this
// interface; the programs install the platform implementation, tests an
// in-memory one.
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace zv {

class AlmacenAjustes {
 public:
  virtual ~AlmacenAjustes() = default;
  virtual std::optional<std::string> Lee(const std::string& app, const std::string& seccion,
                                         const std::string& clave) = 0;
  // False when the value could not be stored.
  virtual bool Escribe(const std::string& app, const std::string& seccion,
                       const std::string& clave, const std::string& valor) = 0;
  virtual bool Borra(const std::string& app, const std::string& seccion,
                     const std::string& clave) = 0;
};

// Installed store (not owned). Without one, an in-memory store is used.
AlmacenAjustes& Ajustes();
AlmacenAjustes* InstalaAjustes(AlmacenAjustes* impl);

std::string GetSetting(const std::string& app, const std::string& seccion,
                       const std::string& clave, const std::string& por_defecto = {});
bool SaveSetting(const std::string& app, const std::string& seccion, const std::string& clave,
                 const std::string& valor);
bool DeleteSetting(const std::string& app, const std::string& seccion, const std::string& clave);

class AjustesMemoria : public AlmacenAjustes {
 public:
  std::optional<std::string> Lee(const std::string& app, const std::string& seccion,
                                 const std::string& clave) override;
  bool Escribe(const std::string& app, const std::string& seccion, const std::string& clave,
               const std::string& valor) override;
  bool Borra(const std::string& app, const std::string& seccion,
             const std::string& clave) override;
  void Limpia() { valores_.clear(); }

 private:
  std::map<std::tuple<std::string, std::string, std::string>, std::string> valores_;
};

// Installs a fresh in-memory store for the lifetime of the object.
class AjustesMemoriaInstalados {
 public:
  AjustesMemoriaInstalados() : prev_(InstalaAjustes(&mem_)) {}
  ~AjustesMemoriaInstalados() { InstalaAjustes(prev_); }
  AjustesMemoriaInstalados(const AjustesMemoriaInstalados&) = delete;
  AjustesMemoriaInstalados& operator=(const AjustesMemoriaInstalados&) = delete;
  AjustesMemoria& operator*() { return mem_; }

 private:
  AjustesMemoria mem_;
  AlmacenAjustes* prev_;
};

}  // namespace zv
