#include "core/ajustes.h"

namespace zv {

namespace {
AjustesMemoria& PorDefecto() {
  static AjustesMemoria m;
  return m;
}
AlmacenAjustes* g_ajustes = nullptr;
}  // namespace

AlmacenAjustes& Ajustes() { return g_ajustes ? *g_ajustes : PorDefecto(); }

AlmacenAjustes* InstalaAjustes(AlmacenAjustes* impl) {
  AlmacenAjustes* prev = g_ajustes;
  g_ajustes = impl;
  return prev;
}

std::string GetSetting(const std::string& app, const std::string& seccion,
                       const std::string& clave, const std::string& por_defecto) {
  auto v = Ajustes().Lee(app, seccion, clave);
  return v ? *v : por_defecto;
}

bool SaveSetting(const std::string& app, const std::string& seccion, const std::string& clave,
                 const std::string& valor) {
  return Ajustes().Escribe(app, seccion, clave, valor);
}

bool DeleteSetting(const std::string& app, const std::string& seccion,
                   const std::string& clave) {
  return Ajustes().Borra(app, seccion, clave);
}

std::optional<std::string> AjustesMemoria::Lee(const std::string& app, const std::string& seccion,
                                               const std::string& clave) {
  auto it = valores_.find({app, seccion, clave});
  if (it == valores_.end()) return std::nullopt;
  return it->second;
}

bool AjustesMemoria::Escribe(const std::string& app, const std::string& seccion,
                             const std::string& clave, const std::string& valor) {
  valores_[{app, seccion, clave}] = valor;
  return true;
}

bool AjustesMemoria::Borra(const std::string& app, const std::string& seccion,
                           const std::string& clave) {
  valores_.erase({app, seccion, clave});
  return true;
}

}  // namespace zv
