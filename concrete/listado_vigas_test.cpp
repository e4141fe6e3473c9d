// The beam listing, line by line, for the four hand-worked beams of the
// check's tests. Every expected number comes from those hand results (the
// arithmetic is in calc_viga_vigas_test.cpp and repeated here where the
// listing adds its own: unit factors, rounding, deflection ratios); '#'
// in an expected text stands for the user's decimal separator.
#include "concrete/listado_vigas.h"

#include <gtest/gtest.h>

#include <optional>
#include <unistd.h>

#include <filesystem>

#include "concrete/calc_viga.h"
#include "concrete/listado_vigas_prueba.h"
#include "concrete/viga_textos.h"
#include "core/ficheros.h"
#include "core/globales.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "tests/support/mensajes_marcados.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using L = LineaListadoViga;
using namespace prueba;

// Unit texts as the builder writes them (superscript 2 in RTF).
const std::string kKgCm2 = "kg/cm\\up10\\fs13 2\\up0\\fs20 ";
const std::string kNmm2 = "N/mm\\up10\\fs13 2\\up0\\fs20 ";
const std::string kM4 = "m\\up10\\fs13 4\\up0\\fs20 ";
const std::string kMt = "m\xC2\xB7t";
const std::string kMkN = "m\xC2\xB7kN";

// Texts of a pack whose message n reads "M<n>", and a chosen separator.
class ListadoVigas : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    marcados_.emplace("M");
    sep_ = SepDecimal;
    SepDecimal = GetParam();
  }
  void TearDown() override {
    marcados_.reset();
    SepDecimal = sep_;
    IniciaRtf(kSistemaTecnico);
  }

  // The check runs under the same separator: its coefficient boxes are
  // printed as the window shows them.
  std::vector<L> Lista(Viga& v, const TextosVentanaViga& t = kTextos) {
    v.r = Calc_viga(v.e, v.o, v.ehe, v.unidades);
    EXPECT_TRUE(v.r.calculado) << v.r.rechazo.msg;
    return Listado_vigas(v.e, v.o, v.r, t, v.ehe, v.unidades);
  }

  // '#' is the user's separator in the expected texts.
  std::vector<L> Esperado(std::vector<L> v) const {
    for (auto& l : v)
      for (std::string* s : {&l.texto, &l.texto2})
        for (size_t p; (p = s->find('#')) != std::string::npos;) s->replace(p, 1, SepDecimal);
    return v;
  }

  // The lines from the first one of kind `tipo` and text `texto` on, n of them.
  static std::vector<L> Tramo(const std::vector<L>& v, const std::string& tipo,
                              const std::string& texto, size_t n) {
    for (size_t i = 0; i < v.size(); ++i)
      if (v[i].tipo == tipo && v[i].texto == texto)
        return {v.begin() + i, v.begin() + std::min(v.size(), i + n)};
    return {};
  }

  std::optional<prueba::MensajesMarcados> marcados_;
  std::string sep_;
};

void Compara(const std::vector<L>& obtenido, const std::vector<L>& esperado) {
  ASSERT_EQ(obtenido.size(), esperado.size());
  for (size_t i = 0; i < esperado.size(); ++i)
    EXPECT_EQ(obtenido[i], esperado[i]) << "line " << i + 1 << ": " << obtenido[i].tipo << " | "
                                        << obtenido[i].texto << " | " << obtenido[i].texto2;
}

