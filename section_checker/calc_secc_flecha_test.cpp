#include "section_checker/calc_secc_flecha.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/ehe_servicio.h"
#include "core/globales.h"
#include "core/numeros.h"
#include "section_checker/frm_secc_flecha_controles.h"
#include "section_checker/listado_secc_flecha.h"
#include "tests/support/mensajes_marcados.h"

namespace zv {
namespace {

// The window's design values in technical units, HA-25 and B-500-S chosen
// in the window, EHE-08.
EntradaSeccFlecha FlechaBase() {
  EntradaSeccFlecha e;
  e.indice_horm = 4;
  e.indice_acero = 2;
  e.ehe = 2008;
  return e;
}

ResultadoSeccFlecha Calcula(const EntradaSeccFlecha& e) {
  ResultadoSeccFlecha r = CalcSeccFlecha(e);
  EXPECT_TRUE(r.calculado) << r.rechazo.msg;
  return r;
}

// The window model with its defaults as an SI work shows them (loads ten
// times the technical design values), the general materials HA-25 and
// B-500-S.
class SeccFlechaVentana : public ::testing::Test {
 protected:
  void SetUp() override {
    sep_ = SepDecimal;
    SepDecimal = ",";
    DeclaraControlesFlecha(f_);
    DeclaraPanelListadoFlecha(f_);
    for (const char* c : {"cmbPart", "CmbCatUso", "CmbRecub", "CmbHorm", "CmbAcero", "CmTramos"})
      f_[c].FijaListIndex(0);
    FijaDefectosFlecha(f_);
    for (int i = 0; i <= 8; ++i)
      f_("TxtQ", i).FijaText(FormatoLibre(10 * LeeNumero(std::string_view(f_("TxtQ", i).Text()))));
  }
  void TearDown() override { SepDecimal = sep_; }
  EntradaSeccFlecha Lee(int sistema = 0) {
    return LeeEntradaSeccFlecha(f_, /*HA-25*/ 3, /*B-500-S*/ 1, 2008, sistema, 0, 0);
  }
  Formulario f_{"frmSeccFlecha"};
  std::string sep_;
};

// The window's defaults worked by hand (SI: L 5.50, q 21 kN/m, end moments
// 40 m*kN, 30 x 40, cover 30, stirrups o8, top 2o12 + 2o12 over each
// support, bottom 2o12, HA-25, B-500-S, EHE-08, "Tabiques", "A"):
//  E = 850000 (25 + 8)^(1/3) = 2 726 404 t/m2 (the factors 0 count as 1);
//  Recub = 0.030 + 0.008 + 0.012/2 = 0.044, d = 0.356;
//  M0 = 2.1 * 5.5^2 / 8 = 7.9406, Ma = 7.9406 - (4 + 4)/2 = 3.9406;
//  Ib = 0.3 * 0.4^3 / 12 = 0.0016 m4; the cracking strength of the
//  deflection (EHE-08 art. 50.2.2.2 with art. 39.1), h 400 mm: fct,m,fl =
//  (1.6 - 0.4) * 0.30 * 25^(2/3) = 1.2 * 2.564964 = 3.077957 N/mm2,
//  Mcr = 2 * 307.7957 * 0.0016 / 0.4 = 2.462365 m*t; the cracked section with
//  the deflection's own modulus and the bars' Es 2e7 t/m2, n = 2e7 /
//  2726404 = 7.33567 (EHE art. 39.6, 38.4): x = 0.056371, Icr = b x^3/3 +
//  n As1 (d - x)^2 + n As2 (x - r)^2 = 16 713 cm4;
//  (Mcr/Ma)^3 = (2.462365/3.9406)^3 = 0.243984,
//  Iec = 0.243984 * 160000 + 0.756016 * 16713 = 39038 + 12635 = 51 674 cm4;
//  supports (As1 4o12, As2 2o12, M 4): x = 0.076349, Icr 30 577 cm4,
//  (2.462365/4)^3 = 0.233280, Ie1 = Ie2 = 0.23328 * 160000 + 0.76672 *
//  30577 = 60 769 cm4; Ie = 0.5 * 51674 + 0.25 * (60769 + 60769) = 56 221 cm4;
//  E Ie = 1532.82 t m2; the simple span 5 * 2.1 * 5.5^4 / (384 E Ie) =
//  1.6324 cm; the typed continuity moments relieve the permanent shares
//  whole, fG = 1.6324 - 8 * 5.5^2 / (16 E Ie) = 0.6456 cm, and the use
//  share by half (the use load on alternate spans), fQ = 1.6324 - 4 *
//  5.5^2 / (16 E Ie) = 1.1390 cm; f = (5.4 fG + 2 fQ)/7.4 = 0.7790 cm;
//  rho' = 2.262e-4 / (0.3 * 0.356) = 0.002118, lambda0 = 1/(1 + 50 rho') = 0.9042;
//  active, the live load at its characteristic value: its quasi-permanent
//  0.3*2 creeps, the rest (1 - 0.3)*2 = 1.4 acts at once:
//  [fG (0.9042*1.13*3.4 + (1 + 0.9042*1.13) + (1 + 0.9042)) +
//   fQ ((1 + 0.9042*0.8)*0.6 + 1.4)]/7.4 = (0.6368 * 7.39989 + 1.1234 *
//  2.43404)/7.4 = (0.6456 * 7.40014 + 1.1390 * 2.43404)/7.4 = 1.0203 cm
//  -> 550/1.0203 = 539.1;
//  long-term = (1 + 2*0.9042) (5.4 fG + 0.5*2 fQ)/7.4 = 1.7554 cm -> 1/ 313;
//  quasi-permanent (1 + 1.8085) (5.4 fG + 0.6 fQ)/7.4 = 1.5825 (Text2, the
//  appearance line's figure), comfort the larger of (5.4 fG + 0.5*2 fQ)/7.4
//  = 0.6250 (Text1, the comfort line's) and the live load alone 2 fQ/7.4;
//  EHE-08, K 1.5, s 5, rho0 0.005 > rho: L/d = 1.5 [11 + 7.5 * 2.3607 +
//  16 * 1.3607^1.5] = 81.16 -> 550/81.16 = 6.78 cm.
TEST_F(SeccFlechaVentana, CasoPorDefectoAMano) {
  const EntradaSeccFlecha e = Lee();
  EXPECT_DOUBLE_EQ(e.mom_izq, 4.0);  // 40 m*kN typed
  EXPECT_NEAR(e.q[1], 2.1, 1e-12);
  const ResultadoSeccFlecha r = Calcula(e);
  EXPECT_NEAR(r.E, 2726404, 1);
  EXPECT_NEAR(r.recub, 0.044, 1e-12);
  EXPECT_NEAR(r.d, 0.356, 1e-12);
  EXPECT_NEAR(r.M0, 7.9406, 1e-4);
  EXPECT_NEAR(r.Ma, 3.9406, 1e-4);
  EXPECT_NEAR(r.Mcr, 2.462365, 1e-6);
  EXPECT_NEAR(r.Iec * 1e8, 51674, 1);
  EXPECT_NEAR(r.Ie1 * 1e8, 60769, 1);
  EXPECT_NEAR(r.Ie2 * 1e8, 60769, 1);
  EXPECT_NEAR(r.f_inst_perm * 100, 0.6456, 5e-4);
  EXPECT_NEAR(r.f_inst_uso * 100, 1.1390, 5e-4);
  EXPECT_NEAR(r.f_inst * 100, 0.7790, 5e-4);
  EXPECT_NEAR(r.lambda0, 0.9042, 1e-4);
  EXPECT_NEAR(r.f_act * 100, 1.0203, 2e-4);
  EXPECT_NEAR(r.f_inf * 100, 1.7554, 5e-4);
  EXPECT_NEAR(r.f_cp * 100, 1.5825, 5e-4);
  EXPECT_NEAR(r.f_frec * 100, 0.6250, 5e-4);
  EXPECT_NEAR(r.esbeltez_lim, 81.16, 5e-3);
  EXPECT_DOUBLE_EQ(r.lim_activa, 5.5 / 400);

  EscribeResultadoSeccFlecha(f_, r);
  EXPECT_EQ(f_["TxtRes1"].Text(), "1/ 539");
  EXPECT_EQ(f_["TxtRes2"].Text(), "1/ 313");
  EXPECT_EQ(f_["TxtRes3"].Text(), "6,78");
  EXPECT_EQ(f_["txtIb"].Text(), "160000");
  EXPECT_EQ(f_["txtIf"].Text(), "16713");
  EXPECT_EQ(f_["TxtIe"].Text(), "56221");
  EXPECT_EQ(f_["Text1"].Text(), "0,63");
  EXPECT_EQ(f_["Text2"].Text(), "1,58");
  EXPECT_EQ(f_["Text3"].Text(), "1,76");
  EXPECT_EQ(f_["Text4"].Text(), "1,02");

  // The technical system reads the same loads typed ten times smaller.
  for (int i = 0; i <= 8; ++i)
    f_("TxtQ", i).FijaText(FormatoLibre(LeeNumero(std::string_view(f_("TxtQ", i).Text())) / 10));
  const ResultadoSeccFlecha t = Calcula(Lee(1));
  EXPECT_NEAR(t.f_act, r.f_act, 1e-12);
}

// Each box shows the figure its line compares. EHE-98, span 6.00, "Tab.
// frágil", two stretches (a1 2.00) of q1 25 and q2 18 kN/m with P1 28 kN
// at their joint, the window's other defaults: "Flecha diferida" showed
// lambda0 f_inst (time factor 1), well under 6/300 = 2.00, beside the
// appearance line's "No cumple", and "Flecha instantánea" the whole load's
// instantaneous deflection against the comfort line's smaller figure. The
// boxes now read the appearance (1 + 2 lambda0) f(psi2) and the comfort
// figures the lines compare, the appearance above 2.00 with its warning.
TEST_F(SeccFlechaVentana, CadaCajaMuestraLoQueComparaSuLinea) {
  f_("TxCota", 1).FijaText("6.00");
  f_["CmTramos"].FijaListIndex(1);
  f_("TxtQ", 1).FijaText("25");
  f_("TxtQ", 0).FijaText("28");
  f_("TxtQ", 2).FijaText("18");
  f_["cmbPart"].FijaListIndex(1);
  const ResultadoSeccFlecha r =
      Calcula(LeeEntradaSeccFlecha(f_, /*HA-25*/ 3, /*B-500-S*/ 1, 1998, 0, 0, 0));
  EscribeResultadoSeccFlecha(f_, r);
  EXPECT_EQ(f_["Text2"].Text(), FormatoDec2(100 * r.f_cp));
  EXPECT_EQ(f_["Text1"].Text(), FormatoDec2(100 * r.f_frec));
  EXPECT_GT(r.f_cp, 6.0 / 300);
  EXPECT_GT(r.f_inst, r.f_frec);
  EXPECT_TRUE(r.fallos.apariencia);
  EXPECT_FALSE(r.cumple_cte);
  // The appearance and comfort lines of the listing print the boxes' figures.
  prueba::MensajesMarcados mensajes;
  const std::vector<listado::Linea> l = LineasListadoSeccFlecha(r, "V", "Tab. frágil", 0);
  for (const auto& [msg, caja] : {std::pair{1131, "Text2"}, std::pair{1130, "Text1"}}) {
    const auto linea = std::find_if(l.begin(), l.end(),
                                    [&](const listado::Linea& x) { return x.texto == Msg(msg); });
    ASSERT_NE(linea, l.end());
    EXPECT_EQ(linea->texto2.substr(0, f_[caja].Text().size()), f_[caja].Text()) << caja;
  }
}

// The negative sizes are refused first, naming the box by its caption; a
// cantilever's length at an end that continues is no input; a stored
// element with choices outside their lists is refused too.
TEST_F(SeccFlechaVentana, NegativosYOpcionesFueraDeLista) {
  prueba::MensajesMarcados m("M");
  EXPECT_FALSE(NegativosSeccFlecha(f_).has_value());
  f_("TxCota", 0).FijaText("-0.5");  // the left cantilever, hidden: the end continues
  EXPECT_FALSE(NegativosSeccFlecha(f_).has_value());
  // The right cantilever's depth: no input, hidden or shown with its
  // cantilever (the span's section is taken there); its length, shown
  // with it, is read.
  f_("txtPil", 6).FijaText("-1");
  f_("TxCota", 4).FijaText("-1.10");
  EXPECT_FALSE(NegativosSeccFlecha(f_).has_value());
  f_["ChVigDer"].FijaValue(2);
  auto r = NegativosSeccFlecha(f_);
  ASSERT_TRUE(r.has_value());
  // One box, by its caption, as the beam windows refuse it.
  EXPECT_EQ(r->texto, "M1870Voladizo derecho (m)\rM1995");
  EXPECT_EQ(r->titulo, "M9");
  f_["ChVigIzq"].FijaValue(2);  // the left cantilever, shown, first in order
  r = NegativosSeccFlecha(f_);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->texto, "M1870Voladizo izquierdo (m)\rM1995");
  f_["ChVigIzq"].FijaValue(1);
  f_["ChVigDer"].FijaValue(1);

