// The basement wall window and the level layout it shares with the
// anchored wall: "Idem gral." and the heights, visibility by the count,
// the top-of-wall offsets, the footing's pictures, the refusals before
// anything is written, the hand case through the window, the stored wall
// coming back, the headless run and a sweep of every box.
#include "foundations/frm_muro_h.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "controls/pickers.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "foundations/calc_muro_sotano.h"
#include "foundations/elementos_cimentacion.h"
#include "foundations/muro_sotano_prueba.h"
#include "foundations/niveles_muro.h"
#include "listing/linea_rtf.h"
#include "tests/support/barrido_cajas.h"
#include "tests/support/caja_no_leida.h"
#include "tests/support/obra_prueba.h"

namespace zv::muro_sotano {
namespace ventana_h_prueba {
namespace {

namespace fs = std::filesystem;
using niveles_muro::TipoMuroNiveles;
using Tipo = Interaccion_Registro::Tipo;

class MuroHFrmTest : public ::testing::Test {
 protected:
  void SetUp() override { IniciaRtf(1); }
  void TearDown() override { EXPECT_EQ(obra.rec->Cuenta(Tipo::Error), 0); }
  static std::unique_ptr<FrmMuroH> Abre() {
    auto w = std::make_unique<FrmMuroH>();
    w->Abre();
    return w;
  }
  std::string Ruta(const std::string& titulo, const char* ext = ".lZM") {
    return (fs::path(obra.dir.ruta()) / (titulo + ext)).string();
  }
  // The work's storeys: Nplan above ground, the basements below, heights
  // in metres from the storey under the roof down.
  static void Obra(int nplan, int nsot, const std::vector<float>& alturas) {
    Nplan = static_cast<std::int16_t>(nplan);
    Nsot = static_cast<std::int16_t>(nsot);
    for (size_t i = 0; i < alturas.size(); ++i) Alturas[i] = alturas[i];
  }
  // The basement wall's hand case A (muro_sotano_prueba.h, two levels)
  // typed into the window: EHE-98, HA-25, B 400 S, normal control, cover
  // 50, 5 O12 per metre in every picker, sigma_adm 2 kg/cm2 typed, no
  // plastification.
  static void EscribeCasoA(Formulario& f) {
    f["CmbSot"].UsuarioElige(2);
    for (int i = 0; i < 12; ++i) f("TxCotaMuro", i).UsuarioEscribe(i % 3 == 1 ? "260" : "30");
    f["CmbHorm"].UsuarioElige(4);
    f["CmbAcero"].UsuarioElige(1);
    f["cmbControl"].UsuarioElige(2);
    f["CmbRecub"].UsuarioElige(7);
    f["TxtDensidad"].UsuarioEscribe("1500");
    f["TxtAngulo"].UsuarioEscribe("30");
    f("TxtQ", 0).UsuarioEscribe("10");
    f("TxtQ", 3).UsuarioEscribe("0.3");
    f["Check1"].UsuarioPulsa();
    f("TxtQ", 2).UsuarioEscribe("2");
    f["Check2"].UsuarioPulsa();
    f("TxVuelo", 0).UsuarioEscribe("60");
    f("TxVuelo", 1).UsuarioEscribe("60");
    f["TxCotaAlto"].UsuarioEscribe("50");
    for (int i = 0; i < 16; ++i) {
      f("UCArmMuro", i).FijaProp("NumBarras", "5");
      f("UCArmMuro", i).FijaProp("Diametro", "12");
    }
    for (int i = 0; i < 2; ++i) {
      f("UCArmZap", i).FijaProp("NumBarras", "5");
      f("UCArmZap", i).FijaProp("Diametro", "12");
    }
  }
  const std::string kRechazo = "#1273\r\n#8";

