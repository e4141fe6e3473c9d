#pragma once
// The Symbol font's glyphs as Unicode characters: listings and drawn
// controls written for that font show Greek and mathematical signs, whatever
// fonts this machine has.
namespace zv {
// The character of a Symbol-font byte, or 0 where the font has no glyph.
char32_t SimboloAUnicode(unsigned char b);
}  // namespace zv
