#include "concrete/frm_mens_corta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "concrete/elementos_hormigon.h"
#include "controls/pickers.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "tests/support/caja_no_leida.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

// A work of the default building data (HA-25, B 400 S), EHE-08 (control
// "Intenso"), messages reading "#n", the decimal comma.
class FrmMensCortaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistraPickers();
    IniciaRtf(1);
  }
  void TearDown() override { EXPECT_EQ(rec->Cuenta(Tipo::Error), 0); }
  std::unique_ptr<FrmMensCorta> Abre() {
    auto w = std::make_unique<FrmMensCorta>();
    w->Abre();
    return w;
  }
  std::vector<std::string> Ficheros() const {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(dir.ruta())) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }
  void Vacia() {
    for (const auto& e : fs::directory_iterator(dir.ruta())) fs::remove(e.path());
  }
  // Sets a box as a file being loaded would: no handler corrects it.
  static void Carga(Control& c, const std::string& texto) {
    prueba::Restaura<bool> cargando(Cargando, true);
    c.FijaText(texto);
  }

  prueba::ObraDePrueba obra{{.sep_decimal = ",", .mensajes_marcados = true}};
  prueba::CarpetaTemporal& dir = obra.dir;
  GrabadoraInstalada& rec = obra.rec;
};

// Calculate's refusals before anything is written, each naming its box;
// what passes at the limits.
TEST_F(FrmMensCortaTest, CalculateRefusesOrPassesAtTheLimits) {
  struct Caso {
    const char* que;
    std::function<void(Formulario&)> prepara;
    std::string mensaje, titulo;  // empty: passes
  };
  // A negative size: one box, by its caption (Msg 1870).
  const auto negativo = [](const std::string& rotulo) {
    return Msg(1870) + rotulo + "\r" + Msg(1995);
  };
  const Caso casos[] = {
      // The hidden ones are no input (ABoxHiddenByTheCaseIsNeverRefusedNorRead).
      {"shown corbel width -1 (case 0)", [](Formulario& f) { Carga(f("TxCota", 5), "-1"); },
       negativo("b ancho ménsula"), Msg(9)},
      // The eccentric column's beam is no input of the check: a file's -1
      // in its span is never refused.
      {"beam span -1 in a file (case 3)", [](Formulario& f) {
         f("OpTipo", 3).UsuarioPulsa();
         Carga(f("TxCota", 6), "-1");
       }, "", ""},
      {"empty beam span", [](Formulario& f) { f("TxCota", 6).UsuarioEscribe(""); }, "", ""},
      // Cover 30 + o 20 / 2 = 0.04 m: d = 0.54 - 0.04 = 0.50 = a passes;
      // 0.539 - 0.04 = 0.499 < a refuses.
      {"d = a", [](Formulario& f) {
         f["CmbRecub"].UsuarioElige(3);
         f["UCArmPrinc"].FijaProp("Diametro", "20");
         f("TxCota", 2).UsuarioEscribe("50");
         f("TxCota", 1).UsuarioEscribe("40");
         f("TxCota", 0).UsuarioEscribe("54");
       }, "", ""},
      {"d < a", [](Formulario& f) {
         f["CmbRecub"].UsuarioElige(3);
         f["UCArmPrinc"].FijaProp("Diametro", "20");
         f("TxCota", 2).UsuarioEscribe("50");
         f("TxCota", 1).UsuarioEscribe("40");
         f("TxCota", 0).UsuarioEscribe("53,9");
       }, Msg(670) + "\r\n" + Msg(671), Msg(672)},
      {"cover NO", [](Formulario& f) { f["CmbRecub"].UsuarioElige(9); }, Msg(1871), Msg(29)},
      {"bearing length 0", [](Formulario& f) { f("TxCota", 3).UsuarioEscribe("0"); },
       Msg(1880) + "c longitud apoyo", Msg(9)},
      {"bearing width 0", [](Formulario& f) { f("TxCota", 4).UsuarioEscribe("0"); },
       Msg(1881) + "b1 ancho apoyo", Msg(9)},
      // Letters are no number: refused as such before the window's own rules.
      {"letters in the lever", [](Formulario& f) { f("TxCota", 2).UsuarioEscribe("abc"); },
       Msg(1567) + "a distancia carga\r" + Msg(1995), Msg(9)},
      {"no effective depth", [](Formulario& f) {
         f["CmbRecub"].UsuarioElige(3);  // 30 + 16/2 mm
         f("TxCota", 1).UsuarioEscribe("3");
         f("TxCota", 0).UsuarioEscribe("3,8");
         f("TxCota", 2).UsuarioEscribe("1");
       }, Msg(1883) + "h1 canto arranque", Msg(9)},
      {"Fvd 0", [](Formulario& f) { f("TxtQ", 0).UsuarioEscribe("0"); }, Msg(1884) + "Fvd", Msg(9)},
      {"cot 0", [](Formulario& f) { f["TextCtg"].UsuarioEscribe("0"); }, Msg(1885) + "cotg θ", Msg(9)},
      {"Fhd < 0", [](Formulario& f) { f("TxtQ", 1).UsuarioEscribe("-1"); }, Msg(1886) + "Fhd", Msg(9)},
      {"bearing wider than the corbel in a file", [](Formulario& f) { Carga(f("TxCota", 4), "60"); },
       Msg(940), Msg(9)},
      {"beyond its box", [](Formulario& f) { f("TxCota", 0).UsuarioEscribe("1e30"); },
       Msg(1940) + "h1 canto arranque\r" + Msg(1941) + "0" + Msg(1942) + "1000\r" + Msg(1995), Msg(9)},
      {"beyond any box", [](Formulario& f) { f("TxCota", 0).UsuarioEscribe("1e300"); },
       Msg(1568) + "h1 canto arranque\r" + Msg(1995), Msg(9)},
  };
  for (int ehe : {2008, 1998})
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.que) + " EHE " + std::to_string(ehe));
      EHE = static_cast<std::int16_t>(ehe);
      Vacia();
      auto w = Abre();
      Formulario& f = *w;
      c.prepara(f);
      rec->Limpia();
      const bool hecho = w->Calcula();
      if (c.mensaje.empty()) {
        EXPECT_TRUE(hecho);
        EXPECT_EQ(Ficheros().size(), 2u);
        continue;
      }
      EXPECT_FALSE(hecho);
      ASSERT_EQ(rec->registros().size(), 1u);
      EXPECT_EQ(rec->registros()[0].texto, c.mensaje);
      EXPECT_EQ(rec->registros()[0].titulo, c.titulo);
      EXPECT_TRUE(Ficheros().empty());
      EXPECT_EQ(f["TxArmado"].Text(), "");
    }
}

