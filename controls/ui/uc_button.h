#pragma once
// The suite's drawn command button. It derives from QPushButton so dialogs'
// default-button handling reaches it, but it draws itself completely (14
// styles, 4 colour schemes) into a kept image and runs its own behaviour
// (MaquinaBoton): a double click is a click and a second press, never a
// second Click; Enter does nothing unless the button is the window's
// designated default button.
#include <QImage>
#include <QPushButton>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/boton_logica.h"
#include "controls/maquina_boton.h"

namespace zv {

class UCButton : public QPushButton {
  Q_OBJECT

 public:
  // nombre: the name the window gives the instance (its first caption).
  explicit UCButton(QWidget* parent = nullptr, const QString& nombre = {});
  ~UCButton() override;

  static constexpr const char* Version = "2.0.5";

  // Properties. Colours are stored OLE values (0x00BBGGRR or a system colour).
  std::uint32_t BackColor() const { return backColor_; }
  void SetBackColor(std::uint32_t c);
  std::uint32_t BackOver() const { return backOver_; }
  void SetBackOver(std::uint32_t c);
  std::uint32_t ForeColor() const { return foreColor_; }
  void SetForeColor(std::uint32_t c);
  std::uint32_t ForeOver() const { return foreOver_; }
  void SetForeOver(std::uint32_t c);
  std::uint32_t MaskColor() const { return maskColor_; }
  void SetMaskColor(std::uint32_t c);
  int ButtonType() const { return buttonType_; }
  void SetButtonType(int t);
  QString Caption() const { return caption_; }
  void SetCaption(const QString& c);
  bool Enabled() const { return m_.Enabled; }
  void SetEnabled(bool e);
  void SetFont(const QFont& f);
  void SetFontBold(bool v);
  void SetFontItalic(bool v);
  void SetFontUnderline(bool v);
  int FontSize() const;
  void SetFontSize(int puntos);
  QString FontName() const { return nombreFuente_; }
  void SetFontName(const QString& n);
  int ColorScheme() const { return colorScheme_; }
  void SetColorScheme(int s);
  bool ShowFocusRect() const { return showFocusRect_; }
  void SetShowFocusRect(bool v);
  int MousePointer() const { return mousePointer_; }
  void SetMousePointer(int p);
  // A custom pointer picture; the pointer becomes custom (99).
  void SetMouseIcon(const QImage& icono);
  bool HandPointer() const { return handPointer_; }
  void SetHandPointer(bool v);
  bool SoftBevel() const { return softBevel_; }
  void SetSoftBevel(bool v);
  const QImage& PictureNormal() const { return pictureNormal_; }
  void SetPictureNormal(const QImage& p);
  const QImage& PictureOver() const { return pictureOver_; }
  void SetPictureOver(const QImage& p);
  int PicturePosition() const { return picturePosition_; }
  void SetPicturePosition(int p);
  bool UseMaskColor() const { return useMaskColor_; }
  void SetUseMaskColor(bool v);
  bool UseGreyscale() const { return useGreyscale_; }
  void SetUseGreyscale(bool v);
  int SpecialEffect() const { return specialEffect_; }
  void SetSpecialEffect(int v);
  bool CheckBoxBehaviour() const { return m_.CheckBoxBehaviour; }
  void SetCheckBoxBehaviour(bool v);
  bool Value() const { return m_.Value; }
  void SetValue(bool v);

  // Suspends drawing until Refresh, so several changes draw once.
  void DisableRefresh();
  void Refresh();

  // Design mode: colour and style choices also set their companions
  // (BackOver, ForeOver, bold for style 5), as when the window is designed.
  void SetModoDiseno(bool v) { modoDiseno_ = v; }
  // The window's designated default button (Enter clicks it in a dialog).
  void SetBotonPorDefecto(bool v);
  // The window's cancel button: Escape anywhere in its window clicks it.
  void SetBotonCancelar(bool v);

