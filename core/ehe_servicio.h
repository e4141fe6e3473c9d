#pragma once
// Serviceability clauses of EHE (1998 and 2008 editions): the span/effective
// depth ratio below which the deflection need not be computed, and the crack
// width allowed by the exposure class. Strengths in t/m2 (100 t/m2 stands for
// 1 N/mm2), ratios as fractions (0.012 = 1.2 %).

#include <string>

#include "core/peritaje.h"

namespace zv {

// EHE-98 limit L/d: row 1 simply supported, 2 continuous at one end, 3 at both, 6 cantilever (4 and 5 as tabled); interpolated between rho 1.2 % and 0.4 %, B 400 S or B 500 S columns (EHE-98 art. 50.2.2.1, table 50.2.2.1), dimensionless.
double EsbeltezTabla(int fila, double rho, double Fyk);

// EHE-08 limit L/d = K[11 + 1.5 sqrt(fck) rho0/rho + 3.2 sqrt(fck) (rho0/rho - 1)^1.5] for rho <= rho0, K[11 + 1.5 sqrt(fck) rho0/(rho - rho') + sqrt(fck) sqrt(rho'/rho0)/12] above, rho0 = 0.001 sqrt(fck), times 500/fyk, fyk in N/mm2 (EHE-08 art. 50.2.2.1), dimensionless.
// A compression ratio rho' >= rho leaves the second form without meaning: it
// is read with rho' = rho and rho = rho' + 0.1, and `separadas` is set.
double EsbeltezFormula(double K, double rho, double rho2, double Fck, double Fyk, bool& separadas);

// The ratios rho and rho' that the limit L/d reads (EHE art. 50.2.2.1,
// both editions): the tension and compression steel the governing
// section's design moment Md needs (ArmaduraNecesaria), never the bars
// given. Bars given beyond that are a reserve, not a thinner slab's
// licence, and fewer bars than that must not raise the limit: the same
// span and load read the same least depth whatever bars are placed. Over
// `area` (b d, or the area a window's rule refers them to) at s.fyd.
// A moment no steel carries (ArmaduraNecesaria's infinite T) reads rho
// infinite and rho' 0: the formula's and the table's least limit, the
// bound of any steel, while the strength check fails the section.
struct CuantiasEsbeltez {
  double rho = 0, rho2 = 0;
};
CuantiasEsbeltez CuantiasNecesariasEsbeltez(const SeccionRectangular& s, double Md, double area,
                                            const std::string& fuente);

// Factor K of the EHE-08 formula by the number of continuous ends (0, 1, 2) (EHE-08 art. 50.2.2.1, table 50.2.2.1.a), dimensionless.
double FactorEsbeltez(int extremos_continuos);

// Largest crack width wmax for the general class (0 I, 1 IIa, 2 IIb, 3 IIIa, 4 IIIb, 5 IIIc, 6 IV) and the specific one (0 none, 1 Qa, 2 Qb, 3 Qc, 4 H, 5 F, 6 E) (EHE art. 49.2.4, table 5.1.1.2), mm.
float AberturaMaxima(int exposicion_general, int exposicion_especifica);

// Mean tensile strength fct,m = 0.30 fck^(2/3) up to fck 50 N/mm2 and 0.58 fck^(1/2) above (EHE-08 art. 39.1); EHE-98 art. 39.1 gives the first form for every grade. Fck and result in t/m2.
double ResistenciaTraccionMedia(double Fck, int ehe);

// Tensile strength at which the concrete cracks in the crack width's steel stress sigma_sr: EHE-08 art. 49.2.4 the flexural fct,m,fl = max((1.6 - h/1000) fct,m, fct,m), h in mm (art. 39.1); EHE-98 art. 49.2.5 fct,m. Not EHE-98's 0.37 fck^(2/3) of the deflection's cracking moment (art. 50.2.2.2): a larger strength raises sigma_sr and narrows the width. Fck and result in t/m2, h (overall depth) in m.
double ResistenciaTraccionFisura(double Fck, double h, int ehe);

// Flexural tensile strength of the deflection's cracking moment (EHE art. 50.2.2.2): EHE-98 fct,fl = 0.37 fck^(2/3) at every depth; EHE-08 fct,m,fl = max((1.6 - h/1000) fct,m, fct,m), h in mm (art. 39.1), the crack width's strength. Fck and result in t/m2, h (overall depth) in m.
double ResistenciaTraccionFlecha(double Fck, double h, int ehe);

}  // namespace zv
