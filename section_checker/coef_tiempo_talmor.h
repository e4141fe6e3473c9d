#pragma once
// Time factor xi(t) of the long-term deflection of the section checker's
// deflection check (EHE art. 50.2.2.3): 0 at loading, 0.5 at two weeks, 1.0
// at three months, 1.2 at six, 1.4 at a year, 2.0 from five years on. Its
// own fitted curve in months of 30 days, not the building data's whole
// months.
#include <string>

namespace zv::talmor {

// xi for the age `dia` (days) of a load stage, rounded to hundredths and
// never above 2; from 60 months on it stays 2.0, as EHE gives it, where the
// fitted curve would fall again. A negative or non-finite day raises
// AppError carrying `fuente`.
double CoefTiempoFlecha(double dia, const std::string& fuente);

}  // namespace zv::talmor
