// The settlement window on the model: presets, the rock modulus, the
// oedometer frame, the strata drawing with this window's controls, the
// refusals before anything is written, the worked footings through the
// window in both unit systems, a saved element coming back as stored, the
// headless run, a foreign file and a sweep of every box.
#include "foundations/frm_asientos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/numeros.h"
#include "core/ventana_elemento.h"
#include "foundations/elementos_cimentacion.h"
#include "listing/linea_rtf.h"
#include "tests/support/barrido_cajas.h"
#include "tests/support/caja_no_leida.h"
#include "tests/support/obra_prueba.h"

namespace zv::asiento {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

class AsientoFrmTest : public ::testing::Test {
 protected:
  void SetUp() override { IniciaRtf(1); }
  void TearDown() override { EXPECT_EQ(obra.rec->Cuenta(Tipo::Error), 0); }
  static std::unique_ptr<FrmAsientos> Abre() {
    auto w = std::make_unique<FrmAsientos>();
    w->Abre();
    return w;
  }
  std::string Listado(const std::string& titulo = "Asiento Zapata 01") {
    return (fs::path(obra.dir.ruta()) / (titulo + ".lZ1")).string();
  }

  prueba::ObraDePrueba obra{{.sep_decimal = ",", .mensajes_marcados = true}};
};

TEST(AsientoTipos, TheSoilPresetTable) {
  struct Fila {
    const char* nombre;
    int metodo;
    double E, nu, gamma;
    bool spt, roca;
  };
  const Fila esperado[kTiposSueloAsiento] = {
      {"Granular grueso", 0, 500000, 0.3, 21, false, false},
      {"Granular fino", 1, 50000, 0.3, 19, true, false},
      {"Arcilla preconsolidada", 0, 100000, 0.15, 19, false, false},
      {"Arcilla normalmente consolidada", 2, 40000, 0.3, 18, false, false},
      {"Roca", 0, 295187, 0.3, 27, false, true},
  };
  for (int i = 0; i < kTiposSueloAsiento; ++i) {
    const TipoSueloAsiento& t = TiposSueloAsiento()[static_cast<size_t>(i)];
    const Fila& e = esperado[i];
    EXPECT_STREQ(t.nombre, e.nombre);
    EXPECT_EQ(t.metodo, e.metodo) << i;
    EXPECT_EQ(t.E, e.E) << i;
    EXPECT_EQ(t.nu, e.nu) << i;
    EXPECT_EQ(t.gamma, e.gamma) << i;
    EXPECT_EQ(t.spt, e.spt) << i;
    EXPECT_EQ(t.roca, e.roca) << i;
  }
}

TEST_F(AsientoFrmTest, OpensWithItsDefaultsAndOneStratumDrawn) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f.Caption(), "Asientos");
  EXPECT_EQ(w->Codigo(), "TASI");
  EXPECT_EQ(f["txtTitulo"].Text(), "Asiento Zapata 01");
  EXPECT_EQ(f["TxtZapA"].Text(), "2");
  EXPECT_EQ(f["TxtZapB"].Text(), "3");
  EXPECT_EQ(f["txtDz"].Text(), "0,80");
  EXPECT_EQ(f("TxtQ", 0).Text(), "120");
  EXPECT_EQ(f("lbST", 0).Caption(), "t.");
  EXPECT_EQ(f["CmbEstratos"].List(0), " 1");
  EXPECT_EQ(f["CmbEstratos"].Tag(), "nolngpack");
  EXPECT_EQ(f["CmbEstratos"].ListIndex(), 0);
  EXPECT_EQ(f["cmbSuelo"].ListCount(), 5);
  EXPECT_EQ(f["CmbMetodo"].ListCount(), 3);
  EXPECT_EQ(f["CmbApoyo"].ListCount(), 2);
  // The coarse preset ran at opening in every row; the firm row keeps SPT 40.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(f("txtMY", i).Text(), "500000");
    EXPECT_EQ(f("txtPoisson", i).Text(), "0,3");
    EXPECT_EQ(f("txtDens", i).Text(), "21");
  }
  EXPECT_EQ(f("txtSPT", 5).Text(), "40");
  const char* espesores[] = {"4", "3", "3", "3", "3", ""};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(f("txtEspesor", i).Text(), espesores[i]);
  EXPECT_EQ(f["TxtProfFirme"].Text(), "4");
  EXPECT_EQ(f["TxtNF"].Text(), "8");
  EXPECT_EQ(f["txtRMR"].Text(), "35");
  EXPECT_EQ(f["txtQu"].Text(), "20000");
  for (int i = 1; i < 5; ++i)
    for (const char* n : {"lblSuelo", "txtEspesor", "txtMY", "txtPoisson", "txtDens", "txtSPT", "UCBedo", "LineE"})
      EXPECT_FALSE(f(n, i).Visible()) << n << i;
  EXPECT_FALSE(f("txtSPT", 0).Visible());
  EXPECT_TRUE(f("txtMY", 0).Visible());
  EXPECT_FALSE(f("txtPoisson", 5).Visible());  // firm layer "Roca"
  EXPECT_FALSE(f("txtDens", 5).Visible());
  EXPECT_TRUE(f("txtMY", 5).Visible());
  for (const char* n : {"UCframeRoca", "UCFedo", "TxtNF", "ShNF", "RichTextBox1"}) EXPECT_FALSE(f[n].Visible()) << n;
  EXPECT_EQ(f["Label5"].Caption(), "MODULO EN DESARROLLO");
  EXPECT_EQ(obra.rec->registros().size(), 0u);
  {
    prueba::Restaura<std::int16_t> si(SistemaUnidades, 0);
    auto s = Abre();
    EXPECT_EQ((*s)("TxtQ", 0).Text(), "1200");
    EXPECT_TRUE((*s)("lbSI", 0).Visible());
    EXPECT_EQ((*s)("lbSI", 0).Caption(), "kN");
  }
}

