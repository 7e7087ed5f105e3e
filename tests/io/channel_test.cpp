// Output units: a file is written from its beginning, a line built piece by piece is ended by the
// unit when it is closed, and empty lines end a pending line first; a write, cut or close that
// fails ends the run naming the file and the system's reason. Input units: a line is refused at
// its first NUL byte and beyond its capacity, and read no further.
#include "io/channel.hpp"

#include <gtest/gtest.h>

#include <string>

#include "io/file_names.hpp"
#include "shared/limits.hpp"
#include "shared/outcome.hpp"
#include "support/failing_disk.hpp"
#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

TEST(TextUnit, RewritesTheFileAndEndsAPendingLineAtClose) {
  testing::TempDir dir;
  dir.write("out.txt", "old contents that must go\n");
  TextUnit unit;
  ASSERT_TRUE(unit.open_write(dir.path() / "out.txt"));
  unit.put("A");
  unit.put("B ");
  unit.empty_lines(1);
  unit.line("C");
  unit.put("D");
  unit.close();
  EXPECT_EQ(dir.read("out.txt"), "AB \n\nC\nD\n");
}

// A scratch file written over in place: what was there beyond the new contents goes, whether the
// new contents are shorter, empty or longer than the old, and a missing file is created.
TEST(TextUnit, RewriteInPlaceLeavesExactlyTheNewContents) {
  testing::TempDir dir;
  const std::string long_line(100000, 'x');
  for (const std::string& old : {std::string("old contents that must go\nand more\n"), std::string()}) {
    for (const std::string& now : {std::string("AB\n"), std::string(), long_line + "\n"}) {
      dir.write("scratch.txt", old);
      TextUnit unit;
      ASSERT_TRUE(unit.open_rewrite(dir.path() / "scratch.txt"));
      if (!now.empty()) unit.line(now.substr(0, now.size() - 1));
      unit.close();
      EXPECT_EQ(dir.read("scratch.txt"), now);
    }
  }
  TextUnit unit;
  ASSERT_TRUE(unit.open_rewrite(dir.path() / "new.txt"));
  unit.put("D");
  unit.close();
  EXPECT_EQ(dir.read("new.txt"), "D\n");
  EXPECT_FALSE(unit.open_rewrite(dir.path()));  // a directory
  EXPECT_FALSE(unit.is_open());
}

// Lines written while a unit is closed go nowhere, also not into the file it opens next.
TEST(TextUnit, LinesOfAClosedUnitAreNotWrittenLater) {
  testing::TempDir dir;
  TextUnit unit;
  unit.line("goes nowhere");
  ASSERT_TRUE(unit.open_write(dir.path() / "out.txt"));
  unit.line("kept");
  unit.close();
  EXPECT_EQ(dir.read("out.txt"), "kept\n");
}

TEST(TextUnit, UnopenableFileLeavesTheUnitClosed) {
  testing::TempDir dir;
  TextUnit unit;
  EXPECT_FALSE(unit.open_write(dir.path()));  // a directory
  EXPECT_FALSE(unit.is_open());
  unit.line("goes nowhere");  // writing to a closed unit is harmless
}

using testing::kFailingClose;
using testing::kFailingCut;
using testing::kFullDisk;

// The fatal file error that `act` ends in, or "" when it ends none.
template <class Act>
std::string file_error_of(Act&& act) {
  try {
    act();
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.outcome().kind, OutcomeKind::FatalFile);
    return end.outcome().message;
  }
  return "";
}

