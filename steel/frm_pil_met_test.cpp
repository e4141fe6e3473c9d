#include "steel/frm_pil_met.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "columns/cajas_posicion_prueba.h"
#include "columns/edificio_pilares_prueba.h"
#include "controls/pickers.h"
#include "core/numeros.h"
#include "core/archivo_obra.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"
#include "steel/elementos_acero.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

// The shared work fixture (messages reading "#n", comma as the user's
// decimal separator) on the hand-worked building of the column take-down:
// three storeys of 3.00 m above ground and one basement, enclosure 0.285
// t/m2; floors P 0.55, V 0.20 t/m2, the roof P 0.45, V 0.14; categories
// roof G, floors A, basement E.
class FrmPilMetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistraPickers();
    IniciaRtf(1);
    Datos = prueba::EdificioPilares();
    Datos.CUsoP[0] = "G";
    for (int i = 1; i <= 3; ++i) Datos.CUsoP[static_cast<std::size_t>(i)] = "A";
    Datos.CUsoS[1] = "E";
    Datos.TiAcPGral = 4;  // S 275
    std::string texto;
    ASSERT_EQ(ArchivoObra("DATOS.~CE", "G", texto), ResultadoArchivo::Cargado);
  }
  void TearDown() override {
    // No run-time error may reach the error window.
    EXPECT_EQ(rec->Cuenta(Tipo::Error), 0);
  }
  std::unique_ptr<FrmPilMet> Abre() {
    auto w = std::make_unique<FrmPilMet>();
    w->Abre();
    return w;
  }
  // The section of the user's own of the hand case: A 78.1 cm2, Ix 5696,
  // Iy 2003 cm4, depth and width 20 cm.
  static void SeccionPropia(Formulario& f) {
    Control& p = f["UCPerfil1"];
    p.FijaProp("Perfil", "otro");
    p.FijaProp("Area", "78.1");
    p.FijaProp("Ix", "5696");
    p.FijaProp("Iy", "2003");
    p.FijaProp("Canto", "20");
    p.FijaProp("Ancho", "20");
  }
  // The hand case's grade, curves, class, length and forces, as the user
  // types them: S 275, curves b and c, class 2, L 3.10 with beta 1, N 40 t,
  // Mx 2 and My 0.5 m t.
  static void CasoDeMano(Formulario& f) {
  f["CmbAcero"].UsuarioElige(5);  // S 275
  f["txtCurvaX"].UsuarioEscribe("b");
  f["txtCurvaY"].UsuarioEscribe("c");
  f["cmbClase"].UsuarioElige(1);
  f("LePil", 12).UsuarioEscribe("3.10");
  f["TxtBetaX"].UsuarioEscribe("1");
  f["TxtBetaY"].UsuarioEscribe("1");
  f("TxtQ", 3).UsuarioEscribe("40");
  f("TxtQ", 1).UsuarioEscribe("2");
  f("TxtQ", 2).UsuarioEscribe("0,5");
  }
  // The text of the last box shown.
  std::string UltimaCaja() const {
    return rec->registros().empty() ? std::string() : rec->registros().back().texto;
  }

  prueba::ObraDePrueba obra{{.sep_decimal = ",", .mensajes_marcados = true}};
  prueba::CarpetaTemporal& dir = obra.dir;
  GrabadoraInstalada& rec = obra.rec;
};

// CTE DB SE-A table 6.2, rolled I and H sections: deep (h/b > 1.2) with tf
// up to 40 mm a about y-y, b about z-z; up to 100 mm b, c; stocky (h/b up to
// 1.2) up to 100 mm b, c; thicker d, d. S 460 (our "S 450"): a0, a0; a, a;
// a, a; c, c. Other shapes, pairs and sections of the user's own: c, c.
TEST(CurvasPandeoPerfil, ByShapeGradeAndFlange) {
  struct Caso {
    int num;
    const char* perfil;
    int grado;
    double h, b, tf;
    const char *x, *y;
  };
  const Caso casos[] = {
      {1, "HEB", 4, 200, 200, 19, "b", "c"},    // h/b 1.0
      {1, "IPE", 4, 200, 100, 10.7, "a", "b"},  // h/b 2.0
      {1, "IPE", 6, 200, 100, 10.7, "a0", "a0"},
      {1, "HEA", 4, 240, 200, 10, "b", "c"},  // h/b exactly 1.2: not above
      {1, "HEM", 4, 400, 200, 40, "a", "b"},  // tf exactly 40: not above
      {1, "HEM", 4, 400, 200, 40.1, "b", "c"},
      {1, "HEM", 6, 400, 200, 40.1, "a", "a"},
      {1, "HEB", 6, 200, 200, 19, "a", "a"},
      {1, "HEM", 4, 400, 200, 100.1, "d", "d"},
      {1, "HEM", 6, 400, 200, 100.1, "c", "c"},
      {2, "HEB", 4, 200, 200, 15, "c", "c"},
      {1, "UPN", 4, 200, 75, 11.5, "c", "c"},
      {1, "otro", 4, 200, 200, 0, "c", "c"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.perfil) + " " + std::to_string(c.tf));
    const CurvasPerfil r = CurvasPandeoPerfil(c.num, c.perfil, c.grado, c.h, c.b, c.tf);
    EXPECT_EQ(r.x, c.x);
    EXPECT_EQ(r.y, c.y);
  }
}

