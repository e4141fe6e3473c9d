// The enclosure wall listing for the hand panel of the check's tests
// (calc_cerramiento_test.cpp carries the arithmetic); the pack's message n
// reads "M<n>"; '#' in an expected text stands for the user's separator.
#include "masonry/listado_cerramiento.h"

#include <gtest/gtest.h>

#include "masonry/calc_cerramiento.h"
#include "masonry/cerramiento_prueba.h"
#include "tests/support/listado_marcado.h"

namespace zv {
namespace {

using Ln = listado::Linea;
using namespace prueba_cerramiento;

const TextosVentanaCerramiento kTextosCerr{"Cerramiento 01", "Planta 2"};

class ListadoCerramientoPrueba : public prueba::ListadoMarcadoPrueba {
 protected:
  std::vector<Ln> Esperado(std::vector<Ln> v) const {
    for (auto& l : v) {
      l.texto = S(l.texto);
      l.texto2 = S(l.texto2);
    }
    return v;
  }
};

// Technical: t/m2 · 0.1 to kg/cm2, moments in m·t; SI: t/m2 · 0.01 to
// N/mm2, moments · 10 to m·kN. fxd1 = 5.88235, fxd2 = 11.76471 t/m2;
// plate m 0.031873, m2 0.063745, MR1 0.015718, MR2 0.028235; arching MR1
// 0.057176, MR2 0.082588, within the crushing bounds of fk 15 kg/cm2 (fd
// 150/1.7 = 88.235 t/m2): 1.5·88.235·0.012·0.108 = 0.171529 and, L/t = 50
// > 25 (d = t/4), 1.5·88.235·0.012·0.078 = 0.123882; the arches share
// the pressure by their capacities, μ = 0.082588/0.057176 = 1.44444: m
// 0.035365, m2 0.051082, 1.6168 on both (calc_cerramiento_test).
TEST_P(ListadoCerramientoPrueba, HandPanelBothMethodsBothUnitSystems) {
  struct Caso {
    int metodo, unidades;
    const char *fxk1, *fxk2, *fxd1, *fxd2, *m, *m2, *MR1, *MR2, *SF1, *SF2;
    std::vector<const char*> avisos;
  };
  const Caso casos[] = {
      {kMetodoPlaca, 1, "1#00", "2#00", "0#59", "1#18", "0#03", "0#06", "0#02", "0#03", "0#49",
       "0#44", {"M1214", "M1215"}},
      {kMetodoPlaca, 0, "0#10", "0#20", "0#06", "0#12", "0#32", "0#64", "0#16", "0#28", "0#49",
       "0#44", {"M1214", "M1215"}},
      {kMetodoArco, 1, "1#00", "2#00", "0#59", "1#18", "0#04", "0#05", "0#06", "0#08", "1#62",
       "1#62", {"M84"}},
      {kMetodoArco, 0, "0#10", "0#20", "0#06", "0#12", "0#35", "0#51", "0#57", "0#83", "1#62",
       "1#62", {"M84"}},
  };
  for (const Caso& c : casos) {
    const EntradaCerramiento e = PanoMano(c.metodo);
    const ResultadoCerramiento r = CalcCerramiento(e);
    ASSERT_TRUE(r.calculado);
    const listado::Unidades u = listado::UnidadesDeSistema(c.unidades);
    const auto T = [&](const char* v) { return std::string(v) + " " + u.Tension; };
    const auto M = [&](const char* v) { return std::string(v) + " " + u.Momento; };
    std::vector<Ln> esperado{
        {"Cabe", "", ""},
        {"Tit1", "M1190", ""},
        {"Tit2", "M627Cerramiento 01", ""},
        {"Tit3", "M48", ""},
        {"Tex1", "M49", "Planta 2"},
        {"Tex1", "M1193", T(c.fxk1)},
        {"Tex1", "M1194", T(c.fxk2)},
        {"Tex1", "M1101", "1#70"},
        {"Tex1", "M1212", T(c.fxd1)},
        {"Tex1", "M1213", T(c.fxd2)},
    };
    const bool arco = c.metodo == kMetodoArco;
    if (arco) {
      esperado.push_back({"Tex1", "M2428", T(c.unidades == 1 ? "15#00" : "1#50")});
      esperado.push_back({"Tex1", "M1186", T(c.unidades == 1 ? "8#82" : "0#88")});
    }
    const std::vector<Ln> nudo{
        {"Tit3", "M630", ""},
        {"Tex1", "M1087", "0#12M57"},
        {"Tex1", "M1204", " "},
        {"Tex1", "M1205", "M1206"},
        {"Tex1", "M1209", "M1206"},
        {"Tex1", "M1210", "M1206"},
        {"Tex1", "M1211", "M1206"},
        {"Tex1", "M1195", c.metodo == kMetodoArco ? "M1197" : "M1196"},
        {"Tex1", "M1198", M(c.m)},
        {"Tex1", "M1199", M(c.m2)},
    };
    esperado.insert(esperado.end(), nudo.begin(), nudo.end());
    if (arco) {
      esperado.push_back({"Tex1", "M2429", M(c.unidades == 1 ? "0#17" : "1#72")});
      esperado.push_back({"Tex1", "M2430", M(c.unidades == 1 ? "0#12" : "1#24")});
    }
    const std::vector<Ln> resto{
        {"Tex1", "M1200", M(c.MR1)},
        {"Tex1", "M1201", M(c.MR2)},
        {"Tex1", "M1202", c.SF1},
        {"Tex1", "M1203", c.SF2},
        {"Tit3", "M29", ""},
    };
    esperado.insert(esperado.end(), resto.begin(), resto.end());
    for (const char* a : c.avisos) esperado.push_back({"Tex1", a, ""});
    esperado.push_back({"FinD", "", ""});
    EXPECT_EQ(ListadoCerramiento(e, r, kTextosCerr, c.unidades), Esperado(esperado))
        << c.metodo << " " << c.unidades;
  }
}

// The edges and a coefficient of 10 or more: top free, base fixed, right
// fixed; ">10" in the box and the listing; arching with a free top shows
// "no arch" for SF1 and lists 1339 then 1577. qd = 0.0015, m2 =
// 0.0015·36/8 = 0.00675, MR2 = 0.082588: 12.2.
TEST_P(ListadoCerramientoPrueba, EdgesAndCoefficientsOfTenOrMore) {
  EntradaCerramiento e = PanoMano(kMetodoArco);
  e.cabeza = kBordeLibre;
  e.base = kBordeEmpotrado;
  e.derecha = kBordeEmpotrado;
  e.q = 0;  // 0.001: SF2 far above 10
  const ResultadoCerramiento r = CalcCerramiento(e);
  ASSERT_TRUE(r.calculado);
  const TextosResultadoCerramiento t = TextosDeResultadoCerramiento(r);
  EXPECT_EQ(t.paralela, "M1576");
  EXPECT_EQ(t.perpendicular, ">10");
  EXPECT_EQ(t.valido, "M28");
  const std::vector<Ln> v = ListadoCerramiento(e, r, kTextosCerr, 1);
  EXPECT_EQ(Valor(v, "M1205"), "M1208");
  EXPECT_EQ(Valor(v, "M1209"), "M1207");
  EXPECT_EQ(Valor(v, "M1210"), "M1206");
  EXPECT_EQ(Valor(v, "M1211"), "M1207");
  EXPECT_EQ(Valor(v, "M1202"), "M1576");
  EXPECT_EQ(Valor(v, "M1203"), ">10");
  ASSERT_GE(v.size(), 3u);
  EXPECT_EQ(v[v.size() - 3].texto, "M1339");
  EXPECT_EQ(v[v.size() - 2].texto, "M1577");
  // Exactly 10 shows ">10" too; 9.999 keeps its number.
  ResultadoCerramiento diez = r;
  diez.solo_arco_horizontal = false;
  diez.SF1 = 10;
  diez.SF2 = 9.994;
  EXPECT_EQ(TextosDeResultadoCerramiento(diez).paralela, ">10");
  EXPECT_EQ(TextosDeResultadoCerramiento(diez).perpendicular, S("9#99"));
  // A refused check lists nothing.
  EXPECT_TRUE(ListadoCerramiento(e, ResultadoCerramiento{}, kTextosCerr, 1).empty());
}

INSTANTIATE_TEST_SUITE_P(Separadores, ListadoCerramientoPrueba, ::testing::Values(".", ","));

}  // namespace
}  // namespace zv
