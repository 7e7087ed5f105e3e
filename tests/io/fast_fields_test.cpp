// The fast path of the number fields against the general path, byte for byte: every field the
// fast path takes must come out as the general path lays it out (the general path is held against
// gfortran and printf in format_oracle_test.cpp and edit_fields_rounding_test.cpp). Millions of
// values in an optimised build: random bit patterns over the whole range of doubles, decimal
// values of a few digits and their neighbours, binary ties and decimal near-ties (9.99995 and its
// kind, where rounding carries into a new digit), powers of ten and their neighbours, subnormals,
// the ends of the range, zeros of both signs, infinities and NaN; under the fields of the report
// and under random widths, decimals, exponent digits, letters and scale factors.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "io/edit_fields.hpp"
#include "io/format.hpp"

namespace tobrin {
namespace {

#ifdef NDEBUG
constexpr int kRounds = 400000;
#else
constexpr int kRounds = 40000;  // unoptimised and sanitized builds: each field costs ten times more
#endif

struct Field {
  char kind;  // 'F', 'E' (letter E or D) or 'G' (the plot field)
  int w, d, e, scale;
  char letter;
};

std::string describe(const Field& f, double v) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "%c w=%d d=%d e=%d scale=%d letter=%c value=%a (%.17g)", f.kind,
                f.w, f.d, f.e, f.scale, f.letter, v, v);
  return buf;
}

class Comparison {
 public:
  // Lays out v under f by both paths; a field the fast path takes must match.
  void check(const Field& f, double v) {
    std::string fast_out = "x", general_out = "x";  // a field is appended to what is there
    bool taken = false;
    if (f.kind == 'F') {
      taken = fast::append_f(fast_out, f.w, f.d, v, f.scale);
      if (taken) general::append_f(general_out, f.w, f.d, v, f.scale);
    } else if (f.kind == 'E') {
      taken = fast::append_e(fast_out, f.w, f.d, f.e, v, f.scale, f.letter);
      if (taken) general::append_e(general_out, f.w, f.d, f.e, v, f.scale, f.letter);
    } else {
      taken = fast::append_plot_real(fast_out, v);
      if (taken) general::append_plot_real(general_out, v);
    }
    ++fields_;
    if (!taken) {
      ASSERT_EQ(fast_out, "x") << "a field refused by the fast path left characters behind: "
                               << describe(f, v);
      return;
    }
    ++taken_;
    if (fast_out != general_out && ++mismatches_ <= 20) {
      ADD_FAILURE() << describe(f, v) << "\n  fast    '" << fast_out << "'\n  general '"
                    << general_out << "'";
    }
  }
  long fields() const { return fields_; }
  long taken() const { return taken_; }

 private:
  long fields_ = 0, taken_ = 0, mismatches_ = 0;
};

// The fields of the report, and the plot field.
const Field kReportFields[] = {
    {'E', 11, 5, 0, 0, 'E'}, {'E', 10, 3, 0, 0, 'E'},  {'E', 12, 5, 0, 0, 'E'},
    {'E', 10, 3, 0, 1, 'E'}, {'E', 12, 4, 0, 1, 'E'},  {'E', 12, 5, 0, 1, 'E'},
    {'E', 11, 4, 0, 1, 'E'}, {'E', 24, 15, 3, 1, 'E'}, {'E', 12, 4, 0, 0, 'D'},
    {'F', 10, 3, 0, 0, 'E'}, {'F', 10, 2, 0, 0, 'E'},  {'F', 7, 2, 0, 0, 'E'},
    {'F', 6, 3, 0, 0, 'E'},  {'F', 20, 5, 0, 0, 'E'},  {'F', 10, 3, 0, 1, 'E'},
    {'G', 24, 15, 3, 1, 'E'},
};

Field random_field(std::mt19937_64& rng) {
  Field f{};
  const int pick = static_cast<int>(rng() % 3);
  f.kind = pick == 0 ? 'F' : pick == 1 ? 'E' : 'G';
  f.w = 1 + static_cast<int>(rng() % 70);
  f.letter = rng() % 2 ? 'E' : 'D';
  if (f.kind == 'F') {
    f.d = static_cast<int>(rng() % 22);
    f.scale = static_cast<int>(rng() % 5) - 2;
    if (f.d + f.scale < 0) f.scale = -f.d;
  } else {
    f.d = 1 + static_cast<int>(rng() % 20);
    f.e = rng() % 3 ? 0 : 1 + static_cast<int>(rng() % 4);
    f.scale = static_cast<int>(rng() % 5) - 2;
    if (f.scale <= -f.d) f.scale = 1 - f.d;
    if (f.scale >= f.d + 2) f.scale = f.d + 1;
  }
  return f;
}

