// The fast path of the number fields: the F, E, D and kPE fields of the report and the real field
// of the plot output file, for finite values whose digits a 64-bit integer holds, in fields of up
// to 64 columns; and the integer fields of up to 64 columns. A field is laid out right to left
// over a row of blanks in the room it is given, which the statements of the report keep on the
// stack and hand to the line a line at a time.
//
// The digits are exact. A normal double is m 2^e with m an integer below 2^53, so |a| 10^k is
// m 10^k 2^e: for 0 <= k <= 19 the product m 10^k is an integer below 2^117, and rounding it times
// 2^e to an integer is a shift whose remainder is weighed against the half; for -19 <= k < 0,
// when m 2^e has an integer part within 64 bits, it is a division by 10^-k whose remainder, with
// the fraction the integer part leaves, is weighed against the half. Ties go to the even integer,
// as the general path rounds (io/edit_fields.cpp). Whatever these bounds leave out (zero digits
// of a subnormal, more than 17 significant digits, a wider field) goes to the general path, which
// is the reference the fast path is tested against, byte for byte.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "io/edit_fields.hpp"
#include "io/format.hpp"

namespace tobrin {
namespace {

using namespace field_arithmetic;

constexpr int kWidest = fast::kFieldRoom;  // the widest field the fast path lays out
constexpr int kMostDigits = 17;     // significant digits of an exponent form
constexpr int kMostDecimals = 19;   // decimals of a fixed form (10 to the 19 fits 64 bits)

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The `count` digits of n, which lies below 10^count, zeros in front, written so that they end
// at `end`; returns where they start. Eight digits at a time are split off in 64-bit arithmetic,
// the last eight or fewer taken two at a time in 32-bit arithmetic.
[[gnu::always_inline]] inline char* write_digits(char* end, std::uint64_t n, int count) {
  char* p = end;
  for (; count > 8; count -= 8) {
    auto eight = static_cast<std::uint32_t>(n % 100000000);
    n /= 100000000;
    for (int i = 0; i < 4; ++i) {
      const std::uint32_t q = eight / 100;
      p -= 2;
      std::memcpy(p, kDigitPairs + 2 * (eight - 100 * q), 2);
      eight = q;
    }
  }
  auto m = static_cast<std::uint32_t>(n);
  for (; count >= 2; count -= 2) {
    const std::uint32_t q = m / 100;
    p -= 2;
    std::memcpy(p, kDigitPairs + 2 * (m - 100 * q), 2);
    m = q;
  }
  if (count == 1) *--p = static_cast<char>('0' + m);
  return p;
}

// The eight digits of n (below 10^8), zeros in front, as the characters of a 64-bit word in the
// order they stand in memory on a little-endian machine: n is split into two halves of four digits
// in 32-bit lanes, each into two of two in 16-bit lanes, each into its digits in bytes. Each lane
// is divided by a multiplication and a shift that is exact for its bounds (v / 100 as v 10486 /
// 2^20 for v below 10^4, v / 10 as v 103 / 2^10 for v below 100), and no lane's product reaches
// the next lane.
[[gnu::always_inline]] inline std::uint64_t eight_digits(std::uint32_t n) {
  const std::uint64_t x = (n / 10000) | (std::uint64_t{n % 10000} << 32);
  const std::uint64_t hundreds = ((x * 10486) >> 20) & 0x0000007F0000007FULL;
  const std::uint64_t y = hundreds | ((x - hundreds * 100) << 16);
  const std::uint64_t tens = ((y * 103) >> 10) & 0x000F000F000F000FULL;
  return tens | ((y - tens * 10) << 8) | 0x3030303030303030ULL;
}

// Moves the first k characters from p one place to the left and puts the point after them;
// returns the new start.
[[gnu::always_inline]] inline char* insert_point(char* p, int k) {
  for (int i = 0; i < k; ++i) p[i - 1] = p[i];
  p[k - 1] = '.';
  return p - 1;
}

int digit_count(std::uint64_t n) {
  int count = 1;
  while (count < 20 && n >= kPowersOfTen[count]) ++count;
  return count;
}

// |a| 10^k cut to an integer q, and what was cut off against the half.
struct Scaled {
  enum Rest { Zero, BelowHalf, Half, AboveHalf };
  std::uint64_t q = 0;
  Rest rest = Zero;

