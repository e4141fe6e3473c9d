#pragma once
// The share of a support's elastic moment that an ultimate-state analysis
// may redistribute to the span, as the ductility of the support's section
// admits it. Pure function.

namespace zv {

// omega = (Ts - Tc)/(b d fcd) of the support section (tension less
// compression bars' forces over the concrete's). Its neutral-axis depth
// x/d is 1.1 omega + 0.06 below omega 0.18 and 1.45 omega beyond; the
// redistributed moment keeps at least 0.44 + 1.25 x/d of the elastic one
// (the ductility bound behind the x/d <= 0.45 of EHE art. 21.4, EN 1992-1-1
// 5.5(4) for fck <= 50 N/mm2), and never more than 20 % leaves it.
// `porcentaje` is that share (0..20); `ductil` false where the section
// admits none (x/d beyond 0.448). The share falls continuously as the
// support's steel grows: more steel never admits more redistribution.
struct RedistribucionSeccion {
  double porcentaje = 0;
  bool ductil = false;
};
RedistribucionSeccion RedistribucionAdmisible(double omega);

}  // namespace zv
