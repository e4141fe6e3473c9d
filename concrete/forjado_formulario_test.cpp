#include "concrete/forjado_formulario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "concrete/calc_forjado.h"
#include "concrete/forjado_prueba.h"
#include "core/datos_generales.h"
#include "core/globales.h"

namespace zv::forjado {
namespace {

// The windows' controls as declared, in technical units with the decimal
// comma, and the combos on the items the load sequence leaves.
class VentanaForjado : public testing::Test {
 protected:
  std::string sep_ = SepDecimal;
  std::int16_t unidades_ = SistemaUnidades;
  VentanaForjado() {
    SepDecimal = ",";
    SistemaUnidades = 1;
  }
  ~VentanaForjado() override {
    SepDecimal = sep_;
    SistemaUnidades = unidades_;
  }
  static void Combos(Formulario& f, int acero, int control, int recub) {
    f["CmbHorm"].FijaListIndex(0);  // "Idem gral."
    f["CmbAcero"].FijaListIndex(acero);
    f["cmbControl"].FijaListIndex(control);
    f["CmbRecub"].FijaListIndex(recub);
    f["CmbAmbGral"].FijaListIndex(0);
    f["CmbAmbEspec"].FijaListIndex(0);
    f["cmbPart"].FijaListIndex(0);
    f("cmbCercos", 0).FijaListIndex(0);
  }
  static size_t Posicion(const Formulario& f, const std::string& nombre, int i = -1) {
    const auto& v = f.Controles();
    for (size_t k = 0; k < v.size(); ++k)
      if (v[k]->Name() == nombre && v[k]->Index() == i) return k;
    ADD_FAILURE() << nombre << "(" << i << ") no declarado";
    return 0;
  }
  static constexpr std::array<double, 11> kEscalones = {0, 10, 30, 40, 60, 30, 20, 0.5, 0.7, 0.8, 1.0};
};

TEST_F(VentanaForjado, ValoresDeAperturaDeLaVentanaDeViguetas) {
  Formulario f{"frmForjUnid"};
  DeclaraForjUnid(f);
  Combos(f, 2, 2, 3);
  f["Combo1"].FijaListIndex(2);
  f["cmbTipoFor"].FijaListIndex(0);
  const EntradaForjado e = LeeEntradaForjUnid(f, MaterialesGenerales{3, 1, 1}, 1998, 1, kEscalones);
  EXPECT_EQ(e.tipo_tramo, 4);  // OpTramo(2): interior span
  EXPECT_EQ(e.tipo_forjado, kArmado);
  EXPECT_EQ(e.tipo_tabiqueria, kSinTabiqueria);
  EXPECT_EQ(e.ancho_vigueta, 10);
  EXPECT_EQ(e.intereje, 70);
  EXPECT_EQ(e.capa, 5);
  EXPECT_EQ(e.canto, 30);
  EXPECT_EQ(e.luz, 5.5);
  EXPECT_EQ(e.pos_carga, 2.0);
  EXPECT_EQ(e.apoyo_izq, 30);
  EXPECT_EQ(e.long_voladizo_der, 1.1);
  EXPECT_TRUE(e.voladizo_izq);  // end boxes open at 1, hidden
  EXPECT_DOUBLE_EQ(e.P_voladizo_izq, 0.2);  // t, factor "10" in SI
  EXPECT_EQ(e.mallas[1].separacion, 15);
  EXPECT_TRUE(e.positivo_barras);
  EXPECT_EQ(e.momento_dado, 1950);
  EXPECT_EQ(e.cortante_dado, 2050);
  EXPECT_FALSE(e.por_metro);
  EXPECT_TRUE(e.cortante_armadura);
  EXPECT_TRUE(e.celosia);
  EXPECT_EQ(e.sep_cercos, 20);
  EXPECT_FALSE(e.ficha);
  EXPECT_EQ(f["TXFras"].Text(), "137.26");
  EXPECT_EQ(e.txf_ras, 0);  // no sheet: its figures are none, the bars are checked
  EXPECT_TRUE(e.sup_izq[0].activo);
  EXPECT_FALSE(e.sup_izq[1].activo);
  // HA-25, B-500-S, normal control: 2500/1.5 and 50000/1.15; cover 30 mm to
  // the axis of a 12 mm bar.
  EXPECT_EQ(e.fck, 2500);
  EXPECT_DOUBLE_EQ(e.fcd, 2500 / 1.5);
  EXPECT_DOUBLE_EQ(e.fyk, 50000);
  EXPECT_DOUBLE_EQ(e.fyd, 50000 / 1.15);
  EXPECT_FLOAT_EQ(e.gamma_g, 1.5f);
  EXPECT_DOUBLE_EQ(e.recub, 0.036);
  EXPECT_EQ(f("LbQSI", 5).Caption(), "10");
  EXPECT_EQ(f("LbQSI", 6).Caption(), "10");
  EXPECT_EQ(f["txtTitulo"].Text(), "Forjado Unidir. 01");
}

TEST_F(VentanaForjado, ReduccionDeControlYRecubrimientoNO) {
  Formulario f{"frmForjUnid"};
  DeclaraForjUnid(f);
  Combos(f, 2, 1, 9);  // reduced control, cover "NO"
  f["Combo1"].FijaListIndex(0);
  f["cmbTipoFor"].FijaListIndex(0);
  const EntradaForjado e = LeeEntradaForjUnid(f, MaterialesGenerales{3, 1, 1}, 2008, 1, kEscalones);
  // HA-25: min(1666.7, 1000); fyd = 0.75 * 50000/1.15.
  EXPECT_DOUBLE_EQ(e.fcd, 1000);
  EXPECT_DOUBLE_EQ(e.fyd, 0.75 * 50000 / 1.15);
  EXPECT_TRUE(e.recub_no);
  EXPECT_EQ(CalcForjado(e).rechazo.msg, kRechazoDurabilidad);
}

// What the options hide steers nothing: the first top layer over each
// support is always there (its tick hidden), a layer or extra bottom group
// whose tick is hidden counts no bars, and an unticked layer's picker sets
// no cover. Cover "30" (index 3) to the axis of the thickest counted top
// bar: 0.030 + 0.012/2 = 0.036 m with the shown Ø12, whatever Ø25 the
// hidden picker holds (0.030 + 0.025/2 = 0.0425 if it were read).
TEST_F(VentanaForjado, LoOcultoNoCuentaEnNingunaVentana) {
  struct Caso {
    const char* que;
    std::function<void(Formulario&)> pon;
    bool izq1, izq2, der1, der2, mas2;
  };
  const Caso casos[] = {
      {"stored with the hidden first ticks off",
       [](Formulario& f) {
         f("ChArV", 1).FijaValue(0);
         f("ChArV", 4).FijaValue(0);
       },
       true, false, true, false, false},
      {"second layer ticked under a hidden tick",
       [](Formulario& f) {
         f("ChArV", 2).FijaValue(1).FijaVisible(false);
         f("ChArV", 5).FijaValue(1);
       },
       true, false, true, true, false},
      {"unticked second layer's picker at 25",
       [](Formulario& f) { f("UCArVig", 2).FijaProp("Diametro", "25"); }, true, false, true,
       false, false},
      {"second extra bottom group ticked while hidden",
       [](Formulario& f) {
         if (f.Existe("ChMas2")) f["ChMas2"].FijaValue(1);
       },
       true, false, true, false, false},
      {"second extra bottom group ticked and shown",
       [](Formulario& f) {
         if (!f.Existe("ChMas2")) return;
         f["ChMas1"].FijaValue(1);
         f["ChMas2"].FijaValue(1).FijaVisible(true);
       },
       true, false, true, false, true},
  };
  for (const bool unid : {true, false}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(unid ? "joists: " : "ribs: ") + c.que);
      Formulario f{unid ? "frmForjUnid" : "frmForjSitu"};
      if (unid) DeclaraForjUnid(f);
      else DeclaraForjSitu(f);
      Combos(f, 2, 2, 3);
      if (unid) f["Combo1"].FijaListIndex(0), f["cmbTipoFor"].FijaListIndex(0);
      c.pon(f);
      const EntradaForjado e =
          unid ? LeeEntradaForjUnid(f, MaterialesGenerales{3, 1, 1}, 2008, 1, kEscalones)
               : static_cast<EntradaForjado>(
                     LeeEntradaForjSitu(f, MaterialesGenerales{3, 1, 1}, 2008, kEscalones, "A", 1, 1));
      EXPECT_EQ(e.sup_izq[0].activo, c.izq1);
      EXPECT_EQ(e.sup_izq[1].activo, c.izq2);
      EXPECT_EQ(e.sup_der[0].activo, c.der1);
      EXPECT_EQ(e.sup_der[1].activo, c.der2);
      EXPECT_EQ(e.inferior[2].activo, c.mas2 && unid);
      EXPECT_DOUBLE_EQ(e.recub, 0.036);
    }
  }
}

