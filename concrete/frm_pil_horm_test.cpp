#include "concrete/frm_pil_horm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "columns/cajas_posicion_prueba.h"
#include "concrete/elementos_hormigon.h"
#include "concrete/pilar_prueba.h"
#include "controls/pickers.h"
#include "core/autocomprobacion.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

// The hand-worked building of the column tests (three storeys of 3.00 m
// and a basement, HA-25, B 500 S, normal control), messages reading "#n",
// the decimal comma.
class FrmPilHormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistraPickers();
    IniciaRtf(1);
    Datos = prueba::EdificioPilares();
    Datos.AcSismo = 0;
  }
  void TearDown() override { EXPECT_EQ(rec->Cuenta(Tipo::Error), 0); }
  std::unique_ptr<FrmPilHorm> Abre() {
    auto w = std::make_unique<FrmPilHorm>();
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

  prueba::ObraDePrueba obra{{.ehe = 1998, .sep_decimal = ",", .mensajes_marcados = true}};
  prueba::CarpetaTemporal& dir = obra.dir;
  GrabadoraInstalada& rec = obra.rec;
};

// Another position's spans, and a centre column's facade load, are no
// input: never refused, never read.
TEST_F(FrmPilHormTest, AnotherPositionsBoxesAreNeverRefusedNorRead) {
  prueba::OtraPosicionNoCambiaNada<FrmPilHorm>([this] { return Abre(); }, *rec, true);
  prueba::OtraFormaNoCambiaNada<FrmPilHorm>([this] { return Abre(); }, *rec);
}

// The level rules: column above, footing and the enclosure of the storey
// (0.285 t/m2 x 3.00 m = 855 kg/m above ground, none below).
TEST_F(FrmPilHormTest, LevelChoiceSetsTheColumnAboveFootingAndEnclosure) {
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_EQ(f["CmbPlanta"].ListCount(), Nplan + Nsot);  // the roof is not offered
  EXPECT_EQ(f["CmbPlanta"].List(0), Msg(1) + " 2");
  EXPECT_TRUE(w->Listo());
  // Faces 1 and 2 take the X direction's moment, whichever is the larger.
  EXPECT_EQ(f["Lbnota"].Caption(),
            "Las caras 1 y 2 toman el momento en dirección X (Md1); las laterales, el de "
            "dirección Y.");
  struct Caso {
    int k;
    bool superior, zapata;
    const char* cerramiento;
  };
  // The facade standing on the head floor k: storey k - 1's, so the
  // column under the ground-floor slab (k 3) has the ground storey's.
  for (const Caso c : {Caso{1, true, false, "855"}, Caso{2, true, false, "855"},
                       Caso{3, true, true, "855"}, Caso{0, false, false, "0"}}) {
    SCOPED_TRACE(c.k);
    f["CmbPlanta"].UsuarioElige(c.k);
    EXPECT_EQ(f["ChPilSup"].Visible(), c.superior);
    EXPECT_EQ(f["ChPilSup"].Value(), c.superior ? 1 : 0);
    EXPECT_EQ(f["ShZap"].Visible(), c.zapata);
    EXPECT_EQ(f("TxtQ", 0).Text(), c.cerramiento);
    EXPECT_EQ(f("LbP1", 2).Caption(), c.cerramiento);
    EXPECT_EQ(f("LePil", 12).Text(), "3,00");
  }
}

// The facade typed reaches the take-down (columns/cargas_pilar_test, the
// same column): edge, head at floor 2, cantilever 1.00, span 5.15, Y 4.50 /
// 4.50, EHE-08 (intense control, 1.35 / 1.5), 30 x 30. The box shows the
// head floor's facade, storey 1's: 0.285 x 3.20 = 0.912 t/m (storey 2 of
// 2.80 would give 798). Typed 3.0 t/m (3000 kg/m, 30 kN/m): Md1 4.53011
// t·m (45.30 kN·m), Md2 1.42291 (14.23); Nd at least the floors' 46.694 +
// the enclosure 1.35 x 2 x 3.0 x 4.5 = 36.45 + the columns' 1.35 x 0.225
// x (3.00 + 3.20 + 3.00) = 2.795: 85.94 t, at least 858.8 kN. A lighter one typed (500 kg/m) gives the
// building data's: the tip 0.912 x 4.5 = 4.104 (5.5404 at 1.35): Md1 =
// 0.3 x max(|10.3686 - 5.3415|, |5.47027 - 7.88603|) = 1.50813. Calculate
// with the facade's proposal fails (Msg 39).
TEST_F(FrmPilHormTest, TypedFacadeReachesTheTakeDown) {
  for (const int unidades : {1, 0}) {
    SCOPED_TRACE(unidades);
    Datos.EHE = 2008;
    Datos.SistemaUnidades = static_cast<std::int16_t>(unidades);
    Datos.Alturas[1] = 3.2f, Datos.Alturas[2] = 2.8f;
    const double k = unidades == 1 ? 1.0 : 10.0;  // t -> kN
    auto w = Abre();
    Formulario& f = *w;
    f("OpPosPil", 1).UsuarioPulsa();
    f["CmbPlanta"].UsuarioElige(2);
    f("LePil", 12).UsuarioEscribe("3");
    const auto caja = [&f](int i) { return LeeNumero(std::string_view(f("TxtQ", i).Text())); };
    EXPECT_NEAR(caja(0), unidades == 1 ? 912 : 9.12, 1e-9);
    f("TxtQ", 0).UsuarioEscribe(unidades == 1 ? "3000" : "30");
    EXPECT_NEAR(caja(1), 4.53011 * k, 0.006 * k);
    EXPECT_NEAR(caja(2), 1.42291 * k, 0.006 * k);
    EXPECT_GE(caja(3), 85.88 * k - 0.006 * k);
    f("TxtQ", 0).UsuarioEscribe(unidades == 1 ? "500" : "5");
    EXPECT_NEAR(caja(1), 1.50813 * k, 0.006 * k);
    f("TxtQ", 0).UsuarioEscribe(unidades == 1 ? "3000" : "30");
    for (int i : {1, 2}) {
      f("UCArmPilar", i).FijaProp("NumBarras", "2");
      f("UCArmPilar", i).FijaProp("Diametro", "12");
    }
    rec->Limpia();
    rec->Responde(Boton::Yes);
    ASSERT_TRUE(w->Calcula());
    EXPECT_LT(LeeNumero(std::string_view(f["TxtRes1"].Text())), 1.0);
    std::vector<std::string> avisos;
    for (const auto& r : rec->registros())
      if (r.tipo == Tipo::Avisos) avisos = r.avisos;
    EXPECT_EQ(std::count(avisos.begin(), avisos.end(), Msg(39)), 1);
    Vacia();
  }
}

