#pragma once
// The suite's drawn group frame: a container drawn entirely by itself (13
// border styles, 3 colour schemes, 5 reliefs). Style 12 is a floating panel
// that the user drags about inside its window. Disabling the frame disables
// the controls placed on it.
#include <QImage>
#include <QWidget>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/boton_logica.h"

namespace zv {

class UCframe : public QWidget {
  Q_OBJECT

 public:
  explicit UCframe(QWidget* parent = nullptr, const QString& nombre = {});

  std::uint32_t BackColor() const { return backColor_; }
  void SetBackColor(std::uint32_t c);
  int ColorStyle() const { return colorStyle_; }
  void SetColorStyle(int v);
  std::uint32_t BorderCol2() const { return borderCol2_; }
  void SetBorderCol2(std::uint32_t c);
  std::uint32_t BorderCol1() const { return borderCol1_; }
  void SetBorderCol1(std::uint32_t c);
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int v);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int v);
  QString Caption() const { return caption_; }
  void SetCaption(const QString& c);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  // The caption's font; the controls placed inside keep their own.
  const QFont& Font() const { return fuente_; }
  void SetFont(const QFont& f);
  std::uint32_t ForeColor() const { return foreColor_; }
  void SetForeColor(std::uint32_t c);
  int MousePointer() const { return mousePointer_; }
  void SetMousePointer(int p);
  void SetMouseIcon(const QImage& icono);
  int BorderRelief() const { return borderRelief_; }
  void SetBorderRelief(int v);
  int Rounded() const { return rounded_; }
  void SetRounded(int v);

  bool SetPropiedad(std::string_view nombre, std::string_view texto);
  std::optional<std::string> Propiedad(std::string_view nombre) const;
  // The design-time values by their stored keys; a missing key takes its
  // default. Ends with one redraw.
  void LeeBolsa(const std::map<std::string, std::string>& bolsa);
  std::vector<std::pair<std::string, std::string>> EscribeBolsa() const;

  const QImage& Imagen() const { return imagen_; }
  bool Arrastrando() const { return arrastrando_; }

  // Draws the whole frame into its kept image.
  void DibujaMarco();

 signals:
  void Click();
  void DblClick();
  void MouseDown(int& Button, int& Shift, float& X, float& Y);
  void MouseMove(int& Button, int& Shift, float& X, float& Y);
  void MouseUp(int& Button, int& Shift, float& X, float& Y);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void DibujaBorde(const Rect& r, int ancho, int relieve, std::uint32_t luz, std::uint32_t oscuro,
                   std::uint32_t f1);
  void DibujaRelieve(const Rect& r, std::uint32_t a, std::uint32_t b);
  bool DesdeHijo(const QPoint& p) const;

  std::uint32_t backColor_, borderCol1_, borderCol2_, foreColor_;
  int colorStyle_ = 2;
  int borderStyle_ = 8;
  int borderWidth_ = 1;
  QString caption_;
  bool enabled_ = true;
  QString nombreFuente_ = "Arial";
  QFont fuente_;
  int mousePointer_ = 0;
  int borderRelief_ = 0;
  int rounded_ = 0;

  QImage imagen_;
  bool arrastrando_ = false;
  bool pulsado_ = false;
  QPointF puntoPulsado_;
  bool cargando_ = false;
};

}  // namespace zv
