// The existing precast-joist floor window (RHFU) on its model: the slab
// window skeleton's handlers and the window's own rules.
#include "rehabilitation/frm_rh_forj_unid.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>
#include <utility>

#include "concrete/forjado_entrada.h"
#include "concrete/forjado_prueba.h"
#include "controls/pickers.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "rehabilitation/elementos_rehabilitacion.h"
#include "rehabilitation/frm_rh_forj_situ.h"
#include "tests/support/caja_no_leida.h"
#include "tests/support/guardados.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace rh_forj_unid_ventana {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

// A work of the default building data (5 floors, 2 basements; the roof's
// self weight 0.25 t/m2, floor 1's loads 0.30, 0.14, 0.20, 0.10 t/m2),
// EHE-08, technical units, messages reading "#n", the decimal comma.
class RhForjUnidTest : public ::testing::Test {
 protected:
  RhForjUnidTest() {
    RegistraPickers();
    IniciaRtf(1);
  }
  ~RhForjUnidTest() override { EXPECT_EQ(rec->Cuenta(Tipo::Error), 0); }
  static std::unique_ptr<FrmRhForjUnid> Abre() {
    auto w = std::make_unique<FrmRhForjUnid>();
    w->Abre();
    return w;
  }
  static void Elige(VentanaElemento& w, const std::string& titulo) {
    Control& l = w["List1"];
    for (int i = 0; i < l.ListCount(); ++i)
      if (l.List(i) == titulo) l.UsuarioElige(i);
  }
  // The mechanical cover of a calculation that went through.
  static double Recub(FrmRhForjUnid& w) {
    EXPECT_TRUE(w.Calcula());
    return w.UltimaEntrada() ? RecubMecanicoRhForjUnid(w.UltimaEntrada()->rh) : -1;
  }
  prueba::ObraDePrueba obra{{.sep_decimal = ",", .mensajes_marcados = true}};
  prueba::CarpetaTemporal& dir = obra.dir;
  GrabadoraInstalada& rec = obra.rec;
};

// --- the skeleton ---

TEST_F(RhForjUnidTest, OpensEmptyAndListsTheFirstCalculatedTitle) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f["txtTitulo"].Text(), "Rehab. Forjado Unidir. 01");
  EXPECT_EQ(f.Caption(), "Rehabilitación: Forjados Unidireccionales");
  EXPECT_EQ(f["List1"].ListCount(), 0);
  EXPECT_EQ(f["CmbRecub"].Text(), "30");
  EXPECT_EQ(f["CmbNorma"].ListIndex(), 2);
  EXPECT_EQ(f["txResHorm"].Text(), "17,5");
  EXPECT_EQ(f("txtForj", 2).Text(), "17");
  EXPECT_EQ(f("txtForj", 4).Text(), "20");
  EXPECT_EQ(TextoElegido(f, "Combo1"), "Ninguna");  // the roof
  EXPECT_FALSE(f["PtCuantia"].Visible());
  ASSERT_TRUE(w->Calcula());
  ASSERT_EQ(f["List1"].ListCount(), 1);
  EXPECT_EQ(f["List1"].ListIndex(), 0);
  EXPECT_EQ(f["List1"].List(0), "Rehab. Forjado Unidir. 01");
  EXPECT_FALSE(f["TxtRes1"].Text().empty());
  EXPECT_FALSE(f["RichTextBox1"].Text().empty());
  EXPECT_TRUE(fs::exists(dir.ruta() + "/Rehab. Forjado Unidir. 01.lEU"));
}

// An existing floor opens as the isolated span its caption names: option
// 5 on with its handler run (free ends), and the span checked is that one:
// top bars 0.30 + 0.10 x 5.50 = 0.85 and 0.30 + 0.06 x 5.50 = 0.63.
TEST_F(RhForjUnidTest, OpensAsTheIsolatedSpanItsCaptionNames) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f("OpTramo", 5).Value(), 1);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(f("OpTramo", k).Value(), 0) << k;
  EXPECT_EQ(f["lblTramo"].Caption(), "#18");
  EXPECT_EQ(f["ChVigIzq"].Value(), 0);
  EXPECT_EQ(f["ChVigDer"].Value(), 0);
  EXPECT_FALSE(f("TxTrAd", 0).Visible());
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(w->UltimaEntrada()->rh.forjado.tipo_tramo, 1);
  EXPECT_EQ(f("TxLv", 1).Text(), "0,85");
  EXPECT_EQ(f("TxLv", 2).Text(), "0,63");
}

// A stored interior span picked where its option is already on (no
// handler runs while loading) still names the span checked, in the window
// and in the listing.
TEST_F(RhForjUnidTest, LoadedSpanAlwaysNamesTheSituationChecked) {
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].FijaText("I");
    f("OpTramo", 2).UsuarioPulsa();
    EXPECT_EQ(f["lblTramo"].Caption(), "#21");
    ASSERT_TRUE(w->Calcula());
  }
  auto w = Abre();
  Formulario& f = *w;
  f("OpTramo", 2).UsuarioPulsa();
  f["lblTramo"].FijaCaption("#18");  // a caption out of step with the option
  Elige(*w, "I");
  EXPECT_EQ(f("OpTramo", 2).Value(), 1);
  EXPECT_EQ(f["lblTramo"].Caption(), "#21");
  rec->Responde(Boton::Yes);
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(w->UltimaEntrada()->rh.forjado.tipo_tramo, 4);
  EXPECT_EQ(w->UltimaEntrada()->textos.tramo, "#21");
  EXPECT_NE(LeeArchivo(dir.ruta() + "/I.lEU").find("#21"), std::string::npos);
}

