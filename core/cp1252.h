#pragma once
// Windows-1252 <-> UTF-8. Work files, language packs and listings are
// Windows-1252 bytes on disk (works travel to and from Windows unchanged);
// inside the program every text is UTF-8.
#include <string>
#include <string_view>

namespace zv {

// Every byte maps to one character; the five bytes Windows leaves
// unassigned (81, 8D, 8F, 90, 9D) map to the C1 controls of the same value
// so that any file reads and writes back byte for byte.
std::string Cp1252AUtf8(std::string_view bytes);

// Characters outside Windows-1252 become '?' (plain files have no escape).
// Malformed UTF-8 is read byte by byte as Latin-1, never past the buffer.
std::string Utf8ACp1252(std::string_view utf8);

// True when every character of utf8 has a Windows-1252 byte.
bool RepresentableEnCp1252(std::string_view utf8);

// Decodes one code point at pos (advancing pos); malformed sequences yield
// the byte value itself. Never reads past the end: at or past the end it
// returns 0 and leaves pos as it is.
char32_t SiguienteCodigo(std::string_view utf8, size_t& pos);
void AnadeUtf8(std::string& out, char32_t cp);
// The Windows-1252 byte of a code point, or -1 when it has none.
int ByteCp1252(char32_t cp);

}  // namespace zv
