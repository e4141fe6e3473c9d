#include "concrete/frm_esc_horm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "concrete/elementos_hormigon.h"
#include "controls/pickers.h"
#include "core/autocomprobacion.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "tests/support/caja_no_leida.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

// A work of the default building data (HA-25, B 400 S), technical units,
// EHE-08 (control "Intenso"), messages reading "#n", the decimal comma.
class FrmEscHormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistraPickers();
    IniciaRtf(1);
  }
  void TearDown() override { EXPECT_EQ(rec->Cuenta(Tipo::Error), 0); }
  std::unique_ptr<FrmEscHorm> Abre() {
    auto w = std::make_unique<FrmEscHorm>();
    w->Abre();
    return w;
  }
  std::vector<std::string> Ficheros() const {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(dir.ruta())) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }
  void Vacia() {
    for (const auto& e : fs::directory_iterator(dir.ruta())) fs::remove(e.path());
  }
  // The hand-worked ramp (HandWorkedRampColoursAndResults): level, 4.00 m,
  // HA-25, B 500 S, cover 30, pinned at both ends, 5 o 12 bottom, 5 o 10
  // top.
  static void RampaDeMano(Formulario& f) {
    f("OptLosa", 2).UsuarioPulsa();
    f("TxCotaRampa", 0).UsuarioEscribe("4");
    f("TxCotaRampa", 1).UsuarioEscribe("0");
    f["CmbHorm"].UsuarioElige(4);
    f["CmbAcero"].UsuarioElige(2);
    f["CmbRecub"].UsuarioElige(3);
    f("OptRampaApoIzq", 0).UsuarioPulsa();
    f("OptRampaApoDer", 0).UsuarioPulsa();
    f("UCNumDiamRampa", 0).FijaProp("Diametro", "10");
    f("UCNumDiamRampa", 1).FijaProp("Diametro", "12");
    f("UCNumDiamRampa", 2).FijaProp("NumBarras", "0");
  }

  prueba::ObraDePrueba obra{{.sep_decimal = ",", .mensajes_marcados = true}};
  prueba::CarpetaTemporal& dir = obra.dir;
  GrabadoraInstalada& rec = obra.rec;
};

TEST_F(FrmEscHormTest, OpensOnTwoFlightsWithItsDefaults) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(w->Tipo(), 2);
  EXPECT_TRUE(f["PictH2"].Visible());
  EXPECT_FALSE(f["PictH1"].Visible());
  // Technical units: kg/m2, 100 times the kN/m2 defaults.
  EXPECT_EQ(f["txtSobrUso"].Text(), "400");
  EXPECT_EQ(f["txtSolado"].Text(), "100");
  EXPECT_EQ(f["Label10"].Caption(), "kg/m2");
  EXPECT_EQ(f("TxtCanto", 0).Text(), "0,20");
  // Two flights 1,00 wide and their 0.10 gap, then the user's separator.
  EXPECT_EQ(f("txtAncho", 2).Text(), "2,10");
  // EHE-08: no control combo, "Intenso" behind it; the cement shown.
  EXPECT_FALSE(f["cmbControl"].Visible());
  EXPECT_EQ(f["cmbControl"].ListIndex(), 3);
  EXPECT_TRUE(f["CmbCem"].Visible());
  // Supports: "Continuidad" everywhere, the landing "Libre" without hanger.
  EXPECT_EQ(f("OptH2izqS", 1).Value(), 1);
  EXPECT_TRUE(f("ImgH2ApoIzqS", 1).Visible());
  EXPECT_FALSE(f("ImgH2ApoIzqS", 0).Visible());
  EXPECT_EQ(f("OptH2der", 0).Value(), 1);
  EXPECT_FALSE(f("UCNumDiamH2", 10).Visible());
  EXPECT_FALSE(f["LnColgado"].Visible());
  EXPECT_EQ(f("Label3").Caption(), "#1229 1, 5");
  EXPECT_EQ(f("Label7").Caption(), "#1229 3");
}

