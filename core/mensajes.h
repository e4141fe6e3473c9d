#pragma once
// The message table: Msg(0..MsgMax), filled from the language pack from index 1
// on. Message numbers in code are always literals (Msg(168), never
// Msg(168 + k)), so a test can check that every number used has a text.
#include <string>

namespace zv {

inline constexpr int MsgMax = 3999;

// The text of message n; writable (an assignment stands until the next load
// of the pack). An index outside 0..MsgMax raises AppError 9.
std::string& Msg(int n);

// The chosen language: "<program's settings>"/"Preferencias"/"Lenguaje"
// ("Zelvarin4" or "RADIRO1"), "Español" when unset. Read on every call,
// never cached.
std::string LenguajeActual();

// <program folder>/lng/<language>/<fichero>. A language name that would
// leave the lng folder (separators, "." or "..") gives "" so that nothing
// outside the packs is ever opened.
std::string RutaIdioma(const std::string& fichero);

// Reloads Msg from the language's "MsgZelva.txt": line k is Msg(k). A
// missing or unreadable file leaves Msg as it is; lines past MsgMax are
// ignored; entries past the file's last line keep their texts.
void CargaMensajes();

}  // namespace zv