// What a restored element sets must not be overwritten by the handler of a
// control restored after it.
TEST_F(VentanaForjado, OrdenDeRestauracion) {
  Formulario u{"frmForjUnid"};
  DeclaraForjUnid(u);
  for (const char* n : {"OpTramo", "OpPosit", "OpCort", "OpAncho"})
    EXPECT_LT(Posicion(u, "cmbTipoFor"), Posicion(u, n, 0)) << n;
  EXPECT_LT(Posicion(u, "CmbPlanta"), Posicion(u, "TxtQ", 1));
  EXPECT_LT(Posicion(u, "txtForj", 1), Posicion(u, "TxtQ", 1));
  EXPECT_LT(Posicion(u, "OpSiNo", 1), Posicion(u, "OpAncho", 0));
  EXPECT_LT(Posicion(u, "OpSiNo", 1), Posicion(u, "TXFrig"));
  EXPECT_LT(Posicion(u, "OpTramo", 5), Posicion(u, "ChVigIzq"));
  EXPECT_LT(Posicion(u, "OpTramo", 5), Posicion(u, "ChVigDer"));
  Formulario s{"frmForjSitu"};
  DeclaraForjSitu(s);
  EXPECT_LT(Posicion(s, "cmbCercos", 0), Posicion(s, "TxtV", 0));
  EXPECT_LT(Posicion(s, "CmbPlanta"), Posicion(s, "TxtQ", 1));
  EXPECT_FALSE(s.Existe("ChMas2"));
  EXPECT_FALSE(s.Existe("UCArVig", 3));
  EXPECT_FALSE(s.Existe("cmbTipoFor"));
  EXPECT_EQ(s["txtTitulo"].Text(), "Forjado in Situ 01");
}