// Loads act downward: an upward "relief" multiplied by an unfavourable
// factor is refused naming its box, before the overwrite question, with
// nothing written; a hidden tip box is not read and not refused.
TEST_F(RhForjUnidTest, NegativeLoadsAreRefusedNamingTheirBox) {
  const auto& rotulos = forjado::RotulosCargasForjado();
  for (int i : {0, 1, 2, 5, 6, 7, 8}) {
    SCOPED_TRACE(i);
    auto w = Abre();
    Formulario& f = *w;
    if (i == 5) f["ChVigIzq"].UsuarioPulsa();  // the tip box shows
    if (i == 6) f["ChVigDer"].UsuarioPulsa();
    ASSERT_TRUE(f("TxtQ", i).Visible());
    f("TxtQ", i).UsuarioEscribe("-380");
    rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    ASSERT_EQ(rec->registros().size(), 1u);
    EXPECT_EQ(rec->registros()[0].texto, Msg(1693) + "\r" + Msg(1870) + rotulos.at(i));
    EXPECT_EQ(rec->registros()[0].titulo, Msg(9));
  }
  EXPECT_TRUE(fs::is_empty(dir.ruta()));
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_FALSE(f("TxtQ", 5).Visible());
  f("TxtQ", 5).FijaText("-1");
  EXPECT_TRUE(w->Calcula());
}

TEST_F(RhForjUnidTest, ExposureProposesTheCoverUnderBothEditions) {
  // EHE-98 table 37.2.4 for both editions: IIIb 45, IV 45 (not 50), IIIc 50.
  for (int ehe : {1998, 2008}) {
    SCOPED_TRACE(ehe);
    prueba::Restaura<std::int16_t> edicion(EHE, static_cast<std::int16_t>(ehe));
    auto w = Abre();
    Formulario& f = *w;
    for (auto [k, mm] : {std::pair{4, "45"}, std::pair{6, "45"}, std::pair{5, "50"}}) {
      f["CmbAmbGral"].UsuarioElige(k);
      EXPECT_EQ(f["CmbRecub"].Text(), mm) << k;
    }
  }
}

TEST_F(RhForjUnidTest, TitleGuardAndDeleteKey) {
  auto w = Abre();
  Formulario& f = *w;
  f["txtTitulo"].FijaText("");
  f["txtTitulo"].UsuarioTeclea("A/B");
  EXPECT_EQ(f["txtTitulo"].Text(), "AB");
  ASSERT_TRUE(w->Calcula());
  const std::string listado = dir.ruta() + "/AB.lEU";
  ASSERT_TRUE(fs::exists(listado));
  rec->Limpia();
  rec->Responde(Boton::No);
  f["List1"].UsuarioTecla(46);
  ASSERT_EQ(rec->registros().size(), 1u);
  const std::string pregunta = rec->registros()[0].texto;
  EXPECT_EQ(pregunta, Msg(173) + "AB?");
  EXPECT_TRUE(fs::exists(listado));
  EXPECT_EQ(f["List1"].ListCount(), 1);
  rec->Limpia();
  rec->Responde(Boton::No);
  f["List1"].UsuarioDobleClick();
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, pregunta);
  EXPECT_TRUE(fs::exists(listado));
}

TEST_F(RhForjUnidTest, ModeSwitchAndLayerTicksOnTheSketch) {
  auto w = Abre();
  Formulario& f = *w;
  f("ChArV", 2).UsuarioPulsa();
  EXPECT_FALSE(f("ChArV", 1).Enabled());
  f["ChMas1"].UsuarioPulsa();
  EXPECT_TRUE(f("UCArVig", 0).Visible());
  f["Optcuantia"].UsuarioPulsa();
  EXPECT_TRUE(f["PtCuantia"].Visible());
  for (int i : {1, 2, 4, 7}) EXPECT_TRUE(f("txArmVig", i).Visible()) << i;
  EXPECT_FALSE(f("txArmVig", 5).Visible());
  EXPECT_FALSE(f("UCArVig", 0).Visible());
  EXPECT_FALSE(f["ChMas1"].Visible());
  EXPECT_TRUE(f("pctCercos", 1).Visible());
  // A top group ticked in this mode shows its capacity box.
  f("ChArV", 5).UsuarioPulsa();
  EXPECT_TRUE(f("txArmVig", 5).Visible());
  EXPECT_FALSE(f("UCArVig", 5).Visible());
  f("ChArV", 5).UsuarioPulsa();
  f["Optdiametro"].UsuarioPulsa();
  for (int i : {0, 1, 2, 4, 7}) EXPECT_TRUE(f("UCArVig", i).Visible()) << i;
  EXPECT_FALSE(f("UCArVig", 5).Visible());
  EXPECT_TRUE(f("UCArCer", 1).Visible());
  // The first group's tick is hidden and keeps its group: a stored
  // element's tick left off hides neither it nor the second's tick.
  f("ChArV", 2).UsuarioPulsa();
  f("ChArV", 1).FijaValue(0);
  EXPECT_TRUE(f("ChArV", 2).Visible());
  EXPECT_TRUE(f("UCArVig", 1).Visible());
  // Inclined bars show on the mode's half with their lines.
  f["chkBarrasIncl"].UsuarioPulsa();
  EXPECT_TRUE(f("UcArBar45", 0).Visible());
  EXPECT_TRUE(f["Line45i"].Visible());
}

