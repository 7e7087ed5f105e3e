// Lengths and quotients decided as exact decimal arithmetic decides them. The input gives depths
// and lengths as decimals, which binary doubles hold only to about 1e-16 of their size; a depth
// computed from the stations (s times h), from a sum of thicknesses or from a node at a quarter
// of a layer then differs from the decimal it stands for in its last bits, and the decision it
// takes (is the user curve above the excavation, does a layer begin at the free height, which
// station is nearest a node half-way between two) would flip with the last digit of an input.
// Here two lengths that agree to within kDecimalTolerance of their size are equal, and a quotient
// within kDecimalTolerance of a half (in increments, or of its size when that is larger) is the
// half, which rounds away from zero.
//
// The tolerance lies far above the binary noise of decimal inputs (about 1e-16 a value, 1e-13
// after the longest chains of sums and products the engine forms, 1e-12 where a host writes
// converted values to 12 significant digits) and far below any length an engineer gives: a
// millimetre in a 2500 m profile is 4e-7 of it, a hundredth of an inch of a thousand feet 8e-7.
#pragma once

#include <cmath>

namespace tobrin {

inline constexpr double kDecimalTolerance = 1e-9;

// Whether a and b are the same length (or the same deflection, or the same quotient of lengths)
// but for binary noise. A value that is not a finite number equals only itself.
inline bool decimal_equal(double a, double b) {
  if (a == b) return true;
  const double d = std::fabs(a - b);
  return std::isfinite(d) && d <= kDecimalTolerance * std::fmax(std::fabs(a), std::fabs(b));
}

// a < b, and a <= b, with lengths equal but for binary noise counted as equal. Comparisons with
// a value that is not a number are false, as those of the operators are.
inline bool decimal_less(double a, double b) { return a < b && !decimal_equal(a, b); }
inline bool decimal_less_equal(double a, double b) { return a <= b || decimal_equal(a, b); }

// The nearest whole number to the quotient q, halves away from zero; q within the tolerance of a
// half is the half. A value that is not a finite number is returned as it is.
inline double nearest_whole(double q) {
  if (!std::isfinite(q)) return q;
  const double a = std::fabs(q);
  const double below = std::floor(a);
  const double to_half = std::fabs(a - below - 0.5);
  const double r = to_half <= kDecimalTolerance * std::fmax(1.0, a) ? below + 1 : std::round(a);
  return q < 0 ? -r : r;
}

}  // namespace tobrin
