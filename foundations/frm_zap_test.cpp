// The isolated-footing window on the model: its opening, the position
// layout, the repeated boxes, bar widths and plan outlines following the
// typed sides, the size refusals, the soil stress and materials it hands
// the check, the hand footings of the check through the window, a saved
// footing coming back as stored, the headless run, a foreign file and a
// sweep of every box.
#include "foundations/frm_zap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "controls/pickers.h"
#include "core/archivo_obra.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "foundations/calc_zapata.h"
#include "foundations/elementos_cimentacion.h"
#include "foundations/listado_zapatas.h"
#include "foundations/plano_zapatas.h"
#include "foundations/zapata_prueba.h"
#include "listing/linea_rtf.h"
#include "tests/support/caja_no_leida.h"
#include "tests/support/obra_prueba.h"

namespace zv::zapata {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

// Building loads (t/m2) on every level of the work.
void CargasObra(double perm, double var) { prueba::CargasEdificioPrueba(perm, var); }

class ZapataFrmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistraPickers();
    IniciaRtf(1);
    CargasObra(0.5, 0.2);
  }
  void TearDown() override { EXPECT_EQ(obra.rec->Cuenta(Tipo::Error), 0); }
  static std::unique_ptr<FrmZap> Abre() {
    auto w = std::make_unique<FrmZap>();
    w->Abre();
    return w;
  }
  std::string Ruta(const std::string& nombre) const {
    return (fs::path(obra.dir.ruta()) / nombre).string();
  }
  static double Ancho(Formulario& f, int i) {
    return LeeNumero(std::string_view(f("UCArmZap", i).Prop("AnchoZap")));
  }
  static Contorno Forma(Formulario& f, int k) {
    const Control& c = f("ShZap", k);
    return {c.Left(), c.Width(), c.Top(), c.Height()};
  }
  const std::string kTamanos = "#1273\r\n#8";

  prueba::ObraDePrueba obra{{.sep_decimal = ".", .mensajes_marcados = true}};
  prueba::Restaura<std::int16_t> ehe_{EHE, 1998};
};

bool Igual(const Contorno& a, const Contorno& b) {
  return a.left == b.left && a.width == b.width && a.top == b.top && a.height == b.height;
}

// s = 70 from X/Y >= 1.05, -70 from <= 0.95, else 0; left - a s, width +
// (a + b) s, top + c s, height - (c + d) s.
TEST(ZapataPlano, OutlinesFollowTheSidesProportion) {
  const Contorno d{1000, 1000, 2000, 1000};
  struct Caso {
    double x, y;
    PesosContorno p;
    Contorno esperado;
  };
  const Caso casos[] = {
      {150, 150, {1, 1, 1, 1}, {1000, 1000, 2000, 1000}},
      {150, 155, {1, 1, 1, 1}, {1000, 1000, 2000, 1000}},  // 0.968
      {157.5, 150, {1, 1, 1, 1}, {930, 1140, 2070, 860}},  // exactly 1.05
      {200, 150, {1, 1, 1, 1}, {930, 1140, 2070, 860}},
      {110, 220, {0, 2, 1, 1}, {1000, 860, 1930, 1140}},   // left kept
      {150, 110, {0, 2, 0, 2}, {1000, 1140, 2000, 860}},   // left and top kept
      {95, 100, {0, 2, 0, 2}, {1000, 860, 2000, 1140}},    // exactly 0.95
  };
  for (const Caso& c : casos) {
    const auto r = ContornoZapata(d, c.p, c.x, c.y);
    ASSERT_TRUE(r);
    EXPECT_TRUE(Igual(*r, c.esperado)) << c.x << " x " << c.y << ": " << r->left << " "
                                       << r->width << " " << r->top << " " << r->height;
  }
  EXPECT_FALSE(ContornoZapata(d, {1, 1, 1, 1}, 0, 150));
  EXPECT_FALSE(ContornoZapata(d, {1, 1, 1, 1}, 150, -1));
  EXPECT_FALSE(LadosDeCaja(6));
  EXPECT_EQ(LadosDeCaja(1)->forma, 3);
  EXPECT_EQ(LadosDeCaja(3)->forma, 2);
  EXPECT_EQ(LadosDeCaja(4)->forma, 0);
}

TEST_F(ZapataFrmTest, OpensCentredWithItsDefaultsRepeatedAndDrawn) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f.Caption(), "Zapatas Aisladas");
  EXPECT_EQ(f["txtTitulo"].Text(), "Zapata Aislada 01");
  EXPECT_EQ(f("OpPosPil", 0).Value(), 1);
  EXPECT_EQ(f["CmbRecub"].List(f["CmbRecub"].ListIndex()), "50");
  for (const char* c : {"CmbHorm", "CmbAcero", "cmbControl"}) EXPECT_EQ(f[c].ListIndex(), 0) << c;
  EXPECT_EQ(f("TxDimZap", 2).Text(), "110");
  EXPECT_EQ(f("TxDimZap", 3).Text(), "220");
  for (int i : {0, 1, 4, 5, 6, 7}) EXPECT_EQ(f("TxDimZap", i).Text(), "150") << i;
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(f("TxtQ", 3 * i).Text(), i == 2 ? "25" : "40") << i;
  // The bars spread over their own side; the section repeats the centred
  // footing's side X, depth and column.
  EXPECT_EQ(Ancho(f, 2), 110);
  EXPECT_EQ(Ancho(f, 3), 220);
  EXPECT_EQ(Ancho(f, 0), 150);
  EXPECT_EQ(f("TxCota", 9).Text(), "150");
  EXPECT_EQ(f("TxCota", 10).Text(), "50");
  EXPECT_EQ(f("TxCota", 8).Text(), "30");
  EXPECT_EQ(f("TxCota", 2).Text(), "600");
  EXPECT_FALSE(f("TxCota", 9).Enabled());
  // Edge 110 x 220 (r 0.5): 140 narrower, left kept, 140 taller.
  const Contorno borde = ContornosDiseno()[2];
  EXPECT_TRUE(Igual(Forma(f, 2), {borde.left, borde.width - 140, borde.top - 70, borde.height + 140}));
  EXPECT_TRUE(Igual(Forma(f, 3), ContornosDiseno()[3]));
  EXPECT_TRUE(Igual(Forma(f, 0), ContornosDiseno()[0]));
  EXPECT_EQ(f["Check1"].Value(), 1);
  EXPECT_FALSE(f("TxtQ", 12).Enabled());
  EXPECT_EQ(f("TxtQ", 12).Text(), "2.50");
  EXPECT_EQ(obra.rec->registros().size(), 0u);
}

