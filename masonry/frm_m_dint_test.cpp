// The lintel window on the model: the load routine, the layouts and
// handlers by type, the hand-over to the lintel check (factors, materials,
// forces), the check's hand lintels through the window, the refusals before
// anything is written, a saved lintel coming back and the headless rerun.
#include "masonry/frm_m_dint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "controls/formas_dibujo.h"
#include "core/archivo_obra.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/globales.h"
#include "core/interaccion_recorder.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"
#include "masonry/calc_dintel.h"
#include "masonry/dintel_prueba.h"
#include "masonry/elementos_fabrica.h"
#include "masonry/frm_fabrica.h"
#include "tests/support/caja_no_leida.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class FrmMDintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    IniciaRtf(1);
    // The masonry of the check's hand lintels: fk 33 kg/cm2, γM 1.7, 1900 kg/m3.
    TiResFabGral = 330;
    TiCoefMinF = 1.7f;
    TiDensFabr = 1900;
    TiHorGral = 3;  // HA-25
    TiAceGral = 0;  // B 400 S
    ControlGral = 2;
    TiCemGral = 1;
    TiClResis = 6;
    TiClServi = 1;
    TiAcPGral = 4;  // S 275
  }
  static std::unique_ptr<FrmMDint> Abre() {
    auto w = std::make_unique<FrmMDint>();
    w->Abre();
    return w;
  }
  void TearDown() override { EXPECT_EQ(obra.rec->Cuenta(Interaccion_Registro::Tipo::Error), 0); }
  int Cajas(const std::string& texto) { return obra.CuentaCajas(texto); }
  fs::path Ruta(const std::string& nombre) const { return fs::path(obra.dir.ruta()) / nombre; }
  // The hand lintel of the check's tests of type `tipo`, as the user sets it.
  static void HandLintel(Formulario& f, int tipo) {
    f["CmbDintel"].UsuarioElige(tipo);
    f["CmbHorm"].UsuarioElige(4);   // HA-25
    f["CmbAcero"].UsuarioElige(1);  // B 400 S
    f["cmbAceroPerfil"].UsuarioElige(5);  // S 275
    f["CmbResis"].UsuarioElige(6);  // C24
    f["CmbServi"].UsuarioElige(1);
  }

  prueba::ObraDePrueba obra{{.sep_decimal = ".", .mensajes_marcados = true}};
};

// L = 2.50 + 0.20 = 2.70; 0.6 L = 1.62; wall 24 cm of 1.9 t/m3.
TEST_F(FrmMDintTest, LoadRoutineHandCases) {
  DatosCargaDintel d;
  d.luz = 2.50, d.entrega = 0.20, d.altura_forjado = 1.20, d.altura_fabrica = 2.4;
  d.espesor = 24, d.densidad = 1900, d.b = 24, d.h = 30, d.area_perfil = 26.40;
  d.q_perm = 1.2, d.q_var = 1.0;
  struct Caso {
    const char* nombre;
    int tipo;
    double H, hf;
    bool forjado;
    double perm, var;
  };
  const double banda = 0.24 * 1.62 * 1.9;  // 0.73872
  const Caso casos[] = {
      // 0.73872 + 2.5·0.24·0.30 = 0.91872
      {"concrete", 0, 2.4, 1.2, false, 0.91872, 0},
      {"steel 7.85·26.40/1e4", 1, 2.4, 1.2, false, banda + 0.020724, 0},
      {"timber 0.7·0.24·0.30", 2, 2.4, 1.2, false, banda + 0.0504, 0},
      {"reinforced masonry 0.24·0.15·1.9", 3, 2.4, 1.2, false, banda + 0.0684, 0},
      {"no type", -1, 2.4, 1.2, false, banda, 0},
      // 0.6 L = H: the band is H = 1.62; H below: 0.24·1.0·1.9 = 0.456.
      {"band at H = 0.6 L", -1, 1.62, 1.2, false, banda, 0},
      {"band H below 0.6 L", -1, 1.0, 0.5, false, 0.456, 0},
      {"band 0.6 L below H", -1, 1.63, 1.2, false, banda, 0},
      // A floor exactly at L bears on the arch; just below, its loads come in.
      {"floor at L", -1, 3.0, 2.70, true, banda, 0},
      {"floor just below L", -1, 3.0, 2.69, true, banda + 1.2, 1.0},
      {"floor unticked", -1, 3.0, 1.0, false, banda, 0},
  };
  for (const Caso& c : casos) {
    DatosCargaDintel e = d;
    e.tipo = c.tipo, e.altura_fabrica = c.H, e.altura_forjado = c.hf, e.forjado = c.forjado;
    const CargasDintel r = CargasDelDintel(e);
    EXPECT_NEAR(r.luz_carga, 2.70, 1e-12) << c.nombre;
    EXPECT_NEAR(r.perm, c.perm, 1e-9) << c.nombre;
    EXPECT_NEAR(r.var, c.var, 1e-12) << c.nombre;
  }
}

