// Every stored value of one saved element of every registered window of both
// programs, replaced in turn by a value no box admits (and by its own value
// with the sign flipped), then loaded (a List1 click) and calculated
// in-process: the window must refuse it or calculate finite results. A
// damaged file reaches the user as the loader's one warning and a refusal
// naming the box, never as the error window, whose Ok ends the program. An
// input box holding no number is refused; a box that is no input (hidden,
// disabled, locked) never changes the result; no result box or listing
// shows a figure nobody can read; the saved element recalculates after
// save and reload to the same listing. Then the typed sweep of every box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "concrete/elementos_hormigon.h"
#include "controls/pickers.h"
#include "core/ficheros.h"
#include "core/formulario.h"
#include "core/numeros.h"
#include "core/ventana_elemento.h"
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
#include "tests/support/barrido_cajas.h"
#include "tests/support/guardados.h"
#include "tests/support/no_finito.h"
#include "tests/support/obra_prueba.h"
#include "tests/support/pack_espanol.h"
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

std::vector<fs::path> DatosDe(const std::vector<std::string>& carpetas) {
  return prueba::DatosGuardados(carpetas);
}
std::string Lee(const fs::path& p) { return prueba::LeeBytes(p); }

// What a data-file line stores: the control (its name and index, as the
// file names it) and its property; empty for a property's further line.
struct Guardado {
  std::string control, propiedad;
};
Guardado GuardadoDe(const std::string& linea) {
  const std::size_t k = linea.find(" [");
  const std::size_t t1 = linea.find('\t');
  if (k == std::string::npos || t1 == std::string::npos || k > t1) return {};
  const std::size_t t2 = linea.find('\t', t1 + 1);
  return {linea.substr(0, k), linea.substr(t1 + 1, t2 == std::string::npos ? t2 : t2 - t1 - 1)};
}

const Control* ControlDe(const Formulario& f, const std::string& nombre) {
  std::string n = nombre;
  int i = -1;
  if (const auto p = n.find('('); p != std::string::npos && n.back() == ')') {
    i = std::stoi(n.substr(p + 1));
    n = n.substr(0, p);
  }
  return f.Existe(n, i) ? &f.C(n, i) : nullptr;
}

// One load and Calculate of a data file's bytes.
struct Corrida {
  bool hecho = false;
  std::string listado;
  std::unique_ptr<VentanaElemento> w;
};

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
  auto corre = [&](const std::string* bytes, const std::string& que) {
    SCOPED_TRACE(d.codigo + " " + que);
    Corrida k;
    if (bytes) {
      std::ofstream f(datos, std::ios::binary | std::ios::trunc);
      f << *bytes;
    }
    rec->Limpia();
    k.w = d.modelo();
    auto& w = k.w;
    const std::string listado = w->RutaListado(titulo);
    if (!prueba::EligeGuardado(*w, titulo)) {
      ADD_FAILURE() << "not listed";
      return k;
    }
    int cargas = 0;
    for (const auto& r : rec->registros()) cargas += r.tipo == Tipo::MsgBox;
    k.hecho = w->Calcula();
    for (const auto& r : rec->registros())
      if (r.tipo == Tipo::Error)
        ADD_FAILURE() << "error window (" << r.numero_error << " " << r.titulo << ")";
    EXPECT_LE(cargas, 1) << "more than one loader box";
    for (const auto& c : w->Controles())
      if (c->Kind() == "TextBox" && prueba::MuestraNoFinito(c->Text()))
        ADD_FAILURE() << c->NombreCompleto() << " = " << c->Text();
    if (k.hecho) {
      k.listado = Lee(listado);
      if (prueba::MuestraNoFinito(k.listado)) ADD_FAILURE() << "listing holds a non-finite number";
      prueba::FigurasLegibles(*w);
    }
    return k;
  };
  // The saved element itself calculates: a sweep of a refused element
  // would try nothing but that refusal.
  Corrida base = corre(&original, "as saved");
  ASSERT_TRUE(base.hecho);
  // Saved by that Calculate and picked again, it calculates again to the
  // same listing, byte for byte.
  {
    const Corrida otra = corre(nullptr, "saved and reloaded");
    EXPECT_TRUE(otra.hecho) << "a stored element that cannot be recalculated";
    EXPECT_TRUE(otra.listado == base.listado) << "recalculated to another listing";
  }
  const std::vector<Hueco> huecos = Huecos(original);
  ASSERT_FALSE(huecos.empty());
  for (const Hueco& h : huecos) {
    const std::size_t ini = original.rfind("\r\n", h.desde) + 2;
    const std::size_t fin = std::min(original.find("\r\n", ini), original.size());
    const Guardado g = GuardadoDe(original.substr(ini, fin - ini));
    const std::string guardado = original.substr(h.desde, h.hasta - h.desde);
    std::vector<std::string> valores(std::begin(kValores), std::end(kValores));
    if (const std::string s = prueba::SignoCambiado(guardado); !s.empty()) valores.push_back(s);
    for (const std::string& v : valores) {
      std::string b = original;
      b.replace(h.desde, h.hasta - h.desde, v);
      const Corrida k = corre(&b, original.substr(ini, h.desde - ini) + "<" + v + ">");
      if (::testing::Test::HasFatalFailure()) return;
      if (!k.hecho || g.propiedad != ".Text") continue;
      const Control* c = ControlDe(*k.w, g.control);
      if (!c || c->Name() == "txtTitulo") continue;
      SCOPED_TRACE(d.codigo + " " + g.control + " <" + v + ">");
      // A box that holds no number: refused when it is an input; when it
      // is not, the result stays the saved element's.
      if (EsEntradaDelCalculo(*k.w, *c)) {
        EXPECT_FALSE(prueba::SinNumero(*c, c->Text())) << "calculated with no number in the box";
        if (!c->RangoAdmitido() && EsTextoNumerico(guardado) && !EsTextoNumerico(v)) {
          EXPECT_TRUE(k.listado == base.listado)
              << "a box with no range and no number changed the result";
        }
      } else if (c->UsoEnCalculo() == Control::Uso::PorEstado) {
        EXPECT_TRUE(k.listado == base.listado) << "a box that is no input changed the result";
      }
    }
  }
}

