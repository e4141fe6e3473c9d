// The shear window on its model: its start values, Calculate on the
// defaults and on decided cases (boxes, warnings, files, messages 10 to 13
// untouched), the refusals that write nothing, the overwrite question, the
// list (reload, delete, keys), the headless recompute and damaged files.
#include "section_checker/frm_secc_cort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "controls/picker_barras.h"
#include "controls/pickers.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/globales.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"
#include "section_checker/elementos_talmor.h"
#include "section_checker/entorno_talmor_prueba.h"
#include "section_checker/listado_talmor_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

class FrmSeccCortTest : public prueba::VentanaTalmorPrueba<FrmSeccCort> {
 protected:
  static void Picker(Control& c, const std::function<void(UCNumDiamSep&)>& a) {
    ActuaPicker<UCNumDiamSep>(c, a);
  }
  static void PickerVig(Control& c, const std::function<void(UCNumDiam&)>& a) {
    ActuaPicker<UCNumDiam>(c, a);
  }
};

TEST_F(FrmSeccCortTest, StartValues) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f.Caption(), "Cálculo de secciones a cortante");
  EXPECT_EQ(f["txtTitulo"].Text(), "Sección Corte 01");
  EXPECT_EQ(f["CmbRecub"].Text(), "25");
  EXPECT_EQ(f["CmbHorm"].Text(), "Idem gral.");
  EXPECT_EQ(f["CmbAcero"].Text(), "Idem gral.");
  EXPECT_FALSE(f["CmbSeccion"].Visible());
  EXPECT_FALSE(f["ChCapaS"].Visible());
  EXPECT_EQ(f("UCArVig", 0).Prop("NumBarras"), "4");
  EXPECT_EQ(f("UCArVig", 0).Prop("Diametro"), "25");
  EXPECT_EQ(f("UCArCer", 0).Prop("Separacion"), "15");
  EXPECT_EQ(f("UCArCer", 1).Prop("Diametro"), "16");
  EXPECT_EQ(f["txtAngBarr"].Text(), "45");
  EXPECT_EQ(f["txtCortante1"].Text(), "160");
  EXPECT_EQ(f["txtCortante2"].Text(), "140");
  EXPECT_FALSE(f["txtAngBarr"].Visible());
}

// HA-25, B-500-S, b 30, h 50, cover 25, 4 Ø 25, one set Ø 8 at 15, Vd1 160,
// Vd2 140 kN (EHE-08):
//   fyd = 50000/1.15 = 43478 → 40000 t/m2; r' = 0.025 + 0.008 + 0.0125 =
//   0.0455, d = 0.4545 m; Vu1 = 0.30·(2500/1.5)·0.30·0.4545 = 68.175 t;
//   ρ = 4·π·0.0125²/(0.30·0.4545) = 0.0019635/0.13635 = 0.0144 → "1,44 %";
//   ξ = 1 + √(0.2/0.4545) = 1.6634 → 1.663;
//   Vcu = 0.10·1.6634·(1.44·25)^(1/3)·0.13635·100 = 7.4888 t → 74.89 kN;
//   Vsu = 0.9·0.4545·100·2·π·0.004²·40000/15 = 10.966 t → 109.66 kN;
//   c1 = 68.175/16 = 4.261, c2 = 18.455/14 = 1.318, with two decimals as
//   every coefficient (not "4,261"): 4,26 and 1,32; smax 27.27 ≥ 15, legs
//   (0.30 − 0.091)/1 = 0.209 m: no warning.
TEST_F(FrmSeccCortTest, CalculateTheDefaultsInACommaLocale) {
  SepDecimal = ",";
  const std::string antes[4] = {Msg(10), Msg(11), Msg(12), Msg(13)};
  auto w = Abre();
  Formulario& f = *w;
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(f["txtRo"].Text(), "1,44 %");
  EXPECT_EQ(f["txtChi"].Text(), "1,663");
  EXPECT_EQ(f["TxtVcu"].Text(), "74,89");
  EXPECT_EQ(f["TxtVsu"].Text(), "109,66");
  EXPECT_EQ(f["txtVd"].Text(), "184,55");
  EXPECT_EQ(f["TxtRes1"].Text(), "4,26");
  EXPECT_EQ(f["TxtRes2"].Text(), "1,32");
  EXPECT_EQ(ui_->Cuenta(Tipo::Avisos), 0);
  EXPECT_EQ(Ficheros(), (std::vector<std::string>{"Sección Corte 01.lSC.rtf", "Sección Corte 01.~SC"}));
  EXPECT_EQ(f["List1"].Text(), "Sección Corte 01");
  // The listing shows in the pane, its last line "no warnings".
  EXPECT_NE(f["RichTextBox1"].Text().find("#84#"), std::string::npos);
  // The question's texts are Talmor's own: the window writes none.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Msg(10 + k), antes[k]);
}