TEST_F(FrmPilMetTest, FreshWindowOnTheTopStorey) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f.Caption(), "Pilares de Acero Laminado");
  EXPECT_EQ(f["txtTitulo"].Text(), "Pilar Acero 01");
  // Levels from 1: three storeys and the basement.
  EXPECT_EQ(f["CmbPlanta"].ListCount(), 4);
  EXPECT_EQ(f["CmbPlanta"].ListIndex(), 0);
  EXPECT_EQ(f("OpPosPil", 0).Value(), 1);
  EXPECT_EQ(f("OptUnion", 0).Value(), 1);
  // The top storey carries no column above and no enclosure.
  EXPECT_FALSE(f["ChPilSup"].Visible());
  EXPECT_EQ(f["ChPilSup"].Value(), 0);
  EXPECT_EQ(f("TxtQ", 0).Text(), "0");
  EXPECT_EQ(f["CmbCaso"].ListIndex(), 6);  // the roof's "G"
  // HEB 200 in S 275: h/b 1.0, tf 15 mm -> b, c; disabled with the class.
  EXPECT_EQ(f["txtCurvaX"].Text(), "b");
  EXPECT_EQ(f["txtCurvaY"].Text(), "c");
  EXPECT_FALSE(f["txtCurvaX"].Enabled());
  EXPECT_FALSE(f["cmbClase"].Enabled());
  EXPECT_FALSE(f["UCPerfiles1"].Visible());
  EXPECT_FALSE(f["UCPerfiles2"].Visible());
  // The take-down ran: the storey height is the length, factors written.
  EXPECT_EQ(f("LePil", 12).Text(), "3,00");
  EXPECT_FALSE(f["TxtBetaX"].Text().empty());
  EXPECT_NE(f("TxtQ", 3).Text(), "40");
  // Each moment named by the spans that give it, and the profile's axis
  // that takes it.
  EXPECT_EQ(f("LbQ", 1).Caption(), "Momento en dirección X (luces X)");
  EXPECT_EQ(f("LbQ", 2).Caption(), "Momento en dirección Y (luces Y)");
  EXPECT_NE(f["LbEjes"].Caption().find("eje x (Ix)"), std::string::npos);
  EXPECT_TRUE(f["LbEjes"].Visible());
}