  // q rounded half to even by its rest.
  std::uint64_t rounded() const { return q + (rest == AboveHalf || (rest == Half && (q & 1) != 0)); }
  // q / 10 rounded half to even: the rounding at the place one coarser, from the last digit of q
  // and its rest.
  std::uint64_t rounded_coarser() const {
    const std::uint64_t digit = q % 10, coarse = q / 10;
    const bool above = digit > 5 || (digit == 5 && rest != Zero);
    return coarse + (above || (digit == 5 && rest == Zero && (coarse & 1) != 0));
  }
};

// A rest r + f against the half, where f, when `more` is set, is some amount above 0 and below 1.
Scaled::Rest rest_of(std::uint64_t r, std::uint64_t half, bool more = false) {
  if (r < half) return r == 0 && !more ? Scaled::Zero : Scaled::BelowHalf;
  return r == half && !more ? Scaled::Half : Scaled::AboveHalf;
}

// m 2^e 10^k for 0 <= k <= 19: the product m 10^k shifted right by s = -e, the bits shifted out
// weighed against the half 2^(s-1). False when q is 2^63 or more.
bool scaled_up(std::uint64_t m, int e, int k, Scaled& v) {
  const U128 p = multiply(m, kPowersOfTen[k]);
  if (e >= 0) {
    if (p.hi != 0 || e >= 63 || (p.lo >> (63 - e)) != 0) return false;
    v = {p.lo << e, Scaled::Zero};
    return true;
  }
  const int s = -e;
  if (s < 64) {
    if ((p.hi >> s) != 0) return false;
    v = {(p.lo >> s) | (p.hi << (64 - s)), rest_of(p.lo & ((1ULL << s) - 1), 1ULL << (s - 1))};
  } else if (s == 64) {
    v = {p.hi, rest_of(p.lo, 1ULL << 63)};
  } else if (s < 128) {
    // The rest in units of 2^64, the low word its fraction.
    v = {p.hi >> (s - 64), rest_of(p.hi & ((1ULL << (s - 64)) - 1), 1ULL << (s - 65), p.lo != 0)};
  } else {
    v = {0, Scaled::BelowHalf};  // m 10^k is below 2^117: the value is below 2^-11
  }
  return (v.q >> 63) == 0;
}

// m 2^e / 10^j for 1 <= j <= 19: the integer part of m 2^e divided by 10^j, its remainder and the
// fraction below the integer part weighed against the half. False when the integer part is 2^63
// or more.
bool scaled_down(std::uint64_t m, int e, int j, Scaled& v) {
  std::uint64_t whole = 0;
  bool fraction = false;  // whether m 2^e has a fraction below its integer part
  if (e >= 0) {
    if (e > 10) return false;  // m 2^e would reach 2^63
    whole = m << e;
  } else if (-e >= 64) {
    fraction = true;
  } else {
    whole = m >> -e;
    fraction = (m & ((1ULL << -e) - 1)) != 0;
  }
  const std::uint64_t divisor = kPowersOfTen[j], half = divisor / 2;
  const std::uint64_t r = whole % divisor;
  v = {whole / divisor, rest_of(r, half, fraction)};
  return true;
}

// m 2^e 10^k for -19 <= k <= 19.
bool scaled(std::uint64_t m, int e, int k, Scaled& v) {
  return k >= 0 ? scaled_up(m, e, k, v) : scaled_down(m, e, -k, v);
}

// |a| 10^k rounded to an integer, half to even, for -22 <= k <= 22, by one multiplication or
// division of doubles: 10^|k| is a double exactly and the machine rounds the exact product or
// quotient T to the nearest double t. Below 2^52 every half-integer is a double, and rounding to
// nearest passes over no double: t lies on the same side of each half-integer as T, or on it. So
// unless t is a half-integer, T rounds to the integer nearest t. False for a t that is one (T a
// tie, or next to one: left to the integer arithmetic) and for t of 2^52 or more.
// The integer part of t is taken by truncation, which for t from 0 below 2^52 is its floor.
[[gnu::always_inline]] inline bool rounded_quickly(double a, int k, std::uint64_t& n) {
  if (k < -22 || k > 22) return false;
  const double t = k >= 0 ? std::fabs(a) * kExactPowersOfTen[k] : std::fabs(a) / kExactPowersOfTen[-k];
  if (!(t < 0x1p52)) return false;
  const auto whole = static_cast<std::int64_t>(t);
  const double from_half = t - static_cast<double>(whole) - 0.5;  // exact wherever it is near 0
  if (from_half == 0) return false;
  n = static_cast<std::uint64_t>(whole) + (from_half > 0 ? 1 : 0);
  return true;
}

// The first `count` (1 to 17) significant digits of |a|, rounded, as the integer n of count
// digits, and the decimal exponent x with |a| rounded = n 10^(x + 1 - count). False for zero and
// for what the integer arithmetic does not reach.
[[gnu::always_inline]] inline bool significant_digits(double a, int count, std::uint64_t& n, int& x) {
  std::uint64_t m = 0;
  int e = 0;
  if (!binary_parts(a, m, e)) return false;
  // |a| lies in [2^(b-1), 2^b), so the decimal exponent of |a| is x0 = floor((b - 1) log10 2) or
  // x0 + 1. (Here (b - 1) log10 2 in 32-bit fixed point, shifted down: for no b - 1 of a double
  // does it lie near enough to an integer for the fixed point to floor it otherwise.) |a| times
  // 10^(count - 1 - x0) is below 2 10^count: with count digits before its point x is x0, with
  // count + 1 it is x0 + 1 and the digits are rounded one place coarser. Digits that round up to
  // 10^count carried into a new leading digit: 1 and zeros, exponent x + 1.
  const int b = e + 53;
  x = static_cast<int>((static_cast<std::int64_t>(b - 1) * 1292913986LL) >> 32);
  const int k = count - 1 - x;
  const std::uint64_t low = kPowersOfTen[count - 1], high = kPowersOfTen[count];
  // First in doubles, for up to 15 digits (2 10^15 is below 2^52). With the digits of
  // |a| 10^(count - 1 - x) rounded below 10^count, x is right; rounded to 10^count, |a| times that
  // power lies within a half of 10^count, where both x and x + 1 give 1 and zeros with exponent
  // x + 1; rounded above, x + 1 is right and the digits are |a| 10^(count - 2 - x) rounded.
  std::uint64_t quick = 0;
  if (count <= 15 && rounded_quickly(a, k, quick) && quick >= low) {
    if (quick < high) {
      n = quick;
      return true;
    }
    if (quick == high) {
      n = low;
      ++x;
      return true;
    }
    if (rounded_quickly(a, k - 1, quick) && quick >= low && quick <= high) {
      ++x;
      n = quick;
      if (n == high) {
        n = low;
        ++x;
      }
      return true;
    }
  }
  Scaled v;
  if (k < -19 || k > 19 || !scaled(m, e, k, v)) return false;
  if (v.q < low || v.q / 10 >= high) return false;  // not as the bounds above say: the general path
  if (v.q >= high) {
    ++x;
    n = v.rounded_coarser();
  } else {
    n = v.rounded();
  }
  if (n == high) {
    n = low;
    ++x;
  }
  return true;
}

constexpr char kStars[kWidest + 1] =
    "****************************************************************";

// Fills the first w (at most kWidest) characters of p from a row of 32 or 64 equal characters.
[[gnu::always_inline]] inline void fill(char* p, int w, const char* row) {
  std::memcpy(p, row, 32);
  if (w > 32) std::memcpy(p + 32, row + 32, 32);
}

// Whether a number field whose body (all but its sign and the optional zero before the point)
// has `size` characters fits w columns, and whether the optional zero stays.
[[gnu::always_inline]] inline bool fits(int w, bool neg, bool& zero, int size) {
  const int sign = neg ? 1 : 0;
  if (sign + (zero ? 1 : 0) + size <= w) return true;
  zero = false;
  return sign + size <= w;
}

// The sign and the optional zero in front of a body that starts at q.
[[gnu::always_inline]] inline void put_front(char* q, bool neg, bool zero) {
  if (zero) *--q = '0';
  if (neg) *--q = '-';
}

}  // namespace

namespace fast {

bool put_e(char* p, int w, int d, int e, double v, int scale, char letter) {
  if (w > kWidest || d > kWidest || e > 9 || !std::isfinite(v)) return false;
  if (scale <= -d || scale >= d + 2) return false;  // refused by the general path
  const int count = scale > 0 ? d + 1 : d + scale;
  if (count > kMostDigits) return false;
  std::uint64_t n = 0;
  int x = 0;
  if (v != 0 && !significant_digits(v, count, n, x)) return false;
  // d.ddd times 10 to the x is 0.dddd times 10 to the x+1; the scale factor moves the point.
  const int exponent = v == 0 ? 0 : x + 1 - scale;
  const auto magnitude = static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent);
  // The exponent part: the letter, sign and two digits, or the sign and three digits when it
  // needs them; with e digits given, the letter, sign and e digits. Asterisks when it does not fit.
  const int exponent_digits = e == 0 ? (magnitude >= 100 ? 3 : 2) : e;
  const bool with_letter = exponent_digits != 3 || e != 0;
  const int zeros = scale > 0 ? 0 : -scale;  // between the point and the digits
  const int size = count + 1 + zeros + 1 + exponent_digits + (with_letter ? 1 : 0);
  const bool neg = std::signbit(v);
  bool zero = scale <= 0;
  if (magnitude >= kPowersOfTen[exponent_digits] || !fits(w, neg, zero, size)) {
    fill(p, w, kStars);
    return true;
  }
  fill(p, w, kFieldBlanks);
  char* const digits_end = p + w - (exponent_digits + 1 + (with_letter ? 1 : 0));
  char* q = digits_end - (count + 1 + zeros);  // where the digits and the point start
  if (count <= 8 && (scale == 0 || scale == 1) && w <= kWidest - 16 &&
      std::endian::native == std::endian::little) {
    // The digits as one word, written from the left: the bytes beyond the last digit fall on the
    // exponent part, written after them, or beyond the field, in the room it was given.
    const std::uint64_t word = eight_digits(static_cast<std::uint32_t>(n)) >> (8 * (8 - count));
    if (scale == 1) {
      q[0] = static_cast<char>(word & 0xff);
      q[1] = '.';
      const std::uint64_t rest = word >> 8;
      std::memcpy(q + 2, &rest, 8);
    } else {
      q[0] = '.';
      std::memcpy(q + 1, &word, 8);
    }
  } else {
    char* r = write_digits(digits_end, n, count);
    if (scale > 0) {
      r = insert_point(r, scale);
    } else {
      for (int i = 0; i < zeros; ++i) *--r = '0';
      *--r = '.';
    }
  }
  char* r = p + w;
  if (exponent_digits == 2) {
    r -= 2;
    std::memcpy(r, kDigitPairs + 2 * magnitude, 2);
  } else {
    r = write_digits(r, magnitude, exponent_digits);
  }
  *--r = exponent < 0 ? '-' : '+';
  if (with_letter) *--r = letter;
  put_front(q, neg, zero);
  return true;
}

bool put_f(char* p, int w, int d, double v, int scale) {
  if (w > kWidest || d > kMostDecimals || !std::isfinite(v)) return false;
  const int k = d + scale;  // the scale factor multiplies the value by 10 to the k
  if (k < 0 || k > kMostDecimals) return false;
  std::uint64_t n = 0;
  if (v != 0 && !rounded_quickly(v, k, n)) {
    std::uint64_t m = 0;
    int e = 0;
    Scaled scaled_value;
    if (!binary_parts(v, m, e) || !scaled_up(m, e, k, scaled_value)) return false;
    n = scaled_value.rounded();
    if ((n >> 63) != 0) return false;
  }
  // With no decimals the zero before the point is the only digit of the field and must stay.
  const bool no_whole = n < kPowersOfTen[d];
  const int count = no_whole && d > 0 ? d : digit_count(n);
  const bool neg = std::signbit(v);
  bool zero = no_whole && d > 0;
  if (!fits(w, neg, zero, count + 1)) {
    fill(p, w, kStars);
    return true;
  }
  fill(p, w, kFieldBlanks);
  char* const end = p + w;
  char* q = nullptr;
  if (d == 0) {
    end[-1] = '.';
    q = write_digits(end - 1, n, count);
  } else if (no_whole) {
    q = write_digits(end, n, d);
    *--q = '.';
  } else {
    q = insert_point(write_digits(end, n, count), count - d);
  }
  put_front(q, neg, zero);
  return true;
}

// 1PG24.15E3: the fixed form F19.(14 - x) and five blanks when the value rounded to 15 digits lies
// from 0.1 up to 10 to the 15, its digits those 15, the point after the first x + 1 of them (the
// fixed form rounds at the same place); otherwise, zero included, 1PE24.15E3. The fixed form,
// sign and zero included, always fits its 19 columns.
bool put_plot_real(char* p, double v) {
  constexpr int kWidth = 24;
  constexpr int kDigits = 15;
  if (!std::isfinite(v)) return false;
  std::uint64_t n = 0;
  int x = 0;
  if (v == 0 || !significant_digits(v, kDigits, n, x) || x < -1 || x >= kDigits) {
    return put_e(p, kWidth, kDigits, 3, v, 1, 'E');
  }
  fill(p, kWidth, kFieldBlanks);
  char* const q = insert_point(write_digits(p + kWidth - 5, n, kDigits), x + 1);
  put_front(q, std::signbit(v), x == -1);
  return true;
}

void put_i(char* p, int w, std::int64_t v, int m) {
  if (m == 0 && v == 0) return fill(p, w, kFieldBlanks);
  const bool neg = v < 0;
  const std::uint64_t magnitude = neg ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  const int count = digit_count(magnitude);
  const int digits = count < m ? m : count;  // zeros in front up to m digits
  if ((neg ? 1 : 0) + digits > w) return fill(p, w, kStars);
  fill(p, w, kFieldBlanks);
  char* q = write_digits(p + w, magnitude, count);
  for (int i = count; i < digits; ++i) *--q = '0';
  if (neg) *--q = '-';
}

// The fields as strings: laid out in room on the stack and appended.
bool append_e(std::string& out, int w, int d, int e, double v, int scale, char letter) {
  char room[kFieldRoom];
  if (!put_e(room, w, d, e, v, scale, letter)) return false;
  out.append(room, static_cast<size_t>(w));
  return true;
}

bool append_f(std::string& out, int w, int d, double v, int scale) {
  char room[kFieldRoom];
  if (!put_f(room, w, d, v, scale)) return false;
  out.append(room, static_cast<size_t>(w));
  return true;
}

bool append_plot_real(std::string& out, double v) {
  char room[kFieldRoom];
  if (!put_plot_real(room, v)) return false;
  out.append(room, 24);
  return true;
}

}  // namespace fast

void append_f(std::string& out, int w, int d, double v, int scale) {
  if (!fast::append_f(out, w, d, v, scale)) general::append_f(out, w, d, v, scale);
}

void append_e(std::string& out, int w, int d, int e, double v, int scale, char letter) {
  if (!fast::append_e(out, w, d, e, v, scale, letter)) general::append_e(out, w, d, e, v, scale, letter);
}

void append_plot_real(std::string& out, double v) {
  if (!fast::append_plot_real(out, v)) general::append_plot_real(out, v);
}

}  // namespace tobrin
