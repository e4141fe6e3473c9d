#include "rehabilitation/frm_rh_placa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/pickers.h"
#include "core/autocomprobacion.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "rehabilitation/calc_rh_placa_prueba.h"
#include "rehabilitation/elementos_rehabilitacion.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace rh_placa_ventana {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

// A work of the default building data (roof: self weight 0.25, permanent
// 0.20, live 0.10, snow 0.04 t/m2), messages reading "#n", the decimal
// comma. Floor 1 carries 0.30 + 0.10 permanent, 0.20 live and 0.10
// partitions.
class FrmRhPlacaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistraPickers();
    IniciaRtf(1);
    PproP[1] = 0.30f, ConcP[1] = 0.10f, SobrP[1] = 0.20f, StabP[1] = 0.10f;
  }
  void TearDown() override { EXPECT_EQ(rec->Cuenta(Tipo::Error), 0); }
  std::unique_ptr<FrmRhPlaca> Abre(bool reticular) {
    std::unique_ptr<FrmRhPlaca> w;
    if (reticular) w = std::make_unique<FrmRhForjRet>();
    else w = std::make_unique<FrmRhForMaci>();
    w->Abre();
    return w;
  }
  std::size_t Ficheros() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir.ruta()), fs::directory_iterator{}));
  }
  void Vacia() {
    for (const auto& e : fs::directory_iterator(dir.ruta())) fs::remove(e.path());
  }

  prueba::ObraDePrueba obra{{.sep_decimal = ",", .mensajes_marcados = true}};
  prueba::CarpetaTemporal& dir = obra.dir;
  GrabadoraInstalada& rec = obra.rec;
};

// Every refusal comes before the overwrite question and writes nothing;
// the minima themselves pass. The solid slab validates as the waffle slab.
TEST_F(FrmRhPlacaTest, RefusalsBeforeAnythingIsWritten) {
  struct Caso {
    const char* que;
    bool reticular;
    std::function<void(Formulario&)> prepara;
    std::string mensaje, titulo;  // empty: passes
  };
  const std::string minimos = Msg(1273) + "\r\n" + Msg(8);
  const Caso casos[] = {
      {"rib 5, spacing 5... topping 2", true, [](Formulario& f) {
         f("txtForj", 0).UsuarioEscribe("5");
         f("txtForj", 3).UsuarioEscribe("2");
       }, "", ""},
      {"rib 4,9", true, [](Formulario& f) { f("txtForj", 0).UsuarioEscribe("4,9"); }, minimos, Msg(9)},
      {"spacing 4,9", true, [](Formulario& f) { f("txtForj", 1).UsuarioEscribe("4,9"); }, minimos, Msg(9)},
      {"former 4,9", true, [](Formulario& f) { f("txtForj", 2).UsuarioEscribe("4,9"); }, minimos, Msg(9)},
      {"topping 1,9", true, [](Formulario& f) { f("txtForj", 3).UsuarioEscribe("1,9"); }, minimos, Msg(9)},
      {"edge overhang 0,05", true, [](Formulario& f) {
         f("OpPosPil", 1).UsuarioPulsa();
         f("txtForj", 9).UsuarioEscribe("0,05");
       }, minimos, Msg(9)},
      // The corner's boxes are not looked at while the edge is chosen.
      {"edge with corner boxes 0", true, [](Formulario& f) {
         f("OpPosPil", 1).UsuarioPulsa();
         for (int i = 10; i <= 13; ++i) f("txtForj", i).FijaText("0");
       }, "", ""},
      {"solid span 0,4", false, [](Formulario& f) { f("txtForj", 5).UsuarioEscribe("0,4"); }, minimos,
       Msg(9)},
      {"solid edge overhang 0,05", false, [](Formulario& f) {
         f("OpPosPil", 1).UsuarioPulsa();
         f("txtForj", 9).UsuarioEscribe("0,05");
       }, minimos, Msg(9)},
      {"solid span 0,5", false, [](Formulario& f) { f("txtForj", 6).UsuarioEscribe("0,5"); }, "", ""},
      {"solid negative capacity", false, [](Formulario& f) {
         f["Optcuantia"].UsuarioPulsa();
         f("txArmVig", 14).FijaText("-1");
       }, Msg(1940) + "txArmVig(14)\r" + Msg(1941) + "0" + Msg(1942) + "1000000\r" + Msg(1995), Msg(9)},
      {"cover NO", true, [](Formulario& f) { f["CmbRecub"].FijaListIndex(9); }, Msg(1599), Msg(29)},
      {"solid cover NO", false, [](Formulario& f) { f["CmbRecub"].FijaListIndex(9); }, Msg(1599),
       Msg(29)},
      {"no floor", true, [](Formulario& f) { f["CmbPlanta"].FijaListIndex(-1); }, Msg(1616), Msg(9)},
      {"floor without loads", false, [](Formulario& f) {
         PproP[1] = ConcP[1] = SobrP[1] = StabP[1] = 0;
         f["CmbPlanta"].UsuarioElige(1);
       }, Msg(1684), Msg(9)},
      {"material factor 0", true, [](Formulario& f) { f["txGc"].FijaText("0"); }, "*", Msg(9)},
  };
  for (int ehe : {2008, 1998})
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.que) + " EHE " + std::to_string(ehe));
      EHE = static_cast<std::int16_t>(ehe);
      PproP[1] = 0.30f, ConcP[1] = 0.10f, SobrP[1] = 0.20f, StabP[1] = 0.10f;
      Vacia();
      auto w = Abre(c.reticular);
      Formulario& f = *w;
      c.prepara(f);
      rec->Limpia();
      const bool hecho = w->Calcula();
      if (c.mensaje.empty()) {
        EXPECT_TRUE(hecho);
        EXPECT_EQ(Ficheros(), 2u);
        continue;
      }
      EXPECT_FALSE(hecho);
      ASSERT_EQ(rec->registros().size(), 1u);
      if (c.mensaje != "*") {
        EXPECT_EQ(rec->registros()[0].texto, c.mensaje);
      }
      EXPECT_EQ(rec->registros()[0].titulo, c.titulo);
      EXPECT_EQ(Ficheros(), 0u);
      EXPECT_FALSE(f["UCfrRes"].Visible());
      EXPECT_EQ(f["TxtRes1"].Text(), "");
    }
}

