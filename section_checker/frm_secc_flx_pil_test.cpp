// The column-section window on its model: start values, the shape and
// optional-bar handlers, Calculate on the defaults and on the decided cases
// (boxes, warnings, graph, data file and listing), the refusals that write
// nothing, the stored check that comes back without a question, damaged
// stored checks, a sweep of the numeric inputs and the headless runner.
#include "section_checker/frm_secc_flx_pil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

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

class FrmSeccFlxPilTest : public prueba::VentanaTalmorPrueba<FrmSeccFlxPil> {
 protected:
  static void Barras(Formulario& f, const char* n, int i, const char* num, const char* d) {
    f(n, i).FijaProp("NumBarras", num);
    f(n, i).FijaProp("Diametro", d);
  }
};

TEST_F(FrmSeccFlxPilTest, StartValuesAndShapeHandlers) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f["txtTitulo"].Text(), "Sección Pilar Axil 01");
  EXPECT_EQ(f["CmbForma"].Text(), "Rectang.");
  EXPECT_EQ(f["CmbRecub"].Text(), "25");
  EXPECT_EQ(f["CmbHorm"].Text(), "HA-25");
  EXPECT_EQ(f["CmbAcero"].Text(), "B-500-S");
  EXPECT_EQ(f["cmbesviada"].ListIndex(), -1);
  // The loads stay kN and kN·m as designed: no unit labels to rescale them.
  EXPECT_EQ(f("TxtQ", 3).Text(), "800");
  EXPECT_EQ(f("TxtQ", 1).Text(), "175");
  EXPECT_EQ(f("TxtQ", 2).Text(), "0");
  EXPECT_EQ(f("txtTramo", 3).Text(), "30");
  EXPECT_EQ(f("UCArmPilar", 1).Prop("Diametro"), "25");
  EXPECT_TRUE(f["PctCuadr"].Visible());
  EXPECT_FALSE(f["PctCir"].Visible());
  EXPECT_FALSE(w->Grafico().valido);

  // "Circular" and back: the views swap, the values stay.
  f("txtTramo", 3).UsuarioEscribe("40");
  f["CmbForma"].UsuarioElige(1);
  EXPECT_FALSE(f["PctCuadr"].Visible());
  EXPECT_TRUE(f["PctCir"].Visible());
  EXPECT_EQ(f("UCArmPilar", 0).Prop("NumBarras"), "6");
  f["CmbForma"].UsuarioElige(0);
  EXPECT_TRUE(f["PctCuadr"].Visible());
  EXPECT_EQ(f("txtTramo", 3).Text(), "40");

  // The optional rows show their picker and brace while ticked.
  for (int i : {3, 4}) {
    EXPECT_FALSE(f("UCArmPilar", i).Visible());
    f("ChPil", i).UsuarioPulsa();
    EXPECT_TRUE(f("UCArmPilar", i).Visible());
    EXPECT_TRUE(f("Pctllave", i).Visible());
    f("ChPil", i).UsuarioPulsa();
    EXPECT_FALSE(f("UCArmPilar", i).Visible());
    EXPECT_FALSE(f("Pctllave", i).Visible());
  }
}

