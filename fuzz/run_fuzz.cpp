// Fuzz target of the whole run: arbitrary bytes as the input data file of an analysis, run by the
// inner entry point on a fresh aggregate of records in a fresh directory beside a standard
// "NAMES.dat". Every run must end as a run ends for its input: a normal end, an early end, a stop
// or a fatal input error. A fault is anything else: an internal error (an index check fired), a
// file that could not be written, a crash, a hang, a sanitizer report, a file written anywhere but
// the files that "NAMES.dat" names, an input data file changed by its run, or a value printed as
// NaN or infinity in the report, the iteration log, the plot output file or either scratch file
// (the p-y curve file and the pressure table file, which the run reads back).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "run/entry.hpp"
#include "shared/outcome.hpp"
#include "shared/records.hpp"

namespace tobrin {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNames =
    "2025.1.0\n"
    "reserved 2\nreserved 3\nreserved 4\nreserved 5\n"
    "Fuzz Engineer\n"
    "deck.dat\n"
    "deck.dat\n"
    "deck.out\n"
    "deck.plt\n"
    "deck.log\n"
    "deck.pyc\n"
    "deck.ept\n";

// The only files a run may leave in its directory.
const std::set<std::string> kAllowed = {"NAMES.dat", "deck.dat", "deck.out", "deck.plt",
                                        "deck.log",  "deck.pyc", "deck.ept"};

[[noreturn]] void fault(const std::string& what) {
  std::fprintf(stderr, "run_fuzz: %s\n", what.c_str());
  std::fflush(stderr);
  __builtin_trap();
}

// One directory per process holds the run directory of the current input and nothing else.
const fs::path& home() {
  static const fs::path dir = [] {
    fs::path p = fs::temp_directory_path() / ("tobrin-run-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
  }();
  return dir;
}

void write_file(const fs::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) fault("cannot write " + p.string());
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Whether `text` holds a non-finite value as the field formatter prints it: "NaN", "Inf" or
// "Infinity", signed or not, standing alone between blanks, line ends or commas.
bool prints_non_finite(const std::string& text) {
  for (std::string_view word : {"NaN", "Inf"}) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
      size_t end = at + word.size();
      if (word == "Inf" && text.compare(end, 5, "inity") == 0) end += 5;
      const bool starts = at == 0 || !letter(text[at - 1]);
      const bool ends = end == text.size() || !letter(text[end]);
      if (starts && ends) return true;
    }
  }
  return false;
}

// Whether the deck itself spells a NaN or infinity in any case, as a title or quoted text may:
// its echo is then not a computed value.
bool spells_non_finite(std::string_view deck) {
  std::string lower(deck);
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

void check_outcome(const Outcome& o) {
  switch (o.kind) {
    case OutcomeKind::Normal:
    case OutcomeKind::EarlyEnd:
    case OutcomeKind::Stop:
    case OutcomeKind::FatalInput:
      return;
    case OutcomeKind::FatalFile:
      // The folder of the runs has room: a file that could not be written is a fault of the run.
      fault("file error: " + o.message);
    case OutcomeKind::InternalError:
      fault("internal error: " + o.message);
  }
  fault("unknown outcome");
}

// Which of the run's file names the current directory held before the first run: a run that
// resolved a name against the current directory instead of its own would add one.
std::set<std::string> names_in_current_directory() {
  std::set<std::string> found;
  std::error_code ec;
  for (const std::string& name : kAllowed) {
    if (fs::exists(fs::current_path(ec) / name, ec)) found.insert(name);
  }
  return found;
}

void check_files(const fs::path& dir, std::string_view deck, const std::set<std::string>& before) {
  if (names_in_current_directory() != before) fault("file written in the current directory");
  for (const fs::directory_entry& entry : fs::directory_iterator(home())) {
    if (entry.path() != dir)
      fault("file written outside the run directory: " + entry.path().string());
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (!kAllowed.count(name)) fault("unexpected file in the run directory: " + name);
  }
  if (read_file(dir / "deck.dat") != deck) fault("the input data file was changed by its run");
  if (spells_non_finite(deck)) return;
  for (const char* name : {"deck.out", "deck.log", "deck.plt", "deck.pyc", "deck.ept"}) {
    if (prints_non_finite(read_file(dir / name))) fault(std::string("non-finite value in ") + name);
  }
}

DateTime fixed_time() { return DateTime{2026, 3, 7, 9, 5, 41}; }

// The storage of the aggregate of records: a fresh aggregate is built in it for every input, and
// the storage itself is kept, since mapping tens of megabytes afresh for every input would make
// the page faults cost more than the run.
void* engine_storage() {
  static void* storage = ::operator new (sizeof(Engine), std::align_val_t{alignof(Engine)});
  return storage;
}

void run(const std::uint8_t* data, size_t size) {
  const std::string_view deck(reinterpret_cast<const char*>(data), size);
  static const std::set<std::string> before = names_in_current_directory();
  const fs::path dir = home() / "run";
  fs::create_directory(dir);
  write_file(dir / "NAMES.dat", kNames);
  write_file(dir / "deck.dat", deck);
  {
    Engine* engine = new (engine_storage()) Engine();
    const Outcome o = run_analysis(*engine, RunOptions{dir, fixed_time});
    engine->~Engine();
    check_outcome(o);
  }
  check_files(dir, deck, before);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tobrin

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  tobrin::run(data, size);
  return 0;
}
