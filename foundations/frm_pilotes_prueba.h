#pragma once
// The fixture of the pile window's tests: an open work (technical units,
// EHE-98, "." as separator, messages reading "#n"), the pickers and the
// listing texts ready, a window opened as the program opens it, and no
// error window by the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "controls/pickers.h"
#include "core/datos_generales.h"
#include "core/interaccion_recorder.h"
#include "foundations/frm_pilotes.h"
#include "listing/linea_rtf.h"
#include "tests/support/obra_prueba.h"

namespace zv::pilotes::prueba_pilotes {

class VentanaPilotesPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistraPickers();
    IniciaRtf(1);
  }
  void TearDown() override {
    EXPECT_EQ(obra.rec->Cuenta(Interaccion_Registro::Tipo::Error), 0);
  }
  static std::unique_ptr<FrmPilotes> Abre() {
    auto w = std::make_unique<FrmPilotes>();
    w->Abre();
    return w;
  }
  std::string Ruta(const std::string& nombre) const {
    return (std::filesystem::path(obra.dir.ruta()) / nombre).string();
  }

  prueba::ObraDePrueba obra{{.sep_decimal = ".", .mensajes_marcados = true}};
  prueba::Restaura<std::int16_t> ehe_{EHE, 1998};
};

}  // namespace zv::pilotes::prueba_pilotes
