// Every stored value of one saved element of every registered window of both
// programs, replaced in turn by a value no box admits, then loaded (a List1
// click) and calculated in-process: the window must refuse it or calculate
// finite results. A damaged file reaches the user as the loader's one
// warning and a refusal naming the box, never as the error window, whose Ok
// ends the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "concrete/elementos_hormigon.h"
#include "controls/pickers.h"
#include "core/formulario.h"
#include "core/globales.h"
#include "core/interaccion_recorder.h"
#include "core/nombres.h"
#include "core/registro_elementos.h"
#include "core/rutas.h"
#include "core/tipos_elemento.h"
#include "listing/linea_rtf.h"
#include "foundations/elementos_cimentacion.h"
#include "rehabilitation/elementos_rehabilitacion.h"
#include "masonry/elementos_fabrica.h"
#include "section_checker/elementos_talmor.h"
#include "section_checker/entorno_talmor_prueba.h"
#include "steel/elementos_acero.h"
#include "tests/support/no_finito.h"
#include "tests/support/obra_prueba.h"
#include "timber/elementos_madera.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Tipo = Interaccion_Registro::Tipo;

// Beyond the double range both ways, beyond single precision, a denormal
// size, a negative, a count and index beyond every list, no number, nothing.
const char* const kValores[] = {"1e400", "-1e400", "3.5e38", "1e-300", "-1", "99999", "abc", ""};

// The stored values of a data file: for each line after the header, where
// its value starts and ends (a control's first line holds name, key and
// value; its further lines key and value).
struct Hueco {
  std::size_t desde, hasta;
};
std::vector<Hueco> Huecos(const std::string& b) {
  std::vector<Hueco> r;
  std::size_t ini = b.find("\r\n");
  while (ini != std::string::npos && ini + 2 < b.size()) {
    ini += 2;
    const std::size_t fin = std::min(b.find("\r\n", ini), b.size());
    const std::size_t tab = b.rfind('\t', fin == 0 ? 0 : fin - 1);
    if (tab != std::string::npos && tab >= ini) r.push_back({tab + 1, fin});
    ini = b.find("\r\n", ini);
  }
  return r;
}

// The data files of one program's testdata folders, by suffix.
std::vector<fs::path> DatosDe(const std::vector<std::string>& carpetas) {
  std::vector<fs::path> r;
  for (const std::string& c : carpetas) {
    const fs::path d = fs::path(ZEL_SOURCE_DIR) / c / "testdata";
    if (!fs::exists(d)) continue;
    for (const auto& e : fs::directory_iterator(d)) {
      const std::string ext = e.path().extension().string();
      if (ext.size() == 4 && ext.compare(0, 2, ".~") == 0) r.push_back(e.path());
    }
  }
  std::sort(r.begin(), r.end());
  return r;
}

