// The strip-footing listing for the hand footings of the check's tests
// (calc_zap_corr_test.cpp carries the arithmetic); message n reads "M<n>"
// and '#' in an expected text stands for the user's separator.
#include "foundations/listado_zap_corr.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/cp1252.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "foundations/calc_zap_corr.h"
#include "foundations/zap_corr_prueba.h"
#include "listing/linea_rtf.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/listado_marcado.h"
#include "tests/support/mensajes_marcados.h"
#include "tests/support/textos_pack.h"

namespace zv::zap_corr {
namespace {

using Ln = listado::Linea;
using namespace prueba_zap_corr;

const std::string kKg = "kg/cm" + Superindice("2");
const std::string kMt = "m\xC2\xB7t";
const std::string kPhi = "\xC3\x98";

class ZapCorrListado : public prueba::ListadoMarcadoPrueba {
 protected:
  static std::vector<Ln> Listado(const EntradaZapCorr& e) {
    const ResultadoZapCorr r = Calc_Zap_corrida(e);
    EXPECT_TRUE(r.calculado);
    return ListadoZapCorr(e, r, "Zapata Corrida 01", "Muro");
  }
  // The lines between the footing's heading M522 and the warnings' M29.
  static std::vector<Ln> Comprobacion(const std::vector<Ln>& v) {
    std::vector<Ln> s;
    bool dentro = false;
    for (const Ln& l : v) {
      if (l.tipo == "Tit3") dentro = l.texto == "M522";
      else if (dentro) s.push_back(l);
    }
    return s;
  }
};

TEST_P(ZapCorrListado, RigidFooting) {
  // Ntot 41.725 -> 41.73; sigma 27.817 t/m2 -> 2.78 kg/cm2; soil 0.8987 ->
  // "0.9"; Td 23.529 against 19.669 (5Ø12 at 40000/1.15), 0.836 -> "0.84";
  // 19.669/34.783 = 56.55 %.
  EXPECT_EQ(Listado(Rigida()), Esperado({
      {"Cabe", "", ""},
      {"Tit1", "M507", ""},
      {"Tit2", "M508Zapata Corrida 01", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M307", "50 M425"},
      {"Tex1", "M310", "250 " + kKg},
      {"Tex1", "M311", "4000 " + kKg},
      {"Tex1", "M312", "M169"},
      {"Tex1", "M509", "2#50 " + kKg},
      {"Tit3", "M510", ""},
      {"Tex1", "M1341", "Muro"},
      {"Tex1", "M1337", "0#30M57"},
      {"Tex1", "M512", "1#50M57"},
      {"Tex1", "M513", "0#50M57"},
      {"Tex1", "M516", "8" + kPhi + "12M51531#47 t."},
      {"Tex1", "M514", "5" + kPhi + "12M51519#67 t."},
      {"Tit3", "M517", ""},
      {"Tex1", "M518", "40#00 t."},
      {"Tex1", "M519", "41#73 t."},
      {"Tex1", "M520", "0#00 " + kMt},
      {"Tex1", "M1111", "1#50 m"},
      {"Tex1", "M521", "2#78 " + kKg + " (M496)"},
      {"Tex1", "M74", "0#9"},
      {"Tit3", "M522", ""},
      {"Tex1", "M523", "M498"},
      {"Tex1", "M524", "23#53 t.M52519#67 t."},
      {"Tex1", "M526", "0#84"},
      {"Tit3", "M29", ""},
      {"Tex1", "M152156#55% )", ""},
      {"Tex1", "M505", ""},
      {"Tex1", "M506", ""},
      {"FinD", "", ""},
  }));
}

TEST_P(ZapCorrListado, FlexibleFooting) {
  // Ntot 42.30; sigma 16.92 -> 1.69; soil 1.4775 -> "1.48"; Md,s 15.732;
  // Mu/Md 0.429, the tie 19.669/55.46 = 0.3546 governs -> "0.35"; Vd 18.00;
  // 19.669/27.826 = 70.69 %.
  EXPECT_EQ(Listado(Flexible()), Esperado({
      {"Cabe", "", ""},
      {"Tit1", "M507", ""},
      {"Tit2", "M508Zapata Corrida 01", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M307", "50 M425"},
      {"Tex1", "M310", "250 " + kKg},
      {"Tex1", "M311", "4000 " + kKg},
      {"Tex1", "M312", "M169"},
      {"Tex1", "M509", "2#50 " + kKg},
      {"Tit3", "M510", ""},
      {"Tex1", "M1341", "Muro"},
      {"Tex1", "M1337", "0#30M57"},
      {"Tex1", "M512", "2#50M57"},
      {"Tex1", "M513", "0#40M57"},
      {"Tex1", "M516", "8" + kPhi + "12M51531#47 t."},
      {"Tex1", "M514", "5" + kPhi + "12M51519#67 t."},
      {"Tit3", "M517", ""},
      {"Tex1", "M518", "40#00 t."},
      {"Tex1", "M519", "42#30 t."},
      {"Tex1", "M520", "0#00 " + kMt},
      {"Tex1", "M1111", "2#50 m"},
      {"Tex1", "M521", "1#69 " + kKg + " (M496)"},
      {"Tex1", "M74", "1#48"},
      {"Tit3", "M522", ""},
      {"Tex1", "M523", "M500"},
      {"Tex1", "M527", "15#73 " + kMt},
      {"Tex1", "M524", "55#46 t.M52519#67 t."},
      {"Tex1", "M526", "0#35"},
      {"Tex1", "M528", "18#00 t."},
      {"Tit3", "M29", ""},
      {"Tex1", "M501", ""},
      {"Tex1", "M152170#69% )", ""},
      {"Tex1", "M506", ""},
      {"FinD", "", ""},
  }));
}

TEST_P(ZapCorrListado, TriangularBlockAndMomentAsTyped) {
  // M -12: printed as typed; e = 12/41.725 = 0.2876, B - 2e = 0.9248 with the
  // work's separator; sigma 45.118 -> 4.51 kg/cm2 over the equivalent width; soil 0.554
  // -> "0.55"; Td 43.815 -> 43.82, 19.669/43.815 = 0.449 -> "0.45".
  EntradaZapCorr e = Triangular();
  e.M = -12;
  const std::vector<Ln> v = Listado(e);
  EXPECT_EQ(Valor(v, "M520"), S("-12#00 ") + kMt);
  EXPECT_EQ(Valor(v, "M1111"), S("0#92 m"));
  EXPECT_EQ(Valor(v, "M521"), S("4#51 ") + kKg + " (M497)");
  EXPECT_EQ(Valor(v, "M74"), S("0#55"));
  EXPECT_EQ(Comprobacion(v), Esperado({
      {"Tex1", "M523", "M498"},
      {"Tex1", "M524", "43#82 t.M52519#67 t."},
      {"Tex1", "M526", "0#45"},
  }));
}

TEST_P(ZapCorrListado, LinesThatDependOnTheWork) {
  // SI: N 400.00 kN, sigma 27.817 x 0.01 = 0.28 N/mm2, fyk 40000 x 0.01 =
  // 400; the sizes and B - 2e as in a technical work.
  EntradaZapCorr e = Rigida();
  e.unidades = 0;
  std::vector<Ln> v = Listado(e);
  const std::string kN2 = "N/mm" + Superindice("2");
  EXPECT_EQ(Valor(v, "M518"), S("400#00 kN"));
  EXPECT_EQ(Valor(v, "M519"), S("417#25 kN"));
  EXPECT_EQ(Valor(v, "M521"), S("0#28 ") + kN2 + " (M496)");
  EXPECT_EQ(Valor(v, "M311"), "400 " + kN2);
  EXPECT_EQ(Valor(v, "M512"), S("1#50M57"));
  EXPECT_EQ(Valor(v, "M1111"), S("1#50 m"));
  // EHE-08 with no warnings: the single M84. The edition chooses no control
  // level: the line gives the load factors the check took (level 1's 1.50
  // and 1.60 here) in its place.
  e = Rigida();
  e.ehe = 2008;
  e.SigAdm = 30;
  e.transversal = {8, 12};
  v = Listado(e);
  EXPECT_EQ(Valor(v, "M312"), "(none)");
  EXPECT_EQ(Valor(v, "M52"), S("M531#50M541#60"));
  ASSERT_GE(v.size(), 3u);
  EXPECT_EQ(v[v.size() - 3], (Ln{"Tit3", "M29", ""}));
  EXPECT_EQ(v[v.size() - 2], (Ln{"Tex1", "M84", ""}));
  // 28 lines before the warnings for a rigid footing, 30 for a flexible one.
  EXPECT_EQ(v.size(), 28u + 2u);
  EXPECT_EQ(Listado(Flexible()).size(), 30u + 3u + 1u);
  // A refused check lists nothing.
  e.N = 0;
  EXPECT_TRUE(ListadoZapCorr(e, Calc_Zap_corrida(e), "t", "Muro").empty());
}

INSTANTIATE_TEST_SUITE_P(Separadores, ZapCorrListado, ::testing::Values(",", "."));

TEST(ZapCorrTextos, ResultBoxesAndWarnings) {
  prueba::MensajesMarcados guarda("M");
  const std::string sep = SepDecimal;
  SepDecimal = ",";
  const ResultadoZapCorr r = Calc_Zap_corrida(Flexible());
  EXPECT_EQ(TextosResultadoZapCorr(r), (std::array<std::string, 2>{"1,48", "0,35"}));
  EXPECT_EQ(TextosAvisosZapCorr(r), (std::vector<std::string>{"M501", "M152170,69% )", "M506"}));
  EXPECT_EQ(TextoAvisoZapCorr({kAvisoMinimoL, {12.5}}), "M50412,5% )");
  // One unrounded comparison: 27.761/27.817 = 0.998 fails and warns, and
  // its box never reads as a pass: "0,99", not the rounded "1".
  EntradaZapCorr e = Rigida();
  e.SigAdm = 27.761;
  const ResultadoZapCorr c = Calc_Zap_corrida(e);
  EXPECT_EQ(TextosResultadoZapCorr(c)[0], "0,99");
  EXPECT_EQ(TextosAvisosZapCorr(c), (std::vector<std::string>{"M152156,55% )", "M505", "M506"}));
  // A damaged file's bar of 99999 mm: TT = 5 x pi/4 x 99.999^2 x 34782.61
  // = 1.3659e9 t against Td 23.529: 5.81e7 once showed every digit; it
  // reads ">100", the soil keeps "0,9" (25/27.817 = 0.899).
  e = Rigida();
  e.transversal.diam = 99999;
  EXPECT_EQ(TextosResultadoZapCorr(Calc_Zap_corrida(e)), (std::array<std::string, 2>{"0,9", ">100"}));
  e = Flexible();
  e.a = 3;
  EXPECT_EQ(TextosResultadoZapCorr(Calc_Zap_corrida(e)), (std::array<std::string, 2>{}));
  SepDecimal = sep;
}

// The rigid footing written through the builder with the Spanish pack,
// against the same lines typed by hand in Spanish.
TEST(ZapCorrListadoFichero, RigidByteForByteWithTheSpanishPack) {
  prueba::MensajesMarcados guarda("M");
  const std::vector<std::string> pack = prueba::LineasPackEspanol();
  for (std::size_t n = 1; n <= pack.size() && n <= static_cast<std::size_t>(MsgMax); ++n)
    Msg(static_cast<int>(n)) = Cp1252AUtf8(pack[n - 1]);
  const std::string sep = SepDecimal;
  SepDecimal = ",";
  const EntradaZapCorr e = Rigida();
  const std::vector<Ln> v = ListadoZapCorr(e, Calc_Zap_corrida(e), "Zapata Corrida 01", "Hormigón");
  SepDecimal = sep;
  const std::vector<Ln> esperado{
      {"Cabe", "", ""},
      {"Tit1", "COMPROBACIÓN DE ZAPATA CORRIDA", ""},
      {"Tit2", "Cimentación: Zapata Corrida 01", ""},
      {"Tit3", "Datos generales", ""},
      {"Tex1", "Recubrimiento nominal:", "50 mm"},
      {"Tex1", "Resistencia del hormigón (fck):", "250 " + kKg},
      {"Tex1", "Límite elástico del acero (fyk):", "4000 " + kKg},
      {"Tex1", "Nivel de control de ejecución:", Msg(169)},
      {"Tex1", "Tensión admisible del terreno: ", "2,50 " + kKg},
      {"Tit3", "Geometría de la cimentación", ""},
      {"Tex1", "Tipo de muro: ", "Hormigón"},
      {"Tex1", "Espesor del muro: ", "0,30 m"},
      {"Tex1", "Ancho: ", "1,50 m"},
      {"Tex1", "Canto: ", "0,50 m"},
      {"Tex1", "Armadura X (longitudinal en zapata corrida): ",
       "8" + kPhi + "12, capacidad mecánica: 31,47 t."},
      {"Tex1", "Armadura Y (transversal en zapata corrida): ",
       "5" + kPhi + "12, capacidad mecánica: 19,67 t."},
      {"Tit3", "Cargas y tensión sobre el terreno", ""},
      {"Tex1", "Carga vertical: ", "40,00 t."},
      {"Tex1", "Carga total con el peso de la cimentación: ", "41,73 t."},
      {"Tex1", "Momento sobre la cimentación: ", "0,00 " + kMt},
      {"Tex1", "Ancho equivalente del reparto (B - 2e): ", "1,50 m"},
      {"Tex1", "Tensión sobre el terreno: ", "2,78 " + kKg + " (reparto trapecial)"},
      {"Tex1", "Coeficiente de seguridad:", "0,9"},
      {"Tit3", "Comprobación de la zapata", ""},
      {"Tex1", "Tipo de zapata: ", "Rígida"},
      {"Tex1", "Tracción de cálculo: ", "23,53 t.  ;  capacidad de la armadura: 19,67 t."},
      {"Tex1", "Coeficiente de seguridad: ", "0,84"},
      {"Tit3", "Avisos", ""},
      {"Tex1", "Cuantía de la armadura transversal menor que la mínima (56,55% )", ""},
      {"Tex1", "La tensión sobre el terreno supera la admisible.", ""},
      {"Tex1", "La armadura inferior de la zapata es insuficiente.", ""},
      {"FinD", "", ""},
  };
  EXPECT_EQ(v, esperado);
  prueba::CarpetaTemporal dir;
  ASSERT_TRUE(listado::GrabaLineas(dir / "a.lZC", v));
  ASSERT_TRUE(listado::GrabaLineas(dir / "b.lZC", esperado));
  const std::string sa = dir.Lee("a.lZC"), sb = dir.Lee("b.lZC");
  EXPECT_FALSE(sa.empty());
  EXPECT_EQ(sa, sb);
  // The element's own file: "<title>.lZC" in the work folder, the same bytes.
  const std::string sep2 = SepDecimal;
  SepDecimal = ",";
  ASSERT_TRUE(GrabaListadoZapCorr(dir.ruta(), "Zapata Corrida 01", "Hormigón", e,
                                  Calc_Zap_corrida(e)));
  SepDecimal = sep2;
  EXPECT_EQ(dir.Lee("Zapata Corrida 01.lZC"), sa);
  EntradaZapCorr n = e;
  n.N = 0;
  EXPECT_FALSE(GrabaListadoZapCorr(dir.ruta(), "Zapata Corrida 02", "Hormigón", n,
                                   Calc_Zap_corrida(n)));
  std::ifstream f2(dir / "Zapata Corrida 02.lZC");
  EXPECT_FALSE(f2.good());
}

}  // namespace
}  // namespace zv::zap_corr
