#pragma once
// The slope check's input and result: a straight face between a lower and
// an upper horizontal ground, optionally over a hard stratum, with a
// uniform surcharge on the upper ground.
namespace zv::talud {

struct EntradaTalud {
  double H = 0;       // slope height, m
  double Dh = 0;      // depth of the hard stratum below the toe, m
  double gamma = 0;   // soil density, t/m3
  double c = 0;       // cohesion, t/m2
  double q = 0;       // surcharge on the upper ground, t/m2
  double phi = 0;     // friction angle as the check uses it (0 undrained), degrees
  double beta = 0;    // slope angle, degrees
  bool estrato = false;  // hard stratum present
  bool drenado = false;  // "Con drenaje efectivo"
};

struct ResultadoTalud {
  double He = 0;     // effective height, surcharge as soil, m
  double D = 0;      // depth factor (H + Dh) / H, 10 without a stratum
  int fila = 0;      // row of the stability table (slope angle 5 * fila)
  int columna = 0;   // column of the stability table (soil case)
  double N = 0;      // Taylor's stability number (at phi_d with friction)
  double phi_d = 0;  // the friction angle divided by the safety factor, tan φd = tan φ/F, degrees
  double F = 0;      // safety factor divided by the required 1.5
  bool insuficiente = false;  // F < 1: the warning Msg(1155)
};

}  // namespace zv::talud
