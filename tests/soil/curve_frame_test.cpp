// The pieces of the curve generation frame that every soil model shares: the choice of the
// wall-width model at its limits, the model line and the multiplier line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soil/models.hpp"
#include "soil/setup_bench.hpp"

namespace tobrin {
namespace {

TEST(SetupFrame, WallWidthModelAtItsLimits) {
  struct Case {
    I32 ktrans;
    double wawp;
    WallWidth model;
    double w;
    const char* line;  // the model line, empty for two empty lines
  };
  const Case cases[] = {
      {1, 1.4, WallWidth::ContinuousWall, 0, "           CONTINUOUS WALL MODEL, WA/WP =   1.40"},
      {1, 1.5, WallWidth::Transition, 0, "           TRANSITION CONT. WALL - PILE, WA/WP =   1.50"},
      {1, 2.5, WallWidth::Transition, 0.5, "           TRANSITION CONT. WALL - PILE, WA/WP =   2.50"},
      {1, 3.5, WallWidth::GroupPile, 1, "           GROUP-PILE MODEL, WA/WP =   3.50"},
      {0, 1.1, WallWidth::ContinuousWall, 0, "           CONTINUOUS WALL MODEL, WA/WP =   1.10"},
      {0, 1.100000023841858, WallWidth::SinglePiles, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wawp);
    testing::SetupBench bench;
    CtlParRecord& p = bench.e().CTLPAR;
    p.KTRANS = c.ktrans;
    p.WAWP = c.wawp;
    p.RTLOW = 1.5;
    p.RTUP = 3.5;
    const WallWidthModel m = wall_width_model(bench.e());
    EXPECT_EQ(m.model, c.model);
    EXPECT_DOUBLE_EQ(m.w, c.w);
    testing::PhaseRun r = bench.run([&](Engine& e) { write_wall_width_line(e, m.model); });
    const std::vector<std::string> want =
        std::string(c.line).empty() ? std::vector<std::string>{"", ""} : std::vector<std::string>{"", c.line};
    EXPECT_EQ(r.report, want);
  }
}

TEST(SetupFrame, MultiplierLineAndWidth) {
  testing::SetupBench bench;
  bench.e().PYWORK.PYWIDTH = 12;
  EXPECT_EQ(CRVWIDTH(bench.e(), 1, 3.0), 12);
  testing::PhaseRun r = bench.run([](Engine& e) { write_multiplier_line(e, 0.8116, 1); });
  EXPECT_EQ(r.report, (std::vector<std::string>{
                          "", "                      P-Multiplier =  8.116E-01 Y-Multiplier =  1.000E+00"}));
}

}  // namespace
}  // namespace tobrin
