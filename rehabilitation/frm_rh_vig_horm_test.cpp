#include "rehabilitation/frm_rh_vig_horm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/caja_no_leida.h"
#include "tests/support/cajas_ocultas_viga.h"
#include "controls/pickers.h"
#include "core/archivo_obra.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "rehabilitation/elementos_rehabilitacion.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace rh_viga_ventana {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

class RhVigHormTest : public ::testing::Test {
 protected:
  RhVigHormTest() {
    RegistraPickers();
    IniciaRtf(1);
  }
  ~RhVigHormTest() override { EXPECT_EQ(rec->Cuenta(Tipo::Error), 0); }
  std::unique_ptr<FrmRhVigHorm> Abre() {
    auto w = std::make_unique<FrmRhVigHorm>();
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
  prueba::ObraDePrueba obra{{.sep_decimal = ",", .mensajes_marcados = true}};
  prueba::CarpetaTemporal& dir = obra.dir;
  GrabadoraInstalada& rec = obra.rec;
};

TEST_F(RhVigHormTest, FreshWindowUnderEachEdition) {
  for (int ehe : {1998, 2008}) {
    SCOPED_TRACE(ehe);
    EHE = static_cast<std::int16_t>(ehe);
    auto w = Abre();
    Formulario& f = *w;
    EXPECT_EQ(f["Optdiametro"].Value(), 1);
    EXPECT_TRUE(f("UCArVig", 0).Visible());
    EXPECT_FALSE(f("txArmVig", 0).Visible());
    EXPECT_FALSE(f["PtCuantia"].Visible());
    EXPECT_EQ(f["CmbPlanta"].ListIndex(), 0);
    EXPECT_FALSE(f["ChPilIzq"].Visible());
    EXPECT_FALSE(f["ChPilDer"].Visible());
    EXPECT_EQ(f["CmbRecub"].Text(), "30");
    EXPECT_EQ(f["CmbAmbGral"].Text(), "I ");
    EXPECT_EQ(f["txResHorm"].Text(), "17,5");
    EXPECT_EQ(f["TxResAcero"].Text(), "220");
    EXPECT_EQ(f["List1"].ListIndex(), -1);
    EXPECT_EQ(f["CmbNorma"].ListIndex(), 2);  // the panel's defaults
    EXPECT_EQ(f.Caption().find_first_of("?"), std::string::npos);
  }
}

TEST_F(RhVigHormTest, ModeSwitchKeepsWhatTheSketchShows) {
  auto w = Abre();
  Formulario& f = *w;
  f["ChVigDer"].UsuarioPulsa();  // ticked -> grey: the right cantilever
  ASSERT_EQ(f["ChVigDer"].Value(), 2);
  EXPECT_TRUE(f("UCArVig", 10).Visible());
  f["Optcuantia"].UsuarioPulsa();
  EXPECT_TRUE(f["PtCuantia"].Visible());
  EXPECT_TRUE(f("txArmVig", 10).Visible());
  EXPECT_FALSE(f("UCArVig", 10).Visible());
  EXPECT_FALSE(f("txArmVig", 2).Visible());  // a layer not ticked stays hidden
  EXPECT_TRUE(f("pctCercos", 1).Visible());
  // A cantilever that comes in the capacity mode shows its box.
  f["ChVigIzq"].UsuarioPulsa();
  EXPECT_TRUE(f("txArmVig", 11).Visible());
  EXPECT_FALSE(f("UCArVig", 11).Visible());
  f["Optdiametro"].UsuarioPulsa();
  EXPECT_TRUE(f("UCArVig", 10).Visible());
  EXPECT_TRUE(f("UCArVig", 11).Visible());
  EXPECT_FALSE(f("UCArVig", 2).Visible());
  EXPECT_FALSE(f("pctCercos", 1).Visible());
  EXPECT_TRUE(f("UCArCer", 1).Visible());
  // Leaving the cantilever state hides both halves.
  f["ChVigDer"].UsuarioPulsa();
  EXPECT_FALSE(f("UCArVig", 10).Visible());
  EXPECT_FALSE(f("txArmVig", 10).Visible());
}

TEST_F(RhVigHormTest, LayerTicksAndInclinedBars) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f("ChArV", 1).Value(), 1);
  f("ChArV", 2).UsuarioPulsa();
  EXPECT_TRUE(f("UCArVig", 2).Visible());
  EXPECT_FALSE(f("ChArV", 1).Enabled());
  EXPECT_TRUE(f("ChArV", 3).Visible());
  f("ChArV", 2).UsuarioPulsa();
  EXPECT_TRUE(f("ChArV", 1).Enabled());
  EXPECT_FALSE(f("ChArV", 3).Visible());
  f("ChArV", 8).UsuarioPulsa();
  EXPECT_TRUE(f("TxLv", 7).Visible());
  ASSERT_TRUE(f("ChArV", 9).Visible());
  f("ChArV", 9).UsuarioPulsa();
  EXPECT_TRUE(f("TxLv", 10).Visible());
  EXPECT_TRUE(f("UCArVig", 9).Visible());
  EXPECT_FALSE(f("ChArV", 8).Enabled());

  f["chkBarrasIncl"].UsuarioPulsa();
  EXPECT_TRUE(f("UcArBar45", 0).Visible());
  EXPECT_TRUE(f["Line45d"].Visible());
  f["Optcuantia"].UsuarioPulsa();
  EXPECT_TRUE(f("pctBarrasIncl", 1).Visible());
  EXPECT_FALSE(f("UcArBar45", 1).Visible());
  f["chkBarrasIncl"].UsuarioPulsa();
  for (int j = 0; j < 2; ++j) {
    EXPECT_FALSE(f("pctBarrasIncl", j).Visible());
    EXPECT_FALSE(f("UcArBar45", j).Visible());
  }
  EXPECT_FALSE(f["Line45i"].Visible());
}

