#include "rehabilitation/listado_rh_forjados.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "concrete/viga_entrada.h"
#include "rehabilitation/panel_coef_prueba.h"
#include "tests/support/listado_marcado.h"
#include "tests/support/obra_prueba.h"

namespace zv::rh_listado_forjados_test {
namespace {

using listado::Linea;

class MarcoListadoRh : public prueba::ListadoMarcadoPrueba {
 protected:
  MarcoListadoRh() : obra({.sep_decimal = GetParam()}) { w.Abre(); }
  static MarcoRhForjado Marco(TipoListadoRh t, int unidades) {
    MarcoRhForjado m;
    m.listado = t;
    m.titulo = "Forjado {2}";
    m.planta = "Planta 1";
    m.tabiqueria = "Tabiques";
    m.ambiente_general = "IIa";
    m.ambiente_especifico = "Qb";
    m.indice_ambiente_especifico = 2;
    m.recub_nominal = 0.025;
    m.Fck = 1750;   // 17.5 N/mm2 typed
    m.Fyk = 22000;  // 220 N/mm2 typed
    m.unidades = unidades;
    return m;
  }
  // A body of two rows standing for an element's own.
  static void Cuerpo(listado::Lineas& L, const listado::Unidades& u) {
    L("Tit3", "M313");
    L("Tex1", "cuerpo", u.Fuerza);
  }
  // The panel's block as the panel itself writes it.
  std::vector<Linea> Panel() const {
    listado::Lineas L;
    ListadoPanelCoef(L, w);
    return L.v;
  }
  prueba::ObraDePrueba obra;
  prueba::FrmPruebaCoef w;
};

// Precast joists in technical units: the heading, the general data with
// the measured strengths as typed (17.5 N/mm2 = 175.0 kg/cm2 with one
// decimal, 220 N/mm2 = 2200 kg/cm2), the body, the panel, no warnings.
TEST_P(MarcoListadoRh, ForjadoDeViguetasSinAvisos) {
  const listado::Unidades u = listado::UnidadesDeSistema(kSistemaTecnico);
  std::vector<Linea> esperado = {
      {"Cabe", "", ""},
      {"Tit1", "M304", ""},
      {"Tit2", "M305Forjado \\{2\\}", ""},
      {"Tit3", "M48", ""},
      {"Tex1", "M306", "Planta 1"},
      {"Tex1", "M309", "Tabiques"},
      {"Tex1", "M307", "25 M425"},
      {"Tex1", "M1234", "IIa + Qb"},
      {"Tex1", "M310", "175#0 " + u.Tension},
      {"Tex1", "M311", "2200 " + u.Tension},
      {"Tit3", "M313", ""},
      {"Tex1", "cuerpo", u.Fuerza},
  };
  for (const Linea& l : Panel()) esperado.push_back(l);
  esperado.push_back({"Tit3", "M29", ""});
  esperado.push_back({"Tex1", "M84", ""});
  esperado.push_back({"FinD", "", ""});
  EXPECT_EQ(ListadoRhForjado(Marco(TipoListadoRh::ForjUnid, kSistemaTecnico), &w, Cuerpo),
            Esperado(esperado));
}

// In SI the strengths print as typed (17.5 and 220 N/mm2); three warnings
// close the listing in their order; a general class alone has no " + ".
TEST_P(MarcoListadoRh, AvisosEnOrdenYResistenciasEnSI) {
  const listado::Unidades u = listado::UnidadesDeSistema(kSistemaSI);
  MarcoRhForjado m = Marco(TipoListadoRh::ForjUnid, kSistemaSI);
  m.indice_ambiente_especifico = 0;
  m.avisos = {"M40", "M41", "M1390"};
  const std::vector<Linea> v = ListadoRhForjado(m, &w, Cuerpo);
  EXPECT_EQ(Valor(v, "M310"), S("17#5 " + u.Tension));
  EXPECT_EQ(Valor(v, "M311"), "220 " + u.Tension);
  EXPECT_EQ(Valor(v, "M1234"), "IIa");
  ASSERT_GE(v.size(), 5u);
  const std::vector<Linea> cola(v.end() - 5, v.end());
  EXPECT_EQ(cola, (std::vector<Linea>{{"Tit3", "M29", ""},
                                      {"Tex1", "M40", ""},
                                      {"Tex1", "M41", ""},
                                      {"Tex1", "M1390", ""},
                                      {"FinD", "", ""}}));
  EXPECT_FALSE(Tiene(v, "M84"));
}

// The panel's block follows the body as the panel shows it: ticked, one
// reduction row; unticked, ten; under EHE-08 no control-level row, under
// EHE-98 Msg(312).
TEST_P(MarcoListadoRh, BloqueDelPanelMarcadoYDesmarcado) {
  const MarcoRhForjado m = Marco(TipoListadoRh::ForjUnid, kSistemaTecnico);
  std::vector<Linea> v = ListadoRhForjado(m, &w, Cuerpo);
  EXPECT_TRUE(Tiene(v, "Valor de Base"));
  EXPECT_FALSE(Tiene(v, "No usar reducciones"));
  EXPECT_FALSE(Tiene(v, "M312"));
  w["chkValLimite"].UsuarioPulsa();
  w["CmbNorma"].UsuarioElige(1);
  v = ListadoRhForjado(m, &w, Cuerpo);
  EXPECT_FALSE(Tiene(v, "Valor de Base"));
  EXPECT_EQ(Valor(v, "No usar reducciones"), " ");
  EXPECT_TRUE(Tiene(v, "M312"));
  // The block stands between the body and the warnings.
  const auto pos = [&v](const std::string& t) {
    for (size_t i = 0; i < v.size(); ++i)
      if (v[i].texto == t) return i;
    return v.size();
  };
  EXPECT_LT(pos("cuerpo"), pos("No usar reducciones"));
  EXPECT_LT(pos("No usar reducciones"), pos("M29"));
}

// The table of differences: in-situ ribs with their literal texts and the
// panel; waffle and solid slabs with the whole concrete strength and no
// panel whatever the window shows.
TEST_P(MarcoListadoRh, DiferenciasEntreLosCuatroListados) {
  const std::vector<Linea> es =
      ListadoRhForjado(Marco(TipoListadoRh::ForjSitu, kSistemaTecnico), &w, Cuerpo);
  ASSERT_GE(es.size(), 5u);
  EXPECT_EQ(es[1].texto, "Comprobaci\xC3\xB3n de forjados de viguetas in situ (EHE)");
  EXPECT_EQ(es[2].texto, "Forjado:  Forjado \\{2\\}");
  EXPECT_EQ(es[3].texto, "Datos generales");
  EXPECT_EQ(es[4].texto, "M49");
  EXPECT_TRUE(Tiene(es, "Valor de Base"));
  EXPECT_EQ(es[es.size() - 2].texto, "No existen incidencias rese\xC3\xB1" "ables");
  struct Caso {
    TipoListadoRh t;
    const char* tit1;
    const char* sufijo;
  };
  for (const Caso& c : {Caso{TipoListadoRh::ForjRet, "M369", "ER"},
                        Caso{TipoListadoRh::Losa, "M1096", "EL"}}) {
    const std::vector<Linea> v =
        ListadoRhForjado(Marco(c.t, kSistemaTecnico), &w, Cuerpo);
    const listado::Unidades u = listado::UnidadesDeSistema(kSistemaTecnico);
    EXPECT_EQ(v[1].texto, c.tit1);
    EXPECT_EQ(v[3].texto, "M48");
    EXPECT_EQ(Valor(v, "M306"), "Planta 1");
    EXPECT_EQ(Valor(v, "M310"), "175 " + u.Tension);
    EXPECT_FALSE(Tiene(v, "Valor de Base"));
    EXPECT_FALSE(Tiene(v, "Normativa a aplicar"));
    EXPECT_EQ(v[v.size() - 2].texto, "M84");
    EXPECT_EQ(SufijoListadoRh(c.t), c.sufijo);
  }
  EXPECT_EQ(SufijoListadoRh(TipoListadoRh::ForjUnid), "EU");
  EXPECT_EQ(SufijoListadoRh(TipoListadoRh::ForjSitu), "ES");
  EXPECT_EQ(std::filesystem::path(RutaListadoRhForjado(
                "/obra", Marco(TipoListadoRh::ForjUnid, kSistemaSI)))
                .filename()
                .string(),
            "Forjado {2}.lEU");
}

INSTANTIATE_TEST_SUITE_P(Separadores, MarcoListadoRh, ::testing::Values(",", "."));

}  // namespace
}  // namespace zv::rh_listado_forjados_test