// The saved element of one window (its testdata file copied into the open
// work), picked from the window's list; nullptr (a failure) when it cannot.
std::unique_ptr<VentanaElemento> AbreGuardado(
    const DescriptorElemento& d, const std::vector<std::string>& carpetas,
    const std::function<std::string(std::string)>& cambia = {}) {
  const std::string ext = ExtDeForm(*d.modelo());
  fs::path fuente;
  for (const fs::path& p : DatosDe(carpetas))
    if (MinusculasNombre(p.extension().string().substr(2)) == MinusculasNombre(ext)) fuente = p;
  if (fuente.empty()) {
    ADD_FAILURE() << "no saved element of " << d.codigo;
    return nullptr;
  }
  const std::string titulo = fuente.stem().string();
  {
    std::ofstream f(AnadeBarraFinal(CarpetaObra) + titulo + ".~" + ext,
                    std::ios::binary | std::ios::trunc);
    f << (cambia ? cambia(Lee(fuente)) : Lee(fuente));
  }
  auto w = d.modelo();
  if (!prueba::EligeGuardado(*w, titulo)) {
    ADD_FAILURE() << titulo << " not listed";
    return nullptr;
  }
  return w;
}

// The typed sweep (prueba::BarridoDeCajas) over the saved element of one
// window, picked from its list: every box a user can type in, in turn.
void BarreTecleando(const DescriptorElemento& d, const std::vector<std::string>& carpetas,
                    GrabadoraInstalada& rec) {
  auto w = AbreGuardado(d, carpetas);
  ASSERT_TRUE(w);
  rec->Limpia();
  ASSERT_TRUE(w->Calcula());
  prueba::BarridoDeCajas<VentanaElemento>(
      *w, rec,
      [](const VentanaElemento& v) {
        for (const auto& c : v.Controles())
          if (c->Kind() == "TextBox" && prueba::MuestraNoFinito(c->Text()))
            ADD_FAILURE() << c->NombreCompleto() << " = " << c->Text();
      },
      0);
}

// The reads of one Calculate of a window's saved element: a box or list
// the window's own steps read while it is no input (it or a frame hidden,
// disabled, locked) and that it never declared read hidden (LeidaOculta),
// kept in a panel (EnPanel) or written by the check (DelCalculo) must
// never change the result. Each such control in turn is given another
// value in the stored file (its number moved by a quarter and at least 1,
// the list's next item): the element must calculate to the same listing or
// be refused. A read that changes nothing (a span's data the chosen
// arrangement leaves out) is no fault.
void LeeSoloLoQueSeVe(const DescriptorElemento& d, const std::vector<std::string>& carpetas,
                      GrabadoraInstalada& rec) {
  auto w = AbreGuardado(d, carpetas);
  ASSERT_TRUE(w);
  rec->Limpia();
  VentanaElemento::AnotaLecturas(true);
  const bool hecho = w->Calcula();
  VentanaElemento::AnotaLecturas(false);
  ASSERT_TRUE(hecho);
  const std::string titulo = (*w)["txtTitulo"].Text();
  const std::string limpio = Lee(w->RutaListado(titulo));
  struct Oculta {
    std::string nombre;
    bool lista;
  };
  std::vector<Oculta> ocultas;
  std::set<std::string> vistos;
  for (const Control* c : w->LecturasDelCalculo()) {
    const bool lista = c->Kind() == "ComboBox";
    if (c->Kind() != "TextBox" && !lista) continue;
    if (c->UsoEnCalculo() != Control::Uso::PorEstado || c->Name() == "txtTitulo") continue;
    if (EsEntradaDelCalculo(*w, *c) || !vistos.insert(c->NombreCompleto()).second) continue;
    ocultas.push_back({c->NombreCompleto(), lista});
  }
  w.reset();
  // The stored value moved up by a quarter (at least 1), else down by a
  // quarter: a move beyond the box's range is refused and tries nothing.
  for (const Oculta& o : ocultas) {
    for (int intento = 0; intento < 2; ++intento) {
      bool cambiado = false;
      auto otra = AbreGuardado(d, carpetas, [&](std::string b) {
        const std::string clave =
            "\r\n" + o.nombre + (o.lista ? " [ComboBox]\t.ListIndex\t" : " [TextBox]\t.Text\t");
        const std::size_t p = b.find(clave);
        if (p == std::string::npos) return b;
        const std::size_t ini = p + clave.size(), fin = b.find("\r\n", ini);
        const std::string v = b.substr(ini, fin - ini);
        std::string nuevo;
        if (o.lista) {
          nuevo = std::to_string(std::max(0, std::stoi(v)) + (intento == 0 ? 1 : -1));
        } else if (const auto x = LeeNumeroSiCabe(v)) {
          const double paso = std::fabs(*x) / 4;
          if (intento == 1 && paso == 0) return b;
          nuevo = FormatoLibreUsuario(intento == 0 ? *x + std::max(1.0, paso) : *x - paso);
        } else {
          return b;
        }
        cambiado = true;
        b.replace(ini, fin - ini, nuevo);
        return b;
      });
      ASSERT_TRUE(otra);
      if (!cambiado) break;
      rec->Limpia();
      if (!otra->Calcula()) continue;
      EXPECT_TRUE(Lee(otra->RutaListado(titulo)) == limpio)
          << d.codigo << ": " << o.nombre
          << ", no input and not declared read so, changed the result";
      break;
    }
  }
}