TEST_F(RhForjUnidTest, WithTheListingShownNeitherCalculateNorThePanelReacts) {
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_TRUE(w->Calcula());
  f["Listado1"].UsuarioPulsa();
  EXPECT_FALSE(f["CmdCalcular"].Enabled());
  EXPECT_FALSE(f["UCBcoef"].Enabled());
  const auto antes = fs::last_write_time(dir.ruta() + "/Rehab. Forjado Unidir. 01.lEU");
  rec->Limpia();
  f["CmdCalcular"].UsuarioPulsa();
  f["UCBcoef"].UsuarioPulsa();
  EXPECT_FALSE(f["FrmCoef"].Visible());
  EXPECT_TRUE(rec->registros().empty());
  EXPECT_EQ(fs::last_write_time(dir.ruta() + "/Rehab. Forjado Unidir. 01.lEU"), antes);
  f["Listado1"].UsuarioPulsa();
  EXPECT_TRUE(f["CmdCalcular"].Enabled());
  EXPECT_TRUE(f["UCBcoef"].Enabled());
  EXPECT_TRUE(f["Frm1"].Visible());
}

// --- the window's own rules ---

TEST_F(RhForjUnidTest, StrengthWithADecimalCommaReadsAsWithAPoint) {
  auto w = Abre();
  Formulario& f = *w;
  f["txResHorm"].UsuarioEscribe("22,5");
  ASSERT_TRUE(w->Calcula());
  const double coma = w->UltimaEntrada()->rh.forjado.fck;
  f["txResHorm"].UsuarioEscribe("22.5");
  ASSERT_TRUE(w->Calcula());
  EXPECT_DOUBLE_EQ(w->UltimaEntrada()->rh.forjado.fck, coma);
  EXPECT_DOUBLE_EQ(coma, 2250.0);  // 22.5 MPa x 100 t/m2
}

// Cover "30" with top bars of 12 (left, on) and 16 mm (right, second layer
// off, its picker hidden): 0.030 + 0.012/2 = 0.036 m; ticked, 0.030 +
// 0.016/2 = 0.038 m; a 25 mm bottom bar changes nothing; with capacities
// 0.030 + 0.008 = 0.038 m whatever the pickers hold.
TEST_F(RhForjUnidTest, CoverToHalfTheLargestTopBarTicked) {
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_EQ(f["CmbRecub"].Text(), "30");
  f("UCArVig", 5).FijaProp("Diametro", "16");
  f("UCArVig", 7).FijaProp("Diametro", "25");
  EXPECT_NEAR(Recub(*w), 0.036, 1e-12);
  f("ChArV", 5).UsuarioPulsa();
  EXPECT_NEAR(Recub(*w), 0.038, 1e-12);
  f("UCArVig", 5).FijaProp("Diametro", "10");
  EXPECT_NEAR(Recub(*w), 0.036, 1e-12);  // 0.030 + 0.012/2
  f["Optcuantia"].UsuarioPulsa();
  f("txArmVig", 7).UsuarioEscribe("5");
  f("UCArVig", 1).FijaProp("Diametro", "32");
  EXPECT_NEAR(Recub(*w), 0.038, 1e-12);
}

