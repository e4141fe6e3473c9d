#include "foundations/plano_zapatas.h"

#include <cstdint>

#include "controls/formas_dibujo.h"
#include "foundations/colores_cimentacion.h"

namespace zv::zapata {

namespace {

using cimentacion::kNegro;
using cimentacion::kGrisHormigon;
using cimentacion::kPilar;
constexpr std::uint32_t kViga = 0x808080;
constexpr std::uint32_t kAzul = 0xFF0000;  // 0x00BBGGRR

// A dimension line: the line, its two extension lines and its two ticks.
struct Cota {
  int x1, y1, x2, y2;
};
void FijaCota(Formulario& f, int primera, Cota c, bool horizontal) {
  const int e = 120, t = 50;
  FijaLinea(f("LnCota", primera), c.x1, c.y1, c.x2, c.y2);
  if (horizontal) {
    FijaLinea(f("LnCota", primera + 1), c.x1, c.y1 - e, c.x1, c.y1 + e);
    FijaLinea(f("LnCota", primera + 2), c.x2, c.y2 - e, c.x2, c.y2 + e);
  } else {
    FijaLinea(f("LnCota", primera + 1), c.x1 - e, c.y1, c.x1 + e, c.y1);
    FijaLinea(f("LnCota", primera + 2), c.x2 - e, c.y2, c.x2 + e, c.y2);
  }
  FijaLinea(f("LnCota", primera + 3), c.x1 - t, c.y1 + t, c.x1 + t, c.y1 - t);
  FijaLinea(f("LnCota", primera + 4), c.x2 - t, c.y2 + t, c.x2 + t, c.y2 - t);
}

// Column axes: corner, fourth, edge, centred.
constexpr int kEjeIzq = 1635, kEjeDer = 5325, kEjeArriba = 1035, kEjeAbajo = 4625;

}  // namespace

const std::array<Contorno, 4>& ContornosDiseno() {
  static const std::array<Contorno, 4> c{{
      {1500, 1050, 900, 1050},   // corner
      {4800, 1050, 900, 1050},   // fourth
      {1500, 1050, 4100, 1050},  // edge
      {4800, 1050, 4100, 1050},  // centred
  }};
  return c;
}

std::optional<Contorno> ContornoZapata(const Contorno& d, PesosContorno p, double x, double y) {
  if (!(x > 0) || !(y > 0)) return std::nullopt;
  const double r = x / y;
  const int s = r >= 1.05 ? 70 : r <= 0.95 ? -70 : 0;
  return Contorno{d.left - p.a * s, d.width + (p.a + p.b) * s, d.top + p.c * s,
                  d.height - (p.c + p.d) * s};
}

std::optional<LadosContorno> LadosDeCaja(int i) {
  switch (i) {
    case 0:
    case 1:
      return LadosContorno{0, 1, 3, {1, 1, 1, 1}};
    case 2:
    case 3:
      return LadosContorno{2, 3, 2, {0, 2, 1, 1}};
    case 4:
    case 5:
      return LadosContorno{4, 5, 0, {0, 2, 0, 2}};
    default:
      return std::nullopt;
  }
}

void DeclaraPlanoZapatas(Formulario& f, const std::string& lienzo) {
  const auto& d = ContornosDiseno();
  for (int k = 0; k < 4; ++k)
    CreaForma(f, "ShZap", k, lienzo, d[k].left, d[k].top, d[k].width, d[k].height, kNegro,
              kGrisHormigon);
  // The beams, then the columns over them.
  const Contorno vigas[8] = {
      {kEjeIzq + 135, kEjeDer - kEjeIzq - 270, kEjeArriba - 60, 120},   // corner - fourth (X)
      {kEjeIzq - 60, 120, kEjeArriba + 135, kEjeAbajo - kEjeArriba - 270},  // corner - edge (Y)
      {kEjeIzq + 135, kEjeDer - kEjeIzq - 270, kEjeAbajo - 60, 120},   // edge - centred (X)
      {kEjeDer - 60, 120, kEjeArriba + 135, kEjeAbajo - kEjeArriba - 270},  // fourth - centred
      {kEjeDer + 135, 600, kEjeArriba - 60, 120},  // beyond the fourth
      {kEjeDer + 135, 600, kEjeAbajo - 60, 120},   // beyond the centred
      {kEjeIzq - 60, 120, kEjeAbajo + 135, 590},   // below the edge
      {kEjeDer - 60, 120, kEjeAbajo + 135, 590},   // below the centred
  };
  for (int k = 0; k < 8; ++k)
    CreaForma(f, "ShVigCen", k, lienzo, vigas[k].left, vigas[k].top, vigas[k].width,
              vigas[k].height, kViga, kViga);
  // The corner column at the footing's corner, the fourth at its top edge,
  // the edge column at its left edge, the centred one in its middle.
  const int esquinas[4][2] = {{1500, 900}, {5190, 900}, {1500, 4490}, {5190, 4490}};
  for (int k = 0; k < 4; ++k)
    CreaForma(f, "Shpi", k, lienzo, esquinas[k][0], esquinas[k][1], 270, 270, kPilar, kPilar);
  for (int k = 0; k <= 9; ++k) CreaLinea(f, "LnCota", k, lienzo, 0, 0, 0, 0, kAzul).FijaVisible(false);
  // The axis sign: x to the right, y upwards.
  CreaLinea(f, "LnEje", 0, lienzo, 120, 6700, 600, 6700, kNegro);
  CreaLinea(f, "LnEje", 1, lienzo, 120, 6700, 120, 6220, kNegro);
  f.CreaRotulo("LbEje", 0, lienzo, "x", 650, 6580, 200);
  f.CreaRotulo("LbEje", 1, lienzo, "y", 180, 6080, 200);
  SituaCotasPlano(f, 1);
}

void SituaCotasPlano(Formulario& f, int posicion) {
  if (posicion == 2) {
    FijaCota(f, 0, {kEjeIzq, 420, kEjeDer, 420}, true);
    FijaCota(f, 5, {250, kEjeArriba, 250, kEjeAbajo}, false);
    if (f.Existe("TxDist", 0)) f("TxDist", 0).FijaGeometria(3180, 90, 600, 285);
    if (f.Existe("LbDist", 0)) f("LbDist", 0).FijaGeometria(3820, 120, 400, 240);
  } else if (posicion == 1) {
    FijaCota(f, 0, {kEjeIzq, 6550, kEjeDer, 6550}, true);
    if (f.Existe("TxDist", 0)) f("TxDist", 0).FijaGeometria(3180, 6230, 600, 285);
    if (f.Existe("LbDist", 0)) f("LbDist", 0).FijaGeometria(3820, 6260, 400, 240);
  }
}

}  // namespace zv::zapata