// Values where rounding goes wrong: a random double of any bit pattern, a short decimal and its
// neighbours, a binary tie, a decimal near-tie, a power of ten and its neighbours.
std::vector<double> values_of_round(std::mt19937_64& rng) {
  std::vector<double> v;
  v.push_back(std::bit_cast<double>(rng()));
  std::uniform_int_distribution<int> decade(-25, 25);
  const double decimal = static_cast<double>(rng() % 10000000) * std::pow(10.0, decade(rng));
  v.insert(v.end(), {decimal, std::nextafter(decimal, 0.0), std::nextafter(decimal, 1e308)});
  const double tie = (static_cast<double>(rng() % 1000000) + 0.5) *
                     std::ldexp(1.0, static_cast<int>(rng() % 60) - 40);
  v.insert(v.end(), {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e308)});
  // 9.99995, 0.0999995, 99999.5 and their kind: all nines and a 5 in the next place.
  const int nines = 1 + static_cast<int>(rng() % 17);
  const double near_tie = (1.0 - 0.5 * std::pow(10.0, -nines)) * std::pow(10.0, decade(rng));
  v.insert(v.end(), {near_tie, std::nextafter(near_tie, 0.0), std::nextafter(near_tie, 1e308)});
  const double power = std::pow(10.0, static_cast<int>(rng() % 60) - 30);
  v.insert(v.end(), {power, std::nextafter(power, 0.0), std::nextafter(power, 1e308)});
  for (double& x : v) {
    if (rng() % 2) x = -x;
  }
  return v;
}

TEST(FastFields, EveryFieldTheFastPathTakesIsTheGeneralPathsField) {
  std::mt19937_64 rng(14);
  Comparison c;
  for (int round = 0; round < kRounds; ++round) {
    for (double v : values_of_round(rng)) {
      const Field& report = kReportFields[rng() % std::size(kReportFields)];
      c.check(report, v);
      c.check(random_field(rng), v);
    }
  }
  // Every field of the report takes the fast path for an ordinary value.
  for (const Field& f : kReportFields) {
    const long before = c.taken();
    c.check(f, -123.456);
    EXPECT_EQ(c.taken(), before + 1) << describe(f, -123.456);
  }
  EXPECT_GT(c.taken(), c.fields() / 2) << "the fast path took too few fields to be tested";
}

TEST(FastFields, SpecialValuesAgree) {
  const double inf = std::numeric_limits<double>::infinity();
  const double specials[] = {0.0,
                             -0.0,
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::min(),
                             std::nextafter(std::numeric_limits<double>::min(), 0.0),
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(),
                             inf,
                             -inf,
                             std::nan(""),
                             9.99995,
                             9.9995,
                             0.5,
                             0.05,
                             99999.5,
                             999999999999999.5,
                             1e15,
                             0.1,
                             0.09999999999999999,
                             std::ldexp(1.0, 63),
                             std::ldexp(1.0, 64),
                             1e-16,
                             1e22,
                             1e23};
  Comparison c;
  std::mt19937_64 rng(7);
  for (double v : specials) {
    for (const Field& f : kReportFields) c.check(f, v);
    for (int i = 0; i < 2000; ++i) c.check(random_field(rng), v);
  }
}

// The integer field laid out in place against the general integer field: zeros, both ends of
// the range, minimum digits up to and beyond the width, and values that just fill or overflow it.
TEST(FastFields, IntegerFieldsAgree) {
  const std::int64_t values[] = {0, 1, -1, 9, 10, -10, 99, 100, 99999, -9999, 100000, -100000,
                                 2147483647, -2147483647 - 1, std::numeric_limits<std::int64_t>::max(),
                                 std::numeric_limits<std::int64_t>::min()};
  for (std::int64_t v : values) {
    for (int w = 1; w <= fast::kFieldRoom; ++w) {
      for (int m : {0, 1, 2, 5, 12, 30, 64, 65}) {
        char room[fast::kFieldRoom];
        fast::put_i(room, w, v, m);
        std::string want;
        append_i(want, w, v, m);
        ASSERT_EQ(std::string(room, static_cast<size_t>(w)), want) << "w=" << w << " m=" << m << " v=" << v;
      }
    }
  }
}

}  // namespace
}  // namespace tobrin
