#include "concrete/frm_vig_horm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "concrete/elementos_hormigon.h"
#include "tests/support/caja_no_leida.h"
#include "tests/support/cajas_ocultas_viga.h"
#include "concrete/viga_prueba.h"
#include "controls/pickers.h"
#include "core/ajustes.h"
#include "core/archivo_obra.h"
#include "core/datos_generales.h"
#include "core/datos_planta.h"
#include "core/ejecuta_elemento.h"
#include "core/elementos_ventana.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/nombres.h"
#include "core/numeros.h"
#include "core/papelera_obra.h"
#include "core/tipos_elemento.h"
#include "listing/linea_rtf.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

// The shared work fixture (messages reading "#n") with the pickers
// registered and the listing builder in technical units.
class FrmVigHormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistraPickers();
    IniciaRtf(1);
  }
  void TearDown() override {
    // No run-time error may reach the error window.
    EXPECT_EQ(rec->Cuenta(Tipo::Error), 0);
  }
  std::unique_ptr<FrmVigHorm> Abre() {
    auto w = std::make_unique<FrmVigHorm>();
    w->Abre();
    return w;
  }
  std::vector<std::string> Ficheros() const {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(dir.ruta()))
      r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }
  int CuentaMsg(const std::string& texto) { return obra.CuentaCajas(texto); }

  prueba::ObraDePrueba obra{{.mensajes_marcados = true}};
  prueba::CarpetaTemporal& dir = obra.dir;
  GrabadoraInstalada& rec = obra.rec;
  std::vector<std::string>& enviados = obra.enviados;
};

TEST_F(FrmVigHormTest, LoadSequenceUnderEachEdition) {
  struct Caso {
    int ehe, recub, control;
    bool control_visible;
  };
  // EHE-98: cover item 3 ("30") stays; EHE-08: cement of the work (0),
  // control "Intenso", and the exposure rule puts class I at "25".
  for (const Caso c : {Caso{1998, 3, 0, true}, Caso{2008, 2, 3, false}}) {
    SCOPED_TRACE(c.ehe);
    EHE = static_cast<std::int16_t>(c.ehe);
    auto w = Abre();
    Formulario& f = *w;
    EXPECT_EQ(f["CmbPlanta"].ListCount(), Nplan + Nsot + 1);
    EXPECT_EQ(f["CmbPlanta"].List(0), Msg(17));
    for (const char* n : {"CmbHorm", "CmbAcero", "CmbAmbGral", "CmbPlanta", "CmTramos"})
      EXPECT_EQ(f[n].ListIndex(), 0) << n;
    EXPECT_EQ(f["CmbRecub"].ListIndex(), c.recub);
    EXPECT_EQ(f["cmbControl"].ListIndex(), c.control);
    EXPECT_EQ(f["cmbControl"].Visible(), c.control_visible);
    EXPECT_EQ(f["CmbCem"].Visible(), !c.control_visible);
    // The roof: no column above, no partitions.
    EXPECT_FALSE(f["ChPilIzq"].Visible());
    EXPECT_EQ(f["ChPilDer"].Value(), 0);
    EXPECT_EQ(f["cmbPart"].ListIndex(), 2);
    // One load segment over the whole diagram.
    EXPECT_EQ(f("ShQ", 1).Width(), 7005);
    EXPECT_FALSE(f("PtP", 2).Visible());
    EXPECT_EQ(f["List1"].ListCount(), 0);
  }
}

TEST_F(FrmVigHormTest, FloorChoice) {
  auto w = Abre();
  Formulario& f = *w;
  struct Caso {
    int k, part;
    bool pilares;
  };
  // Floor 1 and the ground floor carry partitions; the first basement none.
  for (const Caso c : {Caso{1, 0, true}, Caso{Nplan, 0, true}, Caso{Nplan + 1, 2, true},
                       Caso{0, 2, false}}) {
    SCOPED_TRACE(c.k);
    f["CmbPlanta"].UsuarioElige(c.k);
    EXPECT_EQ(f["cmbPart"].ListIndex(), c.part);
    EXPECT_EQ(f["ChPilIzq"].Visible(), c.pilares);
    EXPECT_EQ(f["ChPilDer"].Value(), c.pilares ? 1 : 0);
  }
}