struct CasoCort {
  const char* que;
  std::function<void(Formulario&)> prepara;
  const char* caja;
  std::string valor;
  std::vector<std::string> avisos;
};

TEST_F(FrmSeccCortTest, DecidedCasesByHand) {
  using F = Formulario;
  const CasoCort casos[] = {
      // Two sets: four legs, twice 10.966 t → 219.32 kN.
      {"two stirrup sets",
       [](F& f) { Picker(f("UCArCer", 0), [](UCNumDiamSep& p) { p.EligeNum(1); }); }, "TxtVsu",
       "219.32", {}},
      // 1 Ø 16 at 50: 0.9·0.4545·100·π·0.008²·40000/50 = 6.5796 t; 109.66 + 65.80 = 175.45.
      {"inclined bars", [](F& f) { f["chkBarrasIncl"].UsuarioPulsa(); }, "TxtVsu", "175.45", {}},
      // 6 Ø 25: ρ = 0.002945/0.13635 = 0.0216 → 0.02.
      {"6 Ø 25", [](F& f) { PickerVig(f("UCArVig", 0), [](UCNumDiam& p) { p.EligeNum(5); }); },
       "txtRo", "2 %", {}},
      // Legs (1.20 − 0.091)/1 = 1.109 m > 0.5 m; the stirrups' 26.81 t/m below the web's least
      // 0.30·25^(2/3)·100·1.20/7.5 = 41.04 t/m (EHE-08 art. 44.2.3.4.1).
      {"width 120", [](F& f) { f("txtCota", 0).UsuarioEscribe("120"); }, "TxtRes2", "",
       {"#1477#", "#1978#"}},
      // Vd1 700: c1 = 68.175/70 = 0.9739 < 1; 70 t > 2·68.175/3 = 45.45 t: third band,
      // 30·0.4545 = 13.635 cm < 15.
      {"Vd1 above Vu1", [](F& f) { f["txtCortante1"].UsuarioEscribe("700"); }, "TxtRes1", "0.97",
       {"#1476# 13.635#452#", "#1439#"}},
      // Vd2 200: c2 = 18.455/20 = 0.9227.
      {"Vd2 above Vcu + Vsu", [](F& f) { f["txtCortante2"].UsuarioEscribe("200"); }, "TxtRes2",
       "0.92", {"#1440#"}},
      // Spacing 35, V = 16 t between Vu1/5 = 13.635 and 45.45: 60·0.4545 =
      // 27.27 cm; Vsu = 10.966·15/35 = 4.700, c2 = (7.489 + 4.700)/14 = 0.8706.
      {"spacing 35",
       [](F& f) { Picker(f("UCArCer", 0), [](UCNumDiamSep& p) { p.FijaSeparacion("35"); }); },
       "TxtRes2", "0.87", {"#1476# 27.27#452#", "#1440#"}},
      // Both shears 100 kN: V = 10 t < 13.635 t, 75·0.4545 = 34.09 → 30.
      {"spacing 35, shears 100",
       [](F& f) {
         Picker(f("UCArCer", 0), [](UCNumDiamSep& p) { p.FijaSeparacion("35"); });
         f["txtCortante1"].UsuarioEscribe("100");
         f["txtCortante2"].UsuarioEscribe("100");
       },
       "TxtRes1", "6.82", {"#1476# 30#452#"}},  // 68.175/10 = 6.8175
      // Vd1 500: 50 t > 45.45 t, third band 13.635 cm; 68.175/50 = 1.3635.
      {"Vd1 500", [](F& f) { f["txtCortante1"].UsuarioEscribe("500"); }, "TxtRes1", "1.36",
       {"#1476# 13.635#452#"}},
      // h 20: d = 0.1545, ρ = 0.0019635/0.04635 → 0.02, ξ = 1 + √(0.2/0.1545)
      // = 2.138 → 2 under EHE-08; Vcu = 0.1·2·(2·25)^(1/3)·0.3·0.1545·100 =
      // 3.415 t.
      {"h 20 under EHE-08",
       [](F& f) {
         f("txtCota", 4).UsuarioEscribe("20");
         f["txtCortante1"].UsuarioEscribe("50");
         f["txtCortante2"].UsuarioEscribe("40");
       },
       // Vu1 = 0.30·1666.7·0.30·0.1545 = 23.175 t, V = 5 t ≥ Vu1/5 = 4.635:
       // 60·0.1545 = 9.27 cm < 15; legs 0.209 m > d = 0.1545 m.
       "TxtVcu", "34.15", {"#1476# 9.27#452#", "#1477#"}},
      // The second layer counts into ρ and moves d to the layers' centroid (EHE art. 44.2.3):
      // layer 2 at 0.4545 − (0.0125 + 0.020 + 0.006) = 0.416 m; d = (0.0019635·0.4545 +
      // 0.0002262·0.416)/0.0021897 = 0.45052 m; ρ = 0.0021897/(0.30·0.45052) = 0.01620 → 1.62 %
      // (d at layer 1 alone gave 1.61 %).
      {"second layer", [](F& f) { f("ChCapa", 0).UsuarioPulsa(); }, "txtRo", "1.62 %", {}},
  };
  for (const CasoCort& c : casos) {
    SCOPED_TRACE(c.que);
    ui_->Limpia();
    auto w = Abre();
    c.prepara(*w);
    (*w)["CmdCalcular"].UsuarioPulsa();
    if (*c.caja && !c.valor.empty()) {
      EXPECT_EQ((*w)[c.caja].Text(), c.valor);
    }
    EXPECT_EQ(Avisos(), c.avisos);
    Vacia();
  }
}

