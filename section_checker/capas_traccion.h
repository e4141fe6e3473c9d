#pragma once
// The depths of the bottom bar layers of a beam section as every check of
// Talmor takes them (bending, shear, torsion with shear): layer 1 against
// the stirrups, each further layer one clear separation and
// the two half-bars above the one before it; the effective depth d is the
// depth of the tension reinforcement's centroid (EHE art. 42). Layer 3 is
// shown, and so counts, only with layer 2.
//
//   CapaTraccion capas[3] = {{true, F1, 0.025}, {true, F2, 0.025}, {false, 0, 0}};
//   CantosTraccion c = CantosCapasTraccion(0.4545, 0.020, capas);   // c.d = 0.432
namespace zv {

struct CapaTraccion {
  bool activa = false;  // layer 1 is always taken as active
  double F = 0;         // As fyd of the layer (any force unit)
  double phi = 0;       // its thickest bar (m)
};

struct CantosTraccion {
  double capas_d[3] = {0, 0, 0};  // depth of each counted layer (m)
  double F[3] = {0, 0, 0};        // force of each counted layer (0 when not counted)
  double T = 0;                   // the counted layers' force
  double d = 0;                   // centroid depth (m); layer 1's when no force
};

// d1: depth of layer 1 (m); s: clear separation between layers (m).
CantosTraccion CantosCapasTraccion(double d1, double s, const CapaTraccion (&capas)[3]);

}  // namespace zv