TEST_F(RhForjUnidTest, NegativeBoxesHiddenOnesIncludedBlockCalculate) {
  // Each named by its caption (the top bars' computed length has none);
  // the adjacent span, the solid zone and the bent-up bars' spacing once
  // their options show them.
  const std::string neg = Msg(7) + "\r" + Msg(8) + "\r" + Msg(1870);
  struct Caso {
    const char* nombre;
    int indice;
    std::string texto;
    std::vector<std::pair<const char*, int>> muestran;
  };
  const Caso casos[] = {
      {"TxTrAd", 1, neg + "Cota (m) tramo adyacente derecho", {{"OpTramo", 3}}},
      {"TxtPil", 3, neg + "Macizado derecho (cm)", {{"ChMacizadoDer", -1}}},
      {"TxLv", 2, neg + "TxLv(2)", {}},
      {"txSepBar", 0, Msg(1870) + "Separación barras inclinadas 0\r" + Msg(1995),
       {{"Optcuantia", -1}, {"chkBarrasIncl", -1}}},
      {"txArmInfCont", -1, Msg(1870) + "Cuantía inferior continua sobre los apoyos\r" + Msg(1995),
       {{"Optcuantia", -1}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto w = Abre();
    Formulario& f = *w;
    for (const auto& [n, i] : c.muestran) f(n, i).UsuarioPulsa();
    f(c.nombre, c.indice).FijaText("-1");  // hidden ones: itself or inside a hidden picture
    rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    ASSERT_EQ(rec->registros().size(), 1u);
    EXPECT_EQ(rec->registros()[0].texto, c.texto);
    EXPECT_EQ(rec->registros()[0].titulo, Msg(9));
  }
  EXPECT_TRUE(fs::is_empty(dir.ruta()));
}

// The boxes of the sketch the options leave out (an isolated span's
// adjacent spans, cantilevers and tip loads, the unticked solid zones) and
// the prestressing box no floor type shows (the joist window's): whatever
// a file or an earlier choice left there is neither refused nor read, in
// the joist and the rib windows. The adjacent spans also where the
// situation names the other one.
TEST_F(RhForjUnidTest, BoxesTheOptionsLeaveOutAreNeitherRefusedNorRead) {
  struct Caso {
    const char* nombre;
    int indice;
    int situacion;
  };
  const Caso casos[] = {{"TxCota", 2, 5}, {"TxCota", 3, 5}, {"TxtQ", 5, 5},   {"TxtQ", 6, 5},
                        {"TxtPil", 2, 5}, {"TxtPil", 3, 5}, {"TxTrAd", 0, 5}, {"TxTrAd", 1, 5},
                        {"TxTrAd", 0, 3}, {"TxTrAd", 1, 1}};
  const auto en = [&]<class W>(const Caso& c) {
    prueba::CajaNoLeidaNoCambiaNada<W>(
        [&c] {
          auto w = std::make_unique<W>();
          w->Abre();
          (*w)("OpTramo", c.situacion).UsuarioPulsa();
          return w;
        },
        c.nombre, c.indice, *rec);
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "situation " << c.situacion);
    en.operator()<FrmRhForjUnid>(c);
    en.operator()<FrmRhForjSitu>(c);
  }
  en.operator()<FrmRhForjUnid>({"TxtQ", 9, 5});
}

// Given by diameters (the opening mode), the capacity mode's boxes (the
// groups', the stirrups' and the bent-up bars' capacities and spacings,
// the diameters the capacities are taken at) are no input: whatever a
// file or the other mode left there is neither refused nor read.
TEST_F(RhForjUnidTest, TheCapacityModesBoxesAreNoInputGivenByDiameters) {
  struct Caja {
    const char* nombre;
    int indice;
  };
  const auto en = [&]<class W>(std::initializer_list<Caja> cajas) {
    for (const Caja& c : cajas)
      prueba::CajaNoLeidaNoCambiaNada<W>(
          [] {
            auto w = std::make_unique<W>();
            w->Abre();
            return w;
          },
          c.nombre, c.indice, *rec);
  };
  const std::initializer_list<Caja> comunes = {
      {"txArmVig", 1},    {"txArmVig", 2},    {"txArmVig", 4},     {"txArmVig", 5},
      {"txArmVig", 7},    {"txArmVigCer", 1}, {"txSepCer", 1},     {"txDArmInf", -1},
      {"txDArmSup", -1},  {"txDArmSupDer", -1}, {"txArmInfCont", -1}};
  en.operator()<FrmRhForjUnid>(comunes);
  en.operator()<FrmRhForjUnid>(
      {{"txArmVigBar", 0}, {"txArmVigBar", 1}, {"txSepBar", 0}, {"txSepBar", 1}});
  en.operator()<FrmRhForjSitu>(comunes);
  en.operator()<FrmRhForjSitu>({{"txArmVigCer", 0}, {"txSepCer", 0}});
}

// Given by capacities, the boxes that hide with an option are no input
// either: a second top layer's capacity with that layer unticked (both
// windows), the rib's stirrups' capacities and spacings while it has
// none (the in-situ floor's choice), and the joist's bottom group and
// stirrups of a prestressed joist or a hollow-core slab (floor types 1
// and 2), which are given by their ultimate moment and shear. Whatever a
// file left there is neither refused nor read.
TEST_F(RhForjUnidTest, TheCapacityModesHiddenBoxesAreNoInput) {
  struct Caso {
    bool situ, sin_cercos;
    const char* nombre;
    int indice;
    int tipo = 0;
  };
  const Caso casos[] = {
      {false, false, "txArmVig", 2},   {false, false, "txArmVig", 5},
      {true, false, "txArmVig", 2},    {true, false, "txArmVig", 5},
      {true, true, "txArmVigCer", 0},  {true, true, "txArmVigCer", 1},
      {true, true, "txSepCer", 0},     {true, true, "txSepCer", 1},
      {false, false, "txArmVig", 7, 1},    {false, false, "txArmVigCer", 1, 1},
      {false, false, "txSepCer", 1, 1},    {false, false, "txArmVig", 7, 2},
      {false, false, "txArmVigCer", 1, 2}, {false, false, "txSepCer", 1, 2},
      {false, false, "txArmInfCont", -1, 1}, {false, false, "txArmInfCont", -1, 2},
  };
  const auto en = [&]<class W>(const Caso& c) {
    prueba::CajaNoLeidaNoCambiaNada<W>(
        [&c] {
          auto w = std::make_unique<W>();
          w->Abre();
          Formulario& f = *w;
          f["Optcuantia"].UsuarioPulsa();
          f("txArmVig", 7).UsuarioEscribe("6");
          for (int i : {1, 4}) f("txArmVig", i).UsuarioEscribe("3");
          for (int i : {c.situ ? 0 : 1, 1}) {
            f("txArmVigCer", i).UsuarioEscribe("1,5");
            f("txSepCer", i).UsuarioEscribe("15");
          }
          for (int i : {2, 5})
            if (f("ChArV", i).Value() == 1) f("ChArV", i).UsuarioPulsa();
          if (c.sin_cercos) f("cmbCercos", 0).UsuarioElige(0);
          if (c.tipo != 0) f["cmbTipoFor"].UsuarioElige(c.tipo);
          return w;
        },
        c.nombre, c.indice, *rec);
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << (c.situ ? "in situ" : "precast") << " type " << c.tipo);
    if (c.situ)
      en.operator()<FrmRhForjSitu>(c);
    else
      en.operator()<FrmRhForjUnid>(c);
  }
}

