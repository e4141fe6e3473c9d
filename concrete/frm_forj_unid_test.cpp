// The one-way floor windows on their models: the precast-joist window
// (FORU) and the cast-in-place rib window (FORS), with the elevation
// sketch both carry.
#include "concrete/frm_forj_unid.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "concrete/catalogo_viguetas.h"
#include "concrete/elementos_hormigon.h"
#include "concrete/forjado_formulario.h"
#include "concrete/frm_forj_situ.h"
#include "controls/pickers.h"
#include "core/carpetas.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "listing/linea_rtf.h"
#include "tests/support/caja_no_leida.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

// A work of the default building data (5 floors, 2 basements, HA-25,
// B 400 S), EHE-08, technical units, messages reading "#n", the decimal
// comma; a program folder of its own with a three-line joist catalogue and
// a per-user folder of its own.
class FrmForjTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistraPickers();
    IniciaRtf(1);
    fs::create_directories(programa_);
    fs::create_directories(usuario_);
    FijaCarpetaPrograma(programa_.string());
    FijaCarpetaDatosUsuario(usuario_.string());
    EscribeArchivoAtomico(forjado::RutaViguetasPrograma(), kCatalogo);
  }
  void TearDown() override {
    FijaCarpetaPrograma(programa_antes_);
    FijaCarpetaDatosUsuario(usuario_antes_);
  }
  template <class W>
  std::unique_ptr<W> Abre() {
    auto w = std::make_unique<W>();
    w->Abre();
    return w;
  }
  // Loads the title as a click on the list does.
  static void Elige(VentanaElemento& w, const std::string& titulo) {
    Control& l = w["List1"];
    for (int i = 0; i < l.ListCount(); ++i)
      if (l.List(i) == titulo) l.UsuarioElige(i);
  }
  std::string Listado(const std::string& titulo, const char* suf) const {
    return dir.ruta() + "/" + titulo + ".l" + suf;
  }

  static inline const std::string kCatalogo =
      "    A1 100 1 20 9000 6000 9 10 12 19 14 27 140\r\n"
      "    B2 200 2 30 9100 6100 9 10 12 19 14 27 150\r\n"
      "    C3 300 3 40 9200 6200 9 10 12 19 14 27 160\r\n";
  prueba::ObraDePrueba obra{{.sep_decimal = ",", .mensajes_marcados = true}};
  prueba::CarpetaTemporal& dir = obra.dir;
  GrabadoraInstalada& rec = obra.rec;
  prueba::CarpetaTemporal otros_;
  fs::path programa_ = fs::path(otros_.ruta()) / "programa";
  fs::path usuario_ = fs::path(otros_.ruta()) / "usuario";
  std::string programa_antes_ = CarpetaPrograma(), usuario_antes_ = CarpetaDatosUsuario();
};

// --- opening states ---

TEST_F(FrmForjTest, OpeningStatesUnderEachEdition) {
  for (int ehe : {1998, 2008}) {
    SCOPED_TRACE(ehe);
    prueba::Restaura<std::int16_t> edicion(EHE, static_cast<std::int16_t>(ehe));
    for (bool prefabricado : {true, false}) {
      std::unique_ptr<VentanaElemento> w;
      if (prefabricado) w = Abre<FrmForjUnid>();
      else w = Abre<FrmForjSitu>();
      Formulario& f = *w;
      EXPECT_EQ(f["txtTitulo"].Text(), prefabricado ? "Forjado Unidir. 01" : "Forjado in Situ 01");
      EXPECT_EQ(TextoElegido(f, "CmbRecub"), ehe == 2008 ? "25" : "30");
      EXPECT_EQ(f["cmbControl"].Visible(), ehe == 1998);
      EXPECT_EQ(f["CmbCem"].Visible(), ehe == 2008);
      EXPECT_EQ(f["cmbControl"].ListIndex(), ehe == 2008 ? 3 : 0);
      // The roof: partitions "Ninguna", its self weight 0.25 t/m2 x 700.
      EXPECT_EQ(f["CmbPlanta"].ListIndex(), 0);
      EXPECT_EQ(TextoElegido(f, prefabricado ? "Combo1" : "cmbPart"), "Ninguna");
      EXPECT_EQ(f("TxtQ", 1).Text(), "175");
      EXPECT_EQ(TextoElegido(f, "CmbAmbGral"), "I ");
      // The interior span, its handler run: caption and continuing ends.
      EXPECT_EQ(f("OpTramo", 2).Value(), 1);
      EXPECT_EQ(f["lblTramo"].Caption(), Msg(21));
      EXPECT_FALSE(f["ChVigIzq"].Visible());
      EXPECT_EQ(f["ChVigIzq"].Value(), 2);
      EXPECT_EQ(f["ChVigDer"].Value(), 2);
      EXPECT_EQ(f("txtForj", 4).Text(), "30");
      EXPECT_EQ(f("TxCota", 1).Text(), "5,50");
      const MaterialesGenerales g{TiHorGral, TiAceGral, ControlGral};
      const forjado::EntradaForjado e =
          prefabricado ? forjado::LeeEntradaForjUnid(f, g, EHE, SistemaUnidades, forjado::EscalonesDeObra())
                       : forjado::LeeEntradaForjSitu(f, g, EHE, forjado::EscalonesDeObra(), "A", 1, 1);
      // EHE-08: intense control (1.35 / 1.5); EHE-98 "Idem gral.": the
      // work's normal control (1.5 / 1.6).
      EXPECT_FLOAT_EQ(static_cast<float>(e.gamma_g), ehe == 2008 ? 1.35f : 1.5f);
      EXPECT_FLOAT_EQ(static_cast<float>(e.gamma_q), ehe == 2008 ? 1.5f : 1.6f);
      if (prefabricado) {
        EXPECT_EQ(TextoElegido(f, "cmbTipoFor"), "Armado");
        EXPECT_EQ(f("OpPosit", 0).Value(), 1);
        EXPECT_EQ(f("OpCort", 0).Value(), 1);
        EXPECT_EQ(f("OpAncho", 1).Value(), 1);
        EXPECT_EQ(f("OpAncho", 1).Caption(), Msg(15));
        EXPECT_FALSE(f["PcAncho"].Visible());
        EXPECT_FALSE(f["Picture6"].Visible());
        EXPECT_TRUE(f["PctnoFicha"].Visible());
        EXPECT_FALSE(f["PctFicha"].Visible());
      } else {
        EXPECT_EQ(f("cmbCercos", 0).ListIndex(), 0);
        EXPECT_FALSE(f("UCArCer", 0).Visible());
        EXPECT_FALSE(f("TxtV", 1).Visible());
      }
    }
  }
}

