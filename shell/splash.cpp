#include "shell/splash.h"

#include <clocale>

#include "core/ajustes.h"
#include "core/errores.h"
#include "core/carpetas_shell.h"
#include "core/globales.h"
#include "core/idioma_form.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/tipos_elemento.h"
#include "core/version.h"
#include "listing/linea_rtf.h"
#include "shell/common/aplicacion.h"
#include "shell/common/estado_programa.h"
#include "shell/ubicacion_obra.h"

namespace zv {

namespace {
std::function<std::string()>& SeparadorDelSistema() {
  static std::function<std::string()> f = [] {
    const std::lconv* l = std::localeconv();
    return std::string(l && l->decimal_point && *l->decimal_point ? l->decimal_point : ".");
  };
  return f;
}
}  // namespace

void Splash::FijaSeparadorDelSistema(std::function<std::string()> f) {
  SeparadorDelSistema() = std::move(f);
}

Splash::Splash(Aplicacion& app, std::string argumento, std::string cwd)
    : Formulario("Splash"), app_(app), argumento_(std::move(argumento)), cwd_(std::move(cwd)) {
  FijaCaption("Zelvarin 2");
  Crea("Timer", "Timer1").FijaEnabled(false).GuardaPropiedad("Interval",
                                                              std::to_string(IntervaloTimer));
  Crea("Label", "Lbtitulo").FijaCaption(NombreProducto);
  Crea("Label", "Lbversion");
  Crea("Label", "Label6");
  Crea("Label", "Label7");
  Crea("UCButton", "UCButMail");
  for (int i = 0; i <= 4; ++i) Crea("UCButton", "UCButWeb", i);
  OnForm(Evento::Load, [this] { Protege("Splash_Form_Load", [this] { Form_Load(); }); });
  OnForm(Evento::Unload, ManejadorForm([this](ArgsEvento& a) {
           Protege("Splash_Form_Unload", [&] { Form_Unload(a); });
         }));
  On("Label6", Evento::Click, [this] { Click(); });
  On("Label7", Evento::Click, [this] { Click(); });
}

bool Splash::UsoAcercaDe() const { return app_.Ventana("Menu") != nullptr; }

void Splash::Form_Load() {
  CargaIdiomaForm(*this, false);
  const bool acerca = UsoAcercaDe();
  if (!acerca) {
    FinDelPrograma = false;
    ActualizacionPendiente = false;
  }
  Cargando = false;
  if (acerca) return;
  ModoPruebas = MarcaModoPruebas();
  CargaMensajes();
  RellenaTiposExt();
  IniciaRtf(0);
  CarpetaDocumentos = cQueryReg().GetFolder("Personal");
  UbicacionObra("nombre.dat", "L", "Si");
  if (TerminacionPedida()) return;
  AplicaArgumento(argumento_, cwd_);
}

void Splash::Form_Activate() {
  Protege("Splash_Form_Activate", [this] {
    C("Lbversion").FijaCaption(Msg(153) + FormatoDec2Punto(VersionNumero()));
    if (UsoAcercaDe()) {
      C("Timer1").FijaEnabled(false);
    } else {
      C("Timer1").FijaEnabled(true);
      SepDecimal = SeparadorDelSistema()();
    }
  });
}

void Splash::Timer1_Timer() {
  C("Timer1").FijaEnabled(false);
  Descarga();
}

void Splash::Click() { Descarga(); }

void Splash::Form_Unload(ArgsEvento&) {
  if (FinDelPrograma) return;
  if (GetSetting("Zelvarin4", "Preferencias", "BuscaVersion", "No") != "No" && !UsoAcercaDe() &&
      app_.Registrada("frmActualizaViaWeb"))
    app_.Carga("frmActualizaViaWeb");
  Hide();
  if (FinDelPrograma) return;
  app_.Muestra("Menu");
}

}  // namespace zv
