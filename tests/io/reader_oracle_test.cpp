// The free-format reader against the list-directed reads of gfortran: a table of records written
// by hand and some thousands generated from every kind of separator, null value, repeat, slash,
// quoted and bare text, exponent letter and continuation line. Each record is read by the oracle
// program (tests/oracle/reader_oracle.f90) and by the reader, and the values read, the line that
// the next read starts on, or the failure must agree. The few inputs that gfortran takes and the reader refuses
// on purpose are checked in their own table, against both.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "io/channel.hpp"
#include "io/reader.hpp"
#include "shared/outcome.hpp"
#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

using testing::TempDir;

// One read: the record text (with what follows it) and its items, the integers first, then the
// reals, then the texts of 8 characters, as the oracle reads them.
struct Record {
  std::string text;
  int ints = 0, reals = 0, texts = 0;
};

// What the reader makes of a record, in the oracle's lines (see reader_oracle.f90).
std::string read_by_reader(const std::filesystem::path& file, const Record& r) {
  InputUnit unit;
  EXPECT_TRUE(unit.open_read(file, "input data file"));
  std::vector<std::int32_t> ints(r.ints, 7777777);
  std::vector<double> reals(r.reals, 7777.25);
  std::vector<Text<8>> texts(r.texts, Text<8>("~~~~~~~~"));
  ItemList list;
  for (auto& v : ints) list.add(v);
  for (auto& v : reals) list.add(v);
  for (auto& v : texts) list.add(v);
  std::ostringstream out;
  try {
    Reader(unit).read_list(list);
  } catch (const RunEnd& end) {
    const std::string& message = end.outcome().message;
    bool eof = message.find("end of file") != std::string::npos;
    return std::string(eof ? "EOF" : "ERROR") + "\nEND\n";
  }
  for (auto v : ints) out << "I " << v << "\n";
  for (auto v : reals) {
    std::int64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    out << "R " << bits << "\n";
  }
  for (auto& v : texts) out << "T [" << v.str() << "]\n";
  std::string next;
  if (unit.next_line(next) == InputUnit::Status::Ok) {
    next.erase(next.find_last_not_of(' ') + 1);
    out << "NEXT [" << next << "]\n";
  } else {
    out << "NEXT EOF\n";
  }
  return out.str() + "END\n";
}

// The oracle's answer and the reader's for every record, in order.
struct Answers {
  std::vector<std::string> oracle, reader;
};

Answers read_both(const std::vector<Record>& records) {
  TempDir dir;
  std::ofstream control(dir.path() / "control.txt");
  for (size_t k = 0; k < records.size(); ++k) {
    std::string name = "case" + std::to_string(k) + ".dat";
    dir.write(name, records[k].text);
    control << (dir.path() / name).string() << "\n"
            << records[k].ints << " " << records[k].reals << " " << records[k].texts << "\n";
  }
  control.close();
  std::string command = std::string(TOBRIN_READER_ORACLE) + " < " +
                        (dir.path() / "control.txt").string() + " > " +
                        (dir.path() / "oracle.txt").string();
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  Answers a;
  std::istringstream oracle(dir.read("oracle.txt"));
  std::string block, line;
  while (std::getline(oracle, line)) {
    block += line + "\n";
    if (line == "END") {
      a.oracle.push_back(block);
      block.clear();
    }
  }
  for (size_t k = 0; k < records.size(); ++k) {
    a.reader.push_back(read_by_reader(dir.path() / ("case" + std::to_string(k) + ".dat"), records[k]));
  }
  EXPECT_EQ(a.oracle.size(), records.size());
  a.oracle.resize(records.size());
  return a;
}

void expect_agreement(const std::vector<Record>& records) {
  Answers a = read_both(records);
  int failures = 0;
  for (size_t k = 0; k < records.size() && failures < 20; ++k) {
    if (a.oracle[k] == a.reader[k]) continue;
    ++failures;
    ADD_FAILURE() << "record " << k << " (" << records[k].ints << " " << records[k].reals << " "
                  << records[k].texts << "):\n" << records[k].text << "\ngfortran:\n" << a.oracle[k]
                  << "reader:\n" << a.reader[k];
  }
}

