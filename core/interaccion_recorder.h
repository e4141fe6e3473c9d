#pragma once
// Scripted stand-in for the user, for tests: records every box shown and
// answers from a queue. With the queue empty it answers the first button of
// the box (Ok, Yes, Retry), which is what "press Enter" would do.
#include <deque>
#include <string>
#include <vector>

#include "core/interaccion.h"

namespace zv {

struct Interaccion_Registro {
  enum class Tipo { MsgBox, Error, Avisos };
  Tipo tipo = Tipo::MsgBox;
  std::string texto;   // message text; for Error the procedure name
  std::string titulo;
  Botones botones = Botones::Ok;
  Icono icono = Icono::Ninguno;
  int numero_error = 0;                 // Error only
  std::vector<std::string> avisos;      // Avisos only
  Boton respuesta = Boton::Ok;
};

class InteraccionGrabadora : public Interaccion {
 public:
  void Responde(Boton b) { respuestas_.push_back(b); }
  Boton MsgBox(const std::string& texto, Botones botones, Icono icono,
               const std::string& titulo) override;
  Boton MostrarError(const std::string& proc, const AppError& e) override;
  void Avisos(const std::vector<std::string>& avisos, const std::string& titulo) override;

  const std::vector<Interaccion_Registro>& registros() const { return registros_; }
  void Limpia() { registros_.clear(); respuestas_.clear(); }
  // Number of records of a kind.
  int Cuenta(Interaccion_Registro::Tipo t) const;

 private:
  Boton Siguiente(Boton por_defecto);
  std::deque<Boton> respuestas_;
  std::vector<Interaccion_Registro> registros_;
};

// Installs a recorder for the lifetime of the object (RAII), restoring the
// previous implementation afterwards.
class GrabadoraInstalada {
 public:
  GrabadoraInstalada() : prev_(InstalaInteraccion(&rec_)) {}
  ~GrabadoraInstalada() { InstalaInteraccion(prev_); }
  GrabadoraInstalada(const GrabadoraInstalada&) = delete;
  GrabadoraInstalada& operator=(const GrabadoraInstalada&) = delete;
  InteraccionGrabadora* operator->() { return &rec_; }
  InteraccionGrabadora& operator*() { return rec_; }

 private:
  InteraccionGrabadora rec_;
  Interaccion* prev_;
};

}  // namespace zv
