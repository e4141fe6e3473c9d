#include "timber/frm_pil_made.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "columns/cajas_posicion_prueba.h"
#include "columns/edificio_pilares_prueba.h"
#include "core/archivo_obra.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"
#include "tests/support/obra_prueba.h"
#include "timber/elementos_madera.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

// The shared work fixture (messages reading "#n", comma as the user's
// decimal separator) on the hand-worked building of the column take-down:
// three storeys of 3.00 m and a basement, enclosure 0.285 t/m2; the roof
// P 0.45, V 0.14; floors P 0.55, V 0.20 t/m2; building class C24, service
// class 1.
class FrmPilMadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    IniciaRtf(1);
    Datos = prueba::EdificioPilares();
    Datos.TiClResis = 6;  // C24
    Datos.TiClServi = 1;
    std::string texto;
    ASSERT_EQ(ArchivoObra("DATOS.~CE", "G", texto), ResultadoArchivo::Cargado);
  }
  void TearDown() override {
    // No run-time error may reach the error window.
    EXPECT_EQ(rec->Cuenta(Tipo::Error), 0);
  }
  std::unique_ptr<FrmPilMade> Abre() {
    auto w = std::make_unique<FrmPilMade>();
    w->Abre();
    return w;
  }
  std::string UltimaCaja() const {
    return rec->registros().empty() ? std::string() : rec->registros().back().texto;
  }

  prueba::ObraDePrueba obra{{.sep_decimal = ",", .mensajes_marcados = true}};
  prueba::CarpetaTemporal& dir = obra.dir;
  GrabadoraInstalada& rec = obra.rec;
};

// Another position's spans, and a centre column's facade load, are no
// input: never refused, never read.
TEST_F(FrmPilMadeTest, AnotherPositionsBoxesAreNeverRefusedNorRead) {
  prueba::OtraPosicionNoCambiaNada<FrmPilMade>([this] { return Abre(); }, *rec, true);
}

// The other shape's section boxes likewise.
TEST_F(FrmPilMadeTest, TheOtherShapesBoxesAreNeverRefusedNorRead) {
  prueba::OtraFormaNoCambiaNada<FrmPilMade>([this] { return Abre(); }, *rec);
}

TEST_F(FrmPilMadeTest, FreshWindowOnTheTopStorey) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f.Caption(), "Pilares de Madera");
  EXPECT_EQ(f["txtTitulo"].Text(), "Pilar Madera 01");
  EXPECT_EQ(f["CmbPlanta"].ListCount(), 4);
  EXPECT_EQ(f["CmbPlanta"].ListIndex(), 0);
  EXPECT_FALSE(f["ChPilSup"].Visible());
  EXPECT_EQ(f["ChPilSup"].Value(), 0);
  EXPECT_EQ(f("TxtQ", 0).Text(), "0");
  EXPECT_EQ(f["ChkArriostradaX"].Value(), 1);
  EXPECT_EQ(f["txtEF"].Text(), "30");
  EXPECT_FALSE(f["TxtPorcent"].Visible());
  EXPECT_EQ(f["CmbCarasFuego"].ListIndex(), 0);  // four faces
  EXPECT_EQ(f["ChCarasFuego"].Value(), 1);
  EXPECT_EQ(f["cmbesviada"].ListCount(), 12);
  EXPECT_TRUE(f["PctCuadr"].Visible());
  EXPECT_FALSE(f["PctCir"].Visible());
  EXPECT_EQ(f("LePil", 12).Text(), "3,00");
  // Braced both ways: factors below 1, with two decimals as the steel
  // window shows them ("0,79").
  EXPECT_LT(LeeNumero(std::string_view(f["TxtBetaX"].Text())), 1.0);
  EXPECT_EQ(f["TxtBetaX"].Text().size(), 4u);
  // The check takes the factor shown, not the unrounded take-down value.
  f("txtTramo", 3).UsuarioEscribe("20");
  f("txtTramo", 4).UsuarioEscribe("20");
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(w->UltimaEntrada()->pilar.beta_x, LeeNumero(std::string_view(f["TxtBetaX"].Text())));
  EXPECT_EQ(w->UltimaEntrada()->pilar.beta_y, LeeNumero(std::string_view(f["TxtBetaY"].Text())));
  f["CmbForma"].UsuarioElige(1);
  EXPECT_FALSE(f["PctCuadr"].Visible());
  EXPECT_TRUE(f["PctCir"].Visible());
  // Each moment named by the spans that give it, as the concrete column.
  EXPECT_EQ(f("LbQ", 1).Caption(), "Momento en dirección X (luces X)");
  EXPECT_EQ(f("LbQ", 2).Caption(), "Momento en dirección Y (luces Y)");
}