// Floor (a) typed into the window: the reader gives the hand-worked input,
// the check its results, and the boxes show them.
TEST_F(VentanaForjado, ForjadoADesdeLaVentana) {
  Formulario f{"frmForjUnid"};
  DeclaraForjUnid(f);
  Combos(f, 2, 2, 3);  // B-500-S, normal, 30 mm
  f["Combo1"].FijaListIndex(0);
  f["cmbTipoFor"].FijaListIndex(0);
  f("OpTramo", 5).FijaValue(1);
  f["ChVigIzq"].FijaValue(0);
  f["ChVigDer"].FijaValue(0);
  f("TxCota", 1).FijaText("5,00");
  f("TxCota", 0).FijaText("0");
  f("UCMall", 1).FijaProp("Separacion", "20");
  const char* cargas[][2] = {{"1", "210"}, {"2", "70"}, {"7", "140"}, {"8", "70"}};
  for (const auto& c : cargas) f("TxtQ", std::stoi(c[0])).FijaText(c[1]);
  const EntradaForjado e = LeeEntradaForjUnid(f, MaterialesGenerales{3, 1, 1}, 1998, 1, kEscalones);
  const EntradaForjado a = ForjadoA();
  EXPECT_EQ(e.tipo_tramo, 1);
  EXPECT_DOUBLE_EQ(e.ppro, a.ppro);
  EXPECT_DOUBLE_EQ(e.stab, a.stab);
  EXPECT_NEAR(e.coef_may_ponderado, (0.28 * 1.5 + 0.21 * 1.6) / 0.49, 1e-6);  // float factors
  const ResultadoForjado r = CalcForjado(e);
  ASSERT_TRUE(r.calculado);
  // The hand results of floor (a): MuVano 2.5476, 2.5476/2.3625 = 1.0783
  // and 3.2067/1.5770 = 2.0334 (EHE art. 44.2.3.2.2, see
  // CalcForjado.ForjadoArmadoAisladoDeLaObraA).
  EXPECT_NEAR(r.MuVano, 2.5476, 5e-4);
  EscribeResultadoForjUnid(f, r);
  EXPECT_EQ(f["TxtRes1"].Text(), "1,08");
  EXPECT_EQ(f["TxtRes2"].Text(), "2,03");
  EXPECT_EQ(f("TxLv", 1).Text(), "0,8");
  EXPECT_EQ(f("TxLv", 2).Text(), "0,6");
  EXPECT_FALSE(f("LbMall", 0).Visible());
  const TextosVentanaForjado t = LeeTextosForjado(f, "F1", MaterialesGenerales{3, 1, 1});
  EXPECT_EQ(t.tabiqueria, "Tabiques");
  EXPECT_EQ(t.tipo_forjado, "Armado");
  EXPECT_EQ(t.capa_bloque, "25");
  EXPECT_DOUBLE_EQ(t.recub_nominal, 0.030);
}

