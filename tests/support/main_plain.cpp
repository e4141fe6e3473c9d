// Test entry point for plain C++ libraries: no Qt. The program folder comes
// from the build (ZEL_PROGRAM_DIR) so packs and tables are the shipped ones.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>

#include "core/carpetas.h"
#include "core/ficheros.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (const char* p = std::getenv("ZEL_PROGRAM_DIR")) zv::FijaCarpetaPrograma(p);
  // Nothing a test writes needs to outlive a power cut.
  zv::FijaSincronizaDisco(false);
  // The harness's windows allocate and free their forms thousands of times
  // a run: a heap that keeps what it grew to, instead of handing it back
  // and faulting it in again, took a third of the run's system time.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  mallopt(M_TOP_PAD, 256 << 20);
  return RUN_ALL_TESTS();
}