TEST_F(AsientoFrmTest, RockResetsToOneStratumAndHidesTheOtherRows) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmbEstratos"].UsuarioElige(2);
  EXPECT_EQ(f["TxtProfFirme"].Text(), "10");
  EXPECT_TRUE(f("txtMY", 2).Visible());
  f["cmbSuelo"].UsuarioElige(4);
  EXPECT_EQ(f["CmbEstratos"].ListIndex(), 0);
  EXPECT_EQ(f["CmbMetodo"].ListIndex(), 0);
  EXPECT_TRUE(f["UCframeRoca"].Visible());
  for (int i = 1; i < 5; ++i)
    for (const char* n : {"lblSuelo", "txtEspesor", "txtMY", "txtPoisson", "txtDens", "txtSPT"})
      EXPECT_FALSE(f(n, i).Visible()) << n << i;
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(f("txtMY", i).Text(), "295187");
    EXPECT_EQ(f("txtPoisson", i).Text(), "0,3");
    EXPECT_EQ(f("txtDens", i).Text(), "27");
  }
  EXPECT_EQ(f["TxtProfFirme"].Text(), "4");
}

TEST_F(AsientoFrmTest, FineGranularSelectsBurlandBurbridgeAndShowsTheBlowCounts) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmbEstratos"].UsuarioElige(1);
  f["cmbSuelo"].UsuarioElige(1);
  EXPECT_EQ(f["CmbMetodo"].ListIndex(), 1);
  EXPECT_FALSE(f["UCframeRoca"].Visible());
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(f("txtSPT", i).Visible()) << i;
    for (const char* n : {"txtMY", "txtPoisson", "txtDens"}) EXPECT_FALSE(f(n, i).Visible()) << n << i;
  }
  EXPECT_FALSE(f("txtSPT", 2).Visible());
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(f("txtMY", i).Text(), "50000");
    EXPECT_EQ(f("txtPoisson", i).Text(), "0,3");
    EXPECT_EQ(f("txtDens", i).Text(), "19");
  }
  // A third stratum shows its blow count only.
  f["CmbEstratos"].UsuarioElige(2);
  EXPECT_TRUE(f("txtSPT", 2).Visible());
  EXPECT_FALSE(f("txtMY", 2).Visible());
}

