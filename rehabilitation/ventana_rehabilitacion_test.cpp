#include "rehabilitation/ventana_rehabilitacion.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "controls/pickers.h"
#include "core/formulario.h"
#include "core/globales.h"
#include "core/interaccion_recorder.h"
#include "listing/linea_rtf.h"
#include "rehabilitation/frm_rh_pil_horm.h"
#include "rehabilitation/frm_rh_placa.h"
#include "tests/support/caja_no_leida.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace ventana_rh {
namespace {

// A bare window with the controls the shared rules address.
struct Hoja {
  Formulario f{"frmHojaRh"};
  Hoja() {
    f.CreaEn("OptionButton", "Optdiametro", -1, "", {0, 0, 100, 100}).FijaValue(1);
    f.CreaEn("OptionButton", "Optcuantia", -1, "", {0, 0, 100, 100});
    f.CreaEn("PictureBox", "PtCuantia", -1, "", {0, 0, 100, 100}).FijaVisible(false);
    for (int i = 0; i <= 11; ++i) {
      f.CreaEn("UCNumDiam", "UCArVig", i, "", {0, 0, 100, 100});
      f.CreaEn("TextBox", "txArmVig", i, "", {0, 0, 100, 100}).FijaText("0").FijaVisible(false);
      f.CreaEn("CheckBox", "ChArV", i, "", {0, 0, 100, 100});
      f.CreaEn("Line", "LnAv", i, "", {0, 0, 100, 100});
      f.CreaEn("TextBox", "TxLv", i, "", {0, 0, 100, 100}).FijaVisible(false);
    }
    AtiendeModoArmado(f, [] {
      std::vector<ParArmado> p;
      for (int i = 0; i <= 11; ++i) p.push_back({"UCArVig", "txArmVig", i});
      return p;
    });
  }
  bool Ve(const char* n, int i) { return f(n, i).Visible(); }
};

TEST(RhVentanaComun, ExposureGivesOneCoverTableUnderBothEditions) {
  // EHE-98 table 37.2.4 for an existing structure, whatever the work's
  // edition: I 30, IIa 35, IIb 40, IIIa 45, IIIb 45, IIIc 50, IV 45 mm.
  const int esperado[7] = {3, 4, 5, 6, 6, 7, 6};
  for (int ehe : {1998, 2008}) {
    prueba::ObraDePrueba obra({.ehe = ehe});
    Formulario f("frmExpRh");
    f.CreaEn("ComboBox", "CmbAmbGral", -1, "", {0, 0, 100, 100})
        .FijaLista({"I ", "IIa", "IIb", "IIIa", "IIIb", "IIIc", "IV"});
    f.CreaEn("ComboBox", "CmbRecub", -1, "", {0, 0, 100, 100})
        .FijaLista({"15", "20", "25", "30", "35", "40", "45", "50", "55", "NO"});
    for (int k = 0; k < 7; ++k) {
      f["CmbAmbGral"].FijaListIndex(k);
      ReglaExposicionRh(f);
      EXPECT_EQ(f["CmbRecub"].ListIndex(), esperado[k]) << ehe << " " << k;
    }
    // A stored element keeps its cover.
    f["CmbRecub"].FijaListIndex(0);
    {
      MarcaCargando c;
      ReglaExposicionRh(f);
    }
    EXPECT_EQ(f["CmbRecub"].ListIndex(), 0);
    EXPECT_TRUE(obra.rec->registros().empty());
  }
}

TEST(RhVentanaComun, TypedCapacityIsDividedByTheUnitDivisor) {
  EXPECT_DOUBLE_EQ(CapacidadTecleada("100", 0), 10.0);   // SI: kN typed
  EXPECT_DOUBLE_EQ(CapacidadTecleada("100", 1), 100.0);  // technical: t typed
  EXPECT_DOUBLE_EQ(CapacidadTecleada("2,5", 1), 2.5);
  EXPECT_DOUBLE_EQ(CapacidadTecleada("abc", 0), 0.0);
}

TEST(RhVentanaComun, ModeSwitchCarriesEachPairsVisibilityAndIsIdempotent) {
  prueba::ObraDePrueba obra;
  Hoja h;
  h.f("UCArVig", 2).FijaVisible(false);  // a layer the ticks hid
  h.f["Optcuantia"].UsuarioPulsa();
  EXPECT_FALSE(ArmadoPorDiametros(h.f));
  EXPECT_TRUE(h.f["PtCuantia"].Visible());
  EXPECT_TRUE(h.Ve("txArmVig", 1));
  EXPECT_FALSE(h.Ve("UCArVig", 1));
  EXPECT_FALSE(h.Ve("txArmVig", 2));
  // The mode in force clicked again changes nothing.
  CambiaModoArmado(h.f, {{"UCArVig", "txArmVig", 1}});
  EXPECT_TRUE(h.Ve("txArmVig", 1));
  h.f["Optdiametro"].UsuarioPulsa();
  EXPECT_TRUE(ArmadoPorDiametros(h.f));
  EXPECT_FALSE(h.f["PtCuantia"].Visible());
  EXPECT_TRUE(h.Ve("UCArVig", 1));
  EXPECT_FALSE(h.Ve("txArmVig", 1));
  EXPECT_FALSE(h.Ve("UCArVig", 2));
}

TEST(RhVentanaComun, LayerTicksFollowTheirStacksAndTheMode) {
  prueba::ObraDePrueba obra;
  Hoja h;
  const CapasArmado c = CapasVigaRh();
  const auto pulsa = [&](int i, int v) {
    h.f("ChArV", i).FijaValue(v);
    ClickCapa(h.f, i, c);
  };
  pulsa(1, 1);
  EXPECT_TRUE(h.Ve("UCArVig", 1));
  EXPECT_TRUE(h.Ve("ChArV", 2));
  pulsa(2, 1);
  EXPECT_FALSE(h.f("ChArV", 1).Enabled());
  pulsa(2, 0);
  EXPECT_TRUE(h.f("ChArV", 1).Enabled());
  EXPECT_FALSE(h.Ve("ChArV", 3));
  pulsa(8, 1);
  EXPECT_TRUE(h.Ve("TxLv", 7));
  pulsa(9, 1);
  EXPECT_TRUE(h.Ve("TxLv", 10));
  EXPECT_TRUE(h.Ve("TxLv", 9));
  h.f["Optcuantia"].UsuarioPulsa();
  pulsa(4, 1);
  EXPECT_TRUE(h.Ve("txArmVig", 4));
  EXPECT_FALSE(h.Ve("UCArVig", 4));
}

TEST(RhVentanaComun, NegativeBoxIsRefusedByNameHiddenOnesIncluded) {
  prueba::ObraDePrueba obra;
  Hoja h;
  EXPECT_FALSE(RechazoNegativoRh(h.f, {"txArmVig"}));
  h.f("txArmVig", 5).FijaText("-1");  // hidden in the bars mode
  const auto r = RechazoNegativoRh(h.f, CajasNoNegativasRh());
  ASSERT_TRUE(r);
  EXPECT_NE(r->texto.find("txArmVig(5)"), std::string::npos);
}

// The existing column and two-way slabs given by diameters (as they
// open), and the column given by capacities in either shape with its side
// faces unticked: every box the options hide (the other mode's
// capacities and the diameters they are taken at, the other shape's, an
// unticked face's) and the capacities' unit box, which no check reads, is
// neither refused nor read, whatever a file or another option left there.
TEST(RhVentanaComun, BoxesTheModeShapeOrFaceHideAreNeitherRefusedNorRead) {
  prueba::ObraDePrueba obra;
  RegistraPickers();
  IniciaRtf(1);
  using Abre = std::function<std::unique_ptr<VentanaElemento>()>;
  const auto ventana = []<class W>() -> Abre {
    return [] {
      std::unique_ptr<VentanaElemento> w = std::make_unique<W>();
      w->Abre();
      return w;
    };
  };
  const auto nada = [](VentanaElemento&) {};
  // Capacities of a column that calculates: 20 t a face, one tie of 2 t
  // every 15 cm, bars of 16 mm.
  const auto cuantias = [](bool circular) {
    return [circular](VentanaElemento& w) {
      Formulario& f = w;
      f["Optcuantia"].UsuarioPulsa();
      if (circular) f["CmbForma"].UsuarioElige(1);
      const std::string s = circular ? "" : "2";
      const int kc = circular ? 0 : 1;
      for (int i = circular ? 0 : 1; i <= (circular ? 0 : 2); ++i) f("txArmPil", i).UsuarioEscribe("20");
      f("txArmVigCer", kc).UsuarioEscribe("2");
      f("txSepCer", kc).UsuarioEscribe("15");
      f["txDArmMax" + s].UsuarioEscribe("16");
      f["txDArmMin" + s].UsuarioEscribe("16");
    };
  };
  struct Caso {
    const char* nombre;
    Abre abre;
    std::function<void(VentanaElemento&)> prepara;
  };
  const Caso casos[] = {
      {"RHPI by diameters", ventana.operator()<FrmRhPilHorm>(), nada},
      {"RHPI rectangle by capacities", ventana.operator()<FrmRhPilHorm>(), cuantias(false)},
      {"RHPI circle by capacities", ventana.operator()<FrmRhPilHorm>(), cuantias(true)},
      {"RHFM by diameters", ventana.operator()<FrmRhForMaci>(), nada},
      {"RHFR by diameters", ventana.operator()<FrmRhForjRet>(), nada},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::CajasNoLeidasNoCambianNada<VentanaElemento>(c.abre, c.prepara, *obra.rec);
  }
}

TEST(RhVentanaComun, WeightedFactorNeedsALoadedFloor) {
  // (1.6 x 0.2 + 1.5 x 0.6) / 0.8 = 1.525
  EXPECT_NEAR(*CoefMayPonderado(1.5, 1.6, 0.6, 0.2), 1.525, 1e-12);
  EXPECT_FALSE(CoefMayPonderado(1.5, 1.6, 0, 0));
}

}  // namespace
}  // namespace ventana_rh
}  // namespace zv
