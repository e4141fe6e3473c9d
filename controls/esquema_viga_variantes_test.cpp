#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/disposicion_tramos.h"
#include "controls/esquema_viga.h"
#include "core/globales.h"

namespace zv {
namespace {

enum class VigaVariante { Metalica, Madera };

// A small window hosting one variant of the sketch as the steel and timber
// beam windows will: the end-moment box of the window, the sketch declared
// after it, and the first load pattern chosen as on opening.
struct VentanaVariante {
  Formulario f;
  std::unique_ptr<EsquemaViga> e;
  explicit VentanaVariante(VigaVariante v, int tramos = 3)
      : f(v == VigaVariante::Metalica ? "frmVigMet" : "frmVigMade") {
    for (const char* kind : {"UCNumDiam", "UCNumDiamSep"}) RegistraExtension(kind, nullptr);
    f.Crea("CheckBox", "ChkEsf");
    e = std::make_unique<EsquemaViga>(v == VigaVariante::Metalica ? VarianteVigaMetalica()
                                                                  : VarianteVigaMadera());
    e->Declara(f);
    f["CmTramos"].FijaListIndex(0);
    f["CmTramos"].FijaListIndex(tramos - 1);
  }
  Control& operator()(const char* n, int i = -1) { return f(n, i); }
  void Escribe(const char* n, int i, const char* texto) { f(n, i).UsuarioEscribe(texto); }
  // The end box set as a file does, without the grey step.
  void Carga(const char* n, int valor) {
    MarcaCargando c;
    f[n].FijaValue(valor);
  }
};

int TwipsVariante(double v) { return static_cast<int>(std::lround(v)); }

struct CajaVariante {
  int x1, y1, x2, y2;
};
CajaVariante CajaDe(const Control& c) {
  return {c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()};
}

// The drawing on each window: the timber outline at 915, 765; the steel
// one 225 twips lower.
TEST(EsquemaVigaVariantes, LayoutFollowsTheExactRuleOnBothWindows) {
  struct Caso {
    int tramos;
    const char *luz, *t1, *t2;
  };
  const Caso casos[] = {{3, "5.50", "2.00", "2.00"},
                        {2, "5.50", "2.00", "2.00"},
                        {1, "5.50", "2.00", "2.00"},
                        {2, "5.50", "6.00", "2.00"},
                        {3, "5.50", "0.30", "2.00"}};
  for (VigaVariante v : {VigaVariante::Madera, VigaVariante::Metalica}) {
    const int arriba = v == VigaVariante::Madera ? 765 : 990;
    for (const Caso& c : casos) {
      SCOPED_TRACE(::testing::Message() << (v == VigaVariante::Madera ? "madera " : "metal ")
                                        << c.tramos << " " << c.t1);
      VentanaVariante w(v, c.tramos);
      {
        MarcaCargando cargando;  // lengths as a file holds them
        w("TxCota", 1).FijaText(c.luz);
        w("TxCota", 2).FijaText(c.t1);
        w("TxCota", 3).FijaText(c.t2);
      }
      w.e->CmTramos_Click(w.f);
      EXPECT_EQ(w("ShMaster").Left(), 915);
      EXPECT_EQ(w("ShMaster").Top(), arriba);
      EntradaTramos e{c.tramos,
                      std::stod(c.luz),
                      std::stod(c.t1),
                      std::stod(c.t2),
                      915,
                      7005,
                      {0, double(w("LbQ", 1).Width()), double(w("LbQ", 2).Width()),
                       double(w("LbQ", 3).Width())}};
      const DisposicionTramos d = DisponeTramos(e);
      for (int i = 1; i <= c.tramos; ++i) {
        EXPECT_EQ(w("ShQ", i).Left(), TwipsVariante(d.bloque_izq[i])) << i;
        EXPECT_EQ(w("LbQ", i).Left(), TwipsVariante(d.rotulo_izq[i])) << i;
        EXPECT_EQ(w("TxtQ", i).Left(), TwipsVariante(d.valor_izq[i])) << i;
        EXPECT_EQ(w("ShQ", i).Top() + w("ShQ", i).Height(), arriba + 540) << i;
      }
      EXPECT_EQ(w("ShQ", c.tramos).Left() + w("ShQ", c.tramos).Width(), 7920);
      for (int i = 2; i <= 3; ++i)
        for (const char* n : {"ShQ", "TxtQ", "LbQ", "TxCota", "LnV", "LnO", "LnH", "PtP"})
          EXPECT_EQ(w(n, i).Visible(), i <= c.tramos) << n << i;
      EXPECT_EQ(w("LnO", 0).Visible(), c.tramos > 1);
      if (c.tramos >= 2) {
        EXPECT_EQ(w("PtP", 2).Left(), TwipsVariante(d.x2 - 100));
        EXPECT_EQ(w("LnV", 2).Left(), TwipsVariante(d.x2));
        EXPECT_EQ(w("LnO", 2).Left(), TwipsVariante(d.x2 - 75));
        EXPECT_EQ(w("LnH", 2).Left() + w("LnH", 2).Width(),
                  TwipsVariante(c.tramos == 2 ? d.x2 + 100 : d.x2));
      }
    }
  }
  // The figures on the controls: x2 = 3462.27, x3 = 6009.55.
  VentanaVariante w(VigaVariante::Madera);
  EXPECT_EQ(w("ShQ", 2).Left(), 3462);
  EXPECT_EQ(w("ShQ", 3).Left(), 6010);
  EXPECT_EQ(w("PtP", 2).Left(), 3362);
  EXPECT_EQ(w("LbQ", 1).Left(), 1859);
}

TEST(EsquemaVigaVariantes, ZeroSpanLeavesTheDrawingAsItWas) {
  for (VigaVariante v : {VigaVariante::Madera, VigaVariante::Metalica}) {
    VentanaVariante w(v);
    const int antes = w("ShQ", 2).Left();
    for (const char* luz : {"0", "", "abc", "1e999"}) {
      SCOPED_TRACE(luz);
      w.Escribe("TxCota", 1, luz);
      w("CmTramos").FijaListIndex(1);
      w("CmTramos").FijaListIndex(2);
      EXPECT_EQ(w("ShQ", 2).Left(), antes);
      EXPECT_TRUE(w("ShQ", 3).Visible());
    }
  }
}

// The steel and timber sketches create none of the concrete beam's bars,
// stirrups, column widths, cantilever sections or transverse bending: a
// window's data file cannot hold them. The timber beam keeps its section
// boxes TextDviga(0..1); the rolled profile of the steel beam has none.
TEST(EsquemaVigaVariantes, SteelAndTimberCreateNoReinforcementControls) {
  for (VigaVariante v : {VigaVariante::Metalica, VigaVariante::Madera}) {
    VentanaVariante w(v);
    for (const char* n : {"ChArV", "UCArVig", "TxLv", "UCArCer", "txtCort", "ChTrans", "UCframeT"})
      EXPECT_TRUE(w.f.Array(n).empty() && !w.f.Existe(n)) << n;
    for (int i = 2; i <= 7; ++i) EXPECT_FALSE(w.f.Existe("txtPil", i)) << i;
    for (int i = 5; i <= 6; ++i) EXPECT_FALSE(w.f.Existe("TxCota", i)) << i;
    EXPECT_EQ(w.f.Existe("TextDviga", 0), v == VigaVariante::Madera);
    EXPECT_EQ(w.f.Existe("TextDviga", 1), v == VigaVariante::Madera);
    for (int i = 0; i <= 1; ++i) EXPECT_TRUE(w.f.Existe("txtPil", i));
  }
}

// The steel window's end boxes: a user's clicks cycle unticked -> ticked ->
// grey -> unticked; no bars or section box ever show.
TEST(EsquemaVigaVariantes, SteelEndBoxCyclesThroughGrey) {
  VentanaVariante w(VigaVariante::Metalica);
  w.Carga("ChVigIzq", 0);
  EXPECT_TRUE(w("ShVigIzq").Visible());
  struct Paso {
    int valor;
    bool marca, voladizo;
  };
  for (const Paso& p : {Paso{1, false, false}, Paso{2, false, true}, Paso{0, true, false}}) {
    SCOPED_TRACE(p.valor);
    w("ChVigIzq").UsuarioPulsa();
    EXPECT_EQ(w("ChVigIzq").Value(), p.valor);
    EXPECT_EQ(w("ShVigIzq").Visible(), p.marca);
    EXPECT_EQ(w("LnVigIzq").Visible(), p.marca);
    for (auto [n, i] : {std::pair{"PtP", 1}, {"TxCota", 0}, {"ShQ", 0}, {"LineVi", -1}})
      EXPECT_EQ(w(n, i).Visible(), p.voladizo) << n;
    EXPECT_EQ(w("TxtQ", 5).Visible(), p.voladizo);
    EXPECT_FALSE(w.f.Existe("UCArVig", 9));
    EXPECT_FALSE(w("PictIzq").Visible());
  }
  // A file's 0 over the continuous state stays 0.
  w.Carga("ChVigIzq", 1);
  w.Carga("ChVigIzq", 0);
  EXPECT_EQ(w("ChVigIzq").Value(), 0);
  EXPECT_TRUE(w("ShVigIzq").Visible());
  // Values no state has (the box itself may refuse them) leave the sketch
  // as it was.
  for (int malo : {3, -1}) {
    try {
      w.Carga("ChVigIzq", malo);
    } catch (const std::exception&) {
    }
    EXPECT_TRUE(w("ShVigIzq").Visible());
    EXPECT_FALSE(w("PtP", 1).Visible());
  }
}

TEST(EsquemaVigaVariantes, GivenMomentsShowEndMarksAndGiveTheCantileverBack) {
  VentanaVariante w(VigaVariante::Metalica);
  w("ChVigDer").UsuarioPulsa();  // ticked -> grey: a cantilever
  ASSERT_EQ(w("ChVigDer").Value(), 2);
  w("ChkEsf").UsuarioPulsa();
  EXPECT_TRUE(w("ShVigDer").Visible());
  EXPECT_FALSE(w("PtP", 4).Visible());
  EXPECT_TRUE(w("CmTramos").Visible());  // the span's load segments stay the input
  w("ChkEsf").UsuarioPulsa();
  EXPECT_EQ(w("ChVigDer").Value(), 2);
  EXPECT_TRUE(w("PtP", 4).Visible());
  EXPECT_TRUE(w("ChVigDer").Visible());
}

// The timber window: clicks toggle cantilever and end; the continuing span
// (2) comes from the window's span options only.
TEST(EsquemaVigaVariantes, TimberEndBoxTogglesAndContinuesFromCode) {
  VentanaVariante w(VigaVariante::Madera);
  ASSERT_EQ(w("ChVigDer").Value(), 1);
  EXPECT_TRUE(w("PtP", 4).Visible());
  EXPECT_TRUE(w("ShQ", 4).Visible());
  EXPECT_TRUE(w("LineDer").Visible());
  w("ChVigDer").UsuarioPulsa();
  EXPECT_EQ(w("ChVigDer").Value(), 0);
  EXPECT_TRUE(w("ShVigDer").Visible());
  EXPECT_FALSE(w("ShQ", 4).Visible());
  EXPECT_FALSE(w("LineDer").Visible());
  w("ChVigDer").UsuarioPulsa();
  EXPECT_EQ(w("ChVigDer").Value(), 1);
  w("ChVigDer").FijaValue(2);
  EXPECT_TRUE(w("ShQ", 4).Visible());
  EXPECT_TRUE(w("LineDer").Visible());
  for (auto [n, i] : {std::pair{"PtP", 4}, {"TxCota", 4}, {"LineVd", -1}, {"ShVigDer", -1}})
    EXPECT_FALSE(w(n, i).Visible()) << n;
  w("ChVigDer").UsuarioPulsa();
  EXPECT_EQ(w("ChVigDer").Value(), 0);
}

TEST(EsquemaVigaVariantes, ColumnBoxesAndSupports) {
  VentanaVariante m(VigaVariante::Metalica);
  EXPECT_EQ(m("ChPilder").Name(), "ChPilder");
  m.Carga("ChPilder", 0);
  EXPECT_TRUE(m("ShPilDer").Visible());
  m("ChPilIzq").FijaValue(2);  // grey hides the mask as ticked does
  EXPECT_FALSE(m("ShpilIzq").Visible());
  m.Escribe("txtPil", 0, "0");
  EXPECT_TRUE(m("ImgApo", 0).Visible());
  EXPECT_FALSE(m("ImgApo", 1).Visible());
  m.Escribe("txtPil", 0, "1e999");  // unreadable: drawn as 0
  EXPECT_TRUE(m("ShApo", 0).Visible());
  EXPECT_FALSE(m("Shape2").Visible());  // the profile is chosen elsewhere
}

TEST(EsquemaVigaVariantes, TimberSectionOutlineAndMinimum) {
  VentanaVariante w(VigaVariante::Madera);
  struct Caso {
    const char *b, *h;
    double proporcion;
  };
  for (const Caso& c : {Caso{"60", "20", 3.0}, Caso{"100", "20", 3.5}}) {
    SCOPED_TRACE(c.b);
    const Control& s = w("Shape2");
    const int centro = s.Left() + s.Width() / 2;
    w.Escribe("TextDviga", 0, c.b);
    w.Escribe("TextDviga", 1, c.h);
    EXPECT_EQ(s.Width(), TwipsVariante(c.proporcion * s.Height()));
    EXPECT_NEAR(s.Left() + s.Width() / 2, centro, 1);
    EXPECT_EQ(w("TextDviga", 1).Left(), s.Left() + s.Width() + 60);
  }
  EXPECT_FALSE(w("Linecer", 2).Visible());  // no stirrups in timber
  w.f.Enfoca(w("TextDviga", 0));
  w.Escribe("TextDviga", 0, "1");
  w.f.Enfoca(w("TxtQ", 1));
  EXPECT_EQ(w("TextDviga", 0).Text(), "2");
}

// Lengths are checked while typed, and written back with a point whatever
// the user's separator.
TEST(EsquemaVigaVariantes, LengthCheckOnChangeWritesWithAPoint) {
  const std::string sep = SepDecimal;
  for (const char* s : {".", ","}) {
    SepDecimal = s;
    for (VigaVariante v : {VigaVariante::Madera, VigaVariante::Metalica}) {
      SCOPED_TRACE(::testing::Message() << s << (v == VigaVariante::Madera ? " madera" : " metal"));
      VentanaVariante w(v);
      w.Escribe("TxCota", 1, "3");
      EXPECT_EQ(w("TxCota", 2).Text(), "1.5");
      EXPECT_EQ(w("TxCota", 3).Text(), "1.5");
      VentanaVariante u(v);
      u.Escribe("TxCota", 3, "4");
      EXPECT_EQ(u("TxCota", 1).Text(), "6");
      EXPECT_EQ(u("ShQ", 3).Width(), 7920 - u("ShQ", 3).Left());
    }
  }
  SepDecimal = sep;

  VentanaVariante w(VigaVariante::Madera);
  const int antes = w("ShQ", 2).Left();
  for (const char* nada : {"0", ""}) {
    w.Escribe("TxCota", 2, nada);
    EXPECT_EQ(w("TxCota", 1).Text(), "5.50");
    EXPECT_EQ(w("ShQ", 2).Left(), antes);
  }
  // Segment 2's box hidden with one segment: the next check writes 0 in it.
  VentanaVariante u(VigaVariante::Metalica, 1);
  u.Escribe("TxCota", 1, "6");
  EXPECT_EQ(u("TxCota", 3).Text(), "0");
  EXPECT_EQ(u("TxCota", 2).Text(), "0");
}

TEST(EsquemaVigaVariantes, LoadBlocksFollowTheLoads) {
  VentanaVariante w(VigaVariante::Madera);
  w.Escribe("TxtQ", 1, "2");
  w.Escribe("TxtQ", 2, "4");
  w.Escribe("TxtQ", 3, "1");
  EXPECT_EQ(w("ShQ", 2).Height(), 540);
  EXPECT_EQ(w("ShQ", 1).Height(), 270);
  EXPECT_EQ(w("ShQ", 3).Height(), 135);
  EXPECT_EQ(w("ShQ", 4).Height(), 135);
  EXPECT_EQ(w("ShQ", 0).Height(), 270);
  EXPECT_EQ(w("ShQ", 4).Top(), w("ShQ", 3).Top());
  for (int i = 1; i <= 3; ++i) w.Escribe("TxtQ", i, "0");
  for (int i = 0; i <= 4; ++i) {
    EXPECT_EQ(w("ShQ", i).Height(), 0) << i;
    EXPECT_EQ(w("ShQ", i).Top(), 765 + 540) << i;
  }
}

// What the view shows: every visible control of the canvas and every
// primitive inside it, and no two input boxes or captions over each other,
// for a table of layouts with both cantilevers.
TEST(EsquemaVigaVariantes, NothingOverlapsOrLeavesTheCanvas) {
  struct Caso {
    int tramos;
    const char *luz, *t1, *t2, *q1, *q2, *q3;
  };
  const Caso casos[] = {{3, "5.50", "2.00", "2.00", "2.1", "1.2", "1.5"},
                        {3, "5.50", "2.00", "2.00", "1", "1", "1"},
                        {2, "5.50", "2.00", "2.00", "1", "3", "1"},
                        {1, "5.50", "2.00", "2.00", "1", "1", "1"},
                        {3, "9", "3", "3", "0", "5", "0"},
                        {2, "4", "2", "0", "2", "1", "0"}};
  for (VigaVariante v : {VigaVariante::Madera, VigaVariante::Metalica}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(::testing::Message() << (v == VigaVariante::Madera ? "madera " : "metal ")
                                        << c.tramos << " " << c.luz << " " << c.q1 << c.q2 << c.q3);
      VentanaVariante w(v, c.tramos);
      w.Escribe("TxCota", 1, c.luz);
      w.Escribe("TxCota", 2, c.t1);
      w.Escribe("TxCota", 3, c.t2);
      w.Escribe("TxtQ", 1, c.q1);
      w.Escribe("TxtQ", 2, c.q2);
      w.Escribe("TxtQ", 3, c.q3);
      if (v == VigaVariante::Metalica) {
        w.Carga("ChVigIzq", 2);
        w.Carga("ChVigDer", 2);
      }
      std::vector<std::pair<std::string, CajaVariante>> cajas;
      for (const auto& cp : w.f.Controles()) {
        const Control& k = *cp;
        if (k.Container() != "PctViga" || !k.Visible()) continue;
        const CajaVariante r = CajaDe(k);
        const std::string n = k.NombreCompleto();
        EXPECT_GE(std::min(r.x1, r.x2), 0) << n;
        EXPECT_GE(std::min(r.y1, r.y2), 0) << n;
        EXPECT_LE(std::max(r.x1, r.x2), kAnchoPctViga) << n;
        EXPECT_LE(std::max(r.y1, r.y2), kAltoPctViga) << n;
        if (k.Kind() == "TextBox" || k.Kind() == "Label" || k.Kind() == "CheckBox")
          cajas.emplace_back(n, r);
      }
      for (size_t a = 0; a < cajas.size(); ++a)
        for (size_t b = a + 1; b < cajas.size(); ++b) {
          const CajaVariante &p = cajas[a].second, &q = cajas[b].second;
          const bool solapa = p.x1 < q.x2 && q.x1 < p.x2 && p.y1 < q.y2 && q.y1 < p.y2;
          EXPECT_FALSE(solapa) << cajas[a].first << " / " << cajas[b].first;
        }
      for (const Primitiva& p : Primitivas(w.f)) {
        EXPECT_GE(std::min(p.x1, p.x2), 0);
        EXPECT_LE(std::max(p.x1, p.x2), kAnchoPctViga);
        EXPECT_GE(std::min(p.y1, p.y2), 0);
        EXPECT_LE(std::max(p.y1, p.y2), kAltoPctViga);
      }
    }
  }
}

// Whatever lands in a sketch box, no handler fails and nothing loops.
TEST(EsquemaVigaVariantes, BadInputInEveryBox) {
  const char* malos[] = {"", "abc", "-3", "1e999", "-1e999", "1e308", "0,5", "  "};
  for (VigaVariante v : {VigaVariante::Madera, VigaVariante::Metalica}) {
    VentanaVariante w(v);
    for (const char* n : {"TxCota", "TxtQ", "TextDviga", "txtPil"})
      for (Control* c : w.f.Array(n))
        for (const char* m : malos) {
          SCOPED_TRACE(::testing::Message() << c->NombreCompleto() << " '" << m << "'");
          EXPECT_NO_THROW(c->UsuarioEscribe(m));
          EXPECT_NO_THROW(w.f.Enfoca(*c));
          EXPECT_NO_THROW(w.f.Enfoca(w("TxtQ", 1)));
        }
    EXPECT_NO_THROW(w("CmTramos").FijaListIndex(0));
    EXPECT_NO_THROW(w("CmTramos").FijaListIndex(2));
  }
}

}  // namespace
}  // namespace zv
