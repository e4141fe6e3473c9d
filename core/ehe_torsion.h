#pragma once
// Torsion clauses of EHE (1998 and 2008 editions) for a rectangular section
// by the effective hollow section, struts at 45 degrees, in the suite's
// units: lengths in m, strengths in t/m2, forces in t, moments in t*m.

namespace zv {

// The suite caps A/u at 6 cm wherever it takes it for the effective wall, m.
inline constexpr double kTopeParedTorsion = 0.06;

// Effective wall thickness he = A/u of the b x h rectangle, A/u capped at
// kTopeParedTorsion, and never less than twice the cover c of the
// longitudinal bars (EHE art. 45.2.2.1: A/u >= he >= 2c), m: where 2c is
// above the cap the wall is 2c.
double EspesorEficazTorsion(double b, double h, double c);

// Area Ae and perimeter ue enclosed by the middle line of the wall (EHE art. 45.2.2.1), m2 and m.
struct SeccionHuecaEficaz {
  double he = 0, Ae = 0, ue = 0;
};
SeccionHuecaEficaz SeccionEficazTorsion(double b, double h, double c);

// Oblique compression of the concrete Tu1 = 0.36 fcd Ae he at 45 degrees (EHE art. 45.2.2.1, K = 1), t*m.
double TorsorAgotamientoHormigon(double Fcd, double Ae, double he);

// EHE art. 45.2.2.1 bounds the wall 2c <= he <= A/u; true when some wall satisfies both.
bool ParedTorsionAdmisible(double b, double h, double c);

// The struts of a wall that may have no admissible thickness: Tu1 and, with shear, the
// interaction coefficient of CoefTorsionCortante. Where 2c is above A/u, Tu1 rises with he
// beyond A/u, so the wall through the bars alone would read the struts stronger than the
// clause lets the wall be: each figure is the lesser of that wall's and of the thin wall
// (SeccionEficazTorsion with no cover: A/u capped at 6 cm, as everywhere here; Tu1 rises
// with he up to A/u, so the cap reads no stronger struts than the clause's bound). Vd 0
// reads the torsion alone, Tu1/Td.
struct BielasTorsion {
  double Tu1 = 0;  // t*m
  double C = 0;    // load factor on Td and Vd together
};
BielasTorsion BielasParedTorsion(double Fcd, double b, double h, double c, double Td, double Vd,
                                 double Vu1);

// Closed stirrups Tu2 = 2 Ae At fyt,d / s; Frama = At fyd of one leg (t), s in cm (EHE art. 45.2.2.2), t*m.
double TorsorCercos(double Ae, double Frama, double sep_cm);

// Longitudinal bars Tu3 = 2 Ae Al fy,d / ue; Flong = Al fyd (t) (EHE art. 45.2.2.3), t*m.
double TorsorLongitudinal(double Ae, double Flong, double ue);

// Largest longitudinal spacing of the torsion stirrups, ue/8 (EHE art. 45.2.3), ue in m, cm.
double SeparacionMaxCercosTorsion(double ue);

// Torsion with shear, oblique compression: (Td/Tu1)^beta + (Vd/Vu1)^beta <= 1 with beta = 2 (1 - he/b)
// (EHE art. 45.3.2.1); the safety coefficient is the factor k on both actions that reaches the
// curve, sum^(-1/beta). Td, Vd >= 0.
double CoefTorsionCortante(double Td, double Tu1, double Vd, double Vu1, double he, double b);

}  // namespace zv
