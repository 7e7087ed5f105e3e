// Output units: a file is written from its beginning, a line built piece by piece is ended by the
// unit when it is closed, and empty lines end a pending line first.
#include "io/channel.hpp"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tobrin
