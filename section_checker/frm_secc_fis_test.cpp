// The beam-section cracking window on its model: its start values,
// Calculate on the defaults (boxes, warning, data file and listing), the
// refusals that write nothing and the reload of a stored check.
#include "section_checker/frm_secc_fis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "controls/pickers.h"
#include "core/ejecuta_elemento.h"
#include "core/globales.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"
#include "section_checker/elementos_talmor.h"
#include "section_checker/entorno_talmor_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

using FrmSeccFisTest = prueba::VentanaTalmorPrueba<FrmSeccFis>;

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
  // σsr 36 (EHE-08's fct,m,fl) and σs 414 MPa at the bars' 200 000, εsm 2.06 ‰,
  // wk 1.7·135.8·2.06087e-3 = 0.4758 mm "0,48" > 0.4.
  EXPECT_EQ(f["txtAreaEficaz"].Text(), "699");
  EXPECT_EQ(f["txtFi"].Text(), "25");
  EXPECT_EQ(f["txtSm"].Text(), "13,58");
  EXPECT_EQ(f["txtSigmaR"].Text(), "36");
  EXPECT_EQ(f["txtSigma"].Text(), "414");
  EXPECT_EQ(f["txtEsm"].Text(), "2,06");
  EXPECT_EQ(f["txtWk"].Text(), "0,48");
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
  // "IIIa" with "Qa": 0.1 mm, which the default's 0.48 mm exceeds.
  f["CmbAmbGral"].UsuarioElige(3);
  f["CmbAmbEspec"].UsuarioElige(1);
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(f["txtWmax"].Text(), "0.1");
  EXPECT_EQ(f["TxtRes1"].Text(), "#963#");
}