TEST_F(FrmVigHormTest, CalculateTakesTheFloorAndTheMaterials) {
  EHE = 1998;
  auto w = Abre();
  Formulario& f = *w;
  // Roof of the default work: 0.25 + 0.2 permanent; snow 0.04 joins use 0.1.
  ASSERT_TRUE(w->Calcula());
  ASSERT_TRUE(w->UltimoResultado());
  EXPECT_NEAR(w->UltimoResultado()->CargaPerm, 0.45, 1e-6);
  EXPECT_NEAR(w->UltimoResultado()->CargaVar, 0.14, 1e-6);
  EXPECT_FALSE(f["TxtRes1"].Text().empty());

  // Level Nplan + 1 is the first basement: 0.5 + 0.1 + 0 and 0.4.
  PproS[1] = 0.5f, ConcS[1] = 0.1f, StabS[1] = 0.0f, SobrS[1] = 0.4f;
  f["CmbPlanta"].UsuarioElige(Nplan + 1);
  ASSERT_TRUE(w->Calcula());
  EXPECT_NEAR(w->UltimoResultado()->CargaPerm, 0.6, 1e-6);
  EXPECT_NEAR(w->UltimoResultado()->CargaVar, 0.4, 1e-6);

  // Reduced control: fcd = min(fck/1.5, 1000 t/m2), fyd = 0.75 fyk/1.15.
  struct Caso {
    int horm;
    double fcd;
  };
  f["cmbControl"].UsuarioElige(1);
  f["CmbAcero"].UsuarioElige(2);  // B-500-S, fyk 50000 t/m2
  for (const Caso c : {Caso{1, 1000.0 / 1.5}, Caso{4, 1000.0}, Caso{9, 1000.0}}) {
    SCOPED_TRACE(c.horm);
    f["CmbHorm"].UsuarioElige(c.horm);  // HA-10 fck 1000; HA-25 2500; HA-50 5000
    ASSERT_TRUE(w->Calcula());
    EXPECT_NEAR(w->UltimoResultado()->Fcd, c.fcd, 1e-3);
    EXPECT_NEAR(w->UltimoResultado()->Fyd, 32608.70, 0.01);  // 0.75 x 50000 / 1.15
  }
}

TEST_F(FrmVigHormTest, ConcreteWindowFactorsReachTheDeflection) {
  // The concrete-properties window's factors stay for the session: restore.
  struct Restaura {
    float arido = CoefArido, beta = CoefBeta;
    ~Restaura() { CoefArido = arido, CoefBeta = beta; }
  } restaura;
  auto w = Abre();
  // HA-25 of the default work, factors 1: E = 8500 (25 + 8)^(1/3) N/mm2 =
  // 8500*3.207534 = 27264.04 N/mm2 = 2726404 t/m2 (EHE art. 39.6).
  CoefArido = 1, CoefBeta = 1;
  ASSERT_TRUE(w->Calcula());
  const ResultadoViga base = *w->UltimoResultado();
  EXPECT_NEAR(base.ModuloHormigon, 2726404, 1);
  ASSERT_GT(base.FlechaActiva, 0.0);
  // Aggregate factor 1.1: E = 1.1*2726404 = 2999044 t/m2, and the cracked
  // sections take the ratio of that E (n / 1.1: a smaller cracked inertia):
  // every deflection falls, by less than 1.1 (the factor is stored in single
  // precision).
  CoefArido = 1.1f;
  ASSERT_TRUE(w->Calcula());
  const ResultadoViga& r = *w->UltimoResultado();
  EXPECT_NEAR(r.ModuloHormigon, 2999044, 2);
  EXPECT_LT(r.InerciaFisurada, base.InerciaFisurada);
  EXPECT_LT(r.FlechaActiva, base.FlechaActiva);
  EXPECT_GT(r.FlechaActiva, base.FlechaActiva / 1.1);
  EXPECT_LT(r.FlechaTotal, base.FlechaTotal);
  EXPECT_GT(r.FlechaTotal, base.FlechaTotal / 1.1);
  // Age factor 0.8 with it: E = 0.88*2726404 = 2399236 t/m2 and n / 0.88:
  // the deflection grows, by less than 1/0.88.
  CoefBeta = 0.8f;
  ASSERT_TRUE(w->Calcula());
  EXPECT_NEAR(w->UltimoResultado()->ModuloHormigon, 2399236, 2);
  EXPECT_GT(w->UltimoResultado()->FlechaActiva, base.FlechaActiva);
  EXPECT_LT(w->UltimoResultado()->FlechaActiva, base.FlechaActiva / 0.88);
}

