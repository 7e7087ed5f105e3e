// The field formatter: single fields, whole statements (texts, blanks, repeats, groups, "/",
// reversion, scale factors) and the free-format records of the plot output file. The digits of
// every descriptor are also compared with a Fortran compiler over generated values in
// format_oracle_test.cpp; the cases here pin the layout rules one by one.
#include "io/format.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "io/channel.hpp"
#include "shared/outcome.hpp"
#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

std::vector<std::string> lines(std::string_view format, std::initializer_list<FValue> items) {
  return format_lines(format, std::span<const FValue>(items.begin(), items.size()));
}

std::string one_line(std::string_view format, std::initializer_list<FValue> items) {
  std::vector<std::string> l = lines(format, items);
  EXPECT_EQ(l.size(), 1U) << format;
  return l.empty() ? std::string() : l.front();
}

TEST(Fields, NumbersInTheirFields) {
  struct Case {
    std::string_view edit;
    FValue value;
    std::string_view want;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"(I5)", 42, "   42"},
      {"(I5)", -42, "  -42"},
      {"(I2)", 123, "**"},
      {"(I2)", -5, "-5"},
      {"(I5.3)", -7, " -007"},
      {"(I5.0)", 0, "     "},
      {"(F5.2)", 0.125, " 0.12"},   // the exact binary tie goes to even
      {"(F5.2)", 0.375, " 0.38"},
      {"(F6.3)", 9.9995, " 9.999"}, // stored just below the tie
      {"(F6.3)", 9.99951, "10.000"},
      {"(F5.2)", -0.001, "-0.00"},
      {"(F5.2)", -0.0, "-0.00"},
      {"(F4.2)", 0.5, "0.50"},
      {"(F3.2)", 0.5, ".50"},
      {"(F4.2)", -0.5, "-.50"},
      {"(F3.2)", -0.5, "***"},
      {"(F5.0)", 0.4, "   0."},
      {"(F1.0)", 0.4, "*"},
      {"(F10.3)", 1234567.0, "**********"},
      {"(E12.4)", 0.5, "  0.5000E+00"},
      {"(E9.4)", 0.5, ".5000E+00"},
      {"(E12.4)", 1.0E+100, "  0.1000+101"},
      {"(E12.4)", -1.0E-100, " -0.1000E-99"},
      {"(E13.4)", 0.0, "   0.0000E+00"},
      {"(1PE13.4)", 1.0E+100, "   1.0000+100"},
      {"(1PE13.4)", -0.0, "  -0.0000E+00"},
      {"(1PE12.3)", 123456.0, "   1.235E+05"},
      {"(1PE10.3)", -9.9996, "-1.000E+01"},
      {"(2PE13.4)", 1.5, "   15.000E-01"},
      {"(-1PE13.4)", 1.5, "   0.0150E+02"},
      {"(D13.4)", 1.0E+10, "   0.1000D+11"},
      {"(D13.4)", 1.0E+100, "   0.1000+101"},
      {"(E10.3E3)", 1.5, "0.150E+001"},
      {"(F8.2)", inf, "Infinity"},
      {"(F8.2)", -inf, "    -Inf"},
      {"(F8.2)", std::nan(""), "     NaN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    EXPECT_EQ(one_line(c.edit, {c.value}), c.want);
  }
}

