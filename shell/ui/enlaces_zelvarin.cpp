#include "shell/ui/enlaces_zelvarin.h"

#include <memory>
#include <string>

#include "core/formulario.h"
#include "core/datos_generales.h"
#include "core/errores.h"
#include "core/ui/vista_formulario.h"
#include "shell/common/enlaces.h"
#include "shell/common/estado_programa.h"
#include "shell/common/ui/autor.h"
#include "shell/common/ui/vista_actualiza.h"
#include "shell/common/ui/vista_help.h"
#include "shell/common/ui/instrucc.h"
#include "shell/common/ui/otros_programas.h"
#include "shell/common/ui/vista_qt.h"
#include "shell/menu.h"
#include "shell/ubicacion_obra.h"

namespace zv {

namespace {

// The works finder has ended: it may have changed the works folder and the
// open work in the settings. The main window follows them and opens the
// work again.
void VuelveDelBuscador(Aplicacion& app) {
  auto* m = app.Ventana<Menu>("Menu");
  if (!m || FinDelPrograma) return;
  Protege("Menu_Busca", [m] {
    UbicacionObra("NOMBRE.DAT", "L");
    Control& dire = m->C("Dire");
    if (dire.Text() == DirectorioActual)
      m->Dire_Change();
    else
      dire.FijaText(DirectorioActual);
    m->Show();
    SeleccionaEnLista(m->C("List1"), NombreObra);
  });
}

void Busca(Menu& m) {
  // The finder may move the open work away: its edit goes first.
  m.GuardaDescr();
  m.GuardaDat();
  m.Hide();
  Aplicacion& app = m.App();
  // The main window is hidden on purpose while the finder runs.
  auto ocupada = std::make_shared<Aplicacion::Ocupada>(app);
  EjecutaYEspera(ProgramaHermano("vezari"), {}, [&app, ocupada]() mutable {
    VuelveDelBuscador(app);
    ocupada.reset();
  });
}

void ElAutor(Menu& m) {
  m.Hide();
  Aplicacion& app = m.App();
  auto ocupada = std::make_shared<Aplicacion::Ocupada>(app);
  MuestraAutor(
      [&app, ocupada]() mutable {
        if (auto* menu = app.Ventana<Menu>("Menu"); menu && !FinDelPrograma) menu->Show();
        ocupada.reset();
      },
      nullptr, EnPrimerPlano);
}

void EnlazaMenu(Menu& m) {
  auto padre = [&m] { return static_cast<QWidget*>(VistaDe(m)); };
  m.On("HelpEstructura", Evento::Click,
       [padre] { MuestraAyuda("GRAL", padre(), EnPrimerPlano); });
  const std::pair<const char*, const char*> guias[] = {
      {"HelpPrograma", "prog"}, {"HelpPreguntas", "faq"}, {"HelpNovedades", "Noved"}};
  for (const auto& [item, pagina] : guias) {
    const std::string p = pagina;
    m.On(item, Evento::Click, [padre, p] { MuestraInstrucc(p, padre(), EnPrimerPlano); });
  }
  m.On("ElAutor", Evento::Click, [&m] { ElAutor(m); });
  m.On("Acerca", Evento::Click, [&m] {
    m.Hide();
    m.App().Muestra("Splash");
  });
  m.On("Busca", Evento::Click, [&m] { Busca(m); });
  m.On("ucbTALMOR", Evento::Click, [] { ArrancaSinEsperar(ProgramaHermano("talmor")); });
  m.On("UCBexplorer", Evento::Click, [] { AbreCarpeta(CarpetaObra); });
  m.On("UCButWeb", Evento::Click,
       [](Control& c) { AbreEnlace("MenuWeb" + std::to_string(c.Index())); });
  for (int i = 0; i <= 2; ++i)
    m.C("UCButWeb", i).FijaVisible(!DireccionEnlace("MenuWeb" + std::to_string(i)).empty());
}

}  // namespace

void RegistraEnlacesZelvarin(Aplicacion& app) {
  app.RegistraVentana("Instrucc", [] {
    auto* v = new Instrucc(PaginaInstrucc.empty() ? "prog" : PaginaInstrucc);
    VentanaCreada r;
    r.modelo = &v->Modelo();
    r.vista = std::make_unique<VistaQt>(v);
    return r;
  });
  // Loaded hidden by the start-up window, it is the silent check; shown by
  // the main window because that check found a newer version, it checks
  // again in view.
  app.RegistraVentana("frmActualizaViaWeb", [] { return CreaVentanaActualiza(); });
  Menu::RegistraExtension(EnlazaMenu);
  InstalaAyudaVentanas();
}

}  // namespace zv