// A failure is reported at the close when the unit still holds its lines, or at the line that
// writes the first block; the file keeps nothing of what was there before.
TEST(TextUnit, FailedWriteCutOrCloseIsAFatalFileError) {
  struct Case {
    const char* what;
    const FileCalls& calls;
    bool rewrite;         // a scratch file written over in place, else rewritten from nothing
    std::string line;     // the one line written
    bool at_line;         // the failure comes at the line, not at the close
    const char* failure;  // after the file's name
    const char* left;     // the file afterwards
  };
  const std::string block(1 << 14, 'b');
  const Case cases[] = {
      {"full disk, report", kFullDisk, false, "new", false, "cannot be written: No space left on device", ""},
      {"full disk, scratch file", kFullDisk, true, "new", false, "cannot be written: No space left on device", ""},
      {"full disk at the first block", kFullDisk, false, block, true, "cannot be written: No space left on device", ""},
      {"failed cut", kFailingCut, true, "new", false, "cannot be cut to its new length: Input/output error", "new\ncontents that must go\n"},
      {"failed close", kFailingClose, false, "new", false, "cannot be closed: Input/output error", "new\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    dir.write("out.txt", "old contents that must go\n");
    const std::filesystem::path path = dir.path() / "out.txt";
    const std::string want = "output file " + quoted(path) + ": " + c.failure;
    TextUnit unit;
    ASSERT_TRUE(c.rewrite ? unit.open_rewrite(path, "output file") : unit.open_write(path, "output file"));
    unit.use_file_calls(c.calls);
    testing::g_disk_room = 0;
    EXPECT_EQ(file_error_of([&] { unit.line(c.line); }), c.at_line ? want : "");
    EXPECT_EQ(file_error_of([&] { unit.close_checked(); }), want);
    EXPECT_EQ(unit.failure(), want);
    EXPECT_EQ(dir.read("out.txt"), c.left);
    // A failed unit takes no more lines: each ends the run again.
    EXPECT_EQ(file_error_of([&] { unit.line("more"); }), want);
  }
}

// The system's own full device, without a stand-in, and a unit opened again after a failure.
TEST(TextUnit, TheFullDeviceFailsAndAReopenedUnitStartsClean) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  testing::TempDir dir;
  TextUnit unit;
  ASSERT_TRUE(unit.open_write("/dev/full", "iteration log file"));
  unit.line("lost");
  EXPECT_EQ(file_error_of([&] { unit.close_checked(); }),
            "iteration log file '/dev/full': cannot be written: No space left on device");
  ASSERT_TRUE(unit.open_write(dir.path() / "out.txt"));
  EXPECT_EQ(unit.failure(), "");
  unit.line("kept");
  EXPECT_EQ(file_error_of([&] { unit.close_checked(); }), "");
  EXPECT_EQ(dir.read("out.txt"), "kept\n");
}

// A line is read no further than its first NUL byte or its capacity, and nothing after a refused
// line is read: a device of endless zeros gives its refusal at once, a line of one character more
// than the capacity is refused while one of the capacity is read whole.
TEST(InputUnit, RefusedLinesAreReadNoFurther) {
  using S = InputUnit::Status;
  struct Case {
    const char* what;
    std::string text;
    S second;  // the status of the second line, and of every read after it
  };
  const std::string full(kMaxLineLength, 'x');
  const Case cases[] = {
      {"a NUL byte", full + "\nab" + std::string(1, '\0') + "cd\nlast\n", S::Error},
      {"a line beyond the capacity", full + "\n" + full + "y\nlast\n", S::TooLong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    dir.write("lines.txt", c.text);
    InputUnit unit;
    ASSERT_TRUE(unit.open_read(dir.path() / "lines.txt", "file"));
    std::string line;
    EXPECT_EQ(unit.next_line(line), S::Ok);
    EXPECT_EQ(line, full);
    for (int read = 0; read < 2; ++read) {
      EXPECT_EQ(unit.next_line(line), c.second);
      EXPECT_EQ(unit.line_number(), 2);
    }
  }
  EXPECT_EQ(refused_line(S::Error), "line cannot be read as text");
  EXPECT_EQ(refused_line(S::TooLong), "line longer than 1048576 characters");
  if (!std::filesystem::exists("/dev/zero")) return;
  InputUnit zeros;
  ASSERT_TRUE(zeros.open_read("/dev/zero", "input data file"));
  std::string line;
  EXPECT_EQ(zeros.next_line(line), S::Error);
  EXPECT_EQ(zeros.line_number(), 1);
  EXPECT_TRUE(line.empty());
}

}  // namespace
}  // namespace tobrin
