/*
 * Checks PuertoVisible against a table of ports. Only one final colon goes, so ":" becomes empty,
 * "COM1::" keeps one colon and inner colons stay.
 */
#include "listing/impresion.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(PuertoVisible, DropsOnlyTheFinalColon) {
  const std::pair<const char*, const char*> casos[] = {
      {"LPT1:", "LPT1"}, {"USB001", "USB001"}, {"", ""}, {":", ""}, {"COM1::", "COM1:"},
      {"ipp://host:631/q", "ipp://host:631/q"}};
  for (const auto& [p, v] : casos) EXPECT_EQ(PuertoVisible(p), v) << p;
}

}  // namespace
}  // namespace zv
