// The beam-section cracking window on its model: its start values,
// Calculate on the defaults (boxes, warning, data file and listing), the
// refusals that write nothing and the reload of a stored check.
#include "section_checker/frm_secc_fis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "controls/pickers.h"
#include "core/ejecuta_elemento.h"
#include "core/globales.h"
#include "listing/linea_rtf.h"
#include "section_checker/elementos_talmor.h"
#include "section_checker/entorno_talmor_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

class FrmSeccFisTest : public prueba::EntornoTalmor {
 protected:
  FrmSeccFisTest() {
    RegistraPickers();
    IniciaRtf(0);
    GuardaDat();
    EHE = 2008;
    TiHorGral = 3;
    TiAceGral = 1;
    SistemaUnidades = 0;
  }
  ~FrmSeccFisTest() override { EXPECT_EQ(ui_->Cuenta(Tipo::Error), 0); }
  std::unique_ptr<FrmSeccFis> Abre() {
    auto w = std::make_unique<FrmSeccFis>();
    w->Abre();
    return w;
  }
  std::vector<std::string> Ficheros() const {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(Calculos())) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }
  const Interaccion_Registro* UltimosAvisos() {
    const Interaccion_Registro* r = nullptr;
    for (const auto& x : ui_->registros())
      if (x.tipo == Tipo::Avisos) r = &x;
    return r;
  }
};

TEST_F(FrmSeccFisTest, StartValues) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f["txtTitulo"].Text(), "Sección Fisuración 01");
  EXPECT_EQ(f["CmbRecub"].Text(), "25");
  EXPECT_EQ(f["CmbAmbGral"].Text(), "I ");
  EXPECT_EQ(f["CmbAmbEspec"].ListIndex(), -1);
  EXPECT_EQ(f["CmbHorm"].Text(), "HA-25");
  EXPECT_EQ(f["CmbAcero"].Text(), "B-500-S");
  EXPECT_EQ(f["cmbAcciones"].Text(), "Normales");
  // Rectangular only: no section type to pick.
  EXPECT_FALSE(f["CmbSeccion"].Visible());
}

TEST_F(FrmSeccFisTest, CalculateTheDefaultsInACommaLocale) {
  SepDecimal = ",";
  auto w = Abre();
  Formulario& f = *w;
  f["CmdCalcular"].UsuarioPulsa();
  // Hand values of calc_secc_fis_test.cpp: Aef 699 cm2, sm 0.1358 m,
  // σsr 33 and σs 415 MPa, εsm 2.07 ‰, wk 1.7·135.8·2.07e-3 = 0.45 mm > 0.4.
  EXPECT_EQ(f["txtAreaEficaz"].Text(), "699");
  EXPECT_EQ(f["txtFi"].Text(), "25");
  EXPECT_EQ(f["txtSm"].Text(), "13,58");
  EXPECT_EQ(f["txtSigmaR"].Text(), "33");
  EXPECT_EQ(f["txtSigma"].Text(), "415");
  EXPECT_EQ(f["txtEsm"].Text(), "2,07");
  EXPECT_EQ(f["txtWk"].Text(), "0,45");
  EXPECT_EQ(f["txtWmax"].Text(), "0,4");
  EXPECT_EQ(f["TxtRes1"].Text(), "#963#");
  const Interaccion_Registro* avisos = UltimosAvisos();
  ASSERT_NE(avisos, nullptr);
  EXPECT_EQ(avisos->avisos, (std::vector<std::string>{"#916#"}));
  EXPECT_EQ(Ficheros(), (std::vector<std::string>{"Sección Fisuración 01.lSS.rtf",
                                                  "Sección Fisuración 01.~SS"}));
  EXPECT_EQ(f["List1"].Text(), "Sección Fisuración 01");
  // The listing shows in the pane, with the warning's text.
  EXPECT_NE(f["RichTextBox1"].Text().find("#916#"), std::string::npos);
}

TEST_F(FrmSeccFisTest, ExposureClassSetsTheLimit) {
  auto w = Abre();
  Formulario& f = *w;
  // "IIIa" with "Qa": 0.1 mm, which the default's 0.45 mm exceeds.
  f["CmbAmbGral"].UsuarioElige(3);
  f["CmbAmbEspec"].UsuarioElige(1);
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(f["txtWmax"].Text(), "0.1");
  EXPECT_EQ(f["TxtRes1"].Text(), "#963#");
}

TEST_F(FrmSeccFisTest, RefusalsWriteNothing) {
  struct Caso {
    const char* que;
    void (*prepara)(Formulario&);
    std::string mensaje;
  };
  const Caso casos[] = {
      {"cover NO", [](Formulario& f) { f["CmbRecub"].UsuarioElige(9); }, "#1871#"},
      {"width 0", [](Formulario& f) { f("txtCota", 0).UsuarioEscribe("0"); }, "#1681#"},
      {"tensile axial force", [](Formulario& f) { f["txtAxil"].UsuarioEscribe("10"); }, "#1714#"},
      // c = 25 + 8 + 25/2 = 45.5 mm: 0.10 − 2·0.0455 − 0.025 < 0.
      {"layer 1 wider than the section", [](Formulario& f) { f("txtCota", 0).UsuarioEscribe("10"); },
       "#1713#"},
      {"pasted title", [](Formulario& f) { f["txtTitulo"].UsuarioEscribe("a/b"); }, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ui_->Limpia();
    auto w = Abre();
    c.prepara(*w);
    (*w)["CmdCalcular"].UsuarioPulsa();
    EXPECT_TRUE(Ficheros().empty());
    EXPECT_EQ((*w)["txtWk"].Text(), "");
    ASSERT_EQ(ui_->Cuenta(Tipo::MsgBox), 1);
    if (!c.mensaje.empty()) {
      EXPECT_EQ(ui_->registros()[0].texto.rfind(c.mensaje, 0), 0u);
    }
  }
}

TEST_F(FrmSeccFisTest, StoredCheckComesBackAndRecomputesHeadless) {
  {
    auto w = Abre();
    (*w)["txtMf"].UsuarioEscribe("-400");
    (*w)["CmbAmbGral"].UsuarioElige(1);
    (*w)["CmdCalcular"].UsuarioPulsa();
    // A negative moment is the same check: the default's 0.45 mm.
    EXPECT_EQ((*w)["txtWk"].Text(), "0.45");
  }
  auto w = Abre();
  Formulario& f = *w;
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(f["txtMf"].Text(), "-400");
  EXPECT_EQ(f["CmbAmbGral"].Text(), "IIa");
  EXPECT_EQ(f["CmbHorm"].Text(), "HA-25");

  // The runner recomputes the stored check into the same listing.
  const std::string ruta = Calculos() + "/Sección Fisuración 01.lSS.rtf";
  const std::string antes = Lee(ruta);
  ASSERT_FALSE(antes.empty());
  const EjecucionElemento r = EjecutaElemento(ElementosTalmor(), Calculos(), "Sección Fisuración 01");
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(Lee(ruta), antes);
}

}  // namespace
}  // namespace zv
