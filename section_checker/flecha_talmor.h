#pragma once
// The section checker's own serviceability routine for a rectangular
// reinforced-concrete section in bending: gross and cracked inertia, cracking
// moment, tension-steel stresses and the characteristic crack width. It is
// not the core's routine (core/flecha.h): the section is always a rectangle
// and one mechanical cover serves both steels (the tension steel may stand
// deeper, at its layers' centroid d_traccion), so the section checker's
// results stay those its users have on paper. The cracking moment's
// strength is the core's, the edition's own (ResistenciaTraccionFlecha), so
// that a beam and its deflection section crack at the same moment.
// Units: t, m, t/m2, m*t; the crack width in mm.
#include <string>

namespace zv::talmor {

struct SeccionRect {
  double b = 0;    // width (m)
  double h = 0;    // overall depth (m)
  double r = 0;    // mechanical cover of both steels (m)
  double fck = 0;  // characteristic concrete strength (t/m2; 2500 is HA-25)
  // Tensile strength at which the concrete cracks in the crack width's
  // sigma_sr (ResistenciaTraccionFisura, EHE art. 49.2.4), t/m2; a crack
  // width (sm > 0) needs it. The cracking moment Mcr of the deflection keeps
  // fct.
  double fct_fisura = 0;
  // Depth of the tension steel's centroid (m) where its layers stand apart;
  // 0 reads h - r. The compression steel stays at r from its face.
  double d_traccion = 0;
  // Modular ratio Es/Ec of the cracked section, the deflection's own
  // (ModuloDeformacionFlecha); 0 takes Es over 8500 fck^(1/3), the crack
  // width's.
  double n = 0;
  // EHE edition (1998 or 2008) of the cracking moment Mcr; any other is refused.
  int ehe = 0;
};

struct ResultadoFlecha {
  float d = 0;          // effective depth h - r or d_traccion (m), single precision
  double Ib = 0;        // gross inertia b h^3/12, bars not counted (m4)
  double rho1 = 0;      // As1 / (b d)
  double rho2 = 0;      // As2 / (b d)
  double Ec = 0;        // concrete modulus of the modular ratio (t/m2), Es / n
  double fct = 0;       // flexural tensile strength (t/m2)
  double n = 0;         // modular ratio Es / Ec
  double x = 0;         // neutral-axis depth of the cracked section (m)
  double Icr = 0;       // cracked inertia (m4)
  double Mcr = 0;       // cracking moment of the deflection (m*t)
  double sigma_s = 0;   // tension-steel stress under Ma (t/m2)
  double sigma_sr = 0;  // tension-steel stress when the concrete cracks at fct_fisura (fct when 0) (t/m2)
  float esm = 0;        // mean steel strain of the crack width
  double wk = 0;        // characteristic crack width (mm)
};

// As1 (m2) must be positive; As2 (m2), the service moment Ma (m*t) and the
// mean crack spacing sm (m) may be 0 (sm = 0 gives wk = 0, as the deflection
// check calls it); sm > 0 needs s.fct_fisura > 0. b, h, d = h - r and fck
// must be positive. A refused or
// non-finite value raises AppError carrying `fuente`, the caller's name;
// no result is ever inf or NaN.
ResultadoFlecha CalcFlecha(const SeccionRect& s, double As1, double As2, double Ma, double sm,
                           const std::string& fuente);

// The crack width with a compression Nc (t) acting with Ma at mid-depth:
// the steel stresses of the cracked section under the pair (its neutral
// axis from the eccentricity Ma/Nc), and sigma_sr under the pair scaled
// until the gross section's tension face reaches fct_fisura (fct when 0).
// A pair that leaves the gross section without a tension face, or the
// tension steel unstretched, opens no crack: sigma_s, sigma_sr, esm and wk
// 0. Nc 0 is CalcFlecha's bending; a negative or non-finite Nc raises
// AppError.
ResultadoFlecha CalcFisuraConAxil(const SeccionRect& s, double As1, double As2, double Ma,
                                  double Nc, double sm, const std::string& fuente);

// The same on the section globals AnchoSeccion, CantoSeccion, Recub and Fck;
// writes CantoUtil and InerciaBruta (nothing is written when it fails).
ResultadoFlecha CalcFlechaGlobales(double As1, double As2, double Ma, double sm,
                                   const std::string& fuente);

}  // namespace zv::talmor
