#pragma once
// The user interaction of the programs: Qt message boxes and the error
// window. A program installs it once, right after creating its
// QApplication: InstalaInteraccionQt("Zelvarin4") (Talmor: "RADIRO1").
//
// With ZEL_AUTO_ANSWER set in the environment (whole-program tests), no box
// is shown: each is written to standard error and answered with its first
// button; the error window answers "Salir".
#include <string>
#include <vector>

#include "core/interaccion.h"
#include "core/ui/error_frm.h"
#include "core/version.h"

namespace zv {

class InteraccionQt : public Interaccion {
 public:
  explicit InteraccionQt(std::string app_ajustes = "Zelvarin4",
                         VersionPrograma version = {VersionMayor, VersionMenor, VersionRevision});
  Boton MsgBox(const std::string& texto, Botones botones, Icono icono,
               const std::string& titulo) override;
  Boton MostrarError(const std::string& proc, const AppError& e) override;
  void Avisos(const std::vector<std::string>& avisos, const std::string& titulo) override;

 private:
  std::string app_ajustes_;
  VersionPrograma version_;
  bool automatico_;
};

// Installs one InteraccionQt for the rest of the program (a second call
// replaces the first).
void InstalaInteraccionQt(const std::string& app_ajustes = "Zelvarin4",
                          VersionPrograma version = {VersionMayor, VersionMenor,
                                                     VersionRevision});

// CR LF and lone CR as the line breaks Qt shows.
std::string SaltosDeLinea(const std::string& texto);

}  // namespace zv
