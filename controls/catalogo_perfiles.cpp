/*
 * Maps series indices and names onto constant tables of rolled sections from an included data file
 * and derives the picker's section data from them. CalculaDatosPerfil resolves the name with
 * SerieDeNombre, snaps the size with TamanoValido, fetches the entry with BuscaPerfil, and either
 * copies it or doubles it for a pair.
 */
#include "controls/catalogo_perfiles.h"

#include <array>

namespace zv {

namespace {
#include "controls/catalogo_perfiles_datos.inc"

// Index order must follow SeriePerfil (kUPN = 0 … kHEM = 5), since SerieCatalogo indexes this
// array by the enum value.
constexpr std::array<std::span<const EntradaCatalogo>, kNumSeriesCatalogo> kSeries = {
    std::span<const EntradaCatalogo>(kUPN), std::span<const EntradaCatalogo>(kIPN),
    std::span<const EntradaCatalogo>(kIPE), std::span<const EntradaCatalogo>(kHEA),
    std::span<const EntradaCatalogo>(kHEB), std::span<const EntradaCatalogo>(kHEM)};
constexpr const char* kNombres[] = {"UPN", "IPN", "IPE", "HEA", "HEB", "HEM", "otro"};
}  // namespace

// Any index outside 0..kOtro gets an empty name.
const char* NombreSerie(int serie) { return serie >= 0 && serie <= kOtro ? kNombres[serie] : ""; }

std::optional<int> SerieDeNombre(std::string_view nombre) {
  for (int i = 0; i < kNumSeriesCatalogo; ++i)
    if (nombre == kNombres[i]) return i;
  // "xxx" is accepted beside "otro" for the typed series.
  if (nombre == "otro" || nombre == "xxx") return kOtro;
  return std::nullopt;
}

bool SerieTecleada(std::string_view serie) { return SerieDeNombre(serie) == kOtro; }

std::span<const EntradaCatalogo> SerieCatalogo(int serie) {
  // kOtro and negative indices get an empty span, so BuscaPerfil finds nothing and TamanoValido
  // returns the size unchanged.
  if (serie < 0 || serie >= kNumSeriesCatalogo) return {};
  return kSeries[static_cast<size_t>(serie)];
}

const PerfilLaminado* BuscaPerfil(int serie, int tamano) {
  for (const auto& e : SerieCatalogo(serie))
    if (e.tamano == tamano) return &e.p;
  return nullptr;
}

int TamanoValido(int serie, int tamano) {
  auto s = SerieCatalogo(serie);
  if (s.empty()) return tamano;
  // Starting from the smallest entry snaps a size below the list up to it; the loop then keeps the
  // last size not above tamano, which relies on ascending order, e.g. HEB 310 gives 300.
  int elegido = s.front().tamano;
  for (const auto& e : s)
    if (e.tamano <= tamano) elegido = e.tamano;
  return elegido;
}

DatosPerfilSalida CalculaDatosPerfil(const DatosPerfilEntrada& in) {
  DatosPerfilSalida out;
  auto serie = SerieDeNombre(in.serie);
  // A typed section passes the typed values through; tf, tw and ancho_perfil stay 0 and radio1
  // stays unset.
  if (serie && *serie == kOtro) {
    out.area = in.area;
    out.ix = in.ix;
    out.iy = in.iy;
    out.ancho = in.ancho;
    out.canto = in.canto;
    return out;
  }
  // A zeroed profile makes an unknown series name yield all-zero section data.
  PerfilLaminado p{};
  if (serie) {
    // For a catalogue series TamanoValido always returns a listed size, so BuscaPerfil returns an
    // entry here.
    p = *BuscaPerfil(*serie, TamanoValido(*serie, in.tamano));
    out.radio1 = p.r;
  }
  out.canto = p.h;
  out.tf = p.tf;
  out.tw = p.tw;
  out.ancho_perfil = p.b;
  if (in.num == 2) {
    double w = in.ancho < 2.0 * p.b ? 2.0 * p.b : in.ancho;
    // dist is each profile's centroid offset from the pair's axis: IPE 120 at W 20 gives 10 - 3.2
    // = 6.8.
    double dist = w / 2.0 - p.e;
    out.area = static_cast<float>(2.0 * p.A);
    out.ix = static_cast<float>(2.0 * p.Ix);
    out.iy = static_cast<float>(2.0 * (p.A * dist * dist + p.Iy));
    out.ancho = w;
  } else {
    out.area = p.A;
    out.ix = p.Ix;
    out.iy = p.Iy;
    out.ancho = p.b;
  }
  return out;
}

}  // namespace zv
