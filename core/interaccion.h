#pragma once
// What window logic and calculations may ask of the user, without Qt: the
// programs install a Qt implementation, tests a scripted recorder. Logic
// never includes a widget header; it calls UI().
#include <string>
#include <vector>

#include "core/app_error.h"

namespace zv {

enum class Boton { Ok, Cancel, Yes, No, Retry, Abort, Ignore };
enum class Botones { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Icono { Ninguno, Informacion, Exclamacion, Critico, Pregunta };

class Interaccion {
 public:
  virtual ~Interaccion() = default;
  // A message box. Texts may hold CR or CR LF line breaks.
  virtual Boton MsgBox(const std::string& texto, Botones botones, Icono icono,
                       const std::string& titulo) = 0;
  // The error window: answers Boton::Retry or Boton::Ok.
  virtual Boton MostrarError(const std::string& proc, const AppError& e) = 0;
  // The warnings box at the end of a calculation: every warning, in order.
  virtual void Avisos(const std::vector<std::string>& avisos, const std::string& titulo) = 0;
};

// The installed implementation. Without one, every call raises
// std::logic_error: a forgotten installation must never pass silently.
Interaccion& UI();
// Installs impl (not owned; nullptr removes it). Returns the previous one.
Interaccion* InstalaInteraccion(Interaccion* impl);

// The text of the warnings box: one blank, then each warning on a line of
// its own (CR LF), in order.
std::string TextoCajaAvisos(const std::vector<std::string>& avisos);

// Shorthands.
void Mensaje(const std::string& texto, const std::string& titulo = {},
             Icono icono = Icono::Informacion);
bool PreguntaSiNo(const std::string& texto, const std::string& titulo = {},
                  Icono icono = Icono::Pregunta);

}  // namespace zv
