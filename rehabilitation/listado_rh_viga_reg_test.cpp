// The listing of the existing regular-frame beam ("<title>.lEK"): the
// regular beam's listing line for line, whose lines the regular beam's own
// tests (concrete/listado_vigas_reg_test.cpp) pin by hand, with the
// measured strengths in the general data, the panel's block before the
// warnings and, with capacities, no crack section and Msg(1390).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "concrete/listado_vigas_reg.h"
#include "core/globales.h"
#include "listing/lector_rtf.h"
#include "rehabilitation/calc_rh_viga_reg_prueba.h"
#include "rehabilitation/listado_rh_viga.h"
#include "rehabilitation/panel_coef_prueba.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/listado_marcado.h"
#include "tests/support/obra_prueba.h"
#include "tests/support/pack_espanol.h"

namespace zv {
namespace rh_viga_reg_listado_test {

using listado::Linea;
using prueba::ComoExistente;
using prueba::FrmPruebaCoef;
using prueba::VigaRegPlanta;

TextosVentanaViga TextosRhReg() {
  TextosVentanaViga t;
  t.titulo = "Viga {1}";
  t.planta = "Planta 1";
  t.particion = "Tabiques";
  t.ambiente_general = "I ";
  t.ambiente_especifico = "   ";
  t.cemento = "CEM II";
  return t;
}

class ListadoRhVigaReg : public prueba::ListadoMarcadoPrueba {
 protected:
  ListadoRhVigaReg() : obra({.sep_decimal = GetParam()}) { w.Abre(); }
  std::vector<Linea> Lista(const EntradaRhVigaReg& e, int ehe, int unidades) {
    er = EntradaVigaRegDeRh(e, unidades);
    r = Calc_Rh_viga_reg(e, VigaRegPlanta(), ehe, unidades);
    EXPECT_TRUE(r.calculado) << r.rechazo.msg;
    return Listado_Rh_vigas_Reg(er, r, TextosRhReg(), w, ehe, unidades);
  }
  static size_t Indice(const std::vector<Linea>& v, const std::string& texto) {
    for (size_t i = 0; i < v.size(); ++i)
      if (v[i].texto == texto) return i;
    return v.size();
  }
  prueba::ObraDePrueba obra;
  FrmPruebaCoef w;
  EntradaVigaReg er;
  ResultadoRhVigaReg r;
};

// Beam (a) of the regular beam's tests with its bars, EHE-08, technical
// units, the panel's default factors (1.5 / 1.15 / 1.35 / 1.5) equal to the
// intense control's: the data rows carry the measured 250.0 and 4100
// kg/cm2 (fck to one decimal, fyk whole, no cement row); from the span
// (M87) to the last crack line every line is the regular beam's; then the
// panel's block, then the warnings.
TEST_P(ListadoRhVigaReg, BarsLineForLineWithTheRegularBeam) {
  w["chkValLimite"].UsuarioPulsa();
  const listado::Unidades u = listado::UnidadesDeSistema(kSistemaTecnico);
  const EntradaRhVigaReg e = ComoExistente(prueba::VigaRegA());
  const std::vector<Linea> v = Lista(e, 2008, kSistemaTecnico);
  const std::vector<Linea> cabeza = {
      {"Cabe", "", ""},
      {"Tit1", "M469", ""},
      {"Tit2", "M47Viga \\{1\\}", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M49", "Planta 1"},
      {"Tex1", "M309", "Tabiques"},
      {"Tex1", "M307", "25 M425"},
      {"Tex1", "M1234", "I "},
      {"Tex1", "M310", "250#0 " + u.Tension},
      {"Tex1", "M311", "4000 " + u.Tension},
  };
  ASSERT_GE(v.size(), cabeza.size());
  EXPECT_EQ(std::vector<Linea>(v.begin(), v.begin() + static_cast<long>(cabeza.size())),
            Esperado(cabeza));

  // The regular beam's check with each face at its own bars' depth, the
  // rule an existing beam given by its bars takes.
  VariantesVigaReg caras;
  caras.caras_propias = true;
  const ResultadoVigaReg n =
      Calc_viga_reg(prueba::VigaRegA(), VigaRegPlanta(), 2008, kSistemaTecnico, caras);
  const std::vector<Linea> nuevo =
      Listado_vigas_Reg(prueba::VigaRegA(), n, TextosRhReg(), 2008, kSistemaTecnico);
  const size_t a = Indice(v, "M87"), b = Indice(v, "M929");
  const size_t an = Indice(nuevo, "M87"), bn = Indice(nuevo, "M929");
  ASSERT_LT(b, v.size());
  ASSERT_LT(bn, nuevo.size());
  EXPECT_EQ(std::vector<Linea>(v.begin() + static_cast<long>(a), v.begin() + static_cast<long>(b) + 1),
            std::vector<Linea>(nuevo.begin() + static_cast<long>(an),
                               nuevo.begin() + static_cast<long>(bn) + 1));
  // The frame's results as the window shows them: -2, -1.6, 4 m t and the
  // shears 12/1.35 + 0.3 = 9.19 t.
  EXPECT_EQ(Valor(v, "M874"), S("-2#00 " + u.Momento));
  EXPECT_EQ(Valor(v, "M877"), S("9#19 t."));
  // The panel's block follows the crack section, the warnings close.
  EXPECT_EQ(v[b + 1].texto, "Reducci\xC3\xB3n aceptable de la capacidad resistente (%)");
  const size_t avisos = Indice(v, "M29");
  ASSERT_LT(avisos, v.size());
  EXPECT_GT(avisos, b + 1);
  EXPECT_EQ(v.back().tipo, "FinD");
  EXPECT_FALSE(Tiene(v, "M1235"));
}

// Beam (a) with capacities typed in SI under EHE-98: no crack section,
// Msg(1390) among the warnings, before the closing checks; the capacities
// print as the check took them (215 kN = 21.50 t each face).
TEST_P(ListadoRhVigaReg, CapacitiesWithoutCrackSection) {
  const listado::Unidades u = listado::UnidadesDeSistema(kSistemaSI);
  EntradaRhVigaReg e = ComoExistente(prueba::VigaRegA());
  e.rh.viga.q1 = 20.0;  // kN/m
  e.rh.viga.fck = 1750;
  e.rh.viga.fyk = 22000;
  e.rh.por_fuerzas = true;
  e.rh.fuerzas = {215, 0, 0, 0, 0, 0, 0, 215, 0, 0, 80, 80};
  e.rh.fuerza_cercos = {35.84, 35.84, 35.84};
  const std::vector<Linea> v = Lista(e, 1998, kSistemaSI);
  EXPECT_EQ(Valor(v, "M310"), S("17#5 " + u.Tension));
  EXPECT_EQ(Valor(v, "M311"), "220 " + u.Tension);
  EXPECT_EQ(Valor(v, "M472"), S("M333215#00 kN"));
  EXPECT_EQ(Valor(v, "M474"), S("M333215#00 kN"));
  EXPECT_EQ(Valor(v, "M90"), S("20#00 kN/m"));
  EXPECT_TRUE(Tiene(v, "M873"));
  EXPECT_TRUE(Tiene(v, "M492"));  // measured 220: the B 400 S label
  EXPECT_FALSE(Tiene(v, "M924"));
  EXPECT_FALSE(Tiene(v, "M926"));
  EXPECT_TRUE(Tiene(v, "M1390"));
  EXPECT_TRUE(Tiene(v, "M1694"));
  EXPECT_LT(Indice(v, "M1694"), Indice(v, "M1390"));
  EXPECT_LT(Indice(v, "Valor de Base"), Indice(v, "M29"));
}

INSTANTIATE_TEST_SUITE_P(Separadores, ListadoRhVigaReg, ::testing::Values(",", "."));

// Beam (b) (a left cantilever) with the Spanish pack and a decimal comma,
// byte for byte; the pane's reader takes every line. The cantilever's tip
// load, its nature not asked, at the larger factor 1.5, its line load at
// 1.35: root 1.35*2.25 + 1.5*1.5 = 5.2875, 3.8475/5.2875 -> 0,73; face
// shear 1.35*2*1.35 + 1.5 = 5.145 -> 5,15, at d 1.35*2*0.998 + 1.5 =
// 4.1946 -> 4,19, (3,99 + 4,06)/4,1946 -> 1,92. The right end, less
// hogging, takes the redistributed law's 0.15*(-3.0 + 3.75)/5 = 0.0225 t
// more, 1.35*0.0225 = 0.0304: 6,14 -> 6,17 at the face, 5,19 -> 5,22 at d,
// (3,99 + 4,06)/5,22 -> 1,54. A refused beam writes
// nothing. The cantilever's deflection block, by hand (EHE art. 50.2.2.2),
// measured fck 17.5, fyk 220: the bars' n = 2.0e7/(8500 (17.5 + 8)^(1/3)
// 100) = 2.0e7/2501873 = 7.99401 (art. 38.4, 200000 N/mm2); As = 3 o 16 =
// 6.0319e-4, As2 = 2 o 12 = 2.2619e-4
// m2, b 0.30, h 0.393; the root's top 3 o 16 at their own depth, d =
// 0.393 - 0.025 - 0.008 - 0.008 = 0.352, the cantilever's bottom 2 o 12
// compressed at theirs, d' = 0.025 + 0.008 + 0.006 = 0.039 (0.36 / 0.033
// had no half bar): x = 0.088687 m, If = n As (d - x)(d - x/3) + n As2 (x
// - d')(x/3 - d') = 4.0854e-4 m4 (40854 cm4; 40819 with d' at the top
// bars' 0.041, 42499 at 2.1e7); Ib = 0.3*0.393^3/12 = 1.517461e-3 (151746
// cm4); fct = 0.37*17.5^(2/3)*100 = 249.35 t/m2, Mf = 2 fct Ib / h =
// 1.9260 m t; Ma = 2*1.5^2/2 + 1*1.5 = 3.75 m t; Ie = (Mf/Ma)^3 Ib + (1 -
// (Mf/Ma)^3) If = 0.135473 x 1.517461e-3 + 0.864527 x 4.0854e-4 =
// 5.5877e-4 (55877 cm4; 55846 at d' 0.041, 57299 at 2.1e7);
// instantaneous deflection (self weight only) 1.5^3 (2*1.5/8 +
// 1/3)/(2501873*5.5877e-4) = 2.390625/1397.97 = 1.7101e-3 m: "0,17 cm
// (1/ 1754)", 3.0/1.7101e-3 = 1754.3 (1/ 1753 at d' 0.041, 1/ 1798 at
// 2.1e7). Only the tip's own bending moves (the span and the right
// support have both faces at 0.041): the active 1/ 1941 and the
// appearance 1/ 624 rise by less than 5.5877/5.5846 = 1.00055, to 1/ 1942
// and 1/ 625, each just past its cut.
TEST(ListadoRhVigaRegFichero, ByteAByteConElPackEspanol) {
  prueba::ObraDePrueba obra({.sep_decimal = ","});
  FrmPruebaCoef w;
  w.Abre();
  w["chkValLimite"].UsuarioPulsa();
  prueba::PackEspanol pack;
  prueba::CarpetaTemporal dir;
  EntradaRhVigaReg e = ComoExistente(prueba::VigaRegB());
  e.rh.viga.fck = 1750;
  e.rh.viga.fyk = 22000;
  const EntradaVigaReg er = EntradaVigaRegDeRh(e, kSistemaTecnico);
  const ResultadoRhVigaReg r = Calc_Rh_viga_reg(e, VigaRegPlanta(), 1998, kSistemaTecnico);
  EXPECT_NEAR(r.VolIzq.InerciaFis, 4.0854e-4, 1e-7);
  EXPECT_NEAR(r.VolIzq.InerciaEq, 5.5877e-4, 1e-7);
  EXPECT_NEAR(r.VolIzq.FlechaConfort, 1.7101e-3, 1e-6);
  TextosVentanaViga t = TextosRhReg();
  t.titulo = "Rehab. Viga reg. Horm. P 01-02";
  const std::string ruta = dir / "viga.lEK";
  ASSERT_TRUE(GrabaListadoRhVigaReg(ruta, er, r, t, w, 1998, kSistemaTecnico));
  const std::string escrito = dir.Lee("viga.lEK");
  std::ifstream g(std::string(ZEL_SOURCE_DIR) + "/rehabilitation/testdata/rh_viga_reg_b.lEK",
                  std::ios::binary);
  const std::string golden((std::istreambuf_iterator<char>(g)), {});
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(escrito, golden);
  const DocumentoRtf doc = LeeRtf(escrito);
  EXPECT_TRUE(doc.es_rtf);
  EXPECT_TRUE(doc.omitido.empty());

  EntradaRhVigaReg mala = e;
  mala.rh.viga.q1 = 0;
  const ResultadoRhVigaReg rm = Calc_Rh_viga_reg(mala, VigaRegPlanta(), 1998, kSistemaTecnico);
  EXPECT_FALSE(GrabaListadoRhVigaReg(dir / "mala.lEK", EntradaVigaRegDeRh(mala, kSistemaTecnico),
                                     rm, t, w, 1998, kSistemaTecnico));
  EXPECT_FALSE(std::filesystem::exists(dir / "mala.lEK"));
}

}  // namespace rh_viga_reg_listado_test
}  // namespace zv