// EHE-98 keeps ξ = 2.138 uncapped: 0.1·2.138·3.684·0.04635·100 = 3.650 t.
TEST_F(FrmSeccCortTest, DepthFactorUncappedUnderEhe98) {
  EHE = 1998;
  auto w = Abre();
  Formulario& f = *w;
  f("txtCota", 4).UsuarioEscribe("20");
  f["txtCortante1"].UsuarioEscribe("50");
  f["txtCortante2"].UsuarioEscribe("40");
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(f["txtChi"].Text(), "2.138");
  EXPECT_EQ(f["TxtVcu"].Text(), "36.5");
}

TEST_F(FrmSeccCortTest, RefusalsWriteNothing) {
  struct Caso {
    const char* que;
    std::function<void(Formulario&)> prepara;
    std::string mensaje;
  };
  const Caso casos[] = {
      {"cover NO", [](Formulario& f) { f["CmbRecub"].UsuarioElige(9); }, "#1843#"},
      {"width 0", [](Formulario& f) { f("txtCota", 0).UsuarioEscribe("0"); }, "#1782#"},
      // d = 0.04 − 0.0455 < 0.
      {"depth below the cover", [](Formulario& f) { f("txtCota", 4).UsuarioEscribe("4"); }, "#1783#"},
      {"Vd1 0", [](Formulario& f) { f["txtCortante1"].UsuarioEscribe("0"); }, "#1784#"},
      {"Vd2 negative", [](Formulario& f) { f["txtCortante2"].UsuarioEscribe("-5"); }, "#1784#"},
      {"stirrup spacing 0",
       [](Formulario& f) { Picker(f("UCArCer", 0), [](UCNumDiamSep& p) { p.FijaSeparacion("0"); }); },
       "#1785#"},
      {"inclined bars at spacing 0",
       [](Formulario& f) {
         f["chkBarrasIncl"].UsuarioPulsa();
         Picker(f("UCArCer", 1), [](UCNumDiamSep& p) { p.FijaSeparacion("0"); });
       },
       "#1786#"},
      {"pasted title", [](Formulario& f) { f["txtTitulo"].UsuarioEscribe("a/b"); }, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ui_->Limpia();
    auto w = Abre();
    c.prepara(*w);
    (*w)["CmdCalcular"].UsuarioPulsa();
    EXPECT_TRUE(Ficheros().empty());
    EXPECT_EQ((*w)["TxtVcu"].Text(), "");
    ASSERT_EQ(ui_->Cuenta(Tipo::MsgBox), 1);
    if (!c.mensaje.empty()) {
      EXPECT_EQ(ui_->registros()[0].texto.rfind(c.mensaje, 0), 0u);
    }
  }
}

// A stored check whose cover list has no choice is refused before the
// overwrite question, as a cover of 0 mm it is not: the listing stays.
// Three layers of 4 Ø 25 20 mm apart, 1 Ø 8 at 10, Vd1 650 and Vd2 240 kN: d to the layers'
// centroid 0.4095 m (hand values in calc_cortante_test.cpp): 0.945 with Msg 1439 and 0.938 with
// Msg 1440. Unticking layer 2 takes layer 3 with it, however it was stored.
TEST_F(FrmSeccCortTest, EffectiveDepthToTheTensionLayersCentroid) {
  auto w = Abre();
  Formulario& f = *w;
  f("ChCapa", 0).UsuarioPulsa();
  f("ChCapa", 1).UsuarioPulsa();
  for (int i : {0, 2, 4}) {
    f("UCArVig", i).FijaProp("NumBarras", "4");
    f("UCArVig", i).FijaProp("Diametro", "25");
  }
  f["txtSepCapas"].UsuarioEscribe("20");
  Picker(f("UCArCer", 0), [](UCNumDiamSep& p) { p.FijaSeparacion("10"); });
  f["txtCortante1"].UsuarioEscribe("650");
  f["txtCortante2"].UsuarioEscribe("240");
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(f["TxtRes1"].Text(), "0.95");  // 61.425/65 = 0.945
  EXPECT_EQ(f["TxtRes2"].Text(), "0.94");  // 0.9379
  EXPECT_EQ(Avisos(), (std::vector<std::string>{"#1439#", "#1440#"}));
}

TEST_F(FrmSeccCortTest, CoverWithNoChoiceIsRefusedBeforeTheQuestion) {
  auto w = Abre();
  RecubrimientoSinEleccionSeRechaza(*w, Calculos() + "/Sección Corte 01.lSC.rtf");
}

TEST_F(FrmSeccCortTest, NoToTheOverwriteQuestionChangesNothing) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmdCalcular"].UsuarioPulsa();
  const std::string listado = Lee(Calculos() + "/Sección Corte 01.lSC.rtf");
  f["txtCortante2"].UsuarioEscribe("200");
  ui_->Limpia();
  ui_->Responde(Boton::No);
  f["CmdCalcular"].UsuarioPulsa();
  ASSERT_EQ(ui_->Cuenta(Tipo::MsgBox), 1);
  EXPECT_EQ(ui_->registros()[0].texto, "#10#Sección Corte 01#11#\r#12#");
  EXPECT_EQ(ui_->Cuenta(Tipo::Avisos), 0);
  EXPECT_EQ(f["TxtRes2"].Text(), "1.32");
  EXPECT_EQ(Lee(Calculos() + "/Sección Corte 01.lSC.rtf"), listado);
}

