#pragma once
// The message table: Msg(0..2000), filled from the language pack from index 1
// on. Message numbers in code are always literals (Msg(168), never
// Msg(168 + k)), so a test can check that every number used has a text.
#include <string>

namespace zv {

inline constexpr int MsgMax = 2000;

// The text of message n; writable (an assignment stands until the next load
// of the pack). An index outside 0..2000 raises AppError 9.
std::string& Msg(int n);

}  // namespace zv