TEST_F(FrmEscHormTest, RelayoutRowsLabelsAndHanger) {
  auto w = Abre();
  Formulario& f = *w;
  f("OptLosa", 2).UsuarioPulsa();  // ramp
  EXPECT_TRUE(f["PictRampa"].Visible());
  for (const char* n : {"TxtCanto", "txtAncho"}) {
    EXPECT_FALSE(f(n, 1).Visible());
    EXPECT_FALSE(f(n, 2).Visible());
  }
  EXPECT_FALSE(f["Label3"].Visible());
  EXPECT_FALSE(f["Label7"].Visible());
  f("OptLosa", 3).UsuarioPulsa();  // flight, landing, flight
  EXPECT_TRUE(f("TxtCanto", 1).Visible());
  EXPECT_FALSE(f("TxtCanto", 2).Visible());
  EXPECT_EQ(f["Label3"].Caption(), "#1229 2");
  EXPECT_EQ(f("txtAncho", 2).Text(), "1,00");
  // Two flights again, from a width typed with a comma.
  f("txtAncho", 0).UsuarioEscribe("1,20");
  f("OptLosa", 1).UsuarioPulsa();
  EXPECT_EQ(f("txtAncho", 2).Text(), "2.50");
  // Every sketch shows the depth of the row typed last.
  f("TxtCanto", 2).UsuarioEscribe("0,25");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f("LbCanto", i).Caption(), "0,25") << i;
  f("OptH2der", 2).UsuarioPulsa();  // "Colgado"
  EXPECT_TRUE(f("UCNumDiamH2", 10).Visible());
  EXPECT_TRUE(f["LnColgado"].Visible());
  EXPECT_TRUE(f("ImgH2ApoDer", 0).Visible());
  f("OptH2der", 1).UsuarioPulsa();  // "Apoyado"
  EXPECT_FALSE(f("UCNumDiamH2", 10).Visible());
  EXPECT_FALSE(f["LnColgado"].Visible());
  EXPECT_TRUE(f("ImgH2ApoDer", 1).Visible());
  EXPECT_FALSE(f("ImgH2ApoDer", 0).Visible());
}

// The other layouts' boxes are no input: whatever a file or an earlier
// layout left there (a sign flip, letters, an extreme), never a refusal,
// never a result.
TEST_F(FrmEscHormTest, EveryBoxAnotherLayoutHoldsIsNeverRefusedNorRead) {
  for (int tipo = 1; tipo <= 4; ++tipo) {
    SCOPED_TRACE(testing::Message() << "layout " << tipo);
    prueba::CajasNoLeidasNoCambianNada<FrmEscHorm>(
        [this] { return Abre(); }, [&](FrmEscHorm& f) { f("OptLosa", tipo - 1).UsuarioPulsa(); },
        *rec);
  }
}

