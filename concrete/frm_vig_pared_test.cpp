#include "concrete/frm_vig_pared.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "concrete/elementos_hormigon.h"
#include "controls/pickers.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

// The window with what it hands to the check in view.
class FrmVigParedAbierta : public FrmVigPared {
 public:
  using FrmVigPared::LeeEntrada;
};

// A work of the default building data, EHE-08, messages reading "#n".
class FrmVigParedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistraPickers();
    IniciaRtf(1);
  }
  void TearDown() override { EXPECT_EQ(rec->Cuenta(Tipo::Error), 0); }
  std::unique_ptr<FrmVigParedAbierta> Abre() {
    auto w = std::make_unique<FrmVigParedAbierta>();
    w->Abre();
    return w;
  }
  static const EntradaVigaPared& Viga(FrmVigParedAbierta& w, DatosVentanaVigaPared& d) {
    auto l = w.LeeEntrada(w);
    EXPECT_TRUE(std::holds_alternative<DatosVentanaVigaPared>(l));
    if (auto* p = std::get_if<DatosVentanaVigaPared>(&l)) d = *p;
    return d.viga;
  }

  prueba::ObraDePrueba obra{{.sep_decimal = ",", .mensajes_marcados = true}};
  prueba::CarpetaTemporal& dir = obra.dir;
  GrabadoraInstalada& rec = obra.rec;
};

// Calculate: the negative sizes first, then the deep-beam test on the
// effective span Lef = min(L, 1.15 (L - (c1 + c2)/200)), columns in cm.
TEST_F(FrmVigParedTest, NegativeSizesAndBeamsThatAreNotDeepAreRefused) {
  struct Caso {
    const char* que;
    std::function<void(Formulario&)> prepara;
    std::string mensaje;  // empty: calculated
  };
  const std::string negativo = Msg(7) + "\r" + Msg(8);
  const Caso casos[] = {
      // Defaults: L 3.50, columns 30 + 30: clear span 3.20, 1.15 x 3.20 = 3.68,
      // Lef = 3.50, 3.50 / 2.00 = 1.75 < 2.
      {"defaults", [](Formulario&) {}, ""},
      // L 5.00: 1.15 x 4.70 = 5.405, Lef = 5.00, 5.00 / 2.00 = 2.50 >= 2.
      {"span 5.00", [](Formulario& f) { f("TxCota", 1).UsuarioEscribe("5.00"); },
       Msg(780) + "2.50"},
      // With continuity the limit is 2.5, still reached.
      {"span 5.00 continuous", [](Formulario& f) {
         f("TxCota", 1).UsuarioEscribe("5.00");
         f["ChVigIzq"].UsuarioPulsa();
       }, Msg(780) + "2.50"},
      // L 4.98: Lef = 4.98 (1.15 x 4.68 = 5.382), 2.49 < 2.5.
      {"span 4.98 continuous", [](Formulario& f) {
         f("TxCota", 1).UsuarioEscribe("4.98");
         f["ChVigDer"].UsuarioPulsa();
       }, ""},
      {"segment 2 of 0", [](Formulario& f) { f("TxCota", 3).UsuarioEscribe("0"); }, ""},
      {"right neighbour of 0", [](Formulario& f) { f("TxCota", 4).UsuarioEscribe("0"); }, ""},
      {"segment 1 of -0.01", [](Formulario& f) {
         f["ChkPuntual"].UsuarioPulsa();
         f("TxCota", 2).UsuarioEscribe("-0.01");
       }, negativo},
      {"right neighbour of -0.01", [](Formulario& f) { f("TxCota", 4).UsuarioEscribe("-0.01"); },
       negativo},
      {"width of -0.01", [](Formulario& f) { f("TextDviga", 0).UsuarioEscribe("-0.01"); },
       negativo},
      {"right column of -0.01", [](Formulario& f) { f("txtPil", 1).UsuarioEscribe("-0.01"); },
       negativo},
  };
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    auto w = Abre();
    Formulario& f = *w;
    f["CmbPlanta"].UsuarioElige(1);
    f["txtTitulo"].FijaText("VP" + std::to_string(++n));
    c.prepara(f);
    rec->Limpia();
    const bool calculado = w->Calcula();
    EXPECT_EQ(calculado, c.mensaje.empty());
    if (c.mensaje.empty()) {
      EXPECT_FALSE(f["TxtRes1"].Text().empty());
      EXPECT_TRUE(fs::exists(dir / (f["txtTitulo"].Text() + ".lHY")));
    } else {
      ASSERT_FALSE(rec->registros().empty());
      EXPECT_EQ(rec->registros()[0].texto, c.mensaje);
      EXPECT_FALSE(fs::exists(dir / (f["txtTitulo"].Text() + ".lHY")));
    }
    w->Cierra();
  }
}