// Edge column with its head at floor 1 (level "Planta 2" of the list,
// entry 1), ChPilSup ticked: floors 0 and 1 carried,
//   P = 0.45 + 0.55 = 1.00, V = 0.14 + 0.20 = 0.34 t/m2;
//   spans X1 (cantilever) 1, X2 5, Y1 = Y2 4.50;
//   enclosure above: 3.00 x 0.285 = 0.855 t/m, factored on the edge
//   1.35 x 0.855 x 4.5 = 5.194125 t;
//   A = (5/2 + 1) x 4.5 = 15.75 m2;
//   the columns' own weight, 78.1 cm2 x 7.85 t/m3 = 0.061309 t/m over
//   the storeys 0 and 1 (6.00 m): 1.35 x 0.061309 x 6 = 0.49660 t;
//   tributary (1.35 x 1.00 + 1.5 x 0.34) x 15.75 + 5.194125 = 34.489125;
//   the continuous slab's reaction: Y spans 4.50 / 4.50, 5/4 (X beside
//   the cantilever, q 1.0425, P 1.15425: M0 = 0.52125 + 1.15425 = 1.6755,
//   free 2.19675 + 2.60625 + 0.3351 = 5.1381 over 4.803 = 1.0698, less):
//   Nd = 34.489125 x 1.25 + 0.4966 = 43.1114 + 0.4966 = 43.608 -> "43,61";
//   floor 1: q = 1.35 x 0.55 + 1.5 x 0.20 = 1.0425, qY = 1.0425 x 4.5 =
//   4.69125; the span loaded, the cantilever relieving at 0.80 g (CTE DB
//   SE table 4.1) with its facade 0.8 x 0.855 x 4.5 = 3.078 t: Mx = 0.3
//   |4.69125 x 25/12 - 0.44 x 4.5/2 - 3.078| = 0.3 x 5.70544 = 1.7116 ->
//   "1,71" (one q on both sides 0.67); about Y the strip 3.5 with the
//   facade: 1.0425 x 3.5 + 1.35 x 0.855 = 4.803 loaded, 0.44 x 3.5 + 0.8 x
//   0.855 = 2.224 relieving: My = 0.3 x 2.579 x 4.5^2/12 = 1.3056 -> "1,31"
//   (it was 0). Enclosure box
//   3.00 x 0.285 x 1000 = 855 kg/m. Buckling factors of the hand-worked
//   unbraced edge (columns/cargas_pilar_formulario_test.cpp): Ix 5696, Iy
//   2003, beams IPE 300 (Ix 8356), length 3: 1.93, 1.20.
TEST_F(FrmPilMetTest, StoreyAndPositionTakeDownAndRefresh) {
  auto w = Abre();
  Formulario& f = *w;
  SeccionPropia(f);
  f("OpPosPil", 1).UsuarioPulsa();
  EXPECT_TRUE(f("TxtQ", 0).Visible());
  EXPECT_FALSE(f("UCviga", 0).Visible());
  EXPECT_TRUE(f("UCviga", 1).Visible());
  f("LePil", 9).UsuarioEscribe("1");
  f("LePil", 8).UsuarioEscribe("5");
  f["CmbPlanta"].UsuarioElige(1);
  EXPECT_TRUE(f["ChPilSup"].Visible());
  EXPECT_EQ(f["ChPilSup"].Value(), 1);
  EXPECT_EQ(f("TxtQ", 0).Text(), "855");
  EXPECT_EQ(f["CmbCaso"].ListIndex(), 0);
  EXPECT_EQ(f("LePil", 12).Text(), "3,00");
  EXPECT_EQ(f("TxtQ", 3).Text(), "43,61");
  EXPECT_EQ(f("TxtQ", 1).Text(), "1,71");
  EXPECT_EQ(f("TxtQ", 2).Text(), "1,31");
  EXPECT_EQ(f["TxtBetaX"].Text(), "1,93");
  EXPECT_EQ(f["TxtBetaY"].Text(), "1,20");
  EXPECT_FALSE(f["ShZap"].Visible());
  // The length typed takes the loads down again: this storey at 4.00, the
  // columns 1.35 x 0.061309 x 7 = 0.57938 t, Nd = 43.1114 + 0.57938 =
  // 43.6908 -> "43,69".
  f("LePil", 12).UsuarioEscribe("4");
  EXPECT_EQ(f("TxtQ", 3).Text(), "43,69");
  f("LePil", 12).UsuarioEscribe("3");
  EXPECT_EQ(f("TxtQ", 3).Text(), "43,61");
  EXPECT_EQ(f["TxtBetaX"].Text(), "1,93");

  // Each handler rewrites its own rows: a bracing box its factor (braced
  // factors are below 1), a hinge the moments and factors, never N.
  f["TxtBetaY"].UsuarioEscribe("2");
  f("TxtQ", 3).UsuarioEscribe("50");
  f["ChkArriostradaX"].UsuarioPulsa();
  EXPECT_LT(LeeNumero(std::string_view(f["TxtBetaX"].Text())), 1.0);
  EXPECT_EQ(f["TxtBetaY"].Text(), "2");
  EXPECT_EQ(f("TxtQ", 3).Text(), "50");
  f["ChRotS"].UsuarioPulsa();
  EXPECT_TRUE(f["ShRotS"].Visible());
  EXPECT_EQ(f("TxtQ", 3).Text(), "50");
  EXPECT_NE(f["TxtBetaY"].Text(), "2");

  // A span of 0 does not take down: the boxes keep their values.
  f("TxtQ", 3).UsuarioEscribe("50");
  f("LePil", 8).UsuarioEscribe("0");
  EXPECT_EQ(f("TxtQ", 3).Text(), "50");

  // The lowest level, on the basement (its head at the ground floor,
  // category A): the ground storey's facade stands on that floor (3.00 x
  // 0.285 = 855 kg/m); footing.
  f["CmbPlanta"].UsuarioElige(3);
  EXPECT_EQ(f["ChPilSup"].Value(), 1);
  EXPECT_EQ(f("TxtQ", 0).Text(), "855");
  EXPECT_TRUE(f["ShZap"].Visible());
  EXPECT_EQ(f["CmbCaso"].ListIndex(), 0);
}

