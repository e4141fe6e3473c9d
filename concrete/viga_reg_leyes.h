#pragma once
// The load laws of a regular-frame beam between its two column axes: the
// simply supported moment law of its loads at 301 stations for the three
// load patterns, the end shears with the frame's end moments, the shears
// at the column faces and
// one effective depth past them, the cantilever root values, and the
// redistribution of the frame's support moments with the ductility it needs.
// Pure functions; characteristic values (no load factor) unless stated.
// Units: m, t, t/m, m*t.
#include <array>
#include <utility>
#include <vector>

namespace zv {

// The frame's end moments each reduced by its support's share (0..1:
// deltaIzq, deltaDer; RedistribucionAdmisible, core/redistribucion.h, says
// how much each section admits) and the span moment
// (sagging positive) raised by what the span's own law `ley` (its stations
// (x, M), simply supported, over L) gains between the reduced ends where it
// peaks: the mean of what the ends gave up overstates it beside a uniform
// load and understates it beside a point load near the stronger support.
struct MomentosRedistribuidos {
  double izq = 0, der = 0, vano = 0;
};
MomentosRedistribuidos Redistribuye(double MomIzq, double MomDer, double MomVano, double deltaIzq,
                                    double deltaDer, double L,
                                    const std::vector<std::pair<double, double>>& ley);

// The span's loads by pattern: 1 a uniform q1 over L; 2 q1 on [0, a], P1 at
// a, q2 on [a, L]; 3 q1 on [0, a], P1 at a, q2 on [a, a + b], P2 at a + b,
// q3 on [a + b, L]. Distributed loads typed downward; a zero one is taken
// as 1e-8 so that every law has a load.
struct CargasVigaReg {
  int patron = 1;
  double L = 0, a = 0, b = 0;
  double q1 = 0, q2 = 0, q3 = 0;
  double P1 = 0, P2 = 0;
};

// One station of the law: number 0..300, abscissa from the left axis, moment
// (sagging positive). The first station of a segment repeats the number of
// the last of the previous one; the later value stands.
struct EstacionViga {
  int j = 0;
  double x = 0, M = 0;
};
struct LeyMomentosViga {
  std::vector<EstacionViga> estaciones;  // in the order visited
  std::array<double, 301> MomIsoViga{};  // by station number
  double MomIsoMax = 0;                  // pattern 1 qL^2/8, else the largest station
  // Loads of the end blocks (after the 1e-8 rule).
  double carga_izq = 0, carga_der = 0;
};
// The simply supported law of the span's loads: the reactions of pattern 1
// are q L/2, of patterns 2 and 3 those of their blocks and point loads.
LeyMomentosViga LeyMomentosVigaReg(const CargasVigaReg& c);

// The simply supported reactions of the span's loads (t, upward).
struct ReaccionesVigaReg {
  double izq = 0, der = 0;
};
ReaccionesVigaReg ReaccionesIsostaticas(const CargasVigaReg& c);

// The end shears of the span under its own loads and the frame's end
// moments ML, MR (signed, hogging negative): the simply supported
// reactions plus (MR - ML)/L at the left and less it at the right.
ReaccionesVigaReg CortantesConMomentos(const CargasVigaReg& c, double ML, double MR);

// Shears at the column faces and one effective depth d past them (m),
// characteristic. cL, cR: column widths along the beam (m). In every
// pattern the sections at d take the end shears VL, VR less the load
// between the axis and the section: end shears that hold the hyperstatic
// part (MR - ML)/L the simply supported shear leaves out (EHE art.
// 44.2.2.2: the check one effective depth from the face of a direct
// support).
struct CortantesVigaReg {
  double cara_izq = 0, cara_der = 0;
  double canto_izq = 0, canto_der = 0;
};
CortantesVigaReg CortantesExtremos(const CargasVigaReg& c, double VL, double VR, double cL,
                                   double cR, double d);

// A cantilever of length l beyond a column of width c (m) under q (t/m)
// and a tip load P (t): root moment q l^2/2 + P l, shear at the face
// P + q (l - c/2), and the shear of the web's tension check, EHE art.
// 44.2.2, at d past the face: P + q (l - c/2 - d). The load within d of
// the face reaches the column by a direct strut; a cantilever shorter
// than c/2 + d has its section at the tip, min(d, l - c/2) from the face,
// where the tip load still acts whole: P. Checking such a cantilever at
// its face instead drops the demand by q d as it grows past c/2 + d, so
// that a longer, more loaded cantilever would read safer. The face
// shear stays for the web's crushing, art. 44.2.3.1.
struct ValoresVoladizo {
  double momento = 0, cortante_cara = 0, cortante_canto = 0;
};
ValoresVoladizo Voladizo(double l, double q, double P, double c, double d);

}  // namespace zv
