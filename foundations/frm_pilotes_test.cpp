// The pile-cap window on the model: its opening, the layout by pile count,
// the tie-beam rule and size refusals, the proposed pile load, the hand
// cap through the window, a saved cap coming back as stored, the headless
// run and a stored list index with no valid choice.
#include "foundations/frm_pilotes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "controls/pickers.h"
#include "core/archivo_obra.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/ficheros.h"
#include "core/interaccion_recorder.h"
#include "foundations/calc_pilotes.h"
#include "foundations/elementos_cimentacion.h"
#include "foundations/frm_pilotes_prueba.h"
#include "foundations/listado_pilotes.h"
#include "foundations/pilotes_prueba.h"
#include "listing/linea_rtf.h"
#include "tests/support/barrido_cajas.h"
#include "tests/support/caja_no_leida.h"
#include "tests/support/obra_prueba.h"

namespace zv::pilotes {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

class PilotesFrmTest : public prueba_pilotes::VentanaPilotesPrueba {
 protected:
  // The refusal box Calculate showed, or "" when it calculated.
  std::string Rechazo(FrmPilotes& w) {
    obra.rec->Limpia();
    if (w.Calcula()) return "";
    if (obra.rec->registros().empty()) return "?";
    return obra.rec->registros()[0].texto;
  }
  const std::string kTamanos = "#1273\r\n#8";
};

// Right after opening: one pile, D 30, CPI-6, soil item 0: T/n = 50 t,
// Qs = pi 30^2 / 40000 x 500 = 35.3 t, so Q shows 35; tie beams 1 and 3
// ticked, every tie beam offered.
TEST_F(PilotesFrmTest, OpensWithOnePileTieBeamsAndTheProposedLoad) {
  auto w = Abre();
  Formulario& f = *w;
  EXPECT_EQ(f.Caption(), "Pilotes");
  EXPECT_EQ(f["txtTitulo"].Text(), "Pilote 01");
  EXPECT_EQ(f["CmbNumPil"].ListIndex(), 0);
  EXPECT_EQ(f["CmbRecub"].ListIndex(), 7);
  EXPECT_EQ(f["CmbTipos"].ListIndex(), 4);
  EXPECT_EQ(f("TxtQ", 5).Text(), "35");
  EXPECT_EQ(f("ChRiostra", 0).Value(), 1);
  EXPECT_EQ(f("ChRiostra", 2).Value(), 1);
  EXPECT_EQ(f("ChRiostra", 1).Value(), 0);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(f("ChRiostra", i).Visible()) << i;
    EXPECT_EQ(f("TxtLong", i).Visible(), i == 0 || i == 2) << i;
    EXPECT_EQ(f("ImgRiostra", i).Visible(), i == 0 || i == 2) << i;
    EXPECT_EQ(f("ImgPil", i).Visible(), i == 0) << i;
  }
  EXPECT_FALSE(f["TxtSep"].Visible());
  EXPECT_FALSE(f["txtD"].Visible());
  EXPECT_TRUE(f["CmdCapacidad"].Enabled());
  EXPECT_TRUE(f("cmbPil", 1).Visible());
  EXPECT_FALSE(f("cmbPil", 5).Visible());
  f("cmbPil", 0).UsuarioElige(1);
  EXPECT_FALSE(f("cmbPil", 1).Visible());
  EXPECT_TRUE(f("cmbPil", 5).Visible());
  EXPECT_EQ(f("cmbPil", 5).Top(), f("cmbPil", 1).Top());
}