// Given by capacities, the bottom force known to run over the supports
// (txArmInfCont) shows with the span's bottom capacity and is no more than
// it: above it the window refuses naming the box, with 0 to the span's
// force as its values; the span's force itself is admitted. A data file
// older than the box loads it at 0, whatever the window held: nothing is
// known to cross a support, so one that sags carries nothing.
TEST_F(RhForjUnidTest, TheBottomForceOverTheSupportsIsNoMoreThanTheSpansAndOldFilesCountNone) {
  const auto en = [&]<class W>(const char* sufijo) {
    auto w = std::make_unique<W>();
    w->Abre();
    Formulario& f = *w;
    EXPECT_FALSE(f["PtArmInfCont"].Visible());
    f["Optcuantia"].UsuarioPulsa();
    EXPECT_TRUE(f["PtArmInfCont"].Visible());
    f("txArmVig", 7).UsuarioEscribe("6");
    for (int i : {1, 4}) f("txArmVig", i).UsuarioEscribe("3");
    f["txtTitulo"].UsuarioEscribe("viejo");
    f["txArmInfCont"].UsuarioEscribe("6,5");
    rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    ASSERT_EQ(rec->registros().size(), 1u);
    EXPECT_EQ(rec->registros()[0].texto,
              Msg(1940) + "Cuantía inferior continua sobre los apoyos\r" + Msg(1941) + "0" +
                  Msg(1942) + "6\r" + Msg(1995));
    EXPECT_EQ(rec->registros()[0].titulo, Msg(9));
    f["txArmInfCont"].UsuarioEscribe("6");
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(w->UltimaEntrada()->rh.fuerza_inferior_continua, 6.0);
    const std::string ruta = dir.ruta() + "/viejo." + sufijo;
    std::string b = prueba::LeeBytes(ruta);
    const std::string linea = "txArmInfCont [TextBox]\t.Text\t6\r\n";
    const auto p = b.find(linea);
    ASSERT_NE(p, std::string::npos);
    std::ofstream(ruta, std::ios::binary) << b.erase(p, linea.size());
    f["txtTitulo"].UsuarioEscribe("nuevo");
    f["txArmInfCont"].UsuarioEscribe("5");
    ASSERT_TRUE(w->Calcula());
    Elige(*w, "viejo");
    EXPECT_EQ(f["txArmInfCont"].Text(), "0");
    rec->Responde(Boton::Yes);
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(w->UltimaEntrada()->rh.fuerza_inferior_continua, 0.0);
  };
  en.operator()<FrmRhForjUnid>("~EU");
  en.operator()<FrmRhForjSitu>("~ES");
}

// Floor 1 at 70 cm: 0.30 t/m2 x 700 = 210 kg/m, in SI 2.1 kN/m.
TEST_F(RhForjUnidTest, FloorChoiceProposesLoadsPerJoistAndPartitions) {
  for (int unidades : {1, 0}) {
    SCOPED_TRACE(unidades);
    prueba::Restaura<std::int16_t> sist(SistemaUnidades, static_cast<std::int16_t>(unidades));
    auto w = Abre();
    Formulario& f = *w;
    f["CmbPlanta"].UsuarioElige(1);
    EXPECT_EQ(f("TxtQ", 1).Text(), unidades == 1 ? "210" : "2,1");
    EXPECT_EQ(TextoElegido(f, "Combo1"), "Tabiques");
    for (int k : {Nplan + 1, 0}) {
      f["CmbPlanta"].UsuarioElige(k);
      EXPECT_EQ(TextoElegido(f, "Combo1"), "Ninguna") << k;
    }
    // The given moment and shear in the work's units: 1950 m·kg = 19.5 m·kN,
    // 2050 kg = 20.5 kN.
    EXPECT_EQ(f("TxtQ", 3).Text(), unidades == 1 ? "1950" : "19,5");
    EXPECT_EQ(f("TxtQ", 4).Text(), unidades == 1 ? "2050" : "20,5");
  }
}

// The opening given values calculate under every floor type in both unit
// systems; a moment no web could take is refused naming its box.
TEST_F(RhForjUnidTest, GivenValuesAtOpeningCalculateAndAnAbsurdMomentNamesItsBox) {
  for (int unidades : {1, 0}) {
    for (int tipo : {1, 2}) {
      SCOPED_TRACE(std::to_string(unidades) + " " + std::to_string(tipo));
      prueba::Restaura<std::int16_t> sist(SistemaUnidades, static_cast<std::int16_t>(unidades));
      auto w = Abre();
      Formulario& f = *w;
      f["txtTitulo"].UsuarioEscribe("Forjado " + std::to_string(unidades) + std::to_string(tipo));
      f["cmbTipoFor"].UsuarioElige(tipo);
      rec->Limpia();
      EXPECT_TRUE(w->Calcula());
      for (const auto& r : rec->registros()) EXPECT_NE(r.titulo, Msg(9)) << r.texto;
    }
  }
  auto w = Abre();
  Formulario& f = *w;
  f["cmbTipoFor"].UsuarioElige(1);
  f("TxtQ", 3).UsuarioEscribe("1000000");
  rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, Msg(forjado::kRechazoMomentoDesmesurado) + "TxtQ(3)");
}