// --- floor choice ---

// 0.3 t/m2 on floor 1 at 70 cm: 0.3 x 700 = 210 kg/m, in SI 210 x 0.01 =
// 2.1 kN/m (one decimal on the precast window, two on the rib window).
TEST_F(FrmForjTest, FloorLoadsPerJoistAndPartitions) {
  for (int unidades : {1, 0}) {
    SCOPED_TRACE(unidades);
    prueba::Restaura<std::int16_t> sist(SistemaUnidades, static_cast<std::int16_t>(unidades));
    auto u = Abre<FrmForjUnid>();
    auto s = Abre<FrmForjSitu>();
    (*u)["CmbPlanta"].UsuarioElige(1);
    (*s)["CmbPlanta"].UsuarioElige(1);
    EXPECT_EQ((*u)("TxtQ", 1).Text(), unidades == 1 ? "210" : "2,1");
    EXPECT_EQ((*s)("TxtQ", 1).Text(), unidades == 1 ? "210" : "2,10");
    EXPECT_EQ(TextoElegido(*u, "Combo1"), "Tabiques");
    EXPECT_EQ(TextoElegido(*s, "cmbPart"), "Tabiques");
    // A basement (item Nplan + 1) and the roof: no partitions.
    for (int k : {Nplan + 1, 0}) {
      (*u)["CmbPlanta"].UsuarioElige(k);
      (*s)["CmbPlanta"].UsuarioElige(k);
      EXPECT_EQ(TextoElegido(*u, "Combo1"), "Ninguna") << k;
      EXPECT_EQ(TextoElegido(*s, "cmbPart"), "Ninguna") << k;
    }
  }
  // A spacing change rewrites the four boxes: floor 1 at 60 cm, 0.3, 0.14,
  // 0.2, 0.1 t/m2 x 600 = 180, 84, 120, 60 kg/m.
  auto u = Abre<FrmForjUnid>();
  Formulario& f = *u;
  f["CmbPlanta"].UsuarioElige(1);
  f("TxtQ", 2).UsuarioEscribe("999");
  f("txtForj", 1).UsuarioEscribe("60");
  EXPECT_EQ(f("TxtQ", 1).Text(), "180");
  EXPECT_EQ(f("TxtQ", 2).Text(), "84");
  EXPECT_EQ(f("TxtQ", 7).Text(), "120");
  EXPECT_EQ(f("TxtQ", 8).Text(), "60");
}

// A stored span picked where its option is already on runs no handler
// while loading; the caption still names the situation checked, in the
// window and in the listing (both windows).
TEST_F(FrmForjTest, LoadedSpanNamesTheSituationChecked) {
  for (bool prefabricado : {true, false}) {
    SCOPED_TRACE(prefabricado);
    const char* suf = prefabricado ? "HU" : "HS";
    {
      std::unique_ptr<VentanaElemento> w;
      if (prefabricado) w = Abre<FrmForjUnid>();
      else w = Abre<FrmForjSitu>();
      (*w)["txtTitulo"].FijaText("Interior");
      ASSERT_TRUE(w->Calcula());
    }
    std::unique_ptr<VentanaElemento> w;
    if (prefabricado) w = Abre<FrmForjUnid>();
    else w = Abre<FrmForjSitu>();
    Formulario& f = *w;
    f["lblTramo"].FijaCaption(Msg(18));  // out of step with OpTramo(2)
    Elige(*w, "Interior");
    EXPECT_EQ(f("OpTramo", 2).Value(), 1);
    EXPECT_EQ(f["lblTramo"].Caption(), Msg(21));
    rec->Responde(Boton::Yes);
    ASSERT_TRUE(w->Calcula());
    EXPECT_NE(LeeArchivo(Listado("Interior", suf)).find(Msg(21)), std::string::npos);
  }
}

// --- floor type and given values ---

TEST_F(FrmForjTest, FloorTypeRearrangesTheInputs) {
  auto w = Abre<FrmForjUnid>();
  Formulario& f = *w;
  f["cmbTipoFor"].UsuarioElige(2);  // "Losa Alveolada"
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(f("OpTramo", k).Visible()) << k;
  EXPECT_EQ(f("OpTramo", 5).Value(), 1);
  EXPECT_EQ(f["lblTramo"].Caption(), Msg(18));
  EXPECT_EQ(f("OpPosit", 1).Value(), 1);
  EXPECT_TRUE(f["PcAncho"].Visible());
  EXPECT_EQ(f("OpCort", 1).Value(), 1);
  EXPECT_EQ(f("OpAncho", 1).Caption(), Msg(16));
  EXPECT_TRUE(f("PtFor", 2).Visible());
  EXPECT_FALSE(f("PtFor", 0).Visible());
  EXPECT_EQ(f["Label33"].Caption(), "b");

  f["cmbTipoFor"].UsuarioElige(1);  // "Pretensado": the options again
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(f("OpTramo", k).Visible()) << k;
  EXPECT_EQ(f("OpTramo", 5).Value(), 1);
  EXPECT_EQ(f("OpPosit", 1).Value(), 1);
  EXPECT_FALSE(f("OpPosit", 0).Visible());
  EXPECT_FALSE(f("lblCercos", 1).Visible());

  f["cmbTipoFor"].UsuarioElige(0);
  EXPECT_EQ(f("OpPosit", 0).Value(), 1);
  EXPECT_FALSE(f["PcAncho"].Visible());
  // A given shear goes with a given moment.
  f("OpCort", 1).UsuarioPulsa();
  EXPECT_EQ(f("OpPosit", 1).Value(), 1);
  EXPECT_TRUE(f["PcAncho"].Visible());
}