TEST_F(FrmVigHormTest, StirrupLegSpacingAcrossTheWidth) {
  EHE = 1998;  // cover "30"
  auto w = Abre();
  Formulario& f = *w;
  struct Caso {
    const char* ancho;
    bool aviso;
  };
  // One 2-leg stirrup: s = (b - 2*0.03)/1: 0.24 m at b 30; 1.14 m > 0.5 at b 120.
  for (const Caso c : {Caso{"30", false}, Caso{"120", true}}) {
    SCOPED_TRACE(c.ancho);
    rec->Limpia();
    f("TextDviga", 0).UsuarioEscribe(c.ancho);
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(CuentaMsg(Msg(1403)), c.aviso ? 1 : 0);
  }
}

TEST_F(FrmVigHormTest, RefusalsComeFirstAndWriteNothing) {
  struct Caso {
    const char* que;
    std::function<void(Formulario&)> prepara;
    std::string mensaje;
  };
  const Caso casos[] = {
      // The default's left end continues: the box holds the neighbour span,
      // and is named so, never as a cantilever the beam does not have.
      {"neighbour span", [](Formulario& f) { f("TxCota", 0).FijaText("-0.5"); },
       Msg(1870) + "Luz del vano contiguo izquierdo (m)\r" + Msg(1995)},
      // At a cantilever end the box holds the cantilever, and is named so
      // (its own section takes no typing: the check takes the beam's).
      {"cantilever length", [](Formulario& f) {
         f["ChVigDer"].FijaValue(kExtremoVoladizo);
         f("TxCota", 4).FijaText("-1");
       }, Msg(1870) + "Voladizo derecho (m)\r" + Msg(1995)},
      // An upward span point load: the beam is checked under gravity
      // loads; the refusal names the box.
      {"upward P1", [](Formulario& f) {
         f["CmTramos"].UsuarioElige(1);
         f("TxtQ", 0).FijaText("-1");
       }, Msg(1693) + "\r" + Msg(1870) + "P1"},
      {"cover NO under EHE-98", [](Formulario& f) {
         EHE = 1998;
         f["CmbRecub"].UsuarioElige(9);
       }, Msg(1871)},
      {"floor without loads", [](Formulario&) {
         PproP[0] = ConcP[0] = SobrP[0] = StabP[0] = 0;
       }, Msg(1684)},
      {"title", [](Formulario& f) { f["txtTitulo"].FijaText("a/b"); }, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Datos = DatosPorDefecto(1);
    auto w = Abre();
    Formulario& f = *w;
    c.prepara(f);
    rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    ASSERT_EQ(rec->registros().size(), 1u);
    if (!c.mensaje.empty()) {
      EXPECT_NE(rec->registros()[0].texto.find(c.mensaje), std::string::npos);
    }
    EXPECT_TRUE(Ficheros().empty());
    EXPECT_EQ(f["TxtRes1"].Text(), "");
    EXPECT_EQ(f["List1"].ListCount(), 0);
  }
}

// Every numeric box of the beam, typed through the keyboard (the sketch
// redraws on each change and must not raise), then Calculate: either one
// refusal naming the box, with nothing written, or a result whose every
// box reads a finite number, from a value the box's range admits.
// The boxes the load option, the end states, the unticked given moments
// and the unticked transverse bending (its slab spans) hide are no input:
// "-5", "abc" or "1e308" in one of them calculates the beam with that box
// empty, never a refusal. Neither end of the default beam is a cantilever:
// its tip loads are hidden too.
TEST_F(FrmVigHormTest, AHiddenBoxIsNeverRefusedAndChangesNothing) {
  prueba::CajasOcultasNoCambianNadaViga<FrmVigHorm>(
      [this] { return Abre(); }, [](FrmVigHorm& f) { f["CmbPlanta"].UsuarioElige(1); },
      prueba::ConLucesForjado(prueba::CajasOcultasVigaContinua()), *rec);
}

// A cantilever's width and depth boxes hide at a continuous or a free
// end, where the check has no cantilever: "-5", "abc" or "1e308" left in
// them calculates the beam as with them empty.
TEST_F(FrmVigHormTest, HiddenCantileverSectionBoxesAreNeverRefusedNorRead) {
  for (const int extremo : {kExtremoContinuo, kExtremoLibre}) {
    SCOPED_TRACE(extremo);
    prueba::CajasOcultasNoCambianNadaViga<FrmVigHorm>(
        [this] { return Abre(); },
        [extremo](FrmVigHorm& f) { prueba::ExtremosViga(f, extremo); },
        prueba::SeccionesVoladizoViga(), *rec);
  }
}

// A box the options leave out is no input: a stretch the load option
// hides, the slab spans without transverse bending, a tip load, a length
// and a cantilever's section at an end that is none, the given moments
// unticked. Whatever a file or an earlier option left there ("-5", "abc",
// "1e308"), the beam calculates to the results and listing it gives with
// that box empty, never a refusal.
TEST_F(FrmVigHormTest, EveryBoxTheOptionsLeaveOutIsNeverRefusedNorRead) {
  for (const int extremo : {kExtremoLibre, kExtremoContinuo, kExtremoVoladizo}) {
    SCOPED_TRACE(testing::Message() << "ends " << extremo);
    prueba::CajasNoLeidasNoCambianNada<FrmVigHorm>(
        [this] { return Abre(); },
        [extremo](FrmVigHorm& f) { prueba::ExtremosViga(f, extremo); }, *rec);
  }
}

// The check takes the beam's own section at a cantilever: the
// cantilever's width and depth boxes, shown at a cantilever end, take no
// typing and change nothing, whatever a stored file holds in them.
TEST_F(FrmVigHormTest, ACantileversOwnSectionTakesNoTypingAndChangesNothing) {
  prueba::SeccionVoladizoSinTecleoViga<FrmVigHorm>([this] { return Abre(); }, *rec);
}

// A group that is not in the beam has no length to list: its hidden
// picker's diameter or a tick its inner layer hides reach no length box.
TEST_F(FrmVigHormTest, AGroupNotInTheBeamListsNoLength) {
  prueba::GruposAusentesSinLongitudViga<FrmVigHorm>([this] { return Abre(); }, *rec);
}

// The bars' lengths are the check's to write (locked): whatever an earlier
// element or a damaged file left in them ("-5", "abc", "1e308"), the beam
// calculates to the results and listing it gives with them empty.
TEST_F(FrmVigHormTest, TheBarLengthBoxesAreWrittenNeverRefused) {
  for (int i = 1; i <= 8; ++i)
    prueba::CajaNoLeidaNoCambiaNada<FrmVigHorm>([this] { return Abre(); }, "TxLv", i, *rec,
                                           {"-5", "abc", "1e308"});
}

// A continuous end's support moment takes the three-moment statics of the
// neighbour span, typed in the cantilever's length box: that box shows at
// a continuous end as at a cantilever, and hides at a free end, where
// nothing reads it ("-5" there calculates as the box empty).
TEST_F(FrmVigHormTest, AContinuousEndShowsTheNeighbourSpanItReads) {
  for (const bool izquierda : {true, false}) {
    SCOPED_TRACE(izquierda);
    auto w = Abre();
    Formulario& f = *w;
    Control& extremo = f[izquierda ? "ChVigIzq" : "ChVigDer"];
    Control& vecino = f("TxCota", izquierda ? 0 : 4);
    Control& rotulo = f("LbVecino", izquierda ? 0 : 1);
    // From a free end the user turns continuous.
    {
      MarcaCargando cargando;
      extremo.FijaValue(kExtremoLibre);
    }
    EXPECT_FALSE(rotulo.Visible());
    f("TxCota", 1).FijaText("6.20");
    extremo.FijaValue(kExtremoContinuo);
    EXPECT_TRUE(EsEntradaDelCalculo(f, vecino));
    // Named by what it holds in each state: refusals, its tip and its
    // caption say so; turned continuous, it proposes the span.
    EXPECT_EQ(vecino.RangoAdmitido()->rotulo, izquierda ? "Luz del vano contiguo izquierdo (m)"
                                                        : "Luz del vano contiguo derecho (m)");
    EXPECT_EQ(vecino.ToolTipText(), vecino.RangoAdmitido()->rotulo);
    EXPECT_TRUE(rotulo.Visible());
    EXPECT_EQ(rotulo.Caption(), vecino.RangoAdmitido()->rotulo);
    EXPECT_EQ(vecino.Text(), "6.20");
    vecino.FijaText("4.80");
    extremo.FijaValue(kExtremoVoladizo);
    EXPECT_TRUE(EsEntradaDelCalculo(f, vecino));
    EXPECT_EQ(vecino.RangoAdmitido()->rotulo,
              izquierda ? "Voladizo izquierdo (m)" : "Voladizo derecho (m)");
    EXPECT_EQ(rotulo.Caption(), vecino.RangoAdmitido()->rotulo);
    EXPECT_TRUE(rotulo.Visible());
    EXPECT_EQ(vecino.Text(), "4.80");
    // Loading a stored element runs no proposal: its neighbour stays.
    {
      MarcaCargando cargando;
      extremo.FijaValue(kExtremoContinuo);
    }
    EXPECT_EQ(vecino.Text(), "4.80");
    EXPECT_EQ(rotulo.Caption(), izquierda ? "Luz del vano contiguo izquierdo (m)"
                                          : "Luz del vano contiguo derecho (m)");
    {
      MarcaCargando cargando;
      extremo.FijaValue(kExtremoLibre);
    }
    EXPECT_FALSE(EsEntradaDelCalculo(f, vecino));
    EXPECT_FALSE(rotulo.Visible());
    vecino.FijaText("");
    ASSERT_TRUE(w->Calcula());
    const std::string vacia = f["TxtRes1"].Text() + f["TxtRes2"].Text() + f["TxtRes3"].Text();
    vecino.FijaText("-5");
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(f["TxtRes1"].Text() + f["TxtRes2"].Text() + f["TxtRes3"].Text(), vacia);
  }
}

// Given moments stand for the ends: a hidden end box a data file left
// continuous or cantilever changes no result.
TEST_F(FrmVigHormTest, GivenMomentsReadNoHiddenEndBox) {
  prueba::ExtremosOcultosConMomentosDadosViga<FrmVigHorm>([this] { return Abre(); }, *rec);
}

TEST_F(FrmVigHormTest, EveryNumericBoxRefusesOrCalculatesWithFiniteResults) {
  const char* valores[] = {"", "abc", "-1", "0", "1e-300", "1e6", "3.5e38", "1e400"};
  std::vector<std::pair<std::string, int>> cajas;
  {
    auto w = Abre();
    for (const Control* c : w->DeTipo("TextBox"))
      if (c->RangoAdmitido()) cajas.emplace_back(c->Name(), c->Index());
  }
  ASSERT_EQ(cajas.size(), 7u + 9u + 2u + 8u);
  for (const auto& [nombre, i] : cajas)
    for (const char* v : valores) {
      SCOPED_TRACE(nombre + "(" + std::to_string(i) + ") = \"" + v + "\"");
      for (const auto& e : fs::directory_iterator(dir.ruta())) fs::remove_all(e.path());
      auto w = Abre();
      Formulario& f = *w;
      // Given moments and the transverse bending make every box count.
      f["ChkEsf"].UsuarioPulsa();
      Control& c = f(nombre, i);
      c.FijaVisible(true).FijaEnabled(true);
      // Its frame too (a cantilever's section): a box in a hidden frame is
      // no input, which the hidden boxes' own test covers.
      if (f.Existe(c.Container())) f[c.Container()].FijaVisible(true);
      rec->Limpia();
      c.UsuarioEscribe(v);
      const auto& r = *c.RangoAdmitido();
      const auto leido = LeeNumeroSiCabe(std::string_view(v));
      const bool admitido = leido && *leido >= r.minimo && *leido <= r.maximo;
      const bool hecho = w->Calcula();
      if (!hecho) {
        EXPECT_TRUE(Ficheros().empty());
        ASSERT_FALSE(rec->registros().empty());
        if (!admitido) {
          // A negative size keeps its own refusal, which names the box by
          // its caption too.
          ASSERT_EQ(rec->registros().size(), 1u);
          const std::string& t = rec->registros()[0].texto;
          EXPECT_NE(t.find(r.rotulo), std::string::npos) << t;
        }
        continue;
      }
      EXPECT_TRUE(admitido);
      for (const Control* x : f.DeTipo("TextBox")) {
        if (x->Name() == "txtTitulo" || x->Name() == "txtCort") continue;
        const auto n = LeeNumeroSiCabe(x->Text());
        EXPECT_TRUE(n && std::isfinite(*n)) << x->NombreCompleto() << " = " << x->Text();
      }
      EXPECT_EQ(Ficheros().size(), 2u);
    }
}

TEST_F(FrmVigHormTest, SaveListReloadOverwriteAndDelete) {
  const std::string titulo = "Viga Hormigón. P 01-02";
  {
    auto w = Abre();
    Formulario& f = *w;
    f["CmTramos"].UsuarioElige(2);
    f("TxtQ", 2).UsuarioEscribe("3.5");
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(Ficheros(), (std::vector<std::string>{titulo + ".lHJ", titulo + ".~HJ"}));
    EXPECT_EQ(f["List1"].ListCount(), 1);
    EXPECT_EQ(f["List1"].ListIndex(), 0);
    EXPECT_NE(f["RichTextBox1"].Text().find("rtf"), std::string::npos);
    w->Cierra();
  }
  const std::string listado = LeeArchivo(dir / (titulo + ".lHJ"));
  const std::string datos = LeeArchivo(dir / (titulo + ".~HJ"));
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_EQ(f["List1"].ListCount(), 1);
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(f["CmTramos"].ListIndex(), 2);
  EXPECT_EQ(f("TxtQ", 2).Text(), "3.5");
  EXPECT_TRUE(f("PtP", 3).Visible());  // the sketch followed the loaded values
  EXPECT_FALSE(f["RichTextBox1"].Text().empty());
  EXPECT_EQ(f["List1"].ToolTipText(), "");

  // "No" to the overwrite question keeps both files as they were.
  f("TxtQ", 2).UsuarioEscribe("9");
  rec->Limpia();
  rec->Responde(Boton::No);
  EXPECT_FALSE(w->Calcula());
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, Msg(10) + titulo + Msg(11) + "\r" + Msg(12));
  EXPECT_EQ(rec->registros()[0].titulo, Msg(13));
  EXPECT_EQ(LeeArchivo(dir / (titulo + ".lHJ")), listado);
  EXPECT_EQ(LeeArchivo(dir / (titulo + ".~HJ")), datos);

  // Delete key: both files to the trash, the list empties.
  rec->Limpia();
  f["List1"].UsuarioTecla(46);
  EXPECT_EQ(enviados.size(), 2u);
  EXPECT_TRUE(Ficheros().empty());
  EXPECT_EQ(f["List1"].ListCount(), 0);
}

