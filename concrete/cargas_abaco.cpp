#include "concrete/cargas_abaco.h"

#include <cmath>

#include "core/app_error.h"
#include "core/vano_isostatico.h"

namespace zv::punz {

CargasAbaco CalCargasAbaco(const EntradaCargasAbaco& e) {
  CargasAbaco c;
  const DatosPlanta& p = e.planta;
  c.CargaPerm = p.peso_propio + p.concargas;
  c.CargaVar = p.sobrecarga + p.tabiqueria;
  const double w = c.w = e.GammaQ * c.CargaVar + e.GammaG * c.CargaPerm;
  const double X1 = e.LuzX1, X2 = e.LuzX2, Y1 = e.LuzY1, Y2 = e.LuzY2, q = e.cerramiento;
  switch (e.posicion) {
    case 2:
      // The enclosure runs along the free edge over half of each Y span.
      c.CargaCerramiento = (Y1 + Y2) * q / 2;
      c.qx = w * (Y1 + Y2) / 2;
      c.Md1 = 0.3 * std::fabs(X2 * X2 * c.qx / 12 - X1 * X1 * c.qx / 2 - c.CargaCerramiento * X1);
      break;
    case 3:
      c.CargaCerramiento = (X2 / 2 + X1 + Y1 / 2 + Y2) * q;
      c.qx = w * (Y1 / 2 + Y2) + q;
      c.qy = w * (X2 / 2 + X1) + q;
      c.Md1 = 0.3 * std::fabs(X2 * X2 * c.qx / 12 - X1 * X1 * c.qx / 2 - (Y1 / 2 + Y2) * q * X1);
      // The cantilever term in Y takes the X strip load, as the program
      // always has (Md2 enters no result of the punching check).
      c.Md2 = 0.3 * std::fabs(Y1 * Y1 * c.qy / 12 - Y2 * Y2 * c.qx / 2 - (X2 / 2 + X1) * q * Y2);
      break;
    default:
      break;
  }
  // The tributary area: half of each span round a centre column; at an
  // edge or a corner the whole cantilever hangs from the column (a
  // quarter of it would leave a fifth of an edge column's force out), and
  // the enclosure is a permanent load, factored as one.
  switch (e.posicion) {
    case 2: c.area = (Y1 + Y2) / 2 * (X1 + X2 / 2); break;
    case 3: c.area = (X1 + X2 / 2) * (Y2 + Y1 / 2); break;
    default: c.area = (Y1 + Y2) * (X1 + X2) / 4; break;
  }
  // The slab is continuous over the column: each direction's strip gives
  // it its reaction, not its tributary share (a short span beside a long
  // one, or two equal ones, take more), the slab beyond the two spans at
  // the worse of free and fixed; each way carries the whole load.
  const CoefReaccionPilar k = CoefReaccionPilarLosa(
      e.posicion, X1, X2, Y1, Y2, w, e.posicion == 1 ? 0.0 : e.GammaG * q);
  c.kX = k.kX, c.kY = k.kY;
  c.empotrado = k.empotrado();
  c.NdTributario = w * c.area + e.GammaG * c.CargaCerramiento;
  c.Nd = c.NdTributario * k.k();
  for (double v : {c.Nd, c.Md1, c.Md2, c.qx, c.qy})
    if (!std::isfinite(v)) throw AppError(err::Overflow, {}, "CalCargas");
  return c;
}

}  // namespace zv::punz