// (a) whole. Materials: 25 mm cover; fck 2500 t/m2 * 0.1 = 250.0 kg/cm2
// (always a point); fyk 50000 * 0.1 = 5000 (the grade held). Bar forces at
// fyd 43478.26, 2 o 12 = 9.83455 t: top 19.66910 -> 19.67, bottom
// 26.22547 + 9.83455 = 36.06002 -> 36.06. q = 2 t/m * 1000 = 2000.00
// kg/m. Capacities 8.71186 / 15.27089 m t -> 8.71 / 15.27, coefficient
// 2.761 -> 2.76. Shear (calc_viga_vigas_test.cpp): Vcu 4.61475, stirrups at
// the 40000 cap Vsu 11.08755 -> 11.09, 2.988 -> 2.99.
// Deflection: Ib = 0.3*0.5^3/12 = 312500 cm4; with n = 8.44929, x =
// 0.121656, If = n As (d - x)(d - x/3) + n As'(x - r)(x/3 - r) =
// 100007.5008 cm4 -> 100008 (single-precision section values); Ie =
// 0.25326*312500 + 0.74674*100007.5 = 153824.4 -> 153824 cm4.
// delta = 5*2*625/(384*2726404*0.00153824) = 0.00388091, lambda' = 0.924405:
// active 0.00467155 -> 467 -> 0,47 cm, 5/0.00467155 = 1070.3;
// comfort = delta*0.86667 = 0.00336345 -> 0,34, 1486.6;
// appearance = 2.84881*delta*0.81333 = 0.00899219 -> 0,90 (0.899), 556.04;
// total = 2.84881*delta*0.86667 = 0.00958184 -> 0,96 (0.958), 521.8.
// L/d = 5/0.461 = 10.846 -> 10,84 (cut); limit 20.55431 -> 20,55.
// Cracks: 0.1683 -> 0,17; supports 0.3531 -> 0,35.
TEST_P(ListadoVigas, VanoSimpleEhe08Completo) {
  Viga v = VigaA();
  Compara(Lista(v), Esperado({
      {"Cabe", "", ""},
      {"Tit1", "M469", ""},
      {"Tit2", "M47J\xC3\xA1" "cena \\{P1\\}", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M49", "Planta 1\xC2\xAA"},
      {"Tex1", "M309", "Tabiques"},
      {"Tex1", "M307", "25 M425"},
      {"Tex1", "M1234", "I"},
      {"Tex1", "M310", "250#0 " + kKgCm2},
      {"Tex1", "M311", "5000 " + kKgCm2},
      {"Tex1", "M1235", "CEM II"},
      {"Tit3", "M87", ""},
      {"Tex1", "M88", "5#00M57"},
      {"Tex1", "M470", "0#30M57"},
      {"Tex1", "M471", "0#50M57"},
      {"Tex1", "M472", "M33319#67 t."},
      {"Tex1", "M473", "M33319#67 t."},
      {"Tex1", "M474", "M33336#06 t."},
      {"Tex1", "M90", "2000#00 kg/m"},
      {"Tex1", "M69", "M18"},
      {"Tit3", "M104", ""},
      {"Tex1", "M342", "8#71 " + kMt},
      {"Tex1", "M343", "8#71 " + kMt},
      {"Tex1", "M344", "15#27 " + kMt},
      {"Tex1", "M478", "2#76"},
      {"Tit3", "M106", ""},
      // Each simple end (calc_viga_vigas_test.cpp): the continuous 3 o 16 at
      // d 0.459, Vu1 68.85, Vcu 5.07637, Vsu 11.07449, 3.07226.
      {"Tex1", "M348", "68#85 t."},
      {"Tex1", "M479", " "},
      {"Tex1", "M480", "6#53 t."},
      {"Tex1", "M481", "5#26 t."},
      {"Tex1", "M482", "5#08 t."},
      {"Tex1", "M483", "11#07 t."},
      {"Tex1", "M484", "3#07"},
      {"Tex1", "M485", " "},
      {"Tex1", "M480", "6#53 t."},
      {"Tex1", "M481", "5#26 t."},
      {"Tex1", "M482", "5#08 t."},
      {"Tex1", "M483", "11#07 t."},
      {"Tex1", "M484", "3#07"},
      // The middle zone at L/4: (5 - 2*1.25)*1.39 = 3.475; Vcu with the
      // bottom bars (rho 0.0060159 at d 0.4595455) 10*1.659706*15.0398^(1/3)
      // *0.1378636 = 5.648, Vsu of o 8 at 20 90*0.4595455*4.02124/20 =
      // 8.3157: (5.648 + 8.3157)/3.475 = 4.018 -> 4.02.
      {"Tex1", "M119", " "},
      {"Tex1", "M1909", "3#48 t."},
      {"Tex1", "M482", "5#65 t."},
      {"Tex1", "M483", "8#32 t."},
      {"Tex1", "M484", "4#02"},
      {"Tex1", "M488", "3#07"},
      {"Tit3", "M107", ""},
      {"Tex1", "M489", "M359    312500 cm4"},
      {"Tex1", " ", "M36088392 cm4"},
      // EHE-08 cracks the 0.50 m beam at fct,m,fl = 1.1*256.4964 = 282.146,
      // the bars at 200 000, the top 2 o 12 compressed at their own d'
      // 0.039 (calc_viga_vigas_test.cpp): If 8.83916e-4 m4, 88392 cm4; Ie
      // 0.00128660 m4, 128660 cm4; elastic 0.0046400, active 0.0062031 by
      // hand there (the whole use load at once, its psi2 share creeping),
      // 0.620 cm, 5/0.0062031 = 806.05. The shares of 0.75: sP 0.4, sT
      // 0.13333, sC 0.2, sQ 0.3*0.2/0.75 = 0.08, sF (0.5 - 0.3)*0.2/0.75 =
      // 0.05333; lambda 0.924184: comfort 0.46400*0.86667 = 0.40213 cm
      // (1243.4); appearance (1 + 2*0.924184)*0.46400*0.81333 =
      // 2.848368*0.46400*0.81333 = 1.0749 cm (465.1; 1.0752 cm, "1,08",
      // with the top bars at the bottom ones' cover); total 2.848368*
      // 0.46400*0.86667 = 1.1454 cm (436.5). Ratios print truncated.
      {"Tex1", " ", "M361    128660 cm4"},
      {"Tex1", "M490", "0#62M83(1/ 806)"},
      {"Tex1", "M1130", "0#40M83(1/ 1243)"},
      {"Tex1", "M1131", "1#07M83(1/ 465)"},
      {"Tex1", "M363", "1#15M83(1/ 436)"},
      {"Tex1", "M491", "10#88"},
      {"Tex1", "M493 2008:", "28#33M494"},
      {"Tex1", "M1322", ""},
      {"Tex1", "M1324", ""},
      {"Tex1", "M1326", ""},
      {"Tit3", "M924", ""},
      {"Tex1", "M925", "I"},
      {"Tex1", "M926", "0#40"},
      // sigma_sr at fct,m,fl (EHE-08 art. 49.2.4), bars at 200 000: 0.1764,
      // 0.3702 (calc_viga_vigas_test.cpp).
      {"Tex1", "M1113", "0#18M930"},
      {"Tex1", "M928", "0#37M930"},
      {"Tex1", "M929", "0#37M930"},
      {"Tit3", "M29", ""},
      {"Tex1", "M84", ""},
      {"FinD", "", ""},
  }));
}

// (b): control line and no cement line under EHE-98; both ends continuous;
// B 400 S under EHE-98 labels the limit with M492; failures and the 1 cm
// line; cracks above 0.3 mm; the warnings in the check's order.
// Ib = 0.25*0.45^3/12 = 189843.7 cm4; the deflection as the check's test
// (calc_viga_vigas_test, B 400 S at 40000, each support cracked under its
// service moment 14.0, the span's moment 9.55763 from the capacities over
// gamma): Ie 6.3373e-4 m4 = 63372 cm4 (to the cm4 its inputs carry), delta
// = 0.0172307 every span loaded and 0.0202984 with the use load patterned
// (four spans' third, its right support capped, k 3.111968), lambda' =
// 0.899299, shares of 1.1: active 0.0249935 (2,50; 6/0.0249935 = 240.06),
// comfort 0.0158570 (1,59; 378.4) < 6/350, appearance 0.041796 (4,18;
// 143.6) > 0.02, total 0.044377 (4,44; 135.2). L/d = 14.851 -> 14,85 below 31.06391. Active
// above 6/500 and above 1 cm. The steel line prints the grade held, 4000
// kp/cm2.
TEST_P(ListadoVigas, ContinuaEhe98Distintivos) {
  Viga v = VigaB();
  const auto l = Lista(v);
  Compara(Tramo(l, "Tex1", "M1234", 4),
          Esperado({{"Tex1", "M1234", "I"},
                    {"Tex1", "M310", "300#0 " + kKgCm2},
                    {"Tex1", "M311", "4000 " + kKgCm2},
                    {"Tex1", "M312", "M169"}}));
  Compara(Tramo(l, "Tex1", "M69", 2),
          Esperado({{"Tex1", "M69", "M68"}, {"Tit3", "M104", ""}}));
  Compara(Tramo(l, "Tit3", "M107", 19),
          Esperado({{"Tit3", "M107", ""},
                    {"Tex1", "M489", "M359    189844 cm4"},
                    // the bars at 200 000, each compressed layer at its
                    // own depth (calc_viga_vigas_test): mid-span If
                    // 6.04292e-4 m4, Ie 6.10545e-4
                    {"Tex1", " ", "M36060429 cm4"},
                    {"Tex1", " ", "M361    61055 cm4"},
                    // active 0.0259426 by hand, 6/0.0259426 = 231.3;
                    // comfort 0.016459 (364.5), appearance 0.043383
                    // (138.3), total 0.046062 (130.3) (calc_viga_vigas_test)
                    {"Tex1", "M490", "2#59M83(1/ 231)"},
                    {"Tex1", "M1130", "1#65M83(1/ 364)"},
                    {"Tex1", "M1131", "4#34M83(1/ 138)"},
                    {"Tex1", "M363", "4#61M83(1/ 130)"},
                    {"Tex1", "M491", "14#85"},
                    {"Tex1", "M492", "25#18M494"},
                    {"Tex1", "M944", "M943"},
                    {"Tex1", "M942", "M943"},
                    {"Tex1", "M1323", ""},
                    {"Tex1", "M1325", ""},
                    {"Tex1", "M1326", ""},
                    {"Tex1", "M945", "M1216"},
                    {"Tit3", "M924", ""},
                    {"Tex1", "M925", "I"},
                    {"Tex1", "M926", "0#30"}}));
  // The span's failing lines above (appearance 0.043390 > 0.02, total
  // 0.046070 > 6/250 = 0.024, active above 1 cm) warn too, each with its
  // line's text. Widths with sigma_sr at fct,m (EHE-98 art. 49.2.5), the
  // bars at 200 000: 0.3823 (the largest sagging moment), 0.2966, 0.3277.
  Compara(Tramo(l, "Tex1", "M1113", 17),
          Esperado({{"Tex1", "M1113", "0#38M931"},
                    {"Tex1", "M928", "0#30M930"},
                    {"Tex1", "M929", "0#33M931"},
                    {"Tit3", "M29", ""},
                    {"Tex1", "M449", ""},
                    {"Tex1", "M450", ""},
                    {"Tex1", "M459", ""},
                    {"Tex1", "M24", ""},
                    {"Tex1", "M25", ""},
                    {"Tex1", "M291", ""},
                    {"Tex1", "M1959: M942", ""},
                    {"Tex1", "M1959: M1967", ""},
                    {"Tex1", "M1959: M945", ""},
                    {"Tex1", "M916", ""},
                    {"Tex1", "M918", ""},
                    {"FinD", "", ""}}));
  EXPECT_TRUE(Tramo(l, "Tex1", "M1235", 1).empty());
}

// (c) in SI: every value times 10 with the kN texts; the steel named by its
// grade (50000 t/m2 -> 500 N/mm2); the left cantilever in the data,
// bending, shear and deflection; transverse bending; IIb + Qa.
// Forces at fyd 43478.26: top left 19.66910 + 26.22547 = 45.89457 ->
// 458.95 kN, right 19.66910 + 17.48365 = 37.15275 -> 371.53, bottom
// 196.69. Capacities 14.85691, 12.23306, 6.67628 m t -> 148.57, 122.33,
// 66.76 m kN (calc_viga_vigas_test.cpp). Cantilever coefficient, its tip
// load at the larger factor 1.5, 14.81753/8.4375 = 1.75615 -> 1.76; span
// 1.526 -> 1.53.
// Shear (gamma 1.4): faces (6.875 - 2.5*0.15)*1.4 = 9.1, at d 7.8785; the
// right support, whose design moment 11.76389 exceeds the cantilever's
// 8.1375, 0.65934 more: 9.75934 -> 97.59 and 8.53784 -> 85.38 kN, its
// coefficient 25.24152/8.53784 = 2.956 -> 2.96;
// cantilever face, the line load at 1.4 and the tip load at 1.5, 1.4*
// 2.5*1.35 + 1.5*2 = 7.725 -> 77.25 kN and at d 1.4*2.5*1.0001429 + 3 =
// 6.5005 -> 65.01 kN; the check's 2.414 (calc_viga_vigas_test.cpp) -> 2.41. Stirrups at the
// 40000 cap: left Vsu 7.12222 -> 71.22 kN, right 16.89204 -> 168.92 kN
// and 2.726 -> 2.73; the beam's 1.993 -> 1.99.
// Cantilever tip: Ib 0.0032, If 7.4564e-4, Ie 2.3663e-3 m4; delta =
// 0.000593973, lambda' = 0.963849: active 0.00063174 (0.063 -> 0,06; 1.5/
// 0.00063174 = 2374.4), comfort 0.00049498 (0,05; 3030.4), appearance
// 0.00133321 (0,13; 1125.1); Lc/d = 1.5/0.349 = 4.298 -> 4,29; limit
// 8.60964. No partitions: no comfort, appearance or 1 cm lines.
TEST_P(ListadoVigas, VoladizoEnSIDistintivos) {
  Viga v = VigaC();
  TextosVentanaViga t = kTextos;
  t.ambiente_general = "IIb";
  t.ambiente_especifico = "Qa";
  t.particion = "Ninguna";
  const auto l = Lista(v, t);
  Compara(Tramo(l, "Tex1", "M307", 35),
          Esperado({{"Tex1", "M307", "35 M425"},
                    {"Tex1", "M1234", "IIb + Qa"},
                    {"Tex1", "M310", "25#0 " + kNmm2},
                    {"Tex1", "M311", "500 " + kNmm2},
                    {"Tex1", "M312", "M170"},
                    {"Tit3", "M87", ""},
                    {"Tex1", "M88", "5#50M57"},
                    {"Tex1", "M470", "0#60M57"},
                    {"Tex1", "M471", "0#40M57"},
                    {"Tex1", "M472", "M333458#95 kN"},
                    {"Tex1", "M473", "M333371#53 kN"},
                    {"Tex1", "M474", "M333196#69 kN"},
                    {"Tex1", "M90", "25#00 kN/m"},
                    {"Tex1", "M69", "M66"},
                    {"Tex1", "M98", "1#50M57"},
                    {"Tex1", "M99", "25#00 kN/m"},
                    {"Tex1", "M100", "20#00 kN"},
                    {"Tit3", "M104", ""},
                    {"Tex1", "M342", "148#57 " + kMkN},
                    {"Tex1", "M343", "122#33 " + kMkN},
                    {"Tex1", "M344", "66#76 " + kMkN},
                    {"Tex1", "M475", "1#76"},
                    {"Tex1", "M477", "1#53"},
                    {"Tex1", "M478", "1#53"},
                    {"Tit3", "M1225", ""},
                    // k = 1.2, b - bc = 0.30: left 1.2*(1.4*6.875)*0.09/
                    // 4.8 = 0.21656 t m against (34.986 + 15)/20 stations
                    // of 2.45864 t (one top leg of each of the two o 6 at
                    // 43478.26): Fe = 6.14485, Mu = 6.14485*(0.3498571 -
                    // 0.0036146) = 2.12761; right (1.4*6.875 + 2.22246) =
                    // 11.84746 (the support's moments, below):
                    // 1.2*11.84746*0.09/4.8 = 0.26657 against
                    // 3.333725*4.37091 =
                    // 14.57144, Mu = 14.57144*(0.3500588 - 0.0085714) =
                    // 4.97596.
                    {"Tex1", "M479", "2#17 " + kMkN + " / 21#28 " + kMkN},
                    {"Tex1", "M485", "2#67 " + kMkN + " / 49#76 " + kMkN},
                    {"Tex1", "M1226", " "},
                    {"Tit3", "M106", ""},
                    {"Tex1", "M348", "1049#57 kN"},
                    {"Tex1", "M479", " "},
                    {"Tex1", "M480", "91#00 kN"},
                    {"Tex1", "M481", "78#76 kN"},
                    {"Tex1", "M482", "85#71 kN"},
                    {"Tex1", "M483", "71#22 kN"}}));
  // The right support's moment of two spans, the cantilever's sure 1.875
  // carried over (its tip load, its nature not asked, may be absent), M_B
  // 14.09851 (calc_viga_vigas_test), adds (14.09851 - 1.875)/5.5 = 2.22246
  // t: face 9.1 + 2.22246 = 11.32246 -> 113.22 kN, at d 7.87479 + 2.22246 =
  // 10.09725 -> 100.97 kN, 24.88251/10.09725 = 2.464 -> 2.46. The middle
  // zone at L/4: (6.875 - 2.5*1.375)*1.4 + 2.22246 = 7.03496 t -> 70.35 kN;
  // Vcu with the bottom 4 o 12 (rho 0.0021481 at d 0.351) 6.47189, Vsu of
  // two o 6 at 25 90*0.351*4.52389/25 = 5.71639: 12.18827/7.03496 = 1.733,
  // the beam's. (The tip at 1.00 read 106.47, 94.21, 2.64, 63.59 and 1.92.)
  // The right support's shear block (after the shear title: the transverse
  // bending lines name the supports too).
  Compara(Tramo(Tramo(l, "Tit3", "M106", l.size()), "Tex1", "M485", 16),
          Esperado({{"Tex1", "M485", " "},
                    {"Tex1", "M480", "113#22 kN"},
                    {"Tex1", "M481", "100#97 kN"},
                    {"Tex1", "M482", "79#90 kN"},
                    {"Tex1", "M483", "168#92 kN"},
                    {"Tex1", "M484", "2#46"},
                    {"Tex1", "M119", " "},
                    {"Tex1", "M1909", "70#35 kN"},
                    {"Tex1", "M482", "64#72 kN"},
                    {"Tex1", "M483", "57#16 kN"},
                    {"Tex1", "M484", "1#73"},
                    {"Tex1", "M486", " "},
                    {"Tex1", "M480", "77#25 kN"},
                    {"Tex1", "M481", "65#01 kN"},
                    {"Tex1", "M484", "2#41"},
                    {"Tex1", "M488", "1#73"}}));
  EXPECT_TRUE(Tramo(l, "Tex1", "M476", 1).empty());
  EXPECT_TRUE(Tramo(l, "Tex1", "M487", 1).empty());
  EXPECT_TRUE(Tramo(l, "Tit3", "M921", 1).empty());
  // The tip's block prints its inertias as the span's block does (cm4)
  // and its ratios to 2a = 3.00 m, the length the check compares them
  // with, then its own verdicts.
  Compara(Tramo(l, "Tit3", "M920", 20),
          Esperado({{"Tit3", "M920", ""},
                    {"Tex1", "M489", "M359    320000 cm4"},
                    // the bars at 200 000 (calc_viga_vigas_test): the
                    // root's If 6.67166e-4 m4, Ie 0.0023397, the
                    // cantilever's bottom 2 o 10 compressed at their own
                    // d' 0.048 (6.67001e-4 and 0.0023396 at the top
                    // bars' 0.0501429; its tip lines move by 5e-5 %)
                    {"Tex1", " ", "M36066717 cm4"},
                    {"Tex1", " ", "M361    233965 cm4"},
                    // The tip with its root's rotation, each line the
                    // larger in magnitude of the use load on the
                    // cantilever and on the span (calc_viga_vigas_test):
                    // the rise governs, the permanent shares of -0.00079849
                    // and the use shares of the span's turn alone
                    // -0.0036333 (the bars at 200 000: the span's EI
                    // 7155.03, cracked now that the tip load relieves it
                    // by nothing, its right support cracked under its
                    // service moment): active -0.00079849*0.83914 -
                    // 0.0036333*0.391169 = -0.0020913 (the whole use load
                    // at once, its psi2 share creeping), comfort
                    // -0.00079849*0.66667 - 0.0036333*0.16667 = -0.0011379,
                    // appearance 2.92786*(-0.00079849*0.66667 -
                    // 0.0036333*0.1) = -0.0026224 m; to 2a = 3.00:
                    // 3/0.0020913 = 1434.5, 3/0.0011379 = 2636.5,
                    // 3/0.0026224 = 1144.0; each its size "hacia
                    // arriba" (M2590), never "-0,14 cm (1/-2083)". (With
                    // the tip as the span's sure relief, EI 7318.7: 1/ 1475,
                    // 1/ 2718, 1/ 1182.)
                    // Under the rise the 2 t tip load, its nature never
                    // asked, may be absent, and present it holds the tip
                    // down: the permanent shares take it at 0, own
                    // 1.5^3*(2.5*1.5/8)/(2726404*0.0023396) = 0.00024802
                    // and the root's line moment 2.8125 alone; the far
                    // support continuous, the root turns as the beam of
                    // three equal spans turns it (calc_viga_vigas_test),
                    // every load standing -5.929688, the use load on the
                    // span and the third span -13.864583: permanent
                    // 0.00024802 - 1.5*5.929688/7155.03 = -0.00099510,
                    // use 1.5*(-13.864583)/7155.03 = -0.0029066; active
                    // -0.0019720, comfort -0.00099510*0.66667 -
                    // 0.0029066*0.16667 = -0.0011478, appearance
                    // 2.92786*(-0.00066340 - 0.00029066) = -0.0027934.
                    // The drop is larger in each (the span bare, the
                    // cantilever and the 6.00 neighbour loaded: load
                    // 0.0036956, the permanent shares' relief 0.0027644,
                    // calc_viga_vigas_test): active 0.0022270, comfort
                    // 0.0036956*0.83333 - 0.0027644*0.66667 = 0.0012367,
                    // appearance 2.92786*(0.0036956*0.76667 -
                    // 0.0027644*0.66667) = 0.0028997: 3/0.0022270 =
                    // 1347.1, 3/0.0012367 = 2425.8, 3/0.0028997 = 1034.6.
                    // (A free far end read the rise -0.0033548,
                    // -0.0021417, -0.0055615: 1/ 894, 1/ 1400, 1/ 539.)
                    {"Tex1", "M490", "0#22M83(1/ 1347)"},
                    {"Tex1", "M1130", "0#12M83(1/ 2425)"},
                    {"Tex1", "M1131", "0#29M83(1/ 1034)"},
                    {"Tex1", "M2183", ""},
                    {"Tex1", "M491", "4#28"},
                    {"Tex1", "M493 1998:", "9#00M494"},
                    // 0.0022270 within 2a/400 = 0.0075 and 1 cm; comfort
                    // within 2a/350 = 0.00857, appearance within 2a/300.
                    {"Tex1", "M1322", ""},
                    {"Tex1", "M1324", ""},
                    {"Tit3", "M924", ""},
                    {"Tex1", "M925", "IIb+Qa"},
                    {"Tex1", "M926", "0#10"},
                    // sigma_sr at fct,m: the span at its largest service
                    // sagging, the bars at 200 000, 0.4390 (the tip
                    // relieving nothing, calc_viga_vigas_test; 0.3209
                    // with it), 0.3992, 0.4198.
                    {"Tex1", "M1113", "0#44M931"},
                    {"Tex1", "M928", "0#40M931"},
                    {"Tex1", "M929", "0#42M931"},
                    {"Tit3", "M29", ""},
                    {"Tex1", "M448( 67#31% )", ""}}));
}

// (d): EHE-08 again (cement line, no control line), the left support held
// by its given moment; IIIa allows 0.2 mm: with the bars at 200 000
// (calc_viga_vigas_test) 0.1286 passes, 0.4101 and 0.3387 do not (sigma_sr at fct,m,fl, EHE-08 art. 49.2.4); warnings
// carrying numbers take the work's separator. Capacities at fyd 43478.26
// (calc_viga_vigas_test.cpp): 16.44964, 8.37418, 17.29062 m t; the right
// support's quotient 8.37418/9.73 = 0.861 -> 0.86.
TEST_P(ListadoVigas, MomentosDadosDistintivos) {
  Viga v = VigaD();
  const auto l = Lista(v);
  EXPECT_FALSE(Tramo(l, "Tex1", "M1235", 1).empty());
  EXPECT_TRUE(Tramo(l, "Tex1", "M312", 1).empty());
  Compara(Tramo(l, "Tex1", "M342", 3),
          Esperado({{"Tex1", "M342", "16#45 " + kMt},
                    {"Tex1", "M343", "8#37 " + kMt},
                    {"Tex1", "M344", "17#29 " + kMt}}));
  Compara(Tramo(l, "Tex1", "M926", 12),
          Esperado({{"Tex1", "M926", "0#20"},
                    {"Tex1", "M1113", "0#13M930"},
                    {"Tex1", "M928", "0#41M931"},
                    {"Tex1", "M929", "0#34M931"},
                    {"Tit3", "M29", ""},
                    {"Tex1", "M871", ""},
                    {"Tex1", "M4443M445", ""},
                    {"Tex1", "M447( 82#95% )", ""},
                    {"Tex1", "M24", ""},
                    {"Tex1", "M917", ""},
                    {"Tex1", "M918", ""},
                    {"FinD", "", ""}}));
  // The right support's quotient governs: its capacity over 1.39 x 7.
  Compara(Tramo(l, "Tex1", "M478", 2),
          Esperado({{"Tex1", "M478", "0#86"},
                    {"Tex1", "M1908", "8#37 " + kMt + " / 9#73 " + kMt + " (M485)"}}));
}

// A width equal to its limit passes, as the check decided; every warning
// is listed, however many; a deflection equal to its limit writes no
// failure line and its summary reads within limits; a deflection too small to
// form a ratio prints the "no deflection" text.
// The SI beam's listing prints its own units and leaves the builder's global
// unit texts as they were (technical).
TEST_P(ListadoVigas, NoCambiaLasUnidadesGlobales) {
  IniciaRtf(kSistemaTecnico);
  Viga v = VigaC();
  const auto l = Lista(v);
  EXPECT_EQ(UnidFuerza, "t.");
  EXPECT_EQ(FactFuerza, 1.0f);
  EXPECT_EQ(UnidMomento, "m\xC2\xB7t");
  Compara(Tramo(l, "Tex1", "M311", 1), Esperado({{"Tex1", "M311", "500 " + kNmm2}}));
}

TEST_P(ListadoVigas, BordesDeLosLimites) {
  Viga v = VigaA();
  Lista(v);
  ResultadoViga r = v.r;
  r.AberturaVano = r.AberturaMax;
  r.FisuraVanoExcede = false;
  r.AberturaApoyoIzq = 0.41f;
  r.FisuraIzqExcede = true;
  r.avisos.assign(60, Aviso{24, {}});
  r.FlechaActiva = r.FlechaLimite;
  r.FlechaConfort = 0.0;
  r.FallosVano = FallosFlechaVano(r.FlechaActiva, r.FlechaLimite, r.FlechaConfort,
                                  r.FlechaApariencia, r.FlechaTotal, r.LuzViga,
                                  v.e.particion < 2, v.ehe);
  auto l = Listado_vigas(v.e, v.o, r, kTextos, v.ehe, v.unidades);
  Compara(Tramo(l, "Tex1", "M1113", 2),
          Esperado({{"Tex1", "M1113", "0#40M930"}, {"Tex1", "M928", "0#41M931"}}));
  EXPECT_EQ(Tramo(l, "Tex1", "M24", 100).size(), 61u);  // 60 warnings and FinD
  EXPECT_TRUE(Tramo(l, "Tex1", "M944", 1).empty());
  // The summaries take the same comparison: an active deflection equal to
  // its limit is within it there too (they said "No cumple" beside no
  // failing line).
  EXPECT_EQ(Tramo(l, "Tex1", "M1323", 1).empty(), !r.FallosVano.total);
  EXPECT_EQ(Tramo(l, "Tex1", "M1322", 1).empty(), r.FallosVano.total);
  // L/400 = 0.0125 m: 1,25 cm and 5/0.0125 = 400.
  Compara(Tramo(l, "Tex1", "M490", 2),
          Esperado({{"Tex1", "M490", "1#25M83(1/ 400)"}, {"Tex1", "M1130", "0#00M83M81"}}));
}

// A coefficient just under 1 (0.996, which two decimals round to 1.00)
// reads 0,99 in its box and on its listing line alike: bending, the
// beam's shear and a support's shear.
TEST_P(ListadoVigas, AFailingCoefficientNeverListsAsOne) {
  Viga v = VigaA();
  Lista(v);
  ResultadoViga r = v.r;
  r.CoefFlexion = r.CoefCortante = r.CoefCortIzq = 0.996;
  const TextosResultadoViga t = TextosResultado(r);
  EXPECT_EQ(t.TxtRes1, Esperado({{"", "0#99", ""}})[0].texto);
  EXPECT_EQ(t.TxtRes2, t.TxtRes1);
  const auto l = Listado_vigas(v.e, v.o, r, kTextos, v.ehe, v.unidades);
  Compara(Tramo(l, "Tex1", "M478", 1), {{"Tex1", "M478", t.TxtRes1}});
  Compara(Tramo(l, "Tex1", "M488", 1), {{"Tex1", "M488", t.TxtRes2}});
  Compara(Tramo(l, "Tex1", "M484", 1), Esperado({{"Tex1", "M484", "0#99"}}));
}

// Load patterns and cantilevers at both ends: the typed loads in their
// order (kg/m = t/m * 1000), a zero load printing as zero, the cantilever
// loads taken from the neighbouring segment; two cantilevers are no
// continuity (M18); left blocks before right ones in every section.
TEST_P(ListadoVigas, CargasYVoladizosEnSuOrden) {
  Viga v = VigaA();
  v.e.tramos_carga = 3;
  v.e.long_carga1 = 1.5;
  v.e.long_carga2 = 2.0;
  v.e.q1 = 2.0;
  v.e.P1 = 1.0;
  v.e.q2 = 1.0;
  v.e.P2 = 1.5;
  v.e.q3 = 1.5;
  v.e.extremo_izq = v.e.extremo_der = kExtremoVoladizo;
  v.e.long_izq = 1.2;
  v.e.long_der = 0.8;
  v.e.P_voladizo_izq = 0.5;
  v.e.P_voladizo_der = 0.3;
  auto l = Lista(v);
  Compara(Tramo(l, "Tex1", "M91", 15),
          Esperado({{"Tex1", "M91", "1#50M57"},
                    {"Tex1", "M92", "2000#00 kg/m"},
                    {"Tex1", "M93", "1#00 t."},
                    {"Tex1", "M95", "2#00M57"},
                    {"Tex1", "M94", "1000#00 kg/m"},
                    {"Tex1", "M96", "1#50 t."},
                    {"Tex1", "M97", "1500#00 kg/m"},
                    {"Tex1", "M69", "M18"},
                    {"Tex1", "M98", "1#20M57"},
                    {"Tex1", "M99", "2000#00 kg/m"},
                    {"Tex1", "M100", "0#50 t."},
                    {"Tex1", "M101", "0#80M57"},
                    {"Tex1", "M102", "1500#00 kg/m"},
                    {"Tex1", "M103", "0#30 t."},
                    {"Tit3", "M104", ""}}));
  std::vector<std::string> orden;
  for (const auto& x : l)
    if (x.texto == "M475" || x.texto == "M476" || x.texto == "M477" || x.texto == "M486" ||
        x.texto == "M487" || x.texto == "M920" || x.texto == "M921")
      orden.push_back(x.texto);
  EXPECT_EQ(orden, (std::vector<std::string>{"M475", "M476", "M477", "M486", "M487", "M920",
                                             "M921"}));

  v = VigaA();
  v.e.tramos_carga = 2;
  v.e.long_carga1 = 2.5;
  v.e.q1 = 2.0;
  v.e.P1 = 1.0;
  v.e.q2 = 0.0;
  v.e.extremo_der = kExtremoVoladizo;
  l = Lista(v);
  Compara(Tramo(l, "Tex1", "M91", 8),
          Esperado({{"Tex1", "M91", "2#50M57"},
                    {"Tex1", "M92", "2000#00 kg/m"},
                    {"Tex1", "M93", "1#00 t."},
                    {"Tex1", "M94", "0#00 kg/m"},
                    {"Tex1", "M69", "M18"},
                    {"Tex1", "M101", "1#10M57"},
                    {"Tex1", "M102", "0#00 kg/m"},
                    {"Tex1", "M103", "0#00 t."}}));
}

// (c) without its left column: the cantilever lends the span no more than
// its root moment under the permanent share (0.6 of 0.9 t/m2) of its load
// at factor 1.00; its 2 t tip load, its nature not asked, lends nothing:
// 0.66667 x 2.5 x 1.5^2/2 = 1.875 m t -> 18.75 m kN (the tip at 1.00 read
// 4.875), printed after the capacities (the span's
// 6.67628 -> 66.76 m kN, the cantilever's 1.75615 -> 1.76 at fyd
// 43478.26); the right support lends its capacity and prints no such line.
TEST_P(ListadoVigas, VoladizoSinPilarPrestaSuMomento) {
  Viga v = VigaC();
  v.e.pilar_canto_izq = 0;
  const auto l = Lista(v);
  EXPECT_NEAR(v.r.MomApoyoIzq, 1.875, 1e-9);
  Compara(Tramo(l, "Tex1", "M344", 3), Esperado({{"Tex1", "M344", "66#76 " + kMkN},
                                                 {"Tex1", "M1612", "18#75 " + kMkN},
                                                 {"Tex1", "M475", "1#76"}}));
  EXPECT_TRUE(Tramo(l, "Tex1", "M1613", 1).empty());
}

INSTANTIATE_TEST_SUITE_P(Separadores, ListadoVigas, ::testing::Values(",", "."));

// The file: written whole and at once; a refused check writes nothing and
// leaves the older listing; a failed write is reported and never claimed.
class ArchivoListadoViga : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zv_lhj_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    sep_ = SepDecimal;
  }
  void TearDown() override {
    fs::remove_all(dir_);
    SepDecimal = sep_;
    IniciaRtf(kSistemaTecnico);
  }
  fs::path dir_;
  std::string sep_;
};

