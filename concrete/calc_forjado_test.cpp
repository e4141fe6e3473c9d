#include "concrete/calc_forjado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "concrete/forjado_prueba.h"
#include "concrete/forjado_textos.h"
#include "core/app_error.h"
#include "core/numeros.h"

namespace zv::forjado {
namespace {

std::vector<int> Numeros(const ResultadoForjado& r) {
  std::vector<int> v;
  for (const auto& a : r.avisos) v.push_back(a.msg);
  return v;
}

bool Tiene(const ResultadoForjado& r, int n) {
  for (const auto& a : r.avisos)
    if (a.msg == n) return true;
  return false;
}

TEST(CalcForjado, ForjadoArmadoAisladoDeLaObraA) {
  const auto r = CalcForjado(ForjadoA());
  ASSERT_TRUE(r.calculado);
  // d = 0.30 - 0.036; q = 0.28*1.5 + 0.21*1.6 = 0.756; M0 = 0.756*25/8.
  EXPECT_NEAR(r.d, 0.264, 1e-6);
  EXPECT_NEAR(r.q, 0.756, 1e-9);
  EXPECT_NEAR(r.M0, 2.3625, 1e-9);
  // Span: T = 2 pi 0.006^2 * 43478.26 = 9.8346 t; y = T/(0.70*0.85*
  // 1666.7) = 0.0099172; Mu = T (0.264 - y/2) = 2.5476.
  EXPECT_NEAR(r.MuVano, 2.5476, 5e-4);
  // Support, web 0.10: T = 4.9173; y = 4.9173/(0.10*0.85*1666.7) =
  // 0.034710 < ylim 0.1317; Mu = 4.9173 (0.264 - 0.017355) = 1.2128.
  EXPECT_NEAR(r.MuApoyoIzq, 1.2128, 5e-4);
  EXPECT_NEAR(r.MuApoyoDer, 1.2128, 5e-4);
  // Isolated without cantilevers: mcL = mcR = 0, coef = MuVano/M0 =
  // 2.5476/2.3625 = 1.0783.
  EXPECT_NEAR(r.CoefFlexionGlobal, 2.5476 / 2.3625, 5e-4);
  EXPECT_NEAR(r.CoefFlexion, 1.0783, 5e-4);
  EXPECT_NEAR(r.MdApoyoIzq, 2.3625 / 4, 1e-9);
  // EHE art. 44.2.3.2.2 with the bottom bars at both simple ends: rho =
  // 2 pi 0.006^2/(0.10*0.264) = 0.008568, xi = 1 + sqrt(200/264) = 1.8704,
  // Vcu = 0.10*1.8704*(0.8568*25)^(1/3)*0.10*0.264*100 = 0.10*1.8704*
  // 2.7772*2.64 = 1.3713 (16 sqrt(fcd) b d gave 1.7244);
  // Vsu = 0.9*0.264*(pi 0.003^2 * 40000)*100*(sin60+cos60)/20 = 1.8354
  // (the stirrup at 400 N/mm2, not fyd 434.8: 1.9950).
  EXPECT_NEAR(r.Vcu, 1.3713, 5e-4);
  EXPECT_NEAR(r.VcuIzq, 1.3713, 5e-4);
  EXPECT_NEAR(r.Vsu, 1.8354, 5e-4);
  // VdCanto = 0.756 (2.5 - 0.15 - 0.264) = 1.5770; coef = (1.3713 +
  // 1.8354)/1.5770 = 3.2067/1.5770 = 2.0334 (2.2573 with 16 sqrt(fcd) b d).
  EXPECT_NEAR(r.VdCanto, 1.5770, 5e-4);
  EXPECT_NEAR(r.CoefCortante, 2.0334, 1e-3);
  // Limit depth per m2: delta1 = sqrt(10*0.49/(7*0.70)) = 1;
  // delta2 = (5/6)^0.25 = 0.9554; hmin = 0.9554*5/17 = 0.2810.
  EXPECT_NEAR(r.Delta1, 1.0, 1e-9);
  EXPECT_NEAR(r.Delta2, 0.95544, 1e-5);
  EXPECT_NEAR(r.hmin, 0.28101, 1e-5);
  // The depth suffices, but the quasi-permanent long-term deflection (Ie
  // under the whole service moment) with each load's creep from its stage,
  // ((3 - 0.5) 0.21 + (3 - 0.7) 0.07 + (3 - 0.8) 0.07 + (3 - 1.0) 0.3 x
  // 0.14)/0.49 = 0.924/0.49 = 1.8857 times it, exceeds L/300 = 1.667 cm:
  // "NO" with Msg 1952 (once "SÍ"). The instantaneous f, T-section
  // 0.10/0.70/0.05/0.30, d 0.264, As 2 o 12 = 2.26195e-4, n = 2.0e7/2485415
  // = 8.04695: nAs 1.82019e-3, ybar 0.207303, Ib 5.20658e-4, Mf = 316.3456
  // x 5.20658e-4/0.207303 = 0.79453; n rho1 = 0.0098, axis in the flange:
  // x = 0.034544, If = nAs (d - x)(d - x/3) = 1.05451e-4; Ma = 0.49 x 25/8
  // = 1.53125, (Mf/Ma)^3 = 0.139697, Ie = 1.63454e-4; f = 5 x 0.49 x 5^4 /
  // (384 x 2485415 x 1.63454e-4) = 0.9816 cm (0.9491 at 210 000); x 1.8857
  // = 1.8510 cm.
  EXPECT_NEAR(r.FlechaCasiPermanente, 0.018510, 5e-5);
  EXPECT_FALSE(r.canto_suficiente);
  EXPECT_TRUE(Tiene(r, kAvisoFlechaTotal));
  // TxLv: 0.30 + 0.5 and 0.30 + 0.30.
  EXPECT_DOUBLE_EQ(r.TxLv[0], 0.8);
  EXPECT_DOUBLE_EQ(r.TxLv[1], 0.6);
  EXPECT_DOUBLE_EQ(r.TxLv[2], 0.8);
  EXPECT_DOUBLE_EQ(r.TxLv[3], 0.6);
  EXPECT_TRUE(r.con_flecha);
  EXPECT_GT(r.FlechaActiva, 0);
  EXPECT_DOUBLE_EQ(r.AberturaMaxima, 0.4);
}

// Floor A under a fiftieth of its loads: q = 0.756/50 = 0.01512,
// VdCanto = 0.01512 (2.5 - 0.15 - 0.264) = 0.031540, shear coefficient
// (1.3713 + 1.8354)/0.031540 = 101.67: the box and the listing read ">100",
// not "101,67"; bending, M0 = 0.01512 x 25/8 = 0.04725, keeps its figure
// 2.54756/0.04725 = 53.92.
TEST(CalcForjado, CoeficienteMayorQue100NoMuestraCifras) {
  EntradaForjado e = ForjadoA();
  for (double* c : {&e.ppro, &e.conc, &e.sobr, &e.stab}) *c /= 50;
  const auto r = CalcForjado(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.Vsu, 1.8354, 5e-4);
  EXPECT_NEAR(r.VdCanto, 0.031540, 5e-6);
  EXPECT_NEAR(r.CoefCortante, 101.67, 0.05);
  const TextosResultadoForjado t = TextosResultadoForj(r);
  EXPECT_EQ(t.TxtRes2, ">100");
  EXPECT_NEAR(LeeNumero(std::string_view(t.TxtRes1)), 53.92, 1e-9);
}

// The joist's least stirrups (EHE art. 44.2.3.4.1), floor (a): b0 0.10,
// one Ø6 lattice at 60°, fyd 43478.3 capped at 40000: π·0.003²·40000 =
// 1.13097 t, over sin 60°: 1.30594 t.
//   EHE-98, 0.02·fcd·b0 = 0.02·1666.67·0.10 = 3.333 t/m: every 39 cm
//   1.30594/0.39 = 3.349 ≥ 3.333 holds; every 40 cm 3.265 < 3.333 warns
//   (at 410 N/mm² it held: 3.346); every 45 cm 2.902 warns;
//   EHE-08, fct,m·b0/7.5 = 256.50·0.10/7.5 = 3.420 t/m: every 39 cm warns.
TEST(CalcForjado, CercosBajoLaCuantiaMinima) {
  struct Caso {
    int ehe;
    double sep;
    bool aviso;
  };
  for (const Caso& c : {Caso{1998, 39, false}, Caso{1998, 40, true}, Caso{1998, 45, true},
                        Caso{2008, 39, true}}) {
    SCOPED_TRACE(testing::Message() << c.ehe << " " << c.sep);
    EntradaForjado e = ForjadoA();
    e.ehe = c.ehe;
    e.sep_cercos = c.sep;
    const auto r = CalcForjado(e);
    ASSERT_EQ(r.rechazo.msg, 0);
    EXPECT_EQ(std::count(r.avisos.begin(), r.avisos.end(), Aviso{kAvisoCercosMinimos, {}}),
              c.aviso ? 1 : 0);
  }
}

TEST(CalcForjado, RelacionesDeEsbeltezPorSituacionTipoYTabiqueria) {
  // Rows 4, 5 copy row 3 (interior) and row 6 copies row 2 (end span);
  // "Muros" as "Tabiques"; hollow-core only isolated.
  struct Caso { int tramo, tipo, tab; double C; };
  const Caso casos[] = {
      {1, kArmado, kTabiques, 17}, {2, kArmado, kTabiques, 21}, {3, kArmado, kMuros, 24},
      {4, kArmado, kTabiques, 24}, {5, kArmado, kTabiques, 24}, {6, kArmado, kTabiques, 21},
      {1, kArmado, kSinTabiqueria, 20}, {6, kArmado, kSinTabiqueria, 24},
      {4, kArmado, kSinTabiqueria, 27}, {1, kPretensado, kTabiques, 19},
      {2, kPretensado, kMuros, 23}, {5, kPretensado, kTabiques, 26},
      {3, kPretensado, kSinTabiqueria, 29}, {1, kAlveolar, kTabiques, 36},
      {1, kAlveolar, kSinTabiqueria, 45}, {2, kAlveolar, kTabiques, 0},
      {4, kAlveolar, kSinTabiqueria, 0}};
  for (const auto& c : casos)
    EXPECT_EQ(RelacionEsbeltez(c.tramo, c.tipo, c.tab), c.C)
        << c.tramo << "/" << c.tipo << "/" << c.tab;
  EXPECT_THROW(RelacionEsbeltez(7, 1, 1), AppError);
}

TEST(CalcForjado, HuecoAlveolarQueNoEsTramoAisladoEsErrorInterno) {
  auto e = ForjadoA();
  e.tipo_forjado = kAlveolar;
  e.tipo_tramo = 4;
  EXPECT_THROW(CalcForjado(e), AppError);
}

TEST(CalcForjado, MallasDeReparto) {
  // fyd = 50000/1.15 = 43478.3; 5 mm at 20 cm: 5 pi 0.0025^2 fyd = 4.268 t/m;
  // 4 mm at 30 cm: 3.333 pi 0.002^2 fyd = 1.821 t/m. Topping 5 cm: R = 2.5.
  auto e = ForjadoA();
  auto r = CalcForjado(e);
  EXPECT_NEAR(r.FuerzaMalla[0], 4.268, 1e-3);
  EXPECT_FALSE(r.malla_visible[0]);
  EXPECT_FALSE(r.malla_visible[1]);
  e.mallas = {Malla{4, 30}, Malla{4, 30}};
  r = CalcForjado(e);
  EXPECT_NEAR(r.FuerzaMalla[1], 1.821, 1e-3);
  EXPECT_FALSE(r.malla_visible[0]);  // 1.821 >= 1.25
  EXPECT_TRUE(r.malla_visible[1]);   // 1.821 < 2.5
}

TEST(CalcForjado, CuantiasMinimasDeLaArmaduraSuperiorPorSituacion) {
  // No top bars: each continuous support gives both warnings.
  struct Caso { int tramo; bool izq, der; };
  const Caso casos[] = {{1, false, false}, {2, false, true}, {3, true, true},
                        {4, true, true}, {5, true, true}, {6, true, false}};
  for (const auto& c : casos) {
    auto e = ForjadoA();
    e.tipo_tramo = c.tramo;
    e.luz_adyacente_izq = e.luz_adyacente_der = 5;
    e.sup_izq[0].activo = e.sup_der[0].activo = false;
    const auto r = CalcForjado(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(Tiene(r, 277), c.izq) << c.tramo;
    EXPECT_EQ(Tiene(r, 278), c.izq) << c.tramo;
    EXPECT_EQ(Tiene(r, 279), c.der) << c.tramo;
    EXPECT_EQ(Tiene(r, 280), c.der) << c.tramo;
    EXPECT_EQ(r.DiamIzq, 25);
    // Without top bars the joist takes nothing over the support, but
    // without a cantilever there is no root to hold: no 439, 440 (the
    // 0.001 placeholder is no moment); support crack width 0.
    EXPECT_FALSE(Tiene(r, 439));
    EXPECT_FALSE(Tiene(r, 440));
    EXPECT_EQ(r.AberturaApoyoIzq, 0);
  }
  // Bottom bars 1 of 6 mm: 0.08 bw h fcd = 4.0 t and 0.003 bw h fyd = 3.99 t
  // against pi 0.003^2 fyd = 1.254 t: both.
  auto e = ForjadoA();
  e.inferior[0] = GrupoBarras{true, 1, 6};
  const auto r = CalcForjado(e);
  EXPECT_TRUE(Tiene(r, 281));
  EXPECT_TRUE(Tiene(r, 282));
}

TEST(CalcForjado, MomentoDadoPorViguetaOPorMetro) {
  // gm 1.45: 1950 m*kg -> 1.45*1.95 = 2.8275 t*m; per metre at 0.70 m:
  // 2.8275*0.70 = 1.979; SI 19.5 m*kN -> 19.5/10*1.45 = 2.8275.
  auto e = ForjadoA();
  e.coef_may_ponderado = 1.45;
  e.positivo_barras = false;
  e.momento_dado = 1950;
  auto r = CalcForjado(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.MuVano, 2.8275, 1e-9);
  EXPECT_EQ(r.CapArmaduraInf, 0);
  // The least bottom force giving that moment, at the whole d:
  // TB = 2.8275/0.264 = 10.7102 t (the block's mu (1 + mu) bw d fcd = 13.317 t
  // would grow with a weaker concrete).
  EXPECT_NEAR(r.TB, 10.7102, 2e-3);
  // The supports count no compression steel: 1 of 12 alone gives 1.2128.
  EXPECT_NEAR(r.MuApoyoIzq, 1.2128, 5e-4);
  EXPECT_FALSE(Tiene(r, 281));
  e.por_metro = true;
  EXPECT_NEAR(CalcForjado(e).MuVano, 1.979, 1e-3);
  e.por_metro = false;
  e.sistema_si = true;
  e.momento_dado = 19.5;
  EXPECT_NEAR(CalcForjado(e).MuVano, 2.8275, 1e-9);
}

// A typed span moment: the bars are unknown, and a weaker concrete must not
// infer more of them. d 0.264, Mu 2.8275: TB = 2.8275/0.264 = 10.7102 t at
// every fcd (through the block it read 13.317 t at fcd 1666.67 and, at fcd
// 1000: mu = 2.8275/(1000*0.1*0.264^2) = 0.40568, 0.40568 * 1.40568 * 0.1 *
// 0.264 * 1000 = 15.055 t, a stiffer cracked section and a smaller
// deflection for the weaker joist).
TEST(CalcForjado, MomentoDadoNoSuponeMasAceroConHormigonMasDebil) {
  auto e = ForjadoA();
  e.coef_may_ponderado = 1.45;
  e.positivo_barras = false;
  e.momento_dado = 1950;
  double flecha_antes = 0;
  for (double fck : {2500.0, 2000.0, 1500.0}) {
    e.fck = fck, e.fcd = fck / 1.5;
    const auto r = CalcForjado(e);
    ASSERT_TRUE(r.calculado) << fck;
    EXPECT_NEAR(r.TB, 10.7102, 2e-3) << fck;
    if (fck < 2500.0) {
      EXPECT_GE(r.FlechaActiva, flecha_antes) << fck;
    }
    flecha_antes = r.FlechaActiva;
  }
}

TEST(CalcForjado, LongitudesDeNegativosCortadasAlCentimetro) {
  // wL 0.30, L 5.55: 0.30 + 0.555 = 0.855 -> 0.85; 0.30 + 0.333 -> 0.63.
  auto e = ForjadoA();
  e.luz = 5.55;
  auto r = CalcForjado(e);
  EXPECT_DOUBLE_EQ(r.TxLv[0], 0.85);
  EXPECT_DOUBLE_EQ(r.TxLv[1], 0.63);
  // Interior span: 0.18 L = 0.999 -> 0.99 for the unticked second layer.
  // The first runs past the patterned diagram's zero: three spans of 5.55,
  // the span under G 0.28 alone, the neighbours under G + q = 0.28 + 0.336
  // = 0.616, 5 M = 0.896 L2/4, M = 0.0448 x 30.8025 = 1.379952, above the
  // support's 1 Ø12, T 4.91728, y = 4.91728/(0.85 x 1666.67 x 0.10) =
  // 0.034711, Mu = 4.91728 (0.264 - 0.017355) = 1.21276, which it holds;
  // at mid-span 1.21276 - 0.28 x 30.8025/8 = 0.13467 > 0: it hogs all
  // along, 5.55 + 0.264 + lbII 0.428571 = 6.2426 -> 6.25 (0.3 L = 1.665 ->
  // 1.66 before).
  e.tipo_tramo = 4;
  e.luz_adyacente_izq = e.luz_adyacente_der = 5;
  r = CalcForjado(e);
  EXPECT_DOUBLE_EQ(r.TxLv[0], 6.25);
  EXPECT_DOUBLE_EQ(r.TxLv[3], 0.99);
}

TEST(CalcForjado, Aviso919ContraElMomentoIsostatico) {
  // End span continuous at the right: table moment q L^2/11.65 = 1.6223,
  // isostatic 2.3625. A span capacity of 1.0 is under half the latter
  // (1.181) though over half the former (0.811); 1.3 is over both.
  auto e = ForjadoA();
  e.tipo_tramo = 2;
  e.luz_adyacente_der = 5;
  e.positivo_barras = false;
  const double gm = e.coef_may_ponderado;
  e.momento_dado = 1000.0 / gm;
  auto r = CalcForjado(e);
  EXPECT_NEAR(r.MdVano, 0.756 * 25 / 11.65, 1e-9);
  EXPECT_NEAR(r.Miso, 2.3625, 1e-9);
  EXPECT_TRUE(Tiene(r, 919));
  e.momento_dado = 1300.0 / gm;
  EXPECT_FALSE(Tiene(CalcForjado(e), 919));
}

TEST(CalcForjado, VoladizoSoloEnElExtremoLibre) {
  auto e = ForjadoA();
  e.voladizo_izq = e.voladizo_der = true;
  e.long_voladizo_izq = e.long_voladizo_der = 1.0;
  e.luz_adyacente_izq = e.luz_adyacente_der = 5;
  e.tipo_tramo = 4;  // interior: both ignored
  auto r = CalcForjado(e);
  EXPECT_EQ(r.VueloIzq, 0);
  EXPECT_EQ(r.VueloDer, 0);
  EXPECT_EQ(r.MdVueloIzq, 0.001);
  e.tipo_tramo = 2;  // free at the left only
  r = CalcForjado(e);
  // MdVuelo = q v^2/2 = 0.756/2 = 0.378; Vv = q v = 0.756.
  EXPECT_EQ(r.VueloIzq, 1.0);
  EXPECT_EQ(r.VueloDer, 0);
  EXPECT_NEAR(r.MdVueloIzq, 0.378, 1e-9);
  EXPECT_NEAR(r.VvL, 0.756, 1e-9);
  // ML0 = 1^2 0.28/2 = 0.14, the permanent load at the favourable factor
  // 1.00, is the left continuity moment.
  EXPECT_NEAR(r.mcL, 0.14, 1e-9);
}

TEST(CalcForjado, CargaPuntualSobreApoyoYEntreCaraYCanto) {
  auto e = ForjadoA();
  const auto sin = CalcForjado(e);
  e.P = 1.0;  // factored at the larger factor, 1.6
  const double P = 1.6;
  e.pos_carga = 0.10;  // under the support (< 0.15): in neither shear
  auto r = CalcForjado(e);
  EXPECT_NEAR(r.VdCaraIzq, sin.VdCaraIzq, 1e-9);
  EXPECT_NEAR(r.VdCantoIzq, sin.VdCantoIzq, 1e-9);
  e.pos_carga = 0.30;  // between the face (0.15) and d (0.414)
  r = CalcForjado(e);
  // Face: + P (L - a)/L = 1.6*4.7/5.
  EXPECT_NEAR(r.VdCaraIzq - sin.VdCaraIzq, P * 4.7 / 5, 1e-9);
  EXPECT_NEAR(r.VdCantoIzq, sin.VdCantoIzq, 1e-9);
}

TEST(CalcForjado, ZonasMacizadasConCortanteDado) {
  // Typed capacity per joist, gm = 0.756/0.49 = 1.542857. Each side's
  // joist at its first section: at d from the face, or at its solid
  // zone's end beyond d, V_face - q max(d, Lm); q = 0.756 t/m, d 0.264.
  //   VdCanto = 0.756 (2.5 - 0.15 - 0.264) = 1.577016 both sides; a 30 cm
  //   zone's end 1.577016 - 0.756 x 0.036 = 1.5498, a 50 cm one's
  //   1.577016 - 0.756 x 0.236 = 1.3986.
  //   940 kg: Vu = 1.450286. Both 30: 1.5498 > Vu fails at both ends, the
  //   coefficient at d 1.450286/1.577016 = 0.91964, Msg(41). Left 50,
  //   right 30: the left passes (914), the right fails: 0.91964 still.
  // Left zone 30 only, 1400/gm = 907.41 kg typed: Vu = 1.4. The left
  //   support widens to 0.70, but both ends are free without cantilevers:
  //   no end moment. Left 1.5498 > 1.4 fails; VdCanto 1.577016 > 1.4
  //   fails: 1.4/1.577016 = 0.88775, no 914/915.
  // 1600/gm = 1037.04 kg typed: Vu = 1.6, 1.6/1.577016 = 1.014574 passes,
  //   and each end with a zone is re-checked all the same: left 30 only,
  //   1.5498 < 1.6: Msg(914); both 30, Msg(915) as well, and the joists'
  //   sections are the zones' ends: 1.6/1.5498 = 1.032391 (the section at
  //   d, 1.014574, lies in the zone).
  struct Caso {
    const char* que;
    double kg, izq, der;  // shear typed per joist; solid zones, cm (0: none)
    double coef;
    bool m914, m915, m41;
  };
  const Caso casos[] = {
      {"both 30, 940 kg", 940, 30, 30, 1.450286 / 1.577016, false, false, true},
      {"50 and 30, 940 kg", 940, 50, 30, 1.450286 / 1.577016, true, false, true},
      {"left 30, 1.4 t", 1400 / 1.542857142857143, 30, 0, 1.4 / 1.577016, false, false, true},
      {"left 30, 1.6 t", 1600 / 1.542857142857143, 30, 0, 1.6 / 1.577016, true, false, false},
      {"both 30, 1.6 t", 1600 / 1.542857142857143, 30, 30, 1.6 / 1.5498, true, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    auto e = ForjadoA();
    e.cortante_armadura = false;
    e.cortante_dado = c.kg;
    e.macizado_izq = c.izq > 0;
    e.long_macizado_izq = c.izq;
    e.macizado_der = c.der > 0;
    e.long_macizado_der = c.der;
    const auto r = CalcForjado(e);
    ASSERT_TRUE(r.calculado);
    EXPECT_NEAR(r.CoefCortante, c.coef, 1e-4);
    EXPECT_EQ(Tiene(r, 914), c.m914);
    EXPECT_EQ(Tiene(r, 915), c.m915);
    EXPECT_EQ(Tiene(r, 41), c.m41);
  }
}

// Whether an end's shear capacity takes anything from its top bars' ratio
// (where not, a thinner top bar only deepens the section). Floor (a),
// joists 10 wide, d = 0.30 - 0.036 = 0.264 at both faces:
// - isolated, 940 kg typed per joist: both ends simple, their sections at
//   the bottom bars, so no top bar moves them;
// - interior (code 4, neighbours of 5.00), 940 kg typed: the capacity is
//   given, the sections at the top bars;
// - interior, its lattice and 1Ø12 over each support: rho = 1.131e-4 /
//   (0.10 x 0.264) = 0.0043, 44.2.3.2.2's share counts it;
// - and 2Ø25 over the left one: rho = 9.817e-4 / 0.0264 = 0.037, beyond
//   the 2 % the clause counts.
// One end or the other gives the coefficient.
TEST(CalcForjado, CortanteSinCuantiaConCapacidadDadaOMasDelDosPorCiento) {
  struct Caso {
    const char* que;
    int tipo_tramo;
    bool dada;
    GrupoBarras izq;
    bool sin_cuantia_izq, sin_cuantia_der;
  };
  const Caso casos[] = {
      {"isolated, typed", 1, true, {true, 1, 12}, false, false},
      {"interior, typed", 4, true, {true, 1, 12}, true, true},
      {"interior, 1o12", 4, false, {true, 1, 12}, false, false},
      {"interior, 2o25 left", 4, false, {true, 2, 25}, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    auto e = ForjadoA();
    e.tipo_tramo = c.tipo_tramo;
    e.luz_adyacente_izq = e.luz_adyacente_der = 5.0;
    e.sup_izq[0] = c.izq;
    if (c.dada) {
      e.cortante_armadura = false;
      e.cortante_dado = 940;
    }
    const auto r = CalcForjado(e);
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_EQ(r.CortanteSinCuantiaIzq, c.sin_cuantia_izq);
    EXPECT_EQ(r.CortanteSinCuantiaDer, c.sin_cuantia_der);
    EXPECT_TRUE(r.CortanteRigeIzq || r.CortanteRigeDer);
  }
}

// Switch: the joists' section at d failing or passing, where solid zones
// of 50 and 30 cm pass at both ends. Floor (a) with 940 kg typed per joist
// (Vu = 1.450286, the weighted factor kept), the use load stepped: q =
// 0.28 x 1.5 + (sobr + 0.07) x 1.6. The section at d (2.086 from mid-span)
// reaches Vu at q = 1.450286/2.086 = 0.69525; the joists' first sections
// stand at the 50 cm zone's end, 2.35 - 0.5 = 1.85 from mid-span, and at
// the 30 cm zone's, 2.35 - 0.30 = 2.05. As the section at d once ruled
// while it passed, the floor read 1.00 there and 1.13 one step heavier.
// sobr 0.07: q = 0.644, 0.644 x 2.05 = 1.3202: 1.450286/1.3202 = 1.09853
// (at d 1.450286/(0.644 x 2.086) = 1.0796). The coefficient must never
// rise as sobr grows.
TEST(CalcForjado, MacizadosSinSaltoAlFallarElCanto) {
  auto e = ForjadoA();
  e.cortante_armadura = false;
  e.cortante_dado = 940;
  e.macizado_izq = e.macizado_der = true;
  e.long_macizado_izq = 50;
  e.long_macizado_der = 30;
  e.sobr = 0.07;
  const auto r0 = CalcForjado(e);
  ASSERT_TRUE(r0.calculado);
  EXPECT_NEAR(r0.CoefCortante, 1.09853, 2e-4);
  double antes = std::numeric_limits<double>::infinity();
  for (double sobr = 0.0; sobr <= 0.30 + 1e-9; sobr += 0.005) {
    e.sobr = sobr;
    const auto r = CalcForjado(e);
    ASSERT_TRUE(r.calculado) << sobr;
    EXPECT_LE(r.CoefCortante, antes) << "sobr = " << sobr;
    antes = r.CoefCortante;
  }
}

// Floor (a): q = 0.756 t/m, gm = 1.542857, L 5, supports 0.30, d 0.264
// (faces at 0.15, sections at d at 0.414 from the axes), M0 = 2.3625.
// Loads typed per joist, t; P factored by gm, tip loads by gamma 1.5.
TEST(CalcForjado, CargasHaciaArribaQueInviertenUnEsfuerzoSeRechazan) {
  struct Caso {
    const char* que;
    double P, a, PL, PR;  // span load at a; left and right tip loads (1.10 m)
    int caja;             // -1: calculated
  };
  const Caso casos[] = {
      // -5 x 1.542857 = -7.714 at 2.25: M0 = 2.3625 - 7.714 x 2.25/2 < 0.
      {"M0", -5, 2.25, 0, 0, 0},
      // -1.2 x gm = -1.851429 at 0.50: M0 = 2.3625 - 0.462857 > 0, but the
      // loads' left shear at d = -1.851429 x 4.5/5 + 0.756 (2.5 - 0.414)
      // = -1.666286 + 1.577016 < 0.
      {"shear at d", -1.2, 0.5, 0, 0, 0},
      // -1.5 x gm = -2.314286 at 0.30, between the face and d: left face
      // -2.314286 x 4.7/5 + 0.756 (2.5 - 0.15) = -2.175429 + 1.7766 < 0.
      {"face shear", -1.5, 0.3, 0, 0, 0},
      // -0.5 x gm = -0.771429 at 0.50: -0.694286 + 1.577016 > 0, M0 > 0.
      {"light upward load", -0.5, 0.5, 0, 0, -1},
      // Root gm 1.10 x -1 + 0.756 x 1.10^2/2 = -1.69714 + 0.45738 < 0.
      {"left tip", 0, 0, -1, 0, 5},
      {"right tip", 0, 0, 0, -1, 6},
      // -0.2: -0.33943 + 0.45738 > 0.
      {"light left tip", 0, 0, -0.2, 0, -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    auto e = ForjadoA();
    e.P = c.P, e.pos_carga = c.a;
    e.voladizo_izq = e.voladizo_der = true;
    e.long_voladizo_izq = c.PL != 0 ? 1.10 : 0;
    e.long_voladizo_der = c.PR != 0 ? 1.10 : 0;
    e.P_voladizo_izq = c.PL, e.P_voladizo_der = c.PR;
    const auto r = CalcForjado(e);
    if (c.caja < 0) {
      ASSERT_TRUE(r.calculado);
      EXPECT_GT(r.CoefFlexion, 0);
      EXPECT_GT(r.CoefCortante, 0);
      continue;
    }
    EXPECT_FALSE(r.calculado);
    EXPECT_EQ(r.rechazo.msg, kRechazoHaciaArriba);
    ASSERT_EQ(r.rechazo.valores.size(), 1u);
    EXPECT_EQ(r.rechazo.valores[0], c.caja);
  }
}

// An upward tip load, its nature not asked, may be absent: the root keeps
// its whole hogging and shear (EHE art. 12.1, a favourable variable action
// at 0). Floor (a) with a 1.10 m left cantilever: q = 0.28 x 1.5 + 0.21 x
// 1.6 = 0.756 t/m, the tip at gP 1.6 where it adds:
//   root 0.756 x 1.10^2/2 = 0.45738 t m whatever the upward tip (the tip at
//   1.00 read 0.45738 - 0.11 = 0.34738 with -0.1, 0.23738 with -0.2);
//   root shear 0.756 x 1.10 = 0.8316 t (read 0.7316, 0.6316); the tip
//   standing against the sure permanent 0.28 x 1.10 - 1.6 x 0.2 = -0.012
//   turns it by less.
TEST(CalcForjado, UnaPuntaHaciaArribaNoAliviaLaRaiz) {
  for (const double PL : {0.0, -0.1, -0.2}) {
    SCOPED_TRACE(PL);
    auto e = ForjadoA();
    e.voladizo_izq = true, e.long_voladizo_izq = 1.10, e.P_voladizo_izq = PL;
    const auto r = CalcForjado(e);
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    EXPECT_NEAR(r.MdVueloIzq, 0.45738, 1e-6);
    EXPECT_NEAR(r.MdApoyoIzq, 0.45738, 1e-6);
    EXPECT_NEAR(r.VvL, 0.8316, 1e-6);
  }
}

// The span situations with q = 1 t/m and no point load.
TEST(CalcForjado, MomentosPorSituacionConCargaUnidad) {
  // Isolated, L 5: M0 = 25/8 = 3.125, each support M0/4 = 0.78125, no
  // continuity.
  MomentosForjado m = MomentosPorTramo(1, 1.0, 0.0, 5.0, 0.0, 0.0, 0.0, 0.0, 0.0);
  EXPECT_DOUBLE_EQ(m.MdVano, 3.125);
  EXPECT_DOUBLE_EQ(m.MdApoyoIzq, 0.78125);
  EXPECT_DOUBLE_EQ(m.MdApoyoDer, 0.78125);
  EXPECT_EQ(m.mcL, 0.0);
  EXPECT_EQ(m.mcR, 0.0);
  // Interior, L 6: 36/16 = 2.25 in the span and at both supports; the
  // continuity moments q L^2/12 = 3.
  m = MomentosPorTramo(4, 1.0, 0.0, 6.0, 0.0, 6.0, 6.0, 0.0, 0.0);
  EXPECT_DOUBLE_EQ(m.MdVano, 2.25);
  EXPECT_DOUBLE_EQ(m.MdApoyoIzq, 2.25);
  EXPECT_DOUBLE_EQ(m.MdApoyoDer, 2.25);
  EXPECT_DOUBLE_EQ(m.mcL, 3.0);
  EXPECT_DOUBLE_EQ(m.mcR, 3.0);
  // Next to a left end span of 4: M12 = 3, 16/11.65 = 1.373, Mj = 3 + (2 -
  // 3) x 4/10 = 2.6; left support min(max(2.25, 1.373), 2.6) = 2.25. With
  // 10: 100/11.65 = 8.584 < Mj = 3 + (12.5 - 3) x 10/16 = 8.9375.
  m = MomentosPorTramo(3, 1.0, 0.0, 6.0, 0.0, 4.0, 0.0, 0.0, 0.0);
  EXPECT_DOUBLE_EQ(m.MdApoyoIzq, 2.25);
  EXPECT_DOUBLE_EQ(m.MdApoyoDer, 2.25);
  m = MomentosPorTramo(3, 1.0, 0.0, 6.0, 0.0, 10.0, 0.0, 0.0, 0.0);
  EXPECT_NEAR(m.MdApoyoIzq, 100.0 / 11.65, 1e-12);
}

// The isolated span's moment with its cantilevers' relief (Msg 919's) is
// the largest of its law between the root moments, not M0 less their mean
// nor the law at the load's mirror image. L 5, q 1, 5 t at 4 m, a left
// root relieving 2 t*m: the law x (5 - x)/2 + 5 x/5 - 2 (1 - x/5) left of
// the load has its shear 2.5 - x + 1 + 0.4 = 0 at x = 3.9: 3.9 x 1.1/2 + 3.9
// - 2 x 0.22 = 2.145 + 3.9 - 0.44 = 5.605. Before: M0 = 6.125 (x = 3.5)
// less 2/2 = 5.125, the law at the mirror x = 1 giving 4.4.
TEST(CalcForjado, ElMomentoIsostaticoConVoladizosEsElMayorDeSuLey) {
  const MomentosForjado m = MomentosPorTramo(1, 1.0, 5.0, 5.0, 4.0, 0.0, 0.0, 2.0, 0.0);
  EXPECT_NEAR(m.M0, 6.125, 1e-12);
  EXPECT_NEAR(m.Miso, 5.605, 1e-9);
  EXPECT_NEAR(m.MdVano, 5.605, 1e-9);
}

// Cases of the check's steps on floor (a).
TEST(CalcForjado, MallaModuloLimiteDeFlechaYCuantiaPorAcero) {
  // fyd 50000/1.15 = 43478.3; 5 mm every 15 cm: 6.667 pi 0.0025^2 fyd =
  // 5.691 t/m. Topping 3 cm (limits 0.75 and 1.5): both valid; 12 cm
  // (3 and 6): the second not.
  EntradaForjado e = ForjadoA();
  e.mallas = {Malla{5, 15}, Malla{5, 15}};
  e.capa = 3;
  ResultadoForjado r = CalcForjado(e);
  EXPECT_NEAR(r.FuerzaMalla[0], 5.691, 1e-3);
  EXPECT_FALSE(r.malla_visible[0]);
  EXPECT_FALSE(r.malla_visible[1]);
  e.capa = 12;
  r = CalcForjado(e);
  EXPECT_FALSE(r.malla_visible[0]);
  EXPECT_TRUE(r.malla_visible[1]);

  // E = 8500 x 100 x 17.5^(1/3) = 2206810 t/m2, from fck alone.
  e = ForjadoA();
  e.fck = 1750, e.fcd = 1750 / 1.5;
  EXPECT_NEAR(CalcForjado(e).Modulo, 2206810, 1);

  // Walls, L 6: min(6/500, 6/1000 + 0.005) = 0.011.
  e = ForjadoA();
  e.tipo_tabiqueria = kMuros;
  e.luz = 6;
  EXPECT_NEAR(CalcForjado(e).FlechaLimite, 0.011, 1e-12);

  // One bottom bar 12 in HA-20 (the mechanical minimum 0.08 x 0.03 x
  // 1333.3 = 3.2 t): B 400 S (fyd 34782.6) takes rho 0.004: 3.934 t <
  // 0.004 x 0.03 x 34782.6 = 4.174 -> Msg(282) (and over 3.2); B 500 S
  // rho 0.003: 4.917 > 0.003 x 0.03 x 43478.3 = 3.913, none.
  e = ForjadoA();
  e.fck = 2000, e.fcd = 2000 / 1.5;
  e.inferior[0] = GrupoBarras{true, 1, 12};
  e.fyk = 40000, e.fyd = 40000 / 1.15;
  r = CalcForjado(e);
  EXPECT_FALSE(Tiene(r, 281));
  EXPECT_TRUE(Tiene(r, 282));
  e.fyk = 50000, e.fyd = 50000 / 1.15;
  EXPECT_FALSE(Tiene(CalcForjado(e), 282));
  // In HA-25 (0.08 x 0.03 x 1666.7 = 4.0 t) the B 400 S bar's 3.934 t is
  // below both minimums.
  e.fck = 2500, e.fcd = 2500 / 1.5;
  e.fyk = 40000, e.fyd = 40000 / 1.15;
  r = CalcForjado(e);
  EXPECT_TRUE(Tiene(r, 281));
  EXPECT_TRUE(Tiene(r, 282));

  // Bottom bars of 10 give the span's crack the 10; a typed moment has no
  // bars and the diameter starts at 25 again.
  e = ForjadoA();
  e.inferior[0] = GrupoBarras{true, 3, 10};
  EXPECT_EQ(CalcForjado(e).DiamInf, 10);
  e.positivo_barras = false;
  e.momento_dado = 1500;
  EXPECT_EQ(CalcForjado(e).DiamInf, 25);
}

TEST(CalcForjado, AberturaAdmisiblePorAmbiente) {
  struct Caso { int g, e; double w; };
  const Caso casos[] = {{0, 0, 0.4}, {0, 4, 0.3}, {2, 1, 0.1}, {0, 6, 0.4},
                        {1, 0, 0.3}, {3, 0, 0.2}, {0, 5, 0.2}, {5, 0, 0.1},
                        {1, 1, 0.1}};  // the later rule wins
  for (const auto& c : casos) EXPECT_EQ(AberturaAdmisible(c.g, c.e), c.w) << c.g << "/" << c.e;
}

// The rib's crack width cracks the concrete at the floor's own edition
// (EHE-08 art. 49.2.4 fct,m,fl, EHE-98 art. 49.2.5 fct,m). The T-section of
// core/flecha_test.cpp (bw 0.10, bf 0.70, hf 0.05, h 0.25, r 0.03, HA-25, bars
// at 200 000, n 8.04695, As 0.0020, Ma 3: Ib 0.000551266, ybar 0.145692,
// x 0.0852092, If 0.000428030, sigma_s 7602.2) with o 16 bars over a 0.5135 m
// wide section:
//   ce = min(0.25/4, 7.5*0.016) = 0.0625, s = 0.5135 - 0.06 - 0.016 = 0.4375,
//   sm = 0.06 + 0.0875 + 0.05*0.016*0.10*0.0625/0.0020 = 0.15.
// EHE-08: (1.6 - 0.25)*256.4964 = 346.2701, Mf 1.310208, sigma_sr 3320.1,
//   w = 1.7*0.15*7602.2/2.0e7*(1 - 0.5*(3320.1/7602.2)^2) = 0.08768 mm;
// EHE-98: 256.4964, Mf = 256.4964*0.000551266/0.145692 = 0.970525,
//   sigma_sr = 8.04695*0.970525*0.1347908/0.000428030 = 2459.4,
//   1 - 0.5*(2459.4/7602.2)^2 = 0.947671: w = 1.7*0.15*0.00038011*0.947671*1000
//   = 0.09186 mm.
TEST(CalcForjado, AberturaConLaResistenciaDeSuInstruccion) {
  const SeccionFlecha te{0.10f, 0.25f, 0.03f, 2500.0f, 0.10f, 0.05f, 0.70f};
  EXPECT_NEAR(AberturaVanoForjado(te, 0.25, 0.03, 0.10, 0.5135, 0.0020, 16, 3.0, 2008, "Prueba"),
              0.08768, 2e-5);
  EXPECT_NEAR(AberturaVanoForjado(te, 0.25, 0.03, 0.10, 0.5135, 0.0020, 16, 3.0, 1998, "Prueba"),
              0.09186, 2e-5);
}

TEST(CalcForjado, PretensadaConFichaEnAmbienteISobreMo2) {
  // k = ((20+30) 0.14/100 + 0.35)/0.49 = 0.85714; the crack check keeps
  // the frequent share k M0/gm = 0.85714*2.3625/1.542857 = 1.3125 > Mo2 =
  // 0.70*10/10 = 0.70 (the deflection's Ma is the whole M0/gm = 1.53125).
  auto e = ForjadoA();
  e.tipo_forjado = kPretensado;
  e.ficha = true;
  // E Ih 18000 (0.70 x 18000/E/10 = 5.07e-4 m4, within the section's
  // gross 5.3e-4: the 20000 once typed here, 5.63e-4, is now refused).
  e.txf_mom_ult = 40, e.txf_cort3 = 40;
  e.txf_ras = 50, e.txf_rig = 18000, e.txf_rigfis = 8000, e.txf_mop = 20;
  e.txf_mo = 30, e.txf_mo2 = 10;
  auto r = CalcForjado(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.Ma, 1.53125, 1e-4);
  EXPECT_NEAR(r.k * r.Ma, 1.3125, 1e-4);
  EXPECT_TRUE(r.vano_rechazado);
  EXPECT_EQ(r.AberturaVano, 0);
  EXPECT_TRUE(Tiene(r, 916));
  EXPECT_TRUE(Tiene(r, 950));
  EXPECT_FALSE(Tiene(r, 951));
  e.txf_mo2 = 20;  // Mo2 = 1.40 covers it
  r = CalcForjado(e);
  EXPECT_FALSE(Tiene(r, 916));
}

TEST(CalcForjado, ProfundidadDeFisuraEnApoyos) {
  // Same bars both sides; ce = min(h0 + 0.01, 7.5*0.012 + 0.036) = 0.06 on
  // the left, min(h0, 0.126) = 0.05 on the right; Ac = ce (0.1 + 0.18 -
  // 0.072); s = 0.1 - 0.072 - 0.012 = 0.016; As = 1.131e-4:
  // sm = 0.072 + 0.0032 + 0.05*0.012*Ac/As = 0.14141 and 0.13037.
  // An interior span: both supports hogging (a free end opens none).
  auto e = ForjadoA();
  e.tipo_tramo = 4;
  e.luz_adyacente_izq = e.luz_adyacente_der = 5;
  const auto r = CalcForjado(e);
  ASSERT_GT(r.AberturaApoyoDer, 0);
  EXPECT_NEAR(r.AberturaApoyoIzq / r.AberturaApoyoDer, 0.14141 / 0.13037, 1e-3);
}

// A crack's phi is the thickest tension bar (EHE art. 49.2.4), never the
// thinnest. An interior span, rc 0.036, the support's section 0.10 wide,
// the same steel each side, 5 pi 10^2/4 = 500 pi/4 mm2 (As 3.92699e-4 m2):
// 5Ø10 on the left, 1Ø20 + 1Ø10 on the right. Same As, depth and Mu/gm
// give the same steel stress, so the widths stand as their sm:
//   left, phi 0.010: ce = min(0.06, 0.075 + 0.036) = 0.06, Ac = 0.06 (0.10
//   + 0.15 - 0.072) = 0.01068, s = 0.10 - 0.072 - 0.010 = 0.018,
//   sm = 0.072 + 0.0036 + 0.05 x 0.010 x 0.01068/3.92699e-4 = 0.089198;
//   right, phi 0.020: ce = min(0.05, 0.186) = 0.05, Ac = 0.05 (0.10 + 0.30
//   - 0.072) = 0.0164, s = 0.008, sm = 0.072 + 0.0016 + 0.05 x 0.020 x
//   0.0164/3.92699e-4 = 0.115362
// (with the thinnest 0.010 on the right, sm 0.086932: the ratio 1.026
// instead of 0.7732). The span's bottom 2Ø12 + 1Ø16 takes 16.
TEST(CalcForjado, LaFisuraTomaLaBarraMasGruesa) {
  auto e = ForjadoA();
  e.tipo_tramo = 4;
  e.luz_adyacente_izq = e.luz_adyacente_der = 5;
  e.sup_izq = {GrupoBarras{true, 5, 10}, GrupoBarras{false, 1, 12}};
  e.sup_der = {GrupoBarras{true, 1, 20}, GrupoBarras{true, 1, 10}};
  e.inferior = {GrupoBarras{true, 2, 12}, GrupoBarras{true, 1, 16}, GrupoBarras{}};
  const auto r = CalcForjado(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_EQ(r.DiamIzq, 10);
  EXPECT_EQ(r.DiamDer, 20);
  EXPECT_EQ(r.DiamInf, 16);
  ASSERT_GT(r.AberturaApoyoDer, 0);
  EXPECT_NEAR(r.AberturaApoyoIzq / r.AberturaApoyoDer, 0.089198 / 0.115362, 1e-3);
}

TEST(CalcForjado, LucesMayoresDe7mNoExentan) {
  auto e = ForjadoA();
  e.luz = 7.0;
  EXPECT_FALSE(Tiene(CalcForjado(e), 288));
  e.luz = 7.5;
  const auto r = CalcForjado(e);
  EXPECT_TRUE(Tiene(r, 288));
  EXPECT_FALSE(r.CantoExento);
}

TEST(CalcForjado, SobrecargaPorMetroCuadradoExentaHasta4kN) {
  // 0.4 t/m2 of floor at 0.70 m is 0.28 t/m per joist.
  auto e = ForjadoA();
  e.sobr = 0.21, e.stab = 0.07;
  EXPECT_FALSE(Tiene(CalcForjado(e), 290));
  e.sobr = 0.22;
  EXPECT_TRUE(Tiene(CalcForjado(e), 290));
}

TEST(CalcForjado, VanoSinTraccionConVoladizosPesados) {
  // Cantilevers of 3.5 m with 1 t at the tips. The tip loads, of unknown
  // nature, relieve the span by nothing in service; the cantilevers' own
  // loads hold 0.28 x 3.5^2/2 = 1.715 at each root, above M0 = 0.49 x
  // 5^2/8 = 1.53125 (two layers of 2 of 16 over each support), so Ma =
  // 1.53125 - 1.715 = -0.18375 < 0: Ie = Ib, no span crack. Each support
  // carries its root's design moment (no longer a quarter of the negative
  // span moment), so it has a ratio, Mu over the root's moment.
  auto e = ForjadoA();
  e.voladizo_izq = e.voladizo_der = true;
  e.long_voladizo_izq = e.long_voladizo_der = 3.5;
  e.P_voladizo_izq = e.P_voladizo_der = 1.0;
  e.sup_izq = {GrupoBarras{true, 2, 16}, GrupoBarras{true, 2, 16}};
  e.sup_der = e.sup_izq;
  const auto r = CalcForjado(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.Ma, -0.18375, 1e-9);
  ASSERT_TRUE(r.CoefApoyoIzq.has_value());
  EXPECT_NEAR(*r.CoefApoyoIzq, r.MuApoyoIzq / r.MdVueloIzq, 1e-12);
  EXPECT_EQ(r.AberturaVano, 0);
  EXPECT_EQ(r.IeC, r.InerciaBruta);
}

TEST(CalcForjado, OrdenDeAvisos) {
  // An interior span without any top bars and an 8 m span: minimum ratios,
  // joist and support bending, depth, then the coefficients.
  auto e = ForjadoA();
  e.tipo_tramo = 4;
  e.luz = 8;
  e.luz_adyacente_izq = e.luz_adyacente_der = 8;
  e.sup_izq[0].activo = e.sup_der[0].activo = false;
  const auto v = Numeros(CalcForjado(e));
  // No cantilever: no 439, 440.
  const std::vector<int> inicio = {277, 278, 279, 280, 283, 284};
  ASSERT_GE(v.size(), inicio.size());
  EXPECT_EQ(std::vector<int>(v.begin(), v.begin() + 6), inicio);
  auto pos = [&v](int n) { return std::find(v.begin(), v.end(), n) - v.begin(); };
  EXPECT_LT(pos(288), pos(40));
  EXPECT_LT(pos(40), pos(292));
}

TEST(CalcForjado, Rechazos) {
  struct Caso { const char* que; void (*cambia)(EntradaForjado&); int msg; };
  const Caso casos[] = {
      {"luz 0", [](EntradaForjado& e) { e.luz = 0; }, kRechazoLuz},
      {"carga fuera", [](EntradaForjado& e) { e.pos_carga = 5.1; }, kRechazoLuz},
      {"canto", [](EntradaForjado& e) { e.canto = 3.6; }, kRechazoCanto},
      {"vigueta", [](EntradaForjado& e) { e.ancho_vigueta = 0; }, kRechazoSeccion},
      {"intereje", [](EntradaForjado& e) { e.intereje = -70; }, kRechazoSeccion},
      {"apoyos", [](EntradaForjado& e) { e.apoyo_izq = e.apoyo_der = 447.2; }, kRechazoApoyos},
      {"cargas", [](EntradaForjado& e) { e.ppro = e.conc = e.sobr = e.stab = 0; },
       kRechazoCargas},
      {"malla", [](EntradaForjado& e) { e.mallas[1].separacion = 0; }, kRechazoMalla},
      {"cercos", [](EntradaForjado& e) { e.sep_cercos = 0; }, kRechazoCercos},
      {"inferior", [](EntradaForjado& e) { e.inferior[0].num = 0; }, kRechazoInferior},
      {"M=", [](EntradaForjado& e) { e.positivo_barras = false; }, kRechazoMomento},
      {"Vu", [](EntradaForjado& e) { e.cortante_armadura = false; }, kRechazoCortante},
      {"ficha", [](EntradaForjado& e) { e.ficha = true; }, kRechazoFicha},
      {"fck", [](EntradaForjado& e) { e.fck = 0; }, kRechazoHormigon},
      {"fcd", [](EntradaForjado& e) { e.fcd = 0; }, kRechazoHormigon},
      {"capa", [](EntradaForjado& e) { e.capa = 30; }, kRechazoSeccion},
      {"NO", [](EntradaForjado& e) { e.recub_no = true; e.ehe = 1998; }, kRechazoDurabilidad},
      {"NaN", [](EntradaForjado& e) { e.P = std::nan(""); }, kRechazoValor},
  };
  for (const auto& c : casos) {
    auto e = ForjadoA();
    c.cambia(e);
    const auto r = CalcForjado(e);
    EXPECT_FALSE(r.calculado) << c.que;
    EXPECT_EQ(r.rechazo.msg, c.msg) << c.que;
    EXPECT_TRUE(r.avisos.empty()) << c.que;
  }
  // Not a stirrup spacing when the capacity is typed.
  auto e = ForjadoA();
  e.sep_cercos = 0;
  e.cortante_armadura = false;
  e.cortante_dado = 1000;
  EXPECT_TRUE(CalcForjado(e).calculado);
}


TEST(CalcForjado, CantoIgualAlMinimoCumple) {
  // hmin = 0.28101 m for floor (a): a depth of exactly that passes.
  auto e = ForjadoA();
  const double hmin = CalcForjado(e).hmin;
  e.canto = hmin * 100.0;
  const auto r = CalcForjado(e);
  EXPECT_NEAR(r.hmin, r.h, 1e-12);
  if (r.hmin <= r.h) {
    // Only the long-term deflection can still say "NO".
    EXPECT_EQ(r.canto_suficiente, !(r.flecha_diferida_excede || r.flecha_total_excede));
    EXPECT_FALSE(Tiene(r, 292));
  }
}

// Every numeric input set to awkward values, upward loads included: a
// refusal, or finite results with coefficients not below zero; never inf,
// NaN or an internal error.
TEST(CalcForjado, BarridoSinNaN) {
  const double valores[] = {0.0, -1.0, -50.0, 1e-6, 0.5, 1e6, 1e12,
                            std::nan(""), std::numeric_limits<double>::infinity()};
  const EntradaForjado base = ForjadoA();
  std::vector<double EntradaForjado::*> campos = {
      &EntradaForjado::ancho_vigueta, &EntradaForjado::intereje, &EntradaForjado::capa,
      &EntradaForjado::canto, &EntradaForjado::luz, &EntradaForjado::pos_carga,
      &EntradaForjado::luz_adyacente_izq, &EntradaForjado::luz_adyacente_der,
      &EntradaForjado::apoyo_izq, &EntradaForjado::apoyo_der,
      &EntradaForjado::long_macizado_izq, &EntradaForjado::long_macizado_der,
      &EntradaForjado::long_voladizo_izq, &EntradaForjado::long_voladizo_der,
      &EntradaForjado::ppro, &EntradaForjado::conc, &EntradaForjado::sobr, &EntradaForjado::stab,
      &EntradaForjado::P, &EntradaForjado::P_voladizo_izq, &EntradaForjado::P_voladizo_der,
      &EntradaForjado::momento_dado, &EntradaForjado::cortante_dado, &EntradaForjado::sep_cercos,
      &EntradaForjado::fck, &EntradaForjado::fyk, &EntradaForjado::fcd, &EntradaForjado::fyd,
      &EntradaForjado::gamma_c, &EntradaForjado::gamma_g, &EntradaForjado::gamma_q,
      &EntradaForjado::coef_may_ponderado, &EntradaForjado::recub};
  for (size_t i = 0; i < campos.size(); ++i)
    for (double v : valores)
      for (int modo = 0; modo < 2; ++modo) {
        EntradaForjado e = base;
        if (modo == 1) {  // cantilevers, solid zones, typed capacities
          e.voladizo_izq = e.voladizo_der = e.macizado_izq = e.macizado_der = true;
          e.long_voladizo_izq = e.long_voladizo_der = 1;
          e.long_macizado_izq = e.long_macizado_der = 20;
          e.positivo_barras = e.cortante_armadura = false;
          e.momento_dado = 2000, e.cortante_dado = 1500;
          e.P = 0.3, e.pos_carga = 2.0;
        }
        e.*campos[i] = v;
        ResultadoForjado r;
        try {
          r = CalcForjado(e);
        } catch (const AppError& x) {  // an internal error is a fault here
          ADD_FAILURE() << "campo " << i << " valor " << v << " modo " << modo << ": " << x.what();
          continue;
        }
        if (!r.calculado) continue;
        EXPECT_GE(r.CoefFlexion, 0) << "campo " << i << " valor " << v << " modo " << modo;
        EXPECT_GE(r.CoefCortante, 0) << "campo " << i << " valor " << v << " modo " << modo;
        for (double x : {r.CoefFlexion, r.CoefCortante, r.hmin, r.FlechaActiva,
                         r.FlechaTotal, r.AberturaVano, r.AberturaApoyoIzq,
                         r.AberturaApoyoDer, r.TxLv[0], r.TxLv[3], r.Ma})
          EXPECT_TRUE(std::isfinite(x)) << "campo " << i << " valor " << v << " modo " << modo;
      }
}


// Floor (b): prestressed joists on floor (a)'s section, an end span
// continuous at the right, a left cantilever of 1.10 m with 0.2 t at its
// tip, 0.3 t at 1.50 m, "M=" 30 m*kN and "Cortante maximo" 25 kN per metre
// of floor, unfactored, in an SI work under EHE-08.
TEST(CalcForjado, PretensadaExtremaConVoladizoYValoresPorMetro) {
  auto e = ForjadoA();
  e.tipo_forjado = kPretensado;
  e.tipo_tramo = 2;
  e.voladizo_izq = true, e.long_voladizo_izq = 1.10, e.P_voladizo_izq = 0.2;
  e.P = 0.3, e.pos_carga = 1.5;
  e.ehe = 2008;
  e.positivo_barras = false, e.cortante_armadura = false;
  e.sistema_si = true, e.por_metro = true;
  e.momento_dado = 30, e.cortante_dado = 25;
  const auto r = CalcForjado(e);
  ASSERT_TRUE(r.calculado);
  // gm = (0.28*1.5 + 0.21*1.6)/0.49 = 1.542857; per joist of 0.70 m:
  // MuVano = gm*0.70*30/1000*100 = 3.24 t*m, VuVigueta = gm*0.70*2.5 = 2.70 t.
  EXPECT_NEAR(r.MuVano, 3.24, 1e-9);
  EXPECT_NEAR(r.VuVigueta, 2.70, 1e-9);
  // The point loads at the larger factor, 1.6 (their nature is not
  // asked): P = 0.48 at 1.5, the largest simply supported moment where
  // the shear vanishes, x = 2.5 - 0.48*1.5/(0.756*5) = 2.309524:
  // 0.756*2.309524*2.690476/2 + 0.48*1.5*2.690476/5 = 2.348786 + 0.387429
  // = 2.736214; end span Mext = 0.756*25/11.65 + 0.48*1.5/4 = 1.802318.
  EXPECT_NEAR(r.M0, 2.736214, 1e-5);
  EXPECT_NEAR(r.MdVano, 1.802318, 1e-5);
  // The left support carries the cantilever root's design moment (below).
  EXPECT_NEAR(r.MdApoyoIzq, 0.80938, 1e-5);
  // Cantilever: the tip load at 1.6, 1.6*1.1*0.2 + 0.756*1.21/2 = 0.352 +
  // 0.45738 = 0.80938; shear 0.32 + 0.8316 = 1.1516.
  EXPECT_NEAR(r.MdVueloIzq, 0.80938, 1e-5);
  EXPECT_NEAR(r.VvL, 1.1516, 1e-5);
  // Supports without the (unknown) bottom bars as compression steel:
  // T = pi 0.006^2 43478.26 = 4.91728, y = 4.91728/(1666.7*0.10) =
  // 0.029504, Mu = 4.91728 (0.264 - 0.014752) = 1.22562; mL = min(Mu, ML0
  // = 1.21*0.28/2 = 0.1694: the tip load, of unknown nature, relieves
  // nothing; 0.3894 with it at 1.00), mR = min(Mu, X = 0.756*25/12 +
  // 0.48*1.5/4 = 1.755).
  EXPECT_NEAR(r.MuApoyoDer, 1.22562, 5e-4);
  EXPECT_EQ(r.CapArmaduraInf, 0);
  // Global at every section, (3.24 + 0.1694 (1 - x/5) + 1.22562 x/5)/m(x);
  // beyond the point load m = -0.378 x2 + (1.89 - 0.144) x + 0.72 and
  // N = 3.4094 + 0.211244 x, d/dx (N/m) = 0: 0.079850 x2 + 2.577506 x -
  // 5.800717 = 0, x = 2.112291: m = 0.756*2.112291*2.887709/2 +
  // 0.48*1.5*2.887709/5 = 2.305680 + 0.415830 = 2.721510, N = 3.855609:
  // 1.41672 (1.4630 with the tip relieving at 1.00); the right support
  // 1.22562/1.802318 = 0.68002 governs.
  EXPECT_NEAR(r.CoefFlexionGlobal, 1.41672, 5e-4);
  EXPECT_NEAR(r.CoefFlexion, 0.68002, 5e-4);
  // At d (0.15 + 0.264): loads 0.48*3.5/5 + 0.756*2.086 = 1.913016;
  // end moments: the root's design 0.80938 on the left against the right's
  // credited 1.22562, (0.80938 - 1.22562)/5 = -0.083248: VdL = 1.829768.
  // The right: loads 0.48*1.5/5 + 1.577016 = 1.721016, its own end with the
  // three-moment statics' largest moment over it (the bars' 1.22562 would
  // shed what the shear may not count on), an end span of two or three
  // spans of 5.00, the neighbours under this span's equivalent load (g 1.5
  // x 0.28 = 0.42; q 1.6 x 0.21 + 8 x 0.48 x 1.5 x 3.5/125 = 0.336 +
  // 0.16128 = 0.49728, the point load's share with the use load): E I
  // rotations over the support, the span's 0.756 x 125/24 + P a (L2 -
  // a2)/(6 L) = 3.9375 + 0.48 x 1.5 x 22.75/30 = 3.9375 + 0.546 = 4.4835,
  // a loaded neighbour's 0.91728 x 125/24 = 4.7775, a bare one's 0.42 x
  // 125/24 = 2.1875; two spans, 4 L M_B = 6 (4.4835 + 4.7775), M_B =
  // 2.7783 (above X = 1.755, a fixed end's; three spans, the third bare: 4
  // M_B + M_C = 11.1132, M_B + 4 M_C = 8.358, M_B = 2.406320, less). The
  // root's sure 0.1694 relieving, (0.1694 - 2.7783)/5 = -0.52178 taken
  // off: VdR = 1.721016 + 0.52178 = 2.242796 (2.198796 with the tip
  // relieving; X gave 1.994136), above the cantilever root 1.1516:
  // 2.70/2.242796 = 1.203854 (the neighbours on their line loads gave
  // M_B 2.5263, VdR 2.192396 and 1.231529). The left end's relief, the
  // right support at its least (three spans, the middle bare, the third
  // loaded: 4 M_B + M_C = 1.2 (4.4835 + 2.1875), M_B + 4 M_C = 1.2 (2.1875
  // + 4.7775), M_B = 1.577520), is still its bars' 1.22562.
  EXPECT_NEAR(r.VdCantoIzq, 1.829768, 1e-5);
  EXPECT_NEAR(r.VdCantoDer, 2.242796, 1e-5);
  EXPECT_NEAR(r.CoefCortante, 1.203854, 5e-5);
  EXPECT_EQ(r.C, 23);  // end span, prestressed, partitions
  // Top bars: the span under its permanent load alone, the floor's
  // permanent load one action (every span and the cantilever at 1.00, or
  // every one at 1.5), the use load 1.6 x 0.21 = 0.336 on the cantilever
  // and on the neighbours as it harms, with the point load's share on a
  // loaded neighbour (0.16128: 0.49728 in all), the tip at 0.352. At 1.00
  // the root with everything on it: (0.28 + 0.336) 1.21/2 + 0.352 =
  // 0.72468, carried over by -1/4 in two spans (M_A + 4 M_B = (w1 + w2)
  // L2/4, hogging positive), the neighbour loaded: M_B = 1.05728 x 25/16 -
  // 0.72468/4 = 1.6520 - 0.18117 = 1.47083, held to the bars' 1.22562. From
  // B, 1.22562 (1 - x/5) + 0.72468 x/5 - 0.14 x (5 - x) = 0.14 x2 -
  // 0.800188 x + 1.22562, discriminant 0.640301 - 0.686347 < 0: the span
  // hogs all along (the neighbour on its line load, M_B 1.21883, hogged it
  // all along too), and each end's first layer runs through it, d 0.264
  // and lbII 0.428571 past the far support: from B 5 + 0.264 + 0.428571 =
  // 5.6926 -> 5.70 (2.45 with the root left out: M 1.6520 held to 1.22562,
  // zero at 2 x 1.22562/(0.28 x 5) = 1.750886; 0.3 L = 1.5 before); from
  // the root 0.30 + 5.6926 = 5.9926 -> 6.00. The right's second layer is
  // unticked and keeps 0.18 L = 0.9.
  EXPECT_DOUBLE_EQ(r.TxLv[2], 5.70);
  EXPECT_DOUBLE_EQ(r.TxLv[0], 6.00);
  EXPECT_DOUBLE_EQ(r.TxLv[3], 0.9);
  EXPECT_FALSE(r.con_flecha);
  const auto n = Numeros(r);
  EXPECT_NE(std::find(n.begin(), n.end(), 284), n.end());
  EXPECT_NE(std::find(n.begin(), n.end(), 40), n.end());
  EXPECT_EQ(std::find(n.begin(), n.end(), 41), n.end());
}

// Floor (c): reinforced joists of floor (a) in data-sheet mode (the
// opening sheet: Mu 19.61 m*kN/m, E*Ifis 5373 m2*kN/m, Vu(3) 26.39 kN/m,
// interface shear 137.26 kN/m), an interior span with 30 cm solid zones at
// both supports.
TEST(CalcForjado, FichaTecnicaEnVanoInteriorConMacizados) {
  auto e = ForjadoA();
  e.tipo_tramo = 4;
  e.macizado_izq = e.macizado_der = true;
  e.long_macizado_izq = e.long_macizado_der = 30;
  e.ficha = true, e.por_metro = true;
  e.positivo_barras = false, e.cortante_armadura = false;
  e.txf_mom_ult = 19.61, e.txf_cort3 = 26.39, e.txf_ras = 137.26;
  e.txf_rig = 8701, e.txf_rigfis = 5373, e.txf_mop = 9.33, e.txf_mo = 8.59, e.txf_mo2 = 11.79;
  const auto r = CalcForjado(e);
  ASSERT_TRUE(r.calculado);
  // Per joist of 0.70 m (kN to t): 0.7*19.61/10, 0.7*26.39/10, 0.7*137.26/10.
  EXPECT_NEAR(r.MuVano, 1.3727, 1e-9);
  EXPECT_NEAR(r.VuVigueta, 1.8473, 1e-9);
  EXPECT_NEAR(r.RasanteVu, 9.6082, 1e-9);
  // Interior: qL^2/16 = 1.18125 everywhere; X = qL^2/12 = 1.575.
  EXPECT_NEAR(r.MdApoyoIzq, 1.18125, 1e-9);
  // Solid support, flange 0.70, no compression steel, EHE-98 block:
  // T = pi 0.006^2 43478.26 = 4.91728, y = 4.91728/(0.85*1666.7*0.70) =
  // 0.0049586; Mu = 4.91728 (0.264 - 0.0024793) = 1.28597.
  EXPECT_NEAR(r.MuApoyoIzq, 1.28597, 5e-4);
  // Global (1.3727 + 1.28597)/2.3625 = 1.12536; supports 1.28597/1.18125
  // = 1.08865 govern.
  EXPECT_NEAR(r.CoefFlexionGlobal, 1.12536, 5e-4);
  EXPECT_NEAR(r.CoefFlexion, 1.08865, 5e-4);
  // Each end's shear with its own support's statics, the worst of 3 to 5
  // spans of 5.00 (g 1.5 x 0.28 = 0.42 on all, q 1.6 x 0.21 = 0.336 where
  // worst): four, this the second, q on spans 1, 2 and 4, 3/28 x 0.42 x 25
  // + 27/224 x 0.336 x 25 = 1.125 + 1.0125 = 2.1375 (X = 1.575 a fixed
  // end's; three spans read 2.03), against the other's credited 1.28597,
  // no more than its statics' 0.42 x 25/14 + 0.336 x 25/56 = 0.75 + 0.15
  // = 0.9 in that arrangement: (2.1375 - 0.9)/5 = 0.2475 added. VdCanto =
  // 0.756 (2.5 - 0.414) + 0.2475 = 1.82452 at both ends, within the zones;
  // the joists' first sections at the zones' ends, 0.036 beyond d: 1.82452
  // - 0.756 x 0.036 = 1.79730, 1.8473/1.79730 = 1.02782. Interface
  // 9.6082/1.82452 = 5.2662.
  EXPECT_NEAR(r.CoefCortante, 1.02782, 5e-5);
  EXPECT_NEAR(r.CoefRasante, 5.2662, 5e-4);
  // E = 850000*25^(1/3) = 2485415 t/m2; If = 0.70*5373/E/10 = 1.51327e-4.
  EXPECT_NEAR(r.InerciaFisurada, 1.51327e-4, 1e-8);
  EXPECT_TRUE(r.con_flecha);
  EXPECT_EQ(r.C, 24);
  // The span under G 0.28 alone between loaded neighbours (0.616), three
  // spans of 5.00: M = 0.896 x 25/20 = 1.12 (the zone holds 1.28597), at
  // mid-span 1.12 - 0.28 x 25/8 = 0.245 > 0: it hogs all along, 5.00 +
  // 0.264 + 0.428571 = 5.6926 -> 5.70 (0.3 L = 1.5 before).
  EXPECT_DOUBLE_EQ(r.TxLv[0], 5.70);
}

// With the data sheet on, its span moment, Vu(3) and interface shear are
// per metre of floor (bands of 1 m) and the joist takes them times its
// spacing, whatever the options the sheet hides (bars or typed values, per
// metre or per joist, stirrups or a typed shear) hold.
// (1) Prestressed joists of floor (a)'s section at 0.70 m, EHE-08
// (1.35/1.5), isolated span 6.40, per joist G 0.43 / Q 0.28 t/m: q =
// 1.35 x 0.43 + 1.5 x 0.28 = 1.0005 t/m; at d from the support's face
// VdCanto = 1.0005 x (3.20 - 0.15 - 0.264) = 2.78739 t. Vu(3) 36 kN/m:
// 0.70 x 36 / 10 = 2.52 t, 2.52 / 2.78739 = 0.904 with Msg 41 (read per
// joist, 3.60 t gave 1.29).
// (2) Reinforced joists of floor (a), the opening "V1" sheet (19.61 m*kN/m,
// Vu(3) 26.39 kN/m, interface 137.26 kN/m), EHE-98 (1.5/1.6), interior span
// 6.40, per joist G 0.33 / Q 0.27 t/m, top 2 o16 each side: q = 1.5 x
// 0.33 + 1.6 x 0.27 = 0.927 t/m. Top bars 2 x 2.0106e-4 x 43478.3 = 17.484
// t on the web, y = 17.484 / (0.85 x 1666.7 x 0.10) = 0.12341, Mu =
// 17.484 x (0.264 - 0.06171) = 3.5368 > qL^2/12 = 3.1642, so the span's
// largest moment is qL^2/8 - 3.1642 = 4.7462 - 3.1642 = 1.5821 m*t against
// the sheet's 0.70 x 19.61 / 10 = 1.3727: the span section 0.868; the
// span's mechanism with the support moments credited, (1.3727 + 3.1642) /
// 4.7462 = 0.956, with Msg 40 (the supports, 3.5368 / (qL^2/16 = 2.3731)
// = 1.49, hold). Shear 0.927 x (3.20 - 0.414)
// = 2.58262 t plus the end moments of the worst of 3 to 5 spans of 6.40
// (g 1.5 x 0.33 = 0.495, q 1.6 x 0.27 = 0.432), four with this the second
// and q on spans 1, 2 and 4: its own support 3/28 x 0.495 x 40.96 +
// 27/224 x 0.432 x 40.96 = 2.17234 + 2.13284 = 4.30518, the other lending
// 0.495 x 40.96/14 + 0.432 x 40.96/56 = 1.44823 + 0.31598 = 1.76421
// (below its credited 3.1642): (4.30518 - 1.76421)/6.4 = 0.39703, 2.97965
// t against 0.70 x 26.39 / 10 = 1.8473: 0.620 with Msg 41 (three spans
// read 2.81302, 0.657).
// Interface 0.70 x 137.26 / 10 = 9.6082 t.
TEST(CalcForjado, FichaDaLasCapacidadesPorMetroPorIntereje) {
  auto pretensada = ForjadoA();
  pretensada.tipo_forjado = kPretensado;
  pretensada.ehe = 2008, pretensada.gamma_g = 1.35, pretensada.gamma_q = 1.5;
  pretensada.luz = 6.4;
  pretensada.ppro = 0.30, pretensada.conc = 0.13, pretensada.sobr = 0.18, pretensada.stab = 0.10;
  pretensada.coef_may_ponderado = 1.0005 / 0.71;
  pretensada.txf_mom_ult = 100, pretensada.txf_cort3 = 36, pretensada.txf_ras = 137.26;
  pretensada.txf_rig = 18000, pretensada.txf_rigfis = 8000, pretensada.txf_mop = 20;
  pretensada.txf_mo = 30, pretensada.txf_mo2 = 10;

  auto armada = ForjadoA();
  armada.tipo_tramo = 4;
  armada.luz = 6.4;
  armada.ppro = 0.21, armada.conc = 0.12, armada.sobr = 0.17, armada.stab = 0.10;
  armada.coef_may_ponderado = 0.927 / 0.60;
  armada.sup_izq[0] = armada.sup_der[0] = GrupoBarras{true, 2, 16};
  armada.txf_mom_ult = 19.61, armada.txf_cort3 = 26.39, armada.txf_ras = 137.26;
  armada.txf_rig = 8701, armada.txf_rigfis = 5373, armada.txf_mop = 9.33;
  armada.txf_mo = 8.59, armada.txf_mo2 = 11.79;

  struct Caso {
    const char* que;
    EntradaForjado e;
    double VdCanto, Vu, coef_cortante, Mu, coef_seccion, coef_flexion;
  } casos[] = {
      {"pretensada", pretensada, 2.78739, 2.52, 0.904, 0.70 * 100 / 10, -1, -1},
      {"armada V1", armada, 2.97965, 1.8473, 0.620, 1.3727, 0.868, 0.956},
  };
  for (Caso& c : casos)
    for (int opciones = 0; opciones < 8; ++opciones) {
      SCOPED_TRACE(std::string(c.que) + " " + std::to_string(opciones));
      EntradaForjado e = c.e;
      e.ficha = true;
      e.positivo_barras = (opciones & 1) != 0;
      e.por_metro = (opciones & 2) != 0;
      e.cortante_armadura = (opciones & 4) != 0;
      // What the hidden boxes hold counts for nothing.
      e.momento_dado = 9999, e.cortante_dado = 9999;
      const auto r = CalcForjado(e);
      ASSERT_TRUE(r.calculado);
      EXPECT_NEAR(r.VdCanto, c.VdCanto, 1e-4);
      EXPECT_NEAR(r.VuVigueta, c.Vu, 1e-9);
      EXPECT_NEAR(r.CoefCortante, c.coef_cortante, 0.02);
      EXPECT_NEAR(r.MuVano, c.Mu, 1e-9);
      EXPECT_NEAR(r.RasanteVu, 9.6082, 1e-9);
      EXPECT_TRUE(Tiene(r, 41));
      if (c.coef_flexion > 0) {
        EXPECT_NEAR(r.MuApoyoIzq, 3.5368, 2e-3);
        EXPECT_NEAR(r.MdVanoMax, 1.5821, 1e-3);
        EXPECT_NEAR(r.MuVano / r.MdVanoMax, c.coef_seccion, 0.02);
        EXPECT_NEAR(r.CoefFlexion, c.coef_flexion, 0.02);
        EXPECT_TRUE(Tiene(r, 40));
      }
    }
  // The sheet is what the check reads: a quarter of its Mu and Vu(3), a
  // quarter of the capacities; the mechanism (0.3432 + 3.1642) / 4.7462 =
  // 0.739.
  auto e = armada;
  e.ficha = true;
  e.txf_mom_ult = 19.61 / 4, e.txf_cort3 = 26.39 / 4;
  const auto r = CalcForjado(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.CoefCortante, 0.620 / 4, 0.005);
  EXPECT_NEAR(r.MuVano / r.MdVanoMax, 0.868 / 4, 0.005);
  EXPECT_NEAR(r.CoefFlexion, 0.739, 0.005);
}

TEST(CalcForjado, LosaAlveolarAisladaDe8m) {
  // Floor (d): 1.20 m wide hollow-core slab, webs 0.30, depth 0.25, topping
  // 0.05, L 8.00; per m2 0.40/0.10/0.20/0.10 t/m2, so per slab
  // 0.48/0.12/0.24/0.12 t/m; q = 0.60*1.5 + 0.36*1.6 = 1.476, gm = 1.5375.
  auto e = ForjadoA();
  e.tipo_forjado = kAlveolar;
  e.ancho_vigueta = 30, e.intereje = 120, e.capa = 5, e.canto = 25;
  e.luz = 8.0;
  e.recub = 0.035;
  e.ppro = 0.48, e.conc = 0.12, e.sobr = 0.24, e.stab = 0.12;
  e.coef_may_ponderado = 1.476 / 0.96;
  e.sup_izq[0].activo = e.sup_der[0].activo = false;
  e.positivo_barras = false;
  e.momento_dado = 12000 / e.coef_may_ponderado;  // MuVano 12 t*m
  e.cortante_armadura = false;
  e.cortante_dado = 8000 / e.coef_may_ponderado;  // 8 t
  const auto r = CalcForjado(e);
  ASSERT_TRUE(r.calculado);
  // C = 36; delta1 = sqrt(10*0.96/(7*1.2)) = 1.06904; delta2 = (8/6)^0.25
  // = 1.07457; hmin = 1.06904*1.07457*8/36 = 0.25528 > 0.25.
  EXPECT_EQ(r.C, 36);
  EXPECT_NEAR(r.hmin, 0.25528, 1e-5);
  EXPECT_FALSE(r.canto_suficiente);
  EXPECT_FALSE(r.con_flecha);
  EXPECT_EQ(r.AberturaVano, 0);
  // VdCanto = 1.476 (4 - 0.15 - 0.215) = 5.3653; 8/5.3653 = 1.4911.
  EXPECT_NEAR(r.CoefCortante, 8.0 / 5.3653, 1e-4);
  // No top bars: the support ratios are 0. The equivalent bottom force
  // mu = 12/(1666.67*0.3*0.215^2) = 0.51921, TB = mu(1+mu)*0.3*0.215*1666.67
  // = 84.81 t exceeds 1.2*0.05*0.85*1666.67/2 = 42.5: the slab's own 287.
  EXPECT_EQ(r.CoefFlexion, 0);
  EXPECT_EQ(Numeros(r), (std::vector<int>{283, 284, 287, 40, 292}));
}

}  // namespace
}  // namespace zv::forjado

namespace zv::forjado {
namespace {

// The span's largest simply supported moment under q and P, by hand.
TEST(CalcForjado, MomentoIsostaticoMaximoDelVano) {
  struct Caso {
    const char* que;
    double q, P, L, a, M;
  } casos[] = {
      // Centred: q L^2/8 + P L/4 = 1*25/8 + 2*5/4 = 5.625.
      {"centred", 1, 2, 5, 2.5, 5.625},
      // Shear vanishes beyond the load, x = 2.5 - 1*1/(1*5) = 2.3:
      // 1*2.3*2.7/2 + 1*1*2.7/5 = 3.105 + 0.54 = 3.645 (the load's own
      // section gives 1*1*4/2 + 1*1*4/5 = 2.8).
      {"light load near the left", 1, 1, 5, 1, 3.645},
      // A heavy load governs at itself: x = 2.5 - 10*1/5 = 0.5 < 1, so 1:
      // 1*1*4/2 + 10*1*4/5 = 2 + 8 = 10.
      {"heavy load near the left", 1, 10, 5, 1, 10},
      // Mirror of the light case: 3.645.
      {"light load near the right", 1, 1, 5, 4, 3.645},
      // A load beyond a support adds nothing: q L^2/8 = 3.125.
      {"beyond the support", 1, 5, 5, 6, 3.125},
  };
  for (const Caso& c : casos)
    EXPECT_NEAR(MomentoIsostaticoMaximo(c.q, c.P, c.L, c.a), c.M, 1e-9) << c.que;
}

// Floor (a) with 2 t per joist at 1.25 m, depth 35, bottom 3 d12, lattice
// d8: the coefficient divides by the span's own largest moment, not by
// q L^2/8 + P a'/2.
TEST(CalcForjado, CoeficienteContraElMayorMomentoIsostatico) {
  auto e = ForjadoA();
  e.canto = 35;
  e.P = 2.0, e.pos_carga = 1.25;
  e.inferior = {GrupoBarras{true, 3, 12}, GrupoBarras{}, GrupoBarras{}};
  e.cercos = GrupoBarras{true, 1, 8};
  const auto r = CalcForjado(e);
  ASSERT_TRUE(r.calculado);
  // P at the larger factor, 1.6 * 2 = 3.2; shear vanishes at x = 2.5 -
  // 3.2 * 1.25/(0.756*5) = 1.441799 (beyond the load): 0.756*1.441799*
  // 3.558201/2 + 3.2*1.25*3.558201/5 = 1.939220 + 2.846561 = 4.785780 (the
  // old q L^2/8 + P a/2 = 2.3625 + 2.0 = 4.3625).
  EXPECT_NEAR(r.M0, 4.785780, 1e-5);
  // d = 0.35 - 0.036 = 0.314; T = 3 pi 0.006^2 43478.26 = 14.7518 t;
  // y = T/(0.70*0.85*1666.67) = 0.014876; Mu = T (0.314 - 0.007438) = 4.5224.
  EXPECT_NEAR(r.MuVano, 4.5224, 5e-4);
  // Isolated, free ends: 4.5224/4.7858 = 0.9450 (1.04 against the old M0).
  EXPECT_NEAR(r.CoefFlexion, 0.9450, 5e-4);
  EXPECT_LT(r.CoefFlexion, 1.0);
  EXPECT_TRUE(Tiene(r, 40));
}

// Floor (a) with a left cantilever of 1.50 m, top 2 d16 on the left,
// bottom 1 d12, and a tip load of 0, 0.8 or 2 t: the window never asks what
// the tip load is, so where it relieves it may be absent (a favourable
// action of unknown nature counts at 0). The span counts on the
// cantilever's permanent load alone, at the favourable factor 1.00, never
// at the concrete's factor; the root takes the tip at the larger load
// factor, 1.6.
TEST(CalcForjado, AlivioDelVoladizoSinLaCargaDePunta) {
  auto e = ForjadoA();
  e.voladizo_izq = true, e.long_voladizo_izq = 1.5;
  e.sup_izq = {GrupoBarras{true, 2, 16}, GrupoBarras{false, 1, 12}};
  e.inferior = {GrupoBarras{true, 1, 12}, GrupoBarras{}, GrupoBarras{}};
  for (double Pv : {0.0, 0.8, 2.0}) {
    SCOPED_TRACE(Pv);
    e.gamma_c = 1.5;
    e.P_voladizo_izq = Pv;
    auto r = CalcForjado(e);
    ASSERT_TRUE(r.calculado);
    // ML0 = 1.5^2*0.28/2 = 0.315 whatever the tip (the tip at 1.00 read
    // 1.515 with 0.8 t).
    EXPECT_NEAR(r.mcL, 0.315, 1e-9);
    // Span: T = pi 0.006^2 43478.26 = 4.91728; y = T/(0.70*0.85*1666.67)
    // = 0.0049586; Mu = T (0.264 - 0.0024793) = 1.28597. Left support
    // 2 d16 on the web: T = 17.4836, y = 0.12341 < 0.1317; Mu = 17.4836
    // (0.264 - 0.06171) = 3.5368 > 0.315.
    EXPECT_NEAR(r.MuVano, 1.28597, 5e-4);
    EXPECT_NEAR(r.mL, 0.315, 1e-9);
    // Isolated span's largest moment with the relief: 0.378 x (5 - x) -
    // 0.315 (1 - x/5), its shear zero at x = (1.89 + 0.063)/0.756 =
    // 2.583333: 0.378*2.583333*2.416667 - 0.315*0.483333 = 2.359875 -
    // 0.15225 = 2.207625.
    EXPECT_NEAR(r.Miso, 2.207625, 1e-6);
    // At every section (1.28597 + 0.315 (1 - x/5))/(0.378 x (5 - x)),
    // least where 0.063 x^2 - 2 (1.60097) x + 1.60097*5 = 0: x = 2.636798,
    // (1.60097 - 0.166118)/(0.378*2.636798*2.363202) = 1.434852/2.355429
    // = 0.60917: Msg(40). The root, 3.5368/(1.6*1.5*2 + 0.8505) =
    // 3.5368/5.6505 = 0.6259 at 2 t, never governs. (0.8342 with the 0.8 t
    // tip relieving at 1.00.)
    EXPECT_NEAR(r.CoefFlexionGlobal, 0.60917, 1e-3);
    EXPECT_NEAR(r.CoefFlexion, 0.60917, 1e-3);
    EXPECT_TRUE(Tiene(r, 40));
    // The far (simple) end's shear at d: 0.756 (2.5 - 0.15 - 0.264) less
    // the root's sure relief 0.315/5 = 1.577016 - 0.063 = 1.514016.
    EXPECT_NEAR(r.VdCantoDer, 1.514016, 1e-6);
    // Root: 1.6*1.5*Pv + 0.756*2.25/2 = 2.4 Pv + 0.8505 (0.8 t: 2.7705);
    // shear 1.6 Pv + 0.756*1.5 = 1.6 Pv + 1.134 (0.8 t: 2.414).
    EXPECT_NEAR(r.MdVueloIzq, 2.4 * Pv + 0.8505, 1e-5);
    EXPECT_NEAR(r.VvL, 1.6 * Pv + 1.134, 1e-5);
    // The concrete's factor changes the section, never the relief.
    e.gamma_c = 2.0;
    r = CalcForjado(e);
    EXPECT_NEAR(r.mcL, 0.315, 1e-9);
    EXPECT_NEAR(r.MdVueloIzq, 2.4 * Pv + 0.8505, 1e-5);
  }
}

// A free end without a cantilever has no hogging service moment: its
// support opens no crack, whatever top bars it has; a cantilever's does.
TEST(CalcForjado, ExtremoLibreSinFisuraSobreElApoyo) {
  auto e = ForjadoA();
  e.sup_izq = {GrupoBarras{true, 1, 20}, GrupoBarras{false, 1, 12}};
  e.amb_general = 0, e.amb_especifico = 1;  // I + Qa: 0.1 mm
  auto r = CalcForjado(e);
  ASSERT_TRUE(r.calculado);
  EXPECT_NEAR(r.AberturaMaxima, 0.1, 1e-12);
  // Isolated, no cantilever: mL = min(Mu, ML0 = 0) = 0, psi mL = 0.
  EXPECT_EQ(r.mL, 0);
  EXPECT_EQ(r.AberturaApoyoIzq, 0);
  EXPECT_EQ(r.AberturaApoyoDer, 0);
  EXPECT_FALSE(Tiene(r, 917));
  EXPECT_FALSE(Tiene(r, 918));
  // With a cantilever the support is hogging: the width is sized (> 0).
  e.voladizo_izq = true, e.long_voladizo_izq = 1.0, e.P_voladizo_izq = 0.2;
  r = CalcForjado(e);
  EXPECT_GT(r.mL, 0);
  EXPECT_GT(r.AberturaApoyoIzq, 0);
}

// Msg(439)/(440) only where that side has a cantilever.
TEST(CalcForjado, AvisoDeVoladizoSoloConVoladizo) {
  auto e = ForjadoA();
  e.sup_izq[0].activo = e.sup_der[0].activo = false;  // nothing over the supports
  auto r = CalcForjado(e);
  EXPECT_FALSE(Tiene(r, 439));
  EXPECT_FALSE(Tiene(r, 440));
  // A right cantilever of 1 m: root 0.756/2 = 0.378 against 0 of a web
  // without top bars: 440 only.
  e.voladizo_der = true, e.long_voladizo_der = 1.0, e.P_voladizo_der = 0;
  r = CalcForjado(e);
  EXPECT_FALSE(Tiene(r, 439));
  EXPECT_TRUE(Tiene(r, 440));
}

// Each cantilever's root stands at the thickest top bar ticked over it (the
// shear's section at that support), as the rib floor's does: a joist given
// by its forces knows no thinner bar than the one its window shows, so the
// same steel as bars at their centroid made a deeper, stiffer root. Floor
// (a), nominal cover 0.030, bottom 2 Ø12 compressed at the root, As' =
// 2 pi 0.006^2 = 2.261947e-4 m2, bw 0.10, h 0.30; the root's creep factor
// lambda = 1/(1 + 50 As'/(bw d)):
//   left 2 Ø16 + 1 Ø12: r 0.030 + 0.008 = 0.038, d 0.262, rho' 0.00863338,
//     lambda 1/1.43166922 = 0.6984854 (centroid 0.030 + (512 x 8 + 144 x
//     6)/656 mm = 0.0375610 gave 0.6988379);
//   right 1 Ø20 + 2 Ø10: r 0.030 + 0.010 = 0.040, d 0.260, rho' 0.00869980,
//     lambda 1/1.43498975 = 0.6968691 (centroid 0.0383333 gave 0.6982172).
TEST(CalcForjado, LaRaizDelVoladizoALaBarraSuperiorMasGruesa) {
  struct Caso {
    bool izq;
    std::array<GrupoBarras, 2> sup;
    double lambda;
  };
  for (const Caso& c : {Caso{true, {GrupoBarras{true, 2, 16}, GrupoBarras{true, 1, 12}}, 0.6984854},
                        Caso{false, {GrupoBarras{true, 1, 20}, GrupoBarras{true, 2, 10}}, 0.6968691}}) {
    SCOPED_TRACE(c.izq);
    auto e = ForjadoA();
    e.recub_nominal = 0.030;
    (c.izq ? e.sup_izq : e.sup_der) = c.sup;
    (c.izq ? e.voladizo_izq : e.voladizo_der) = true;
    (c.izq ? e.long_voladizo_izq : e.long_voladizo_der) = 1.2;
    const auto r = CalcForjado(e);
    ASSERT_TRUE(r.calculado) << r.rechazo.msg;
    const FlechaVoladizoForjado& v = c.izq ? r.FlechaVueloIzq : r.FlechaVueloDer;
    ASSERT_TRUE(v.hay);
    EXPECT_NEAR(v.lambda, c.lambda, 2e-7);
  }
}

}  // namespace
}  // namespace zv::forjado