// The case sets its lever and bearing, its boxes, panels and pictures.
TEST_F(FrmMensCortaTest, CaseSetsSizesPanelsAndPictures) {
  auto w = Abre();
  Formulario& f = *w;
  struct Caso {
    int i;
    const char *a, *c;
    bool cuelgue, ancho, momento, viga;
  };
  for (const Caso c : {Caso{1, "80", "30", true, false, false, false},
                       Caso{2, "80", "30", false, true, true, false},
                       Caso{3, "80", "30", false, true, true, true},
                       Caso{0, "60", "15", false, true, false, false}}) {
    SCOPED_TRACE(c.i);
    f("TxCota", 2).UsuarioEscribe("70");
    f("OpTipo", c.i).UsuarioPulsa();
    EXPECT_EQ(w->Caso(), c.i);
    EXPECT_EQ(f("TxCota", 2).Text(), c.a);
    EXPECT_EQ(f("TxCota", 3).Text(), c.c);
    for (const Control* x : {&f["UCArmColgar"], &f("TxtRes1", 3), &f("LblRes2", 3)})
      EXPECT_EQ(x->Visible(), c.cuelgue) << x->NombreCompleto();
    EXPECT_EQ(f("TxCota", 5).Visible(), c.ancho);
    EXPECT_EQ(f("TxCota", 6).Visible(), c.viga);
    EXPECT_EQ(f["PictureM"].Visible(), c.momento);
    EXPECT_EQ(f["PictureV"].Visible(), c.viga);
    // Defaults 90/60: the sloping elevation, the plan below the anchor.
    EXPECT_EQ(w->ImagenAlzado(), 3 * c.i + 1);
    EXPECT_EQ(w->ImagenPlanta(), 3 * c.i);
    int vistas = 0;
    for (int k = 0; k < 12; ++k) vistas += f("ImageM", k).Visible() ? 1 : 0;
    EXPECT_EQ(vistas, 2);
    EXPECT_TRUE(f("ImageM", 3 * c.i + 1).Visible());
    EXPECT_EQ(f("ImageM", 3 * c.i).Top(), f["Line1"].Top() + f["Line1"].Height());
  }
}

