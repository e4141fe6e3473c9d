// The existing regular-beam window on the default work (5 floors, no
// basement, technical units, EHE-08, decimal comma): its load sequence, the
// floor choice with the enclosure and the plan scheme's loads (the concrete
// regular beam's tributary rule: q the floor's area load, w the enclosure),
// the mode switch on this sketch, Calculate's refusals before the overwrite
// question, save -> pick -> CALCULAR, the headless run, a damaged file and
// the delete.
#include "rehabilitation/frm_rh_vig_reg_horm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/caja_no_leida.h"
#include "tests/support/cajas_ocultas_viga.h"
#include "controls/pickers.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "rehabilitation/elementos_rehabilitacion.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace rh_viga_reg_ventana_test {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

class RhVigRegHormTest : public ::testing::Test {
 protected:
  RhVigRegHormTest() {
    RegistraPickers();
    IniciaRtf(1);
  }
  ~RhVigRegHormTest() override { EXPECT_EQ(rec->Cuenta(Tipo::Error), 0); }
  std::unique_ptr<FrmRhVigRegHorm> Abre() {
    auto w = std::make_unique<FrmRhVigRegHorm>();
    w->Abre();
    return w;
  }
  static std::vector<std::string> Cargas(Formulario& f) {
    return {f("TxtQ", 1).Text(), f("TxtQ", 2).Text(), f("TxtQ", 3).Text(), f("TxtQ", 5).Text(),
            f("TxtQ", 6).Text()};
  }
  static std::vector<std::string> Resultados(Formulario& f) {
    std::vector<std::string> r;
    for (int i = 1; i <= 4; ++i) r.push_back(f("TxtRes" + std::to_string(i)).Text());
    for (int i = 0; i <= 2; ++i) r.push_back(f("txtMom", i).Text());
    for (int i = 1; i <= 8; ++i) r.push_back(f("TxLv", i).Text());
    return r;
  }
  std::vector<std::string> Ficheros() const { return dir.Nombres(); }

  prueba::ObraDePrueba obra{{.sep_decimal = ",", .mensajes_marcados = true}};
  prueba::CarpetaTemporal& dir = obra.dir;
  GrabadoraInstalada& rec = obra.rec;
};

