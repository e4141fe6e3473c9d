#include "core/sist_unid.h"

#include <gtest/gtest.h>

#include "core/datos_generales.h"

namespace zv {
namespace {

TEST(SistUnidTest, ShowsTheEditionAndTheWorksUnitPair) {
  const std::int16_t ehe = EHE, sistema = SistemaUnidades;
  struct Caso {
    std::int16_t ehe, sistema;
    const char* etiqueta;
    bool tecnico;
  };
  const Caso casos[] = {
      {1998, 1, "EHE-98", true}, {2008, 0, "EHE-08", false}, {2011, 0, "EHE-08", false}};
  for (const Caso& c : casos) {
    EHE = c.ehe;
    SistemaUnidades = c.sistema;
    auto f = CreaSistUnid();
    f->Carga();
    EXPECT_EQ((*f)["LabelEHE"].Caption(), c.etiqueta);
    for (int i = 0; i <= 1; ++i) {
      EXPECT_EQ((*f)("LbST", i).Visible(), c.tecnico);
      EXPECT_EQ((*f)("LbSI", i).Visible(), !c.tecnico);
    }
    // The equivalence table is information only: never converted.
    EXPECT_EQ((*f)("TextValor", 27).Text(), "0,0981");
    (*f)["Aceptar"].UsuarioPulsa();
    EXPECT_FALSE(f->Cargado());
  }
  EHE = ehe;
  SistemaUnidades = sistema;
}

}  // namespace
}  // namespace zv
