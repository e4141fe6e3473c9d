// Headless run of one saved element, for end-to-end checks:
//   zel_ejecuta_elemento <work folder> <title | data file "<title>.~XX"> [code
//                        [button ...]]
//   zel_ejecuta_elemento --talmor [--ehe 1998|2008] <calculations folder>
//                        <title | "<title>.~XX"> [code]
// The Talmor profile runs the section checks as the section checker does:
// its identity (data files listed, listings "<title>.lXX.rtf"), its message
// file "TALMOR/Español.txt", SI units and the defaults of its main window
// (EHE-08, HA-25, B-500-S), which a stored check does not carry. --ehe is
// the edition chosen in that main window (a stored check does not carry it
// either); without it the main window's default EHE-08 holds.
// Opens the element's window model, loads the element, clicks the named
// buttons in their order (a name, or "Name(i)"; the code must then be
// given), presses Calculate answering Yes to every question, and leaves the listing and the data file
// in the work. Prints the listing's path; the boxes shown go to stderr.
// Numbers are written with the decimal separator of the user's locale, as
// the program does. Exit status 0 when calculated and saved, 1 otherwise, 2
// on bad usage.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "concrete/elementos_hormigon.h"
#include "foundations/elementos_cimentacion.h"
#include "rehabilitation/elementos_rehabilitacion.h"
#include "masonry/elementos_fabrica.h"
#include "steel/elementos_acero.h"
#include "controls/pickers.h"
#include "core/archivo_obra.h"
#include "core/carpetas.h"
#include "core/datos_generales.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/globales.h"
#include "core/ejecuta_elemento.h"
#include "core/tipos_elemento.h"
#include "listing/linea_rtf.h"
#include "section_checker/elementos_talmor.h"
#include "section_checker/talmor.h"
#include "timber/elementos_madera.h"

namespace {

// args: <folder> <element> [code], after --talmor and its options.
int EjecutaTalmor(int ehe, int argc, char** args) {
  zv::IniciaTalmor();
  if (!zv::CargaMensajesTalmor()) {
    std::fprintf(stderr, "No se pueden leer los textos de Talmor: %s\n",
                 zv::RutaMensajesTalmor().c_str());
    return 1;
  }
  zv::SepDecimal = zv::SeparadorDecimalDelEntorno();
  zv::RellenaTiposExtTalmor();
  zv::RegistraPickers();
  zv::IniciaRtf(0);
  zv::SistemaUnidades = 0;
  zv::EHE = ehe;
  zv::TiHorGral = 3;
  zv::TiAceGral = 1;
  zv::GrabadoraInstalada rec;
  const std::string obra = std::filesystem::absolute(args[0]).string();
  const auto r = zv::EjecutaElemento(zv::ElementosTalmor(), obra, args[1], argc == 3 ? args[2] : "");
  for (const auto& x : rec->registros()) std::fprintf(stderr, "%s\n", x.texto.c_str());
  for (const auto& m : r.mensajes) std::fprintf(stderr, "%s\n", m.c_str());
  if (!r.calculado) return 1;
  std::printf("%s\n", r.listado.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool talmor = argc > 1 && std::string(argv[1]) == "--talmor";
  if (!talmor && argc < 3) {
    std::fprintf(stderr,
                 "uso: %s <carpeta de obra> <título | fichero .~XX> [código [botón ...]]\n"
                 "(los números se escriben con el separador decimal del idioma del sistema)\n",
                 argv[0]);
    return 2;
  }
  const char* programa = std::getenv("ZEL_PROGRAM_DIR");
  zv::FijaCarpetaPrograma(programa ? std::string(programa)
                                   : std::filesystem::absolute(argv[0]).parent_path().string());
  // The per-user folder as the program takes it: the joist catalogue and
  // the other user files are found there.
  zv::FijaCarpetaDatosUsuario(zv::CarpetaDatosUsuarioDelEntorno());
  if (talmor) {
    int ehe = 2008;
    int primero = 2;
    if (argc > 2 && std::string(argv[2]) == "--ehe") {
      const std::string edicion = argc > 3 ? argv[3] : "";
      ehe = edicion == "1998" ? 1998 : edicion == "2008" ? 2008 : 0;
      primero = 4;
    }
    const int resto = argc - primero;
    if (ehe == 0 || resto < 2 || resto > 3) {
      std::fprintf(stderr,
                   "uso: %s --talmor [--ehe 1998|2008] <carpeta de cálculos> "
                   "<título | fichero .~XX> [código]\n",
                   argv[0]);
      return 2;
    }
    return EjecutaTalmor(ehe, resto, argv + primero);
  }
  zv::CargaMensajes();
  zv::SepDecimal = zv::SeparadorDecimalDelEntorno();
  zv::RellenaTiposExt();
  zv::RegistraPickers();
  zv::GrabadoraInstalada rec;  // boxes of the building-data read
  // The listing's unit texts follow the work's unit system.
  const std::string obra = std::filesystem::absolute(argv[1]).string();
  zv::CarpetaObra = obra;
  std::string texto;
  zv::ArchivoObra("DATOS.~CE", "L", texto);
  zv::IniciaRtf(zv::SistemaUnidades);
  // Every element library's windows, so that any saved element runs.
  zv::ListaElementos elementos = zv::ElementosHormigon();
  for (const auto& d : zv::ElementosAcero()) elementos.push_back({d.codigo, d.modelo});
  for (const auto& d : zv::ElementosMadera()) elementos.push_back({d.codigo, d.modelo});
  for (const auto& d : zv::ElementosFabrica()) elementos.push_back({d.codigo, d.modelo});
  for (const auto& d : zv::ElementosCimentacion()) elementos.push_back({d.codigo, d.modelo});
  for (const auto& d : zv::ElementosRehabilitacion()) elementos.push_back({d.codigo, d.modelo});
  const std::vector<std::string> botones(argv + std::min(argc, 4), argv + argc);
  const auto r = zv::EjecutaElemento(elementos, obra, argv[2], argc >= 4 ? argv[3] : "", botones);
  for (const auto& x : rec->registros()) std::fprintf(stderr, "%s\n", x.texto.c_str());
  for (const auto& m : r.mensajes) std::fprintf(stderr, "%s\n", m.c_str());
  if (!r.calculado) return 1;
  std::printf("%s\n", r.listado.c_str());
  return 0;
}
