#pragma once
// Input and result of the bending-with-axial-force check of a rectangular or
// T beam section (window frmSeccFlxVig, suffix "SV"). Technical units: m, t,
// t·m, t/m2; bar diameters in mm as the pickers hold them.
#include <vector>

#include "section_checker/seccion_viga.h"

namespace zv {

struct EntradaSeccFlxVig : SeccionVigaSecc {
  int ehe = 2008;                    // 1998: block stress 0.85·fcd (EHE-98 art. 39.5)
  double M = 0, N = 0;               // factored moment (t·m), axial force (t, tension +)
};

// A warning: the message number, the second message appended to it (0:
// none) and, for the minimum-reinforcement warnings, the percentage reached.
struct AvisoSecc {
  int mensaje = 0;
  int mensaje2 = 0;
  double porcentaje = -1;  // < 0: none
  bool operator==(const AvisoSecc&) const = default;
};

// The strain line Line12 of the strain sketch (twips), when it could be drawn.
struct LineaDeformacion {
  bool valida = false;
  double X1 = 5700, X2 = 2460, Y2 = 2685;
};

struct ResultadoSeccFlxVig {
  int rechazo = 0;  // message number of the refusal; 0 = calculated
  double fcd = 0, fyd = 0, fc = 0;        // fc: the block stress (CoefFcd·fcd)
  double T = 0, Ftop = 0;                 // tension capacity of the bottom layers, of the top (t)
  double F[3] = {0, 0, 0};                // capacity of each bottom layer (t)
  double r = 0;                           // mechanical cover of layer 1 (m)
  double d1 = 0, d = 0, dp = 0, z = 0;    // layer 1 depth, centroid depth, top cover, lever (m)
  double capas_d[3] = {0, 0, 0};          // depth of each bottom layer (m)
  double Tmin = 0, Tgeo = 0;              // mechanical and geometric minimums (t)
  double omega = 0, omega_p = 0, Delta = 0, redistribucion = 0;
  bool ductil = true;
  double ylim = 0, Mlim = 0, Ms = 0, e = 0, eb = 0, Mf = 0, MD = 0;
  double x = 0, U1 = 0, U2 = 0;           // block depth (m), steel demands (t)
  int dominio = 3;
  // 1000 or more: no demand. k: the rectangle's moment capacity at the
  // design axial force over the design moment, or its axial capacity over
  // the axial force, the smaller (a T section: the smaller of kT and kC).
  double kT = 1000, kC = 1000, k = 1000;
  double discriminante4 = 0;              // domain 4 only
  int lim_dom3_x2 = 3435;                 // end of the domain 3/4 limit line (twips)
  LineaDeformacion linea;
  std::vector<AvisoSecc> avisos;
};

}  // namespace zv
