#pragma once
// For tests: an open work in a temporary folder with the default building
// data of a technical EHE-08 work and the user's decimal comma; everything
// global it changes is put back when it goes.
#include <string>

#include "building/datos_gen.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "tests/support/carpeta_temporal.h"

namespace zv::prueba {

class ObraDePrueba {
 public:
  ObraDePrueba() {
    CarpetaObra = dir.ruta();
    SepDecimal = ",";
    Datos = DatosPorDefecto(1);
    EHE = 2008;
    ObraNueva = false;
  }
  ~ObraDePrueba() {
    ObraNueva = false;
    Datos = previo_;
    CarpetaObra = carpeta_;
    SepDecimal = sep_;
  }
  ObraDePrueba(const ObraDePrueba&) = delete;
  ObraDePrueba& operator=(const ObraDePrueba&) = delete;

  CarpetaTemporal dir;

 private:
  DatosGenerales previo_ = Datos;
  std::string carpeta_ = CarpetaObra, sep_ = SepDecimal;
};

}  // namespace zv::prueba
