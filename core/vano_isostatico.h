#pragma once
// The largest sagging moment of a span whose ends carry hogging moments:
// the statics every beam and joist check needs once it has the moment law
// of the span as a simply supported one.
#include <functional>
#include <initializer_list>

namespace zv {

// Largest value over 0 <= x <= L of m(x) - ML (1 - x/L) - MR x/L, with m the
// simply supported span's moment law (sagging positive) and ML, MR the end
// moments (hogging positive). `quiebros` are the abscissae where m has a
// kink (point loads, ends of load stretches): they are always looked at.
// Between kinks m is a concave parabola for downward loads, so a fine
// sampling refined around the best station finds the maximum to well below
// a thousandth of the span's moment.
double MomentoMaximoVano(double L, const std::function<double(double)>& m, double ML, double MR,
                         std::initializer_list<double> quiebros = {}, double* abscisa = nullptr);

}  // namespace zv