// Every stored element of one window, calculated afresh in the open work:
// each result box its data file saves holds what that Calculate gives, so
// that an element opened from the list never shows a figure an older check
// computed. With ZEL_REFRESCA_RESULTADOS set (tools/refresca_resultados.sh)
// the source testdata file's result boxes are rewritten instead, every
// other byte of it as it was.
void ResultadosGuardadosFrescos(const DescriptorElemento& d,
                                const std::vector<std::string>& carpetas,
                                GrabadoraInstalada& rec) {
  // The verdicts are the pack's texts, as the programs write them.
  prueba::PackEspanol pack;
  const char* refresca = std::getenv("ZEL_REFRESCA_RESULTADOS");
  const bool reescribe = refresca != nullptr && *refresca != '\0';
  const std::string ext = ExtDeForm(*d.modelo());
  int guardados = 0;
  for (const fs::path& fuente : DatosDe(carpetas)) {
    if (MinusculasNombre(fuente.extension().string().substr(2)) != MinusculasNombre(ext)) continue;
    ++guardados;
    const std::string nombre =
        fuente.parent_path().parent_path().filename().string() + "/testdata/" +
        fuente.filename().string();
    SCOPED_TRACE(nombre);
    const std::string original = Lee(fuente);
    const std::string titulo = fuente.stem().string();
    {
      std::ofstream f(AnadeBarraFinal(CarpetaObra) + titulo + ".~" + ext,
                      std::ios::binary | std::ios::trunc);
      f << original;
    }
    auto w = d.modelo();
    if (!prueba::EligeGuardado(*w, titulo)) {
      ADD_FAILURE() << nombre << ": not listed";
      continue;
    }
    rec->Limpia();
    if (!w->Calcula()) {
      ADD_FAILURE() << nombre << ": the stored element does not calculate, so its saved "
                    << "result boxes hold what no Calculate gives";
      continue;
    }
    // Saved under its title, which may differ from the file's name.
    const std::string fresco =
        Lee(AnadeBarraFinal(CarpetaObra) + (*w)["txtTitulo"].Text() + ".~" + ext);
    std::set<std::string> resultados;
    for (const Control* c : w->Resultados()) resultados.insert(MinusculasNombre(c->NombreCompleto()));
    // Each property line of a result box in the fresh file against the
    // same line of the stored one; a line the stored file lacks (a box
    // newer than the element) is left to the loader.
    struct Cambio {
      std::size_t desde, hasta;
      std::string valor;
    };
    std::vector<Cambio> cambios;
    std::string control;
    std::size_t ini = fresco.find("\r\n");
    while (ini != std::string::npos && ini + 2 < fresco.size()) {
      ini += 2;
      const std::size_t fin = std::min(fresco.find("\r\n", ini), fresco.size());
      const std::string linea = fresco.substr(ini, fin - ini);
      ini = fin < fresco.size() ? fin : std::string::npos;
      const Guardado g = GuardadoDe(linea);
      if (!g.control.empty()) control = g.control;
      if (!resultados.count(MinusculasNombre(control))) continue;
      const std::size_t t2 = linea.rfind('\t');
      const std::size_t t1 = t2 == std::string::npos || t2 == 0 ? std::string::npos
                                                                : linea.rfind('\t', t2 - 1);
      if (t1 == std::string::npos) continue;
      const std::string propiedad = linea.substr(t1 + 1, t2 - t1 - 1);
      const std::string valor = linea.substr(t2 + 1);
      const auto sitio = prueba::ValorGuardado(original, control, propiedad);
      if (!sitio) continue;
      const std::string antes = original.substr(sitio->first, sitio->second - sitio->first);
      // A file saved in a work of decimal points holds the same figures.
      const auto con_punto = [](std::string t) {
        std::replace(t.begin(), t.end(), ',', '.');
        return t;
      };
      if (con_punto(antes) == con_punto(valor)) continue;
      const bool punto = antes.find('.') != std::string::npos && antes.find(',') == std::string::npos;
      cambios.push_back({sitio->first, sitio->second, punto ? con_punto(valor) : valor});
      if (!reescribe)
        ADD_FAILURE() << nombre << ": saved result box " << control << propiedad << " holds '"
                      << antes << "', a fresh Calculate gives '" << valor
                      << "' (tools/refresca_resultados.sh rewrites the saved result boxes)";
    }
    if (!reescribe || cambios.empty()) continue;
    std::sort(cambios.begin(), cambios.end(),
              [](const Cambio& a, const Cambio& b) { return a.desde > b.desde; });
    std::string b = original;
    for (const Cambio& c : cambios) b.replace(c.desde, c.hasta - c.desde, c.valor);
    // The source tree's own file: a cut write would lose the element.
    EscribeArchivoAtomico(fuente.string(), b);
    std::cout << nombre << ": " << cambios.size() << " saved result box(es) rewritten\n";
  }
  EXPECT_GT(guardados, 0) << "no stored element of " << d.codigo << " (.~" << ext << ")";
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
  // Every window of the main program, found in its registry.
  static const DescriptorElemento& Elemento(const std::string& codigo) {
    return Descriptor({&ElementosHormigon(), &ElementosAcero(), &ElementosMadera(),
                       &ElementosFabrica(), &ElementosCimentacion(), &ElementosRehabilitacion()},
                      codigo);
  }
  // The folders whose testdata hold the main program's stored elements.
  inline static const std::vector<std::string> kCarpetas = {
      "concrete", "steel", "timber", "masonry", "foundations", "rehabilitation"};
  prueba::ObraDePrueba obra;
};