// An outer layer whose inner one is unticked has its tick hidden (a data
// file may still hold it ticked): it is no input and adds no bars.
TEST_F(RhVigHormTest, AHiddenOuterLayerTickAddsNoBars) {
  auto w = Abre();
  Formulario& f = *w;
  f("ChArV", 1).UsuarioPulsa();
  ASSERT_EQ(f("ChArV", 1).Value(), 0);
  ASSERT_FALSE(f("ChArV", 2).Visible());
  rec->Responde(Boton::Yes);
  ASSERT_TRUE(w->Calcula());
  const std::string sin = f["TxtRes1"].Text() + f["TxtRes2"].Text() + f["TxtRes3"].Text();
  f("UCArVig", 2).FijaProp("NumBarras", "4");
  f("UCArVig", 2).FijaProp("Diametro", "25");
  f("ChArV", 2).FijaValue(1);
  rec->Responde(Boton::Yes);
  ASSERT_TRUE(w->Calcula());
  EXPECT_FALSE(w->UltimaEntrada()->rh.grupos[2].activa);
  EXPECT_EQ(f["TxtRes1"].Text() + f["TxtRes2"].Text() + f["TxtRes3"].Text(), sin);
}

TEST_F(RhVigHormTest, ExposureAndFloorChoice) {
  for (int ehe : {1998, 2008}) {
    SCOPED_TRACE(ehe);
    EHE = static_cast<std::int16_t>(ehe);
    auto w = Abre();
    Formulario& f = *w;
    f["CmbAmbGral"].UsuarioElige(4);  // IIIb
    EXPECT_EQ(f["CmbRecub"].Text(), "45");
    f["CmbAmbGral"].UsuarioElige(6);  // IV
    EXPECT_EQ(f["CmbRecub"].Text(), "45");
  }
  auto w = Abre();
  Formulario& f = *w;
  // It opens on the roof, whose rule is no partitions.
  ASSERT_EQ(f["CmbPlanta"].ListIndex(), 0);
  EXPECT_EQ(f["cmbPart"].Text(), "Ninguna");
  f["CmbPlanta"].UsuarioElige(Nplan + 1);  // the first basement
  EXPECT_EQ(f["cmbPart"].Text(), "Ninguna");
  EXPECT_TRUE(f["ChPilIzq"].Visible());
  EXPECT_EQ(f["ChPilDer"].Value(), 1);
  f["CmbPlanta"].UsuarioElige(0);
  EXPECT_EQ(f["cmbPart"].Text(), "Ninguna");
  EXPECT_FALSE(f["ChPilDer"].Visible());
  EXPECT_EQ(f["ChPilIzq"].Value(), 0);
  {
    MarcaCargando c;
    f["CmbPlanta"].FijaListIndex(1);
  }
  EXPECT_EQ(f["ChPilIzq"].Value(), 0);
}

