#pragma once
// The per-user settings store on Linux: one INI file per application
// ("Zelvarin4.ini", "RADIRO1.ini") in $XDG_CONFIG_HOME/zelvarin (or the
// folder named by ZEL_CONFIG_DIR, which tests point at a temporary folder).
// Another program may change a value while this one runs (the works finder
// writes "Obra"/"Directorio" while the main program waits), so every read
// looks at the file again.
#include <string>

#include "core/ajustes.h"

namespace zv {

class AjustesIni : public AlmacenAjustes {
 public:
  // carpeta empty: ZEL_CONFIG_DIR, else $XDG_CONFIG_HOME/zelvarin.
  explicit AjustesIni(std::string carpeta = {});
  std::optional<std::string> Lee(const std::string& app, const std::string& seccion,
                                 const std::string& clave) override;
  bool Escribe(const std::string& app, const std::string& seccion, const std::string& clave,
               const std::string& valor) override;
  bool Borra(const std::string& app, const std::string& seccion,
             const std::string& clave) override;
  const std::string& Carpeta() const { return carpeta_; }

 private:
  std::string carpeta_;
};

// The folder AjustesIni uses by default.
std::string CarpetaAjustesPorDefecto();

// Installs one AjustesIni for the rest of the program (idempotent).
void InstalaAjustesIni();

}  // namespace zv