// The waffle slab's loads: partitions (snow on the roof) variable on every
// level. The solid slab's: partitions permanent below the roof, the snow
// variable. The floor proposes "Ninguna" on the roof and in basements.
TEST_F(FrmRhPlacaTest, FloorLoadsAndPartitions) {
  struct Caso {
    bool reticular;
    int planta;
    double perm, var;
    int particion;
  };
  // Floor 1: waffle 0.30 + 0.10 = 0.40 / 0.20 + 0.10 = 0.30; solid 0.50 /
  // 0.20. Roof: 0.25 + 0.20 = 0.45 / 0.10 + 0.04 = 0.14 for both.
  const Caso casos[] = {{true, 1, 0.40, 0.30, 0}, {true, 0, 0.45, 0.14, 2},
                        {false, 1, 0.50, 0.20, 0}, {false, 0, 0.45, 0.14, 2}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.reticular) + " " + std::to_string(c.planta));
    Vacia();
    auto w = Abre(c.reticular);
    Formulario& f = *w;
    f["CmbPlanta"].UsuarioElige(c.planta);
    EXPECT_EQ(f["Combo1"].ListIndex(), c.particion);
    ASSERT_TRUE(w->Calcula());
    EXPECT_NEAR(w->UltimaEntrada()->carga_perm, c.perm, 1e-6);
    EXPECT_NEAR(w->UltimaEntrada()->carga_var, c.var, 1e-6);
    EXPECT_NEAR(w->UltimoResultado()->CargaPerm, c.perm, 1e-6);
    EXPECT_NEAR(w->UltimoResultado()->CargaVar, c.var, 1e-6);
  }
  auto w = Abre(true);
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(Nplan + 1);
  EXPECT_EQ(f["Combo1"].ListIndex(), 2);
  f["CmbPlanta"].UsuarioElige(2);
  EXPECT_EQ(f["Combo1"].ListIndex(), 0);
  EXPECT_EQ(f["Combo1"].List(1), "Muros");
}