TEST_F(RhVigRegHormTest, LoadSequenceAndThisWindowsControls) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f.Caption(), "Rehabilitación: Vigas Regulares de Hormigón Armado");
  EXPECT_EQ(f["txtTitulo"].Text(), "Rehab. Viga reg. Horm. P 01-02");
  // Nine covers, no "NO"; the exposure's proposal.
  EXPECT_EQ(f["CmbRecub"].ListCount(), 9);
  EXPECT_EQ(f["CmbRecub"].Text(), "30");
  f["CmbAmbGral"].UsuarioElige(5);  // IIIc
  EXPECT_EQ(f["CmbRecub"].Text(), "50");
  EXPECT_EQ(f["cmbPart"].Items(), (std::vector<std::string>{"Tabiques", "Muros", "Ninguna"}));
  EXPECT_EQ(f["txResHorm"].Text(), "17,5");
  EXPECT_EQ(f["TxResAcero"].Text(), "220");
  EXPECT_EQ(f["Optdiametro"].Value(), 1);
  EXPECT_EQ(f["CmbNorma"].ListIndex(), 2);
  // The roof and the first beam: q = 0.59, w = 0 -> 1.89 (as the concrete
  // regular beam); the left end is a cantilever whose bars are group 11.
  EXPECT_EQ(f["CmbPlanta"].ListIndex(), 0);
  EXPECT_EQ(f["cmbPart"].ListIndex(), 2);
  EXPECT_EQ(f("TxtQ", 7).Text(), "0");
  EXPECT_EQ(Cargas(f), (std::vector<std::string>{"1,89", "1,89", "1,89", "0,00", "0,00"}));
  EXPECT_EQ(f["ChVigIzq"].Value(), 2);
  EXPECT_TRUE(f("UCArVig", 11).Visible());
  EXPECT_FALSE(f("UCArVig", 9).Visible());
  EXPECT_EQ(f("TxCota", 1).Text(), "6,00");
  // A beam between two spans: both ends go on (state 1) and show only
  // their top-bar lines, LnAv(11) on the left and LnAv(10) on the right,
  // no cantilever group.
  f("optViga", 1).UsuarioPulsa();
  EXPECT_EQ(f["ChVigIzq"].Value(), 1);
  EXPECT_EQ(f["ChVigDer"].Value(), 1);
  EXPECT_TRUE(f("LnAv", 11).Visible());
  EXPECT_TRUE(f("LnAv", 10).Visible());
  EXPECT_FALSE(f("UCArVig", 11).Visible());
  EXPECT_FALSE(f("UCArVig", 10).Visible());
  f("optViga", 0).UsuarioPulsa();
  EXPECT_TRUE(f("UCArVig", 11).Visible());
  // The mode switch keeps what the sketch shows.
  f["Optcuantia"].UsuarioPulsa();
  EXPECT_TRUE(f["PtCuantia"].Visible());
  EXPECT_TRUE(f("txArmVig", 11).Visible());
  EXPECT_FALSE(f("UCArVig", 11).Visible());
  EXPECT_FALSE(f("txArmVig", 9).Visible());
  EXPECT_TRUE(f("pctCercos", 0).Visible());
  // The layer chain 8 -> 9 with 9's own length box TxLv(10) not shown.
  f("ChArV", 8).UsuarioPulsa();
  EXPECT_TRUE(f("txArmVig", 8).Visible());
  ASSERT_TRUE(f("ChArV", 9).Visible());
  f("ChArV", 9).UsuarioPulsa();
  EXPECT_TRUE(f("txArmVig", 9).Visible());
  EXPECT_FALSE(f("ChArV", 8).Enabled());
  f["Optdiametro"].UsuarioPulsa();
  EXPECT_TRUE(f("UCArVig", 9).Visible());
  EXPECT_FALSE(f("txArmVig", 9).Visible());
  f["chkBarrasIncl"].UsuarioPulsa();
  EXPECT_TRUE(f("UcArBar45", 1).Visible());
  EXPECT_TRUE(f["Line45i"].Visible());
}

TEST_F(RhVigRegHormTest, FloorChoiceColumnsAndEnclosure) {
  Alturas[1] = 3.0f;
  Cerramiento[7] = 0.25f;
  auto w = Abre();
  Formulario& f = *w;
  // Floor 1: 3 x 0.25 x 1000 = 750 kg/m; q = 0.74, w = 0.75 -> K 3.32,
  // G 2.60 (worked in the concrete regular beam's test of the same rule).
  f["CmbPlanta"].UsuarioElige(1);
  EXPECT_EQ(f("TxtQ", 7).Text(), "750");
  EXPECT_EQ(f["ChPilIzq"].Value(), 1);
  EXPECT_EQ(f["cmbPart"].ListIndex(), 0);
  EXPECT_EQ(Cargas(f), (std::vector<std::string>{"3,32", "3,32", "3,32", "2,60", "2,60"}));
  // Typing the enclosure rewrites them: w = 1.0 -> K 3.63, G 3.55.
  f("TxtQ", 7).UsuarioEscribe("1000");
  EXPECT_EQ(Cargas(f), (std::vector<std::string>{"3,63", "3,63", "3,63", "3,55", "3,55"}));
  // A column of 10 becomes 15 on leaving its box.
  f("txtPil", 1).UsuarioEscribe("10");
  f("txtPil", 1).Dispara(Evento::LostFocus);
  EXPECT_EQ(f("txtPil", 1).Text(), "15");
  // Transverse bending: b 120 >= the narrower column across (30) + 2 x 25.
  f("txtPil", 0).UsuarioEscribe("30");
  f("txtPil", 2).UsuarioEscribe("40");
  f("TextDviga", 1).UsuarioEscribe("25");
  f("TextDviga", 0).UsuarioEscribe("120");
  EXPECT_TRUE(f["ChTrans"].Enabled());
  f("TextDviga", 0).UsuarioEscribe("70");  // 70 < 80
  EXPECT_FALSE(f["ChTrans"].Enabled());
  // The roof again: no enclosure, no partitions.
  f["CmbPlanta"].UsuarioElige(0);
  EXPECT_EQ(f("TxtQ", 7).Text(), "0");
  EXPECT_EQ(f["cmbPart"].Text(), "Ninguna");
}