TEST_F(FrmPilMadeTest, StoreyPositionAndTheRowsEachHandlerRefreshes) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(1);
  EXPECT_TRUE(f["ChPilSup"].Visible());
  EXPECT_EQ(f["ChPilSup"].Value(), 1);
  // 3.00 x 0.285 x 1000 = 855 kg/m.
  EXPECT_EQ(f("TxtQ", 0).Text(), "855");
  f("OpPosPil", 1).UsuarioPulsa();
  EXPECT_TRUE(f("TxtQ", 0).Visible());
  EXPECT_TRUE(f["LbCotaPuedeValorCero"].Visible());
  // A bracing click rewrites only its own factor.
  f("TxtQ", 3).UsuarioEscribe("50");
  f["TxtBetaY"].UsuarioEscribe("2");
  f["ChkArriostradaX"].UsuarioPulsa();
  EXPECT_EQ(f("TxtQ", 3).Text(), "50");
  EXPECT_EQ(f["TxtBetaY"].Text(), "2");
  EXPECT_GT(LeeNumero(std::string_view(f["TxtBetaX"].Text())), 1.0);  // unbraced now
  // A span of 0 does not take down.
  f("LePil", 8).UsuarioEscribe("0");
  EXPECT_EQ(f("TxtQ", 3).Text(), "50");
  // The lowest level, its head at the ground floor: the ground storey's
  // facade stands on it (855 kg/m); footing.
  f["CmbPlanta"].UsuarioElige(3);
  EXPECT_EQ(f("TxtQ", 0).Text(), "855");
  EXPECT_TRUE(f["ShZap"].Visible());
  // The top storey: no column above, no enclosure.
  f["CmbPlanta"].UsuarioElige(0);
  EXPECT_FALSE(f["ChPilSup"].Visible());
  EXPECT_EQ(f("TxtQ", 0).Text(), "0");
}

