// Test entry point for Qt libraries: a QApplication on the offscreen platform
// so widget tests run without a display.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "core/carpetas.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (const char* p = std::getenv("ZEL_PROGRAM_DIR")) zv::FijaCarpetaPrograma(p);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