TEST_F(FrmMDintTest, OpensWithTheRoutinesTotalAndFollowsChanges) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f.Caption(), "Dintel Fábrica");
  EXPECT_EQ(w->Codigo(), "MDIN");
  EXPECT_EQ(f["txtTitulo"].Text(), "Dintel Fábrica 01");
  EXPECT_EQ(f["CmbDintel"].ListIndex(), 0);
  EXPECT_EQ(f["CmbRecub"].ListCount(), 12);
  EXPECT_EQ(f["CmbRecub"].List(11), "70");
  EXPECT_EQ(f["CmbRecub"].ListIndex(), 3);  // "30", exposure I
  EXPECT_EQ(f("TxtQ", 0).Text(), "33");
  EXPECT_EQ(f["TxCoefMin"].Text(), "1.7");
  EXPECT_EQ(f["TxtDensidad"].Text(), "1900");
  EXPECT_EQ(f("TxtCota", 3).Text(), "2.40");
  // 0.91872 t/m.
  EXPECT_EQ(f("TxtQ", 1).Text(), "0.92");
  // A type change alone leaves the total; the next input brings the
  // profile's weight in: 0.73872 + 0.020724 = 0.759444.
  f["CmbDintel"].UsuarioElige(1);
  EXPECT_EQ(f("TxtQ", 1).Text(), "0.92");
  f["txtEspesor"].UsuarioEscribe("24.0");
  EXPECT_EQ(f("TxtQ", 1).Text(), "0.76");
  // A floor below L = 2.70 adds 1.2 + 1.0; unticked it goes again.
  f["chkForjado"].UsuarioPulsa();
  EXPECT_EQ(f("TxtQ", 1).Text(), "2.96");
  EXPECT_TRUE(f["UCframeF"].Visible());
  EXPECT_TRUE(f("TxtCota", 2).Visible());
  EXPECT_TRUE(f["Shape4"].Visible());
  f["chkForjado"].UsuarioPulsa();
  EXPECT_EQ(f("TxtQ", 1).Text(), "0.76");
  EXPECT_FALSE(f["UCframeF"].Visible());
  EXPECT_FALSE(f("TxtCota", 2).Visible());
  EXPECT_FALSE(f["Shape4"].Visible());
  for (int i = 10; i <= 14; ++i) EXPECT_FALSE(f("LCot", i).Visible()) << i;
}

TEST_F(FrmMDintTest, SiWorkShowsKilonewtons) {
  prueba::Restaura<std::int16_t> si(SistemaUnidades, 0);
  auto w = Abre();
  Formulario& f = *w;
  // 0.92 t/m · 10; fk 33 kg/cm2 = 3.3 N/mm2; the floor loads 12 and 10 kN/m.
  EXPECT_EQ(f("TxtQ", 1).Text(), "9.2");
  EXPECT_EQ(f("TxtQ", 0).Text(), "3.3");
  EXPECT_EQ(f("TxtQ", 2).Text(), "12");
  EXPECT_TRUE(f("lbSI", 1).Visible());
}

TEST_F(FrmMDintTest, FloorAndMasonryHeightsKeepTheirOrder) {
  auto w = Abre();
  Formulario& f = *w;
  f["chkForjado"].UsuarioPulsa();
  f("TxtCota", 2).UsuarioEscribe("3.10");
  EXPECT_EQ(f("TxtCota", 3).Text(), "3.1");
  EXPECT_EQ(f("TxtCota", 2).Text(), "3.10");
  f("TxtCota", 3).UsuarioEscribe("1.00");
  EXPECT_EQ(f("TxtCota", 2).Text(), "1.00");
  EXPECT_EQ(f("TxtCota", 3).Text(), "1.00");
  // Band 1.00: 0.24·1.0·1.9 + 0.18 = 0.636, the floor (1.00 < 2.70) 2.2 more.
  EXPECT_EQ(f("TxtQ", 1).Text(), "2.84");
}

TEST_F(FrmMDintTest, LayoutsByType) {
  auto w = Abre();
  Formulario& f = *w;
  struct Esperado {
    int tipo;
    bool horm, acero, madera, fuego, perfil, seccion;
  };
  const Esperado casos[] = {{0, true, false, false, false, false, true},
                            {1, false, true, false, false, true, false},
                            {2, false, false, true, true, false, false},
                            {3, true, false, false, false, false, false}};
  for (const Esperado& e : casos) {
    f["CmbDintel"].UsuarioElige(e.tipo);
    EXPECT_EQ(f("UCframe5", 0).Visible(), e.horm) << e.tipo;
    EXPECT_EQ(f("UCframe5", 1).Visible(), e.acero) << e.tipo;
    EXPECT_EQ(f("UCframe5", 2).Visible(), e.madera) << e.tipo;
    EXPECT_EQ(f["UCframeFuego"].Visible(), e.fuego) << e.tipo;
    EXPECT_EQ(f["UCPerfil1"].Visible(), e.perfil) << e.tipo;
    EXPECT_EQ(f("UCArCer", 1).Visible(), e.seccion) << e.tipo;
    EXPECT_EQ(f("UCArVig", 0).Visible(), e.seccion) << e.tipo;
    // Every type checks its shear, reinforced masonry's by fvd b d.
    EXPECT_TRUE(f("TxtRes1", 1).Visible()) << e.tipo;
    EXPECT_TRUE(f("LblRes2", 0).Visible()) << e.tipo;
    if (e.horm) {
      EXPECT_EQ(f["CmbHorm"].Visible(), e.tipo == 0) << e.tipo;
    }
    EXPECT_EQ(f("TextDviga", 0).Visible(), e.tipo == 0 || e.tipo == 2) << e.tipo;
    EXPECT_EQ(f["Shape1"].BackColor(), f[e.tipo == 0   ? "ShapeH"
                                         : e.tipo == 1 ? "ShapeA"
                                         : e.tipo == 2 ? "ShapeM"
                                                       : "ShapeF"]
                                           .BackColor());
  }
  // Reinforced masonry: the bottom groups only, the extra one while ticked.
  EXPECT_TRUE(f("UCArVig", 3).Visible());
  EXPECT_FALSE(f("UCArVig", 4).Visible());
  for (int i : {0, 1, 2}) EXPECT_FALSE(f("UCArVig", i).Visible()) << i;
  for (int i = 7; i <= 10; ++i) EXPECT_TRUE(f("LnAv", i).Visible()) << i;
  EXPECT_FALSE(f("LnAv", 0).Visible());
  f("ChArV", 3).UsuarioPulsa();
  EXPECT_TRUE(f("UCArVig", 4).Visible());
  EXPECT_EQ(f("LnAv", 8).ForeColor(), w->ColorConBarras());
  // Concrete: each extra group with its box and its bar lines' colour.
  f["CmbDintel"].UsuarioElige(0);
  EXPECT_FALSE(f("UCArVig", 1).Visible());
  EXPECT_EQ(f("LnAv", 1).ForeColor(), w->ColorSinBarras());
  f("ChArV", 1).UsuarioPulsa();
  EXPECT_TRUE(f("UCArVig", 1).Visible());
  EXPECT_EQ(f("LnAv", 1).ForeColor(), w->ColorConBarras());
  EXPECT_EQ(f("LnAv", 2).ForeColor(), w->ColorConBarras());
  EXPECT_NE(w->ColorConBarras(), w->ColorSinBarras());
  EXPECT_FALSE(PrimitivasDeFormas(f, "Picture2Dib").empty());
}