// What each position shows, and that no two of the shown boxes of the plan
// or of the window cover each other.
TEST_F(ZapataFrmTest, EachPositionShowsItsOwnBoxesWithoutOverlaps) {
  auto w = Abre();
  Formulario& f = *w;
  for (int k = 0; k <= 2; ++k) {
    SCOPED_TRACE(k);
    f("OpPosPil", k).UsuarioPulsa();
    EXPECT_EQ(PosicionElegida(f), k);
    EXPECT_EQ(f("PtCargas", 0).Visible(), k <= 1);
    EXPECT_EQ(f("PtCargas", 1).Visible(), k >= 1);
    EXPECT_EQ(f("PtCargas", 2).Visible(), k == 2);
    EXPECT_EQ(f("PtCargas", 3).Visible(), k == 2);
    for (int i = 0; i <= 5; ++i) {
      EXPECT_EQ(f("UCArmZap", i).Visible(), i / 2 == k) << i;
      EXPECT_EQ(f("TxPil", i).Visible(), i / 2 == k) << i;
      EXPECT_EQ(f("TxDimZap", i).Visible(), i / 2 == k) << i;
      EXPECT_EQ(f("TxtRes1", i).Visible(), i <= 1 || (i <= 3 && k >= 1) || k == 2) << i;
    }
    for (int i : {6, 7, 11}) EXPECT_FALSE(f("TxDimZap", i).Visible());
    EXPECT_EQ(f("TxDimZap", 8 + k).Visible(), true);
    // The centred depth reads apart from the X chain ("150 h= 50"): on a
    // row below the X dimension's box, its "h=" beside it.
    if (k == 0) {
      const Control &x = f("TxDimZap", 0), &h = f("TxDimZap", 8), &lb = f("LbH", 0);
      EXPECT_GE(h.Top(), x.Top() + x.Height());
      EXPECT_EQ(lb.Top(), h.Top() + 30);
      EXPECT_LE(lb.Left() + lb.Width(), h.Left());
    }
    EXPECT_EQ(f("PtSeccZap", 0).Visible(), k == 0);
    EXPECT_EQ(f("PtSeccZap", 1).Visible(), k >= 1);
    EXPECT_EQ(f["PtVigCent"].Visible(), k == 2);
    EXPECT_EQ(f("UCViga", 3).Visible(), k == 2);
    EXPECT_TRUE(f("UCViga", 0).Visible());
    EXPECT_EQ(f["chkRiostra"].Visible(), k == 1);
    EXPECT_EQ(f("TxDist", 0).Visible(), k >= 1);
    EXPECT_EQ(f("TxDist", 1).Visible(), k == 2);
    EXPECT_EQ(f("LnCota", 4).Visible(), k >= 1);
    EXPECT_EQ(f("LnCota", 9).Visible(), k == 2);
    std::vector<const Control*> vistos;
    for (const auto& c : f.Controles()) {
      if (c->Kind() == "Shape" || c->Kind() == "Line" || c->Kind() == "RichTextBox") continue;
      bool visible = c->Visible();
      for (std::string cont = c->Container(); visible && !cont.empty();) {
        const Control* p = nullptr;
        for (const auto& o : f.Controles())
          if (o->NombreCompleto() == cont) p = o.get();
        if (!p) break;
        visible = p->Visible();
        cont = p->Container();
      }
      if (visible && c->Width() > 0) vistos.push_back(c.get());
    }
    for (size_t a = 0; a < vistos.size(); ++a)
      for (size_t b = a + 1; b < vistos.size(); ++b) {
        const Control& p = *vistos[a];
        const Control& q = *vistos[b];
        if (p.Container() != q.Container()) continue;
        const bool cruzan = p.Left() < q.Left() + q.Width() && q.Left() < p.Left() + p.Width() &&
                            p.Top() < q.Top() + q.Height() && q.Top() < p.Top() + p.Height();
        EXPECT_FALSE(cruzan) << p.NombreCompleto() << " / " << q.NombreCompleto();
      }
  }
  // The edge and corner copy their column, side and depth into the section.
  f("TxPil", 4).UsuarioEscribe("35");
  f("TxDimZap", 10).UsuarioEscribe("60");
  f("OpPosPil", 1).UsuarioPulsa();
  EXPECT_EQ(f("TxCota", 0).Text(), "30");
  EXPECT_EQ(f("TxCota", 5).Text(), "110");
  EXPECT_EQ(f("TxCota", 13).Text(), "50");
  f("OpPosPil", 2).UsuarioPulsa();
  EXPECT_EQ(f("TxCota", 0).Text(), "35");
  EXPECT_EQ(f("TxCota", 5).Text(), "150");
  EXPECT_EQ(f("TxCota", 13).Text(), "60");
}

// Typing a side: its picker's width at once; a side along X or a depth also
// its section box (a side along Y has none); the plan outline.
TEST_F(ZapataFrmTest, TypedSidesReachPickersSectionAndPlan) {
  auto w = Abre();
  Formulario& f = *w;
  f("TxDimZap", 0).UsuarioEscribe("200");
  EXPECT_EQ(Ancho(f, 0), 200);
  EXPECT_EQ(f("TxCota", 9).Text(), "200");
  const Contorno c = ContornosDiseno()[3];
  EXPECT_TRUE(Igual(Forma(f, 3), {c.left - 70, c.width + 140, c.top + 70, c.height - 140}));
  f("TxDimZap", 0).UsuarioEscribe("155");
  EXPECT_TRUE(Igual(Forma(f, 3), c));
  const std::string antes9 = f("TxCota", 9).Text(), antes5 = f("TxCota", 5).Text();
  f("TxDimZap", 1).UsuarioEscribe("260");
  EXPECT_EQ(Ancho(f, 1), 260);
  EXPECT_EQ(f("TxCota", 9).Text(), antes9);
  f("TxDimZap", 3).UsuarioEscribe("240");
  EXPECT_EQ(Ancho(f, 3), 240);
  EXPECT_EQ(f("TxCota", 5).Text(), antes5);
  f("TxDimZap", 4).UsuarioEscribe("180");
  EXPECT_EQ(Ancho(f, 4), 180);
  EXPECT_EQ(f("TxCota", 5).Text(), "180");
  f("TxDimZap", 9).UsuarioEscribe("70");
  EXPECT_EQ(f("TxCota", 13).Text(), "70");
  f("TxDimZap", 8).UsuarioEscribe("45");
  EXPECT_EQ(f("TxCota", 10).Text(), "45");
  f("TxPil", 0).UsuarioEscribe("25");
  EXPECT_EQ(f("TxCota", 8).Text(), "25");
  f("TxDist", 0).UsuarioEscribe("550");
  EXPECT_EQ(f("TxCota", 2).Text(), "550");
  // A side with no number leaves the outline as it was.
  const Contorno antes = Forma(f, 0);
  f("TxDimZap", 5).UsuarioEscribe("abc");
  EXPECT_TRUE(Igual(Forma(f, 0), antes));
}

