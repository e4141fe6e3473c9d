/*
 * Minimum reinforcement ratios and capacities, picked by steel grade. The beam minimum reads one
 * table, keyed either by the nominal grade (EsB400S) or by the measured steel (AceroMedidoB400S).
 */
#include "core/ehe_armado_minimo.h"

#include <cmath>

#include "core/materiales.h"

namespace zv {

double CapacidadMinimaMecanica(double b, double h, double fcd) { return 0.04 * b * h * fcd; }

namespace {
double CuantiaGeometricaMinimaVigaAcero(bool b400s) { return b400s ? 0.0033 : 0.0028; }
}  // namespace
double CuantiaGeometricaMinimaViga(double fyk) {
  return CuantiaGeometricaMinimaVigaAcero(EsB400S(fyk));
}
double CuantiaGeometricaMinimaVigaMedida(double fyk) {
  return CuantiaGeometricaMinimaVigaAcero(AceroMedidoB400S(fyk));
}

double CuantiaMinimaMuroHorizontal(double Fyk) { return EsB400S(Fyk) ? 0.004 : 0.0032; }

double CuantiaMinimaMuroVertical(double Fyk) { return EsB400S(Fyk) ? 0.0012 : 0.0009; }

// The result is cut, not rounded. For example, 3.17399 against 10 gives 3173.99, truncated to
// 3173, which reads 31.73.
double PorcentajeDelMinimo(double F, double Fmin) { return std::trunc(10000.0 * F / Fmin) / 100.0; }

double CuantiaMinimaLosa(double Fyk) { return Fyk >= 42000.0 ? 0.0018 : 0.002; }

}  // namespace zv