TEST_F(PilotesFrmTest, PileCountLaysOutPlanAndTieBeams) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmbNumPil"].UsuarioElige(1);
  EXPECT_TRUE(f("ImgPil", 1).Visible());
  EXPECT_TRUE(f["TxtSep"].Visible());
  EXPECT_TRUE(f["LbSep"].Visible());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f("ChRiostra", i).Visible(), i < 2) << i;
  EXPECT_FALSE(f("TxtLong", 2).Visible());  // ticked, not offered
  // The upper and lower beams against ShRiost(1).
  const Control& sh = f("ShRiost", 1);
  EXPECT_EQ(f("ImgRiostra", 0).Top() + f("ImgRiostra", 0).Height(), sh.Top());
  EXPECT_EQ(f("ImgRiostra", 1).Top(), sh.Top() + sh.Height());
  EXPECT_EQ(f("ChRiostra", 0).Top(), f("ImgRiostra", 0).Top() + 100);
  EXPECT_EQ(f("ChRiostra", 1).Top(), f("ImgRiostra", 1).Top() + 100);
  f["CmbNumPil"].UsuarioElige(3);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(f("ChRiostra", i).Visible()) << i;
    EXPECT_FALSE(f("TxtLong", i).Visible()) << i;
  }
}

// D 45, two piles, CPI-6: T/n = 100/2 = 50 t < Qs = pi 45^2/40000 x 500
// = 79.5 t: "50" ("500" in SI); "otro" and CPI-7 give 0; other combos
// leave the box alone.
TEST_F(PilotesFrmTest, TheDiameterProposesTheLoadOfOnePile) {
  for (const int unidades : {1, 2}) {
    SCOPED_TRACE(unidades);
    prueba::Restaura<std::int16_t> u{SistemaUnidades, static_cast<std::int16_t>(unidades)};
    auto w = Abre();
    Formulario& f = *w;
    EXPECT_EQ(f("TxtQ", 5).Text(), unidades == 1 ? "35" : "353");
    f["CmbNumPil"].UsuarioElige(1);
    f["CmbDiam"].UsuarioElige(2);
    EXPECT_EQ(f("TxtQ", 5).Text(), unidades == 1 ? "50" : "500");
    f["CmbTipos"].UsuarioElige(5);
    f("cmbPil", 5).UsuarioElige(3);
    f["CmbNumPil"].UsuarioElige(3);
    EXPECT_EQ(f("TxtQ", 5).Text(), unidades == 1 ? "50" : "500");
    f["CmbNumPil"].UsuarioElige(1);
    f("cmbPil", 5).UsuarioElige(0);
    f["CmbDiam"].UsuarioElige(3);
    EXPECT_EQ(f("TxtQ", 5).Text(), "0");  // CPI-7 on soil item 0
    f["CmbTipos"].UsuarioElige(4);
    f["CmbDiam"].UsuarioElige(8);
    EXPECT_TRUE(f["txtD"].Visible());
    EXPECT_EQ(f("TxtQ", 5).Text(), "0");
  }
}