// Cover "40" with top bars of 12 and 16 mm, the second layer off: its
// picker is hidden and sets nothing, 0.040 + 0.012 / 2 = 0.046 m; ticked,
// 0.040 + 0.016 / 2 = 0.048 m. "Idem gral." takes the work's grade (HA-25:
// 2500 t/m2), item 5 is grade 4 (HA-30: 3000 t/m2).
TEST_F(FrmForjTest, CoverToTheLargestTopBarAndTheMaterialItems) {
  auto w = Abre<FrmForjUnid>();
  Formulario& f = *w;
  f["CmbRecub"].UsuarioElige(5);
  f("UCArVig", 1).FijaProp("Diametro", "12");
  f("UCArVig", 2).FijaProp("Diametro", "16");
  const MaterialesGenerales g{TiHorGral, TiAceGral, ControlGral};
  forjado::EntradaForjado e = forjado::LeeEntradaForjUnid(f, g, EHE, 1, forjado::EscalonesDeObra());
  EXPECT_NEAR(e.recub, 0.046, 1e-12);
  EXPECT_FALSE(e.sup_izq[1].activo);
  f("ChArV", 2).UsuarioPulsa();
  e = forjado::LeeEntradaForjUnid(f, g, EHE, 1, forjado::EscalonesDeObra());
  EXPECT_NEAR(e.recub, 0.048, 1e-12);
  EXPECT_TRUE(e.sup_izq[1].activo);
  EXPECT_DOUBLE_EQ(e.fck, 2500);
  f["CmbHorm"].UsuarioElige(5);
  e = forjado::LeeEntradaForjUnid(f, g, EHE, 1, forjado::EscalonesDeObra());
  EXPECT_DOUBLE_EQ(e.fck, 3000);
}

// --- the sketch ---

TEST_F(FrmForjTest, EndValuesShowTheirRowOfTheDrawing) {
  auto w = Abre<FrmForjUnid>();
  Formulario& f = *w;
  struct Fila {
    int valor;
    bool picture, shape, ptp, linea, viga;
  };
  const Fila filas[] = {{0, false, false, false, false, true},
                        {1, true, true, true, true, false},
                        {2, false, true, false, false, false}};
  for (const Fila& r : filas) {
    SCOPED_TRACE(r.valor);
    f["ChVigIzq"].FijaValue(r.valor == 0 ? 1 : 0);  // a change, so the handler runs
    f["ChVigIzq"].FijaValue(r.valor);
    f["ChVigDer"].FijaValue(r.valor == 0 ? 1 : 0);
    f["ChVigDer"].FijaValue(r.valor);
    for (const char* lado : {"Izq", "Der"}) {
      const std::string l = lado;
      EXPECT_EQ(f["Picture" + l].Visible(), r.picture) << l;
      EXPECT_EQ(f["Shape" + l].Visible(), r.shape) << l;
      EXPECT_EQ(f["Line" + l].Visible(), r.shape) << l;
      EXPECT_EQ(f["ShVig" + l].Visible(), r.viga) << l;
    }
    EXPECT_EQ(f("PtP", 1).Visible(), r.ptp);
    EXPECT_EQ(f("PtP", 4).Visible(), r.ptp);
    EXPECT_EQ(f("TxtQ", 5).Visible(), r.ptp);
    EXPECT_EQ(f("TxtQ", 6).Visible(), r.ptp);
    EXPECT_EQ(f["LineVi"].Visible(), r.linea);
    EXPECT_EQ(f["LineVd"].Visible(), r.linea);
  }
}

TEST_F(FrmForjTest, LayersSituationsAndSection) {
  auto w = Abre<FrmForjSitu>();
  Formulario& f = *w;
  // The second layer and its invariant.
  f("ChArV", 2).UsuarioPulsa();
  EXPECT_TRUE(f("UCArVig", 2).Visible());
  EXPECT_TRUE(f("TxLv", 2).Visible());
  EXPECT_EQ(f("LnAv", 2).ForeColor(), forjado::kColorCapaSi);
  EXPECT_FALSE(f("ChArV", 1).Enabled());
  f("ChArV", 2).UsuarioPulsa();
  EXPECT_FALSE(f("UCArVig", 2).Visible());
  EXPECT_FALSE(f("TxLv", 2).Visible());
  EXPECT_EQ(f("LnAv", 2).ForeColor(), forjado::kColorCapaNo);
  EXPECT_TRUE(f("ChArV", 1).Enabled());

  // Options 1 then 3: only the right adjacent span is left.
  f("OpTramo", 1).UsuarioPulsa();
  EXPECT_TRUE(f("PctCotaTrAdy", 0).Visible());
  f("OpTramo", 3).UsuarioPulsa();
  EXPECT_FALSE(f("PctCotaTrAdy", 0).Visible());
  EXPECT_FALSE(f("TxTrAd", 0).Visible());
  EXPECT_TRUE(f("PctCotaTrAdy", 1).Visible());
  EXPECT_TRUE(f("TxTrAd", 1).Visible());
  EXPECT_TRUE(f["LbCotaTrAd"].Visible());
  EXPECT_EQ(f["lblTramo"].Caption(), Msg(22));

  // Option 5 after option 2: both ends free, shown, edge beams drawn;
  // ticking one draws its cantilever.
  f("OpTramo", 2).UsuarioPulsa();
  f("OpTramo", 5).UsuarioPulsa();
  for (const char* n : {"ChVigIzq", "ChVigDer"}) {
    EXPECT_EQ(f[n].Value(), 0) << n;
    EXPECT_TRUE(f[n].Visible()) << n;
  }
  EXPECT_TRUE(f["ShVigIzq"].Visible());
  EXPECT_TRUE(f["ShVigDer"].Visible());
  f["ChVigIzq"].UsuarioPulsa();
  EXPECT_TRUE(f["PictureIzq"].Visible());
  EXPECT_TRUE(f("TxtQ", 5).Visible());
  EXPECT_FALSE(f["ShVigIzq"].Visible());

  // Option 0 while the right end holds 1: continuing, hidden.
  f["ChVigDer"].UsuarioPulsa();
  ASSERT_EQ(f["ChVigDer"].Value(), 1);
  f("OpTramo", 0).UsuarioPulsa();
  EXPECT_EQ(f["ChVigDer"].Value(), 2);
  EXPECT_FALSE(f["ChVigDer"].Visible());
  EXPECT_FALSE(f["PictureDer"].Visible());
  EXPECT_FALSE(f("TxtQ", 6).Visible());
  EXPECT_TRUE(f["ShapeDer"].Visible());

  // The total depth is the sum; the rib width and the total change nothing.
  f("txtForj", 2).UsuarioEscribe("20");
  EXPECT_EQ(f("txtForj", 4).Text(), " 25");
  f("txtForj", 3).UsuarioEscribe("4,5");
  EXPECT_EQ(f("txtForj", 4).Text(), " 24.5");
  const std::string q1 = f("TxtQ", 1).Text();
  f("txtForj", 0).UsuarioEscribe("12");
  f("txtForj", 4).UsuarioEscribe("40");
  EXPECT_EQ(f("txtForj", 2).Text(), "20");
  EXPECT_EQ(f("txtForj", 3).Text(), "4,5");
  EXPECT_EQ(f("TxtQ", 1).Text(), q1);
}