TEST_F(FrmMDintTest, CodeEditionRowAndCovers) {
  for (int ehe : {2008, 1998}) {
    prueba::Restaura<std::int16_t> edicion(EHE, static_cast<std::int16_t>(ehe));
    auto w = Abre();
    Formulario& f = *w;
    EXPECT_EQ(f["cmbControl"].Visible(), ehe == 1998) << ehe;
    EXPECT_EQ(f["lblControl"].Visible(), ehe == 1998) << ehe;
    EXPECT_EQ(f["CmbCem"].Visible(), ehe == 2008) << ehe;
    if (ehe == 2008) {
      EXPECT_EQ(f["cmbControl"].ListIndex(), 3);
      EXPECT_EQ(f["CmbCem"].ListIndex(), 1);  // the work's cement
    }
    // EHE-98 column whatever the edition: I 30, IIa 35, IIb 40, IIIa/IIIb/IV
    // 45, IIIc 50 (items 3..7 of 15..70).
    EXPECT_EQ(TextoElegido(f, "CmbRecub"), "30");
    const char* recub[7] = {"30", "35", "40", "45", "45", "50", "45"};
    for (int a = 6; a >= 0; --a) {
      f["CmbAmbGral"].UsuarioElige(a);
      EXPECT_EQ(TextoElegido(f, "CmbRecub"), recub[a]) << ehe << " " << a;
    }
    // The reinforced-masonry layout runs the same rule.
    f["CmbAmbGral"].UsuarioElige(5);
    f["CmbRecub"].UsuarioElige(0);
    f["CmbDintel"].UsuarioElige(3);
    EXPECT_EQ(TextoElegido(f, "CmbRecub"), ehe == 2008 ? "50" : "15");
  }
}

TEST_F(FrmMDintTest, TimberClassesBox) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmbDintel"].UsuarioElige(2);
  f["CmdAyuda"].UsuarioPulsa();
  EXPECT_EQ(Cajas("#696\r\n#697"), 1);
  EXPECT_EQ(f["CmbResis"].ListCount(), 25);
  EXPECT_EQ(f["cmbAceroPerfil"].ListCount(), 8);
}

// "Calcular resistencia": the masonry dialog, modal, hands back fk, γM and
// the density; the load follows the density.
TEST_F(FrmMDintTest, MasonryDialogHandsBackItsValues) {
  auto w = Abre();
  Formulario& f = *w;
  std::string fk, gm, densidad;
  const MuestraModalFabrica antes = InstalaMuestraModalFabrica([&](Formulario& d) {
    d["TxtDensidad"].UsuarioEscribe("1500");
    fk = d("TxtQ", 3).Text();
    gm = d["txtGm"].Text();
    densidad = d["TxtDensidad"].Text();
    d["CmdSalir"].UsuarioPulsa();
  });
  f["cmdDefRes"].UsuarioPulsa();
  InstalaMuestraModalFabrica(antes);
  EXPECT_EQ(f("TxtQ", 0).Text(), fk);
  EXPECT_EQ(f["TxCoefMin"].Text(), gm);
  EXPECT_EQ(f["TxtDensidad"].Text(), densidad);
  // 0.24·1.62·1.5 + 2.5·0.24·0.30 = 0.7632.
  EXPECT_EQ(f("TxtQ", 1).Text(), "0.76");
}

