// Single-field editing of the report: integers (Iw, Iw.m), fixed point (Fw.d), exponent forms
// (Ew.d, kPEw.d, Dw.d, Ew.dEe), texts (Aw, A) and the real field of the plot output file
// (1PG24.15E3). Digits come from the exact binary value of a double, rounded to nearest with ties
// to even (the value 9.9995 is stored just below the tie, so F6.3 prints 9.999). A negative value
// that rounds to zero keeps its minus sign ("-0.00"), as does a negative zero. The 0 before the
// point of a value below 1 is printed only when the field has room for it. A value too wide for its
// field fills the field with asterisks.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

#include "io/format.hpp"
#include "shared/outcome.hpp"

namespace tobrin {
namespace {

constexpr int kMaxDigits = 400;  // room for the fixed form of any double with its decimals

std::string stars(int w) { return std::string(static_cast<size_t>(w > 0 ? w : 0), '*'); }

std::string right_justify(const std::string& s, int w) {
  if (static_cast<int>(s.size()) > w) return stars(w);
  return std::string(static_cast<size_t>(w) - s.size(), ' ') + s;
}

// |v| with `decimals` digits after the point (no point when decimals is 0).
std::string fixed_digits(double a, int decimals) {
  if (decimals < 0 || decimals > kMaxDigits) internal_error("fixed field with unusable decimals");
  char buf[kMaxDigits + 320];
  std::to_chars_result r =
      std::to_chars(buf, buf + sizeof buf, std::fabs(a), std::chars_format::fixed, decimals);
  if (r.ec != std::errc()) internal_error("fixed field does not fit its buffer");
  return std::string(buf, r.ptr);
}

// The first `count` significant digits of |a| (rounded), and the decimal exponent x such that
// |a| = d.ddd times 10 to the x. Zero gives zeros and exponent 0.
struct Significand {
  std::string digits;
  int exponent = 0;
};

Significand significand(double a, int count) {
  if (count < 1 || count > kMaxDigits) internal_error("exponent field with unusable digits");
  Significand s;
  if (a == 0) {
    s.digits.assign(static_cast<size_t>(count), '0');
    return s;
  }
  char buf[kMaxDigits + 16];
  std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, std::fabs(a),
                                         std::chars_format::scientific, count - 1);
  if (r.ec != std::errc()) internal_error("exponent field does not fit its buffer");
  std::string text(buf, r.ptr);
  size_t e = text.find('e');
  for (size_t i = 0; i < e; ++i) {
    if (text[i] != '.') s.digits.push_back(text[i]);
  }
  s.exponent = std::atoi(text.c_str() + e + 1);
  return s;
}

// Infinity and NaN as the Fortran run-time library prints them.
std::string non_finite(int w, double v) {
  if (std::isnan(v)) return w < 3 ? stars(w) : right_justify("NaN", w);
  const bool neg = std::signbit(v);
  if (w < (neg ? 4 : 3)) return stars(w);
  std::string word = w >= (neg ? 9 : 8) ? "Infinity" : "Inf";
  return right_justify(neg ? "-" + word : word, w);
}

// The exponent part of an exponent form: with e = 0, the letter, sign and two digits, or the sign
// and three digits when the exponent needs them; with e > 0, the letter, sign and e digits. Empty
// when the exponent does not fit.
std::string exponent_part(int x, int e, char letter) {
  const char sign = x < 0 ? '-' : '+';
  std::string digits = std::to_string(std::abs(x));
  if (e == 0) {
    if (digits.size() > 3) return {};
    if (digits.size() == 3) return sign + digits;
    return std::string{letter, sign} + std::string(2 - digits.size(), '0') + digits;
  }
  if (static_cast<int>(digits.size()) > e) return {};
  return std::string{letter, sign} + std::string(static_cast<size_t>(e) - digits.size(), '0') +
         digits;
}

// Places the sign and an optional leading zero: `body` is the field without either. The zero is
// kept when the field has room for it.
std::string fit(bool neg, bool optional_zero, const std::string& body, int w) {
  std::string with_zero = std::string(neg ? "-" : "") + (optional_zero ? "0" : "") + body;
  if (static_cast<int>(with_zero.size()) <= w) return right_justify(with_zero, w);
  if (!optional_zero) return stars(w);
  return right_justify(std::string(neg ? "-" : "") + body, w);
}

}  // namespace