TEST_F(PilotesFrmTest, TieBeamRuleAndSizeLimitsAreRefusedBeforeAnything) {
  struct Caso {
    const char* nombre;
    int pilotes;
    std::array<int, 4> ticks;
    const char* caja;
    int indice;
    const char* texto;
    bool rechazo_tamano, rechazo_riostras;
  };
  const Caso casos[] = {
      {"uno, solo sup.", 1, {1, 0, 0, 0}, nullptr, 0, "", false, true},
      {"uno, sup. e izq.", 1, {1, 0, 0, 1}, nullptr, 0, "", false, false},
      {"dos sin sup. ni inf.", 2, {0, 0, 1, 1}, nullptr, 0, "", false, true},
      {"tres sin riostras", 3, {0, 0, 0, 0}, nullptr, 0, "", false, false},
      {"riostra de 0.3", 1, {1, 0, 1, 0}, "TxtLong", 0, "0.3", true, false},
      {"sin marcar de 0.3", 1, {1, 0, 1, 0}, "TxtLong", 1, "0,3", false, false},
      {"pilar 19", 1, {1, 0, 1, 0}, "TxCota", 0, "19", true, false},
      {"pilar 20", 1, {1, 0, 1, 0}, "TxCota", 0, "20", false, false},
      {"canto 0", 1, {1, 0, 1, 0}, "TxtH", -1, "0", true, false},
      {"canto texto", 1, {1, 0, 1, 0}, "TxtH", -1, "abc", true, false},
      {"sep 10 un pilote", 1, {1, 0, 1, 0}, "TxtSep", -1, "10", false, false},
      {"sep 10 dos pilotes", 2, {1, 0, 0, 0}, "TxtSep", -1, "10", true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto w = Abre();
    Formulario& f = *w;
    f["CmbNumPil"].UsuarioElige(c.pilotes - 1);
    for (int i = 0; i < 4; ++i) f("ChRiostra", i).FijaValue(c.ticks[static_cast<size_t>(i)]);
    if (c.caja) f(c.caja, c.indice).UsuarioEscribe(c.texto);
    const std::string r = Rechazo(*w);
    // Letters are no number: refused naming the box, before the sizes.
    if (std::string(c.texto ? c.texto : "") == "abc")
      EXPECT_EQ(r, "#1567Canto encepado\r#1995");
    else if (c.rechazo_tamano) EXPECT_EQ(r, kTamanos);
    else if (c.rechazo_riostras) EXPECT_EQ(r, "#782");
    else EXPECT_EQ(r, "");
    EXPECT_EQ(fs::exists(Ruta("Pilote 01.lZI")), r.empty());
    fs::remove(Ruta("Pilote 01.lZI"));
    fs::remove(Ruta("Pilote 01.~ZI"));
  }
}

TEST_F(PilotesFrmTest, LoadsAndDiameterOfNoModelAreRefused) {
  struct Caso {
    const char* caja;
    int indice;
    const char* texto;
    const char* msg;
  };
  const Caso casos[] = {{"TxtQ", 0, "0", "#1541"},
                        {"TxtQ", 0, "-5", "#1541"},
                        // A typed diameter admits 10 to 500 cm: 0 is refused
                        // by its range, naming the box.
                        {"txtD", -1, "0", "#1940D(cm)=\r#194110#1942500\r#1995"},
                        {"TxtH", -1, "4", "#1543"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.msg);
    auto w = Abre();
    Formulario& f = *w;
    if (std::string(c.caja) == "txtD") f["CmbDiam"].UsuarioElige(8);
    f(c.caja, c.indice).UsuarioEscribe(c.texto);
    EXPECT_EQ(Rechazo(*w), c.msg);
    EXPECT_FALSE(fs::exists(Ruta("Pilote 01.lZI")));
  }
}

// The hand cap: HA-25, B-400-S, cover 50, normal control, EHE-98, Q 50,
// CPI-6; two piles D 45 at 135, column 40 x 40, h 80, N 100, Mx 10,
// My -5 (typed "-5" and "1,0E1" alike), tie beam 1 of 4 m, 3Ø16 each layer,
// cap 8Ø20. Ni = 50 + 10/1.35 + 2.898/2 (the cap's weight) = 58.86, FS_p = 50/58.86 = 0.85;
// Td = 1.6 x 57.41 x 0.575 / 0.6375 = 82.85, F_e = 8 x 3.1416 x 1^2 x
// 34783/10^4 = 87.42 t (B-400-S at 40000/1.15 = 34782.61):
// 1.06; tie beam M1 = |My| = 5, 3Ø16 = 6.0319e-4 x 34782.61 = 20.980 t, y =
// 20.980/(0.85 x 1666.67 x 0.40) = 0.03702, Mu = 20.980 (0.35 - 0.01851) =
// 6.955, c1 = 6.955/5 = 1.39.
// The tip and shaft shares only show what the soil frame worked out; the
// check reads the load of one pile, Q.
TEST_F(PilotesFrmTest, TipAndShaftSharesOnlyShowTheSoilFramesFigures) {
  for (int i : {3, 4})
    prueba::CajaNoLeidaNoCambiaNada<FrmPilotes>([] { return Abre(); }, "TxtQ", i, *obra.rec);
}

// A box the layout leaves out is no input: the spacing of one pile, the
// typed diameter of a listed one, a tie beam's length not offered (beams
// 3 and 4 beside two piles, any beside three or four) and the whole soil
// frame, whose own Calculate reads it (the cap's reads the load of one
// pile only). Whatever a file or an earlier layout left there ("-5",
// "abc", "1e308"), the cap calculates to the results and listing it gives
// with that box empty, never a refusal.
TEST_F(PilotesFrmTest, EveryBoxTheLayoutLeavesOutIsNeverRefusedNorRead) {
  const struct {
    int pilotes;
    bool otro_diametro;
  } casos[] = {{1, false}, {2, true}, {3, false}, {4, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message()
                 << c.pilotes << " piles" << (c.otro_diametro ? ", D typed" : ""));
    prueba::CajasNoLeidasNoCambianNada<FrmPilotes>(
        [] { return Abre(); },
        [c](FrmPilotes& f) {
          f["CmbNumPil"].UsuarioElige(c.pilotes - 1);
          if (c.otro_diametro) {
            f["CmbDiam"].UsuarioElige(8);
            f("TxtQ", 5).UsuarioEscribe("60");  // a typed diameter proposes no load
          }
        },
        *obra.rec);
  }
}

TEST_F(PilotesFrmTest, TheHandCapThroughTheWindow) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmbNumPil"].UsuarioElige(1);
  f["CmbDiam"].UsuarioElige(2);
  f["CmbHorm"].UsuarioElige(1);
  f["CmbAcero"].UsuarioElige(1);
  f["cmbControl"].UsuarioElige(2);
  f("TxtQ", 5).UsuarioEscribe("50");
  f("TxtQ", 0).UsuarioEscribe("100");
  f("TxtQ", 1).UsuarioEscribe("10,0");
  f("TxtQ", 2).UsuarioEscribe("-5");
  f["TxtSep"].UsuarioEscribe("135");
  f("TxCota", 0).UsuarioEscribe("40");
  f("TxCota", 1).UsuarioEscribe("40");
  f["TxtH"].UsuarioEscribe("80");
  ASSERT_EQ(Rechazo(*w), "");
  const EntradaPilotes esperado = prueba_pilotes::CasoDos();
  const EntradaPilotes& e = w->UltimaEntrada()->pilotes;
  EXPECT_EQ(e.n, 2);
  for (auto [de, a] : {std::pair{e.D, esperado.D}, {e.Q, esperado.Q}, {e.N, esperado.N},
                       {e.Mx, esperado.Mx}, {e.My, esperado.My}, {e.h, esperado.h},
                       {e.s, esperado.s}, {e.a, esperado.a}, {e.b, esperado.b},
                       {e.Lr[0], 4.0}, {e.Lr[1], 0.0}, {e.Lr[2], 0.0}, {e.Fck, esperado.Fck},
                       {e.Fyk, esperado.Fyk}, {e.recub, esperado.recub}, {e.L, esperado.L},
                       {e.encepado.n, 8.0}, {e.encepado.diam, 20.0}, {e.viga_sup.diam, 16.0}})
    EXPECT_NEAR(de, a, 1e-9);
  EXPECT_NEAR(e.Fyd, esperado.Fyd, 0.01);
  EXPECT_EQ(e.sitio.tipo, 4);
  EXPECT_EQ(f("TxtRes1", 0).Text(), "0.85");  // 50 / (57.407 + 2.898/2)
  EXPECT_EQ(f("TxtRes1", 1).Text(), "1.06");
  EXPECT_EQ(f("TxtRes1", 4).Text(), "0.87");  // 6.9546 / (1.6·5)
  const auto textos = TextosResultadoPilotes(esperado, Calc_Pilotes(esperado));
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(f("TxtRes1", i).Text(), textos[static_cast<size_t>(i)]);
  EXPECT_FALSE(f["LblCanto"].Visible());
  EXPECT_TRUE(fs::exists(Ruta("Pilote 01.lZI")));
}