// One message for every failed size together; each position tests its
// own boxes and the beams it shows.
TEST_F(ZapataFrmTest, SizesBelowTheirMinimaGiveOneMessage) {
  struct Caso {
    int posicion;
    std::vector<std::pair<std::pair<const char*, int>, const char*>> valores;
    bool rechazo;
  };
  const Caso casos[] = {
      {0, {{{"TxDimZap", 0}, "39.9"}}, true},
      {0, {{{"TxDimZap", 0}, "40"}}, false},
      {0, {{{"TxPil", 1}, "19"}}, true},
      {0, {{{"TxPil", 1}, "20"}}, false},
      {0, {{{"TxDimZap", 8}, "29"}, {{"TxPil", 0}, "10"}, {{"TxDimZap", 1}, "5"}}, true},
      {0, {{{"TxCota", 4}, "25"}}, false},
      {1, {{{"TxCota", 4}, "25"}}, true},
      {1, {{{"TxCota", 11}, "29"}}, false},
      {2, {{{"TxCota", 11}, "29"}}, true},
      {2, {{{"TxCota", 12}, "29"}}, true},
      {2, {{{"TxCota", 3}, "29"}}, true},
      {1, {{{"TxDimZap", 0}, "10"}}, false},  // another position's box
      {2, {{{"TxDimZap", 10}, "29.9"}}, true},
  };
  for (const Caso& c : casos) {
    auto w = Abre();
    Formulario& f = *w;
    f("OpPosPil", c.posicion).UsuarioPulsa();
    std::string traza = std::to_string(c.posicion);
    for (const auto& [caja, v] : c.valores) {
      f(caja.first, caja.second).UsuarioEscribe(v);
      traza += std::string(" ") + caja.first + std::to_string(caja.second) + "=" + v;
    }
    SCOPED_TRACE(traza);
    obra.rec->Limpia();
    const bool hecho = w->Calcula();
    EXPECT_EQ(hecho, !c.rechazo);
    if (c.rechazo) {
      ASSERT_EQ(obra.rec->registros().size(), 1u);
      EXPECT_EQ(obra.rec->registros()[0].texto, kTamanos);
      EXPECT_EQ(obra.rec->registros()[0].titulo, "#9");
      EXPECT_FALSE(fs::exists(Ruta("Zapata Aislada 01.lZA")));
      EXPECT_FALSE(fs::exists(Ruta("Zapata Aislada 01.~ZA")));
    } else {
      fs::remove(Ruta("Zapata Aislada 01.lZA"));
      fs::remove(Ruta("Zapata Aislada 01.~ZA"));
    }
  }
}

// The user's steps of the rigidity fault: EHE-98, permanent loads only
// (gamma 1.5), HA-25, B-400-S, normal control; centred 300 x 100 x 40,
// column 30 x 30, N 40 t, "X:" 20Ø12, "Y:" 7Ø20. The X overhang 1.35 m >
// 2h = 0.80: flexible both ways, V2,x = 20 t/m2 x 1.0 x (1.35 - 0.35) =
// 20.0 t above Vu2,x = 0.12 x 1.756 x (0.1885 x 25)^(1/3) x 100 x 1.0 x
// 0.35 = 12.36 t: Msg 501 (it showed "Rígida" and only Msg 532).
TEST_F(ZapataFrmTest, ALongFootingIsFlexibleByItsLongerOverhang) {
  CargasObra(1, 0);
  auto w = Abre();
  Formulario& f = *w;
  f["cmbControl"].UsuarioElige(2);
  f["CmbHorm"].UsuarioElige(4);
  f["CmbAcero"].UsuarioElige(1);
  f("TxDimZap", 0).UsuarioEscribe("300");
  f("TxDimZap", 1).UsuarioEscribe("100");
  f("TxDimZap", 8).UsuarioEscribe("40");
  f("TxtQ", 0).UsuarioEscribe("40");
  f("TxtQ", 1).UsuarioEscribe("0");
  f("TxtQ", 2).UsuarioEscribe("0");
  f("UCArmZap", 0).FijaProp("NumBarras", "20");
  f("UCArmZap", 0).FijaProp("Diametro", "12");
  f("UCArmZap", 1).FijaProp("NumBarras", "7");
  f("UCArmZap", 1).FijaProp("Diametro", "20");
  obra.rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_FALSE(w->UltimoResultado()->rigida);
  EXPECT_NEAR(w->UltimoResultado()->CortanteZapX, 20.0, 1e-4);
  std::vector<std::string> avisos;
  for (const auto& r : obra.rec->registros())
    avisos.insert(avisos.end(), r.avisos.begin(), r.avisos.end());
  ASSERT_FALSE(avisos.empty());
  EXPECT_EQ(avisos.front(), "#501");
}

// A moment box shown beside the column that the position's check does not
// read (the edge's My, the corner's Mx and My) is refused naming the box,
// before the overwrite question and with nothing written; zero or empty
// passes, and so do the neighbours' axial loads beside a corner footing and
// a box the position hides.
// Beside an edge or corner column the check takes a neighbour's axial load
// only (the counterweight its centring beam hangs on): the neighbours' Mx
// and My take no typing there, and whatever a file leaves in them changes
// nothing; centred, the same panel holds the column's own moments.
TEST_F(ZapataFrmTest, NeighboursMomentsAreNoInputBesideAnEdgeOrCorner) {
  const struct {
    int posicion;
    std::vector<int> cajas;
  } casos[] = {{1, {1, 2}}, {2, {4, 5, 10, 11}}};
  for (const auto& c : casos)
    for (int i : c.cajas) {
      SCOPED_TRACE(c.posicion);
      const int k = c.posicion;
      prueba::CajaNoLeidaNoCambiaNada<FrmZap>(
          [k] {
            auto w = Abre();
            (*w)("OpPosPil", k).UsuarioPulsa();
            return w;
          },
          "TxtQ", i, *obra.rec, {"30", "-5", "abc", "1e308"});
    }
  auto w = Abre();
  Formulario& f = *w;
  f("OpPosPil", 0).UsuarioPulsa();
  for (int i : {1, 2}) EXPECT_TRUE(EsEntradaDelCalculo(f, f("TxtQ", i))) << i;
}

