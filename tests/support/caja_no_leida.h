#pragma once
// A box the window shows but never reads (an echo of another box, a share
// a helper frame worked out): it takes no typing, and whatever a data file
// leaves in it the element calculates to the very results and listing it
// gives with that box empty, never a refusal (not part of the library).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/formulario.h"
#include "core/interaccion_recorder.h"
#include "core/ventana_elemento.h"

namespace zv::prueba {

template <class Ventana>
void CajaNoLeidaNoCambiaNada(const std::function<std::unique_ptr<Ventana>()>& abre,
                             const char* nombre, int indice, InteraccionGrabadora& rec,
                             const std::vector<std::string>& valores = {"-5", "abc", "1e308",
                                                                        "25"}) {
  const auto calcula = [&](const std::string& valor, std::vector<std::string>& res,
                           std::string& listado) {
    auto w = abre();
    Formulario& f = *w;
    ASSERT_FALSE(EsEntradaDelCalculo(f, f(nombre, indice)));
    f(nombre, indice).FijaText(valor);
    rec.Limpia();
    ASSERT_TRUE(w->Calcula());
    for (const Control* c : w->Resultados()) res.push_back(c->Text());
    std::ifstream in(w->RutaListado(f["txtTitulo"].Text()), std::ios::binary);
    listado.assign(std::istreambuf_iterator<char>(in), {});
  };
  SCOPED_TRACE(testing::Message() << nombre << "(" << indice << ")");
  std::vector<std::string> vacia;
  std::string listado_vacia;
  calcula("", vacia, listado_vacia);
  ASSERT_FALSE(listado_vacia.empty());
  for (const std::string& valor : valores) {
    SCOPED_TRACE(valor);
    std::vector<std::string> res;
    std::string listado;
    calcula(valor, res, listado);
    EXPECT_EQ(res, vacia);
    EXPECT_TRUE(listado == listado_vacia);
  }
}

// Every text box the options `prepara` chose leave out of the calculation
// (hidden, disabled or locked, and not declared as read while so), but the
// title and the result boxes: each in turn holds what a damaged file or an
// earlier option may leave there, and the element calculates to the very
// results and listing it gives with that box empty, never a refusal. The
// boxes named in `leidas` are left out: the window reads them hidden.
template <class Ventana>
void CajasNoLeidasNoCambianNada(const std::function<std::unique_ptr<Ventana>()>& abre,
                                const std::function<void(Ventana&)>& prepara,
                                InteraccionGrabadora& rec,
                                const std::set<std::string>& leidas = {}) {
  const auto abre_preparada = [&] {
    auto w = abre();
    prepara(*w);
    return w;
  };
  std::vector<std::pair<std::string, int>> cajas;
  {
    auto w = abre_preparada();
    const Formulario& f = *w;
    std::set<const Control*> resultados;
    for (const Control* c : w->Resultados()) resultados.insert(c);
    for (const Control* c : f.DeTipo("TextBox"))
      if (c->Name() != "txtTitulo" && !resultados.count(c) && !leidas.count(c->Name()) &&
          c->UsoEnCalculo() != Control::Uso::DelCalculo && !EsEntradaDelCalculo(f, *c))
        cajas.emplace_back(c->Name(), c->Index());
  }
  ASSERT_FALSE(cajas.empty());
  for (const auto& [nombre, indice] : cajas)
    CajaNoLeidaNoCambiaNada<Ventana>(abre_preparada, nombre.c_str(), indice, rec,
                                     {"-5", "abc", "1e308"});
}

}  // namespace zv::prueba