// Depths: a deeper free end raises the root, a shallower root stays; a
// drop of 5 cm slopes the picture, 4.9 does not.
TEST_F(FrmMensCortaTest, DepthRulesAndPictures) {
  auto w = Abre();
  Formulario& f = *w;
  f("TxCota", 1).UsuarioEscribe("95");
  EXPECT_EQ(f("TxCota", 0).Text(), "95");
  f("TxCota", 0).UsuarioEscribe("80");
  EXPECT_EQ(f("TxCota", 0).Text(), "80");
  EXPECT_EQ(f("TxCota", 1).Text(), "95");
  f("TxCota", 1).UsuarioEscribe("75");
  EXPECT_EQ(w->ImagenAlzado(), 1);
  f("TxCota", 1).UsuarioEscribe("75,1");
  EXPECT_EQ(w->ImagenAlzado(), 2);
  f("OpTipo", 2).UsuarioPulsa();
  EXPECT_EQ(w->ImagenAlzado(), 8);
}

// A bearing wider than the corbel is put back to the corbel's width.
TEST_F(FrmMensCortaTest, BearingWidthLimitedToTheCorbel) {
  auto w = Abre();
  Formulario& f = *w;
  rec->Limpia();
  f("TxCota", 4).UsuarioEscribe("55");
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, Msg(940));
  EXPECT_EQ(rec->registros()[0].icono, Icono::Critico);
  EXPECT_EQ(f("TxCota", 4).Text(), "50");
}

// The concreting sets the strut cotangent ("0.0", the user's separator).
TEST_F(FrmMensCortaTest, ConcretingSetsTheCotangent) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f["TextCtg"].Text(), "1,4");
  f["Hormig"].UsuarioElige(1);
  EXPECT_EQ(f["TextCtg"].Text(), "1,0");
  f["Hormig"].UsuarioElige(2);
  EXPECT_EQ(f["TextCtg"].Text(), "0,6");
}

// The beam of case 3 at the load, q 3 t/m, L 5 m, a 80, c 30: x = 0.95 m,
// Md = 3 x 25/10 - 3 x 5 x 0.95/2 + 3 x 0.95^2/2 = 7.5 - 7.125 + 1.35375 =
// 1.72875 -> " 1.73"; Vd = 7.5 - 2.85 = 4.65. In SI (30 kN/m) the same in
// kN: " 17.29", " 46.5".
TEST_F(FrmMensCortaTest, BeamMomentAndShearOfTheEccentricColumn) {
  for (int unidades : {1, 0}) {
    SCOPED_TRACE(unidades);
    SistemaUnidades = static_cast<std::int16_t>(unidades);
    auto w = Abre();
    Formulario& f = *w;
    f("OpTipo", 3).UsuarioPulsa();
    Carga(f("TxtQ", 3), unidades == 1 ? "3" : "30");
    EXPECT_EQ(f["txtMom"].Text(), unidades == 1 ? " 1.73" : " 17.29");
    EXPECT_EQ(f["txtCort"].Text(), unidades == 1 ? " 4.65" : " 46.5");
    // A span beyond a double leaves them empty, no error.
    Carga(f("TxCota", 6), "1e999");
    EXPECT_EQ(f["txtMom"].Text(), "");
  }
}

// Materials: the window's list starts at HA-25; reduced control caps fcd.
TEST_F(FrmMensCortaTest, MaterialsFromTheWindowLists) {
  EHE = 1998;
  auto w = Abre();
  Formulario& f = *w;
  f["CmbHorm"].UsuarioElige(1);  // HA-25
  f["cmbControl"].UsuarioElige(2);  // normal
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(w->UltimaEntrada()->mensula.Fck, 2500);
  EXPECT_NEAR(w->UltimoResultado()->Fcd, 1666.667, 1e-3);
  f["CmbHorm"].UsuarioElige(6);  // HA-50
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(w->UltimaEntrada()->mensula.Fck, 5000);
  f["CmbHorm"].UsuarioElige(1);
  f["cmbControl"].UsuarioElige(1);  // reduced
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(w->UltimoResultado()->Fcd, 1000);
}