// A shallow cap (h 35 < 40, D 45): LblCanto shown, then hidden by a deep
// one; a flexible cap (h < v) gets the box before the listing.
TEST_F(PilotesFrmTest, ShallowAndFlexibleCaps) {
  auto w = Abre();
  Formulario& f = *w;
  f["CmbDiam"].UsuarioElige(2);
  f["TxtH"].UsuarioEscribe("35");
  ASSERT_EQ(Rechazo(*w), "");
  EXPECT_TRUE(f["LblCanto"].Visible());
  f["TxtH"].UsuarioEscribe("80");
  ASSERT_EQ(Rechazo(*w), "");
  EXPECT_FALSE(f["LblCanto"].Visible());
  // Two piles at 300 cm, column 30: v = 1.5 - 0.15 + 0.1125 > h 0.6.
  f["CmbNumPil"].UsuarioElige(1);
  f["TxtSep"].UsuarioEscribe("300");
  f["TxtH"].UsuarioEscribe("60");
  obra.rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  // The box "cap not rigid" carries the exclamation icon and its own title.
  bool caja = false;
  for (const auto& r : obra.rec->registros())
    if (r.texto == "#577") {
      caja = true;
      EXPECT_EQ(r.icono, Icono::Exclamacion);
      EXPECT_EQ(r.titulo, "#578");
    }
  EXPECT_TRUE(caja);
}

