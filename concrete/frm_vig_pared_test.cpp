#include "concrete/frm_vig_pared.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "concrete/elementos_hormigon.h"
#include "controls/pickers.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "tests/support/caja_no_leida.h"
#include "tests/support/obra_prueba.h"
#include "tests/support/textos_pack.h"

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
  // A negative size: the first such box, by its caption.
  const auto negativo = [](const std::string& rotulo) {
    return Msg(1870) + rotulo + "\r" + Msg(1995);
  };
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
      // Ticked over a neighbour of no span: refused naming its box; 3.50
      // computes.
      {"left continuity over 0", [](Formulario& f) {
         f["ChVigIzq"].UsuarioPulsa();
         f("TxCota", 0).UsuarioEscribe("0");
       }, Msg(1825) + "\r" + Msg(1851) + "Luz viga contigua izquierda"},
      {"right continuity over 0", [](Formulario& f) {
         f["ChVigDer"].UsuarioPulsa();
         f("TxCota", 4).UsuarioEscribe("0");
       }, Msg(1825) + "\r" + Msg(1851) + "Luz viga contigua derecha"},
      {"left continuity over 3.50", [](Formulario& f) {
         f["ChVigIzq"].UsuarioPulsa();
         f("TxCota", 0).UsuarioEscribe("3.50");
       }, ""},
      {"segment 1 of -0.01", [](Formulario& f) {
         f["ChkPuntual"].UsuarioPulsa();
         f("TxCota", 2).UsuarioEscribe("-0.01");
       }, negativo("Tramo de carga 1")},
      {"right neighbour of -0.01", [](Formulario& f) { f("TxCota", 4).UsuarioEscribe("-0.01"); },
       negativo("Luz viga contigua derecha")},
      {"width of -0.01", [](Formulario& f) { f("TextDviga", 0).UsuarioEscribe("-0.01"); },
       negativo("Ancho de la viga")},
      {"right column of -0.01", [](Formulario& f) { f("txtPil", 1).UsuarioEscribe("-0.01"); },
       negativo("Canto pilar derecho")},
      // A mesh spacing of 0 or below would divide the bars per metre by it:
      // refused as one that must be greater than zero, the picker named.
      {"mesh spacing of 0", [](Formulario& f) { f["UCMallazo1"].FijaProp("Separacion", "0"); },
       Msg(1569) + "Armado reparto por cara (UCMallazo1)\r" + Msg(1995)},
      {"mesh spacing of -1", [](Formulario& f) { f["UCMallazo2"].FijaProp("Separacion", "-1"); },
       Msg(1569) + "Armado reparto por cara (UCMallazo2)\r" + Msg(1995)},
      // A bearing of no depth: the check's refusal names the box.
      {"left column of 0", [](Formulario& f) { f("txtPil", 0).UsuarioEscribe("0"); },
       Msg(1900) + "Canto pilar izquierdo"},
      // Columns of 300 and 400 cm on 3.50: 3.50 - (3.00 + 4.00)/2 = 0, no
      // clear span; the wider right column is named.
      {"columns over the span", [](Formulario& f) {
         f("txtPil", 0).UsuarioEscribe("300");
         f("txtPil", 1).UsuarioEscribe("400");
       }, Msg(1901) + "Canto pilar derecho"},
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

// The refusals that a box's name follows end as the pack's other such texts
// do, so the name does not run into the sentence.
TEST(FrmVigParedTextos, RefusalsFollowedByABoxEndWithCasilla) {
  const std::vector<std::string> lineas = prueba::LineasPackEspanol();
  const std::string fin = " Casilla: ";
  for (int n : {1900, 1901}) {
    ASSERT_GE(lineas.size(), static_cast<std::size_t>(n));
    const std::string& t = lineas[static_cast<std::size_t>(n - 1)];
    ASSERT_GT(t.size(), fin.size()) << n;
    EXPECT_EQ(t.substr(t.size() - fin.size()), fin) << n;
  }
}