// The span against the load abscissa, once the edit is finished: per
// keystroke, typing "10" into a span of 5.50 with the load at 2.00 would
// pass through "1".
TEST_F(FrmForjTest, SpanRulesRunWhenTheEditIsFinished) {
  auto u = Abre<FrmForjUnid>();
  auto s = Abre<FrmForjSitu>();
  for (Formulario* f : {static_cast<Formulario*>(u.get()), static_cast<Formulario*>(s.get())}) {
    (*f)("TxCota", 1).UsuarioEscribe("1");
    EXPECT_EQ((*f)("TxCota", 0).Text(), "2,00");
    (*f)("TxCota", 1).UsuarioEscribe("10");
    (*f)("TxCota", 1).Dispara(Evento::LostFocus);
    EXPECT_EQ((*f)("TxCota", 1).Text(), "10");
    EXPECT_EQ((*f)("TxCota", 0).Text(), "2,00");
  }
  // Precast: the edited box gives way.
  Formulario& fu = *u;
  fu("TxCota", 1).UsuarioEscribe("1,5");
  fu("TxCota", 1).Dispara(Evento::LostFocus);
  EXPECT_EQ(fu("TxCota", 0).Text(), "1.5");
  fu("TxCota", 0).UsuarioEscribe("-3");  // compared and written positive
  ArgsEvento enter;
  enter.KeyAscii = 13;
  fu("TxCota", 0).Dispara(Evento::KeyPress, enter);
  EXPECT_EQ(fu("TxCota", 1).Text(), "3");
  fu("TxCota", 2).UsuarioEscribe("9");  // a cantilever: nothing
  fu("TxCota", 2).Dispara(Evento::LostFocus);
  EXPECT_EQ(fu("TxCota", 1).Text(), "3");

  // Rib: the span always grows to the abscissa, a cantilever edit included.
  Formulario& fs_ = *s;
  fs_("TxCota", 1).UsuarioEscribe("1,5");
  fs_("TxCota", 1).Dispara(Evento::LostFocus);
  EXPECT_EQ(fs_("TxCota", 1).Text(), " 2");
  fs_("TxCota", 0).UsuarioEscribe("-4");
  fs_("TxCota", 2).UsuarioEscribe("1");
  fs_("TxCota", 2).Dispara(Evento::LostFocus);
  EXPECT_EQ(fs_("TxCota", 1).Text(), " 4");
  // A box that reads 0 leaves the others alone.
  fs_("TxCota", 1).UsuarioEscribe("0");
  fs_("TxCota", 1).Dispara(Evento::LostFocus);
  EXPECT_EQ(fs_("TxCota", 1).Text(), "0");
}

TEST_F(FrmForjTest, ShearReinforcementChoiceShowsAndClears) {
  auto w = Abre<FrmForjSitu>();
  Formulario& f = *w;
  f("cmbCercos", 0).UsuarioElige(3);  // "Cercos"
  EXPECT_TRUE(f("UCArCer", 0).Visible());
  EXPECT_TRUE(f("TxtV", 1).Visible());
  EXPECT_TRUE(f("lblCercos", 5).Visible());
  f("LbCort", 0).FijaVisible(true);  // as a calculation leaves it
  f("cmbCercos", 0).UsuarioElige(1);
  EXPECT_FALSE(f("LbCort", 0).Visible());
  f("cmbCercos", 0).UsuarioElige(0);
  EXPECT_FALSE(f("UCArCer", 1).Visible());
  EXPECT_FALSE(f("lblCercos", 3).Visible());
}

// --- Calculate ---

// In every span situation, whatever a file or an earlier choice left in a
// box the options leave out (the adjacent span the situation does not
// name, a cantilever's length and tip load at an end that is none, an
// unticked solid zone's length, the data sheet's figures without the sheet,
// the prestressing box no floor type shows) is neither refused nor read,
// in both floors.
TEST_F(FrmForjTest, EveryBoxTheOptionsLeaveOutIsNeverRefusedNorRead) {
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(testing::Message() << "situation " << k);
    prueba::CajasNoLeidasNoCambianNada<FrmForjUnid>(
        [this] { return Abre<FrmForjUnid>(); },
        [k](FrmForjUnid& f) { f("OpTramo", k).UsuarioPulsa(); }, *rec);
    prueba::CajasNoLeidasNoCambianNada<FrmForjSitu>(
        [this] { return Abre<FrmForjSitu>(); },
        [k](FrmForjSitu& f) { f("OpTramo", k).UsuarioPulsa(); }, *rec);
  }
}

TEST_F(FrmForjTest, NegativeSizesAreRefusedBeforeAnythingIsWritten) {
  {
    auto w = Abre<FrmForjUnid>();
    (*w)("txtForj", 4).UsuarioEscribe("-30");
    (*w)("TxtQ", 2).UsuarioEscribe("-5");  // loads are exempt
    rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    ASSERT_EQ(rec->registros().size(), 1u);
    EXPECT_EQ(rec->registros()[0].texto,
            Msg(7) + "\r" + Msg(8) + "\r" + Msg(1870) + "Canto total (cm)");
    EXPECT_EQ(rec->registros()[0].titulo, Msg(9));
  }
  {
    auto w = Abre<FrmForjSitu>();
    (*w)("OpTramo", 3).UsuarioPulsa();  // a span beside the right one shows its box
    (*w)("TxTrAd", 1).UsuarioEscribe("-1");
    rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    ASSERT_EQ(rec->registros().size(), 1u);
    EXPECT_EQ(rec->registros()[0].texto.substr(0, 60),
              "No se admiten cotas negativas\rRevise los datos introducidos\r");
    EXPECT_EQ(rec->registros()[0].titulo, "Datos erroneos");
  }
  // Loads summing to zero have no weighted factor: refused by the check.
  {
    auto w = Abre<FrmForjUnid>();
    for (int i : {1, 2, 7, 8}) (*w)("TxtQ", i).UsuarioEscribe("0");
    EXPECT_FALSE(w->Calcula());
  }
  EXPECT_TRUE(fs::is_empty(dir.ruta()));
}

