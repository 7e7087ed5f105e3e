// Reals as the reader reads them against the correctly rounded conversion of the C++ library
// (std::from_chars), bit for bit: hundreds of thousands of generated spellings, with 1 to 25
// digits, the point anywhere or nowhere, leading and trailing zeros, exponents after E, e, D, d or
// a bare sign over the whole range of doubles and beyond, signs on either, and the fields the
// engine writes into its own scratch files. The common ones take the reader's short way (up to 19
// digits and a small exponent), the rest its full reading; both must give the same double.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "io/channel.hpp"
#include "io/format.hpp"
#include "io/reader.hpp"
#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

// A real spelled in one of the ways a deck or a scratch file may hold it, and the spelling of the
// same decimal number that from_chars reads.
struct Spelling {
  std::string written, canonical;
};

Spelling random_spelling(std::mt19937_64& rng) {
  std::string digits;
  const int count = 1 + static_cast<int>(rng() % 25);
  const int leading_zeros = rng() % 4 == 0 ? static_cast<int>(rng() % 6) : 0;
  digits.append(static_cast<size_t>(leading_zeros), '0');
  for (int i = 0; i < count; ++i) digits.push_back(static_cast<char>('0' + rng() % 10));
  if (rng() % 4 == 0) digits.append(static_cast<size_t>(rng() % 6), '0');
  const auto point = static_cast<size_t>(rng() % (digits.size() + 2));  // beyond the end: none
  std::string mantissa = point <= digits.size()
                             ? digits.substr(0, point) + "." + digits.substr(point)
                             : digits;
  if (mantissa == ".") mantissa = "0.";
  const char* sign = rng() % 2 ? "-" : rng() % 4 == 0 ? "+" : "";
  Spelling s;
  s.written = sign + mantissa;
  s.canonical = (sign[0] == '-' ? "-" : "") + mantissa;
  if (rng() % 3 != 0) {
    const int exponent = static_cast<int>(rng() % 700) - 350;
    const int form = static_cast<int>(rng() % 6);
    const char* letters[] = {"E", "e", "D", "d", "", "E"};
    std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
    std::string written_sign = exponent < 0 ? "-" : (form == 4 || rng() % 2) ? "+" : "";
    s.written += letters[form] + written_sign + e;
    s.canonical += "e" + std::string(exponent < 0 ? "-" : "") + e;
  }
  return s;
}

double from_chars_value(const std::string& s) {
  double v = 0;
  const std::from_chars_result r = std::from_chars(s.data(), s.data() + s.size(), v);
  EXPECT_EQ(r.ptr, s.data() + s.size()) << s;
  return v;
}

TEST(ReaderReals, EveryRealIsTheCorrectlyRoundedDouble) {
  std::mt19937_64 rng(2025);
  std::vector<Spelling> spellings;
  for (int i = 0; i < 300000; ++i) {
    Spelling s = random_spelling(rng);
    double v = 0;
    const std::from_chars_result r =
        std::from_chars(s.canonical.data(), s.canonical.data() + s.canonical.size(), v);
    if (r.ec != std::errc()) continue;  // beyond the range of doubles: refused or zero, tested apart
    spellings.push_back(std::move(s));
  }
  // The fields the engine writes into its scratch files, of random doubles.
  for (int i = 0; i < 100000; ++i) {
    const double v = std::bit_cast<double>(rng());
    if (!std::isfinite(v)) continue;
    for (const std::string& field : {fmt_e(11, 5, v), fmt_e(24, 15, v, 1), plot_real(v)}) {
      const size_t first = field.find_first_not_of(' ');
      const std::string t = field.substr(first, field.find_last_not_of(' ') + 1 - first);
      const size_t letter = t.find_first_of("E+-", 1);
      std::string canonical = t.substr(0, letter);
      if (letter != std::string::npos) {
        canonical += "e" + t.substr(t[letter] == 'E' ? letter + 1 : letter);
      }
      spellings.push_back({t, canonical});
    }
  }
  while (spellings.size() % 10 != 0) spellings.push_back({"1", "1"});
  testing::TempDir dir;
  std::string text;
  for (size_t i = 0; i < spellings.size(); ++i) {
    text += spellings[i].written;
    text += (i + 1) % 10 == 0 ? "\n" : (i % 3 == 0 ? " , " : "  ");
  }
  text += "\n";
  dir.write("reals.dat", text);
  InputUnit unit;
  ASSERT_TRUE(unit.open_read(dir.path() / "reals.dat", "reals"));
  Reader reader(unit);
  std::vector<double> got(10);
  int wrong = 0;
  for (size_t first = 0; first < spellings.size(); first += 10) {
    ItemList list;
    for (size_t k = 0; k < 10; ++k) list.add(got[k]);
    reader.read_list(list);
    for (size_t k = 0; k < 10; ++k) {
      const Spelling& s = spellings[first + k];
      const double want = from_chars_value(s.canonical);
      if (std::bit_cast<std::uint64_t>(got[k]) != std::bit_cast<std::uint64_t>(want) && ++wrong <= 20) {
        ADD_FAILURE() << "'" << s.written << "' read as " << std::hexfloat << got[k] << ", want "
                      << want;
      }
    }
  }
}

// Integers of 1 to 10 digits, leading zeros, signs and the ends of 32 bits among them, mixed with
// reals on the same lines: each integer read as written.
TEST(ReaderReals, IntegersAmongRealsAreReadAsWritten) {
  std::mt19937_64 rng(9);
  std::vector<std::int32_t> want;
  std::string text;
  for (int row = 0; row < 20000; ++row) {
    for (int k = 0; k < 4; ++k) {
      std::int32_t v = static_cast<std::int32_t>(rng());
      v = k == 0 ? v : v % static_cast<std::int32_t>(std::pow(10.0, static_cast<double>(rng() % 10)));
      if (row == 0) v = k == 0 ? INT32_MIN : k == 1 ? INT32_MAX : k == 2 ? 0 : -1;
      want.push_back(v);
      std::string written = std::to_string(v < 0 ? -static_cast<std::int64_t>(v) : v);
      if (rng() % 5 == 0) written = "00" + written;
      text += (v < 0 ? "-" : rng() % 3 == 0 ? "+" : "") + written + (rng() % 2 ? "," : "  ");
    }
    text += "2.5\n";
  }
  testing::TempDir dir;
  dir.write("integers.dat", text);
  InputUnit unit;
  ASSERT_TRUE(unit.open_read(dir.path() / "integers.dat", "integers"));
  Reader reader(unit);
  for (size_t first = 0; first < want.size(); first += 4) {
    std::int32_t a = 0, b = 0, c = 0, d = 0;
    double r = 0;
    reader.read(a, b, c, d, r);
    ASSERT_EQ((std::vector<std::int32_t>{a, b, c, d}),
              (std::vector<std::int32_t>{want[first], want[first + 1], want[first + 2], want[first + 3]}));
    ASSERT_EQ(r, 2.5);
  }
}

}  // namespace
}  // namespace tobrin