TEST(ReaderOracle, HandWrittenRecords) {
  expect_agreement({
      {"1 2 3\nnext\n", 3, 0, 0},
      {"1,,3\nnext\n", 3, 0, 0},
      {" , 2\nnext\n", 2, 0, 0},
      {"1\n,3\nnext\n", 2, 0, 0},
      {"1,\n,\n5\nnext\n", 3, 0, 0},
      {"1,,,\nnext\n", 3, 0, 0},
      {"1,,\n9\nnext\n", 3, 0, 0},
      {"1 2\n\n/ 3\nnext\n", 3, 0, 0},
      {"2*\n5\nnext\n", 3, 0, 0},
      {"2* ,5\nnext\n", 3, 0, 0},
      {"2*,,5\nnext\n", 4, 0, 0},
      {"5*7 8\nnext\n", 3, 0, 0},
      {"2*+5 2*-5\nnext\n", 4, 0, 0},
      {"0*7\nnext\n", 1, 0, 0},
      {"2**5\nnext\n", 2, 0, 0},
      {"+2*5\nnext\n", 2, 0, 0},
      {"12.5\n", 1, 0, 0},
      {"2147483647 -2147483648 00000000000000000012\n", 3, 0, 0},
      {"2147483648\n", 1, 0, 0},
      {"1\r2\t3\n", 3, 0, 0},
      {"skipped\nnext\n", 0, 0, 0},
      {"\n\n\n3 4\nnext\n", 2, 0, 0},
      {"1 2\n", 3, 0, 0},
      {"", 1, 0, 0},
      {"12 12.5 1.25E1 1.25D1 .5 5. 1.25e1 1.25d1\n", 0, 8, 0},
      {"1.25+1 1.25-1 1+5 -0 -0.0 +.5E+2 1.E5 1.5E0010\n", 0, 8, 0},
      {"1e-400 4e-320 -1e-400 2.2250738585072011e-308\n", 0, 4, 0},
      {"0.1000000000000000055511151231257827021181583404541015625000001\n", 0, 1, 0},
      {"1.7976931348623157e308 123456789012345678901234567890\n", 0, 2, 0},
      {"1.E 1.5E+ E5 . + 1.2.3 1.5E5.2\n", 0, 1, 0},
      {"abc 'de f' \"gh\"\"i\" 'it''s'\n", 0, 0, 4},
      {"abcdefghijk 'abcdefghijkl'\n", 0, 0, 2},
      {"'ab  \n  cd' x\nnext\n", 0, 0, 2},
      {"3*'ab\ncd'\nnext\n", 0, 0, 4},
      {"'ab'c x\n", 0, 0, 2},
      {"ab'c ab\"c *ab ab*c x'ab' a'b'c !x &y\n", 0, 0, 8},
      {"2*'a b' 12*ab 12ab\n", 0, 0, 5},
      {"a/b c\nnext\n", 0, 0, 3},
      {"'a/b' c\nnext\n", 0, 0, 3},
      {"'',x '' y\n", 0, 0, 4},
      {"'''' 'a''\nb' \"a'b\"\n", 0, 0, 3},
      {"'a'\n'b'\nnext\n", 0, 0, 1},
      {"'ab'/\nnext\n", 0, 0, 2},
      {"0*ab\n", 0, 0, 1},
      {"5 2.5 name\nnext\n", 1, 1, 1},
      {"5 x 2.5\n", 1, 1, 1},
  });
}

// Inputs that gfortran reads and the reader refuses or reads otherwise, each for a reason: a
// spelling of infinity or NaN, an overflow to infinity and the exponent letter Q are refused as
// typing errors of an engineering input; a semicolon is no separator; a quoted text must be closed
// before the end of the file; a comma that opens a read after blank lines is a null value, as it
// is after blanks on the first line; and r*v stands for r appearances of v whatever the types of
// the items it fills (gfortran refuses a repeat over items of two types).
TEST(ReaderOracle, DeliberateDifferences) {
  // Views, not strings: g++ 12 at -O3 takes the clean-up of a table of strings built in place for
  // a use of uninitialized memory (-Wmaybe-uninitialized).
  struct Difference {
    struct {
      std::string_view text;
      int ints, reals, texts;
    } record;
    std::string_view gfortran;  // what the oracle reads
    std::string_view reader;    // what the reader makes of it
  };
  const Difference table[] = {
      {{"Inf\n", 0, 1, 0}, "R 9218868437227405312\nNEXT EOF\nEND\n", "ERROR\nEND\n"},
      {{"NaN\n", 0, 1, 0}, "R 9221120237041090560\nNEXT EOF\nEND\n", "ERROR\nEND\n"},
      {{"1e400\n", 0, 1, 0}, "R 9218868437227405312\nNEXT EOF\nEND\n", "ERROR\nEND\n"},
      {{"1q2\n", 0, 1, 0}, "R 4636737291354636288\nNEXT EOF\nEND\n", "ERROR\nEND\n"},
      {{"1;2\n", 2, 0, 0}, "I 1\nI 2\nNEXT EOF\nEND\n", "ERROR\nEND\n"},
      {{"'abc\n", 0, 0, 1}, "T [abc     ]\nNEXT EOF\nEND\n", "EOF\nEND\n"},
      {{"\n,2\n3\n", 0, 0, 2}, "T [2       ]\nT [3       ]\nNEXT EOF\nEND\n",
       "T [~~~~~~~~]\nT [2       ]\nNEXT [3]\nEND\n"},
      {{"3*5\n", 1, 1, 1}, "ERROR\nEND\n", "I 5\nR 4617315517961601024\nT [5       ]\nNEXT EOF\nEND\n"},
  };
  std::vector<Record> records;
  for (const Difference& d : table) {
    records.push_back({std::string(d.record.text), d.record.ints, d.record.reals, d.record.texts});
  }
  Answers a = read_both(records);
  for (size_t k = 0; k < std::size(table); ++k) {
    SCOPED_TRACE(table[k].record.text);
    EXPECT_EQ(a.oracle[k], table[k].gfortran);
    EXPECT_EQ(a.reader[k], table[k].reader);
  }
}

