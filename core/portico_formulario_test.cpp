// The portal frame on a host window model: reading the controls, the modulus
// by host, the failure boxes, the guard, and the seven result boxes.
#include "core/portico_formulario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/datos_generales.h"
#include "core/globales.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/numeros.h"

namespace zv {
namespace {

using Tipo = Interaccion_Registro::Tipo;

// A host with the controls the three regular-beam windows share, holding
// frame (b) of the hand-worked cases: one span of 6 m, no cantilevers, one
// storey of 3 m, q = 2 t/m, beam 30 x 40, columns 30 x 30, roof chosen.
// Timber hosts carry CmbResis and no column-above boxes.
void PorticoCreaHuesped(Formulario& f, TipoVigaReg tipo) {
  f.Crea("ComboBox", "cmbTrPort").FijaLista({">3", "3", "2", "1"}).FijaListIndex(3);
  const char* cotas[] = {"0", "6", "6", "6", "6", "0"};
  for (int i = 0; i <= 5; ++i) f.Crea("TextBox", "txtCotHz", i).FijaText(cotas[i]);
  for (int i = 1; i <= 7; ++i) {
    f.Crea("TextBox", "TxtQ", i).FijaText("0");
    f.Crea("Label", "LbQSI", i).FijaCaption("10");
  }
  f("TxtQ", 1).FijaText("2");
  f.Crea("ComboBox", "CmbPlanta").FijaLista({"Cubierta", "Planta baja"}).FijaListIndex(0);
  for (int k = 0; k <= 8; ++k) f.Crea("OptionButton", "optViga", k);
  f("optViga", 0).FijaValue(1);
  f.Crea("TextBox", "TextDviga", 0).FijaText("30");
  f.Crea("TextBox", "TextDviga", 1).FijaText("40");
  for (int i = 0; i <= 7; ++i) f.Crea("TextBox", "txtPil", i).FijaText("30");
  if (tipo == TipoVigaReg::Madera) {
    std::vector<std::string> clases = {"Idem gral."};
    for (int k = 1; k <= 24; ++k) clases.push_back("C" + std::to_string(k));
    f.Crea("ComboBox", "CmbResis").FijaLista(clases).FijaListIndex(0);
  } else {
    f.Crea("CheckBox", "ChPilIzq");
    f.Crea("CheckBox", "ChPilDer");
  }
  for (int i = 0; i <= 2; ++i) f.Crea("TextBox", "txtMom", i).FijaText("x");
  for (int i = 0; i <= 1; ++i) {
    f.Crea("TextBox", "txtCor", i).FijaText("x");
    f.Crea("TextBox", "txtGiro", i).FijaText("x");
  }
}

class PorticoVentanaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    datos_ = Datos;
    sep_ = SepDecimal;
    for (int n : kNumeros) previos_.push_back(Msg(n));
    for (int n : kNumeros) Msg(n) = "M" + std::to_string(n);
    Datos = DatosPorDefecto(1);
    Nplan = 1;
    Nsot = 0;
    Alturas[0] = 3;
    SepDecimal = ",";
  }
  void TearDown() override {
    Datos = datos_;
    SepDecimal = sep_;
    for (size_t i = 0; i < std::size(kNumeros); ++i) Msg(kNumeros[i]) = previos_[i];
  }
  std::vector<std::string> Cajas(Formulario& f) {
    return {f("txtMom", 0).Text(), f("txtMom", 1).Text(), f("txtMom", 2).Text(),
            f("txtCor", 0).Text(), f("txtCor", 1).Text(), f("txtGiro", 0).Text(),
            f("txtGiro", 1).Text()};
  }
  static constexpr int kNumeros[] = {1, 2, 3, 17, 867, 868, 1741, 1744, 1746, 1756, 1757};
  GrabadoraInstalada rec;
  DatosGenerales datos_;
  std::string sep_;
  std::vector<std::string> previos_;
};

