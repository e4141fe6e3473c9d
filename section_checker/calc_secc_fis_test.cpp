#include "section_checker/calc_secc_fis.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "core/globales.h"
#include "tests/support/mensajes_marcados.h"

namespace zv {
namespace {

// General materials of the main window: HA-25 (index 3), B-500-S (index 1).
constexpr int kFisHorGral = 3, kFisAceGral = 1;

ResultadoSeccFis CalculaFis(const EntradaSeccFis& e) { return CalcSeccFis(e, kFisHorGral, kFisAceGral); }

class CalcSeccFisPrueba : public ::testing::Test {
 protected:
  void SetUp() override { sep_ = SepDecimal; SepDecimal.assign(1, ','); }
  void TearDown() override { SepDecimal = sep_; }
  prueba::MensajesMarcados mensajes_;
  std::string sep_;
};

// The window's defaults: b 0.30, h 0.50, cover 25, stirrups o 8, layer 1 5 o 25,
// compression 2 o 12, 400 kN*m, HA-25, B-500-S, class I.
// c = 0.025 + 0.008 + 0.025/2 = 0.0455 m. a = 7.5 * 25 / 1000 = 0.1875 <= h/2,
// Aef = 0.30 * (0.1875 + 0.0455) = 0.0699 m2 = 699 cm2. ng = 4,
// s = (0.30 - 0.091 - 0.025) / 4 = 0.046 m. As = 5 * pi * 0.0125^2 = 2.45437e-3,
// sm = 0.091 + 0.2 * 0.046 + 0.05 * 0.025 * 0.0699 / 2.45437e-3 = 0.091 + 0.0092
// + 0.03560 = 0.13580 m. sigma_s 41 378 t/m2 at n = 2e7/Ec = 8.04695 (worked
// in flecha_talmor_test.cpp): 414 MPa. sigma_sr cracks the concrete at
// EHE-08's fct,m,fl (art. 49.2.4) = (1.6 - 0.5) * 256.50 = 282.15 t/m2: Mcr
// 2 * 282.15 * 0.003125 / 0.5 = 3.5268, sigma_sr = 41 378 * 3.5268 / 40 =
// 3 648 t/m2, 36 MPa (EHE-98's fct,m 256.50 gives 3 317, 33 MPa). The
// strain, shown as the width uses it, at the bars' Es 2e7 t/m2: 41378 / 2e7
// * (1 - 0.5 * 0.088171^2) = 2.06891e-3 * 0.996113 = 2.06 per mil. wk =
// 1000 * 2.06087e-3 * 1.7 * 0.1358 = 0.4758 > 0.4 mm (EHE-98: q 0.080156,
// 2.06891e-3 * 0.996788 = 2.06227e-3, 0.4761).
// Minimum: U = 2.45437e-3 * 50000 / 1.15 = 2.45437e-3 * 43478.26 = 106.71 t >= 0.04 * 0.15 *
// 2500 / 1.5 = 10 t and >= 0.0028 * 0.15 * 43478.26 = 18.26 t.
TEST_F(CalcSeccFisPrueba, ValoresPorDefecto) {
  const ResultadoSeccFis r = CalculaFis({});
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.U, 106.712, 1e-3);
  EXPECT_NEAR(r.U_compresion, 9.835, 1e-3);  // 2 * pi * 0.006^2 * 43478.26
  EXPECT_NEAR(r.s, 0.046, 1e-6);
  EXPECT_NEAR(r.sm, 0.13580, 1e-5);
  const TextosSeccFis t = TextosResultadoSeccFis(r);
  EXPECT_EQ(t.txtAreaEficaz, "699");
  EXPECT_EQ(t.txtFi, "25");
  EXPECT_EQ(t.txtSm, "13,58");
  EXPECT_EQ(t.txtSigmaR, "36");
  EXPECT_EQ(t.txtSigma, "414");
  EXPECT_EQ(t.txtEsm, "2,06");
  EXPECT_EQ(t.txtWk, "0,48");
  EXPECT_NEAR(r.wk, 0.4758, 2e-4);
  EntradaSeccFis e98;
  e98.ehe = 1998;
  const ResultadoSeccFis r98 = CalculaFis(e98);
  EXPECT_EQ(TextosResultadoSeccFis(r98).txtSigmaR, "33");
  EXPECT_NEAR(r98.wk, 0.4761, 2e-4);
  EXPECT_EQ(t.txtWmax, "0,4");
  EXPECT_EQ(t.TxtRes1, "#963");
  EXPECT_EQ(t.avisos, std::vector<std::string>{"#916"});