TEST_F(ZapataFrmTest, MomentsThePositionDoesNotReadAreRefused) {
  struct Caso {
    int posicion, caja;
    const char* valor;
    const char* nombre;  // of the refused box, or none
  };
  const Caso casos[] = {
      {1, 5, "30", "My"}, {1, 5, "-0.5", "My"}, {1, 5, "0", nullptr},
      {1, 5, "", nullptr},          {1, 4, "3", nullptr},           {2, 7, "30", "Mx"},
      {2, 8, "30", "My"}, {2, 8, "0", nullptr},           {2, 4, "30", nullptr},
      {2, 11, "30", nullptr},       {0, 5, "30", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.posicion) + " TxtQ(" + std::to_string(c.caja) + ") = " + c.valor);
    auto w = Abre();
    Formulario& f = *w;
    f("OpPosPil", c.posicion).UsuarioPulsa();
    ASSERT_TRUE(w->Calcula());
    const std::string listado = LeeArchivo(Ruta("Zapata Aislada 01.lZA"));
    const std::string datos = LeeArchivo(Ruta("Zapata Aislada 01.~ZA"));
    f("TxtQ", c.caja).UsuarioEscribe(c.valor);
    obra.rec->Limpia();
    const bool hecho = w->Calcula();
    EXPECT_EQ(hecho, c.nombre == nullptr);
    if (c.nombre) {
      ASSERT_EQ(obra.rec->registros().size(), 1u);
      EXPECT_EQ(obra.rec->registros()[0].texto, std::string("#1586") + c.nombre + "\r#8");
      EXPECT_EQ(LeeArchivo(Ruta("Zapata Aislada 01.lZA")), listado);
      EXPECT_EQ(LeeArchivo(Ruta("Zapata Aislada 01.~ZA")), datos);
    }
    fs::remove(Ruta("Zapata Aislada 01.lZA"));
    fs::remove(Ruta("Zapata Aislada 01.~ZA"));
  }
}

// A box the position leaves out is no input: another position's footing,
// column and bars, the beams and distances of a position without them,
// another column's loads, the section's repeated boxes. Whatever a file or
// an earlier position left there ("-5", "abc", "1e308"), each position
// (the edge one with either beam) calculates to the results and listing
// it gives with that box empty, never a refusal.
TEST_F(ZapataFrmTest, EveryBoxThePositionLeavesOutIsNeverRefusedNorRead) {
  const struct {
    int posicion;
    bool riostra;
  } casos[] = {{0, false}, {1, false}, {1, true}, {2, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "position " << c.posicion << (c.riostra ? " tie" : ""));
    prueba::CajasNoLeidasNoCambianNada<FrmZap>([] { return Abre(); },
                                               [c](FrmZap& f) {
                                                 f("OpPosPil", c.posicion).UsuarioPulsa();
                                                 if (c.riostra) f["chkRiostra"].UsuarioPulsa();
                                               },
                                               *obra.rec);
  }
}

// The sizes' ranges follow the position: a box the position hides is never
// refused, the position's own admit nothing below the check's minimum nor
// beyond an isolated footing.
TEST_F(ZapataFrmTest, SizeRangesFollowThePosition) {
  struct Caso {
    int posicion;
    const char* caja;
    int i;
    const char* valor;
    bool calcula;
  };
  const Caso casos[] = {
      {0, "TxDimZap", 2, "0", true},     // the edge footing's side, hidden
      {0, "TxDist", 0, "0", true},       // no beam at the centre
      {0, "TxCota", 11, "0", true},      // nor along Y
      {1, "TxDist", 1, "0", true},       // the Y beam only at a corner
      {0, "TxDimZap", 0, "2000", true},  // 20 m
      {0, "TxDimZap", 0, "2001", false},
      {0, "TxDimZap", 8, "501", false},
      {0, "TxPil", 0, "501", false},
      {1, "TxDist", 0, "0", false},
      {1, "TxDist", 0, "5001", false},
      {2, "TxCota", 12, "301", false},
      {0, "TxtQ", 12, "0", false},  // the allowable stress, typed
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.posicion) + " " + c.caja + std::to_string(c.i) + " = " +
                 c.valor);
    auto w = Abre();
    Formulario& f = *w;
    f("OpPosPil", c.posicion).UsuarioPulsa();
    if (std::string_view(c.caja) == "TxtQ") f["Check1"].UsuarioPulsa();
    f(c.caja, c.i).UsuarioEscribe(c.valor);
    obra.rec->Limpia();
    EXPECT_EQ(w->Calcula(), c.calcula);
    if (!c.calcula) {
      ASSERT_EQ(obra.rec->registros().size(), 1u);
      EXPECT_EQ(obra.rec->registros()[0].texto.rfind("#1940", 0), 0u)
          << obra.rec->registros()[0].texto;
    }
    fs::remove(Ruta("Zapata Aislada 01.lZA"));
    fs::remove(Ruta("Zapata Aislada 01.~ZA"));
  }
}

// An SI work: loads open at ten times their technical defaults, the stress
// at one tenth of its kg/cm2; the check still gets t, m·t and t/m2.
TEST_F(ZapataFrmTest, SiWorkOpensInItsUnitsAndHandsTechnicalOnes) {
  Datos = DatosPorDefecto(0);
  EHE = 1998;
  CargasObra(0.5, 0.2);
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(LeeNumero(std::string_view(f("TxtQ", 0).Text())), 400);
  EXPECT_EQ(LeeNumero(std::string_view(f("TxtQ", 6).Text())), 250);
  EXPECT_DOUBLE_EQ(LeeNumero(std::string_view(f("TxtQ", 12).Text())), TensAdmTerr / 100.0);
  EXPECT_FALSE(f("lbST", 0).Visible());
  EXPECT_TRUE(f("lbSI", 1).Visible());
  f("TxtQ", 1).UsuarioEscribe("30");  // 30 m·kN
  f["Check1"].UsuarioPulsa();
  f("TxtQ", 12).UsuarioEscribe("0.2");  // 0.2 N/mm2 = 2 kg/cm2
  ASSERT_TRUE(w->Calcula());
  const EntradaZapata& e = w->UltimaEntrada()->zapata;
  EXPECT_NEAR(e.N, 40, 1e-9);
  EXPECT_NEAR(e.Mx, 3, 1e-9);
  EXPECT_NEAR(e.SigAdm, 20, 1e-6);
  EXPECT_EQ(e.unidades, 0);
}