// Calculate's refusals: nothing written, one box naming the fault.
TEST_F(FrmEscHormTest, CalculateRefusesOrPasses) {
  struct Caso {
    const char* que;
    int tipo;
    std::function<void(Formulario&)> prepara;
    std::string mensaje;  // empty: passes
  };
  const std::string cota = Msg(7) + "\r" + Msg(8) + "\r" + Msg(1851);
  const Caso casos[] = {
      {"top landing 0", 2, [](Formulario& f) { f("TxCotaH2", 0).UsuarioEscribe("0"); }, ""},
      {"level ramp", 3, [](Formulario& f) { f("TxCotaRampa", 1).UsuarioEscribe("0"); }, ""},
      {"top landing -0,01", 2, [](Formulario& f) { f("TxCotaH2", 0).UsuarioEscribe("-0,01"); },
       cota + "Cota 1 del esquema (m)"},
      {"ramp rise -0,01", 3, [](Formulario& f) { f("TxCotaRampa", 1).UsuarioEscribe("-0,01"); },
       cota + "Cota 2 del esquema (m)"},
      {"flight length 0", 1, [](Formulario& f) { f("TxCotaH1", 1).UsuarioEscribe("0"); },
       cota + "Cota 2 del esquema (m)"},
      {"landing height 0", 4, [](Formulario& f) { f("TxCotaDesc", 3).UsuarioEscribe("0"); },
       cota + "Cota 4 del esquema (m)"},
      // Letters are no number: refused as such, naming the sketch's box.
      {"letters in a length", 4, [](Formulario& f) { f("TxCotaDesc", 0).UsuarioEscribe("abc"); },
       Msg(1567) + "Cota 1 del esquema (m)\r" + Msg(1995)},
      {"another layout's box", 3, [](Formulario& f) { f("TxCotaH1", 0).UsuarioEscribe("-5"); }, ""},
      {"cover NO", 1, [](Formulario& f) { f["CmbRecub"].UsuarioElige(9); }, Msg(1871)},
      {"no landing width", 1, [](Formulario& f) { f("txtAncho", 2).UsuarioEscribe("0"); },
       Msg(1846) + "Ancho, fila 3 (m)"},
      {"flight width below 1 cm", 3, [](Formulario& f) { f("txtAncho", 0).UsuarioEscribe("0,009"); },
       Msg(1846) + "Ancho, fila 1 (m)"},
      {"flight of 0,5 mm", 1, [](Formulario& f) { f("TxCotaH1", 1).UsuarioEscribe("0,0005"); },
       cota + "Cota 2 del esquema (m)"},
      // Cover 30 + 6 mm to the axis: a depth of 0.036 leaves no section.
      {"depth at the cover", 4, [](Formulario& f) {
         f["CmbRecub"].UsuarioElige(3);
         f("TxtCanto", 1).UsuarioEscribe("0,036");
       },
       Msg(1847) + "Canto, fila 2 (m)"},
      // A 25 mm bar's axis lies 30 + 12.5 mm down: 0.04 leaves it no depth.
      {"depth above a 12 mm bar's axis, not a 25 mm one's", 3, [](Formulario& f) {
         f["CmbRecub"].UsuarioElige(3);
         f("TxtCanto", 0).UsuarioEscribe("0,04");
         f("UCNumDiamRampa", 1).FijaProp("Diametro", "25");
       },
       Msg(1847) + "Canto, fila 1 (m)"},
      {"unused rows of a ramp", 3, [](Formulario& f) {
         f("TxtCanto", 1).UsuarioEscribe("0");
         f("txtAncho", 2).UsuarioEscribe("0");
       }, ""},
      // Beyond the 100 m the section boxes admit: the row's box is named,
      // by its caption and its row.
      {"landing width 150", 1, [](Formulario& f) { f("txtAncho", 2).UsuarioEscribe("150"); },
       Msg(1940) + "Ancho, fila 3 (m)\r" + Msg(1941) + "0" + Msg(1942) + "100\r" + Msg(1995)},
      {"second depth 150", 4, [](Formulario& f) { f("TxtCanto", 1).UsuarioEscribe("150"); },
       Msg(1940) + "Canto, fila 2 (m)\r" + Msg(1941) + "0" + Msg(1942) + "100\r" + Msg(1995)},
      {"hung without bars", 2, [](Formulario& f) {
         f("OptH2der", 2).UsuarioPulsa();
         f("UCNumDiamH2", 10).FijaProp("NumBarras", "0");
       }, Msg(1848)},
  };
  for (int ehe : {2008, 1998})
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.que) + " EHE " + std::to_string(ehe));
      EHE = static_cast<std::int16_t>(ehe);
      Vacia();
      auto w = Abre();
      Formulario& f = *w;
      f("OptLosa", c.tipo - 1).UsuarioPulsa();
      c.prepara(f);
      rec->Limpia();
      const bool hecho = w->Calcula();
      if (c.mensaje.empty()) {
        EXPECT_TRUE(hecho);
        EXPECT_EQ(Ficheros().size(), 2u);
        continue;
      }
      EXPECT_FALSE(hecho);
      ASSERT_EQ(rec->registros().size(), 1u);
      EXPECT_EQ(rec->registros()[0].texto, c.mensaje);
      EXPECT_TRUE(Ficheros().empty());
      EXPECT_EQ(f("TxtRes1", 0).Text(), "");
    }
}