// q1 = q2 = 60 t/m on HA-25 (fcd = 2500 / 1.5 = 1666.7 t/m2, 0.7 fcd = 1166.7):
// p >= 1.35 x 1.5 + 1.35 x 60 = 83.0 t/m, so each bearing takes at least
// 83.0 x 3.50 / 2 / (0.30 x 0.30) = 1614 t/m2: both struts crush, both marks
// show and the warnings say so; a light beam afterwards clears the marks.
TEST_F(FrmVigParedTest, StrutCrushingMarksBothSupports) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmbPlanta"].UsuarioElige(1);
  f("TxtQ", 1).UsuarioEscribe("60");
  f("TxtQ", 1).Dispara(Evento::LostFocus);
  rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_TRUE(f("lblRes1", 3).Visible());
  EXPECT_TRUE(f("lblRes1", 4).Visible());
  std::vector<std::string> avisos;
  for (const auto& r : rec->registros())
    if (r.tipo == Tipo::Avisos) avisos = r.avisos;
  EXPECT_NE(std::find(avisos.begin(), avisos.end(), Msg(845)), avisos.end());
  EXPECT_NE(std::find(avisos.begin(), avisos.end(), Msg(846)), avisos.end());
  EXPECT_NE(std::find(avisos.begin(), avisos.end(), Msg(674)), avisos.end());
  f("TxtQ", 1).UsuarioEscribe("2.1");
  f("TxtQ", 1).Dispara(Evento::LostFocus);
  ASSERT_TRUE(w->Calcula());
  EXPECT_FALSE(f("lblRes1", 3).Visible());
  EXPECT_FALSE(f("lblRes1", 4).Visible());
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

// The neighbour spans count whenever continuity is ticked: their boxes
// show, editable, in every continuity state.
TEST_F(FrmVigParedTest, NeighbourSpansShowInEveryContinuityState) {
  auto w = Abre();
  Formulario& f = *w;
  for (int izq : {0, 1, 0})
    for (int der : {0, 1, 0}) {
      SCOPED_TRACE(std::to_string(izq) + "/" + std::to_string(der));
      f["ChVigIzq"].FijaValue(izq);
      f["ChVigDer"].FijaValue(der);
      for (int i : {0, 4}) {
        EXPECT_TRUE(f("TxCota", i).Visible()) << i;
        EXPECT_TRUE(f("TxCota", i).Enabled()) << i;
        EXPECT_FALSE(f("TxCota", i).Locked()) << i;
      }
    }
}

// The deep beam's own sketch rules: columns of 15 cm at least on leaving
// their box, no support symbol for a column of 0, the outline redrawn when
// a size box is left (not while typing), and a length the check itself
// rewrites does not run the neighbour rule: 3.6 in the first stretch on a
// span of 3.50 makes the span 3.6 and leaves the left neighbour at 4.00.
TEST_F(FrmVigParedTest, DeepBeamSketchRules) {
  auto w = Abre();
  Formulario& f = *w;
  struct Pilar {
    int i;
    const char *tecleado, *queda;
  };
  for (const Pilar& p : {Pilar{0, "10", "15"}, Pilar{1, "14,9", "15"}, Pilar{0, "20", "20"}}) {
    f("txtPil", p.i).UsuarioEscribe(p.tecleado);
    f("txtPil", p.i).Dispara(Evento::LostFocus);
    EXPECT_EQ(f("txtPil", p.i).Text(), p.queda) << p.i << " " << p.tecleado;
  }
  f("txtPil", 0).UsuarioEscribe("0");
  EXPECT_FALSE(f("ImgApo", 0).Visible());
  EXPECT_FALSE(f("ShApo", 0).Visible());

  // Width 30 on 200: the outline is 30/200 of its height wide; 100 on 200
  // half of it, once the box is left.
  const int ancho = f["Shape2"].Width();
  f("TextDviga", 0).UsuarioEscribe("100");
  EXPECT_EQ(f["Shape2"].Width(), ancho);
  f("TextDviga", 0).Dispara(Evento::LostFocus);
  EXPECT_NEAR(f["Shape2"].Width(), ancho * 100.0 / 30.0, 2);

  f["ChkPuntual"].UsuarioPulsa();
  f("TxCota", 2).UsuarioEscribe("3.6");
  EXPECT_EQ(f("TxCota", 1).Text(), "3.6");
  EXPECT_EQ(f("TxCota", 0).Text(), "4,00");
}