TEST_F(AsientoFrmTest, RockModulusOnLeavingEitherBox) {
  auto w = Abre();
  Formulario& f = *w;
  f["cmbSuelo"].UsuarioElige(4);
  struct Caso {
    const char* caja;
    const char* valor;
    const char* E;
  };
  // 10^0.625 = 4.2169650 x √(qu/100000): 20000, 0.4472136: 1885884; 500,
  // 0.0707107: 298184; 150000, α 1.0: 4216965; 75000, 0.8660254: 3651999.
  const Caso casos[] = {{"txtRMR", "35", "1885884"}, {"txtQu", "500", "298184"},
                        {"txtQu", "150000", "4216965"}, {"txtQu", "75000", "3651999"},
                        {"txtQu", "abc", "3651999"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    f[c.caja].UsuarioEscribe(c.valor);
    f[c.caja].Dispara(Evento::LostFocus);
    EXPECT_EQ(f("txtMY", 0).Text(), c.E);
    EXPECT_EQ(f("txtMY", 1).Text(), "295187");
  }
  // An unreadable result leaves the box.
  f["txtRMR"].UsuarioEscribe("1e30");
  f["txtRMR"].Dispara(Evento::LostFocus);
  EXPECT_EQ(f("txtMY", 0).Text(), "3651999");
}

TEST_F(AsientoFrmTest, OedometerFrameFirmLayerAndWaterTable) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmbEstratos"].UsuarioElige(1);
  f["cmbSuelo"].UsuarioElige(kArcillaNormal);
  EXPECT_EQ(f["CmbMetodo"].ListIndex(), 2);
  EXPECT_TRUE(f("UCBedo", 0).Visible());
  EXPECT_TRUE(f("UCBedo", 1).Visible());
  EXPECT_FALSE(f("UCBedo", 2).Visible());
  f["CmbEstratos"].UsuarioElige(2);
  EXPECT_TRUE(f("UCBedo", 2).Visible());
  for (int i : {0, 2}) {
    f("UCBedo", i).UsuarioPulsa();
    EXPECT_TRUE(f["UCFedo"].Visible());
    f["cmdAceptar"].UsuarioPulsa();
    EXPECT_FALSE(f["UCFedo"].Visible());
  }
  f["cmbSuelo"].UsuarioElige(kGranularGrueso);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(f("UCBedo", i).Visible());
  f["CmbApoyo"].UsuarioElige(1);
  EXPECT_TRUE(f("txtPoisson", 5).Visible());
  EXPECT_TRUE(f("txtDens", 5).Visible());
  f["CmbApoyo"].UsuarioElige(0);
  EXPECT_FALSE(f("txtDens", 5).Visible());
  // Water at 8 m in 10 m of strata: the band is a fifth of the column.
  f["ChNF"].UsuarioPulsa();
  EXPECT_TRUE(f["ShNF"].Visible());
  EXPECT_TRUE(f["TxtNF"].Visible());
  const int y0 = f("LineE", 0).Top(), y5 = f("LineE", 5).Top();
  EXPECT_EQ(f["ShNF"].Height(), static_cast<int>(std::lround((y5 - y0 + 1) * 0.2)));
  EXPECT_EQ(f["ShNF"].Top() + f["ShNF"].Height(), y5);
  EXPECT_EQ(f("LineE", 1).Top(), static_cast<int>(std::lround(y0 + (y5 - y0 + 1) * 0.4)));
}

TEST_F(AsientoFrmTest, TheMethodFollowsTheSoilType) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_FALSE(f["CmbMetodo"].Enabled());
  for (int tipo : {kGranularFino, kArcillaPreconsolidada, kArcillaNormal, kRoca, kGranularGrueso}) {
    f["cmbSuelo"].UsuarioElige(tipo);
    EXPECT_EQ(f["CmbMetodo"].ListIndex(), TiposSueloAsiento()[static_cast<size_t>(tipo)].metodo) << tipo;
  }
  // Coarse soil on three strata keeps E, nu and the unit weights the
  // elastic search reads, and its listing names the elastic method.
  f["CmbEstratos"].UsuarioElige(2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(f("txtDens", i).Visible()) << i;
    EXPECT_FALSE(f("txtSPT", i).Visible()) << i;
  }
  ASSERT_TRUE(w->Calcula());
  const std::string listado = LeeArchivo(Listado());
  EXPECT_NE(listado.find("#1195\\tab M\\'e9todo el\\'e1stico"), std::string::npos);
  // The load line says what the load is: N, with no footing weight added.
  EXPECT_NE(listado.find("#1591\\tab 120,00 t."), std::string::npos);
  EXPECT_EQ(listado.find("#519"), std::string::npos);
  // A file that holds another method for its type reloads with the type's.
  const std::string datos = (fs::path(obra.dir.ruta()) / "Asiento Zapata 01.~Z1").string();
  std::string texto = LeeArchivo(datos);
  const auto p = texto.find("CmbMetodo");
  ASSERT_NE(p, std::string::npos);
  const auto q = texto.find("\r\n", p);
  texto.replace(q - 1, 1, "1");
  EscribeArchivoAtomico(datos, texto);
  obra.rec->Limpia();
  auto v = Abre();
  Formulario& g = *v;
  g["List1"].UsuarioElige(0);
  EXPECT_EQ(g["CmbMetodo"].ListIndex(), 0);
  EXPECT_EQ(g["CmbEstratos"].ListIndex(), 2);
  EXPECT_TRUE(g("txtDens", 2).Visible());
  EXPECT_FALSE(g("txtSPT", 2).Visible());
  EXPECT_EQ(obra.rec->registros().size(), 0u);
}