TEST_F(FrmVigParedTest, ContinuityFloorAndPointLoadBoxes) {
  auto w = Abre();
  Formulario& f = *w;
  // A left picker full of bars counts nothing without continuity.
  f["UCArVigIzq"].FijaProp("NumBarras", "4");
  f["UCArVigIzq"].FijaProp("Diametro", "25");
  f["CmbPlanta"].UsuarioElige(1);
  DatosVentanaVigaPared d;
  EXPECT_EQ(Viga(*w, d).area_izq, 0);
  EXPECT_FALSE(f["UCArVigIzq"].Visible());
  EXPECT_TRUE(f["ShVigIzq"].Visible());
  f["ChVigIzq"].UsuarioPulsa();
  EXPECT_TRUE(f["UCArVigIzq"].Visible());
  EXPECT_FALSE(f["ShVigIzq"].Visible());
  EXPECT_TRUE(f("LnT2dizq", 6).Visible());
  // 4 bars of 25 mm: 4 x pi x 0.0125^2 = 1.9635e-3 m2.
  EXPECT_NEAR(Viga(*w, d).area_izq, 1.9635e-3, 1e-7);
  f["ChVigIzq"].UsuarioPulsa();  // ticked -> unticked, no grey state
  EXPECT_EQ(f["ChVigIzq"].Value(), 0);

  // The roof: no columns above; a floor: both.
  f["CmbPlanta"].UsuarioElige(0);
  for (const char* n : {"ChPilIzq", "ChPilDer"}) {
    EXPECT_FALSE(f[n].Visible()) << n;
    EXPECT_EQ(f[n].Value(), 0) << n;
  }
  f["CmbPlanta"].UsuarioElige(2);
  for (const char* n : {"ChPilIzq", "ChPilDer"}) {
    EXPECT_TRUE(f[n].Visible()) << n;
    EXPECT_EQ(f[n].Value(), 1) << n;
  }

  EXPECT_EQ(f["CmTramos"].ListIndex(), 0);
  EXPECT_EQ(Viga(*w, d).P, 0);
  f["ChkPuntual"].UsuarioPulsa();
  EXPECT_EQ(f["CmTramos"].ListIndex(), 1);
  EXPECT_TRUE(Viga(*w, d).puntual);
  EXPECT_EQ(d.viga.P, 1);  // TxtQ(0), t
  EXPECT_FLOAT_EQ(d.viga.x, 2.0f);
  f["ChkPuntual"].UsuarioPulsa();
  EXPECT_EQ(f["CmTramos"].ListIndex(), 0);
}

