#pragma once
// Anchorage of straight ribbed bars, EHE (1998 and 2008 editions).
// Strengths in t/m2 (100 t/m2 stands for 1 N/mm2); B 400 S is stored as
// 40000, B 500 S as 50000.

namespace zv {

// Factor m of the basic anchorage length by grade and steel; grades between rows take the row below, below HA-25 m(25) (fck/25)^(-2/3) rounded up (EHE art. 66.5.2, table 66.5.2.a), lb in cm with phi in cm.
int FactorAnclaje(double fck, double fyk);

// Basic anchorage length: position 1 lbI = m phi^2 >= fyk phi/20, other positions lbII = 1.4 m phi^2 >= fyk phi/14, fyk in N/mm2 (EHE art. 66.5.2), phi in cm, cm.
double anclajes(double phi_cm, int posicion, double fck, double fyk);

}  // namespace zv
