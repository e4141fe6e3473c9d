#include "rehabilitation/listado_rh_forj_unid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "concrete/viga_entrada.h"
#include "listing/lector_rtf.h"
#include "rehabilitation/calc_rh_forjado_prueba.h"
#include "rehabilitation/panel_coef_prueba.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/listado_marcado.h"
#include "tests/support/obra_prueba.h"
#include "tests/support/pack_espanol.h"

namespace zv::rh_listado_forj_unid_test {
namespace {

using forjado::ResultadoForjado;
using listado::Linea;

forjado::TextosVentanaForjado Textos() {
  forjado::TextosVentanaForjado t;
  t.titulo = "Forjado {1}";
  t.planta = "Planta 1";
  t.tabiqueria = "Tabiques";
  t.ambiente_general = "I";
  t.ambiente_especifico = "Qa";  // index 0: not printed
  t.recub_nominal = 0.030;
  t.tipo_forjado = "Armado";
  t.tramo = "Aislado";
  t.capa_bloque = "25";
  t.capa_compresion = "5";
  return t;
}

class ListadoRhForjUnid : public prueba::ListadoMarcadoPrueba {
 protected:
  ListadoRhForjUnid() : obra({.sep_decimal = GetParam()}) { w.Abre(); }
  std::vector<Linea> Lista(const EntradaRhForjUnid& e, int unidades,
                           const forjado::TextosVentanaForjado& t = Textos()) {
    r = Calc_Rh_ForjUnid(e, unidades);
    EXPECT_TRUE(r.calculado);
    return Listado_Rh_ForjUnid(e, r, t, w, unidades);
  }
  // The body only: from the floor's heading to the row before the panel.
  std::vector<Linea> Cuerpo(const std::vector<Linea>& v) const {
    size_t i = 0, j = 0;
    while (i < v.size() && v[i].texto != "M313") ++i;
    const std::string panel = Panel().front().texto;
    while (j < v.size() && v[j].texto != panel) ++j;
    return {v.begin() + static_cast<long>(i), v.begin() + static_cast<long>(j)};
  }
  std::vector<Linea> Panel() const {
    listado::Lineas L;
    ListadoPanelCoef(L, w);
    return L.v;
  }
  prueba::ObraDePrueba obra;
  prueba::FrmPruebaCoef w;
  ResultadoForjado r;
};

// Joist (a), technical units: the numbers of the check's hand calculation
// (forces 3.93/7.87 t, moments 0.54/2.17 and 0.98/2.04 m*t, coefficients
// 0.98/0.54 = 1.81 and 2.04/2.17 = 0.94, shears 0.693 x 2.35 = 1.63 and
// 1.45 t, Vu1 0.3 x 1333.33 x 0.1 x 0.264 = 10.56, Vcu 1.54, Vsu 1.60,
// 2.17), the frame around them: fck 20 = 200.0 kg/cm2, fyk 400 = 4000.
// Deflections: with the equivalent inertia Ie the check leaves, f = 5 x
// 0.49 x 5^4/(384 x 2307255 x Ie), E = 850000 x 20^(1/3); the active one
// is f (1.3 x 0.21 + 2.3 x 0.07 + 2.2 x 0.07 + (1 + 0.3) x 0.14)/0.49 =
// 11 f/7 (the whole use load at once, its psi2 0.3 creeping) > 5/400:
// Msg(291) after Msg(40).
TEST_P(ListadoRhForjUnid, ViguetaArmadaAisladaConBarras) {
  const listado::Unidades u = listado::UnidadesDeSistema(kSistemaTecnico);
  const std::string t = " t.", m = " " + u.Momento;
  const std::vector<Linea> v = Lista(prueba::RhForjUnidA(), kSistemaTecnico);
  const double E = 850000.0 * std::cbrt(20.0);
  const double f = 5.0 * 0.49 * 625.0 / (384.0 * E * r.InerciaEfectiva);
  EXPECT_NEAR(r.FlechaInstTotal, f, 1e-9);
  EXPECT_NEAR(r.FlechaActiva, 11.0 * f / 7.0, 1e-9);
  std::vector<Linea> esperado = {
      {"Cabe", "", ""},
      {"Tit1", "M304", ""},
      {"Tit2", "M305Forjado \\{1\\}", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M306", "Planta 1"},
      {"Tex1", "M309", "Tabiques"},
      {"Tex1", "M307", "30 M425"},
      {"Tex1", "M1234", "I"},
      {"Tex1", "M310", "200#0 " + u.Tension},
      {"Tex1", "M311", "4000 " + u.Tension},
      {"Tit3", "M313", ""},
      {"Tex1", "M314", "Armado"},
      {"Tex1", "M69", "Aislado"},
      {"Tex1", "M317", "5#00M57"},
      {"Tex1", "M318", "0#30M57"},
      {"Tex1", "M319", "0#30M57"},
      {"Tex1", "M320", "0#30M57   (25+5)"},
      {"Tex1", "M321", "0#70M57"},
      {"Tex1", "M323", "0#10M57"},
      {"Tex1", "M324", "280#00 kg/m"},
      {"Tex1", "M326", "210#00 kg/m"},
      {"Tex1", "M330M331", "M3333#93" + t},
      {"Tex1", "M334M331", "M3333#93" + t},
      {"Tex1", "M335", "M3337#87" + t},
      {"Tit3", "M339M340", ""},
      {"Tex1", "M1400", "0#54" + m},
      {"Tex1", "M1401", "0#54" + m},
      {"Tex1", "M1402", "2#17" + m},
      {"Tex1", "M342", "0#98" + m + "     Coef= 1#81"},
      {"Tex1", "M343", "0#98" + m + "     Coef= 1#81"},
      {"Tex1", "M344", "2#04" + m + "     Coef= 0#94"},
      {"Tex1", "M650", "0#94"},
      {"Tex1", "M478", "0#94"},
      {"Tit3", "M345M340", ""},
      {"Tex1", "M346", "1#63" + t},
      {"Tex1", "M347", "1#45" + t},
      {"Tex1", "M348", "10#56" + t},
      // EHE art. 44.2.3.2.2 at each simple end with the bottom bars, 1.27303
      // (see RhForjUnidTextos.ViguetaArmadaAisladaConBarras).
      {"Tex1", "M1948", "1#27" + t},
      {"Tex1", "M1949", "1#27" + t},
      {"Tex1", "M350", "1#60" + t},
      {"Tex1", "M74", "1#98"},
      {"Tit3", "M352", ""},
      {"Tex1", "M356", "M3571#00M3580#96"},
      {"Tex1", "M78", "*"},
      {"Tex1", " ", "*"},
      {"Tex1", " ", "*"},
      {"Tex1", "M362", "*"},
      {"Tex1", "M363", "*"},
      {"Tex1", "M364", "*"},
      // The quasi-permanent long-term deflection, 2.08 cm > 5/300, and under
      // EHE-08 the total above min(L/250, L/500 + 1 cm) (RhForjUnidTextos).
      {"Tex1", "M1131", "*"},
      {"Tex1", "M942", "M943"},
      {"Tex1", "M1952", "M943"},
      // 0.95544 x 5/0.30 = 15.924, cut; hmin 0.281 < 0.30 passes.
      {"Tex1", "M365", "15#92"},
      {"Tex1", "M493 2008:", "17M367"},
      {"Tit3", "M924", ""},
      {"Tex1", "M925", "I"},
      {"Tex1", "M926", "0#40"},
      {"Tex1", "M927", "*"},
      {"Tex1", "M928", "*"},
      {"Tex1", "M929", "*"},
  };
  for (const Linea& l : Panel()) esperado.push_back(l);
  for (const Linea& l : std::vector<Linea>{
           {"Tit3", "M29", ""}, {"Tex1", "M40", ""}, {"Tex1", "M291", ""}, {"Tex1", "M1952", ""},
           {"FinD", "", ""}})
    esperado.push_back(l);
  ComparaLineas(v, esperado);
}

// Joist (b) in SI: forces as typed (80 kN), loads 5.00/3.00 kN/m, moments
// x 10 (1.7578 -> 17.58, 2.0686 -> 20.69 m*kN), shears x 10 (each end's
// own support's moment 3.16406 at the worst of 3 to 5 spans against the
// other's 1.40625 in that arrangement adds 0.35156, see RhForjUnidTextos:
// 2.64375 + 0.35156 = 2.99531, 2.349 + 0.35156 = 2.70056, Vu1 0.3 x
// 1666.67 x 0.1 x 0.262 = 13.10 t, Vcu 1.2759, Vsu 0.4939 with the
// stirrups at 40000, (1.27591 + 0.49390)/2.70056 = 0.655), the
// live load over 4 kN/m2 (Msg(1327)), 20.34 = 1.27775 x 0.95544 x 5/0.30,
// no cracking section; the warnings of the check in its order.
TEST_P(ListadoRhForjUnid, ViguetaInteriorConFuerzasEnSI) {
  const listado::Unidades u = listado::UnidadesDeSistema(kSistemaSI);
  forjado::TextosVentanaForjado tx = Textos();
  tx.tramo = "Interior";
  const std::vector<Linea> v = Lista(prueba::RhForjUnidB(), kSistemaSI, tx);
  const std::string kN = " kN", m = " " + u.Momento;
  const std::vector<Linea> esperado = {
      {"Tit3", "M313", ""},
      {"Tex1", "M314", "Armado"},
      {"Tex1", "M69", "Interior"},
      {"Tex1", "M317", "5#00M57"},
      {"Tex1", "M318", "0#30M57"},
      {"Tex1", "M319", "0#30M57"},
      {"Tex1", "M320", "0#30M57   (25+5)"},
      {"Tex1", "M321", "0#70M57"},
      {"Tex1", "M323", "0#10M57"},
      {"Tex1", "M324", "5#00 kN/m"},
      {"Tex1", "M326", "3#00 kN/m"},
      {"Tex1", "M330M331", "M33380#00" + kN},
      {"Tex1", "M334M331", "M33380#00" + kN},
      {"Tex1", "M335", "M33380#00" + kN},
      {"Tex1", "M2285", "M33340#00" + kN},
      {"Tit3", "M339M340", ""},
      {"Tex1", "M1400", "17#58" + m},
      {"Tex1", "M1401", "17#58" + m},
      // The span's real largest moment: q L^2/8 - 20.69 with both supports'
      // capacity (below q L^2/12) credited, 35.16 - 20.69 = 14.47 (the
      // redistributed q L^2/16 printed 17.58); 20.69/14.47 = 1.43.
      {"Tex1", "M1402", "14#47" + m},
      {"Tex1", "M342", "20#69" + m + "     Coef= 1#18"},
      {"Tex1", "M343", "20#69" + m + "     Coef= 1#18"},
      {"Tex1", "M344", "20#69" + m + "     Coef= 1#43"},
      {"Tex1", "M650", "1#18"},
      {"Tex1", "M478", "1#18"},
      {"Tit3", "M345M340", ""},
      {"Tex1", "M346", "29#95" + kN},
      {"Tex1", "M347", "27#01" + kN},
      {"Tex1", "M348", "131#00" + kN},
      // With the top 8 t over each support: 1.27591 t (see RhForjUnidTextos).
      {"Tex1", "M1948", "12#76" + kN},
      {"Tex1", "M1949", "12#76" + kN},
      {"Tex1", "M350", "4#94" + kN},
      {"Tex1", "M74", "0#66"},
      {"Tit3", "M352", ""},
      {"Tex1", "M356", "M1327"},
      {"Tex1", "M78", "*"},
      {"Tex1", " ", "*"},
      {"Tex1", " ", "*"},
      {"Tex1", "M362", "*"},
      {"Tex1", "M363", "*"},
      {"Tex1", "M364", "*"},
      {"Tex1", "M1131", "*"},
      {"Tex1", "M365", "20#34"},
      {"Tex1", "M493 2008:", "24M367"},
  };
  ComparaLineas(Cuerpo(v), esperado);
  EXPECT_EQ(Valor(v, "M311"), "500 " + u.Tension);
  // The stirrups below the least transverse steel (calc_rh_forjado_test.cpp).
  ASSERT_GE(v.size(), 6u);
  EXPECT_EQ(std::vector<Linea>(v.end() - 6, v.end()),
            (std::vector<Linea>{{"Tit3", "M29", ""},
                                {"Tex1", "M1978", ""},
                                {"Tex1", "M290", ""},
                                {"Tex1", "M41", ""},
                                {"Tex1", "M1390", ""},
                                {"FinD", "", ""}}));
}

// Joist (c): prestressed, "M=" 1950 m*kg per joist (1.95 m*t, Msg(337)),
// "Cortante máximo:" (row 35: 2 x 1.41429 = 2.83 t in place of rows
// 32-34), rows 38-39 and no inertia or deflection rows; hmin 0.2514 > 0.25
// fails the depth (19 = 1 x 0.95544 x 5/0.25 = 19.1, Msg(368)); the span's
// crack width 0.
TEST_P(ListadoRhForjUnid, ViguetaPretensadaConMomentoYCortanteDados) {
  const listado::Unidades u = listado::UnidadesDeSistema(kSistemaTecnico);
  forjado::TextosVentanaForjado tx = Textos();
  tx.tipo_forjado = "Pretensado";
  const std::vector<Linea> v = Lista(prueba::RhForjUnidC(), kSistemaTecnico, tx);
  const std::string t = " t.", m = " " + u.Momento;
  const std::vector<Linea> esperado = {
      {"Tit3", "M313", ""},
      {"Tex1", "M314", "Pretensado"},
      {"Tex1", "M69", "Aislado"},
      {"Tex1", "M317", "5#00M57"},
      {"Tex1", "M318", "0#25M57"},
      {"Tex1", "M319", "0#25M57"},
      {"Tex1", "M320", "0#25M57   (25+5)"},
      {"Tex1", "M321", "0#70M57"},
      {"Tex1", "M323", "0#10M57"},
      {"Tex1", "M324", "280#00 kg/m"},
      {"Tex1", "M326", "210#00 kg/m"},
      {"Tex1", "M330M331", "M3333#41" + t},
      {"Tex1", "M334M331", "M3333#41" + t},
      {"Tex1", "M338M331", "1#95" + m + "M337"},
      {"Tit3", "M339M340", ""},
      {"Tex1", "M1400", "0#54" + m},
      {"Tex1", "M1401", "0#54" + m},
      {"Tex1", "M1402", "2#17" + m},
      // 0.70503/0.54141 = 1.302; 2.75786/2.16563 = 1.273.
      {"Tex1", "M342", "0#71" + m + "     Coef= 1#3"},
      {"Tex1", "M343", "0#71" + m + "     Coef= 1#3"},
      {"Tex1", "M344", "2#76" + m + "     Coef= 1#27"},
      {"Tex1", "M650", "1#27"},
      {"Tex1", "M478", "1#27"},
      {"Tit3", "M345M340", ""},
      // 0.693 x (2.5 - 0.125) = 1.646; at d 1.497.
      {"Tex1", "M346", "1#65" + t},
      {"Tex1", "M347", "1#50" + t},
      {"Tex1", "M351", "2#83" + t},
      {"Tex1", "M74", "1#89"},
      {"Tit3", "M352", ""},
      {"Tex1", "M353", "M354"},
      {"Tex1", " ", "M355"},
      {"Tex1", "M356", "M3571#00M3580#96"},
      {"Tex1", "M365", "19#10"},
      {"Tex1", "M493 2008:", "19M368"},
      {"Tit3", "M924", ""},
      {"Tex1", "M925", "I"},
      {"Tex1", "M926", "0#40"},
      {"Tex1", "M927", "0#00M930"},
      {"Tex1", "M928", "*"},
      {"Tex1", "M929", "*"},
  };
  ComparaLineas(Cuerpo(v), esperado);
  EXPECT_EQ(v[v.size() - 2].texto, "M292");
}

// The rows that depend on the floor: a hollow-core slab's own labels and
// rows 38-39 (no web width, no inertias or deflections); situations 3 and
// 5 one adjacent span each; a point load's two rows; "M=" per metre in SI
// (19.5 m*kN typed: 19.50 m*kN and Msg(336)).
TEST_P(ListadoRhForjUnid, FilasSegunElForjado) {
  EntradaRhForjUnid e = prueba::RhForjUnidA();
  e.forjado.tipo_forjado = forjado::kAlveolar;
  std::vector<Linea> v = Lista(e, kSistemaTecnico);
  for (const char* l : {"M322", "M325", "M327", "M330M332", "M339M341", "M353"})
    EXPECT_TRUE(Tiene(v, l)) << l;
  for (const char* l : {"M321", "M323", "M324", "M78", "M362", "M363", "M364"})
    EXPECT_FALSE(Tiene(v, l)) << l;
  EXPECT_EQ(Valor(v, "M493 2008:"), "36M367");

  e = prueba::RhForjUnidA();
  e.forjado.tipo_tramo = 3;
  e.forjado.luz_adyacente_izq = 4.0, e.forjado.luz_adyacente_der = 6.0;
  v = Lista(e, kSistemaTecnico);
  EXPECT_EQ(Valor(v, "M315"), S("4#00M57"));
  EXPECT_FALSE(Tiene(v, "M316"));
  e.forjado.tipo_tramo = 5;
  v = Lista(e, kSistemaTecnico);
  EXPECT_FALSE(Tiene(v, "M315"));
  EXPECT_EQ(Valor(v, "M316"), S("6#00M57"));
  EXPECT_FALSE(Tiene(v, "M328"));
  EXPECT_FALSE(Tiene(v, "M329"));

  // A point load of 0.5 t at 2.00 m prints unfactored.
  e = prueba::RhForjUnidA();
  e.forjado.P = 0.5, e.forjado.pos_carga = 2.0;
  v = Lista(e, kSistemaTecnico);
  EXPECT_EQ(Valor(v, "M328"), S("0#50 t."));
  EXPECT_EQ(Valor(v, "M329"), S("2#00M57"));

  const listado::Unidades si = listado::UnidadesDeSistema(kSistemaSI);
  e = prueba::RhForjUnidC();
  e.forjado.momento_dado = 19.5;
  e.forjado.cortante_dado = 20;
  e.forjado.por_metro = true;
  v = Lista(e, kSistemaSI);
  EXPECT_EQ(Valor(v, "M338M331"), S("19#50 " + si.Momento + "M336"));
}

// What the listing only formats, from the result set: "Coef=" in both
// unit systems; a deflection's text; the depth label by the measured steel
// and the edition; a depth equal to its limit passes.
TEST_P(ListadoRhForjUnid, FormatosDeCoeficientesFlechasYEsbeltez) {
  EntradaRhForjUnid e = prueba::RhForjUnidA();
  ResultadoForjado res = Calc_Rh_ForjUnid(e, kSistemaTecnico);
  res.MuApoyoIzq = 2.5, res.MdApoyoIzq = 2.0;
  res.L = 5.5, res.FlechaInstTotal = 0.01234;
  res.hmin = res.h;
  const listado::Unidades tec = listado::UnidadesDeSistema(kSistemaTecnico);
  std::vector<Linea> v = Listado_Rh_ForjUnid(e, res, Textos(), w, kSistemaTecnico);
  EXPECT_EQ(Valor(v, "M342"), S("2#50 " + tec.Momento + "     Coef= 1#25"));
  // trunc(1234)/1000 = 1.234 cm; trunc(5.5/0.01234) = 445.
  EXPECT_EQ(Valor(v, "M362"), S("1#23M83(1/ 445)"));
  EXPECT_EQ(Valor(v, "M493 2008:"), "17M367");
  const listado::Unidades si = listado::UnidadesDeSistema(kSistemaSI);
  v = Listado_Rh_ForjUnid(e, res, Textos(), w, kSistemaSI);
  EXPECT_EQ(Valor(v, "M342"), S("25#00 " + si.Momento + "     Coef= 1#25"));

  // 220 N/mm2 measured under EHE-98: the B 400 S label; 500 N/mm2 or
  // EHE-08: the edition's.
  struct Caso {
    double fyk;
    int ehe;
    const char* etiqueta;
  };
  for (const Caso& c : {Caso{22000, 1998, "M366"}, Caso{41000, 1998, "M366"},
                        Caso{50000, 1998, "M493 1998:"}, Caso{22000, 2008, "M493 2008:"}}) {
    e.forjado.fyk = c.fyk;
    e.forjado.ehe = c.ehe;
    v = Lista(e, kSistemaTecnico);
    EXPECT_TRUE(Tiene(v, c.etiqueta)) << c.fyk << " " << c.ehe;
  }
}

INSTANTIATE_TEST_SUITE_P(Separadores, ListadoRhForjUnid, ::testing::Values(",", "."));

// Joist (a) with the Spanish pack and a decimal comma, byte for byte; the
// pane's reader takes every line. A refused joist writes nothing.
TEST(ListadoRhForjUnidFichero, ByteAByteConElPackEspanol) {
  prueba::ObraDePrueba obra({.sep_decimal = ","});
  prueba::FrmPruebaCoef w;
  w.Abre();
  w["chkValLimite"].UsuarioPulsa();
  prueba::PackEspanol pack;
  prueba::CarpetaTemporal dir;
  const EntradaRhForjUnid e = prueba::RhForjUnidA();
  const ResultadoForjado r = Calc_Rh_ForjUnid(e, kSistemaTecnico);
  forjado::TextosVentanaForjado t = Textos();
  t.titulo = "Rehab. Forjado Planta 1 - Vano 2";
  const std::string ruta = dir / "forjado.lEU";
  ASSERT_TRUE(GrabaListadoRhForjUnid(ruta, e, r, t, w, kSistemaTecnico));
  std::ifstream a(ruta, std::ios::binary);
  const std::string escrito((std::istreambuf_iterator<char>(a)), {});
  std::ifstream g(std::string(ZEL_SOURCE_DIR) + "/rehabilitation/testdata/rh_forj_unid_a.lEU",
                  std::ios::binary);
  const std::string golden((std::istreambuf_iterator<char>(g)), {});
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(escrito, golden);
  const DocumentoRtf doc = LeeRtf(escrito);
  EXPECT_TRUE(doc.es_rtf);
  EXPECT_TRUE(doc.omitido.empty());

  EntradaRhForjUnid mala = e;
  mala.forjado.luz = 0;
  const ResultadoForjado rm = Calc_Rh_ForjUnid(mala, kSistemaTecnico);
  EXPECT_FALSE(GrabaListadoRhForjUnid(dir / "mala.lEU", mala, rm, t, w, kSistemaTecnico));
  EXPECT_FALSE(std::filesystem::exists(dir / "mala.lEU"));
}

}  // namespace
}  // namespace zv::rh_listado_forj_unid_test