// Opening proposes what an edit proposes: the defaults' take-down runs
// with the factors in force (under EHE-08 intense control's, the list
// being no input), in either edition and unit system.
TEST_F(FrmPilHormTest, OpeningProposesWhatAnEditProposes) {
  for (const int ehe : {1998, 2008})
    for (const int unidades : {1, 0}) {
      SCOPED_TRACE(testing::Message() << ehe << " " << unidades);
      Datos.EHE = static_cast<std::int16_t>(ehe);
      Datos.SistemaUnidades = static_cast<std::int16_t>(unidades);
      auto w = Abre();
      Formulario& f = *w;
      const std::string N = f("TxtQ", 3).Text();
      prueba::EdicionProponeLoMismo(f);
      // The listing's own weight at the factor the axial force carries:
      // the take-down at Calculate is the proposal's.
      rec->Limpia();
      rec->Responde(Boton::Yes);
      ASSERT_TRUE(w->Calcula());
      EXPECT_EQ(f("TxtQ", 3).Text(), N);
      // The defaults' roof-level column: its own storey of 3.00 m, 0.225
      // t/m; the building's normal control under EHE-98.
      const float gG = ehe == 2008 ? 1.35f : 1.5f;
      EXPECT_NEAR(w->UltimaEntrada()->textos.peso_pilares, gG * 0.225 * 3.0, 1e-4);
      Vacia();
    }
}

// A biaxial pair is never rated above the section's strain compatibility:
// 30 x 30, a bar of 32 at each corner, ties 2 o8 / 15, cover 30, 1.00 m
// (short), EHE-98, N 18, M 8.82 each way: the reduction (beta 0.62 at nu
// 0.12) read 1.02; the section about its diagonal 0.983
// (section_checker/calc_secc_flx_pil_test, the same section): "0,98" with
// Msg 39, and the listing gives both figures.
TEST_F(FrmPilHormTest, BiaxialPairWithinTheSectionsStrainCompatibility) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(1);
  for (int i : {1, 2}) {
    f("UCArmPilar", i).FijaProp("NumBarras", "2");
    f("UCArmPilar", i).FijaProp("Diametro", "32");
  }
  f["UCCercos"].FijaProp("NumBarras", "2");
  f["UCCercos"].FijaProp("Diametro", "8");
  Control& recub = f["CmbRecub"];
  for (int i = 0; i < recub.ListCount(); ++i)
    if (LeeNumero(std::string_view(recub.List(i))) == 30) recub.UsuarioElige(i);
  f("LePil", 12).UsuarioEscribe("1");
  f("TxtQ", 3).UsuarioEscribe("18");
  f("TxtQ", 1).UsuarioEscribe("8,82");
  f("TxtQ", 2).UsuarioEscribe("8,82");
  rec->Limpia();
  rec->Responde(Boton::Yes);
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes1"].Text(), "0,98");
  std::vector<std::string> avisos;
  for (const auto& r : rec->registros())
    if (r.tipo == Tipo::Avisos) avisos = r.avisos;
  EXPECT_EQ(std::count(avisos.begin(), avisos.end(), Msg(39)), 1);
  EXPECT_GT(w->UltimoResultado()->CoefReduccion, 1.0);
  const std::string listado = LeeArchivo(dir / "Pilar Hormigón 01.lHP");
  EXPECT_NE(listado.find(Msg(2400)), std::string::npos);
}

// The position shows its plan and the enclosure; a span the quick test
// refuses leaves the load boxes as they were.
TEST_F(FrmPilHormTest, PositionAndSpansDriveTheTakeDown) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(2);
  const std::string centro = f("TxtQ", 3).Text();
  f("OpPosPil", 1).UsuarioPulsa();
  EXPECT_FALSE(f("Ptpilar", 0).Visible());
  EXPECT_TRUE(f("Ptpilar", 1).Visible());
  EXPECT_EQ(f("Ptpilar", 1).Left(), f["ShSitu"].Left());
  EXPECT_TRUE(f["LbCotaPuedeValorCero"].Visible());
  EXPECT_TRUE(f("TxtQ", 0).Visible());
  EXPECT_FALSE(f["ShSis"].Visible());
  const std::string borde = f("TxtQ", 3).Text();
  EXPECT_NE(borde, centro);
  // Negative cantilever: no take-down; a longer span then takes down again.
  f("TxtQ", 3).UsuarioEscribe("1");
  f("LePil", 9).UsuarioEscribe("-0,1");
  EXPECT_EQ(f("TxtQ", 3).Text(), "1");
  f("LePil", 8).UsuarioEscribe("6");
  EXPECT_EQ(f("TxtQ", 3).Text(), "1");
  f("LePil", 9).UsuarioEscribe("0");
  EXPECT_NE(f("TxtQ", 3).Text(), "1");
  // Typing a moment changes nothing else; the circular shape swaps panels.
  f["CmbForma"].UsuarioElige(1);
  EXPECT_TRUE(f["PctCir"].Visible());
  EXPECT_FALSE(f["PctCuadr"].Visible());
  f("ChPil", 3).UsuarioPulsa();
  EXPECT_TRUE(f("UCArmPilar", 3).Visible());
}

