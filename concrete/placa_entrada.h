#pragma once
// The check of one two-way slab panel round a column (a waffle slab or a
// solid slab): what it takes from the slab window and the work, and
// everything it gives back to the window and the listing. Plain numbers, no
// texts, no window and no global state.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/aviso.h"
#include "core/datos_planta.h"

namespace zv::placa {

enum class TipoPlaca { Reticular, Maciza };

// Column position.
inline constexpr int kCentro = 1;
inline constexpr int kBorde = 2;
inline constexpr int kEsquina = 3;

// Partitions carried (the span/depth table's third index).
inline constexpr int kTabiques = 1;
inline constexpr int kMuros = 2;
inline constexpr int kSinTabiqueria = 3;

// The four bands, in the order the check runs them. The column band is half
// the shorter span wide, the central band the rest; its result boxes start
// at kCodigoBanda.
enum Banda { kSoportesX = 0, kCentralX = 1, kSoportesY = 2, kCentralY = 3 };
inline constexpr std::array<int, 4> kCodigoBanda = {0, 3, 6, 9};

// A bar group as a picker holds it: whole count and diameter (mm).
struct GrupoBarras {
  double num = 0;
  double diametro = 0;
};
// A picker and the added picker beside it, counted only while ticked.
struct ParBarras {
  GrupoBarras base, anadido;
  bool con_anadido = false;
};
// The bars of one band: top at support 1, top at support 2, bottom. Per rib
// (waffle) or per metre of strip (solid). Support 1 is the left one in X
// and the bottom one in Y.
struct BarrasBanda {
  ParBarras apoyo1, apoyo2, inferior;
  // The forces As fyd an existing slab's engineer gives in place of the
  // bars ("Dar cuantías"), in t per rib or per metre: top 1, top 2, bottom.
  // Set, the pickers above are not read.
  std::optional<std::array<double, 3>> fuerzas;
};

// The partial factors of an existing slab, as the safety-coefficient panel
// left them: they replace the control level's.
struct FactoresDados {
  double gamma_c = 1.5, gamma_s = 1.15, gamma_g = 1.5, gamma_q = 1.6;
};

// What the window's Calculate prepares besides the panel itself: the work's
// edition, the resolved materials, the covers and the floor (its own copy of
// the load stages).
struct ContextoPlaca {
  int ehe = 2008;
  double Fck = 0, Fyk = 0;       // t/m2
  int control = 2;               // 0 reduced, 1 normal, 2 intense
  int indice_recub = 3;          // 0..8 = 15..55 mm, 9 "NO"
  double recub_nominal = 0;      // m
  // Mechanical, to the inner layer of the crossing bars, both directions:
  // RecubCapaInterior (m).
  double recub = 0;
  double carga_cerramiento = 0;  // enclosure on the free edge, unfactored (t/m)
  DatosPlanta planta;
  // What an existing slab's check changes; left as they are, the check is
  // the new-design one. The measured Fck and Fyk with the panel's factors
  // (`control` is then not read).
  std::optional<FactoresDados> factores;
  // The partitions count as variable load on every level, not as
  // permanent load below the roof.
  bool tabiqueria_variable = false;
  // The Y cantilever's bar length goes to the column band's boxes (D, 18
  // and 20, on a waffle slab), not to the central band's (C).
  bool voladizo_y_en_soportes = false;
  // The names the error window gives a failure of the panel and of its
  // band check, where not the new-design ones.
  std::string fuente, fuente_banda;
};

struct EntradaPlaca {
  TipoPlaca tipo = TipoPlaca::Reticular;
  int posicion = kCentro;
  int tipo_tabiqueria = kTabiques;  // waffle only
  // Waffle section (cm): rib width b, rib spacing s, topping h0; total
  // depth h (txtForj(4), or txtCanto of a solid slab).
  double ancho_nervio = 0, intereje = 0, capa = 0;
  double canto = 0;
  double malla_diametro = 0, malla_separacion = 0;  // topping mesh (mm, cm), waffle only
  // Spans and cantilevers of the chosen position (m); a cantilever of a
  // position that has none is 0.
  double luz_x = 0, luz_y = 0, voladizo_x = 0, voladizo_y = 0;
  std::array<BarrasBanda, 4> bandas{};  // by Banda
  ContextoPlaca ctx;
};

// The band check of one band (per rib or per metre).
struct ResultadoBanda {
  double n = 0;                                   // ribs (or metres) across the band
  double M1 = 0, Mv = 0, M2 = 0;                  // design moments of one rib (t*m)
  double F1 = 0, F2 = 0, F3 = 0;                  // As*fyd: top 1, top 2, bottom (t)
  double MuApoyo1 = 0, MuApoyo2 = 0, MuVano = 0;  // ultimate moments of one rib
  // Safety ratios Mu/M, or none (">100") where the design moment is below
  // 0.01 t*m at a support, or not positive in the span.
  bool sin_coef1 = false, sin_coefv = false, sin_coef2 = false;
  double coef1 = 0, coefv = 0, coef2 = 0;
  // Deflection data of the band (whole band width).
  double If_n = 0, Mf_n = 0, Ib_n = 0;
  double rho = 0, rho2 = 0;  // of its bottom bars (CalcFlecha)
  double w = 0;              // equivalent service load (t/m)
  double Ie = 0;             // effective second moment of area
  double flecha = 0;         // band deflection (m)
};

// The column band of an edge column line, along a free edge beyond the
// exterior support (the y-y' band at an edge or corner column, the x-x'
// band too at a corner): half the panel's span across plus the overhang
// carry the floor load, and the enclosure stands on the band. Its width is
// the half-band inside the line, a quarter of the shorter span, and the
// overhang up to as much again. One rib (or metre) of the column band of
// that direction, with its bars, takes the floor's column-band share and
// the whole of the enclosure's moment.
struct BandaBorde {
  double ancho = 0;     // band width (m)
  double carga = 0;     // factored strip load, floor and enclosure (t/m)
  double M0 = 0;        // static moment of the strip (t*m)
  double M0_muro = 0;   // of it, the enclosure's (t*m)
  ResultadoBanda banda; // moments per rib, capacities and ratios
};

// What TxtRes3 says: the depth verdict, or (solid slab with too little
// depth) the active deflection as a ratio of the smaller span.
enum class TextoCanto { Cumple, NoCumple, Relacion };

struct ResultadoPlaca {
  bool calculado = false;
  // A refusal (message number; valores[0] the box it names, see
  // concrete/placa_formulario.h): nothing below is meaningful.
  Aviso rechazo;

