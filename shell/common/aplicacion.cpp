/*
 * Keeps the program's windows by key. Carga builds an Entrada (model, optional view and a watcher)
 * from registered factories and loads it. When a form unloads, its watcher moves the entry to
 * muertas_ and queues its callback. ProcesaPendientes, requested from the platform through
 * pide_proceso_, then destroys dead entries and runs queued work outside any window operation, and
 * ends the program once no loaded window is visible. Ocupada counts nested operations so nothing
 * is destroyed beneath them.
 */
#include "shell/common/aplicacion.h"

#include <algorithm>

#include "shell/common/estado_programa.h"

namespace zv {

namespace {
Aplicacion*& ActualPtr() {
  // A function-local static is null until the first Aplicacion sets it.
  static Aplicacion* a = nullptr;
  return a;
}
}  // namespace

class Aplicacion::Vigia : public ObservadorFormulario {
 public:
  Vigia(Aplicacion& app, Entrada& e) : app_(app), e_(e) {}
  void FormularioDescargado() override { app_.Descargada(e_); }

 private:
  Aplicacion& app_;
  Entrada& e_;
};

struct Aplicacion::Entrada {
  std::string clave;
  std::unique_ptr<Formulario> propio;  // null when the view owns the model
  Formulario* form = nullptr;
  std::unique_ptr<Vigia> vigia;
  std::unique_ptr<VistaVentana> vista;
  std::function<void()> al_descargar;
  bool muerta = false;
  // The watcher stops first; the view goes before a model it does not own
  // (it stops observing it in its destructor), and takes an owned one with it.
  ~Entrada() {
    if (form && vigia) form->DejaDeObservar(vigia.get());
    vista.reset();
    propio.reset();
  }
};

// Each new Aplicacion becomes current and remembers the previous one, which is restored in its
// destructor.
Aplicacion::Aplicacion() : anterior_(ActualPtr()) { ActualPtr() = this; }

Aplicacion::~Aplicacion() {
  entradas_.clear();
  muertas_.clear();
  if (ActualPtr() == this) ActualPtr() = anterior_;
}

Aplicacion* Aplicacion::Actual() { return ActualPtr(); }

Aplicacion::Ocupada::~Ocupada() {
  // Only the outermost Ocupada, ending with work pending, asks the platform to process again.
  if (--a_.ocupado_ == 0 && (!a_.cola_.empty() || !a_.muertas_.empty())) {
    if (a_.pide_proceso_) {
      a_.proceso_pedido_ = true;
      a_.pide_proceso_();
    }
  }
}

void Aplicacion::Registra(const std::string& clave, FabricaModelo modelo) {
  modelos_[clave] = std::move(modelo);
}

void Aplicacion::RegistraVista(const std::string& clave, FabricaVista vista) {
  vistas_[clave] = std::move(vista);
}

void Aplicacion::RegistraVentana(const std::string& clave, FabricaVentana ventana) {
  ventanas_[clave] = std::move(ventana);
}

bool Aplicacion::Registrada(const std::string& clave) const {
  auto it = modelos_.find(clave);
  auto jt = ventanas_.find(clave);
  // A key counts when it has a non-empty model or window factory; a view factory alone does not.
  return (it != modelos_.end() && it->second) || (jt != ventanas_.end() && jt->second);
}

std::vector<std::string> Aplicacion::Claves() const {
  std::vector<std::string> r;
  for (const auto& [clave, fabrica] : modelos_)
    if (fabrica) r.push_back(clave);
  for (const auto& [clave, fabrica] : ventanas_)
    if (fabrica && !modelos_.count(clave)) r.push_back(clave);
  std::sort(r.begin(), r.end());
  return r;
}

Aplicacion::Entrada* Aplicacion::Busca(const std::string& clave) const {
  for (const auto& e : entradas_)
    if (!e->muerta && e->clave == clave && e->form->Cargado()) return e.get();
  return nullptr;
}

Formulario* Aplicacion::Ventana(const std::string& clave) const {
  Entrada* e = Busca(clave);
  return e ? e->form : nullptr;
}

std::vector<std::string> Aplicacion::Cargadas() const {
  std::vector<std::string> r;
  for (const auto& e : entradas_)
    if (!e->muerta && e->form->Cargado()) r.push_back(e->clave);
  return r;
}

Formulario* Aplicacion::Carga(const std::string& clave) {
  if (Formulario* f = Ventana(clave)) return f;
  // After Termina nothing more loads.
  if (!Registrada(clave) || terminada_) return nullptr;
  Ocupada ocupada(*this);
  auto e = std::make_unique<Entrada>();
  e->clave = clave;
  auto w = ventanas_.find(clave);
  // A window factory wins over a model factory registered under the same key.
  if (w != ventanas_.end() && w->second) {
    VentanaCreada v = w->second();
    e->form = v.modelo;
    e->vista = std::move(v.vista);
  } else {
    e->propio = modelos_[clave]();
    e->form = e->propio.get();
    // The view exists before Load, so what Load does shows on screen.
    auto v = vistas_.find(clave);
    if (e->form && v != vistas_.end() && v->second) e->vista = v->second(*e->form);
  }
  if (!e->form) return nullptr;
  // The watcher is attached and the entry stored before Load, so an unload during Load is seen.
  // Carga then returns null.
  e->vigia = std::make_unique<Vigia>(*this, *e);
  e->form->Observa(e->vigia.get());
  Formulario* f = e->form;
  entradas_.push_back(std::move(e));
  f->Carga();
  return f->Cargado() ? f : nullptr;
}

Formulario* Aplicacion::Muestra(const std::string& clave, std::function<void()> al_descargar) {
  Ocupada ocupada(*this);
  Formulario* f = Carga(clave);
  if (!f) return nullptr;
  Entrada* e = Busca(clave);
  // An earlier callback is replaced only when a new one is given.
  if (al_descargar) e->al_descargar = std::move(al_descargar);
  f->Show();
  if (e->vista && f->Cargado()) e->vista->PonEncima(EnPrimerPlano);
  return f;
}

Formulario* Aplicacion::MuestraModal(const std::string& clave) {
  Ocupada ocupada(*this);
  Formulario* f = Carga(clave);
  if (!f) return nullptr;
  Entrada* e = Busca(clave);
  // Without a view, a modal request just shows the form.
  if (e->vista) {
    e->vista->PonEncima(EnPrimerPlano);
    e->vista->EjecutaModal();
  } else {
    f->Show();
  }
  return f;
}

void Aplicacion::Descarga(const std::string& clave) {
  if (Formulario* f = Ventana(clave)) f->Descarga();
}

void Aplicacion::FijaPlataforma(std::function<void()> pide_proceso, std::function<void()> terminar) {
  pide_proceso_ = std::move(pide_proceso);
  terminar_ = std::move(terminar);
}

void Aplicacion::Diferido(std::function<void()> trabajo) {
  cola_.push_back(std::move(trabajo));
  // Processing is requested at most once until ProcesaPendientes clears the flag, and not while
  // busy, because Ocupada asks when the count drops to 0.
  if (pide_proceso_ && !proceso_pedido_ && ocupado_ == 0) {
    proceso_pedido_ = true;
    pide_proceso_();
  }
}

void Aplicacion::Descargada(Entrada& e) {
  if (e.muerta) return;
  e.muerta = true;
  auto it = std::find_if(entradas_.begin(), entradas_.end(),
                         [&](const auto& p) { return p.get() == &e; });
  if (it != entradas_.end()) {
    muertas_.push_back(std::move(*it));
    entradas_.erase(it);
  }
  // What follows an unload runs after the window is gone.
  if (e.al_descargar) Diferido(std::move(e.al_descargar));
  else Diferido([] {});
}

void Aplicacion::ProcesaPendientes() {
  proceso_pedido_ = false;
  // A window operation is on the stack (a Load showing a box runs a nested
  // event loop): nothing may be destroyed under it. Ocupada asks again.
  if (ocupado_ > 0) return;
  while (!muertas_.empty() || !cola_.empty()) {
    // Both lists are moved out first because destructors and jobs may add new dead entries or
    // jobs. The loop repeats until both are empty.
    auto muertas = std::move(muertas_);
    muertas_.clear();
    muertas.clear();  // destroyed here, outside any of their handlers
    auto cola = std::move(cola_);
    cola_.clear();
    for (auto& t : cola) {
      // Each job runs under Ocupada, so any unload it causes only queues.
      Ocupada ocupada(*this);
      t();
    }
  }
  CompruebaFin();
}

void Aplicacion::CompruebaFin() {
  if (terminada_ || ocupado_ > 0) return;
  for (const auto& e : entradas_)
    if (!e->muerta && e->form->Cargado() && e->form->Visible()) return;
  Termina();
}

void Aplicacion::Termina() {
  terminada_ = true;
  // Hidden windows (a background download) must not keep the program
  // alive: they unload now, which ends what they were waiting for.
  std::vector<Entrada*> vivas;
  // The snapshot is needed because each Descarga moves its entry out of entradas_ during the loop.
  for (auto& p : entradas_) vivas.push_back(p.get());
  for (Entrada* e : vivas)
    if (!e->muerta && e->form->Cargado()) e->form->Descarga();
  entradas_.clear();
  muertas_.clear();
  cola_.clear();
  if (terminar_) terminar_();
}

}  // namespace zv
