#pragma once
// The new-work window: name, unit system, concrete code edition, folder icon
// and the five description fields. Accepting creates the work folder with
// its description and description listing; only then do the unit system
// and the edition become the program's (SistemaUnidades, UnidadesDefecto,
// EHE), so a cancelled window leaves the open work as it was.
#include <cstdint>
#include <optional>
#include <string>

#include "core/formulario.h"
#include "shell/obras_admin.h"

namespace zv {

class NuevaEst : public Formulario {
 public:
  explicit NuevaEst(std::string carpeta_obras);

  // The name of the work created, once Accept has created it.
  const std::optional<std::string>& Creada() const { return creada_; }
  std::int16_t Sistema() const { return sistema_; }
  std::int16_t Edicion() const { return ehe_; }

 private:
  void Form_Load();
  void Si_Click();

  std::string carpeta_;
  std::optional<std::string> creada_;
  std::int16_t sistema_ = 0;
  std::int16_t ehe_ = 2008;
};

// After the window has closed: with a work created, rebuilds the main
// window's works list and selects the new work (which opens it with the
// default building data), then puts back the unit system and edition chosen
// in the window, which those defaults would otherwise overwrite. Returns
// the new work's name; the caller then raises ObraNueva and opens the
// building-data window.
std::optional<std::string> TrasNuevaEst(const NuevaEst& f, const VentanaObras& v);

}  // namespace zv
