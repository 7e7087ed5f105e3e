// Single-field editing of the report, the general path: integers (Iw, Iw.m), fixed point (Fw.d),
// exponent forms (Ew.d, kPEw.d, Dw.d, Ew.dEe), texts (Aw, A) and the real field of the plot output
// file (1PG24.15E3), for every value and field. The common fields are laid out by the fast path
// (io/fast_fields.cpp), which hands the rest to this one. Digits come from the exact binary value
// of a double, rounded to nearest with ties to even (the value 9.9995 is stored just below the
// tie, so F6.3 prints 9.999). A negative value that rounds to zero keeps its minus sign ("-0.00"),
// as does a negative zero. The 0 before the point of a value below 1 is printed only when the
// field has room for it. A value too wide for its field fills the field with asterisks.
//
// Every field is appended to the line being built: the digits are made in a buffer on the stack,
// and the field is laid out there (up to 64 columns) or straight into the line, so that writing a
// field takes no storage of its own once the line has grown to its length.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "io/edit_fields.hpp"
#include "io/format.hpp"
#include "shared/outcome.hpp"

namespace tobrin {
namespace {

using namespace field_arithmetic;

constexpr int kMaxDigits = 400;  // room for the fixed form of any double with its decimals

void blanks(std::string& out, int n) {
  if (n > 0) out.append(static_cast<size_t>(n), ' ');
}

void stars(std::string& out, int w) {
  if (w > 0) out.append(static_cast<size_t>(w), '*');
}

// `text` right-justified in w columns, or w asterisks when it is wider.
void right_justify(std::string& out, std::string_view text, int w) {
  if (static_cast<int>(text.size()) > w) return stars(out, w);
  blanks(out, w - static_cast<int>(text.size()));
  out.append(text);
}

// Exact decimal rounding in integers, for the common fields. A double is m 2^e with m an integer
// below 2^53, so |a| 10^k for 0 <= k <= 19 is the integer m 10^k (below 2^117) times 2^e, and its
// rounding to an integer, half to even, is a shift of that integer with its remainder weighed
// against the half: every step exact, the same digits as the conversion of the library gives.
// Values outside these bounds are left to the library.

// v >> s, v mod 2^s and 2^s, for 0 <= s < 128.
U128 shift_right(U128 v, int s) {
  if (s == 0) return v;
  if (s >= 64) return {0, v.hi >> (s - 64)};
  return {v.hi >> s, (v.lo >> s) | (v.hi << (64 - s))};
}
U128 low_bits(U128 v, int s) {
  if (s >= 64) return {s == 64 ? 0 : v.hi & ((1ULL << (s - 64)) - 1), v.lo};
  return {0, s == 0 ? 0 : v.lo & ((1ULL << s) - 1)};
}
U128 power_of_two(int s) { return s >= 64 ? U128{1ULL << (s - 64), 0} : U128{0, 1ULL << s}; }

// |a| 10^k rounded to an integer, half to even, when 0 <= k <= 19 and the result is below 2^63;
// false otherwise (and for zero, infinities and NaN).
bool scaled_integer(double a, int k, std::uint64_t& n) {
  std::uint64_t m = 0;
  int e = 0;
  if (k < 0 || k > 19 || !binary_parts(a, m, e)) return false;
  const U128 p = multiply(m, kPowersOfTen[k]);
  if (e >= 0) {
    if (p.hi != 0 || e >= 63 || (p.lo >> (63 - e)) != 0) return false;
    n = p.lo << e;
    return true;
  }
  const int sh = -e;
  if (sh >= 127) return false;
  const U128 q = shift_right(p, sh);
  if (q.hi != 0) return false;
  std::uint64_t r = q.lo;
  if (sh > 0) {
    // The remainder p mod 2^sh against the half, 2^(sh - 1).
    const U128 rem = low_bits(p, sh);
    const U128 half = power_of_two(sh - 1);
    const bool above = rem.hi > half.hi || (rem.hi == half.hi && rem.lo > half.lo);
    const bool tie = rem.hi == half.hi && rem.lo == half.lo;
    if (above || (tie && (r & 1) != 0)) ++r;
  }
  if (r >> 63 != 0) return false;
  n = r;
  return true;
}

// The digits of |a| with `decimals` digits after the point, the point itself removed, in `buf`;
// returns their count (at least decimals + 1).
int fixed_digits(double a, int decimals, char* buf, size_t size) {
  if (decimals < 0 || decimals > kMaxDigits) internal_error("fixed field with unusable decimals");
  std::uint64_t n = 0;
  if (scaled_integer(a, decimals, n)) {
    char digits[24];
    const int len = static_cast<int>(std::to_chars(digits, digits + sizeof digits, n).ptr - digits);
    const int pad = len < decimals + 1 ? decimals + 1 - len : 0;
    std::fill_n(buf, pad, '0');
    std::copy_n(digits, len, buf + pad);
    return pad + len;
  }
  std::to_chars_result r =
      std::to_chars(buf, buf + size, std::fabs(a), std::chars_format::fixed, decimals);
  if (r.ec != std::errc()) internal_error("fixed field does not fit its buffer");
  return static_cast<int>(std::remove(buf, r.ptr, '.') - buf);
}

// The first `count` significant digits of |a| (rounded) in `digits`, and the decimal exponent x
// such that |a| = d.ddd times 10 to the x. Zero gives zeros and exponent 0.
int significand(double a, int count, char* digits) {
  if (count < 1 || count > kMaxDigits) internal_error("exponent field with unusable digits");
  if (a == 0) {
    std::fill(digits, digits + count, '0');
    return 0;
  }
  if (count <= 18 && std::isfinite(a)) {
    // The decimal exponent x of |a| is floor(log10 |a|), within one of the estimate from the
    // binary exponent; the count digits are |a| 10^(count - 1 - x) rounded, which lies in
    // [10^(count-1), 10^count) for the right x, or is 10^count when the rounding carried into a
    // new leading digit (then 1 and zeros with exponent x + 1, the rounding at the coarser place
    // giving the same). The estimate is corrected before the digits are taken.
    // |a| lies in [2^(b-1), 2^b) with b the binary exponent of frexp; x is at most one above
    // floor((b - 1) log10 2).
    const int b = static_cast<int>((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7ff) - 1022;
    int x = static_cast<int>(std::floor((b - 1) * 0.30102999566398120));
    const std::uint64_t low = kPowersOfTen[count - 1], high = kPowersOfTen[count];
    for (int attempt = 0; attempt < 3; ++attempt) {
      std::uint64_t n = 0;
      if (!scaled_integer(a, count - 1 - x, n)) break;
      if (n > high) {
        ++x;
        continue;
      }
      if (n < low) {
        --x;
        continue;
      }
      if (n == high) {
        digits[0] = '1';
        std::fill(digits + 1, digits + count, '0');
        return x + 1;
      }
      std::to_chars(digits, digits + count, n);
      return x;
    }
  }
  char buf[kMaxDigits + 16];
  std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, std::fabs(a),
                                         std::chars_format::scientific, count - 1);
  if (r.ec != std::errc()) internal_error("exponent field does not fit its buffer");
  const char* e = std::find(buf, r.ptr, 'e');
  char* d = digits;
  for (const char* p = buf; p != e; ++p) {
    if (*p != '.') *d++ = *p;
  }
  int exponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, exponent);
  return exponent;
}

// Infinity and NaN as the Fortran run-time library prints them.
void non_finite(std::string& out, int w, double v) {
  if (std::isnan(v)) return w < 3 ? stars(out, w) : right_justify(out, "NaN", w);
  const bool neg = std::signbit(v);
  if (w < (neg ? 4 : 3)) return stars(out, w);
  const bool whole_word = w >= (neg ? 9 : 8);
  right_justify(out, neg ? (whole_word ? "-Infinity" : "-Inf") : (whole_word ? "Infinity" : "Inf"),
                w);
}

// The body of a number field (all but its sign and the optional zero before the point), as the
// pieces it is laid out from: texts, and runs of zeros.
class Body {
 public:
  void text(std::string_view t) { pieces_[count_++] = {t, 0}; }
  void zeros(int n) {
    if (n > 0) pieces_[count_++] = {{}, n};
  }
  int size() const {
    int n = 0;
    for (int i = 0; i < count_; ++i) n += static_cast<int>(pieces_[i].text.size()) + pieces_[i].zeros;
    return n;
  }
  // Writes the body from `p`; returns the end of what it wrote.
  // The pieces are a few characters each: copied character by character.
  char* copy_to(char* p) const {
    for (int i = 0; i < count_; ++i) {
      for (const char c : pieces_[i].text) *p++ = c;
      for (int k = 0; k < pieces_[i].zeros; ++k) *p++ = '0';
    }
    return p;
  }

