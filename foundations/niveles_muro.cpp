#include "foundations/niveles_muro.h"

#include <algorithm>
#include <cstdint>

#include "controls/formas_dibujo.h"
#include "core/cota_dibujo.h"
#include "core/datos_generales.h"
#include "core/numeros.h"

namespace zv::niveles_muro {

namespace {

// Sketch colours (0x00BBGGRR) and the drawing's design geometry (twips of
// the sketch): level k occupies [kBase - k kAltoNivel, kBase - (k-1)
// kAltoNivel], its slab at the top of that band, the wall from kXMuro.
constexpr std::uint32_t kGris = 0x808080;
constexpr std::uint32_t kHormigon = 0xC0C0C0;
constexpr std::uint32_t kMarron = 0x0040C0;
constexpr std::uint32_t kTierra = 0x6090C0;
constexpr std::uint32_t kSobrecarga = 0xC0C0FF;
constexpr std::uint32_t kAzul = 0xFF0000;
constexpr int kBase = 5300;
constexpr int kAltoNivel = 1150;
constexpr int kLosa = 120;
constexpr int kXMuro = 2500;
constexpr int kEspesor = 300;
constexpr int kXIzquierda = 200;
constexpr int kAltoRotulo = 240;
constexpr int kPie = kBase + 450;  // the footing's underside
// The dimension lines of the levels: the slab and the clear height one
// chain right of the slabs' ends, the wall's thickness across the wall
// at mid-level, its box just right of the wall between the basement
// face's two picker rows.
constexpr int kXCotas = 4440;
constexpr int kYEspesor = 617;
constexpr int kXCajaEspesor = kXMuro + kEspesor + 80;
constexpr int kYPickerAlto = 170, kYPickerBajo = 810;

int TopeNivel(int k) { return kBase - k * kAltoNivel; }

// Where each window keeps its surcharge items.
struct Sobrecarga {
  const char* rotulo;
  int rotulo_indice;
  int caja;
  int offset_rotulo;  // levels 1 to 3: T.Top - offset - label height
  int subida_axil;    // level 4: ImgAxil at T.Top - H + subida
};
Sobrecarga SobrecargaDe(TipoMuroNiveles t) {
  if (t == TipoMuroNiveles::Sotano) return {"lblSobr", -1, 3, 405, 40};
  return {"lblControl", 0, 8, 445, 90};
}

void Mueve(Control& c, int top) { c.FijaGeometria(c.Left(), top, c.Width(), c.Height()); }

// The anchor picture of level k (2..4); level 1's is always drawn.
std::string ImagenAnclaje(int k) { return "Image" + std::to_string(12 - k); }

void ColocaSobre(Formulario& f, TipoMuroNiveles t, int k) {
  const int T = f[ImagenSuperior(k)].Top();
  const bool arriba = k == kNivelesMuro;
  const Sobrecarga s = SobrecargaDe(t);
  for (const char* n : {"ImgMtoMas", "ImgMtoMenos"}) Mueve(f[n], T - f[n].Height());
  Control& axil = f["ImgAxil"];
  Mueve(axil, T - axil.Height() + (arriba ? s.subida_axil : 0));
  Control& tierra = f["LnTierra"];
  FijaLinea(tierra, tierra.Left(), T + 30, tierra.Left() + tierra.Width(), T + 30);
  // The soil band reaches the footing's underside wherever its top goes.
  Control& banda = f["Shape1"];
  banda.FijaGeometria(banda.Left(), T + 30, banda.Width(), std::max(0, kPie - (T + 30)));
  Mueve(f["Shape2"], T - 375);
  // The surcharge row above its band on every level: on the fourth too,
  // where the sketch leaves room over the band, so that no caption stands
  // on its hatch.
  Control& rotulo = f(s.rotulo, s.rotulo_indice);
  const int alto_rotulo = rotulo.Height();
  Mueve(rotulo, T - s.offset_rotulo - alto_rotulo);
  Control& caja = f("TxtQ", s.caja);
  Mueve(caja, T - 405 - caja.Height());
  for (const char* n : {"lbSI", "lbST"}) Mueve(f(n, s.caja), T - 405 - alto_rotulo);
}

void MuestraNivel(Formulario& f, TipoMuroNiveles t, int k, bool v) {
  for (int i = 3 * k - 3; i <= 3 * k - 1; ++i) f("TxCotaMuro", i).FijaVisible(v);
  for (int i = 4 * k - 4; i <= 4 * k - 1; ++i) f("UCArmMuro", i).FijaVisible(v);
  f["Image" + std::to_string(2 * k - 2)].FijaVisible(v);
  f[ImagenSuperior(k)].FijaVisible(v);
  if (t == TipoMuroNiveles::Anclado) f[ImagenAnclaje(k)].FijaVisible(v);
}

}  // namespace

int NivelesPedidos(const Formulario& f) {
  const int i = f.C("CmbSot").ListIndex();
  if (i < 0) return -1;
  return i == 0 ? Nsot : i;
}

int NivelesMostrados(const Formulario& f) {
  return std::clamp(NivelesPedidos(f), 1, kNivelesMuro);
}

std::string ImagenSuperior(int k) { return "Image" + std::to_string(2 * k - 1); }

void DeclaraNivelesMuro(Formulario& f, const std::string& L, TipoMuroNiveles t,
                        const std::string& marco_anclajes) {
  const Sobrecarga s = SobrecargaDe(t);
  // The backfill: the surcharge band, the soil and the ground line, moved
  // to the top of the highest level by the layout.
  CreaForma(f, "Shape2", -1, L, kXIzquierda, TopeNivel(1) - 375, kXMuro - kXIzquierda, 345, kSobrecarga,
            kSobrecarga)
      .FijaProp("FillStyle", "5");
  CreaForma(f, "Shape1", -1, L, kXIzquierda, TopeNivel(1) + 30, kXMuro - kXIzquierda,
            kPie - TopeNivel(1) - 30, kTierra, kTierra)
      .FijaProp("FillStyle", "4");
  CreaLinea(f, "LnTierra", -1, L, kXIzquierda, TopeNivel(1) + 30, kXMuro, TopeNivel(1) + 30, kMarron)
      .FijaProp("BorderWidth", "3");

  // The levels: the wall of each (Image1's level draws its wall apart),
  // the slab at its top, its boxes and its four pickers.
  const auto Cota = [&f, &L](int i, int x, int y, const char* defecto, const std::string& rotulo) {
    f.CreaNumero("TxCotaMuro", i, L, {x, y, 600, kAltoCaja}, defecto, -1e5, 1e5, rotulo);
  };
  const auto Picker = [&f, &L](int i, int x, int y) {
    Control& p = f.CreaEn("UCZapatas", "UCArmMuro", i, L, {x, y, 1100, 270});
    p.FijaProp("AnchoZap", "100");
    p.FijaProp("Por_metro", "True");
  };
  for (int k = 1; k <= kNivelesMuro; ++k) {
    const int y = TopeNivel(k);
    const std::string nivel = " (nivel " + std::to_string(k) + ")";
    const std::string muro = k == 1 ? std::string("ShMuro") : "Image" + std::to_string(2 * k - 2);
    CreaForma(f, muro, -1, L, kXMuro, y + kLosa, kEspesor, kAltoNivel - kLosa, kGris, kHormigon);
    CreaForma(f, ImagenSuperior(k), -1, L, kXMuro, y, 1900, kLosa, kGris, kHormigon);
    // Each box beside its dimension line: the slab's and the height's on
    // the chain right of the slabs, the wall's at the end of its line
    // across the wall.
    Cota(3 * k - 1, 4500, y - 80, "30", "Espesor del forjado" + nivel);
    Cota(3 * k - 2, 4500, y + 300, "260", "Altura libre" + nivel);
    Cota(3 * k - 3, kXCajaEspesor, y + kYEspesor - kAltoCaja / 2, "30", "Espesor del muro" + nivel);
    DibujaCota(f, L, f("TxCotaMuro", 3 * k - 1), kXCotas, y, kXCotas, y + kLosa);
    DibujaCota(f, L, f("TxCotaMuro", 3 * k - 2), kXCotas, y + kLosa, kXCotas, y + kAltoNivel);
    DibujaCota(f, L, f("TxCotaMuro", 3 * k - 3), kXMuro, y + kYEspesor, kXMuro + kEspesor,
               y + kYEspesor);
    Picker(4 * k - 3, 2950, y + kYPickerAlto);
    Picker(4 * k - 4, 2950, y + kYPickerBajo);
    // The backfill face's upper bars higher than the basement face's,
    // leaving the anchor its way between the two rows.
    Picker(4 * k - 1, 1300, y + 150);
    Picker(4 * k - 2, 1300, y + 750);
    if (t == TipoMuroNiveles::Anclado) {
      // The anchor of each level, from the backfill face into the ground,
      // clear of the bar captions: under the upper row where that row
      // stands, above the lower one until past its left end.
      const std::string ancla = k == 1 ? std::string("LnAnclaje") : ImagenAnclaje(k);
      CreaLinea(f, ancla, -1, L, kXMuro, y + 450, kXIzquierda + 100, y + 950, kAzul)
          .FijaProp("BorderWidth", "2");
    }
  }

  // The loads at the top of the wall and the surcharge row.
  CreaLinea(f, "ImgAxil", -1, L, kXMuro + kEspesor / 2, 0, kXMuro + kEspesor / 2, 500, kAzul)
      .FijaProp("BorderWidth", "3");
  CreaLinea(f, "ImgMtoMas", -1, L, kXMuro - 300, 0, kXMuro + 600, 300, kAzul)
      .FijaProp("BorderWidth", "2");
  CreaLinea(f, "ImgMtoMenos", -1, L, kXMuro + 600, 0, kXMuro - 300, 300, kAzul)
      .FijaProp("BorderWidth", "2");
  f.CreaRotulo(s.rotulo, s.rotulo_indice, L, "Sobrecarga", kXIzquierda, 0, 1050);
  f.C(s.rotulo, s.rotulo_indice).FijaGeometria(kXIzquierda, 0, 1050, kAltoRotulo);
  f.CreaNumero("TxtQ", s.caja, L, {1300, 0, 600, kAltoCaja}, "0.3", -1e6, 1e6, "Sobrecarga")
      .MarcaAccion();
  f.CreaRotulo("lbST", s.caja, L, "t/m2", 1950, 0, 550).FijaGeometria(1950, 0, 550, kAltoRotulo);
  f.CreaRotulo("lbSI", s.caja, L, "kN/m2", 1950, 0, 550)
      .FijaGeometria(1950, 0, 550, kAltoRotulo)
      .FijaVisible(false);
  f.CreaRotulo("LbQSI", s.caja, L, "10", 0, 0, 0).FijaVisible(false);

  // The level choice.
  f.CreaRotulo("LblSot", -1, L, "N\xC2\xBA s\xC3\xB3tanos", 2800, 60, 1000);
  f.CreaEn("ComboBox", "CmbSot", -1, L, {3850, 30, 1300, 315})
      .FijaLista({"Idem gral.", "1", "2", "3", "4"})
      .FijaTag("nolngpack");
  f.CreaEn("CheckBox", "CheckFM", -1, L, {3000, 360, 2100, kAltoCaja})
      .FijaCaption("Forjado coronaci\xC3\xB3n")
      .FijaValue(1);

  if (t != TipoMuroNiveles::Anclado || marco_anclajes.empty()) return;
  // One anchor row per level, beside its level.
  for (int k = 1; k <= kNivelesMuro; ++k) {
    const std::string marco = "frmAnclaje";
    f.CreaEn("Frame", marco, k - 1, marco_anclajes, {60, TopeNivel(k) + 10, 2300, 1130})
        .FijaCaption("Anclaje " + std::to_string(k));
    const std::string dentro = marco + "(" + std::to_string(k - 1) + ")";
    const std::string nivel = " (nivel " + std::to_string(k) + ")";
    f.CreaRotulo("lblTension", k - 1, dentro, "Tensi\xC3\xB3n", 60, 250, 1050);
    f.CreaNumero("TxtQ", k + 3, dentro, {1130, 220, 650, kAltoCaja}, "40", -1e6, 1e6,
                 "Tensi\xC3\xB3n" + nivel);
    f.CreaRotulo("lbST", k + 3, dentro, "t", 1820, 250, 450);
    f.CreaRotulo("lbSI", k + 3, dentro, "kN", 1820, 250, 450).FijaVisible(false);
    f.CreaRotulo("LbQSI", k + 3, dentro, "10", 0, 0, 0).FijaVisible(false);
    f.CreaRotulo("lblAngulo", k - 1, dentro, "\xC3\x81ngulo", 60, 550, 1050);
    f.CreaNumero("txtAng", k - 1, dentro, {1130, 520, 650, kAltoCaja}, "25", -360, 360,
                 "\xC3\x81ngulo" + nivel);
    f.CreaRotulo("lblSep", k - 1, dentro, "Separaci\xC3\xB3n H", 60, 850, 1050);
    f.CreaNumero("txtSep", k - 1, dentro, {1130, 820, 650, kAltoCaja}, "300", -1e6, 1e6,
                 "Separaci\xC3\xB3n" + nivel);
  }
}

void CmbSot_Click(Formulario& f, TipoMuroNiveles t) {
  if (NivelesPedidos(f) < 0) return;
  // A stored element keeps its heights.
  if (f["CmbSot"].ListIndex() == 0 && !Cargando) {
    // Level k takes storey Nplan + Nsot - k: the lowest basement first;
    // the storey under the roof (index 0) is never taken.
    for (int k = 1; k <= kNivelesMuro; ++k) {
      const int i = Nplan + Nsot - k;
      if (i > 0 && i <= MaxAlturas)
        f("TxCotaMuro", 3 * k - 2).FijaText(FormatoEntero(Alturas[static_cast<size_t>(i)] * 100.0));
    }
  }
  DisponeNiveles(f, t);
}

void DisponeNiveles(Formulario& f, TipoMuroNiveles t) {
  const int pedidos = NivelesPedidos(f);
  if (pedidos < 0) return;
  const int n = std::clamp(pedidos, 0, kNivelesMuro);
  // Placed on level 1 first, then on each further level in use: the last wins.
  ColocaSobre(f, t, 1);
  for (int k = 2; k <= n; ++k) ColocaSobre(f, t, k);
  for (int k = 2; k <= kNivelesMuro; ++k) MuestraNivel(f, t, k, n >= k);
  CheckFM_Click(f, t);
  if (t == TipoMuroNiveles::Anclado && f.Existe("frmAnclaje", 0))
    for (int i = 0; i < kNivelesMuro; ++i) f("frmAnclaje", i).FijaVisible(i < std::max(n, 1));
  MuestraCotas(f);
  // A work with no basement: one level.
  if (pedidos == 0) f["CmbSot"].FijaListIndex(1);
}

void CheckFM_Click(Formulario& f, TipoMuroNiveles) {
  const int pedidos = NivelesPedidos(f);
  if (pedidos < 0) return;
  const int n = NivelesMostrados(f);
  f["CheckFM"].FijaEnabled(n != 1);
  if (n == 1) return;
  const bool losa = f["CheckFM"].Value() == 1;
  f[ImagenSuperior(n)].FijaVisible(losa);
  f("TxCotaMuro", 3 * n - 1).FijaVisible(losa);
  MuestraCotas(f);
}

bool CotaEnUso(const Formulario& f, int i) {
  const int k = i / 3 + 1;
  const int n = NivelesMostrados(f);
  if (k > n) return false;
  if (i == 3 * n - 1 && n > 1) return f.C("CheckFM").Value() == 1;
  return true;
}

}  // namespace zv::niveles_muro
