#include "core/errores.h"

#include <csignal>

#include <atomic>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>

#include "core/app_error.h"
#include "core/interaccion.h"

namespace zv {

std::string ProcError;

namespace {

FinPrograma& Fin() {
  static FinPrograma f;
  return f;
}

// True while the error window is up: its modal loop still delivers events,
// and a handler failing there must not stack a second window on the first.
bool g_mostrando = false;

void AvisoStderr(std::string_view proc, const std::string& que) {
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(proc.size()), proc.data(), que.c_str());
}

// The exception in flight, as the error the window shows.
AppError ErrorActual() {
  try {
    throw;
  } catch (const AppError& e) {
    return e;
  } catch (const std::bad_alloc&) {
    return AppError(err::OutOfMemory);
  } catch (const std::exception& e) {
    return AppError(err::Internal, e.what());
  } catch (...) {
    return AppError(err::Internal);
  }
}

}  // namespace

FinPrograma InstalaFinPrograma(FinPrograma fin) {
  FinPrograma prev = std::move(Fin());
  Fin() = std::move(fin);
  return prev;
}

void TerminaPrograma(int estado) {
  std::fflush(stderr);
  if (Fin()) {
    Fin()(estado);
    return;
  }
  std::_Exit(estado);
}

bool Protege(std::string_view proc, const std::function<void()>& cuerpo) {
  std::optional<AppError> error;
  try {
    cuerpo();
    return true;
  } catch (...) {
    try {
      error.emplace(ErrorActual());
    } catch (...) {
      // Building the description itself failed (memory exhausted).
    }
  }
  if (!error) {
    AvisoStderr(proc, "error 7");
    TerminaPrograma();
    return false;
  }
  if (g_mostrando) {
    AvisoStderr(proc, "error " + std::to_string(error->number()) + " (" + error->description() +
                    ") while the error window was showing");
    return false;
  }
  Boton respuesta = Boton::Ok;
  g_mostrando = true;
  try {
    ProcError.assign(proc);
    respuesta = UI().MostrarError(ProcError, *error);
  } catch (const std::exception& e) {
    // The window could not be shown: nobody can answer "Retry".
    AvisoStderr(proc, "error " + std::to_string(error->number()) + " (" + error->description() +
                    "); the error window failed: " + e.what());
    respuesta = Boton::Ok;
  } catch (...) {
    respuesta = Boton::Ok;
  }
  g_mostrando = false;
  if (respuesta == Boton::Retry) {
    ProcError = "Retry";
    return false;
  }
  ProcError = "Ok";
  TerminaPrograma();
  return false;
}

namespace {
std::atomic<bool>& TerminacionEnCurso() {
  static std::atomic<bool> pedida{false};
  return pedida;
}
}  // namespace

void PideTerminacion() { TerminacionEnCurso() = true; }

namespace {
volatile std::sig_atomic_t g_senal_terminacion = 0;
}  // namespace
void MarcaSenalTerminacion() noexcept { g_senal_terminacion = 1; }
bool SenalTerminacionRecibida() noexcept { return g_senal_terminacion != 0; }
void OlvidaSenalTerminacion() noexcept { g_senal_terminacion = 0; }
bool TerminacionPedida() { return TerminacionEnCurso(); }

}  // namespace zv