class ObraZelvarin : public ::testing::Test {
 protected:
  ObraZelvarin() {
    RegistraPickers();
    IniciaRtf(1);
  }
  prueba::ObraDePrueba obra;
};

TEST_P(BarridoZelvarin, NoStoredValueReachesTheErrorWindow) {
  Barre(Elemento(GetParam()), kCarpetas, obra.rec);
}

TEST_P(BarridoZelvarin, TypedValuesGiveAResultOrARefusal) {
  BarreTecleando(Elemento(GetParam()), kCarpetas, obra.rec);
}

TEST_P(BarridoZelvarin, ReadsOfBoxesThatAreNoInputChangeNothing) {
  LeeSoloLoQueSeVe(Elemento(GetParam()), kCarpetas, obra.rec);
}

TEST_P(BarridoZelvarin, SavedResultBoxesHoldAFreshCalculate) {
  ResultadosGuardadosFrescos(Elemento(GetParam()), kCarpetas, obra.rec);
}

// A figure of a listing written with a point where the work's separator is
// a comma ("25.0 N/mm2", "1.50 m"), "" when none: the line it stands in.
// Clause numbers ("art. 44.2.3") and section names keep their points.
std::string FiguraConPunto(const std::string& texto) {
  static const std::regex punto(R"((^|[^0-9A-Za-z.])[0-9]+\.[0-9]+($|[^0-9.]))");
  static const std::regex clausula(R"((art|apartado|tabla|anejo|ap)\.?\s*[0-9]+\.[0-9])",
                                   std::regex::icase);
  std::size_t a = 0;
  while (a < texto.size()) {
    std::size_t b = texto.find('\n', a);
    if (b == std::string::npos) b = texto.size();
    const std::string linea = texto.substr(a, b - a);
    if (std::regex_search(linea, punto) && !std::regex_search(linea, clausula)) return linea;
    a = b + 1;
  }
  return "";
}

// The listing of each window's defaults, calculated in a comma work of
// either unit system, prints every figure with the comma.
TEST_P(BarridoZelvarin, TheDefaultListingOfACommaWorkUsesItsComma) {
  for (int unidades : {1, 0}) {
    SCOPED_TRACE(unidades == 1 ? "technical" : "SI");
    prueba::ObraDePrueba coma({.unidades = unidades, .sep_decimal = ","});
    auto w = Elemento(GetParam()).modelo();
    w->Abre();
    coma.rec->Limpia();
    if (!w->Calcula()) {
      ADD_FAILURE() << "the defaults do not calculate: "
                    << (coma.rec->registros().empty() ? "" : coma.rec->registros()[0].texto);
      continue;
    }
    const Formulario& f = *w;
    const std::string ruta = w->RutaListado(f.C("txtTitulo").Text());
    const std::string linea = FiguraConPunto(prueba::TextoDeRtf(Lee(ruta)));
    EXPECT_EQ(linea, "") << "a figure with a point in a comma work";
  }
}

// Calculate on the window `w` after `prepara` is refused with one message
// box whose text is `texto` (title Msg 9), before anything is asked or
// written: the listing and the data file stay as they were.
void RechazadoSinEscribir(VentanaElemento& w, GrabadoraInstalada& rec,
                          const std::function<void(Formulario&)>& prepara,
                          const std::string& texto) {
  Formulario& f = w;
  const std::string titulo = f["txtTitulo"].Text();
  const std::string listado = w.RutaListado(titulo);
  const std::string datos = AnadeBarraFinal(CarpetaObra) + titulo + ".~" + ExtDeForm(f);
  const std::string listado_antes = Lee(listado), datos_antes = Lee(datos);
  prepara(f);
  rec->Limpia();
  EXPECT_FALSE(w.Calcula());
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, texto);
  EXPECT_EQ(rec->registros()[0].titulo, Msg(9));
  EXPECT_EQ(Lee(listado), listado_antes);
  EXPECT_EQ(Lee(datos), datos_antes);
}

