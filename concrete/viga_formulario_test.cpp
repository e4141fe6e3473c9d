#include "concrete/viga_formulario.h"

#include <gtest/gtest.h>

#include "concrete/calc_viga.h"
#include "concrete/viga_prueba.h"
#include "controls/pickers.h"
#include "core/globales.h"

namespace zv {
namespace {

// The beam window's controls that the check reads and writes, filled with
// the simple span of the other tests (typed with decimal commas); the bar
// pickers are the real picker models.
struct VentanaViga {
  Formulario f{"frmVigHorm"};
  VentanaViga() {
    RegistraPickers();
    const char* cotas[] = {"1,10", "5", "2", "2", "1.10", "5", "5"};
    for (int i = 0; i <= 6; ++i) f.Crea("TextBox", "TxCota", i).FijaText(cotas[i]);
    f.Crea("TextBox", "TextDviga", 0).FijaText("30");
    f.Crea("TextBox", "TextDviga", 1).FijaText("50");
    for (int i = 0; i <= 7; ++i) f.Crea("TextBox", "txtPil", i).FijaText("30");
    const char* cargas[] = {"0", "2", "0", "0", "0", "0", "0", "0", "0"};
    for (int i = 0; i <= 8; ++i) f.Crea("TextBox", "TxtQ", i).FijaText(cargas[i]);
    f.Crea("CheckBox", "ChVigIzq").FijaValue(0);
    f.Crea("CheckBox", "ChVigDer").FijaValue(0);
    f.Crea("CheckBox", "ChkEsf");
    f.Crea("CheckBox", "ChTrans");
    f.Crea("ComboBox", "CmTramos").FijaLista({"1", "2", "3"}).FijaListIndex(0);
    for (int i = 0; i <= 10; ++i) {
      auto& c = f.Crea("UCNumDiam", "UCArVig", i);
      c.FijaProp("NumBarras", i == 7 ? "3" : "2");
      c.FijaProp("Diametro", i == 7 ? "16" : "12");
      f.Crea("CheckBox", "ChArV", i).FijaValue(i == 1 || i == 4 || i == 8 ? 1 : 0);
    }
    const char* sep[] = {"15", "20", "15"};
    for (int z = 0; z < 3; ++z) {
      auto& c = f.Crea("UCNumDiamSep", "UCArCer", z);
      c.FijaProp("NumBarras", "1");
      c.FijaProp("Diametro", "8");
      c.FijaProp("Separacion", sep[z]);
    }
    f.Crea("ComboBox", "CmbHorm").FijaLista({"Idem gral.", "HA-10", "HA-15", "HA-20", "HA-25",
                                             "HA-30", "HA-35", "HA-40", "HA-45", "HA-50"});
    f["CmbHorm"].FijaListIndex(0);
    f.Crea("ComboBox", "CmbAcero").FijaLista({"Idem gral.", "B-400-S", "B-500-S"}).FijaListIndex(2);
    f.Crea("ComboBox", "cmbControl")
        .FijaLista({"Idem gral.", "Reducido", "Normal", "Intenso"})
        .FijaListIndex(3);
    f.Crea("ComboBox", "CmbRecub")
        .FijaLista({"15", "20", "25", "30", "35", "40", "45", "50", "55", "NO"})
        .FijaListIndex(2);
    f.Crea("ComboBox", "CmbAmbGral").FijaLista({"I ", "IIa", "IIb", "IIIa", "IIIb", "IIIc", "IV"});
    f["CmbAmbGral"].FijaListIndex(0);
    f.Crea("ComboBox", "CmbAmbEspec").FijaLista({"   ", "Qa", "Qb", "Qc", "H ", "F ", "E "});
    f["CmbAmbEspec"].FijaListIndex(0);
    f.Crea("ComboBox", "cmbPart").FijaLista({"Tabiques", "Tab. frágil", "Ninguna"}).FijaListIndex(0);
    for (int i = 1; i <= 4; ++i) f.Crea("TextBox", "TxtRes" + std::to_string(i));
    for (int i = 1; i <= 8; ++i) f.Crea("TextBox", "TxLv", i);
    f.Crea("TextBox", "txtCort", 0).FijaVisible(false);
    f.Crea("TextBox", "txtCort", 1).FijaVisible(false);
    f.Crea("Label", "LbFlexTrans").FijaVisible(false);
  }
};

TEST(VigaFormulario, LeeLaVentanaComoElConjuntoDeEntrada) {
  VentanaViga v;
  // "Idem gral." takes the building's grade: index 3 is HA-25.
  const EntradaViga e = LeeEntradaViga(v.f, MaterialesGenerales{3, 0, 0});
  const EntradaViga esperada = prueba::VigaSimple();
  // A free end has neither cantilever nor neighbour: its box is not read.
  EXPECT_DOUBLE_EQ(e.long_izq, 0);
  EXPECT_DOUBLE_EQ(e.long_der, 0);
  EXPECT_DOUBLE_EQ(e.luz, esperada.luz);
  EXPECT_DOUBLE_EQ(e.ancho, esperada.ancho);
  EXPECT_DOUBLE_EQ(e.canto, esperada.canto);
  EXPECT_DOUBLE_EQ(e.pilar_canto_izq, 30);
  EXPECT_DOUBLE_EQ(e.pilar_ancho_der, 30);
  EXPECT_DOUBLE_EQ(e.q1, 2.0);
  EXPECT_EQ(e.tramos_carga, 1);
  EXPECT_EQ(e.extremo_izq, kExtremoLibre);
  EXPECT_EQ(e.fck, 2500);
  EXPECT_EQ(e.fyk, 50000);  // B 500 S, held at the code's figure
  EXPECT_EQ(e.control, 2);
  EXPECT_EQ(e.indice_recub, 2);
  for (int i = 0; i <= 10; ++i) {
    EXPECT_EQ(e.barras[i].num, esperada.barras[i].num) << i;
    EXPECT_EQ(e.barras[i].diametro, esperada.barras[i].diametro) << i;
    EXPECT_EQ(e.barras[i].activa, esperada.barras[i].activa) << i;
  }
  for (int z = 0; z < 3; ++z) EXPECT_EQ(e.cercos[z].separacion, esperada.cercos[z].separacion);

  // A changed choice and a greyed end box arrive as such.
  v.f["CmbHorm"].FijaListIndex(5);
  v.f["cmbControl"].FijaListIndex(1);
  v.f["ChVigDer"].FijaValue(2);
  v.f["ChVigIzq"].FijaValue(1);
  v.f("ChArV", 8).FijaValue(0);
  const EntradaViga e2 = LeeEntradaViga(v.f, MaterialesGenerales{});
  // A cantilever's length and a continuous end's neighbour span, with
  // either separator.
  EXPECT_DOUBLE_EQ(e2.long_izq, 1.1);
  EXPECT_DOUBLE_EQ(e2.long_der, 1.1);
  EXPECT_EQ(e2.fck, 3000);
  EXPECT_EQ(e2.control, 0);
  EXPECT_EQ(e2.extremo_der, kExtremoVoladizo);
  EXPECT_FALSE(e2.barras[kInfRefuerzo].activa);
  EXPECT_TRUE(e2.barras[kInfContinua].activa);  // the continuous groups always count
}

TEST(VigaFormulario, EscribeResultadosYBanderas) {
  prueba::MensajesMarcados marcas;
  const std::string sep = SepDecimal;
  SepDecimal = std::string(1, ',');
  VentanaViga v;
  prueba::ResultadoMostrado r = Calc_viga(LeeEntradaViga(v.f, MaterialesGenerales{3, 1, 2}),
                              prueba::PlantaVivienda(), 2008, kSistemaTecnico);
  ASSERT_TRUE(r.calculado) << r.rechazo;
  r.txtCort1 = true;  // a flag set by the check shows its box
  EscribeResultadoViga(v.f, r);
  // The simple span worked by hand in calc_viga_vigas_test.cpp: 2.761, 3.072,
  // 1/806 (the bars at 200 000, the top bars compressed at their own
  // depth: 5/0.0062031 = 806.05), first bar length
  // 0.80 m (simple ends: no hogging to cover), the
  // bottom extra bars 0.78 m from either support.
  EXPECT_EQ(v.f["TxtRes1"].Text(), "2,76");
  EXPECT_EQ(v.f["TxtRes2"].Text(), "3,07");
  EXPECT_EQ(v.f["TxtRes3"].Text(), "1/806");
  EXPECT_EQ(v.f["TxtRes4"].Text(), "#962");
  EXPECT_EQ(v.f("TxLv", 1).Text(), "0,8");
  EXPECT_EQ(v.f("TxLv", 7).Text(), "0,78");
  EXPECT_EQ(v.f("TxLv", 8).Text(), "0,78");
  EXPECT_FALSE(v.f("txtCort", 0).Visible());
  EXPECT_TRUE(v.f("txtCort", 1).Visible());
  EXPECT_FALSE(v.f["LbFlexTrans"].Visible());
  // A refusal leaves the boxes as they were.
  v.f["TxtRes1"].FijaText("");
  EscribeResultadoViga(v.f, ResultadoViga{});
  EXPECT_EQ(v.f["TxtRes1"].Text(), "");
  SepDecimal = sep;
}

// The listing prints what the window shows: the chosen items, nothing where
// no item is chosen or the window has no such box.
TEST(VigaFormulario, TextosDelListadoSonLosElegidos) {
  VentanaViga v;
  v.f.Crea("ComboBox", "CmbPlanta").FijaLista({"Cubierta", "Planta 1\xC2\xAA"}).FijaListIndex(1);
  v.f["CmbAmbGral"].FijaListIndex(2);
  v.f["CmbAmbEspec"].FijaListIndex(1);
  v.f["cmbPart"].FijaListIndex(-1);
  const TextosVentanaViga t = LeeTextosViga(v.f, "V1");
  EXPECT_EQ(t.titulo, "V1");
  EXPECT_EQ(t.planta, "Planta 1\xC2\xAA");
  EXPECT_EQ(t.particion, "");
  EXPECT_EQ(t.ambiente_general, "IIb");
  EXPECT_EQ(t.ambiente_especifico, "Qa");
  EXPECT_EQ(t.cemento, "");
}

}  // namespace
}  // namespace zv
