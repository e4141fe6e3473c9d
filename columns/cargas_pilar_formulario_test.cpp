#include "columns/cargas_pilar_formulario.h"

#include <gtest/gtest.h>

#include <string>

#include "columns/edificio_pilares_prueba.h"
#include "controls/pickers.h"
#include "core/globales.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"

namespace zv {
namespace {

// A column window's take-down controls, as the three column windows name
// them, on the hand-worked building (the open work for the adapters).
class VentanaPilar : public testing::Test {
 protected:
  prueba::PaqueteMsgPrueba msg_;
  Formulario f{"frmPilMet"};
  DatosGenerales antes_ = Datos;
  std::string sep_ = SepDecimal;

  VentanaPilar() {
    Datos = prueba::EdificioPilares();
    SepDecimal = ",";
    RegistraPickers();
    f.Crea("ComboBox", "CmbPlanta").FijaLista({"Planta 2", "Planta 1", "Planta baja", "Sótano 1"});
    f["CmbPlanta"].FijaListIndex(2);
    f.Crea("CheckBox", "ChPilSup").FijaValue(1);
    for (int i = 0; i < 3; ++i) f.Crea("OptionButton", "OpPosPil", i);
    f("OpPosPil", 1).FijaValue(1);  // edge
    for (int i = 0; i <= 12; ++i) f.Crea("TextBox", "LePil", i).FijaText("3");
    // The hand-worked edge column: cantilever 1.00, span 5.15, 4.50 / 4.50,
    // typed with commas.
    f("LePil", 9).FijaText("1");
    f("LePil", 8).FijaText("5,15");
    f("LePil", 10).FijaText("4,50");
    f("LePil", 11).FijaText("4.5");
    for (int i = 0; i <= 3; ++i) {
      f.Crea("TextBox", "TxtQ", i).FijaText("sin tocar");
      f.Crea("Label", "LbQSI", i).FijaCaption(i == 0 ? ".01" : "10");
    }
    const std::vector<std::string> horm = {"Idem gral.", "HA-10", "HA-15", "HA-20", "HA-25",
                                           "HA-30",      "HA-35", "HA-40", "HA-45", "HA-50"};
    f.Crea("ComboBox", "CmbHorm").FijaLista(horm).FijaListIndex(0);
    f.Crea("ComboBox", "CmbAcero").FijaLista({"Idem gral.", "B-400-S", "B-500-S"}).FijaListIndex(0);
    f.Crea("ComboBox", "cmbControl")
        .FijaLista({"Idem gral.", "Reducido", "Normal", "Intenso"})
        .FijaListIndex(0);
    for (const char* n : {"ChRotI", "ChRotS", "ChkArriostradaX", "ChkArriostradaY"})
      f.Crea("CheckBox", n);
    f.Crea("TextBox", "TxtBetaX").FijaText("sin tocar");
    f.Crea("TextBox", "TxtBetaY").FijaText("sin tocar");
    // Steel sections typed by the user: column Ix 5696, Iy 2003; beams 8356 cm4.
    Control& p = f.Crea("UCPerfil", "UCPerfil1");
    p.FijaProp("Perfil", "otro");
    p.FijaProp("Ix", "5696");
    p.FijaProp("Iy", "2003");
    for (int i = 0; i < 4; ++i) {
      Control& v = f.Crea("UCPerfil", "UCviga", i);
      v.FijaProp("Perfil", "otro");
      v.FijaProp("Ix", "8356");
    }
  }
  ~VentanaPilar() override {
    Datos = antes_;
    SepDecimal = sep_;
  }
  std::string Q(int i) { return f("TxtQ", i).Text(); }
};

// The concrete window: the gate, the take-down and the shown values.
TEST_F(VentanaPilar, ConcreteGateAndShownValues) {
  CargasPilar c;
  c.Nd = 7;
  // Gate closed: nothing recomputed, the old values stay.
  EXPECT_EQ(CalCargasPilHorm(f, false, c), TomaCargas::Inactiva);
  EXPECT_EQ(c.Nd, 7);
  // Hand-worked edge, k = 2 (see cargas_pilar_test): Nd 62.8455 t of
  // tributary force times 5/4, the two equal Y spans' reaction: 78.5569 t; Md1
  // 1.890930 t*m (the span loaded, the cantilever with its own storey's
  // facade relieving), Md2 1.293279 (the strip 3.575 with the facade).
  ASSERT_EQ(CalCargasPilHorm(f, true, c), TomaCargas::Calculada);
  EXPECT_NEAR(c.Nd, 78.5569, 1e-3);
  EXPECT_EQ(c.CtrlForm, 1);
  EXPECT_EQ(Q(3), "sin tocar");  // the take-down itself writes nothing
  MuestraCargasPilar(f, c);
  EXPECT_EQ(Q(3), "78,56");
  EXPECT_EQ(Q(1), "1,89");
  EXPECT_EQ(Q(2), "1,29");
  EXPECT_EQ(Q(0), "sin tocar");
  // SI work: times the factor of LbQSI(3): 785.569 kN, 18.909 m*kN.
  Datos.SistemaUnidades = 0;
  MuestraCargasPilar(f, c);
  EXPECT_EQ(Q(3), "785,57");
  EXPECT_EQ(Q(1), "18,91");
}

TEST_F(VentanaPilar, NoLevelOrNoPositionWritesNothing) {
  CargasPilar c;
  c.Nd = 7;
  f["CmbPlanta"].FijaListIndex(-1);
  EXPECT_EQ(CalCargasPilHorm(f, true, c), TomaCargas::SinResultado);
  EXPECT_EQ(CalCargasPilMade(f, c), TomaCargas::SinResultado);
  EXPECT_EQ(CalCargasPilMet(f, c), TomaCargas::SinResultado);
  EXPECT_EQ(c.Nd, 7);
  EXPECT_EQ(Q(3), "sin tocar");
  EXPECT_EQ(f["TxtBetaX"].Text(), "sin tocar");
  f["CmbPlanta"].FijaListIndex(2);
  f("OpPosPil", 1).FijaValue(0);  // a damaged file left no position
  EXPECT_EQ(CalCargasPilMet(f, c), TomaCargas::SinResultado);
  EXPECT_EQ(Q(3), "sin tocar");
}

TEST_F(VentanaPilar, SteelShowsTwoDecimalsAndEmptyWhereUndefined) {
  GrabadoraInstalada rec;
  CargasPilar c;
  // Hand-worked steel edge at k = 1 (storeys above and below), LePil(12) 3:
  // LuzX2 5: unbraced betaX 1.9305, betaY 1.1964.
  f["CmbPlanta"].FijaListIndex(1);
  f("LePil", 8).FijaText("5");
  ASSERT_EQ(CalCargasPilMet(f, c), TomaCargas::Calculada);
  EXPECT_EQ(f["TxtBetaX"].Text(), "1,93");
  EXPECT_EQ(f["TxtBetaY"].Text(), "1,20");
  EXPECT_FLOAT_EQ(c.InerciaX, 5696);
  // About Y the edge's strip 5/2 + 1 = 3.5 with storey 0's facade 0.855
  // t/m: 1.0425 * 3.5 + 1.35 * 0.855 = 4.803 loaded, 0.44 * 3.5 + 0.8 *
  // 0.855 = 2.224 relieving: 0.3 * 2.579 * 4.5^2/12 = 1.3056.
  EXPECT_EQ(Q(2), "1,31");
  // A beam of the position without length: no X factor, no box; Y stays.
  f("LePil", 8).FijaText("0");
  ASSERT_EQ(CalCargasPilMet(f, c), TomaCargas::Calculada);
  EXPECT_EQ(f["TxtBetaX"].Text(), "");
  EXPECT_EQ(f["TxtBetaY"].Text(), "1,20");
  EXPECT_FALSE(c.pandeo.BetaX);
  EXPECT_TRUE(rec->registros().empty());
}

// A handler refreshes only its own rows: what the user typed over the
// others stays (a bracing box its factor, a hinge the moments and factors).
TEST_F(VentanaPilar, SteelRefreshesOnlyTheRowsAsked) {
  CargasPilar c;
  f["CmbPlanta"].FijaListIndex(1);
  f("LePil", 8).FijaText("5");
  for (int i : {1, 2, 3}) f("TxtQ", i).FijaText("tecleado");
  f["TxtBetaY"].FijaText("tecleado");
  FilasCargas solo_x;
  solo_x.axil = solo_x.momentos = solo_x.beta_y = false;
  ASSERT_EQ(CalCargasPilMet(f, c, solo_x), TomaCargas::Calculada);
  EXPECT_EQ(f["TxtBetaX"].Text(), "1,93");  // as the unbraced edge above
  EXPECT_EQ(f["TxtBetaY"].Text(), "tecleado");
  for (int i : {1, 2, 3}) EXPECT_EQ(Q(i), "tecleado");
  FilasCargas rotula;
  rotula.axil = false;
  ASSERT_EQ(CalCargasPilMet(f, c, rotula), TomaCargas::Calculada);
  EXPECT_EQ(Q(3), "tecleado");
  EXPECT_EQ(Q(2), "1,31");
  EXPECT_EQ(f["TxtBetaY"].Text(), "1,20");
}

// A factor box Calculate takes: a number not below 0, blanks aside; an
// empty box (the take-down's undefined factor) or text is none.
TEST(BetaAdmitida, NumbersNotBelowZero) {
  for (const char* t : {"0", "1", " 1,93", ".5", ",5", "9999", "+2"})
    EXPECT_TRUE(BetaAdmitida(t)) << t;
  for (const char* t : {"", " ", "x", "-1", "-0,01", "e5", "-"}) EXPECT_FALSE(BetaAdmitida(t)) << t;
}

TEST_F(VentanaPilar, TimberMechanismBoxesXThenY) {
  GrabadoraInstalada rec;
  CargasPilar c;
  f["ChRotI"].FijaValue(1);
  f["ChRotS"].FijaValue(1);
  ASSERT_EQ(CalCargasPilMade(f, c), TomaCargas::Calculada);
  ASSERT_EQ(rec->registros().size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const auto& r = rec->registros()[i];
    EXPECT_EQ(r.texto, i == 0 ? Msg(133) : Msg(135));
    EXPECT_EQ(r.titulo, Msg(134));
    EXPECT_EQ(r.icono, Icono::Critico);
  }
  EXPECT_EQ(f["TxtBetaX"].Text(), "9999,00");
  EXPECT_EQ(f["TxtBetaY"].Text(), "9999,00");
  // Hinged at both ends: no moment reaches the column.
  EXPECT_EQ(Q(1), "0,00");
  // Braced in X only: 1 in X and the one box of Y.
  rec->Limpia();
  f["ChkArriostradaX"].FijaValue(1);
  CalCargasPilMade(f, c);
  EXPECT_EQ(f["TxtBetaX"].Text(), "1,00");
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, Msg(135));
}

TEST_F(VentanaPilar, TimberFactorShownWithTwoDecimals) {
  // Centre at k = 1, spans and storeys all 3 m: k = 0.5 at both ends, braced
  // 1.61/2.07 = 0.7777778 -> "0,78", as the steel window writes it.
  f("OpPosPil", 0).FijaValue(1);
  f["CmbPlanta"].FijaListIndex(1);
  f["ChkArriostradaX"].FijaValue(1);
  CargasPilar c;
  ASSERT_EQ(CalCargasPilMade(f, c), TomaCargas::Calculada);
  EXPECT_EQ(f["TxtBetaX"].Text(), "0,78");
  // Unbraced: sqrt(1.8) = 1.341641 -> "1,34".
  EXPECT_EQ(f["TxtBetaY"].Text(), "1,34");
}

}  // namespace
}  // namespace zv
