#pragma once
// The language window: lists the language packs of the program folder's
// "lng" folder and stores the chosen one as the language setting.
#include <functional>
#include <string>
#include <vector>

#include "core/formulario.h"

namespace zv {

// The sub-folders of carpeta_lng that hold both "MsgZelva.txt" and
// "LngForms.txt" (a half pack would mix languages), sorted by name without
// regard to case. Empty when the folder cannot be read.
std::vector<std::string> IdiomasDisponibles(const std::string& carpeta_lng);

class FrmIdioma : public Formulario {
 public:
  FrmIdioma();
  // True when Accept stored a language.
  bool Elegido() const { return elegido_; }

 private:
  void Form_Load();
  void Acepta();
  bool elegido_ = false;
};

// What the main window does after the language window, given by it.
struct AccionesIdioma {
  std::function<void()> guarda_descripcion;  // the description box, before the window opens
  std::function<void()> seleccion_obra;      // the works list's selection handler
  std::function<void()> textos_ventana;      // the main window's own texts (CargaIdiomaForm)
};

// The whole language change of the main window: saves the description,
// shows the window through muestra_modal, and then, whatever the answer,
// reloads the messages and the element types, re-runs the work selection and
// applies the main window's texts.
void CambiaIdioma(const std::function<void()>& muestra_modal, const AccionesIdioma& a);

}  // namespace zv