TEST_F(AsientoFrmTest, TheStratumUnderTheFootingSettles) {
  // An SI work, coarse soil, the worked case of calc_asiento_test: 2 × 3 m
  // at D 2.5, N 600 kN over 1.0 m of E 500000, γ 18 and 8.0 m of E 5000,
  // γ 22: q 100, s 35.96 mm with the second stratum's modulus.
  prueba::Restaura<std::int16_t> si(SistemaUnidades, 0);
  auto w = Abre();
  Formulario& f = *w;
  f["CmbEstratos"].UsuarioElige(1);
  f("txtEspesor", 0).UsuarioEscribe("1");
  f("txtEspesor", 1).UsuarioEscribe("8");
  f("txtDens", 0).UsuarioEscribe("18");
  f("txtDens", 1).UsuarioEscribe("22");
  f("txtMY", 1).UsuarioEscribe("5000");
  f["txtDz"].UsuarioEscribe("2,5");
  f("TxtQ", 0).UsuarioEscribe("600");
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f("TxtRes1", 0).Text(), "100");
  EXPECT_EQ(f("TxtRes1", 1).Text(), "35,96");
  // The check's refusal speaks of the stratum under the footing; a ratio no
  // ground has elsewhere meets the box's range.
  f("txtPoisson", 1).UsuarioEscribe("0,55");
  obra.rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  EXPECT_EQ(obra.rec->registros().back().texto, "#1797\r\n#8");
  f("txtPoisson", 1).UsuarioEscribe("0,3");
  f("txtPoisson", 0).UsuarioEscribe("0,55");
  obra.rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  EXPECT_EQ(obra.rec->registros().back().texto,
            "#1940M\xC3\xB3" "dulo de Poisson (Estrato 1)\r#19410#19420,5\r#1995");
}

TEST_F(AsientoFrmTest, HelpLeavesTheStrataCount) {
  auto w = Abre();
  Formulario& f = *w;
  std::string tema;
  const FuncionAyuda antes = InstalaAyuda([&tema](const std::string& t) { tema = t; });
  f["CmbEstratos"].UsuarioElige(2);
  f["UCBhelp"].UsuarioPulsa();
  InstalaAyuda(antes);
  EXPECT_EQ(tema, "TASI");
  EXPECT_EQ(f["CmbEstratos"].ListIndex(), 2);
  EXPECT_TRUE(f("txtEspesor", 2).Visible());
}

