// The deflection window on its model: the load sequence (units, stretches,
// cover, language pack), the section floor, the listing pane, and what the
// sketch keeps across a stored element.
#include "section_checker/frm_secc_flecha.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/pickers.h"
#include "core/ejecuta_elemento.h"
#include "core/datos_generales.h"
#include "core/datos_planta.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "section_checker/elementos_talmor.h"
#include "section_checker/entorno_talmor_prueba.h"
#include "tests/support/cajas_ocultas_viga.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

class FrmSeccFlechaTest : public prueba::VentanaTalmorPrueba<FrmSeccFlecha> {
 protected:
  FrmSeccFlechaTest() : arido_(CoefArido), beta_(CoefBeta) {
    // Factors not yet set in "CAME" are taken as 1 by the check.
    CoefArido = CoefBeta = 0;
  }
  ~FrmSeccFlechaTest() override {
    CoefArido = arido_;
    CoefBeta = beta_;
  }
  std::string Listado() const { return Calculos() + "/Sección Flecha 01.lSF.rtf"; }
  std::string DatosFichero() const { return Calculos() + "/Sección Flecha 01.~SF"; }
  // Types into a box and leaves it, as a user does.
  static void Escribe(Formulario& f, const char* n, int i, const std::string& texto) {
    f.Enfoca(f(n, i));
    f(n, i).UsuarioEscribe(texto);
    f.Enfoca(f["txtTitulo"]);
  }
  float arido_, beta_;
};

TEST_F(FrmSeccFlechaTest, LoadSequenceInSI) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f.Caption(), "Cálculo de Flecha en secciones");
  EXPECT_EQ(f["txtTitulo"].Text(), "Sección Flecha 01");
  // Every load box times its factor 10: t to kN.
  const std::pair<int, const char*> cargas[] = {{1, "21"}, {2, "12"}, {3, "15"},
                                                {0, "10"}, {4, "10"}, {5, "40"},
                                                {6, "40"}, {7, "40"}, {8, "40"}};
  for (auto [i, v] : cargas) EXPECT_EQ(f("TxtQ", i).Text(), v) << i;
  // kN labels beside the boxes shown: q1 and both end moments.
  for (int i : {1, 7, 8}) {
    EXPECT_TRUE(f("lbSI", i).Visible()) << i;
    EXPECT_FALSE(f("lbST", i).Visible()) << i;
  }
  EXPECT_EQ(f("lbSI", 1).Caption(), "kN/m");
  EXPECT_EQ(f("lbSI", 7).Caption(), "m·kN");
  // Hidden boxes show no unit.
  for (int i : {2, 3, 0, 4, 5, 6}) EXPECT_FALSE(f("lbSI", i).Visible()) << i;
  // One stretch across the whole band, the cover 30, both ends continuing.
  EXPECT_EQ(f["CmTramos"].ListIndex(), 0);
  EXPECT_EQ(f("ShQ", 1).Left(), 1290);
  EXPECT_EQ(f("ShQ", 1).Width(), 7005);
  EXPECT_FALSE(f("TxtQ", 2).Visible());
  EXPECT_FALSE(f("TxCota", 2).Visible());
  EXPECT_EQ(f["CmbRecub"].Text(), "30");
  for (const char* n : {"cmbPart", "CmbCatUso", "CmbHorm", "CmbAcero"})
    EXPECT_EQ(f[n].ListIndex(), 0) << n;
  EXPECT_EQ(f["ChVigIzq"].Value(), 1);
  EXPECT_TRUE(f("PtP", 5).Visible());
  EXPECT_FALSE(f["RichTextBox1"].Visible());
  EXPECT_EQ(ui_->Cuenta(Tipo::MsgBox), 0);
}

TEST_F(FrmSeccFlechaTest, TechnicalUnitsAreNotRescaled) {
  SistemaUnidades = 1;
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f("TxtQ", 1).Text(), "2.1");
  EXPECT_EQ(f("TxtQ", 7).Text(), "4");
  for (int i : {1, 7, 8}) {
    EXPECT_TRUE(f("lbST", i).Visible()) << i;
    EXPECT_FALSE(f("lbSI", i).Visible()) << i;
  }
  EXPECT_EQ(f("lbST", 1).Caption(), "t/m");
}