TEST_F(RhVigHormTest, CalculateReadsTheMeasuredBeam) {
  // Roof 0.4 + 0.2 permanent; use 0.1 and the partition entry 0.1 (snow)
  // variable: 0.6 / 0.2.
  PproP[0] = 0.4f, ConcP[0] = 0.2f, SobrP[0] = 0.1f, StabP[0] = 0.1f;
  auto w = Abre();
  Formulario& f = *w;
  f("UCArCer", 2).FijaProp("Diametro", "6");
  ASSERT_TRUE(w->Calcula());
  const DatosVentanaRhViga& d = *w->UltimaEntrada();
  const ResultadoRhViga& r = *w->UltimoResultado();
  const bool fisura = r.FisuraVanoExcede || r.FisuraIzqExcede || r.FisuraDerExcede;
  const bool flecha = r.FlechaVoladizoFalla || r.FallosVano.alguno();
  EXPECT_EQ(f["TxtRes4"].Text(), Msg(fisura && flecha ? kVeredictoFisuraYFlecha
                                     : fisura         ? kVeredictoFisura
                                     : flecha         ? kVeredictoFlecha
                                                      : 962));
  // 17.5 and 220 MPa x 100; fcd = 1750/1.5, fyd = 22000/1.15.
  EXPECT_DOUBLE_EQ(d.rh.viga.fck, 1750);
  EXPECT_DOUBLE_EQ(d.rh.viga.fyk, 22000);
  EXPECT_NEAR(d.rh.viga.fck / 100 + 8, 25.5, 1e-12);
  EXPECT_NEAR(r.Fcd, 1166.67, 0.005);
  EXPECT_NEAR(r.Fyd, 19130.43, 0.01);
  EXPECT_NEAR(r.CargaPerm, 0.6, 1e-6);
  EXPECT_NEAR(r.CargaVar, 0.2, 1e-6);
  // 2 o 12: 2 pi 0.006^2 = 2.2619e-4 m2 x 19130.43 = 4.327 t.
  EXPECT_NEAR(CapacidadArmado(f, {"UCArVig", "txArmVig", 0}, r.Fyd, 1), 4.327, 0.0005);
  // Nominal 0.03 + the larger end stirrup 0.008, no extra layer beyond the
  // default tick of 1 and 4 at 12 mm: 0.038 + 0.006.
  EXPECT_NEAR(RecubMecanicoRh(d.rh, d.unidades), 0.03 + 0.008 + 0.006, 1e-12);
  f("ChArV", 1).UsuarioPulsa();
  f("ChArV", 4).UsuarioPulsa();
  ASSERT_TRUE(w->Calcula());
  EXPECT_NEAR(RecubMecanicoRh(w->UltimaEntrada()->rh, d.unidades), 0.038, 1e-12);
  EXPECT_FALSE(w->UltimaEntrada()->rh.grupos[1].activa);
  EXPECT_TRUE(w->UltimaEntrada()->rh.grupos[0].activa);
  // Capacities: the bars inside the stirrup the end zones' 5 t stand for
  // (one stirrup, two legs of 2.5 t at fyd 19130.43 t/m2: 1000 sqrt(4 x
  // 2.5/(pi x 19130.43)) = 12.899 mm), no ticked extra top group: 0.03 +
  // 0.012899; the span's face at half the shown 16 mm bottom bar more:
  // 0.050899. Typed forces go to the check as typed.
  f["Optcuantia"].UsuarioPulsa();
  f("txArmVig", 0).UsuarioEscribe("100");
  f("txArmVig", 7).UsuarioEscribe("100");
  f("txArmVigCer", 0).UsuarioEscribe("5");
  f("txArmVigCer", 1).UsuarioEscribe("5");
  f("txArmVigCer", 2).UsuarioEscribe("5");
  rec->Responde(Boton::Yes);
  ASSERT_TRUE(w->Calcula());
  EXPECT_TRUE(w->UltimaEntrada()->rh.por_fuerzas);
  EXPECT_NEAR(RecubMecanicoRh(w->UltimaEntrada()->rh, d.unidades), 0.042899, 1e-6);
  EXPECT_NEAR(w->UltimoResultado()->Recub, 0.050899, 1e-6);
  EXPECT_DOUBLE_EQ(w->UltimaEntrada()->rh.fuerzas[0], 100);
  EXPECT_EQ(f["TxtRes4"].Text(), Msg(1391));
}