// The hand case: a section of the user's own (A 78.1 cm2, Ix 5696, Iy 2003
// cm4, 20 x 20 cm), S 275, curves b / c, L 3.10, beta 1 / 1, Nd 40 t, Mx 2,
// My 0.5 m t (CTE DB SE-A 6.3.2, 6.3.4.2):
//   fyd = 27500 / 1.05 = 26190.48 t/m2; ix = sqrt(5696 / 78.1) = 8.5400,
//   iy = 5.0642 cm; lambda 310 / 8.54 = 36.30, 310 / 5.0642 = 61.21;
//   lambda1 = pi sqrt(21e6 / 27500) = 86.815; rel 0.4181, 0.7051;
//   chi (b, alpha 0.34) 0.9188, (c, alpha 0.49) 0.7215;
//   sigma = 40 / (0.7215 x 0.00781) + 2 / 5.696e-4 + 0.5 / 2.003e-4
//   = 7098.3 + 3511.2 + 2496.3 = 13105.8; global 26190.48 / 13105.8 =
//   1.998 -> "2,00"; axial 26190.48 x 0.00781 / 40 = 5.1137 -> "5,11".
TEST_F(FrmPilMetTest, HandCaseResultsListingAndSavedColumn) {
  auto w = Abre();
  Formulario& f = *w;
  SeccionPropia(f);
  EXPECT_TRUE(f["txtCurvaX"].Enabled());
  EXPECT_TRUE(f["cmbClase"].Enabled());
  CasoDeMano(f);
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes1"].Text(), "2,00");
  EXPECT_EQ(f["TxtRes2"].Text(), "5,11");
  EXPECT_EQ(rec->Cuenta(Tipo::Avisos), 0);
  const std::string listado = LeeArchivo(dir / "Pilar Acero 01.lLP");
  // Slenderness cut to 61.21, stress 1310.58 kg/cm2 as a whole number,
  // global 1.9984 as its box reads it, "2,00".
  EXPECT_NE(listado.find("61,21"), std::string::npos);
  EXPECT_NE(listado.find("0,92 ; 0,72"), std::string::npos);
  EXPECT_NE(listado.find("1311"), std::string::npos);
  EXPECT_NE(listado.find("2,00"), std::string::npos);

  // Reopened and picked: the saved column, class and curves as stored.
  w.reset();
  w = Abre();
  Formulario& g = *w;
  ASSERT_EQ(g["List1"].ListCount(), 1);
  g["List1"].UsuarioElige(0);
  EXPECT_EQ(g["UCPerfil1"].Prop("Perfil"), "otro");
  EXPECT_EQ(g["cmbClase"].ListIndex(), 1);
  EXPECT_EQ(g["txtCurvaX"].Text(), "b");
  EXPECT_EQ(g["TxtBetaX"].Text(), "1");
  EXPECT_EQ(g("TxtQ", 3).Text(), "40");
  EXPECT_EQ(g["CmbAcero"].ListIndex(), 5);
}

// A stored built-up column picked from the list comes back with its
// plates, its union and its batten result as saved, and its panels closed
// as a fresh window has them: a pick opens no panel the user did not ask
// for, from a window that had none open or the other one open.
TEST_F(FrmPilMetTest, PickedBuiltUpColumnOpensNoPanel) {
  struct Caso {
    const char* num;
    int union_;
    bool presillas;
  };
  const Caso casos[] = {{"1", 0, false}, {"2", 1, true}, {"2", 2, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.num << " profiles, union " << c.union_);
    for (const auto& e : fs::directory_iterator(dir.ruta())) fs::remove(e.path());
    {
      auto w = Abre();
      Formulario& f = *w;
      CasoDeMano(f);
      f["UCPerfil1"].FijaProp("Num", c.num);
      f["chkPerfiles"].UsuarioPulsa();
      f("OptUnion", c.union_).UsuarioPulsa();
      ASSERT_TRUE(w->Calcula());
    }
    for (const bool otro_abierto : {false, true}) {
      SCOPED_TRACE(otro_abierto ? "the other panel open" : "no panel open");
      auto w = Abre();
      Formulario& f = *w;
      if (otro_abierto) {
        f["UCPerfil1"].FijaProp("Num", std::string(c.num) == "2" ? "1" : "2");
        f["chkPerfiles"].UsuarioPulsa();
        ASSERT_TRUE(f["UCPerfiles1"].Visible() || f["UCPerfiles2"].Visible());
      }
      ASSERT_EQ(f["List1"].ListCount(), 1);
      f["List1"].UsuarioElige(0);
      EXPECT_EQ(f["chkPerfiles"].Value(), 1);
      EXPECT_EQ(f["UCPerfil1"].Prop("Num"), c.num);
      EXPECT_EQ(f("OptUnion", c.union_).Value(), 1);
      EXPECT_FALSE(f["UCPerfiles1"].Visible());
      EXPECT_FALSE(f["UCPerfiles2"].Visible());
      EXPECT_EQ(f["txtPresilla"].Visible(), c.presillas);
      EXPECT_EQ(f("txtCota", 1).Visible(), c.presillas);
      EXPECT_EQ(EsEntradaDelCalculo(f, f("txtCota", 1)), c.presillas);
      // The box opens its panel as before.
      f["chkPerfiles"].UsuarioPulsa();
      f["chkPerfiles"].UsuarioPulsa();
      EXPECT_EQ(f["UCPerfiles1"].Visible(), std::string(c.num) == "1");
      EXPECT_EQ(f["UCPerfiles2"].Visible(), std::string(c.num) == "2");
    }
  }
}