// The check's hand lintels through the window give the check's own results.
TEST_F(FrmMDintTest, HandLintelsThroughTheWindow) {
  struct Caso {
    int tipo;
    EntradaDintel (*fixture)();
  };
  const Caso casos[] = {{0, prueba_dintel::Hormigon},
                        {1, prueba_dintel::Acero},
                        {2, prueba_dintel::Madera},
                        {3, prueba_dintel::FabricaArmada}};
  for (const Caso& c : casos) {
    auto w = Abre();
    Formulario& f = *w;
    HandLintel(f, c.tipo);
    f["txtTitulo"].FijaText("Dintel " + std::to_string(c.tipo));
    ASSERT_TRUE(w->Calcula()) << c.tipo;
    const EntradaDintel& e = w->UltimaEntrada()->dintel;
    const EntradaDintel x = c.fixture();
    EXPECT_NEAR(e.carga_perm, x.carga_perm, 1e-9) << c.tipo;
    EXPECT_EQ(e.carga_var, 0);
    EXPECT_NEAR(e.luz, 2.50, 1e-12);
    EXPECT_NEAR(e.entrega, 0.20, 1e-12);
    EXPECT_NEAR(e.fk, 33, 1e-12);
    EXPECT_NEAR(e.gamma_m, 1.7, 1e-12);
    EXPECT_NEAR(e.Fyd, x.Fyd, 0.01) << c.tipo;
    EXPECT_NEAR(e.Fcd, x.Fcd, 0.01) << c.tipo;
    EXPECT_NEAR(e.FuerzaArmInf, x.FuerzaArmInf, 1e-3) << c.tipo;
    EXPECT_NEAR(e.FuerzaCercosCen, x.FuerzaCercosCen, 1e-3) << c.tipo;
    EXPECT_NEAR(e.area_perfil, x.area_perfil, 1e-9) << c.tipo;
    EXPECT_NEAR(e.inercia_x, x.inercia_x, 1e-9) << c.tipo;
    EXPECT_NEAR(e.ancho, c.tipo == 3 ? 0.24 : x.ancho, 1e-12) << c.tipo;
    EXPECT_NEAR(e.canto, c.tipo == 3 ? 2.4 : x.canto, 1e-12) << c.tipo;
    EXPECT_EQ(e.clase_resistente, c.tipo == 2 ? 6 : x.clase_resistente);
    const ResultadoDintel r = CalcDintel(x);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(f("TxtRes1", i).Text(), r.TxtRes1[static_cast<size_t>(i)]) << c.tipo << " " << i;
    EXPECT_EQ(f["txtResF1"].Text(), r.txtResF1);
    EXPECT_TRUE(fs::exists(Ruta("Dintel " + std::to_string(c.tipo) + ".lMI")));
    EXPECT_TRUE(fs::exists(Ruta("Dintel " + std::to_string(c.tipo) + ".~MI")));
  }
}

// A reinforced-masonry lintel whose bending passes and whose shear fails,
// typed: opening 3.00, bearing 0.25, masonry 1.00 above (fk 33 kg/cm2, γM
// 1.7, 1900 kg/m3, 24 cm), a floor g 2.0 q 1.0 t/m at 0.90 (below L + a =
// 3.25), 2Ø16 B 500 S, an EHE-98 work's normal control 1.5/1.6 (EHE-08
// hides the level). g = 0.24·min(0.6·3.25,
// 1.00)·1.9 + 0.24·0.15·1.9 + 2.0 = 2.5244, qd = 1.5·2.5244 + 1.6 =
// 5.3866; bending (l 3.25, M 7.111996, z 1/1.3): tie 2·π·0.008²·50000/1.15
// = 17.48365 against 7.111996·1.3 = 9.245594, 1.89; block 0.4·194.1176·
// 0.24·1.0² = 18.63529, /7.111996 = 2.62; shear V = 5.3866·3.00/2 = 8.0799
// against fvk/γM b d = 15/1.7·0.24·1.00 = 2.117647 (the least unit's fvk0
// 0.15 N/mm2, d = 1.3 z = 1.00): 0.26, warning 25.
TEST_F(FrmMDintTest, ReinforcedMasonryShearFailsWhereBendingPasses) {
  prueba::Restaura<std::int16_t> edicion(EHE, 1998);
  auto w = Abre();
  Formulario& f = *w;
  f["CmbDintel"].UsuarioElige(kDintelFabricaArmada);
  f["CmbAcero"].UsuarioElige(2);    // B 500 S
  f["cmbControl"].UsuarioElige(2);  // normal
  f("TxtCota", 0).UsuarioEscribe("3.00");
  f("TxtCota", 1).UsuarioEscribe("0.25");
  f("TxtCota", 3).UsuarioEscribe("1.00");
  f["chkForjado"].UsuarioPulsa();
  f("TxtCota", 2).UsuarioEscribe("0.90");
  f("TxtQ", 2).UsuarioEscribe("2");
  f("TxtQ", 3).UsuarioEscribe("1");
  f("UCArVig", 3).FijaProp("NumBarras", "2");
  f("UCArVig", 3).FijaProp("Diametro", "16");
  f["txtTitulo"].FijaText("Dintel armado");
  ASSERT_TRUE(w->Calcula());
  EXPECT_NEAR(w->UltimaEntrada()->dintel.carga_perm, 2.5244, 1e-9);
  EXPECT_EQ(f("TxtRes1", 0).Text(), "1.89");
  EXPECT_EQ(f("TxtRes1", 1).Text(), "0.26");
  EXPECT_EQ(f("TxtRes1", 2).Text(), "2.62");
  EXPECT_TRUE(f("TxtRes1", 1).Visible());
  std::vector<int> avisos;
  for (const Aviso& a : w->UltimoResultado()->avisos) avisos.push_back(a.msg);
  EXPECT_EQ(avisos, (std::vector<int>{kAvisoCortante}));
}