// Zeros, extremes and negatives (upward loads) in every numeric box of the
// beam, with and without the point load: a refusal or finite coefficients,
// never the error window.
TEST_F(FrmVigParedTest, ZerosAndExtremesGiveARefusalOrFiniteResults) {
  const std::pair<const char*, int> cajas[] = {
      {"TxCota", 0},    {"TxCota", 1},    {"TxCota", 2}, {"TxCota", 4}, {"TextDviga", 0},
      {"TextDviga", 1}, {"txtPil", 0},    {"txtPil", 1}, {"TxtQ", 0},   {"TxtQ", 1},
      {"TxtQ", 2},      {"txtDat2", -1}};
  int n = 0;
  for (const auto& [nombre, i] : cajas)
    for (const char* v : {"0", "0.001", "99", "1e9", "abc", "-5"})
      for (bool puntual : {false, true}) {
        SCOPED_TRACE(std::string(nombre) + "(" + std::to_string(i) + ") = " + v);
        auto w = Abre();
        Formulario& f = *w;
        f["CmbPlanta"].UsuarioElige(1);
        f["txtTitulo"].FijaText("VP barrido " + std::to_string(++n));
        if (puntual) f["ChkPuntual"].UsuarioPulsa();
        f(nombre, i).UsuarioEscribe(v);
        if (w->Calcula())
          for (const char* r : {"TxtRes1", "TxtRes2", "TxtRes3"}) {
            const std::string t = f[r].Text();
            EXPECT_FALSE(t.empty()) << r;
            EXPECT_EQ(t.find_first_not_of("0123456789,-"), std::string::npos) << r << " " << t;
          }
        w->Cierra();
      }
}

// A box the options leave out (the point load and its position without
// the point load, the sketch's stretches, cantilevers, slab spans and upper
// columns a deep beam never has, a neighbour span without continuity) is no
// input: whatever a file or an earlier option left there, never a refusal,
// never a result.
TEST_F(FrmVigParedTest, EveryBoxTheOptionsLeaveOutIsNeverRefusedNorRead) {
  for (bool puntual : {false, true})
    for (bool continua : {false, true}) {
      SCOPED_TRACE(testing::Message() << "point load " << puntual << ", continuity " << continua);
      prueba::CajasNoLeidasNoCambianNada<FrmVigParedAbierta>(
          [this] { return Abre(); },
          [&](FrmVigParedAbierta& f) {
            f["CmbPlanta"].UsuarioElige(1);
            f["txtTitulo"].FijaText("VP oculta");
            if (puntual) f["ChkPuntual"].UsuarioPulsa();
            if (continua) f["ChVigIzq"].UsuarioPulsa();
          },
          *rec);
    }
}

// A loaded beam is the saved beam: loading redraws the sketch without
// setting q2 to q1. With no point load the one stretch carries q1: the
// hidden q2 box is no input, and the check takes 2.1 whatever it holds.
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
  EXPECT_DOUBLE_EQ(Viga(*w, d).q2, 2.1);
}

