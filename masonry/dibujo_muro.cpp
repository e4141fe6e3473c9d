#include "masonry/dibujo_muro.h"

#include <string>

#include "controls/formas_dibujo.h"

namespace zv {

namespace {

// Classic RGB, red in the lowest byte.
constexpr std::uint32_t kLadrillo = 0x80B0E0;  // masonry
constexpr std::uint32_t kForjado = 0xA0A0A0;   // floor slab
constexpr std::uint32_t kCota = 0x800000;      // dimension lines
constexpr int kMedioTic = 35;
constexpr int kAltoCaja = 285;

// A dimension line with a slanted tick at each end (ticks named nombre + "T",
// indexes 2k and 2k + 1).
void CreaCota(Formulario& f, const std::string& lienzo, const std::string& nombre, int k, int x1,
              int y1, int x2, int y2) {
  CreaLinea(f, nombre, k, lienzo, x1, y1, x2, y2, kCota);
  const int ex[2] = {x1, x2}, ey[2] = {y1, y2};
  for (int e = 0; e < 2; ++e)
    CreaLinea(f, nombre + "T", 2 * k + e, lienzo, ex[e] - kMedioTic, ey[e] + kMedioTic,
              ex[e] + kMedioTic, ey[e] - kMedioTic, kCota);
}
void MueveCota(Formulario& f, const std::string& nombre, int k, int x1, int y1, int x2, int y2,
               bool visible) {
  FijaLinea(f(nombre, k), x1, y1, x2, y2);
  f(nombre, k).FijaVisible(visible);
  const int ex[2] = {x1, x2}, ey[2] = {y1, y2};
  for (int e = 0; e < 2; ++e) {
    Control& t = f(nombre + "T", 2 * k + e);
    FijaLinea(t, ex[e] - kMedioTic, ey[e] + kMedioTic, ex[e] + kMedioTic, ey[e] - kMedioTic);
    t.FijaVisible(visible);
  }
}
void CentraCaja(Formulario& f, int i, int y) {
  Control& c = f("txtCota", i);
  c.FijaGeometria(c.Left(), y - kAltoCaja / 2, c.Width(), c.Height());
}

}  // namespace

void DeclaraPlantaMuro(Formulario& f) {
  f.CreaEn("LienzoFormas", "PlantaDib", -1, "PctPlanta", {0, 0, 2600, 2200});
  const std::string l = "PlantaDib";
  CreaForma(f, "Shape1", -1, l, 1000, kPlantaHuecoS, 200, kPlantaHuecoI - kPlantaHuecoS, 0,
            kLadrillo);
  CreaLinea(f, "LineSupArr", -1, l, 700, kPlantaArrS, 1500, kPlantaArrS).FijaProp("BorderWidth", "3");
  CreaLinea(f, "LineInfArr", -1, l, 700, kPlantaArrI, 1500, kPlantaArrI).FijaProp("BorderWidth", "3");
  CreaLinea(f, "LineSup", -1, l, 950, kPlantaHuecoS, 1250, kPlantaHuecoS);
  CreaLinea(f, "LineInf", -1, l, 950, kPlantaHuecoI, 1250, kPlantaHuecoI);
  // 0 lower opening, 1 pier, 2 upper opening (the indexes of their boxes).
  const int x = kPlantaCotaHuecos;
  CreaCota(f, l, "LnCotPl", 0, x, kPlantaHuecoI, x, kPlantaArrI);
  CreaCota(f, l, "LnCotPl", 1, x, kPlantaHuecoS, x, kPlantaHuecoI);
  CreaCota(f, l, "LnCotPl", 2, x, kPlantaArrS, x, kPlantaHuecoS);
  CreaCota(f, l, "LnCotPl", 3, kPlantaCotaCarga, 0, kPlantaCotaCarga, 0);
  f("LnCotPl", 3).FijaProp("BorderStyle", "2");
  CreaCota(f, l, "LnCotPl", 4, kPlantaCotaArr, kPlantaArrS, kPlantaCotaArr, kPlantaArrI);
}

// Node details: the slab between y 700 and 1000, the wall checked below it
// (x 400 to 760), the wall above set back by the offset from the outer face.
void DeclaraNudoMuro(Formulario& f, int n) {
  const std::string l = "NudoDib(" + std::to_string(n) + ")";
  f.CreaEn("LienzoFormas", "NudoDib", n, "PctSeccMuro(" + std::to_string(n) + ")", {0, 0, 2700, 1500});
  const bool inferior = n >= 2, interior = n == 1 || n == 3;
  const int k = 10 * n;  // shape and line indexes of this node
  CreaForma(f, "ShNudo", k, l, 400, 1000, 360, 500, 0, kLadrillo);
  // An edge floor of the top storey bears a on the wall; elsewhere the slab
  // covers the wall's full thickness, and an interior one runs on.
  const int losa0 = interior ? 100 : inferior ? 400 : 520;
  CreaForma(f, "ShNudo", k + 1, l, losa0, 700, 1300 - losa0, 300, 0, kForjado);
  if (inferior) CreaForma(f, "ShNudo", k + 2, l, 480, 0, 280, 700, 0, kLadrillo);
  // Floor depth and wall thickness, at the heights of their boxes.
  CreaCota(f, l, "LnCotNudo", k, 1380, 700, 1380, 1000);
  CreaCota(f, l, "LnCotNudo", k + 1, 400, 1232, 760, 1232);
  if (!inferior) {
    if (!interior) {
      CreaCota(f, l, "LnCotNudo", k + 2, 520, 572, 760, 572);
      CreaLinea(f, "LnRefNudo", k, l, 520, 540, 520, 700, kCota);
    }
  } else {
    CreaCota(f, l, "LnCotNudo", k + 2, 480, 242, 760, 242);
    CreaCota(f, l, "LnCotNudo", k + 3, 400, 572, 480, 572);
    CreaLinea(f, "LnRefNudo", k, l, 400, 540, 400, 700, kCota);
  }
}

// Span pictures: one span for an edge wall, two meeting on an interior wall.
void DeclaraTramosMuro(Formulario& f, int i) {
  const std::string l = "CotasDib(" + std::to_string(i) + ")";
  f.CreaEn("LienzoFormas", "CotasDib", i, "PctCotas(" + std::to_string(i) + ")", {0, 0, 1600, 500});
  if (i == 0) {
    CreaCota(f, l, "LnCotLuz", 0, 60, 400, 1540, 400);
  } else {
    CreaCota(f, l, "LnCotLuz", 1, 60, 400, 800, 400);
    CreaCota(f, l, "LnCotLuz", 2, 800, 400, 1540, 400);
  }
  const int xs[3] = {60, 800, 1540};
  for (int k = 0; k < 3; ++k)
    if (i == 1 || k != 1) CreaLinea(f, "LnRefLuz", 3 * i + k, l, xs[k], 330, xs[k], 470, kCota);
}

void DibujaPlantaMuro(Formulario& f, bool superior, bool inferior) {
  const int a = superior ? kPlantaHuecoS : kPlantaArrS;
  const int b = inferior ? kPlantaHuecoI : kPlantaArrI;
  Control& muro = f["Shape1"];
  muro.FijaGeometria(muro.Left(), a, muro.Width(), b - a);
  f["LineSup"].FijaVisible(superior);
  f["LineInf"].FijaVisible(inferior);
  const int x = kPlantaCotaHuecos;
  MueveCota(f, "LnCotPl", 0, x, kPlantaHuecoI, x, kPlantaArrI, inferior);
  MueveCota(f, "LnCotPl", 1, x, a, x, b, superior || inferior);
  MueveCota(f, "LnCotPl", 2, x, kPlantaArrS, x, kPlantaHuecoS, superior);
  // The loaded width takes half of each opening.
  const int ca = superior ? (kPlantaArrS + kPlantaHuecoS) / 2 : kPlantaArrS;
  const int cb = inferior ? (kPlantaHuecoI + kPlantaArrI) / 2 : kPlantaArrI;
  MueveCota(f, "LnCotPl", 3, kPlantaCotaCarga, ca, kPlantaCotaCarga, cb, true);
  CentraCaja(f, 0, (kPlantaHuecoI + kPlantaArrI) / 2);
  CentraCaja(f, 1, (a + b) / 2);
  CentraCaja(f, 2, (kPlantaArrS + kPlantaHuecoS) / 2);
  CentraCaja(f, 3, (ca + cb) / 2);
}

}  // namespace zv
