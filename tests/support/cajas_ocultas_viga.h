#pragma once
// The beam windows' sketch boxes that their options hide, shared by the
// tests of the new and existing beams (not part of the library).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controls/esquema_viga.h"
#include "core/formulario.h"
#include "core/interaccion_recorder.h"
#include "core/ventana_elemento.h"
#include "tests/support/caja_no_leida.h"

namespace zv::prueba {

// One box the chosen load option (CmTramos: one, two or three stretches)
// hides.
struct CajaOcultaViga {
  int tramos;  // CmTramos' index
  const char* nombre;
  int indice;
};

// The boxes every beam sketch hides under its load options: the stretches'
// loads, point loads and lengths the option leaves out.
inline std::vector<CajaOcultaViga> CajasOcultasTramosViga() {
  return {{0, "TxtQ", 0}, {0, "TxtQ", 2}, {0, "TxtQ", 3}, {0, "TxtQ", 4}, {0, "TxCota", 2},
          {0, "TxCota", 3}, {1, "TxtQ", 3}, {1, "TxtQ", 4}, {1, "TxCota", 3}};
}

// A continuous beam's too: the tip loads at ends that are no cantilevers
// and the given end moments while their box is unticked.
inline std::vector<CajaOcultaViga> CajasOcultasVigaContinua() {
  std::vector<CajaOcultaViga> v = CajasOcultasTramosViga();
  for (int i : {5, 6, 7, 8}) v.push_back({2, "TxtQ", i});
  return v;
}

// A concrete beam's too: the slab spans either side, which only transverse
// bending reads, while its box is unticked.
inline std::vector<CajaOcultaViga> ConLucesForjado(std::vector<CajaOcultaViga> v) {
  for (int tramos : {0, 2})
    for (int i : {5, 6}) v.push_back({tramos, "TxCota", i});
  return v;
}

// A cantilever's own width and depth (b and h beside each end: txtPil 4
// and 5 at the left, 7 and 6 at the right), which show at a cantilever end
// only and which the check never reads.
inline std::vector<CajaOcultaViga> SeccionesVoladizoViga() {
  return {{0, "txtPil", 4}, {0, "txtPil", 5}, {0, "txtPil", 6}, {0, "txtPil", 7}};
}

// A beam on a floor with both ends in the state `extremo` (free,
// continuous, cantilever) as a stored element sets them: a click on a free
// end would grey it.
inline void ExtremosViga(Formulario& f, int extremo) {
  f["CmbPlanta"].UsuarioElige(1);
  MarcaCargando cargando;
  f["ChVigIzq"].FijaValue(extremo);
  f["ChVigDer"].FijaValue(extremo);
}

// The check takes the beam's own section at a cantilever (its root's
// bending and shear, its tip's deflection): each of the cantilever's width
// and depth boxes (SeccionesVoladizoViga), shown at a cantilever end, takes
// no typing, and whatever a stored file holds in it ("-5", "abc", "1e308",
// "25") calculates the beam as with it empty.
template <class Ventana>
void SeccionVoladizoSinTecleoViga(const std::function<std::unique_ptr<Ventana>()>& abre,
                                  InteraccionGrabadora& rec) {
  const std::function<std::unique_ptr<Ventana>()> con_voladizos = [&] {
    auto w = abre();
    ExtremosViga(*w, 2);
    return w;
  };
  for (const CajaOcultaViga& c : SeccionesVoladizoViga()) {
    ASSERT_TRUE(con_voladizos()->C(c.nombre, c.indice).Visible()) << c.indice;
    CajaNoLeidaNoCambiaNada<Ventana>(con_voladizos, c.nombre, c.indice, rec);
  }
}

// A regular beam's slab spans beside it are the plan's, as its span is:
// with transverse bending ticked (a beam 120 wide, 40 deep, on columns 30
// across: 120 >= 30 + 2 x 40) they show, locked, and whatever a file left
// in them ("-5", "abc", "1e308", "25") calculates the beam as the plan's
// slab spans do.
template <class Ventana>
void LucesForjadoDelPlanoViga(const std::function<std::unique_ptr<Ventana>()>& abre,
                              InteraccionGrabadora& rec) {
  const std::function<std::unique_ptr<Ventana>()> con_flexion = [&] {
    auto w = abre();
    Formulario& f = *w;
    f["CmbPlanta"].UsuarioElige(1);
    f("TextDviga", 0).UsuarioEscribe("120");
    f["ChTrans"].UsuarioPulsa();
    EXPECT_EQ(f["ChTrans"].Value(), 1);
    return w;
  };
  for (int i : {5, 6}) CajaNoLeidaNoCambiaNada<Ventana>(con_flexion, "TxCota", i, rec);
}

// A box the window hides is no input: whatever it holds (a negative, no
// number, a figure beyond single precision) the element calculates, and
// to the very coefficients and listing of the same element with that box
// empty, never a refusal. `prepara` sets the window's element (its floor,
// say) after it opens; the load option is the case's.
template <class Ventana>
void CajasOcultasNoCambianNadaViga(const std::function<std::unique_ptr<Ventana>()>& abre,
                                   const std::function<void(Ventana&)>& prepara,
                                   const std::vector<CajaOcultaViga>& cajas,
                                   InteraccionGrabadora& rec) {
  const auto lee = [](const std::string& ruta) {
    std::ifstream in(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const auto calcula = [&](const CajaOcultaViga& c, const std::string& valor,
                           std::vector<std::string>& res, std::string& listado) {
    auto w = abre();
    Formulario& f = *w;
    prepara(*w);
    f["CmTramos"].UsuarioElige(c.tramos);
    ASSERT_FALSE(EsEntradaDelCalculo(f, f(c.nombre, c.indice)));
    f(c.nombre, c.indice).FijaText(valor);
    rec.Limpia();
    ASSERT_TRUE(w->Calcula());
    for (const char* n : {"TxtRes1", "TxtRes2", "TxtRes3", "TxtRes4"})
      if (f.Existe(n)) res.push_back(f[n].Text());
    listado = lee(w->RutaListado(f["txtTitulo"].Text()));
  };
  for (const CajaOcultaViga& c : cajas) {
    SCOPED_TRACE(testing::Message() << "CmTramos " << c.tramos << ", " << c.nombre << "("
                                    << c.indice << ")");
    std::vector<std::string> vacia;
    std::string listado_vacia;
    calcula(c, "", vacia, listado_vacia);
    ASSERT_FALSE(listado_vacia.empty());
    for (const char* valor : {"-5", "abc", "1e308"}) {
      SCOPED_TRACE(valor);
      std::vector<std::string> res;
      std::string listado;
      calcula(c, valor, res, listado);
      EXPECT_EQ(res, vacia);
      EXPECT_TRUE(listado == listado_vacia);
    }
  }
}

// A beam's bar group that is not in the beam (its tick off, or on behind
// an unticked inner layer, which hides it) lists no length: whatever its
// hidden picker or tick holds, its length boxes stay empty and the other
// groups' lengths are those of the beam without it. Each case sets one
// hidden control (`caja` with property `prop`, or the tick's Value) in the
// bar mode or, in a window that offers them, given by capacities.
struct GrupoAusenteViga {
  bool capacidades;
  const char* caja;
  int indice;
  const char* prop;  // "Diametro", or "Value" for a tick
  const char* valor;
  std::vector<int> longitudes;  // the TxLv boxes that stay empty
};

inline std::vector<GrupoAusenteViga> GruposAusentesViga() {
  return {{false, "UCArVig", 2, "Diametro", "25", {2}},
          {false, "UCArVig", 6, "Diametro", "25", {6}},
          {false, "UCArVig", 8, "Diametro", "25", {7, 8}},
          {true, "UCArVig", 5, "Diametro", "25", {5}},
          {true, "ChArV", 3, "Value", "1", {3}},
          {true, "ChArV", 6, "Value", "1", {6}}};
}

// An existing beam given by capacities that calculates: the top and
// bottom groups (0 and 7) and the ticked extra top groups 1 and 4 at 4 t,
// their diameters 12 mm, each stirrup zone at 3 t.
inline void DaCuantiasRhViga(Formulario& f) {
  f["Optcuantia"].UsuarioPulsa();
  for (int g : {0, 1, 4, 7}) f("txArmVig", g).UsuarioEscribe("4");
  for (int g : {1, 4}) f("txDiamVig", g).UsuarioEscribe("12");
  for (int k : {0, 1, 2}) f("txArmVigCer", k).UsuarioEscribe("3");
}

template <class Ventana>
void GruposAusentesSinLongitudViga(const std::function<std::unique_ptr<Ventana>()>& abre,
                                   InteraccionGrabadora& rec) {
  const auto longitudes = [&](const GrupoAusenteViga& c, bool cambia) {
    std::vector<std::string> r;
    auto w = abre();
    Formulario& f = *w;
    if (c.capacidades) DaCuantiasRhViga(f);
    Control& x = f(c.caja, c.indice);
    EXPECT_FALSE(x.Visible());
    if (cambia) {
      if (std::string(c.prop) == "Value") x.FijaValue(std::stoi(c.valor));
      else x.FijaProp(c.prop, c.valor);
    }
    rec.Limpia();
    rec.Responde(Boton::Yes);
    EXPECT_TRUE(w->Calcula());
    for (int i = 1; i <= 8; ++i) r.push_back(f("TxLv", i).Text());
    return r;
  };
  const bool con_cuantias = abre()->Existe("Optcuantia");
  for (const GrupoAusenteViga& c : GruposAusentesViga()) {
    if (c.capacidades && !con_cuantias) continue;
    SCOPED_TRACE(testing::Message() << (c.capacidades ? "capacities, " : "bars, ") << c.caja
                                    << "(" << c.indice << ")." << c.prop << " " << c.valor);
    const std::vector<std::string> sin = longitudes(c, false);
    const std::vector<std::string> con = longitudes(c, true);
    EXPECT_EQ(con, sin);
    EXPECT_NE(sin[0], "");  // the first top group is ticked: it lists its length
    for (int i : c.longitudes) {
      EXPECT_EQ(sin[static_cast<size_t>(i - 1)], "") << "TxLv(" << i << ")";
      EXPECT_EQ(con[static_cast<size_t>(i - 1)], "") << "TxLv(" << i << ")";
    }
  }
}

// With the end moments given (ChkEsf) the ends are those moments: the end
// boxes, hidden, count as the free ends the tick leaves them, whatever a
// data file put in them (continuous, cantilever): no result box, no
// warning and no listing line moves. The window's given moments, hogging
// 2 at the left and 3 at the right.
template <class Ventana>
void ExtremosOcultosConMomentosDadosViga(const std::function<std::unique_ptr<Ventana>()>& abre,
                                         InteraccionGrabadora& rec) {
  // Results, warnings and listing of one calculation.
  const auto calculado = [&rec](Ventana& w) {
    std::vector<std::string> r;
    rec.Limpia();
    rec.Responde(Boton::Yes);
    EXPECT_TRUE(w.Calcula());
    for (const Control* c : w.Resultados()) r.push_back(c->Text());
    for (const auto& g : rec.registros())
      if (g.tipo == Interaccion_Registro::Tipo::Avisos)
        for (const std::string& a : g.avisos) r.push_back("aviso " + a);
    std::ifstream in(w.RutaListado(w["txtTitulo"].Text()), std::ios::binary);
    r.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return r;
  };
  const auto calcula = [&](const char* extremo, int estado) {
    auto w = abre();
    Formulario& f = *w;
    f["ChkEsf"].UsuarioPulsa();
    f("TxtQ", 7).UsuarioEscribe("2");
    f("TxtQ", 8).UsuarioEscribe("3");
    Control& x = f[extremo];
    EXPECT_FALSE(x.Visible());
    if (estado >= 0) x.FijaValue(estado);
    const std::vector<std::string> r = calculado(*w);
    // Picked again, the stored beam shows none of that end's cantilever or
    // neighbour-span boxes: the moments stand for its ends. The window
    // showed the file's end state before, so unticking the moments later
    // sets the end box to the value it already holds.
    auto g = abre();
    Formulario& h = *g;
    const bool izquierdo = std::string_view(extremo) == "ChVigIzq";
    if (estado >= 0) h[extremo].FijaValue(estado);
    h["List1"].UsuarioElige(h["List1"].ListCount() - 1);
    EXPECT_EQ(h["ChkEsf"].Value(), 1);
    Control& longitud = h("TxCota", izquierdo ? 0 : 4);
    Control& carga = h("TxtQ", izquierdo ? 5 : 6);
    EXPECT_FALSE(carga.Visible());
    EXPECT_FALSE(longitud.Visible());
    // Nor does it refuse them, and they move nothing: a file may hold
    // anything there.
    if (estado >= 0) {
      carga.FijaText("abc");
      longitud.FijaText("-1");
      EXPECT_EQ(calculado(*g), r);
    }
    // Without the moments the end is what its box holds again: its boxes
    // show exactly where the check reads them.
    h["ChkEsf"].UsuarioPulsa();
    EXPECT_EQ(longitud.Visible(), CajaLeidaEsquemaViga(h, longitud));
    EXPECT_EQ(carga.Visible(), CajaLeidaEsquemaViga(h, carga));
    return r;
  };
  const std::vector<std::string> libres = calcula("ChVigIzq", -1);
  for (const char* extremo : {"ChVigIzq", "ChVigDer"})
    for (int estado : {1, 2}) {
      SCOPED_TRACE(testing::Message() << extremo << " " << estado);
      EXPECT_EQ(calcula(extremo, estado), libres);
    }
}

// A regular beam on the roof has no column above it: the frame has no bar
// of the upper columns, and the window hides their boxes txtPil(4..7).
// Whatever a file or a lower floor left in each ("-30", "abc", "1e308",
// "45"), the roof beam calculates to the results and listing it gives
// with that box empty, never a refusal.
template <class Ventana>
void PilaresSuperioresCubiertaNoLeidosViga(const std::function<std::unique_ptr<Ventana>()>& abre,
                                           InteraccionGrabadora& rec) {
  const auto en_cubierta = [&abre] {
    auto w = abre();
    (*w)["CmbPlanta"].UsuarioElige(0);
    return w;
  };
  for (int i = 4; i <= 7; ++i)
    CajaNoLeidaNoCambiaNada<Ventana>(en_cubierta, "txtPil", i, rec, {"-30", "abc", "1e308", "45"});
}

}  // namespace zv::prueba
