// libFuzzer target for the element windows themselves: the first four bytes
// name an element code of the registry (the main program's, or Talmor's when
// built with ZEL_FUZZ_TALMOR), the rest is that element's data file. It is
// loaded into the element's real window model on the tests' work fixture as
// a List1 click loads it (every load pass, the hooks after loading), and
// Calculate is pressed with every question answered Yes. Any of these is a
// finding: a crash or undefined behaviour (the sanitizers), the error
// window, more than one box while loading (the loader's one warning), a box
// holding a non-finite number, a refused Calculate that wrote a file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "controls/pickers.h"
#include "core/globales.h"
#include "core/interaccion_recorder.h"
#include "core/registro_elementos.h"
#include "core/tipos_elemento.h"
#include "listing/linea_rtf.h"
#include "tests/support/no_finito.h"

#ifdef ZEL_FUZZ_TALMOR
#include "section_checker/elementos_talmor.h"
#include "section_checker/entorno_talmor_prueba.h"
#else
#include "concrete/elementos_hormigon.h"
#include "foundations/elementos_cimentacion.h"
#include "rehabilitation/elementos_rehabilitacion.h"
#include "masonry/elementos_fabrica.h"
#include "steel/elementos_acero.h"
#include "tests/support/obra_prueba.h"
#include "timber/elementos_madera.h"
#endif

namespace {

namespace fs = std::filesystem;
using zv::Interaccion_Registro;

#ifdef ZEL_FUZZ_TALMOR
// Talmor as its tests run it: its calculations folder, SI units, EHE-08,
// HA-25, B-500-S.
struct Entorno : zv::prueba::EntornoTalmor {
  Entorno() {
    zv::RegistraPickers();
    zv::IniciaRtf(0);
    zv::GuardaDat();
    zv::EHE = 2008;
    zv::TiHorGral = 3;
    zv::TiAceGral = 1;
    zv::SistemaUnidades = 0;
  }
  void TestBody() override {}
  zv::GrabadoraInstalada& Grabadora() { return ui_; }
  static const zv::ListaElementos& Lista() { return zv::ElementosTalmor(); }
};
#else
struct Entorno {
  Entorno() {
    zv::RegistraPickers();
    zv::IniciaRtf(1);
    for (const auto* l : {&zv::ElementosHormigon(), &zv::ElementosAcero(), &zv::ElementosMadera(),
                           &zv::ElementosFabrica(), &zv::ElementosCimentacion(),
                           &zv::ElementosRehabilitacion()})
      for (const auto& d : *l) lista.push_back({d.codigo, d.modelo});
  }
  zv::GrabadoraInstalada& Grabadora() { return obra.rec; }
  const zv::ListaElementos& Lista() const { return lista; }
  zv::prueba::ObraDePrueba obra;
  zv::ListaElementos lista;
};
#endif

std::map<std::string, std::string> Contenido(const std::string& carpeta) {
  std::map<std::string, std::string> r;
  for (const auto& e : fs::directory_iterator(carpeta)) {
    std::ifstream f(e.path(), std::ios::binary);
    r[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(f), {});
  }
  return r;
}

[[noreturn]] void Hallazgo(const char* que, const std::string& detalle) {
  std::fprintf(stderr, "FINDING: %s: %s\n", que, detalle.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Entorno* entorno = new Entorno;  // lives as long as the process
  if (size < 4) return 0;
  const std::string codigo(reinterpret_cast<const char*>(data), 4);
  const zv::DescriptorElemento* d = zv::BuscaElemento(entorno->Lista(), codigo);
  if (!d) return 0;
  zv::GrabadoraInstalada& rec = entorno->Grabadora();
  const std::string carpeta = zv::CarpetaObra;
  fs::create_directories(carpeta);
  for (const auto& e : fs::directory_iterator(carpeta)) fs::remove_all(e.path());

  auto w = d->modelo();
  {
    std::ofstream f(carpeta + "/Fuzz.~" + zv::ExtDeForm(*w), std::ios::binary);
    f.write(reinterpret_cast<const char*>(data) + 4, static_cast<std::streamsize>(size - 4));
  }
  // The main program lists the elements that have a listing.
  const std::string listado = w->RutaListado("Fuzz");
  if (!fs::exists(listado)) std::ofstream(listado, std::ios::binary) << "";
  w->Abre();
  rec->Limpia();
  zv::Control& lista = (*w)["List1"];
  bool listado_ok = false;
  for (int i = 0; i < lista.ListCount(); ++i)
    if (lista.List(i) == "Fuzz") lista.UsuarioElige(i), listado_ok = true;
  if (!listado_ok) Hallazgo("the element is not listed", codigo);
  if (rec->registros().size() > 1) Hallazgo("more than one box while loading", codigo);
  const auto antes = Contenido(carpeta);
  const bool hecho = w->Calcula();
  if (rec->Cuenta(Interaccion_Registro::Tipo::Error) != 0)
    Hallazgo("error window", rec->registros().back().texto);
  for (const auto& c : w->Controles())
    if (c->Kind() == "TextBox" && zv::prueba::MuestraNoFinito(c->Text()))
      Hallazgo("non-finite box", c->NombreCompleto() + " = " + c->Text());
  if (!hecho && Contenido(carpeta) != antes) Hallazgo("refused Calculate wrote a file", codigo);
  return 0;
}