  // Materials and factors used.
  double Fcd = 0, Fyd = 0, CoefFcd = 0, GammaG = 0, GammaQ = 0, CoefMayPonderado = 0;
  double CargaPerm = 0, CargaVar = 0, ModuloHormigon = 0;
  // Section (m).
  double AnchoNervio = 0, AnchoAla = 0, CantoAla = 0, CantoSeccion = 0, CantoUtil = 0;
  // Topping mesh.
  double FuerzaMallaReq = 0, FuerzaMalla = 0;
  bool malla_no_valida = false;  // LbMall(0) shown
  // Geometry.
  double LuzPanelX = 0, LuzPanelY = 0, LuzX1 = 0, LuzY1 = 0, LuzMenor = 0;
  // Top bar lengths (m) of the boxes TxLv 0, 2 (A), 6, 8 (B), 12, 14 (C),
  // 18, 20 (D): support 1 then support 2 of each pair.
  std::array<double, 8> LongBarras{};
  // Loads and moments (whole panel).
  double CargaMayorada = 0, M0x = 0, M0y = 0, McX = 0, McY = 0;
  // The cantilevers' favourable moments: permanent load and enclosure at
  // 1.00, no variable load (what the exterior support surely gets).
  double McFavX = 0, McFavY = 0;
  // Column band width of both directions (m).
  double AnchoSoportes = 0;
  double M1x = 0, Mvx = 0, M2x = 0, M1y = 0, Mvy = 0, M2y = 0;
  std::array<ResultadoBanda, 4> bandas{};
  // The edge column lines' bands: y-y' at an edge or corner column, x-x'
  // at a corner (kBordeY, kBordeX in the band warning).
  std::optional<BandaBorde> borde_y, borde_x;
  // Resisting moments of the whole panel width (t*m), after the cantilever cut.
  double MuTotApoyo1X = 0, MuTotApoyo2X = 0, MuTotVanoX = 0;
  double MuTotApoyo1Y = 0, MuTotApoyo2Y = 0, MuTotVanoY = 0;
  // The root of each edge cantilever (X at an edge or corner column, Y at
  // a corner) with a length: its whole moment over the panel width, and
  // the exterior support's capacity before the cap over it. CoefX, CoefY
  // are the smaller of it and the direction's global ratio.
  double MarranqueX = 0, MarranqueY = 0;
  std::optional<double> CoefArranqueX, CoefArranqueY;
  double CoefX = 0, CoefY = 0;
  // Depth by the span/depth table (waffle).
  int TipoTramoX = 0, TipoTramoY = 0;
  double Cx = 0, Cy = 0, FactorCargaCanto = 0, FactorLuzX = 0, FactorLuzY = 0;
  double hx = 0, hy = 0, hC = 0;
  // Deflection.
  double InerciaBruta = 0, InerciaFisurada = 0,
         InerciaEfectiva = 0;  // of the last band (central Y)
  double ContinuidadVano = 0, FactorDiferida = 0;
  double FlechaInstantanea = 0, FlechaActiva = 0, FlechaTotal = 0;
  // Minimum depth by the EHE-08 formula.
  double rho0 = 0, rhoX = 0, rhoY = 0, Kx = 0, Ky = 0;
  double CantoUtilMinX = 0, CantoUtilMinY = 0, h08 = 0;
  // Each way's minimum effective depth plus the cover beyond the depth
  // (h08 > h is either): the listing's "No cumple el canto minimo" line of
  // that way, warning 300 and, in the waffle, TxtRes3 "No cumple".
  bool canto_min_excede_x = false, canto_min_excede_y = false;
  TextoCanto texto_canto = TextoCanto::Cumple;
  std::vector<Aviso> avisos;  // in the order found
};

}  // namespace zv::placa
