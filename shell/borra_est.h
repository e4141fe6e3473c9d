#pragma once
// The delete window: after its question, the selected work's folder goes to
// the desktop's trash (from where the user can restore it).
#include <string>

#include "core/formulario.h"
#include "shell/obras_admin.h"

namespace zv {

class BorraEst : public Formulario {
 public:
  BorraEst(std::string carpeta_obras, std::string obra);
  bool Borrada() const { return borrada_; }

 private:
  void Si_Click();
  std::string carpeta_, obra_;
  bool borrada_ = false;
};

// After the window has closed: with the work trashed, rebuilds the works
// list (no work chosen). True when the work was deleted.
bool TrasBorraEst(const BorraEst& f, const VentanaObras& v);

}  // namespace zv