// After the help window closes the user's choices stay.
TEST_F(PilotesFrmTest, HelpWindowLeavesTheUsersChoices) {
  auto w = Abre();
  Formulario& f = *w;
  f("ChRiostra", 0).UsuarioPulsa();
  f["CmbTipos"].UsuarioElige(2);
  f("TxtQ", 5).UsuarioEscribe("42");
  w->Ayuda();
  EXPECT_EQ(f("ChRiostra", 0).Value(), 0);
  EXPECT_EQ(f["CmbTipos"].ListIndex(), 2);
  EXPECT_EQ(f("TxtQ", 5).Text(), "42");
}

TEST_F(PilotesFrmTest, ASavedCapComesBackAsStored) {
  std::array<std::string, 5> res;
  {
    auto w = Abre();
    Formulario& f = *w;
    f["txtTitulo"].UsuarioEscribe("Encepado B");
    f["CmbNumPil"].UsuarioElige(1);
    f["CmbDiam"].UsuarioElige(3);
    f("TxtQ", 5).UsuarioEscribe("61.5");
    f("TxtQ", 0).UsuarioEscribe("90");
    f("TxtQ", 1).UsuarioEscribe("4.5");
    f["TxtSep"].UsuarioEscribe("160");
    f["TxtH"].UsuarioEscribe("95");
    f("ChRiostra", 1).UsuarioPulsa();
    f("TxtLong", 1).UsuarioEscribe("5.5");
    f["CmbTipos"].UsuarioElige(2);
    f("cmbPil", 0).UsuarioElige(1);
    f("cmbPil", 5).UsuarioElige(3);
    f["UCEncepado"].FijaProp("NumBarras", "10");
    f["CmbRecub"].UsuarioElige(5);
    ASSERT_TRUE(w->Calcula());
    for (int i = 0; i <= 4; ++i) res[static_cast<size_t>(i)] = f("TxtRes1", i).Text();
    EXPECT_NE(res[0], "");
  }
  auto w = Abre();
  Formulario& f = *w;
  ASSERT_EQ(f["List1"].ListCount(), 1);
  obra.rec->Limpia();
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(obra.rec->registros().size(), 0u);
  EXPECT_EQ(f["CmbDiam"].ListIndex(), 3);
  EXPECT_EQ(f("TxtQ", 5).Text(), "61.5");
  EXPECT_EQ(f["CmbTipos"].ListIndex(), 2);
  EXPECT_EQ(f("ChRiostra", 1).Value(), 1);
  EXPECT_TRUE(f("TxtLong", 1).Visible());
  EXPECT_FALSE(f("ChRiostra", 2).Visible());
  EXPECT_TRUE(f("cmbPil", 5).Visible());
  EXPECT_EQ(f["UCEncepado"].Prop("NumBarras"), "10");
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(f("TxtRes1", i).Text(), res[static_cast<size_t>(i)]);
  ASSERT_TRUE(w->Calcula());
  EXPECT_EQ(w->UltimaEntrada()->pilotes.Q, 61.5);
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(f("TxtRes1", i).Text(), res[static_cast<size_t>(i)]);
}

