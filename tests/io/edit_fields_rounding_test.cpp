// The digits of the number fields against those of the C library's printf, which rounds the exact
// binary value half to even: random values over sixty decades, exact binary ties (k + 1/2 times a
// power of two) and their neighbours, and short decimals, under F fields of 0 to 20 decimals and
// exponent fields of 1 to 18 significant digits. Only the digits and the exponent are compared;
// the layout of the fields has its own tests against gfortran.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "io/format.hpp"

namespace tobrin {
namespace {

std::string trimmed(const std::string& field) { return field.substr(field.find_first_not_of(' ')); }

// F400.d against "%.*f"; the field drops nothing for a field this wide, and writes "0." where
// printf writes "0" for no decimals.
void expect_fixed(double v, int d) {
  char want[512];
  std::snprintf(want, sizeof want, "%.*f", d, v);
  std::string got = trimmed(fmt_f(400, d, v));
  if (d == 0 && got.back() == '.') got.pop_back();
  ASSERT_EQ(got, want) << "F400." << d << " of " << std::hexfloat << v;
}

// 1PE400.(n-1)E4 against "%.*e": the digits before the exponent and the exponent's value.
void expect_exponent(double v, int n) {
  char want[512];
  std::snprintf(want, sizeof want, "%.*e", n - 1, std::fabs(v));
  const std::string w = want;
  std::string got = trimmed(fmt_e_exp(400, n - 1, 4, v, 1, 'E'));
  if (got[0] == '-') got = got.substr(1);
  std::string digits = got.substr(0, got.find('E'));
  if (digits.back() == '.') digits.pop_back();
  ASSERT_EQ(digits, w.substr(0, w.find('e'))) << n << " digits of " << std::hexfloat << v;
  ASSERT_EQ(std::stoi(got.substr(got.find('E') + 1)), std::stoi(w.substr(w.find('e') + 1)))
      << n << " digits of " << std::hexfloat << v;
}

TEST(FieldRounding, DigitsAreThoseOfTheExactValueRoundedHalfToEven) {
  std::mt19937_64 rng(2026);
  std::uniform_real_distribution<double> decade(-30, 30), unit(0, 1);
  for (int i = 0; i < 20000; ++i) {
    const double v = std::pow(10.0, decade(rng)) * (unit(rng) < 0.5 ? -1 : 1);
    expect_fixed(v, static_cast<int>(rng() % 21));
    expect_exponent(v, 1 + static_cast<int>(rng() % 18));
    // k + 1/2 times a power of two: a tie at some number of decimals or digits.
    const double tie = (static_cast<double>(rng() % 100000) + 0.5) * std::ldexp(1.0, -static_cast<int>(rng() % 20));
    for (double x : {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300)}) {
      expect_fixed(x, static_cast<int>(rng() % 8));
      expect_exponent(x, 1 + static_cast<int>(rng() % 17));
    }
    const double decimal = static_cast<double>(rng() % 1000000) / std::pow(10.0, rng() % 8);
    expect_fixed(decimal, static_cast<int>(rng() % 10));
    expect_exponent(decimal, 1 + static_cast<int>(rng() % 17));
  }
}

}  // namespace
}  // namespace tobrin