TEST_F(PorticoVentanaTest, ReadsEveryControlTheFrameUses) {
  Formulario f("frmVigRegHorm");
  PorticoCreaHuesped(f, TipoVigaReg::Rehabilitacion);
  Nplan = 3;
  Nsot = 1;
  Alturas[2] = 2.8f;
  f["cmbTrPort"].FijaListIndex(1);
  const char* cotas[] = {"1,25", "4", "5.5", "6", "7", "0,8"};
  for (int i = 0; i <= 5; ++i) f("txtCotHz", i).FijaText(cotas[i]);
  f("TxtQ", 5).FijaText("1,5");
  f("TxtQ", 6).FijaText("2.5");
  f["CmbPlanta"].FijaLista({"Cubierta", "Planta 2", "Planta 1", "Planta baja", "Sótano -1"});
  f["CmbPlanta"].FijaListIndex(2);
  f("optViga", 7).FijaValue(1);  // column 7 mod 3 + 1 = 2
  for (int i = 0; i <= 7; ++i) f("txtPil", i).FijaText(std::to_string(20 + i));
  f["ChPilIzq"].FijaValue(1);
  const EntradaPortico e = LeeEntradaPortico(f, TipoVigaReg::Rehabilitacion, 2500);
  EXPECT_EQ(e.lista_tramos, 1);
  // Three spans: the fourth span's box is hidden and not read.
  EXPECT_EQ(e.cotas, (std::array<double, 6>{1.25, 4, 5.5, 6, 0, 0.8}));
  // Past four spans the frame goes on: its right cantilever's box is
  // hidden and not read, whatever it holds (a figure no double holds).
  f["cmbTrPort"].FijaListIndex(0);
  f("txtCotHz", 5).FijaText("1e400");
  EXPECT_EQ(LeeEntradaPortico(f, TipoVigaReg::Rehabilitacion, 2500).cotas,
            (std::array<double, 6>{1.25, 4, 5.5, 6, 7, 0}));
  f["cmbTrPort"].FijaListIndex(1);
  f("txtCotHz", 5).FijaText("0,8");
  EXPECT_EQ(e.q, 2);
  EXPECT_EQ(e.P_vuelo_izq, 1.5);
  EXPECT_EQ(e.P_vuelo_der, 2.5);
  EXPECT_EQ(e.planta, 2);
  EXPECT_EQ(e.vano, 2);
  EXPECT_EQ(e.ancho_viga, 30);
  EXPECT_EQ(e.canto_viga, 40);
  EXPECT_EQ(e.pilares, (std::array<double, 8>{20, 21, 22, 23, 24, 25, 26, 27}));
  EXPECT_TRUE(e.pilar_sup_izq);
  EXPECT_FALSE(e.pilar_sup_der);
  EXPECT_EQ(e.tipo, TipoVigaReg::Rehabilitacion);
  EXPECT_EQ(e.Nplan, 3);
  EXPECT_EQ(e.Nsot, 1);
  EXPECT_EQ(e.alturas[2], 2.8f);
  EXPECT_DOUBLE_EQ(e.E, 3e6);
  // No option ticked: the first span.
  f("optViga", 7).FijaValue(0);
  EXPECT_EQ(LeeEntradaPortico(f, TipoVigaReg::Hormigon, 2500).vano, 1);
  // SI: loads typed in kN over the factor 10 of LbQSI.
  SistemaUnidades = 0;
  f("TxtQ", 1).FijaText("20");
  EXPECT_DOUBLE_EQ(LeeEntradaPortico(f, TipoVigaReg::Hormigon, 2500).q, 2);
}

