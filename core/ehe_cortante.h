#pragma once
// Shear clauses of EHE (1998 and 2008 editions) for a rectangular web with
// vertical two-legged stirrups and struts at 45 degrees, in the suite's
// units: lengths in m, strengths in t/m2 (100 t/m2 stands for 1 N/mm2),
// forces in t. `ehe` is 1998 or 2008.

namespace zv {

// Design strength a stirrup may work at: 400 N/mm2 in t/m2 (EHE art. 40.2).
inline constexpr double kFyCercosMax = 40000.0;

// The longitudinal ratio the shear strength counts, at most 2 % (EHE art.
// 44.2.3.2.1 and 44.2.3.2.2): more steel adds nothing to it.
inline constexpr double kCuantiaCortanteMax = 0.02;

// Size factor xi = 1 + sqrt(200/d), d in mm; EHE-08 caps it at 2 (EHE art. 44.2.3.2), d in m.
double XiCanto(double d, int ehe);

// Web crushing Vu1 = K f1cd b d (cot45 + cot90)/(1 + cot^2 45) = 0.3 fcd b d, K = 1 (EHE art. 44.2.3.1), t.
double CortanteAgotamientoAlma(double Fcd, double b, double d);

// Vu2 of a web without shear reinforcement, [0.18/gc xi (100 rho fck)^(1/3)] b d, rho <= 0.02, EHE-08 no less than 0.075/gc xi^(3/2) fck^(1/2) b d (EHE art. 44.2.3.2.1), t.
// gc is the concrete's partial factor: 1.5 gives the code's 0.12 and 0.075/1.5;
// an existing element's measured factor scales both terms alike.
double CortanteSinCercos(double b, double d, double Fck, double rho, int ehe, double gc = 1.5);
// Its EHE-08 floor alone, 0.075/gc xi^(3/2) fck^(1/2) b d (EHE-08 art. 44.2.3.2.1), t.
double CortanteMinimoSinCercos(double b, double d, double Fck, double gc = 1.5);

// Punching strength at the critical perimeter, 2d from the loaded area, of a slab or footing
// without punching reinforcement: tau_rd = 0.18/1.5 xi (100 rho_l fck)^(1/3), rho_l =
// sqrt(rho_x rho_y) <= 0.02 over d (EHE art. 46.3), t/m2.
double TensionPunzonamiento(double d, double Fck, double rho, int ehe);

// The least of that strength, 0.075/1.5 xi^(3/2) fck^(1/2) (EHE-08 art. 46.3; EHE-98 has none,
// so callers take it under EHE-08 only), t/m2.
double TensionMinimaPunzonamiento(double d, double Fck, int ehe);

// The two shares of a perimeter u1 d crossed by punching reinforcement
// (EHE art. 46.5): the concrete's, tau_rd/1.2 u1 d under EHE-98 (44.2.3.2.2's
// 0.10 for 46.3's 0.12), 0.75 tau_rd u1 d under EHE-08; the steel's k d/s
// Aw fy_alfa,d, k 0.9 (EHE-98) or 1.5 (EHE-08), sin alpha 1. One inclined
// crack crosses k d/s perimeters at most and never more than there are:
// the rows it credits are min(k d/s, n), each at the weakest row's force F
// (t, its Aw times fy_alfa,d <= 400 N/mm2) and s the largest spacing
// between consecutive rows (m; one row: its own distance from the face).
struct PunzonamientoArmado {
  double Vcu = 0, Vsu = 0;
  double perimetros = 0;  // the rows credited, min(k d/s, n)
};
PunzonamientoArmado ResistenciaPunzonamientoArmado(double tau_rd, double u1, double d, double F,
                                                   double s, int n, int ehe);

// Concrete share with shear reinforcement Vcu = [0.15/gc xi (100 rho fck)^(1/3)] b d, rho <= 0.02 (EHE art. 44.2.3.2.2), t; gc 1.5 gives 0.10.
double CortanteHormigon(double b, double d, double Fck, double rho, int ehe, double gc = 1.5);

// The axial force's share in the concrete's shear strength, 0.15 sigma'cd
// b d, with sigma'cd = Nd/Ac in t/m2, compression positive: at most 0.30
// fcd and 12 N/mm2 (1200 t/m2); a tension, with its sign, lowers the
// strength (EHE art. 44.2.3.2.1 and 44.2.3.2.2), t.
double CortanteAxil(double sigma_cd, double Fcd, double b, double d);

// Least transverse reinforcement of a web, as sum(A fy,d / s) over one length of member:
// fct,m b0 / 7.5 with fct,m = 0.30 fck^(2/3) (EHE-08 art. 44.2.3.4.1), 0.02 fcd b0 (EHE-98 art. 44.2.3.4.1);
// b0 in m, Fck and Fcd in t/m2, result in t/m (1 t/m = 10 N/mm).
double CuantiaMinimaTransversal(double b0, double Fck, double Fcd, int ehe);

// Factor on the cohesion beta fct,d of a joint between concretes, fck the
// weaker one's strength in N/mm2: 1.30 - 0.30 fck/25 (EHE-08 art. 47.2.2);
// EHE-98 art. 47.2 takes the cohesion as beta fct,d itself (1).
double FactorCohesionJunta(double fck, int ehe);

// Least stitching ratio Ast / (s p) a joint between concretes counts, fyd of
// the bars in N/mm2 (<= 400): 0.001 (EHE-08 art. 47.2.2), 0.38 / fyalpha,d
// (EHE-98 art. 47.2).
double CuantiaMinimaCosido(double fyd, int ehe);

// Whether stirrups of A fyd = Fcercos (t, all legs of one stirrup, fyd capped at 400 N/mm2)
// every sep_cm fall below that least reinforcement (EHE art. 44.2.3.4.1).
bool CercosBajoMinimo(double Fcercos, double Fyd, double sep_cm, double b0, double Fck,
                      double Fcd, int ehe);

// Stirrup share Vsu = 0.9 d A fy / s with fy <= 400 N/mm2; Fcercos = A fyd of one stirrup (t), s in cm (EHE art. 44.2.3.2.2), t.
double CortanteCercos(double d, double Fcercos, double Fyd, double sep_cm);

// Share of bars bent up at `angulo_grados` to the axis, with the struts at
// 45 degrees: 0.9 d F / s / tan(alpha), which stays below EHE's
// sin(alpha) + cos(alpha) between 45 and 90 degrees (art. 44.2.3.2.2); their
// steel stress capped as the stirrups'. F = A fyd of one set (t), s in cm, t.
double CortanteBarrasInclinadas(double d, double F, double Fyd, double sep_cm,
                                double angulo_grados);

// Both shares one effective depth from a support; Ftraccion = As fyd of the tension bars there (t), gc the concrete's partial factor (EHE art. 44.2.3.2.2), t.
struct CortanteSeccion {
  double Vcu = 0;
  double Vsu = 0;
};
CortanteSeccion ResistenciaCortante(double b, double d, double Fck, double Fyd, int ehe,
                                    double Ftraccion, double Fcercos, double sep_cm,
                                    double gc = 1.5);

// Largest stirrup spacing for a design shear V: 0.80 d (EHE-08 0.75 d) <= 30 cm, 0.60 d <= 30 cm, 0.30 d <= 20 cm by V against Vu1/5 and 2Vu1/3 (EHE art. 44.2.3.4.1), d in m, cm.
double SeparacionMaxCercos(double V, double Vu1, double d, int ehe);

// Whether stirrup legs standing `dist` apart across the web exceed the largest transverse distance, d and 500 mm (EHE art. 44.2.3.4.1), m.
bool RamasDemasiadoSeparadas(double dist, double d);

}  // namespace zv
