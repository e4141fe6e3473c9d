#pragma once
// The check of one deep beam (a span between two columns whose effective
// span is under twice its depth, two and a half times with continuity):
// what it takes from the deep-beam window and what it gives back to the
// window and the listing. Plain values, no window, no language pack.
#include <vector>

namespace zv {

struct EntradaVigaPared {
  double b = 0, h = 0;    // width and depth (m)
  double c1 = 0, c2 = 0;  // depths along the beam of the left and right columns (m)
  float L = 0;            // span between the column axes (m), single as stored
  float x = 0;            // distance from the left support to P1 (m), single as stored
  double Lizq = 0, Lder = 0;  // adjacent spans (m), read with continuity only
  bool cont_izq = false, cont_der = false;
  // Unfactored loads: the two line loads (t/m) and P1 (t), 0 without the
  // point-load pattern.
  double q1 = 0, q2 = 0, P = 0;
  bool puntual = false;   // the pattern with P1
  bool colgada = false;   // the load acts at the bottom face
  // Bar areas: main tie, top ties over the supports (m2), the two meshes
  // of one face (m2 per m).
  double area_principal = 0, area_izq = 0, area_der = 0, area_malla1 = 0, area_malla2 = 0;
  // Cover: nominal (m) and its item (0..8 = 15..55 mm, 9 none admissible).
  double recub_nominal = 0;
  int indice_recub = 3;
  // Materials (t/m2), control level (0 reduced, 1 normal, 2 intense) and
  // the chosen floor's permanent and variable loads (t/m2), which weight
  // the load factor.
  double Fck = 0, Fyk = 0;
  int control = 1;
  double CargaPerm = 0, CargaVar = 0;
};

enum class AvisoVigaPared {
  Puntual1,        // Msg(843)
  Puntual2,        // Msg(844)
  BielaIzq,        // Msg(845)
  BielaDer,        // Msg(846)
  Malla1,          // Msg(847)
  Malla2,          // Msg(848)
  Bielas,          // Msg(674)
  Armaduras,       // Msg(675)
  Mallas,          // Msg(849)
};

struct ResultadoVigaPared {
  // A refusal: nothing below is meaningful.
  bool calculado = false;
  int mensaje_rechazo = 0;
  double cociente = 0;  // Lef / h of a beam that is not deep (Msg(780))

  double luz_libre = 0, luz_efectiva = 0, esbeltez = 0;  // clear and effective span (m), Lef / h
  float Fcd = 0;
  double Fyd = 0, fyd_tirante = 0;  // t/m2
  float GammaG = 0, GammaQ = 0;
  double gamma = 0;                 // weighted load factor
  float q = 0;                      // the larger line load (t/m, unfactored)
  double p = 0;                     // design line load (t/m)
  double Pd = 0;                    // factored point load (t)
  double Tvano = 0, Tizq = 0, Tder = 0;  // tie forces (t)
  float z = 0;                      // lever arm of the ties (m)
  double reaccion_izq = 0, reaccion_der = 0;  // design reactions at the bearings (t)
  double sigma_izq = 0, sigma_der = 0;   // bearing stresses (t/m2)
  bool biela_izq = false, biela_der = false;  // strut crushing at the support
  double coef_bielas = 0;           // 0.7 fcd / max(sigma)
  double Us = 0, Usizq = 0, Usder = 0;   // capacities (t)
  double Um1 = 0, Um2 = 0;               // mesh capacities (t per m)
  double Cvano = 0, Cizq = 1000, Cder = 1000, Carm = 0;
  double Cm1 = 0, Cm2 = 0, Cmalla = 0;
  std::vector<AvisoVigaPared> avisos;
};

}  // namespace zv