 private:
  struct Piece {
    std::string_view text;
    int zeros;
  };
  Piece pieces_[8];
  int count_ = 0;
};

// The exponent part of an exponent form: with e = 0, the letter, sign and two digits, or the sign
// and three digits when the exponent needs them; with e > 0, the letter, sign and e digits. False
// when the exponent does not fit. `prefix` holds the letter and sign, `digits` the digits.
bool exponent_part(Body& body, int x, int e, char letter, char* prefix, char* digits) {
  const std::to_chars_result r = std::to_chars(digits, digits + 12, std::abs(x));
  const int len = static_cast<int>(r.ptr - digits);
  prefix[0] = letter;
  prefix[1] = x < 0 ? '-' : '+';
  if (e == 0) {
    if (len > 3) return false;
    if (len == 3) {
      body.text(std::string_view(prefix + 1, 1));
    } else {
      body.text(std::string_view(prefix, 2));
      body.zeros(2 - len);
    }
  } else {
    if (len > e) return false;
    body.text(std::string_view(prefix, 2));
    body.zeros(e - len);
  }
  body.text(std::string_view(digits, static_cast<size_t>(len)));
  return true;
}

// Lays out a number field: its sign, the optional zero before the point (kept when the field has
// room for it) and its body, right-justified, or asterisks when it does not fit. The field is
// written in place at the end of the line.
void fit(std::string& out, bool neg, bool optional_zero, const Body& body, int w) {
  const int sign = neg ? 1 : 0;
  bool zero = optional_zero;
  if (sign + (zero ? 1 : 0) + body.size() > w) {
    if (!zero || sign + body.size() > w) return stars(out, w);
    zero = false;
  }
  const int used = sign + (zero ? 1 : 0) + body.size();
  // A field of up to 64 columns is laid out on the stack over a row of blanks and appended whole.
  char field[fast::kFieldRoom];
  const bool small = w <= static_cast<int>(sizeof field);
  const size_t at = out.size();
  char* p = nullptr;
  if (small) {
    std::memcpy(field, fast::kFieldBlanks, sizeof field);
    p = field + (w - used);
  } else {
    out.resize(at + static_cast<size_t>(w));
    p = std::fill_n(out.data() + at, w - used, ' ');
  }
  if (neg) *p++ = '-';
  if (zero) *p++ = '0';
  body.copy_to(p);
  if (small) out.append(field, static_cast<size_t>(w));
}

}  // namespace

