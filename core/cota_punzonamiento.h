#pragma once
// The sound bounds of a punching check (the self-check harness's,
// Autocomprobacion::Cota), from the element's own inputs:
//  - the force a column takes of a continuous flat slab is at least each
//    direction's strip reaction by statics with the slab beyond the two
//    spans free (two spans: the three-moment support moment; beside a
//    cantilever: its moment on the span's near support);
//  - the punching steel never gives more than the rows a crack can cross
//    (EHE art. 46.5): no more rows than there are, nor more than k d / s
//    of them (k 0.9 under EHE-98, 1.5 under EHE-08), each at most the
//    strongest row's A fy_alfa,d.
// Units t, m.
namespace zv {

// The middle support's reaction of two spans L1, L2 under p (t/m) with the
// far ends simply supported: M = p (L1³ + L2³) / (8 (L1 + L2)), R = p (L1 +
// L2) / 2 + M / L1 + M / L2. Two equal spans: 5/4 p L.
double ReaccionDosVanosLibres(double p, double L1, double L2);

// The near support of span L2 (far end simply supported) beside a
// cantilever L1 under p with P at its tip (t/m, t): p L1 + P + p L2 / 2 +
// (p L1² / 2 + P L1) / L2.
double ReaccionVoladizoLibre(double p, double L1, double L2, double P);

// The least column force of a flat slab panel round a column at `posicion`
// (1 centre, 2 edge with X1 the cantilever, 3 corner with X1 and Y2 the
// cantilevers) under the factored floor load w (t/m2) and the factored
// enclosure `cerramiento` (t/m) on the free edges: the larger of the two
// directions' strip reactions (each strip the panel's width, the enclosure
// at a cantilever's tip in its own direction and spread over the strip in
// the other), each at least the tributary share. 0 where a span needed is
// not above 0.
double FuerzaPilarLosaMinima(int posicion, double X1, double X2, double Y1, double Y2, double w,
                             double cerramiento);

// The most the punching rows can give one crack: `F` each row's A fy_alfa,d
// (t; 0 a row with no steel), `s` each row's spacing (m, the first from the
// face, each further one from the row before), d (m), the edition:
// min(n, k d / s_min) times the strongest row's force.
double AceroPunzonamientoMaximo(const double (&F)[3], const double (&s)[3], double d, int ehe);

}  // namespace zv
