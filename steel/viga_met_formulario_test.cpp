#include "steel/viga_met_formulario.h"

#include <gtest/gtest.h>

#include <cmath>

#include "controls/pickers.h"
#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "steel/calc_viga_met.h"
#include "steel/textos_viga_met.h"
#include "steel/viga_met_prueba.h"

namespace zv::acero {
namespace {

class FormVigaMet : public ::testing::Test {
 protected:
  FormVigaMet() : sep_(SepDecimal), sistema_(SistemaUnidades) {
    SepDecimal = ",";
    SistemaUnidades = 1;
    CargaMensajes();
    prueba::CreaVentanaVigaMet(f);
  }
  ~FormVigaMet() override {
    SepDecimal = sep_;
    SistemaUnidades = sistema_;
  }
  Formulario f{"frmVigMet"};
  std::string sep_;
  std::int16_t sistema_;
};

// The window's defaults become case A's input: IPE 240 from the catalogue
// (24 cm deep, Ix 3890, tf 0.98, tw 0.62 cm), S 275 through "Idem gral."
// with the work's grade 4, category " A" with the work's row 0 (1.50).
TEST_F(FormVigaMet, DefaultsReadAsCaseAAndResultsGoBack) {
  const EntradaVigaMet e = LeeEntradaVigaMet(f, {4});
  EXPECT_DOUBLE_EQ(e.luz, 5.5);
  // Free ends: no cantilever's length or tip load is read.
  EXPECT_DOUBLE_EQ(e.luz_izq, 0.0);
  EXPECT_DOUBLE_EQ(e.canto_pilar_izq, 0.3);
  EXPECT_DOUBLE_EQ(e.q1, 2.1);
  EXPECT_DOUBLE_EQ(e.P_voladizo_der, 0.0);
  EXPECT_DOUBLE_EQ(e.canto_mm, 240.0);
  EXPECT_NEAR(e.ix_cm4, 3890.0, 1e-9);
  EXPECT_NEAR(e.esp_ala_cm, 0.98, 1e-6);
  EXPECT_NEAR(e.esp_alma_cm, 0.62, 1e-6);
  EXPECT_EQ(e.num_perfiles, 1);
  // A single rolled IPE: its flange width and root radius for its lateral
  // buckling (b 120, r 15 mm).
  EXPECT_NEAR(e.ala_cm, 12.0, 1e-6);
  EXPECT_NEAR(e.radio_cm, 1.5, 1e-6);
  EXPECT_EQ(e.grado_acero, 4);
  EXPECT_DOUBLE_EQ(e.gamma_q, 1.5);
  EXPECT_EQ(e.tramos_carga, 1);

  const ResultadoVigaMet r = CalcVigaMet(e, prueba::PlantaVigaMet());
  const auto avisos = EscribeResultadoVigaMet(f, r);
  EXPECT_EQ(f["TxtRes1"].Text(), "0,77");
  EXPECT_EQ(f["TxtRes2"].Text(), "2,72");
  EXPECT_EQ(f["TxtRes3"].Text(), "1/ 301");  // 301.996 cut, as the listing
  EXPECT_EQ(f["TxtRes4"].Text(), Msg(27));
  EXPECT_EQ(avisos, (std::vector<std::string>{Msg(24), Msg(26)}));

  const TextosVentanaVigaMet t = LeeTextosVigaMet(f, "Viga 1");
  EXPECT_EQ(t.planta, "Planta 1");
  EXPECT_EQ(t.perfil, "IPE");
  EXPECT_EQ(t.tamano, "240");

  // A refusal leaves the boxes as they were.
  EntradaVigaMet cero = e;
  cero.luz = 0;
  EXPECT_TRUE(EscribeResultadoVigaMet(f, CalcVigaMet(cero, prueba::PlantaVigaMet())).empty());
  EXPECT_EQ(f["TxtRes1"].Text(), "0,77");

  // A cantilever at each end: their lengths and tip loads are read.
  f["ChVigIzq"].FijaValue(kExtremoVoladizo);
  f["ChVigDer"].FijaValue(kExtremoVoladizo);
  const EntradaVigaMet v = LeeEntradaVigaMet(f, {4});
  EXPECT_DOUBLE_EQ(v.luz_izq, 1.1);
  EXPECT_DOUBLE_EQ(v.P_voladizo_der, 40.0);
}

// The picker's actual depth, not its size: HEM 200 is 22 cm deep, so
// W = 2 * 10642 / 22 = 967.5 cm3 (1064.2 from its size 200).
TEST_F(FormVigaMet, DepthIsThePickersActualDepth) {
  Control& p = f["UCPerfil1"];
  p.FijaProp("Perfil", "HEM");
  p.FijaProp("Tamano", "200");
  const EntradaVigaMet e = LeeEntradaVigaMet(f, {4});
  EXPECT_DOUBLE_EQ(e.canto_mm, 220.0);
  const ResultadoVigaMet r = CalcVigaMet(e, prueba::PlantaVigaMet());
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.ModuloResistente * 1e6, 967.4545, 1e-3);
}

// Choices of the window: grade, category factor, twin profiles, loads of an
// SI work (kN through the LbQSI factors), empty and non-numeric boxes.
TEST_F(FormVigaMet, ChoicesUnitsAndBadText) {
  f["CmbAcero"].FijaListIndex(6);   // S 355
  EXPECT_EQ(LeeEntradaVigaMet(f, {4}).grado_acero, 5);
  // CTE DB SE table 4.1: gamma_Q = 1.50 for every use category.
  for (int k : {0, 1, 3, 6}) {
    f["CmbCatUso"].FijaListIndex(k);
    EXPECT_DOUBLE_EQ(LeeEntradaVigaMet(f, {4}).gamma_q, 1.5) << k;
  }

  f["UCPerfil1"].FijaProp("Num", "2");
  EntradaVigaMet e = LeeEntradaVigaMet(f, {4});
  EXPECT_EQ(e.num_perfiles, 2);
  EXPECT_NEAR(e.area_cm2, 2 * 39.1, 1e-4);

  SistemaUnidades = 0;
  f("TxtQ", 1).FijaText("21");
  f["ChVigIzq"].FijaValue(kExtremoVoladizo);
  f("TxtQ", 5).FijaText("-40");  // an upward tip load
  f("TxtQ", 2).FijaText("");
  f("TxtQ", 3).FijaText("abc");
  f("TxCota", 1).FijaText("5,5");
  e = LeeEntradaVigaMet(f, {4});
  EXPECT_DOUBLE_EQ(e.q1, 2.1);
  EXPECT_DOUBLE_EQ(e.P_voladizo_izq, -4.0);
  EXPECT_DOUBLE_EQ(e.q2, 0.0);
  EXPECT_DOUBLE_EQ(e.q3, 0.0);
  EXPECT_DOUBLE_EQ(e.luz, 5.5);
}

// Zeros, negatives, extremes and text in every box of the window, with
// every end state: a refusal or finite results and a complete listing,
// never an exception, inf or NaN.
TEST_F(FormVigaMet, SweepOverTheWindowsBoxes) {
  const char* textos[] = {"0", "-1", "", "abc", "1e-9", "1000000", "1e300", "-0,001"};
  std::vector<std::pair<const char*, int>> cajas;
  for (int i = 0; i < 5; ++i) cajas.push_back({"TxCota", i});
  for (int i = 0; i < 2; ++i) cajas.push_back({"txtPil", i});
  for (int i = 0; i < 9; ++i) cajas.push_back({"TxtQ", i});
  for (const auto& [nombre, i] : cajas)
    for (const char* t : textos)
      for (int tramos = 0; tramos < 3; ++tramos)
        for (int extremos = 0; extremos < 9; ++extremos) {
          Formulario g("frmVigMet");
          prueba::CreaVentanaVigaMet(g);
          g["CmTramos"].FijaListIndex(tramos);
          g["ChVigIzq"].FijaValue(extremos / 3);
          g["ChVigDer"].FijaValue(extremos % 3);
          g["ChkEsf"].FijaValue(extremos == 4 ? 1 : 0);
          g(nombre, i).FijaText(t);
          const EntradaVigaMet e = LeeEntradaVigaMet(g, {4});
          const ResultadoVigaMet r = CalcVigaMet(e, prueba::PlantaVigaMet());
          if (!r.calculado) {
            ASSERT_FALSE(TextoRechazoVigaMet(r).empty()) << nombre << i << " " << t;
            continue;
          }
          EscribeResultadoVigaMet(g, r);
          for (const char* res : {"TxtRes1", "TxtRes2", "TxtRes3", "TxtRes4"})
            ASSERT_FALSE(g[res].Text().empty()) << nombre << i << " " << t;
          const auto lineas = Listado_vigas(e, r, LeeTextosVigaMet(g, "T"), 1);
          ASSERT_EQ(lineas.back().tipo, "FinD");
          for (const auto& l : lineas)
            ASSERT_TRUE(l.texto2.find("nan") == std::string::npos &&
                        l.texto2.find("inf") == std::string::npos)
                << l.texto << " " << l.texto2;
        }
}

// A section typed by the user ("otro"): no thicknesses, so the shear is not
// checked, while bending and deflection are.
TEST_F(FormVigaMet, UserSectionWithoutWeb) {
  Control& p = f["UCPerfil1"];
  p.FijaProp("Perfil", "otro");
  p.FijaProp("Canto", "24");
  p.FijaProp("Area", "39,1");
  p.FijaProp("Ix", "3890");
  p.FijaProp("Iy", "284");
  const EntradaVigaMet e = LeeEntradaVigaMet(f, {4});
  EXPECT_DOUBLE_EQ(e.esp_alma_cm, 0.0);
  const ResultadoVigaMet r = CalcVigaMet(e, prueba::PlantaVigaMet());
  ASSERT_TRUE(r.calculado);
  EscribeResultadoVigaMet(f, r);
  EXPECT_EQ(f["TxtRes1"].Text(), "0,77");
  EXPECT_EQ(f["TxtRes2"].Text(), Msg(1778));
  EXPECT_EQ(f["TxtRes3"].Text(), "1/ 301");  // 301.996 cut, as the listing
}

// Every message the check can give has a text in the shipped pack.
TEST_F(FormVigaMet, EveryMessageOfTheCheckHasAText) {
  for (int n : {kAvisoFlexion, kAvisoCortante, kAvisoFlecha, kAvisoMomentoIzq, kAvisoMomentoDer,
                kAvisoMomentoVano, kAvisoSinAlma, kRechazoLuz, kRechazoTramos,
                kRechazoCargasPlanta, kRechazoCategoria, kRechazoValor, kRechazoMedidaNegativa,
                8, kRechazoSeccion, kRechazoOpcion, 1778, 27, 28, 81})
    EXPECT_FALSE(TextoMensajeVigaMet(n).empty()) << n;
}

}  // namespace
}  // namespace zv::acero
