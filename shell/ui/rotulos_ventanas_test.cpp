// Every window of the main program, opened on a work with the default
// building data, and every window of the section checker, shows its
// captions whole in the interface face: a label, option, frame caption or
// combo item wider than its control is a fault the user reads as a cut word
// ("Recomenda", "Altura del edificio (m", "% redistribución plástica").
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <set>
#include <string>

#include "controls/ui/enlace_dibujados.h"
#include "concrete/viga_textos.h"
#include "controls/ui/rotulos_caben.h"
#include "core/ajustes.h"
#include "core/globales.h"
#include "core/portico_formulario.h"
#include "core/veredicto.h"
#include "core/ventana_elemento.h"
#include "core/archivo_obra.h"
#include "core/datos_generales.h"
#include "core/ui/fuente_interfaz.h"
#include "core/ui/vista_formulario.h"
#include "section_checker/entorno_talmor_prueba.h"
#include "section_checker/listado_talmor_prueba.h"
#include "section_checker/menu_talmor.h"
#include "section_checker/ui/ventanas_talmor.h"
#include "shell/common/ui/vista_qt.h"
#include "shell/entorno_prueba_shell.h"
#include "shell/ui/ventanas_zelvarin.h"
#include "tests/support/mensajes_marcados.h"

namespace zv {
namespace {

// The widest text a result box shows, by the window's key and the box's
// name: the frame's moments and shears (m·kN and kN, to hundredths; a
// regular beam's stays within three figures), its rotations (rad, to
// millionths, "-0,000000"); the lintel's deflection ratio, whose widest is
// the no-deflection text; every other box a coefficient or a figure of its
// size, whose widest below ">100" is "100,00".
std::string TextoMasAncho(const std::string& clave, const Control& caja) {
  const std::string& n = caja.Name();
  if (n == "txtGiro") return TextoGiroPortico(-0.888888);
  if (n == "txtMom" || n == "txtCor") return TextoEsfuerzoPortico(-99.999, 0);
  if (clave == "MDIN" && n == "TxtRes1" && caja.Index() == 3)
    return TextoRelacionFlecha(std::nullopt);
  // The concrete beams' serviceability verdict names what fails.
  if (n == "TxtRes4" && (clave == "HVIG" || clave == "HVIR" || clave == "RHVI" || clave == "RHVR"))
    return "No cumple (fisuraci\xC3\xB3n y flecha)";
  // The concrete beams' bar lengths, four characters at most.
  if (n == "TxLv" && (clave == "HVIG" || clave == "HVIR" || clave == "RHVI" || clave == "RHVR"))
    return TextoLongitud(98.88);
  return TextoCoefSeguridad(99.999);
}

// Every result box of an element window, filled with its widest text, shows
// it whole.
void CompruebaResultados(const std::string& clave, Formulario& f, const VistaFormulario& vista) {
  auto* ventana = dynamic_cast<VentanaElemento*>(&f);
  if (!ventana) return;
  for (const Control* c : ventana->Resultados()) {
    const std::string texto = TextoMasAncho(clave, *c);
    f(c->Name(), c->Index()).FijaText(texto);
    ProcesaPendientesQt();
    const QWidget* w = vista.Widget(c->Name(), c->Index());
    ASSERT_NE(w, nullptr) << clave << " " << c->NombreCompleto();
    if (const auto r = TextoCajaCortado(*w))
      ADD_FAILURE() << clave << " " << c->NombreCompleto() << " \"" << r->texto.toStdString()
                    << "\" needs " << r->necesita << " px, has " << r->cabe;
  }
}

class RotulosVentanas : public prueba::EntornoShell {
 protected:
  RotulosVentanas() : fuente_antes_(QApplication::font()) {
    InstalaFuenteInterfaz();
    RegistraVistasPrograma();  // as the program does at start
    InstalaPlataformaQt(app_);
    RegistraVentanasZelvarin(app_, "", tmp_.ruta());
    SaveSetting("Zelvarin4", "Obra", "Directorio", Obras());
    SaveSetting("Zelvarin4", "Obra", "Nombre", "Rotulos");
    SaveSetting("Zelvarin4", "Preferencias", "Aviso", "No");
    DatosVersion(Obra("Rotulos"), "4.00");
    CreaObra("Rotulos", "Obra de los rótulos");
    NombreObra = "Rotulos";
    CarpetaObra = Obra("Rotulos") + "/";
    Datos = DatosPorDefecto(0);
  }
  ~RotulosVentanas() override { QApplication::setFont(fuente_antes_); }

  QFont fuente_antes_;
  Aplicacion app_;
};

TEST_F(RotulosVentanas, EveryWindowShowsItsCaptionsWhole) {
  // The start-up window times out into the main window, and the listing
  // window wants a listing: neither is a layout of captions to check here.
  const std::set<std::string> fuera = {"Splash"};
  int abiertas = 0;
  Aplicacion::Ocupada viva(app_);  // closing the last window does not end the run
  for (const std::string& clave : app_.Claves()) {
    if (fuera.count(clave)) continue;
    Formulario* f = app_.Muestra(clave);
    ProcesaPendientesQt();
    QWidget* vista = f ? VistaDe(*f) : nullptr;
    if (!vista) continue;
    ++abiertas;
    // Panels count too: a data panel the window swaps in, a help panel.
    for (const RotuloCortado& r : RotulosCortados(*vista, true))
      ADD_FAILURE() << clave << " " << r.control.toStdString() << " \"" << r.texto.toStdString()
                    << "\" needs " << r.necesita << " px, has " << r.cabe;
    // With the work's comma, as a Spanish work writes them.
    const std::string sep = SepDecimal;
    SepDecimal = ",";
    CompruebaResultados(clave, *f, *VistaDe(*f));
    SepDecimal = sep;
    app_.Descarga(clave);
    ProcesaPendientesQt();
  }
  EXPECT_GT(abiertas, 10);
}

// The section checker's windows, with Talmor's own texts, after its start.
class RotulosTalmor : public prueba::EntornoTalmor {
 protected:
  RotulosTalmor() : fuente_antes_(QApplication::font()) {
    InstalaFuenteInterfaz();
    RegistraControlesDibujados();
    InstalaPlataformaQt(app_);
    RegistraVentanasTalmor(app_);
    prueba::CargaTextosTalmor();
    InicializaTalmor();
  }
  ~RotulosTalmor() override { QApplication::setFont(fuente_antes_); }

  prueba::MensajesMarcados mensajes_;
  QFont fuente_antes_;
  Aplicacion app_;
};

TEST_F(RotulosTalmor, EverySectionCheckWindowShowsItsCaptionsWhole) {
  const std::set<std::string> fuera = {"Splash"};
  int abiertas = 0;
  Aplicacion::Ocupada viva(app_);
  for (const std::string& clave : app_.Claves()) {
    if (fuera.count(clave)) continue;
    Formulario* f = app_.Muestra(clave);
    ProcesaPendientesQt();
    QWidget* vista = f ? VistaDe(*f) : nullptr;
    if (!vista) continue;
    ++abiertas;
    for (const RotuloCortado& r : RotulosCortados(*vista, true))
      ADD_FAILURE() << clave << " " << r.control.toStdString() << " \"" << r.texto.toStdString()
                    << "\" needs " << r.necesita << " px, has " << r.cabe;
    app_.Descarga(clave);
    ProcesaPendientesQt();
  }
  // The main window and the seven section checks at least.
  EXPECT_GE(abiertas, 8);
}

}  // namespace
}  // namespace zv