// A typo that once computed another element: text with no number, or an
// empty box of a quantity with no "none", in a box the check reads, is
// refused naming the box before anything is asked or written.
TEST_F(ObraZelvarin, BoxesWithNoNumberAreRefusedNamingThem) {
  struct Caso {
    const char* codigo;
    const char* que;
    std::function<void(Formulario&)> prepara;
    std::string rotulo;
  };
  const Caso casos[] = {
      // Enclosure: the wind pressure once read 0 and passed (">10", "SÍ").
      {"MURC", "wind abc", [](Formulario& f) { f("TxtQ", 3).UsuarioEscribe("abc"); },
       "Empuje horizontal sobre el muro"},
      {"MURC", "wind empty", [](Formulario& f) { f("TxtQ", 3).UsuarioEscribe(""); },
       "Empuje horizontal sobre el muro"},
      {"MURC", "crown load abc", [](Formulario& f) { f("TxtQ", 2).UsuarioEscribe("abc"); },
       "Carga coronación"},
      // Lintel: the masonry band once dropped out (9.47 for 1.85).
      {"MDIN", "density abc", [](Formulario& f) { f["TxtDensidad"].UsuarioEscribe("abc"); },
       "Densidad"},
      // An empty density or band height is refused once its range excludes
      // 0, as a quantity that cannot be zero declares it.
      {"MDIN", "density empty", [](Formulario& f) {
         Control& c = f["TxtDensidad"];
         if (c.RangoAdmitido()->minimo <= 0) c.FijaRango(1, 100000, "Densidad");
         c.UsuarioEscribe("");
       }, "Densidad"},
      {"MDIN", "band height empty", [](Formulario& f) {
         Control& c = f("TxtCota", 3);
         if (c.RangoAdmitido()->minimo <= 0) c.FijaRango(0.01, 1000, "Altura de la fábrica");
         c.UsuarioEscribe("");
       }, "Altura de la fábrica"},
      // The floor's loads once read 0 (1.85 with no Msg 24 for 0.53).
      {"MDIN", "floor loads abc", [](Formulario& f) {
         if (f["chkForjado"].Value() != 1) f["chkForjado"].UsuarioPulsa();
         f("TxtQ", 2).UsuarioEscribe("abc");
         f("TxtQ", 3).UsuarioEscribe("abc");
       }, "Concarga"},
      // Load-bearing wall: the wall's weight once dropped (11.29 to 13.21).
      {"MURF", "density abc", [](Formulario& f) { f["TxtDensidad"].UsuarioEscribe("abc"); },
       "Densidad"},
      {"MURF", "density 12abc", [](Formulario& f) { f["TxtDensidad"].UsuarioEscribe("12abc"); },
       "Densidad"},
      // Combined footing: "en: B" named a box the sketch draws as "Ancho".
      {"ZACB", "width abc", [](Formulario& f) { f("TxCota", 9).UsuarioEscribe("abc"); },
       "Ancho (cm)"},
      {"ZACB", "gap abc", [](Formulario& f) { f("TxCota", 5).UsuarioEscribe("abc"); },
       "Distancia libre entre pilares (cm)"},
      {"ZACB", "load abc", [](Formulario& f) { f("TxTq", 0).UsuarioEscribe("abc"); },
       "Axil N del pilar 1"},
  };
  const auto listas = {&ElementosFabrica(), &ElementosCimentacion()};
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.codigo) + " " + k.que);
    auto w = AbreGuardado(Descriptor(listas, k.codigo), {"masonry", "foundations"});
    ASSERT_TRUE(w);
    RechazadoSinEscribir(*w, obra.rec, k.prepara, Msg(1567) + k.rotulo + "\r" + Msg(1995));
  }
}

