#pragma once
// Ending the program at once, without unload handling, where a fault of the
// program leaves no sound way on. The programs keep the default (the process
// ends with the code); tests install an end that throws, to see it reached.
#include <functional>

namespace zv {

using FinFatal = std::function<void(int codigo)>;

// Installs the end; returns the previous one. An empty function restores
// the default.
FinFatal InstalaFinFatal(FinFatal fin);

// Runs the installed end. When that returns (it must not), the process ends
// all the same: callers rely on never coming back.
[[noreturn]] void TerminaPrograma(int codigo);

}  // namespace zv