// The take-down carries the columns' own weight. EHE-08 (gammaG 1.35,
// gammaQ 1.5), six storeys of 2.90 m, roof 0.45 / 0.14, floors 0.54 / 0.20
// t/m2; the column at the ground-floor level (k 5) carries the roof and
// floors 1-5, centre, 4.70 / 4.70 x 5.00 / 5.00 (A = 23.5 m2), 30 x 30,
// 2o12 a face. Floors: (1.35 * (0.45 + 5 * 0.54) + 1.5 * (0.14 + 5 *
// 0.20)) * 23.5 = 5.9625 * 23.5 = 140.119 t, times 5/4, the continuous
// slab's reaction over two equal spans each way: 175.149 t; the columns,
// 1.35 * 0.30 * 0.30 * 2.5 = 0.30375 t/m over six storeys (17.40 m):
// 5.285 t, no slab reaction; Nd = 180.434 -> "180,43". The check below
// keeps its hand case at the tributary force, 140.119 + 5.285 = 145.404,
// typed as "145,40".
// The moments: equal spans, one loaded (q = 1.35 * 0.54 + 1.5 * 0.20 =
// 1.029), the other relieving at 1.00 * 0.54: X, strip 5: 0.3 * 0.489 * 5 *
// 4.70^2/12 = 1.3503 -> "1,35"; Y, strip 4.70: 0.3 * 0.489 * 4.70 *
// 25/12 = 1.4364 -> "1,44" (one q on both sides gave 0 / 0).
// The check: e_min N = 0.02 * 145.40 = 2.908 above both; the pair (2.908,
// 1.44) about h, nu' 0.969 beyond the list's peak -> beta 0.9, M = 2.908 +
// 0.9 * 1.44 = 4.204, e2 = 0.028913: lambda inf (e1/e2 = 1) = 35 *
// sqrt((0.2/0.96933)(1 + 0.24 * 0.30/0.028913)) = 29.70 <= lambda =
// 2.90/(0.30/sqrt 12) = 33.49: B 500 S works at the 40000 cap, eps_y =
// 40000/2e7 = 0.002: ea = 1.12 * (0.002 + 0.004) * 1.4 * 8.41/(50 *
// 0.086603) = 0.018272 m each way. The typed 1.44, below e_min N, keeps its
// second-order part (EHE art. 43.5): (2.908 + 145.4 * 0.018272, 1.44 +
// 2.657) = (5.565, 4.097), M = 5.565 + 0.9 * 4.097 = 9.252. U = 2 * 1.131e-4
// * 40000 = 9.048 t a face.
// Strain compatibility (parabola-rectangle at fcd 1666.67, bars at +-40000,
// d' 0.037): at 0.68, N = 98.872: x = 0.2279 (3.5 per thousand at the
// face), concrete 0.8095 * 0.30 * 0.2279 * 1666.67 = 92.24 t at 0.416x
// (lever 0.15 - 0.0948 = 0.0552), top bars 2.93 per thousand: 9.048 t,
// bottom -0.54 per thousand: -2.44 t; N = 92.24 + 9.05 - 2.44 = 98.85, Mu
// = 92.24 * 0.0552 + (9.048 + 2.44) * 0.113 = 6.39 >= 0.68 * 9.252 = 6.291;
// at 0.69, N 100.33: Mu 6.313 < 0.69 * 9.252 = 6.384: 0.686, "0,69" with
// Msg 39.
// The simplified interaction, omega = 2 * 9.048/150 = 0.12064, K 45, cover
// 25: beta' = 0.5 - 0.037/0.3 = 0.37667: at 0.73 mu = 0.15009, nu = 0.70761,
// (0.15009 - 0.55 * 0.70761 * 0.29239)/(0.88 * 0.37667) = 0.10951 <=
// 0.12064; at 0.74 mu = 0.15214, nu = 0.71731: 0.12253: 0.74.
TEST_F(FrmPilHormTest, TakeDownCarriesTheColumnsOwnWeight) {
  Datos.Nplan = 6, Datos.Nsot = 0;
  Datos.EHE = 2008;
  Datos.PproP[0] = 0.30f, Datos.ConcP[0] = 0.15f, Datos.SobrP[0] = 0.10f, Datos.StabP[0] = 0.04f;
  for (int i = 1; i <= 6; ++i)
    Datos.PproP[i] = 0.30f, Datos.ConcP[i] = 0.14f, Datos.StabP[i] = 0.10f, Datos.SobrP[i] = 0.20f;
  for (int i = 0; i <= 6; ++i) Datos.Alturas[i] = 2.9f;
  auto w = Abre();
  Formulario& f = *w;
  for (int i : {1, 2}) f("UCArmPilar", i).FijaProp("Diametro", "12");
  f("LePil", 0).UsuarioEscribe("4,70");
  f("LePil", 1).UsuarioEscribe("4,70");
  f["CmbPlanta"].UsuarioElige(5);
  EXPECT_EQ(f("LePil", 12).Text(), "2,90");
  EXPECT_EQ(f("TxtQ", 3).Text(), "180,43");
  EXPECT_EQ(f("TxtQ", 1).Text(), "1,35");
  EXPECT_EQ(f("TxtQ", 2).Text(), "1,44");
  // A 40 x 30 section weighs 1.35 * 0.12 * 2.5 * 17.4 = 7.047 t: 182.20.
  f("txtTramo", 4).UsuarioEscribe("40");
  EXPECT_EQ(f("TxtQ", 3).Text(), "182,20");
  f("txtTramo", 4).UsuarioEscribe("30");
  EXPECT_EQ(f("TxtQ", 3).Text(), "180,43");
  f("TxtQ", 3).UsuarioEscribe("145,40");
  rec->Limpia();
  rec->Responde(Boton::Yes);
  ASSERT_TRUE(w->Calcula());
  // 30 x 30, 2o12 a face at d' 0.037 (9.048 t at the 40000 cap), 2.90 m,
  // slender both ways: ea = 1.12 * (50000/1.15/2e7 + 0.004) * (0.3 + 20 *
  // 0.02)/(0.3 + 10 * 0.02) * 8.41/(50 * 0.086603) = 0.018802 (B 500 S's own
  // yield strain; 0.018271 at the cap's 0.002), M = 2.908 + 145.4 * 0.018802
  // + 0.9 * (1.44 + 2.7338) = 9.3982. By an independent integration of the
  // parabola-rectangle: at 0.67, N 97.418, Mu 6.4631 >= 6.2968; at 0.68, N
  // 98.872, Mu 6.3891 < 6.3908: 0.680 (0.686 with the cap's yield strain).
  EXPECT_EQ(f["TxtRes1"].Text(), "0,68");  // strain compatibility (0.74 simplified)
  std::vector<std::string> avisos;
  for (const auto& r : rec->registros())
    if (r.tipo == Tipo::Avisos) avisos = r.avisos;
  EXPECT_EQ(std::count(avisos.begin(), avisos.end(), Msg(39)), 1);
  EXPECT_EQ(std::count(avisos.begin(), avisos.end(), Msg(419) + "33,49: Entre 29,70" + Msg(421)), 1);
  // The weight listed on its own line: 5.285 t.
  std::ifstream a(fs::path(dir.ruta()) / "Pilar Hormig\xC3\xB3n 01.lHP", std::ios::binary);
  const std::string listado((std::istreambuf_iterator<char>(a)), {});
  EXPECT_NE(listado.find(Msg(889) + "\\tab 5,29 t."), std::string::npos);
}

