#pragma once
// The check of one load-bearing masonry wall at one storey: what it takes
// from the wall window and the building data, and what it gives back to the
// window and the listing. Plain numbers (t, m), no texts.
#include <array>
#include <vector>

#include "core/aviso.h"

namespace zv {

// Warnings of the wall check, in the order found.
inline constexpr int kAvisoMuroDelgado = 1105;       // a wall of 11.5 cm or less
inline constexpr int kAvisoMuroEntrega = 1334;       // bearing of the floor under 6.5 cm
inline constexpr int kAvisoMuroEsbeltez = 1185;      // slenderness above 27
inline constexpr int kAvisoMuroCentroNulo = 623;     // no capacity left at mid-height
inline constexpr int kAvisoMuroExtremo = 624;        // end coefficient below 1
inline constexpr int kAvisoMuroCentro = 625;         // centre coefficient below 1
// Refusals.
inline constexpr int kRechazoMuroDimensiones = 1273;  // dimensions, γM, density, thicknesses
inline constexpr int kRechazoCargasCero = 1855;       // the loads carried sum to zero
inline constexpr int kRechazoCargasNegativas = 1856;  // a negative floor load

// Node cases at the head of the wall.
inline constexpr int kNudoCubiertaBorde = 1;
inline constexpr int kNudoPlantaBorde = 2;
inline constexpr int kNudoCubiertaInterior = 3;
inline constexpr int kNudoPlantaInterior = 4;

// Where an interior wall's floor carries its use load: on both spans, on
// the first only, on the second only (the index is the arrangement).
inline constexpr int kUsoAmbosVanos = 0;
inline constexpr int kUsoVano1 = 1;
inline constexpr int kUsoVano2 = 2;
inline constexpr int kUsoPosiciones = 3;
// The equal spans an edge wall's continuous floor is taken over.
inline constexpr int kVanosBordeMin = 2;
inline constexpr int kVanosBordeMax = 5;

struct EntradaMuro {
  int planta = 0;   // storey index, 0 the top storey
  int tramo = 0;    // 0 edge isolated, 1 edge continuous, 2 interior end span, 3 interior
  int arriostramiento = 0;  // 0 head and base, 1 and one vertical edge, 2 and both
  int cat_ejec = 0;         // 0 A, 1 B, 2 C; anything else: no accidental eccentricity
  // The dimension boxes as numbers, in their units (m for the plan and the
  // section, cm for the node details).
  std::array<double, 25> cota{};
  double fk = 0;        // as typed: kg/cm2 (technical) or N/mm2 (SI)
  int unidades = 1;     // 1 technical, anything else SI
  double gamma_m = 0;   // partial factor of the masonry
  double densidad = 0;  // kg/m3
  // Storeys above the one checked (index 0 the top): the elevation's
  // heights (m) and thicknesses (cm).
  std::vector<double> alturas, espesores;
  // Unfactored loads (t/m2): every floor carried down to the one on the head
  // of the wall, and that floor alone.
  double carga_perm = 0, carga_var = 0;
  double carga_perm_planta = 0, carga_var_planta = 0;
};

struct ResultadoMuro {
  bool calculado = false;
  Aviso rechazo;
  std::vector<Aviso> avisos;

  int caso = 0;  // node case 1..4
  double k = 0, t = 0, t2 = 0, d = 0, hf = 0, a = 0;
  double h1 = 0, h2 = 0, Lb = 0, L1 = 0, L2 = 0;
  double q = 0, qa = 0;           // factored floor loads (t/m2)
  double fd = 0, gamma_m = 0;     // t/m2
  double Em = 0, Ec = 0;          // t/m2
  // The lower storeys' node stiffnesses n E I / l per metre of wall: the
  // wall checked, the wall above, the first and second floor spans (k
  // metres of floor on the metre of pier).
  double K1 = 0, K2 = 0, K3 = 0, K4 = 0;
  // The floors' n E I / l over the walls' at the head's node and at the
  // foot's (the wall below taken as the one checked), each at most 2.
  double k_m_cabeza = 0, k_m_pie = 0;
  // t per metre of wall; Nw (the walls above, factored) and Nown (the
  // storey's own wall, factored) carried onto the pier by k like the floors,
  // never by less than 1 (the masonry stands on the whole pier).
  double Ww = 0, Nw = 0, Nown = 0, Nd = 0, R = 0;
  // An edge wall under a continuous floor: the equal spans (2 to 5) whose
  // edge reaction R is (0 otherwise); R_borde the largest edge reaction of
  // every arrangement checked, and its spans.
  int vanos_borde = 0, vanos_borde_max = 0;
  double R_borde = 0;
  // t m per metre: the floors' unbalanced fixed-end moment at the node, the
  // wall's moment at its head and at its foot.
  double M0 = 0, M1 = 0, M2 = 0;
  double e_top = 0, e_bot = 0, ea = 0, e1 = 0, e2 = 0, em = 0;  // m
  double NRd1 = 0, NRd2 = 0, NRdc = 0;             // t per metre
  double Nm = 0;  // axial force at mid-height, half the storey's own weight with it (t/m)
  // An interior wall's floor reaction by the statics of its two spans
  // (ReaccionesVigaContinua) rather than each span's share; `reaccion_sigue`
  // when a far support fixed, the floor going on beyond it, governs.
  bool reaccion_dos_vanos = false, reaccion_sigue = false;
  // The use load's arrangement that governs (kUsoAmbosVanos...) on the head
  // floor (an edge wall's always on its span, the next span of a
  // continuous floor with or without it); `superiores_sin_uso` when the
  // floors above without theirs (less N, more e at the node) govern. The
  // ends' (the node's figures: N, M0, e, NRd1, NRd2) and mid-height's
  // (i, ρ, hd, em, Nm, NRdc) apart.
  int uso = kUsoAmbosVanos, uso_centro = kUsoAmbosVanos;
  bool superiores_sin_uso = false, superiores_sin_uso_centro = false;
  int i = 0, j = 0, m = 0;
  double rho = 0, hd = 0, esbeltez = 0;
  bool inadmisible = false;
  double coef_extremo = 0, coef_centro = 0;
};

}  // namespace zv