TEST_F(FrmVigHormTest, ListingPaneTitleKeysAndHelp) {
  auto w = Abre();
  Formulario& f = *w;
  std::string tema;
  auto previa = InstalaAyuda([&tema](const std::string& t) { tema = t; });
  f["Listado1"].UsuarioPulsa();
  EXPECT_TRUE(f["RichTextBox1"].Visible());
  EXPECT_FALSE(f["Frm1"].Visible());
  EXPECT_FALSE(f["CmdCalcular"].Enabled());
  EXPECT_EQ(f["Listado1"].BackColor(), 14286323u);
  f["Listado1"].UsuarioPulsa();
  EXPECT_FALSE(f["RichTextBox1"].Visible());
  EXPECT_TRUE(f["Frm1"].Visible());
  EXPECT_TRUE(f["CmdCalcular"].Enabled());

  f["txtTitulo"].FijaText("");
  f["txtTitulo"].UsuarioTeclea("a/b:c?");
  EXPECT_EQ(f["txtTitulo"].Text(), "abc");

  f["UCBhelp"].UsuarioPulsa();
  EXPECT_EQ(tema, "HVIG");
  InstalaAyuda(previa);
  ASSERT_NE(BuscaElemento(ElementosHormigon(), "HVIG"), nullptr);
  EXPECT_EQ(BuscaElemento(ElementosHormigon(), "HVIG")->modelo()->Nombre(), "frmVigHorm");
}