TEST_F(AsientoFrmTest, RefusalsComeWithOneBoxAndWriteNothing) {
  struct Caso {
    const char* que;
    void (*cambia)(Formulario&);
    std::string texto;
  };
  const Caso casos[] = {
      {"thickness row 5 of 5",
       [](Formulario& f) {
         f["CmbEstratos"].UsuarioElige(4);
         f("txtEspesor", 4).FijaText("0");
       },
       "#1273\r\n#1646 5\r\n#8"},
      // An empty box holds no number: refused naming it, before the strata rule.
      {"thickness row 1 empty", [](Formulario& f) { f("txtEspesor", 0).UsuarioEscribe(""); },
       "#1567Espesor (Estrato 1)\r#1995"},
      {"normal clay", [](Formulario& f) { f["cmbSuelo"].UsuarioElige(3); }, "#1647\r\n#8"},
      {"N 0", [](Formulario& f) { f("TxtQ", 0).UsuarioEscribe("0"); }, "#1648\r\n#8"},
      {"N < 0", [](Formulario& f) { f("TxtQ", 0).UsuarioEscribe("-5"); }, "#1648\r\n#8"},
      // Beyond any column's load: 1e6 t once settled 226609,65 mm.
      {"N 100001", [](Formulario& f) { f("TxtQ", 0).UsuarioEscribe("100001"); },
       "#1940N=\r#19410,01#1942100000\r#1995"},
      {"Mx 2e = A", [](Formulario& f) { f("TxtQ", 1).UsuarioEscribe("120"); }, "#1648\r\n#8"},
      {"D 4 on 4 m", [](Formulario& f) { f["txtDz"].UsuarioEscribe("4"); }, "#1649\r\n#8"},
      {"D < 0", [](Formulario& f) { f["txtDz"].UsuarioEscribe("-0,5"); }, "#1649\r\n#8"},
      {"E 0", [](Formulario& f) { f("txtMY", 0).UsuarioEscribe("0"); }, "#1797\r\n#8"},
      {"nu 0,6", [](Formulario& f) { f("txtPoisson", 0).UsuarioEscribe("0,6"); }, "#1797\r\n#8"},
      {"SPT 0, fine",
       [](Formulario& f) {
         f["cmbSuelo"].UsuarioElige(1);
         f("txtSPT", 0).UsuarioEscribe("0");
       },
       "#1798\r\n#8"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    fs::remove(Listado());
    auto w = Abre();
    Formulario& f = *w;
    c.cambia(f);
    obra.rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    EXPECT_FALSE(fs::exists(Listado()));
    EXPECT_FALSE(fs::exists(fs::path(obra.dir.ruta()) / "Asiento Zapata 01.~Z1"));
    ASSERT_EQ(obra.rec->registros().size(), 1u);
    EXPECT_EQ(obra.rec->registros()[0].texto, c.texto);
    EXPECT_EQ(obra.rec->registros()[0].titulo, "#9");
    EXPECT_EQ(f("TxtRes1", 0).Text(), "");
  }
  // D 3.9 on the 4 m stratum passes.
  auto w = Abre();
  (*w)["txtDz"].UsuarioEscribe("3,9");
  EXPECT_TRUE(w->Calcula());
}

// Every box the options leave out (the rows beyond the strata count, the
// other method's columns, the firm layer's, the water level unticked, the
// oedometer and rock frames) is no input: whatever a file or an earlier
// choice left there, never a refusal, never a result.
TEST_F(AsientoFrmTest, BoxesTheOptionsLeaveOutAreNeverRefusedNorRead) {
  struct Caso {
    const char* que;
    void (*prepara)(FrmAsientos&);
  };
  const Caso casos[] = {
      {"one stratum, elastic", [](FrmAsientos&) {}},
      {"two strata of fine granular soil",
       [](FrmAsientos& f) {
         f["CmbEstratos"].UsuarioElige(1);
         f["cmbSuelo"].UsuarioElige(1);
       }},
      {"rock", [](FrmAsientos& f) { f["cmbSuelo"].UsuarioElige(4); }},
      {"three elastic strata under water, on soil",
       [](FrmAsientos& f) {
         f["CmbEstratos"].UsuarioElige(2);
         f["ChNF"].UsuarioPulsa();
         f["CmbApoyo"].UsuarioElige(1);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    prueba::CajasNoLeidasNoCambianNada<FrmAsientos>(&Abre, c.prepara, *obra.rec);
  }
}

// The worked footings (calc_asiento_test has the arithmetic): the same
// boxes and results in an SI work typed in kN and a technical one in t.
TEST_F(AsientoFrmTest, WorkedFootingsInBothUnitSystems) {
  for (int sistema : {0, 1}) {
    SCOPED_TRACE(sistema);
    prueba::Restaura<std::int16_t> si(SistemaUnidades, static_cast<std::int16_t>(sistema));
    const bool tec = sistema == 1;
    auto w = Abre();
    Formulario& f = *w;
    obra.rec->Limpia();
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(f("TxtRes1", 0).Text(), "200");
    EXPECT_EQ(f("TxtRes1", 1).Text(), "0,65");
    EXPECT_EQ(obra.rec->Cuenta(Tipo::Avisos), 0);
    const std::string l = LeeArchivo(Listado());
    EXPECT_NE(l.find(tec ? "120,00 t." : "1200,00 kN"), std::string::npos);
    EXPECT_NE(l.find("#84"), std::string::npos);
    // Mx 12 t·m (120 kN·m): q 222.2, B 1.8.
    f("TxtQ", 1).UsuarioEscribe(tec ? "12" : "120");
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(f("TxtRes1", 0).Text(), "222");
    EXPECT_NE(LeeArchivo(Listado()).find("1,80"), std::string::npos);
    // N 12 t (120 kN): q 20, s 0.057.
    f("TxtQ", 1).UsuarioEscribe("0");
    f("TxtQ", 0).UsuarioEscribe(tec ? "12" : "120");
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(f("TxtRes1", 0).Text(), "20");
    EXPECT_EQ(f("TxtRes1", 1).Text(), "0,06");
    // The largest load admitted is the same 100000 t in both systems.
    f("TxtQ", 0).UsuarioEscribe(tec ? "100001" : "1000001");
    EXPECT_FALSE(w->Calcula());
    f("TxtQ", 0).UsuarioEscribe(tec ? "100000" : "1000000");
    EXPECT_TRUE(w->Calcula());
    // Burland and Burbridge on 4/3/3 m with N 20, then N 5 in the first.
    f("TxtQ", 0).UsuarioEscribe(tec ? "120" : "1200");
    f["cmbSuelo"].UsuarioElige(1);
    f["CmbEstratos"].UsuarioElige(2);
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(f("TxtRes1", 1).Text(), "9,62");
    // The water at the surface: every count of 20 reads 15 + 5/2 = 17.5,
    // Ic grows by (20/17.5)^1.4 = 1.2055: 9.62 · 1.2055 = 11.60, and the
    // listing gives the water's depth.
    f["ChNF"].UsuarioPulsa();
    f["TxtNF"].UsuarioEscribe("0");
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(f("TxtRes1", 1).Text(), "11,6");
    EXPECT_NE(LeeArchivo(Listado()).find("#1951"), std::string::npos);
    f["ChNF"].UsuarioPulsa();
    f("txtSPT", 0).UsuarioEscribe("5");
    obra.rec->Limpia();
    ASSERT_TRUE(w->Calcula());
    ASSERT_EQ(obra.rec->Cuenta(Tipo::Avisos), 1);
    EXPECT_EQ(obra.rec->registros().back().avisos, std::vector<std::string>{"#1349"});
    EXPECT_NE(LeeArchivo(Listado()).find("#1349"), std::string::npos);
  }
}

// Values unlike the defaults and a "Roca" element whose rows were edited:
// picked, the window holds what was saved (no preset rewrites it, the count
// stays), and Calculate gives the same results.
TEST_F(AsientoFrmTest, ASavedRockElementComesBackAsStored) {
  std::string res0, res1;
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].UsuarioEscribe("Roca");
    f["cmbSuelo"].UsuarioElige(4);
    f["CmbEstratos"].UsuarioElige(1);
    f("txtEspesor", 0).UsuarioEscribe("2,5");
    f("txtEspesor", 1).UsuarioEscribe("6");
    f("txtMY", 0).UsuarioEscribe("900000");
    f("txtPoisson", 0).UsuarioEscribe("0,22");
    f("txtDens", 0).UsuarioEscribe("25");
    f("txtDens", 1).UsuarioEscribe("24");
    f["txtDz"].UsuarioEscribe("1,2");
    f("TxtQ", 0).UsuarioEscribe("250");
    f("TxtQ", 2).UsuarioEscribe("-20");
    f["ChNF"].UsuarioPulsa();
    f["TxtNF"].UsuarioEscribe("3");
    f["CmbApoyo"].UsuarioElige(1);
    ASSERT_TRUE(w->Calcula());
    res0 = f("TxtRes1", 0).Text();
    res1 = f("TxtRes1", 1).Text();
  }
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_EQ(f["List1"].ListCount(), 1);
  obra.rec->Limpia();
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(obra.rec->registros().size(), 0u);
  EXPECT_EQ(f["cmbSuelo"].ListIndex(), 4);
  EXPECT_EQ(f["CmbEstratos"].ListIndex(), 1);
  EXPECT_EQ(f("txtMY", 0).Text(), "900000");
  EXPECT_EQ(f("txtPoisson", 0).Text(), "0,22");
  EXPECT_EQ(f("txtDens", 1).Text(), "24");
  EXPECT_EQ(f("txtMY", 1).Text(), "295187");
  EXPECT_EQ(f["TxtProfFirme"].Text(), "8,5");
  EXPECT_TRUE(f("txtEspesor", 1).Visible());
  EXPECT_TRUE(f["UCframeRoca"].Visible());
  EXPECT_TRUE(f["ShNF"].Visible());
  EXPECT_TRUE(f("txtDens", 5).Visible());
  EXPECT_EQ(f("TxtRes1", 0).Text(), res0);
  EXPECT_EQ(f("TxtRes1", 1).Text(), res1);
  const std::string listado = LeeArchivo(Listado("Roca"));
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f("TxtRes1", 0).Text(), res0);
  EXPECT_EQ(f("TxtRes1", 1).Text(), res1);
  EXPECT_EQ(LeeArchivo(Listado("Roca")), listado);
  const std::string datos = LeeArchivo((fs::path(obra.dir.ruta()) / "Roca.~Z1").string());
  EXPECT_EQ(datos.find("List1"), std::string::npos);
  EXPECT_NE(datos.find("TxCC [TextBox]\t.Text\t0"), std::string::npos);
}