// Exposure and cover are independent: "IIIa" leaves the cover at 25, and a
// check saved with "IIIa" and 40 mm comes back with 40 mm. With 40 mm:
// c = 0.040 + 0.008 + 0.0125 = 0.0605; Aef = 0.30·(0.1875 + 0.0605) = 0.0744;
// s = (0.30 − 0.121 − 0.025)/4 = 0.0385; sm = 0.121 + 0.2·0.0385 + 0.05·0.025
// ·0.0744/2.45437e-3 = 0.16659 m; d 0.4395, both steels at r 0.0605, n
// 8.04695: x = 0.18063, Icr = 1.93914e-3, σs = 8.04695·40·0.25887/1.93914e-3
// = 42 970 t/m2; wk = 1000·42970/2e7·(1 − 0.5·0.088171²)·1.7·0.16659 =
// 0.606 mm "0.61" (35 mm, the cover the class would propose: sm 0.15633,
// σs 42 428, wk 0.56).
TEST_F(FrmSeccFisTest, ExposureLeavesTheCoverAsChosen) {
  {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbAmbGral"].UsuarioElige(3);
    EXPECT_EQ(f["CmbRecub"].Text(), "25");
    f["CmbRecub"].UsuarioElige(5);
    f["CmdCalcular"].UsuarioPulsa();
    EXPECT_EQ(f["txtWk"].Text(), "0.61");
  }
  auto w = Abre();
  Formulario& f = *w;
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(f["CmbAmbGral"].Text(), "IIIa");
  EXPECT_EQ(f["CmbRecub"].Text(), "40");
  ui_->Responde(Boton::Yes);
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(f["CmbRecub"].Text(), "40");
  EXPECT_EQ(f["txtWk"].Text(), "0.61");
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
      // A hogging moment tenses the top bars, which the check does not read: refused as in bending.
      {"hogging moment", [](Formulario& f) { f["txtMf"].UsuarioEscribe("-60"); }, "#1985#"},
      // c = 25 + 8 + 25/2 = 45.5 mm: 0.10 − 2·0.0455 − 0.025 < 0.
      {"layer 1 wider than the section",
       [](Formulario& f) { f("txtCota", 0).UsuarioEscribe("10"); }, "#1713#"},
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

// The Tracción/Compresión options set the sign of the force typed in its
// box, which alone the check reads, and show the sign typed there, as in
// the bending check. 150 typed, "Compresión" makes it -150, which the
// defaults' section (b 0.30, h 0.50, 5 o 25, 400 m·kN) takes by the
// cracked section (worked in calc_secc_fis_test.cpp: x = 0.19447, sigma_s
// = 8.04695 * 18551 * 0.26003 = 38 817 t/m2 "388" MPa, wk = 1000 *
// 1.93283e-3 * 1.7 * 0.1358 = 0.4462 mm "0,45"); "Tracción" makes it 150
// again, a tension, refused (#1714#) and writing nothing.
TEST_F(FrmSeccFisTest, TheAxialOptionsSetTheSignOfTheTypedForce) {
  SepDecimal = ",";
  auto w = Abre();
  Formulario& f = *w;
  f["txtAxil"].UsuarioEscribe("150");
  EXPECT_EQ(f("optAxil", 0).Value(), 1);
  f("optAxil", 1).UsuarioPulsa();
  EXPECT_EQ(f["txtAxil"].Text(), "-150");
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(f["txtSigma"].Text(), "388");
  EXPECT_EQ(f["txtWk"].Text(), "0,45");
  f("optAxil", 0).UsuarioPulsa();
  EXPECT_EQ(f["txtAxil"].Text(), "150");
  const std::vector<std::string> antes = Ficheros();
  ui_->Limpia();
  f["CmdCalcular"].UsuarioPulsa();
  ASSERT_EQ(ui_->Cuenta(Tipo::MsgBox), 1);
  EXPECT_EQ(ui_->registros()[0].texto.rfind("#1714#", 0), 0u);
  EXPECT_EQ(Ficheros(), antes);
  // A compression typed shows as one.
  f["txtAxil"].UsuarioEscribe("-80");
  EXPECT_EQ(f("optAxil", 1).Value(), 1);
  EXPECT_EQ(f("optAxil", 0).Value(), 0);
}

TEST_F(FrmSeccFisTest, StoredCheckComesBackAndRecomputesHeadless) {
  {
    auto w = Abre();
    (*w)["txtMf"].UsuarioEscribe("400.0");
    (*w)["CmbAmbGral"].UsuarioElige(1);
    (*w)["CmdCalcular"].UsuarioPulsa();
    EXPECT_EQ((*w)["txtWk"].Text(), "0.48");
  }
  auto w = Abre();
  Formulario& f = *w;
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(f["txtMf"].Text(), "400.0");
  EXPECT_EQ(f["CmbAmbGral"].Text(), "IIa");
  EXPECT_EQ(f["CmbHorm"].Text(), "HA-25");

  // The runner recomputes the stored check into the same listing.
  const std::string ruta = Calculos() + "/Sección Fisuración 01.lSS.rtf";
  const std::string antes = Lee(ruta);
  ASSERT_FALSE(antes.empty());
  const EjecucionElemento r =
      EjecutaElemento(ElementosTalmor(), Calculos(), "Sección Fisuración 01");
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(Lee(ruta), antes);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// txtMf Change: the rows' places from the top of the section and loads
// area (kSeccTopPropios − 375 in Frm1) and the strips' places in the
// elevation, for each sign.
TEST_F(FrmSeccFisTest, MomentSignMovesTheLayers) {
  auto w = Abre();
  Formulario& f = *w;
  const int o = kSeccTopPropios - 375;
  struct Fila {
    const char* nombre;
    int indice;
    int abajo, arriba;
  };
  const Fila filas[] = {
      {"UCArVig", 10, 375, 1935},      {"UCArVig", 11, 375, 1935}, {"ChMas1", 3, 420, 1980},
      {"UCArVig", 4, 1455, 855},       {"UCArVig", 5, 1455, 855},  {"ChMas1", 2, 1500, 900},
      {"UCArVig", 2, 1695, 615},       {"UCArVig", 3, 1695, 615},  {"ChMas1", 1, 1740, 660},
      {"UCArVig", 0, 1935, 375},       {"UCArVig", 1, 1935, 375},  {"ChMas1", 0, 1980, 420},
      {"ChCapa", 0, 1695, 615},        {"ChCapa", 1, 1455, 855},   {"LblSepCapas", -1, 615, 1255},
      {"txtSepCapas", -1, 1080, 1720},
  };
  const Fila barras[] = {{"ShBarras", 0, 495, 1905},
                         {"ShBarras", 1, 1905, 495},
                         {"ShBarras", 2, 1800, 600},
                         {"ShBarras", 3, 1680, 720}};
  // Opening: the layer boxes and the strips of layers 2 and 3 are not yet
  // at the first column's places.
  for (const auto& [n, i] : {std::pair<const char*, int>{"ChCapa", 0}, {"ChCapa", 1}})
    EXPECT_NE(f(n, i).Top(), o + (i == 0 ? 1695 : 1455)) << n << i;
  EXPECT_NE(f("ShBarras", 2).Top(), 1800);
  EXPECT_NE(f("ShBarras", 3).Top(), 1680);
  EXPECT_EQ(f("UCArVig", 0).Top(), o + 1935);

  for (const char* momento : {"-400", "300", "0", "x", "0.5"}) {
    SCOPED_TRACE(momento);
    f["txtMf"].UsuarioEscribe(momento);
    const bool abajo = LeeNumero(std::string_view(momento)) > 0;
    for (const Fila& r : filas)
      EXPECT_EQ(f(r.nombre, r.indice).Top(), o + (abajo ? r.abajo : r.arriba))
          << r.nombre << r.indice;
    for (const Fila& r : barras)
      EXPECT_EQ(f(r.nombre, r.indice).Top(), abajo ? r.abajo : r.arriba) << r.nombre << r.indice;
  }
}

// The layer boxes show the strips of layers 2 and 3 of the elevation.
TEST_F(FrmSeccFisTest, LayerBoxesShowTheirStrips) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_TRUE(f("ShBarras", 0).Visible());
  EXPECT_TRUE(f("ShBarras", 1).Visible());
  EXPECT_FALSE(f("ShBarras", 2).Visible());
  EXPECT_FALSE(f("ShBarras", 3).Visible());
  f("ChCapa", 0).UsuarioPulsa();
  EXPECT_TRUE(f("ShBarras", 2).Visible());
  f("ChCapa", 1).UsuarioPulsa();
  EXPECT_TRUE(f("ShBarras", 3).Visible());
  f("ChCapa", 1).UsuarioPulsa();
  f("ChCapa", 0).UsuarioPulsa();
  EXPECT_FALSE(f("ShBarras", 2).Visible());
  EXPECT_FALSE(f("ShBarras", 3).Visible());
}

// The top layer is no option here, so its tick stays hidden and the check
// always reads the compression bars: a stored check that left the tick off
// hides neither those bars nor their "+" (which the check reads too).
TEST_F(FrmSeccFisTest, AHiddenTopLayerTickNeverHidesTheBarsItReads) {
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_FALSE(f["ChCapaS"].Visible());
  f["ChCapaS"].FijaValue(0);
  f["ChCapaS"].Dispara(Evento::Click);
  EXPECT_TRUE(f("UCArVig", 10).Visible());
  EXPECT_TRUE(f("ChMas1", 3).Visible());
}

// The section is rectangular: a width beyond the hidden flange stays as
// typed and the flange widens to b + 5.
TEST_F(FrmSeccFisTest, WidthStaysAndTheHiddenFlangeWidens) {
  auto w = Abre();
  Formulario& f = *w;
  f("txtCota", 0).UsuarioEscribe("80");
  EXPECT_EQ(f("txtCota", 0).Text(), "80");
  EXPECT_EQ(f("txtCota", 1).Text(), "85");
  EXPECT_FALSE(f("txtCota", 1).Visible());
}

TEST_F(FrmSeccFisTest, NoToTheOverwriteQuestionChangesNothing) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmdCalcular"].UsuarioPulsa();
  const std::string listado = Lee(Calculos() + "/Sección Fisuración 01.lSS.rtf");
  const std::string datos = Lee(Calculos() + "/Sección Fisuración 01.~SS");
  f["txtMf"].UsuarioEscribe("100");
  ui_->Limpia();
  ui_->Responde(Boton::No);
  f["CmdCalcular"].UsuarioPulsa();
  ASSERT_EQ(ui_->Cuenta(Tipo::MsgBox), 1);
  EXPECT_EQ(ui_->registros()[0].texto.rfind("#10#", 0), 0u);
  EXPECT_EQ(ui_->Cuenta(Tipo::Avisos), 0);
  // The boxes keep the first check's 0.48 mm.
  EXPECT_EQ(f["txtWk"].Text(), "0.48");
  EXPECT_EQ(Lee(Calculos() + "/Sección Fisuración 01.lSS.rtf"), listado);
  EXPECT_EQ(Lee(Calculos() + "/Sección Fisuración 01.~SS"), datos);
}

