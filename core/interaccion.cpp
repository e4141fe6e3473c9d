#include "core/interaccion.h"

#include <stdexcept>

namespace zv {

namespace {
Interaccion* g_ui = nullptr;
}

Interaccion& UI() {
  if (!g_ui) throw std::logic_error("no user interaction installed");
  return *g_ui;
}

Interaccion* InstalaInteraccion(Interaccion* impl) {
  Interaccion* prev = g_ui;
  g_ui = impl;
  return prev;
}

void Mensaje(const std::string& texto, const std::string& titulo, Icono icono) {
  UI().MsgBox(texto, Botones::Ok, icono, titulo);
}

bool PreguntaSiNo(const std::string& texto, const std::string& titulo, Icono icono) {
  return UI().MsgBox(texto, Botones::YesNo, icono, titulo) == Boton::Yes;
}

std::string TextoCajaAvisos(const std::vector<std::string>& avisos) {
  std::string texto = " ";
  for (const auto& a : avisos) texto += "\r\n" + a;
  return texto;
}

}  // namespace zv