// As the new-design window: a data file's given-moments tick, never shown
// here, shows no moment box and makes none an input.
TEST_F(RhVigRegHormTest, AHiddenGivenMomentsTickShowsNoMomentBoxes) {
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_FALSE(f["ChkEsf"].Visible());
  f["ChkEsf"].FijaValue(1);
  EXPECT_FALSE(f["FrmEsfi"].Visible());
  EXPECT_FALSE(f["FrmEsfd"].Visible());
  EXPECT_FALSE(EsEntradaDelCalculo(f, f("TxtQ", 8)));
}

TEST_F(RhVigRegHormTest, RefusalsComeBeforeTheQuestionAndWriteNothing) {
  struct Caso {
    const char* nombre;
    int indice;
    const char* valor;
    bool cuantias;
    std::string texto;
  };
  // One box, by its caption, as the steel and masonry windows refuse it.
  const auto neg = [](const std::string& rotulo) {
    return Msg(1870) + rotulo + "\r" + Msg(1995);
  };
  // The frame's right cantilever where it shows, the frame ending after
  // three spans; a column above the beam below the roof; a capacity box
  // given by capacities (hidden, each is no input:
  // EveryBoxTheOptionsLeaveOutIsNeverRefusedNorRead,
  // TheUpperColumnsOfARoofBeamAreNoInput).
  const Caso casos[] = {
      {"txtCotHz", 5, "-0,01", false, neg("Vuelo derecho del pórtico (m)")},
      {"txtPil", 6, "-1", false, neg("Pilar superior derecho")},
      {"txArmVig", 4, "-2", true, neg("Cuantía grupo 4")},
      {"txSepCer", 2, "-10", true, neg("Separación cercos 2")},
      {"txResHorm", -1, "-17", false, neg("Resistencia del hormigón")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto w = Abre();
    Formulario& f = *w;
    if (c.cuantias) prueba::DaCuantiasRhViga(f);
    if (std::string(c.nombre) == "txtCotHz") f["cmbTrPort"].UsuarioElige(1);
    if (std::string(c.nombre) == "txtPil") f["CmbPlanta"].UsuarioElige(1);
    ASSERT_TRUE(EsEntradaDelCalculo(f, f(c.nombre, c.indice)));
    f(c.nombre, c.indice).FijaText(c.valor);
    rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    ASSERT_EQ(rec->registros().size(), 1u);
    EXPECT_EQ(rec->registros()[0].texto, c.texto);
    EXPECT_EQ(rec->registros()[0].titulo, Msg(9));
    EXPECT_TRUE(Ficheros().empty());
  }
  // Given by capacities with the defaults' 0 in every box, the beam has no
  // top bars over its supports: the refusal names the box that lacks them.
  {
    auto w = Abre();
    Formulario& f = *w;
    f["Optcuantia"].UsuarioPulsa();
    rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    ASSERT_EQ(rec->registros().size(), 1u);
    EXPECT_EQ(rec->registros()[0].texto, Msg(1686) + "\r" + Msg(2443) + "Cuantía grupo 0");
    EXPECT_TRUE(Ficheros().empty());
  }
  // 0 passes the sign check; a spacing of 0 in the capacities mode is the
  // check's own refusal, still before the question.
  auto w = Abre();
  Formulario& f = *w;
  f("txtCotHz", 5).UsuarioEscribe("0");
  f["Optcuantia"].UsuarioPulsa();
  f("txSepCer", 0).FijaText("0");
  rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].tipo, Tipo::MsgBox);
  EXPECT_EQ(rec->registros()[0].texto.find(Msg(1870)), std::string::npos);
  EXPECT_TRUE(Ficheros().empty());
  // The lowest level rests on the foundation.
  f("txSepCer", 0).FijaText("10");
  f["CmbPlanta"].UsuarioElige(Nplan + Nsot);
  rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  EXPECT_EQ(rec->registros().back().texto, "#1741");
  EXPECT_TRUE(Ficheros().empty());
  EXPECT_EQ(f["TxtRes1"].Text(), "");
}