// A stored check with a width of 0, a stirrup spacing that is no number, an
// exposure index beyond its list or a damaged bar count: each loads without
// an error window; what the loader cannot apply it skips with its message
// (the box keeps its value, a list shows no choice); CALCULAR then refuses
// what is left unusable, writing nothing.
TEST_F(FrmSeccFisTest, DamagedStoredChecksAreRefusedOrSkipped) {
  {
    auto w = Abre();
    (*w)["txtTitulo"].UsuarioEscribe("D");
    (*w)["CmdCalcular"].UsuarioPulsa();
  }
  const std::string ruta = Calculos() + "/D.~SS";
  const std::string bueno = Lee(ruta);
  struct Caso {
    std::string de, a;
    bool avisa_al_cargar;
    std::string rechazo;  // empty: the check runs on the value kept
  };
  const Caso casos[] = {
      {"txtCota(0) [TextBox]\t.Text\t30", "txtCota(0) [TextBox]\t.Text\t0", false, "#1681#"},
      // A picker value that is no number: left with no choice and named.
      {"\t.Separacion\t15", "\t.Separacion\tx", true, "#1906#"},
      {"CmbAmbGral [ComboBox]\t.ListIndex\t0", "CmbAmbGral [ComboBox]\t.ListIndex\t42", true,
       "#1906#"},
      {"\t.NumBarras\t5", "\t.NumBarras\tcinco", true, "#1906#"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.a);
    std::string t = bueno;
    const auto p = t.find(c.de);
    ASSERT_NE(p, std::string::npos) << c.de;
    t.replace(p, c.de.size(), c.a);
    Vacia();
    Escribe(ruta, t);
    auto w = Abre();
    Formulario& f = *w;
    ui_->Limpia();
    f["List1"].UsuarioElige(0);
    EXPECT_EQ(ui_->Cuenta(Tipo::Error), 0);
    if (c.avisa_al_cargar) {
      ASSERT_GE(ui_->Cuenta(Tipo::MsgBox), 1);
      EXPECT_EQ(ui_->registros()[0].texto.rfind("#1700#", 0), 0u);
    } else {
      EXPECT_EQ(ui_->Cuenta(Tipo::MsgBox), 0);
    }
    ui_->Limpia();
    const bool hecho = w->Calcula();
    EXPECT_EQ(hecho, c.rechazo.empty());
    if (hecho) {
      EXPECT_EQ(f("UCArCer", 0).Prop("Separacion"), "15");
      EXPECT_EQ(f("UCArVig", 0).Prop("NumBarras"), "5");
      continue;
    }
    ASSERT_EQ(ui_->Cuenta(Tipo::MsgBox), 1);
    EXPECT_EQ(ui_->registros()[0].texto.rfind(c.rechazo, 0), 0u);
    EXPECT_EQ(Lee(ruta), t);
    EXPECT_FALSE(fs::exists(Calculos() + "/D.lSS.rtf"));
  }
}