  f_("TxCota", 0).FijaText("1.10");
  f_("txtPil", 6).FijaText("30");
  f_("TxCota", 4).FijaText("1.10");
  f_["CmTramos"].FijaListIndex(-1);
  EXPECT_EQ(CalcSeccFlecha(Lee()).rechazo.msg, 1761);
  f_["CmTramos"].FijaListIndex(0);
  f_["ChVigDer"].FijaValue(2);
  f_("TxCota", 4).FijaText("0");
  EXPECT_EQ(CalcSeccFlecha(Lee()).rechazo.msg, 1685);
}

TEST(SeccFlechaModelo, TramosDeCarga) {
  // One stretch, q 2 t/m on 5 m: M0 = 2 * 25 / 8 = 6.25, q_eq = 8 M0 / 25 = 2.
  EntradaSeccFlecha e = FlechaBase();
  e.luz = 5;
  e.q[1] = 2;
  ResultadoSeccFlecha r = Calcula(e);
  EXPECT_DOUBLE_EQ(r.M0, 6.25);
  EXPECT_DOUBLE_EQ(r.q_eq, 2.0);

  // Two stretches of 2 t/m, P1 0: the largest station moment, at most
  // q (step/2)^2 / 2 = 2 * 0.01^2 / 2 = 1e-4 below 6.25 (steps 3/150 m).
  e.indice_tramos = 1;
  e.q[0] = 0;
  e.q[2] = 2;
  e.a2 = 1;  // typed, not used: stretch 2 runs to the right support
  r = Calcula(e);
  EXPECT_LE(r.M0, 6.25 + 1e-12);
  EXPECT_NEAR(r.M0, 6.25, 1e-4);
  e.a2 = 3;
  EXPECT_DOUBLE_EQ(Calcula(e).M0, r.M0);

  // Three stretches with a1 + a2 = L: stretch 3 is empty, q3 does not act.
  e.indice_tramos = 2;
  e.a1 = 2;
  e.a2 = 3;
  e.q[3] = 1;
  const double M0 = Calcula(e).M0;
  e.q[3] = 100;
  EXPECT_DOUBLE_EQ(Calcula(e).M0, M0);
  EXPECT_NEAR(M0, 6.25, 1e-3);
}

TEST(SeccFlechaModelo, ExtremosYMomentos) {
  // A cantilever on the left: the root moment 2.1 * 1.1^2 / 2 + 4 * 1.1 =
  // 5.6705 m*t replaces the typed 99; the right end in state 0 keeps its
  // typed 3 and has no cantilever.
  EntradaSeccFlecha e = FlechaBase();
  e.estado_izq = 2;
  e.estado_der = 0;
  e.mom_izq = 99;
  e.mom_der = 3;
  const ResultadoSeccFlecha r = Calcula(e);
  EXPECT_NEAR(r.mom_apoyo_izq, 5.6705, 1e-9);
  EXPECT_DOUBLE_EQ(r.mom_apoyo_der, 3.0);
  EXPECT_DOUBLE_EQ(r.vuelo_der, 0.0);
  EXPECT_EQ(r.tipo_tramo, 1);
  // Results belong to the run: no block for an end that is no cantilever.
  EXPECT_TRUE(r.vuelo_izq_res.has_value());
  EXPECT_FALSE(r.vuelo_der_res.has_value());
}

TEST(SeccFlechaModelo, RecubrimientoMecanico) {
  // Cover 30 mm, end stirrups o8 (the middle ones o12 do not count), the
  // largest ticked extra top bar o16 (an unticked o25 does not count):
  // 0.030 + 0.008 + 0.016/2 = 0.046 m.
  EntradaSeccFlecha e = FlechaBase();
  e.cercos[1] = {1, 12};
  e.marcada[2] = true;
  e.barras[2] = {2, 16};
  e.barras[5] = {2, 25};
  EXPECT_NEAR(Calcula(e).recub, 0.046, 1e-12);
}

TEST(SeccFlechaModelo, EsbeltezLimite) {
  // EHE-98, B-500-S, simply supported, rho 0.008: 14 + 0.004/0.008 * 6 = 17.
  EXPECT_DOUBLE_EQ(EsbeltezTabla(1, 0.008, 50000), 17.0);
  // EHE-08, fck 25 (s 5, rho0 0.005), simply supported, rho 0.01:
  // 11 + 1.5 * 5 * 0.5 = 14.75.
  bool sep = false;
  // The formula is written for B 500 S, held as 50000 t/m2: factor 50000/50000 = 1.
  EXPECT_DOUBLE_EQ(EsbeltezFormula(1.0, 0.01, 0.0, 2500, 50000, sep), 14.75);

  // Through the check, 4o16 below on 30 x 40, d to their centroid 0.40 -
  // (0.030 + 0.008 + 0.008) = 0.354: rho = 8.0425e-4 / (0.3 * 0.354) =
  // 0.0075730.
  EntradaSeccFlecha e = FlechaBase();
  e.estado_izq = e.estado_der = 0;
  e.barras[7] = {4, 16};
  ResultadoSeccFlecha r = Calcula(e);
  EXPECT_NEAR(r.d, 0.354, 1e-12);
  EXPECT_NEAR(r.rho, 0.0075730, 1e-6);
  // EHE-08, rho > rho0: 11 + 7.5 * 0.005 / 0.0075730 = 15.952.
  EXPECT_NEAR(r.esbeltez_lim, 15.952, 1e-3);
  // EHE-98, type 1, B-500-S: 14 + (0.012 - 0.0075730)/0.008 * 6 = 17.320.
  e.ehe = 1998;
  EXPECT_NEAR(Calcula(e).esbeltez_lim, 17.320, 1e-3);
  // B-400-S row: 18 + 0.0044270/0.008 * 7 = 21.874.
  e.indice_acero = 1;
  EXPECT_NEAR(Calcula(e).esbeltez_lim, 21.874, 1e-3);

  // EHE-08 cantilever, K 0.4, ratios over b d: top 2o12 + 2o12, rho =
  // 4.524e-4 / 0.1068 = 0.0042359 <= rho0: 0.4 [11 + 7.5 * 1.18039 +
  // 16 * 0.18039^1.5] = 0.4 [11 + 8.8529 + 1.2259] = 8.4315.
  e = FlechaBase();
  e.estado_izq = 2;
  r = Calcula(e);
  ASSERT_TRUE(r.vuelo_izq_res.has_value());
  EXPECT_NEAR(r.vuelo_izq_res->esbeltez_lim, 8.4315, 1e-3);
  // Heavier top 4o20 over bottom 2o12; the o20 raises Recub to 0.048, d
  // 0.352, b d 0.1056: rho = 0.0119000, rho' = 0.0021420;
  // 0.4 [11 + 7.5 * 0.005/(0.0119000 - 0.0021420) + (5/12) sqrt(0.002142/0.0119)]
  // = 0.4 [11 + 3.8430 + 0.1768] = 6.0079.
  e.barras[1] = {4, 20};
  e.barras[0] = {0, 12};
  e.barras[9] = {2, 12};
  r = Calcula(e);
  EXPECT_NEAR(r.vuelo_izq_res->esbeltez_lim, 6.0079, 1e-3);
  // Compression steel not below the tension steel is left out:
  // 0.4 [11 + 7.5 * 0.005/0.0119000] = 5.6605.
  e.barras[7] = {6, 20};
  EXPECT_NEAR(Calcula(e).vuelo_izq_res->esbeltez_lim, 5.6605, 1e-3);

  // rho' is that of the span's continuous bottom bars, not the cantilever's
  // own: HA-30, 30 x 50, top 2o16 + 2o20 + 2o16 (Recub 0.030 + 0.008 +
  // 0.010, d 0.452, b d 0.1356), span bottom 4o20, cantilever bottom 2o12.
  // rho = 14.3257 cm2/1356 = 0.0105647, s = sqrt(30) = 5.4772, rho0 =
  // 0.0054772, rho' = 12.5664/1356 = 0.0092672, 1.5 s rho0 = 0.045:
  // 0.4 [11 + 0.045/0.0012975 + (5.4772/12) sqrt(0.87719)]
  // = 0.4 [11 + 34.682 + 0.4275] = 18.444. From the 2o12 (rho' 0.0016681)
  // it would be 0.4 [11 + 5.0581 + 0.1814] = 6.496.
  e = FlechaBase();
  e.indice_horm = 5;
  e.h = 50;
  e.estado_izq = 2;
  e.barras[0] = {2, 16};
  e.barras[1] = {2, 20};
  e.barras[2] = {2, 16};
  e.marcada[2] = true;
  e.barras[7] = {4, 20};
  e.barras[9] = {2, 12};
  r = Calcula(e);
  EXPECT_NEAR(r.d, 0.452, 1e-12);
  ASSERT_TRUE(r.vuelo_izq_res.has_value());
  EXPECT_NEAR(r.vuelo_izq_res->esbeltez_lim, 18.444, 5e-3);

  // A thin cantilever whose span bars lie below the limit block's neutral
  // axis at the root lends them no compression: h 0.10, top 2o12 + 2o12
  // (Recub 0.030 + 0.008 + 0.006 = 0.044, d 0.056, b d 0.0168), span
  // bottom 2o12 at d' = 0.044; fyd 50000/1.15 = 43478.26, x = d/(43478.26/
  // 0.0035/2e7 + 1) = 0.056/1.621118 = 0.034544 < d'. rho = 4.5239e-4/
  // 0.0168 = 0.026928: 0.4 [11 + 7.5 x 0.005/0.026928] = 4.9570, where
  // reading rho' = 0.013464 would give 0.4 [11 + 2.7852 + 0.2946] = 5.632.
  e = FlechaBase();
  e.h = 10;
  e.estado_izq = 2;
  r = Calcula(e);
  EXPECT_NEAR(r.d, 0.056, 1e-12);
  ASSERT_TRUE(r.vuelo_izq_res.has_value());
  EXPECT_NEAR(r.vuelo_izq_res->esbeltez_lim, 4.9570, 1e-3);
}

TEST(SeccFlechaCalculo, HistoriaDeCarga) {
  // Ends without moment, so that every share deflects alike (a typed
  // continuity moment relieves the use share by half only).
  const auto base = [] {
    EntradaSeccFlecha x = FlechaBase();
    x.mom_izq = x.mom_der = 0;
    return x;
  };
  EntradaSeccFlecha e = base();
  ResultadoSeccFlecha r = Calcula(e);
  // Days 0, 60, 90, 180: t 0, 2, 3, 6 months.
  EXPECT_EQ(r.xi, (std::array<double, 4>{0.0, 0.87, 1.0, 1.2}));
  // Five years on, EHE's 2.0 stays.
  e.dia[3] = 2100;
  EXPECT_DOUBLE_EQ(Calcula(e).xi[3], 2.0);

  // The default history as a function of lambda0 (l): active =
  // [1.13 l 3.4 + (1 + 1.13 l) + (1 + l) + (1 + 0.8 l) 0.3*2 + (1 - 0.3)*2] / 7.4 f,
  // the live load at its characteristic value (the frequent surplus (0.5 - 0.3)*2 = 0.4 was too
  // little), which for l = 0.9 is 1.325 f; long-term (1 + 2l) 6.4/7.4 f = 2.422 f,
  // quasi-permanent (1 + 2l) 6.0/7.4 f = 2.270 f, comfort max(6.4, 2)/7.4 f = 0.865 f.
  const double l = r.lambda0, f = r.f_inst;
  EXPECT_NEAR(r.f_act / f, (1.13 * l * 3.4 + 1 + 1.13 * l + 1 + l + (1 + 0.8 * l) * 0.6 + 1.4) / 7.4,
              1e-12);
  EXPECT_NEAR(r.f_inf / f, (1 + 2 * l) * 6.4 / 7.4, 1e-12);
  EXPECT_NEAR(r.f_cp / f, (1 + 2 * l) * 6.0 / 7.4, 1e-12);
  EXPECT_NEAR(r.f_frec / f, 6.4 / 7.4, 1e-12);
  EXPECT_NEAR((1.13 * 0.9 * 3.4 + 1 + 1.13 * 0.9 + 1.9 + 1.72 * 0.6 + 1.4) / 7.4, 1.325, 5e-4);

  // Permanent loads on day 30, before the partitions of day 60: xi 0.7, and
  // their instantaneous part is gone: active drops by f/7.4 (1 + l - 1.3 l).
  e = base();
  e.dia[2] = 30;
  const ResultadoSeccFlecha p = Calcula(e);
  EXPECT_NEAR(r.f_act - p.f_act, f / 7.4 * (1 - 0.3 * l), 1e-12);

  // Use category "G": psi 0, only the permanent share 5.4/7.4 lasts; the live load still reaches
  // the active deflection whole, at once ((1 - 0) 2), and the comfort one takes the larger of
  // 5.4/7.4 and 2/7.4.
  e = base();
  e.indice_cat = 6;
  const ResultadoSeccFlecha g = Calcula(e);
  EXPECT_NEAR(g.f_frec, f * 5.4 / 7.4, 1e-12);
  EXPECT_NEAR(g.f_cp, (1 + 2 * l) * f * 5.4 / 7.4, 1e-12);
  EXPECT_NEAR(g.f_act, f / 7.4 * (1.13 * l * 3.4 + 1 + 1.13 * l + 1 + l + 2), 1e-12);
  // A live load above the permanent ones: history 1 / 0 / 0 / 6 (W 7), category "A": comfort
  // max(1 + 0.5 * 6, 6) / 7 f = 6/7 f, the live load alone.
  e = base();
  e.carga_hist = {1.0, 0.0, 0.0, 6.0};
  const ResultadoSeccFlecha q = Calcula(e);
  EXPECT_NEAR(q.f_frec, q.f_inst * 6.0 / 7.0, 1e-12);
  // "A" and "F" share their factors.
  e = base();
  e.indice_cat = 5;
  EXPECT_DOUBLE_EQ(Calcula(e).f_act, r.f_act);

  // Limits of the active deflection by partition type.
  e = FlechaBase();
  e.indice_part = 1;
  EXPECT_DOUBLE_EQ(Calcula(e).lim_activa, 5.5 / 500);
  e.indice_part = 2;
  EXPECT_DOUBLE_EQ(Calcula(e).lim_activa, 5.5 / 300);
}

TEST(SeccFlechaCalculo, InerciasYFlechaInstantanea) {
  // End moments of 5 + 5 > 1.2 M0 (9.53): Ma held at 0.4 * 7.9406 = 3.1763.
  EntradaSeccFlecha e = FlechaBase();
  e.mom_izq = e.mom_der = 5;
  ResultadoSeccFlecha r = Calcula(e);
  EXPECT_NEAR(r.Ma, 0.4 * r.M0, 1e-12);

  // Moments of 20 + 20: 5 q L^4/384 - 40 L^2/16 falls below the fixed-end
  // q L^4 / (384 E Ie), which is taken.
  e.mom_izq = e.mom_der = 20;
  r = Calcula(e);
  EXPECT_NEAR(r.f_inst, r.q_eq * std::pow(5.5, 4) / (384 * r.E * r.Ie), 1e-15);

  // Span type 2 with the neighbouring span on the left: 0.75 Iec + 0.25 Ie1
  // (Ie1 of the left support, unlike Ie2 with its larger moment).
  e = FlechaBase();
  e.estado_der = 0;
  e.mom_izq = 2;
  e.mom_der = 6;
  r = Calcula(e);
  EXPECT_EQ(r.tipo_tramo, 2);
  EXPECT_NE(r.Ie1, r.Ie2);
  EXPECT_NEAR(r.Ie, 0.75 * r.Iec + 0.25 * r.Ie1, 1e-15);
  // On the right: Ie2.
  e.estado_der = 1;
  e.estado_izq = 0;
  r = Calcula(e);
  EXPECT_NEAR(r.Ie, 0.75 * r.Iec + 0.25 * r.Ie2, 1e-15);
  // A support without moment is worked out at 0.001 m*t: uncracked, Ib.
  e.mom_der = 0;
  EXPECT_DOUBLE_EQ(Calcula(e).Ie2, 0.0016);
}

TEST(SeccFlechaCalculo, Voladizos) {
  // Both ends cantilevers of 1.1 m, q 2.1 t/m, P 4 t: root moment 5.6705 m*t.
  // Section 30 x 40, As1 4o12 (top over the support), As2 2o12 (cantilever
  // bars): the same section as the supports of the default case, cracked
  // inertia Icr; Branson with M 5.6705.
  EntradaSeccFlecha e = FlechaBase();
  e.estado_izq = e.estado_der = 2;
  e.vuelo_der = 1.5;
  const ResultadoSeccFlecha r = Calcula(e);
  ASSERT_TRUE(r.vuelo_izq_res && r.vuelo_der_res);
  const VueloSeccFlecha& v = *r.vuelo_izq_res;
  EXPECT_NEAR(v.M, 5.6705, 1e-9);
  const double c = std::pow(r.Mcr / 5.6705, 3);
  EXPECT_NEAR(v.Ie, c * 0.0016 + (1 - c) * v.Icr, 1e-15);
  // Its own bending 1.1^3 (2.1 * 1.1 / 8 + 4 / 3) / (E Ie) and its root's
  // turn at the span's E Ie: the root moment 5.6705 by L/3 = 10.395917 and
  // the far cantilever's 8.3625 (a free end) by L/6 = 7.665625, back by the
  // span's 2.1 * 5.5^3 / 24 = 14.557813 for the permanent shares only:
  // fG = own + 1.1 * 3.503729 / (E Ie_span), fQ = own + 1.1 * 18.061542 /
  // (E Ie_span); the whole load's (5.4 fG + 2 fQ) / 7.4.
  const double propia = 1.331 * (2.1 * 1.1 / 8 + 4.0 / 3) / (r.E * v.Ie);
  const double fG = propia + 1.1 * 3.503729 / (r.E * r.Ie);
  const double fQ = propia + 1.1 * 18.061542 / (r.E * r.Ie);
  EXPECT_NEAR(v.f_inst, (5.4 * fG + 2 * fQ) / 7.4, 1e-8);
  // lambda of the cantilever: rho' = 2.262e-4 / (0.3 * 0.356) = 0.002118.
  EXPECT_NEAR(v.lambda, 1 / (1 + 50 * 2.2619e-4 / 0.1068), 1e-4);
  // Comfort dropping: the larger of (5.4 fG + 0.5 * 2 fQ) / 7.4 and 2 fQ /
  // 7.4. Rising, the use load on the span and off the cantilevers, the
  // tips (their nature not asked) absent, as they may be (CTE DB SE table
  // 4.1): own 1.331 * 2.1 * 1.1 / 8 = 0.384326 over the cantilever's E Ie;
  // the roots' 1.2705 by L/3 = 2.329250 and the far one's 2.1 * 1.5^2 / 2
  // = 2.3625 by L/6 = 2.165625, back by 14.557813: gG = own - 1.1 *
  // 10.062938 / (E Ie_span), gQ = -1.1 * 14.557813 / (E Ie_span); the
  // smaller of (5.4 gG + gQ) / 7.4 and 2 gQ / 7.4. The rise is the larger
  // in size (the tips held as sure read the drop).
  const double baja = std::max(5.4 * fG + fQ, 2 * fQ) / 7.4;
  const double gG = 0.384326 / (r.E * v.Ie) - 1.1 * 10.062938 / (r.E * r.Ie);
  const double gQ = -1.1 * 14.557813 / (r.E * r.Ie);
  const double sube = std::min(5.4 * gG + gQ, 2 * gQ) / 7.4;
  ASSERT_GT(std::fabs(sube), std::fabs(baja));
  EXPECT_NEAR(v.f_frec, sube, 1e-8);
  // The right one on its own length: 2.1 * 1.5^2 / 2 + 4 * 1.5 = 8.3625.
  EXPECT_NEAR(r.vuelo_der_res->M, 8.3625, 1e-9);
  EXPECT_NEAR(r.mom_apoyo_der, 8.3625, 1e-9);
  // Text1 and Text2 show the span's comfort and appearance figures, those
  // its lines compare.
  const std::string sep = SepDecimal;
  SepDecimal = ".";
  EXPECT_EQ(TextosResultadoSeccFlecha(r).Text1, FormatoDec2(100 * r.f_frec));
  EXPECT_EQ(TextosResultadoSeccFlecha(r).Text2, FormatoDec2(100 * r.f_cp));
  SepDecimal = sep;
}

TEST(SeccFlechaCalculo, ElUsoDelVoladizoNoAliviaLaFlechaDelVano) {
  // L 5.5, q 1.25 t/m, a left cantilever of 1.1 m carrying the same q and no
  // tip load, the right end free with no moment; history 1 / 0 / 0 / 6
  // (W 7: self weight 1, live load 6, days 0 and 180: xi 0.87 from the
  // partitions' day 60, 1.2), use "A" (psi2 0.3), "Tabiques" (L/400 =
  // 1.375 cm), EHE-08. Root moment 1.25 * 1.1^2 / 2 = 0.75625 m*t.
  //   fQ = 5 q L^4 / (384 E Ie): the span with no relief from the
  //   cantilever's live load, which may be absent;
  //   fG = fQ - 0.75625 * 5.5^2 / (16 E Ie): the permanent share relieved by
  //   the cantilever's permanent share.
  //   M0 = 1.25 * 5.5^2 / 8 = 4.72656; mid-span cracks under the span
  //   loaded with the cantilever's use share off (it may be absent), its
  //   root's permanent share 1/7 of 0.75625: Ma = max(4.72656 - 0.75625/7/2,
  //   0.4 * 4.72656) = 4.67254; EHE-08's cracking strength at h 400 mm,
  //   1.2 * 0.30 * 25^(2/3) = 307.7957 t/m2, Mcr = 2 * 307.7957 * 0.0016 /
  //   0.4 = 2.462365, (Mcr/Ma)^3 = 0.146351; with the deflection's own
  //   modular ratio at the bars' Es, 2e7/2726404 = 7.33567, Icr = 1.67134e-4
  //   and Ie = 0.146351 * 0.0016 + 0.853649 * 1.67134e-4 = 2.34162e-4 +
  //   1.42674e-4 = 3.76836e-4 m4, E Ie = 2726404 * 3.76836e-4 = 1027.41 t m2
  //   (the whole root taken off Ma read 1165.01):
  //   fQ = 5 * 1.25 * 915.0625 / (384 * 1027.41) = 1.44963 cm,
  //   fG: the root's 0.75625 = 0.02 q L2 at one end moves the peak off
  //   mid-span, 384 max_s [s (1 - 2 s2 + s3)/24 - 0.02 s (1 - s)(2 - s)/6]
  //   = 4.521159 (s = 0.5072; mid-span 5 (1 - 4.8 * 0.02) = 4.52):
  //   fG = 4.521159/5 * 1.44963 = 1.31080 cm.
  //   lambda0 0.904244: permanent term 1.13 * 0.904244 * 1 = 1.021796;
  //   live term (1 + 0.8 * 0.904244) * 0.3 * 6 + 0.7 * 6 = 7.302111.
  //   active = (1.31080 * 1.021796 + 1.44963 * 7.302111) / 7 = 1.70353 cm
  //   > 1.375: 550/1.70353 = 322.9, 1/ 322, Msg 944 (the cantilever's whole
  //   load relieving the live share gave a smaller figure).
  //   long-term (1 + 2 lambda0)(fG * 1 + fQ * 0.5 * 6)/7 = 2.808488 *
  //   5.65968/7 = 2.27074 > 2.2, Msg 1967;
  //   quasi-permanent 2.808488 * (1.31080 + 1.44963 * 1.8)/7 = 1.57281 <
  //   1.8333; comfort max(fG + 3 fQ, 6 fQ)/7 = 1.24254 < 1.5714.
  //   The cantilever itself (its root turned by 0.75625 L/3 and back by the
  //   span's loads) carries its own lines.
  EntradaSeccFlecha e = FlechaBase();
  e.estado_izq = 2;
  e.estado_der = 0;
  e.mom_der = 0;
  e.q[1] = 1.25;
  e.q[5] = 0;
  e.carga_hist = {1.0, 0.0, 0.0, 6.0};
  const ResultadoSeccFlecha r = Calcula(e);
  const double EI = r.E * r.Ie, L = 5.5;
  EXPECT_NEAR(r.Ma, 4.67254, 1e-5);
  EXPECT_NEAR(EI, 1027.41, 0.01);
  EXPECT_NEAR(r.f_inst_uso, 5 * 1.25 * std::pow(L, 4) / (384 * EI), 1e-12);
  EXPECT_NEAR(r.f_inst_perm, 4.521159 / 5 * r.f_inst_uso, 1e-8);
  EXPECT_NEAR(r.f_inst_uso * 100, 1.44963, 1e-5);
  EXPECT_NEAR(r.f_inst_perm * 100, 1.31080, 1e-5);
  EXPECT_NEAR(r.f_inst, (r.f_inst_perm + 6 * r.f_inst_uso) / 7, 1e-15);
  EXPECT_NEAR(r.lambda0, 0.904244, 1e-6);
  EXPECT_NEAR(r.f_act * 100, 1.70353, 1e-5);
  EXPECT_NEAR(r.f_inf * 100, 2.27074, 1e-5);
  EXPECT_NEAR(r.f_cp * 100, 1.57281, 1e-5);
  EXPECT_NEAR(r.f_frec * 100, 1.24254, 1e-5);
  EXPECT_TRUE(r.fallos.activa);
  EXPECT_TRUE(r.fallos.total);
  EXPECT_FALSE(r.fallos.apariencia || r.fallos.confort);
  EXPECT_FALSE(r.cumple_cte);
  EXPECT_FALSE(r.cumple_ehe);
  EXPECT_EQ(TextosResultadoSeccFlecha(r).TxtRes1, "1/ 322");
  ASSERT_GE(r.avisos.size(), 2u);
  EXPECT_EQ(r.avisos[0].msg, 944);
  EXPECT_EQ(r.avisos[0].valores, std::vector<double>{0});
  EXPECT_EQ(r.avisos[1].msg, kFlechaMsgTotal);
  // A typed continuity moment (no cantilever) relieves the permanent
  // shares whole and the use share by half: the use load where it harms
  // stands on alternate spans. Each read where it sags most: 0.01 q L2 at
  // one end, 384 max_s [...] = 4.760278 (s = 0.5035), against 4.521159
  // for 0.02: the use share stands (4.760278 - 4.521159) q L4/(384 E Ie)
  // above the permanent one.
  e.estado_izq = 1;
  e.mom_izq = 0.75625;
  const ResultadoSeccFlecha t = Calcula(e);
  const double EIt = t.E * t.Ie;
  EXPECT_NEAR(t.f_inst_uso - t.f_inst_perm, 0.239119 * 1.25 * std::pow(L, 4) / (384 * EIt),
              2e-9);
}

TEST(SeccFlechaCalculo, LaCargaEnPuntaNoAliviaElVanoYLoLevantaDondeEsta) {
  // One stretch q 1 t/m on L 4 m, a left cantilever of 2 m under the same
  // 1 t/m with a tip load P, the right end simple with no moment; the
  // defaults otherwise (30 x 40, HA-25, history 3.4 / 1 / 1 / 2 on days
  // 0 / 60 / 90 / 180, use "A", "Tabiques", EHE-08).
  //   M0 = 1 * 16 / 8 = 2; the root's line load 1 * 2^2 / 2 = 2 m*t, with
  //   the tip 2 + 2 P (8 with P 3). Mid-span with the tip absent (it may
  //   be: a favourable action of unknown nature counts 0) 2 - 2/2 = 1 <
  //   Mcr = 307.7957 * 0.0016 / 0.2 = 2.4624: Ie = Ib = 0.0016 m4;
  //   E = 8500 * 33^(1/3) = 27264.04 N/mm2, E Ie = 4362.2467 t m2.
  //   Weights of the active deflection: xi 0.87 (day 60), 1.0 (90), 1.2
  //   (180), lambda0 = 1 / (1 + 50 * 2.26195e-4 / (0.3 * 0.356)) = 0.904244;
  //   permanent a = (3.4 * 1.13 lambda + 1 + 1.13 lambda + 1 + lambda) / 7.4
  //   = 1.0000195, use b = 2 (1 + 0.8 * 0.3 lambda) / 7.4 = 0.328924.
  //   Pushed down (the tip counts 0 in both shares): the permanent shares
  //   relieved by the line load's root, 2 = q L2/8 at one end, read where
  //   they sag most: 256 max_s [s (1 - 2 s2 + s3)/24 - 0.125 s (1 - s)(2 -
  //   s)/6] = 256 * 0.00541612 = 1.386527 / E I at s = 0.5785 (mid-span
  //   3.33333 - 2 = 1.33333); the use shares by nothing (the cantilever's
  //   use share off) 5 * 256/384 = 3.33333 / E I; active (1.0000195 *
  //   1.386527 + 0.328924 * 3.33333) / 4362.2467 = 2.482966 / 4362.2467 =
  //   0.000569195 m, whatever P.
  //   Lifted (P 3 there, the use share on the cantilever, off the span):
  //   E I y_p(s) = 256 s(1 - 2 s2 + s3)/24 - 8 * 16 s(1 - s)(2 - s)/6,
  //   E I y_u(s) = -128 s(1 - s)(2 - s)/6; the active a y_p + b y_u is most
  //   upward at s = 0.3877: -7.717724 / 4362.2467 = -0.00176921 m (L/2261
  //   up), larger in size than the pushed-down figure, so it is judged.
  //   The long-term total (1 + 2 lambda)(5.4 y_p + 0.5 * 2 y_u) / 7.4, most
  //   upward at s = 0.3817: -13.413813 / 4362.2467 = -0.00307498 m; pushed
  //   down 2.808488 * (5.4 * 1.386527 + 3.33333) / 7.4 / 4362.2467 =
  //   0.000941415 m. With P 0 the lift is small (the permanent root only
  //   balances the span's load near the support): the downward figures rule.
  EntradaSeccFlecha e = FlechaBase();
  e.luz = 4;
  e.q = {0, 1, 0, 0, 0, 0, 0};
  e.estado_izq = 2;
  e.vuelo_izq = 2;
  e.estado_der = 0;
  e.mom_der = 0;
  struct Caso {
    double P, f_act, f_inf;
  };
  for (const Caso& c : {Caso{0, 0.000569195, 0.000941415}, Caso{3, -0.00176921, -0.00307498}}) {
    SCOPED_TRACE(c.P);
    e.q[5] = c.P;
    const ResultadoSeccFlecha r = Calcula(e);
    const double EI = r.E * r.Ie;
    EXPECT_NEAR(EI, 4362.2467, 1e-3);
    EXPECT_NEAR(r.f_inst_perm * EI, 1.386527, 1e-6);
    EXPECT_NEAR(r.f_inst_uso * EI, 3.333333, 1e-6);
    EXPECT_NEAR(r.f_act, c.f_act, 2e-8);
    EXPECT_NEAR(r.f_inf, c.f_inf, 3e-8);
  }
  // A point load in the span (two stretches of 1 t/m split at 2, P1 at
  // mid-span), its nature never asked, may be absent (CTE DB SE table 4.1):
  // it never holds the lift down, which reads as above with P 3 (standing,
  // 1 t sagged s = 0.3877 by P x (3 L^2 - 4 x^2)/48 = 1.5508 (48 -
  // 9.6199)/48 = 1.239996/E I). Mid-span stays uncracked (1 + 1 x 4/4 = 2 <
  // 2.4624), and pushed down it adds 64/48 = 1.333333/E I to each share,
  // active (1.0000195 + 0.328924) 1.333333/4362.2467 = 0.000406 more, total
  // 2.808488 (5.4 + 1) 1.333333/7.4/4362.2467 = 0.000742 more: the lift
  // still governs.
  e.indice_tramos = 1;
  e.a1 = 2;
  e.q = {1, 1, 1, 0, 0, 3, 0};
  const ResultadoSeccFlecha r = Calcula(e);
  EXPECT_NEAR(r.E * r.Ie, 4362.2467, 1e-3);
  EXPECT_NEAR(r.f_act, -0.00176921, 2e-8);
  EXPECT_NEAR(r.f_inf, -0.00307498, 3e-8);
  // Nor does it turn the cantilever's root back to ease the tip's drop:
  // the span's stiffness the same (uncracked either way), the tip reads as
  // with no point load (standing, 1 t at mid-span turned the root back by
  // P L^2/16 = 1/E I, the tip by 2 x 1 = 2/E I).
  ASSERT_TRUE(r.vuelo_izq_res);
  e.q[0] = 0;
  const ResultadoSeccFlecha sin = Calcula(e);
  ASSERT_TRUE(sin.vuelo_izq_res);
  EXPECT_NEAR(r.vuelo_izq_res->f_act, sin.vuelo_izq_res->f_act, 1e-12);
  EXPECT_NEAR(r.vuelo_izq_res->f_inst, sin.vuelo_izq_res->f_inst, 1e-12);
}

TEST(SeccFlechaRechazos, CadaRechazoSuMensaje) {
  struct Caso {
    const char* que;
    std::function<void(EntradaSeccFlecha&)> cambia;
    int msg;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Caso casos[] = {
      {"span 0", [](EntradaSeccFlecha& e) { e.luz = 0; }, 1680},
      {"span 1 mm", [](EntradaSeccFlecha& e) { e.luz = 0.001; }, 1920},
      {"span 1e-9 m", [](EntradaSeccFlecha& e) { e.luz = 1e-9; }, 1920},
      {"negative size", [](EntradaSeccFlecha& e) { e.pil[5] = -1; }, 7},
      {"b 0", [](EntradaSeccFlecha& e) { e.b = 0; }, 1681},
      {"h 0", [](EntradaSeccFlecha& e) { e.h = 0; }, 1681},
      {"d <= 0", [](EntradaSeccFlecha& e) { e.h = 4; }, 1682},
      {"negative q", [](EntradaSeccFlecha& e) { e.q[3] = -1; }, 1693},
      {"negative end moment", [](EntradaSeccFlecha& e) { e.mom_der = -1; }, 1693},
      {"negative history load", [](EntradaSeccFlecha& e) { e.carga_hist[2] = -1; }, 1693},
      {"negative day", [](EntradaSeccFlecha& e) { e.dia[1] = -1; }, 1760},
      {"history sums 0", [](EntradaSeccFlecha& e) { e.carga_hist = {0, 0, 0, 0}; }, 1762},
      {"two stretches a1 > L",
       [](EntradaSeccFlecha& e) {
         e.indice_tramos = 1;
         e.a1 = 6;
       },
       1683},
      {"three stretches a1 + a2 > L",
       [](EntradaSeccFlecha& e) {
         e.indice_tramos = 2;
         e.a1 = 3;
         e.a2 = 3;
       },
       1683},
      {"cantilever 0",
       [](EntradaSeccFlecha& e) {
         e.estado_izq = 2;
         e.vuelo_izq = 0;
       },
       1685},
      {"no bottom bars", [](EntradaSeccFlecha& e) { e.barras[7] = {0, 12}; }, 1687},
      {"no top bars at the right",
       [](EntradaSeccFlecha& e) {
         e.barras[0] = {0, 12};
         e.marcada[4] = false;
       },
       1686},
      {"negative bars", [](EntradaSeccFlecha& e) { e.barras[9] = {-1, 12}; }, 1697},
      {"cover NO", [](EntradaSeccFlecha& e) { e.indice_recub = 9; }, 1871},
      {"stretches index", [](EntradaSeccFlecha& e) { e.indice_tramos = 3; }, 1761},
      {"end state", [](EntradaSeccFlecha& e) { e.estado_der = 3; }, 1761},
      {"no partition", [](EntradaSeccFlecha& e) { e.indice_part = -1; }, 1761},
      {"use category", [](EntradaSeccFlecha& e) { e.indice_cat = 7; }, 1761},
      {"not a number", [nan](EntradaSeccFlecha& e) { e.q[1] = nan; }, 1716},
  };
  prueba::MensajesMarcados m("M");
  for (const Caso& c : casos) {
    EntradaSeccFlecha e = FlechaBase();
    c.cambia(e);
    const ResultadoSeccFlecha r = CalcSeccFlecha(e);
    EXPECT_FALSE(r.calculado) << c.que;
    EXPECT_EQ(r.rechazo.msg, c.msg) << c.que;
    EXPECT_EQ(TextosResultadoSeccFlecha(r).TxtRes1, "") << c.que;
  }
  EXPECT_EQ(TextoRechazoSeccFlecha(Aviso{7, {}}), "M7\rM8");
  EXPECT_EQ(TituloRechazoSeccFlecha(Aviso{1871, {}}), "M29");
  EXPECT_EQ(TituloRechazoSeccFlecha(Aviso{1762, {}}), "M9");
}

// The ratio boxes show Msg(81) from L/f = 10 000 000 on, as the listing
// does: 5 m over 5e-7 m is 1e7 exactly; over 5.0000005e-7 m it is
// 9 999 999.0000002, cut to 9 999 999; no deflection is Msg(81) too.
TEST(SeccFlechaTextos, RatioOfTenMillionOrMoreIsNoDeflection) {
  prueba::MensajesMarcados m("M");
  struct Caso {
    double f;
    const char* texto;
  };
  const Caso casos[] = {{5e-7, "M81"}, {5.0000005e-7, "1/ 9999999"}, {0, "M81"}, {1e-12, "M81"}};
  for (const Caso& c : casos) {
    ResultadoSeccFlecha r = Calcula(FlechaBase());
    r.L = 5;
    r.f_act = r.f_inf = c.f;
    const TextosSeccFlecha t = TextosResultadoSeccFlecha(r);
    EXPECT_EQ(t.TxtRes1, c.texto) << c.f;
    EXPECT_EQ(t.TxtRes2, c.texto) << c.f;
  }
  // A span of 1 cm is still a beam.
  EntradaSeccFlecha e = FlechaBase();
  e.luz = 0.01;
  EXPECT_TRUE(CalcSeccFlecha(e).calculado);
}

// A lifted span reads as a deflection by its size, the direction in the
// centimetre boxes in words: L = 5 m, active -0.0098 m: 5 / 0.0098 =
// 510.2 -> "1/ 510", 0.98 cm up; long-term -0.02 m: 5 / 0.02 = 250 ->
// "1/ 250", 2.00 cm up; -6 m is beyond the span (5 / 6 = 0.83): "1/ <1",
// 600.00 cm up; a downward 0.0081 m stays "0,81".
TEST(SeccFlechaTextos, LaFlechaQueSubeSeLeePorSuTamanoYEnPalabras) {
  prueba::MensajesMarcados m("M");
  const std::string sep = SepDecimal;
  SepDecimal = ",";
  ResultadoSeccFlecha r = Calcula(FlechaBase());
  r.L = 5;
  r.f_act = -0.0098;
  r.f_inf = -0.02;
  r.f_frec = 0.0081;
  r.f_cp = -6.0;
  TextosSeccFlecha t = TextosResultadoSeccFlecha(r);
  EXPECT_EQ(t.TxtRes1, "1/ 510");
  EXPECT_EQ(t.TxtRes2, "1/ 250");
  EXPECT_EQ(t.Text4, "0,98M2760");
  EXPECT_EQ(t.Text3, "2,00M2760");
  EXPECT_EQ(t.Text1, "0,81");
  EXPECT_EQ(t.Text2, "600,00M2760");
  r.f_act = -6.0;
  EXPECT_EQ(TextosResultadoSeccFlecha(r).TxtRes1, "1/ <1");
  SepDecimal = sep;
}

// Zeros, negatives and extremes in every number, under every end state and
// number of stretches: a finite result or a refusal, never a crash.
TEST(SeccFlechaRechazos, BarridoDeValores) {
  prueba::MensajesMarcados m("M");  // "no deflection" is Msg(81)
  const double valores[] = {0, -1, 1e-9, 0.5, 1e4, 1e12};
  const std::function<double&(EntradaSeccFlecha&)> campos[] = {
      [](EntradaSeccFlecha& e) -> double& { return e.luz; },
      [](EntradaSeccFlecha& e) -> double& { return e.a1; },
      [](EntradaSeccFlecha& e) -> double& { return e.a2; },
      [](EntradaSeccFlecha& e) -> double& { return e.vuelo_izq; },
      [](EntradaSeccFlecha& e) -> double& { return e.vuelo_der; },
      [](EntradaSeccFlecha& e) -> double& { return e.q[0]; },
      [](EntradaSeccFlecha& e) -> double& { return e.q[1]; },
      [](EntradaSeccFlecha& e) -> double& { return e.q[2]; },
      [](EntradaSeccFlecha& e) -> double& { return e.q[3]; },
      [](EntradaSeccFlecha& e) -> double& { return e.q[4]; },
      [](EntradaSeccFlecha& e) -> double& { return e.q[5]; },
      [](EntradaSeccFlecha& e) -> double& { return e.q[6]; },
      [](EntradaSeccFlecha& e) -> double& { return e.mom_izq; },
      [](EntradaSeccFlecha& e) -> double& { return e.mom_der; },
      [](EntradaSeccFlecha& e) -> double& { return e.b; },
      [](EntradaSeccFlecha& e) -> double& { return e.h; },
      [](EntradaSeccFlecha& e) -> double& { return e.pil[0]; },
      [](EntradaSeccFlecha& e) -> double& { return e.carga_hist[0]; },
      [](EntradaSeccFlecha& e) -> double& { return e.carga_hist[3]; },
      [](EntradaSeccFlecha& e) -> double& { return e.dia[0]; },
      [](EntradaSeccFlecha& e) -> double& { return e.dia[2]; },
      [](EntradaSeccFlecha& e) -> double& { return e.coef_arido; },
  };
  int calculados = 0;
  for (const auto& campo : campos)
    for (double v : valores)
      for (int iz = 0; iz < 3; ++iz)
        for (int de = 0; de < 3; ++de)
          for (int n = 0; n < 3; ++n) {
            EntradaSeccFlecha e = FlechaBase();
            e.estado_izq = iz;
            e.estado_der = de;
            e.indice_tramos = n;
            campo(e) = v;
            const ResultadoSeccFlecha r = CalcSeccFlecha(e);
            if (!r.calculado) {
              EXPECT_NE(r.rechazo.msg, 0);
              continue;
            }
            ++calculados;
            for (double x : {r.f_inst, r.f_act, r.f_inf, r.f_cp, r.f_frec, r.Ie, r.esbeltez_lim})
              ASSERT_TRUE(std::isfinite(x)) << v << " " << iz << de << n;
            for (const auto* vo : {&r.vuelo_izq_res, &r.vuelo_der_res})
              if (*vo) {
                ASSERT_TRUE(std::isfinite((*vo)->f_act) && std::isfinite((*vo)->esbeltez_lim));
              }
            const TextosSeccFlecha t = TextosResultadoSeccFlecha(r);
            EXPECT_FALSE(t.TxtRes1.empty());
          }
  EXPECT_GT(calculados, 0);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// 30 x 40, cover 30, stirrups o8, HA-25, B-500-S, top 2o12, bottom 4o16: the span's d to the
// bottom bars' centroid, 0.40 - (0.030 + 0.008 + 0.008) = 0.354 (EHE art. 42.1), the top 2o12
// compressed at 0.030 + 0.008 + 0.006 = 0.044; category A (psi1 0.5, psi2 0.3), fragile
// partitions (L/500), both ends on their supports, span 5.00, 18 kN/m, history
// 3.4 / 1.0 / 1.0 / 6.0 on days 0 / 60 / 90 / 180 (xi 0, 0.87, 1.0, 1.2; W 11.4).
//  E = 850000 (25 + 8)^(1/3) = 2 726 404 t/m2; M0 = Ma = 1.8 * 5^2 / 8 = 5.625 m*t;
//  EHE-08's cracking strength of the deflection at h 400 mm (art. 39.1), (1.6 - 0.4) *
//  0.30 * 25^(2/3) * 100 = 307.7957 t/m2, Mcr = 2 * 307.7957 * 0.0016 / 0.4 = 2.462365;
//  Icr (4o16 = 8.0425e-4 at 0.354, 2o12 =
//  2.2619e-4 at 0.044) with the deflection's own modulus and the bars' Es,
//  n = 2e7 / 2726404 = 7.33567:
//  0.15 x^2 + n (As + As') x - n (As d + As' d') = 0, x = 0.097461;
//  Icr = b x^3/3 + n As' (x - d')^2 + n As (d - x)^2 = 48 559 cm4;
//  Ie = (2.462365/5.625)^3 * 160000 + (1 - 0.083886) * 48559 = 13422 + 44486 = 57 907 cm4;
//  f = 5 * 1.8 * 5^4 / (384 * 2726404 * 5.7907e-4) = 0.92783 cm;
//  rho' = 2.2619e-4 / (0.3 * 0.354) = 0.0021299, lambda = 1 / 1.106495 = 0.903755.
//  Active: f/11.4 [0.903755 * 1.13 * 3.4 + (1 + 0.903755 * 1.13) + (1 + 0.903755) +
//  (1 + 0.903755 * 0.8) * 0.3 * 6 + (1 - 0.3) * 6] = f/11.4 [3.47223 + 2.02124 + 1.90376 +
//  3.10141 + 4.2] = 1.289354 f = 1.19630 cm: 500 / 1.19630 = 418.0 < 500: L/417, fails L/500.
//  Comfort: max(3.4 + 1 + 1 + 0.5 * 6, 6) / 11.4 f = 0.73684 f = 0.6837 cm < 5/350.
EntradaSeccFlecha VigaFragil() {
  EntradaSeccFlecha e;
  e.indice_horm = 4;
  e.indice_acero = 2;
  e.ehe = 2008;
  e.luz = 5.0;
  e.q[1] = 1.8;
  e.estado_izq = e.estado_der = 0;
  e.mom_izq = e.mom_der = 0;
  e.barras[0] = {2, 12};
  e.barras[7] = {4, 16};
  e.indice_part = 1;
  e.indice_cat = 0;
  e.indice_recub = 3;
  e.carga_hist = {3.4, 1.0, 1.0, 6.0};
  return e;
}

TEST(SeccFlechaActiva, SobrecargaDeUsoEnteraEnLaFlechaActiva) {
  prueba::MensajesMarcados mensajes;
  const ResultadoSeccFlecha r = CalcSeccFlecha(VigaFragil());
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.d, 0.354, 1e-12);
  EXPECT_NEAR(r.Ie * 1e8, 57907, 1);
  EXPECT_NEAR(r.f_inst * 100, 0.92783, 5e-5);
  EXPECT_NEAR(r.lambda0, 0.903755, 1e-6);
  EXPECT_NEAR(r.f_act / r.f_inst, 1.289354, 1e-6);
  EXPECT_NEAR(r.f_act * 100, 1.19630, 1e-4);
  EXPECT_NEAR(r.f_frec / r.f_inst, 8.4 / 11.4, 1e-12);
  EXPECT_EQ(TextosResultadoSeccFlecha(r).TxtRes1, "1/ 417");
  // The failing line warns and both verdicts say so (the EHE's reads the same active limit).
  EXPECT_TRUE(r.fallos.activa);
  EXPECT_FALSE(r.cumple_ehe);
  EXPECT_FALSE(r.cumple_cte);
  // Appearance (1 + 2 lambda) f (5.4 + 0.3 * 6) / 11.4 = 2.807510 * 0.631579 * 0.92783 =
  // 1.6452 cm < 500/300 = 1.6667 passes: the active line warns alone.
  EXPECT_NEAR(r.f_cp * 100, 1.6452, 1e-4);
  EXPECT_FALSE(r.fallos.apariencia);
  std::vector<std::string> textos;
  for (const Aviso& a : r.avisos) textos.push_back(TextoAvisoSeccFlecha(a));
  EXPECT_EQ(textos, (std::vector<std::string>{"#944"}));
}

// The same beam at 21.5 kN/m under EHE-98, which cracks at its own fct,fl = 0.37 *
// 25^(2/3) * 100 = 316.3456 t/m2 (art. 50.2.2.2): Mcr = 2 * 316.3456 * 0.0016 / 0.4 =
// 2.530764, Ma = 6.71875: (2.530764/6.71875)^3 = 0.053443, Ie = 8551 + (1 -
// 0.053443) * 48559 = 8551 + 45964 = 54 515 cm4, f = 5 * 2.15 * 625 / (384 * 2726404 *
// 5.4515e-4) = 1.17721 cm, active 1.289354 f = 1.5178 cm > 1 cm (Msg 945) and > L/500 (944);
// quasi-permanent (1 + 2 lambda) f (5.4 + 0.3 * 6) / 11.4 = 2.807510 * 0.631579 f = 2.0874 cm
// > 5/300 = 1.6667 (Msg 942); comfort 0.73684 f = 0.8674 < 1.4286; long-term
// (1 + 2 lambda) f 8.4/11.4 = 2.4353 cm > 5/250 = 2 (Msg 1967). The EHE verdict fails.
TEST(SeccFlechaActiva, CadaLineaQueFallaAvisa) {
  prueba::MensajesMarcados mensajes;
  EntradaSeccFlecha e = VigaFragil();
  e.q[1] = 2.15;
  e.ehe = 1998;
  const ResultadoSeccFlecha r = CalcSeccFlecha(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.Ie * 1e8, 54515, 1);
  EXPECT_NEAR(r.f_act * 100, 1.5178, 5e-4);
  EXPECT_NEAR(r.f_cp * 100, 2.0874, 5e-4);
  EXPECT_NEAR(r.f_inf * 100, 2.4353, 5e-4);
  std::vector<std::string> textos;
  for (const Aviso& a : r.avisos) textos.push_back(TextoAvisoSeccFlecha(a));
  EXPECT_EQ(textos, (std::vector<std::string>{"#944", "#942", "#1967", "#945"}));
  EXPECT_FALSE(r.cumple_ehe);
  EXPECT_FALSE(r.cumple_cte);
  // Under EHE-08 the 1 cm line is no rule: the others stay.
  e.ehe = 2008;
  const ResultadoSeccFlecha s = CalcSeccFlecha(e);
  ASSERT_TRUE(s.calculado);
  EXPECT_FALSE(s.fallos.un_cm);
  EXPECT_EQ(s.avisos.size(), 3u);
}

// The cracked section takes its modular ratio from the deflection's own
// modulus. EHE-08, span 5.00 simply supported, 30 x 40, HA-25, B 500 S,
// cover 30 with o8 stirrups and no extra top bars, 2o12 top and bottom
// (2.2619e-4 m2 each), each at its own centroid: d = 0.40 - (0.030 + 0.008
// + 0.006) = 0.356, d' = 0.044 (the depth to the bars' face, 0.362, and
// the top bars at 0.038 overstated the section); q 13 kN/m, "Tabiques",
// category A, history 3.4 / 1 / 1 / 2 (W 7.4):
//   E = 850000 (25 + 8)^(1/3) = 2 726 404 t/m2, n = 2e7 / E = 7.33567
//   with the bars' Es (8500 fck^(1/3) gives n 8.047); rho = 2.2619e-4 /
//   (0.3 * 0.356) = 0.0021179; x = n rho d (1 + 1)(sqrt(1 + 2 (1 +
//   0.044/0.356) / (4 n rho)) - 1) = 0.056371; Icr = b x^3/3 + n As (d -
//   x)^2 + n As' (x - d')^2 = 1.67134e-4 m4;
//   M0 = 1.3 * 25 / 8 = 4.0625; EHE-08's cracking strength at h 400 mm,
//   (1.6 - 0.4) * 0.30 * 25^(2/3) * 100 = 307.7957 t/m2, Mcr = 2 * 307.7957
//   * 0.0016 / 0.4 = 2.462365, (Mcr/M0)^3 = 0.222678, Ie = 0.222678 *
//   0.0016 + 0.777322 * 1.67134e-4 = 3.56285e-4 + 1.29917e-4 = 4.86201e-4;
//   f = 5 * 1.3 * 625 / (384 E Ie) = 0.79810 cm; lambda = 1 / (1 + 50 *
//   0.0021179) = 0.904244; appearance (1 + 2 lambda) f (5.4 + 0.3 * 2) /
//   7.4 = 2.277152 * 0.79810 = 1.8174 cm > 500/300 = 1.6667: Msg 942;
//   active 9.834/7.4 f = 1.0606 < 1.25, long-term 2.808488 * 6.4/7.4 f =
//   1.9385 < 2, comfort 6.4/7.4 f = 0.6902 < 1.4286 pass.
TEST(SeccFlechaCalculo, LaSeccionFisuradaConElModuloDeLaFlecha) {
  EntradaSeccFlecha e = FlechaBase();
  e.luz = 5.0;
  e.q[1] = 1.3;
  e.estado_izq = e.estado_der = 0;
  e.mom_izq = e.mom_der = 0;
  e.marcada = {};
  const ResultadoSeccFlecha r = Calcula(e);
  EXPECT_NEAR(r.d, 0.356, 1e-9);
  EXPECT_NEAR(r.Icr, 1.67134e-4, 1e-8);
  EXPECT_NEAR(r.Ie, 4.86201e-4, 1e-8);
  EXPECT_NEAR(r.f_cp * 100, 1.8174, 1e-4);
  EXPECT_TRUE(r.fallos.apariencia);
  EXPECT_FALSE(r.cumple_cte);
  ASSERT_EQ(r.avisos.size(), 1u);
  EXPECT_EQ(r.avisos[0].msg, 942);
}

// The fragile beam over 8.00 m, q 1 kN/m, the left end simple with no
// moment, a right cantilever of 1.00 m with a 55 kN tip load.
EntradaSeccFlecha VigaPuntaDerecha() {
  EntradaSeccFlecha e = VigaFragil();
  e.luz = 8.0;
  e.q[1] = 0.1;
  e.estado_izq = 0;
  e.mom_izq = 0;
  e.estado_der = 2;
  e.vuelo_der = 1.0;
  e.q[6] = 5.5;
  return e;
}

// A cantilever's tip turns with its root, the span's support. The fragile
// beam above over 8.00 m, q 1 kN/m, the left end simple with no moment, a
// right cantilever of 1.00 m with a 55 kN tip load, "Tabiques" (L/400):
//   root M = 0.1 * 1^2 / 2 + 5.5 * 1 = 5.55 m*t; its section (As 4o12 =
//   4.5239e-4 over the support, As' the cantilever's 2o12, d 0.356) with n
//   2e7/2726404 = 7.33567: x = 0.076349, Icr = 3.05770e-4; EHE-08's
//   cracking moment at h 400 mm, 2 * (1.2 * 0.30 * 25^(2/3) * 100) * 0.0016
//   / 0.4 = 2.462365, (2.462365/5.55)^3 = 0.087333, Ie = 0.087333 * 0.0016
//   + 0.912667 * 3.05770e-4 = 1.39733e-4 + 2.79066e-4 = 4.18799e-4, E Ie =
//   1141.82 t m2; the clamped tip 1^3 (0.1/8 + 5.5/3) / (E Ie) = 0.16166 cm;
//   the span (Ma 0.4 M0 = 0.32 < Mcr) at E Ib = 4362.2 t m2: the root
//   turns by M L/3 = 14.8 and back by the span's q L^3/24 = 2.1333, the
//   latter for the permanent shares only: fG = 0.16166 + 12.6667/4362.2 =
//   0.45203 cm, fQ = 0.16166 + 14.8/4362.2 = 0.50093 cm; lambda 0.904244
//   (terms 3.4 * 1.13 lambda + (1 + 1.13 lambda) + (1 + lambda) = 7.400145
//   permanent, 7.302111 live, W 11.4):
//   active (0.45203 * 7.400145 + 0.50093 * 7.302111) / 11.4 = 0.61429 cm
//   > 2 * 1.00/400 = 0.50: Msg 944; appearance 2.808488 (5.4 fG + 1.8 fQ)
//   / 11.4 = 0.82349 cm > 2/300 = 0.6667: Msg 942; comfort max(5.4 fG + 3
//   fQ, 6 fQ) / 11.4 = 0.34594 < 2/350. As if clamped it showed 0.21 and
//   0.29 cm and passed (at the span's gross inertia with its whole load
//   relieving and the former modulus the turn adds 1.75 times that, 0.58
//   and 0.80 cm: the bound below these figures).
TEST(SeccFlechaCalculo, LaPuntaDelVoladizoGiraConSuRaiz) {
  EntradaSeccFlecha e = VigaPuntaDerecha();
  e.indice_part = 0;
  const ResultadoSeccFlecha r = Calcula(e);
  ASSERT_TRUE(r.vuelo_der_res.has_value());
  const VueloSeccFlecha& v = *r.vuelo_der_res;
  EXPECT_NEAR(v.Ie, 4.18799e-4, 1e-8);
  EXPECT_NEAR(v.f_act * 100, 0.61429, 1e-4);
  EXPECT_NEAR(v.f_cp * 100, 0.82349, 1e-4);
  EXPECT_NEAR(v.f_frec * 100, 0.34594, 1e-4);
  EXPECT_TRUE(v.fallos.activa);
  EXPECT_TRUE(v.fallos.apariencia);
  EXPECT_FALSE(v.fallos.confort);
  EXPECT_FALSE(r.cumple_cte);
  std::vector<std::string> textos;
  for (const Aviso& a : r.avisos) textos.push_back(TextoAvisoSeccFlecha(a));
  EXPECT_EQ(textos, (std::vector<std::string>{Msg(944) + " - " + Msg(921),
                                              Msg(942) + " - " + Msg(921)}));
}

// A typed continuity moment is that of every span loaded; the use load
// where it harms stands on alternate spans (CTE DB SE 4.3.3.1(1)), which
// halves this span's support moments by the three-moment equation. The
// use share is relieved by half the typed moment, the permanent shares by
// all of it; each stays above the fixed-ended span's q L4/384 EI. Equal
// moments c q L2 at both continuous ends: the permanent coefficient 5/384
// - c/8, the use one 5/384 - c/16 (times q L4 / E I):
//   two spans, c 0.125: 0.013021 - 0.015625 -> 1/384 = 0.002604; 0.005208;
//   three, c 0.10: 0.000521 -> 0.002604; 0.006771;
//   four (its second span's larger end), c 0.1071: -> 0.002604; 0.006327;
//   five, c 0.0789: 0.003158; 0.008090 (2.56 times the permanent one;
//   the whole moment gave 0.003158 to both).
// A cantilever end and a free one keep their rules.
TEST(SeccFlechaCalculo, ElMomentoDeContinuidadAliviaLaMitadDelUso) {
  struct Caso {
    double c, perm, uso;
  };
  for (const Caso k : {Caso{0.125, 0.002604, 0.005208}, Caso{0.10, 0.002604, 0.006771},
                       Caso{0.1071, 0.002604, 0.006327}, Caso{0.0789, 0.003158, 0.008090}}) {
    SCOPED_TRACE(k.c);
    EntradaSeccFlecha e = FlechaBase();
    e.luz = 6.0;
    e.indice_tramos = 0;
    e.q[1] = 2.8;
    e.estado_izq = e.estado_der = 1;
    e.mom_izq = e.mom_der = k.c * 2.8 * 36.0;
    const ResultadoSeccFlecha r = Calcula(e);
    const double base = r.q_eq * 1296.0 / (r.E * r.Ie);
    EXPECT_NEAR(r.f_inst_perm / base, k.perm, 2e-6);
    EXPECT_NEAR(r.f_inst_uso / base, k.uso, 2e-6);
  }
}

// Comfort and appearance hold for every element whatever its partitions
// (CTE DB SE 4.3.3.1(2) and (3)); the partitions choose only the active
// limit and the 1 cm line. The tip above, appearance 0.82349 cm > 2/300 =
// 0.667 cm, fails it under "Tabiques", "Tab. frágil" and "Ninguna" alike,
// with its warning and the CTE verdict. Its tip load stepped from 3.0 to
// 5.5 t (30 to 55 kN): the appearance deflection grows with it and the
// line fails from the first step past 2/300 on, under "Ninguna" too.
TEST(SeccFlechaCalculo, LaPuntaSeComparaConConfortYAparienciaSinTabiques) {
  EntradaSeccFlecha e = VigaPuntaDerecha();
  for (int part : {0, 1, 2}) {
    SCOPED_TRACE(part);
    e.indice_part = part;
    const ResultadoSeccFlecha r = Calcula(e);
    ASSERT_TRUE(r.vuelo_der_res.has_value());
    const VueloSeccFlecha& v = *r.vuelo_der_res;
    EXPECT_NEAR(v.f_cp * 100, 0.82349, 1e-4);
    EXPECT_NEAR(v.f_frec * 100, 0.34594, 1e-4);
    EXPECT_TRUE(v.fallos.apariencia);
    EXPECT_FALSE(v.fallos.confort);
    EXPECT_FALSE(v.fallos.un_cm);
    EXPECT_FALSE(r.cumple_cte);
    std::vector<std::string> textos;
    for (const Aviso& a : r.avisos) textos.push_back(TextoAvisoSeccFlecha(a));
    EXPECT_NE(std::find(textos.begin(), textos.end(), Msg(942) + " - " + Msg(921)), textos.end());
  }
  e.indice_part = 2;
  double antes = 0;
  bool fallaba = false, alguna = false;
  for (int k = 0; k <= 10; ++k) {
    e.q[6] = 3.0 + 0.25 * k;
    SCOPED_TRACE(e.q[6]);
    const ResultadoSeccFlecha r = Calcula(e);
    ASSERT_TRUE(r.vuelo_der_res.has_value());
    const VueloSeccFlecha& v = *r.vuelo_der_res;
    EXPECT_GT(v.f_cp, antes);
    antes = v.f_cp;
    EXPECT_EQ(v.fallos.apariencia, v.f_cp > 2.0 / 300.0);
    EXPECT_TRUE(!fallaba || v.fallos.apariencia);
    EXPECT_EQ(r.cumple_cte, !v.fallos.apariencia && !v.fallos.confort && !v.fallos.activa &&
                                !r.fallos.activa && !r.fallos.confort && !r.fallos.apariencia);
    fallaba = v.fallos.apariencia;
    alguna = alguna || v.fallos.apariencia;
  }
  EXPECT_TRUE(alguna);
}

// The same tip beside a continuous right end with its typed moment 8.0 t m
// (every span loaded): under the rise the permanent shares turn the root
// by M L/3 + M_B L/6 - q L^3/24 = 0.5 + 8.0 x 8/6 - 32.0 = -20.833333 with
// the typed moment; the use load on the span, off the cantilever, turns it
// as the continuous beam does, the neighbour as long as the span and bare,
// the spans beyond by turns (three-moment equation, q 1.5, L2 64): M_B =
// q L2 (1/16, 1/20, 3/56, 1/19) = 6.0, 4.8, 5.142857, 5.052632 over 2 to 5
// spans, the least three spans': 4.8 x 8/6 - 32.0 = -25.6. (A free far end
// read -32.0 for the use shares, a clamped one 0.1875 x 2 - 32 + 16 =
// -15.625 and -16.0: no bounds of the beam's turn.)
TEST(SeccFlechaCalculo, LaPuntaQueSubeJuntoAUnApoyoContinuoGiraConLaViga) {
  EntradaSeccFlecha e = VigaFragil();
  e.luz = 8.0;
  e.q[1] = 1.5;
  e.estado_izq = 2;
  e.vuelo_izq = 0.5;
  e.q[5] = 0.0;
  e.estado_der = 1;
  e.mom_der = 8.0;
  e.indice_part = 0;
  e.carga_hist = {1.0, 0.0, 0.0, 6.0};
  const ResultadoSeccFlecha r = Calcula(e);
  ASSERT_TRUE(r.vuelo_izq_res.has_value());
  const VueloSeccFlecha& v = *r.vuelo_izq_res;
  const double EIs = r.E * r.Ie;
  const double propia = 0.125 * (1.5 * 0.5 / 8.0) / (r.E * v.Ie);
  const double gG = propia + 0.5 * -20.833333 / EIs;
  const double gQ = 0.5 * -25.6 / EIs;
  // Active as above: (gG 1.13 lambda + gQ ((1 + 0.8 lambda) 1.8 + 4.2)) / 7.
  const double l = v.lambda;
  EXPECT_NEAR(v.f_act, (gG * 1.13 * l + gQ * ((1 + 0.8 * l) * 1.8 + 4.2)) / 7.0, 1e-9);
}

// Dropped beside a continuous right end typed at 0: with the span bare and
// its neighbour (as long as the span) loaded, the far support hogs, and
// its typed every-span moment says nothing of that arrangement. L 5, q
// 1.5, a 2.00 cantilever with a 1 t tip: M = 1.5 x 4/2 + 2 = 5.0; the span
// bare, two spans, the neighbour's far end simple: 2 (5 + 5) M_B = 1.5 x
// 125/4 - 5 x 5 = 21.875, M_B = 1.09375 (held beyond: 17.5 M_B = -1.5625,
// less); E I theta = M L/3 + M_B L/6 = 8.333333 + 0.911458 = 9.244792 (a
// free far end read 8.333333). Every load standing, the clamped bound
// governs still: 5 x 5/4 - 7.8125 + 3.90625 = 2.34375 (the simple one with
// the typed 0: 8.333333 - 7.8125 = 0.520833). Own 2^3 (1.5 x 2/8 + 1/3) =
// 5.666667 over the cantilever's E Ie; active as above (fG 1.13 lambda +
// fQ ((1 + 0.8 lambda) 1.8 + 4.2)) / 7, the drop.
TEST(SeccFlechaCalculo, LaPuntaQueBajaJuntoAUnApoyoContinuoGiraConElVecinoCargado) {
  EntradaSeccFlecha e = VigaFragil();
  e.luz = 5.0;
  e.q[1] = 1.5;
  e.estado_izq = 2;
  e.vuelo_izq = 2.0;
  e.q[5] = 1.0;
  e.estado_der = 1;
  e.mom_der = 0.0;
  e.indice_part = 0;
  e.carga_hist = {1.0, 0.0, 0.0, 6.0};
  const ResultadoSeccFlecha r = Calcula(e);
  ASSERT_TRUE(r.vuelo_izq_res.has_value());
  const VueloSeccFlecha& v = *r.vuelo_izq_res;
  const double EIs = r.E * r.Ie;
  const double propia = 5.666667 / (r.E * v.Ie);
  const double fG = propia + 2.0 * 2.34375 / EIs, fQ = propia + 2.0 * 9.244792 / EIs;
  const double l = v.lambda;
  EXPECT_NEAR(v.f_act, (fG * 1.13 * l + fQ * ((1 + 0.8 * l) * 1.8 + 4.2)) / 7.0, 1e-8);
}

// A tip that the span's use load lifts fails as one that drops. A left
// cantilever of 0.50 m carrying the span's 1.5 t/m, the span 8.00, the
// right end simple, history 1 / 0 / 0 / 6 (W 7), "Tabiques":
//   the span's rotation at the root q L^3 / 24 = 1.5 * 512 / 24 = 32.0;
//   the cantilever's M = 1.5 * 0.25 / 2 = 0.1875 turns it by M L/3 = 0.5.
//   Use on the span and off the cantilever: fG = own + 0.5 (0.5 - 32.0) /
//   (E Ie), fQ = 0.5 (-32.0) / (E Ie) (the span's turn alone): both lift,
//   and the active deflection takes the rise; with the use off the span
//   it would drop by the cantilever's own small load and 0.5 * 0.5 only.
// A tip load of 0.2 t, its nature not asked, may be absent under the rise
// (CTE DB SE table 4.1): the rise is the same (the root's 0.2875 t m stays
// below its cracking moment and the span's Ma never takes the tip, so
// neither inertia moves); taken as sure it held the tip down by 0.2 *
// 0.125/3 of its own and 0.5 * 0.1 * 8/3 of its root's turn.
TEST(SeccFlechaCalculo, LaPuntaQueSubeSeComparaComoLaQueBaja) {
  for (double P : {0.0, 0.2}) {
  SCOPED_TRACE(P);
  EntradaSeccFlecha e = VigaFragil();
  e.luz = 8.0;
  e.q[1] = 1.5;
  e.estado_izq = 2;
  e.vuelo_izq = 0.5;
  e.q[5] = P;
  e.estado_der = 0;
  e.mom_der = 0;
  e.indice_part = 0;
  e.carga_hist = {1.0, 0.0, 0.0, 6.0};
  const ResultadoSeccFlecha r = Calcula(e);
  ASSERT_TRUE(r.vuelo_izq_res.has_value());
  const VueloSeccFlecha& v = *r.vuelo_izq_res;
  // With the span's E Ie and the cantilever's own E Ie_v:
  const double EIs = r.E * r.Ie;
  const double propia = 0.125 * (1.5 * 0.5 / 8.0) / (r.E * v.Ie);
  const double fG = propia + 0.5 * (0.5 - 32.0) / EIs;
  const double fQ = 0.5 * -32.0 / EIs;
  // Active (lambda v.lambda, xi 0.87 / 1.2): (fG 1.13 lambda + fQ ((1 +
  // 0.8 lambda) 1.8 + 4.2)) / 7, a rise.
  const double l = v.lambda;
  const double subida = (fG * 1.13 * l + fQ * ((1 + 0.8 * l) * 1.8 + 4.2)) / 7.0;
  EXPECT_LT(subida, 0.0);
  EXPECT_NEAR(v.f_act, subida, 1e-9);
  EXPECT_EQ(v.fallos.activa, -subida > 2 * 0.5 / 400);
  }
}

// A continuous far end's typed moment turns the cantilever's root as at a
// plain end. The span 8.00 m (30 x 40, q 0.1 t/m), a right cantilever of
// 1.00 m with a 3.6 t tip load, "Tabiques" (active limit 2·1.00/400 = 0.50
// cm, appearance 2/300 = 0.667 cm), the left end continuous with 4 t·m
// typed: the turn gains M_B·L/6 = 4·8/6 = 5.333 t·m² over the span's E·Ie.
// Span Ma = 0.4 M0 = 0.32 < Mcr (Ib); the support, 4o12 over 4o16 with n
// 2e7/2726404 = 7.33567, Icr = 3.0961e-4, cracks at its edition's strength:
// EHE-98 Mcr = 2 * 316.3456 * 0.0016 / 0.4 = 2.530764, (2.530764/4)^3 =
// 0.253265, Ie1 = 0.253265 * 0.0016 + 0.746735 * 3.0961e-4 = 6.3642e-4, Ie
// = 0.75 * 0.0016 + 0.25 * 6.3642e-4 = 1.35911e-3, E Ie = 3705.5 t·m²:
// 5.333/3705.5 = 0.1439 cm; EHE-08 Mcr 2.462365, 0.233280, Ie1 =
// 6.1063e-4, Ie = 1.35266e-3, E Ie = 3687.9: 0.1446 cm, on fG and on fQ alike (at 0 t·m
// the span stands at Ib, stiffer, and its root's own turn is smaller
// still). With the tip's lambda = 1/(1 + 50 * 2.2619e-4/(0.3 * 0.356)) =
// 0.904244 the active share weighs (3.4 * 1.13 l + (1 + 1.13 l) + (1 + l)
// + (1 + 0.8 l) 1.8 + 4.2)/11.4 = (7.400145 + 7.302111)/11.4 = 1.289672
// and the appearance (1 + 2 l)(5.4 + 1.8)/11.4 = 2.808488 * 0.631579 =
// 1.773782: from 0 to 4 t·m the active deflection gains at least 1.289672
// * 0.1439 = 0.1856 cm (EHE-08 0.1865) and the appearance 1.773782 *
// 0.1439 = 0.2552 (0.2565); Msg 944 and 942, both editions. Typed 0 / 4 / 10 t·m: the tip never
// falls, and never reads below the plain end with the same moment.
TEST(SeccFlechaCalculo, ElMomentoDelExtremoContinuoGiraLaRaizDelVoladizo) {
  prueba::MensajesMarcados mensajes;
  struct Edicion {
    int ehe;
    double giro_cm;  // M_B L/6 over the span's E Ie at 4 t·m, as above
  };
  for (const Edicion ed : {Edicion{1998, 0.1439}, Edicion{2008, 0.1446}}) {
    const int ehe = ed.ehe;
    double anterior_act = 0, anterior_cp = 0, act0 = 0, cp0 = 0;
    for (double M : {0.0, 4.0, 10.0}) {
      SCOPED_TRACE(testing::Message() << ehe << " M " << M);
      EntradaSeccFlecha e = VigaFragil();
      e.ehe = ehe;
      e.luz = 8.0;
      e.q[1] = 0.1;
      e.estado_izq = 1;
      e.mom_izq = M;
      e.estado_der = 2;
      e.vuelo_der = 1.0;
      e.q[6] = 3.6;
      e.indice_part = 0;
      const ResultadoSeccFlecha r = Calcula(e);
      ASSERT_TRUE(r.vuelo_der_res.has_value());
      const VueloSeccFlecha& v = *r.vuelo_der_res;
      EXPECT_GE(v.f_act, anterior_act);
      EXPECT_GE(v.f_cp, anterior_cp);
      anterior_act = v.f_act, anterior_cp = v.f_cp;
      if (M == 0.0) act0 = v.f_act, cp0 = v.f_cp;
      EntradaSeccFlecha simple = e;
      simple.estado_izq = 0;
      const ResultadoSeccFlecha s = Calcula(simple);
      ASSERT_TRUE(s.vuelo_der_res.has_value());
      EXPECT_GE(v.f_act, s.vuelo_der_res->f_act - 1e-9);
      EXPECT_GE(v.f_cp, s.vuelo_der_res->f_cp - 1e-9);
      if (M == 4.0) {
        EXPECT_GE((v.f_act - act0) * 100, 1.289672 * ed.giro_cm - 0.001);
        EXPECT_GE((v.f_cp - cp0) * 100, 1.773782 * ed.giro_cm - 0.001);
        EXPECT_TRUE(v.fallos.activa);
        EXPECT_TRUE(v.fallos.apariencia);
        EXPECT_FALSE(r.cumple_cte);
        std::vector<int> msgs;
        for (const Aviso& a : r.avisos) msgs.push_back(a.msg);
        EXPECT_NE(std::find(msgs.begin(), msgs.end(), 944), msgs.end());
        EXPECT_NE(std::find(msgs.begin(), msgs.end(), 942), msgs.end());
      }
    }
  }
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// A span of L 5 m under q_eq 1 t/m with E Ie 1000 t m2: the fixed span's
// floor q L4 / (384 E I) = 625 / 384000 = 0.0016276 m, M0 = q L2 / 8 =
// 3.125 m t and its 0.4 M0 = 1.25 m t; deflections downward.
ResultadoSeccFlecha VanoMomentosDados(double f_perm, double f_uso, double Ma) {
  ResultadoSeccFlecha r;
  r.calculado = true;
  r.L = 5;
  r.q_eq = 1;
  r.E = 1000;
  r.Ie = 1;
  r.M0 = 3.125;
  r.Mcr = 1.0;
  r.Ma = Ma;
  r.f_inst_perm = f_perm;
  r.f_inst_uso = f_uso;
  r.f_act = 0.004;
  r.f_inf = 0.006;
  return r;
}

TEST(SeccFlechaMomentoDado, MoreOfATypedHoggingMomentMayLiftTheRatiosOnlyWhileItRelievesTheSpan) {
  const double suelo = 625.0 / 384000.0;
  struct Caso {
    const char* que;
    double mom_izq;
    int estado_izq;
    double f_perm, f_uso, Ma;
    std::vector<std::string> suben;
  };
  const std::vector<Caso> casos = {
      // 0.0060 above the floor 0.0016276: the relief (Mi + Md) L2 / (16 E I) still acts.
      {"relief above the floor", 2.0, 0, 0.0060, 0.0070, 1.25, {"TxtRes1", "TxtRes2"}},
      // Both deflections on the floor but Ma 2.0 above 0.4 M0 1.25 and Mcr 1.0: a
      // smaller Ma cracks the span less.
      {"stiffer span", 2.0, 1, suelo, suelo, 2.0, {"TxtRes1", "TxtRes2"}},
      // On the floor and Ma at 0.4 M0: more moment only cracks the supports more.
      {"floor and Ma floor", 2.0, 0, suelo, suelo, 1.25, {}},
      // Ma 0.9 below Mcr 1.0 (uncracked span, Ie = Ib) and the deflections on the floor.
      {"uncracked span on the floor", 2.0, 0, suelo, suelo, 0.9, {}},
      // A cantilever end takes its own root moment, not the typed one.
      {"cantilever end", 2.0, 2, 0.0060, 0.0070, 1.25, {}},
      {"no moment typed", 0.0, 0, 0.0060, 0.0070, 1.25, {}},
  };
  for (const Caso& c : casos) {
    EntradaSeccFlecha e;
    e.mom_izq = c.mom_izq;
    e.estado_izq = c.estado_izq;
    EXPECT_EQ(SubenConMomentoDadoSeccFlecha(e, VanoMomentosDados(c.f_perm, c.f_uso, c.Ma), true),
              c.suben)
        << c.que;
  }
}

TEST(SeccFlechaEtapas, MoreOfAStageLowersADeflectionOnlyWhereItsFactorIsBelowTheMean) {
  // The stages 3.4 / 1 / 1 / 2 (W 7.4), fG = fQ = f = 0.01 m, lambda 1,
  // xi 1.0 / 1.2 / 1.4 at the partitions, the other loads, the use load
  // (k3 1, later than the partitions), psi1 0.5, psi2 0.3.
  // Active factors (EHE art. 50.2.2.3): self weight 1 (2 - 1.0) = 1, partitions
  // 1 + 1 = 2, other loads 1 + (2 - 1.2) = 1.8, use 1 + 0.3 (2 - 1.4) = 1.18;
  // f_act = f (3.4 + 2 + 1.8 + 2 x 1.18) / 7.4 = 9.56 / 7.4 f = 1.2919 f.
  // Long-term (1 + 2 lambda) = 3: permanent 3, use 3 x 0.5 = 1.5;
  // f_inf = 3 f (5.4 + 1.0) / 7.4 = 2.5946 f.
  const double f = 0.01;
  ResultadoSeccFlecha r;
  r.calculado = true;
  r.f_inst_perm = r.f_inst_uso = f;
  r.lambda0 = 1.0;
  r.xi = {0.0, 1.0, 1.2, 1.4};
  r.psi1 = 0.5;
  r.psi2 = 0.3;
  r.f_act = 9.56 / 7.4 * f;
  r.f_inf = 3.0 * 6.4 / 7.4 * f;
  EntradaSeccFlecha e;
  e.dia = {0, 90, 180, 365};
  const std::vector<std::pair<int, std::vector<std::string>>> casos = {
      {1, {}},                      // 2 > 1.2919 and 3 > 2.5946: both rise with it
      {2, {}},                      // 1.8 > 1.2919, 3 > 2.5946
      {3, {"TxtRes1", "TxtRes2"}},  // 1.18 < 1.2919, 1.5 < 2.5946
  };
  for (const auto& [etapa, suben] : casos)
    EXPECT_EQ(SubenConCargaEtapaSeccFlecha(e, r, etapa), suben) << "stage " << etapa;
  // The other permanent loads at 90 days, before the partitions at 180 (k3
  // 0, xi 1.0 and 1.2): self weight 3.4 x (2 - 1.2) = 2.72, partitions
  // 1 + 0.8 = 1.8, other loads 0 + (2 - 1.0) = 1.0, use 2 x 1.18 = 2.36;
  // f_act = (2.72 + 1.8 + 1.0 + 2.36) / 7.4 f = 1.0649 f, above their 1.0:
  // they lower it; long-term 3 > 2.5946 still.
  e.dia = {0, 180, 90, 365};
  r.xi = {0.0, 1.2, 1.0, 1.4};
  r.f_act = 7.88 / 7.4 * f;
  EXPECT_EQ(SubenConCargaEtapaSeccFlecha(e, r, 2), std::vector<std::string>{"TxtRes1"});
}

// Pushed down, the span bends by its loads' true line: the uniform load of
// the same simple moment understates loads towards the ends. L 5.5, both
// ends free with no moment, three stretches of 0.1 t/m and P1 = P2 = 3 t at
// 0.5 m from each end. Per E Ie (t m3), at mid-span (the largest, by
// symmetry): the two loads P a (3 L2 - 4 a2)/24 = 3 x 0.5 x (90.75 - 1)/24
// = 5.609375, the line 5 x 0.1 x 5.5^4/384 = 1.191488: 6.800863. The
// uniform equivalent of M0 = 3 x 0.5 + 0.1 x 5.5^2/8 = 1.878125, 5 M0
// L2/48 = 5.918066, read 13 % short.
TEST(SeccFlechaCalculo, UnVanoEmpujadoFlectaPorLaLineaDeSusCargas) {
  EntradaSeccFlecha e;
  e.indice_horm = 4;
  e.indice_acero = 2;
  e.ehe = 2008;
  e.estado_izq = e.estado_der = 0;
  e.mom_izq = e.mom_der = 0;
  e.indice_tramos = 2;
  e.luz = 5.5;
  e.a1 = 0.5, e.a2 = 4.5;
  e.q[0] = 3.0, e.q[1] = 0.1, e.q[2] = 0.1, e.q[3] = 0.1, e.q[4] = 3.0;
  const ResultadoSeccFlecha r = CalcSeccFlecha(e);
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  EXPECT_NEAR(r.f_inst_perm * r.E * r.Ie, 6.800863, 1e-3);
  EXPECT_NEAR(r.f_inst_uso * r.E * r.Ie, 6.800863, 1e-3);
}

}  // namespace
}  // namespace zv
