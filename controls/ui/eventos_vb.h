#pragma once
// Mouse buttons and modifier keys as the windows' handlers know them:
// buttons 1 left, 2 right, 4 middle; Shift 1, Ctrl 2, Alt 4.
#include <Qt>

namespace zv {

inline int BotonVb(Qt::MouseButton b) {
  return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 0;
}

// The buttons held during a move, as one mask.
inline int BotonesVb(Qt::MouseButtons b) {
  return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
         (b & Qt::MiddleButton ? 4 : 0);
}

inline int ShiftVb(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
         (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace zv