void append_i(std::string& out, int w, std::int64_t v, int m) {
  if (m == 0 && v == 0) return blanks(out, w);
  char digits[24];
  const std::uint64_t magnitude = v < 0 ? -static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, magnitude);
  const int len = static_cast<int>(r.ptr - digits);
  const int zeros = len < m ? m - len : 0;
  const int total = (v < 0 ? 1 : 0) + zeros + len;
  if (total > w) return stars(out, w);
  blanks(out, w - total);
  if (v < 0) out.push_back('-');
  out.append(static_cast<size_t>(zeros), '0');
  out.append(digits, static_cast<size_t>(len));
}

void append_count(std::string& out, int w, std::int64_t v) {
  char text[24];
  const std::to_chars_result r = std::to_chars(text, text + sizeof text, v);  // sign and digits
  append_i(out, std::max(w, static_cast<int>(r.ptr - text)), v, 1);
}

void append_a(std::string& out, std::string_view text, int w) {
  if (w >= 0 && static_cast<int>(text.size()) >= w) {
    out.append(text.substr(0, static_cast<size_t>(w)));
    return;
  }
  blanks(out, w - static_cast<int>(text.size()));  // none for A without a width
  out.append(text);
}

// The number fields for every value.
namespace general {

void append_f(std::string& out, int w, int d, double v, int scale) {
  if (!std::isfinite(v)) return non_finite(out, w, v);
  if (d + scale < 0) internal_error("scale factor below the decimals of an F field");
  // The scale factor multiplies the value by 10 to the k: the point moves, the digits stay. The
  // digits are taken as if padded with leading zeros to d + 1 of them: d after the point and at
  // least one before it, which is dropped when it is a zero.
  char buf[kMaxDigits + 320];
  const int n = fixed_digits(v, d + scale, buf, sizeof buf);
  const std::string_view digits(buf, static_cast<size_t>(n));
  Body body;
  bool no_whole = true;
  if (n >= d + 1) {
    std::string_view whole = digits.substr(0, static_cast<size_t>(n - d));
    const size_t first = whole.find_first_not_of('0');
    whole = first == std::string_view::npos ? std::string_view() : whole.substr(first);
    no_whole = whole.empty();
    if (no_whole && d == 0) {
      body.text("0.");  // with no decimals the zero is the only digit of the field and must stay
    } else {
      body.text(whole);
      body.text(".");
      body.text(digits.substr(static_cast<size_t>(n - d)));
    }
  } else {
    body.text(".");
    body.zeros(d - n);
    body.text(digits);
  }
  fit(out, std::signbit(v), no_whole && d > 0, body, w);
}

void append_e(std::string& out, int w, int d, int e, double v, int scale, char letter) {
  if (!std::isfinite(v)) return non_finite(out, w, v);
  if (scale <= -d || scale >= d + 2) internal_error("scale factor outside an exponent field");
  const int count = scale > 0 ? d + 1 : d + scale;
  char buf[kMaxDigits + 16];
  const int x = significand(v, count, buf);
  const std::string_view digits(buf, static_cast<size_t>(count));
  Body body;
  // d.ddd times 10 to the x is 0.dddd times 10 to the x+1; the scale factor moves the point.
  if (scale > 0) {
    body.text(digits.substr(0, static_cast<size_t>(scale)));
    body.text(".");
    body.text(digits.substr(static_cast<size_t>(scale)));
  } else {
    body.text(".");
    body.zeros(-scale);
    body.text(digits);
  }
  char prefix[2], exponent[12];
  if (!exponent_part(body, v == 0 ? 0 : x + 1 - scale, e, letter, prefix, exponent)) {
    return stars(out, w);
  }
  fit(out, std::signbit(v), scale <= 0, body, w);
}

// 1PG24.15E3: fixed form with 15 significant digits in 19 columns and five blanks when the value,
// rounded to 15 digits, lies from 0.1 up to 10 to the 15; otherwise, zero included, the exponent
// form 1PE24.15E3 (a negative zero keeps its sign there as in every other field). The form is
// chosen from the rounded value itself: a value an ulp below 1 - 0.5E-15 prints as
// 0.999999999999999, where a comparison with a boundary computed in floating point would print it
// as 1.00000000000000.
void append_plot_real(std::string& out, double v) {
  constexpr int kWidth = 24;
  constexpr int kDigits = 15;
  if (!std::isfinite(v)) return non_finite(out, kWidth, v);
  if (v != 0) {
    char buf[kMaxDigits + 16];
    const int x = significand(v, kDigits, buf);
    if (x >= -1 && x < kDigits) {
      // F19.(14 - x): its digits are those of the 15 significant digits just found. The point
      // falls after the first x + 1 of them, where the fixed form rounds at the same place; when
      // that rounding carried into a new leading digit, x is the exponent after the carry and the
      // fixed form's coarser rounding gives the same 1 and zeros.
      const std::string_view digits(buf, kDigits);
      const size_t whole = static_cast<size_t>(x + 1);
      Body body;
      body.text(digits.substr(0, whole));
      body.text(".");
      body.text(digits.substr(whole));
      fit(out, std::signbit(v), whole == 0, body, kWidth - 5);
      return blanks(out, 5);
    }
  }
  append_e(out, kWidth, kDigits, 3, v, 1, 'E');
}

}  // namespace general

std::string fmt_i(int w, std::int64_t v, int m) {
  std::string s;
  append_i(s, w, v, m);
  return s;
}

std::string fmt_count(int w, std::int64_t v) {
  std::string s;
  append_count(s, w, v);
  return s;
}

std::string fmt_f_scaled(int w, int d, double v, int scale) {
  std::string s;
  append_f(s, w, d, v, scale);
  return s;
}

std::string fmt_f(int w, int d, double v) { return fmt_f_scaled(w, d, v, 0); }

std::string fmt_e_exp(int w, int d, int e, double v, int scale, char letter) {
  std::string s;
  append_e(s, w, d, e, v, scale, letter);
  return s;
}

std::string fmt_e(int w, int d, double v, int scale, char letter) {
  return fmt_e_exp(w, d, 0, v, scale, letter);
}

std::string fmt_a(std::string_view text, int w) {
  std::string s;
  append_a(s, text, w);
  return s;
}

std::string plot_int(std::int32_t v) { return fmt_i(12, v); }

std::string plot_real(double v) {
  std::string s;
  append_plot_real(s, v);
  return s;
}

}  // namespace tobrin