TEST_F(ArchivoListadoViga, RechazoNoTocaElListadoAnterior) {
  const std::string ruta = (dir_ / "J\xC3\xA1" "cena {P1}.lHJ").string();
  EscribeArchivoAtomico(ruta, "anterior");
  Viga v = VigaA();
  v.e.luz = 0.0;  // refused by the check
  v.r = Calc_viga(v.e, v.o, v.ehe, v.unidades);
  ASSERT_FALSE(v.r.calculado);
  EXPECT_FALSE(GrabaListadoViga(RutaListado(dir_.string(), kTextos.titulo, "HJ"), v.e, v.o, v.r, kTextos, v.ehe, v.unidades));
  EXPECT_EQ(LeeArchivo(ruta), "anterior");

  // The cover "NO" of EHE-08 is a refusal like the others: nothing listed.
  Viga w = VigaA();
  w.e.indice_recub = 9;
  w.r = Calc_viga(w.e, w.o, w.ehe, w.unidades);
  ASSERT_FALSE(w.r.calculado);
  EXPECT_EQ(w.r.rechazo.msg, 1871);
  EXPECT_FALSE(GrabaListadoViga(RutaListado(dir_.string(), kTextos.titulo, "HJ"), w.e, w.o, w.r, kTextos, w.ehe, w.unidades));
  EXPECT_EQ(LeeArchivo(ruta), "anterior");
}

