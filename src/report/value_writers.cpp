// The value writers with which the cross-section echo builds a report line piece by piece: each
// appends one field to the unit's current line, and WEOL ends the line after one blank.
//
// WREAL chooses between fixed and exponent form from the unrounded value, with its limits computed
// in single precision as the echo always had them: with 5 significant digits, values from 1.0E-4
// (exclusive) up to 100000 (exclusive) get a fixed form whose decimals keep 5 significant digits
// (7 decimals from 0.01 up to 0.1), smaller and larger ones the exponent form. Because the form is
// chosen before rounding, 99999.96 prints as 100000.0. Zero and values below 1.0E-50 in magnitude
// print as 0, without a sign.
#include <cmath>
#include <string>

#include "io/channel.hpp"
#include "io/format.hpp"
#include "report/report.hpp"

namespace tobrin {
namespace {

constexpr double kTiny = 1.0E-50;

// 10 to the power p (p >= 0) by repeated multiplication in single precision.
float single_power_of_ten(int p) {
  float r = 1.0F;
  for (int i = 0; i < p; ++i) r *= 10.0F;
  return r;
}

// The first n characters of text, padded with blanks to n.
void put_first_chars(TextUnit& unit, std::string_view text, size_t n) {
  unit.put_with([&](std::string& line) {
    const std::string_view head = text.substr(0, n);
    line.append(head);
    line.append(n - head.size(), ' ');
  });
}

void put_f(TextUnit& unit, int w, int d, double x) {
  unit.put_with([&](std::string& line) { append_f(line, w, d, x, 0); });
}
void put_e(TextUnit& unit, int w, int d, double x) {
  unit.put_with([&](std::string& line) { append_e(line, w, d, 0, x, 1, 'E'); });
}

}  // namespace

void WREAL(TextUnit& unit, int w, int n, double x) {
  if (x == 0 || std::fabs(x) < kTiny) {
    put_f(unit, w, n, 0.0);
    return;
  }
  const double lo = static_cast<double>(1.0F / single_power_of_ten(n - 1));
  const double hi = static_cast<double>(single_power_of_ten(n));
  const double a = std::fabs(x);
  if (!(a > lo && a < hi)) {  // NaN too: its field shows it
    put_e(unit, w, n, x);
    return;
  }
  int k = static_cast<int>(std::log10(a));
  if (k < 0) k -= 1;
  const int d = n - k;
  if (d > n + 2) {
    put_e(unit, w, n, x);
  } else {
    put_f(unit, w, d, x);
  }
}

void WINT(TextUnit& unit, int w, std::int32_t v) {
  unit.put_with([&](std::string& line) { append_i(line, w, v, 1); });
}

void WBLANK(TextUnit& unit, int n) {
  if (n > 0) unit.put_with([&](std::string& line) { line.append(static_cast<size_t>(n), ' '); });
}

void WCHAR1(TextUnit& unit, std::string_view text) { put_first_chars(unit, text, 1); }
void WCHAR2(TextUnit& unit, std::string_view text) { put_first_chars(unit, text, 2); }
void WCHAR3(TextUnit& unit, std::string_view text) { put_first_chars(unit, text, 3); }

void WEOL(TextUnit& unit) {
  unit.put(" ");
  unit.end_line();
}

}  // namespace tobrin