// Concrete 2Ø12 at fyd 40000/1.15 = 34782.61: 2·π·0.006²·34782.61 = 7.8676 t;
// a two-legged 1Ø8 stirrup 2·π·0.004²·34782.61 = 3.4967 t.
TEST_F(FrmMDintTest, HandOverFactorsMaterialsAndForces) {
  struct Caso {
    const char* nombre;
    int ehe, tipo, control, horm, acero;
    double gG, gQ, Fck, Fcd, Fyd;
  };
  const double fyd = 40000 / 1.15, fyd_reducido = 0.75 * 40000 / 1.15;
  const Caso casos[] = {
      // EHE-98 takes the load factors by the control level (art. 95.5):
      // intense 1.35/1.50, normal 1.50/1.60, reduced 1.60/1.80.
      {"EHE-98 concrete intense", 1998, 0, 3, 4, 1, 1.35, 1.5, 2500, 2500 / 1.5, fyd},
      {"EHE-98 concrete normal", 1998, 0, 2, 4, 1, 1.5, 1.6, 2500, 2500 / 1.5, fyd},
      // Reduced: fcd min(1000/1.5, 1000) for HA-10, 1000 for HA-25.
      {"EHE-98 concrete reduced HA-10", 1998, 0, 1, 1, 1, 1.6, 1.8, 1000, 666.6667, fyd_reducido},
      {"EHE-98 concrete reduced HA-25", 1998, 0, 1, 4, 1, 1.6, 1.8, 2500, 1000, fyd_reducido},
      // EHE-08 keeps 1.35/1.50 whatever the level.
      {"EHE-08 concrete", 2008, 0, 3, 4, 1, 1.35, 1.5, 2500, 2500 / 1.5, fyd},
      // "Idem gral.": the work's HA-25, B 400 S and intense control.
      {"EHE-98 concrete general", 1998, 0, 0, 0, 0, 1.35, 1.5, 2500, 2500 / 1.5, fyd},
      {"EHE-98 masonry reduced", 1998, 3, 1, 4, 1, 1.6, 1.8, 0, 0, fyd_reducido},
      {"EHE-98 masonry normal", 1998, 3, 2, 4, 1, 1.5, 1.6, 0, 0, fyd},
      {"EHE-98 masonry intense", 1998, 3, 3, 4, 1, 1.35, 1.5, 0, 0, fyd},
      {"EHE-08 masonry", 2008, 3, 3, 4, 1, 1.35, 1.5, 0, 0, fyd},
      {"steel", 1998, 1, 1, 4, 1, 1.35, 1.5, 0, 0, 0},
      {"timber", 1998, 2, 1, 4, 1, 1.35, 1.5, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    prueba::Restaura<std::int16_t> edicion(EHE, static_cast<std::int16_t>(c.ehe));
    auto w = Abre();
    Formulario& f = *w;
    f["CmbDintel"].UsuarioElige(c.tipo);
    f["CmbHorm"].UsuarioElige(c.horm);
    f["CmbAcero"].UsuarioElige(c.acero);
    if (c.ehe == 1998) f["cmbControl"].UsuarioElige(c.control);
    ASSERT_TRUE(w->Calcula()) << c.nombre;
    const EntradaDintel& e = w->UltimaEntrada()->dintel;
    EXPECT_NEAR(e.gamma_g, c.gG, 1e-6) << c.nombre;
    EXPECT_NEAR(e.gamma_q, c.gQ, 1e-6) << c.nombre;
    EXPECT_NEAR(e.coef_may_ponderado, c.gG, 1e-6) << c.nombre;  // q = 0
    EXPECT_NEAR(e.Fck, c.Fck, 1e-6) << c.nombre;
    EXPECT_NEAR(e.Fcd, c.Fcd, 1e-3) << c.nombre;
    EXPECT_NEAR(e.Fyd, c.Fyd, 1e-2) << c.nombre;
    if (c.tipo == 0 && c.Fyd == fyd) {
      EXPECT_NEAR(e.FuerzaArmInf, 7.8676, 1e-4) << c.nombre;
      EXPECT_NEAR(e.FuerzaArmSup, 7.8676, 1e-4) << c.nombre;
      EXPECT_NEAR(e.FuerzaCercosIzq, 3.4967, 1e-4) << c.nombre;
      EXPECT_EQ(e.FuerzaRefSupIzq, 0) << c.nombre;
      EXPECT_EQ(e.SepCercosCen, 20) << c.nombre;
      EXPECT_NEAR(e.recub, 0.030, 1e-12) << c.nombre;
    }
  }
  // With a floor: (1.5·1.0 + 1.35·(0.91872 + 1.2))/(1.0 + 2.11872).
  auto w = Abre();
  Formulario& f = *w;
  f["chkForjado"].UsuarioPulsa();
  f("ChArV", 1).UsuarioPulsa();
  ASSERT_TRUE(w->Calcula());
  const EntradaDintel& e = w->UltimaEntrada()->dintel;
  EXPECT_NEAR(e.coef_may_ponderado, (1.5 * 1.0 + 1.35 * 2.11872) / 3.11872, 1e-9);
  EXPECT_NEAR(e.FuerzaRefSupIzq, 7.8676, 1e-4);
  EXPECT_EQ(f("TxtQ", 1).Text(), "3.12");
}

// A steel lintel's fy by its profile's thicker plate (CTE DB SE-A table
// 4.1, S 275: 275 up to 16 mm, 265 over 16 up to 40, 255 over 40 up to
// 63): IPE 300, flange 10.7 mm -> 27500 t/m2; HEB 300, flange 19 mm ->
// 26500; a typed section by the plate typed with it: none -> the thin
// band's 27500, 30 mm -> 26500, 45 mm -> 25500 (a catalogue profile
// ignores the box).
TEST_F(FrmMDintTest, SteelProfileTakesTheYieldStrengthOfItsThickerPlate) {
  struct Caso {
    const char* perfil;
    const char* tamano;
    double Fyk;
    const char* espesor = "";
  };
  for (const Caso& c : {Caso{"IPE", "300", 27500}, Caso{"HEB", "300", 26500},
                        Caso{"otro", "300", 27500}, Caso{"otro", "300", 26500, "30"},
                        Caso{"otro", "300", 25500, "45"}, Caso{"IPE", "300", 27500, "45"}}) {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbDintel"].UsuarioElige(1);
    f["cmbAceroPerfil"].UsuarioElige(5);  // S 275
    f["UCPerfil1"].FijaProp("Perfil", c.perfil);
    f["UCPerfil1"].FijaProp("EspMax", c.espesor);
    if (std::string(c.perfil) != "otro") f["UCPerfil1"].FijaProp("Tamano", c.tamano);
    ASSERT_TRUE(w->Calcula()) << c.perfil;
    EXPECT_EQ(w->UltimaEntrada()->dintel.grado_acero, 4) << c.perfil;
    EXPECT_NEAR(w->UltimaEntrada()->dintel.Fyk, c.Fyk, 1e-6) << c.perfil;
  }
}

// The floor's height and loads without "Forjado", the section's width and
// depth of a steel or reinforced-masonry lintel and the fire time of any
// but a timber one are neither refused nor read, whatever a stored
// element or an earlier choice left there.
TEST_F(FrmMDintTest, BoxesTheOptionsLeaveOutAreNeverRefusedNorRead) {
  struct Caso {
    const char* nombre;
    int tipo;
    bool forjado;
  };
  for (const Caso& c : {Caso{"concrete", kDintelHormigon, false},
                        Caso{"steel with a floor", kDintelAcero, true},
                        Caso{"timber", kDintelMadera, false},
                        Caso{"reinforced masonry", kDintelFabricaArmada, false}}) {
    SCOPED_TRACE(c.nombre);
    zv::prueba::CajasNoLeidasNoCambianNada<FrmMDint>(
        &Abre,
        [&c](FrmMDint& w) {
          HandLintel(w, c.tipo);
          if (c.forjado) w["chkForjado"].UsuarioPulsa();
        },
        *obra.rec);
  }
}

TEST_F(FrmMDintTest, RefusalsWriteNothing) {
  struct Caso {
    const char* nombre;
    int tipo;
    void (*cambia)(Formulario&);
    const char* texto;  // "" passes
  };
  using F = Formulario;
  const Caso casos[] = {
      {"opening 0", 0, [](F& f) { f("TxtCota", 0).FijaText("0"); }, "#1273"},
      // A negative size or load names its box (Msg 1870 and the caption).
      {"bearing -1", 0, [](F& f) { f("TxtCota", 1).FijaText("-1"); }, "#1870Entrega"},
      {"wall 0", 0, [](F& f) { f["txtEspesor"].FijaText("0"); }, "#1273"},
      {"fk 0", 0, [](F& f) { f("TxtQ", 0).FijaText("0"); }, "#1273"},
      {"gamma M 0", 0, [](F& f) { f["TxCoefMin"].FijaText("0"); }, "#1273"},
      {"density -1", 0, [](F& f) { f["TxtDensidad"].FijaText("-1"); }, "#1870Densidad"},
      {"masonry height -1", 1, [](F& f) { f("TxtCota", 3).FijaText("-1"); }, "#1870Altura de la fábrica"},
      {"floor height -1 ticked", 0,
       [](F& f) { f["chkForjado"].FijaValue(1); f("TxtCota", 2).FijaText("-1"); },
       "#1870Altura del forjado"},
      {"floor load -1 ticked", 0,
       [](F& f) { f["chkForjado"].FijaValue(1); f("TxtQ", 3).FijaText("-1"); },
       "#1870Sobrecarga"},
      {"floor load -1 unticked", 0, [](F& f) { f("TxtQ", 3).FijaText("-1"); }, ""},
      {"b 0", 0, [](F& f) { f("TextDviga", 0).FijaText("0"); }, "#1273"},
      {"h at the cover", 0, [](F& f) { f("TextDviga", 1).FijaText("3"); }, "#1273"},
      {"stirrup spacing 0", 0, [](F& f) { f("UCArCer", 2).FijaProp("Separacion", "0"); }, "#1273"},
      {"own profile Ix 0", 1,
       [](F& f) { f["UCPerfil1"].FijaProp("Perfil", "otro"); f["UCPerfil1"].FijaProp("Ix", "0"); },
       "#1273"},
      // Its thickest plate past the yield table's last row (63 mm).
      {"own profile plate 70", 1,
       [](F& f) {
         f["UCPerfil1"].FijaProp("Perfil", "otro");
         f["UCPerfil1"].FijaProp("EspMax", "70");
       },
       "#3161#3160"},
      // Hidden with the profile, the box is no input of a concrete lintel.
      {"own profile plate 70, concrete", 0,
       [](F& f) {
         f["UCPerfil1"].FijaProp("Perfil", "otro");
         f["UCPerfil1"].FijaProp("EspMax", "70");
       },
       ""},
      {"timber h 0", 2, [](F& f) { f("TextDviga", 1).FijaText("0"); }, "#1273"},
      {"fire time -1", 2, [](F& f) { f["txtEF"].FijaText("-1"); }, "#1870Resistencia al fuego"},
      // The masonry's height carries the band, its density the weight: no
      // masonry has either of 0 (ranges 0.01–100 m, 100–5000 kg/m3).
      {"masonry above 0", 3, [](F& f) { f("TxtCota", 3).FijaText("0"); }, "#1273"},
      {"masonry above 0, concrete", 0, [](F& f) { f("TxtCota", 3).FijaText("0"); }, "#1940"},
      {"b 0 in masonry", 3, [](F& f) { f("TextDviga", 0).FijaText("0"); }, ""},
      {"density 0", 3, [](F& f) { f["TxtDensidad"].FijaText("0"); }, "#1940"},
      {"density 0, timber", 2, [](F& f) { f["TxtDensidad"].FijaText("0"); }, "#1940"},
      {"gamma M 0.5", 0, [](F& f) { f["TxCoefMin"].FijaText("0.5"); }, "#1940"},
      // Beyond what a lintel spans (0.10–20 m): 999 m once showed "1/ 0".
      {"opening 999", 0, [](F& f) { f("TxtCota", 0).FijaText("999"); }, "#1940"},
      {"opening 20.01", 2, [](F& f) { f("TxtCota", 0).FijaText("20.01"); }, "#1940"},
      {"opening 20", 2, [](F& f) { f("TxtCota", 0).FijaText("20"); }, ""},
      {"empty box", 0, [](F& f) { f["txtEspesor"].FijaText(""); }, "#1567"},
      {"abc", 0, [](F& f) { f("TxtCota", 0).FijaText("abc"); }, "#1567"},
      {"huge", 0, [](F& f) { f("TxtCota", 0).FijaText("1e30"); }, "#1940"},
  };
  for (const Caso& c : casos) {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbDintel"].UsuarioElige(c.tipo);
    c.cambia(f);
    const int antes = Cajas(c.texto);
    const bool hecho = w->Calcula();
    EXPECT_EQ(hecho, std::string(c.texto).empty()) << c.nombre;
    if (!hecho) {
      EXPECT_GT(Cajas(c.texto), antes) << c.nombre;
      EXPECT_FALSE(fs::exists(Ruta("Dintel Fábrica 01.lMI"))) << c.nombre;
      EXPECT_FALSE(fs::exists(Ruta("Dintel Fábrica 01.~MI"))) << c.nombre;
    }
    for (const auto& e : fs::directory_iterator(obra.dir.ruta())) fs::remove(e.path());
  }
}

// Save, pick and calculate again: the same boxes, layout and results, with
// values unlike the defaults.
// A deflection longer than the span shows in its failing form, never as
// "1/ 0": a timber lintel of the longest opening admitted, 20 m, 24 x 5 cm,
// under the default 2.4 m band of 0.24 m masonry of 1900 kg/m3 (about
// 1.1 t/m): EI = E0·0.24·0.05³/12 is of the order of 3 t·m2, so f =
// 5·q·L⁴/(384·EI) is hundreds of metres, L/f far below 1.
TEST_F(FrmMDintTest, DeflectionLongerThanTheSpanShowsFailing) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmbDintel"].UsuarioElige(2);
  f("TxtCota", 0).UsuarioEscribe("20");
  f("TextDviga", 1).UsuarioEscribe("5");
  ASSERT_TRUE(w->Calcula());
  const ResultadoDintel& r = *w->UltimoResultado();
  EXPECT_LT(r.L / r.Flecha, 1);
  EXPECT_EQ(f("TxtRes1", 3).Text(), "1/ <1");
}

