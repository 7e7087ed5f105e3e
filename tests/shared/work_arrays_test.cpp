// The pressure table's 25 columns are allocated and released together, hold zeros when allocated,
// and refuse every access outside their rows, also when they are not allocated.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shared/records.hpp"
#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

// Runs f and turns the fault it raises into text, so a test can compare the whole message. Only
// RunEnd is caught; another exception type passes through to the test framework. When f returns
// normally the result is "no fault", which matches no expected message, so an access that was let
// through shows up as a failed comparison.
std::string fault_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const RunEnd& end) {
    return end.outcome().message;
  }
  return "no fault";
}

TEST(PressureTable, AllocatesEveryColumnWithItsRowsOfZeros) {
  struct Case {
    int rows;
    int want;
  };
  // A negative row count is taken as zero: -5 gives columns of 0 rows that still count as
  // allocated.
  const Case cases[] = {{2000, 2000}, {2005, 2005}, {0, 0}, {-5, 0}};
  auto engine = testing::new_engine();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    // Starts at a nonzero value so that the 0 expected below must have been written by ALLOCW.
    int status = -1;
    ALLOCW(*engine, c.rows, status);
    EXPECT_EQ(status, 0);
    for (int k = 1; k <= kPressureColumns; ++k) {
      const PressureColumn& col = engine->EPCOLS.column(k);
      ASSERT_TRUE(col.allocated()) << k;
      ASSERT_EQ(col.rows(), c.want) << k;
      for (int i = 1; i <= col.rows(); ++i) ASSERT_EQ(col(i), 0.0);
    }
    // The next case allocates over this table, which it must replace with zeros.
    if (c.want > 0) engine->EPCOLS.PWALL(c.want) = 7.0;
  }
}

TEST(PressureTable, GeneratedTableHasTenRowsSpareAndAtLeastTwoThousand) {
  struct Case {
    int rows, want;
  };
  // The length is the larger of rows + 10 and 2000: 100 gives 110, raised to 2000; 1990 gives
  // exactly 2000; 1991 is the first count past the minimum, with 2001.
  const Case cases[] = {{1995, 2005}, {100, 2000}, {1990, 2000}, {1991, 2001}, {0, 2000}};
  for (const Case& c : cases) EXPECT_EQ(generated_table_length(c.rows), c.want) << c.rows;
}

TEST(PressureTable, ReleaseFreesAllAndASecondReleaseFindsNothing) {
  auto engine = testing::new_engine();
  int status = -1;
  ALLOCW(*engine, 2000, status);
  engine->EPCOLS.EPDEP(2000) = 3.0;
  FREEW(*engine, status);
  EXPECT_EQ(status, 0);
  for (int k = 1; k <= kPressureColumns; ++k) EXPECT_FALSE(engine->EPCOLS.column(k).allocated());
  // Reset so that the second release has to report success itself.
  status = -1;
  FREEW(*engine, status);
  EXPECT_EQ(status, 0);
  // ALLOCW takes the row count as given; the minimum of 2000 belongs to generated_table_length.
  ALLOCW(*engine, 10, status);
  EXPECT_EQ(engine->EPCOLS.EPDEP(10), 0.0);
}

TEST(PressureTable, ColumnsAreNumberedAsTheTable) {
  struct Case {
    int k;
    std::string name;
  };
  const Case cases[] = {{1, "EPAPLEN"}, {2, "EPPLEN"}, {3, "EPDEP"},  {8, "PWNET0"},
                        {12, "PWALL"},  {17, "PUNIFC"}, {22, "PACTW"}, {25, "EPZ"}};
  auto engine = testing::new_engine();
  for (const Case& c : cases) EXPECT_EQ(engine->EPCOLS.column(c.k).name(), c.name);
}

TEST(PressureTable, AccessOutsideTheRowsIsAnInternalError) {
  auto engine = testing::new_engine();
  EpColsRecord& t = engine->EPCOLS;
  // Before any allocation a column has the empty range 1:0, so even row 1 is refused.
  EXPECT_EQ(fault_of([&] { t.EPDEP(1) = 1.0; }),
            "INTERNAL ERROR -- INDEX 1 OUTSIDE TABLE EPDEP(1:0)");
  int status = 0;
  ALLOCW(*engine, 2000, status);
  EXPECT_EQ(fault_of([&] { t.PACTW(2001) = 1.0; }),
            "INTERNAL ERROR -- INDEX 2001 OUTSIDE TABLE PACTW(1:2000)");
  EXPECT_EQ(fault_of([&] { t.PWALL(0) = 1.0; }),
            "INTERNAL ERROR -- INDEX 0 OUTSIDE TABLE PWALL(1:2000)");
  // The column number is checked too, and this fault names the table of columns instead of a
  // single column.
  EXPECT_EQ(fault_of([&] { t.column(26); }),
            "INTERNAL ERROR -- INDEX 26 OUTSIDE TABLE EPCOLS(1:25)");
}

}  // namespace
}  // namespace tobrin
