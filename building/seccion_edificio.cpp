#include "building/seccion_edificio.h"

#include <cmath>

#include "core/mensajes.h"

namespace zv {

namespace {

constexpr std::uint32_t RgbSeccion(int r, int g, int b) {
  return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 |
         static_cast<std::uint32_t>(b) << 16;
}

// Box colours of the roof row, the floor rows and the basement rows.
constexpr std::uint32_t kFila[3] = {RgbSeccion(224, 224, 224), RgbSeccion(217, 243, 253), RgbSeccion(152, 207, 243)};
constexpr std::uint32_t kUso[3] = {RgbSeccion(255, 192, 192), RgbSeccion(255, 128, 128), RgbSeccion(192, 0, 0)};
// Light text on the dark basement use box (the usual window background).
constexpr std::uint32_t kTextoSotanoUso = RgbSeccion(255, 255, 255);
constexpr std::uint32_t kTextoNormal = 0x80000008;     // system window text
constexpr std::uint32_t kPortico = RgbSeccion(105, 136, 98);
constexpr std::uint32_t kCota = RgbSeccion(255, 255, 0);
constexpr std::uint32_t kTerreno = RgbSeccion(173, 122, 88);

const char* const kNiveles[] = {"lblPlanta", "TxCot"};

int T(float v) { return static_cast<int>(std::lround(v)); }

void Situa(Control& c, float left, float top) {
  c.FijaGeometria(T(left), T(top), c.Width(), c.Height());
}

void CreaHasta(Formulario& f, const char* nombre, int hasta, bool copia_de_arriba) {
  for (int k = f.UBound(nombre) + 1; k <= hasta; ++k) {
    Control& nuevo = f.Load(nombre, k);
    if (copia_de_arriba && f.Existe(nombre, k - 1)) nuevo.FijaText(f(nombre, k - 1).Text());
  }
}

}  // namespace

float AlturaFila(int n) {
  if (n <= 6) return 510;
  if (n <= 11) return 440;
  if (n <= 15) return 360;
  return 310;
}

float CotaCubierta(int n, float alto_area) {
  const float h = AlturaFila(n);
  return 800.0f + (alto_area - 800.0f - static_cast<float>(n) * h - 150.0f) / 2.0f;
}

std::string NombreNivel(int j, int plantas) {
  if (j < plantas) return Msg(1) + " " + std::to_string(plantas - j);
  if (j == plantas) return Msg(2);
  return Msg(3) + std::to_string(plantas - j);
}

void Seccion(Formulario& f, SeccionEdificio& s) {
  const int F = f("cmbGeom", 0).ListIndex() + 1;
  const int B = std::max(0, f("cmbGeom", 1).ListIndex());
  const int N = F + B;
  s.NumPlantas = F;
  s.NumSotanos = B;
  s.NumAlturas = N;

  const float L = IzqPortico, R = L + AnchoPortico;
  const float Xm = (1.15f * L + 0.85f * R) / 2.0f;
  float columnas[5];
  for (int c = 0; c < 5; ++c) columnas[c] = static_cast<float>(f(kFilasPlanta[c], 0).Left());

  for (const char* n : {"cmbGeom"}) {
    f(n, 0).FijaVisible(true);
    f(n, 1).FijaVisible(true);
  }
  for (const char* n : {"lbPlan", "lbSot", "LbTens", "TxTens"}) f[n].FijaVisible(true);

  const float H = AlturaFila(N);
  const float Y0 = CotaCubierta(N);
  s.H = H;
  s.Y0 = Y0;
  auto y = [&](int k) { return Y0 + static_cast<float>(k) * H; };

  Control& a0 = f("AsignaC", 0);
  Control& a1 = f("AsignaC", 1);
  a0.FijaVisible(F >= 2);
  if (F >= 2) Situa(a0, R + 120, y(1) + 100 - static_cast<float>(a0.Height()));
  a1.FijaVisible(B >= 2);
  if (B >= 2) Situa(a1, R + 120, y(F + 1) + 220 - static_cast<float>(a1.Height()));

  for (const char* n : kNiveles)
    for (Control* c : f.Array(n)) c->FijaVisible(false);
  for (const char* n : kFilasPlanta)
    for (Control* c : f.Array(n)) c->FijaVisible(false);
  for (const char* n : kFilasSotano)
    for (Control* c : f.Array(n))
      if (c->Index() >= 1) c->FijaVisible(false);

  for (const char* n : kNiveles) CreaHasta(f, n, N, false);
  // One spare floor row beyond the ground floor: raising the count later
  // shows the texts it received here.
  for (const char* n : kFilasPlanta) CreaHasta(f, n, F + 1, true);
  for (const char* n : kFilasSotano) CreaHasta(f, n, B, true);

  Control& cabecera = f["LbCS"];
  const float alto_caja = static_cast<float>(f("TxtConcP", 1).Height());
  const float top_cab = Y0 - alto_caja - static_cast<float>(cabecera.Height()) - 90;
  Situa(cabecera, columnas[0], top_cab);
  cabecera.FijaVisible(true);
  Control& cat = f["cmdCatUso"];
  Situa(cat, static_cast<float>(cat.Left()), top_cab);
  // The loads' unit over their headings, the heights' over the heights.
  const float top_unidad = top_cab - static_cast<float>(f("lbSI", 2).Height());
  Situa(f("lbST", 2), columnas[0], top_unidad);
  Situa(f("lbSI", 2), columnas[0], top_unidad);
  if (f.Existe("LbAltM")) Situa(f["LbAltM"], L - 600, top_cab + 100);
  Control& cu = f["LbCu"];
  Situa(cu, 50, Y0 - static_cast<float>(cu.Height()));
  cu.FijaVisible(true);

  s.lineas.clear();
  std::vector<LineaBoceto> cotas;
  const float yG = y(F);
  s.lineas.push_back({0, yG, L - 45, yG, kTerreno, 5});
  s.lineas.push_back({R + 35, yG, R + L, yG, kTerreno, 5});

  for (int k = 0; k <= N; ++k) {
    const float yk = y(k);
    const int tramo = k == 0 ? 0 : (k <= F ? 1 : 2);
    if (k < N) {
      Control& nombre = f("lblPlanta", k);
      Situa(nombre, 50, yk + H - static_cast<float>(nombre.Height()) - 50);
      nombre.FijaCaption(NombreNivel(k + 1, F));
      nombre.FijaVisible(true);
    }
    const bool sotano = k > F;
    const int fila = sotano ? k - F : k;
    const auto& nombres = sotano ? kFilasSotano : kFilasPlanta;
    const float top = yk - static_cast<float>(f(nombres[1], fila).Height()) - 40;
    for (int c = 0; c < 5; ++c) {
      Control& caja = f(nombres[c], fila);
      Situa(caja, columnas[c], top);
      if (c < 4) {
        caja.FijaBackColor(kFila[tramo]);
      } else {
        caja.FijaBackColor(kUso[tramo]);
        caja.FijaForeColor(tramo == 2 ? kTextoSotanoUso : kTextoNormal);
      }
      caja.FijaVisible(true);
    }
    const bool base = k == N;
    const float h = base ? 150.0f : H;
    const int ancho = base ? 5 : 2;
    s.lineas.push_back({L, yk, Xm, yk, kPortico, 2});
    s.lineas.push_back({Xm, yk, R, yk, kPortico, 2});
    for (float x : {L, Xm, R}) s.lineas.push_back({x, yk, x, yk + h, kPortico, ancho});
    cotas.push_back({L - 400, yk, L - 100, yk, kCota, 1});
    cotas.push_back({L - 350, yk - 50, L - 350, yk + h - 50, kCota, 1});
    cotas.push_back({L - 390, yk - 50, L - 290, yk + 50, kCota, 1});
    if (k < N) {
      Control& cota = f("TxCot", k);
      Situa(cota, L - 570, yk + h / 2 - 60);
      cota.FijaVisible(true);
    }
  }
  s.lineas.insert(s.lineas.end(), cotas.begin(), cotas.end());
}

}  // namespace zv