TEST_F(FrmMDintTest, SavedLintelComesBackAsSaved) {
  prueba::Restaura<std::int16_t> edicion(EHE, 1998);
  std::string res[4];
  {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbDintel"].UsuarioElige(0);
    f["CmbAmbGral"].UsuarioElige(5);  // IIIc: 50
    f["CmbRecub"].UsuarioElige(4);    // then 35 by hand
    f["cmbControl"].UsuarioElige(2);
    f["chkForjado"].UsuarioPulsa();
    f("TxtCota", 0).UsuarioEscribe("3.10");
    f("TxtCota", 2).UsuarioEscribe("1.50");
    f("TxtQ", 2).UsuarioEscribe("0.8");
    f("TextDviga", 1).UsuarioEscribe("35");
    f("ChArV", 2).UsuarioPulsa();
    f("UCArVig", 2).FijaProp("Diametro", "16");
    f("UCArCer", 0).FijaProp("Separacion", "12");
    f["txtTitulo"].FijaText("D1");
    ASSERT_TRUE(w->Calcula());
    for (int i = 0; i < 4; ++i) res[i] = f("TxtRes1", i).Text();
  }
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_EQ(f["List1"].ListCount(), 1);
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(f["CmbAmbGral"].ListIndex(), 5);
  EXPECT_EQ(TextoElegido(f, "CmbRecub"), "35");
  EXPECT_EQ(f["cmbControl"].ListIndex(), 2);
  EXPECT_EQ(f("TxtCota", 0).Text(), "3.10");
  EXPECT_EQ(f("TxtCota", 2).Text(), "1.50");
  EXPECT_TRUE(f("TxtCota", 2).Visible());
  EXPECT_TRUE(f("UCArVig", 2).Visible());
  EXPECT_EQ(f("UCArVig", 2).Prop("Diametro"), "16");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f("TxtRes1", i).Text(), res[i]) << i;
  ASSERT_TRUE(w->Calcula());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f("TxtRes1", i).Text(), res[i]) << i;
  EXPECT_EQ(TextoElegido(f, "CmbRecub"), "35");
}

