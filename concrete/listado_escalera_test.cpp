#include "concrete/listado_escalera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "concrete/calc_escalera.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "tests/support/mensajes_marcados.h"

namespace zv {
namespace {

class ListadoEscalera : public testing::Test {
 protected:
  prueba::MensajesMarcados msg_{"M"};
  std::string sep_ = SepDecimal;
  ListadoEscalera() { SepDecimal = ","; }
  ~ListadoEscalera() override { SepDecimal = sep_; }

  // HA-25, B 500 S, EHE-08, cover 30 mm; 0.20 x 1.00 slabs, 8 o 16 top
  // and bottom per metre (every check passes); supports clamped.
  static EntradaEscalera Entrada(TipoEscalera t) {
    EntradaEscalera e;
    e.tipo = t;
    e.canto = {0.20, 0.20, 0.20};
    e.ancho = {1.00, 1.00, 2.10};
    e.carga_perm = 0.1, e.carga_var = 0.4;
    e.gammaG = 1.35f, e.gammaQ = 1.5f;
    e.Fck = 2500, e.Fyk = 50000;
    e.Fcd = static_cast<float>(2500 / 1.5), e.Fyd = static_cast<float>(50000 / 1.15);
    e.recub = 0.036;
    e.apoyos = {2, 2, 0};
    for (int j = 0; j < 11; ++j) e.barras[j] = BarrasMetro{8, 16};
    switch (t) {
      case TipoEscalera::UnTramo: e.cotas = {1.10, 3.10, 1.10, 2.00, 0}; break;
      case TipoEscalera::DosTramos: e.cotas = {1.10, 2.25, 1.10, 1.4, 1.4}; break;
      case TipoEscalera::Rampa: e.cotas = {6.25, 1.00, 0, 0, 0}; break;
      case TipoEscalera::TramoDescanso: e.cotas = {2.25, 1.10, 2.25, 1.40, 1.40}; break;
    }
    return e;
  }
  static TextosVentanaEscalera Textos() {
    TextosVentanaEscalera t;
    t.titulo = "Escalera {1}";
    t.ambiente_general = "I ";
    t.cemento = "Recomendado";
    t.recub_nominal = 0.030;
    t.tipo = "Tipo";
    t.rotulo_fila1 = "Fila1";
    t.rotulo_fila2 = "Fila2";
    for (int r = 0; r < 3; ++r) t.ancho[r] = "1.00", t.canto[r] = "0,20";
    for (int g = 0; g < 3; ++g) t.rotulo_apoyo[g] = "Apo" + std::to_string(g);
    return t;
  }
  static int Cuenta(const std::vector<listado::Linea>& v, const std::string& texto) {
    return static_cast<int>(std::count_if(v.begin(), v.end(), [&](const listado::Linea& l) {
      return l.texto == texto;
    }));
  }
  // The first line of that text; a missing line reads as an empty one.
  static const listado::Linea* Busca(const std::vector<listado::Linea>& v, const std::string& texto) {
    for (const auto& l : v)
      if (l.texto == texto) return &l;
    return nullptr;
  }
  static listado::Linea Linea(const std::vector<listado::Linea>& v, const std::string& texto) {
    const listado::Linea* l = Busca(v, texto);
    return l ? *l : listado::Linea{"(ninguna)", texto, ""};
  }
};

TEST_F(ListadoEscalera, RowsAndBlocksPerLayout) {
  struct Caso {
    TipoEscalera t;
    bool fila1, fila2;
    int bloques;
    int tramos;           // flights, each with its steps' line
    std::string peldanos; // n = round(H / 0.175), riser H / n in mm
  };
  // One flight of 2.00 m: 11.43 -> 11 risers of 181.8 mm; flights of 1.40
  // m: 8 of 175 mm; the ramp has no steps.
  const Caso casos[] = {{TipoEscalera::UnTramo, true, true, 3, 1, "11 x 182 M425"},
                        {TipoEscalera::DosTramos, true, true, 5, 2, "8 x 175 M425"},
                        {TipoEscalera::Rampa, false, false, 1, 0, ""},
                        {TipoEscalera::TramoDescanso, true, false, 3, 2, "8 x 175 M425"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.t));
    const EntradaEscalera e = Entrada(c.t);
    const ResultadoEscalera r = Calc_Esc_hormigon(e);
    // The two-flight stair with a free landing stands on a horizontal
    // couple between its ends: its one warning says so.
    const bool libre = c.t == TipoEscalera::DosTramos;
    EXPECT_EQ(r.avisos, libre ? std::vector<int>{1875} : std::vector<int>{});
    const auto v = Listado_Escalera(e, r, Textos(), 1);
    EXPECT_EQ(v.front().tipo, "Cabe");
    EXPECT_EQ(v.back().tipo, "FinD");
    EXPECT_EQ(Linea(v, "M1075Escalera \\{1\\}").tipo, "Tit2");
    ASSERT_NE(Busca(v, "M1217"), nullptr);
    EXPECT_EQ(Linea(v, "M1217").texto2, "1,00 x 0,20M57");
    EXPECT_EQ(Busca(v, "Fila1") != nullptr, c.fila1);
    EXPECT_EQ(Busca(v, "Fila2") != nullptr, c.fila2);
    EXPECT_EQ(Cuenta(v, "M1109"), c.bloques);
    EXPECT_EQ(Linea(v, "M1108 " + std::to_string(c.bloques)).tipo, "Tit3");
    EXPECT_EQ(Cuenta(v, "M1910"), c.tramos);
    if (c.tramos > 0) {
      EXPECT_EQ(Linea(v, "M1910").texto2, c.peldanos);
    }
    // The hanger's line only for a hung landing.
    EXPECT_EQ(Busca(v, "M1850"), nullptr);
    // No warning: the single line Msg(84).
    EXPECT_EQ(Linea(v, libre ? "M1875" : "M84").tipo, "Tex1");
    EXPECT_EQ(Busca(v, libre ? "M84" : "M1875"), nullptr);
  }
}

// A "Continuidad" end is bounded, fixed and free to turn: the listing says
// so; clamped ends take no such line.
TEST_F(ListadoEscalera, ContinuityModelNamed) {
  EntradaEscalera e = Entrada(TipoEscalera::UnTramo);
  EXPECT_EQ(Busca(Listado_Escalera(e, Calc_Esc_hormigon(e), Textos(), 1), "M2510"), nullptr);
  e.apoyos = {0, 1, 0};
  EXPECT_EQ(Cuenta(Listado_Escalera(e, Calc_Esc_hormigon(e), Textos(), 1), "M2510"), 1);
}

TEST_F(ListadoEscalera, HungLandingLineAndWarning) {
  EntradaEscalera e = Entrada(TipoEscalera::DosTramos);
  // Pinned flights hang about 1.18 t on a tie of 1 o 5 (0.87 t).
  e.apoyos = {0, 0, kApoyoColgado};
  e.barras[10] = {1, 5};
  const ResultadoEscalera r = Calc_Esc_hormigon(e);
  const auto v = Listado_Escalera(e, r, Textos(), 1);
  const listado::Linea* l = Busca(v, "M1850");
  ASSERT_NE(l, nullptr);
  // After the fifth block, before the bending summary.
  const auto pos = [&](const std::string& t) { return Busca(v, t) - v.data(); };
  EXPECT_GT(pos("M1850"), pos("M1108 5"));
  EXPECT_LT(pos("M1850"), pos("M104"));
  EXPECT_NE(Busca(v, "M1849"), nullptr);
  EXPECT_EQ(Busca(v, "M84"), nullptr);
}

TEST_F(ListadoEscalera, CoverSteelAndEdition) {
  const EntradaEscalera e = Entrada(TipoEscalera::Rampa);
  const ResultadoEscalera r = Calc_Esc_hormigon(e);
  {
    const auto v = Listado_Escalera(e, r, Textos(), 1);
    EXPECT_EQ(Linea(v, "M307").texto2, "30 M425");
    // The grade held, 50000 t/m2, printed as it is: 5000 kp/cm2, 500 N/mm2.
    EXPECT_EQ(Linea(v, "M311").texto2.substr(0, 5), "5000 ");
    EXPECT_EQ(Linea(v, "M310").texto2.substr(0, 4), "250 ");
    EXPECT_NE(Busca(v, "M1235"), nullptr);
  }
  {
    // SI: 50000 t/m2 = 500 N/mm2; B 400 S 40000 = 400.
    const auto v = Listado_Escalera(e, r, Textos(), 0);
    EXPECT_EQ(Linea(v, "M311").texto2.substr(0, 4), "500 ");
    EXPECT_EQ(Linea(v, "M310").texto2.substr(0, 3), "25 ");
    EntradaEscalera e4 = e;
    e4.Fyk = 40000;
    e4.ehe = 1998;
    const auto v4 = Listado_Escalera(e4, r, Textos(), 0);
    EXPECT_EQ(Linea(v4, "M311").texto2.substr(0, 4), "400 ");
    EXPECT_NE(Busca(v4, "M312"), nullptr);
    EXPECT_EQ(Busca(v4, "M1235"), nullptr);
    const auto v4t = Listado_Escalera(e4, r, Textos(), 1);
    EXPECT_EQ(Linea(v4t, "M311").texto2.substr(0, 5), "4000 ");
  }
  {
    TextosVentanaEscalera t = Textos();
    t.recub_nominal = 0;
    const auto v = Listado_Escalera(e, r, t, 1);
    EXPECT_EQ(Linea(v, "M307").texto2, "0 M425");
  }
}

// Each end's reactions under Msg 1095, named by its support frame, after
// the bars' blocks. One flight 1.10 / 3.10 / 1.10, 2.00 high, every row
// 0.20 x 1.00, top end "Apoyado", bottom "Continuidad": the top end slides
// (H 0) and carries R1 = 180.826 / 54.235 = 3.334 t by the force method
// (see the stair check's tests); the bottom one the rest of 1.41 x 2.2 +
// 1.66782 x 3.68917 = 9.255 t: 5.92 t, and no horizontal force.
TEST_F(ListadoEscalera, EachEndsReactions) {
  EntradaEscalera e = Entrada(TipoEscalera::UnTramo);
  e.ancho[2] = 1.00;
  e.apoyos = {0, 1, 0};
  const ResultadoEscalera r = Calc_Esc_hormigon(e);
  const auto v = Listado_Escalera(e, r, Textos(), 1);
  const auto pos = [&](const std::string& t) { return Busca(v, t) - v.data(); };
  ASSERT_NE(Busca(v, "M1095"), nullptr);
  EXPECT_GT(pos("M1095"), pos("M1108 3"));
  EXPECT_LT(pos("M1095"), pos("M104"));
  EXPECT_EQ(Linea(v, "   Apo0:").texto2, "H 0,00 t.; V 3,33 t.");
  EXPECT_EQ(Linea(v, "   Apo1:").texto2, "H 0,00 t.; V 5,92 t.");
  EXPECT_EQ(Busca(v, "   Apo2:"), nullptr);
  // The two-flight stair on a hung landing lists the hanger's top too.
  EntradaEscalera d = Entrada(TipoEscalera::DosTramos);
  d.apoyos = {1, 1, kApoyoColgado};
  const auto w = Listado_Escalera(d, Calc_Esc_hormigon(d), Textos(), 1);
  EXPECT_NE(Busca(w, "   Apo2:"), nullptr);
}

// Each block prints its three checked sections, the moment with the axial
// force it was checked with. The two-flight stair of the default window
// (fixed ends, free landing): the top landing's root -5.87 t.m with 7.94 t
// of tension (see the stair check's tests: 7.58 t up at each end, a 7.94
// t horizontal couple), 8 o 16 everywhere here alike.
TEST_F(ListadoEscalera, MomentsWithTheirAxialForces) {
  EntradaEscalera e = Entrada(TipoEscalera::DosTramos);
  e.Fyk = 41000, e.Fyd = static_cast<float>(41000 / 1.15), e.recub = 0.031;
  const ResultadoEscalera r = Calc_Esc_hormigon(e);
  const auto v = Listado_Escalera(e, r, Textos(), 1);
  EXPECT_EQ(Cuenta(v, "M874"), 5);
  EXPECT_EQ(Cuenta(v, "M875"), 5);
  EXPECT_EQ(Cuenta(v, "M876"), 5);
  const std::string l = Linea(v, "M874").texto2;
  EXPECT_NE(l.find("-5,87"), std::string::npos) << l;
  EXPECT_NE(l.find("; M6057,94 t."), std::string::npos) << l;
}

// Demands that round to 0 leave the coefficients at 1000 (see the stair
// check's tests: a 1 m ramp 1 cm wide, 0.037 deep, no finishes or live
// load): the listing shows ">100" for them, never the figure.
TEST_F(ListadoEscalera, CoefficientsWithNoDemandShowMoreThanAHundred) {
  EntradaEscalera e = Entrada(TipoEscalera::Rampa);
  e.cotas = {1.0, 0, 0, 0, 0};
  e.apoyos = {0, 0, 0};
  // 0.039 deep: the 16 mm bars' axis lies 0.038 down.
  e.canto = {0.039, 0.039, 0.039};
  e.ancho = {0.01, 0.01, 0.01};
  e.carga_perm = 0, e.carga_var = 0;
  const ResultadoEscalera r = Calc_Esc_hormigon(e);
  ASSERT_EQ(r.CoefMinFlector, 1000);
  const auto v = Listado_Escalera(e, r, Textos(), 1);
  for (const char* n : {"M1109", "M1110", "M478", "M484"}) EXPECT_EQ(Linea(v, n).texto2, ">100") << n;
}

}  // namespace
}  // namespace zv