// The floors are checked under gravity loads: an upward load would be
// taken at the unfavourable factor (its relief raised by 1.35 or 1.5), so
// any negative load box the check reads is refused naming its box, before
// anything is written, in both floors. Floor 1 of the default work at 70
// cm: G = (0.30 + 0.14) x 0.70 = 0.308, Q = (0.20 + 0.10) x 0.70 = 0.21 t/m.
//   P = -5000 kg at 2.25 would turn the span's M0 = 0.7308 x 5.5^2/8 -
//   7.054 x 2.25/2 < 0; a -0.2 t tip load that leaves the root hogging
//   (-0.33 + 0.4421 > 0) once calculated: both are refused now, as the own
//   weight and the use load are.
TEST_F(FrmForjTest, UpwardLoadsAreRefusedNamingTheirBox) {
  struct Caso {
    const char* que;
    std::function<void(Formulario&)> prepara;
    std::string rotulo;  // empty: calculated
  };
  const Caso casos[] = {
      {"span point load", [](Formulario& f) {
         f("TxCota", 0).UsuarioEscribe("2,25");
         f("TxtQ", 0).UsuarioEscribe("-5000");
       }, "Carga puntual en el tramo (P)"},
      {"left tip", [](Formulario& f) {
         f("OpTramo", 5).UsuarioPulsa();
         f["ChVigIzq"].UsuarioPulsa();
         f("TxtQ", 5).UsuarioEscribe("-1");
       }, "Carga en la punta del voladizo izquierdo (P)"},
      {"right tip", [](Formulario& f) {
         f("OpTramo", 5).UsuarioPulsa();
         f["ChVigDer"].UsuarioPulsa();
         f("TxtQ", 6).UsuarioEscribe("-1");
       }, "Carga en la punta del voladizo derecho (P)"},
      {"light upward tip", [](Formulario& f) {
         f("OpTramo", 5).UsuarioPulsa();
         f["ChVigIzq"].UsuarioPulsa();
         f("TxtQ", 5).UsuarioEscribe("-0,2");
       }, "Carga en la punta del voladizo izquierdo (P)"},
      {"own weight", [](Formulario& f) { f("TxtQ", 1).UsuarioEscribe("-1"); }, "Peso propio"},
      {"use load", [](Formulario& f) { f("TxtQ", 7).UsuarioEscribe("-1"); },
       "Sobrecargas de uso"},
      {"a tip load of no cantilever is not read", [](Formulario& f) {
         f("TxtQ", 5).FijaText("-1");
       }, ""},
  };
  for (bool prefabricado : {true, false})
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.que) + (prefabricado ? " precast" : " rib"));
      std::unique_ptr<VentanaElemento> w;
      if (prefabricado) w = Abre<FrmForjUnid>();
      else w = Abre<FrmForjSitu>();
      Formulario& f = *w;
      f["CmbPlanta"].UsuarioElige(1);
      f["txtTitulo"].FijaText(std::string("Arriba ") + c.que);
      c.prepara(f);
      rec->Limpia();
      const bool hecho = w->Calcula();
      EXPECT_EQ(rec->Cuenta(Tipo::Error), 0);
      if (c.rotulo.empty()) {
        EXPECT_TRUE(hecho);
        continue;
      }
      EXPECT_FALSE(hecho);
      ASSERT_EQ(rec->registros().size(), 1u);
      EXPECT_EQ(rec->registros()[0].texto, Msg(1693) + "\r" + Msg(1870) + c.rotulo);
      EXPECT_EQ(rec->registros()[0].titulo, Msg(9));
      EXPECT_FALSE(fs::exists(Listado(f["txtTitulo"].Text(), prefabricado ? "HU" : "HS")));
    }
}

// Reinforced joists have a deflection; prestressed joists without a data
// sheet have none, so "Flecha act." and its label hide, and show again with
// the next deflection. The hidden Text1 keeps the admissible crack width:
// exposure I, no specific class: 0.4 mm.
TEST_F(FrmForjTest, NoDeflectionHidesItsBoxAndLabel) {
  auto w = Abre<FrmForjUnid>();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(1);
  EXPECT_FALSE(f["Text1"].Visible());
  struct Paso {
    int tipo;
    bool flecha;
  };
  for (const Paso& p : {Paso{0, true}, Paso{1, false}, Paso{0, true}}) {
    SCOPED_TRACE(p.tipo);
    f["cmbTipoFor"].UsuarioElige(p.tipo);
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(f["TxtRes3"].Visible(), p.flecha);
    EXPECT_EQ(f("LblRes3", 0).Visible(), p.flecha);
    EXPECT_EQ(f["TxtRes3"].Text().empty(), !p.flecha);
    EXPECT_FALSE(f["Text1"].Visible());
    EXPECT_EQ(f["Text1"].Text(), "0,4");
  }
}

// Every load box, upward loads included, in both windows with both
// cantilevers and a span point load: a refusal that writes nothing, or
// results that are numbers not below zero; never the error window.
TEST_F(FrmForjTest, LoadSweepGivesARefusalOrSoundResults) {
  int n = 0;
  for (bool prefabricado : {true, false})
    for (int q : {0, 1, 2, 7, 8, 5, 6})
      for (const char* v : {"-1000000", "-3000", "-1", "0", "1000000"}) {
        SCOPED_TRACE(std::string(prefabricado ? "precast" : "rib") + " TxtQ(" +
                     std::to_string(q) + ") = " + v);
        std::unique_ptr<VentanaElemento> w;
        if (prefabricado) w = Abre<FrmForjUnid>();
        else w = Abre<FrmForjSitu>();
        Formulario& f = *w;
        f["CmbPlanta"].UsuarioElige(1);
        f["txtTitulo"].FijaText("Barrido " + std::to_string(++n));
        f("OpTramo", 5).UsuarioPulsa();
        f["ChVigIzq"].UsuarioPulsa();
        f["ChVigDer"].UsuarioPulsa();
        f("TxCota", 0).UsuarioEscribe("1,5");
        f("TxtQ", 0).UsuarioEscribe("500");
        f("TxtQ", q).UsuarioEscribe(v);
        rec->Limpia();
        if (w->Calcula()) {
          for (const char* r : {"TxtRes1", "TxtRes2"}) {
            const std::string t = f[r].Text();
            EXPECT_FALSE(t.empty()) << r;
            EXPECT_EQ(t.find_first_not_of("0123456789,"), std::string::npos) << r << " " << t;
          }
        } else {
          EXPECT_FALSE(fs::exists(Listado(f["txtTitulo"].Text(), prefabricado ? "HU" : "HS")));
        }
        ASSERT_EQ(rec->Cuenta(Tipo::Error), 0);
      }
}