TEST_F(RhVigRegHormTest, CalculateReadsTheMeasuredBeamAndTheFrame) {
  // The roof's check loads: 0.4 + 0.2 permanent; use 0.1 and the partition
  // entry 0.1 (snow) variable on the roof: 0.6 / 0.2.
  PproP[0] = 0.4f, ConcP[0] = 0.2f, SobrP[0] = 0.1f, StabP[0] = 0.1f;
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_TRUE(w->Calcula());
  EXPECT_NEAR(w->UltimoResultado()->CargaPerm, 0.6, 1e-6);
  EXPECT_NEAR(w->UltimoResultado()->CargaVar, 0.2, 1e-6);
  f["CmbPlanta"].UsuarioElige(1);
  rec->Responde(Boton::Yes);
  ASSERT_TRUE(w->Calcula());
  const DatosVentanaRhVigaReg& d = *w->UltimaEntrada();
  // 17.5 and 220 MPa x 100.
  EXPECT_DOUBLE_EQ(d.rh.rh.viga.fck, 1750);
  EXPECT_DOUBLE_EQ(d.rh.rh.viga.fyk, 22000);
  // The frame's shears are the window's and the check's; the window shows
  // each support's largest hogging over the use load's arrangements, the
  // fully loaded run's among them, and the check redistributes each.
  EXPECT_EQ(d.rh.CorDer, d.portico.CorDer);
  EXPECT_LE(d.portico.MomIzq, d.rh.MomIzq + 0.01);
  EXPECT_FALSE(d.rh.disposiciones_apoyos.empty());
  EXPECT_FALSE(d.rh.disposiciones_vano.empty());
  for (int i = 0; i <= 2; ++i) EXPECT_FALSE(f("txtMom", i).Text().empty()) << i;
  // The anchorage of a measured 17.5 N/mm2 is defined: the ticked groups 1
  // and 4 list their lengths; the unticked ones are no bars and list none.
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(f("TxLv", i).Text().empty(), i != 1 && i != 4) << i;
  // Bars: nominal 0.03 + the larger end stirrup 0.008 + half of the 12 mm
  // layer bar of the ticked groups 1 and 4: 0.044 (the existing beam's rule).
  EXPECT_NEAR(RecubMecanicoRh(d.rh.rh, d.unidades), 0.03 + 0.008 + 0.006, 1e-12);
  EXPECT_NE(f["TxtRes4"].Text(), Msg(1391));
  // Capacities: the bars inside the stirrup the end zones' 3 t stand for
  // (two legs of 1.5 t at fyd 19130.43 t/m2: 1000 sqrt(4 x 1.5/(pi x
  // 19130.43)) = 9.992 mm), the ticked groups 1 and 4 left at 0: 0.03 +
  // 0.009992; the span's face at half the shown 16 mm bottom bar more. No
  // crack check.
  f["Optcuantia"].UsuarioPulsa();
  for (int g : {0, 7, 11}) f("txArmVig", g).UsuarioEscribe("20");
  for (int k = 0; k < 3; ++k) f("txArmVigCer", k).UsuarioEscribe("3");
  rec->Responde(Boton::Yes);
  ASSERT_TRUE(w->Calcula());
  EXPECT_NEAR(RecubMecanicoRh(w->UltimaEntrada()->rh.rh, d.unidades), 0.039992, 1e-6);
  EXPECT_NEAR(w->UltimoResultado()->Recub, 0.047992, 1e-6);
  // No crack check (Msg 1390 warns of it): the default frame's span fails
  // a deflection line, and the verdict says the deflection fails, never a
  // crack width nobody checked.
  ASSERT_TRUE(w->UltimoResultado()->FallosVano.alguno());
  EXPECT_EQ(f["TxtRes4"].Text(), Msg(kVeredictoFlecha));
  int n1390 = 0;
  for (const Aviso& a : w->UltimoResultado()->avisos) n1390 += a.msg == 1390;
  EXPECT_EQ(n1390, 1);
}

// As the new regular beam: the stretches its load option hides and the
// given moments are no input, never refused, never a result.
TEST_F(RhVigRegHormTest, AHiddenBoxIsNeverRefusedAndChangesNothing) {
  prueba::CajasOcultasNoCambianNadaViga<FrmRhVigRegHorm>(
      [this] { return Abre(); }, [](FrmRhVigRegHorm& f) { f["CmbPlanta"].UsuarioElige(1); },
      prueba::ConLucesForjado(prueba::CajasOcultasTramosViga()), *rec);
}

