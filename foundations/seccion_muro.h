#pragma once
// The section checks of one level of a wall continuous over its slabs,
// shared by the basement and the anchored wall: the capacity of each face,
// the coefficients at the supports and in the span, and the minimum
// reinforcement lines of the level. One metre of wall; t, m, m*t, t/m2.
#include <string>
#include <vector>

namespace zv::muro_sotano {

// A level's section and materials.
struct SeccionMuro {
  double E = 0;        // wall thickness (m)
  double recub = 0;    // cover (m)
  float Fcd = 0, Fyd = 0, coef_fcd = 0.85f;
};

struct CoefNivelMuro {
  double Mcap_apoyo = 0;  // earth face in tension (hogging)
  double Mcap_vano = 0;   // inner face in tension (sagging)
  double coef_apoyo = 1000, coef_vano = 1000;
};

// Coefficient of a moment M against the capacity of the face it stretches:
// hogging (M < 0) the earth face's, sagging the inner face's; no moment
// gives 1000.
double CoefMomentoMuro(double M, const CoefNivelMuro& c);

// The level's capacities from its vertical bar forces (earth face F_tierra,
// inner face F_interior, t), and its coefficients: the smaller of its two
// support moments' and its span moment's. Raises AppError (named
// kFuentePeritajeMuro) for a section with no effective depth or strength.
CoefNivelMuro CompruebaNivelMuro(const SeccionMuro& s, double F_tierra, double F_interior,
                                 double M_bajo, double M_alto, double M_vano);

// Bar forces of a level's pickers, j = 0 inner horizontal, 1 inner
// vertical, 2 earth-side horizontal, 3 earth-side vertical (t).
struct FuerzasNivelMuro {
  double F[4] = {0, 0, 0, 0};
};

// The warning lines of level k (1..4): Msg(759) k Msg(760); the two
// coefficients rounded to hundredths (Msg(761), Msg(762)); then the lines
// of each minimum the bars miss (strict comparisons), with the bars' share
// of it cut to hundredths of a percent: mechanical 0.04 Fcd E per vertical
// face (Msg 763 earth, 764 inner); horizontal rho_h E Fyd, a third on the
// earth face (765), half on the inner face (712) and the whole on both
// (713); vertical rho_v E Fyd per face (766 earth, 714 inner). rho_h and
// rho_v follow the steel (Fyk, t/m2).
std::vector<std::string> AvisosNivelMuro(int k, const CoefNivelMuro& c, const SeccionMuro& s,
                                         const FuerzasNivelMuro& f, double Fyk);

}  // namespace zv::muro_sotano