// The hand case's typed section with its thickest plate typed, 30 mm in
// S 275 (CTE DB SE-A table 4.1, 16 < t <= 40): fy 265 N/mm2 = 26500 t/m2,
// fyd = 26500 / 1.05 = 25238.10 t/m2.
//   The axial coefficient, fyd A / N, falls by 265 / 275 exactly:
//   25238.10 x 0.00781 / 40 = 4.9277 -> "4,93" (5.1137 x 265 / 275 = 4.9277).
//   The global one less, as the lower fy also shortens the relative
//   slenderness: lambda1 = pi sqrt(21e6 / 26500) = 88.438, rel 61.21 /
//   88.438 = 0.6922; curve c: phi = 0.5 (1 + 0.49 x 0.4922 + 0.6922^2) =
//   0.8601, chi = 0.7295; sigma = 40 / (0.7295 x 0.00781) + 3511.2 + 2496.3
//   = 7020.4 + 6007.5 = 13027.9 t/m2; 25238.10 / 13027.9 = 1.9372 -> "1,94"
//   (from 1.9984).
// 70 mm is past the table's last row: refused, naming the box.
TEST_F(FrmPilMetTest, ATypedSectionsThickestPlateLowersItsYieldStrength) {
  auto w = Abre();
  Formulario& f = *w;
  SeccionPropia(f);
  f["UCPerfil1"].FijaProp("EspMax", "30");
  CasoDeMano(f);
  ASSERT_TRUE(w->Calcula());
  EXPECT_FLOAT_EQ(static_cast<float>(w->UltimoResultado()->Fyk), 26500.0f);
  EXPECT_EQ(f["TxtRes1"].Text(), "1,94");
  EXPECT_EQ(f["TxtRes2"].Text(), "4,93");
  const std::string listado = LeeArchivo(dir / "Pilar Acero 01.lLP");
  EXPECT_NE(listado.find("30 mm (16 < e <= 40 mm)"), std::string::npos);

  fs::remove(dir / "Pilar Acero 01.lLP");
  f["UCPerfil1"].FijaProp("EspMax", "70");
  rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  EXPECT_EQ(UltimaCaja(), "#3161#3160\r#1995");
  EXPECT_FALSE(fs::exists(dir / "Pilar Acero 01.lLP"));
}

// IPE 300 in S 450: its web (c/t 35.0 > 42 eps 30.35) makes the window's
// class 4, whose effective section the window does not form: both result
// boxes empty, warning 2200 in the window and the listing, no coefficient
// line. The same profile in S 275 (42 eps 38.9: class 3 in compression at
// most) computes.
TEST_F(FrmPilMetTest, Class4ProfileLeavesTheBoxesEmpty) {
  auto w = Abre();
  Formulario& f = *w;
  Control& p = f["UCPerfil1"];
  p.FijaProp("Perfil", "IPE");
  p.FijaProp("Tamano", "300");
  f("LePil", 12).UsuarioEscribe("3");
  f["TxtBetaX"].UsuarioEscribe("1");
  f["TxtBetaY"].UsuarioEscribe("1");
  f("TxtQ", 3).UsuarioEscribe("60");
  f("TxtQ", 1).UsuarioEscribe("2");
  f("TxtQ", 2).UsuarioEscribe("0");
  f["CmbAcero"].UsuarioElige(7);  // S 450
  ASSERT_EQ(f["cmbClase"].ListIndex(), 3);
  rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes1"].Text(), "");
  EXPECT_EQ(f["TxtRes2"].Text(), "");
  ASSERT_FALSE(rec->registros().empty());
  EXPECT_EQ(rec->registros().back().avisos, (std::vector<std::string>{"#2200"}));
  const std::string listado = LeeArchivo(dir / "Pilar Acero 01.lLP");
  EXPECT_NE(listado.find("#2200"), std::string::npos);
  EXPECT_EQ(listado.find("#132"), std::string::npos);

  f["CmbAcero"].UsuarioElige(5);  // S 275
  ASSERT_LT(f["cmbClase"].ListIndex(), 3);
  rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_NE(f["TxtRes1"].Text(), "");
  EXPECT_NE(f["TxtRes2"].Text(), "");
}