// Given by capacities, each ticked group whose lengths are listed shows
// its diameter beside its capacity (the count stays hidden); the lengths
// anchor it whatever the hidden picker holds, and with it left at 0 its
// lengths stay empty, with a warning.
TEST_F(RhVigHormTest, CapacityLengthsFromTheShownDiameter) {
  auto w = Abre();
  Formulario& f = *w;
  f["Optcuantia"].UsuarioPulsa();
  if (f("ChArV", 1).Value() == 0) f("ChArV", 1).UsuarioPulsa();
  EXPECT_TRUE(f("txArmVig", 1).Visible());
  EXPECT_TRUE(f("txDiamVig", 1).Visible());
  EXPECT_FALSE(f("txDiamVig", 2).Visible());
  f("txArmVig", 0).UsuarioEscribe("4");
  f("txArmVig", 1).UsuarioEscribe("4");
  f("txArmVig", 7).UsuarioEscribe("10");
  for (int k : {0, 1, 2}) f("txArmVigCer", k).UsuarioEscribe("3");
  const auto avisos = [this] {
    std::vector<std::string> v;
    for (const auto& r : rec->registros())
      if (r.tipo == Tipo::Avisos) v = r.avisos;
    return v;
  };
  rec->Limpia();
  rec->Responde(Boton::Yes);
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f("TxLv", 1).Text(), "");
  EXPECT_EQ(f("TxLv", 4).Text(), "");
  std::vector<std::string> v = avisos();
  EXPECT_EQ(std::count(v.begin(), v.end(), Msg(kAvisoLongitudSinDiametro)), 1);
  for (int i : {1, 4}) f("txDiamVig", i).UsuarioEscribe("20");
  std::string longitud;
  for (const auto& [oculto, cuantas] : {std::pair{"6", "2"}, {"12", "3"}, {"20", "4"}}) {
    SCOPED_TRACE(oculto);
    f("UCArVig", 1).FijaProp("Diametro", oculto);
    f("UCArVig", 1).FijaProp("NumBarras", cuantas);
    rec->Limpia();
    rec->Responde(Boton::Yes);
    ASSERT_TRUE(w->Calcula());
    if (longitud.empty()) longitud = f("TxLv", 1).Text();
    EXPECT_NE(longitud, "");
    EXPECT_EQ(f("TxLv", 1).Text(), longitud);
    v = avisos();
    EXPECT_EQ(std::count(v.begin(), v.end(), Msg(kAvisoLongitudSinDiametro)), 0);
  }
  f["Optdiametro"].UsuarioPulsa();
  EXPECT_FALSE(f("txDiamVig", 1).Visible());
}

TEST_F(RhVigHormTest, RefusalsComeFirstAndWriteNothing) {
  struct Caso {
    const char* nombre;
    int indice;
    const char* valor;
    std::string texto;
    bool cuantias = false;
  };
  // One box, by its caption, as the steel and masonry windows refuse it.
  // The capacity boxes where they show: given by capacities (hidden they
  // are no input: EveryBoxTheOptionsLeaveOutIsNeverRefusedNorRead).
  const auto neg = [](const std::string& rotulo) {
    return Msg(1870) + rotulo + "\r" + Msg(1995);
  };
  const Caso casos[] = {
      {"TxCota", 0, "-1", neg("Luz del vano contiguo izquierdo (m)")},  // the continuous end's neighbour span, named so
      {"txResHorm", -1, "-17", neg("Resistencia del hormigón")},
      {"txArmVig", 4, "-2", neg("Cuantía grupo 4"), true},
      {"txSepBar", 1, "-10", neg("Separación barras inclinadas 1"), true},
      {"txtAngBarr", -1, "-45", neg("Ángulo barras inclinadas")},
  };
  for (int ehe : {1998, 2008}) {
    EHE = static_cast<std::int16_t>(ehe);
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.nombre) + " " + std::to_string(ehe));
      auto w = Abre();
      Formulario& f = *w;
      if (c.cuantias) prueba::DaCuantiasRhViga(f);
      // The angle and the inclined bars' spacing are read with the
      // inclined bars ticked only.
      if (std::string(c.nombre) == "txtAngBarr" || std::string(c.nombre) == "txSepBar")
        f["chkBarrasIncl"].UsuarioPulsa();
      ASSERT_TRUE(EsEntradaDelCalculo(f, f(c.nombre, c.indice)));
      f(c.nombre, c.indice).FijaText(c.valor);
      rec->Limpia();
      EXPECT_FALSE(w->Calcula());
      ASSERT_EQ(rec->registros().size(), 1u);
      EXPECT_EQ(rec->registros()[0].texto, c.texto);
      EXPECT_EQ(rec->registros()[0].titulo, Msg(9));
      EXPECT_TRUE(Ficheros().empty());
    }
    auto w = Abre();
    (*w)["CmbRecub"].UsuarioElige(9);
    rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    ASSERT_EQ(rec->registros().size(), 1u);
    EXPECT_EQ(rec->registros()[0].texto, Msg(1599));
    EXPECT_TRUE(Ficheros().empty());
  }
}

