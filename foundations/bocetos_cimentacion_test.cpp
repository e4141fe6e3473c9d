// What the foundation windows' sketches show, on the window models: every
// size box beside the dimension line of the length it holds (or, where it
// cannot stand there, named by the same letter on the line and by the
// box), no other box nearer that line than its own, and the captions and
// ticks clear of the drawing they stand by.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/cota_dibujo.h"
#include "core/datos_generales.h"
#include "core/interaccion_recorder.h"
#include "foundations/frm_muro_anclado.h"
#include "foundations/frm_muro_cont.h"
#include "foundations/frm_muro_h.h"
#include "foundations/frm_pilotes.h"
#include "foundations/frm_talud.h"
#include "foundations/frm_zap.h"
#include "foundations/plano_zapatas.h"
#include "foundations/frm_zap_comb.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace bocetos_cimentacion_prueba {
namespace {

using Tipo = Interaccion_Registro::Tipo;

struct Rect {
  double l, t, r, b;
};
Rect De(const Control& c) {
  return {static_cast<double>(c.Left()), static_cast<double>(c.Top()),
          static_cast<double>(c.Left() + c.Width()), static_cast<double>(c.Top() + c.Height())};
}
bool Cruzan(const Rect& a, const Rect& b) { return a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b; }

// The ends of a line control.
struct Segmento {
  double x1, y1, x2, y2;
};
Segmento Extremos(const Control& c) {
  return {static_cast<double>(c.Left()), static_cast<double>(c.Top()),
          static_cast<double>(c.Left() + c.Width()), static_cast<double>(c.Top() + c.Height())};
}

// Twips from a rectangle to a segment (0 when they touch), sampled along
// the segment every 5 twips: enough for boxes 285 twips tall.
double Distancia(const Rect& r, const Segmento& s) {
  const double largo = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
  const int pasos = std::max(1, static_cast<int>(largo / 5));
  double d = 1e9;
  for (int i = 0; i <= pasos; ++i) {
    const double x = s.x1 + (s.x2 - s.x1) * i / pasos, y = s.y1 + (s.y2 - s.y1) * i / pasos;
    const double dx = std::max({r.l - x, 0.0, x - r.r}), dy = std::max({r.t - y, 0.0, y - r.b});
    d = std::min(d, std::hypot(dx, dy));
  }
  return d;
}

// Whether the segment crosses the rectangle.
bool Atraviesa(const Segmento& s, const Rect& r) { return Distancia(r, s) == 0; }

bool Mostrado(const Formulario& f, const Control& c) {
  if (!c.Visible()) return false;
  for (std::string cont = c.Container(); !cont.empty();) {
    const Control* p = nullptr;
    for (const auto& o : f.Controles())
      if (o->NombreCompleto() == cont) p = o.get();
    if (!p) break;
    if (!p->Visible()) return false;
    cont = p->Container();
  }
  return true;
}

struct Caja {
  const char* nombre;
  int indice;
};

// A box stands beside its line when it is within this many twips of it
// (a box is 285 twips tall; the crest's box stands 250 right of its line).
constexpr double kJunto = 260;

// Each box of `cajas` has its dimension line, shown as the box is; it
// stands beside the line or carries the line's letter; and no other shown
// box without a letter stands nearer to a line than the line's own box.
void CadaCajaConSuCota(const Formulario& f, const std::vector<Caja>& cajas) {
  std::vector<const Control*> numeros;
  for (const auto& c : f.Controles())
    if (c->Kind() == "TextBox" && Mostrado(f, *c)) numeros.push_back(c.get());
  for (const Caja& k : cajas) {
    const Control& caja = f.C(k.nombre, k.indice);
    SCOPED_TRACE(caja.NombreCompleto());
    const Control* linea = CotaDe(f, caja);
    ASSERT_NE(linea, nullptr);
    EXPECT_EQ(linea->Visible(), caja.Visible());
    if (!Mostrado(f, caja)) continue;
    const Segmento s = Extremos(*linea);
    const Control* letra = LetraDeCota(f, caja);
    const Control* junto = LetraJuntoACaja(f, caja);
    if (letra) {
      ASSERT_NE(junto, nullptr);
      EXPECT_EQ(junto->Caption(), letra->Caption());
      EXPECT_TRUE(letra->Visible() && junto->Visible());
      continue;
    }
    const double propia = Distancia(De(caja), s);
    EXPECT_LE(propia, kJunto);
    for (const Control* otra : numeros) {
      if (otra == &caja || LetraJuntoACaja(f, *otra) || otra->Container() != caja.Container())
        continue;
      EXPECT_GE(Distancia(De(*otra), s), propia) << "nearer: " << otra->NombreCompleto();
    }
  }
}

// No shown label, check box or option inside `lienzo` on a hatched shape.
void RotulosFueraDeTramas(const Formulario& f, const std::string& lienzo) {
  for (const auto& t : f.Controles()) {
    if (t->Kind() != "Shape" || t->Container() != lienzo || !Mostrado(f, *t)) continue;
    const std::string& trama = t->Prop("FillStyle");
    if (trama.empty() || trama == "1") continue;
    for (const auto& c : f.Controles()) {
      const std::string& k = c->Kind();
      if ((k != "Label" && k != "CheckBox" && k != "OptionButton") || c->Container() != lienzo ||
          !Mostrado(f, *c) || c->Caption().empty())
        continue;
      EXPECT_FALSE(Cruzan(De(*c), De(*t))) << c->NombreCompleto() << " on " << t->NombreCompleto();
    }
  }
}

class BocetosCimentacion : public ::testing::Test {
 protected:
  void SetUp() override {
    Nplan = 2;
    Nsot = 4;
    for (int i = 0; i <= MaxAlturas; ++i) Alturas[static_cast<size_t>(i)] = 3;
  }
  void TearDown() override { EXPECT_EQ(obra.rec->Cuenta(Tipo::Error), 0); }
  template <class V>
  static std::unique_ptr<V> Abre() {
    auto w = std::make_unique<V>();
    w->Abre();
    return w;
  }
  prueba::ObraDePrueba obra;
};

TEST_F(BocetosCimentacion, RetainingWallBoxesStandBesideTheirDimensionLines) {
  auto w = Abre<muro_cont::FrmMuroCont>();
  Formulario& f = *w;
  const std::vector<Caja> cajas = {{"TxCotaMuro", 0}, {"TxCotaMuro", 1},  {"TxCotaMuro", 2},
                                   {"TxVuelo", 0},    {"TxVuelo", 1},     {"TxCotaAncho", -1},
                                   {"TxCotaAlto", -1}, {"TxtCotaSuelo", -1}, {"TxtCotaTacon", -1}};
  CadaCajaConSuCota(f, cajas);
  RotulosFueraDeTramas(f, "PictMurHor");
  // The masonry wall shows its own drawing; the concrete wall's lines go
  // with their sketch.
  f["CmbTipo"].UsuarioElige(1);
  EXPECT_FALSE(f["PictMurHor"].Visible());
  EXPECT_FALSE(Mostrado(f, *CotaDe(f, f("TxCotaMuro", 0))));
  // The masonry wall's boxes follow its section as it is redrawn: a tall
  // wall, a squat one, one with no footing depth.
  const std::vector<Caja> fabrica = {{"TxCotaMuro", 5}, {"TxCotaMuro", 7}, {"TxCotaMuro", 8},
                                     {"TxCotaMuro", 9}, {"TxCotaMuro", 10}};
  for (const auto& [H1, H2, B] : {std::tuple{"210", "110", "60"}, std::tuple{"60", "40", "200"},
                                  std::tuple{"300", "0", "80"}}) {
    SCOPED_TRACE(std::string(H1) + "/" + H2 + "/" + B);
    f("TxCotaMuro", 7).UsuarioEscribe(H1);
    f("TxCotaMuro", 8).UsuarioEscribe(H2);
    f("TxCotaMuro", 9).UsuarioEscribe(B);
    CadaCajaConSuCota(f, fabrica);
    for (size_t i = 0; i < fabrica.size(); ++i)
      for (size_t j = i + 1; j < fabrica.size(); ++j)
        EXPECT_FALSE(Cruzan(De(f("TxCotaMuro", fabrica[i].indice)),
                            De(f("TxCotaMuro", fabrica[j].indice))))
            << fabrica[i].indice << " / " << fabrica[j].indice;
  }
  RotulosFueraDeTramas(f, "PictMurFab");
}

TEST_F(BocetosCimentacion, EachLevelsBoxesStandBesideTheirLinesAtEveryCount) {
  for (int tipo = 0; tipo < 2; ++tipo) {
    std::unique_ptr<Formulario> w;
    if (tipo == 0) w = Abre<muro_sotano::FrmMuroH>();
    else w = Abre<muro_anclado::FrmMuroAnclado>();
    Formulario& f = *w;
    for (int n = 1; n <= 4; ++n) {
      SCOPED_TRACE(std::to_string(tipo) + " levels " + std::to_string(n));
      f["CmbSot"].UsuarioElige(n);
      for (int losa = 0; losa < 2; ++losa) {
        if (n > 1) f["CheckFM"].UsuarioPulsa();
        std::vector<Caja> cajas;
        for (int i = 0; i < 12; ++i) cajas.push_back({"TxCotaMuro", i});
        // Hidden levels' lines are hidden with their boxes.
        CadaCajaConSuCota(f, cajas);
        RotulosFueraDeTramas(f, "PictMuro");
        // The wall's box, beside the wall, clear of the bar pickers there.
        for (int k = 0; k < 4; ++k) {
          const Control& e = f("TxCotaMuro", 3 * k);
          if (!Mostrado(f, e)) continue;
          for (const Control* p : f.Array("UCArmMuro")) {
            if (!Mostrado(f, *p)) continue;
            EXPECT_FALSE(Cruzan(De(e), De(*p))) << e.NombreCompleto() << " on " << p->NombreCompleto();
          }
        }
        if (tipo == 0) continue;
        // The anchors pass clear of the bar captions of the backfill face.
        for (const auto& c : f.Controles()) {
          const bool ancla = c->Name() == "LnAnclaje" || c->Name() == "Image8" ||
                             c->Name() == "Image9" || c->Name() == "Image10";
          if (!ancla || !Mostrado(f, *c)) continue;
          for (const Control* p : f.Array("UCArmMuro")) {
            if (!Mostrado(f, *p)) continue;
            EXPECT_FALSE(Atraviesa(Extremos(*c), De(*p)))
                << c->NombreCompleto() << " crosses " << p->NombreCompleto();
          }
        }
      }
    }
  }
}

// The isolated footing's plan: the footing's and the column's sides each
// beside its dimension line in every position, the lines following the
// outline drawn for the sides typed.
TEST_F(BocetosCimentacion, IsolatedFootingPlanBoxesOnTheirLines) {
  auto w = Abre<zapata::FrmZap>();
  Formulario& f = *w;
  for (int k = 0; k <= 2; ++k) {
    SCOPED_TRACE(k);
    f("OpPosPil", k).UsuarioPulsa();
    const int x = 2 * k, y = 2 * k + 1;
    for (const char* lado : {"150", "300", "100"}) {
      SCOPED_TRACE(lado);
      f("TxDimZap", x).UsuarioEscribe(lado);
      CadaCajaConSuCota(f, {{"TxDimZap", x}, {"TxDimZap", y}, {"TxPil", x}, {"TxPil", y}});
      // The side's line spans the outline drawn.
      const Control& zap = f("ShZap", zapata::LadosDeCaja(x)->forma);
      const auto s = Extremos(*CotaDe(f, f("TxDimZap", x)));
      EXPECT_NEAR(std::abs(s.x2 - s.x1), zap.Width(), 1);
    }
  }
}

// The depth "h=" and its box stand off every dimension line of the plan
// and on no other shown box or caption, whatever outline the sides draw
// (a tall, a square and a wide footing in each position).
TEST_F(BocetosCimentacion, IsolatedFootingDepthCaptionOffTheDimensionLines) {
  auto w = Abre<zapata::FrmZap>();
  Formulario& f = *w;
  for (int k = 0; k <= 2; ++k) {
    f("OpPosPil", k).UsuarioPulsa();
    const int x = 2 * k, y = 2 * k + 1;
    for (const auto& [lx, ly] : {std::pair{"150", "300"}, {"150", "150"}, {"300", "150"}}) {
      SCOPED_TRACE(std::to_string(k) + ": " + lx + " x " + ly);
      f("TxDimZap", x).UsuarioEscribe(lx);
      f("TxDimZap", y).UsuarioEscribe(ly);
      const Control& rotulo = f("LbH", k);
      const Control& canto = f("TxDimZap", 8 + k);
      ASSERT_TRUE(Mostrado(f, rotulo));
      ASSERT_TRUE(Mostrado(f, canto));
      for (const Control* c : {&f("TxDimZap", x), &f("TxDimZap", y), &f("TxPil", x), &f("TxPil", y)}) {
        const Segmento s = Extremos(*CotaDe(f, *c));
        EXPECT_GT(Distancia(De(rotulo), s), 0) << c->NombreCompleto();
        EXPECT_GT(Distancia(De(canto), s), 0) << c->NombreCompleto();
      }
      for (const auto& o : f.Controles()) {
        if (o.get() == &rotulo || o.get() == &canto || o->Container() != rotulo.Container()) continue;
        if (o->Kind() != "TextBox" && o->Kind() != "Label") continue;
        if (!Mostrado(f, *o)) continue;
        EXPECT_FALSE(Cruzan(De(rotulo), De(*o))) << o->NombreCompleto();
        EXPECT_FALSE(Cruzan(De(canto), De(*o))) << o->NombreCompleto();
      }
    }
  }
}

TEST_F(BocetosCimentacion, CombinedFootingDepthBesideItsLineAndTheLoadUnitBetweenTheLoads) {
  auto w = Abre<zap_comb::FrmZapComb>();
  Formulario& f = *w;
  // h, the chain c1 a1 s a2 c2 and L.
  CadaCajaConSuCota(f, {{"TxCota", 7}, {"TxCota", 4}, {"TxCota", 0}, {"TxCota", 5},
                        {"TxCota", 2}, {"TxCota", 6}, {"TxCota", 8}});
  // The width's box, which the elevation cannot dimension, is away from
  // the depth's line and named in words beside it.
  const Control& ancho = f("TxCota", 9);
  const Control& rotulo = f["LbAncho"];
  EXPECT_GT(Distancia(De(ancho), Extremos(*CotaDe(f, f("TxCota", 7)))), kJunto);
  EXPECT_EQ(rotulo.Top(), ancho.Top() + 30);
  EXPECT_GE(rotulo.Left(), ancho.Left() + ancho.Width());
  // The unit stands on the load rows, between the two columns' loads.
  const Control& cargas = f["LbCargas"];
  for (const Control* c : {&cargas, static_cast<const Control*>(&f("lbST", 0)),
                           static_cast<const Control*>(&f("lbSI", 0))}) {
    EXPECT_EQ(c->Container(), f("TxtQ", 0).Container());
    EXPECT_EQ(c->Top(), cargas.Top());
    EXPECT_GT(c->Left(), f("TxtQ", 0).Left() + f("TxtQ", 0).Width());
    EXPECT_LT(c->Left() + c->Width(), f("LbQ", 3).Left());
    EXPECT_LT(c->Top(), f("TxtQ", 1).Top() + f("TxtQ", 1).Height());
  }
  EXPECT_GE(f("lbST", 0).Left(), cargas.Left() + cargas.Width());
}

TEST_F(BocetosCimentacion, SlopeStratumTickAndPileTieBeamTicksStandClearOfTheDrawing) {
  auto t = Abre<talud::FrmTalud>();
  ASSERT_TRUE((*t)["Shape1"].Visible());
  RotulosFueraDeTramas(*t, "Picture2");
  EXPECT_FALSE(Cruzan(De((*t)["chkEstrato"]), De((*t)["Shape1"])));
  const Control& lienzo = (*t)[(*t)["chkEstrato"].Container()];
  EXPECT_LE((*t)["chkEstrato"].Top() + (*t)["chkEstrato"].Height(), lienzo.Height());

  auto p = Abre<pilotes::FrmPilotes>();
  Formulario& f = *p;
  // One pile: all four tie beams offered; each tick clear of the cap.
  f["CmbNumPil"].UsuarioElige(0);
  for (int i = 0; i < 4; ++i)
    EXPECT_FALSE(Cruzan(De(f("ChRiostra", i)), De(f("ImgPil", 0)))) << i;
  // The right-hand frames end inside the main frame.
  for (const char* n : {"Frame4", "Frame7"})
    EXPECT_LE(f[n].Left() + f[n].Width(), f["Frm1"].Width()) << n;
}

}  // namespace
}  // namespace bocetos_cimentacion_prueba
}  // namespace zv
