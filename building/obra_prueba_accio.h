#pragma once
// The work the actions window's tests open: three floors and a basement of
// 3 m storeys with residential loads, in a folder of the test's own, the
// program's shipped data beside it and the window's program-wide choices
// at their start values. Restores the program folder and the work on exit.
#include <string>

#include "building/frm_accio.h"
#include "core/carpetas.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/tipos_elemento.h"

namespace zv::prueba {

class ObraAcciones {
 public:
  explicit ObraAcciones(const std::string& carpeta) : programa_(CarpetaPrograma()) {
    RellenaTiposExt();
    FijaCarpetaPrograma(std::string(ZEL_SOURCE_DIR) + "/data");
    CarpetaObra = carpeta;
    SepDecimal = ",";
    Datos = DatosPorDefecto(1);
    Nplan = 3;
    Nsot = 1;
    for (auto& h : Alturas) h = 3;
    for (int k = 0; k <= Nplan; ++k) {
      PproP[k] = 0.25f;
      ConcP[k] = 0.2f;
      StabP[k] = 0.04f;
      SobrP[k] = 0.2f;
      CUsoP[k] = "A";
    }
    Cerramiento[7] = 0.285f;
    ZonaViento = 0;
    ZonaNieve = 0;
    AltitudNieve = 200;
    KSismo = CSismo = RoSismo = 1;
    selectores_ = InstalaSelectoresAccio({});
  }
  ~ObraAcciones() {
    InstalaSelectoresAccio(selectores_);
    FijaCarpetaPrograma(programa_);
    CarpetaObra.clear();
  }
  ObraAcciones(const ObraAcciones&) = delete;
  ObraAcciones& operator=(const ObraAcciones&) = delete;

 private:
  std::string programa_;
  SelectoresAccio selectores_;
};

}  // namespace zv::prueba