// What the user reads when a box is refused: its caption, never the
// control's name, in the concrete, existing and timber windows; a negative
// size in the concrete beams is refused as in the steel and masonry windows
// (one box, Msg 1870), and a negative load the floors' and the timber
// regular beam's checks do not model (they are checked under gravity) is
// refused naming its box, before anything is asked or written.
TEST_F(ObraZelvarin, RefusalsNameTheBoxByItsCaption) {
  struct Caso {
    const char* codigo;
    const char* carpeta;
    const char* caja;
    int indice;
    const char* valor;
    enum { SinNumero, Negativa, Carga } clase;
    const char* rotulo;
  };
  const Caso casos[] = {
      {"HMEN", "concrete", "TxCota", 0, "abc", Caso::SinNumero, "h1 canto arranque"},
      {"HPIL", "concrete", "TxtQ", 3, "abc", Caso::SinNumero, "Axil N"},
      // The moments by the direction of the spans that give them.
      {"HPIL", "concrete", "TxtQ", 1, "abc", Caso::SinNumero, "Momento en dirección X (luces X)"},
      {"RHPI", "rehabilitation", "TxtQ", 2, "abc", Caso::SinNumero,
       "Momento en dirección Y (luces Y)"},
      {"HPIL", "concrete", "LePil", 0, "abc", Caso::SinNumero, "Luz izquierda (X)"},
      {"RHPI", "rehabilitation", "txtTramo", 3, "abc", Caso::SinNumero, "b (cm)"},
      {"FORU", "concrete", "txtForj", 1, "abc", Caso::SinNumero, "Intereje (cm)"},
      {"HVIR", "concrete", "txtCotHz", 2, "abc", Caso::SinNumero, "Luz del vano 2 del pórtico (m)"},
      {"MVIR", "timber", "txtCotVert", 0, "abc", Caso::SinNumero, "Vuelo del forjado (m)"},
      {"ESCH", "concrete", "TxtCanto", 0, "abc", Caso::SinNumero, "Canto, fila 1 (m)"},
      // Negative sizes: one box, by its caption.
      {"HVIG", "concrete", "TxCota", 1, "-1", Caso::Negativa, "Luz"},
      {"HVIG", "concrete", "TextDviga", 0, "-25", Caso::Negativa, "Ancho de la viga"},
      {"RHVI", "rehabilitation", "TxCota", 1, "-1", Caso::Negativa, "Luz"},
      {"HVIR", "concrete", "txtPil", 0, "-30", Caso::Negativa, "Pilar inferior izquierdo"},
      {"HMEN", "concrete", "TxCota", 1, "-60", Caso::Negativa, "h2 canto extremo"},
      {"MVIR", "timber", "TextDviga", 0, "-20", Caso::Negativa, "Ancho de la viga"},
      {"HVPR", "concrete", "txtPil", 1, "-30", Caso::Negativa, "Canto pilar derecho"},
      // Loads the checks take downwards only.
      {"FORU", "concrete", "TxtQ", 1, "-1", Caso::Carga, "Peso propio"},
      {"FORU", "concrete", "TxtQ", 7, "-1", Caso::Carga, "Sobrecargas de uso"},
      {"FORS", "concrete", "TxtQ", 2, "-1", Caso::Carga, "Cargas permanentes"},
      {"FORS", "concrete", "TxtQ", 8, "-1", Caso::Carga, "Tabiquería y cerramientos"},
      {"FORS", "concrete", "TxtQ", 0, "-1", Caso::Carga, "Carga puntual en el tramo (P)"},
      {"RHFU", "rehabilitation", "TxtQ", 1, "-1", Caso::Carga, "Peso propio"},
      {"MVIR", "timber", "TxtQ", 1, "-1", Caso::Carga, "q1"},
      {"MVIR", "timber", "TxtQ", 7, "-1", Caso::Carga, "Cerramiento perimetral"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.codigo) + " " + k.caja + "(" + std::to_string(k.indice) + ") = " +
                 k.valor);
    auto w = AbreGuardado(Descriptor({&ElementosHormigon(), &ElementosMadera(),
                                      &ElementosRehabilitacion()},
                                     k.codigo),
                          {k.carpeta});
    ASSERT_TRUE(w);
    const Formulario& f = *w;
    ASSERT_TRUE(EsEntradaDelCalculo(f, f.C(k.caja, k.indice)));
    const std::string esperado =
        k.clase == Caso::SinNumero ? Msg(1567) + k.rotulo + "\r" + Msg(1995)
        : k.clase == Caso::Negativa ? Msg(1870) + k.rotulo + "\r" + Msg(1995)
                                    : Msg(1693) + "\r" + Msg(1870) + k.rotulo;
    RechazadoSinEscribir(
        *w, obra.rec, [&k](Formulario& g) { g(k.caja, k.indice).UsuarioEscribe(k.valor); },
        esperado);
  }
}

// A list the check writes (the biaxial-bending row it took, none where no
// row applies) is no input: a column stored with no row chosen calculates
// as one stored with the first row, in both column windows.
TEST_F(ObraZelvarin, ColumnStoredWithNoBiaxialRowCalculates) {
  struct Caso {
    const char* codigo;
    const char* carpeta;
  };
  for (const Caso& k : {Caso{"HPIL", "concrete"}, Caso{"RHPI", "rehabilitation"}}) {
    SCOPED_TRACE(k.codigo);
    const auto listas = {&ElementosHormigon(), &ElementosRehabilitacion()};
    const DescriptorElemento& d = Descriptor(listas, k.codigo);
    std::string listados[2];
    int n = 0;
    for (const char* indice : {"0", "-1"}) {
      auto w = AbreGuardado(d, {k.carpeta}, [&](std::string b) {
        const std::string clave = "cmbesviada [ComboBox]\t.ListIndex\t";
        const std::size_t p = b.find(clave);
        if (p == std::string::npos) {
          ADD_FAILURE() << "no cmbesviada stored";
          return b;
        }
        b.replace(p + clave.size(), b.find("\r\n", p) - p - clave.size(), indice);
        return b;
      });
      ASSERT_TRUE(w);
      EXPECT_EQ((*w)["cmbesviada"].ListIndex(), std::stoi(indice));
      obra.rec->Limpia();
      ASSERT_TRUE(w->Calcula()) << (obra.rec->registros().empty() ? "" : obra.rec->registros()[0].texto);
      listados[n++] = Lee(w->RutaListado((*w)["txtTitulo"].Text()));
    }
    EXPECT_TRUE(listados[0] == listados[1]);
  }
}

