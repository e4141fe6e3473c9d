#pragma once
// Section quantities for the deflection and crack-width checks of
// reinforced-concrete members (EHE): gross and cracked second moments of
// area, cracking moment, steel stresses and the characteristic crack width.
// Units: t, m, t/m2, t*m; the crack width in mm.
#include <string>

#include "core/materiales.h"

namespace zv {

// Section type: 1 rectangle of width b; 2 T-section (web bw, flange bf x hf
// at the compressed face) with the cracked neutral axis in the web; 3 the
// same T-section with the axis within the flange (set by CalcFlecha).
struct SeccionFlecha {
  float b = 0;    // width of a rectangle
  float h = 0;    // overall depth
  float r = 0;    // mechanical cover of the tension bars (both layers: r_comp 0)
  float fck = 0;  // characteristic concrete strength
  float bw = 0;   // web width of a T-section
  float hf = 0;   // flange thickness
  float bf = 0;   // flange width
  // Modular ratio Es/Ec of the cracked section when the caller fixes it
  // (a cantilever block takes its own modulus); 0 takes Es over the
  // modulus of fck.
  float n = 0;
  // Tensile strength at which the concrete cracks in the crack width's
  // steel stress sigma_sr (ResistenciaTraccionFisura, EHE art. 49.2.4), t/m2.
  // A crack width (sm > 0) needs it; the deflection's cracking moment Mf
  // takes the edition's own strength whatever it is.
  float fct_fisura = 0;
  // EHE edition (1998 or 2008) of the deflection's cracking moment Mf
  // (ResistenciaTraccionFlecha); any other is refused, so that no caller
  // falls back on one edition's strength unseen.
  int ehe = 0;
  // Mechanical cover d' of the compressed bars from the compressed face,
  // where their layer is not the tension bars' (EHE art. 42.1: each bar
  // force at its own depth); 0 reads r, one cover for both layers.
  float r_comp = 0;
};

// The concrete's modulus of a deflection, EHE art. 39.6: E = 8500 fcm^(1/3)
// N/mm2 with fcm = fck + 8, times `factor` (the aggregate and age factors;
// 0 counts as 1), in t/m2 from fck in t/m2, and the modular ratio Es/E of
// the cracked section that goes with it. A cracked inertia worked with
// another modulus than the deflection's overstates the cracked stiffness,
// so both come from here together.
struct ModuloFlecha {
  double E = 0;
  float n = 0;
};
ModuloFlecha ModuloDeformacionFlecha(double fck, double factor = 1.0);
// A section whose cracked inertia takes the ratio of modulus m.
SeccionFlecha ConModulo(SeccionFlecha s, const ModuloFlecha& m);

struct ResultadoFlecha {
  int tipo = 1;         // 1, 2 or 3
  double rho1 = 0;      // As / (width d); width b, or bf for a T-section
  double rho2 = 0;      // As' / (width d)
  double x = 0;         // neutral-axis depth of the cracked section
  double If = 0;        // second moment of area of the cracked section
  double Mf = 0;        // cracking moment of the deflection (fct)
  double Mf_fisura = 0; // cracking moment of the crack width (fct_fisura; fct when 0)
  double sigma_s = 0;   // steel stress under Ma
  double sigma_sr = 0;  // steel stress under Mf_fisura
  double wk = 0;        // characteristic crack width (mm)
  float d = 0;          // effective depth h - r
  double Ib = 0;        // gross second moment of area
  float Ec = 0, n = 0, fct = 0;  // concrete modulus, modular ratio, flexural tensile strength
  float ybar = 0;       // T-section: centroid of the homogenised section above the tension face
};

// tipo 1, or 2 for a T-section (3 on entry is read as a T-section too, so a
// caller may pass back what an earlier call returned). As must be positive
// (0 raises error 11); As', Ma and sm may be 0. A crack width (sm > 0)
// without s.fct_fisura, or a section without its edition, raises error
// 380. Errors carry `fuente`, the caller's reported name.
ResultadoFlecha CalcFlecha(const SeccionFlecha& s, int tipo, double As, double As2, double Ma,
                           double sm, const std::string& fuente);
// The same on the section globals, in the argument order the checks are
// written in; writes CantoUtil and InerciaBruta. Nothing is written when it
// fails.
void CalcFlecha(int& tipo, double As, double As2, double& rho1, double& rho2, double Ma,
                double& x, double& If, double& Mf, double& sigma_s, double& sigma_sr, double sm,
                double& wk, const std::string& fuente);

// Gross second moment of area: type 1 the rectangle b h^3/12 (I_alma not
// read); type 2 the T-section completed around I_alma, the web's own second
// moment of area about its own centroid. Any other type raises error 380.
double InerciaSeccion(const SeccionFlecha& s, int tipo, double I_alma, const std::string& fuente);
// The same on the section globals; writes CantoUtil.
void InerciaSeccion(int tipo, double& I, const std::string& fuente);

// A T-section in hogging (EHE art. 50.2.2.2): the flange at the tension
// face, as at a floor's cantilever root. `Ib` the gross section
// homogenised with both bar layers at (n - 1) As (As the top bars at
// `r_sup` from the flange's face, As2 the bottom ones at `r_inf` from the
// web's end), `Mf` the moment that brings the flange's face to fct, `If`
// the cracked section of the web alone, compressed at its end, with the
// bars at n As. s's h, fck, bw, hf, bf, n and ehe are read (n 0: Es over the
// modulus of fck, as CalcFlecha). As may be 0 (no bars: the cracked web
// holds next to nothing). Raises AppError on a section of no size.
struct InerciasNegativoT {
  double Ib = 0, If = 0, Mf = 0;
};
InerciasNegativoT InerciasNegativoSeccionT(const SeccionFlecha& s, double As, double r_sup,
                                          double As2, double r_inf,
                                          const std::string& fuente);

// Branson's equivalent inertia (EHE art. 50.2.2.2)
// Ie = (Mf/Ma)^3 Ib + (1 - (Mf/Ma)^3) If, never above the gross one; no
// tension under Ma <= 0, or a moment below the cracking one (Mf/Ma taken
// as 1), leaves the gross section.
double InerciaBranson(double Ib, double If, double Mf, double Ma);

// The section globals as a section.
SeccionFlecha SeccionFlechaActual();

}  // namespace zv
