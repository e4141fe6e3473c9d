#pragma once
// Drawing of the province maps of the pickers: the picture the user sees,
// and its twin in which each province that lies wholly in one zone is
// painted in that zone's flat colour (and nothing else is), so that the
// colour under a click names the zone.
#include <QImage>
#include <QLabel>
#include <functional>
#include <vector>

#include "building/mapa_zonas.h"

namespace zv {

// The twin: white ground, zoned provinces in their exact colours, no
// smoothing and no outlines.
QImage DibujaGemelo(const std::vector<ProvinciaMapa>& p, TipoMapa t, int ancho, int alto);
// The visible map: provinces filled by colorDe (an invalid colour: light
// grey), outlines, and the Canary Islands' inset frame.
QImage DibujaMapa(const std::vector<ProvinciaMapa>& p,
                  const std::function<QColor(const ProvinciaMapa&)>& colorDe, int ancho,
                  int alto);
// The classic colour value under a point of the twin; kSinZona outside it.
std::uint32_t ColorEn(const QImage& gemelo, int x, int y);

// A picture that reports where it was pressed.
class ImagenPulsable : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void pulsada(QPoint p);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

}  // namespace zv