// Rib (a) typed into the rib window.
TEST_F(VentanaForjado, NervioADesdeLaVentana) {
  Formulario f{"frmForjSitu"};
  DeclaraForjSitu(f);
  Combos(f, 2, 3, 2);  // B-500-S, intense, 25 mm
  f("OpTramo", 5).FijaValue(1);
  f["ChVigIzq"].FijaValue(0);
  f["ChVigDer"].FijaValue(0);
  const char* seccion[5] = {"12", "70", "15", "5", "20"};
  for (int i = 0; i < 5; ++i) f("txtForj", i).FijaText(seccion[i]);
  f("TxCota", 1).FijaText("4,50");
  f("TxCota", 0).FijaText("0");
  const char* cargas[][2] = {{"1", "175"}, {"2", "70"}, {"7", "140"}, {"8", "70"}};
  for (const auto& c : cargas) f("TxtQ", std::stoi(c[0])).FijaText(c[1]);
  const EntradaForjadoSitu e =
      LeeEntradaForjSitu(f, MaterialesGenerales{3, 1, 1}, 2008, kEscalones, "A", 1, 1);
  // 25 mm to the axis of a 12 mm top bar; 2 bars 14 at the bottom; the
  // nominal 25 mm, at which the check places each face's own bars.
  EXPECT_DOUBLE_EQ(e.recub, 0.031);
  EXPECT_DOUBLE_EQ(e.recub_nominal, 0.025);
  EXPECT_EQ(e.inferior[0].num, 2);
  EXPECT_EQ(e.inferior[0].diametro, 14);
  EXPECT_EQ(e.cercos, kSinCercos);
  const ResultadoForjadoSitu r = CalcForjadoSitu(e);
  ASSERT_TRUE(r.calculado) << r.rechazo.msg;
  EscribeResultadoForjSitu(f, r);
  // Hand results of rib (a): 2.1720/1.63455 = 1.329 (span d 0.168);
  // 1.4759/1.2469 = 1.18.
  EXPECT_EQ(f["TxtRes1"].Text(), "1,33");
  EXPECT_EQ(f["TxtRes2"].Text(), "1,18");
  EXPECT_EQ(f("TxLv", 1).Text(), "0,75");
  EXPECT_EQ(f("TxLv", 2).Text(), "0,57");
  // Without shear reinforcement the lengths are written but stay hidden.
  EXPECT_EQ(f("TxtV", 0).Text(), "0");
  EXPECT_FALSE(f("TxtV", 0).Visible());
}