// Generated records. Values are drawn per item type, mostly valid, some invalid; between them
// every kind of separator; nulls, r*v and r* repeats and slashes at random places; leading blanks
// and blank lines; trailing values that the read must skip; some records cut short so that the
// file ends inside the read.
class RecordGenerator {
 public:
  Record next() {
    Record r;
    r.ints = pick(4);
    r.reals = pick(4);
    r.texts = pick(4);
    if (r.ints + r.reals + r.texts == 0 && pick(4) != 0) r.reals = 1;
    std::vector<char> kinds;
    kinds.insert(kinds.end(), r.ints, 'I');
    kinds.insert(kinds.end(), r.reals, 'R');
    kinds.insert(kinds.end(), r.texts, 'T');
    std::vector<std::string> entries;  // "" is a null value
    bool slash = false;
    for (size_t k = 0; k < kinds.size();) {
      int roll = pick(100);
      if (roll < 4) {
        slash = true;
        break;
      }
      if (roll < 12) {
        entries.push_back("");
        ++k;
        continue;
      }
      if (roll < 24) {
        // gfortran refuses a repeat over items of two types: keep it within one type, or let it
        // run past the end of the list.
        size_t same = k;
        while (same < kinds.size() && kinds[same] == kinds[k]) ++same;
        size_t count = 1 + static_cast<size_t>(pick(3));
        if (same < kinds.size()) count = std::min(count, same - k);
        entries.push_back(std::to_string(count) + "*" + (roll < 20 ? value(kinds[k]) : ""));
        k += count;
        continue;
      }
      entries.push_back(value(kinds[k]));
      ++k;
    }
    bool cut = pick(20) == 0 && !entries.empty();
    if (cut) entries.resize(pick(static_cast<int>(entries.size())));
    bool leading_null = !entries.empty() && entries.front().empty();
    r.text = leading_null ? from({"", " ", "\t"}) : from({"", "", " ", "\t ", "\n", " \n\t"});
    for (size_t k = 0; k < entries.size(); ++k) {
      r.text += entries[k];
      bool last = k + 1 == entries.size();
      if (last) break;
      bool null_near = entries[k].empty() || entries[k + 1].empty();
      r.text += null_near ? from({",", ", ", " , ", ",\n", "\t,", " ,\n "})
                          : from({" ", ",", ", ", " , ", "\t", "\n", ",\n", " \n ", "\n\n", "\t,\t"});
    }
    if (!entries.empty() && entries.back().empty()) r.text += ",";
    if (cut) return r;
    if (slash) {
      r.text += from({"/", " /", ",/", "/ 99 x"});
    } else if (!entries.empty()) {
      r.text += from({"", "", " ", ",", " 99", ", junk", " / x", "/"});
    }
    r.text += "\nthe next line\n";
    return r;
  }

 private:
  int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  std::string from(std::initializer_list<const char*> choices) {
    return *(choices.begin() + pick(static_cast<int>(choices.size())));
  }
  std::string value(char kind) {
    bool bad = pick(20) == 0;
    if (kind == 'I') {
      return bad ? from({"2147483648", "12.5", "1E3", "x", "1D0", "--1", "'5'", "5-"})
                 : from({"0", "7", "-12", "+345", "0042", "2147483647", "-2147483648", "-0"});
    }
    if (kind == 'R') {
      return bad ? from({"1.5E", "1.2.3", "abc", "1.5E+", "E5", ".", "+", "1.5e5.2", "'1.5'"})
                 : from({"12", "12.5", "1.25E1", "1.25D1", "1.25e-1", "1.25d+1", ".5", "5.",
                         "-0", "-0.0", "+.5E+2", "1.25+1", "1.25-1", "1.E5", "0.1", "-1.5E-300",
                         "3.14159265358979323846", "1e-400", "6.02214076D23", "2.5E-310",
                         "123456789012345678901234567890", "-7", "0.30000000000000004"});
    }
    return bad ? from({"'ab'c", "'x'y"})
               : from({"abc", "a'b", "12ab", "x*y", "ABCDEFGHIJK", "-3", "2.5", "'de f'",
                       "\"gh\"\"i\"", "'it''s'", "''", "'a,b/c'", "'a\"b'", "\"a'b\"",
                       "'long quoted text'", "'ab\ncd'", "'ab  \n  cd'", "\"\"", "'  lead'"});
  }

  std::mt19937 rng_{20260307};
};

TEST(ReaderOracle, GeneratedRecords) {
  RecordGenerator generator;
  std::vector<Record> records;
  for (int k = 0; k < 4000; ++k) records.push_back(generator.next());
  expect_agreement(records);
}

}  // namespace
}  // namespace tobrin