  // The main window's materials stand in for "Idem gral.".
  EntradaSeccFis e;
  e.indice_horm = 0;
  e.indice_acero = 0;
  const ResultadoSeccFis n = CalculaFis(e);
  ASSERT_TRUE(n.calculado);
  EXPECT_EQ(n.sigma_s, r.sigma_s);
  EXPECT_EQ(n.wk, r.wk);
  EXPECT_EQ(n.avisos, r.avisos);
}

// The self-check's least width (EHE art. 49.2.4), on the defaults: c
// measured to the bars' axis as the suite reads it, 0.025 + 0.008 +
// 0.0125 = 0.0455 (the concrete cover 0.033 would leave the bound 0.025 m
// of sm, 18 %, below every sound width, room a 4.5 % fault hides in), d =
// 0.5 - 0.0455 = 0.4545, d' = 0.033 + 0.006 = 0.039, As 2.45437e-3, As'
// 2.26195e-4, n = 200000/(8500 x 33^(1/3)) = 7.33567. Bending alone: 0.15
// x^2 + 0.019664 x - 8.2476e-3 = 0, x = 0.17793; per unit of the top stress
// over x the moment about the steel is 0.15 x^2 (d - x/3) + n As' (x - d')
// (d - d') = 1.97251e-3, so sigma_s = 7.33567 x 0.4 x 0.27657/1.97251e-3 =
// 411.42 N/mm2. fct,m,fl = 1.1 x 0.30 x 25^(2/3) = 2.82146 against the
// gross face's 0.4/0.0125 = 32: q = 0.088171, esm = 411.42/200000 x (1 -
// 0.5 x 0.0077741) = 2.04909e-3. s = (0.30 - 0.091 - 0.025)/4 = 0.046 (at
// most 15 x 0.025), Ac = 0.30 x min(0.1875 + 0.0455, 0.25) = 0.0699, sm =
// 0.091 + 0.0092 + 0.05 x 0.025 x 0.0699/2.45437e-3 = 0.135800. wk >= 1.7
// x 0.135800 x 2.04909e-3 = 0.47305 mm (0.47058 with 0.5 % and 0.0001 mm of
// rounding) against the sound 0.4758 (ValoresPorDefecto). The bars at
// 210000 N/mm2 lower the window's strain by about 200/210 (n 5 % up moves
// sigma_s by 0.3 %): 0.4758 -> 0.4543 mm and 2.0609e-3 -> 1.968e-3, under
// the width's 0.47058 and the strain's 2.04909e-3 x 0.995 = 2.03884e-3:
// both refused.
// Halved, 0.2271, or the strain at its 0.4 floor whatever the moment, 1.7 x
// 0.1358 x 0.4 x 414.83/200000 = 0.1915 mm, it is refused.
// M 30: sigma_s = 30.857, q = 2.82146/2.4 = 1.17561, the floor: 1.7 x
// 0.135800 x 0.4 x 30.857/200000 = 0.014247. The window with the strain's
// floor left out: 3111.3/2e7 x (1 - 0.5 x 1.17560^2) = 1.55565e-4 x
// 0.30898, x 1.7 x 0.1358 = 0.011097, under 0.014076: refused.
// N 150 kN of compression: about the steel 0.4 + 0.15 (0.4545 - 0.25) =
// 0.43068, the depth where moment over force is 0.43068/0.15 is x =
// 0.18813: sigma_s = 385.55, face 32 - 1 = 31, q = 0.09101, esm =
// 1.91978e-3, wk >= 1.7 x 0.135800 x 1.91978e-3 = 0.44320 (the window's
// 0.4462): a width of 0 or 0.30 under it is refused.
// "Idem gral." takes the list's least, HA-50's: n = 6.07857, x = 0.16594,
// sigma_s = 407.59, fct = 1.1 x 0.3 x 13.572 = 4.4788, q = 0.13996, esm =
// 2.01800e-3, wk >= 1.7 x 0.135800 x 2.01800e-3 = 0.46587 (0.46344 with the
// rounding): 0.465 passes there and is refused under a typed HA-25
// (0.47058), whatever the work's index; 0.462 is refused under either.
TEST_F(CalcSeccFisPrueba, CotaDeAberturaMinima) {
  struct Caso {
    const char* nombre;
    std::function<void(EntradaSeccFis&)> cambia;
    float wk;  // forged width (mm), or -1: the sound one passes
    bool rechaza;
    double esm = -1;  // forged shown strain, or -1: the sound one
  };
  const std::vector<Caso> casos = {
      {"sana", [](EntradaSeccFis&) {}, -1, false},
      {"mitad", [](EntradaSeccFis&) {}, 0.2271f, true},
      {"deformacion_en_su_minimo", [](EntradaSeccFis&) {}, 0.1915f, true},
      {"tres_capas_sana",
       [](EntradaSeccFis& e) {
         e.capa = {true, true};
         e.canto = 70;
       },
       -1, false},
      {"ehe98_sana", [](EntradaSeccFis& e) { e.ehe = 1998; }, -1, false},
      {"momento_bajo_sana", [](EntradaSeccFis& e) { e.momento = 30; }, -1, false},
      {"momento_bajo_sin_suelo", [](EntradaSeccFis& e) { e.momento = 30; }, 0.011097f, true},
      {"ancha_sana", [](EntradaSeccFis& e) { e.ancho = 80; e.canto = 40; }, -1, false},
      {"indirectas_sana", [](EntradaSeccFis& e) { e.acciones = 0; }, -1, false},
      {"compresion_sana", [](EntradaSeccFis& e) { e.axil = -150; }, -1, false},
      {"compresion_cerrada", [](EntradaSeccFis& e) { e.axil = -150; }, 0.0f, true},
      {"compresion_baja", [](EntradaSeccFis& e) { e.axil = -150; }, 0.30f, true},
      {"compresion_sin_fisura_sana", [](EntradaSeccFis& e) { e.axil = -5000; }, -1, false},
      {"idem_gral_sana", [](EntradaSeccFis& e) { e.indice_horm = 0; }, -1, false},
      {"idem_gral_sobre_ha50", [](EntradaSeccFis& e) { e.indice_horm = 0; }, 0.465f, false},
      {"idem_gral_bajo_ha50", [](EntradaSeccFis& e) { e.indice_horm = 0; }, 0.462f, true},
      {"ha25_bajo_su_cota", [](EntradaSeccFis&) {}, 0.465f, true},
      // Between the sound bound and 5 % under it: the slack the bound once
      // kept for bars at 210000 passed it.
      {"ha25_bajo_sin_holgura", [](EntradaSeccFis&) {}, 0.370f, true},
      // The bars at 210000: the width and the shown strain each 4.5 % low.
      {"barras_a_210000", [](EntradaSeccFis&) {}, 0.4543f, true},
      {"deformacion_a_210000", [](EntradaSeccFis&) {}, -1, true, 1.968e-3},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntradaSeccFis e;
    c.cambia(e);
    ResultadoSeccFis r = CalculaFis(e);
    ASSERT_TRUE(r.calculado);
    if (c.wk >= 0) r.wk = c.wk;
    if (c.esm >= 0) r.esm = c.esm;
    EXPECT_EQ(CotaSeccFis(e, r).has_value(), c.rechaza);
  }
}

// Layer 1 of 2 o 10 with B-400-S: U = 2 * pi * 0.005^2 * 40000 / 1.15 = 5.46364 t;
// 5.46364 / 10 = 54.636 % cut to 54.63; geometric 0.0033 * 0.15 * 34782.61 = 17.2174 t,
// 5.46364 / 17.2174 = 31.733 % cut to 31.73.
TEST_F(CalcSeccFisPrueba, AvisosDeCuantiaMinima) {
  EntradaSeccFis e;
  e.traccion[0] = {2, 10};
  e.indice_acero = 1;
  const TextosSeccFis t = TextosResultadoSeccFis(CalculaFis(e));
  ASSERT_GE(t.avisos.size(), 2u);
  EXPECT_EQ(t.avisos[0], "#443( 54.63% )");
  EXPECT_EQ(t.avisos[1], "#448( 31.73% )");
  // Below 1 % the plain number form, no zero before the point.
  EXPECT_EQ(TextoAvisoSeccFis({448, {0.44}}), "#448( .44% )");
}

// One o 25 bar at 30 kN*m: ng = 0, one gap across the clear width,
// s = 0.30 - 2 * 0.0455 - 0.025 = 0.184 m; As = 4.9087e-4, Aef 0.0699,
// sm = 0.091 + 0.0368 + 0.05 * 0.025 * 0.0699 / 4.9087e-4 = 0.091 + 0.0368 + 0.17800
// = 0.30580 m. d 0.4545, rho1 = 4.9087e-4 / 0.13635 = 0.0036001, n = 2e7 / Ec
// = 8.04695, n rho1 = 0.028970, x = 0.4545 * 0.028970 * (sqrt(1 + 2 / 0.028970)
// - 1) = 0.013167 * 7.36874 = 0.097024 m; Icr = b x^3/3 + n As (d - x)^2 =
// 9.1328e-5 + 3.95002e-3 * 0.357476^2 = 5.9611e-4 m4;
// sigma_s = 8.04695 * 3.0 * 0.357476 / 5.9611e-4 = 14 477 t/m2 = 145 MPa;
// sigma_sr at EHE-08's fct,m,fl (Mcr 1.1 * 3.2062 = 3.5268) = sigma_s * 3.5268 / 3.0
// = 17 019 = 170 MPa; 1 - 0.5 * 1.17560^2 = 0.30899 < 0.4, the floor:
// wk = 1000 * 14477 / 2e7 * 0.4 * 1.7 * 0.30580 = 0.1505 mm (EHE-98's fct,m,
// sigma_sr 155 MPa: 1000 * 14477 / 2e7 * (1 - 0.5 * 1.06875^2) * 1.7 * 0.30580 = 0.161).
TEST_F(CalcSeccFisPrueba, UnaSolaBarra) {
  EntradaSeccFis e;
  e.traccion[0] = {1, 25};
  e.momento = 30;
  const ResultadoSeccFis r = CalculaFis(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.ng, 0);
  EXPECT_NEAR(r.s, 0.184, 1e-6);
  EXPECT_NEAR(r.sm, 0.30580, 1e-5);
  EXPECT_NEAR(r.sigma_s / 100, 144.8, 0.5);
  EXPECT_NEAR(r.sigma_sr / 100, 170.2, 0.5);
  EXPECT_NEAR(r.wk, 0.1505, 5e-4);
  EXPECT_EQ(r.msg_resultado, 962);
  EXPECT_TRUE(r.avisos.empty());
}

TEST_F(CalcSeccFisPrueba, MomentoNuloNoFisura) {
  EntradaSeccFis e;
  e.momento = 0;
  const ResultadoSeccFis r = CalculaFis(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.sigma_s, 0.0);
  EXPECT_EQ(r.esm, 0.0);
  EXPECT_EQ(r.wk, 0.0f);
  EXPECT_EQ(TextosResultadoSeccFis(r).TxtRes1, "#962");
}

// EHE table 5.1.1.2 through the window's lists; the limit never depends on an
// earlier check.
TEST_F(CalcSeccFisPrueba, AberturaLimitePorExposicion) {
  struct Caso {
    int general, especifica;
    float wmax;
  } casos[] = {
      {0, -1, 0.4f},  // "I ", no selection
      {0, 0, 0.4f},   // "I ", blank
      {0, 6, 0.4f},   // "I " + "E ": E does not change the general limit
      {3, 1, 0.1f},   // "IIIa" + "Qa": the chemical class rules
      {1, 5, 0.2f},   // "IIa" + "F "
      {1, -1, 0.3f},  // "IIa"
      {6, -1, 0.2f},  // "IV"
      {5, 0, 0.1f},   // "IIIc"
  };
  for (const Caso& c : casos) {
    EntradaSeccFis e;
    e.amb_general = c.general;
    e.amb_especifico = c.especifica;
    EXPECT_EQ(CalculaFis(e).wmax, c.wmax) << c.general << "/" << c.especifica;
  }
  EXPECT_TRUE(FisuraAdmisible(0.4f, 0.4f));
  EXPECT_FALSE(FisuraAdmisible(std::nextafter(0.4f, 1.0f), 0.4f));
}

TEST_F(CalcSeccFisPrueba, CapasYGruposSoloCuandoEstanMarcados) {
  const ResultadoSeccFis base = CalculaFis({});
  EntradaSeccFis e;
  // Unticked groups of any size change nothing.
  for (GrupoBarrasFis& g : e.traccion) g = {4, 32};
  e.traccion[0] = {5, 25};
  e.compresion[1] = {4, 32};
  ResultadoSeccFis r = CalculaFis(e);
  EXPECT_EQ(r.U, base.U);
  EXPECT_EQ(r.sm, base.sm);
  EXPECT_EQ(r.U_compresion, base.U_compresion);
  // Layers 2 and 3 with their "+" groups: 4 groups of 4 o 32 add
  // 16 * pi * 0.016^2 * 43478.26 = 0.0128680 * 43478.26 = 559.48 t to U; c
  // stays (layer 1 lies against the stirrups), the thickest tension bar is now
  // o 32: s = (0.30 - 0.091 - 0.032) / 4 = 0.04425 m.
  e.capa = {true, true};
  e.mas = {false, true, true};
  r = CalculaFis(e);
  EXPECT_NEAR(r.U - base.U, 559.48, 0.01);
  EXPECT_EQ(r.fi, 32);
  EXPECT_EQ(r.Recub, base.Recub);
  EXPECT_NEAR(r.s, 0.04425, 1e-6);
  EXPECT_LT(r.sm, base.sm);
  // Layer 1's "+" group of 2 o 12: its bars share layer 1, ng = 4 + 2 = 6,
  // s = 0.184 / 6; the cover keeps the larger o 25, o stays 25.
  EntradaSeccFis m;
  m.mas[0] = true;
  r = CalculaFis(m);
  EXPECT_EQ(r.fi, 25);
  EXPECT_EQ(r.Recub, base.Recub);
  EXPECT_NEAR(r.s, 0.184 / 6, 1e-6);
  // The compression "+" group enters U' only.
  EntradaSeccFis k;
  k.mas_compresion = true;
  r = CalculaFis(k);
  EXPECT_NEAR(r.U_compresion, 2 * base.U_compresion, 1e-9);
  EXPECT_EQ(r.sm, base.sm);
}

// EHE art. 49.2.4 takes the thickest tension bar. 30 x 50, cover 25, stirrups o 8, HA-25, B-500-S,
// IIa, layer 1 2 o 12 + 2 o 25 (either order), top 2 o 12, 140 kN*m.
// c = 0.025 + 0.008 + 0.025 / 2 = 0.0455 m; phi = 25 mm; ng = 1 + 2 = 3,
// s = (0.30 - 0.091 - 0.025) / 3 = 0.061333 m; a = 7.5 * 0.025 = 0.1875 <= h / 2,
// Aef = 0.30 * (0.1875 + 0.0455) = 0.0699 m2; As = 2 pi 0.006^2 + 2 pi 0.0125^2 = 1.20794e-3 m2;
// sm = 0.091 + 0.2 * 0.061333 + 0.05 * 0.025 * 0.0699 / 1.20794e-3 = 0.091 + 0.012267 + 0.072334
// = 0.175600 m. d = 0.4545, n = 2e7 / (8500 * 25^(1/3) * 100) = 8.04695, rho1 = 8.8589e-3,
// rho2 = 1.6585e-3: x = 0.13897 m, Icr = 1.25203e-3 m4; sigma_s = 8.04695 * 14 * 0.31553 / 1.25203e-3
// = 28 391 t/m2, sigma_sr (EHE-08 Mcr 1.1 * 3.2062 m*t) = 7 152; q = 0.25191, esm = 28391 / 2e7
// * (1 - 0.5 q^2) = 1.37452e-3; wk = 1000 * 1.37452e-3 * 1.7 * 0.1756 = 0.410 mm > 0.30:
// "No cumple", Msg 916.
// The first group's o 12 gave 0.28 and "Cumple" in one order, 0.39 in the other.
TEST_F(CalcSeccFisPrueba, DiametroDeLaBarraMasGruesa) {
  for (bool gruesa_primero : {false, true}) {
    SCOPED_TRACE(gruesa_primero);
    EntradaSeccFis e;
    e.amb_general = 1;
    e.momento = 140;
    e.mas[0] = true;
    e.traccion[0] = gruesa_primero ? GrupoBarrasFis{2, 25} : GrupoBarrasFis{2, 12};
    e.traccion[1] = gruesa_primero ? GrupoBarrasFis{2, 12} : GrupoBarrasFis{2, 25};
    const ResultadoSeccFis r = CalculaFis(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(r.fi, 25);
    EXPECT_NEAR(r.Aef, 0.0699, 1e-7);
    EXPECT_NEAR(r.s, 0.061333, 1e-6);
    EXPECT_NEAR(r.sm, 0.175600, 1e-6);
    EXPECT_NEAR(r.wk, 0.410, 1e-3);
    const TextosSeccFis t = TextosResultadoSeccFis(r);
    EXPECT_EQ(t.txtFi, "25");
    EXPECT_EQ(t.txtWk, "0,41");
    EXPECT_EQ(t.TxtRes1, "#963");
    EXPECT_EQ(t.avisos, std::vector<std::string>{"#916"});
  }
  // A group of no bars adds no diameter; layer 2 counts only while ticked.
  EntradaSeccFis e;
  e.mas[0] = true;
  e.traccion[1] = {0, 32};
  e.traccion[2] = {2, 32};
  EXPECT_EQ(CalculaFis(e).fi, 25);
  e.capa[0] = true;
  EXPECT_EQ(CalculaFis(e).fi, 32);
}

// Each tension layer at its own depth. 30 x 50, cover 25, stirrups o 8,
// HA-25, B 500 S, IIa (wmax 0.3), layer 1 2 o 12 + 2 o 25, layer 2 2 o 25
// ticked 20 mm apart, top 2 o 12, Mf 215 kN*m.
//   Layer 1 F1: As 2.26195e-4 + 9.81748e-4 = 1.20794e-3 m2 at d1 = 0.50 -
//   0.0455 = 0.4545; layer 2 9.81748e-4 at d2 = 0.4545 - (0.0125 + 0.020 +
//   0.0125) = 0.4095; centroid d = (1.20794 x 0.4545 + 0.981748 x 0.4095) /
//   2.18969 = 0.434324. sm keeps layer 1 (c 0.0455, s = 0.184 / 3 =
//   0.061333, Aef 0.0699): 0.091 + 0.012267 + 0.05 x 0.025 x 0.0699 /
//   2.18969e-3 = 0.143170 m.
//   n = 2e7 / Ec = 8.046946; rho1 = 2.18969e-3 / (0.30 x 0.434324) =
//   0.016805, rho2 = 2.26195e-4 / 0.130297 = 1.7360e-3 (compression at
//   0.0455): x = 0.171357, Icr = b x^3/3 + n As1 (d - x)^2 + n As2 (x -
//   r)^2 = 1.75046e-3 m4; sigma_s = 8.046946 x 21.5 x (0.434324 -
//   0.171357) / 1.75046e-3 = 25 991 t/m2 (24 772 at layer 1's depth, x =
//   0.176323, Icr 1.94284e-3: +4.9 %).
//   EHE-08: Mcr = 2 x 1.1 x 256.50 x 0.003125 / 0.5 = 3.52683, sigma_sr =
//   4 263, q = 3.52683/21.5 = 0.164039, esm = 25991 / 2e7 x (1 - 0.5 q^2)
//   = 1.28205e-3; wk = 1000 x 1.28205e-3 x 1.7 x 0.143170 = 0.3120 > 0.30:
//   "No cumple", Msg 916 (0.2974 and "Cumple" at layer 1's depth).
//   EHE-98: Mcr 3.20620, sigma_sr 3 876, q = 0.149126, esm = 1.28508e-3,
//   wk 0.3128 (0.2981). (The former 226 kN*m, at the bars' 200 000, fails
//   at either depth: 0.3284 and 0.3130.)
TEST_F(CalcSeccFisPrueba, CadaCapaASuCanto) {
  for (int ehe : {2008, 1998}) {
    SCOPED_TRACE(ehe);
    EntradaSeccFis e;
    e.ehe = ehe;
    e.amb_general = 1;
    e.momento = 215;
    e.mas[0] = true;
    e.traccion[0] = {2, 12};
    e.traccion[1] = {2, 25};
    e.traccion[2] = {2, 25};
    e.capa[0] = true;
    e.sep_capas = 20;
    const ResultadoSeccFis r = CalculaFis(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.cantos.capas_d[0], 0.4545, 1e-9);
    EXPECT_NEAR(r.cantos.capas_d[1], 0.4095, 1e-9);
    EXPECT_NEAR(r.cantos.d, 0.434324, 1e-6);
    EXPECT_NEAR(r.sm, 0.143170, 1e-6);
    EXPECT_NEAR(r.sigma_s, 25991, 5);
    EXPECT_NEAR(r.wk, ehe == 2008 ? 0.3120 : 0.3128, 2e-4);
    const TextosSeccFis t = TextosResultadoSeccFis(r);
    EXPECT_EQ(t.TxtRes1, "#963");
    EXPECT_EQ(t.avisos, std::vector<std::string>{"#916"});
  }
  // Layer 3 stands only below a layer 2: ticked alone it changes nothing.
  EntradaSeccFis e;
  e.capa[1] = true;
  e.traccion[4] = {4, 32};
  const ResultadoSeccFis solo = CalculaFis(e);
  const ResultadoSeccFis base = CalculaFis({});
  EXPECT_EQ(solo.U, base.U);
  EXPECT_EQ(solo.wk, base.wk);
}

// A compression with the moment: the cracked section (no concrete in
// tension, both steels at n = Es/Ec, n = 2e7 / (8500 * 25^(1/3) * 100)
// = 8.04695; As1 24.5437 cm2 at d 0.4545, As2 2.26195 cm2 at r 0.0455)
// under N at e = M/N from mid-depth: the neutral axis x balances
//   N = k [b x^2/2 + n As2 (x - r) + n As1 (x - d)],
//   M = k [b x^2/2 (h/2 - x/3) + n As2 (x - r)(h/2 - r) + n As1 (x - d)(h/2 - d)],
// sigma_s = n k (d - x). sigma_sr is the steel's stress when the gross
// section's tension face reaches fct,m,fl 282.15 t/m2 under the same
// eccentricity: sigma_s * 282.15 / (M/W - N/A), W = 0.30 * 0.5^2 / 6 =
// 0.0125, A = 0.15; sm stays 0.13580 (the bending's, the larger effective
// area). wk = 1000 * 1.7 * sm * esm as in bending.
//  - 400 kN*m, -150 kN (the stored check): e = 2.667; x = 0.19447 (F =
//    8.0857e-4, G = 2.15617e-3, G/F = 2.667), k = 15 / 8.0857e-4 = 18 551,
//    sigma_s = 8.04695 * 18551 * 0.26003 = 38 817 (388 MPa; 414 without
//    the force); M/W - N/A = 3200 - 100 = 3100, sigma_sr = 38817 * 282.15
//    / 3100 = 3 533 (35 MPa); esm = 38817 / 2e7 * (1 - 0.5 * 0.09102^2) =
//    1.93283e-3; wk = 1000 * 1.93283e-3 * 1.7 * 0.1358 = 0.4462 > 0.4.
//  - 100 kN*m, -200 kN: x = 0.24070, sigma_s 7 134 (71 MPa); 800 - 133.33
//    = 666.67, sigma_sr = 3 019 (30 MPa); esm = 3.56714e-4 * (1 - 0.5 *
//    0.42322^2) = 3.24767e-4; wk = 0.0750.
//  - 100 kN*m, -600 kN: x = 0.36009, sigma_s 2 510; 800 - 400 = 400,
//    sigma_sr 1 771; esm = 1.25518e-4 * (1 - 0.5 * 0.70538^2) = 9.4292e-5;
//    wk = 0.0218.
//  - 100 kN*m, -1300 kN: 800 - 866.7 < 0, the whole section is
//    compressed: no crack, nothing stretches the steel: wk 0.
TEST_F(CalcSeccFisPrueba, CompressionNarrowsTheCrackByTheCrackedSection) {
  struct Caso {
    double momento, axil, sigma_s, sigma_sr, wk;
    int resultado;
  } casos[] = {
      {400, -150, 38817, 3533, 0.4462, 963},
      {100, -200, 7134, 3019, 0.0750, 962},
      {100, -600, 2510, 1771, 0.0218, 962},
      {100, -1300, 0, 0, 0, 962},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.momento << " kN*m, " << c.axil << " kN");
    EntradaSeccFis e;
    e.momento = c.momento;
    e.axil = c.axil;
    const ResultadoSeccFis r = CalculaFis(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.sm, 0.13580, 1e-5);
    EXPECT_NEAR(r.sigma_s, c.sigma_s, 0.002 * c.sigma_s + 1);
    EXPECT_NEAR(r.sigma_sr, c.sigma_sr, 0.002 * c.sigma_sr + 1);
    EXPECT_NEAR(r.wk, c.wk, 2e-4);
    EXPECT_EQ(r.msg_resultado, c.resultado);
  }
  // More compression at the same moment never widens the crack.
  double anterior = 1e9;
  for (double axil : {0.0, -50.0, -150.0, -400.0, -800.0, -1300.0}) {
    EntradaSeccFis e;
    e.axil = axil;
    const ResultadoSeccFis r = CalculaFis(e);
    ASSERT_TRUE(r.calculado) << axil;
    EXPECT_LE(r.wk, anterior) << axil;
    anterior = r.wk;
  }
}

// A section wider than deep takes Aef = b h / 4 = 0.60 * 0.50 / 4 = 0.075 m2.
TEST_F(CalcSeccFisPrueba, SeccionAncha) {
  EntradaSeccFis e;
  e.ancho = 60;
  EXPECT_NEAR(CalculaFis(e).Aef, 0.075, 1e-7);
}

TEST_F(CalcSeccFisPrueba, Rechazos) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Caso {
    const char* nombre;
    std::function<void(EntradaSeccFis&)> cambia;
    int msg;
  } casos[] = {
      {"recubrimiento NO", [](EntradaSeccFis& e) { e.indice_recub = 9; }, 1871},
      {"ancho 0", [](EntradaSeccFis& e) { e.ancho = 0; }, 1681},
      {"canto negativo", [](EntradaSeccFis& e) { e.canto = -50; }, 1681},
      // c = 0.0455 > h 0.04: no effective depth.
      {"canto 4", [](EntradaSeccFis& e) { e.canto = 4; }, 1682},
      // 0.11 - 0.091 - 0.025 = -0.006 m: layer 1 does not fit.
      {"ancho 11", [](EntradaSeccFis& e) { e.ancho = 11; }, 1713},
      {"axil de traccion", [](EntradaSeccFis& e) { e.axil = 10; }, 1714},
      // -60 kN*m puts the top 2 o 12 in tension, which the check never reads: refused as bending
      // refuses it (it passed on the bottom bars with 0.06 mm).
      {"momento negativo", [](EntradaSeccFis& e) { e.momento = -60; }, 1985},
      {"exposicion 7", [](EntradaSeccFis& e) { e.amb_general = 7; }, 1715},
      {"especifica 7", [](EntradaSeccFis& e) { e.amb_especifico = 7; }, 1715},
      {"hormigon 10", [](EntradaSeccFis& e) { e.indice_horm = 10; }, 1715},
      {"acero -1", [](EntradaSeccFis& e) { e.indice_acero = -1; }, 1715},
      {"momento NaN", [nan](EntradaSeccFis& e) { e.momento = nan; }, 1716},
      {"separacion de cercos NaN", [nan](EntradaSeccFis& e) { e.sep_cercos = nan; }, 1716},
      {"capa 1 sin barras", [](EntradaSeccFis& e) { e.traccion[0].num = 0; }, 1717},
      {"cercos negativos", [](EntradaSeccFis& e) { e.cercos.diametro = -8; }, 1717},
      {"momento enorme", [](EntradaSeccFis& e) { e.momento = 1e300; }, 1718},
  };
  for (const Caso& c : casos) {
    EntradaSeccFis e;
    c.cambia(e);
    const ResultadoSeccFis r = CalculaFis(e);
    EXPECT_FALSE(r.calculado) << c.nombre;
    EXPECT_EQ(r.rechazo.msg, c.msg) << c.nombre;
    EXPECT_TRUE(TextosResultadoSeccFis(r).txtWk.empty()) << c.nombre;
  }
  EXPECT_EQ(TituloRechazoSeccFis({1871, {}}), "#29");
  EXPECT_EQ(TituloRechazoSeccFis({1713, {}}), "#9");
  EXPECT_EQ(TextoRechazoSeccFis({1713, {}}), "#1713");
  // "Idem gral." with a general index outside its list.
  EntradaSeccFis e;
  e.indice_horm = 0;
  EXPECT_EQ(CalcSeccFis(e, 9, kFisAceGral).rechazo.msg, 1715);
}