// Zeros, negatives, extremes and non-numbers in every numeric box and
// picker value: a refusal (nothing written) or finite results, and no
// error window.
TEST_F(FrmSeccFisTest, SweepOfEveryNumericInput) {
  const char* valores[] = {"0", "-1", "0.001", "1e5", "1e300", "x"};
  auto w0 = Abre();
  std::vector<EntradaBarrido> entradas = CajasNumericas(*w0);
  ASSERT_GE(entradas.size(), 5u);
  for (int i : {0, 2, 10})
    for (const char* prop : {"NumBarras", "Diametro"})
      entradas.push_back([i, prop](Formulario& f, const char* v) {
        if (i == 2) f("ChCapa", 0).UsuarioPulsa();
        f("UCArVig", i).FijaProp(prop, v);
      });
  for (const char* prop : {"NumBarras", "Diametro", "Separacion"})
    entradas.push_back([prop](Formulario& f, const char* v) { f("UCArCer", 0).FijaProp(prop, v); });
  for (std::size_t k = 0; k < entradas.size(); ++k) {
    for (const char* v : valores) {
      SCOPED_TRACE("input " + std::to_string(k) + " = " + v);
      auto f = Abre();
      entradas[k](*f, v);
      ui_->Limpia();
      const bool hecho = f->Calcula();
      EXPECT_EQ(ui_->Cuenta(Tipo::Error), 0);
      if (!hecho) {
        EXPECT_TRUE(Ficheros().empty());
        continue;
      }
      for (const char* r : {"txtAreaEficaz", "txtFi", "txtSm", "txtSigmaR", "txtSigma", "txtEsm",
                            "txtWk", "txtWmax"}) {
        const auto x = LeeNumeroSiCabe((*f)[r].Text());
        EXPECT_TRUE(x && std::isfinite(*x)) << r << " " << (*f)[r].Text();
      }
      Vacia();
    }
  }
}

}  // namespace
}  // namespace zv