// An SI work at the kern's edge on the second face: 150 x 150 x 50,
// column 30 x 30, HA-25, B-400-S, 8Ø12 each way, EHE-08 all variable (the
// weighted factor 1.5), N 400 kN = 40 t, My -100 m·kN = -10 m·t (e = 0.25
// = B/6), 0.25 N/mm2 = 25 t/m2. By hand: W = 40 + 2.3 1.5² 0.5 = 42.5875
// t, ey = 0.23481, b' = 1.03038, sigma = 27.5546 t/m2, 25/27.5546 = 0.907;
// the block 80 t/m to 0 over 1.5 m, its moment about 0.675 from the loaded
// edge 80 0.675²/2 - 53.333 0.675³/6 = 15.49125 m·t, Td = 15.49125/(0.85
// 0.45) = 40.50 t; 8Ø12 9.0478e-4 34782.6 = 31.4706 t, 31.4706/40.50 =
// 0.777.
TEST_F(ZapataFrmTest, SiWorkAtTheKernEdgeOnTheSecondFaceByHand) {
  Datos = DatosPorDefecto(0);
  EHE = 2008;
  CargasObra(0, 1);
  auto w = Abre();
  Formulario& f = *w;
  f["CmbHorm"].UsuarioElige(4);  // HA-25
  f["CmbAcero"].UsuarioElige(1);  // B-400-S
  f["Check1"].UsuarioPulsa();
  f("TxtQ", 12).UsuarioEscribe("0.25");
  f("TxDimZap", 0).UsuarioEscribe("150");
  f("TxDimZap", 1).UsuarioEscribe("150");
  f("TxDimZap", 8).UsuarioEscribe("50");
  f("TxtQ", 0).UsuarioEscribe("400");
  f("TxtQ", 1).UsuarioEscribe("0");
  f("TxtQ", 2).UsuarioEscribe("-100");
  for (int j = 0; j < 2; ++j) {
    f("UCArmZap", j).FijaProp("NumBarras", "8");
    f("UCArmZap", j).FijaProp("Diametro", "12");
  }
  obra.rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  const EntradaZapata& e = w->UltimaEntrada()->zapata;
  EXPECT_NEAR(e.N, 40, 1e-6);
  EXPECT_NEAR(e.My, -10, 1e-6);
  EXPECT_NEAR(e.SigAdm, 25, 1e-4);
  EXPECT_NEAR(e.coef_may, 1.5, 1e-6);
  EXPECT_NEAR(LeeNumero(std::string_view(f("TxtRes1", 0).Text())), 0.91, 1e-9);
  EXPECT_NEAR(LeeNumero(std::string_view(f("TxtRes1", 1).Text())), 0.78, 1e-9);
  fs::remove(Ruta("Zapata Aislada 01.lZA"));
  fs::remove(Ruta("Zapata Aislada 01.~ZA"));
}

// The work's 25 t/m2 shows as "2,50" kg/cm2 in a disabled box; unticked,
// the box is enabled and a typed 2 gives 20 t/m2.
TEST_F(ZapataFrmTest, IdemGeneralStressAndTheBoxOfItsOwn) {
  obra.rec->Limpia();
  prueba::Restaura<std::string> coma(SepDecimal, ",");
  TensAdmTerr = 25;
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f("TxtQ", 12).Text(), "2,50");
  EXPECT_FALSE(f("TxtQ", 12).Enabled());
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(w->UltimaEntrada()->zapata.SigAdm, 25);
  f["Check1"].UsuarioPulsa();
  EXPECT_TRUE(f("TxtQ", 12).Enabled());
  f("TxtQ", 12).UsuarioEscribe("2");
  ASSERT_TRUE(w->Calcula());
  EXPECT_NEAR(w->UltimaEntrada()->zapata.SigAdm, 20, 1e-9);
  f["Check1"].UsuarioPulsa();
  EXPECT_FALSE(f("TxtQ", 12).Enabled());
}

// EHE-08 intense whatever the work's control; EHE-98 reduced: fcd 1000
// (but fck/1.5 for HA-10) and fyd 0.75 fyk/1.15; the cover item in m.
TEST_F(ZapataFrmTest, MaterialsFactorsAndCover) {
  CargasObra(1, 0);  // all permanent: the weighted factor is gammaG
  {
    EHE = 2008;
    prueba::Restaura<std::int16_t> control(ControlGral, 0);
    auto w = Abre();
    Formulario& f = *w;
    EXPECT_FALSE(f["cmbControl"].Visible());
    EXPECT_FALSE(f["lblControl"].Visible());
    EXPECT_EQ(f["cmbControl"].ListIndex(), 3);
    ASSERT_TRUE(w->Calcula());
    const EntradaZapata& e = w->UltimaEntrada()->zapata;
    EXPECT_EQ(e.control, 2);
    EXPECT_NEAR(e.coef_may, 1.35, 1e-6);
    EXPECT_EQ(e.ehe, 2008);
    EXPECT_DOUBLE_EQ(e.recub, 0.05);
  }
  EHE = 1998;
  struct Caso {
    int horm, acero, recub;
    double Fck, Fcd, Fyd, recub_m;
  };
  // Reduced control (item 1). HA-25 B-400-S: fcd min(2500/1.5, 1000) =
  // 1000, fyd 0.75 x 40000 / 1.15 = 26086.96; HA-10: 1000/1.5 = 666.7;
  // B-500-S: 0.75 x 50000 / 1.15 = 32608.70.
  const Caso casos[] = {{4, 1, 7, 2500, 1000, 26086.96, 0.05},
                        {1, 1, 0, 1000, 666.667, 26086.96, 0.015},
                        {9, 2, 11, 5000, 1000, 32608.70, 0.07}};
  for (const Caso& c : casos) {
    auto w = Abre();
    Formulario& f = *w;
    EXPECT_TRUE(f["cmbControl"].Visible());
    f["cmbControl"].UsuarioElige(1);
    f["CmbHorm"].UsuarioElige(c.horm);
    f["CmbAcero"].UsuarioElige(c.acero);
    f["CmbRecub"].UsuarioElige(c.recub);
    ASSERT_TRUE(w->Calcula());
    const EntradaZapata& e = w->UltimaEntrada()->zapata;
    EXPECT_EQ(e.Fck, c.Fck);
    EXPECT_NEAR(e.Fcd, c.Fcd, 0.01);
    EXPECT_NEAR(e.Fyd, c.Fyd, 0.01);
    EXPECT_NEAR(e.coef_may, 1.6, 1e-6);
    EXPECT_DOUBLE_EQ(e.recub, c.recub_m);
    EXPECT_EQ(e.control, 0);
    fs::remove(Ruta("Zapata Aislada 01.lZA"));
  }
}