// No bars or stirrups stand closer than 2 cm axis to axis (the clear
// distance between bars is at least 2 cm): a spacing of 1.9 cm, typed or
// stored, is a typo that once gave ">100" on shear and passed. It is
// refused naming its picker or box before anything is asked or written;
// 2 cm calculates. Each window that takes a spacing, by picker or box.
TEST_F(ObraZelvarin, SpacingsNoBarsCanHaveAreRefusedNamingThem) {
  prueba::PackEspanol pack;
  const std::string kPicker = "\r" + Msg(1570) + "2 cm\r" + Msg(1995);
  const std::string kCaja = "\r" + Msg(1941) + "2" + Msg(1942) + "1000\r" + Msg(1995);
  struct Caso {
    const char* codigo;
    const char* carpeta;
    const char* que;
    // Puts the spacing (cm) where the window reads it.
    std::function<void(Formulario&, double)> pon;
    std::string nombre, cola;
  };
  auto picker = [](const char* n, int i) {
    return [n, i](Formulario& f, double s) { f(n, i).FijaProp("Separacion", FormatoLibreUsuario(s)); };
  };
  const Caso casos[] = {
      {"HVIG", "concrete", "beam span stirrups", picker("UCArCer", 1), "UCArCer(1)", kPicker},
      {"HPIL", "concrete", "column ties", picker("UCCercos", -1), "UCCercos", kPicker},
      {"FORU", "concrete", "joist floor stirrups", picker("UCArCer", 1), "UCArCer(1)", kPicker},
      {"FORU", "concrete", "joist floor mesh", picker("UCMall", 0), "UCMall(0)", kPicker},
      {"HVPR", "concrete", "deep beam mesh", picker("UCMallazo1", -1), "UCMallazo1", kPicker},
      {"HVPR", "concrete", "deep beam stirrups", picker("UCArCer", 0), "UCArCer(0)", kPicker},
      {"ABAC", "concrete", "punching rows (m)", [](Formulario& f, double s) {
         // Each ticked row stands its own spacing from the row before.
         f("ChPun", 0).FijaValue(1);
         f("TxSep", 0).FijaText(FormatoLibreUsuario(s / 100));
       }, "Separación (m), fila 1", kPicker},
      {"MDIN", "masonry", "lintel stirrups", picker("UCArCer", 2), "UCArCer(2)", kPicker},
      {"RHVI", "rehabilitation", "existing beam stirrups by force",
       [](Formulario& f, double s) { f("txSepCer", 1).FijaText(FormatoLibreUsuario(s)); },
       "Separación cercos 1", kCaja},
      {"RHPI", "rehabilitation", "existing column ties by capacity", [](Formulario& f, double s) {
         f["Optcuantia"].UsuarioPulsa();
         f("txSepCer", 1).UsuarioEscribe(FormatoLibreUsuario(s));
       }, "Separación de los cercos", kPicker},
      {"RHPI", "rehabilitation", "existing column ties", picker("UCCercos", -1), "UCCercos", kPicker},
      {"RHFU", "rehabilitation", "existing joist floor stirrups by force",
       [](Formulario& f, double s) {
         // The capacity mode's own box: given by diameters it is no input.
         // The mode takes the bottom group by its capacity too.
         f["Optcuantia"].UsuarioPulsa();
         f("txArmVig", 7).UsuarioEscribe("5");
         f("txSepCer", 1).UsuarioEscribe(FormatoLibreUsuario(s));
       },
       "Separación cercos", kCaja},
  };
  const auto listas = {&ElementosHormigon(), &ElementosFabrica(), &ElementosRehabilitacion()};
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.codigo) + " " + k.que);
    for (const double s : {1.9, 2.0}) {
      auto w = AbreGuardado(Descriptor(listas, k.codigo), {k.carpeta});
      ASSERT_TRUE(w);
      Formulario& f = *w;
      const std::string titulo = f["txtTitulo"].Text();
      const std::string listado = w->RutaListado(titulo);
      const std::string datos = AnadeBarraFinal(CarpetaObra) + titulo + ".~" + ExtDeForm(f);
      const std::string listado_antes = Lee(listado), datos_antes = Lee(datos);
      k.pon(f, s);
      obra.rec->Limpia();
      const bool hecho = w->Calcula();
      const std::string texto = obra.rec->registros().empty() ? "" : obra.rec->registros()[0].texto;
      if (s < 2) {
        EXPECT_FALSE(hecho);
        ASSERT_EQ(obra.rec->registros().size(), 1u);
        EXPECT_EQ(texto.substr(0, Msg(1940).size()), Msg(1940));
        EXPECT_NE(texto.find(k.nombre), std::string::npos) << texto;
        EXPECT_EQ(texto.substr(texto.size() - std::min(texto.size(), k.cola.size())), k.cola) << texto;
        EXPECT_EQ(obra.rec->registros()[0].titulo, Msg(9));
        EXPECT_EQ(Lee(listado), listado_antes);
        EXPECT_EQ(Lee(datos), datos_antes);
      } else {
        EXPECT_TRUE(hecho) << texto;
      }
    }
  }
}