// A pair of UPN 400 (tf 18 mm, A 91.5 cm2 each) in S 275: its flange is
// past 16 mm, fy 265 N/mm2 (CTE DB SE-A table 4.1), fyd = 26500 / 1.05 =
// 25238.10 t/m2; the section's axial resistance over Nd 60 t:
// 0.0183 x 25238.10 / 60 = 7.6976 -> "7,70" (fy 275 read 7,99). Not a
// single I or H profile, so the window hands the check no lateral
// buckling plates: the yield strength still takes the flange.
TEST_F(FrmPilMetTest, PairOfThickFlangedChannelsTakesTheLowerYieldStrength) {
  auto w = Abre();
  Formulario& f = *w;
  Control& p = f["UCPerfil1"];
  p.FijaProp("Perfil", "UPN");
  p.FijaProp("Num", "2");
  p.FijaProp("Tamano", "400");
  ASSERT_NEAR(LeeNumero(p.Prop("Area")), 183.0, 0.05);
  f["CmbAcero"].UsuarioElige(5);  // S 275
  f("LePil", 12).UsuarioEscribe("3");
  f["TxtBetaX"].UsuarioEscribe("1");
  f["TxtBetaY"].UsuarioEscribe("1");
  f("TxtQ", 3).UsuarioEscribe("60");
  f("TxtQ", 1).UsuarioEscribe("0");
  f("TxtQ", 2).UsuarioEscribe("0");
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes2"].Text(), "7,70");

  // One profile with 70 mm side plates: past the table's 63 mm there is
  // no figure, so the column is refused, naming why, and nothing written.
  fs::remove(dir / "Pilar Acero 01.lLP");
  p.FijaProp("Num", "1");
  f["chkPerfiles"].UsuarioPulsa();
  f("txtChapa", 2).UsuarioEscribe("70");
  rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  EXPECT_EQ(UltimaCaja(), "#2985");
  EXPECT_FALSE(fs::exists(dir / "Pilar Acero 01.lLP"));
}

// The hand case with signed moments: the symmetric section takes them by
// magnitude, 13105.8 t/m2 and a global 26190.48/13105.8 = 2.00 for every
// sign; the listing keeps the typed texts under their Mx/My captions. A
// tension of -30 t is refused before anything is written.
TEST_F(FrmPilMetTest, SignedMomentsByMagnitudeAndTensionRefused) {
  auto w = Abre();
  Formulario& f = *w;
  SeccionPropia(f);
  f["CmbAcero"].UsuarioElige(5);  // S 275
  f["txtCurvaX"].UsuarioEscribe("b");
  f["txtCurvaY"].UsuarioEscribe("c");
  f("LePil", 12).UsuarioEscribe("3.10");
  f["TxtBetaX"].UsuarioEscribe("1");
  f["TxtBetaY"].UsuarioEscribe("1");
  f("TxtQ", 3).UsuarioEscribe("40");
  for (const char* mx : {"2", "-2"})
    for (const char* my : {"0,5", "-0,5"}) {
      SCOPED_TRACE(std::string(mx) + " " + my);
      f("TxtQ", 1).UsuarioEscribe(mx);
      f("TxtQ", 2).UsuarioEscribe(my);
      rec->Limpia();
      ASSERT_TRUE(w->Calcula());
      EXPECT_EQ(f["TxtRes1"].Text(), "2,00");
      EXPECT_EQ(f["TxtRes2"].Text(), "5,11");
      EXPECT_EQ(rec->Cuenta(Tipo::Avisos), 0);
      const std::string listado = LeeArchivo(dir / "Pilar Acero 01.lLP");
      EXPECT_NE(listado.find("#1917"), std::string::npos);
      EXPECT_NE(listado.find(std::string(mx) + " m"), std::string::npos);
      EXPECT_NE(listado.find("#1916"), std::string::npos);
      EXPECT_EQ(listado.find("#125"), std::string::npos);
      EXPECT_EQ(listado.find("#128"), std::string::npos);
    }
  fs::remove(dir / "Pilar Acero 01.lLP");
  f("TxtQ", 3).UsuarioEscribe("-30");
  rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  EXPECT_EQ(UltimaCaja(), "#1912");
  EXPECT_FALSE(fs::exists(dir / "Pilar Acero 01.lLP"));
}

