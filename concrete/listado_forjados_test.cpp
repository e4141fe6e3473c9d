#include "concrete/listado_forjados.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "concrete/calc_forjado.h"
#include "concrete/calc_forjado_situ.h"
#include "concrete/forjado_prueba.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "concrete/listado_vigas_prueba.h"
#include "core/ficheros.h"
#include "listing/linea_rtf.h"
#include "tests/support/mensajes_marcados.h"

namespace zv::forjado {
namespace {

using listado::Linea;

class ListadoForjUnid : public testing::Test {
 protected:
  prueba::MensajesMarcados msg_{"M"};
  std::string sep_ = SepDecimal;
  ListadoForjUnid() { SepDecimal = ","; }
  ~ListadoForjUnid() override { SepDecimal = sep_; }

  static TextosVentanaForjado Textos() {
    TextosVentanaForjado t;
    t.titulo = "Forjado {1}";
    t.planta = "Planta 1";
    t.tabiqueria = "Tabiques";
    t.ambiente_general = "I";
    t.ambiente_especifico = "Qa";  // index 0: not printed
    t.control = 1;
    t.recub_nominal = 0.030;
    t.tipo_forjado = "Viguetas armadas";
    t.tramo = "Vano aislado";
    t.capa_bloque = "25";
    t.capa_compresion = "5";
    return t;
  }
  // The serviceability numbers that the listing only formats, set to values
  // whose printed form is worked out below.
  static void Servicio(ResultadoForjado& r) {
    r.InerciaBruta = 1.5e-4, r.InerciaFisurada = 4.2e-5, r.InerciaEfectiva = 9.876e-5;
    r.FlechaInstTotal = 0.00612, r.FlechaTotal = 0.015234, r.FlechaActiva = 0.010123;
    r.FlechaCasiPermanente = 0.012;  // below 5/300: no line of its own
    r.flecha_diferida_excede = r.flecha_total_excede = false;
    r.AberturaVano = 0.4, r.AberturaApoyoIzq = 0.41, r.AberturaApoyoDer = 0;
    r.avisos = {Aviso{40, {}}, Aviso{292, {}}};
  }
  static bool Tiene(const std::vector<Linea>& v, const Linea& l) {
    return std::find(v.begin(), v.end(), l) != v.end();
  }
  static bool TieneTexto(const std::vector<Linea>& v, const std::string& texto) {
    return std::any_of(v.begin(), v.end(), [&](const Linea& l) { return l.texto == texto; });
  }
};

// Floor (a) in technical units under EHE-98, written line by line from the
// listing's table with the check's numbers worked out by hand.
TEST_F(ListadoForjUnid, ArmadoAisladoEnUnidadesTecnicas) {
  const EntradaForjado e = ForjadoA();
  ResultadoForjado r = CalcForjado(e);
  ASSERT_TRUE(r.calculado);
  Servicio(r);
  const std::string kg = "kg/cm" + Superindice("2");
  const std::string mt = " m\xC2\xB7t";
  const std::vector<Linea> esperado = {
      {"Cabe", "", ""},
      {"Tit1", "M304", ""},
      {"Tit2", "M305Forjado \\{1\\}", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M306", "Planta 1"},
      {"Tex1", "M309", "Tabiques"},
      {"Tex1", "M307", "30 M425"},
      {"Tex1", "M1234", "I"},
      {"Tex1", "M310", "250 " + kg},   // 0.1 * 2500
      {"Tex1", "M311", "5000 " + kg},  // 0.1 * 50000, B 500 S as held
      {"Tex1", "M312", "M169"},        // normal control
      {"Tit3", "M313", ""},
      {"Tex1", "M314", "Viguetas armadas"},
      {"Tex1", "M69", "Vano aislado"},
      {"Tex1", "M317", "5,00M57"},
      {"Tex1", "M318", "0,30M57"},
      {"Tex1", "M319", "0,30M57"},
      {"Tex1", "M320", "0,30M57   (25+5)"},
      {"Tex1", "M321", "0,70M57"},
      {"Tex1", "M323", "0,10M57"},
      {"Tex1", "M324", "280,00 kg/m"},  // (0.21 + 0.07) t/m
      {"Tex1", "M326", "210,00 kg/m"},  // (0.14 + 0.07) t/m
      // 1 bar 12: pi 0.006^2 * 50000/1.15 = 4.9173 t; 2 bars 9.8346 t.
      {"Tex1", "M330M331", "M333" "4,92 t."},
      {"Tex1", "M334M331", "M333" "4,92 t."},
      {"Tex1", "M335", "M333" "9,83 t."},
      {"Tit3", "M339M340", ""},
      // Isolated: supports M0/4 = 2.3625/4 = 0.5906; span M0 = 2.3625.
      {"Tex1", "M1400", "0,59" + mt},
      {"Tex1", "M1401", "0,59" + mt},
      {"Tex1", "M1402", "2,36" + mt},
      // Supports 4.9173 (0.264 - 0.017355) = 1.2128, 1.2128/0.590625 =
      // 2.0535 -> 2.05; span 9.8346 (0.264 - 0.0049586) = 2.5476,
      // 2.5476/2.3625 = 1.0783 -> 1.08.
      {"Tex1", "M342", "1,21" + mt + "     Coef= 2,05"},
      {"Tex1", "M343", "1,21" + mt + "     Coef= 2,05"},
      {"Tex1", "M344", "2,55" + mt + "     Coef= 1,08"},
      {"Tex1", "M650", "1,08"},
      {"Tex1", "M478", "1,08"},
      {"Tit3", "M345M340", ""},
      // Face: 0.756 (2.5 - 0.15) = 1.7766; at d: 0.756 (2.5 - 0.15 - 0.264).
      {"Tex1", "M346", "1,78 t."},
      {"Tex1", "M347", "1,58 t."},
      {"Tex1", "M348", "13,20 t."},  // 0.3 * 1666.67 * 0.10 * 0.264
      // EHE art. 44.2.3.2.2 at each simple end with the bottom 2 d12:
      // 0.10*1.8704*(0.8568*25)^(1/3)*0.10*0.264*100 = 1.3713.
      {"Tex1", "M1948", "1,37 t."},
      {"Tex1", "M1949", "1,37 t."},
      // 0.9*0.264*(pi 0.003^2 * 40000)*100*(sin60+cos60)/20 = 1.8354.
      {"Tex1", "M350", "1,84 t."},
      {"Tex1", "M74", "2,03"},       // (1.3713 + 1.8354)/1.5770 = 2.0334
      {"Tit3", "M352", ""},
      // delta1 = 1, delta2 = (5/6)^0.25 = 0.9554.
      {"Tex1", "M356", "M357" "1,00" "M358" "0,96"},
      // 1.5e-4, 4.2e-5 and 9.876e-5 m4 in cm4 (x 1e8), whole.
      {"Tex1", "M78", "M359" "15000 cm4"},
      {"Tex1", " ", "M360" "4200 cm4"},
      {"Tex1", " ", "M361" "9876 cm4"},
      // trunc(612)/1000 cm; 5/0.00612 = 816.99.
      {"Tex1", "M362", "0,61M83(1/ 816)"},
      {"Tex1", "M363", "1,52M83(1/ 328)"},
      {"Tex1", "M364", "1,01M83(1/ 493)"},
      {"Tex1", "M1131", "1,20M83(1/ 416)"},  // 5/0.012 = 416.7
      // 0.9554 * 5/0.30 = 15.924, cut.
      {"Tex1", "M365", "15,92"},
      // B 500 S: the edition's label; hmin 0.2810 < 0.30.
      {"Tex1", "M493 1998:", "17M367"},
      {"Tit3", "M924", ""},
      {"Tex1", "M925", "I"},
      {"Tex1", "M926", "0,40"},
      {"Tex1", "M927", "0,40M930"},  // equal to the limit passes
      {"Tex1", "M928", "0,41M931"},
      {"Tex1", "M929", "0,00M930"},
      {"Tit3", "M29", ""},
      {"Tex1", "M40", ""},
      {"Tex1", "M292", ""},
      {"FinD", "", ""},
  };
  EXPECT_EQ(Listado_ForjUnid(e, r, Textos(), 1), esperado);
}

// Prestressed joists, interior span next to the left end span, "M=" typed
// per metre in SI, a point load, EHE-08, with the point as separator.
TEST_F(ListadoForjUnid, PretensadaConMomentoDadoEnSI) {
  SepDecimal = ".";
  EntradaForjado e = ForjadoA();
  e.tipo_forjado = kPretensado;
  e.tipo_tramo = 3;
  e.luz_adyacente_izq = 4.5;
  e.ehe = 2008;
  e.fyk = 40000, e.fyd = 40000 / 1.15;
  e.positivo_barras = false;
  e.sistema_si = true;
  e.por_metro = true;
  e.momento_dado = 19.5;
  e.P = 0.25, e.pos_carga = 2.0;
  ResultadoForjado r = CalcForjado(e);
  ASSERT_TRUE(r.calculado);
  r.avisos.clear();
  TextosVentanaForjado t = Textos();
  t.cemento = "CEM I";
  t.ambiente_general = "IIa";
  t.ambiente_especifico = "Qb";
  t.indice_ambiente_especifico = 2;
  const auto v = Listado_ForjUnid(e, r, t, 0);
  const std::string Nmm = "N/mm" + Superindice("2");
  EXPECT_TRUE(Tiene(v, {"Tex1", "M1234", "IIa + Qb"}));
  EXPECT_TRUE(Tiene(v, {"Tex1", "M925", "IIa+Qb"}));
  EXPECT_TRUE(Tiene(v, {"Tex1", "M311", "400 " + Nmm}));  // B 400 S: 40000 * 0.01
  EXPECT_TRUE(Tiene(v, {"Tex1", "M1235", "CEM I"}));
  EXPECT_FALSE(TieneTexto(v, "M312"));
  EXPECT_TRUE(Tiene(v, {"Tex1", "M315", "4.50M57"}));
  EXPECT_FALSE(TieneTexto(v, "M316"));
  // 0.25 t unfactored, in kN.
  EXPECT_TRUE(Tiene(v, {"Tex1", "M328", "2.50 kN"}));
  EXPECT_TRUE(Tiene(v, {"Tex1", "M329", "2.00M57"}));
  // 19.5/1000*100 = 1.95 m*t printed as 19.50 m*kN, per metre.
  EXPECT_TRUE(Tiene(v, {"Tex1", "M338M331", "19.50 m\xC2\xB7kN" "M336"}));
  EXPECT_FALSE(TieneTexto(v, "M335"));
  EXPECT_TRUE(Tiene(v, {"Tex1", "M353", "M354"}));
  EXPECT_TRUE(Tiene(v, {"Tex1", " ", "M355"}));
  // No deflection block without a data sheet; the span crack line stays.
  EXPECT_FALSE(TieneTexto(v, "M78"));
  EXPECT_FALSE(TieneTexto(v, "M362"));
  EXPECT_TRUE(TieneTexto(v, "M927"));
  EXPECT_FALSE(TieneTexto(v, "M922M340"));
  EXPECT_TRUE(TieneTexto(v, "M493 2008:"));
  EXPECT_TRUE(Tiene(v, {"Tex1", "M84", ""}));
}

TEST_F(ListadoForjUnid, EtiquetaDeEsbeltezYVeredictoDeCanto) {
  EntradaForjado e = ForjadoA();
  e.fyk = 40000, e.fyd = 40000 / 1.15;
  ResultadoForjado r = CalcForjado(e);
  auto v = Listado_ForjUnid(e, r, Textos(), 1);
  EXPECT_TRUE(TieneTexto(v, "M366"));  // EHE-98 with B 400 S
  EXPECT_TRUE(Tiene(v, {"Tex1", "M311", "4000 kg/cm" + Superindice("2")}));  // 0.1 * 40000
  // A minimum depth equal to the depth passes.
  r.hmin = r.h;
  v = Listado_ForjUnid(e, r, Textos(), 1);
  EXPECT_TRUE(Tiene(v, {"Tex1", "M366", "17M367"}));
  r.hmin = r.h + 1e-6;
  v = Listado_ForjUnid(e, r, Textos(), 1);
  EXPECT_TRUE(Tiene(v, {"Tex1", "M366", "17M368"}));
}

// The ratios "Coef=" as the existing floor's listing prints them: the
// work's separator and the zero before it; one just under 1 (0.996, which
// two decimals round to 1) reads 0,99 there and in the bending line.
TEST_F(ListadoForjUnid, CoeficientesCortoYLocalYMomentoNoNegativo) {
  const EntradaForjado e = ForjadoA();
  ResultadoForjado r = CalcForjado(e);
  r.MuVano = 0.85 * r.MdVanoMax;
  r.CoefFlexionGlobal = 0.85;
  r.MdApoyoIzq = 0;  // no hogging at that support: no ratio
  auto v = Listado_ForjUnid(e, r, Textos(), 1);
  EXPECT_TRUE(Tiene(v, {"Tex1", "M344", "2,01 m\xC2\xB7t" "     Coef= 0,85"}));
  EXPECT_TRUE(Tiene(v, {"Tex1", "M478", "0,85"}));
  // The support's 1 bar 12 at fyd 43478.26: 1.2128 m*t.
  EXPECT_TRUE(Tiene(v, {"Tex1", "M342", "1,21 m\xC2\xB7t" "     Coef= -"}));
  r.MuVano = 0.996 * r.MdVanoMax;
  r.CoefFlexionGlobal = 0.996;
  v = Listado_ForjUnid(e, r, Textos(), 1);
  const auto vano = std::find_if(v.begin(), v.end(), [](const Linea& l) { return l.texto == "M344"; });
  ASSERT_NE(vano, v.end());
  EXPECT_NE(vano->texto2.find("     Coef= 0,99"), std::string::npos) << vano->texto2;
  EXPECT_TRUE(Tiene(v, {"Tex1", "M478", "0,99"}));
}

// Floor (d), the hollow-core slab: its labels, no web line, the notes, no
// deflection block without the data sheet; with it, the deflection block and
// no span crack line.
TEST_F(ListadoForjUnid, LosaAlveolarYFicha) {
  EntradaForjado e = ForjadoA();
  e.tipo_forjado = kAlveolar;
  e.ancho_vigueta = 30, e.intereje = 120, e.capa = 5, e.canto = 25;
  e.luz = 8.0;
  e.recub = 0.035;
  e.ppro = 0.48, e.conc = 0.12, e.sobr = 0.24, e.stab = 0.12;
  e.coef_may_ponderado = 1.476 / 0.96;
  e.positivo_barras = false;
  e.momento_dado = 12000 / e.coef_may_ponderado;
  e.cortante_armadura = false;
  e.cortante_dado = 8000 / e.coef_may_ponderado;
  const ResultadoForjado r = CalcForjado(e);
  ASSERT_TRUE(r.calculado);
  auto v = Listado_ForjUnid(e, r, Textos(), 1);
  for (const char* m : {"M322", "M325", "M327", "M338M332", "M339M341", "M345M341", "M351", "M353"})
    EXPECT_TRUE(TieneTexto(v, m)) << m;
  for (const char* m : {"M321", "M323", "M324", "M78", "M348", "M922M340"})
    EXPECT_FALSE(TieneTexto(v, m)) << m;
  // 12 t*m typed per slab: 12000 m*kg / 1.5375 unfactored -> 7.80 m*t.
  EXPECT_TRUE(Tiene(v, {"Tex1", "M338M332", "7,80 m\xC2\xB7t" "M337"}));

  ResultadoForjado rf = r;
  e.ficha = true;
  v = Listado_ForjUnid(e, rf, Textos(), 1);
  EXPECT_TRUE(TieneTexto(v, "M78"));
  EXPECT_FALSE(TieneTexto(v, "M927"));
  EXPECT_FALSE(TieneTexto(v, "M922M340"));  // no interface shear on a slab
  e.tipo_forjado = kArmado;
  v = Listado_ForjUnid(e, rf, Textos(), 1);
  EXPECT_TRUE(TieneTexto(v, "M922M340"));
}

// With the data sheet on, the capacity lines are the sheet's, per joist:
// 0.70 x 19.61 / 10 = 1.3727 m*t and 0.70 x 26.39 / 10 = 1.8473 t, even
// with the hidden options on bars and stirrups.
TEST_F(ListadoForjUnid, FichaEnLasLineasDeCapacidad) {
  EntradaForjado e = ForjadoA();
  e.ficha = true;
  e.txf_mom_ult = 19.61, e.txf_cort3 = 26.39, e.txf_ras = 137.26;
  e.txf_rig = 8701, e.txf_rigfis = 5373, e.txf_mop = 9.33, e.txf_mo = 8.59, e.txf_mo2 = 11.79;
  const ResultadoForjado r = CalcForjado(e);
  ASSERT_TRUE(r.calculado);
  const auto v = Listado_ForjUnid(e, r, Textos(), 1);
  EXPECT_TRUE(Tiene(v, {"Tex1", "M2042M331", "1,37 m\xC2\xB7t"}));
  EXPECT_TRUE(Tiene(v, {"Tex1", "M2043", "1,85 t."}));
  for (const char* m : {"M335", "M338M331", "M348", "M350", "M351"})
    EXPECT_FALSE(TieneTexto(v, m)) << m;
}

// Rib (a) in technical units under EHE-08, line by line from the listing's
// table; serviceability numbers set, the rest worked out by hand.
TEST_F(ListadoForjUnid, NervioInSituEnUnidadesTecnicas) {
  const EntradaForjadoSitu e = NervioA();
  ResultadoForjadoSitu r = CalcForjadoSitu(e);
  ASSERT_TRUE(r.calculado);
  Servicio(r);
  r.FlechaActiva = 0.0129999;     // cut to 1.299 cm: "1,30"; 4.5/f = 346.2
  r.FlechaInstantanea = 0.005;    // 900, below L/350 = 0.01286
  r.FlechaTotal = 0.020123;       // 2.012 cm; 223.6; above L/300 = 0.015
  r.flecha_diferida_excede = true;  // the check's own comparison
  // So are these, which the listing prints: 0.0130 > 4.5/400 = 0.01125,
  // partitions and above 1 cm, and 0.005 within L/350.
  r.flecha_excede = true;
  r.flecha_un_cm_excede = true;
  r.flecha_confort_excede = false;
  r.avisos = {Aviso{kAvisoCasoInf1, {}}, Aviso{292, {}}};
  TextosVentanaForjado t = Textos();
  t.recub_nominal = 0.025;
  t.control = 2;
  t.cemento = "CEM II";
  const std::string kg = "kg/cm" + Superindice("2");
  const std::string mt = " m\xC2\xB7t";
  const std::vector<Linea> esperado = {
      {"Cabe", "", ""},
      {"Tit1", "Comprobación de forjados de viguetas in situ (EHE)", ""},
      {"Tit2", "Forjado:  Forjado \\{1\\}", ""},
      {"Tit3", "Datos generales", ""},
      {"Tex1", "M49", "Planta 1"},
      {"Tex1", "M309", "Tabiques"},
      {"Tex1", "M307", "25 M425"},
      {"Tex1", "M1234", "I"},
      {"Tex1", "M310", "250 " + kg},
      {"Tex1", "M311", "5000 " + kg},  // 0.1 * 50000
      {"Tex1", "M312", "M170"},  // intense control
      {"Tex1", "M1235", "CEM II"},
      {"Tex1", "M50", "1/400"},
      {"Tit3", "M313", ""},
      {"Tex1", "M314", "Armado de viguetas in situ"},
      {"Tex1", "M69", "Vano aislado"},
      {"Tex1", "M317", "4,50M57"},
      {"Tex1", "M318", "0,30M57"},
      {"Tex1", "M319", "0,30M57"},
      {"Tex1", "M320", "0,20M57   (25+5)"},
      {"Tex1", "M321", "0,70M57"},
      {"Tex1", "M323", "0,12M57"},
      {"Tex1", "M324", "245,00 kg/m"},  // (0.175 + 0.07) t/m
      {"Tex1", "M326", "210,00 kg/m"},
      // 2 bars 12: 2.2619e-4 * 43478.26 = 9.8346 t; 2 bars 14: 3.0788e-4 *
      // 43478.26 = 13.386 t.
      {"Tex1", "M330M331", "M333" "9,83 t."},
      {"Tex1", "M334M331", "M333" "9,83 t."},
      {"Tex1", "M335", "M333" "13,39 t."},
      {"Tit3", "M339M340", ""},
      // M0 = 1.63455; supports M0/4 = 0.40864.
      {"Tex1", "M1400", "0,41" + mt},
      {"Tex1", "M1401", "0,41" + mt},
      {"Tex1", "M1402", "1,63" + mt},
      // Supports at their 12 mm top bars, d 0.169: 9.8346 (0.169 -
      // 0.024586) = 1.42024, 1.42024/0.40864 = 3.4755; span at its 14 mm
      // bottom bars, d 0.168: 13.386 (0.168 - 0.005737) = 2.17204,
      // 2.17204/1.63455 = 1.3288.
      {"Tex1", "M342", "1,42" + mt + "     Coef= 3,48"},
      {"Tex1", "M343", "1,42" + mt + "     Coef= 3,48"},
      {"Tex1", "M344", "2,17" + mt + "     Coef= 1,33"},
      {"Tex1", "M650", "1,33"},
      {"Tex1", "M478", "1,33"},
      {"Tit3", "M345M340", ""},
      // 2.25 - 1.4759/0.64575 < 0: no length needs reinforcement.
      {"Tex1", "Long. armado extr. izq. de la vigueta: ", "0 cm"},
      {"Tex1", "Long. armado extr. der. de la vigueta: ", "0 cm"},
      {"Tex1", "M346", "1,36 t."},   // 0.64575 * 2.10
      {"Tex1", "M347", "1,25 t."},   // 0.64575 * 1.931
      {"Tex1", "M348", "10,14 t."},  // 0.3 * 1666.67 * 0.12 * 0.169
      {"Tex1", "M1948", "1,48 t."},  // 1.2 * 1.2299, each end its bars
      {"Tex1", "M1949", "1,48 t."},
      {"Tex1", "M350", "0,00 t."},
      {"Tex1", "M74", "1,18"},
      {"Tit3", "M352", ""},
      // 1.5e-4, 4.2e-5 and 9.876e-5 m4 in cm4 (x 1e8), whole.
      {"Tex1", "M78", "M359" "15000 cm4"},
      {"Tex1", " ", "M360" "4200 cm4"},
      {"Tex1", " ", "M361" "9876 cm4"},
      {"Tex1", "M490", "1,30M83(1/ 346)"},
      {"Tex1", "M1130", "0,50M83(1/ 900)"},
      {"Tex1", "M1131", "2,01M83(1/ 223)"},
      {"Tex1", "M491", "26,78"},  // 4.5/0.168 = 26.786, cut
      {"Tex1", "M493", "15,82M495"},  // the span's steel: calc_forjado_situ_test's 15.8242
      {"Tex1", "M944", "M943"},   // 0.0130 > 4.5/400
      {"Tex1", "M942", "M943"},   // 0.0201 > 4.5/300
      {"Tex1", "M945", "M943"},   // partitions, above 1 cm
      {"Tit3", "M924", ""},
      {"Tex1", "M925", "I"},
      {"Tex1", "M926", "0,40"},
      {"Tex1", "M927", "0,40M930"},
      {"Tex1", "M928", "0,41M931"},
      {"Tex1", "M929", "0,00M930"},
      {"Tit3", "Notas, diagnósticos y errores", ""},
      {"Tex1", "Cuantía inferior a la mínima: Armado inferior de nervio. Caso 1", ""},
      {"Tex1", "M292", ""},
      {"FinD", "", ""},
  };
  EXPECT_EQ(Listado_ForjSitu(e, r, t, 1), esperado);
}

TEST_F(ListadoForjUnid, NervioEnSIConVanoInteriorYSinAvisos) {
  SepDecimal = ".";
  EntradaForjadoSitu e = NervioA();
  e.fyk = 40000, e.fyd = 40000 / 1.15;
  e.ehe = 1998;
  e.tipo_tramo = 3;
  e.luz_adyacente_izq = 5.0;
  e.particiones = 2;
  ResultadoForjadoSitu r = CalcForjadoSitu(e);
  ASSERT_TRUE(r.calculado);
  r.avisos.clear();
  r.FlechaActiva = 0.05;      // above 1 cm, but no line with index 2
  r.FlechaTotal = 4.4e-7;     // 4.5/4.4e-7 >= 1e7: no ratio
  r.MuVano = 0.85 * r.MdVanoMax;
  r.CoefFlexionGlobal = 0.85;
  const auto v = Listado_ForjSitu(e, r, Textos(), 0);
  EXPECT_TRUE(Tiene(v, {"Tex1", "M311", "400 N/mm" + Superindice("2")}));
  EXPECT_FALSE(TieneTexto(v, "M1235"));  // EHE-98: control only
  EXPECT_TRUE(TieneTexto(v, "M312"));
  EXPECT_TRUE(Tiene(v, {"Tex1", "M315", "5.00M57"}));
  EXPECT_FALSE(TieneTexto(v, "M328"));   // no point load
  EXPECT_TRUE(TieneTexto(v, "M492"));    // B 400 S
  EXPECT_FALSE(TieneTexto(v, "M945"));
  EXPECT_TRUE(Tiene(v, {"Tex1", "M1131", "0.00M83M81"}));
  EXPECT_TRUE(Tiene(v, {"Tex1", "M478", "0.85"}));
  const auto vano = std::find_if(v.begin(), v.end(), [](const Linea& l) { return l.texto == "M344"; });
  ASSERT_NE(vano, v.end());
  EXPECT_NE(vano->texto2.find("     Coef= 0.85"), std::string::npos);
  EXPECT_TRUE(Tiene(v, {"Tex1", "No existen incidencias reseñables", ""}));
  EXPECT_TRUE(Tiene(v, {"Tex1", "M50", "1/300"}));
}

// A rib's cantilever root lists its shear at d from the face and its
// coefficient (CalcForjadoSitu's RaizDeVoladizoACortante: 2.26392 t,
// 1.77187/2.26392 = 0.78); no left cantilever, no left line.
TEST_F(ListadoForjUnid, NervioConLaRaizDelVoladizoACortante) {
  SepDecimal = ".";
  EntradaForjadoSitu e = NervioA();
  e.tipo_tramo = 6;
  e.fyk = 40000, e.fyd = 40000 / 1.15;
  e.voladizo_der = true, e.long_voladizo_der = 1.50, e.P_voladizo_der = 1.00;
  e.sup_der = {GrupoBarras{true, 2, 16}, GrupoBarras{true, 1, 16}};
  const ResultadoForjadoSitu r = CalcForjadoSitu(e);
  ASSERT_TRUE(r.calculado);
  const auto v = Listado_ForjSitu(e, r, Textos(), 1);
  const auto raiz =
      std::find_if(v.begin(), v.end(), [](const Linea& l) { return l.texto == "M2134"; });
  ASSERT_NE(raiz, v.end());
  EXPECT_NE(raiz->texto2.find("     Coef= 0.78"), std::string::npos) << raiz->texto2;
  EXPECT_FALSE(TieneTexto(v, "M2133"));
}

// Floor (a) with the real Spanish pack, byte for byte: accents of the
// lower-case vowels as \'hh, the title's braces escaped, superscripts for
// the units, CR LF.
TEST(ArchivoListadoForjUnid, EnEspanolByteAByte) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("zv_lhu_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  bool ok;
  {
    prueba::PackEspanol pack;
    const EntradaForjado e = ForjadoA();
    ResultadoForjado r = CalcForjado(e);
    r.InerciaBruta = 1.5e-4, r.InerciaFisurada = 4.2e-5, r.InerciaEfectiva = 9.876e-5;
    r.FlechaInstTotal = 0.00612, r.FlechaTotal = 0.015234, r.FlechaActiva = 0.010123;
    r.FlechaCasiPermanente = 0.012;
    r.flecha_diferida_excede = r.flecha_total_excede = false;
    r.AberturaVano = 0.4, r.AberturaApoyoIzq = 0.41, r.AberturaApoyoDer = 0;
    r.avisos = {Aviso{40, {}}, Aviso{292, {}}};
    TextosVentanaForjado t;
    t.titulo = "Forjado {1}";
    t.planta = "Planta 1";
    t.tabiqueria = "Tabiques";
    t.ambiente_general = "I ";
    t.control = 1;
    t.recub_nominal = 0.030;
    t.tipo_forjado = "Armado";
    t.tramo = "Vano aislado";
    t.capa_bloque = "25";
    t.capa_compresion = "5";
    ok = listado::GrabaLineas(RutaListado(dir.string(), t.titulo, "HU"),
                              Listado_ForjUnid(e, r, t, 1));
  }
  ASSERT_TRUE(ok);
  const std::string T = "\\f0\\b0\\cf3\\fs20 \\tab ";
  const std::string T3 = "\\f0\\b\\cf3\\fs20 ";
  const std::string kg = "kg/cm\\up10\\fs13 2\\up0\\fs20 ";
  // fyk 0.1 x 50000 = 5000 kg/cm2; the forces, capacities and coefficients
  // worked by hand in ListadoForjUnid.ArmadoAisladoEnUnidadesTecnicas.
  const std::string esperado =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082"
      "{\\fonttbl {\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f1\\froman\\fprq2\\fcharset2 Symbol;}}"
      "{\\colortbl ;\\red0\\green0\\blue255;\\red0\\green128\\blue0;\\red0\\green0\\blue0;}"
      "\\viewkind4\\uc1\\pard\\li400\\tx700\\tx4700\r\n"
      "\\f0\\b\\cf1\\fs28 FORJADO UNIDIRECCIONAL DE VIGUETAS\\par\\par\r\n"
      "\\f0\\b\\cf2\\fs24 Elemento: Forjado \\{1\\}\\par\r\n" +
      T3 + "Datos generales\\par\r\n" +
      T + "Planta:\\tab Planta 1\\par\r\n" +
      T + "Tabiquer\\'eda:\\tab Tabiques\\par\r\n" +
      T + "Recubrimiento nominal:\\tab 30 mm\\par\r\n" +
      T + "Clase de exposici\\'f3n:\\tab I \\par\r\n" +
      T + "Resistencia del hormig\\'f3n (fck):\\tab 250 " + kg + "\\par\r\n" +
      T + "L\\'edmite el\\'e1stico del acero (fyk):\\tab 5000 " + kg + "\\par\r\n" +
      T + "Nivel de control de ejecuci\\'f3n:\\tab Normal\\par\r\n" +
      T3 + "Geometr\\'eda y cargas\\par\r\n" +
      T + "Tipo de forjado:\\tab Armado\\par\r\n" +
      T + "Continuidad del vano:\\tab Vano aislado\\par\r\n" +
      T + "Luz de c\\'e1lculo:\\tab 5,00 m\\par\r\n" +
      T + "Ancho del apoyo izquierdo:\\tab 0,30 m\\par\r\n" +
      T + "Ancho del apoyo derecho:\\tab 0,30 m\\par\r\n" +
      T + "Canto total del forjado:\\tab 0,30 m   (25+5)\\par\r\n" +
      T + "Intereje:\\tab 0,70 m\\par\r\n" +
      T + "Ancho del nervio:\\tab 0,10 m\\par\r\n" +
      T + "Carga permanente por vigueta:\\tab 280,00 kg/m\\par\r\n" +
      T + "Sobrecarga por vigueta:\\tab 210,00 kg/m\\par\r\n" +
      T + "Armadura superior en apoyo izquierdo por vigueta:\\tab As\\'b7fyd = 4,92 t.\\par\r\n" +
      T + "Armadura superior en apoyo derecho por vigueta:\\tab As\\'b7fyd = 4,92 t.\\par\r\n" +
      T + "Armadura inferior en vano:\\tab As\\'b7fyd = 9,83 t.\\par\r\n" +
      T3 + "Flexi\\'f3n por vigueta\\par\r\n" +
      T + "Momento de c\\'e1lculo en apoyo izquierdo:\\tab 0,59 m\\'b7t\\par\r\n" +
      T + "Momento de c\\'e1lculo en apoyo derecho:\\tab 0,59 m\\'b7t\\par\r\n" +
      T + "Momento de c\\'e1lculo en vano:\\tab 2,36 m\\'b7t\\par\r\n" +
      T + "Momento \\'faltimo en apoyo izquierdo:\\tab 1,21 m\\'b7t     Coef= 2,05\\par\r\n" +
      T + "Momento \\'faltimo en apoyo derecho:\\tab 1,21 m\\'b7t     Coef= 2,05\\par\r\n" +
      T + "Momento \\'faltimo en vano:\\tab 2,55 m\\'b7t     Coef= 1,08\\par\r\n" +
      T + "Coeficiente de seguridad m\\'ednimo a flexi\\'f3n:\\tab 1,08\\par\r\n" +
      T + "Coeficiente de seguridad a flexi\\'f3n:\\tab 1,08\\par\r\n" +
      T3 + "Cortante por vigueta\\par\r\n" +
      T + "Cortante en la cara del apoyo:\\tab 1,78 t.\\par\r\n" +
      T + "Cortante a un canto \\'fatil de la cara:\\tab 1,58 t.\\par\r\n" +
      T + "Cortante de agotamiento por compresi\\'f3n oblicua (Vu1):\\tab 13,20 t.\\par\r\n" +
      T + "Contribuci\\'f3n del hormig\\'f3n en el apoyo izquierdo (Vcu):\\tab 1,37 t.\\par\r\n" +
      T + "Contribuci\\'f3n del hormig\\'f3n en el apoyo derecho (Vcu):\\tab 1,37 t.\\par\r\n" +
      T + "Contribuci\\'f3n de la armadura transversal (Vsu):\\tab 1,84 t.\\par\r\n" +
      T + "Coeficiente de seguridad:\\tab 2,03\\par\r\n" +
      T3 + "Canto m\\'ednimo y flechas\\par\r\n" +
      T + "Canto m\\'ednimo (EHE art. 50.2.2.1):\\tab d1 = 1,00   d2 = 0,96\\par\r\n" +
      T + "Inercias:\\tab bruta: 15000 cm4\\par\r\n" +
      T + " \\tab fisurada: 4200 cm4\\par\r\n" +
      T + " \\tab equivalente: 9876 cm4\\par\r\n" +
      T + "Flecha instant\\'e1nea:\\tab 0,61 cm  (1/ 816)\\par\r\n" +
      T + "Flecha total:\\tab 1,52 cm  (1/ 328)\\par\r\n" +
      T + "Flecha activa:\\tab 1,01 cm  (1/ 493)\\par\r\n" +
      T + "Flecha diferida (apariencia):\\tab 1,20 cm  (1/ 416)\\par\r\n" +
      T + "Esbeltez corregida d1\\'b7d2\\'b7L/h:\\tab 15,92\\par\r\n" +
      T + "Esbeltez l\\'edmite EHE 1998:\\tab 17  Cumple el canto m\\'ednimo\\par\r\n" +
      T3 + "Fisuraci\\'f3n\\par\r\n" +
      T + "Clase de exposici\\'f3n:\\tab I \\par\r\n" +
      T + "Abertura m\\'e1xima admisible (mm):\\tab 0,40\\par\r\n" +
      T + "Abertura de fisura en vano (mm):\\tab 0,40  Cumple\\par\r\n" +
      T + "Abertura de fisura en apoyo izquierdo (mm):\\tab 0,41  No cumple\\par\r\n" +
      T + "Abertura de fisura en apoyo derecho (mm):\\tab 0,00  Cumple\\par\r\n" +
      T3 + "Avisos\\par\r\n" +
      T + "El coeficiente de seguridad a flexi\\'f3n es menor que la unidad.\\tab \\par\r\n" +
      T + "El canto \\'fatil es menor que la luz dividida por la esbeltez l\\'edmite.\\tab \\par\r\n"
      "}\r\n";
  EXPECT_EQ(LeeArchivo((dir / "Forjado {1}.lHU").string()), esperado);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zv::forjado
