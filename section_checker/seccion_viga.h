#pragma once
// A beam section as every section-check window of Talmor gives it: the
// rectangle or T, the cover, up to three bottom bar layers and a top layer,
// the stirrups and the materials. Technical units: m, t/m2; bar diameters
// in mm as the pickers hold them.

#include "core/compresion.h"

namespace zv {

// The design strength compressed bars reach in a wholly or mostly
// compressed section (t/m2): no bar strains past 2 ‰ there, 2 ‰·Es = 400
// N/mm² (EHE art. 40.2), the columns' limit.
inline constexpr double kFycdMaxSecc = kFydCompresionMax;

// One bar group of a picker: count and diameter (mm).
struct GrupoBarrasSecc {
  int n = 0;
  int diametro = 0;
};

// A bar layer: its first group and, when its "+" box is ticked, the second.
struct CapaBarrasSecc {
  bool activa = false;
  GrupoBarrasSecc g1, g2;
  bool segundo = false;
};

struct SeccionVigaSecc {
  bool en_t = false;                 // "En T": flange B x hf on the web
  double b = 0, h = 0;               // web width, total depth (m)
  double B = 0, hf = 0;              // flange width and thickness (m), T only
  double c = 0;                      // nominal cover (m)
  bool sin_recubrimiento = false;    // cover "NO": refused under either edition
  double s = 0;                      // clear separation of bar layers (m)
  int diametro_cercos = 0;           // stirrup diameter (mm)
  double cercos = 0;                 // two-leg stirrups across the section
  double separacion_cercos = 0;      // stirrup spacing (cm)
  CapaBarrasSecc capas[3];           // bottom layers 1..3 (layer 1 always active)
  CapaBarrasSecc superior;           // top layer; inactive = no top bars
  double fck = 0, fyk = 0;           // t/m2
};

}  // namespace zv