// The defaults by hand (calc_secc_flx_pil_test.cpp): M = 17.5 + 0.9·1.6 =
// 18.94 (ν' 0.533, past the peak: β 0.9), γ 0.708 by strain compatibility
// (the faces' 2Ø25 at 40000 t/m2, 39.27 t each) -> "0,71", axial (150 + 78.54)/80 = 2.857, ties Ø8 ≥ 25/4 and
// 15 ≤ 15·2.5 cm: met;
// only Msg(39).
TEST_F(FrmSeccFlxPilTest, CalculateTheDefaultsInACommaLocale) {
  SepDecimal = ",";
  auto w = Abre();
  Formulario& f = *w;
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(f["TxtRes1"].Text(), "0,71");
  EXPECT_EQ(f["txtRes2"].Text(), "2,86");
  EXPECT_EQ(f["TxtRes3"].Text(), "#294#");
  // Only the failing figure is red (0x00BBGGRR); the passing ones black.
  EXPECT_EQ(f["TxtRes1"].ForeColor(), 0x0000FFu);
  EXPECT_EQ(f["txtRes2"].ForeColor(), 0u);
  EXPECT_EQ(f["TxtRes3"].ForeColor(), 0u);
  EXPECT_EQ(Avisos(), (std::vector<std::string>{"#39#"}));
  EXPECT_EQ(Ficheros(), (std::vector<std::string>{"Sección Pilar Axil 01.lSP.rtf",
                                                  "Sección Pilar Axil 01.~SP"}));
  EXPECT_EQ(f["List1"].Text(), "Sección Pilar Axil 01");
  EXPECT_NE(f["RichTextBox1"].Text().find("#424#"), std::string::npos);
  // The graph: 12 rows, the marker at ν = 80/150, μ = 18.94/(1666.67·0.3·0.09)
  // = 0.42089: X = 0.53333/1.8·8190 + 300 = 2727, Y = 3710 − 0.42089/0.6·3510 = 1248.
  ASSERT_TRUE(w->Grafico().valido);
  EXPECT_EQ(w->Grafico().ny, 12);
  EXPECT_TRUE(f("shpNudo", 0).Visible());
  EXPECT_NEAR(f("shpNudo", 0).Left(), 2727, 1);
  EXPECT_NEAR(f("shpNudo", 0).Top(), 1248, 1);
  EXPECT_TRUE(f("LGraf", 11 * 180).Visible());  // the red curve
  // The axes with the work's separator and a zero before it (once " .6").
  EXPECT_EQ(f("LOrd", 12).Caption(), "0,6");
}

// A technical work reads the loads in t and m·t (1 t = 10 kN), and the
// captions beside them say so; its defaults are the column worked above
// in SI (N 800 kN = 80 t, Mmáx 175 m·kN = 17.5 m·t, Mmín 0): the same
// 0.71 and the graph's marker at ν = 80/150, X = 0.53333/1.8·8190 + 300
// = 2727, Y = 1248.
TEST_F(FrmSeccFlxPilTest, TheLoadCaptionsFollowTheUnitsTheLoadsAreReadIn) {
  struct Caso {
    int sistema;
    const char *fuerza, *momento, *N, *Mmax;
  };
  const Caso casos[] = {{0, "kN", "m\xC2\xB7kN", "800", "175"},
                        {1, "t", "m\xC2\xB7t", "80", "17.5"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sistema);
    SistemaUnidades = c.sistema;
    std::filesystem::remove_all(Calculos());
    std::filesystem::create_directories(Calculos());
    auto w = Abre();
    Formulario& f = *w;
    const auto unidad = [&f](int i) -> std::string {
      for (const char* n : {"lbST", "lbSI"})
        if (const Control* u = f.Busca(n, i); u && u->Visible()) return u->Caption();
      return "";
    };
    EXPECT_EQ(unidad(3), c.fuerza);
    EXPECT_EQ(unidad(1), c.momento);
    EXPECT_EQ(unidad(2), c.momento);
    EXPECT_EQ(f("TxtQ", 3).Text(), c.N);
    EXPECT_EQ(f("TxtQ", 1).Text(), c.Mmax);
    EXPECT_EQ(f("TxtQ", 2).Text(), "0");
    f["CmdCalcular"].UsuarioPulsa();
    EXPECT_EQ(f["TxtRes1"].Text(), "0.71");
    ASSERT_TRUE(w->Grafico().valido);
    EXPECT_NEAR(f("shpNudo", 0).Left(), 2727, 1);
    EXPECT_NEAR(f("shpNudo", 0).Top(), 1248, 1);
  }
}

