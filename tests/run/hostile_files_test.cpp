// Hostile files: whole runs at the edges of the file system, beside the hostile decks, whose table
// they do not fit (each row builds its folder, may run a deck before, and gives failing calls to
// the text units through their seam, as a full or failing disk makes a write, a cut or a close
// fail). Each row asserts the exit status, the console report (which a run that ends on a file
// also ends its report with, where the report can take it), what exists afterwards, and that every
// file that was there before the run and that the run is not to write is as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "io/units.hpp"
#include "run/decks.hpp"
#include "run/entry.hpp"
#include "shared/limits.hpp"
#include "support/failing_disk.hpp"
#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

namespace fs = std::filesystem;

using testing::fixture;
using testing::kFailingClose;
using testing::kFailingCut;
using testing::kFullDisk;

const std::set<std::string> kAllFiles = {"deck.out", "deck.plt", "deck.log", "deck.pyc", "deck.ept"};

struct FileCase {
  std::string name{};
  std::string deck = "scratch_rerun_10kpa.dat";  // fixture of the input data file
  std::string deck_before{};  // fixture of a run before, in the same folder by the same engine
  std::vector<std::pair<int, std::string>> lines{};  // lines of the standard "NAMES.dat" replaced
  int names_lines = 13;  // "NAMES.dat" holds its first names_lines lines
  // Links, folders and other files made in the folder before the run (and before the run before).
  std::function<void(const fs::path&)> setup{};
  // Failing calls given to the units of the run (after the run before); the room of the full disk.
  std::function<void(Channels&)> seam{};
  size_t disk_room = 0;
  int status = 0;
  std::string message{};  // the console report; {dir} stands for the folder of the run
  bool in_report = false;  // the report ends with the message
  std::set<std::string> written{};  // files the run creates or writes again
};

std::string names_file(const FileCase& c) {
  std::vector<std::string> lines = testing::lines_of(testing::standard_names());
  for (const auto& [line, name] : c.lines) lines.at(static_cast<size_t>(line - 1)) = name;
  lines.resize(static_cast<size_t>(c.names_lines));
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

std::string with_dir(std::string text, const fs::path& dir) {
  const std::string key = "{dir}";
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
    text.replace(at, key.size(), dir.string());
  }
  return text;
}

// What the folder holds: every entry below it by its relative name, with the contents of a file
// or the target of a link.
std::map<std::string, std::string> contents_of(const fs::path& dir) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const std::string name = fs::relative(entry.path(), dir).string();
    if (entry.is_symlink()) {
      entries[name] = "link to " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      entries[name] = std::string(std::istreambuf_iterator<char>(in), {});
    } else {
      entries[name] = "(not a regular file)";
    }
  }
  return entries;
}

std::string repeated(const std::string& step, int n) {
  std::string text;
  for (int k = 0; k < n; ++k) text += step;
  return text;
}

