#include "concrete/listado_viga_pared.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "concrete/calc_viga_pared.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "tests/support/mensajes_marcados.h"

namespace zv {
namespace {

class ListadoVigaPared : public testing::Test {
 protected:
  prueba::MensajesMarcados msg_{"M"};
  std::string sep_ = SepDecimal;
  ListadoVigaPared() { SepDecimal = ","; }
  ~ListadoVigaPared() override { SepDecimal = sep_; }

  // The window's default beam (see calc_viga_pared_test.cpp): 30 x 200,
  // span 3.50, columns 30, q 2.1 t/m, HA-25, B 500 S, normal control,
  // floor G 0.50 / Q 0.30, 2 o 16, meshes o 8 at 20, cover 30 mm.
  static EntradaVigaPared Defecto() {
    EntradaVigaPared e;
    e.b = 0.30, e.h = 2.00, e.c1 = e.c2 = 0.30;
    e.L = 3.50f, e.x = 2.00f, e.Lizq = e.Lder = 4.00;
    e.q1 = e.q2 = 2.1;
    e.P = 0;
    e.area_principal = e.area_izq = e.area_der = 2 * 3.14159265358979 * 0.016 * 0.016 / 4;
    e.area_malla1 = e.area_malla2 = 5 * 3.14159265358979 * 0.008 * 0.008 / 4;
    e.recub_nominal = 0.03;
    e.Fck = 2500, e.Fyk = 50000, e.control = 1;
    e.CargaPerm = 0.50, e.CargaVar = 0.30;
    return e;
  }
  static TextosVentanaVigaPared Textos() {
    TextosVentanaVigaPared t;
    t.titulo = "Viga Pared. Pilar 01-02";
    t.planta = "Planta 1";
    t.flecha = "500";
    t.ambiente_general = "I ";
    return t;
  }
  static std::string Valor(const std::vector<listado::Linea>& v, int n) {
    for (const auto& l : v)
      if (l.texto == Msg(n)) return l.texto2;
    return "(none)";
  }
  static int Cuenta(const std::vector<listado::Linea>& v, int n) {
    return static_cast<int>(
        std::count_if(v.begin(), v.end(), [n](const listado::Linea& l) { return l.texto == Msg(n); }));
  }
};

// Written from the listing's table, line by line: the default beam,
// technical units, EHE-98, no continuity, no point load. z = min(0.6 x
// 3.5, 0.2 x (3.5 + 2 x 2.0)) = 1.50 m; Tvano = 0.12 x 5.47875 x 3.5^2 /
// 1.5 = 5.3692 t,
// each bearing p L / 2 = 5.47875 x 1.75 = 9.588 t ("9,59 t."),
// sigma = 106.53 t/m2 (10.65 kg/cm2 -> "11"), strut 70 x 1666.67 / 106.53
// = 1095.2 -> 10.95; ties at the 40000 cap: 2 x 2.0106e-4 x 40000 =
// 16.085 t ("16,08"), 16.085 / 5.3692 = 2.9958 -> "3" (3.00, shortest
// form); meshes 2.5133e-4 x 40000 = 10.053 t ("10,05"), 10.053 / 0.5 =
// 20.106 -> "20,11". Steel: the grade held, 50000 t/m2 = 5000 kp/cm2.
TEST_F(ListadoVigaPared, DefaultBeamTechnicalUnits) {
  const EntradaVigaPared e = Defecto();
  const ResultadoVigaPared r = Calc_viga_pared(e);
  ASSERT_TRUE(r.calculado);
  const std::string kgcm2 = "kg/cm" + Superindice("2");
  const std::vector<listado::Linea> esperado = {
      {"Cabe", "", ""},
      {"Tit1", Msg(850), ""},
      {"Tit2", Msg(47) + "Viga Pared. Pilar 01-02", ""},
      {"Tit3", Msg(48), ""},
      {"Tex1", Msg(49), "Planta 1"},
      {"Tex1", Msg(50), "1/500"},
      {"Tex1", Msg(307), "30 " + Msg(425)},
      {"Tex1", Msg(1234), "I "},
      {"Tex1", Msg(310), "250 " + kgcm2},
      {"Tex1", Msg(311), "5000 " + kgcm2},
      {"Tex1", Msg(312), Msg(169)},
      {"Tit3", Msg(87), ""},
      {"Tex1", Msg(88), "3,50" + Msg(57)},
      {"Tex1", Msg(470), "0,30" + Msg(57)},
      {"Tex1", Msg(471), "2,00" + Msg(57)},
      {"Tex1", Msg(474), Msg(333) + "16,08 t."},
      {"Tex1", Msg(853), Msg(333) + "0,00 t."},
      {"Tex1", Msg(854), Msg(333) + "0,00 t."},
      {"Tex1", Msg(855), Msg(333) + "10,05 t."},
      {"Tex1", Msg(856), Msg(333) + "10,05 t."},
      {"Tex1", Msg(90), "2100,00 kg/m"},
      {"Tex1", Msg(69), Msg(18)},
      {"Tit3", Msg(857), ""},
      {"Tex1", Msg(1874), "1,50" + Msg(57)},
      {"Tex1", Msg(557), "5,37 t."},
      {"Tex1", Msg(858), "3"},
      {"Tit3", Msg(863), ""},
      {"Tex1", Msg(2340), "9,59 t. / 9,59 t."},
      {"Tex1", Msg(864), "11 " + kgcm2},
      {"Tex1", Msg(74), "10,95"},
      {"Tex1", Msg(865), "11 " + kgcm2},
      {"Tex1", Msg(74), "10,95"},
      {"Tex1", Msg(866), "20,11"},
      {"Tit3", Msg(29), ""},
      {"Tex1", Msg(84), ""},
      {"FinD", "", ""},
  };
  const std::vector<listado::Linea> v = Listado_VigaPared(e, r, Textos(), 1998, 1);
  ASSERT_EQ(v.size(), esperado.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(v[i].tipo, esperado[i].tipo);
    EXPECT_EQ(v[i].texto, esperado[i].texto);
    EXPECT_EQ(v[i].texto2, esperado[i].texto2);
  }
}

// SI, EHE-08, continuity on the right and a point load: the cement line,
// B 500 S as 500, the right-hand lines only, the point-load pattern's four
// load lines, the warnings in place of Msg(84).
TEST_F(ListadoVigaPared, ContinuityPointLoadAndSi) {
  EntradaVigaPared e = Defecto();
  e.cont_der = true;
  e.puntual = true;
  e.P = 1;
  TextosVentanaVigaPared t = Textos();
  t.cemento = "Recomendado";
  t.titulo = "Viga {A}";
  const ResultadoVigaPared r = Calc_viga_pared(e);
  ASSERT_TRUE(r.calculado);
  const auto v = Listado_VigaPared(e, r, t, 2008, 0);
  const std::string nmm2 = "N/mm" + Superindice("2");
  EXPECT_EQ(v[2].texto, Msg(47) + "Viga \\{A\\}");
  // fck 2500 t/m2 x 0.01 = 25, a whole number as the listing's table has it.
  EXPECT_EQ(Valor(v, 310), "25 " + nmm2);
  EXPECT_EQ(Valor(v, 311), "500 " + nmm2);
  EXPECT_EQ(Valor(v, 1235), "Recomendado");
  EXPECT_EQ(Cuenta(v, 312), 0);
  EXPECT_EQ(Cuenta(v, 851), 0);
  EXPECT_EQ(Valor(v, 852), "4,00" + Msg(57));
  EXPECT_EQ(Cuenta(v, 859), 0);
  EXPECT_EQ(Cuenta(v, 861), 1);
  EXPECT_EQ(Cuenta(v, 862), 1);
  EXPECT_EQ(Valor(v, 69), Msg(66));
  EXPECT_EQ(Cuenta(v, 90), 0);
  EXPECT_EQ(Valor(v, 91), "2,00" + Msg(57));
  EXPECT_EQ(Valor(v, 92), "21,00 kN/m");
  EXPECT_EQ(Valor(v, 93), "10,00 kN");
  EXPECT_EQ(Valor(v, 94), "21,00 kN/m");
  EXPECT_EQ(Cuenta(v, 84), 0);
  EXPECT_EQ(Cuenta(v, 843), 1);
  EXPECT_EQ(Cuenta(v, 844), 1);
}

// The result boxes: half up to hundredths, shortest form, the user's
// separator: 1.125 -> "1,13", 1.234 -> "1,23", 1.5 -> "1,5", 2 -> "2".
TEST_F(ListadoVigaPared, ResultBoxes) {
  ResultadoVigaPared r;
  r.coef_bielas = 1.125;
  r.Carm = 1.234;
  r.Cmalla = 1.5;
  TextosResultadoVigaPared t = TextosResultado(r);
  EXPECT_EQ(t.TxtRes1, "1,13");
  EXPECT_EQ(t.TxtRes2, "1,23");
  EXPECT_EQ(t.TxtRes3, "1,5");
  r.Cmalla = 2;
  EXPECT_EQ(TextosResultado(r).TxtRes3, "2");
  // A failing coefficient never reads 1: 0.996 rounds to 1 in two decimals.
  r.coef_bielas = r.Carm = r.Cmalla = 0.996;
  t = TextosResultado(r);
  EXPECT_EQ(t.TxtRes1, "0,99");
  EXPECT_EQ(t.TxtRes2, "0,99");
  EXPECT_EQ(t.TxtRes3, "0,99");
}

}  // namespace
}  // namespace zv
