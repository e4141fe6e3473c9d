#pragma once
// The drawn button's behaviour under mouse, keyboard, focus and hover,
// without any widget: the widget forwards its events here and paints when
// asked. Event arguments are passed by reference, so a window handler can
// change what the button does with a press (set KeyCode to 0 in KeyDown to
// cancel a space press, change Button in MouseDown).
#include <functional>
#include <string>

namespace zv {

// Mouse buttons and key codes as the windows' handlers know them.
inline constexpr int kBotonIzquierdo = 1;
inline constexpr int kBotonDerecho = 2;
inline constexpr int kBotonCentral = 4;
inline constexpr int kTeclaEspacio = 32;

class MaquinaBoton {
 public:
  // Events raised to the window.
  std::function<void()> Click, MouseOver, MouseOut;
  std::function<void(int& button, int& shift, float& x, float& y)> MouseDown, MouseMove, MouseUp;
  std::function<void(int& keyCode, int& shift)> KeyDown, KeyUp;
  std::function<void(int& keyAscii)> KeyPress;

  // What the machine needs of its widget.
  std::function<void(int estado)> Pinta;        // draws the whole look of that state
  std::function<bool()> RatonDentro;            // the pointer is over the button's shape
  std::function<void(bool atras)> MueveFoco;    // Tab / Shift+Tab
  std::function<void()> MuestraYa;              // shows the image at once
  std::function<void()> CapturaRaton;           // the release reaches the button

  // State the windows and the drawing read.
  bool Enabled = true;
  bool CheckBoxBehaviour = false;
  bool Value = false;
  bool Mostrado = false;
  bool RatonEncima = false;
  bool TieneFoco = false;
  int AltoBoton = 0;
  std::string Caption;
  int UltimoBoton = 0;
  int UltimaTecla = 0;
  int UltimoEstado = 0;
  std::string UltimoTexto;
  bool TemporizadorActivo = false;  // the hover watch runs while the pointer is over it

  // The redraw request: draws unless nothing changed, the button has no
  // height or drawing is suspended.
  void DibujaBoton(int estado, bool forzado);
  void RedibujaArriba() { DibujaBoton(0, true); }
  void RedibujaComoAntes() { DibujaBoton(UltimoEstado, true); }

  void PulsaRaton(int button, int shift, float x, float y);
  // clickVentana: the release completes a click on the button (the press
  // was on it, the release lands on it, and it is no double click's second
  // press), so the window reports a click.
  void SueltaRaton(int button, int shift, float x, float y, bool clickVentana);
  void MueveRaton(int button, int shift, float x, float y);
  // The hover watch: whenever the pointer may have left (leave event, any
  // move or release), as the periodic timer would find it.
  void CompruebaHover();
  void ClickVentana();
  void DobleClickVentana();
  // The access key, or the host's default or cancel key for this button.
  void TeclaAccesoPulsada();
  void PulsaTecla(int keyCode, int shift);
  void SueltaTecla(int keyCode, int shift);
  void Caracter(int keyAscii);
  void GanaFoco();
  void PierdeFoco();

 private:
  void Completa();
};

}  // namespace zv