TEST_F(FrmSeccCortTest, StoredCheckComesBackRecomputesAndIsDeleted) {
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].UsuarioEscribe("C1");
    f["chkBarrasIncl"].UsuarioPulsa();
    f["txtAngBarr"].UsuarioEscribe("60");
    f["txtAngBarr"].Dispara(Evento::LostFocus);
    f("ChCapa", 0).UsuarioPulsa();
    f["CmdCalcular"].UsuarioPulsa();
    // Layer 2 (2 Ø 12) moves d to 0.45052 m (the "second layer" case above): Vsu =
    // 175.45·0.45052/0.4545 = 173.92 kN (the inclined bars at 60 degrees count as at 90).
    EXPECT_EQ(f["TxtVsu"].Text(), "173.92");
  }
  auto w = Abre();
  Formulario& f = *w;
  // Keys other than Delete and a double click with nothing picked do nothing.
  f["List1"].UsuarioTecla(65);
  f["List1"].UsuarioDobleClick();
  EXPECT_EQ(ui_->Cuenta(Tipo::MsgBox), 0);
  EXPECT_EQ(Ficheros().size(), 2u);

  f["List1"].UsuarioElige(0);
  EXPECT_EQ(f["chkBarrasIncl"].Value(), 1);
  EXPECT_TRUE(f("UCArCer", 1).Visible());
  EXPECT_EQ(f["txtAngBarr"].Text(), " 60");
  EXPECT_TRUE(f("UCArVig", 2).Visible());
  EXPECT_TRUE(f("LinBarIn", 0).Visible());
  EXPECT_EQ(f["TxtVsu"].Text(), "173.92");
  EXPECT_NE(f["RichTextBox1"].Text().find("#1421#"), std::string::npos);

  // The runner recomputes the stored check into the same listing.
  const std::string ruta = Calculos() + "/C1.lSC.rtf";
  const std::string antes = Lee(ruta);
  const EjecucionElemento r = EjecutaElemento(ElementosTalmor(), Calculos(), "C1");
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(Lee(ruta), antes);

  // The Delete key asks, then both files go to the trash.
  ui_->Limpia();
  ui_->Responde(Boton::Yes);
  f["List1"].UsuarioTecla(46);
  EXPECT_EQ(ui_->Cuenta(Tipo::MsgBox), 1);
  EXPECT_TRUE(Ficheros().empty());
  EXPECT_EQ(papelera_.size(), 2u);
  EXPECT_EQ(f["List1"].ListCount(), 0);
}