TEST(Fields, CountsWidenTheirFieldRatherThanShowAsterisks) {
  struct Case {
    int w;
    std::int64_t v;
    std::string_view want;
  };
  const Case cases[] = {
      {4, 7, "   7"},          {4, 9999, "9999"},   {4, 10000, "10000"},
      {3, 999, "999"},         {3, 1000, "1000"},   {3, 2147483647, "2147483647"},
      {4, -123, "-123"},       {4, -1234, "-1234"}, {3, 0, "  0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(fmt_count(c.w, c.v), c.want);
    std::string line = "|";
    append_count(line, c.w, c.v);
    EXPECT_EQ(line, "|" + std::string(c.want));
  }
}

TEST(Fields, TextsCutOrPaddedOnTheLeft) {
  EXPECT_EQ(fmt_a("abcdef", 3), "abc");
  EXPECT_EQ(fmt_a("abc", 8), "     abc");
  EXPECT_EQ(fmt_a("abc"), "abc");
  EXPECT_EQ(one_line("(A,A2,'|')", {std::string_view("TIE"), std::string_view("FT     ")}),
            "TIEFT|");
}

TEST(Statements, LayoutOfALine) {
  struct Case {
    std::string_view format;
    std::vector<FValue> items;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"(6X,'NUMBER OF INCREMENTS',I10)", {100}, {"      NUMBER OF INCREMENTS       100"}},
      {"6X,'IT''S',\"SAID \"\"SO\"\"\"", {}, {"      IT'SSAID \"SO\""}},
      {"(I3,5X)", {1}, {"  1     "}},  // blanks at the end of a line are kept
      {"(3F5.1)", {1.0, 2.0, 3.0}, {"  1.0  2.0  3.0"}},
      {"(2(I2,'/'),I2)", {1, 2, 3}, {" 1/ 2/ 3"}},
      {"(2(I1,2(A1)))", {1, std::string_view("a"), std::string_view("b"), 2,
                         std::string_view("c"), std::string_view("d")}, {"1ab2cd"}},
      {"('A',/,'B')", {}, {"A", "B"}},
      {"('A',//,'B')", {}, {"A", "", "B"}},
      {"(/,'A')", {}, {"", "A"}},
      {"(/,/,'A')", {}, {"", "", "A"}},
      {"('A',/)", {}, {"A", ""}},
      {"(/)", {}, {"", ""}},
      {"()", {}, {""}},
      {"(2X,I3,' UNITS',I3,' MORE')", {7}, {"    7 UNITS"}},  // stops at the field with no item
      {"(I3,2(I2,I3))", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {"  1 2  3 4  5", " 6  7 8  9"}},
      {"(1X,I2)", {1, 2, 3}, {"  1", "  2", "  3"}},  // no group: from the beginning
      {"(1PE10.2,F6.2)", {1.5, 1.5}, {"  1.50E+00 15.00"}},  // the scale factor stays in force
      {"(F7.2,1P,2(1X,E9.2))", {1.5, 1.5, 2.5}, {"   1.50  1.50E+00  2.50E+00"}},
      {"(1P3E10.2)", {1.0, 2.0, 3.0}, {"  1.00E+00  2.00E+00  3.00E+00"}},
      {"(1PE10.2,0PE10.2)", {1.5, 1.5}, {"  1.50E+00  0.15E+01"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(format_lines(c.format, c.items), c.want);
  }
}

TEST(Statements, MalformedListsAndMismatchedItemsAreInternalErrors) {
  struct Case {
    std::string_view format;
    std::vector<FValue> items;
  };
  const Case cases[] = {
      {"(I5", {1}},       {"(F5)", {1.0}},  {"(Q5)", {1}},      {"('ABC)", {}},
      {"(I5)", {1.0}},    {"(F5.1)", {1}},  {"(A)", {1}},       {"('NO FIELD')", {1}},
      {"(0I5)", {1}},     {"(I0)", {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    try {
      format_lines(c.format, c.items);
      ADD_FAILURE() << "accepted";
    } catch (const RunEnd& end) {
      EXPECT_EQ(end.outcome().kind, OutcomeKind::InternalError);
    }
  }
}

// The parser runs in constant expressions, as FormatString runs it on every format string of the
// report: a list it takes is a constant, a list it refuses is none, so such a literal handed to
// write_fmt does not compile. The refused lists are those of the run-time table above.
template <std::size_t N>
struct Literal {
  char text[N];
  constexpr Literal(const char (&s)[N]) {  // NOLINT: a string literal as a template argument
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
  constexpr std::string_view view() const { return {text, N - 1}; }
};
template <Literal L>
constexpr bool parses_when_compiled =
    requires { typename std::integral_constant<std::size_t, edit_list::parse_format(L.view()).size()>; };

static_assert(parses_when_compiled<"(6X,'NUMBER OF INCREMENTS',I10)">);
static_assert(parses_when_compiled<"(/,21X,' P-Multiplier = ',1PE10.3,2(I5,A),'IT''S')">);
static_assert(!parses_when_compiled<"(I5">);
static_assert(!parses_when_compiled<"(F5)">);
static_assert(!parses_when_compiled<"(Q5)">);
static_assert(!parses_when_compiled<"('ABC)">);
static_assert(!parses_when_compiled<"(0I5)">);
static_assert(!parses_when_compiled<"(I0)">);

// A checked format string writes as the same list given at run time: texts with a doubled quote
// included.
TEST(Statements, CheckedFormatStringWritesAsTheList) {
  constexpr FormatString kChecked = "(1X,'IT''S',I3,2('\"',A2))";
  EXPECT_EQ(kChecked.view(), "(1X,'IT''S',I3,2('\"',A2))");
  EXPECT_EQ(lines(kChecked.view(), {7, std::string_view("AB"), std::string_view("CD")}),
            std::vector<std::string>{" IT'S  7\"AB\"CD"});
}

TEST(PlotRecords, IntegersAndRealsOneAfterTheOther) {
  struct Case {
    double value;
    std::string_view want;
  };
  const Case cases[] = {
      {1.5, "   1.50000000000000     "},
      {0.0, "  0.000000000000000E+000"},  // zero in exponent form
      {2.5E-3, "  2.500000000000000E-003"},
      {0.1, "  0.100000000000000     "},
      {-123.25, "  -123.250000000000     "},
      {1.0E+15, "  1.000000000000000E+015"},
      {999999999999999.9, "  9.999999999999999E+014"},  // 10 to the 15 after rounding
      {-1.0E-300, " -1.000000000000000E-300"},
      {-0.0, " -0.000000000000000E+000"},
      // Just below a change of form: rounded to 15 digits the value stays below 1 (or 10).
      {std::bit_cast<double>(0x3FEFFFFFFFFFFFFBULL), "  0.999999999999999     "},
      {std::bit_cast<double>(0x4023FFFFFFFFFFFDULL), "   9.99999999999999     "},
      {std::bit_cast<double>(0x4023FFFFFFFFFFFFULL), "   10.0000000000000     "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(plot_real(c.value), c.want);
  }
  EXPECT_EQ(plot_int(-17), "         -17");
}

// A unit keeps the fields it laid out last and copies one when its value comes back in the same
// edit: a file written statement by statement, with values that come back in the same edit, in
// another edit, under another scale factor and as plot fields, and with enough distinct values
// for fields to take over each other's places, must hold what each statement gives alone.
TEST(Statements, FieldsThatComeBackAreTheFieldsLaidOutAlone) {
  testing::TempDir dir;
  TextUnit unit;
  ASSERT_TRUE(unit.open_write(dir.path() / "out.txt"));
  std::string want;
  std::mt19937_64 rng(3);
  for (int row = 0; row < 30000; ++row) {
    // A few values that come back often, many that do not, and zeros of both signs.
    const double common[] = {0.0, -0.0, 0.05, 12.5, -3.25E-7, 1.0E+5};
    const double v = rng() % 2 ? common[rng() % 6] : std::ldexp(static_cast<double>(rng() % 100000), -static_cast<int>(rng() % 30));
    const double u = -v * 3;
    write_fmt(unit, "(1X,E12.5,F10.3,1PE12.4,F10.3,D12.4,0PE10.2E3)", {v, v, u, v, u, v});
    want += one_line("(1X,E12.5,F10.3,1PE12.4,F10.3,D12.4,0PE10.2E3)", {v, v, u, v, u, v}) + "\n";
    write_plot_record(unit, {v, u});
    want += plot_real(v) + plot_real(u) + "\n";
  }
  unit.close();
  EXPECT_TRUE(dir.read("out.txt") == want);
}

// A line that used to be built from single fields and is now one statement: the statement, with
// its scale factors set and reset by kP, writes the fields that the single fields give, for the
// values where the two could part: zeros of both signs, ties, values too wide for their field,
// subnormal, huge and non-finite values. Each line is written twice, the second time from the
// unit's kept fields.
TEST(Statements, LinesOfFieldsAreTheSingleFieldsOneAfterTheOther) {
  using Values = std::vector<double>;
  struct Case {
    FormatString format;
    int ints;   // integer items before the reals
    int reals;  // real items
    std::function<std::string(const std::vector<int>&, const Values&)> fields;
  };
  const auto blanks = [](int n) { return std::string(static_cast<size_t>(n), ' '); };
  const Case cases[] = {
      {"(21X,2F20.3)", 0, 2, [&](auto&, const Values& v) { return blanks(21) + fmt_f(20, 3, v[0]) + fmt_f(20, 3, v[1]); }},
      {"(21X,2D20.3)", 0, 2,
       [&](auto&, const Values& v) { return blanks(21) + fmt_e(20, 3, v[0], 0, 'D') + fmt_e(20, 3, v[1], 0, 'D'); }},
      {"(10X,F10.2,4X,3F7.2,1X,1PE9.2,1X,E9.2,2X,0PF5.2,1X,F5.2,1PE9.2)", 0, 9,
       [&](auto&, const Values& v) {
         return blanks(10) + fmt_f(10, 2, v[0]) + blanks(4) + fmt_f(7, 2, v[1]) + fmt_f(7, 2, v[2]) +
                fmt_f(7, 2, v[3]) + " " + fmt_e(9, 2, v[4], 1) + " " + fmt_e(9, 2, v[5], 1) + "  " +
                fmt_f(5, 2, v[6]) + " " + fmt_f(5, 2, v[7]) + fmt_e(9, 2, v[8], 1);
       }},
      {"(2F10.2,F10.1,1PE10.3,1X,E10.3,0P2F10.2,1P2E10.3)", 0, 9,
       [&](auto&, const Values& v) {
         return fmt_f(10, 2, v[0]) + fmt_f(10, 2, v[1]) + fmt_f(10, 1, v[2]) + fmt_e(10, 3, v[3], 1) +
                " " + fmt_e(10, 3, v[4], 1) + fmt_f(10, 2, v[5]) + fmt_f(10, 2, v[6]) +
                fmt_e(10, 3, v[7], 1) + fmt_e(10, 3, v[8], 1);
       }},
      {"(10X,F10.2,F10.3,1P3E10.2,E12.3,0PF9.3)", 0, 7,
       [&](auto&, const Values& v) {
         return blanks(10) + fmt_f(10, 2, v[0]) + fmt_f(10, 3, v[1]) + fmt_e(10, 2, v[2], 1) +
                fmt_e(10, 2, v[3], 1) + fmt_e(10, 2, v[4], 1) + fmt_e(12, 3, v[5], 1) + fmt_f(9, 3, v[6]);
       }},
      {"(1X,I5,2X,I5,2X,1PE12.3,3(2X,E15.4))", 2, 4,
       [&](const std::vector<int>& n, const Values& v) {
         return " " + fmt_i(5, n[0]) + "  " + fmt_i(5, n[1]) + "  " + fmt_e(12, 3, v[0], 1) + "  " +
                fmt_e(15, 4, v[1], 1) + "  " + fmt_e(15, 4, v[2], 1) + "  " + fmt_e(15, 4, v[3], 1);
       }},
      // A line longer than a statement gathers before it hands its characters on.
      {"(25(1X,E12.5))", 0, 25,
       [&](auto&, const Values& v) {
         std::string line;
         for (double x : v) line += " " + fmt_e(12, 5, x);
         return line;
       }},
      // Literals and fields wider than the room a field is laid out in.
      {"(I3,'A TEXT OF MORE THAN SIXTY-FOUR CHARACTERS, WHICH GOES TO THE LINE AS IT IS',I70,"
       "1X,F66.2,2X,1PE70.3)",
       2, 2,
       [&](const std::vector<int>& n, const Values& v) {
         return fmt_i(3, n[0]) + "A TEXT OF MORE THAN SIXTY-FOUR CHARACTERS, WHICH GOES TO THE LINE AS IT IS" +
                fmt_i(70, n[1]) + " " + fmt_f(66, 2, v[0]) + "  " + fmt_e(70, 3, v[1], 1);
       }},
  };
  const double inf = std::numeric_limits<double>::infinity();
  const double edges[] = {0.0, -0.0, 0.125, -0.004, 9.9995, 99999.995, -1234567.0, 1.0E+300, -1.0E+300,
                          4.9E-324, -2.2E-308, std::numeric_limits<double>::max(), inf, -inf,
                          std::numeric_limits<double>::quiet_NaN(), 1.0E+100, -9.995E-100};
  const int ints[] = {0, -1, 99999, -9999, 100000, -100000};
  testing::TempDir dir;
  TextUnit unit;
  ASSERT_TRUE(unit.open_write(dir.path() / "out.txt"));
  std::string want;
  const size_t count = std::size(edges);
  for (const Case& c : cases) {
    for (size_t shift = 0; shift < count; ++shift) {
      std::vector<int> n;
      Values v;
      std::vector<FValue> items;
      for (int i = 0; i < c.ints; ++i) {
        n.push_back(ints[(shift + static_cast<size_t>(i)) % std::size(ints)]);
        items.emplace_back(n.back());
      }
      for (int i = 0; i < c.reals; ++i) {
        v.push_back(edges[(shift + 5 * static_cast<size_t>(i)) % count]);
        items.emplace_back(v.back());
      }
      for (int twice = 0; twice < 2; ++twice) {
        write_fmt(unit, c.format, std::span<const FValue>(items));
        want += c.fields(n, v) + "\n";
      }
    }
  }
  unit.close();
  const std::string got = dir.read("out.txt");
  EXPECT_TRUE(got == want) << got;
}

}  // namespace
}  // namespace tobrin