// A work whose floors carry nothing: the weighted factor would be 0/0;
// refused with the one message for loads that sum to zero, nothing written.
TEST_F(ZapataFrmTest, BuildingLoadsSummingToZeroAreRefused) {
  CargasObra(0, 0);
  auto w = Abre();
  obra.rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  ASSERT_EQ(obra.rec->registros().size(), 1u);
  EXPECT_EQ(obra.rec->registros()[0].texto, "#1855");
  EXPECT_FALSE(fs::exists(Ruta("Zapata Aislada 01.lZA")));
  EXPECT_FALSE(fs::exists(Ruta("Zapata Aislada 01.~ZA")));
}

// The check's hand footings (a)..(d) typed into the window give the same
// input and the same coefficients. (a), (b), (d) have the weighted factor
// 1.5 of the hand cases: (a), (d) EHE-98 normal control on permanent loads
// only (gammaG 1.5), (b) EHE-08 intense on variable loads only (gammaQ
// 1.5). (c) needs the permanent share 0.7: 0.7 / 0.3 t/m2 under intense
// control give 1.35 x 0.7 + 1.5 x 0.3 = 1.395.
TEST_F(ZapataFrmTest, TheChecksHandFootingsThroughTheWindow) {
  struct Caso {
    const char* nombre;
    EntradaZapata e;
    int ehe;
    double perm, var;
    double coef;
  };
  const Caso casos[] = {
      {"a", prueba_zapata::CasoA(), 1998, 1, 0, 1.5},
      {"b", prueba_zapata::CasoB(), 2008, 0, 1, 1.5},
      {"c", prueba_zapata::CasoC(), 1998, 0.7, 0.3, 1.395},
      {"d", prueba_zapata::CasoD(), 1998, 1, 0, 1.5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EHE = static_cast<std::int16_t>(c.ehe);
    CargasObra(c.perm, c.var);
    auto w = Abre();
    Formulario& f = *w;
    const int k = static_cast<int>(c.e.posicion);
    f("OpPosPil", k).UsuarioPulsa();
    if (c.ehe == 1998) f["cmbControl"].UsuarioElige(c.perm == 1 ? 2 : 3);
    f["CmbHorm"].UsuarioElige(4);  // HA-25
    f["CmbAcero"].UsuarioElige(c.e.Fyk == 50000 ? 2 : 1);
    if (c.e.SigAdm != TensAdmTerr) {
      f["Check1"].UsuarioPulsa();
      f("TxtQ", 12).UsuarioEscribe(FormatoLibre(static_cast<float>(c.e.SigAdm / 10)));
    }
    const int x = k == 0 ? 0 : k == 1 ? 2 : 4, h = 8 + k, q = k == 0 ? 0 : k == 1 ? 3 : 6;
    f("TxDimZap", x).UsuarioEscribe(FormatoLibre(static_cast<float>(c.e.a * 100)));
    f("TxDimZap", x + 1).UsuarioEscribe(FormatoLibre(static_cast<float>(c.e.b * 100)));
    f("TxDimZap", h).UsuarioEscribe(FormatoLibre(static_cast<float>(c.e.h * 100)));
    f("TxtQ", q).UsuarioEscribe(FormatoLibre(static_cast<float>(c.e.N)));
    f("TxtQ", q + 1).UsuarioEscribe(FormatoLibre(static_cast<float>(c.e.Mx)));
    for (int j = 0; j < 2; ++j) {
      const Barras& b = j == 0 ? c.e.armX : c.e.armY;
      f("UCArmZap", x + j).FijaProp("NumBarras", std::to_string(static_cast<int>(b.n)));
      f("UCArmZap", x + j).FijaProp("Diametro", std::to_string(static_cast<int>(b.diam)));
    }
    obra.rec->Limpia();
    ASSERT_TRUE(w->Calcula());
    const EntradaZapata& e = w->UltimaEntrada()->zapata;
    EXPECT_EQ(e.posicion, c.e.posicion);
    for (auto [de, a] : {std::pair{e.a, c.e.a}, {e.b, c.e.b}, {e.h, c.e.h}, {e.a0, c.e.a0},
                         {e.b0, c.e.b0}, {e.N, c.e.N}, {e.Mx, c.e.Mx}, {e.My, c.e.My},
                         {e.N0, c.e.N0}, {e.N0y, c.e.N0y}, {e.Fck, c.e.Fck}, {e.Fyk, c.e.Fyk}, {e.SigAdm, c.e.SigAdm},
                         {e.recub, c.e.recub}, {e.armX.n, c.e.armX.n}, {e.armY.diam, c.e.armY.diam},
                         {e.vigaX.L, c.e.vigaX.L}, {e.vigaY.L, c.e.vigaY.L},
                         {e.vigaX.b, c.e.vigaX.b}, {e.vigaY.h, c.e.vigaY.h},
                         {e.vigaX.traccion.n, c.e.vigaX.traccion.n},
                         {e.vigaY.compresion.diam, c.e.vigaY.compresion.diam},
                         {e.vigaX.cercos.sep, c.e.vigaX.cercos.sep}})
      EXPECT_NEAR(de, a, 1e-6);
    EXPECT_NEAR(e.Fcd, c.e.Fcd, 0.01);
    EXPECT_NEAR(e.Fyd, c.e.Fyd, 0.01);
    EXPECT_NEAR(e.coef_may, c.coef, 1e-6);
    EXPECT_EQ(e.ehe, c.e.ehe);
    EntradaZapata esperado = c.e;
    esperado.coef_may = e.coef_may;
    esperado.cuota_permanente = e.cuota_permanente;
    EXPECT_NEAR(e.cuota_permanente, c.perm, 1e-6);
    const auto textos = TextosResultadoZapata(CalcZapata(esperado));
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(f("TxtRes1", i).Text(), textos[i]) << i;
    if (c.coef == 1.5 && c.perm != 0.7) {
      // The hand case itself, as the check's tests take it.
      const auto mano = TextosResultadoZapata(CalcZapata(c.e));
      for (int i = 0; i <= 5; ++i) EXPECT_EQ(f("TxtRes1", i).Text(), mano[i]) << i;
    }
    fs::remove(Ruta("Zapata Aislada 01.lZA"));
    fs::remove(Ruta("Zapata Aislada 01.~ZA"));
  }
}

// An edge beam whose shear passes its web-crushing strength: the check
// goes on, and Msg 538 is shown once, with no icon, before the listing is
// written. Beam 30 x 30, HA-25: Vu1 = 0.3 x 1666.7 x 0.3 x 0.3 = 45 t;
// L 1.2 m, footing 110, column 30: e = 1.2 - 0.55 + 0.15 = 0.8, and the
// beam's shear Nd (L - e) / e = 0.5 Nd, with N 150 t far above 45 t.
TEST_F(ZapataFrmTest, BeamCrushingIsToldOnceAndTheCheckGoesOn) {
  auto w = Abre();
  Formulario& f = *w;
  f("OpPosPil", 1).UsuarioPulsa();
  f["CmbHorm"].UsuarioElige(4);
  f("TxCota", 3).UsuarioEscribe("30");
  f("TxCota", 4).UsuarioEscribe("30");
  f("TxDist", 0).UsuarioEscribe("120");
  f("TxtQ", 3).UsuarioEscribe("150");
  obra.rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  ASSERT_TRUE(w->UltimoResultado()->aplastamiento_viga);
  EXPECT_NEAR(w->UltimoResultado()->CortanteViga, 0.5 * 150 * w->UltimaEntrada()->zapata.coef_may,
              1e-6);
  ASSERT_GE(obra.rec->registros().size(), 1u);
  EXPECT_EQ(obra.rec->registros()[0].texto, "#538");
  EXPECT_EQ(obra.rec->registros()[0].icono, Icono::Ninguno);
  EXPECT_EQ(obra.CuentaCajas("#538"), 1);
  EXPECT_TRUE(fs::exists(Ruta("Zapata Aislada 01.lZA")));
}

// The corner's neighbours are read: TxtQ(9) is the one the beam along X
// ties to, TxtQ(3) the one along Y. The defaults (N 25, 150 x 150, Lx 6,
// Ly 5) pull 3.21 and 3.85 t (the hand case of the corner's check); a
// neighbour of 2 t along X holds 2 x share < 3.21 and warns for x-x' only;
// a negative one is refused.
TEST_F(ZapataFrmTest, CornerNeighboursHoldItsBeamsDown) {
  auto w = Abre();
  Formulario& f = *w;
  f("OpPosPil", 2).UsuarioPulsa();
  f("TxtQ", 9).UsuarioEscribe("2");
  obra.rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  EXPECT_DOUBLE_EQ(w->UltimaEntrada()->zapata.N0, 2);
  EXPECT_DOUBLE_EQ(w->UltimaEntrada()->zapata.N0y, 40);
  const auto avisos = TextosAvisosZapata(*w->UltimoResultado());
  EXPECT_EQ(std::count(avisos.begin(), avisos.end(), Msg(1224) + " (x-x')"), 1);
  EXPECT_EQ(std::count(avisos.begin(), avisos.end(), Msg(1224) + " (y-y')"), 0);
  f("TxtQ", 3).UsuarioEscribe("-1");
  EXPECT_FALSE(w->Calcula());
}

// A change of position empties the coefficients the previous one gave.
TEST_F(ZapataFrmTest, AnotherPositionEmptiesThePreviousResults) {
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_TRUE(w->Calcula());
  ASSERT_FALSE(f("TxtRes1", 0).Text().empty());
  f("OpPosPil", 1).UsuarioPulsa();
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(f("TxtRes1", i).Text(), "") << i;
}

// A corner footing with values unlike the defaults, saved, picked in a new
// window: every value as stored, the corner laid out (three load panels,
// both beams, six results), and Calculate again gives the same.
TEST_F(ZapataFrmTest, ASavedCornerFootingComesBackAsStored) {
  std::array<std::string, 6> res;
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].UsuarioEscribe("Esquina B");
    f("OpPosPil", 2).UsuarioPulsa();
    f("TxDimZap", 4).UsuarioEscribe("175");
    f("TxDimZap", 5).UsuarioEscribe("160");
    f("TxDimZap", 10).UsuarioEscribe("55");
    f("TxPil", 4).UsuarioEscribe("35");
    f("TxtQ", 6).UsuarioEscribe("32");
    f("TxtQ", 9).UsuarioEscribe("45");
    f("TxDist", 0).UsuarioEscribe("520");
    f("TxDist", 1).UsuarioEscribe("470");
    f("TxCota", 12).UsuarioEscribe("45");
    f("UCArmZap", 4).FijaProp("NumBarras", "9");
    f("UCViga", 2).FijaProp("NumBarras", "4");
    f("UCCercosViga", 1).FijaProp("Separacion", "15");
    f["CmbRecub"].UsuarioElige(5);
    f["Check1"].UsuarioPulsa();
    f("TxtQ", 12).UsuarioEscribe("2.2");
    ASSERT_TRUE(w->Calcula());
    for (int i = 0; i <= 5; ++i) {
      res[i] = f("TxtRes1", i).Text();
      EXPECT_NE(res[i], "") << i;
    }
  }
  const std::string datos = LeeArchivo(Ruta("Esquina B.~ZA"));
  EXPECT_EQ(datos.find("List1"), std::string::npos);
  EXPECT_NE(datos.find("OpPosPil(2) [OptionButton]\t.Value\tTrue"), std::string::npos);
  // The load array as the strip footing and the Windows program write it.
  EXPECT_NE(datos.find("TxTq(6) [TextBox]"), std::string::npos);
  EXPECT_EQ(datos.find("TxtQ("), std::string::npos);
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_EQ(f["List1"].ListCount(), 1);
  const std::string ancho4 = f("UCArmZap", 4).Prop("AnchoZap");
  obra.rec->Limpia();
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(obra.rec->registros().size(), 0u);
  EXPECT_EQ(f("OpPosPil", 2).Value(), 1);
  for (int i : {1, 2, 3}) EXPECT_TRUE(f("PtCargas", i).Visible()) << i;
  EXPECT_FALSE(f("PtCargas", 0).Visible());
  for (int i = 0; i <= 3; ++i) EXPECT_TRUE(f("UCViga", i).Visible()) << i;
  for (int i = 0; i <= 5; ++i) {
    EXPECT_TRUE(f("TxtRes1", i).Visible()) << i;
    EXPECT_EQ(f("TxtRes1", i).Text(), res[i]) << i;
  }
  EXPECT_EQ(f("TxDimZap", 4).Text(), "175");
  EXPECT_EQ(f("TxCota", 5).Text(), "175");
  EXPECT_EQ(f("TxCota", 0).Text(), "35");
  EXPECT_EQ(f("TxCota", 13).Text(), "55");
  EXPECT_EQ(f("TxCota", 12).Text(), "45");
  EXPECT_EQ(f("TxtQ", 9).Text(), "45");
  EXPECT_EQ(f("TxDist", 1).Text(), "470");
  EXPECT_EQ(f("UCArmZap", 4).Prop("NumBarras"), "9");
  EXPECT_EQ(LeeNumero(std::string_view(f("UCArmZap", 4).Prop("AnchoZap"))), 175);
  EXPECT_NE(f("UCArmZap", 4).Prop("AnchoZap"), ancho4);
  EXPECT_EQ(f("UCViga", 2).Prop("NumBarras"), "4");
  EXPECT_EQ(f("UCCercosViga", 1).Prop("Separacion"), "15");
  EXPECT_EQ(f["Check1"].Value(), 0);
  EXPECT_TRUE(f("TxtQ", 12).Enabled());
  EXPECT_EQ(f("TxtQ", 12).Text(), "2.2");
  EXPECT_EQ(f["CmbRecub"].ListIndex(), 5);
  EXPECT_FALSE(f["RichTextBox1"].Text().empty());
  // The corner outline of 175 x 160 (1.09): 140 wider, 140 shorter.
  const Contorno d = ContornosDiseno()[0];
  EXPECT_TRUE(Igual(Forma(f, 0), {d.left, d.width + 140, d.top, d.height - 140}));
  ASSERT_TRUE(w->Calcula());
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(f("TxtRes1", i).Text(), res[i]) << i;
}