TEST_F(PorticoVentanaTest, ModulusByHost) {
  struct Caso {
    TipoVigaReg tipo;
    float fck;
    int clase;
    double E;
  };
  // Concrete: 6000*sqrt(fck in N/mm2) kg/cm2 * 10 -> t/m2; HA-25: 30000
  // kg/cm2 = 3e6 t/m2; HA-30: 6000*5.4772*100 = 3.2863e6. Timber: E0,mean
  // of C14 7 kN/mm2 and C24 11 kN/mm2, * 1e5 -> t/m2.
  const Caso casos[] = {
      {TipoVigaReg::Hormigon, 2500, 0, 3e6},
      {TipoVigaReg::Rehabilitacion, 3000, 0, 3286335.345},
      {TipoVigaReg::Hormigon, 0, 0, 0},
      {TipoVigaReg::Rehabilitacion, -100, 0, 0},
      {TipoVigaReg::Madera, 2500, 1, 7e5},
      {TipoVigaReg::Madera, 0, 6, 1.1e6},
      {TipoVigaReg::Madera, 0, 0, 0},
      {TipoVigaReg::Madera, 0, 25, 0},
  };
  for (const Caso& k : casos)
    EXPECT_NEAR(ModuloPortico(k.tipo, k.fck, k.clase), k.E, 1e-3)
        << static_cast<int>(k.tipo) << " " << k.fck << " " << k.clase;
}

TEST_F(PorticoVentanaTest, SolvesWithoutWritingThenWritesBoxesThatReadBack) {
  Formulario f("frmVigRegHorm");
  PorticoCreaHuesped(f, TipoVigaReg::Hormigon);
  const ResultadoPortico r = PorticoVentana(f, TipoVigaReg::Hormigon, 2500);
  ASSERT_EQ(r.error, 0);
  EXPECT_TRUE(rec->registros().empty());
  EXPECT_EQ(Cajas(f), std::vector<std::string>(7, "x"));
  // Frame (b) by hand: -3.76, 5.24, -3.76, -6, 6, -0.0014, 0.0014 (see the
  // frame's own tests for the slope-deflection arithmetic).
  // The results are unrounded (the single-precision model's own figures):
  // the hand figures to the 0.01 and the 1e-6 they are worked to.
  EXPECT_NEAR(r.MomIzq, -3.76, 0.005);
  EXPECT_NEAR(r.MomVano, 5.24, 0.005);
  EXPECT_NEAR(r.GiroIzq, -0.0014, 5e-7);
  for (const char* sep : {",", "."}) {
    SCOPED_TRACE(sep);
    SepDecimal = sep;
    EscribeResultadoPortico(f, r);
    const std::vector<std::string> t = Cajas(f);
    // Two decimals for moments and shears, six for rotations, no exponent.
    EXPECT_EQ(t[0], std::string("-3") + sep + "76");
    EXPECT_EQ(t[3], std::string("-6") + sep + "00");
    EXPECT_EQ(t[5], std::string("-0") + sep + "001400");
    const float valores[] = {r.MomIzq, r.MomVano, r.MomDer, r.CorIzq,
                             r.CorDer, r.GiroIzq, r.GiroDer};
    for (int i = 0; i < 7; ++i)
      for (const char* sep_lectura : {",", "."}) {
        SepDecimal = sep_lectura;  // LeeNumero takes either separator whatever the locale
        // The box rounds the result to its last digit shown.
        EXPECT_NEAR(LeeNumero(std::string_view(t[i])), valores[i], i < 5 ? 0.005 : 5e-7) << t[i];
      }
  }
  // An SI work: -3.76 m*t = -37.6 m*kN, -6 t = -60 kN; rotations have no
  // unit. A tiny rotation keeps its decimals: 7.5e-5 rad reads 0,000075.
  SepDecimal = ",";
  EXPECT_EQ(TextoEsfuerzoPortico(-3.76, 0), "-37,60");
  EXPECT_EQ(TextoEsfuerzoPortico(-6, 0), "-60,00");
  EXPECT_EQ(TextoGiroPortico(7.5e-5), "0,000075");
  EXPECT_EQ(TextoGiroPortico(-0.00093), "-0,000930");
}