TEST_F(FrmSeccFlechaTest, LanguagePackRenamesAndAMissingOneIsSilent) {
  {
    auto w = Abre();  // no pack in the program folder: the design texts
    EXPECT_EQ((*w)["LblTramos"].Caption(), "Tramos de carga");
    EXPECT_EQ(ui_->Cuenta(Tipo::MsgBox), 0);
  }
  EntornoTalmor::Escribe(RutaIdioma("LngForms.txt"),
          "frmSeccFlecha [Form]\r\n.Caption\tFlecha\r\nLblTramos [Label]\t.Caption\tTramos\r\n");
  auto w = Abre();
  EXPECT_EQ(w->Caption(), "Flecha");
  EXPECT_EQ((*w)["LblTramos"].Caption(), "Tramos");
  EXPECT_EQ(ui_->Cuenta(Tipo::MsgBox), 0);
}

// Talmor's own pack names every control of the window by its kind: it
// applies to its last line (renamed here, so that a line that stopped the
// section shows) without a message.
TEST_F(FrmSeccFlechaTest, TalmorsPackAppliesWholly) {
  std::string pack = Lee(std::string(ZEL_SOURCE_DIR) + "/data/TALMOR/lng/Español/LngForms.txt");
  const std::string ultima = "CmdSalir [CommandButton]\t.Caption\tSalir\r\n\r\nfrmActualiza";
  const size_t p = pack.find(ultima);
  ASSERT_NE(p, std::string::npos);
  pack.replace(p, ultima.size(),
               "CmdSalir [CommandButton]\t.Caption\tCerrar\r\n\r\nfrmActualiza");
  fs::create_directories(fs::path(RutaIdioma("LngForms.txt")).parent_path());
  std::ofstream(RutaIdioma("LngForms.txt"), std::ios::binary) << pack;
  ui_->Limpia();
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(ui_->Cuenta(Tipo::MsgBox), 0);
  EXPECT_EQ(f.Caption(), "Cálculo de Flecha en secciones");
  EXPECT_EQ(f("TextDescr", 8).Caption(), "Tabiquería y cerramientos");
  EXPECT_EQ(f["LblF3"].Caption(), "Flecha a plazo infinito (cm)");
  EXPECT_EQ(f("lbSI", 7).Caption(), "m·kN");
  EXPECT_EQ(f["CmdSalir"].Caption(), "Cerrar");
}

TEST_F(FrmSeccFlechaTest, SectionFloorAndListingPane) {
  auto w = Abre();
  Formulario& f = *w;
  Escribe(f, "TextDviga", 1, "10");
  EXPECT_EQ(f("TextDviga", 1).Text(), "15");
  Escribe(f, "TextDviga", 0, "200");
  // 480 * 200/15 is capped at 3.5 * 480.
  EXPECT_EQ(f["Shape2"].Width(), 1680);

  const std::uint32_t color = f["CmdCalcular"].BackColor();
  f["Listado1"].UsuarioPulsa();
  EXPECT_TRUE(f["RichTextBox1"].Visible());
  EXPECT_EQ(f["RichTextBox1"].PosicionZ(), 0);
  EXPECT_FALSE(f["Frm1"].Visible());
  EXPECT_FALSE(f["CmdCalcular"].Enabled());
  EXPECT_EQ(f["Listado1"].BackColor(), 0xD9FDF3u);
  f["Listado1"].UsuarioPulsa();
  EXPECT_FALSE(f["RichTextBox1"].Visible());
  EXPECT_TRUE(f["Frm1"].Visible());
  EXPECT_TRUE(f["CmdCalcular"].Enabled());
  EXPECT_EQ(f["Listado1"].BackColor(), color);
}

TEST_F(FrmSeccFlechaTest, SketchFollowsTheInputsOnTheWindow) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmTramos"].UsuarioElige(2);
  for (int k = 2; k <= 3; ++k) {
    EXPECT_TRUE(f("TxtQ", k).Visible()) << k;
    EXPECT_TRUE(f("lbSI", k).Visible()) << k;
  }
  EXPECT_TRUE(f("TxtQ", 0).Visible());  // P1
  EXPECT_TRUE(f("LbQ", 0).Visible());
  // Right end: cantilever, then the beam ends at the support (moment 0).
  f["ChVigDer"].UsuarioPulsa();
  EXPECT_EQ(f["ChVigDer"].Value(), 2);
  EXPECT_TRUE(f("TxtQ", 6).Visible());
  EXPECT_TRUE(f("lbSI", 6).Visible());
  EXPECT_FALSE(f("TxtQ", 8).Visible());
  EXPECT_TRUE(f("txtPil", 7).Visible());
  f["ChVigDer"].UsuarioPulsa();
  EXPECT_EQ(f["ChVigDer"].Value(), 0);
  EXPECT_EQ(f("TxtQ", 8).Text(), "0");
  EXPECT_TRUE(f("TxtQ", 8).Visible());
  EXPECT_TRUE(f["PctMtoD"].Visible());
}