// Each position saved and run again headless: the same listing, byte for
// byte.
TEST_F(ZapataFrmTest, HeadlessRunWritesTheSameListing) {
  std::string texto;
  ASSERT_EQ(ArchivoObra("DATOS.~CE", "G", texto), ResultadoArchivo::Cargado);
  CargasObra(0.5, 0.2);
  for (int k = 0; k <= 2; ++k) {
    SCOPED_TRACE(k);
    const std::string titulo = "Zapata " + std::to_string(k);
    {
      auto w = Abre();
      Formulario& f = *w;
      f["txtTitulo"].UsuarioEscribe(titulo);
      f("OpPosPil", k).UsuarioPulsa();
      // Loads unlike the defaults; the corner column's moments are not read.
      if (k == 2) f("TxtQ", 6).UsuarioEscribe("30");
      else f("TxtQ", 3 * k + 1).UsuarioEscribe("1.5");
      ASSERT_TRUE(w->Calcula());
    }
    const std::string original = LeeArchivo(Ruta(titulo + ".lZA"));
    ASSERT_FALSE(original.empty());
    fs::remove(Ruta(titulo + ".lZA"));
    const EjecucionElemento r = EjecutaElemento(ElementosCimentacion(), obra.dir.ruta(), titulo);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(LeeArchivo(r.listado), original);
  }
}