TEST_F(FrmSeccCortTest, MissingFilesLoadNothingOrAnEmptyPane) {
  {
    auto w = Abre();
    (*w)["txtCortante1"].UsuarioEscribe("170");
    (*w)["CmdCalcular"].UsuarioPulsa();
  }
  auto w = Abre();
  Formulario& f = *w;
  // The listing has gone: the data loads, the pane stays empty.
  fs::remove(Calculos() + "/Sección Corte 01.lSC.rtf");
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(f["txtCortante1"].Text(), "170");
  EXPECT_EQ(f["RichTextBox1"].Text(), "");
  // The data file has gone too: picking it loads nothing.
  auto w2 = Abre();
  fs::remove(Calculos() + "/Sección Corte 01.~SC");
  (*w2)["List1"].UsuarioElige(0);
  EXPECT_EQ((*w2)["txtCortante1"].Text(), "160");
}

// A stored check edited by hand: a spacing of 0, an angle of 0, a depth
// below the cover. Loading draws what it can; Calculate refuses.
TEST_F(FrmSeccCortTest, DamagedStoredCheckLoadsAndIsRefused) {
  {
    auto w = Abre();
    (*w)["txtTitulo"].UsuarioEscribe("D");
    (*w)["chkBarrasIncl"].UsuarioPulsa();
    (*w)["CmdCalcular"].UsuarioPulsa();
  }
  const std::string datos = Calculos() + "/D.~SC";
  const std::string original = Lee(datos);
  struct Caso {
    std::string de, a, mensaje;
  } casos[] = {
      {"\t.Separacion\t15", "\t.Separacion\t0", "#1785#"},
      {"txtAngBarr [TextBox]\t.Text\t45", "txtAngBarr [TextBox]\t.Text\t0", ""},
      {"txtCota(4) [TextBox]\t.Text\t50", "txtCota(4) [TextBox]\t.Text\t3", "#1783#"},
      // A title that cannot name a file: the framework's refusal.
      {"txtTitulo [TextBox]\t.Text\tD", "txtTitulo [TextBox]\t.Text\ta/b", "*"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.a);
    std::string t = original;
    const auto p = t.find(c.de);
    ASSERT_NE(p, std::string::npos) << c.de;
    t.replace(p, c.de.size(), c.a);
    Escribe(datos, t);
    auto w = Abre();
    Formulario& f = *w;
    f["List1"].UsuarioElige(0);
    for (const Control* l : f.DeTipo("Line"))
      EXPECT_LT(std::abs(l->Left()) + std::abs(l->Width()), 1000000) << l->NombreCompleto();
    ui_->Limpia();
    ui_->Responde(Boton::Yes);
    const std::string antes = Lee(datos);
    f["CmdCalcular"].UsuarioPulsa();
    if (c.mensaje.empty()) continue;  // the angle does not enter the check
    EXPECT_EQ(Lee(datos), antes);
    EXPECT_EQ(Ficheros().size(), 2u);
    EXPECT_EQ(ui_->Cuenta(Tipo::Avisos), 0);
    ASSERT_EQ(ui_->Cuenta(Tipo::MsgBox), 1);
    if (c.mensaje != "*") {
      EXPECT_EQ(ui_->registros().back().texto.rfind(c.mensaje, 0), 0u);
    }
  }
}

