// The pile-cap listing and result boxes for the hand caps of the check's
// tests (calc_pilotes_test.cpp carries the arithmetic); message n reads
// "M<n>" and '#' in an expected text stands for the user's separator.
#include "foundations/listado_pilotes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/cp1252.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "foundations/calc_pilotes.h"
#include "foundations/pilotes_prueba.h"
#include "listing/linea_rtf.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/listado_marcado.h"
#include "tests/support/mensajes_marcados.h"
#include "tests/support/textos_pack.h"

namespace zv::pilotes {
namespace {

using Ln = listado::Linea;
using namespace prueba_pilotes;

const std::string kKg = "kg/cm" + Superindice("2");
const std::string kMt = "m\xC2\xB7t";
const std::string kPhi = "\xC3\x98";

class PilotesListado : public prueba::ListadoMarcadoPrueba {
 protected:
  static std::vector<Ln> Listado(const EntradaPilotes& e) {
    const ResultadoPilotes r = Calc_Pilotes(e);
    EXPECT_TRUE(r.calculado);
    return ListadoPilotes(e, r, "Pilote 01");
  }
  static int Cuenta(const std::vector<Ln>& v, const std::string& etiqueta) {
    int k = 0;
    for (const Ln& l : v) k += l.texto == etiqueta;
    return k;
  }
};

TEST_P(PilotesListado, TwoPilesWithTieBeamOne) {
  // Scores 1, -0.5, 8, 6, 3.5, 4, 4; piles 6Ø16 at 40000/1.15 = 34782.61:
  // 1.20637e-3 m2 -> 41.96 t; cap 8Ø20 87.42 t; Td 82.85; FS_e 87.418/82.847
  // = 1.0552; M1 = 1.6·My = -8, c1 = 6.9547/8 = 0.8693 (Msg 584). The cap's
  // weight 2.3 0.80 x 2.10 x 0.75 = 2.898 t.
  EXPECT_EQ(Listado(CasoDos()), Esperado({
      {"Cabe", "", ""},
      {"Tit1", "M585", ""},
      {"Tit2", "M586Pilote 01", ""},
      {"Tit2", "M5882M590", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M307", "50 M425"},
      {"Tex1", "M310", "250 " + kKg},
      {"Tex1", "M311", "4000 " + kKg},
      {"Tex1", "M312", "M169"},
      {"Tit3", "M591", ""},
      {"Tex1", "CPI-2", "1#00"},
      {"Tex1", "CPI-3", "-0#50"},
      {"Tex1", "CPI-4", "8#00"},
      {"Tex1", "CPI-5", "6#00"},
      {"Tex1", "CPI-6", "3#50"},
      {"Tex1", "CPI-7", "4#00"},
      {"Tex1", "CPI-8", "4#00"},
      {"Tex1", "M593", "CPI- 4 "},
      {"Tex1", "M594", ""},
      {"Tit3", "M595", ""},
      {"Tex1", "M596", "0#40 x 0#40 m."},
      {"Tex1", "M597", "45 cm."},
      {"Tex1", "M598", "12M57"},
      {"Tex1", "M599", "6" + kPhi + "16M51541#96 t."},
      {"Tex1", "M600", "50#00 t."},
      {"Tex1", "M601", "1#35M57"},
      {"Tex1", "M602", "0#80M57"},
      {"Tex1", "M603", "8" + kPhi + "20M51587#42 t."},
      {"Tit3", "M604", ""},
      {"Tex1", "M605", "100#00 t."},
      {"Tex1", "M2151", "2#90 t."},
      {"Tex1", "M606", "10#00 " + kMt},
      {"Tex1", "M607", "-5#00 " + kMt},
      {"Tex1", "M608", "M609"},
      {"Tex1", "M524", "82#85 t.M52587#42 t."},
      {"Tex1", "M526", "1#06"},
      {"Tit3", "M612", ""},
      {"Tex1", "M613", "-8#00 " + kMt},
      {"Tex1", "M526", "0#87"},
      {"Tit3", "M29", ""},
      {"Tex1", "M572", ""},
      {"Tex1", "M582", ""},
      {"Tex1", "M584", ""},
      {"FinD", "", ""},
  }));
}

TEST_P(PilotesListado, ThePulledPileIsListed) {
  // Two piles at 1.35, h 1.00, N 40, Mx 40, 4Ø10 (3.1416e-4 x 34782.61 =
  // 10.93 t): the pull 1.6 x 29.630 - 20 - 1.811 = 25.60 t, 10.93/25.60 =
  // 0.43, after My's line;
  // none at Mx 10 (1.6 x 7.407 = 11.85 < 21.81).
  EntradaPilotes e = CasoDos();
  e.h = 1.0;
  e.N = 40;
  e.Mx = 40;
  e.My = 0;
  e.pilote = {4, 10};
  const std::vector<Ln> v = Listado(e);
  EXPECT_EQ(Valor(v, "M2154"), S("25#60 t.M52510#93 t."));
  const auto i = std::find_if(v.begin(), v.end(), [](const Ln& l) { return l.texto == "M2154"; });
  ASSERT_NE(i, v.end());
  EXPECT_EQ((i - 1)->texto, "M607");
  EXPECT_EQ(*(i + 1), (Ln{"Tex1", "M526", S("0#43")}));
  EXPECT_EQ(Cuenta(v, "M2150"), 1);
  e.Mx = 10;
  EXPECT_EQ(Cuenta(Listado(e), "M2154"), 0);
}

TEST_P(PilotesListado, ThreePilesHaveSpacingAndNoTieBeams) {
  const std::vector<Ln> v = Listado(CasoTres());
  EXPECT_EQ(Valor(v, "M601"), S("1#35M57"));
  EXPECT_EQ(Cuenta(v, "M612"), 0);
  EXPECT_EQ(Cuenta(v, "M615"), 0);
  EXPECT_EQ(Cuenta(v, "M613"), 0);
  // Td = 57.02 (hand, calc test); FS_e 87.418/57.024 = 1.5330.
  EXPECT_EQ(Valor(v, "M524"), S("57#02 t.M52587#42 t."));
  EXPECT_EQ(Valor(v, "M526"), S("1#53"));
  // Line 47 right after the cap's lines and before the warnings.
  ASSERT_GE(v.size(), 5u);
  EXPECT_EQ(v[v.size() - 4], (Ln{"Tit3", "M618", ""}));
  EXPECT_EQ(v[v.size() - 3], (Ln{"Tit3", "M29", ""}));
}

TEST_P(PilotesListado, OnePileLinesFollowTheTickedBeams) {
  // At the cap's factor 1.6: M1 3.84 (c1 6.9547/3.84 = 1.811), M2 2.56 (c2
  // 2.717), M3 9.6 (c3 0.7245, Msg 584), beam 4 unticked.
  const std::vector<Ln> v = Listado(CasoUno());
  EXPECT_EQ(v[3], (Ln{"Tit2", "M5881M589", ""}));
  EXPECT_EQ(Cuenta(v, "M601"), 0);
  EXPECT_EQ(Valor(v, "M608"), "M576");
  EXPECT_EQ(Cuenta(v, "M524"), 0);
  const std::vector<Ln> riostras(v.end() - 13, v.end() - 1);
  EXPECT_EQ(riostras, Esperado({
      {"Tex1", "M608", "M576"},
      {"Tit3", "M612", ""},
      {"Tex1", "M613", "3#84 " + kMt},
      {"Tex1", "M526", "1#81"},
      {"Tex1", "M614", "2#56 " + kMt},
      {"Tex1", "M526", "2#72"},
      {"Tit3", "M615", ""},
      {"Tex1", "M616", "9#60 " + kMt},
      {"Tex1", "M526", "0#72"},
      {"Tit3", "M29", ""},
      {"Tex1", "M572", ""},
      {"Tex1", "M584", ""},
  }));
  // A shallow cap: the cap's line shows Msg(579).
  EntradaPilotes e = CasoUno();
  e.h = 0.35;
  e.D = 30;
  EXPECT_EQ(Valor(Listado(e), "M608"), "M579");
}

TEST_P(PilotesListado, FlexibleCapReplacesTheTieLines) {
  EntradaPilotes e = CasoDos();
  e.s = 2.5;
  const std::vector<Ln> v = Listado(e);
  EXPECT_EQ(Valor(v, "M608"), "M500");
  EXPECT_EQ(Valor(v, "M610"), "M611");
  EXPECT_EQ(Cuenta(v, "M524"), 0);
  EXPECT_EQ(Cuenta(v, "M609"), 0);
}

TEST_P(PilotesListado, NoWarningsAndUnitSystems) {
  // CPI-4, the best type; Q 60 against Ni 58.86; My -2, the beam's 1.6·2 =
  // 3.2 against 6.9547: no warning.
  EntradaPilotes e = CasoDos();
  e.sitio.tipo = 2;
  e.Q = 60;
  e.My = -2;
  std::vector<Ln> v = Listado(e);
  EXPECT_EQ(v[v.size() - 2], (Ln{"Tex1", "M84", ""}));
  EXPECT_EQ(v[v.size() - 3], (Ln{"Tit3", "M29", ""}));
  // B-500-S: technical 50000 t/m2 -> 5000 kg/cm2; SI 50000 x 0.01 = 500.
  e.Fyk = 50000;
  e.Fyd = 50000 / 1.15;
  EXPECT_EQ(Valor(Listado(e), "M311"), "5000 " + kKg);
  e.unidades = 2;
  v = Listado(e);
  EXPECT_EQ(Valor(v, "M311"), "500 N/mm" + Superindice("2"));
  EXPECT_EQ(Valor(v, "M605"), S("1000#00 kN"));
  EXPECT_EQ(Valor(v, "M600"), S("600#00 kN"));
}

TEST_P(PilotesListado, ResultBoxes) {
  // Two piles: 50/58.856 = 0.8495 -> 0.85 (the cap's weight on the piles);
  // 1.0552 -> 1.06; best and excluded; 6.9547/8 -> 0.87.
  const EntradaPilotes e = CasoDos();
  EXPECT_EQ(TextosResultadoPilotes(e, Calc_Pilotes(e)),
            (std::array<std::string, 5>{S("0#85"), S("1#06"), "CPI- 4 ", "", S("0#87")}));
  // Three piles: FS_p 80/60.025 = 1.33; no tie beams: Msg(581).
  const EntradaPilotes t = CasoTres();
  EXPECT_EQ(TextosResultadoPilotes(t, Calc_Pilotes(t)),
            (std::array<std::string, 5>{S("1#33"), S("1#53"), "CPI- 4 ", "", "M581"}));
  // One pile: Msg(576); FS_p 100/81.453 = 1.23; FS_r 6.9547/9.6 = 0.7245.
  const EntradaPilotes u = CasoUno();
  EXPECT_EQ(TextosResultadoPilotes(u, Calc_Pilotes(u)),
            (std::array<std::string, 5>{S("1#23"), "M576", "CPI- 4 ", "", S("0#72")}));
  // Flexible and shallow: no pile box; the cap box shows Msg(579). All
  // tie-beam shares zero: ">10".
  EntradaPilotes f = CasoDos();
  f.h = 0.35;
  f.D = 30;
  f.My = 0;
  const std::array<std::string, 5> b = TextosResultadoPilotes(f, Calc_Pilotes(f));
  EXPECT_EQ(b[0], "");
  EXPECT_EQ(b[1], "M579");
  EXPECT_EQ(b[4], ">10");
  // Refused: nothing.
  f.N = 0;
  EXPECT_EQ(TextosResultadoPilotes(f, Calc_Pilotes(f)), (std::array<std::string, 5>{}));
  EXPECT_TRUE(ListadoPilotes(f, Calc_Pilotes(f), "x").empty());
  // Fix(100 x + 0.5) / 100 in the number's own text.
  EXPECT_EQ(TextoCoeficiente(1.2345), S("1#23"));
  EXPECT_EQ(TextoCoeficiente(2.5), S("2#5"));
  EXPECT_EQ(TextoCoeficiente(3), "3");
  // Above a hundred, and a failing one never reads 1 (0.996 rounds to 1).
  EXPECT_EQ(TextoCoeficiente(1000), ">100");
  EXPECT_EQ(TextoCoeficiente(0.996), S("0#99"));
}

INSTANTIATE_TEST_SUITE_P(Separadores, PilotesListado, ::testing::Values(",", "."));

// The two-pile cap written through the builder with the Spanish pack,
// against the same lines typed by hand in Spanish.
TEST(PilotesListadoFichero, TwoPilesByteForByteWithTheSpanishPack) {
  prueba::MensajesMarcados guarda("M");
  const std::vector<std::string> pack = prueba::LineasPackEspanol();
  for (std::size_t n = 1; n <= pack.size() && n <= static_cast<std::size_t>(MsgMax); ++n)
    Msg(static_cast<int>(n)) = Cp1252AUtf8(pack[n - 1]);
  struct Separador {
    std::string antes = SepDecimal;
    Separador() { SepDecimal = ","; }
    ~Separador() { SepDecimal = antes; }
  } coma;
  EntradaPilotes e = CasoDos();
  const ResultadoPilotes r = Calc_Pilotes(e);
  const std::vector<Ln> v = ListadoPilotes(e, r, "Pilote 01");
  const std::vector<Ln> esperado{
      {"Cabe", "", ""},
      {"Tit1", "COMPROBACIÓN DE ENCEPADO DE PILOTES", ""},
      {"Tit2", "Cimentación: Pilote 01", ""},
      {"Tit2", "Encepado de 2 pilotes", ""},
      {"Tit3", "Datos generales", ""},
      {"Tex1", "Recubrimiento nominal:", "50 mm"},
      {"Tex1", "Resistencia del hormigón (fck):", "250 " + kKg},
      {"Tex1", "Límite elástico del acero (fyk):", "4000 " + kKg},
      {"Tex1", "Nivel de control de ejecución:", "Normal"},
      {"Tit3", "Valoración de los tipos de pilote", ""},
      {"Tex1", "CPI-2", "1,00"},
      {"Tex1", "CPI-3", "-0,50"},
      {"Tex1", "CPI-4", "8,00"},
      {"Tex1", "CPI-5", "6,00"},
      {"Tex1", "CPI-6", "3,50"},
      {"Tex1", "CPI-7", "4,00"},
      {"Tex1", "CPI-8", "4,00"},
      {"Tex1", "Mejores pilotes: ", "CPI- 4 "},
      {"Tex1", "Pilotes imposibles: ", ""},
      {"Tit3", "Geometría del encepado", ""},
      {"Tex1", "Dimensiones del pilar: ", "0,40 x 0,40 m."},
      {"Tex1", "Diámetro de los pilotes: ", "45 cm."},
      {"Tex1", "Longitud de los pilotes: ", "12 m"},
      {"Tex1", "Armadura de cada pilote: ", "6" + kPhi + "16, capacidad mecánica: 41,96 t."},
      {"Tex1", "Carga admisible por pilote: ", "50,00 t."},
      {"Tex1", "Separación entre pilotes: ", "1,35 m"},
      {"Tex1", "Canto del encepado: ", "0,80 m"},
      {"Tex1", "Armadura del encepado: ", "8" + kPhi + "20, capacidad mecánica: 87,42 t."},
      {"Tit3", "Cargas sobre el encepado", ""},
      {"Tex1", "Axil: ", "100,00 t."},
      {"Tex1", "Peso propio del encepado (2,3 t/m³), sobre los pilotes: ", "2,90 t."},
      {"Tex1", "Momento Mx: ", "10,00 " + kMt},
      {"Tex1", "Momento My: ", "-5,00 " + kMt},
      {"Tex1", "Encepado: ", "Rígido"},
      {"Tex1", "Tracción de cálculo: ", "82,85 t.  ;  capacidad de la armadura: 87,42 t."},
      {"Tex1", "Coeficiente de seguridad: ", "1,06"},
      {"Tit3", "Riostras superior e inferior", ""},
      {"Tex1", "Momento en la riostra superior: ", "-8,00 " + kMt},
      {"Tex1", "Coeficiente de seguridad: ", "0,87"},
      {"Tit3", "Avisos", ""},
      {"Tex1", "El tipo de pilote elegido no está entre los recomendados para el terreno descrito.",
       ""},
      {"Tex1", "La carga del pilote más cargado supera la admisible.", ""},
      {"Tex1", "La armadura de las riostras es insuficiente.", ""},
      {"FinD", "", ""},
  };
  EXPECT_EQ(v, esperado);
  prueba::CarpetaTemporal dir;
  ASSERT_TRUE(listado::GrabaLineas(dir / "a.lZI", v));
  ASSERT_TRUE(listado::GrabaLineas(dir / "b.lZI", esperado));
  const std::string sa = dir.Lee("a.lZI"), sb = dir.Lee("b.lZI");
  EXPECT_FALSE(sa.empty());
  EXPECT_EQ(sa, sb);
  // The element's own file: "<title>.lZI" in the work folder, the same bytes.
  ASSERT_TRUE(GrabaListadoPilotes(dir.ruta(), "Pilote 01", e, r));
  EXPECT_EQ(dir.Lee("Pilote 01.lZI"), sa);
  EntradaPilotes n = e;
  n.N = 0;
  EXPECT_FALSE(GrabaListadoPilotes(dir.ruta(), "Pilote 02", n, Calc_Pilotes(n)));
}

}  // namespace
}  // namespace zv::pilotes