TEST_F(RhForjUnidTest, FloorTypeAndSources) {
  auto w = Abre();
  Formulario& f = *w;
  f("OpTramo", 3).UsuarioPulsa();
  f["cmbTipoFor"].UsuarioElige(2);  // "Losa Alveolada"
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(f("OpTramo", k).Visible()) << k;
  EXPECT_EQ(f("OpTramo", 5).Value(), 1);
  EXPECT_EQ(f("OpAncho", 1).Caption(), Msg(16));
  EXPECT_FALSE(f("UCArVig", 7).Visible());
  EXPECT_FALSE(f["ChMas1"].Visible());
  EXPECT_TRUE(f["PcAncho"].Visible());
  f["cmbTipoFor"].UsuarioElige(0);  // "Armado": the options again
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(f("OpTramo", k).Visible()) << k;
  EXPECT_EQ(f("OpTramo", 5).Value(), 1);
  EXPECT_TRUE(f("UCArVig", 7).Visible());
  EXPECT_EQ(f("OpPosit", 0).Value(), 1);
  EXPECT_FALSE(f["PcAncho"].Visible());
  // In capacities mode a reinforced joist shows its boxes, not pickers.
  f["Optcuantia"].UsuarioPulsa();
  f["cmbTipoFor"].UsuarioElige(1);
  f["cmbTipoFor"].UsuarioElige(0);
  EXPECT_TRUE(f("txArmVig", 7).Visible());
  EXPECT_FALSE(f("UCArVig", 7).Visible());
  EXPECT_TRUE(f("pctCercos", 1).Visible());
  f["Optdiametro"].UsuarioPulsa();
  // "Cortante máximo:" takes "M=" along; "Armado cortante:" leaves it.
  f("OpCort", 1).UsuarioPulsa();
  EXPECT_EQ(f("OpPosit", 1).Value(), 1);
  EXPECT_TRUE(f["PcAncho"].Visible());
  f("OpCort", 0).UsuarioPulsa();
  EXPECT_EQ(f("OpPosit", 1).Value(), 1);
}

// A hollow-core slab's support bending takes its webs' width (txtForj(0))
// as a reinforced joist's does: the box stays shown, an input, and a
// wider web changes the result, whatever the floor type.
TEST_F(RhForjUnidTest, EveryFloorTypeShowsTheWebWidthItReads) {
  for (int tipo : {0, 1, 2}) {
    SCOPED_TRACE(tipo);
    std::string res[2];
    for (int k = 0; k < 2; ++k) {
      auto w = Abre();
      Formulario& f = *w;
      f["cmbTipoFor"].UsuarioElige(tipo);
      EXPECT_TRUE(EsEntradaDelCalculo(f, f("txtForj", 0)));
      f("txtForj", 0).UsuarioEscribe(k == 0 ? "10" : "30");
      rec->Limpia();
      ASSERT_TRUE(w->Calcula());
      res[k] = f["TxtRes1"].Text() + " " + f["TxtRes2"].Text();
    }
    EXPECT_NE(res[0], res[1]);
  }
}

// A reinforced joist given by its span moment ("M=") reads no bottom bars,
// as bars or as a capacity with its largest bar: those boxes stay with
// their values, no input, in either mode; back to bars they are inputs.
TEST_F(RhForjUnidTest, AJoistGivenByItsMomentTakesNoBottomBarsInput) {
  struct Caso {
    const char* modo;
    std::vector<std::pair<const char*, int>> cajas;
  };
  const Caso casos[] = {
      {"Optdiametro", {{"UCArVig", 7}, {"UCArVig", 0}, {"ChMas1", -1}, {"ChMas2", -1}}},
      {"Optcuantia", {{"txArmVig", 7}, {"txDArmInf", -1}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modo);
    auto w = Abre();
    Formulario& f = *w;
    f["cmbTipoFor"].UsuarioElige(0);
    f["ChMas1"].UsuarioPulsa();
    f[c.modo].UsuarioPulsa();
    for (int posit : {1, 0}) {
      f("OpPosit", posit).UsuarioPulsa();
      for (const auto& [n, i] : c.cajas) {
        SCOPED_TRACE(testing::Message() << n << i << " M=" << posit);
        EXPECT_EQ(EsEntradaDelCalculo(f, f(n, i)), posit == 0);
      }
    }
  }
}

TEST_F(RhForjUnidTest, ZeroLoadsAndCoverNoAreRefusedWithNothingWritten) {
  {
    auto w = Abre();
    for (int i : {1, 2, 7, 8}) (*w)("TxtQ", i).UsuarioEscribe("0");
    rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    ASSERT_EQ(rec->registros().size(), 1u);
    EXPECT_EQ(rec->registros()[0].texto.substr(0, Msg(1835).size()), Msg(1835));
  }
  for (int ehe : {1998, 2008}) {
    SCOPED_TRACE(ehe);
    prueba::Restaura<std::int16_t> edicion(EHE, static_cast<std::int16_t>(ehe));
    auto w = Abre();
    (*w)["CmbRecub"].UsuarioElige(9);
    rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    ASSERT_EQ(rec->registros().size(), 1u);
    EXPECT_EQ(rec->registros()[0].texto, Msg(1843));
    EXPECT_EQ(rec->registros()[0].titulo, Msg(29));
  }
  EXPECT_TRUE(fs::is_empty(dir.ruta()));
}

TEST_F(RhForjUnidTest, StoredHollowCoreSlabIsCalculatedAsAnIsolatedSpan) {
  auto w = Abre();
  Formulario& f = *w;
  f["cmbTipoFor"].UsuarioElige(2);
  f("OpTramo", 0).FijaValue(1);  // as a damaged file restores it
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f("OpTramo", 5).Value(), 1);
  EXPECT_EQ(w->UltimaEntrada()->rh.forjado.tipo_tramo, 1);
}