// The defaults worked by hand (the check's tests give every step): SI,
// L 5.50, 21 kN/m, both ends continuing with 40 m·kN, 30 x 40, HA-25,
// B-500-S, EHE-08, "Tabiques", "A": E = 850000·33^(1/3) t/m2 and the
// cracked sections' n = 2e7/E = 7.33567 (the bars' 200 000); Ib = 30·40³/12
// = 160000 cm4, mid-span Icr 16713; EHE-08's cracking strength at h 400 mm,
// 1.2·0.30·25^(2/3) = 3.077957 N/mm2, Mcr = 2·307.7957·0.0016/0.4 = 2.462365
// m·t: Ie = 0.5·51674 + 0.25·(60769 + 60769) = 56221 cm4;
// fG = 0.6456 cm, the use share relieved by half the typed moments fQ =
// 1.1390 cm, λ0 = 0.9042: active, the live load whole, 1.0203 cm = L/539
// (the check's test has the sum), long-term 1.7554 cm = L/313, comfort
// 0.6250 and appearance 1.5825 in their boxes, the EHE-08 limit
// L/d 81.16 against 5.50/0.356 -> 6.78.
TEST_F(FrmSeccFlechaTest, CalculateTheDefaultsInACommaLocale) {
  SepDecimal = ",";
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f("TxCota", 1).Text(), "5,50");
  f["CmdCalcular"].UsuarioPulsa();
  const std::pair<const char*, const char*> esperados[] = {
      {"TxtRes1", "1/ 539"}, {"TxtRes2", "1/ 313"}, {"TxtRes3", "6,78"}, {"txtIb", "160000"},
      {"txtIf", "16713"},    {"TxtIe", "56221"},    {"Text1", "0,63"},   {"Text2", "1,58"},
      {"Text3", "1,76"},     {"Text4", "1,02"}};
  for (auto [n, v] : esperados) EXPECT_EQ(f[n].Text(), v) << n;
  EXPECT_EQ(Ficheros(), (std::vector<std::string>{"Sección Flecha 01.lSF.rtf",
                                                  "Sección Flecha 01.~SF"}));
  EXPECT_EQ(f["List1"].Text(), "Sección Flecha 01");
  EXPECT_FALSE(f["RichTextBox1"].Text().empty());
}

// The defaults at 23 kN/m under EHE-98, which cracks at fct,fl = 0.37·25^(2/3) = 3.163456
// N/mm2 (art. 50.2.2.2): Mcr = 2·316.3456·0.0016/0.4 = 2.530764, Ma = 2.3·5.5²/8 - 4 = 4.696875,
// (Mcr/Ma)³ = 0.156433, Iec = 0.156433·160000 + 0.843567·17457 = 39755 cm4; the supports (Icr
// 31877, M 4) (2.530764/4)³ = 0.253265, Ie1 = 40522 + 23804 = 64326; Ie = 0.5·39755 +
// 0.5·64326 = 52040 cm4, E Ie = 2726404·5.2040e-4 = 1418.83 t·m²; f0 = 5·2.3·5.5⁴/(384 E Ie)
// = 1.93146, fG = f0 - 8·5.5²/(16 E Ie) = 0.86544, fQ = f0 - 4·5.5²/(16 E Ie) = 1.39845 cm;
// active (0.86544·7.39989 + 1.39845·2.43402)/7.4 = 1.3254 cm passes L/400 = 1.375 but not the
// 1 cm of EHE-98 art. 50.1 under partitions: its line fails, it goes to the warnings box and to
// "Avisos", and the EHE verdict says "No cumple" (it said "Cumple" beside the failing line). The
// appearance 2.8084·(5.4 fG + 0.6 fQ)/7.4 = 2.0921 cm > 5.50/300 = 1.833 fails its own line too
// (Msg 942), and the long-term 2.8084·(5.4 fG + fQ)/7.4 = 2.3044 > 5.50/250 = 2.2 its own
// (Msg 1967); comfort 0.8205 < 5.50/350 = 1.571 passes.
TEST_F(FrmSeccFlechaTest, FailingLineWarnsAndTheVerdictsAgree) {
  const auto ehe = EHE;
  EHE = 1998;
  auto w = Abre();
  Formulario& f = *w;
  f("TxtQ", 1).UsuarioEscribe("23");
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(Avisos(), (std::vector<std::string>{"#942#", "#1967#", "#945#"}));
  const std::string& l = f["RichTextBox1"].Text();
  EXPECT_NE(l.find("#1323#"), std::string::npos);
  EXPECT_EQ(l.find("#1322#"), std::string::npos);
  EXPECT_EQ(l.find("#84#"), std::string::npos);
  EHE = ehe;
}