  zv::prueba::ObraDePrueba obra{{.ehe = 1998, .sep_decimal = ".", .mensajes_marcados = true}};
};

TEST_F(MuroHFrmTest, OpensWithItsDefaults) {
  Obra(3, 1, {3, 3, 3, 2.8f});
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f.Caption(), "Muro Hormig\xC3\xB3n");
  EXPECT_EQ(w->Codigo(), "MUSO");
  EXPECT_EQ(f["txtTitulo"].Text(), "Muro S\xC3\xB3tano 01");
  EXPECT_EQ(f["CmbSot"].ListIndex(), 0);
  EXPECT_EQ(f["CmbSot"].Tag(), "nolngpack");
  EXPECT_EQ(f["CmbRecub"].Text(), "50");
  EXPECT_EQ(f["TxtDensidad"].Text(), "1500");
  EXPECT_EQ(f["Text1"].Text(), "20");  // Fix(2 30/3) under "Alto"
  EXPECT_EQ(f["TxCotaAncho"].Text(), "150");
  EXPECT_EQ(f("TxCotaMuro", 1).Text(), "280");
  EXPECT_TRUE(f["CheckFM"].Checked());
  EXPECT_FALSE(f["CheckFM"].Enabled());  // one basement: one level
  EXPECT_FALSE(f("TxtQ", 2).Enabled());
  EXPECT_TRUE(f["ImgAxil"].Visible());
  EXPECT_FALSE(f["ImgMtoMas"].Visible());
  EXPECT_FALSE(f["ImgMtoMenos"].Visible());
  EXPECT_EQ(obra.rec->registros().size(), 0u);
  // EHE-08: the control combo is hidden on "Intenso".
  zv::prueba::Restaura<std::int16_t> edicion(EHE, 2008);
  auto w8 = Abre();
  EXPECT_EQ((*w8)["cmbControl"].ListIndex(), 3);
  EXPECT_FALSE((*w8)["cmbControl"].Visible());
  // Calculate takes the intense level: fcd = fck/1.5, fyd = fyk/1.15.
  ASSERT_TRUE(w8->Calcula());
  const EntradaMuroSotano& e = w8->UltimaEntrada()->entrada;
  EXPECT_EQ(e.control, 2);
  EXPECT_FLOAT_EQ(e.Fcd, static_cast<float>(e.Fck / 1.5));
  EXPECT_FLOAT_EQ(e.Fyd, static_cast<float>(e.Fyk / 1.15));
  EXPECT_EQ(e.ehe, 2008);
}

// "Idem gral." takes level k's height from storey Nplan + Nsot - k, in
// whole centimetres, never from storey 0; the count from Nsot.
TEST_F(MuroHFrmTest, IdemGralTakesTheWorksBasements) {
  struct Caso {
    int nplan, nsot;
    std::vector<float> alturas;
    int mostrados, indice;
    std::vector<std::pair<int, const char*>> alturas_caja;
  } casos[] = {
      // Two basements under 2 storeys: storey 3 (2.80) is level 1, 2 level 2.
      {2, 2, {3.1f, 3.05f, 2.6f, 2.8f}, 2, 0, {{1, "280"}, {4, "260"}, {7, "305"}}},
      // No basement: one level, the combo on "1"; level 3 would be storey 0.
      {3, 0, {3, 3, 3.2f}, 1, 1, {{1, "320"}, {4, "300"}, {7, "260"}}},
      // Storey 0 is never taken: level 2 keeps its text.
      {0, 1, {2.7f, 9}, 1, 0, {{1, "260"}, {4, "260"}}},
      {1, 1, {2.7f, 2.9f}, 1, 0, {{1, "290"}, {4, "260"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.nplan) + "+" + std::to_string(c.nsot));
    Obra(c.nplan, c.nsot, c.alturas);
    auto w = Abre();
    Formulario& f = *w;
    EXPECT_EQ(f["CmbSot"].ListIndex(), c.indice);
    EXPECT_EQ(niveles_muro::NivelesMostrados(f), c.mostrados);
    for (const auto& [i, t] : c.alturas_caja) EXPECT_EQ(f("TxCotaMuro", i).Text(), t) << i;
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(f("UCArmMuro", 4 * k - 1).Visible(), k <= c.mostrados);
  }
}

// Going from three levels to two hides level 3 and 4's boxes, pickers
// and pictures and puts the ground line 30 below the top of Image3; the
// top slab follows CheckFM on the highest level only; one level disables
// CheckFM and keeps its value.
TEST_F(MuroHFrmTest, LevelsShowByTheCount) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmbSot"].UsuarioElige(3);
  f["CmbSot"].UsuarioElige(2);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(f("TxCotaMuro", i).Visible(), i < 6) << i;
  for (int i = 0; i < 16; ++i) EXPECT_EQ(f("UCArmMuro", i).Visible(), i < 8) << i;
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(f["Image" + std::to_string(k)].Visible(), k <= 3) << k;
  EXPECT_EQ(f["LnTierra"].Top(), f["Image3"].Top() + 30);
  EXPECT_EQ(f["LnTierra"].Height(), 0);

  f["CmbSot"].UsuarioElige(4);
  f["CheckFM"].UsuarioPulsa();
  EXPECT_FALSE(f["CheckFM"].Checked());
  EXPECT_FALSE(f("TxCotaMuro", 11).Visible());
  EXPECT_FALSE(f["Image7"].Visible());
  for (int i : {2, 5, 8, 9, 10}) EXPECT_TRUE(f("TxCotaMuro", i).Visible()) << i;
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(f["Image" + std::to_string(k)].Visible()) << k;

  f["CmbSot"].UsuarioElige(1);
  EXPECT_FALSE(f["CheckFM"].Enabled());
  EXPECT_FALSE(f["CheckFM"].Checked());
  EXPECT_TRUE(f("TxCotaMuro", 2).Visible());
  EXPECT_TRUE(f["Image1"].Visible());
  f["CmbSot"].UsuarioElige(2);
  EXPECT_TRUE(f["CheckFM"].Enabled());
  EXPECT_FALSE(f("TxCotaMuro", 5).Visible());
}

// The top-of-wall items on the top picture T of the highest level: the
// moments and the axial force over it (40 lower on level 4), the bands,
// the surcharge row 405 above (the label 405 plus its height) on every
// level, clear of the surcharge band.
TEST_F(MuroHFrmTest, TopOfWallItemsFollowTheHighestLevel) {
  auto w = Abre();
  Formulario& f = *w;
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    f["CmbSot"].UsuarioElige(n);
    const int T = f[niveles_muro::ImagenSuperior(n)].Top();
    const bool cuarto = n == 4;
    EXPECT_EQ(f["ImgMtoMas"].Top(), T - f["ImgMtoMas"].Height());
    EXPECT_EQ(f["ImgMtoMenos"].Top(), T - f["ImgMtoMenos"].Height());
    EXPECT_EQ(f["ImgAxil"].Top(), T - f["ImgAxil"].Height() + (cuarto ? 40 : 0));
    EXPECT_EQ(f["LnTierra"].Top(), T + 30);
    EXPECT_EQ(f["Shape1"].Top(), T + 30);
    EXPECT_EQ(f["Shape2"].Top(), T - 375);
    const int h = f["lblSobr"].Height();
    EXPECT_EQ(f["lblSobr"].Top(), T - 405 - h);
    EXPECT_EQ(f("TxtQ", 3).Top(), T - 405 - f("TxtQ", 3).Height());
    EXPECT_EQ(f("lbSI", 3).Top(), T - 405 - h);
    EXPECT_EQ(f("lbST", 3).Top(), T - 405 - h);
    // Clear of the surcharge band's hatch below them.
    EXPECT_LE(f("TxtQ", 3).Top() + f("TxtQ", 3).Height(), f["Shape2"].Top());
    EXPECT_GE(f["ImgAxil"].Top(), 0);
    EXPECT_GE(f["Shape2"].Top(), 0);
  }
}

// Five basements: the layout shows four levels and Calculate refuses
// before anything is written.
TEST_F(MuroHFrmTest, FiveBasementsShowFourLevelsAndAreRefused) {
  Obra(1, 5, {3, 3, 3, 3, 3, 3});
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(niveles_muro::NivelesPedidos(f), 5);
  EXPECT_EQ(niveles_muro::NivelesMostrados(f), 4);
  EXPECT_TRUE(f("UCArmMuro", 15).Visible());
  EXPECT_TRUE(f["CheckFM"].Enabled());
  obra.rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  ASSERT_EQ(obra.rec->registros().size(), 1u);
  EXPECT_EQ(obra.rec->registros()[0].texto, "#1506");
  EXPECT_FALSE(fs::exists(Ruta("Muro S\xC3\xB3tano 01")));
  f["CmbSot"].UsuarioElige(4);
  EXPECT_TRUE(w->Calcula());
}

// A heel of 0 swaps the footing's picture and moves the width box 60
// right once; typing a heel moves it back. 40 + 60 + 80 = 180.
TEST_F(MuroHFrmTest, FootingPicturesAndWidth) {
  auto w = Abre();
  Formulario& f = *w;
  const int x = f["TxCotaAncho"].Left();
  f("TxVuelo", 0).UsuarioEscribe("0");
  EXPECT_FALSE(f["ImageZ"].Visible());
  EXPECT_TRUE(f["ImageZd"].Visible());
  EXPECT_EQ(f["TxCotaAncho"].Left(), x + 60);
  f("TxVuelo", 0).UsuarioEscribe("0.0");
  EXPECT_EQ(f["TxCotaAncho"].Left(), x + 60);
  f("TxVuelo", 0).UsuarioEscribe("60");
  EXPECT_TRUE(f["ImageZ"].Visible());
  EXPECT_EQ(f["TxCotaAncho"].Left(), x);
  f("TxCotaMuro", 0).UsuarioEscribe("40");
  f("TxVuelo", 1).UsuarioEscribe("80");
  EXPECT_EQ(f["TxCotaAncho"].Text(), "180");
  EXPECT_EQ(f("UCArmZap", 0).Prop("AnchoZap"), "180");
  // The preset locks density and angle; "Definir ..." frees them.
  f["CmbTerr"].UsuarioElige(1);
  EXPECT_EQ(f["TxtDensidad"].Text(), "1700");
  EXPECT_EQ(f["TxtAngulo"].Text(), "40");
  EXPECT_EQ(f["Text1"].Text(), "26");
  EXPECT_FALSE(f["TxtAngulo"].Enabled());
  EXPECT_EQ(f["CmbTerr"].ListCount(), 7);
  f["CmbTerr"].UsuarioElige(0);
  EXPECT_TRUE(f["TxtDensidad"].Enabled());
  EXPECT_EQ(f["TxtDensidad"].Text(), "1700");
  // The moment's pictures by its sign.
  f("TxtQ", 1).UsuarioEscribe("-2");
  EXPECT_TRUE(f["ImgMtoMenos"].Visible());
  EXPECT_FALSE(f["ImgMtoMas"].Visible());
  f("TxtQ", 0).UsuarioEscribe("0");
  EXPECT_FALSE(f["ImgAxil"].Visible());
}

// Case A (calc test, B 400 S at 40000/1.15 = 34782.61 t/m2): wall
// 4.7807/3.33239 = 1.4346 (the span's largest moment), soil with the
// heel's fill 20/17.3107 = 1.1554, footing 19.6691/8.5976 = 2.2878 (the
// surcharge on the heel at 0), the
// same through the window; Nsot is untouched.
TEST_F(MuroHFrmTest, HandCaseThroughTheWindow) {
  Obra(5, 3, {3, 3, 3, 3, 3, 3, 3, 3});
  auto w = Abre();
  Formulario& f = *w;
  EscribeCasoA(f);
  ASSERT_TRUE(w->Calcula());
  const ResultadoMuroSotano esperado = Calc_MuroSotano(ComunMuroSotano(2));
  const ResultadoMuroSotano& r = *w->UltimoResultado();
  EXPECT_NEAR(r.coef_muro, 1.4346, 1e-3);
  EXPECT_NEAR(r.coef_terreno, 1.1554, 1e-3);
  EXPECT_NEAR(r.coef_zapata, 2.2878, 1e-3);  // muro_sotano_test case A, split at the axis
  EXPECT_EQ(r.coef_muro, esperado.coef_muro);
  EXPECT_EQ(r.coef_zapata, esperado.coef_zapata);
  EXPECT_EQ(f("TxtRes1", 0).Text(), "1.43");
  EXPECT_EQ(f("TxtRes1", 1).Text(), "1.16");
  EXPECT_EQ(f("TxtRes1", 2).Text(), "2.29");
  EXPECT_EQ(f("UCArmMuro", 3).Prop("ColorFondo"), TextoColor(kColorCumple));
  EXPECT_EQ(w->UltimaEntrada()->entrada.niveles, 2);
  EXPECT_EQ(Nsot, 3);
  EXPECT_TRUE(fs::exists(Ruta("Muro S\xC3\xB3tano 01")));
  // Thinner bars fail: the wall's pickers go red.
  for (int i = 0; i < 8; ++i) f("UCArmMuro", i).FijaProp("NumBarras", "1");
  obra.rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f("UCArmMuro", 3).Prop("ColorFondo"), TextoColor(kColorNoCumple));
}

