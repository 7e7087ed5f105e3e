// Output units: a file is written from its beginning, a line built piece by piece is ended by the
// unit when it is closed, and empty lines end a pending line first. Input units: a line is refused
// at its first NUL byte and beyond its capacity, and read no further.
#include "io/channel.hpp"

#include <gtest/gtest.h>

#include <string>

#include "shared/limits.hpp"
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
