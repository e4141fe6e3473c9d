#pragma once
// Message boxes of the works finder through Qt, for the program; tests
// install the scripted recorder instead.
#include "core/interaccion.h"

class QWidget;

namespace zv {

class InteraccionQt : public Interaccion {
 public:
  explicit InteraccionQt(QWidget* dueno = nullptr) : dueno_(dueno) {}
  void FijaDueno(QWidget* dueno) { dueno_ = dueno; }
  Boton MsgBox(const std::string& texto, Botones botones, Icono icono,
               const std::string& titulo) override;
  Boton MostrarError(const std::string& proc, const AppError& e) override;
  void Avisos(const std::vector<std::string>& avisos, const std::string& titulo) override;

 private:
  QWidget* dueno_;
};

}  // namespace zv