// A tip load's box and its unit labels show together: only with a
// cantilever at that end, in either unit system, from the opening on.
TEST_F(FrmForjTest, TipLoadUnitLabelsFollowTheirBoxes) {
  for (int unidades : {1, 0})
    for (bool prefabricado : {true, false}) {
      SCOPED_TRACE(std::to_string(unidades) + (prefabricado ? " precast" : " rib"));
      prueba::Restaura<std::int16_t> sistema(SistemaUnidades, static_cast<std::int16_t>(unidades));
      std::unique_ptr<VentanaElemento> w;
      if (prefabricado) w = Abre<FrmForjUnid>();
      else w = Abre<FrmForjSitu>();
      Formulario& f = *w;
      auto comprueba = [&](int q, bool visible) {
        EXPECT_EQ(f("TxtQ", q).Visible(), visible) << q;
        EXPECT_EQ(f("lbST", q).Visible(), visible && unidades == 1) << q;
        EXPECT_EQ(f("lbSI", q).Visible(), visible && unidades == 0) << q;
      };
      comprueba(5, false);  // an interior span opens: both ends continue
      comprueba(6, false);
      f("OpTramo", 5).UsuarioPulsa();
      f["ChVigIzq"].UsuarioPulsa();
      comprueba(5, true);
      comprueba(6, false);
      f["ChVigIzq"].UsuarioPulsa();
      comprueba(5, false);
    }
}

// A hollow-core slab's given moment needs its compression block in the
// webs (txtForj(0)), as a joist's does: the box stays shown, an input, and
// a narrower web changes the outcome, whatever the floor type.
TEST_F(FrmForjTest, EveryFloorTypeShowsTheWebWidthItReads) {
  for (int tipo : {0, 1, 2}) {
    SCOPED_TRACE(tipo);
    std::string res[2];
    for (int k = 0; k < 2; ++k) {
      auto w = Abre<FrmForjUnid>();
      Formulario& f = *w;
      f["cmbTipoFor"].UsuarioElige(tipo);
      EXPECT_TRUE(EsEntradaDelCalculo(f, f("txtForj", 0)));
      f("txtForj", 0).UsuarioEscribe(k == 0 ? "1" : "30");
      rec->Limpia();
      res[k] = w->Calcula() ? f["TxtRes1"].Text() + " " + f["TxtRes2"].Text() : "";
      for (const auto& r : rec->registros()) res[k] += " " + r.texto;
    }
    EXPECT_NE(res[0], res[1]);
  }
}

// A reinforced joist given by its span moment ("M=") reads no bottom bars:
// its groups and the "+" ticks that uncover them stay shown with their
// values, no input; back to bars they are inputs again, the first tick
// still locked under a ticked second. A data sheet's section holds them in
// either choice.
TEST_F(FrmForjTest, AJoistGivenByItsMomentTakesNoBottomBarsInput) {
  auto w = Abre<FrmForjUnid>();
  Formulario& f = *w;
  f["cmbTipoFor"].UsuarioElige(0);
  f["ChMas1"].UsuarioPulsa();
  f["ChMas2"].UsuarioPulsa();
  const std::string diametro = f("UCArVig", 7).Prop("Diametro");
  struct Caso {
    const char* que;
    std::function<void()> elige;
    bool leidas;
    bool mas1;  // the first tick free to change
  };
  const Caso casos[] = {
      {"M=", [&] { f("OpPosit", 1).UsuarioPulsa(); }, false, false},
      {"M=, second tick clicked", [&] { f["ChMas2"].UsuarioPulsa(); }, false, false},
      {"bars", [&] { f("OpPosit", 0).UsuarioPulsa(); }, true, false},
      {"bars, second tick off", [&] { f["ChMas2"].UsuarioPulsa(); }, true, true},
      {"M= again", [&] { f("OpPosit", 1).UsuarioPulsa(); }, false, false},
      {"data sheet", [&] { f("OpSiNo", 0).UsuarioPulsa(); }, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    c.elige();
    const bool mas2 = f["ChMas2"].Value() == 1;
    for (int i : {7, 0, 3}) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(f("UCArVig", i).Visible() || c.que == std::string("data sheet") ||
                  (i == 3 && !mas2));
      EXPECT_EQ(f("UCArVig", i).Enabled(), c.leidas);
    }
    EXPECT_EQ(f["ChMas1"].Enabled(), c.mas1);
    EXPECT_EQ(f["ChMas2"].Enabled(), c.leidas);
    EXPECT_EQ(f["ChMas1"].Value(), 1);
  }
  EXPECT_EQ(f["ChMas2"].Value(), 0);
  EXPECT_EQ(f("UCArVig", 7).Prop("Diametro"), diametro);
}

// A stored hollow-core slab left on another span situation: Calculate
// puts it back to the isolated span, so window, check and listing agree.
TEST_F(FrmForjTest, HollowCoreSlabIsCalculatedAsAnIsolatedSpan) {
  auto w = Abre<FrmForjUnid>();
  Formulario& f = *w;
  f["cmbTipoFor"].UsuarioElige(2);
  f("OpTramo", 2).FijaValue(1);  // as a damaged file restores it
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f("OpTramo", 5).Value(), 1);
  EXPECT_EQ(f["ChVigIzq"].Value(), 0);
  ASSERT_TRUE(w->UltimaEntrada());
  EXPECT_EQ(w->UltimaEntrada()->forjado.tipo_tramo, 1);
  EXPECT_FALSE(f("TxtRes1").Text().empty());
}

