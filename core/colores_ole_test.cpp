/*
 * Checks resolution through the classic table and through an installed resolver, the stored values
 * that name no colour, and the parsing of stored colour texts.
 */
#include "core/colores_ole.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(ColoresOleTest, PlainColoursPassAndSystemColoursGoThroughTheResolver) {
  EXPECT_EQ(TraduceColorOle(0x00336699u), 0x00336699u);
  EXPECT_EQ(TraduceColorOle(kOleCaraBoton), ColorSistemaClasico(RolColorSistema::CaraBoton));
  FijaResolutorColorSistema([](RolColorSistema r) {
    return r == RolColorSistema::CaraBoton ? 0xFF123456u : 0u;  // stray alpha is dropped
  });
  EXPECT_EQ(TraduceColorOle(kOleCaraBoton), 0x123456u);
  EXPECT_EQ(TraduceColorOle(kOleTextoBoton), 0u);
  // The resolver is process-wide, so it is emptied again before the test ends to leave the classic
  // table for the tests that follow.
  FijaResolutorColorSistema({});
  EXPECT_EQ(TraduceColorOle(kOleTextoBoton), ColorSistemaClasico(RolColorSistema::TextoBoton));
}

TEST(ColoresOleTest, ValuesThatNameNoColourAreUnresolvable) {
  // Each value fails a different rule: a top byte that is neither 0 nor 0x80, index 25, index 31,
  // or an index far past 30.
  for (std::uint32_t v : {0xFFFFFFFFu, 0x80000019u, 0x8000001Fu, 0x80001000u, 0x01000005u,
                          0x02FF0000u}) {
    EXPECT_FALSE(TraduceColorOle(v).has_value()) << std::hex << v;
  }
  EXPECT_EQ(RolDeColor(0x8000000Au), RolColorSistema::BordeActivo);
}

TEST(ColoresOleTest, ReadsStoredTexts) {
  struct Caso {
    const char* texto;
    std::optional<std::uint32_t> valor;
  } casos[] = {
      {"-2147483633", 0x8000000Fu}, {"&H8000000F&", 0x8000000Fu}, {"0x00C0C0C0", 0xC0C0C0u},
      {"12632256", 0xC0C0C0u},      {" 255 ", 255u},              {"-1", 0xFFFFFFFFu},
      {"", std::nullopt},           {"rojo", std::nullopt},       {"12x", std::nullopt},
      {"4294967296", std::nullopt}, {"&H&", std::nullopt},
  };
  for (const auto& c : casos) EXPECT_EQ(LeeColorOle(c.texto), c.valor) << c.texto;
}

}  // namespace
}  // namespace zv
