#pragma once
// Pure logic of the drawn command button: its colour derivation, access key,
// font-size reading, the placement arithmetic of caption and picture, its
// window shape and the per-pixel rule of its pictures. The widget measures
// text and paints; everything that is arithmetic lives here.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Rounds to the nearest whole number, halves to the even one (the rounding of
// the classic runtime's conversions and of its Round).
long long RedondeaPar(double v);

// Shifts every channel of a 0x00BBGGRR colour by k; proportional scales the
// blue shift by blue/192. A soft bevel halves every shift first.
std::uint32_t VariaTono(std::uint32_t c, int k, bool proporcional, bool suave = false);

// Squeezes each channel into the range base..255.
std::uint32_t SuavizaTono(std::uint32_t c, int base);

struct ColoresBoton {
  std::uint32_t ColCara = 0, ColLuz = 0, ColBrillo = 0, ColSombra = 0, ColOscuro = 0;
  std::uint32_t ColTexto = 0, ColTextoSobre = 0, ColSeleccion = 0, ColSeleccionSuave = 0;
  std::uint32_t ColMascara = 0, ColBase = 0;
};

// What the colour derivation reads. Colours are stored OLE values; the
// container's colours are already resolved.
struct EntradaColores {
  int ColorScheme = 1;
  int ButtonType = 2;
  bool SoftBevel = false;
  std::uint32_t BackColor = 0, ForeColor = 0, ForeOver = 0, MaskColor = 0xC0C0C0;
  std::uint32_t FondoContenedor = 0, TextoContenedor = 0;
};

// An OLE colour resolved, black when it names no colour.
std::uint32_t ColorRGB(std::uint32_t ole);

ColoresBoton CalculaColores(const EntradaColores& e);

// The access key of a caption (UTF-8), lower case; 0 when it has none.
char32_t TeclaAcceso(std::string_view caption);

// Lower case of a letter of the Latin-1 range; other characters unchanged.
char32_t MinusculaLatina(char32_t c);

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Ancho() const { return right - left; }
  int Alto() const { return bottom - top; }
  Rect Movido(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  bool operator==(const Rect&) const = default;
};

// The focus rectangle of a button of that style and client size.
Rect RectFocoBoton(int buttonType, int W, int H);

// Start rectangle of the caption by picture position; other positions keep
// the previous one.
Rect RectInicialTexto(int picturePosition, int W, int H, int anchoImagen, int altoImagen,
                      const Rect& anterior);

// Moves the measured caption rectangle into place (centred, beside the
// picture); returns the caption rectangle.
Rect CentraTexto(int picturePosition, int W, int H, int anchoImagen, int altoImagen,
                 const Rect& medido);

struct PosImagen {
  int x = 0, y = 0;
};
// Top-left corner of the picture; 'anterior' is kept where no rule applies.
PosImagen PosicionImagen(int picturePosition, int W, int H, int anchoImagen, int altoImagen,
                         const Rect& rectTexto, std::string_view caption, PosImagen anterior);

// The shape of the button's window: the client rectangle less the listed
// pixels, or the inscribed ellipse.
struct FormaBoton {
  bool elipse = false;
  std::vector<std::pair<int, int>> fuera;  // pixels cut away
};
FormaBoton RegionBoton(int buttonType, int W, int H);

// One picture pixel over one image pixel (both 0x00BBGGRR). A negative fill
// draws the source itself (grey or faded on request); a fill of 0 or more
// paints a silhouette, with soloOscuro only over the source's dark pixels.
std::uint32_t PixelTransparente(std::uint32_t fuente, std::uint32_t imagen,
                                std::uint32_t transparente, bool usaMascara, long long relleno,
                                bool soloOscuro, bool gris, bool difumina);

// The rounded shift of row i of the gradients of styles 3 and 14: -(paso/H)
// x i with paso/H taken in single precision.
int PasoDegradado(float paso, int H, int i);

}  // namespace zv