// Restoring keeps every stored value, whatever the handlers set on the way.
TEST_F(FrmForjTest, RestoringKeepsEveryStoredValue) {
  {
    auto w = Abre<FrmForjUnid>();
    Formulario& f = *w;
    f["txtTitulo"].FijaText("U");
    f("OpCort", 1).UsuarioPulsa();  // "M=" and a given shear
    f("OpAncho", 1).UsuarioPulsa();
    f("TxtQ", 3).UsuarioEscribe("2500");
    f("OpTramo", 5).UsuarioPulsa();
    f["ChVigDer"].UsuarioPulsa();  // a right cantilever
    f("TxCota", 3).UsuarioEscribe("1,40");
    f("TxtQ", 6).UsuarioEscribe("0,5");
    f["CmbPlanta"].UsuarioElige(2);
    f("TxtQ", 2).UsuarioEscribe("123");
    ASSERT_TRUE(w->Calcula());
  }
  {
    auto w = Abre<FrmForjSitu>();
    Formulario& f = *w;
    f["txtTitulo"].FijaText("S");
    f("cmbCercos", 0).UsuarioElige(3);
    f["ChMacizadoIzq"].UsuarioPulsa();
    f("TxtPil", 2).UsuarioEscribe("45");
    f("ChArV", 5).UsuarioPulsa();
    ASSERT_TRUE(w->Calcula());
  }
  auto u = Abre<FrmForjUnid>();
  Elige(*u, "U");
  Formulario& f = *u;
  EXPECT_EQ(f("OpPosit", 1).Value(), 1);
  EXPECT_EQ(f("OpCort", 1).Value(), 1);
  EXPECT_EQ(f("OpAncho", 1).Value(), 1);
  EXPECT_EQ(f("TxtQ", 3).Text(), "2500");
  EXPECT_EQ(f("OpTramo", 5).Value(), 1);
  EXPECT_EQ(f["ChVigDer"].Value(), 1);
  EXPECT_EQ(f["ChVigIzq"].Value(), 0);
  EXPECT_TRUE(f["PictureDer"].Visible());
  EXPECT_EQ(f("TxCota", 3).Text(), "1,40");
  EXPECT_EQ(f("TxtQ", 6).Text(), "0,5");
  EXPECT_EQ(f["CmbPlanta"].ListIndex(), 2);
  EXPECT_EQ(f("TxtQ", 2).Text(), "123");
  EXPECT_FALSE(f["RichTextBox1"].Text().empty());

  auto s = Abre<FrmForjSitu>();
  Elige(*s, "S");
  Formulario& g = *s;
  EXPECT_EQ(g("cmbCercos", 0).ListIndex(), 3);
  EXPECT_TRUE(g("UCArCer", 0).Visible());
  EXPECT_EQ(g["ChMacizadoIzq"].Value(), 1);
  EXPECT_TRUE(g["PctMacizadoIzq"].Visible());
  EXPECT_EQ(g("TxtPil", 2).Text(), "45");
  EXPECT_EQ(g("ChArV", 5).Value(), 1);
  EXPECT_TRUE(g("UCArVig", 5).Visible());
}

// The rib window asks before overwriting with its own fixed texts, the
// same in every language; No calculates and saves nothing.
TEST_F(FrmForjTest, TheRibWindowAsksWithItsOwnTexts) {
  auto w = Abre<FrmForjSitu>();
  ASSERT_TRUE(w->Calcula());
  const std::string ruta = Listado("Forjado in Situ 01", "HS");
  const std::string antes = LeeArchivo(ruta);
  (*w)("TxCota", 1).UsuarioEscribe("4");
  rec->Limpia();
  rec->Responde(Boton::No);
  EXPECT_FALSE(w->Calcula());
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto,
            "El fichero 'Forjado in Situ 01' ya existe.\r\xC2\xBFLo sobreescribimos?");
  EXPECT_EQ(rec->registros()[0].titulo, "Fichero existe");
  EXPECT_EQ(LeeArchivo(ruta), antes);
}

// --- the data sheet and the catalogue ---

// A stored element in data-sheet mode enters it when restored (entry 1 is
// read first) and ends with its own values; its Calculate writes them to
// every catalogue line of its name, in the per-user copy.
TEST_F(FrmForjTest, DataSheetModeRestoresAndWritesTheUsersCatalogue) {
  {
    auto w = Abre<FrmForjUnid>();
    Formulario& f = *w;
    f["txtTitulo"].FijaText("Ficha");
    f("OpSiNo", 0).FijaValue(1);  // only a stored element sets it
    EXPECT_EQ(f["TXFnombre"].Text(), "A1");
    EXPECT_TRUE(f["PctFicha"].Visible());
    EXPECT_FALSE(f["PctnoFicha"].Visible());
    EXPECT_TRUE(f("txtForj", 1).Locked());
    EXPECT_FALSE(f("txtForj", 4).Locked());
    EXPECT_FALSE(f["cmbTipoFor"].Enabled());
    EXPECT_EQ(f("OpAncho", 0).Value(), 1);
    f["TXFnombre"].UsuarioEscribe("B2");
    f["TXFmomUlt"].UsuarioEscribe("33,5");
    ASSERT_TRUE(w->Calcula());
  }
  EXPECT_EQ(LeeArchivo(forjado::RutaViguetasPrograma()), kCatalogo);
  const auto b2 = forjado::LeeVigueta(2);
  ASSERT_TRUE(b2);
  EXPECT_EQ((*b2)[0], "B2");
  EXPECT_EQ((*b2)[3], "33.50");
  EXPECT_EQ((*b2)[1], "100");  // the other boxes hold entry 1's values
  auto w = Abre<FrmForjUnid>();
  Elige(*w, "Ficha");
  Formulario& f = *w;
  EXPECT_EQ(f("OpSiNo", 0).Value(), 1);
  EXPECT_TRUE(f["PctFicha"].Visible());
  EXPECT_EQ(f["TXFnombre"].Text(), "B2");
  EXPECT_EQ(f["TXFmomUlt"].Text(), "33,5");

  // A name that could not be read back is refused; nothing is written.
  const std::string antes = LeeArchivo(forjado::RutaViguetasUsuario());
  f["TXFnombre"].UsuarioEscribe("B 2");
  rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, Msg(1602));
  EXPECT_EQ(LeeArchivo(forjado::RutaViguetasUsuario()), antes);
}

TEST_F(FrmForjTest, WithoutDataSheetOrCatalogueNothingIsWritten) {
  auto w = Abre<FrmForjUnid>();
  ASSERT_TRUE(w->Calcula());
  EXPECT_FALSE(fs::exists(forjado::RutaViguetasUsuario()));
  // A missing catalogue on entering the mode: a message, the boxes stay.
  fs::remove(forjado::RutaViguetasPrograma());
  rec->Limpia();
  (*w)("OpSiNo", 0).FijaValue(1);
  EXPECT_EQ((*w)["TXFnombre"].Text(), "V1");
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto.substr(0, Msg(1601).size()), Msg(1601));
}

