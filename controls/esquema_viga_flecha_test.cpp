// The span sketch of Talmor's deflection window: the beam sketch's rules
// on its own configuration (span band at 1290, end moments at the
// supports, no transverse bending, no bar lengths).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls/esquema_viga.h"
#include "core/globales.h"

namespace zv {
namespace {

// The sketch on a window of its own, the number of stretches chosen as the
// window's load sequence does (every combo to its first entry first).
struct BocetoFlecha {
  Formulario f{"frmSeccFlecha"};
  std::unique_ptr<EsquemaViga> e;
  explicit BocetoFlecha(int tramos = 1) {
    for (const char* kind : {"UCNumDiam", "UCNumDiamSep"}) RegistraExtension(kind, nullptr);
    e = std::make_unique<EsquemaViga>(VarianteSeccFlecha());
    e->Declara(f);
    e->TomaColores(f);
    f["CmTramos"].FijaListIndex(0);
    if (tramos > 1) f["CmTramos"].FijaListIndex(tramos - 1);
  }
  Control& operator()(const char* n, int i = -1) { return f(n, i); }
  // Types into a box and leaves it, as a user does.
  void Escribe(const char* n, int i, const char* texto) {
    f.Enfoca(f(n, i));
    f(n, i).UsuarioEscribe(texto);
    f.Enfoca(f("TxtQ", 1));
  }
  // A value as a stored element sets it.
  void Carga(const char* n, int i, const char* texto) {
    MarcaCargando c;
    f(n, i).FijaText(texto);
  }
};

struct SeparadorFlecha {
  std::string antes = SepDecimal;
  explicit SeparadorFlecha(const char* s) { SepDecimal = s; }
  ~SeparadorFlecha() { SepDecimal = antes; }
};

TEST(EsquemaVigaFlecha, TalmorsControlsAndBand) {
  BocetoFlecha b;
  const Control& m = b("ShMaster");
  EXPECT_EQ(m.Left(), 1290);
  EXPECT_EQ(m.Top(), 735);
  EXPECT_EQ(m.Width(), 7005);
  EXPECT_EQ(m.Height(), 540);
  for (const char* n : {"ChkEsf", "ChTrans", "UCframeT", "FrmEsfi", "FrmEsfd", "LbLv", "txtCort"})
    EXPECT_FALSE(b.f.Existe(n)) << n;
  EXPECT_TRUE(b.f.Array("TxLv").empty());
  EXPECT_FALSE(b.f.Existe("TxCota", 5));
  // End moments at the supports, "4" at design, both ends continuing.
  for (int i : {7, 8}) {
    EXPECT_EQ(b("TxtQ", i).Text(), "4");
    EXPECT_EQ(b("TxtQ", i).Container(), "PctViga");
    EXPECT_TRUE(b("TxtQ", i).Visible());
  }
  EXPECT_TRUE(b("PtP", 5).Visible());
  EXPECT_TRUE(b("PctMtoD").Visible());
  // Present and absent bar colours as LnAv(1) and LnAv(2) show them.
  EXPECT_EQ(b("LnAv", 1).ForeColor(), 0x808080u);
  EXPECT_EQ(b("LnAv", 2).ForeColor(), 0xB0C0B4u);
}

TEST(EsquemaVigaFlecha, OneStretchFillsTheBand) {
  BocetoFlecha b;
  EXPECT_EQ(b("ShQ", 1).Left(), 1290);
  EXPECT_EQ(b("ShQ", 1).Width(), 7005);
  EXPECT_TRUE(b("TxtQ", 1).Visible());
  for (auto [n, i] : {std::pair{"PtP", 2}, {"PtP", 3}, {"TxtQ", 0}, {"TxtQ", 4}, {"TxCota", 2},
                      {"TxCota", 3}, {"ShQ", 2}, {"TxtQ", 2}, {"TxtQ", 3}})
    EXPECT_FALSE(b(n, i).Visible()) << n << i;
  EXPECT_FALSE(b("LnO", 0).Visible());
}

TEST(EsquemaVigaFlecha, ShortStretchDrawnAtATenthOfTheSpan) {
  BocetoFlecha b(2);
  b.Carga("TxCota", 2, "5.225");  // 95 % of 5.50
  b.e->CmTramos_Click(b.f);
  // s1 = 5.225, s2 = 5.5 - 5.225 = 0.275 raised to 0.55; T = 5.775:
  // b1 = 1290 + 7005*5.225/5.775 = 7627.9; stretch 2 7005*0.55/5.775 = 667.
  EXPECT_EQ(b("ShQ", 1).Width(), 7628 - 1290);
  EXPECT_EQ(b("ShQ", 2).Left(), 7628);
  EXPECT_EQ(b("ShQ", 2).Width(), 8295 - 7628);
  EXPECT_EQ(b("PtP", 2).Left(), 7528);
  EXPECT_TRUE(b("TxCota", 2).Visible());
  EXPECT_FALSE(b("TxCota", 3).Visible());
}

TEST(EsquemaVigaFlecha, StretchesLongerThanTheSpanAreMadeToFit) {
  SeparadorFlecha coma(",");
  BocetoFlecha b(3);
  b.Carga("TxCota", 2, "4");
  b.Carga("TxCota", 3, "3");
  // 5.50 - 4 - 3 < 0 on leaving a stretch box: the span becomes 4 + 3.
  b.Escribe("TxCota", 2, "4");
  EXPECT_EQ(b("TxCota", 1).Text(), "7");
  // Back to 5.50 on the span box: both stretches take 5.50 / 2.
  b.Carga("TxCota", 2, "4");
  b.Carga("TxCota", 3, "3");
  b.Escribe("TxCota", 1, "5,50");
  EXPECT_EQ(b("TxCota", 2).Text(), "2,75");
  EXPECT_EQ(b("TxCota", 3).Text(), "2,75");
}

TEST(EsquemaVigaFlecha, HiddenStretchBoxReadsZeroAndLoadingChangesNothing) {
  for (int tramos : {1, 2}) {
    SCOPED_TRACE(tramos);
    BocetoFlecha b(tramos);
    b.Escribe("TxCota", 1, "6");
    EXPECT_EQ(b("TxCota", 3).Text(), "0");
    EXPECT_EQ(b("TxCota", 2).Text(), tramos == 1 ? "0" : "2.00");
  }
  // While a stored element loads, leaving a box runs nothing.
  BocetoFlecha b(3);
  Cargando = true;
  b.Escribe("TxCota", 2, "9");
  Cargando = false;
  EXPECT_EQ(b("TxCota", 1).Text(), "5.50");
}

TEST(EsquemaVigaFlecha, BlocksScaleToTheLargestLoad) {
  BocetoFlecha b(3);
  struct Caso {
    const char *q1, *q2, *q3;
    int h1, h2, h3;
  };
  // Band 540 high on the base line 735 + 540 = 1275; 2, 1, 1 -> 540, 270, 270.
  const Caso casos[] = {{"0", "0", "0", 0, 0, 0}, {"2", "1", "1", 540, 270, 270},
                        {"-1", "2", "0", 270, 540, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.q1 << " " << c.q2 << " " << c.q3);
    b.Escribe("TxtQ", 1, c.q1);
    b.Escribe("TxtQ", 2, c.q2);
    b.Escribe("TxtQ", 3, c.q3);
    const int h[4] = {0, c.h1, c.h2, c.h3};
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(b("ShQ", k).Height(), h[k]) << k;
      EXPECT_EQ(b("ShQ", k).Top() + b("ShQ", k).Height(), 1275) << k;
    }
    EXPECT_EQ(b("ShQ", 0).Height(), h[1]);
    EXPECT_EQ(b("ShQ", 4).Height(), h[3]);
  }
}

TEST(EsquemaVigaFlecha, EndBoxCyclesAndMomentFollowsTheEnd) {
  BocetoFlecha b;
  Control& der = b("ChVigDer");
  struct Paso {
    int valor;
    bool voladizo, mascara;
  };
  // ticked -> grey (cantilever) -> unticked (ends at the support) -> ticked.
  const Paso pasos[] = {{2, true, false}, {0, false, true}, {1, false, false}};
  for (const Paso& p : pasos) {
    der.UsuarioPulsa();
    SCOPED_TRACE(p.valor);
    EXPECT_EQ(der.Value(), p.valor);
    for (auto [n, i] : {std::pair{"PtP", 4}, {"TxCota", 4}, {"UCArVig", 10}, {"LnAv", 10},
                        {"PictDer", -1}, {"ShQ", 4}})
      EXPECT_EQ(b(n, i).Visible(), p.voladizo) << n;
    EXPECT_EQ(b("ShVigDer").Visible(), p.mascara);
    EXPECT_EQ(b("PtP", 6).Visible(), !p.voladizo);
    EXPECT_EQ(b("PctMtoD").Visible(), !p.voladizo);
    EXPECT_EQ(b("TxtQ", 8).Visible(), !p.voladizo);
    if (p.valor == 0) {
      EXPECT_EQ(b("TxtQ", 8).Text(), "0");
    }
  }
  EXPECT_EQ(b("TxtQ", 7).Text(), "4");  // the other end keeps its moment
}

TEST(EsquemaVigaFlecha, LoadedEndStateTakenAsItStands) {
  BocetoFlecha b;
  {
    MarcaCargando c;
    b("ChVigIzq").FijaValue(0);
  }
  EXPECT_EQ(b("ChVigIzq").Value(), 0);
  EXPECT_TRUE(b("ShVigIzq").Visible());
  EXPECT_FALSE(b("TxCota", 0).Visible());
  EXPECT_TRUE(b("PtP", 5).Visible());
  // The next click ticks it: the neighbouring span.
  b("ChVigIzq").UsuarioPulsa();
  EXPECT_EQ(b("ChVigIzq").Value(), 1);
  EXPECT_FALSE(b("ShVigIzq").Visible());
}

TEST(EsquemaVigaFlecha, ColumnsSectionStirrupsAndBarLayers) {
  BocetoFlecha b;
  b.Escribe("txtPil", 0, "0");
  EXPECT_TRUE(b("ImgApo", 0).Visible());
  EXPECT_FALSE(b("ImgApo", 1).Visible());
  b("ChPilDer").UsuarioPulsa();  // no column above the right end
  EXPECT_TRUE(b("ShPilDer").Visible());

  // 200 x 40: 480 * 200/40 = 2400 is capped at 3.5 * 480 = 1680.
  b.Escribe("TextDviga", 0, "200");
  EXPECT_EQ(b("Shape2").Height(), 480);
  EXPECT_EQ(b("Shape2").Width(), 1680);
  EXPECT_EQ(b("TextDviga", 1).Left(), b("Shape2").Left() + 1680 + 60);
  // A depth of 10 is left as 15.
  b.Escribe("TextDviga", 1, "10");
  EXPECT_EQ(b("TextDviga", 1).Text(), "15");

  // Four middle stirrups: two horizontals and eight legs from a to b.
  Control& cercos = b("UCArCer", 1);
  cercos.FijaProp("NumBarras", "4");
  b.e->DibujaCercos(b.f);
  const Control& s = b("Shape2");
  const int a = s.Left() + 60, d = s.Left() + s.Width() - 70;
  for (int i = 0; i <= 9; ++i) EXPECT_TRUE(b("Linecer", i).Visible()) << i;
  EXPECT_EQ(b("Linecer", 2).Left(), a);
  EXPECT_EQ(b("Linecer", 9).Left(), d);
  EXPECT_EQ(b("Linecer", 0).Width(), d - a);

  // Layers over the supports are added and removed in order.
  EXPECT_FALSE(b("ChArV", 3).Visible());
  b("ChArV", 2).UsuarioPulsa();
  EXPECT_TRUE(b("ChArV", 3).Visible());
  EXPECT_FALSE(b("ChArV", 1).Enabled());
  EXPECT_EQ(b("LnAv", 2).ForeColor(), 0x808080u);
  b("ChArV", 2).UsuarioPulsa();
  EXPECT_TRUE(b("ChArV", 1).Enabled());
  EXPECT_EQ(b("LnAv", 2).ForeColor(), 0xB0C0B4u);
}

// What the window declared before the sketch stays its own.
TEST(EsquemaVigaFlecha, ControlsDeclaredByTheWindowAreAdopted) {
  for (const char* kind : {"UCNumDiam", "UCNumDiamSep"}) RegistraExtension(kind, nullptr);
  Formulario f("frmSeccFlecha");
  f.Crea("TextBox", "txtTitulo");
  f.CreaNumero("TxtQ", 7, "", {0, 0, 0, 0}, "12", -50, 50, "M izq.");
  f.Crea("CheckBox", "ChVigIzq").FijaValue(0);
  EsquemaViga e(VarianteSeccFlecha());
  e.Declara(f);
  EXPECT_EQ(f("TxtQ", 7).Text(), "12");
  EXPECT_EQ(f("TxtQ", 7).Container(), "PctViga");
  EXPECT_GT(f("TxtQ", 7).Width(), 0);
  EXPECT_EQ(f["ChVigIzq"].Value(), 0);
  EXPECT_EQ(f["ChVigDer"].Value(), 1);
  // Its place in the data file is the window's.
  EXPECT_EQ(f.Controles()[1]->Name(), "TxtQ");
  ASSERT_TRUE(f("TxtQ", 7).RangoAdmitido().has_value());
  EXPECT_EQ(f("TxtQ", 7).RangoAdmitido()->maximo, 50);
}

// Both cantilevers and three stretches, as the window's picture shows
// them: every box inside the canvas and no two boxes over each other.
TEST(EsquemaVigaFlecha, NothingOverlapsOrLeavesTheCanvas) {
  struct Caso {
    int tramos;
    const char *luz, *t1, *t2, *q1, *q2, *q3;
  };
  const Caso casos[] = {{3, "5.50", "2.00", "2.00", "21", "12", "15"},
                        {3, "5.50", "0.30", "0.30", "1", "1", "1"},
                        {2, "5.50", "5.225", "2.00", "1", "3", "1"},
                        {1, "5.50", "2.00", "2.00", "1", "1", "1"}};
  const VariantesEsquema v = VarianteSeccFlecha();
  for (const Caso& c : casos) {
    for (int estado : {2, 1, 0}) {
      SCOPED_TRACE(::testing::Message() << c.tramos << " " << c.t1 << " estado " << estado);
      BocetoFlecha b(c.tramos);
      b.Escribe("TxCota", 1, c.luz);
      b.Escribe("TxCota", 2, c.t1);
      b.Escribe("TxCota", 3, c.t2);
      b.Escribe("TxtQ", 1, c.q1);
      b.Escribe("TxtQ", 2, c.q2);
      b.Escribe("TxtQ", 3, c.q3);
      for (const char* n : {"ChVigIzq", "ChVigDer"}) {
        MarcaCargando cargando;
        b(n).FijaValue(estado);
      }
      for (int i : {2, 3, 5, 6, 8}) b("ChArV", i).FijaValue(1);
      struct Caja {
        std::string n;
        int x1, y1, x2, y2;
      };
      std::vector<Caja> cajas;
      for (const auto& cp : b.f.Controles()) {
        const Control& k = *cp;
        if (k.Container() != "PctViga" || !k.Visible()) continue;
        const Caja r{k.NombreCompleto(), k.Left(), k.Top(), k.Left() + k.Width(),
                     k.Top() + k.Height()};
        if (k.Kind() == "Line" || k.Kind() == "Shape") continue;
        // The window puts the stretch count on its title row.
        if (k.Name() == "Label3" || k.Name() == "CmTramos") continue;
        EXPECT_GE(r.x1, 0) << r.n;
        EXPECT_GE(r.y1, 0) << r.n;
        EXPECT_LE(r.x2, v.ancho_lienzo) << r.n;
        EXPECT_LE(r.y2, v.alto_lienzo) << r.n;
        if (k.Kind() == "TextBox" || k.Kind() == "Label" || k.Kind() == "CheckBox" ||
            k.Kind() == "UCNumDiam" || k.Kind() == "UCNumDiamSep" || k.Kind() == "ComboBox")
          cajas.push_back(r);
      }
      for (size_t i = 0; i < cajas.size(); ++i)
        for (size_t j = i + 1; j < cajas.size(); ++j) {
          const Caja &p = cajas[i], &q = cajas[j];
          const bool solapa = p.x1 < q.x2 && q.x1 < p.x2 && p.y1 < q.y2 && q.y1 < p.y2;
          EXPECT_FALSE(solapa) << p.n << " / " << q.n;
        }
    }
  }
}

// Letters, zeros and damaged states: no handler fails, the layout keeps
// its last valid state.
TEST(EsquemaVigaFlecha, BadInputKeepsTheLastLayout) {
  BocetoFlecha b(3);
  const int ancho = b("ShQ", 1).Width(), seccion = b("Shape2").Width();
  for (const char* malo : {"abc", "0", "", "-0", "1e999"}) {
    SCOPED_TRACE(malo);
    EXPECT_NO_THROW(b.Escribe("TxCota", 1, malo));
    EXPECT_NO_THROW(b.e->CmTramos_Click(b.f));
    EXPECT_EQ(b("ShQ", 1).Width(), ancho);
    b.Escribe("TxCota", 1, "5.50");
    EXPECT_NO_THROW(b("TextDviga", 1).UsuarioEscribe(malo));
    EXPECT_EQ(b("Shape2").Width(), seccion);
    b("TextDviga", 1).UsuarioEscribe("40");
  }
  for (Control* c : b.f.Array("TxtQ")) EXPECT_NO_THROW(b.Escribe("TxtQ", c->Index(), "x"));
  // The box refuses a damaged end state; the drawing stays as it was.
  {
    MarcaCargando cargando;
    EXPECT_ANY_THROW(b("ChVigDer").FijaValue(5));
  }
  EXPECT_FALSE(b("ShVigDer").Visible());
  EXPECT_FALSE(b("PictDer").Visible());
  for (const Primitiva& p : Primitivas(b.f)) {
    EXPECT_GE(std::min({p.x1, p.x2, p.y1, p.y2}), 0);
    EXPECT_LE(std::max(p.x1, p.x2), 9200);
  }
}

}  // namespace
}  // namespace zv
