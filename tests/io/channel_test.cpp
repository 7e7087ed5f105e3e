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

TEST(TextUnit, UnopenableFileLeavesTheUnitClosed) {
  testing::TempDir dir;
  TextUnit unit;
  EXPECT_FALSE(unit.open_write(dir.path()));  // a directory
  EXPECT_FALSE(unit.is_open());
  unit.line("goes nowhere");  // writing to a closed unit is harmless
}

}  // namespace
}  // namespace tobrin