// Zeros, negatives and extremes in every numeric input: a refusal or finite
// results, never an exception.
TEST_F(CalcSeccFisPrueba, BarridoDeValoresExtremos) {
  const double inf = std::numeric_limits<double>::infinity();
  const double valores[] = {0, -1, 1e-9, 1e-300, 1e9, 1e300, -1e300, inf};
  const int enteros[] = {0, -1, 1, 1000000, INT_MAX};
  std::vector<std::function<void(EntradaSeccFis&, double)>> campos = {
      [](EntradaSeccFis& e, double v) { e.ancho = v; },
      [](EntradaSeccFis& e, double v) { e.canto = v; },
      [](EntradaSeccFis& e, double v) { e.sep_capas = v; },
      [](EntradaSeccFis& e, double v) { e.sep_cercos = v; },
      [](EntradaSeccFis& e, double v) { e.momento = v; },
      [](EntradaSeccFis& e, double v) { e.axil = v; },
  };
  auto comprueba = [](const EntradaSeccFis& e, const std::string& que) {
    ResultadoSeccFis r;
    ASSERT_NO_THROW(r = CalculaFis(e)) << que;
    if (!r.calculado) return;
    for (double v : {r.Aef, r.s, r.sm, r.sigma_s, r.sigma_sr, r.esm, static_cast<double>(r.wk), r.U})
      EXPECT_TRUE(std::isfinite(v)) << que;
    EXPECT_NO_THROW(TextosResultadoSeccFis(r)) << que;
  };
  for (size_t i = 0; i < campos.size(); ++i)
    for (double v : valores) {
      EntradaSeccFis e;
      campos[i](e, v);
      comprueba(e, "campo " + std::to_string(i) + " = " + std::to_string(v));
    }
  for (int g = 0; g < 9; ++g)
    for (int n : enteros)
      for (int que = 0; que < 2; ++que) {
        EntradaSeccFis e;
        e.capa = {true, true};
        e.mas = {true, true, true};
        e.mas_compresion = true;
        GrupoBarrasFis& grupo = g < 6 ? e.traccion[static_cast<size_t>(g)]
                                : g < 8 ? e.compresion[static_cast<size_t>(g - 6)]
                                        : e.cercos;
        (que == 0 ? grupo.num : grupo.diametro) = n;
        comprueba(e, "grupo " + std::to_string(g) + " = " + std::to_string(n));
      }
}

}  // namespace
}  // namespace zv