#include <fstream>
#include <vector>

#include "section_checker/listado_talmor_prueba.h"

namespace zv {
namespace {

// The stored check with a compression of 150 kN (the defaults' section:
// b 0.30, h 0.50, 5 o 25, 400 m·kN; kept apart from the stored elements
// that the sweeps and the self-check calculate) opens with its boxes as
// saved and calculates by the cracked section under the moment and the
// force (worked in calc_secc_fis_test.cpp): sigma_s 38 817 t/m2 "388"
// MPa, wk 0.4462 "0,45" above 0.4 mm. With the force set to 0 the same
// check calculates the bending alone: sm = 0.091 + 0.2*0.046 +
// 0.05*0.025*0.0699/2.45437e-3 = 0.13580 m, sigma_s 41 378 t/m2, sigma_sr
// 3 648 t/m2, esm = 41378/2e7 * (1 - 0.5*(3648/41378)^2) = 2.06087e-3,
// wk = 1000*2.06087e-3*1.7*0.1358 = 0.4758 mm -> "0,48".
TEST_F(FrmSeccFisTest, AStoredCompressionCalculatesByTheCrackedSection) {
  prueba::CargaTextosTalmor();
  SepDecimal = ",";
  fs::create_directories(Calculos());
  fs::copy_file(std::string(ZEL_SOURCE_DIR) + "/section_checker/testdata/rechazados/sfis_axil.~SS",
                Calculos() + "/sfis_axil.~SS");
  auto w = Abre();
  Formulario& f = *w;
  const auto& items = f["List1"].Items();
  const auto it = std::find(items.begin(), items.end(), "sfis_axil");
  ASSERT_NE(it, items.end());
  f["List1"].UsuarioElige(static_cast<int>(it - items.begin()));
  EXPECT_EQ(f["txtAxil"].Text(), "-150");
  EXPECT_EQ(f["txtMf"].Text(), "400");
  // Its options, both unset in the file, show the force's sign.
  EXPECT_EQ(f("optAxil", 1).Value(), 1);
  ui_->Limpia();
  ui_->Responde(Boton::Yes);
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(f["txtWk"].Text(), "0,45");
  EXPECT_EQ(f["txtSigma"].Text(), "388");
  EXPECT_TRUE(fs::exists(Calculos() + "/sfis_axil.lSS.rtf"));
  f["txtAxil"].UsuarioEscribe("0");
  ui_->Responde(Boton::Yes);
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(f["txtWk"].Text(), "0,48");
  EXPECT_EQ(f["txtSigma"].Text(), "414");
}

}  // namespace
}  // namespace zv
