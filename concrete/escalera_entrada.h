#pragma once
// The check of a concrete stair or ramp as a plane frame: what it takes
// from the stair window and what it gives back to the window and the
// listing. Plain values, no window, no language pack.
#include <array>
#include <vector>

#include "concrete/calc_matricial.h"

namespace zv {

// The four layouts the window offers (TipoEscalera).
enum class TipoEscalera {
  UnTramo = 1,        // upper landing, flight, lower landing
  DosTramos = 2,      // two flights in one plane, intermediate landing hung or supported
  Rampa = 3,          // one sloping (or flat) slab
  TramoDescanso = 4,  // upper flight, landing, lower flight
};

// Support options of a slab end: 0 "Apoyado" (a bearing: vertical only but
// where the frame needs a horizontal hold to stand), 1 "Continuidad" (held
// in place, solved both fixed and free to turn) and 2 "Empotrado" (fixed). The right end of the two-flight
// landing: 0 "Libre", 1 "Apoyado", 2 "Colgado" from a steel tie.
inline constexpr int kApoyoLibre = 0;
inline constexpr int kApoyoColgado = 2;

// The radius every bar set is taken to have at least (m): bars up to
// 12 mm lie at the nominal cover plus this.
inline constexpr double kEscRadioMinimo = 0.006;

struct BarrasMetro {
  double n = 0;  // bars per metre of slab width
  double d = 0;  // diameter (mm)
};

struct EntradaEscalera {
  TipoEscalera tipo = TipoEscalera::DosTramos;
  // The layout's dimension boxes as typed (m), in box order: layout 1
  // TxCotaH1(0..3), 2 TxCotaH2(0..4), 3 TxCotaRampa(0..1), 4 TxCotaDesc(0..4).
  std::array<double, 5> cotas{};
  // Section rows 0 (flights, ramp), 1 and 2 (landings): depth and width (m).
  std::array<double, 3> canto{}, ancho{};
  // Support options in the window's order: layout 1 left, right; 2 upper
  // left, lower left, right; 3 and 4 left, right.
  std::array<int, 3> apoyos{1, 1, 0};
  double carga_perm = 0;  // finishes (t/m2)
  double carga_var = 0;   // live load (t/m2)
  float gammaG = 1.5f, gammaQ = 1.6f;
  double Fck = 0, Fyk = 0;  // t/m2
  float Fcd = 0, Fyd = 0;   // t/m2
  float coef_fcd = 1.0f;    // 0.85 under EHE-98, 1 under EHE-08
  int ehe = 2008;
  // Nominal cover plus the radius of a 12 mm bar (m): the axis of bars up
  // to 12 mm; thicker bars lie deeper (RecubEjeEscalera).
  double recub = 0;
  // Bar pickers of the layout, picker j: bar k has 2k-2 (top) and 2k-1
  // (bottom); the ramp's 2 is its top bars at the lower end; the
  // two-flight stair's 10 is the hanger.
  std::array<BarrasMetro, 11> barras{};
};

struct ResultadoEscalera {
  ModeloMatricial modelo;
  ResultadosMatricial frame;
  SalidaMatricial salida = SalidaMatricial::Resuelto;
  int NBarras = 0, NCoefs = 0;
  float ModuloEsc = 0;  // t/m2
  // Per slab bar k = 1..min(NBarras, 5) (index k - 1).
  struct Barra {
    double Vini = 0, Vfin = 0, Mini = 0, Mfin = 0, Mmax = 0;  // t, t*m, rounded
    // The axial force (t, tension positive, rounded) at the start, the end
    // and the section of the largest moment: each moment is checked with it.
    double Nini = 0, Nfin = 0, NMmax = 0;
    double b = 0, h = 0, d = 0;
    double fuerza_sup = 0, fuerza_inf = 0;  // As fyd per metre (t/m)
    double coef_flector = 1000, coef_cortante = 1000;
    double Vu1 = 0, Vcu = 0;      // Vcu without the axial force
    double Vcu_ini = 0, Vcu_fin = 0;  // with each end's axial force
    // A flight's steps (none on landings and the ramp).
    int peldanos = 0;
    double contrahuella = 0;  // m
  };
  std::vector<Barra> barras;
  double fuerza_sup_final_rampa = 0;  // the ramp's top bars at its lower end (t/m)
  std::array<double, 11> CoefSeg{};   // per picker; 1000 without demand
  double N_cuelgue = 0;               // tension of the hanger (t)
  // The reactions of each support (a free landing has none), factored,
  // over the whole width of the end's slab (t, rounded): H positive along the
  // drawing's x (to the right), V upwards.
  struct Reaccion {
    int grupo = 0;  // the support in the window's order
    double H = 0, V = 0;
  };
  std::vector<Reaccion> reacciones;
  double CoefMinFlector = 1000, CoefMinCortante = 1000;
  // A "Continuidad" end was solved both fixed and free to turn.
  bool continuidad_acotada = false;
  double Vu1 = 0;                     // of the last bar checked
  std::vector<int> avisos;            // message numbers in the order of the box
};

}  // namespace zv