// The partitions' list is Combo1, as the slab files name it: a stored
// Combo1 loads into it, and a file an earlier version wrote with cmbPart
// still gives its choice (to a hidden list that is never saved).
TEST_F(FrmRhPlacaTest, PartitionsListIsCombo1AndReadsOlderFiles) {
  for (bool ret : {true, false}) {
    SCOPED_TRACE(ret);
    Vacia();
    const std::string titulo = ret ? "FR" : "FM";
    std::string ruta_datos;
    {
      auto w = Abre(ret);
      Formulario& f = *w;
      f["txtTitulo"].FijaText(titulo);
      f["CmbPlanta"].UsuarioElige(1);
      f["Combo1"].UsuarioElige(1);
      ASSERT_TRUE(w->Calcula());
      ruta_datos = w->RutaListado(titulo);
      ruta_datos.replace(ruta_datos.size() - 4, 2, ".~");
    }
    std::string datos = LeeArchivo(ruta_datos);
    EXPECT_NE(datos.find("Combo1 [ComboBox]\t.ListIndex\t1"), std::string::npos);
    EXPECT_EQ(datos.find("cmbPart"), std::string::npos);
    {
      auto w = Abre(ret);
      Formulario& f = *w;
      f["List1"].UsuarioElige(0);
      EXPECT_EQ(f["Combo1"].ListIndex(), 1);
    }
    // An older file: the same choice under cmbPart, no Combo1.
    const std::string viejo = "Combo1 [ComboBox]\t.ListIndex\t1";
    datos.replace(datos.find(viejo), viejo.size(), "cmbPart [ComboBox]\t.ListIndex\t1");
    EscribeArchivoAtomico(ruta_datos, datos);
    auto w = Abre(ret);
    Formulario& f = *w;
    f["List1"].UsuarioElige(0);
    EXPECT_EQ(f["Combo1"].ListIndex(), 1);
    EXPECT_EQ(TextoElegido(f, "Combo1"), "Muros");
    rec->Responde(Boton::Yes);
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(w->UltimaEntrada()->textos.particion, "Muros");
    if (ret) {
      EXPECT_EQ(w->UltimaEntrada()->entrada.placa.tipo_tabiqueria, 2);
    }
  }
}

// Cover (m) at the inner layer of the crossing bars: nominal 0.030 + the
// larger bar of a face outside + half the other direction's, from the base
// groups and the ticked added ones (the window's bottom base groups are
// 14 mm: 30 + 14 + 7 = 51 mm); by capacities from the base groups'
// diameters that mode shows, never an assumed bar (the waffle slab read
// 30 + 16 + 8 = 54 mm whatever its bars) nor a hidden added group. Ø20
// shown on the X column band's top picker 0: the top face has 20 mm in X
// and 12 mm in Y (the window's top base groups are 12 and 10 mm), 30 + 20
// + 12 / 2 = 56 mm, deeper than the bottom face's 51.
TEST_F(FrmRhPlacaTest, MechanicalCoverByModeAndWindow) {
  struct Caso {
    bool reticular, cuantias;
    int extra;  // a diameter put on the hidden added picker 23, or 0
    double recub;
    int mostrado = 0;  // a diameter put on the base picker 0, or 0
  };
  const Caso casos[] = {
      {true, true, 25, 0.051},     // waffle by capacities: 0.030 + 0.014 + 0.007
      {true, true, 0, 0.056, 20},  // 0.030 + 0.020 + 0.012 / 2
      {true, false, 0, 0.051},     // 0.030 + 0.014 + 0.014 / 2
      {true, false, 25, 0.051},    // picker 23 hidden: not there
      {false, true, 0, 0.051},     // solid by capacities: the base groups
      {false, true, 20, 0.051},    // the added group hidden in that mode
      {false, true, 0, 0.056, 20}, // 0.030 + 0.020 + 0.012 / 2
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.reticular) + std::to_string(c.cuantias) + std::to_string(c.extra));
    auto w = Abre(c.reticular);
    Formulario& f = *w;
    EXPECT_EQ(f["CmbRecub"].List(f["CmbRecub"].ListIndex()), "30");
    if (c.cuantias) f["Optcuantia"].UsuarioPulsa();
    if (c.extra) f("UCArVig", 23).FijaProp("Diametro", std::to_string(c.extra));
    if (c.mostrado) {
      EXPECT_TRUE(f("UCArVig", 0).Visible());
      f("UCArVig", 0).FijaProp("Diametro", std::to_string(c.mostrado));
    }
    EXPECT_FALSE(f("UCArVig", 23).Visible());
    FrmRhPlaca::Lectura l = w->LeeDatos();
    ASSERT_TRUE(std::holds_alternative<DatosRhPlaca>(l));
    const placa::ContextoPlaca& ctx = std::get<DatosRhPlaca>(l).entrada.placa.ctx;
    EXPECT_NEAR(ctx.recub_nominal, 0.030, 1e-12);
    EXPECT_NEAR(ctx.recub, c.recub, 1e-12);
  }
}

