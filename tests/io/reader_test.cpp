// The free-format reader over small input data files: separators, nulls, repeats, slashes, texts,
// continuation lines, the line that the next read starts on, and the fatal input errors with
// their reports.
#include "io/reader.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "io/channel.hpp"
#include "shared/limits.hpp"
#include "shared/outcome.hpp"
#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

using testing::TempDir;

// Handed to `open_read` as the name of the unit. The reports expected below start with it, so
// `read_record` checks for it and strips it, and the tests that catch `RunEnd` themselves put it
// in front of the text they want.
constexpr const char* kLabel = "input data file 'deck.dat'";

// Opens `text` as the input data file "deck.dat" of a fresh directory.
struct Deck {
  // The file must be written before it is opened. The check is an EXPECT because an ASSERT returns
  // from its function, which GoogleTest does not allow in a constructor; a failed open is
  // therefore recorded and the test goes on.
  explicit Deck(const std::string& text) {
    dir.write("deck.dat", text);
    EXPECT_TRUE(unit.open_read(dir.path() / "deck.dat", kLabel));
  }
  TempDir dir;
  // Declared after `dir`, so it is destroyed before the directory that holds its file.
  InputUnit unit;
};

// Reads one record with the items `kinds` (I integer, R real, T text of 8 characters), preset to
// -1, -1.5 and "~", then the line that the next read starts on. Returns the values read, " | " and
// that line; or the report of the fatal input error without its file label.
std::string read_record(const std::string& text, std::string_view kinds) {
  Deck deck(text);
  // Ten slots of each type, indexed by position in `kinds`, so `kinds` may hold at most ten
  // letters; nothing checks this. The values arrive in these elements through the list, so the
  // arrays must live until `read_list` has returned.
  std::array<std::int32_t, 10> ints{};
  std::array<double, 10> reals{};
  std::array<Text<8>, 10> texts{};
  ItemList list;
  for (size_t k = 0; k < kinds.size(); ++k) {
    // All three slots of a position are preset, though one of them at most joins the list. The
    // presets make a null visible: "1,,3" read as III gives "1 -1 3", the middle item left as it
    // was.
    ints[k] = -1;
    reals[k] = -1.5;
    texts[k] = Text<8>("~");
    if (kinds[k] == 'I') list.add(ints[k]);
    if (kinds[k] == 'R') list.add(reals[k]);
    if (kinds[k] == 'T') list.add(texts[k]);
  }
  Reader reader(deck.unit);
  std::string got;
  try {
    reader.read_list(list);
    for (size_t k = 0; k < kinds.size(); ++k) {
      // Large enough for the longest field: an integer takes up to 11 characters, a real in %.17g
      // up to 24, a text of 8 with its brackets 10.
      char buf[40];
      if (kinds[k] == 'I') std::snprintf(buf, sizeof buf, "%d", ints[k]);
      // Seventeen significant digits tell any two doubles apart, so equal text means an equal
      // value; this is why 0.5E-03 is expected as 0.00050000000000000001.
      if (kinds[k] == 'R') std::snprintf(buf, sizeof buf, "%.17g", reals[k]);
      // The brackets make the blank padding part of the comparison: a short text must come back
      // filled to 8 characters.
      if (kinds[k] == 'T') std::snprintf(buf, sizeof buf, "[%s]", texts[k].str().c_str());
      got += buf;
      got += ' ';
    }
    got += "| ";
    std::string next;
    // Asks the unit itself, not the reader, for its next line, which shows how far the read
    // advanced. Any status other than Ok is printed as the end of the file.
    got += deck.unit.next_line(next) == InputUnit::Status::Ok ? next : "(end of file)";
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.outcome().kind, OutcomeKind::FatalInput);
    std::string message = end.outcome().message;
    EXPECT_EQ(message.rfind(kLabel, 0), 0u) << message;
    got = message.substr(std::string_view(kLabel).size() + 2);
  }
  return got;
}

struct Case {
  std::string input;
  std::string kinds;
  std::string want;
};

// Each case gets a deck of its own, so none depends on another. The trace names the input, and a
// mismatch does not stop the cases after it.
void run_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(read_record(c.input, c.kinds), c.want);
  }
}