// The graph's marker is the governing reduction's (calc_secc_flx_pil_test
// AccidentalEccentricityOfTheThinSideWithTheDeepMomentKept): 25 x 50, N 220
// t, M1 10 t·m, the pair (10, 4.4) rated onto b, β 0.9 past the peak, M =
// 4.4 + 0.9·10·0.25/0.5 = 8.9 (0.872 by strain compatibility; onto h, M
// 17.92, 0.908): ν = 220/208.33 = 1.056, μ = 8.9/(1666.67·0.50·0.25²) =
// 0.17088 (taken over h it would read 0.08544): X = 1.056/1.8·8190 + 300 =
// 5105, Y = 3710 − 0.17088/0.6·3510 = 2710.
TEST_F(FrmSeccFlxPilTest, MarkerOfTheGoverningReduction) {
  auto w = Abre();
  Formulario& f = *w;
  f("txtTramo", 3).UsuarioEscribe("25");
  f("txtTramo", 4).UsuarioEscribe("50");
  f("TxtQ", 3).UsuarioEscribe("2200");
  f("TxtQ", 1).UsuarioEscribe("100");
  f("TxtQ", 2).UsuarioEscribe("0");
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(f["TxtRes1"].Text(), "0.87");  // 0.872 by strain compatibility
  ASSERT_TRUE(w->Grafico().valido);
  EXPECT_NEAR(f("shpNudo", 0).Left(), 5105, 2);
  EXPECT_NEAR(f("shpNudo", 0).Top(), 2710, 2);
}

