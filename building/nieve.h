#pragma once
// Snow load on horizontal ground after CTE DB SE-AE 3.5.2 and annex E: the
// value of the altitude band and winter climatic zone of the site, looked up
// in the table file "Nieve" of the program folder.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "building/acciones_comun.h"

namespace zv {

inline constexpr int kBandasNieve = 14;
inline constexpr int kZonasNieve = 7;
// A table entry that holds this value has no load in the code's table.
inline constexpr float kSinValorNieve = 100.0f;

// Loads in kN/m2 by altitude band (0 = band 1) and zone (0 = zone 1).
using TablaNieve = std::array<std::array<float, kZonasNieve>, kBandasNieve>;

// Reads "Nieve": two heading items, then 98 numbers band by band. Raises
// AppError 53 when missing, 70 when unreadable and 13 when it is not a
// complete table of non-negative numbers.
TablaNieve LeeTablaNieve(const std::string& ruta);
std::string RutaTablaNieve();  // in the program folder

// Altitude band 1..14 of an altitude in m.
int BandaNieve(double altitud);

struct DatosNieve {
  double altitud = 0;     // m, as read with LeeNumero from its box
  int zona = -1;          // list index of the zone combo: zone - 1
  std::string rutaTabla;  // empty: the program folder's "Nieve"
};

struct ResultadoNieve {
  // Not computed (no zone, no readable table): no load, and the result box
  // says so rather than keep an old value or show 0.
  Rechazo rechazo;
  // The load, or nothing when it was not computed or the code's table has
  // no value for the band and zone (the user is then warned by aviso).
  std::optional<float> carga;
  std::string texto;  // what the result box shows: the load or Msg(1303)
  Rechazo aviso;      // the table-gap warning, shown but not a refusal
};

ResultadoNieve CalculaNieve(const DatosNieve& d);

// The provincial capitals of the snow map picker, one per line, the
// altitude right-aligned in 29 characters ("M" at sea level in column 28),
// and a final empty line.
std::vector<std::string> ListaCapitalesNieve();
// The altitude text a click on a capital's line chooses: "0" for a capital
// at sea level or an empty line, otherwise the line's last five characters.
std::string AltitudLineaCapital(const std::string& linea);

}  // namespace zv