// As the new beam: the boxes its load option, its end states and the
// unticked given moments hide are no input, never refused, never a result.
TEST_F(RhVigHormTest, AHiddenBoxIsNeverRefusedAndChangesNothing) {
  prueba::CajasOcultasNoCambianNadaViga<FrmRhVigHorm>(
      [this] { return Abre(); }, [](FrmRhVigHorm& f) { f["CmbPlanta"].UsuarioElige(1); },
      prueba::ConLucesForjado(prueba::CajasOcultasVigaContinua()), *rec);
}

// Given moments stand for the ends: a hidden end box a data file left
// continuous or cantilever changes no result.
TEST_F(RhVigHormTest, GivenMomentsReadNoHiddenEndBox) {
  prueba::ExtremosOcultosConMomentosDadosViga<FrmRhVigHorm>([this] { return Abre(); }, *rec);
}

// A group that is not in the beam has no length to list: its hidden
// picker's diameter or a tick its inner layer hides reach no length box.
TEST_F(RhVigHormTest, AGroupNotInTheBeamListsNoLength) {
  prueba::GruposAusentesSinLongitudViga<FrmRhVigHorm>([this] { return Abre(); }, *rec);
}

// A cantilever's width and depth boxes hide at a continuous or a free
// end, where the check has no cantilever: "-5", "abc" or "1e308" left in
// them calculates the beam as with them empty.
TEST_F(RhVigHormTest, HiddenCantileverSectionBoxesAreNeverRefusedNorRead) {
  for (const int extremo : {kExtremoContinuo, kExtremoLibre}) {
    SCOPED_TRACE(extremo);
    prueba::CajasOcultasNoCambianNadaViga<FrmRhVigHorm>(
        [this] { return Abre(); },
        [extremo](FrmRhVigHorm& f) { prueba::ExtremosViga(f, extremo); },
        prueba::SeccionesVoladizoViga(), *rec);
  }
}

// A box the options leave out is no input: the other mode's boxes (the
// capacities given by bars, a group's capacity behind its unticked tick),
// a stretch the load option hides, the slab spans without transverse
// bending, a tip load and a cantilever's section at an end that is none.
// Whatever a file or an earlier option left there ("-5", "abc", "1e308"),
// the beam calculates to the results and listing it gives with that box
// empty, never a refusal.
TEST_F(RhVigHormTest, EveryBoxTheOptionsLeaveOutIsNeverRefusedNorRead) {
  for (const bool cuantias : {false, true})
    for (const int extremo : {kExtremoLibre, kExtremoVoladizo}) {
      SCOPED_TRACE(testing::Message() << (cuantias ? "capacities" : "bars") << ", ends "
                                      << extremo);
      prueba::CajasNoLeidasNoCambianNada<FrmRhVigHorm>(
          [this] { return Abre(); },
          [cuantias, extremo](FrmRhVigHorm& f) {
            prueba::ExtremosViga(f, extremo);
            if (cuantias) prueba::DaCuantiasRhViga(f);
          },
          *rec);
    }
}

// The check takes the beam's own section at a cantilever, as the new
// beam's does: the cantilever's width and depth boxes, shown at a
// cantilever end, take no typing and change nothing, whatever a stored
// file holds in them.
TEST_F(RhVigHormTest, ACantileversOwnSectionTakesNoTypingAndChangesNothing) {
  prueba::SeccionVoladizoSinTecleoViga<FrmRhVigHorm>([this] { return Abre(); }, *rec);
}

