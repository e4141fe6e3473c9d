#include "section_checker/frm_secc_flecha_controles.h"

#include <gtest/gtest.h>

#include "core/ventana_elemento.h"

namespace zv {
namespace {

// The declaration is one window: no name twice (a duplicate raises), every
// design value inside the range its box admits, every result box present.
TEST(ControlesFlecha, DeclaracionCoherente) {
  Formulario f("frmSeccFlecha");
  ASSERT_NO_THROW(DeclaraControlesFlecha(f));
  DeclaraPanelListadoFlecha(f);
  f["CmbRecub"].FijaListIndex(0);
  FijaDefectosFlecha(f);
  EXPECT_EQ(f["CmbRecub"].Text(), "30");
  EXPECT_FALSE(RechazoDeRango(f).has_value());
  for (const std::string& n : ResultadosFlecha()) EXPECT_TRUE(f[n].Locked()) << n;
  // A negative span is left to the window's own refusal; a load above the
  // admitted range is refused by the range.
  f("TxtQ", 8).FijaText("1e6");
  ASSERT_TRUE(RechazoDeRango(f).has_value());
}

}  // namespace
}  // namespace zv