// Repeats and nulls combine from left to right: "2*5 2*\n3*7" for five items gives two fives, two
// nulls and the first of the three sevens. Repeats left over when the list is full are dropped
// with the rest of the line, as in "5*7 8" for three items. A slash ends the read and leaves the
// remaining items at their presets.
TEST(Reader, SeparatorsNullsRepeatsAndSlash) {
  run_cases({
      {"1 2 3\nnext\n", "III", "1 2 3 | next"},
      {"1,2,3\nnext\n", "III", "1 2 3 | next"},
      {"\t1\t2,\t3\t\nnext\n", "III", "1 2 3 | next"},
      {"1,,3\nnext\n", "III", "1 -1 3 | next"},
      {"1 , , 3\nnext\n", "III", "1 -1 3 | next"},
      {",2\nnext\n", "II", "-1 2 | next"},
      {" , 2\nnext\n", "II", "-1 2 | next"},
      {"\n  \n,2\nnext\n", "II", "-1 2 | next"},   // a comma opening a read is a null
      {"1\n,3\nnext\n", "II", "1 3 | next"},       // a line end and a comma: one separator
      {"1,\n\n3\nnext\n", "II", "1 3 | next"},
      {"1,\n,\n3\nnext\n", "III", "1 -1 3 | next"},
      {"1,,,\nnext\n", "III", "1 -1 -1 | next"},
      {"1 2 /\nnext\n", "III", "1 2 -1 | next"},
      {"1/2\nnext\n", "II", "1 -1 | next"},
      {"1,/\nnext\n", "II", "1 -1 | next"},
      {"/\nnext\n", "II", "-1 -1 | next"},
      {"1 2\n\n/ 3\nnext\n", "III", "1 2 -1 | next"},
      {"3*5\nnext\n", "III", "5 5 5 | next"},
      {"2*+5 -7\nnext\n", "III", "5 5 -7 | next"},
      {"2* 5\nnext\n", "III", "-1 -1 5 | next"},
      {"2*,5\nnext\n", "III", "-1 -1 5 | next"},
      {"2*\n5\nnext\n", "III", "-1 -1 5 | next"},
      {"2*/ 5\nnext\n", "III", "-1 -1 -1 | next"},
      {"5*7 8\nnext\n", "III", "7 7 7 | next"},
      {"1*5\nnext\n", "I", "5 | next"},
      {"2*5 2*\n3*7\nnext\n", "IIIII", "5 5 -1 -1 7 | next"},
      {"1\n\n2\n3 4\nnext\n", "III", "1 2 3 | next"},  // the rest of the last line is skipped
      {"-2147483648 2147483647 +0012\n", "III", "-2147483648 2147483647 12 | (end of file)"},
      {"skipped line\nnext\n", "", "| next"},         // a read of no items passes one line
  });
}

