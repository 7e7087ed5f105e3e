// The tables check every index: a bad one ends the run with an internal error naming the table.
#include "shared/farray.hpp"

#include <gtest/gtest.h>

#include "shared/outcome.hpp"

namespace tobrin {
namespace {

TEST(FArray, IndexesByItsOwnBounds) {
  FArray<double, -3, 412> sta("STAEI");
  sta(-3) = 1.0;
  sta(412) = 2.0;
  EXPECT_EQ(sta.all().front(), 1.0);
  EXPECT_EQ(sta.all().back(), 2.0);
}

TEST(FArray, IndexOutsideIsRefusedNotWritten) {
  struct Case {
    int index;
    const char* want;
  };
  const Case cases[] = {{413, "INTERNAL ERROR -- INDEX 413 OUTSIDE TABLE STAEI(-3:412)"},
                        {-4, "INTERNAL ERROR -- INDEX -4 OUTSIDE TABLE STAEI(-3:412)"}};
  FArray<double, -3, 412> sta("STAEI");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    try {
      sta(c.index) = 1.0;
      FAIL() << "no fault";
    } catch (const RunEnd& end) {
      EXPECT_EQ(end.outcome().kind, OutcomeKind::InternalError);
      EXPECT_EQ(end.outcome().message, c.want);
    }
  }
  for (double v : sta.all()) EXPECT_EQ(v, 0.0);
}

TEST(FArray, TwoIndexTableChecksBothIndexes) {
  FArray2<double, 1, 400, 1, 34> crv("CRVP");
  crv(400, 34) = 5.0;
  EXPECT_EQ(crv.row(400)[33], 5.0);
  EXPECT_THROW(crv(401, 1), RunEnd);
  EXPECT_THROW(crv(1, 35), RunEnd);
  EXPECT_THROW(crv(0, 1), RunEnd);
}

}  // namespace
}  // namespace tobrin