// The hidden levels' heights and the hidden top slab are neither
// validated nor read: L(2) = 2.60 + 0.30/2 = 2.75 with the slab at -600
// as at 30.
TEST_F(MuroHFrmTest, HiddenBoxesNeverCount) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmbSot"].UsuarioElige(2);
  f["CheckFM"].UsuarioPulsa();
  f("TxCotaMuro", 6).UsuarioEscribe("0");
  ASSERT_TRUE(w->Calcula());
  const std::array<std::string, 3> antes = w->UltimoResultado()->TxtRes1;
  EXPECT_NEAR(w->UltimoResultado()->nivel[1].L, 2.75, 1e-6);
  f("TxCotaMuro", 5).UsuarioEscribe("-600");
  obra.rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(w->UltimoResultado()->TxtRes1, antes);
  EXPECT_NEAR(w->UltimoResultado()->nivel[1].L, 2.75, 1e-6);
}

// Every refusal shows one box and writes nothing; the limits pass.
// The sizes of the levels left out and the top slab without its tick are
// neither refused nor read, whatever a stored element or an earlier count
// of levels left there; the footing's width its handlers keep in the
// locked box is read.
TEST_F(MuroHFrmTest, BoxesOfTheLevelsLeftOutAreNeverRefusedNorRead) {
  struct Caso {
    const char* nombre;
    int niveles;
    bool forjado;  // the top slab ticked
  };
  for (const Caso& c : {Caso{"one level", 1, false}, Caso{"two levels", 2, false},
                        Caso{"three levels with the top slab", 3, true}}) {
    SCOPED_TRACE(c.nombre);
    zv::prueba::CajasNoLeidasNoCambianNada<FrmMuroH>(
        &Abre,
        [&c](FrmMuroH& w) {
          EscribeCasoA(w);
          w["CmbSot"].UsuarioElige(c.niveles);
          if (c.forjado) w["CheckFM"].UsuarioPulsa();
        },
        *obra.rec, {"TxCotaAncho"});
  }
}