// Zeros, negatives, extremes and non-numbers in every numeric box and the
// pickers' spacings: a refusal (nothing written) or results that are
// numbers, and no sketch line thrown off the canvas.
TEST_F(FrmSeccCortTest, SweepOfEveryNumericInput) {
  const char* valores[] = {"0", "-1", "0.001", "1e5", "1e300", "x"};
  auto w = Abre();
  std::vector<std::pair<std::string, int>> cajas;
  for (const Control* c : w->DeTipo("TextBox"))
    if (c->RangoAdmitido()) cajas.push_back({c->Name(), c->Index()});
  ASSERT_GE(cajas.size(), 6u);
  const auto comprueba = [this](FrmSeccCort& f) {
    ui_->Limpia();
    const bool hecho = f.Calcula();
    EXPECT_EQ(ui_->Cuenta(Tipo::Error), 0);
    if (hecho) {
      for (const char* r : {"txtChi", "TxtVcu", "TxtVsu", "txtVd", "TxtRes1", "TxtRes2"}) {
        const std::string t = f[r].Text();
        EXPECT_TRUE(LeeNumeroSiCabe(t) && t.find("inf") == std::string::npos &&
                    t.find("nan") == std::string::npos)
            << r << " " << t;
      }
    } else {
      EXPECT_TRUE(Ficheros().empty());
    }
    for (const Control* l : f.DeTipo("Line"))
      EXPECT_LT(std::abs(l->Left()) + std::abs(l->Width()), 1000000) << l->NombreCompleto();
    Vacia();
  };
  for (const char* v : valores) {
    for (const auto& [nombre, indice] : cajas) {
      SCOPED_TRACE(nombre + "(" + std::to_string(indice) + ") = " + v);
      auto f = Abre();
      (*f)["chkBarrasIncl"].UsuarioPulsa();
      (*f)(nombre, indice).UsuarioEscribe(v);
      comprueba(*f);
    }
    for (int p : {0, 1}) {
      SCOPED_TRACE("UCArCer(" + std::to_string(p) + ") spacing " + v);
      auto f = Abre();
      (*f)["chkBarrasIncl"].UsuarioPulsa();
      Picker((*f)("UCArCer", p), [v](UCNumDiamSep& x) { x.FijaSeparacion(v); });
      comprueba(*f);
    }
    SCOPED_TRACE(std::string("angle ") + v);
    auto f = Abre();
    (*f)["chkBarrasIncl"].UsuarioPulsa();
    (*f)["txtAngBarr"].UsuarioEscribe(v);
    (*f)["txtAngBarr"].Dispara(Evento::LostFocus);
    comprueba(*f);
  }
}

// The defaults' listing with Talmor's own message file, byte for byte, in a
// comma locale; the pane reads every line of it.
TEST_F(FrmSeccCortTest, DefaultsListingByteForByteWithTalmorsTexts) {
  prueba::CargaTextosTalmor();
  SepDecimal = ",";
  auto w = Abre();
  (*w)["CmdCalcular"].UsuarioPulsa();
  prueba::CompruebaListadoDorado(Calculos() + "/Sección Corte 01.lSC.rtf", "seccion_corte.lSC.rtf");
}

}  // namespace
}  // namespace zv
