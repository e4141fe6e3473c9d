#pragma once
// The copy window: copies the selected work under a new name in the same
// works folder.
#include <optional>
#include <string>

#include "core/formulario.h"
#include "shell/obras_admin.h"

namespace zv {

class Copiar : public Formulario {
 public:
  Copiar(std::string carpeta_obras, std::string obra);
  // The name of the copy, once made.
  const std::optional<std::string>& Copia() const { return copia_; }

 private:
  void Si_Click();
  std::string carpeta_, obra_;
  std::optional<std::string> copia_;
};

// After the window has closed: with a copy made, rebuilds the works list and
// selects the copy. Returns its name.
std::optional<std::string> TrasCopiar(const Copiar& f, const VentanaObras& v);

}  // namespace zv
