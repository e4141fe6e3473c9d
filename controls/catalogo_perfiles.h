#pragma once
// Catalogue of hot-rolled steel sections offered by the profile picker, and
// the section data of the picker's current choice (one profile, a pair of
// twin profiles, or a section typed by the user).
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zv {

// Series index = position in the picker's series list.
enum SeriePerfil : int { kUPN = 0, kIPN = 1, kIPE = 2, kHEA = 3, kHEB = 4, kHEM = 5, kOtro = 6 };
inline constexpr int kNumSeriesCatalogo = 6;

// Single precision as the picker stores it; lengths in cm.
struct PerfilLaminado {
  float A, Ix, Iy;  // cm2, cm4, cm4
  float b, h;       // flange width, depth
  float e;          // centroid to the outer face, parallel to the flanges
  float tf, tw, r;  // flange and web thickness, root radius
};

struct EntradaCatalogo {
  int tamano;
  PerfilLaminado p;
};

const char* NombreSerie(int serie);  // "UPN" … "HEM", "otro"
// Exact, case-sensitive match of a catalogue series ("UPN" … "HEM");
// "otro" and "xxx" give kOtro; anything else nullopt.
std::optional<int> SerieDeNombre(std::string_view nombre);
// Whether a profile series names a section of the user's own (the
// picker's typed mode, "otro", or "xxx" as older files wrote it): its
// boxes are typed, and it has no catalogue web, flanges or plates. The
// windows ask it of their picker, the listings of the series they print.
bool SerieTecleada(std::string_view serie);
// The entries of a catalogue series in the order of the size list.
std::span<const EntradaCatalogo> SerieCatalogo(int serie);
// The entry of (serie, tamano), or nullptr when the size is not in the list.
const PerfilLaminado* BuscaPerfil(int serie, int tamano);
// The largest size of the series not above tamano (the smallest when every
// size is above it): a damaged data file cannot leave a size off the list.
int TamanoValido(int serie, int tamano);

// Inputs of the section computation, as the picker holds them.
struct DatosPerfilEntrada {
  int num = 1;                     // 1 or 2 profiles side by side
  std::string serie;               // series name as shown
  int tamano = 0;                  // nominal size
  float area = 0, ix = 0, iy = 0;  // typed values (user-defined section)
  double ancho = 0;                // typed overall width W, cm
  double canto = 0;                // typed depth, cm
};

struct DatosPerfilSalida {
  double area = 0, ix = 0, iy = 0;  // cm2, cm4, cm4 (single precision values)
  double ancho = 0, canto = 0;      // resulting W and depth, cm
  double tf = 0, tw = 0;            // thicknesses, cm (0 for a typed section)
  std::optional<float> radio1;      // root radius; unset: the picker keeps its own
  float ancho_perfil = 0;           // flange width of one profile, 0 when typed
};

// The section data of a choice. A pair of profiles stands with parallel webs,
// symmetric about the pair's axis; W is raised to the contact width 2b and
// Iy = 2(A(W/2 - e)^2 + Iy). A series name outside the catalogue yields
// zero section data, as a damaged file would; a size off the list snaps to
// TamanoValido; a number of profiles other than 2 counts as 1.
DatosPerfilSalida CalculaDatosPerfil(const DatosPerfilEntrada& in);

}  // namespace zv