// Saved with values unlike the defaults, picked again and calculated: the
// same boxes, the same results, no proposal on the way.
TEST_F(RhForjUnidTest, SavePickCalculateGivesTheSameBoxesAndResults) {
  std::string res1, res2, listado;
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].FijaText("R");
    f["CmbPlanta"].UsuarioElige(2);
    f("TxtQ", 2).UsuarioEscribe("123");
    f["txResHorm"].UsuarioEscribe("21,5");
    f["Optcuantia"].UsuarioPulsa();
    f("txArmVig", 7).UsuarioEscribe("6");
    f("txArmVig", 1).UsuarioEscribe("3");
    f("txArmVig", 4).UsuarioEscribe("3");
    f("txArmVigCer", 1).UsuarioEscribe("1,5");
    f("txSepCer", 1).UsuarioEscribe("15");
    f["ChMacizadoIzq"].UsuarioPulsa();
    f["CmbAmbGral"].UsuarioElige(2);
    f["UCBcoef"].UsuarioPulsa();
    f["chkValLimite"].UsuarioPulsa();
    f["UCBaceptar"].UsuarioPulsa();
    ASSERT_TRUE(w->Calcula());
    res1 = f["TxtRes1"].Text();
    res2 = f["TxtRes2"].Text();
    listado = LeeArchivo(dir.ruta() + "/R.lEU");
  }
  auto w = Abre();
  Formulario& f = *w;
  Elige(*w, "R");
  EXPECT_EQ(f["Optcuantia"].Value(), 1);
  EXPECT_TRUE(f("txArmVig", 7).Visible());
  EXPECT_FALSE(f("UCArVig", 7).Visible());
  EXPECT_EQ(f("TxtQ", 2).Text(), "123");
  EXPECT_EQ(f["CmbPlanta"].ListIndex(), 2);
  EXPECT_EQ(f["chkValLimite"].Value(), 1);
  EXPECT_EQ(f["CmbRecub"].Text(), "40");
  EXPECT_EQ(f["TxtRes1"].Text(), res1);
  rec->Responde(Boton::Yes);
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes1"].Text(), res1);
  EXPECT_EQ(f["TxtRes2"].Text(), res2);
  EXPECT_EQ(LeeArchivo(dir.ruta() + "/R.lEU"), listado);
}

TEST_F(RhForjUnidTest, HeadlessRunRecomputesTheSavedFloorIntoTheSameListing) {
  const DescriptorElemento* d = BuscaElemento(ElementosRehabilitacion(), "RHFU");
  ASSERT_NE(d, nullptr);
  {
    auto w = d->modelo();
    w->Abre();
    std::string tema;
    auto previa = InstalaAyuda([&tema](const std::string& t) { tema = t; });
    (*w)["UCBhelp"].UsuarioPulsa();
    InstalaAyuda(previa);
    EXPECT_EQ(tema, "RHFU");
    (*w)["txtTitulo"].FijaText("H-1");
    (*w)("OpTramo", 1).UsuarioPulsa();
    (*w)["CmbPlanta"].UsuarioElige(3);
    (*w)["chkBarrasIncl"].UsuarioPulsa();
    ASSERT_TRUE(w->Calcula());
  }
  const std::string ruta = dir.ruta() + "/H-1.lEU";
  const std::string original = LeeArchivo(ruta);
  ASSERT_FALSE(original.empty());
  fs::remove(ruta);
  EjecucionElemento r = EjecutaElemento(ElementosRehabilitacion(), dir.ruta(), "H-1");
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(ruta), original);
}


