// Runs the works finder's search over one folder and prints how many works
// it found and how long it took; used by tools/bench_vezari.sh.
#include <atomic>
#include <chrono>
#include <cstdio>

#include "works_finder/busqueda_obras.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  zv::Lugares lugares;
  lugares[zv::LugarOtra] = {argv[1], true};
  zv::CarpetasUsuario carpetas;
  std::atomic<bool> cancelar{false};
  auto t0 = std::chrono::steady_clock::now();
  zv::ResultadoBusqueda r = zv::BuscaObras(lugares, carpetas, cancelar);
  auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0);
  std::printf("%zu works in %ld folders, %.1f ms\n", r.obras.size(), r.carpetas, ms.count());
  return 0;
}
