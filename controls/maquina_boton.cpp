/*
 * Drives a drawn button from forwarded events. Each handler first raises the window's event, then
 * asks DibujaBoton for the pressed (2) or up (0) look. A completed click or space release reaches
 * Completa, which flips a toggle's Value before Click fires. UltimoBoton and UltimaTecla remember
 * the last press for the later release or click.
 */
#include "controls/maquina_boton.h"

namespace zv {

void MaquinaBoton::DibujaBoton(int estado, bool forzado) {
  // A set toggle is forced to 2 before the change check, so releasing it still draws pressed.
  if (CheckBoxBehaviour && Value) estado = 2;  // a set toggle always looks pressed
  if (!forzado && Caption == UltimoTexto && estado == UltimoEstado) return;
  if (AltoBoton == 0 || !Mostrado) return;
  UltimoEstado = estado;
  UltimoTexto = Caption;
  if (Pinta) Pinta(estado);
}

void MaquinaBoton::PulsaRaton(int button, int shift, float x, float y) {
  if (MouseDown) MouseDown(button, shift, x, y);
  // Recorded after MouseDown, because the handler gets the local button by reference; turning it
  // into 2 there skips the pressed look and any later Click.
  UltimoBoton = button;
  if (button != kBotonDerecho) DibujaBoton(2, false);
}

void MaquinaBoton::SueltaRaton(int button, int shift, float x, float y, bool clickVentana) {
  if (MouseUp) MouseUp(button, shift, x, y);
  if (button != kBotonDerecho) DibujaBoton(0, false);
  if (clickVentana) ClickVentana();
  CompruebaHover();
}

void MaquinaBoton::MueveRaton(int button, int shift, float x, float y) {
  if (MouseMove) MouseMove(button, shift, x, y);
  if (button < 2) {
    const bool dentro = RatonDentro ? RatonDentro() : false;
    if (!dentro) {
      DibujaBoton(0, false);
    } else if (button == 0 && !RatonEncima) {
      TemporizadorActivo = true;
      RatonEncima = true;
      RedibujaArriba();
      if (MouseOver) MouseOver();
    } else if (button == kBotonIzquierdo) {
      RatonEncima = true;
      DibujaBoton(2, false);
      RatonEncima = false;
    }
  }
  CompruebaHover();
}

void MaquinaBoton::CompruebaHover() {
  if (!TemporizadorActivo) return;
  if (RatonDentro && RatonDentro()) return;
  TemporizadorActivo = false;
  RatonEncima = false;
  RedibujaArriba();
  if (MouseOut) MouseOut();
}

void MaquinaBoton::Completa() {
  if (CheckBoxBehaviour) Value = !Value;
  DibujaBoton(0, false);
  if (MuestraYa) MuestraYa();
  if (Click) Click();
}

void MaquinaBoton::ClickVentana() {
  if (UltimoBoton == kBotonIzquierdo && Enabled) Completa();
}

void MaquinaBoton::DobleClickVentana() {
  if (UltimoBoton != kBotonIzquierdo) return;
  PulsaRaton(kBotonIzquierdo, 0, 0.0f, 0.0f);
  if (CapturaRaton) CapturaRaton();
}

void MaquinaBoton::TeclaAccesoPulsada() {
  UltimoBoton = kBotonIzquierdo;
  ClickVentana();
}

void MaquinaBoton::PulsaTecla(int keyCode, int shift) {
  if (KeyDown) KeyDown(keyCode, shift);
  UltimaTecla = keyCode;
  switch (keyCode) {
    case kTeclaEspacio: DibujaBoton(2, false); break;
    case 37:
    case 38:
      if (MueveFoco) MueveFoco(true);
      break;
    case 39:
    case 40:
      if (MueveFoco) MueveFoco(false);
      break;
    default: break;
  }
}

void MaquinaBoton::SueltaTecla(int keyCode, int shift) {
  if (KeyUp) KeyUp(keyCode, shift);
  // Only a space release right after a space press completes, and a KeyDown that zeroes keyCode
  // leaves UltimaTecla at 0 and cancels it.
  if (UltimaTecla == kTeclaEspacio && keyCode == kTeclaEspacio) Completa();
}

void MaquinaBoton::Caracter(int keyAscii) {
  if (KeyPress) KeyPress(keyAscii);
}

void MaquinaBoton::GanaFoco() {
  TieneFoco = true;
  RedibujaComoAntes();
}

void MaquinaBoton::PierdeFoco() {
  TieneFoco = false;
  RedibujaComoAntes();
}

}  // namespace zv
