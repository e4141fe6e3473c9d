#pragma once
// What every view converts at the model's edge: the model keeps UTF-8
// std::string and twips, Qt wants QString and pixels.
#include <QString>
#include <string>

namespace zv {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// Twips to pixels at the design's 15 twips a pixel.
inline int Px(int twips) { return twips / 15; }

}  // namespace zv