TEST_F(FrmPilMetTest, ProfileChangesPanelsAndCurves) {
  auto w = Abre();
  Formulario& f = *w;
  Control& p = f["UCPerfil1"];
  // A pair, battened: the union panel with the batten boxes and result.
  p.FijaProp("Num", "2");
  EXPECT_EQ(f["txtCurvaX"].Text(), "c");
  f["chkPerfiles"].UsuarioPulsa();
  EXPECT_TRUE(f["UCPerfiles2"].Visible());
  EXPECT_FALSE(f["UCPerfiles1"].Visible());
  EXPECT_FALSE(f("txtCota", 0).Visible());
  f("OptUnion", 1).UsuarioPulsa();
  EXPECT_EQ(f["lblUnion"].Caption(), "Presillas");
  EXPECT_TRUE(f("txtCota", 1).Visible());
  EXPECT_TRUE(f["txtPresilla"].Visible());
  f("OptUnion", 2).UsuarioPulsa();
  EXPECT_TRUE(f("txtCota", 0).Visible());
  EXPECT_FALSE(f("txtCota", 1).Visible());
  EXPECT_FALSE(f["txtPresilla"].Visible());
  f("OptUnion", 1).UsuarioPulsa();
  // Back to one profile with the box ticked: lateral plates, no batten
  // result; the chord picker follows the profile.
  p.FijaProp("Num", "1");
  EXPECT_TRUE(f["UCPerfiles1"].Visible());
  EXPECT_FALSE(f["UCPerfiles2"].Visible());
  EXPECT_FALSE(f["txtPresilla"].Visible());
  p.FijaProp("Tamano", "300");
  EXPECT_EQ(f["UCPerfil2"].Prop("Tamano"), "300");
  f["UCCerrPerfil1"].UsuarioPulsa();
  EXPECT_FALSE(f["UCPerfiles1"].Visible());
  EXPECT_EQ(f["chkPerfiles"].Value(), 1);
  // A section of the user's own arrives single and unplated, curves c / c;
  // a letter that names no curve rewrites both, "a0" stays as typed.
  SeccionPropia(f);
  EXPECT_EQ(f["chkPerfiles"].Value(), 0);
  f["txtCurvaX"].UsuarioEscribe("a0");
  EXPECT_EQ(f["txtCurvaX"].Text(), "a0");
  f["txtCurvaY"].UsuarioEscribe("e");
  EXPECT_EQ(f["txtCurvaX"].Text(), "c");
  EXPECT_EQ(f["txtCurvaY"].Text(), "c");
}

// Calculate's one box for the geometry: the spans of the chosen position
// (0.5 m at least, cantilevers not negative), the factors, the section,
// the length, the curves and the battens. Nothing is written.
TEST_F(FrmPilMetTest, ValidationRefusesInOneBox) {
  struct Caso {
    int posicion;
    const char* caja;
    int indice;
    const char* valor;
    bool admitido;
  };
  const Caso casos[] = {
      {0, "LePil", 0, "0,5", true},     {0, "LePil", 0, "0,49", false},
      {1, "LePil", 9, "0", true},       {1, "LePil", 9, "-0,01", false},
      {1, "LePil", 8, "0", false},      {2, "LePil", 6, "0", true},
      {0, "TxtBetaX", -1, "", false},   {0, "TxtBetaY", -1, "x", false},
      {0, "TxtBetaX", -1, "-1", false}, {0, "LePil", 12, "0", false},
      {0, "txtCurvaX", -1, "e", false}, {0, "txtChapa", 2, "-1", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.caja) + std::to_string(c.indice) + " " + c.valor);
    fs::remove(dir / "Pilar Acero 01.lLP");
    auto w = Abre();
    Formulario& f = *w;
    SeccionPropia(f);  // curves that can be typed
    // Side plates count on a catalogue profile that has them ticked.
    if (std::string(c.caja) == "txtChapa") {
      f["UCPerfil1"].FijaProp("Perfil", "HEB");
      f["chkPerfiles"].UsuarioPulsa();
    }
    f("OpPosPil", c.posicion).UsuarioPulsa();
    f["TxtBetaX"].FijaText("1");
    f["TxtBetaY"].FijaText("1");
    {
      // Set as a file would: the curve box must keep a wrong letter.
      MarcaCargando cargando;
      f(c.caja, c.indice).FijaText(c.valor);
    }
    rec->Limpia();
    EXPECT_EQ(w->Calcula(), c.admitido);
    if (!c.admitido) {
      // Letters are no number: the framework names the box first.
      // A negative size is named by its caption.
      const std::string v = c.valor;
      EXPECT_EQ(UltimaCaja(), v == "x"    ? "#1567Beta Y\r#1995"
                              : v == "-1" && std::string(c.caja) == "txtChapa"
                                  ? "#1870Espesor (mm)\r#1995"
                                  : "#1273\r\n#8");
      EXPECT_FALSE(fs::exists(dir / "Pilar Acero 01.lLP"));
    }
  }
}

