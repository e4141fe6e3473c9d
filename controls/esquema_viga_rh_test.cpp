#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "controls/esquema_viga.h"
#include "core/globales.h"

namespace zv {
namespace esquema_rh {
namespace {

// The existing beam's sketch on a bare window, as its window declares it
// (the moments tick first), the first load pattern chosen as on opening.
struct VentanaRh {
  Formulario f{"frmRhVigHorm"};
  std::unique_ptr<EsquemaViga> e;
  explicit VentanaRh(int tramos = 3) {
    for (const char* kind : {"UCNumDiam", "UCNumDiamSep"}) RegistraExtension(kind, nullptr);
    f.Crea("CheckBox", "ChkEsf");
    e = std::make_unique<EsquemaViga>(VarianteVigaRh());
    e->Declara(f);
    f["CmTramos"].FijaListIndex(0);
    f["CmTramos"].FijaListIndex(tramos - 1);
  }
  Control& operator()(const char* n, int i = -1) { return f(n, i); }
  void Longitudes(const char* luz, const char* t1, const char* t2) {
    MarcaCargando c;
    f("TxCota", 1).FijaText(luz);
    f("TxCota", 2).FijaText(t1);
    f("TxCota", 3).FijaText(t2);
  }
};

int Tw(double v) { return static_cast<int>(std::lround(v)); }

TEST(EsquemaVigaRh, SegmentsLaidOutExactlyWithATenthOfTheSpanAtLeast) {
  // The outline ShMaster: left 900, width 7005.
  struct Caso {
    int tramos;
    const char *t1, *t2;
    double x2, x3;  // boundaries (twips), 0 where not shown
  };
  const Caso casos[] = {
      // 2.00 / 2.00 / 1.50 of 5.50: 900 + 7005 x 2/5.5 = 3447.27; x 4/5.5 = 5994.55.
      {3, "2.00", "2.00", 3447.27, 5994.55},
      // Two segments: 2.00 and 3.50.
      {2, "2.00", "2.00", 3447.27, 0},
      {1, "2.00", "2.00", 0, 0},
      // 6.00 on 5.50: L2 = max(-0.5, 0.55) = 0.55, T = 6.55; x2 = 900 + 7005 x 6/6.55.
      {2, "6.00", "2.00", 900 + 7005 * 6.0 / 6.55, 0},
      // 0.30 on 5.50: L1 0.55, L2 2.00, L3 3.20, T 5.75.
      {3, "0.30", "2.00", 900 + 7005 * 0.55 / 5.75, 900 + 7005 * 2.55 / 5.75},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.tramos << " " << c.t1);
    VentanaRh w(c.tramos);
    w.Longitudes("5.50", c.t1, c.t2);
    w.e->CmTramos_Click(w.f);
    if (c.x2 > 0) {
      EXPECT_NEAR(w("LnV", 2).Left(), Tw(c.x2), 1);
    }
    if (c.x3 > 0) {
      EXPECT_NEAR(w("LnV", 3).Left(), Tw(c.x3), 1);
    }
    EXPECT_EQ(w("ShQ", c.tramos).Left() + w("ShQ", c.tramos).Width(), 7905);
    for (int i = 2; i <= 3; ++i) EXPECT_EQ(w("ShQ", i).Visible(), i <= c.tramos) << i;
  }
  // A span of 0 changes nothing.
  VentanaRh w;
  const int antes = w("ShQ", 2).Left();
  w.Longitudes("0", "1.00", "1.00");
  w.e->CmTramos_Click(w.f);
  EXPECT_EQ(w("ShQ", 2).Left(), antes);
}

TEST(EsquemaVigaRh, StirrupLegsOnTheOutline) {
  VentanaRh w;
  w("Shape2").FijaGeometria(4350, 3750, 375, 480);
  const auto lineas = w.f.Array("Linecer").size();
  // a = 4350 + 60, b = 4350 + 375 - 70, c = 3750 + 40, d = 3750 + 480 - 70.
  for (const char* n : {"1", "2", "4"}) {
    SCOPED_TRACE(n);
    w("UCArCer", 1).FijaProp("NumBarras", n);
    w.e->DibujaCercos(w.f);
    const Control& arriba = w("Linecer", 0);
    EXPECT_EQ(arriba.Left(), 4410);
    EXPECT_EQ(arriba.Left() + arriba.Width(), 4655);
    EXPECT_EQ(arriba.Top(), 3790);
    EXPECT_EQ(w("Linecer", 1).Top(), 4160);
  }
  w.e->DibujaCercos(w.f);
  EXPECT_EQ(w.f.Array("Linecer").size(), lineas);  // a second call creates no lines
}

TEST(EsquemaVigaRh, EndBoxesCycleAndTheCantileverIsGroupEleven) {
  VentanaRh w;
  Control& izq = w("ChVigIzq");
  ASSERT_EQ(izq.Value(), 1);
  izq.UsuarioPulsa();
  EXPECT_EQ(izq.Value(), 2);  // grey: the cantilever
  EXPECT_TRUE(w("UCArVig", 11).Visible());
  EXPECT_TRUE(w("LnAv", 11).Visible());
  EXPECT_TRUE(w("TxCota", 0).Visible());
  EXPECT_FALSE(w("UCArVig", 9).Visible());  // layer 9 is the span's, unticked
  izq.UsuarioPulsa();
  EXPECT_EQ(izq.Value(), 0);
  EXPECT_FALSE(w("UCArVig", 11).Visible());
  EXPECT_TRUE(w("ShVigIzq").Visible());
  izq.UsuarioPulsa();
  EXPECT_EQ(izq.Value(), 1);
  // A stored 0 is not turned grey.
  {
    MarcaCargando c;
    w("ChVigDer").FijaValue(0);
  }
  EXPECT_EQ(w("ChVigDer").Value(), 0);
  // Given moments hide the cantilever, and restore it when unticked.
  izq.UsuarioPulsa();
  ASSERT_EQ(izq.Value(), 2);
  w("ChkEsf").UsuarioPulsa();
  EXPECT_FALSE(w("UCArVig", 11).Visible());
  w("ChkEsf").UsuarioPulsa();
  EXPECT_EQ(izq.Value(), 2);
  EXPECT_TRUE(w("UCArVig", 11).Visible());
}

TEST(EsquemaVigaRh, SectionOutlineTransverseBendingAndSupports) {
  VentanaRh w;
  const auto razon = [&](const char* b, const char* h) {
    w("TextDviga", 0).UsuarioEscribe(b);
    w("TextDviga", 1).UsuarioEscribe(h);
    return double(w("Shape2").Width()) / w("Shape2").Height();
  };
  EXPECT_NEAR(razon("60", "20"), 3.0, 0.01);
  EXPECT_NEAR(razon("100", "20"), 3.5, 0.01);  // at most 3.5 : 1
  // b >= min(column widths) + 2h: 30 < 25 + 80 off; 120 >= 30 + 50 on.
  w("txtPil", 2).UsuarioEscribe("30");
  w("txtPil", 3).UsuarioEscribe("25");
  razon("30", "40");
  EXPECT_FALSE(w("ChTrans").Enabled());
  EXPECT_EQ(w("ChTrans").Value(), 0);
  w("txtPil", 3).UsuarioEscribe("40");
  razon("120", "25");
  EXPECT_TRUE(w("ChTrans").Enabled());
  w("ChTrans").UsuarioPulsa();
  EXPECT_TRUE(w("TxCota", 5).Enabled());
  w("ChTrans").UsuarioPulsa();
  EXPECT_FALSE(w("TxCota", 6).Enabled());
  // 15 cm at least on leaving a section box.
  w("TextDviga", 0).UsuarioEscribe("10");
  w.e->SeccionMinima(w.f, 0);
  EXPECT_EQ(w("TextDviga", 0).Text(), "15");
  // A column of 0: a point support.
  w("txtPil", 0).UsuarioEscribe("0");
  EXPECT_TRUE(w("ImgApo", 0).Visible());
}

TEST(EsquemaVigaRh, LoadBlocksScaleToTheLargestLoad) {
  VentanaRh w;
  const auto cargas = [&](const char* a, const char* b, const char* c) {
    w("TxtQ", 1).UsuarioEscribe(a);
    w("TxtQ", 2).UsuarioEscribe(b);
    w("TxtQ", 3).UsuarioEscribe(c);
  };
  cargas("0", "0", "0");
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(w("ShQ", i).Height(), 0) << i;
  // 2 / 4 / 1 in a band of 540: half, full, a quarter.
  cargas("2", "4", "1");
  EXPECT_EQ(w("ShQ", 1).Height(), 270);
  EXPECT_EQ(w("ShQ", 2).Height(), 540);
  EXPECT_EQ(w("ShQ", 3).Height(), 135);
  EXPECT_EQ(w("ShQ", 4).Height(), w("ShQ", 3).Height());
  EXPECT_EQ(w("ShQ", 4).Top(), w("ShQ", 3).Top());
}

}  // namespace
}  // namespace esquema_rh
}  // namespace zv
