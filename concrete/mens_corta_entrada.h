#pragma once
// The check of one short concrete corbel by a strut-and-tie model: what it
// takes from the corbel window and what it gives back to the window and
// the listing. Plain values, no window, no language pack.
#include <vector>

namespace zv {

// The four arrangements the window offers.
enum class CasoMensula {
  Simple = 0,       // a load on a bearing pad
  VigaEmbrochalada,  // a beam framed into the corbel: hanging bars
  PilarEnVuelo,     // a column standing on the corbel, with its moment
  PilarExcentrico,  // an eccentric column
};

struct EntradaMensula {
  CasoMensula caso = CasoMensula::Simple;
  double h = 0;   // depth at the column face (m)
  double h1 = 0;  // depth at the free end (m)
  float a = 0;    // lever of the vertical load from the column face (m), single as stored
  double c = 0;   // length of the bearing along the corbel (m)
  double b = 0;   // width of the corbel (m)
  double b1 = 0;  // width of the bearing (m)
  double recub = 0;          // mechanical cover r = nominal + half the main bar (m)
  double recub_nominal = 0;  // nominal cover (m)
  int indice_recub = 3;      // cover item: 0..8 = 15..55 mm, 9 none admissible
  // Design loads (t, m*t).
  double Fvd = 0, Fhd = 0, Md = 0;
  double cot_theta = 0;  // cotangent of the strut inclination as typed
  // How the corbel is concreted: 0 monolithic with the column, 1 against
  // a hardened column, 2 a low-roughness joint. Bounds the cotangent.
  int hormigonado = 0;
  // Bar areas (m2): main tie, horizontal stirrups, hanging bars.
  double area_principal = 0, area_cercos = 0, area_cuelgue = 0;
  // Materials (t/m2) and the control level (0 reduced, 1 normal, 2 intense).
  double Fck = 0, Fyk = 0;
  int control = 1;
  // The steel's grade as named (0 B 400 S, 1 B 500 S; -1 none named): the
  // self-check's bound takes its fyd from the grade, not from Fyk.
  int grado_acero = -1;
};

enum class AvisoMensula {
  CantoExtremo,      // d1 < d/2: Msg(673)
  Bielas,            // local compression under the bearing: Msg(674)
  Principal,         // main tie: Msg(675)
  Cercos,            // horizontal stirrups: Msg(676)
  Cuelgue,           // hanging bars: Msg(1191)
};

struct ResultadoMensula {
  // A refusal: nothing below is meaningful.
  bool calculado = false;
  int mensaje_rechazo = 0;  // the refusal's message number

  double Fcd = 0, Fyd = 0;  // design strengths of the window (t/m2)
  double fyd_tirante = 0;   // steel stress of the ties, min(Fyd, 40000) (t/m2)
  double d = 0, d1 = 0;     // effective depths at the root and the free end (m)
  bool cot_limitada = false;
  double cot_theta = 0;     // the cotangent used (unrounded)
  double cot_texto = 0;     // the limited one rounded half up to hundredths
  double sigma = 0;         // bearing stress (t/m2)
  double T1d = 0, T2d = 0, T3d = 0;  // tie forces (t); T3d only for the framed beam
  double e = 0, L = 0, cos_alfa = 0; // hanging-bar geometry (m), framed beam
  double A1 = 0, A2 = 0, A3 = 0;     // capacities of the three bar groups (t)
  double coef_bielas = 0, coef_principal = 0, coef_cercos = 0, coef_cuelgue = 0;
  float luz_calculo = 0;    // a + c/2 (m), single as the listing prints it
  float ancho = 0, canto = 0;  // b, h (m)
  std::vector<AvisoMensula> avisos;
};

}  // namespace zv