// A group that is not in the beam has no length to list: its hidden
// picker's diameter or a tick its inner layer hides reach no length box.
TEST_F(RhVigRegHormTest, AGroupNotInTheBeamListsNoLength) {
  prueba::GruposAusentesSinLongitudViga<FrmRhVigRegHorm>([this] { return Abre(); }, *rec);
}

// The slab spans beside the beam are the plan's, as its span is: they
// take no typing and change nothing (LucesForjadoDelPlanoViga).
TEST_F(RhVigRegHormTest, TheSlabSpansBesideTheBeamAreThePlans) {
  prueba::LucesForjadoDelPlanoViga<FrmRhVigRegHorm>([this] { return Abre(); }, *rec);
}

// A box the options leave out is no input: the other mode's boxes (the
// capacities given by bars, a group's capacity behind its unticked tick),
// a stretch the load option hides, the plan's spans beyond the frame's
// count and its right cantilever beyond a frame that goes on, and the
// sketch's span and cantilevers, locked copies the plan writes before the
// check reads them. Whatever a file or an earlier option left there ("-5",
// "abc", "1e308"), the beam calculates to the results and listing it gives
// with that box empty, never a refusal.
TEST_F(RhVigRegHormTest, EveryBoxTheOptionsLeaveOutIsNeverRefusedNorRead) {
  for (const bool cuantias : {false, true})
    for (int vanos = 0; vanos <= 3; ++vanos) {
      SCOPED_TRACE(testing::Message() << (cuantias ? "capacities" : "bars") << ", cmbTrPort "
                                      << vanos);
      prueba::CajasNoLeidasNoCambianNada<FrmRhVigRegHorm>(
          [this] { return Abre(); },
          [cuantias, vanos](FrmRhVigRegHorm& f) {
            f["CmbPlanta"].UsuarioElige(1);
            f["cmbTrPort"].UsuarioElige(vanos);
            if (cuantias) prueba::DaCuantiasRhViga(f);
          },
          *rec);
    }
}

// The columns above a roof beam are no input
// (PilaresSuperioresCubiertaNoLeidosViga).
TEST_F(RhVigRegHormTest, TheUpperColumnsOfARoofBeamAreNoInput) {
  prueba::PilaresSuperioresCubiertaNoLeidosViga<FrmRhVigRegHorm>([this] { return Abre(); },
                                                   *rec);
}

TEST_F(RhVigRegHormTest, StirrupLegSpacingWarnsOnce) {
  auto w = Abre();
  Formulario& f = *w;
  // One 2-leg stirrup: s = (b - 2 x 0.03) / 1 = 0.24 m at b 30; at b 120
  // 1.14 m > 0.5, told once.
  for (auto [ancho, n] : {std::pair{"30", 0}, {"120", 1}}) {
    SCOPED_TRACE(ancho);
    f("TextDviga", 0).UsuarioEscribe(ancho);
    rec->Limpia();
    rec->Responde(Boton::Yes);
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(obra.CuentaCajas(Msg(1403)), n);
  }
}