// The check's hand case through the window (timber/calc_pilar_madera_test.cpp):
// C24, class 1, 20 x 20 cm, L 3.00, beta 1 / 1, Nd 20, Md1 1, Md2 0.5;
// axial 2.5846 -> "2,58". Global by CTE DB SE-M 6.3.2.3, bending against
// f_m,d = 24 x 80 / 1.3 = 1476.92: 500 / (0.774355 x 1292.31) + 750 /
// 1476.92 + 0.7 x 375 / 1476.92 = 0.499648 + 0.507813 + 0.177734 = 1.185195:
// 0.8437 -> "0,84" with 794 (the whole sum over kc f_c,0,d gave 0.6158);
// 1.35 G alone is 1.029661 / 1.38559 = 0.743 of the load against kmod
// 0.6 / 0.8 = 0.75: the whole load governs. The top storey
// carries the roof alone: G 0.45, Q 0.14; eta_fi = (0.45 + 0.5 x 0.14) /
// 0.59 = 0.88136, weighted factor (1.35 x 0.45 + 1.5 x 0.14) / 0.59 =
// 1.38559; sigma_fi = 20 x 0.88136 / 1.38559 / 0.019044 = 668.02; with the
// fire moments 0.63609 and 0.31805 t m on W_fi = 0.138^3 / 6 = 4.38012e-4:
// 1452.23 and 726.11 t/m2; 668.02 / 1300.82 + (1452.23 + 0.7 x 726.11) /
// 3000 = 0.51354 + 0.65350 = 1.16704: fire 0.857 -> "0,86" with 796.
TEST_F(FrmPilMadeTest, HandCaseResultsListingAndSavedColumn) {
  auto w = Abre();
  Formulario& f = *w;
  f("txtTramo", 3).UsuarioEscribe("20");
  f("txtTramo", 4).UsuarioEscribe("20");
  f("LePil", 12).UsuarioEscribe("3");
  f["TxtBetaX"].UsuarioEscribe("1");
  f["TxtBetaY"].UsuarioEscribe("1");
  f("TxtQ", 3).UsuarioEscribe("20");
  f("TxtQ", 1).UsuarioEscribe("1");
  f("TxtQ", 2).UsuarioEscribe("0,5");
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes1"].Text(), "0,84");
  EXPECT_EQ(f["TxtRes2"].Text(), "2,58");
  EXPECT_EQ(f["TxtRes3"].Text(), "0,86");
  ASSERT_EQ(rec->Cuenta(Tipo::Avisos), 1);
  EXPECT_EQ(rec->registros().back().avisos, (std::vector<std::string>{"#794", "#796"}));
  const std::string listado = LeeArchivo(dir / "Pilar Madera 01.lMC");
  EXPECT_NE(listado.find("#827"), std::string::npos);
  EXPECT_NE(listado.find("C24"), std::string::npos);  // "Idem gral." prints the class

  // Reopened and picked: the saved column; Calculate gives the same.
  w.reset();
  w = Abre();
  Formulario& g = *w;
  ASSERT_EQ(g["List1"].ListCount(), 1);
  g["List1"].UsuarioElige(0);
  EXPECT_EQ(g["TxtBetaX"].Text(), "1");
  EXPECT_EQ(g("TxtQ", 3).Text(), "20");
  EXPECT_EQ(g("txtTramo", 3).Text(), "20");
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(g["TxtRes3"].Text(), "0,86");
}

// A column saved before the list of burning faces stored only the exposed
// share (TxtPorcent) and no ChCarasFuego line: it opens with the
// arrangement that leaves the least section (100 four, 75 three, 50 two
// opposite, 25 one), once; saved again it keeps it. The hand column at 60
// min (20 x 20, C24 d_ef 0.055): two opposite faces leave 0.20 x 0.09, the
// fire coefficient falls from four faces' (0.09 x 0.09) never below it.
TEST_F(FrmPilMadeTest, AColumnStoredWithAShareOpensWithItsFaces) {
  const std::string titulo = "Pilar M 3";
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].FijaText(titulo);
    f("txtTramo", 3).UsuarioEscribe("20");
    f("txtTramo", 4).UsuarioEscribe("20");
    f["txtEF"].UsuarioEscribe("60");
    ASSERT_TRUE(w->Calcula());
  }
  const std::string ruta = dir / (titulo + ".~MC");
  const std::string guardado = LeeArchivo(ruta);
  ASSERT_NE(guardado.find("ChCarasFuego"), std::string::npos);
  // The file as an older window wrote it: no list, no mark, a share.
  std::string antiguo;
  for (std::size_t p = 0, q; p < guardado.size(); p = q + 2) {
    q = guardado.find("\r\n", p);
    if (q == std::string::npos) q = guardado.size();
    const std::string linea = guardado.substr(p, q - p);
    if (linea.find("CarasFuego") == std::string::npos) antiguo += linea + "\r\n";
  }
  const std::string caja = "TxtPorcent [TextBox]\t.Text\t";
  const std::size_t donde = antiguo.find(caja);
  ASSERT_NE(donde, std::string::npos);
  const std::size_t fin = antiguo.find("\r\n", donde);
  struct {
    const char* porcentaje;
    int caras;
  } casos[] = {{"100", 0}, {"75", 1}, {"50", 2}, {"25", 4}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.porcentaje);
    std::string b = antiguo;
    b.replace(donde, fin - donde, caja + c.porcentaje);
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << b;
    auto w = Abre();
    Formulario& f = *w;
    f["List1"].UsuarioElige(0);
    EXPECT_EQ(f["CmbCarasFuego"].ListIndex(), c.caras);
    EXPECT_EQ(f["ChCarasFuego"].Value(), 1);
    ASSERT_TRUE(w->Calcula());
    auto v = Abre();
    (*v)["List1"].UsuarioElige(0);
    EXPECT_EQ((*v)["CmbCarasFuego"].ListIndex(), c.caras);
  }
}