TEST_F(AsientoFrmTest, HeadlessRunWritesTheSameListing) {
  {
    auto w = Abre();
    Formulario& f = *w;
    f["cmbSuelo"].UsuarioElige(1);
    f["CmbEstratos"].UsuarioElige(2);
    f("txtSPT", 1).UsuarioEscribe("6");
    f["txtDz"].UsuarioEscribe("3");
    ASSERT_TRUE(w->Calcula());
  }
  const std::string original = LeeArchivo(Listado());
  ASSERT_FALSE(original.empty());
  fs::remove(Listado());
  const EjecucionElemento r = EjecutaElemento(ElementosCimentacion(), obra.dir.ruta(), "Asiento Zapata 01");
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(r.listado), original);
}

// A foreign file: soil index 9 and empty thicknesses. It loads with the
// loader's one warning and Calculate refuses it, writing nothing.
TEST_F(AsientoFrmTest, AForeignFileLoadsWithOneWarningAndIsRefused) {
  {
    auto w = Abre();
    ASSERT_TRUE(w->Calcula());
  }
  const std::string ruta = (fs::path(obra.dir.ruta()) / "Asiento Zapata 01.~Z1").string();
  std::string t = LeeArchivo(ruta);
  for (const auto& [de, a] : std::vector<std::pair<std::string, std::string>>{
           {"cmbSuelo [ComboBox]\t.ListIndex\t0", "cmbSuelo [ComboBox]\t.ListIndex\t9"},
           {"txtEspesor(0) [TextBox]\t.Text\t4", "txtEspesor(0) [TextBox]\t.Text\t"}}) {
    const auto p = t.find(de);
    ASSERT_NE(p, std::string::npos) << de;
    t.replace(p, de.size(), a);
  }
  EscribeArchivoAtomico(ruta, t);
  const std::string listado = LeeArchivo(Listado());
  auto w = Abre();
  Formulario& f = *w;
  obra.rec->Limpia();
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(obra.rec->registros().size(), 1u);  // the loader's
  EXPECT_EQ(f["TxtProfFirme"].Text(), "0");
  obra.rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  EXPECT_EQ(obra.rec->registros().size(), 1u);
  f("txtEspesor", 0).UsuarioEscribe("4");
  obra.rec->Limpia();
  EXPECT_FALSE(w->Calcula());  // no soil type chosen
  EXPECT_EQ(obra.rec->registros().size(), 1u);
  EXPECT_EQ(LeeArchivo(Listado()), listado);
  EXPECT_EQ(LeeArchivo(ruta), t);
}

// Any text in any box, for each soil type: finite results or a refusal,
// never a run-time error.
TEST_F(AsientoFrmTest, EveryNumberBoxGivesFiniteResultsOrARefusal) {
  for (int tipo : {0, 1, 4}) {
    SCOPED_TRACE(tipo);
    auto w = Abre();
    Formulario& f = *w;
    f["cmbSuelo"].UsuarioElige(tipo);
    f["CmbEstratos"].UsuarioElige(2);
    prueba::BarridoDeCajas<FrmAsientos>(*w, obra.rec, [](const FrmAsientos& v) {
      for (int i : {0, 1}) {
        const std::string r = v.C("TxtRes1", i).Text();
        EXPECT_TRUE(std::isfinite(LeeNumero(std::string_view(r)))) << r;
      }
    });
  }
}

}  // namespace
}  // namespace zv::asiento