// The edge column end to end: the take-down proposes, CALCULAR checks.
// EHE-08, HA-25, B 500 S, intense control (gammaG 1.35, gammaQ 1.5), six
// storeys of 3.20 m with a 4.00 m one under floor 1, roof 0.45 / 0.18,
// floors 0.55 / 0.20 t/m2, facade 0.285 t/m2. Item 1 (head at floor 1:
// the roof and floor 1 carried), edge, span LePil(8) 5.00, cantilever
// LePil(9) 1.50, Y 5.00 / 5.00, 25 x 25, 2o12 on each main face, ties o6,
// cover 25 (d' = 0.025 + 0.006 + 0.006 = 0.037), LePil(12) 4.00.
// Take-down: A = (5.00/2 + 1.50) * (5.00 + 5.00)/2 = 20 m2; floors 1.35 *
// (0.45 + 0.55) * 20 + 1.5 * (0.18 + 0.20) * 20 = 27 + 11.4 = 38.4 t; the
// facade of the storey standing on floor 1 at the cantilever's tip edge,
// 1.35 * 0.285 * 3.20 * 5.00 = 6.156 t; times the continuous slab's
// reaction factor, 5/4 over the equal Y spans (X beside the cantilever, q
// 1.0425, P 1.35 * 0.285 * 3.20 = 1.2312: M0 = 1.172813 + 1.8468 =
// 3.019613, free 2.79495 + 2.60625 + 0.603923 = 6.005123 over 5.4012 =
// 1.1118, less): 44.556 * 1.25 = 55.695 t; the columns, 1.35 * 0.25 *
// 0.25 * 2.5 * (3.20 + 4.00) = 1.519 t: Nd = 57.214 t (with 3.20 for this
// storey 1.350 t: 57.045). The check's hand case below is worked at the
// tributary force, 46.075 t, typed as "46,07". Md1 = 0.3 * |(5.2125 * 1.125 + 9.234) - 0.55 * 5 *
// 25/12| = 2.81; Md2 = 0.3 * (5.4012 - 3.112) * 25/12 = 1.43.
// The check: Nc = 0.0625 * 1666.67 = 104.17, B 500 S at the 40000 cap:
// U = 2 * 1.131e-4 * 40000 = 9.048 t a face; the yield strain is the
// steel's own, 50000/1.15/2e7 = 0.0021739 (EHE art. 43.5.1). lambda =
// 4/(0.25/sqrt 12) = 55.43, slender both ways (nu 0.44: the limit near 30).
// At N 45.86: ea = 1.12 * (0.0021739 + 0.004) * (0.25 + 20 e)/(0.25 + 10 e)
// * 16/(50 * 0.072169): across h e = 2.81/45.86 = 0.06127, ea 0.05244, M =
// 2.81 + 45.86 * 0.05244 = 5.2147; across b e = 0.03118, ea 0.04768, M =
// 3.6165; nu' 0.44 -> beta 0.9, M = 5.2147 + 0.9 * 3.6165 = 8.4696 (onto b
// 8.3097). Strain compatibility (d' 0.037), by an independent integration
// of the parabola-rectangle: at 0.41, N 18.803, Mu 3.4757 >= 0.41 * 8.4696
// = 3.4725; at 0.42, N 19.261, Mu 3.511 < 3.557: 0.411, "0,41" with Msg 39 (at the cap's yield strain
// 0.002, ea 0.05096 / 0.04633 and M 8.3464: 0.421; the simplified
// interaction, omega = 2 * 9.048/104.17 = 0.17372, beta' 0.352, at M
// 8.3464: 0.48). The proposed 46.07 (ea 0.05241 / 0.04764, M 8.4868) also
// gives 0.411: at 0.41 Mu 3.4823 >= 3.4796, at 0.42 3.5177 < 3.5645.
TEST_F(FrmPilHormTest, EdgeColumnEndToEnd) {
  Datos.Nplan = 6, Datos.Nsot = 0;
  Datos.EHE = 2008;
  Datos.ControlGral = 2;
  for (int i = 1; i <= 6; ++i)
    Datos.PproP[i] = 0.55f, Datos.ConcP[i] = 0.0f, Datos.StabP[i] = 0.0f, Datos.SobrP[i] = 0.20f;
  Datos.PproP[0] = 0.45f, Datos.ConcP[0] = 0.0f, Datos.StabP[0] = 0.0f, Datos.SobrP[0] = 0.18f;
  for (int i = 0; i <= 6; ++i) Datos.Alturas[i] = 3.2f;
  Datos.Alturas[1] = 4.0f;
  auto w = Abre();
  Formulario& f = *w;
  f("txtTramo", 3).UsuarioEscribe("25");
  f("txtTramo", 4).UsuarioEscribe("25");
  for (int i : {1, 2}) {
    f("UCArmPilar", i).FijaProp("NumBarras", "2");
    f("UCArmPilar", i).FijaProp("Diametro", "12");
  }
  f("OpPosPil", 1).UsuarioPulsa();
  f("LePil", 8).UsuarioEscribe("5");
  f("LePil", 9).UsuarioEscribe("1,5");
  f("LePil", 10).UsuarioEscribe("5");
  f("LePil", 11).UsuarioEscribe("5");
  // The level last: its storey's length is set before the take-down.
  f["CmbPlanta"].UsuarioElige(1);
  const auto caja = [&f](int i) { return LeeNumero(std::string_view(f("TxtQ", i).Text())); };
  EXPECT_EQ(f("LePil", 12).Text(), "4,00");
  EXPECT_NEAR(caja(3), 57.214, 0.01);
  EXPECT_NEAR(caja(1), 2.81, 0.02);
  EXPECT_NEAR(caja(2), 1.43, 0.02);
  // The length typed takes the loads down again.
  f("LePil", 12).UsuarioEscribe("3,2");
  EXPECT_NEAR(caja(3), 57.045, 0.01);
  f("LePil", 12).UsuarioEscribe("4");
  EXPECT_NEAR(caja(3), 57.214, 0.01);

  const auto calcula = [&](const char* coef) {
    rec->Limpia();
    rec->Responde(Boton::Yes);
    ASSERT_TRUE(w->Calcula());
    EXPECT_NEAR(w->UltimaEntrada()->pilar.recub, 0.037, 1e-12);
    EXPECT_EQ(f["TxtRes1"].Text(), coef);
    std::vector<std::string> avisos;
    for (const auto& r : rec->registros())
      if (r.tipo == Tipo::Avisos) avisos = r.avisos;
    EXPECT_EQ(std::count(avisos.begin(), avisos.end(), Msg(39)), 1);
  };
  {
    SCOPED_TRACE("Nd 46.07 typed");
    f("TxtQ", 3).UsuarioEscribe("46,07");
    calcula("0,41");
  }
  {
    SCOPED_TRACE("Nd 45.86 typed");
    f("TxtQ", 3).UsuarioEscribe("45,86");
    calcula("0,41");
  }
}

// A work whose seismic action was never calculated (AcSismo -1) says so in
// the warnings box and under "Avisos".
TEST_F(FrmPilHormTest, SeismicActionNeverCalculatedIsTold) {
  Datos.AcSismo = -1;
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(1);
  f("TxtQ", 3).UsuarioEscribe("40");
  rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  std::vector<std::string> avisos;
  for (const auto& r : rec->registros())
    if (r.tipo == Tipo::Avisos) avisos = r.avisos;
  ASSERT_FALSE(avisos.empty());
  EXPECT_EQ(avisos.front(), Msg(1766));
  std::ifstream a(fs::path(dir.ruta()) / "Pilar Hormig\xC3\xB3n 01.lHP", std::ios::binary);
  const std::string listado((std::istreambuf_iterator<char>(a)), {});
  EXPECT_NE(listado.find(Msg(1766)), std::string::npos);
}

