// The section windows' boxes that their options hide: a rectangle's flange,
// the other column shape's sizes, an inclined bar's angle without inclined
// bars, a cantilever's own section at an end that has none, and the boxes
// kept in the data file only. Whatever a stored file or an earlier option
// left there, the section calculates to the results and listing it gives
// with the box empty, never a refusal.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ventana_elemento.h"
#include "section_checker/entorno_talmor_prueba.h"
#include "section_checker/frm_secc_cort.h"
#include "section_checker/frm_secc_fis.h"
#include "section_checker/frm_secc_flecha.h"
#include "section_checker/frm_secc_flx_pil.h"
#include "section_checker/frm_secc_flx_vig.h"
#include "tests/support/caja_no_leida.h"

namespace zv {
namespace {

using Tipo = Interaccion_Registro::Tipo;

class CajasOcultasTalmorTest : public prueba::EntornoTalmorDefecto {
 protected:
  ~CajasOcultasTalmorTest() override { EXPECT_EQ(ui_->Cuenta(Tipo::Error), 0); }
};

template <class Frm>
std::unique_ptr<VentanaElemento> AbreTalmor() {
  auto w = std::make_unique<Frm>();
  w->Abre();
  return w;
}

struct CasoOculto {
  const char* caso;
  std::function<std::unique_ptr<VentanaElemento>()> abre;
  std::function<void(VentanaElemento&)> prepara;
  // Boxes the case must hide, so that the table keeps testing them.
  std::vector<std::pair<const char*, int>> ocultas;
};

TEST_F(CajasOcultasTalmorTest, AHiddenBoxIsNeverRefusedAndChangesNothing) {
  const auto nada = [](VentanaElemento&) {};
  const std::vector<CasoOculto> casos = {
      {"shear, rectangle, no inclined bars", AbreTalmor<FrmSeccCort>, nada,
       {{"txtCota", 1}, {"txtCota", 3}, {"txtAngBarr", -1}}},
      {"cracking, rectangle", AbreTalmor<FrmSeccFis>, nada,
       {{"txtCota", 1}, {"txtCota", 3}, {"txtU1", -1}, {"txtU2", -1}}},
      {"beam bending, rectangle", AbreTalmor<FrmSeccFlxVig>,
       [](VentanaElemento& f) { f["CmbSeccion"].UsuarioElige(0); },
       {{"txtCota", 1}, {"txtCota", 3}}},
      // An axial force turns a T back into a rectangle: its flange hides.
      {"beam bending, a T turned rectangle by an axial force", AbreTalmor<FrmSeccFlxVig>,
       [](VentanaElemento& f) {
         f["CmbSeccion"].UsuarioElige(1);
         f["txtAxil"].UsuarioEscribe("-500");
       },
       {{"txtCota", 1}, {"txtCota", 3}}},
      // Both ends continuous: no cantilever, so neither's section shows.
      {"deflection, continuous ends", AbreTalmor<FrmSeccFlecha>,
       [](VentanaElemento& f) {
         f["ChVigIzq"].FijaValue(1);
         f["ChVigDer"].FijaValue(1);
       },
       {{"txtPil", 4}, {"txtPil", 5}, {"txtPil", 6}, {"txtPil", 7}}},
      {"column, rectangle", AbreTalmor<FrmSeccFlxPil>,
       [](VentanaElemento& f) { f["CmbForma"].UsuarioElige(0); },
       {{"txtTramo", 0}, {"TxCercos", -1}, {"txCuelgue", -1}}},
      {"column, circle", AbreTalmor<FrmSeccFlxPil>,
       [](VentanaElemento& f) { f["CmbForma"].UsuarioElige(1); },
       {{"txtTramo", 3}, {"txtTramo", 4}}},
  };
  for (const CasoOculto& c : casos) {
    SCOPED_TRACE(c.caso);
    {
      auto w = c.abre();
      c.prepara(*w);
      for (const auto& [n, i] : c.ocultas)
        EXPECT_FALSE(EsEntradaDelCalculo(*w, (*w)(n, i))) << n << "(" << i << ")";
    }
    prueba::CajasNoLeidasNoCambianNada<VentanaElemento>(c.abre, c.prepara, *ui_);
  }
}

}  // namespace
}  // namespace zv
