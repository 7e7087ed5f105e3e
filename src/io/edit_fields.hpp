// The two paths of the number fields. The fast path (io/fast_fields.cpp) lays out the common
// fields in integer arithmetic and returns false for what it does not take; the general path
// (io/edit_fields.cpp) takes every value and field and is what the fast path must match byte for
// byte. The public append_f, append_e and append_plot_real of io/format.hpp try the fast path
// first. Both are declared here so that a test can hold the one against the other.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

namespace tobrin {

// The integer arithmetic of both paths: the powers of ten that 64 bits hold, the 128-bit product
// of two 64-bit integers, and a double as m 2^e.
namespace field_arithmetic {

// The powers of ten that a double holds exactly.
inline constexpr double kExactPowersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

inline constexpr std::uint64_t kPowersOfTen[20] = {1ULL,
                                                   10ULL,
                                                   100ULL,
                                                   1000ULL,
                                                   10000ULL,
                                                   100000ULL,
                                                   1000000ULL,
                                                   10000000ULL,
                                                   100000000ULL,
                                                   1000000000ULL,
                                                   10000000000ULL,
                                                   100000000000ULL,
                                                   1000000000000ULL,
                                                   10000000000000ULL,
                                                   100000000000000ULL,
                                                   1000000000000000ULL,
                                                   10000000000000000ULL,
                                                   100000000000000000ULL,
                                                   1000000000000000000ULL,
                                                   10000000000000000000ULL};

struct U128 {
  std::uint64_t hi = 0, lo = 0;
};

inline U128 multiply(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a0 = a & 0xffffffffU, a1 = a >> 32, b0 = b & 0xffffffffU, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xffffffffU) + (p10 & 0xffffffffU);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xffffffffU)};
}

// |a| as m 2^e, m an integer below 2^53, from the bits of the double; false for zero, subnormal
// and non-finite values.
inline bool binary_parts(double a, std::uint64_t& m, int& e) {
  const auto bits = std::bit_cast<std::uint64_t>(a);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  if (biased == 0 || biased == 0x7ff) return false;
  m = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
  e = biased - 1075;
  return true;
}

}  // namespace field_arithmetic

namespace fast {
// The put functions lay a field of w columns out at p, in room of kFieldRoom characters (the
// characters beyond the field's w may be overwritten); the number fields return false, having
// written nothing that counts, for what they leave to the general path. The integer field takes
// every value in up to kFieldRoom columns.
inline constexpr int kFieldRoom = 64;
inline constexpr char kFieldBlanks[kFieldRoom + 1] =
    "                                                                ";
bool put_f(char* p, int w, int d, double v, int scale);
bool put_e(char* p, int w, int d, int e, double v, int scale, char letter);
bool put_plot_real(char* p, double v);
void put_i(char* p, int w, std::int64_t v, int m);

bool append_f(std::string& out, int w, int d, double v, int scale);
bool append_e(std::string& out, int w, int d, int e, double v, int scale, char letter);
bool append_plot_real(std::string& out, double v);
}  // namespace fast

namespace general {
void append_f(std::string& out, int w, int d, double v, int scale);
void append_e(std::string& out, int w, int d, int e, double v, int scale, char letter);
void append_plot_real(std::string& out, double v);
}  // namespace general

}  // namespace tobrin
