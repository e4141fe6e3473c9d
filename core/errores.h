#pragma once
// The error convention every procedure with error handling follows: its body
// runs inside Protege, which catches whatever the body throws, names the
// procedure in ProcError and asks the user through the error window. The
// answer "Retry" makes the procedure return at once to its caller with the
// rest of its body skipped (a failing statement is never run again); any
// other answer ends the program at once, without unload handling and without
// saving anything, because the program's state can no longer be trusted.
#include <functional>
#include <string>
#include <string_view>

namespace zv {

// The name of the failing procedure while the error window is asked; after
// the answer it holds "Retry" or "Ok".
extern std::string ProcError;

// Exit status of a program ended from the error window.
inline constexpr int EstadoFinPorError = 3;

// Runs cuerpo. True when it ran to its end; false when it failed and the
// user chose "Retry" (or when a second error arrived while the error window
// was already showing: that one is not asked, its procedure just returns).
// Never lets an exception through, so nothing reaches the Qt event loop.
// A function that must give back a result assigns it, as it goes, to a
// variable of its caller captured by the body: after "Retry" the caller has
// whatever the body had set by then.
bool Protege(std::string_view proc, const std::function<void()>& cuerpo);

// Ends the program at once with the given status: std::_Exit, so no
// destructor, atexit handler or buffered write runs. Tests install an ending
// of their own, which may return (InstalaFinPrograma gives back the previous
// one; an empty one restores std::_Exit); TerminaPrograma returns only then.
using FinPrograma = std::function<void(int estado)>;
FinPrograma InstalaFinPrograma(FinPrograma fin);
void TerminaPrograma(int estado = EstadoFinPorError);

// Set once the desktop asks the program to end (a termination signal). From
// then on no question is asked and the start-up sequence stops, so that
// nothing the user did not ask for is written on the way out.
void PideTerminacion();
bool TerminacionPedida();

// Marked from a termination signal's handler itself (async-signal-safe), so
// that long work running outside the event loop (a work being copied across
// file systems) can stop, clean up after itself and let the program end.
void MarcaSenalTerminacion() noexcept;
bool SenalTerminacionRecibida() noexcept;
// Forgets the mark: for tests, which go on after "receiving" one.
void OlvidaSenalTerminacion() noexcept;

}  // namespace zv