// The hand-worked ramp through the window: HA-25, B 500 S, "Intenso",
// cover 30, 4.00 m level, 0.20 x 1.00, 100/400 kg/m2, pinned at both ends,
// 5 o 12 bottom and 5 o 10 top: bending by strain compatibility (EHE art.
// 42.1) at fyd = 50000/1.15 = 43478.3: bottom bars 5 pi 0.006^2 x 43478.3
// = 24.586 t at 10 per mil; the top face at 1.970 per mil, x = 0.02699 m,
// the top bars stretch 10 x (0.036 - 0.02699)/(0.164 - 0.02699) = 0.658
// per mil: 3.927e-4 x 2e7 x 0.000658 = 5.167 t; Cc = 29.753 t, 0.0899 m
// above the centre: Mu = 29.753 x 0.0899 + (24.586 - 5.167) x 0.064 =
// 3.918 t m, 3.918/2.82 = 1.39; shear from the bottom bars 6.725/2.82 =
// 2.38 (see calc_escalera_test.cpp).
TEST_F(FrmEscHormTest, HandWorkedRampColoursAndResults) {
  auto w = Abre();
  Formulario& f = *w;
  RampaDeMano(f);
  rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(rec->Cuenta(Tipo::MsgBox), 0);  // no warning, no box
  EXPECT_EQ(rec->Cuenta(Tipo::Avisos), 0);
  EXPECT_EQ(f("TxtRes1", 0).Text(), "1,39");
  // Vcu of a slab without stirrups, the bottom bars' 8.0704 t below the least
  // strength 11.5966 t (EHE-08): 11.5966 / 2.82 = 4.11.
  EXPECT_EQ(f("TxtRes1", 1).Text(), "4,11");
  const ResultadoEscalera& r = *w->UltimoResultado();
  EXPECT_NEAR(r.Vu1, 82.0, 1e-3);
  // Pinned ends ask nothing of the top bars: every picker passes.
  for (int j = 0; j < 3; ++j)
    EXPECT_EQ(LeeColor(f("UCNumDiamRampa", j).Prop("ColorFondo")), kColorCumple) << j;
  // Fixed ends: the lower end's missing top bars fail, in red, and count:
  // only the bottom bars near the compressed face pull, 0.4217 / 1.88 =
  // 0.22.
  f("OptRampaApoIzq", 2).UsuarioPulsa();
  f("OptRampaApoDer", 2).UsuarioPulsa();
  rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(LeeColor(f("UCNumDiamRampa", 2).Prop("ColorFondo")), kColorNoCumple);
  EXPECT_EQ(LeeColor(f("UCNumDiamRampa", 0).Prop("ColorFondo")), kColorCumple);
  EXPECT_EQ(f("TxtRes1", 0).Text(), "0,22");
  // Nor does that end shear with bars it lacks: none in tension there, Vcu
  // = 0 (the start's 5 o 10 would lend it 11.5966 / 2.82 = 4.11).
  EXPECT_EQ(f("TxtRes1", 1).Text(), "0,00");
  // The overwrite question, then the warnings box with Msg(24) and Msg(25).
  ASSERT_EQ(rec->Cuenta(Tipo::Avisos), 1);
  EXPECT_EQ(rec->registros().back().tipo, Tipo::Avisos);
  EXPECT_EQ(rec->registros().back().avisos, (std::vector<std::string>{"#24", "#25"}));
}