// The take-down proposes the concrete take-down's unbalanced moments for
// the same position (it proposed 0 / 0 at a centre column and "Global" read
// 2.73): top storey, centre, X spans 3.00 / 7.00, Y 5.00 / 5.00, roof q =
// 1.35 * 0.45 + 1.5 * 0.14 = 0.8175 loaded, 0.80 * 0.45 = 0.36 relieving
// (CTE DB SE table 4.1): Md1 = 0.3 * 5 * (0.8175 * 49 - 0.36 * 9)/12 =
// 4.60, Md2 = 0.3 * 5 * 25 * (0.8175 - 0.36)/12 = 1.43 t*m; the 25 x 25 C24
// column fails under them (with 4.09 alone, one q on both sides, it read
// 0.46).
TEST_F(FrmPilMadeTest, TakeDownProposesTheUnbalancedMomentsAndTheColumnFails) {
  auto w = Abre();
  Formulario& f = *w;
  f("txtTramo", 3).UsuarioEscribe("25");
  f("txtTramo", 4).UsuarioEscribe("25");
  f["CmbPlanta"].UsuarioElige(0);
  f("OpPosPil", 0).UsuarioPulsa();
  f("LePil", 0).UsuarioEscribe("3");
  f("LePil", 1).UsuarioEscribe("7");
  f("LePil", 2).UsuarioEscribe("5");
  f("LePil", 3).UsuarioEscribe("5");
  EXPECT_EQ(f("TxtQ", 1).Text(), "4,60");
  EXPECT_EQ(f("TxtQ", 2).Text(), "1,43");
  ASSERT_TRUE(w->Calcula());
  EXPECT_LT(LeeNumero(std::string_view(f["TxtRes1"].Text())), 1.0);
  ASSERT_GE(rec->Cuenta(Tipo::Avisos), 1);
  const auto& avisos = rec->registros().back().avisos;
  EXPECT_NE(std::find(avisos.begin(), avisos.end(), "#794"), avisos.end());
}

// The take-down carries the columns' own weight at the class's mean
// density: C24, 420 kg/m3. At level 1 with the column above (storeys 0 and
// 1, 6.00 m), a 40 x 40 column weighs 1.35 * 0.42 * (0.16 - 0.04) * 6 =
// 0.40824 t more than a 20 x 20 one.
TEST_F(FrmPilMadeTest, TakeDownCarriesTheColumnsOwnWeight) {
  auto w = Abre();
  Formulario& f = *w;
  const auto nd = [&f](const char* lado) {
    f("txtTramo", 3).UsuarioEscribe(lado);
    f("txtTramo", 4).UsuarioEscribe(lado);
    f["CmbPlanta"].UsuarioElige(0);
    f["CmbPlanta"].UsuarioElige(1);
    return LeeNumero(std::string_view(f("TxtQ", 3).Text()));
  };
  const double n20 = nd("20"), n40 = nd("40");
  EXPECT_NEAR(n40 - n20, 0.40824, 0.011);
  // The length typed takes the loads down again: this storey at 4.00, not
  // 3.00, adds 1.35 * 0.42 * 0.16 * 1 = 0.09072 t.
  f("LePil", 12).UsuarioEscribe("4");
  EXPECT_NEAR(LeeNumero(std::string_view(f("TxtQ", 3).Text())) - n40, 0.09072, 0.011);
}