// The accidental eccentricity in each direction through the window (the
// check's hand case, calc_pilar_test AccidentalEccentricityEachDirectionInTurn):
// EHE-08, HA-25, B 500 S, b 30, h 60, 4o20 on each main face, 1o12 on each
// side face, ties o8, cover 30, 2.00 m, N 300, M2 0, short both ways. B 500
// S at the 40000 cap: a main face 4 * 3.1416e-4 * 40000 = 50.265 t; the
// weaker set, a side face with one corner bar of each main face, 2 *
// 12.566 + 1.131e-4 * 40000 = 29.657 t (omega 2 * 29.657/300 = 0.19771),
// each group at its own depth: the corners at 0.030 + 0.008 + 0.010 =
// 0.048, the side bar at 0.030 + 0.008 + 0.006 = 0.044, the layer's centre
// (25.133 * 0.048 + 4.524 * 0.044)/29.657 = 0.04739.
// nu' = 300/300 = 1, beyond the list's peak -> beta 0.9. At M1 11.9 the
// pair (11.9, 6.0) reduces about b, M = 6 + 0.9 * 11.9 * 0.30/0.60 =
// 11.355: by strain compatibility at 0.87, N 261: Mu 10.157 >= 0.87 *
// 11.355 = 9.879; at 0.88, N 264: Mu 9.896 < 9.992: 0.877, "0,88" with Msg
// 39 (onto h, M 22.7, above; the pair (11.9, 0) on the main faces 1.14).
// At 12.1 the moments load h the more, but a pair of two moments is rated
// by the worse of its two reductions with the weaker face set: onto h M =
// 12.1 + 0.9 * 6 * 2 = 22.9 gives 0.89, onto b M = 6 + 0.9 * 12.1 *
// 0.30/0.60 = 11.445 gives 0.875 (at 0.87 Mu 10.157 >= 9.957, at 0.88
// 9.896 < 10.072), below the 0.877 of 11.9, "0,88" with Msg 39 (reduced
// onto h alone it read more: more moment, a higher coefficient; with every
// group at the largest bar's 0.048, 0.8749 "0,87"). The side faces now
// bend with the main faces' middle bars too (2o20 a face, 12.566 t each,
// spread between the corners' axes), which the reinforcement factor
// counts: an independent integration of the parabola-rectangle reads 0.978
// at 11.9 and 0.976 at 12.1, both "0,98" with Msg 39.
TEST_F(FrmPilHormTest, AccidentalEccentricityInEachDirection) {
  Datos.EHE = 2008;
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(1);
  f("txtTramo", 3).UsuarioEscribe("30");
  f("txtTramo", 4).UsuarioEscribe("60");
  for (int i : {1, 2}) {
    f("UCArmPilar", i).FijaProp("NumBarras", "4");
    f("UCArmPilar", i).FijaProp("Diametro", "20");
  }
  f("ChPil", 3).UsuarioPulsa();  // one 12 mm bar on each side face
  f["UCCercos"].FijaProp("Diametro", "8");
  // Cover 30 mm (d' = 0.030 + 0.008 + 0.010 = 0.048).
  Control& recub = f["CmbRecub"];
  for (int i = 0; i < recub.ListCount(); ++i)
    if (LeeNumero(std::string_view(recub.List(i))) == 30) recub.UsuarioElige(i);
  ASSERT_EQ(LeeNumero(std::string_view(recub.List(recub.ListIndex()))), 30);
  f("LePil", 12).UsuarioEscribe("2");
  f("TxtQ", 3).UsuarioEscribe("300");
  f("TxtQ", 2).UsuarioEscribe("0");
  const struct {
    const char* M1;
    const char* coef;
    int avisos39;
  } casos[] = {{"11,9", "0,98", 1}, {"12,1", "0,98", 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.M1);
    f("TxtQ", 1).UsuarioEscribe(c.M1);
    rec->Limpia();
    rec->Responde(Boton::Yes);
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(f["TxtRes1"].Text(), c.coef);
    std::vector<std::string> avisos;
    for (const auto& r : rec->registros())
      if (r.tipo == Tipo::Avisos) avisos = r.avisos;
    EXPECT_EQ(std::count(avisos.begin(), avisos.end(), Msg(39)), c.avisos39);
  }
}