// A solid slab given by capacities: the base groups' diameters stay in
// sight (their counts hidden) and place the inner layer, nominal + outer
// + half the inner bar; nothing hidden moves it. The window's depth then
// goes into the interior 7.50 x 7.50 panel of the calc tests, h 20, with
// the capacities typed as its bars give them (top 10 d12 = 49.17, bottom
// 4 d12 = 19.67 t/m), against Md 2.99004 (span) and 6.94116 (support) of
// the column band:
//   d12: d = 0.20 - 0.048 = 0.152, 19.67 (0.152 - 19.67/2800) = 2.85166
//        -> 0.954; 49.17 (0.152 - 0.017561) = 6.61038 -> 0.952 (the bars'
//        own 0.95 of the bar mode)
//   d6:  d = 0.20 - 0.039 = 0.161, 19.67 * 0.153975 = 3.02869 -> 1.013;
//        49.17 * 0.143439 = 7.05291 -> 1.016
//   d25: d = 0.20 - 0.0675 = 0.1325, 19.67 * 0.125475 = 2.46809 -> 0.825;
//        49.17 * 0.114939 = 5.65157 -> 0.814
TEST_F(FrmRhPlacaTest, CapacitiesTakeTheDepthFromTheShownDiameters) {
  struct Caso {
    const char* nombre;
    int diametro;           // on every base picker
    bool oculto;            // change what is hidden: counts and the added groups
    double recub, coefv, coef1;
  };
  const Caso casos[] = {
      {"d12", 12, false, 0.048, 2.85166 / 2.99004, 6.61038 / 6.94116},
      {"d12, lo oculto cambiado", 12, true, 0.048, 2.85166 / 2.99004, 6.61038 / 6.94116},
      {"d6", 6, false, 0.039, 3.02869 / 2.99004, 7.05291 / 6.94116},
      {"d25", 25, false, 0.0675, 2.46809 / 2.99004, 5.65157 / 6.94116},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto w = Abre(false);
    Formulario& f = *w;
    f["Optcuantia"].UsuarioPulsa();
    for (int k = 0; k <= 23; ++k) {
      Control& pk = f("UCArVig", k);
      if (k % 2 == 1) {
        // The added groups are not there in this mode, ticked or not.
        EXPECT_FALSE(pk.Visible());
        if (c.oculto) {
          f("ChArV", k).FijaValue(1);
          pk.FijaProp("Diametro", "32");
        }
        continue;
      }
      // The front band's base groups show their diameter alone.
      const bool frente = f("txArmVig", k).Visible();
      EXPECT_EQ(pk.Visible(), frente) << k;
      EXPECT_EQ(pk.Prop("NumOculto"), "1") << k;
      pk.FijaProp("Diametro", std::to_string(c.diametro));
      if (c.oculto) pk.FijaProp("NumBarras", "2");
    }
    FrmRhPlaca::Lectura l = w->LeeDatos();
    ASSERT_TRUE(std::holds_alternative<DatosRhPlaca>(l));
    const double recub = std::get<DatosRhPlaca>(l).entrada.placa.ctx.recub;
    EXPECT_NEAR(recub, c.recub, 1e-12);

    EntradaRhPlaca e = rh_placa_prueba::MacizaInterior(7.5, 7.5);
    e.placa.ctx.recub = recub;
    e.por_fuerzas = true;
    for (auto& b : e.fuerzas) b = {49.17, 49.17, 19.67};
    const placa::ResultadoPlaca r = calcForjLosa_rh(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.bandas[placa::kSoportesX].coefv, c.coefv, 1e-3);
    EXPECT_NEAR(r.bandas[placa::kSoportesX].coef1, c.coef1, 1e-3);
  }
  // Back to bars: the counts show again.
  auto w = Abre(false);
  Formulario& f = *w;
  f["Optcuantia"].UsuarioPulsa();
  f["Optdiametro"].UsuarioPulsa();
  EXPECT_EQ(f("UCArVig", 0).Prop("NumOculto"), "0");
}

