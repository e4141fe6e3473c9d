// Test entry point for plain C++ libraries: no Qt. The program folder comes
// from the build (ZEL_PROGRAM_DIR) so packs and tables are the shipped ones.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/carpetas.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (const char* p = std::getenv("ZEL_PROGRAM_DIR")) zv::FijaCarpetaPrograma(p);
  return RUN_ALL_TESTS();
}