std::string fmt_i(int w, std::int64_t v, int m) {
  if (m == 0 && v == 0) return std::string(static_cast<size_t>(w), ' ');
  std::string digits = std::to_string(v < 0 ? -static_cast<std::uint64_t>(v)
                                            : static_cast<std::uint64_t>(v));
  if (static_cast<int>(digits.size()) < m) {
    digits.insert(0, static_cast<size_t>(m) - digits.size(), '0');
  }
  return right_justify((v < 0 ? "-" : "") + digits, w);
}

std::string fmt_f_scaled(int w, int d, double v, int scale) {
  if (!std::isfinite(v)) return non_finite(w, v);
  if (d + scale < 0) internal_error("scale factor below the decimals of an F field");
  // The scale factor multiplies the value by 10 to the k: the point moves, the digits stay.
  std::string digits = fixed_digits(v, d + scale);
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  if (static_cast<int>(digits.size()) < d + 1) {
    digits.insert(0, static_cast<size_t>(d + 1) - digits.size(), '0');
  }
  std::string whole = digits.substr(0, digits.size() - static_cast<size_t>(d));
  size_t first = whole.find_first_not_of('0');
  whole = first == std::string::npos ? std::string() : whole.substr(first);
  std::string body = whole + "." + digits.substr(digits.size() - static_cast<size_t>(d));
  // With no decimals the zero is the only digit of the field and must stay.
  if (whole.empty() && d == 0) body = "0.";
  return fit(std::signbit(v), whole.empty() && d > 0, body, w);
}

std::string fmt_f(int w, int d, double v) { return fmt_f_scaled(w, d, v, 0); }

std::string fmt_e_exp(int w, int d, int e, double v, int scale, char letter) {
  if (!std::isfinite(v)) return non_finite(w, v);
  if (scale <= -d || scale >= d + 2) internal_error("scale factor outside an exponent field");
  const int count = scale > 0 ? d + 1 : d + scale;
  Significand s = significand(v, count);
  // d.ddd times 10 to the x is 0.dddd times 10 to the x+1; the scale factor moves the point.
  std::string exp = exponent_part(v == 0 ? 0 : s.exponent + 1 - scale, e, letter);
  if (exp.empty()) return stars(w);
  std::string body;
  if (scale > 0) {
    body = s.digits.substr(0, static_cast<size_t>(scale)) + "." +
           s.digits.substr(static_cast<size_t>(scale));
  } else {
    // Appended, not added to a literal: g++ 12 at -O3 warns of an overlap there that cannot occur.
    body = ".";
    body.append(static_cast<size_t>(-scale), '0');
    body += s.digits;
  }
  return fit(std::signbit(v), scale <= 0, body + exp, w);
}

std::string fmt_e(int w, int d, double v, int scale, char letter) {
  return fmt_e_exp(w, d, 0, v, scale, letter);
}

std::string fmt_a(std::string_view text, int w) {
  if (w < 0) return std::string(text);
  if (static_cast<int>(text.size()) >= w) return std::string(text.substr(0, static_cast<size_t>(w)));
  return std::string(static_cast<size_t>(w) - text.size(), ' ') + std::string(text);
}

std::string plot_int(std::int32_t v) { return fmt_i(12, v); }

// 1PG24.15E3: fixed form with 15 significant digits in 19 columns and five blanks when the value,
// rounded to 15 digits, lies from 0.1 up to 10 to the 15; otherwise, zero included, the exponent
// form 1PE24.15E3 (a negative zero keeps its sign there as in every other field). The form is
// chosen from the rounded value itself: a value an ulp below 1 - 0.5E-15 prints as
// 0.999999999999999, where a comparison with a boundary computed in floating point would print it
// as 1.00000000000000.
std::string plot_real(double v) {
  constexpr int kWidth = 24;
  constexpr int kDigits = 15;
  if (!std::isfinite(v)) return non_finite(kWidth, v);
  if (v != 0) {
    const int x = significand(v, kDigits).exponent;
    if (x >= -1 && x < kDigits) return fmt_f(kWidth - 5, kDigits - 1 - x, v) + "     ";
  }
  return fmt_e_exp(kWidth, kDigits, 3, v, 1, 'E');
}

}  // namespace tobrin