// The headless run recomputes a saved beam into the very same listing, from
// its title or from its data file, and refuses what it cannot run.
TEST_F(FrmVigHormTest, HeadlessRunRecomputesASavedBeam) {
  std::string texto;
  ASSERT_EQ(ArchivoObra("DATOS.~CE", "G", texto), ResultadoArchivo::Cargado);
  const std::string titulo = "Pórtico 3";
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].FijaText(titulo);
    f["CmbPlanta"].UsuarioElige(2);
    f["ChVigIzq"].UsuarioPulsa();
    f["CmTramos"].UsuarioElige(1);
    ASSERT_TRUE(w->Calcula());
    w->Cierra();
  }
  const std::string ruta = dir / (titulo + ".lHJ");
  const std::string original = LeeArchivo(ruta);
  fs::remove(ruta);

  EjecucionElemento r = EjecutaElemento(ElementosHormigon(), dir.ruta(), titulo);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(r.listado), original);

  // From the data file, with the listing present: the overwrite question is
  // answered Yes and the listing comes out the same.
  r = EjecutaElemento(ElementosHormigon(), dir.ruta(), dir / (titulo + ".~HJ"));
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(ruta), original);
  ASSERT_FALSE(r.mensajes.empty());
  EXPECT_EQ(r.mensajes[0], Msg(10) + titulo + Msg(11) + "\r" + Msg(12));

  EXPECT_FALSE(EjecutaElemento(ElementosHormigon(), dir.ruta(), "No existe").calculado);
}

}  // namespace
}  // namespace zv