  // Properties by name, as the window model sets them: integers and colours
  // in decimal or &H..& form, Booleans as -1/0 or True/False. False when the
  // name is unknown or the text is no value of that property.
  bool SetPropiedad(std::string_view nombre, std::string_view texto);
  std::optional<std::string> Propiedad(std::string_view nombre) const;

  // The design-time values of the instance, by their stored keys (BTYPE, TX,
  // ...); a missing key takes its default. No drawing happens while reading.
  void LeeBolsa(const std::map<std::string, std::string>& bolsa);
  std::vector<std::pair<std::string, std::string>> EscribeBolsa() const;

  // What the drawing works from, for tests and the window capture.
  const QImage& Imagen() const { return imagen_; }
  QSize sizeHint() const override;
  const ColoresBoton& Colores() const { return colores_; }
  Rect RectTexto() const { return rectTexto_; }
  bool RatonEncima() const { return m_.RatonEncima; }
  int UltimoEstado() const { return m_.UltimoEstado; }

 signals:
  void Click();
  void MouseDown(int& Button, int& Shift, float& X, float& Y);
  void MouseMove(int& Button, int& Shift, float& X, float& Y);
  void MouseUp(int& Button, int& Shift, float& X, float& Y);
  void KeyPress(int& KeyAscii);
  void KeyDown(int& KeyCode, int& Shift);
  void KeyUp(int& KeyCode, int& Shift);
  void MouseOver();
  void MouseOut();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool event(QEvent* e) override;

 private:
  void CalculaColores();
  void CalculaRectTexto();
  void TamanoImagen();
  void Redimensiona();
  void RegistraTecla();
  bool RatonDentro() const;
  QString TextoVisible() const;

  // Drawing of one state into imagen_.
  void Pinta(int estado);
  void DibujaArriba();
  void DibujaAbajo();
  void DibujaDesactivado();
  void TextoBoton(int modo);
  void EfectoTexto(const Rect& r);
  void TextoEn(const Rect& r, std::uint32_t c);
  void ImagenBoton(int modo);
  void EfectoImagen(int o, const QImage& pic);
  void PintaTransparente(int x, int y, int w, int h, const QImage& pic, long long relleno,
                         bool soloOscuro, bool gris, bool difumina);
  void Bisel(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, int k,
             bool soloExterior);
  void Esquinas(std::uint32_t c);
  void Foco();
  void Degradado(float paso, std::uint32_t base, bool proporcional, bool invertido);
  void MarcoEstilo4();
  std::uint32_t V(std::uint32_t c, int k) const { return VariaTono(c, k, false, softBevel_); }
  std::uint32_t P(std::uint32_t c, int k) const { return VariaTono(c, k, true, softBevel_); }

  MaquinaBoton m_;
  std::uint32_t backColor_ = 0, backOver_ = 0, foreColor_ = 0, foreOver_ = 0;
  std::uint32_t maskColor_ = 0xC0C0C0;
  int buttonType_ = 2;
  QString caption_;
  QString nombreFuente_;
  int colorScheme_ = 1;
  bool showFocusRect_ = true;
  int mousePointer_ = 0;
  bool handPointer_ = false;
  bool softBevel_ = false;
  QImage pictureNormal_, pictureOver_;
  int picturePosition_ = 0;
  bool useMaskColor_ = true;
  bool useGreyscale_ = false;
  int specialEffect_ = 0;
  bool modoDiseno_ = false;
  bool simbolo_ = false;

  // Run-time state.
  int ancho_ = 0;
  Rect rectFoco_, rectTexto_, rectTextoPulsado_;
  int anchoTexto_ = 0, altoTexto_ = 0;
  int imagenX_ = 0, imagenY_ = 0, anchoImagen_ = 0, altoImagen_ = 0;
  int ultimoModoTexto_ = 0;
  ColoresBoton colores_;
  QImage imagen_;
  int estadoPintado_ = 0;
  bool pintando_ = false;
  bool pulsadoEnBoton_ = false;
  bool trasDobleClick_ = false;
  bool fuera_ = true;
  QPoint ultimaPos_;
  int idAtajo_ = 0;
  int idCancelar_ = 0;
};

}  // namespace zv
