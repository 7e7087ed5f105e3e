// Test support: see run_fixture.hpp.
#include "support/run_fixture.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tobrin::testing {

// Runs whole decks in a temporary directory and gives back their output as text. TempDir owns the
// directory from construction to destruction; run_deck writes the names file and the deck into it,
// runs the analysis with a fixed clock and reads the output files back. The remaining helpers
// split such text into lines and search them.
TempDir::TempDir() {
  static std::atomic<int> serial{0};
  std::filesystem::path base = std::filesystem::temp_directory_path();
  for (;;) {
    std::filesystem::path p = base / ("tobrin-test-" + std::to_string(::getpid()) + "-" +
                                      std::to_string(serial++));
    // create_directory returns false when the directory already exists, so the loop tries the next
    // serial number; other errors throw.
    if (std::filesystem::create_directory(p)) {
      path_ = p;
      return;
    }
  }
}

TempDir::~TempDir() {
  // With an error code remove_all reports failure without throwing, which would end the program
  // from a destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::string& text) const {
  std::ofstream out(path_ / name, std::ios::binary);
  out << text;
}

std::string TempDir::read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::stringstream ss;
  // A file that cannot be opened reads as an empty string, not as an error.
  ss << in.rdbuf();
  return ss.str();
}

bool TempDir::exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

std::string fixture(const std::string& name) {
  std::ifstream in(std::string(TOBRIN_SOURCE_DIR) + "/tests/fixtures/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string standard_names() {
  // The engine takes its file names from here, while run_deck uses deck.dat, deck.out, deck.log
  // and deck.plt literally; change both together.
  return "2025.1.0\n"
         "reserved 2\nreserved 3\nreserved 4\nreserved 5\n"
         "Test Engineer\n"
         "deck.dat\n"
         "deck.dat\n"
         "deck.out\n"
         "deck.plt\n"
         "deck.log\n"
         "deck.pyc\n"
         "deck.ept\n";
}

DateTime fixed_time() { return DateTime{2026, 3, 7, 9, 5, 41}; }

// "a\n\nb" gives "a", "" and "b"; a final newline adds no empty line.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (c == '\n') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

RunResult run_deck(Engine& engine, const TempDir& dir, const std::string& deck) {
  // A names file that the test wrote beforehand is kept.
  if (!dir.exists("NAMES.dat")) dir.write("NAMES.dat", standard_names());
  dir.write("deck.dat", deck);
  RunResult r;
  r.outcome = run_analysis(engine, RunOptions{dir.path(), fixed_time});
  r.report = dir.read("deck.out");
  r.log = dir.read("deck.log");
  r.plot = dir.read("deck.plt");
  return r;
}

std::unique_ptr<Engine> new_engine() { return std::make_unique<Engine>(); }

RunResult run_deck(const std::string& deck) {
  auto engine = new_engine();
  TempDir dir;
  return run_deck(*engine, dir, deck);
}

std::vector<std::vector<double>> station_rows(const std::vector<std::string>& lines) {
  std::vector<std::vector<double>> rows;
  for (size_t i = 0; i < lines.size(); ++i) {
    // rfind from position 0 tests whether the line starts with this rule; the rows below it run to
    // the first empty line.
    if (lines[i].rfind("   ------    ----", 0) != 0) continue;
    for (size_t j = i + 1; j < lines.size() && !lines[j].empty(); ++j) {
      std::istringstream in(lines[j]);
      int station;
      in >> station;
      // The station number is read but dropped, so f[0] is the second column. Values missing from
      // a short line stay 0.
      std::vector<double> f(8);
      for (double& v : f) in >> v;
      rows.push_back(f);
    }
  }
  return rows;
}

bool contains_lines(const std::vector<std::string>& lines, const std::vector<std::string>& want) {
  if (want.empty()) return true;
  if (lines.size() < want.size()) return false;
  // The wanted lines must be whole, equal and consecutive: two among five can start at index 0 to
  // 3.
  for (size_t i = 0; i + want.size() <= lines.size(); ++i) {
    if (std::equal(want.begin(), want.end(), lines.begin() + static_cast<long>(i))) return true;
  }
  return false;
}

}  // namespace tobrin::testing