// A damaged element file (an index beyond its list, a control no window
// has, a hollow-core slab left on an interior span): one loader warning,
// the rest restored, and Calculate puts the slab back on an isolated span.
TEST_F(FrmForjTest, ADamagedElementFileLoadsWithOneWarning) {
  {
    auto w = Abre<FrmForjUnid>();
    (*w)["txtTitulo"].FijaText("D");
    (*w)("TxCota", 1).UsuarioEscribe("4,25");
    ASSERT_TRUE(w->Calcula());
  }
  const std::string ruta = dir.ruta() + "/D.~HU";
  std::string t;
  for (std::string l : DivideLineas(LeeArchivo(ruta))) {
    if (l.rfind("cmbTipoFor [ComboBox]", 0) == 0) l = l.substr(0, l.rfind('\t') + 1) + "2";
    if (l.rfind("OpTramo(5) [OptionButton]", 0) == 0) l = l.substr(0, l.rfind('\t') + 1) + "0";
    if (l.rfind("OpTramo(2) [OptionButton]", 0) == 0) l = l.substr(0, l.rfind('\t') + 1) + "-1";
    if (l.rfind("CmbAmbGral [ComboBox]", 0) == 0) l = l.substr(0, l.rfind('\t') + 1) + "42";
    t += l + "\r\n";
  }
  t += "Fantasma [TextBox]\t.Text\tx\r\n";
  EscribeArchivoAtomico(ruta, t);
  auto w = Abre<FrmForjUnid>();
  rec->Limpia();
  Elige(*w, "D");
  EXPECT_EQ(rec->Cuenta(Tipo::Error), 0);
  EXPECT_EQ(rec->registros().size(), 1u);
  Formulario& f = *w;
  EXPECT_EQ(f("TxCota", 1).Text(), "4,25");
  EXPECT_EQ(f["cmbTipoFor"].ListIndex(), 2);
  // The exposure list left with no choice is refused until one is made.
  rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, Msg(1906) + "CmbAmbGral\r" + Msg(1995));
  f["CmbAmbGral"].UsuarioElige(0);
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f("OpTramo", 5).Value(), 1);
  EXPECT_EQ(w->UltimaEntrada()->forjado.tipo_tramo, 1);
}

// Under a data sheet the given span moment and shear (TxtQ(3), TxtQ(4))
// stand hidden with their frame and the check reads the sheet's figures:
// whatever those boxes hold (too large, too small, no number), the window
// calculates the same.
TEST_F(FrmForjTest, UnderADataSheetTheHiddenGivenMomentAndShearSteerNothing) {
  auto w = Abre<FrmForjUnid>();
  Formulario& f = *w;
  f("OpSiNo", 0).FijaValue(1);
  rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  const auto resultados = [&f] {
    return f["TxtRes1"].Text() + "|" + f["TxtRes2"].Text() + "|" + f["TxtRes3"].Text();
  };
  const std::string antes = resultados();
  for (const char* t : {"1e308", "1e-300", "abc"}) {
    SCOPED_TRACE(t);
    f("TxtQ", 3).FijaText(t);
    f("TxtQ", 4).FijaText(t);
    rec->Limpia();
    EXPECT_TRUE(w->Calcula());
    EXPECT_EQ(resultados(), antes);
  }
}

// A data sheet that cannot be written back: the user is told, the
// calculation goes on, the shipped catalogue stays.
TEST_F(FrmForjTest, AFailedWriteBackIsReportedAndTheCalculationGoesOn) {
  fs::create_directories(forjado::RutaViguetasUsuario() + "/dentro");
  auto w = Abre<FrmForjUnid>();
  (*w)("OpSiNo", 0).FijaValue(1);
  rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(obra.CuentaCajas(Msg(1603)), 1);
  EXPECT_FALSE((*w)["TxtRes1"].Text().empty());
  EXPECT_EQ(LeeArchivo(forjado::RutaViguetasPrograma()), kCatalogo);
}

// A joist given by its span moment (M = 1950 typed, the bars unknown) on
// a 52 cm deep, hardly cracked floor: the steel its stiffness and creep
// take is that of the moment at the least load factor, so more use load
// (gm rising with its share) never credits more steel, and the active
// deflection never falls (it read 1/18480 -> 1/18482 with 10 % more).
TEST_F(FrmForjTest, MoreUseLoadNeverStiffensAJoistGivenByItsMoment) {
  auto w = Abre<FrmForjUnid>();
  Formulario& f = *w;
  f["CmbHorm"].UsuarioElige(3);
  f("txtForj", 4).UsuarioEscribe("52");
  f["ChVigIzq"].FijaValue(0);
  f("OpPosit", 1).UsuarioPulsa();
  ASSERT_TRUE(w->Calcula());
  ASSERT_FALSE(w->UltimaEntrada()->forjado.positivo_barras);
  const double antes = w->UltimoResultado()->FlechaActiva;
  const std::string uso = f("TxtQ", 7).Text();
  for (const char* k : {"1,1", "1,5"}) {
    SCOPED_TRACE(k);
    f("TxtQ", 7).UsuarioEscribe(
        FormatoLibreUsuario(LeeNumero(uso) * LeeNumero(std::string_view(k))));
    ASSERT_TRUE(w->Calcula());
    EXPECT_GE(w->UltimoResultado()->FlechaActiva, antes * (1 - 1e-12));
  }
}

// --- registry, help, headless run ---

TEST_F(FrmForjTest, HeadlessRunRecomputesSavedFloorsIntoTheSameListings) {
  struct Caso {
    const char* codigo;
    const char* titulo;
    const char* suf;
  };
  for (const Caso& c : {Caso{"FORU", "Forjado U-1", "HU"}, Caso{"FORS", "Forjado S-1", "HS"}}) {
    SCOPED_TRACE(c.codigo);
    const DescriptorElemento* d = BuscaElemento(ElementosHormigon(), c.codigo);
    ASSERT_NE(d, nullptr);
    {
      auto w = d->modelo();
      w->Abre();
      std::string tema;
      auto previa = InstalaAyuda([&tema](const std::string& t) { tema = t; });
      (*w)["UCBhelp"].UsuarioPulsa();
      InstalaAyuda(previa);
      EXPECT_EQ(tema, c.codigo);
      (*w)["txtTitulo"].FijaText(c.titulo);
      (*w)("OpTramo", 5).UsuarioPulsa();
      (*w)["ChMacizadoDer"].UsuarioPulsa();
      (*w)["CmbPlanta"].UsuarioElige(3);
      ASSERT_TRUE(w->Calcula());
    }
    const std::string ruta = Listado(c.titulo, c.suf);
    const std::string original = LeeArchivo(ruta);
    ASSERT_FALSE(original.empty());
    fs::remove(ruta);
    EjecucionElemento r = EjecutaElemento(ElementosHormigon(), dir.ruta(), c.titulo);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(LeeArchivo(ruta), original);
  }
}

}  // namespace
}  // namespace zv