// Typed letters, a span of 0, a depth of 0 not yet left, a negative size:
// a message, nothing written, no result.
TEST_F(FrmSeccFlechaTest, RefusalsWriteNothing) {
  struct Caso {
    const char* que;
    const char* nombre;
    int i;
    const char* texto;
  };
  const Caso casos[] = {{"letters in a load", "TxtQ", 1, "abc"},
                        {"letters in the span", "TxCota", 1, "x"},
                        {"span 0", "TxCota", 1, "0"},
                        {"span 1 mm", "TxCota", 1, "0.001"},
                        {"depth 0", "TextDviga", 1, "0"},
                        {"negative column", "txtPil", 0, "-30"},
                        {"day in letters", "TextDia", 2, "sesenta"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ui_->Limpia();
    auto w = Abre();
    Formulario& f = *w;
    f(c.nombre, c.i).UsuarioEscribe(c.texto);
    f["CmdCalcular"].UsuarioPulsa();
    EXPECT_TRUE(Ficheros().empty());
    EXPECT_EQ(f["TxtRes1"].Text(), "");
    EXPECT_EQ(ui_->Cuenta(Tipo::MsgBox), 1);
  }
}

// Calculated with three stretches, a cantilever on the right and a second
// top layer on the left; reopened and picked, it comes back as it was, the
// runner recomputes it into the same listing, and it goes to the trash.
// As the beam windows: the stretches the load option hides and the tip
// loads of the continuing ends are no input: "-5", "abc" or "1e308" in one
// of them calculates the section with that box empty, never a refusal.
TEST_F(FrmSeccFlechaTest, AHiddenBoxIsNeverRefusedAndChangesNothing) {
  std::vector<prueba::CajaOcultaViga> cajas = prueba::CajasOcultasTramosViga();
  for (int i : {5, 6}) cajas.push_back({0, "TxtQ", i});
  // The cantilevers' lengths at the continuing ends, which show no
  // neighbour span in this window.
  for (int i : {0, 4}) cajas.push_back({0, "TxCota", i});
  prueba::CajasOcultasNoCambianNadaViga<FrmSeccFlecha>([this] { return Abre(); },
                                                        [](FrmSeccFlecha&) {}, cajas, *ui_);
}

// As the beam windows take the root's section, a cantilever's deflection
// is worked on the span's (its stiffness and its top bars' depth h - r):
// the cantilevers' own width and depth, shown beside a cantilever end,
// take no typing, and whatever a stored file holds in them ("-5", "abc",
// "1e308", "25") calculates the section as with them empty.
TEST_F(FrmSeccFlechaTest, ACantileversOwnSectionTakesNoTypingAndChangesNothing) {
  const std::function<std::unique_ptr<FrmSeccFlecha>()> con_voladizos = [this] {
    auto w = Abre();
    Formulario& f = *w;
    for (const char* extremo : {"ChVigIzq", "ChVigDer"}) {
      while (f[extremo].Value() != 2) f[extremo].UsuarioPulsa();
    }
    return w;
  };
  for (const prueba::CajaOcultaViga& c : prueba::SeccionesVoladizoViga()) {
    {
      auto w = con_voladizos();
      const Control& caja = w->C(c.nombre, c.indice);
      EXPECT_TRUE(caja.Visible()) << c.indice;
      EXPECT_FALSE(caja.Enabled()) << c.indice;
    }
    prueba::CajaNoLeidaNoCambiaNada<FrmSeccFlecha>(con_voladizos, c.nombre, c.indice, *ui_);
  }
}

// A cantilever of -1.10 typed on the right, then that end made continuous:
// the hidden box was refused as "Voladizo derecho (m)". It calculates the
// defaults' section (worked above): the active 1.0203 cm of 5.50 m is
// 1/ 539, the long-term 1.7554 cm 1/ 313, every line passing.
TEST_F(FrmSeccFlechaTest, ACantileverLeftBehindAContinuousEndIsNoInput) {
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_EQ(f["ChVigDer"].Value(), 1);
  f("TxCota", 4).FijaText("-1.10");
  ASSERT_FALSE(f("TxCota", 4).Visible());
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(ui_->Cuenta(Tipo::MsgBox), 0);
  EXPECT_EQ(f["TxtRes1"].Text(), "1/ 539");
  EXPECT_EQ(f["TxtRes2"].Text(), "1/ 313");
  EXPECT_TRUE(Avisos().empty());
}

TEST_F(FrmSeccFlechaTest, StoredCheckComesBackRecomputesAndIsDeleted) {
  {
    auto w = Abre();
    Formulario& f = *w;
    f["CmTramos"].UsuarioElige(2);
    f["ChVigDer"].UsuarioPulsa();  // ticked -> cantilever
    f("ChArV", 2).UsuarioPulsa();
    f["CmdCalcular"].UsuarioPulsa();
    ASSERT_FALSE(f["TxtRes1"].Text().empty());
  }
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f["CmTramos"].ListIndex(), 0);
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(f["CmTramos"].ListIndex(), 2);
  EXPECT_TRUE(f("TxtQ", 3).Visible());
  EXPECT_TRUE(f("TxCota", 3).Visible());
  EXPECT_EQ(f["ChVigDer"].Value(), 2);
  EXPECT_TRUE(f["PictDer"].Visible());
  EXPECT_TRUE(f("TxCota", 4).Visible());
  EXPECT_FALSE(f("TxtQ", 8).Visible());
  EXPECT_EQ(f["ChVigIzq"].Value(), 1);
  EXPECT_EQ(f("ChArV", 2).Value(), 1);
  EXPECT_TRUE(f("ChArV", 3).Visible());
  EXPECT_TRUE(f("UCArVig", 2).Visible());
  EXPECT_FALSE(f("ChArV", 1).Enabled());
  EXPECT_EQ(f("TxtQ", 1).Text(), "21");
  EXPECT_FALSE(f["RichTextBox1"].Text().empty());

  const std::string antes = Lee(Listado());
  ASSERT_FALSE(antes.empty());
  const EjecucionElemento r = EjecutaElemento(ElementosTalmor(), Calculos(), "Sección Flecha 01");
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(Lee(Listado()), antes);

  f["List1"].UsuarioElige(0);
  f["List1"].UsuarioDobleClick();
  EXPECT_TRUE(Ficheros().empty());
  EXPECT_EQ(papelera_.size(), 2u);
}