TEST_F(FrmMDintTest, HeadlessRunWritesTheSameListingForEveryType) {
  std::string texto;
  ASSERT_EQ(ArchivoObra("DATOS.~CE", "G", texto), ResultadoArchivo::Cargado);
  for (int tipo = 0; tipo <= 3; ++tipo) {
    const std::string titulo = "Tipo " + std::to_string(tipo);
    {
      auto w = Abre();
      Formulario& f = *w;
      HandLintel(f, tipo);
      f["chkForjado"].UsuarioPulsa();
      f["txtTitulo"].FijaText(titulo);
      ASSERT_TRUE(w->Calcula()) << tipo;
    }
    const fs::path ruta = Ruta(titulo + ".lMI");
    const std::string original = LeeArchivo(ruta.string());
    ASSERT_FALSE(original.empty());
    fs::remove(ruta);
    const EjecucionElemento r = EjecutaElemento(ElementosFabrica(), obra.dir.ruta(), titulo);
    ASSERT_TRUE(r.calculado) << tipo;
    EXPECT_EQ(LeeArchivo(r.listado), original) << tipo;
  }
}

TEST_F(FrmMDintTest, DamagedTypeIndexIsRefused) {
  {
    auto w = Abre();
    ASSERT_TRUE(w->Calcula());
  }
  const fs::path datos = Ruta("Dintel Fábrica 01.~MI");
  std::string t = LeeArchivo(datos.string());
  const std::string tipo = "CmbDintel [ComboBox]\t.ListIndex\t0";
  const auto p = t.find(tipo);
  ASSERT_NE(p, std::string::npos) << t.substr(0, 200);
  t.replace(p, tipo.size(), "CmbDintel [ComboBox]\t.ListIndex\t7");
  EscribeArchivoAtomico(datos.string(), t);
  auto w = Abre();
  Formulario& f = *w;
  const size_t cajas = obra.rec->registros().size();
  f["List1"].UsuarioElige(0);
  // The loader's one warning names the list.
  ASSERT_EQ(obra.rec->registros().size(), cajas + 1);
  EXPECT_NE(obra.rec->registros().back().texto.find("CmbDintel"), std::string::npos);
  const int antes = Cajas("#1906");
  EXPECT_FALSE(w->Calcula());
  EXPECT_EQ(Cajas("#1906"), antes + 1);
}