// 27 + 5 is " 32"; the rib panel and the result panel disable the data
// column, the frame and the buttons until their "Aceptar"; No to the
// overwrite question leaves the result panel hidden and the files as they
// were.
TEST_F(FrmRhPlacaTest, WaffleLayoutAndOverlays) {
  auto w = Abre(true);
  Formulario& f = *w;
  EXPECT_EQ(f["UCfrRes"].Left(), 4425);
  EXPECT_EQ(f["UCfrRes"].Top(), 1500);
  EXPECT_EQ(f["UCfrFor"].Left(), 3315);
  EXPECT_EQ(f["UCfrFor"].Top(), 1470);
  EXPECT_EQ(f("OpPosPil", 0).Value(), 1);
  EXPECT_TRUE(f("PtFor", 0).Visible());
  for (bool reticular : {true, false}) {
    auto g = Abre(reticular);
    EXPECT_EQ((*g)["Frame22"].Caption(), "Dir. X");
    EXPECT_EQ((*g)["Frame1"].Caption(), "Dir. Y");
  }
  f("txtForj", 2).UsuarioEscribe("27");
  EXPECT_EQ(f("txtForj", 4).Text(), " 32");
  f("OpPosPil", 2).UsuarioPulsa();
  EXPECT_TRUE(f("PctFRPlan", 2).Visible());
  EXPECT_EQ(f("PctFRPlan", 2).Left(), f["ShSitu"].Left());
  EXPECT_TRUE(f["PctCerr"].Visible());
  const char* desactivados[] = {"Frm1", "UCframe1", "UCframeRecDat", "UCframe2",
                                "CmdCalcular", "Listado1", "CmdSalir", "UCBcoef"};
  f["Command1"].UsuarioPulsa();
  EXPECT_TRUE(f["UCfrFor"].Visible());
  for (const char* n : desactivados) EXPECT_FALSE(f[n].Enabled()) << n;
  f["Command3"].UsuarioPulsa();
  for (const char* n : desactivados) EXPECT_TRUE(f[n].Enabled()) << n;

  ASSERT_TRUE(w->Calcula());
  EXPECT_TRUE(f["UCfrRes"].Visible());
  for (const char* n : desactivados) EXPECT_FALSE(f[n].Enabled()) << n;
  for (int k = 0; k < 12; ++k) EXPECT_FALSE(f("txtMf", k).Text().empty()) << k;
  for (const char* n : {"TxtRes1", "TxtRes2", "TxtRes3"}) EXPECT_FALSE(f[n].Text().empty()) << n;
  f["Command2"].UsuarioPulsa();
  EXPECT_FALSE(f["UCfrRes"].Visible());
  for (const char* n : desactivados) EXPECT_TRUE(f[n].Enabled()) << n;

  const std::string listado = w->RutaListado(f["txtTitulo"].Text());
  ASSERT_EQ(fs::path(listado).extension(), ".lER");
  const std::string antes = LeeArchivo(listado);
  f("txtForj", 10).UsuarioEscribe("7");
  rec->Responde(Boton::No);
  EXPECT_FALSE(w->Calcula());
  EXPECT_EQ(LeeArchivo(listado), antes);
  EXPECT_FALSE(f["UCfrRes"].Visible());
}