// A moment typed at an end that stops at the support is the user's: the
// data file stores the moment boxes before the end boxes, and reading the
// end state back must not clear it. With 15 m·kN at the right end the check
// gave "1/ 691"; the moment cleared to 0 would give "1/ 455".
TEST_F(FrmSeccFlechaTest, MomentAtAnEndThatStopsComesBackAsSaved) {
  std::string activa, total;
  {
    auto w = Abre();
    Formulario& f = *w;
    f["ChVigDer"].UsuarioPulsa();  // ticked -> cantilever
    f["ChVigDer"].UsuarioPulsa();  // -> stops at the support: "0" by the click
    ASSERT_EQ(f["ChVigDer"].Value(), 0);
    EXPECT_EQ(f("TxtQ", 8).Text(), "0");
    Escribe(f, "TxtQ", 8, "15");
    f["CmdCalcular"].UsuarioPulsa();
    activa = f["TxtRes1"].Text();
    total = f["Text3"].Text();
    ASSERT_FALSE(activa.empty());
  }
  auto w = Abre();
  Formulario& f = *w;
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(f["ChVigDer"].Value(), 0);
  EXPECT_EQ(f("TxtQ", 8).Text(), "15");
  ui_->Responde(Boton::Yes);
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(f("TxtQ", 8).Text(), "15");
  EXPECT_EQ(f["TxtRes1"].Text(), activa);
  EXPECT_EQ(f["Text3"].Text(), total);
}

// A stored element whose listing has gone: its inputs load, the pane is
// empty, nothing is refused.
TEST_F(FrmSeccFlechaTest, StoredElementWithoutItsListing) {
  {
    auto w = Abre();
    (*w)("TxtQ", 1).UsuarioEscribe("30");
    (*w)["CmdCalcular"].UsuarioPulsa();
  }
  fs::remove(Listado());
  auto w = Abre();
  Formulario& f = *w;
  f["RichTextBox1"].FijaText("previo");
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(f("TxtQ", 1).Text(), "30");
  EXPECT_EQ(f["RichTextBox1"].Text(), "");
  EXPECT_EQ(ui_->Cuenta(Tipo::MsgBox), 0);
}