TEST_F(ArchivoListadoViga, FalloDeEscrituraSeAvisaYNoSeDaPorGrabado) {
  Viga v = VigaA();
  v.r = Calc_viga(v.e, v.o, v.ehe, v.unidades);
  const fs::path falta = dir_ / "borrada";
  GrabadoraInstalada rec;
  rec->Responde(Boton::Cancel);
  EXPECT_FALSE(GrabaListadoViga(RutaListado(falta.string(), kTextos.titulo, "HJ"), v.e, v.o, v.r, kTextos, v.ehe, v.unidades));
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].botones, Botones::RetryCancel);
  EXPECT_FALSE(fs::exists(falta));
}

// Beam (a) through the real Spanish pack, its figures those of the lines
// above (B 500 S held as 50000 t/m2, fyd 43478.26, stirrups at 40000).
// The real Spanish pack, byte for byte: accents as \'hh escapes, "º"-like
// characters as their code-page byte, the title's braces escaped, the
// concrete strength with a point while the rest carry the comma, CR LF.
TEST_F(ArchivoListadoViga, ListadoEnEspanolByteAByte) {
  bool ok;
  {
    PackEspanol pack;
    Viga v = VigaA();
    v.r = Calc_viga(v.e, v.o, v.ehe, v.unidades);
    ok = GrabaListadoViga(RutaListado(dir_.string(), kTextos.titulo, "HJ"), v.e, v.o, v.r, kTextos, v.ehe, v.unidades);
  }
  ASSERT_TRUE(ok);

  const std::string T = "\\f0\\b0\\cf3\\fs20 \\tab ";
  const std::string T3 = "\\f0\\b\\cf3\\fs20 ";
  const std::string kg = "kg/cm\\up10\\fs13 2\\up0\\fs20 ";
  const std::string cortante =
      T + "Cortante en la cara del apoyo:\\tab 6,53 t.\\par\r\n" +
      T + "Cortante a un canto \\'fatil de la cara:\\tab 5,26 t.\\par\r\n" +
      T + "Contribuci\\'f3n del hormig\\'f3n (Vcu):\\tab 5,08 t.\\par\r\n" +
      T + "Contribuci\\'f3n de los cercos (Vsu):\\tab 11,07 t.\\par\r\n" +
      T + "Coeficiente de seguridad a cortante:\\tab 3,07\\par\r\n";
  const std::string esperado =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082"
      "{\\fonttbl {\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f1\\froman\\fprq2\\fcharset2 Symbol;}}"
      "{\\colortbl ;\\red0\\green0\\blue255;\\red0\\green128\\blue0;\\red0\\green0\\blue0;}"
      "\\viewkind4\\uc1\\pard\\li400\\tx700\\tx4700\r\n"
      "\\f0\\b\\cf1\\fs28 VIGA DE HORMIG\xD3N ARMADO\\par\\par\r\n"
      "\\f0\\b\\cf2\\fs24 Elemento: J\\'e1cena \\{P1\\}\\par\r\n" +
      T3 + "Datos generales\\par\r\n" +
      T + "Planta:\\tab Planta 1\xAA\\par\r\n" +
      T + "Tabiquer\\'eda:\\tab Tabiques\\par\r\n" +
      T + "Recubrimiento nominal:\\tab 25 mm\\par\r\n" +
      T + "Clase de exposici\\'f3n:\\tab I\\par\r\n" +
      T + "Resistencia del hormig\\'f3n (fck):\\tab 250,0 " + kg + "\\par\r\n" +
      T + "L\\'edmite el\\'e1stico del acero (fyk):\\tab 5000 " + kg + "\\par\r\n" +
      T + "Tipo de cemento:\\tab CEM II\\par\r\n" +
      T3 + "Geometr\\'eda y armado\\par\r\n" +
      T + "Luz de c\\'e1lculo:\\tab 5,00 m\\par\r\n" +
      T + "Ancho de la secci\\'f3n (b):\\tab 0,30 m\\par\r\n" +
      T + "Canto de la secci\\'f3n (h):\\tab 0,50 m\\par\r\n" +
      T + "Armadura superior en apoyo izquierdo:\\tab As\\'b7fyd = 19,67 t.\\par\r\n" +
      T + "Armadura superior en apoyo derecho:\\tab As\\'b7fyd = 19,67 t.\\par\r\n" +
      T + "Armadura inferior en vano:\\tab As\\'b7fyd = 36,06 t.\\par\r\n" +
      T + "Carga uniforme q:\\tab 2000,00 kg/m\\par\r\n" +
      T + "Continuidad del vano:\\tab Vano aislado\\par\r\n" +
      T3 + "Flexi\\'f3n\\par\r\n" +
      T + "Momento \\'faltimo en apoyo izquierdo:\\tab 8,71 m\\'b7t\\par\r\n" +
      T + "Momento \\'faltimo en apoyo derecho:\\tab 8,71 m\\'b7t\\par\r\n" +
      T + "Momento \\'faltimo en vano:\\tab 15,27 m\\'b7t\\par\r\n" +
      T + "Coeficiente de seguridad a flexi\\'f3n:\\tab 2,76\\par\r\n" +
      T3 + "Cortante\\par\r\n" +
      T + "Cortante de agotamiento por compresi\\'f3n oblicua (Vu1):\\tab 68,85 t.\\par\r\n" +
      T + "Apoyo izquierdo\\tab  \\par\r\n" + cortante +
      T + "Apoyo derecho\\tab  \\par\r\n" + cortante +
      T + "Centro\\tab  \\par\r\n" +
      T + "Cortante de c\\'e1lculo m\\'e1ximo entre L/4 y 3L/4 del vano:\\tab 3,48 t.\\par\r\n" +
      T + "Contribuci\\'f3n del hormig\\'f3n (Vcu):\\tab 5,65 t.\\par\r\n" +
      T + "Contribuci\\'f3n de los cercos (Vsu):\\tab 8,32 t.\\par\r\n" +
      T + "Coeficiente de seguridad a cortante:\\tab 4,02\\par\r\n" +
      T + "Coeficiente de seguridad a cortante de la viga:\\tab 3,07\\par\r\n" +
      T3 + "Flechas\\par\r\n" +
      T + "Inercias:\\tab bruta:     312500 cm4\\par\r\n" +
      T + " \\tab fisurada: 88392 cm4\\par\r\n" +
      T + " \\tab equivalente:     128660 cm4\\par\r\n" +
      T + "Flecha activa:\\tab 0,62 cm  (1/ 806)\\par\r\n" +
      T + "Flecha instant\\'e1nea (confort):\\tab 0,40 cm  (1/ 1243)\\par\r\n" +
      T + "Flecha diferida (apariencia):\\tab 1,07 cm  (1/ 465)\\par\r\n" +
      T + "Flecha total:\\tab 1,15 cm  (1/ 436)\\par\r\n" +
      T + "Esbeltez L/d:\\tab 10,88\\par\r\n" +
      T + "Esbeltez l\\'edmite EHE 2008:\\tab 28,33  Cumple: no es necesario comprobar la "
          "flecha\\par\r\n" +
      T + "Cumple las limitaciones de flecha de la EHE\\tab \\par\r\n" +
      T + "Cumple las limitaciones de flecha del CTE DB SE\\tab \\par\r\n" +
      T + "La esbeltez no supera la l\\'edmite: la flecha no necesita comprobarse\\tab \\par\r\n" +
      T3 + "Fisuraci\\'f3n\\par\r\n" +
      T + "Clase de exposici\\'f3n:\\tab I\\par\r\n" +
      T + "Abertura m\\'e1xima admisible (mm):\\tab 0,40\\par\r\n" +
      T + "Abertura de fisura en vano (mm):\\tab 0,18  Cumple\\par\r\n" +
      T + "Abertura de fisura en apoyo izquierdo (mm):\\tab 0,37  Cumple\\par\r\n" +
      T + "Abertura de fisura en apoyo derecho (mm):\\tab 0,37  Cumple\\par\r\n" +
      T3 + "Avisos\\par\r\n" +
      T + "No existen incidencias rese\\'f1ables\\tab \\par\r\n"
      "}\r\n";
  EXPECT_EQ(LeeArchivo((dir_ / "J\xC3\xA1" "cena {P1}.lHJ").string()), esperado);
}

}  // namespace
}  // namespace zv