// An added group: its tick shows its picker and colours its line; the
// waffle slab's support groups show their length box, the solid slab's
// length boxes never change. Capacities: only the base groups' boxes of
// the band in front, no tick, no "+"; back: the groups that were on.
TEST_F(FrmRhPlacaTest, AddedGroupsAndTheModeSwitch) {
  for (bool ret : {true, false}) {
    SCOPED_TRACE(ret);
    auto w = Abre(ret);
    Formulario& f = *w;
    EXPECT_NE(w->ColorActivo(), w->ColorInactivo());
    EXPECT_EQ(f("LnAv", 5).BackColor(), w->ColorInactivo());
    EXPECT_FALSE(f("UCArVig", 5).Visible());
    const bool txlv1 = f("TxLv", 1).Visible();
    f("ChArV", 5).UsuarioPulsa();
    EXPECT_TRUE(f("UCArVig", 5).Visible());
    EXPECT_EQ(f("LnAv", 5).BackColor(), w->ColorActivo());
    f("ChArV", 1).UsuarioPulsa();
    EXPECT_TRUE(f("UCArVig", 1).Visible());
    EXPECT_EQ(f("TxLv", 1).Visible(), ret ? true : txlv1);

    f["Optcuantia"].UsuarioPulsa();
    EXPECT_TRUE(f["PtCuantia"].Visible());
    for (int k = 0; k < 24; ++k) {
      // Both slabs keep their front base groups' diameters in sight: they
      // place the inner layer of the crossing bars.
      const bool diametro = k % 2 == 0 && f("txArmVig", k).Visible();
      EXPECT_EQ(f("UCArVig", k).Visible(), diametro) << k;
      if (k % 2 == 1) {
        EXPECT_FALSE(f("ChArV", k).Visible()) << k;
      }
    }
    // The column bands are in front: X (pickers 0..5) and Y.
    const int y0 = placa::PrimerPicker(w->Tipo(), placa::kSoportesY);
    const int mas = placa::RotuloMasPlaca(w->Tipo(), 1);  // the column band X's "+"
    for (int k = 0; k < 24; k += 2)
      EXPECT_EQ(f("txArmVig", k).Visible(), k < 6 || (k >= y0 && k < y0 + 6)) << k;
    EXPECT_EQ(f("LnAv", 5).BackColor(), w->ColorInactivo());
    EXPECT_FALSE(f("Label18", mas).Visible());
    f("CmBanda", 0).UsuarioPulsa();
    for (int k : {6, 8, 10}) EXPECT_TRUE(f("txArmVig", k).Visible()) << k;
    for (int k : {0, 2, 4}) EXPECT_FALSE(f("txArmVig", k).Visible()) << k;
    f("CmBanda", 1).UsuarioPulsa();

    f["Optdiametro"].UsuarioPulsa();
    EXPECT_FALSE(f["PtCuantia"].Visible());
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(f("UCArVig", k).Visible(), k % 2 == 0 || k == 1 || k == 5) << k;
    for (int k = 0; k < 24; k += 2) EXPECT_FALSE(f("txArmVig", k).Visible()) << k;
    EXPECT_EQ(f("LnAv", 5).BackColor(), w->ColorActivo());
    EXPECT_TRUE(f("Label18", mas).Visible());
    EXPECT_FALSE(f("Label18", placa::RotuloMasPlaca(w->Tipo(), 0)).Visible());
    if (!ret) {
      EXPECT_TRUE(f("Label18", 1).Visible());  // the depth caption stays
    }
  }
}

// The typed capacities go to the check band by band (support 1, support 2,
// span); the solid slab's Y column band is pickers 12..17 and its results
// are txtMf(6..8) ("Banda Sop. Y-Y'"), the Y middle band 18..23 and
// txtMf(9..11).
TEST_F(FrmRhPlacaTest, CapacitiesAndTheSolidSlabsYBands) {
  auto w = Abre(false);
  Formulario& f = *w;
  EXPECT_EQ(f("LbViga", 3).Caption(), "Armado banda de soportes");
  EXPECT_EQ(f("Frame3", 2).Caption(), "Banda Sop. Y-Y'");
  EXPECT_EQ(f("Frame3", 3).Caption(), "Banda Central Y-Y'");
  f["Optcuantia"].UsuarioPulsa();
  for (int k = 0; k < 24; k += 2) f("txArmVig", k).FijaText(std::to_string(10 + k));
  ASSERT_TRUE(w->Calcula());
  const EntradaRhPlaca& e = w->UltimaEntrada()->entrada;
  EXPECT_TRUE(e.por_fuerzas);
  const double esperado[4][3] = {{10, 12, 14}, {16, 18, 20}, {22, 24, 26}, {28, 30, 32}};
  for (int b = 0; b < 4; ++b)
    for (int j = 0; j < 3; ++j)
      EXPECT_EQ(e.fuerzas[static_cast<std::size_t>(b)][static_cast<std::size_t>(j)], esperado[b][j])
          << b << " " << j;
  const std::vector<std::string> antes = [&f] {
    std::vector<std::string> v;
    for (int k = 0; k < 12; ++k) v.push_back(f("txtMf", k).Text());
    return v;
  }();
  f["Command2"].UsuarioPulsa();
  // Tenfold the Y column band's capacities: only its three results change.
  for (int k : {12, 14, 16}) f("txArmVig", k).FijaText(std::to_string(10 * (10 + k)));
  rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  for (int k = 0; k < 12; ++k) {
    const bool cambia = f("txtMf", k).Text() != antes[static_cast<std::size_t>(k)];
    if (k >= 6 && k <= 8) continue;
    EXPECT_FALSE(cambia) << k;
  }
  EXPECT_TRUE(f("txtMf", 6).Text() != antes[6] || f("txtMf", 7).Text() != antes[7] ||
              f("txtMf", 8).Text() != antes[8]);
}