// The default simple corbel through the window: HA-25, B 500 S, cover 30
// + 16/2 mm: r = 0.038, d = 0.862; cot = 0.85 x 0.862 / 0.6 = 1.2212
// ("1,22" back in the box); T1d = 40 / 1.2212 = 32.76 t; T2d = 8 t;
// sigma = 666.67; 0.7 x 1666.67 / 666.67 = 1.75; ties at the 400 N/mm2
// cap (50000 / 1.15 = 43478 > 40000): A1 = 4 x 2.0106e-4 x 40000 = 32.17
// t / 32.76 = 0.982, "0,98" with Msg(675) in the warnings box; A2 = 4 o 8:
// 4 x 5.0265e-5 x 40000 = 8.04 / 8 = 1.005, "1,01". An SI work types
// Fvd 400 kN (40 t) and reads the ties in kN beside their caption: T1d =
// 10 x 32.756 = 327.56 kN, T2d = 80.00 kN; every figure with the work's
// comma, the coefficients as the suite shows them.
TEST_F(FrmMensCortaTest, HandWorkedSimpleCorbel) {
  for (int unidades : {1, 0}) {
    SCOPED_TRACE(unidades);
    const bool tecnico = unidades == 1;
    SistemaUnidades = static_cast<std::int16_t>(unidades);
    Vacia();
    auto w = Abre();
    Formulario& f = *w;
    f["CmbAcero"].UsuarioElige(2);
    f["CmbRecub"].UsuarioElige(3);  // exposure I under EHE-08 gives 25
    EXPECT_EQ(f("TxtQ", 0).Text(), tecnico ? "40" : "400");
    rec->Limpia();
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(f["TxArmado"].Text(), tecnico ? "32,76" : "327,56");
    EXPECT_EQ(f["TxCercos"].Text(), tecnico ? "8,00" : "80,00");
    EXPECT_EQ(f["txCuelgue"].Text(), "");
    for (int j = 0; j < 2; ++j) {
      EXPECT_EQ(f("lbST", 6 + j).Visible(), tecnico);
      EXPECT_EQ(f("lbSI", 6 + j).Visible(), !tecnico);
    }
    EXPECT_EQ(f("lbSI", 6).Caption(), "kN");
    EXPECT_FALSE(f("lbST", 8).Visible() || f("lbSI", 8).Visible());
    EXPECT_EQ(f("TxtRes1", 0).Text(), "1,75");
    EXPECT_EQ(f("TxtRes1", 1).Text(), "0,98");
    EXPECT_EQ(f("TxtRes1", 2).Text(), "1,01");
    EXPECT_EQ(f("TxtRes1", 3).Text(), "");
    EXPECT_EQ(f["TextCtg"].Text(), "1,22");
    ASSERT_EQ(rec->registros().size(), 1u);
    EXPECT_EQ(rec->registros()[0].tipo, Tipo::Avisos);
    EXPECT_EQ(rec->registros()[0].avisos, std::vector<std::string>{Msg(675)});
    EXPECT_EQ(Ficheros(), (std::vector<std::string>{"Ménsula 01.lHW", "Ménsula 01.~HW"}));
  }
  SistemaUnidades = 1;
}

// Under EHE-08 the control list is hidden and intense control holds: a
// stored hidden "Reducido" (fcd capped at 1000 t/m2: 0.7 x 1000 / 666.67
// = 1.05) leaves the simple corbel's 1.75 above.
TEST_F(FrmMensCortaTest, AHiddenStoredControlLevelChangesNothing) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmbAcero"].UsuarioElige(2);
  f["CmbRecub"].UsuarioElige(3);
  ASSERT_FALSE(f["cmbControl"].Visible());
  f["cmbControl"].FijaListIndex(1);
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(w->UltimaEntrada()->mensula.control, 2);
  EXPECT_EQ(f("TxtRes1", 0).Text(), "1,75");
}