// The self-check reads from either edition's run whether the two editions'
// shear clauses part on a rib: it must say so exactly where the calculated
// coefficient differs, and on both runs alike. Rib (a), HA-25, two 12 mm
// top bars at each support, made 35 cm deep: d = 0.35 - 0.025 - 0.006 =
// 0.319, xi = 1 + sqrt(200/319) = 1.79181 (below EHE-08's cap of 2); rho =
// 2.2619e-4/(0.12*0.319) = 0.0059089. Without stirrups EHE art.
// 44.2.3.2.1 gives 0.12*1.79181*(100*0.0059089*25)^(1/3) = 0.12*1.79181*
// 2.4536 = 0.52757 N/mm2, below EHE-08's Vmin = 0.075/1.5*1.79181^1.5*
// 25^0.5 = 0.05*2.39850*5 = 0.59963: EHE-08 reads 0.59963/0.52757 =
// 1.1366 times EHE-98's. With 16 mm top bars, d = 0.317, xi = 1.79430,
// rho = 4.0212e-4/(0.12*0.317) = 0.010571: 0.12*1.79430*2.9787 = 0.64136
// above Vmin 0.05*2.40350*5 = 0.60088, so both read alike; with stirrups
// the share takes no Vmin, and at 20 cm deep (d 0.169) xi = 2.088 is capped.
TEST(CortanteEntreEdiciones, LaCondicionDelNervioDiceDondePartenLasEdiciones) {
  struct Caso {
    const char* que;
    double canto;
    double diam_sup;
    int cercos;
    bool parten;
  };
  const Caso casos[] = {
      {"35 cm, no stirrups, EHE-08's Vmin governs", 35, 12, kSinCercos, true},
      {"35 cm, no stirrups, the ratio's share above Vmin", 35, 16, kSinCercos, false},
      {"35 cm, stirrups", 35, 12, kCercos90, false},
      {"20 cm, stirrups: xi capped", 20, 12, kCercos90, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EntradaForjadoSitu e = NervioA();
    e.canto = c.canto;
    for (auto* g : {&e.sup_izq, &e.sup_der}) (*g)[0].diametro = c.diam_sup;
    e.cercos = c.cercos;
    if (c.cercos != kSinCercos) {
      e.cercos_izq = e.cercos_der = GrupoBarras{true, 1, 6};
      e.sep_cercos_izq = e.sep_cercos_der = 15;
    }
    EntradaForjadoSitu e98 = e;
    e98.ehe = 1998;
    const auto r98 = CalcForjadoSitu(e98), r08 = CalcForjadoSitu(e);
    ASSERT_TRUE(r98.calculado && r08.calculado);
    EXPECT_EQ(std::fabs(r08.CoefCortante / r98.CoefCortante - 1) > 1e-9, c.parten);
    EXPECT_EQ(CortanteDifiereEntreEdiciones(e98, 1.5, r98), c.parten);
    EXPECT_EQ(CortanteDifiereEntreEdiciones(e, 1.5, r08), c.parten);
  }
  EntradaForjadoSitu e = NervioA();
  e.canto = 35;
  EntradaForjadoSitu e98 = e;
  e98.ehe = 1998;
  EXPECT_NEAR(CalcForjadoSitu(e).CoefCortante / CalcForjadoSitu(e98).CoefCortante, 1.1366, 1e-3);
}

}  // namespace
}  // namespace zv::forjado