// The waffle window's listing toggle leaves the panel and its button as
// they are; the solid slab's hides the panel and disables its button.
TEST_F(FrmRhPlacaTest, ListingToggleAndThePanel) {
  for (bool ret : {true, false}) {
    SCOPED_TRACE(ret);
    Vacia();
    auto w = Abre(ret);
    Formulario& f = *w;
    ASSERT_TRUE(w->Calcula());
    f["Command2"].UsuarioPulsa();
    f["Listado1"].UsuarioPulsa();
    EXPECT_TRUE(f["RichTextBox1"].Visible());
    EXPECT_FALSE(f["FrmCoef"].Visible());
    EXPECT_EQ(f["UCBcoef"].Enabled(), ret);
    if (ret) {
      f["UCBcoef"].UsuarioPulsa();
      EXPECT_TRUE(f["FrmCoef"].Visible());
      f["UCBaceptar"].UsuarioPulsa();
    }
    f["Listado1"].UsuarioPulsa();
    EXPECT_FALSE(f["RichTextBox1"].Visible());
    EXPECT_TRUE(f["UCBcoef"].Enabled());
  }
}

// Save, pick, CALCULAR: the same boxes and results, with values unlike the
// defaults and the capacities mode; the headless run gives the same
// listing byte for byte.
TEST_F(FrmRhPlacaTest, ReloadAndHeadlessRun) {
  for (bool ret : {true, false}) {
    SCOPED_TRACE(ret);
    Vacia();
    const std::string titulo = ret ? "FR esquina" : "FM borde";
    std::vector<std::string> mf;
    std::string listado;
    {
      auto w = Abre(ret);
      Formulario& f = *w;
      f["txtTitulo"].FijaText(titulo);
      f("OpPosPil", ret ? 2 : 1).UsuarioPulsa();
      f["CmbPlanta"].UsuarioElige(1);
      f["Combo1"].UsuarioElige(1);
      f["txResHorm"].UsuarioEscribe("21,5");
      f["Optcuantia"].UsuarioPulsa();
      for (int k = 0; k < 24; k += 2) f("txArmVig", k).FijaText(std::to_string(3 + k % 5));
      ASSERT_TRUE(w->Calcula());
      for (int k = 0; k < 12; ++k) mf.push_back(f("txtMf", k).Text());
      listado = w->RutaListado(titulo);
    }
    const std::string original = LeeArchivo(listado);
    ASSERT_FALSE(original.empty());
    {
      auto w = Abre(ret);
      Formulario& f = *w;
      ASSERT_EQ(f["List1"].ListCount(), 1);
      f["List1"].UsuarioElige(0);
      EXPECT_EQ(f["Combo1"].ListIndex(), 1);
      EXPECT_EQ(f["Optcuantia"].Value(), 1);
      EXPECT_TRUE(f["PtCuantia"].Visible());
      EXPECT_TRUE(f("txArmVig", 0).Visible());
      EXPECT_TRUE(f("UCArVig", 0).Visible());  // the base group's diameter
      EXPECT_TRUE(f("PctFRPlan", ret ? 2 : 1).Visible());
      for (int k = 0; k < 12; ++k) EXPECT_EQ(f("txtMf", k).Text(), mf[static_cast<std::size_t>(k)]);
      rec->Limpia();
      ASSERT_TRUE(w->Calcula());
      for (int k = 0; k < 12; ++k) EXPECT_EQ(f("txtMf", k).Text(), mf[static_cast<std::size_t>(k)]);
      EXPECT_EQ(LeeArchivo(listado), original);
    }
    fs::remove(listado);
    EjecucionElemento r = EjecutaElemento(ElementosRehabilitacion(), dir.ruta(), titulo);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(LeeArchivo(r.listado), original);
  }
}

