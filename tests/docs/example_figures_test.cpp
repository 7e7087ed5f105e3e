// The figures that the READMEs of the examples, and the guide where it quotes an example, take from
// the runs of the example decks, held against those runs. Each row of the table below names the
// file, the words of it that hold the figure (as written; a line break counts as a blank), the
// figure within them, and how the value is found in the run of the example, or of the example with
// an edit the text names ("example 4 with 200 increments of 1.5 in"). A figure written to some
// digits must be the engine's value rounded to those digits, so that no README drifts from the
// engine. And every number of a README's sections on the report must be held: a figure of a row,
// or a value of the deck or of the guide's formulas listed as such, so that a figure added to a
// README without a row fails here. To change a README: change the figure and its row together; a
// new figure gets a row (the test names the words it found unheld).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

// Reads the file byte for byte, so that the offsets kept by flat, places and numbers are offsets
// into the file itself. A path that cannot be opened raises no error here but gives an empty text.
// The tests then report it, either as words that are missing or by the check on an empty README.
std::string source_file(const std::string& path) {
  std::ifstream in(std::string(TOBRIN_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Splits at white space, so a blank line gives no words, and callers test for that before they
// look at w[0]. Numbers printed without a blank between them come out as one word. That is why the
// rows of the stiffness table are read by patterns of fixed width instead.
std::vector<std::string> words_of(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// ---- The runs -----------------------------------------------------------------------------

// Columns of the station table after the station number, as testing::station_rows gives them.
enum Column { kX = 0, kDefl, kSlope, kMoment, kShear, kSoil, kNet, kEI };

// One run of an example deck: its report, its iteration log and the station table of every
// problem, rows by station.
class Run {
 public:
  // Cuts the report into one block for each heading of a station table, so that problem p is the
  // p-th such heading. Lines before the first heading are passed over. Each block also holds
  // whatever the report prints up to the next heading, and station_rows makes the rows out of it.
  // The loop reads lines_, which the initializer list has filled by then.
  explicit Run(const testing::RunResult& r) : lines_(r.report_lines()), log_(r.log_lines()) {
    std::vector<std::string> table;
    for (const std::string& line : lines_) {
      // The finished block is stored before the heading is added. In the other order the heading
      // would end up at the foot of the table above it, and the next table would begin without
      // one.
      if (line.rfind("   STA I ", 0) == 0 && !table.empty()) {
        problems_.push_back(testing::station_rows(table));
        table.clear();
      }
      if (line.rfind("   STA I ", 0) == 0 || !table.empty()) table.push_back(line);
    }
    // The last table has no heading after it to close it, so it is stored here. Without this step
    // a report of one problem would have no station table at all.
    if (!table.empty()) problems_.push_back(testing::station_rows(table));
  }

  // The value of station s in the station table of problem p (from 1).
  double station(int p, int s, Column c) const { return row(p, s)[c]; }

  // Of the stations of problem p: the value of the largest magnitude in column c, the largest,
  // the least, and the depth of each.
  double largest(int p, Column c) const { return extreme(p, c, by_magnitude)[c]; }
  // These two go by sign, while largest goes by magnitude and still returns the value with its
  // sign. In example 2 the top stands at −0.058 in and the wall bulges 0.064 in, so greatest gives
  // the bulge. In stage 2 of example 3 largest gives the moment as −121, the way the README writes
  // it.
  double greatest(int p, Column c) const { return extreme(p, c, by_value)[c]; }
  double least(int p, Column c) const { return extreme(p, c, by_opposite)[c]; }
  double depth_of_largest(int p, Column c) const { return extreme(p, c, by_magnitude)[kX]; }
  double depth_of_greatest(int p, Column c) const { return extreme(p, c, by_value)[kX]; }
  double depth_of_least(int p, Column c) const { return extreme(p, c, by_opposite)[kX]; }

  // The sum of column c over the stations of problem p.
  double sum(int p, Column c) const {
    // The column is added up as printed, without weights for the end stations. A problem that is
    // not there records a failure in table() and gives a sum of 0.
    double total = 0;
    for (const std::vector<double>& r : table(p)) total += r[c];
    return total;
  }

  // Field `index` (from 0) of the first line that begins with the word `first` after the
  // occurrence-th line (from 1) that holds `heading`.
  double field(std::string_view heading, int occurrence, std::string_view first,
               size_t index) const {
    // Index 0 is the word that was matched, so index 1 is the first value beside it. In the tie
    // back table of example 2, the row that begins with "1" gives −2 443 at index 3, −2 529 at
    // index 4 and −20 234 at index 5. The word must be given just as the report prints it,
    // "4.00000E+00" and not "4".
    size_t i = after(heading, occurrence);
    for (; i < lines_.size(); ++i) {
      const std::vector<std::string> w = words_of(lines_[i]);
      // A line that begins with the right word but has too few fields is passed over and the
      // search goes on. It does not stop at the end of the table, so a row that is missing can be
      // answered by a later line of the report that begins with the same word.
      if (!w.empty() && w[0] == first && index < w.size()) return std::stod(w[index]);
    }
    // The failure is recorded without ending the test, so the other rows of figures() are still
    // checked. The NAN returned with it cannot pass as a value, since figure_fault accepts only
    // finite ones.
    ADD_FAILURE() << "no line '" << first << "' after '" << heading << "' " << occurrence;
    return NAN;
  }

  // The number that group `group` of `pattern` takes in its occurrence-th matching line.
  double line_number(const std::string& pattern, int occurrence = 1, size_t group = 1) const {
    // The pattern may match in any part of a line unless it is anchored with ^. The group is read
    // by std::stod, which skips the blanks at its front, so a field of ten characters can be taken
    // whole with its padding.
    const std::regex re(pattern);
    std::smatch m;
    for (const std::string& line : lines_) {
      // The count goes down only on a line that matches, because && does not evaluate its right
      // side otherwise. A line on which the pattern matches twice counts once.
      if (std::regex_search(line, m, re) && --occurrence == 0) return std::stod(m[group].str());
    }
    ADD_FAILURE() << "no line matches '" << pattern << "'";
    return NAN;
  }

  // The rows of the table after the occurrence-th line that holds `heading`: the lines in a row
  // that begin with a whole number.
  double table_rows(std::string_view heading, int occurrence) const {
    // Lines between the heading and the first numbered row, such as column titles, are skipped.
    // The count then ends at the first line that does not begin with a whole number. A heading
    // that is not found puts i at the end of the report and gives 0 rows, which then disagrees
    // with the figure in the text.
    size_t i = after(heading, occurrence);
    auto numbered = [&](size_t k) {
      const std::vector<std::string> w = words_of(lines_[k]);
      return !w.empty() && w[0].find_first_not_of("0123456789") == std::string::npos;
    };
    while (i < lines_.size() && !numbered(i)) ++i;
    // Counts are kept as double because the rows of figures() share one signature, a function
    // without arguments that returns a double.
    double rows = 0;
    for (; i < lines_.size() && numbered(i); ++i) ++rows;
    return rows;
  }

  // The number of report lines that hold `text`.
  double count(std::string_view text) const {
    // Counts lines and not occurrences, so a line that holds the text twice adds one. For example,
    // the "20 nodes" of the first README are the 20 lines that name the excavation side.
    auto holds = [&](const std::string& l) { return l.find(text) != std::string::npos; };
    return static_cast<double>(std::count_if(lines_.begin(), lines_.end(), holds));
  }

  // The iteration whose line of the iteration log counts no station beyond the tolerance.
  double closing_iteration() const {
    // A line of the log counts as an iteration when it has seven words and the first is a whole
    // number; its second word is the number of stations still beyond the tolerance. The first line
    // with "0" there is taken, so in a log of several problems the answer belongs to the earliest
    // one that closes.
    for (const std::string& line : log_) {
      const std::vector<std::string> w = words_of(line);
      const bool numbered = w.size() == 7 && w[0].find_first_not_of("0123456789") == std::string::npos;
      if (numbered && w[1] == "0") return std::stod(w[0]);
    }
    ADD_FAILURE() << "no closing iteration in the log";
    return NAN;
  }

 private:
  // These three are strict comparisons, as std::max_element requires of its predicate. With <= in
  // place of <, equal values would break that requirement. by_opposite turns the order round, so
  // that the search for a maximum finds the minimum.
  static bool by_magnitude(double a, double b) { return std::fabs(a) < std::fabs(b); }
  static bool by_value(double a, double b) { return a < b; }
  static bool by_opposite(double a, double b) { return a > b; }

  // Returns a reference, so the answer for a problem that is not there has to be a static object
  // that outlives the call. Problems are numbered from 1 as in the report, and the vector from 0.
  const std::vector<std::vector<double>>& table(int p) const {
    static const std::vector<std::vector<double>> kNone;
    if (p < 1 || p > static_cast<int>(problems_.size())) {
      ADD_FAILURE() << "no station table of problem " << p;
      return kNone;
    }
    return problems_[p - 1];
  }

  // The station number is used directly as the index of the row, which relies on the table listing
  // its stations one after the other from 0. A station beyond the table gives a row of NAN and a
  // recorded failure, and sign_change_depth needs that NAN to end its loop.
  const std::vector<double>& row(int p, int s) const {
    static const std::vector<double> kNoRow(8, NAN);
    const std::vector<std::vector<double>>& t = table(p);
    if (s < 0 || s >= static_cast<int>(t.size())) {
      ADD_FAILURE() << "no station " << s << " in problem " << p;
      return kNoRow;
    }
    return t[s];
  }

  // Returns the whole row instead of one value, so that a largest value and its depth are read
  // from the same station. Among equal values std::max_element keeps the first, which is the one
  // nearest the top of the table.
  const std::vector<double>& extreme(int p, Column c, bool (*less)(double, double)) const {
    static const std::vector<double> kNoRow(8, NAN);
    const std::vector<std::vector<double>>& t = table(p);
    // An empty table has to be caught before the search, because std::max_element would return the
    // end iterator and reading through it is undefined.
    if (t.empty()) return kNoRow;
    return *std::max_element(t.begin(), t.end(), [&](const auto& a, const auto& b) {
      return less(a[c], b[c]);
    });
  }

  // Gives the index of the line below the heading, so the heading's own words are not searched.
  // When there are fewer headings than asked for, it gives the number of lines. The loops of the
  // callers then do not run, and field() reports the failure.
  size_t after(std::string_view heading, int occurrence) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
      if (lines_[i].find(heading) != std::string::npos && --occurrence == 0) return i + 1;
    }
    return lines_.size();
  }

  // lines_ is the report and log_ the iteration log, one string for each line. problems_ is
  // indexed by problem, then station, then Column.
  std::vector<std::string> lines_, log_;
  std::vector<std::vector<std::vector<double>>> problems_;
};

// The deck of each example, by its number.
std::string example_deck(int n) {
  // A number without an entry makes at() throw std::out_of_range, so a new example needs its deck
  // listed here before a row can use it.
  static const std::map<int, std::string> kDecks = {
      {1, "01-cantilever-sand/cantilever.dat"},     {2, "02-anchored-tieback/example.dat"},
      {3, "03-braced-clay-stages/braced.dat"},       {4, "04-soldier-piles/soldier.dat"},
      {5, "05-nonlinear-shafts/shafts.dat"},         {6, "06-layered-sand-clay-rock/layered.dat"},
      {7, "07-braced-clay-carried-stages/carried.dat"}};
  return source_file("examples/" + kDecks.at(n));
}

// `text` with every `from` replaced by `to`; `from` must be there.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
  // Text that is not found is a recorded failure, and the deck comes back unchanged. Without the
  // check an edit that no longer fits its deck would quietly run the plain example.
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << "the deck holds no '" << from << "'";
  // The search goes on behind the inserted text and not inside it. The edit that holds the tie
  // back by its deflection replaces "360.0 100 0 0 0" and its line end by the same words plus a
  // new line. A search from the old place would find those words again and never end.
  for (; at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// `deck` with the continuation code of its last line 1, so that another problem may follow.
std::string continued(std::string deck) {
  // Looks for the last line that begins with "0 ". The match starts at the line end before it, so
  // last + 1 is the 0 itself, and changing that one character leaves the length of the deck as it
  // was. The deck must end with a line end if another is to be appended.
  const size_t last = deck.rfind("\n0 ");
  EXPECT_NE(last, std::string::npos) << "no continuation code 0 on the last line";
  if (last != std::string::npos) deck[last + 1] = '1';
  return deck;
}

using Edit = std::function<std::string(std::string)>;

// The pairs are applied in order, each to the result of the one before. They are copied into the
// returned function, but as views, so the texts themselves must outlive it. String literals do; a
// temporary std::string would not.
Edit replacing(std::vector<std::pair<std::string_view, std::string_view>> pairs) {
  return [pairs](std::string deck) {
    for (const auto& [from, to] : pairs) deck = replaced(deck, from, to);
    return deck;
  };
}

// The edits of the examples that the guide quotes, by name.
const std::map<std::string, Edit>& edits() {
  // Some edits rest on a relation to keep when a deck changes. The "uncracked" pairs keep the
  // first number at 972 000 times the second, as 486 / 0.0005 and 38 880 / 0.04 do. The finer
  // increments keep the length: 100 × 3.0, 200 × 1.5 and 300 × 1.0 are all 300 in. The widths
  // 0.6649 and 0.6771 over 0.61 give ratios of 1.09 and 1.11, one on each side of 1.1.
  static const std::map<std::string, Edit> kEdits = {
      {"reference width 0.5", replacing({{"0 0 1.0 0 0.0 0.0 0.0 0.0 0 ", "0 0 0.5 0 0.0 0.0 0.0 0.0 0 "}})},
      {"reference width 2", replacing({{"0 0 1.0 0 0.0 0.0 0.0 0.0 0 ", "0 0 2.0 0 0.0 0.0 0.0 0.0 0 "}})},
      {"modulus in MPa", replacing({{"2.1E8", "2.1E5"}})},
      {"tie back held by its deflection",
       replacing({{"1 0 1 1 0 1 1 4 0 0 1 0 1 1 0 ", "1 1 1 1 0 1 1 4 0 0 0 0 1 1 0 "},
                  {"360.0 100 0 0 0\n", "360.0 100 0 0 0\n1 5.0 0.001339 0.0\n"},
                  {"5.0 1.5 29000000.0 20.0 15.0 8.0 20000.0\n", ""}})},
      {"excavation in feet", replacing({{"100 3.0 10.0 1.0E-4 120.0 ", "100 3.0 10.0 1.0E-4 10.0 "}})},
      {"free height in feet", replacing({{"120.0 96.0 14.5 600.0", "10.0 96.0 14.5 600.0"}})},
      {"section-property option 1", replacing({{"300.0 100 0 0 0 ", "300.0 100 0 0 1 "}})},
      {"increments of 1.5 in", replacing({{"100 3.0 10.0 1.0E-4", "200 1.5 10.0 1.0E-4"}})},
      {"increments of 1 in", replacing({{"100 3.0 10.0 1.0E-4", "300 1.0 10.0 1.0E-4"}})},
      {"soil ending at the tip", replacing({{"5 252.0 360.0", "5 252.0 300.0"}})},
      {"uncracked", replacing({{"290.0 5.000E-04", "486.0 5.000E-04"},
                               {"370.0 1.000E-03", "972.0 1.000E-03"},
                               {"520.0 2.000E-03", "1944.0 2.000E-03"},
                               {"640.0 3.000E-03", "2916.0 3.000E-03"},
                               {"730.0 4.000E-03", "3888.0 4.000E-03"},
                               {"779.0 5.250E-03", "5103.0 5.250E-03"},
                               {"820.0 1.000E-02", "9720.0 1.000E-02"},
                               {"850.0 2.000E-02", "19440.0 2.000E-02"},
                               {"860.0 4.000E-02", "38880.0 4.000E-02"}})},
      {"run twice", [](std::string deck) { return continued(deck) + deck; }},
      {"then without iteration",
       [](std::string deck) { return continued(deck) + replaced(deck, "13.0 100 0 0 0 ", "13.0 0 0 0 0 "); }},
      {"alone without iteration", replacing({{"13.0 100 0 0 0 ", "13.0 0 0 0 0 "}})},
      {"no clay pressure below the cut",
       replacing({{"18.0 40.0 0.0 0.007 0.0 0.0", "18.0 40.0 0.0 0.007 0.0 0.01"},
                  {"18.0 45.0 0.0 0.007 0.0 0.0", "18.0 45.0 0.0 0.007 0.0 0.01"},
                  {"18.0 55.0 0.0 0.005 0.0 0.0", "18.0 55.0 0.0 0.005 0.0 0.01"}})},
      {"WA/WP 1.09", replacing({{"6.0 0.9 0.61 ", "6.0 0.6649 0.61 "}})},
      {"WA/WP 1.11", replacing({{"6.0 0.9 0.61 ", "6.0 0.6771 0.61 "}})},
  };
  return kEdits;
}

// The run of example n, or of example n with the edit named `edit`, run once.
const Run& example(int n, const std::string& edit = "") {
  // The runs are kept for the rest of the program under the number and the name of the edit,
  // because the rows of figures() ask for the same few runs many times over. A run must therefore
  // not depend on anything but those two keys.
  static std::map<std::pair<int, std::string>, std::unique_ptr<Run>> runs;
  // The brackets of the map create an empty pointer on the first request, and r refers to the
  // pointer in the map, so filling it below stores the run. If the run throws, the pointer stays
  // empty and the next request tries again.
  std::unique_ptr<Run>& r = runs[{n, edit}];
  if (!r) {
    std::string deck = example_deck(n);
    // The unedited example has the empty name and skips this look-up. A name that edits() does not
    // hold throws std::out_of_range, so a misspelt edit cannot pass for the plain example.
    if (!edit.empty()) deck = edits().at(edit)(deck);
    r = std::make_unique<Run>(testing::run_deck(deck));
  }
  return *r;
}

// ---- Figures as written -------------------------------------------------------------------

const std::string kMinus = "\xE2\x88\x92";  // U+2212, the minus sign of the text

// A figure as the text writes it: its value, and half a unit of its last digit.
struct Written {
  // A value that was never set stays NAN, and every comparison with it is false, so it cannot be
  // taken for a figure that holds.
  double value = NAN, half = NAN;
};

// "1 289", "−0.7", "1.61E6", "7.058E-01": digits in groups of three, a minus sign, an exponent.
Written written(std::string_view text) {
  // For "−2 415" the text becomes "-2415" with a half unit of 0.5. For "−0.7" the half unit is
  // 0.05, and for "1.61E6", with two decimals and exponent 6, it is 0.5 × 10^4 = 5000. Zeros at
  // the end of a whole number count as written digits, so "18 100" is held to within 0.5 and not
  // to within 50.
  std::string s;
  for (size_t i = 0; i < text.size(); ++i) {
    // std::stod knows only the ASCII hyphen as a minus sign, so U+2212 is translated. It takes
    // three bytes in UTF-8; two are skipped here and the third by the loop.
    if (text.substr(i, kMinus.size()) == kMinus) {
      s += '-';
      i += kMinus.size() - 1;
    } else if (text[i] != ' ') {
      s += text[i];
    }
  }
  // Without an exponent e is npos, and substr(0, npos) is then the whole text, so the mantissa
  // needs no case of its own.
  const size_t e = s.find_first_of("Ee");
  const std::string mantissa = s.substr(0, e);
  const size_t point = mantissa.find('.');
  const int decimals =
      point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  const int exponent = e == std::string::npos ? 0 : std::stoi(s.substr(e + 1));
  Written w;
  w.value = std::stod(s);
  // The place of the last digit is the exponent less the decimals. "7.058E-01" has three decimals
  // and exponent −1, so its last digit stands for 10^-4 and the half unit is 0.00005.
  w.half = 0.5 * std::pow(10.0, exponent - decimals);
  return w;
}

// `text` with every run of blanks and line ends made one blank, and for each character of the
// result the place in `text` it came from.
struct Flat {
  // Both members have the same length: from[k] is the offset in the source of the byte text[k].
  // places() uses it to turn a match in the flattened text back into a range of the README.
  std::string text;
  std::vector<size_t> from;
};

// Works on bytes, so a character of several bytes keeps an offset for each of them. A run of
// blanks keeps the offset of its first one. Blanks at the very start are dropped, while a run at
// the end leaves one blank.
Flat flat(const std::string& text) {
  Flat f;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool blank = text[i] == ' ' || text[i] == '\n';
    if (blank && (f.text.empty() || f.text.back() == ' ')) continue;
    f.text += blank ? ' ' : text[i];
    f.from.push_back(i);
  }
  return f;
}

std::string flat_text(std::string_view text) { return flat(std::string(text)).text; }

// The places [begin, end) in `text` where `phrase` stands, blanks and line ends counting as one.
std::vector<std::pair<size_t, size_t>> places(const std::string& text, std::string_view phrase) {
  // The phrase is flattened by the same rule as the text. "and 1 289 kN" is therefore found where
  // the README breaks the line after "and" and indents the next one, and the range returned spans
  // that break.
  const Flat f = flat(text);
  const std::string p = flat_text(phrase);
  std::vector<std::pair<size_t, size_t>> out;
  // A phrase of blanks only flattens to nothing. std::string::find would report an empty phrase at
  // every place, and p.size() - 1 below would wrap around.
  if (p.empty()) return out;
  for (size_t at = f.text.find(p); at != std::string::npos; at = f.text.find(p, at + 1)) {
    // The end is one past the source offset of the last matched byte. Taking the offset of the
    // byte after the match would fail at the end of the text, where there is none.
    out.push_back({f.from[at], f.from[at + p.size() - 1] + 1});
  }
  return out;
}

// The range is half open and includes a minus sign in front. The text is the exact spelling,
// blanks between groups included, because figure_fault compares it with the figure as written.
struct Number {
  size_t begin, end;  // its place in the text
  std::string text;
};

// Plain ranges of ASCII, whatever the locale. The bytes of characters such as ², · or − fall
// outside both ranges, so they end a number or a word, and no negative char reaches a function of
// <cctype>.
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Words after which a number names a thing rather than quoting a value.
bool names_a_thing(const std::string& text, size_t at) {
  // A number after one of these words is dropped by numbers(), so it needs no row and a row cannot
  // hold it either. "at station 0" has no figure for that reason, while the 7 of "at iteration 7"
  // is one, since "iteration" is not in the list. Adding a word here stops the check of the
  // numbers that follow it.
  static const char* const kNames[] = {"example", "examples", "stage",  "stages",  "station",
                                       "stations", "item",    "items",  "line",    "lines",
                                       "record",  "records",  "layer",  "flag",    "option",
                                       "code",    "problem"};
  // Walks back from the number over the blanks and then over the letters before them. A character
  // that is not a letter ends the word, so a number after a bracket or a comma has an empty word
  // and counts as a value.
  size_t end = at;
  while (end > 0 && text[end - 1] == ' ') --end;
  size_t start = end;
  while (start > 0 && is_letter(text[start - 1])) --start;
  std::string word = text.substr(start, end - start);
  // Only the first letter is made small, which fits the start of a sentence. A word in capitals,
  // such as "STAGE", does not match.
  if (!word.empty() && word[0] >= 'A' && word[0] <= 'Z') {
    word[0] = static_cast<char>(word[0] - 'A' + 'a');  // "Stage 1" as "stage 1"
  }
  auto is_word = [&](const char* n) { return word == n; };
  return std::any_of(std::begin(kNames), std::end(kNames), is_word);
}

// The numbers of `text`: digits (in groups of three after a blank, with a decimal point and an
// exponent), with a minus sign before them. Digits that belong to a word (E50, AZ18, W14x90, 3rd)
// or follow a decimal point are no number of their own.
std::vector<Number> numbers(const std::string& text) {
  // Each number is scanned to its end before it is kept or dropped, so the rest of a rejected one
  // is not read again as a number. In "W14x90" the 14 is dropped for the W before it and the 90
  // for the x before it.
  std::vector<Number> out;
  size_t i = 0;
  while (i < text.size()) {
    if (!is_digit(text[i])) {
      ++i;
      continue;
    }
    size_t begin = i;
    const char before = i > 0 ? text[i - 1] : ' ';
    // A point before the digits means that they continue something already read: in "1.2.3" the
    // number 1.2 is taken, and the 3 is then no number of its own.
    const bool in_word = is_letter(before) || is_digit(before) || before == '.' || before == '_';
    // The start moves back over the three bytes of U+2212, so the sign belongs to the text of the
    // number and "2 415" in a row does not match "−2 415" in its phrase. An ASCII hyphen is not
    // taken as a sign here. The comparison of sizes comes first, so that the subtraction cannot
    // wrap.
    if (begin >= kMinus.size() && text.compare(begin - kMinus.size(), kMinus.size(), kMinus) == 0) {
      begin -= kMinus.size();
    }
    while (i < text.size() && is_digit(text[i])) ++i;
    // A blank followed by exactly three digits continues the number: "1 289 kN" is one number, "8
    // 1000" is two. Two separate numbers are therefore read as one when a single blank stands
    // between them and the second has three digits.
    auto group_of_three = [&](size_t j) {
      return j + 3 < text.size() && text[j] == ' ' && is_digit(text[j + 1]) &&
             is_digit(text[j + 2]) && is_digit(text[j + 3]) &&
             (j + 4 == text.size() || !is_digit(text[j + 4]));
    };
    while (group_of_three(i)) i += 4;
    // A point belongs to the number only when a digit follows it. The full stop that ends a
    // sentence stays outside, so "Ka = 0.307." gives 0.307.
    if (i + 1 < text.size() && text[i] == '.' && is_digit(text[i + 1])) {
      ++i;
      while (i < text.size() && is_digit(text[i])) ++i;
    }
    if (i + 1 < text.size() && (text[i] == 'E' || text[i] == 'e')) {
      // j looks ahead while i stays put, so an E without digits behind it is not consumed. It is
      // then seen as a letter that touches the number, and the number is dropped as part of a
      // word.
      size_t j = i + 1;
      if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
      if (j < text.size() && is_digit(text[j])) {
        i = j;
        while (i < text.size() && is_digit(text[i])) ++i;
      }
    }
    // A letter right after the digits makes them part of a word, as in "3rd". The letter x is let
    // through, so a factor written as "2x" still counts as a number.
    const bool word_after = i < text.size() && is_letter(text[i]) && text[i] != 'x';
    if (!in_word && !word_after && !names_a_thing(text, begin)) {
      out.push_back({begin, i, text.substr(begin, i - begin)});
    }
  }
  return out;
}

// ---- The table ----------------------------------------------------------------------------

struct Figure {
  // The file, phrase and figure are views and do not own their text. The constants and literals
  // that the rows use live as long as the program. A row built from a temporary string would be
  // left with a dangling view.
  std::string_view file;    // from the top of the project
  std::string_view phrase;  // the words that hold the figure, as written
  std::string_view figure;  // the figure within them, as written
  // A function and not a number, so that building the table runs no deck. The example is run when
  // the first row that needs it is checked.
  std::function<double()> value;  // the engine's value, in the unit of the figure
};

// These paths are also the keys that join the tables: the second test collects the phrases of a
// README by comparing them with readmes(). A row with a path spelt in another way would be checked
// against its file but would hold no number there.
const std::string kReadme1 = "examples/01-cantilever-sand/README.md";
const std::string kReadme2 = "examples/02-anchored-tieback/README.md";
const std::string kReadme3 = "examples/03-braced-clay-stages/README.md";
const std::string kReadme4 = "examples/04-soldier-piles/README.md";
const std::string kReadme5 = "examples/05-nonlinear-shafts/README.md";
const std::string kReadme6 = "examples/06-layered-sand-clay-rock/README.md";
const std::string kReadme7 = "examples/07-braced-clay-carried-stages/README.md";
// The two guide files are not in readmes(). The figures quoted in their rows are checked, but a
// number of theirs without a row is not reported.
const std::string kInput = "docs/input.md";
const std::string kOutput = "docs/output.md";

// In each of these patterns group 1 is the number, which line_number() reads unless told
// otherwise. They are raw strings, so a backslash is written once.
constexpr const char* kModelLine = R"(WA/WP =\s*(\S+))";
constexpr const char* kIterations = R"(NUMBER OF ITERATIONS :\s*(\d+))";
constexpr const char* kPMultiplier = R"(P-Multiplier =\s*(\S+))";
constexpr const char* kSoilLayers = R"((\d+) LAYER\(S\) OF SOIL)";
constexpr const char* kCoefficientLine = R"(MAXIMUM PRESSURE COEFFICIENT\s*=\s*(\S+))";
// Rows of STIFFNESS AND LOAD DATA (five blanks, the stations and CONTD, then fields of ten
// characters that may touch): the tie back of example 2 at station 5, the upper strut of example 7
// at station 10, and the first wall-section row; groups 1 to 3 are EI, Q and S.
constexpr const char* kTieBackRow5 = R"(^ {5}\s*5\s+5\s+0 (.{10})(.{10})(.{10}))";
constexpr const char* kStrutRow10 = R"(^ {5}\s*10\s+10\s+0 (.{10})(.{10})(.{10}))";
constexpr const char* kFirstSectionRow = R"(^ {5}\s*0\s+1 (.{10}))";
// Headings are found as part of a line, and their occurrences are counted through the whole report
// and not by problem. In example 3 the first STRUT/RAKER table belongs to stage 2 and the second
// to stage 3, so the strut rows of stage 3 ask for occurrence 2.
const std::string_view kGenerated = "GENERATED ACTIVE EARTH PRESSURE";
const std::string_view kLayerForces = "ACTIVE EARTH PRESSURE OF EACH LAYER";
const std::string_view kCoefficients = "ACTIVE AND PASSIVE EARTH PRESSURE COEFFICIENT";
const std::string_view kTieBacks = "TIE BACK RESULTS";
const std::string_view kStruts = "STRUT/RAKER RESULTS";
const std::string_view kWales = "WALES RESULTS";
const std::string_view kNonlinearEI = "INTERNALLY GENERATED NONLINEAR EI";

// Example 4: the loads on the stations (net force less the soil, half the soil at the excavation
// level, station 40, where the chain of curves begins), with an increment of 3 in.
double example4_loads(const Run& r) {
  // Sums over stations 0 to 100, the nodes of 100 increments of 3 in. The soil column is a force
  // per length and the net column a force, so the soil is multiplied by the increment before it is
  // subtracted. Both constants follow the unedited deck, so the function does not fit the runs
  // with other increments.
  double loads = 0;
  for (int s = 0; s <= 100; ++s) {
    // Station 40 lies at 40 × 3 = 120 in, the excavation level. The guide works the same half
    // share for example 1, where the increment is 0.1 m: 2.481 + 0.7725 × 0.1 / 2 = 2.52 kN.
    const double share = s == 40 ? 0.5 : 1.0;
    loads += r.station(1, s, kNet) - share * r.station(1, s, kSoil) * 3.0;
  }
  return loads;
}

// The prestress −A E cos θ y0 / L that starts a strut of example 7 at the deflection y0.
double carried_prestress(double y0) { return -0.0114 * 2.0e8 * y0 / 10.0; }

// The depth below `from` of the first station whose soil reaction changes sign from the one above.
double sign_change_depth(const Run& r, double from) {
  // The loop has no upper limit of its own. Past the last station the depth is NAN, which ends it,
  // and row() has recorded a failure by then.
  for (int s = 1;; ++s) {
    const double x = r.station(1, s, kX);
    if (!std::isfinite(x)) return NAN;
    // The product is taken with the station below, so the depth returned is that of the last
    // station before the change, which is why the text says "below 9.7 m". A reaction of exactly
    // zero gives a product of zero and does not count as a change.
    if (x > from && r.station(1, s, kSoil) * r.station(1, s + 1, kSoil) < 0) return x;
  }
}

// Takes the ratio from the two printed widths and not from the line that prints WA/WP. In example
// 6 the widths 0.9 and 0.61 give 1.475, which the text writes as 1.48, within its half unit of
// 0.005.
double ratio_wa_wp(const Run& r) {
  return r.line_number(R"(WIDTH FOR EARTH PRESSURE, WA\s*=\s*(\S+))") /
         r.line_number(R"(WIDTH FOR SOIL RESISTANCE, WP\s*=\s*(\S+))");
}

// A phrase with several figures has a row for each, and the phrase is repeated in full. A value
// has to come out in the unit and with the sign of the text: metres times 1000 for mm, lb-in over
// 12 000 for kip-ft, and a minus where the text gives the size of a negative force. In example 1,
// 166 kN·m over 1800e-6 m³ and 1000 gives about 92 MPa.
const std::vector<Figure>& figures() {
  // Built once, on the first call. The rows keep the order of the examples only for the reader,
  // since each one is checked by itself. The "0" of "falling to 0 at iteration 7" is a plain
  // constant, because closing_iteration() already looks for the line with that 0, and the row for
  // the 7 is the one that tests the log.
  static const std::vector<Figure> kFigures = {
      // Example 1.
      {kReadme1, "CONTINUOUS WALL MODEL, WA/WP = 1.00", "1.00", [] { return example(1).line_number(kModelLine); }},
      {kReadme1, "Ka = 0.307", "0.307", [] { return example(1).field(kCoefficients, 1, "1", 1); }},
      {kReadme1, "PA1 = 12.3 kN/m", "12.3", [] { return example(1).field(kLayerForces, 1, "1", 1); }},
      {kReadme1, "PA2 = 44.3 kN/m", "44.3", [] { return example(1).field(kLayerForces, 1, "1", 3); }},
      {kReadme1, "56.5 kN/m in all", "56.5",
       [] { return example(1).field(kLayerForces, 1, "1", 1) + example(1).field(kLayerForces, 1, "1", 3); }},
      {kReadme1, "3.07 kN/m at the top", "3.07", [] { return example(1).field(kGenerated, 1, "0.00000E+00", 1); }},
      {kReadme1, "rising to 25.2 kN/m at 4 m", "25.2", [] { return example(1).field(kGenerated, 1, "4.00000E+00", 1); }},
      {kReadme1, "4 p-y layers", "4", [] { return example(1).line_number(kSoilLayers); }},
      {kReadme1, "20 nodes", "20", [] { return example(1).count("AT THE EXCAVATION SIDE"); }},
      {kReadme1, "after 7 iterations", "7", [] { return example(1).line_number(kIterations); }},
      {kReadme1, "deflects about 50 mm", "50", [] { return 1000 * example(1).station(1, 0, kDefl); }},
      {kReadme1, "is 56.4 kN", "56.4", [] { return example(1).station(1, 40, kShear); }},
      {kReadme1, "about 166 kN·m per metre at 5.9 m", "166", [] { return example(1).largest(1, kMoment); }},
      {kReadme1, "about 166 kN·m per metre at 5.9 m", "5.9", [] { return example(1).depth_of_largest(1, kMoment); }},
      {kReadme1, "at about 92 MPa", "92", [] { return example(1).largest(1, kMoment) / 1800e-6 / 1000; }},
      {kReadme1, "falling to 0 at iteration 7", "7", [] { return example(1).closing_iteration(); }},
      {kReadme1, "falling to 0 at iteration 7", "0", [] { return 0.0; }},
      // Example 2.
      {kReadme2, "Q = −2 415 lb", "−2 415", [] { return example(2).line_number(kTieBackRow5, 1, 2); }},
      {kReadme2, "S = 21 140 lb/in", "21 140", [] { return example(2).line_number(kTieBackRow5, 1, 3); }},
      {kReadme2, "after 3 iterations", "3", [] { return example(2).line_number(kIterations); }},
      {kReadme2, "pulls the top back 0.058 in", "0.058", [] { return -example(2).station(1, 0, kDefl); }},
      {kReadme2, "bulges 0.064 in toward the excavation at 13 ft", "0.064", [] { return example(2).greatest(1, kDefl); }},
      {kReadme2, "bulges 0.064 in toward the excavation at 13 ft", "13",
       [] { return example(2).depth_of_greatest(1, kDefl); }},
      {kReadme2, "to −81 670 lb-in per foot at 12 ft", "−81 670", [] { return example(2).least(1, kMoment); }},
      {kReadme2, "to −81 670 lb-in per foot at 12 ft", "12", [] { return example(2).depth_of_least(1, kMoment); }},
      {kReadme2, "the horizontal force −2 443 lb", "−2 443", [] { return example(2).field(kTieBacks, 1, "1", 3); }},
      {kReadme2, "−2 529 lb along the tie back", "−2 529", [] { return example(2).field(kTieBacks, 1, "1", 4); }},
      {kReadme2, "−20 234 lb per tie back", "−20 234", [] { return example(2).field(kTieBacks, 1, "1", 5); }},
      {kReadme2, "carries 19 545 lb per tie back", "19 545", [] { return example(2).field(kWales, 1, "1", 5); }},
      {kReadme2, "2 443 lb/ft,", "2 443", [] { return example(2).field(kWales, 1, "1", 6); }},
      {kReadme2, "maximum moment of 19 545 lb-ft", "19 545", [] { return example(2).field(kWales, 1, "1", 7); }},
      // Example 3.
      {kReadme3, "MAXIMUM PRESSURE COEFFICIENT 0.300", "0.300", [] { return example(3).line_number(kCoefficientLine, 1); }},
      {kReadme3, "0.3 × 144 + 10 = 53.2 kN/m", "53.2", [] { return example(3).field(kGenerated, 3, "4.00000E+00", 1); }},
      {kReadme3, "154 − 2 × 40 = 74.0 kN/m below the 8 m cut", "154",
       [] { return example(3).field("EFFECTIVE OVERBURDEN STRESS", 3, "8.000E+00", 1); }},
      {kReadme3, "154 − 2 × 40 = 74.0 kN/m below the 8 m cut", "74.0",
       [] { return example(3).field(kGenerated, 3, "8.15000E+00", 1); }},
      {kReadme3, "| 1 | 1.9 mm", "1.9", [] { return 1000 * example(3).station(1, 0, kDefl); }},
      {kReadme3, "1.9 mm at the top", "1.9", [] { return 1000 * example(3).largest(1, kDefl); }},
      {kReadme3, "21 kN·m/m at 3.3 m", "21", [] { return example(3).largest(1, kMoment); }},
      {kReadme3, "21 kN·m/m at 3.3 m", "3.3", [] { return example(3).depth_of_largest(1, kMoment); }},
      {kReadme3, "| 2 | −0.7 mm", "−0.7", [] { return 1000 * example(3).station(2, 0, kDefl); }},
      {kReadme3, "7.4 mm at 4.5 m", "7.4", [] { return 1000 * example(3).largest(2, kDefl); }},
      {kReadme3, "7.4 mm at 4.5 m", "4.5", [] { return example(3).depth_of_largest(2, kDefl); }},
      {kReadme3, "−121 kN·m/m at 3.6 m", "−121", [] { return example(3).largest(2, kMoment); }},
      {kReadme3, "−121 kN·m/m at 3.6 m", "3.6", [] { return example(3).depth_of_largest(2, kMoment); }},
      {kReadme3, "| 427 kN |", "427", [] { return -example(3).field(kStruts, 1, "1", 5); }},
      {kReadme3, "| 3 | −1.0 mm", "−1.0", [] { return 1000 * example(3).station(3, 0, kDefl); }},
      {kReadme3, "18.7 mm at 9.0 m", "18.7", [] { return 1000 * example(3).largest(3, kDefl); }},
      {kReadme3, "18.7 mm at 9.0 m", "9.0", [] { return example(3).depth_of_largest(3, kDefl); }},
      {kReadme3, "186 kN·m/m at 4.0 m", "186", [] { return example(3).largest(3, kMoment); }},
      {kReadme3, "186 kN·m/m at 4.0 m", "4.0", [] { return example(3).depth_of_largest(3, kMoment); }},
      {kReadme3, "82 kN (1.0 m), 1 289 kN (4.0 m)", "82", [] { return -example(3).field(kStruts, 2, "1", 5); }},
      {kReadme3, "82 kN (1.0 m), 1 289 kN (4.0 m)", "1 289", [] { return -example(3).field(kStruts, 2, "2", 5); }},
      {kReadme3, "(515 kN·m at the lower strut", "515", [] { return example(3).field(kWales, 2, "2", 6); }},
      // Example 4.
      {kReadme4, "WA / WP = 96 / 14.5 = 6.62", "6.62", [] { return example(4).line_number(kModelLine); }},
      {kReadme4, "\"GROUP-PILE MODEL, WA/WP = 6.62\"", "6.62", [] { return example(4).line_number(kModelLine); }},
      {kReadme4, "(P-Multiplier = 1.000E+00", "1.000E+00", [] { return example(4).line_number(kPMultiplier); }},
      {kReadme4, "(259.5 lb/in at 10 ft", "259.5", [] { return example(4).field(kGenerated, 1, "1.00000E+01", 1); }},
      {kReadme4, "Ka = 0.26 times", "0.26", [] { return example(4).field(kCoefficients, 1, "1", 1); }},
      {kReadme4, "389 lb/ft² over 8 ft", "389",
       [] { return example(4).field(kGenerated, 1, "1.00000E+01", 1) * 144 / 96; }},
      {kReadme4, "deflects 1.39 in", "1.39", [] { return example(4).station(1, 0, kDefl); }},
      {kReadme4, "1.2 % of the retained", "1.2", [] { return 100 * example(4).station(1, 0, kDefl) / 120; }},
      {kReadme4, "is 18 100 lb", "18 100", [] { return example(4).station(1, 40, kShear); }},
      {kReadme4, "grows to 1.61E6 lb-in (134 kip-ft)", "1.61E6", [] { return example(4).largest(1, kMoment); }},
      {kReadme4, "grows to 1.61E6 lb-in (134 kip-ft)", "134", [] { return example(4).largest(1, kMoment) / 12000; }},
      {kReadme4, "at 15.5 ft, 5.5 ft below the excavation", "15.5", [] { return example(4).depth_of_largest(1, kMoment); }},
      {kReadme4, "at 15.5 ft, 5.5 ft below the excavation", "5.5",
       [] { return example(4).depth_of_largest(1, kMoment) - 10; }},
      {kReadme4, "about 11 ksi in a W14x90 (Sx = 143 in³)", "11", [] { return example(4).largest(1, kMoment) / 143 / 1000; }},
      // Example 5.
      {kReadme5, "falling from 9.72E5 to 2.15E4 kN·m²", "9.72E5", [] { return example(5).field(kNonlinearEI, 1, "2", 3); }},
      {kReadme5, "falling from 9.72E5 to 2.15E4 kN·m²", "2.15E4", [] { return example(5).field(kNonlinearEI, 1, "11", 3); }},
      {kReadme5, "initial secant stiffness 9.72E5 kN·m²", "9.72E5", [] { return example(5).line_number(kFirstSectionRow); }},
      {kReadme5, "WA/WP = 1.33:", "1.33", [] { return ratio_wa_wp(example(5)); }},
      {kReadme5, "0.64 × 1.33^0.34 = 0.706", "0.706", [] { return example(5).line_number(kPMultiplier); }},
      {kReadme5, "after 16 iterations", "16", [] { return example(5).line_number(kIterations); }},
      {kReadme5, "The top deflects 31 mm", "31", [] { return 1000 * example(5).station(1, 0, kDefl); }},
      {kReadme5, "9.72E5 kN·m² near the top", "9.72E5", [] { return example(5).station(1, 0, kEI); }},
      {kReadme5, "about 3.3E5 kN·m² around 7 m", "3.3E5", [] { return example(5).least(1, kEI); }},
      {kReadme5, "about 3.3E5 kN·m² around 7 m", "7", [] { return example(5).depth_of_least(1, kEI); }},
      {kReadme5, "peaks at 401 kN·m per shaft", "401", [] { return example(5).largest(1, kMoment); }},
      {kReadme5, "deflects 18 mm at the top", "18", [] { return 1000 * example(5, "uncracked").station(1, 0, kDefl); }},
      {kReadme5, "adds about 70 %", "70",
       [] { return 100 * (example(5).station(1, 0, kDefl) / example(5, "uncracked").station(1, 0, kDefl) - 1); }},
      // Example 6.
      {kReadme6, "7 earth-pressure layers", "7", [] { return example(6).table_rows("SOIL INFORMATION", 1); }},
      {kReadme6, "to 67.5 kN/m at the excavation", "67.5", [] { return example(6).field(kGenerated, 1, "6.00000E+00", 1); }},
      {kReadme6, "36.6 and 32.3 kN/m", "36.6", [] { return example(6).field(kGenerated, 1, "7.00000E+00", 1); }},
      {kReadme6, "36.6 and 32.3 kN/m", "32.3", [] { return example(6).field(kGenerated, 1, "8.00000E+00", 1); }},
      {kReadme6, "4 p-y layers", "4", [] { return example(6).line_number(kSoilLayers); }},
      {kReadme6, "(2 of soft clay", "2", [] { return example(6).count("THE SOIL IS A SOFT CLAY"); }},
      {kReadme6, "2 of weak rock)", "2", [] { return example(6).count("THE LAYER IS WEAK ROCK"); }},
      {kReadme6, "WA/WP = 1.48", "1.48", [] { return ratio_wa_wp(example(6)); }},
      {kReadme6, "the row factor 0.730", "0.730", [] { return example(6).line_number(kPMultiplier); }},
      {kReadme6, "after 5 iterations", "5", [] { return example(6).line_number(kIterations); }},
      {kReadme6, "pulls the top back 2.6 mm", "2.6", [] { return -1000 * example(6).station(1, 0, kDefl); }},
      {kReadme6, "bulges 3.9 mm toward the excavation at 5 m", "3.9", [] { return 1000 * example(6).greatest(1, kDefl); }},
      {kReadme6, "bulges 3.9 mm toward the excavation at 5 m", "5", [] { return example(6).depth_of_greatest(1, kDefl); }},
      {kReadme6, "span moment of −178 kN·m", "−178", [] { return example(6).least(1, kMoment); }},
      {kReadme6, "reaches −1 030 kN/m at 9.4 m, 0.4 m into the socket", "−1 030",
       [] { return example(6).largest(1, kSoil); }},
      {kReadme6, "reaches −1 030 kN/m at 9.4 m, 0.4 m into the socket", "9.4",
       [] { return example(6).depth_of_largest(1, kSoil); }},
      {kReadme6, "reaches −1 030 kN/m at 9.4 m, 0.4 m into the socket", "0.4",
       [] { return example(6).depth_of_largest(1, kSoil) - 9; }},
      {kReadme6, "changes sign below 9.7 m", "9.7", [] { return sign_change_depth(example(6), 9.0); }},
      {kReadme6, "moment of 210 kN·m at 9.3 m", "210", [] { return example(6).greatest(1, kMoment); }},
      {kReadme6, "moment of 210 kN·m at 9.3 m", "9.3", [] { return example(6).depth_of_greatest(1, kMoment); }},
      {kReadme6, "the largest shear, 354 kN, at 9.7 m", "354", [] { return -example(6).largest(1, kShear); }},
      {kReadme6, "the largest shear, 354 kN, at 9.7 m", "9.7", [] { return example(6).depth_of_largest(1, kShear); }},
      {kReadme6, "−96.5 kN per 0.9 m of wall", "−96.5", [] { return example(6).field(kTieBacks, 1, "1", 3); }},
      {kReadme6, "−199.9 kN per tie back", "−199.9", [] { return example(6).field(kTieBacks, 1, "1", 5); }},
      // Example 7.
      {kReadme7, "deflected by 1.332E-03 m", "1.332E-03", [] { return example(7).station(1, 10, kDefl); }},
      {kReadme7, "−228 000 × 0.001332 = −303.7 kN", "−303.7", [] { return carried_prestress(example(7).station(1, 10, kDefl)); }},
      {kReadme7, "Q = 75.92 kN (303.7 kN shared over the 4 m spacing", "75.92",
       [] { return example(7).line_number(kStrutRow10, 1, 2); }},
      {kReadme7, "S = 57 000 kN/m", "57 000", [] { return example(7).line_number(kStrutRow10, 1, 3); }},
      {kReadme7, "deflected by 7.928E-03 m", "7.928E-03", [] { return example(7).station(2, 40, kDefl); }},
      {kReadme7, "−228 000 × 0.007928 = −1807.6 kN", "−1807.6", [] { return carried_prestress(example(7).station(2, 40, kDefl)); }},
      {kReadme7, "keeps its −303.7 kN", "−303.7", [] { return carried_prestress(example(7).station(1, 10, kDefl)); }},
      {kReadme7, "| 1 | 1.9 mm", "1.9", [] { return 1000 * example(7).station(1, 0, kDefl); }},
      {kReadme7, "1.9 mm at the top", "1.9", [] { return 1000 * example(7).largest(1, kDefl); }},
      {kReadme7, "21 kN·m/m at 3.3 m", "21", [] { return example(7).largest(1, kMoment); }},
      {kReadme7, "21 kN·m/m at 3.3 m", "3.3", [] { return example(7).depth_of_largest(1, kMoment); }},
      {kReadme7, "| 2 | 0.8 mm", "0.8", [] { return 1000 * example(7).station(2, 0, kDefl); }},
      {kReadme7, "0.8 mm (−0.7)", "−0.7", [] { return 1000 * example(3).station(2, 0, kDefl); }},
      {kReadme7, "8.0 mm at 4.2 m (7.4 at 4.5 m)", "8.0", [] { return 1000 * example(7).largest(2, kDefl); }},
      {kReadme7, "8.0 mm at 4.2 m (7.4 at 4.5 m)", "4.2", [] { return example(7).depth_of_largest(2, kDefl); }},
      {kReadme7, "8.0 mm at 4.2 m (7.4 at 4.5 m)", "7.4", [] { return 1000 * example(3).largest(2, kDefl); }},
      {kReadme7, "8.0 mm at 4.2 m (7.4 at 4.5 m)", "4.5", [] { return example(3).depth_of_largest(2, kDefl); }},
      {kReadme7, "−119 kN·m/m at 3.6 m", "−119", [] { return example(7).largest(2, kMoment); }},
      {kReadme7, "−119 kN·m/m at 3.6 m", "3.6", [] { return example(7).depth_of_largest(2, kMoment); }},
      {kReadme7, "(−121 at 3.6 m)", "−121", [] { return example(3).largest(2, kMoment); }},
      {kReadme7, "(−121 at 3.6 m)", "3.6", [] { return example(3).depth_of_largest(2, kMoment); }},
      {kReadme7, "424 kN (427)", "424", [] { return -example(7).field(kTieBacks, 1, "1", 5); }},
      {kReadme7, "424 kN (427)", "427", [] { return -example(3).field(kStruts, 1, "1", 5); }},
      {kReadme7, "| 3 | −1.3 mm (−1.0)", "−1.3", [] { return 1000 * example(7).station(3, 0, kDefl); }},
      {kReadme7, "| 3 | −1.3 mm (−1.0)", "−1.0", [] { return 1000 * example(3).station(3, 0, kDefl); }},
      {kReadme7, "24.3 mm at 8.3 m (18.7 at 9.0 m)", "24.3", [] { return 1000 * example(7).largest(3, kDefl); }},
      {kReadme7, "24.3 mm at 8.3 m (18.7 at 9.0 m)", "8.3", [] { return example(7).depth_of_largest(3, kDefl); }},
      {kReadme7, "24.3 mm at 8.3 m (18.7 at 9.0 m)", "18.7", [] { return 1000 * example(3).largest(3, kDefl); }},
      {kReadme7, "24.3 mm at 8.3 m (18.7 at 9.0 m)", "9.0", [] { return example(3).depth_of_largest(3, kDefl); }},
      {kReadme7, "−173 kN·m/m at 7.7 m (186 at 4.0 m)", "−173", [] { return example(7).largest(3, kMoment); }},
      {kReadme7, "−173 kN·m/m at 7.7 m (186 at 4.0 m)", "7.7", [] { return example(7).depth_of_largest(3, kMoment); }},
      {kReadme7, "−173 kN·m/m at 7.7 m (186 at 4.0 m)", "186", [] { return example(3).largest(3, kMoment); }},
      {kReadme7, "−173 kN·m/m at 7.7 m (186 at 4.0 m)", "4.0", [] { return example(3).depth_of_largest(3, kMoment); }},
      {kReadme7, "205 kN (82), 1 095 kN (1 289)", "205", [] { return -example(7).field(kTieBacks, 2, "1", 5); }},
      {kReadme7, "205 kN (82), 1 095 kN (1 289)", "82", [] { return -example(3).field(kStruts, 2, "1", 5); }},
      {kReadme7, "205 kN (82), 1 095 kN (1 289)", "1 095", [] { return -example(7).field(kTieBacks, 2, "2", 5); }},
      {kReadme7, "205 kN (82), 1 095 kN (1 289)", "1 289", [] { return -example(3).field(kStruts, 2, "2", 5); }},
      {kReadme7, "moved on to 3.190 mm at the strut", "3.190", [] { return 1000 * example(7).station(2, 10, kDefl); }},
      {kReadme7, "−57 000 × (3.190 − 1.332) / 1000 = −105.9 kN", "−105.9", [] { return example(7).field(kTieBacks, 1, "1", 3); }},
      {kReadme7, "−423.55 kN per strut", "−423.55", [] { return example(7).field(kTieBacks, 1, "1", 5); }},
      {kReadme7, "3.2 mm at the strut instead of 1.9 mm", "3.2", [] { return 1000 * example(7).station(2, 10, kDefl); }},
      {kReadme7, "3.2 mm at the strut instead of 1.9 mm", "1.9", [] { return 1000 * example(3).station(2, 10, kDefl); }},
      {kReadme7, "carries 205 kN instead of 82 kN", "205", [] { return -example(7).field(kTieBacks, 2, "1", 5); }},
      {kReadme7, "carries 205 kN instead of 82 kN", "82", [] { return -example(3).field(kStruts, 2, "1", 5); }},
      {kReadme7, "1 095 kN instead of 1 289 kN", "1 095", [] { return -example(7).field(kTieBacks, 2, "2", 5); }},
      {kReadme7, "1 095 kN instead of 1 289 kN", "1 289", [] { return -example(3).field(kStruts, 2, "2", 5); }},
      {kReadme7, "bulges 24.3 mm", "24.3", [] { return 1000 * example(7).largest(3, kDefl); }},
      {kReadme7, "the largest moment, −173 kN·m/m", "−173", [] { return example(7).largest(3, kMoment); }},
      {kReadme7, "(94 kN·m/m at the lower strut", "94", [] { return example(7).station(3, 40, kMoment); }},
      // The guide, where it quotes the examples.
      {kInput, "(example 1 with 0.5 m or 2 m instead of 1 m: a top deflection of 47.6 or 56.0 mm instead of 50.1)",
       "47.6", [] { return 1000 * example(1, "reference width 0.5").station(1, 0, kDefl); }},
      {kInput, "(example 1 with 0.5 m or 2 m instead of 1 m: a top deflection of 47.6 or 56.0 mm instead of 50.1)",
       "56.0", [] { return 1000 * example(1, "reference width 2").station(1, 0, kDefl); }},
      {kInput, "(example 1 with 0.5 m or 2 m instead of 1 m: a top deflection of 47.6 or 56.0 mm instead of 50.1)",
       "50.1", [] { return 1000 * example(1).station(1, 0, kDefl); }},
      {kInput, "(example 4 with 1: EI 6.62 times the pile's, a top deflection of 0.487 in instead of 1.39 in)",
       "6.62",
       [] { return example(4, "section-property option 1").station(1, 50, kEI) / example(4).station(1, 50, kEI); }},
      {kInput, "(example 4 with 1: EI 6.62 times the pile's, a top deflection of 0.487 in instead of 1.39 in)",
       "0.487", [] { return example(4, "section-property option 1").station(1, 0, kDefl); }},
      {kInput, "(example 4 with 1: EI 6.62 times the pile's, a top deflection of 0.487 in instead of 1.39 in)",
       "1.39", [] { return example(4).station(1, 0, kDefl); }},
      {kInput, "ends with a largest moment of 2.77E5 lb-in, 5.8 times", "2.77E5",
       [] { return example(4, "excavation in feet").largest(1, kMoment); }},
      {kInput, "ends with a largest moment of 2.77E5 lb-in, 5.8 times", "5.8",
       [] { return example(4).largest(1, kMoment) / example(4, "excavation in feet").largest(1, kMoment); }},
      {kInput, "the largest moment is 9.04E5 lb-in, 1.8 times too small", "9.04E5",
       [] { return example(4, "free height in feet").largest(1, kMoment); }},
      {kInput, "the largest moment is 9.04E5 lb-in, 1.8 times too small", "1.8",
       [] { return example(4).largest(1, kMoment) / example(4, "free height in feet").largest(1, kMoment); }},
      {kInput, "the deflection 0.001339 in of the tie back's station", "0.001339", [] { return example(2).station(1, 5, kDefl); }},
      {kInput, "gives −2 263 lb: −2 443 lb of anchor force and the 180 lb of earth pressure", "−2 263",
       [] { return example(2, "tie back held by its deflection").field("NODE REACTIONS", 1, "1", 3); }},
      {kInput, "gives −2 263 lb: −2 443 lb of anchor force and the 180 lb of earth pressure", "−2 443",
       [] { return example(2).field(kTieBacks, 1, "1", 3); }},
      {kInput, "gives −2 263 lb: −2 443 lb of anchor force and the 180 lb of earth pressure", "180",
       [] { return example(2).station(1, 5, kNet) - example(2).field(kTieBacks, 1, "1", 3); }},
      {kInput, "σv = 154 kPa at the 8 m cut and su = 40 kPa put 74 kPa on the wall", "154",
       [] { return example(3).field("EFFECTIVE OVERBURDEN STRESS", 3, "8.000E+00", 1); }},
      {kInput, "σv = 154 kPa at the 8 m cut and su = 40 kPa put 74 kPa on the wall", "74",
       [] { return example(3).field(kGenerated, 3, "8.15000E+00", 1); }},
      {kInput, "more than the 53.2 kPa of the apparent diagram", "53.2", [] { return example(3).field(kGenerated, 3, "4.00000E+00", 1); }},
      {kInput, "ends with 813 kN in the lower strut instead of 1 289 kN", "813",
       [] { return -example(3, "no clay pressure below the cut").field(kStruts, 2, "2", 5); }},
      {kInput, "ends with 813 kN in the lower strut instead of 1 289 kN", "1 289", [] { return -example(3).field(kStruts, 2, "2", 5); }},
      {kInput, "a largest moment of −84.4 kN·m/m instead of 186 kN·m/m", "−84.4",
       [] { return example(3, "no clay pressure below the cut").largest(3, kMoment); }},
      {kInput, "a largest moment of −84.4 kN·m/m instead of 186 kN·m/m", "186", [] { return example(3).largest(3, kMoment); }},
      {kInput, "keeps 1 520 of the 2 290 kN/m that it reaches at r = 1.09", "1 520",
       [] { return example(6, "WA/WP 1.11").field("DEPTH B GS", 1, "0.488E-02", 1); }},
      {kInput, "keeps 1 520 of the 2 290 kN/m that it reaches at r = 1.09", "2 290",
       [] { return example(6, "WA/WP 1.09").field("DEPTH B GS", 1, "0.488E-02", 1); }},
      {kInput, "(example 5, r = 1.33: 7.058E-01)", "1.33", [] { return ratio_wa_wp(example(5)); }},
      {kInput, "(example 5, r = 1.33: 7.058E-01)", "7.058E-01", [] { return example(5).line_number(kPMultiplier); }},
      {kInput, "prints a moment of 6 212 lb-in at its tip", "6 212", [] { return example(4).station(1, 100, kMoment); }},
      {kInput, "add up to −2 073 lb, where", "−2 073", [] { return example(4).sum(1, kNet); }},
      {kInput, "exceed its loads by 8 %", "8", [] { return -100 * example(4).sum(1, kNet) / example4_loads(example(4)); }},
      {kInput, "prints 1 643 lb-in at the tip and a sum of −1 096 lb", "1 643",
       [] { return example(4, "increments of 1.5 in").station(1, 200, kMoment); }},
      {kInput, "prints 1 643 lb-in at the tip and a sum of −1 096 lb", "−1 096",
       [] { return example(4, "increments of 1.5 in").sum(1, kNet); }},
      {kInput, "with 300 of 1 in 759 lb-in and −759 lb", "759", [] { return example(4, "increments of 1 in").station(1, 300, kMoment); }},
      {kInput, "with 300 of 1 in 759 lb-in and −759 lb", "−759", [] { return example(4, "increments of 1 in").sum(1, kNet); }},
      {kInput, "(1.37 in and 1.59E6 lb-in at 1.5 in)", "1.37", [] { return example(4, "increments of 1.5 in").station(1, 0, kDefl); }},
      {kInput, "(1.37 in and 1.59E6 lb-in at 1.5 in)", "1.59E6", [] { return example(4, "increments of 1.5 in").largest(1, kMoment); }},
      {kInput, "a sum of −2.3 lb and a head deflection of 1.393 in instead of 1.388 in", "−2.3",
       [] { return example(4, "soil ending at the tip").sum(1, kNet); }},
      {kInput, "a sum of −2.3 lb and a head deflection of 1.393 in instead of 1.388 in", "1.393",
       [] { return example(4, "soil ending at the tip").station(1, 0, kDefl); }},
      {kInput, "a sum of −2.3 lb and a head deflection of 1.393 in instead of 1.388 in", "1.388",
       [] { return example(4).station(1, 0, kDefl); }},
      {kInput, "in stage 2 its strut carries 424 kN as in example 3 (427 kN)", "424",
       [] { return -example(7).field(kTieBacks, 1, "1", 5); }},
      {kInput, "in stage 2 its strut carries 424 kN as in example 3 (427 kN)", "427",
       [] { return -example(3).field(kStruts, 1, "1", 5); }},
      {kInput, "moves 3.2 mm at the strut instead of 1.9 mm", "3.2", [] { return 1000 * example(7).station(2, 10, kDefl); }},
      {kInput, "moves 3.2 mm at the strut instead of 1.9 mm", "1.9", [] { return 1000 * example(3).station(2, 10, kDefl); }},
      {kInput, "the largest deflection is 24.3 mm instead of 18.7 mm", "24.3", [] { return 1000 * example(7).largest(3, kDefl); }},
      {kInput, "the largest deflection is 24.3 mm instead of 18.7 mm", "18.7", [] { return 1000 * example(3).largest(3, kDefl); }},
      {kInput, "gives 30.9 mm at the top both times", "30.9", [] { return 1000 * example(5, "run twice").station(2, 0, kDefl); }},
      {kInput, "gives 30.9 mm at the top both times", "30.9", [] { return 1000 * example(5, "run twice").station(1, 0, kDefl); }},
      {kInput, "0 iterations gives 10.6 mm at the top", "10.6",
       [] { return 1000 * example(5, "then without iteration").station(2, 0, kDefl); }},
      {kInput, "(down to 3.32E5 kN·m²)", "3.32E5", [] { return example(5, "then without iteration").least(2, kEI); }},
      {kInput, "the same problem alone gives 7.39 mm on the uncracked 9.72E5 kN·m²", "7.39",
       [] { return 1000 * example(5, "alone without iteration").station(1, 0, kDefl); }},
      {kInput, "the same problem alone gives 7.39 mm on the uncracked 9.72E5 kN·m²", "9.72E5",
       [] { return example(5, "alone without iteration").least(1, kEI); }},
      {kOutput, "2.481 − (−0.7725 × 0.1 / 2) = 2.52 kN, the 25.2 kN/m", "2.481", [] { return example(1).station(1, 40, kNet); }},
      {kOutput, "2.481 − (−0.7725 × 0.1 / 2) = 2.52 kN, the 25.2 kN/m", "−0.7725", [] { return example(1).station(1, 40, kSoil); }},
      {kOutput, "2.481 − (−0.7725 × 0.1 / 2) = 2.52 kN, the 25.2 kN/m", "2.52",
       [] { return example(1).station(1, 40, kNet) - example(1).station(1, 40, kSoil) * 0.05; }},
      {kOutput, "2.481 − (−0.7725 × 0.1 / 2) = 2.52 kN, the 25.2 kN/m", "25.2",
       [] { return example(1).field(kGenerated, 1, "4.00000E+00", 1); }},
      {kOutput, "(example 4: −2 073 lb;", "−2 073", [] { return example(4).sum(1, kNet); }},
      {kOutput, "makes the sheet pile of example 1 exceed at 33 stations", "33",
       [] { return example(1, "modulus in MPa").line_number(R"(EXCEEDED AT \*\*\*\s*(\d+))"); }},
  };
  return kFigures;
}

// Numbers of the READMEs' sections on the report that restate the deck, a name or a constant of
// the guide's formulas, with the words around them.
const std::vector<std::pair<std::string, std::string_view>>& deck_values() {
  // These phrases are not compared with a run; they only cover the numbers inside them. One that
  // no longer stands in its README covers nothing, and the number it used to cover is then
  // reported as unheld. A value that a run produces belongs in figures(), where a change of the
  // engine would show.
  static const std::vector<std::pair<std::string, std::string_view>> kDeckValues = {
      {kReadme1, "for φ = 32°"},
      {kReadme1, "(Ka × 10 kPa)"},
      {kReadme1, "an AZ 18 (1 800 cm³/m)"},
      {kReadme2, "(the horizontal prestress 20 000 × cos 15° shared over 8 ft and referred to 12 in of wall"},
      {kReadme2, "A E cos² 15° / L"},
      {kReadme2, "The soil below 15 ft"},
      {kReadme2, "a simply supported wale spanning 8 ft"},
      {kReadme2, "(w S²/8)"},
      {kReadme3, "of stages 2 and 3"},
      {kReadme3, "γH / su is below 6"},
      {kReadme3, "stays at 0.3 γH"},
      {kReadme3, "(program-control item 22 is 0): 10 kPa times the Ka of 1 of the clay"},
      {kReadme3, "level less 2 su:"},
      {kReadme3, "continuous wales over 4 m, maximum moment w S²/10"},
      {kReadme4, "the limits 1.5 and 3.0"},
      {kReadme4, "a pile 14.5 in wide"},
      {kReadme4, "A ratio of at least 3.75 also leaves the row factor at 1"},
      {kReadme4, "(item 17 = 0) a ratio of 1.1 or more"},
      {kReadme4, "between 1.1 and 3.75 the row factor 0.64 r^0.34"},
      {kReadme4, "the pressure times 96 in"},
      {kReadme4, "times 250 + 1 250 lb/ft²"},
      {kReadme4, "times 14.5 in below it"},
      {kReadme6, "the water table (2.5 m) and at the free height (6 m)"},
      {kReadme6, "less 2 su of each clay layer"},
      {kReadme6, "Below 10.5 m"},
      {kReadme7, "at 1.0 m (station 10)"},
      {kReadme7, "A E / L = 0.0114 × 2.0E8 / 10 = 228 000 kN/m"},
      {kReadme7, "the strut at 1.0 m gets"},
      {kReadme7, "at 4.0 m (station 40)"},
      {kReadme7, "the strut at 4.0 m gets"},
      {kReadme7, "The strut at 1.0 m keeps"},
      {kReadme7, "over their 4 m spacing"},
  };
  return kDeckValues;
}

// ---- The checks ---------------------------------------------------------------------------

// What is wrong with one figure: its words missing from its file, its figure missing from its
// words or standing there more than once, or the engine's value outside the half unit of the
// figure's last digit. Empty when the figure holds.
std::string figure_fault(const std::string& file_text, std::string_view phrase,
                         std::string_view figure, double value) {
  // The faults are looked for in order, and the first one found is returned. It is enough that the
  // phrase stands somewhere in the file; standing there more than once is no fault.
  if (places(file_text, phrase).empty()) return "the text holds no '" + std::string(phrase) + "'";
  // The figure is looked for among the numbers of the phrase, by its exact spelling. Searching for
  // it as plain text would find "50" inside "1 500" or "50.1", and "0" after "station", which
  // names a place and is no value.
  const std::vector<Number> in_phrase = numbers(flat_text(phrase));
  auto is_figure = [&](const Number& x) { return x.text == figure; };
  if (std::count_if(in_phrase.begin(), in_phrase.end(), is_figure) != 1) {
    return "'" + std::string(figure) + "' is not one number of '" + std::string(phrase) + "'";
  }
  const Written w = written(figure);
  // The factor 1 + 1e-9 lets a value pass that lies on the half unit but misses it by binary
  // rounding. With "−1.61E6" the half unit is 5000: −1.614E6 is 4000 away and holds, −1.616E6 is
  // 6000 away and does not. NAN and infinity fail at the first condition and are reported below.
  if (std::isfinite(value) && std::fabs(value - w.value) <= w.half * (1 + 1e-9)) return "";
  std::ostringstream out;
  // The default of six digits could show a value that looks equal to the figure it fails, so more
  // are printed.
  out.precision(10);
  out << "'" << phrase << "' writes " << figure << ", the run gives " << value;
  return out.str();
}

// The parts of a README that quote the report: every section but the introduction and the
// tables of the deck ("## The deck ..."), without its headings, code, link targets, the first
// cells of its tables (the row's label) and its "Try:" paragraphs; blanked out, so that the
// places of what is left stay those of the README.
std::string report_parts(const std::string& readme) {
  // Unwanted parts are overwritten with blanks and not cut out. Every line keeps its length and
  // gets its line end back, so an offset in the result is the same offset in the README.
  // unheld_numbers() depends on this when it compares numbers found here with phrases found there.
  std::string out;
  // keep starts as false, so everything before the first "## " heading, the introduction, is left
  // out.
  bool keep = false, trying = false;
  std::istringstream in(readme);
  for (std::string line; std::getline(in, line);) {
    std::string kept = line;
    // Only a heading of the second level switches a section on or off. A "### " heading does not
    // match "## " and leaves the state as it is; its own line is blanked below with the other
    // headings.
    if (line.rfind("## ", 0) == 0) keep = line.rfind("## The deck", 0) != 0;
    if (line.rfind("Try:", 0) == 0) trying = true;
    // An empty line ends a "Try:" paragraph, so its continuation lines are left out too, and a
    // line that follows after the empty one is read again.
    if (line.empty()) trying = false;
    if (!keep || trying || line.rfind("#", 0) == 0) kept.assign(line.size(), ' ');
    // Tests kept and not line, so a table row that was blanked just above is passed over. In "| 1
    // | 1.9 mm" the 1 goes and the 1.9 stays, because blanking stops before the second bar. An
    // indent of two blanks is allowed for tables within a list.
    if (kept.rfind("|", 0) == 0 || kept.rfind("  |", 0) == 0) {
      const size_t first = kept.find('|');
      const size_t second = kept.find('|', first + 1);
      if (second != std::string::npos) std::fill(kept.begin() + first, kept.begin() + second, ' ');
    }
    // Backticks are paired within one line, and both are blanked with what stands between them, so
    // the next search finds the following pair. A backtick without a partner ends the loop and
    // leaves the rest of the line to be read.
    for (size_t a = kept.find('`'); a != std::string::npos; a = kept.find('`', a)) {
      const size_t b = kept.find('`', a + 1);
      if (b == std::string::npos) break;
      std::fill(kept.begin() + a, kept.begin() + b + 1, ' ');
    }
    // Blanks the target from the opening bracket on and leaves the link's own words, whose numbers
    // still need a row. Blanking the bracket also removes the "](" just found, which moves the
    // next search on.
    for (size_t a = kept.find("]("); a != std::string::npos; a = kept.find("](", a)) {
      const size_t b = kept.find(')', a);
      if (b == std::string::npos) break;
      std::fill(kept.begin() + a + 1, kept.begin() + b + 1, ' ');
    }
    out += kept + "\n";
  }
  return out;
}

// The numbers of a README's report parts that no held phrase covers, with the words around them.
std::vector<std::string> unheld_numbers(const std::string& readme,
                                        const std::vector<std::string_view>& held) {
  // The phrases are looked for in the full README, since one may run through code or a first cell
  // that report_parts() blanks, while the numbers come from the blanked copy. Each place where a
  // phrase stands is covered, so a figure repeated in the same words needs no second row.
  std::vector<std::pair<size_t, size_t>> covered;
  for (std::string_view phrase : held) {
    for (const auto& p : places(readme, phrase)) covered.push_back(p);
  }
  std::vector<std::string> out;
  for (const Number& n : numbers(report_parts(readme))) {
    const bool is_held = std::any_of(covered.begin(), covered.end(), [&](const auto& c) {
      // The whole number, with its sign, has to lie within one phrase. A phrase that begins in the
      // middle of "1 289" does not hold it, and two phrases cannot hold it between them.
      return c.first <= n.begin && n.end <= c.second;
    });
    if (is_held) continue;
    // Shows about 30 bytes on either side. The test avoids a wrap of the unsigned subtraction near
    // the start of the text, and substr cuts the length off at its end.
    const size_t from = n.begin > 30 ? n.begin - 30 : 0;
    out.push_back(n.text + " in '..." + flat_text(readme.substr(from, n.end + 30 - from)) + "...'");
  }
  return out;
}

const std::vector<std::string>& readmes() {
  // A README that is missing from this list can still have rows in figures(), but its numbers
  // without a row go unnoticed, so a new example is to be added here as well.
  static const std::vector<std::string> kReadmes = {kReadme1, kReadme2, kReadme3, kReadme4,
                                                    kReadme5, kReadme6, kReadme7};
  return kReadmes;
}

TEST(ExampleFigures, EveryFigureIsTheRunsValueAsWritten) {
  // Keeps each file after its first reading, since a file has dozens of rows. A file that could
  // not be read stays empty and is tried again for each row, and each of those rows then reports
  // its phrase as missing.
  std::map<std::string, std::string> texts;
  for (const Figure& f : figures()) {
    std::string& text = texts[std::string(f.file)];
    if (text.empty()) text = source_file(std::string(f.file));
    SCOPED_TRACE(std::string(f.file) + ": " + std::string(f.phrase));
    // The fault is compared with the empty text, so that gtest prints the message itself. EXPECT
    // lets the loop go on, and one run of the test lists every figure that has to be changed. The
    // value is computed before the words are looked for, so the example runs even when the phrase
    // is gone.
    EXPECT_EQ(figure_fault(text, f.phrase, f.figure, f.value()), "");
  }
}

TEST(ExampleFigures, EveryNumberOfTheReadmesReportPartsIsHeld) {
  for (const std::string& file : readmes()) {
    SCOPED_TRACE(file);
    const std::string readme = source_file(file);
    // An empty text holds no numbers and would pass the check below without a word. ASSERT leaves
    // the whole test at this point, so the READMEs after the missing one are not looked at in that
    // run.
    ASSERT_FALSE(readme.empty()) << "no " << file;
    // The views collected here point into the static tables of figures() and deck_values(), which
    // outlive the loop.
    std::vector<std::string_view> held;
    for (const Figure& f : figures()) {
      if (f.file == file) held.push_back(f.phrase);
    }
    for (const auto& [f, phrase] : deck_values()) {
      if (f == file) held.push_back(phrase);
    }
    // Each number gets a failure of its own with the words around it, which is what a new row has
    // to quote.
    for (const std::string& n : unheld_numbers(readme, held)) {
      ADD_FAILURE() << "no row of figures() or deck_values() holds " << n;
    }
  }
}

// The checks fire: a figure off by a unit of its last digit, words the text does not hold, a
// figure that stands twice in its words, and a number of a report part that nothing holds (a
// number of the deck's table and of a "Try:" paragraph is not looked at).
TEST(ExampleFigures, TheChecksFire) {
  // The numbers outside the checked parts are there to be ignored: 10 in the introduction, 4.0 in
  // the deck's table, 4.5 after "Try:". The line break before "1 289" tests the flattening, and
  // the full stop after 0.307 tests the end of a number.
  const std::string text =
      "# Example\n\nA 10 m wall.\n\n## The deck\n\n| 1 | 4.0 m |\n\n"
      "## What to look at in the report\n\n"
      "- The top deflects 50 mm at station 0 and\n  1 289 kN reach the strut; Ka = 0.307.\n\n"
      "Try: 4.5 m.\n";
  // "50" has a half unit of 0.5, so 50.4 rounds to it and holds, while 51.0 further down does not.
  // In the same way 1288.6 rounds to 1 289.
  EXPECT_EQ(figure_fault(text, "deflects 50 mm", "50", 50.4), "");
  EXPECT_EQ(figure_fault(text, "and 1 289 kN", "1 289", 1288.6), "");
  EXPECT_NE(figure_fault(text, "deflects 50 mm", "50", 51.0), "");
  EXPECT_NE(figure_fault(text, "deflects 50 mm", "50", NAN), "");
  EXPECT_NE(figure_fault(text, "deflects 51 mm", "51", 51.0), "");
  // The words are in the text and the value agrees, yet this is a fault: the 0 follows "station",
  // so it is no figure of the phrase.
  EXPECT_NE(figure_fault(text, "deflects 50 mm at station 0", "0", 0.0), "");
  // Checks the minus sign and the exponent together. The figure has to carry U+2212 as the text
  // does, and the engine's value has to be negative.
  const std::string moment = "a moment of −1.61E6 lb-in";
  EXPECT_EQ(figure_fault(moment, "of −1.61E6 lb-in", "−1.61E6", -1.614e6), "");
  EXPECT_NE(figure_fault(moment, "of −1.61E6 lb-in", "−1.61E6", -1.616e6), "");
  const std::vector<std::string> unheld = unheld_numbers(text, {"deflects 50 mm"});
  // The size is asserted because the two lines below index the vector. The order is that of the
  // text, and of its report part 50 is held and the 0 of "station 0" is no number, which leaves
  // these two.
  ASSERT_EQ(unheld.size(), 2u);
  // Six characters take in the blank after the number, which shows that the number ended there and
  // that "1 289" was read as one and not as 1 and 289.
  EXPECT_EQ(unheld[0].substr(0, 6), "1 289 ");
  EXPECT_EQ(unheld[1].substr(0, 6), "0.307 ");
  EXPECT_TRUE(unheld_numbers(text, {"deflects 50 mm", "and 1 289 kN", "Ka = 0.307"}).empty());
}

}  // namespace
}  // namespace tobrin
