#pragma once
// Simply supported moment of a beam span under one, two or three stretches
// of uniform load with point loads at the joints between them: the M0 and
// the equivalent uniform load of the section checker's deflection check.
// Units: t, t/m, m, m*t.

namespace zv::talmor {

struct CargasVano {
  int tramos = 1;        // 1, 2 or 3 stretches
  double luz = 0;        // L
  double a1 = 0, a2 = 0;  // lengths of stretches 1 and 2 (a2 unused with 2 stretches)
  double q1 = 0, q2 = 0, q3 = 0;  // uniform loads of the stretches
  double P1 = 0, P2 = 0;          // point loads at a1 and at a1 + a2
};

struct MomentoVano {
  bool valido = false;  // false: refused, nothing below meaningful
  int rechazo = 0;      // message number of the refusal
  double M0 = 0;        // largest simply supported moment (0 when none is positive)
  double q_eq = 0;      // 8 M0 / L^2
  double carga_vuelo_izq = 0, carga_vuelo_der = 0;  // loads of the end stretches
};

// Refused (1719): L <= 0, a negative load or length, a non-finite value, a
// count of stretches other than 1..3, a1 > L with two stretches or
// a1 + a2 > L with three. A stretch load of 0 counts as 1e-8 so that an
// unloaded span keeps a positive moment.
MomentoVano MomentoIsostatico(const CargasVano& c);

}  // namespace zv::talmor