std::string Lee(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// The sweep of one window in the open work (CarpetaObra), messages
// recorded in rec.
void Barre(const DescriptorElemento& d, const std::vector<std::string>& carpetas,
           GrabadoraInstalada& rec) {
  const std::string ext = ExtDeForm(*d.modelo());
  fs::path fuente;
  for (const fs::path& p : DatosDe(carpetas))
    if (MinusculasNombre(p.extension().string().substr(2)) == MinusculasNombre(ext)) fuente = p;
  ASSERT_FALSE(fuente.empty()) << "no saved element of " << d.codigo << " (.~" << ext << ")";
  const std::string titulo = fuente.stem().string();
  const std::string original = Lee(fuente);
  const std::string datos = AnadeBarraFinal(CarpetaObra) + titulo + ".~" + ext;
  auto corre = [&](const std::string& bytes, const std::string& que) {
    SCOPED_TRACE(d.codigo + " " + que);
    {
      std::ofstream f(datos, std::ios::binary | std::ios::trunc);
      f << bytes;
    }
    rec->Limpia();
    auto w = d.modelo();
    // The main program lists the elements that have a listing.
    const std::string listado = w->RutaListado(titulo);
    if (!fs::exists(listado)) std::ofstream(listado, std::ios::binary) << "";
    w->Abre();
    Control& lista = (*w)["List1"];
    const auto& items = lista.Items();
    const auto it = std::find(items.begin(), items.end(), titulo);
    if (it == items.end()) {
      ADD_FAILURE() << "not listed";
      return false;
    }
    lista.UsuarioElige(static_cast<int>(it - items.begin()));
    int cargas = 0;
    for (const auto& r : rec->registros()) cargas += r.tipo == Tipo::MsgBox;
    const bool hecho = w->Calcula();
    for (const auto& r : rec->registros())
      if (r.tipo == Tipo::Error)
        ADD_FAILURE() << "error window (" << r.numero_error << " " << r.titulo << ")";
    EXPECT_LE(cargas, 1) << "more than one loader box";
    for (const auto& c : w->Controles())
      if (c->Kind() == "TextBox" && prueba::MuestraNoFinito(c->Text()))
        ADD_FAILURE() << c->NombreCompleto() << " = " << c->Text();
    if (hecho && prueba::MuestraNoFinito(Lee(listado)))
      ADD_FAILURE() << "listing holds a non-finite number";
    return hecho;
  };
  // The saved element itself calculates: a sweep of a refused element
  // would try nothing but that refusal.
  ASSERT_TRUE(corre(original, "as saved"));
  const std::vector<Hueco> huecos = Huecos(original);
  ASSERT_FALSE(huecos.empty());
  for (const Hueco& h : huecos)
    for (const char* v : kValores) {
      std::string b = original;
      b.replace(h.desde, h.hasta - h.desde, v);
      const std::size_t ini = original.rfind("\r\n", h.desde) + 2;
      corre(b, original.substr(ini, h.desde - ini) + "<" + v + ">");
      if (::testing::Test::HasFatalFailure()) return;
    }
}

std::vector<std::string> Codigos(std::initializer_list<const ListaElementos*> listas) {
  std::vector<std::string> r;
  for (const ListaElementos* l : listas)
    for (const auto& d : *l) r.push_back(d.codigo);
  return r;
}

const DescriptorElemento& Descriptor(std::initializer_list<const ListaElementos*> listas,
                                     const std::string& codigo) {
  for (const ListaElementos* l : listas)
    if (const DescriptorElemento* d = BuscaElemento(*l, codigo)) return *d;
  throw std::logic_error(codigo);
}

// --- the main program: a work with the default building data ---
class BarridoZelvarin : public ::testing::TestWithParam<std::string> {
 protected:
  BarridoZelvarin() {
    RegistraPickers();
    IniciaRtf(1);
  }
  prueba::ObraDePrueba obra;
};

TEST_P(BarridoZelvarin, NoStoredValueReachesTheErrorWindow) {
  const auto listas = {&ElementosHormigon(), &ElementosAcero(), &ElementosMadera(),
                       &ElementosFabrica(), &ElementosCimentacion(), &ElementosRehabilitacion()};
  Barre(Descriptor(listas, GetParam()),
        {"concrete", "steel", "timber", "masonry", "foundations", "rehabilitation"},
        obra.rec);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, BarridoZelvarin,
                         ::testing::ValuesIn(Codigos({&ElementosHormigon(), &ElementosAcero(),
                                                      &ElementosMadera(), &ElementosFabrica(),
                                                      &ElementosCimentacion(),
                                                      &ElementosRehabilitacion()})),
                         [](const auto& i) { return i.param; });

// --- Talmor: its calculations folder, SI units, EHE-08, HA-25, B-500-S ---
class BarridoTalmor : public prueba::EntornoTalmorDefecto,
                      public ::testing::WithParamInterface<std::string> {
};

TEST_P(BarridoTalmor, NoStoredValueReachesTheErrorWindow) {
  Barre(Descriptor({&ElementosTalmor()}, GetParam()), {"section_checker"}, ui_);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, BarridoTalmor,
                         ::testing::ValuesIn(Codigos({&ElementosTalmor()})),
                         [](const auto& i) { return i.param; });

}  // namespace
}  // namespace zv