// The level ramp of HandWorkedRampColoursAndResults at the normal control
// level: EHE-98 takes that level's factors 1.50/1.60, EHE-08 the intense
// 1.35/1.50, and EHE-98's size factor xi = 1 + sqrt(0.2/d) runs past the
// 2 EHE-08 caps it at below d = 0.20 m. The bearings' shear qL/2, L 4.00,
// G = 2.5 h + 0.10 and Q 0.40 t/m2, against a slab without stirrups:
// Vcu = 100 x 0.12 xi (100 rho fck)^(1/3) b d (0.18/1.5 under EHE-08, no
// less than 100 x 0.075/1.5 xi^1.5 fck^0.5 b d) from the 5 bottom bars,
// their axis the cover 0.030 and their radius (no less than 0.006) deep:
//   h 0.14, 5 o 20 (As 1.570796e-3): d 0.14 - 0.030 - 0.010 = 0.100, G
//     0.45: Vd 2 (1.35 x 0.45 + 1.5 x 0.40) = 2.415 t (EHE-08), 2 (1.50 x
//     0.45 + 1.60 x 0.40) = 2.630 t (EHE-98); rho 0.0157080, (1.57080 x
//     25)^(1/3) = 3.39902; xi 2: Vcu = 12 x 2 x 3.39902 x 0.100 = 8.15764
//     t (the least, 100 x 0.05 x 2.828427 x 5 x 0.100 = 7.07107 t, stays
//     below), 8.15764/2.415 = 3.38; xi 1 + sqrt(0.2/0.100) = 2.41421:
//     9.84714 t (20.7 % more, past the factors' 2.630/2.415 = 1.089),
//     9.84714/2.630 = 3.74, EHE-98 the safer.
//   h 0.24, 5 o 12 (As 5.6549e-4): d 0.204, G 0.70: Vd 3.090 and 3.380 t;
//     rho 0.0027720, (0.27720 x 25)^(1/3) = 1.90653; xi 1.99015 under
//     both: Vcu = 12 x 1.99015 x 1.90653 x 0.204 = 9.28847 t; EHE-08's
//     least 100 x 0.05 x 1.99015^1.5 x 5 x 0.204 = 14.3187 t governs:
//     14.3187/3.090 = 4.63 against 9.28847/3.380 = 2.75.
// So the control level's clause orders EHE-98 below EHE-08 at the second
// alone; at the first it frees the shear and orders nothing.
TEST_F(FrmEscHormTest, ThinRampShearReadsSaferUnderEhe98) {
  struct Caso {
    const char* canto;
    const char* diametro;
    const char* ehe08;
    const char* ehe98;
    bool ordena;
  };
  const Caso casos[] = {{"0,14", "20", "3,38", "3,74", false}, {"0,24", "12", "4,63", "2,75", true}};
  for (const Caso& c : casos)
    for (int ehe : {2008, 1998}) {
      SCOPED_TRACE(std::string(c.canto) + " EHE " + std::to_string(ehe));
      prueba::Restaura<std::int16_t> edicion(EHE, static_cast<std::int16_t>(ehe));
      Vacia();
      auto w = Abre();
      Formulario& f = *w;
      RampaDeMano(f);
      f("TxtCanto", 0).UsuarioEscribe(c.canto);
      f("UCNumDiamRampa", 1).FijaProp("Diametro", c.diametro);
      f["cmbControl"].FijaListIndex(2);
      ASSERT_TRUE(w->Calcula());
      EXPECT_EQ(f("TxtRes1", 1).Text(), ehe == 2008 ? c.ehe08 : c.ehe98);
      Autocomprobacion a;
      static_cast<const VentanaElemento&>(*w).DeclaraAutocomprobacion(a);
      int clausulas = 0;
      for (const auto& x : a.EdicionesDistintas()) {
        if (x.clausula != Autocomprobacion::kControlEHE) continue;
        ++clausulas;
        EXPECT_EQ(x.coeficientes, std::vector<std::string>{"TxtRes1(1)"});
        EXPECT_EQ(x.cuando(f), x.no_mayor_en_98.empty() ? !c.ordena : c.ordena) << x.condicion;
      }
      EXPECT_EQ(clausulas, 2);
    }
}

