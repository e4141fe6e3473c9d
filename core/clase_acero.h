#pragma once
// Class of a rolled steel section in compression and in major-axis bending,
// and the flexural buckling reduction factor (CTE DB SE-A / EN 1993-1-1).
// Strengths and moduli in t/m2; section dimensions in any one length unit.
#include <optional>
#include <string>

namespace zv {

// Families "UPN" (one outstand per flange) and "IPN", "IPE", "HEA", "HEB",
// "HEM" (two), compared exactly. "otro" (a section typed by the user) has no
// class and gives nullopt silently; any other family shows "Sección no
// soportada" and gives nullopt. fy, tw or tf of 0 raise AppError 11.
std::optional<int> ClaseSeccionAxil(const std::string& familia, float fy, float h, float b,
                                    float tw, float tf, float r);
std::optional<int> ClaseSeccionFlexion(const std::string& familia, float fy, float h, float b,
                                       float tw, float tf, float r);

// Reduction factor chi for slenderness lambda (buckling length / radius of
// gyration), modulus E and the characteristic yield strength fy, on curve
// "a0", "a", "b", "c" or "d". chi never exceeds 1. An unknown curve raises
// AppError 380.
float CoefPandeo(float lambda, float E, float fy, const std::string& curva);

}  // namespace zv