std::vector<FileCase> file_cases() {
  std::vector<FileCase> cases;
  auto add = [&](FileCase c) { cases.push_back(std::move(c)); };
  auto link = [](const char* target, const char* name) {
    return [=](const fs::path& dir) { fs::create_symlink(target, dir / name); };
  };
  const std::string names = "control file '{dir}/NAMES.dat', ";

  // Names that reach one file through links, also of files not yet written, and names of
  // "NAMES.dat" itself: refused before any file is opened.
  add({.name = "LogThroughALinkedFolderIsTheReport",
       .lines = {{11, "here/deck.out"}},
       .setup = link(".", "here"),
       .status = 2,
       .message = names + "lines 9 and 11: the output file and the iteration log file are one file "
                          "'{dir}/deck.out'"});
  add({.name = "ScratchFilesThroughALinkedFolder",
       .lines = {{13, "here/deck.pyc"}},
       .setup = link(".", "here"),
       .status = 2,
       .message = names + "lines 12 and 13: the p-y curve file and the pressure table file are one "
                          "file '{dir}/deck.pyc'"});
  add({.name = "LogLinkedToTheReportNotYetWritten",
       .lines = {{11, "log.lnk"}},
       .setup = link("deck.out", "log.lnk"),
       .status = 2,
       .message = names + "lines 9 and 11: the output file and the iteration log file are one file "
                          "'{dir}/deck.out'"});
  add({.name = "OutputFileIsNamesDat",
       .lines = {{9, "NAMES.dat"}},
       .status = 2,
       .message = names + "line 9: the output file and the control file are one file "
                          "'{dir}/NAMES.dat'"});
  add({.name = "LogLinkedToNamesDat",
       .lines = {{11, "names.lnk"}},
       .setup = link("NAMES.dat", "names.lnk"),
       .status = 2,
       .message = names + "line 11: the iteration log file and the control file are one file "
                          "'{dir}/NAMES.dat'"});
  add({.name = "InputFileIsNamesDat",
       .lines = {{8, "NAMES.dat"}},
       .status = 2,
       .message = names + "line 8: the input data file and the control file are one file "
                          "'{dir}/NAMES.dat'"});
  // Names the system cannot take are refused, never cut; a long path that it takes is used whole.
  const std::string too_long = "the name of the output file is longer than the system takes";
  add({.name = "NameOf300Characters",
       .lines = {{9, std::string(300, 'N')}},
       .status = 2,
       .message = names + "line 9: " + too_long});
  add({.name = "PathOf258Characters",
       .lines = {{11, "sub/" + std::string(250, 'L') + ".log"}},
       .setup = [](const fs::path& dir) { fs::create_directory(dir / "sub"); },
       .written = {"deck.out", "deck.plt", "deck.pyc", "deck.ept", "sub/" + std::string(250, 'L') + ".log"}});
  add({.name = "NameBeyondItsField",
       .lines = {{9, repeated("d/", kNameLength / 2 + 1) + "x"}},
       .status = 2,
       .message = names + "line 9: " + too_long});
  add({.name = "PathBeyondTheLongestTheSystemTakes",
       .lines = {{9, repeated("a/", kNameLength / 2 - 2) + "xx"}},
       .status = 2,
       .message = names + "line 9: " + too_long});
  // Names that exist and are no regular file: refused before any file is opened, so that no run
  // waits on a FIFO or reads a device of endless zeros; the null device takes what it is given.
  add({.name = "FullDeviceAsReport",
       .lines = {{9, "/dev/full"}},
       .status = 2,
       .message = names + "line 9: the output file '/dev/full' is not a regular file"});
  add({.name = "FullDeviceAsLog",
       .lines = {{11, "/dev/full"}},
       .status = 2,
       .message = names + "line 11: the iteration log file '/dev/full' is not a regular file"});
  add({.name = "FullDeviceAsCurveFile",
       .lines = {{12, "/dev/full"}},
       .status = 2,
       .message = names + "line 12: the p-y curve file '/dev/full' is not a regular file"});
  add({.name = "ZeroDeviceAsInputFile",
       .lines = {{8, "/dev/zero"}},
       .status = 2,
       .message = names + "line 8: the input data file '/dev/zero' is not a regular file"});
  add({.name = "FifoWithoutAReaderAsOutputFile",
       .lines = {{9, "deck.fifo"}},
       .setup = [](const fs::path& dir) { ASSERT_EQ(::mkfifo((dir / "deck.fifo").c_str(), 0600), 0); },
       .status = 2,
       .message = names + "line 9: the output file '{dir}/deck.fifo' is not a regular file"});
  add({.name = "FifoAsNamesDat",
       .setup =
           [](const fs::path& dir) {
             fs::remove(dir / "NAMES.dat");
             ASSERT_EQ(::mkfifo((dir / "NAMES.dat").c_str(), 0600), 0);
           },
       .status = 2,
       .message = "control file '{dir}/NAMES.dat': not a regular file"});
  add({.name = "NullDeviceAsLog",
       .lines = {{11, "/dev/null"}},
       .written = {"deck.out", "deck.plt", "deck.pyc", "deck.ept"}});
  // A scratch file whose line is missing, in the first call: no name is given on that line.
  add({.name = "NamesWithoutLine13",
       .names_lines = 12,
       .status = 2,
       .message = names + "line 13: no name is given for the pressure table file",
       .written = {"deck.out", "deck.plt", "deck.log"}});
  add({.name = "NamesWithoutLines12And13",
       .deck = "generated_curves_without_pressure.dat",
       .names_lines = 11,
       .status = 2,
       .message = names + "line 12: no name is given for the p-y curve file",
       .written = {"deck.out", "deck.plt", "deck.log"}});

  // Writes, cuts and closes that fail: a fatal file error naming the file and the reason, never
  // a run that ends well with a short or stale file, never an input error for a full disk.
  add({.name = "ReportOnADiskFullAfter20KB",
       .seam = [](Channels& io) { io.out6.use_file_calls(kFullDisk); },
       .disk_room = 20000,
       .status = 2,
       .message = "output file '{dir}/deck.out': cannot be written: No space left on device",
       .written = kAllFiles});
  add({.name = "LogOnAFullDisk",
       .seam = [](Channels& io) { io.out4.use_file_calls(kFullDisk); },
       .status = 2,
       .message = "iteration log file '{dir}/deck.log': cannot be written: No space left on device",
       .in_report = true,
       .written = kAllFiles});
  add({.name = "PlotFileOnAFullDisk",
       .seam = [](Channels& io) { io.out3.use_file_calls(kFullDisk); },
       .status = 2,
       .message = "plot output file '{dir}/deck.plt': cannot be written: No space left on device",
       .in_report = true,
       .written = kAllFiles});
  add({.name = "CurveFileOnAFullDisk",
       .seam = [](Channels& io) { io.out9.use_file_calls(kFullDisk); },
       .status = 2,
       .message = "p-y curve file '{dir}/deck.pyc': cannot be written: No space left on device",
       .in_report = true,
       .written = kAllFiles});
  // The second run in a folder writes the pressure table file over the first run's table: a
  // failed write or cut must not leave the 10 kPa table to be read back for the 50 kPa problem.
  add({.name = "PressureTableRewrittenOnAFullDisk",
       .deck = "scratch_rerun_50kpa.dat",
       .deck_before = "scratch_rerun_10kpa.dat",
       .seam = [](Channels& io) { io.out2.use_file_calls(kFullDisk); },
       .status = 2,
       .message = "pressure table file '{dir}/deck.ept': cannot be written: No space left on device",
       .in_report = true,
       .written = kAllFiles});
  add({.name = "PressureTableRewrittenWithAFailedCut",
       .deck = "scratch_rerun_50kpa.dat",
       .deck_before = "scratch_rerun_10kpa.dat",
       .seam = [](Channels& io) { io.out2.use_file_calls(kFailingCut); },
       .status = 2,
       .message = "pressure table file '{dir}/deck.ept': cannot be cut to its new length: "
                  "Input/output error",
       .in_report = true,
       .written = kAllFiles});
  add({.name = "ReportFailsToClose",
       .seam = [](Channels& io) { io.out6.use_file_calls(kFailingClose); },
       .status = 2,
       .message = "output file '{dir}/deck.out': cannot be closed: Input/output error",
       .written = kAllFiles});
  add({.name = "LogFailsToClose",
       .seam = [](Channels& io) { io.out4.use_file_calls(kFailingClose); },
       .status = 2,
       .message = "iteration log file '{dir}/deck.log': cannot be closed: Input/output error",
       .in_report = true,
       .written = kAllFiles});
  // A stop without a code ends the process with status 0; a file that fails as it is closed
  // makes it a fatal file error.
  add({.name = "StopWithoutCodeWhileTheLogFailsToClose",
       .deck = "stop_without_code_weak_rock.dat",
       .seam = [](Channels& io) { io.out4.use_file_calls(kFailingClose); },
       .status = 2,
       .message = "iteration log file '{dir}/deck.log': cannot be closed: Input/output error",
       .in_report = true,
       .written = kAllFiles});
  return cases;
}

