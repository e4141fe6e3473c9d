// Test entry point for Qt libraries: a QApplication on the offscreen platform
// so widget tests run without a display.
#include <gtest/gtest.h>

#include <QApplication>
#include <malloc.h>

#include <cstdlib>

#include "core/carpetas.h"
#include "core/ficheros.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (const char* p = std::getenv("ZEL_PROGRAM_DIR")) zv::FijaCarpetaPrograma(p);
  // Nothing a test writes needs to outlive a power cut.
  zv::FijaSincronizaDisco(false);
  // The harness's windows allocate and free their forms thousands of times
  // a run: a heap that keeps what it grew to, instead of handing it back
  // and faulting it in again, took a third of the run's system time.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  mallopt(M_TOP_PAD, 256 << 20);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