// A framed beam hides the corbel's width (the beam's width b1 rules): the
// hidden box, stored at any admissible size (narrower than the beam too),
// never reaches the check or the listing, whose width is the beam's 0.40.
TEST_F(FrmMensCortaTest, AFramedBeamNeverReadsTheHiddenCorbelWidth) {
  auto w = Abre();
  Formulario& f = *w;
  f("OpTipo", 1).UsuarioPulsa();
  ASSERT_FALSE(f("TxCota", 5).Visible());
  f("TxCota", 4).UsuarioEscribe("40");
  std::vector<double> anchos;
  for (const char* b : {"50", "30", "100"}) {
    Carga(f("TxCota", 5), b);
    ASSERT_TRUE(w->Calcula()) << b;
    anchos.push_back(w->UltimaEntrada()->mensula.b);
  }
  EXPECT_EQ(anchos, (std::vector<double>{0.40, 0.40, 0.40}));
}

// A box the case hides is never refused and never changes a result or
// the listing, whatever a file left in it (a negative size, letters, a
// figure beyond single precision): the corbel's width under a framed beam
// (the beam's width rules), the moment but for the columns, the beam of
// the eccentric column but for it. The eccentric column shows its beam's
// span and load only for the moment and shear beside them, which the
// user carries into Fvd and Md: the check reads neither, so neither can
// be typed there (a beam load typed in them is no load on the corbel).
TEST_F(FrmMensCortaTest, ABoxHiddenByTheCaseIsNeverRefusedNorRead) {
  struct Caso {
    int caso;
    const char* caja;
    int indice;
  };
  // The beam's moment and shear beside them (txtMom, txtCort) are the
  // window's own figures, shown or hidden: no file's leftovers there are
  // refused or read either.
  for (const Caso c : {Caso{1, "TxCota", 5}, Caso{0, "TxCota", 6}, Caso{2, "TxCota", 6},
                       Caso{0, "TxtQ", 2}, Caso{1, "TxtQ", 3}, Caso{3, "TxCota", 6},
                       Caso{3, "TxtQ", 3}, Caso{0, "txtMom", -1}, Caso{0, "txtCort", -1},
                       Caso{3, "txtMom", -1}, Caso{3, "txtCort", -1}}) {
    SCOPED_TRACE(c.caso);
    if (c.caso == 3 && c.indice >= 0) {
      auto w = Abre();
      (*w)("OpTipo", 3).UsuarioPulsa();
      EXPECT_TRUE((*w)(c.caja, c.indice).Visible());
      EXPECT_FALSE((*w)(c.caja, c.indice).Enabled());
    }
    prueba::CajaNoLeidaNoCambiaNada<FrmMensCorta>(
        [&] {
          auto w = Abre();
          (*w)("OpTipo", c.caso).UsuarioPulsa();
          return w;
        },
        c.caja, c.indice, *rec);
  }
}