// Calculate's checks before anything is written; only the chosen
// position's boxes count.
TEST_F(FrmPilHormTest, CalculateRefusesOrPassesAtTheLimits) {
  struct Caso {
    const char* que;
    std::function<void(Formulario&)> prepara;
    std::string mensaje, titulo;  // empty: passes
  };
  const std::string tamanos = Msg(1273) + "\r\n" + Msg(8);
  const Caso casos[] = {
      {"b 20", [](Formulario& f) { f("txtTramo", 3).UsuarioEscribe("20"); }, "", ""},
      {"b 19.9", [](Formulario& f) { f("txtTramo", 3).UsuarioEscribe("19,9"); }, tamanos, Msg(9)},
      {"D 19.9", [](Formulario& f) {
         f["CmbForma"].UsuarioElige(1);
         f("txtTramo", 0).UsuarioEscribe("19,9");
       }, tamanos, Msg(9)},
      {"centre span 0.5", [](Formulario& f) { f("LePil", 0).UsuarioEscribe("0,5"); }, "", ""},
      {"centre span 0.49", [](Formulario& f) { f("LePil", 3).UsuarioEscribe("0,49"); }, tamanos, Msg(9)},
      {"edge cantilever 0", [](Formulario& f) {
         f("OpPosPil", 1).UsuarioPulsa();
         f("LePil", 9).UsuarioEscribe("0");
       }, "", ""},
      {"edge cantilever -0.1", [](Formulario& f) {
         f("OpPosPil", 1).UsuarioPulsa();
         f("LePil", 9).UsuarioEscribe("-0,1");
       }, tamanos, Msg(9)},
      {"corner cantilevers 0", [](Formulario& f) {
         f("OpPosPil", 2).UsuarioPulsa();
         f("LePil", 6).UsuarioEscribe("0");
         f("LePil", 7).UsuarioEscribe("0");
       }, "", ""},
      {"centre box of an edge column", [](Formulario& f) {
         f("LePil", 0).UsuarioEscribe("-1");
         f("OpPosPil", 1).UsuarioPulsa();
       }, "", ""},
      {"moments 2 / -2", [](Formulario& f) {
         f("TxtQ", 1).UsuarioEscribe("2");
         f("TxtQ", 2).UsuarioEscribe("-2");
       }, "", ""},
      // The larger moment may act across b: the check reduces onto that side.
      {"moments 1 / -2", [](Formulario& f) {
         f("TxtQ", 1).UsuarioEscribe("1");
         f("TxtQ", 2).UsuarioEscribe("-2");
       }, "", ""},
      {"tie spacing 0", [](Formulario& f) { f["UCCercos"].FijaProp("Separacion", "0"); },
       Msg(1595) + "UCCercos", Msg(9)},
      {"circle's tie spacing -5", [](Formulario& f) {
         f["CmbForma"].UsuarioElige(1);
         f["UCNumDiamSep1"].FijaProp("Separacion", "-5");
       }, Msg(1595) + "UCNumDiamSep1", Msg(9)},
      {"tension", [](Formulario& f) { f("TxtQ", 3).UsuarioEscribe("-0,01"); }, Msg(1661) + "Axil N", Msg(9)},
      // A length of 0 is outside what its box admits.
      {"length 0", [](Formulario& f) { f("LePil", 12).UsuarioEscribe("0"); },
       Msg(1940) + "Altura pilar (m)\r" + Msg(1941) + "0,1" + Msg(1942) + "100\r" + Msg(1995), Msg(9)},
      // Beyond the box's admitted range: the framework's range refusal.
      {"axial beyond its box", [](Formulario& f) { f("TxtQ", 3).UsuarioEscribe("1e7"); },
       Msg(1940) + "Axil N\r" + Msg(1941) + "-1000000" + Msg(1942) + "1000000\r" + Msg(1995), Msg(9)},
      // A number no box can hold has its own text, not the range's.
      {"axial beyond any box", [](Formulario& f) { f("TxtQ", 3).UsuarioEscribe("1e300"); },
       Msg(1568) + "Axil N\r" + Msg(1995), Msg(9)},
      {"axial no number", [](Formulario& f) { f("TxtQ", 3).UsuarioEscribe("1O"); },
       Msg(1567) + "Axil N\r" + Msg(1995), Msg(9)},
      // A face with no bars has no spacing: must be greater than zero.
      {"face 2 with 0 bars", [](Formulario& f) { f("UCArmPilar", 2).FijaProp("NumBarras", "0"); },
       Msg(1569) + "Cara 2 (UCArmPilar(2))\r" + Msg(1995), Msg(9)},
      // Cover "NO" under EHE-98 as under EHE-08: nothing computed.
      {"cover NO", [](Formulario& f) { f["CmbRecub"].UsuarioElige(9); },
       "Hormigón incompatible por durabilidad", Msg(29)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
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
    EXPECT_EQ(f["TxtRes1"].Text(), "");
  }
}

// Without ties the picker's spacing means nothing, 0 included: the column is
// calculated and fails its ties with their own warning.
TEST_F(FrmPilHormTest, NoTiesNeedNoSpacing) {
  Vacia();
  auto w = Abre();
  Formulario& f = *w;
  f["UCCercos"].FijaProp("NumBarras", "0");
  f["UCCercos"].FijaProp("Separacion", "0");
  rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes3"].Text(), Msg(27));
  std::vector<std::string> avisos;
  for (const auto& r : rec->registros())
    if (r.tipo == Tipo::Avisos) avisos = r.avisos;
  EXPECT_EQ(std::count(avisos.begin(), avisos.end(), Msg(1596)), 1);
}

TEST_F(FrmPilHormTest, ExposureSetsTheCoverUnderEachEdition) {
  struct Caso {
    int ehe, recub, avisos;
  };
  // Class IIIc: EHE-08 with cement "Otros" has no admissible cover; EHE-98 50 mm.
  for (const Caso c : {Caso{2008, 9, 1}, Caso{1998, 7, 0}}) {
    SCOPED_TRACE(c.ehe);
    EHE = static_cast<std::int16_t>(c.ehe);
    auto w = Abre();
    Formulario& f = *w;
    if (c.ehe == 2008) f["CmbCem"].UsuarioElige(1);
    rec->Limpia();
    f["CmbAmbGral"].UsuarioElige(5);
    EXPECT_EQ(f["CmbRecub"].ListIndex(), c.recub);
    EXPECT_EQ(obra.CuentaCajas(Msg(1233)), c.avisos);
  }
}

// The column the window hands to the check: bar diameters, the mechanical
// cover from the shape's own tie picker, and the typed loads.
TEST_F(FrmPilHormTest, WindowPreparesTheColumn) {
  auto w = Abre();
  Formulario& f = *w;
  // Rectangular, lateral bars of 16 beside main bars of 12, ties of 6:
  // d' = 0.030 + 6/1000 + 16/2000 = 0.044 m.
  for (int i : {1, 2}) f("UCArmPilar", i).FijaProp("Diametro", "12");
  f("ChPil", 3).UsuarioPulsa();
  f("UCArmPilar", 3).FijaProp("Diametro", "16");
  f("TxtQ", 3).UsuarioEscribe("55,5");
  ASSERT_TRUE(w->Calcula());
  const EntradaPilar& e = w->UltimaEntrada()->pilar;
  EXPECT_EQ(e.diam_barra_max, 16);
  EXPECT_EQ(e.diam_barra_min, 12);
  EXPECT_NEAR(e.recub, 0.044, 1e-12);
  EXPECT_NEAR(e.recub_nominal, 0.030, 1e-12);
  EXPECT_DOUBLE_EQ(e.Nd, 55.5);  // the typed force wins over the take-down
  // Adjacent bars' axes 0.044 in from each face: two bars a face 0.30 -
  // 0.088 = 0.212 apart; along h the side bar halves 0.212 to 0.106.
  EXPECT_NEAR(e.separacion_barras, 0.212, 1e-12);
  // B 500 S at the 40000 cap: 2.0106e-4 * 40000 = 8.042 t.
  EXPECT_NEAR(e.cap_armadura[2], prueba::kArea16 * 40000, 1e-3);
  // Its yield strain (EHE art. 43.5.1) from the uncapped 50000/1.15.
  EXPECT_NEAR(e.FydAcero, 50000 / 1.15, 1e-2);

  // Circular with ties of 8: d' = 0.030 + 0.008 + 0.008, whatever the
  // rectangular ties hold.
  f["CmbForma"].UsuarioElige(1);
  f["UCNumDiamSep1"].FijaProp("Diametro", "8");
  f["UCCercos"].FijaProp("Diametro", "16");
  ASSERT_TRUE(w->Calcula());
  const EntradaPilar& c = w->UltimaEntrada()->pilar;
  EXPECT_TRUE(c.circular);
  EXPECT_NEAR(c.recub, 0.046, 1e-12);
  EXPECT_EQ(c.canto, -1);
  // 6 bars round (0.30 - 0.06) pi: 0.12566 m apart.
  EXPECT_NEAR(c.separacion_barras, 0.24 * 3.14159265358979 / 6, 1e-12);
}

// Column (a) typed in the window: 30 x 30, 2 o 16 per face, ties o 6 at 15,
// cover 30, HA-25 (fcd 2500/1.5 = 1666.67), B 500 S (fyd 50000/1.15 =
// 43478 capped at 40000), EHE-98, 3.00 m, N 62.85, M1 2, M2 0. U1 = U2 =
// 2 x 2.0106e-4 x 40000 = 16.085 t; Nc = 0.85 x 0.09 x 1666.67 = 127.5 t
// (EHE-98's block); cN = (127.5 + 32.170)/62.85 = 2.540 -> "2,54".
// Load factor, the accidental eccentricity across b with M1 kept (EHE art.
// 42.2.1): (2, 0.02 x 62.85 = 1.257) about h, nu' 0.419 -> beta 0.9, M =
// 2 + 0.9 x 1.257 = 3.1313. Strain compatibility (block 0.85 x 1666.67,
// d' 0.044): at 1.70, N 106.845: x = 0.2619 (3.5 per thousand at the
// face), concrete 0.8095 x 0.30 x 0.2619 x 1416.67 = 90.10 t at 0.416x
// (lever 0.15 - 0.1090 = 0.0410), top bars 2.91 per thousand: 16.085 t,
// bottom 0.08 per thousand: 0.64 t; Mu = 90.10 x 0.0410 + (16.085 - 0.64) x
// 0.106 = 5.33 >= 1.70 x 3.1313 = 5.323; at 1.71, N 107.474: Mu 5.287 <
// 5.354: 1.702, "1,70" (the simplified interaction: at 1.71 omega_req
// 0.21348 <= omega_av 2 x 16.085/150 = 0.21447, at 1.72 0.22007: 1.72; the
// pair (2, 0) alone 1.96).
// lambda = 3/sqrt(0.09/12) = 34.64 < 35: the one slenderness warning.
TEST_F(FrmPilHormTest, HandWorkedColumnThroughTheWindow) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(1);
  f("LePil", 12).UsuarioEscribe("3");
  f("TxtQ", 3).UsuarioEscribe("62,85");
  f("TxtQ", 1).UsuarioEscribe("2");
  f("TxtQ", 2).UsuarioEscribe("0");
  rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes1"].Text(), "1,70");  // strain compatibility (1.72 simplified)
  EXPECT_EQ(f["TxtRes2"].Text(), "2,54");
  EXPECT_EQ(f["TxtRes3"].Text(), Msg(294));  // ties 6 >= 16/4, 15 <= 15 x 16 mm
  EXPECT_FALSE(f["txtW"].Visible());
  // The warnings box shows (the slenderness class is always told).
  ASSERT_EQ(rec->Cuenta(Tipo::Avisos), 1);
  std::vector<std::string> avisos;
  for (const auto& r : rec->registros())
    if (r.tipo == Tipo::Avisos) avisos = r.avisos;
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_NE(avisos[0].find("34,64 < 35,00"), std::string::npos);
  EXPECT_EQ(Ficheros(), (std::vector<std::string>{"Pilar Hormigón 01.lHP", "Pilar Hormigón 01.~HP"}));
}