TEST_F(RhVigRegHormTest, SavePickCalculateHeadlessDamagedAndDelete) {
  const std::string titulo = "RhReg 1";
  std::vector<std::string> resultados;
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].FijaText(titulo);
    f["CmbPlanta"].UsuarioElige(2);
    f("optViga", 4).UsuarioPulsa();
    f("txtCotHz", 2).UsuarioEscribe("5,5");
    f["cmbPart"].UsuarioElige(1);
    f["txResHorm"].UsuarioEscribe("21");
    f["TxResAcero"].UsuarioEscribe("410");
    f["TxRedistr"].UsuarioEscribe("10");
    f("TextDviga", 1).UsuarioEscribe("45");
    f["Optcuantia"].UsuarioPulsa();
    for (int g : {0, 7}) f("txArmVig", g).UsuarioEscribe("25");
    f("ChArV", 2).UsuarioPulsa();
    f("txArmVig", 2).UsuarioEscribe("7,5");
    for (int k = 0; k < 3; ++k) f("txArmVigCer", k).UsuarioEscribe("4");
    f("txSepCer", 1).UsuarioEscribe("20");
    f("optRevCalc", 1).UsuarioPulsa();
    f["UCBaceptar"].UsuarioPulsa();
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(Ficheros(), (std::vector<std::string>{titulo + ".lEK", titulo + ".~EK"}));
    EXPECT_NE(f["RichTextBox1"].Text().find("rtf"), std::string::npos);
    resultados = Resultados(f);
    EXPECT_FALSE(resultados[0].empty());
    w->Cierra();
  }
  const std::string listado = LeeArchivo(dir / (titulo + ".lEK"));
  const std::string datos = LeeArchivo(dir / (titulo + ".~EK"));
  {
    auto w = Abre();
    Formulario& f = *w;
    f["List1"].UsuarioElige(0);
    EXPECT_EQ(f["CmbPlanta"].ListIndex(), 2);
    EXPECT_EQ(f["cmbPart"].ListIndex(), 1);
    EXPECT_EQ(f("optViga", 4).Value(), 1);
    EXPECT_EQ(f("TxCota", 1).Text(), "5,5");
    EXPECT_EQ(f["Optcuantia"].Value(), 1);
    EXPECT_TRUE(f("txArmVig", 2).Visible());
    EXPECT_EQ(f("txSepCer", 1).Text(), "20");
    EXPECT_EQ(f("optRevCalc", 1).Value(), 1);
    // The same inputs give the same boxes and listing.
    rec->Limpia();
    rec->Responde(Boton::Yes);
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(Resultados(f), resultados);
    EXPECT_EQ(LeeArchivo(dir / (titulo + ".lEK")), listado);
    // "No" keeps the results and both files.
    f("TxtQ", 2).UsuarioEscribe("9");
    rec->Limpia();
    rec->Responde(Boton::No);
    EXPECT_FALSE(w->Calcula());
    EXPECT_EQ(f["TxtRes1"].Text(), resultados[0]);
    EXPECT_EQ(LeeArchivo(dir / (titulo + ".~EK")), datos);
  }
  // The headless runner recomputes the stored beam byte for byte.
  fs::remove(dir / (titulo + ".lEK"));
  const EjecucionElemento r = EjecutaElemento(ElementosRehabilitacion(), dir.ruta(), titulo);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(r.listado), listado);

  // A stored elevation span (2.5) that is not its plan's (5.5): the plan's
  // is checked, to the same listing.
  {
    std::string t = datos;
    const std::string de = "TxCota(1) [TextBox]\t.Text\t5,5";
    const size_t i = t.find(de);
    ASSERT_NE(i, std::string::npos);
    t.replace(i, de.size(), "TxCota(1) [TextBox]\t.Text\t2,5");
    EscribeArchivoAtomico(dir / (titulo + ".~EK"), t);
    auto w = Abre();
    Formulario& f = *w;
    f["List1"].UsuarioElige(0);
    EXPECT_EQ(f("TxCota", 1).Text(), "5,5");
    rec->Responde(Boton::Yes);
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(w->UltimaEntrada()->rh.rh.viga.luz, 5.5);
    EXPECT_EQ(LeeArchivo(dir / (titulo + ".lEK")), listado);
  }
  // A damaged file: an index beyond its list and a control no window has.
  std::string t;
  for (std::string l : DivideLineas(datos)) {
    if (l.rfind("CmbAmbEspec [ComboBox]", 0) == 0) l = l.substr(0, l.rfind('\t') + 1) + "42";
    t += l + "\r\n";
  }
  t += "Fantasma [TextBox]\t.Text\tx\r\n";
  EscribeArchivoAtomico(dir / (titulo + ".~EK"), t);
  {
    auto w = Abre();
    Formulario& f = *w;
    rec->Limpia();
    f["List1"].UsuarioElige(0);
    EXPECT_EQ(rec->Cuenta(Tipo::Error), 0);
    EXPECT_EQ(rec->registros().size(), 1u);
    EXPECT_EQ(f["txResHorm"].Text(), "21");
    f["List1"].UsuarioTecla(46);
    EXPECT_TRUE(Ficheros().empty());
  }
}

}  // namespace
}  // namespace rh_viga_reg_ventana_test
}  // namespace zv