TEST_F(FrmEscHormTest, LoadsInEachUnitSystem) {
  // 100 and 400 kg/m2 in a technical work, 1 and 4 kN/m2 in SI: 0.1 and
  // 0.4 t/m2 either way.
  for (int unidades : {1, 0}) {
    SCOPED_TRACE(unidades);
    prueba::Restaura<DatosGenerales> datos(Datos, DatosPorDefecto(static_cast<std::int16_t>(unidades)));
    Vacia();
    auto w = Abre();
    Formulario& f = *w;
    EXPECT_EQ(f["Label10"].Caption(), unidades == 1 ? "kg/m2" : "kN/m2");
    EXPECT_EQ(f["txtSolado"].Text(), unidades == 1 ? "100" : "1,00");
    ASSERT_TRUE(w->Calcula());
    const EntradaEscalera& e = w->UltimaEntrada()->escalera;
    EXPECT_NEAR(e.carga_perm, 0.1, 1e-12);
    EXPECT_NEAR(e.carga_var, 0.4, 1e-12);
  }
}

TEST_F(FrmEscHormTest, NoToTheQuestionLeavesEverything) {
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_TRUE(w->Calcula());
  const std::vector<std::string> antes = Ficheros();
  const std::string listado = LeeArchivo(dir / "Escalera Hormigón 01.lHZ");
  f("TxCotaH2", 1).UsuarioEscribe("3");
  rec->Limpia();
  rec->Responde(Boton::No);
  EXPECT_FALSE(w->Calcula());
  EXPECT_EQ(Ficheros(), antes);
  EXPECT_EQ(LeeArchivo(dir / "Escalera Hormigón 01.lHZ"), listado);
  EXPECT_EQ(f["List1"].ListCount(), 1);
}

TEST_F(FrmEscHormTest, ReloadKeepsLayoutBoxesAndPictures) {
  {
    auto w = Abre();
    Formulario& f = *w;
    f("OptLosa", 1).UsuarioPulsa();
    f("txtAncho", 2).UsuarioEscribe("2,40");
    f("OptH2der", 2).UsuarioPulsa();
    f("OptH2izqI", 0).UsuarioPulsa();
    f("TxCotaH2", 0).UsuarioEscribe("0");
    ASSERT_TRUE(w->Calcula());
    w->Cierra();
  }
  auto w = Abre();
  Formulario& f = *w;
  f("OptLosa", 2).UsuarioPulsa();  // another layout before picking
  ASSERT_EQ(f["List1"].ListCount(), 1);
  rec->Limpia();
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(rec->registros().size(), 0u);
  EXPECT_EQ(w->Tipo(), 2);
  EXPECT_TRUE(f["PictH2"].Visible());
  EXPECT_FALSE(f["PictRampa"].Visible());
  EXPECT_EQ(f("txtAncho", 2).Text(), "2,40");
  EXPECT_EQ(f("TxCotaH2", 0).Text(), "0");
  EXPECT_TRUE(f("UCNumDiamH2", 10).Visible());
  EXPECT_TRUE(f("ImgH2ApoIzqI", 0).Visible());
  EXPECT_FALSE(f("ImgH2ApoIzqI", 1).Visible());
  EXPECT_FALSE(f["RichTextBox1"].Text().empty());
}