// The self-check harness lets the enclosure raise the figures only where an
// edge overhang still relieves the span (concrete/calc_placa_test,
// CerramientoDelVoladizoAliviaElVanoHastaSuTope), read from the existing
// slab window's own last result.
TEST_F(FrmRhPlacaTest, TheEnclosureMayRaiseTheFiguresOnlyWhereAnOverhangRelieves) {
  for (bool ret : {true, false}) {
    SCOPED_TRACE(ret);
    Vacia();
    auto w = Abre(ret);
    Autocomprobacion a;
    static_cast<const VentanaElemento&>(*w).DeclaraAutocomprobacion(a);
    const auto x = std::find_if(a.Acciones().begin(), a.Acciones().end(),
                                [](const auto& d) { return d.caja == "TxtQ(0)"; });
    ASSERT_NE(x, a.Acciones().end());
    ASSERT_TRUE(x->cuando);
    Formulario& f = *w;
    f["txtTitulo"].FijaText("vuelo");
    f["CmbPlanta"].UsuarioElige(1);
    f("TxtQ", 0).UsuarioEscribe("0");
    f("OpPosPil", 1).UsuarioPulsa();
    ASSERT_TRUE(w->Calcula());
    ASSERT_GT(w->UltimoResultado()->LuzX1, 0.0);
    EXPECT_TRUE(x->cuando(f));
    f("OpPosPil", 0).UsuarioPulsa();
    rec->Limpia();
    ASSERT_TRUE(w->Calcula());
    EXPECT_FALSE(x->cuando(f));
  }
}

// A failure inside Calculate reaches the error window under the window's
// procedure name (here a floor the work no longer has): nothing is written.
TEST_F(FrmRhPlacaTest, FailureInsideCalculateIsNamed) {
  for (bool ret : {true, false}) {
    SCOPED_TRACE(ret);
    auto w = Abre(ret);
    Formulario& f = *w;
    f["CmbPlanta"].UsuarioElige(Nplan);
    const auto nplan = Nplan;
    Nplan = 0;
    rec->Limpia();
    rec->Responde(Boton::Retry);  // the procedure returns
    EXPECT_FALSE(w->Calcula());
    Nplan = nplan;
    ASSERT_EQ(rec->Cuenta(Tipo::Error), 1);
    EXPECT_EQ(rec->registros().back().texto,
              ret ? "CmdCalcular_Click" : "RhForMaci_CmdCalcular_Click");
    EXPECT_EQ(Ficheros(), 0u);
    rec->Limpia();
  }
}

TEST_F(FrmRhPlacaTest, RegisteredWithTheirCodesAndTitles) {
  struct Caso {
    const char* codigo;
    const char* caption;
    const char* titulo;
    const char* sufijo;
  };
  for (const Caso& c : {Caso{"RHFR", "Forjados Reticular", "Forjado Reticular 01", ".lER"},
                        Caso{"RHFM", "Rehabilitación Forjados Macizos", "Forjado Macizo 01", ".lEL"}}) {
    const DescriptorElemento* d = BuscaElemento(ElementosRehabilitacion(), c.codigo);
    ASSERT_NE(d, nullptr);
    auto w = d->modelo();
    w->Abre();
    EXPECT_EQ(w->Caption(), c.caption);
    EXPECT_EQ((*w)["txtTitulo"].Text(), c.titulo);
    EXPECT_EQ(fs::path(w->RutaListado("x")).extension(), c.sufijo);
  }
}

}  // namespace
}  // namespace rh_placa_ventana
}  // namespace zv
