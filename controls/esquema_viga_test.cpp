#include "controls/esquema_viga.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/globales.h"

namespace zv {
namespace {

// The sketch on a window of its own, with the one window control it reads
// (ChkEsf) and its number of segments chosen. Its bar and stirrup boxes are
// bare model controls whatever an earlier test registered (the pickers
// have tests of their own).
struct Boceto {
  Formulario f{"frmVigHorm"};
  std::unique_ptr<EsquemaViga> e;
  explicit Boceto(int tramos = 3, VariantesEsquema v = {}) {
    for (const char* kind : {"UCNumDiam", "UCNumDiamSep"}) RegistraExtension(kind, nullptr);
    f.Crea("CheckBox", "ChkEsf");
    e = std::make_unique<EsquemaViga>(std::move(v));
    e->Declara(f);
    e->TomaColores(f);
    f["CmTramos"].FijaListIndex(tramos - 1);
  }
  Control& operator()(const char* n, int i = -1) { return f(n, i); }
  // Types into a length box and leaves it, as a user does.
  void Escribe(const char* n, int i, const char* texto) {
    f.Enfoca(f(n, i));
    f(n, i).UsuarioEscribe(texto);
    f.Enfoca(f("TxtQ", 1));
  }
};

// The load diagram spans ShMaster: x1 = 900, W = 7005, x4 = 7905.
TEST(EsquemaViga, SegmentsDrawnInProportionToTheirLengths) {
  Boceto b;  // span 5.50, segments 2.00 and 2.00, the third 1.50
  // x2 = 900 + 7005*2/5.5 = 3447.3; x3 = 900 + 7005*4/5.5 = 5994.5 -> 5995.
  EXPECT_EQ(b("ShQ", 1).Left(), 900);
  EXPECT_EQ(b("ShQ", 1).Width(), 2547);  // 36 % of 7005
  EXPECT_EQ(b("ShQ", 2).Left(), 3447);
  EXPECT_EQ(b("ShQ", 2).Width(), 2548);  // 36 %
  EXPECT_EQ(b("ShQ", 3).Left(), 5995);
  EXPECT_EQ(b("ShQ", 3).Width(), 1910);  // 27 %
  EXPECT_EQ(b("PtP", 2).Left(), 3347);
  EXPECT_EQ(b("PtP", 3).Left(), 5895);
  EXPECT_TRUE(b("PtP", 3).Visible());
  // One segment: the whole width, no boundary boxes or point loads.
  b("CmTramos").FijaListIndex(0);
  EXPECT_EQ(b("ShQ", 1).Width(), 7005);
  for (const char* n : {"ShQ", "TxtQ", "TxCota"}) EXPECT_FALSE(b(n, 2).Visible()) << n;
  EXPECT_FALSE(b("PtP", 2).Visible());
  EXPECT_FALSE(b("TxtQ", 0).Visible());
}

TEST(EsquemaViga, LengthCheckKeepsTheSegmentsInsideTheSpan) {
  Boceto b;
  // 5.40 into segment 1 with segment 2 at 2.00: 5.50 - 5.40 - 2.00 < 0, so
  // the span becomes 7.40; segment 3 (0) is drawn at 10 % = 0.74.
  // T = 5.4 + 2 + 0.74 = 8.14; x2 = 900 + 7005*5.4/8.14 = 5547.1,
  // x3 = 900 + 7005*7.4/8.14 = 7268.2.
  b.Escribe("TxCota", 2, "5.40");
  EXPECT_EQ(b("TxCota", 1).Text(), "7" + SepDecimal + "4");
  EXPECT_EQ(b("ShQ", 2).Left(), 5547);
  EXPECT_EQ(b("ShQ", 3).Left(), 7268);
  EXPECT_EQ(b("ShQ", 3).Width(), 637);

  // A span of 3.00 under segments of 2.00 and 2.00 halves it between them.
  Boceto c;
  c.Escribe("TxCota", 1, "3.00");
  EXPECT_EQ(c("TxCota", 2).Text(), "1" + SepDecimal + "5");
  EXPECT_EQ(c("TxCota", 3).Text(), "1" + SepDecimal + "5");

  // Enter runs the same check while the box keeps the focus.
  Boceto d;
  d.f.Enfoca(d("TxCota", 1));
  d("TxCota", 1).UsuarioEscribe("3.00");
  EXPECT_EQ(d("TxCota", 2).Text(), "2.00");  // not yet checked
  d("TxCota", 1).UsuarioKeyPress(13);
  EXPECT_EQ(d("TxCota", 2).Text(), "1" + SepDecimal + "5");
  EXPECT_EQ(d("TxCota", 3).Text(), "1" + SepDecimal + "5");

  // Every length box runs it, the cantilever's too: segments of 4.00 and
  // 2.00 set while loading overrun the 5.50 span; leaving TxCota(0) grows the
  // span to 4 + 2 = 6.
  Boceto e;
  Cargando = true;
  e("TxCota", 2).FijaText("4.00");
  Cargando = false;
  e.Escribe("TxCota", 0, "1.20");
  EXPECT_EQ(e("TxCota", 1).Text(), "6");
}

TEST(EsquemaViga, CheckOnChangeTerminates) {
  VariantesEsquema v;
  v.comprueba_en_cambio = true;
  Boceto b(3, v);
  // The check writes the span, whose Change would run the check again.
  b("TxCota", 2).UsuarioEscribe("5.40");
  EXPECT_EQ(b("TxCota", 1).Text(), "7" + SepDecimal + "4");
}

TEST(EsquemaViga, LoadBlocksScaleToTheLargestLoad) {
  Boceto b;
  // q = 2.1, 1.2, 1.5 in a 540 high frame whose bottom is 1275.
  EXPECT_EQ(b("ShQ", 1).Height(), 540);
  EXPECT_EQ(b("ShQ", 2).Height(), 309);  // 540*1.2/2.1 = 308.6
  EXPECT_EQ(b("ShQ", 2).Top() + b("ShQ", 2).Height(), 1275);
  EXPECT_EQ(b("TxtQ", 2).Top(), b("ShQ", 2).Top() - 285 - 20);
  for (int i = 1; i <= 3; ++i) b("TxtQ", i).UsuarioEscribe("0");
  for (int i = 0; i <= 4; ++i) {
    EXPECT_EQ(b("ShQ", i).Height(), 0) << i;
    EXPECT_EQ(b("ShQ", i).Top(), 1275) << i;
  }
}

TEST(EsquemaViga, EndBoxCyclesContinuationCantileverFreeEnd) {
  Boceto b;
  Control& der = b("ChVigDer");
  struct Paso {
    int valor;
    bool voladizo, mascara;
  };
  // ticked -> grey (cantilever) -> unticked (free end) -> ticked.
  const Paso pasos[] = {{2, true, false}, {0, false, true}, {1, false, false}};
  for (const Paso& p : pasos) {
    der.UsuarioPulsa();
    SCOPED_TRACE(p.valor);
    EXPECT_EQ(der.Value(), p.valor);
    for (auto [n, i] : {std::pair{"PtP", 4}, {"TxCota", 4}, {"UCArVig", 10}, {"PictDer", -1}})
      EXPECT_EQ(b(n, i).Visible(), p.voladizo) << n;
    EXPECT_EQ(b("TxtQ", 6).Visible(), p.voladizo);
    EXPECT_EQ(b("ShVigDer").Visible(), p.mascara);
  }
}

TEST(EsquemaViga, GivenEndMomentsSaveAndRestoreTheEndBoxes) {
  Boceto b;
  b("ChVigIzq").FijaValue(2);
  b("ChVigDer").UsuarioPulsa();  // -> grey
  b("ChVigDer").UsuarioPulsa();  // -> unticked
  b("ChkEsf").UsuarioPulsa();
  for (const char* n : {"ChVigIzq", "ChVigDer"}) {
    EXPECT_EQ(b(n).Value(), 0) << n;
    EXPECT_FALSE(b(n).Visible()) << n;
  }
  EXPECT_TRUE(b("FrmEsfi").Visible());
  // The span's load segments are still the check's input: their combo stays.
  EXPECT_TRUE(b("CmTramos").Visible());
  EXPECT_TRUE(b("Label3").Visible());
  b("ChkEsf").UsuarioPulsa();
  EXPECT_EQ(b("ChVigIzq").Value(), 2);
  EXPECT_EQ(b("ChVigDer").Value(), 0);
  EXPECT_TRUE(b("TxCota", 0).Visible());  // the left cantilever again
  EXPECT_TRUE(b("ChVigIzq").Visible());
  EXPECT_FALSE(b("FrmEsfd").Visible());
}

TEST(EsquemaViga, BarGroupsAreAddedAndRemovedInOrder) {
  Boceto b;
  const std::uint32_t uso = b("LnAv", 1).ForeColor(), sin_uso = b("LnAv", 2).ForeColor();
  EXPECT_NE(uso, sin_uso);
  EXPECT_FALSE(b("ChArV", 3).Visible());
  b("ChArV", 2).UsuarioPulsa();
  EXPECT_TRUE(b("ChArV", 3).Visible());
  EXPECT_FALSE(b("ChArV", 1).Enabled());
  EXPECT_TRUE(b("UCArVig", 2).Visible());
  EXPECT_EQ(b("LnAv", 2).ForeColor(), uso);
  b("ChArV", 8).UsuarioPulsa();
  EXPECT_TRUE(b("TxLv", 7).Visible());
  EXPECT_TRUE(b("TxLv", 8).Visible());
  b("ChArV", 2).UsuarioPulsa();
  EXPECT_FALSE(b("ChArV", 3).Visible());
  EXPECT_TRUE(b("ChArV", 1).Enabled());
  EXPECT_EQ(b("LnAv", 2).ForeColor(), sin_uso);
}

TEST(EsquemaViga, SectionSizeTransverseBendingAndSupports) {
  Boceto b;
  // b = 30 < 30 + 2*40: no transverse bending.
  EXPECT_FALSE(b("ChTrans").Enabled());
  b("TextDviga", 0).UsuarioEscribe("120");  // 120 >= 110
  EXPECT_TRUE(b("ChTrans").Enabled());
  b("ChTrans").UsuarioPulsa();
  EXPECT_TRUE(b("TxCota", 5).Enabled());
  b("TextDviga", 0).UsuarioEscribe("30");
  EXPECT_FALSE(b("ChTrans").Enabled());
  EXPECT_EQ(b("ChTrans").Value(), 0);
  // The section keeps its height and centre; width (b/h) x height, at
  // most 3.5 x height: 480 * 30/40 = 360 about the centre 4417.
  EXPECT_EQ(b("Shape2").Width(), 360);
  EXPECT_EQ(b("Shape2").Height(), 480);
  EXPECT_EQ(b("TextDviga", 1).Left(), b("Shape2").Left() + 360 + 60);

  b.f.Enfoca(b("TextDviga", 0));
  b("TextDviga", 0).UsuarioEscribe("12");
  b.f.Enfoca(b("TextDviga", 1));
  EXPECT_EQ(b("TextDviga", 0).Text(), "15");

  b("txtPil", 1).UsuarioEscribe("0");
  EXPECT_TRUE(b("ImgApo", 1).Visible());
  EXPECT_FALSE(b("ImgApo", 0).Visible());
  b("ChPilIzq").UsuarioPulsa();  // unticked: the column stops at the beam
  EXPECT_TRUE(b("ShpilIzq").Visible());
}

TEST(EsquemaViga, StirrupLegsAcrossTheSection) {
  Boceto b;
  struct Caso {
    const char* cercos;
    int patas;
  };
  // Two legs a stirrup; more than four stirrups are drawn as four.
  for (const Caso& c : {Caso{"3", 6}, Caso{"1", 2}, Caso{"6", 8}}) {
    SCOPED_TRACE(c.cercos);
    b("UCArCer", 1).FijaProp("NumBarras", c.cercos);
    const Control& s = b("Shape2");
    const int a = s.Left() + 60, d = s.Left() + s.Width() - 70;
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(b("Linecer", i).Visible(), i <= c.patas + 1) << i;
    EXPECT_EQ(b("Linecer", 2).Left(), a);
    EXPECT_EQ(b("Linecer", c.patas + 1).Left(), d);
    EXPECT_EQ(b("Linecer", 2).Width(), 0);  // vertical
  }
}

TEST(EsquemaViga, PrimitivesAreTheVisibleShapesAndLines) {
  Boceto b;
  const auto prim = Primitivas(b.f);
  bool marco = false;
  for (const Primitiva& p : prim) {
    if (p.tipo == Primitiva::Rectangulo && p.x1 == 900 && p.y1 == 735 && p.x2 == 7905)
      marco = true;
    // Hidden masks are not drawn.
    EXPECT_FALSE(p.tipo == Primitiva::Rectangulo && p.x1 == 8145 && p.y1 == 3720);
  }
  EXPECT_TRUE(marco);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

struct Caja {
  std::string nombre;
  int l, t, r, b;
};

// The load diagram's captions and boxes the user reads or types into.
std::vector<Caja> CajasDeCargas(Boceto& b) {
  std::vector<Caja> r;
  auto anade = [&](const char* n, int i) {
    const Control& c = b(n, i);
    if (!c.Visible()) return;
    // A label only covers its caption's width; the model gives its box.
    r.push_back({std::string(n) + "(" + std::to_string(i) + ")", c.Left(), c.Top(),
                 c.Left() + c.Width(), c.Top() + c.Height()});
  };
  for (int i = 1; i <= 3; ++i) {
    anade("LbQ", i);
    anade("TxtQ", i);
  }
  for (int i = 1; i <= 4; ++i) anade("LbP", i);
  for (int i : {0, 4, 5, 6}) anade("TxtQ", i);
  for (int i = 0; i <= 4; ++i) anade("TxCota", i);
  return r;
}

// For every admissible layout of the load diagram (one to three segments,
// segments from the 10 % floor to nearly the whole span, either cantilever,
// loads of very different sizes) the captions and boxes stay apart and
// inside the sketch.
TEST(EsquemaViga, LoadDiagramBoxesStayApartAndInsideTheSketch) {
  struct Disposicion {
    int tramos;
    const char* luz;
    const char* s1;
    const char* s2;
    bool voladizos;
    const char* q[3];
  };
  const Disposicion casos[] = {
      {1, "5.50", "2.00", "2.00", false, {"2.1", "1.2", "1.5"}},
      {2, "5.50", "2.75", "2.00", true, {"10", "0.1", "1"}},
      {3, "5.50", "2.00", "2.00", true, {"10", "10", "10"}},
      {3, "5.50", "0.55", "0.55", true, {"0.1", "10", "0.1"}},  // two 10 % segments
      {3, "5.50", "0.55", "0.55", true, {"10", "10", "10"}},
      {3, "5.50", "4.40", "0.55", true, {"10", "10", "10"}},
      {3, "5.50", "4.40", "0.55", true, {"10", "0.1", "10"}},   // the short one in the middle
      {3, "5.50", "0.55", "4.40", true, {"1", "1", "1"}},
      {2, "5.50", "0.55", "2.00", true, {"1", "10", "1"}},
      {2, "5.50", "4.95", "2.00", true, {"1", "10", "1"}},
  };
  for (const Disposicion& d : casos) {
    Boceto b(d.tramos);
    if (d.voladizos) {
      b("ChVigIzq").FijaValue(2);
      b("ChVigDer").FijaValue(2);
      b.e->ExtremoClick(b.f, true);
      b.e->ExtremoClick(b.f, false);
    }
    b.Escribe("TxCota", 1, d.luz);
    b.Escribe("TxCota", 2, d.s1);
    if (d.tramos == 3) b.Escribe("TxCota", 3, d.s2);
    for (int i = 0; i < 3; ++i) b("TxtQ", i + 1).FijaText(d.q[i]);
    SCOPED_TRACE(std::to_string(d.tramos) + " tramos " + d.s1 + "/" + d.s2);
    const std::vector<Caja> cajas = CajasDeCargas(b);
    for (const Caja& c : cajas) {
      EXPECT_GE(c.l, 0) << c.nombre;
      EXPECT_GE(c.t, 0) << c.nombre;
      EXPECT_LE(c.r, kAnchoPctViga) << c.nombre;
      EXPECT_LE(c.b, kAltoPctViga) << c.nombre;
    }
    for (std::size_t i = 0; i < cajas.size(); ++i)
      for (std::size_t j = i + 1; j < cajas.size(); ++j) {
        const Caja &a = cajas[i], &c = cajas[j];
        const bool solapan = a.l < c.r && c.l < a.r && a.t < c.b && c.t < a.b;
        EXPECT_FALSE(solapan) << a.nombre << " [" << a.l << "," << a.t << "," << a.r << ","
                              << a.b << "] over " << c.nombre << " [" << c.l << "," << c.t
                              << "," << c.r << "," << c.b << "]";
      }
  }
}

}  // namespace
}  // namespace zv
