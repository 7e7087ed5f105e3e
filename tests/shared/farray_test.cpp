// The tables check every index: a bad one ends the run with an internal error naming the table.
#include "shared/farray.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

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

// The large tables keep the capacity and the checks of the inline ones while taking storage as
// they are written: an entry never written reads as zero, a written one keeps its value whatever
// else is written after it, and a reference to it stays good meanwhile.
TEST(LazyFArray, ReadsZeroUntilWrittenAndKeepsWhatWasWritten) {
  auto mphi = std::make_unique<LazyFArray3<double, 100, 100, 200>>("AMOM");
  const auto& read = *mphi;
  EXPECT_EQ(read(100, 100, 200), 0.0);
  double& first = (*mphi)(1, 1, 1);
  first = 7.0;
  for (int k = 1; k <= 100; ++k) (*mphi)(k, 100, 200) = k;  // other blocks taken meanwhile
  EXPECT_EQ(first, 7.0);
  EXPECT_EQ(read(1, 1, 1), 7.0);
  EXPECT_EQ(read(1, 1, 2), 0.0);
  EXPECT_EQ(read(50, 100, 200), 50.0);

  LazyFArray2<double, 1, 400, 1, 34> crv("CRVY");
  const auto& ccrv = crv;
  EXPECT_EQ(ccrv(400, 34), 0.0);
  crv(400, 34) = 5.0;
  EXPECT_EQ(crv.row(400)[33], 5.0);
  LazyFArray<double, 1, 2000> plot("PDEFL");
  plot(2000) = 1.5;
  EXPECT_EQ(plot(1999), 0.0);
  EXPECT_EQ(plot(2000), 1.5);
}

// Clearing sets the given entries to zero and leaves the others; a row never written stays zero.
TEST(LazyFArray, ClearZeroesItsEntriesOnly) {
  LazyFArray2<double, 1, 100, 1, 40> nlv("XSNLV");
  nlv(1, 5) = 2.0;
  nlv(1, 40) = 3.0;
  nlv.clear(1, 1, 38);
  nlv.clear(2, 1, 38);
  EXPECT_EQ(nlv(1, 5), 0.0);
  EXPECT_EQ(nlv(1, 40), 3.0);
  EXPECT_EQ(nlv(2, 1), 0.0);
  LazyFArray3<double, 100, 100, 5> bars("XSBAR");
  bars(3, 7, 5) = 1.0;
  bars(3, 8, 1) = 4.0;
  bars.clear(3, 7);
  bars.clear(4, 1);
  EXPECT_EQ(bars(3, 7, 5), 0.0);
  EXPECT_EQ(bars(3, 8, 1), 4.0);
  EXPECT_THROW(nlv.clear(1, 1, 41), RunEnd);
}

TEST(LazyFArray, IndexOutsideIsRefusedForReadsAndWrites) {
  struct Case {
    std::function<void()> access;
    const char* want;
  };
  LazyFArray3<double, 100, 100, 200> mphi("APHI");
  LazyFArray2<double, 1, 400, 1, 34> crv("CRVP");
  LazyFArray<double, 1, 2000> plot("PSHEAR");
  const auto& cmphi = mphi;
  const auto& ccrv = crv;
  const Case cases[] = {
      {[&] { mphi(101, 1, 1) = 1; }, "INTERNAL ERROR -- INDEX 101 OUTSIDE TABLE APHI(1:100)"},
      {[&] { (void)cmphi(1, 0, 1); }, "INTERNAL ERROR -- INDEX 0 OUTSIDE TABLE APHI(1:100)"},
      {[&] { (void)cmphi(1, 1, 201); }, "INTERNAL ERROR -- INDEX 201 OUTSIDE TABLE APHI(1:200)"},
      {[&] { crv(1, 35) = 1; }, "INTERNAL ERROR -- INDEX 35 OUTSIDE TABLE CRVP(1:34)"},
      {[&] { (void)ccrv(0, 1); }, "INTERNAL ERROR -- INDEX 0 OUTSIDE TABLE CRVP(1:400)"},
      {[&] { (void)crv.row(401); }, "INTERNAL ERROR -- INDEX 401 OUTSIDE TABLE CRVP(1:400)"},
      {[&] { plot(2001) = 1; }, "INTERNAL ERROR -- INDEX 2001 OUTSIDE TABLE PSHEAR(1:2000)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    try {
      c.access();
      FAIL() << "no fault";
    } catch (const RunEnd& end) {
      EXPECT_EQ(end.outcome().kind, OutcomeKind::InternalError);
      EXPECT_EQ(end.outcome().message, c.want);
    }
  }
}

}  // namespace
}  // namespace tobrin
