#pragma once
// Minimum tension reinforcement of a rectangular section in bending (EHE),
// the rules the beam and section checks share. Forces in t, strengths in
// t/m2, lengths in m.

namespace zv {

// Least tension capacity As fyd of a section b x h in bending: 0.04 Ac fcd
// (EHE art. 42.3.2), t.
double CapacidadMinimaMecanica(double b, double h, double fcd);

// Geometric minimum ratio As / Ac of the tension face of a beam: 3.3 per
// thousand for B 400 S, 2.8 for B 500 S (EHE art. 42.3.5, table 42.3.5),
// fyk in t/m2.
double CuantiaGeometricaMinimaViga(double fyk);

// The share (%) of a minimum capacity Fmin that F reaches, cut to 0.01 %:
// the value a minimum-reinforcement warning prints. Fmin must be positive.
double PorcentajeDelMinimo(double F, double Fmin);

}  // namespace zv
