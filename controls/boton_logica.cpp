#include "controls/boton_logica.h"

#include <algorithm>
#include <cmath>

#include "core/colores_ole.h"

namespace zv {

long long RedondeaPar(double v) {
  const double f = std::floor(v);
  const double d = v - f;
  long long n = static_cast<long long>(f);
  if (d > 0.5 || (d == 0.5 && (n % 2 != 0))) ++n;
  return n;
}

std::uint32_t VariaTono(std::uint32_t c, int k, bool proporcional, bool suave) {
  if (suave) k /= 2;
  int r = Rojo(c) + k;
  int g = Verde(c) + k;
  int b = Azul(c);
  b += proporcional ? (b * k) / 192 : k;
  if (k == 0) return ColorRGBBytes(Rojo(c), Verde(c), Azul(c));
  auto acota = [](int v) { return std::clamp(v, 0, 255); };
  return ColorRGBBytes(acota(r), acota(g), acota(b));
}

std::uint32_t SuavizaTono(std::uint32_t c, int base) {
  auto canal = [base](int v) { return std::min(255, base + ((255 - base) * v) / 255); };
  return ColorRGBBytes(canal(Rojo(c)), canal(Verde(c)), canal(Azul(c)));
}

std::uint32_t ColorRGB(std::uint32_t ole) { return TraduceColorOle(ole).value_or(0); }

ColoresBoton CalculaColores(const EntradaColores& e) {
  ColoresBoton c;
  const bool s = e.SoftBevel;
  auto V = [s](std::uint32_t col, int k) { return VariaTono(col, k, false, s); };
  auto sis = [](RolColorSistema r) { return ColorSistema(r); };
  switch (e.ColorScheme) {
    case 2:
      c.ColCara = ColorRGB(e.BackColor);
      c.ColSombra = V(c.ColCara, -64);
      c.ColLuz = V(c.ColCara, 31);
      c.ColBrillo = V(c.ColCara, 47);
      c.ColOscuro = V(c.ColCara, -192);
      c.ColTexto = ColorRGB(e.ForeColor);
      c.ColTextoSobre = ColorRGB(e.ForeOver);
      c.ColSeleccion = V(c.ColCara, -128);
      c.ColSeleccionSuave = c.ColCara;
      break;
    case 3:
      c.ColCara = 0xC0C0C0;
      c.ColSombra = 0x808080;
      c.ColLuz = 0xDFDFDF;
      c.ColBrillo = 0xFFFFFF;
      c.ColOscuro = 0x000000;
      c.ColTexto = 0x000000;
      c.ColTextoSobre = 0x000000;
      c.ColSeleccion = 0x800000;
      c.ColSeleccionSuave = 0xD1ADAD;
      break;
    case 4:
      c.ColCara = e.FondoContenedor & 0xFFFFFF;
      c.ColSombra = V(c.ColCara, -64);
      c.ColLuz = V(c.ColCara, 31);
      c.ColBrillo = V(c.ColCara, 47);
      c.ColOscuro = V(c.ColCara, -192);
      c.ColTexto = e.TextoContenedor & 0xFFFFFF;
      c.ColTextoSobre = c.ColTexto;
      c.ColSeleccion = sis(RolColorSistema::Seleccion);
      c.ColSeleccionSuave = SuavizaTono(c.ColSeleccion, 176);
      break;
    default:  // 1 and every value no scheme names
      c.ColCara = sis(RolColorSistema::CaraBoton);
      c.ColSombra = sis(RolColorSistema::SombraBoton);
      c.ColLuz = sis(RolColorSistema::Luz3D);
      c.ColBrillo = sis(RolColorSistema::BrilloBoton);
      c.ColOscuro = sis(RolColorSistema::Oscuro3D);
      c.ColTexto = sis(RolColorSistema::TextoBoton);
      c.ColTextoSobre = c.ColTexto;
      c.ColSeleccion = sis(RolColorSistema::Seleccion);
      c.ColSeleccionSuave = SuavizaTono(c.ColSeleccion, 176);
      break;
  }
  c.ColMascara = ColorRGB(e.MaskColor);
  c.ColBase = VariaTono(c.ColCara, 48, e.ButtonType == 3, s);
  return c;
}

namespace {

std::u32string DecodificaUtf8(std::string_view s) {
  std::u32string r;
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    const int n = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    bool valida = n >= 0 && i + n < s.size();
    for (int k = 1; valida && k <= n; ++k)
      valida = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    if (!valida) {  // a stray byte counts as one character of its own
      r.push_back(b);
      ++i;
      continue;
    }
    char32_t c = n == 0 ? b : (b & (0x3F >> n));
    for (int k = 1; k <= n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    r.push_back(c);
    i += static_cast<std::size_t>(n) + 1;
  }
  return r;
}

}  // namespace

char32_t MinusculaLatina(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

char32_t TeclaAcceso(std::string_view caption) {
  const std::u32string t = DecodificaUtf8(caption);
  if (t.size() < 2) return 0;
  std::size_t p = t.find(U'&');
  if (p == std::u32string::npos || p + 1 >= t.size()) return 0;
  char32_t k = t[p + 1];
  if (k == U'&') {
    p = t.find(U'&', p + 2);
    if (p == std::u32string::npos || p + 1 >= t.size()) return 0;
    k = t[p + 1];
    if (k == U'&') return 0;
  }
  return MinusculaLatina(k);
}

Rect RectFocoBoton(int buttonType, int W, int H) {
  if (buttonType >= 7 && buttonType <= 13) return {3, 3, W - 3, H - 3};
  if (buttonType == 14) return Rect{5, 5, W - 5, H - 5}.Movido(1, 1);
  return {4, 4, W - 4, H - 4};
}

Rect RectInicialTexto(int pos, int W, int H, int ai, int hi, const Rect& anterior) {
  switch (pos) {
    case 0: return {ai + 1, 1, W - 2, H - 2};
    case 1: return {1, 1, W - 2 - ai, H - 2};
    case 2: return {1, hi + 1, W - 2, H - 2};
    case 3: return {1, 1, W - 2, H - 2 - hi};
    case 4: return {1, 1, W - 2, H - 2};
    default: return anterior;
  }
}

Rect CentraTexto(int pos, int W, int H, int ai, int hi, const Rect& m) {
  switch (pos) {
    case 1: return m.Movido((W - m.right - ai - 4) / 2, (H - m.bottom) / 2);
    case 3: return m.Movido((W - m.right) / 2, (H - m.bottom - hi - 4) / 2);
    case 0:
    case 2:
    case 4: return m.Movido((W - m.right) / 2, (H - m.bottom) / 2);
    default: return m;
  }
}

PosImagen PosicionImagen(int pos, int W, int H, int ai, int hi, const Rect& rt,
                         std::string_view caption, PosImagen anterior) {
  const auto a = caption.find_first_not_of(' ');
  const bool conTexto = a != std::string_view::npos;
  if (conTexto && pos != 4) {
    switch (pos) {
      case 0: return {rt.left - ai - 4, (H - hi) / 2};
      case 1: return {rt.right + 4, (H - hi) / 2};
      case 2: return {(W - ai) / 2, rt.top - hi - 2};
      case 3: return {(W - ai) / 2, rt.bottom + 2};
      default: return anterior;
    }
  }
  return {(W - ai) / 2, (H - hi) / 2};
}

FormaBoton RegionBoton(int t, int W, int H) {
  FormaBoton f;
  switch (t) {
    case 1:
    case 14: f.fuera = {{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}}; break;
    case 5: f.fuera = {{W - 1, 0}, {0, H - 1}}; break;
    case 3:
    case 4:
      f.fuera = {{0, 0},         {1, 0},         {0, 1},         {W - 2, 0},
                 {W - 1, 0},     {W - 1, 1},     {0, H - 1},     {1, H - 1},
                 {0, H - 2},     {W - 2, H - 1}, {W - 1, H - 1}, {W - 1, H - 2}};
      break;
    case 13: f.elipse = true; break;
    default: break;
  }
  return f;
}

std::uint32_t PixelTransparente(std::uint32_t src, std::uint32_t img, std::uint32_t transp,
                                bool usaMascara, long long relleno, bool soloOscuro, bool gris,
                                bool difumina) {
  src &= 0xFFFFFF;
  img &= 0xFFFFFF;
  if (usaMascara && src == (transp & 0xFFFFFF)) return img;
  if (relleno < 0) {
    if (gris) {
      const long long l =
          RedondeaPar(static_cast<double>(RedondeaPar(Rojo(src) * 0.3)) + Verde(src) * 0.59 +
                      Azul(src) * 0.11);
      const int v = static_cast<int>(std::clamp<long long>(l, 0, 255));
      return ColorRGBBytes(v, v, v);
    }
    if (difumina) {
      return ColorRGBBytes((2 * Rojo(src) + Rojo(img)) / 3, (2 * Verde(src) + Verde(img)) / 3,
                           (2 * Azul(src) + Azul(img)) / 3);
    }
    return src;
  }
  if (soloOscuro && Rojo(src) + Verde(src) + Azul(src) > 384) return img;
  return static_cast<std::uint32_t>(relleno) & 0xFFFFFF;
}

int PasoDegradado(float paso, int H, int i) {
  if (H <= 0) return 0;
  const float q = paso / static_cast<float>(H);
  const float k = -q * static_cast<float>(i);
  return static_cast<int>(RedondeaPar(k));
}

}  // namespace zv
