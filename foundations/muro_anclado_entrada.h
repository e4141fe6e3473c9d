#pragma once
// The anchored wall calculation: what it takes from the anchored wall
// window (or a test) and what it gives back to the window and the listing.
// The wall, its footing and materials are the basement wall's, with no
// heel; each level adds its row of ground anchors. Plain values, no window.
// Units: m, t, t/m2, m*t per metre of wall; anchor spacing in cm.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundations/muro_sotano_entrada.h"

namespace zv::muro_anclado {

// The earth pressure the anchors are checked under (optEmpuje).
enum class Empuje { Reposo, TerzaghiPeck };

// The Terzaghi-Peck diagram of the ground (cmbTerz, its list index; -1 no
// item chosen).
enum class CasoTerzaghi {
  Ninguno = -1,
  Arenas = 0,
  ArcillasBaseFirme = 1,
  ArcillasBaseBlanda = 2,
  ArcillasFisuradas = 3,
};

// The ground presets of CmbTalud by list index (tipos_terreno_talud.h):
// 0 "Definir datos...", 1 "Arena", 2 "Arena limosa", 9 "Roca meteorizada",
// 10 "Roca sana" are the granular ones a sand diagram suits.
inline bool TerrenoGranular(int terreno) {
  return terreno == 1 || terreno == 2 || terreno == 9 || terreno == 10;
}

// One row of anchors, the same at every anchor of the level.
struct Anclaje {
  double T = 0;           // tension one anchor takes (t)
  double angulo = 0;      // inclination to the horizontal (degrees), 0 <= a < 90
  double separacion = 0;  // horizontal spacing (cm)
};

struct EntradaMuroAnclado {
  // The wall over its levels (muro.niveles, 1..4), the retained ground
  // (muro.densidad, muro.angulo, muro.q), the head load muro.N, the
  // allowable soil stress, the ticks CheckFM and Check2, the footing width
  // muro.B (TxCotaAncho: the level-1 thickness plus the toe) and depth,
  // the pickers and the materials, as the basement wall takes them.
  // muro.talon and muro.puntera are not read: the wall stands at the
  // footing's edge, with the toe B - E(1) on the basement side.
  muro_sotano::EntradaMuroSotano muro;
  double cohesion = 0;  // c of the ground (t/m2)
  int terreno = 0;      // CmbTalud index, 0..10
  Empuje empuje = Empuje::Reposo;
  CasoTerzaghi caso = CasoTerzaghi::Arenas;
  std::array<Anclaje, 4> anclaje{};  // levels 1..4 (TxtQ(4..7), txtAng, TxtSep)
};

// The anchors of one level, under the unfactored pressure.
struct AnclajeNivel {
  double F_horizontal = 0;  // force the anchors of one spacing take (t)
  double F = 0;             // the same along the anchor (t)
  double coef = 1000;       // T / F; 1000 without force
  std::uint32_t color = 0;  // back colour of its tension box TxtQ(3 + k)
};

struct ResultadoMuroAnclado {
  // The message of the calculation's refusal, 0 when it calculated: 1346
  // the pressure diagram does not suit the ground (the window shows it
  // under the title Msg(29)), 779 a singular system. Nothing else is
  // meaningful after one, and nothing is written.
  int rechazo = 0;
  int niveles = 1;
  double H = 0;               // height of the wall (m)
  float K0 = 0;               // 1 - sin phi
  double K = 0;               // coefficient of the anchors' diagram
  std::array<double, 5> p{};  // its ordinates: at rest p(j) at support j;
                              // Terzaghi-Peck the mean of its envelope over
                              // level k in p(k), k < niveles
  std::array<AnclajeNivel, 4> anclaje{};  // levels in use
  double coef_anclajes = 1000;            // the smallest of the levels
  // Σ F sin α / s of the levels in use: the anchors' downward pull on the
  // wall, t per metre, characteristic.
  double V_anclajes = 0;
  // The wall, its sections, soil and footing (muro.avisos its own lines).
  muro_sotano::ResultadoMuroSotano muro;
  // TxtRes1(0..3): "Muro", "Terreno", "Zapata", "Anclajes".
  std::array<std::string, 4> TxtRes1;
  // The warning list: the anchors' shortfalls, then the wall's lines.
  std::vector<std::string> avisos;
};

}  // namespace zv::muro_anclado