// The weaker face in the new-design column: column (a) with face 1 3o16
// (3 x 2.0106e-4 x 40000 = 24.127 t) and face 2 2o8 (2 x 0.5027e-4 x
// 40000 = 4.021 t), B 500 S at the 40000 cap, ties o6 at 10, N 40, M1 5,
// EHE-98 (block 0.85 x 1666.67 = 1416.67), short. Each face at its own
// depth, face 1 at 0.044, face 2 at 0.030 + 0.006 + 0.004 = 0.040, rated
// in the weaker sense, face 1 compressed: at 0.88, N 35.2, Mu 4.962 >=
// 0.88 x 5.6133 = 4.940; at 0.89, N 35.6, Mu 5.0016 >= 4.9958; at 0.90, N
// 36.0, Mu 5.041 < 5.052: 0.893, "0,89" (face 2 compressed about 1.35).
// The weaker face standing for both at 0.040 read 0.782 (at 0.78, N 31.2,
// Mu 4.3848 >= 0.78 x 5.6133 = 4.3784; at 0.79, Mu 4.4157 < 4.4345), at d'
// 0.044, the largest bar's, 0.766: the figures below are those at 0.044. With the accidental eccentricity across b, (5, 0.02 x 40
// = 0.8), nu' 0.26667 -> beta 0.7 + 0.6667 x 0.1 = 0.76667 between the rows:
// M = 5 + 0.76667 x 0.8 = 5.6133. Strain compatibility: at 0.76, N 30.4: x
// = 0.0896 (3.5 per thousand at the face), concrete 0.8095 x 0.30 x 0.0896 x
// 1416.67 = 30.82 t at 0.416x (lever 0.15 - 0.0373 = 0.1127), top bars 1.78
// per thousand: 3.58 t, bottom yielded -4.021 t; N = 30.82 + 3.58 - 4.02 =
// 30.38, Mu = 30.82 x 0.1127 + (3.58 + 4.021) x 0.106 = 4.279 >= 0.76 x
// 5.6133 = 4.266; at 0.77, N 30.8: Mu 4.313 < 4.322: 0.766, "0,77" with Msg
// 39 (the pair (5, 0) alone 0.97; the simplified interaction, omega = 2 x
// 4.021/150 = 0.05362, delta 0.35333: at 0.69 (0.08607 - 0.55 x 0.184 x
// 0.666)/0.35333 = 0.05285 <= 0.05362, at 0.70 0.05439: 0.70; face 1 on
// both faces held far beyond 1).
// A tie picker of no ties: "NO" and its warning.
TEST_F(FrmPilHormTest, WeakerFaceAndNoTies) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(1);
  f("UCArmPilar", 1).FijaProp("NumBarras", "3");
  f("UCArmPilar", 2).FijaProp("Diametro", "8");
  f["UCCercos"].FijaProp("Separacion", "10");
  f("LePil", 12).UsuarioEscribe("3");
  f("TxtQ", 3).UsuarioEscribe("40");
  f("TxtQ", 1).UsuarioEscribe("5");
  f("TxtQ", 2).UsuarioEscribe("0");
  rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes1"].Text(), "0,89");  // strain compatibility, each face at its own depth
  EXPECT_EQ(f["TxtRes3"].Text(), Msg(294));
  std::vector<std::string> avisos;
  for (const auto& r : rec->registros())
    if (r.tipo == Tipo::Avisos) avisos = r.avisos;
  EXPECT_EQ(std::count(avisos.begin(), avisos.end(), Msg(39)), 1);

  f["UCCercos"].FijaProp("NumBarras", "0");
  rec->Limpia();
  rec->Responde(Boton::Yes);
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes3"].Text(), Msg(27));
  for (const auto& r : rec->registros())
    if (r.tipo == Tipo::Avisos) avisos = r.avisos;
  EXPECT_EQ(std::count(avisos.begin(), avisos.end(), Msg(1596)), 1);
}

TEST_F(FrmPilHormTest, ReloadKeepsStoredLoadsAndTheColumnAbove) {
  {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbPlanta"].UsuarioElige(2);
    f("OpPosPil", 2).UsuarioPulsa();
    f["ChPilSup"].UsuarioPulsa();  // clear: floor 2 alone
    f("TxtQ", 3).UsuarioEscribe("77");
    ASSERT_TRUE(w->Calcula());
    w->Cierra();
  }
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_EQ(f["List1"].ListCount(), 1);
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(f["CmbPlanta"].ListIndex(), 2);
  EXPECT_EQ(f["ChPilSup"].Value(), 0);
  EXPECT_TRUE(f["ShpilSup"].Visible());
  EXPECT_EQ(f("OpPosPil", 2).Value(), 1);
  EXPECT_TRUE(f("Ptpilar", 2).Visible());
  EXPECT_EQ(f("TxtQ", 3).Text(), "77");
  EXPECT_FALSE(f["RichTextBox1"].Text().empty());
}

TEST_F(FrmPilHormTest, WorkWithoutStoreysRefusesAndWritesNothing) {
  Nplan = 0;
  Nsot = 0;
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f["CmbPlanta"].ListCount(), 0);
  f("OpPosPil", 1).UsuarioPulsa();  // the handlers do nothing
  f("LePil", 8).UsuarioEscribe("6");
  rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, Msg(1663));
  EXPECT_TRUE(Ficheros().empty());
}

TEST_F(FrmPilHormTest, MaterialListWithoutAChoiceIsRefusedNamingIt) {
  // A damaged data file can leave a list with no item: refused by name
  // before the overwrite question, nothing written.
  for (const char* lista : {"CmbHorm", "CmbAcero", "cmbControl"}) {
    SCOPED_TRACE(lista);
    Vacia();
    auto w = Abre();
    Formulario& f = *w;
    f[lista].FijaListIndex(-1);
    rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    ASSERT_EQ(rec->registros().size(), 1u);
    EXPECT_EQ(rec->registros()[0].texto, Msg(1794) + lista);
    EXPECT_TRUE(Ficheros().empty());
  }
}

// Any text in any number box gives finite results or a refusal, and never
// a run-time error.
TEST_F(FrmPilHormTest, EveryNumberBoxGivesFiniteResultsOrARefusal) {
  auto w = Abre();
  Formulario& f = *w;
  std::vector<Control*> cajas;
  for (const auto& c : f.Controles())
    if (c->RangoAdmitido()) cajas.push_back(c.get());
  ASSERT_GT(cajas.size(), 15u);
  for (int forma : {0, 1})
    for (Control* c : cajas)
      for (const char* v : {"-1e300", "1e300", "nan", "inf", "-0,001", "0", "abc", "1e-300"}) {
        SCOPED_TRACE(c->NombreCompleto() + " = " + v);
        f["CmbForma"].UsuarioElige(forma);
        const std::string antes = c->Text();
        c->UsuarioEscribe(v);
        rec->Limpia();
        if (w->Calcula()) {
          const ResultadoPilar& r = *w->UltimoResultado();
          for (double x : {r.CoefGlobal, r.CoefAxil, r.EsbeltezMecanica, r.EsbeltezLimite,
                           r.MomentoCalculo, r.Md1})
            EXPECT_TRUE(std::isfinite(x));
        } else {
          EXPECT_GE(rec->Cuenta(Tipo::MsgBox), 1);
        }
        c->UsuarioEscribe(antes);
      }
}