TEST_F(FrmVigParedTest, SketchFollowsTheLoadsLengthsAndSection) {
  auto w = Abre();
  Formulario& f = *w;
  // q2 follows q1 as typed, comma included.
  f("TxtQ", 1).UsuarioEscribe("2,5");
  f("TxtQ", 1).Dispara(Evento::LostFocus);
  EXPECT_EQ(f("TxtQ", 2).Text(), "2,5");
  // Blocks of q 2 / 4 / 1: the largest fills ShMaster, the others in proportion.
  f("TxtQ", 1).UsuarioEscribe("2");
  f("TxtQ", 1).Dispara(Evento::LostFocus);
  f("TxtQ", 2).UsuarioEscribe("4");
  f("TxtQ", 2).Dispara(Evento::LostFocus);
  f("TxtQ", 3).UsuarioEscribe("1");
  f("TxtQ", 3).Dispara(Evento::LostFocus);
  const int alto = f["ShMaster"].Height();
  EXPECT_NEAR(f("ShQ", 1).Height(), alto / 2.0, 1);
  EXPECT_NEAR(f("ShQ", 2).Height(), alto, 1);
  EXPECT_NEAR(f("ShQ", 3).Height(), alto / 4.0, 1);

  // Two segments of 2.00 and 1.00 on 3.50: L3 = 0.12 x (0.15 x 3.50 + 3.00)
  // = 0.423, T = 3.423, the boundary at 2 / 3.423 of the outline.
  f["ChkPuntual"].UsuarioPulsa();
  const Control& m = f["ShMaster"];
  EXPECT_NEAR(f("ShQ", 2).Left(), m.Left() + m.Width() * 2 / 3.423, 1.5);
  EXPECT_NEAR(f("ShQ", 2).Left() + f("ShQ", 2).Width(), m.Left() + m.Width(), 1.5);

  // A width under 15 cm is raised on leaving its box.
  f("TextDviga", 0).UsuarioEscribe("12");
  f("TextDviga", 0).Dispara(Evento::LostFocus);
  EXPECT_EQ(f("TextDviga", 0).Text(), "15");

  // The span and the left neighbour: the longer neighbour drags the span,
  // a shorter span the neighbour; the right neighbour may stay longer.
  f("TxCota", 0).UsuarioEscribe("4.5");
  EXPECT_EQ(f("TxCota", 1).Text(), "4.5");
  f("TxCota", 1).UsuarioEscribe("3");
  EXPECT_EQ(f("TxCota", 0).Text(), "3");
  EXPECT_EQ(f("TxCota", 4).Text(), "4,00");  // as loaded, in the user's separator
  // A hidden segment box holds no length.
  EXPECT_EQ(f("TxCota", 3).Text(), "0");
}

// A loaded beam is the saved beam: loading redraws the sketch without
// setting q2 to q1.
TEST_F(FrmVigParedTest, ALoadedBeamKeepsItsSecondLoad) {
  {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbPlanta"].UsuarioElige(1);
    f["txtTitulo"].FijaText("VP q2");
    f("TxtQ", 1).UsuarioEscribe("2.1");
    f("TxtQ", 1).Dispara(Evento::LostFocus);
    f("TxtQ", 2).UsuarioEscribe("3.0");
    ASSERT_TRUE(w->Calcula());
    w->Cierra();
  }
  auto w = Abre();
  Formulario& f = *w;
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(f("TxtQ", 2).Text(), "3.0");
  DatosVentanaVigaPared d;
  EXPECT_DOUBLE_EQ(Viga(*w, d).q2, 3.0);
}

// The headless run recomputes a saved deep beam into the very same listing.
TEST_F(FrmVigParedTest, HeadlessRunRecomputesASavedDeepBeam) {
  const std::string titulo = "VP pilar 3";
  {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbPlanta"].UsuarioElige(1);
    f["txtTitulo"].FijaText(titulo);
    f["ChkPuntual"].UsuarioPulsa();
    f["ChVigDer"].UsuarioPulsa();
    f["Check1"].UsuarioPulsa();
    ASSERT_TRUE(w->Calcula());
    w->Cierra();
  }
  const std::string ruta = dir / (titulo + ".lHY");
  const std::string original = LeeArchivo(ruta);
  ASSERT_FALSE(original.empty());
  fs::remove(ruta);
  EjecucionElemento r = EjecutaElemento(ElementosHormigon(), dir.ruta(), titulo);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(LeeArchivo(r.listado), original);
}

}  // namespace
}  // namespace zv
