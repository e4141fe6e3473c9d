#pragma once
// The check of a pile cap on one to four piles under one column, with its
// tie beams: what it takes from the pile window and the work data, and what
// it gives back to the window and the listing. Plain numbers (t, m, m·t,
// t/m2), no texts; the window fills EntradaPilotes in its LeeEntrada.
#include <array>
#include <string>
#include <vector>

#include "core/aviso.h"

namespace zv::pilotes {

// Warnings, in the order the check finds them.
inline constexpr int kAvisoTipo = 572;          // the chosen pile type is not among the best
inline constexpr int kAvisoTensionPilote = 1228;  // the most loaded pile's Ni / A above the type's concrete stress
inline constexpr int kAvisoCantoDiametro = 573;   // cap shallower than one pile diameter
inline constexpr int kAvisoCantoMinimo = 574;     // cap shallower than 40 cm
inline constexpr int kAvisoLongitud = 575;        // pile longer than 40 m
inline constexpr int kAvisoSeparacion = 1405;     // spacing below two diameters
inline constexpr int kAvisoPilotes = 582;         // pile coefficient below 1 (or not computed)
inline constexpr int kAvisoEncepado = 583;        // cap coefficient below 1 (or not computed)
inline constexpr int kAvisoRiostras = 584;        // tie-beam coefficient below 1
inline constexpr int kAvisoTraccion = 2150;       // the least loaded pile's bars below its design pull

// Refusals (nothing computed, nothing written).
inline constexpr int kRechazoDimensiones = 1273;  // a size below its limit, or not finite
inline constexpr int kRechazoRiostras = 782;      // a direction without the tie beam it needs
inline constexpr int kRechazoAxil = 1541;         // N 0 or less
inline constexpr int kRechazoDiametro = 1542;     // pile diameter 0 or less
inline constexpr int kRechazoCanto = 1543;        // cap depth not above the cover
inline constexpr int kRechazoCarga = 1544;        // negative allowable pile load Q

// Box texts and listing lines the check names.
inline constexpr int kEncepadoUnPilote = 576;  // TxtRes1(1) of one pile
inline constexpr int kNoFlexible = 577;        // box: cap not rigid (h < v), title 578
inline constexpr int kCantoInsuficiente = 579;
inline constexpr int kSinRiostras = 581;       // TxtRes1(4) of three or four piles

// A bar picker: count and diameter (mm).
struct Barras {
  double n = 0, diam = 0;
};

// The site description of the pile-type rating: the indexes of cmbPil(0..5)
// and CmbTipos (0 CPI-2 .. 6 CPI-8).
struct Sitio {
  int punta = 0;      // cmbPil(0): 0 "Punta>3Fuste", 1 "Punta<=3Fuste"
  int apoyo = 0;      // cmbPil(1): bearing strata, rows 1..6
  int fuste = 0;      // cmbPil(5): strata along the shaft, rows 7..11
  int atraviesa = 0;  // cmbPil(2): rows 12..16
  int carga = 0;      // cmbPil(3): rows 17..18
  int pilares = 0;    // cmbPil(4): rows 19..21
  int tipo = 4;       // CmbTipos
};

struct EntradaPilotes {
  int n = 1;          // piles, 1 to 4
  double D = 0;       // pile diameter, cm
  double L = 0;       // pile length, m
  double Q = 0;       // allowable load of one pile, t
  double N = 0, Mx = 0, My = 0;  // service loads of the column, t and m·t, as typed
  double h = 0, s = 0;           // cap depth and pile spacing, m (s unused for one pile)
  double a = 0, b = 0;           // column sides, m
  double br = 0, hr = 0;         // tie-beam width and depth, m
  // Tie beams 1..4 (upper, lower, right, left): length in m, 0 when unticked.
  // Beams 1 and 2 take My, 3 and 4 take Mx.
  std::array<double, 4> Lr{};
  Barras encepado, pilote;
  Barras viga_sup, viga_inf;  // UCViga(2), UCViga(3)
  Sitio sitio;
  // Work data.
  int ehe = 1998;
  int unidades = 1;  // 1 technical, anything else SI
  int control = 2;   // 0 reduced, 1 normal, 2 intense
  double Fck = 0, Fyk = 0, Fcd = 0, Fyd = 0;  // t/m2
  double recub = 0;                           // nominal cover, m
};

// The pile-type rating: scores S(1..7) of CPI-2..CPI-8 (excluded below -500),
// the best score (never below 0) and the two recommendation boxes.
struct Valoracion {
  std::array<double, 7> S{};
  double mejor = 0;
  std::string mejores, imposibles;  // TxtRes1(2), TxtRes1(3)
  bool tipo_no_optimo = false;      // Msg(572)
};

// A coefficient that was not computed (a flexible cap) is `calculado` false,
// never NaN.
struct Coeficiente {
  bool calculado = false;
  double valor = 0;
};

struct ResultadoPilotes {
  bool calculado = false;
  Aviso rechazo;
  std::vector<Aviso> avisos;
  Valoracion tipos;

  double A = 0;           // section of one pile, m2
  double sigma_adm = 0;   // allowable concrete stress of the type, t/m2
  double sigma_media = 0; // N / (n A)
  double sigma_pilote = 0; // Ni / A of the most loaded pile, t/m2
  double d = 0, v = 0;    // effective depth of the cap; column face to pile axis, m
  bool canto_insuficiente = false;  // LblCanto
  bool flexible = false;            // h < v on two to four piles: the box Msg(577)
  double Fe = 0, Fp = 0;  // capacities of the cap and pile bars, t
  double fe = 0;          // the cap bars' design strength min(Fyd, 40000)
  double Pp = 0;          // the cap's own weight, t, on a plan of s + D + 0.30 m a side
  double Ni = 0;          // most loaded pile under the column and the cap's weight, t
  // The least loaded pile's design pull, t: 1.6 times its share of the
  // moments less 1.0 times its share of N and the cap's weight (N taken
  // as permanent, favourable); 0 when it stays compressed.
  double Tp = 0;
  Coeficiente FSt;        // the pile's bars against Tp (calculado only when Tp > 0)
  double Td = 0;          // design tie force of the cap, t (two to four piles, rigid)
  Coeficiente FSp, FSe;
  // Tie beams (one and two piles): moment shares and coefficients (1000:
  // no demand or no beam).
  std::array<double, 4> M{}, c{1000, 1000, 1000, 1000};
  double FSr = 1000;
};

}  // namespace zv::pilotes