TEST_F(FrmSeccFlxPilTest, DecidedCases) {
  struct Caso {
    const char* que;
    std::function<void(Formulario&)> prepara;
    const char* global;
    const char* axil;
    std::vector<std::string> avisos;
    int esviada;
  };
  const Caso casos[] = {
      // N 2 t, M1 5, M2 5 t·m: ν′ = 2/150 = 0.0133 < 0.05 → β 0.6 (first
      // entry), M = 5 + 0.6·5·(0.30/0.30) = 8 t·m. γ 1.09: μ = 8.72/45 =
      // 0.19378, ν 0.01453, f 1: (0.19378 − 0.55·0.01453·0.98547)/0.34833 =
      // 0.5337 ≤ 0.5367; γ 1.10: (0.19556 − 0.00795)/0.34833 = 0.5386 > 0.5367
      // (those simplified steps at 41000, ω_a 0.5367). By strain compatibility
      // (calc_secc_flx_pil_test.cpp, 40000 t/m2) 1.117.
      // Axial (150 + 78.54)/2 = 114 → ">10".
      {"light load with a second moment",
       [](Formulario& f) {
         f("TxtQ", 3).UsuarioEscribe("20");
         f("TxtQ", 1).UsuarioEscribe("50");
         f("TxtQ", 2).UsuarioEscribe("50");
       },
       "1.12", ">10", {}, 0},
      // N −10 t, M1 5 t·m: ν < 0, ω_n = μ/δ′ − ν. γ 1.40: μ = 7/45 = 0.15556,
      // ν = −0.09333: 0.15556/0.34833 + 0.09333 = 0.5399 > 0.5367; γ 1.39:
      // 0.15444/0.34833 + 0.09267 = 0.5360 ≤ 0.5367 (the simplified steps at
      // 41000; by strain compatibility at 40000 1.437). Axial, the steel alone:
      // 2·39.270/10 = 7.854.
      {"axial tension",
       [](Formulario& f) {
         f("TxtQ", 3).UsuarioEscribe("-100");
         f("TxtQ", 1).UsuarioEscribe("50");
       },
       "1.44", "7.85", {}, -1},
      // D 30 with 12 Ø32 under 300 t and 1 t·m, raised to 300·0.02 = 6 t·m.
      // Us = 12·π·0.016²·40000 = 386.0 t > Ac·fcd = 117.81 t → Msg(415).
      // Strain compatibility (calc_secc_flx_pil_test.cpp): 1.33, within the
      // squash load 503.8 t (the table had no row beyond ν 1.8: 0.75).
      // Axial (117.81 + 386.0)/300 = 1.68.
      {"circle beyond the table",
       [](Formulario& f) {
         f["CmbForma"].UsuarioElige(1);
         Barras(f, "UCArmPilar", 0, "12", "32");
         f("TxtQ", 3).UsuarioEscribe("3000");
         f("TxtQ", 1).UsuarioEscribe("10");
       },
       "1.33", "1.68", {"#415#"}, -1},
      // A strong section: 4 Ø40 per face at 60 x 60, N 80 t, M 17.5 t·m:
      // Uc 600 t, K 360, ω_a = 2·206.08/600 = 0.687, δ′ = 0.5 − 0.053/0.6 =
      // 0.41167 (both faces alike); at γ 4: μ 0.1944, ν 0.5333, f 0.93:
      // (0.1944 − 0.55·0.5333·0.4667)/(0.93·0.41167) = 0.150 < 0.687 → ">4",
      // no Msg(39); axial (600 + 824.3)/80 = 17.8 → ">10". Ties Ø8 < 40/4:
      // Msg(417). No side bars: the corner bars of a side face stand 60 −
      // 2·5.3 = 49.4 cm apart, above 30 cm (EHE 42.3.1): Msg(1359).
      {"strong section",
       [](Formulario& f) {
         f("txtTramo", 3).UsuarioEscribe("60");
         f("txtTramo", 4).UsuarioEscribe("60");
         Barras(f, "UCArmPilar", 1, "4", "40");
         Barras(f, "UCArmPilar", 2, "4", "40");
       },
       ">4", ">10", {"#417#", "#1359# 30 cm (EHE)"}, -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Vacia();
    ui_->Limpia();
    auto w = Abre();
    Formulario& f = *w;
    c.prepara(f);
    f["CmdCalcular"].UsuarioPulsa();
    EXPECT_EQ(f["TxtRes1"].Text(), c.global);
    EXPECT_EQ(f["txtRes2"].Text(), c.axil);
    std::vector<std::string> esperados = c.avisos;
    std::vector<std::string> vistos = Avisos();
    EXPECT_EQ(vistos, esperados);
    EXPECT_EQ(f["cmbesviada"].ListIndex(), c.esviada);
    EXPECT_TRUE(w->Grafico().valido);
    EXPECT_EQ(Ficheros().size(), 2u);
  }
}

TEST_F(FrmSeccFlxPilTest, RefusalsWriteNothing) {
  struct Caso {
    const char* que;
    void (*prepara)(Formulario&);
    std::string mensaje;
  };
  const Caso casos[] = {
      {"cover NO", [](Formulario& f) { f["CmbRecub"].UsuarioElige(9); }, "#1871#"},
      {"width 0", [](Formulario& f) { f("txtTramo", 3).UsuarioEscribe("0"); }, "#1989#"},
      {"diameter 0",
       [](Formulario& f) {
         f["CmbForma"].UsuarioElige(1);
         f("txtTramo", 0).UsuarioEscribe("0");
       },
       "#1989#"},
      // Recub 0.0455 m: 2·0.0455 = 0.091 ≥ h 0.09.
      {"cover reaches half the depth", [](Formulario& f) { f("txtTramo", 4).UsuarioEscribe("9"); },
       "#1990#"},
      // Recub 0.039 m over D 0.09 m = 0.43 ≥ 0.40.
      {"cover reaches 40 % of the diameter",
       [](Formulario& f) {
         f["CmbForma"].UsuarioElige(1);
         f("txtTramo", 0).UsuarioEscribe("9");
       },
       "#1991#"},
      // Ties with no spacing: refused naming the picker, as the main program's columns refuse them.
      {"tie spacing 0", [](Formulario& f) { f["UCCercos"].FijaProp("Separacion", "0"); },
       "#1595#UCCercos"},
      {"circle under tension",
       [](Formulario& f) {
         f["CmbForma"].UsuarioElige(1);
         f("TxtQ", 3).UsuarioEscribe("-10");
       },
       "#1993#"},
      {"load beyond its range", [](Formulario& f) { f("TxtQ", 3).UsuarioEscribe("1e9"); }, "#1940#"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ui_->Limpia();
    auto w = Abre();
    c.prepara(*w);
    (*w)["CmdCalcular"].UsuarioPulsa();
    EXPECT_TRUE(Ficheros().empty());
    EXPECT_EQ((*w)["TxtRes1"].Text(), "");
    ASSERT_EQ(ui_->Cuenta(Tipo::MsgBox), 1);
    EXPECT_EQ(ui_->registros()[0].texto.rfind(c.mensaje, 0), 0u);
  }
}

// A tie picker of 0 ties: the compressed bars are held by nothing (EHE art. 42.3.1), so the ties
// fail ("No cumple", the main program's Msg 1596) whatever the spacing the picker keeps; a spacing
// of 0 left in it is no refusal then.
TEST_F(FrmSeccFlxPilTest, NoTiesFailTheTies) {
  auto w = Abre();
  Formulario& f = *w;
  f["UCCercos"].FijaProp("NumBarras", "0");
  f["UCCercos"].FijaProp("Separacion", "0");
  f["CmdCalcular"].UsuarioPulsa();
  EXPECT_EQ(f["TxtRes3"].Text(), "#27#");
  EXPECT_EQ(f["TxtRes3"].ForeColor(), 0x0000FFu);
  // The defaults' own load-factor warning first, then the ties'.
  EXPECT_EQ(Avisos(), (std::vector<std::string>{"#39#", "#1596#"}));
  EXPECT_NE(f["RichTextBox1"].Text().find("#1596#"), std::string::npos);
}

TEST_F(FrmSeccFlxPilTest, NoToTheOverwriteQuestionChangesNothing) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmdCalcular"].UsuarioPulsa();
  const std::string listado = Lee(Calculos() + "/Sección Pilar Axil 01.lSP.rtf");
  const std::string datos = Lee(Calculos() + "/Sección Pilar Axil 01.~SP");
  f("TxtQ", 1).UsuarioEscribe("10");
  ui_->Limpia();
  ui_->Responde(Boton::No);
  f["CmdCalcular"].UsuarioPulsa();
  ASSERT_EQ(ui_->Cuenta(Tipo::MsgBox), 1);
  EXPECT_EQ(ui_->registros()[0].texto.rfind("#10#", 0), 0u);
  EXPECT_EQ(f["TxtRes1"].Text(), "0.71");
  EXPECT_EQ(Lee(Calculos() + "/Sección Pilar Axil 01.lSP.rtf"), listado);
  EXPECT_EQ(Lee(Calculos() + "/Sección Pilar Axil 01.~SP"), datos);
}

TEST_F(FrmSeccFlxPilTest, StoredCircleComesBackWithItsGraphAndRecomputesHeadless) {
  {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbForma"].UsuarioElige(1);
    f("ChPil", 3).UsuarioPulsa();
    f["CmdCalcular"].UsuarioPulsa();
    // The default circle: γ 0.244, axial (117.81 + 27.14)/80 = 1.812 (calc_secc_flx_pil_test.cpp).
    EXPECT_EQ(f["TxtRes1"].Text(), "0.24");
    EXPECT_EQ(f["txtRes2"].Text(), "1.81");
  }
  auto w = Abre();
  Formulario& f = *w;
  ui_->Limpia();
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(ui_->Cuenta(Tipo::MsgBox), 0);
  EXPECT_EQ(f["CmbForma"].ListIndex(), 1);
  EXPECT_TRUE(f["PctCir"].Visible());
  EXPECT_FALSE(f["PctCuadr"].Visible());
  EXPECT_TRUE(f("UCArmPilar", 3).Visible());
  ASSERT_TRUE(w->Grafico().valido);
  EXPECT_EQ(w->Grafico().ny, 8);
  EXPECT_EQ(f("LOrd", 8).Caption(), "0.4");
  EXPECT_FALSE(f("LOrd", 9).Visible());
  EXPECT_NE(f["RichTextBox1"].Text().find("#436#"), std::string::npos);

  const std::string ruta = Calculos() + "/Sección Pilar Axil 01.lSP.rtf";
  const std::string antes = Lee(ruta);
  const EjecucionElemento r = EjecutaElemento(ElementosTalmor(), Calculos(), "Sección Pilar Axil 01");
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(Lee(ruta), antes);
}

// A stored check with a diameter of 0, a tie spacing that is no number, an
// index beyond cmbesviada or a damaged bar count: no error window on
// loading, an empty graph for what cannot be drawn, and at CALCULAR a
// refusal that writes nothing (or the check on the value kept).
// The headless runner (zel_ejecuta_elemento beside the executables) on the
// test's work folder and message file; its exit status.
int EjecutaRunner(const std::string& programa, std::vector<std::string> args) {
  const char* dir = std::getenv("ZEL_PROGRAM_DIR");
  const fs::path bin = dir ? fs::path(dir) : fs::read_symlink("/proc/self/exe").parent_path() / "../bin";
  const std::string exe = (bin / "zel_ejecuta_elemento").string();
  args.insert(args.begin(), exe);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("ZEL_PROGRAM_DIR", programa.c_str(), 1);
    setenv("LC_ALL", "C", 1);
    const int nulo = open("/dev/null", O_WRONLY);
    dup2(nulo, 1);
    dup2(nulo, 2);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  int estado = 0;
  waitpid(pid, &estado, 0);
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// An EHE-98 check recomputed headless with "--ehe 1998" gives the window's
// own listing byte for byte; without the option (EHE-08, the main window's
// default) the same check gives the default's 0.71. EHE-98 on the defaults
// (M 18.94, β 0.9 at ν' 0.533), CoefFcd 0.85: by strain compatibility, the
// parabola-rectangle at 0.85·1666.67 and the faces' 2Ø25 at 40000 t/m2
// (39.27 t each), an independent integration gives 0.6748 -> 0.67 (0.681
// at the falling row's M 18.78).
TEST_F(FrmSeccFlxPilTest, RunnerTakesTheEditionOfTheMainWindow) {
  EHE = 1998;
  {
    auto w = Abre();
    (*w)["CmdCalcular"].UsuarioPulsa();
    EXPECT_EQ((*w)["TxtRes1"].Text(), "0.67");
  }
  const std::string titulo = "Sección Pilar Axil 01";
  const std::string listado = Calculos() + "/" + titulo + ".lSP.rtf";
  const std::string ventana = Lee(listado);
  ASSERT_NE(ventana.find("0.67"), std::string::npos);
  const std::string programa = tmp_ / "suite";
  EXPECT_EQ(EjecutaRunner(programa, {"--talmor", "--ehe", "1998", Calculos(), titulo}), 0);
  EXPECT_EQ(Lee(listado), ventana);
  EXPECT_EQ(EjecutaRunner(programa, {"--talmor", Calculos(), titulo}), 0);
  EXPECT_NE(Lee(listado).find("0.71"), std::string::npos);
  EXPECT_EQ(EjecutaRunner(programa, {"--talmor", "--ehe", "1999", Calculos(), titulo}), 2);
  EXPECT_EQ(EjecutaRunner(programa, {"--talmor", "--ehe"}), 2);
}

TEST_F(FrmSeccFlxPilTest, DamagedStoredChecks) {
  {
    auto w = Abre();
    (*w)["txtTitulo"].UsuarioEscribe("D");
    (*w)["CmbForma"].UsuarioElige(1);
    (*w)["CmdCalcular"].UsuarioPulsa();
  }
  const std::string ruta = Calculos() + "/D.~SP";
  const std::string bueno = Lee(ruta);
  struct Caso {
    std::string de, a;
    bool grafico, avisa;  // avisa: the loader's warning
    std::string rechazo;  // empty: calculated
  };
  const Caso casos[] = {
      {"txtTramo(0) [TextBox]\t.Text\t30", "txtTramo(0) [TextBox]\t.Text\t0", false, false,
       "#1989#"},
      {"UcCercos2 [UCNumDiamSep]\t.NumBarras\t1\r\n\t.Diametro\t8\r\n\t.Separacion\t15",
       "UcCercos2 [UCNumDiamSep]\t.NumBarras\t1\r\n\t.Diametro\t8\r\n\t.Separacion\tx", false,
       true, "#1906#"},
      // The check writes the biaxial row: a damaged one is no input and is
      // never refused (the loader tells of it).
      {"cmbesviada [ComboBox]\t.ListIndex\t-1", "cmbesviada [ComboBox]\t.ListIndex\t42", true,
       true, ""},
      {"\t.NumBarras\t6", "\t.NumBarras\tseis", false, true, "#1906#"},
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
    // Only the loader speaks, of what it skipped (the index beyond the
    // list, a picker value that is no number); the graph itself asks and
    // tells nothing.
    if (c.avisa) {
      EXPECT_GE(ui_->Cuenta(Tipo::MsgBox), 1);
      for (const auto& r : ui_->registros())
        if (r.tipo == Tipo::MsgBox) {
          EXPECT_EQ(r.texto.rfind("#1700#", 0), 0u);
        }
    } else {
      EXPECT_EQ(ui_->Cuenta(Tipo::MsgBox), 0);
    }
    EXPECT_EQ(w->Grafico().valido, c.grafico);
    EXPECT_EQ(f("shpNudo", 0).Visible(), c.grafico);
    ui_->Limpia();
    const bool hecho = w->Calcula();
    EXPECT_EQ(hecho, c.rechazo.empty());
    if (hecho) continue;
    ASSERT_EQ(ui_->Cuenta(Tipo::MsgBox), 1);
    EXPECT_EQ(ui_->registros()[0].texto.rfind(c.rechazo, 0), 0u);
    EXPECT_EQ(Lee(ruta), t);
    EXPECT_FALSE(fs::exists(Calculos() + "/D.lSP.rtf"));
  }
}

// Zeros, negatives, extremes and non-numbers in every numeric box and
// picker value, for both shapes: a refusal (nothing written) or results that
// read as numbers (or ">4", ">10"), a graph without non-finite coordinates,
// and no error window.
TEST_F(FrmSeccFlxPilTest, SweepOfEveryNumericInput) {
  const char* valores[] = {"0", "-1", "0.001", "1e5", "1e300", "x"};
  auto w0 = Abre();
  std::vector<EntradaBarrido> entradas = CajasNumericas(*w0);
  ASSERT_GE(entradas.size(), 6u);
  for (int i : {0, 1, 2, 3, 4})
    for (const char* prop : {"NumBarras", "Diametro"})
      entradas.push_back([i, prop](Formulario& f, const char* v) {
        if (i >= 3) f("ChPil", i).UsuarioPulsa();
        f("UCArmPilar", i).FijaProp(prop, v);
      });
  for (const char* n : {"UCCercos", "UcCercos2"})
    for (const char* prop : {"Diametro", "Separacion"})
      entradas.push_back([n, prop](Formulario& f, const char* v) { f[n].FijaProp(prop, v); });
  for (bool circular : {false, true}) {
    for (std::size_t k = 0; k < entradas.size(); ++k) {
      for (const char* v : valores) {
        SCOPED_TRACE(std::string(circular ? "circle" : "rectangle") + " input " +
                     std::to_string(k) + " = " + v);
        auto f = Abre();
        if (circular) (*f)["CmbForma"].UsuarioElige(1);
        entradas[k](*f, v);
        ui_->Limpia();
        const bool hecho = f->Calcula();
        EXPECT_EQ(ui_->Cuenta(Tipo::Error), 0);
        if (!hecho) {
          EXPECT_TRUE(Ficheros().empty());
          continue;
        }
        for (const char* r : {"TxtRes1", "txtRes2"}) {
          const std::string t = (*f)[r].Text();
          const auto x = LeeNumeroSiCabe(t);
          EXPECT_TRUE(t == ">4" || t == ">10" || (x && std::isfinite(*x))) << r << " " << t;
        }
        for (const auto& curva : f->Grafico().curvas)
          for (const SegmentoGrafico& s : curva)
            EXPECT_TRUE(std::isfinite(s.x1 + s.y1 + s.x2 + s.y2));
        Vacia();
      }
    }
  }
}

}  // namespace
}  // namespace zv