TEST_F(MuroHFrmTest, RefusalsAndTheirLimits) {
  struct Caso {
    const char* nombre;
    std::vector<std::tuple<const char*, int, const char*>> cajas;
    std::string rechazo;  // empty: calculated
  };
  const std::vector<Caso> casos = {
      {"density 29", {{"TxtDensidad", -1, "29"}}, kRechazo},
      {"density 30", {{"TxtDensidad", -1, "30"}}, ""},
      {"thickness 9", {{"TxCotaMuro", 0, "9"}}, kRechazo},
      {"toe 9", {{"TxVuelo", 1, "9"}}, kRechazo},
      {"heel -1", {{"TxVuelo", 0, "-1"}}, kRechazo},
      {"heel 0", {{"TxVuelo", 0, "0"}}, ""},
      {"depth 29", {{"TxCotaAlto", -1, "29"}}, kRechazo},
      {"width 19", {{"TxCotaAncho", -1, "19"}}, kRechazo},
      {"angle -1", {{"TxtAngulo", -1, "-1"}}, kRechazo},
      {"angle 90", {{"TxtAngulo", -1, "90"}}, kRechazo},
      // The wall friction is no figure of the wall at rest: its box is
      // never judged, under "Definir..." either.
      {"delta -1 under Definir...", {{"OptDelta", 2, ""}, {"Text1", -1, "-1"}}, ""},
      {"delta -1 under Alto", {{"Text1", -1, "-1"}}, ""},
      {"negative N", {{"TxtQ", 0, "-1"}}, "#1693\r#1870N"},
      {"negative q", {{"TxtQ", 3, "-0.1"}}, "#1693\r#1870Sobrecarga"},
      {"negative M", {{"TxtQ", 1, "-4"}}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    fs::remove(Ruta("Muro S\xC3\xB3tano 01"));
    fs::remove(Ruta("Muro S\xC3\xB3tano 01", ".~ZM"));
    auto w = Abre();
    Formulario& f = *w;
    for (const auto& [n, i, v] : c.cajas) {
      if (std::string(n) == "OptDelta")
        f(n, i).UsuarioPulsa();
      else
        f(n, i).FijaText(v);
    }
    obra.rec->Limpia();
    EXPECT_EQ(w->Calcula(), c.rechazo.empty());
    if (c.rechazo.empty()) continue;
    ASSERT_EQ(obra.rec->registros().size(), 1u);
    EXPECT_EQ(obra.rec->registros()[0].texto, c.rechazo);
    EXPECT_EQ(obra.rec->registros()[0].titulo, "#9");
    EXPECT_FALSE(fs::exists(Ruta("Muro S\xC3\xB3tano 01")));
    EXPECT_FALSE(fs::exists(Ruta("Muro S\xC3\xB3tano 01", ".~ZM")));
  }
}

// The wall at rest takes K0 = 1 - sin φ, which has no wall friction: δ is
// shown for the options that fill it (φ 30: "Alto" 20, "Bajo" 10) but is
// never an input, "Definir..." keeping the figure it had; clicking the
// options in any order leaves it so.
TEST_F(MuroHFrmTest, TheWallAtRestTakesNoWallFriction) {
  struct Caso {
    const char* nombre;
    std::vector<int> opciones;
    const char* delta;
  };
  const Caso casos[] = {
      {"Alto", {0}, "20"},
      {"Bajo", {1}, "10"},
      {"Definir...", {2}, "20"},
      {"Bajo, then Definir...", {1, 2}, "10"},
      {"Definir..., then Alto", {2, 0}, "20"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto w = Abre();
    Formulario& f = *w;
    for (int i : c.opciones) f("OptDelta", i).UsuarioPulsa();
    EXPECT_EQ(f["Text1"].Text(), c.delta);
    EXPECT_FALSE(f["Text1"].Enabled());
    EXPECT_FALSE(EsEntradaDelCalculo(f, f["Text1"]));
  }
}

// A stored footing width that is not the wall's base, heel and toe (30 +
// 60 + 60 = 150) is refused as the retaining wall refuses it: "20" once
// gave "Zapata" 1000.00 over a 0.20 m footing, "500" checked a 5 m one.
TEST_F(MuroHFrmTest, AStoredFootingWidthMustBeItsParts) {
  for (const char* ancho : {"20", "500", "149"}) {
    SCOPED_TRACE(ancho);
    fs::remove(Ruta("Muro S\xC3\xB3tano 01"));
    auto w = Abre();
    Formulario& f = *w;
    f["TxCotaAncho"].FijaText(ancho);
    obra.rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    ASSERT_EQ(obra.rec->registros().size(), 1u);
    EXPECT_EQ(obra.rec->registros()[0].texto, "#1504");
    EXPECT_FALSE(fs::exists(Ruta("Muro S\xC3\xB3tano 01")));
  }
  auto w = Abre();
  (*w)["TxCotaAncho"].FijaText("150.4");
  EXPECT_TRUE(w->Calcula());
}

// Case A's backfill is the "Arena" row (1500 kg/m3, 30°): chosen from
// the list, its boxes lock, and what a damaged file leaves in them (an
// empty angle once read as 0°, K0 = 1 instead of 0.5) changes nothing:
// wall 1.43, soil 1.16, footing 2.29 as the hand case.
TEST_F(MuroHFrmTest, ALockedBackfillTakesItsPresetRow) {
  Obra(5, 3, {3, 3, 3, 3, 3, 3, 3, 3});
  auto w = Abre();
  Formulario& f = *w;
  EscribeCasoA(f);
  f["CmbTerr"].UsuarioElige(2);
  ASSERT_FALSE(f["TxtAngulo"].Enabled());
  for (const auto& [densidad, angulo] : {std::pair{"1500", "30"}, {"2500", ""}, {"1500", "abc"}}) {
    SCOPED_TRACE(std::string(densidad) + " " + angulo);
    f["TxtDensidad"].FijaText(densidad);
    f["TxtAngulo"].FijaText(angulo);
    obra.rec->Limpia();
    ASSERT_TRUE(w->Calcula());
    EXPECT_DOUBLE_EQ(w->UltimaEntrada()->entrada.densidad, 1.5);
    EXPECT_DOUBLE_EQ(w->UltimaEntrada()->entrada.angulo, 30);
    EXPECT_EQ(f("TxtRes1", 0).Text(), "1.43");
    EXPECT_EQ(f("TxtRes1", 1).Text(), "1.16");
    EXPECT_EQ(f("TxtRes1", 2).Text(), "2.29");
  }
}

// Under EHE-08 the control list is hidden and the edition's level
// ("Intenso") holds: a stored hidden "Reducido" changes nothing.
TEST_F(MuroHFrmTest, AHiddenStoredControlLevelChangesNothing) {
  zv::prueba::Restaura<std::int16_t> edicion(EHE, 2008);
  Obra(5, 3, {3, 3, 3, 3, 3, 3, 3, 3});
  auto w = Abre();
  Formulario& f = *w;
  EscribeCasoA(f);
  EXPECT_FALSE(f["cmbControl"].Visible());
  ASSERT_TRUE(w->Calcula());
  const std::array<std::string, 3> intenso = w->UltimoResultado()->TxtRes1;
  EXPECT_EQ(w->UltimaEntrada()->entrada.control, 2);
  for (int lista : {1, 0}) {
    f["cmbControl"].FijaListIndex(lista);
    obra.rec->Limpia();
    ASSERT_TRUE(w->Calcula());
    EXPECT_EQ(w->UltimaEntrada()->entrada.control, 2);
    EXPECT_EQ(w->UltimoResultado()->TxtRes1, intenso);
  }
}

// "No" leaves the results empty and writes nothing; "Idem general"
// ticked, TxtQ(2) is not read; reduced control caps fcd.
TEST_F(MuroHFrmTest, NoToTheQuestionAndTheWorksValues) {
  TensAdmTerr = 25;
  auto w = Abre();
  Formulario& f = *w;
  f("TxtQ", 2).FijaText("9");
  f["CmbHorm"].UsuarioElige(1);
  f["cmbControl"].UsuarioElige(1);
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(w->UltimaEntrada()->entrada.sigma_adm, 25);
  // min(1000/1.5, 1000) = 666.67; 0.75 40000/1.15 = 26086.96.
  EXPECT_NEAR(w->UltimaEntrada()->entrada.Fcd, 666.67, 0.01);
  EXPECT_NEAR(w->UltimaEntrada()->entrada.Fyd, 26086.96, 0.5);
  const std::string listado = LeeArchivo(Ruta("Muro S\xC3\xB3tano 01"));
  obra.rec->Responde(Boton::No);
  EXPECT_FALSE(w->Calcula());
  for (int i = 0; i <= 2; ++i) EXPECT_EQ(f("TxtRes1", i).Text(), "") << i;
  EXPECT_EQ(LeeArchivo(Ruta("Muro S\xC3\xB3tano 01")), listado);
}

// Values unlike the defaults: picked, the window holds what was saved,
// with its layout, and Calculate gives the same; the headless runner
// writes the same listing.
TEST_F(MuroHFrmTest, ASavedWallComesBackAsStored) {
  Obra(2, 2, {3, 3, 2.6f, 2.8f});
  std::array<std::string, 3> resultados;
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].UsuarioEscribe("Garaje");
    f["CmbSot"].UsuarioElige(3);
    f["CheckFM"].UsuarioPulsa();
    f("TxCotaMuro", 7).UsuarioEscribe("245");
    f["CmbTerr"].UsuarioElige(3);
    f["TxtDensidad"].FijaText("1444");
    f("OptDelta", 2).UsuarioPulsa();
    // A δ an older file holds: kept, never typed here.
    f["Text1"].FijaText("11");
    f("TxVuelo", 0).UsuarioEscribe("0");
    f("TxtQ", 1).UsuarioEscribe("-2");
    ASSERT_TRUE(w->Calcula());
    for (int i = 0; i < 3; ++i) resultados[static_cast<size_t>(i)] = f("TxtRes1", i).Text();
  }
  const std::string original = LeeArchivo(Ruta("Garaje"));
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_EQ(f["List1"].ListCount(), 1);
  obra.rec->Limpia();
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(obra.rec->registros().size(), 0u);
  EXPECT_EQ(f["CmbSot"].ListIndex(), 3);
  EXPECT_FALSE(f["CheckFM"].Checked());
  EXPECT_FALSE(f("TxCotaMuro", 8).Visible());
  EXPECT_FALSE(f("UCArmMuro", 12).Visible());
  EXPECT_EQ(f("TxCotaMuro", 7).Text(), "245");
  EXPECT_EQ(f["TxtDensidad"].Text(), "1444");
  EXPECT_FALSE(f["TxtDensidad"].Enabled());
  EXPECT_EQ(f["Text1"].Text(), "11");
  EXPECT_FALSE(f["Text1"].Enabled());
  EXPECT_TRUE(f["ImageZd"].Visible());
  EXPECT_TRUE(f["ImgMtoMenos"].Visible());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f("TxtRes1", i).Text(), resultados[static_cast<size_t>(i)]);
  ASSERT_TRUE(w->Calcula());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f("TxtRes1", i).Text(), resultados[static_cast<size_t>(i)]);
  EXPECT_EQ(LeeArchivo(Ruta("Garaje")), original);
  fs::remove(Ruta("Garaje"));
  const EjecucionElemento r = EjecutaElemento(ElementosCimentacion(), obra.dir.ruta(), "Garaje");
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(r.listado), original);
}