// Two corbels of HA-25, B 400 S, cover 25 + o 16 / 2: r = 0.033 m, d =
// 0.90 - 0.033 = 0.867 m; fyd = 40000 / 1.15 = 34783 t/m2 (below the tie
// cap); a 16 mm bar 2.0106e-4 m2.
// - Eccentric column (a 40, c 30, b1 40, b 50, monolithic, cot 1.4; the
//   lever limit 0.4 x 1.4 / 0.85 = 0.659 < d does not bite), Fvd 40 t, Md
//   15 m·t, 6 o 16: T1d = 40 / 1.4 + 15 / (0.8 x 0.867) = 28.571 + 21.626
//   = 50.20 t against 6 x 2.0106e-4 x 34783 = 41.96 t: 0.836, "0,84",
//   Msg(675).
//   Md -15 the same.
// - Simple corbel, a 25, 3 o 16, monolithic, cot typed 3.0: the lever
//   limit 0.85 x 0.867 / 0.25 = 2.95 lets it through, the monolithic joint
//   does not: cot 1.4, T1d = 40 / 1.4 = 28.57 t against 3 x 2.0106e-4 x
//   34783 = 20.98 t: 0.734, "0,73", Msg(675); "1,4" written back.
TEST_F(FrmMensCortaTest, ColumnMomentAndConcretingBoundTheTie) {
  struct Caso {
    const char* que;
    int tipo;
    const char* a;
    const char* c;
    const char* md;
    const char* barras;
    const char* cot;
    const char* T1d;
    const char* coef;
  };
  const Caso casos[] = {
      {"eccentric column, Md 15", 3, "40", "30", "15", "6", "1,4", "50,20", "0,84"},
      {"eccentric column, Md -15", 3, "40", "30", "-15", "6", "1,4", "50,20", "0,84"},
      {"simple corbel, cot 3.0", 0, "25", "15", "0", "3", "3", "28,57", "0,73"},
      // The moment box shows for the columns only: a simple corbel's
      // hidden 15 m·t is none, T1d 28.57 as above.
      {"simple corbel, hidden Md 15", 0, "25", "15", "15", "3", "3", "28,57", "0,73"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    auto w = Abre();
    Formulario& f = *w;
    f("OpTipo", k.tipo).UsuarioPulsa();
    f["CmbAcero"].UsuarioElige(1);
    f["CmbRecub"].UsuarioElige(2);
    f["Hormig"].UsuarioElige(0);
    f("TxCota", 2).UsuarioEscribe(k.a);
    f("TxCota", 3).UsuarioEscribe(k.c);
    f("TxtQ", 0).UsuarioEscribe("40");
    f("TxtQ", 1).UsuarioEscribe("0");
    f("TxtQ", 2).UsuarioEscribe(k.md);
    f["TextCtg"].UsuarioEscribe(k.cot);
    f["UCArmPrinc"].FijaProp("NumBarras", k.barras);
    f["UCArmPrinc"].FijaProp("Diametro", "16");
    f["UCArmCercos"].FijaProp("NumBarras", "6");
    f["UCArmCercos"].FijaProp("Diametro", "8");
    rec->Limpia();
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(f["TxArmado"].Text(), k.T1d);
    EXPECT_EQ(f("TxtRes1", 1).Text(), k.coef);
    EXPECT_EQ(f["TextCtg"].Text(), "1,4");
    const auto& avisos = w->UltimoResultado()->avisos;
    EXPECT_NE(std::find(avisos.begin(), avisos.end(), AvisoMensula::Principal), avisos.end());
    Vacia();
  }
}

// Case 1 calculated, reopened and picked: the case, the sizes and the
// limited cotangent come back as stored, with no box while loading.
TEST_F(FrmMensCortaTest, ReloadKeepsStoredValues) {
  {
    auto w = Abre();
    Formulario& f = *w;
    f("OpTipo", 1).UsuarioPulsa();
    f("TxCota", 3).UsuarioEscribe("25");
    f["Hormig"].UsuarioElige(1);
    f["TextCtg"].UsuarioEscribe("1,3");
    ASSERT_TRUE(w->Calcula());
    // 0.8 x 1.3 / 0.85 = 1.224 > 0.862: cot = 0.85 x 0.862 / 0.8 = 0.9159.
    EXPECT_EQ(f["TextCtg"].Text(), "0,92");
    EXPECT_FALSE(f("TxtRes1", 3).Text().empty());
    EXPECT_FALSE(f["txCuelgue"].Text().empty());
    w->Cierra();
  }
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_EQ(f["List1"].ListCount(), 1);
  rec->Limpia();
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(rec->registros().size(), 0u);
  EXPECT_EQ(w->Caso(), 1);
  EXPECT_EQ(f("OpTipo", 1).Value(), 1);
  EXPECT_TRUE(f["UCArmColgar"].Visible());
  EXPECT_EQ(f("TxCota", 2).Text(), "80");
  EXPECT_EQ(f("TxCota", 3).Text(), "25");
  EXPECT_EQ(f["Hormig"].ListIndex(), 1);
  EXPECT_EQ(f["TextCtg"].Text(), "0,92");
  EXPECT_FALSE(f["RichTextBox1"].Text().empty());
}

// A file with a concreting beyond its list: the loader's warning, the
// window as it was, no error.
TEST_F(FrmMensCortaTest, DamagedFileGivesTheLoadersWarning) {
  {
    auto w = Abre();
    ASSERT_TRUE(w->Calcula());
    w->Cierra();
  }
  const std::string ruta = dir / "Ménsula 01.~HW";
  std::string t = LeeArchivo(ruta);
  const auto p = t.find("Hormig [ComboBox]\t.ListIndex\t0");
  ASSERT_NE(p, std::string::npos);
  t.replace(p, std::string("Hormig [ComboBox]\t.ListIndex\t0").size(), "Hormig [ComboBox]\t.ListIndex\t7");
  // And a bearing wider than the corbel: loaded as stored, refused later.
  const auto q = t.find("TxCota(4) [TextBox]\t.Text\t40");
  ASSERT_NE(q, std::string::npos);
  t.replace(q, std::string("TxCota(4) [TextBox]\t.Text\t40").size(), "TxCota(4) [TextBox]\t.Text\t60");
  EscribeArchivoAtomico(ruta, t);
  auto w = Abre();
  Formulario& f = *w;
  rec->Limpia();
  f["List1"].UsuarioElige(0);
  ASSERT_EQ(rec->Cuenta(Tipo::MsgBox), 1);  // the loader's, no Msg(940)
  EXPECT_NE(rec->registros()[0].texto, Msg(940));
  // The stored index is not taken: the combo holds one of its items or none.
  EXPECT_LT(f["Hormig"].ListIndex(), 3);
  EXPECT_EQ(f("TxCota", 4).Text(), "60");
  rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, Msg(1906) + "Hormig\r" + Msg(1995));
}

