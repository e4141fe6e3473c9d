#pragma once
// A message a calculation leaves for its window: the message number and the
// values the text inserts, in order. The calculation stays free of the
// language pack and the decimal separator; the window layer writes the text.
#include <vector>

namespace zv {

struct Aviso {
  int msg = 0;                  // 0: none
  std::vector<double> valores;  // inserted values, in the text's order
  bool operator==(const Aviso&) const = default;
};

}  // namespace zv