// A repeated field is converted anew for the type of each item: "3*5" for IRT gives 5, 5 and the
// text "5". A slash ends an unquoted text and the read with it, but is an ordinary character
// inside quotes. A real too small for a double becomes 0, where one too large is an error in the
// next test.
TEST(Reader, RealsAndTexts) {
  run_cases({
      {"12 12.5 1.25E1 1.25D1 .5 5. 1.25e1 1.25d1\n", "RRRRRRRR",
       "12 12.5 12.5 12.5 0.5 5 12.5 12.5 | (end of file)"},
      {"1.25+1 1.25-1 1.E5 -0 +.5E+2 1e-400 1.5E0010\n", "RRRRRRR",
       "12.5 0.125 100000 -0 50 0 15000000000 | (end of file)"},
      {"1.7976931348623157e308 4e-320\n", "RR",
       "1.7976931348623157e+308 3.999955468730732e-320 | (end of file)"},
      {"2*1.5 3*\nnext\n", "RRRR", "1.5 1.5 -1.5 -1.5 | next"},
      {"abc 'de f' \"gh\"\"i\" 'it''s'\n", "TTTT", "[abc     ] [de f    ] [gh\"i    ] [it's    ] | (end of file)"},
      {"abcdefghijk 'abcdefghijkl'\n", "TT", "[abcdefgh] [abcdefgh] | (end of file)"},
      {"'ab  \n  cd' x\nnext\n", "TT", "[ab    cd] [x       ] | next"},  // a line end adds nothing
      {"'a''\nb' '', x\n", "TTT", "[a'b     ] [        ] [x       ] | (end of file)"},
      {"2*'a b' 3\n", "TTT", "[a b     ] [a b     ] [3       ] | (end of file)"},
      {"12*ab 12ab\n", "TT", "[ab      ] [ab      ] | (end of file)"},
      {"12ab *ab ab*c ab'c\n", "TTTT", "[12ab    ] [*ab     ] [ab*c    ] [ab'c    ] | (end of file)"},
      {"a/b c\nnext\n", "TTT", "[a       ] [~       ] [~       ] | next"},
      {"'a/b',c\n", "TT", "[a/b     ] [c       ] | (end of file)"},
      {"'ab'/\nnext\n", "TT", "[ab      ] [~       ] | next"},
      {"5 2.5 name 2*7\n", "IRTIR", "5 2.5 [name    ] 7 7 | (end of file)"},
      {"3*5\n", "IRT", "5 5 [5       ] | (end of file)"},
      // A line of plain numbers, then a value of another kind on it or on the lines after.
      {"-1.25E+02 7 +0.5E-03 2.5\nnext\n", "RIRR", "-125 7 0.00050000000000000001 2.5 | next"},
      {"1.5 2.5 , , 4.5\nnext\n", "RRRR", "1.5 2.5 -1.5 4.5 | next"},
      {"1.5 2.5,3.5 /\nnext\n", "RRRR", "1.5 2.5 3.5 -1.5 | next"},
      {"1.5 2*2.5 3.5\nnext\n", "RRRR", "1.5 2.5 2.5 3.5 | next"},
      {"1.5 2.5\n  3.5 4.5\nnext\n", "RRRR", "1.5 2.5 3.5 4.5 | next"},
      {"1.5 2.5 ab 4.5\n", "RRTR", "1.5 2.5 [ab      ] 4.5 | (end of file)"},
      {"1.5 1.2345678901234567890123E-0005 3\n", "RRI", "1.5 1.2345678901234568e-05 3 | (end of file)"},
  });
}

TEST(Reader, FatalInputErrors) {
  // Longer than the 40 characters that a report quotes, so the field must appear cut and followed
  // by "...".
  const std::string long_word(50, 'x');
  run_cases({
      {"12.5\n", "I", "line 1, item 1: expected an integer, found '12.5'"},
      {"1E3\n", "I", "line 1, item 1: expected an integer, found '1E3'"},
      {"1 2 x\n", "IIR", "line 1, item 3: expected a real number, found 'x'"},
      {"1\n\n 3*x\n", "II", "line 3, item 2: expected an integer, found 'x'"},
      {"'5'\n", "I", "line 1, item 1: expected an integer, found ''5''"},
      {"- 5\n", "I", "line 1, item 1: expected an integer, found '-'"},
      {"2147483648\n", "I", "line 1, item 1: integer out of range, found '2147483648'"},
      {"-2147483649\n", "I", "line 1, item 1: integer out of range, found '-2147483649'"},
      {"1e400\n", "R", "line 1, item 1: real number out of range, found '1e400'"},
      {"-1.8D308\n", "R", "line 1, item 1: real number out of range, found '-1.8D308'"},
      {"Inf\n", "R", "line 1, item 1: expected a real number, found 'Inf'"},
      {"NaN\n", "R", "line 1, item 1: expected a real number, found 'NaN'"},
      {"1q2\n", "R", "line 1, item 1: expected a real number, found '1q2'"},
      {"1;2\n", "R", "line 1, item 1: expected a real number, found '1;2'"},
      {"1.5E\n", "R", "line 1, item 1: expected a real number, found '1.5E'"},
      {".\n", "R", "line 1, item 1: expected a real number, found '.'"},
      {"1.2.3\n", "R", "line 1, item 1: expected a real number, found '1.2.3'"},
      {"1.5 2.5 3.5x 4\n", "RRRR", "line 1, item 3: expected a real number, found '3.5x'"},
      {"1.5 2.5\n 3.5E+99999 4\n", "RRRR", "line 2, item 3: real number out of range, found '3.5E+99999'"},
      {"1.5 2.5 3.5E+9\n", "RRI", "line 1, item 3: expected an integer, found '3.5E+9'"},
      {"1.5 2.5 1.0E+00;\n", "RRR", "line 1, item 3: expected a real number, found '1.0E+00;'"},
      {"0*5\n", "I", "line 1, item 1: repeat count must be at least 1, found '0*5'"},
      {"99999999999*5\n", "I", "line 1, item 1: repeat count out of range, found '99999999999*5'"},
      {"'ab'c\n", "T", "line 1, item 1: expected a separator after a quoted text, found ''ab'c'"},
      {"1 2\n", "III", "line 2, item 3: end of file"},
      {"", "I", "line 1, item 1: end of file"},
      {"", "", "line 1, item 1: end of file"},
      {"'abc\n", "T", "line 2, item 1: end of file inside a quoted text"},
      {std::string("1\0\n", 3), "I", "line 1, item 1: line cannot be read as text"},
      {"a\x01\n", "I", "line 1, item 1: expected an integer, found 'a?'"},
      {long_word, "I", "line 1, item 1: expected an integer, found '" + std::string(40, 'x') + "...'"},
  });
}