// A file that sets no layout loads as the window opens: two flights.
TEST_F(FrmEscHormTest, FileWithoutLayoutLoadsTwoFlights) {
  {
    auto w = Abre();
    (*w)("OptLosa", 0).UsuarioPulsa();
    ASSERT_TRUE(w->Calcula());
    w->Cierra();
  }
  const std::string ruta = dir / "Escalera Hormigón 01.~HZ";
  std::string t = LeeArchivo(ruta);
  std::string limpio;
  size_t i = 0;
  while (i < t.size()) {
    size_t fin = t.find("\r\n", i);
    fin = fin == std::string::npos ? t.size() : fin + 2;
    const std::string linea = t.substr(i, fin - i);
    if (linea.rfind("OptLosa", 0) != 0) limpio += linea;
    i = fin;
  }
  ASSERT_NE(limpio, t);
  EscribeArchivoAtomico(ruta, limpio);
  auto w = Abre();
  Formulario& f = *w;
  f("OptLosa", 0).UsuarioPulsa();
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(w->Tipo(), 2);
  EXPECT_TRUE(f["PictH2"].Visible());
  EXPECT_EQ(f("OptLosa", 1).Value(), 1);
}

// Any text in any number box gives finite results or a refusal, never a
// run-time error.
TEST_F(FrmEscHormTest, EveryNumberBoxGivesFiniteResultsOrARefusal) {
  auto w = Abre();
  Formulario& f = *w;
  std::vector<Control*> cajas;
  for (const auto& c : f.Controles())
    if (c->RangoAdmitido()) cajas.push_back(c.get());
  for (int tipo : {1, 2, 3, 4})
    for (Control* c : cajas)
      for (const char* v : {"-1e300", "1e300", "-0,001", "0", "abc", "1e-300", "999"}) {
        SCOPED_TRACE(std::to_string(tipo) + " " + c->NombreCompleto() + " = " + v);
        f("OptLosa", tipo - 1).UsuarioPulsa();
        const std::string antes = c->Text();
        c->UsuarioEscribe(v);
        rec->Limpia();
        if (w->Calcula()) {
          const ResultadoEscalera& r = *w->UltimoResultado();
          EXPECT_TRUE(std::isfinite(r.CoefMinFlector));
          EXPECT_TRUE(std::isfinite(r.CoefMinCortante));
        } else {
          EXPECT_GE(rec->Cuenta(Tipo::MsgBox), 1);
        }
        c->UsuarioEscribe(antes);
      }
}

TEST_F(FrmEscHormTest, RegisteredWithItsHelpTopic) {
  const DescriptorElemento* d = BuscaElemento(ElementosHormigon(), "ESCH");
  ASSERT_NE(d, nullptr);
  auto w = d->modelo();
  EXPECT_EQ(w->Nombre(), "frmEscHorm");
  w->Abre();
  std::string tema;
  auto previa = InstalaAyuda([&tema](const std::string& t) { tema = t; });
  (*w)["UCBhelp"].UsuarioPulsa();
  InstalaAyuda(previa);
  EXPECT_EQ(tema, "ESCH");
  EXPECT_EQ((*w)["txtTitulo"].Text(), "Escalera Hormigón 01");
  EXPECT_EQ(w->Caption(), "Escaleras y Rampas de Hormigón");
}

// The headless run recomputes a saved stair into the very same listing.
TEST_F(FrmEscHormTest, HeadlessRunRecomputesASavedStair) {
  const std::string titulo = "E-2 colgada";
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].FijaText(titulo);
    f("OptH2der", 2).UsuarioPulsa();
    f("UCNumDiamH2", 10).FijaProp("Diametro", "6");
    ASSERT_TRUE(w->Calcula());
    w->Cierra();
  }
  const std::string ruta = dir / (titulo + ".lHZ");
  const std::string original = LeeArchivo(ruta);
  ASSERT_FALSE(original.empty());
  fs::remove(ruta);
  EjecucionElemento r = EjecutaElemento(ElementosHormigon(), dir.ruta(), titulo);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(r.listado), original);
  for (const std::string& n : Ficheros()) EXPECT_EQ(n.rfind("Prueba", 0), std::string::npos) << n;
}

}  // namespace
}  // namespace zv