// A file whose load pattern is not one of the two: the loader's warning,
// and the pattern of the point-load box, which Calculate then uses.
TEST_F(FrmVigParedTest, AFileWithAThirdPatternKeepsThePointLoadBoxPattern) {
  const std::string titulo = "VP tres tramos";
  {
    auto w = Abre();
    Formulario& f = *w;
    f["CmbPlanta"].UsuarioElige(1);
    f["txtTitulo"].FijaText(titulo);
    f["ChkPuntual"].UsuarioPulsa();
    ASSERT_TRUE(w->Calcula());
    w->Cierra();
  }
  const std::string ruta = dir / (titulo + ".~HY");
  std::string datos = LeeArchivo(ruta);
  const std::string antes = "CmTramos [ComboBox]\t.ListIndex\t1";
  const size_t i = datos.find(antes);
  ASSERT_NE(i, std::string::npos);
  datos.replace(i, antes.size(), "CmTramos [ComboBox]\t.ListIndex\t2");
  EscribeArchivoAtomico(ruta, datos);
  auto w = Abre();
  Formulario& f = *w;
  rec->Limpia();
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(obra.CuentaCajas(Msg(1700)), 1);
  EXPECT_EQ(f["CmTramos"].ListIndex(), 1);
  EXPECT_TRUE(f("ShQ", 2).Visible());
  DatosVentanaVigaPared d;
  EXPECT_TRUE(Viga(*w, d).puntual);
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

// The default beam checked by hand: HA-25, B 500 S, EHE-98 normal control
// (gammaG 1.5, gammaQ 1.6), floor G 0.50 / Q 0.30 t/m2, so gamma = (1.5 x 0.50
// + 1.6 x 0.30) / 0.80 = 1.5375; b 0.30, h 2.00, L 3.50, columns 0.30,
// q = 2.1 t/m, 2 bars of 16 mm, meshes of 8 mm at 20 cm.
//   p = 1.5 x 2.5 x 0.30 x 2.00 + 1.5375 x 2.1 = 2.25 + 3.22875 = 5.47875 t/m
//   z = min(0.6 L, 0.2 (L + 2 h)) = min(2.10, 1.50) = 1.50 m
//   Tvano = 0.12 p L^2 / z = 5.3692 t; sigma = p L / 2 / (b c1) = 9.5878 / 0.09 = 106.53 t/m2
//   fcd = 2500 / 1.5 = 1666.7 t/m2: bielas 0.7 x 1666.7 / 106.53 = 10.95
//   Us = 4.0212e-4 m2 x 40000 = 16.085 t (ties at fyd <= 400 N/mm2): 16.085 / 5.3692 = 2.9958,
//   shown "3" (3.00 without its zeros)
//   Um = 2.5133e-4 m2/m x 40000 = 10.053 t/m over 0.001 x 0.30 x 1666.7 = 0.5: 20.11
class FrmVigParedEhe98Test : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistraPickers();
    IniciaRtf(1);
  }
  // The default beam of the hand calculation above, on floor 1.
  std::unique_ptr<FrmVigPared> AbreVigaDeMano() {
    PproP[1] = 0.30f;
    ConcP[1] = 0.10f;
    StabP[1] = 0.10f;
    SobrP[1] = 0.30f;
    auto w = std::make_unique<FrmVigPared>();
    w->Abre();
    Formulario& f = *w;
    f["CmbPlanta"].UsuarioElige(1);
    f["CmbHorm"].UsuarioElige(4);     // HA-25
    f["CmbAcero"].UsuarioElige(2);    // B-500-S
    f["cmbControl"].UsuarioElige(2);  // Normal
    return w;
  }
  prueba::ObraDePrueba obra{{.ehe = 1998, .sep_decimal = ",", .mensajes_marcados = true}};
};

TEST_F(FrmVigParedEhe98Test, TheDefaultBeamGivesTheHandCoefficients) {
  auto w = AbreVigaDeMano();
  Formulario& f = *w;
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(f["TxtRes1"].Text(), "10,95");
  EXPECT_EQ(f["TxtRes2"].Text(), "3");
  EXPECT_EQ(f["TxtRes3"].Text(), "20,11");
  EXPECT_FALSE(f("lblRes1", 3).Visible());
  EXPECT_FALSE(f("lblRes1", 4).Visible());
}

// Continuity on the right over a neighbour of 5.50 m typed in TxCota(4):
// the tie over that support is 0.10 p L max(L, Lder) / z with z = min(0.5
// x 3.5, 0.2 x (3.5 + 1.5 x 2.0)) = 1.3 m: 0.10 x 5.47875 x 3.5 x 5.50 /
// 1.3 = 8.1128 t (the 4.00 m default would give 5.9002 t).
TEST_F(FrmVigParedEhe98Test, TheRightNeighbourSpanSetsTheTieOverItsSupport) {
  auto w = AbreVigaDeMano();
  Formulario& f = *w;
  f["ChVigDer"].UsuarioPulsa();
  f("TxCota", 4).UsuarioEscribe("5,50");
  ASSERT_TRUE(w->Calcula());
  ASSERT_TRUE(w->UltimoResultado());
  EXPECT_NEAR(w->UltimoResultado()->Tder, 8.1128, 1e-3);
}

}  // namespace
}  // namespace zv