TEST_F(PorticoVentanaTest, TimberHostTakesTheWorksClassAndNoColumnFlags) {
  // Frame (c): C24, beam 20 x 40, two spans, two storeys, first span: the
  // continuous beam on rigid supports, -wL^2/8 = -9 over the middle support.
  Formulario f("frmVigRegMad");
  PorticoCreaHuesped(f, TipoVigaReg::Madera);
  Nplan = 2;
  Alturas[1] = 3;
  f["CmbPlanta"].FijaLista({"Cubierta", "Planta 1", "Planta baja"});
  f["CmbPlanta"].FijaListIndex(0);
  f["cmbTrPort"].FijaListIndex(2);
  f("TextDviga", 0).FijaText("20");
  TiClResis = 6;
  const ResultadoPortico r = PorticoVentana(f, TipoVigaReg::Madera, 0);
  ASSERT_EQ(r.error, 0) << r.mensaje;
  EXPECT_NEAR(r.MomDer, -9.0, 0.005);
  EXPECT_NEAR(r.GiroIzq, -0.00767, 5e-7);
}

TEST_F(PorticoVentanaTest, AFailureShowsOneCriticalBoxAndWritesNothing) {
  struct Caso {
    const char* nombre;
    TipoVigaReg tipo;
    float fck;
    void (*cambia)(Formulario&);
    const char* texto;
    const char* titulo;
  };
  const Caso casos[] = {
      {"span 0", TipoVigaReg::Hormigon, 2500,
       [](Formulario& f) { f("txtCotHz", 1).FijaText("0"); }, "M868\rM1744 1: 0", "Portico"},
      {"width not a number", TipoVigaReg::Hormigon, 2500,
       [](Formulario& f) { f("TextDviga", 0).FijaText("abc"); }, "M868\rM1746: 0 x 40", "Portico"},
      {"concrete fck 0", TipoVigaReg::Rehabilitacion, 0, [](Formulario&) {}, "M868\rM1756",
       "Portico"},
      {"work's timber class outside the list", TipoVigaReg::Madera, 0,
       [](Formulario&) { TiClResis = 0; }, "M868\rM1756", "Portico"},
      {"number beyond range", TipoVigaReg::Hormigon, 2500,
       [](Formulario& f) { f("txtPil", 0).FijaText("1e999"); }, "M868", "Portico"},
      {"columns without stiffness", TipoVigaReg::Hormigon, 2500,
       [](Formulario& f) {
         for (int i = 0; i <= 7; ++i) f("txtPil", i).FijaText("0,001");
       },
       "M867", ""},
      {"ground floor chosen", TipoVigaReg::Hormigon, 2500,
       [](Formulario& f) { f["CmbPlanta"].FijaListIndex(1); }, "M1741", "Portico"},
      {"no level chosen", TipoVigaReg::Hormigon, 2500,
       [](Formulario& f) { f["CmbPlanta"].FijaListIndex(-1); }, "M1757", "Portico"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    rec->Limpia();
    Formulario f("frmVigRegHorm");
    PorticoCreaHuesped(f, k.tipo);
    k.cambia(f);
    const ResultadoPortico r = PorticoVentana(f, k.tipo, k.fck);
    EXPECT_EQ(r.error, -1);
    ASSERT_EQ(rec->registros().size(), 1u);
    const Interaccion_Registro& box = rec->registros()[0];
    EXPECT_EQ(box.tipo, Tipo::MsgBox);
    EXPECT_EQ(box.icono, Icono::Critico);
    EXPECT_EQ(box.texto, k.texto);
    EXPECT_EQ(box.titulo, k.titulo);
    EscribeResultadoPortico(f, r);
    EXPECT_EQ(Cajas(f), std::vector<std::string>(7, "x"));
  }
}

TEST_F(PorticoVentanaTest, HostsRefuseTheFoundationLevelBeforeAsking) {
  // Two floors and a basement: levels 0..3, the basement (3) is the frame's
  // foundation.
  Formulario f("frmVigRegHorm");
  PorticoCreaHuesped(f, TipoVigaReg::Hormigon);
  Nplan = 2;
  Nsot = 1;
  f["CmbPlanta"].FijaLista({"Cubierta", "Planta 1", "Planta baja", "Sótano -1"});
  const char* esperado[] = {"", "", "", "M1741"};
  for (int k = 0; k <= 3; ++k) {
    f["CmbPlanta"].FijaListIndex(k);
    EXPECT_EQ(RechazoPlantaPortico(f), esperado[k]) << k;
  }
  f["CmbPlanta"].FijaListIndex(-1);
  EXPECT_EQ(RechazoPlantaPortico(f), "M1757");
  EXPECT_TRUE(rec->registros().empty());
}

TEST_F(PorticoVentanaTest, AnUnexpectedErrorGoesToTheErrorWindowAndStopsTheCaller) {
  // A timber host without its class list: the error window names "Portico";
  // "Retry" returns with the flag already at -1.
  Formulario f("frmVigRegMad");
  PorticoCreaHuesped(f, TipoVigaReg::Hormigon);
  const ResultadoPortico r = PorticoVentana(f, TipoVigaReg::Madera, 0);
  EXPECT_EQ(r.error, -1);
  ASSERT_EQ(rec->Cuenta(Tipo::Error), 1);
  EXPECT_EQ(rec->registros()[0].texto, "Portico");
  EXPECT_EQ(rec->Cuenta(Tipo::MsgBox), 0);
}

// Each level at its own floor load and factor: a roof of 0.30 / 0.15 /
// 0.10 / 0.05 t/m2 (snow as the variable partition entry) over a floor of
// 0.40 / 0.15 / 0.50 / 0.10; gamma 1.35 / 1.5.
//   Partitions variable (the timber split): roof 1.35 x 0.45 + 1.5 x 0.15 =
//   0.8325, floor 1.35 x 0.55 + 1.5 x 0.60 = 1.6425: the floor's beams take
//   1.6425 / 0.8325 = 1.972973 times the roof's q (6.90 t/m for 3.60 at
//   gamma 1.4283 against 1.3875: 6.9 x 1.4283 / (3.6 x 1.3875) = 1.97299).
//   Partitions permanent but on the roof (the concrete split): floor 1.35 x
//   0.65 + 1.5 x 0.5 = 1.6275: 1.954955.
//   The floor chosen: the roof's beams at 0.8325 / 1.6425 = 0.506849.
TEST_F(PorticoVentanaTest, EachLevelCarriesItsOwnFloorLoad) {
  Nplan = 2;
  Nsot = 0;
  PproP[0] = 0.30f, ConcP[0] = 0.15f, SobrP[0] = 0.10f, StabP[0] = 0.05f;
  PproP[1] = 0.40f, ConcP[1] = 0.15f, SobrP[1] = 0.50f, StabP[1] = 0.10f;
  EntradaPortico e;
  e.Nplan = 2;
  e.planta = 0;
  FactoresNivelPortico(e, 1.35, 1.5, true);
  ASSERT_EQ(e.factor_viga.size(), 2u);
  for (double k : e.factor_viga[0]) EXPECT_DOUBLE_EQ(k, 1.0);
  for (double k : e.factor_viga[1]) EXPECT_NEAR(k, 1.972973, 1e-5);
  FactoresNivelPortico(e, 1.35, 1.5, false);
  EXPECT_NEAR(e.factor_viga[1][3], 1.954955, 1e-5);
  e.planta = 1;
  FactoresNivelPortico(e, 1.35, 1.5, true);
  EXPECT_NEAR(e.factor_viga[0][1], 0.506849, 1e-5);
  EXPECT_DOUBLE_EQ(e.factor_viga[1][1], 1.0);
}

}  // namespace
}  // namespace zv
