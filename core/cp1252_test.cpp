#include "core/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace zv {
namespace {

TEST(Cp1252Test, EveryByteRoundTripsThroughUtf8) {
  std::string todos;
  for (int b = 0; b < 256; ++b) todos.push_back(static_cast<char>(b));
  const std::string utf8 = Cp1252AUtf8(todos);
  EXPECT_EQ(Utf8ACp1252(utf8), todos);
  EXPECT_TRUE(RepresentableEnCp1252(utf8));
  // Each byte decodes to exactly one well-formed character.
  for (int b = 0; b < 256; ++b) {
    const std::string u = Cp1252AUtf8(std::string(1, static_cast<char>(b)));
    size_t pos = 0;
    const char32_t cp = SiguienteCodigo(u, pos);
    EXPECT_EQ(pos, u.size()) << "byte " << b;
    EXPECT_EQ(ByteCp1252(cp), b) << "byte " << b;
  }
}

TEST(Cp1252Test, KnownCharactersOfTheCodePage) {
  struct Caso {
    unsigned char byte;
    const char* utf8;
  };
  // From the published Windows-1252 table; the five unassigned bytes keep
  // their value as C1 controls so that any file reads and writes back.
  const Caso casos[] = {
      {0x80, "\xE2\x82\xAC"},  // €
      {0x81, "\xC2\x81"},     {0x8D, "\xC2\x8D"}, {0x8F, "\xC2\x8F"},
      {0x90, "\xC2\x90"},     {0x9D, "\xC2\x9D"}, {0x8A, "\xC5\xA0"},  // Š
      {0x93, "\xE2\x80\x9C"},                                          // “
      {0x96, "\xE2\x80\x93"},                                          // –
      {0x9F, "\xC5\xB8"},                                              // Ÿ
      {0xA0, "\xC2\xA0"},                                              // no-break space
      {0xBA, "\xC2\xBA"},                                              // º
      {0xD1, "\xC3\x91"},                                              // Ñ
      {0xF1, "\xC3\xB1"},                                              // ñ
      {0xFF, "\xC3\xBF"},                                              // ÿ
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Cp1252AUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8) << int(c.byte);
    EXPECT_EQ(Utf8ACp1252(c.utf8), std::string(1, static_cast<char>(c.byte))) << int(c.byte);
  }
}

TEST(Cp1252Test, OutsideTheCodePageAndMalformedInput) {
  // Greek alpha, an emoji (4 bytes) and a CJK character become one '?' each.
  EXPECT_EQ(Utf8ACp1252("a\xCE\xB1"
                        "b\xF0\x9F\x98\x80"
                        "c\xE4\xB8\xAD"),
            "a?b?c?");
  EXPECT_FALSE(RepresentableEnCp1252("\xCE\xB1"));
  // A sequence cut at the end of the buffer is read byte by byte, never past
  // it: 0xE2 is 'â' in Latin-1, 0x82 alone (U+0082) has no byte.
  EXPECT_EQ(Utf8ACp1252(std::string_view("x\xE2\x82", 3)), "x\xE2?");
  // Overlong and surrogate forms are not characters: their bytes are read
  // one by one as Latin-1 (U+0080 has no byte).
  EXPECT_EQ(Utf8ACp1252("\xC0\xAF"), "\xC0\xAF");
  EXPECT_EQ(Utf8ACp1252("\xED\xA0\x80"), "\xED\xA0?");
  size_t pos = 1;
  EXPECT_EQ(SiguienteCodigo("a", pos), 0u);
  EXPECT_EQ(pos, 1u);
}

}  // namespace
}  // namespace zv