TEST_F(FrmPilHormTest, RegisteredWithItsHelpTopic) {
  const DescriptorElemento* d = BuscaElemento(ElementosHormigon(), "HPIL");
  ASSERT_NE(d, nullptr);
  auto w = d->modelo();
  EXPECT_EQ(w->Nombre(), "frmPilHorm");
  w->Abre();
  std::string tema;
  auto previa = InstalaAyuda([&tema](const std::string& t) { tema = t; });
  (*w)["UCBhelp"].UsuarioPulsa();
  InstalaAyuda(previa);
  EXPECT_EQ(tema, "HPIL");
  EXPECT_EQ((*w)["txtTitulo"].Text(), "Pilar Hormigón 01");
  EXPECT_EQ(w->Caption(), "Pilares de Hormigón Armado");
}

// The headless run recomputes a saved column into the very same listing.
TEST_F(FrmPilHormTest, HeadlessRunRecomputesASavedColumn) {
  const std::string titulo = "P-7 borde";
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].FijaText(titulo);
    f["CmbPlanta"].UsuarioElige(1);
    f("OpPosPil", 1).UsuarioPulsa();
    f["CmbForma"].UsuarioElige(1);
    ASSERT_TRUE(w->Calcula());
    w->Cierra();
  }
  const std::string ruta = dir / (titulo + ".lHP");
  const std::string original = LeeArchivo(ruta);
  ASSERT_FALSE(original.empty());
  fs::remove(ruta);
  EjecucionElemento r = EjecutaElemento(ElementosHormigon(), dir.ruta(), titulo);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(r.listado), original);
}

// A damaged data file: a level and a shape beyond their lists, sizes that
// are no numbers. The loader names what it skipped in one box, the boxes
// left unreadable are refused by Calculate, and nothing is written.
TEST_F(FrmPilHormTest, DamagedDataFileIsNamedAndRefused) {
  const std::string titulo = "P-9";
  {
    auto w = Abre();
    (*w)["txtTitulo"].FijaText(titulo);
    ASSERT_TRUE(w->Calcula());
  }
  std::string datos = LeeArchivo(dir / (titulo + ".~HP"));
  auto cambia = [&](const std::string& clave, const std::string& valor) {
    const auto i = datos.find(clave);
    ASSERT_NE(i, std::string::npos) << clave;
    const auto tab = datos.rfind('\t', datos.find("\r\n", i));
    datos.replace(tab + 1, datos.find("\r\n", i) - tab - 1, valor);
  };
  cambia("CmbPlanta [ComboBox]", "99");
  cambia("CmbForma [ComboBox]", "7");
  cambia("TxtQ(0) [TextBox]", "abc");
  dir.Crea(titulo + ".~HP", datos);
  const std::string listado = LeeArchivo(dir / (titulo + ".lHP"));

  auto w = Abre();
  rec->Limpia();
  (*w)["List1"].UsuarioElige(0);
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_NE(rec->registros()[0].texto.find("CmbPlanta"), std::string::npos);
  EXPECT_NE(rec->registros()[0].texto.find("CmbForma"), std::string::npos);
  rec->Limpia();
  rec->Responde(Boton::Yes);
  EXPECT_FALSE(w->Calcula());
  EXPECT_FALSE(rec->registros().empty());
  EXPECT_EQ(LeeArchivo(dir / (titulo + ".lHP")), listado);
  EXPECT_EQ(LeeArchivo(dir / (titulo + ".~HP")), datos);
}

// The column as the section checker's column section takes it (the
// self-check's sibling): a slender direction's design moment in the box,
// in the work's units; a short column's typed moments carried as they are.
// 30 x 30, 2o16 a face (beta 1 both ways), HA-25, B 500 S (eps_y =
// 43478.26/2e7 = 0.00217391), EHE-08, N 62.85 t, M1 1.26 t·m, 6.00 m:
// i_c = 0.0866025, l0^2/(50 i_c) = 36/4.330127 = 8.313843;
//   X, e2 = 1.26/62.85 = 0.0200477, (0.30 + 20 e2)/(0.30 + 10 e2) =
//   1.400570: N ea = 62.85 x 1.12 x 0.00617391 x 1.400570 x 8.313843 =
//   5.0605, M1 = 1.26 + 5.0605 = 6.3205 t·m;
//   Y, e_min N = 0.02 x 62.85 = 1.257, ratio 1.4: N ea = 62.85 x 1.12 x
//   0.00617391 x 1.4 x 8.313843 = 5.0584, M2 = 1.257 + 5.0584 = 6.3154;
// in SI the boxes in kN·m, ten times those.
TEST_F(FrmPilHormTest, TheSectionCheckersBoxesCarryTheDesignMomentsInTheWorksUnits) {
  for (const int unidades : {1, 0}) {
    for (const double l : {6.0, 3.0}) {
      SCOPED_TRACE(testing::Message() << "units " << unidades << " length " << l);
      Datos.EHE = 2008;
      Datos.SistemaUnidades = static_cast<std::int16_t>(unidades);
      const double k = unidades == 1 ? 1.0 : 10.0;
      auto w = Abre();
      Formulario& f = *w;
      f["CmbPlanta"].UsuarioElige(1);
      f("LePil", 12).UsuarioEscribe(FormatoLibreUsuario(l));
      f("TxtQ", 3).UsuarioEscribe(FormatoLibreUsuario(62.85 * k));
      f("TxtQ", 1).UsuarioEscribe(FormatoLibreUsuario(1.26 * k));
      f("TxtQ", 2).UsuarioEscribe("0");
      rec->Limpia();
      rec->Responde(Boton::Yes);
      ASSERT_TRUE(w->Calcula());
      Autocomprobacion a;
      static_cast<const VentanaElemento&>(*w).DeclaraAutocomprobacion(a);
      const auto h = std::find_if(a.Hermanos().begin(), a.Hermanos().end(),
                                  [](const auto& x) { return x.codigo == "SFPI"; });
      ASSERT_NE(h, a.Hermanos().end());
      const auto cajas = h->traslado(*w);
      const auto caja = [&](const std::string& n) -> std::optional<double> {
        for (const auto& [c, t] : cajas)
          if (c == n) return LeeNumero(std::string_view(t));
        return std::nullopt;
      };
      EXPECT_FALSE(caja("TxtQ(3)"));
      if (l == 3.0) {
        EXPECT_FALSE(caja("TxtQ(1)"));
        EXPECT_FALSE(caja("TxtQ(2)"));
      } else {
        ASSERT_TRUE(caja("TxtQ(1)") && caja("TxtQ(2)"));
        EXPECT_NEAR(*caja("TxtQ(1)"), 6.3205 * k, 0.002 * k);
        EXPECT_NEAR(*caja("TxtQ(2)"), 6.3154 * k, 0.002 * k);
      }
      Vacia();
    }
  }
}

}  // namespace
}  // namespace zv