// A foreign file: a position index 7 (no option true), text in a picker
// and a concrete index beyond its list. One warning of the loader, the
// window laid out centred, Calculate refused.
TEST_F(ZapataFrmTest, AForeignFileLoadsWithOneWarningAndIsLaidOutCentred) {
  {
    auto w = Abre();
    (*w)("OpPosPil", 1).UsuarioPulsa();
    ASSERT_TRUE(w->Calcula());
  }
  const std::string ruta = Ruta("Zapata Aislada 01.~ZA");
  std::string t = LeeArchivo(ruta);
  for (const auto& [de, a] : std::vector<std::pair<std::string, std::string>>{
           {"OpPosPil(1) [OptionButton]\t.Value\tTrue", "OpPosPil(7) [OptionButton]\t.Value\tTrue"},
           {"CmbHorm [ComboBox]\t.ListIndex\t0", "CmbHorm [ComboBox]\t.ListIndex\t40"}}) {
    const auto p = t.find(de);
    ASSERT_NE(p, std::string::npos) << de;
    t.replace(p, de.size(), a);
  }
  const std::string num = "NumBarras";
  const auto p = t.find("UCArmZap(0)");
  ASSERT_NE(p, std::string::npos);
  const auto q = t.find(num, p);
  ASSERT_NE(q, std::string::npos);
  const auto fin = t.find("\r\n", q);
  t.replace(q, fin - q, num + "\tabc");
  EscribeArchivoAtomico(ruta, t);
  auto w = Abre();
  Formulario& f = *w;
  f("OpPosPil", 2).UsuarioPulsa();
  obra.rec->Limpia();
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(obra.rec->registros().size(), 1u);  // the loader's
  EXPECT_EQ(PosicionElegida(f), 0);
  EXPECT_EQ(f("OpPosPil", 0).Value(), 1);
  EXPECT_TRUE(f("PtSeccZap", 0).Visible());
  EXPECT_FALSE(f["PtVigCent"].Visible());
  EXPECT_TRUE(f("UCArmZap", 0).Visible());
  EXPECT_TRUE(LeeNumeroSiCabe(f("UCArmZap", 0).Prop("NumBarras")).has_value());
  // The concrete beyond its list is left with no choice: refused, nothing
  // written over the stored element.
  EXPECT_EQ(f["CmbHorm"].ListIndex(), -1);
  const std::string antes = LeeArchivo(ruta);
  obra.rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  EXPECT_EQ(obra.rec->registros().size(), 1u);
  EXPECT_EQ(LeeArchivo(ruta), antes);
}

// Any text in any box, in each position: finite results or a refusal,
// never a run-time error.
TEST_F(ZapataFrmTest, EveryNumberBoxGivesFiniteResultsOrARefusal) {
  auto w = Abre();
  Formulario& f = *w;
  std::vector<Control*> cajas;
  for (const auto& c : f.Controles())
    if (c->RangoAdmitido()) cajas.push_back(c.get());
  ASSERT_EQ(cajas.size(), 13u + 12u + 8u + 2u + 4u);
  for (int k = 0; k <= 2; ++k)
    for (Control* c : cajas)
      for (const char* v : {"-1e300", "1e300", "1e400", "nan", "-0.001", "0", "abc", "1e-30",
                            "99999", "0.5"}) {
        SCOPED_TRACE(std::to_string(k) + " " + c->NombreCompleto() + " = " + v);
        f("OpPosPil", k).UsuarioPulsa();
        const std::string antes = c->Text();
        c->FijaText(v);
        obra.rec->Limpia();
        if (w->Calcula()) {
          for (int i = 0; i <= 5; ++i) {
            const std::string r = f("TxtRes1", i).Text();
            if (r.empty() || r == ">100") continue;
            EXPECT_TRUE(std::isfinite(LeeNumero(std::string_view(r)))) << r;
            EXPECT_EQ(r.find("nan"), std::string::npos) << r;
            EXPECT_EQ(r.find("inf"), std::string::npos) << r;
          }
        } else {
          EXPECT_EQ(obra.rec->Cuenta(Tipo::MsgBox), 1);
        }
        c->FijaText(antes);
      }
}

}  // namespace
}  // namespace zv::zapata
