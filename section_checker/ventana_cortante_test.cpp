// The shear/torsion/interface frame on a window with no check of its own:
// the angle box, the inclined bars and the stirrups of the sketch, the
// cross-section's width rule, the layer switches.
#include "section_checker/ventana_cortante.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>

#include "controls/picker_barras.h"
#include "controls/pickers.h"
#include "section_checker/entorno_talmor_prueba.h"

namespace zv {
namespace {

struct EntradaMarcoPrueba {};
struct ResultadoMarcoPrueba {};

VariantesCortante VariantesMarcoPrueba() {
  VariantesCortante v;
  v.seccion.caption = "Cálculo de secciones a cortante";
  v.seccion.titulo = "Sección Corte 01";
  v.seccion.seccion_t = false;
  return v;
}

class VentanaMarcoPrueba : public VentanaCortante<EntradaMarcoPrueba, ResultadoMarcoPrueba> {
 public:
  VentanaMarcoPrueba() : VentanaCortante("frmSeccCort", "SCOR", VariantesMarcoPrueba()) {}

 protected:
  void DeclaraCheck(Formulario& f) override {
    Marco().DeclaraCortantes(f, kSeccLeftPropios, kSeccTopPropios);
  }
  Lectura LeeEntrada(Formulario&) override { return EntradaMarcoPrueba{}; }
  Calculado CalculaElemento(const EntradaMarcoPrueba&) override { return ResultadoMarcoPrueba{}; }
  void EscribeResultado(Formulario&, const EntradaMarcoPrueba&, const ResultadoMarcoPrueba&) override {}
  bool EscribeListado(Formulario&, const std::string&, const EntradaMarcoPrueba&,
                      const ResultadoMarcoPrueba&) override {
    return true;
  }
};

class VentanaCortanteTest : public prueba::EntornoTalmor {
 protected:
  VentanaCortanteTest() {
    RegistraPickers();
    w_.Abre();
  }
  int Visibles(const char* nombre, int n) {
    int k = 0;
    for (int i = 0; i < n; ++i) k += w_(nombre, i).Visible() ? 1 : 0;
    return k;
  }
  VentanaMarcoPrueba w_;
};

TEST(AnguloBarrasTest, WholeDegreesHalvesToEvenWithinLimits) {
  struct Caso {
    const char* texto;
    int maximo;
    int grados;
  } casos[] = {
      {"", 80, 30},     {"abc", 80, 30},  {"100", 80, 80},   {"100", 90, 90},
      {"45,6", 80, 46}, {"44.5", 80, 44}, {"45.5", 80, 46},  {"-20", 80, 30},
      {"1e999", 80, 80}, {"-1e999", 80, 30}, {"60", 80, 60},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(AnguloBarras(c.texto, c.maximo), c.grados);
  }
  EXPECT_EQ(TextoAnguloBarras(45), " 45");
}

TEST_F(VentanaCortanteTest, AngleBoxKeepsWholeDegreesAndSwallowsFileNameCharacters) {
  Formulario& f = w_;
  f["chkBarrasIncl"].UsuarioPulsa();
  Control& a = f["txtAngBarr"];
  a.UsuarioEscribe("45,6");
  a.Dispara(Evento::LostFocus);
  EXPECT_EQ(a.Text(), " 46");
  a.UsuarioEscribe("");
  a.Dispara(Evento::LostFocus);
  EXPECT_EQ(a.Text(), " 30");
  // The nine characters a file name cannot hold never reach the box.
  a.UsuarioEscribe("");
  a.UsuarioTeclea("7/*?0");
  EXPECT_EQ(a.Text(), "70");
  // Enter leaves the angle as losing the focus does.
  a.UsuarioEscribe("100");
  EXPECT_EQ(a.UsuarioKeyPress(13), 0);
  EXPECT_EQ(a.Text(), " 80");
}

TEST_F(VentanaCortanteTest, WidthStaysAndTheHiddenFlangeWidens) {
  Formulario& f = w_;
  f("txtCota", 0).UsuarioEscribe("80");
  EXPECT_EQ(f("txtCota", 0).Text(), "80");
  EXPECT_EQ(f("txtCota", 1).Text(), "85");
  // 100·80/85 = 94 % is held at 90 %: 26·90 twips wide.
  EXPECT_EQ(f["Shape4"].Width(), 2340);
  EXPECT_FALSE(f["Shape1"].Visible());
}

TEST_F(VentanaCortanteTest, StirrupSetsDrawTheirInnerLegsAndSpacingTheLines) {
  Formulario& f = w_;
  Control& p = f("UCArCer", 0);
  // The user's choices in the picker (code that sets its properties raises nothing).
  for (auto [eleccion, patas] : {std::pair{0, 0}, {1, 2}, {2, 4}, {3, 6}}) {
    ActuaPicker<UCNumDiamSep>(p, [i = eleccion](UCNumDiamSep& x) { x.EligeNum(i); });
    EXPECT_EQ(Visibles("LnCerco", 6), patas) << eleccion + 1 << " sets";
  }
  const Control& viga = f["Shape3"];
  const int L = viga.Left(), W = viga.Width();
  // Depth 50: m = 1.3·50/15 = 4.33 → 4 lines, the last on the right edge;
  // 1.3·50/100 = 0.65 → the least, 2; 1.3·50/5 = 13 → drawn as 9.
  for (auto [sep, lineas] : {std::pair{"15", 4}, {"100", 2}, {"5", 9}}) {
    ActuaPicker<UCNumDiamSep>(p, [s = sep](UCNumDiamSep& x) { x.FijaSeparacion(s); });
    EXPECT_EQ(Visibles("LnCer", 9), lineas) << sep;
    EXPECT_EQ(f("LnCer", lineas - 1).Left(), L + lineas * W / lineas) << sep;
  }
  // A spacing of 0 keeps the last drawing.
  ActuaPicker<UCNumDiamSep>(p, [](UCNumDiamSep& x) { x.FijaSeparacion("0"); });
  EXPECT_EQ(Visibles("LnCer", 9), 9);
}

TEST_F(VentanaCortanteTest, InclinedBarsShowTogetherAndRiseAtTheirAngle) {
  Formulario& f = w_;
  const char* bloque[] = {"txtAngBarr", "Label14", "lblAngulo"};
  for (const char* n : bloque) EXPECT_FALSE(f[n].Visible()) << n;
  EXPECT_EQ(Visibles("LinBarIn", 5), 0);

  f["chkBarrasIncl"].UsuarioPulsa();
  for (const char* n : bloque) EXPECT_TRUE(f[n].Visible()) << n;
  EXPECT_TRUE(f("lblCerc1", 10).Visible());
  EXPECT_TRUE(f("UCArCer", 1).Visible());
  // 1 Ø 16 at 50 cm on a depth of 50: m = 1.3·50/50 = 1.3 → 2; bars from
  // L, L + W/2 and L + W, each rising over the stirrups' height H at 45°:
  // X2 − X1 = H/tan 45° = H.
  const Control& viga = f["Shape3"];
  const int L = viga.Left(), W = viga.Width();
  const int H = std::abs(f("LnCer", 0).Height());
  EXPECT_EQ(Visibles("LinBarIn", 5), 3);
  const int x1[3] = {L, L + W / 2, L + W};
  for (int j = 0; j < 3; ++j) {
    const Control& l = f("LinBarIn", j);
    EXPECT_EQ(l.Left(), x1[j]) << j;
    EXPECT_EQ(l.Width(), H) << j;
    // From the bottom up.
    EXPECT_EQ(l.Height(), -H + 15) << j;
  }
  // 60°: H/tan 60° = H/1.7320508.
  f["txtAngBarr"].UsuarioEscribe("60");
  f["txtAngBarr"].Dispara(Evento::LostFocus);
  EXPECT_EQ(f("LinBarIn", 0).Width(), static_cast<int>(std::lround(H / std::sqrt(3.0))));

  // An angle of 0 that reaches the drawing before the box lost focus, or a
  // depth of 0, keeps the last drawing.
  const int ancho = f("LinBarIn", 0).Width();
  f["txtAngBarr"].UsuarioEscribe("0");
  ActuaPicker<UCNumDiamSep>(f("UCArCer", 1), [](UCNumDiamSep& x) { x.FijaSeparacion("25"); });
  f("txtCota", 4).UsuarioEscribe("0");
  EXPECT_EQ(f("LinBarIn", 0).Width(), ancho);
  EXPECT_EQ(Visibles("LinBarIn", 5), 3);

  f["chkBarrasIncl"].UsuarioPulsa();
  for (const char* n : bloque) EXPECT_FALSE(f[n].Visible()) << n;
  EXPECT_FALSE(f("UCArCer", 1).Visible());
  EXPECT_EQ(Visibles("LinBarIn", 5), 0);
}

TEST_F(VentanaCortanteTest, LayerThreeHoldsLayerTwo) {
  Formulario& f = w_;
  f("ChCapa", 0).UsuarioPulsa();
  EXPECT_TRUE(f("ChCapa", 1).Visible());
  f("ChCapa", 1).UsuarioPulsa();
  EXPECT_FALSE(f("ChCapa", 0).Enabled());
  EXPECT_TRUE(f("UCArVig", 4).Visible());
  f("ChCapa", 1).UsuarioPulsa();
  EXPECT_TRUE(f("ChCapa", 0).Enabled());
  EXPECT_FALSE(f("UCArVig", 4).Visible());
  f("ChCapa", 0).UsuarioPulsa();
  EXPECT_FALSE(f("ChCapa", 1).Visible());
  // The tension layers along the elevation's top, the opposite face below.
  EXPECT_LT(f["Shape8"].Top(), f["Shape6"].Top());
}

}  // namespace
}  // namespace zv