// Without inclined bars the check reads no angle: the box is disabled, and
// "-45", "abc" or "1e308" in it calculates the beam as 45 does; ticked, the
// box is an input again.
TEST_F(RhVigHormTest, TheAngleWithoutInclinedBarsIsNoInput) {
  std::vector<std::string> base;
  for (const char* valor : {"45", "-45", "abc", "1e308"}) {
    SCOPED_TRACE(valor);
    auto w = Abre();
    Formulario& f = *w;
    f["CmbPlanta"].UsuarioElige(1);
    ASSERT_FALSE(EsEntradaDelCalculo(f, f["txtAngBarr"]));
    f["txtAngBarr"].FijaText(valor);
    rec->Limpia();
    ASSERT_TRUE(w->Calcula());
    const std::vector<std::string> r = {f["TxtRes1"].Text(), f["TxtRes2"].Text(),
                                        f["TxtRes3"].Text()};
    if (base.empty()) base = r;
    EXPECT_EQ(r, base);
    f["chkBarrasIncl"].FijaValue(1);
    EXPECT_TRUE(EsEntradaDelCalculo(f, f["txtAngBarr"]));
  }
}

TEST_F(RhVigHormTest, StirrupLegSpacingWarnsOnce) {
  EHE = 1998;
  auto w = Abre();
  Formulario& f = *w;
  // One 2-leg stirrup: s = (b - 2 x 0.03) / 1 = 0.24 m at b 30; at b 120
  // 1.14 m > 0.5 in all three zones, told once.
  for (auto [ancho, n] : {std::pair{"30", 0}, {"120", 1}}) {
    SCOPED_TRACE(ancho);
    f("TextDviga", 0).UsuarioEscribe(ancho);
    rec->Limpia();
    rec->Responde(Boton::Yes);
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(obra.CuentaCajas(Msg(1403)), n);
  }
}

TEST_F(RhVigHormTest, ListingPaneDisablesCalculateAndThePanel) {
  auto w = Abre();
  Formulario& f = *w;
  f["Listado1"].UsuarioPulsa();
  EXPECT_FALSE(f["CmdCalcular"].Enabled());
  EXPECT_FALSE(f["UCBcoef"].Enabled());
  EXPECT_FALSE(f["FrmCoef"].Visible());
  f["Listado1"].UsuarioPulsa();
  EXPECT_TRUE(f["CmdCalcular"].Enabled());
  EXPECT_TRUE(f["UCBcoef"].Enabled());
  f["txtTitulo"].FijaText("");
  f["txtTitulo"].UsuarioTeclea("a:b?c");
  EXPECT_EQ(f["txtTitulo"].Text(), "abc");
}

