// The field formatter against a Fortran compiler's run-time library (the oracle program built from
// tests/oracle/fmt_oracle.f90): several thousand generated values under every edit descriptor the
// report uses, and whole statements with groups, repeats, "/", scale factors and reversion, must
// print byte for byte alike. The values aim at the places where formatters go wrong: ties at every
// rounding position, carries into a new digit, negative zero and negative values that round to
// zero, values just inside and just outside each field, two- and three-digit exponents, the ends
// of the double range, and random values across it.
//
// Two results of the report differ from the compiler's on purpose and are tested against their
// own rules in format_test.cpp: the plot file prints zero in exponent form, and nX writes its
// blanks at the end of a line too. The cases here hold neither.
#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "io/format.hpp"
#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

struct OracleCase {
  std::string format;
  std::vector<FValue> items;  // all doubles or all 32-bit integers
};

std::string hex_bits(double x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%016" PRIX64, std::bit_cast<std::uint64_t>(x));
  return buf;
}

// Runs the oracle over all cases; one vector of lines per case.
std::vector<std::vector<std::string>> oracle_lines(const std::vector<OracleCase>& cases) {
  testing::TempDir dir;
  std::ostringstream in;
  for (const OracleCase& c : cases) {
    const bool reals = !c.items.empty() && std::holds_alternative<double>(c.items.front());
    in << (reals ? 'R' : 'I') << ' ' << c.items.size() << '\n' << c.format << '\n';
    for (const FValue& v : c.items) {
      if (reals) {
        in << hex_bits(std::get<double>(v)) << '\n';
      } else {
        in << std::get<std::int32_t>(v) << '\n';
      }
    }
  }
  dir.write("cases.txt", in.str());
  const std::string command = std::string(TOBRIN_FMT_ORACLE) + " < " +
                              (dir.path() / "cases.txt").string() + " > " +
                              (dir.path() / "out.txt").string();
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<std::vector<std::string>> out(1);
  for (const std::string& line : testing::lines_of(dir.read("out.txt"))) {
    if (line == "@@") {
      out.emplace_back();
    } else {
      out.back().push_back(line);
    }
  }
  out.pop_back();
  return out;
}

void expect_oracle_agrees(const std::vector<OracleCase>& cases) {
  const std::vector<std::vector<std::string>> want = oracle_lines(cases);
  ASSERT_EQ(want.size(), cases.size()) << "the oracle did not answer every case";
  int disagreements = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::vector<std::string> got = format_lines(cases[i].format, cases[i].items);
    if (got == want[i]) continue;
    if (++disagreements <= 40) {
      std::string values;
      for (const FValue& v : cases[i].items) {
        values += std::holds_alternative<double>(v) ? hex_bits(std::get<double>(v))
                                                    : std::to_string(std::get<std::int32_t>(v));
        values += ' ';
      }
      ADD_FAILURE() << cases[i].format << " of " << values << "\n  got  [" << got.front()
                    << "]\n  want [" << (want[i].empty() ? "" : want[i].front()) << "]";
    }
  }
  EXPECT_EQ(disagreements, 0) << "of " << cases.size() << " cases";
}

double pow10(int p) { return std::pow(10.0, p); }

// Values that every real descriptor meets.
std::vector<double> common_reals(std::mt19937_64& rng) {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> v = {0.0, -0.0, 0.5, -0.5, 1.0, -1.0, 0.1, 0.25, 0.125, 0.375, 2.5, 3.5,
                           9.9995, 9.99951, 0.99995, 99.995, 99999.96, 99999.5, 9.5, 0.95,
                           -0.001, -0.004, -1.0E-9, 1.0E-50, -1.0E-50, 1.0E-60, 1.0E+100,
                           -1.0E+100, 1.0E-100, 1.0E-99, 1.0E+99, 9.99995E+99, 9.9995E-100,
                           9.99999999E+99, 1.0E+300, -1.0E-300, 1.0E-310, 4.9E-324,
                           std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                           1234.5678, 0.05, 0.002, 0.010001, 123456.0, inf, -inf,
                           std::numeric_limits<double>::quiet_NaN()};
  // Exact binary ties: (2m+1)/2^j ends in a 5 at its j-th decimal.
  std::uniform_int_distribution<int> small(0, 999);
  for (int j = 1; j <= 12; ++j) {
    const double m = 2.0 * small(rng) + 1.0;
    v.push_back(std::ldexp(m, -j));
    v.push_back(-std::ldexp(m, -j));
  }
  // Integers ending in 5: ties at their last significant digit, of every length up to 16.
  std::uint64_t five = 5;
  for (int digits = 1; digits <= 16; ++digits) {
    v.push_back(static_cast<double>(five + 10 * (rng() % static_cast<std::uint64_t>(pow10(digits - 1)))));
    five = five * 10 + 5;
  }
  // Random values: log-uniform magnitudes across the printable sizes and raw bit patterns.
  std::uniform_real_distribution<double> expo(-12.0, 12.0);
  for (int i = 0; i < 12; ++i) v.push_back((i % 2 ? -1 : 1) * std::pow(10.0, expo(rng)));
  for (int i = 0; i < 6; ++i) {
    double x = std::bit_cast<double>(rng());
    if (std::isfinite(x)) v.push_back(x);
  }
  return v;
}

