#include "foundations/tipos_pilote.h"

#include <numbers>
#include <string>

namespace zv::pilotes {

namespace {
constexpr double X = kExcluido;

int Indice(int i, int filas) { return i >= 0 && i < filas ? i : 0; }

std::string NumeroTipo(int k) { return "CPI- " + std::to_string(k + 1); }

constexpr std::array<double, 8> kDiametros{30, 35, 45, 55, 65, 85, 100, 125};
// T(D, n): the load a group of n piles of diameter D may take, t.
constexpr std::array<std::array<double, 4>, 8> kCargaTabla{{
    {50, 50, 75, 75},
    {50, 75, 100, 100},
    {50, 100, 175, 200},
    {70, 175, 250, 300},
    {100, 250, 350, 500},
    {150, 400, 550, 800},
    {275, 550, 825, 1100},
    {450, 900, 1350, 1800},
}};
}  // namespace

// Columns CPI-2, CPI-3, CPI-4, CPI-5, CPI-6, CPI-7, CPI-8.
const std::array<std::array<double, 7>, 21> kPuntuacionTipos{{
    {3, 1, 4, 3, 2, 3, 2},                  // 1 Roca sana 10-20 m prof.
    {2, 0, 3, 3, 2, 2, 1},                  // 2 Roca sana 20-40 m prof.
    {3, 3, 3, 3, 2, 4, 3},                  // 3 Coher. duro 10-20 m prof.
    {2, 2, 2, 2, 2, 3, 2},                  // 4 Coher. duro 20-40 m prof.
    {4, 4, 2, 3, 2, 2, 3},                  // 5 Gran. compacto 10-20 m
    {3, 3, 2, 2, 2, 2, 2},                  // 6 Gran. compacto 20-40 m
    {2, 2, 2, 2, 2, 2, 2},                  // 7 Coher. consist. media.
    {2, 2, 4, 1, 3, 5, 4},                  // 8 Coher. consist. firme.
    {3, 4, 2, 3, 2, 2, 3},                  // 9 Alterna coher.medio gran.
    {3, 5, 1, 2, 1, X, 1},                  // 10 Gravas y arenas sueltas
    {2, 3, 3, 2, 2, 2, 3},                  // 11 Gravas en profundidad
    {-1.5, -1, 1, 1, 0.5, 0.5, 0.5},        // 12 Gravas, bolos pequeños
    {X, X, 1.5, 1.5, 0.5, X, X},            // 13 Bolos grandes y equival.
    {-1.5, -1, -1.5, 0.5, -1.5, -2, -1.5},  // 14 Gran. fino con agua
    {-2, -1.5, -2, 0, -2, X, -2},           // 15 Flujo de agua
    {-2, -1.5, -2.5, 0, -2, -2.5, -2},      // 16 Medio agresivo
    {0.5, 0.5, 1, 1, 0.5, 0, 0.5},          // 17 0-200 toneladas
    {0, 0, 0.5, 0.5, 0, 0.5, 0},            // 18 200-500 toneladas
    {-1, -1, 2, 1, 0.5, 0.5, 1},            // 19 <20 pilares
    {0, 0, 1, 0.5, 0, 0.5, 0.5},            // 20 20-100  pilares
    {0.5, -0.5, 0, 0, -0.5, 1, 0},          // 21 >100 pilares
}};

Valoracion ValoraTipos(const Sitio& s) {
  const int r1 = s.punta == 0 ? Indice(s.apoyo, 6) : Indice(s.fuste, 5) + 6;
  const int r2 = Indice(s.atraviesa, 5) + 11, r3 = Indice(s.carga, 2) + 16,
            r4 = Indice(s.pilares, 3) + 18;
  Valoracion v;
  for (int k = 0; k < 7; ++k) {
    v.S[k] = kPuntuacionTipos[r1][k] + kPuntuacionTipos[r2][k] + kPuntuacionTipos[r3][k] +
             kPuntuacionTipos[r4][k];
    if (v.S[k] > v.mejor) v.mejor = v.S[k];
  }
  for (int k = 1; k <= 7; ++k) {
    if (v.S[k - 1] == v.mejor) v.mejores += NumeroTipo(k) + " ";
    if (v.S[k - 1] < -500) v.imposibles += NumeroTipo(k);
  }
  const int t = Indice(s.tipo, 7);
  v.tipo_no_optimo = v.S[t] != v.mejor;
  return v;
}

double TensionAdmisibleTipo(int tipo, double Fck) {
  switch (tipo) {
    case 0:
    case 1: return 0.3 * Fck;
    case 2:
    case 3: return 600;
    case 4: return 500;
    default: return 0;
  }
}

double DiametroTabla(int diam) { return diam >= 0 && diam < 8 ? kDiametros[diam] : 0; }

double TensionHormigonPilote(int tipo, int fuste) {
  // The weaker shaft soils (cmbPil(5) index 2 to 4) lower the concrete
  // stress of the bored types and give the augered ones their 350.
  const bool blando = fuste >= 2 && fuste <= 4;
  switch (tipo) {
    case 0:
    case 1: return 750;
    case 2:
    case 3: return blando ? 500 : 600;
    case 4: return blando ? 400 : 500;
    default: return blando ? 350 : 0;
  }
}

double CargaPropuestaPilote(int diam, int n, int tipo, int fuste) {
  if (diam < 0 || diam >= 8) return 0;
  const int k = n >= 1 && n <= 4 ? n - 1 : 0;
  const double D = kDiametros[diam];
  const double Qs = std::numbers::pi * D * D / 40000 * TensionHormigonPilote(tipo, fuste);
  const double T = kCargaTabla[diam][k] / (k + 1);
  return T > Qs ? Qs : T;
}

}  // namespace zv::pilotes