// A damaged data file (an end state of 5, a stretch index of 7): the loader
// names the values it could not take in one warning, the window keeps a
// valid state and its drawing, and nothing fails.
TEST_F(FrmSeccFlechaTest, DamagedStoredElement) {
  {
    auto w = Abre();
    (*w)["CmdCalcular"].UsuarioPulsa();
  }
  const std::string datos = Lee(DatosFichero());
  for (const char* dano : {"ChVigDer [", "CmTramos ["}) {
    SCOPED_TRACE(dano);
    std::string d = datos;
    const size_t p = d.find(dano);
    ASSERT_NE(p, std::string::npos);
    const size_t fin = d.find("\r\n", p);
    const size_t tab = d.rfind('\t', fin);
    ASSERT_GT(tab, p);
    d.replace(tab + 1, fin - tab - 1, std::string(dano) == "CmTramos [" ? "7" : "5");
    std::ofstream(DatosFichero(), std::ios::binary) << d;
    ui_->Limpia();
    auto w = Abre();
    Formulario& f = *w;
    const int ancho = f("ShQ", 1).Width();
    EXPECT_NO_THROW(f["List1"].UsuarioElige(0));
    EXPECT_GE(f["ChVigDer"].Value(), 0);
    EXPECT_LE(f["ChVigDer"].Value(), 2);
    EXPECT_EQ(f("ShQ", 1).Width(), ancho);
    if (std::string(dano) == "ChVigDer [") {
      EXPECT_EQ(ui_->Cuenta(Tipo::MsgBox), 1);  // the value it could not take
      continue;
    }
    // No stretch count chosen: Calculate refuses and the listing stays.
    const std::string listado = Lee(Listado());
    const int antes = ui_->Cuenta(Tipo::MsgBox);
    f["CmdCalcular"].UsuarioPulsa();
    EXPECT_EQ(ui_->Cuenta(Tipo::MsgBox), antes + 1);
    EXPECT_EQ(Lee(Listado()), listado);
  }
}

// The harness's least-depth bound, worked from the clause by hand:
// - the defaults (5.50 m, 30 x 40, 2 Ø12 below, Ø8 stirrups, 30 mm cover,
//   HA-25, B 500 S, both ends continuous): d = 400 - 30 - 8 - 6 = 356 mm,
//   A = 2 x π 12²/4 = 226.195 mm², rho = 226.195/(300 x 356) = 0.0021179;
//   EHE-08 (K 1.5, rho0 = 0.005, rho0/rho = 2.360798): 11 + 1.5 x 5 x
//   2.360798 + 3.2 x 5 x 1.360798^1.5 = 11 + 17.70599 + 25.39865 =
//   54.10464, x 1.5 = 81.15696: 550/81.15696 = 6.77699 cm; EHE-98 row 3
//   B 500 S at rho <= 0.4 %: 30, 550/30 = 18.33333 cm;
// - 6.00 m, 25 x 45, 4 Ø16 + a ticked 2 Ø12 below, Ø6 stirrups, 20 mm,
//   HA-30, B 400 S: A = 804.248 + 226.195 = 1030.442 mm², centroid (804.248
//   x 8 + 226.195 x 6)/1030.442 = 7.560976, d = 450 - 20 - 6 - 7.560976 =
//   416.439 mm, rho = 1030.442/(250 x 416.439) = 0.0098977 > rho0 =
//   0.0054772: EHE-08 simply supported 11 + 1.5 x 5.477226 x 0.553380 =
//   15.54653, x 500/400 = 19.43316: 600/19.43316 = 30.87505 cm; EHE-98 one
//   continuous end (row 2, B 400 S 23 and 32): 23 + (0.012 - 0.0098977)/
//   0.008 x 9 = 25.36514: 600/25.36514 = 23.65451 cm.
TEST(CantoMinimoFlechaCodigo, LimiteDeLaClausulaPorExtremosYAcero) {
  EntradaSeccFlecha base;
  EntradaSeccFlecha otra;
  otra.luz = 6.0;
  otra.b = 25;
  otra.h = 45;
  otra.barras[7] = {4, 16};
  otra.barras[8] = {2, 12};
  otra.marcada[8] = true;
  otra.cercos = {{{1, 6}, {1, 8}, {1, 6}}};
  otra.indice_recub = 1;
  otra.indice_horm = 5;
  otra.indice_acero = 1;
  struct Caso {
    const char* que;
    EntradaSeccFlecha e;
    int ehe, izq, der;
    double canto;
  } casos[] = {
      {"defaults, EHE-08", base, 2008, 1, 1, 6.77699},
      {"defaults, EHE-98", base, 1998, 1, 1, 18.33333},
      {"simply supported, B 400 S, EHE-08", otra, 2008, 0, 0, 30.87505},
      {"one continuous end, B 400 S, EHE-98", otra, 1998, 1, 2, 23.65451},
  };
  for (Caso c : casos) {
    c.e.ehe = c.ehe;
    c.e.estado_izq = c.izq;
    c.e.estado_der = c.der;
    const auto d = CantoMinimoFlechaCodigo(c.e);
    ASSERT_TRUE(d) << c.que;
    EXPECT_NEAR(*d, c.canto, 2e-5) << c.que;
  }
  // No steel grade among the code's: nothing to bound.
  base.indice_acero = 3;
  EXPECT_FALSE(CantoMinimoFlechaCodigo(base));
}

