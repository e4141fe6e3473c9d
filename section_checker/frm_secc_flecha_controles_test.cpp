#include "section_checker/frm_secc_flecha_controles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "controls/pickers.h"
#include "core/datos_planta.h"
#include "core/globales.h"
#include "core/ventana_elemento.h"
#include "listing/linea_rtf.h"
#include "section_checker/calc_secc_flecha.h"
#include "section_checker/entorno_talmor_prueba.h"
#include "section_checker/listado_secc_flecha.h"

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

// The check on the element framework, as the deflection window runs it:
// the framework's Calculate with the check's reading, refusals, result
// boxes and listing.
class VentanaFlechaPrueba : public VentanaCalculo<EntradaSeccFlecha, ResultadoSeccFlecha> {
 public:
  VentanaFlechaPrueba() : VentanaCalculo("frmSeccFlecha", "SFLE") {}

 protected:
  void DeclaraControles(Formulario& f) override {
    DeclaraControlesFlecha(f);
    DeclaraPanelListadoFlecha(f);
    for (const std::string& n : ResultadosFlecha()) EsResultado(f[n]);
  }
  void FijaDefectos(Formulario& f) override { FijaDefectosFlecha(f); }
  std::optional<Rechazo> ValidaAntesDelRango(Formulario& f) override {
    if (auto r = NegativosSeccFlecha(f)) return Rechazo{r->texto, r->titulo};
    return std::nullopt;
  }
  Lectura LeeEntrada(Formulario& f) override { return LeeEntradaSeccFlecha(f); }
  Calculado CalculaElemento(const EntradaSeccFlecha& e) override {
    ResultadoSeccFlecha r = CalcSeccFlecha(e);
    if (!r.calculado)
      return Rechazo{TextoRechazoSeccFlecha(r.rechazo), TituloRechazoSeccFlecha(r.rechazo)};
    return r;
  }
  void EscribeResultado(Formulario& f, const EntradaSeccFlecha&,
                        const ResultadoSeccFlecha& r) override {
    EscribeResultadoSeccFlecha(f, r);
  }
  bool EscribeListado(Formulario& f, const std::string& ruta, const EntradaSeccFlecha&,
                      const ResultadoSeccFlecha& r) override {
    return GrabaListadoSeccFlecha(f, ruta, r);
  }
};

class VentanaFlechaTest : public prueba::EntornoTalmor {
 protected:
  VentanaFlechaTest() : arido_(CoefArido), beta_(CoefBeta) {
    RegistraPickers();
    IniciaRtf(0);
    GuardaDat();
    EHE = 2008;
    TiHorGral = 3;  // HA-25
    TiAceGral = 1;  // B-500-S
    SistemaUnidades = 1;
    CoefArido = CoefBeta = 0;
  }
  ~VentanaFlechaTest() override {
    CoefArido = arido_;
    CoefBeta = beta_;
  }
  std::unique_ptr<VentanaFlechaPrueba> Abre() {
    auto w = std::make_unique<VentanaFlechaPrueba>();
    w->Abre();
    return w;
  }
  int Ficheros() const {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Calculos())) ++n;
    return n;
  }
  float arido_, beta_;
};

// The defaults (technical units): the boxes of the hand case (worked in
// calc_secc_flecha_test.cpp at the bars' 200 000: active 1.0203 cm, L/539;
// long-term 1.7554 cm, L/313; Ie 56221 cm4) and the listing
// "<title>.lSF.rtf" with its data file; the modulus factors left as they
// were.
TEST_F(VentanaFlechaTest, CalculaLosValoresPorDefecto) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(f["TxtRes1"].Text(), "1/ 539");
  EXPECT_EQ(f["TxtRes2"].Text(), "1/ 313");
  EXPECT_EQ(f["TxtRes3"].Text(), "6.78");
  EXPECT_EQ(f["TxtIe"].Text(), "56221");
  EXPECT_TRUE(std::filesystem::exists(Calculos() + "/Sección Flecha 01.lSF.rtf"));
  EXPECT_TRUE(std::filesystem::exists(Calculos() + "/Sección Flecha 01.~SF"));
  EXPECT_EQ(CoefArido, 0.0f);
  EXPECT_EQ(CoefBeta, 0.0f);
}

// Each refusal shows its message and writes nothing: a negative
// cantilever length (before the ranges), a span of 0, history loads summing
// to 0.
TEST_F(VentanaFlechaTest, RechazosNoEscribenNada) {
  auto w = Abre();
  Formulario& f = *w;
  const int antes = Ficheros();
  f["ChVigIzq"].FijaValue(2);
  f("TxCota", 0).FijaText("-2");
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(Cajas("#1870#Voladizo izquierdo (m)\r#1995#"), 1);
  f("TxCota", 0).FijaText("1.50");
  f["ChVigIzq"].FijaValue(1);
  f("TxCota", 1).FijaText("0");
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(Cajas("#1680#"), 1);
  EXPECT_EQ(Ficheros(), antes);
  EXPECT_EQ(f["TxtRes1"].Text(), "");
  // The self weight's stage is fixed, 3.4 from day 0 in its locked boxes:
  // with the other three stages at 0 the history is the self weight alone
  // (W = 3.4 > 0, no zero-load refusal), and what a damaged file leaves in
  // the locked boxes is not read.
  f("TxCota", 1).FijaText("5.50");
  for (int i = 0; i < 4; ++i) f("TextCarga", i).FijaText("0");
  f("TextDia", 0).FijaText("500");
  const EntradaSeccFlecha e = LeeEntradaSeccFlecha(f);
  EXPECT_EQ(e.carga_hist[0], 3.4);
  EXPECT_EQ(e.dia[0], 0);
  EXPECT_TRUE(CalcSeccFlecha(e).calculado);
}

}  // namespace
}  // namespace zv