TEST_F(FrmPilMadeTest, ValidationRefusesInOneBox) {
  struct Caso {
    int forma, posicion;
    const char* caja;
    int indice;
    const char* valor;
    bool admitido;
  };
  const Caso casos[] = {
      {0, 0, "txtTramo", 3, "10", true},      {0, 0, "txtTramo", 3, "9,9", false},
      {1, 0, "txtTramo", 0, "9,9", false},    {0, 1, "LePil", 9, "0", true},
      {0, 2, "LePil", 7, "-0,1", false},      {0, 0, "LePil", 0, "0,49", false},
      {0, 0, "TxtBetaX", -1, "", false},      {0, 0, "TxtBetaY", -1, "-1", false},
      {0, 0, "LePil", 12, "0", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.caja) + std::to_string(c.indice) + " " + c.valor);
    fs::remove(dir / "Pilar Madera 01.lMC");
    auto w = Abre();
    Formulario& f = *w;
    f["CmbForma"].UsuarioElige(c.forma);
    f("OpPosPil", c.posicion).UsuarioPulsa();
    f["TxtBetaX"].FijaText("1");
    f["TxtBetaY"].FijaText("1");
    f(c.caja, c.indice).FijaText(c.valor);
    rec->Limpia();
    EXPECT_EQ(w->Calcula(), c.admitido);
    if (!c.admitido) {
      EXPECT_EQ(UltimaCaja(), "#1273\r\n#8");
      EXPECT_FALSE(fs::exists(dir / "Pilar Madera 01.lMC"));
    }
  }
}

// The column is checked in compression: a tension N (the hand case's 20 t
// turned to -0,001) once gave a fire coefficient of -161700; it is
// refused naming its box, before anything is written. N 0 with no moment
// has nothing to resist: every box ">4" or ">10", never a figure.
TEST_F(FrmPilMadeTest, TensionIsRefusedAndNoLoadShowsNoFigure) {
  auto w = Abre();
  Formulario& f = *w;
  f["TxtBetaX"].UsuarioEscribe("1");
  f["TxtBetaY"].UsuarioEscribe("1");
  f("TxtQ", 1).UsuarioEscribe("0");
  f("TxtQ", 2).UsuarioEscribe("0");
  for (const char* n : {"-0,001", "-20"}) {
    SCOPED_TRACE(n);
    fs::remove(dir / "Pilar Madera 01.lMC");
    f("TxtQ", 3).UsuarioEscribe(n);
    rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    EXPECT_EQ(UltimaCaja(), "#1693\r#1870Axil N");
    EXPECT_FALSE(fs::exists(dir / "Pilar Madera 01.lMC"));
  }
  f("TxtQ", 3).UsuarioEscribe("0");
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes1"].Text(), ">4");
  EXPECT_EQ(f["TxtRes2"].Text(), ">10");
  EXPECT_EQ(f["TxtRes3"].Text(), ">4");
}

// The headless run recomputes a saved circular column into the very same
// listing.
TEST_F(FrmPilMadeTest, HeadlessRunRecomputesASavedColumn) {
  const std::string titulo = "Pilar M 2";
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].FijaText(titulo);
    f["CmbPlanta"].UsuarioElige(2);
    f("OpPosPil", 2).UsuarioPulsa();
    f["CmbForma"].UsuarioElige(1);
    f["CmbUso"].UsuarioElige(1);
    ASSERT_TRUE(w->Calcula());
  }
  const std::string ruta = dir / (titulo + ".lMC");
  const std::string original = LeeArchivo(ruta);
  fs::remove(ruta);
  const EjecucionElemento r = EjecutaElemento(ElementosMadera(), dir.ruta(), titulo);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(r.listado), original);
  ASSERT_NE(BuscaElemento(ElementosMadera(), "MPIL"), nullptr);
  EXPECT_EQ(BuscaElemento(ElementosMadera(), "MPIL")->modelo()->Nombre(), "frmPilMade");
}

// Every numeric box with texts a user may type, and a mechanism's 9999: a
// refusal or a result, never a run-time error nor a non-number.
TEST_F(FrmPilMadeTest, NoFailureOverEveryInput) {
  auto w = Abre();
  Formulario& f = *w;
  std::vector<Control*> cajas;
  for (const auto& c : f.Controles())
    if (c->RangoAdmitido()) cajas.push_back(c.get());
  for (Control* c : cajas) {
    const std::string antes = c->Text();
    for (const char* t : {"", "x", "0", "-1", "9999", "1e300"}) {
      SCOPED_TRACE(c->NombreCompleto() + " " + t);
      c->UsuarioEscribe(t);
      if (w->Calcula()) {
        for (const char* n : {"TxtRes1", "TxtRes2", "TxtRes3"}) {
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