TEST_F(RhVigHormTest, SaveReloadNoAndDeleteAndHeadlessRun) {
  std::string texto;
  ASSERT_EQ(ArchivoObra("DATOS.~CE", "G", texto), ResultadoArchivo::Cargado);
  const std::string titulo = "Rehab 1";
  std::vector<std::string> resultados;
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].FijaText(titulo);
    f["CmbPlanta"].UsuarioElige(2);
    f["ChVigIzq"].UsuarioPulsa();
    f["CmTramos"].UsuarioElige(2);
    f("TxtQ", 2).UsuarioEscribe("3,5");
    f["txResHorm"].UsuarioEscribe("21");
    f["Optcuantia"].UsuarioPulsa();
    for (int g : {0, 7, 11}) f("txArmVig", g).UsuarioEscribe("20");
    if (f("ChArV", 1).Value() == 0) f("ChArV", 1).UsuarioPulsa();
    f("txArmVig", 1).UsuarioEscribe("4");
    f("txDiamVig", 1).UsuarioEscribe("20");
    for (int k = 0; k < 3; ++k) f("txArmVigCer", k).UsuarioEscribe("3");
    f("optRevCalc", 1).UsuarioPulsa();
    f["UCBaceptar"].UsuarioPulsa();
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(Ficheros(),
              (std::vector<std::string>{"DATOS.~CE", titulo + ".lEJ", titulo + ".~EJ"}));
    for (int i = 1; i <= 4; ++i) resultados.push_back(f("TxtRes" + std::to_string(i)).Text());
    resultados.push_back(f("TxLv", 1).Text());
    EXPECT_FALSE(resultados[0].empty());
    EXPECT_FALSE(resultados[4].empty());
    w->Cierra();
  }
  const std::string listado = LeeArchivo(dir / (titulo + ".lEJ"));
  const std::string datos = LeeArchivo(dir / (titulo + ".~EJ"));
  {
    auto w = Abre();
    Formulario& f = *w;
    f["List1"].UsuarioElige(0);
    EXPECT_EQ(f["Optcuantia"].Value(), 1);
    EXPECT_TRUE(f("txArmVig", 11).Visible());
    EXPECT_EQ(f("txArmVig", 11).Text(), "20");
    EXPECT_TRUE(f("txDiamVig", 1).Visible());
    EXPECT_EQ(f("txDiamVig", 1).Text(), "20");
    EXPECT_EQ(f("TxtQ", 2).Text(), "3,5");
    EXPECT_TRUE(f("PtP", 3).Visible());
    EXPECT_EQ(f("optRevCalc", 1).Value(), 1);
    // The same inputs give the same boxes.
    rec->Limpia();
    rec->Responde(Boton::Yes);
    ASSERT_TRUE(w->Calcula());
    for (int i = 1; i <= 4; ++i)
      EXPECT_EQ(f("TxtRes" + std::to_string(i)).Text(), resultados[static_cast<size_t>(i - 1)]);
    EXPECT_EQ(f("TxLv", 1).Text(), resultados[4]);
    EXPECT_EQ(LeeArchivo(dir / (titulo + ".lEJ")), listado);
    // "No" keeps the results and both files.
    f("TxtQ", 2).UsuarioEscribe("9");
    rec->Limpia();
    rec->Responde(Boton::No);
    EXPECT_FALSE(w->Calcula());
    EXPECT_EQ(f["TxtRes1"].Text(), resultados[0]);
    EXPECT_EQ(LeeArchivo(dir / (titulo + ".~EJ")), datos);
  }
  // The headless runner recomputes the stored beam byte for byte.
  fs::remove(dir / (titulo + ".lEJ"));
  const EjecucionElemento r = EjecutaElemento(ElementosRehabilitacion(), dir.ruta(), titulo);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(r.listado), listado);
  {
    auto w = Abre();
    Formulario& f = *w;
    f["List1"].UsuarioElige(0);
    f["List1"].UsuarioTecla(46);
    EXPECT_EQ(obra.enviados.size(), 2u);
    EXPECT_EQ(Ficheros(), std::vector<std::string>{"DATOS.~CE"});
  }
}

}  // namespace
}  // namespace rh_viga_ventana
}  // namespace zv

namespace zv::rh_viga_ventana {
namespace {
// The end's length box is named and captioned by the end's state: the
// neighbour span at a continuous end (proposed equal to the span when the
// user turns the end continuous, never on loading), the cantilever at a
// cantilever end; a free end shows neither.
TEST_F(RhVigHormTest, TheEndsLengthBoxIsCaptionedByTheEndsState) {
  for (const bool izquierda : {true, false}) {
    SCOPED_TRACE(izquierda);
    auto w = Abre();
    Formulario& f = *w;
    Control& extremo = f[izquierda ? "ChVigIzq" : "ChVigDer"];
    Control& vecino = f("TxCota", izquierda ? 0 : 4);
    Control& rotulo = f("LbVecino", izquierda ? 0 : 1);
    {
      MarcaCargando cargando;
      extremo.FijaValue(kExtremoLibre);
    }
    EXPECT_FALSE(rotulo.Visible());
    f("TxCota", 1).FijaText("6.20");
    extremo.FijaValue(kExtremoContinuo);
    const std::string contiguo = izquierda ? "Luz del vano contiguo izquierdo (m)"
                                           : "Luz del vano contiguo derecho (m)";
    EXPECT_EQ(vecino.RangoAdmitido()->rotulo, contiguo);
    EXPECT_TRUE(rotulo.Visible());
    EXPECT_EQ(rotulo.Caption(), contiguo);
    EXPECT_EQ(vecino.Text(), "6.20");
    vecino.FijaText("1.50");
    extremo.FijaValue(kExtremoVoladizo);
    EXPECT_EQ(rotulo.Caption(), izquierda ? "Voladizo izquierdo (m)" : "Voladizo derecho (m)");
    EXPECT_EQ(vecino.RangoAdmitido()->rotulo, rotulo.Caption());
    {
      MarcaCargando cargando;
      extremo.FijaValue(kExtremoContinuo);
    }
    EXPECT_EQ(vecino.Text(), "1.50");
    EXPECT_EQ(rotulo.Caption(), contiguo);
  }
}
}  // namespace
}  // namespace zv::rh_viga_ventana
