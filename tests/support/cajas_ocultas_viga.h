#pragma once
// The beam windows' sketch boxes that their options hide, shared by the
// tests of the new and existing beams (not part of the library).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/formulario.h"
#include "core/interaccion_recorder.h"
#include "core/ventana_elemento.h"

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

}  // namespace zv::prueba