// Values at the edges of an F field: the largest magnitudes that fit, with and without a sign,
// and the nearest doubles on either side of the decimal tie that carries them over.
std::vector<double> fixed_edges(int w, int d) {
  std::vector<double> v;
  for (int digits : {w - d - 1, w - d - 2}) {
    if (digits < 0 || digits > 20) continue;
    const double edge = pow10(digits) - 0.5 * pow10(-d);
    for (double x : {edge, std::nextafter(edge, 0.0), std::nextafter(edge, 1.0E300)}) {
      v.push_back(x);
      v.push_back(-x);
    }
  }
  // Decimal near-ties at the last decimal.
  for (double m : {0.0, 1.0, 2.0, 7.0, 12.0, 99.0}) {
    const double tie = (m + 0.5) * pow10(-d);
    v.push_back(tie);
    v.push_back(std::nextafter(tie, 0.0));
    v.push_back(-std::nextafter(tie, 1.0));
  }
  return v;
}

// Values at the edges of an exponent field with `s` significant digits.
std::vector<double> exponent_edges(int s) {
  std::vector<double> v;
  for (int e : {-101, -100, -99, -1, 0, 1, 98, 99, 100}) {
    const double edge = (1.0 - 0.5 * pow10(-s)) * pow10(e);
    v.push_back(edge);
    v.push_back(std::nextafter(edge, 0.0));
    v.push_back(-std::nextafter(edge, 1.0E300));
  }
  return v;
}

void add_single(std::vector<OracleCase>& cases, const std::string& format,
                const std::vector<double>& values) {
  for (double x : values) cases.push_back({format, {x}});
}

TEST(FormatOracle, FixedPoint) {
  std::mt19937_64 rng(1);
  std::vector<OracleCase> cases;
  for (int d = 0; d <= 9; ++d) {
    for (int w : {d + 1, d + 2, d + 3, d + 4, d + 6, d + 10}) {
      const std::string format = "(F" + std::to_string(w) + "." + std::to_string(d) + ")";
      add_single(cases, format, common_reals(rng));
      add_single(cases, format, fixed_edges(w, d));
    }
  }
  // A scale factor moves the point of an F field.
  for (std::string format : {"(1PF12.4)", "(2PF12.3)", "(-1PF12.4)", "(-2PF12.4)", "(1PF6.2)"}) {
    add_single(cases, format, common_reals(rng));
  }
  expect_oracle_agrees(cases);
}

TEST(FormatOracle, ExponentForms) {
  std::mt19937_64 rng(2);
  std::vector<OracleCase> cases;
  struct Family {
    std::string prefix;  // scale factor and letter
    std::string suffix;  // exponent width
    int scale;
  };
  const Family families[] = {{"E", "", 0},    {"1PE", "", 1}, {"D", "", 0},   {"1PD", "", 1},
                             {"E", "E3", 0},  {"1PE", "E3", 1}, {"2PE", "", 2}, {"-1PE", "", -1}};
  for (const Family& f : families) {
    for (int d = 1; d <= 9; ++d) {
      if (f.scale <= -d || f.scale >= d + 2) continue;
      const int significant = f.scale > 0 ? d + 1 : d + f.scale;
      for (int w : {d + 4, d + 5, d + 6, d + 7, d + 10}) {
        const std::string format = "(" + f.prefix + std::to_string(w) + "." + std::to_string(d) +
                                   f.suffix + ")";
        add_single(cases, format, common_reals(rng));
        add_single(cases, format, exponent_edges(significant));
      }
    }
  }
  expect_oracle_agrees(cases);
}

TEST(FormatOracle, Integers) {
  std::mt19937_64 rng(3);
  std::vector<std::int32_t> values = {0, 1, -1, 9, -9, 10, -10, 99, -99,
                                      std::numeric_limits<std::int32_t>::max(),
                                      std::numeric_limits<std::int32_t>::min()};
  for (int k = 1; k <= 9; ++k) {
    const auto p = static_cast<std::int32_t>(pow10(k));
    for (std::int32_t v : {p - 1, p, -(p - 1), -p}) values.push_back(v);
  }
  for (int i = 0; i < 20; ++i) values.push_back(static_cast<std::int32_t>(rng()));
  std::vector<OracleCase> cases;
  for (int w = 1; w <= 12; ++w) {
    for (int m = -1; m <= w; m += (m < 3 ? 1 : 3)) {
      // Appended, not added to a literal: g++ 12 at -O3 warns of an overlap that cannot occur.
      std::string format = "(I";
      format += std::to_string(w);
      if (m >= 0) {
        format += '.';
        format += std::to_string(m);
      }
      format += ')';
      for (std::int32_t v : values) cases.push_back({format, {v}});
    }
  }
  expect_oracle_agrees(cases);
}