// A beam stored with its span stirrups (1 stirrup of 8 mm, 2 legs,
// A = 2 x 0.503 = 1.005 cm2) 0.2 cm apart in place of 20 once passed on
// shear: Vsu = 0.9 d A fyd / s grows 20/0.2 = 100 times, to
// 0.9 x d x 1.005e-4 x 400e3 / 0.002 = 18090 d kN (d in m), far above any
// load of the saved beam. No stirrup can stand so close: refused naming
// the picker, nothing written. A spacing of 0 keeps its own refusal.
TEST_F(ObraZelvarin, BeamStoredWithStirrupsCloserThan2cmIsRefused) {
  prueba::PackEspanol pack;
  const auto listas = {&ElementosHormigon()};
  auto guardada = [](const std::string& sep) {
    return [sep](std::string b) {
      const std::string clave = "UCArCer(1) [UCNumDiamSep]";
      std::size_t p = b.find(clave);
      if (p != std::string::npos) p = b.find("\t.Separacion\t", p);
      if (p == std::string::npos) {
        ADD_FAILURE() << "no span stirrups stored";
        return b;
      }
      p += std::string("\t.Separacion\t").size();
      b.replace(p, b.find("\r\n", p) - p, sep);
      return b;
    };
  };
  auto w = AbreGuardado(Descriptor(listas, "HVIG"), {"concrete"}, guardada("0,2"));
  ASSERT_TRUE(w);
  Formulario& f = *w;
  EXPECT_EQ(f("UCArCer", 1).Prop("Separacion"), "0,2");
  const std::string titulo = f["txtTitulo"].Text();
  const std::string datos = AnadeBarraFinal(CarpetaObra) + titulo + ".~" + ExtDeForm(f);
  const std::string listado = w->RutaListado(titulo);
  const std::string datos_antes = Lee(datos), listado_antes = Lee(listado);
  obra.rec->Limpia();
  EXPECT_FALSE(w->Calcula());
  ASSERT_EQ(obra.rec->registros().size(), 1u);
  EXPECT_EQ(obra.rec->registros()[0].texto,
            Msg(1940) + "UCArCer(1)\r" + Msg(1570) + "2 cm\r" + Msg(1995));
  EXPECT_EQ(Lee(datos), datos_antes);
  EXPECT_EQ(Lee(listado), listado_antes);
  // 0 is no spacing at all: the check's own "greater than zero" refusal.
  auto cero = AbreGuardado(Descriptor(listas, "HVIG"), {"concrete"}, guardada("0"));
  ASSERT_TRUE(cero);
  obra.rec->Limpia();
  EXPECT_FALSE(cero->Calcula());
  ASSERT_EQ(obra.rec->registros().size(), 1u);
  EXPECT_EQ(obra.rec->registros()[0].texto, Msg(1688));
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

TEST_P(BarridoTalmor, TypedValuesGiveAResultOrARefusal) {
  BarreTecleando(Descriptor({&ElementosTalmor()}, GetParam()), {"section_checker"}, ui_);
}

TEST_P(BarridoTalmor, ReadsOfBoxesThatAreNoInputChangeNothing) {
  LeeSoloLoQueSeVe(Descriptor({&ElementosTalmor()}, GetParam()), {"section_checker"}, ui_);
}

TEST_P(BarridoTalmor, SavedResultBoxesHoldAFreshCalculate) {
  ResultadosGuardadosFrescos(Descriptor({&ElementosTalmor()}, GetParam()), {"section_checker"}, ui_);
}

// The section checks' stirrups as the main program's: 1.9 cm refused
// naming the picker before the overwrite question, 2 cm calculates.
TEST_F(BarridoTalmor, StirrupsCloserThan2cmAreRefusedNamingThem) {
  prueba::PackEspanol pack;
  for (const char* codigo : {"SCOR", "STOR"}) {
    SCOPED_TRACE(codigo);
    for (const char* s : {"1,9", "2"}) {
      auto w = AbreGuardado(Descriptor({&ElementosTalmor()}, codigo), {"section_checker"});
      ASSERT_TRUE(w);
      Formulario& f = *w;
      const std::string datos = AnadeBarraFinal(CarpetaObra) + f["txtTitulo"].Text() + ".~" + ExtDeForm(f);
      const std::string datos_antes = Lee(datos);
      f("UCArCer", 0).FijaProp("Separacion", s);
      ui_->Limpia();
      const bool hecho = w->Calcula();
      const std::string texto = ui_->registros().empty() ? "" : ui_->registros()[0].texto;
      if (std::string(s) == "2") {
        EXPECT_TRUE(hecho) << texto;
        continue;
      }
      EXPECT_FALSE(hecho);
      ASSERT_EQ(ui_->registros().size(), 1u);
      EXPECT_EQ(texto, Msg(1940) + "UCArCer(0)\r" + Msg(1570) + "2 cm\r" + Msg(1995));
      EXPECT_EQ(Lee(datos), datos_antes);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, BarridoTalmor,
                         ::testing::ValuesIn(Codigos({&ElementosTalmor()})),
                         [](const auto& i) { return i.param; });

}  // namespace
}  // namespace zv