// Every read here uses a new temporary `Reader`, so the position carries over in the unit: the
// first takes 1 and drops "2 3", the second starts at 4.
TEST(Reader, SuccessiveReadsStartOnNewLines) {
  Deck deck("1 2 3\n4 5\n'title' 6\n");
  std::int32_t a = 0, b = 0, c = 0;
  Reader(deck.unit).read(a);
  Reader(deck.unit).read(b);
  // A line read this way is not parsed: the opening quote counts as one of the five characters.
  EXPECT_EQ(Reader(deck.unit).read_line(5), "'titl");
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 4);
  try {
    Reader(deck.unit).read(c);
    // Reached when the read returns instead of throwing; without it a missing error would pass
    // unnoticed.
    ADD_FAILURE() << "no error at the end of the file";
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.outcome().message, std::string(kLabel) + ", line 4, item 1: end of file");
  }
}

// Leading blanks count towards the width, an empty line is a line of its own that comes back as
// blanks, and the last line is read although no line end follows it.
TEST(Reader, ReadLineCutsOrPadsAndRefusesTheEndOfFile) {
  Deck deck("  A TITLE\t \r\n\nlast");
  Reader reader(deck.unit);
  EXPECT_EQ(reader.read_line(4), "  A ");
  EXPECT_EQ(reader.read_line(3), "   ");
  EXPECT_EQ(reader.read_line(6), "last  ");
  try {
    reader.read_line(6);
    ADD_FAILURE() << "no error at the end of the file";
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.outcome().kind, OutcomeKind::FatalInput);
    // No item number here, unlike the report of a value read, since a whole line has no items.
    EXPECT_EQ(end.outcome().message, std::string(kLabel) + ", line 4: end of file");
  }
}

TEST(Reader, LinesOfAHundredThousandCharacters) {
  const std::string blanks(99'990, ' ');
  const std::string letters(100'000, 'q');
  // The first line holds 199,984 characters, with the two numbers far apart; the second is a
  // quoted text of 100,000, of which `Text<70>` keeps the first 70; the third is read back whole.
  Deck deck(blanks + "7" + blanks + "2.5\n'" + letters + "'\n" + letters + "\n");
  std::int32_t i = 0;
  double r = 0.0;
  Text<70> t;
  Reader reader(deck.unit);
  reader.read(i, r);
  reader.read(t);
  EXPECT_EQ(i, 7);
  EXPECT_EQ(r, 2.5);
  EXPECT_EQ(t.str(), letters.substr(0, 70));
  EXPECT_EQ(reader.read_line(100'000), letters);
}

// A line of the capacity reads; one character more is refused, for a read of values and for a
// title alike, naming the line.
TEST(Reader, LinesBeyondTheirCapacityAreRefused) {
  // Exactly `kMaxLineLength` characters, with the value in the last one, so a line cut short would
  // lose it. The blank put in front of it below makes the line one too long.
  const std::string at_capacity = std::string(kMaxLineLength - 1, ' ') + "7";
  run_cases({
      {at_capacity + "\n", "I", "7 | (end of file)"},
      {"1\n " + at_capacity + "\n", "II", "line 2, item 2: line longer than 1048576 characters"},
  });
  Deck deck(" " + at_capacity + "\n");
  try {
    // The whole line counts against the capacity, even though 70 characters are asked for.
    Reader(deck.unit).read_line(70);
    ADD_FAILURE() << "no error for a line beyond the capacity";
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.outcome().message, std::string(kLabel) + ", line 1: line longer than 1048576 characters");
  }
}

}  // namespace
}  // namespace tobrin