TEST(FormatOracle, PlotFileReals) {
  std::mt19937_64 rng(4);
  std::vector<double> values = common_reals(rng);
  std::uniform_real_distribution<double> expo(-3.0, 18.0);
  for (int i = 0; i < 2000; ++i) {
    const double x = i % 2 ? std::bit_cast<double>(rng()) : std::pow(10.0, expo(rng));
    if (std::isfinite(x)) values.push_back(i % 4 < 2 ? x : -x);
  }
  for (double edge : {0.1, 1.0E+15, 1.0, 10.0, 1.0E+14}) {
    // The form is chosen after rounding to 15 significant digits.
    const double below = edge * (1.0 - 0.5E-15);
    for (double x : {edge, std::nextafter(edge, 0.0), below, std::nextafter(below, 0.0),
                     std::nextafter(below, 1.0E300)}) {
      values.push_back(x);
      values.push_back(-x);
    }
  }
  // The form is the fixed one when the value rounded to 15 digits lies in its range; the
  // compiler compares the unrounded value with a boundary computed in floating point instead, and
  // so differs within an ulp or two of 10 to the s times (1 - 0.5E-15). Those values are checked
  // against the rounding rule in format_test.cpp; zero, in exponent form, too.
  const auto near_boundary = [](double x) {
    for (int s = -1; s <= 15; ++s) {
      const double b = std::pow(10.0, s) * (1.0 - 0.5E-15);
      if (std::fabs(std::fabs(x) - b) <= 4 * (std::nextafter(b, 1.0E300) - b)) return true;
    }
    return false;
  };
  std::vector<OracleCase> cases;
  for (double x : values) {
    if (x != 0 && !near_boundary(x)) cases.push_back({"(1PG24.15E3)", {x}});
  }
  const std::vector<std::vector<std::string>> want = oracle_lines(cases);
  ASSERT_EQ(want.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    const double x = std::get<double>(cases[i].items.front());
    SCOPED_TRACE(hex_bits(x));
    EXPECT_EQ(std::vector<std::string>{plot_real(x)}, want[i]);
  }
}

TEST(FormatOracle, WholeStatements) {
  std::mt19937_64 rng(5);
  std::uniform_real_distribution<double> expo(-6.0, 6.0);
  const std::string real_formats[] = {
      "(3F8.2)",
      "(2X,F6.1,/,2X,E10.3)",
      "(1PE10.2,F8.3)",
      "(F7.2,1P,2(1X,E9.2))",
      "(1X,1PE13.4,2(2X,F9.3))",
      "(1P3E10.2,0PF8.2)",
      "('A=',F5.1,' B=',F5.1)",
      "(//,5X,2(E12.4,3X,'|'),/)",
      "(2X,F8.2,2(1X,D10.3,1X,2(F5.1)))",
      "(7(1X,1PE13.4))",
      "(1X,F10.2,1X,F5.1)",
  };
  const std::string int_formats[] = {"(I3,2(I2,I3))", "(1X,I5,2X,I5)", "(2(I4.2,'/'),I6)",
                                     "('N=',I3)", "(3I4)"};
  std::vector<OracleCase> cases;
  for (int n = 0; n <= 9; ++n) {
    for (const std::string& f : real_formats) {
      std::vector<FValue> items;
      for (int i = 0; i < n; ++i) items.push_back((i % 3 ? -1 : 1) * std::pow(10.0, expo(rng)));
      cases.push_back({f, items});
    }
  }
  for (int n = 1; n <= 9; ++n) {
    for (const std::string& f : int_formats) {
      std::vector<FValue> items;
      for (int i = 0; i < n; ++i) items.push_back(static_cast<std::int32_t>(rng() % 2000) - 1000);
      cases.push_back({f, items});
    }
  }
  // Statements with no item at all: the oracle takes them as integer statements.
  for (std::string f : {"(/)", "(//)", "('TEXT',/)", "(/,'TEXT')", "()", "(3X,'A''B',\"C\")"}) {
    cases.push_back({f, {}});
  }
  const std::vector<std::vector<std::string>> want = oracle_lines(cases);
  ASSERT_EQ(want.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].format + " with " + std::to_string(cases[i].items.size()) + " items");
    const std::vector<std::string> got = format_lines(cases[i].format, cases[i].items);
    ASSERT_EQ(got.size(), want[i].size());
    for (size_t l = 0; l < got.size(); ++l) {
      // The compiler drops the blanks of an nX that ends a line; the report keeps them.
      EXPECT_EQ(got[l].substr(0, want[i][l].size()), want[i][l]);
      EXPECT_EQ(got[l].find_first_not_of(' ', want[i][l].size()), std::string::npos) << got[l];
    }
  }
}

}  // namespace
}  // namespace tobrin