TEST_F(PilotesFrmTest, HeadlessRunWritesTheSameListing) {
  std::string texto;
  ASSERT_EQ(ArchivoObra("DATOS.~CE", "G", texto), ResultadoArchivo::Cargado);
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    const std::string titulo = "Pilotes " + std::to_string(n);
    {
      auto w = Abre();
      Formulario& f = *w;
      f["txtTitulo"].UsuarioEscribe(titulo);
      f["CmbNumPil"].UsuarioElige(n - 1);
      f("TxtQ", 5).UsuarioEscribe("47.5");
      f("TxtQ", 2).UsuarioEscribe("1.5");
      ASSERT_TRUE(w->Calcula());
    }
    const std::string original = LeeArchivo(Ruta(titulo + ".lZI"));
    ASSERT_FALSE(original.empty());
    fs::remove(Ruta(titulo + ".lZI"));
    const EjecucionElemento r = EjecutaElemento(ElementosCimentacion(), obra.dir.ruta(), titulo);
    ASSERT_TRUE(r.calculado);
    EXPECT_EQ(LeeArchivo(r.listado), original);
  }
}

// A stored pile count index 7: the loader's one warning, the list left with
// no choice, Calculate refused with Msg 1906, nothing written.
TEST_F(PilotesFrmTest, AStoredIndexWithNoChoiceIsRefused) {
  {
    auto w = Abre();
    ASSERT_TRUE(w->Calcula());
  }
  const std::string ruta = Ruta("Pilote 01.~ZI");
  std::string t = LeeArchivo(ruta);
  const std::string de = "CmbNumPil [ComboBox]\t.ListIndex\t0";
  const auto p = t.find(de);
  ASSERT_NE(p, std::string::npos);
  t.replace(p, de.size(), "CmbNumPil [ComboBox]\t.ListIndex\t7");
  EscribeArchivoAtomico(ruta, t);
  auto w = Abre();
  Formulario& f = *w;
  obra.rec->Limpia();
  f["List1"].UsuarioElige(0);
  EXPECT_EQ(obra.rec->registros().size(), 1u);
  EXPECT_EQ(f["CmbNumPil"].ListIndex(), -1);
  const std::string antes = LeeArchivo(ruta);
  const std::string r = Rechazo(*w);
  EXPECT_EQ(r.rfind("#1906", 0), 0u) << r;
  EXPECT_EQ(LeeArchivo(ruta), antes);
}

// Extreme values, negative loads and text in every box, for one, two and
// four piles (tie beams 1 and 3 ticked): finite results or a refusal box,
// never the error window.
TEST_F(PilotesFrmTest, EveryNumberBoxGivesFiniteResultsOrARefusal) {
  for (const int k : {0, 1, 3}) {
    SCOPED_TRACE(k);
    auto w = Abre();
    (*w)["CmbNumPil"].UsuarioElige(k);
    prueba::BarridoDeCajas<FrmPilotes>(*w, obra.rec, [](const FrmPilotes& v) {
      const ResultadoPilotes& r = *v.UltimoResultado();
      for (double x : {r.A, r.sigma_media, r.d, r.v, r.Fe, r.Fp, r.Ni, r.Td, r.FSp.valor,
                       r.FSe.valor, r.FSr, r.c[0], r.c[1], r.c[2], r.c[3]})
        EXPECT_TRUE(std::isfinite(x));
      for (int i = 0; i <= 4; ++i) {
        const std::string t = v.C("TxtRes1", i).Text();
        EXPECT_EQ(t.find("nan"), std::string::npos) << t;
        EXPECT_EQ(t.find("inf"), std::string::npos) << t;
      }
    }, 15);  // its 16 typed boxes (the tip and shaft shares only show)
  }
}

}  // namespace
}  // namespace zv::pilotes