// "Idem gral." stored: picking the wall keeps its stored heights even when
// the work's storeys changed since.
TEST_F(MuroHFrmTest, AStoredIdemGralKeepsItsHeights) {
  Obra(2, 2, {3, 3, 2.6f, 2.8f});
  {
    auto w = Abre();
    (*w)("TxCotaMuro", 1).UsuarioEscribe("333");
    ASSERT_TRUE(w->Calcula());
  }
  Alturas[3] = 3.5f;
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f("TxCotaMuro", 1).Text(), "350");
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(f("TxCotaMuro", 1).Text(), "333");
}

// A damaged file (level index 9, a picker diameter beyond any number):
// the loader's one warning at most, no fifth level, Calculate refuses.
TEST_F(MuroHFrmTest, ADamagedFileIsWarnedAndRefused) {
  const std::pair<std::string, std::string> cambios[] = {
      {"CmbSot [ComboBox]\t.ListIndex\t0", "CmbSot [ComboBox]\t.ListIndex\t9"},
      {"\t.Diametro\t12", "\t.Diametro\t1e400"},
  };
  for (const auto& [de, a] : cambios) {
    SCOPED_TRACE(a);
    {
      auto w = Abre();
      ASSERT_TRUE(w->Calcula());
    }
    const std::string ruta = Ruta("Muro S\xC3\xB3tano 01", ".~ZM");
    std::string t = LeeArchivo(ruta);
    const auto p = t.find(de);
    ASSERT_NE(p, std::string::npos) << de;
    t.replace(p, de.size(), a);
    EscribeArchivoAtomico(ruta, t);
    const std::string listado = LeeArchivo(Ruta("Muro S\xC3\xB3tano 01"));
    auto w = Abre();
    Formulario& f = *w;
    obra.rec->Limpia();
    f["List1"].UsuarioElige(0);
    EXPECT_LE(obra.rec->registros().size(), 1u);
    obra.rec->Limpia();
    EXPECT_FALSE(w->Calcula());
    EXPECT_EQ(obra.rec->registros().size(), 1u);
    EXPECT_EQ(LeeArchivo(Ruta("Muro S\xC3\xB3tano 01")), listado);
    fs::remove(ruta);
    fs::remove(Ruta("Muro S\xC3\xB3tano 01"));
  }
}

// Any text in any box, with every level count: finite results or one
// refusal, never a run-time error.
TEST_F(MuroHFrmTest, EveryNumberBoxGivesFiniteResultsOrARefusal) {
  auto w = Abre();
  Formulario& f = *w;
  for (int n : {1, 4}) {
    SCOPED_TRACE(n);
    f["CmbSot"].UsuarioElige(n);
    prueba::BarridoDeCajas<FrmMuroH>(*w, obra.rec,
                                     [](const FrmMuroH& v) {
                                       for (int i = 0; i < 3; ++i) {
                                         const std::string r = v.C("TxtRes1", i).Text();
                                         EXPECT_EQ(r.find("nan"), std::string::npos) << r;
                                         EXPECT_EQ(r.find("inf"), std::string::npos) << r;
                                       }
                                     },
                                     10, {"89.999", "99999"});
  }
}

}  // namespace
}  // namespace ventana_h_prueba
}  // namespace zv::muro_sotano