TEST_F(FrmMDintTest, UserProfileWithEmptyBoxesIsRefused) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmbDintel"].UsuarioElige(1);
  f["UCPerfil1"].FijaProp("Perfil", "otro");
  for (const char* p : {"Area", "Ix", "Iy"}) f["UCPerfil1"].FijaProp(p, "");
  EXPECT_FALSE(w->Calcula());
  EXPECT_FALSE(fs::exists(Ruta("Dintel Fábrica 01.lMI")));
}

TEST_F(FrmMDintTest, ExtremeValuesGiveFiniteResultsOrARefusal) {
  std::vector<std::pair<std::string, int>> cajas;
  for (int i = 0; i <= 3; ++i) cajas.push_back({"TxtCota", i});
  for (int i : {0, 2, 3}) cajas.push_back({"TxtQ", i});
  for (int i : {0, 1}) cajas.push_back({"TextDviga", i});
  for (const char* n : {"txtEspesor", "TxtDensidad", "TxCoefMin", "txtEF"}) cajas.push_back({n, -1});
  for (int tipo = 0; tipo <= 3; ++tipo) {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbDintel"].UsuarioElige(tipo);
    f["chkForjado"].UsuarioPulsa();
    for (const auto& [nombre, i] : cajas) {
      for (const char* v : {"-1e30", "-1", "0", "1e-9", "1e30", "abc", ""}) {
        const std::string antes = f(nombre, i).Text();
        f(nombre, i).FijaText(v);
        if (w->Calcula()) {
          for (int k = 0; k < 4; ++k) {
            const std::string t = f("TxtRes1", k).Text();
            EXPECT_EQ(t.find("nan"), std::string::npos) << tipo << nombre << i << " " << v;
            EXPECT_EQ(t.find("inf"), std::string::npos) << tipo << nombre << i << " " << v;
          }
        }
        f(nombre, i).FijaText(antes);
      }
    }
  }
}

}  // namespace
}  // namespace zv