// Another position's spans and a centre column's facade load, and every
// plate box the section's options leave out (the side plates of a pair or
// of an unplated profile, a welded pair's cover-plate and batten boxes,
// the battens' depth and spacing under cover plates), are no input: never
// refused, never read, whatever a file or an earlier option left there.
TEST_F(FrmPilMetTest, BoxesTheOptionsLeaveOutAreNeverRefusedNorRead) {
  const auto abre = [this] {
    auto w = Abre();
    (*w)["TxtBetaX"].FijaText("1");
    (*w)["TxtBetaY"].FijaText("1");
    return w;
  };
  prueba::OtraPosicionNoCambiaNada<FrmPilMet>(abre, *rec, true);
  struct Caja {
    const char* nombre;
    int indice;
  };
  struct Caso {
    const char* que;
    bool marcado;
    const char* num;
    int union_perfiles;
    std::vector<Caja> fuera;
  };
  const std::vector<Caja> todas = {
      {"txtChapa", 0}, {"txtChapa", 1}, {"txtChapa", 2}, {"txtCota", 0}, {"txtCota", 1}};
  const Caso casos[] = {
      {"one profile, no plates", false, "1", 0, todas},
      {"a pair, no plates", false, "2", 1, todas},
      {"side plates", true, "1", 2, {{"txtChapa", 0}, {"txtChapa", 1}, {"txtCota", 0}, {"txtCota", 1}}},
      {"welded pair", true, "2", 0, {{"txtChapa", 0}, {"txtChapa", 1}, {"txtChapa", 2}, {"txtCota", 0}, {"txtCota", 1}}},
      {"cover plates", true, "2", 2, {{"txtChapa", 1}, {"txtChapa", 2}, {"txtCota", 1}}},
      {"battens", true, "2", 1, {{"txtChapa", 2}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const auto abre_con = [&] {
      auto w = abre();
      Formulario& f = *w;
      f["UCPerfil1"].FijaProp("Num", c.num);
      if (c.marcado) f["chkPerfiles"].UsuarioPulsa();
      f("OptUnion", c.union_perfiles).UsuarioPulsa();
      return w;
    };
    for (const Caja& k : c.fuera)
      prueba::CajaNoLeidaNoCambiaNada<FrmPilMet>(abre_con, k.nombre, k.indice, *rec);
  }
}

// A battened pair: the batten sizes and the chord must be there.
TEST_F(FrmPilMetTest, BattenedPairNeedsItsBattens) {
  auto w = Abre();
  Formulario& f = *w;
  f["UCPerfil1"].FijaProp("Num", "2");
  f["chkPerfiles"].UsuarioPulsa();
  f("OptUnion", 1).UsuarioPulsa();
  f["TxtBetaX"].FijaText("1");
  f["TxtBetaY"].FijaText("1");
  f("txtCota", 1).UsuarioEscribe("0");
  EXPECT_FALSE(w->Calcula());
  EXPECT_EQ(UltimaCaja(), "#1273\r\n#8");
  f("txtCota", 1).UsuarioEscribe("50");
  ASSERT_TRUE(w->Calcula());
  EXPECT_FALSE(f["txtPresilla"].Text().empty());
  EXPECT_TRUE(f["txtPresilla"].Visible());
}

// The headless run recomputes a saved battened pair into the very same
// listing.
TEST_F(FrmPilMetTest, HeadlessRunRecomputesASavedColumn) {
  const std::string titulo = "Pilar 2";
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].FijaText(titulo);
    f["CmbPlanta"].UsuarioElige(1);
    f("OpPosPil", 2).UsuarioPulsa();
    f["UCPerfil1"].FijaProp("Num", "2");
    f["chkPerfiles"].UsuarioPulsa();
    f("OptUnion", 1).UsuarioPulsa();
    f["ChkArriostradaX"].UsuarioPulsa();
    f["ChkArriostradaY"].UsuarioPulsa();
    ASSERT_TRUE(w->Calcula());
  }
  const std::string ruta = dir / (titulo + ".lLP");
  const std::string original = LeeArchivo(ruta);
  fs::remove(ruta);
  const EjecucionElemento r = EjecutaElemento(ElementosAcero(), dir.ruta(), titulo);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(r.listado), original);
  ASSERT_NE(BuscaElemento(ElementosAcero(), "APIL"), nullptr);
  EXPECT_EQ(BuscaElemento(ElementosAcero(), "APIL")->modelo()->Nombre(), "frmPilMet");
}

// Every numeric box with texts a user may type, and a mechanism's 9999:
// a refusal or a result, never a run-time error nor a non-number.
TEST_F(FrmPilMetTest, NoFailureOverEveryInput) {
  auto w = Abre();
  Formulario& f = *w;
  f["UCPerfil1"].FijaProp("Num", "2");
  f["chkPerfiles"].UsuarioPulsa();
  f("OptUnion", 1).UsuarioPulsa();
  std::vector<Control*> cajas;
  for (const auto& c : f.Controles())
    if (c->RangoAdmitido()) cajas.push_back(c.get());
  for (Control* c : cajas) {
    const std::string antes = c->Text();
    for (const char* t : {"", "x", "0", "-1", "9999", "1e300"}) {
      SCOPED_TRACE(c->NombreCompleto() + " " + t);
      c->UsuarioEscribe(t);
      rec->Limpia();
      if (w->Calcula()) {
        for (const char* n : {"TxtRes1", "TxtRes2"}) {
          const std::string& r = f[n].Text();
          EXPECT_EQ(r.find("nan"), std::string::npos);
          EXPECT_EQ(r.find("inf"), std::string::npos);
        }
      }
    }
    c->UsuarioEscribe(antes);
  }
}

}  // namespace
}  // namespace zv