// The harness's sound line of a span its cantilever lifts: L 4 m under 1
// t/m, a left cantilever of 2 m under the same load with a 3 t tip, the
// right end simple; 30 x 40 HA-25 (E 8500 * 33^(1/3) = 27264.04 N/mm2, Ib
// 0.0016 m4, E Ib 4362.2467 t m2), top bars 2o12 over b d = 0.3 * 0.356
// (lambda 0.904244), history 3.4 / 1 / 1 / 2 on days 0 / 60 / 90 / 180;
// use "A" (psi1 0.5, psi2 0.3). The clause tabulates xi at its ages alone
// (0.7 at a month, 1.0 at three, 1.2 at six); day 60 lies between, on the
// parabola through those three: 0.7 (60-90)(60-180)/((30-90)(30-180)) +
// 1.0 (60-30)(60-180)/((90-30)(90-180)) + 1.2 (60-30)(60-90)/((180-30)(180-90))
// = 0.7 x 0.4 + 1.0 x 0.666667 - 1.2 x 0.066667 = 0.866667; then 1.0, 1.2.
//   Permanent weight (3.4 * 1.133333 lambda + 1 + 1.133333 lambda + 1 +
//   lambda)/7.4 = 7.413408/7.4 = 1.001812, use (1 + 0.3 * 0.8 lambda) *
//   2/7.4 = 0.328924.
//   Lifted (root 1 * 2^2/2 + 3 * 2 = 8 m*t): E I y_p = 256 s(1 - 2 s2 +
//   s3)/24 - 128 s(1 - s)(2 - s)/6, E I y_u = -128 s(1 - s)(2 - s)/6; at
//   s = 0.39 (y_p -5.029777, y_u -8.171072) the active 1.001812 y_p +
//   0.328924 y_u = -7.726536: L/f = 4 * 4362.2467 / 7.726536 = 2258.32;
//   long-term 2.808488 (5.4 y_p + 0.5 * 2 y_u)/7.4 at s = 0.38 =
//   -13.413628: 1300.84. Pushed down (root 2 for the permanent shares, peak
//   1.3866 near s = 0.58; the use shares unrelieved, peak 3.3333 at
//   mid-span) the active stays below 1.001812 * 1.3866 + 0.328924 * 3.3333
//   = 2.4855, a smaller size: the lift rules. With no cantilever, nothing.
//   (A straight line between the ages read 0.85 at day 60 and 2245.22.)
// The same line where the span cracks (its uncracked row above keeps Ib): L 6 m under 3 t/m, a left
// cantilever of 2 m under it with a 20 t tip, the right end simple, 30 x
// 40 HA-25 with 2o12 at the bottom (d 0.356) and 2o12 on top (d' 0.044),
// EHE-08. n = 200000/27264.04 = 7.33567: 0.15 x2 + 3.318574e-3 x -
// 6.637148e-4 = 0, x = 0.0563705; Icr = 0.1 x3 + n As (d - x)2 + n As' (x -
// d')2 = 1.79126e-5 + 1.489671e-4 + 2.5392e-7 = 1.671338e-4 m4. Mcr = 1.2
// x 0.30 x 25^(2/3) x 100 x 0.0016/0.2 = 2.462365; Ma at mid-span = 3 x
// 36/8 - (3 x 4/2)/2 = 13.5 - 3 = 10.5 (the tip never counted a relief):
// Ie = Icr + (Ib - Icr)(2.462365/10.5)^3 = 1.856135e-4, E Ie = 506.0575 t
// m2 (E Ib 4362.2467). Lifted by the root 6 + 40 = 46 m*t: E I y_p = 3 x
// 1296 s(1 - 2 s2 + s3)/24 - 46 x 36 s(1 - s)(2 - s)/6, E I y_u = -46 x 36
// s(1 - s)(2 - s)/6; the active 1.001812 y_p + 0.328924 y_u peaks at s =
// 0.38 (-58.18208, -105.34147): -92.93685, L/f = 6 x 506.0575/92.93685 =
// 32.671 (32.489 with the straight 0.85); long-term (2.808488 x 5.4 y_p + 2.808488 x 0.5 x 2 y_u)/7.4 at s
// = 0.37: -159.28691, 19.062. The gross inertia read 280.05 and 164.32,
// 8.6 times the span's true line, a ceiling far above any window. The
// window, the same section, Ma and Ie, reads the partitions' day 60 on its
// time factors' curve, 2 months: -(15/900) 4 + (195/900) 2 + 0.5 = 0.867
// -> 0.87, the figure's 0.866667 rounded: the self weight's weight
// 0.904244 (3.4 x 1.13 + 1.13) + 1 + 1 + 0.904244 = 7.400144 in place of
// the figure's 7.413408, L/f 32.708 at the figure's Ie. The window's cracking moment
// takes the root's permanent share alone, (3.4 + 1 + 1)/7.4 = 0.729730 of
// 6: Ma = 13.5 - 4.378378/2 = 11.310811, Ie = 1.671338e-4 + 1.432866e-3 x
// (2.462365/11.310811)^3 = 1.819168e-4, L/f 32.708 x 1.819168/1.856135 =
// 32.056 (the figure, at the whole root's relief, stays the stiffer).
TEST(FiguraVanoLevantadoSeccFlecha, LaLineaSanaDelVanoQueLevantaSuVoladizo) {
  struct Caso {
    const char* que;
    double luz, q, punta, activa, larga, tolerancia;
  } casos[] = {
      {"uncracked, L 4 m", 4, 1, 3, 2258.32, 1300.84, 0.01},
      {"cracked, L 6 m", 6, 3, 20, 32.671, 19.062, 0.02},
  };
  // A left cantilever of 2 m under the span's line load, the right end simple.
  const auto entrada = [](double luz, double q, double punta) {
    EntradaSeccFlecha e;
    e.indice_horm = 4;
    e.luz = luz;
    e.q = {0, q, 0, 0, 0, punta, 0};
    e.estado_izq = 2;
    e.vuelo_izq = 2;
    e.estado_der = 0;
    e.mom_der = 0;
    return e;
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaSeccFlecha e = entrada(c.luz, c.q, c.punta);
    const auto activa = FiguraVanoLevantadoSeccFlecha(e, true);
    const auto larga = FiguraVanoLevantadoSeccFlecha(e, false);
    ASSERT_TRUE(activa && larga);
    EXPECT_NEAR(*activa, c.activa, c.tolerancia);
    EXPECT_NEAR(*larga, c.larga, c.tolerancia);
    e.estado_izq = 1;
    EXPECT_FALSE(FiguraVanoLevantadoSeccFlecha(e, true));
  }
  // The uncracked row with 1 t at mid-span (two stretches split at 2): its
  // nature never asked, it may be absent and the lift reads as without it
  // (Ma = 2 + 1 x 4/4 - 2/2 = 2 < Mcr 2.4624, uncracked still); standing, it sagged the lift by up to 4^3/48 = 1.333333/E I.
  {
    EntradaSeccFlecha e = entrada(4, 1, 3);
    e.indice_tramos = 1;
    e.a1 = 2;
    e.q = {1, 1, 1, 0, 0, 3, 0};
    const auto activa = FiguraVanoLevantadoSeccFlecha(e, true);
    const auto larga = FiguraVanoLevantadoSeccFlecha(e, false);
    ASSERT_TRUE(activa && larga);
    EXPECT_NEAR(*activa, 2258.32, 0.01);
    EXPECT_NEAR(*larga, 1300.84, 0.01);
  }
  // The window on the cracked row: its own cracking moment and time factors.
  const ResultadoSeccFlecha r = CalcSeccFlecha(entrada(6, 3, 20));
  ASSERT_TRUE(r.calculado);
  ASSERT_LT(r.f_act, 0.0);
  EXPECT_NEAR(r.Ie, 1.819168e-4, 1e-9);
  EXPECT_NEAR(6.0 / -r.f_act, 32.056, 0.01);
}

}  // namespace
}  // namespace zv