// Any text in any number box gives finite results or a refusal, and never
// a run-time error.
TEST_F(FrmMensCortaTest, EveryNumberBoxGivesFiniteResultsOrARefusal) {
  auto w = Abre();
  Formulario& f = *w;
  std::vector<Control*> cajas;
  for (const auto& c : f.Controles())
    if (c->RangoAdmitido()) cajas.push_back(c.get());
  ASSERT_EQ(cajas.size(), 12u);
  for (int caso : {0, 1, 2})
    for (Control* c : cajas)
      for (const char* v : {"-1e300", "1e300", "nan", "inf", "-0,001", "0", "abc", "1e-300", "999"}) {
        SCOPED_TRACE(std::to_string(caso) + " " + c->NombreCompleto() + " = " + v);
        f("OpTipo", caso).UsuarioPulsa();
        std::vector<std::string> antes;
        for (Control* x : cajas) antes.push_back(x->Text());
        c->UsuarioEscribe(v);
        rec->Limpia();
        if (w->Calcula()) {
          const ResultadoMensula& r = *w->UltimoResultado();
          for (double x : {r.T1d, r.T2d, r.T3d, r.coef_bielas, r.coef_principal, r.coef_cercos,
                           r.coef_cuelgue, r.cot_theta})
            EXPECT_TRUE(std::isfinite(x));
        } else {
          EXPECT_GE(rec->Cuenta(Tipo::MsgBox), 1);
        }
        // The depth and width rules may have changed other boxes too.
        for (std::size_t k = 0; k < cajas.size(); ++k) Carga(*cajas[k], antes[k]);
      }
}

TEST_F(FrmMensCortaTest, RegisteredWithItsHelpTopic) {
  const DescriptorElemento* d = BuscaElemento(ElementosHormigon(), "HMEN");
  ASSERT_NE(d, nullptr);
  auto w = d->modelo();
  EXPECT_EQ(w->Nombre(), "frmMensCorta");
  w->Abre();
  std::string tema;
  auto previa = InstalaAyuda([&tema](const std::string& t) { tema = t; });
  (*w)["UCBhelp"].UsuarioPulsa();
  InstalaAyuda(previa);
  EXPECT_EQ(tema, "HMEN");
  EXPECT_EQ((*w)["txtTitulo"].Text(), "Ménsula 01");
  EXPECT_EQ(w->Caption(), "Ménsulas Cortas");
  EXPECT_FALSE(w->Existe("CmbPlanta"));
}

// The headless run recomputes a saved corbel into the very same listing.
TEST_F(FrmMensCortaTest, HeadlessRunRecomputesASavedCorbel) {
  const std::string titulo = "M-3 pilar";
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].FijaText(titulo);
    f("OpTipo", 2).UsuarioPulsa();
    f("TxtQ", 2).UsuarioEscribe("5");
    f["Hormig"].UsuarioElige(2);
    ASSERT_TRUE(w->Calcula());
    w->Cierra();
  }
  const std::string ruta = dir / (titulo + ".lHW");
  const std::string original = LeeArchivo(ruta);
  ASSERT_FALSE(original.empty());
  fs::remove(ruta);
  EjecucionElemento r = EjecutaElemento(ElementosHormigon(), dir.ruta(), titulo);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(r.listado), original);
}

}  // namespace
}  // namespace zv
