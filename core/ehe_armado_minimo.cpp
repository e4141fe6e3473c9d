#include "core/ehe_armado_minimo.h"

#include <cmath>

#include "core/materiales.h"

namespace zv {

double CapacidadMinimaMecanica(double b, double h, double fcd) { return 0.04 * b * h * fcd; }

double CuantiaGeometricaMinimaViga(double fyk) { return EsB400S(fyk) ? 0.0033 : 0.0028; }

double PorcentajeDelMinimo(double F, double Fmin) { return std::trunc(10000.0 * F / Fmin) / 100.0; }

double CuantiaMinimaLosa(double Fyk) { return Fyk >= 42000.0 ? 0.0018 : 0.002; }

}  // namespace zv