class HostileFiles : public ::testing::TestWithParam<FileCase> {};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

TEST_P(HostileFiles, EndAsTheFileSystemDeserves) {
  const FileCase& c = GetParam();
  testing::TempDir temp;
  const fs::path& dir = temp.path();
  temp.write("NAMES.dat", names_file(c));
  if (c.setup) c.setup(dir);
  auto engine = testing::new_engine();
  if (!c.deck_before.empty()) {
    temp.write("deck.dat", fixture(c.deck_before));
    ASSERT_EQ(run_analysis(*engine, RunOptions{dir, testing::fixed_time}).kind, OutcomeKind::Normal);
  }
  temp.write("deck.dat", fixture(c.deck));
  const std::map<std::string, std::string> before = contents_of(dir);
  if (!engine->io) engine->io = std::make_unique<Channels>();
  if (c.seam) c.seam(*engine->io);
  testing::g_disk_room = c.disk_room;
  ::testing::internal::CaptureStderr();
  const Outcome o = run_analysis(*engine, RunOptions{dir, testing::fixed_time});
  const std::string console = ::testing::internal::GetCapturedStderr();
  const std::string message = with_dir(c.message, dir);

  EXPECT_EQ(exit_status(o), c.status) << o.message;
  EXPECT_EQ(o.message, message);
  if (!message.empty()) {
    EXPECT_TRUE(console.ends_with(message + "\n")) << console;
  }
  const std::vector<std::string> report = testing::lines_of(temp.read("deck.out"));
  if (c.in_report) {
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.back(), "     " + message);
  } else if (message.empty()) {
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.back(), testing::kEndOfAnalysis);
  } else if (!report.empty()) {
    EXPECT_EQ(report.back().find(message), std::string::npos) << "the failed report took the message";
  }
  const std::map<std::string, std::string> after = contents_of(dir);
  std::set<std::string> want;
  for (const auto& [name, text] : before) want.insert(name);
  want.insert(c.written.begin(), c.written.end());
  std::set<std::string> got;
  for (const auto& [name, text] : after) got.insert(name);
  EXPECT_EQ(got, want);
  for (const auto& [name, text] : before) {
    if (c.written.count(name) == 0 && after.count(name) != 0) {
      EXPECT_EQ(after.at(name), text) << name << " was changed";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, HostileFiles, ::testing::ValuesIn(file_cases()),
                         [](const ::testing::TestParamInfo<FileCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace tobrin