// The stored floor its cantilevers lift (span 4.00, cantilevers 2.50 and
// 1.10) given by its span moment in place of its bars: the typed 1950 kg m
// means, at the least load factor over the whole depth, about four times
// the steel of the stored 2 12 (1.5 x 1.95 t m over d ~ 0.17 m and the
// 220 N/mm2 steel's fyd, ~9 cm2 against 2.26 cm2), a stiffer joist that
// lifts less (-8.3 mm against the bars' -10.7 mm). The floors' lift bound
// must read the steel of that moment too: read bare, it asked this sound
// run for the bare section's -10.58 mm and failed it.
TEST_F(RhForjUnidTest, ASpanGivenByItsMomentLiftsAsStiffAsThatMomentsSteel) {
  std::string b = prueba::LeeBytes(fs::path(ZEL_SOURCE_DIR) / "rehabilitation/testdata/rhfu_voladizo_levanta.~EU");
  const auto cambia = [&b](const std::string& de, const std::string& a) {
    const auto p = b.find(de);
    ASSERT_NE(p, std::string::npos) << de;
    b.replace(p, de.size(), a);
  };
  cambia("\t.Text\trhfu_voladizo_levanta", "\t.Text\tmomento");
  cambia("OpPosit(0) [OptionButton]\t.Value\tTrue", "OpPosit(0) [OptionButton]\t.Value\tFalse");
  cambia("OpPosit(1) [OptionButton]\t.Value\tFalse", "OpPosit(1) [OptionButton]\t.Value\tTrue");
  std::ofstream(fs::path(CarpetaObra) / "momento.~EU", std::ios::binary) << b;
  FrmRhForjUnid w;
  ASSERT_TRUE(prueba::EligeGuardado(w, "momento"));
  ASSERT_TRUE(w.Calcula());
  const auto& e = w.UltimaEntrada()->rh.forjado;
  ASSERT_FALSE(e.positivo_barras);
  ASSERT_LT(w.UltimoResultado()->FlechaActiva, 0.0);
  // The window's lift bound reads the panel's entry (factors, strengths,
  // covers), the steel the typed moment means at its weighted factor over
  // 0.75 d. Panel: gamma_G 1.3311, gamma_Q 1.479 on G 0.315, Q 0.098, gm =
  // (0.419297 + 0.144942)/0.413 = 1.366196; d = 0.20 - 0.036 = 0.164; fyd
  // 22000/1.15 = 19130.4: As = 1.366196 x 1.95/(0.75 x 0.164 x 19130.4) =
  // 11.32 cm2, where the window's own joist holds 1.3311 x 1.95/(0.164 x
  // 19130.4) = 8.27 cm2 (1.37 times: gm over the least factor, over 0.75).
  // At the largest factor over 0.6 h the bound took 1.479 x 1.95/(0.12 x
  // 19130.4) = 12.56 cm2 (1.52 times), a stiffer joist: it asked -6.48 mm
  // where the sound steel asks -6.69, and read from the typed boxes alone
  // (no cover, the catalogue's 1.6 over 0.6 h) -4.77 mm. A window lifting
  // -6.55 mm, a fifth short of this one's -8.31, passed both.
  const forjado::EntradaForjado f = EntradaForjadoRh(w.UltimaEntrada()->rh, w.UltimaEntrada()->unidades);
  forjado::ResultadoForjado r = *w.UltimoResultado();
  EXPECT_FALSE(forjado::CotaSubidaVoladizosForjado(f, r));
  r.FlechaActiva = -6.55e-3;
  EXPECT_TRUE(forjado::CotaSubidaVoladizosForjado(f, r));
}

// The existing floor's reversed shear beside a long neighbour is bounded
// at d too, at the least d its typed bars allow on the panel's nominal
// cover (CantosMinimosTecleadosRh), as the new floor's is. The stored
// 3.00 m span beside the typed 12 m one (situation 3, supports 0.30, G
// 0.315, Q 0.098, panel gamma_G 1.3311, gamma_Q 1.479): the joist 12, 3,
// 3, 3 m, far ends simple, g = 0.419297 on every span, use 0.144942 on
// the 12 m and the last (wA = w4 = 0.564239); three moments, sagging
// positive: 30 M1 + 3 M2 = -(975.0041 + 11.3210)/4 = -246.5813; 3 M1 + 12
// M2 + 3 M3 = -5.66051; 3 M2 + 12 M3 = -6.63885: M2 = 20.657335/10.95 =
// 1.886514 (the window's sagging 1.88652), M1 = -8.408028. V(s) =
// 0.628945 + (8.408028 + 1.886514)/3 - 0.419297 s = 4.060459 - 0.419297
// s; right face (s 2.85) 2.865464, at d = 0.20 - 0.030 - 0.006 = 0.164 (s
// 2.686) 2.934229. A window reading its section at d with the face's size
// passed the faces-only bound the existing floor declared and is named.
TEST_F(RhForjUnidTest, TheReversedShearAtDIsBoundedAtTheTypedBarsDepth) {
  std::string b = prueba::LeeBytes(fs::path(ZEL_SOURCE_DIR) / "rehabilitation/testdata/rhfu_vecino_largo.~EU");
  std::ofstream(fs::path(CarpetaObra) / "rhfu_vecino_largo.~EU", std::ios::binary) << b;
  FrmRhForjUnid w;
  ASSERT_TRUE(prueba::EligeGuardado(w, "rhfu_vecino_largo"));
  ASSERT_TRUE(w.Calcula());
  const auto& rh = w.UltimaEntrada()->rh;
  const forjado::EntradaForjado e = EntradaForjadoRh(rh, w.UltimaEntrada()->unidades);
  forjado::ResultadoForjado r = *w.UltimoResultado();
  const forjado::CantosMinimosForjado c = CantosMinimosTecleadosRh(
      rh.forjado, rh.por_fuerzas, rh.recub_nominal, {false, false}, rh.diam_superior,
      rh.diam_inferior, 0.0);
  ASSERT_TRUE(c.der.has_value());
  EXPECT_NEAR(*c.der, 0.164, 1e-9);
  EXPECT_NEAR(r.VdCaraDer, 2.865464, 1e-4);
  EXPECT_GE(r.VdCantoDer, 2.934229 * (1.0 - 1e-4));
  EXPECT_EQ(forjado::CotaInversionForjado(e, r, c).value_or(""), "");
  r.VdCantoDer = r.VdCaraDer;
  EXPECT_FALSE(forjado::CotaInversionForjado(e, r).has_value());
  EXPECT_NE(forjado::CotaInversionForjado(e, r, c).value_or("").find("right section's shear at d"),
            std::string::npos);
}

}  // namespace
}  // namespace rh_forj_unid_ventana
}  // namespace zv
